#pragma once
// Helpers of the configuration record tests: JSON from text and back (json_test_util.h), a
// settable clock and a program folder of the test's own (logs and report paths land there).
#include <gtest/gtest.h>

#include <string>

#include "core/json_test_util.h"
#include "core/settings/paths.h"
#include "platform/datetime.h"
#include "support/test_support.h"

namespace vx::test {

// Now() answers whatever the test sets.
class RelogioFixo {
 public:
  explicit RelogioFixo(platform::TDateTime pAgora) {
    Agora() = pAgora;
    platform::TestClock().Set(&Ler);
  }
  ~RelogioFixo() { platform::TestClock().Reset(); }
  RelogioFixo(const RelogioFixo&) = delete;
  RelogioFixo& operator=(const RelogioFixo&) = delete;

 private:
  static platform::TDateTime& Agora() {
    static platform::TDateTime agora;
    return agora;
  }
  static platform::TDateTime Ler() { return Agora(); }
};

// Runs the test with the program folder in a fresh scratch folder.
class PastaProgramaTeste : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(pasta_.Path()); }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  const TempDir& Pasta() const { return pasta_; }

 private:
  TempDir pasta_;
};

}  // namespace vx::test
