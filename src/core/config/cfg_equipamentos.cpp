/*
 * Converts printer and SAT unit records to JSON and back, singly and as lists. TImpressoraHelper
 * does the printer work by running one object at a time through the field table of TImpressora,
 * and it answers null when the expected object or array is not there. TCfgImpressoraHelper wraps
 * it and turns those nulls into an empty record, list, object or array, so code that uses the
 * wrapper can tell "absent" from "empty" no longer. The SAT reader drops units without a serial
 * number but the SAT writer does not, so a list written and read back can come out shorter.
 */
#include "core/config/cfg_equipamentos.h"

namespace vx::core {

std::shared_ptr<TImpressora> TImpressoraHelper::fromJSON(const TJSONValue* pJSON) {
  if (!TJSONUtil::IsObject(pJSON)) return nullptr;
  // The key has to be taken here, at construction: the field table has no "Chave" entry, so Ler
  // would not fill it.
  auto r = std::make_shared<TImpressora>(TJSONUtil::GetStr(pJSON, "Chave"));
  TabelaJSON<TImpressora>().Ler(*r, pJSON);
  return r;
}

TJSONValuePtr TImpressoraHelper::toJSON(const TImpressora* pImpressora) {
  if (!pImpressora) return nullptr;
  return GravarRegistro(*pImpressora);
}

std::shared_ptr<TListaImpressora> TImpressoraHelper::fromJSONArray(const TJSONValue* pArray) {
  if (!TJSONUtil::IsArray(pArray)) return nullptr;
  auto lista = std::make_shared<TListaImpressora>(true);
  for (size_t i = 0; i < TJSONUtil::Count(pArray); ++i)
    if (auto r = fromJSON(TJSONUtil::Item(pArray, i))) lista->Add(r);
  return lista;
}

std::shared_ptr<TListaImpressora> TImpressoraHelper::ListaFromJSON(const TJSONValue* pJSON, const std::string& pNome) {
  return fromJSONArray(ListaExata(pJSON, pNome.c_str()));
}

TJSONValuePtr TImpressoraHelper::ListaToJSON(const TListaImpressora& pLista) {
  TJSONValuePtr lista = TJSONUtil::NewJSONObjetList();
  for (const auto& r : pLista) TJSONUtil::Add(lista.get(), toJSON(r.get()));
  return lista;
}

std::shared_ptr<TImpressora> TCfgImpressoraHelper::fromJSON(const TJSONValue* pJSON) {
  // With an object the result is a plain TImpressora, not a TCfgImpressora; do not downcast what
  // this returns.
  if (TJSONUtil::IsObject(pJSON)) return TImpressoraHelper::fromJSON(pJSON);
  return std::make_shared<TCfgImpressora>();
}

std::shared_ptr<TListaImpressora> TCfgImpressoraHelper::ListaFromJSON(const TJSONValue* pJSON,
                                                                      const std::string& pNome) {
  std::shared_ptr<TListaImpressora> lista;
  if (pJSON) lista = TImpressoraHelper::ListaFromJSON(pJSON, pNome);
  // Null reaches this point in two ways, no pJSON at all or a member that is not an array, and
  // both end as the same empty list.
  return lista ? lista : std::make_shared<TListaImpressora>(true);
}

TJSONValuePtr TCfgImpressoraHelper::ListaToJSON(const TListaImpressora* pLista) {
  if (!pLista) return TJSONUtil::NewJSONObjetList();
  return TImpressoraHelper::ListaToJSON(*pLista);
}

TJSONValuePtr TCfgImpressoraHelper::toJSON(const TImpressora* pImpressora) {
  if (!pImpressora) return TJSONUtil::NewJSONObjet();
  return TImpressoraHelper::toJSON(pImpressora);
}

std::shared_ptr<TVexollList<TCfgSAT>> TCfgSATHelper::ListaFromJSON(const TJSONValue* pArray) {
  auto lista = std::make_shared<TVexollList<TCfgSAT>>(true);
  // There is no array test before the loop: the empty list for a missing array rests on Count
  // giving zero for it.
  for (size_t i = 0; i < TJSONUtil::Count(pArray); ++i) {
    const TJSONValue* item = TJSONUtil::Item(pArray, i);
    if (!TJSONUtil::IsObject(item)) continue;
    // Nothing here catches a failed read, so one unit with an invalid "TipoSAT" ends the whole
    // list, not just that unit. Serial numbers 123, 0 and 456 give a list of two, 123 and 456.
    auto sat = fromJSON(item);
    if (!IsVazio(*sat)) lista->Add(sat);
  }
  return lista;
}

TJSONValuePtr TCfgSATHelper::ListaToJSON(const TVexollList<TCfgSAT>& pLista) {
  TJSONValuePtr j = TJSONUtil::NewJSONObjetList();
  for (const auto& s : pLista)
    if (s) TJSONUtil::Add(j.get(), toJSON(*s));
  return j;
}

}  // namespace vx::core
