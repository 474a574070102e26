#pragma once
// Text functions of the report texts.
#include <string>

namespace vx::printing {

// Every occurrence of De (non-empty) replaced, left to right, with ASCII letters compared
// regardless of case.
std::string SubstituirTextoSemCaixa(const std::string& S, const std::string& De, const std::string& Para);

}  // namespace vx::printing
