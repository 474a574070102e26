#include "platform/soap/soap_test_service.h"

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

std::shared_ptr<ISoapTeste> SoapTesteFactory() { return ProcessWide<ISoapTeste, TSoapTeste>(); }

void RegisterSoapTeste() {
  static std::once_flag once;
  std::call_once(once, [] {
    using I = ISoapTeste;
    RegisterInterface<I>("ISoapTeste", "VXUSoapTesteIntf", &SoapTesteFactory,
                         {Op("EcoTexto", &I::EcoTexto, "p"),
                          Op("EcoAnsi", &I::EcoAnsi, "p"),
                          Op("EcoInt", &I::EcoInt, "p"),
                          Op("EcoInt64", &I::EcoInt64, "p"),
                          Op("EcoDouble", &I::EcoDouble, "p"),
                          Op("EcoMoeda", &I::EcoMoeda, "p"),
                          Op("EcoLogico", &I::EcoLogico, "p"),
                          Op("EcoData", &I::EcoData, "p"),
                          Op("EcoCor", &I::EcoCor, "p"),
                          Op("EcoCliente", &I::EcoCliente, "p"),
                          Op("EcoInts", &I::EcoInts, "p"),
                          Op("EcoEnderecos", &I::EcoEnderecos, "p"),
                          Op("Soma", &I::Soma, "a, b"),
                          Op("Dobra", &I::Dobra, "pValor, pTexto"),
                          Op("UltimoErro", &I::UltimoErro, "out pMsg"),
                          Op("Registra", &I::Registra, "pTexto"),
                          Op("Falha", &I::Falha, "pMsg"),
                          Op("Identidade", &I::Identidade)});
  });
}

}  // namespace vx::platform::soap::soaptest
