// What the service sets on particular gateways (settings, the POS's function codes), so no operation names their class.
#include "payment/service/vexoll_tef_ws.h"

#include <string>

#include "core/settings/ini_compartilhado.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "payment/gateways/auttarweb/tefd_auttarweb.h"
#include "payment/gateways/clisitef/clisitef_api.h"
#include "payment/gateways/clisitef/tefd_clisitef.h"
#include "payment/gateways/paygo/tefd_paygo.h"
#include "payment/gateways/paygoweb/pgweb_api.h"
#include "payment/gateways/paygoweb/tefd_paygoweb.h"
#include "payment/tefd.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"

namespace vx::payment {

namespace {

// Carries the service's configuration into the TEF gateways and turns the POS's function codes
// into what the active gateway takes. Configurar fills the common object and the gateways' own
// fields from FConfiguracao; later the DefineFuncao methods look at GPAtual and set the operation
// field of the active gateway for the call that follows. The two cast helpers cast by reference,
// so a gateway of another class raises std::bad_cast instead of giving null. Apart from
// DocumentoCliSiTef and VerificaPresencaPinPad, the service methods here dereference oZUZiTEF
// unchecked, so it must exist before they run.
gateways::TZUZiTEFDCliSiTef& CliSiTefTEF(TZUZiTEFD& pTEF) {
  return dynamic_cast<gateways::TZUZiTEFDCliSiTef&>(*pTEF.Gateway(gateways::gpCliSiTef));
}

gateways::auttarweb::TZUZiTEFDAuttarWeb& AuttarWebTEF(TZUZiTEFD& pTEF) {
  return dynamic_cast<gateways::auttarweb::TZUZiTEFDAuttarWeb&>(*pTEF.Gateway(gateways::gpAuttarWeb));
}

}  // namespace

// The instalment count matters for codes 2 and 3 alone: 2 with 3 instalments gives 104, while 2
// with 1 or 0 gives 101. A code without a case gives 0, which the callers store as it is.
int32_t ConverteOperacaoClisitefToAuttar(int32_t pOperacao, int32_t pQtdParcelas) {
  switch (pOperacao) {
    case 2: return pQtdParcelas > 1 ? 104 : 101;
    case 3: return pQtdParcelas > 1 ? 113 : 112;
    case 110: return 800;
    case 122: return 422;
    case 123: return 128;
    case 210: return 158;
    case 211: return 159;
    case 770:
    case 771: return 400;
    default: return 0;
  }
}

void TVexollTEFWS::DocumentoCliSiTef(const std::string& pDocumento) {
  if (oZUZiTEF) CliSiTefTEF(*oZUZiTEF).SetDocumentoFiscal(platform::AnsiRoundTrip(pDocumento));
}

// CliSiTef, AuttarWeb and PayGoWeb must all be present, whichever one is in use. A failed cast
// leaves by exception with the settings above it already applied.
void TVexollTEFWS::Configurar() {
  core::RegistraLog("- TEF_Configurar");
  TZUZiTEFD& tef = *oZUZiTEF;
  tef.SetArqLOG(FConfiguracao.ArqLOG);
  tef.TrocoMaximo = platform::Decimal::DeInteiro(FConfiguracao.TrocoMaximo);
  tef.ImprimirViaClienteReduzida = FConfiguracao.ViaClienteReduzida;
  tef.SetMultiplosCartoes(FConfiguracao.MultiplosCartoes);
  tef.SetNumeroMaximoCartoes(FConfiguracao.NumeroMaximoCartoes);
  tef.SuportaDesconto = FConfiguracao.SuportaDesconto;
  tef.SuportaSaque = FConfiguracao.SuportaSaque;
  // Pending answers are confirmed before their receipts; an interrupted sale's answers are
  // settled by TEF_FinalizarVenda, not when a gateway starts.
  tef.ConfirmarAntesDosComprovantes = true;
  tef.ControleDePendenciaExternoNaInicializacao = true;
  tef.Identificacao.SetRazaoSocial(FConfiguracao.RazaoSocial);
  tef.Identificacao.SetRegistroCertificacao(FConfiguracao.RegistroCertificacao);
  tef.Identificacao.SetNomeAplicacao(FConfiguracao.NomeAplicacao);
  tef.Identificacao.SetVersaoAplicacao(FConfiguracao.VersaoAplicacao);
  tef.Identificacao.SetSoftwareHouse(FConfiguracao.SoftwareHouse);
  tef.SetAutoEfetuarPagamento(false);
  tef.SetAutoFinalizarCupom(false);
  auto& clisitef = CliSiTefTEF(tef);
  clisitef.CNPJEstabelecimento = platform::AnsiRoundTrip(FConfiguracao.CNPJEstabelecimento);
  clisitef.CNPJSoftwareHouse = platform::AnsiRoundTrip(FConfiguracao.CNPJSoftwareHouse);
  clisitef.EnderecoIP = platform::AnsiRoundTrip(FConfiguracao.EnderecoIP);
  clisitef.NumeroTerminal = platform::AnsiRoundTrip(FConfiguracao.NumeroTerminal);
  clisitef.CodigoLoja = platform::AnsiRoundTrip(FConfiguracao.CodigoLoja);
  clisitef.PortaPinPad = FConfiguracao.PortaPinPad;
  // This limit comes from the local INI file, not from FConfiguracao, and is read again on each
  // run; without the key the gateway's own default applies.
  clisitef.API().TempoLimiteChamada =
      core::IniCompartilhado(core::GetPathAtual() + "/" + core::kArquivoIniWSLocal)
          ->ReadInteger("TEF", "TempoLimiteCliSiTef", gateways::TZUZiTEFCliSiTefAPI::kTempoLimiteChamadaPadrao);
  auto& auttar = AuttarWebTEF(tef);
  auto& api = auttar.API();
  api.CNPJEstabelecimento = platform::AnsiRoundTrip(FConfiguracao.CNPJEstabelecimento);
  api.NumeroTerminal = platform::AnsiRoundTrip(FConfiguracao.NumeroTerminal);
  api.CodigoLoja = platform::AnsiRoundTrip(FConfiguracao.CodigoLoja);
  api.PortaPinPad = FConfiguracao.PortaPinPad;
  api.CodigoEstabelecimento = platform::AnsiRoundTrip(FConfiguracao.CodigoEstabelecimento);
  api.SetNomeAplicacao(FConfiguracao.NomeAplicacao);
  api.SetVersaoAplicacao(FConfiguracao.VersaoAplicacao);
  api.SetSoftwareHouse(FConfiguracao.SoftwareHouse);
  // These four switches are fixed in code, so no configuration value reaches them.
  api.ExibirErroRetorno = true;
  api.GeraLogs = true;
  api.Interativa = true;
  api.UsaUTF8 = true;
  auttar.ArqLOG = FConfiguracao.ArqLOG;
  // The pointer form of the cast gives null for a gateway of another class, so PayGo is skipped
  // where the other gateways would throw.
  if (auto* paygo = dynamic_cast<gateways::paygo::TZUZiTEFDPayGo*>(tef.Gateway(gateways::gpPayGo))) {
    paygo->SuportaReajusteValor = false;
    paygo->SuportaNSUEstendido = true;
    paygo->SuportaViasDiferenciadas = true;
  }
  auto& paygoweb = dynamic_cast<gateways::paygoweb::TZUZiTEFDPayGoWeb&>(*tef.Gateway(gateways::gpPayGoWeb));
  // The library checks the number: a number it refuses fails only its own activation.
  if (FConfiguracao.TipoTEF == gateways::gpPayGoWeb)
    paygoweb.API().SetCNPJEstabelecimento(FConfiguracao.CNPJEstabelecimento);
  // Set whatever TipoTEF says; only the establishment number above depends on PayGoWeb being the
  // chosen type.
  paygoweb.API().SuportaViasDiferenciadas = true;
  paygoweb.API().ExibicaoQRCode = gateways::paygoweb::qreExibirNoCheckOut;
}

// True does not prove that a pinpad answered: gateways other than CliSiTef are never asked and
// count as present. Without oZUZiTEF the answer is false and a log line tells why.
bool TVexollTEFWS::VerificaPresencaPinPad() {
  if (!oZUZiTEF) {
    AdicionarLinhaLog("- VerificaPresencaPinPad - TEF Não Inicializado");
    return false;
  }
  if (oZUZiTEF->GPAtual() == gateways::gpCliSiTef) return CliSiTefTEF(*oZUZiTEF).VerificaPresencaPinPad();
  return true;
}

void TVexollTEFWS::MensagemPermanenteCliSiTef() {
  if (oZUZiTEF->GPAtual() != gateways::gpCliSiTef) return;
  std::string mensagem;
  {
    // The lock covers only the copy of the text, so the gateway call below runs without holding
    // FEstado and does not block other users of the state.
    std::lock_guard lock(FEstado);
    mensagem = FConfiguracao.MensagemPermanentePinPad;
  }
  CliSiTefTEF(*oZUZiTEF).DefineMensagemPermanentePinPad(platform::AnsiRoundTrip(mensagem));
}

// Asks the CliSiTef gateway directly, even when another gateway is the active one.
int32_t TVexollTEFWS::PendentesCliSiTef(platform::TDateTime pData, const std::string& pCupomFiscal) {
  return CliSiTefTEF(*oZUZiTEF).ObtemQuantidadeTransacoesPendentes(pData, platform::AnsiRoundTrip(pCupomFiscal));
}

// CliSiTef takes the code unchanged plus the restrictions; AuttarWeb takes the converted code plus
// the document, so function 3 in 2 instalments reaches it as 113. With any other active gateway
// nothing is set.
void TVexollTEFWS::DefineFuncaoCRT(int32_t pFuncao, int32_t pQtdParcelas, const std::string& pRestricoes,
                                   const std::string& pDocumento) {
  if (oZUZiTEF->GPAtual() == gateways::gpCliSiTef) {
    std::string restricoes = pRestricoes;
    const std::string item = "ItemMenuIdentificado=1;";
    // Drops the first occurrence with its semicolon: "ItemMenuIdentificado=1;X;" becomes "X;". The
    // npos test is needed because erase throws std::out_of_range for a position past the end.
    if (const auto p = restricoes.find(item); p != std::string::npos) restricoes.erase(p, item.size());
    auto& clisitef = CliSiTefTEF(*oZUZiTEF);
    clisitef.OperacaoCRT = pFuncao;
    clisitef.Restricoes = platform::AnsiRoundTrip(restricoes);
  } else if (oZUZiTEF->GPAtual() == gateways::gpAuttarWeb) {
    auto& auttar = AuttarWebTEF(*oZUZiTEF);
    auttar.OperacaoCRT = ConverteOperacaoClisitefToAuttar(pFuncao, pQtdParcelas);
    auttar.API().DocumentoFiscal = platform::AnsiRoundTrip(pDocumento);
  }
}

// AuttarWeb's conversion gets 0 instalments, so 210 becomes 158 and 2 could only become 101. The
// default code replaces a zero or negative function only; a positive one without a conversion is
// stored as 0.
void TVexollTEFWS::DefineFuncaoCNC(int32_t pFuncao) {
  if (pFuncao > 0 && oZUZiTEF->GPAtual() == gateways::gpCliSiTef) CliSiTefTEF(*oZUZiTEF).OperacaoCNC = pFuncao;
  // Each call names its own operation: one without a function takes the cancellation's own
  // code, never what an earlier call left.
  if (oZUZiTEF->GPAtual() == gateways::gpAuttarWeb)
    AuttarWebTEF(*oZUZiTEF).OperacaoCNC = pFuncao > 0 ? ConverteOperacaoClisitefToAuttar(pFuncao, 0)
                                                      : gateways::auttarweb::TZUZiTEFDAuttarWeb::kOperacaoCNCPadrao;
}

void TVexollTEFWS::DefineFuncaoADM(int32_t pFuncao) {
  if (oZUZiTEF->GPAtual() == gateways::gpCliSiTef && pFuncao > 0) {
    // Checked before the assignment, so a missing pinpad leaves the previous OperacaoADM in place.
    if (!VerificaPresencaPinPad()) throw platform::Exception("PinPad não encontrado.");
    CliSiTefTEF(*oZUZiTEF).OperacaoADM = pFuncao;
  } else if (oZUZiTEF->GPAtual() == gateways::gpAuttarWeb && pFuncao > 0) {
    AuttarWebTEF(*oZUZiTEF).OperacaoADM = ConverteOperacaoClisitefToAuttar(pFuncao, 0);
  }
}

}  // namespace vx::payment
