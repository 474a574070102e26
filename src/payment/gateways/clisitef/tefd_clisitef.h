#pragma once
// The CliSiTef gateway: card payments, cheques, cancellations, pre-authorisations and
// administrative functions run as a dialogue driven by the CliSiTef library. The gateway
// starts a function, then asks the library for its next command and answers it (messages,
// menus and fields through its events and the component, result fields recorded into the
// answer) until the library reports the end. Confirmation and undoing are one library call
// each, keyed by the fiscal document, at most once per document and request.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "payment/gateways/tefd_class.h"

namespace vx::payment::gateways {

class TZUZiTEFCliSiTefAPI;
class TZUZiTEFDRespCliSiTef;

enum TZUZiTEFDCliSiTefOperacaoCampo : int32_t { tcString, tcDouble, tcCMC7, tcBarCode, tcStringMask };

using TZUZiTEFDCliSiTefExibeMenu =
    std::function<void(const std::string& Titulo, const std::vector<std::string>& Opcoes, int32_t& ItemSelecionado,
                       bool& VoltarMenu)>;
using TZUZiTEFDCliSiTefObtemCampo =
    std::function<void(const std::string& Titulo, int32_t TamanhoMinimo, int32_t TamanhoMaximo, int32_t TipoCampo,
                       TZUZiTEFDCliSiTefOperacaoCampo Operacao, std::string& Resposta, bool& Digitado,
                       bool& VoltarMenu)>;

class TZUZiTEFDCliSiTef : public TZUZiTEFDClass {
 public:
  explicit TZUZiTEFDCliSiTef(TZUZiTEFD& pTEFD);
  ~TZUZiTEFDCliSiTef() override;

  // --- settings ---
  std::string EnderecoIP, CodigoLoja, NumeroTerminal, CNPJEstabelecimento, CNPJSoftwareHouse, Operador;
  int32_t PortaPinPad = 0;
  // name=value lines added to the library's configuration.
  std::vector<std::string> ParametrosAdicionais;
  std::string Restricoes;
  int32_t OperacaoATV = 111, OperacaoADM = 110, OperacaoCRT = 0, OperacaoCHQ = 1, OperacaoCNC = 200,
          OperacaoPRE = 115, OperacaoReImpressao = 112;
  TZUZiTEFDCliSiTefExibeMenu OnExibeMenu;
  TZUZiTEFDCliSiTefObtemCampo OnObtemCampo;
  bool ExibirErroRetorno = false;
  bool UsaUTF8 = false;
  std::string PinPadChaveAcesso, PinPadIdentificador;

  // Empty reads as the current time "hhmmss".
  std::string DocumentoFiscal() const;
  void SetDocumentoFiscal(const std::string& pValor) { FDocumentoFiscal = pValor; }
  // 0 reads as now.
  platform::TDateTime DataHoraFiscal() const;
  void SetDataHoraFiscal(platform::TDateTime pValor) { FDataHoraFiscal = pValor; }
  // The prepared answers: "code=value" lines.
  const std::vector<std::string>& Respostas() const { return FRespostas; }
  std::string PathDLL() const;
  void SetPathDLL(const std::string& pValor);
  int32_t UltimoSTS() const { return FUltimoSTS; }
  TZUZiTEFCliSiTefAPI& API() { return *FAPI; }

  // --- the base's steps and flows ---
#include "payment/gateways/clisitef/tefd_clisitef_sobreposicoes.inc"

  // --- the library's own operations ---
  // The document is taken by value: callers hand over an answer's reading, which the next
  // reading of the answer replaces.
  // pProprio: the answer of the function being settled (the current answer when none is
  // given); the library knows a function by the start written in it.
  void FinalizarTransacao(bool pConfirma, std::string pDocumentoVinculado,
                          const std::string& pParametrosAdicionais = "", TZUZiTEFResp* pProprio = nullptr);
  int32_t DefineMensagemPermanentePinPad(const std::string& pMensagem);
  int32_t ObtemQuantidadeTransacoesPendentes(platform::TDateTime pData, const std::string& pCupomFiscal);
  int32_t EnviaRecebeSiTefDireto(int16_t RedeDestino, int16_t FuncaoSiTef, int16_t OffsetCartao,
                                 const std::string& DadosTx, std::string& DadosRx, int16_t& CodigoResposta,
                                 int16_t TempoEsperaRx, const std::string& CupomFiscal, bool Confirmar,
                                 const std::string& pOperador);
  int32_t ValidaCampoCodigoEmBarras(const std::string& Dados, int16_t& Tipo);
  bool VerificaPresencaPinPad();
  std::string ObtemDadoPinPadDiretoEx(int32_t TipoDocumento, const std::string& ChaveAcesso,
                                      const std::string& Identificador);

 private:
  TZUZiTEFDRespCliSiTef& RespCliSiTef();
  // The library's discount handling is offered to a payment.
  bool SuportaDesconto() const;
  int32_t FazerRequisicao(int32_t pFuncao, const std::string& pHeader,
                          const platform::Decimal& pValor = platform::Decimal::DeInteiro(0),
                          const std::string& pDocumento = "", const std::string& pRestricoes = "");
  int32_t ContinuarRequisicao();
  // A function run whole: started, its capture loop and, on an error status, its message.
  int32_t ExecutaFuncao(int32_t pFuncao, const std::string& pHeader, const platform::Decimal& pValor,
                        const std::string& pDocumento, const std::string& pRestricoes);
  void AvaliaErro(int32_t pSts);
  // "CliSiTEF não inicializado" unless the gateway is initialised: a released or never
  // configured library is not reached.
  void ExigeInicializado() const;
  // After an exception inside the capture loop: the library's function is interrupted.
  // The final status, or kSemStatus when the library did not answer.
  int32_t AbandonaCaptura(char* pBuffer);
  // The capture's state back to rest, so the gateway takes the next request.
  void EncerraCaptura();
  // Undoes at the library the function whose answer is in Resp; false when the library
  // could not be reached (the function stays pending, with its backup, for the sale's end).
  bool DesfazFuncao();
  void ConfirmaCancelamento();
  void DesfazAbandonadas(const std::string& pDocumento);
  // The backup line marking a function whose call the library held past the bound.
  static constexpr int32_t kLinhaSemRespostaCliSiTef = 152;
  // Keeps the function whose answer is in Resp pending for the sale's end: its backup file.
  void MantemPendente();
  // Runs what follows an approved function; when it raises before the answer was handed to
  // the pending answers or settled, the function is undone (or kept pending) first.
  bool ProcessaAprovada(const std::function<bool()>& pProcessa);
  // ProcessarResposta of an approved function, so.
  bool ProcessaRespostaAprovada();
  // The fiscal date and time the function in Resp was started with, else 0.
  platform::TDateTime DataHoraFiscalResposta(TZUZiTEFResp* pResp = nullptr);
  // The sale's pending answer of that card, or null.
  TZUZiTEFResp* RespostaPendente(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
                                 const std::string& pDocumentoVinculado);
  void DefineResposta(int32_t pCampo, const std::string& pValor);
  std::string ValorResposta(int32_t pCampo) const;

  std::unique_ptr<TZUZiTEFCliSiTefAPI> FAPI;
  std::string FDocumentoFiscal;
  platform::TDateTime FDataHoraFiscal = 0;
  std::vector<std::string> FRespostas;
  int32_t FUltimoSTS = 0;
  bool FIniciouRequisicao = false, FReimpressao = false, FCancelamento = false;
  std::string FDocumentosProcessados;
  std::string FArqBackUp;
};

}  // namespace vx::payment::gateways
