#pragma once
// ISoapAPIIIntf: the one SOAP operation through which the POS reaches the local JSON API.
// Executa carries an API name, a command, an HTTP-style method (only POST is served) and
// a JSON body, and always answers JSON text: the API's answer or {"error": message}. It
// never fails towards the SOAP layer.
#include <functional>
#include <memory>
#include <string>

#include "core/json/server_utils.h"
#include "platform/ansi_string.h"
#include "platform/seam.h"

namespace vx::core {

// The router behind the bridge (API, command, body -> answer). The host supplies it.
using TRoteadorPOSTViaSoap =
    std::function<TResponseInfo(const std::string& pAPI, const std::string& pComando, const std::string& pParamIn)>;
// The host fills it when the modules are registered; while unset every call is answered
// {"error":"Método não encontrado"}.
platform::Seam<TRoteadorPOSTViaSoap>& RoteadorPOSTViaSoap();

// The implementation of the SOAP interface ISoapAPIIIntf.
class TSoapAPIImpl {
 public:
  // Routes through RoteadorPOSTViaSoap.
  TSoapAPIImpl() = default;
  explicit TSoapAPIImpl(TRoteadorPOSTViaSoap pRoteador) : FRoteador(std::move(pRoteador)) {}

  platform::AnsiString Executa(const platform::AnsiString& pAPI, const platform::AnsiString& pComando,
                               const platform::AnsiString& pMetodo, const platform::AnsiString& pParamIn);
  // {"error": pMsg}
  static std::string ErroExecucao(const std::string& pMsg);

 private:
  TRoteadorPOSTViaSoap FRoteador;
};

// The process-wide service object.
std::shared_ptr<TSoapAPIImpl> SoapAPIFactory();
// Registers the interface with the SOAP registry.
void RegistraSoapAPI();

}  // namespace vx::core
