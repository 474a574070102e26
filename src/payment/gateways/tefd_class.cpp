#include "payment/gateways/tefd_class.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "core/system_helpers.h"
#include "payment/gateways/auttarweb/tefd_auttarweb.h"
#include "payment/gateways/banese/tefd_banese.h"
#include "payment/gateways/clidtef/tefd_clidtef.h"
#include "payment/gateways/clisitef/resp_clisitef.h"
#include "payment/gateways/paygoweb/resp_paygoweb.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tef_log.h"
#include "payment/gateways/tefd_gateways.h"
#include "payment/gateways/tefd_troca_arquivos.h"
#include "payment/gateways/ticketcar/tefd_ticketcar.h"
#include "payment/gateways/valor_tef.h"
#include "payment/gateways/vespague/resp_vespague.h"
#include "payment/resultado_modal.h"
#include "payment/tefd.h"
#include "platform/parada.h"
#include "platform/text.h"

namespace vx::payment::gateways {

bool ExisteArquivoTEF(const std::string& pNome) {
  // A folder is no file: a gateway whose answer name is a folder prefix (CliDTEF) has no
  // leftover answer in it.
  std::error_code erro;
  return !pNome.empty() && std::filesystem::exists(pNome, erro) && !std::filesystem::is_directory(pNome, erro);
}

namespace {

using platform::Decimal;

// The operator's and the log's text of an amount.
std::string FormataValorTEFD(const Decimal& pValor) { return TextoValorTEF(pValor); }

}  // namespace

void GravaArquivoSeguroTEF(const TZUZiTEFDResp& pResp, const std::string& pNomeArquivo) {
  GravaArquivoSeguroTEF(pResp.ConteudoArquivo(), pNomeArquivo);
}

std::string DocumentoVendaTEF(const TZUZiTEFResp& pResp) {
  // A line that is not there reads as a blank.
  return platform::Trim(
      const_cast<TZUZiTEFResp&>(pResp).Conteudo.LeInformacao(899, kLinhaDocumentoVendaTEF).AsString());
}

TVendaLivroTEF VendaTEF(const TZUZiTEFResp& pResp) {
  return {DocumentoVendaTEF(pResp),
          platform::Trim(
              const_cast<TZUZiTEFResp&>(pResp).Conteudo.LeInformacao(899, kLinhaInstanciaVendaTEF).AsString())};
}

char IntencaoTEF(const TZUZiTEFResp& pResp) {
  const std::string valor =
      platform::Trim(const_cast<TZUZiTEFResp&>(pResp).Conteudo.LeInformacao(899, kLinhaIntencaoTEF).AsString());
  return valor.empty() ? '\0' : valor.front();
}

bool InformadaTEF(const TZUZiTEFResp& pResp) {
  return InformadaAvisoTEF(
      platform::Trim(const_cast<TZUZiTEFResp&>(pResp).Conteudo.LeInformacao(899, kLinhaAvisoPDVTEF).AsString()));
}

bool AvisoIncertoTEF(const TZUZiTEFResp& pResp) {
  return platform::Trim(const_cast<TZUZiTEFResp&>(pResp).Conteudo.LeInformacao(899, kLinhaAvisoPDVTEF).AsString()) ==
         std::string(1, kAvisoIncertoTEF);
}

void GravaIntencaoTEF(TZUZiTEFDResp& pResp, char pIntencao) {
  pResp.Conteudo.GravaInformacao(899, kLinhaIntencaoTEF, std::string(1, pIntencao));
  if (ExisteArquivoTEF(pResp.ArqBackup())) GravaArquivoSeguroTEF(pResp, pResp.ArqBackup());
}

void ConfirmaComMarcaTEF(TZUZiTEFDResp& pResp, const std::string& pArquivo, const std::function<void()>& pEnvia) {
  const bool marca = !pResp.CNFEnviado() && ExisteArquivoTEF(pArquivo);
  if (marca) {
    pResp.Conteudo.GravaInformacao(899, 1, kConfirmacaoEmCursoTEF);
    GravaArquivoSeguroTEF(pResp, pArquivo);
  }
  try {
    pEnvia();
  } catch (...) {
    if (marca) {
      pResp.Conteudo.GravaInformacao(899, 1, "");
      try {
        GravaArquivoSeguroTEF(pResp, pArquivo);
      } catch (...) {
      }
    }
    throw;
  }
  if (!marca) return;
  pResp.SetCNFEnviado(true);
  GravaArquivoSeguroTEF(pResp, pArquivo);
}

void ApagaEVerifica(const std::string& pNomeArquivo) {
  if (pNomeArquivo.empty()) return;
  // Files only: an empty folder is never taken for an answer file and removed.
  ::unlink(pNomeArquivo.c_str());
  if (ExisteArquivoTEF(pNomeArquivo)) throw EZUZiTEFArquivo("Erro ao apagar o arquivo:\r\n" + pNomeArquivo);
}

TZUZiTEFDClass::TZUZiTEFDClass(TZUZiTEFD& pTEFD, std::string pClasse)
    : FTEFD(pTEFD), FClasse(std::move(pClasse)), FResp(std::make_shared<TZUZiTEFDResp>()) {
  fpIDSeq = static_cast<int32_t>(std::fmod(double(platform::Now()), 1.0) * 86400.0);
  FTEFD.SetEstadoReq(reqNenhum);
  FTEFD.SetEstadoResp(respNenhum);
}

// The client programs' files and programs are named as on Windows.
void TZUZiTEFDClass::SetArqReq(const std::string& pValor) { FArqReq = core::CaminhoWindows(platform::Trim(pValor)); }
void TZUZiTEFDClass::SetArqTemp(const std::string& pValor) { FArqTemp = core::CaminhoWindows(platform::Trim(pValor)); }
void TZUZiTEFDClass::SetArqResp(const std::string& pValor) { FArqResp = core::CaminhoWindows(platform::Trim(pValor)); }
void TZUZiTEFDClass::SetArqSTS(const std::string& pValor) { FArqSTS = core::CaminhoWindows(platform::Trim(pValor)); }
void TZUZiTEFDClass::SetGPExeName(const std::string& pValor) {
  FGPExeName = core::CaminhoWindows(platform::Trim(pValor));
}

void TZUZiTEFDClass::SetResp(std::shared_ptr<TZUZiTEFDResp> pResp) {
  FResp = std::move(pResp);
  FResp->TipoGP = fpTipo;
}

void TZUZiTEFDClass::SetTipo(TZUZiTEFDTipo pTipo) {
  fpTipo = pTipo;
  FResp->TipoGP = pTipo;
}

std::shared_ptr<TZUZiTEFDResp> TZUZiTEFDClass::CriarResposta(TZUZiTEFDTipo pTipo) {
  // The answer classes of the library and agent gateways come with those gateways; every
  // other answer here is an intpos one.
  if (pTipo == gpTefDialScopeGetcard) return std::make_shared<TZUZiTEFDRespScopeGetcard>();
  if (pTipo == gpCliSiTef) return std::make_shared<TZUZiTEFDRespCliSiTef>();
  if (pTipo == gpCliDTEF) return std::make_shared<TZUZiTEFDRespCliDTEF>();
  if (pTipo == gpVeSPague) return std::make_shared<TZUZiTEFDRespVeSPague>();
  if (pTipo == gpBanese) return std::make_shared<TZUZiTEFDRespBanese>();
  if (pTipo == gpTicketCar) return std::make_shared<TZUZiTEFDRespTicketCar>();
  if (pTipo == gpAuttarWeb) return std::make_shared<auttarweb::TZUZiTEFDRespAuttarWeb>();
  if (pTipo == gpPayGoWeb) return std::make_shared<paygoweb::TZUZiTEFDRespPayGoWeb>();
  return std::make_shared<TZUZiTEFDRespTXT>();
}

std::shared_ptr<TZUZiTEFDResp> TZUZiTEFDClass::CopiaResp() const {
  auto copia = CriarResposta(FResp->TipoGP);
  copia->Assign(*FResp);
  return copia;
}

void TZUZiTEFDClass::SetInicializado(bool pValor) {
  if (pValor)
    Inicializar();
  else
    DesInicializar();
}

void TZUZiTEFDClass::VerificaInicializado() const {
  if (!fpInicializado) throw EZUZiTEFDGPNaoInicializado("Gerenciador Padrão: " + Name + " não foi inicializado");
}

void TZUZiTEFDClass::GravaLog(const std::string& pTexto, bool pTraduz) {
  try {
    const std::string texto = FiltraCartaoLogTEF(pTraduz ? TraduzControlesLogTEF(pTexto) : pTexto);
    bool tratado = false;
    if (FTEFD.OnGravarLog) FTEFD.OnGravarLog(FTEFD.GPAtual(), texto, tratado);
    if (!tratado) GravaLinhaLogTEF(ArqLOG, texto);
  } catch (...) {
    // A log that cannot be written never stops a payment.
  }
}

std::vector<std::string> TZUZiTEFDClass::ArquivosBackup() const {
  std::vector<std::string> arquivos;
  const std::string prefixo = "ZUZi_" + Name + "_";
  std::error_code erro;
  for (std::filesystem::directory_iterator i(FTEFD.PathBackup(), erro), fim; !erro && i != fim; i.increment(erro)) {
    const std::string nome = i->path().filename().string();
    if (nome.size() > prefixo.size() + 4 && platform::StartsWithText(nome, prefixo) &&
        platform::SameText(nome.substr(nome.size() - 4), ".tef") && i->is_regular_file(erro) &&
        i->path().string() != FArqBackupEmImpressao) {
      // An entry that cannot be read is never settled as something else: it stays for an
      // operator (the service fails the POS's answers naming it).
      if (const std::string ilegivel = EntradaIlegivelTEF(i->path().string()); !ilegivel.empty()) {
        const_cast<TZUZiTEFDClass*>(this)->GravaLog(Name + " Backup ilegível mantido para o operador: " + i->path().string() + " (" + ilegivel + ")");
        continue;
      }
      arquivos.push_back(i->path().string());
    }
  }
  std::sort(arquivos.begin(), arquivos.end());
  return arquivos;
}

std::string TZUZiTEFDClass::SemNomeLivreBackupTEF() const {
  return "Não há nome livre para registrar a transação TEF: " + std::to_string(kNomesBackupTEF) +
         " registros pendentes de " + Name + " em " + FTEFD.PathBackup();
}

bool TZUZiTEFDClass::HaNomeLivreBackupTEF() const {
  for (int n = 1; n <= kNomesBackupTEF; ++n) {
    char nome[16];
    std::snprintf(nome, sizeof nome, "%03d", n);
    if (!ExisteArquivoTEF(FTEFD.PathBackup() + "/ZUZi_" + Name + "_" + nome + ".tef")) return true;
  }
  return false;
}

std::vector<std::string> TZUZiTEFDClass::ArquivosBackupIlegiveis() const {
  std::vector<std::string> arquivos;
  for (const auto& entrada : EntradasLivroTEF(FTEFD.PathBackup()))
    if (!entrada.Ilegivel.empty() && platform::SameText(entrada.Gateway, Name)) arquivos.push_back(entrada.Arquivo);
  return arquivos;
}

// --- request steps -----------------------------------------------------------------------

void TZUZiTEFDClass::IniciarRequisicao(const std::string& pHeader, int32_t pID) {
  if (fpAguardandoResposta) throw EZUZiTEFDErro("Requisição anterior não concluida");
  GravaLog(Name + " IniciarRequisicao: " + pHeader);
  VerificaInicializado();
  if (TransacaoEPagamento(pHeader) && FTEFD.MultiplosCartoes()) ConfirmarTransacoesAnteriores();
  if (pHeader != "ATV") VerificaAtivo();
  FTEFD.SetEstadoReq(reqIniciando);
  FReq.Clear();
  FResp->Clear();
  fpIDSeq = pID > 0 ? pID : ProximoIDSeq();
  GravaIDSeq();
  FReq.SetHeader(pHeader);
  FReq.SetID(fpIDSeq);
}

std::string TZUZiTEFDClass::ArquivoIDSeq() const { return core::GetPathAtual() + "/ZUZi_" + Name + ".seq"; }

int32_t TZUZiTEFDClass::ProximoIDSeq() {
  // The number starts at the seconds since midnight, so a restart within the same seconds
  // would ask again under numbers the client has answered already: a gateway whose client
  // answers by number keeps the last one used beside the sale's file and goes on from it.
  if (!fpIDSeqPersistente || FArqReq.empty()) return fpIDSeq + 1;
  if (!FIDSeqLido) {
    FIDSeqLido = true;
    try {
      const auto linhas = LeLinhasAnsiTEF(ArquivoIDSeq());
      const std::string texto = linhas.empty() ? "" : platform::Trim(linhas.front());
      // Our own file: digits only, as written below.
      if (!texto.empty() && texto.size() <= 9 &&
          std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
        fpIDSeq = std::max(fpIDSeq, static_cast<int32_t>(std::stol(texto)));
    } catch (...) {
      // No number kept yet.
    }
  }
  // Far from the integer's end, so the client's field never overflows.
  return fpIDSeq >= 999999999 ? 1 : fpIDSeq + 1;
}

void TZUZiTEFDClass::GravaIDSeq() {
  if (!fpIDSeqPersistente || FArqReq.empty()) return;
  try {
    const std::string arquivo = ArquivoIDSeq();
    GravaLinhasAnsiTEF(arquivo + ".tmp", {std::to_string(fpIDSeq)}, false, false);
    std::rename((arquivo + ".tmp").c_str(), arquivo.c_str());
  } catch (...) {
    // Without the folder the count still goes on in this run.
  }
}

bool TZUZiTEFDClass::VerificarRespostaRequisicao() {
  if (const auto* txt = dynamic_cast<const TZUZiTEFDRespTXT*>(FResp.get()))
    return txt->Header == FReq.Header() && txt->ID == FReq.ID() && txt->TrailerOK();
  return true;
}

void TZUZiTEFDClass::FinalizarResposta(bool pApagarArquivo) {
  FTEFD.SetEstadoResp(respConcluida);
  GravaLog(Name + " FinalizarResposta: " + FReq.Header());
  if (pApagarArquivo) ApagaEVerifica(FArqResp);
  FReq.Clear();
  FResp->Clear();
}

std::string TZUZiTEFDClass::CopiarResposta() {
  const std::string pasta = FTEFD.PathBackup();
  TZUZiTEFDResp& resp = FTEFD.Resp();
  // An answer its gateway backed up already (as soon as it was read) is rewritten in its own
  // file; any other goes to a new one.
  const bool reusa = std::exchange(fpReusaBackup, false);
  std::string arquivo = reusa && ExisteArquivoTEF(resp.ArqBackup()) ? resp.ArqBackup() : "";
  for (int n = 1; arquivo.empty() && n <= kNomesBackupTEF; ++n) {
    char nome[16];
    std::snprintf(nome, sizeof nome, "%03d", n);
    const std::string candidato = pasta + "/ZUZi_" + Name + "_" + nome + ".tef";
    if (!ExisteArquivoTEF(candidato)) arquivo = candidato;
  }
  // An entry is never written over another: with every name taken the answer has no entry
  // (an approval is then undone at once).
  if (arquivo.empty()) throw EZUZiTEFDErro(SemNomeLivreBackupTEF());
  // The sale's instance goes with its document (an answer written under one keeps it).
  if (DocumentoVendaTEF(resp).empty() && !FTEFD.DocumentoVenda.empty()) {
    resp.Conteudo.GravaInformacao(899, kLinhaDocumentoVendaTEF, FTEFD.DocumentoVenda);
    if (!FTEFD.InstanciaVenda.empty())
      resp.Conteudo.GravaInformacao(899, kLinhaInstanciaVendaTEF, FTEFD.InstanciaVenda);
  }
  GravaLog(Name + " CopiarResposta: " + resp.Header + " - " + std::to_string(resp.ID) + " Arq: " + arquivo);
  GravaArquivoSeguroTEF(resp, arquivo);
  resp.SetArqBackup(arquivo);
  return arquivo;
}

void TZUZiTEFDClass::VerificarIniciouRequisicao() {
  if (FReq.Header().empty()) throw EZUZiTEFDErro("Nenhuma Requisição Iniciada");
}

bool TZUZiTEFDClass::TransacaoEPagamento(const std::string& pHeader) {
  return !pHeader.empty() && std::string_view("CRT|CHQ").find(pHeader) != std::string_view::npos;
}

void TZUZiTEFDClass::ProcessarResposta() {
  VerificarIniciouRequisicao();
  ProcessaRespostaBiblioteca(true);
}

bool TZUZiTEFDClass::ProcessarRespostaPagamento(const std::string& pIndiceFPG_ECF, const platform::Decimal& pValor) {
  LerRespostaRequisicao();
  GravaLog(Name + " ProcessarRespostaPagamento: " + FResp->Header + " - " + std::to_string(FResp->ID) +
           " Indice: " + pIndiceFPG_ECF + " Valor:" + FormataValorTEFD(pValor));
  auto& pendentes = FTEFD.RespostasPendentes();
  bool resultado = FResp->TransacaoAprovada();
  if (resultado) VerificaValorResposta();
  const bool ultima = pValor >= pendentes.SaldoRestante();
  if (!resultado) {
    try {
      ProcessarResposta();
    } catch (...) {
      FinalizarResposta(true);
      throw;
    }
    FinalizarResposta(true);
    if (ultima && pendentes.Count() > 0 &&
        FTEFD.DoExibeMsg(opmYesNo, "Gostaria de continuar a transação com outra(s) forma(s) de pagamento ?") != mrYes) {
      FTEFD.ComandarECF(opeCancelaCupom);
      FTEFD.CancelarTransacoesPendentes();
    }
    return resultado;
  }

  FResp->SetIndiceFPG_ECF(pIndiceFPG_ECF);
  RegistraAprovacao();
  FResp->ArqRespPendente = FTEFD.ArqResp();
  FResp->ViaClienteReduzida = FTEFD.ImprimirViaClienteReduzida;
  auto copia = CopiaResp();
  pendentes.Add(copia);

  bool registrado = !FTEFD.AutoEfetuarPagamento();
  if (!registrado) {
    try {
      while (!registrado) {
        const bool tecladoLivre = !FTEFD.TecladoBloqueado();
        try {
          FTEFD.BloquearMouseTeclado(true);
          FTEFD.ECFPagamento(pIndiceFPG_ECF, pValor);
          pendentes.SaldoAPagar = CentavosTEF(pendentes.SaldoAPagar - pValor);
          copia->SetOrdemPagamento(copia->Header == "CHQ" && FTEFD.CHQEmGerencial ? 999 : pendentes.Count() + 1);
          registrado = true;
        } catch (const EZUZiTEFDECF&) {
          if (tecladoLivre) FTEFD.BloquearMouseTeclado(false);
          if (FTEFD.DoExibeMsg(opmYesNo, "Erro na impressão.\r\nDeseja tentar novamente ?") != mrYes) {
            try {
              FTEFD.ComandarECF(opeCancelaCupom);
            } catch (...) {
            }
            break;
          }
          continue;
        } catch (...) {
          if (tecladoLivre) FTEFD.BloquearMouseTeclado(false);
          throw;
        }
        if (tecladoLivre) FTEFD.BloquearMouseTeclado(false);
      }
    } catch (...) {
      FTEFD.CancelarTransacoesPendentes();
      throw;
    }
    if (!registrado) {
      // The payment was given up and the sale's transactions undone: not a success.
      FTEFD.CancelarTransacoesPendentes();
      return false;
    }
  }
  FinalizarResposta(false);
  if (FTEFD.AutoFinalizarCupom() && pendentes.SaldoRestante() <= Decimal::DeInteiro(0)) {
    FTEFD.FinalizarCupom();
    FTEFD.ImprimirTransacoesPendentes();
  }
  return resultado;
}

bool TZUZiTEFDClass::GuardaComoPropriaTEF(const std::string& pArquivo, char pIntencao, const std::string& pMotivo) {
  try {
    // Its own sale (a document and instance of its own): the POS's next card, end or cancel of
    // the sale it ran in speaks of that sale's cards, not of it; every settling carries out the
    // intent it keeps.
    const std::string instancia = NovaInstanciaVendaTEF();
    TZUZiTEFArquivo conteudo;
    conteudo.LeArquivo(pArquivo);
    conteudo.GravaInformacao(899, kLinhaIntencaoTEF, std::string(1, pIntencao));
    conteudo.GravaInformacao(899, kLinhaDocumentoVendaTEF, "CNC" + instancia);
    conteudo.GravaInformacao(899, kLinhaInstanciaVendaTEF, instancia);
    GravaArquivoSeguroTEF(conteudo, pArquivo);
  } catch (const std::exception& e) {
    GravaLog(Name + " Liquidação recusada não registrada: " + pArquivo + " - " + e.what(), true);
    return false;
  }
  GravaLog(Name + " Liquidação recusada, mantida para a próxima: " + pArquivo + " - " + pMotivo, true);
  return true;
}

TAcaoLiquidacaoTEF TZUZiTEFDClass::AcaoNaChegada(TChegadaRespostaTEF pChegada) const {
  return AcaoChegadaTEF(pChegada, TracosLiquidacaoTEF(fpTipo).Desfaz);
}

void TZUZiTEFDClass::RegistraAprovacao() {
  try {
    // Until its answer reaches the POS, the approval is one the POS was never told of.
    FTEFD.Resp().Conteudo.GravaInformacao(899, kLinhaAvisoPDVTEF, std::string(1, kNaoInformadaTEF));
    CopiarResposta();
  } catch (const std::exception& e) {
    if (!DesfazNaChegada(TChegadaRespostaTEF::SemRegistro)) throw;
    // Nobody would settle an approval the ledger does not hold: it is undone at once, before
    // the POS hears of it, under its own identifiers.
    const std::string motivo = e.what();
    GravaLog(Name + " Aprovação não registrada no backup, desfeita: " + motivo, true);
    const auto copia = CopiaResp();
    try {
      // A client program's answer goes before its undo is asked (a library's undo reads the
      // answer at hand instead).
      if (TrocaArquivos()) FinalizarResposta(true);
      NCN(copia->Rede, copia->NSU, copia->Finalizacao, copia->DocumentoVinculado, copia->ValorTotal,
          copia->DadosAdicionais);
    } catch (const std::exception& n) {
      fpSemRegistro.push_back(copia);
      throw EZUZiTEFDErro("Transação TEF aprovada não pôde ser registrada (" + motivo + ") nem desfeita: " +
                          n.what());
    }
    throw EZUZiTEFDErro("Transação TEF desfeita: não foi possível registrá-la (" + motivo + ")");
  }
}

std::string TZUZiTEFDClass::DesfazSemRegistro() {
  std::string falha;
  for (auto i = fpSemRegistro.begin(); i != fpSemRegistro.end();) {
    const auto& copia = *i;
    try {
      FResp->Assign(*copia);
      NCN(copia->Rede, copia->NSU, copia->Finalizacao, copia->DocumentoVinculado, copia->ValorTotal,
          copia->DadosAdicionais);
      GravaLog(Name + " Aprovação sem registro desfeita: NSU " + platform::Trim(copia->NSU), true);
      i = fpSemRegistro.erase(i);
    } catch (const std::exception& e) {
      falha += (falha.empty() ? "" : "; ") + std::string("Transação TEF aprovada sem registro não desfeita (NSU ") +
               platform::Trim(copia->NSU) + "): " + e.what();
      ++i;
    }
  }
  return falha;
}

void TZUZiTEFDClass::VerificaValorResposta() {
  std::string log, erro;
  if (dynamic_cast<const TZUZiTEFDRespTXT*>(FResp.get())) {
    const std::string valor = platform::Trim(FResp->LeInformacao(3, 0).AsString());
    // Whole cents, no sign, within what the sale's money holds (15 digits keep it far below).
    const bool valido = !valor.empty() && valor.size() <= 15 &&
                        std::all_of(valor.begin(), valor.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!valido) {
      const std::string mostrado = valor.size() > 20 ? valor.substr(0, 20) + "..." : valor;
      log = "(003-000): \"" + mostrado + "\"";
      erro = "Resposta inválida do Gerenciador Padrão " + Name + ": valor \"" + mostrado +
             "\" não é um valor em centavos. Transação desfeita.";
    }
  }
  // Any other amount the gateway garbled is no value either: never booked as 0 or a part of it.
  if (erro.empty()) {
    const std::string ilegivel = ValorIlegivelRespTEF(*FResp);
    if (ilegivel.empty()) return;
    log = ilegivel;
    erro = "Resposta inválida de " + Name + ": " + ilegivel + " não é um valor. Transação desfeita.";
  }
  GravaLog(Name + " ProcessarRespostaPagamento: valor inválido na resposta " + log + "; transação desfeita (NCN)",
           true);
  // The approval is undone before the payment fails: nothing of it may stay charged.
  const auto copia = CopiaResp();
  FinalizarResposta(true);
  if (DesfazNaChegada(TChegadaRespostaTEF::Invalida))
    NCN(copia->Rede, copia->NSU, copia->Finalizacao, copia->DocumentoVinculado, Decimal::DeInteiro(0),
        copia->DadosAdicionais);
  throw EZUZiTEFDErro(erro);
}

void TZUZiTEFDClass::ImprimirRelatorio() {
  if (FResp->QtdLinhasComprovante <= 0) return;
  VerificarIniciouRequisicao();
  GravaLog(Name + " ImprimirRelatorio: " + FReq.Header());
  if (fpSalvarArquivoBackup) CopiarResposta();
  // CNF and NCN start requests of their own, which empty the answer.
  const std::string backup = FResp->ArqBackup();
  const bool confirmar = FResp->Confirmar;
  const auto resposta = CopiaResp();
  // While its receipt prints, the report's answer is this step's own: freeing the fiscal
  // printer may cancel the sale, and the pending settling that follows must not undo an
  // administrative answer (a cancellation the POS is about to be told went through). It is
  // confirmed here once printed.
  struct TEmImpressao {
    TZUZiTEFDClass& GP;
    ~TEmImpressao() {
      GP.FArqBackupEmImpressao.clear();
      GP.FHeaderEmImpressao.clear();
      GP.FIDEmImpressao = 0;
    }
  } emImpressao{*this};
  FArqBackupEmImpressao = backup;
  FHeaderEmImpressao = resposta->Header;
  FIDEmImpressao = resposta->ID;

  // The report's transaction is confirmed once printed and undone otherwise; its backup
  // goes either way.
  auto LiquidaRelatorio = [&](bool pImpresso) {
    for (int tentativa = 0; tentativa < kTentativasBackupTEF && ExisteArquivoTEF(backup); ++tentativa) {
      if (confirmar) {
        try {
          FResp->Assign(*resposta);
          if (pImpresso)
            CNF();
          else
            NCN();
        } catch (const std::exception& e) {
          // An approved cancellation whose confirmation the gateway refused still stands at the
          // network: its entry stays, for the ledger to confirm at the next settling, and never
          // for the sale's words to undo.
          if (pImpresso && GuardaComoPropriaTEF(backup, kIntencaoConfirmarTEF, e.what())) break;
        } catch (...) {
        }
      }
      std::remove(backup.c_str());
    }
    FTEFD.BloquearMouseTeclado(false);
  };
  // Settled before the receipts (the service's way): an approved cancellation is confirmed
  // now, and a receipt that does not print never undoes it; the operator is told and can
  // print it again.
  const bool antes = FTEFD.ConfirmarAntesDosComprovantes;
  if (antes) LiquidaRelatorio(true);
  FTEFD.BloquearMouseTeclado(true);
  bool impresso = false;
  try {
    while (!impresso) {
      bool mensagens = false;
      auto removeMensagens = [&] {
        if (!mensagens) return;
        mensagens = false;
        FTEFD.DoExibeMsg(opmRemoverMsgOperador, "");
        FTEFD.DoExibeMsg(opmRemoverMsgCliente, "");
      };
      try {
        LiberaECFParaRelatorio();
        const platform::TDateTime inicio = platform::Now();
        if (!resposta->TextoEspecialOperador.empty()) {
          FTEFD.DoExibeMsg(opmExibirMsgOperador, resposta->TextoEspecialOperador);
          mensagens = true;
        }
        if (!resposta->TextoEspecialCliente.empty()) {
          FTEFD.DoExibeMsg(opmExibirMsgCliente, resposta->TextoEspecialCliente);
          mensagens = true;
        }
        bool aberto = false;
        for (int via = 1; via <= FNumVias; ++via) {
          const auto& linhas = via == 1 ? resposta->ImagemComprovante1aVia : resposta->ImagemComprovante2aVia;
          if (linhas.empty()) continue;
          if (!aberto) {
            FTEFD.ComandarECF(opeAbreGerencial);
            aberto = true;
          } else {
            if (via != 1) FTEFD.ComandarECF(opePulaLinhas);
            FTEFD.DoExibeMsg(opmDestaqueVia, "Destaque a " + std::to_string(via) + "ª Via");
          }
          FTEFD.ECFImprimeVia(trGerencial, via, linhas);
        }
        if (aberto) FTEFD.ComandarECF(opeFechaGerencial);
        impresso = true;
        if (mensagens) {
          while ((double(platform::Now()) - double(inicio)) * 86400.0 < 5.0)
            if (!platform::AguardaSemParada(std::chrono::milliseconds(FTEFD.EsperaSleep()))) break;
          removeMensagens();
        }
      } catch (const EZUZiTEFDECF&) {
        removeMensagens();
        if (FTEFD.DoExibeMsg(opmYesNo, "Erro na impressão.\r\nDeseja tentar novamente ?") != mrYes) break;
      } catch (...) {
        removeMensagens();
        throw;
      }
    }
  } catch (...) {
    if (!antes) LiquidaRelatorio(false);
    FTEFD.BloquearMouseTeclado(false);
    throw;
  }
  if (antes) {
    FTEFD.BloquearMouseTeclado(false);
    if (!impresso)
      FTEFD.DoExibeMsg(opmOK, "Transação TEF efetuada, mas o comprovante não foi impresso.\r\n"
                              "Para reimpressão, favor solicitar o último cupom.");
    return;
  }
  LiquidaRelatorio(impresso);
  if (!impresso) throw EZUZiTEFDECF("Impressão de Relatório Falhou");
}

void TZUZiTEFDClass::VerificarTransacaoPagamento(const platform::Decimal& pValor) {
  const Decimal valor = CentavosTEF(pValor), zero = Decimal::DeInteiro(0);
  if (!(valor > zero)) throw EZUZiTEFDErro("Valor inválido");
  if (std::string_view("NPV").find(FTEFD.EstadoECF()) == std::string_view::npos)
    throw EZUZiTEFDErro("ECF deve estar em Estado de \"Venda\", \"Pagamento\" ou \"Não Fiscal\"");
  auto& pendentes = FTEFD.RespostasPendentes();
  pendentes.SaldoAPagar = FTEFD.InfoECFAsDecimal(ineSubTotal) - FTEFD.InfoECFAsDecimal(ineTotalAPagar);
  const Decimal saldo = pendentes.SaldoRestante();
  if (!(FTEFD.TrocoMaximo > zero)) {
    if (CentavosTEF(valor - saldo) > zero)
      throw EZUZiTEFDErro("Operação TEF deve ser limitada ao Saldo restante a Pagar");
  } else if (CentavosTEF(valor - saldo - FTEFD.TrocoMaximo) > Decimal::DeInteiro(1, 2)) {
    throw EZUZiTEFDErro("Operação TEF permite Troco Máximo de R$ " + FormataValorTEFD(FTEFD.TrocoMaximo));
  }
  const int maximo = FTEFD.NumeroMaximoCartoes();
  if (!FTEFD.MultiplosCartoes() || maximo <= 0) return;
  const std::string limite = "Multiplos Cartões Limitado a " + std::to_string(maximo) + " operações.";
  if (pendentes.Count() >= maximo) throw EZUZiTEFDErro(limite);
  if (TrocaArquivos() && !CentavosTEF(valor - saldo).Zero() && maximo - pendentes.Count() <= 1)
    throw EZUZiTEFDErro(limite + "\r\nEsta Operação TEF deve ser igual ao Saldo a Pagar");
}

// --- life of the gateway -----------------------------------------------------------------

void TZUZiTEFDClass::Inicializar() {
  if (fpInicializado) return;
  fpInicializado = true;
  GravaLog(Name + " Inicializado");
  if (!FTEFD.ControleDePendenciaExternoNaInicializacao)
    VerificarTransacoesPendentesClass(FTEFD.ConfirmarAntesDosComprovantes);
  VerificaAtivo();
}

void TZUZiTEFDClass::DesInicializar() {
  fpInicializado = false;
  GravaLog(Name + " DesInicializado");
}

void TZUZiTEFDClass::AtivarGP() {
  if (FGPExeName.empty()) throw EZUZiTEFDErro("Nome do executável do Gerenciador Padrão não definido");
  VerificaInicializado();
  throw EZUZiTEFDErro("Gerenciador Padrão: " + Name + " não disponível neste sistema");
}

void TZUZiTEFDClass::VerificaAtivo() {
  try {
    ATV();
  } catch (const EZUZiTEFDGPNaoResponde&) {
    if (!AutoAtivarGP) throw;
    FTEFD.DoExibeMsg(opmOK, "O Gerenciador Padrão não está ativo e será ativado automaticamente!");
    AtivarGP();
    ATV();
  }
}

// --- pending transactions left by an interrupted sale ------------------------------------

void TZUZiTEFDClass::VerificarTransacoesPendentesClass(bool pVerificarCupom) {
  // Where the POS's word is the ledger's, a gateway's own start settles by the ledger's rule,
  // never by the printer's state.
  if (FTEFD.Ativando() && FTEFD.ControleDePendenciaExternoNaInicializacao) return LiquidaNaAtivacao();
  if (pVerificarCupom) {
    char estado = 'O';
    try {
      estado = FTEFD.EstadoECF();
    } catch (...) {
      estado = 'O';
    }
    FTEFD.SetGPAtual(fpTipo);
    if (std::string_view("NOPV").find(estado) == std::string_view::npos) {
      ConfirmarESolicitarImpressaoTransacoesPendentes();
      return;
    }
    if (const std::string aviso = AvisoPendentesACancelar(); !aviso.empty()) {
      if (ArquivosBackup().empty()) return;
      FTEFD.DoExibeMsg(opmOK, aviso);
    }
  }
  CancelarTransacoesPendentesClass();
}

namespace {

// Marks a settling of the backups for the scope.
struct TLiquidandoTEF {
  bool& Marca;
  bool Antes;
  explicit TLiquidandoTEF(bool& pMarca) : Marca(pMarca), Antes(pMarca) { Marca = true; }
  ~TLiquidandoTEF() { Marca = Antes; }
};

}  // namespace

void TZUZiTEFDClass::ConfirmarESolicitarImpressaoTransacoesPendentes() {
  const TLiquidandoTEF liquidando(fpLiquidandoPendentes);
  auto& pendentes = FTEFD.RespostasPendentes();
  pendentes.Clear();
  const std::vector<std::string> arquivos = ArquivosBackup();
  std::string nsus;
  bool confirmou = false;
  std::vector<std::string> falhas, desfazer;
  if (std::string semRegistro = DesfazSemRegistro(); !semRegistro.empty()) falhas.push_back(std::move(semRegistro));
  // The POS's end of the sale (not a start settling what a closed receipt left).
  const bool fimEmCurso = fpEventoLiquidacao == TEventoLiquidacaoTEF::VendaFinalizada && !FTEFD.Ativando();
  // A client that did not answer is not asked again in this settling: each request would wait
  // its whole bound again (three tries of every entry, 21 s an entry against a silent client).
  std::string semCliente;
  for (const auto& arquivo : arquivos) {
    if (!semCliente.empty() && ExisteArquivoTEF(arquivo)) {
      GravaLog(Name + " Pendente não confirmado, mantido para a próxima verificação: " + arquivo + "\r\n" + semCliente);
      falhas.push_back(arquivo + ": " + semCliente);
      continue;
    }
    for (int tentativa = 1; ExisteArquivoTEF(arquivo); ++tentativa) {
      try {
        FResp->LeArquivo(arquivo);
        FResp->TipoGP = fpTipo;
        if (ForaDoLivroTEF(arquivo)) break;
        // The ledger's rule decides; at a gateway's start only what the POS said (and the
        // undoing of other sales' approvals) is carried out.
        const bool ativacao = fpEventoLiquidacao == TEventoLiquidacaoTEF::Ativacao;
        const TRelacaoVendaTEF relacao = ativacao ? RelacaoAtivacaoTEF(VendaTEF(*FResp), FTEFD.VendaLivro())
                                                  : RelacaoVendaTEF(VendaTEF(*FResp), FTEFD.VendaLivro());
        const bool informada = InformadaTEF(*FResp);
        const auto& regra = TransicaoLiquidacaoTEF(
            fpEventoLiquidacao, IntencaoTEF(*FResp),
            relacao, InformadaTEF(*FResp), FResp->CNFEnviado());
        // A gateway that cannot undo carries out, at its start, the row's own column for it:
        // an approval nobody spoke of stands at its client and is reported confirmed, one the
        // POS gave up is left to the client's administrative function. (At the sale's end
        // the undo is asked, and its refusal names that function to the POS.)
        const TAcaoLiquidacaoTEF acao =
            ativacao && !TracosLiquidacaoTEF(fpTipo).Desfaz ? regra.SemDesfazimento : regra.Acao;
        // A confirmation whose outcome is not known (the service died inside it, or before
        // it reached the gateway) counts as done. It is asked again, so that the gateway holds
        // what the ledger counts on: by a gateway that answers a repeated confirmation as
        // settled, and by every gateway when it is the POS's end of the sale (the end and the
        // cancel that may follow count on it: a cancellation transaction never reverses a card
        // the gateway still holds unconfirmed). The rule then goes on as for a confirmed card,
        // and it is reported as confirmed now. One the rule undoes is not asked: it is
        // cancelled by its own transaction.
        bool reconfirmada = false;
        if (ConfirmacaoAReconfirmarTEF(*FResp) && acao != TAcaoLiquidacaoTEF::Desfazer) {
          GravaLog(Name + " Pendente com confirmação interrompida, confirmada novamente: NSU " + FResp->NSU);
          auto copia = CopiaResp();
          try {
            CNF();
          } catch (const std::exception&) {
            if (!NadaALiquidarNoGateway()) throw;
            GravaLog(Name + " Pendente já confirmado no gateway: NSU " + copia->NSU);
          }
          copia->SetCNFEnviado(true);
          GravaArquivoSeguroTEF(*copia, arquivo);
          FResp->Assign(*copia);
          reconfirmada = true;
        }
        const auto relata = [&] {
          auto copia = CopiaResp();
          confirmou = true;
          pendentes.Add(copia);
          if (const std::string nsu = platform::Trim(copia->NSU); !nsu.empty()) nsus += "NSU: " + nsu + "\r\n";
        };
        if (acao == TAcaoLiquidacaoTEF::Encerrar) {
          // Its confirmation was acknowledged: never sent again. At the sale's end it is
          // reported with the sale's other cards, as confirmed it is.
          GravaLog(Name + " Pendente já confirmado, encerrado: " + arquivo);
          if (regra.NovaIntencao == kIntencaoConfirmarTEF || reconfirmada) relata();
          // During the POS's end the entry goes once the end is done (it may never hear it).
          if (!fimEmCurso) ApagaEVerifica(arquivo);
          break;
        }
        if (acao == TAcaoLiquidacaoTEF::Desfazer || acao == TAcaoLiquidacaoTEF::CancelarNoCliente) {
          // (A gateway without undo answers the undo by naming its client's function.)
          desfazer.push_back(arquivo);
          break;
        }
        if (acao == TAcaoLiquidacaoTEF::Manter) {
          if (reconfirmada) relata();
          GravaLog(Name + " Pendente da venda " + DocumentoVendaTEF(*FResp) + " mantido para a sua venda: " + arquivo);
          break;
        }
        if (!ConfirmaPendente(arquivo)) break;
        // (The row's new intent is for the row's own action, not for a gateway's stand-in.)
        if (const auto nova = acao == regra.Acao ? TextoNovaIntencaoTEF(regra.NovaIntencao, IntencaoTEF(*FResp))
                                                 : std::optional<std::string>()) {
          FResp->Conteudo.GravaInformacao(899, kLinhaIntencaoTEF, *nova);
          GravaArquivoSeguroTEF(*FResp, arquivo);
        }
        auto copia = CopiaResp();
        // (CNF starts a request of its own, which empties the answer: the copy keeps the mark.)
        try {
          ConfirmaComMarcaTEF(*copia, arquivo, [&] { CNF(); });
        } catch (const std::exception&) {
          if (!NadaALiquidarNoGateway()) throw;
          // Nothing of it is left at the gateway: the entry goes, and nobody is told it was
          // confirmed.
          GravaLog(Name + " Pendente já resolvido no gateway, backup encerrado: NSU " + copia->NSU);
          ApagaEVerifica(arquivo);
          break;
        }
        confirmou = true;
        pendentes.Add(copia);
        if (const std::string nsu = platform::Trim(copia->NSU); !nsu.empty()) nsus += "NSU: " + nsu + "\r\n";
        // Acknowledged: the rule for a confirmed entry says whether it stays (its sale may
        // still be cancelled) or goes; it is never confirmed again.
        // (A confirmed administrative answer or cancellation has nothing left to settle.)
        // The rule is asked of the entry as it now stands: a gateway's stand-in confirmation
        // wrote no new intent (a card a gateway without undo had to confirm stays its sale's,
        // so that the sale's cancel fails naming it instead of answering "Cancelado").
        const char intencao = acao == regra.Acao ? regra.NovaIntencao : IntencaoTEF(*copia);
        if (TransacaoEPagamento(copia->Header) &&
            FicaAposConfirmarTEF(fpEventoLiquidacao, intencao, relacao, informada, fimEmCurso)) {
          copia->SetCNFEnviado(true);
          GravaArquivoSeguroTEF(*copia, arquivo);
          break;
        }
        ApagaEVerifica(arquivo);
      } catch (const EZUZiTEFDGPNaoResponde& e) {
        semCliente = e.what();
        GravaLog(Name + " Pendente não confirmado, mantido para a próxima verificação: " + arquivo + "\r\n" + e.what());
        falhas.push_back(arquivo + ": " + e.what());
        break;
      } catch (const std::exception& e) {
        if (tentativa < kTentativasBackupTEF) continue;
        GravaLog(Name + " Pendente não confirmado, mantido para a próxima verificação: " + arquivo + "\r\n" + e.what());
        falhas.push_back(arquivo + ": " + e.what());
        break;
      }
    }
  }
  try {
    if (FTEFD.OnDepoisConfirmarTransacoes && pendentes.Count() > 0) FTEFD.OnDepoisConfirmarTransacoes(pendentes);
  } catch (...) {
    pendentes.Clear();
    throw;
  }
  pendentes.Clear();
  if (!desfazer.empty()) {
    DesfazArquivosBackup(desfazer);
    if (!fpFalhaCancelamento.empty()) falhas.push_back(fpFalhaCancelamento);
  }
  // The operator is told of a success only when every transaction was confirmed; one that
  // was not stays in its backup and fails the call.
  if (!falhas.empty()) throw ErroNaoConfirmadasTEF(falhas);
  if (confirmou)
    FTEFD.DoExibeMsg(opmOK,
                     "Transação T.E.F. realizada com sucesso.\r\nPara reimpressão, favor solicitar o último cupom.\r\n" +
                         nsus + "\r\nNo caso da Cielo, utilize apenas os 6 últimos dígitos");
}

std::vector<std::pair<std::string, std::shared_ptr<TZUZiTEFDResp>>> TZUZiTEFDClass::BackupsLidos() const {
  std::vector<std::pair<std::string, std::shared_ptr<TZUZiTEFDResp>>> lidos;
  for (const auto& arquivo : ArquivosBackup()) {
    auto resp = CriarResposta(fpTipo);
    try {
      resp->LeArquivo(arquivo);
    } catch (...) {
      continue;
    }
    lidos.emplace_back(arquivo, std::move(resp));
  }
  return lidos;
}

bool TZUZiTEFDClass::ConfirmacaoAReconfirmarTEF(TZUZiTEFDResp& pResp) const {
  return pResp.LeInformacao(899, 1).AsString() == kConfirmacaoEmCursoTEF &&
         (TracosLiquidacaoTEF(fpTipo).Reconfirma || IntencaoTEF(pResp) == kIntencaoConfirmarTEF);
}

void TZUZiTEFDClass::LiquidaNaAtivacao() {
  bool algum = false;
  // (A confirmation in doubt is asked again where it is to be asked, whatever the row.)
  for (const auto& [arquivo, resp] : BackupsLidos())
    algum = algum || TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::Ativacao, IntencaoTEF(*resp),
                                            RelacaoAtivacaoTEF(VendaTEF(*resp), FTEFD.VendaLivro()),
                                            InformadaTEF(*resp), resp->CNFEnviado())
                             .Acao != TAcaoLiquidacaoTEF::Manter ||
             ConfirmacaoAReconfirmarTEF(*resp);
  if (!algum) return;
  const auto antes = std::exchange(fpEventoLiquidacao, TEventoLiquidacaoTEF::Ativacao);
  try {
    ConfirmarESolicitarImpressaoTransacoesPendentes();
  } catch (const std::exception& e) {
    GravaLog(Name + " Pendentes não liquidados na ativação, mantidos: " + e.what());
  }
  fpEventoLiquidacao = antes;
}

int32_t EsperaRespostaPadraoTEF() {
  int32_t valor = 300;
  if (const char* texto = std::getenv("VX_TEST_TEF_ESPERA_RESPOSTA"); texto != nullptr && *texto != '\0') {
    const std::string_view t(texto);
    int32_t lido = 0;
    const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), lido);
    // Only ever shortened, and only by a readable value.
    if (erro == std::errc() && fim == t.data() + t.size() && lido >= 1 && lido < valor) valor = lido;
  }
  return valor;
}

