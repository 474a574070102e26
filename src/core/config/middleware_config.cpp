/*
 * Reads the middleware configuration from JSON, writes it back, looks up companies and SAT units
 * in it, and masks its secrets for logs. Reading and writing follow the field table returned by
 * TabelaJSON; the Ler functions here are the steps that table calls where a plain key-to-field
 * entry is not enough. The proxy and Zevu fall-backs look at what the record already holds, so
 * they must run after the fields they test have been read.
 */
#include "core/config/middleware_config.h"

#include <rapidjson/document.h>

#include <array>
#include <string_view>

#include "core/functions.h"

namespace vx::core {

// The results are dropped on purpose: each getter creates and stores its record when the field is
// null, so these calls fill all the nested fields.
TCfgMiddleware::TCfgMiddleware() {
  GetBancodeDados();
  GetImportacao();
  GetImpCanSeg();
  GetListaCfgEmpresa();
  GetListaCfgSAT();
  GetReplicacao();
  GetInutilizacao();
  GetProxy();
  GetServicoImpressaoNFe();
  GetServicoImpressaoCTe();
  GetServicoImpressaoMDFe();
  GetServicoNFSe();
  GetListaImpressoraLocal();
  GetIntegracaoTabFis();
  GetIntegracaoPosControle();
  GetIntegracaoSkyhub();
  GetIntegracaoZevu();
  GetIntegracaoImportaNfePropria();
  GetIntegracaoMercos();
  GetIntegracaoTarvo();
  GetZevu();
  GetBuscaDFe();
  GetManifestaDFe();
  GetDownloadDFe();
  GetVerificacaoCanceladas();
  GetIntegracaoConsistem();
  GetIntegracaoMagazord();
  GetIntegracaoGIMPLUS();
  GetIntegracaoWebStore();
  GetIntegracaoNotaMultiplasFiliais();
  GetIntegracaoAutomaticaTIs();
  GetDuimp();
}

std::shared_ptr<TCfgEmpresa> TCfgMiddleware::getCfgEmpresa(const std::string& pCNPJ) {
  // Null entries in the list are skipped, and the comparison is exact, so a CNPJ with punctuation
  // does not match the same digits without it.
  for (const auto& e : *GetListaCfgEmpresa())
    if (e && e->CNPJ == pCNPJ) return e;
  return nullptr;
}

std::shared_ptr<TCfgEmpresa> TCfgMiddleware::getCfgEmpresaFromCodigo(const std::string& pCodigoFilial) {
  // Padding both sides makes "7", "07" and "007" the same branch, since each becomes "007".
  const std::string codigo = LPad(pCodigoFilial, '0', 3);
  for (const auto& e : *GetListaCfgEmpresa())
    if (e && LPad(e->CodigoFilial, '0', 3) == codigo) return e;
  return nullptr;
}

std::shared_ptr<TCfgSAT> TCfgMiddleware::getCfgSAT(int32_t pNumeroSerie) {
  for (const auto& s : *GetListaCfgSAT())
    if (s && s->NumeroSerie == pNumeroSerie) return s;
  return nullptr;
}

std::shared_ptr<TCfgMiddleware> TCfgMiddlewareHelper::fromJSON(const TJSONValue* pJSON) {
  // An object without members counts as empty too, so it gives every record its defaults
  // (the second brand's fall-back would otherwise change one of them).
  const bool vazio = TJSONUtil::Vazio(pJSON) || (TJSONUtil::IsObject(pJSON) && pJSON->MemberCount() == 0);
  return LerRegistro<TCfgMiddleware>(vazio ? nullptr : pJSON);
}

TJSONValuePtr TCfgMiddlewareHelper::toJSON(TCfgMiddleware& pCfg, const std::string& pCNPJ) {
  const TTabelaJSON<TCfgMiddleware>& tabela = TabelaJSON<TCfgMiddleware>();
  if (Trim(pCNPJ).empty()) return GravarRegistro(pCfg, tabela);
  // The filter is not the record's: the company list is written by a writer that knows it.
  auto empresas = [lista = pCfg.GetListaCfgEmpresa(), &pCNPJ](const TCfgMiddleware&) {
    // The lambda holds the list through its own shared pointer but pCNPJ only by reference, so it
    // must not outlive this call.
    return TCfgEmpresaHelper::ListaToJSON(*lista, pCNPJ);
  };
  return GravarRegistro(pCfg, tabela.ComEscrita("ListaCfgEmpresa", empresas));
}

void LerProxyDasEmpresas(TCfgMiddleware& r, const TJSONValue* pJSON) {
  const TJSONValue* empresas = ListaExata(pJSON, "ListaCfgEmpresa");
  // The host is tested again before each company, so a proxy set at the root skips the loop and
  // the first company host found ends it.
  for (size_t i = 0; i < TJSONUtil::Count(empresas) && Trim(r.GetProxy()->Host).empty(); ++i) {
    auto proxy = TCfgProxyHelper::fromJSON(ObjetoExato(TJSONUtil::Item(empresas, i), "Proxy"));
    if (!Trim(proxy->Host).empty()) r.SetObjProxy(proxy);
  }
}

void LerIntegracaoZevuDoBanco(TCfgMiddleware& r, const TJSONValue* pJSON) {
  // Nothing to fall back on in an empty configuration: its integration keeps its defaults.
  if (!pJSON || !Trim(r.GetIntegracaoZevu()->ListaTabelas).empty()) return;
  const TJSONValue* zevu = ObjetoExato(pJSON, "Zevu");
  auto integracao = r.GetIntegracaoZevu();
  // The -1 marks a missing key: with only "TipoIntegracao": 2 present, the first read gives -1 and
  // the second gives 2; with neither key the result is 0.
  integracao->TipoTabelasIntegracao = TJSONUtil::GetInt(zevu, "TipoTabelasIntegracao", -1);
  if (integracao->TipoTabelasIntegracao < 0)
    integracao->TipoTabelasIntegracao = TJSONUtil::GetInt(zevu, "TipoIntegracao", 0);
  integracao->ListaTabelas = TJSONUtil::GetStr(zevu, "ListaTabelas", "");
}

void LerImportaNfePropria(TCfgMiddleware& r, const TJSONValue* pJSON) {
  const TJSONValue* importa = ObjetoExato(pJSON, "ImportacaoNfePropria");
  // The second name is tried only when the first gives no object, so "ImportacaoNfePropria" wins
  // if both are present.
  if (!importa) importa = ObjetoExato(pJSON, "ImportaNfePropria");
  r.SetObjIntegracaoImportaNfePropria(TCfgIntegracaoArquivoHelper::fromJSON(importa));
}

namespace {

// Secret members of the configuration whose names TJSONUtil::MascaraSegredos does not catch.
constexpr std::array<std::string_view, 11> kSegredosConfiguracao = {
    "CodigoAtivacao", "ChaveDeSeguranca", "PassphraseDUIMP", "FraseSecr",        "ChaveAcesso", "ChaveAutoriz",
    "AcessKey",       "ApiKey",           "AccountmanagerKey", "OcpApimSubscriptionKey", "CSRT"};

void Mascara(TJSONValue& v) {
  if (v.IsObject()) {
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
      const std::string_view nome(it->name.GetString(), it->name.GetStringLength());
      bool segredo = false;
      // Whole names are compared without regard to case: "apikey" matches "ApiKey", but "ApiKeyId"
      // does not.
      for (std::string_view s : kSegredosConfiguracao) segredo = segredo || LowerCase(nome) == LowerCase(s);
      // An object or array under a secret name is searched instead of replaced; any other value,
      // numbers and null included, becomes "***".
      if (segredo && !it->value.IsObject() && !it->value.IsArray()) it->value.SetString("***");
      else Mascara(it->value);
    }
  } else if (v.IsArray()) {
    for (auto& item : v.GetArray()) Mascara(item);
  }
}

}  // namespace

// The masking overwrites the tree in place, so the real values are gone from pJSON afterwards;
// pass a tree that is only meant for the log.
void MascaraSegredosConfiguracao(TJSONValue* pJSON) {
  if (!pJSON) return;
  TJSONUtil::MascaraSegredos(pJSON);
  Mascara(*pJSON);
}

}  // namespace vx::core
