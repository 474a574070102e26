/*
 * Feeds small JSON texts to TCfgMiddlewareHelper::fromJSON, checks the object that results, and in
 * many cases writes it back with toJSON to compare the text. Reading is where defaults are filled
 * in, unusable list entries dropped, fallbacks between blocks settled and ciphered passwords
 * opened, so most cases turn on one such rule. The write side is checked for filtering by company,
 * for members left out, and for text that stays the same after a second reading. The last cases
 * leave JSON aside: they check the defaults and level limits of TIniMiddleware, and lookup and
 * deciphering in TListaCSRT.
 */
#include "core/config/middleware_config.h"

#include <gtest/gtest.h>

#include "core/cfg_test_util.h"
#include "core/security/config_cipher.h"
#include "core/config/middleware_ini.h"
#include "enums/enumerador_invalido.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

using test::Json;
using test::Texto;

// Adds nothing to its base; it names the suite and brings the base's setup to each test.
class CfgMiddleware : public test::PastaProgramaTeste {};

// The defaults of the whole configuration, reviewed member by member against the record tables.
TEST_F(CfgMiddleware, DefaultsMatchTheGoldenFile) {
  // The golden file goes through the same Json and Texto as the result, so its own spacing and
  // line breaks do not count in the comparison.
  const std::string golden =
      Texto(Json(test::ReadFile(std::string(VX_SOURCE_DIR) + "/tests/fixtures/config/middleware_padrao.json")));
  // A root that is null or a string is read like an empty object: defaults throughout, empty lists
  // and no exception. The null pointer after the loop must give the same.
  for (const char* entrada : {"{}", "null", "\"\""}) {
    auto cfg = TCfgMiddlewareHelper::fromJSON(Json(entrada).get());
    EXPECT_EQ(Texto(TCfgMiddlewareHelper::toJSON(*cfg)), golden) << entrada;
    EXPECT_FALSE(cfg->SomenteLocal);
    EXPECT_EQ(cfg->GetListaCfgEmpresa()->Count(), 0);
    EXPECT_EQ(cfg->GetListaCfgSAT()->Count(), 0);
    EXPECT_EQ(cfg->GetListaImpressoraLocal()->Count(), 0);
  }
  EXPECT_EQ(Texto(TCfgMiddlewareHelper::toJSON(*TCfgMiddlewareHelper::fromJSON(nullptr))), golden);
}