void TZUZiTEFDClass::LiquidaFimDaVenda() {
  fpEventoLiquidacao = TEventoLiquidacaoTEF::VendaFinalizada;
  ConfirmarESolicitarImpressaoTransacoesPendentes();
}

void TZUZiTEFDClass::RefazDesfazimentosRecusados() {
  std::vector<std::string> desfazer;
  for (const auto& [arquivo, resp] : BackupsLidos())
    if (TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::Retomada, IntencaoTEF(*resp),
                               RelacaoVendaTEF(VendaTEF(*resp), FTEFD.VendaLivro()), InformadaTEF(*resp),
                               resp->CNFEnviado())
            .Acao == TAcaoLiquidacaoTEF::Desfazer)
      desfazer.push_back(arquivo);
  if (desfazer.empty()) {
    if (const std::string falha = DesfazSemRegistro(); !falha.empty()) GravaLog(Name + " " + falha);
    return;
  }
  GravaLog(Name + " Desfazimentos recusados enviados de novo: " + std::to_string(desfazer.size()));
  DesfazArquivosBackup(desfazer);
  if (!fpFalhaCancelamento.empty())
    GravaLog(Name + " Desfazimento ainda recusado, mantido: " + fpFalhaCancelamento);
}

void TZUZiTEFDClass::CancelarTransacoesPendentesClass() {
  const TLiquidandoTEF liquidando(fpLiquidandoPendentes);
  GravaLog(Name + " CancelarTransacoesPendentesClass ");
  std::vector<std::string> arquivos = ArquivosBackup();
  // Administrative answers, cancellations and unconfirmed payments go first; the confirmed
  // payments, which need a cancellation of their own, stay behind them.
  std::vector<std::string> frente, atras;
  for (auto i = arquivos.rbegin(); i != arquivos.rend(); ++i) {
    auto resp = CriarResposta(fpTipo);
    bool primeiro = false;
    try {
      resp->LeArquivo(*i);
      // Another sale the POS ended keeps its word: its confirmation is sent again later.
      if (TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::VendaCancelada, IntencaoTEF(*resp),
                                 RelacaoVendaTEF(VendaTEF(*resp), FTEFD.VendaLivro()), InformadaTEF(*resp),
                                 resp->CNFEnviado())
              .Acao != TAcaoLiquidacaoTEF::Desfazer)
        continue;
      primeiro = std::string_view("CNC,ADM").find(resp->Header) != std::string_view::npos || !resp->CNFEnviado();
    } catch (...) {
      primeiro = true;
    }
    if (primeiro)
      frente.push_back(*i);
    else
      atras.insert(atras.begin(), *i);
  }
  arquivos = std::move(frente);
  arquivos.insert(arquivos.end(), atras.begin(), atras.end());
  if (ExisteArquivoTEF(FArqResp)) {
    // The answer of a report whose receipt is printing is settled by the report itself.
    auto resp = CriarResposta(fpTipo);
    bool emImpressao = false;
    try {
      resp->LeArquivo(FArqResp);
      emImpressao = EmImpressao(*resp);
    } catch (...) {
    }
    if (!emImpressao) arquivos.push_back(FArqResp);
  }
  DesfazArquivosBackup(arquivos);
}

