// State registrations of every unit. The numbers were computed once, outside the
// project, by a separate calculator written from each state's published rule (and
// include the examples the states publish themselves); none came from this code.
#include <string>

#include "validation/validador.h"
#include "validation/validador_test_support.h"

namespace vx::validation {
namespace {

using testing::Validador;

// Start of the messages raised by a unit's own rules. The trailing space belongs to it, as the
// detail is appended directly.
std::string Prefixo(const std::string& uf) { return "Insc.Estadual inválida para " + uf + " "; }

// Tables here list the unit first, while ValidarIE takes the number first. Both are plain C
// strings, so swapping them would still compile.
struct IeValida {
  const char* uf;
  const char* ie;
};

// Numbers are kept as text because leading zeros count towards the length. Units with several
// forms need a row for each, such as RO with 9 and 14 digits or SP with and without the P.
const IeValida kValidas[] = {
    // published examples
    {"AC", "0100482300112"}, {"AL", "240000048"}, {"AP", "030123459"}, {"BA", "100000306"},
    {"CE", "060000015"}, {"DF", "0730000100109"}, {"GO", "109876547"}, {"MA", "120000385"},
    {"MT", "00130000019"}, {"MG", "0623079040081"}, {"PA", "159999995"}, {"PR", "1234567850"},
    {"PE", "032141840"}, {"PE", "18100100000049"}, {"RJ", "99999993"}, {"RN", "200400401"},
    {"RN", "2000400400"}, {"RS", "2243658792"}, {"RO", "101625213"}, {"RO", "00000000625213"},
    {"RR", "240066281"}, {"SC", "251040852"}, {"SE", "271234563"}, {"SP", "110042490114"},
    {"SP", "P011004243002"}, {"TO", "29010227836"},
    // computed, one or more per form
    {"AC", "0195425550357"}, {"AC", "011065494"}, {"AL", "240210352"}, {"AL", "248344668"},
    {"AL", "243223340"}, {"AP", "030795630"}, {"AP", "030087495"}, {"AP", "030170071"},
    {"AP", "030190063"}, {"AP", "030280869"}, {"AM", "049454633"}, {"AM", "078260604"},
    {"BA", "128651665"}, {"BA", "030199297"}, {"BA", "165380506"}, {"BA", "073355810"},
    {"CE", "068214405"}, {"DF", "0774992135549"}, {"DF", "0860143279690"}, {"ES", "084908076"},
    {"GO", "101656149"}, {"GO", "115323520"}, {"GO", "209159561"}, {"GO", "291906974"},
    {"GO", "101033771"}, {"GO", "205981810"}, {"MA", "124436820"}, {"MT", "00134483260"},
    {"MT", "13536703010"}, {"MS", "289259533"}, {"MG", "0627680909821"}, {"MG", "0012900840694"},
    {"MG", "3778531696002"}, {"PA", "150742240"}, {"PA", "750291052"}, {"PB", "164185755"},
    {"PR", "9045326907"}, {"PR", "1094075692"}, {"PE", "066444225"}, {"PE", "18779558940915"},
    {"PE", "18251499476990"}, {"PI", "190208600"}, {"RJ", "76928444"}, {"RJ", "82017011"},
    {"RJ", "12397593"}, {"RN", "201741679"}, {"RN", "2085871771"}, {"RN", "208971050"},
    {"RS", "0781997909"}, {"RS", "1374558858"}, {"RO", "00002778375621"}, {"RO", "172240320"},
    {"RO", "00002370569021"}, {"RR", "240997070"}, {"SC", "251343065"}, {"SE", "271458712"},
    {"SP", "123186459833"}, {"SP", "150959720690"}, {"SP", "P059128528154"}, {"SP", "P196852004786"},
    {"TO", "29012375182"}, {"TO", "29997837524"}, {"TO", "294632026"},
};

TEST(InscricaoEstadual, ValidNumbersOfEveryUnitPass) {
  for (const auto& c : kValidas) {
    SCOPED_TRACE(std::string(c.uf) + " " + c.ie);
    EXPECT_EQ(ValidarIE(c.ie, c.uf), "");
    // Every row is already at full length and free of separators, so the validated document must
    // equal the input exactly.
    TZUZiValidador v = Validador(TZUZiValTipoDocto::docInscEst, c.ie, c.uf);
    EXPECT_TRUE(v.Validar());
    EXPECT_EQ(v.DoctoValidado(), c.ie);
  }
}

TEST(InscricaoEstadual, SeparatorsAreDroppedBeforeTheCheck) {
  EXPECT_EQ(ValidarIE("110.042.490.114", "SP"), "");
  EXPECT_EQ(ValidarIE("P-01100424.3/002", "SP"), "");
  // The leading P of the SP form is accepted in lower case too, although the unit code itself is
  // not.
  EXPECT_EQ(ValidarIE("p-01100424.3/002", "SP"), "");
  EXPECT_EQ(ValidarIE("062.307.904/0081", "MG"), "");
  EXPECT_EQ(ValidarIE("224/3658792", "RS"), "");
}

// A number of the right length and pattern with one check digit altered. From the valid AC number
// 0195425550357, changing the last digit to 0 must report 7, and changing the one before it to 8
// must report 5.
struct IeDigitoErrado {
  const char* uf;
  const char* ie;
  const char* correto;  // the digit the first failing pass computes
};

// The first row of each two-digit unit breaks its first computed digit, the next row
// its second (BA computes the last digit first).
const IeDigitoErrado kDigitoErrado[] = {
    {"AC", "0195425550387", "5"}, {"AC", "0195425550350", "7"}, {"AC", "011065497", "4"},
    {"AL", "240210355", "2"},     {"AL", "248344661", "8"},     {"AP", "030795633", "0"},
    {"AM", "049454636", "3"},     {"AM", "078260607", "4"},     {"BA", "128651668", "5"},
    {"BA", "128651695", "6"},     {"BA", "030199290", "7"},     {"BA", "030199227", "9"},
    {"BA", "165380509", "6"},     {"BA", "165380536", "0"},     {"BA", "073355813", "0"},
    {"BA", "073355840", "1"},     {"CE", "068214408", "5"},     {"DF", "0774992135579", "4"},
    {"DF", "0774992135542", "9"}, {"DF", "0860143279620", "9"}, {"DF", "0860143279693", "0"},
    {"ES", "084908079", "6"},     {"GO", "101656142", "9"},     {"GO", "115323523", "0"},
    {"GO", "209159564", "1"},     {"GO", "291906977", "4"},     {"MA", "124436823", "0"},
    {"MT", "00134483263", "0"},   {"MT", "13536703013", "0"},   {"MS", "289259536", "3"},
    {"MG", "0627680909851", "2"}, {"MG", "0627680909824", "1"}, {"MG", "0012900840624", "9"},
    {"MG", "0012900840697", "4"}, {"PA", "150742243", "0"},     {"PA", "750291055", "2"},
    {"PB", "164185758", "5"},     {"PR", "9045326937", "0"},    {"PR", "9045326900", "7"},
    {"PR", "1094075622", "9"},    {"PR", "1094075695", "2"},    {"PE", "066444255", "2"},
    {"PE", "066444228", "5"},     {"PE", "18779558940918", "5"}, {"PI", "190208603", "0"},
    {"RJ", "76928447", "4"},      {"RJ", "82017014", "1"},      {"RJ", "12397596", "3"},
    {"RN", "201741672", "9"},     {"RN", "2085871774", "1"},    {"RS", "0781997902", "9"},
    {"RS", "1374558851", "8"},    {"RO", "00002778375624", "1"}, {"RO", "172240323", "0"},
    {"RR", "240997073", "0"},     {"SC", "251343068", "5"},     {"SE", "271458715", "2"},
    {"SP", "123186452833", "9"},  {"SP", "123186459836", "3"},  {"SP", "P059128521154", "8"},
    {"TO", "29012375185", "2"},   {"TO", "29997837527", "4"},   {"TO", "294632029", "6"},
};

// For BA the order of the passes shows in the result: 128651695 still has its correct last digit
// 5, so that pass succeeds and the other one fails, reporting 6.
TEST(InscricaoEstadual, WrongCheckDigitFailsAndCanShowTheRightOne) {
  for (const auto& c : kDigitoErrado) {
    SCOPED_TRACE(std::string(c.uf) + " " + c.ie);
    EXPECT_EQ(ValidarIE(c.ie, c.uf), Prefixo(c.uf) + "Dígito verificador inválido.");
    TZUZiValidador v = Validador(TZUZiValTipoDocto::docInscEst, c.ie, c.uf, {.ExibeDigitoCorreto = true});
    EXPECT_FALSE(v.Validar());
    // With ExibeDigitoCorreto the final period gives way to an ellipsis and the digit. Without the
    // option the message never reveals it.
    EXPECT_EQ(v.MsgErro(), Prefixo(c.uf) + "Dígito verificador inválido... Calculado: " + c.correto);
    EXPECT_EQ(v.DigitoCalculado(), c.correto);
  }
}

struct IeTamanho {
  const char* uf;
  const char* ie;
  // The length named in the message. Where a unit has several forms only one is named: RO answers
  // 14 even to 8 digits, RN 10 and PE 9. For SP a leading P changes the answer from 12 to 13.
  int esperado;
};

const IeTamanho kTamanhoErrado[] = {
    {"AC", "019542555035", 13}, {"AC", "0110654940", 13},   {"AL", "24021035", 9},
    {"AP", "0307956301", 9},    {"AM", "04945463", 9},      {"BA", "1286516650", 9},
    {"CE", "06821440", 9},      {"DF", "077499213554", 13}, {"ES", "08490807", 9},
    {"GO", "1016561490", 9},    {"MA", "12443682", 9},      {"MT", "0013448326", 11},
    {"MS", "28925953", 9},      {"MG", "062768090982", 13}, {"PA", "15074224", 9},
    {"PB", "16418575", 9},      {"PR", "904532690", 10},    {"PE", "0664442250", 9},
    {"PE", "1877955894091", 9}, {"PI", "19020860", 9},      {"RJ", "7692844", 8},
    {"RN", "20174167", 10},     {"RS", "078199790", 10},    {"RO", "0000277837562", 14},
    {"RO", "17224032", 14},     {"RR", "24099707", 9},      {"SC", "25134306", 9},
    {"SE", "27145871", 9},      {"SP", "12318645983", 12},  {"SP", "P05912852815", 13},
    {"TO", "2901237518", 9},    {"TO", "29463202", 9},
};

// The wording is the same for numbers that are too long, so ten digits for BA read as expected 9,
// typed 10.
std::string MsgTamanho(const std::string& uf, int esperado, size_t digitados) {
  return Prefixo(uf) + "Tamanho inválido: Esperado " + std::to_string(esperado) +
         " caracteres, mas foram digitados somente " + std::to_string(digitados) + " caracteres.";
}

TEST(InscricaoEstadual, WrongLengthFails) {
  for (const auto& c : kTamanhoErrado) {
    SCOPED_TRACE(std::string(c.uf) + " " + c.ie);
    EXPECT_EQ(ValidarIE(c.ie, c.uf), MsgTamanho(c.uf, c.esperado, std::string(c.ie).size()));
  }
}

// The exemption is recognised before the unit is examined: ZZ, lower-case sp and an empty unit
// pass here, though a number with an unknown, lower-case or empty unit is refused.
TEST(InscricaoEstadual, IsentoIsValidForAnyUnit) {
  const char* ufs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                       "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO", "EX",
                       "ZZ", "sp", ""};
  for (const char* uf : ufs) {
    for (const char* isento : {"ISENTO", "isento", "Isento.", " ISENTO "}) {
      SCOPED_TRACE(std::string(uf) + " " + isento);
      // AjustarTamanho is on to show that the word is neither padded nor cut to the unit's length,
      // not even for EX, whose length is 0.
      TZUZiValidador v = Validador(TZUZiValTipoDocto::docInscEst, isento, uf, {.AjustarTamanho = true});
      EXPECT_TRUE(v.Validar());
      // The result is normalised to upper case, without the period or the surrounding spaces.
      EXPECT_EQ(v.DoctoValidado(), "ISENTO");
    }
  }
}

TEST(InscricaoEstadual, MessagesBeforeTheUnitRules) {
  // These messages carry no unit prefix because they come before the unit's rules. The character
  // check also precedes the length check, so a lone 1 is reported for its characters and not for
  // its size. A space inside the number is not a separator and is refused.
  struct {
    const char* ie;
    const char* uf;
    const char* msg;
  } casos[] = {
      {"110042490114", "", "Informe a UF no campo Complemento"},
      {"110042490114", "sp", "UF inválido: sp"},
      {"110042490114", "XX", "UF inválido: XX"},
      {"110042490114", "SP,RJ", "UF inválido: SP,RJ"},
      {"11004249011A", "SP", "Caracteres inválidos na Inscrição Estadual"},
      {"1P0042490114", "SP", "Caracteres inválidos na Inscrição Estadual"},
      {"1", "SP", "Caracteres inválidos na Inscrição Estadual"},
      {"110 042490114", "SP", "Caracteres inválidos na Inscrição Estadual"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.ie) + " " + c.uf);
    EXPECT_EQ(ValidarIE(c.ie, c.uf), c.msg);
  }
}