TEST_F(CfgMiddleware, CompaniesSatUnitsAndPrinters) {
  // Of the four company entries two survive: the one without a CNPJ and the bare 7 are skipped
  // without failing the read. The SAT entry with serial 0 is dropped too. The lower-case
  // webserviceporta still sets WebServicePorta, so the case of that name does not matter.
  auto cfg = TCfgMiddlewareHelper::fromJSON(
      Json(R"({"ListaCfgEmpresa": [{"CNPJ": "111", "CodigoFilial": "001"}, {"Nome": "sem CNPJ"}, 7,)"
           R"(                    {"CNPJ": "222", "CodigoFilial": " 12 "}],)"
           R"( "ListaCfgSAT": [{"NumeroSerie": 0}, {"NumeroSerie": 900004}],)"
           R"( "ListaImpressoraLocal": [{"Chave": "1", "Nome": "Zebra", "Tipo": "Z"}],)"
           R"( "webserviceporta": 8090})")
          .get());
  EXPECT_EQ(cfg->WebServicePorta, 8090);
  // Not in the JSON, so this is the default given on reading.
  EXPECT_EQ(cfg->WebServiceRESTFullPorta, 9000);
  ASSERT_EQ(cfg->GetListaCfgEmpresa()->Count(), 2);
  // The branch code is stored with its blanks; only the lookup by code disregards them.
  EXPECT_EQ(cfg->getCfgEmpresa("222")->CodigoFilial, " 12 ");
  // The whole CNPJ must match: "22" is a part of "222" and finds nothing.
  EXPECT_EQ(cfg->getCfgEmpresa("22"), nullptr);
  // Codes match as if both sides were trimmed and padded with zeros to three digits: "1" and "
  // 001" reach "001", and "012" reaches " 12 ". A comparison by number would also accept "0012",
  // which must find nothing.
  EXPECT_EQ(cfg->getCfgEmpresaFromCodigo("1")->CNPJ, "111");
  EXPECT_EQ(cfg->getCfgEmpresaFromCodigo(" 001")->CNPJ, "111");
  EXPECT_EQ(cfg->getCfgEmpresaFromCodigo("012")->CNPJ, "222");
  EXPECT_EQ(cfg->getCfgEmpresaFromCodigo("0012"), nullptr);
  ASSERT_EQ(cfg->GetListaCfgSAT()->Count(), 1);
  EXPECT_EQ(cfg->getCfgSAT(900004)->NumeroSerie, 900004);
  EXPECT_EQ(cfg->getCfgSAT(1), nullptr);
  ASSERT_EQ(cfg->GetListaImpressoraLocal()->Count(), 1);
  EXPECT_EQ(cfg->GetListaImpressoraLocal()->Items(0)->Chave(), "1");

  // The second argument picks the company to write. Blanks alone mean all of them, but a CNPJ is
  // compared as given, so " 222" does not select "222".
  const std::string todos = Texto(TCfgMiddlewareHelper::toJSON(*cfg, "  "));
  EXPECT_NE(todos.find(R"("CNPJ":"111")"), std::string::npos);
  EXPECT_NE(todos.find(R"("CNPJ":"222")"), std::string::npos);
  const std::string so222 = Texto(TCfgMiddlewareHelper::toJSON(*cfg, "222"));
  EXPECT_EQ(so222.find(R"("CNPJ":"111")"), std::string::npos);
  EXPECT_NE(so222.find(R"("CNPJ":"222")"), std::string::npos);
  EXPECT_EQ(Texto(TCfgMiddlewareHelper::toJSON(*cfg, " 222")).find(R"("CNPJ":"222")"), std::string::npos);

  // An unknown enumerated value ends the whole read with an exception, unlike the bad entries
  // above, which are skipped. The serial is not 0, so the entry is not one of those dropped.
  EXPECT_THROW(TCfgMiddlewareHelper::fromJSON(Json(R"({"ListaCfgSAT": [{"NumeroSerie": 5, "TipoSAT": 7}]})").get()),
               enums::EEnumeradorInvalido);
}

TEST_F(CfgMiddleware, ProxyFromTheFirstCompanyThatHasOne) {
  const std::string proxy = R"("Proxy": {"Host": "p2", "Senha": ")" + CriptografaTextoSegur("s") + "\"}";
  // The root has no proxy, so the companies are tried in order: the first has a blank host and is
  // passed over, the second is taken, and the third is never reached. The password arrives
  // ciphered and is held in clear.
  auto cfg = TCfgMiddlewareHelper::fromJSON(
      Json(R"({"ListaCfgEmpresa": [{"CNPJ": "1", "Proxy": {"Host": "  "}}, {"CNPJ": "2", )" + proxy +
           R"(}, {"CNPJ": "3", "Proxy": {"Host": "p3"}}]})")
          .get());
  EXPECT_EQ(cfg->GetProxy()->Host, "p2");
  EXPECT_EQ(cfg->GetProxy()->Senha, "s");
  // A proxy with a host at the root wins over those of the companies.
  auto raiz = TCfgMiddlewareHelper::fromJSON(
      Json(R"({"Proxy": {"Host": "raiz"}, "ListaCfgEmpresa": [{"CNPJ": "2", "Proxy": {"Host": "p2"}}]})").get());
  EXPECT_EQ(raiz->GetProxy()->Host, "raiz");
}

