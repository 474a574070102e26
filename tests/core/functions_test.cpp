/*
 * Checks the text, number and date helpers of core/functions.h by exact results, without touching
 * files, network or shared state, so the tests can run in any order. Most of them walk a table of
 * inputs and expected results with EXPECT macros, which carry on after a failure, and stream the
 * input so that the failing row can be told. Accepted and refused texts sit in separate tables
 * where a helper throws EConvertError. Several near-identical helpers differ on purpose in how
 * they treat empty, blank or malformed text, and those differences are what the rows hold in
 * place.
 */
#include "core/functions.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace vx::core {
namespace {

using platform::Currency;
using platform::EConvertError;
using platform::EncodeDate;
using platform::EncodeTime;
using platform::TDateTime;

// Blanks, tabs and line breaks are trimmed before the width is applied, so "\t5\r\n" at width 2
// becomes "05". Width counts characters, not UTF-8 bytes: "ação" has four characters in six bytes
// and still gets two spaces at width 6.
TEST(FunctionsTest, LPadTrimsAndNeverCuts) {
  struct Case {
    const char* text;
    char fill;
    int width;
    const char* expected;
  };
  const Case cases[] = {{"7", '0', 3, "007"},     {" 12 ", '0', 1, "12"},  {"12345", '0', 3, "12345"},
                        {"ação", ' ', 6, "  ação"}, {"", '*', 2, "**"},    {"\t5\r\n", '0', 2, "05"}};
  for (const auto& c : cases) EXPECT_EQ(LPad(c.text, c.fill, c.width), c.expected) << c.text;
}

TEST(FunctionsTest, CharacterFilters) {
  EXPECT_EQ(TrazSomenteNumeros("12.345-6/78ã"), "12345678");
  EXPECT_EQ(LetrasENumeros("Ab-1 çZ_9"), "Ab1Z9");
  // The empty text passes because it holds no character that is not a digit; callers that need a
  // number must check for emptiness themselves.
  EXPECT_TRUE(ApenasNumeros(""));
  EXPECT_TRUE(ApenasNumeros("0123"));
  EXPECT_FALSE(ApenasNumeros("12 3"));
  EXPECT_FALSE(ApenasNumeros("-1"));
}

TEST(FunctionsTest, SpecialCharactersFollowTheWindows1252Set) {
  // The codes are unsigned because values such as 0xC0 do not fit a signed char.
  const unsigned char plain[] = {' ', '-', '.', ':', '0', 'Z', 'a', 0xC0, 0xC7, 0xDC, 0xE3, 0xFC};
  for (unsigned char c : plain) EXPECT_FALSE(IsCharEspec(c)) << int(c);
  const unsigned char special[] = {'/', '_', '!', ',', 0xCA, 0xEA, 0xDB, 0x80, 0x00};
  for (unsigned char c : special) EXPECT_TRUE(IsCharEspec(c)) << int(c);
  // IsCharEspec judges one Windows-1252 code, while this function takes and returns UTF-8.
  // Characters with no code in that page, such as 日本, are dropped too, and the spaces around
  // removed ones stay.
  const std::pair<const char*, const char*> cases[] = {
      {"Ação: 1-2.3 ê/Ü!", "Ação: 1-2.3 Ü"}, {"€ preço 日本", " preço "}, {"", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(RemoveCaracteresEspeciais(in), out) << in;
}

TEST(FunctionsTest, SubstituiQuebraLinha) {
  // A \r\n pair counts as one break, and an empty line keeps its own separator. The result ends in
  // a single separator: "a\n\nb\r\n" gives "a;;b;", not "a;;b;;".
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"um\r\ndois\rtres", ";", "um;dois;tres;"},
      {"um;", ";", "um;"},
      {"a\nb", "|", "a|b|"},
      {"a\n\nb\r\n", ";", "a;;b;"},
      {"  ", ";", "  "},
      {"", ";", ""},
  };
  for (const auto& [in, sep, out] : cases) EXPECT_EQ(SubstituiQuebraLinha(in, sep), out) << in;
  EXPECT_EQ(RemoverExcessoPontoVirgula("a;;;b;;c;"), "a;b;c;");
  EXPECT_EQ(RemoverExcessoPontoVirgula(";;"), ";");
}

TEST(FunctionsTest, VerificaExtensaoArquivo) {
  // Case is ignored on both sides and only the text from the last dot counts. A name without a dot
  // never matches, even when listed whole, and a dot in a folder name is not an extension.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"nota.xml", ".XML;.TXT", true}, {"NOTA.Txt", ".xml;.txt", true}, {"nota.pdf", ".xml", false},
      {"semext", ".xml;semext", false}, {"pasta.x/arquivo", ".X", false}, {"a.tar.gz", ".GZ", true}};
  for (const auto& [name, list, expected] : cases) EXPECT_EQ(VerificaExtensaoArquivo(name, list), expected) << name;
}

