/*
 * Reads two device flags from the loaded settings and gives device services their error path.
 * Executa runs an operation's body; an exception goes to RegistraErro, which logs it and keeps the
 * text that UltimoErro returns. A later success leaves that text in place until LimpaUltimoErro.
 */
#include "devices/servico_dispositivo.h"

#include <exception>

#include "core/settings/log_writer.h"
#include "core/settings/uws_local.h"
#include "platform/soap/caller_message.h"

namespace vx::devices {

namespace {

template <class F>
bool LeFlagDispositivos(F&& campo) {
  const auto ini = core::TUWSLocal::GetInstance().Ini();
  if (!ini) return false;
  const auto guarda = ini->IniGuardaLocal();
  return guarda && campo(*guarda);
}

}  // namespace

bool GerarTraceDispositivos() {
  return LeFlagDispositivos([](const core::TIniGuardaLocal& g) { return g.GerarTrace; });
}

bool VersaoBetaDispositivos() {
  return LeFlagDispositivos([](const core::TIniGuardaLocal& g) { return g.VersaoBeta; });
}

std::string TServicoDispositivo::UltimoErro() const {
  std::lock_guard lock(fErroLock);
  // The copy is made before the lock is released.
  return FUltimoErro;
}

void TServicoDispositivo::RegistraErro(const char* pOperacao, const std::string& pMensagem) {
  // Logged before fErroLock is taken, so a slow log write never holds up UltimoErro.
  core::RegistraLog(std::string(pOperacao) + ": " + pMensagem, true);
  std::lock_guard lock(fErroLock);
  FUltimoErro = platform::ShowControlBytes(pMensagem);
}

void TServicoDispositivo::LimpaUltimoErro() {
  std::lock_guard lock(fErroLock);
  FUltimoErro.clear();
}

int32_t TServicoDispositivo::Executa(const char* pOperacao, const std::function<int32_t()>& body) {
  try {
    return body();
  } catch (...) {
    // Must stay inside the handler: the message comes from the exception in flight.
    RegistraErro(pOperacao, platform::soap::CurrentCallerMessage());
  }
  return -1;
}

}  // namespace vx::devices
