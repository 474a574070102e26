// Prices, promotions and discount campaigns of the class-based load, and the re-import of
// failed rows at the end of a run, against PostgreSQL and a scripted middleware.
#include <atomic>

#include "core/db/inicializador_ws_local.h"
#include "core/settings/format_settings.h"
#include "dataload/carga_fixture.h"
#include "dataload/carga_produto.h"
#include "dataload/servico_carga_configuracao.h"
#include "dataload/servico_carga_pos.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

// The request type comes back as text, so callers compare it with strings such as "40" or "906",
// not with numbers.
std::string TipoDoPedidoPrecos(const std::string& corpo) {
  return test::RegexGrupo(corpo, R"("Tipo":(\d+))");
}

// The scripted middleware's default answer in these tests: an error reply saying the query has no
// data. An import must take it as nothing to load, not as a failure.
std::string SemDadosPrecos() { return RespostaDeErro("", "Consulta sem dados"); }

// Seeds two products and two price tables. P10 costs 5; P11 has no price of its own but already
// has a row of 7 in table 50. Both search texts start as the marker 'X'. When the load copies a
// price it rebuilds that text from the name, so its first letter tells whether a copy took place.
class CargaPrecosTest : public CargaBaseTest<TServicoCargaProduto> {
 protected:
  void SetUp() override {
    CargaBaseTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function. Without this check the
    // lines below would go on with a service or database that may not be ready.
    if (HasFatalFailure()) return;
    servico->SetGravarLogJSON(false);
    // Our schema keeps a price on every product; a database that allows none is read too.
    db->Exec(R"(
      ALTER TABLE Produto ALTER COLUMN ProdutoPreco DROP NOT NULL;
      INSERT INTO Moeda (MoedaId, MoedaChave) VALUES (2, 'USD');
      INSERT INTO TabelaPreco (TabelaPrecoId, TabelaPrecoChave, TabelaPrecoNome) VALUES (50, 'TA', 'VAREJO'), (51, 'TB', 'ATACADO');
      INSERT INTO Produto (ProdutoId, ProdutoChave, ProdutoNome, ProdutoAtivo, ProdutoPreco, ProdutoBusca)
        VALUES (10, 'P10', 'CAMISA', true, 5, 'X'), (11, 'P11', 'CALCA', true, NULL, 'X');
      INSERT INTO Preco (PrecoProdutoId, PrecoTabelaPrecoId, PrecoPreco, PrecoAtivo, PrecoUltimoReajuste)
        VALUES (11, 50, 7, true, '2026-01-02 00:00:00');)");
    ambiente->SetECFTabPreChave("TA");
    // The terminal's table is given by key alone. The id starts at 0 so that a test can see the
    // import find it: 50 for TA.
    ambiente->SetECFTabPreID(0);
  }
  // The settings object comes from a static getter and can outlive the test, so the terminal's
  // table is cleared before the base class tears down the rest.
  void TearDown() override {
    ambiente->SetECFTabPreChave("");
    ambiente->SetECFTabPreID(0);
    CargaBaseTest::TearDown();
  }
  // Joins price, currency id, maximum discount and the first letter of the search text, as in
  // "10.5000|2|2.0000|C". The coalesce matters: in SQL a null price would turn the whole joined
  // text into null, while here it just leaves the first part empty.
  std::string Produto(int id) {
    return db->Scalar("SELECT coalesce(ProdutoPreco::text, '') || '|' || ProdutoMoedaId || '|' || ProdutoDescontoMaximo || '|' || "
                      "left(ProdutoBusca, 1) FROM Produto WHERE ProdutoId = " + std::to_string(id));
  }
  // A price row's JSON object: pMais are further members ("," first).
  static std::string LinhaPreco(const std::string& pProduto, const std::string& pTabela, const std::string& pPreco,
                                const std::string& pMais = "") {
    // Keys and price are pasted in as given. The price is not quoted, so it must be valid JSON by
    // itself: P10, TA and 4 give
    // {"PrecoProdutoChave":"P10","PrecoTabelaPrecoChave":"TA","PrecoPreco":4}.
    return R"({"PrecoProdutoChave":")" + pProduto + R"(","PrecoTabelaPrecoChave":")" + pTabela +
           R"(","PrecoPreco":)" + pPreco + pMais + "}";
  }
  std::shared_ptr<core::TInicializadorWSLocal> ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
};

