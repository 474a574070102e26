/*
 * Carries the library's data requests to the application's handlers and brings the replies back.
 * ObterDados copies each TPW_GetData entry, answers it from a preset value when there is one, and
 * otherwise shows a menu, asks for a field or starts a pin pad operation. Chosen and typed replies
 * return through AdicionarParametro, while a pin pad capture is polled until the library reports
 * its end. Handlers run on the thread that called ObterDados, so that call waits for them. Pin pad
 * calls and the idle call share one mutex, because the idle procedure can fall due on a timer
 * during a capture.
 */
#pragma once
// Binding to PGWebLib, the PayGo Web client library: loading, initialisation, one
// transaction at a time driven through the library's execution loop, the answers to its data
// requests, the results, confirmation and undoing, and the idle procedure it asks for.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "payment/gateways/paygo/paygo_redes.h"
#include "payment/gateways/tef_resp.h"

namespace vx::platform {
// A forward declaration is enough because the class holds this type only through a unique_ptr.
class TVendorLibrary;
}

namespace vx::payment::gateways::paygoweb {

using paygo::EZUZiTEFPayGoWeb;

// One data request as the library fills it.
struct TPW_GetData {
  // The code under which the answer is normally sent back. Bar codes and typed cards are answered
  // under fixed codes instead.
  uint16_t wIdentificador;
  uint8_t bTipoDeDado;
  char szPrompt[84];
  // How many entries of the two tables below are filled. Readers cap it at 40, the size of those
  // tables.
  uint8_t bNumOpcoesMenu;
  // Text and value at the same index belong together: the user sees the text, and the library
  // receives the value.
  char vszTextoMenu[40][41];
  char vszValorMenu[40][256];
  char szMascaraDeCaptura[41];
  uint8_t bTiposEntradaPermitidos;
  uint8_t bTamanhoMinimo;
  uint8_t bTamanhoMaximo;
  uint32_t ulValorMinimo;
  uint32_t ulValorMaximo;
  uint8_t bOcultarDadosDigitados;
  uint8_t bValidacaoDado;
  uint8_t bAceitaNulo;
  char szValorInicial[41];
  uint8_t bTeclasDeAtalho;
  char szMsgValidacao[84];
  char szMsgConfirmacao[84];
  char szMsgDadoMaior[84];
  char szMsgDadoMenor[84];
  // Zero is the value that makes a typed card ask for the expiry date as well; any other value
  // skips that step.
  uint8_t bCapturarDataVencCartao;
  // 1 goes straight to typing the card. 2 keeps a cancelled reading from turning into typing,
  // though a fallback from the pin pad still does.
  uint32_t ulTipoEntradaCartao;
  uint8_t bItemInicial;
  // Zero is treated as one capture.
  uint8_t bNumeroCapturas;
  char szMsgPrevia[84];
  uint8_t bTipoEntradaCodigoBarras;
  uint8_t bOmiteMsgAlerta;
  uint8_t bIniciaPelaEsquerda;
  uint8_t bNotificarCancelamento;
  uint8_t bAlinhaPelaDireita;
};
// The library fills this struct as raw bytes, so a moved field must stop the build rather than
// shift the data behind it. The menu tables show the sums: 88 + 40 * 41 = 1728 for the values, and
// 1728 + 40 * 256 = 11968 for the mask. Two padding bytes after offset 12401 bring
// ulTipoEntradaCartao to 12404, and one at the end rounds 12499 up to 12500.
static_assert(sizeof(TPW_GetData) == 12500);
static_assert(offsetof(TPW_GetData, bNumOpcoesMenu) == 87);
static_assert(offsetof(TPW_GetData, vszValorMenu) == 1728);
static_assert(offsetof(TPW_GetData, szMascaraDeCaptura) == 11968);
static_assert(offsetof(TPW_GetData, ulValorMinimo) == 12012);
static_assert(offsetof(TPW_GetData, szValorInicial) == 12023);
static_assert(offsetof(TPW_GetData, bTeclasDeAtalho) == 12064);
static_assert(offsetof(TPW_GetData, bCapturarDataVencCartao) == 12401);
static_assert(offsetof(TPW_GetData, ulTipoEntradaCartao) == 12404);
static_assert(offsetof(TPW_GetData, szMsgPrevia) == 12410);
static_assert(offsetof(TPW_GetData, bTipoEntradaCodigoBarras) == 12494);
static_assert(offsetof(TPW_GetData, bAlinhaPelaDireita) == 12498);

enum TZUZiTEFPGWebAPIExibicaoQRCode { qreNaoSuportado, qreAuto, qreExibirNoPinPad, qreExibirNoCheckOut };
enum TZUZiTEFPGWebAPITerminalMensagem { tmTodas, tmOperador, tmCliente };
// The numeric order matters: OperacaoPinPad uses these values as indexes into its tables of names
// and library functions. A new operation must take the same position in both.
enum TZUZiTEFPGWebAPIOperacaoPinPad {
  ppGetCard, ppGetPIN, ppGetData, ppGoOnChip, ppFinishChip, ppConfirmData, ppGenericCMD, ppDataConfirmation,
  ppDisplay, ppGetUserData, ppWaitEvent, ppRemoveCard, ppGetPINBlock, ppTestKey, ppLerQRCode
};
// The fixed uint8_t base lets a library byte without a name here, such as 5, be cast and kept as
// it is.
enum TZUZiTEFPGWebAPITiposEntrada : uint8_t {
  pgApenasLeitura = 0, pgtNumerico = 1, pgtAlfabetico = 2, pgtAlfaNum = 3, pgtAlfaNumEsp = 7
};
// Values up to 6 come from the library. Those from 100 up are set by DefinicaoCampo from the
// request's identifier, and larger library values are turned into pgvNenhuma so that the two
// ranges cannot mix.
enum TZUZiTEFPGWebAPIValidacaoDado : uint8_t {
  pgvNenhuma = 0, pgvNaoVazio = 1, pgvDigMod10 = 2, pgvCPF_CNPJ = 3, pgvMMAA = 4, pgvDDMMAA = 5,
  pgvDuplaDigitacao = 6, pgvSenhaLojista = 100, pgvSenhaTecnica = 101, pgvQuantidadeParcelas = 102
};
enum TZUZiTEFPGWebAPITipoBarras : uint8_t { pgbDigitado = 1, pgbLeitor = 2, pgbDigitadoOuLeitor = 3 };

// What OnObtemCampo receives, with texts trimmed and flags turned into bool. The mask, the two
// lengths and AceitaNulo are for the handler to apply: ValidarResposta checks only the validation
// kind and, for numeric entry, the value range.
struct TZUZiTEFPGWebAPIDefinicaoCampo {
  std::string Titulo, MascaraDeCaptura;
  TZUZiTEFPGWebAPITiposEntrada TiposEntradaPermitidos = pgApenasLeitura;
  int TamanhoMinimo = 0, TamanhoMaximo = 0;
  uint32_t ValorMinimo = 0, ValorMaximo = 0;
  bool OcultarDadosDigitados = false;
  TZUZiTEFPGWebAPIValidacaoDado ValidacaoDado = pgvNenhuma;
  bool AceitaNulo = false;
  std::string ValorInicial;
  bool bTeclasDeAtalho = false;
  std::string MsgValidacao, MsgConfirmacao, MsgDadoMaior, MsgDadoMenor;
  TZUZiTEFPGWebAPITipoBarras TipoEntradaCodigoBarras = pgbDigitado;
  bool OmiteMsgAlerta = false;
};

using TZUZiTEFPGWebAPIExibeMenu =
    std::function<void(const std::string& Titulo, const std::vector<std::string>& Opcoes, int& ItemSelecionado,
                       bool& Cancelado)>;
using TZUZiTEFPGWebAPIObtemCampo = std::function<void(const TZUZiTEFPGWebAPIDefinicaoCampo& DefinicaoCampo,
                                                      std::string& Resposta, bool& Validado, bool& Cancelado)>;
using TZUZiTEFPGWebAPIExibeMensagem =
    std::function<void(const std::string& Mensagem, TZUZiTEFPGWebAPITerminalMensagem Terminal, int Milissegundos)>;
using TZUZiTEFPGWebAPIAguardaPinPad = std::function<void(TZUZiTEFPGWebAPIOperacaoPinPad Operacao, bool& Cancelar)>;
using TZUZiTEFPGWebAPIExibeQRCode = std::function<void(const std::string& Dados)>;
using TZUZiTEFPGWebAPIAvaliarTransacaoPendente =
    std::function<void(uint32_t& Status, const std::string& pszReqNum, const std::string& pszLocRef,
                       const std::string& pszExtRef, const std::string& pszVirtMerch, const std::string& pszAuthSyst)>;
using TZUZiGravarLog = std::function<void(const std::string& ALogLine, bool& Tratado)>;
using TZUZiTEFPGWebRelogio = std::function<std::chrono::system_clock::time_point()>;

class TZUZiTEFPGWebAPI {
 public:
  TZUZiTEFPGWebAPI();
  // Defined out of line because the unique_ptr members point to types that are incomplete here,
  // and deleting them needs the full definitions.
  ~TZUZiTEFPGWebAPI();
  TZUZiTEFPGWebAPI(const TZUZiTEFPGWebAPI&) = delete;
  TZUZiTEFPGWebAPI& operator=(const TZUZiTEFPGWebAPI&) = delete;

