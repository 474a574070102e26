#pragma once
// The request envelope of the local JSON API:
//   {"Parametros":{"Id": n, "Dados": {...}}, "Assinatura": "..."}
// "Assinatura" is kept as it came; nothing checks it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/json/json_util.h"

namespace vx::core {

class TParamJSON {
 public:
  // The "Parametros" object. The envelope holds its own copy, so it outlives the request text.
  const TJSONValue* Parametros() const { return FParametros.get(); }
  // Single-byte text (what Windows-1252 can hold).
  std::string Assinatura;

  // "Id" of Parametros; absent or -1 raises TVexollException "Parâmetro Id inválido.".
  int64_t Id() const;
  // "Dados" of Parametros, of any JSON type; absent raises "Parâmetro Dados inválido.".
  const TJSONValue* Dados() const;

 private:
  friend struct TParamJSONHelper;
  TJSONValuePtr FParametros;
};

struct TParamJSONHelper {
  // An empty request or one without an object "Parametros" raises TVexollException
  // "Parâmetros não informados."; any other failure while reading raises TVexollException
  // with its message.
  static std::shared_ptr<TParamJSON> fromJSON(const TJSONValue* pJsonObj);
};

}  // namespace vx::core
