#pragma once
// The lookups every code table of the fiscal documents goes through. A table is two
// parallel lists, codes and values, walked in order; a value-indexed list has one code per
// enumerator, read by ordinal.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "invoice/vocab/zuzi_exception.h"
#include "platform/text.h"

namespace vx::invoice {

// Name and identifiers of a vocabulary enumeration (specialised by the generated headers).
template <typename E>
struct VocabInfo;

// Text to value: the codes are compared ignoring letter case and without trimming; the
// last equal pair wins. Nothing equal gives ok false and the value of the first pair, which
// is not always the enumerator with ordinal 0.
template <typename E>
E StrToEnumerado(bool& ok, std::string_view s, std::span<const std::string_view> AString,
                 std::span<const E> AEnumerados) {
  std::ptrdiff_t achado = -1;
  for (std::size_t i = 0; i < AString.size() && i < AEnumerados.size(); ++i)
    if (platform::SameText(s, AString[i])) achado = static_cast<std::ptrdiff_t>(i);
  ok = achado >= 0;
  return AEnumerados[ok ? static_cast<std::size_t>(achado) : 0];
}

// Value to text: the code of the last pair with that value; a value the table does not
// list gives the empty text.
template <typename E>
std::string EnumeradoToStr(E t, std::span<const std::string_view> AString, std::span<const E> AEnumerados) {
  std::string_view codigo;
  for (std::size_t i = 0; i < AString.size() && i < AEnumerados.size(); ++i)
    if (AEnumerados[i] == t) codigo = AString[i];
  return std::string(codigo);
}

// The code at the value's ordinal. A value past the list (the "not informed" 255 of the
// 8-bit fields) is never used as an index: it gives the empty text.
template <typename E>
std::string EnumeradoToStr2(E t, std::span<const std::string_view> AString) {
  auto i = static_cast<std::size_t>(t);
  return i < AString.size() ? std::string(AString[i]) : std::string();
}

// `AMensagem` with its "%s" replaced by `s`.
std::string FormatarMensagem(std::string_view AMensagem, std::string_view s);

// The readers of the newer codes accept only an exact code (letter case matters): the
// first enumerator whose code equals s; anything else raises EZUZiException with AMensagem.
template <typename E>
E StrToEnumeradoEstrito(std::string_view s, std::span<const std::string_view> AString, std::string_view AMensagem) {
  for (std::size_t i = 0; i < AString.size(); ++i)
    if (AString[i] == s) return static_cast<E>(i);
  throw EZUZiException(FormatarMensagem(AMensagem, s));
}

// Printed texts chosen by a number or by a text, with what an unknown one gives.
struct TextoDeNumero {
  int32_t numero;
  std::string_view texto;
};
struct TextoDeTexto {
  std::string_view chave;
  std::string_view texto;
};

// The text of n; an unknown n gives n in decimal followed directly by `sufixo`.
std::string TextoPorNumero(int32_t n, std::span<const TextoDeNumero> ATabela, std::string_view sufixo);
// s read as a decimal integer (0 when it is not one); an unknown number gives s itself
// followed directly by `sufixo`.
std::string TextoPorNumeroEmTexto(std::string_view s, std::span<const TextoDeNumero> ATabela, std::string_view sufixo);
// The text of exactly s; anything else gives `outro`.
std::string TextoPorTexto(std::string_view s, std::span<const TextoDeTexto> ATabela, std::string_view outro);

}  // namespace vx::invoice