void TZUZiTEFDClass::DesfazArquivosBackup(const std::vector<std::string>& arquivos) {
  const TLiquidandoTEF liquidando(fpLiquidandoPendentes);
  TZUZiTEFDRespostasPendentes canceladas;
  std::string falha;
  size_t nadaALiquidar = 0;
  fpFalhaCancelamento.clear();
  const std::string semRegistro = DesfazSemRegistro();
  // As when confirming: a client that did not answer is not asked again in this settling.
  std::string semCliente;
  for (const auto& arquivo : arquivos) {
    if (!semCliente.empty()) {
      if (ExisteArquivoTEF(arquivo))
        GravaLog(Name + " Pendente não cancelado, mantido para a próxima verificação: " + arquivo + "\r\n" + semCliente);
      continue;
    }
    // A confirmed card whose cancellation does not go through: the POS hears which.
    std::string naoCancelada;
    for (int tentativa = 1; ExisteArquivoTEF(arquivo); ++tentativa) {
      try {
        FResp->LeArquivo(arquivo);
        FResp->TipoGP = fpTipo;
        // Where each answer of a sale is its own transaction (CliSiTef's, its own function's
        // start), it is undone by its own identifiers; elsewhere an undo reaches the document.
        const bool porTransacao = TracosLiquidacaoTEF(fpTipo).PorTransacao;
        // An undo of the document never reaches a confirmed card: it needs its own cancellation.
        bool jaTratada = false;
        for (int c = 0; c < canceladas.Count() && !jaTratada && !FResp->CNFEnviado(); ++c) {
          const auto& feita = *canceladas.Objects(c);
          jaTratada = porTransacao ? feita.Rede == FResp->Rede && feita.NSU == FResp->NSU &&
                                         feita.Finalizacao == FResp->Finalizacao &&
                                         CentavosTEF(feita.ValorTotal) == CentavosTEF(FResp->ValorTotal)
                                   : feita.DocumentoVinculado == FResp->DocumentoVinculado;
        }
        if (jaTratada) {
          ApagaEVerifica(arquivo);
          break;
        }
        // The POS's word is on disk before the undo is sent: refused, it is tried again as undo.
        if (arquivo != FArqResp && IntencaoTEF(*FResp) != kIntencaoDesfazerTEF) {
          FResp->Conteudo.GravaInformacao(899, kLinhaIntencaoTEF, std::string(1, kIntencaoDesfazerTEF));
          GravaArquivoSeguroTEF(*FResp, arquivo);
        }
        auto copia = CopiaResp();
        if (FTEFD.OnAntesCancelarTransacao) {
          try {
            FTEFD.OnAntesCancelarTransacao(*copia);
          } catch (...) {
          }
        }
        bool feito = false;
        if (copia->CNFEnviado() && copia->Header != "CHQ") {
          naoCancelada = "Transação TEF confirmada não cancelada (NSU " + platform::Trim(copia->NSU) + "): " +
                         std::filesystem::path(arquivo).filename().string();
          bool cancelou = false;
          try {
            cancelou = CNC();
          } catch (...) {
          }
          if (!cancelou && FTEFD.DoExibeMsg(opmYesNo, "Não foi possível Cancelar a Transação TEF.\r\nDeseja tentar novamente ?") == mrYes)
            throw EZUZiTEFDErro("CNC nao efetuado");
          feito = cancelou;
          if (!feito) {
            // A confirmed card stays charged until a cancellation goes through: its entry
            // stays (the POS's word is undo) and the POS hears which card.
            falha = naoCancelada;
            GravaLog(Name + " " + falha);
            break;
          }
        } else {
          FResp->Assign(*copia);
          try {
            NCN();
          } catch (const std::exception&) {
            if (!NadaALiquidarNoGateway()) throw;
            // Nothing of it is left at the gateway to undo: the entry goes, reported as nothing.
            GravaLog(Name + " Pendente já resolvido no gateway, backup encerrado: NSU " + copia->NSU);
            ApagaEVerifica(arquivo);
            ++nadaALiquidar;
            break;
          }
          feito = true;
        }
        // Undone: a card the POS heard of (or may have) leaves a mark for the sale's end.
        if (arquivo == FArqResp)
          ApagaEVerifica(arquivo);
        else
          EncerraDesfeitaLivroTEF(arquivo, platform::Trim(copia->NSU));
        if (feito) canceladas.Add(copia);
      } catch (const EZUZiTEFDCancelamentoNoCliente& e) {
        // Nothing here can undo it: it stands confirmed at the client, whose administrative
        // function cancels it; nobody is told "undone". While the POS is at the sale its entry
        // stays, so that the cancel said again fails naming it too (it would otherwise find
        // nothing and answer "Cancelado" for a charged card). A start tells the operator once:
        // the entry becomes the mark of a confirmed card, which no start settles again and which
        // still makes the sale's cancel fail naming it, until a card of another sale.
        GravaLog(Name + " Pendente não desfeito, cancelamento pelo cliente: " + arquivo + "\r\n" + e.what());
        falha = e.what();
        if (FTEFD.Ativando()) {
          if (MarcaConfirmadaLivroTEF(arquivo, platform::Trim(FResp->NSU)).empty())
            GravaLog(Name + " Pendente mantido (não pôde ser marcado): " + arquivo);
          FTEFD.DoExibeMsg(opmOK, e.what());
        }
        break;
      } catch (const std::exception& e) {
        const bool semResposta = dynamic_cast<const EZUZiTEFDGPNaoResponde*>(&e) != nullptr;
        if (tentativa < kTentativasBackupTEF && !semResposta) continue;
        if (semResposta) semCliente = e.what();
        GravaLog(Name + " Pendente não cancelado, mantido para a próxima verificação: " + arquivo + "\r\n" + e.what());
        falha = naoCancelada.empty() ? std::string(e.what()) : naoCancelada + " (" + e.what() + ")";
        break;
      }
    }
  }
  // An undo the library refused is no undo: only what was undone is reported, and the refused
  // answer keeps its backup; the component tells its caller.
  if (!semRegistro.empty()) falha = falha.empty() ? semRegistro : semRegistro + "; " + falha;
  fpFalhaCancelamento = falha;
  // (Entries the gateway held nothing of were not undone here: alone, they tell nobody of a
  // cancellation.)
  const bool soNada = !arquivos.empty() && nadaALiquidar == arquivos.size();
  if (FTEFD.OnDepoisCancelarTransacoes && ((falha.empty() && !soNada) || canceladas.Count() > 0))
    FTEFD.OnDepoisCancelarTransacoes(canceladas);
  if (fpTipo == gpTefAuttar && canceladas.Count() > 0)
    FTEFD.DoExibeMsg(opmOK, "Transação TEF não Efetuada Reter o Cupom Fiscal!");
}

