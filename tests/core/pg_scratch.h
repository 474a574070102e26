#pragma once
// A scratch PostgreSQL database per test on the cluster that scripts/test starts
// (VX_TEST_PGHOST / VX_TEST_PGPORT, user "vexollpos"): created with a unique name, given
// the schema of db/<schema>/*.sql, dropped afterwards. Set-up talks to the server through
// libpq directly, not through the code under test.
#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vx::test {

class ScratchDatabase {
 public:
  static constexpr const char* kNoClusterMessage =
      "VX_TEST_PGHOST/VX_TEST_PGPORT not set: run through scripts/test, or start a cluster with "
      "scripts/pg start <folder> <port> and export both variables";

  static bool Available() { return std::getenv("VX_TEST_PGHOST") && std::getenv("VX_TEST_PGPORT"); }
  static std::string Host() { return std::getenv("VX_TEST_PGHOST"); }
  static std::string Port() { return std::getenv("VX_TEST_PGPORT"); }
  static std::string User() { return "vexollpos"; }

  // pSchema: "vexollpos" (older schema) or "pos" (newer schema).
  explicit ScratchDatabase(const std::string& pSchema) : name_(NewName("vxt_")) {
    Run("postgres", "CREATE DATABASE " + name_ + " TEMPLATE " + Template(pSchema));
  }
  ~ScratchDatabase() {
    try {
      Run("postgres", "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (...) {
    }
  }
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  const std::string& Name() const { return name_; }
  // Runs SQL text (several statements allowed) in the scratch database.
  void Exec(const std::string& sql) const { Run(name_, sql); }
  // The first column of the first row, as text ("" for null or no row).
  std::string Scalar(const std::string& sql) const {
    PGconn* c = Connect(name_);
    PGresult* r = PQexec(c, sql.c_str());
    std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    PQfinish(c);
    return v;
  }

 private:
  static std::string NewName(const std::string& pPrefix) {
    static std::atomic<int> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return pPrefix + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(now % 1000000);
  }

  // The schema's scripts run once per cluster and script text, into a template database
  // every scratch database is then copied from: running them for each test cost most of a
  // database test's time. The name carries a hash of the scripts, so a changed script gets
  // a template of its own; test programs running at once may each build one, and the first
  // to rename its copy into place wins.
  static std::string Template(const std::string& pSchema) {
    static std::mutex mutex;
    static std::map<std::string, std::string> known;
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = known.find(pSchema); it != known.end()) return it->second;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(std::string(VX_SOURCE_DIR) + "/db/" + pSchema))
      if (e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> scripts;
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a: the same in every build of the tests
    for (const auto& f : files) {
      scripts.push_back(ReadFile(f.string()));
      for (const char ch : f.filename().string() + '\n' + scripts.back())
        hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    const std::string name = "vxt_tpl_" + pSchema + "_" + hex;
    if (!Exists(name)) {
      const std::string builder = NewName("vxt_tplb_");
      Run("postgres", "CREATE DATABASE " + builder);
      try {
        for (const auto& sql : scripts) Run(builder, sql);
        Run("postgres", "ALTER DATABASE " + builder + " RENAME TO " + name);
      } catch (...) {
        Run("postgres", "DROP DATABASE IF EXISTS " + builder + " WITH (FORCE)");
        if (!Exists(name)) throw;
      }
    }
    known[pSchema] = name;
    return name;
  }
  static bool Exists(const std::string& pDatabase) {
    PGconn* c = Connect("postgres");
    const char* params[] = {pDatabase.c_str()};
    PGresult* r = PQexecParams(c, "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr, params, nullptr,
                               nullptr, 0);
    const bool found = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0;
    PQclear(r);
    PQfinish(c);
    return found;
  }
  static PGconn* Connect(const std::string& db) {
    const std::string info = "host=" + Host() + " port=" + Port() + " user=" + User() + " dbname=" + db;
    PGconn* c = PQconnectdb(info.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
      std::string m = PQerrorMessage(c);
      PQfinish(c);
      throw std::runtime_error("scratch database: " + m);
    }
    return c;
  }
  static void Run(const std::string& db, const std::string& sql) {
    PGconn* c = Connect(db);
    PGresult* r = PQexec(c, sql.c_str());
    const auto st = PQresultStatus(r);
    std::string m = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error("scratch database: " + m);
  }

  std::string name_;
};

}  // namespace vx::test
