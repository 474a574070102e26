/*
 * Checks CalculaICMS_CSOSN by running tables of CST and CSOSN texts through it and comparing the
 * text that comes back. Under rtSimples a known two-digit CST becomes a CSOSN, with the two flags
 * choosing among results; under rtReal and rtPresumido a three-digit CSOSN becomes a CST written
 * with three digits. Under rtSimplesComExcesso the code is expected back untouched.
 */
#include "enums/icms_csosn.h"

#include "enums/enums_tax_codes.h"

namespace vx::enums {
namespace {

struct Conversion {
  const char* icms;
  EnumRegimeTributario regime;
  bool aceita103;
  bool permiteCredito;
  const char* expected;
};

TEST(CalculaICMS_CSOSN, SimplesTurnsCstIntoCsosn) {
  // For 30 and 40 the flags decide: 30 gives 103 when aceita103 is set alone, otherwise 101 with
  // credit and 102 without. The text is matched untrimmed, so " 00" comes back as given, as do 50
  // and 101.
  const Conversion cases[] = {
      {"00", rtSimples, false, true, "101"},   {"20", rtSimples, true, false, "102"},
      {"10", rtSimples, false, true, "201"},   {"70", rtSimples, false, false, "202"},
      {"30", rtSimples, true, false, "103"},   {"30", rtSimples, false, true, "101"},
      {"30", rtSimples, false, false, "102"},  {"40", rtSimples, true, true, "300"},
      {"40", rtSimples, true, false, "103"},   {"40", rtSimples, false, true, "101"},
      {"40", rtSimples, false, false, "102"},  {"41", rtSimples, true, true, "400"},
      {"51", rtSimples, false, false, "400"},  {"60", rtSimples, true, true, "500"},
      {"90", rtSimples, false, false, "900"},  {"50", rtSimples, true, true, "50"},
      {"101", rtSimples, true, true, "101"},   {"", rtSimples, true, true, ""},
      {" 00", rtSimples, false, true, " 00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CalculaICMS_CSOSN(c.icms, c.regime, c.aceita103, c.permiteCredito), c.expected)
        << c.icms << " A=" << c.aceita103 << " P=" << c.permiteCredito;
}

TEST(CalculaICMS_CSOSN, NormalRegimesTurnThreeDigitCsosnIntoCst) {
  // Codes without a row of their own differ: 999 and 0101 fall to 090, while 1000, 10a and the
  // two-digit codes stay as they are.
  const Conversion cases[] = {
      {"101", rtReal, false, false, "000"},     {"102", rtPresumido, true, true, "000"},
      {"201", rtReal, false, false, "010"},     {"202", rtPresumido, false, false, "010"},
      {"203", rtReal, false, false, "030"},     {"103", rtReal, false, false, "040"},
      {"300", rtPresumido, false, false, "040"}, {"400", rtReal, false, false, "041"},
      {"500", rtReal, false, false, "060"},     {"900", rtPresumido, false, false, "090"},
      {"999", rtReal, false, false, "090"},     {"0101", rtReal, false, false, "090"},
      {"00", rtReal, false, false, "00"},       {"60", rtPresumido, false, false, "60"},
      {"1000", rtReal, false, false, "1000"},   {"abc", rtReal, false, false, "abc"},
      {"", rtPresumido, false, false, ""},      {"10a", rtReal, false, false, "10a"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CalculaICMS_CSOSN(c.icms, c.regime, c.aceita103, c.permiteCredito), c.expected) << c.icms;
}

TEST(CalculaICMS_CSOSN, SimplesWithExcessKeepsTheCode) {
  for (const char* code : {"00", "40", "101", "900", ""})
    EXPECT_EQ(CalculaICMS_CSOSN(code, rtSimplesComExcesso, true, true), code);
}

}  // namespace
}  // namespace vx::enums
