// The strict reader of the numbers a printer answers: a field in its protocol's shape is its
// number; any other text is a garbled answer, refused with the field's text and why.
#include <gtest/gtest.h>

#include <optional>

#include "fiscalprinter/driver/ecf_tipos.h"
#include "fiscalprinter/driver/numero_ecf.h"

namespace vx::fiscalprinter {
namespace {

TEST(NumeroLidoECF, ShapesOfTheFamiliesFields) {
  const TFormaLidaECF centavos{.Casas = 2, .BrancoZero = true};
  const TFormaLidaECF assinado{.Casas = 2, .Sinal = true};
  const TFormaLidaECF virgula{.Separador = ',', .Milhar = '.', .BrancoZero = true};
  const TFormaLidaECF ponto{.Separador = '.', .Milhar = ','};
  const TFormaLidaECF quatro{.Casas = 2, .Digitos = 4};
  struct Caso {
    const char* campo;
    TFormaLidaECF forma;
    std::optional<double> valor;  // nullopt: refused
    const char* motivo = "";
  };
  const Caso casos[] = {
      {" 0000012345 ", centavos, 123.45},
      {"   ", centavos, 0.0},
      {"", assinado, std::nullopt, "sem número"},
      {"-12345", assinado, -123.45},
      {"-12345", centavos, std::nullopt, "sinal num campo sem sinal"},
      {"12A45", centavos, std::nullopt, "não é um número"},
      {"+12345", centavos, std::nullopt, "não é um número"},
      {"1e5", centavos, std::nullopt, "não é um número"},
      {"12.345,67", virgula, 12345.67},
      {"1.234.567,8", virgula, 1234567.8},
      {"12.34", virgula, std::nullopt, "separador de milhar fora do lugar"},
      {"1234.567,00", virgula, std::nullopt, "separador de milhar fora do lugar"},
      {"12,34,5", virgula, std::nullopt, "não é um número"},
      {"1,234.50", ponto, 1234.5},
      {"12345.67", ponto, 12345.67},
      {"1234", quatro, 12.34},
      {"12345", quatro, std::nullopt, "mais dígitos do que o campo tem"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    try {
      const double v = NumeroLidoECF(c.campo, c.forma);
      ASSERT_TRUE(c.valor.has_value()) << "read as " << v;
      EXPECT_DOUBLE_EQ(v, *c.valor);
    } catch (const EZUZiECFSemResposta& e) {
      EXPECT_FALSE(c.valor.has_value()) << e.Message();
      EXPECT_EQ(e.Message(), std::string("Resposta do ECF inválida: '") + c.campo + "' (" + c.motivo + ")");
    }
  }
  EXPECT_THROW(NumeroLidoECF(std::string(19, '9'), centavos), EZUZiECFSemResposta);  // past the money limit
  EXPECT_EQ(ContadorLidoECF(" 0123", 4), "0123");
  EXPECT_THROW(ContadorLidoECF("12345", 4), EZUZiECFSemResposta);
  EXPECT_THROW(ContadorLidoECF("2 01", 4), EZUZiECFSemResposta);
  EXPECT_THROW(ContadorLidoECF("123", 4, 4), EZUZiECFSemResposta);  // a zero-filled field of four
  // A field at a fixed place: what follows it tells a wider number from the next field.
  EXPECT_EQ(CampoFixoECF("ab1234  ", 3, 4, TDepoisCampoECF::Livre), "1234");
  EXPECT_THROW(CampoFixoECF("ab12345 ", 3, 4, TDepoisCampoECF::Livre), EZUZiECFSemResposta);
  EXPECT_EQ(CampoFixoECF("ab12345", 3, 4, TDepoisCampoECF::Outro), "1234");
  EXPECT_EQ(CampoFixoECF("ab1234", 3, 4, TDepoisCampoECF::Fim), "1234");
  EXPECT_THROW(CampoFixoECF("ab1234 ", 3, 4, TDepoisCampoECF::Fim), EZUZiECFSemResposta);
  EXPECT_THROW(CampoFixoECF("ab123", 3, 4, TDepoisCampoECF::Fim), EZUZiECFSemResposta);
}

}  // namespace
}  // namespace vx::fiscalprinter
