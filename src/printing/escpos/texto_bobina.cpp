#include "printing/escpos/texto_bobina.h"

#include <algorithm>
#include <vector>

#include "devices/posprinter/pos_printer.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "validation/texto_documento.h"

namespace vx::printing {

namespace {

std::u32string CaracteresBobina(const std::string& s) { return validation::texto::Caracteres(s); }
std::string TextoBobina(const std::u32string& s) { return platform::CodePointsToUtf8(s); }
std::size_t TamanhoBobina(int32_t n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

}  // namespace

std::string QuebraLinhas(const std::string& ATexto, int32_t AColunas) {
  if (AColunas <= 0) return ATexto;
  const std::u32string t = CaracteresBobina(ATexto);
  const std::size_t n = static_cast<std::size_t>(AColunas);
  std::u32string r;
  r.reserve(t.size() + t.size() / n * 2);
  auto quebra = [&](std::size_t i) { return i < t.size() && (t[i] == U'\n' || t[i] == U'\r'); };
  std::size_t ini = 0;
  bool primeira = true;
  while (ini < t.size()) {
    if (!primeira) r += U"\r\n";
    primeira = false;
    std::size_t fim = std::min(ini + n, t.size());  // one past the line
    const auto lf = t.find(U'\n', ini);
    if (lf != std::u32string::npos && lf <= fim) {
      // A line feed within the columns, or right after them, ends the line there. The CR of a
      // CR LF belongs to it: left in the line it would feed one more.
      fim = lf;
      if (fim > ini && t[fim - 1] == U'\r') --fim;
    } else if (fim < t.size() && t[fim] != U' ' && !quebra(fim)) {
      // A line that would end inside a word ends at its last blank, kept at its end.
      std::size_t b = fim - 1;
      while (b > ini && t[b] != U' ') --b;
      if (b > ini) fim = b + 1;
    }
    r.append(t, ini, fim - ini);
    ini = fim;
    // What ends the line goes with it: the blanks after a full line, then one line break.
    // Each further line break is an empty line; blanks opening the next line are dropped.
    while (ini < t.size() && t[ini] == U' ') ++ini;
    if (ini + 1 < t.size() && t[ini] == U'\r' && t[ini + 1] == U'\n') ini += 2;
    else if (ini < t.size() && (t[ini] == U'\n' || t[ini] == U'\r')) ++ini;
    while (ini < t.size() && t[ini] == U' ') ++ini;
  }
  return TextoBobina(r);
}

std::string PadSpace(const std::string& ATexto, int32_t ATamanho, const std::string& ASeparador) {
  const std::size_t n = TamanhoBobina(ATamanho);
  std::u32string t = CaracteresBobina(ATexto);
  if (t.size() > n) t.resize(n);
  const std::u32string sep = CaracteresBobina(ASeparador);
  if (sep.empty() || t.find(sep) == std::u32string::npos) return TextoBobina(t + std::u32string(n - t.size(), U' '));
  t = CaracteresBobina(platform::Trim(TextoBobina(t)));
  std::vector<std::u32string> partes;
  std::size_t de = 0;
  for (std::size_t p; (p = t.find(sep, de)) != std::u32string::npos; de = p + sep.size()) partes.push_back(t.substr(de, p - de));
  partes.push_back(t.substr(de));
  const std::size_t s = partes.size() - 1;
  std::size_t letras = 0;
  for (const auto& p : partes) letras += p.size();
  const std::size_t brancos = n > letras ? n - letras : 0;
  const std::size_t corrida = brancos / s;
  const std::size_t sobra = brancos - corrida * s;
  std::u32string r = partes[0];
  for (std::size_t i = 1; i <= s; ++i) {
    r.append(corrida + (s - i < sobra ? 1 : 0), U' ');  // the leftover goes to the last runs
    r += partes[i];
  }
  return TextoBobina(r);
}

std::string PadRight(const std::string& ATexto, int32_t ATamanho) {
  return validation::texto::PadRight(ATexto, TamanhoBobina(ATamanho), ' ');
}

std::string PadLeft(const std::string& ATexto, int32_t ATamanho) {
  return validation::texto::PadLeft(ATexto, TamanhoBobina(ATamanho), ' ');
}

std::string PadCenter(const std::string& ATexto, int32_t ATamanho, char APreenche) {
  const std::size_t n = TamanhoBobina(ATamanho);
  const std::size_t len = validation::texto::Comprimento(ATexto);
  if (len >= n) return validation::texto::Inicio(ATexto, n);
  return validation::texto::PadRight(std::string((n - len) / 2, APreenche) + ATexto, n, APreenche);
}

std::string IntToStrZero(int64_t AValor, int32_t ATamanho) {
  return validation::texto::PadLeft(std::to_string(AValor), TamanhoBobina(ATamanho), '0');
}

int32_t ContarLinhas(const std::string& ATexto) {
  int32_t linhas = 0;
  std::size_t i = 0;
  while (i < ATexto.size()) {
    ++linhas;
    const auto fim = ATexto.find_first_of("\r\n", i);
    if (fim == std::string::npos) break;
    i = fim + ((ATexto[fim] == '\r' && fim + 1 < ATexto.size() && ATexto[fim + 1] == '\n') ? 2 : 1);
  }
  return linhas;
}

void ProtegerBufferBobina(const std::weak_ptr<devices::TZUZiPosPrinter>& APrinter, const std::function<void()>& AOperacao) {
  try {
    AOperacao();
  } catch (...) {
    if (auto p = APrinter.lock()) p->Buffer().Clear();
    throw;
  }
}

}  // namespace vx::printing
