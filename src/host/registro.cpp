#include "host/registro.h"

#include <mutex>

#include "core/json/soap_api.h"
#include "core/registro.h"
#include "devices/registro.h"
#include "fiscalprinter/registro.h"
#include "fiscalprinter/service/vexoll_ecf_ws.h"
#include "host/api_router.h"
#include "host/paf_local_api.h"
#include "host/servidor.h"
#include "host/ssl_local_api.h"
#include "host/thread_carga.h"
#include "invoice/registro.h"
#include "tax/registro.h"

namespace vx::host {

void RegistraHost() {
  core::RoteadorPOSTViaSoap().Set(&TEnderecadorDeWebServices::CallPOSTViaSoap);
  FabricaThreadCarga().Set(&InicializaThreadCarga);
  ComandoArquivosPAFECF().Set([](const core::TJSONValue* pParametros) {
    return TPafLocalAPI().ArquivosPAFECF(pParametros);
  });
  ComandoDadosCertificado().Set([](const core::TJSONValue* pParametros) {
    return TSSLLocalAPI().DadosCertificado(pParametros);
  });
}

void RegistraModulos() {
  static std::once_flag registrados;
  std::call_once(registrados, [] {
    core::RegistraCore();
    devices::RegistraDevices();
    fiscalprinter::RegistraFiscalPrinter();
    fiscalprinter::RegistraVexollECFWS();
    tax::RegistraTax();
    invoice::RegistraInvoice();
    RegistraHost();
  });
}

}  // namespace vx::host
