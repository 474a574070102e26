// The one number writer: an exact decimal and a field description give the field's characters
// or a refusal, never another number.
#include "devices/numero_campo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/settings/format_settings.h"
#include "platform/decimal.h"
#include "platform/exception.h"

namespace vx::devices {
namespace {

using platform::Decimal;
using R = Decimal::Regra;

TCampoNumerico Campo(int32_t digitos, int32_t casas, R regra, TSinalCampo sinal, TFormaCampo forma, char sep = '\0',
                     std::string_view limite = "") {
  return TCampoNumerico{"teste", "teste", digitos, casas, regra, sinal, forma, sep, 1, limite};
}

struct Caso {
  const char* valor;
  TCampoNumerico campo;
  const char* esperado;  // nullptr: refused
};

TEST(NumeroCampo, EscreveOuRecusaComoOCampoDiz) {
  const auto zeros14 = Campo(14, 2, R::MetadePar, TSinalCampo::Nenhum, TFormaCampo::Zeros);
  const auto nove = Campo(0, 2, R::NoveDepoisCorta, TSinalCampo::Menos, TFormaCampo::Inteiro);
  const auto a92 = Campo(11, 2, R::MetadePar, TSinalCampo::Nenhum, TFormaCampo::Zeros, ',');
  const auto pct = Campo(5, 2, R::MetadePar, TSinalCampo::Nenhum, TFormaCampo::Zeros, '\0', "100");
  const auto i32 = Campo(0, 2, R::MetadePar, TSinalCampo::Menos, TFormaCampo::Inteiro, '\0', "2147483647u");
  const auto curto = Campo(0, 4, R::MetadePar, TSinalCampo::Menos, TFormaCampo::Curto, ',');
  const auto fixo = Campo(0, 2, R::MetadeLongeDoZero, TSinalCampo::Nenhum, TFormaCampo::Fixo, ',');
  const Caso casos[] = {
      {"82606.26", nove, "8260626"},            // a double's 82606.25999… would cut to …25
      {"82606.26", zeros14, "00000008260626"},
      {"12.345", nove, "1234"},                 // cut, not rounded
      {"12.3449999999999", nove, "1234"},
      {"12.3499999999999", nove, "1235"},       // nine decimals absorb a peer's binary noise
      {"-12.34", nove, "-1234"},
      {"-5", zeros14, nullptr},                 // no sign in the field
      {"-0.001", zeros14, "00000000000000"},    // rounds to zero: no sign left to refuse
      {"0.125", zeros14, "00000000000012"},     // half to even
      {"0.135", zeros14, "00000000000014"},
      {"999999999999.99", zeros14, "99999999999999"},
      {"999999999999.995", zeros14, nullptr},   // rounds to one digit too many
      {"1e9", a92, nullptr},
      {"999999999.99", a92, "999999999,99"},
      {"1234.5", a92, "000001234,50"},
      {"100", pct, "10000"},
      {"99.99", pct, "09999"},
      {"100.01", pct, nullptr},
      {"21474836.47", i32, "2147483647"},
      {"21474836.48", i32, nullptr},
      {"1.5", curto, "1,5"},
      {"3", curto, "3"},
      {"0.00015", curto, "0,0002"},              // half to even
      {"0.00005", curto, "0"},
      {"5", fixo, "5,00"},
      {"1E15", nove, nullptr},                  // past the money limit
      {"922337203685477.58", nove, "92233720368547758"},
      {"922337203685477.5808", nove, nullptr},
      {"NaN", nove, nullptr},
      {"INF", nove, nullptr},
      {"-INF", nove, nullptr},
      {"", nove, nullptr},
  };
  for (const Caso& c : casos) {
    const TNumeroEscrito r = EscreveNumero(Decimal::Parse(c.valor), c.campo);
    if (c.esperado == nullptr) {
      EXPECT_FALSE(r.Aceito) << c.valor << " → " << r.Texto;
      EXPECT_FALSE(r.Motivo.empty()) << c.valor;
    } else {
      EXPECT_TRUE(r.Aceito) << c.valor << ": " << r.Motivo;
      EXPECT_EQ(r.Texto, c.esperado) << c.valor;
    }
  }
}

TEST(NumeroCampo, DecimalLeOTextoExatoEODoubleQueOCarrega) {
  EXPECT_EQ(Decimal::Parse(" 82606.26 ").ToString(), "82606.26");
  EXPECT_EQ(Decimal::Parse("+1.50e2").ToString(), "150");
  EXPECT_EQ(Decimal::Parse("-0").ToString(), "0");
  EXPECT_EQ(Decimal::DeDouble(82606.26).ToString(), "82606.26");
  EXPECT_EQ(Decimal::DeDouble(0.1 + 0.2).ToString(), "0.30000000000000004");
  EXPECT_EQ(Decimal::Parse("").GetTipo(), Decimal::Tipo::Vazio);
  EXPECT_FALSE(Decimal::Le("1,5").has_value());
  EXPECT_FALSE(Decimal::Le("12a").has_value());
  EXPECT_FALSE(Decimal::Le(".").has_value());
  EXPECT_TRUE(Decimal::Parse("82606.26").DoubleExato().has_value());
  // 17 significant digits no double carries as written.
  EXPECT_FALSE(Decimal::Parse("92233720368547.758").DoubleExato().has_value());
  EXPECT_EQ((Decimal::Parse("2.5") * Decimal::Parse("33043.304")).ToString(), "82608.26");
  EXPECT_EQ((Decimal::Parse("2.5") - Decimal::Parse("3")).ToString(), "-0.5");
  EXPECT_TRUE(Decimal::Parse("-1") < Decimal::Parse("0.5"));
  EXPECT_FALSE(Decimal::NaN() == Decimal::NaN());
  // A text that is no number is kept as it came, for its refusal to name it; it is no value.
  for (const char* t : {"--1", "1,50", "12a"}) {
    const Decimal d = Decimal::LeOuIlegivel(t);
    EXPECT_EQ(d.GetTipo(), Decimal::Tipo::Ilegivel) << t;
    EXPECT_EQ(d.ToString(), t);
    EXPECT_FALSE(d == d);
    EXPECT_TRUE(std::isnan(d.ToDouble()));
    EXPECT_FALSE((d + Decimal::Parse("1")).Finito());
    const TNumeroEscrito r = EscreveNumero(d, CampoNumerico(TCampoId::NCR));
    EXPECT_FALSE(r.Aceito);
    EXPECT_EQ(r.Motivo, std::string("'") + t + "' não é um valor numérico válido");
    try {
      d.ExigeLegivel();
      ADD_FAILURE() << t;
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("'") + t + "' não é um valor numérico válido");
    }
  }
  EXPECT_EQ(Decimal::LeOuIlegivel(" 2.5 ").ToString(), "2.5");
}

// The thousands of a printed amount: groups of three integer digits, the sign and decimals kept.
TEST(NumeroCampo, ComMilharesAgrupaSoOsInteiros) {
  const std::string m(1, core::ProcessFormatSettings().ThousandSeparator);
  const std::pair<std::string, std::string> casos[] = {
      {"0,50", "0,50"}, {"123,45", "123,45"}, {"1234,5", "1" + m + "234,5"}, {"-1234567,00", "-1" + m + "234" + m + "567,00"},
      {"123456", "123" + m + "456"}, {"-12", "-12"}, {"", ""}};
  for (const auto& [escrito, esperado] : casos) EXPECT_EQ(ComMilhares(escrito), esperado) << escrito;
}

TEST(NumeroCampo, CadaFamiliaAchaSeuCampoNaTabela) {
  EXPECT_EQ(CampoNumerico("bematech", 2, 14).Digitos, 14);
  EXPECT_EQ(CampoNumerico("cheque.a92", 2, 11).Separador, ',');
  EXPECT_EQ(CampoNumerico(TCampoId::ChequeC14).Digitos, 14);
  EXPECT_THROW(CampoNumerico("nenhuma", 2, 14), std::logic_error);
}

}  // namespace
}  // namespace vx::devices
