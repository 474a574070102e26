/*
 * Runs card transactions for the point of sale: one object owns a gateway for each entry of
 * kGatewaysTEF, forwards requests to the current one (FTEF) and works on the answers held in
 * FRespostasPendentes until they are confirmed or undone. Inicializar comes first, then the
 * requests, then ImprimirTransacoesPendentes, which closes the receipt, prints the vouchers and
 * settles. Printer, screen and keyboard are reached through the On... events, and a printer event
 * that fails becomes EZUZiTEFDECF, the error that offers the operator another try. Naming a
 * gateway changes FTEF for later calls as well, so work on pending answers reselects by their
 * TipoGP. An answer that can't be settled keeps its backup file for a later settling.
 */
#include "payment/tefd.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/auttarweb/tefd_auttarweb.h"
#include "payment/gateways/banese/tefd_banese.h"
#include "payment/gateways/cappta/tefd_cappta.h"
#include "payment/gateways/clidtef/tefd_clidtef.h"
#include "payment/gateways/clisitef/tefd_clisitef.h"
#include "payment/gateways/paygoweb/tefd_paygoweb.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tefd_gateways.h"
#include "payment/gateways/tefd_troca_arquivos.h"
#include "payment/gateways/ticketcar/tefd_ticketcar.h"
#include "payment/gateways/valor_tef.h"
#include "payment/gateways/vespague/tefd_vespague.h"
#include "platform/parada.h"
#include "platform/text.h"

