#pragma once
// DUVIvUZEMecaf: the driver of Mecaf fiscal printers, over a serial port only. Every command
// is printable text framed as STX ESC "$" text ETX with no checksum; the printer answers
// STX, "+" or "-", a two-digit code at characters 6-7 (or a register's data from character 6)
// and ETX. Older firmware (201, 301, 400, 302) takes older item forms and no notes.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEMecaf : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEMecaf(IZUZiECFComponente* AOwner);

  // --- protocol, state and identification
  static std::string PreparaCmd(const std::string& cmd);
#include "fiscalprinter/drivers/mecaf/mecaf_sobreposicoes.inc"

  bool IsOldMecaf();
  static std::string LimpaStr(const std::string& bytes);
  // The register's answer (STX and ETX removed); empty when it does not begin with "+".
  std::string LeRegistro(int32_t Registro);

  // --- what tests read
  bool Vinculado() const { return fsVinculado; }

 protected:
  // The five status bytes of "32"; raises EConvertError when they are not hexadecimal.
  std::vector<uint8_t> LeStatus();
  // The fiscal day of register 83 as ddmmyy; empty when unreadable.
  std::string DataMovimentoDDMMYY();
  // Bits 0-2 of register 84: a non-fiscal receipt or report is open.
  bool RelatorioAberto();
  // Text in Windows-1252 without accents.
  static std::string SemAcentos(const std::string& Texto);
  void ImprimeLinhas(const std::string& Linhas);
  void LeituraMF(const std::string& cmd, int32_t lTimeOut, std::vector<std::string>* Linhas);

  std::string fsNumVersao;
  std::string fsNumCRO;
  std::string fsCNPJ;
  std::string fsIE;
  std::string fsNumECF;
  char fsArredonda = ' ';
  bool fsVinculado = false;
  // The code of the last "-" answer; 0 after a success.
  int32_t fsCodigoErro = 0;
};

}  // namespace vx::fiscalprinter