TEST_F(CfgMiddleware, SecondBrandIntegrationFallsBackToItsDatabaseBlock) {
  // A blank ListaTabelas counts as not given, so the list comes from the Zevu block, and so does
  // the type, there under the name TipoIntegracao. Servidor is read into Host.
  auto cfg = TCfgMiddlewareHelper::fromJSON(
      Json(R"({"IntegracaoZevu": {"Ativada": true, "ListaTabelas": " "},)"
           R"( "Zevu": {"TipoIntegracao": 2, "ListaTabelas": "PRODUTO;CLIENTE", "Servidor": "zevu.local"}})")
          .get());
  EXPECT_TRUE(cfg->GetIntegracaoZevu()->Ativada);
  EXPECT_EQ(cfg->GetIntegracaoZevu()->TipoTabelasIntegracao, 2);
  EXPECT_EQ(cfg->GetIntegracaoZevu()->ListaTabelas, "PRODUTO;CLIENTE");
  EXPECT_EQ(cfg->GetZevu()->Host, "zevu.local");

  // Values present in the integration's own block are kept, even when the Zevu block has others.
  auto proprio = TCfgMiddlewareHelper::fromJSON(
      Json(R"({"IntegracaoZevu": {"ListaTabelas": "A", "TipoTabelasIntegracao": 1},)"
           R"( "Zevu": {"TipoTabelasIntegracao": 3, "ListaTabelas": "B"}})")
          .get());
  EXPECT_EQ(proprio->GetIntegracaoZevu()->ListaTabelas, "A");
  EXPECT_EQ(proprio->GetIntegracaoZevu()->TipoTabelasIntegracao, 1);
  // With no integration block at all the fallback still applies, and TipoTabelasIntegracao goes
  // before TipoIntegracao: 3, not 2.
  auto tipo = TCfgMiddlewareHelper::fromJSON(Json(R"({"Zevu": {"TipoTabelasIntegracao": 3, "TipoIntegracao": 2}})").get());
  EXPECT_EQ(tipo->GetIntegracaoZevu()->TipoTabelasIntegracao, 3);
}

TEST_F(CfgMiddleware, OwnInvoiceImportReadUnderEitherNameAndDuimpNotWritten) {
  for (const char* nome : {"ImportacaoNfePropria", "ImportaNfePropria"}) {
    auto cfg = TCfgMiddlewareHelper::fromJSON(
        Json(std::string(R"({")") + nome + R"(": {"Ativada": true, "Path": "/xml"}, "Duimp": {"URLAPI": "u"}})")
            .get());
    EXPECT_TRUE(cfg->GetIntegracaoImportaNfePropria()->Ativada) << nome;
    EXPECT_EQ(cfg->GetIntegracaoImportaNfePropria()->Path, "/xml");
    EXPECT_EQ(cfg->GetDuimp()->URLAPI, "u");
    const auto j = TCfgMiddlewareHelper::toJSON(*cfg);
    const std::string t = Texto(j);
    // Whichever name was read, only this one is written. Tempo was not given, so 120 is its
    // default.
    EXPECT_NE(t.find(R"("ImportaNfePropria":{"Ativada":true,"Tempo":120,"Path":"/xml"})"), std::string::npos);
    EXPECT_EQ(t.find("ImportacaoNfePropria"), std::string::npos);
    EXPECT_EQ(t.find("Duimp"), std::string::npos);
    // what is written reads back whole, except the DUIMP block
    auto relido = TCfgMiddlewareHelper::fromJSON(j.get());
    EXPECT_EQ(relido->GetIntegracaoImportaNfePropria()->Path, "/xml");
    EXPECT_EQ(relido->GetDuimp()->URLAPI, "");
  }
}

TEST_F(CfgMiddleware, WrittenConfigurationReadsBackUnchanged) {
  auto cfg = TCfgMiddlewareHelper::fromJSON(
      Json(R"({"WebServicePorta": 8081, "AtivaLimparLog": true, "ManterDiasLog": 30,)"
           R"( "BancodeDados": {"Tipo": 1, "Host": "bd", "Database": "ret", "Usuario": "u"},)"
           R"( "ListaCfgEmpresa": [{"CNPJ": "1", "Email": {"Host": "smtp"}}],)"
           R"( "ServicoNFSe": {"ImpressaoAutomaticaTempo": 9}, "BuscaDFe": {"Ativada": true, "Tempo": 15}})")
          .get());
  const std::string t = Texto(TCfgMiddlewareHelper::toJSON(*cfg));
  // The input has no Chave: it is derived from host, database and user, and must agree with what
  // getChave gives for them.
  EXPECT_NE(t.find(R"("Chave":")" + TCfgBancodeDadosHelper::getChave("bd", "ret", "u") + "\""), std::string::npos);
  // The second writing is compared with the first, not with the input, because writing adds the
  // defaults the input left out.
  EXPECT_EQ(Texto(TCfgMiddlewareHelper::toJSON(*TCfgMiddlewareHelper::fromJSON(Json(t).get()))), t);
}

