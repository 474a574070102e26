#include "invoice/registro.h"

#include "invoice/facade/nfe_ws.h"
#include "invoice/xml/signing/dfe_openssl.h"

namespace vx::invoice {

void RegistraInvoice() {
  RegistraNFeWS();
  PreparaOpenSSL();  // before the calls, while the service has memory
}

}  // namespace vx::invoice
