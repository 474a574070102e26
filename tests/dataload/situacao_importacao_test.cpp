/*
 * Exercises the import status kept once per process and the copies made of it. Items are created
 * or found by table name and complement, given totals and running counters, concluded by table
 * name, then copied into the remote types. Because the status outlives each test, its item list
 * grows from one test to the next, so assertions go by table name or by the last item. The final
 * test copies on one thread while another loads.
 */
#include "dataload/situacao_importacao.h"

#include <atomic>
#include <thread>

#include "core/functions.h"
#include "dataload/situacao_importacao_remoto.h"
#include "support/test_support.h"

namespace vx::dataload {
namespace {

// The status is one per process: each test works on tables of its own names.
std::vector<std::shared_ptr<TSituacaoImportacaoItem>> ItensDe(const std::string& pTabela) {
  std::vector<std::shared_ptr<TSituacaoImportacaoItem>> itens;
  // Names are compared in upper case, and the order of the status's list is kept, which the
  // comparison of whole lists relies on.
  for (const auto& item : TSituacaoImportacao::ObterInstancia()->SituacaoImportacaoItens())
    if (core::UpperCase(item->Tabela()) == core::UpperCase(pTabela)) itens.push_back(item);
  return itens;
}

TEST(SituacaoImportacaoTest, OneStatusForTheProcess) {
  EXPECT_EQ(TSituacaoImportacao::ObterInstancia(), TSituacaoImportacao::ObterInstancia());
  EXPECT_EQ("Para obter uma instância de TSituacaoImportacao utilize  TSituacaoImportacao.GetInstance !",
            test::ErrorOf([] { TSituacaoImportacao outra; }));
}

TEST(SituacaoImportacaoTest, ItemsOfATableAreFoundByNameAndComplementInUpperCase) {
  const auto s = TSituacaoImportacao::ObterInstancia();
  // A value other than zero makes the reset visible when a new item is created.
  s->SetRegistroAtual(9);
  const auto a = s->AtualizaSitucacaoTabela("Preco", 5, "A", "erro", 2);
  EXPECT_EQ(0, s->RegistroAtual());
  EXPECT_EQ("Preço" "A", a->DescricaoTabela());
  EXPECT_EQ(0, a->TotalRegistrosImportados());  // a new item keeps zero counts
  EXPECT_EQ("", a->MensagemErro());
  const auto b = s->AtualizaSitucacaoTabela("Preco", 0, "B", "", 0);
  // Creating b reset the counter to 0, so this step to 1 shows whether the lookup below resets it
  // again.
  s->AtualizaRegistroAtual();
  // Both name and complement differ in case from the first call, yet the same item comes back, and
  // this time the 7, the message and the 1 are stored.
  EXPECT_EQ(a, s->AtualizaSitucacaoTabela("PRECO", 7, "a", "falhou", 1));
  EXPECT_EQ(1, s->RegistroAtual());  // finding an item leaves the row counter
  EXPECT_EQ(7, a->TotalRegistrosImportados());
  EXPECT_EQ(1, a->TotalInconsistencias());
  EXPECT_EQ("falhou", a->MensagemErro());
  EXPECT_EQ((std::vector{a, b}), ItensDe("preco"));
}

TEST(SituacaoImportacaoTest, ConcludingATableConcludesEveryItemOfItUnderAnyOfItsNames) {
  const auto s = TSituacaoImportacao::ObterInstancia();
  const auto primeiro = s->AtualizaSitucacaoTabela("cambio", 0, "", "", 0);
  const auto segundo = s->AtualizaSitucacaoTabela("cambio", 0, "2", "", 0);
  s->AtualizaConclusaoTabela("Cambio");
  EXPECT_TRUE(primeiro->StatusConclusao());
  EXPECT_TRUE(segundo->StatusConclusao());
  // Created after its table was concluded, so the next call must reach it past two items already
  // concluded.
  const auto terceiro = s->AtualizaSitucacaoTabela("cambio", 0, "3", "", 0);
  s->AtualizaConclusaoTabela("CAMBIO");
  EXPECT_TRUE(terceiro->StatusConclusao());
  s->AtualizaConclusaoTabela("cambio");  // none left: nothing changes
  EXPECT_EQ(3u, ItensDe("cambio").size());
  // A table whose query and import name it each their way (the catalogue's "cartaotaxas",
  // the POS table "CartaoTaxa") has one item, concluded under either name.
  const auto taxas = s->AtualizaSitucacaoTabela("cartaotaxas", 0, "", "", 0);
  EXPECT_EQ(taxas, s->AtualizaSitucacaoTabela("CartaoTaxa", 0, "", "", 0));
  s->AtualizaConclusaoTabela("CartaoTaxa");
  EXPECT_TRUE(taxas->StatusConclusao());
}

TEST(SituacaoImportacaoTest, TheCopyCarriesTheStatusAndItsItems) {
  const auto s = TSituacaoImportacao::ObterInstancia();
  // New items go to the end of the list, and none is created between this one and the copy, so
  // back() below is this item.
  const auto item = s->AtualizaSitucacaoTabela("moeda", 0, "", "", 0);
  item->SetTotalRegistrosImportar(12);
  item->AtualizaNumeroRegistrosImportados();
  item->AtualizaNumeroInconsistencias();
  item->AtualizaHoraInicioConsulta();
  // Sets the totals to 11 and 1 but leaves the running counters at 1, so a copy that mixed up
  // TotalRegistrosImportados and NumeroRegistrosImportados would show.
  s->AtualizaSitucacaoTabela("moeda", 11, "", "linha 3 inválida", 1);
  s->SetTabelaAtual("moeda");
  s->SetTotalRegistros(12);
  s->SetUltimoErro("não copiado");
  s->SetErroCritico("parou");
  s->SetInicializouImportacao(true);

  const TSituacaoImportacaoRemoto copia(*s);
  EXPECT_EQ("moeda", copia.TabelaAtual);
  EXPECT_EQ(12, copia.TotalRegistros);
  EXPECT_EQ("parou", copia.ErroCritico);
  EXPECT_TRUE(copia.InicializouImportacao);
  ASSERT_EQ(s->SituacaoImportacaoItens().size(), copia.SituacaoImportacaoItens.size());
  const auto& remoto = *copia.SituacaoImportacaoItens.back();
  EXPECT_EQ("moeda", remoto.Tabela);
  EXPECT_EQ("Moeda", remoto.DescricaoTabela);
  EXPECT_EQ(12, remoto.TotalRegistrosImportar);
  EXPECT_EQ(11, remoto.TotalRegistrosImportados);
  EXPECT_EQ(1, remoto.TotalInconsistencias);
  EXPECT_EQ(1, remoto.NumeroRegistrosImportados);
  EXPECT_EQ(1, remoto.NumeroInconsistencias);
  EXPECT_EQ(19u, remoto.HoraInicioConsulta.size());
  EXPECT_EQ("linha 3 inválida", remoto.MensagemErro);
  EXPECT_EQ("linha 3 inválida", TSituacaoImportacaoItemRemoto(*item).MensagemErro);
}

TEST(SituacaoImportacaoTest, TheFailedRecordReportCopiesPlainMessages) {
  TRegistrosInconsistentes relatorio;
  relatorio.RegistrosInconsistentesItens.Add(
      std::make_shared<TRegistrosInconsistentesItem>("Produto", "Preço inválido: R$ 10,00 — «x»", "001"));
  relatorio.RegistrosInconsistentesItens.Add(std::make_shared<TRegistrosInconsistentesItem>("Moeda", "Ação", "2"));
  relatorio.RegistrosInconsistentesItens.Add(std::make_shared<TRegistrosInconsistentesItem>("Cor", "a/b€", "3"));
  const TRegistrosInconsistentesRemoto copia(relatorio);
  EXPECT_EQ(3, copia.TotalInconsistencias);
  ASSERT_EQ(3u, copia.SituacaoImportacaoItens.size());
  EXPECT_EQ("Produto", copia.SituacaoImportacaoItens[0]->Tabela);
  EXPECT_EQ("001", copia.SituacaoImportacaoItens[0]->Chave);
  // The dollar sign, comma, dash and angle quotes are dropped while accented letters, the colon
  // and spaces stay; the spaces on either side of the dash are left as two.
  EXPECT_EQ("Preço inválido: R 1000  x", copia.SituacaoImportacaoItens[0]->Mensagem);
  EXPECT_EQ("Ação", copia.SituacaoImportacaoItens[1]->Mensagem);
  EXPECT_EQ("ab", copia.SituacaoImportacaoItens[2]->Mensagem);
}

// The load thread appends items and moves counters while a SOAP thread copies: each copy
// shows one moment, in which the row counter and the last item's counter moved together.
TEST(SituacaoImportacaoTest, CopiesTakenWhileTheLoadRunsAreSnapshots) {
  const auto s = TSituacaoImportacao::ObterInstancia();
  // The load waits for copiando, so it cannot finish before the first copy; fim ends the copying
  // loop.
  std::atomic<bool> fim{false}, copiando{false};
  std::thread carga([&] {
    while (!copiando) std::this_thread::yield();
    for (int t = 0; t < 100; ++t) {
      // A new complement on each pass makes a new item, which sets the row counter back to 0
      // alongside the item's own zero counter.
      const auto item = s->AtualizaSitucacaoTabela("instantaneo", 0, std::to_string(t), "", 0);
      for (int r = 0; r < 100; ++r) {
        // The row counter moves first, so a copy taken between the two calls sees, say, 5 rows
        // against 4; a negative difference or one above 1 means the copy mixed two moments.
        s->AtualizaRegistroAtual();
        item->AtualizaNumeroRegistrosImportados();
        std::this_thread::yield();
      }
    }
    fim = true;
  });
  int copias = 0;
  std::string falha;
  while ((!fim || copias == 0) && falha.empty()) {
    const TSituacaoImportacaoRemoto copia(*s);
    ++copias;
    copiando = true;
    // On a busy machine's shared core the load thread would otherwise wait a whole time slice
    // for each row.
    std::this_thread::yield();
    std::vector<const TSituacaoImportacaoItemRemoto*> nossos;
    for (const auto& item : copia.SituacaoImportacaoItens)
      if (item->Tabela == "instantaneo") nossos.push_back(item.get());
    // The description of these items is the complement alone, so item i must read i.
    for (size_t i = 0; i < nossos.size(); ++i)
      if (nossos[i]->DescricaoTabela != std::to_string(i)) falha = "item " + std::to_string(i) + " out of order";
    if (nossos.empty()) continue;
    const int64_t diferenca = copia.RegistroAtual - nossos.back()->NumeroRegistrosImportados;
    if (diferenca != 0 && diferenca != 1)
      falha = std::to_string(copia.RegistroAtual) + " rows against " +
              std::to_string(nossos.back()->NumeroRegistrosImportados) + " in the last item";
  }
  carga.join();
  EXPECT_EQ("", falha) << "after " << copias << " copies";
  EXPECT_EQ(100u, ItensDe("instantaneo").size());
  // Each new item reset the counter, so it ends at the last item's 100 rows, not at 10000.
  EXPECT_EQ(100, s->RegistroAtual());
}

}  // namespace
}  // namespace vx::dataload
