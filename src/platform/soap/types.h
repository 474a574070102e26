#pragma once
// The SOAP type map: what each program type looks like on the wire and in the WSDL.
// Built-in kinds (texts, numbers, money, Booleans, dates) are fixed; remotable classes
// and enumerations describe themselves with one line each:
//
//   struct TItem { std::string Codigo; Currency Valor; };
//   VX_SOAP_CLASS(TItem, "VXUItem", Codigo, Valor)
//   enum TEnumResposta { erSim, erNao, erOK, erCancela };
//   VX_SOAP_ENUM(TEnumResposta, "VXUMensagem", erSim, erNao, erOK, erCancela)
//
// Place the line in the namespace of the type (it is found by argument-dependent
// lookup), in the header that declares the type when other files marshal it too.
// Class members travel in the order listed; the namespace is "urn:" + the unit.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ansi_string.h"
#include "platform/currency.h"
#include "platform/decimal.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/soap/value.h"

namespace vx::platform::soap {

inline constexpr std::string_view kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

enum class TypeKind { String, AnsiString, Int32, Int64, Double, Currency, Boolean, DateTime, Enum, Class, Array };

struct TypeInfo;
using TypeFn = const TypeInfo& (*)();

// One member of a remotable class. The member's type is reached through a function so
// that classes may refer to each other (or to themselves) in any order.
struct MemberInfo {
  std::string Name;
  TypeFn TypeOf = nullptr;
  Value (*Get)(const void* object) = nullptr;
  void (*Set)(void* object, const Value& value) = nullptr;
  const TypeInfo& Type() const { return TypeOf(); }
};

struct EnumItem {
  std::string Name;
  int64_t Ordinal = 0;
};

struct TypeInfo {
  TypeKind Kind = TypeKind::String;
  std::string Name;       // XSD local name: "int", "TSobreVendaroRemotoOut", "ArrayOfInt"
  // XSD namespace. Empty for an array of built-in values: such an array is published in
  // the namespace of each interface that uses it.
  std::string Namespace;
  std::vector<MemberInfo> Members;   // Class, in declaration order
  std::vector<EnumItem> Identifiers; // Enum, in declaration order
  TypeFn ElementOf = nullptr;        // Array

  const TypeInfo* Element() const { return ElementOf ? &ElementOf() : nullptr; }
  // Texts, numbers, Booleans and dates: the XML Schema's own types.
  bool IsBuiltIn() const { return Kind != TypeKind::Enum && Kind != TypeKind::Class && Kind != TypeKind::Array; }
};

// A value that does not fit its declared type. Path names where it sits below the
// parameter ("Itens[2].Qtd"), Reason says what is wrong with it.
class EValueError : public EConvertError {
 public:
  EValueError(std::string path, std::string reason)
      : EConvertError(path.empty() ? reason : path + ": " + reason), path_(std::move(path)),
        reason_(std::move(reason)) {}
  std::string ClassName() const override { return "EValueError"; }
  const std::string& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

template <class T>
struct Traits;

template <class T>
const TypeInfo& TypeOf() {
  return Traits<T>::Type();
}

namespace detail {

TypeInfo MakeClass(std::string_view name, std::string_view unit, std::vector<MemberInfo> members);
TypeInfo MakeEnum(std::string_view name, std::string_view unit, std::vector<EnumItem> items);
TypeInfo MakeArray(TypeFn element);

void ReadClass(const TypeInfo& type, void* object, const Value& value);
Value WriteClass(const TypeInfo& type, const void* object);
int64_t ReadEnum(const TypeInfo& type, const Value& value);
Value WriteEnum(const TypeInfo& type, int64_t ordinal);
// Throws unless the value can be read as an array (a compound, nil or blank).
void CheckArray(const TypeInfo& type, const Value& value);
// Raises the error again with `step` ("Codigo", "[3]") put in front of its path.
[[noreturn]] void RethrowWithin(const std::string& step, const EConvertError& error);

template <class C, auto P>
MemberInfo Member(const char* name) {
  using M = std::remove_cvref_t<decltype(std::declval<C&>().*P)>;
  return MemberInfo{name, &TypeOf<M>,
                    [](const void* o) { return Traits<M>::Write(static_cast<const C*>(o)->*P); },
                    [](void* o, const Value& v) { static_cast<C*>(o)->*P = Traits<M>::Read(v); }};
}

}  // namespace detail

#define VX_SOAP_DECLARE_SCALAR_(T)           \
  template <>                                \
  struct Traits<T> {                         \
    static const TypeInfo& Type();           \
    static T Read(const Value& value);       \
    static Value Write(const T& value);      \
  }

VX_SOAP_DECLARE_SCALAR_(std::string);
VX_SOAP_DECLARE_SCALAR_(AnsiString);
VX_SOAP_DECLARE_SCALAR_(int32_t);
VX_SOAP_DECLARE_SCALAR_(int64_t);
VX_SOAP_DECLARE_SCALAR_(double);
VX_SOAP_DECLARE_SCALAR_(Currency);
// xsd:double on the wire, kept as the exact decimal the peer wrote (empty text, NaN and the
// infinities kept as such for the writer of the value to refuse).
VX_SOAP_DECLARE_SCALAR_(Decimal);
VX_SOAP_DECLARE_SCALAR_(bool);
VX_SOAP_DECLARE_SCALAR_(TDateTime);
VX_SOAP_DECLARE_SCALAR_(TXSDateTime);
#undef VX_SOAP_DECLARE_SCALAR_

// A type described by VX_SOAP_CLASS or VX_SOAP_ENUM.
template <class T>
concept Described = requires {
  { VxSoapDescribe(static_cast<T*>(nullptr)) } -> std::same_as<const TypeInfo&>;
};

// Enumerations and remotable classes held by value, described by VX_SOAP_ENUM / VX_SOAP_CLASS.
template <class T>
struct Traits {
  static_assert(Described<T>,
                "not a SOAP type: use std::string, AnsiString, int32_t, int64_t, double, Currency, bool, TDateTime, "
                "std::vector, std::shared_ptr of a class, or declare it with VX_SOAP_CLASS / VX_SOAP_ENUM");
  static const TypeInfo& Type() { return VxSoapDescribe(static_cast<T*>(nullptr)); }
  static T Read(const Value& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(detail::ReadEnum(Type(), value));
    } else {
      T object{};
      detail::ReadClass(Type(), &object, value);
      return object;
    }
  }
  static Value Write(const T& value) {
    if constexpr (std::is_enum_v<T>)
      return detail::WriteEnum(Type(), static_cast<int64_t>(value));
    else
      return detail::WriteClass(Type(), &value);
  }
};

// A remotable class held by reference; null travels as xsi:nil.
template <class C>
struct Traits<std::shared_ptr<C>> {
  static const TypeInfo& Type() { return Traits<C>::Type(); }
  static std::shared_ptr<C> Read(const Value& value) {
    if (value.IsNil()) return nullptr;
    auto object = std::make_shared<C>();
    detail::ReadClass(Type(), object.get(), value);
    return object;
  }
  static Value Write(const std::shared_ptr<C>& value) {
    return value ? detail::WriteClass(Type(), value.get()) : Value::Nil();
  }
};

// A SOAP-encoded array; its items travel as "item" elements.
template <class T>
struct Traits<std::vector<T>> {
  static const TypeInfo& Type() {
    static const TypeInfo info = detail::MakeArray(&TypeOf<T>);
    return info;
  }
  static std::vector<T> Read(const Value& value) {
    detail::CheckArray(Type(), value);
    std::vector<T> items;
    items.reserve(value.Children().size());
    for (const Value& child : value.Children()) {
      try {
        items.push_back(Traits<T>::Read(child));
      } catch (const EConvertError& e) {
        detail::RethrowWithin("[" + std::to_string(items.size()) + "]", e);
      }
    }
    return items;
  }
  static Value Write(const std::vector<T>& items) {
    Value value = Value::Compound();
    value.Reserve(items.size());
    for (const auto& item : items) value.Add("item", Traits<T>::Write(item));
    return value;
  }
};

}  // namespace vx::platform::soap

