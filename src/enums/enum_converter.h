#pragma once
// The mechanism every enumeration converter shares. A column of a constant table pairs
// identifiers with one kind of value (text code, integer code, description...) in the
// table's order. From an identifier, the converter takes its entry; from a value, it
// compares the input with the entries in order and the first equal one decides. What an
// input without an entry gives (a fixed result or an error) is stated per operation.
//
// Included only by the converters' own sources: callers see the TEnum functions.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "enums/enum_info.h"
#include "enums/enumerador_invalido.h"
#include "enums/par_lista.h"
#include "platform/currency.h"
#include "platform/text.h"

namespace vx::enums::enumconv {

template <typename E, typename V>
struct Entry {
  E id;
  V value;
};

template <typename E, typename V, std::size_t N>
using Column = std::array<Entry<E, V>, N>;

// The checks each generated column makes on itself. A column follows the declaration
// order of its enumeration: each identifier once (or, with alternatives, its entries one
// after the other), none that is not an enumerator. Positions are searched forward, so
// that two enumerators with the same value keep their own places.
template <typename E, typename V, std::size_t N>
constexpr bool InDeclarationOrder(const Column<E, V, N>& column, bool alternatives = false) {
  const auto& ids = EnumInfo<E>::kIdentifiers;
  std::size_t from = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (alternatives && i > 0 && column[i].id == column[i - 1].id) continue;
    while (from < ids.size() && ids[from] != column[i].id) ++from;
    if (from == ids.size()) return false;
    ++from;
  }
  return true;
}

// A column with one entry for every identifier, in declaration order.
template <typename E, typename V, std::size_t N>
constexpr bool CoversAll(const Column<E, V, N>& column) {
  const auto& ids = EnumInfo<E>::kIdentifiers;
  if (N != ids.size()) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (column[i].id != ids[i]) return false;
  return true;
}

// The message forms of EEnumeradorInvalido.
enum class Message : uint8_t {
  kValue,        // "Valor de enumerador \"<input>\" inválido para <type>."
  kIdentifier1,  // "Enumerador inválido para <type>."
  kIdentifier2,  // "Opção de enumerador não implementada para <type>."
  kIdentifier3,  // "Opção inválida para <type>."
  kOwn,          // the operation's own text
  kOwnThenInput, // the operation's own text followed directly by the input
  kOwnFormat,    // the operation's own text with "%s" replaced by the input
};

std::string MessageText(Message message, std::string_view typeName, std::string_view input,
                        std::string_view own);
[[noreturn]] void Raise(Message message, std::string_view typeName, std::string_view input,
                        std::string_view own);

// What a conversion gives for an input that has no entry in its column.
template <typename R>
struct OrElse {
  bool raises = false;
  R value{};
  Message message = Message::kValue;
  std::string_view own{};

  static constexpr OrElse Give(R result) { return {false, result, Message::kValue, {}}; }
  static constexpr OrElse Fail(Message form, std::string_view text = {}) { return {true, R{}, form, text}; }
};

// How a text input is compared with the codes: by default whole and exact. upperCase
// folds the ASCII letters of the input first (vx::platform::UpperAscii; the codes are
// upper case already); prefix compares only as many leading characters of the input as
// the code has.
struct TextMatch {
  bool upperCase = false;
  bool prefix = false;
};

inline std::string Describe(std::string_view v) { return std::string(v); }
inline std::string Describe(int32_t v) { return std::to_string(v); }
inline std::string Describe(vx::platform::Currency v) { return v.ToString(); }
template <typename E>
  requires std::is_enum_v<E>
std::string Describe(E v) {
  return std::to_string(static_cast<int64_t>(v));
}

template <typename E, typename V, std::size_t N>
const V* Find(const Column<E, V, N>& column, E id) {
  for (const auto& entry : column)
    if (entry.id == id) return &entry.value;
  return nullptr;
}

// From an identifier to its entry.
template <typename E, typename V, std::size_t N, typename R>
R To(const Column<E, V, N>& column, E id, const OrElse<R>& orElse) {
  if (const V* value = Find(column, id)) return R(*value);
  if (orElse.raises) Raise(orElse.message, EnumInfo<E>::kTypeName, Describe(id), orElse.own);
  return orElse.value;
}

template <typename E, std::size_t N>
std::string ToText(const Column<E, std::string_view, N>& column, E id, const OrElse<std::string_view>& orElse) {
  return std::string(To(column, id, orElse));
}

template <typename E, std::size_t N>
std::optional<E> MatchText(const Column<E, std::string_view, N>& column, std::string_view input, TextMatch how) {
  std::string folded;
  if (how.upperCase) {
    folded = vx::platform::UpperAscii(input);
    input = folded;
  }
  for (const auto& entry : column) {
    std::string_view candidate = input;
    if (how.prefix) candidate = input.substr(0, entry.value.size());
    if (candidate == entry.value) return entry.id;
  }
  return std::nullopt;
}

// From a text code to its identifier; the error quotes the input as received.
template <typename E, std::size_t N>
E FromText(const Column<E, std::string_view, N>& column, std::string_view input, const OrElse<E>& orElse,
           TextMatch how = {}) {
  if (auto id = MatchText(column, input, how)) return *id;
  if (orElse.raises) Raise(orElse.message, EnumInfo<E>::kTypeName, input, orElse.own);
  return orElse.value;
}

// From an integer, decimal or other exact value to its identifier.
template <typename E, typename V, std::size_t N>
E From(const Column<E, V, N>& column, V input, const OrElse<E>& orElse) {
  for (const auto& entry : column)
    if (entry.value == input) return entry.id;
  if (orElse.raises) Raise(orElse.message, EnumInfo<E>::kTypeName, Describe(input), orElse.own);
  return orElse.value;
}

// The selection list: one pair per identifier of `order`, with its code (a text code, or
// the decimal text of an integer code) and its description.
template <typename E, typename V, std::size_t K, std::size_t N, std::size_t M>
TListaParLista List(const std::array<E, K>& order, const Column<E, V, N>& codes,
                    const Column<E, std::string_view, M>& descriptions) {
  TListaParLista list;
  list.reserve(K);
  for (E id : order) {
    const V* code = Find(codes, id);
    const std::string_view* description = Find(descriptions, id);
    std::string text = description ? std::string(*description) : std::string();
    if constexpr (std::is_integral_v<V>)
      list.push_back(std::make_shared<TParLista>(static_cast<int32_t>(code ? *code : 0), std::move(text)));
    else
      list.push_back(std::make_shared<TParLista>(code ? std::string(*code) : std::string(), std::move(text)));
  }
  return list;
}

}  // namespace vx::enums::enumconv
