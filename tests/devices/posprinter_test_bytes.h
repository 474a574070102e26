#pragma once
// Byte strings of the receipt printer tests.
#include <string>

#include "platform/text.h"

namespace vx::devices::testing {

// "1B 21 08" as bytes; quoted runs ('TEXT') are taken as they are.
inline std::string H(const std::string& spec) {
  std::string out;
  for (size_t i = 0; i < spec.size();) {
    if (spec[i] == ' ') {
      ++i;
    } else if (spec[i] == '\'') {
      const size_t fim = spec.find('\'', i + 1);
      out += spec.substr(i + 1, fim - i - 1);
      i = fim + 1;
    } else {
      out += static_cast<char>(std::stoi(spec.substr(i, 2), nullptr, 16));
      i += 2;
    }
  }
  return out;
}

inline std::string Hex(const std::string& b) { return platform::BytesToHex(b); }

}  // namespace vx::devices::testing
