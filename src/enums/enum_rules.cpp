// The converters that follow a rule rather than a table lookup alone: the per-state
// parameters of a document model and the fiscal-printer program's tax letter.
#include <optional>
#include <string>

#include "enums/enum_rules_data.h"
#include "enums/enums_invoice_codes.h"
#include "platform/exception.h"

namespace vx::enums {

namespace {

// Position of the state in the per-state tables. Abbreviations compare exactly: "sp" is
// not a state.
std::optional<std::size_t> IndiceUF(std::string_view pUF) {
  for (std::size_t i = 0; i < rules::kUFs.size(); ++i)
    if (rules::kUFs[i] == pUF) return i;
  return std::nullopt;
}

}  // namespace

TEnumTipoEmissao EnumsDocumentModels::TipoEmissaoContingenciaFromModeloUF(TEnumModeloDocumento pModelo,
                                                                          std::string_view pUF) {
  auto uf = IndiceUF(pUF);
  switch (pModelo) {
    case mdNFCe:
      return TEnumTipoEmissao_OffLine;
    case mdMDFe:
      return TEnumTipoEmissao_SVCAN;
    case mdNFe:
      return uf ? rules::kContingenciaNFe[*uf] : TEnumTipoEmissao_SVCAN;
    default:
      // Other models have no contingency; only a known state makes that an error.
      if (!uf) return TEnumTipoEmissao_Normal;
      throw vx::platform::Exception(std::string(rules::kContingenciaSemModelo));
  }
}

double EnumsDocumentModels::PrazoCancelamentoFromModeloUF(TEnumModeloDocumento pModelo, std::string_view pUF) {
  auto uf = IndiceUF(pUF);
  if (!uf) return rules::kPrazoUFDesconhecida;
  switch (pModelo) {
    case mdNFCe:
      return rules::kPrazoNFCe[*uf];
    case mdNFe:
      return rules::kPrazoNFe[*uf];
    default:
      throw vx::platform::Exception(std::string(rules::kPrazoSemModelo));
  }
}

std::string EnumsInvoiceCodes::VersaoQRCodeUF(std::string_view pUF) {
  auto uf = IndiceUF(pUF);
  return std::string(uf ? rules::kVersaoQRCode[*uf] : rules::kVersaoQRCodeUFDesconhecida);
}

std::string EnumsTaxCodes::TipoTributacaoPAFECFToStr(TEnumRegraTipoTributacao pEnum, TEnumTipoItem pTipFps) {
  if (pEnum == TEnumRegraTipoTributacao_Tributado && pTipFps == rules::kItemServico)
    return std::string(rules::kPAFECFServicoTributado);
  return enumconv::ToText(rules::kPAFECF, pEnum, enumconv::OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
