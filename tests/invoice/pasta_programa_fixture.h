#pragma once
// Invoice tests run in a program folder of their own that is also the current folder, as
// in the service (its settings file is the current folder's, its schemas the program
// folder's), and start from the POS fixture's NFC-e transaction.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/settings/paths.h"
#include "domain/transacao.h"
#include "support/test_support.h"
#include "transactions/transacao_load_dao.h"

namespace vx::invoice::test_nfe {

inline std::string FixtureNFCe() {
  return test::ReadFile(std::filesystem::path(VX_SOURCE_DIR) / "tests" / "fixtures" / "transactions" /
                        "nfce_venda.xml");
}

using test::Entre;

class PastaProgramaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    antes_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    core::SetProgramFolderForTesting(dir_.Path());
  }
  void TearDown() override {
    core::SetProgramFolderForTesting("");
    std::filesystem::current_path(antes_);
  }
  // The shipped schemas as the schema folder `pasta` (relative to the program folder).
  void Esquemas(const std::string& pasta) {
    std::filesystem::create_directories(std::filesystem::path(dir_ / pasta).parent_path());
    std::filesystem::create_directory_symlink(std::filesystem::path(VX_SOURCE_DIR) / "schemas" / "nfe", dir_ / pasta);
  }
  // The fixture's one transaction, as the transaction reader builds it.
  static std::shared_ptr<domain::TTransacao> TransacaoNFCe() {
    auto lista = transactions::TFabricaCheckoutDAO(enums::tcXML, FixtureNFCe()).GetTransacaoDAO()->newTransacoes();
    EXPECT_TRUE(lista && lista->Count() == 1);
    return lista && lista->Count() == 1 ? lista->Items(0) : nullptr;
  }

  test::TempDir dir_;
  std::filesystem::path antes_;
};

}  // namespace vx::invoice::test_nfe
