#include "core/json/json_util.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <algorithm>

#include "core/security/config_cipher.h"
#include "core/settings/format_settings.h"
#include "core/settings/mascara_log.h"
#include "core/functions.h"
#include "platform/decimal.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"

namespace vx::core {
namespace {

using Document = rapidjson::GenericDocument<rapidjson::UTF8<char>, TAlocadorJSON, TAlocadorJSON>;

// Deeper texts are refused before parsing: the tree is freed, copied and written
// recursively, and a request must never exhaust a connection thread's stack.
constexpr int kProfundidadeMaxima = 512;

// The trees' allocator keeps no state, so values made with any instance may move between trees.
TAlocadorJSON& Alloc() {
  static TAlocadorJSON allocator;
  return allocator;
}

TJSONValuePtr Own(TJSONValue&& value) { return TJSONValuePtr(new TJSONValue(std::move(value))); }

TJSONValuePtr NewString(const std::string& text) {
  return Own(TJSONValue(text.data(), static_cast<rapidjson::SizeType>(text.size()), Alloc()));
}

// The valid set, UTF-8. Every member is a Latin-1 character, so membership is a table of
// the first 256 code points.
const std::string& CaracteresValidos() {
  static const std::string set = std::string("ÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÝÇÑ") + " " + "áàãâäéèêëíìîïóòõôöúùûüýçñ" + "'" +
                                 "\n" + "\r" + "ABCDEFGHIJKLMNOPQRSTUVXWYZ" + "abcdefghijklmnopqrstuvwxyz" +
                                 "1234567890" + "-=´~[],.;/\\\"!@#$%¨&*()_+`^{}<>:?|¹²³£¢¬§ªº" + "\\\\" + "fim";
  return set;
}

const std::array<bool, 256>& ValidTable() {
  static const std::array<bool, 256> table = [] {
    std::array<bool, 256> t{};
    const std::string& set = CaracteresValidos();
    for (size_t i = 0; i < set.size();) {
      char32_t cp = platform::NextUtf8(set, i);
      if (cp < 256) t[cp] = true;
    }
    return t;
  }();
  return table;
}

// What the getters and SetStr keep of a text: its trip through Windows-1252 (a character
// the page lacks becomes '?'), then the valid characters.
std::string Limpa(const std::string& text) {
  // Most texts come back from the page as they are: they are cleaned without a copy first.
  if (platform::SurvivesAnsi(text)) return TJSONUtil::LimpaString(text);
  return TJSONUtil::LimpaString(platform::AnsiRoundTrip(text));
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
  return text;
}

// Whole doubles print as integers ("8", not "8.0"): the POS and the back office compare the
// texts. The writer's stack of open objects and arrays uses the trees' allocator, which throws
// rather than hand back a null block to be written through.
template <class TargetEncoding, class Output = rapidjson::StringBuffer>
class Writer : public rapidjson::Writer<Output, rapidjson::UTF8<char>, TargetEncoding, TAlocadorJSON> {
  using Base = rapidjson::Writer<Output, rapidjson::UTF8<char>, TargetEncoding, TAlocadorJSON>;

 public:
  using Base::Base;
  bool Double(double d) {
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9007199254740992.0)
      return Base::Int64(static_cast<int64_t>(d));
    return Base::Double(d);
  }
  // Into UTF-8, a string is its bytes with the quote, the backslash and the control
  // characters escaped, as the library writes it; written here in runs rather than one
  // byte per call, where the output takes runs.
  bool String(const char* str, rapidjson::SizeType length, bool copy = false) {
    if constexpr (std::is_same_v<TargetEncoding, rapidjson::UTF8<char>> &&
                  requires(Output& o) { o.PutRun(str, size_t{0}); }) {
      this->Prefix(rapidjson::kStringType);
      return this->EndValue(WriteRuns(str, length));
    } else {
      return Base::String(str, length, copy);
    }
  }
  bool Key(const char* str, rapidjson::SizeType length, bool copy = false) { return String(str, length, copy); }

