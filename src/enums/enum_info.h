#pragma once
// What the program knows about an enumeration type itself: its name as messages show it,
// and its identifiers in declaration order with their names. Specialised next to each
// enumeration (by tools/gen/enums), the sizes checked against the enumeration:
//
//   template <> struct EnumInfo<TEnumX> {
//     static constexpr std::string_view kTypeName = "TEnumX";
//     static constexpr auto kIdentifiers = std::to_array<TEnumX>({...});
//     static constexpr auto kNames = std::to_array<std::string_view>({...});
//     static_assert(kIdentifiers.size() == N && kNames.size() == kIdentifiers.size());
//     static_assert(NumberedFromZero(kIdentifiers));  // without explicit values
//   };
#include <array>
#include <cstddef>
#include <string_view>

namespace vx::enums {

template <typename E>
struct EnumInfo;

// True when the identifiers are the values 0, 1, 2... in that order: with the size
// checked, the table then lists every enumerator of an enumeration declared without
// explicit values, each once and in declaration order.
template <typename E, std::size_t N>
constexpr bool NumberedFromZero(const std::array<E, N>& identifiers) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(identifiers[i]) != i) return false;
  return true;
}

}  // namespace vx::enums
