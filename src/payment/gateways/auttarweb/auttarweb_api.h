#pragma once
// The binding to the AuttarWeb payment client library ("ctfClient.dll", its own
// documentation calls it CTFClient; on this system the vendor's shared library of the
// vendor-library table): its six exports bound by name, every argument a zero-terminated
// single-byte text buffer of fixed width that the caller owns, the library's result written
// as two digits into the first one. The binding keeps the store's identification, starts the
// library once and names its result codes and subfield numbers. It shows nothing itself.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tef_resp.h"
#include "platform/datetime.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::payment::gateways::auttarweb {

class EZUZiTEFAuttarWeb : public EZUZiTEFErro {
 public:
  using EZUZiTEFErro::EZUZiTEFErro;
  std::string ClassName() const override { return "EZUZiTEFAuttarWeb"; }
};

enum TZUZiTEFAuttarWebOperacaoCampo : int32_t { tcNone, tcString, tcDouble, tcCMC7, tcBarCode, tcStringMask };
enum TZUZiTEFAuttarWebTerminalMensagem : int32_t { terOperador, terCliente };

using TZUZiTEFAuttarWebExibeMenu = std::function<void(const std::string& Titulo, const std::vector<std::string>& Opcoes,
                                                      int32_t& ItemSelecionado, bool& VoltarMenu)>;
using TZUZiTEFAuttarWebObtemCampo =
    std::function<void(const std::string& Titulo, int32_t TamanhoMinimo, int32_t TamanhoMaximo, int32_t TipoCampo,
                       TZUZiTEFAuttarWebOperacaoCampo Operacao, std::string& Resposta, bool& Digitado,
                       bool& VoltarMenu)>;
using TZUZiTEFAuttarWebExibeMensagem = std::function<void(
    const std::string& Mensagem, TZUZiTEFAuttarWebTerminalMensagem Terminal, int32_t MilissegundosExibicao)>;
using TZUZiTEFAuttarWebGravarLog = std::function<void(const std::string& ALogLine, bool& Tratado)>;

// One argument of the library: `Capacidade` characters and the terminating zero. A text
// longer than the capacity is cut to it.
class TBufferCTF {
 public:
  explicit TBufferCTF(std::size_t pCapacidade, const std::string& pTexto = "");
  void Define(const std::string& pTexto);
  // Up to the first zero, at most `Capacidade` characters.
  std::string Texto() const;
  char* Dados() { return FDados.data(); }
  std::size_t Capacidade() const { return FDados.size() - 1; }

 private:
  std::vector<char> FDados;
};

// The text filled with blanks on the right to `pTamanho` (or filled with pPreenche on the
// left when pEsquerda), never cut.
std::string CompletaCTF(const std::string& pTexto, std::size_t pTamanho, char pPreenche = ' ', bool pEsquerda = false);

class TZUZiTEFAuttarWebAPI {
 public:
  static constexpr const char* kNomeDLL = "ctfClient.dll";
  // The message and answer buffer of the transaction dialogue.
  static constexpr std::size_t kTamanhoPSc = 20000;

  TZUZiTEFAuttarWebAPI();
  ~TZUZiTEFAuttarWebAPI();
  TZUZiTEFAuttarWebAPI(const TZUZiTEFAuttarWebAPI&) = delete;
  TZUZiTEFAuttarWebAPI& operator=(const TZUZiTEFAuttarWebAPI&) = delete;

  // --- settings ---
  // The library's folder; empty looks in the program folder and the system's library path.
  std::string PathDLL;
  // Emptied by every successful start, never sent.
  TZUZiTEFParametros ParametrosAdicionais;
  // "name=value" configuration lines handed to the library at start.
  std::vector<std::string> Parametros;
  std::string EnderecoIP1, PortaTCP1, EnderecoIP2, PortaTCP2;
  std::string CodigoEstabelecimento, CodigoLoja, NumeroTerminal, CNPJEstabelecimento;
  bool UsaCriptografia = false, GeraLogs = false, Interativa = true;
  int32_t PortaPinPad = 0;
  bool QrCodeNaTela = false;
  std::string DocumentoFiscal;
  platform::TDateTime DataHoraFiscal = 0;
  bool ExibirErroRetorno = false;
  bool SuportaSaque = false, SuportaDesconto = false, ImprimeViaClienteReduzida = false;
  bool UsaUTF8 = false;
  TZUZiTEFAuttarWebExibeMenu OnExibeMenu;
  TZUZiTEFAuttarWebObtemCampo OnObtemCampo;
  // Kept for its users; the library's messages come through the dialogue's commands.
  TZUZiTEFAuttarWebExibeMensagem OnExibeMensagem;
  TZUZiTEFAuttarWebGravarLog OnGravarLog;

