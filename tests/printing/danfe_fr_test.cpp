// The template DANFE printers end to end: templates read, pages laid out, PDFs read back
// with poppler's tools and zbarimg, print jobs caught by the spooler stand-in.
#include <gtest/gtest.h>

#include <filesystem>

#include "devices/channel/channel_test_support.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/component/zuzi_nfe.h"
#include "invoice/model/evento_modelo.h"
#include "printing/danfe_escpos_fixture.h"
#include "printing/danfe_fixture.h"
#include "printing/report/zuzi_nfe_fr.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::printing {
namespace {

const std::string kChaveFr = "35240512345678000195650010000001231000001234";
// Both keys have 44 digits and print in groups of four. The first ends in "2310 0000 1234" and
// this one in "2410 0000 1241", so the tests can tell from those groups which note a page belongs
// to.
const std::string kChaveFr2 = "35240512345678000195650010000001241000001241";

// The template is taken from the source tree, not from the program folder, which the fixture
// points at an empty temporary folder.
std::string ModeloA4Fr() { return VX_SOURCE_DIR + "/Report/DANFeNFCe_A4.fr3"; }

// Runs pdftotext on the file and returns its standard output. `extra` carries further options,
// such as a page range or -bbox, which yields HTML with a box for each word in place of plain
// text. A failed run is reported with EXPECT, since ASSERT does not compile in a function that
// returns a value, so the caller goes on with whatever text there is.
std::string TextoPdfFr(const std::string& pdf, const std::vector<std::string>& extra = {}) {
  std::vector<std::string> argv{"pdftotext", "-layout"};
  argv.insert(argv.end(), extra.begin(), extra.end());
  // The options have to come before the file name, and the final "-" sends the text to standard
  // output instead of a file beside the PDF.
  argv.push_back(pdf);
  argv.push_back("-");
  const auto r = test::Run(argv);
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  return r.Out;
}

// The document's properties as pdfinfo prints them, a label and its value on each line. The tests
// take title, author and page count from it.
std::string InfoPdfFr(const std::string& pdf) {
  const auto r = test::Run({"pdfinfo", pdf});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  return r.Out;
}

// The text of a PDF as words separated by single blanks: wrapped lines join again.
std::string PalavrasFr(const std::string& pdf, int pagina = 0) {
  // Page numbers start at 1, so the default 0 adds no range and reads the whole document; 3
  // becomes "-f 3 -l 3".
  std::vector<std::string> extra;
  if (pagina > 0) extra = {"-f", std::to_string(pagina), "-l", std::to_string(pagina)};
  std::string texto, palavra;
  // The added blank closes the last word, which would otherwise stay in `palavra` and be lost when
  // the text does not end in white space.
  for (char c : TextoPdfFr(pdf, extra) + " ") {
    // The cast matters for accented letters: their UTF-8 bytes lie above 127 and are negative
    // where char is signed, so without it they would count as blanks and cut "HOMOLOGAÇÃO" into
    // pieces. Line ends and form feeds are below the blank and separate words.
    if (static_cast<unsigned char>(c) > ' ') {
      palavra += c;
    } else if (!palavra.empty()) {
      // A blank goes in front of each word but the first, so a run of blanks or line breaks in the
      // PDF becomes a single one.
      texto += (texto.empty() ? "" : " ") + palavra;
      palavra.clear();
    }
  }
  return texto;
}

// The top and bottom (points from the page's top) of the first word of page 1 that is `palavra`.
std::pair<double, double> AlturaDaPalavraFr(const std::string& pdf, const std::string& palavra) {
  // With -bbox pdftotext gives positions measured from the top left corner, so a smaller number is
  // higher on the page.
  const std::string html = TextoPdfFr(pdf, {"-bbox", "-f", "1", "-l", "1"});
  // The groups are yMin, yMax and the text. The word has to be equal as a whole: "Código:" would
  // not be found as "Código".
  for (const auto& m : test::RegexTodos(html, "<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"))
    if (m[3] == palavra) return {std::stod(m[1]), std::stod(m[2])};
  // The zeros only let the caller continue. A comparison with them could hold by chance, so it is
  // the failure recorded here that makes the test fail.
  ADD_FAILURE() << palavra << " not on the page:\n" << html;
  return {0, 0};
}

// A template of a few lines, for the event and voiding reports and the object rules.
std::string ModeloTextoFr(const std::string& bandas) {
  // The page is 210 by 297, A4 in millimetres. `bandas` goes in as it is and has to be well-formed
  // XML; the quotes in a field such as [Eventos."xCorrecao"] are allowed there because they stand
  // in element text, not in an attribute.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<relatorio nome=\"T\" largura=\"210\" altura=\"297\">" + bandas +
         "</relatorio>\n";
}

// Gives each test its own temporary program folder, a spooler with two queues, and a printer
// already linked to an invoice component that has no notes yet. Tests add notes with Nota and may
// replace the template or the printer itself.
class DanfeFRTest : public test_danfe::PastaProgramaRelatorioTest {
 protected:
  void SetUp() override {
    // The base sets the program folder, so it runs before the printer is created and given its
    // paths.
    PastaProgramaRelatorioTest::SetUp();
    // These two are the queues a job can go to; a name outside the list gives the "não encontrada"
    // error.
    spooler_->printers = {"DANFE-A4", "OUTRA"};
    // The printer has to be owned by a shared pointer: linking one that nobody shares throws
    // std::logic_error.
    danfe_ = std::make_shared<TZUZiNFeDANFCEFR>();
    danfe_->Sistema = "VEXOLL PDV";
    // With the preview on, ImprimirDANFE raises an error on this system instead of sending a job.
    danfe_->MostraPreview = false;
    danfe_->SetPathPDF(dir_ / "pdf");
    danfe_->SetFastFile(ModeloA4Fr());
    danfe_->SetZUZiNFE(&componente_);
  }
  // Adds a note to the component and returns it for changes. The recipient is emptied, which makes
  // the templates print "CONSUMIDOR NÃO IDENTIFICADO". A test may add a second note and keep using
  // the first reference, so the component must not move its notes when it grows; clearing the list
  // ends the reference.
  invoice::TNFe& Nota(const std::string& chave = kChaveFr) {
    invoice::TNFe& n = componente_.NotasFiscais().Add().NFe();
    test_escpos::NotaFixture(n);
    n.infNFe.SetID("NFe" + chave);
    n.Dest.CNPJCPF.clear();
    n.Dest.xNome.clear();
    // The address is built from the key, so the symbol read from the page can be compared with
    // this very string.
    n.infNFeSupl.qrCode = "https://www.fazenda.sp.gov.br/nfce/qrcode?p=" + chave + "|2|1|1|ABCDEF";
    return n;
  }
  // The text of the one job the queue got, from its PDF.
  std::string TextoDoTrabalho(std::size_t i = 0) {
    // The file stays in the folder under the job's index, and the test of the copies reads
    // job1.pdf again after this call wrote it. `at` throws when there is no such job.
    const std::string pdf = dir_ / ("job" + std::to_string(i) + ".pdf");
    test::WriteFile(pdf, spooler_->jobs.at(i).data);
    return TextoPdfFr(pdf);
  }

