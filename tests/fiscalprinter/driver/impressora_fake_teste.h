#pragma once
// What the tests of a driver against a fake printer share: the error of a call as
// "class: message", and the end-of-test check that every frame the printer took was well
// formed, with the wire printed when the test failed.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "fiscalprinter/driver/ecf_tipos.h"
#include "support/fake_ecf.h"

namespace vx::fiscalprinter::testing {

// "" when `f` succeeds.
template <class F>
std::string ErroECF(F&& f) {
  try {
    f();
    return "";
  } catch (const platform::Exception& e) {
    return e.ClassName() + ": " + e.Message();
  }
}

inline void ConfereFioECF(const test::ImpressoraFake& impressora) {
  EXPECT_EQ(impressora.Erros(), std::vector<std::string>{});
  if (::testing::Test::HasFailure()) std::cerr << "wire:\n" << impressora.FioHex();
}

}  // namespace vx::fiscalprinter::testing
