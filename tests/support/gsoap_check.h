#pragma once
// gSOAP, a SOAP toolkit nobody here wrote, reads a published WSDL: wsdl2h turns it into a
// header and soapcpp2 builds a client from that header.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace vx::test {

// Fails the current test unless both tools accept the document; the header wsdl2h wrote
// stays in `dir` as "service.h".
inline void ExpectGsoapAccepts(const std::string& wsdl, const TempDir& dir) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/wsdl2h")) << "gsoap is needed (scripts/install-deps)";
  WriteFile(dir / "service.wsdl", wsdl);
  auto h = Run({"/usr/bin/wsdl2h", "-o", dir / "service.h", dir / "service.wsdl"}, std::chrono::seconds(60), {},
               dir.Path());
  ASSERT_EQ(h.ExitCode, 0) << h.Out << h.Err;
  auto c = Run({"/usr/bin/soapcpp2", "-C", "-L", "-x", "-I/usr/share/gsoap/import", "-d", dir.Path(),
                dir / "service.h"},
               std::chrono::seconds(60), {}, dir.Path());
  ASSERT_EQ(c.ExitCode, 0) << c.Out << c.Err;
  EXPECT_TRUE(std::filesystem::exists(dir / "soapClient.cpp"));
}

}  // namespace vx::test