  devices::testing::ScopedSpooler spooler_;
  invoice::TZUZiNFe componente_;
  std::shared_ptr<TZUZiNFeDANFCEFR> danfe_;
};

TEST_F(DanfeFRTest, NFCeOnTheA4TemplateAsPdf) {
  invoice::TNFe& n = Nota();
  // The fixture's note is a homologation one; this makes it a production note.
  n.Ide.tpAmb = invoice::TdfeTipoAmbiente::taProducao;
  danfe_->ImprimirDANFEPDF(&n);
  // The file is named after the key alone: the "NFe" in front of the note's identifier is dropped.
  const std::string arquivo = dir_ / ("pdf/" + kChaveFr + "-nfe.pdf");
  EXPECT_EQ(danfe_->ArquivoPDF(), arquivo);
  ASSERT_TRUE(std::filesystem::exists(arquivo));
  const std::string texto = TextoPdfFr(arquivo);
  // The 44 digits print as eleven groups of four, so a search for the unbroken key would find
  // nothing.
  EXPECT_NE(texto.find("3524 0512 3456 7800 0195 6500 1000 0001 2310 0000 1234"), std::string::npos) << texto;
  EXPECT_NE(texto.find("CONSUMIDOR NÃO IDENTIFICADO"), std::string::npos) << texto;
  EXPECT_NE(texto.find("69,50"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Tributos totais incidentes"), std::string::npos);
  EXPECT_EQ(texto.find("EMITIDA EM CONTINGÊNCIA"), std::string::npos);
  const std::string info = InfoPdfFr(arquivo);
  // pdfinfo pads its labels to a fixed column, hence the run of blanks, which is part of the
  // comparison. The title comes from the kind of document, the author from Sistema.
  EXPECT_NE(info.find("Title:           Nota Fiscal Eletrônica"), std::string::npos) << info;
  EXPECT_NE(info.find("Author:          VEXOLL PDV"), std::string::npos) << info;

  // Draws page 1 alone at 200 dots per inch, so that the QR code can be decoded from the picture.
  const auto png = test::Run({"pdftoppm", "-r", "200", "-f", "1", "-l", "1", "-png", arquivo, dir_ / "p"});
  ASSERT_EQ(png.ExitCode, 0) << png.Err;
  std::string pagina;
  // pdftoppm adds a page number to the prefix "p" and may pad it with zeros, so the picture is
  // looked up by its extension. The search does not enter subfolders, and one page was drawn, so
  // there is one picture to find.
  for (const auto& e : std::filesystem::directory_iterator(dir_.Path()))
    if (e.path().extension() == ".png") pagina = e.path().string();
  // --raw leaves out the symbol type that zbarimg puts before the data, so the output is the
  // address and a line end.
  const auto qr = test::Run({"zbarimg", "-q", "--raw", pagina});
  EXPECT_EQ(qr.Out, n.infNFeSupl.qrCode + "\n") << qr.Err;
}

TEST_F(DanfeFRTest, EveryShippedTemplateLaysOutANote) {
  invoice::TNFe& n = Nota();
  // The same note goes through the four templates. Its key names the file, so each print writes to
  // the same path, and the text has to be read before the next one.
  for (const char* nome : {"DANFeNFCe_A4.fr3", "DANFeNM_A4.fr3", "DANFeNFCe_Vexoli.fr3", "DANFeNM_Vexoli.fr3"}) {
    danfe_->SetFastFile(VX_SOURCE_DIR + "/Report/" + nome);
    danfe_->ImprimirDANFEPDF(&n);
    const std::string texto = TextoPdfFr(danfe_->ArquivoPDF());
    EXPECT_NE(texto.find("CONSUMIDOR NÃO IDENTIFICADO"), std::string::npos) << nome << "\n" << texto;
    EXPECT_NE(texto.find(n.Emit.xNome), std::string::npos) << nome;
  }
}

TEST_F(DanfeFRTest, TemplateRule) {
  // A template may be a path, with the extension in small or capital letters, or the template's
  // own text. The first two files hold the same valid template and differ in the case of the name.
  const std::string arquivo = dir_ / "modelo.fr3", maiusculo = dir_ / "MODELO.FR3", outro = dir_ / "fast.fr3";
  const std::string modelo = ModeloTextoFr("<banda tipo=\"titulo\" altura=\"10\"><texto x=\"0\" y=\"0\" largura=\"100\" altura=\"5\">CHAVE [Identificacao.\"Id\"]</texto></banda>");
  test::WriteFile(arquivo, modelo);
  test::WriteFile(maiusculo, modelo);
  // The name is right and the file exists, but the root element is TfrxReport and not relatorio.
  // That gives an error of its own, different from the one for a wrong path.
  test::WriteFile(outro, "<?xml version=\"1.0\"?><TfrxReport Version=\"6\"><TfrxReportPage/></TfrxReport>");
  // PrepareReport(nullptr) works on the component's notes, so there has to be one.
  Nota();
  struct CasoModelo {
    std::string modelo, erro;
    int qual;  // 0 DANFE, 1 event, 2 voiding
  };
  // An empty `erro` stands for a template that must be accepted. A blank path counts as not
  // assigned, and a name with the right extension but no file behind it is invalid; the texts for
  // note, event and voiding differ.
  const std::vector<CasoModelo> casos = {
      {"  ", "Caminho do arquivo de impressão do DANFE não assinalado.", 0},
      {"x.FR3", "Caminho do arquivo de impressão do DANFE \"x.FR3\" inválido.", 0},
      {arquivo, "", 0},
      {maiusculo, "", 0},
      {modelo, "", 0},
      {"", "Caminho do arquivo de impressão do EVENTO não assinalado.", 1},
      {"y.fr3", "Caminho do arquivo de impressão do EVENTO \"y.fr3\" inválido.", 1},
      {"", "Caminho do arquivo de impressão de INUTILIZAÇÃO não assinalado.", 2},
      {"z.fr3", "Caminho do arquivo de impressão de INUTILIZAÇÃO \"z.fr3\" inválido.", 2},
      {outro, "Modelo de relatório \"" + outro + "\" em formato não suportado (TfrxReport): este sistema lê modelos <relatorio>.", 0},
  };
  // The event and the voiding are given to the component so that these cases fail for their
  // template and not for an absent document.
  componente_.SetEventoNFe(std::make_shared<invoice::evento::TEventoNFe>());
  componente_.EventoNFe()->Evento.New().InfEvento.id = "ID110111" + kChaveFr + "01";
  componente_.SetInutNFe(std::make_shared<invoice::evento::TInutNFe>());
  for (const auto& caso : casos) {
    // `qual` picks which of the three template fields is written, and below, which of the three
    // prepare calls reads it.
    auto& dm = danfe_->dmDanfe();
    (caso.qual == 0 ? dm.FastFile : caso.qual == 1 ? dm.FastFileEvento : dm.FastFileInutilizacao) = caso.modelo;
    // ErrorOf returns the message of what was thrown, or "(no error)". The ASSERT inside the
    // lambda leaves the lambda alone; the loop goes on with the next case.
    const std::string erro = test::ErrorOf<platform::Exception>([&] {
      if (caso.qual == 0) {
        ASSERT_TRUE(dm.PrepareReport(nullptr));
      }
      if (caso.qual == 1) dm.PrepareReportEvento(nullptr);
      if (caso.qual == 2) dm.PrepareReportInutilizacao(nullptr);
    });
    EXPECT_EQ(erro, caso.erro.empty() ? "(no error)" : caso.erro) << caso.modelo;
    if (caso.erro.empty() && caso.qual == 0) {
      // The report remembers a file name only when it was read from a file: `arquivo` gives its
      // own path back, the template passed as text gives an empty name.
      EXPECT_EQ(dm.frxReport().FileName(), caso.modelo == modelo ? "" : caso.modelo);
    }
  }
}

TEST_F(DanfeFRTest, PrintingByPrinterName) {
  invoice::TNFe& primeira = Nota();
  Nota(kChaveFr2);
  danfe_->Impressora = "DANFE-A4";
  // With no note given, the component's two notes go out together in one job, which is why both
  // keys are looked for in the same PDF.
  danfe_->ImprimirDANFE(nullptr);
  ASSERT_EQ(spooler_->jobs.size(), 1u);
  EXPECT_EQ(spooler_->jobs[0].printer, "DANFE-A4");
  EXPECT_EQ(spooler_->jobs[0].dataType, "application/pdf");
  EXPECT_TRUE(spooler_->jobs[0].ended);
  std::string texto = TextoDoTrabalho(0);
  EXPECT_NE(texto.find("3524 0512 3456 7800 0195 6500 1000 0001 2310 0000 1234"), std::string::npos);
  EXPECT_NE(texto.find("3524 0512 3456 7800 0195 6500 1000 0001 2410 0000 1241"), std::string::npos);

  // A pointer limits the print to that note: the second key has to be absent from the new job.
  danfe_->ImprimirDANFE(&primeira);
  ASSERT_EQ(spooler_->jobs.size(), 2u);
  texto = TextoDoTrabalho(1);
  EXPECT_NE(texto.find("2310 0000 1234"), std::string::npos);
  EXPECT_EQ(texto.find("2410 0000 1241"), std::string::npos);

  danfe_->SetNumCopias(2);
  // Copies are pages repeated inside one job, not further jobs: the count goes from 2 to 3 and the
  // PDF has twice the pages of the single copy.
  danfe_->ImprimirDANFE(&primeira);
  ASSERT_EQ(spooler_->jobs.size(), 3u);
  const std::string pdf = dir_ / "job2.pdf";
  test::WriteFile(pdf, spooler_->jobs[2].data);
  // This file was written by TextoDoTrabalho(1) above and holds the same note in one copy.
  const std::string umaVia = dir_ / "job1.pdf";
  // Gives -1 when pdfinfo prints no page count. If both files failed that way the comparison would
  // be -1 with -2, so it cannot pass by accident.
  auto paginas = [](const std::string& info) {
    const auto m = test::RegexBusca(info, "Pages: +([0-9]+)");
    return m.empty() ? -1 : std::stoi(m[1]);
  };
  EXPECT_EQ(paginas(InfoPdfFr(pdf)), 2 * paginas(InfoPdfFr(umaVia)));

  // A failed preparation prints and exports nothing; a missing queue is an error.
  danfe_->SetFastFile("falta.fr3");
  // The template is checked before anything is sent or written, so both calls throw and the job
  // count stays at 3.
  EXPECT_THROW(danfe_->ImprimirDANFE(nullptr), EZUZiNFeDANFEFR);
  EXPECT_THROW(danfe_->ImprimirDANFEPDF(nullptr), EZUZiNFeDANFEFR);
  EXPECT_EQ(spooler_->jobs.size(), 3u);
  // A valid template is put back so that the queue's name is the one thing left to fail.
  danfe_->SetFastFile(ModeloA4Fr());
  danfe_->Impressora = "NAO-EXISTE";
  EXPECT_EQ(test::ErrorOf<platform::Exception>([&] { danfe_->ImprimirDANFE(&primeira); }),
            "Impressora \"NAO-EXISTE\" não encontrada.");
  // The printer name is still the wrong one, yet the error is the preview's: the preview is
  // decided before the queue is looked up.
  danfe_->MostraPreview = true;
  EXPECT_NE(test::ErrorOf<platform::Exception>([&] { danfe_->ImprimirDANFE(&primeira); }).find("não disponível neste sistema"),
            std::string::npos);
  EXPECT_EQ(spooler_->jobs.size(), 3u);
}

TEST_F(DanfeFRTest, PdfFiles) {
  Nota();
  Nota(kChaveFr2);
  // Neither folder exists yet; the export creates both levels.
  danfe_->SetPathPDF(dir_ / "nova/pasta");
  danfe_->ImprimirDANFEPDF(nullptr);
  for (const std::string& chave : {kChaveFr, kChaveFr2})
    EXPECT_TRUE(std::filesystem::exists(dir_ / ("nova/pasta/" + chave + "-nfe.pdf"))) << chave;
  // After several files ArquivoPDF names the last one written, here that of the second note.
  EXPECT_EQ(danfe_->ArquivoPDF(), dir_ / ("nova/pasta/" + kChaveFr2 + "-nfe.pdf"));

  // One document name: both notes' pages in that one file.
  danfe_->SetNomeDocumento("juntas");
  danfe_->ImprimirDANFEPDF(nullptr);
  const std::string texto = TextoPdfFr(danfe_->ArquivoPDF());
  EXPECT_NE(texto.find("2310 0000 1234"), std::string::npos) << danfe_->ArquivoPDF();
  EXPECT_NE(texto.find("2410 0000 1241"), std::string::npos);

  // Events: one file per event, named after its identifier; printing puts all in one job.
  auto eventos = std::make_shared<invoice::evento::TEventoNFe>();
  componente_.SetEventoNFe(eventos);
  // The first event belongs to a note the component holds. The key of 44 nines matches none, which
  // is the case of an event printed without its note.
  for (const std::string& chave : {kChaveFr2, std::string(44, '9')}) {
    auto& ev = eventos->Evento.New();
    ev.InfEvento.id = "ID110110" + chave + "01";
    ev.InfEvento.chNFe = chave;
    ev.InfEvento.tpEvento = invoice::TdfeTpEvento::teCCe;
    // From position 40 a key of 44 digits leaves its last four, so the texts are "CORRECAO 1241"
    // and "CORRECAO 9999".
    ev.InfEvento.detEvento.xCorrecao = "CORRECAO " + chave.substr(40);
  }
  // The second line shows whether the event's note was found: PossuiNFe prints S when it was and
  // nothing when it was not.
  const std::string modeloEvento = ModeloTextoFr(
      "<banda tipo=\"titulo\" altura=\"20\"><texto x=\"0\" y=\"0\" largura=\"190\" altura=\"5\">EVENTO [Eventos.\"ChaveAcesso\"] [Eventos.\"xCorrecao\"]</texto>"
      "<texto x=\"0\" y=\"6\" largura=\"190\" altura=\"5\">NFE=[PossuiNFe] NOTA=[Identificacao.\"NNF\"]</texto></banda>");
  danfe_ = std::make_shared<TZUZiNFeDANFCEFR>();  // a fresh printer: no document name
  danfe_->Sistema = "VEXOLL PDV";
  danfe_->MostraPreview = false;
  danfe_->SetPathPDF(dir_ / "ev");
  danfe_->SetFastFileEvento(modeloEvento);
  danfe_->SetZUZiNFE(&componente_);
  danfe_->ImprimirEVENTOPDF(nullptr);
  // The name is the event's identifier without its "ID", followed by the fixed ending.
  const std::string primeiro = dir_ / ("ev/110110" + kChaveFr2 + "01-procEventoNFe.pdf");
  ASSERT_TRUE(std::filesystem::exists(primeiro));
  EXPECT_NE(InfoPdfFr(primeiro).find("Title:           Eventos Nota Fiscal Eletrônica"), std::string::npos);
  EXPECT_NE(TextoPdfFr(primeiro).find("NFE=S NOTA="), std::string::npos);
  const std::string segundo = dir_ / ("ev/110110" + std::string(44, '9') + "01-procEventoNFe.pdf");
  EXPECT_EQ(danfe_->ArquivoPDF(), segundo);
  // No note has this key: PossuiNFe is empty, and the report still prints instead of failing.
  EXPECT_NE(TextoPdfFr(segundo).find("NFE= NOTA="), std::string::npos);
  danfe_->Impressora = "DANFE-A4";
  danfe_->ImprimirEVENTO(nullptr);
  // The PDF exports before this sent nothing to the spooler, so the two events printed together
  // are its first and only job.
  ASSERT_EQ(spooler_->jobs.size(), 1u);
  const std::string trabalho = TextoDoTrabalho(0);
  EXPECT_NE(trabalho.find("CORRECAO 1241"), std::string::npos) << trabalho;
  EXPECT_NE(trabalho.find("CORRECAO 9999"), std::string::npos);

  // Voiding.
  auto inut = std::make_shared<invoice::evento::TInutNFe>();
  // As with events, the "ID" in front is dropped when the file is named. The folder is still the
  // one set for the events.
  inut->RetInutNFe.Id = "ID35241234567800019565001000000010000000010";
  inut->RetInutNFe.nNFIni = 10;
  componente_.SetInutNFe(inut);
  danfe_->SetFastFileInutilizacao(ModeloTextoFr(
      "<banda tipo=\"titulo\" altura=\"20\"><texto x=\"0\" y=\"0\" largura=\"190\" altura=\"5\">INUTILIZADAS DE [Inutilizacao.\"nNFIni\"]</texto></banda>"));
  danfe_->ImprimirINUTILIZACAOPDF(nullptr);
  EXPECT_EQ(danfe_->ArquivoPDF(), dir_ / "ev/35241234567800019565001000000010000000010-procInutNFe.pdf");
  EXPECT_NE(TextoPdfFr(danfe_->ArquivoPDF()).find("INUTILIZADAS DE 10"), std::string::npos);
}

TEST_F(DanfeFRTest, ObjectsMarginsAndErrors) {
  invoice::TNFe& n = Nota();
  // `preparar` changes the shared note just before it is printed and may be empty. The changes add
  // up: the third case still prints a note in contingency without a protocol, so it checks nothing
  // but the tax line.
  struct CasoObjetos {
    std::string nome;
    std::function<void()> preparar;
    std::vector<std::string> presentes, ausentes;
  };
  const std::vector<CasoObjetos> casos = {
      {"normal", nullptr, {"Tributos totais"}, {"EMITIDA EM CONTINGÊNCIA"}},
      {"contingência",
       [&] {
         n.Ide.tpEmis = invoice::TdfeTipoEmissao::teOffLine;
         n.procNFe.nProt.clear();
       },
       {"EMITIDA EM CONTINGÊNCIA", "Pendente de autorização"},
       {}},
      {"sem tributos", [&] { n.Total.ICMSTot.vTotTrib = platform::Currency(); }, {}, {"Tributos totais"}},
  };
  for (const auto& caso : casos) {
    if (caso.preparar) caso.preparar();
    danfe_->ImprimirDANFEPDF(&n);
    const std::string texto = TextoPdfFr(danfe_->ArquivoPDF());
    for (const auto& t : caso.presentes) EXPECT_NE(texto.find(t), std::string::npos) << caso.nome << ": " << t;
    for (const auto& t : caso.ausentes) EXPECT_EQ(texto.find(t), std::string::npos) << caso.nome << ": " << t;
  }
  // No logo hides the title band and the logo; objects the template lacks are skipped.
  auto& dm = danfe_->dmDanfe();
  // Prepares without printing, so that the report's objects can be looked at as they would be
  // printed.
  ASSERT_TRUE(dm.PrepareReport(&n));
  EXPECT_FALSE(dm.frxReport().FindObject("ReportTitle1")->Visible);
  EXPECT_FALSE(dm.frxReport().FindObject("ImgLogo")->Visible);
  // An object the template does not have is returned as null, so code that changes objects by name
  // has to test for it. The two lookups above rely on the A4 template having theirs.
  EXPECT_EQ(dm.frxReport().FindObject("PageHeader2"), nullptr);

  // Margins: 0 keeps the template's left margin (7 mm), 20 puts the text 20 mm in.
  auto esquerda = [&](double margem) {
    danfe_->MargemEsquerda = margem;
    danfe_->ImprimirDANFEPDF(&n);
    const std::string html = TextoPdfFr(danfe_->ArquivoPDF(), {"-bbox"});
    double menor = 1e9;
    for (const auto& m : test::RegexTodos(html, "xMin=\"([0-9.]+)\""))
      menor = std::min(menor, std::stod(m[1]));
    return menor / 72 * 25.4;
  };
  // The 0 is not taken as a margin of zero; it leaves the 7 mm of the template in force. The
  // tolerance of 0.6 mm is about 1.7 points.
  EXPECT_NEAR(esquerda(0), 7, 0.6);
  EXPECT_NEAR(esquerda(20), 20, 0.6);

  // From here the fixture's printer has no component, which the first of the error cases below
  // needs.
  danfe_->SetZUZiNFE(nullptr);
  // This printer has a template for each kind of document, so the errors below come from the
  // component or from what it lacks.
  auto sem = std::make_shared<TZUZiNFeDANFEFR>();
  sem->SetFastFile(ModeloA4Fr());
  sem->SetFastFileEvento(ModeloA4Fr());
  sem->SetFastFileInutilizacao(ModeloA4Fr());
  invoice::TZUZiNFe vazio;
  // The order counts: the third call links `sem` to the empty component, and the fourth needs that
  // link to get as far as the voiding error.
  const std::vector<std::pair<std::function<void()>, std::string>> erros = {
      {[&] { danfe_->ImprimirDANFE(nullptr); }, "Propriedade ZUZiNFe não assinalada."},
      {[&] { sem->ImprimirEVENTOPDF(nullptr); }, "Propriedade ZUZiNFe não assinalada."},
      {[&] { sem->SetZUZiNFE(&vazio); sem->ImprimirEVENTOPDF(nullptr); }, "Evento não foi assinalado."},
      {[&] { sem->ImprimirINUTILIZACAOPDF(nullptr); }, "INUTILIZAÇÃO não foi assinalada."},
      {[&] { danfe_->ImprimirDANFEResumidoPDF(&n); }, "ImprimirDANFEResumidoPDF não implementado em: TZUZiNFeDANFCEFR"},
  };
  for (const auto& [chamada, erro] : erros) EXPECT_EQ(test::ErrorOf<platform::Exception>(chamada), erro);
  // `vazio` was declared after `sem` and is destroyed first, so the link is undone while both
  // still exist.
  sem->SetZUZiNFE(nullptr);
}

// Each shipped template marks a homologation note and one issued in contingency, for every
// model, and only those; the query line stands only with an address to query.
TEST_F(DanfeFRTest, EveryShippedTemplateMarksHomologationAndContingencyOnlyWhenSo) {
  using invoice::TdfeTipoAmbiente;
  using invoice::TdfeTipoEmissao;
  // One print: the template, the note's model, environment and form of issue, the texts that have
  // to be on the page and those that must not be.
  struct Caso {
    const char* modelo;
    int mod;
    TdfeTipoAmbiente amb;
    TdfeTipoEmissao emis;
    std::vector<std::string> presentes, ausentes;
  };
  const std::string homologacao = "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
  const std::string consulta = "Consulte pela Chave de Acesso em";
  // Only the number is compared. The value given to the printer also has a date and time after it.
  const std::string protocolo = "PROTOCOLO DE AUTORIZAÇÃO DE USO: 135240000012345";
  const std::vector<Caso> casos = {
      {"DANFeNFCe_A4.fr3", 65, TdfeTipoAmbiente::taHomologacao, TdfeTipoEmissao::teNormal,
       {homologacao, consulta, protocolo}, {"CONTINGÊNCIA"}},
      {"DANFeNFCe_Vexoli.fr3", 65, TdfeTipoAmbiente::taHomologacao, TdfeTipoEmissao::teNormal,
       {homologacao, consulta, protocolo}, {"CONTINGÊNCIA"}},
      {"DANFeNFCe_A4.fr3", 65, TdfeTipoAmbiente::taProducao, TdfeTipoEmissao::teNormal, {consulta, protocolo},
       {"HOMOLOGAÇÃO", "SEM VALOR FISCAL", "CONTINGÊNCIA"}},
      {"DANFeNM_A4.fr3", 0, TdfeTipoAmbiente::taHomologacao, TdfeTipoEmissao::teNormal,
       {"SEM VALOR FISCAL", protocolo}, {"CONTINGÊNCIA", "Consulte"}},
      {"DANFeNM_Vexoli.fr3", 0, TdfeTipoAmbiente::taHomologacao, TdfeTipoEmissao::teNormal,
       {"SEM VALOR FISCAL", protocolo}, {"CONTINGÊNCIA", "Consulte"}},
      {"DANFeNM_A4.fr3", 0, TdfeTipoAmbiente::taProducao, TdfeTipoEmissao::teNormal, {protocolo},
       {"SEM VALOR FISCAL", "CONTINGÊNCIA", "Consulte"}},
      // In contingency the value is the contingency key, no protocol: the line is left out.
      {"DANFeNM_A4.fr3", 0, TdfeTipoAmbiente::taProducao, TdfeTipoEmissao::teContingencia,
       {"EMITIDA EM CONTINGÊNCIA"}, {"SEM VALOR FISCAL", "Consulte", "PROTOCOLO DE AUTORIZAÇÃO"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.modelo) + " mod " + std::to_string(c.mod));
    // Each case starts from a single fresh note, so nothing an earlier case changed stays in the
    // page. The earlier reference ends here.
    componente_.NotasFiscais().Clear();
    invoice::TNFe& n = Nota();
    n.Ide.modelo = c.mod;
    n.Ide.tpAmb = c.amb;
    n.Ide.tpEmis = c.emis;
    // The protocol is set on the printer for every case, also the one in contingency, where the
    // line must be absent all the same.
    danfe_->ProtocoloNFe = "135240000012345 - 15/05/2024 10:14:35";
    danfe_->SetFastFile(VX_SOURCE_DIR + "/Report/" + c.modelo);
    danfe_->ImprimirDANFEPDF(&n);
    // The words are joined because the narrow templates break these sentences over lines, and a
    // search in the plain layout would miss them.
    const std::string texto = PalavrasFr(danfe_->ArquivoPDF());
    for (const auto& p : c.presentes) EXPECT_NE(texto.find(p), std::string::npos) << p << "\n" << texto;
    for (const auto& a : c.ausentes) EXPECT_EQ(texto.find(a), std::string::npos) << a << "\n" << texto;
  }
}

// An NFC-e issued off line and not yet authorised, in homologation, on A4: the three lines of
// its fiscal message stay above the items, the authority's bold markup is bold text, not
// tags, and the protocol line, which has no value, is left out.
TEST_F(DanfeFRTest, TheContingencyPageIsReadable) {
  invoice::TNFe& n = Nota();
  n.Ide.tpEmis = invoice::TdfeTipoEmissao::teOffLine;
  // Without a protocol number and with a zero date of receipt the note counts as not yet
  // authorised. ProtocoloNFe is not set either, so the protocol line has no value.
  n.procNFe.nProt.clear();
  n.procNFe.dhRecbto = platform::TDateTime(0);
  danfe_->ImprimirDANFEPDF(&n);
  const std::string pdf = danfe_->ArquivoPDF();
  const std::string texto = PalavrasFr(pdf);
  // The two texts differ in the capital of "Autorização" and stand in different places of the
  // page, so finding one does not stand for the other.
  for (const std::string p : {"EMITIDA EM CONTINGÊNCIA Pendente de autorização EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - "
                              "SEM VALOR FISCAL",
                              "EMITIDA EM CONTINGÊNCIA Pendente de Autorização"})
    EXPECT_NE(texto.find(p), std::string::npos) << p << "\n" << texto;
  EXPECT_EQ(texto.find("<b>"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("PROTOCOLO DE AUTORIZAÇÃO"), std::string::npos) << texto;
  // Positions are measured from the top, so the message is above the heading when its bottom is no
  // greater than the heading's top. The same is then asked of the heading and "ARROZ", the word
  // looked for as an item.
  const auto mensagem = AlturaDaPalavraFr(pdf, "HOMOLOGAÇÃO");
  const auto cabecalho = AlturaDaPalavraFr(pdf, "Código");
  EXPECT_LE(mensagem.second, cabecalho.first);
  const auto item = AlturaDaPalavraFr(pdf, "ARROZ");
  EXPECT_LE(cabecalho.second, item.first);
  // The markup's text is bold: its font is the bold face.
  const auto fontes = test::Run({"pdffonts", pdf});
  EXPECT_NE(fontes.Out.find("Bold"), std::string::npos) << fontes.Out;
}

// A note whose items run over several A4 pages heads the items on each page.
TEST_F(DanfeFRTest, ContinuationPagesRepeatTheItemsHeading) {
  invoice::TNFe& n = Nota();
  // Enough items to pass the end of the first A4 page; the check on the page count below guards
  // that assumption.
  for (int i = 0; i < 120; ++i)
    test_escpos::NovoItem(n, std::to_string(1000 + i), "PRODUTO " + std::to_string(i), 1, "UN", 1, 1);
  danfe_->ImprimirDANFEPDF(&n);
  const std::string pdf = danfe_->ArquivoPDF();
  const std::string info = InfoPdfFr(pdf);
  const auto paginas = test::RegexBusca(info, "Pages: +([0-9]+)");
  ASSERT_FALSE(paginas.empty()) << info;
  ASSERT_GE(std::stoi(paginas[1]), 2);
  for (int p = 1; p <= std::stoi(paginas[1]); ++p) {
    const std::string texto = PalavrasFr(pdf, p);
    // A page without items, such as one with the totals alone, need not have the heading.
    if (texto.find("PRODUTO") == std::string::npos) continue;
    // The headings are compared as one run of words, so their order and wording matter but not the
    // gaps between columns.
    EXPECT_NE(texto.find("Código Descrição Qtde UN Vl. Unit. Vl. Total"), std::string::npos) << p << "\n" << texto;
  }
}

// The words of a PDF page with their boxes, in points: pdftotext's -bbox.
struct PalavraFr {
  double xMin, xMax;
  std::string texto;
};
// Returns the words of all pages in one list and puts the width of the first page into `largura`,
// in points. The width is 0 when no page is found, which the caller's check on 80 mm then reports.
std::vector<PalavraFr> PalavrasComCaixaFr(const std::string& pdf, double& largura) {
  const std::string html = TextoPdfFr(pdf, {"-bbox"});
  const auto pagina = test::RegexBusca(html, "<page width=\"([0-9.]+)\"");
  largura = pagina.empty() ? 0 : std::stod(pagina[1]);
  std::vector<PalavraFr> r;
  for (const auto& m : test::RegexTodos(html, "<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"))
    r.push_back({std::stod(m[1]), std::stod(m[2]), m[3]});
  return r;
}

// The 80 mm templates keep every word inside the right margin the DANFE prints with, the money
// column and its headings whole.
TEST_F(DanfeFRTest, The80mmTemplatesKeepEveryWordInsideTheMargin) {
  invoice::TNFe& n = Nota();
  // Wide values are what strains the money column: they print as 123.456,78 and 999.999,99.
  n.Det.Items(0).Prod.vProd = test_escpos::Reais(123456.78);
  n.Total.ICMSTot.vProd = test_escpos::Reais(999999.99);
  n.Total.ICMSTot.vNF = test_escpos::Reais(999999.99);
  for (const char* nome : {"DANFeNFCe_Vexoli.fr3", "DANFeNM_Vexoli.fr3"}) {
    SCOPED_TRACE(nome);
    danfe_->SetFastFile(VX_SOURCE_DIR + "/Report/" + nome);
    danfe_->ImprimirDANFEPDF(&n);
    double largura = 0;
    const auto palavras = PalavrasComCaixaFr(danfe_->ArquivoPDF(), largura);
    // 80 / 25.4 * 72 is 226.8 points, the width of the roll.
    ASSERT_NEAR(largura, 80 / 25.4 * 72, 0.5);
    ASSERT_FALSE(palavras.empty());
    // The right margin is in millimetres and is turned into points before it is taken off the
    // width: a margin of 5 mm, for example, would be 14.2 points and leave 212.6.
    const double margem = largura - danfe_->MargemDireita / 25.4 * 72;
    for (const auto& p : palavras) EXPECT_LE(p.xMax, margem) << p.texto;
    const std::string texto = PalavrasFr(danfe_->ArquivoPDF());
    // A value that wrapped would come back with a blank in the middle and not match, so this also
    // catches a break that stays inside the margin.
    for (const std::string inteiro : {"Vl. Total", "Valor pago R$", "123.456,78", "999.999,99"})
      EXPECT_NE(texto.find(inteiro), std::string::npos) << inteiro << "\n" << texto;
  }
}

// Every page of a DANFE that runs over pages says what the note is: homologation, cancelled.
TEST_F(DanfeFRTest, EveryPageCarriesTheNotesMarks) {
  invoice::TNFe& n = Nota();
  // There have to be enough items for at least two pages with each template, which is checked for
  // each one below.
  for (int i = 0; i < 300; ++i)
    test_escpos::NovoItem(n, std::to_string(1000 + i), "PRODUTO " + std::to_string(i), 1, "UN", 1, 1);
  // This status is what makes the note print as cancelled, while it stays a homologation note:
  // both marks are due together.
  n.procNFe.cStat = 101;
  danfe_->ProtocoloNFe = "135240000012345 - 15/05/2024 10:14:35";
  struct Caso {
    const char* modelo;
    int mod;
    std::vector<std::string> marcas;
  };
  const Caso casos[] = {
      {"DANFeNFCe_A4.fr3", 65, {"EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", "NFE CANCELADA"}},
      {"DANFeNM_A4.fr3", 0, {"SEM VALOR FISCAL", "NFE CANCELADA"}},
      {"DANFeNFCe_Vexoli.fr3", 65, {"EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", "NFE CANCELADA"}},
      {"DANFeNM_Vexoli.fr3", 0, {"SEM VALOR FISCAL", "NFE CANCELADA"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modelo);
    // One note serves all four templates; only its model changes, and the file is written anew
    // each time.
    n.Ide.modelo = c.mod;
    danfe_->SetFastFile(VX_SOURCE_DIR + "/Report/" + c.modelo);
    danfe_->ImprimirDANFEPDF(&n);
    const std::string pdf = danfe_->ArquivoPDF();
    const auto paginas = test::RegexBusca(InfoPdfFr(pdf), "Pages: +([0-9]+)");
    ASSERT_FALSE(paginas.empty());
    ASSERT_GE(std::stoi(paginas[1]), 2);
    for (int p = 1; p <= std::stoi(paginas[1]); ++p) {
      const std::string texto = PalavrasFr(pdf, p);
      for (const auto& m : c.marcas) EXPECT_NE(texto.find(m), std::string::npos) << "page " << p << ": " << m;
    }
    // The protocol stands after the items, on the last page.
    const std::string ultima = PalavrasFr(pdf, std::stoi(paginas[1]));
    // For a cancelled note the line has the cancellation's label in place of the authorisation's,
    // with the same protocol number.
    EXPECT_NE(ultima.find("PROTOCOLO DE HOMOLOGAÇÃO DO CANCELAMENTO: 135240000012345"), std::string::npos) << ultima;
  }
}

// Text of the note prints as text, also where it looks like the report's own markup; the
// authority's message keeps the program's bold.
TEST_F(DanfeFRTest, TheNotesTextIsNeverMarkup) {
  invoice::TNFe& n = Nota();
  // Mixes tags the report knows, a "<2M>" that is no tag, a lone ampersand and a line break tag.
  // Each has to come out letter for letter; dropping or obeying one of them would change the
  // product's name on paper.
  n.Det.Items(0).Prod.xProd = "CABO <b>HDMI</b> <2M> & <br>";
  n.Emit.xNome = "LOJA <i>A</i>";
  n.InfAdic.infCpl = "OBS <u>X</u>";
  // Contingency brings in the message that does use bold, so the test covers real markup and
  // look-alike text on one page.
  n.Ide.tpEmis = invoice::TdfeTipoEmissao::teOffLine;
  n.procNFe.nProt.clear();
  danfe_->ImprimirDANFEPDF(&n);
  const std::string texto = PalavrasFr(danfe_->ArquivoPDF());
  for (const std::string literal : {"CABO <b>HDMI</b> <2M> & <br>", "LOJA <i>A</i>", "OBS <u>X</u>"})
    EXPECT_NE(texto.find(literal), std::string::npos) << literal << "\n" << texto;
  EXPECT_EQ(texto.find("<b>EMITIDA"), std::string::npos) << texto;
  // Shows that the message was printed at all; without this the check for a literal tag above
  // would also pass on a page that lacks it.
  EXPECT_NE(texto.find("EMITIDA EM CONTINGÊNCIA Pendente de Autorização"), std::string::npos) << texto;
}

}  // namespace
}  // namespace vx::printing
