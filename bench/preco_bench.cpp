// The price importer on 1,000,000 price rows of the terminal's own price table (1,000 files
// of 1,000 rows; each row with its currency, product and price table to look up, its current
// price to read and its product to update), beside PostgreSQL's COPY of the same rows,
// already resolved, into the same table (the floor), timed in turn within each iteration.
// VX_BENCH_PRECOS gives another number of rows. BM_ImportadorPrecoLegado is the same on the
// older schema, with 100,000 rows (VX_BENCH_PRECOS_LEGADO). Runs on the cluster of VX_TEST_PGHOST /
// VX_TEST_PGPORT, which should be a durable one (scripts/pg start without --throwaway).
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
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/zip_files.h"
#include "dataload/carga_produto.h"
#include "dataload/legacy/produto_legado.h"
#include "dataload/registros_retorno.h"

namespace {

const int kPrecosBench = std::getenv("VX_BENCH_PRECOS") ? std::atoi(std::getenv("VX_BENCH_PRECOS")) : 1000000;

// pSQL, whose last statement is the head of an insert of the product's id, key, name and
// unit, then the pLinhas products P0, P1... The products are left as the product import leaves
// them: it gathers the table's statistics as the table grows. Without them the plans depended
// on whether autovacuum had come by yet, and runs landed at either of two speeds four times
// apart. Vacuumed too, so that autovacuum does not come by during a timed part. And each
// timed part starts with no dirty page left by the one before or by the set-up.
void RefazProdutos(const std::shared_ptr<vx::core::TDBConnection>& pConn, const std::string& pSQL,
                   const std::string& pTabela, int pLinhas) {
  vx::bench::Executa(pConn, pSQL + "SELECT g + 2, 'P' || g, 'PRODUTO ' || g, 'UN' FROM generate_series(0, " +
                                std::to_string(pLinhas - 1) + ") g");
  vx::bench::Executa(pConn, "VACUUM ANALYZE " + pTabela);
  vx::bench::Executa(pConn, "CHECKPOINT");
}

struct BasePrecos : vx::bench::BasePOS {
  std::shared_ptr<vx::core::TCfgBancodeDados> Cfg;
  vx::dataload::TArquivo Arquivo;
  std::vector<std::string> Colunas = {"precoprodutoid", "precotabelaprecoid", "precomoedaid", "precopreco",
                                      "precoativo", "precodescontomaximo", "precoalteracaodatahora"};

  BasePrecos() : BasePOS("vxbench_preco_" + std::to_string(::getpid())) {
    vx::bench::Executa(Conn,
                       "INSERT INTO Moeda (MoedaId, MoedaChave) VALUES (2, 'M');"
                       "INSERT INTO TabelaPreco (TabelaPrecoId, TabelaPrecoChave, TabelaPrecoNome) VALUES (2, 'TA', 'VAREJO')");
    Cfg = vx::bench::ConfiguraCarga(Nome);
    Arquivo.Nome = "preco.zip";
    Arquivo.Base64 = vx::bench::ArquivoBench("preco", kPrecosBench, [](int i) {
      return R"({"PrecoProdutoChave":"P)" + std::to_string(i) +
             R"(","PrecoTabelaPrecoChave":"TA","PrecoMoedaChave":"M","PrecoPreco":)" + Preco(i) +
             R"(,"PrecoAtivo":true,"PrecoDescontoMaximo":1})";
    });
  }
  static std::string Preco(int i) { return std::to_string(i % 100 + 1) + ".5"; }
  static BasePrecos& Instancia() {
    static BasePrecos b;
    return b;
  }
  // No price row and the products as first loaded: every row is a change to copy. The
  // products are made again each time rather than put back: the dead rows the copies and
  // their undoing leave made each run slower than the one before.
  void Esvazia() {
    RefazProdutos(Conn, "TRUNCATE Preco, CargaStatus, CargaInconsistencia, Produto RESTART IDENTITY;"
                        "INSERT INTO Produto (ProdutoId) VALUES (1);"
                        "INSERT INTO Produto (ProdutoId, ProdutoChave, ProdutoNome, ProdutoUnidade) ",
                  "Produto", kPrecosBench);
  }
  void Copia() {
    const std::string agora = "2026-12-15 10:00:00";
    std::vector<vx::core::TLinhaCopia> linhas;
    Conn->StartTransaction();
    for (int i = 0; i < kPrecosBench; ++i) {
      linhas.push_back({std::to_string(i + 2), "2", "2", Preco(i), "true", "1", agora});
      if (linhas.size() == 10000 || i + 1 == kPrecosBench) {
        vx::core::CopiaLinhas(*Conn, "preco", Colunas, linhas);
        linhas.clear();
      }
    }
    Conn->Commit();
  }
};

// The prices and the products copied, as "prices|products".
std::string ConferePrecos(const std::shared_ptr<vx::core::TDBConnection>& pConn, const std::string& pSQL, int pLinhas) {
  vx::core::TDBQuery q(pConn);
  q.SQL().SetText(pSQL);
  q.Open();
  const std::string esperado = std::to_string(pLinhas) + "|" + std::to_string(pLinhas);
  return q.Fields(0).AsString() == esperado ? "" : "rows not written: " + q.Fields(0).AsString();
}

