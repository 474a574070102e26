// Reading a POS transaction document of 1,000 sales (header, participant, address, blocks,
// authorisations and an issued document with items each) into transactions, and, for
// scale, the same bytes checked for well-formedness by `xmllint --noout` (a process per
// run, as the command is used) and parsed by libxml2 in-process.
#include <benchmark/benchmark.h>

#include <string>

#include "transactions/transacao_load_dao.h"
#include "xml_bench_util.h"

namespace {

using vx::transactions::TFabricaCheckoutDAO;

constexpr int kTransacoes = 1000;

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
  t += "<Operacao Qtd=\"1\"><DocEmitido><Numero>" + n + "</Numero><Itens>";
  for (int k = 1; k <= 5; ++k)
    t += "<Item><Produto>001P" + std::to_string(k) + "</Produto><Quantidade>1.000</Quantidade>"
         "<Valor>24.69</Valor></Item>";
  t += "</Itens></DocEmitido></Operacao>";
  t += "<LancamentosFinanceiros Qtd=\"1\"><LancamentoFinanceiro><Valor>123.45</Valor></LancamentoFinanceiro>"
       "</LancamentosFinanceiros>";
  t += "<Autorizacoes Qtd=\"1\"><RegistroDeAutorizacao Id=\"1\"><SupervisorChave>001SUP</SupervisorChave>"
       "<Tipo>4</Tipo><DataHora>2026-12-14T09:59:00</DataHora><Mensagem>desconto&amp;nbsp;10%</Mensagem>"
       "</RegistroDeAutorizacao></Autorizacoes>";
  t += "<LOGs Qtd=\"1\"><LOG Id=\"1\"><Mensagem>venda</Mensagem></LOG></LOGs></Transacao>";
  return t;
}

const std::string& Documento() {
  static const std::string doc = [] {
    std::string d = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Transacoes Empresa=\"1\" Filial=\"001\" ECF=\"002\" Qtd=\"" +
                    std::to_string(kTransacoes) + "\"><Laboratorio>false</Laboratorio>";
    for (int i = 1; i <= kTransacoes; ++i) d += Transacao(i);
    return d + "</Transacoes>";
  }();
  return doc;
}

void BM_LerTransacoes1000(benchmark::State& state) {
  const std::string& xml = Documento();
  for (auto _ : state) {
    auto lista = TFabricaCheckoutDAO(vx::enums::tcXML, xml).GetTransacaoDAO()->newTransacoes();
    if (lista->Count() != kTransacoes) {
      state.SkipWithError("wrong number of transactions");
      break;
    }
    benchmark::DoNotOptimize(lista);
  }
  state.counters["bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_LerTransacoes1000)->Unit(benchmark::kMillisecond);

// `xmllint --noout` on the same bytes, a process per run.
void BM_XmllintNoout1000(benchmark::State& state) { vx::bench::XmllintNoout(state, Documento()); }
BENCHMARK(BM_XmllintNoout1000)->Unit(benchmark::kMillisecond);

// libxml2's parse of the same bytes in-process, without the process start.
void BM_Libxml2Parse1000(benchmark::State& state) { vx::bench::Libxml2Parse(state, Documento()); }
BENCHMARK(BM_Libxml2Parse1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