void TZUZiTEFDClass::ConfirmarTransacoesAnteriores() {
  GravaLog("ConfirmarTransacoesAnteriores");
  auto& pendentes = FTEFD.RespostasPendentes();
  // A card the POS was not told of is not confirmed for the next card's sake: the rule undoes
  // it (the POS pays again), and it leaves the sale's list.
  std::vector<std::string> desfazer;
  for (int i = pendentes.Count() - 1; i >= 0; --i) {
    auto resp = std::dynamic_pointer_cast<TZUZiTEFDResp>(pendentes.Objects(i));
    if (!resp || resp->TipoGP != FTEFD.GPAtual() || !TransacaoEPagamento(resp->Header) || resp->ArqBackup().empty())
      continue;
    if (TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::ProximoCartao, IntencaoTEF(*resp),
                               RelacaoVendaTEF(VendaTEF(*resp), FTEFD.VendaLivro()), !AvisoIncertoTEF(*resp),
                               resp->CNFEnviado())
            .Acao != TAcaoLiquidacaoTEF::Desfazer)
      continue;
    desfazer.push_back(resp->ArqBackup());
    ApagaEVerifica(resp->ArqRespPendente);
    pendentes.Delete(i);
  }
  if (!desfazer.empty()) {
    DesfazArquivosBackup(desfazer);
    if (!fpFalhaCancelamento.empty()) throw EZUZiTEFDErro(fpFalhaCancelamento);
  }
  for (int i = 0; i < pendentes.Count(); ++i) {
    auto resp = std::dynamic_pointer_cast<TZUZiTEFDResp>(pendentes.Objects(i));
    if (!resp || resp->TipoGP != FTEFD.GPAtual() || !TransacaoEPagamento(resp->Header)) continue;
    if (TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::ProximoCartao, IntencaoTEF(*resp),
                               RelacaoVendaTEF(VendaTEF(*resp), FTEFD.VendaLivro()), !AvisoIncertoTEF(*resp),
                               resp->CNFEnviado())
            .Acao != TAcaoLiquidacaoTEF::Confirmar)
      continue;
    // Confirmed because the next card starts, not by the POS's word: the entry keeps none, so
    // a sale left without one is reversed whole (this card cancelled, the others undone) and
    // never left half charged.
    ConfirmaComMarcaTEF(*resp, resp->ArqBackup(), [&] {
      CNF(resp->Rede, resp->NSU, resp->Finalizacao, resp->DocumentoVinculado, resp->DadosAdicionais);
    });
    resp->SetCNFEnviado(true);
    if (!resp->ArqBackup().empty()) GravaArquivoSeguroTEF(*resp, resp->ArqBackup());
    ApagaEVerifica(resp->ArqRespPendente);
  }
}

