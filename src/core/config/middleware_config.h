#pragma once
// The root of the configuration the back office sends for its middleware: ports, the
// back-office database, import and replication, proxy, the companies, SAT units, local
// printers, partner integrations, DF-e services and log retention. The data loads read it
// to check, through the database key, that the local POS database belongs to this back office.
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/cfg_banco_de_dados.h"
#include "core/config/cfg_empresa.h"
#include "core/config/cfg_equipamentos.h"
#include "core/config/cfg_servicos.h"
#include "core/config/cfg_web_service.h"
#include "core/config/middleware_config_campos.h"

namespace vx::core {

// Every nested record and list is owned, made by the constructor and made again by its
// getter if it was ever cleared, so no getter answers none.
class TCfgMiddleware : public TCfgMiddlewareCampos {
 public:
  TCfgMiddleware();

  // The first company whose CNPJ equals pCNPJ exactly; none when there is none.
  std::shared_ptr<TCfgEmpresa> getCfgEmpresa(const std::string& pCNPJ);
  // The first company whose branch code matches, both sides trimmed and left-padded with
  // "0" to three characters (a longer code is not cut); none when there is none.
  std::shared_ptr<TCfgEmpresa> getCfgEmpresaFromCodigo(const std::string& pCodigoFilial);
  // The first SAT unit with that serial number; none when there is none.
  std::shared_ptr<TCfgSAT> getCfgSAT(int32_t pNumeroSerie);
};

class TCfgMiddlewareHelper {
 public:
  // A missing or empty configuration gives every member its default (ports 8080 and 9000).
  // Companies without a CNPJ and SAT units without a serial number are dropped; the first
  // company with a proxy host supplies the proxy when the root has none. The own-invoice
  // import is read from "ImportacaoNfePropria" or, failing that, from "ImportaNfePropria",
  // the name the writer uses, so a written configuration reads back whole.
  static std::shared_ptr<TCfgMiddleware> fromJSON(const TJSONValue* pJSON);
  // With a CNPJ filter that is not blank only the companies with exactly that CNPJ are
  // written. "Duimp", "Id" and "SomenteLocal" are not written.
  static TJSONValuePtr toJSON(TCfgMiddleware& pCfg, const std::string& pCNPJ = "");
};

// For logs: the configuration JSON with every secret member's value made "***" (those
// TJSONUtil::MascaraSegredos recognises and the configuration's own keys, codes and
// pass phrases).
void MascaraSegredosConfiguracao(TJSONValue* pJSON);

}  // namespace vx::core
