// The INI text form of a CF-e-SAT sale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/settings/format_settings.h"
#include "platform/exception.h"
#include "printing/sat/cfe_modelo.h"

namespace vx::printing {
namespace {

using platform::Currency;

// Each case loads one INI text into a new model, compares the returned flag and then runs its own
// checks. In the case without a first item, Produto001 has no code, so reading stops there and
// Produto002 is not taken either, though it is complete.
TEST(CFeIni, LoadFromIniRules) {
  // Put in front of the cases that need an item to hang taxes or payments on; it also fixes the
  // layout at 0.09, which decides where observations go.
  const std::string base = "[infCFe]\nversao=0.09\n[Produto001]\nCodigo=P1\nDescricao=Pão\n";
  const struct {
    std::string nome, ini;
    bool resultado;
    std::function<void(const TCFe&)> confere;
  } casos[] = {
      {"dhEmi wins over dEmi and hEmi",
       "[Identificacao]\ndhEmi=15/01/2024 13:45:01\ndEmi=01/02/2020\nhEmi=08:00:00\n", true,
       [](const TCFe& c) {
         // The dEmi and hEmi keys of the same section say 2020 and 08:00 and must be ignored.
         EXPECT_EQ(c.ide.dEmi(), platform::EncodeDate(2024, 1, 15).Value);
         // Times are fractions of a day, so they are compared within 1e-9, which is less than a
         // tenth of a millisecond.
         EXPECT_NEAR(c.ide.hEmi(), platform::EncodeTime(13, 45, 1).Value, 1e-9);
       }},
      {"dEmi and hEmi apart", "[Identificacao]\nEmissao=01/02/2020\nhEmi=08:00:00\n", true,
       [](const TCFe& c) {
         // Emissao is another name for dEmi, and dates are day first: 01/02/2020 is the first of
         // February.
         EXPECT_EQ(c.ide.dEmi(), platform::EncodeDate(2020, 2, 1).Value);
         EXPECT_NEAR(c.ide.hEmi(), platform::EncodeTime(8, 0, 0).Value, 1e-9);
       }},
      {"no first item, no items", "[Produto001]\nDescricao=sem codigo\n[Produto002]\ncProd=P2\n", true,
       [](const TCFe& c) { EXPECT_EQ(c.Det.Count(), 0); }},
      {"items and their taxes",
       base + "Quantidade=1.234,5\nValorUnitario=1234.5\nValorTotal=10,123456\nindRegra=T\nCombustivel=1\n"
              "[PISST001]\npPis=1.5\n[COFINSST001]\nValorBase=2,50\nAliquotaPerc=0.03\n"
              "[ICMS001]\nCST=20\nOrigem=2\n[Produto002]\ncProd=P2\n",
       true,
       [](const TCFe& c) {
         ASSERT_EQ(c.Det.Count(), 2);
         const TDetCollectionItem& d = c.Det.Items(0);
         EXPECT_EQ(d.nItem, 1);
         EXPECT_EQ(d.Prod.cProd, "P1");
         EXPECT_EQ(d.Prod.xProd, "Pão");
         // The text is 1.234,5, with a point for thousands and a comma for decimals.
         EXPECT_EQ(d.Prod.qCom, 1234.5);
         // Here the text is 1234.5: without a comma, the point is the decimal separator.
         EXPECT_EQ(d.Prod.vUnCom, 1234.5);
         // 10,123456 is rounded to four decimals, giving 10.1235 and not 10.1234.
         EXPECT_EQ(d.Prod.vProd, Currency::FromRaw(101235));
         EXPECT_TRUE(d.Prod.EhCombustivel);
         EXPECT_EQ(d.Prod.indRegra, invoice::TdfeindRegra::irTruncamento);
         EXPECT_EQ(d.Imposto.PISST.pPis, Currency());  // a PISST with only pPis is not read
         // ValorBase is given here, so this group is read, unlike the PISST one above.
         EXPECT_EQ(d.Imposto.COFINSST.vBC, Currency::FromRaw(25000));
         EXPECT_EQ(d.Imposto.ICMS.CST, invoice::TdfeCSTIcms::cst20);
         EXPECT_EQ(d.Imposto.ICMS.orig, invoice::TdfeOrigemMercadoria::oeEstrangeiraAdquiridaBrasil);
         EXPECT_EQ(c.Det.Items(1).nItem, 2);
         // Produto002 states no rule, so rounding is the default.
         EXPECT_EQ(c.Det.Items(1).Prod.indRegra, invoice::TdfeindRegra::irArredondamento);
       }},
      {"payments, totals and observations",
       base + "[Total]\nValorNota=50\nvTroco=0,5\n[ISSQNtot]\nValorISSQN=1.5\n[pag001]\ncMP=03\nvMP=40\n"
              "cAut=A1\n[Pagto002]\ncMP=01\nvPag=10\n[ObsFisco001]\nCampo=c1\nTexto=t1\n",
       true,
       [](const TCFe& c) {
         EXPECT_EQ(c.Total.vCFe, Currency::FromInt(50));
         // vTroco is written in the Total section but is stored with the payments.
         EXPECT_EQ(c.Pagto.vTroco, Currency::FromRaw(5000));
         EXPECT_EQ(c.Total.ISSQNtot.vISS, Currency::FromRaw(15000));
         // The two payments use different section names, pag001 and Pagto002, and still form one
         // list in numeric order.
         ASSERT_EQ(c.Pagto.Count(), 2);
         EXPECT_EQ(c.Pagto.Items(0).cMP, invoice::TdfeCodigoMP::mpCartaodeCredito);
         EXPECT_EQ(c.Pagto.Items(0).cAut, "A1");
         // vPag is accepted as another name for vMP.
         EXPECT_EQ(c.Pagto.Items(1).vMP, Currency::FromInt(10));
         ASSERT_EQ(c.obsFisco.Count(), 1);
         EXPECT_EQ(c.obsFisco.Items(0).xTexto, "t1");
         // With layout 0.09 the observations go to the root list only.
         EXPECT_EQ(c.InfAdic.obsFisco.Count(), 0);
       }},
      {"issuer aliases and state", "[Emitente]\nCNPJCPF=11222333000181\nRazao=Loja\nUF=RJ\nindRatISSQN=N\n", true,
       [](const TCFe& c) {
         EXPECT_EQ(c.Emit.CNPJ, "11222333000181");
         EXPECT_EQ(c.Emit.xNome, "Loja");
         // The state code is derived from the issuer's UF, RJ giving 33, and is stored in ide and
         // not in Emit.
         EXPECT_EQ(c.ide.cUF, 33);
         EXPECT_EQ(c.Emit.indRatISSQN, invoice::TdfeindRatISSQN::irNao);
       }},
      {"a conversion error clears the model", base + "[Identificacao]\nnCFe=12a\n", false,
       [](const TCFe& c) {
         // nCFe=12a does not convert. LoadFromIni reports this by returning false instead of
         // raising, and leaves neither the earlier issuer nor the item of the base text behind.
         EXPECT_EQ(c.Emit.xNome, "");
         EXPECT_EQ(c.Det.Count(), 0);
         EXPECT_EQ(c.infCFe.versaoDadosEnt, Currency());
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TCFe cfe;
    // A value held before the load lets the conversion case tell a cleared model from an untouched
    // one.
    cfe.Emit.xNome = "antes";
    EXPECT_EQ(cfe.LoadFromIni(c.ini), c.resultado);
    c.confere(cfe);
  }
}

TEST(CFeIni, SourceIsTextOrAFile) {
  const std::string pasta = testing::TempDir() + "/cfe-ini";
  std::filesystem::create_directories(pasta);
  {
    // The inner block closes the stream, so the text is on disk before LoadFromIni opens the file.
    std::ofstream f(pasta + "/venda.ini");
    f << "[Emitente]\nxNome=Do Arquivo\n";
  }
  TCFe cfe;
  EXPECT_TRUE(cfe.LoadFromIni(pasta + "/venda.ini"));
  EXPECT_EQ(cfe.Emit.xNome, "Do Arquivo");

  // The message shows how the source was taken: the two names ending in .ini are treated as files,
  // with or without a folder, and the other text as INI content.
  const struct {
    std::string fonte, mensagem;
  } erros[] = {
      {pasta + "/x.ini", "Arquivo: " + pasta + "/x.ini não encontrado."},
      {"x.ini", "Arquivo: x.ini não encontrado."},
      {"nada disso", "String INI informada não é válida."},
  };
  for (const auto& e : erros) {
    try {
      cfe.LoadFromIni(e.fonte);
      // Without this a call that raises nothing would pass unnoticed.
      ADD_FAILURE() << e.fonte;
    } catch (const platform::Exception& x) {
      EXPECT_EQ(x.Message(), e.mensagem);
    }
    EXPECT_EQ(cfe.Emit.xNome, "Do Arquivo");  // raised before touching the model
  }
  std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace vx::printing
