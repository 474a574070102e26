#pragma once
// The card payment client component: one object of every gateway, one of them current,
// the transaction operations forwarded to it, and the services the gateways need from the
// point of sale (messages, keyboard lock, the fiscal printer), all reached through events
// that its user sets.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "payment/gateways/tefd_class.h"
#include "payment/gateways/tefd_enums.h"
#include "payment/gateways/tefd_resp.h"
#include "payment/gateways/tefd_tipo.h"
#include "payment/resultado_modal.h"
#include "platform/datetime.h"
#include "platform/decimal.h"

namespace vx::payment {

using gateways::TZUZiTEFDClass;
using gateways::TZUZiTEFDInfoECF;
using gateways::TZUZiTEFDOperacaoECF;
using gateways::TZUZiTEFDOperacaoMensagem;
using gateways::TZUZiTEFDReq;
using gateways::TZUZiTEFDReqEstado;
using gateways::TZUZiTEFDResp;
using gateways::TZUZiTEFDRespEstado;
using gateways::TZUZiTEFDRespostasPendentes;
using gateways::TZUZiTEFDTipo;
using gateways::TZUZiTEFDTipoRelatorio;

// The default a caller passes to InfoECFAsDouble when the number is mandatory.
inline constexpr double kInfoECFObrigatorio = -98787158;

// One form of payment of the sale's pending answers: the fiscal printer's index, the order
// of the payment in the receipt and the sum of the answers' totals (exact, on the decimal).
struct TZUZiTEFDGrupoRespostasPendentes {
  std::string IndiceFPG_ECF;
  int32_t OrdemPagamento = 0;
  platform::Decimal Total = platform::Decimal::DeInteiro(0);
};
using TZUZiTEFDArrayGrupoRespostasPendentes = std::vector<TZUZiTEFDGrupoRespostasPendentes>;

// The identification of the point-of-sale application; every value is kept trimmed.
class TZUZiTEFDIdentificacao {
 public:
  const std::string& NomeAplicacao() const { return FCampos[0]; }
  void SetNomeAplicacao(const std::string& pValor) { Define(0, pValor); }
  const std::string& VersaoAplicacao() const { return FCampos[1]; }
  void SetVersaoAplicacao(const std::string& pValor) { Define(1, pValor); }
  const std::string& SoftwareHouse() const { return FCampos[2]; }
  void SetSoftwareHouse(const std::string& pValor) { Define(2, pValor); }
  const std::string& RazaoSocial() const { return FCampos[3]; }
  void SetRazaoSocial(const std::string& pValor) { Define(3, pValor); }
  const std::string& RegistroCertificacao() const { return FCampos[4]; }
  void SetRegistroCertificacao(const std::string& pValor) { Define(4, pValor); }

 private:
  void Define(int pIndice, const std::string& pValor);
  std::string FCampos[5];
};

class TZUZiTEFD {
 public:
  // Creates every gateway in the list order and makes the PayGo gateway current.
  TZUZiTEFD();
  TZUZiTEFD(const TZUZiTEFD&) = delete;
  TZUZiTEFD& operator=(const TZUZiTEFD&) = delete;
  virtual ~TZUZiTEFD() = default;

  // --- settings ---
  TZUZiTEFDIdentificacao Identificacao;
  bool ExibirMsgAutenticacao = true;
  int32_t EsperaMinimaMensagemFinal = 5;
  bool CHQEmGerencial = false;
  // The change a card payment may give past the balance, in reais (0: none).
  platform::Decimal TrocoMaximo = platform::Decimal::DeInteiro(0);
  bool SuportaSaque = true;
  bool SuportaDesconto = true;
  bool ImprimirViaClienteReduzida = false;
  bool ConfirmarAntesDosComprovantes = false;
  bool ControleDePendenciaExternoNaInicializacao = false;

  bool MultiplosCartoes() const { return FMultiplosCartoes; }
  void SetMultiplosCartoes(bool pValor);
  int32_t NumeroMaximoCartoes() const { return FNumeroMaximoCartoes; }
  void SetNumeroMaximoCartoes(int32_t pValor) { FNumeroMaximoCartoes = pValor < 0 ? 0 : pValor; }
  bool AutoAtivarGP() const { return FAutoAtivarGP; }
  void SetAutoAtivarGP(bool pValor);
  bool AutoEfetuarPagamento() const { return FAutoEfetuarPagamento; }
  void SetAutoEfetuarPagamento(bool pValor);
  bool AutoFinalizarCupom() const { return FAutoFinalizarCupom; }
  void SetAutoFinalizarCupom(bool pValor);
  int32_t NumVias() const { return FNumVias; }
  void SetNumVias(int32_t pValor);
  int32_t EsperaSTS() const { return FEsperaSTS; }
  void SetEsperaSTS(int32_t pValor);
  int32_t EsperaSleep() const { return FEsperaSleep; }
  void SetEsperaSleep(int32_t pValor);
  // Empty: the program's folder + "TEF" (set so on first read).
  const std::string& PathBackup();
  void SetPathBackup(const std::string& pValor);
  const std::string& ArqLOG() const { return FArqLOG; }
  void SetArqLOG(const std::string& pValor);