TEST(InscricaoEstadual, PatternNamesTheFirstFailingPosition) {
  // Each number has a length its unit accepts, so the pattern is what fails. Positions count from
  // 1 and the allowed digits follow, with a trailing space. The length selects the pattern: for
  // RO, nine digits must start with 1 to 9, while the 14-digit form may start with 0. A leading P
  // gets past the character check and is caught here.
  struct {
    const char* ie;
    const char* uf;
    const char* msg;
  } casos[] = {
      {"P12345678", "AM", "Dígito 1 deveria ser 0-9 "},
      {"P12345678", "AC", "Dígito 1 deveria ser 0 "},
      {"P12345678", "GO", "Dígito 1 deveria ser 1,2 "},
      {"021234563", "AC", "Dígito 2 deveria ser 1 "},
      {"0930000100109", "DF", "Dígito 2 deveria ser 7,8 "},
      {"052141840", "RO", "Dígito 1 deveria ser 1-9 "},
      {"18000100000049", "PE", "Dígito 3 deveria ser 1-9 "},
      {"29550227836", "TO", "Dígito 3 deveria ser 0,9 "},
      {"309876547", "GO", "Dígito 1 deveria ser 1,2 "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.ie) + " " + c.uf);
    EXPECT_EQ(ValidarIE(c.ie, c.uf), Prefixo(c.uf) + c.msg);
  }
}

