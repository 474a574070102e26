#pragma once
// Helpers for the converter tests: a conversion's outcome as one comparable text (the
// identifier's name, the value, or the error class and message), so that tables of
// cases can mix enumerations and results.
#include <functional>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "enums/enum_info.h"
#include "enums/enumerador_invalido.h"

namespace vx::enums::testing {

template <typename E>
std::string NameOf(E id) {
  const auto& ids = EnumInfo<E>::kIdentifiers;
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) return std::string(EnumInfo<E>::kNames[i]);
  return "<" + std::string(EnumInfo<E>::kTypeName) + " " + std::to_string(static_cast<long long>(id)) + ">";
}

template <typename F>
std::string Outcome(F&& convert) {
  try {
    auto result = convert();
    using R = decltype(result);
    if constexpr (std::is_enum_v<R>)
      return NameOf(result);
    else if constexpr (std::is_same_v<R, bool>)
      return result ? "true" : "false";
    else if constexpr (std::is_arithmetic_v<R>)
      return ::testing::PrintToString(result);
    else
      return "\"" + std::string(result) + "\"";
  } catch (const EEnumeradorInvalido& e) {
    return "EEnumeradorInvalido: " + e.Message();
  } catch (const vx::platform::Exception& e) {
    return e.ClassName() + ": " + e.Message();
  }
}

struct Case {
  const char* call;
  // A plain function, not std::function: the tables hold hundreds of cases, and each
  // std::function instantiation was a fifth of this program's compile time.
  std::string (*run)();
  std::string expected;
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.call; }

// CASE(TEnum::TipoSATFromInt(3), "EEnumeradorInvalido: ...")
#define VX_CASE(expr, expected) \
  ::vx::enums::testing::Case { #expr, +[]() -> std::string { return ::vx::enums::testing::Outcome([] { return expr; }); }, expected }

inline void ExpectCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.call;
}

// A value that lies outside the enumeration, as an unchecked integer can produce.
template <typename E>
constexpr E Outside() {
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(EnumInfo<E>::kIdentifiers.size() + 40));
}

}  // namespace vx::enums::testing
