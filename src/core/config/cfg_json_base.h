#pragma once
// What the configuration readers and writers share: the date-time form of their JSON and
// the wrappers that make a record from its member list and back (the exact-name lookups of
// nested objects and arrays are in core/json/json_campos.h).
#include <memory>

#include "core/json/json_campos.h"
#include "core/json/json_util.h"

namespace vx::core {

// Date-times travel as "DD/MM/YYYY HH:NN:SS".
inline constexpr const char* kFormatoDataHoraCfg = "dd/mm/yyyy hh:nn:ss";

// A new record with the members read by pLer.
template <class R, class F>
std::shared_ptr<R> LerRegistro(const TJSONValue* pJSON, F pLer) {
  auto r = std::make_shared<R>();
  pLer(*r, pJSON);
  return r;
}

// A new JSON object with the members written by pGravar.
template <class R, class F>
TJSONValuePtr GravarRegistro(R& r, F pGravar) {
  TJSONValuePtr j = TJSONUtil::NewJSONObjet();
  pGravar(r, j.get());
  return j;
}

}  // namespace vx::core