TEST(InscricaoEstadual, GoiasPrefixCheck) {
  // The text names only 10, 11 and 20 to 29, yet prefix 15 passes as well, as the rows show.
  const std::string prefixo = Prefixo("GO") + "Prefixo IE Inválido 10 ou 11 / 20 a 29";
  struct {
    const char* ie;
    std::string msg;
  } casos[] = {
      {"101656149", ""},       {"115323520", ""}, {"156808269", ""},  // 10, 11 and 15 are taken
      {"209159561", ""},       {"291906974", ""},
      {"123456789", prefixo},  // right check digit, prefix outside the list
      {"198765436", prefixo},
      {"156808260", Prefixo("GO") + "Dígito verificador inválido."},
      {"123456780", Prefixo("GO") + "Dígito verificador inválido."},  // the digit's failure replaces the prefix's
      {"15680826", MsgTamanho("GO", 9, 8)},
  };
  // Length is checked first, then the prefix and the digit. When both of these fail, only the
  // digit's message is left.
  for (const auto& c : casos) EXPECT_EQ(ValidarIE(c.ie, "GO"), c.msg) << c.ie;
}

// Completion happens without AjustarTamanho. BA takes eight digits and gains one zero, MT takes
// nine and gains two. Other short lengths are still refused, such as the ten-digit MT number in
// kTamanhoErrado.
TEST(InscricaoEstadual, ShortBahiaAndMatoGrossoAreCompleted) {
  struct {
    const char* uf;
    const char* ie;
    const char* normalizado;
  } casos[] = {
      {"BA", "12345663", "012345663"}, {"BA", "61234557", "061234557"}, {"BA", "00082424", "000082424"},
      {"BA", "72323763", "072323763"}, {"MT", "063549085", "00063549085"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ie);
    TZUZiValidador v = Validador(TZUZiValTipoDocto::docInscEst, c.ie, c.uf);
    EXPECT_TRUE(v.Validar()) << v.MsgErro();
    // The caller gets the completed number, not the one typed: 12345663 comes back as 012345663.
    EXPECT_EQ(v.DoctoValidado(), c.normalizado);
  }
}

