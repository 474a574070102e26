/*
 * Turns numbers and texts into printed texts by walking a caller's table from its first row, and
 * fills the placeholder of a message. The two number lookups share one search, which returns a row
 * of that table or null. A number given as text is parsed first, and what is not a number is
 * looked up as 0. The chosen text is copied into a new string, so no result depends on the table's
 * lifetime.
 */
#include "invoice/vocab/conversao.h"

#include <charconv>

namespace vx::invoice {

std::string FormatarMensagem(std::string_view AMensagem, std::string_view s) {
  std::string texto(AMensagem);
  // Only the first %s is replaced; a message without one comes back unchanged.
  if (auto pos = texto.find("%s"); pos != std::string::npos) texto.replace(pos, 2, s);
  return texto;
}

namespace {

const TextoDeNumero* Achar(int32_t n, std::span<const TextoDeNumero> ATabela) {
  for (const auto& linha : ATabela)
    if (linha.numero == n) return &linha;
  return nullptr;
}

// A decimal integer with an optional sign and nothing else; 0 otherwise.
int32_t DecimalOuZero(std::string_view s) {
  std::string_view digitos = s;
  // from_chars reads a minus sign but not a plus, so the plus is taken off first.
  if (!digitos.empty() && digitos.front() == '+') digitos.remove_prefix(1);
  int32_t n = 0;
  auto [fim, erro] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), n);
  // The end check refuses trailing characters: "12a" parses as 12 but stops before the a, so the
  // result is 0.
  if (digitos.empty() || erro != std::errc() || fim != digitos.data() + digitos.size()) return 0;
  return n;
}

}  // namespace

std::string TextoPorNumero(int32_t n, std::span<const TextoDeNumero> ATabela, std::string_view sufixo) {
  if (const auto* linha = Achar(n, ATabela)) return std::string(linha->texto);
  return std::to_string(n) + std::string(sufixo);
}

std::string TextoPorNumeroEmTexto(std::string_view s, std::span<const TextoDeNumero> ATabela,
                                  std::string_view sufixo) {
  if (const auto* linha = Achar(DecimalOuZero(s), ATabela)) return std::string(linha->texto);
  return std::string(s) + std::string(sufixo);
}

std::string TextoPorTexto(std::string_view s, std::span<const TextoDeTexto> ATabela, std::string_view outro) {
  for (const auto& linha : ATabela)
    if (linha.chave == s) return std::string(linha.texto);
  return std::string(outro);
}

}  // namespace vx::invoice
