// Number formats and the PDF folder and name of the fiscal document reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/settings/format_settings.h"
#include "invoice/component/configuracoes.h"
#include "invoice/component/notas_fiscais.h"
#include "platform/datetime.h"
#include "printing/danfe_fixture.h"
#include "printing/report/zuzi_nfe_danfe.h"

namespace vx::printing {
namespace {

using test_danfe::PastaProgramaRelatorioTest;

struct CasoNumero {
  const char* caso;
  std::function<std::string(TZUZiDFeReport&)> formatar;
  std::string esperado;
};

std::vector<CasoNumero> CasosDeNumeros() {
  return {
      {"whole, not forced", [](TZUZiDFeReport& r) { return r.FormatarQuantidade(5, false); }, "5"},
      {"whole, forced", [](TZUZiDFeReport& r) { return r.FormatarQuantidade(5, true); }, "5,00"},
      {"whole is never grouped", [](TZUZiDFeReport& r) { return r.FormatarQuantidade(1500, false); }, "1500"},
      {"fraction, grouped", [](TZUZiDFeReport& r) { return r.FormatarQuantidade(1234.5, false); }, "1.234,50"},
      {"qCom 0 without grouping",
       [](TZUZiDFeReport& r) {
         // With no decimals the thousands separator goes too: 1234 prints as 1234, not 1.234.
         r.CasasDecimais().SetqCom(0);
         return r.FormatarQuantidade(1234, true);
       },
       "1234"},
      // A quantity prints with the decimals the note carries (four at most), never rounded to
      // another quantity: the settings give the least decimals, not the most.
      {"qCom 0 keeps the fraction",
       [](TZUZiDFeReport& r) {
         r.CasasDecimais().SetqCom(0);
         return r.FormatarQuantidade(1234.5, false);
       },
       "1.234,5"},
      {"a thousandth", [](TZUZiDFeReport& r) { return r.FormatarQuantidade(0.001, true); }, "0,001"},
      {"weighed", [](TZUZiDFeReport& r) { return r.FormatarQuantidade(999.999, true); }, "999,999"},
      {"four decimals", [](TZUZiDFeReport& r) { return r.FormatarQuantidade(1.2345, false); }, "1,2345"},
      {"short mask",
       [](TZUZiDFeReport& r) {
         r.CasasDecimais().Formato = TDetFormato::tdetMascara;
         // The mask asks for two decimals and the value has four, so four are printed: cutting to
         // the mask would give 12,00, another quantity.
         r.CasasDecimais().MaskqCom = ",0.00";
         return r.FormatarQuantidade(12.0005, true);
       },
       "12,0005"},
      {"mask without decimals",
       [](TZUZiDFeReport& r) {
         r.CasasDecimais().Formato = TDetFormato::tdetMascara;
         r.CasasDecimais().MaskqCom = "0";
         return r.FormatarQuantidade(2.25, true);
       },
       "2,25"},
      {"vUnCom 3",
       [](TZUZiDFeReport& r) {
         r.CasasDecimais().SetvUnCom(3);
         return r.FormatarValorUnitario(1234.5);
       },
       "1.234,500"},
      {"rate always formatted", [](TZUZiDFeReport& r) { return r.FormatarAliquota(18); }, "18,00"},
      {"quantity mask",
       [](TZUZiDFeReport& r) {
         r.CasasDecimais().Formato = TDetFormato::tdetMascara;
         // The # places are optional and the 0 places are not, so 1.5 takes one zero and stops at
         // 1,50.
         r.CasasDecimais().MaskqCom = "###,###,###,##0.00##";
         return r.FormatarQuantidade(1.5, false);
       },
       "1,50"},
      {"empty unit value mask",
       [](TZUZiDFeReport& r) {
         r.CasasDecimais().Formato = TDetFormato::tdetMascara;
         // An empty mask falls back to two decimals. Unlike a quantity, the unit value is rounded
         // to them: 1234.567 gives 1.234,57.
         r.CasasDecimais().MaskvUnCom = "";
         return r.FormatarValorUnitario(1234.567);
       },
       "1.234,57"},
  };
}

TEST(ReportNumeros, MasksOfTheBrazilianFormatter) {
  EXPECT_EQ(FormatFloatBr(1234.5), "1.234,50");
  EXPECT_EQ(FormatFloatBr(1234.5, MascaraDecimais(3)), "1.234,500");
  // A mask without decimals rounds, here with the half going up, and does not group: 1234.5
  // becomes 1235.
  EXPECT_EQ(FormatFloatBr(1234.5, MascaraDecimais(0)), "1235");
  // The sign is text of the mask, not of the number: 5 is positive in both lines.
  EXPECT_EQ(FormatFloatBr(5, "-,0.00"), "-5,00");
  EXPECT_EQ(FormatFloatBr(5, "+,0.00"), "+5,00");
}

void ConfereNumeros() {
  for (const auto& c : CasosDeNumeros()) {
    // A new report for each case, because some cases change the decimals or the masks and would
    // alter the ones after them.
    TZUZiDFeReport r;
    EXPECT_EQ(c.formatar(r), c.esperado) << c.caso;
  }
}

TEST(ReportNumeros, AlwaysWithBrazilianSeparators) { ConfereNumeros(); }

TEST(ReportNumeros, AProcessWithDecimalPointChangesNothing) {
  // The format settings belong to the whole process, so they are kept here and put back at the
  // end; otherwise later tests in the same run would inherit the swapped separators.
  const auto antes = core::GetProcessFormatSettings();
  auto ponto = antes;
  ponto.DecimalSeparator = '.';
  ponto.ThousandSeparator = ',';
  core::SetProcessFormatSettings(ponto);
  ConfereNumeros();
  core::SetProcessFormatSettings(antes);
}

TEST(ReportNumeros, DecimalPlacesAreClamped) {
  struct Caso {
    void (TCasasDecimais::*definir)(int32_t);
    int32_t (TCasasDecimais::*ler)() const;
    int32_t valor, guardado;
  };
  // A value out of range is pulled to the nearest limit instead of refused: qCom 9 becomes 4 and
  // -1 becomes 0, vUnCom 12 becomes 10, while 7 is within range and stays.
  const Caso casos[] = {
      {&TCasasDecimais::SetqCom, &TCasasDecimais::qCom, 9, 4},
      {&TCasasDecimais::SetqCom, &TCasasDecimais::qCom, -1, 0},
      {&TCasasDecimais::SetvUnCom, &TCasasDecimais::vUnCom, 12, 10},
      {&TCasasDecimais::SetvUnCom, &TCasasDecimais::vUnCom, 7, 7},
      {&TCasasDecimais::SetAliquota, &TCasasDecimais::Aliquota, 5, 4},
  };
  for (const auto& c : casos) {
    TCasasDecimais casas;
    (casas.*c.definir)(c.valor);
    EXPECT_EQ((casas.*c.ler)(), c.guardado) << c.valor;
  }
}

TEST_F(PastaProgramaRelatorioTest, PdfFolderAndDocumentName) {
  TZUZiDFeReport r;
  EXPECT_EQ(r.PathPDF(), dir_.Path() + "/pdf/");

  // The path ends in .PDF, so its last part becomes the document name, with its capitals kept, and
  // the rest becomes the folder.
  r.SetPathPDF(dir_ / "saida/danfe.PDF");
  EXPECT_EQ(r.PathPDF(), dir_.Path() + "/saida/");
  EXPECT_EQ(r.NomeDocumento(), "danfe.PDF");

  // An empty path is ignored. The next one has no PDF extension, so after trimming it is a folder
  // as a whole, and the name danfe.PDF stays.
  r.SetPathPDF("");
  EXPECT_EQ(r.PathPDF(), dir_.Path() + "/saida/");
  r.SetPathPDF("  " + (dir_ / "outra") + " ");
  EXPECT_EQ(r.PathPDF(), dir_.Path() + "/outra/");
  EXPECT_EQ(r.NomeDocumento(), "danfe.PDF");

  // A name without extension gets .pdf, an empty one changes nothing, and one with a folder in it
  // also moves PathPDF.
  r.SetNomeDocumento("nota");
  EXPECT_EQ(r.NomeDocumento(), "nota.pdf");
  r.SetNomeDocumento("");
  EXPECT_EQ(r.NomeDocumento(), "nota.pdf");
  r.SetNomeDocumento(dir_ / "lote/relatorio");
  EXPECT_EQ(r.PathPDF(), dir_.Path() + "/lote/");
  EXPECT_EQ(r.NomeDocumento(), "relatorio.pdf");
}

// A component whose file settings separate by CNPJ, model, year and month, holding two
// notes of the given models and issuers.
class PastaPorNotaTest : public PastaProgramaRelatorioTest {
 protected:
  // Adds a note to componente_. The order of the calls gives the index the printers use: the note
  // of model 65 is 0, that of model 55 is 1.
  void Nota(int32_t modelo, const std::string& cnpj) {
    auto& nfe = componente_.NotasFiscais().Add().NFe();
    nfe.Ide.modelo = modelo;
    nfe.Ide.dEmi = platform::EncodeDate(2024, 5, 17);
    nfe.Emit.CNPJCPF = cnpj;
  }
  void SetUp() override {
    PastaProgramaRelatorioTest::SetUp();
    auto& arq = componente_.Configuracoes().Arquivos();
    arq.SepararPorCNPJ = true;
    arq.SepararPorModelo = true;
    arq.SetSepararPorAno(true);
    arq.SetSepararPorMes(true);
    // The year and month of the folders are those of dEmi, May 2024, so the expected paths do not
    // depend on the day of the run.
    arq.EmissaoPathNFe = true;
    Nota(65, "12345678000195");
    Nota(55, "98765432000198");
  }
  invoice::TZUZiNFe componente_;
};

// A printer that counts the note printed individually from 1, as the template printers do.
class DanfeContaDeUm : public TZUZiNFeDANFEClass {
 protected:
  // Index 1 then means the first note, which is why this printer and the NFC-e one reach different
  // folders with the same index.
  bool ContaImpressaoIndividualDeUm() const override { return true; }
};

TEST_F(PastaPorNotaTest, TheLinkedNoteChoosesTheFolder) {
  struct Caso {
    std::shared_ptr<TZUZiDFeDANFeReport> danfe;
    int32_t indice;
    std::string pasta;
  };
  // Index 7 points to no note, so the folder stays /pdf/ without subfolders and no error is
  // raised.
  const Caso casos[] = {
      {std::make_shared<TZUZiNFeDANFCEClass>(), 0, "/pdf/12345678000195/NFCe/2024/05/"},
      {std::make_shared<TZUZiNFeDANFCEClass>(), 1, "/pdf/98765432000198/NFe/2024/05/"},
      {std::make_shared<DanfeContaDeUm>(), 1, "/pdf/12345678000195/NFCe/2024/05/"},
      {std::make_shared<TZUZiNFeDANFEClass>(), 7, "/pdf/"},
  };
  for (const auto& c : casos) {
    c.danfe->SetZUZiNFE(&componente_);
    c.danfe->SetIndexImpressaoIndividual(c.indice);
    EXPECT_EQ(c.danfe->PathPDF(), dir_.Path() + "/pdf/") << "only with UsaSeparadorPathPDF";
    c.danfe->UsaSeparadorPathPDF = true;
    EXPECT_EQ(c.danfe->PathPDF(), dir_.Path() + c.pasta) << c.danfe->ClassName() << " " << c.indice;
    EXPECT_TRUE(std::filesystem::is_directory(dir_.Path() + c.pasta));
  }
}

TEST(ReportTextos, AplicarAtributoTextoWrapsEveryBlock) {
  // The closing tag is derived from the opening one, and both occurrences are wrapped, not just
  // the first.
  EXPECT_EQ(TZUZiDFeReport::AplicarAtributoTexto("TOTAL: 10 / TOTAL: 20", "TOTAL", "<n>"),
            "<n>TOTAL</n>: 10 / <n>TOTAL</n>: 20");
}

}  // namespace
}  // namespace vx::printing
