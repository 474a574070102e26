#pragma once
// A PostgreSQL cluster of scripts/pg of a load test's own, in a folder of its own on a free
// port, so that stopping or killing it takes nothing from the other tests.
#include <libpq-fe.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace vx::dataload {

class ClusterCarga {
 public:
  ClusterCarga() : porta_(std::to_string(test::FreePort())) {
    // The server's user must reach its folder.
    ::chmod(pasta_.Path().c_str(), 0755);
  }
  ~ClusterCarga() { Para(); }
  void Inicia() {
    using namespace std::chrono_literals;
    const auto r = test::Run({VX_SOURCE_DIR + "/scripts/pg", "start", pasta_.Path() + "/pg", porta_, "--throwaway"}, 180s);
    if (r.ExitCode != 0) throw std::runtime_error("scripts/pg start: " + r.Out + r.Err);
  }
  // A clean stop (the server's fast shutdown).
  void Para() {
    using namespace std::chrono_literals;
    test::Run({VX_SOURCE_DIR + "/scripts/pg", "stop", pasta_.Path() + "/pg"}, 60s);
  }
  // The server killed: SIGKILL to the server's process and to each of its children, by id,
  // as a machine that lost its power leaves it; its next start recovers.
  void Mata() {
    std::ifstream pid(pasta_.Path() + "/pg/data/postmaster.pid");
    long principal = 0;
    if (!(pid >> principal) || principal <= 0) return;
    std::vector<long> filhos;
    std::ifstream lista("/proc/" + std::to_string(principal) + "/task/" + std::to_string(principal) + "/children");
    for (long f; lista >> f;) filhos.push_back(f);
    ::kill(static_cast<pid_t>(principal), SIGKILL);
    for (const long f : filhos) ::kill(static_cast<pid_t>(f), SIGKILL);
    // Gone once its folder's lock can be taken again: the start below waits for it.
    for (int i = 0; i < 500 && ::kill(static_cast<pid_t>(principal), 0) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::string& Porta() const { return porta_; }
  // Runs the SQL in the database; the first column of the first row ("" for none or null).
  std::string Sql(const std::string& pBanco, const std::string& pSql) const {
    const std::string info = "host=127.0.0.1 port=" + porta_ + " user=vexollpos dbname=" + pBanco;
    PGconn* c = PQconnectdb(info.c_str());
    PGresult* r = PQexec(c, pSql.c_str());
    const auto st = PQresultStatus(r);
    std::string v = st == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0) ? PQgetvalue(r, 0, 0) : "";
    const std::string erro = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) throw std::runtime_error(erro + " [" + pSql + "]");
    return v;
  }

 private:
  test::TempDir pasta_;
  std::string porta_;
};

}  // namespace vx::dataload