namespace vx::payment {

using namespace gateways;

namespace {

std::string EntreAspasTEFD(std::string_view pNome) { return "\"" + std::string(pNome) + "\""; }

// Takes the result of the bool test, not the event, so that callbacks of different signatures
// share one check.
void VerificaEventoTEFD(bool pDefinido, const char* pNome) {
  if (!pDefinido) throw EZUZiTEFDErro("Evento " + EntreAspasTEFD(pNome) + " não programado");
}

// A pending answer whose confirmation or file deletion keeps failing is tried this often.
constexpr int kTentativasPendenteTEFD = 3;
// Steps a receipt may take to close before the printer counts as not answering.
constexpr int kPassosFinalizarCupomTEFD = 12;

// The cast turns an entry of another class into an error, so callers need no null test. The
// shared_ptr also keeps the answer alive if its entry leaves the list meanwhile.
std::shared_ptr<TZUZiTEFDResp> PendenteTEFD(const TZUZiTEFDRespostasPendentes& pLista, int pIndice) {
  auto resp = std::dynamic_pointer_cast<TZUZiTEFDResp>(pLista.Objects(pIndice));
  if (!resp) throw EZUZiTEFDErro("Resposta pendente inválida");
  return resp;
}

}  // namespace

// pIndice must be a valid index of FCampos. Surrounding blanks are dropped before the comparison,
// so " ABC " over a stored "ABC" changes nothing.
void TZUZiTEFDIdentificacao::Define(int pIndice, const std::string& pValor) {
  std::string valor = platform::Trim(pValor);
  if (valor != FCampos[pIndice]) FCampos[pIndice] = std::move(valor);
}

// Types with a class of their own are matched first, then those that exchange files go to
// CriaGatewayTXT, and the rest get TZUZiTEFDNaoDisponivel, so each table entry has an object that
// Gateway can find. The gateways receive this object while it is still being built: no event is
// assigned yet, and their constructors can't count on one.
TZUZiTEFD::TZUZiTEFD() {
  for (const auto& info : kGatewaysTEF)
    FGateways.push_back(info.Tipo == gpCliSiTef ? std::make_shared<gateways::TZUZiTEFDCliSiTef>(*this)
                        : info.Tipo == gpCliDTEF ? std::make_shared<gateways::TZUZiTEFDCliDTEF>(*this)
                        : info.Tipo == gpCappta  ? std::make_shared<gateways::TZUZiTEFDCappta>(*this, info)
                        : info.Tipo == gpVeSPague ? std::make_shared<gateways::TZUZiTEFDVeSPague>(*this)
                        : info.Tipo == gpAuttarWeb ? std::make_shared<gateways::auttarweb::TZUZiTEFDAuttarWeb>(*this)
                        : info.Tipo == gpPayGoWeb ? std::make_shared<gateways::paygoweb::TZUZiTEFDPayGoWeb>(*this)
                        : info.Tipo == gpBanese ? std::make_shared<gateways::TZUZiTEFDBanese>(*this)
                        : info.Tipo == gpTicketCar ? std::make_shared<gateways::TZUZiTEFDTicketCar>(*this)
                        : info.TrocaArquivos()
                            ? CriaGatewayTXT(*this, info)
                            : std::make_shared<TZUZiTEFDNaoDisponivel>(*this, info.Tipo, std::string(info.Nome),
                                                                       std::string(info.Classe)));
  // FTEF has to point at a gateway from here on, because the operations below use it without a
  // null test.
  SetGPAtual(gpPayGo);
}

// Gives null for a type with no gateway. The pointer is borrowed from FGateways, so it should not
// be kept across a DefinirGateway of the same type.
TZUZiTEFDClass* TZUZiTEFD::Gateway(TZUZiTEFDTipo pTipo) const {
  for (const auto& gp : FGateways)
    if (gp->Tipo() == pTipo) return gp.get();
  return nullptr;
}

// Swaps the gateway of the same type and refuses a type that has no entry. pGateway must not be
// null, as its type is read at once.
void TZUZiTEFD::DefinirGateway(std::shared_ptr<TZUZiTEFDClass> pGateway) {
  for (auto& gp : FGateways) {
    if (gp->Tipo() != pGateway->Tipo()) continue;
    // FTEF shares ownership with the list, so it must follow the swap or requests would go on
    // reaching the replaced object. The test has to come before the move, which overwrites gp and
    // empties pGateway.
    if (FTEF == gp) FTEF = pGateway;
    gp = std::move(pGateway);
    return;
  }
  throw EZUZiTEFDErro("Tipo de Gerenciador Padrão inválido");
}

// A type without a gateway, gpNenhum included, is recorded in FGPAtual but leaves FTEF where it
// was. After PayGo, SetGPAtual(gpNenhum) gives FGPAtual = gpNenhum while FTEF is still the PayGo
// gateway, so requests keep a target.
void TZUZiTEFD::SetGPAtual(TZUZiTEFDTipo pValor) {
  // The FTEF test lets the constructor's first call through even if FGPAtual already holds the
  // requested type.
  if (pValor == FGPAtual && FTEF) return;
  for (const auto& gp : FGateways)
    if (gp->Tipo() == pValor && pValor != gpNenhum) FTEF = gp;
  FGPAtual = pValor;
}

// --- setters -----------------------------------------------------------------------------

void TZUZiTEFD::VerificaSemPendentes(bool pAtual, bool pNovo, const char* pPropriedade) const {
  // Assigning the value already in force passes even with answers pending. The setters call this
  // before they assign, so a refusal leaves the property as it was.
  if (pAtual != pNovo && FRespostasPendentes.Count() > 0)
    throw EZUZiTEFDErro("Existem Respostas Pendentes. Não é possível alterar " + EntreAspasTEFD(pPropriedade));
}

void TZUZiTEFD::SetMultiplosCartoes(bool pValor) {
  VerificaSemPendentes(FMultiplosCartoes, pValor, "MultiplosCartoes");
  FMultiplosCartoes = pValor;
}

void TZUZiTEFD::SetAutoEfetuarPagamento(bool pValor) {
  VerificaSemPendentes(FAutoEfetuarPagamento, pValor, "AutoEfetuarPagamento");
  FAutoEfetuarPagamento = pValor;
}

void TZUZiTEFD::SetAutoFinalizarCupom(bool pValor) {
  VerificaSemPendentes(FAutoFinalizarCupom, pValor, "AutoFinalizarCupom");
  FAutoFinalizarCupom = pValor;
}

// Overwrites the value in all gateways, unlike SetNumVias, SetEsperaSTS and SetArqLOG, which spare
// a gateway that was given its own.
void TZUZiTEFD::SetAutoAtivarGP(bool pValor) {
  for (const auto& gp : FGateways) gp->AutoAtivarGP = pValor;
  FAutoAtivarGP = pValor;
}

// A gateway follows the common value only while it still equals it. With a common value of 2 and
// gateways at 2, 2 and 1, setting 3 gives 3, 3 and 1.
void TZUZiTEFD::SetNumVias(int32_t pValor) {
  for (const auto& gp : FGateways)
    if (gp->NumVias() == FNumVias) gp->SetNumVias(pValor);
  // Assigned last because the loop recognises the followers by the old common value.
  FNumVias = pValor;
}

// Same rule as SetNumVias, limited to gateways that exchange files.
void TZUZiTEFD::SetEsperaSTS(int32_t pValor) {
  for (const auto& gp : FGateways)
    if (gp->TrocaArquivos() && gp->EsperaSTS == FEsperaSTS) gp->EsperaSTS = pValor;
  FEsperaSTS = pValor;
}

// The value is the pause in milliseconds between two looks at the clock in
// AguardarTempoMinimoDeExibicao. Both limits are accepted: 10 and 500 pass, 9 and 501 throw and
// leave the old pause.
void TZUZiTEFD::SetEsperaSleep(int32_t pValor) {
  if (pValor == FEsperaSleep) return;
  if (pValor < 10) throw EZUZiTEFDErro("Valor mínimo de EsperaSleep deve ser: 10");
  if (pValor > 500) throw EZUZiTEFDErro("Valor máximo de EsperaSleep deve ser: 500");
  FEsperaSleep = pValor;
}

// A gateway whose log differs from the common one keeps its own file.
void TZUZiTEFD::SetArqLOG(const std::string& pValor) {
  for (const auto& gp : FGateways)
    if (gp->ArqLOG == FArqLOG) gp->ArqLOG = pValor;
  FArqLOG = pValor;
}

// The default folder is worked out at the first read and then stored, so a later change of
// GetPathAtual does not move it.
const std::string& TZUZiTEFD::PathBackup() {
  if (FPathBackup.empty()) FPathBackup = core::GetPathAtual() + "/TEF";
  return FPathBackup;
}

// The folder can't change under an initialised current gateway, since backups may already have
// been written there. An empty value is accepted and makes the next PathBackup return to the
// default folder.
void TZUZiTEFD::SetPathBackup(const std::string& pValor) {
  if (pValor == FPathBackup) return;
  if (FTEF->Inicializado())
    throw EZUZiTEFDErro("PathBackup não pode ser modificado com o ZUZiTEFD Inicializado");
  std::string valor = platform::Trim(pValor);
  // Windows names end a folder with "\", ours with "/": neither is kept.
  if (valor.size() > 1 && (valor.back() == '\\' || valor.back() == '/')) valor.pop_back();
  FPathBackup = valor;
}

// The new state is stored before the event fires, so a handler that reads it back sees the new
// one. Repeating a state fires nothing. SetEstadoResp works the same way.
void TZUZiTEFD::SetEstadoReq(TZUZiTEFDReqEstado pValor) {
  if (pValor == FEstadoReq) return;
  FEstadoReq = pValor;
  if (OnMudaEstadoReq) OnMudaEstadoReq(pValor);
}

void TZUZiTEFD::SetEstadoResp(TZUZiTEFDRespEstado pValor) {
  if (pValor == FEstadoResp) return;
  FEstadoResp = pValor;
  if (OnMudaEstadoResp) OnMudaEstadoResp(pValor);
}

// --- transaction operations --------------------------------------------------------------

void TZUZiTEFD::Inicializar(TZUZiTEFDTipo pGP) {
  // The events are tested before anything changes, so a refusal leaves the current gateway and the
  // folder alone. OnAguardaResp is demanded when gpCliSiTef is named, but not when gpNenhum starts
  // the enabled gateways together.
  VerificaEventoTEFD(bool(OnExibeMsg), "OnExibeMsg");
  VerificaEventoTEFD(bool(OnComandaECF), "OnComandaECF");
  if (pGP == gpCliSiTef) VerificaEventoTEFD(bool(OnAguardaResp), "OnAguardaResp");
  VerificaEventoTEFD(bool(OnComandaECFAbreVinculado), "OnComandaECFAbreVinculado");
  VerificaEventoTEFD(bool(OnComandaECFImprimeVia), "OnComandaECFImprimeVia");
  VerificaEventoTEFD(bool(OnInfoECF), "OnInfoECF");

  // The destructor lowers FAtivando on the way out, whether by return or by one of the throws
  // below.
  struct TAtivando {
    bool& Marca;
    ~TAtivando() { Marca = false; }
  } ativando{FAtivando};
  FAtivando = true;
  const std::string pasta = PathBackup();
  std::error_code erro;
  // With an error_code nothing is thrown here, and the code is not judged either: what counts is
  // whether the folder exists afterwards, so one that was there already is fine.
  std::filesystem::create_directories(pasta, erro);
  if (!std::filesystem::is_directory(pasta, erro))
    throw EZUZiTEFDErro("Diretório de Backup não existente:\r\n" + pasta);

  // A named gateway is selected and started alone. If its start throws it is put back to not
  // initialised, so Inicializado can't report a half-started gateway, and the caller gets the same
  // exception.
  if (pGP != gpNenhum) {
    SetGPAtual(pGP);
    try {
      FTEF->SetInicializado(true);
      // Set after the start succeeded, because the loops over enabled gateways, such as the one in
      // CancelarTransacoesPendentes, will include this one from now on.
      FTEF->Habilitado = true;
    } catch (...) {
      FTEF->SetInicializado(false);
      throw;
    }
    // The gateways that settle every backup at their own start need no second look.
    if (ControleDePendenciaExternoNaInicializacao && !gateways::TracosLiquidacaoTEF(pGP).LiquidaNaPartida)
      FTEF->LiquidaNaAtivacao();
    return;
  }
  // With gpNenhum one failing gateway does not stop the others. The messages are joined and thrown
  // at the end, so after this exception the gateways that did start are still initialised.
  std::string erros;
  for (const auto& gp : FGateways) {
    if (!gp->Habilitado) continue;
    try {
      gp->SetInicializado(true);
    } catch (const std::exception& e) {
      gp->SetInicializado(false);
      erros += std::string(e.what()) + "\r\n";
    }
  }
  if (!erros.empty()) throw EZUZiTEFDErro(erros);
}

// A named gateway also becomes the current one and keeps Habilitado, so a later start with
// gpNenhum takes it up again.
void TZUZiTEFD::DesInicializar(TZUZiTEFDTipo pGP) {
  if (pGP != gpNenhum) {
    SetGPAtual(pGP);
    FTEF->SetInicializado(false);
    return;
  }
  for (const auto& gp : FGateways)
    if (gp->Habilitado) gp->SetInicializado(false);
}

// Asking about a named gateway selects it too: later requests go to that gateway.
bool TZUZiTEFD::Inicializado(TZUZiTEFDTipo pGP) {
  if (pGP != gpNenhum) SetGPAtual(pGP);
  return FTEF->Inicializado();
}

// With gpNenhum this activates the enabled gateways in turn, whereas ATV and ADM with gpNenhum
// address the current one.
void TZUZiTEFD::AtivarGP(TZUZiTEFDTipo pGP) {
  if (pGP != gpNenhum) {
    SetGPAtual(pGP);
    FTEF->AtivarGP();
    return;
  }
  for (const auto& gp : FGateways)
    if (gp->Habilitado) gp->AtivarGP();
}

void TZUZiTEFD::ATV(TZUZiTEFDTipo pGP) {
  if (pGP != gpNenhum) SetGPAtual(pGP);
  FTEF->ATV();
}

bool TZUZiTEFD::ADM(TZUZiTEFDTipo pGP) {
  if (pGP != gpNenhum) SetGPAtual(pGP);
  return FTEF->ADM();
}

bool TZUZiTEFD::CRT(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                    const std::string& pDocumentoVinculado, int32_t pMoeda, const std::string& pDadosAdicionais) {
  // The gateway receives the amount as ValorTEFDoPDV returns it, not the caller's decimal, and an
  // exception from that call comes before the gateway is touched. CHQ, CNC and PRE follow the same
  // order.
  const platform::Decimal valor = gateways::ValorTEFDoPDV(pValor, "Valor", true);
  return FTEF->CRT(valor, pIndiceFPG_ECF, pDocumentoVinculado, pMoeda, pDadosAdicionais);
}

bool TZUZiTEFD::CHQ(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                    const std::string& pDocumentoVinculado, const std::string& pCMC7, char pTipoPessoa,
                    const std::string& pDocumentoPessoa, platform::TDateTime pDataCheque, const std::string& pBanco,
                    const std::string& pAgencia, const std::string& pAgenciaDC, const std::string& pConta,
                    const std::string& pContaDC, const std::string& pCheque, const std::string& pChequeDC,
                    const std::string& pCompensacao, const std::string& pDadosAdicionais) {
  const platform::Decimal valor = gateways::ValorTEFDoPDV(pValor, "Valor", true);
  return FTEF->CHQ(valor, pIndiceFPG_ECF, pDocumentoVinculado, pCMC7, pTipoPessoa, pDocumentoPessoa, pDataCheque,
                   pBanco, pAgencia, pAgenciaDC, pConta, pContaDC, pCheque, pChequeDC, pCompensacao, pDadosAdicionais);
}

bool TZUZiTEFD::CNC(const std::string& pRede, const std::string& pNSU, platform::TDateTime pDataHoraTransacao,
                    const platform::Decimal& pValor, const std::string& pCodigoAutorizacaoTransacao,
                    const std::string& pDadosAdicionais) {
  const platform::Decimal valor = gateways::ValorTEFDoPDV(pValor, "Valor", true);
  return FTEF->CNC(pRede, pNSU, pDataHoraTransacao, valor, pCodigoAutorizacaoTransacao, pDadosAdicionais);
}

void TZUZiTEFD::CNF(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
                    const std::string& pDocumentoVinculado, const std::string& pDadosAdicionais) {
  FTEF->CNF(pRede, pNSU, pFinalizacao, pDocumentoVinculado, pDadosAdicionais);
}

void TZUZiTEFD::NCN(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
                    const platform::Decimal& pValor, const std::string& pDocumentoVinculado,
                    const std::string& pDadosAdicionais) {
  // The gateway takes the document before the amount, the reverse of this method's own parameters,
  // and the amount is passed on as it came.
  FTEF->NCN(pRede, pNSU, pFinalizacao, pDocumentoVinculado, pValor, pDadosAdicionais);
}

bool TZUZiTEFD::PRE(const platform::Decimal& pValor, const std::string& pDocumentoVinculado, int32_t pMoeda,
                    const std::string& pDadosAdicionais) {
  const platform::Decimal valor = gateways::ValorTEFDoPDV(pValor, "Valor", true);
  return FTEF->PRE(valor, pDocumentoVinculado, pMoeda, pDadosAdicionais);
}

bool TZUZiTEFD::CDP(const std::string& pEntidade, std::string& pResposta) {
  // Emptied first so that text from an earlier query can't be taken for this answer when the
  // gateway returns without writing one.
  pResposta.clear();
  return FTEF->CDP(pEntidade, pResposta);
}

void TZUZiTEFD::ExibirMensagemPinPad(const std::string& pMensagem) { FTEF->ExibirMensagemPinPad(pMensagem); }

// Runs pAcao on the pending answers, retrying where it throws, and returns the text of the last
// failure, or an empty string when none was left. An answer that keeps failing doesn't hold up
// those after it. pAcao may be repeated on an answer it has half processed, so it has to skip the
// steps already done.
std::string TZUZiTEFD::ParaCadaPendente(const std::string& pOperacao,
                                        const std::function<void(TZUZiTEFDResp&)>& pAcao) {
  std::string falha;
  for (int i = 0; i < FRespostasPendentes.Count(); ++i) {
    const auto resp = PendenteTEFD(FRespostasPendentes, i);
    // Attempts follow one another without a pause: failures 1 and 2 go round again, failure 3 is
    // logged and the loop moves to the next answer.
    for (int tentativa = 1;; ++tentativa) {
      try {
        // pAcao may send through FTEF, so the gateway that produced the answer must be current
        // before it runs. The selection stays in force after the loop.
        SetGPAtual(resp->TipoGP);
        pAcao(*resp);
        break;
      } catch (const std::exception& e) {
        if (tentativa < kTentativasPendenteTEFD) continue;
        // Left for the next settling, which finds its backup; a confirmation already sent
        // goes into the backup so that it is not undone there.
        GravaLogGP(pOperacao + ": pendente mantido para a próxima verificação: " + resp->ArqBackup() + "\r\n" +
                   e.what());
        falha = e.what();
        // The backup is rewritten only if it still exists; otherwise an answer whose file was
        // already deleted would come back as unsettled. A failure to write is swallowed so that
        // the remaining answers are still handled.
        try {
          if (resp->CNFEnviado() && ExisteArquivoTEF(resp->ArqBackup()))
            GravaArquivoSeguroTEF(*resp, resp->ArqBackup());
        } catch (...) {
        }
        break;
      }
    }
  }
  return falha;
}

// For each answer the order is intent on disk, confirmation sent, sent flag raised, files deleted.
// With pApagar false the files and the list stay, which is how ImprimirTransacoesPendentes
// confirms before it prints.
void TZUZiTEFD::ConfirmarTransacoesPendentes(bool pApagar) {
  GravaLogGP("ConfirmarTransacoesPendentes");
  const std::string falha = ParaCadaPendente("ConfirmarTransacoesPendentes", [&](TZUZiTEFDResp& resp) {
    // Makes the action repeatable: if the confirmation went out and a deletion then failed, the
    // next attempt goes straight to the deletion and no second CNF is sent.
    if (!resp.CNFEnviado()) {
      // The POS's word is on disk before it is sent.
      if (IntencaoTEF(resp) != kIntencaoConfirmarTEF) GravaIntencaoTEF(resp, kIntencaoConfirmarTEF);
      // The ledger learns it was acknowledged (or, dying inside, that it may have been): never
      // sent again, a cancel then cancels it.
      ConfirmaComMarcaTEF(resp, resp.ArqBackup(),
                          [&] { FTEF->CNF(resp.Rede, resp.NSU, resp.Finalizacao, resp.DocumentoVinculado, ""); });
      // Raised only after the send returned; an exception above leaves it false and the
      // confirmation is tried again.
      resp.SetCNFEnviado(true);
    }
    // The backup goes last, so a failure on the first file still leaves the record from which the
    // answer can be settled.
    if (pApagar) {
      ApagaEVerifica(resp.ArqRespPendente);
      ApagaEVerifica(resp.ArqBackup());
    }
  });
  // A confirmation the library did not take is no confirmation: the caller is told, and the
  // answers stay pending (with their backups) to be settled again.
  if (!falha.empty()) throw EZUZiTEFDErro(falha);
  // The handler receives the list before it is emptied. If it throws, the list is emptied all the
  // same when pApagar is set, because the files behind those answers are already gone.
  try {
    if (FRespostasPendentes.Count() > 0 && OnDepoisConfirmarTransacoes) OnDepoisConfirmarTransacoes(FRespostasPendentes);
  } catch (...) {
    if (pApagar) FRespostasPendentes.Clear();
    throw;
  }
  if (pApagar) FRespostasPendentes.Clear();
}

// The undoing is done by the enabled gateways, not answer by answer here. The list is emptied on
// success and on failure alike, so nothing in memory can be confirmed afterwards.
void TZUZiTEFD::CancelarTransacoesPendentes() {
  std::string falha;
  try {
    for (const auto& gp : FGateways) {
      if (!gp->Habilitado) continue;
      gp->CancelarTransacoesPendentesClass();
      // A failure reported this way does not stop the loop, so the other gateways still undo
      // theirs, and the last text is the one thrown. An exception from a gateway does end the
      // loop.
      if (!gp->FalhaCancelamento().empty()) falha = gp->FalhaCancelamento();
    }
  } catch (...) {
    FRespostasPendentes.Clear();
    throw;
  }
  FRespostasPendentes.Clear();
  // What the library did not undo stays in its backup, to be settled again.
  if (!falha.empty()) throw EZUZiTEFDErro(falha);
}

// Takes out of the list the answers that don't belong to the current sale. Their files are not
// touched, so they can still be settled with their own sale. Without a DocumentoVenda there is
// nothing to compare with, and the list stays whole.
void TZUZiTEFD::SeparaRespostasOutraVenda() {
  if (DocumentoVenda.empty()) return;
  // Goes from the end because Delete(i) shifts the later entries: deleting entry 1 of 3 while
  // counting up would skip the old entry 2.
  for (int i = FRespostasPendentes.Count() - 1; i >= 0; --i) {
    const auto resp = PendenteTEFD(FRespostasPendentes, i);
    const std::string documento = DocumentoVendaTEF(*resp);
    if (gateways::RelacaoVendaTEF(gateways::VendaTEF(*resp), VendaLivro()) == gateways::TRelacaoVendaTEF::DaVenda)
      continue;
    GravaLogGP("Resposta pendente da venda " + documento + " mantida para a sua venda (venda atual " +
               DocumentoVenda + "): " + resp->ArqBackup());
    FRespostasPendentes.Delete(i);
  }
}

// Copies the intent recorded in the backup over the one in memory, since the file may have been
// given a newer one. Answers without a backup keep what they have.
void TZUZiTEFD::SincronizaIntencoesPendentes() {
  for (int i = 0; i < FRespostasPendentes.Count(); ++i) {
    const auto resp = PendenteTEFD(FRespostasPendentes, i);
    if (resp->ArqBackup().empty() || !ExisteArquivoTEF(resp->ArqBackup())) continue;
    try {
      gateways::TZUZiTEFArquivo arquivo;
      arquivo.LeArquivo(resp->ArqBackup());
      // Just the intent is copied, so the other fields of the answer in memory stay as they are.
      // If the read throws, the old intent remains and the log tells of it.
      resp->Conteudo.GravaInformacao(899, gateways::kLinhaIntencaoTEF,
                                     arquivo.LeInformacao(899, gateways::kLinhaIntencaoTEF).AsString());
    } catch (const std::exception& e) {
      GravaLogGP("Intenção da resposta pendente não relida: " + resp->ArqBackup() + ": " + e.what());
    }
  }
}

// Asks the settlement rules what pEvento means for an answer, given its intent, its relation to
// the sale, whether it was informed and whether its CNF was sent. Those not headed for
// confirmation leave the list, with their files kept, so a later ConfirmarTransacoesPendentes
// can't confirm them.
void TZUZiTEFD::SeparaRespostasPelaRegra(gateways::TEventoLiquidacaoTEF pEvento) {
  using gateways::TAcaoLiquidacaoTEF;
  for (int i = FRespostasPendentes.Count() - 1; i >= 0; --i) {
    const auto resp = PendenteTEFD(FRespostasPendentes, i);
    // (An answer with no entry has nothing the ledger knows of it: the end keeps it as ever.)
    if (resp->ArqBackup().empty()) continue;
    const auto& regra = gateways::TransicaoLiquidacaoTEF(
        pEvento, gateways::IntencaoTEF(*resp), gateways::RelacaoVendaTEF(gateways::VendaTEF(*resp), VendaLivro()),
        gateways::InformadaTEF(*resp), resp->CNFEnviado());
    // An answer stays in two cases: the rule confirms it, or the rule closes it with the confirm
    // intent.
    if (regra.Acao == TAcaoLiquidacaoTEF::Confirmar ||
        (regra.Acao == TAcaoLiquidacaoTEF::Encerrar && regra.NovaIntencao == gateways::kIntencaoConfirmarTEF))
      continue;
    GravaLogGP("Resposta pendente que a regra do livro não confirma, deixada a ela: " + resp->ArqBackup());
    FRespostasPendentes.Delete(i);
  }
}

// Deletes the files of the answers and then empties the list whatever happened. Failed deletions
// are logged by ParaCadaPendente but not reported to the caller.
void TZUZiTEFD::ApagarRespostasPendentes(bool pManterNaoConfirmadas, bool pManterPagamentos) {
  GravaLogGP("ApagarRespostasPendentes");
  ParaCadaPendente("ApagarRespostasPendentes", [&](TZUZiTEFDResp& resp) {
    // Leaves before either deletion, so an answer whose confirmation failed keeps both files.
    if (pManterNaoConfirmadas && !resp.CNFEnviado()) return;
    ApagaEVerifica(resp.ArqRespPendente);
    // For a payment just the pending-response file goes and the backup stays. A type with no
    // gateway doesn't count as a payment, so its backup is deleted as well.
    if (pManterPagamentos && Gateway(resp.TipoGP) && Gateway(resp.TipoGP)->TransacaoEPagamento(resp.Header)) return;
    ApagaEVerifica(resp.ArqBackup());
  });
  FRespostasPendentes.Clear();
}

// Sums the answers that share payment index and payment order. Three answers of order 0, with
// 10.00 and 5.00 on index "02" and 20.00 on "03", give two groups: "02" with 15.00 and "03" with
// 20.00.
void TZUZiTEFD::AgruparRespostasPendentes(TZUZiTEFDArrayGrupoRespostasPendentes& pGrupos) {
  pGrupos.clear();
  for (int i = 0; i < FRespostasPendentes.Count(); ++i) {
    const auto resp = PendenteTEFD(FRespostasPendentes, i);
    auto grupo = std::find_if(pGrupos.begin(), pGrupos.end(), [&](const TZUZiTEFDGrupoRespostasPendentes& g) {
      return g.IndiceFPG_ECF == resp->IndiceFPG_ECF() && g.OrdemPagamento == resp->OrdemPagamento();
    });
    if (grupo == pGrupos.end())
      grupo = pGrupos.insert(pGrupos.end(),
                             {resp->IndiceFPG_ECF(), resp->OrdemPagamento(), platform::Decimal::DeInteiro(0)});
    grupo->Total = grupo->Total + resp->ValorTotal;
  }
  // A stable sort keeps groups of equal order in the order their first answers arrived. Before the
  // payments are registered they may well share order 0.
  std::stable_sort(pGrupos.begin(), pGrupos.end(),
                   [](const auto& a, const auto& b) { return a.OrdemPagamento < b.OrdemPagamento; });
}

// Sends the grouped payments to the printer and numbers the answers. Order 0 marks a payment not
// yet registered; a higher order means it was, and it is not sent again.
void TZUZiTEFD::RegistraPagamentosPendentes() {
  TZUZiTEFDArrayGrupoRespostasPendentes grupos;
  AgruparRespostasPendentes(grupos);
  int32_t ordem = 0;
  for (const auto& grupo : grupos) {
    if (grupo.OrdemPagamento > 0) {
      ordem = grupo.OrdemPagamento;
      continue;
    }
    ++ordem;
    // The number is given even when the printer needs no payment, because
    // ImprimirTransacoesPendentes groups the vouchers by it. kInfoECFObrigatorio makes an
    // unreadable subtotal an error instead of a silent zero.
    if (InfoECFAsDouble(ineSubTotal, kInfoECFObrigatorio) > 0 && grupo.Total > platform::Decimal::DeInteiro(0))
      ECFPagamento(grupo.IndiceFPG_ECF, grupo.Total);
    for (int i = 0; i < FRespostasPendentes.Count(); ++i) {
      const auto resp = PendenteTEFD(FRespostasPendentes, i);
      if (resp->IndiceFPG_ECF() != grupo.IndiceFPG_ECF) continue;
      if (resp->Header == "CHQ" && CHQEmGerencial) {
        // 999 lies past the limit of 998 tested in ImprimirTransacoesPendentes, so the cheque is
        // printed in a report and not in a linked receipt.
        resp->SetOrdemPagamento(999);
        --ordem;
      } else {
        resp->SetOrdemPagamento(ordem);
      }
    }
  }
}

// Walks the open receipt until the printer says it is free. A printer error asks the operator: yes
// starts the walk again from the state read then, no cancels the receipt and the pending
// transactions. Other errors cancel the transactions and are rethrown. A refusal returns normally,
// so a caller must read the printer's state to know whether the receipt closed.
void TZUZiTEFD::FinalizarCupom(bool pDesbloquearMouseTecladoNoTermino) {
  GravaLogGP(std::string("FinalizarCupom") +
             (pDesbloquearMouseTecladoNoTermino ? ", DesbloquearMouseTecladoNoTermino" : ""));
  bool finalizado = false;
  try {
    while (!finalizado) {
      try {
        // Repeated on each attempt, since the handler of the previous failure may have unlocked
        // the keyboard.
        BloquearMouseTeclado(true);
        char estado = EstadoECF();
        // A non-fiscal receipt is walked through sale, payment and close whatever the
        // printer says; a fiscal one by its state.
        const bool naoFiscal = estado == 'N';
        char pseudo = 'N';
        // The bound turns a printer that stays in one state into a printer error, and so into the
        // question to the operator, instead of an endless loop.
        for (int passo = 0; estado != 'L'; ++passo) {
          if (estado == 'O') throw EZUZiTEFDECF("Erro ao obter Estado do ECF");
          if (passo >= kPassosFinalizarCupomTEFD) throw EZUZiTEFDECF("ECF não está LIVRE");
          // Starting from 'N', the steps of a non-fiscal receipt run V, P, N: subtotal, payment,
          // close. For a fiscal receipt pseudo stays 'N', which the inner catch relies on.
          if (naoFiscal) pseudo = pseudo == 'N' ? 'V' : pseudo == 'V' ? 'P' : 'N';
          const char etapa = naoFiscal ? pseudo : estado;
          bool encerra = false;
          try {
            if (etapa == 'V') {
              ECFSubtotaliza(FRespostasPendentes.TotalDesconto());
            } else if (etapa == 'P' || etapa == 'N') {
              if (etapa == 'P' && !AutoEfetuarPagamento()) RegistraPagamentosPendentes();
              // With a subtotal above zero, a total to pay of zero or less ends the walk without
              // the close command. Otherwise the payments are printed and the subtotal is read
              // again: still above zero also ends the walk, while zero goes on to close the
              // receipt.
              if (InfoECFAsDouble(ineSubTotal, kInfoECFObrigatorio) > 0) {
                if (InfoECFAsDouble(ineTotalAPagar, 0) <= 0) {
                  encerra = true;
                } else {
                  ComandarECF(opeImprimePagamentos);
                  encerra = InfoECFAsDouble(ineSubTotal, kInfoECFObrigatorio) > 0;
                }
              }
              if (!encerra) ComandarECF(opeFechaCupom);
            } else {
              throw EZUZiTEFDErro("ECF deve estar em Venda ou Pagamento");
            }
          } catch (...) {
            // Rethrows for a fiscal receipt and for the closing step of a non-fiscal one. Errors
            // in the V and P steps of a non-fiscal receipt are passed over, so the walk still gets
            // to the close.
            if (pseudo == 'N') throw;
          }
          if (encerra) break;
          estado = EstadoECF();
        }
        finalizado = true;
        if (pDesbloquearMouseTecladoNoTermino) BloquearMouseTeclado(false);
      } catch (const EZUZiTEFDECF&) {
        if (pDesbloquearMouseTecladoNoTermino) BloquearMouseTeclado(false);
        if (DoExibeMsg(opmYesNo, "Erro na impressão.\r\nDeseja tentar novamente ?") != mrYes) {
          // A printer that refuses the cancellation must not prevent the transactions from being
          // undone after the loop.
          try {
            ComandarECF(opeCancelaCupom);
          } catch (...) {
          }
          break;
        }
      } catch (...) {
        if (pDesbloquearMouseTecladoNoTermino) BloquearMouseTeclado(false);
        throw;
      }
    }
  } catch (...) {
    CancelarTransacoesPendentes();
    throw;
  }
  // Reached with finalizado false when the operator declined another try.
  if (!finalizado) CancelarTransacoesPendentes();
}

// Closes whatever is open on the printer. 'R' can stand for a linked receipt or a report and is
// closed as a report. An open sale is finished only when pFinalizaCupom allows it.
void TZUZiTEFD::LiberaECFParaImpressao(bool pFinalizaCupom) {
  const char estado = EstadoECF();
  if (estado == 'L') return;
  if (estado == 'C')
    ComandarECF(opeFechaVinculado);
  else if (estado == 'G' || estado == 'R')
    ComandarECF(opeFechaGerencial);
  else if (pFinalizaCupom && std::string_view("NPV").find(estado) != std::string_view::npos)
    FinalizarCupom(false);
  // The state is read again because FinalizarCupom can return with the receipt still open. States
  // that no branch handled, such as 'O', also end here.
  if (EstadoECF() != 'L') throw EZUZiTEFDECF("ECF não está LIVRE");
}

// Prints the vouchers of the pending answers and then settles them. pLivroEncerra matters only
// when answers are confirmed before printing: the payments then keep their backups.
void TZUZiTEFD::ImprimirTransacoesPendentes(bool pLivroEncerra) {
  if (FRespostasPendentes.Count() == 0) return;
  GravaLogGP("ImprimirTransacoesPendentes");
  LiberaECFParaImpressao(true);
  // Confirms without deleting, because the answers and their images are still needed for the
  // printing below.
  if (ConfirmarAntesDosComprovantes) ConfirmarTransacoesPendentes(false);
  TZUZiTEFDArrayGrupoRespostasPendentes grupos;
  // Has to follow LiberaECFParaImpressao, which through FinalizarCupom may register the payments
  // and change the order numbers used for grouping.
  AgruparRespostasPendentes(grupos);
  BloquearMouseTeclado(true);

  bool gerencial = false;
  bool impresso = false;
  std::string msgAutenticacao;
  bool mensagens = false;
  auto RemoveMensagens = [&] {
    if (!mensagens) return;
    // Lowered before the two calls, so an exception from one of them doesn't make a later call
    // repeat the removal.
    mensagens = false;
    DoExibeMsg(opmRemoverMsgOperador, "");
    DoExibeMsg(opmRemoverMsgCliente, "");
  };
  // No first image means no copies, even if there is a second; a first image alone means one; with
  // both, the gateway's NumVias decides.
  auto Copias = [&](const TZUZiTEFDResp& resp) {
    if (resp.ImagemComprovante1aVia.empty()) return 0;
    if (resp.ImagemComprovante2aVia.empty()) return 1;
    return Gateway(resp.TipoGP) ? Gateway(resp.TipoGP)->NumVias() : FNumVias;
  };
  auto ImprimeResposta = [&](int pIndice, TZUZiTEFDTipoRelatorio pTipo) {
    const auto resp = PendenteTEFD(FRespostasPendentes, pIndice);
    SetGPAtual(resp->TipoGP);
    const platform::TDateTime inicio = platform::Now();
    const int copias = Copias(*resp);
    const bool ultima = pIndice == FRespostasPendentes.Count() - 1;
    const std::string& operador = resp->TextoEspecialOperador;
    const std::string& cliente = resp->TextoEspecialCliente;
    // With nothing to print, the operator and customer texts go into one dialog that waits for an
    // answer, since no printing time would keep them on screen.
    if (copias == 0) {
      if (!(operador + cliente).empty())
        DoExibeMsg(opmOK, operador + (operador.empty() ? "" : "\r\n\r\n") + cliente);
    } else {
      if (!operador.empty()) {
        DoExibeMsg(opmExibirMsgOperador, operador);
        mensagens = true;
      }
      if (!cliente.empty()) {
        DoExibeMsg(opmExibirMsgCliente, cliente);
        mensagens = true;
      }
      for (int via = 1; via <= copias; ++via) {
        // Copies after the first use the second image: with 3 copies the images printed are 1, 2
        // and 2.
        ECFImprimeVia(pTipo, via, via == 1 ? resp->ImagemComprovante1aVia : resp->ImagemComprovante2aVia);
        // The tear-off prompt is left out after the very last copy. Two answers with two copies
        // each give three prompts.
        if (via < copias || !ultima) {
          ComandarECF(opePulaLinhas);
          DoExibeMsg(opmDestaqueVia, "Destaque a " + std::to_string(via) + "ª Via");
        }
      }
      if (mensagens) {
        // Counted from the start of this answer, so the time spent printing is part of the
        // message's minimum time.
        AguardarTempoMinimoDeExibicao(inicio);
        RemoveMensagens();
      }
    }
    if (ExibirMsgAutenticacao && !resp->Autenticacao.empty())
      msgAutenticacao = "Favor anotar no verso do Cheque:\r\n" + resp->Autenticacao;
    // The text of the last answer is held back until Encerra has unlocked the keyboard.
    if (!ultima && !msgAutenticacao.empty()) {
      DoExibeMsg(opmOK, msgAutenticacao);
      msgAutenticacao.clear();
    }
  };

  // Settles in one of three ways: confirmed beforehand, just clear the files; printed, confirm and
  // delete; not printed, cancel the receipt and undo the transactions. The keyboard is unlocked
  // whether or not this throws.
  auto Encerra = [&] {
    try {
      if (ConfirmarAntesDosComprovantes) {
        // Confirmed before printing: an answer whose confirmation failed keeps its backup.
        ApagarRespostasPendentes(true, pLivroEncerra);
      } else if (impresso) {
        ConfirmarTransacoesPendentes(true);
      } else {
        try {
          ComandarECF(opeCancelaCupom);
        } catch (...) {
        }
        CancelarTransacoesPendentes();
      }
    } catch (...) {
      BloquearMouseTeclado(false);
      throw;
    }
    BloquearMouseTeclado(false);
    if (!msgAutenticacao.empty()) DoExibeMsg(opmOK, msgAutenticacao);
  };

  try {
    while (!impresso) {
      try {
        // After a failed first attempt the vouchers of all answers are printed again in a single
        // report, including those that had already come out.
        if (gerencial) {
          // The failure may have left a receipt or report open, and a new one can't start until it
          // is closed. No sale receipt is finished here, as that was done before the first
          // attempt.
          LiberaECFParaImpressao(false);
          bool aberto = false;
          for (int j = 0; j < FRespostasPendentes.Count(); ++j) {
            if (!aberto && Copias(*PendenteTEFD(FRespostasPendentes, j)) > 0) {
              ComandarECF(opeAbreGerencial);
              aberto = true;
            }
            ImprimeResposta(j, trGerencial);
          }
          if (aberto) ComandarECF(opeFechaGerencial);
        } else {
          bool modoGerencial = false;
          bool gerencialAberto = false;
          bool abriu = false;
          // No group has order -1, so the first answer with copies opens a receipt. Later answers
          // of the same order find it open and print into it.
          int32_t ultimaOrdem = -1;
          for (const auto& grupo : grupos) {
            // Payments after the receipt's own (cheques kept for the report) go in a report.
            if (grupo.OrdemPagamento > 998) modoGerencial = true;
            for (int j = 0; j < FRespostasPendentes.Count(); ++j) {
              const auto resp = PendenteTEFD(FRespostasPendentes, j);
              if (resp->OrdemPagamento() != grupo.OrdemPagamento) continue;
              if (Copias(*resp) > 0 && resp->OrdemPagamento() != ultimaOrdem) {
                ultimaOrdem = resp->OrdemPagamento();
                if (modoGerencial) {
                  ComandarECF(opeAbreGerencial);
                  gerencialAberto = true;
                } else {
                  ECFAbreVinculado(resp->DocumentoVinculado, grupo.IndiceFPG_ECF, grupo.Total);
                }
                abriu = true;
              }
              ImprimeResposta(j, modoGerencial ? trGerencial : trVinculado);
            }
            if (!abriu) continue;
            if (gerencialAberto) {
              ComandarECF(opeFechaGerencial);
              gerencialAberto = false;
            } else {
              ComandarECF(opeFechaVinculado);
            }
          }
        }
        // Set after the last receipt is closed, so a failure while closing still counts as not
        // printed.
        impresso = true;
        RemoveMensagens();
      } catch (const EZUZiTEFDECF&) {
        RemoveMensagens();
        // Declining leaves impresso false, and Encerra then undoes the transactions unless they
        // were confirmed before the printing.
        if (DoExibeMsg(opmYesNo, "Erro na impressão.\r\nDeseja tentar novamente ?") != mrYes) break;
        gerencial = true;
      } catch (...) {
        RemoveMensagens();
        throw;
      }
    }
  } catch (...) {
    // Settles on errors too; with impresso false the transactions are undone before the error goes
    // on to the caller.
    Encerra();
    throw;
  }
  Encerra();
}

// --- services for the gateways -----------------------------------------------------------

int TZUZiTEFD::DoExibeMsg(TZUZiTEFDOperacaoMensagem pOperacao, const std::string& pMensagem, bool pTempoMinimo) {
  GravaLogGP(FTEF->Name + " DoExibeMsg: Oper: " + std::string(NomeEnumTEF(pOperacao)) + " Mensagem: " + pMensagem);
  // Customer messages have their own clock; the rest share the operator's. Held by reference so
  // that the last step writes to the clock read here.
  platform::TDateTime& exibicao = pOperacao == opmExibirMsgCliente ? FTempoMsgCliente : FTempoMsgOperador;
  // A message shown earlier with pTempoMinimo stays for its time before the next one on the same
  // clock replaces it. Zero means nothing to wait for.
  if (exibicao > 0) AguardarTempoMinimoDeExibicao(exibicao);
  const bool interativa = pOperacao == opmOK || pOperacao == opmYesNo;
  if (interativa || pOperacao == opmDestaqueVia) RestaurarFocoAplicacao();
  // Worked out before unlocking, which clears FTecladoBloqueado. The keyboard is locked again only
  // if it was locked on entry, also when the handler throws.
  const bool desbloqueia = interativa && FTecladoBloqueado;
  if (desbloqueia) BloquearMouseTeclado(false);
  int resultado = 0;
  try {
    if (OnExibeMsg) OnExibeMsg(pOperacao, pMensagem, resultado);
  } catch (...) {
    if (desbloqueia) BloquearMouseTeclado(true);
    throw;
  }
  if (desbloqueia) BloquearMouseTeclado(true);
  exibicao = pTempoMinimo ? platform::Now() : platform::TDateTime(0);
  return resultado;
}

void TZUZiTEFD::AguardarTempoMinimoDeExibicao(platform::TDateTime pInicio) {
  for (;;) {
    // TDateTime counts days, so the difference times 86400 is seconds. Whole seconds are compared:
    // with a minimum of 5, a wait of 4.9 counts as 4 and goes on.
    const double decorridos = (double(platform::Now()) - double(pInicio)) * 86400.0;
    if (std::floor(decorridos) >= EsperaMinimaMensagemFinal) return;
    GravaLogGP(FTEF->Name + " AguardarTempoMinimoDeExibicao: " + core::FormatFloat("###.##", decorridos) +
               " segundos");
    if (OnAguardaResp) {
      bool interrompe = false;
      OnAguardaResp("TempoMinimoMensagemFinal", static_cast<int>(decorridos), interrompe);
    }
    // The message's time is cut short by the service's stop.
    if (!platform::AguardaSemParada(std::chrono::milliseconds(FEsperaSleep))) return;
  }
}

// Without a handler of its own the code is sent as a customer message with the prefix "QRCODE=",
// by which the message handler can recognise it.
void TZUZiTEFD::DoExibeQRCode(const std::string& pDados) {
  if (OnExibeQRCode)
    OnExibeQRCode(pDados);
  else
    DoExibeMsg(opmExibirMsgCliente, "QRCODE=" + pDados);
}

// Above zero is success, zero is a failure of the command, and below zero means not handled, which
// is also the starting value for a handler that doesn't set it. Failures throw EZUZiTEFDECF, so
// the printing loops offer another try.
int TZUZiTEFD::ComandarECF(TZUZiTEFDOperacaoECF pOperacao) {
  const std::string nome(NomeEnumTEF(pOperacao));
  GravaLogGP(FTEF->Name + " ComandarECF: Oper: " + nome);
  int resultado = -1;
  if (OnComandaECF) OnComandaECF(pOperacao, Resp(), resultado);
  if (resultado > 0) return resultado;
  const std::string erro = resultado < 0
                               ? "Operação [" + nome + "] não tratada em " + EntreAspasTEFD("OnComandaECF")
                               : "Erro ao executar Operação: [" + nome + "]";
  GravaLogGP(erro);
  throw EZUZiTEFDECF(erro);
}

// The result rule of ComandarECF for the events that have their own handler. pFeminino only picks
// the ending of the Portuguese message.
int TZUZiTEFD::ResultadoEventoECF(const std::string& pEvento, bool pFeminino, int pResultado) {
  if (pResultado > 0) return pResultado;
  const std::string erro = pResultado < 0 ? EntreAspasTEFD(pEvento) + (pFeminino ? " não tratada" : " não tratado")
                                          : "Erro ao executar " + EntreAspasTEFD(pEvento);
  GravaLogGP(erro);
  throw EZUZiTEFDECF(erro);
}

// Without its event the plain subtotal command is used and the amount does not reach the printer.
// With it, the payments are printed as a second step once the subtotal has succeeded.
int TZUZiTEFD::ECFSubtotaliza(const platform::Decimal& pDescAcres) {
  GravaLogGP(FTEF->Name + " ECFSubtotaliza: DescAcres: " + TextoValorTEF(pDescAcres));
  if (!OnComandaECFSubtotaliza) return ComandarECF(opeSubTotalizaCupom);
  int resultado = -1;
  OnComandaECFSubtotaliza(pDescAcres, resultado);
  ResultadoEventoECF("OnComandaECFSubtotaliza", true, resultado);
  return ComandarECF(opeImprimePagamentos);
}

int TZUZiTEFD::ECFPagamento(const std::string& pIndice, const platform::Decimal& pValor) {
  GravaLogGP(FTEF->Name + " ECFPagamento: Indice: " + pIndice + " Valor: " + TextoValorTEF(pValor));
  int resultado = -1;
  // Inicializar does not demand this event; if it is unassigned the result stays -1 and the
  // payment fails here as not handled.
  if (OnComandaECFPagamento) OnComandaECFPagamento(pIndice, pValor, resultado);
  return ResultadoEventoECF("OnComandaECFPagamento", true, resultado);
}

int TZUZiTEFD::ECFAbreVinculado(const std::string& pCOO, const std::string& pIndice,
                                const platform::Decimal& pValor) {
  GravaLogGP(FTEF->Name + " ECFAbreVinculado: COO: " + pCOO + " Indice: " + pIndice +
             " Valor: " + TextoValorTEF(pValor));
  int resultado = -1;
  if (OnComandaECFAbreVinculado) OnComandaECFAbreVinculado(pCOO, pIndice, pValor, resultado);
  return ResultadoEventoECF("OnComandaECFAbreVinculado", false, resultado);
}

int TZUZiTEFD::ECFImprimeVia(TZUZiTEFDTipoRelatorio pTipoRelatorio, int pVia,
                             const std::vector<std::string>& pImagemVia) {
  GravaLogGP(FTEF->Name + " ECFImprimeVia: " + std::string(NomeEnumTEF(pTipoRelatorio)) +
             " Via: " + std::to_string(pVia));
  int resultado = -1;
  if (OnComandaECFImprimeVia) OnComandaECFImprimeVia(pTipoRelatorio, pVia, pImagemVia, resultado);
  return ResultadoEventoECF("OnComandaECFImprimeVia", false, resultado);
}

// Asks until the answer is not empty. An empty answer is simply asked for again, while an
// exception lets the operator decide; declining turns it into a printer error, whatever type it
// had.
std::string TZUZiTEFD::InfoECFAsString(TZUZiTEFDInfoECF pOperacao) {
  GravaLogGP("InfoECF: " + std::string(NomeEnumTEF(pOperacao)));
  std::string resposta;
  while (resposta.empty()) {
    try {
      // Thrown inside the try, so an unassigned event also goes through the question to the
      // operator.
      if (!OnInfoECF) throw EZUZiTEFDECF("Evento " + EntreAspasTEFD("OnInfoECF") + " não programado");
      OnInfoECF(pOperacao, resposta);
    } catch (const std::exception& e) {
      GravaLogGP(FTEF->Name + "   Erro: " + e.what());
      if (DoExibeMsg(opmYesNo, "Impressora não responde.\r\nDeseja continuar ?") != mrYes) throw EZUZiTEFDECF(e.what());
      resposta.clear();
    }
  }
  GravaLogGP("    Ret: " + resposta);
  return resposta;
}

namespace {

// The number of an answer of OnInfoECF with '.' as its decimal point: either separator may be the
// decimal one; when several appear, the last is.
std::string NumeroInfoECFTEFD(const std::string& pResposta) {
  const std::string texto = platform::Trim(pResposta);
  // "1.234,56" and "1,234.56" both become "1234.56". A single separator counts as the decimal one,
  // so "1.234" stays 1.234 and does not become 1234.
  const auto ultimo = texto.find_last_of(".,");
  std::string numero;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '.' || texto[i] == ',') {
      if (i == ultimo) numero += '.';
    } else {
      numero += texto[i];
    }
  }
  return numero;
}

}  // namespace

