#pragma once
// Buffered, time-bounded byte I/O over a POSIX descriptor: the common ground of the
// serial port object and the TCP client socket. Every wait is bounded; a peer that goes
// away (hang-up, reset) is an error, never a wait. A read's time-out is stretched by the test
// time scale (platform/escala_tempo.h), which is 1 outside tests.
#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace vx::devices {

// Portuguese description of the errno values a port or socket meets, strerror otherwise.
std::string DescreverErro(int err);

class TBlockIO {
 public:
  TBlockIO() = default;
  TBlockIO(const TBlockIO&) = delete;
  TBlockIO& operator=(const TBlockIO&) = delete;
  virtual ~TBlockIO() = default;

  // With the switch on every failure, a time-out included, raises; off, it is only kept
  // in GetLastError / GetLastErrorDesc and the call answers what it has.
  bool GetRaiseExcept() const { return fRaiseExcept; }
  void SetRaiseExcept(bool value) { fRaiseExcept = value; }
  int GetLastError() const { return fLastError; }
  const std::string& GetLastErrorDesc() const { return fLastErrorDesc; }

  // Bytes per second; 0 = no limit.
  int32_t GetMaxSendBandwidth() const { return fMaxSendBandwidth; }
  void SetMaxSendBandwidth(int32_t value) { fMaxSendBandwidth = value < 0 ? 0 : value; }

  bool IsOpen() const { return fHandle >= 0; }

  // Writes as much as the peer takes within the write time-out; answers the count written.
  int SendBuffer(const std::string& data);
  // Writes everything or fails.
  void SendString(const std::string& data);
  void SendByte(uint8_t value);

  // Exactly count bytes within the time-out. On a time-out the bytes that did arrive stay
  // buffered for the next read.
  std::string RecvBufferStr(int count, int timeOutMs);
  // Up to the terminator (consumed, not returned); what follows it stays buffered.
  std::string RecvTerminated(int timeOutMs, const std::string& terminator);
  // Whatever is buffered, or what arrives first within the time-out.
  std::string RecvPacket(int timeOutMs);
  // One byte; 0 when none came and the switch is off.
  uint8_t RecvByte(int timeOutMs);
  // Bytes waiting, in the system and in our own buffer.
  int WaitingData();
  // Drops what is waiting in both directions.
  virtual void Purge();

  static constexpr int ErrTimeout = 110;  // ETIMEDOUT

 protected:
  // Limit for one blocked write, in milliseconds.
  virtual int WriteTimeoutMs() const = 0;
  // Raises the error class of the concrete object.
  [[noreturn]] virtual void RaiseError(int code, const std::string& desc) = 0;
  // Records success (code 0) or a failure; raises a failure when the switch is on.
  void SetError(int code, const std::string& desc);
  // Records an errno failure, described in the system's words after ErrorContext().
  void SetErrno(int err);
  void SetTimeoutError();
  // The service's stop ended a wait (ECANCELED, platform::kEsperaInterrompida).
  void SetInterrompida();
  // What a failure names first: the port, or the peer's address.
  virtual std::string ErrorContext() const = 0;
  void ClearError() { SetError(0, ""); }
  // Failure text of a peer that went away mid-transfer.
  virtual std::string HangupDesc() const { return ErrorContext() + ": " + DescreverErro(EPIPE); }
  void CloseHandle();
  // A socket writes with send() so a closed peer cannot raise SIGPIPE.
  virtual ssize_t RawWrite(const char* data, size_t size);
  // Buffers whatever is readable now, without waiting.
  void Drain();
  // Waits until something arrives and buffers it; false on time-out or failure (recorded).
  bool Fill(int64_t deadlineMs);
  static int64_t NowMs();

  int fHandle = -1;
  std::string fBuffer;

 private:
  void Throttle(int64_t startMs, int64_t sent) const;

  bool fRaiseExcept = true;
  int fLastError = 0;
  std::string fLastErrorDesc;
  int32_t fMaxSendBandwidth = 0;
};

}  // namespace vx::devices
