#include "core/registro.h"

#include "core/json/conexao_local_api.h"
#include "core/json/soap_api.h"
#include "core/settings/log_writer.h"
#include "platform/soap/caller_message.h"

namespace vx::core {

void RegistraCore() {
  // The detail of an error the SOAP caller is not shown goes to the general log.
  platform::soap::SetInternalErrorLog([](const std::string& pTexto) { RegistraLog(pTexto); });
  RegistraConexaoLocalAPI();
  RegistraSoapAPI();
}

}  // namespace vx::core