  // Settings.
  const std::string& PathLib() const { return FPathLib; }
  void SetPathLib(const std::string& pValor);
  const std::string& DiretorioTrabalho() const { return FDiretorioTrabalho; }
  void SetDiretorioTrabalho(const std::string& pValor);
  void SetNomeAplicacao(const std::string& pValor);
  void SetVersaoAplicacao(const std::string& pValor);
  void SetSoftwareHouse(const std::string& pValor);
  void SetNomeEstabelecimento(const std::string& pValor);
  const std::string& CNPJEstabelecimento() const { return FCNPJEstabelecimento; }
  void SetCNPJEstabelecimento(const std::string& pValor);
  void SetPontoCaptura(const std::string& pValor);
  std::string EnderecoIP, PortaTCP;
  // A negative port answers the library's question about pin pad use with "0"; zero and above
  // answer "1".
  int PortaPinPad = 0;
  bool SuportaSaque = false, SuportaDesconto = false, SuportaViasDiferenciadas = true,
       ImprimeViaClienteReduzida = false, UtilizaSaldoTotalVoucher = false, RemocaoCartaoPinPad = false,
       ExibeMensagemCheckout = true;
  TZUZiTEFPGWebAPIExibicaoQRCode ExibicaoQRCode = qreAuto;
  bool ConfirmarTransacoesPendentesNoHost = true, PerguntarCartaoDigitadoAposCancelarLeitura = false,
       AtualizaPGWebLibAutomaticamente = true;
  // Values given here win over the settings of this class when a menu, typed or authorisation
  // request is answered without the user. For a menu, the value must equal one of the offered
  // values exactly.
  TZUZiTEFParametros ParametrosAdicionais;
  // Where the working folder defaults to; the executable's folder unless a test sets it.
  std::string PastaPrograma;