TEST_F(CargaPrecosTest, OnePriceQueryPerLocalPriceTableInKeyOrder) {
  // The keys go in out of order, T7 first, so asking in insertion order would not pass. T3 is
  // inactive and is still expected among the queries, while the table with id 1 is kept and must
  // not be asked for.
  db->Exec("DELETE FROM Preco; DELETE FROM TabelaPreco WHERE TabelaPrecoId <> 1;"
           "INSERT INTO TabelaPreco (TabelaPrecoChave, TabelaPrecoNome, TabelaPrecoAtiva) VALUES "
           "('T7','G',true), ('T1','A',true), ('T3','C',false), ('T2','B',true), ('T5','E',true), ('T4','D',true), ('T6','F',true)");
  ambiente->SetCodFilial("F1");
  mw.RespondeCom(kConsulta, [](const std::string&) { return RespostaFalsa{SemDadosPrecos()}; });
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  // This item is added by hand before the import. Together with one item for each of the seven
  // tables it makes the eight concluded items expected below.
  situacao->AtualizaSitucacaoTabela("Preco", 0, "", "", 0);
  EXPECT_TRUE(servico->ImportaPrecoTabelaPreco());
  std::string chaves;
  // The order of the recorded requests is what is tested: each must be a price query for branch
  // F1, and their table keys are strung together for one comparison.
  for (const auto& p : mw.Pedidos(kConsulta)) {
    ASSERT_EQ("40", TipoDoPedidoPrecos(p.Corpo));
    EXPECT_NE(std::string::npos, p.Corpo.find(R"({"Nome":"str_Filial","Valor":"F1"})")) << p.Corpo;
    const auto m = test::RegexBusca(p.Corpo, R"re(\{"Nome":"str_PreChave","Valor":"(\w+)"\})re");
    ASSERT_FALSE(m.empty()) << p.Corpo;
    chaves += m[1] + " ";
  }
  EXPECT_EQ("T1 T2 T3 T4 T5 T6 T7 ", chaves);
  std::string itens;
  int concluidos = 0;
  for (const auto& i : situacao->SituacaoImportacaoItens()) {
    if (core::LowerCase(i->Tabela()) != "preco") continue;
    itens += "[" + i->DescricaoComplementarTabela() + "]";
    // The status is a bool, so adding it counts the concluded items.
    concluidos += i->StatusConclusao();
  }
  // The description holds the table's name and its place in the run: T3 is named C and is third of
  // seven by key, though it was also inserted third after T7 and T1.
  EXPECT_NE(std::string::npos, itens.find("[ Tabela (C) 3/7]")) << itens;
  // The step ends the prices whole: every item of them is concluded.
  EXPECT_EQ(8, concluidos);

  // No local price table: nothing is asked, and prices are still concluded.
  db->Exec("DELETE FROM TabelaPreco WHERE TabelaPrecoId <> 1");
  db->Exec("DELETE FROM CargaStatus");
  // Items concluded by the first run would satisfy the last check by themselves, so the list is
  // emptied and a fresh "Preco" item added.
  situacao->LimpaItens();
  situacao->AtualizaSitucacaoTabela("Preco", 0, "", "", 0);
  // The middleware keeps the requests of the first run, so the proof that nothing was asked is an
  // unchanged count, not an empty list.
  const size_t antes = mw.Pedidos(kConsulta).size();
  EXPECT_TRUE(servico->ImportaPrecoTabelaPreco());
  EXPECT_EQ(antes, mw.Pedidos(kConsulta).size());
  EXPECT_TRUE(Item("Preco")->StatusConclusao());
}

