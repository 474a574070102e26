/*
 * Checks the settings of the external integrations: the defaults their readers supply, the rule by
 * which each counts as active, and what their writers put into JSON. The writers differ most,
 * since some secrets are enciphered, some are written as they are, and the WebStore keys do not
 * come from the record at all. The last test covers the separate body used to request a FRAGA
 * token.
 */
#include "core/config/cfg_integracoes.h"

#include <gtest/gtest.h>

#include "core/cfg_test_util.h"
#include "core/security/config_cipher.h"
#include "support/texto_regex.h"

namespace vx::core {
namespace {

using test::Json;
using test::Texto;

TEST(CfgIntegracoes, ReaderDefaults) {
  const auto vazio = Json("{}");
  // The default time-out belongs to each reader, from 0 for FRAGA to 120 for several others. For
  // PosControle the constructor gives 30 and the reader 120.
  EXPECT_EQ(TCfgPosControleHelper::fromJSON(vazio.get())->TimeOut, 120);
  EXPECT_EQ(TCfgPosControle().TimeOut, 30);
  EXPECT_EQ(TCfgSkyhubHelper::fromJSON(vazio.get())->TimeOut, 10);
  EXPECT_EQ(TCfgIntegracaoFRAGAHelper::fromJSON(vazio.get())->TimeOut, 0);
  EXPECT_EQ(TCfgIntegracaoDorvakHelper::fromJSON(vazio.get())->Company, 1);
  EXPECT_EQ(TCfgIntegracaoMagazordHelper::fromJson(vazio.get())->TimeOut, 120);
  EXPECT_EQ(TCfgIntegracaoWebStoreHelper::fromJson(vazio.get())->TimeOut, 120);
  EXPECT_EQ(TCfgIntegracaoGIMPLUSHelper::fromJSON(vazio.get())->TimeOut, 120);
  // A time-out beyond 32 bits is kept in 32 bits as the 64-bit reader gives it.
  EXPECT_EQ(TCfgIntegracaoMagazordHelper::fromJson(Json(R"({"TimeOut": 4294967296})").get())->TimeOut, 0);
}

TEST(CfgIntegracoes, ActiveWhenTheNeededValuesAreFilled) {
  TCfgIntegracaoMercos mercos;
  mercos.URLBase = "https://mercos";
  mercos.ApplicationToken = "t";
  // Spaces do not count as a value, so the integration stays inactive until a real token is set.
  mercos.CompanyToken = "  ";
  EXPECT_FALSE(mercos.Ativo());
  mercos.CompanyToken = "c";
  EXPECT_TRUE(mercos.Ativo());

  TCfgIntegracaoConsistem consistem;
  consistem.URLBase = "u";
  consistem.ApplicationToken = "t";
  EXPECT_TRUE(consistem.Ativo());

  TCfgIntegracaoFRAGA fraga;
  // Listing the fields as pointers to members lets the loops fill all five and then blank them one
  // at a time.
  std::string TCfgIntegracaoFRAGA::*campos[] = {&TCfgIntegracaoFRAGA::URLBase, &TCfgIntegracaoFRAGA::URLLogin,
                                               &TCfgIntegracaoFRAGA::ClientID, &TCfgIntegracaoFRAGA::ClientSecret,
                                               &TCfgIntegracaoFRAGA::GrantType};
  for (auto campo : campos) fraga.*campo = "x";
  EXPECT_TRUE(fraga.Ativo());
  for (auto campo : campos) {
    // Each round works on a new copy, so exactly one field is blank and the failure can be due to
    // that field alone.
    TCfgIntegracaoFRAGA f = fraga;
    f.*campo = " ";
    EXPECT_FALSE(f.Ativo());
  }
  TCfgIntegracaoDorvak dorvak;
  EXPECT_FALSE(dorvak.Ativo());
  dorvak.URL = "http://dorvak";
  EXPECT_TRUE(dorvak.Ativo());
  TCfgPosControle pos;
  // User and password are not enough; the subscription key completes the set. No address is needed
  // for Ativo to be true.
  pos.Senha = pos.Usuario = "a";
  EXPECT_FALSE(pos.Ativo());
  pos.OcpApimSubscriptionKey = "k";
  EXPECT_TRUE(pos.Ativo());
}

TEST(CfgIntegracoes, EncipheredAndPlainSecrets) {
  TCfgSkyhub sky;
  sky.Email = "loja@exemplo";
  sky.ApiKey = "chave";
  const std::string t = Texto(TCfgSkyhubHelper::toJSON(sky));
  // The e-mail address is enciphered like the key, and the unset AccountmanagerKey appears as an
  // empty text. The time-out is 0 because the record was built here and not read.
  EXPECT_EQ(t, R"({"Email":")" + CriptografaTextoSegur("loja@exemplo") + R"(","AccountmanagerKey":"","ApiKey":")" +
                   CriptografaTextoSegur("chave") + R"(","TimeOut":0})");
  auto lido = TCfgSkyhubHelper::fromJSON(Json(t).get());
  EXPECT_EQ(lido->Email, "loja@exemplo");
  EXPECT_EQ(lido->ApiKey, "chave");

