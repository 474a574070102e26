#pragma once
// Small text helpers of the document validator and formatter. Document numbers are
// ASCII; lengths, cuts and paddings work on whole UTF-8 characters so that a stray
// accented letter never leaves half a character behind. Trims and case are platform/text.h.
#include <string>
#include <string_view>

namespace vx::validation::texto {

// Number of UTF-8 characters.
size_t Comprimento(std::string_view s);
// The first n characters.
std::string Inicio(std::string_view s, size_t n);
// Characters from the 1-based position `de`, at most n of them.
std::string Trecho(std::string_view s, size_t de, size_t n);
// Filled on the left with c up to n characters; a longer text keeps its first n.
std::string PadLeft(std::string_view s, size_t n, char c = '0');
// Filled on the right with c up to n characters; a longer text keeps its first n.
std::string PadRight(std::string_view s, size_t n, char c = '0');
// Not empty and every character '0'-'9'.
bool ApenasDigitos(std::string_view s);
// Every character 'A'-'Z', 'a'-'z' or '0'-'9' (an empty text qualifies).
bool ApenasLetrasDigitos(std::string_view s);
// The '0'-'9' characters of s.
std::string SoDigitos(std::string_view s);
// The ASCII letters and digits of s.
std::string SoLetrasDigitos(std::string_view s);
// The text split into its UTF-8 characters (back to text with platform::CodePointsToUtf8).
std::u32string Caracteres(std::string_view s);

}  // namespace vx::validation::texto
