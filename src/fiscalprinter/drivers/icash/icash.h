#pragma once
// DUVIvUZEICash: the driver of ICash fiscal printers, over a serial port only. A command goes
// as STX + text + ETX + a 16-bit sum (high byte first); the printer acknowledges with ACK
// (NAK when it did not recognise it) and answers two status bytes (ST1, the printer's state;
// ST2, the error) followed by STX + two characters + the payload + ETX + sum, which the
// driver checks and acknowledges in turn. Readings are numbered registers ("67" + three
// digits); a report read as data ends in FF followed by the two status bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEICash : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEICash(IZUZiECFComponente* AOwner);

  // --- protocol and activation
  std::string PreparaCmd(const std::string& cmd) const;
#include "fiscalprinter/drivers/icash/icash_sobreposicoes.inc"

  int32_t ST1() const { return fsST1; }
  int32_t ST2() const { return fsST2; }

 protected:
  std::string Comando(const std::string& cmd, int32_t lTimeOut = 0);
  std::string Registro(int32_t n) { return Comando("67" + std::to_string(1000 + n).substr(1)); }
  double Valor(int32_t n);
  // Payload characters 8 to 20 of two registers, as amounts, summed.
  double SomaPar(int32_t a, int32_t b);
  // A report read as data, its 00h bytes made blanks, in lines.
  std::vector<std::string> LeDados(const std::string& cmd);
  // The document of the consumer record, once, after opening and before closing.
  void IdentificaConsumidor();
  // The observation as up to two blocks of four 49-character slots.
  std::vector<std::string> Blocos(const std::string& Observacao);
  void Fecha(const std::string& Observacao, const std::string& cmdBloco, const std::string& cmdFecha);

  int32_t fsACK = 0;
  int32_t fsST1 = 0;
  int32_t fsST2 = 0;
  std::string fsNumVersao;
  std::string fsNumCRO;
  std::string fsNumECF;
  std::string fsNumLoja;
  bool fsLeDadosSerial = false;
  bool fsVinculado = false;
};

}  // namespace vx::fiscalprinter
