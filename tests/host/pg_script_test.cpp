// The local PostgreSQL of scripts/pg: durable unless asked to be thrown away.
#include <gtest/gtest.h>

#include "support/test_support.h"

using namespace std::chrono_literals;

TEST(PgScript, TheDatabaseIsDurableUnlessThrownAway) {
  vx::test::TempDir pasta;
  const std::string porta = std::to_string(vx::test::FreePort());
  const std::string script = VX_SOURCE_DIR + "/scripts/pg";
  struct Para {
    std::vector<std::string> comando;
    ~Para() { vx::test::Run(comando, 60s); }
  } para{{script, "stop", pasta.Path()}};
  auto fsync = [&] {
    return vx::test::Run({"psql", "-h", "127.0.0.1", "-p", porta, "-U", "vexollpos", "-d", "postgres", "-tAc",
                          "show fsync"},
                         30s)
        .Out;
  };
  // The second start finds the cluster running without fsync, as an older script left it,
  // and must not keep it that way.
  struct Caso {
    std::vector<std::string> opcao;
    std::string fsync;
  };
  for (const Caso& c : {Caso{{"--throwaway"}, "off\n"}, Caso{{}, "on\n"}}) {
    std::vector<std::string> args{script, "start", pasta.Path(), porta};
    args.insert(args.end(), c.opcao.begin(), c.opcao.end());
    const auto r = vx::test::Run(args, 120s);
    ASSERT_EQ(r.ExitCode, 0) << r.Out << r.Err;
    EXPECT_EQ(fsync(), c.fsync) << (c.opcao.empty() ? "durable" : c.opcao[0]);
  }
  EXPECT_EQ(vx::test::Run({script, "start", pasta.Path(), porta, "--fast"}).ExitCode, 2);
}