  // Events.
  TZUZiTEFPGWebAPIExibeMenu OnExibeMenu;
  // Setting Validado accepts the reply as it stands and skips the built-in checks. With both flags
  // left false the reply is trimmed and checked, and a refused one brings the handler back, so it
  // must expect several calls for one field.
  TZUZiTEFPGWebAPIObtemCampo OnObtemCampo;
  TZUZiTEFPGWebAPIExibeMensagem OnExibeMensagem;
  // Called after each turn of the pin pad polling that has not ended the capture, and once for
  // each checkout display. It should return quickly during polling, since the next library poll
  // waits for it.
  TZUZiTEFPGWebAPIAguardaPinPad OnAguardaPinPad;
  TZUZiTEFPGWebAPIExibeQRCode OnExibeQRCode;
  TZUZiTEFPGWebAPIAvaliarTransacaoPendente OnAvaliarTransacaoPendente;
  TZUZiGravarLog OnGravarLog;
  // The clock of the idle schedule and of the date checks.
  void SetRelogio(TZUZiTEFPGWebRelogio pRelogio);

  // State.
  bool Carregada() const;
  bool Inicializada() const { return FInicializada; }
  void SetInicializada(bool pValor);
  bool EmTransacao() const { return FEmTransacao; }
  bool UsouPinPad() const { return FUsouPinPad; }
  const TZUZiTEFParametros& DadosDaTransacao() const { return FDadosDaTransacao; }
  // Milliseconds until the idle procedure runs, -1 when none is scheduled.
  int64_t MilissegundosAteOcioso() const;

  void Inicializar();
  void DesInicializar();
  void IniciarTransacao(uint8_t pOperacao, const std::vector<std::string>& pParametros = {});
  void AdicionarParametro(uint16_t pInfo, const std::string& pValor);
  void AdicionarParametro(const std::string& pLinha);
  bool ExecutarTransacao();
  int16_t AbortarTransacao();
  std::string ObterInfo(uint16_t pInfo);
  std::string ObterUltimoRetorno();
  void ObterDadosDaTransacao();
  void FinalizarTransacao(uint32_t pStatus, const std::string& pReqNum, const std::string& pLocRef,
                          const std::string& pExtRef, const std::string& pVirtMerch, const std::string& pAuthSyst);
  // The return code of the last PW_iConfirmation (PWRET_OK before any).
  int16_t UltimoRetornoConfirmacao() const { return FUltimoRetornoConfirmacao; }
  void EstornarTransacaoEmAndamento();
  void TratarTransacaoPendente();
  int16_t ObterDados(TPW_GetData* pDados, int pQuantidade);

