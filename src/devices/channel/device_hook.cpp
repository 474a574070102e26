/*
 * Forwards activation, deactivation, sends and reads to callbacks that the caller installs on the
 * channel. Missing activation or deactivation callbacks are skipped and a missing read callback
 * reads as empty, but a missing send callback raises an error. Reads gather the parts the callback
 * hands over until there are enough bytes, a terminator or no time left.
 */
#include "devices/channel/device_hook.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "devices/channel/device.h"
#include "devices/channel/device_serial.h"

namespace vx::devices {

void TZUZiDeviceHook::Conectar(const std::string& porta, int32_t timeOutMs) {
  TZUZiDeviceClass::Conectar(porta, timeOutMs);
  if (fsHookAtivar) fsHookAtivar(porta, Owner().DeviceSerial().ParametrosSerial(false));
}

void TZUZiDeviceHook::Desconectar(bool ignorarErros) {
  TZUZiDeviceClass::Desconectar(ignorarErros);
  if (fsHookDesativar) fsHookDesativar(fpPorta);
}

void TZUZiDeviceHook::EnviaString(const std::string& bytes) {
  // Bytes with nowhere to go are an error, not a silent success.
  if (!fsHookEnviaString)
    DoException(platform::Exception("Nenhum evento de envio (HookEnviaString) definido para a porta " + fpPorta));
  GravaLog("  TZUZiDeviceHook.EnviaString");
  fsHookEnviaString(bytes);
}

std::string TZUZiDeviceHook::LeString(int32_t timeOutMs, int32_t numBytes, const std::string& terminador) {
  std::string resposta;
  if (!fsHookLeString) return resposta;
  // A count of 0 or less becomes 1, so such a read ends with the first part that has data.
  size_t quantos = static_cast<size_t>(std::max(numBytes, 1));
  const auto prazo = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, timeOutMs));
  for (;;) {
    std::string parte;
    fsHookLeString(static_cast<int32_t>(quantos), timeOutMs, parte);
    // The terminator must close a single part. It is cut from the answer, and quantos = 0 makes
    // the size test below end the loop.
    if (!terminador.empty() && parte.size() >= terminador.size() &&
        parte.compare(parte.size() - terminador.size(), terminador.size(), terminador) == 0) {
      parte.erase(parte.size() - terminador.size());
      quantos = 0;
    }
    resposta += parte;
    if (resposta.size() >= quantos || std::chrono::steady_clock::now() >= prazo) break;
    // A library that answers at once with nothing is asked again, but not in a tight spin.
    if (parte.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return resposta;
}

void TZUZiDeviceHook::Limpar() { TZUZiDeviceClass::Limpar(); }

}  // namespace vx::devices
