#pragma once
// The serial channel: keeps the serial parameters, applies them to the open port, sends
// in blocks with a failure count and reads by count, terminator or packet. Also reads
// and writes the one-line serial parameter text.
#include <memory>
#include <string>
#include <vector>

#include "devices/channel/device_class.h"
#include "devices/channel/device_types.h"

namespace vx::devices {

class TSerialPort;

class TZUZiDeviceSerial : public TZUZiDeviceClass {
 public:
  explicit TZUZiDeviceSerial(TZUZiDevice* owner);
  ~TZUZiDeviceSerial() override;

  std::string ClassName() const override { return "TZUZiDeviceSerial"; }

  int32_t GetMaxSendBandwidth() override;
  int32_t GetTimeOutMilissegundos() override;
  void SetMaxSendBandwidth(int32_t value) override;
  void SetTimeOutMilissegundos(int32_t value) override;
  void Conectar(const std::string& porta, int32_t timeOutMs) override;
  void Desconectar(bool ignorarErros = true) override;
  bool EmLinha(int32_t timeOutMs) override;
  int32_t BytesParaLer() override;
  void EnviaString(const std::string& bytes) override;
  void EnviaByte(uint8_t value) override;
  std::string LeString(int32_t timeOutMs, int32_t numBytes, const std::string& terminador) override;
  uint8_t LeByte(int32_t timeOutMs) override;
  void Limpar() override;

  TSerialPort& GetSerial() { return *fsSerial; }

  int32_t GetBaud() const { return fsBaud; }
  void SetBaud(int32_t value);
  int32_t GetData() const { return fsData; }
  void SetData(int32_t value);
  TZUZiSerialParity GetParity() const;
  void SetParity(TZUZiSerialParity value);
  TZUZiSerialStop GetStop() const;
  void SetStop(TZUZiSerialStop value);
  TZUZiHandShake GetHandShake() const { return fsHandShake; }
  void SetHandShake(TZUZiHandShake value);
  bool GetHardFlow() const { return fsHardFlow; }
  void SetHardFlow(bool value);
  bool GetSoftFlow() const { return fsSoftFlow; }
  void SetSoftFlow(bool value);

  std::string GetParamsString() { return ParametrosSerial(true); }
  void SetParamsString(const std::string& text);
  std::string ParametrosSerial(bool apenasNaoPadroes);
  void ValoresPadroes();
  void ConfigurarSerial();

  const TSerialStatusEvent& GetOnStatus() const;
  void SetOnStatus(TSerialStatusEvent value);

  // "COMn" for each of COM1..COM<ultimaPorta> that opens, then the system's other serial
  // ports (USB adapters and the like) by device path.
  void AcharPortasSeriais(std::vector<std::string>& lista, int32_t ultimaPorta);

 private:
  // A change of the handshake mode through HardFlow/SoftFlow: the flow flags follow the
  // mode so the port always runs the mode that was asked for.
  void MudarModo(TZUZiHandShake value);
  template <class F>
  auto Guard(F&& f) -> decltype(f());

  std::unique_ptr<TSerialPort> fsSerial;
  bool fsHardFlow = false;
  bool fsSoftFlow = false;
  TZUZiHandShake fsHandShake = hsNenhum;
  char fsParity = 'N';
  int32_t fsData = 8;
  int32_t fsBaud = 9600;
  int32_t fsStop = 0;
};

}  // namespace vx::devices
