/*
 * Joins a version's table lines into the one text that TGerador::CarregarLayout takes.
 */
#include "invoice/xml/layout_txt.h"

#include "platform/text.h"

namespace vx::invoice {

std::string CarregarLayoutTXT(const std::string& versao) {
  std::string texto;
  // The last line ends in CR LF too.
  for (const char* linha : LinhasLayoutTXT(versao)) texto += platform::UpperAscii(linha) + "\r\n";
  return texto;
}

}  // namespace vx::invoice
