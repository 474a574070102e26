#pragma once
// TVexollTEFWS, the IVexollTEFWS SOAP service: card payments for the POS through one card
// payment component, the sale record in "Venda.ini" and the settings given by the POS. The
// outcome of most operations reaches the POS as JSON notifications posted to the address
// given at activation.
//
// One operation runs at a time: another one started meanwhile fails at once (a SOAP fault,
// or -1 with "Operação TEF em andamento" as the last error) and changes nothing. The
// cancellation request and the getters stay callable while an operation runs; they read
// the record and the messages under a lock of their own, and the cancellation flag the
// running operation's wait reads is atomic.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "payment/gateways/livro_tef.h"
#include "payment/gateways/tefd_tipo.h"
#include "payment/venda_tef.h"
#include "payment/venda_tef_remoto.h"
#include "platform/ansi_string.h"
#include "platform/datetime.h"
#include "platform/decimal.h"

namespace vx::payment {

class TZUZiTEFD;

// The AuttarWeb function code of a CliSiTef one.
int32_t ConverteOperacaoClisitefToAuttar(int32_t pOperacao, int32_t pQtdParcelas);

class TVexollTEFWS {
 public:
  TVexollTEFWS();
  ~TVexollTEFWS();
  TVexollTEFWS(const TVexollTEFWS&) = delete;
  TVexollTEFWS& operator=(const TVexollTEFWS&) = delete;

  int32_t TEF_Ativar(const std::string& pCNPJEstabelecimento, const std::string& pCNPJSoftwareHouse,
                     const std::string& pEnderecoIP, const std::string& pNumeroTerminal, const std::string& pCodigoLoja,
                     const std::string& pRazaoSocial, const std::string& pRegistroCertificacao,
                     const std::string& pNomeAplicacao, const std::string& pVersaoAplicacao,
                     const std::string& pSoftwareHouse, int32_t pPortaPinPad, int32_t pTipoTEF,
                     const std::string& pEnderecoRetorno, const std::string& pCodigoEstabelecimento);
  int32_t TEF_GetUltimoErro(platform::AnsiString& Buffer);
  std::string TEF_GetUltimaMsgCliente();
  std::string TEF_GetUltimaMsgOperador();
  TStatusVenda TEF_GetStatusVenda();
  int32_t TEF_GetObtemQuantidadeTransacoesPendentes(platform::TDateTime Data, const std::string& CupomFiscal);
  int32_t TEF_CancelarVenda();
  int32_t TEF_GetCancelarVenda();
  int32_t TEF_FinalizarVenda();
  // The amounts as the POS wrote them: each must be money in whole cents (pValor not negative),
  // else the call fails with the POS's text and why, TEF_GetUltimoErro says the same, and
  // nothing is recorded or sent.
  void TEF_FazerPagamento(const std::string& pIndice, int32_t pFuncao, int32_t pQtdParcelas, platform::Decimal pValor,
                          platform::Decimal pValorPago, platform::Decimal pTotalVenda, const std::string& pDocumento,
                          const std::string& pRestricoes);
  void TEF_CancelarOperacao();
  void TEF_FazerCancelamento(int32_t pFuncao, const std::string& pRede, const std::string& pNSU,
                             const std::string& pDocumento, platform::TDateTime pDataHoraTransacao,
                             platform::Decimal pValor);
  void TEF_Desativar();
  void TEF_Administrativo();
  void TEF_CargaPinPad(int32_t pFuncao);
  void TEF_SetViaClienteReduzida(bool pViaClienteReduzida);
  void TEF_SetArqLOG(const std::string& pArqLOG);
  void TEF_SetTrocoMaximo(int32_t pTrocoMaximo);
  void TEF_SetMultiplosCartoes(bool pMultiplosCartoes);
  void TEF_SetNumeroMaximoCartoes(int32_t pNumeroMaximoCartoes);
  void TEF_SetSuportaDesconto(bool pSuportaDesconto);
  void TEF_SetSuportaSaque(bool pSuportaSaque);
  void TEF_SetDefineMensagemPermanentePinPad(const std::string& pMensagemPermanentePinPad);
  TVendaTEFRemoteOut TEF_GetDadosVenda();

