#pragma once
// The JSON command CalculaDescontoDaCampanha of the API "TVendaroLocalAPI": the open sale as
// a campaign document and the campaigns in force go through the campaign engine, and the
// answer carries the document with the discounts applied.
#include <memory>

#include "core/json/api_result.h"
#include "core/json/json_util.h"
#include "core/vexoll_list.h"

namespace vx::tax {

class TCampanhaDeDescontoDocumento;
class TCampanhaDeDesconto;

class TVendaroLocalAPIImpl {
 public:
  // Never raises: a failure of the engine is logged and carried in Controle; on success
  // Conteudo.Livre holds the calculated document's own JSON form, which shares nothing with
  // the records given.
  std::shared_ptr<core::TAPIResult> CalculaDescontoDaCampanha(
      const std::shared_ptr<TCampanhaDeDescontoDocumento>& pCampanhaDeDescontoDocumento,
      const std::shared_ptr<core::TVexollList<TCampanhaDeDesconto>>& pListaCampanhaDeDesconto);
};

class TVendaroLocalAPI {
 public:
  // The request envelope ("Dados" with "Documento" and "Campanhas") to the result envelope,
  // with "conteudo"."livre" on success. A request that cannot be read raises "Erro ao
  // executar serviço: " followed by the reason.
  core::TJSONValuePtr CalculaDescontoDaCampanha(const core::TJSONValue* pParametros);

 private:
  TVendaroLocalAPIImpl FVendaroLocalAPI;
};

}  // namespace vx::tax