TEST_F(CargaPrecosTest, PricesOfTheTerminalsTableReachTheProduct) {
  // The cases run in order on the same database and each builds on the one before: the second
  // sends the first's row again and must change nothing. The last equals P11's stored row of 7
  // with the same adjustment date, so no copy is made even though the product's own price is null.
  const struct {
    const char* caso;
    const char* linha;
    const char* produto10;
    const char* produto11;
  } casos[] = {
      {"first price in the terminal's table",
       R"({"PrecoProdutoChave":"P10","PrecoTabelaPrecoChave":"TA","PrecoMoedaChave":"USD","PrecoPreco":10.5,"PrecoDescontoMaximo":2})",
       "10.5000|2|2.0000|C", "|1|0.0000|X"},
      {"the same six values again",
       R"({"PrecoProdutoChave":"P10","PrecoTabelaPrecoChave":"TA","PrecoMoedaChave":"USD","PrecoPreco":10.5,"PrecoDescontoMaximo":2})",
       "10.5000|2|2.0000|X", "|1|0.0000|X"},
      {"another table's change",
       R"({"PrecoProdutoChave":"P10","PrecoTabelaPrecoChave":"TB","PrecoPreco":99})", "10.5000|2|2.0000|X",
       "|1|0.0000|X"},
      {"a null product price is compared on the row's own",
       R"({"PrecoProdutoChave":"P11","PrecoTabelaPrecoChave":"TA","PrecoMoedaChave":"XX","PrecoPreco":7,"PrecoUltimoReajuste":"02/01/2026 00:00:00"})",
       "10.5000|2|2.0000|X", "|1|0.0000|X"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Putting the marker back before each case separates "copied again with the same values" from
    // "not copied": the first case ends in C, the second must stay at X.
    db->Exec("UPDATE Produto SET ProdutoBusca = 'X'");
    EXPECT_TRUE(servico->ImportaArquivoPreco(Linhas(std::string("[") + c.linha + "]").get(), ""));
    EXPECT_EQ(c.produto10, Produto(10));
    EXPECT_EQ(c.produto11, Produto(11));
  }
  // The id was 0 in SetUp, so the import itself found it from the key TA.
  EXPECT_EQ(50, ambiente->ECFTabPreID());
  // P10's rows in table order: 50 with 10.5 in currency 2, then 51 with 99 in currency 1, as that
  // row named no currency. The final 1 is the count of two rows divided by two.
  EXPECT_EQ("10.5000|2|true|99.0000|1|true|1", db->Scalar("SELECT string_agg(PrecoPreco || '|' || PrecoMoedaId || '|' || PrecoAtivo, '|' "
                                                 "ORDER BY PrecoTabelaPrecoId) || '|' || count(*) / 2 FROM Preco "
                                                 "WHERE PrecoProdutoId = 10"));
  // The currency key XX is unknown. The row is still kept, with currency 1.
  EXPECT_EQ("7.0000|1", db->Scalar("SELECT PrecoPreco || '|' || PrecoMoedaId FROM Preco WHERE PrecoProdutoId = 11"));
  // The search text carries the new price.
  db->Exec("UPDATE Preco SET PrecoPreco = 1 WHERE PrecoProdutoId = 10 AND PrecoTabelaPrecoId = 50");
  // The stored price was just set to 1 and the product's price is emptied here, so the row sent
  // next, the same as in the first case, counts as a change and is copied again.
  db->Exec("UPDATE Produto SET ProdutoPreco = NULL WHERE ProdutoId = 10");
  servico->ImportaArquivoPreco(
      Linhas(R"([{"PrecoProdutoChave":"P10","PrecoTabelaPrecoChave":"TA","PrecoMoedaChave":"USD","PrecoPreco":10.5,"PrecoDescontoMaximo":2}])").get(), "");
  const std::string busca = db->Scalar("SELECT ProdutoBusca FROM Produto WHERE ProdutoId = 10");
  EXPECT_NE(std::string::npos, busca.find("10.5000")) << busca;
  EXPECT_NE(std::string::npos, busca.find("FtsComPrecoFts")) << busca;
}

// Two products in the first file and one in the second, so that a copy lost at the change of file
// would show. M in the last result is the first letter of MEIA.
TEST_F(CargaPrecosTest, ThePricesOfEveryFileOfAnAnswerReachTheirProducts) {
  // A file's last block is reported while the next file is prepared: its copies still count.
  db->Exec("INSERT INTO Produto (ProdutoId, ProdutoChave, ProdutoNome, ProdutoAtivo, ProdutoPreco, ProdutoBusca) "
           "VALUES (12, 'P12', 'MEIA', true, 1, 'X')");
  servico->ImportaArquivoPreco(
      Arquivo({{"a.json", R"([{"PrecoProdutoChave":"P10","PrecoTabelaPrecoChave":"TA","PrecoPreco":10.5},)"
                          R"({"PrecoProdutoChave":"P11","PrecoTabelaPrecoChave":"TA","PrecoPreco":8}])"},
               {"b.json", R"([{"PrecoProdutoChave":"P12","PrecoTabelaPrecoChave":"TA","PrecoPreco":3}])"}})
          .get(),
      "");
  EXPECT_EQ("10.5000|1|0.0000|C", Produto(10));
  EXPECT_EQ("8.0000|1|0.0000|C", Produto(11));
  EXPECT_EQ("3.0000|1|0.0000|M", Produto(12));
  // A file's row is compared with the copies made before it, even those not yet with the server.
  servico->ImportaArquivoPreco(
      Arquivo({{"c.json", R"([{"PrecoProdutoChave":"P10","PrecoTabelaPrecoChave":"TA","PrecoPreco":7}])"},
               {"d.json", R"([{"PrecoProdutoChave":"P10","PrecoTabelaPrecoChave":"TA","PrecoPreco":10.5}])"}})
          .get(),
      "");
  // P10 stood at 10.5, c.json makes it 7 and d.json 10.5 again. Had d.json been compared with the
  // 10.5 from before the call, it would have looked unchanged and the product would have stayed at
  // 7.
  EXPECT_EQ("10.5000|1|0.0000|C", Produto(10));
}

TEST_F(CargaPrecosTest, ProductsFoundWhileTheFileBeforeIsWrittenAreEachFilesOwn) {
  // The products (and their prices) are looked up while the file before is written: every
  // file must get its own, empty files and files of other tables' prices between them. Two
  // products share a key: the price goes to the first, and is compared with the last one's.
  db->Exec("INSERT INTO Produto (ProdutoId, ProdutoChave, ProdutoNome, ProdutoAtivo, ProdutoPreco, ProdutoBusca) "
           "VALUES (20, 'PD', 'LUVA', true, 1, 'X'), (21, 'PD', 'BOTA', true, NULL, 'X');"
           "DELETE FROM Preco WHERE PrecoTabelaPrecoId = 50");
  // First as in a first load, the terminal's table without prices.
  const std::string reajuste = R"(,"PrecoUltimoReajuste":"02/01/2026 00:00:00")";
  // An empty file, then one with just table TB's prices, stand between files that change products.
  // P10 appears in the first and the last, so its final price must be 3, not 4.
  servico->ImportaArquivoPreco(Arquivo({{"a.json", "[" + LinhaPreco("P10", "TA", "4") + "]"},
                                        {"b.json", "[]"},
                                        {"c.json", "[" + LinhaPreco("P11", "TB", "9") + "," +
                                                       LinhaPreco("PX", "TB", "9") + "]"},
                                        {"d.json", "[" + LinhaPreco("PD", "TA", "6", reajuste) + "," +
                                                       LinhaPreco("P11", "TA", "8") + "]"},
                                        {"e.json", "[" + LinhaPreco("P10", "TA", "3") + "]"}})
                                   .get(),
                               "");
  EXPECT_EQ("3.0000|1|0.0000|C", Produto(10));
  // P11 gets 9 in table TB and 8 in TA. The terminal uses TA, so the product must show 8.
  EXPECT_EQ("8.0000|1|0.0000|C", Produto(11));
  EXPECT_EQ("6.0000|1|0.0000|L", Produto(20));
  // The second product with key PD gets neither price nor new search text. The row went to product
  // 20 alone.
  EXPECT_EQ("|1|0.0000|X", Produto(21));
  // PostgreSQL sorts true above false, so the descending condition puts product 20 ahead of 10 and
  // 11. The 9 in table 51 shows that another table's price is stored even though it is not copied.
  EXPECT_EQ("20:50:6.0000 10:50:3.0000 11:50:8.0000 11:51:9.0000",
            db->Scalar("SELECT string_agg(PrecoProdutoId || ':' || PrecoTabelaPrecoId || ':' || PrecoPreco, ' ' "
                       "ORDER BY PrecoProdutoId >= 20 DESC, PrecoProdutoId, PrecoTabelaPrecoId) FROM Preco "
                       "WHERE PrecoProdutoId >= 10"));
  // The unknown product PX fails on its own: the P11 row of the same file was written, as the list
  // above shows.
  EXPECT_EQ("R|PrecoProdutoChave|PX|Produto não encontrado [PX]", FalhasDaTabela(40));

  // With prices in the table, the shared key's row is compared with the last product's.
  db->Exec("INSERT INTO Preco (PrecoProdutoId, PrecoTabelaPrecoId, PrecoPreco, PrecoAtivo, PrecoUltimoReajuste) "
           "VALUES (21, 50, 7, true, '2026-01-02 00:00:00'); UPDATE Produto SET ProdutoBusca = 'X' WHERE ProdutoId = 20");
  servico->ImportaArquivoPreco(Arquivo({{"f.json", "[" + LinhaPreco("P10", "TA", "3") + "]"},
                                        {"g.json", "[" + LinhaPreco("PD", "TA", "7", reajuste) + "]"}})
                                   .get(),
                               "");
  // The row of 7 equals the price just stored for product 21, the last one with key PD, so no copy
  // is made and product 20 keeps 6 and its marker. The price row itself is still written to
  // product 20, as the next check shows.
  EXPECT_EQ("6.0000|1|0.0000|X", Produto(20));
  EXPECT_EQ("7.0000", db->Scalar("SELECT PrecoPreco FROM Preco WHERE PrecoProdutoId = 20 AND PrecoTabelaPrecoId = 50"));

  // A price looked up before the file before was written is not compared with: the second
  // file sets back what the first changed, and its copy must be made.
  db->Exec("UPDATE Preco SET PrecoPreco = 8, PrecoAtivo = true, PrecoUltimoReajuste = '2026-01-02', "
           "PrecoDescontoMaximo = 0, PrecoFatorMultiplicacao = 0 WHERE PrecoProdutoId = 11 AND PrecoTabelaPrecoId = 50");
  servico->ImportaArquivoPreco(
      Arquivo({{"x.json", "[" + LinhaPreco("P11", "TA", "8", reajuste + R"(,"PrecoDescontoMaximo":2)") + "]"},
               {"y.json", "[" + LinhaPreco("P11", "TA", "8", reajuste) + "]"}})
          .get(),
      "");
  // The stored row has discount 0, x.json makes it 2 and y.json leaves it out, which gives 0
  // again. Compared with the row as it was before x.json, y.json would look unchanged and the
  // product would keep a discount of 2.
  EXPECT_EQ("8.0000|1|0.0000|C", Produto(11));
}

TEST_F(CargaPrecosTest, ManyCopiesGoInBatchesWhileTheRowsGoOn) {
  // Three files of a whole block of copies each, the first two sent while the next files are
  // written, one after the other; the third file's prices are the products' last, but for
  // the one the fourth file sets back.
  db->Exec("INSERT INTO Produto (ProdutoId, ProdutoChave, ProdutoNome, ProdutoAtivo, ProdutoPreco, ProdutoBusca) "
           "SELECT 1000 + g, 'Q' || g, 'ITEM ' || g, true, 0, 'X' FROM generate_series(1, 5000) g");
  // Builds a file of 5000 rows, keys Q1 to Q5000, all at the given price. The size must fill a
  // whole block of copies, or the batches would not be sent while the next file is written.
  const auto arquivo = [](int preco) {
    std::string json = "[";
    for (int i = 1; i <= 5000; ++i)
      json += (i > 1 ? "," : "") + std::string(R"({"PrecoProdutoChave":"Q)") + std::to_string(i) +
              R"(","PrecoTabelaPrecoChave":"TA","PrecoMoedaChave":"USD","PrecoPreco":)" + std::to_string(preco) + "}";
    return json + "]";
  };
  EXPECT_TRUE(servico->ImportaArquivoPreco(
      Arquivo({{"a.json", arquivo(2)},
               {"b.json", arquivo(3)},
               {"c.json", arquivo(5)},
               {"d.json", R"([{"PrecoProdutoChave":"Q1","PrecoTabelaPrecoChave":"TA","PrecoMoedaChave":"USD","PrecoPreco":2}])"}})
          .get(),
      ""));
  // The fourth file moves Q1 alone from 5 back to 2, which leaves 4999 products at 5 and one at 2.
  // A batch applied out of order would change these counts. The generated ids start at 1001, hence
  // the filter.
  EXPECT_EQ("4999|4999|1", db->Scalar("SELECT count(*) FILTER (WHERE ProdutoPreco = 5 AND ProdutoMoedaId = 2) || '|' || "
                                      "count(*) FILTER (WHERE ProdutoBusca LIKE '%ITEM%5.0000%FtsComPrecoFts%') || '|' || "
                                      "count(*) FILTER (WHERE ProdutoPreco = 2 AND ProdutoBusca LIKE '%2.0000%') "
                                      "FROM Produto WHERE ProdutoId > 1000"));

  // A batch the server refuses on its own thread is reported as a copy made in the load is,
  // and the batches after it still land: the first file's copies fail for one product.
  db->Exec("CREATE FUNCTION recusa_copia() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
           "IF NEW.ProdutoChave = 'Q7' AND NEW.ProdutoPreco = 7 THEN RAISE EXCEPTION 'copia recusada'; END IF; "
           "RETURN NEW; END $$; "
           "CREATE TRIGGER recusa_copia BEFORE UPDATE ON Produto FOR EACH ROW EXECUTE FUNCTION recusa_copia()");
  // Makes sure that the error read after the next import comes from that import and not from an
  // earlier step.
  EXPECT_EQ("", UltimoErro());
  // The trigger refuses Q7 at price 7 alone, so it is the first file's copies that fail. At 8 and
  // 9 the same product is accepted.
  servico->ImportaArquivoPreco(Arquivo({{"a.json", arquivo(7)}, {"b.json", arquivo(8)}, {"c.json", arquivo(9)}}).get(), "");
  EXPECT_NE(std::string::npos, UltimoErro().find("copia recusada")) << UltimoErro();
  // All 5000 reach 9, Q7 included: a refused batch must neither stop the later ones nor leave its
  // own products behind.
  EXPECT_EQ("5000", db->Scalar("SELECT count(*) FROM Produto WHERE ProdutoId > 1000 AND ProdutoPreco = 9 AND "
                               "ProdutoBusca LIKE '%9.0000%FtsComPrecoFts%'"));
}

