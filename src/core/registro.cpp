#include "core/registro.h"

#include "core/json/conexao_local_api.h"
#include "core/json/server_utils.h"
#include "core/json/soap_api.h"
#include "core/settings/ini_compartilhado.h"
#include "core/settings/log_writer.h"
#include "core/settings/mascara_log.h"
#include "platform/soap/caller_message.h"
#include "platform/soap/dispatcher.h"

namespace vx::core {

void PreparaThreadDeChamadas() {
  PreparaLogDaThread();
  PreparaIniDaThread();
  PreparaMascaraDaThread();
  TServerUtils::PreparaDaThread();
}

void RegistraCore() {
  // The detail of an error the SOAP caller is not shown goes to the general log.
  platform::soap::SetInternalErrorLog([](const std::string& pTexto) { RegistraLog(pTexto); });
  platform::soap::AlsoPrepareCallThread(&PreparaThreadDeChamadas);
  RegistraConexaoLocalAPI();
  RegistraSoapAPI();
}

}  // namespace vx::core
