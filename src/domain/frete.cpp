/*
 * Derives a package total and a barcode text without separators from stored fields, leaving the
 * fields unchanged.
 */
#include "domain/frete.h"

#include <algorithm>

namespace vx::domain {

int32_t TFrete::QtdVolumes() const {
  if (!FVolumeList) return 0;
  int64_t total = 0;
  // Null entries in the list are skipped.
  for (const auto& v : *FVolumeList)
    if (v) total += v->Quantidade();
  return static_cast<int32_t>(total);
}

std::string TOrderServico::BarrasSemFormatacao() const {
  // Works on a copy, so FBarras keeps its separators.
  std::string s = FBarras;
  for (char c : {'.', ',', '/', '\\', '-'}) s.erase(std::remove(s.begin(), s.end(), c), s.end());
  return s;
}

}  // namespace vx::domain
