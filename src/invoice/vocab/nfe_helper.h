#pragma once
// Small rules about NF-e codes: the purpose of an invoice from its operation code and the
// classifiers of the tax authority's status codes, answer texts and answer XML.
#include <cstdint>
#include <string>

#include "enums/enums_document_states.h"
#include "enums/enums_invoice_codes.h"

namespace vx::invoice {

class TNFeHelper {
 public:
  // fnDevolucao for a return operation code, compared as it comes (no trimming or
  // clean-up); fnNormal for any other text.
  static vx::enums::TEnumFinalidadeNfe FinalidadeNFeFromCFOP(const std::string& pCFOP);

  static bool RejeicaoCadastral(int32_t pcStat);
  static bool StatusDenegado(int32_t pcStat);
  static bool RetornoConsumoIndevido(int32_t pcStat);
  static bool RetornoSolicitacaoDeDownloadForaDePrazo(int32_t pcStat);
  static vx::enums::TEnumSituacaoGuarda SituacaoManifesto(int32_t pcStat);

  // The answer-text classifiers ignore letter case and log the message on a hit.
  static bool RetornoConsumoIndevido(const std::string& pMsgRetornoMensageriaSefaz);
  static bool RetornoSefazErroNaoCatalogado(const std::string& pMsgRetornoMensageriaSefaz);
  static bool RetornoSefazOffLine(const std::string& pMsgRetornoMensageriaSefaz);
  static bool RetornoSolicitacaoDeDownloadForaDePrazo(const std::string& pMsgRetornoMensageriaSefaz);

  // The XML classifiers ignore letter case; a text without "<?xml" is false.
  static bool XMLComAutorizacaoDeUso(const std::string& pXML);
  static bool XMLComUsoDenegado(const std::string& pXML);
};

}  // namespace vx::invoice
