#pragma once
// TEnderecadorDeWebServices: takes a request shaped as a REST path (family, transport,
// API name, method name) with a JSON body, runs the local API operation that serves it
// and answers JSON text: the API's {"result": ...}, or {"error": message}. Sixteen API
// names are known; the connection API is served here, four more by the subsystems that
// fill the seams below, and the rest get a fixed refusal. "TCallWebService.log" receives
// every "Método não encontrado" and every failure, and with [Middleware] gerar_trace the
// request (secrets masked) and the answer of every call.
#include <functional>
#include <memory>
#include <string>

#include "core/json/json_util.h"
#include "core/json/server_utils.h"
#include "host/servicos_api.h"
#include "platform/seam.h"
#include "printing/impressora_nao_fiscal_api.h"

namespace vx::host {

// A JSON command of a later subsystem: the parsed body (absent when there was none) to
// the answer's object. Failures raise with the API's own message.
using TComandoJSON = std::function<core::TJSONValuePtr(const core::TJSONValue* pParametros)>;

// Filled by the subsystems that serve these APIs when the modules are registered. While
// one is unset its commands are answered as unknown ones.
platform::Seam<TComandoJSON>& ComandoDadosCertificado();            // TSSLLocalAPI
platform::Seam<TComandoJSON>& ComandoArquivosPAFECF();              // TPafLocalAPI
platform::Seam<TComandoJSON>& ComandoCalculaDescontoDaCampanha();   // TVendaroLocalAPI
platform::Seam<printing::TFabricaImpressoraNaoFiscalAPI>& FabricaImpressoraNaoFiscalAPI();

class TEnderecadorDeWebServices {
 public:
  TEnderecadorDeWebServices() = delete;

  // The request "middleware", "rest", pAPI, pComando with the body pParamIn.
  static core::TResponseInfo CallPOSTViaSoap(const std::string& pAPI, const std::string& pComando,
                                             const std::string& pParamIn);
  // Always answers: the API's answer, {"error": failure}, {"error":"Total de argumentos
  // menor que o esperado"} or {"error":"Método não encontrado"}.
  static core::TResponseInfo CallPOSTServerMethod(const core::TArguments& Argumentos, const std::string& StrPost);
  static core::TResponseInfo CallGETServerMethod(const core::TArguments& Argumentos);
  // Nothing is done: an empty answer.
  static core::TResponseInfo CallPUTServerMethod(const core::TArguments& Argumentos);
  static core::TResponseInfo CallDELETEServerMethod(const core::TArguments& Argumentos);

 private:
  using Corpo = const core::TJSONValue*;
  static core::TResponseInfo GetResultConexaoAPI(TEnumServicos_TConexaoAPI, Corpo);
  static core::TResponseInfo GetResultConexaoLocalAPI(TEnumServicos_TConexaoLocalAPI, Corpo);
  static core::TResponseInfo GetResultFidelidadeAPI(TEnumServicos_TFidelidadeAPI, Corpo);
  static core::TResponseInfo GetResultVeiculoAPI(TEnumServicos_TVeiculoAPI, Corpo);
  static core::TResponseInfo GetResultNFeAPI(TEnumServicos_TNFeAPI, Corpo);
  static core::TResponseInfo GetResultVendaroAPI(TEnumServicos_TVendaroAPI, Corpo);
  static core::TResponseInfo GetResultImpressoraNaoFiscalAPI(TEnumServicos_TImpressoraNaoFiscalAPI, Corpo);
  static core::TResponseInfo GetResultNFeLocalAPI(TEnumServicos_TNFeLocalAPI, Corpo);
  static core::TResponseInfo GetResultSSLAPI(TEnumServicos_TSSLAPI, Corpo);
  static core::TResponseInfo GetResultSSLLocalAPI(TEnumServicos_TSSLLocalAPI, Corpo);
  static core::TResponseInfo GetResultPAFAPI(TEnumServicos_TPAFAPI, Corpo);
  static core::TResponseInfo GetResultPAFLocalAPI(TEnumServicos_TPafLocalAPI, Corpo);
  static core::TResponseInfo GetResultVendaroLocalAPI(TEnumServicos_TVendaroLocalAPI, Corpo);
  static core::TResponseInfo GetResultMiddlewareAPI(TEnumServicos_TMiddlewareAPI, Corpo);
  static core::TResponseInfo GetResultCTeAPI(TEnumServicos_TCTeAPI, Corpo);
  static core::TResponseInfo GetResultMDFeAPI(TEnumServicos_TMDFeAPI, Corpo);
};

}  // namespace vx::host
