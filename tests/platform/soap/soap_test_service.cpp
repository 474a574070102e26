/*
 * Carries out the test service's calls that keep state, change their arguments or fail, and
 * registers the interface. RegisterSoapTeste gives the factory and both operation blocks to the
 * process-wide registry. The factory answers one shared object, so its stored text is read and
 * written under mutex_.
 */
#include "platform/soap/soap_test_service.h"

#include <stdexcept>
#include <chrono>
#include <mutex>
#include <thread>

namespace vx::platform::soap::soaptest {

std::atomic<int> TSoapTeste::Instances{0};

TSoapTeste::TSoapTeste() {
  ++Instances;
  // A slow constructor makes concurrent first calls overlap.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

// Given 21 and "ab" it answers 21 and leaves 42 and "abab"; the old value is kept before doubling.
int32_t TSoapTeste::Dobra(int32_t& pValor, std::string& pTexto) {
  int32_t old = pValor;
  pValor *= 2;
  pTexto += pTexto;
  return old;
}

bool TSoapTeste::UltimoErro(std::string& pMsg) {
  std::lock_guard lock(mutex_);
  pMsg = registrado_;
  return !pMsg.empty();
}

void TSoapTeste::Registra(const std::string& pTexto) {
  std::lock_guard lock(mutex_);
  registrado_ = pTexto;
}

int32_t TSoapTeste::Falha(const std::string& pMsg) { throw Exception(pMsg); }

int32_t TSoapTeste::FalhaDeBiblioteca(const std::string& pMsg) { throw std::out_of_range(pMsg); }

std::shared_ptr<TSoapTeste> SoapTesteFactory() { return ProcessWide<TSoapTeste>(); }

VX_SOAP_OPERATIONS(TSoapTeste, OperacoesEco) {
  VX_SOAP_OP(EcoTexto, "p");
  VX_SOAP_OP(EcoAnsi, "p");
  VX_SOAP_OP(EcoInt, "p");
  VX_SOAP_OP(EcoInt64, "p");
  VX_SOAP_OP(EcoDouble, "p");
  VX_SOAP_OP(EcoMoeda, "p");
  VX_SOAP_OP(EcoLogico, "p");
  VX_SOAP_OP(EcoData, "p");
  VX_SOAP_OP(EcoCor, "p");
  VX_SOAP_OP(EcoCliente, "p");
  VX_SOAP_OP(EcoInts, "p");
  VX_SOAP_OP(EcoEnderecos, "p");
}

void RegisterSoapTeste() {
  // Registering the same name again throws, so call_once lets each test ask for the service in any
  // order.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterInterface<TSoapTeste>("ISoapTeste", "VXUSoapTesteIntf", &SoapTesteFactory,
                                  {&OperacoesEco, &OperacoesChamadas});
  });
}

}  // namespace vx::platform::soap::soaptest
