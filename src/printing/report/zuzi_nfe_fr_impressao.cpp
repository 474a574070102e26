// The printing side of the report data module: templates, preparation, print and PDF.
#include <qrencode.h>

#include <filesystem>
#include <fstream>

#include "core/functions.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/model/evento_modelo.h"
#include "platform/text.h"
#include "printing/report/zuzi_nfe_fr.h"

namespace vx::printing {

namespace {

constexpr std::string_view kTituloNFeImp = "Nota Fiscal Eletrônica";
constexpr std::string_view kTituloEventoImp = "Eventos Nota Fiscal Eletrônica";
constexpr std::string_view kTituloInutImp = "Inutilização de Numeração";

// Version 0 lets the library choose the smallest symbol that fits the text at error correction
// level M. Text that cannot be encoded, the empty text included, gives a null code and so a bitmap
// with no cells, not an error.
TfrxBitmap QrCodeImp(const std::string& ATexto) {
  TfrxBitmap b;
  QRcode* qr = QRcode_encodeData(static_cast<int>(ATexto.size()), reinterpret_cast<const unsigned char*>(ATexto.data()),
                                 0, QR_ECLEVEL_M);
  if (!qr) return b;
  b.Largura = b.Altura = qr->width;
  b.Celulas.resize(static_cast<std::size_t>(qr->width) * static_cast<std::size_t>(qr->width));
  // Only the lowest bit of each library byte says whether the module is dark; the other bits are
  // bookkeeping and must be masked off.
  for (std::size_t i = 0; i < b.Celulas.size(); ++i) b.Celulas[i] = qr->data[i] & 1;
  QRcode_free(qr);
  return b;
}

}  // namespace

void TZUZiNFeFRClass::CarregaModelo(const std::string& AModelo, const std::string& AQual) {
  const std::string modelo = platform::Trim(AModelo);
  if (modelo.empty()) throw EZUZiNFeDANFEFR("Caminho do arquivo de impressão " + AQual + " não assinalado.");
  // The length test comes first because substr would be given a wrapped-around start on a text
  // shorter than four characters. "danfe.fr3" ends in ".FR3" once upper-cased and goes on to the
  // file check; anything else is loaded as template text, untrimmed.
  if (modelo.size() < 4 || core::UpperCase(modelo.substr(modelo.size() - 4)) != ".FR3") {
    FfrxReport->LoadFromText(AModelo);
    return;
  }
  std::error_code ec;
  // With the error code overload a path that cannot be examined counts as not being a file, so the
  // caller gets the printer's own exception and not a filesystem one.
  if (!std::filesystem::is_regular_file(modelo, ec))
    throw EZUZiNFeDANFEFR("Caminho do arquivo de impressão " + AQual + " \"" + modelo + "\" inválido.");
  FfrxReport->LoadFromFile(modelo);
}

void TZUZiNFeFRClass::AplicaOpcoes(bool) {
  // Copies, printer and document name are read when the job is sent; the dialogs,
  // progress window and preview settings have no window here, and the engine always
  // prepares silently.
  if (!FDANFEClassOwner->NomeDocumento().empty()) FfrxReport->Name = FDANFEClassOwner->NomeDocumento();
}

// Both note pointers must be set before the data is loaded and laid out: the loaders and
// AntesDeImprimir read FNFe, while the QR code fallback needs the non-const FNFeImpressao. ALimpar
// true starts a new set of pages; false adds this note's pages to those already prepared.
bool TZUZiNFeFRClass::Preparar(invoice::TNFe* ANFe, bool ALimpar) {
  SetNFe(ANFe);
  FNFeImpressao = ANFe;
  CarregaDadosNFe();
  return FfrxReport->PrepareReport(ALimpar);
}

// An owner margin replaces the page's own only when it is above zero. With MargemSuperior 5 and
// the other three at 0, each page gets a top margin of 5 and keeps its remaining margins.
void TZUZiNFeFRClass::AjustaMargensReports() {
  const TZUZiDFeDANFeReport& o = *FDANFEClassOwner;
  for (int32_t p = 0; p < FfrxReport->PageCount(); ++p) {
    double topo = 0, inferior = 0, esquerda = 0, direita = 0;
    FfrxReport->PageMargins(p, topo, inferior, esquerda, direita);
    if (o.MargemSuperior > 0) topo = o.MargemSuperior;
    if (o.MargemInferior > 0) inferior = o.MargemInferior;
    if (o.MargemEsquerda > 0) esquerda = o.MargemEsquerda;
    if (o.MargemDireita > 0) direita = o.MargemDireita;
    FfrxReport->SetPageMargins(p, topo, inferior, esquerda, direita);
  }
}

bool TZUZiNFeFRClass::PrepareReport(invoice::TNFe* ANFe) {
  SetDataSetsToFrxReport();
  // The data sets are registered before the template is loaded and filled only afterwards, in
  // Preparar.
  FfrxReport->RegisterDataSets(FDataSetsHabilitados);
  CarregaModelo(FastFile, "do DANFE");
  AplicaOpcoes(true);
  bool ok = false;
  bool carregou = false;
  if (ANFe) {
    ok = Preparar(ANFe, true);
    carregou = true;
  } else {
    invoice::TZUZiNFe* componente = FDANFEClassOwner->ZUZiNFE();
    if (!componente) throw EZUZiNFeDANFEFR("Propriedade ZUZiNFe não assinalada.");
    auto& notas = componente->NotasFiscais();
    const int32_t indice = FDANFEClassOwner->IndexImpressaoIndividual();
    // Zero or a negative index means the whole list: the first note clears the old pages and the
    // later ones are appended. A positive index counts from 1, so 2 selects Items(1).
    if (indice <= 0) {
      for (int i = 0; i < notas.Count(); ++i) {
        ok = Preparar(&notas.Items(i).NFe(), i == 0);
        carregou = true;
      }
    } else if (indice <= notas.Count()) {
      ok = Preparar(&notas.Items(indice - 1).NFe(), true);
      carregou = true;
    }
  }
  // An empty list or an index beyond the last note prepares nothing: the margins are left alone
  // and the result is false.
  if (carregou) AjustaMargensReports();
  return ok;
}

bool TZUZiNFeFRClass::PrepareReportEvento(invoice::TNFe* ANFe) {
  SetDataSetsToFrxReport();
  FfrxReport->RegisterDataSets(FDataSetsHabilitados);
  CarregaModelo(FastFileEvento, "do EVENTO");
  AplicaOpcoes(false);
  TZUZiDFeDANFeReport& o = *FDANFEClassOwner;
  // Events count from 1 and 0 means none was chosen, so the first is taken. This must precede
  // CarregaDadosEventos, which reads the same index.
  if (o.IndexImpressaoEventosIndividual() == 0) o.SetIndexImpressaoEventosIndividual(1);
  // Index -2 is the mark ImprimirEVENTO sets for a batch: from its second event on, the pages are
  // added to the previous ones. It has to be evaluated here because the search for the note below
  // may overwrite that index.
  const bool limpar = !(o.IndexImpressaoIndividual() == -2 && o.IndexImpressaoEventosIndividual() > 1);
  invoice::TZUZiNFe* componente = o.ZUZiNFE();
  if (!componente) throw EZUZiNFeDANFEFR("Propriedade ZUZiNFe não assinalada.");
  const auto eventos = componente->EventoNFe();
  if (!eventos) throw EZUZiNFeDANFEFR("Evento não foi assinalado.");
  CarregaDadosEventos();
  invoice::TNFe* nota = ANFe;
  const int32_t indiceEvento = o.IndexImpressaoEventosIndividual();
  // Without a note from the caller, the event's own note is looked for among the loaded ones by
  // its access key.
  if (!nota && indiceEvento >= 1 && indiceEvento <= eventos->Evento.Count()) {
    const std::string id = core::TrazSomenteNumeros(eventos->Evento.Items(indiceEvento - 1).InfEvento.id);
    // The digits of an event id are six for the event type, 44 for the access key, then the
    // sequence number. From 110111 + key + 01, substr(6, 44) yields the key. Six digits or fewer
    // give an empty key, which stops the loop from running, so a note without an ID is not taken
    // as a match.
    const std::string chave = id.size() > 6 ? id.substr(6, 44) : std::string();
    auto& notas = componente->NotasFiscais();
    for (int i = 0; i < notas.Count() && !chave.empty(); ++i)
      if (platform::SameText(core::TrazSomenteNumeros(notas.Items(i).NFe().infNFe.ID()), chave)) {
        nota = &notas.Items(i).NFe();
        o.SetIndexImpressaoIndividual(i + 1);
        break;
      }
  }
  // Clearing first keeps a PossuiNFe set for an earlier event from showing up on one whose note
  // was not found.
  FfrxReport->ClearVariables();
  if (nota) {
    FfrxReport->SetVariable("PossuiNFe", "'S'");
    SetNFe(nota);
    FNFeImpressao = nota;
    CarregaDadosNFe();
  } else {
    SetNFe(nullptr);
    // With no note, AntesDeImprimir returns at once and leaves the template's objects as designed.
    FNFeImpressao = nullptr;
  }
  const bool ok = FfrxReport->PrepareReport(limpar);
  AjustaMargensReports();
  // Back to "none chosen", so a later call that sets no index starts again at the first event.
  o.SetIndexImpressaoEventosIndividual(0);
  return ok;
}

// The note argument is ignored: a voiding concerns a range of numbers and not a note, so both note
// pointers are cleared before the layout.
bool TZUZiNFeFRClass::PrepareReportInutilizacao(invoice::TNFe*) {
  SetDataSetsToFrxReport();
  FfrxReport->RegisterDataSets(FDataSetsHabilitados);
  CarregaModelo(FastFileInutilizacao, "de INUTILIZAÇÃO");
  AplicaOpcoes(false);
  invoice::TZUZiNFe* componente = FDANFEClassOwner->ZUZiNFE();
  if (!componente) throw EZUZiNFeDANFEFR("Propriedade ZUZiNFe não assinalada.");
  if (!componente->InutNFe()) throw EZUZiNFeDANFEFR("INUTILIZAÇÃO não foi assinalada.");
  SetNFe(nullptr);
  FNFeImpressao = nullptr;
  CarregaDadosInutilizacao();
  const bool ok = FfrxReport->PrepareReport(true);
  AjustaMargensReports();
  return ok;
}

// A blank template setting is answered with null here, whereas PrepareReport would raise an
// exception for it. The returned report stays owned by this object, and the next preparation
// changes it. The two methods below follow the same rule.
TfrxReport* TZUZiNFeFRClass::GetPreparedReport() {
  if (platform::Trim(FastFile).empty()) return nullptr;
  return PrepareReport(nullptr) ? FfrxReport.get() : nullptr;
}

TfrxReport* TZUZiNFeFRClass::GetPreparedReportEvento() {
  if (platform::Trim(FastFileEvento).empty()) return nullptr;
  return PrepareReportEvento(nullptr) ? FfrxReport.get() : nullptr;
}

TfrxReport* TZUZiNFeFRClass::GetPreparedReportInutilizacao() {
  if (platform::Trim(FastFileInutilizacao).empty()) return nullptr;
  return PrepareReportInutilizacao(nullptr) ? FfrxReport.get() : nullptr;
}

void TZUZiNFeFRClass::MostrarOuImprimir() {
  const TZUZiDFeDANFeReport& o = *FDANFEClassOwner;
  if (o.MostraPreview) FfrxReport->ShowPreparedReport();
  TfrxOpcoesImpressao opcoes;
  opcoes.Copies = o.NumCopias();
  opcoes.ShowDialog = o.MostraSetup;
  opcoes.ShowProgress = o.MostraStatus;
  opcoes.PrintMode = PrintMode;
  opcoes.PrintOnSheet = PrintOnSheet;
  opcoes.Printer = o.Impressora;
  // The job is named after the report, whose Name AplicaOpcoes takes from the owner's document
  // name if there is one; an empty Name becomes "DANFE".
  FfrxReport->Print(opcoes, FfrxReport->Name.empty() ? std::string("DANFE") : FfrxReport->Name);
}

void TZUZiNFeFRClass::ImprimirDANFE(invoice::TNFe* ANFe) {
  // A negative index makes PrepareReport(nullptr) go through the whole list. ImprimirDANFEResumido
  // leaves the index as the caller set it, so it can print a single note.
  FDANFEClassOwner->SetIndexImpressaoIndividual(-1);
  if (PrepareReport(ANFe)) MostrarOuImprimir();
}

void TZUZiNFeFRClass::ImprimirDANFEResumido(invoice::TNFe* ANFe) {
  if (PrepareReport(ANFe)) MostrarOuImprimir();
}

void TZUZiNFeFRClass::Exportar(const std::string& AArquivo, const std::string& ATitulo, std::string* AStream) {
  const TZUZiDFeDANFeReport& o = *FDANFEClassOwner;
  TfrxMetadadosPDF m;
  m.Author = m.Creator = m.Producer = o.Sistema;
  m.Title = m.Subject = m.Keywords = ATitulo;
  m.EmbeddedFonts = IncorporarFontesPdf;
  m.Background = IncorporarBackgroundPdf;
  m.PrintOptimized = OtimizaImpressaoPdf;
  std::string pdf = FfrxReport->ExportPDF(m);
  // The stream receives the PDF by replacement, not by appending, and FArquivoPDF is left
  // untouched because no file was written.
  if (AStream) {
    *AStream = std::move(pdf);
    return;
  }
  const std::filesystem::path caminho(AArquivo);
  // A bare file name has no parent path, and there is then no folder to create.
  if (caminho.has_parent_path()) std::filesystem::create_directories(caminho.parent_path());
  std::ofstream f(AArquivo, std::ios::binary | std::ios::trunc);
  f.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
  f.close();
  // Closing first flushes the buffer, so a full disk shows up in this test as well as a failed
  // open. FArquivoPDF is set only after it and so names a file that was completely written.
  if (!f) throw EZUZiNFeDANFEFR("Não foi possível gravar o arquivo PDF \"" + AArquivo + "\".");
  FArquivoPDF = AArquivo;
}

void TZUZiNFeFRClass::ImprimirDANFEPDF(invoice::TNFe* ANFe, std::string* AStream) {
  TZUZiDFeDANFeReport& o = *FDANFEClassOwner;
  invoice::TZUZiNFe* componente = o.ZUZiNFE();
  const int32_t notas = componente ? componente->NotasFiscais().Count() : (ANFe ? 1 : 0);
  if (!componente && !ANFe) throw EZUZiNFeDANFEFR("Propriedade ZUZiNFe não assinalada.");
  FArquivoPDF.clear();
  // Several notes going to one file (a document name, or a stream) all land in it: each
  // note's pages are added to the ones before and the whole is written again.
  const bool juntar = !ANFe && (AStream || !o.NomeDocumento().empty());
  for (int32_t i = 1; i <= notas; ++i) {
    o.SetIndexImpressaoIndividual(i);
    invoice::TNFe* nota = ANFe ? ANFe : &componente->NotasFiscais().Items(i - 1).NFe();
    SetDataSetsToFrxReport();
    FfrxReport->RegisterDataSets(FDataSetsHabilitados);
    CarregaModelo(FastFile, "do DANFE");
    AplicaOpcoes(true);
    // With three notes and the document name "lote.pdf", note 1 clears the pages and notes 2 and 3
    // append, so the last write holds all three. With neither a name nor a stream, every note
    // clears the pages and goes to a file named after its own key.
    const bool ok = Preparar(nota, !juntar || i == 1);
    AjustaMargensReports();
    if (!ok) {
      // A failed note does not stop the loop; a later note that succeeds sets the name again.
      FArquivoPDF.clear();
      continue;
    }
    const std::string nome = !o.NomeDocumento().empty()
                                 ? o.NomeDocumento()
                                 : core::TrazSomenteNumeros(nota->infNFe.ID()) + "-nfe.pdf";
    Exportar(o.PathPDF() + nome, std::string(kTituloNFeImp), AStream);
  }
}

void TZUZiNFeFRClass::ImprimirEVENTO(invoice::TNFe*) {
  TZUZiDFeDANFeReport& o = *FDANFEClassOwner;
  invoice::TZUZiNFe* componente = o.ZUZiNFE();
  const auto eventos = componente ? componente->EventoNFe() : nullptr;
  const int32_t n = eventos ? eventos->Evento.Count() : 0;
  bool ok = false;
  for (int32_t i = 1; i <= n; ++i) {
    // Set again on each pass because PrepareReportEvento replaces it with the note's position when
    // it finds the note, and resets the event index to 0.
    o.SetIndexImpressaoIndividual(-2);
    o.SetIndexImpressaoEventosIndividual(i);
    ok = PrepareReportEvento(nullptr);
  }
  // The events were gathered into one set of pages, so a single job is sent after the loop. With
  // no component or no events, ok stays false and nothing is printed.
  if (ok) MostrarOuImprimir();
}

void TZUZiNFeFRClass::ImprimirEVENTOPDF(invoice::TNFe* ANFe, std::string* AStream) {
  TZUZiDFeDANFeReport& o = *FDANFEClassOwner;
  invoice::TZUZiNFe* componente = o.ZUZiNFE();
  if (!componente) throw EZUZiNFeDANFEFR("Propriedade ZUZiNFe não assinalada.");
  const auto eventos = componente->EventoNFe();
  if (!eventos) throw EZUZiNFeDANFEFR("Evento não foi assinalado.");
  FArquivoPDF.clear();
  for (int32_t i = 1; i <= eventos->Evento.Count(); ++i) {
    // Using -1 and not -2 makes PrepareReportEvento clear the pages for each event, so an export
    // holds that event alone.
    o.SetIndexImpressaoIndividual(-1);
    o.SetIndexImpressaoEventosIndividual(i);
    if (!PrepareReportEvento(ANFe)) {
      FArquivoPDF.clear();
      continue;
    }
    o.SetIndexImpressaoIndividual(i);
    const std::string nome =
        !o.NomeDocumento().empty()
            ? o.NomeDocumento()
            : core::TrazSomenteNumeros(eventos->Evento.Items(i - 1).InfEvento.id) + "-procEventoNFe.pdf";
    Exportar(o.PathPDF() + nome, std::string(kTituloEventoImp), AStream);
  }
}

void TZUZiNFeFRClass::ImprimirINUTILIZACAO(invoice::TNFe* ANFe) {
  if (PrepareReportInutilizacao(ANFe)) MostrarOuImprimir();
}

void TZUZiNFeFRClass::ImprimirINUTILIZACAOPDF(invoice::TNFe* ANFe, std::string* AStream) {
  FArquivoPDF.clear();
  if (!PrepareReportInutilizacao(ANFe)) return;
  const TZUZiDFeDANFeReport& o = *FDANFEClassOwner;
  std::string nome = platform::Trim(o.NomeDocumento());
  if (nome.empty()) {
    // Neither pointer can be null here: PrepareReportInutilizacao has already raised an exception
    // if the component or its voiding was absent.
    const auto inut = o.ZUZiNFE()->InutNFe();
    nome = core::TrazSomenteNumeros(inut->RetInutNFe.Id) + "-procInutNFe.pdf";
  }
  Exportar(FDANFEClassOwner->PathPDF() + nome, std::string(kTituloInutImp), AStream);
}

// Reduces a field of the first record to a text that the callers only test for being empty. A
// string is returned as it is, a number gives "1" when above zero, and an empty table or another
// type gives "". A VTotTrib of 12.5 therefore becomes "1" and 0 becomes "".
std::string TZUZiNFeFRClass::TextoParametro(TConjuntoDANFE AConjunto, std::string_view ACampo) const {
  const TTabelaMemoria& t = cds(AConjunto);
  if (t.RecordCount() == 0) return "";
  const TValorCampo& v = t.Valor(0, ACampo);
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* d = std::get_if<double>(&v)) return *d > 0 ? "1" : "";
  return "";
}

