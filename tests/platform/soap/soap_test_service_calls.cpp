// The second block of the test interface's operations, in a file of its own as the blocks
// of a large interface are.
#include "platform/soap/soap_test_service.h"

namespace vx::platform::soap::soaptest {

VX_SOAP_OPERATIONS(TSoapTeste, OperacoesChamadas) {
  VX_SOAP_OP(Soma, "a, b");
  VX_SOAP_OP(Dobra, "pValor, pTexto");
  VX_SOAP_OP(UltimoErro, "out pMsg");
  VX_SOAP_OP(Registra, "pTexto");
  VX_SOAP_OP(Falha, "pMsg");
  VX_SOAP_OP(FalhaDeBiblioteca, "pMsg");
  VX_SOAP_OP(Identidade);
}

}  // namespace vx::platform::soap::soaptest
