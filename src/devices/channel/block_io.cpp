/*
 * Moves bytes over one descriptor with poll-driven loops that end on a deadline, a gone peer or
 * the service's stop. Fill is the one place that reads the descriptor; the receive methods take
 * their answer out of fBuffer and call Fill only while the buffer is short of it. The send and
 * receive methods clear the last error first, and failures then pass through SetError, which
 * raises while the switch is on. Code that follows a recorded failure therefore runs only with the
 * switch off.
 */
#include "devices/channel/block_io.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/escala_tempo.h"
#include "platform/parada.h"

namespace vx::devices {

std::string DescreverErro(int err) {
  switch (err) {
    case ENOENT: case ENODEV: case ENXIO: return "Dispositivo não encontrado";
    case EACCES: case EPERM: return "Acesso negado";
    case EBUSY: return "Dispositivo em uso por outro programa";
    case EIO: return "Erro de entrada/saída (dispositivo desconectado?)";
    case ETIMEDOUT: return "Tempo esgotado";
    case ECONNREFUSED: return "Conexão recusada";
    case ECONNRESET: return "Conexão reinicializada pelo destino";
    case EPIPE: return "Conexão encerrada pelo destino";
    case ENOTCONN: return "Não conectado";
    case EHOSTUNREACH: return "Destino inacessível";
    case ENETUNREACH: return "Rede inacessível";
    case ENOTTY: return "O dispositivo não é uma porta serial";
    case EINVAL: return "Parâmetro inválido";
    case EBADF: return "Porta não está aberta";
    default: return std::strerror(err);
  }
}

// The steady clock keeps deadlines right when the system's date or time is changed during a wait.
int64_t TBlockIO::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Both fields are stored before the raise, so a caller that catches the exception can still read
// them. Code 0 never raises, which lets ClearError come through here.
void TBlockIO::SetError(int code, const std::string& desc) {
  fLastError = code;
  fLastErrorDesc = desc;
  if (code != 0 && fRaiseExcept) RaiseError(code, desc);
}

void TBlockIO::SetErrno(int err) { SetError(err, ErrorContext() + ": " + DescreverErro(err)); }

void TBlockIO::SetInterrompida() { SetError(ECANCELED, ErrorContext() + ": " + platform::kEsperaInterrompida); }

void TBlockIO::SetTimeoutError() { SetError(ErrTimeout, ErrorContext() + ": " + DescreverErro(ETIMEDOUT)); }

// Unread bytes go with the descriptor, so a later connection never reads the tail of an earlier
// one. The -1 makes IsOpen false and a second call harmless.
void TBlockIO::CloseHandle() {
  if (fHandle >= 0) ::close(fHandle);
  fHandle = -1;
  fBuffer.clear();
}

ssize_t TBlockIO::RawWrite(const char* data, size_t size) { return ::write(fHandle, data, size); }

// The due time counts from the start of the whole send, so a late wake-up is made up on the next
// piece. At 1000 bytes per second with 500 sent, the due time is start + 500 ms; if 420 ms have
// passed, it sleeps 80.
void TBlockIO::Throttle(int64_t startMs, int64_t sent) const {
  if (fMaxSendBandwidth <= 0) return;
  const int64_t due = startMs + sent * 1000 / fMaxSendBandwidth;
  const int64_t wait = due - NowMs();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

int TBlockIO::SendBuffer(const std::string& data) {
  ClearError();
  if (!IsOpen()) {
    SetErrno(EBADF);
    return 0;
  }
  // Pacing is measured from here. A limit of 9600 gives pieces of 960 bytes, about a tenth of a
  // second each; a limit below 10 still gives one byte, as an empty piece would never advance the
  // loop.
  const int64_t start = NowMs();
  // Small pieces keep a bandwidth limit smooth instead of bursting then sleeping.
  const size_t piece = fMaxSendBandwidth > 0 ? std::max<size_t>(1, fMaxSendBandwidth / 10) : data.size();
  size_t written = 0;
  while (written < data.size()) {
    // The limit bounds one blocked wait; progress starts a new one. The service's stop ends
    // it as it ends a read: a peer that takes nothing never holds the stop to the limit.
    pollfd p[2] = {{fHandle, POLLOUT, 0}, {platform::DescritorDaParada(), POLLIN, 0}};
    // A negative time-out would make poll wait for ever, hence the floor of 0. The stop descriptor
    // is left out of the set when there is none.
    const int r = ::poll(p, p[1].fd >= 0 ? 2 : 1, std::max(0, WriteTimeoutMs()));
    if (r < 0) {
      if (errno == EINTR) continue;
      SetErrno(errno);
      break;
    }
    // The stop wins only when the handle itself reported nothing, so a peer that is ready still
    // gets its piece. This test precedes the one for r == 0, or a stop noticed at the limit would
    // pass for a time-out.
    if (p[0].revents == 0 && (p[1].revents != 0 || platform::ParadaPedida())) {
      SetInterrompida();
      break;
    }
    if (r == 0) break;  // the peer took nothing within the limit: the caller decides
    if ((p[0].revents & (POLLERR | POLLHUP | POLLNVAL)) && !(p[0].revents & POLLOUT)) {
      SetError(EIO, HangupDesc());
      break;
    }
    const ssize_t n = RawWrite(data.data() + written, std::min(piece, data.size() - written));
    if (n < 0) {
      // The descriptor was not ready after all or a signal came: nothing was written, so the same
      // bytes go back to poll.
      if (errno == EAGAIN || errno == EINTR) continue;
      if (errno == EIO || errno == EPIPE || errno == ECONNRESET) SetError(errno, HangupDesc());
      else SetErrno(errno);
      break;
    }
    written += static_cast<size_t>(n);
    Throttle(start, static_cast<int64_t>(written));
  }
  return static_cast<int>(written);
}

// SendBuffer leaves a short count without an error only when the write limit ran out, so that case
// alone becomes a time-out here; other failures keep the error already recorded.
void TBlockIO::SendString(const std::string& data) {
  const size_t n = static_cast<size_t>(SendBuffer(data));
  if (n < data.size() && fLastError == 0) SetTimeoutError();
}

void TBlockIO::SendByte(uint8_t value) { SendString(std::string(1, static_cast<char>(value))); }

bool TBlockIO::Fill(int64_t deadlineMs) {
  if (!IsOpen()) {
    SetErrno(EBADF);
    return false;
  }
  for (;;) {
    // The service's stop ends the wait for an answer: the call then answers its error at once.
    pollfd p[2] = {{fHandle, POLLIN, 0}, {platform::DescritorDaParada(), POLLIN, 0}};
    // The remaining time is worked out again on every turn, so signals do not lengthen the wait. A
    // deadline already past gives 0, a look without waiting, which Drain relies on.
    const int r = ::poll(p, p[1].fd >= 0 ? 2 : 1, static_cast<int>(std::max<int64_t>(0, deadlineMs - NowMs())));
    if (r < 0) {
      if (errno == EINTR) continue;
      SetErrno(errno);
      return false;
    }
    if (p[0].revents == 0 && (p[1].revents != 0 || platform::ParadaPedida())) {
      SetInterrompida();
      return false;
    }
    // A plain time-out records no error. Callers tell it from a failure by fLastError still being
    // 0 and decide what it means.
    if (r == 0) return false;
    char chunk[4096];
    const ssize_t n = ::read(fHandle, chunk, sizeof chunk);
    if (n > 0) {
      fBuffer.append(chunk, static_cast<size_t>(n));
      return true;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (NowMs() >= deadlineMs) return false;
      continue;
    }
    // End of stream or a failed read: the peer is gone.
    SetError(n == 0 ? EPIPE : errno, HangupDesc());
    return false;
  }
}

// Each turn's deadline is the present moment, so the loop takes chunks of up to 4096 bytes until
// nothing waits, the stop is asked for or the read fails.
void TBlockIO::Drain() {
  while (Fill(NowMs())) {
  }
}

std::string TBlockIO::RecvBufferStr(int count, int timeOutMs) {
  ClearError();
  // One deadline covers the whole count, not each chunk.
  const int64_t deadline = NowMs() + platform::MsEscalados(std::max(0, timeOutMs));
  const size_t want = static_cast<size_t>(std::max(0, count));
  // A count of 0 or less is satisfied at once, without touching the descriptor.
  while (fBuffer.size() < want) {
    if (!Fill(deadline)) {
      if (fLastError == 0) SetTimeoutError();
      // Only reached with the raise switch off: hand over what did arrive.
      return std::exchange(fBuffer, std::string());
    }
  }
  std::string out = fBuffer.substr(0, want);
  fBuffer.erase(0, want);
  return out;
}

std::string TBlockIO::RecvTerminated(int timeOutMs, const std::string& terminator) {
  ClearError();
  // An empty terminator would match at position 0 and answer nothing for ever.
  if (terminator.empty()) return RecvPacket(timeOutMs);
  const int64_t deadline = NowMs() + platform::MsEscalados(std::max(0, timeOutMs));
  for (;;) {
    // The whole buffer is searched after each Fill, so a terminator split between two reads is
    // found. With "\r\n", a buffer of "OK\r\nAB" answers "OK" and keeps "AB".
    const size_t at = fBuffer.find(terminator);
    if (at != std::string::npos) {
      std::string out = fBuffer.substr(0, at);
      fBuffer.erase(0, at + terminator.size());
      return out;
    }
    if (!Fill(deadline)) {
      if (fLastError == 0) SetTimeoutError();
      return {};
    }
  }
}

std::string TBlockIO::RecvPacket(int timeOutMs) {
  ClearError();
  if (fBuffer.empty()) {
    if (!Fill(NowMs() + platform::MsEscalados(std::max(0, timeOutMs)))) {
      if (fLastError == 0) SetTimeoutError();
      return {};
    }
  }
  if (fLastError == 0) {
    // Take along what is already waiting, without waiting for more.
    const bool raise = fRaiseExcept;
    // A peer may answer and hang up at once. With the switch off, that failure cannot throw away
    // the answer already buffered; it is cleared below, and the next read that needs the
    // descriptor meets it again.
    fRaiseExcept = false;
    Drain();
    fRaiseExcept = raise;
    fLastError = 0;
    fLastErrorDesc.clear();
  }
  return std::exchange(fBuffer, std::string());
}

// With the switch off, a received zero byte and a time-out both answer 0; GetLastError tells them
// apart.
uint8_t TBlockIO::RecvByte(int timeOutMs) {
  const std::string b = RecvBufferStr(1, timeOutMs);
  return b.empty() ? 0 : static_cast<uint8_t>(b[0]);
}

int TBlockIO::WaitingData() {
  int n = 0;
  if (IsOpen() && ::ioctl(fHandle, FIONREAD, &n) < 0) n = 0;
  return n + static_cast<int>(fBuffer.size());
}

// Draining moves the system's waiting bytes into fBuffer, which is then emptied. A failure on the
// way is neither raised nor kept.
void TBlockIO::Purge() {
  const bool raise = fRaiseExcept;
  fRaiseExcept = false;
  if (IsOpen()) Drain();
  fRaiseExcept = raise;
  fBuffer.clear();
  ClearError();
}

}  // namespace vx::devices