 private:
  bool WriteRuns(const char* str, rapidjson::SizeType length) {
    static constexpr char kHexa[] = "0123456789ABCDEF";
    static constexpr char kCurtos[32] = {'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'b', 't', 'n', 'u', 'f', 'r', 'u', 'u',
                                         'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u'};
    Output& os = *this->os_;
    os.Put('"');
    size_t copiado = 0;
    for (size_t i = 0; i < length; ++i) {
      const auto c = static_cast<unsigned char>(str[i]);
      if (c >= 0x20 && c != '"' && c != '\\') continue;
      os.PutRun(str + copiado, i - copiado);
      copiado = i + 1;
      os.Put('\\');
      const char escape = c < 0x20 ? kCurtos[c] : static_cast<char>(c);
      os.Put(escape);
      if (escape == 'u') {
        os.Put('0');
        os.Put('0');
        os.Put(kHexa[c >> 4]);
        os.Put(kHexa[c & 15]);
      }
    }
    os.PutRun(str + copiado, length - copiado);
    os.Put('"');
    return true;
  }
};

// The writer's output into the caller's string, gathered in slices: the writer puts one
// character at a time, and a string append per character was a tenth of a short call. Past
// the limit the text is only counted.
struct StringOutput {
  using Ch = char;
  // The slice is filled before it is read, so it is left uninitialised.
  StringOutput(std::string& pOut, size_t pLimit) : out(pOut), limit(pLimit) {}
  std::string& out;
  size_t limit;
  size_t size = 0;
  size_t used = 0;
  char slice[512];
  [[gnu::always_inline]] void Put(char c) {
    if (size++ >= limit) return;
    slice[used++] = c;
    if (used == sizeof slice) Flush();
  }
  void Flush() {
    out.append(slice, used);
    used = 0;
  }
  void PutRun(const char* p, size_t n) {
    const size_t cabe = size >= limit ? 0 : std::min(n, limit - size);
    size += n;
    if (cabe == 0) return;
    if (used + cabe <= sizeof slice) {
      std::memcpy(slice + used, p, cabe);
      used += cabe;
      if (used == sizeof slice) Flush();
    } else {
      Flush();
      out.append(p, cabe);
    }
  }
};
// Found by argument lookup from RapidJSON's encoders.
inline void PutReserve(StringOutput&, size_t) {}
[[gnu::always_inline]] inline void PutUnsafe(StringOutput& output, char c) { output.Put(c); }

template <class TargetEncoding>
bool Write(const TJSONValue& value, std::string& out, size_t limit = SIZE_MAX, size_t* size = nullptr) {
  out.clear();
  StringOutput output{out, limit};
  Writer<TargetEncoding, StringOutput> writer(output);
  const bool ok = value.Accept(writer);
  output.Flush();
  if (!ok) return false;
  if (size) *size = output.size;
  return true;
}

bool NestingWithin(std::string_view text, int limit) {
  // The depth never passes the number of opening brackets, which is counted without reading
  // the text's strings; only a text with more of them than the limit is followed closely.
  size_t abertos = 0;
  size_t i = 0;
  // Eight bytes at a time: '[' and '{' differ only in the bit 0x20, so with it set both are
  // 0x7B, and the bytes equal to it are counted exactly (no carry crosses a byte).
  constexpr uint64_t kBaixos = 0x7F7F7F7F7F7F7F7Full;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    const uint64_t x = (w | 0x2020202020202020ull) ^ 0x7B7B7B7B7B7B7B7Bull;  // zero where '[' or '{'
    const uint64_t naoZero = ((x & kBaixos) + kBaixos) | x;                     // high bit set where not zero
    abertos += static_cast<size_t>(__builtin_popcountll(~(naoZero | kBaixos)));
  }
  for (; i < text.size(); ++i) abertos += (text[i] == '[') + (text[i] == '{');
  if (abertos <= static_cast<size_t>(limit)) return true;
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// --- getters -------------------------------------------------------------------------------

[[noreturn]] void ErroAcesso(const std::string& key, const char* suffix = "") {
  throw platform::Exception("Erro ao acessar o valor do parametro \"" + key + "\"" + suffix);
}

// Runs a getter's body; any failure inside becomes the getter's one error text.
template <class F>
auto Guarded(const std::string& key, F body, const char* suffix = "") -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    ErroAcesso(key, suffix);
  }
}

