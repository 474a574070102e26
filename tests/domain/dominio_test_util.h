#pragma once
// Helpers of the domain record tests: fixtures from tests/fixtures/domain, JSON from text and
// back, and the round trip of a record kind through its Helper.
#include <gtest/gtest.h>

#include <string>

#include "core/json/json_util.h"
#include "core/json_test_util.h"
#include "platform/currency.h"
#include "support/test_support.h"

namespace vx::test {

inline std::string FixtureDominio(const std::string& pNome) {
  std::string caminho = VX_SOURCE_DIR;
  caminho += "/tests/fixtures/domain/";
  caminho += pNome;
  return ReadFile(caminho);
}

// toJSON(fromJSON(x)) gives x again, member for member and in the same order.
template <class H>
void EsperaIdaEVolta(const std::string& pTexto) {
  core::TJSONValuePtr original = Json(pTexto);
  auto registro = H::fromJSON(original.get());
  ASSERT_TRUE(registro);
  EXPECT_EQ(Texto(H::toJSON(registro)), Texto(original));
}

}  // namespace vx::test

namespace vx::domain {
// Money from its text, as the tests write amounts.
inline platform::Currency C(const char* pTexto) { return platform::Currency::Parse(pTexto); }
}  // namespace vx::domain
