// The product importer on 1,000,000 rows of one answer (1,000 files of 1,000 rows; each row
// with its four classes, department and brand to look up), beside PostgreSQL's COPY of the
// same rows, already resolved, into the same table (the floor), timed in turn within each
// iteration. VX_BENCH_PRODUTOS gives another number of rows. BM_ImportadorProdutoLegado is
// the same on the older schema, with 100,000 rows (VX_BENCH_PRODUTOS_LEGADO). Runs on the cluster of
// VX_TEST_PGHOST / VX_TEST_PGPORT, which should be a durable one (scripts/pg start without
// --throwaway).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base_carga_bench.h"
#include "core/db/db_copia.h"
#include "core/functions.h"
#include "core/zip_files.h"
#include "dataload/carga_produto.h"
#include "dataload/legacy/produto_legado.h"
#include "dataload/registros_retorno.h"

namespace {

// Read once during static initialization, so the variable has to be in the environment before the
// process starts; text that is not a number becomes 0 through atoi. The same value sizes the
// generated file, the loop in Copia and the count expected at the end, so the three cannot drift
// apart.
const int kProdutosBench =
    std::getenv("VX_BENCH_PRODUTOS") ? std::atoi(std::getenv("VX_BENCH_PRODUTOS")) : 1000000;

// The k-th of the 19 keys of each reference table: ids 2 to 20.
std::string ReferenciaBench(int i) { return std::to_string(i % 19 + 2); }

// Database, importer settings and ready-made input file shared by both sides of the comparison.
// The file names its references by key, while Copia writes the ids those keys stand for, so the
// two sides describe the same rows only while the constructor, the file's lambda and Copia agree.
struct BaseProdutos : vx::bench::BasePOS {
  std::shared_ptr<vx::core::TCfgBancodeDados> Cfg;
  vx::dataload::TArquivo Arquivo;
  // Copia pairs these 20 names with its values by position alone. A column added, dropped or moved
  // here needs the same change in the row built there.
  std::vector<std::string> Colunas = {"produtochave", "produtonome", "produtounidade", "produtoativo",
                                      "produtoclasse1id", "produtoclasse2id", "produtoclasse3id", "produtoclasse4id",
                                      "produtodepartamentoid", "produtomarcaid", "produtotipoentregaid",
                                      "produtogrupoimagemid", "produtomoedaid", "produtokit", "produtopreco",
                                      "produtoativofilial", "produtocomplemento", "produtolista", "produtobusca",
                                      "produtoalteracaodatahora"};

  // The process id in the name keeps two runs at the same time from working under one database
  // name.
  BaseProdutos() : BasePOS("vxbench_produto_" + std::to_string(::getpid())) {
    std::string sql;
    for (const char* t : {"Classe1", "Classe2", "Classe3", "Classe4", "Departamento", "Marca"}) {
      const std::string nome = std::string(t) == "Departamento" ? "DepartamentoNome"
                               : std::string(t) == "Marca"      ? "MarcaNome"
                                                                : std::string(t) + "Nome";
      // Key and id are the same number in these tables, which is what lets one value serve both
      // sides. Row 5 gets k = 5 % 19 + 2 = 7: the file asks for key "7" and Copia writes id 7
      // directly. Row 18 gets 20 and row 19 starts again at 2, so each reference finds a row.
      sql += "INSERT INTO " + std::string(t) + " (" + t + "Id, " + t + "Chave, " + nome + ") SELECT g, g::text, '" + t +
             " ' || g FROM generate_series(2, 20) g;";
    }
    vx::bench::Executa(Conn, sql);
    Cfg = vx::bench::ConfiguraCarga(Nome);

    Arquivo.Nome = "produto.zip";
    // Built once with the fixture, so generating the JSON is not part of an import. The names go
    // in lower case, while Copia writes them already in upper case, as "produto 5 azul" against
    // "PRODUTO 5 AZUL".
    Arquivo.Base64 = vx::bench::ArquivoBench("produto", kProdutosBench, [](int i) {
      const std::string n = std::to_string(i), k = ReferenciaBench(i);
      return R"({"ProdutoChave":"P)" + n + R"(","ProdutoNome":"produto )" + n +
             R"( azul","ProdutoUnidade":"UN","ProdutoAtivo":true,"ProdutoClasse1Chave":")" + k +
             R"(","ProdutoClasse2Chave":")" + k + R"(","ProdutoClasse3Chave":")" + k + R"(","ProdutoClasse4Chave":")" +
             k + R"(","ProdutoDepartamentoChave":")" + k + R"(","ProdutoMarcaChave":")" + k + R"("})";
    });
  }
  // Built on the first call and then kept until the process exits, so the database and the large
  // file are prepared once, and not during static initialization.
  static BaseProdutos& Instancia() {
    static BaseProdutos b;
    return b;
  }
  // Brings the tables back to the same starting point, so neither side finds rows written by the
  // other. TRUNCATE also removes the product with id 1, which is why it is inserted again.
  void Esvazia() {
    vx::bench::Executa(Conn,
                       "TRUNCATE Produto, CargaStatus, CargaInconsistencia RESTART IDENTITY;"
                       "INSERT INTO Produto (ProdutoId) VALUES (1)");
  }
  // The resolved rows, copied in chunks so that the floor does not hold a million rows at once.
  void Copia() {
    const std::string agora = "2026-12-15 10:00:00";
    std::vector<vx::core::TLinhaCopia> linhas;
    // One transaction spans all the chunks: 1,000,000 rows make 100 copies of 10,000 but a single
    // commit, and an error on the way leaves none of them committed.
    Conn->StartTransaction();
    for (int i = 0; i < kProdutosBench; ++i) {
      const std::string n = std::to_string(i), k = ReferenciaBench(i);
      // The text has to hold the names given to the reference rows, so k = 7 yields "Departamento
      // 7 . Marca 7 . Classe1 7" and so on up to Classe4.
      const std::string complemento = "Departamento " + k + " . Marca " + k + " . Classe1 " + k + " . Classe2 " + k +
                                      " . Classe3 " + k + " . Classe4 " + k;
      // Values follow the order of Colunas: after the six references come delivery type 0, image
      // group 1, currency 1, kit false, price 0 and active in the branch. The nullopt falls on
      // produtobusca, and the fixed time on the last column.
      linhas.push_back({"P" + n, "PRODUTO " + n + " AZUL", "UN", "true", k, k, k, k, k, k, "0", "1", "1", "false",
                        "0", "true", complemento, "PRODUTO " + n + " AZUL", std::nullopt, agora});
      // The second condition sends the last, partly filled chunk: 25,000 rows go as 10,000, 10,000
      // and 5,000. When the total is a multiple of 10,000 both conditions hold on the same row,
      // and it is still sent once.
      if (linhas.size() == 10000 || i + 1 == kProdutosBench) {
        vx::core::CopiaLinhas(*Conn, "produto", Colunas, linhas);
        linhas.clear();
      }
    }
    Conn->Commit();
  }
};

