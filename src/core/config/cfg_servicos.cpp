/*
 * Works out the replication host and port in effect; both getters branch on UsaMonitor(), so the
 * pair comes from one source, the monitor's or FHost with FPorta.
 */
#include "core/config/cfg_servicos.h"

#include <cstdlib>

namespace vx::core {

namespace {
constexpr const char* kHostMonitorReplicacaoEmbutido = "replicacao.vexoll.com.br";
constexpr int32_t kPortaMonitorReplicacao = 8080;
}  // namespace

std::string HostMonitorReplicacaoPadrao() {
  // A variable set to an empty string counts as unset.
  if (const char* v = std::getenv(kVarHostMonitorReplicacao); v && *v) return v;
  return kHostMonitorReplicacaoEmbutido;
}

std::string TCfgReplicacao::GetHost() const { return UsaMonitor() ? HostMonitorReplicacaoPadrao() : FHost; }
int32_t TCfgReplicacao::GetPorta() const { return UsaMonitor() ? kPortaMonitorReplicacao : FPorta; }

}  // namespace vx::core