TEST_F(CargaPrecosTest, OnlyWrittenPricesOfAKnownTableAreCopied) {
  ambiente->SetECFTabPreChave("ZZ");
  // Run twice to tell two behaviours apart: the failed row PX is still listed once, while the
  // message about the terminal's unknown table is logged once in each run.
  for (int vez = 0; vez < 2; ++vez)
    servico->ImportaArquivoPreco(Linhas(R"([
      {"PrecoProdutoChave":"PX","PrecoTabelaPrecoChave":"TA","PrecoPreco":3},
      {"PrecoProdutoChave":"P10","PrecoTabelaPrecoChave":"NOPE","PrecoPreco":4}])").get(), "");
  EXPECT_EQ("R|PrecoProdutoChave|PX|Produto não encontrado [PX]", FalhasDaTabela(40));
  // A price of an unknown table is not refused: it is stored under table id 0. The terminal's id
  // is also 0 while ZZ is not found, yet the product must keep its price of 5.
  EXPECT_EQ("4.0000", db->Scalar("SELECT PrecoPreco FROM Preco WHERE PrecoProdutoId = 10 AND PrecoTabelaPrecoId = 0"));
  EXPECT_EQ("5.0000|1|0.0000|X", Produto(10));
  EXPECT_EQ(0, ambiente->ECFTabPreID());
  const std::string logs = Logs();
  size_t vezes = 0;
  // Stepping one character past each match keeps the search from finding the same one for ever.
  for (size_t p = 0; (p = logs.find("Tabela de preço da ECF não encontrada [ZZ]", p)) != std::string::npos; ++p) ++vezes;
  EXPECT_EQ(2u, vezes) << logs;

  // A price the database refuses is not copied onto its product.
  ambiente->SetECFTabPreChave("TA");
  // The condition on the trigger limits the refusal to a price of 13. It fires on insert, which
  // works here because P10 has no row yet in table TA.
  db->Exec("CREATE FUNCTION recusa() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'recusado'; END$$;"
           "CREATE TRIGGER recusa BEFORE INSERT ON Preco FOR EACH ROW WHEN (NEW.PrecoPreco = 13) EXECUTE FUNCTION recusa()");
  EXPECT_FALSE(servico->ImportaArquivoPreco(
      Linhas(R"([{"PrecoProdutoChave":"P10","PrecoTabelaPrecoChave":"TA","PrecoPreco":13}])").get(), ""));
  EXPECT_EQ("5.0000|1|0.0000|X", Produto(10));
  // The terminal's table is found even when the price row itself fails.
  EXPECT_EQ(50, ambiente->ECFTabPreID());
}

