/*
 * Checks the shared rules of the domain setters and helpers: rounding of money, cleaning of keys,
 * text cuts and the handling of null in the JSON helpers.
 */
#include <gtest/gtest.h>

#include "domain/convencoes.h"
#include "domain/usuarios.h"
#include "dominio_test_util.h"

namespace vx::domain {
namespace {

struct CasoMoeda {
  const char* Valor;
  int Casas;
  const char* Esperado;
};

TEST(ConvencoesTest, MoneySetterRoundingWorksOnTheExactCount) {
  // Halves go towards plus infinity: 2.675 gives 2.68 but -2.675 gives -2.67. Just past the half,
  // -1.0051 gives -1.01.
  const CasoMoeda casos[] = {
      {"1.005", 2, "1.01"},    {"2.675", 2, "2.68"},     {"-1.005", 2, "-1"},     {"-1.0051", 2, "-1.01"},
      {"-2.675", 2, "-2.67"},  {"1.0049", 2, "1"},       {"0.005", 2, "0.01"},    {"-0.005", 2, "0"},
      {"99999999999.995", 2, "100000000000"},            {"12.3456", 4, "12.3456"}, {"-12.3456", 4, "-12.3456"},
      {"1.23455", 4, "1.2346"}, {"0.5", 0, "1"},         {"-0.5", 0, "0"},
  };
  for (const CasoMoeda& c : casos)
    EXPECT_EQ(ArredondaMoeda(C(c.Valor), c.Casas), C(c.Esperado)) << c.Valor << " to " << c.Casas;
}

TEST(ConvencoesTest, ChoosePlaceholderKeyIsStoredEmpty) {
  for (const char* chave : {"CHECKOUT:ESCOLHA", "  CHECKOUT:ESCOLHA \t"}) {
    TUsuario u(chave);
    EXPECT_EQ(u.Chave(), "") << chave;
  }
  // Blanks are ignored only to recognise the placeholder; an ordinary key keeps them.
  EXPECT_EQ(TUsuario(" 001007 ").Chave(), " 001007 ");
}

TEST(ConvencoesTest, TextCutsCountCharactersNotBytes) {
  // The start counts from 1 and the last argument is a length.
  EXPECT_EQ(Copia("çãoabc", 2, 3), "ãoa");
  EXPECT_EQ(PrimeirosCaracteres("Descrição", 8), "Descriçã");
  EXPECT_EQ(Copia("00", 4, 99), "");
  // Without its first part a key stays empty.
  EXPECT_EQ(MontaChave("", "15"), "");
  EXPECT_EQ(MontaChave("001", "15"), "00115");
}

TEST(ConvencoesTest, AbsentRecordGivesNoObjectAndNoObjectGivesNoRecord) {
  // The cast tells the compiler which toJSON is meant.
  EXPECT_EQ(TUsuarioHelper::toJSON(static_cast<const TUsuario*>(nullptr)), nullptr);
  EXPECT_EQ(TUsuarioHelper::fromJSON(nullptr), nullptr);
  EXPECT_EQ(TUsuarioHelper::ListaFromJSON(nullptr, "Usuarios"), nullptr);
}

}  // namespace
}  // namespace vx::domain
