#include <gtest/gtest.h>

#include "fiscalprinter/driver/rodape.h"

namespace vx::fiscalprinter {
namespace {

TEST(RodapeTest, Md5PrefixIsDroppedAndTheRestKept) {
  struct Caso {
    std::string valor, guardado;
  } casos[] = {{"md5: ABC", " ABC"}, {"MD-5:XYZ", "XYZ"}, {"123", "123"}, {"Md5abc", "abc"}, {"MD5:", ""}};
  for (const auto& c : casos) {
    DUVIvUZERodape r;
    r.SetMD5(c.valor);
    EXPECT_EQ(r.MD5(), c.guardado) << c.valor;
  }
}

TEST(RodapeTest, ClearEmptiesTheSaleAndKeepsThePointOfSale) {
  DUVIvUZERodape r;
  r.SetMD5("ABC");
  r.PreVenda = r.Dav = r.DavOs = r.DavFarm = r.NF = "1";
  r.Placa = "AAA1234";
  r.QtdeKM = "10";
  r.MinasLegal = r.CupomMania = r.ParaibaLegal = true;
  r.Restaurante() = {"002", 3, 4, "12", true, true};
  r.NotaLegalDF() = {true, 1, 2, true};
  r.Imposto() = {1, 2, 3, 4, "IBPT", "texto", true, "chave"};
  r.PostoCombustivel().New();
  r.PostoCombustivel().Imprimir = true;
  r.Clear();
  for (const auto* s : {&r.PreVenda, &r.Dav, &r.DavOs, &r.DavFarm, &r.NF}) EXPECT_EQ(*s, "");
  EXPECT_EQ(r.MD5(), "ABC");
  EXPECT_EQ(r.Placa, "AAA1234");
  EXPECT_EQ(r.QtdeKM, "10");
  EXPECT_TRUE(r.MinasLegal && r.CupomMania && r.ParaibaLegal);
  const auto& rest = r.Restaurante();
  EXPECT_EQ(rest.ECF, "");
  EXPECT_EQ(rest.CER, 0);
  EXPECT_EQ(rest.COO, 0);
  EXPECT_FALSE(rest.Imprimir);
  EXPECT_EQ(rest.Mesa, "12");
  EXPECT_TRUE(rest.ContaCliente);
  const auto& nl = r.NotaLegalDF();
  EXPECT_TRUE(nl.ProgramaDeCredito && nl.Imprimir);
  EXPECT_EQ(nl.ValorICMS + nl.ValorISS, 0);
  const auto& imp = r.Imposto();
  EXPECT_EQ(imp.ValorAproximado + imp.ValorAproximadoFederal + imp.ValorAproximadoEstadual +
                imp.ValorAproximadoMunicipal,
            0);
  EXPECT_EQ(imp.Fonte + imp.Chave, "");
  EXPECT_FALSE(imp.ModoCompacto);
  EXPECT_EQ(imp.Texto, "texto");
  EXPECT_EQ(r.PostoCombustivel().Count(), 1);
  EXPECT_TRUE(r.PostoCombustivel().Imprimir);
}

}  // namespace
}  // namespace vx::fiscalprinter
