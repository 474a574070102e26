#pragma once
// What the cheque printer tests share: the golden files of the printers' bytes.
#include <cstdlib>
#include <string>

#include "platform/text.h"
#include "support/test_support.h"

namespace vx::devices::testing {

// tests/fixtures/cheque/<nome>. With VX_GRAVA_GOLDEN=1 in the environment the bytes are
// written there instead (then reviewed and committed).
inline void ComparaGoldenCHQ(const std::string& pNome, const std::string& pBytes) {
  const std::string arquivo = VX_SOURCE_DIR + "/tests/fixtures/cheque/" + pNome;
  const char* grava = std::getenv("VX_GRAVA_GOLDEN");
  if (grava && std::string(grava) == "1") test::WriteFile(arquivo, pBytes);
  EXPECT_EQ(platform::BytesToHex(pBytes), platform::BytesToHex(test::ReadFile(arquivo))) << pNome;
}

}  // namespace vx::devices::testing
