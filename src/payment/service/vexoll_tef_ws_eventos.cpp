// The card payment component's events as the service answers them: operator windows,
// messages and notifications to the POS, and the fiscal printer's questions and commands
// answered from the sale record.
#include <chrono>
#include <thread>

#include "core/settings/format_settings.h"
#include "platform/escala_tempo.h"
#include "platform/parada.h"
#include "platform/text.h"
#include "payment/gateways/auttarweb/tefd_auttarweb.h"
#include "payment/gateways/clisitef/tefd_clisitef.h"
#include "payment/gateways/paygo/paygo_codigos.h"
#include "payment/gateways/paygoweb/pgweb_api.h"
#include "payment/gateways/paygoweb/tefd_paygoweb.h"
#include "payment/gateways/valor_tef.h"
#include "payment/service/janelas_tef.h"
#include "payment/service/vexoll_tef_ws.h"
#include "payment/tefd.h"

namespace vx::payment {

namespace {

// A null message and one made of spaces count alike, so the single space that the "remove" events
// send adds nothing to a notification's text.
bool EmBrancoTEF(const std::string* pTexto) { return pTexto == nullptr || platform::Trim(*pTexto).empty(); }

std::string ValorLogTEF(const platform::Decimal& pValor) { return gateways::TextoValorTEF(pValor, true); }

// A number as the component reads it: decimal comma, no thousands separator.
std::string NumeroInfoECF(const platform::Decimal& pValor) { return gateways::TextoValorTEF(pValor); }

// Currency's raw integer counts ten-thousandths, so it is taken over with four decimal places and
// no floating point: 12.34 arrives as 123400 and becomes 12.3400.
platform::Decimal DecimalDaMoedaTEF(const platform::Currency& pValor) {
  return platform::Decimal::DeInteiro(pValor.Raw(), 4);
}

// The gateways' menu window: OK gives the chosen option, "back" steps back.
void MenuJanelaTEF(const std::string& pTitulo, const std::vector<std::string>& pOpcoes, int32_t& pItemSelecionado,
                   bool& pVoltarMenu) {
  TfrmMenuTEF menu;
  menu.SetTitulo(pTitulo);
  menu.Opcoes = pOpcoes;
  const int resultado = menu.Mostrar();
  // Closing the window any other way than OK or "back" leaves pItemSelecionado as it arrived and
  // pVoltarMenu false, so the gateway goes on with the value it passed in.
  pVoltarMenu = resultado == mrRetry;
  if (resultado == mrOk) pItemSelecionado = menu.ItemSelecionado;
}

// The gateways' field window, starting from the arriving answer; what was typed comes back
// in the single-byte page.
void CampoJanelaTEF(const std::string& pTitulo, int32_t pTamanhoMinimo, int32_t pTamanhoMaximo, TTipoCampo pTipo,
                    bool pOcultar, std::string& pResposta, bool& pDigitado, bool& pVoltarMenu) {
  TFrmObtemCampoTEF campo;
  campo.SetTitulo(pTitulo);
  campo.TamanhoMaximo = pTamanhoMaximo;
  campo.TamanhoMinimo = pTamanhoMinimo;
  campo.SetResposta(pResposta);
  campo.TipoCampo = pTipo;
  campo.Ocultar = pOcultar;
  const int resultado = campo.Mostrar();
  pDigitado = resultado == mrOk;
  pVoltarMenu = resultado == mrRetry;
  // Without OK the arriving answer stays untouched, and the gateway has to look at pDigitado to
  // tell it from a typed one.
  if (pDigitado) pResposta = platform::AnsiRoundTrip(campo.Resposta());
}

}  // namespace

// Both messages are replaced on each call: a message for the customer alone empties the
// operator's, and the reverse.
void TVexollTEFWS::MensagemTEF(const std::string* pOperador, const std::string* pCliente) {
  {
    // The lock covers just the two copies and is released before Notificar, so the getters need
    // not wait for a post to the POS.
    std::lock_guard lock(FEstado);
    cUltimaMsgOperador = pOperador ? *pOperador : "";
    cUltimaMsgCliente = pCliente ? *pCliente : "";
  }
  std::string texto;
  if (!EmBrancoTEF(pOperador)) texto = *pOperador + "\r\n";
  if (!EmBrancoTEF(pCliente)) texto += *pCliente;
  // Two blank messages still give a notification, with an empty text: that is how the POS learns
  // that a message was taken away.
  Notificar(texto, "Aberto");
}

// Runs on the caller's thread and holds it for the whole count, about three seconds, posting
// through MensagemTEF at every turn of the loop.
void TVexollTEFWS::DestaqueVia(const std::string& pMensagem) {
  // Read before the first MensagemTEF below, which overwrites it.
  const std::string anterior = TEF_GetUltimaMsgOperador();
  const auto inicio = std::chrono::steady_clock::now();
  // A test machine may stretch the count's second (it still counts 3 to 0): each notification
  // is a callback, and a busy machine could post fewer than one a second.
  const int64_t segundo = platform::MsEscalados(1000);
  const auto destaque = std::chrono::milliseconds(3 * segundo);
  for (;;) {
    const auto passado =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio);
    // Leaving here before the count is worked out keeps it from going negative.
    if (passado >= destaque) break;
    // Rounded, so that the count shows every second from 3 down to 0.
    const int64_t restam = ((destaque - passado).count() + segundo / 2) / segundo;
    // With a 1000 ms second: at 0 ms (3000 + 500) / 1000 gives 3, at 600 ms (2400 + 500) / 1000
    // gives 2, and at 2600 ms (400 + 500) / 1000 gives 0. The same number goes out several times,
    // as the loop turns about five times a second.
    const std::string texto = pMensagem + " " + std::to_string(restam);
    MensagemTEF(&texto, nullptr);
    // A wait that answers false ends the count early; the earlier operator message is still put
    // back below.
    if (!platform::AguardaSemParada(std::chrono::milliseconds(platform::MsEscalados(200)))) break;
  }
  // Just the operator message comes back: the null customer message leaves that one empty.
  MensagemTEF(&anterior, nullptr);
}

