#include "payment/gateways/tefd_troca_arquivos.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "core/settings/format_settings.h"
#include "core/system_helpers.h"
#include "payment/gateways/paygo/tefd_paygo.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/valor_tef.h"
#include "payment/tefd.h"
#include "platform/parada.h"
#include "platform/text.h"

namespace vx::payment::gateways {

namespace {

using RelogioTEF = std::chrono::steady_clock;

}  // namespace

// Wakes a poll loop as soon as a file is completed or moved into a folder, so an answer is
// taken when it lands rather than at the next tick; without a watch it is a plain sleep.
class TVigiaPastaTEF {
 public:
  explicit TVigiaPastaTEF(std::string pPasta) : FPasta(std::move(pPasta)) {
    FFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (FFd >= 0 && ::inotify_add_watch(FFd, FPasta.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
      ::close(FFd);
      FFd = -1;
    }
  }
  ~TVigiaPastaTEF() {
    if (FFd >= 0) ::close(FFd);
  }
  TVigiaPastaTEF(const TVigiaPastaTEF&) = delete;
  TVigiaPastaTEF& operator=(const TVigiaPastaTEF&) = delete;

  const std::string& Pasta() const { return FPasta; }
  bool Ativa() const { return FFd >= 0; }
  // Forgets what happened before a wait starts.
  void Descarta() {
    char eventos[4096];
    while (FFd >= 0 && ::read(FFd, eventos, sizeof eventos) > 0) {
    }
  }
  // Ends early when the folder changes, or when the service is asked to stop.
  void Aguarda(int pMilissegundos) {
    if (platform::AguardaDescritorSemParada(FFd, POLLIN, std::chrono::milliseconds(pMilissegundos)) ==
        platform::TFimEspera::Pronto)
      Descarta();
  }

 private:
  std::string FPasta;
  int FFd = -1;
};

namespace {

std::string LinhasTXT(const TZUZiTEFArquivo& pArquivo) {
  std::string texto;
  for (const auto& linha : pArquivo.Linhas()) texto += linha + "\r\n";
  return texto;
}

bool ContidoEm(std::string_view pLista, const std::string& pValor) {
  return !pValor.empty() && pLista.find(pValor) != std::string_view::npos;
}

}  // namespace

TZUZiTEFDClassTXT::TZUZiTEFDClassTXT(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo)
    : TZUZiTEFDClass(pTEFD, std::string(pInfo.Classe)) {
  SetResp(std::make_shared<TZUZiTEFDRespTXT>());
  SetTipo(pInfo.Tipo);
  Name = std::string(pInfo.Nome);
  SetArqReq(std::string(pInfo.ArqReq));
  SetArqResp(std::string(pInfo.ArqResp));
  SetArqSTS(std::string(pInfo.ArqSTS));
  SetArqTemp(std::string(pInfo.ArqTemp));
  SetGPExeName(std::string(pInfo.GPExeName));
  // The client's answers carry the request's number: it must not repeat after a restart.
  fpIDSeqPersistente = true;
}

TZUZiTEFDClassTXT::~TZUZiTEFDClassTXT() = default;

void TZUZiTEFDClassTXT::Inicializar() {
  if (fpInicializado) return;
  ApagaEVerifica(ArqTemp());
  ApagaEVerifica(ArqReq());
  ApagaEVerifica(ArqSTS());
  // An answer claimed by a run that stopped before judging it is the client's answer still.
  if (const std::string reservado = ArqResp() + ".reservado"; ExisteArquivoTEF(reservado)) {
    if (ExisteArquivoTEF(ArqResp()))
      SeparaRespostaAlheia(reservado, Name + " Inicializar");
    else
      std::rename(reservado.c_str(), ArqResp().c_str());
  }
  // An answer left by an interrupted run: refused or failed ones go, any other is settled
  // by the pending check.
  if (ExisteArquivoTEF(ArqResp())) {
    Resp().LeArquivo(ArqResp());
    const std::string status = platform::UpperAscii(platform::Trim(Resp().LeInformacao(9, 0).AsString()));
    if (std::string_view("|FF|101|").find("|" + status + "|") != std::string_view::npos) ApagaEVerifica(ArqResp());
    Resp().Clear();
  }
  TZUZiTEFDClass::Inicializar();
}

void TZUZiTEFDClassTXT::AtivarGP() {
  if (GPExeName().empty()) throw EZUZiTEFDErro("Nome do executável do Gerenciador Padrão não definido");
  VerificaInicializado();
  GravaLog(Name + " AtivarGP: " + GPExeName());
  if (!core::IniciaProgramaDesanexado({GPExeName()}))
    throw EZUZiTEFDErro("Erro ao executar o Gerenciador Padrão: " + GPExeName());
  if (!platform::AguardaSemParada(std::chrono::milliseconds(2000))) throw EZUZiTEFDErro(platform::kEsperaInterrompida);
  TEFD().RestaurarFocoAplicacao();
}

std::string TZUZiTEFDClassTXT::ArquivoRespostaTardia() const {
  return TEFD().PathBackup() + "/ZUZi_" + Name + ".tardia";
}

namespace {

// One transaction's answers, whatever request number they came under.
bool MesmaTransacaoTXT(const TZUZiTEFResp& a, const TZUZiTEFResp& b) {
  return !platform::Trim(a.NSU).empty() && a.Header == b.Header && a.Rede == b.Rede && a.NSU == b.NSU &&
         a.Finalizacao == b.Finalizacao && CentavosTEF(a.ValorTotal) == CentavosTEF(b.ValorTotal);
}

}  // namespace

void TZUZiTEFDClassTXT::DescartaTardiaDaMesmaTransacao() {
  const std::string guardada = ArquivoRespostaTardia();
  if (!ExisteArquivoTEF(guardada)) return;
  auto tardia = CriarResposta(Tipo());
  try {
    tardia->LeArquivo(guardada);
  } catch (...) {
    return;
  }
  if (!MesmaTransacaoTXT(*tardia, Resp())) return;
  GravaLog(Name + " Resposta de outro número de requisição é esta transação (NSU " + tardia->NSU +
           "): não será desfeita");
  ApagaEVerifica(guardada);
}

bool TZUZiTEFDClassTXT::RespostaConhecida(const TZUZiTEFDResp& pResp) const {
  if (EmImpressao(pResp)) return true;
  auto& pendentes = TEFD().RespostasPendentes();
  for (int i = 0; i < pendentes.Count(); ++i) {
    const auto* p = dynamic_cast<const TZUZiTEFDResp*>(pendentes.Objects(i).get());
    if (p && p->TipoGP == Tipo() && p->Header == pResp.Header && p->ID == pResp.ID) return true;
    if (p && p->TipoGP == Tipo() && MesmaTransacaoTXT(*p, pResp)) return true;
  }
  for (const auto& arquivo : ArquivosBackup()) {
    auto backup = CriarResposta(Tipo());
    try {
      backup->LeArquivo(arquivo);
    } catch (...) {
      continue;
    }
    if (backup->Header == pResp.Header && backup->ID == pResp.ID && backup->NSU == pResp.NSU) return true;
    if (MesmaTransacaoTXT(*backup, pResp)) return true;
  }
  return false;
}

std::string TZUZiTEFDClassTXT::ReservaArquivoResposta() {
  const std::string reservado = ArqResp() + ".reservado";
  if (std::rename(ArqResp().c_str(), reservado.c_str()) != 0) return "";
  return reservado;
}

bool TZUZiTEFDClassTXT::SeparaRespostaAlheia(const std::string& pReservado, const std::string& pCabecalho) {
  auto resp = CriarResposta(Tipo());
  bool lida = true;
  try {
    resp->LeArquivo(pReservado);
  } catch (...) {
    lida = false;
  }
  // A pending answer of this sale, a backup or the report being printed: settled by their
  // own steps, the copy in the answer file is not needed.
  if (lida && RespostaConhecida(*resp)) {
    ApagaEVerifica(pReservado);
    return false;
  }
  if (!lida || !resp->TransacaoAprovada() || ContidoEm("ATV|CNF|NCN", resp->Header)) {
    GravaLog(pCabecalho + ", Arquivo inválido desprezado: \"" + ArqResp() + "\"\r\n" + LinhasTXT(resp->Conteudo));
    ApagaEVerifica(pReservado);
    return false;
  }
  const std::string guardada = ArquivoRespostaTardia();
  // Kept beside the ledger, neither undone nor confirmed, for the operator to settle.
  auto MantemParaOperador = [&](const std::string& pMotivo) {
    const std::string outra = guardada + "." + std::to_string(resp->ID);
    GravaArquivoSeguroTEF(*resp, outra);
    ApagaEVerifica(pReservado);
    GravaLog(Name + " Resposta fora de hora mantida para o operador: " + outra + " (" + pMotivo + ")", true);
    return false;
  };
  // An entry of this gateway that cannot be read may be this very approval, its POS told of
  // it and its word awaited: the answer cannot tell the ledger's settling apart from a late
  // one, and nothing of it is undone or confirmed while that entry waits for the operator.
  if (const auto ilegiveis = ArquivosBackupIlegiveis(); !ilegiveis.empty()) {
    std::string nomes;
    for (const auto& arquivo : ilegiveis)
      nomes += (nomes.empty() ? "" : ", ") + std::filesystem::path(arquivo).filename().string();
    return MantemParaOperador("transação TEF ilegível mantida para o operador: " + nomes);
  }
  GravaLog(Name + " Resposta aprovada fora de hora: " + resp->Header + " ID: " + std::to_string(resp->ID) +
           ", Rede: " + resp->Rede + ", NSU: " + resp->NSU + ", Valor: " + TextoValorTEF(resp->ValorTotal) +
           ", Linhas de comprovante: " + std::to_string(resp->QtdLinhasComprovante) + "; será desfeita (NCN)");
  // Another one is being undone: this one is kept, never overwritten nor deleted.
  if (ExisteArquivoTEF(guardada)) return MantemParaOperador("outra resposta fora de hora sendo desfeita");
  GravaArquivoSeguroTEF(*resp, guardada);
  ApagaEVerifica(pReservado);
  return true;
}

void TZUZiTEFDClassTXT::LiquidaRespostaTardia() {
  // The undo is a request itself; the pending settling reads the answer file on its own.
  if (FLiquidandoTardia || fpLiquidandoPendentes) return;
  const std::string guardada = ArquivoRespostaTardia();
  auto resp = CriarResposta(Tipo());
  if (!ExisteArquivoTEF(guardada)) {
    const std::string reservado = ReservaArquivoResposta();
    if (reservado.empty() || !SeparaRespostaAlheia(reservado, Name + " IniciarRequisicao")) return;
  }
  FLiquidandoTardia = true;
  try {
    resp->LeArquivo(guardada);
    resp->TipoGP = Tipo();
    NCN(resp->Rede, resp->NSU, resp->Finalizacao, resp->DocumentoVinculado, platform::Decimal(resp->ValorTotal),
        resp->DadosAdicionais);
    ApagaEVerifica(guardada);
  } catch (const std::exception& e) {
    FLiquidandoTardia = false;
    GravaLog(Name + " Resposta fora de hora não desfeita, mantida para a próxima requisição: " + guardada + "\r\n" +
             e.what());
    throw;
  }
  FLiquidandoTardia = false;
  GravaLog(Name + " Resposta fora de hora desfeita: " + resp->Header + " NSU: " + resp->NSU);
  TZUZiTEFDRespostasPendentes desfeitas;
  desfeitas.Add(resp);
  if (TEFD().OnDepoisCancelarTransacoes) TEFD().OnDepoisCancelarTransacoes(desfeitas);
}

void TZUZiTEFDClassTXT::IniciarRequisicao(const std::string& pHeader, int32_t pID) {
  for (;;) {
    LiquidaRespostaTardia();
    // The activity check in here is a request too: an approval may land meanwhile.
    TZUZiTEFDClass::IniciarRequisicao(pHeader, pID);
    if (fpLiquidandoPendentes) {
      // The pending settling has read the answer file already.
      ApagaEVerifica(ArqResp());
      break;
    }
    const std::string reservado = ReservaArquivoResposta();
    if (reservado.empty() || !SeparaRespostaAlheia(reservado, Name + " IniciarRequisicao: " + pHeader)) break;
    // A late approval goes first: it is undone, and this request starts anew.
    if (FLiquidandoTardia) break;
  }
  ApagaEVerifica(ArqTemp());
  ApagaEVerifica(ArqReq());
  ApagaEVerifica(ArqSTS());
  Req().Conteudo.GravarArquivo(ArqTemp());
}

bool TZUZiTEFDClassTXT::AguardaArquivo(const std::string& pArquivo, const std::string& pArquivoEvento,
                                       int32_t pLimite, bool pRegressivo) {
  const auto inicio = RelogioTEF::now();
  return AguardaArquivo(pArquivo, pArquivoEvento, inicio, inicio + std::chrono::seconds(pLimite), pRegressivo);
}

bool TZUZiTEFDClassTXT::AguardaArquivo(const std::string& pArquivo, const std::string& pArquivoEvento,
                                       std::chrono::steady_clock::time_point pInicio,
                                       std::chrono::steady_clock::time_point pLimite, bool pRegressivo) {
  TZUZiTEFD& tefd = TEFD();
  std::string pasta = std::filesystem::path(pArquivo).parent_path().string();
  if (pasta.empty()) pasta = ".";
  // Another folder, or one that could not be watched before (not made yet), is watched anew.
  if (!FVigia || FVigia->Pasta() != pasta || !FVigia->Ativa()) FVigia = std::make_unique<TVigiaPastaTEF>(pasta);
  TVigiaPastaTEF& vigia = *FVigia;
  vigia.Descarta();
  bool interrompe = false;
  bool recebido = false;
  fpAguardandoResposta = true;
  try {
    for (;;) {
      // A file already there (the client often answers right after its status) is taken
      // without a tick.
      if (!ExisteArquivoTEF(pArquivo)) vigia.Aguarda(tefd.EsperaSleep());
      // The service's stop ends the wait, as the call's error; an answer the client writes
      // later is the late answer the next start reads.
      if (!ExisteArquivoTEF(pArquivo) && platform::ParadaPedida()) throw EZUZiTEFDErro(platform::kEsperaInterrompida);
      const auto agora = RelogioTEF::now();
      if (tefd.OnAguardaResp) {
        const auto segundos = pRegressivo ? std::chrono::duration_cast<std::chrono::seconds>(pLimite - agora)
                                          : std::chrono::duration_cast<std::chrono::seconds>(agora - pInicio);
        tefd.OnAguardaResp(pArquivoEvento, static_cast<int>(segundos.count()), interrompe);
      }
      recebido = ExisteArquivoTEF(pArquivo);
      if (recebido || interrompe || agora > pLimite) break;
    }
  } catch (...) {
    fpAguardandoResposta = false;
    if (tefd.OnAguardaResp) tefd.OnAguardaResp(pArquivoEvento, -1, interrompe);
    throw;
  }
  fpAguardandoResposta = false;
  if (tefd.OnAguardaResp) tefd.OnAguardaResp(pArquivoEvento, -1, interrompe);
  return recebido;
}

void TZUZiTEFDClassTXT::FinalizarRequisicao() {
  VerificarIniciouRequisicao();
  TZUZiTEFD& tefd = TEFD();
  tefd.SetEstadoReq(reqCriandoArquivo);
  if (tefd.OnAntesFinalizarRequisicao) tefd.OnAntesFinalizarRequisicao(Req());
  const std::string cabecalho = Name + " FinalizarRequisicao: " + Req().Header();
  GravaLog(cabecalho + ", Fechando arquivo: " + ArqTemp());
  Req().GravaInformacao(999, 999, "0");
  Req().Conteudo.GravarArquivo(ArqTemp(), true);
  if (LogDebug) GravaLog(LinhasTXT(Req().Conteudo));

  GravaLog(cabecalho + ", Renomeando: " + ArqTemp() + " para: " + ArqReq());
  if (std::rename(ArqTemp().c_str(), ArqReq().c_str()) != 0)
    throw EZUZiTEFArquivo("Erro ao Renomear:\r\n" + ArqTemp() + "para:" + "\r\n" + ArqReq());

  tefd.SetEstadoReq(reqAguardandoResposta);
  GravaLog(cabecalho + ", Aguardando: " + ArqSTS());
  const bool recebido = AguardaArquivo(ArqSTS(), tefd.ArqSTS(), EsperaSTS, true);
  GravaLog(cabecalho + ", Fim da Espera de: " + ArqSTS() + " " + (recebido ? "Recebido" : "Não recebido"));
  if (!recebido) throw EZUZiTEFDGPNaoResponde("O gerenciador padrão " + Name + " não está ativo !");

  tefd.SetEstadoReq(reqConferindoResposta);
  GravaLog(cabecalho + ", Verificando conteudo de: " + ArqSTS());
  Resp().LeArquivo(ArqSTS());
  std::remove(ArqTemp().c_str());
  std::remove(ArqSTS().c_str());
  if (!VerificarRespostaRequisicao()) {
    std::remove(ArqResp().c_str());
    Req().Clear();
    Resp().Clear();
    throw EZUZiTEFDSTSInvalido("Falha na comunicação com o Gereciador Padrão: " + Name);
  }
  tefd.SetEstadoReq(reqFinalizada);
}

void TZUZiTEFDClassTXT::LerRespostaRequisicao() {
  VerificarIniciouRequisicao();
  TZUZiTEFD& tefd = TEFD();
  Resp().Clear();
  FRespostaLida = false;
  const std::string cabecalho = Name + " LerRespostaRequisicao: " + Req().Header();
  // The operator may need the client program's own windows.
  if (!ContidoEm("CNF|ATV", Req().Header()) && tefd.TecladoBloqueado()) tefd.BloquearMouseTeclado(false);
  tefd.SetEstadoResp(respAguardandoResposta);
  auto Termina = [&] {
    Resp().TipoGP = Tipo();
    tefd.SetEstadoResp(respNenhum);
    std::remove(ArqReq().c_str());
  };
  try {
    // One bound for the whole wait, also across discarded files.
    const auto inicio = RelogioTEF::now();
    const auto limite = inicio + std::chrono::seconds(EsperaResp);
    for (;;) {
      GravaLog(cabecalho + ", Aguardando: " + ArqResp());
      const bool recebido = AguardaArquivo(ArqResp(), tefd.ArqResp(), inicio, limite, false);
      GravaLog(cabecalho + ", Fim da Espera de: " + ArqResp() + " " + (recebido ? "Recebido" : "Não recebido"));
      if (!recebido) {
        // Given up or interrupted: not approved. An answer arriving later stays unconfirmed
        // and is undone by the pending check.
        GravaLog(cabecalho + ", Resposta não recebida: transação não aprovada");
        Resp().Clear();
        break;
      }
      GravaLog(cabecalho + ", Verificando conteudo de: " + ArqResp());
      // Claimed before it is judged: what is kept or set aside is what was read.
      const std::string reservado = ReservaArquivoResposta();
      if (reservado.empty()) continue;
      bool lida = true;
      try {
        Resp().LeArquivo(reservado);
      } catch (...) {
        // Judged below like any other file that is not this request's answer.
        lida = false;
      }
      if (lida && VerificarRespostaRequisicao()) {
        if (std::rename(reservado.c_str(), ArqResp().c_str()) != 0)
          throw EZUZiTEFArquivo("Erro ao Renomear:\r\n" + reservado + "para:" + "\r\n" + ArqResp());
        if (LogDebug) GravaLog(LinhasTXT(Resp().Conteudo));
        FRespostaLida = true;
        if (Resp().TransacaoAprovada()) DescartaTardiaDaMesmaTransacao();
        break;
      }
      Resp().Clear();
      // Another request's answer: a late approval is kept to be undone before the next request.
      SeparaRespostaAlheia(reservado, cabecalho);
    }
  } catch (...) {
    Termina();
    throw;
  }
  Termina();
}

void TZUZiTEFDClassTXT::FinalizarResposta(bool pApagarArquivo) {
  // Given up, the client may still approve at any moment, also between the end of the wait
  // and here: an answer not read is not deleted unsettled.
  const bool lida = std::exchange(FRespostaLida, false);
  TZUZiTEFDClass::FinalizarResposta(pApagarArquivo && lida);
}

// --- Auttar --------------------------------------------------------------------------------

TZUZiTEFDAuttar::TZUZiTEFDAuttar(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo)
    : TZUZiTEFDClassTXT(pTEFD, pInfo) {
  SetGPExeName(ProgramaAuttar());
}

std::string TZUZiTEFDAuttar::ProgramaAuttar() {
  auto Ambiente = [](const char* pNome) {
    const char* valor = std::getenv(pNome);
    return platform::Trim(valor ? valor : "");
  };
  std::string pasta = Ambiente("ProgramFiles(x86)");
  if (pasta.empty()) pasta = Ambiente("ProgramFiles");
  if (pasta.empty()) return core::CaminhoWindows("C:\\Program Files (x86)\\Auttar\\IntegradorTEF-IP.exe");
  return core::CaminhoWindows(pasta + "\\Auttar\\IntegradorTEF-IP.exe");
}

void TZUZiTEFDAuttar::FinalizarRequisicao() {
  // The client must know that the sale already holds another card.
  if (ContidoEm("CRT|CNF", Req().Header()) && TEFD().RespostasPendentes().Count() > 0) Req().GravaInformacao(99, 0, "1");
  TZUZiTEFDClassTXT::FinalizarRequisicao();
}

// --- Scope/Getcard -----------------------------------------------------------------------

TZUZiTEFDDialScopeGetcard::TZUZiTEFDDialScopeGetcard(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo)
    : TZUZiTEFDClassTXT(pTEFD, pInfo) {
  SetResp(std::make_shared<TZUZiTEFDRespScopeGetcard>());
  SetTipo(gpTefDialScopeGetcard);
}

void TZUZiTEFDDialScopeGetcard::AdicionarIdentificacao() {
  const auto& id = TEFD().Identificacao;
  Req().GravaInformacao(733, 0, VersaoInterface());
  if (!id.NomeAplicacao().empty()) Req().GravaInformacao(735, 0, id.NomeAplicacao());
  if (!id.VersaoAplicacao().empty()) Req().GravaInformacao(736, 0, id.VersaoAplicacao());
  if (!id.RegistroCertificacao().empty()) Req().GravaInformacao(738, 0, id.RegistroCertificacao());
  const std::string& empresa = id.RazaoSocial().empty() ? id.SoftwareHouse() : id.RazaoSocial();
  if (!empresa.empty()) Req().GravaInformacao(716, 0, empresa);
  Req().GravaInformacao(706, 0, std::to_string(Capacidades()));
}

int TZUZiTEFDDialScopeGetcard::Capacidades() const {
  const TZUZiTEFD& tefd = TEFD();
  int capacidades = 0;
  if (tefd.AutoEfetuarPagamento()) {
    if (tefd.SuportaSaque && !tefd.SuportaDesconto) capacidades = 1;
    if (tefd.SuportaDesconto && !tefd.SuportaSaque) capacidades = 2;
  } else {
    capacidades = (tefd.SuportaSaque ? 1 : 0) + (tefd.SuportaDesconto ? 2 : 0) + 4;
    if (SuportaViasDiferenciadas) capacidades += 8 + (tefd.ImprimirViaClienteReduzida ? 16 : 0);
  }
  return capacidades;
}

void TZUZiTEFDDialScopeGetcard::FinalizarRequisicao() {
  if (!platform::Trim(Req().Conteudo.LeInformacao(22, 0).AsString()).empty() &&
      ContidoEm("CRT,CHQ,ADM,CNC,CNF,NCN", Req().Header()))
    Req().GravaInformacao(717, 0, core::FormatDateTime("YYMMDDhhnnss", Req().DataHoraTransacaoComprovante()));
  TZUZiTEFDClassTXT::FinalizarRequisicao();
}

void TZUZiTEFDDialScopeGetcard::ProcessarResposta() {
  // A receipt that needs no confirmation gets no backup.
  fpSalvarArquivoBackup = Resp().Confirmar;
  TZUZiTEFDClassTXT::ProcessarResposta();
}

void TZUZiTEFDRespScopeGetcard::ConteudoToProperty() {
  TZUZiTEFDRespTXT::ConteudoToProperty();
  auto Texto = [this](int pCodigo) { return platform::Trim(LeInformacao(pCodigo, 0).AsString()); };
  auto Linhas = [this](int pCodigo, int pQuantidade) {
    std::vector<std::string> linhas;
    for (int n = 1; n <= pQuantidade; ++n) linhas.push_back(TiraAspasTEF(LeInformacao(pCodigo, n).AsString()));
    return linhas;
  };
  std::string vias = Texto(737);
  if (vias.empty()) vias = "3";
  const bool viaCliente = vias == "1" || vias == "3";
  const bool viaLoja = vias == "2" || vias == "3";

  // The store copy; with no lines of its own, the receipt of the intpos conversion.
  const std::vector<std::string> comprovante = ImagemComprovante1aVia;
  if (!viaLoja)
    ImagemComprovante2aVia.clear();
  else if (const int n = LeInformacao(714, 0).AsInteger(); n >= 1)
    ImagemComprovante2aVia = Linhas(715, n);
  else
    ImagemComprovante2aVia = comprovante;

  if (!viaCliente) {
    ImagemComprovante1aVia.clear();
  } else {
    bool reduzida = ViaClienteReduzida;
    int n = LeInformacao(reduzida ? 710 : 712, 0).AsInteger();
    if (n == 0) {
      reduzida = !reduzida;
      n = LeInformacao(reduzida ? 710 : 712, 0).AsInteger();
    }
    if (n > 0) ImagemComprovante1aVia = Linhas(reduzida ? 711 : 713, n);
  }
  QtdLinhasComprovante =
      static_cast<int32_t>(std::max(ImagemComprovante1aVia.size(), ImagemComprovante2aVia.size()));

  if (const std::string tipo = Texto(731); !tipo.empty()) {
    Credito = tipo == "1";
    Debito = tipo == "2";
  }
  const std::string plano = Texto(732);
  if (plano == "1") {
    TipoOperacao = opAvista;
    ParceladoPor = parcNenhum;
  } else if (plano == "2" || plano == "3") {
    TipoOperacao = opParcelado;
    ParceladoPor = plano == "2" ? parcADM : parcLoja;
  } else if (plano == "4" || plano == "5") {
    TipoOperacao = opPreDatado;
  }
  NFCeSAT.Autorizacao = NSU;
  if (const std::string confirmar = Texto(729); !confirmar.empty()) Confirmar = confirmar == "2";
}

void TZUZiTEFDRespScopeGetcard::ProcessarTipoInterno(const TZUZiTEFLinha& pLinha) {
  switch (pLinha.Identificacao()) {
    case 707: ValorOriginal = pLinha.Informacao().AsValor(); break;
    case 708: Saque = pLinha.Informacao().AsValor(); break;
    case 709: Desconto = pLinha.Informacao().AsValor(); break;
    case 727: TaxaServico = pLinha.Informacao().AsValor(); break;
    default: TZUZiTEFDRespTXT::ProcessarTipoInterno(pLinha);
  }
}

// --- Elgin -------------------------------------------------------------------------------

bool TZUZiTEFDElgin::PIX(const std::string& pIndiceFPG_ECF, const std::string& pDocumentoVinculado, int32_t pMoeda,
                         const platform::Decimal& pValor) {
  VerificarTransacaoPagamento(pValor);
  IniciarRequisicao("PIX");
  Req().SetDocumentoVinculado(pDocumentoVinculado);
  Req().SetValorTotal(pValor);
  Req().SetMoeda(pMoeda);
  AdicionarIdentificacao();
  FinalizarRequisicao();
  return ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor);
}

std::shared_ptr<TZUZiTEFDClass> CriaGatewayTXT(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo) {
  switch (pInfo.Tipo) {
    case gpPayGo: return std::make_shared<paygo::TZUZiTEFDPayGo>(pTEFD, pInfo);
    case gpTefAuttar: return std::make_shared<TZUZiTEFDAuttar>(pTEFD, pInfo);
    case gpTefDialScopeGetcard: return std::make_shared<TZUZiTEFDDialScopeGetcard>(pTEFD, pInfo);
    case gpTefElgin: return std::make_shared<TZUZiTEFDElgin>(pTEFD, pInfo);
    default: return std::make_shared<TZUZiTEFDClassTXT>(pTEFD, pInfo);
  }
}

}  // namespace vx::payment::gateways
