// One CalculaImpostos of a 100-item sale over loopback SOAP, beside the plain Sobre round
// trip measured by the same program on the same server: the difference is what the tax
// service's marshalling, conversions and shared calculation steps cost. The sale
// calculator is stood in for by the steps every calculator shares.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "host/registro.h"
#include "platform/soap/http_server_bridge.h"
#include "tax/calculo_impostos.h"

namespace {

// Adds nothing of its own to the calculation: it inherits the constructors and chains steps of the
// base class, so that the service has a calculator to call.
class TCalculoComum : public vx::tax::TCalculoImpostosClass {
 public:
  using TCalculoImpostosClass::TCalculoImpostosClass;
  // The base calculation runs first, and the totals are summed after CalculaICMSST so that they
  // come once the item steps are done.
  void CalculaImpostos() override {
    TCalculoImpostosClass::CalculaImpostos();
    CalculaICMSST();
    SomaTotais();
    MontaObservacoes();
  }
};

// One server for both benchmarks, started on the first call, so their difference does not come
// from two different set-ups. Port 0 lets the system pick a free port, which clients must ask for
// through Port().
vx::platform::soap::HttpServerBridge& Servidor() {
  static const auto server = [] {
    vx::host::RegistraModulos();
    if (!vx::tax::CalculoImpostosVenda().IsSet())
      vx::tax::CalculoImpostosVenda().Set([](vx::tax::TImpostos* s, vx::tax::PImpostosValidacao v) {
        return std::unique_ptr<vx::tax::TCalculoImpostosClass>(std::make_unique<TCalculoComum>(s, std::move(v)));
      });
    auto s = std::make_unique<vx::platform::soap::HttpServerBridge>(0);
    s->Activate();
    return s;
  }();
  return *server;
}

// Expects the body without its opening "<ns:", and inserts the namespace before the first '>'.
// "Sobre></ns:Sobre>" becomes "<ns:Sobre xmlns:ns=...></ns:Sobre>". The caller writes the closing
// tag itself, and a body with no '>' makes the second substr throw std::out_of_range.
std::string Envelope(const std::string& ns, const std::string& body) {
  return "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
         "<ns:" + body.substr(0, body.find('>')) + " xmlns:ns=\"" + ns + "\"" + body.substr(body.find('>')) +
         "</e:Body></e:Envelope>";
}

std::string VendaDeCemItens() {
  std::string itens;
  for (int i = 1; i <= 100; ++i) {
    // Prices run from 1.99 to 100.99, so no two items cost the same and the goods add up to 5050 +
    // 99 = 5149.00.
    const std::string preco = std::to_string(i) + ".99";
    itens += "<item><ChaveItem>ITEM" + std::to_string(i) +
             "</ChaveItem><ProdutoServico><TipoProdutoServico>tpsProduto</TipoProdutoServico><ImpIufOrigem>"
             "<SitTrib>TEnumRegraTipoTributacao_Tributado</SitTrib><AliqICMS>18</AliqICMS></ImpIufOrigem>"
             "<ImpostosFederais><AliqPisVenda>1.65</AliqPisVenda><AliqCofVenda>7.6</AliqCofVenda></ImpostosFederais>"
             "</ProdutoServico><PrecoVenda>" + preco + "</PrecoVenda><QuantidadeVendida>1</QuantidadeVendida>"
             "<PrecoUnitarioSemVariacoes>" + preco + "</PrecoUnitarioSemVariacoes>"
             "<comissao><FormulaComissao>fcVendedor</FormulaComissao><PerComissaoVendedor>2</PerComissaoVendedor>"
             "</comissao><TipoEntrega>tfLojaEntrega</TipoEntrega></item>";
  }
  // The body begins with "CalculaImpostos>" and ends with its own closing tag, as Envelope
  // expects. Discount, freight, insurance and other charges are given once for the document, with
  // EfetuaRateio on.
  return Envelope("urn:VXUImpostosWSIntf-ITImpostosWS",
                  "CalculaImpostos><pConfig><ChaveParceiroVendaAoConsumidor>001000001</ChaveParceiroVendaAoConsumidor>"
                  "<TransporteMercadoriasICMS>true</TransporteMercadoriasICMS></pConfig><pDocumento>"
                  "<ItemDocumentoList>" + itens + "</ItemDocumentoList><Filial><UFLoja>SP</UFLoja>"
                  "<RegimeTributario>rtReal</RegimeTributario></Filial><Parceiro><ChaveParceiro>001000123"
                  "</ChaveParceiro></Parceiro><Natureza><CalcTribut>true</CalcTribut>"
                  "<TipoNatureza>TEnumTipoNatureza_Venda</TipoNatureza></Natureza><UFOrigem><SiglaUF>SP</SiglaUF>"
                  "</UFOrigem><UFDestino><SiglaUF>SP</SiglaUF></UFDestino><DescAcres>-12.34</DescAcres>"
                  "<ValorFrete>25</ValorFrete><ValorSeguro>3.21</ValorSeguro><OutrasTaxas>1.11</OutrasTaxas>"
                  "<EfetuaRateio>true</EfetuaRateio></pDocumento></ns:CalculaImpostos>");
}

// Both benchmarks go through here, so they differ only in path, body and expected mark. Calling
// Servidor() before the loop keeps the server's start out of the timing, and the single client
// reuses its connection.
void Chama(benchmark::State& state, const char* path, const std::string& body, const char* marca) {
  httplib::Client client("127.0.0.1", Servidor().Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  for (auto _ : state) {
    auto res = client.Post(path, body, "text/xml; charset=utf-8");
    // The null test comes first because a failed connection leaves no response to read. The mark
    // catches an answer that has status 200 but not the expected content.
    if (!res || res->status != 200 || res->body.find(marca) == std::string::npos) {
      state.SkipWithError("call failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_LoopbackSobre(benchmark::State& state) {
  // Static because the library may call this function several times while it settles on an
  // iteration count.
  static const std::string body =
      Envelope("urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI", "Sobre></ns:Sobre>");
  Chama(state, "/soap/IConexaoLocalAPI", body, "SistemaVersao");
}
BENCHMARK(BM_LoopbackSobre)->UseRealTime();

void BM_LoopbackCalculaImpostos100Itens(benchmark::State& state) {
  static const std::string body = VendaDeCemItens();
  // ITEM100 is the key of the last item and is not part of any other key, so finding it shows that
  // the answer reaches the end of the sale.
  Chama(state, "/soap/ITImpostosWS", body, "ITEM100");
}
// The work is done on the server's threads, so the client thread's CPU time would leave out most
// of the wait; real time covers the full round trip.
BENCHMARK(BM_LoopbackCalculaImpostos100Itens)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