  TCfgIntegracaoGIMPLUS gim;
  gim.ClientSecret = "plano";
  gim.AuthToken_JWT = "nunca viaja";
  // The client secret is written unchanged, and the JWT is left out, so it is not carried over
  // when the settings are saved and read again.
  EXPECT_EQ(Texto(TCfgIntegracaoGIMPLUSHelper::toJSON(gim)),
            R"({"URLBase":"","TimeOut":0,"ClientID":"","ClientSecret":"plano"})");
}

TEST(CfgIntegracoes, WebStoreWritesThePartnerApplicationKeys) {
  // The reader accepts the shop's own key and the record keeps it, but the writer puts the
  // application's key in its place. StoreToken does come from the record.
  auto w = TCfgIntegracaoWebStoreHelper::fromJson(Json(R"({"AcessKey": "da loja", "StoreToken": "st"})").get());
  EXPECT_EQ(w->AcessKey, "da loja");
  const std::string t = Texto(TCfgIntegracaoWebStoreHelper::toJson(*w));
  EXPECT_EQ(t.find("da loja"), std::string::npos);
  EXPECT_NE(t.find(R"("AcessKey":")" + WebStoreAcessKeyPadrao() + R"(","AcessSecret":")" + WebStoreAcessSecretPadrao() +
                   R"(","StoreToken":"st")"),
            std::string::npos)
      << t;
  // Two groups of 32 lower-case hexadecimal digits joined by a hyphen, 65 characters in all; the
  // checks below accept nothing before or after them.
  const std::string forma = "[0-9a-f]{32}-[0-9a-f]{32}";
  EXPECT_FALSE(test::RegexInteiro(WebStoreAcessKeyPadrao(), forma).empty());
  EXPECT_FALSE(test::RegexInteiro(WebStoreAcessSecretPadrao(), forma).empty());
  {
    // Both overrides last until the end of this block. The same record was already written once
    // with the defaults, so the writer must look the variables up on each call and not remember an
    // earlier answer.
    test::ScopedEnv chave(kVarWebStoreAcessKey, "outra-chave");
    test::ScopedEnv segredo(kVarWebStoreAcessSecret, "outro-segredo");
    const std::string t2 = Texto(TCfgIntegracaoWebStoreHelper::toJson(*w));
    EXPECT_NE(t2.find(R"("AcessKey":"outra-chave","AcessSecret":"outro-segredo")"), std::string::npos) << t2;
  }
}

TEST(CfgIntegracoes, FragaTokenRequest) {
  // Empty values are still written, so the request has its three members in any case.
  EXPECT_EQ(Texto(TCfgIntegracaoFRAGAHelper::toJSONRequisicao(TCfgIntegracaoFRAGA())),
            R"({"client_id":"","client_secret":"","grant_type":""})");
  TCfgIntegracaoFRAGA f;
  f.ClientID = "id";
  f.ClientSecret = "s~e|c";
  f.GrantType = "client_credentials";
  // The names are those of the token request, not the record's field names. The secret goes out in
  // clear, and its ~ and | pass through unescaped.
  EXPECT_EQ(Texto(TCfgIntegracaoFRAGAHelper::toJSONRequisicao(f)),
            R"({"client_id":"id","client_secret":"s~e|c","grant_type":"client_credentials"})");
}

}  // namespace
}  // namespace vx::core
