#pragma once
// The DANFE printers that work through report templates, and their report data module:
// it fills the named, typed data sets the templates read from the invoice model, the
// event list and the number voiding. The set and field names are a contract with every
// template in the field (see danfe_conjuntos.h).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "printing/report/danfe_conjuntos.h"
#include "printing/report/relatorio_fr.h"
#include "printing/report/tabela_memoria.h"
#include "printing/report/zuzi_nfe_danfe.h"

namespace vx::invoice::evento {
class TEventoNFe;
class TRetInutNFe;
}  // namespace vx::invoice::evento

namespace vx::printing {

// The national NF-e portal named in the authenticity note of a DANFE.
inline constexpr std::string_view kEnderecoPortalNacionalNFe = "www.nfe.fazenda.gov.br/portal";
// The credit line of a DANFE whose owner names no system.
inline constexpr std::string_view kCreditoSistemaPadrao = "Impresso por Vexoll WS Local";

// Errors of the template DANFE printers.
class EZUZiNFeDANFEFR : public invoice::EZUZiNFeException {
 public:
  using EZUZiNFeException::EZUZiNFeException;
  std::string ClassName() const override { return "EZUZiNFeDANFEFR"; }
};

// The border icons of a preview window (kept for the settings; there is no window).
enum class TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TConjuntoDe<TBorderIcon>;

class TZUZiNFeFRClass {
 public:
  // The print-side settings (the printers read and write them here).
  std::string FastFile;
  std::string FastFileEvento;
  std::string FastFileInutilizacao;
  bool IncorporarBackgroundPdf = true;
  bool IncorporarFontesPdf = true;
  bool OtimizaImpressaoPdf = true;
  TfrxPrintMode PrintMode = TfrxPrintMode::pmDefault;
  int32_t PrintOnSheet = 0;
  TBorderIcons BorderIcon{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
  bool ExibeCaptionButton = false;
  TfrxZoomMode ZoomModePadrao = TfrxZoomMode::zmDefault;
  bool ThreadSafe = false;

  // AOwner is the owning DANFE printer; none raises EZUZiNFeException.
  explicit TZUZiNFeFRClass(TZUZiDFeDANFeReport* AOwner);
  ~TZUZiNFeFRClass();
  TZUZiNFeFRClass(const TZUZiNFeFRClass&) = delete;
  TZUZiNFeFRClass& operator=(const TZUZiNFeFRClass&) = delete;

  TZUZiDFeDANFeReport& DANFEClassOwner() const { return *FDANFEClassOwner; }
  // The note the loaders read (none: the tables that need one stay empty).
  const invoice::TNFe* NFe() const { return FNFe; }
  void SetNFe(const invoice::TNFe* ANFe) { FNFe = ANFe; }
  // The voiding answer to print; none takes the linked component's.
  void SetInutilizacao(const invoice::evento::TRetInutNFe* AValue) { FInutilizacao = AValue; }

  TTabelaMemoria& cds(TConjuntoDANFE AConjunto) { return *FTabelas[static_cast<std::size_t>(AConjunto)]; }
  const TTabelaMemoria& cds(TConjuntoDANFE AConjunto) const { return *FTabelas[static_cast<std::size_t>(AConjunto)]; }
  // The data sets the report engine is asked to read, in the order it is given them.
  const std::vector<TTabelaMemoria*>& DataSetsHabilitados() const { return FDataSetsHabilitados; }

  void SetDataSetsToFrxReport();
  void CarregaDadosNFe();
  // The event at the owner's individual event index, counted from 1, of the linked
  // component's event list; no such event leaves "Eventos" empty.
  void CarregaDadosEventos();
  void CarregaDadosInutilizacao();

  // The upper-case plain-letter form of a municipality name; other punctuation becomes a
  // blank.
  static std::string CollateBr(std::string_view Str);

  TfrxReport& frxReport() { return *FfrxReport; }
  // The full name of the last PDF file exported; empty after a failed preparation.
  const std::string& ArquivoPDFExportado() const { return FArquivoPDF; }

  // Load the template and lay out the pages; the result is that of the last preparation.
  // ANFe is the note, or none for the linked component's notes (see the print index).
  bool PrepareReport(invoice::TNFe* ANFe);
  bool PrepareReportEvento(invoice::TNFe* ANFe);
  bool PrepareReportInutilizacao(invoice::TNFe* ANFe);
  // The report prepared without a note, or none (no template, or a failed preparation).
  TfrxReport* GetPreparedReport();
  TfrxReport* GetPreparedReportEvento();
  TfrxReport* GetPreparedReportInutilizacao();

  void ImprimirDANFE(invoice::TNFe* ANFe);
  void ImprimirDANFEResumido(invoice::TNFe* ANFe);
  // AStream, when given, receives the PDF instead of a file.
  void ImprimirDANFEPDF(invoice::TNFe* ANFe, std::string* AStream = nullptr);
  void ImprimirEVENTO(invoice::TNFe* ANFe);
  void ImprimirEVENTOPDF(invoice::TNFe* ANFe, std::string* AStream = nullptr);
  void ImprimirINUTILIZACAO(invoice::TNFe* ANFe);
  void ImprimirINUTILIZACAOPDF(invoice::TNFe* ANFe, std::string* AStream = nullptr);

  // The loaders of CarregaDadosNFe, in its order.
  void CarregaParametros();
  void CarregaIdentificacao();
  void CarregaEmitente();
  void CarregaDestinatario();
  void CarregaDadosProdutos();
  void CarregaCalculoImposto();
  void CarregaTransportador();
  void CarregaVeiculo();
  void CarregaVolumes();
  void CarregaDuplicatas();
  void CarregaISSQN();
  void CarregaLocalRetirada();
  void CarregaLocalEntrega();
  void CarregaFatura();
  void CarregaPagamento();
  void CarregaInformacoesAdicionais();

 private:
  // The template rule: a text ending in ".FR3" (any case) names a file, any other text is
  // the template itself. AQual is "do DANFE", "do EVENTO" or "de INUTILIZAÇÃO".
  void CarregaModelo(const std::string& AModelo, const std::string& AQual);
  void AplicaOpcoes(bool ACompletas);
  bool Preparar(invoice::TNFe* ANFe, bool ALimpar);
  void AjustaMargensReports();
  void AntesDeImprimir(TfrxComponent& AObjeto);
  // Preview (not available here) or the job on the chosen printer.
  void MostrarOuImprimir();
  // Exports the prepared pages to the stream or the file, creating its folder.
  void Exportar(const std::string& AArquivo, const std::string& ATitulo, std::string* AStream);
  std::string TextoParametro(TConjuntoDANFE AConjunto, std::string_view ACampo) const;

  // Closes the table and opens it empty.
  TTabelaMemoria& Reabrir(TConjuntoDANFE AConjunto);
  TZUZiNFeDANFEClass* DonoNFe() const;
  TZUZiNFeDANFCEClass* DonoNFCe() const;
  // The change: the note's, or for an NFC-e owner when that is 0 the owner's.
  double Troco() const;

  TZUZiDFeDANFeReport* FDANFEClassOwner;
  const invoice::TNFe* FNFe = nullptr;
  // The note being printed, for the QR code of its DANFE.
  invoice::TNFe* FNFeImpressao = nullptr;
  std::unique_ptr<TfrxReport> FfrxReport;
  std::string FArquivoPDF;
  const invoice::evento::TRetInutNFe* FInutilizacao = nullptr;
  std::array<std::unique_ptr<TTabelaMemoria>, kConjuntosDANFE> FTabelas;
  std::vector<TTabelaMemoria*> FDataSetsHabilitados;
};

// The template printers' shared shell: each print operation forwards to the data module.
template <class TBase>
class TZUZiNFeFRImpressora : public TBase {
 public:
  TZUZiNFeFRImpressora() : FdmDanfe(std::make_unique<TZUZiNFeFRClass>(this)) {}

