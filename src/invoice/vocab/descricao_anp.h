#pragma once
// Descriptions of the ANP fuel product codes carried by fuel items (descANP).
#include <cstdint>
#include <string>

namespace vx::invoice {

// The description of an ANP product code; the empty text for a code that is not in the
// table (0, negative numbers and codes of other lengths included).
std::string GetDescricaoANP(int64_t codigo);

}  // namespace vx::invoice
