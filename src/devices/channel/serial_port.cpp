/*
 * Opens a serial device, takes it for exclusive use, puts it in raw mode and only then stores its
 * handle, after which settings, modem lines and purges work on that handle. Operating system
 * errors are turned into the port's own codes and go through one failure path, while successful
 * opening, closing and configuring are told to the status callback. Connect must come before
 * Config and the line methods, which otherwise fail with EBADF.
 */
#include "devices/channel/serial_port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>  // tcflush
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "platform/text.h"

namespace vx::devices {

namespace detail {
// Both return 0 on success or an errno value, which the callers below translate.
int MakeRaw(int fd);
int ApplyConfig(int fd, int baud, int bits, char parity, int stop, bool softFlow, bool hardFlow);
}  // namespace detail

namespace {

// "COM12" (any case, optionally after "\\.\") names the twelfth port: /dev/ttyS11.
bool ComNumber(const std::string& name, int& number) {
  std::string s = name;
  if (s.rfind("\\\\.\\", 0) == 0) s = s.substr(4);
  // Needs at least one character after the prefix, so a bare "COM" is not a port number.
  if (s.size() < 4 || !platform::StartsWithText(s, "COM")) return false;
  number = 0;
  for (size_t i = 3; i < s.size(); ++i) {
    // The bound is tested before each multiplication, so the number stays far below the int limit:
    // at most 100000 * 10 + 9.
    if (!std::isdigit(static_cast<unsigned char>(s[i])) || number > 100000) return false;
    number = number * 10 + (s[i] - '0');
  }
  return number >= 1;
}

}  // namespace

std::string TSerialPort::DevicePath(const std::string& port) {
  int n = 0;
  if (ComNumber(port, n)) return "/dev/ttyS" + std::to_string(n - 1);
  // Anything that is not a COM number, "COM0" included, is used as a path unchanged.
  return port;
}

TSerialPort::~TSerialPort() {
  // Does not go through CloseSocket, so destruction itself sends no ssClose notice.
  CloseHandle();
}

void TSerialPort::RaiseError(int code, const std::string& desc) { throw ESerialPortError(code, desc); }

std::string TSerialPort::HangupDesc() const { return "Porta " + fDevice + ": Dispositivo desconectado"; }

void TSerialPort::Status(TSerialStatusReason reason, const std::string& value) {
  if (fOnStatus) fOnStatus(*this, reason, value);
}

// The code may be a mapped one while the text still describes the original errno: ENXIO is
// reported as code 2 with its own description.
void TSerialPort::FailErrno(int err, int code) { SetError(code, ErrorContext() + ": " + DescreverErro(err)); }

void TSerialPort::Connect(const std::string& port) {
  // Runs before fDevice changes, so the ssClose notice for a port still open carries the old name.
  CloseSocket();
  ClearError();
  fDevice = port;
  const std::string path = DevicePath(port);
  // O_NONBLOCK keeps the open from waiting for a carrier, O_NOCTTY keeps the port from becoming
  // the controlling terminal, and O_CLOEXEC keeps it out of programs started later.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    int code = err;
    // A ttyS node without a UART behind it answers EIO: for the caller the port is not there.
    if (err == ENOENT || err == ENODEV || err == ENXIO || err == EIO || err == ENOTDIR) code = ErrPortNotFound;
    else if (err == EACCES || err == EPERM || err == EBUSY) code = ErrAccessDenied;
    FailErrno(err, code);
    return;
  }
  // A COM port serves one user at a time; a second opener would interleave bytes.
  if (::flock(fd, LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    FailErrno(EBUSY, ErrAccessDenied);
    return;
  }
  if (const int err = detail::MakeRaw(fd)) {
    ::close(fd);
    FailErrno(err, err == EINVAL ? ErrInvalidData : err);
    return;
  }
  // Stored only after lock and raw mode succeeded; the failure paths above close the descriptor
  // themselves, leaving the object closed.
  fHandle = fd;
  Status(TSerialStatusReason::ssOpen, port);
}

void TSerialPort::CloseSocket() {
  ClearError();
  if (!IsOpen()) return;
  CloseHandle();
  Status(TSerialStatusReason::ssClose, fDevice);
}

void TSerialPort::Config(int baud, int bits, char parity, int stop, bool softFlow, bool hardFlow) {
  ClearError();
  if (!IsOpen()) {
    FailErrno(EBADF, EBADF);
    return;
  }
  if (const int err = detail::ApplyConfig(fHandle, baud, bits, parity, stop, softFlow, hardFlow)) {
    FailErrno(err, err == EINVAL ? ErrInvalidData : err);
    return;
  }
  // The stop value is the parameter's code, not the number of bits: 9600 baud, 8 bits, no parity
  // and one stop bit give "9600,8,N,0".
  Status(TSerialStatusReason::ssConfig, std::to_string(baud) + "," + std::to_string(bits) + "," + parity + "," +
                                            std::to_string(stop));
}

void TSerialPort::SetLine(int line, bool value) {
  ClearError();
  if (!IsOpen()) {
    FailErrno(EBADF, EBADF);
    return;
  }
  // These requests set or clear just the bits in the mask, so changing RTS leaves DTR as it was.
  if (::ioctl(fHandle, value ? TIOCMBIS : TIOCMBIC, &line) < 0 && errno != ENOTTY && errno != EINVAL)
    FailErrno(errno, errno);
}

bool TSerialPort::GetLine(int line) {
  ClearError();
  if (!IsOpen()) {
    FailErrno(EBADF, EBADF);
    return false;
  }
  int status = 0;
  if (::ioctl(fHandle, TIOCMGET, &status) < 0) {
    if (errno == ENOTTY || errno == EINVAL) return true;
    FailErrno(errno, errno);
    return false;
  }
  return (status & line) != 0;
}

void TSerialPort::SetRTS(bool value) { SetLine(TIOCM_RTS, value); }
void TSerialPort::SetDTR(bool value) { SetLine(TIOCM_DTR, value); }
bool TSerialPort::GetCTS() { return GetLine(TIOCM_CTS); }
bool TSerialPort::GetDSR() { return GetLine(TIOCM_DSR); }

void TSerialPort::EsperaEnvio() {
  if (IsOpen()) ::tcdrain(fHandle);
}

void TSerialPort::Purge() {
  // Drops input not yet read as well as output not yet sent; the base class purge runs even when
  // the port is closed.
  if (IsOpen()) ::tcflush(fHandle, TCIOFLUSH);
  TBlockIO::Purge();
}

}  // namespace vx::devices
