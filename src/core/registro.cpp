#include "core/registro.h"

#include "core/json/conexao_local_api.h"
#include "core/json/soap_api.h"

namespace vx::core {

void RegistraCore() {
  RegistraConexaoLocalAPI();
  RegistraSoapAPI();
}

}  // namespace vx::core
