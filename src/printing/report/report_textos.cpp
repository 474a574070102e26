#include "printing/report/report_textos.h"

#include "platform/text.h"

namespace vx::printing {

std::string SubstituirTextoSemCaixa(const std::string& S, const std::string& De, const std::string& Para) {
  if (De.empty()) return S;
  const std::string s = platform::UpperAscii(S);
  const std::string de = platform::UpperAscii(De);
  std::string r;
  std::size_t i = 0;
  for (std::size_t j = s.find(de); j != std::string::npos; j = s.find(de, i)) {
    r.append(S, i, j - i).append(Para);
    i = j + de.size();
  }
  return r.append(S, i);
}

}  // namespace vx::printing