  TZUZiNFeFRClass& dmDanfe() { return *FdmDanfe; }
  const std::string& FastFile() const { return FdmDanfe->FastFile; }
  void SetFastFile(const std::string& AValue) { FdmDanfe->FastFile = AValue; }
  const std::string& FastFileEvento() const { return FdmDanfe->FastFileEvento; }
  void SetFastFileEvento(const std::string& AValue) { FdmDanfe->FastFileEvento = AValue; }
  const std::string& FastFileInutilizacao() const { return FdmDanfe->FastFileInutilizacao; }
  void SetFastFileInutilizacao(const std::string& AValue) { FdmDanfe->FastFileInutilizacao = AValue; }
  TfrxReport* GetPreparedReport() { return FdmDanfe->GetPreparedReport(); }
  TfrxReport* GetPreparedReportEvento() { return FdmDanfe->GetPreparedReportEvento(); }
  TfrxReport* GetPreparedReportInutilizacao() { return FdmDanfe->GetPreparedReportInutilizacao(); }

  using TBase::ImprimirDANFE;
  using TBase::ImprimirDANFEPDF;
  void ImprimirDANFE(invoice::TNFe* ANFe) override { FdmDanfe->ImprimirDANFE(ANFe); }
  void ImprimirDANFEResumido(invoice::TNFe* ANFe) override { FdmDanfe->ImprimirDANFEResumido(ANFe); }
  void ImprimirDANFEPDF(invoice::TNFe* ANFe) override {
    FdmDanfe->ImprimirDANFEPDF(ANFe);
    this->FPArquivoPDF = FdmDanfe->ArquivoPDFExportado();
  }
  void ImprimirDANFEPDF(std::string& AStream, invoice::TNFe* ANFe) override { FdmDanfe->ImprimirDANFEPDF(ANFe, &AStream); }
  void ImprimirEVENTO(invoice::TNFe* ANFe) override { FdmDanfe->ImprimirEVENTO(ANFe); }
  void ImprimirEVENTOPDF(invoice::TNFe* ANFe) override {
    FdmDanfe->ImprimirEVENTOPDF(ANFe);
    this->FPArquivoPDF = FdmDanfe->ArquivoPDFExportado();
  }
  void ImprimirEVENTOPDF(std::string& AStream, invoice::TNFe* ANFe) override {
    FdmDanfe->ImprimirEVENTOPDF(ANFe, &AStream);
  }
  void ImprimirINUTILIZACAO(invoice::TNFe* ANFe) override { FdmDanfe->ImprimirINUTILIZACAO(ANFe); }
  void ImprimirINUTILIZACAOPDF(invoice::TNFe* ANFe) override {
    FdmDanfe->ImprimirINUTILIZACAOPDF(ANFe);
    this->FPArquivoPDF = FdmDanfe->ArquivoPDFExportado();
  }
  void ImprimirINUTILIZACAOPDF(std::string& AStream, invoice::TNFe* ANFe) override {
    FdmDanfe->ImprimirINUTILIZACAOPDF(ANFe, &AStream);
  }

 protected:
  bool ContaImpressaoIndividualDeUm() const override { return true; }

 private:
  std::unique_ptr<TZUZiNFeFRClass> FdmDanfe;
};

// The NF-e DANFE, with its event and voiding reports, printed through templates.
class TZUZiNFeDANFEFR : public TZUZiNFeFRImpressora<TZUZiNFeDANFEClass> {
 public:
  std::string ClassName() const override { return "TZUZiNFeDANFEFR"; }
  int32_t EspessuraBorda = 1;
  // Appended to the first message of the parameters (a watermark text).
  std::string MarcaDaguaMSG;
};

// The NFC-e and manual-note DANFE printed through a template.
class TZUZiNFeDANFCEFR : public TZUZiNFeFRImpressora<TZUZiNFeDANFCEClass> {
 public:
  std::string ClassName() const override { return "TZUZiNFeDANFCEFR"; }
};

}  // namespace vx::printing