TEST_F(CfgMiddleware, ObjectMembersAreMadeAgainWhenCleared) {
  TCfgMiddleware cfg;
  EXPECT_EQ(cfg.WebServicePorta, 0);
  // Clearing an object member must not leave a null behind: the getters still give an object, and
  // lookups in the empty lists return null instead of failing.
  cfg.SetObjProxy(nullptr);
  cfg.SetObjListaCfgSAT(nullptr);
  EXPECT_NE(cfg.GetProxy(), nullptr);
  EXPECT_NE(cfg.GetListaCfgSAT(), nullptr);
  EXPECT_EQ(cfg.getCfgSAT(1), nullptr);
  EXPECT_EQ(cfg.getCfgEmpresaFromCodigo("1"), nullptr);
}

TEST_F(CfgMiddleware, SecretsMaskedForLogs) {
  auto cfg = TCfgMiddlewareHelper::fromJSON(
      Json(R"({"ListaCfgEmpresa": [{"CNPJ": "1", "WebServiceNFSe": {"Senha": "nfse-plana", "FraseSecr": "frase"},)"
           R"( "GIMPLUS": {"ClientSecret": "cs-plano"}, "Dorvak": {"Password": "pw"}, "FRAGA": {"ClientSecret": "f"}}],)"
           R"( "ListaCfgSAT": [{"NumeroSerie": 1, "CodigoAtivacao": "ativa123"}]})")
          .get());
  auto j = TCfgMiddlewareHelper::toJSON(*cfg);
  // Masks the JSON tree in place, after writing; cfg itself is not passed and keeps its secrets.
  MascaraSegredosConfiguracao(j.get());
  const std::string t = Texto(j);
  // The quotes around pw keep the search to a whole value. The last text is not from the input, so
  // it looks for a value that would be written by default.
  for (const char* segredo : {"nfse-plana", "frase", "cs-plano", "\"pw\"", "ativa123", "AcessSecret\":\"c8"})
    EXPECT_EQ(t.find(segredo), std::string::npos) << segredo;
  // A masked member stays in the text with its value replaced, and identifiers such as the CNPJ
  // remain readable.
  EXPECT_NE(t.find(R"("CodigoAtivacao":"***")"), std::string::npos);
  EXPECT_NE(t.find(R"("CNPJ":"1")"), std::string::npos);
}

