/*
 * Fills the N-file records of a PAF container, writes them, and compares the result with exact
 * fixed-width lines, then does the same in reverse by loading a file into the records. The fixture
 * keeps a temporary folder, the container and a reference to its record object, so a save through
 * the container and direct writes act on the same data. Lines are queued in memory by the write
 * calls and reach the disk when saved. The last tests drive the underlying text class alone:
 * padding, delimiters, buffering and accent removal.
 */
#include "fiscalprinter/files/paf_n.h"

#include <gtest/gtest.h>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "fiscalprinter/files/zuzi_paf.h"
#include "platform/text_encoding.h"
#include "support/crypto_tools.h"

namespace vx::fiscalprinter {
namespace {

using test::ErrorOf;
using test::SharedRsaKeys;

// Ends the last line with CRLF too, as the saved files do, so the result can be compared with a
// whole file.
std::string Linhas(std::initializer_list<std::string> linhas) {
  std::string out;
  for (const auto& l : linhas) out += l + "\r\n";
  return out;
}

class PafNTest : public ::testing::Test {
 protected:
  PafNTest() {
    // Bare names in N3 records, such as "c.so", are looked up here. The setting outlives the
    // fixture, so the destructor puts it back to empty.
    core::SetProgramFolderForTesting(dir_.Path());
    n_.SetOnError([this](const std::string& m) { erros_.push_back(m); });
  }
  ~PafNTest() override { core::SetProgramFolderForTesting(""); }

  // Lower case, accents and values that are too long are deliberate: the writer has to convert and
  // cut them. LAUDO has 11 characters for a field of 10, so the final "x" is lost.
  void Preenche() {
    auto& n1 = *n_.RegistroN1();
    n1.CNPJ = "01234567000195";
    n1.UF = "SP";
    n1.IE = "110042490114";
    n1.IM = "isento";
    n1.RAZAOSOCIAL = "Vexoll Soluções em Automação Comercial Ltda ME e Filiais";
    auto& n2 = *n_.RegistroN2();
    n2.LAUDO = "abc1234567x";
    n2.NOME = "Ação PDV";
    n2.VERSAO = "1.0a";
  }