int TVexollTEFWS::ExibeMensagemTEF(const std::string& pTitulo, const std::string& pMensagem, bool pExibeIcon,
                                   bool pPergunta, int pEspera) {
  AdicionarLinhaLog("ExibeMensagemTEF: " + pTitulo + " - " + pMensagem);
  TfrmExibeMensagemTEF janela(pTitulo, pMensagem, pEspera, pPergunta, pExibeIcon);
  // The operator must be able to answer the window, so a locked keyboard is released while it is
  // shown and locked again afterwards. One that was free on arrival stays free, and without a
  // component there is nothing to release.
  const bool bloqueado = oZUZiTEF && oZUZiTEF->TecladoBloqueado();
  if (bloqueado) oZUZiTEF->BloquearMouseTeclado(false);
  const int resultado = janela.Mostrar();
  if (bloqueado) oZUZiTEF->BloquearMouseTeclado(true);
  return resultado;
}

// Needs oZUZiTEF to exist already. The handlers of all three gateways with events of their own are
// set here whichever gateway is current, so changing gateway needs no new wiring. They keep a
// pointer to this service, which owns the component.
void TVexollTEFWS::LigaEventos() {
  TZUZiTEFD& tef = *oZUZiTEF;
  using namespace gateways;

  tef.OnExibeMsg = [this](TZUZiTEFDOperacaoMensagem pOperacao, const std::string& pMensagem, int& pResultado) {
    // One space rather than an empty text: the stored message becomes " ", which is what the
    // getters then return, while the notification goes out blank.
    const std::string vazio = " ";
    switch (pOperacao) {
      case opmOK:
        // For PayGo Web the notice closes by itself after 5000 ms and pResultado keeps its
        // arriving value; an empty one opens no window and clears the operator message instead.
        if (oZUZiTEF->GPAtual() == gpPayGoWeb)
          ExibeMensagemPayGoWeb(pMensagem, paygoweb::tmOperador, 5000);
        else
          pResultado = ExibeMensagemTEF("Informação", pMensagem, true, false, 0);
        break;
      case opmYesNo: pResultado = ExibeMensagemTEF("Pergunta", pMensagem, true, true, 0); break;
      case opmExibirMsgOperador: MensagemTEF(&pMensagem, nullptr); break;
      case opmRemoverMsgOperador: MensagemTEF(&vazio, nullptr); break;
      case opmExibirMsgCliente: MensagemTEF(nullptr, &pMensagem); break;
      case opmRemoverMsgCliente: MensagemTEF(nullptr, &vazio); break;
      case opmDestaqueVia: DestaqueVia(pMensagem); break;
    }
  };

  tef.OnAguardaResp = [this](const std::string& pArquivo, int pSegundos, bool& pInterromper) {
    // Reading and lowering the flag in one step makes one cancellation request stop one wait and
    // not the next one too.
    if (FCanceladoPeloOperador.exchange(false)) {
      pInterromper = true;
      return;
    }
    std::string mensagem;
    const auto gp = oZUZiTEF->GPAtual();
    if (gp == gpCliSiTef || gp == gpVeSPague || gp == gpAuttarWeb) {
      // Unlocking the keyboard also turns this condition off, so the prompt is sent once and not
      // at each later call of the same wait.
      if (pArquivo == "23" && oZUZiTEF->TecladoBloqueado()) {
        oZUZiTEF->BloquearMouseTeclado(false);
        SetStatusVenda(stsAguardandoTEF);
        // The wait the operator can cancel begins with the flag down: a request counts from the
        // prompt on.
        FCanceladoPeloOperador = false;
        mensagem = "Aguardando Resposta do Pinpad.  Pressione <ESC> para Cancelar";
      }
    } else if (pSegundos != FTempoDeEspera) {
      mensagem = "Aguardando: " + pArquivo + " " + std::to_string(pSegundos);
      // Remembered so that a repeated call with the same seconds stays silent: 30, 30, 29 gives
      // two notifications. It starts each request at 0, so a first call with 0 seconds sends
      // nothing.
      FTempoDeEspera = pSegundos;
    }
    if (!mensagem.empty()) {
      AdicionarLinhaLog(mensagem);
      Notificar(mensagem, "Aberto");
    }
  };

  tef.OnAntesFinalizarRequisicao = [this](TZUZiTEFDReq& pReq) {
    AdicionarLinhaLog("Enviando: " + pReq.Header() + " ID: " + std::to_string(pReq.ID()));
    // A cancellation left over from an earlier request must not stop this one, and the countdown
    // must be announced afresh even if it starts at the same number of seconds.
    FCanceladoPeloOperador = false;
    FTempoDeEspera = 0;
    // Works once: the value is cleared after the first CRT request, so later ones go without these
    // fields. Requests with another header leave it waiting.
    if (FTestePayGo == 27 && pReq.Header() == "CRT") {
      pReq.GravaInformacao(10, 0, "CERTIF");
      pReq.GravaInformacao(749, 0, "8");
      pReq.GravaInformacao(750, 0, "1");
      FTestePayGo = 0;
    }
  };

  // The service does no locking of its own and answers the event as untreated.
  tef.OnBloqueiaMouseTeclado = [](bool, bool& pTratado) { pTratado = false; };

  tef.OnComandaECF = [this](TZUZiTEFDOperacaoECF pOperacao, TZUZiTEFDResp&, int& pResultado) {
    AdicionarLinhaLog("EventoOnComandaECF: " + std::string(NomeEnumTEF(pOperacao)));
    // A failure in any of these commands, such as ending or cancelling the sale, reaches the
    // component as result 0 and not as an exception.
    try {
      switch (pOperacao) {
        case opeAbreGerencial: AdicionarLinhaImpressao("</zera>"); break;
        case opeFechaGerencial:
        case opeFechaVinculado:
          AdicionarLinhaImpressao("</pular_linhas>");
          AdicionarLinhaImpressao("</corte>");
          // Just a standalone card operation ends with its report. In any other state, such as a
          // sale still in payment, closing the report leaves the state alone.
          if (GetStatusVenda() == stsOperacaoTEF) SetStatusVenda(stsFinalizada);
          break;
        case opePulaLinhas:
          AdicionarLinhaImpressao("</pular_linhas>");
          AdicionarLinhaImpressao("</corte>");
          break;
        case opeSubTotalizaCupom:
          // Moves forward from stsIniciada alone, so a repeated subtotal, or one asked for after
          // the sale ended, cannot take the state back.
          if (GetStatusVenda() == stsIniciada) SetStatusVenda(stsEmPagamento);
          break;
        case opeFechaCupom: FinalizaOperacao(); break;
        case opeCancelaCupom: CancelarPendente(); break;
        case opeImprimePagamentos: break;
      }
      // Reached by commands that do nothing here as well, so opeImprimePagamentos counts as done.
      pResultado = 1;
    } catch (const std::exception&) {
      pResultado = 0;
    }
  };

  tef.OnComandaECFAbreVinculado = [this](const std::string& pCOO, const std::string& pIndice,
                                         const platform::Decimal& pValor, int& pResultado) {
    AdicionarLinhaLog("ZUZiTEFD1ComandaECFAbreVinculado, COO:" + pCOO + " IndiceECF: " + pIndice +
                      " Valor: " + ValorLogTEF(pValor));
    AdicionarLinhaImpressao("</zera>");
    AdicionarLinhaImpressao("</linha_dupla>");
    pResultado = 1;
  };

  tef.OnComandaECFImprimeVia = [this](TZUZiTEFDTipoRelatorio, int pVia, const std::vector<std::string>& pLinhas,
                                      int& pResultado) {
    AdicionarLinhaLog("ZUZiTEFD1ComandaECFImprimeVia: " + std::to_string(pVia));
    std::string texto;
    for (const auto& linha : pLinhas) texto += linha + "\r\n";
    // Each copy replaces the one before, so after a receipt printed in two copies the second is
    // what UltimaImagemComprovante returns. Nothing is sent to the print lines here.
    cUltimaImagemComprovante = texto;
    pResultado = 1;
  };

  tef.OnComandaECFPagamento = [this](const std::string& pIndice, const platform::Decimal& pValor, int& pResultado) {
    AdicionarLinhaLog("ZUZiTEFD1ComandaECFPagamento, IndiceECF: " + pIndice + " Valor: " + ValorLogTEF(pValor));
    // The payment is logged and accepted; the sale record is not changed by this event.
    pResultado = 1;
  };

  tef.OnComandaECFSubtotaliza = [this](const platform::Decimal& pDescAcres, int& pResultado) {
    AdicionarLinhaLog("ZUZiTEFD1ComandaECFSubtotaliza: DescAcre: " + ValorLogTEF(pDescAcres));
    // Same step as opeSubTotalizaCupom above. The discount or surcharge is logged and not applied
    // to the record.
    if (GetStatusVenda() == stsIniciada) SetStatusVenda(stsEmPagamento);
    pResultado = 1;
  };

  tef.OnDepoisConfirmarTransacoes = [this](TZUZiTEFDRespostasPendentes& pPendentes) {
    // One notification goes out for each confirmed answer: a sale paid with two cards posts
    // "Confirmado" twice. With an empty list the record stays as it was.
    for (int i = 0; i < pPendentes.Count(); ++i) {
      const auto& resp = *pPendentes.Objects(i);
      AdicionarLinhaLog("Confirmado: " + resp.Header + " ID: " + std::to_string(resp.ID));
      AdicionarLinhaLog("- Rede: " + resp.Rede + ", NSU: " + resp.NSU + ", Administradora: " + resp.NomeAdministradora);
      AdicionarLinhaLog(std::string("- É Débito: ") + (resp.Debito ? "-1" : "0") +
                        ", É Crédito: " + (resp.Credito ? "-1" : "0") + ", Valor: " +
                        ValorLogTEF(resp.ValorTotal));
      {
        // Held for the record alone and released before the post below.
        std::lock_guard lock(FEstado);
        FVenda.Confirmada = true;
      }
      Notificar("Confirmado", "Aberto");
    }
  };

  tef.OnDepoisCancelarTransacoes = [this](TZUZiTEFDRespostasPendentes&) {
    // The POS is never told "Cancelado" while a card it cancelled stays charged (a confirmed
    // card whose cancellation was refused keeps its entry with the word undo) or while an
    // entry that cannot be read, which may be such a card, is kept for an operator.
    const auto documento = VendaAtualTEF();
    // An unreadable entry holds the notice back whatever sale it came from, since that cannot be
    // told. A readable one does so only when it carries the undo word and belongs to the current
    // sale; entries of other sales are passed over.
    for (const auto& e : gateways::EntradasLivroTEF(PastaLivroTEF()))
      if (!e.Ilegivel.empty() || (e.Intencao == gateways::kIntencaoDesfazerTEF &&
                                  gateways::RelacaoVendaTEF(e.Venda(), documento) == gateways::TRelacaoVendaTEF::DaVenda))
        return;
    Notificar("FazerCancelamento", "Cancelado");
  };

  tef.OnGravarLog = [this](TZUZiTEFDTipo, const std::string& pLinha, bool& pTratado) {
    AdicionarLinhaLog(pLinha);
    pTratado = false;
  };

  tef.OnInfoECF = [this](TZUZiTEFDInfoECF pPergunta, std::string& pResposta) {
    switch (pPergunta) {
      case ineSubTotal: {
        std::lock_guard lock(FEstado);
        pResposta = NumeroInfoECF(DecimalDaMoedaTEF(FVenda.TotalVenda()));
        break;
      }
      case ineEstadoECF:
        switch (GetStatusVenda()) {
          // A free sale with answers still pending is reported as in payment, "P", and as free,
          // "L", only once none is left.
          case stsLivre: pResposta = oZUZiTEF->RespostasPendentes().Count() > 0 ? "P" : "L"; break;
          case stsIniciada: pResposta = "V"; break;
          case stsEmPagamento: pResposta = "P"; break;
          case stsNaoInicializado: pResposta = "O"; break;
          default: pResposta = "L"; break;
        }
        break;
      case ineTotalAPagar: {
        // Taken from the component before the lock, so that FEstado is held just for reading the
        // record.
        const platform::Decimal pendentes = oZUZiTEF->RespostasPendentes().TotalPago();
        std::lock_guard lock(FEstado);
        // What the POS gave as paid less what the pending cards already cover: 100.00 with 30.00
        // pending answers 70.00.
        pResposta = NumeroInfoECF(DecimalDaMoedaTEF(FVenda.ValorPago) - pendentes);
        break;
      }
    }
  };

  tef.OnMudaEstadoResp = [this](TZUZiTEFDRespEstado) { AdicionarLinhaLog("EventoOnMudaEstadoResp"); };

  // The cast is to a reference, so a gateway of another class under this type throws std::bad_cast
  // here, at wiring time, and not at the first event.
  auto& clisitef = dynamic_cast<TZUZiTEFDCliSiTef&>(*tef.Gateway(gpCliSiTef));
  clisitef.OnExibeMenu = [this](const std::string& pTitulo, const std::vector<std::string>& pOpcoes,
                                int32_t& pItemSelecionado, bool& pVoltarMenu) {
    std::string opcoes;
    for (const auto& o : pOpcoes) opcoes += o + "\r\n";
    AdicionarLinhaLog("EventoCliSiTefOnExibeMenu: " + pTitulo + "\r\n" + opcoes);
    MenuJanelaTEF(pTitulo, pOpcoes, pItemSelecionado, pVoltarMenu);
  };
  clisitef.OnObtemCampo = [this](const std::string& pTitulo, int32_t pTamanhoMinimo, int32_t pTamanhoMaximo,
                                 int32_t pTipoCampo, TZUZiTEFDCliSiTefOperacaoCampo pOperacao, std::string& pResposta,
                                 bool& pDigitado, bool& pVoltarMenu) {
    AdicionarLinhaLog("EventoCliSiTefOnObtemCampo: " + pTitulo);
    // Set first because the automatic answers below return early: each of them must look like a
    // typed answer with no step back.
    pVoltarMenu = false;
    pDigitado = true;
    if (!pResposta.empty()) {
      AdicionarLinhaLog("Resposta automática:" + pResposta);
      return;
    }
    // Answered with zero without asking the operator. It is tested after the arriving answer,
    // which wins when there is one.
    if (pTipoCampo == 504) {
      pResposta = "0";
      AdicionarLinhaLog("Resposta automática Taxa:" + pResposta);
      return;
    }
    if (pTipoCampo == 505) {
      if (binformadaparcelas) {
        // The library asks again only when the given count was refused: the sale stops.
        pDigitado = false;
        TEF_CancelarOperacao();
        return;
      }
      {
        std::lock_guard lock(FEstado);
        // The count comes from the sale record: a sale in 3 instalments answers "3" and no window
        // opens. The mark set below makes a second question for the same count stop the operation.
        pResposta = std::to_string(FVenda.QtdParcelas);
      }
      AdicionarLinhaLog("Resposta automática parcelas:" + pResposta);
      binformadaparcelas = true;
      return;
    }
    // Amounts get the currency field and codes the digits-only one; any other operation, masked
    // text included, takes free text.
    const TTipoCampo tipo = pOperacao == tcDouble                             ? tcoCurrency
                            : (pOperacao == tcCMC7 || pOperacao == tcBarCode) ? tcoNumeric
                                                                               : tcoString;
    // The typed characters are hidden for masked text and also for field type 500, whatever its
    // operation.
    CampoJanelaTEF(pTitulo, pTamanhoMinimo, pTamanhoMaximo, tipo, pOperacao == tcStringMask || pTipoCampo == 500,
                   pResposta, pDigitado, pVoltarMenu);
  };

  auto& auttar = dynamic_cast<auttarweb::TZUZiTEFDAuttarWeb&>(*tef.Gateway(gpAuttarWeb)).API();
  auttar.OnExibeMenu = MenuJanelaTEF;
  // No automatic answers here, unlike CliSiTef: every field asked for opens a window, and the
  // field type is ignored.
  auttar.OnObtemCampo = [](const std::string& pTitulo, int32_t pTamanhoMinimo, int32_t pTamanhoMaximo, int32_t,
                           auttarweb::TZUZiTEFAuttarWebOperacaoCampo pOperacao, std::string& pResposta,
                           bool& pDigitado, bool& pVoltarMenu) {
    const TTipoCampo tipo = pOperacao == auttarweb::tcDouble                                        ? tcoCurrency
                            : (pOperacao == auttarweb::tcCMC7 || pOperacao == auttarweb::tcBarCode) ? tcoNumeric
                                                                                                   : tcoString;
    CampoJanelaTEF(pTitulo, pTamanhoMinimo, pTamanhoMaximo, tipo, pOperacao == auttarweb::tcStringMask, pResposta,
                   pDigitado, pVoltarMenu);
  };
  auttar.OnGravarLog = [this](const std::string& pLinha, bool& pTratado) {
    AdicionarLinhaLog(pLinha);
    pTratado = false;
  };

  LigaEventosPayGoWeb();
}