  // --- for the component's handlers ---
  // Posts {"Mensagem","Retorno"} to the callback address; a failure is logged only. True when
  // the POS took it (a 2xx answer).
  bool Notificar(const std::string& pMensagem, const std::string& pRetorno);
  // Keeps both messages (absent ones empty) and notifies them with "Aberto".
  void MensagemTEF(const std::string* pOperador, const std::string* pCliente);
  // The receipt copy's highlight: its text with the seconds left, for three seconds, then
  // the operator message that was there.
  void DestaqueVia(const std::string& pMensagem);
  int ExibeMensagemTEF(const std::string& pTitulo, const std::string& pMensagem, bool pExibeIcon, bool pPergunta,
                       int pEspera);
  void AdicionarLinhaLog(const std::string& pTexto);
  void AdicionarLinhaImpressao(const std::string& pTexto);
  void SetStatusVenda(TStatusVenda pStatus);
  TStatusVenda GetStatusVenda();
  void FinalizaOperacao();
  void CancelarPendente();
  const std::string& UltimaImagemComprovante() const { return cUltimaImagemComprovante; }

 private:
  class TOperacao;
  int32_t DoTratarCodigoDeErro(const std::exception& e);
  int32_t Ocupado();
  // pDocumento: the fiscal document the POS gave the operation, kept in the record.
  void IniciarOperacao(const std::string& pDocumento = "");
  // The document the CliSiTef gateway's next function goes to the library with (empty: the
  // function's time, as for a call that names none).
  void DocumentoCliSiTef(const std::string& pDocumento);
  // The POS's permanent pin pad message, for CliSiTef (the one gateway that keeps one) when it
  // is the current gateway.
  void MensagemPermanenteCliSiTef();
  // The CliSiTef library's count of its pending transactions, whatever the current gateway.
  int32_t PendentesCliSiTef(platform::TDateTime pData, const std::string& pCupomFiscal);
  // The function the POS named for a payment, a cancellation or an administrative function,
  // set on the current gateway when it takes one (AuttarWeb in its own numbering).
  void DefineFuncaoCRT(int32_t pFuncao, int32_t pQtdParcelas, const std::string& pRestricoes,
                       const std::string& pDocumento);
  void DefineFuncaoCNC(int32_t pFuncao);
  // Also "PinPad não encontrado." when CliSiTef's pin pad does not answer.
  void DefineFuncaoADM(int32_t pFuncao);
  void Configurar();
  // The sale the POS is in: the record's document, else the one the sale's file kept (the
  // service started again since its payment).
  std::string DocumentoVendaAtual() { return VendaAtualTEF().Documento; }
  // The sale at hand as the ledger knows it: the one in memory, or the recorded one after a
  // restart.
  gateways::TVendaLivroTEF VendaAtualTEF();
  // The sale instance ends (the POS ended or cancelled the sale): the next card with its
  // document starts another sale. In memory and in the record.
  void EncerraInstanciaVenda(const gateways::TVendaLivroTEF& pVenda);
  // The ledger's folder, whether or not a component exists.
  std::string PastaLivroTEF() const;
  // The marks of the sale this process answered ended go: the POS's next word came after it.
  void LargaFinalizadasRespondidas();
  // The entry's NSU, as its gateway reads it ("" when none does).
  std::string NSUEntradaTEF(const gateways::TEntradaLivroTEF& pEntrada) const;
  // The entry of the payment's approval notes whether the POS was told of it (pAviso: told,
  // or not known while the notification goes or after it failed).
  void AnotaAvisoPDV(char pAviso);
  // The POS read the sale's state after an approval whose notification failed: it knows of
  // it. Noted at once, and written into the approval's entry by the next operation (which
  // owns the gateway's copy of it).
  void AvisoLidoPeloPDV();
  void AplicaAvisoLido();
  // The POS's word on the sale written into every approval of the ledger before anything is
  // sent; an approval whose word could not be written fails the call.
  void AnotaLivroTEF(gateways::TEventoLiquidacaoTEF pEvento, const gateways::TVendaLivroTEF& pVenda);
  // The sale's approvals the event still leaves unsettled, named for the POS; empty when none.
  std::string PendentesDaVendaTEF(gateways::TEventoLiquidacaoTEF pEvento, const gateways::TVendaLivroTEF& pVenda);
  // EZUZiTEFDErro when another gateway holds approvals of the recorded sale that the POS has
  // not ended: a sale is settled on the gateway that approved it.
  void VerificaOutroGatewayTEF(gateways::TZUZiTEFDTipo pTipo);
  void LigaEventos();
  void LigaEventosPayGoWeb();
  // The PayGo Web library's message: an empty or timeless one replaces the operator or
  // customer message; any other is shown, closing by itself after its time.
  void ExibeMensagemPayGoWeb(const std::string& pMensagem, int pTerminal, int pMilissegundos);
  bool VerificaPresencaPinPad();
  // "TEF não inicializado" (the state noted and logged) without a component.
  void ExigeComponente(const std::string& pOperacao);
  // Copies the last pending answer's identification and receipts into the record.
  void CopiaUltimaResposta(bool pValores);
  // The bodies of TEF_FazerPagamento, TEF_FazerCancelamento and TEF_Administrativo, whose
  // failures those log.
  void FazerPagamento(const std::string& pIndice, int32_t pFuncao, int32_t pQtdParcelas,
                      const platform::Decimal& pValor, const platform::Decimal& pValorPago,
                      const platform::Decimal& pTotalVenda, const std::string& pDocumento,
                      const std::string& pRestricoes);
  void FazerCancelamento(int32_t pFuncao, const std::string& pRede, const std::string& pNSU,
                         const std::string& pDocumento, platform::TDateTime pDataHoraTransacao,
                         const platform::Decimal& pValor);
  // The amount checked by the card amounts' rule; a refusal is also the last error.
  platform::Decimal ValorDoPDV(const platform::Decimal& pValor, const std::string& pNome, bool pTransacao);
  void Administrativo();

