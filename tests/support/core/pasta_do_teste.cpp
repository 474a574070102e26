// Linked into every test program whose modules write logs: the program folder (where the log
// writer puts Logs/ and the settings their ini) is a temporary folder of this process, so no
// test writes into the build tree or into the folder a test program is run from. The folder is
// removed at the end unless a test failed, when its logs are what the failure is read with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/settings/paths.h"

namespace {

class PastaDoTeste : public ::testing::Environment {
 public:
  void SetUp() override {
    char modelo[] = "/tmp/vexoll-test-programa.XXXXXX";
    if (::mkdtemp(modelo) == nullptr) {
      std::cerr << "no temporary program folder could be made\n";
      std::abort();
    }
    pasta_ = modelo;
    vx::core::SetDefaultProgramFolderForTesting(pasta_);
  }
  void TearDown() override {
    if (::testing::UnitTest::GetInstance()->Passed()) {
      std::error_code ec;
      std::filesystem::remove_all(pasta_, ec);
    } else {
      std::cerr << "The program folder of this run (its logs) is kept in " << pasta_ << "\n";
    }
  }

 private:
  std::string pasta_;
};

[[maybe_unused]] ::testing::Environment* const kPastaDoTeste = ::testing::AddGlobalTestEnvironment(new PastaDoTeste);

}  // namespace
