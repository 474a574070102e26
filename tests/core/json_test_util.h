#pragma once
// JSON of the core tests: a value from text (failing the test on bad JSON) and back.
#include <gtest/gtest.h>

#include <string>

#include "core/json/json_util.h"

namespace vx::test {

inline core::TJSONValuePtr Json(const std::string& pTexto) {
  std::string erro;
  core::TJSONValuePtr v = core::TJSONUtil::ParseJSONText(pTexto, erro);
  EXPECT_TRUE(v) << erro << " in " << pTexto;
  return v;
}

inline std::string Texto(const core::TJSONValuePtr& pValor) { return core::TJSONUtil::ToString(pValor.get()); }

}  // namespace vx::test
