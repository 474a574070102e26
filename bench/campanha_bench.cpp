// A sale of 100 items against 50 campaigns through ISoapAPIIIntf.Executa in-process (the
// router, the request reading, the campaign engine and the answer), beside `jq -c .`
// parsing and writing the same request (a process per run, as the command is used): the
// whole call should take no longer than jq takes to read and write its body.
#include <benchmark/benchmark.h>

#include <string>

#include "core/json/soap_api.h"
#include "host/api_router.h"
#include "host/registro.h"
#include "xml_bench_util.h"

namespace {

constexpr int kItens = 100;
constexpr int kCampanhas = 50;

std::string Item(int i) {
  const int quantidade = 1 + i % 3, preco = 10 + i;
  const std::string n = std::to_string(i), q = std::to_string(quantidade), unitario = std::to_string(preco),
                    total = std::to_string(preco * quantidade);
  return R"({"NumeroItem":)" + n + R"(,"ProdutoServico":{"Filmat":"001","Codmat":")" + std::to_string(10000 + i) +
         R"(","Codcor":)" + std::to_string(i % 4) + R"(,"Codtam":)" + std::to_string(i % 5) +
         R"(,"Departamento":)" + std::to_string(i % 7) + R"(,"Classe1":)" + std::to_string(i % 3) +
         R"(,"Desmat":"Produto de número )" + n + R"(","CustoReposicao":5},"Quantidade":)" + q +
         R"(,"ValorUnitario":)" + unitario + R"(,"ValorTotalSemAcrescimoDesconto":)" + total + R"(,"ValorTotal":)" +
         total + R"(,"PrecoDeTabela":)" + unitario + "}";
}

// Campaigns of every shape: on the whole sale, on one product, on a department, over
// multiples, with product and client rules, some that do not combine.
std::string Campanha(int c) {
  const std::string n = std::to_string(c);
  std::string aplicacao = R"({"TipoAplicacao":")" + std::string(c % 3 == 0 ? "P" : c % 3 == 1 ? "V" : "F") +
                          R"(","ValorAplicado":)" + std::to_string(c % 3 == 2 ? 9 + c : 1 + c % 20);
  if (c % 4 == 1) aplicacao += R"(,"ProdutoServicoChave":"001)" + std::to_string(10000 + c * 2) + "\"";
  if (c % 4 == 2) aplicacao += R"(,"CodigoDepartamentoChave":")" + std::to_string(c % 7) + "\"";
  if (c % 5 == 0) aplicacao += R"(,"AplicadaSobreMultiplos":true,"QuantidadeAplicada":2)";
  aplicacao += "}";
  std::string regras;
  if (c % 6 == 3)
    regras = R"(,"RegrasProduto":[{"ProdutoServicoChave":"001)" + std::to_string(10000 + c) +
             R"(","QuantidadeMinimaDeCompra":1}])";
  return R"({"Chave":"001C)" + n + R"(","Filial":"001","Sequen":")" + n + R"(","Descricao":"Campanha de promoção )" +
         n + R"(","Ativo":true,"PermiteUsoComOutrosDescontos":)" + (c % 7 == 0 ? "false" : "true") +
         R"(,"SolicitaPermissaoVendaAbaixoCustoReposicao":true,"Cupom":{"Chave":"001CUP)" + n +
         R"(","Numero":"CUP)" + n + R"("},"Gatilhos":[{"Ativo":true,"TipoGatilho":"O","TipoObrigatoriedade":"U")" +
         regras + R"(,"Aplicacoes":[)" + aplicacao + "]}]}";
}

const std::string& Pedido() {
  static const std::string pedido = [] {
    std::string itens, campanhas;
    for (int i = 1; i <= kItens; ++i) itens += (i > 1 ? "," : "") + Item(i);
    for (int c = 1; c <= kCampanhas; ++c) campanhas += (c > 1 ? "," : "") + Campanha(c);
    return R"({"Parametros":{"Id":1,"Dados":{"Documento":{"Filial":"001","ValorTotal":99999,)"
           R"("DataVenda":"05/03/2024 10:00:00","Itens":[)" +
           itens + R"(]},"Campanhas":[)" + campanhas + "]}}}";
  }();
  return pedido;
}

void CalculaDescontoDaCampanhaPorExecuta(benchmark::State& state) {
  vx::host::RegistraModulos();
  vx::core::TSoapAPIImpl soap(&vx::host::TEnderecadorDeWebServices::CallPOSTViaSoap);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string resposta = soap.Executa("TVendaroLocalAPI", "CalculaDescontoDaCampanha", "POST", Pedido());
    if (resposta.find("\"err\":false") == std::string::npos) state.SkipWithError(resposta.substr(0, 300).c_str());
    bytes = resposta.size();
    benchmark::DoNotOptimize(resposta.data());
  }
  state.counters["pedido_bytes"] = static_cast<double>(Pedido().size());
  state.counters["resposta_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(CalculaDescontoDaCampanhaPorExecuta)->Unit(benchmark::kMillisecond);

void JqLeEEscreveOPedido(benchmark::State& state) {
  const std::string arquivo = std::filesystem::temp_directory_path() / "campanha_bench_pedido.json";
  std::ofstream(arquivo, std::ios::binary) << Pedido();
  for (auto _ : state)
    if (vx::bench::Executar({"jq", "-c", ".", arquivo}) != 0) state.SkipWithError("jq falhou");
  std::filesystem::remove(arquivo);
}
BENCHMARK(JqLeEEscreveOPedido)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
