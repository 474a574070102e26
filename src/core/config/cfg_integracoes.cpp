/*
 * Decides whether an integration's settings are complete enough to use, supplies the WebStore
 * partner key and secret, and builds the FRAGA token request body. Each Ativo hands the fields its
 * platform needs to Preenchidos, which wants text other than blanks in every one; time-outs and
 * dates play no part. The WebStore values come from Ajuste, the environment first and the built-in
 * constant otherwise, and the JSON table calls those two functions instead of reading the record.
 */
#include "core/config/cfg_integracoes.h"

#include <cstdlib>
#include <initializer_list>

#include "core/functions.h"

namespace vx::core {

namespace {

constexpr const char* kWebStoreAcessKeyEmbutida = "5f0c2a9e4b7d1c3a8e6f2b0d9c4a7e15-a3d8e1f6c2b9047e5a1d6c3f8b2e9a70";
constexpr const char* kWebStoreAcessSecretEmbutido = "c81e4f7a2d9b3e6c0a5f8d1b7e4c2a96-7b2e9c4a1f6d3b8e0c5a2f7d9e1b4c63";

std::string Ajuste(const char* pVariavel, const char* pPadrao) {
  // A variable that is set but empty counts as not set. The value is not trimmed, and it is read
  // again on each call, so nothing is cached.
  if (const char* v = std::getenv(pVariavel); v && *v) return v;
  return pPadrao;
}

// Takes pointers so that the list does not copy the strings, which may hold passwords. The first
// blank one ends the test: "abc" and "  " together give false.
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
// The login address and grant type count too, since a token request needs them besides the
// client's identity.
bool TCfgIntegracaoFRAGA::Ativo() const {
  return Preenchidos({&URLBase, &URLLogin, &ClientID, &ClientSecret, &GrantType});
}
// AcessKey and AcessSecret are not tested because the values sent are the partner application's,
// not the record's.
bool TCfgIntegracaoWebStore::Ativo() const { return Preenchidos({&URLBase, &StoreToken}); }
bool TCfgIntegracaoDorvak::Ativo() const { return Preenchidos({&URL}); }

// Makes no completeness test of its own: blank fields go out as empty strings, so check Ativo
// first. The result holds the client secret in the clear.
TJSONValuePtr TCfgIntegracaoFRAGAHelper::toJSONRequisicao(const TCfgIntegracaoFRAGA& pCfg) {
  TJSONValuePtr j = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(j.get(), "client_id", TJSONUtil::NewJSONString(pCfg.ClientID));
  TJSONUtil::Add(j.get(), "client_secret", TJSONUtil::NewJSONString(pCfg.ClientSecret));
  TJSONUtil::Add(j.get(), "grant_type", TJSONUtil::NewJSONString(pCfg.GrantType));
  return j;
}

}  // namespace vx::core
