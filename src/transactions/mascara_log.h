#pragma once
// What of a transaction document may go to the log: the document's text with the card
// numbers (Cartao: all but the last four characters) and the passwords (Atual and Nova of
// a password change, and any element whose name says it holds a secret) replaced by '*'.
// It works on the text, so a document that does not parse is masked as well.
#include <string>

namespace vx::transactions {

std::string MascaraDadosSensiveis(const std::string& pXml);

}  // namespace vx::transactions
