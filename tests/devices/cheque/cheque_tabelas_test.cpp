// The amount in words and the per-bank cheque layouts: pure tables.
#include <filesystem>

#include "core/settings/paths.h"
#include "devices/cheque/chq_modelos_banco.h"
#include "devices/cheque/zuzi_extenso.h"
#include "platform/exception.h"
#include "support/decimal_pdv.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

// One conversion: the language, format and amount given, and the complete text expected.
struct CasoExtensoCHQ {
  TZUZiExtensoIdioma Idioma;
  TZUZiExtensoFormato Formato;
  platform::Decimal Valor;
  const char* Texto;
};

// The rows pin the joining rules as well as the words. In Portuguese the last group takes "e" when
// no cents follow (1234567), but a comma when they do (1234567.89). Round millions take "de"
// before the currency in Portuguese and Spanish, not in English. "Hum Mil" belongs to the real;
// the dollar has "Um Mil". The kilo's fraction has three places, so 1.5 gives 500 grams.
TEST(ZUZiExtensoTest, AmountsInWords) {
  const CasoExtensoCHQ casos[] = {
      {idiPortuguesBr, extPadrao, 1_pdv, "Um Real"},
      {idiPortuguesBr, extPadrao, 2_pdv, "Dois Reais"},
      {idiPortuguesBr, extPadrao, 100_pdv, "Cem Reais"},
      {idiPortuguesBr, extPadrao, 101_pdv, "Cento e Um Reais"},
      {idiPortuguesBr, extPadrao, 115_pdv, "Cento e Quinze Reais"},
      {idiPortuguesBr, extPadrao, 1500_pdv, "Hum Mil e Quinhentos Reais"},
      {idiPortuguesBr, extPadrao, 2500_pdv, "Dois Mil e Quinhentos Reais"},
      {idiPortuguesBr, extPadrao, 1000000_pdv, "Um Milhão de Reais"},
      {idiPortuguesBr, extPadrao, 2000000.50_pdv, "Dois Milhões de Reais e Cinquenta Centavos"},
      {idiPortuguesBr, extPadrao, 1234567.89_pdv,
       "Um Milhão, Duzentos e Trinta e Quatro Mil, Quinhentos e Sessenta e Sete Reais e Oitenta e Nove Centavos"},
      {idiPortuguesBr, extPadrao, 1234567_pdv,
       "Um Milhão, Duzentos e Trinta e Quatro Mil e Quinhentos e Sessenta e Sete Reais"},
      {idiPortuguesBr, extPadrao, 0.01_pdv, "Zero e Um Centavo"},
      {idiPortuguesBr, extPadrao, 0.005_pdv, "Zero"},  // ABNT: a lone discarded 5 goes to the even 0
      {idiPortuguesBr, extPadrao, 0.015_pdv, "Zero e Dois Centavos"},
      {idiPortuguesBr, extDolar, 1500_pdv, "Um Mil e Quinhentos Dolares"},
      {idiPortuguesBr, extDolar, 2.01_pdv, "Dois Dolares e Um Centavo de Dólar"},
      {idiPortuguesBr, extQuilo, 1.5_pdv, "Um Quilo e Quinhentos Gramas"},
      {idiPortuguesBr, extQuilo, 0.001_pdv, "Zero e Um Grama"},
      {idiEspanhol, extPadrao, 1234.56_pdv, "Uno Miles, Doscientos y Treinta y Cuatro Reales y Cincuenta y Seis Centavos"},
      {idiEspanhol, extPadrao, 3000000_pdv, "Tres Millones de Reales"},
      {idiEspanhol, extQuilo, 16.25_pdv, "Dieciséis Kilos y Doscientos y Cincuenta Gramos"},
      {idiIngles, extDolar, 21.05_pdv, "Twenty and One Dollars and Five Cents"},
      {idiIngles, extPadrao, 100_pdv, "One hundred Reais"},
      {idiIngles, extPadrao, 2000000_pdv, "Two Millions Reais"},
  };
  for (const CasoExtensoCHQ& c : casos) {
    // A fresh object for each row keeps one language's settings out of the next.
    TZUZiExtenso e;
    e.SetIdioma(c.Idioma);
    EXPECT_EQ(e.ValorToTexto(c.Formato, c.Valor), c.Texto) << c.Valor.ToString();
  }
}

TEST(ZUZiExtensoTest, ZeroWordLimitAndCustomWords) {
  TZUZiExtenso e;
  e.SetIdioma(idiPortuguesBr);
  // Drops the "Zero e" that the table above expects before a lone fraction.
  e.SetZeroAEsquerda(false);
  e.SetValor(0.01_pdv);
  EXPECT_EQ(e.Texto(), "Um Centavo");
  try {
    // The limit is checked while the value is being set, so the exception comes before any text is
    // asked for.
    e.SetValor(1000000000000_pdv);
    FAIL() << "converted";
  } catch (const platform::Exception& x) {
    EXPECT_EQ(x.Message(), "Valor acima do permitido");
  }

  // A word of its own turns a built-in language into the custom one, with Portuguese numbers.
  EXPECT_EQ(e.StrMoeda(), "Real");
  e.SetStrMoeda("Peso");
  EXPECT_EQ(e.Idioma(), idiCustom);
  e.SetStrMoedas("Pesos");
  e.SetStrCentavo("Centésimo");
  e.SetStrCentavos("Centésimos");
  EXPECT_EQ(e.ValorToTexto(extPadrao, 2.01_pdv), "Dois Pesos e Um Centésimo");
  // Custom words win over the format: extDolar still gives pesos and centésimos.
  EXPECT_EQ(e.ValorToTexto(extDolar, 1.02_pdv), "Um Peso e Dois Centésimos");
}