TEST(FunctionsTest, IifPicksByCondition) {
  EXPECT_EQ(iif(true, 1, 2), 1);
  EXPECT_EQ(iif(false, std::string("a"), std::string("b")), "b");
  EXPECT_EQ(iif(false, 1.5, 2.5), 2.5);
}

TEST(FunctionsTest, MD5IsUpperCaseHex) {
  EXPECT_EQ(MD5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(FunctionsTest, Base64RoundTripsTheRfcVectors) {
  // The last row passes its length because a plain literal would end at the zero byte.
  const std::pair<std::string, const char*> cases[] = {{"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},  {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
                                                       {std::string("\xff\x00\xfe", 3), "/wD+"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  // Line breaks inside the text are skipped, but other foreign characters and data after the
  // padding are refused.
  EXPECT_EQ(DecodeBase64("Zm9v\r\nYmFy"), "foobar");
  EXPECT_THROW(DecodeBase64("Zm9v!"), EConvertError);
  EXPECT_THROW(DecodeBase64("Zg==Zg"), EConvertError);
}

TEST(FunctionsTest, RoundAndTruncWithDecimals) {
  // Ties are judged on the decimal value: 1.005 is stored slightly below itself, so rounding the
  // raw binary value would give 1.00.
  const std::tuple<int, double, double> rounded[] = {
      {2, 1.005, 1.01}, {2, 2.675, 2.68}, {2, 1.004, 1.0}, {0, 2.5, 3.0}, {4, 0.12345, 0.1235},
      {2, -1.006, -1.01}, {2, 10, 10}};
  for (const auto& [dec, x, expected] : rounded) EXPECT_DOUBLE_EQ(RoundWithDec(dec, x), expected) << x;
  // Digits are cut towards zero: -1.009 gives -1.0, where a floor would give -1.01.
  const std::tuple<int, double, double> truncated[] = {
      {2, 1.009, 1.0}, {2, 12.349, 12.34}, {2, -1.009, -1.0}, {0, 7.9, 7.0}, {3, 1.0005, 1.0}};
  for (const auto& [dec, x, expected] : truncated) EXPECT_DOUBLE_EQ(TruncWithDec(dec, x), expected) << x;
}

// Exact ties go to the even digit: 2.345 keeps its 4, while 2.355 raises its 5 to 6. RoundWithDec
// raises ties regardless, as 0.12345 to 0.1235 shows.
TEST(FunctionsTest, RoundABNTKeepsTenDecimals) {
  // Unit values are kept to ten decimals; the digits after the kept ones must still be read
  // as the standard says, not lost to an overflow.
  const std::tuple<double, int, double> casos[] = {{10.0 / 3, 10, 3.3333333333},  {20.0 / 3, 10, 6.6666666667},
                                                   {-10.0 / 3, 10, -3.3333333333}, {13.0, 10, 13.0},
                                                   {2.345, 2, 2.34},               {2.355, 2, 2.36}};
  for (const auto& [x, digitos, esperado] : casos) EXPECT_DOUBLE_EQ(RoundABNT(x, digitos), esperado) << x;
}

TEST(FunctionsTest, Str2CurrReadsPointDecimalsAndCommaThousands) {
  // Raw values are ten-thousandths, so 1,234.5 is 12345000 and 0.00005 rounds up to 1.
  const std::pair<const char*, int64_t> good[] = {{"1,234.5", 12345000},  {"", 0},          {"-10.25", -102500},
                                                  {" 3.5 ", 35000},        {"1,234,567", 12345670000},
                                                  {"0.00005", 1},          {"12", 120000}};
  for (const auto& [text, raw] : good) EXPECT_EQ(Str2Curr(text), Currency::FromRaw(raw)) << text;
  // Each comma must be followed by exactly three digits and stand before the point. A blank text
  // is refused although the empty one reads as zero.
  for (const char* bad : {"1,5", "abc", "1.2.3", "12,34.5", ",123", "1,234,56", "1.5,0", " "})
    EXPECT_THROW(Str2Curr(bad), EConvertError) << bad;
}

TEST(FunctionsTest, IntegerConversionsUseTheDefaultOnlyForTheEmptyText) {
  EXPECT_EQ(Str2IntDef("", 7), 7);
  EXPECT_EQ(Str2IntDef("12", 7), 12);
  EXPECT_EQ(Str2Int(""), 0);
  EXPECT_EQ(Str2Int(" -5"), -5);
  EXPECT_EQ(Str2Int("$1F"), 31);
  EXPECT_EQ(Str2Int("-2147483648"), INT32_MIN);
  EXPECT_EQ(Str2Int64(""), 0);
  EXPECT_EQ(Str2Int64("9223372036854775807"), INT64_MAX);
  // A default never hides bad text: a lone space throws, and so does a trailing one, although a
  // leading space is accepted.
  for (const char* bad : {"a", " ", "5 ", "1.0", "2147483648", "-2147483649", "0x"})
    EXPECT_THROW(Str2IntDef(bad, 7), EConvertError) << bad;
  EXPECT_THROW(Str2Int64("9223372036854775808"), EConvertError);
  // Unlike Str2IntDef, this one does return the default for malformed text.
  EXPECT_EQ(StrToIntDef("x", 3), 3);
}

TEST(FunctionsTest, DecimalReaderTakesDigitsWithAnOptionalSignOnly) {
  struct Caso {
    const char* texto;
    bool numero;
    int64_t valor;
  } casos[] = {{"0", true, 0},          {"-5", true, -5},        {"+12", true, 12},  {"007", true, 7},
               {"$0", false, 0},        {"x0", false, 0},        {"0x1A", false, 0}, {"1O00", false, 0},
               {"12A4", false, 0},      {" 1", false, 0},        {"1 ", false, 0},   {"", false, 0},
               {"-", false, 0},         {"+-1", false, 0},       {"1e3", false, 0},  {"1.0", false, 0},
               {"2147483648", true, 2147483648LL}, {"99999999999999999999", false, 0}};
  for (const auto& c : casos) {
    int64_t v64 = -99;
    EXPECT_EQ(TryDecimalToInt64(c.texto, v64), c.numero) << c.texto;
    if (c.numero) {
      EXPECT_EQ(v64, c.valor) << c.texto;
    }
    int32_t v32 = -99;
    // 2147483648 is the row that separates the two widths: it is read into 64 bits but must be
    // refused for 32.
    const bool cabe = c.numero && c.valor <= INT32_MAX && c.valor >= INT32_MIN;
    EXPECT_EQ(TryDecimalToInt(c.texto, v32), cabe) << c.texto;
    if (cabe) {
      EXPECT_EQ(v32, c.valor) << c.texto;
    }
  }
  // The general reader keeps its forms for its other callers.
  EXPECT_EQ(StrToInt("$1A"), 26);
}

TEST(FunctionsTest, Str2Bool) {
  // Numbers count as true unless zero, and "0,0" shows that a decimal comma is understood.
  const std::pair<const char*, bool> good[] = {{"", false},     {"true", true}, {"TRUE", true}, {"False", false},
                                               {"0", false},    {"2", true},    {"-1", true},   {"0,0", false}};
  for (const auto& [text, value] : good) EXPECT_EQ(Str2Bool(text), value) << text;
  for (const char* bad : {"sim", "yes", " true"}) EXPECT_THROW(Str2Bool(bad), EConvertError) << bad;
}

TEST(FunctionsTest, XMLDate2DateTimeReadsByPosition) {
  // Separators are not checked and the zone suffix is ignored, so -03:00 and Z give the same clock
  // time. Fixed positions are also why "2025-5-23" fails below: its month would be read as "5-".
  const std::pair<const char*, TDateTime> good[] = {
      {"2025-05-23", EncodeDate(2025, 5, 23)},
      {"   ", 0},
      {"", 0},
      {"2025-05-23T14:05:09-03:00", EncodeDate(2025, 5, 23) + EncodeTime(14, 5, 9)},
      {"2025-05-23T14:05:09Z", EncodeDate(2025, 5, 23) + EncodeTime(14, 5, 9)},
      {"2025/05/23 14h05m09", EncodeDate(2025, 5, 23) + EncodeTime(14, 5, 9)},
      {"2025-05-23T14:05", EncodeDate(2025, 5, 23)},  // the time needs more than 18 characters
  };
  for (const auto& [text, value] : good) EXPECT_DOUBLE_EQ(XMLDate2DateTime(text), value) << text;
  for (const char* bad : {"2025-5-23", "2025-13-01", "abcd-05-23", "2025-05-23T25:00:00"})
    EXPECT_THROW(XMLDate2DateTime(bad), EConvertError) << bad;
}

TEST(FunctionsTest, Str2DateTimeChoosesTheFormByItsHead) {
  EXPECT_DOUBLE_EQ(Str2DateTime("2025-05-23T10:00:00"), EncodeDate(2025, 5, 23) + EncodeTime(10, 0, 0));
  EXPECT_DOUBLE_EQ(Str2DateTime("23/05/2025 10:00:00"), EncodeDate(2025, 5, 23) + EncodeTime(10, 0, 0));
  // The empty text throws here, whereas XMLDate2DateTime reads it as zero.
  EXPECT_THROW(Str2DateTime(""), EConvertError);
  EXPECT_THROW(Str2DateTime("0000-05-23"), EConvertError);  // a zero head is read by the process forms
}

}  // namespace
}  // namespace vx::core
