// imprimeDANFENFCe of a 100-item NFC-e over loopback SOAP to a network receipt printer (a
// loopback sink that keeps what it gets), side by side with the floor: the same bytes written
// straight to the sink on a new connection, as the service opens the printer for each call.
// A call is over when the sink holds all of its bytes. The ratio is printed after the run.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "core/settings/paths.h"
#include "host/registro.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/xml_text.h"
#include "support/tcp_sink.h"
#include "xml_bench_util.h"

namespace {

// The test NFC-e with its one item repeated as items 1 to 100.
std::string NotaCemItensSoap() {
  // Finding `</det>` from ini on and adding 6, its length, puts fim just past the closing tag.
  const std::string xml = vx::bench::Ler(std::string(VX_SOURCE_DIR) + "/tests/fixtures/nfe/nfce_assinada.xml");
  const auto ini = xml.find("<det nItem=\"1\">");
  const auto fim = xml.find("</det>", ini) + 6;
  // The 15 skipped characters are the opening tag `<det nItem="1">`. What remains runs from the
  // item's content through its own `</det>`, so the loop only has to put a newly numbered opening
  // tag before each copy.
  const std::string item = xml.substr(ini + 15, fim - ini - 15);
  std::string itens;
  for (int i = 1; i <= 100; ++i) itens += "<det nItem=\"" + std::to_string(i) + "\">" + item;
  return xml.substr(0, ini) + itens + xml.substr(fim);
}

// Values are escaped, so a whole NFC-e can travel as the text of one parameter; op and the
// parameter names go in as given. The map emits parameters in name order, not in the order the
// caller lists them.
std::string EnvelopeImpressora(const std::string& op, const std::map<std::string, std::string>& ps) {
  std::string corpo;
  for (const auto& [nome, valor] : ps) corpo += "<" + nome + ">" + vx::platform::Escaped(valor) + "</" + nome + ">";
  return "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><ns:" +
         op + " xmlns:ns=\"urn:VXUImpressoraNaoFiscalIntf-IImpressoraNaoFiscal\">" + corpo + "</ns:" + op +
         "></e:Body></e:Envelope>";
}

// State shared by both benchmarks. Members are destroyed in reverse order, so the client goes
// before the server, and the server before the sink it prints to.
struct AmbienteImpressora {
  std::string pasta;
  vx::test::TcpSink sink;
  std::unique_ptr<vx::platform::soap::HttpServerBridge> servidor;
  std::unique_ptr<httplib::Client> cliente;
  std::string danfe;     // the envelope of the 100-item DANFE
  std::string bytes;     // what one DANFE sends to the printer
  AmbienteImpressora() {
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char modelo[] = "/tmp/vx-bench-impressora.XXXXXX";
    pasta = ::mkdtemp(modelo);
    // Set before the modules are registered and the server starts, so that both find the temporary
    // folder already in place.
    vx::core::SetProgramFolderForTesting(pasta);
    vx::host::RegistraModulos();
    servidor = std::make_unique<vx::platform::soap::HttpServerBridge>(0);
    servidor->Activate();
    cliente = std::make_unique<httplib::Client>("127.0.0.1", servidor->Port());
    cliente->set_keep_alive(true);
    cliente->set_tcp_nodelay(true);
    cliente->set_read_timeout(60);
    Chamar(EnvelopeImpressora("InicializaImpressoNaoFiscal", {{"pMarcaImpressora", "miEpson"},
                                                               {"pPorta", sink.Porta()},
                                                               {"pVelocidade", "9600"},
                                                               {"pToken", "CSC-BENCH-0123456789"},
                                                               {"pIdToken", "000001"}}));
    danfe = EnvelopeImpressora("imprimeDANFENFCe", {{"pXMLSefaz", NotaCemItensSoap()}, {"pTroco", "-1"}});
    // This untimed first call also gives the reference output. Without an OK there would be no
    // byte count to wait for, so the run aborts.
    const std::string primeira = Chamar(danfe);
    if (primeira.find(">OK<") == std::string::npos) {
      std::fprintf(stderr, "%s\n", primeira.substr(0, 2000).c_str());
      std::abort();
    }
    // The DANFE's length is not known yet, so Espera, which needs a total, cannot be used here.
    bytes = sink.WaitQuiet(std::chrono::milliseconds(300));
    sink.Clear();
  }
  ~AmbienteImpressora() {
    // With the error_code overload, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
  }
  // A transport failure or a status other than 200 comes back as an empty string, which then fails
  // the callers' search for `>OK<`.
  std::string Chamar(const std::string& envelope) {
    auto res = cliente->Post("/soap/IImpressoraNaoFiscal", envelope, "text/xml; charset=utf-8");
    return res && res->status == 200 ? res->body : std::string();
  }
  // Until the sink holds `total` bytes.
  void Espera(size_t total) {
    while (sink.Bytes().size() < total) std::this_thread::yield();
  }
};

// Built on first use, which both benchmarks make before their timed loops, so the setup is not
// measured.
AmbienteImpressora& AmbImpressora() {
  static AmbienteImpressora a;
  return a;
}

void BM_ImprimeDANFENFCeSoap(benchmark::State& state) {
  auto& a = AmbImpressora();
  a.sink.Clear();
  // The sink is not cleared between iterations, so the target accumulates: with 20,000 bytes a
  // DANFE, the third iteration waits for 60,000. This relies on each call sending as many bytes as
  // the first one did.
  size_t total = 0;
  for (auto _ : state) {
    const std::string r = a.Chamar(a.danfe);
    if (r.find(">OK<") == std::string::npos) {
      state.SkipWithError("imprimeDANFENFCe did not answer OK");
      break;
    }
    total += a.bytes.size();
    a.Espera(total);
  }
  state.SetBytesProcessed(static_cast<int64_t>(total));
  state.counters["bytes"] = static_cast<double>(a.bytes.size());
}

void BM_MesmosBytesDiretoAoSink(benchmark::State& state) {
  auto& a = AmbImpressora();
  a.sink.Clear();
  size_t total = 0;
  for (auto _ : state) {
    // Opened inside the loop so that the cost of connecting is part of the floor.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in e{};
    e.sin_family = AF_INET;
    e.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    e.sin_port = htons(static_cast<uint16_t>(a.sink.Port()));
    const int um = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&e), sizeof e) != 0) std::abort();
    // write may accept only part of the buffer, so feito advances by what was taken: after 8,000
    // of 20,000 bytes, the next write starts at offset 8,000.
    for (size_t feito = 0; feito < a.bytes.size();) {
      const ssize_t n = ::write(fd, a.bytes.data() + feito, a.bytes.size() - feito);
      if (n <= 0) std::abort();
      feito += static_cast<size_t>(n);
    }
    ::close(fd);
    total += a.bytes.size();
    a.Espera(total);
  }
  state.SetBytesProcessed(static_cast<int64_t>(total));
}