platform::Decimal TZUZiTEFD::InfoECFAsDecimal(TZUZiTEFDInfoECF pOperacao) {
  const auto lido = platform::Decimal::Le(NumeroInfoECFTEFD(InfoECFAsString(pOperacao)));
  // An unreadable number gives zero here, so a caller that must tell the two apart needs
  // InfoECFAsDouble with kInfoECFObrigatorio.
  if (!lido || !lido->Finito()) return platform::Decimal::DeInteiro(0);
  // The answers are written to the cent; a longer one is kept to it.
  return lido->Arredonda(2, platform::Decimal::Regra::MetadeLongeDoZero);
}

// pPadrao replaces an answer that is no number: with 0 the caller gets 0, with kInfoECFObrigatorio
// it gets an exception.
double TZUZiTEFD::InfoECFAsDouble(TZUZiTEFDInfoECF pOperacao, double pPadrao) {
  const std::string numero = NumeroInfoECFTEFD(InfoECFAsString(pOperacao));
  double valor = pPadrao;
  // A copy, so that changing the separator does not affect the process-wide settings.
  core::FormatSettings ponto = core::GetProcessFormatSettings();
  ponto.DecimalSeparator = '.';
  if (!core::TryStrToFloat(numero, valor, ponto)) valor = pPadrao;
  valor = core::RoundWithDec(2, valor);
  // Compared after the rounding, so the marker must be a value that rounding to two decimals
  // leaves unchanged and that no real reading takes.
  if (valor == kInfoECFObrigatorio)
    throw EZUZiTEFDErro("Erro na conversão do Valor Retornado de: OnInfoECF( " + std::string(NomeEnumTEF(pOperacao)) +
                        ")");
  return valor;
}