TEST(IniMiddleware, DefaultsAndLogLevels) {
  TIniMiddleware ini;
  EXPECT_NE(ini.GetGuardaLocal(), nullptr);
  EXPECT_TRUE(ini.CamposFatObrigatorios);
  EXPECT_TRUE(ini.TimeOutPorThread);
  EXPECT_TRUE(ini.EnvioEmailAtivo);
  EXPECT_TRUE(ini.BoletoInstrucaoEndereco);
  EXPECT_EQ(ini.TimeZone, 1);
  EXPECT_EQ(ini.IntervaloEntreBytesDaruma, 300);
  EXPECT_EQ(ini.SSLLib, libWinCrypt);
  EXPECT_EQ(ini.SSLXmlSignLib, xsMsXml);
  EXPECT_EQ(ini.SSLCryptLib, cryWinCrypt);
  EXPECT_EQ(ini.SSLType, LT_TLSv1_2);
  EXPECT_EQ(ini.SSLHttpLib, httpWinHttp);
  ini.SetObjGuardaLocal(nullptr);
  EXPECT_NE(ini.GetGuardaLocal(), nullptr);

  using Setter = void (TIniMiddleware::*)(int32_t);
  using Getter = int32_t (TIniMiddleware::*)() const;
  // Pairs of member pointers let one loop hold every integration's log level to the same limits; a
  // new level needs a line here to be covered.
  const std::pair<Setter, Getter> niveis[] = {
      {&TIniMiddleware::SetNivelLogGravadoIntegracaoZevu, &TIniMiddleware::NivelLogGravadoIntegracaoZevu},
      {&TIniMiddleware::SetNivelLogGravadoIntegracaoMercos, &TIniMiddleware::NivelLogGravadoIntegracaoMercos},
      {&TIniMiddleware::SetNivelLogGravadoIntegracaoTarvo, &TIniMiddleware::NivelLogGravadoIntegracaoTarvo},
      {&TIniMiddleware::SetNivelLogGravadoIntegracaoConsistem, &TIniMiddleware::NivelLogGravadoIntegracaoConsistem},
      {&TIniMiddleware::SetNivelLogGravadoIntegracaoMagazord, &TIniMiddleware::NivelLogGravadoIntegracaoMagazord},
      {&TIniMiddleware::SetNivelLogGravadoIntegracaoGimplus, &TIniMiddleware::NivelLogGravadoIntegracaoGimplus},
      {&TIniMiddleware::SetNivelLogGravadoIntegracaoWebStore, &TIniMiddleware::NivelLogGravadoIntegracaoWebStore},
  };
  // Each pair is the value set and the value kept. Levels are held within 1 to 9999: -5 and 0
  // become 1, 10000 becomes 9999, and 42 stays.
  const std::pair<int32_t, int32_t> casos[] = {{-5, 1}, {0, 1}, {10000, 9999}, {42, 42}, {9999, 9999}};
  for (const auto& [set, get] : niveis)
    for (const auto& [dado, guardado] : casos) {
      (ini.*set)(dado);
      EXPECT_EQ((ini.*get)(), guardado) << dado;
    }
}

class ListaCSRT : public test::PastaProgramaTeste {};

TEST_F(ListaCSRT, LookupAndDecipher) {
  TListaCSRT lista;
  auto pr = std::make_shared<TCSRT>();
  pr->UF = "PR";
  // The field holds cipher text; only CSRTDecrypt gives the clear value.
  pr->CSRT = CriptografaTextoSegur("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
  lista.AddOrSetValue("PR", pr);
  std::shared_ptr<TCSRT> achado;
  EXPECT_TRUE(lista.GetItem("PR", achado));
  // The list hands back the very object that was added, not a copy, so a change made through one
  // pointer is seen through the other.
  EXPECT_EQ(achado, pr);
  // Keys are case-sensitive, and this overload answers a miss with null.
  EXPECT_EQ(lista.GetItem("pr"), nullptr);
  // achado still points to the PR entry here, so the null check that follows proves that a miss
  // clears the output argument.
  EXPECT_FALSE(lista.GetItem("SP", achado));
  EXPECT_EQ(achado, nullptr);
  EXPECT_EQ(pr->CSRTDecrypt(), "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
  // Text that cannot be deciphered gives an empty result, not an exception.
  pr->CSRT = "não é cifra";
  EXPECT_EQ(pr->CSRTDecrypt(), "");
}

}  // namespace
}  // namespace vx::core