// Real time is used because the server works on other threads, whose CPU time the benchmark
// thread's own clock would not count.
BENCHMARK(BM_ImprimeDANFENFCeSoap)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_MesmosBytesDiretoAoSink)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Collects the two times to print their ratio.
class RelatorioImpressora : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Both benchmarks report in milliseconds, so their times can be divided directly.
    for (const Run& r : runs) tempos_[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    double soap = 0, direto = 0;
    for (const auto& [nome, t] : tempos_) {
      // Matched by substring because the library appends settings such as the minimum time to the
      // registered name. A benchmark left out by a filter leaves its time at 0, and no ratio is
      // printed.
      if (nome.find("Soap") != std::string::npos) soap = t;
      if (nome.find("Direto") != std::string::npos) direto = t;
    }
    if (soap > 0 && direto > 0)
      std::printf("imprimeDANFENFCe (100 items, %zu bytes) over SOAP / same bytes straight to the sink: %.1fx\n",
                  AmbImpressora().bytes.size(), soap / direto);
  }

 private:
  std::map<std::string, double> tempos_;
};

}  // namespace

// Written out instead of using BENCHMARK_MAIN so that the reporter with the ratio can be passed
// in.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RelatorioImpressora relatorio;
  benchmark::RunSpecifiedBenchmarks(&relatorio);
  benchmark::Shutdown();
  return 0;
}