void BM_ImportadorProduto(benchmark::State& state) {
  auto& b = BaseProdutos::Instancia();
  vx::dataload::TServicoCargaProduto importador(nullptr, b.Cfg);
  importador.SetGravarLogJSON(false);
  // The callbacks are, in order, emptying the tables, the floor, the import and the check of what
  // was written. They capture locals by reference, so they must not outlive this call. The check
  // answers with an empty text for success and a message otherwise.
  vx::bench::MedeImportador(
      state, kProdutosBench, b.Fsync, [&] { b.Esvazia(); }, [&] { b.Copia(); },
      [&] { importador.ImportaArquivoProduto(&b.Arquivo); },
      [&] {
        vx::core::TDBQuery q(b.Conn);
        // Counting rows alone would not show that the lookups worked. The file's references all
        // resolve to ids from 2 up, so an id above 1 together with the class name in the
        // complement shows that class 4 was found and its text composed.
        q.SQL().SetText(
            "SELECT count(*) FROM Produto WHERE ProdutoClasse4Id > 1 AND ProdutoComplemento LIKE '%Classe4%'");
        q.Open();
        return q.Fields(0).AsLargeInt() == kProdutosBench ? "" : "rows not written";
      });
}
// One iteration already covers the whole set of rows, and manual time makes the library report the
// duration the benchmark sets instead of the wall time of the loop, which would include emptying
// and checking.
BENCHMARK(BM_ImportadorProduto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Separate from the other count, so one benchmark can be shortened without touching the other.
// Here too atoi turns text that is not a number into 0.
const int kProdutosLegadoBench =
    std::getenv("VX_BENCH_PRODUTOS_LEGADO") ? std::atoi(std::getenv("VX_BENCH_PRODUTOS_LEGADO")) : 100000;

// The same rows under the older schema's names, into its product table.
struct BaseProdutosLegado : vx::bench::BasePOS {
  std::shared_ptr<vx::core::TCfgBancodeDados> Cfg;
  vx::dataload::TArquivo Arquivo;
  // Same 20 positions as in BaseProdutos under this schema's names; Copia below relies on this
  // order.
  std::vector<std::string> Colunas = {"pro_chave", "pro_nome", "pro_unidade", "pro_ativo", "pro_cl1id", "pro_cl2id",
                                      "pro_cl3id", "pro_cl4id", "pro_depid", "pro_marid", "pro_entregaid",
                                      "pro_gruimgid", "pro_moeid", "pro_kit", "pro_preco", "pro_ativonafilial",
                                      "pro_complemento", "pro_lista", "pro_busca", "pro_alteradoem"};

  BaseProdutosLegado() : BasePOS("vxbench_produto_legado_" + std::to_string(::getpid()), "vexollpos") {
    std::string sql = "INSERT INTO ambiente (amb_id) VALUES (1);";
    for (const auto& [tabela, prefixo] : std::vector<std::pair<std::string, std::string>>{
             {"classe1", "cl1"}, {"classe2", "cl2"}, {"classe3", "cl3"}, {"classe4", "cl4"}, {"departamento", "dep"},
             {"marca", "mar"}}) {
      // substr(6) drops the six letters of "classe" and keeps the digit, so "classe1" becomes
      // "Classe1". These names must match the ones Copia writes into the complement.
      const std::string nome = tabela == "departamento" ? "Departamento" : tabela == "marca" ? "Marca" : "Classe" + tabela.substr(6);
      sql += "INSERT INTO " + tabela + " (" + prefixo + "_id, " + prefixo + "_chave, " + prefixo + "_nome) SELECT g, "
             "g::text, '" + nome + " ' || g FROM generate_series(1, 20) g;";
    }
    vx::bench::Executa(Conn, sql);
    Cfg = vx::bench::ConfiguraCarga(Nome, false);
    Arquivo.Nome = "produto.zip";
    Arquivo.Base64 = vx::bench::ArquivoBench("produto_legado", kProdutosLegadoBench, [](int i) {
      const std::string n = std::to_string(i), k = ReferenciaBench(i);
      return R"({"Pro_Chave":"P)" + n + R"(","Pro_Nome":"produto )" + n +
             R"( azul","Pro_Unidade":"UN","Pro_Ativo":true,"Pro_Cl1Chave":")" + k + R"(","Pro_Cl2Chave":")" + k +
             R"(","Pro_Cl3Chave":")" + k + R"(","Pro_Cl4Chave":")" + k + R"(","Pro_DepChave":")" + k +
             R"(","Pro_MarChave":")" + k + R"("})";
    });
  }
  static BaseProdutosLegado& Instancia() {
    static BaseProdutosLegado b;
    return b;
  }
  // No dirty page left for a timed part.
  void Esvazia() {
    // Unlike the other fixture, no product row is put back after the TRUNCATE.
    vx::bench::Executa(Conn, "TRUNCATE produto, cargastatus, cargainconsistencia RESTART IDENTITY");
    // Comes after the TRUNCATE so that the pages it changed are written out too. The connecting
    // role needs the right to run CHECKPOINT.
    vx::bench::Executa(Conn, "CHECKPOINT");
  }
  void Copia() {
    const std::string agora = "2026-12-15 10:00:00";
    std::vector<vx::core::TLinhaCopia> linhas;
    Conn->StartTransaction();
    for (int i = 0; i < kProdutosLegadoBench; ++i) {
      const std::string n = std::to_string(i), k = ReferenciaBench(i);
      const std::string complemento = "Departamento " + k + " . Marca " + k + " . Classe1 " + k + " . Classe2 " + k +
                                      " . Classe3 " + k + " . Classe4 " + k;
      // Differs from the other schema's row in one place: the delivery type, the eleventh value,
      // is NULL here instead of 0.
      linhas.push_back({"P" + n, "PRODUTO " + n + " AZUL", "UN", "true", k, k, k, k, k, k, std::nullopt, "1", "1",
                        "false", "0", "true", complemento, "PRODUTO " + n + " AZUL", std::nullopt, agora});
      if (linhas.size() == 10000 || i + 1 == kProdutosLegadoBench) {
        vx::core::CopiaLinhas(*Conn, "produto", Colunas, linhas);
        linhas.clear();
      }
    }
    Conn->Commit();
  }
};

void BM_ImportadorProdutoLegado(benchmark::State& state) {
  auto& b = BaseProdutosLegado::Instancia();
  vx::dataload::TServicoCarga importador(nullptr, b.Cfg);
  importador.SetGravarLogJSON(false);
  // A TProdutosLegado is made for each import around the one importer, which carries the settings
  // and outlives it.
  vx::bench::MedeImportador(
      state, kProdutosLegadoBench, b.Fsync, [&] { b.Esvazia(); }, [&] { b.Copia(); },
      [&] { vx::dataload::TProdutosLegado(importador).ImportaProduto("produto", &b.Arquivo); },
      [&] {
        vx::core::TDBQuery q(b.Conn);
        q.SQL().SetText("SELECT count(*) FROM produto WHERE pro_cl4id > 1 AND pro_complemento LIKE '%Classe4%'");
        q.Open();
        return q.Fields(0).AsLargeInt() == kProdutosLegadoBench ? "" : "rows not written";
      });
}
// The ratio is the median of five runs, each with both parts; the spread is their deviation.
BENCHMARK(BM_ImportadorProdutoLegado)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

}  // namespace
