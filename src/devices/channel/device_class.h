#pragma once
// The channel contract of the device component, and the null channel (the base itself):
// sends vanish, reads bring nothing, the line is always up.
#include <cstdint>
#include <string>

#include "platform/exception.h"

namespace vx::devices {

class TZUZiDevice;

class TZUZiDeviceClass {
 public:
  // Fails with "Dono de TZUZiDeviceClass deve ser TZUZiDevice" without an owner.
  explicit TZUZiDeviceClass(TZUZiDevice* owner);
  TZUZiDeviceClass(const TZUZiDeviceClass&) = delete;
  TZUZiDeviceClass& operator=(const TZUZiDeviceClass&) = delete;
  virtual ~TZUZiDeviceClass() = default;

  virtual std::string ClassName() const { return "TZUZiDeviceClass"; }

  virtual int32_t GetMaxSendBandwidth();
  virtual int32_t GetTimeOutMilissegundos();
  virtual void SetMaxSendBandwidth(int32_t value);
  virtual void SetTimeOutMilissegundos(int32_t value);
  virtual bool PedirPermissoes();
  virtual void Conectar(const std::string& porta, int32_t timeOutMs);
  virtual void Desconectar(bool ignorarErros = true);
  virtual bool EmLinha(int32_t timeOutMs);
  virtual int32_t BytesParaLer();
  virtual void EnviaString(const std::string& bytes);
  virtual void EnviaByte(uint8_t value);
  virtual std::string LeString(int32_t timeOutMs, int32_t numBytes, const std::string& terminador);
  virtual uint8_t LeByte(int32_t timeOutMs);
  virtual void Limpar();

  TZUZiDevice& Owner() const { return *fpOwner; }
  const std::string& Porta() const { return fpPorta; }

 protected:
  void GravaLog(const std::string& text, bool traduz = false) const;
  // Logs the error's class and message, then raises it.
  template <class E>
  [[noreturn]] void DoException(const E& e) const {
    LogException(e);
    throw e;
  }
  void LogException(const platform::Exception& e) const;

  TZUZiDevice* fpOwner;  // not owned: the device owns its channels
  std::string fpPorta;
};

}  // namespace vx::devices
