/*
 * Installs the sale and import tax calculation factories, then registers the SOAP service for tax
 * requests.
 */
#include "tax/registro.h"

#include "tax/calculo_impostos_importacao.h"
#include "tax/calculo_impostos_venda.h"
#include "tax/impostos_ws.h"

namespace vx::tax {

void RegistraTax() {
  CalculoImpostosVenda().Set(&NovoCalculoImpostosVenda);
  CalculoImpostosImportacao().Set(&NovoCalculoImpostosImportacao);
  RegistraImpostosWS();
}

}  // namespace vx::tax
