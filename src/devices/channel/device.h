#pragma once
// TZUZiDevice: the one component through which every peripheral and fiscal driver
// exchanges bytes with its device. The port text chooses the channel (serial, TCP,
// printer port or file, spooler, hook events, USB, or none); every call is forwarded to
// that channel and, when a log file is set, written to the device log.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devices/channel/device_types.h"
#include "platform/exception.h"

namespace vx::devices {

class TZUZiDeviceClass;
class TZUZiDeviceSerial;
class TZUZiDeviceTCP;
class TZUZiDeviceLPT;
class TZUZiDeviceHook;
class TZUZiDeviceRaw;
class TZUZiDeviceWinUSB;
class TSerialPort;
class TTCPClientSocket;

class TZUZiDevice {
 public:
  TZUZiDevice();
  TZUZiDevice(const TZUZiDevice&) = delete;
  TZUZiDevice& operator=(const TZUZiDevice&) = delete;
  ~TZUZiDevice();

  static std::string ClassName() { return "TZUZiDevice"; }
  // The dated log folder's "ZUZiDevice.log", the device log of components configured without one.
  static std::string ArqLogPadrao();

  // Component identity, as an owner names its sub-component ("ZUZiDevice").
  const std::string& GetName() const { return fName; }
  void SetName(const std::string& value) { fName = value; }
  int32_t GetTag() const { return fTag; }
  void SetTag(int32_t value) { fTag = value; }

  const std::string& GetPorta() const { return fsPorta; }
  void SetPorta(const std::string& value);
  TZUZiDeviceType GetDeviceType() const { return fsDeviceType; }
  void SetDeviceType(TZUZiDeviceType value);
  bool GetAtivo() const { return fsAtivo; }
  void SetAtivo(bool value);

  // Seconds, at least 1.
  int32_t GetTimeOut() const;
  void SetTimeOut(int32_t seconds);
  int32_t GetTimeOutMilissegundos() const { return fsTimeOutMilissegundos; }
  void SetTimeOutMilissegundos(int32_t value);

  int32_t GetBaud() const;
  void SetBaud(int32_t value);
  int32_t GetData() const;
  void SetData(int32_t value);
  TZUZiSerialParity GetParity() const;
  void SetParity(TZUZiSerialParity value);
  TZUZiSerialStop GetStop() const;
  void SetStop(TZUZiSerialStop value);
  TZUZiHandShake GetHandShake() const;
  void SetHandShake(TZUZiHandShake value);
  bool GetHardFlow() const;
  void SetHardFlow(bool value);
  bool GetSoftFlow() const;
  void SetSoftFlow(bool value);
  std::string GetParamsString();
  void SetParamsString(const std::string& value);

  // Bytes per second on the active channel; 0 = no limit.
  int32_t GetMaxBandwidth();
  void SetMaxBandwidth(int32_t value);
  int32_t GetSendBytesCount() const { return fsSendBytesCount; }
  void SetSendBytesCount(int32_t value) { fsSendBytesCount = value; }
  int32_t GetSendBytesInterval() const { return fsSendBytesInterval; }
  void SetSendBytesInterval(int32_t value) { fsSendBytesInterval = value; }
  bool GetProcessMessages() const { return fProcessMessages; }
  void SetProcessMessages(bool value) { fProcessMessages = value; }

  const std::string& GetArqLOG() const { return fsArqLOG; }
  void SetArqLOG(const std::string& value);
  std::string GetNomeDocumento();
  void SetNomeDocumento(const std::string& value);

  const TZUZiDeviceHookAtivar& GetHookAtivar() const;
  void SetHookAtivar(TZUZiDeviceHookAtivar value);
  const TZUZiDeviceHookDesativar& GetHookDesativar() const;
  void SetHookDesativar(TZUZiDeviceHookDesativar value);
  const TZUZiDeviceHookEnviaString& GetHookEnviaString() const;
  void SetHookEnviaString(TZUZiDeviceHookEnviaString value);
  const TZUZiDeviceHookLeString& GetHookLeString() const;
  void SetHookLeString(TZUZiDeviceHookLeString value);
  const TSerialStatusEvent& GetOnStatus() const;
  void SetOnStatus(TSerialStatusEvent value);

