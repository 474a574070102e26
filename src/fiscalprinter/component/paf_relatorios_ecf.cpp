// The point-of-sale program's reports and the DAV, printed as managerial reports.
#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/files/paf_relatorios.h"

namespace vx::fiscalprinter {

// Has the Linhas functions build the text and sends it to the printer as managerial reports. The
// PafMF_Rel methods print a complete report in one call, as a single copy, whereas a DAV stays
// open across calls: DAV_Abrir, then DAV_RegistrarItem for each item, then DAV_Fechar.
// FDAVItemCount and FDAVTotal carry the count and the sum between those calls.
void DUVIvUZE::PafMF_RelMeiosPagamento(const DUVIvUZEFormasPagamento& FormasPagamento,
                                       const std::string& TituloRelatorio, int32_t IndiceRelatorio) {
  RelatorioGerencial(LinhasRelMeiosPagamento(FormasPagamento, TituloRelatorio, IndiceRelatorio, fsECF->Colunas()), 1,
                     IndiceRelatorio);
}

void DUVIvUZE::PafMF_RelDAVEmitidos(DUVIvUZEDAVs& DAVsEmitidos, const std::string& TituloRelatorio,
                                    int32_t IndiceRelatorio) {
  RelatorioGerencial(LinhasRelDAVEmitidos(DAVsEmitidos, TituloRelatorio, IndiceRelatorio, fsECF->Colunas()), 1,
                     IndiceRelatorio);
}

void DUVIvUZE::PafMF_RelIdentificacaoPafECF(const DUVIvUZEIdentificacaoPAF* IdentificacaoPaf, int32_t IndiceRelatorio) {
  RelatorioGerencial(LinhasRelIdentificacaoPafECF(IdentificacaoPaf, IndiceRelatorio), 1, IndiceRelatorio);
}

void DUVIvUZE::PafMF_RelParametrosConfiguracao(const std::string& PerfilRequisitos, int32_t IndiceRelatorio) {
  RelatorioGerencial(LinhasRelParametrosConfiguracao(PerfilRequisitos), 1, IndiceRelatorio);
}

void DUVIvUZE::PafMF_RelParametrosConfiguracao(const DUVIvUZEInfoPaf* Parametros, int32_t IndiceRelatorio) {
  RelatorioGerencial(LinhasRelParametrosConfiguracao(Parametros, fsECF->Colunas()), 1, IndiceRelatorio);
}

void DUVIvUZE::DAVEnvia(const std::vector<std::string>& Linhas) {
  std::string bloco;
  // The break goes between lines and not after the last: "A" and "B" become "A\r\nB", sent in one
  // call that cuts it into blocks where the printer needs that.
  for (size_t i = 0; i < Linhas.size(); ++i) bloco += (i ? "\r\n" : "") + Linhas[i];
  LinhaRelatorioGerencial(bloco, 0);
}

void DUVIvUZE::DAV_Abrir(const TZUZiDAVCabecalho& Cabecalho, int32_t AIndice) {
  // Built before the report opens, so a failure here leaves no report open and the counters
  // untouched.
  const std::vector<std::string> linhas = LinhasDAVAbertura(Cabecalho);
  FDAVItemCount = 0;
  FDAVTotal = 0;
  AbreRelatorioGerencial(AIndice);
  DAVEnvia(linhas);
}

void DUVIvUZE::DAV_RegistrarItem(const std::string& ACodigo, const std::string& ADescricao, const std::string& AUnid,
                                 double AQuantidade, double AVlrUnitario, double AVlrDesconto, double AVlrAcrescimo,
                                 bool ACancelado) {
  if (Estado() != estRelatorio) throw EZUZiECFErro("Efetue a abertura do DAV antes de continuar.");
  // Raised before the lines are built, so the first item is number 1. Cancelled items take a
  // number too.
  ++FDAVItemCount;
  double total = 0;
  const std::vector<std::string> linhas = LinhasDAVItem(FDAVItemCount, ACodigo, ADescricao, AUnid, AQuantidade,
                                                        AVlrUnitario, AVlrDesconto, AVlrAcrescimo, ACancelado, total);
  // With items of 10, 5 (cancelled) and 3, the count reaches 3 and the total 13.
  if (!ACancelado) FDAVTotal += total;
  DAVEnvia(linhas);
}

void DUVIvUZE::DAV_Fechar(const std::string& AObservacao, double AVlrDesconto, double AVlrAcrescimo) {
  if (Estado() != estRelatorio) throw EZUZiECFErro("Efetue a abertura do DAV antes de continuar.");
  // FDAVTotal goes in without the closing discount and surcharge, which are passed beside it.
  DAVEnvia(LinhasDAVFechamento(FDAVItemCount, FDAVTotal, AObservacao, AVlrDesconto, AVlrAcrescimo));
  FechaRelatorio();
  FDAVItemCount = 0;
  FDAVTotal = 0;
}

}  // namespace vx::fiscalprinter
