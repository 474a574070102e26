// generated from tools/gen/ecf_componente data (modelos.tsv); edit the data and run tools/gen/ecf_componente/generate.py, not this file
#pragma once
// The fiscal printer models the component knows, in enumeration order (the order is the
// stored value), and the driver class each one builds.
#include <cstdint>
#include <string>

namespace vx::fiscalprinter {

enum class DUVIvUZEModelo : int32_t { ecfNenhum, ecfNaoFiscal, ecfBematech, ecfSweda, ecfDaruma, ecfSchalter, ecfMecaf, ecfYanco, ecfDataRegis, ecfUrano, ecfICash, ecfQuattro, ecfFiscNET, ecfEpson, ecfNCR, ecfSwedaSTX, ecfEscECF, ecfECFVirtual };
using enum DUVIvUZEModelo;
inline constexpr int32_t kNumModelosECF = 18;

// The enumerator's own name ("ecfEpson").
std::string ModeloToStr(DUVIvUZEModelo modelo);
// The driver class the model builds; empty when it builds none.
std::string ClasseDriverModelo(DUVIvUZEModelo modelo);

}  // namespace vx::fiscalprinter
