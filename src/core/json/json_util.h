#pragma once
// TJSONUtil: the typed getters and setters every JSON reader and writer of the system goes
// through. Objects keep their member order and duplicate names; a lookup finds the first
// pair of a name. Getters try the key as given, then in lower case, then in upper case,
// and take a value only when its JSON type fits; setters make new values that the caller
// hands to an object or array with Add.
//
// Values are RapidJSON DOM values with the C allocator (one that throws), so any value may move between
// trees. This header only forward-declares them; code that wants the DOM itself includes
// <rapidjson/document.h>.
#include <rapidjson/fwd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::core {

// RapidJSON's C allocator, but one that never hands RapidJSON a null block: RapidJSON writes
// through what it is given, so a failed allocation under memory pressure ended the service.
// Here it is std::bad_alloc, which a call answers as memory that ran short. It keeps no state,
// as the C allocator: values made with any instance may move between trees.
class TAlocadorJSON {
 public:
  static const bool kNeedFree = true;
  void* Malloc(size_t pBytes) {
    if (pBytes == 0) return nullptr;
    if (void* p = std::malloc(pBytes)) return p;
    throw std::bad_alloc();
  }
  void* Realloc(void* pBloco, size_t, size_t pBytes) {
    if (pBytes == 0) {
      std::free(pBloco);
      return nullptr;
    }
    if (void* p = std::realloc(pBloco, pBytes)) return p;
    throw std::bad_alloc();  // the block stays as it was, still the tree's
  }
  static void Free(void* pBloco) { std::free(pBloco); }
};

using TJSONValue = rapidjson::GenericValue<rapidjson::UTF8<char>, TAlocadorJSON>;

struct TJSONValueDeleter {
  void operator()(TJSONValue* value) const noexcept;
};
// A JSON value the holder owns (a whole tree). Values inside a tree are reached through
// plain pointers that live as long as the tree.
using TJSONValuePtr = std::unique_ptr<TJSONValue, TJSONValueDeleter>;

// An object that writes itself as a JSON object: its fields as members, dates in
// ISO 8601 UTC, the form the POS and the middleware read.
class IJSONMarshal {
 public:
  virtual ~IJSONMarshal() = default;
  virtual TJSONValuePtr MarshalJSON() const = 0;
};

// The published properties of an object, in declaration order, for ToJSONObject: an
// integer property, a floating-point one (money and date-times as their double value), a
// Boolean one, or any other kind as its text.
using TPropriedadeValor = std::variant<int32_t, double, bool, std::string>;
struct TPropriedade {
  std::string Nome;
  TPropriedadeValor Valor;
};
class IPublishedProperties {
 public:
  virtual ~IPublishedProperties() = default;
  virtual std::vector<TPropriedade> PublishedProperties() const = 0;
};

class TJSONUtil {
 public:
  TJSONUtil() = delete;

  // --- getters: pJSONObject may be absent (or JSON null), which gives the default. Any
  // failure raises "Erro ao acessar o valor do parametro \"<key>\"" (a value that is not
  // an object given as pJSONObject included).

  // A string member through the Windows-1252 page and LimpaString; with pTrataQuebra each
  // escaped line break (backslash, n) then becomes CR LF. The default is cleaned the same way.
  static std::string GetStr(const TJSONValue* pJSONObject, const std::string& pParametro,
                            const std::string& pDefault = "", bool pTrataQuebra = false);
  // A string member deciphered with the configuration-value cipher.
  static std::string GetCript(const TJSONValue* pJSONObject, const std::string& pParametro,
                              const std::string& pDefault = "");
  // Number members. A number that is not a whole value of the type's range is an access error.
  static int32_t GetInt(const TJSONValue* pJSONObject, const std::string& pParametro, int32_t pDefault = 0);
  static int64_t GetInt64(const TJSONValue* pJSONObject, const std::string& pParametro, int64_t pDefault = 0);
  // The number × 10000, rounded to the nearest ten-thousandth (ties to even).
  static platform::Currency GetCurr(const TJSONValue* pJSONObject, const std::string& pParametro,
                                    platform::Currency pDefault = {});
  static double GetDoub(const TJSONValue* pJSONObject, const std::string& pParametro, double pDefault = 0);
  // true under any of the three keys, else false under any of them, else the default.
  static bool GetBool(const TJSONValue* pJSONObject, const std::string& pParametro, bool pDefault = false);
  // A string in the process date-time format; a year-month-day text when that gives zero.
  static platform::TDateTime GetDateTime(const TJSONValue* pJSONObject, const std::string& pParametro,
                                         platform::TDateTime pDefault = 0);
  // An object member (inside pJSONObject's tree), or none.
  static const TJSONValue* GetObj(const TJSONValue* pJSONObject, const std::string& pParametro);
  // An array member as texts cleaned as GetStr cleans them, or none.
  static std::optional<std::vector<std::string>> GetStrList(const TJSONValue* pJSONObject,
                                                            const std::string& pParametro, bool pTrataQuebra = false);
  // The first of the three keys that exists, whatever its type; none when none exists. An
  // absent object is an access error here.
  static const TJSONValue* GetValue(const TJSONValue* pJSONObject, const std::string& pParametro);

  // --- setters: each gives a new value.

