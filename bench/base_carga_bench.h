#pragma once
// The database side shared by the load benchmarks: a scratch database of the POS schema on
// the cluster of VX_TEST_PGHOST / VX_TEST_PGPORT (a durable one gives the real figures:
// scripts/pg start without --throwaway), the load's settings for it, and a stopwatch.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/config/cfg_banco_de_dados.h"
#include "core/db/conexao_banco_dao.h"
#include "core/functions.h"
#include "core/zip_files.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/uws_local.h"

namespace vx::bench {

inline std::string Env(const char* nome) {
  const char* v = std::getenv(nome);
  return v ? v : "";
}

inline std::shared_ptr<core::TDBConnection> Conecta(const std::string& base) {
  auto c = std::make_shared<core::TDBConnection>();
  c->ProviderName = "PostgreSQL";
  c->Server = Env("VX_TEST_PGHOST");
  c->Port = std::atoi(Env("VX_TEST_PGPORT").c_str());
  c->Database = base;
  c->Username = "vexollpos";
  c->Connect();
  return c;
}

// One or more statements.
inline void Executa(const std::shared_ptr<core::TDBConnection>& c, const std::string& sql) {
  core::TDBScript s(c);
  s.SQL().SetText(sql);
  s.Execute();
}

// The Base64 of an answer archive named pNome of pLinhas JSON rows, pLinha(i) the i-th, a
// JSON file of 1,000 rows at a time.
template <class TLinha>
std::string ArquivoBench(const std::string& pNome, int pLinhas, TLinha pLinha) {
  const std::string pasta = std::filesystem::temp_directory_path() / (pNome + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  std::string json;
  for (int i = 0; i < pLinhas; ++i) {
    json += (i % 1000 ? "," : "[") + pLinha(i);
    if (i % 1000 == 999 || i + 1 == pLinhas) {
      const std::string arquivo = pasta + "/" + pNome + std::to_string(i / 1000) + ".json";
      std::ofstream(arquivo) << json << "]";
      core::CompactFile(pasta + "/" + pNome + ".zip", arquivo);
      std::filesystem::remove(arquivo);
      json.clear();
    }
  }
  std::ifstream zip(pasta + "/" + pNome + ".zip", std::ios::binary);
  std::stringstream bytes;
  bytes << zip.rdbuf();
  std::filesystem::remove_all(pasta);
  return core::EncodeBase64(bytes.str());
}

inline double Segundos(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// An importer beside PostgreSQL's COPY of the same pLinhas rows, timed in turn within each
// iteration: pEsvazia, the floor pCopia, pEsvazia again, then pImporta, whose time is the
// iteration's; pConfere gives what is wrong with the rows written (empty when nothing).
template <class TEsvazia, class TCopia, class TImporta, class TConfere>
void MedeImportador(benchmark::State& state, int64_t pLinhas, bool pFsync, TEsvazia pEsvazia, TCopia pCopia,
                    TImporta pImporta, TConfere pConfere) {
  double copia = 0, total = 0;
  for (auto _ : state) {
    pEsvazia();
    auto inicio = std::chrono::steady_clock::now();
    pCopia();
    copia += Segundos(inicio);
    pEsvazia();
    inicio = std::chrono::steady_clock::now();
    pImporta();
    const double t = Segundos(inicio);
    total += t;
    state.SetIterationTime(t);
    if (const std::string erro = pConfere(); !erro.empty()) state.SkipWithError(erro.c_str());
  }
  const double n = static_cast<double>(state.iterations()) * static_cast<double>(pLinhas);
  state.SetItemsProcessed(static_cast<int64_t>(n));
  state.counters["copy_rows_s"] = n / copia;
  state.counters["importer_rows_s"] = n / total;
  state.counters["importer_pct_of_copy"] = 100.0 * copia / total;
  state.counters["fsync"] = pFsync ? 1 : 0;
}

// The load's settings for the POS database pNome: the connection reads the newer schema's
// environment when the settings say so.
inline std::shared_ptr<core::TCfgBancodeDados> ConfiguraCarga(const std::string& pNome, bool pNovoPOS = true) {
  auto ini = std::make_shared<core::TIniWSLocal>();
  ini->IniGuardaLocal()->NovoPOS = pNovoPOS;
  ini->IniGuardaLocal()->VersaoBeta = true;
  core::TUWSLocal::GetInstance().SetIni(ini);
  auto cfg = std::make_shared<core::TCfgBancodeDados>();
  cfg->Tipo = enums::bdPostgreSQL;
  cfg->Host = Env("VX_TEST_PGHOST");
  cfg->Porta = Env("VX_TEST_PGPORT");
  cfg->Database = pNome;
  cfg->Usuario = "vexollpos";
  cfg->Senha = "irrelevante";
  return cfg;
}

// A new database pNome with the POS schema of db/<pEsquema> ("pos" the newer one,
// "vexollpos" the older one), dropped with the object. Fsync says whether the cluster waits
// for the disk.
struct BasePOS {
  std::string Nome;
  std::shared_ptr<core::TDBConnection> Conn;
  bool Fsync = false;

  explicit BasePOS(std::string pNome, const std::string& pEsquema = "pos") : Nome(std::move(pNome)) {
    auto admin = Conecta("postgres");
    Executa(admin, "CREATE DATABASE " + Nome);
    core::TDBQuery fsync(admin);
    fsync.SQL().SetText("SHOW fsync");
    fsync.Open();
    Fsync = fsync.Fields(0).AsString() == "on";
    Conn = Conecta(Nome);
    std::vector<std::filesystem::path> scripts;
    for (const auto& e : std::filesystem::directory_iterator(std::string(VX_SOURCE_DIR) + "/db/" + pEsquema))
      if (e.path().extension() == ".sql") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    for (const auto& f : scripts) {
      std::ifstream in(f);
      std::stringstream t;
      t << in.rdbuf();
      Executa(Conn, t.str());
    }
  }
  BasePOS(const BasePOS&) = delete;
  BasePOS& operator=(const BasePOS&) = delete;
  ~BasePOS() {
    Conn.reset();
    try {
      Executa(Conecta("postgres"), "DROP DATABASE IF EXISTS " + Nome + " WITH (FORCE)");
    } catch (...) {
    }
  }
};

}  // namespace vx::bench