// Repeats m(T, x) for every x of the list (up to 256 of them).
#define VX_SOAP_PARENS_ ()
#define VX_SOAP_EXPAND_(...) VX_SOAP_EXPAND4_(VX_SOAP_EXPAND4_(VX_SOAP_EXPAND4_(VX_SOAP_EXPAND4_(__VA_ARGS__))))
#define VX_SOAP_EXPAND4_(...) VX_SOAP_EXPAND3_(VX_SOAP_EXPAND3_(VX_SOAP_EXPAND3_(VX_SOAP_EXPAND3_(__VA_ARGS__))))
#define VX_SOAP_EXPAND3_(...) VX_SOAP_EXPAND2_(VX_SOAP_EXPAND2_(VX_SOAP_EXPAND2_(VX_SOAP_EXPAND2_(__VA_ARGS__))))
#define VX_SOAP_EXPAND2_(...) VX_SOAP_EXPAND1_(VX_SOAP_EXPAND1_(VX_SOAP_EXPAND1_(VX_SOAP_EXPAND1_(__VA_ARGS__))))
#define VX_SOAP_EXPAND1_(...) __VA_ARGS__
#define VX_SOAP_FOR_EACH_(m, T, ...) __VA_OPT__(VX_SOAP_EXPAND_(VX_SOAP_FOR_EACH_STEP_(m, T, __VA_ARGS__)))
#define VX_SOAP_FOR_EACH_STEP_(m, T, x, ...) m(T, x) __VA_OPT__(VX_SOAP_FOR_EACH_AGAIN_ VX_SOAP_PARENS_(m, T, __VA_ARGS__))
#define VX_SOAP_FOR_EACH_AGAIN_() VX_SOAP_FOR_EACH_STEP_

#define VX_SOAP_MEMBER_(T, m) ::vx::platform::soap::detail::Member<T, &T::m>(#m),
#define VX_SOAP_ENUM_ITEM_(T, id) ::vx::platform::soap::EnumItem{#id, static_cast<int64_t>(T::id)},

// A remotable class: its name, the unit that gives its namespace, and its members in order.
#define VX_SOAP_CLASS(T, unit, ...)                                                                 \
  [[maybe_unused]] inline const ::vx::platform::soap::TypeInfo& VxSoapDescribe(T*) {               \
    static const ::vx::platform::soap::TypeInfo info =                                             \
        ::vx::platform::soap::detail::MakeClass(#T, unit, {VX_SOAP_FOR_EACH_(VX_SOAP_MEMBER_, T, __VA_ARGS__)}); \
    return info;                                                                                   \
  }

// An enumeration: its name, the unit that gives its namespace, and its identifiers, which
// travel as text.
#define VX_SOAP_ENUM(T, unit, ...)                                                                 \
  [[maybe_unused]] inline const ::vx::platform::soap::TypeInfo& VxSoapDescribe(T*) {               \
    static const ::vx::platform::soap::TypeInfo info =                                             \
        ::vx::platform::soap::detail::MakeEnum(#T, unit, {VX_SOAP_FOR_EACH_(VX_SOAP_ENUM_ITEM_, T, __VA_ARGS__)}); \
    return info;                                                                                   \
  }