  TSerialPort& GetDeviceSerial();
  TTCPClientSocket& GetDeviceTCP();
  TZUZiDeviceWinUSB& GetDeviceWinUSB();
  TPoint GetPosImp() const { return fsPosImp; }

  void Ativar();
  void Desativar();
  void SetDefaultValues();

  void EnviaString(const std::string& bytes);
  void EnviaByte(uint8_t value);
  // numBytes >= 1: exactly that many; else up to the terminator (removed); else what comes first.
  // A time-out of 0 or less is the device's.
  std::string LeString(int32_t timeOutMs = 0, int32_t numBytes = 0, const std::string& terminador = "");
  uint8_t LeByte(int32_t timeOutMs = 0);
  void Limpar();
  int32_t BytesParaLer();
  bool EmLinha(int32_t timeOutSegundos = 1);
  bool PedirPermissoes();
  std::string DeviceToString(bool apenasNaoPadroes);

  bool IsSerialPort() const { return fsDeviceType == dtSerial; }
  bool IsParallelPort() const { return fsDeviceType == dtParallel; }
  bool IsTCPPort() const { return fsDeviceType == dtTCP; }
  bool IsRawPort() const { return fsDeviceType == dtRawPrinter; }
  bool IsTXTFilePort() const { return fsDeviceType == dtFile; }
  bool IsDLLPort() const { return fsDeviceType == dtHook; }
  bool IsUSBPort() const { return fsDeviceType == dtUSB; }

  TZUZiDeviceType DeduzirTipoPorta(const std::string& porta);

  void AcharPortas(std::vector<std::string>& lista);
  void AcharPortasSeriais(std::vector<std::string>& lista, int32_t ultimaPorta);
  void AcharPortasRAW(std::vector<std::string>& lista);
  void AcharPortasUSB(std::vector<std::string>& lista);
  void DetectarTipoEProtocoloDispositivoUSB(TZUZiUSBHardwareType& tipo, int32_t& protocolo);

  void ImprimePos(int32_t linha, int32_t coluna, const std::string& texto);
  void Eject();

  // Copies the serial parameters, bandwidth, block size and pause, ProcessMessages and
  // the events; not the port, type, time-out, log file or document name.
  void Assign(const TZUZiDevice& source);

  // Appends "-- dd/mm hh:nn:ss:zzz <text>" to the log file; with `traduz` unprintable
  // bytes are written as "[ESC]", "[13]" and the like.
  void GravaLog(const std::string& texto, bool traduz = false) const;
  bool TemArqLog() const { return !fsArqLOG.empty(); }
  template <class E>
  [[noreturn]] void DoException(const E& e) const {
    GravaLog(e.ClassName() + ": " + e.Message());
    throw e;
  }

  TZUZiDeviceClass& DeviceAtivo() const { return *fsDeviceAtivo; }
  TZUZiDeviceSerial& DeviceSerial() const { return *fsDeviceSerial; }
  TZUZiDeviceHook& DeviceHook() const { return *fsDeviceHook; }

 private:
  std::unique_ptr<TZUZiDeviceClass> fsDeviceNenhum;
  std::unique_ptr<TZUZiDeviceSerial> fsDeviceSerial;
  std::unique_ptr<TZUZiDeviceTCP> fsDeviceTCP;
  std::unique_ptr<TZUZiDeviceLPT> fsDeviceLPT;
  std::unique_ptr<TZUZiDeviceHook> fsDeviceHook;
  std::unique_ptr<TZUZiDeviceRaw> fsDeviceRaw;
  std::unique_ptr<TZUZiDeviceWinUSB> fsDeviceWinUSB;
  TZUZiDeviceClass* fsDeviceAtivo = nullptr;  // one of the seven above
  TPoint fsPosImp;
  std::string fsPorta;
  std::string fsNomeDocumento;
  TZUZiDeviceType fsDeviceType = dtNenhum;
  int32_t fsTimeOutMilissegundos = 3000;
  bool fsAtivo = false;
  int32_t fsSendBytesCount = 0;
  int32_t fsSendBytesInterval = 0;
  bool fProcessMessages = true;
  std::string fsArqLOG;
  std::string fName;
  int32_t fTag = 0;
};

// The byte translation of the device log: "[STX]", "[ESC]", "[200]"...
std::string TraduzirBytesLog(const std::string& bytes);

}  // namespace vx::devices