// --- flows -------------------------------------------------------------------------------

bool TZUZiTEFDClass::LerEProcessar(std::string* pDocumentoPessoa) {
  try {
    LerRespostaRequisicao();
    const bool resultado = FResp->TransacaoAprovada();
    if (pDocumentoPessoa)
      *pDocumentoPessoa = FResp->DocumentoPessoa;
    else
      ProcessarResposta();
    FinalizarResposta(true);
    return resultado;
  } catch (...) {
    try {
      FinalizarResposta(true);
    } catch (...) {
    }
    throw;
  }
}

void TZUZiTEFDClass::EnviaRequisicaoValor(const std::string& pHeader, const platform::Decimal& pValor,
                                          const std::string& pDocumentoVinculado, int32_t pMoeda,
                                          const std::string& pDadosAdicionais) {
  IniciarRequisicao(pHeader);
  FReq.SetDocumentoVinculado(pDocumentoVinculado);
  FReq.SetValorTotal(pValor);
  FReq.SetMoeda(pMoeda);
  FReq.SetDadosAdicionais(pDadosAdicionais);
  AdicionarIdentificacao();
  FinalizarRequisicao();
}

void TZUZiTEFDClass::ATV() {
  IniciarRequisicao("ATV");
  FinalizarRequisicao();
}

