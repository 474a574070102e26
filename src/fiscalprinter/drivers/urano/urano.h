#pragma once
// DUVIvUZEUrano: the driver of Urano fiscal printers, over a serial port only. A command is an
// ASCII text ended by "XXXXX", sent as ESC "f" + the text with no length or checksum; the
// printer answers a status byte followed by a length the host must know beforehand (nothing
// for most commands, 21 bytes for a register). Counters, totals, tables and identification
// are read from numbered registers.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEUrano : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEUrano(IZUZiECFComponente* AOwner);

  // --- protocol, state, registers and activation
  std::string PreparaCmd(const std::string& cmd) const;
#include "fiscalprinter/drivers/urano/urano_sobreposicoes.inc"

  // The register read as a number with "." as its decimal point, rounded to cents; 0 when
  // it does not read as one.
  double RetornaInfoECFValor(const std::string& ARegistrador);
  int32_t BytesResp() const { return fsBytesResp; }
  void SetBytesResp(int32_t v) { fsBytesResp = v; }

  // --- coupon, receipts and reports
  // By reduction numbers, daylight saving, rounding and the programming of payment forms and
  // receipt kinds the printer offers nothing: the base's not-implemented error answers them.

 protected:
  // Sends a command; `lTimeOut` is a minimum time-out in seconds (0: the device's).
  std::string Comando(const std::string& cmd, int32_t lTimeOut = 0);
  // A register by number: its 21 data bytes as they came, and trimmed.
  std::string RegistroBruto(const std::string& Registrador);
  std::string Registro(int32_t n);
  double RegistroValor(int32_t n);
  // The same amount as the decimal the printer wrote, to the cent.
  platform::Decimal RegistroDecimal(int32_t n);
  std::string OperadorCmd() const;
  // A table of descriptions from `quantos` registers from `primeiro` on, all or nothing.
  template <class Registro, class Lista>
  void CarregaDescricoes(std::shared_ptr<Lista>& lista, int32_t primeiro, int32_t quantos);
  // Report or linked-coupon text in blocks of ten lines.
  void ImprimeTexto(const std::string& Texto);

  int32_t fsBytesResp = 0;
  std::string fsNumVersao;
  std::string fsNumECF;
  std::string fsNumCRO;
  double fsTotalPago = 0;
};

}  // namespace vx::fiscalprinter
