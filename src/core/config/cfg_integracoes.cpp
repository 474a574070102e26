#include "core/config/cfg_integracoes.h"

#include <cstdlib>
#include <initializer_list>

#include "core/config/cfg_json_base.h"
#include "core/config/cfg_json_campos.h"
#include "core/functions.h"

namespace vx::core {

namespace {

constexpr const char* kWebStoreAcessKeyEmbutida = "5f0c2a9e4b7d1c3a8e6f2b0d9c4a7e15-a3d8e1f6c2b9047e5a1d6c3f8b2e9a70";
constexpr const char* kWebStoreAcessSecretEmbutido = "c81e4f7a2d9b3e6c0a5f8d1b7e4c2a96-7b2e9c4a1f6d3b8e0c5a2f7d9e1b4c63";

std::string Ajuste(const char* pVariavel, const char* pPadrao) {
  if (const char* v = std::getenv(pVariavel); v && *v) return v;
  return pPadrao;
}

bool Preenchidos(std::initializer_list<const std::string*> pTextos) {
  for (const std::string* t : pTextos)
    if (Trim(*t).empty()) return false;
  return true;
}

}  // namespace

std::string WebStoreAcessKeyPadrao() { return Ajuste(kVarWebStoreAcessKey, kWebStoreAcessKeyEmbutida); }
std::string WebStoreAcessSecretPadrao() { return Ajuste(kVarWebStoreAcessSecret, kWebStoreAcessSecretEmbutido); }

bool TCfgPosControle::Ativo() const { return Preenchidos({&Senha, &Usuario, &OcpApimSubscriptionKey}); }
bool TCfgSkyhub::Ativo() const { return Preenchidos({&Email, &ApiKey, &AccountmanagerKey}); }
bool TCfgIntegracaoMercos::Ativo() const { return Preenchidos({&URLBase, &ApplicationToken, &CompanyToken}); }
bool TCfgIntegracaoTarvo::Ativo() const { return Preenchidos({&URLBase, &ApplicationToken}); }
bool TCfgIntegracaoConsistem::Ativo() const { return Preenchidos({&URLBase, &ApplicationToken}); }
bool TCfgIntegracaoMagazord::Ativo() const { return Preenchidos({&URLBase, &Usuario}); }
bool TCfgIntegracaoGIMPLUS::Ativo() const { return Preenchidos({&URLBase, &ClientID, &ClientSecret}); }
bool TCfgIntegracaoFRAGA::Ativo() const {
  return Preenchidos({&URLBase, &URLLogin, &ClientID, &ClientSecret, &GrantType});
}
bool TCfgIntegracaoWebStore::Ativo() const { return Preenchidos({&URLBase, &StoreToken}); }
bool TCfgIntegracaoDorvak::Ativo() const { return Preenchidos({&URL}); }

std::shared_ptr<TCfgPosControle> TCfgPosControleHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgPosControle>(pJSON, LerTCfgPosControle);
}
TJSONValuePtr TCfgPosControleHelper::toJSON(const TCfgPosControle& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgPosControle);
}

std::shared_ptr<TCfgSkyhub> TCfgSkyhubHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgSkyhub>(pJSON, LerTCfgSkyhub);
}
TJSONValuePtr TCfgSkyhubHelper::toJSON(const TCfgSkyhub& pCfg) { return GravarRegistro(pCfg, GravarTCfgSkyhub); }

std::shared_ptr<TCfgIntegracaoMercos> TCfgIntegracaoMercosHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgIntegracaoMercos>(pJSON, LerTCfgIntegracaoMercos);
}
TJSONValuePtr TCfgIntegracaoMercosHelper::toJSON(const TCfgIntegracaoMercos& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgIntegracaoMercos);
}

std::shared_ptr<TCfgIntegracaoTarvo> TCfgIntegracaoTarvoHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgIntegracaoTarvo>(pJSON, LerTCfgIntegracaoTarvo);
}
TJSONValuePtr TCfgIntegracaoTarvoHelper::toJSON(const TCfgIntegracaoTarvo& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgIntegracaoTarvo);
}

std::shared_ptr<TCfgIntegracaoConsistem> TCfgIntegracaoConsistemHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgIntegracaoConsistem>(pJSON, LerTCfgIntegracaoConsistem);
}
TJSONValuePtr TCfgIntegracaoConsistemHelper::toJSON(const TCfgIntegracaoConsistem& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgIntegracaoConsistem);
}

std::shared_ptr<TCfgIntegracaoMagazord> TCfgIntegracaoMagazordHelper::fromJson(const TJSONValue* pJSON) {
  return LerRegistro<TCfgIntegracaoMagazord>(pJSON, LerTCfgIntegracaoMagazord);
}
TJSONValuePtr TCfgIntegracaoMagazordHelper::toJson(const TCfgIntegracaoMagazord& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgIntegracaoMagazord);
}

std::shared_ptr<TCfgIntegracaoGIMPLUS> TCfgIntegracaoGIMPLUSHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgIntegracaoGIMPLUS>(pJSON, LerTCfgIntegracaoGIMPLUS);
}
TJSONValuePtr TCfgIntegracaoGIMPLUSHelper::toJSON(const TCfgIntegracaoGIMPLUS& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgIntegracaoGIMPLUS);
}

std::shared_ptr<TCfgIntegracaoFRAGA> TCfgIntegracaoFRAGAHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgIntegracaoFRAGA>(pJSON, LerTCfgIntegracaoFRAGA);
}
TJSONValuePtr TCfgIntegracaoFRAGAHelper::toJSON(const TCfgIntegracaoFRAGA& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgIntegracaoFRAGA);
}
TJSONValuePtr TCfgIntegracaoFRAGAHelper::toJSONRequisicao(const TCfgIntegracaoFRAGA& pCfg) {
  TJSONValuePtr j = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(j.get(), "client_id", TJSONUtil::NewJSONString(pCfg.ClientID));
  TJSONUtil::Add(j.get(), "client_secret", TJSONUtil::NewJSONString(pCfg.ClientSecret));
  TJSONUtil::Add(j.get(), "grant_type", TJSONUtil::NewJSONString(pCfg.GrantType));
  return j;
}

std::shared_ptr<TCfgIntegracaoWebStore> TCfgIntegracaoWebStoreHelper::fromJson(const TJSONValue* pJSON) {
  return LerRegistro<TCfgIntegracaoWebStore>(pJSON, LerTCfgIntegracaoWebStore);
}
TJSONValuePtr TCfgIntegracaoWebStoreHelper::toJson(const TCfgIntegracaoWebStore& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgIntegracaoWebStore);
}

std::shared_ptr<TCfgIntegracaoDorvak> TCfgIntegracaoDorvakHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgIntegracaoDorvak>(pJSON, LerTCfgIntegracaoDorvak);
}
TJSONValuePtr TCfgIntegracaoDorvakHelper::toJSON(const TCfgIntegracaoDorvak& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgIntegracaoDorvak);
}

}  // namespace vx::core
