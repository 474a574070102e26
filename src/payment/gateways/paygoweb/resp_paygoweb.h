#pragma once
// The answer of a PayGo Web transaction: every result the library gave is kept as the line
// of its information code (sequence 0, bytes escaped), line 000-000 holds the transaction's
// final return code, and the properties are derived from those lines at every read.
#include <cstdint>
#include <string>

#include "payment/gateways/tefd_resp.h"

namespace vx::payment::gateways::paygoweb {

class TZUZiTEFDRespPayGoWeb : public TZUZiTEFDResp {
 public:
  TZUZiTEFDRespPayGoWeb() { TipoGP = gpPayGoWeb; }
  void ConteudoToProperty() override;
  // One result as its line; the full card numbers enter masked, so that neither the answer
  // nor its backup file ever holds them.
  void GravaResultado(int32_t pInfo, const std::string& pValor);

 private:
  // One line of the result table; false when its code is not in the table.
  bool ConverteCampo(const TZUZiTEFLinha& pLinha);
  // The text of a result, escapes turned back into bytes.
  std::string TextoPGWeb(int32_t pInfo);
  void LeRedePGWeb(const std::string& pRede);
  void LeFinanciamentoPGWeb(int32_t pTipo);
  void MontaComprovantesPGWeb();
  void MontaParcelasPGWeb();
  static bool UmPGWeb(const std::string& pValor);
  static std::string UltimosQuatroPGWeb(const std::string& pValor);
};

}  // namespace vx::payment::gateways::paygoweb
