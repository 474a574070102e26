#pragma once
// DUVIvUZESchalter: the driver of Schalter fiscal printers, over a serial port only. A command
// goes out as ESC "f", its bytes and a one-byte checksum (a free text line as ESC "n", the
// text and CR); the printer answers one status byte, or a query's answer framed like a
// command, or free text ended by EOT. Many operations take an older command set on firmware
// 3 and below.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZESchalter : public DUVIvUZEClass {
 public:
  explicit DUVIvUZESchalter(IZUZiECFComponente* AOwner);

  // --- protocol, state and identification
  std::string PreparaCmd(const std::string& cmd) const;
#include "fiscalprinter/drivers/schalter/schalter_sobreposicoes.inc"

  // --- coupons, receipts and reports
  // Prints and cancels every linked receipt the printer holds pending (newer firmware only).
  void ZeraVinculados();

  // --- tables, counters and readings
  std::string GetDadosUsuario();
  std::string GetDadosLeituraX();

  // --- what tests read
  bool EmPagamento() const { return fsEmPagamento; }
  int32_t BytesResp() const { return fsBytesResp; }

 protected:
  // Sends a query with the answer length its first byte has; the raw answer.
  std::string Consulta(const std::string& cmd, int32_t lTimeOut = 0);
  // Sends a command that prints: the base waits for the end of printing after the answer.
  void Imprime(const std::string& cmd, int32_t lTimeOut = 0);
  // The firmware version as a number; raises when the version cannot be read as one.
  double Versao();
  // Operator name, right-padded to 8, in the printer's code page.
  std::string OperadorCmd();
  // The free text lines, printed one by one.
  void ImprimeTexto(const std::string& Texto);
  // Identify consumer: CNPJ form when the document is longer than 11 characters, else CPF.
  std::string CmdConsumidor(const std::string& Documento) const;
  void LeituraMF(const std::string& cmd, int32_t lTimeOut, std::vector<std::string>* Linhas);

  int32_t fsBytesResp = 1;
  std::string fsNumVersao;
  std::string fsNumECF;
  double fsTotalPago = 0;
  bool fsEmPagamento = false;
  std::string fsDadosUsuario;
  std::string fsDadosLeituraX;
};

}  // namespace vx::fiscalprinter