// Adjusts one template object, recognised by its name, according to the current note. The order of
// the tests matters: a simplified model 55 note has only its logo handled, the contingency bands
// are settled for the other notes, and the rest applies to model 65 alone.
void TZUZiNFeFRClass::AntesDeImprimir(TfrxComponent& AObjeto) {
  if (!FNFe) return;
  const std::string& nome = AObjeto.Name;
  const bool temLogo = !TextoParametro(TConjuntoDANFE::Parametros, "Imagem").empty();
  if (FNFe->Ide.modelo == 55 && FNFe->Ide.tpImp == invoice::TdfeTipoImpressao::tiSimplificado) {
    if (nome == "PageHeader1" || nome == "ImgLogo") AObjeto.Visible = temLogo;
    // The logo lives in that band: a hidden band is not printed, so set it here too.
    if (TfrxComponent* logo = nome == "PageHeader1" ? FfrxReport->FindObject("ImgLogo") : nullptr) logo->Visible = temLogo;
    return;
  }
  // The contingency bands tell how the note was issued, whatever its model.
  if (nome == "ChildContingenciaCabecalho" || nome == "ChildContingenciaIdentificacao") {
    AObjeto.Visible = FNFe->Ide.tpEmis != invoice::TdfeTipoEmissao::teNormal;
    return;
  }
  if (FNFe->Ide.modelo != 65) return;
  if (nome == "ReportTitle1" || nome == "ImgLogo") {
    AObjeto.Visible = temLogo;
    if (TfrxComponent* logo = nome == "ReportTitle1" ? FfrxReport->FindObject("ImgLogo") : nullptr)
      logo->Visible = temLogo;
  } else if (nome.rfind("ImgQrCode", 0) == 0) {
    // The prefix test lets a template hold several codes, such as "ImgQrCode" and "ImgQrCode1".
    // The address stored in the note wins; only when it is blank is one requested from the
    // component.
    std::string texto = platform::Trim(FNFe->infNFeSupl.qrCode);
    if (texto.empty() && FNFeImpressao)
      if (invoice::TZUZiNFe* componente = FDANFEClassOwner->ZUZiNFE()) texto = componente->GetURLQRCode(*FNFeImpressao);
    AObjeto.Picture = QrCodeImp(texto);
  } else if (nome == "Memo25") {
    AObjeto.Visible = !TextoParametro(TConjuntoDANFE::Parametros, "Contingencia_Valor").empty();
  } else if (nome == "ValorTributos") {
    AObjeto.Visible = !TextoParametro(TConjuntoDANFE::CalculoImposto, "VTotTrib").empty();
  }
}

}  // namespace vx::printing
