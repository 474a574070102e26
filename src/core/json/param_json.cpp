/*
 * Reads a request envelope in two stages. fromJSON checks the overall shape and copies the
 * parameters and signature out of the request tree, while Id and Dados look at that copy only when
 * they are asked, so a missing one fails there.
 */
#include "core/json/param_json.h"

#include "core/vexoll_exception.h"
#include "platform/text_encoding.h"

namespace vx::core {

int64_t TParamJSON::Id() const {
  const int64_t id = TJSONUtil::GetInt64(FParametros.get(), "Id", -1);
  if (id == -1) throw TVexollException("Parâmetro Id inválido.");
  return id;
}

const TJSONValue* TParamJSON::Dados() const {
  // GetValue raises its own access error for an absent object, so an envelope that was never
  // filled is caught first. A "Dados" that is JSON null exists and is returned.
  const TJSONValue* dados = FParametros ? TJSONUtil::GetValue(FParametros.get(), "Dados") : nullptr;
  if (!dados) throw TVexollException("Parâmetro Dados inválido.");
  return dados;
}

std::shared_ptr<TParamJSON> TParamJSONHelper::fromJSON(const TJSONValue* pJsonObj) {
  auto envelope = std::make_shared<TParamJSON>();
  try {
    if (TJSONUtil::Vazio(pJsonObj)) throw TVexollException("Parâmetros não informados.");
    const TJSONValue* parametros = TJSONUtil::GetObj(pJsonObj, "Parametros");
    envelope->Assinatura = platform::AnsiRoundTrip(TJSONUtil::GetStr(pJsonObj, "Assinatura", ""));
    if (!parametros) throw TVexollException("Parâmetros não informados.");
    envelope->FParametros = TJSONUtil::Clone(parametros);
  } catch (const TVexollException&) {
    throw;
  } catch (const std::exception& e) {
    throw TVexollException(std::string(e.what()));
  }
  return envelope;
}

}  // namespace vx::core
