/*
 * Declares a channel that owns its socket and remembers the address and port last asked for. The
 * socket type is only forward declared, so the destructor is defined where that type is complete,
 * as unique_ptr needs.
 */
#pragma once
// The TCP channel: "TCP:<address>[:<port>]", port 9100 when none is given.
#include <memory>
#include <string>

#include "devices/channel/device_class.h"

namespace vx::devices {

class TTCPClientSocket;

class TZUZiDeviceTCP : public TZUZiDeviceClass {
 public:
  explicit TZUZiDeviceTCP(TZUZiDevice* owner);
  ~TZUZiDeviceTCP() override;

  std::string ClassName() const override { return "TZUZiDeviceTCP"; }

  int32_t GetMaxSendBandwidth() override;
  int32_t GetTimeOutMilissegundos() override;
  void SetMaxSendBandwidth(int32_t value) override;
  void SetTimeOutMilissegundos(int32_t value) override;
  void Conectar(const std::string& porta, int32_t timeOutMs) override;
  void Desconectar(bool ignorarErros = true) override;
  int32_t BytesParaLer() override;
  void EnviaString(const std::string& bytes) override;
  void EnviaByte(uint8_t value) override;
  std::string LeString(int32_t timeOutMs, int32_t numBytes, const std::string& terminador) override;
  uint8_t LeByte(int32_t timeOutMs) override;
  void Limpar() override;

  TTCPClientSocket& GetSocket() { return *fsSocket; }
  const std::string& GetIP() const { return fsIP; }
  const std::string& GetPortaTCP() const { return fsPorta; }

 private:
  template <class F>
  auto Guard(F&& f) -> decltype(f());

  std::unique_ptr<TTCPClientSocket> fsSocket;
  // Address and port are filled in before the socket connects, so they keep the last target even
  // when that connection fails.
  std::string fsIP;
  std::string fsPorta;
};

}  // namespace vx::devices
