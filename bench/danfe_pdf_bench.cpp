// The NF-e DANFE through a report template to PDF: a 990-item note filled into the data
// sets, laid out and exported, side by side with a bare cairo/pango program that draws the
// same item strings (six columns a row) on the same number of pages. The template engine
// must stay close to the bare drawing.
// Usage: bench_danfe_pdf [rounds, default 3] [file to keep the PDF in]
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/paths.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/component/zuzi_nfe.h"
#include "platform/datetime.h"
#include "printing/report/zuzi_nfe_fr.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kItensPdf = 990;
// PDF surfaces measure in points, 72 to the inch of 25.4 mm, so an A4 width of 210 mm becomes
// about 595.3 points.
constexpr double kPtMmPdf = 72.0 / 25.4;

vx::platform::Currency ReaisPdf(double v) { return vx::platform::Currency::FromDouble(v); }

// The total is summed from each vProd after its conversion to Currency, so it matches the items as
// stored: 660 at 4.99 and 330 at 7.49 give 5765.10.
void NotaGrandePdf(vx::invoice::TNFe& nfe) {
  nfe.infNFe.SetID("NFe35240512345678000195550010000001231000001234");
  nfe.infNFe.Versao = 4.0;
  nfe.Emit.CNPJCPF = "12345678000195";
  nfe.Emit.xNome = "DISTRIBUIDORA EXEMPLO LTDA";
  nfe.Emit.IE = "110042490114";
  nfe.Emit.EnderEmit.xLgr = "RUA DAS FLORES";
  nfe.Emit.EnderEmit.nro = "100";
  nfe.Emit.EnderEmit.xMun = "SAO PAULO";
  nfe.Emit.EnderEmit.UF = "SP";
  nfe.Ide.cUF = 35;
  nfe.Ide.modelo = 55;
  nfe.Ide.serie = 1;
  nfe.Ide.nNF = 123;
  nfe.Ide.dEmi = vx::platform::EncodeDateTime({2024, 5, 10, 14, 30, 0, 0});
  double total = 0;
  for (int i = 1; i <= kItensPdf; ++i) {
    auto& det = nfe.Det.New();
    det.Prod.nItem = i;
    det.Prod.cProd = std::to_string(7891000 + i);
    det.Prod.xProd = "PRODUTO DE DISTRIBUICAO NUMERO " + std::to_string(i);
    det.Prod.qCom = ReaisPdf(i % 3 ? 1 : 1.5);
    det.Prod.uCom = "UN";
    det.Prod.vUnCom = 4.99;
    det.Prod.vProd = ReaisPdf(i % 3 ? 4.99 : 7.49);
    total += det.Prod.vProd.ToDouble();
  }
  nfe.Total.ICMSTot.vProd = ReaisPdf(total);
  nfe.Total.ICMSTot.vNF = ReaisPdf(total);
  nfe.procNFe.nProt = "135240000012345";
}

// Cairo calls this for each chunk of output. The bytes are counted in the size_t behind destino
// and dropped, so no storage cost enters the floor.
cairo_status_t DescartaPdf(void* destino, const unsigned char*, unsigned int n) {
  *static_cast<std::size_t*>(destino) += n;
  return CAIRO_STATUS_SUCCESS;
}