bool TZUZiTEFDClass::ADM() {
  IniciarRequisicao("ADM");
  AdicionarIdentificacao();
  FinalizarRequisicao();
  return LerEProcessar();
}

bool TZUZiTEFDClass::CRT(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                         const std::string& pDocumentoVinculado, int32_t pMoeda, const std::string& pDadosAdicionais) {
  VerificarTransacaoPagamento(pValor);
  EnviaRequisicaoValor("CRT", pValor, pDocumentoVinculado, pMoeda, pDadosAdicionais);
  return ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor);
}

bool TZUZiTEFDClass::CDP(const std::string& pEntidade, std::string& pResposta) {
  pResposta.clear();
  IniciarRequisicao("CDP");
  FReq.GravaInformacao(6, 0, pEntidade);
  AdicionarIdentificacao();
  FinalizarRequisicao();
  return LerEProcessar(&pResposta);
}

bool TZUZiTEFDClass::CHQ(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                         const std::string& pDocumentoVinculado, const std::string& pCMC7, char pTipoPessoa,
                         const std::string& pDocumentoPessoa, platform::TDateTime pDataCheque,
                         const std::string& pBanco, const std::string& pAgencia, const std::string& pAgenciaDC,
                         const std::string& pConta, const std::string& pContaDC, const std::string& pCheque,
                         const std::string& pChequeDC, const std::string&, const std::string& pDadosAdicionais) {
  VerificarTransacaoPagamento(pValor);
  IniciarRequisicao("CHQ");
  FReq.SetDocumentoVinculado(pDocumentoVinculado);
  FReq.SetValorTotal(pValor);
  FReq.SetCMC7(pCMC7);
  if (pTipoPessoa != ' ') FReq.SetTipoPessoa(pTipoPessoa);
  FReq.SetDocumentoPessoa(pDocumentoPessoa);
  FReq.SetDataCheque(pDataCheque);
  FReq.SetBanco(pBanco);
  FReq.SetAgencia(pAgencia);
  FReq.SetAgenciaDC(pAgenciaDC);
  FReq.SetConta(pConta);
  FReq.SetContaDC(pContaDC);
  FReq.SetCheque(pCheque);
  FReq.SetChequeDC(pChequeDC);
  FReq.SetMoeda(0);
  FReq.SetDadosAdicionais(pDadosAdicionais);
  AdicionarIdentificacao();
  FinalizarRequisicao();
  LerRespostaRequisicao();
  if (FResp->QtdLinhasComprovante <= 0 && FResp->StatusTransacao == "0") ProcessarResposta();
  return ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor);
}

