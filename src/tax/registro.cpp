#include "tax/registro.h"

#include "tax/impostos_ws.h"

namespace vx::tax {

void RegistraTax() { RegistraImpostosWS(); }

}  // namespace vx::tax
