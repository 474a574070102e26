// The devices' number reader: a field's characters are its shape's decimal, or a refusal with
// the reason; never a number made of a garbled, over-long or wrongly signed text.
#include "devices/numero_lido.h"

namespace vx::devices {
namespace {

struct CasoLido {
  const char* Texto;
  TFormaNumeroLido Forma;
  const char* Valor;  // the decimal read; nullptr: refused
  const char* Motivo;  // part of the refusal's reason
};

constexpr TFormaNumeroLido kPeso{".,", false, true, 15, -1};
constexpr TFormaNumeroLido kSinal{".", true, false, 6, 2};
constexpr TFormaNumeroLido kInteiro{"", false, true, 0, 0};

TEST(NumeroLido, AFieldIsItsShapesDecimalOrARefusalWithTheReason) {
  const CasoLido casos[] = {
      {" 01,234 ", kPeso, "1.234", nullptr},
      {"0001.250", kPeso, "1.25", nullptr},
      {"12", kPeso, "12", nullptr},
      {",5", kPeso, "0.5", nullptr},
      {"1,50", kSinal, nullptr, "caractere ','"},
      {"-12.34", kSinal, "-12.34", nullptr},
      {"+12.34", kSinal, "12.34", nullptr},
      {"-12.34", kPeso, nullptr, "sinal"},
      {"--1", kSinal, nullptr, "caractere '-'"},
      {"12a", kPeso, nullptr, "caractere 'a'"},
      {"1e3", kPeso, nullptr, "caractere 'e'"},
      {"1.5E+02", kPeso, nullptr, "caractere 'E'"},
      {"1 2", kPeso, nullptr, "caractere ' '"},
      {"1.2.3", kPeso, nullptr, "caractere '.'"},
      {"1,234.5", kPeso, nullptr, "caractere '.'"},
      {"12.", kPeso, nullptr, "separador sem decimais"},
      {"", kPeso, nullptr, "vazio"},
      {"   ", kPeso, nullptr, "vazio"},
      {".", kPeso, nullptr, "sem dígitos"},
      {" 12", kSinal, nullptr, "caractere ' '"},
      {"1234567", kSinal, nullptr, "mais dígitos"},
      {"0001234.56", kSinal, "1234.56", nullptr},
      {"1.234", kSinal, nullptr, "mais casas"},
      {"1234567890123456", kPeso, nullptr, "mais dígitos"},
      {"123456789012345", kPeso, "123456789012345", nullptr},
      {" 001234", kInteiro, "1234", nullptr},
      {"12.5", kInteiro, nullptr, "caractere '.'"},
      {"0x12", kInteiro, nullptr, "caractere 'x'"},
      {"$12", kInteiro, nullptr, "caractere '$'"},
  };
  for (const CasoLido& c : casos) {
    const TNumeroLido r = LeNumeroDispositivo(c.Texto, c.Forma);
    if (c.Valor) {
      EXPECT_TRUE(r.Lido) << c.Texto << ": " << r.Motivo;
      EXPECT_EQ(r.Valor.ToString(), c.Valor) << c.Texto;
    } else {
      EXPECT_FALSE(r.Lido) << c.Texto << " read " << r.Valor.ToString();
      EXPECT_NE(r.Motivo.find(c.Motivo), std::string::npos) << c.Texto << ": " << r.Motivo;
      EXPECT_EQ(r.Motivo.rfind("'" + std::string(c.Texto) + "' não é um valor numérico válido", 0), 0u) << r.Motivo;
    }
  }
  // A NUL is no separator, whatever the shape lists.
  EXPECT_FALSE(LeNumeroDispositivo(std::string_view("1\0" "5", 3), {std::string_view("\0", 1), false, true, 0, -1}).Lido);
}

}  // namespace
}  // namespace vx::devices