  // Stored without surrounding blanks, cut to 100, 50, 128 and 128 characters.
  const std::string& NomeEstabelecimento() const { return FNomeEstabelecimento; }
  void SetNomeEstabelecimento(const std::string& pValor);
  const std::string& SoftwareHouse() const { return FSoftwareHouse; }
  void SetSoftwareHouse(const std::string& pValor);
  const std::string& NomeAplicacao() const { return FNomeAplicacao; }
  void SetNomeAplicacao(const std::string& pValor);
  const std::string& VersaoAplicacao() const { return FVersaoAplicacao; }
  void SetVersaoAplicacao(const std::string& pValor);

  // Loaded (and, through Inicializar, started). True runs Inicializar, false
  // DesInicializar; an unchanged value does nothing.
  bool Inicializada() const { return FInicializada; }
  void SetInicializada(bool pValor);
  // Loads and starts the library with the store's identification; EZUZiTEFErro for a
  // field of the wrong length or not all digits, EZUZiTEFAuttarWeb for a refused start.
  void Inicializar();
  void DesInicializar();
  // Binds every export still unbound; EZUZiTEFErro naming the first one missing.
  void LoadDLLFunctions();
  void UnLoadDLLFunctions();

  // The library's functions. Each loads the library first; the answer is the pResultado
  // buffer, or an empty text when the function is not bound.
  std::string iniciaClientCTF(TBufferCTF& pResultado, TBufferCTF& pTerminal, TBufferCTF& pVersaoAC,
                              TBufferCTF& pNomeAC, TBufferCTF& pNumSites, TBufferCTF& pListaIPs,
                              TBufferCTF& pCriptografia, TBufferCTF& pLog, TBufferCTF& pInterativo,
                              TBufferCTF& pParametros);
  std::string iniciaTransacaoCTF(TBufferCTF& pResultado, TBufferCTF& pOperacao, TBufferCTF& pValor,
                                 TBufferCTF& pNumDoc, TBufferCTF& pDataCli, TBufferCTF& pNumTrans);
  std::string iniciaTransacaoCTFExt(TBufferCTF& pResultado, TBufferCTF& pOperacao, TBufferCTF& pValor,
                                    TBufferCTF& pNumDoc, TBufferCTF& pDataCli, TBufferCTF& pNumTrans,
                                    TBufferCTF& pDados);
  std::string continuaTransacaoCTF(TBufferCTF& pResultado, TBufferCTF& pComando, TBufferCTF& pNumSc,
                                   TBufferCTF& pPSc, TBufferCTF& pTamSc, TBufferCTF& pAux);
  std::string finalizaTransacaoCTF(TBufferCTF& pResultado, TBufferCTF& pConfirma, TBufferCTF& pNumTrans,
                                   TBufferCTF& pDataCli);
  std::string finalizaTransacaoCTFExt(TBufferCTF& pResultado, TBufferCTF& pConfirma, TBufferCTF& pNumTrans,
                                      TBufferCTF& pDataCli, TBufferCTF& pDados);

  // The text of a library result (a buffer that is not a number counts as -1).
  static std::string TraduzirErro(const std::string& Sts);
  static std::string TraduzirErroInicializacao(int32_t Sts);
  static std::string TraduzirErroTransacao(int32_t Sts);
  static std::string TraduzirSubCampo(const std::string& NumSc);

  // True, or EZUZiTEFErro with the field's validation text; the text is taken without
  // surrounding blanks and measured in single-byte characters.
  static bool ValidaTamanhoCampo(const std::string& Texto, const std::string& NomeCampo, int32_t TamanhoMinimo,
                                 int32_t TamanhoMaximo);
  static bool ValidaCampoNumerico(const std::string& Texto, const std::string& NomeCampo);

  // Through OnGravarLog (card numbers masked first); pTraduz names control characters.
  void GravarLog(const std::string& AString, bool Traduz = false);
  // Logs and raises EZUZiTEFAuttarWeb; a blank message does nothing.
  void DoException(const std::string& AErrorMsg);

 private:
  struct TFuncoes;
  std::unique_ptr<platform::TVendorLibrary> FBiblioteca;
  std::unique_ptr<TFuncoes> FFuncoes;
  bool FInicializada = false;
  std::string FNomeEstabelecimento, FSoftwareHouse, FNomeAplicacao, FVersaoAplicacao;
};

}  // namespace vx::payment::gateways::auttarweb
