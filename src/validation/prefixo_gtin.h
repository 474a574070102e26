#pragma once
// GS1 company-prefix ranges that a GTIN may begin with.
#include <span>

namespace vx::validation {

struct TRangePrefixGTIN {
  int fxPrefixIni;
  int fxPrefixFim;
  const char* Nome;    // GS1 member organisation, or what the range is kept for
  bool Restrito;       // restricted circulation or special use
};

std::span<const TRangePrefixGTIN> ARRAY_PREFIX_GTIN();

// True when the three-digit prefix lies in one of the ranges.
bool PrefixoGTINValido(int prefixo);

}  // namespace vx::validation
