/*
 * Checks the company record, which holds its own flags and texts plus one sub-record per subject,
 * such as certificate, e-mail, printing and integrations. The tests read JSON into the record
 * through TCfgEmpresaHelper, write it back and compare the text, covering defaults, key lookup,
 * failures, member order and lists. The last test works on the record itself, on how its getters
 * and setters share and release the sub-records.
 */
#include "core/config/cfg_empresa.h"

#include <gtest/gtest.h>

#include "core/cfg_test_util.h"
#include "core/security/config_cipher.h"
#include "enums/enumerador_invalido.h"

namespace vx::core {
namespace {

using test::Json;
using test::Texto;

// The fixture supplies a program folder, which reading a company needs: the default DANFE template
// path in ImpressaoNFe is built from it.
class CfgEmpresa : public test::PastaProgramaTeste {};

TEST_F(CfgEmpresa, EmptyObjectGivesReaderDefaults) {
  auto e = TCfgEmpresaHelper::fromJSON(Json("{}").get());
  EXPECT_FALSE(e->Ativo);
  EXPECT_TRUE(e->NFeOffLineCheckout);
  EXPECT_EQ(e->CNPJ, "");
  // A company without a CNPJ counts as empty; with "123" in the next test it no longer does.
  EXPECT_TRUE(TCfgEmpresaHelper::IsVazio(*e));
  // every sub-record at its reader's defaults, not its constructor's
  EXPECT_EQ(e->GetWebServiceSAT()->UF, "SP");
  // The constructor of this sub-record sets 30, so 120 shows that its reader ran even though the
  // key was missing.
  EXPECT_EQ(e->GetPosControle()->TimeOut, 120);
  EXPECT_EQ(e->GetImpressaoNFe()->NumeroVias, 1);
  EXPECT_EQ(e->Email()->EnviaEmail, enums::eeEnviaAutomatico);
  EXPECT_FALSE(e->Email()->MensagemNFe.empty());
  EXPECT_EQ(e->getDorvak()->Company, 1);
  // A null pointer is read like an empty object and still gives a complete record.
  EXPECT_EQ(TCfgEmpresaHelper::fromJSON(nullptr)->GetWebServiceSAT()->UF, "SP");
}

TEST_F(CfgEmpresa, MemberLookups) {
  // Plain members are found whatever their case, hence "cnpj" works. The lower-case "certificado"
  // object is passed over, and the exact key holds null, so that sub-record keeps its defaults.
  auto e = TCfgEmpresaHelper::fromJSON(
      Json(R"({"cnpj": "123", "certificado": {"Caminho": "x"}, "Boleto": "texto", "NFeOffLineCheckout": "true",)"
           R"( "WebService": {"UF": "PR"}, "Certificado": null})")
          .get());
  EXPECT_EQ(e->CNPJ, "123");
  EXPECT_FALSE(TCfgEmpresaHelper::IsVazio(*e));
  EXPECT_EQ(e->GetCertificado()->Caminho, "");  // sub-objects by exact name only
  EXPECT_TRUE(e->GetBoleto()->LogoColorido);    // not an object: defaults
  EXPECT_TRUE(e->NFeOffLineCheckout);           // a string is not a flag
  EXPECT_EQ(e->GetWebService()->UF, "PR");
  EXPECT_FALSE(TCfgEmpresaHelper::fromJSON(Json(R"({"NFeOffLineCheckout": false})").get())->NFeOffLineCheckout);
}

// An invalid code deep in a sub-record is not swallowed: the exception leaves the company reader
// and no record is returned, although the CNPJ beside it is valid.
TEST_F(CfgEmpresa, EnumerationFailureFailsTheWholeRead) {
  try {
    TCfgEmpresaHelper::fromJSON(Json(R"({"CNPJ": "1", "Email": {"Criptografia": 3}})").get());
    FAIL() << "read succeeded";
  } catch (const enums::EEnumeradorInvalido& e) {
    EXPECT_STREQ(e.what(), "Valor de enumerador \"3\" inválido para TEnumEmailCriptografia.");
  }
  EXPECT_THROW(TCfgEmpresaHelper::fromJSON(Json(R"({"ImpressaoCTe": {"TipoImpressao": 2}})").get()),
               enums::EEnumeradorInvalido);
}

TEST_F(CfgEmpresa, RoundTripKeepsFlagsTextsAndDuimp) {
  TCfgEmpresa e;
  e.Ativo = true;
  e.CNPJ = "12345678000199";
  e.Nome = "Loja Ação Ltda";
  e.IdToken = "000001";
  e.Token = "CSC-SECRETO";
  e.NFeOffLineCheckout = false;
  e.CodigoFilial = "001";
  e.ImpressoraComprovanteDeposito = "Termica";
  // The DUIMP values live in a sub-record in memory but are written flat, as the last members of
  // the company object.
  e.GetDUIMP()->URLDUIMP = "https://duimp/api";
  e.GetDUIMP()->PassphraseDUIMP = "frase";
  e.GetCertificado()->Caminho = "/certs/a.pfx";
  const auto j = TCfgEmpresaHelper::toJSON(e);
  const std::string t = Texto(j);
  EXPECT_EQ(t.find(R"({"Ativo":true,"CNPJ":"12345678000199","Nome":"Loja Ação Ltda","DANFEImpressora":"",)"), 0u);
  EXPECT_EQ(t.find("CSC-SECRETO"), std::string::npos);
  EXPECT_EQ(t.find("frase"), std::string::npos);
  EXPECT_NE(t.find(R"("URLDUIMP":"https://duimp/api")"), std::string::npos);  // plain in the company object
  // Comparing with a second call of CriptografaTextoSegur works because equal input gives equal
  // output. The single closing brace shows that the passphrase is a member of the company object
  // itself.
  EXPECT_TRUE(t.ends_with(R"("PassphraseDUIMP":")" + CriptografaTextoSegur("frase") + "\"}"));

  auto r = TCfgEmpresaHelper::fromJSON(j.get());
  EXPECT_TRUE(r->Ativo);
  EXPECT_EQ(r->Nome, "Loja Ação Ltda");
  EXPECT_EQ(r->Token, "CSC-SECRETO");
  EXPECT_EQ(r->IdToken, "000001");
  EXPECT_FALSE(r->NFeOffLineCheckout);
  EXPECT_EQ(r->ImpressoraComprovanteDeposito, "Termica");
  EXPECT_EQ(r->GetDUIMP()->URLDUIMP, "https://duimp/api");
  EXPECT_EQ(r->GetDUIMP()->PassphraseDUIMP, "frase");
  EXPECT_EQ(r->GetCertificado()->Caminho, "/certs/a.pfx");
  // What was read writes back unchanged (the e-mail bodies now hold their templates).
  const std::string relido = Texto(TCfgEmpresaHelper::toJSON(*r));
  // The comparison starts from the second text, not from j: the record written first had empty
  // e-mail bodies, which reading replaced. From then on, reading and writing must give the same
  // text again.
  EXPECT_EQ(Texto(TCfgEmpresaHelper::toJSON(*TCfgEmpresaHelper::fromJSON(Json(relido).get()))), relido);
}

TEST_F(CfgEmpresa, MemberOrderOfTheWriter) {
  TCfgEmpresa e;
  const auto j = TCfgEmpresaHelper::toJSON(e);
  std::vector<std::string> nomes;
  // The position i carries over from one name to the next, so each key must appear after the one
  // before it.
  for (size_t i = 0; const char* n :
       {"Ativo", "CNPJ", "Nome", "DANFEImpressora", "PathSalvar", "PathNumNot", "IdToken", "Token",
        "NFeOffLineCheckout", "CodigoFilial", "Certificado", "WebService", "WebServiceNFSe", "WebServiceCTe",
        "WebServiceMDFe", "WebServiceSAT", "Email", "ImpressaoNFe", "ImpressaoNFSe", "ImpressaoCTe", "ImpressaoMDFe",
        "Boleto", "DadosNFSe", "PosControle", "Manifestacao", "Skyhub", "Mercos", "Tarvo", "Dorvak", "Consistem",
        "Magazord", "GIMPLUS", "WebStore", "FRAGA", "ImpressoraSeparacao", "ModeloSeparacao",
        "ImpressoraDeclaracaoTransporte", "ModeloDeclaracaoTransporte", "ImpressoraComprovanteDeposito",
        "ModeloComprovanteDeposito", "URLAPI", "URLDUIMP", "URLDUIMPItem", "URLDUIMPAutenticar", "CertificadoDUIMP",
        "PassphraseDUIMP"}) {
    // Quotes and colon are part of the search text, so "URLDUIMP" cannot match "URLDUIMPItem".
    const std::string chave = std::string("\"") + n + "\":";
    const size_t pos = Texto(j).find(chave, i);
    // Stops the test at the first missing key, since the searches that follow start from this
    // position.
    ASSERT_NE(pos, std::string::npos) << n;
    i = pos;
  }
  // A sub-record set to null is written as null; its key is not left out.
  e.SetObjEmail(nullptr);
  EXPECT_NE(Texto(TCfgEmpresaHelper::toJSON(e)).find(R"("Email":null)"), std::string::npos);
}

TEST_F(CfgEmpresa, Lists) {
  EXPECT_EQ(TCfgEmpresaHelper::ListaFromJSON(nullptr)->Count(), 0);
  // Of the four elements two survive: the object without a CNPJ and the bare string are skipped
  // without an error.
  const auto j = Json(R"([{"CNPJ": "1"}, {"Nome": "sem CNPJ"}, "x", {"CNPJ": "2"}])");
  auto lista = TCfgEmpresaHelper::ListaFromJSON(j.get());
  ASSERT_EQ(lista->Count(), 2);
  EXPECT_EQ(lista->Items(1)->CNPJ, "2");
  const std::string todos = Texto(TCfgEmpresaHelper::ListaToJSON(*lista));
  EXPECT_EQ(todos.find(R"([{"Ativo":false,"CNPJ":"1",)"), 0u);
  EXPECT_NE(todos.find(R"("CNPJ":"2")"), std::string::npos);
  // The optional second argument keeps the companies with that CNPJ, so the array now begins with
  // "2" and "1" is gone.
  const std::string so2 = Texto(TCfgEmpresaHelper::ListaToJSON(*lista, "2"));
  EXPECT_EQ(so2.find(R"([{"Ativo":false,"CNPJ":"2",)"), 0u);
  EXPECT_EQ(so2.find(R"("CNPJ":"1")"), std::string::npos);
}

TEST_F(CfgEmpresa, GettersSettersAndNfseIssue) {
  TCfgEmpresa e;
  EXPECT_EQ(e.FilialTabelaCST(), nullptr);
  auto duimp = e.GetDUIMP();
  EXPECT_EQ(duimp->URLAPI, "");
  // Repeated calls return the same object, so changes made through one pointer are seen through
  // the next.
  EXPECT_EQ(e.GetDUIMP(), duimp);

  // A weak pointer watches the certificate without keeping it alive. Both must have expired after
  // the second replacement, which shows that the setter lets go of the old object and no other
  // owner remains.
  std::weak_ptr<TCfgCertificado> primeiro = e.GetCertificado();
  e.SetObjCertificado(std::make_shared<TCfgCertificado>());
  std::weak_ptr<TCfgCertificado> segundo = e.GetCertificado();
  e.SetObjCertificado(std::make_shared<TCfgCertificado>());
  EXPECT_TRUE(primeiro.expired());
  EXPECT_TRUE(segundo.expired());
  e.SetObjCertificado(nullptr);
  // After a null is set, the getter still hands out a usable record, so callers need not test for
  // null here.
  EXPECT_NE(e.GetCertificado(), nullptr);

  // Issuing NFS-e needs both the municipal registration and the IBGE code, and a value made of
  // spaces counts as missing.
  const struct {
    const char* Inscricao;
    const char* Ibge;
    bool Ativo;
  } casos[] = {{"123", "4106902", true}, {"  ", "4106902", false}, {"123", " ", false}, {"", "", false}};
  for (const auto& c : casos) {
    // The getters give access to the record's own objects, so these assignments change e directly.
    e.GetDadosNFSe()->InscricaoMunicipal = c.Inscricao;
    e.GetWebServiceNFSe()->CodigoMunicipioIbge = c.Ibge;
    EXPECT_EQ(e.EmissaoNFSeAtivo(), c.Ativo) << c.Inscricao << "/" << c.Ibge;
  }
  e.SetObjDadosNFSe(nullptr);
  EXPECT_FALSE(e.GetEmissaoNFSeAtivo());
}

}  // namespace
}  // namespace vx::core
