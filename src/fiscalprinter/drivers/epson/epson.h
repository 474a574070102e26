#pragma once
// DUVIvUZEEpson: the driver of Epson fiscal printers. It talks to the printer over a serial
// port with Epson's framed protocol (sequence byte, escaped binary code and extension, FS
// between parameters, a four-digit byte sum, ACK/NAK), or through the maker's library
// "InterfaceEpson.dll" when the port is "DLL". The command and answer objects are reused
// for every command; other parts of the driver fill the command, send it through the
// base's EnviaComando and read the answer's fields.
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"
#include "platform/vendor_library.h"

namespace vx::fiscalprinter {

// Sum of the bytes, upper-case hexadecimal, at least four digits.
std::string EpsonCheckSum(const std::string& Dados);
// ESC before 02h, 03h and 1Ah-1Fh; RemoveEsc undoes it.
std::string InsertEsc(const std::string& Campo);
std::string RemoveEsc(const std::string& Campo);
// The printer's text for a return code: empty for 0000; an unlisted code is "Erro
// desconhecido.", so that it never passes for success.
std::string DescricaoRetornoEpson(uint8_t Byte1, uint8_t Byte2);

// "ddmmyyyy" with "hhnnss" (may be empty) as one value; raises when not numbers.
platform::TDateTime EpsonLeDataHora(const std::string& data, const std::string& hora);
// An amount in hundredths, rounded to cents; 0 when the field is not a number.
double EpsonLeCentesimos(const std::string& campo);
// Whether the refusal's message holds one of the printer's return codes.
bool EpsonRecusou(const std::exception& e, std::initializer_list<const char*> codigos);

// Formatting attributes of one driver's tag translation.
struct TEpsonAtributosTag {
  bool Negrito = false;
  bool Expandido = false;
  bool Sublinhado = false;
};
// "<n>", "<e>", "<s>" and their closings switch an attribute and give ESC + the attribute
// byte (1 bold + 4 expanded + 2 underline, 20h for none); any other tag gives nothing.
std::string EpsonTraduzirTag(const std::string& ATag, TEpsonAtributosTag& Atributos);
// Bar codes and the QR code; `EscECF` when the ESC/ECF driver prints them.
std::string EpsonTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo,
                                  const devices::DUVIvUZEConfigBarras& Barras, bool EscECF);

class DUVIvUZEEpsonComando {
 public:
  // Steps the sequence on (after 255 comes 129) and starts a new command: no parameters,
  // extension 0000, no minimum time-out. Four hexadecimal digits or two bytes as given.
  void SetComando(const std::string& Value);
  void SetExtensao(const std::string& Value);
  const std::string& Comando() const { return fsComando; }
  const std::string& Extensao() const { return fsExtensao; }
  uint8_t Seq() const { return fsSeq; }
  int32_t TimeOut() const { return fsTimeOut; }
  void SetTimeOut(int32_t segundos) { fsTimeOut = segundos; }
  const std::vector<std::string>& Params() const { return fsParams; }

  void AddParamString(const std::string& AString);
  void AddParamInteger(int32_t AInteger);
  void AddParamDouble(int32_t CasasDecimais, const platform::Decimal& ADecimal);
  void AddParamBool(bool ABool);
  void AddParamDateTime(char Tipo, platform::TDateTime ADateTime);

  std::string GetFrameEnvio() const;
  // "0A02|0000|param|..." for the maker's library; "|" inside a parameter becomes "/".
  std::string GetFrameEnvioDLL() const;

 private:
  std::string fsComando;
  std::string fsExtensao;
  std::vector<std::string> fsParams;
  uint8_t fsSeq = 129;
  int32_t fsTimeOut = 0;
};

class DUVIvUZEEpsonResposta {
 public:
  // `VerificaChecksum` is the owner's switch, read at every answer.
  explicit DUVIvUZEEpsonResposta(const bool& VerificaChecksum) : fsVerificaChecksum(VerificaChecksum) {}
  // A serial frame, or a library answer (status + "|:|" + fields); empty clears. Raises
  // EZUZiECFErro for a frame that does not hold together.
  void SetResposta(const std::string& AValue);
  void SetRespostaDLL(const std::string& AValue);
  const std::string& Resposta() const { return fsResposta; }
  uint8_t Seq() const { return fsSeq; }
  int32_t StatusPrinter() const { return fsStatusPrinter; }
  int32_t StatusFiscal() const { return fsStatusFiscal; }
  const std::string& Retorno() const { return fsRetorno; }
  const std::string& ChkSum() const { return fsChkSum; }
  const std::vector<std::string>& Params() const { return fsParams; }
  // The field, or empty when the answer has fewer.
  std::string Param(size_t i) const { return i < fsParams.size() ? fsParams[i] : std::string(); }
  std::string GetDescRetorno() const;

 private:
  const bool& fsVerificaChecksum;
  std::string fsResposta;
  uint8_t fsSeq = 0;
  int32_t fsStatusPrinter = 0;
  int32_t fsStatusFiscal = 0;
  std::string fsRetorno;
  std::vector<std::string> fsParams;
  std::string fsChkSum;
};

class DUVIvUZEEpson : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEEpson(IZUZiECFComponente* AOwner);
  ~DUVIvUZEEpson() override;

