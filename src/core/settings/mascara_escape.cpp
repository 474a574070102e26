// The escaping of a masked text: control characters and line breaks of every kind written as
// "\r", "\n", "\xHH" or "\u2028", so that a received text cannot add lines or entries of its own
// to a log, and a body's cut at the log's cap.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/settings/log_writer.h"
#include "core/settings/mascara_interno.h"

namespace vx::core::mascara {

void AnexaEscapado(std::string& out, std::string_view texto) {
  for (size_t i = 0; i < texto.size();) {
    size_t k = i;
    while (k < texto.size() && !Controle(texto[k])) ++k;
    out.append(texto.substr(i, k - i));
    if (k == texto.size()) break;
    const char c = texto[k];
    const auto u = static_cast<unsigned char>(c);
    i = k + 1;
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    }
  }
}

// pTexto (the start of a text of pTamanho bytes) escaped and cut at the cap.
std::string Escapado(std::string_view pTexto, std::size_t pTamanho) {
  std::string escapado;
  escapado.reserve(std::min(pTexto.size(), kLimiteCorpoLog) + 8);
  AnexaEscapado(escapado, pTexto.substr(0, kLimiteCorpoLog + 1));
  if (pTamanho <= kLimiteCorpoLog && escapado.size() <= kLimiteCorpoLog) return escapado;
  std::size_t corte = std::min(kLimiteCorpoLog, escapado.size());
  // Back off continuation bytes so that a UTF-8 character is never split.
  while (corte > 0 && corte < escapado.size() && (static_cast<unsigned char>(escapado[corte]) & 0xC0) == 0x80) --corte;
  escapado.resize(corte);
  escapado += "… (" + std::to_string(pTamanho) + " bytes)";
  return escapado;
}

// An entry of the service log is one line of text: every line break in it, of any kind (CR, LF,
// CR LF, vertical tab, form feed, and the Unicode line breaks NEL, LINE and PARAGRAPH SEPARATOR),
// is written escaped, so no text it carries, whoever wrote it and whatever a client put in it,
// can start a line, and so an entry, of its own; a text of blanks alone is escaped whole, so its
// line never reads as the empty line that starts an entry. The device, printer and card payment
// logs (pLinhasVazias) start each line with its time instead and keep the text's CR LF and
// empty lines; their other control characters are escaped.
void AnexaLinhasEscapadas(std::string& out, std::string_view texto, bool pLinhasVazias) {
  if (!pLinhasVazias) {
    const bool soBrancos = !texto.empty() && [&] {
      for (size_t i = 0; i < texto.size();) {
        if (texto[i] == ' ' || texto[i] == '\t') {
          ++i;
        } else if (texto.compare(i, 2, "\xC2\xA0") == 0) {
          i += 2;
        } else {
          return false;
        }
      }
      return true;
    }();
    if (soBrancos) {
      for (size_t i = 0; i < texto.size();) {
        if (texto[i] == ' ') {
          out += "\\x20";
          ++i;
        } else if (texto[i] == '\t') {
          out += "\\t";
          ++i;
        } else {
          out += "\\u00A0";
          i += 2;
        }
      }
      return;
    }
    for (size_t i = 0; i < texto.size();) {
      size_t k = i;
      while (k < texto.size() && !Controle(texto[k]) && texto[k] != '\xC2' && texto[k] != '\xE2') ++k;
      out.append(texto.substr(i, k - i));
      if (k == texto.size()) break;
      if (Controle(texto[k])) {
        AnexaEscapado(out, texto.substr(k, 1));
        i = k + 1;
      } else if (texto.compare(k, 2, "\xC2\x85") == 0) {
        out += "\\u0085";
        i = k + 2;
      } else if (texto.compare(k, 3, "\xE2\x80\xA8") == 0) {
        out += "\\u2028";
        i = k + 3;
      } else if (texto.compare(k, 3, "\xE2\x80\xA9") == 0) {
        out += "\\u2029";
        i = k + 3;
      } else {
        out += texto[k];
        i = k + 1;
      }
    }
    return;
  }
  for (size_t i = 0; i < texto.size();) {
    size_t k = i;
    while (k < texto.size() && !Controle(texto[k])) ++k;
    out.append(texto.substr(i, k - i));
    if (k == texto.size()) break;
    if (texto[k] == '\r' && k + 1 < texto.size() && texto[k + 1] == '\n') {
      out += "\r\n";
      i = k + 2;
      continue;
    }
    AnexaEscapado(out, texto.substr(k, 1));
    i = k + 1;
  }
}

}  // namespace vx::core::mascara