  std::mutex FOperacaoEmCurso;    // held by the running operation
  mutable std::mutex FEstado;     // the record, the messages and the last error
  std::unique_ptr<TZUZiTEFD> oZUZiTEF;
  std::string cUltimoErro;
  std::string cUltimaMsgOperador, cUltimaMsgCliente;
  bool binformadaparcelas = false;
  std::string cUltimaImagemComprovante;
  TVendaTEF FVenda;
  std::atomic<bool> FCanceladoPeloOperador{false};
  double FTempoDeEspera = 0;
  int32_t FTestePayGo = 0;
  TConfiguracoesTEF FConfiguracao;
  int32_t FCancelarVendaOK = 0;
  // The entry of the last approval whose notification failed, until the POS reads the state
  // (FAvisoLido) or another payment starts. Under FEstado.
  std::string FArqAvisoIncerto;
  bool FAvisoLido = false;
  // The marks of the sale this process ended and answered 1, once that answer reached the POS
  // whole: they go at its next operation. (Marks stay when the POS's wait ran out before the
  // answer, when its next word came before the answer was out, or when the process died: the POS
  // may never have heard the end.) Shared with the HTTP front, which says when the answer is out.
  struct TFimRespondido {
    std::mutex M;
    std::condition_variable Saiu;  // the end's answer went out (whole or not)
    uint64_t Fim = 0;  // the end answered last; a later word of the POS counts it unheard
    // The end whose answer is on its way to the POS (0: none): a word of the POS that comes
    // meanwhile, on another connection, waits for the outcome (it can read the answer's bytes
    // before the front has finished with them).
    uint64_t EmEntrega = 0;
    std::vector<std::string> AEntregar, Entregues;
  };
  std::shared_ptr<TFimRespondido> FFimRespondido = std::make_shared<TFimRespondido>();
  // Why the POS's last TEF_Ativar of another gateway was refused (a sale open on this one), until
  // a TEF_Ativar goes past that check: a payment meanwhile would run on the gateway the POS asked
  // to leave. Held by the operation in progress.
  std::string FTrocaRecusada;
};

// Registers IVexollTEFWS with the SOAP registry.
void RegistraVexollTEFWS();

}  // namespace vx::payment