// The floor: the same strings, one layout each, rows of 4.5 mm, on the same page count.
std::size_t DesenhoPuro(const std::vector<std::vector<std::string>>& linhas, int paginas) {
  std::size_t bytes = 0;
  // The surface keeps the address of bytes and writes through it until it is finished, so the
  // counter must outlive the surface.
  cairo_surface_t* s = cairo_pdf_surface_create_for_stream(DescartaPdf, &bytes, 210 * kPtMmPdf, 297 * kPtMmPdf);
  cairo_t* cr = cairo_create(s);
  PangoContext* ctx = pango_cairo_create_context(cr);
  // At 72 dpi one font point equals one surface unit. Pango's cairo default of 96 would draw the
  // 8-point text a third larger.
  pango_cairo_context_set_resolution(ctx, 72);
  PangoLayout* layout = pango_layout_new(ctx);
  PangoFontDescription* fd = pango_font_description_from_string("DejaVu Sans 8");
  pango_layout_set_font_description(layout, fd);
  // Offsets in mm from the 7 mm left edge, one for each string of a row. A row with more than six
  // strings would read past the array.
  const double colunas[] = {0, 26, 107, 128, 139, 167};
  // Division rounded up; paginas must not be zero. For example, 990 rows on 20 pages give 50 a
  // page, with 40 on the last.
  const std::size_t porPagina = (linhas.size() + static_cast<std::size_t>(paginas) - 1) / static_cast<std::size_t>(paginas);
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const double y = (7 + 35 + static_cast<double>(i % porPagina) * 4.5) * kPtMmPdf;
    for (std::size_t c = 0; c < linhas[i].size(); ++c) {
      // Pango takes widths in 1/PANGO_SCALE of a point, hence the factor. Text wider than 25 mm
      // wraps inside its column.
      pango_layout_set_width(layout, static_cast<int>(25 * kPtMmPdf * PANGO_SCALE));
      pango_layout_set_text(layout, linhas[i][c].c_str(), -1);
      cairo_move_to(cr, (7 + colunas[c]) * kPtMmPdf, y);
      pango_cairo_show_layout(cr, layout);
    }
    // The second condition emits a last page that is only partly filled. When the last row also
    // fills its page, the single test still emits it once.
    if ((i + 1) % porPagina == 0 || i + 1 == linhas.size()) cairo_show_page(cr);
  }
  pango_font_description_free(fd);
  g_object_unref(layout);
  g_object_unref(ctx);
  cairo_destroy(cr);
  // Finishing sends the rest of the PDF through DescartaPdf, so the count is complete only after
  // this call.
  cairo_surface_finish(s);
  cairo_surface_destroy(s);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number gives 0 rounds; pdf then stays empty and the check after the loop
  // ends the program with status 1.
  const int rodadas = argc > 1 ? std::atoi(argv[1]) : 3;
  vx::invoice::TZUZiNFe componente;
  vx::invoice::TNFe& nota = componente.NotasFiscais().Add().NFe();
  NotaGrandePdf(nota);
  auto danfe = std::make_shared<vx::printing::TZUZiNFeDANFEFR>();
  danfe->SetFastFile(std::string(VX_BENCH_SOURCE_DIR) + "/Report/DANFeNM_A4.fr3");
  danfe->SetZUZiNFE(&componente);

  // Each side keeps its fastest round, which discards delays from other work on the machine. The
  // huge start value makes the first round replace it.
  double melhorMotor = 1e9, melhorPuro = 1e9;
  std::string pdf;
  for (int r = 0; r < rodadas; ++r) {
    const auto t0 = Clock::now();
    danfe->ImprimirDANFEPDF(pdf, &nota);
    melhorMotor = std::min(melhorMotor, std::chrono::duration<double>(Clock::now() - t0).count());
  }
  const int paginas = danfe->dmDanfe().frxReport().PageCount();
  // This also protects DesenhoPuro, which divides by the page count.
  if (paginas == 0 || pdf.empty()) {
    std::fprintf(stderr, "no pages prepared\n");
    return 1;
  }
  // The floor draws exactly the item strings the template printed.
  const auto& itens = danfe->dmDanfe().cds(vx::printing::TConjuntoDANFE::DadosProdutos);
  std::vector<std::vector<std::string>> linhas;
  // The strings are copied out before the clock starts, so the floor's time holds drawing alone.
  for (int i = 0; i < itens.RecordCount(); ++i) {
    std::vector<std::string> linha;
    // The order must follow the column offsets in DesenhoPuro, which pairs them by position.
    for (const char* campo : {"CProd", "DescricaoProduto", "Quantidade", "Unidade", "ValorUnitario", "VProd"})
      linha.push_back(std::get<std::string>(itens.Valor(i, campo)));
    linhas.push_back(std::move(linha));
  }
  for (int r = 0; r < rodadas; ++r) {
    const auto t0 = Clock::now();
    DesenhoPuro(linhas, paginas);
    melhorPuro = std::min(melhorPuro, std::chrono::duration<double>(Clock::now() - t0).count());
  }
  // The file receives the PDF left by the last round, written after all timing is over.
  if (argc > 2) std::ofstream(argv[2], std::ios::binary) << pdf;
  std::printf("DANFE 990 itens, %d páginas, PDF %zu bytes\n", paginas, pdf.size());
  std::printf("  modelo -> PDF     %8.1f ms\n", melhorMotor * 1000);
  std::printf("  cairo/pango puro  %8.1f ms\n", melhorPuro * 1000);
  std::printf("  razão             %8.2f\n", melhorMotor / melhorPuro);
  return 0;
}
