#pragma once
// The configuration of one issuing company as the back office sends it: identity,
// certificate, fiscal web services per document kind, e-mail, printing, NFS-e data, DF-e
// manifestation, partner integrations, DUIMP access, the CSC token and the printers of some
// auxiliary documents. The device layer also fills one in memory for a SOAP call.
#include <memory>

#include "core/config/cfg_email.h"
#include "core/config/cfg_empresa_campos.h"
#include "core/config/cfg_impressao.h"
#include "core/config/cfg_integracoes.h"
#include "core/config/cfg_web_service.h"
#include "core/vexoll_list.h"

namespace vx::core {

// Sub-records are owned; each Get... makes a default one when none is held, so it never
// answers none. Email has a plain reader only, and FilialTabelaCST is set only through
// SetFilialTabelaCST and never travels in JSON.
class TCfgEmpresa : public TCfgEmpresaCampos {
 public:
  // A default sub-record for every member but DUIMP and FilialTabelaCST.
  TCfgEmpresa();

  // The held NFS-e data carries a municipal registration and the held NFS-e web service an
  // IBGE municipality code (both non-blank).
  bool GetEmissaoNFSeAtivo() const;
  bool EmissaoNFSeAtivo() const { return GetEmissaoNFSeAtivo(); }
};

// Sub-objects are found by their exact names; one that is absent or not an object gives its
// record's reader defaults. An enumeration code outside its table fails the whole read. The
// writer writes a sub-record that is not held as a new one would be, and "Email" (never made
// on first use) as null when none is held.
class TCfgEmpresaHelper : public TJSONHelper<TCfgEmpresa> {
 public:
  // No CNPJ (not trimmed): the root reader drops such companies.
  static bool IsVazio(const TCfgEmpresa& pCfg) { return pCfg.CNPJ.empty(); }
  // The companies of a JSON array, in order, without the empty ones (elements that are not
  // objects included); an empty list when there is no array.
  static std::shared_ptr<TVexollList<TCfgEmpresa>> ListaFromJSON(const TJSONValue* pArray);
  // A JSON array of the companies; with a filter that is not blank, only those whose CNPJ
  // equals it exactly.
  static TJSONValuePtr ListaToJSON(const TVexollList<TCfgEmpresa>& pLista, const std::string& pCNPJ = "");
};

}  // namespace vx::core
