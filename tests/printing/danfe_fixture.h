#pragma once
// Small notes built in the model for the DANFE text tests, and a program folder of the
// test's own for the PDF folder rules.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/paths.h"
#include "invoice/model/nfe_modelo.h"
#include "platform/currency.h"
#include "support/test_support.h"

namespace vx::printing::test_danfe {

inline platform::Currency Valor(double v) { return platform::Currency::FromDouble(v); }

// A note of one item with the given code and description.
inline void UmItem(invoice::TNFe& nfe, const std::string& cProd = "P1", const std::string& xProd = "PRODUTO") {
  auto& det = nfe.Det.New();
  det.Prod.cProd = cProd;
  det.Prod.xProd = xProd;
}

class PastaProgramaRelatorioTest : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  test::TempDir dir_;
};

}  // namespace vx::printing::test_danfe