void TZUZiTEFDClass::NCN() {
  // Copies: the request about to start empties the answer these come from.
  const TZUZiTEFDResp& r = *FResp;
  NCN(std::string(r.Rede), std::string(r.NSU), std::string(r.Finalizacao), std::string(r.DocumentoVinculado),
      platform::Decimal(r.ValorTotal), std::string(r.DadosAdicionais));
}

void TZUZiTEFDClass::NCN(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
                         const std::string& pDocumentoVinculado, const platform::Decimal& pValor,
                         const std::string& pDadosAdicionais) {
  IniciarRequisicao("NCN");
  FReq.SetDocumentoVinculado(pDocumentoVinculado);
  FReq.SetRede(pRede);
  FReq.SetNSU(pNSU);
  FReq.SetFinalizacao(pFinalizacao);
  FReq.SetDadosAdicionais(pDadosAdicionais);
  FinalizarRequisicao();
  if (fpTipo == gpTefAuttar) return;
  std::string partes;
  if (!pRede.empty()) partes += "Rede: " + pRede + "\r\n";
  if (!pNSU.empty()) partes += "NSU: " + pNSU + "\r\n";
  if (!pValor.Zero()) partes += "Valor: " + FormataValorTEFD(pValor);
  FTEFD.DoExibeMsg(opmOK, "Última Transação TEF foi cancelada" + (partes.empty() ? "" : "\r\n\r\n" + partes));
}

void TZUZiTEFDClass::CNF() {
  const TZUZiTEFDResp& r = *FResp;
  CNF(std::string(r.Rede), std::string(r.NSU), std::string(r.Finalizacao), std::string(r.DocumentoVinculado),
      std::string(r.DadosAdicionais));
}

void TZUZiTEFDClass::CNF(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
                         const std::string& pDocumentoVinculado, const std::string& pDadosAdicionais) {
  IniciarRequisicao("CNF");
  FReq.SetDocumentoVinculado(pDocumentoVinculado);
  FReq.SetRede(pRede);
  FReq.SetNSU(pNSU);
  FReq.SetFinalizacao(pFinalizacao);
  FReq.SetDadosAdicionais(pDadosAdicionais);
  FinalizarRequisicao();
}

