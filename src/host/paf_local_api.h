#pragma once
// The JSON command ArquivosPAFECF of the API "TPafLocalAPI": the PAF-ECF file list of the
// folders and extensions the POS names, written where it asks, answered with the file's MD5.
#include <memory>
#include <string>
#include <vector>

#include "core/json/api_result.h"
#include "core/json/json_util.h"

namespace vx::host {

class TPafLocalAPIImpl {
 public:
  // Never raises: a failure is logged and carried in Controle.
  std::shared_ptr<core::TAPIResult> ArquivosPAFECF(const std::string& pLaudoPaf, const std::string& pNomeAplicativoPaf,
                                                   const std::string& pVersaoAplicativoPaf,
                                                   const std::string& pCaminhoCompletoArquivo,
                                                   std::vector<std::string>& pListaDiretorios,
                                                   const std::vector<std::string>& pListaExtensoes);
};

class TPafLocalAPI {
 public:
  TPafLocalAPI();
  ~TPafLocalAPI();
  TPafLocalAPI(const TPafLocalAPI&) = delete;
  TPafLocalAPI& operator=(const TPafLocalAPI&) = delete;

  // The request envelope {"Parametros":{"Id","Dados":{...}}} to the result envelope with the
  // MD5 in "conteudo"."str"; a request that cannot be read raises "Erro ao executar serviço: "
  // followed by the reason.
  core::TJSONValuePtr ArquivosPAFECF(const core::TJSONValue* pParametros);

 private:
  std::unique_ptr<TPafLocalAPIImpl> FPafLocalAPIImpl;
};

}  // namespace vx::host