  // The POS's document of the sale in progress: every approval's backup is kept under it, and
  // only that sale's finishing confirms it.
  std::string DocumentoVenda;
  // The sale instance of that document (empty: none known), kept with every approval's backup.
  std::string InstanciaVenda;
  gateways::TVendaLivroTEF VendaLivro() const { return {DocumentoVenda, InstanciaVenda}; }
  // True while the gateways are being initialised (the activation settles what a stopped
  // run left).
  bool Ativando() const { return FAtivando; }

  // --- run-time state ---
  TZUZiTEFDTipo GPAtual() const { return FGPAtual; }
  void SetGPAtual(TZUZiTEFDTipo pValor);
  TZUZiTEFDClass& GPAtualClass() const { return *FTEF; }
  // The gateway object of a kind; null for gpNenhum or a number outside the kinds.
  TZUZiTEFDClass* Gateway(TZUZiTEFDTipo pTipo) const;
  // The gateways in the list order.
  const std::vector<std::shared_ptr<TZUZiTEFDClass>>& Gateways() const { return FGateways; }
  // Puts a gateway object in place of the one of its kind, keeping its list position
  // (the kinds whose implementation lives outside this module, and tests).
  void DefinirGateway(std::shared_ptr<TZUZiTEFDClass> pGateway);

  bool TecladoBloqueado() const { return FTecladoBloqueado; }
  TZUZiTEFDReqEstado EstadoReq() const { return FEstadoReq; }
  void SetEstadoReq(TZUZiTEFDReqEstado pValor);
  TZUZiTEFDRespEstado EstadoResp() const { return FEstadoResp; }
  void SetEstadoResp(TZUZiTEFDRespEstado pValor);
  TZUZiTEFDRespostasPendentes& RespostasPendentes() { return FRespostasPendentes; }

  // Views of the current gateway; the file names are empty unless it exchanges files.
  TZUZiTEFDReq& Req() const { return FTEF->Req(); }
  TZUZiTEFDResp& Resp() const { return FTEF->Resp(); }
  bool AguardandoResposta() const { return FTEF->AguardandoResposta(); }
  std::string ArqReq() const { return FTEF->TrocaArquivos() ? FTEF->ArqReq() : ""; }
  std::string ArqResp() const { return FTEF->TrocaArquivos() ? FTEF->ArqResp() : ""; }
  std::string ArqSTS() const { return FTEF->TrocaArquivos() ? FTEF->ArqSTS() : ""; }
  std::string ArqTmp() const { return FTEF->TrocaArquivos() ? FTEF->ArqTemp() : ""; }
  std::string GPExeName() const { return FTEF->TrocaArquivos() ? FTEF->GPExeName() : ""; }

  // --- events ---
  std::function<void(TZUZiTEFDOperacaoMensagem, const std::string&, int&)> OnExibeMsg;
  std::function<void(TZUZiTEFDOperacaoECF, TZUZiTEFDResp&, int&)> OnComandaECF;
  std::function<void(const std::string&, int, bool&)> OnAguardaResp;
  // The fiscal printer's events take the amount as the decimal: exact cents at any size.
  std::function<void(const std::string&, const std::string&, const platform::Decimal&, int&)> OnComandaECFAbreVinculado;
  std::function<void(TZUZiTEFDTipoRelatorio, int, const std::vector<std::string>&, int&)> OnComandaECFImprimeVia;
  std::function<void(TZUZiTEFDInfoECF, std::string&)> OnInfoECF;
  std::function<void(const platform::Decimal&, int&)> OnComandaECFSubtotaliza;
  std::function<void(const std::string&, const platform::Decimal&, int&)> OnComandaECFPagamento;
  std::function<void(const std::string&)> OnExibeQRCode;
  std::function<void(bool, bool&)> OnBloqueiaMouseTeclado;
  std::function<void(bool&)> OnRestauraFocoAplicacao;
  std::function<void(bool&)> OnLimpaTeclado;
  std::function<void(TZUZiTEFDReq&)> OnAntesFinalizarRequisicao;
  std::function<void(TZUZiTEFDRespostasPendentes&)> OnDepoisConfirmarTransacoes;
  std::function<void(TZUZiTEFDRespostasPendentes&)> OnDepoisCancelarTransacoes;
  std::function<void(TZUZiTEFDResp&)> OnAntesCancelarTransacao;
  std::function<void(TZUZiTEFDReqEstado)> OnMudaEstadoReq;
  std::function<void(TZUZiTEFDRespEstado)> OnMudaEstadoResp;
  std::function<void(TZUZiTEFDTipo, const std::string&, bool&)> OnGravarLog;

