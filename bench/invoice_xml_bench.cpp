// The invoice XML text primitives on a 500-item invoice body: writing it field by field,
// reading it back item by item the way the invoice reader walks it, and, for scale, the
// same bytes checked for well-formedness by `xmllint --noout` (a process per run, as the
// command is used) and by libxml2 in-process.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "invoice/xml/gerador.h"
#include "invoice/xml/leitor.h"
#include "xml_bench_util.h"

namespace {

using vx::invoice::TGerador;
using vx::invoice::TLeitor;
using namespace vx::invoice;  // the field kinds

constexpr int kItens = 500;

std::string EscreverCorpo() {
  TGerador g;
  g.wGrupo("infNFe versao=\"4.00\" Id=\"NFe35240511222333000181650010000000101000012345\"", "A01");
  for (int i = 1; i <= kItens; ++i) {
    g.wGrupo("det nItem=\"" + std::to_string(i) + "\"", "H01");
    g.wGrupo("prod", "I01");
    g.wCampo(tcStr, "I02", "cProd", 1, 60, 1, "P" + std::to_string(1000 + i));
    g.wCampo(tcStr, "I03", "cEAN", 0, 14, 1, "SEM GTIN");
    g.wCampo(tcStr, "I04", "xProd", 1, 120, 1, "Produto " + std::to_string(i) + " Açúcar & Café  <500g>");
    g.wCampo(tcStr, "I05", "NCM", 2, 8, 1, "17019900");
    g.wCampo(tcInt, "I08", "CFOP", 4, 4, 1, 5102);
    g.wCampo(tcStr, "I09", "uCom", 1, 6, 1, "UN");
    g.wCampo(tcDe4, "I10", "qCom", 1, 15, 1, 1.0 + i % 7);
    g.wCampo(tcDe10, "I10a", "vUnCom", 1, 21, 1, 3.333 + i);
    g.wCampo(tcDe2, "I11", "vProd", 1, 15, 1, (1.0 + i % 7) * (3.333 + i));
    g.wCampo(tcStr, "I12", "cEANTrib", 0, 14, 1, "SEM GTIN");
    g.wCampo(tcStr, "I13", "uTrib", 1, 6, 1, "UN");
    g.wCampo(tcDe4, "I14", "qTrib", 1, 15, 1, 1.0 + i % 7);
    g.wCampo(tcDe10, "I14a", "vUnTrib", 1, 21, 1, 3.333 + i);
    g.wCampo(tcInt, "I17b", "indTot", 1, 1, 1, 1);
    g.wGrupo("/prod");
    g.wGrupo("imposto", "M01");
    g.wCampo(tcDe2, "M02", "vTotTrib", 1, 15, 0, 1.25 * i);
    g.wGrupo("ICMS", "N01");
    g.wGrupo("ICMSSN102", "N10d");
    g.wCampo(tcInt, "N11", "orig", 1, 1, 1, 0);
    g.wCampo(tcInt, "N12a", "CSOSN", 3, 3, 1, 102);
    g.wGrupo("/ICMSSN102");
    g.wGrupo("/ICMS");
    g.wGrupo("PIS", "Q01");
    g.wGrupo("PISOutr", "Q05");
    g.wCampo(tcStr, "Q06", "CST", 2, 2, 1, "99");
    g.wCampo(tcDe2, "Q07", "vBC", 1, 15, 1, 0.0);
    g.wCampo(tcDe4, "Q08", "pPIS", 1, 7, 1, 0.0);
    g.wCampo(tcDe2, "Q09", "vPIS", 1, 15, 1, 0.0);
    g.wGrupo("/PISOutr");
    g.wGrupo("/PIS");
    g.wGrupo("/imposto");
    g.wGrupo("/det");
  }
  g.wGrupo("/infNFe");
  if (!g.ListaDeAlertas().empty()) std::fprintf(stderr, "alert: %s\n", g.ListaDeAlertas()[0].c_str());
  return g.ArquivoFormatoXML();
}

const std::string& Corpo() {
  static const std::string corpo = EscreverCorpo();
  return corpo;
}

double ReLer(const std::string& xml) {
  TLeitor l;
  l.SetArquivo(xml);
  l.rExtrai(1, "infNFe");
  double total = 0;
  for (int i = 1; i <= kItens; ++i) {
    l.rExtrai(2, "det", "", i);
    l.rExtrai(3, "prod");
    benchmark::DoNotOptimize(l.rCampo(tcStr, "xProd"));
    benchmark::DoNotOptimize(l.rCampo(tcInt, "CFOP"));
    total += l.rCampo(tcDe2, "vProd").AsFloat();
    benchmark::DoNotOptimize(l.rCampo(tcDe10, "vUnCom"));
    l.rExtrai(3, "imposto");
    l.rExtrai(4, "PIS");
    benchmark::DoNotOptimize(l.rCampo(tcDe2, "vPIS"));
  }
  return total;
}

void BM_EscreverCorpo500(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EscreverCorpo());
  state.counters["bytes"] = static_cast<double>(Corpo().size());
}
BENCHMARK(BM_EscreverCorpo500)->Unit(benchmark::kMillisecond);

void BM_ReLerCorpo500(benchmark::State& state) {
  const std::string& xml = Corpo();
  for (auto _ : state) benchmark::DoNotOptimize(ReLer(xml));
}
BENCHMARK(BM_ReLerCorpo500)->Unit(benchmark::kMillisecond);

void BM_EscreverEReLer500(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReLer(EscreverCorpo()));
}
BENCHMARK(BM_EscreverEReLer500)->Unit(benchmark::kMillisecond);

// `xmllint --noout` on the same bytes, a process per run.
void BM_XmllintNoout500(benchmark::State& state) { vx::bench::XmllintNoout(state, Corpo()); }
BENCHMARK(BM_XmllintNoout500)->Unit(benchmark::kMillisecond);

// libxml2's parse of the same bytes in-process, without the process start.
void BM_Libxml2Parse500(benchmark::State& state) { vx::bench::Libxml2Parse(state, Corpo()); }
BENCHMARK(BM_Libxml2Parse500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