#include "fiscalprinter/drivers/epson/epson_sobreposicoes.inc"

  // --- sale coupon, non-fiscal receipts and reports
  void EnviaPAF();

  // --- files through the maker's library
  static std::string AjustarPathParaDLL(const std::string& APathAndFile);
  static int32_t DocumentosToNum(const DUVIvUZETipoDocumentoSet& Documentos);
  static int32_t FinalidadeParaTipo(DUVIvUZEFinalizaArqMFD Finalidade);
  static int32_t FinalidadeParaSintegra(DUVIvUZEFinalizaArqMFD Finalidade);

  // The raw command path: code FS extension [FS parameter ...].
  void PreparaCmd(const std::string& cmd);
  void LoadDLLFunctions();
  void AbrePortaSerialDLL();
  void FechaPortaSerialDLL(bool OldAtivo);
  void ZeraCache(bool ZeraRespostaComando);
  std::string GetRet0906();
  std::string GetRet0907();
  std::string GetRet080A();
  // "0402" answer field, clamped to the fields there are; refreshes sub-model and version.
  std::string GetRet0402(int32_t Indice);

  DUVIvUZEEpsonComando& EpsonComando() { return fsEpsonComando; }
  DUVIvUZEEpsonResposta& EpsonResposta() { return fsEpsonResposta; }
  bool VerificaChecksum() const { return fsVerificaChecksum; }
  void SetVerificaChecksum(bool v) { fsVerificaChecksum = v; }
  bool UsarDLL() const { return fsUsarDLL; }
  bool IsFBIII() const { return fsIsFBIII; }
  bool ImprimeCheque() const { return fsImprimeCheque; }
  bool LeituraCMC7() const { return fsLeituraCMC7; }
  const std::string& ArquivoPosCheque() const { return fsArquivoPosCheque; }
  void SetArquivoPosCheque(const std::string& v) { fsArquivoPosCheque = v; }

 protected:
  void Ativar_Epson();
  // The cached answer `ret` of the command `codigo`, sent when the cache is empty.
  std::string RetCache(std::string& ret, const char* codigo);

  bool fsUsarDLL = false;
  bool fsTentaDetectarVelocidade = true;
  std::string fsNumVersao;
  bool fsIsFBIII = false;
  std::string fsNumECF, fsNumLoja, fsCNPJ, fsIE, fsIM;
  std::string fsCliche;
  std::string fsUsuarioAtual;
  platform::TDateTime fsDataHoraSB = 0;
  std::string fsSubModeloECF;
  std::string fsRet0906, fsRet0907, fsRet080A;
  size_t fsBytesIn = 0;
  uint8_t fsByteACK = 0;
  bool fsVerificaChecksum = true;
  DUVIvUZEEpsonComando fsEpsonComando;
  DUVIvUZEEpsonResposta fsEpsonResposta{fsVerificaChecksum};
  bool fsImprimeCheque = false;
  bool fsLeituraCMC7 = false;
  std::string fsPAF1, fsPAF2;
  bool fsEmPagamento = false;
  std::string fsArquivoPosCheque = "poscheque.dat";
  double fsTotalPago = 0;
  TEpsonAtributosTag fsAtributosTag;

  // The maker's library and its entry points (nullptr until loaded).
  platform::TVendorLibrary fsBibliotecaEpson;
  void* xEPSON_Obter_Dados_MF_MFD = nullptr;
  void* xEPSON_Serial_Abrir_Porta = nullptr;
  void* xEPSON_Serial_Fechar_Porta = nullptr;
  void* xEPSON_Send_From_FileEXX = nullptr;
  void* xEPSON_Obter_Arquivos_Binarios = nullptr;
  void* xEPSON_Obter_Arquivo_Binario_MF = nullptr;
  void* xEPSON_Obter_Arquivo_Binario_MFD = nullptr;
  void* xEPSON_Config_Habilita_EAD = nullptr;
  void* xEPSON_Serial_Obter_Estado_Com = nullptr;
  void* xEPSON_Obter_Dados_Arquivos_MF_MFD = nullptr;

 private:
  std::string EnviaSerial();
  void EnviaDLL();
  // A new command with its extension and parameters, sent; the answer is in fsEpsonResposta.
  void Envia(const char* codigo, const char* extensao = nullptr, std::vector<std::string> params = {},
             int32_t timeOut = 0);
  // Field `i` of the cached answer `ret` of `codigo`.
  std::string CampoCache(std::string& ret, const char* codigo, size_t i);
  double TotalCache0906(size_t i);
  void PublicaResposta(std::initializer_list<const char*> nomes);
  // The application identification lines and the non-fiscal fault recovery.
  void FechaNaoFiscalObs(const std::string& Observacao);
  // The library work files of a text export: the base path the library writes next to.
  std::string PreparaArquivosDLL(const std::string& NomeArquivo);
  void ChamaObterDados(const std::string& inicio, const std::string& fim, int32_t tipoFaixa, int32_t documentos,
                       int32_t tipo, int32_t sintegra, const std::string& base);
  void EntregaArquivoDLL(const std::string& gerado, const std::string& NomeArquivo, bool aspas);
};

}  // namespace vx::fiscalprinter