// --- layouts ---------------------------------------------------------------------------

class CHQModelosTest : public ::testing::Test {
 protected:
  // Points the program folder at an empty directory, so no layout file lying there can replace the
  // built-in rows. The setting outlives the fixture, hence the reset in TearDown.
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  // Writes the file and returns its full path, ready to hand to SetArquivoBemaFiINI.
  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    test::WriteFile(dir_ / nome, conteudo);
    return dir_ / nome;
  }
  test::TempDir dir_;
};

TEST_F(CHQModelosTest, BuiltInRowsWithoutAFile) {
  TZUZiCHQModelos m;
  // The bank number is matched in its three-digit form, so "1" finds "001".
  const auto r = m.AchaModeloBanco("1");
  ASSERT_TRUE(r);
  EXPECT_EQ(m.Count(), 90u);
  // "51,10,01,06,18,50,54,71,02,05,08,10,12"
  EXPECT_EQ(r->fsBanco, "001");
  // A row holds thirteen values in fixed order: eight columns, then five lines. The first, 51, is
  // the amount's column; the eighth, 71, the year's; the ninth, 02, the amount's line; the
  // thirteenth, 12, the place's line.
  EXPECT_EQ(r->fsColunaValor, 51);
  EXPECT_EQ(r->fsColunaExtenso1, 10);
  EXPECT_EQ(r->fsColunaFavorecido, 6);
  EXPECT_EQ(r->fsColunaAno, 71);
  EXPECT_EQ(r->fsLinhaValor, 2);
  EXPECT_EQ(r->fsLinhaLocal, 12);
  // An unknown bank falls back to row 000, whereas text that is not a number throws, as checked
  // below.
  EXPECT_EQ(m.AchaModeloBanco("998")->fsBanco, "000");
  // A bank listed without values of its own has bank 000's.
  EXPECT_EQ(m.AchaModeloBanco("024")->fsColunaMes, m.AchaModeloBanco("000")->fsColunaMes);
  EXPECT_THROW(m.AchaModeloBanco("abc"), std::exception);
}

TEST_F(CHQModelosTest, FileRowsBarsAndBadFiles) {
  TZUZiCHQModelos m;
  m.SetArquivoBemaFiINI(Arquivo("bancos.ini", "[Outra]\n001=1,1,1,1,1,1,1,1,1,1,1,1,1\n[Formato]\n"
                                              "000=51,04,01,05,06,60,65,81,01,06,08,11,14\n"
                                              "237=50|01|01|04|18|50|54|71|02|06|09|11|14 ; Bradesco\n"
                                              "341=54,08\n"));
  // Only 000 and 237 count: the row under [Outra] is outside the section read, and 341 has just
  // two values and is passed over, so its lookup ends at 000. Bars separate values as commas do,
  // and the text after ";" is ignored.
  EXPECT_EQ(m.Count(), 2u);
  const auto r = m.AchaModeloBanco("237");
  EXPECT_EQ(r->fsColunaValor, 50);
  EXPECT_EQ(r->fsLinhaLocal, 14);
  EXPECT_EQ(m.AchaModeloBanco("341")->fsBanco, "000");

  // This row has twelve values, one short of thirteen. Unlike the two-value row above, it makes
  // the whole file be refused.
  const std::string onze = Arquivo("onze.ini", "[Formato]\n001=51,10,01,06,18,50,54,71,02,05,08,10\n");
  try {
    m.SetArquivoBemaFiINI(onze);
    FAIL() << "read";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro lendo arquivo: " + onze +
                               "\r\nFormatação do arquivo não está correta \r\nUse o mesmo formato do arquivo "
                               "BemaFI32.INI da Bematech \r\n(Valores padrões serão utilizados.)");
  }
  // After the refusal the earlier file name stays, but its two rows are gone and the 90 built-in
  // ones are back.
  EXPECT_EQ(m.ArquivoBemaFiINI(), dir_ / "bancos.ini");
  EXPECT_EQ(m.Count(), 90u);

  try {
    m.SetArquivoBemaFiINI(dir_ / "nada.ini");
    FAIL() << "read";
  } catch (const platform::Exception& e) {
    // A missing file has its own message, distinct from the one for a malformed file.
    EXPECT_EQ(e.Message(), "Arquivo " + (dir_ / "nada.ini") + " não encontrado.");
  }

  // The program folder's file stands in for the built-in rows.
  Arquivo("BemaFi32.ini", "[formato]\n000=1,2,3,4,5,6,7,8,9,10,11,12,13\n");
  TZUZiCHQModelos padrao;
  // Bank 104 has no row in this file, so it gets 000, whose thirteenth value is 13. The section
  // name matches in lower case too.
  EXPECT_EQ(padrao.AchaModeloBanco("104")->fsLinhaLocal, 13);
  // One row, not 91: the file replaces the built-in table and is not merged into it.
  EXPECT_EQ(padrao.Count(), 1u);
}

}  // namespace
}  // namespace vx::devices
