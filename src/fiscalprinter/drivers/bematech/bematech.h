#pragma once
// DEZOrUZODivurora: the driver of Bematech fiscal printers. It talks to the printer over a
// serial port with Bematech's binary frame (STX, a 16-bit length, the command behind an ESC
// or FS prefix, a 16-bit sum, both low byte first). Older printers take the ESC prefix and
// answer two status bytes (classic framing); MFD printers take FS and answer two more, the
// extended status. Most getters read one information register ("#" + register number) whose
// answer length and form the register table fixes.
#include <cstdint>
#include <memory>
#include <vector>
#include <string>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::devices {
class TZUZiCHQModelos;
}

namespace vx::fiscalprinter {

// The control bytes of a formatting tag; an unknown tag gives nothing.
std::string BematechTraduzirTag(const std::string& ATag);
// The bar code bytes of a bar-code tag; any other tag gives the content back. `IsEscECF`
// when the ESC/ECF driver prints it; `NumVersao` is the printer's firmware version.
std::string BematechTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo,
                                     const devices::DUVIvUZEConfigBarras& Barras, bool IsEscECF,
                                     const std::string& NumVersao);
// Packed BCD, two digits a byte, high nibble first.
std::string BematechBCDParaDigitos(const std::string& bcd);
// The register's answer length and whether it is BCD.
void BematechFormaRegistro(int32_t registrador, int32_t& bytes, bool& bcd);

class DEZOrUZODivurora : public DUVIvUZEClass {
 public:
  explicit DEZOrUZODivurora(IZUZiECFComponente* AOwner);

#include "fiscalprinter/drivers/bematech/bematech_sobreposicoes.inc"

  // --- command cycle and activation
  std::string PreparaCmd(const std::string& cmd) const;
  static bool ACKValido(int32_t nACK) { return nACK == 6 || nACK == 255; }

  // --- state, identity, counters and totals
  std::string GetTotalizadoresParciais();
  std::string GetProp();

  // --- fiscal files through the maker's library
  void LoadDLLFunctions();
  void UnLoadDLLFunctions();
  void AbrePortaSerialDLL(const std::string& aPath);
  void FechaPortaSerialDLL(bool OldAtivo);
  static std::string AnalisarRetornoDll(int32_t ARetorno);
  static int32_t FinalidadeToTipoPrefixo(DUVIvUZEFinalizaArqMFD AFinalidade);
  // The two key texts the library wants with its file exports; never logged. Unless set here
  // they are read from the program folder's "VexollWSLocal.ini", [Bematech] ChavePublica and
  // ChavePrivada.
  void SetChavesDLL(const std::string& Publica, const std::string& Privada) {
    fsChavePublica = Publica;
    fsChavePrivada = Privada;
  }
  // ProtocoloUnico in the library's settings: the ESC/ECF driver borrows this one.
  void SetProtocoloUnico(bool v) { fsProtocoloUnico = v; }

  // --- what tests and neighbours read
  bool Is25MFD() const { return fs25MFD; }
  int32_t ST1() const { return fsST1; }
  int32_t ST2() const { return fsST2; }
  int32_t ST3() const { return fsST3; }
  int32_t ACK() const { return fsACK; }
  void SetBytesResp(int32_t n) { fsBytesResp = n; }

 protected:
  // The register's bytes, or `falha` when it cannot be read.
  uint8_t RegistroByte(int32_t registrador, uint8_t falha = 0);
  std::string RegistroNumerico(int32_t registrador);
  // Value `posicao` (from 1) of the partial totalisers: 7 BCD bytes / 100.
  double ValorTotalizador(int32_t posicao);
  double ValorTotalizadorTabela(int32_t indice);

  int32_t fsACK = 0;
  int32_t fsST1 = 0;
  int32_t fsST2 = 0;
  int32_t fsST3 = 0;
  std::string fsProp;
  bool fs25MFD = false;
  std::string fsPAF;
  int32_t fsBytesResp = 0;
  int32_t fsFalhasFimImpressao = 0;
  std::string fsNumVersao, fsNumECF, fsNumLoja, fsNumCRO, fsSubModeloECF, fsNumCOOInicial;
  char fsArredonda = ' ';
  double fsTotalPago = 0;
  std::string fsTotalizadoresParciais;
  std::string fsNFCodCNF, fsNFCodFPG;
  platform::Decimal fsNFValor = platform::Decimal::DeInteiro(0);
  std::string fsChavePublica, fsChavePrivada;
  bool fsProtocoloUnico = false;
  std::shared_ptr<struct TBemaDll> fsDll;
  // The cheque layouts by bank; the built-in rows until the first cheque asks for them.
  std::shared_ptr<devices::TZUZiCHQModelos> fsModelosCheque;

 private:
  void BemaLinhas(const std::string& Linha, char prefixo);
  std::string BemaLeituraTexto(const std::string& cmd, int32_t timeout, std::vector<std::string>& Linhas);
  template <class F>
  void BemaExporta(const std::string& NomeArquivo, bool apaga, const std::string& erro, const std::string& nomeLog,
                   F&& chamada);
};

}  // namespace vx::fiscalprinter
