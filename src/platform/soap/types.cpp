/*
 * Converts between message values and program types, and describes each type by a TypeInfo.
 * Scalars have their own Traits with Type, Read and Write; classes, enumerations and arrays use
 * the shared functions in detail, driven by the TypeInfo passed in. Text that does not fit throws
 * EConvertError, and RethrowWithin adds a step to the path at each level it passes on the way out.
 * Values the program cannot express on the wire, such as an unknown ordinal or too deep a nesting,
 * throw plain Exception instead.
 */
#include "platform/soap/types.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace vx::platform::soap {
namespace {

// The name is the XML Schema one and may be shared: Currency and double are both "double" on the
// wire and differ only in Kind.
TypeInfo Builtin(TypeKind kind, const char* name) {
  TypeInfo t;
  t.Kind = kind;
  t.Name = name;
  t.Namespace = std::string(kXsdNamespace);
  return t;
}

// A rejected text as it appears in a message: quoted, and cut short so a huge value
// does not make a huge fault.
std::string Quote(std::string_view text) {
  constexpr size_t kMax = 60;
  if (text.size() <= kMax) return "'" + std::string(text) + "'";
  // Steps back while the byte at the cut continues a character: with a two-byte character at 59
  // and 60 the cut moves to 59 and drops it whole.
  size_t cut = kMax;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // keep UTF-8 whole
  return "'" + std::string(text.substr(0, cut)) + "...'";
}

// The lexical text of a scalar; a compound where a scalar belongs is an error. Kinds other
// than texts read it trimmed, as XML Schema collapses their white space.
const std::string& ScalarText(const Value& value, const char* expected) {
  if (value.IsCompound()) throw EConvertError(std::string("um valor composto não é ") + expected);
  return value.Text();
}

template <class Int>
Int ReadInteger(const Value& value, const char* bits) {
  // Nil and blank both read as 0, so a caller cannot tell them from a sent zero.
  if (value.IsNil()) return 0;
  std::string text = Trim(ScalarText(value, "um valor inteiro válido"));
  if (text.empty()) return 0;
  std::string_view digits = text;
  // from_chars takes a minus but no plus, so the plus is removed first; the sign test below then
  // refuses "+-5", which would otherwise read as -5.
  if (digits[0] == '+') digits.remove_prefix(1);
  Int result = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
  // Tested before the general failure so that 3000000000 for 32 bits is reported as out of range,
  // not as malformed.
  if (ec == std::errc::result_out_of_range)
    throw EConvertError(Quote(text) + " está fora da faixa de um inteiro de " + bits + " bits");
  // from_chars stops at the first character it cannot use, so the end test is what refuses "12abc"
  // and "1.5" instead of reading 12 and 1.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
      (digits[0] == '-' && text[0] == '+'))
    throw EConvertError(Quote(text) + " não é um valor inteiro válido");
  return result;
}

// The match is exact, case included, unlike the Boolean texts.
int64_t FindIdentifier(const TypeInfo& type, std::string_view text) {
  for (const EnumItem& item : type.Identifiers)
    if (item.Name == text) return item.Ordinal;
  throw EConvertError(Quote(text) + " não é um valor válido de " + type.Name);
}

// Drops any qualification: "ns::TItem" gives "TItem", and a name without a colon is kept.
std::string LastName(std::string_view qualified) {
  size_t colon = qualified.rfind(':');
  return std::string(colon == std::string_view::npos ? qualified : qualified.substr(colon + 1));
}

// Guards against an object graph that refers back to itself, which would otherwise
// recurse until the stack runs out.
thread_local int t_writeDepth = 0;
// Sixty-four nested objects are written and the next one throws. The count is per thread, so calls
// running side by side do not add up.
constexpr int kMaxWriteDepth = 64;

}  // namespace

