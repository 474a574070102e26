#include "invoice/registro.h"

#include "invoice/facade/nfe_ws.h"

namespace vx::invoice {

void RegistraInvoice() { RegistraNFeWS(); }

}  // namespace vx::invoice