// Only the first letter of the answer counts, in either case: "livre" gives 'L'. A letter outside
// the accepted set is a printer error, so callers can branch on these eight states alone.
char TZUZiTEFD::EstadoECF() {
  const std::string resposta = InfoECFAsString(ineEstadoECF);
  const char estado = resposta.empty() ? ' ' : platform::UpperAscii(resposta[0]);
  if (std::string_view("CGLNOPRV").find(estado) == std::string_view::npos)
    throw EZUZiTEFDECF(
        "Retorno de \"ineEstadoECF\" deve ser:\r\n"
        "\"L\" - Livre\r\n"
        "\"V\" - Venda de Itens\r\n"
        "\"P\" - Pagamento (ou SubTotal efetuado)\r\n"
        "\"C\" ou \"R\" - CDC ou Cupom Vinculado\r\n"
        "\"G\" ou \"R\" - Relatório Gerencial\r\n"
        "\"N\" - Recebimento Não Fiscal\r\n"
        "\"O\" - Outro");
  return estado;
}

// The flag is set before the event, even if no handler is assigned, and DoExibeMsg relies on it.
// Unlocking also calls for the keyboard to be cleared, so that keys pressed during the lock do not
// answer the next dialog.
void TZUZiTEFD::BloquearMouseTeclado(bool pBloqueia) {
  FTecladoBloqueado = pBloqueia;
  GravaLogGP(std::string("BloquearMouseTeclado: ") + (pBloqueia ? "SIM" : "NAO"));
  bool tratado = false;
  if (OnBloqueiaMouseTeclado) OnBloqueiaMouseTeclado(pBloqueia, tratado);
  if (!pBloqueia) LimparTeclado();
}

void TZUZiTEFD::LimparTeclado() {
  bool tratado = false;
  if (OnLimpaTeclado) OnLimpaTeclado(tratado);
}

// The event is optional: with no handler the focus stays where it is and nothing is reported.
void TZUZiTEFD::RestaurarFocoAplicacao() {
  bool tratado = false;
  if (OnRestauraFocoAplicacao) OnRestauraFocoAplicacao(tratado);
}

}  // namespace vx::payment