  // --- transaction operations (a kind other than gpNenhum is made current first) ---
  void Inicializar(TZUZiTEFDTipo pGP = gateways::gpNenhum);
  void DesInicializar(TZUZiTEFDTipo pGP = gateways::gpNenhum);
  bool Inicializado(TZUZiTEFDTipo pGP = gateways::gpNenhum);
  void AtivarGP(TZUZiTEFDTipo pGP = gateways::gpNenhum);
  void ATV(TZUZiTEFDTipo pGP = gateways::gpNenhum);
  bool ADM(TZUZiTEFDTipo pGP = gateways::gpNenhum);
  bool CRT(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
           const std::string& pDocumentoVinculado = "", int32_t pMoeda = 0, const std::string& pDadosAdicionais = "");
  bool CHQ(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
           const std::string& pDocumentoVinculado = "", const std::string& pCMC7 = "", char pTipoPessoa = ' ',
           const std::string& pDocumentoPessoa = "", platform::TDateTime pDataCheque = 0,
           const std::string& pBanco = "", const std::string& pAgencia = "", const std::string& pAgenciaDC = "",
           const std::string& pConta = "", const std::string& pContaDC = "", const std::string& pCheque = "",
           const std::string& pChequeDC = "", const std::string& pCompensacao = "",
           const std::string& pDadosAdicionais = "");
  bool CNC(const std::string& pRede, const std::string& pNSU, platform::TDateTime pDataHoraTransacao,
           const platform::Decimal& pValor, const std::string& pCodigoAutorizacaoTransacao = "",
           const std::string& pDadosAdicionais = "");
  void CNF(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
           const std::string& pDocumentoVinculado = "", const std::string& pDadosAdicionais = "");
  void NCN(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
           const platform::Decimal& pValor = platform::Decimal::DeInteiro(0),
           const std::string& pDocumentoVinculado = "", const std::string& pDadosAdicionais = "");
  bool PRE(const platform::Decimal& pValor, const std::string& pDocumentoVinculado = "", int32_t pMoeda = 0,
           const std::string& pDadosAdicionais = "");
  bool CDP(const std::string& pEntidade, std::string& pResposta);
  void ExibirMensagemPinPad(const std::string& pMensagem);

  // --- the pending answers of the sale (each answer's gateway is made current first) ---
  // Confirms the answers not yet confirmed; pApagar also deletes their files and empties the
  // list. An answer that keeps failing is left after a few tries with its backup, which the
  // next settling resolves.
  void ConfirmarTransacoesPendentes(bool pApagar = true);
  // Every enabled gateway cancels what it left pending; the list is emptied in any case.
  void CancelarTransacoesPendentes();
  // Takes out of the list the answers backed up under another sale's document: they are
  // never confirmed by this sale; their backups stay for their own sale or the activation.
  void SeparaRespostasOutraVenda();
  // Keeps among the pending answers (those the sale's end confirms and prints) only the ones
  // the ledger's rule has confirmed at the event (pEvento: the sale's end); the others (an
  // approval the POS was not told of, or may not have been) go out of the list, for the
  // ledger's loop to carry out what the rule orders from their entries.
  void SeparaRespostasPelaRegra(gateways::TEventoLiquidacaoTEF pEvento);
  // The pending answers take the intent their ledger entries now hold (the ledger wrote the
  // POS's word into the files): a copy in memory never writes an older word back.
  void SincronizaIntencoesPendentes();
  // Deletes the answers' files and empties the list; pManterNaoConfirmadas keeps the files
  // of the answers whose confirmation did not go through, for the next settling.
  // pManterPagamentos: the backups of confirmed card payments stay, for the ledger to let go
  // once the sale's end is done (the POS that never hears the end may still cancel them).
  void ApagarRespostasPendentes(bool pManterNaoConfirmadas = false, bool pManterPagamentos = false);
  // The forms of payment of the answers, by ascending payment order (equal orders keep
  // their first appearance).
  void AgruparRespostasPendentes(TZUZiTEFDArrayGrupoRespostasPendentes& pGrupos);
  // Walks the fiscal printer from sale or payment to a closed receipt, registering the
  // answers' payments unless the gateways did; gives the sale's transactions up when it
  // cannot.
  virtual void FinalizarCupom(bool pDesbloquearMouseTecladoNoTermino = true);
  // Prints the answers' receipt copies (in linked receipts, else in a management report),
  // then confirms the answers, or undoes them when the operator gives printing up.
  // pLivroEncerra: the sale's end, whose ledger lets the confirmed cards go when it is done.
  virtual void ImprimirTransacoesPendentes(bool pLivroEncerra = false);

