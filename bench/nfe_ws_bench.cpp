// geraXMLNFCe over loopback SOAP for a 1-, 10- and 100-item NFC-e (transaction read, note
// built, signed, QR code, schema validation), side by side with what the independent tools
// take for the same 100-item note: `xmlsec1 --sign` plus `xmllint --schema`, and the RSA-2048
// sign time of `openssl speed rsa2048`; the ratios are printed after the run, with the
// latency percentiles of the 10- and the 990-item note at one client on one keep-alive
// connection (call after call, as the POS waits at a sale's end).
// Needs the openssl, xmlsec1 and xmllint commands; `--sem_comparacao` leaves the tools out
// (for a profiler's run), `--benchmark_filter=^$` the benchmarks (percentiles alone), and
// `--itens=10` (or 990, or any count) gives the percentiles of that note alone, `--vezes=N`
// over N calls; `--pfx=ARQUIVO --grava=PASTA` sign with a given certificate and keep the
// answers, so that two builds' bytes can be compared.
//
// The figures of record, RelWithDebInfo, the whole process pinned to one core
// (`taskset -c 6 bench_nfe_ws --benchmark_filter=^$ --sem_comparacao --itens=10 --vezes=300`),
// the previous build being main at 2d1e891, three alternating rounds:
//   instructions per call in steady state (valgrind --tool=callgrind, 42 calls less 10 calls,
//   over 32: the RSA key renews its blinding every 32 signatures, so each difference holds
//   exactly one renewal, worth 0.15 M a call, which a span of 30 held or not by chance):
//     10 items   previous 17.2 M   this 15.1 M   (-12 %; the RSA signature is 6.4 M of each)
//   allocations per 10-item call (malloc, same runs): previous 4206, this 3277 (-22 %)
//   ms per call, p50 / p90:
//     10 items   previous 7.02-7.84 / 7.98-8.16   this 4.35-7.08 / 6.77-7.34
//     990 items  previous 226-279 / 285-290       this 226-228 / 230-236
//   (taken while another load held every core, a stress-ng run at about half of each; an
//   earlier set of three rounds under it spread wider still, 5.4-8.0 ms at p50 for either
//   build: the clock there tells less than this change, the instruction counts are what carry
//   over, and their ratio, 0.88 for 10 items, is the one to expect of an idle machine, not
//   measured here)
// Against bf8eee2 directly (the build the goal was set from), the same command, 26 alternating
// rounds on an idle machine: p50 ratio per pair of rounds, median 0.575 (0.53-0.59 in its
// steadier stretches); p50 3.9-4.3 ms against 6.8-7.4 ms when the clock was steady.
// Once a call looked at a settings file just written once rather than at each of its score of
// reads (the benchmark's files are seconds old, so each look digested the file), 12 alternating
// rounds: ratio median 0.533 (0.516-0.556, one disturbed round at 0.73); p50 3.6-4.2 ms against
// 6.7-7.6 ms. 990 items, 3 rounds of 20 calls: p50 150-242 ms against 408-502 ms. The machine
// also runs for minutes at a time in a slower state (bf8eee2 at 7.7-8.0 ms, no steal time), in
// which both builds pay about 0.9 ms more a call: 18 rounds there, ratio median 0.565
// (0.555-0.574 in the steady rounds), p50 4.3-4.6 ms.
// Once the XML rooms given back were kept mapped for the next call (a Release build at -O2,
// `taskset -c 6`, the build before it at c6aac92, 5 alternating rounds of 300 calls): 10 items
// p50 1.77-2.06 ms against 3.27-3.83 ms (0.52x; CPU 1.82-1.98 ms), `openssl speed rsa2048`
// sign 0.270-0.278 ms beside it; 990 items, 3 rounds of 20 calls, 162-202 ms against
// 162-172 ms (its rooms are larger than those kept). The instructions barely moved (14.6 M a
// call): the time was the kernel's. Each fresh room's pages faulted in one by one as the read
// first touched them, about 70 faults a call, and each room's unmapping flushed the address
// translations; on this paravirtualized machine that was a fifth of the call and more (page
// faults and munmap were 12 % and 7 % of all samples of the server's process).
// Where this build's time goes, per 10-item call (M instructions): RSA signature 6.4, schema
// validation while reading the note 2.6, the note written 1.25 (and again with its QR code
// 0.1), the transaction read 1.5 (its parse 0.8, the records 0.7; the transaction's text is
// written only when read, which this call never does), the note's canonical form read from
// its text 0.75, the SOAP envelope read 0.65 and the answer written 0.25.
// Where the build before it (2d1e891) spent its time, per 10-item call: RSA signature 6.5,
// schema validation 2.7, the transaction read 2.1 (the transaction's text written for every
// transaction 0.45, each short value of its parse an allocation 0.4), the note written 1.7,
// the canonical form 0.8, the SOAP envelope and answer 1.0; searches through the whole note
// by first letter (the note is dense with '<') 0.3, each product's GTIN checked twice, codes
// decoded to code points to be cleaned, and a settings file name built through std::filesystem
// paths for each of a score of setting reads.
// Where an earlier build (bf8eee2) spent its time, per 10-item call: RSA signature 6.6 M
// instructions (the floor), the NFC-e written again with its QR code and then its signature verified
// against itself 5.5 M (a parse of the note, two canonical forms, the certificate decoded
// from the signature and a public-key verification; the libcrypto hot spot), the note written
// twice 3.6 M, the schema validation 3.5 M (parse and validate), the signing's canonical form
// of SignedInfo walking the whole note 0.9 M, the certificate file read and digested 0.2 M,
// the transaction read 2.1 M. The outside-XML look (a byte scan, not a parse) is 0.1 %.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings/paths.h"
#include "host/registro.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/xml_text.h"
#include "xml_bench_util.h"

