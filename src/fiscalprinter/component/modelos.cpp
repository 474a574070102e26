// generated from tools/gen/ecf_componente data (modelos.tsv); edit the data and run tools/gen/ecf_componente/generate.py, not this file
#include "fiscalprinter/component/modelos.h"

namespace vx::fiscalprinter {

namespace {
// Turns a printer model into its enumerator name or its driver class name, using the enumeration
// value as the index into two parallel tables. Both lookups go through Indice, which sends a value
// outside the enumeration to entry 0, so neither reads past its table. The tables must keep the
// enumeration's order and length.
const char* const kNomes[] = {
      "ecfNenhum",
      "ecfNaoFiscal",
      "ecfBematech",
      "ecfSweda",
      "ecfDaruma",
      "ecfSchalter",
      "ecfMecaf",
      "ecfYanco",
      "ecfDataRegis",
      "ecfUrano",
      "ecfICash",
      "ecfQuattro",
      "ecfFiscNET",
      "ecfEpson",
      "ecfNCR",
      "ecfSwedaSTX",
      "ecfEscECF",
      "ecfECFVirtual",
};
const char* const kClasses[] = {
      "DUVIvUZEClass",
      "DUVIvUZENaoFiscal",
      "DEZOrUZODivurora",
      "DUVIvUZESweda",
      "DUVIvUZEDaruma",
      "DUVIvUZESchalter",
      "DUVIvUZEMecaf",
      "DUVIvUZEYanco",
      "DUVIvUZEDataRegis",
      "DUVIvUZEUrano",
      "DUVIvUZEICash",
      "DUVIvUZEQuattro",
      "DUVIvUZEFiscNET",
      "DUVIvUZEEpson",
      "DUVIvUZENCR",
      "DUVIvUZESwedaSTX",
      "DUVIvUZEEscECF",
      "",
};
size_t Indice(DUVIvUZEModelo modelo) {
  const auto i = static_cast<int32_t>(modelo);
  // ecfEpson is 13 and gives "ecfEpson"; a stored -1 or 18 falls to 0 and reads as "ecfNenhum".
  return i >= 0 && i < kNumModelosECF ? static_cast<size_t>(i) : 0;
}
}  // namespace

std::string ModeloToStr(DUVIvUZEModelo modelo) { return kNomes[Indice(modelo)]; }
std::string ClasseDriverModelo(DUVIvUZEModelo modelo) { return kClasses[Indice(modelo)]; }

}  // namespace vx::fiscalprinter