namespace detail {

TypeInfo MakeClass(std::string_view name, std::string_view unit, std::vector<MemberInfo> members) {
  TypeInfo t;
  t.Kind = TypeKind::Class;
  t.Name = LastName(name);
  // Made from the unit alone, while an interface's namespace also carries its name; types of one
  // unit therefore share a namespace, and their last names must differ within it.
  t.Namespace = "urn:" + std::string(unit);
  t.Members = std::move(members);
  return t;
}

TypeInfo MakeEnum(std::string_view name, std::string_view unit, std::vector<EnumItem> items) {
  TypeInfo t;
  t.Kind = TypeKind::Enum;
  t.Name = LastName(name);
  t.Namespace = "urn:" + std::string(unit);
  t.Identifiers = std::move(items);
  return t;
}

TypeInfo MakeArray(TypeFn element) {
  // The element's description is needed at once for the name, so the element type is built before
  // its array.
  const TypeInfo& e = element();
  TypeInfo t;
  t.Kind = TypeKind::Array;
  std::string inner = e.Name;
  // Only a lower-case ASCII first letter changes: "int" gives ArrayOfInt, "TItem" gives
  // ArrayOfTItem.
  if (!inner.empty() && inner[0] >= 'a' && inner[0] <= 'z') inner[0] = static_cast<char>(inner[0] - 'a' + 'A');
  t.Name = "ArrayOf" + inner;
  // A built-in element belongs to no unit, so its array has no namespace to inherit.
  t.Namespace = e.IsBuiltIn() ? std::string() : e.Namespace;
  t.ElementOf = element;
  return t;
}

// Goes by the declared members, not by what was sent: a member that is absent keeps its current
// value, and an unknown child is ignored. Members set before a failing one stay set.
void ReadClass(const TypeInfo& type, void* object, const Value& value) {
  if (value.IsBlank()) return;  // nil or empty: the object keeps its defaults
  if (value.IsScalar()) throw EConvertError(Quote(Trim(value.Text())) + " não é um objeto " + type.Name);
  for (const MemberInfo& member : type.Members) {
    const Value* child = value.Find(member.Name);
    if (!child) continue;
    try {
      member.Set(object, *child);
    } catch (const EConvertError& e) {
      // Adds this member's name in front of whatever path the inner failure already has.
      RethrowWithin(member.Name, e);
    }
  }
}

Value WriteClass(const TypeInfo& type, const void* object) {
  // Checked before the count is raised, so this throw leaves the count as it was.
  if (t_writeDepth >= kMaxWriteDepth)
    throw Exception("O objeto " + type.Name + " está aninhado demais (referência circular?)");
  ++t_writeDepth;
  // Lowers the count on every way out; without it a getter that throws would leave the thread with
  // less depth for its later answers.
  struct Leave {
    ~Leave() { --t_writeDepth; }
  } leave;
  Value value = Value::Compound();
  value.Reserve(type.Members.size());
  for (const MemberInfo& member : type.Members) value.Add(member.Name, member.Get(object));
  return value;
}

// Nil or blank gives ordinal 0 without a look at the identifiers; any other text must be an
// identifier's name.
int64_t ReadEnum(const TypeInfo& type, const Value& value) {
  if (value.IsNil()) return 0;
  std::string text = Trim(ScalarText(value, ("um valor válido de " + type.Name).c_str()));
  if (text.empty()) return 0;
  return FindIdentifier(type, text);
}

Value WriteEnum(const TypeInfo& type, int64_t ordinal) {
  // When several identifiers share an ordinal, the first listed is the one written.
  for (const EnumItem& item : type.Identifiers)
    if (item.Ordinal == ordinal) return Value::Scalar(item.Name);
  throw Exception("O valor " + std::to_string(ordinal) + " está fora da enumeração " + type.Name);
}

// Refuses only a text that is not blank: an empty element is a valid empty array, and a compound
// is left for the caller to read.
void CheckArray(const TypeInfo& type, const Value& value) {
  if (value.IsScalar() && !value.IsBlank())
    throw EConvertError(Quote(Trim(value.Text())) + " não é um " + type.Name);
}

// Builds the path from the inside out: a failure in Qtd becomes "Qtd", then "Item.Qtd" one level
// up. A path that begins with an index joins without a dot, as in "Itens[2].Qtd". The reason is
// passed on unchanged, so the message is not nested at each level.
void RethrowWithin(const std::string& step, const EConvertError& error) {
  if (auto* inner = dynamic_cast<const EValueError*>(&error)) {
    const std::string& path = inner->Path();
    if (path.empty()) throw EValueError(step, inner->Reason());
    throw EValueError(step + (path[0] == '[' ? "" : ".") + path, inner->Reason());
  }
  throw EValueError(step, error.Message());
}

}  // namespace detail

