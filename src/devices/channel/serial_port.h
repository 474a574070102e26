#pragma once
// The serial port object: a termios port opened by its device path, configured, with
// modem lines, bounded sends and the reads of TBlockIO. Windows names are accepted:
// "COMn" and "\\.\COMn" open /dev/ttyS{n-1}.
#include <string>

#include "devices/channel/block_io.h"
#include "devices/channel/device_types.h"
#include "platform/exception.h"

namespace vx::devices {

// A failure of the serial port; ErrorCode follows the port's last-error codes
// (2 port not found, 5 access denied, 13 invalid data, 110 time-out, otherwise errno).
class ESerialPortError : public platform::Exception {
 public:
  ESerialPortError(int code, std::string message) : Exception(std::move(message)), fErrorCode(code) {}
  std::string ClassName() const override { return "ESerialPortError"; }
  int ErrorCode() const { return fErrorCode; }

 private:
  int fErrorCode;
};

class TSerialPort : public TBlockIO {
 public:
  static constexpr int ErrPortNotFound = 2;
  static constexpr int ErrAccessDenied = 5;
  static constexpr int ErrInvalidData = 13;

  ~TSerialPort() override;

  // The device path a port name opens.
  static std::string DevicePath(const std::string& port);

  void Connect(const std::string& port);
  void CloseSocket();
  const std::string& GetDevice() const { return fDevice; }

  // parity: 'N', 'O', 'E', 'M', 'S'; stop: 0 = 1, 1 = 1.5 (taken as 2: termios has no 1.5), 2 = 2.
  void Config(int baud, int bits, char parity, int stop, bool softFlow, bool hardFlow);

  // A port without modem lines (a pseudo-terminal) takes line changes as done and reads
  // its inputs as raised: nothing on such a port can lower them.
  void SetRTS(bool value);
  void SetDTR(bool value);
  bool GetCTS();
  bool GetDSR();

  // Limit for one blocked operation in milliseconds.
  int32_t GetDeadlockTimeout() const { return fDeadlockTimeout; }
  void SetDeadlockTimeout(int32_t value) { fDeadlockTimeout = value; }

  const TSerialStatusEvent& GetOnStatus() const { return fOnStatus; }
  void SetOnStatus(TSerialStatusEvent value) { fOnStatus = std::move(value); }

  void Purge() override;
  // Waits until every byte written has left the port, so that a purge cannot drop it.
  void EsperaEnvio();

 protected:
  int WriteTimeoutMs() const override { return fDeadlockTimeout; }
  [[noreturn]] void RaiseError(int code, const std::string& desc) override;
  std::string HangupDesc() const override;
  std::string ErrorContext() const override { return "Porta " + fDevice; }

 private:
  void Status(TSerialStatusReason reason, const std::string& value);
  void SetLine(int line, bool value);
  bool GetLine(int line);
  void FailErrno(int err, int code);

  std::string fDevice;
  int32_t fDeadlockTimeout = 3000;
  TSerialStatusEvent fOnStatus;
};

}  // namespace vx::devices
