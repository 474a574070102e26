#pragma once
// How every business record of the domain is built; the record families and the later
// documents, budgets and the POS transaction follow the same scheme:
//
// - Fields are declared once, in tools/gen/domain_records/<family>.tsv, which gives
//   <family>_campos.h: a base class <Record>Campos with the fields (protected, F + name),
//   a getter of the property's name and a setter Set + name, in declaration order, with
//   the values of a new record. The record class derives from TVexollObject (or from
//   nothing, for the few keyless ones) and from its Campos, and adds what is written by
//   hand: constructors that split the key, computed readers, setters with a rule of their
//   own, Clone and Validar.
// - Setter rules the table states: money rounded to 2 or 4 decimals (ArredondaMoeda, on the
//   exact count of ten-thousandths), a text keeping its first N characters (Copia), a text
//   trimmed, padded with LPad, or cut as an area code (TextoDDD).
// - Links to other records are std::shared_ptr, owned and borrowed alike: an owned link
//   dies with its last holder, a borrowed one is only referred to. A setter stores the new
//   object, so replacing an owned link frees the previous one. A lazy link is made empty
//   (NovoVinculo) by the first read of its getter and kept from then on. A link back to a
//   record that holds this one (an item's document, a count's closing, a bonus's document)
//   is a std::weak_ptr with a getter and setter by hand, so a holder and its parts are freed
//   together.
// - Records held only through an interface of this module (the tax records, domain/impostos.h)
//   are built by the module above that derives from the interface.
// - Money is platform::Currency: sums are exact additions of the 64-bit counts.
// - The JSON form of a record is its table (core/json/json_campos.h), written by the same
//   generator from the member rows of the family's table: members in the writer's order,
//   the reader's order where it differs, values through the TJSONUtil getters and setters,
//   hand-written hooks for the members with a rule no kind covers. A record's Helper
//   derives from TRegistroHelper: fromJSON gives nothing for no object and otherwise a new
//   record built with the text of "Chave"; toJSON gives nothing for no record.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>

#include "core/json/json_campos.h"
#include "core/json/json_util.h"
#include "core/vexoll_list.h"
#include "platform/currency.h"

namespace vx::domain {

using core::TJSONUtil;
using core::TJSONValue;
using core::TJSONValuePtr;
using core::TVexollList;
using core::TVexollObject;
using platform::Currency;

// How date-times travel in the records' JSON forms.
inline constexpr const char* kFormatoDataHora = "dd/mm/yyyy hh:nn:ss";

// The value rounded to pCasas decimals (0 to 4) as RoundWithDec rounds an exact decimal:
// to the nearest, and a half upward (1.005 gives 1.01, -1.005 gives -1.00).
Currency ArredondaMoeda(Currency pValor, int pCasas);
// pPercentual percent of pValor (18.00 is 18 %), worked out on the exact counts and rounded
// once to pCasas decimals as ArredondaMoeda rounds.
Currency PercentualDe(Currency pValor, Currency pPercentual, int pCasas);
// The factor a percentage multiplies by: 1 + pPercentual / 100 at four decimals (18.00 gives
// 1.18, 1.5 gives 1.015).
Currency FatorDoPercentual(Currency pPercentual);
inline Currency Abs(Currency pValor) { return pValor.Raw() < 0 ? -pValor : pValor; }

// pQuantidade characters of the UTF-8 text from the pInicio-th (counting from 1), fewer
// when the text ends first; nothing when it starts past the end.
std::string Copia(const std::string& pTexto, size_t pInicio, size_t pQuantidade);
// The first pQuantidade characters.
inline std::string PrimeirosCaracteres(const std::string& pTexto, size_t pQuantidade) {
  return Copia(pTexto, 1, pQuantidade);
}
// The area-code rule of telephone fields: a value shorter than 3 characters is trimmed,
// a longer one keeps its first 2 characters as they are.
std::string TextoDDD(const std::string& pValor);

// Keys: the 3-character branch followed by the record's own code.
// The branch followed by the code; nothing when the branch is empty.
std::string MontaChave(const std::string& pFilial, const std::string& pCodigo);
// Characters 1-3 of the key.
std::string ExtraiFilialDaChave(const std::string& pChave);
// Characters 4 to 102 of the key (at most 99).
std::string ExtraiCodigoDaChave(const std::string& pChave);
// The integer of a text, 0 when it is not one.
int32_t InteiroOuZero(const std::string& pTexto);

// A set of members of an enumeration of at most 16 members.
template <class E>
class TConjunto {
 public:
  constexpr TConjunto() = default;
  constexpr TConjunto(std::initializer_list<E> pMembros) {
    for (E m : pMembros) FBits |= Bit(m);
  }
  constexpr bool Contem(E pMembro) const { return (FBits & Bit(pMembro)) != 0; }
  constexpr TConjunto Mais(E pMembro) const {
    TConjunto c = *this;
    c.FBits |= Bit(pMembro);
    return c;
  }
  constexpr uint16_t Bits() const { return FBits; }
  constexpr bool operator==(const TConjunto&) const = default;