// The object to search, or none when absent or JSON null; anything else is no object.
const TJSONValue* Objeto(const TJSONValue* value) {
  if (!value || value->IsNull()) return nullptr;
  if (!value->IsObject()) throw platform::Exception("não é um objeto JSON");
  return value;
}

// The first pair of exactly this name.
const TJSONValue* FindFirst(const TJSONValue& object, const std::string& name) {
  for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m)
    if (m->name.GetStringLength() == name.size() && std::memcmp(m->name.GetString(), name.data(), name.size()) == 0)
      return &m->value;
  return nullptr;
}

// The first pair named as the key with each character through pCaixa, compared in place:
// the load looks members up by the hundred thousand, and copying the key twice per lookup
// was most of the lookup's cost, and calling the case function through a pointer for each
// character most of the rest: it is a template argument, so it is inlined.
template <char (*pCaixa)(char)>
const TJSONValue* FindFirstCaixa(const TJSONValue& object, const std::string& key) {
  for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m) {
    if (m->name.GetStringLength() != key.size()) continue;
    const char* nome = m->name.GetString();
    size_t i = 0;
    while (i < key.size() && nome[i] == pCaixa(key[i])) ++i;
    if (i == key.size()) return &m->value;
  }
  return nullptr;
}

// The key as given, in lower case, in upper case: the first whose value fits.
template <class Fits>
const TJSONValue* Lookup(const TJSONValue& object, const std::string& key, Fits fits) {
  if (const TJSONValue* v = FindFirst(object, key); v && fits(*v)) return v;
  if (const TJSONValue* v = FindFirstCaixa<&platform::LowerAscii>(object, key); v && fits(*v)) return v;
  if (const TJSONValue* v = FindFirstCaixa<&platform::UpperAscii>(object, key); v && fits(*v)) return v;
  return nullptr;
}

bool FitsNumber(const TJSONValue& v) { return v.IsNumber(); }
bool FitsString(const TJSONValue& v) { return v.IsString(); }

std::string StringOf(const TJSONValue& v) { return std::string(v.GetString(), v.GetStringLength()); }

// A number as a whole value of [min, max]; a fraction or a value outside raises.
int64_t WholeNumber(const TJSONValue& v, int64_t min, int64_t max) {
  int64_t n;
  if (v.IsInt64()) {
    n = v.GetInt64();
  } else if (v.IsUint64()) {
    throw platform::EConvertError("número fora do intervalo");
  } else {
    double d = v.GetDouble();
    if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
      throw platform::EConvertError("número não inteiro");
    n = static_cast<int64_t>(d);
  }
  if (n < min || n > max) throw platform::EConvertError("número fora do intervalo");
  return n;
}

}  // namespace

void TJSONValueDeleter::operator()(TJSONValue* value) const noexcept { delete value; }

std::string TJSONUtil::GetStr(const TJSONValue* pJSONObject, const std::string& pParametro, const std::string& pDefault,
                              bool pTrataQuebra) {
  return Guarded(pParametro, [&] {
    std::string text = pDefault;
    if (const TJSONValue* obj = Objeto(pJSONObject))
      if (const TJSONValue* v = Lookup(*obj, pParametro, FitsString)) text = StringOf(*v);
    text = Limpa(text);
    if (pTrataQuebra) text = Replace(text, "\\n", "\r\n");
    return text;
  });
}

std::string TJSONUtil::GetCript(const TJSONValue* pJSONObject, const std::string& pParametro,
                                const std::string& pDefault) {
  return Guarded(pParametro, [&] {
    if (const TJSONValue* obj = Objeto(pJSONObject))
      if (const TJSONValue* v = Lookup(*obj, pParametro, FitsString)) return DescriptografaTextoSegur(StringOf(*v));
    return pDefault;
  });
}

