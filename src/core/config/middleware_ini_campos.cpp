// generated from tools/gen/config_records/middleware_ini.tsv by tools/gen/config_records/generate.py; edit those, not this file
#include "core/config/middleware_ini_campos.h"

#include "core/config/middleware_ini.h"
#include "core/settings/ini_ws_local.h"

namespace vx::core {

std::shared_ptr<TIniGuardaLocal> TIniMiddlewareCampos::GetGuardaLocal() {
  if (!FGuardaLocal) FGuardaLocal = std::make_shared<TIniGuardaLocal>();
  return FGuardaLocal;
}

}  // namespace vx::core
