/*
 * Checks the print settings of the fiscal documents and the bank slip. Their readers turn JSON
 * into records, choosing a template path from the orientation where none is given, and their
 * writers are compared with the exact text expected. Reader defaults and constructor defaults are
 * checked separately because they are not the same.
 */
#include "core/config/cfg_impressao.h"

#include <gtest/gtest.h>

#include "core/cfg_test_util.h"
#include "enums/enumerador_invalido.h"

namespace vx::core {
namespace {

using test::Json;
using test::Texto;

// Provides the program folder in which the default template path is expected, reachable through
// Pasta().
class CfgImpressao : public test::PastaProgramaTeste {};

TEST_F(CfgImpressao, DanfeTemplateFollowsTheOrientation) {
  const std::string report = Pasta().Path() + "/Report/";
  // Orientation 1 is landscape and no layout is given, so the reader must know the orientation
  // before it can choose the template.
  auto paisagem = TCfgImpressaoNFeHelper::fromJSON(Json(R"({"TipoImpressao": 1})").get());
  EXPECT_EQ(paisagem->TipoImpressao, enums::TEnumTipoImpressao_Paisagem);
  EXPECT_EQ(paisagem->LayoutDANFE, report + "DANFePaisagem_Vexoll.fr3");
  EXPECT_EQ(paisagem->NumeroVias, 1);
  EXPECT_EQ(paisagem->PosicaoReciboDanfe, enums::TEnumPosicaoReciboDanfe_Cabecalho);
  // Without any object the orientation is portrait, and the portrait template follows from it.
  EXPECT_EQ(TCfgImpressaoNFeHelper::fromJSON(nullptr)->LayoutDANFE, report + "DANFeRetrato_Vexoll.fr3");
  // A key that is present but empty is respected: the default path replaces a missing key, not an
  // empty text.
  EXPECT_EQ(TCfgImpressaoNFeHelper::fromJSON(Json(R"({"LayoutDANFE": ""})").get())->LayoutDANFE, "");
  // The constructor leaves the layout empty, since the path is worked out by the reader.
  EXPECT_EQ(TCfgImpressaoNFe().LayoutDANFE, "");
}

TEST_F(CfgImpressao, ReceiptPositionsAndOrientationCodes) {
  const struct {
    int Codigo;
    enums::TEnumPosicaoReciboDanfe Danfe;
    enums::TEnumPosicaoReciboDacte Dacte;
  } casos[] = {{0, enums::TEnumPosicaoReciboDanfe_Cabecalho, enums::TEnumPosicaoReciboDacte_Cabecalho},
               {1, enums::TEnumPosicaoReciboDanfe_Rodape, enums::TEnumPosicaoReciboDacte_Rodape},
               {2, enums::TEnumPosicaoReciboDanfe_Esquerda, enums::TEnumPosicaoReciboDacte_Esquerda},
               {9, enums::TEnumPosicaoReciboDanfe_Cabecalho, enums::TEnumPosicaoReciboDacte_Cabecalho}};
  for (const auto& c : casos) {
    // One object serves both readers. For code 2 it is {"PosicaoReciboDanfe": 2,
    // "PosicaoReciboDacte": 2}, and each reader picks its own key. The unknown code 9 falls back
    // to the header position.
    const auto j = Json(R"({"PosicaoReciboDanfe": )" + std::to_string(c.Codigo) + R"(, "PosicaoReciboDacte": )" +
                        std::to_string(c.Codigo) + "}");
    EXPECT_EQ(TCfgImpressaoNFeHelper::fromJSON(j.get())->PosicaoReciboDanfe, c.Danfe) << c.Codigo;
    EXPECT_EQ(TCfgImpressaoCTeHelper::fromJSON(j.get())->PosicaoReciboDacte, c.Dacte) << c.Codigo;
  }
  // Orientation is stricter than the receipt position: all four readers reject code 2 with an
  // exception instead of choosing a default.
  const auto dois = Json(R"({"TipoImpressao": 2})");
  EXPECT_THROW(TCfgImpressaoNFeHelper::fromJSON(dois.get()), enums::EEnumeradorInvalido);
  EXPECT_THROW(TCfgImpressaoNFSeHelper::fromJSON(dois.get()), enums::EEnumeradorInvalido);
  EXPECT_THROW(TCfgImpressaoCTeHelper::fromJSON(dois.get()), enums::EEnumeradorInvalido);
  EXPECT_THROW(TCfgImpressaoMDFeHelper::fromJSON(dois.get()), enums::EEnumeradorInvalido);
}

TEST_F(CfgImpressao, DefaultsOfReaderAndNewRecord) {
  auto nfse = TCfgImpressaoNFSeHelper::fromJSON(Json("{}").get());
  EXPECT_FALSE(nfse->ImprimeCanhoto);
  EXPECT_EQ(nfse->NumeroVias, 1);
  // Both values checked differ from the reader's: a new record prints the stub and has 0 copies, a
  // record read from an empty object does not print it and has 1. The bank slip's LogoColorido is
  // true either way.
  const TCfgImpressaoNFSe novo;
  EXPECT_TRUE(novo.ImprimeCanhoto);
  EXPECT_EQ(novo.NumeroVias, 0);
  EXPECT_TRUE(TCfgBoletoHelper::fromJSON(Json("{}").get())->LogoColorido);
  EXPECT_TRUE(TCfgBoleto().LogoColorido);
  EXPECT_FALSE(TCfgBoletoHelper::fromJSON(Json(R"({"LogoColorido": false})").get())->LogoColorido);
}

TEST_F(CfgImpressao, WritersEmitEachMemberOnceInTableOrder) {
  TCfgImpressaoNFSe nfse;
  nfse.TipoImpressao = enums::TEnumTipoImpressao_Paisagem;
  // Margins are texts, so the decimal comma must come out unchanged and in quotes.
  nfse.MargemEsquerda = "1,5";
  // Comparing the whole text fixes the order of the members and would also reveal an added,
  // repeated or lost one. Orientation is written as its number.
  EXPECT_EQ(Texto(TCfgImpressaoNFSeHelper::toJSON(nfse)),
            R"({"TipoImpressao":1,"LogoMarcaPrefeitura":"","LogoMarcaPrestador":"","Impressora":"","PathPDF":"",)"
            R"("NumeroVias":0,"MargemEsquerda":"1,5","MargemSuperior":"","MargemDireita":"","MargemInferior":"",)"
            R"("WebSite":"","LayoutDANFSE":"","ImprimeCanhoto":true})");
  TCfgImpressaoMDFe mdfe;
  EXPECT_EQ(Texto(TCfgImpressaoMDFeHelper::toJSON(mdfe)),
            R"({"TipoImpressao":0,"LogoMarca":"","Impressora":"","PathPDF":"","NumeroVias":0,"MargemEsquerda":"",)"
            R"("MargemSuperior":"","MargemDireita":"","MargemInferior":"","WebSite":""})");
  TCfgImpressaoCTe cte;
  cte.PosicaoReciboDacte = enums::TEnumPosicaoReciboDacte_Esquerda;
  const std::string t = Texto(TCfgImpressaoCTeHelper::toJSON(cte));
  // Checking the end of the text is enough here: the receipt position must be the last member,
  // written as the number 2.
  EXPECT_TRUE(t.ends_with(R"(,"WebSite":"","PosicaoReciboDacte":2})")) << t;
  EXPECT_EQ(Texto(TCfgBoletoHelper::toJSON(TCfgBoleto())), R"({"Impressora":"","LogoColorido":true})");
}

}  // namespace
}  // namespace vx::core
