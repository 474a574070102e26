#pragma once
// Fixture of the database tests: fails without a test cluster; the program folder (and
// so the log) in a fresh folder; settings that point at a scratch database.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/db/conexao_banco_dao.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/paths.h"
#include "core/pg_scratch.h"
#include "core/settings/uws_local.h"
#include "support/test_support.h"

namespace vx::test {

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ScratchDatabase::Available()) GTEST_FAIL() << ScratchDatabase::kNoClusterMessage;
    core::SetProgramFolderForTesting(dir.Path());
  }
  void TearDown() override {
    core::SetProgramFolderForTesting("");
    core::TUWSLocal::GetInstance().SetIni(nullptr);
  }

  // A scratch database of the schema the settings' NovoPOS names, and settings pointing at it.
  std::unique_ptr<ScratchDatabase> NewDatabase(bool novoPOS = false) {
    auto db = std::make_unique<ScratchDatabase>(novoPOS ? "pos" : "vexollpos");
    UseSettings(novoPOS, db->Name(), ScratchDatabase::Port());
    return db;
  }
  void UseSettings(bool novoPOS, const std::string& database, const std::string& port) {
    auto ini = std::make_shared<core::TIniWSLocal>();
    auto g = ini->IniGuardaLocal();
    g->NovoPOS = novoPOS;
    g->host = ScratchDatabase::Host();
    g->porta = port;
    g->database = database;
    g->usuario = ScratchDatabase::User();
    g->senha = "irrelevante";
    core::TUWSLocal::GetInstance().SetIni(ini);
    core::TUWSLocal::GetInstance().SetAcessoBancoDeDadosPOS(true);
  }
  static std::shared_ptr<core::TConexaoVexollPOSBancoDAO> Connect(const std::string& database) {
    return core::TConexaoVexollPOSBancoDAO::Create(enums::bdPostgreSQL, ScratchDatabase::Host(), database,
                                                   ScratchDatabase::User(), "", ScratchDatabase::Port());
  }
  // Every log entry written so far, back in UTF-8.
  std::string Logs() const { return ReadLogs(dir.Path()); }

  TempDir dir;
};

}  // namespace vx::test
