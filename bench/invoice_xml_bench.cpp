// The invoice XML text primitives on a 500-item invoice body: writing it field by field,
// reading it back item by item the way the invoice reader walks it, and, for scale, the
// same bytes checked for well-formedness by `xmllint --noout` (a process per run, as the
// command is used) and by libxml2 in-process. Then the same body as a whole signed note:
// loaded into a fresh note list beside the writer writing that note and `xmllint --noout`
// on it; loading should take no longer than writing. Needs the openssl command (for a
// throwaway certificate) and xmllint.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "invoice/component/notas_fiscais.h"
#include "invoice/component/zuzi_nfe.h"
#include "invoice/model/nfe_modelo.h"
#include "invoice/nfe_nota_exemplo.h"
#include "invoice/xml/gerador.h"
#include "invoice/xml/leitor.h"
#include "invoice/xml/nfe_writer.h"
#include "invoice/xml/signing/dfe_ssl.h"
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

// --- the body as a whole signed note ---------------------------------------------------

// The body's items in the tests' small invoice, made a whole NF-e and signed with a
// throwaway certificate.
struct NotaAssinada {
  vx::bench::CertificadoDeTeste cert{"vx-bench-nfe-read"};
  TNFe nfe;
  std::string xml;

  NotaAssinada() {
    auto& n = nfe;
    test_nfe::PreencherNota(n, 55, kItens);
    for (int i = 1; i <= kItens; ++i) {
      auto& p = n.Det.Items(i - 1).Prod;
      p.cProd = "P" + std::to_string(1000 + i);
      p.xProd = "Produto " + std::to_string(i) + " Açúcar & Café <500g>";
      p.NCM = "17019900";
      p.qCom = p.qTrib = vx::platform::Currency::FromDouble(1.0 + i % 7);
      p.vUnCom = p.vUnTrib = 3.333 + i;
      p.vProd = vx::platform::Currency::FromDouble((1.0 + i % 7) * (3.333 + i));
      n.Det.Items(i - 1).Imposto.vTotTrib = vx::platform::Currency::FromDouble(1.25 * i);
    }
    test_nfe::CompletarNota(n);
    test_nfe::PreencherDestinatario(n);
    for (int i = 0; i < kItens; ++i) {
      n.Det.Items(i).Imposto.PIS.CST = TdfeCstPis::pis99;
      n.Det.Items(i).Imposto.COFINS.CST = TdfeCstCofins::cof99;
    }

    TNFeW w(n);
    w.GerarXml();
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLXmlSignLib(xsLibXml2);
    ssl.SetArquivoPFX(cert.pfx);
    ssl.SetSenha(cert.senha);
    const std::string assinado = ssl.Assinar(w.Gerador().ArquivoFormatoXML(), "NFe", "infNFe");
    auto entre = [&](const std::string& a, const std::string& b) {
      const size_t i = assinado.find(a) + a.size();
      return assinado.substr(i, assinado.find(b, i) - i);
    };
    n.signature.DigestValue = entre("<DigestValue>", "</DigestValue>");
    n.signature.SignatureValue = entre("<SignatureValue>", "</SignatureValue>");
    n.signature.X509Certificate = entre("<X509Certificate>", "</X509Certificate>");
    w.GerarXml();
    xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + w.Gerador().ArquivoFormatoXML();
    for (const auto& a : w.Gerador().ListaDeAlertas()) std::fprintf(stderr, "alert: %s\n", a.c_str());
  }
};

NotaAssinada& Nota() {
  static NotaAssinada n;
  return n;
}

// Loading the signed note into a fresh note list, as the printing road loads the POS's XML.
void BM_NotaLer500(benchmark::State& state) {
  const std::string& xml = Nota().xml;
  TZUZiNFe comp;
  // The writer's time zone, so that the note read back is written as it was.
  comp.Configuracoes().WebServices().SetUF("SP");
  comp.Configuracoes().WebServices().TimeZoneConf.SetModoDeteccao(tzPorUF);
  for (auto _ : state) {
    comp.NotasFiscais().Clear();
    comp.NotasFiscais().LoadFromString(xml);
    benchmark::DoNotOptimize(comp.NotasFiscais().Items(0).NFe().Det.Count());
  }
  comp.NotasFiscais().Clear();
  comp.NotasFiscais().LoadFromString(xml);
  auto& lida = comp.NotasFiscais().Items(0);
  if (lida.NFe().Det.Count() != kItens || lida.GerarXML() != xml) state.SkipWithError("the note read back differs");
  state.counters["bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_NotaLer500)->Unit(benchmark::kMillisecond);

// The writer writing the same note from its model.
void BM_NotaEscrever500(benchmark::State& state) {
  TNFe& n = Nota().nfe;
  for (auto _ : state) {
    TNFeW w(n);
    w.GerarXml();
    benchmark::DoNotOptimize(w.Gerador().ArquivoFormatoXML().size());
  }
}
BENCHMARK(BM_NotaEscrever500)->Unit(benchmark::kMillisecond);

void BM_NotaXmllintNoout500(benchmark::State& state) { vx::bench::XmllintNoout(state, Nota().xml); }
BENCHMARK(BM_NotaXmllintNoout500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
