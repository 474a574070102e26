/*
 * Checks which steps DespachaAreas runs for a transaction, and in what order, without running the
 * real loaders. Anotador takes the place of the table of loaders: for a step number it returns a
 * function that just appends that number to g_passos. Passos builds a one-transaction document,
 * clears the record, dispatches and returns the numbers noted, and the test compares them with a
 * table of documents.
 */
#include "transactions/despacho.h"

#include <array>
#include <utility>

#include "support/test_support.h"
#include "transactions/transacao_load_dao.h"

namespace vx::transactions {
namespace {

// The noting functions are plain functions with no state of their own, so the record has to live
// outside them.
std::vector<int> g_passos;

// The step number is a template argument, which gives each step a separate function with the
// signature of a loader.
template <int N>
void Anota(TAreaDaTransacao&) {
  g_passos.push_back(N);
}

template <size_t... I>
constexpr std::array<TLeitorDeArea, sizeof...(I)> Anotadores(std::index_sequence<I...>) {
  // The indexes start at 0 and the steps at 1, so entry 0 notes step 1.
  return {&Anota<static_cast<int>(I) + 1>...};
}

// Every step with a loader that notes that it ran.
TLeitorDeArea Anotador(int pPasso) {
  static constexpr auto kAnotadores = Anotadores(std::make_index_sequence<kPassosDeDespacho>());
  // pPasso must lie between 1 and kPassosDeDespacho; step 11 is entry 10.
  return kAnotadores[static_cast<size_t>(pPasso - 1)];
}

// The steps that run for the transaction of a document holding pCorpo.
std::vector<int> Passos(const std::string& pCorpo) {
  TXMLDocumento doc("<Transacoes><Transacao>" + pCorpo + "</Transacao></Transacoes>");
  const TXMLTransacoesType raiz = GetTransacoes(doc);
  TTransacaoLoadXMLDAO dao;
  TAreaDaTransacao area{dao.newTransacao(raiz, raiz.Get_Transacao(0)), raiz.Get_Transacao(0), {}};
  // The record outlives a call, so without this the steps of the previous row would come first in
  // the result.
  g_passos.clear();
  DespachaAreas(area, &Anotador);
  return g_passos;
}

std::string Doc(const std::string& pNumero) {
  return "<Operacao><DocEmitido><Numero>" + pNumero + "</Numero></DocEmitido></Operacao>";
}

TEST(Despacho, StepsByTypeAndCondition) {
  using V = std::vector<int>;
  // Step 11 is in every row, as it runs for all these documents. Number "0" blocks step 1 for type
  // 102 but not step 2 for 405, which an empty number does block. "X10.r1" stays out because "1"
  // sorts before "4". The Z reduction needs its date as an attribute, and the postings need a
  // child element whatever Qtd says.
  const struct {
    std::string Corpo;
    V Passos;
  } casos[] = {
      {"<Tipo>102</Tipo>" + Doc("12"), V{1, 11}},
      {"<Tipo>102</Tipo>" + Doc("0"), V{11}},
      {"<Tipo>104</Tipo>" + Doc("5"), V{2, 11}},
      {"<Tipo>104</Tipo>" + Doc("0"), V{11}},
      {"<Tipo>104</Tipo>", V{11}},
      {"<Tipo>405</Tipo>" + Doc("0"), V{2, 11, 20}},
      {"<Tipo>405</Tipo>" + Doc(""), V{11, 20}},
      {"<Tipo>60</Tipo>", V{3, 11}},
      // A pre-sale needs a number unless its version is above "X4", compared as text.
      {"<Tipo>50</Tipo><VersaoSistema>X5.r10</VersaoSistema>" + Doc("0"), V{4, 11}},
      {"<Tipo>50</Tipo><VersaoSistema>X4.r10</VersaoSistema>" + Doc("0"), V{11}},
      {"<Tipo>50</Tipo><VersaoSistema>W9.r1</VersaoSistema>" + Doc(""), V{11}},
      {"<Tipo>50</Tipo><VersaoSistema>X10.r1</VersaoSistema>" + Doc("0"), V{11}},
      {"<Tipo>50</Tipo><VersaoSistema>X4.r10</VersaoSistema>" + Doc("3"), V{4, 11}},
      {"<Tipo>299</Tipo>", V{5, 11}},
      {"<Tipo>1</Tipo><Operacao><LeituraZ Data=\"2026-12-14\"><CRZ>9</CRZ></LeituraZ></Operacao>", V{6, 11}},
      {"<Tipo>1</Tipo><Operacao><LeituraZ><CRZ>9</CRZ><Data>2026-12-14</Data></LeituraZ></Operacao>", V{11}},
      {"<Tipo>700</Tipo>", V{7, 11}},
      {"<Tipo>799</Tipo>", V{7, 11}},
      {"<Tipo>400</Tipo>", V{8, 11}},
      {"<Tipo>308</Tipo>", V{9, 11}},
      {"<Tipo>877</Tipo>", V{9, 11}},
      {"<Tipo>1</Tipo><LancamentosFinanceiros Qtd=\"2\"><LancamentoFinanceiro/></LancamentosFinanceiros>", V{10, 11}},
      {"<Tipo>1</Tipo><LancamentosFinanceiros Qtd=\"2\"/>", V{11}},
      {"<Tipo>300</Tipo>", V{11, 12}},
      {"<Tipo>301</Tipo>", V{11, 13}},
      {"<Tipo>1</Tipo><Operacao><RetiradaDeCheques><Cheque/></RetiradaDeCheques></Operacao>", V{11, 14}},
      {"<Tipo>401</Tipo>", V{11, 15}},
      {"<Tipo>314</Tipo>", V{11, 16}},
      {"<Tipo>307</Tipo>", V{11, 17}},
      {"<Tipo>304</Tipo>", V{11, 18}},
      {"<Tipo>803</Tipo>", V{11, 19}},
      {"<Tipo>892</Tipo>", V{11, 21}},
      {"<Tipo>52</Tipo>", V{11, 22}},
      {"<Tipo>1</Tipo><Operacao><BonusDaTransacao><Bonus/></BonusDaTransacao></Operacao>", V{11, 23}},
      {"<Tipo>1</Tipo><CuponsDesconto><CupomDesconto/></CuponsDesconto>", V{11, 24}},
      {"<Tipo>1</Tipo><Autorizacoes><RegistroDeAutorizacao/></Autorizacoes>", V{11, 25}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Corpo);
    // Whole vectors are compared, so a step run twice or out of order fails as well.
    EXPECT_EQ(Passos(c.Corpo), c.Passos);
  }
}

}  // namespace
}  // namespace vx::transactions
