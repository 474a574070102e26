// Answers to the data requests of PGWebLib's execution loop.
#include <cstring>
#include <ctime>
#include <thread>

#include "payment/gateways/paygo/paygo_codigos.h"
#include "payment/gateways/paygoweb/pgweb_api.h"
#include "payment/gateways/paygoweb/pgweb_interno.h"
#include "platform/parada.h"
#include "platform/text_encoding.h"
#include "validation/validador.h"

namespace vx::payment::gateways::paygoweb {

using namespace paygo;

namespace {

// Indexed by TZUZiTEFPGWebAPIOperacaoPinPad, ppLerQRCode included. Used for log lines and, without
// the "pp", to form the library function's name.
const char* const kNomesOperacaoPinPad[] = {
    "ppGetCard", "ppGetPIN", "ppGetData", "ppGoOnChip", "ppFinishChip", "ppConfirmData", "ppGenericCMD",
    "ppDataConfirmation", "ppDisplay", "ppGetUserData", "ppWaitEvent", "ppRemoveCard", "ppGetPINBlock",
    "ppTestKey", "ppLerQRCode"};

}  // namespace

// Answers the requests in order and stops at the first result that is not PWRET_OK, so a cancelled
// second request leaves a third one unasked. A quantity of zero returns PWRET_OK.
int16_t TZUZiTEFPGWebAPI::ObterDados(TPW_GetData* pDados, int pQuantidade) {
  GravarLog("TZUZiTEFPGWebAPI.ObterDados( " + std::to_string(pQuantidade) + " )");
  int16_t ret = PWRET_OK;
  for (int i = 0; i < pQuantidade && ret == PWRET_OK; ++i) {
    TPW_GetData d;
    // Work goes on in a copy, so the caller's array stays as the library filled it.
    std::memcpy(&d, &pDados[i], sizeof d);
    GravarLog(" PW_GetData: " + std::to_string(i));
    GravarLog("  wIdentificador: " + PWINFOToString(d.wIdentificador));
    GravarLog("  bTipoDeDado: " + PWDATToString(d.bTipoDeDado));
    GravarLog("  szPrompt: " + CampoPGWeb(d.szPrompt, sizeof d.szPrompt));
    for (int m = 0; m < std::min<int>(d.bNumOpcoesMenu, 40); ++m) {
      GravarLog("  vszTextoMenu_" + std::to_string(m + 1) + ": " + CampoPGWeb(d.vszTextoMenu[m], 41));
      GravarLog("  vszValorMenu_" + std::to_string(m + 1) + ": " + CampoPGWeb(d.vszValorMenu[m], 256));
    }
    // A preset answer also skips the preliminary message and the repeated captures.
    if (ParametroPreDefinido(d)) continue;
    const std::string previa = TrimPGWeb(CampoPGWeb(d.szMsgPrevia, sizeof d.szMsgPrevia));
    if (!previa.empty()) ExibirMensagem(previa, tmOperador, 5000);
    const int vezes = std::max<int>(1, d.bNumeroCapturas);
    for (int v = 0; v < vezes && ret == PWRET_OK; ++v) ret = ObterDado(d, i);
  }
  return ret;
}

// Looks first in ParametrosAdicionais and then in the settings that match the identifier. A value
// still empty after both returns false, which leaves the question to the user. Card, pin pad and
// display requests are excluded by type, since they need a capture and not a stored text.
bool TZUZiTEFPGWebAPI::ParametroPreDefinido(const TPW_GetData& pDado) {
  if (pDado.bTipoDeDado != PWDAT_MENU && pDado.bTipoDeDado != PWDAT_TYPED && pDado.bTipoDeDado != PWDAT_USERAUTH)
    return false;
  const uint16_t info = pDado.wIdentificador;
  std::string v = ParametrosAdicionais.ValueInfo(info);
  if (v.empty()) {
    switch (info) {
      case PWINFO_POSID: v = FPontoCaptura; break;
      case PWINFO_DESTTCPIP:
        // The address alone decides whether there is a preset. A blank port is replaced by 17502,
        // and without an address the user is asked.
        if (!EnderecoIP.empty()) v = TrimPGWeb(EnderecoIP) + ":" + (TrimPGWeb(PortaTCP).empty() ? "17502" : TrimPGWeb(PortaTCP));
        break;
      case PWINFO_MERCHCNPJCPF: v = DigitosPGWeb(FCNPJEstabelecimento); break;
      case PWINFO_MERCHNAMEPDC: v = FNomeEstabelecimento; break;
      case PWINFO_USINGPINPAD: v = PortaPinPad >= 0 ? "1" : "0"; break;
      case PWINFO_PPCOMMPORT: v = std::to_string(PortaPinPad); break;
      default: break;
    }
  }
  if (v.empty()) return false;
  GravarLog("  ParametrosAdicionais");
  // A preset outside the offered values raises an error instead of falling back to the menu, so a
  // wrong configuration shows up at once. The comparison is with the option's value, not its
  // visible text.
  if (pDado.bNumOpcoesMenu > 0) {
    bool achou = false;
    for (int m = 0; m < std::min<int>(pDado.bNumOpcoesMenu, 40) && !achou; ++m)
      achou = CampoPGWeb(pDado.vszValorMenu[m], 256) == v;
    if (!achou) Erro("ParametrosAdicionais: Valor " + v + " é inválido para " + PWINFOToString(info));
  }
  AdicionarParametro(info, v);
  return true;
}

// Routes one request by its data type. pIndice is the request's position in the library's array,
// which the pin pad functions need to find their entry; the other captures work from the copied
// data alone.
int16_t TZUZiTEFPGWebAPI::ObterDado(TPW_GetData& pDado, int pIndice) {
  switch (pDado.bTipoDeDado) {
    case PWDAT_NONE: return PWRET_OK;
    case PWDAT_MENU: return ObterDadoMenu(pDado);
    case PWDAT_TYPED: case PWDAT_USERAUTH: return ObterDadoDigitado(pDado);
    case PWDAT_CARDINF: return ObterDadoCartao(pDado, pIndice);
    case PWDAT_PPENTRY: return OperacaoPinPad(pIndice, ppGetData);
    case PWDAT_PPENCPIN: return OperacaoPinPad(pIndice, ppGetPIN);
    case PWDAT_CARDOFF: return OperacaoPinPad(pIndice, ppGoOnChip);
    case PWDAT_CARDONL: return OperacaoPinPad(pIndice, ppFinishChip);
    case PWDAT_PPCONF: return OperacaoPinPad(pIndice, ppConfirmData);
    case PWDAT_BARCODE: return ObterCodigoBarras(pDado);
    case PWDAT_PPREMCRD:
      // The flag must be read before OperacaoPinPad, which sets it for every operation, the card
      // removal included.
      if (FUsouPinPad) {
        ExibirMensagem("REMOVER O CARTAO", tmTodas, -1);
        FUsouPinPad = false;
      }
      return OperacaoPinPad(pIndice, ppRemoveCard);
    case PWDAT_PPGENCMD: return OperacaoPinPad(pIndice, ppGenericCMD);
    case PWDAT_PPDATAPOSCNF: return OperacaoPinPad(pIndice, ppDataConfirmation);
    case PWDAT_DSPCHECKOUT: return AguardarCheckout(pDado);
    case PWDAT_TSTKEY: return OperacaoPinPad(pIndice, ppTestKey);
    case PWDAT_DSPQRCODE: return ExibirQRCode(pDado);
    default: Erro("Não sei tratar Tipo de Dado: " + std::to_string(pDado.bTipoDeDado));
  }
}

// The selection is zero-based while shortcut labels count from one: the second option is shown as
// "2 - ..." and comes back as 1. A negative or too large selection is treated as a cancellation,
// so a handler may report "nothing chosen" with -1.
int16_t TZUZiTEFPGWebAPI::ObterDadoMenu(const TPW_GetData& pDado) {
  std::vector<std::string> opcoes;
  const int n = std::min<int>(pDado.bNumOpcoesMenu, 40);
  for (int m = 0; m < n; ++m) {
    std::string t = TrimPGWeb(CampoPGWeb(pDado.vszTextoMenu[m], 41));
    if (pDado.bTeclasDeAtalho == 1) t = std::to_string(m + 1) + " - " + t;
    opcoes.push_back(t);
  }
  int sel = pDado.bItemInicial;
  bool cancelado = false;
  const std::string prompt = TrimPGWeb(CampoPGWeb(pDado.szPrompt, sizeof pDado.szPrompt));
  GravarLog("  OnExibeMenu( " + prompt + " )");
  OnExibeMenu(prompt, opcoes, sel, cancelado);
  GravarLog("    Resposta: " + std::to_string(sel) + ", Cancelado: " + (cancelado ? "True" : "False"));
  if (cancelado || sel < 0 || sel >= pDado.bNumOpcoesMenu) return PWRET_CANCEL;
  // The value goes out untrimmed, since the library must recognise it as its own.
  AdicionarParametro(pDado.wIdentificador, CampoPGWeb(pDado.vszValorMenu[sel], 256));
  return PWRET_OK;
}

// Translates the raw request for the handler and for ValidarResposta. The identifier has the last
// word: instalments and passwords replace the validation kind the library asked for.
TZUZiTEFPGWebAPIDefinicaoCampo TZUZiTEFPGWebAPI::DefinicaoCampo(const TPW_GetData& d) const {
  TZUZiTEFPGWebAPIDefinicaoCampo c;
  c.Titulo = TrimPGWeb(CampoPGWeb(d.szPrompt, sizeof d.szPrompt));
  c.MascaraDeCaptura = TrimPGWeb(CampoPGWeb(d.szMascaraDeCaptura, sizeof d.szMascaraDeCaptura));
  c.TiposEntradaPermitidos = static_cast<TZUZiTEFPGWebAPITiposEntrada>(std::min<int>(d.bTiposEntradaPermitidos, 7));
  c.TamanhoMinimo = d.bTamanhoMinimo;
  c.TamanhoMaximo = d.bTamanhoMaximo;
  c.ValorMinimo = d.ulValorMinimo;
  c.ValorMaximo = d.ulValorMaximo;
  c.OcultarDadosDigitados = d.bOcultarDadosDigitados == 1;
  // Anything above 6 becomes 0, so the library cannot select one of the internal kinds; a raw 100
  // gives pgvNenhuma, not pgvSenhaLojista.
  c.ValidacaoDado = static_cast<TZUZiTEFPGWebAPIValidacaoDado>(d.bValidacaoDado > 6 ? 0 : d.bValidacaoDado);
  c.AceitaNulo = d.bAceitaNulo == 1;
  c.ValorInicial = TrimPGWeb(CampoPGWeb(d.szValorInicial, sizeof d.szValorInicial));
  c.bTeclasDeAtalho = d.bTeclasDeAtalho == 1;
  c.MsgValidacao = TrimPGWeb(CampoPGWeb(d.szMsgValidacao, 84));
  c.MsgConfirmacao = TrimPGWeb(CampoPGWeb(d.szMsgConfirmacao, 84));
  c.MsgDadoMaior = TrimPGWeb(CampoPGWeb(d.szMsgDadoMaior, 84));
  c.MsgDadoMenor = TrimPGWeb(CampoPGWeb(d.szMsgDadoMenor, 84));
  c.TipoEntradaCodigoBarras = static_cast<TZUZiTEFPGWebAPITipoBarras>(d.bTipoEntradaCodigoBarras);
  c.OmiteMsgAlerta = d.bOmiteMsgAlerta == 1;
  if (d.wIdentificador == PWINFO_INSTALLMENTS) c.ValidacaoDado = pgvQuantidadeParcelas;
  // Passwords are always hidden and accept the widest character set, whatever the request says. As
  // they are then not numeric entry, the value range is not applied to them either.
  if (d.wIdentificador == PWINFO_AUTHMNGTUSER || d.wIdentificador == PWINFO_AUTHTECHUSER) {
    const bool gerente = d.wIdentificador == PWINFO_AUTHMNGTUSER;
    c.ValidacaoDado = gerente ? pgvSenhaLojista : pgvSenhaTecnica;
    c.TiposEntradaPermitidos = pgtAlfaNumEsp;
    c.OcultarDadosDigitados = true;
    if (c.Titulo.empty()) c.Titulo = gerente ? "INFORME A SENHA DO GERENTE" : "INFORME A SENHA TÉCNICA";
  }
  return c;
}

// A failed digit check always refuses the answer, with "Dado inválido" when the library
// gave no message of its own.
std::string TZUZiTEFPGWebAPI::ValidarResposta(const TZUZiTEFPGWebAPIDefinicaoCampo& pDef,
                                              std::string& pResposta) const {
  const auto v = pDef.ValidacaoDado;
  auto falha = [&pDef]() { return pDef.MsgValidacao.empty() ? std::string("Dado inválido") : pDef.MsgValidacao; };
  if (v == pgvDigMod10 || v == pgvCPF_CNPJ || v == pgvMMAA || v == pgvDDMMAA) {
    // The separators must go before the length tests: "12/27" is checked, and later sent, as
    // "1227". Digits alone also keep std::stoi below from throwing.
    pResposta = DigitosPGWeb(pResposta);
    bool ok = false;
    const std::time_t t = std::chrono::system_clock::to_time_t(Agora());
    std::tm tm{};
    localtime_r(&t, &tm);
    // Two-digit years take the current century from the clock: in 2024 this gives 2000, so "27" is
    // read as 2027. The date is not compared with today here.
    const int seculo = (tm.tm_year + 1900) / 100 * 100;
    auto ddmmaa = [seculo](const std::string& s) {
      // The length test comes first because substr and stoi rely on all six digits being there.
      return s.size() == 6 && DataValidaPGWeb(std::stoi(s.substr(0, 2)), std::stoi(s.substr(2, 2)),
                                                seculo + std::stoi(s.substr(4, 2)));
    };
    switch (v) {
      case pgvDigMod10: ok = ValidarModulo10PGWeb(pResposta); break;
      case pgvCPF_CNPJ:
        // Up to 11 digits are checked as a CPF, more as a CNPJ. Both validators return an error
        // text, so an empty result means valid.
        ok = !pResposta.empty() && (pResposta.size() <= 11 ? validation::ValidarCPF(pResposta)
                                                           : validation::ValidarCNPJ(pResposta))
                                       .empty();
        break;
      // A month and year borrow the first day of the month to reuse the full date check: "1227"
      // becomes "011227", 1 December 2027 in this century.
      case pgvMMAA: ok = pResposta.size() == 4 && ddmmaa("01" + pResposta); break;
      default: ok = ddmmaa(pResposta); break;
    }
    return ok ? "" : falha();
  }
  if (v == pgvNaoVazio && pResposta.empty()) return falha();
  if (pDef.TiposEntradaPermitidos == pgtNumerico) {
    // -1 stands for an answer that is empty, has other characters or exceeds 18 digits, the limit
    // that keeps std::stoll within 64 bits. It passes the maximum and fails any minimum that is
    // set.
    int64_t n = -1;
    if (!pResposta.empty() && pResposta.size() <= 18 && DigitosPGWeb(pResposta) == pResposta)
      n = std::stoll(pResposta);
    // A bound of zero means no limit. With a minimum of 10, the answer "5" returns MsgDadoMenor.
    // The text is the library's own, and an empty one counts as acceptance for the caller.
    if (pDef.ValorMaximo != 0 && n > static_cast<int64_t>(pDef.ValorMaximo)) return pDef.MsgDadoMaior;
    if (pDef.ValorMinimo != 0 && n < static_cast<int64_t>(pDef.ValorMinimo)) return pDef.MsgDadoMenor;
  }
  return "";
}

// Repeats the handler call until it validates or cancels, or until the built-in check passes. A
// refused answer stays in pResposta as the next starting text, except in double typing. Returns
// false only on cancellation, when callers must ignore pResposta.
bool TZUZiTEFPGWebAPI::CapturaDigitada(const TPW_GetData& pDado, std::string& pResposta) {
  TZUZiTEFPGWebAPIDefinicaoCampo def = DefinicaoCampo(pDado);
  // Passwords, the card number and its expiry date are logged by length only. The test looks at
  // the identifier too, because card requests need not ask for hidden typing.
  const bool oculto = def.OcultarDadosDigitados || def.ValidacaoDado == pgvSenhaLojista ||
                      def.ValidacaoDado == pgvSenhaTecnica || pDado.wIdentificador == PWINFO_CARDFULLPAN ||
                      pDado.wIdentificador == PWINFO_CARDEXPDATE;
  pResposta = def.ValorInicial;
  bool validado = false, cancelado = false, temAnterior = false;
  std::string anterior;
  while (true) {
    GravarLog("  OnObtemCampo");
    OnObtemCampo(def, pResposta, validado, cancelado);
    GravarLog(std::string("    Resposta: ") +
              (oculto ? "(" + std::to_string(pResposta.size()) + " caracteres)" : pResposta) +
              ", Valido: " + (validado ? "True" : "False") + ", Cancelado: " + (cancelado ? "True" : "False"));
    // The handler's own verdict ends the loop before trimming and checking, and also before the
    // second round of double typing.
    if (validado || cancelado) break;
    pResposta = TrimPGWeb(pResposta);
    std::string msg;
    // The first answer is kept and the field asked again under the confirmation title. After a
    // mismatch only the confirmation is repeated: "1234", then "1243", shows the message, and a
    // following "1234" is accepted. The first answer cannot be changed at that point except by
    // cancelling.
    if (def.ValidacaoDado == pgvDuplaDigitacao) {
      if (!temAnterior) {
        temAnterior = true;
        anterior = pResposta;
        def.Titulo = TrimPGWeb(CampoPGWeb(pDado.szMsgConfirmacao, 84));
        pResposta = def.ValorInicial;
        continue;
      }
      if (pResposta != anterior) msg = def.MsgValidacao.empty() ? "Dado inválido" : def.MsgValidacao;
    } else {
      msg = ValidarResposta(def, pResposta);
    }
    if (msg.empty()) break;
    // OmiteMsgAlerta silences the message but not the refusal; the loop still asks again.
    if (!def.OmiteMsgAlerta) ExibirMensagem(msg, tmOperador, 5000);
    if (def.ValidacaoDado == pgvDuplaDigitacao) pResposta = def.ValorInicial;
  }
  return !cancelado;
}

int16_t TZUZiTEFPGWebAPI::ObterDadoDigitado(const TPW_GetData& pDado) {
  std::string r;
  if (!CapturaDigitada(pDado, r)) return PWRET_CANCEL;
  // Sends the document number in the same form as the preset from the settings, without
  // punctuation.
  if (pDado.wIdentificador == PWINFO_MERCHCNPJCPF) r = DigitosPGWeb(r);
  AdicionarParametro(pDado.wIdentificador, r);
  return PWRET_OK;
}

// One request takes two parameters: the code itself, and the entry mode repeated from the request.
int16_t TZUZiTEFPGWebAPI::ObterCodigoBarras(const TPW_GetData& pDado) {
  std::string r;
  if (!CapturaDigitada(pDado, r)) return PWRET_CANCEL;
  AdicionarParametro(PWINFO_BARCODE, r);
  AdicionarParametro(PWINFO_BARCODENTMODE, std::to_string(pDado.bTipoEntradaCodigoBarras));
  return PWRET_OK;
}

// Reads the card on the pin pad and turns to typing when the library reports a fallback. A
// cancelled reading turns to typing only if the setting allows it and the entry type is not 2.
// Cancelling in the handler counts too, since the abort also comes back as PWRET_CANCEL.
int16_t TZUZiTEFPGWebAPI::ObterDadoCartao(const TPW_GetData& pDado, int pIndice) {
  if (pDado.ulTipoEntradaCartao == 1) return ObterCartaoDigitado(pDado);
  const int16_t r = OperacaoPinPad(pIndice, ppGetCard);
  if (r == PWRET_FALLBACK ||
      (pDado.ulTipoEntradaCartao != 2 && r == PWRET_CANCEL && PerguntarCartaoDigitadoAposCancelarLeitura))
    return ObterCartaoDigitado(pDado);
  return r;
}

// Reuses the typed capture twice with an altered copy of the request, first for the number and
// then for the expiry date. The number is already sent when the date is asked, so cancelling there
// returns PWRET_CANCEL with the number delivered.
int16_t TZUZiTEFPGWebAPI::ObterCartaoDigitado(const TPW_GetData& pDado) {
  TPW_GetData c;
  std::memcpy(&c, &pDado, sizeof c);
  if (c.bTiposEntradaPermitidos == 0) c.bTiposEntradaPermitidos = pgtNumerico;
  // The identifier must change before the capture, because CapturaDigitada decides by it what to
  // keep out of the log.
  c.wIdentificador = PWINFO_CARDFULLPAN;
  std::string r;
  if (!CapturaDigitada(c, r)) return PWRET_CANCEL;
  AdicionarParametro(PWINFO_CARDFULLPAN, r);
  if (pDado.bCapturarDataVencCartao == 0) {
    std::memset(c.szPrompt, 0, sizeof c.szPrompt);
    std::strcpy(c.szPrompt, "VENCIMENTO CARTAO");
    std::memset(c.szMascaraDeCaptura, 0, sizeof c.szMascaraDeCaptura);
    std::strcpy(c.szMascaraDeCaptura, "@@/@@");
    c.bValidacaoDado = pgvMMAA;
    // Without this, an initial text meant for the card number would be offered as the expiry date.
    std::memset(c.szValorInicial, 0, sizeof c.szValorInicial);
    c.wIdentificador = PWINFO_CARDEXPDATE;
    if (!CapturaDigitada(c, r)) return PWRET_CANCEL;
    AdicionarParametro(PWINFO_CARDEXPDATE, r);
  }
  return PWRET_OK;
}

// Starts one pin pad operation and, if the library accepts it, waits for its end in
// AguardarPinPad. Other results become an error when the library has a message for them and are
// returned as they are when it has none.
int16_t TZUZiTEFPGWebAPI::OperacaoPinPad(int pIndice, TZUZiTEFPGWebAPIOperacaoPinPad pOperacao) {
  FUsouPinPad = true;
  // Follows the enum's order up to ppTestKey. -1 marks operations without a library function here,
  // and ppLerQRCode lies beyond the table, so the bound must be tested before the index.
  static const int kFuncaoPinPad[] = {fnPPGetCard, fnPPGetPIN, fnPPGetData, fnPPGoOnChip, fnPPFinishChip,
                                     fnPPConfirmData, fnPPGenericCMD, fnPPDataConfirmation, -1, -1, -1,
                                     fnPPRemoveCard, -1, fnPPTestKey};
  if (pOperacao > ppTestKey || kFuncaoPinPad[pOperacao] < 0) Erro("Parâmetros obrigatórios não informados");
  const std::string nome = std::string(kNomesOperacaoPinPad[pOperacao]).substr(2);
  GravarLog("PW_iPP" + nome + "( " + std::to_string(pIndice) + " )");
  int16_t ret = PWRET_CANCEL;
  void* f = FFuncoes->F[kFuncaoPinPad[pOperacao]];
  if (f) {
    // Keeps the idle call out of the library meanwhile. The lock ends with this block, because
    // AguardarPinPad takes the same non-recursive mutex and would otherwise deadlock.
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    // Card removal is the one function called without an index; a wrong signature in this cast
    // would not be caught by the compiler.
    if (pOperacao == ppRemoveCard) ret = reinterpret_cast<int16_t (*)()>(f)();
    else ret = reinterpret_cast<int16_t (*)(uint16_t)>(f)(static_cast<uint16_t>(pIndice));
  } else if (pOperacao != ppDataConfirmation && pOperacao != ppTestKey) {
    // Two operations may be absent from the library and then count as cancelled. For the others a
    // missing function is reported as an uninitialised library.
    ret = PWRET_DLLNOTINIT;
  }
  GravarLog("  " + PWRETToString(ret));
  if (ret == PWRET_INVPARAM) Erro("O valor de uiIndex informado não corresponde a uma captura de dados deste tipo.");
  if (ret == PWRET_DLLNOTINIT) Erro("Biblioteca PGWebLib não foi inicializada");
  if (ret == PWRET_OK) return AguardarPinPad(pOperacao);
  // Nothing was called, so the library's last message would not concern this operation.
  if (!f) return ret;
  const std::string m = TrimPGWeb(ObterUltimoRetorno());
  if (m.empty()) return ret;
  Erro(m);
}

// Polls until the library ends the capture, the handler cancels, the service stops or an error is
// raised. There is no time limit of its own; a timeout comes from the library as PWRET_TIMEOUT.
// The mutex is held for each poll only, which lets handlers call AbortarTransacao and the idle
// call run in between.
int16_t TZUZiTEFPGWebAPI::AguardarPinPad(TZUZiTEFPGWebAPIOperacaoPinPad pOperacao) {
  while (true) {
    // A fresh zeroed buffer for each turn, so text from an earlier message cannot remain. The
    // extra byte lies beyond the size told to the library.
    std::vector<char> buf(513, 0);
    GravarLog("PW_iPPEventLoop");
    int16_t ret;
    {
      std::lock_guard<std::mutex> l(FOcioso->Chamada);
      ret = FFuncoes->Get<int16_t (*)(char*, uint32_t)>(fnPPEventLoop)(buf.data(), 512);
    }
    GravarLog("  " + PWRETToString(ret));
    switch (ret) {
      case PWRET_OK: case PWRET_CANCEL: case PWRET_TIMEOUT: case PWRET_FALLBACK: return ret;
      // The library was told 512 bytes: the last one is the terminator's slot, never text.
      case PWRET_DISPLAY: ExibirMensagem(CampoPGWeb(buf.data(), 511), tmTodas, -1); break;
      case PWRET_NOTHING:
        // The service's stop gives the pin pad's capture up before the call answers its error.
        if (!platform::AguardaSemParada(std::chrono::milliseconds(300))) {
          AbortarTransacao();
          Erro(platform::kEsperaInterrompida);
        }
        break;
      case PWRET_INVCALL: Erro("Não há captura de dados no PIN-pad em curso.");
      case PWRET_DLLNOTINIT: Erro("Biblioteca PGWebLib não foi inicializada");
      case PWRET_PPCOMERR: Erro("Falha na comunicação com o PIN-pad.");
      default: ErroSeMensagem(ObterUltimoRetorno(), ret);
    }
    bool cancelar = false;
    GravarLog(std::string("  OnAguardaPinPad( ") + kNomesOperacaoPinPad[pOperacao] + " )");
    OnAguardaPinPad(pOperacao, cancelar);
    GravarLog(std::string("    Cancelado: ") + (cancelar ? "True" : "False"));
    if (cancelar) return AbortarTransacao();
  }
}

// Success is returned as PWRET_CANCEL and not PWRET_OK, so callers can pass the result straight on
// and ObterDados stops instead of going to the next request. It takes the library mutex itself, so
// it must not be called while that is held.
int16_t TZUZiTEFPGWebAPI::AbortarTransacao() {
  GravarLog("PW_iPPAbort");
  int16_t ret;
  {
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    ret = FFuncoes->Get<int16_t (*)()>(fnPPAbort)();
  }
  GravarLog("  " + PWRETToString(ret));
  if (ret == PWRET_OK) return PWRET_CANCEL;
  if (ret == PWRET_DLLNOTINIT) Erro("Biblioteca PGWebLib não foi inicializada");
  if (ret == PWRET_PPCOMERR) Erro("Falha na comunicação com o PIN-pad.");
  ErroSeMensagem(ObterUltimoRetorno(), ret);
  return PWRET_CANCEL;
}

// Shows the prompt to the customer and gives the handler one chance to cancel. Unlike
// AguardarPinPad it does not poll: without a cancellation the request is answered at once and
// control returns to the caller.
int16_t TZUZiTEFPGWebAPI::AguardarCheckout(const TPW_GetData& pDado) {
  const std::string p = TrimPGWeb(CampoPGWeb(pDado.szPrompt, sizeof pDado.szPrompt));
  if (!p.empty()) ExibirMensagem(p, tmCliente, -1);
  bool cancelar = false;
  GravarLog("  OnAguardaPinPad( ppLerQRCode )");
  // ppLerQRCode only tells the handler what is being waited for; it starts no pin pad function.
  OnAguardaPinPad(ppLerQRCode, cancelar);
  GravarLog(std::string("    Cancelado: ") + (cancelar ? "True" : "False"));
  if (cancelar) return AbortarTransacao();
  AdicionarParametro(pDado.wIdentificador, "");
  return PWRET_OK;
}

// The code is read from the library's results, not from the request, whose prompt is still shown
// by AguardarCheckout.
int16_t TZUZiTEFPGWebAPI::ExibirQRCode(const TPW_GetData& pDado) {
  const std::string qr = ObterInfo(PWINFO_AUTHPOSQRCODE);
  if (qr != FUltimoQRCode) {
    // Stored before the handler runs and even when none is set, so the same code is passed on once
    // and a new one replaces it.
    FUltimoQRCode = qr;
    GravarLog("  OnExibeQRCode( " + qr + " )");
    if (OnExibeQRCode) OnExibeQRCode(qr);
  }
  return AguardarCheckout(pDado);
}

}  // namespace vx::payment::gateways::paygoweb
