#pragma once
// Text helpers of the scale drivers. Positions are 1-based, as the scales' manuals count
// the characters of a frame; a position past the end reads as nothing.
#include <cstddef>
#include <string>

#include "core/settings/format_settings.h"

namespace vx::devices {

inline constexpr char kSOHBAL = '\x01';
inline constexpr char kSTXBAL = '\x02';
inline constexpr char kETXBAL = '\x03';
inline constexpr char kEOTBAL = '\x04';
inline constexpr char kENQBAL = '\x05';
inline constexpr char kLFBAL = '\n';
inline constexpr char kCRBAL = '\r';

// The character at `pos`, or 0 outside the text.
inline char CarBAL(const std::string& s, size_t pos) { return pos >= 1 && pos <= s.size() ? s[pos - 1] : 0; }
// `count` characters from `pos` (a position before the first counts from the first), cut
// at the end; a count below 1 gives nothing.
inline std::string CopiaBAL(const std::string& s, long pos, long count) {
  if (pos < 1) pos = 1;
  if (count < 1 || static_cast<size_t>(pos) > s.size()) return {};
  return s.substr(static_cast<size_t>(pos) - 1, static_cast<size_t>(count));
}
// From `pos` to the end.
inline std::string CopiaFimBAL(const std::string& s, long pos) {
  return CopiaBAL(s, pos, static_cast<long>(s.size()) + 1);
}
// Position of `sub` found after position `depois`, or 0.
inline size_t PosBAL(const std::string& s, const std::string& sub, size_t depois = 0) {
  const size_t at = s.find(sub, depois);
  return at == std::string::npos ? 0 : at + 1;
}
inline size_t PosBAL(const std::string& s, char c, size_t depois = 0) {
  const size_t at = s.find(c, depois);
  return at == std::string::npos ? 0 : at + 1;
}
// Position of the last `sub`, or 0.
inline size_t UltimaPosBAL(const std::string& s, const std::string& sub) {
  const size_t at = s.rfind(sub);
  return at == std::string::npos ? 0 : at + 1;
}
inline size_t UltimaPosBAL(const std::string& s, char c) {
  const size_t at = s.rfind(c);
  return at == std::string::npos ? 0 : at + 1;
}
// Every "." and "," becomes the process decimal separator.
inline std::string TrocaSeparadorBAL(std::string texto) {
  const char separador = core::ProcessFormatSettings().DecimalSeparator;
  for (char& c : texto)
    if (c == '.' || c == ',') c = separador;
  return texto;
}
inline bool TemSeparadorBAL(const std::string& texto) {
  return texto.find(core::ProcessFormatSettings().DecimalSeparator) != std::string::npos;
}
inline std::string TrocaTodosBAL(std::string texto, const std::string& de, const std::string& para) {
  for (size_t at = texto.find(de); at != std::string::npos; at = texto.find(de, at + para.size()))
    texto.replace(at, de.size(), para);
  return texto;
}

}  // namespace vx::devices
