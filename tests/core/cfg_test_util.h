#pragma once
// Helpers of the configuration record tests: JSON from text and back, a settable clock and
// a program folder of the test's own (logs and report paths land there).
#include <gtest/gtest.h>

#include <string>

#include "core/json_util.h"
#include "core/paths.h"
#include "core/scratch.h"
#include "platform/datetime.h"

namespace vx::test {

inline core::TJSONValuePtr Json(const std::string& pTexto) {
  std::string erro;
  core::TJSONValuePtr v = core::TJSONUtil::ParseJSONText(pTexto, erro);
  EXPECT_TRUE(v) << erro << " in " << pTexto;
  return v;
}

inline std::string Texto(const core::TJSONValuePtr& pValor) { return core::TJSONUtil::ToString(pValor.get()); }

// Now() answers whatever the test sets.
class RelogioFixo {
 public:
  explicit RelogioFixo(platform::TDateTime pAgora) {
    Agora() = pAgora;
    platform::SetClockForTesting(&Ler);
  }
  ~RelogioFixo() { platform::SetClockForTesting(nullptr); }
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
  void SetUp() override { core::SetProgramFolderForTesting(pasta_.path()); }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  const ScratchDir& Pasta() const { return pasta_; }

 private:
  ScratchDir pasta_;
};

}  // namespace vx::test
