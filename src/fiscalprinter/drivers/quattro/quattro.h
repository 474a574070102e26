#pragma once
// DUVIvUZEQuattro: the driver of Quattro fiscal printers, over a serial port only. A command is
// ESC "." + the command number and its fixed-width fields + "}", with no length, sequence or
// checksum and no acknowledgement; the printer answers ".+" + data, ".-" + a text ending in a
// three-digit error code, or ".-P" + a port state, always ended by "}". Long readings come in
// parts, each asked for with "++", the last one ended by ".]}".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEQuattro : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEQuattro(IZUZiECFComponente* AOwner);

  // --- protocol, activation and state
  static std::string PreparaCmd(const std::string& cmd);
#include "fiscalprinter/drivers/quattro/quattro_sobreposicoes.inc"

  // --- readings
  // Sends `cmd`, then "++" until a part holds ".]}"; the parts' texts become `Linhas`, one per
  // "}". A failure sends the printer's abort ("41") and propagates with the lines read so far.
  void LeBufferSerial(const std::string& cmd, std::vector<std::string>& Linhas);

  // --- cheques
  // The cheque formats, one row per bank (three digits + format digits), loaded when empty.
  const std::vector<std::string>& ModelosCheque();
  const std::string& ArqFormato_ChequeTXT() const { return fsArqFormato_ChequeTXT; }
  // Chooses the formats file and loads it at once.
  void SetArqFormato_ChequeTXT(const std::string& Arquivo);
  void CarregaFormato_ChequeTXT();
  // The format digits of the bank's first row; empty when no row has it.
  std::string AchaModeloBanco(const std::string& Banco);

  // --- what tests read
  bool Fechando() const { return fsFechando; }
  const std::string& OldSeq() const { return fsOldSeq; }

 protected:
  // The answer of a command, "" when it does not begin with `prefixo`.
  std::string Consulta(const std::string& cmd, const std::string& prefixo, int32_t lTimeOut = 0);
  // Positions `inicio` to `fim` (from 1) of the answers of `cmds` that begin with `prefixo`,
  // joined; the commands after a refused one are not sent when `paraNaRecusa` is set.
  std::string Trechos(const std::vector<std::pair<std::string, std::pair<size_t, size_t>>>& partes,
                      const std::string& prefixo, bool paraNaRecusa, bool* todas = nullptr);
  // A command whose answer is followed by the print-end wait.
  std::string ComandoImpresso(const std::string& cmd, int32_t lTimeOut);
  // A payment line: form, hundredths in 12 digits, "{" and the note's first 80 characters.
  void Pagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao);

  char fsArredonda = ' ';
  std::string fsNumVersao;
  std::string fsNumCRO;
  std::string fsNumECF;
  std::string fsOldSeq;
  bool fsFechando = false;
  bool fsLeituraSerial = false;  // the command that starts a serial reading is on its way
  std::vector<std::string> fsModelosCheque;
  std::string fsArqFormato_ChequeTXT;
};

}  // namespace vx::fiscalprinter
