/*
 * Replaces text regardless of ASCII case, and carries literal less-than signs through to the
 * receipt printers by way of a one-character placeholder.
 */
#include "printing/report/report_textos.h"

#include "platform/text.h"

namespace vx::printing {

std::string SubstituirTextoSemCaixa(const std::string& S, const std::string& De, const std::string& Para) {
  if (De.empty()) return S;
  // Matches are found in the upper-cased copies but the pieces are cut from S, so both must share
  // the same byte offsets.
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

std::string TextoLiteral(std::string_view ATexto) {
  std::string r;
  r.reserve(ATexto.size());
  for (char c : ATexto) {
    if (c == '<') r += kMenorLiteral;
    else r += c;
  }
  return r;
}

std::string LiteraisParaTags(std::string ALinha) {
  static const std::string kBloco = "<ignorar_tags><</ignorar_tags>";
  // The search resumes after the inserted block, so text already converted is not scanned again.
  for (std::size_t p = ALinha.find(kMenorLiteral); p != std::string::npos;
       p = ALinha.find(kMenorLiteral, p + kBloco.size()))
    ALinha.replace(p, kMenorLiteral.size(), kBloco);
  return ALinha;
}

}  // namespace vx::printing
