#pragma once
// What the program knows about an enumeration type itself: its name as messages show it,
// and its identifiers in declaration order with their names. Specialised next to each
// enumeration.
//
//   template <> struct EnumInfo<TEnumX> {
//     static constexpr std::string_view kTypeName = "TEnumX";
//     static constexpr std::array<TEnumX, N> kIdentifiers = {...};
//     static constexpr std::array<std::string_view, N> kNames = {...};
//   };
#include <array>
#include <string_view>

namespace vx::enums {

template <typename E>
struct EnumInfo;

}  // namespace vx::enums
