#pragma once
// The registered scale service on loopback, for a zeep client run in a folder of its own; the
// process-wide service goes back to how the other tests find it (no scale, no model).
#include <filesystem>
#include <string>

#include "core/settings/paths.h"
#include "devices/registro.h"
#include "devices/scale/vexoll_bal_ws.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/soap/registry.h"
#include "support/test_support.h"

namespace vx::devices::testing {

class ServicoBALZeep : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
    if (!platform::soap::Registry::Instance().Find("IVexollBALWS")) RegistraVexollBALWS();
    core::SetProgramFolderForTesting(dir_.Path());
    servidor_.Activate();
  }
  void TearDown() override {
    const auto servico = platform::soap::ProcessWide<TVexollBALWS>();
    servico->BAL_Create();
    servico->BAL_SetModelo(balNenhum);
    core::SetProgramFolderForTesting("");
  }
  std::string Wsdl() const { return "http://127.0.0.1:" + std::to_string(servidor_.Port()) + "/wsdl/IVexollBALWS"; }

  test::TempDir dir_;
  platform::soap::HttpServerBridge servidor_{0};
};

}  // namespace vx::devices::testing
