/*
 * Brings fiscal XML to UTF-8 text, choosing the way by the declaration: one naming UTF-8 leads to
 * the repairing conversion, one naming another encoding to the ANSI conversion, and a text without
 * either is first tested as UTF-8.
 */
#include "invoice/xml/xml_nativo.h"

#include "invoice/component/dfe_util.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::invoice {

std::string ConverteXMLtoNativeString(const std::string& AXML) {
  if (!XmlDeclaraUTF8(AXML)) return AXML;
  std::string texto = RemoverDeclaracaoXML(AXML);
  if (platform::IsValidUtf8(texto)) return texto;
  std::string out;
  out.reserve(texto.size() + texto.size() / 8);
  for (size_t i = 0; i < texto.size();) {
    char32_t cp = 0;
    const size_t n = platform::DecodeUtf8(texto, i, cp);
    if (n) {
      out.append(texto, i, n);
      i += n;
    } else {
      // Only the single byte that fails to decode is converted, so valid sequences on both sides
      // of it stay intact.
      out += platform::AnsiToUtf8(std::string_view(texto).substr(i, 1));
      ++i;
    }
  }
  return out;
}

std::string XMLParaTextoNativo(const std::string& ABytes) {
  if (XmlDeclaraUTF8(ABytes)) return ConverteXMLtoNativeString(ABytes);
  const std::string declaracao = platform::LowerAscii(ObterDeclaracaoXML(ABytes.substr(0, ABytes.find('>') + 1)));
  const bool outraCodificacao = ABytes.starts_with("<?") && declaracao.find("encoding") != std::string::npos;
  if (!outraCodificacao && platform::IsValidUtf8(ABytes)) return ABytes;
  return platform::AnsiToUtf8(ABytes);
}

}  // namespace vx::invoice