namespace {

namespace fs = std::filesystem;
using vx::bench::Executar;
using vx::bench::Ler;
using vx::bench::MsPorVez;

// The POS fixture's NFC-e with its first item repeated `itens` times.
std::string Transacao(int itens) {
  const std::string xml = Ler(std::string(VX_SOURCE_DIR) + "/tests/fixtures/transactions/nfce_venda.xml");
  const auto ini = xml.find("<DocEmitidoItem ");
  const auto fim = xml.find("</DocEmitidoItem>", ini) + 17;
  const std::string item = xml.substr(ini, fim - ini);
  std::string lista;
  for (int i = 1; i <= itens; ++i)
    lista += std::regex_replace(item, std::regex("Item=\"1\""), "Item=\"" + std::to_string(i) + "\"");
  const auto todos = xml.find("</DocEmitidoItens>");
  return xml.substr(0, ini) + lista + xml.substr(todos);
}

struct Ambiente : vx::bench::CertificadoDeTeste {
  std::unique_ptr<vx::platform::soap::HttpServerBridge> servidor;
  Ambiente() : CertificadoDeTeste("vx-bench-nfews") {
    // The settings are the current folder's, the schemas the program folder's: both this one.
    fs::create_directories(pasta + "/Schemas/NFCe");
    fs::create_directory_symlink(std::string(VX_SOURCE_DIR) + "/schemas/nfe", pasta + "/Schemas/NFCe/ve400");
    std::ofstream(pasta + "/VexollWSLocal.ini") << "[Geral]\nversao_beta=0\n[Sefaz]\ntpAmb=2\n";
    fs::current_path(pasta);
    vx::core::SetProgramFolderForTesting(pasta);
    vx::host::RegistraModulos();
    servidor = std::make_unique<vx::platform::soap::HttpServerBridge>(0);
    servidor->Activate();
  }
  std::string Envelope(const std::string& transacao) const {
    auto t = [](const std::string& s) { return vx::platform::Escaped(s); };
    return "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
           "<ns:geraXMLNFCe xmlns:ns=\"urn:VXUNFeWSIntf-INFeWS\"><pXMLTransacao>" + t(transacao) +
           "</pXMLTransacao><pDataContingencia>2024-05-10T10:20:30</pDataContingencia>"
           "<pDataAtual>2024-05-10T10:20:30</pDataAtual><pMotivoContingencia></pMotivoContingencia>"
           "<pPathCertificado>" + t(pfx) + "</pPathCertificado><pSenhaCertificado>" + senha +
           "</pSenhaCertificado><pCSC>CSC-BENCH-0123456789</pCSC><pIdCSC>000001</pIdCSC><pIdCSRT>0</pIdCSRT>"
           "<pCSRT></pCSRT><pGeraInfRespTec>true</pGeraInfRespTec><pGeravIcmsSubstituto>false"
           "</pGeravIcmsSubstituto></ns:geraXMLNFCe></e:Body></e:Envelope>";
  }
};

Ambiente& Amb() {
  static Ambiente a;
  return a;
}

std::string Chamar(httplib::Client& cliente, const std::string& envelope) {
  auto res = cliente.Post("/soap/INFeWS", envelope, "text/xml; charset=utf-8");
  return res && res->status == 200 ? res->body : std::string();
}

void BM_GeraXMLNFCe(benchmark::State& state) {
  const std::string envelope = Amb().Envelope(Transacao(static_cast<int>(state.range(0))));
  httplib::Client cliente("127.0.0.1", Amb().servidor->Port());
  cliente.set_keep_alive(true);
  cliente.set_tcp_nodelay(true);
  cliente.set_read_timeout(60);
  for (auto _ : state) {
    const std::string r = Chamar(cliente, envelope);
    if (r.find("ABORTE") != std::string::npos || r.find("&lt;NFe") == std::string::npos) {
      std::fprintf(stderr, "%s\n", r.substr(0, 2000).c_str());
      state.SkipWithError("geraXMLNFCe did not answer a note");
      break;
    }
  }
}
BENCHMARK(BM_GeraXMLNFCe)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Latency of one client, call after call, on one keep-alive connection: the mean of a
// benchmark hides the spread that the POS sees.
// Where --grava=PASTA asks the answers to be kept (to compare two builds' bytes, with the same
// --pfx=ARQUIVO, password "bench").
std::string g_grava;

void Percentis(int itens, int vezes) {
  httplib::Client cliente("127.0.0.1", Amb().servidor->Port());
  cliente.set_keep_alive(true);
  cliente.set_tcp_nodelay(true);
  cliente.set_read_timeout(120);
  const std::string envelope = Amb().Envelope(Transacao(itens));
  for (int i = 0; i < std::max(3, vezes / 20); ++i) {
    const std::string r = Chamar(cliente, envelope);
    if (i == 0 && !g_grava.empty()) std::ofstream(g_grava + "/nfce-" + std::to_string(itens) + ".xml") << r;
  }
  std::vector<double> ms;
  // Process CPU (server and client threads): less disturbed by a busy machine than the clock.
  timespec cpu0{}, cpu1{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
  for (int i = 0; i < vezes; ++i) {
    const auto ini = std::chrono::steady_clock::now();
    const std::string r = Chamar(cliente, envelope);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - ini).count());
    if (r.find("&lt;NFe") == std::string::npos) {
      std::printf("geraXMLNFCe did not answer a %d-item note: no percentiles\n%s\n", itens, r.substr(0, 2000).c_str());
      return;
    }
  }
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
  const double cpu = ((cpu1.tv_sec - cpu0.tv_sec) * 1e3 + (cpu1.tv_nsec - cpu0.tv_nsec) / 1e6) / ms.size();
  std::sort(ms.begin(), ms.end());
  auto p = [&](double q) { return ms[static_cast<size_t>(q * (ms.size() - 1))]; };
  // The floor beside it, on the same core (the command inherits the process's affinity): the
  // RSA-2048 signature alone, as `openssl speed` signs.
  static const double rsa = vx::bench::MsAssinaturaRSA2048(Amb().pasta);
  std::printf("%3d-item NFC-e at 1 client, ms per call over %zu calls: p50 %.3f  p90 %.3f  p99 %.3f  CPU %.3f"
              "  | openssl speed rsa2048 sign %.3f (p50 %.1f x)\n",
              itens, ms.size(), p(0.5), p(0.9), p(0.99), cpu, rsa, rsa > 0 ? p(0.5) / rsa : 0.0);
}

