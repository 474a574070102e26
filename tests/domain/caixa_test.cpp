/*
 * Checks the cash closing totals, the refusal of a count without a closing, and the codes of the
 * fiscal totalisers. Counts are created for a closing and added to its list; the closing then sums
 * them by kind of payment. The totaliser codes are derived from type and rate when they are read.
 */
#include <gtest/gtest.h>

#include "domain/caixa.h"
#include "dominio_test_util.h"

namespace vx::domain {
namespace {

TEST(CaixaTest, ClosingLeavesOutMeansThatSkipTheDrawer) {
  auto fechamento = std::make_shared<TFechaCaixa>(1);
  auto conta = [&](enums::TEnumTipoMeio pMeio, const char* pApurado, const char* pCancelado, const char* pContado) {
    auto c = std::make_shared<TContagem>("", fechamento);
    c->SetTipoMeio(pMeio);
    c->SetValorApurado(C(pApurado));
    c->SetValorCancelado(C(pCancelado));
    c->SetValorContado(C(pContado));
    fechamento->CaixaContagens()->Add(c);
    return c;
  };
  // Only this count enters the totals: 100.00 less 10.00 cancelled gives 90.00, and 95.00 counted
  // leaves a difference of 5.00. The other three would raise the 100.00 to 165.00.
  auto dinheiro = conta(enums::tmMoedaCorrente, "100.00", "10.00", "95.00");
  conta(enums::tmCarteiraCarne, "50.00", "0", "0");
  conta(enums::tmBoleto, "7.00", "1.00", "3.00");
  conta(enums::tmPendencia, "8.00", "0", "0");
  EXPECT_EQ(fechamento->ValorFechamento(), C("90.00"));
  EXPECT_EQ(fechamento->ValorDiferenca(), C("5.00"));
  EXPECT_EQ(fechamento->TotalValorApurado(), C("100.00"));
  EXPECT_EQ(dinheiro->ValorFechamento(), C("90.00"));
  EXPECT_EQ(dinheiro->ValorDiferenca(), C("5.00"));
  EXPECT_EQ(dinheiro->FechaCaixa(), fechamento);

  // The counts know their closing and the closing lists its counts; if both owned each other,
  // neither would be freed.
  std::weak_ptr<TFechaCaixa> vivo = fechamento;
  fechamento.reset();
  dinheiro.reset();
  EXPECT_TRUE(vivo.expired());
}

TEST(CaixaTest, CountWithoutClosingIsRefused) {
  try {
    TContagem contagem("1", nullptr);
    FAIL() << "no exception";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "TContagem.Create - Fechamento de caixa não informado");
  }
}

TEST(CaixaTest, TotaliserCodes) {
  // The rate is multiplied by 100, cut and padded to at least four digits: 7.0099 gives 0700, not
  // 0701. Types are case-sensitive, so dt gets no code.
  const struct {
    const char* Tipo;
    const char* Aliquota;
    const char* Totali;
    const char* Tiptot;
  } casos[] = {
      {"S", "12.5", "1250", "S"}, {"T", "7", "0700", "M"},  {"T", "18.00", "1800", "M"}, {"T", "7.0099", "0700", "M"},
      {"T", "100", "10000", "M"}, {"F", "0", "SUBS", "O"},  {"I", "0", "ISEN", "O"},     {"N", "0", "NAOT", "O"},
      {"C", "0", "CANC", "O"},    {"DT", "0", "DESC", "O"}, {"AT", "0", "ACRE", "O"},    {"dt", "0", "", "O"},
      {"X", "5", "", "O"},
  };
  for (const auto& c : casos) {
    TReducaoZTotalizador t;
    t.SetTipo(c.Tipo);
    t.SetAliquota(C(c.Aliquota));
    EXPECT_EQ(t.Totali(), c.Totali) << c.Tipo << " " << c.Aliquota;
    EXPECT_EQ(t.Tiptot(), c.Tiptot) << c.Tipo;
  }
  TReducaoZ z("Z1");
  EXPECT_TRUE(z.Totalizadores());
  auto outra = std::make_shared<TVexollList<TReducaoZTotalizador>>();
  z.SetTotalizadores(outra);
  EXPECT_EQ(z.GetTotalizadores(), outra);
}

}  // namespace
}  // namespace vx::domain