TEST_F(CargaPrecosTest, PromotionsDescribeWhatTheyAreAbout) {
  // Two plans must stay out of the description: plan 1, renamed here and given the key PH, and the
  // one called NAO USA. The long names, the first with a leading space, are for the length check
  // further down.
  db->Exec(R"(
    INSERT INTO Plano (PlanoId, PlanoChave, PlanoApelido) VALUES (20, 'PL', 'CARTAO 3X'), (21, 'NU', 'NAO USA');
    INSERT INTO Filial (FilialId, FilialChave, FilialApelido) VALUES (20, 'F1', 'CENTRO');
    UPDATE Plano SET PlanoChave = 'PH', PlanoApelido = 'CHECKOUT:ESCOLHA' WHERE PlanoId = 1;
    INSERT INTO Produto (ProdutoId, ProdutoChave, ProdutoNome) VALUES (12, 'PL', ' )" + std::string(119, 'N') + R"(');
    INSERT INTO Marca (MarcaId, MarcaChave, MarcaNome) VALUES (20, 'M', ')" + std::string(100, 'M') + R"(');
    INSERT INTO Classe1 (Classe1Id, Classe1Chave, Classe1Nome) VALUES (20, 'C', ')" + std::string(60, 'C') + R"(');)");
  const struct {
    const char* caso;
    const char* linha;
    const char* sobre;
  } casos[] = {
      {"product and plan", R"("PromocaoProdutoChave":"P10","PromocaoPlanoChave":"PL")", "CAMISA - CARTAO 3X"},
      {"placeholder plan", R"("PromocaoProdutoChave":"P10","PromocaoPlanoChave":"PH")", "CAMISA"},
      {"plan named NAO USA", R"("PromocaoProdutoChave":"P10","PromocaoPlanoChave":"NU","PromocaoFilialChave":"F1")",
       "CAMISA - CENTRO"},
      {"price table and unknown brand", R"("PromocaoProdutoChave":"P10","PromocaoTabelaPrecoChave":"TB","PromocaoMarcaChave":"?")",
       "CAMISA - ATACADO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Each case sends promotion PR1 again, so its description must be rebuilt from the new row:
    // after "CAMISA - CARTAO 3X" the placeholder plan must leave plain "CAMISA". The unknown brand
    // in the last case adds nothing and does not fail the row.
    EXPECT_TRUE(servico->ImportaArquivoPromocao(Linhas(std::string(R"([{"PromocaoChave":"PR1",)") + c.linha + "}]").get()));
    EXPECT_EQ(std::string(c.sobre) + "|0|10",
              db->Scalar("SELECT PromocaoSobre || '|' || PromocaoOrdem || '|' || PromocaoProdutoId FROM Promocao "
                         "WHERE PromocaoChave = 'PR1'"));
  }
  servico->ImportaArquivoPromocao(Linhas(R"([{"PromocaoChave":"PR2","PromocaoProdutoChave":"PL","PromocaoMarcaChave":"M","PromocaoClasse1Chave":"C"},
                                             {"PromocaoChave":"PR3","PromocaoProdutoChave":"NADA"}])").get());
  // The product name loses its leading space and the text is cut: 119 + 3 + 100 + 3 + 28 makes 253
  // characters, so 32 of the 60 Cs are dropped.
  EXPECT_EQ(std::string(119, 'N') + " - " + std::string(100, 'M') + " - " + std::string(28, 'C'), db->Scalar("SELECT PromocaoSobre FROM Promocao WHERE PromocaoChave = 'PR2'"));
  // Unlike an unknown brand, an unknown product fails the promotion, and PR3 is not stored at all.
  EXPECT_EQ("R|PromocaoChave|PR3|Produto não encontrado [NADA]", FalhasDaTabela(43));
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM Promocao WHERE PromocaoChave = 'PR3'"));
}

TEST_F(CargaPrecosTest, CampaignTriggersAndRules) {
  servico->ImportaArquivoCampanhaPromocao(Linhas(R"([{"CampanhaPromocaoChave":"CA","CampanhaPromocaoNome":"A"},
    {"CampanhaPromocaoChave":"CB","CampanhaPromocaoTabelaPrecoChave":"TA","CampanhaPromocaoPermissaoAbaixoCustoReposicao":true}])").get());
  // A campaign sent without a price table keeps null there, not 0 or the id of a default row.
  EXPECT_EQ("CA|null|null|false\nCB|50|null|true",
            db->Scalar("SELECT string_agg(CampanhaPromocaoChave || '|' || coalesce(CampanhaPromocaoTabelaPrecoId::text, 'null') "
                       "|| '|' || coalesce(CampanhaPromocaoFilialAplicacaoId::text, 'null') || '|' || "
                       "CampanhaPromocaoPermissaoAbaixoCustoReposicao, E'\\n' ORDER BY CampanhaPromocaoChave) "
                       "FROM CampanhaPromocao WHERE CampanhaPromocaoId <> 1"));
  // The load gave the campaigns their ids, so they are read back before triggers can be attached
  // to them.
  const std::string idA = db->Scalar("SELECT CampanhaPromocaoId FROM CampanhaPromocao WHERE CampanhaPromocaoChave = 'CA'");
  const std::string idB = db->Scalar("SELECT CampanhaPromocaoId FROM CampanhaPromocao WHERE CampanhaPromocaoChave = 'CB'");
  // G1 and G2 belong to campaign A and G3 to B. Rules R1 and R3 hang on G1, and R2 on G2, so the
  // later checks can tell a campaign's triggers from a trigger's rules.
  db->Exec("INSERT INTO CampanhaPromocaoGatilho (CampanhaPromocaoGatilhoId, CampanhaPromocaoGatilhoChave, "
           "CampanhaPromocaoGatilhoCampanhaId) VALUES (70, 'G1', " + idA + "), (71, 'G2', " + idA + "), (72, 'G3', " + idB + ");"
           "INSERT INTO GatilhoProduto (GatilhoProdutoChave, GatilhoProdutoCampanhaPromocaoGatilhoId) VALUES ('R1', 70), ('R2', 71);"
           "INSERT INTO GatilhoCliente (GatilhoClienteChave, GatilhoClienteCampanhaPromocaoGatilhoId) VALUES ('R3', 70);");
  // Shows the whole active state in one text, triggers before the slash and the product and client
  // rules after it, so that one comparison also catches a row that should not have changed.
  const auto ativos = [&] {
    return db->Scalar("SELECT string_agg(CampanhaPromocaoGatilhoChave || '=' || CampanhaPromocaoGatilhoAtivo, ' ' ORDER BY "
                      "CampanhaPromocaoGatilhoChave) FROM CampanhaPromocaoGatilho WHERE CampanhaPromocaoGatilhoId <> 1") +
           " / " +
           db->Scalar("SELECT string_agg(c, ' ' ORDER BY c) FROM (SELECT GatilhoProdutoChave || '=' || GatilhoProdutoAtivo c "
                      "FROM GatilhoProduto WHERE GatilhoProdutoId <> 1 UNION ALL SELECT GatilhoClienteChave || '=' || "
                      "GatilhoClienteAtivo FROM GatilhoCliente WHERE GatilhoClienteId <> 1) r");
  };
  // A trigger of an unknown campaign fails and deactivates nothing.
  servico->ImportaArquivoCampanhaPromocaoGatilho(
      Linhas(R"([{"CampanhaPromocaoGatilhoChave":"G1","CampanhaPromocaoGatilhoCampanhaChave":"CZ"}])").get(), true);
  EXPECT_EQ("G1=true G2=true G3=true / R1=true R2=true R3=true", ativos());
  EXPECT_EQ("R|CampanhaPromocaoGatilhoChave|G1|Campanha Promoção não encontrada [CZ]", FalhasDaTabela(901));
  // Campaign A's trigger G1 and a new one come; G2 was not sent.
  db->Exec("DELETE FROM CargaInconsistencia");
  // Counts each update that leaves a trigger inactive. The final states alone could not show
  // whether the campaign was deactivated once or again for each of its rows. The null returned has
  // no effect, as PostgreSQL ignores the result of a row trigger that fires after the update.
  db->Exec("CREATE TABLE desativacoes (n int); CREATE FUNCTION conta() RETURNS trigger LANGUAGE plpgsql AS "
           "$$BEGIN INSERT INTO desativacoes VALUES (1); RETURN NULL; END$$; CREATE TRIGGER conta AFTER UPDATE ON "
           "CampanhaPromocaoGatilho FOR EACH ROW WHEN (NOT NEW.CampanhaPromocaoGatilhoAtivo) EXECUTE FUNCTION conta();");
  EXPECT_TRUE(servico->ImportaArquivoCampanhaPromocaoGatilho(Linhas(R"([
      {"CampanhaPromocaoGatilhoChave":"G1","CampanhaPromocaoGatilhoCampanhaChave":"CA","CampanhaPromocaoGatilhoAtivo":true},
      {"CampanhaPromocaoGatilhoChave":"G4","CampanhaPromocaoGatilhoCampanhaChave":"CA","CampanhaPromocaoGatilhoAtivo":true}])").get(),
                                                             true));
  // The campaign's triggers are switched off first and those sent are switched on again, so G2
  // stays off and campaign B's G3 is untouched. Rules follow the triggers that were sent: G1's R1
  // and R3 go off until they come again themselves, while R2 under the missing G2 keeps its state.
  EXPECT_EQ("G1=true G2=false G3=true G4=true / R1=false R2=true R3=false", ativos());
  EXPECT_EQ("2", db->Scalar("SELECT count(*) FROM desativacoes")) << "G1 and G2 deactivated once";
  EXPECT_EQ("", FalhasDaTabela(901));

  // Rules: a client rule of categories only has no participant.
  servico->ImportaArquivoGatilhoCliente(Linhas(R"([{"GatilhoClienteChave":"R3","GatilhoClienteCampanhaPromocaoGatilhoChave":"G1","GatilhoClienteAtivo":true},
      {"GatilhoClienteChave":"R9","GatilhoClienteCampanhaPromocaoGatilhoChave":"GZ"}])").get());
  // R3, switched off along with its trigger G1, is active again once its own row arrives.
  EXPECT_EQ("70|null|true", db->Scalar("SELECT GatilhoClienteCampanhaPromocaoGatilhoId || '|' || "
                                    "coalesce(GatilhoClienteParticipanteId::text, 'null') || '|' || GatilhoClienteAtivo "
                                    "FROM GatilhoCliente WHERE GatilhoClienteChave = 'R3'"));
  EXPECT_EQ("R|GatilhoClienteChave|R9|Gatilho da campanha promoção não encontrado [GZ]", FalhasDaTabela(903));
}