 private:
  static constexpr uint16_t Bit(E pMembro) { return static_cast<uint16_t>(1u << static_cast<unsigned>(pMembro)); }
  uint16_t FBits = 0;
};

// The record a lazy link makes on its first read.
template <class T>
std::shared_ptr<T> NovoVinculo() {
  return std::make_shared<T>();
}

// A record read from JSON: made with the text of "Chave" as its key, unless the record
// says otherwise with a static NovoDoJSON.
template <class R>
std::shared_ptr<R> NovoRegistroDoJSON(const TJSONValue* pJSON) {
  if constexpr (requires { R::NovoDoJSON(pJSON); })
    return R::NovoDoJSON(pJSON);
  else if constexpr (std::is_constructible_v<R, std::string>)
    return std::make_shared<R>(TJSONUtil::GetStr(pJSON, "Chave"));
  else
    return std::make_shared<R>();
}

// The JSON forms every Helper shares.
template <class R>
class TRegistroHelper {
 public:
  // Nothing for no object (or a value that is not one); otherwise a new record.
  static std::shared_ptr<R> fromJSON(const TJSONValue* pJSON) {
    if (!pJSON || !TJSONUtil::IsObject(pJSON)) return nullptr;
    std::shared_ptr<R> r = NovoRegistroDoJSON<R>(pJSON);
    core::TabelaJSON<R>().Ler(*r, pJSON);
    return r;
  }
  // Nothing for no record; otherwise a new object with the members in the table's order.
  static TJSONValuePtr toJSON(const R* pRegistro) {
    return pRegistro ? core::GravarRegistro<R>(*pRegistro) : nullptr;
  }
  static TJSONValuePtr toJSON(const std::shared_ptr<R>& pRegistro) { return toJSON(pRegistro.get()); }
  static TJSONValuePtr toJSON(const std::shared_ptr<const R>& pRegistro) { return toJSON(pRegistro.get()); }
  static TJSONValuePtr toJSON(const R& pRegistro) { return toJSON(&pRegistro); }

  // The records of the array member of exactly that name, in order, skipping elements
  // that give none; nothing when there is no such array.
  static std::shared_ptr<TVexollList<R>> ListaFromJSON(const TJSONValue* pJSON, const std::string& pNome) {
    const TJSONValue* a = core::ListaExata(pJSON, pNome.c_str());
    if (!a) return nullptr;
    auto lista = std::make_shared<TVexollList<R>>();
    AnexaDoJSON(*lista, a);
    return lista;
  }
  // Appends to the list the records of the array's elements, skipping those that give none.
  static void AnexaDoJSON(TVexollList<R>& pLista, const TJSONValue* pArray) {
    for (size_t i = 0; i < TJSONUtil::Count(pArray); ++i)
      if (std::shared_ptr<R> r = fromJSON(TJSONUtil::Item(pArray, i))) pLista.Add(std::move(r));
  }
  // The same on a list that may be missing (a new one is made); answers the list.
  static std::shared_ptr<TVexollList<R>> AnexaDoJSON(std::shared_ptr<TVexollList<R>> pLista,
                                                     const TJSONValue* pArray) {
    if (!pLista) pLista = std::make_shared<TVexollList<R>>();
    AnexaDoJSON(*pLista, pArray);
    return pLista;
  }
  // Nothing for no list; otherwise an array of the records' objects in list order,
  // skipping absent entries.
  static TJSONValuePtr ListToJSON(const TVexollList<R>* pLista) {
    if (!pLista) return nullptr;
    TJSONValuePtr a = TJSONUtil::NewJSONObjetList();
    for (const auto& r : *pLista) TJSONUtil::Add(a.get(), toJSON(r.get()));
    return a;
  }
  static TJSONValuePtr ListToJSON(const std::shared_ptr<TVexollList<R>>& pLista) { return ListToJSON(pLista.get()); }
};

}  // namespace vx::domain