  test::TempDir dir_;
  TZUZiPAF paf_;
  // Refers to an object obtained from paf_, so paf_ must stay declared before it.
  TPAF_N& n_ = paf_.PAF_N();
  std::vector<std::string> erros_;
};

TEST_F(PafNTest, WritesTheFixedWidthLines) {
  Preenche();
  test::WriteFile(dir_ / "c.so", "conteudo de c");
  // Added out of order on purpose, since the lines come out sorted by name. The empty MD5 is
  // computed from the file, while "1F" is padded with zeros to 32 digits.
  for (const auto& [nome, md5] : std::vector<std::pair<std::string, std::string>>{
           {"b.dll", "0123456789abcdef0123456789abcdef"}, {"c.so", ""}, {"A.exe", "1F"}}) {
    auto r = n_.RegistroN3()->New();
    r->NOME_ARQUIVO = nome;
    r->MD5 = md5;
  }
  n_.SetNomeArquivo(dir_ / "n.txt");
  n_.WriteRegistroN1();
  n_.WriteRegistroN2();
  n_.WriteRegistroN3();
  n_.WriteRegistroN9();
  n_.SaveToFile();
  // The message is evaluated only on failure, so front() is not reached while the list is empty.
  EXPECT_TRUE(erros_.empty()) << erros_.front();

  const std::string md5c = test::Md5sum(dir_ / "c.so");
  const std::string esperado = Linhas({
      "N101234567000195110042490114  ISENTO        VEXOLL SOLUCOES EM AUTOMACAO COMERCIAL LTDA ME E F",
      "N2ABC1234567ACAO PDV                                          1.0A      ",
      "N3A.EXE                                             " + std::string(30, '0') + "1F",
      "N3B.DLL                                             0123456789ABCDEF0123456789ABCDEF",
      "N3C.SO                                              " + md5c,
      "N901234567000195110042490114  000003",
  });
  EXPECT_EQ(esperado, test::ReadFile(dir_ / "n.txt"));

  // Writing again appends, and the total keeps growing with every N3 line written.
  n_.Conteudo().clear();
  n_.WriteRegistroN3();
  n_.WriteRegistroN9();
  n_.SaveToFile();
  // An N3 line is 2 + 50 + 32 characters plus CRLF, 86 bytes, and N9 is 2 + 14 + 14 + 6 plus CRLF,
  // 38 bytes. Without the clear above, the lines already saved would be written a second time.
  EXPECT_EQ(esperado.size() + 3 * 86 + 38, test::ReadFile(dir_ / "n.txt").size());
  EXPECT_EQ("N901234567000195110042490114  000006", n_.Conteudo().back());
}

TEST_F(PafNTest, InvalidDocumentsAreReportedAndStillWritten) {
  auto& n1 = *n_.RegistroN1();
  n1.CNPJ = "123";
  n1.UF = "SP";
  n1.IE = "123";
  n_.WriteRegistroN1();
  ASSERT_EQ(2u, erros_.size());
  EXPECT_EQ("(N1) ESTABELECIMENTO: O CNPJ \"123\" digitado é inválido!", erros_[0]);
  EXPECT_EQ("(N1) ESTABELECIMENTO: A Inscrição Estadual \"123\" digitada é inválida!", erros_[1]);
  // The bad values keep their column widths: the CNPJ is filled with zeros on the left to 14, the
  // IE with blanks on the right to 14.
  EXPECT_EQ(0u, n_.Conteudo().at(0).rfind("N100000000000123123           ", 0));
}

TEST_F(PafNTest, UnreadableListedFileGetsABlankDigest) {
  auto r = n_.RegistroN3()->New();
  r->NOME_ARQUIVO = dir_ / "falta.dll";
  n_.WriteRegistroN3();
  // The folder is dropped from the name: 9 characters and 41 blanks fill the 50 columns. The
  // record still counts in the N9 total.
  EXPECT_EQ("N3FALTA.DLL" + std::string(41, ' ') + std::string(32, '0'), n_.Conteudo().at(0));
  EXPECT_EQ(1, n_.RegistroN9()->TOT_REG);
}

TEST_F(PafNTest, FileReadsBackIntoTheRecords) {
  test::WriteFile(dir_ / "n.txt",
                  platform::Utf8ToAnsi(Linhas({"N101234567000195IE            IM            RAZÃO",
                                               "N2LAUDO     NOME DO PAF                                       V1",
                                               "N3ARQ.EXE                                           ABCDEF", "N9xx",
                                               "EAD00"})));
  // This earlier record must be gone after loading, which is why the count below is 1 and not 2.
  n_.RegistroN3()->New();
  n_.LerDadosArquivo(dir_ / "n.txt");
  EXPECT_EQ("01234567000195", n_.RegistroN1()->CNPJ);
  EXPECT_EQ("IE", n_.RegistroN1()->IE);
  EXPECT_EQ("IM", n_.RegistroN1()->IM);
  EXPECT_EQ("RAZÃO", n_.RegistroN1()->RAZAOSOCIAL);
  EXPECT_EQ("NOME DO PAF", n_.RegistroN2()->NOME);
  EXPECT_EQ("V1", n_.RegistroN2()->VERSAO);
  ASSERT_EQ(1u, n_.RegistroN3()->Count());
  EXPECT_EQ("ARQ.EXE", (*n_.RegistroN3())[0]->NOME_ARQUIVO);
  EXPECT_EQ("ABCDEF", (*n_.RegistroN3())[0]->MD5);
  EXPECT_EQ("Arquivo \"" + dir_ / "falta.txt" + "\" informado não existe.",
            ErrorOf<std::exception>([&] { n_.LerDadosArquivo(dir_ / "falta.txt"); }));
}

TEST_F(PafNTest, ContainerSavesASignedFileAndClearsTheRecords) {
  Preenche();
  n_.RegistroN3()->New()->NOME_ARQUIVO = "app.exe";
  test::WriteFile(dir_ / "app.exe", "binario");
  paf_.SetOnPAFGetKeyRSA([](std::string& c) { c = SharedRsaKeys().PrivatePem; });
  // Neither subfolder exists yet, so the save has to create both.
  const std::string alvo = dir_ / "sub/pasta/n.txt";
  ASSERT_TRUE(paf_.SaveToFile_N(alvo));
  const std::string assinado = test::ReadFile(alvo);
  EXPECT_EQ(0u, assinado.rfind("N1", 0));
  EXPECT_TRUE(test::OpensslAcceptsEad(alvo));
  EXPECT_EQ("", n_.RegistroN1()->CNPJ);
  EXPECT_EQ(0u, n_.RegistroN3()->Count());

  // A name without folder goes to Path; a new file replaces the old one.
  paf_.SetAssinarArquivo(false);
  paf_.SetPath(dir_.Path());
  EXPECT_EQ(dir_.Path() + "/", paf_.Path());
  test::WriteFile(dir_ / "n2.txt", "anterior\r\n");
  paf_.SaveToFile_N("n2.txt");
  // The first save emptied the records, so no N3 line appears and the total is zero. The CNPJ is
  // zero-filled while text fields are blank.
  EXPECT_EQ(Linhas({"N1" + std::string(14, '0') + std::string(78, ' '), "N2" + std::string(70, ' '),
                    "N9" + std::string(14, '0') + std::string(14, ' ') + "000000"}),
            test::ReadFile(dir_ / "n2.txt"));
  EXPECT_EQ("Caminho ou nome do arquivo não informado!", ErrorOf<std::exception>([&] { paf_.SaveToFile_N(" "); }));
}

TEST_F(PafNTest, OwnerIsRequired) {
  EXPECT_EQ("Dono de TPAF_N deve ser do tipo TZUZiPAF", ErrorOf<std::exception>([] { TPAF_N semDono(nullptr); }));
}

TEST(TxtClass, FieldFormatting) {
  TZUZiTXTClass t;
  EXPECT_EQ("ab  ", t.RFill("ab", 4));
  EXPECT_EQ("abc", t.RFill("abcdef", 3));
  EXPECT_EQ(" ab ", t.RFill(" ab ", 0));
  // The fill character also replaces blanks inside the value.
  EXPECT_EQ("a?b??", t.RFill("a b", 5, '?'));
  // Width counts characters, not UTF-8 bytes: "ção" is already 5 bytes long yet still gets two
  // blanks.
  EXPECT_EQ("ção  ", t.RFill("ção", 5));
  EXPECT_EQ("00ab", t.LFill("ab", 4));
  EXPECT_EQ("abc", t.LFill("abcdef", 3));
  EXPECT_EQ("", t.LFill("", 4, true));
  EXPECT_EQ("000042", t.LFill(42, 6));
  EXPECT_EQ("", t.LFill(0, 6, true));
  EXPECT_EQ("00012345", t.LFill(123.45, 8));
  // Three decimals are kept without a separator: 1.2345 becomes 1234.5 thousandths, rounded to
  // 1235.
  EXPECT_EQ("001235", t.LFill(1.2345, 6, 3));
  // With a mask the result is not filled up to the width: 8 characters come back although 10 were
  // asked for.
  EXPECT_EQ("1.234,50", t.LFill(1234.5, 10, 2, false, '0', "#,##0.00"));
  EXPECT_EQ("25122024", t.LFill(platform::EncodeDate(2024, 12, 25)));
  EXPECT_EQ("1234,50", t.DFill(1234.5));
  EXPECT_EQ("", t.VLFill(TZUZiVariant{}, 5));
  EXPECT_EQ("00150", t.VLFill(TZUZiVariant{1.5}, 5));
  EXPECT_EQ("Parâmetro \"Value\" não possui um valor numérico.",
            ErrorOf<std::exception>([&] { t.VLFill(TZUZiVariant{std::string("1")}, 5); }));

  t.SetDelimitador("|");
  t.SetTrimString(true);
  t.SetReplaceDelimitador(true);
  EXPECT_EQ("|ab  ", t.RFill(" ab ", 4, ' '));
  // The value is trimmed to "a|b", loses its inner delimiter and is then zero-filled to 3, after
  // the leading delimiter.
  EXPECT_EQ("|0ab", t.LFill(" a|b ", 3));
  EXPECT_EQ("|", t.LFill("", 3, true));
}

TEST(TxtClass, LinesAndFiles) {
  test::TempDir dir;
  TZUZiTXTClass t;
  EXPECT_EQ("\"NomeArquivo\" não especificado", ErrorOf<std::exception>([&] { t.SaveToFile(); }));
  EXPECT_EQ("\"Nome do Arquivo\" não especificado", ErrorOf<std::exception>([&] { t.LoadFromFile(); }));
  EXPECT_EQ(-1, t.Add(""));
  EXPECT_EQ(0, t.Add("L1"));
  t.SetNomeArquivo(dir / "t.txt");
  t.SetLinhasBuffer(2);
  EXPECT_EQ(1, t.Add("L2 ação"));  // the second line writes both out
  EXPECT_TRUE(t.Conteudo().empty());
  t.Add("L3");
  t.SaveToFile();
  // Text is UTF-8 in memory and single-byte on disk, so "ç" and "ã" take one byte each.
  EXPECT_EQ("L1\r\nL2 a\xE7\xE3o\r\nL3\r\n", test::ReadFile(dir / "t.txt"));
  t.LoadFromFile();
  EXPECT_EQ((std::vector<std::string>{"L1", "L2 ação", "L3"}), t.Conteudo());
  t.SetLinhasBuffer(-5);
  EXPECT_EQ(0, t.LinhasBuffer());
  t.Reset();
  EXPECT_TRUE(t.Conteudo().empty());
  // Reset deletes the file on disk as well as the lines in memory.
  EXPECT_FALSE(test::FileExists(dir / "t.txt"));

  std::vector<std::string> erros;
  t.SetOnError([&](const std::string& m) { erros.push_back(m); });
  t.Check(true, "nunca");
  t.Check(false, "campo %s de %s", {"A", "B"});
  EXPECT_EQ((std::vector<std::string>{"campo A de B"}), erros);
}

TEST(TxtClass, AccentsAndCase) {
  EXPECT_EQ("ACAO E OPCOES aeiou AEIOU nN cC Yy", TiraAcentos("AÇÃO É OPÇÕES áéíóú ÀÊÎÔÜ ñÑ çÇ Ÿÿ"));
  EXPECT_EQ("ÆßO", TiraAcentos("ÆßØ"));  // letters that are not accented forms stay
  EXPECT_EQ("ÇÃO ÀÉ ŸŠ", AnsiUpperCase("ção àé ÿš"));
}

}  // namespace
}  // namespace vx::fiscalprinter
