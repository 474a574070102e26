#pragma once
// The JSON commands of the API "TConexaoLocalAPI": Sobre (the version numbers, the same
// values as the SOAP IConexaoLocalAPI.Sobre) and TestaComunicacao (values of every JSON
// type must travel unchanged between the POS and the service).
#include <memory>

#include "core/json/conexao_local_api.h"
#include "core/json/json_util.h"

namespace vx::host {

class TConexaoLocalAPIJson {
 public:
  TConexaoLocalAPIJson();

  // {"SistemaVersao", "SistemaRelease", "SistemaBuild", "BancoVersao", "BancoRelease"};
  // a failure raises "Erro ao carregar informações do sistema: " + its message.
  core::TJSONValuePtr Sobre(const core::TJSONValue* pParametros);
  // The test record must hold INTEGER -999999999, INT64 -99999999999999, CURRENCY
  // -999999999.9999, BOOLEAN true, STRING the valid-characters text and TDATETIME
  // 25/11/2015 07:59:59. Answers {"RETORNO":"Resultado válido.", the six values read}, or
  // {"RETORNO":"Erro testar comunicação: " + the first failure}; it never raises.
  core::TJSONValuePtr TestaComunicacao(const core::TJSONValue* pParametros);

 private:
  // An object of its own, not the process-wide SOAP object.
  std::shared_ptr<core::TConexaoLocalAPI> FConexaoLocalAPIImpl;
};

}  // namespace vx::host
