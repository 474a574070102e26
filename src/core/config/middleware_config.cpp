#include "core/config/middleware_config.h"

#include <rapidjson/document.h>

#include <array>
#include <string_view>

#include "core/config/cfg_json_base.h"
#include "core/functions.h"

namespace vx::core {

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
  for (const auto& e : *GetListaCfgEmpresa())
    if (e && e->CNPJ == pCNPJ) return e;
  return nullptr;
}

std::shared_ptr<TCfgEmpresa> TCfgMiddleware::getCfgEmpresaFromCodigo(const std::string& pCodigoFilial) {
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
  auto r = std::make_shared<TCfgMiddleware>();
  // An object without members counts as empty too, so it gives every record its defaults
  // (the second brand's fall-back below would otherwise change one of them).
  const bool vazio = TJSONUtil::Vazio(pJSON) || (TJSONUtil::IsObject(pJSON) && pJSON->MemberCount() == 0);
  const TJSONValue* json = vazio ? nullptr : pJSON;
  // A nested object, by its exact name; an empty configuration gives every record its
  // reader's defaults.
  auto obj = [json](const char* pNome) { return ObjetoExato(json, pNome); };

  r->WebServicePorta = TJSONUtil::GetInt(json, "WebServicePorta", 8080);
  r->WebServiceRESTFullPorta = TJSONUtil::GetInt(json, "WebServiceRESTFullPorta", 9000);
  r->SomenteLocal = false;

  r->SetObjBancodeDados(TCfgBancodeDadosHelper::fromJSON(obj("BancodeDados")));
  r->SetObjImportacao(TCfgImportacaoHelper::fromJSON(obj("Importacao")));
  r->SetObjImpCanSeg(TCfgImpCanSegHelper::fromJSON(obj("ImpCanSeg")));
  r->SetObjReplicacao(TCfgReplicacaoHelper::fromJSON(obj("Replicacao")));
  r->SetObjInutilizacao(TCfgInutilizacaoHelper::fromJSON(obj("Inutilizacao")));
  r->SetObjProxy(TCfgProxyHelper::fromJSON(obj("Proxy")));

  if (!vazio) {
    const TJSONValue* empresas = ListaExata(json, "ListaCfgEmpresa");
    r->SetObjListaCfgEmpresa(TCfgEmpresaHelper::ListaFromJSON(empresas));
    // The first company with a proxy host supplies the proxy when the root has none.
    for (size_t i = 0; i < TJSONUtil::Count(empresas) && Trim(r->GetProxy()->Host).empty(); ++i) {
      auto proxy = TCfgProxyHelper::fromJSON(ObjetoExato(TJSONUtil::Item(empresas, i), "Proxy"));
      if (!Trim(proxy->Host).empty()) r->SetObjProxy(proxy);
    }
    r->SetObjListaCfgSAT(TCfgSATHelper::ListaFromJSON(ListaExata(json, "ListaCfgSAT")));
  }

  r->SetObjServicoImpressaoNFe(TCfgServicoImpressaoNFeHelper::fromJSON(obj("ServicoImpressaoNFe")));
  r->SetObjServicoImpressaoCTe(TCfgServicoImpressaoCTeHelper::fromJSON(obj("ServicoImpressaoCTe")));
  r->SetObjServicoImpressaoMDFe(TCfgServicoImpressaoMDFeHelper::fromJSON(obj("ServicoImpressaoMDFe")));
  r->SetObjServicoNFSe(TCfgServicoNFSeHelper::fromJSON(obj("ServicoNFSe")));

  if (!vazio) r->SetObjListaImpressoraLocal(TCfgImpressoraHelper::ListaFromJSON(json, "ListaImpressoraLocal"));

  r->SetObjIntegracaoTabFis(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoTabFis")));
  r->SetObjIntegracaoPosControle(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoPosControle")));
  r->SetObjZevu(TCfgBancodeDadosZevuHelper::fromJSON(obj("Zevu")));
  r->SetObjIntegracaoSkyhub(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoSkyhub")));
  r->SetObjIntegracaoZevu(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoZevu")));

  // Older back offices send the second brand's integration inside its database block.
  if (!vazio && Trim(r->GetIntegracaoZevu()->ListaTabelas).empty()) {
    const TJSONValue* zevu = obj("Zevu");
    auto integracao = r->GetIntegracaoZevu();
    integracao->TipoTabelasIntegracao = TJSONUtil::GetInt(zevu, "TipoTabelasIntegracao", -1);
    if (integracao->TipoTabelasIntegracao < 0)
      integracao->TipoTabelasIntegracao = TJSONUtil::GetInt(zevu, "TipoIntegracao", 0);
    integracao->ListaTabelas = TJSONUtil::GetStr(zevu, "ListaTabelas", "");
  }

  const TJSONValue* importaNfePropria = obj("ImportacaoNfePropria");
  if (!importaNfePropria) importaNfePropria = obj("ImportaNfePropria");
  r->SetObjIntegracaoImportaNfePropria(TCfgIntegracaoArquivoHelper::fromJSON(importaNfePropria));
  r->SetObjBuscaDFe(TCfgBuscaDFeHelper::fromJSON(obj("BuscaDFe")));
  r->SetObjManifestaDFe(TCfgBuscaDFeHelper::fromJSON(obj("ManifestaDFe")));
  r->SetObjDownloadDFe(TCfgBuscaDFeHelper::fromJSON(obj("DownloadDFe")));
  r->SetObjVerificacaoCanceladas(TCfgVerificacaoCanceladasHelper::fromJSON(obj("VerificacaoCanceladas")));

  r->AtivaLimparLog = TJSONUtil::GetBool(json, "AtivaLimparLog", false);
  r->ManterDiasLog = TJSONUtil::GetInt(json, "ManterDiasLog", 0);

  r->SetObjIntegracaoMercos(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoMercos")));
  r->SetObjIntegracaoTarvo(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoTarvo")));
  r->SetObjIntegracaoConsistem(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoConsistem")));
  r->SetObjIntegracaoMagazord(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoMagazord")));
  r->SetObjIntegracaoGIMPLUS(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoGIMPLUS")));
  r->SetObjIntegracaoWebStore(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoWebStore")));
  r->SetObjIntegracaoNotaMultiplasFiliais(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoNotaMultiplasFiliais")));
  r->SetObjIntegracaoAutomaticaTIs(TCfgIntegracaoHelper::fromJSON(obj("IntegracaoAutomaticaTIs")));
  r->SetObjDuimp(TCfgDUIMPHelper::fromJSON(obj("Duimp")));
  return r;
}

TJSONValuePtr TCfgMiddlewareHelper::toJSON(TCfgMiddleware& pCfg, const std::string& pCNPJ) {
  TJSONValuePtr j = TJSONUtil::NewJSONObjet();
  TJSONValue* o = j.get();
  TJSONUtil::Add(o, "WebServicePorta", TJSONUtil::SetInt(pCfg.WebServicePorta));
  TJSONUtil::Add(o, "WebServiceRESTFullPorta", TJSONUtil::SetInt(pCfg.WebServiceRESTFullPorta));
  TJSONUtil::Add(o, "BancodeDados", TCfgBancodeDadosHelper::toJSON(*pCfg.GetBancodeDados()));
  TJSONUtil::Add(o, "Importacao", TCfgImportacaoHelper::toJSON(*pCfg.GetImportacao()));
  TJSONUtil::Add(o, "ImpCanSeg", TCfgImpCanSegHelper::toJSON(*pCfg.GetImpCanSeg()));
  TJSONUtil::Add(o, "Replicacao", TCfgReplicacaoHelper::toJSON(*pCfg.GetReplicacao()));
  TJSONUtil::Add(o, "Inutilizacao", TCfgInutilizacaoHelper::toJSON(*pCfg.GetInutilizacao()));
  TJSONUtil::Add(o, "Proxy", TCfgProxyHelper::toJSON(*pCfg.GetProxy()));

  TJSONUtil::Add(o, "ListaCfgEmpresa", TCfgEmpresaHelper::ListaToJSON(*pCfg.GetListaCfgEmpresa(), pCNPJ));
  TJSONUtil::Add(o, "ListaCfgSAT", TCfgSATHelper::ListaToJSON(*pCfg.GetListaCfgSAT()));

  TJSONUtil::Add(o, "ServicoImpressaoNFe", TCfgServicoImpressaoNFeHelper::toJSON(*pCfg.GetServicoImpressaoNFe()));
  TJSONUtil::Add(o, "ServicoImpressaoCTe", TCfgServicoImpressaoCTeHelper::toJSON(*pCfg.GetServicoImpressaoCTe()));
  TJSONUtil::Add(o, "ServicoImpressaoMDFe", TCfgServicoImpressaoMDFeHelper::toJSON(*pCfg.GetServicoImpressaoMDFe()));
  TJSONUtil::Add(o, "ServicoNFSe", TCfgServicoNFSeHelper::toJSON(*pCfg.GetServicoNFSe()));
  TJSONUtil::Add(o, "ListaImpressoraLocal", TCfgImpressoraHelper::ListaToJSON(pCfg.GetListaImpressoraLocal().get()));

  TJSONUtil::Add(o, "IntegracaoTabFis", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoTabFis()));
  TJSONUtil::Add(o, "IntegracaoPosControle", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoPosControle()));
  TJSONUtil::Add(o, "IntegracaoSkyhub", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoSkyhub()));
  TJSONUtil::Add(o, "ImportaNfePropria",
                 TCfgIntegracaoArquivoHelper::toJSON(*pCfg.GetIntegracaoImportaNfePropria()));
  TJSONUtil::Add(o, "IntegracaoZevu", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoZevu()));
  TJSONUtil::Add(o, "Zevu", TCfgBancodeDadosZevuHelper::toJSON(*pCfg.GetZevu()));

  TJSONUtil::Add(o, "AtivaLimparLog", TJSONUtil::SetBool(pCfg.AtivaLimparLog));
  TJSONUtil::Add(o, "ManterDiasLog", TJSONUtil::SetInt(pCfg.ManterDiasLog));

  TJSONUtil::Add(o, "BuscaDFe", TCfgBuscaDFeHelper::toJSON(*pCfg.GetBuscaDFe()));
  TJSONUtil::Add(o, "ManifestaDFe", TCfgBuscaDFeHelper::toJSON(*pCfg.GetManifestaDFe()));
  TJSONUtil::Add(o, "DownloadDFe", TCfgBuscaDFeHelper::toJSON(*pCfg.GetDownloadDFe()));
  TJSONUtil::Add(o, "VerificacaoCanceladas",
                 TCfgVerificacaoCanceladasHelper::toJSON(*pCfg.GetVerificacaoCanceladas()));

  TJSONUtil::Add(o, "IntegracaoMercos", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoMercos()));
  TJSONUtil::Add(o, "IntegracaoTarvo", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoTarvo()));
  TJSONUtil::Add(o, "IntegracaoConsistem", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoConsistem()));
  TJSONUtil::Add(o, "IntegracaoMagazord", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoMagazord()));
  TJSONUtil::Add(o, "IntegracaoGIMPLUS", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoGIMPLUS()));
  TJSONUtil::Add(o, "IntegracaoWebStore", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoWebStore()));
  TJSONUtil::Add(o, "IntegracaoNotaMultiplasFiliais",
                 TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoNotaMultiplasFiliais()));
  TJSONUtil::Add(o, "IntegracaoAutomaticaTIs", TCfgIntegracaoHelper::toJSON(*pCfg.GetIntegracaoAutomaticaTIs()));
  return j;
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
      for (std::string_view s : kSegredosConfiguracao) segredo = segredo || LowerCase(nome) == LowerCase(s);
      if (segredo && !it->value.IsObject() && !it->value.IsArray()) it->value.SetString("***");
      else Mascara(it->value);
    }
  } else if (v.IsArray()) {
    for (auto& item : v.GetArray()) Mascara(item);
  }
}

}  // namespace

void MascaraSegredosConfiguracao(TJSONValue* pJSON) {
  if (!pJSON) return;
  TJSONUtil::MascaraSegredos(pJSON);
  Mascara(*pJSON);
}

}  // namespace vx::core
