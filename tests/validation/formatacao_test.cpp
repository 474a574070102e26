/*
 * Pins the exact text produced by the formatting functions for documents, postal codes, state
 * registrations and telephones, and by the mask helpers. Most tests are tables of input and
 * expected text, run row by row with the input as trace. The last one goes through
 * TZUZiValidador::Formatar, whose results differ from the free functions in places, such as letter
 * case and separators.
 */
#include "validation/formatacao.h"

#include <functional>
#include <string>

#include "validation/validador.h"
#include "validation/validador_test_support.h"

namespace vx::validation {
namespace {

using testing::Validador;

TEST(Formatacao, DocumentNumbers) {
  // Short numbers are padded with zeros on the left and long ones lose their tail: a CPF of 10
  // digits gains a leading 0, and 123456789012 keeps its first 11. FormatarCNPJ leaves letter case
  // alone. FormatarCNPJouCPF treats ABC1234567890 as a CPF, dropping the letters and padding the
  // ten digits left.
  struct {
    std::function<std::string(const std::string&)> f;
    const char* valor;
    const char* esperado;
  } casos[] = {
      {FormatarCPF, "31705122850", "317.051.228-50"},
      {FormatarCPF, "1234567890", "012.345.678-90"},
      {FormatarCPF, "123456789012", "123.456.789-01"},
      {FormatarCPF, "317.051.228-50", "317.051.228-50"},
      {FormatarCNPJ, "96275508000171", "96.275.508/0001-71"},
      {FormatarCNPJ, "12abc34501de35", "12.abc.345/01de-35"},
      {FormatarCNPJ, "4252011000110", "04.252.011/0001-10"},
      {FormatarCAEPF, "74895205592974", "748.952.055/929-74"},
      {FormatarCNPJouCPF, "96275508000171", "96.275.508/0001-71"},
      {FormatarCNPJouCPF, "12.ABC.345/01DE-35", "12.ABC.345/01DE-35"},
      {FormatarCNPJouCPF, "31705122850", "317.051.228-50"},
      {FormatarCNPJouCPF, "ABC1234567890", "012.345.678-90"},
      {FormatarCNPJouCPF, "./-", ""},
      {FormatarCNPJouCPF, "", ""},
      {FormatarPlaca, " abc1d23 ", "ABC-1D23"},
      {FormatarCheque, "123456", "012345-6"},
      {FormatarCheque, "12345678", "123456-7"},
      {FormatarPIS, "12345678901", "12.34567.890.1"},
      {FormatarPIS, "2345678901", "02.34567.890.1"},
      {FormatarSUFRAMA, " 006.186.068 ", " 006.186.068 "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(c.f(c.valor), c.esperado);
  }
}

TEST(Formatacao, Cep) {
  EXPECT_EQ(FormatarCEP("01310100"), "01310-100");
  EXPECT_EQ(FormatarCEP("01310-100"), "01310-100");
  // Five digits or fewer are taken as the first part, padded to five and completed with 000, so
  // 123 gives 00123-000. Seven digits are instead a full code that lost its leading zero, which is
  // also how the integer overload below receives one.
  EXPECT_EQ(FormatarCEP("12345"), "12345-000");
  EXPECT_EQ(FormatarCEP("123"), "00123-000");
  EXPECT_EQ(FormatarCEP("1310100"), "01310-100");
  EXPECT_EQ(FormatarCEP("123456789"), "12345-678");
  EXPECT_EQ(FormatarCEP(1310100), "01310-100");
  EXPECT_EQ(FormatarCEP(90000000), "90000-000");
}

TEST(Formatacao, StateRegistrationMasks) {
  // Where a unit has two forms, the length picks the mask: PE has one for 9 digits and another for
  // 14. AC has a single 13-place mask, so its 9-digit number is padded with four zeros. An unknown
  // unit just loses the separators, and Isento comes back untouched, spaces included.
  struct {
    const char* uf;
    const char* ie;
    const char* esperado;
  } casos[] = {
      {"AC", "0100482300112", "01.004.823/001-12"},
      {"AC", "011065494", "00.000.110/654-94"},
      {"AL", "240000048", "240000048"},
      {"AP", "030123459", "030123459"},
      {"AM", "049454633", "04.945.463-3"},
      {"BA", "12345663", "0123456-63"},
      {"BA", "100000306", "1000003-06"},
      {"CE", "060000015", "06000001-5"},
      {"DF", "0730000100109", "07300001001-09"},
      {"ES", "084908076", "084908076"},
      {"GO", "109876547", "10.987.654-7"},
      {"MA", "120000385", "120000385"},
      {"MT", "00130000019", "0013000001-9"},
      {"MS", "289259533", "28.925.953-3"},
      {"MG", "0623079040081", "062.307.904/0081"},
      {"PA", "159999995", "15-999999-5"},
      {"PB", "164185755", "16418575-5"},
      {"PR", "1234567850", "123.45678-50"},
      {"PE", "032141840", "0321418-40"},
      {"PE", "18100100000049", "18.1.001.0000004-9"},
      {"PI", "190208600", "190208600"},
      {"RJ", "99999993", "99.999.99-3"},
      {"RN", "200400401", "20.040.040-1"},
      {"RN", "2000400400", "20.0.040.040-0"},
      {"RS", "2243658792", "224/3658792"},
      {"RO", "101625213", "101.62521-3"},
      {"RO", "00000000625213", "0000000062521-3"},
      {"RR", "240066281", "24006628-1"},
      {"SC", "251040852", "251.040.852"},
      {"SE", "271234563", "27.123.456-3"},
      {"SP", "110042490114", "110.042.490.114"},
      {"SP", "P011004243002", "P-01100424.3/002"},
      {"sp", "110042490114", "110.042.490.114"},
      {"TO", "29010227836", "29.01.022783-6"},
      {"TO", "294632026", "29.463.202-6"},
      {"XX", "12.345-6", "123456"},
      {"SP", "Isento", "Isento"},
      {"RS", " isento ", " isento "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.uf) + " " + c.ie);
    EXPECT_EQ(FormatarIE(c.ie, c.uf), c.esperado);
  }
  // An unknown unit gets one asterisk per character typed, separators included, hence eight here
  // for six digits.
  EXPECT_EQ(MascaraIE("12.345-6", "XX"), "********");
  EXPECT_EQ(MascaraIE("P011004243002", "sp"), "*-********.*/***");
}

TEST(Formatacao, Telephone) {
  // The area code argument is used only when the number has none of its own. Leading zeros are
  // dropped before the country or area code, so (011) becomes (11), and a number made only of
  // zeros gives empty text even with an area code.
  struct {
    const char* valor;
    const char* ddd;
    const char* esperado;
  } casos[] = {
      {"(11) 3456-7890", "", "(11)3456-7890"},
      {"0800 123 4567", "", "0800-123-4567"},
      {"+55 11 98765-4321", "", "+55(11)98765-4321"},
      {"3456-7890", "11", "(11)3456-7890"},
      {"3456-7890", "", "3456-7890"},
      {"98765-4321", "", "98765-4321"},
      {"98765-4321", "11", "(11)98765-4321"},
      {"(011) 3456-7890", "", "(11)3456-7890"},
      {"55 11 3456 7890", "", "+55(11)3456-7890"},
      {"0055 11 98765 4321", "", "+55(11)98765-4321"},
      {"55 0 11 98765 4321", "", "+55(11)98765-4321"},
      {"0", "", ""},
      {"000", "11", ""},
      {"", "11", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(FormatarFone(c.valor, c.ddd), c.esperado);
  }
}

TEST(Formatacao, MaskHelpers) {
  // The numeric mask fills from the right. Ten digits in eleven places gain a leading zero, while
  // six digits in five places lose the first one, the opposite end from FormatarCPF.
  EXPECT_EQ(FormatarMascaraNumerica("1234567890", "****-***-****"), "0123-456-7890");
  EXPECT_EQ(FormatarMascaraNumerica(" 123456 ", "***-**"), "234-56");
  // Places are counted in characters, not bytes: ç and ã take two bytes each in UTF-8.
  EXPECT_EQ(FormatarMascaraNumerica("ção", "*-*-*"), "ç-ã-o");
  // The dynamic mask follows typing from the left and stops with the last character, so the
  // closing bracket is not yet written. Excess characters are dropped from the end.
  EXPECT_EQ(FormatarMascaraDinamica("12", "(**)****-****"), "(12");
  EXPECT_EQ(FormatarMascaraDinamica("1234567890", "(**)****-****"), "(12)3456-7890");
  EXPECT_EQ(FormatarMascaraDinamica("123456789012", "(**)****-****"), "(12)3456-7890");
  EXPECT_EQ(FormatarMascaraDinamica("", "(**)****-****"), "");
  EXPECT_EQ(RemoverMascara("(12)3456-7890", "(**)****-****"), "1234567890");
  EXPECT_EQ(RemoverMascara("(12", "(**)****-****"), "12");
  EXPECT_EQ(RemoverMascara("(12)3456-78901", "(**)****-****"), "1234567890");
  // A character is removed only where it equals the mask's literal at that position: x stands
  // where the bracket should be and stays, while the final bracket matches and goes.
  EXPECT_EQ(RemoverMascara("x12)", "(**)"), "x12");
}

TEST(Formatacao, ValidatorFormatsItsOwnDocument) {
  struct {
    TZUZiValTipoDocto tipo;
    const char* doc;
    // Holds the unit for a state registration. The trailing underscore avoids compl, which C++
    // reserves as another spelling of the ~ operator.
    const char* compl_;
    const char* esperado;
  } casos[] = {
      {TZUZiValTipoDocto::docCPF, "317.051.228-50", "", "317.051.228-50"},
      {TZUZiValTipoDocto::docCNPJ, "12abc34501de35", "", "12.ABC.345/01DE-35"},
      {TZUZiValTipoDocto::docInscEst, "110042490114", "SP", "110.042.490.114"},
      {TZUZiValTipoDocto::docNumCheque, "6694608", "", "669460-8"},
      {TZUZiValTipoDocto::docPIS, "28005023637", "", "28.00502.363.7"},
      {TZUZiValTipoDocto::docCEP, "1310100", "", "01310-100"},
      {TZUZiValTipoDocto::docSuframa, "006.186.068", "", "006186068"},
      {TZUZiValTipoDocto::docCAEPF, "74895205592974", "", "748.952.055/929-74"},
      {TZUZiValTipoDocto::docPlacaMercosul, "abc1d23", "", "ABC-1D23"},
      {TZUZiValTipoDocto::docGTIN, " 7891000101230 ", "", "7891000101230"},
      {TZUZiValTipoDocto::docUF, "sp", "", "SP"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.doc);
    TZUZiValidador v = Validador(c.tipo, c.doc, c.compl_, {.AjustarTamanho = true});
    // Formatar is called without Validar before it. Compared with the free functions, the CNPJ
    // comes out in upper case and the SUFRAMA number without its dots.
    EXPECT_EQ(v.Formatar(), c.esperado);
  }
}

}  // namespace
}  // namespace vx::validation
