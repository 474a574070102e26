#pragma once
// Shared fiscal codes: the generated tables with the federative-unit lookups.
#include <cstdint>
#include <string>
#include <string_view>

#include "invoice/vocab/dfe_codigos.h"

namespace vx::invoice {

// The code of an abbreviation, compared exactly (letter case matters, no trimming); -1
// when there is none.
int32_t UFtoCUF(std::string_view UF);
// The abbreviation of a code; the empty text when there is none.
std::string CUFtoUF(int32_t cUF);

}  // namespace vx::invoice
