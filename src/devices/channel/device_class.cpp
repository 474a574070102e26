/*
 * Implements the base channel: it logs connect and disconnect through the owning device, remembers
 * the port and otherwise answers with fixed values. Derived channels override the virtual calls.
 * The byte helpers and the flush are built on EnviaString and LeString, so a channel that
 * overrides those two gets working versions of the rest.
 */
#include "devices/channel/device_class.h"

#include <algorithm>
#include <chrono>

#include "devices/channel/device.h"

namespace vx::devices {

TZUZiDeviceClass::TZUZiDeviceClass(TZUZiDevice* owner) : fpOwner(owner) {
  if (owner == nullptr) throw platform::Exception("Dono de TZUZiDeviceClass deve ser TZUZiDevice");
}

void TZUZiDeviceClass::GravaLog(const std::string& text, bool traduz) const { fpOwner->GravaLog(text, traduz); }

void TZUZiDeviceClass::LogException(const platform::Exception& e) const {
  GravaLog(e.ClassName() + ": " + e.Message());
}

int32_t TZUZiDeviceClass::GetMaxSendBandwidth() { return 0; }
int32_t TZUZiDeviceClass::GetTimeOutMilissegundos() { return 100; }
void TZUZiDeviceClass::SetMaxSendBandwidth(int32_t) {}
void TZUZiDeviceClass::SetTimeOutMilissegundos(int32_t) {}
bool TZUZiDeviceClass::PedirPermissoes() { return true; }

void TZUZiDeviceClass::Conectar(const std::string& porta, int32_t timeOutMs) {
  GravaLog("   " + ClassName() + ".Conectar(" + porta + ", " + std::to_string(timeOutMs) + ")");
  fpPorta = porta;
}

void TZUZiDeviceClass::Desconectar(bool ignorarErros) {
  GravaLog("   " + ClassName() + ".Desconectar(" + (ignorarErros ? "True" : "False") + ")");
}

bool TZUZiDeviceClass::EmLinha(int32_t) { return true; }
int32_t TZUZiDeviceClass::BytesParaLer() { return 0; }
void TZUZiDeviceClass::EnviaString(const std::string&) {}
void TZUZiDeviceClass::EnviaByte(uint8_t value) { EnviaString(std::string(1, static_cast<char>(value))); }
std::string TZUZiDeviceClass::LeString(int32_t, int32_t, const std::string&) { return {}; }

uint8_t TZUZiDeviceClass::LeByte(int32_t timeOutMs) {
  const std::string answer = LeString(timeOutMs, 1, "");
  // 0 stands both for a received zero byte and for a read that brought nothing.
  return answer.empty() ? 0 : static_cast<uint8_t>(answer[0]);
}

void TZUZiDeviceClass::Limpar() {
  // Bounded by the device's time-out so a peer that never stops talking cannot hold us.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(1000, fpOwner->GetTimeOutMilissegundos()));
  // Reads 100 ms slices until one comes back empty; the clock is checked only after a read that
  // brought data. A device time-out of 100 still gives max(1000, 100) = 1000 ms of flushing.
  while (!LeString(100, 0, "").empty() && std::chrono::steady_clock::now() < deadline) {
  }
}

}  // namespace vx::devices
