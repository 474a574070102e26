#pragma once
// DUVIvUZEYanco: the driver of Yanco fiscal printers, over a serial port only. A command goes
// framed as STX + a four-digit sequence + the text + ETX + a 16-bit sum (high byte first);
// the printer acknowledges with DC4 (NAK when it did not recognise the frame) and answers
// STX + the same sequence + two characters + the payload + ETX + sum. A two-character
// payload other than "00" is the printer's error code. The amount paid in the open receipt
// survives a restart in "ZUZiECFYanco.ini" beside the program.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEYanco : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEYanco(IZUZiECFComponente* AOwner);

  // --- protocol and activation
  // The whole frame of a command with the next sequence number.
  std::string PreparaCmd(const std::string& cmd);
#include "fiscalprinter/drivers/yanco/yanco_sobreposicoes.inc"

  int32_t Seq() const { return fsSEQ; }
  void SetSeq(int32_t v) { fsSEQ = v; }

  // --- tables

  // The ini file that keeps the amount paid.
  const std::string& ININame() const { return fsININame; }

 protected:
  std::string Comando(const std::string& cmd, int32_t lTimeOut = 0);
  std::string Status() { return Comando("25"); }
  double Valor(const std::string& cmd);
  platform::Decimal ValorDecimal(const std::string& cmd);
  std::string OperadorCmd() const;
  // Adds to the amount paid (0 resets it) and rewrites the ini file.
  void SomaTotalPago(double Valor);
  // The "2E" payload: rates, payment forms and counters.
  std::string Tabelas();

  std::string fsNumVersao;
  std::string fsNumECF;
  std::string fsNumCRO;
  std::string fsNumCRZ;
  bool fsEmPagamento = false;
  int32_t fsSEQ = 0;
  int32_t fsNumItem = 1;
  bool fsEmVenda = false;
  std::string fsININame;
  double fsTotalPago = 0;
};

}  // namespace vx::fiscalprinter
