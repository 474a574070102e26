#pragma once
// Text functions of the report texts.
#include <string>
#include <string_view>

namespace vx::printing {

// Every occurrence of De (non-empty) replaced, left to right, with ASCII letters compared
// regardless of case.
std::string SubstituirTextoSemCaixa(const std::string& S, const std::string& De, const std::string& Para);

// Text from the note or the POS is printed as text: only the program's own tags are
// commands. Each "<" of such a text becomes this one character (a private-use code point),
// so that the columns and cuts the receipts count stay those of the "<" it stands for; the
// receipt printers get it as a "<" that no tag starts (LiteraisParaTags) and the report
// engine draws it as "<".
inline constexpr std::string_view kMenorLiteral = "\xEE\x80\x80";  // U+E000
// The text with each "<" made literal.
std::string TextoLiteral(std::string_view ATexto);
// The receipt printer's form of a line: each literal "<" as "<ignorar_tags><</ignorar_tags>",
// a block whose content the tag processor leaves as it is.
std::string LiteraisParaTags(std::string ALinha);

}  // namespace vx::printing