void Comparar() {
  httplib::Client cliente("127.0.0.1", Amb().servidor->Port());
  cliente.set_read_timeout(60);
  const std::string envelope = Amb().Envelope(Transacao(100));
  const double nosso = MsPorVez(20, [&] { Chamar(cliente, envelope); });
  // The note the service answered, its signature values emptied: the template xmlsec1 fills.
  std::string nota = Chamar(cliente, envelope);
  if (nota.find("&lt;?xml") == std::string::npos) {
    std::printf("geraXMLNFCe did not answer a note: no comparison\n");
    return;
  }
  nota = nota.substr(nota.find("&lt;?xml"));
  nota = nota.substr(0, nota.find("</return>"));
  nota = std::regex_replace(nota, std::regex("&lt;"), "<");
  nota = std::regex_replace(nota, std::regex("&gt;"), ">");
  nota = std::regex_replace(nota, std::regex("&quot;"), "\"");
  nota = std::regex_replace(nota, std::regex("&amp;"), "&");
  nota = std::regex_replace(nota, std::regex("<DigestValue>[^<]*</DigestValue>"), "<DigestValue></DigestValue>");
  nota = std::regex_replace(nota, std::regex("<SignatureValue>[^<]*</SignatureValue>"),
                            "<SignatureValue></SignatureValue>");
  const std::string modelo = Amb().pasta + "/modelo.xml", assinado = Amb().pasta + "/assinado.xml";
  std::ofstream(modelo) << nota;
  int falhas = 0;
  const double ferramentas = MsPorVez(20, [&] {
    falhas += Executar({"xmlsec1", "--sign", "--privkey-pem", Amb().chave, "--id-attr:Id",
                        "http://www.portalfiscal.inf.br/nfe:infNFe", "--output", assinado, modelo}) != 0;
    falhas += Executar({"xmllint", "--noout", "--schema", std::string(VX_SOURCE_DIR) + "/schemas/nfe/nfe_v4.00.xsd",
                        assinado}) != 0;
  });
  if (falhas) std::printf("xmlsec1 or xmllint failed %d times: their time is not comparable\n", falhas);
  const double rsa = vx::bench::MsAssinaturaRSA2048(Amb().pasta);
  std::printf("\n100-item NFC-e, ms per note:\n");
  std::printf("  geraXMLNFCe over loopback SOAP        %8.3f\n", nosso);
  std::printf("  xmlsec1 --sign + xmllint --schema      %8.3f\n", ferramentas);
  std::printf("  openssl speed rsa2048 sign             %8.3f\n", rsa);
  std::printf("ratios: service/tools %.2f, service/RSA sign %.2f\n", ferramentas > 0 ? nosso / ferramentas : 0.0,
              rsa > 0 ? nosso / rsa : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bool comparar = true;
  int so = 0;     // --itens=N: the percentiles of that note alone
  int vezes = 0;  // --vezes=N: that many calls (under a profiler)
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    comparar = comparar && a != "--sem_comparacao";
    if (a.rfind("--itens=", 0) == 0) so = std::atoi(a.c_str() + 8);
    if (a.rfind("--vezes=", 0) == 0) vezes = std::atoi(a.c_str() + 8);
    if (a.rfind("--grava=", 0) == 0) g_grava = a.substr(8);
    if (a.rfind("--pfx=", 0) == 0) Amb().pfx = a.substr(6);
  }
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n");
  if (so == 0 || so == 10) Percentis(10, vezes > 0 ? vezes : 1000);
  if (so == 0 || so == 990) Percentis(990, vezes > 0 ? vezes : 40);
  if (so != 0 && so != 10 && so != 990) Percentis(so, vezes > 0 ? vezes : 100);
  if (comparar) Comparar();
  benchmark::Shutdown();
  return 0;
}
