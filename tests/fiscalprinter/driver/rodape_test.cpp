/*
 * Checks the coupon footer record and the pattern class that writes its tax text. Two tests drive
 * a footer through its setters and its Clear, and compare what goes with what stays. The other two
 * build a pattern from text, then either fill it with an amount and a percentage or expect its
 * constructor to throw. No printer takes part.
 */
#include <gtest/gtest.h>

#include "fiscalprinter/driver/ecf_tipos.h"
#include "fiscalprinter/driver/rodape.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter {
namespace {

// The prefix matches in either case, with or without the hyphen and the colon. Just the prefix
// goes: the blank after "md5:" stays in the stored value, and a text without the prefix is kept
// whole.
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

// Clear draws the line between one sale and the next. Document numbers and amounts go, while the
// hash, the plate, the mileage and the state programme flags stay.
TEST(RodapeTest, ClearEmptiesTheSaleAndKeepsThePointOfSale) {
  DUVIvUZERodape r;
  r.SetMD5("ABC");
  r.PreVenda = r.Dav = r.DavOs = r.DavFarm = r.NF = "1";
  r.Placa = "AAA1234";
  r.QtdeKM = "10";
  r.MinasLegal = r.CupomMania = r.ParaibaLegal = true;
  // The braced values go in by position, so a member moved in the structure changes what these
  // lines set.
  r.Restaurante() = {"002", 3, 4, "12", true, true};
  r.NotaLegalDF() = {true, 1_pdv, 2_pdv, true};
  r.Imposto() = {1_pdv, 2_pdv, 3_pdv, 4_pdv, "IBPT", "texto", true, "chave"};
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
  EXPECT_EQ(nl.ValorICMS + nl.ValorISS, 0_pdv);
  const auto& imp = r.Imposto();
  // The parts were 1, 2, 3 and 4, so a single one left uncleared would already make this sum
  // differ from zero.
  EXPECT_EQ(imp.ValorAproximado + imp.ValorAproximadoFederal + imp.ValorAproximadoEstadual +
                imp.ValorAproximadoMunicipal,
            0_pdv);
  EXPECT_EQ(imp.Fonte + imp.Chave, "");
  EXPECT_FALSE(imp.ModoCompacto);
  EXPECT_EQ(imp.Texto, "texto");
  EXPECT_EQ(r.PostoCombustivel().Count(), 1);
  EXPECT_TRUE(r.PostoCombustivel().Imprimir);
}

// The amount and then the percentage, each where its field stands, in the process's forms.
TEST(PadraoTextoImposto, FillsItsFieldsInOrder) {
  // The amount is 1234.5 and the percentage 12.345, which gives 12,35 with two decimals and 12,3
  // with one. A width pads on the left, and a minus sign moves the padding to the right.
  const struct {
    std::string padrao, texto;
  } casos[] = {
      {"Trib aprox R$ %.2f (%.2f%%) Fonte IBPT", "Trib aprox R$ 1234,50 (12,35%) Fonte IBPT"},
      {"R$ %n = %.1f%%", "R$ 1.234,50 = 12,3%"},
      {"%f|%F", "1234,50|12,35"},                // two decimals unless it says otherwise
      {"[%10.3f][%-8.0f]", "[  1234,500][12      ]"},
      {"%.2f", "1234,50"},                        // the percentage left out
      {"Tributos incluídos", "Tributos incluídos"},  // text alone
      {"100%% nacional", "100% nacional"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(TPadraoTextoImposto(c.padrao).Preenche(1234.5_pdv, 12.345_pdv), c.texto) << c.padrao;
}

// What a C format function would read as another argument, a pointer or a write, or what
// does not finish, is refused with the pattern and the reason.
TEST(PadraoTextoImposto, RefusesWhatItCannotFill) {
  // The reason quotes the field up to the character that stopped the reading: in "100% aprox" that
  // is the blank after the sign. A wrong type is reported ahead of the field count, as the third
  // field %x shows.
  const struct {
    std::string padrao, motivo;
  } casos[] = {
      {"R$ %s", "o campo \"%s\" não é numérico"},
      {"R$ %d", "o campo \"%d\" não é numérico"},
      {"%n%p", "o campo \"%p\" não é numérico"},
      {"%.2f %.2f %x", "o campo \"%x\" não é numérico"},
      {"%*f", "o campo \"%*\" não é numérico"},
      {"%1:f", "o campo \"%1:\" não é numérico"},
      {"Trib 100% aprox", "o campo \"% \" não é numérico"},
      {"%f %f %f", "mais de dois campos"},
      {"%100f", "largura ou casas decimais acima do limite"},
      {"%.16f", "largura ou casas decimais acima do limite"},
      {"%.10f", "largura ou casas decimais acima do limite"},
      {"Tributos %", "\"%\" sem tipo no fim"},
      {"Tributos %-5.", "\"%-5.\" sem tipo no fim"},
  };
  for (const auto& c : casos) {
    try {
      TPadraoTextoImposto padrao(c.padrao);
      // Without this line a pattern that is wrongly accepted would pass unnoticed, since the
      // message is compared in the handler alone.
      ADD_FAILURE() << c.padrao << " accepted";
    } catch (const EZUZiECFErro& e) {
      EXPECT_EQ(e.Message(), "Texto de Imposto inválido: \"" + c.padrao + "\" (" + c.motivo +
                                 "). Use %.2f para o valor aproximado e para o percentual, e %% para o sinal de "
                                 "porcentagem.");
    }
  }
}

}  // namespace
}  // namespace vx::fiscalprinter