  // Null when pUsaNull and the trimmed text is empty; otherwise a string: with pTrataQuebra
  // CR LF first becomes the escaped line break, then the text is cleaned (LimpaString).
  static TJSONValuePtr SetStr(const std::string& pStr, bool pTrataQuebra = false, bool pUsaNull = false);
  // An array of the texts through SetStr without either option.
  static TJSONValuePtr SetStrList(const std::vector<std::string>& pStrList, bool pTrataQuebra = false);
  static TJSONValuePtr SetInt(int32_t pInt, bool pUsaNull = false);
  static TJSONValuePtr SetInt64(int64_t pInt, bool pUsaNull = false);
  // The amount itself: the ten-thousandths divided by 10000.
  static TJSONValuePtr SetCurr(platform::Currency pNum, bool pUsaNull = false);
  // JSON has no NaN or infinity: those raise.
  static TJSONValuePtr SetDoub(double pNum, bool pUsaNull = false);
  static TJSONValuePtr SetBool(bool pBoo);
  // "0000-00-00 00:00:00" for a zero date when pTrataZero; else the date formatted with
  // pFormat under the process format settings.
  static TJSONValuePtr SetDateTime(platform::TDateTime pDat, const std::string& pFormat, bool pTrataZero = false);
  // The text enciphered with the configuration-value cipher.
  static TJSONValuePtr SetCript(const std::string& pStr);
  // The object's own JSON; null for no object.
  static TJSONValuePtr SetObj(const std::shared_ptr<const IJSONMarshal>& pObj, bool pUsaNull = false);
  static TJSONValuePtr SetNull();

  // --- other operations

  // Keeps only the characters of the valid set, in order. Works on the UTF-8 form of a
  // single-byte text; a character outside the set (any that Windows-1252 lacks) is dropped.
  static std::string LimpaString(const std::string& cStr);
  // The 163 valid characters.
  static std::string GetCaracteresValidos();
  // The text with every character outside 7-bit ASCII made '?', then parsed; none when it
  // is not JSON.
  static TJSONValuePtr ParseJSONValue(const std::string& pStrJson);
  // The UTF-8 text parsed as it stands (accents kept); none when it is not JSON. Texts
  // nested deeper than a few hundred levels are refused as not JSON.
  static TJSONValuePtr ParseJSONText(const std::string& pStrJson);
  // The same, with a message saying where the text stops being JSON.
  static TJSONValuePtr ParseJSONText(const std::string& pStrJson, std::string& pErro);
  // Removes the first pair named pName, then the first named its lower-case form, then the
  // first named its upper-case form.
  static void RemovePair(TJSONValue* pJSONObject, const std::string& pName);
  static TJSONValuePtr NewJSONObjet();
  static TJSONValuePtr NewJSONObjetList();
  // A plain string value: the text as it is, not cleaned.
  static TJSONValuePtr NewJSONString(const std::string& pTexto);
  // Appends the pair, also when the name exists already; nothing for an empty name or no value.
  static void Add(TJSONValue* pJSONObjet, const std::string& pChave, TJSONValuePtr pValor);
  // Appends the element; nothing for no value.
  static void Add(TJSONValue* pJSONObjetList, TJSONValuePtr pValor);
  // Adds name = array of the texts as plain strings; failures are swallowed.
  static void AddArrayStr(TJSONValue* jsonObj, const std::string& name,
                          const std::vector<std::string>& values) noexcept;
  // The texts as plain strings.
  static TJSONValuePtr GetJSONArrayFromStringList(const std::vector<std::string>& AStringList);
  // One pair per published property: integers by SetInt, floating point by SetCurr,
  // Booleans by SetBool, the rest by SetStr of their text.
  static TJSONValuePtr ToJSONObject(const IPublishedProperties& pObjeto);
  // Absent, null, or a JSON text that is "\"\"", "null" or empty.
  static bool Vazio(const TJSONValue* pJSONObject);
  // Whether a member of that name holds a secret, in any case, by the logs' one rule
  // (core::NomeDeSegredo, core/settings/mascara_log.h).
  static bool NomeDeSegredo(std::string_view pNome);
  // For logs: the values of the members, at any depth, whose name holds a secret become "***".
  static void MascaraSegredos(TJSONValue* pValor);

  // --- text forms and inspection

  // The compact JSON text, UTF-8 as it is.
  static std::string ToString(const TJSONValue* pValor);
  // The compact JSON text with every character outside ASCII escaped (\uXXXX).
  static std::string ToJSON(const TJSONValue* pValor);
  // The same texts, only their first pLimite bytes kept, and in pTamanho the size of the
  // whole text: a large value is measured without being written out.
  static std::string ToString(const TJSONValue* pValor, size_t pLimite, size_t& pTamanho);
  static std::string ToJSON(const TJSONValue* pValor, size_t pLimite, size_t& pTamanho);
  // Both of them with the same limit, as the two calls above give them, the value written once.
  static void ToStringEToJSON(const TJSONValue* pValor, size_t pLimite, std::string& pString, size_t& pTamanhoString,
                              std::string& pJSON, size_t& pTamanhoJSON);
  // The value's own text: a string's characters, a number's digits, "true"/"false", and
  // an empty text for null, objects and arrays.
  static std::string ValueText(const TJSONValue* pValor);
  static TJSONValuePtr Clone(const TJSONValue* pValor);
  static bool IsObject(const TJSONValue* pValor);
  static bool IsArray(const TJSONValue* pValor);
  static bool IsString(const TJSONValue* pValor);
  // Elements of an array (0 for anything else) and one of them.
  static size_t Count(const TJSONValue* pArray);
  static const TJSONValue* Item(const TJSONValue* pArray, size_t pIndex);
};

}  // namespace vx::core