// --- texts ---------------------------------------------------------------------------

const TypeInfo& Traits<std::string>::Type() {
  static const TypeInfo t = Builtin(TypeKind::String, "string");
  return t;
}
// Copies the text and leaves the value intact; a scalar std::string parameter does not come here,
// since its marshaller moves the text out.
std::string Traits<std::string>::Read(const Value& value) { return ScalarText(value, "um texto"); }
Value Traits<std::string>::Write(const std::string& value) { return Value::Scalar(value); }

const TypeInfo& Traits<AnsiString>::Type() {
  static const TypeInfo t = Builtin(TypeKind::AnsiString, "string");
  return t;
}
AnsiString Traits<AnsiString>::Read(const Value& value) { return AnsiString::FromWire(ScalarText(value, "um texto")); }
Value Traits<AnsiString>::Write(const AnsiString& value) { return Value::Scalar(AnsiString::FromWire(value)); }

// --- integers ------------------------------------------------------------------------

const TypeInfo& Traits<int32_t>::Type() {
  static const TypeInfo t = Builtin(TypeKind::Int32, "int");
  return t;
}
int32_t Traits<int32_t>::Read(const Value& value) { return ReadInteger<int32_t>(value, "32"); }
Value Traits<int32_t>::Write(const int32_t& value) { return Value::Scalar(std::to_string(value)); }

const TypeInfo& Traits<int64_t>::Type() {
  static const TypeInfo t = Builtin(TypeKind::Int64, "long");
  return t;
}
int64_t Traits<int64_t>::Read(const Value& value) { return ReadInteger<int64_t>(value, "64"); }
Value Traits<int64_t>::Write(const int64_t& value) { return Value::Scalar(std::to_string(value)); }

// --- double --------------------------------------------------------------------------

const TypeInfo& Traits<double>::Type() {
  static const TypeInfo t = Builtin(TypeKind::Double, "double");
  return t;
}
double Traits<double>::Read(const Value& value) {
  if (value.IsNil()) return 0;
  std::string text = Trim(ScalarText(value, "um valor numérico válido"));
  if (text.empty()) return 0;
  // The special values are matched first, in the exact spelling XML Schema gives them.
  if (text == "INF" || text == "+INF") return std::numeric_limits<double>::infinity();
  if (text == "-INF") return -std::numeric_limits<double>::infinity();
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  std::string_view digits = text;
  if (text[0] == '+') digits.remove_prefix(1);
  double result = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
  // from_chars also accepts spellings such as "inf" and "nan"; the finite test refuses them, so
  // only the names above give special values.
  bool bad = ec != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
             !std::isfinite(result) || (text[0] == '+' && digits[0] == '-');
  if (bad) throw EConvertError(Quote(text) + " não é um valor numérico válido");
  return result;
}
Value Traits<double>::Write(const double& value) {
  if (std::isnan(value)) return Value::Scalar("NaN");
  if (std::isinf(value)) return Value::Scalar(value > 0 ? "INF" : "-INF");
  char buf[32];
  // Without a precision, to_chars gives the shortest text that reads back as the same double, so
  // 0.1 is written as 0.1. That takes at most 24 characters, and the decimal point does not depend
  // on the locale.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return Value::Scalar(std::string(buf, ec == std::errc() ? end : buf));
}