void TVexollTEFWS::ExibeMensagemPayGoWeb(const std::string& pMensagem, int pTerminal, int pMilissegundos) {
  using namespace gateways::paygoweb;
  const auto terminal = static_cast<TZUZiTEFPGWebAPITerminalMensagem>(pTerminal);
  // Only a negative time counts as timeless; zero goes on to the window below.
  if (pMensagem.empty() || pMilissegundos < 0) {
    const std::string texto = pMensagem.empty() ? " " : pMensagem;
    // A terminal value that is neither customer nor operator changes no message.
    if (terminal == tmCliente)
      MensagemTEF(nullptr, &texto);
    else if (terminal == tmOperador)
      MensagemTEF(&texto, nullptr);
    return;
  }
  ExibeMensagemTEF("", pMensagem, false, false, pMilissegundos);
}

void TVexollTEFWS::LigaEventosPayGoWeb() {
  using namespace gateways;
  using namespace gateways::paygoweb;
  auto& paygoweb = dynamic_cast<TZUZiTEFDPayGoWeb&>(*oZUZiTEF->Gateway(gpPayGoWeb));
  TZUZiTEFPGWebAPI& api = paygoweb.API();

  api.OnAguardaPinPad = [this](TZUZiTEFPGWebAPIOperacaoPinPad pOperacao, bool& pCancelar) {
    // Indexed by the enum's value, so the names must keep its order; a value added there needs its
    // name at the same position here.
    static const char* const nomes[] = {"ppGetCard", "ppGetPIN", "ppGetData", "ppGoOnChip", "ppFinishChip",
                                        "ppConfirmData", "ppGenericCMD", "ppDataConfirmation", "ppDisplay",
                                        "ppGetUserData", "ppWaitEvent", "ppRemoveCard", "ppGetPINBlock",
                                        "ppTestKey", "ppLerQRCode"};
    AdicionarLinhaLog(std::string("EventoPayGoWebAguardaPinPad: ") + nomes[pOperacao]);
    // The flag is used up by the wait it stops. Otherwise the state changes at the first call
    // alone, and later calls of the same wait find it set and do nothing.
    if (FCanceladoPeloOperador.exchange(false)) {
      pCancelar = true;
    } else if (GetStatusVenda() != stsAguardandoTEF) {
      SetStatusVenda(stsAguardandoTEF);
      FCanceladoPeloOperador = false;
    }
  };

  paygoweb.OnAvaliarTransacaoPendente = [this](uint32_t& pStatus, const std::string& pMensagem, TZUZiTEFDResp&) {
    int resposta = mrNone;
    // Asked through the component's own event, so it takes the path of any other question: logged,
    // and with the keyboard released while it is open.
    oZUZiTEF->OnExibeMsg(opmYesNo, pMensagem + "\r\n\r\nConfirmar ?", resposta);
    // Only an explicit "No" reverses the transaction; every other result of the window confirms
    // it.
    pStatus = resposta == mrNo ? paygo::PWCNF_REV_PWR_AUT : paygo::PWCNF_CNF_MANU_AUT;
  };

  api.OnExibeMensagem = [this](const std::string& pMensagem, TZUZiTEFPGWebAPITerminalMensagem pTerminal,
                               int pMilissegundos) { ExibeMensagemPayGoWeb(pMensagem, pTerminal, pMilissegundos); };

  api.OnExibeMenu = [this](const std::string& pTitulo, const std::vector<std::string>& pOpcoes,
                           int& pItemSelecionado, bool& pCancelado) {
    std::string opcoes;
    for (const auto& o : pOpcoes) opcoes += o + "\r\n";
    AdicionarLinhaLog("EventoPayGoWebExibeMenu: " + pTitulo + "\r\n" + opcoes);
    // A menu without options counts as cancelled and shows no window; the check also protects the
    // front() call below.
    if (pOpcoes.empty()) {
      pCancelado = true;
      return;
    }
    TfrmMenuTEF menu;
    menu.SetTitulo(pTitulo);
    menu.Opcoes = pOpcoes;
    // This event can answer only with an option or a cancellation, so the window offers no step
    // back.
    menu.VoltarVisivel = false;
    // Shortcut keys are used when the options come numbered, judged by the first one alone, as in
    // "1 - Crédito".
    menu.UsaTeclasDeAtalho = pOpcoes.front().starts_with("1 - ");
    if (menu.Mostrar() == mrOk)
      pItemSelecionado = menu.ItemSelecionado;
    else
      pCancelado = true;
  };

  api.OnObtemCampo = [this](const TZUZiTEFPGWebAPIDefinicaoCampo& pDefinicao, std::string& pResposta, bool&,
                            bool& pCancelado) {
    AdicionarLinhaLog("EventoPayGoWebObtemCampo: " + pDefinicao.Titulo);
    TFrmObtemCampoTEF campo;
    campo.SetTitulo(pDefinicao.Titulo);
    campo.TamanhoMaximo = pDefinicao.TamanhoMaximo;
    campo.TamanhoMinimo = pDefinicao.TamanhoMinimo;
    // The window starts from the definition's initial value; what pResposta held on arrival is not
    // used.
    campo.SetResposta(pDefinicao.ValorInicial);
    campo.Ocultar = pDefinicao.OcultarDadosDigitados;
    campo.SetMascara(pDefinicao.MascaraDeCaptura);
    campo.VoltarVisivel = false;
    const std::string& mascara = pDefinicao.MascaraDeCaptura;
    // A money mask decides the field's type by itself, ahead of the permitted input types, which
    // are then not looked at.
    const bool moeda = mascara.find("R$") != std::string::npos || mascara.find("@,@@") != std::string::npos;
    if (moeda) {
      campo.TipoCampo = tcoCurrency;
    } else {
      switch (pDefinicao.TiposEntradaPermitidos) {
        case pgApenasLeitura: campo.SomenteLeitura = true; break;
        case pgtNumerico: campo.TipoCampo = tcoNumeric; break;
        case pgtAlfabetico: campo.TipoCampo = tcoAlfa; break;
        case pgtAlfaNum: campo.TipoCampo = tcoAlfaNum; break;
        default: campo.TipoCampo = tcoString; break;
      }
    }
    pCancelado = campo.Mostrar() != mrOk;
    // Copied even when the window was cancelled, so pCancelado has to be read before the answer.
    pResposta = campo.Resposta();
    if (moeda) {
      // Money goes back as bare digits, with symbol and separators dropped: "R$ 1.234,56" becomes
      // "123456", the amount in cents.
      std::string digitos;
      for (char c : pResposta)
        if (c >= '0' && c <= '9') digitos += c;
      pResposta = digitos;
    }
  };
}

}  // namespace vx::payment
