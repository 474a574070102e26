/*
 * Finds object members by exact name and JSON kind, giving null for anything else, so callers need
 * a single check.
 */
#include "core/json/json_campos.h"

#include <rapidjson/document.h>

#include <cstring>

namespace vx::core {

namespace {

const TJSONValue* MembroExato(const TJSONValue* pJSON, const char* pNome) {
  if (!pJSON || !pJSON->IsObject()) return nullptr;
  const size_t n = std::strlen(pNome);
  for (auto it = pJSON->MemberBegin(); it != pJSON->MemberEnd(); ++it)
    if (it->name.GetStringLength() == n && std::memcmp(it->name.GetString(), pNome, n) == 0) return &it->value;
  return nullptr;
}

}  // namespace

const TJSONValue* ObjetoExato(const TJSONValue* pJSON, const char* pNome) {
  const TJSONValue* v = MembroExato(pJSON, pNome);
  return v && v->IsObject() ? v : nullptr;
}

const TJSONValue* ListaExata(const TJSONValue* pJSON, const char* pNome) {
  const TJSONValue* v = MembroExato(pJSON, pNome);
  return v && v->IsArray() ? v : nullptr;
}

}  // namespace vx::core
