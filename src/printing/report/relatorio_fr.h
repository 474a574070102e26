#pragma once
// The banded report engine the template DANFE printers hand their data sets to: it reads
// a layout template of our own XML form, prepares pages from the data sets, and exports
// them as PDF or sends them to a printer queue. Drawing stays in relatorio_fr.cpp.
//
// Template form (lengths in millimetres):
//   <relatorio nome="..." largura="210" altura="297" margem-esquerda="7" margem-superior="7"
//              margem-direita="7" margem-inferior="7" fonte="DejaVu Sans" tamanho="8">
//     <banda tipo="titulo|cabecalho|dados|filho|sumario|rodape" nome="..." altura="20"
//            conjunto="DadosProdutos" visivel="S" se="Variavel" repete="S">
//       <texto nome="..." x="0" y="0" largura="50" altura="4" tamanho="8" negrito="S"
//              alinhamento="esquerda|centro|direita" estica="S" formato=",0.00"
//              exige='[Conjunto."Campo"]'>
//         Fixed text with [Conjunto."Campo"] and [Variavel] expressions</texto>
//       <linha x1 y1 x2 y2 espessura/>  <caixa x y largura altura espessura/>
//       <imagem nome x y largura altura campo="Conjunto.Campo"/>
//       <barras nome x y largura altura>[expression]</barras>
//     </banda>
//   </relatorio>
// Bands print in the order they stand: the title once at the start, page headers and
// footers on every page, data bands once per record of their data set (once when they
// name none), child and summary bands where they stand. A band with "se" prints only
// when that variable's value is "S"; a band with "repete" (no data set of its own) heads the
// data band after it and prints again at the top of every page that band's records reach.
// A stretching text ("estica") grows with its text and moves down what lies below it; an
// object whose "exige" expression is blank is left out and what lies below moves up (a band
// left with nothing is left out). Texts render the markup the data sets carry: <b>, <i>,
// <u> and <br>.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/exception.h"

namespace vx::printing {

class TTabelaMemoria;

// Errors of the report engine itself (templates it cannot read, printers it cannot reach).
class EfrxRelatorio : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EfrxRelatorio"; }
};

enum class TfrxPrintMode : uint8_t { pmDefault, pmSplit, pmJoin, pmScale };
enum class TfrxZoomMode : uint8_t { zmDefault, zmWholePage, zmPageWidth, zmManyPages };

// A monochrome picture: Largura x Altura cells, row by row, non-zero for ink.
struct TfrxBitmap {
  int32_t Largura = 0;
  int32_t Altura = 0;
  std::vector<uint8_t> Celulas;
};

// A band or an object of the template, as the before-print handler sees it.
struct TfrxComponent {
  std::string Name;
  bool Visible = true;
  // A picture object's picture, when one was painted into it.
  TfrxBitmap Picture;
};

// A prepared page: size and margins in millimetres; what it shows sits inside the margins.
struct TfrxPaginaPreparada;

struct TfrxMetadadosPDF {
  std::string Author, Creator, Producer, Title, Subject, Keywords;
  bool EmbeddedFonts = true, Background = true, PrintOptimized = true;
};

struct TfrxOpcoesImpressao {
  int32_t Copies = 1;
  bool ShowDialog = false;
  bool ShowProgress = false;
  TfrxPrintMode PrintMode = TfrxPrintMode::pmDefault;
  int32_t PrintOnSheet = 0;
  // Empty: the spooler's default printer.
  std::string Printer;
};

class TfrxReport {
 public:
  TfrxReport();
  ~TfrxReport();
  TfrxReport(const TfrxReport&) = delete;
  TfrxReport& operator=(const TfrxReport&) = delete;

  // Read a template; AOrigem names it in errors. The file form keeps its name, the text
  // form clears it.
  void LoadFromFile(const std::string& AArquivo);
  void LoadFromText(const std::string& ATexto);
  const std::string& FileName() const { return FFileName; }
  // The template's own name, or the one given.
  std::string Name;

  // The data sets templates may read, addressed by their user names.
  void RegisterDataSets(const std::vector<TTabelaMemoria*>& AConjuntos) { FConjuntos = AConjuntos; }
  // A variable holds an expression: a text in single quotes is that text.
  void SetVariable(const std::string& ANome, const std::string& AExpressao);
  void ClearVariables();

  // Called for every band and object about to print.
  std::function<void(TfrxComponent&)> OnBeforePrint;

  // Lays out the pages; AClear false appends to the pages already prepared. False when
  // there is no template.
  bool PrepareReport(bool AClear = true);
  int32_t PageCount() const;
  // Margins of a prepared page, in millimetres.
  void SetPageMargins(int32_t APagina, double ATopo, double AInferior, double AEsquerda, double ADireita);
  void PageMargins(int32_t APagina, double& ATopo, double& AInferior, double& AEsquerda, double& ADireita) const;
  // A band or object of the loaded template, or none.
  TfrxComponent* FindObject(const std::string& ANome);

  // The prepared pages as one PDF document (each page ACopias times, collated).
  std::string ExportPDF(const TfrxMetadadosPDF& AMetadados, int32_t ACopias = 1) const;
  // Sends the prepared pages as one PDF job to the named printer queue.
  void Print(const TfrxOpcoesImpressao& AOpcoes, const std::string& ANomeDocumento) const;
  // There is no desktop to show a preview window on: this always fails.
  [[noreturn]] void ShowPreparedReport() const;

 // The loaded template (defined where it is read).
  struct TModelo;

 private:
  void Carregar(const std::string& AXml, const std::string& AOrigem);

  std::string FFileName;
  std::unique_ptr<TModelo> FModelo;
  std::vector<TTabelaMemoria*> FConjuntos;
  std::vector<std::pair<std::string, std::string>> FVariaveis;
  std::vector<std::unique_ptr<TfrxPaginaPreparada>> FPaginas;
};

}  // namespace vx::printing
