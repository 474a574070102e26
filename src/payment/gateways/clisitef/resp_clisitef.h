#pragma once
// The answer of the CliSiTef library: every result field the library reports is kept as an
// intpos line (repeating fields under sequences 1, 2, ...), and the answer's properties are
// derived from those lines again at every read, copy or end of a capture.
#include <cstdint>
#include <string>
#include <vector>

#include "payment/gateways/tefd_resp.h"

namespace vx::payment::gateways {

class TZUZiTEFDRespCliSiTef : public TZUZiTEFDResp {
 public:
  TZUZiTEFDRespCliSiTef() { TipoGP = gpCliSiTef; }
  void ConteudoToProperty() override;
  // The receipts (fields 121 and 122) with their card numbers masked, and neither the typed
  // hidden answer (field 500) nor a value that does not convert: the backup file keeps what
  // settling and reprinting need, readable.
  TZUZiTEFArquivo ConteudoArquivo() const override;
  // Records one field of the library; an empty value removes a non-repeating field.
  void GravaInformacao(int32_t pCampo, const std::string& pValor);
  // Fields the library may report more than once in one transaction.
  static bool CampoRepetivel(int32_t pCampo);

 private:
  // One line of the field table; false when its code is not in the table.
  bool ConverteCampo(const TZUZiTEFLinha& pLinha);
  static int32_t InteiroCampoCliSiTef(const std::string& pValor);
  void LeModalidade(const std::string& pValor);
  void AdicionaTitulo(int32_t pSequencia);
  void MontaParcelas();
};

}  // namespace vx::payment::gateways
