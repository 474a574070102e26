/*
 * Bridges one SOAP operation to the router of the JSON API. Executa checks its arguments, hands
 * API, command and body to a router and returns the text of the answer, while exceptions become an
 * error object built by ErroExecucao. The router is the one given to the constructor or, failing
 * that, the one held in the RoteadorPOSTViaSoap seam. RegistraSoapAPI publishes the operation
 * table and the factory.
 */
#include "core/json/soap_api.h"

#include "core/functions.h"
#include "platform/soap/caller_message.h"
#include "platform/soap/operations.h"

namespace vx::core {

platform::Seam<TRoteadorPOSTViaSoap>& RoteadorPOSTViaSoap() {
  static platform::Seam<TRoteadorPOSTViaSoap> seam("Método não encontrado");
  return seam;
}

platform::AnsiString TSoapAPIImpl::Executa(const platform::AnsiString& pAPI, const platform::AnsiString& pComando,
                                           const platform::AnsiString& pMetodo, const platform::AnsiString& pParamIn) {
  try {
    if (pAPI.empty()) throw platform::Exception("Informe pAPI.");
    if (pComando.empty()) throw platform::Exception("Informe pComando.");
    if (pMetodo.empty()) throw platform::Exception("Informe pMetodo.");
    // The comparison ignores case, so "post" passes, while the error quotes pMetodo as it was
    // received.
    if (UpperCase(pMetodo) != "POST") throw platform::Exception("Método " + pMetodo + " não suportado.");
    // Only Text goes back to the SOAP caller; ServeFile is not consulted.
    TResponseInfo resposta = FRoteador ? FRoteador(pAPI, pComando, pParamIn)
                                       : RoteadorPOSTViaSoap().Call(pAPI, pComando, pParamIn);
    return platform::AnsiString::FromWire(std::move(resposta.Text));
  } catch (const std::exception& e) {
    return platform::AnsiString::FromWire(ErroExecucao(platform::soap::CallerMessage(e)));
  } catch (...) {
    return platform::AnsiString::FromWire(ErroExecucao("Erro desconhecido."));
  }
}

std::string TSoapAPIImpl::ErroExecucao(const std::string& pMsg) {
  TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "error", TJSONUtil::SetStr(pMsg));
  return TJSONUtil::ToString(json.get());
}

std::shared_ptr<TSoapAPIImpl> SoapAPIFactory() { return platform::soap::ProcessWide<TSoapAPIImpl>(); }

namespace {

VX_SOAP_OPERATIONS(TSoapAPIImpl, OperacoesSoapAPI) { VX_SOAP_OP(Executa, "pAPI, pComando, pMetodo, pParamIn"); }

}  // namespace

void RegistraSoapAPI() {
  platform::soap::RegisterInterface<TSoapAPIImpl>("ISoapAPIIIntf", "VXUSoapAPIIIntf", &SoapAPIFactory,
                                                  {&OperacoesSoapAPI});
}

}  // namespace vx::core