void BM_ImportadorPreco(benchmark::State& state) {
  auto& b = BasePrecos::Instancia();
  auto ambiente = vx::core::TInicializadorWSLocal::GetDadosAmbiente();
  ambiente->SetECFTabPreChave("TA");
  vx::dataload::TServicoCargaProduto importador(nullptr, b.Cfg);
  importador.SetGravarLogJSON(false);
  vx::bench::MedeImportador(
      state, kPrecosBench, b.Fsync,
      [&] {
        b.Esvazia();
        ambiente->SetECFTabPreID(0);
      },
      [&] { b.Copia(); }, [&] { importador.ImportaArquivoPreco(&b.Arquivo, ""); },
      [&] {
        return ConferePrecos(b.Conn,
                             "SELECT (SELECT count(*) FROM Preco WHERE PrecoTabelaPrecoId = 2) || '|' || "
                             "(SELECT count(*) FROM Produto WHERE ProdutoPreco > 0 AND ProdutoMoedaId = 2)",
                             kPrecosBench);
      });
}
// COPY's own time varies by a fifth from one run to the next on a shared disk: the ratio is
// read from the mean of several runs, each with both parts.
BENCHMARK(BM_ImportadorPreco)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

const int kPrecosLegadoBench =
    std::getenv("VX_BENCH_PRECOS_LEGADO") ? std::atoi(std::getenv("VX_BENCH_PRECOS_LEGADO")) : 100000;

// The same rows under the older schema's names, into its price table.
struct BasePrecosLegado : vx::bench::BasePOS {
  std::shared_ptr<vx::core::TCfgBancodeDados> Cfg;
  vx::dataload::TArquivo Arquivo;
  std::vector<std::string> Colunas = {"pre_proid", "pre_tabpreid", "pre_moeid", "pre_preco",
                                      "pre_ativo", "pre_descontomaximo", "pre_alteradoem"};

  BasePrecosLegado() : BasePOS("vxbench_preco_legado_" + std::to_string(::getpid()), "vexollpos") {
    vx::bench::Executa(Conn,
                       "INSERT INTO ambiente (amb_id) VALUES (1);"
                       "CREATE TABLE IF NOT EXISTS moeda (moe_id bigint PRIMARY KEY, moe_chave varchar(20));"
                       "INSERT INTO moeda (moe_id, moe_chave) VALUES (1, '0'), (2, 'M') ON CONFLICT (moe_id) DO "
                       "UPDATE SET moe_chave = EXCLUDED.moe_chave;"
                       "INSERT INTO tabelapreco (tabpre_id, tabpre_chave, tabpre_nome) VALUES (2, 'TA', 'VAREJO')");
    Cfg = vx::bench::ConfiguraCarga(Nome, false);
    Arquivo.Nome = "preco.zip";
    Arquivo.Base64 = vx::bench::ArquivoBench("preco_legado", kPrecosLegadoBench, [](int i) {
      return R"({"Pre_ProChave":"P)" + std::to_string(i) + R"(","Pre_TabPreChave":"TA","Pre_MoeChave":"M","Pre_Preco":)" +
             BasePrecos::Preco(i) + R"(,"Pre_Ativo":true,"Pre_DescontoMaximo":1})";
    });
  }
  static BasePrecosLegado& Instancia() {
    static BasePrecosLegado b;
    return b;
  }
  // As BasePrecos::Esvazia.
  void Esvazia() {
    RefazProdutos(Conn, "TRUNCATE preco, cargastatus, cargainconsistencia, produto RESTART IDENTITY;"
                        "INSERT INTO produto (pro_id, pro_chave, pro_nome, pro_unidade) ",
                  "produto", kPrecosLegadoBench);
  }
  void Copia() {
    const std::string agora = "2026-12-15 10:00:00";
    std::vector<vx::core::TLinhaCopia> linhas;
    Conn->StartTransaction();
    for (int i = 0; i < kPrecosLegadoBench; ++i) {
      linhas.push_back({std::to_string(i + 2), "2", "2", BasePrecos::Preco(i), "true", "1", agora});
      if (linhas.size() == 10000 || i + 1 == kPrecosLegadoBench) {
        vx::core::CopiaLinhas(*Conn, "preco", Colunas, linhas);
        linhas.clear();
      }
    }
    Conn->Commit();
  }
};

void BM_ImportadorPrecoLegado(benchmark::State& state) {
  auto& b = BasePrecosLegado::Instancia();
  auto ambiente = vx::core::TInicializadorWSLocal::GetDadosAmbiente();
  ambiente->SetECFTabPreChave("TA");
  vx::dataload::TServicoCarga importador(nullptr, b.Cfg);
  importador.SetGravarLogJSON(false);
  vx::bench::MedeImportador(
      state, kPrecosLegadoBench, b.Fsync,
      [&] {
        b.Esvazia();
        ambiente->SetECFTabPreID(0);
      },
      [&] { b.Copia(); }, [&] { vx::dataload::TProdutosLegado(importador).ImportaPreco("preco", &b.Arquivo, ""); },
      [&] {
        return ConferePrecos(b.Conn,
                             "SELECT (SELECT count(*) FROM preco WHERE pre_tabpreid = 2) || '|' || "
                             "(SELECT count(*) FROM produto WHERE pro_preco > 0 AND pro_moeid = 2)",
                             kPrecosLegadoBench);
      });
}
// The ratio is the median of five runs, each with both parts; the spread is their deviation.
BENCHMARK(BM_ImportadorPrecoLegado)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

}  // namespace
