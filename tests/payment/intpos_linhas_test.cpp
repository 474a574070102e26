/*
 * These tests pin down how the text fields of a TEF exchange file are read and written. A
 * TZUZiInformacao holds one value as text and converts it to or from amounts, dates, times and
 * escaped binary. A TZUZiTEFLinha splits a "key = value" line into code, sequence and such a
 * value, and a TZUZiTEFArquivo keeps the lines, finds them by code and sequence, and loads or
 * saves them. Unreadable input comes back as a marked value or zero, while a file that cannot be
 * found raises an error.
 */
#include <gtest/gtest.h>

#include "payment/gateways/informacao.h"
#include "payment/gateways/tef_arquivo.h"
#include "payment/gateways/tef_erro.h"
#include "platform/datetime.h"
#include "support/decimal_pdv.h"
#include "support/test_support.h"

namespace vx::payment::gateways {
namespace {

using platform::EncodeDate;
using platform::EncodeTime;
using platform::TDateTime;

// The century of a six-digit date and the year of a time stamp come from the clock.
class RelogioFixo {
 public:
  // The test clock is shared by the whole process, so the object must stay in scope for as long as
  // dates are read, and its destructor resets the clock for the tests that follow.
  explicit RelogioFixo(TDateTime agora) { platform::TestClock().Set([agora] { return agora; }); }
  ~RelogioFixo() { platform::TestClock().Reset(); }
};

// A code is padded to three digits but never cut, so 1000 stays whole. A sequence is held to
// exactly three, so 1234 keeps its first three digits and becomes "123".
TEST(IntposLinhas, KeysHaveThreeDigitCodesAndExactlyThreeDigitSequences) {
  struct Caso {
    int codigo, sequencia;
    const char* chave;
  } casos[] = {{9, 0, "009-000"}, {29, 12, "029-012"}, {1000, 2, "1000-002"}, {999, 999, "999-999"},
               {1, 1234, "001-123"}};
  for (const auto& c : casos) EXPECT_EQ(NomeCampo(c.codigo, c.sequencia), c.chave) << c.codigo << "," << c.sequencia;
}

// An amount line holds whole units of its decimal digits; the same units written as reais (one
// decimal separator before the cents, the other grouping by three) read alike. Anything else is
// no value, kept as its text: never 0, never the digits found in it.
TEST(IntposLinhas, AmountsAreWholeUnitsOfTheDecimalDigits) {
  // Two decimal digits are the default, so "1234" is 12.34. In "1.000" the dot groups thousands,
  // which leaves 1000 units, or 10. The text 9007199254740993 is 2^53 + 1, the first whole number
  // a double cannot hold, and it is refused rather than rounded.
  struct Leitura {
    const char* texto;
    const char* valor;  // the decimal, or the garbled text it is kept as
    bool lido;
  } leituras[] = {
      {"1.234,56", "1234.56", true}, {"1234", "12.34", true}, {" 005 ", "0.05", true}, {"", "0", true},
      {"12,34", "12.34", true}, {"1.000", "10", true}, {"1234567890123", "12345678901.23", true},
      {"900719925474099311", "900719925474099311", false}, {"9007199254740993", "9007199254740993", false},
      {"abc", "abc", false}, {"12a4", "12a4", false}, {"1,2,3", "1,2,3", false}, {"-5", "-5", false},
      {"+5", "+5", false}, {"1.2.3,45", "1.2.3,45", false}, {"1e3", "1e3", false}, {"12 34", "12 34", false},
      {"nan", "nan", false}, {",50", ",50", false},
  };
  for (const auto& l : leituras) {
    TZUZiInformacao info;
    info.SetAsString(l.texto);
    const platform::Decimal valor = info.AsValor();
    if (l.lido) {
      EXPECT_EQ(valor, platform::Decimal::Parse(l.valor)) << l.texto;
    } else {
      EXPECT_EQ(valor.GetTipo(), platform::Decimal::Tipo::Ilegivel) << l.texto;
      EXPECT_EQ(valor.ToString(), l.valor) << l.texto;
      // An unreadable amount is unequal even to itself, as NaN is, so code must test GetTipo and
      // not compare values.
      EXPECT_FALSE(valor == valor) << l.texto;
    }
  }
  // The digit count is given as a negative number: -3 means three decimals, so 1500 units read as
  // 1.5.
  TZUZiInformacao tresCasas;
  tresCasas.SetFloatDecimalDigits(-3);
  tresCasas.SetAsString("1500");
  EXPECT_EQ(tresCasas.AsValor(), platform::Decimal::Parse("1.5"));
}

TEST(IntposLinhas, DatesAndTimesReadTheirDigitsAndNeverRaise) {
  // With the clock in 2025, "311224" gets the century 20 and the stamp "3112235959", which carries
  // no year, falls in 2025. "310224" names 31 February, so it reads as 0.
  const RelogioFixo relogio(EncodeDate(2025, 3, 10) + EncodeTime(8, 0, 0));
  struct Caso {
    const char* texto;
    TDateTime (TZUZiInformacao::*leitura)() const;
    TDateTime esperado;
  } casos[] = {
      {"311224", &TZUZiInformacao::AsDate, EncodeDate(2024, 12, 31)},
      {"31122024", &TZUZiInformacao::AsDate, EncodeDate(2024, 12, 31)},
      {"31/12/2024", &TZUZiInformacao::AsDate, EncodeDate(2024, 12, 31)},
      {"", &TZUZiInformacao::AsDate, 0},
      {"310224", &TZUZiInformacao::AsDate, 0},
      {"3112235959", &TZUZiInformacao::AsTimeStamp, EncodeDate(2025, 12, 31) + EncodeTime(23, 59, 59)},
      {"3112", &TZUZiInformacao::AsTimeStamp, EncodeDate(2025, 12, 31)},
      {"235959", &TZUZiInformacao::AsTime, EncodeTime(23, 59, 59)},
      {"20241231235959", &TZUZiInformacao::AsTimeStampSQL, EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 59)},
  };
  for (const auto& c : casos) {
    TZUZiInformacao info;
    info.SetAsString(c.texto);
    // Date and time are added as fractions of a day, so exact equality could fail on rounding;
    // 1e-9 of a day is under a tenth of a millisecond.
    EXPECT_NEAR((info.*c.leitura)(), c.esperado, 1e-9) << c.texto;
  }
  // Single-digit day, month, hour, minute and second show that each part is padded to two digits.
  // The plain time stamp drops the year, and only the SQL form starts with it.
  const TDateTime quando = EncodeDate(2024, 2, 9) + EncodeTime(7, 5, 3);
  TZUZiInformacao info;
  info.SetAsDate(quando);
  EXPECT_EQ(info.AsString(), "09022024");
  info.SetAsTime(quando);
  EXPECT_EQ(info.AsString(), "070503");
  info.SetAsTimeStamp(quando);
  EXPECT_EQ(info.AsString(), "0902070503");
  info.SetAsTimeStampSQL(quando);
  EXPECT_EQ(info.AsString(), "20240209070503");
  // A zero date is written as empty text, the counterpart of empty text being read as 0.
  info.SetAsDate(0);
  EXPECT_EQ(info.AsString(), "");
}

TEST(IntposLinhas, BinaryValuesKeepAReceiptOnOneLine) {
  // A raw line break would split the value over two lines of the file, so control characters
  // become \x escapes. The ã is escaped as its single-byte code E3, not as its two UTF-8 bytes,
  // while 7F passes through unchanged.
  const std::string comprovante = "CUPOM TEF\r\nVALOR: 10,00\r\nNão\tfim\x7F";
  TZUZiInformacao info;
  info.SetAsBinary(comprovante);
  EXPECT_EQ(info.AsString(), "CUPOM TEF\\x0D\\x0AVALOR: 10,00\\x0D\\x0AN\\xE3o\\x09fim\x7F");
  EXPECT_EQ(info.Tipo(), tiAnsiString);

  TZUZiTEFArquivo arquivo;
  arquivo.GravaInformacao(29, 1, info);
  ASSERT_EQ(arquivo.Count(), 1);
  EXPECT_EQ(arquivo.LeInformacao(29, 1).AsBinary(), comprovante);

  // Only \x followed by two hex digits is an escape; "\xZZ" and the cut-off "\x4" stay as literal
  // text.
  TZUZiInformacao semEscape;
  semEscape.SetAsString("a\\xZZ b \\x4");
  EXPECT_EQ(semEscape.AsBinary(), "a\\xZZ b \\x4");
}

// Only the first equals sign separates, so "x = y" survives as a value. A line without one gives
// zeros and empty text, and a key without a dash is still read as 9 and 1 but is reported as
// written.
TEST(IntposLinhas, LinesParseIntoCodeSequenceAndValue) {
  struct Caso {
    const char* linha;
    int codigo, sequencia;
    const char* valor;
    const char* chave;
  } casos[] = {
      {"009-000 = 0", 9, 0, "0", "009-000"},
      {"1000-002 = x = y", 1000, 2, "x = y", "1000-002"},
      {"029-001 = ", 29, 1, "", "029-001"},
      {"029-001 =", 29, 1, "", "029-001"},
      {"sem chave", 0, 0, "", ""},
      {"0090001 = v", 9, 1, "v", "0090001"},
  };
  for (const auto& c : casos) {
    TZUZiTEFLinha linha;
    linha.SetLinha(c.linha);
    EXPECT_EQ(linha.Identificacao(), c.codigo) << c.linha;
    EXPECT_EQ(linha.Sequencia(), c.sequencia) << c.linha;
    EXPECT_EQ(linha.Informacao().AsString(), c.valor) << c.linha;
    EXPECT_EQ(linha.Chave(), c.chave) << c.linha;
    // The line comes back exactly as it was set, even where its key or value could not be parsed.
    EXPECT_EQ(linha.Linha(), c.linha);
  }
  TZUZiTEFLinha montada;
  montada.SetIdentificacao(3);
  montada.SetSequencia(1);
  montada.Informacao().SetAsInteger(42);
  EXPECT_EQ(montada.Linha(), "003-001 = 42");
}

TEST(IntposLinhas, FilesAreWrittenSortedWithCrLfAfterEveryLine) {
  test::TempDir dir;
  // The input mixes line endings and holds a blank line, a repeated line and two lines that differ
  // only in case. The blank line and the repeats are gone from the output, and "ABC" is kept over
  // the later "abc".
  test::WriteFile(dir / "resp.001", "999-999 = fim\n101-000 = b\r\n000-000 = CRT\r\n1000-002 = a\r\n"
                                    "ABC = x\r\nabc = x\r\n\r\n029-001 = \xC3\x80\xE9\r\n101-000 = b\r\n");
  TZUZiTEFArquivo arquivo;
  arquivo.LeArquivo(dir / "resp.001");
  EXPECT_EQ(arquivo.LeInformacao(29, 1).AsString(), "Ã€é");  // single-byte text read as such
  arquivo.GravaInformacao(3, 0, "1000");
  arquivo.GravarArquivo(dir / "req.001", true);
  // Lines sort as text, not by number: "1000-002" precedes "101-000" because the third character 0
  // is below 1.
  EXPECT_EQ(test::ReadFile(dir / "req.001"),
            "000-000 = CRT\r\n003-000 = 1000\r\n029-001 = \xC3\x80\xE9\r\n1000-002 = a\r\n101-000 = b\r\n"
            "999-999 = fim\r\nABC = x\r\n");
  // Positions count from zero in the sorted list, and a pair that is not there gives -1.
  EXPECT_EQ(arquivo.AchaLinha(101, 0), 4);
  EXPECT_EQ(arquivo.AchaLinha(101, 1), -1);

  // Storing an empty value deletes the line. Reading it afterwards yields a single space as text,
  // which still converts to zero as integer, amount or date.
  arquivo.GravaInformacao(101, 0, "");
  EXPECT_EQ(arquivo.AchaLinha(101, 0), -1);
  const TZUZiInformacao& ausente = arquivo.LeInformacao(101, 0);
  EXPECT_EQ(ausente.AsString(), " ");
  EXPECT_EQ(ausente.AsInteger(), 0);
  EXPECT_EQ(ausente.AsValor(), platform::Decimal::DeInteiro(0));
  EXPECT_EQ(ausente.AsDate(), 0);

  // A value set as integer 0 also deletes the line, so a zero cannot be stored this way.
  TZUZiInformacao zero;
  zero.SetAsInteger(0);
  arquivo.GravaInformacao(3, 0, zero);
  EXPECT_EQ(arquivo.AchaLinha(3, 0), -1);
}

TEST(IntposLinhas, AMissingFileLeavesAnEmptyList) {
  test::TempDir dir;
  TZUZiTEFArquivo arquivo;
  // An entry is stored first to show that a failed load empties the list, so answers from an
  // earlier exchange cannot be taken for new ones.
  arquivo.GravaInformacao(0, 0, "ATV");
  const std::string nome = dir / "intpos.001";
  EXPECT_EQ(test::ErrorOf<EZUZiTEFArquivo>([&] { arquivo.LeArquivo(nome); }),
            "Arquivo: " + nome + " não encontrado");
  EXPECT_EQ(arquivo.Count(), 0);
}

}  // namespace
}  // namespace vx::payment::gateways