  // --- services for the gateways ---
  int DoExibeMsg(TZUZiTEFDOperacaoMensagem pOperacao, const std::string& pMensagem, bool pTempoMinimo = false);
  void DoExibeQRCode(const std::string& pDados);
  int ComandarECF(TZUZiTEFDOperacaoECF pOperacao);
  int ECFSubtotaliza(const platform::Decimal& pDescAcres);
  int ECFPagamento(const std::string& pIndice, const platform::Decimal& pValor);
  int ECFAbreVinculado(const std::string& pCOO, const std::string& pIndice, const platform::Decimal& pValor);
  int ECFImprimeVia(TZUZiTEFDTipoRelatorio pTipoRelatorio, int pVia, const std::vector<std::string>& pImagemVia);
  char EstadoECF();
  std::string InfoECFAsString(TZUZiTEFDInfoECF pOperacao);
  double InfoECFAsDouble(TZUZiTEFDInfoECF pOperacao, double pPadrao = 0);
  // The same number to the cent as the decimal (0 when the answer is no number), for the
  // balance of the sale.
  platform::Decimal InfoECFAsDecimal(TZUZiTEFDInfoECF pOperacao);
  void AguardarTempoMinimoDeExibicao(platform::TDateTime pInicio);
  // There is no desktop input to lock, flush or bring forward here: these keep the state,
  // log and raise their events.
  void BloquearMouseTeclado(bool pBloqueia);
  void LimparTeclado();
  void RestaurarFocoAplicacao();

 private:
  void VerificaSemPendentes(bool pAtual, bool pNovo, const char* pPropriedade) const;
  // Runs pAcao on every pending answer with its gateway current, each tried a few times.
  // The message of the last answer the action failed on after its retries (that answer is
  // left pending); empty when every answer went through.
  std::string ParaCadaPendente(const std::string& pOperacao, const std::function<void(TZUZiTEFDResp&)>& pAcao);
  // Registers the groups' payments in the fiscal printer and numbers the answers.
  void RegistraPagamentosPendentes();
  // Closes a linked receipt or management report left open; pFinalizaCupom also closes a
  // sale. EZUZiTEFDECF "ECF não está LIVRE" when the printer is still not free.
  void LiberaECFParaImpressao(bool pFinalizaCupom);
  void GravaLogGP(const std::string& pTexto) { FTEF->GravaLog(pTexto); }
  int ResultadoEventoECF(const std::string& pEvento, bool pFeminino, int pResultado);

  bool FAtivando = false;
  bool FMultiplosCartoes = false;
  int32_t FNumeroMaximoCartoes = 0;
  bool FAutoAtivarGP = true;
  bool FAutoEfetuarPagamento = false;
  bool FAutoFinalizarCupom = true;
  int32_t FNumVias = 2;
  int32_t FEsperaSTS = 7;
  int32_t FEsperaSleep = 250;
  std::string FPathBackup;
  std::string FArqLOG;

  TZUZiTEFDTipo FGPAtual = gateways::gpNenhum;
  std::shared_ptr<TZUZiTEFDClass> FTEF;
  std::vector<std::shared_ptr<TZUZiTEFDClass>> FGateways;
  bool FTecladoBloqueado = false;
  TZUZiTEFDReqEstado FEstadoReq = gateways::reqNenhum;
  TZUZiTEFDRespEstado FEstadoResp = gateways::respNenhum;
  platform::TDateTime FTempoMsgOperador = 0;
  platform::TDateTime FTempoMsgCliente = 0;
  TZUZiTEFDRespostasPendentes FRespostasPendentes;
};

}  // namespace vx::payment
