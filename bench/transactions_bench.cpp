// Reading POS transaction documents into transactions: one of 1,000 sales (header,
// participant, address, blocks, authorisations and an issued document with items each) and
// one NFC-e sale of 10,000 items, indented as the POS writes it. For scale, the same bytes
// checked for well-formedness by `xmllint --noout` (a process per run, as the command is
// used) and parsed by libxml2 in-process.
#include <benchmark/benchmark.h>

#include <string>

#include "domain/docemitido.h"
#include "transactions/transacao_load_dao.h"
#include "xml_bench_util.h"

namespace {

using vx::transactions::TFabricaCheckoutDAO;

// Goes into the Qtd attribute and into the count check of BM_LerTransacoes1000, so document and
// check change together.
constexpr int kTransacoes = 1000;
// The sale's total is a literal that fits this count: each item is 2 x 5.00 less 0.50, so 9.50,
// and 10,000 of them make the 95000.00 in DocumentoDeItens. Changing the count alone leaves that
// total behind.
constexpr int kItens = 10000;

// Builds one complete transaction as text without line breaks. The index goes into the ids and
// keys, so no two transactions are equal: for i = 7 the Id is 7 and the ParticipanteChave is
// 001C7.
std::string Transacao(int i) {
  const std::string n = std::to_string(i);
  std::string t = "<Transacao Id=\"" + n + "\" Instalacao=\"3\" COO=\"" + n + "\" Valor=\"123.45\">";
  t += "<IdNoServidor>" + n + "</IdNoServidor><VersaoSistema>X5.r12</VersaoSistema><VersaoBase>41</VersaoBase>"
       "<EcfAtivo>true</EcfAtivo><CRO>1</CRO><CCF>" + n + "</CCF><Inicio>2026-12-14T09:58:00</Inicio>"
       "<Fim>2026-12-14T09:59:30</Fim><CaixaId>6</CaixaId><DataFiscal>2026-12-14</DataFiscal>"
       "<UsuarioChave>001OPER</UsuarioChave><ParticipanteChave>001C" + n + "</ParticipanteChave>"
       "<ParticipanteId>" + n + "</ParticipanteId><Tipo>104</Tipo><Situacao>F</Situacao>"
       "<Observacao>venda &amp; entrega</Observacao><AssinaturaOk>true</AssinaturaOk>";
  t += "<Participante><TipoPessoa>0</TipoPessoa><Documento>12345678909</Documento>"
       "<RazaoSocial>CLIENTE " + n + "</RazaoSocial><eMail>c@x.com</eMail><Nascimento>1980-01-02</Nascimento>"
       "<ConsumidorFinal>true</ConsumidorFinal><LocalInclusao>001002</LocalInclusao><IdInclusao>" + n +
       "</IdInclusao></Participante>";
  t += "<Bloqueios Qtd=\"1\"><Bloqueio><Chave>B" + n + "</Chave></Bloqueio></Bloqueios>";
  t += "<Enderecos><Endereco><Id>1</Id><Chave>0011</Chave><CEP>01310</CEP><Logradouro>100</Logradouro>"
       "<NomeLogradouro>AVENIDA PAULISTA</NomeLogradouro><Numero>1000</Numero><Bairro>BELA VISTA</Bairro>"
       "<DDD>011</DDD><Telefone>33334444</Telefone><CidadeChave>3550308</CidadeChave><CidadeNome>SAO PAULO"
       "</CidadeNome><SiglaUF>SP</SiglaUF><LocalInclusao>001002</LocalInclusao><IdInclusao>1</IdInclusao>"
       "</Endereco></Enderecos>";
  t += "<Operacao Qtd=\"1\"><DocEmitido><Numero>" + n + "</Numero><Modelo>65</Modelo><DocEmitidoItens>";
  // Five items of 24.69 add up to 123.45, the Valor of the transaction and of its single payment.
  for (int k = 1; k <= 5; ++k)
    t += "<DocEmitidoItem><ItemFiscal>" + std::to_string(k) + "</ItemFiscal><ProdutoChave>001P" + std::to_string(k) +
         "</ProdutoChave><Quantidade>1.000</Quantidade><QuantidadeTributada>1.000</QuantidadeTributada>"
         "<ValorTotal>24.69</ValorTotal></DocEmitidoItem>";
  t += "</DocEmitidoItens></DocEmitido></Operacao>";
  t += "<LancamentosFinanceiros Qtd=\"1\"><LancamentoFinanceiro Valor=\"123.45\"><TipoMeio>R</TipoMeio>"
       "<AVista>true</AVista></LancamentoFinanceiro></LancamentosFinanceiros>";
  // The message is escaped once for XML, so a parser yields "desconto&nbsp;10%" with the inner
  // entity still as text.
  t += "<Autorizacoes Qtd=\"1\"><RegistroDeAutorizacao Id=\"1\"><SupervisorChave>001SUP</SupervisorChave>"
       "<Tipo>4</Tipo><DataHora>2026-12-14T09:59:00</DataHora><Mensagem>desconto&amp;nbsp;10%</Mensagem>"
       "</RegistroDeAutorizacao></Autorizacoes>";
  t += "<LOGs Qtd=\"1\"><LOG Id=\"1\"><Mensagem>venda</Mensagem></LOG></LOGs></Transacao>";
  return t;
}

// The document is built on the first call and kept for the whole run, so the benchmarks that use
// it read the very same bytes and may hold the reference.
const std::string& Documento() {
  static const std::string doc = [] {
    std::string d = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Transacoes Empresa=\"1\" Filial=\"001\" ECF=\"002\" Qtd=\"" +
                    std::to_string(kTransacoes) + "\"><Laboratorio>false</Laboratorio>";
    for (int i = 1; i <= kTransacoes; ++i) d += Transacao(i);
    return d + "</Transacoes>";
  }();
  return doc;
}

// One iteration covers creating the factory, parsing, the count check and, at the end of the loop
// body, releasing the list.
void BM_LerTransacoes1000(benchmark::State& state) {
  // Fetched before the loop, so building the text is not part of the measured time.
  const std::string& xml = Documento();
  for (auto _ : state) {
    auto lista = TFabricaCheckoutDAO(vx::enums::tcXML, xml).GetTransacaoDAO()->newTransacoes();
    // Without this check, a reader that dropped transactions would post a good time for less work.
    if (lista->Count() != kTransacoes) {
      state.SkipWithError("wrong number of transactions");
      // SkipWithError only marks the run as failed; the loop has to be left explicitly.
      break;
    }
    // Makes the result count as used, so the compiler cannot drop the work that produced it.
    benchmark::DoNotOptimize(lista);
  }
  // Size of one document, not multiplied by the iterations, to relate the time per run to the
  // amount of input.
  state.counters["bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_LerTransacoes1000)->Unit(benchmark::kMillisecond);

// One item line as a POS writes it, with the fields of a plain sale.
std::string ItemDeVenda(int i) {
  const std::string n = std::to_string(i);
  // Each field goes on its own line, one level deeper than the item's tag, so the parser also
  // meets the whitespace between elements that Documento leaves out.
  const std::string in = "\n            ";
  std::string t = "\n          <DocEmitidoItem Item=\"" + n + "\">";
  // Appends to t through the reference capture, so the order of the calls is the order in the
  // document. Values are written without escaping and must not contain markup characters.
  auto campo = [&](const char* nome, const std::string& valor) {
    t += in + "<" + nome + ">" + valor + "</" + nome + ">";
  };
  campo("ItemFiscal", n);
  // The remainder runs from 0 to 996, so the keys repeat over 997 products and keep one length:
  // item 1 gives 00110001, item 997 gives 00110000 and item 998 gives 00110001 again.
  campo("ProdutoChave", "001" + std::to_string(10000 + i % 997));
  campo("ProdutoNome", "PRODUTO DE TESTE " + n);
  campo("NCM", "09012100");
  campo("EAN", "7891000315507");
  campo("TipoProduto", "0");
  campo("CodigoFiscal", n);
  campo("Unidade", "UN");
  campo("Quantidade", "2");
  campo("UnidadeTributada", "UN");
  campo("QuantidadeTributada", "2");
  campo("ValorUnitario", "5.00");
  campo("Desconto", "0.50");
  // Quantity times unit price, 2 x 5.00, before the discount of 0.50 is taken off.
  campo("ValorTotal", "10.00");
  campo("EstoqueChave", "00101");
  campo("VendedorChave", "001VEND");
  campo("NaturezaFiscal", "5102");
  campo("CST_ICMS", "102");
  campo("OrigemProduto", "0");
  campo("CST_PIS", "49");
  campo("CST_COFINS", "49");
  campo("ImpostosFederais", "1.20");
  campo("ImpostosEstaduais", "1.80");
  campo("LancaEstoque", "S");
  return t + "\n          </DocEmitidoItem>";
}

// Built once on first use, like Documento, but with the weight on a single transaction: the cost
// measured here is that of many items, not of many transactions.
const std::string& DocumentoDeItens() {
  static const std::string doc = [] {
    std::string d =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Transacoes Filial=\"001\" ECF=\"001\" Qtd=\"1\">\n"
        "  <Transacao Id=\"501\" Instalacao=\"2\" COO=\"0\" Valor=\"95000.00\">\n"
        "    <VersaoSistema>X5.r12</VersaoSistema>\n    <Inicio>2026-12-14T10:20:30</Inicio>\n"
        "    <Fim>2026-12-14T11:21:00</Fim>\n    <DataFiscal>2026-12-14T00:00:00</DataFiscal>\n"
        "    <UsuarioChave>001OPER</UsuarioChave>\n    <ParticipanteChave>001000123</ParticipanteChave>\n"
        "    <Tipo>104</Tipo>\n    <Situacao>F</Situacao>\n    <Operacao>\n      <DocEmitido>\n"
        "        <Numero>321</Numero>\n        <Modelo>65</Modelo>\n        <TipoOperacao>-</TipoOperacao>\n"
        "        <Finalidade>1</Finalidade>\n        <Situacao>1</Situacao>\n"
        "        <ParticipanteDocumento>12345678909</ParticipanteDocumento>\n"
        "        <Total>95000.00</Total>\n        <IndicadorPresenca>1</IndicadorPresenca>\n"
        "        <DocEmitidoItens Qtd=\"" +
        std::to_string(kItens) + "\">";
    for (int i = 1; i <= kItens; ++i) d += ItemDeVenda(i);
    d += "\n        </DocEmitidoItens>\n      </DocEmitido>\n    </Operacao>\n"
         "    <LancamentosFinanceiros Qtd=\"1\">\n      <LancamentoFinanceiro Id=\"1\" Meio=\"Dinheiro\" "
         "Valor=\"95000.00\">\n        <TipoMeio>R</TipoMeio>\n        <AVista>true</AVista>\n"
         "      </LancamentoFinanceiro>\n    </LancamentosFinanceiros>\n"
         "  </Transacao>\n</Transacoes>\n";
    return d;
  }();
  return doc;
}

void BM_LerDocumento10000Itens(benchmark::State& state) {
  const std::string& xml = DocumentoDeItens();
  for (auto _ : state) {
    auto lista = TFabricaCheckoutDAO(vx::enums::tcXML, xml).GetTransacaoDAO()->newTransacoes();
    // The order matters: the count is checked before First() is used, and DocEmitido() is tested
    // before its items are reached.
    if (lista->Count() != 1 || !lista->First()->DocEmitido() ||
        lista->First()->DocEmitido()->Itens()->Count() != kItens) {
      state.SkipWithError("wrong number of items");
      break;
    }
    benchmark::DoNotOptimize(lista);
  }
  state.counters["bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_LerDocumento10000Itens)->Unit(benchmark::kMillisecond);

// Parses the same bytes as BM_LerDocumento10000Itens, so the difference between the two times is
// what building the transaction objects costs beyond a plain parse.
void BM_Libxml2Parse10000Itens(benchmark::State& state) { vx::bench::Libxml2Parse(state, DocumentoDeItens()); }
BENCHMARK(BM_Libxml2Parse10000Itens)->Unit(benchmark::kMillisecond);

// `xmllint --noout` on the same bytes, a process per run.
void BM_XmllintNoout1000(benchmark::State& state) { vx::bench::XmllintNoout(state, Documento()); }
// xmllint works in a child process, so its effort shows in the wall-clock time; the CPU time
// counts this process only.
BENCHMARK(BM_XmllintNoout1000)->Unit(benchmark::kMillisecond);

// libxml2's parse of the same bytes in-process, without the process start.
void BM_Libxml2Parse1000(benchmark::State& state) { vx::bench::Libxml2Parse(state, Documento()); }
// Compare with BM_LerTransacoes1000 for the cost of the objects, and with BM_XmllintNoout1000 for
// the cost of starting a process.
BENCHMARK(BM_Libxml2Parse1000)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main and the library's command-line flags. With a filter that leaves out the users of
// one document, that document is never built.
BENCHMARK_MAIN();