bool TZUZiTEFDClass::CNC() {
  const auto copia = CopiaResp();
  IniciarRequisicao("CNC");
  FReq.SetDocumentoVinculado(copia->DocumentoVinculado);
  FReq.SetValorTotal(copia->ValorTotal);
  FReq.SetCMC7(copia->CMC7);
  if (copia->TipoPessoa != ' ') FReq.SetTipoPessoa(copia->TipoPessoa);
  FReq.SetDocumentoPessoa(copia->DocumentoPessoa);
  FReq.SetDataCheque(copia->DataCheque);
  FReq.SetRede(copia->Rede);
  FReq.SetNSU(copia->NSU);
  FReq.SetDataHoraTransacaoComprovante(copia->DataHoraTransacaoComprovante);
  FReq.SetCodigoAutorizacaoTransacao(copia->CodigoAutorizacaoTransacao);
  FReq.SetBanco(copia->Banco);
  FReq.SetAgencia(copia->Agencia);
  FReq.SetAgenciaDC(copia->AgenciaDC);
  FReq.SetConta(copia->Conta);
  FReq.SetContaDC(copia->ContaDC);
  FReq.SetCheque(copia->Cheque);
  FReq.SetChequeDC(copia->ChequeDC);
  FReq.SetMoeda(copia->Moeda);
  AdicionarIdentificacao();
  FinalizarRequisicao();
  return LerEProcessar();
}

bool TZUZiTEFDClass::CancelaPelaResposta() {
  const TZUZiTEFDResp& r = *FResp;
  const platform::TDateTime data = double(r.DataHoraTransacaoHost) > 0       ? r.DataHoraTransacaoHost
                                   : double(r.DataHoraTransacaoComprovante) > 0 ? r.DataHoraTransacaoComprovante
                                                                               : r.DataHoraTransacaoLocal;
  return CNC(std::string(r.Rede), std::string(r.NSU), data, platform::Decimal(r.ValorTotal),
             std::string(r.CodigoAutorizacaoTransacao), "");
}

bool TZUZiTEFDClass::CNC(const std::string& pRede, const std::string& pNSU, platform::TDateTime pDataHoraTransacao,
                         const platform::Decimal& pValor, const std::string& pCodigoAutorizacaoTransacao,
                         const std::string& pDadosAdicionais) {
  IniciarRequisicao("CNC");
  FReq.SetValorTotal(pValor);
  FReq.SetRede(pRede);
  FReq.SetNSU(pNSU);
  FReq.SetDataHoraTransacaoComprovante(pDataHoraTransacao);
  if (!pCodigoAutorizacaoTransacao.empty()) FReq.SetCodigoAutorizacaoTransacao(pCodigoAutorizacaoTransacao);
  FReq.SetDadosAdicionais(pDadosAdicionais);
  AdicionarIdentificacao();
  FinalizarRequisicao();
  return LerEProcessar();
}

bool TZUZiTEFDClass::PRE(const platform::Decimal& pValor, const std::string& pDocumentoVinculado, int32_t pMoeda,
                         const std::string& pDadosAdicionais) {
  EnviaRequisicaoValor("PRE", pValor, pDocumentoVinculado, pMoeda, pDadosAdicionais);
  return LerEProcessar();
}

void TZUZiTEFDClass::ExibirMensagemPinPad(const std::string&) {
  throw EZUZiTEFDErro("ExibirMensagemPinPad não disponível para: " + FClasse);
}

// --- gateways not in this system ---------------------------------------------------------

TZUZiTEFDNaoDisponivel::TZUZiTEFDNaoDisponivel(TZUZiTEFD& pTEFD, TZUZiTEFDTipo pTipo, const std::string& pNome,
                                               const std::string& pClasse)
    : TZUZiTEFDClass(pTEFD, pClasse) {
  SetTipo(pTipo);
  Name = pNome;
}

void TZUZiTEFDNaoDisponivel::Recusa() const {
  throw EZUZiTEFDErro("Gerenciador Padrão: " + Name + " não disponível neste sistema");
}

void TZUZiTEFDNaoDisponivel::Inicializar() { Recusa(); }
void TZUZiTEFDNaoDisponivel::FinalizarRequisicao() { Recusa(); }
void TZUZiTEFDNaoDisponivel::LerRespostaRequisicao() { Recusa(); }

void TZUZiTEFDClass::LiberaECFParaRelatorio() {
  const char estado = FTEFD.EstadoECF();
  if (estado == 'L') return;
  if (estado == 'C') {
    FTEFD.ComandarECF(opeFechaVinculado);
  } else if (estado == 'G' || estado == 'R') {
    FTEFD.ComandarECF(opeFechaGerencial);
  } else if (std::string_view("NPV").find(estado) != std::string_view::npos) {
    // A sale holding approved cards is never cancelled to print a report: that would undo
    // the cards its customer paid with. The report prints beside the sale.
    if (VendaComAprovacoes()) {
      GravaLog(Name + " Relatório impresso com a venda em andamento: as aprovações da venda são mantidas");
      return;
    }
    FTEFD.ComandarECF(opeCancelaCupom);
  }
  if (FTEFD.EstadoECF() != 'L') throw EZUZiTEFDECF("ECF não está LIVRE");
}

void TZUZiTEFDClass::ProcessaRespostaBiblioteca(bool pExibeTextoOperador) {
  GravaLog(Name + " ProcessarResposta: " + FReq.Header());
  FTEFD.SetEstadoResp(respProcessando);
  if (FResp->QtdLinhasComprovante <= 0) {
    // An approval the gateway holds until confirmed is confirmed before the POS hears of it,
    // whether or not it has a receipt to print: its entry goes to the ledger first, with the
    // POS's word, so that a refusal or a stop leaves it to be confirmed again, never lost.
    if (FResp->Confirmar && FResp->TransacaoAprovada() && !FResp->CNFEnviado()) {
      CopiarResposta();
      const std::string backup = FResp->ArqBackup();
      GravaIntencaoTEF(*FResp, kIntencaoConfirmarTEF);
      CNF();
      ApagaEVerifica(backup);
    }
    if (pExibeTextoOperador && !FResp->TextoEspecialOperador.empty())
      FTEFD.DoExibeMsg(opmOK, FResp->TextoEspecialOperador);
    return;
  }
  // The report is settled on its own: the sale's approvals in progress are neither reported
  // with it nor dropped from the sale's list.
  const auto copia = CopiaResp();
  ImprimirRelatorio();
  TZUZiTEFDRespostasPendentes relatorio;
  relatorio.Add(copia);
  if (FTEFD.OnDepoisConfirmarTransacoes) FTEFD.OnDepoisConfirmarTransacoes(relatorio);
}

bool TZUZiTEFDClass::VendaComAprovacoes() {
  auto& pendentes = FTEFD.RespostasPendentes();
  for (int i = 0; i < pendentes.Count(); ++i)
    if (TransacaoEPagamento(pendentes.Objects(i)->Header)) return true;
  // After a restart or an activation the sale's approvals are the ledger's alone (an entry
  // that cannot be read may be one of them); the answer being printed is not.
  for (const auto& entrada : EntradasLivroTEF(FTEFD.PathBackup()))
    if (entrada.Arquivo != FResp->ArqBackup() &&
        (!entrada.Ilegivel.empty() || RelacaoVendaTEF(entrada.Venda(), FTEFD.VendaLivro()) == TRelacaoVendaTEF::DaVenda))
      return true;
  return false;
}

bool TZUZiTEFDClass::RegistraPagamentoPendente(const std::string& pIndiceFPG_ECF, const platform::Decimal& pValor,
                                               const std::string& pPerguntaRepetir, bool pCancelaCupom) {
  TZUZiTEFD& tef = TEFD();
  tef.Resp().SetIndiceFPG_ECF(pIndiceFPG_ECF);
  RegistraAprovacao();
  // An amount the gateway garbled is never booked: the approval, in the ledger as one the POS
  // was never told of, is undone by the settlement.
  if (const std::string ilegivel = ValorIlegivelRespTEF(tef.Resp()); !ilegivel.empty()) {
    GravaLog(Name + " ProcessarRespostaPagamento: valor inválido na resposta " + ilegivel, true);
    throw EZUZiTEFDErro("Resposta inválida de " + Name + ": " + ilegivel + " não é um valor.");
  }
  tef.Resp().ViaClienteReduzida = tef.ImprimirViaClienteReduzida;
  auto copia = CopiaResp();
  auto& pendentes = tef.RespostasPendentes();
  pendentes.Add(copia);
  if (tef.AutoEfetuarPagamento()) {
    bool registrado = false;
    while (!registrado) {
      try {
        tef.ECFPagamento(pIndiceFPG_ECF, pValor);
        pendentes.SaldoAPagar = CentavosTEF(pendentes.SaldoAPagar - pValor);
        copia->SetOrdemPagamento(pendentes.Count() + 1);
        registrado = true;
      } catch (const EZUZiTEFDECF&) {
        if (tef.DoExibeMsg(opmYesNo, pPerguntaRepetir) != mrYes) {
          if (pCancelaCupom) {
            try {
              tef.ComandarECF(opeCancelaCupom);
            } catch (...) {
            }
          }
          break;
        }
      }
    }
    if (!registrado) tef.CancelarTransacoesPendentes();
  }
  if (pendentes.SaldoRestante() <= Decimal::DeInteiro(0) && tef.AutoFinalizarCupom()) {
    tef.FinalizarCupom(false);
    tef.ImprimirTransacoesPendentes();
  }
  return true;
}

}  // namespace vx::payment::gateways
