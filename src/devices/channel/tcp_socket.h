#pragma once
// TCP client socket with a connection time-out, bounded sends and the reads of TBlockIO.
#include <string>

#include "devices/channel/block_io.h"
#include "platform/exception.h"

namespace vx::devices {

class ESocketError : public platform::Exception {
 public:
  ESocketError(int code, std::string message) : Exception(std::move(message)), fErrorCode(code) {}
  std::string ClassName() const override { return "ESocketError"; }
  int ErrorCode() const { return fErrorCode; }

 private:
  int fErrorCode;
};

class TTCPClientSocket : public TBlockIO {
 public:
  ~TTCPClientSocket() override;

  void Connect(const std::string& host, const std::string& port);
  void CloseSocket();

  // Bounds the connection and every blocked send, in milliseconds.
  int32_t GetConnectionTimeout() const { return fConnectionTimeout; }
  void SetConnectionTimeout(int32_t value) { fConnectionTimeout = value; }

 protected:
  int WriteTimeoutMs() const override { return fConnectionTimeout; }
  [[noreturn]] void RaiseError(int code, const std::string& desc) override;
  std::string HangupDesc() const override;
  std::string ErrorContext() const override { return fPeer; }
  ssize_t RawWrite(const char* data, size_t size) override;

 private:
  std::string fPeer;
  int32_t fConnectionTimeout = 3000;
};

}  // namespace vx::devices