int32_t TJSONUtil::GetInt(const TJSONValue* pJSONObject, const std::string& pParametro, int32_t pDefault) {
  return Guarded(pParametro, [&] {
    if (const TJSONValue* obj = Objeto(pJSONObject))
      if (const TJSONValue* v = Lookup(*obj, pParametro, FitsNumber))
        return static_cast<int32_t>(
            WholeNumber(*v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    return pDefault;
  });
}

int64_t TJSONUtil::GetInt64(const TJSONValue* pJSONObject, const std::string& pParametro, int64_t pDefault) {
  return Guarded(pParametro, [&] {
    if (const TJSONValue* obj = Objeto(pJSONObject))
      if (const TJSONValue* v = Lookup(*obj, pParametro, FitsNumber))
        return WholeNumber(*v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    return pDefault;
  });
}

platform::Currency TJSONUtil::GetCurr(const TJSONValue* pJSONObject, const std::string& pParametro,
                                      platform::Currency pDefault) {
  return Guarded(pParametro, [&] {
    if (const TJSONValue* obj = Objeto(pJSONObject))
      if (const TJSONValue* v = Lookup(*obj, pParametro, FitsNumber)) {
        // Rounded on the decimal the reply wrote (ties to even), which is the shortest one that
        // reads back as the number parsed: through the double, 2.77315 would be 2.77314999...
        const platform::Decimal exato = v->IsInt64() ? platform::Decimal::DeInteiro(v->GetInt64())
                                                     : platform::Decimal::DeDouble(v->GetDouble());
        if (const auto dinheiro = platform::Currency::FromDecimal(exato)) return *dinheiro;
        throw platform::EConvertError("valor monetário fora do intervalo");
      }
    return pDefault;
  });
}

double TJSONUtil::GetDoub(const TJSONValue* pJSONObject, const std::string& pParametro, double pDefault) {
  return Guarded(pParametro, [&] {
    if (const TJSONValue* obj = Objeto(pJSONObject))
      if (const TJSONValue* v = Lookup(*obj, pParametro, FitsNumber)) return v->GetDouble();
    return pDefault;
  });
}

bool TJSONUtil::GetBool(const TJSONValue* pJSONObject, const std::string& pParametro, bool pDefault) {
  return Guarded(pParametro, [&] {
    if (const TJSONValue* obj = Objeto(pJSONObject)) {
      if (Lookup(*obj, pParametro, [](const TJSONValue& v) { return v.IsTrue(); })) return true;
      if (Lookup(*obj, pParametro, [](const TJSONValue& v) { return v.IsFalse(); })) return false;
    }
    return pDefault;
  });
}

platform::TDateTime TJSONUtil::GetDateTime(const TJSONValue* pJSONObject, const std::string& pParametro,
                                           platform::TDateTime pDefault) {
  return Guarded(pParametro, [&]() -> platform::TDateTime {
    if (!Objeto(pJSONObject)) return pDefault;
    const std::string s = GetStr(pJSONObject, pParametro, "");
    platform::TDateTime d = pDefault;
    platform::TDateTime read;
    if (!s.empty() && TryStrToDateTime(s, read)) d = read;
    if (d.Value != 0 || s.find('/') != std::string::npos || s.find('-') == std::string::npos) return d;
    try {
      return XMLDate2DateTime(s);
    } catch (const std::exception&) {
      return pDefault;
    }
  });
}

const TJSONValue* TJSONUtil::GetObj(const TJSONValue* pJSONObject, const std::string& pParametro) {
  return Guarded(
      pParametro,
      [&]() -> const TJSONValue* {
        if (const TJSONValue* obj = Objeto(pJSONObject))
          return Lookup(*obj, pParametro, [](const TJSONValue& v) { return v.IsObject(); });
        return nullptr;
      },
      ".");
}

std::optional<std::vector<std::string>> TJSONUtil::GetStrList(const TJSONValue* pJSONObject,
                                                              const std::string& pParametro, bool pTrataQuebra) {
  return Guarded(pParametro, [&]() -> std::optional<std::vector<std::string>> {
    const TJSONValue* obj = Objeto(pJSONObject);
    const TJSONValue* array = obj ? Lookup(*obj, pParametro, [](const TJSONValue& v) { return v.IsArray(); }) : nullptr;
    if (!array) return std::nullopt;
    std::vector<std::string> list;
    list.reserve(array->Size());
    for (const TJSONValue& item : array->GetArray()) {
      std::string text = Limpa(ValueText(&item));
      if (pTrataQuebra) text = Replace(text, "\\n", "\r\n");
      list.push_back(std::move(text));
    }
    return list;
  });
}

const TJSONValue* TJSONUtil::GetValue(const TJSONValue* pJSONObject, const std::string& pParametro) {
  return Guarded(pParametro, [&] {
    const TJSONValue* obj = Objeto(pJSONObject);
    if (!obj) throw platform::Exception("objeto JSON não informado");
    return Lookup(*obj, pParametro, [](const TJSONValue&) { return true; });
  });
}

// --- setters ---------------------------------------------------------------------------------

TJSONValuePtr TJSONUtil::SetStr(const std::string& pStr, bool pTrataQuebra, bool pUsaNull) {
  if (pUsaNull && Trim(pStr).empty()) return SetNull();
  return NewString(Limpa(pTrataQuebra ? Replace(pStr, "\r\n", "\\n") : pStr));
}

TJSONValuePtr TJSONUtil::SetStrList(const std::vector<std::string>& pStrList, bool /*pTrataQuebra*/) {
  TJSONValuePtr array = NewJSONObjetList();
  for (const std::string& item : pStrList) Add(array.get(), SetStr(item, false, false));
  return array;
}

TJSONValuePtr TJSONUtil::SetInt(int32_t pInt, bool pUsaNull) {
  if (pUsaNull && pInt == 0) return SetNull();
  return Own(TJSONValue(pInt));
}

TJSONValuePtr TJSONUtil::SetInt64(int64_t pInt, bool pUsaNull) {
  if (pUsaNull && pInt == 0) return SetNull();
  return Own(TJSONValue(pInt));
}

TJSONValuePtr TJSONUtil::SetCurr(platform::Currency pNum, bool pUsaNull) {
  if (pUsaNull && pNum.Raw() == 0) return SetNull();
  return Own(TJSONValue(pNum.ToDouble()));
}

TJSONValuePtr TJSONUtil::SetDoub(double pNum, bool pUsaNull) {
  if (!std::isfinite(pNum)) throw platform::EConvertError("Valor numérico inválido para JSON");
  if (pUsaNull && pNum == 0) return SetNull();
  return Own(TJSONValue(pNum));
}

TJSONValuePtr TJSONUtil::SetBool(bool pBoo) { return Own(TJSONValue(pBoo)); }

TJSONValuePtr TJSONUtil::SetDateTime(platform::TDateTime pDat, const std::string& pFormat, bool pTrataZero) {
  if (pTrataZero && pDat.Value == 0) return NewString("0000-00-00 00:00:00");
  return NewString(FormatDateTime(pFormat, pDat));
}

TJSONValuePtr TJSONUtil::SetCript(const std::string& pStr) { return NewString(CriptografaTextoSegur(pStr)); }

TJSONValuePtr TJSONUtil::SetObj(const std::shared_ptr<const IJSONMarshal>& pObj, bool /*pUsaNull*/) {
  if (!pObj) return SetNull();
  TJSONValuePtr value = pObj->MarshalJSON();
  return value ? std::move(value) : SetNull();
}

TJSONValuePtr TJSONUtil::SetNull() { return Own(TJSONValue()); }

// --- other operations ------------------------------------------------------------------------

std::string TJSONUtil::LimpaString(const std::string& cStr) {
  const auto& valid = ValidTable();
  std::string out;
  out.reserve(cStr.size());
  for (size_t i = 0; i < cStr.size();) {
    // Runs of valid ASCII, most of any text, are copied whole.
    size_t k = i;
    while (k < cStr.size() && static_cast<unsigned char>(cStr[k]) < 0x80 && valid[static_cast<unsigned char>(cStr[k])])
      ++k;
    if (k > i) {
      out.append(cStr, i, k - i);
      i = k;
      continue;
    }
    // A letter of U+0080 to U+00FF, the usual case past ASCII, is kept or dropped as it is.
    const auto lead = static_cast<unsigned char>(cStr[i]);
    if ((lead == 0xC2 || lead == 0xC3) && i + 1 < cStr.size() &&
        (static_cast<unsigned char>(cStr[i + 1]) & 0xC0) == 0x80) {
      const unsigned latin = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(cStr[i + 1]) & 0x3Fu);
      if (valid[latin]) out.append(cStr, i, 2);
      i += 2;
      continue;
    }
    bool stray = false;
    char32_t cp = platform::NextUtf8(cStr, i, platform::Utf8Rules::Strict, &stray);
    // A stray byte stands for its Windows-1252 character; from 0xA0 up that is Latin-1.
    if (cp < 256 && valid[cp] && !(stray && cp >= 0x80 && cp < 0xA0)) platform::AppendUtf8(out, cp);
  }
  return out;
}

std::string TJSONUtil::GetCaracteresValidos() { return CaracteresValidos(); }

TJSONValuePtr TJSONUtil::ParseJSONValue(const std::string& pStrJson) {
  std::string ascii;
  ascii.reserve(pStrJson.size());
  for (size_t i = 0; i < pStrJson.size();) {
    char32_t cp = platform::NextUtf8(pStrJson, i);
    ascii += cp < 0x80 ? static_cast<char>(cp) : '?';
  }
  return ParseJSONText(ascii);
}

TJSONValuePtr TJSONUtil::ParseJSONText(const std::string& pStrJson) {
  std::string erro;
  return ParseJSONText(pStrJson, erro);
}

TJSONValuePtr TJSONUtil::ParseJSONText(const std::string& pStrJson, std::string& pErro) {
  pErro.clear();
  if (!NestingWithin(pStrJson, kProfundidadeMaxima)) {
    pErro = "JSON inválido: mais de " + std::to_string(kProfundidadeMaxima) + " níveis de aninhamento.";
    return nullptr;
  }
  Document document;
  // The parser's own check of each string's encoding goes byte by byte through its decoder;
  // a text that is well-formed UTF-8 as a whole passes it anyway, and that is told eight
  // ASCII bytes at a time. Only a text that is not is parsed with the check, which then
  // finds where it fails.
  constexpr unsigned kFlags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag;
  if (platform::IsValidUtf8(pStrJson))
    document.Parse<kFlags>(pStrJson.data(), pStrJson.size());
  else
    document.Parse<kFlags | rapidjson::kParseValidateEncodingFlag>(pStrJson.data(), pStrJson.size());
  if (document.HasParseError()) {
    pErro = "JSON inválido na posição " + std::to_string(document.GetErrorOffset()) + ".";
    return nullptr;
  }
  return Own(std::move(static_cast<TJSONValue&>(document)));
}

void TJSONUtil::RemovePair(TJSONValue* pJSONObject, const std::string& pName) {
  if (!pJSONObject || !pJSONObject->IsObject()) return;
  const auto retira = [&](const TJSONValue* valor) {
    if (!valor) return;
    for (auto m = pJSONObject->MemberBegin(); m != pJSONObject->MemberEnd(); ++m)
      if (&m->value == valor) {
        pJSONObject->EraseMember(m);
        break;
      }
  };
  retira(FindFirst(*pJSONObject, pName));
  retira(FindFirstCaixa<&platform::LowerAscii>(*pJSONObject, pName));
  retira(FindFirstCaixa<&platform::UpperAscii>(*pJSONObject, pName));
}

TJSONValuePtr TJSONUtil::NewJSONObjet() { return Own(TJSONValue(rapidjson::kObjectType)); }

TJSONValuePtr TJSONUtil::NewJSONObjetList() { return Own(TJSONValue(rapidjson::kArrayType)); }

TJSONValuePtr TJSONUtil::NewJSONString(const std::string& pTexto) { return NewString(pTexto); }

void TJSONUtil::Add(TJSONValue* pJSONObjet, const std::string& pChave, TJSONValuePtr pValor) {
  if (pChave.empty() || !pValor) return;
  if (!pJSONObjet || !pJSONObjet->IsObject()) throw platform::Exception("Objeto JSON não informado.");
  TJSONValue name(pChave.data(), static_cast<rapidjson::SizeType>(pChave.size()), Alloc());
  pJSONObjet->AddMember(name, *pValor, Alloc());
}

void TJSONUtil::Add(TJSONValue* pJSONObjetList, TJSONValuePtr pValor) {
  if (!pValor) return;
  if (!pJSONObjetList || !pJSONObjetList->IsArray()) throw platform::Exception("Lista JSON não informada.");
  pJSONObjetList->PushBack(*pValor, Alloc());
}

void TJSONUtil::AddArrayStr(TJSONValue* jsonObj, const std::string& name,
                            const std::vector<std::string>& values) noexcept {
  try {
    Add(jsonObj, name, GetJSONArrayFromStringList(values));
  } catch (...) {
    // the array goes with its holder; the caller carries on without the pair
  }
}

TJSONValuePtr TJSONUtil::GetJSONArrayFromStringList(const std::vector<std::string>& AStringList) {
  TJSONValuePtr array = NewJSONObjetList();
  for (const std::string& item : AStringList) Add(array.get(), NewString(item));
  return array;
}

TJSONValuePtr TJSONUtil::ToJSONObject(const IPublishedProperties& pObjeto) {
  TJSONValuePtr object = NewJSONObjet();
  for (const TPropriedade& p : pObjeto.PublishedProperties()) {
    TJSONValuePtr value;
    if (auto* i = std::get_if<int32_t>(&p.Valor))
      value = SetInt(*i, false);
    else if (auto* d = std::get_if<double>(&p.Valor))
      value = SetCurr(
          platform::Currency::FromRaw(static_cast<int64_t>(std::nearbyint(*d * platform::Currency::kScale))), false);
    else if (auto* b = std::get_if<bool>(&p.Valor))
      value = SetBool(*b);
    else
      value = SetStr(std::get<std::string>(p.Valor), false, false);
    Add(object.get(), p.Nome, std::move(value));
  }
  return object;
}

bool TJSONUtil::Vazio(const TJSONValue* pJSONObject) {
  return !pJSONObject || pJSONObject->IsNull() || (pJSONObject->IsString() && pJSONObject->GetStringLength() == 0);
}

// The logs' one rule for names.
bool TJSONUtil::NomeDeSegredo(std::string_view pNome) { return core::NomeDeSegredo(pNome); }

void TJSONUtil::MascaraSegredos(TJSONValue* pValor) {
  if (!pValor) return;
  if (pValor->IsArray()) {
    for (TJSONValue& item : pValor->GetArray()) MascaraSegredos(&item);
  } else if (pValor->IsObject()) {
    for (auto m = pValor->MemberBegin(); m != pValor->MemberEnd(); ++m) {
      if (NomeDeSegredo(std::string_view(m->name.GetString(), m->name.GetStringLength())) && !m->value.IsNull())
        m->value.SetString("***", Alloc());
      else
        MascaraSegredos(&m->value);
    }
  }
}

// --- text forms and inspection ---------------------------------------------------------------

std::string TJSONUtil::ToString(const TJSONValue* pValor) {
  if (!pValor) return "";
  std::string out;
  Write<rapidjson::UTF8<char>>(*pValor, out);
  return out;
}

std::string TJSONUtil::ToJSON(const TJSONValue* pValor) {
  if (!pValor) return "";
  std::string out;
  if (!Write<rapidjson::ASCII<char>>(*pValor, out)) return ToString(pValor);  // a text that is not UTF-8
  return out;
}

std::string TJSONUtil::ToString(const TJSONValue* pValor, size_t pLimite, size_t& pTamanho) {
  std::string out;
  pTamanho = 0;
  if (pValor) Write<rapidjson::UTF8<char>>(*pValor, out, pLimite, &pTamanho);
  return out;
}

std::string TJSONUtil::ToJSON(const TJSONValue* pValor, size_t pLimite, size_t& pTamanho) {
  std::string out;
  pTamanho = 0;
  if (pValor && !Write<rapidjson::ASCII<char>>(*pValor, out, pLimite, &pTamanho))
    return ToString(pValor, pLimite, pTamanho);  // a text that is not UTF-8
  return out;
}

namespace {

// The compact text with its characters past ASCII escaped, made from the compact UTF-8 text:
// outside strings a JSON text is ASCII, and inside them the writer escapes the same
// characters either way, so only those past ASCII change. False for a text that is not UTF-8.
bool JSONEscapadoDeTexto(std::string_view pTexto, std::string& pSaida) {
  static constexpr char kHexa[] = "0123456789ABCDEF";
  // A character past ASCII grows at most threefold (two bytes to one escape, four bytes to two):
  // the text is written in place, without a check of room per character.
  pSaida.resize(pTexto.size() * 3);
  char* o = pSaida.data();
  auto anexaU = [&o](unsigned u) {
    o[0] = '\\';
    o[1] = 'u';
    o[2] = kHexa[(u >> 12) & 15];
    o[3] = kHexa[(u >> 8) & 15];
    o[4] = kHexa[(u >> 4) & 15];
    o[5] = kHexa[u & 15];
    o += 6;
  };
  size_t copiado = 0;
  auto copia = [&](size_t ate) {
    std::memcpy(o, pTexto.data() + copiado, ate - copiado);
    o += ate - copiado;
  };
  for (size_t i = 0; i < pTexto.size();) {
    if (static_cast<unsigned char>(pTexto[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp;
    size_t n = 2;
    const auto lider = static_cast<unsigned char>(pTexto[i]);
    // Two bytes, the accented letters of most texts, are read here; the rest by the full rules.
    if (lider >= 0xC2 && lider <= 0xDF && i + 1 < pTexto.size() &&
        (static_cast<unsigned char>(pTexto[i + 1]) & 0xC0) == 0x80)
      cp = ((lider & 0x1Fu) << 6) | (static_cast<unsigned char>(pTexto[i + 1]) & 0x3Fu);
    else if ((n = platform::DecodeUtf8(pTexto, i, cp, platform::Utf8Rules::Strict)) == 0)
      return false;
    copia(i);
    if (cp <= 0xFFFF) {
      anexaU(cp);
    } else {
      const unsigned s = static_cast<unsigned>(cp) - 0x10000;
      anexaU((s >> 10) + 0xD800);
      anexaU((s & 0x3FF) + 0xDC00);
    }
    i += n;
    copiado = i;
  }
  copia(pTexto.size());
  pSaida.resize(static_cast<size_t>(o - pSaida.data()));
  return true;
}

}  // namespace

void TJSONUtil::ToStringEToJSON(const TJSONValue* pValor, size_t pLimite, std::string& pString,
                                size_t& pTamanhoString, std::string& pJSON, size_t& pTamanhoJSON) {
  pString = ToString(pValor, pLimite, pTamanhoString);
  // A text cut at the limit is written again, escaped, to be measured whole.
  if (pTamanhoString > pLimite) {
    pJSON = ToJSON(pValor, pLimite, pTamanhoJSON);
    return;
  }
  if (!JSONEscapadoDeTexto(pString, pJSON)) {
    // Not UTF-8: the escaped form is the plain one, as ToJSON gives it.
    pJSON = pString;
    pTamanhoJSON = pTamanhoString;
    return;
  }
  pTamanhoJSON = pJSON.size();
  if (pJSON.size() > pLimite) pJSON.resize(pLimite);
}

std::string TJSONUtil::ValueText(const TJSONValue* pValor) {
  if (!pValor) return "";
  if (pValor->IsString()) return StringOf(*pValor);
  // Whole numbers and booleans are written as the JSON writer writes them, without one: the
  // data load reads thousands of them per file.
  if (pValor->IsBool()) return pValor->GetBool() ? "true" : "false";
  if (pValor->IsInt64() || pValor->IsUint64()) {
    char texto[24];
    const auto fim = pValor->IsInt64() ? std::to_chars(texto, texto + sizeof texto, pValor->GetInt64()).ptr
                                       : std::to_chars(texto, texto + sizeof texto, pValor->GetUint64()).ptr;
    return std::string(texto, fim);
  }
  if (pValor->IsNumber()) return ToString(pValor);
  return "";
}

TJSONValuePtr TJSONUtil::Clone(const TJSONValue* pValor) {
  if (!pValor) return nullptr;
  return TJSONValuePtr(new TJSONValue(*pValor, Alloc()));
}

bool TJSONUtil::IsObject(const TJSONValue* pValor) { return pValor && pValor->IsObject(); }
bool TJSONUtil::IsArray(const TJSONValue* pValor) { return pValor && pValor->IsArray(); }
bool TJSONUtil::IsString(const TJSONValue* pValor) { return pValor && pValor->IsString(); }

size_t TJSONUtil::Count(const TJSONValue* pArray) { return IsArray(pArray) ? pArray->Size() : 0; }

const TJSONValue* TJSONUtil::Item(const TJSONValue* pArray, size_t pIndex) {
  if (pIndex >= Count(pArray)) return nullptr;
  return &(*pArray)[static_cast<rapidjson::SizeType>(pIndex)];
}

}  // namespace vx::core