// --- money: xsd:double on the wire, read exactly ---------------------------------------

const TypeInfo& Traits<Currency>::Type() {
  static const TypeInfo t = Builtin(TypeKind::Currency, "double");
  return t;
}
Currency Traits<Currency>::Read(const Value& value) {
  if (value.IsNil()) return Currency();
  std::string text = Trim(ScalarText(value, "um valor monetário válido"));
  if (text.empty()) return Currency();
  // Parsed straight from the text, because a detour through double could change the cents.
  return Currency::Parse(text);
}
Value Traits<Currency>::Write(const Currency& value) { return Value::Scalar(value.ToString()); }

// --- exact decimal: xsd:double on the wire, read as written -----------------------------

const TypeInfo& Traits<Decimal>::Type() {
  // Shares its Kind with double, so code that goes by Kind cannot tell the two apart.
  static const TypeInfo t = Builtin(TypeKind::Double, "double");
  return t;
}
Decimal Traits<Decimal>::Read(const Value& value) {
  // Only nil is settled here. Unlike the other numbers, a blank text is passed on, untrimmed; a
  // compound still throws.
  if (value.IsNil()) return Decimal();
  // A text that is no number reaches the operation, which refuses it with its answer code rather
  // than the call failing before the service could tell the caller why.
  return Decimal::LeOuIlegivel(ScalarText(value, "um valor numérico válido"));
}
Value Traits<Decimal>::Write(const Decimal& value) { return Value::Scalar(value.ToString()); }

// --- Boolean -------------------------------------------------------------------------

const TypeInfo& Traits<bool>::Type() {
  static const TypeInfo t = Builtin(TypeKind::Boolean, "boolean");
  return t;
}
bool Traits<bool>::Read(const Value& value) {
  if (value.IsNil()) return false;
  std::string text = Trim(ScalarText(value, "um valor lógico válido"));
  if (text.empty()) return false;
  // Wider than XML Schema, which allows lower case only: "True" is accepted too, while Write keeps
  // to the standard form.
  if (SameText(text, "true") || text == "1") return true;
  if (SameText(text, "false") || text == "0") return false;
  throw EConvertError(Quote(text) + " não é um valor lógico válido");
}
Value Traits<bool>::Write(const bool& value) { return Value::Scalar(value ? "true" : "false"); }

// --- date and time -------------------------------------------------------------------

const TypeInfo& Traits<TDateTime>::Type() { return Traits<TXSDateTime>::Type(); }
// A plain date and time is the wall time as written; its zone, if any, is left aside.
TDateTime Traits<TDateTime>::Read(const Value& value) { return Traits<TXSDateTime>::Read(value).Local; }
Value Traits<TDateTime>::Write(const TDateTime& value) { return Value::Scalar(FormatXsdDateTime(value)); }

// The same on the wire, for an operation that must know the instant a zoned value names.
const TypeInfo& Traits<TXSDateTime>::Type() {
  // One description serves both date types, so they look the same to anything that goes by
  // TypeInfo.
  static const TypeInfo t = Builtin(TypeKind::DateTime, "dateTime");
  return t;
}
// TDateTime reads through here as well and keeps only Local, so both types accept the same texts
// and fail with the same message.
TXSDateTime Traits<TXSDateTime>::Read(const Value& value) {
  if (value.IsNil()) return TXSDateTime();
  std::string text = Trim(ScalarText(value, "uma data e hora válida"));
  if (text.empty()) return TXSDateTime();
  TXSDateTime result;
  if (!TryParseXsdDateTime(text, result)) throw EConvertError(Quote(text) + " não é uma data e hora válida");
  return result;
}
Value Traits<TXSDateTime>::Write(const TXSDateTime& value) { return Value::Scalar(FormatXsdDateTime(value)); }

}  // namespace vx::platform::soap
