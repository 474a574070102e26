// The SOAP path of the POS's most frequent kind of call: in-process (envelope parse,
// dispatch and answer) and over loopback HTTP with keep-alive, one and eight clients; and
// the generic marshalling of a device service's usual call, texts and numbers in and a
// var text back, on a service of the benchmark's own.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <memory>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "chamadas_bench.h"
#include "host/registro.h"
#include "platform/soap/dispatcher.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/soap/operations.h"

namespace {

const std::string kSobre =
    "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
    "<ns:Sobre xmlns:ns=\"urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI\"/></e:Body></e:Envelope>";

void BM_DispatchSobre(benchmark::State& state) {
  vx::host::RegistraModulos();
  for (auto _ : state) {
    auto answer = vx::platform::soap::Dispatch("/soap/IConexaoLocalAPI", "text/xml", "", kSobre);
    if (answer.Status != 200) state.SkipWithError("fault");
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(BM_DispatchSobre);

void BM_DispatchExecuta(benchmark::State& state) {
  vx::host::RegistraModulos();
  const std::string body = vx::bench::TestaComunicacaoBody();
  for (auto _ : state) {
    auto answer = vx::platform::soap::Dispatch("/soap/ISoapAPIIIntf", "text/xml", "", body);
    if (answer.Status != 200) state.SkipWithError("fault");
    benchmark::DoNotOptimize(answer);
  }
  state.SetItemsProcessed(state.iterations());
}
// Eight callers at once show whether anything on the call's path serialises the calls.
BENCHMARK(BM_DispatchExecuta)->Threads(1)->Threads(8)->UseRealTime();

// Each client thread keeps one connection open; the figure per iteration is one round trip.
void BM_LoopbackSobre(benchmark::State& state) {
  static const auto server = [] {
    vx::host::RegistraModulos();
    auto s = std::make_unique<vx::platform::soap::HttpServerBridge>(0);
    s->Activate();
    return s;
  }();
  httplib::Client client("127.0.0.1", server->Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);  // without it every call waits for the delayed ACK
  for (auto _ : state) {
    auto res = client.Post("/soap/IConexaoLocalAPI", kSobre, "text/xml; charset=utf-8");
    if (!res || res->status != 200) state.SkipWithError("call failed");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoopbackSobre)->Threads(1)->UseRealTime();
BENCHMARK(BM_LoopbackSobre)->Threads(8)->UseRealTime();

class TBancada {
 public:
  int32_t VendeItem(const vx::platform::AnsiString& pCodigo, const vx::platform::AnsiString& pDescricao, double pQtd,
                    double pValor, vx::platform::AnsiString& Buffer) {
    Buffer = pCodigo + " " + pDescricao + " " + std::to_string(pQtd * pValor);
    return 1;
  }
};

VX_SOAP_OPERATIONS(TBancada, OperacoesBancada) { VX_SOAP_OP(VendeItem, "pCodigo, pDescricao, pQtd, pValor, Buffer"); }

const std::string kVendeItem =
    "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
    "<ns:VendeItem xmlns:ns=\"urn:VXUBancadaIntf-IBancada\"><pCodigo>7891000100103</pCodigo>"
    "<pDescricao>CAFE TORRADO 500G</pDescricao><pQtd>2</pQtd><pValor>12.99</pValor><Buffer/></ns:VendeItem>"
    "</e:Body></e:Envelope>";

void BM_DispatchVendeItem(benchmark::State& state) {
  static vx::platform::soap::Registry registry;
  static const bool registered = [] {
    auto object = std::make_shared<TBancada>();
    vx::platform::soap::RegisterInterface<TBancada>("IBancada", "VXUBancadaIntf", [object] { return object; },
                                                    {&OperacoesBancada}, registry);
    return true;
  }();
  (void)registered;
  for (auto _ : state) {
    auto answer = vx::platform::soap::Dispatch(registry, "/soap/IBancada", "text/xml", "", kVendeItem);
    if (answer.Status != 200) state.SkipWithError("fault");
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(BM_DispatchVendeItem);

}  // namespace

BENCHMARK_MAIN();