  uint8_t VerificarPresencaPinPad();
  void ExibirMensagemPinPad(const std::string& pMensagem);
  std::string ObterDadoPinPad(uint16_t pMensagem, uint8_t pMinimo, uint8_t pMaximo, uint16_t pTimeOut);
  void ObterOperacoes(uint8_t pTipo);
  std::string VersaoLib();

  // The idle procedure, run at once on the caller's thread.
  void ExecutarOcioso();
  void AjustarTempoOcioso(const std::string& pValor = "");

 private:
  struct TFuncoes;
  struct TOcioso;

  void GravarLog(const std::string& pLinha);
  // Because it does not return, a switch branch or a value-returning method can end in it without
  // a break or a return.
  [[noreturn]] void Erro(const std::string& pMensagem);
  void ErroSeMensagem(const std::string& pMensagem, int16_t pRet);
  void ExibirMensagem(const std::string& pMensagem, TZUZiTEFPGWebAPITerminalMensagem pTerminal, int pMs);
  std::string LibFullName();
  void CarregarBiblioteca();
  void DescarregarBiblioteca();
  void SetEmTransacao(bool pValor);
  void AdicionarDadosObrigatorios();
  std::string ValorLog(uint16_t pInfo, const std::string& pValor) const;
  std::chrono::system_clock::time_point Agora() const;
  int16_t LerResultado(uint16_t pInfo, std::string& pValor);
  // The idle timer: armed to fall due in `pMs`; its tick; the idle call itself, under `Chamada`.
  void ArmarOcioso(int64_t pMs);
  void OciosoDoTimer();
  void ChamarOcioso();

  // Data capture.
  bool ParametroPreDefinido(const TPW_GetData& pDado);
  int16_t ObterDado(TPW_GetData& pDado, int pIndice);
  int16_t ObterDadoMenu(const TPW_GetData& pDado);
  TZUZiTEFPGWebAPIDefinicaoCampo DefinicaoCampo(const TPW_GetData& pDado) const;
  bool CapturaDigitada(const TPW_GetData& pDado, std::string& pResposta);
  // Returns the message to show, or an empty string when the answer is accepted. It may rewrite
  // the answer, which is why that parameter is not const.
  std::string ValidarResposta(const TZUZiTEFPGWebAPIDefinicaoCampo& pDef, std::string& pResposta) const;
  int16_t ObterDadoDigitado(const TPW_GetData& pDado);
  int16_t ObterCodigoBarras(const TPW_GetData& pDado);
  int16_t ObterDadoCartao(const TPW_GetData& pDado, int pIndice);
  int16_t ObterCartaoDigitado(const TPW_GetData& pDado);
  int16_t OperacaoPinPad(int pIndice, TZUZiTEFPGWebAPIOperacaoPinPad pOperacao);
  int16_t AguardarPinPad(TZUZiTEFPGWebAPIOperacaoPinPad pOperacao);
  int16_t AguardarCheckout(const TPW_GetData& pDado);
  int16_t ExibirQRCode(const TPW_GetData& pDado);

  std::string FPathLib, FDiretorioTrabalho, FNomeAplicacao, FVersaoAplicacao, FSoftwareHouse,
      FNomeEstabelecimento, FCNPJEstabelecimento, FPontoCaptura;
  // FUltimoQRCode holds the last code passed on for display, so that a repeated request with the
  // same code does not show it again.
  std::string FLibFullName, FUltimoQRCode;
  bool FInicializada = false, FEmTransacao = false, FUsouPinPad = false;
  int16_t FUltimoRetornoConfirmacao = 0;
  TZUZiTEFParametros FDadosDaTransacao;
  TZUZiTEFPGWebRelogio FRelogio;
  // Members are destroyed in reverse order, so the idle state goes first, then the table of
  // function pointers, and the library object last. Keep that order: the table must not outlive
  // what it points into.
  std::unique_ptr<platform::TVendorLibrary> FLib;
  std::unique_ptr<TFuncoes> FFuncoes;
  std::unique_ptr<TOcioso> FOcioso;
};

// Module 10 with the weights 2 to 9 from the right, the check digit being the last digit.
bool ValidarModulo10PGWeb(const std::string& pDigitos);

}  // namespace vx::payment::gateways::paygoweb