TEST(InscricaoEstadual, AjustarTamanhoPadsOrCutsToTheUnitsLength) {
  // Padding adds zeros on the left, and cutting drops characters on the right: 13 digits for SP
  // keep the first 12, which here form a valid number.
  struct {
    const char* uf;
    const char* ie;
    const char* normalizado;
    bool valido;
  } casos[] = {
      {"RS", "781997909", "0781997909", true},
      {"SP", "1231864598339", "123186459833", true},
      {"MT", "134483260", "00134483260", true},
      {"EX", "123456789", "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ie);
    // PermiteVazio matters for the EX row. Its length is 0, so the cut leaves nothing, and a
    // number emptied this way still fails although an empty one is permitted.
    TZUZiValidador v =
        Validador(TZUZiValTipoDocto::docInscEst, c.ie, c.uf, {.AjustarTamanho = true, .PermiteVazio = true});
    EXPECT_EQ(v.Validar(), c.valido) << v.MsgErro();
    EXPECT_EQ(v.DoctoValidado(), c.normalizado);
  }
}

TEST(InscricaoEstadual, ExteriorHasNoRegistration) {
  // EX is a known unit with an expected length of 0, so any number is refused for its size rather
  // than for its unit.
  EXPECT_EQ(ValidarIE("123456789", "EX"), MsgTamanho("EX", 0, 9));
  TZUZiValidador v = Validador(TZUZiValTipoDocto::docInscEst, "123456789", "EX", {.AjustarTamanho = true});
  EXPECT_FALSE(v.Validar());
  // The count is taken after the adjustment, so the nine digits typed are reported as 0.
  EXPECT_EQ(v.MsgErro(), MsgTamanho("EX", 0, 0));
}

TEST(InscricaoEstadual, EmptyRegistration) {
  EXPECT_EQ(ValidarIE("", "SP"), "Inscrição Estadual não pode ser vazio.");
  // Separators alone amount to an empty registration. With PermiteVazio it passes although no unit
  // was given, so emptiness is settled before the unit is asked for.
  TZUZiValidador v = Validador(TZUZiValTipoDocto::docInscEst, "..-", "", {.PermiteVazio = true});
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(v.DoctoValidado(), "");
}

}  // namespace
}  // namespace vx::validation