TEST_F(CargaPrecosTest, CouponUsesOutdatedByALaterUseWithoutTransaction) {
  // Two pairs for one participant. On coupon 60, U1 has a transaction and U2, a month later, has
  // none, so U1 is outdated. On coupon 61 the use without a transaction, U4, is the earlier one,
  // so U3 must stay active.
  db->Exec("INSERT INTO Participante (ParticipanteId, ParticipanteChave) VALUES (30, 'C1');"
           "INSERT INTO CampanhaPromocao (CampanhaPromocaoId, CampanhaPromocaoChave) VALUES (40, 'CA');"
           "INSERT INTO CupomDesconto (CupomDescontoId, CupomDescontoChave, CupomDescontoCampanhaPromocaoId) VALUES (60, 'K', 40);"
           "INSERT INTO CupomDescontoUso (CupomDescontoUsoChave, CupomDescontoUsoParticipanteId, CupomDescontoUsoCupomDescontoId, "
           "CupomDescontoUsoTransacaoId, CupomDescontoUsoAlteracaoDataHora) VALUES "
           "('U1', 30, 60, 900, '2026-01-01'), ('U2', 30, 60, NULL, '2026-02-01'), "
           "('U3', 30, 61, 901, '2026-03-01'), ('U4', 30, 61, NULL, '2026-02-01')");
  mw.RespondeCom(kConsulta, [this](const std::string& corpo) {
    if (TipoDoPedidoPrecos(corpo) != "906") return RespostaFalsa{SemDadosPrecos()};
    return RespostaFalsa{RespostaComArquivo(1, "u.zip", Zip({{"u.json", R"([{"CupomDescontoUsoChave":"U5",
      "CupomDescontoUsoParticipanteChave":"C1","CupomDescontoUsoCupomDescontoChave":"K"},
      {"CupomDescontoUsoChave":"U6","CupomDescontoUsoParticipanteChave":"C9","CupomDescontoUsoCupomDescontoChave":"K"}])"}}))};
  });
  servico->ImportaCupomDescontoUso();
  EXPECT_EQ("U1=false U2=true U3=true U4=true U5=true",
            db->Scalar("SELECT string_agg(CupomDescontoUsoChave || '=' || CupomDescontoUsoAtivo, ' ' ORDER BY "
                       "CupomDescontoUsoChave) FROM CupomDescontoUso WHERE CupomDescontoUsoId <> 1"));
  // U6 names an unknown participant and fails alone: U5 from the same file was written.
  EXPECT_EQ("R|CupomDescontoUsoChave|U6|Participante não encontrado [C9]", FalhasDaTabela(906));
}

// ---- re-import of failed rows ----------------------------------------------------------------

class ReimportacaoTest : public CargaBaseTest<TServicoCargaPOS> {
 protected:
  // The middleware answers by request type: server time, one participant, one trigger and one
  // plan; other types get no data. The participant is sent only if the request carries the key K1,
  // so a query without the failed row's key would bring nothing.
  void SetUp() override {
    CargaBaseTest::SetUp();
    if (HasFatalFailure()) return;
    servico->SetGravarLogJSON(false);
    mw.RespondeCom(kConsulta, [this](const std::string& corpo) {
      // Leaves a "!" for each request made while the re-import flag is off, so an empty text at
      // the end means that it was on every time.
      importando += TSituacaoImportacao::ObterInstancia()->ImportandoInconsistencia() ? "" : "!";
      const std::string tipo = TipoDoPedidoPrecos(corpo);
      if (tipo == "1") return RespostaFalsa{RespostaComArquivo(1, "i.zip", Zip({{"i.json", R"([{"HoraDoServidor":"15-12-2026 10.00.00"}])"}}))};
      if (tipo == "34" && corpo.find(R"("Valor":"K1")") != std::string::npos)
        return RespostaFalsa{RespostaComArquivo(1, "p.zip", Zip({{"p.json", R"([{"ParticipanteChave":"K1","ParticipanteRazaoSocial":"ANA","ParticipanteTipoPessoa":"0"}])"}}))};
      if (tipo == "901")
        return RespostaFalsa{RespostaComArquivo(1, "g.zip", Zip({{"g.json", R"([{"CampanhaPromocaoGatilhoChave":"G1",
          "CampanhaPromocaoGatilhoCampanhaChave":"CA","CampanhaPromocaoGatilhoAtivo":true}])"}}))};
      if (tipo == "36")
        return RespostaFalsa{RespostaComArquivo(1, "pl.zip", Zip({{"pl.json", R"([{"PlanoChave":"PL","PlanoApelido":"A VISTA"}])"}}))};
      return RespostaFalsa{SemDadosPrecos()};
    });
  }
  // Each tuple gives table code, key field, key value and active flag, as in (34, 'c', 'K1',
  // false). The select adds the type 'R' to all of them.
  void Falhas(const std::string& valores) {
    db->Exec("INSERT INTO CargaInconsistencia (CargaInconsistenciaTabela, CargaInconsistenciaChaveCampo, "
             "CargaInconsistenciaChaveValor, CargaInconsistenciaAtivo, CargaInconsistenciaTipo) "
             "SELECT *, 'R' FROM (VALUES " + valores + ") v");
  }
  // Lists the request types in the order they were made, each followed by a space, so expected
  // texts end in a space too.
  std::string Tipos() {
    std::string tipos;
    for (const auto& p : mw.Pedidos(kConsulta)) tipos += TipoDoPedidoPrecos(p.Corpo) + " ";
    return tipos;
  }
  std::string importando;
};

TEST_F(ReimportacaoTest, NoActiveFailedRowAsksNothing) {
  // The one failed row is inactive, so not even the server time may be asked for.
  Falhas("(34, 'c', 'K1', false)");
  servico->ImportaInconsistencias();
  EXPECT_EQ("", Tipos());
  EXPECT_FALSE(TSituacaoImportacao::ObterInstancia()->ImportandoInconsistencia());
}

TEST_F(ReimportacaoTest, FailedRowsAreAskedByKeyAndDeletedOnceWritten) {
  Falhas("(1, 'c', 'A', true), (42, 'c', 'B', true), (74, 'c', 'C', true), (530, 'c', 'D', true), "
         "(34, 'ParticipanteChave', 'K1', true), (35, 'c', '', true), (38, 'c', 'PF', true), (36, 'c', 'PL', true), "
         "(901, 'c', 'G1', true)");
  // A trigger written again leaves its campaign's other triggers as they are.
  db->Exec("INSERT INTO CampanhaPromocao (CampanhaPromocaoId, CampanhaPromocaoChave) VALUES (40, 'CA');"
           "INSERT INTO CampanhaPromocaoGatilho (CampanhaPromocaoGatilhoChave, CampanhaPromocaoGatilhoCampanhaId, "
           "CampanhaPromocaoGatilhoAtivo) VALUES ('G1', 40, false), ('G2', 40, true)");
  // Plan PX is marked valid but is linked to branch 99 alone. The re-import must work out its
  // validity again, and must also load the stored plan expression into the configuration.
  db->Exec("INSERT INTO SQL (SQLChave, SQLExpressao) VALUES ('UPDATE_PLANO', 'select 1');"
           "INSERT INTO Plano (PlanoId, PlanoChave, PlanoValidoNaFilial) VALUES (20, 'PX', true);"
           "INSERT INTO PlanoFilial (PlanoFilialChave, PlanoFilialPlanoId, PlanoFilialFilialId) VALUES ('PF9', 20, 99)");
  servico->ImportaInconsistencias();
  // Each row: the server time, then its own table; no query for the codes not re-imported,
  // nor for a row without its key.
  EXPECT_EQ("1 1 1 1 1 34 1 38 1 36 1 901 ", Tipos());
  // G2 stays active although G1 of the same campaign was written, unlike in the campaign import
  // above, where a trigger that was not sent is switched off.
  EXPECT_EQ("G1=true G2=true", db->Scalar("SELECT string_agg(CampanhaPromocaoGatilhoChave || '=' || "
                                          "CampanhaPromocaoGatilhoAtivo, ' ' ORDER BY CampanhaPromocaoGatilhoChave) FROM CampanhaPromocaoGatilho "
                                          "WHERE CampanhaPromocaoGatilhoId <> 1"));
  const auto pedido = Json(mw.Pedidos(kConsulta)[5].Corpo);
  const std::string texto = TJSONUtil::ToString(pedido.get());
  EXPECT_NE(std::string::npos, texto.find(R"({"Nome":"dateHour_Inicio","Valor":"01/01/1900 00:00:00"})")) << texto;
  EXPECT_NE(std::string::npos, texto.find(R"({"Nome":"str_Cliente","Valor":"K1"})")) << texto;
  platform::TDateTime fim = 0;
  const auto m = test::RegexBusca(texto, R"re("dateHour_Fim","Valor":"([^"]+)")re");
  ASSERT_FALSE(m.empty());
  ASSERT_TRUE(core::TryStrToDateTime(m[1], fim));
  // The end of the range is 730 days from now. Dates count in days, so the tolerance of 0.01 is
  // about 14 minutes.
  EXPECT_NEAR(platform::Now() + 730, fim.Value, 0.01);
  const auto pedido38 = TJSONUtil::ToString(Json(mw.Pedidos(kConsulta)[7].Corpo).get());
  EXPECT_NE(std::string::npos, pedido38.find(R"({"Nome":"dateHour_Inicio","Valor":"01/01/2000 00:00:01"})")) << pedido38;
  // Code 38 takes its end from the server's clock: the scripted "15-12-2026 10.00.00" comes back
  // in the request with slashes and colons.
  EXPECT_NE(std::string::npos, pedido38.find(R"({"Nome":"dateHour_Fim","Valor":"15/12/2026 10:00:00"})")) << pedido38;
  EXPECT_EQ("ANA", db->Scalar("SELECT ParticipanteRazaoSocial FROM Participante WHERE ParticipanteChave = 'K1'"));
  // Just 34, 36 and 901 were answered with a row and written, so their entries are gone. 38 was
  // asked for but had no data, and it stays with the rows that were not asked for.
  EXPECT_EQ("1 35 38 42 74 530",
            db->Scalar("SELECT string_agg(CargaInconsistenciaTabela::text, ' ' ORDER BY CargaInconsistenciaTabela) "
                       "FROM CargaInconsistencia"));
  EXPECT_EQ("select 1", servico->Configuracao().FormulaAtualizacaoPlano());
  EXPECT_EQ("f", db->Scalar("SELECT PlanoValidoNaFilial FROM Plano WHERE PlanoId = 20")) << "with no file for 38 too";
  EXPECT_EQ("", importando) << "the flag is on while the back office is asked";
  EXPECT_FALSE(TSituacaoImportacao::ObterInstancia()->ImportandoInconsistencia());
  // The re-import also clears its progress items when it ends.
  EXPECT_TRUE(TSituacaoImportacao::ObterInstancia()->SituacaoImportacaoItens().empty());
}

}  // namespace
}  // namespace vx::dataload
