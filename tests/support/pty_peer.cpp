/*
 * Plays the device end of a pseudo-terminal pair. PtyPeer writes and reads on the master side and
 * keeps a slave descriptor of its own, through which it asks for the input queue and the line
 * settings. ScriptedPtyDevice runs a thread that gathers what its peer reads, searches it for
 * known requests and writes the answers; the record of the exchange is shared with callers under a
 * mutex.
 */
#include "support/pty_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/text.h"
#include "support/escala_tempo.h"

namespace vx::test {

PtyPeer::PtyPeer() {
  char name[128] = {};
  if (::openpty(&master_, &slaveFd_, name, nullptr, nullptr) < 0) throw std::runtime_error("openpty");
  slave_ = name;
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPeer::~PtyPeer() {
  Close();
  if (slaveFd_ >= 0) ::close(slaveFd_);
}

void PtyPeer::Close() {
  if (master_ >= 0) ::close(master_);
  // Marks the descriptor as gone, so that the destructor does not close it again after an explicit
  // Close.
  master_ = -1;
}

void PtyPeer::Write(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n > 0) done += static_cast<size_t>(n);
    else {
      // The master is non-blocking, so a full queue makes write fail instead of hanging. The limit
      // of one scaled second holds for each stall, not for the whole write.
      pollfd p{master_, POLLOUT, 0};
      if (::poll(&p, 1, Escalado(1000)) <= 0) throw std::runtime_error("pty write");
    }
  }
}

int PtyPeer::Waiting() const {
  int n = 0;
  return ::ioctl(master_, FIONREAD, &n) == 0 ? n : -1;
}

bool PtyPeer::WaitTaken(int timeoutMs) {
  const auto now = std::chrono::steady_clock::now();
  const auto deadline = now + std::chrono::milliseconds(Escalado(timeoutMs));
  // What the device writes reaches the terminal's queue a moment after the write returns (the
  // kernel hands it over on a worker): right after a write the queue is mostly still empty, and
  // an empty queue then says nothing of what was read. So the emptying counts once the queue
  // was seen filled, or once the handing over had its time (the reader may be that quick).
  const auto handedOver = now + std::chrono::milliseconds(Escalado(50));
  bool filled = false;
  for (;;) {
    int waiting = 0;
    // The terminal's input queue is one for every open of it, ours included.
    if (::ioctl(slaveFd_, FIONREAD, &waiting) != 0) return true;
    if (waiting > 0) filled = true;
    else if (filled || std::chrono::steady_clock::now() >= handedOver) return true;
    // Looked at after the queue, so a queue found empty in the last round still counts as taken.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::string PtyPeer::Read(size_t count, int timeoutMs) {
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Escalado(timeoutMs));
  while (out.size() < count) {
    // Worked out anew each round, so bytes trickling in cannot stretch the total wait.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buf[4096];
    // Takes no more than is still missing: with 7 of 10 bytes in, at most 3 are read and the rest
    // stays for the next read.
    const ssize_t n = ::read(master_, buf, std::min(sizeof buf, count - out.size()));
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

std::string PtyPeer::ReadSome(int timeoutMs) {
  pollfd p{master_, POLLIN, 0};
  if (::poll(&p, 1, Escalado(timeoutMs)) <= 0) return "";
  char buf[4096];
  const ssize_t n = ::read(master_, buf, sizeof buf);
  // A hang-up or read error gives the same empty string as a timeout.
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
}

LineSettings PtyPeer::Line() const {
  LineSettings line;
  termios t{};
  if (::tcgetattr(slaveFd_, &t) != 0) return line;
  static const std::pair<speed_t, int> kSpeeds[] = {{B1200, 1200},   {B2400, 2400},   {B4800, 4800},
                                                     {B9600, 9600},   {B19200, 19200}, {B38400, 38400},
                                                     {B57600, 57600}, {B115200, 115200}, {B230400, 230400}};
  const speed_t s = ::cfgetospeed(&t);
  // A speed outside the table leaves Baud at 0.
  for (const auto& [code, baud] : kSpeeds)
    if (code == s) line.Baud = baud;
  // PARODD only has a meaning while PARENB is on, so it is looked at second.
  if (t.c_cflag & PARENB) line.Parity = (t.c_cflag & PARODD) ? 'O' : 'E';
  return line;
}

// Members are initialised in the order they are declared, and thread_ comes last, so Serve starts
// with the others ready.
ScriptedPtyDevice::ScriptedPtyDevice(std::map<std::string, std::string> answers)
    : answers_(std::move(answers)), thread_([this] { Serve(); }) {}

ScriptedPtyDevice::~ScriptedPtyDevice() {
  stop_ = true;
  // Serve uses the other members, so it must have ended before they are destroyed.
  thread_.join();
}

std::string ScriptedPtyDevice::Received() {
  std::lock_guard l(mutex_);
  return received_;
}

std::string ScriptedPtyDevice::WaitFor(size_t n, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Escalado(timeoutMs));
  // The result may hold more than n bytes, or fewer once the time is up.
  while (Received().size() < n && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return Received();
}

std::string ScriptedPtyDevice::WireHex() {
  std::lock_guard l(mutex_);
  return wire_;
}

void ScriptedPtyDevice::Serve() {
  std::string pending;
  while (!stop_) {
    const std::string came = peer_.ReadSome(10);
    if (came.empty()) continue;
    {
      std::lock_guard l(mutex_);
      received_ += came;
      wire_ += "<< " + platform::BytesToHex(came) + "\n";
    }
    pending += came;
    for (bool found = true; found;) {
      found = false;
      size_t best = std::string::npos;
      const std::pair<const std::string, std::string>* answer = nullptr;
      for (const auto& a : answers_) {
        const size_t p = pending.find(a.first);
        // With requests "A" and "AB" and "xAB" pending, both are found at 1 and "AB" wins. The
        // places can only be equal after a first match set best, so answer is not null there.
        if (p != std::string::npos && (p < best || (p == best && a.first.size() > answer->first.size()))) {
          best = p;
          answer = &a;
        }
      }
      if (answer) {
        // Written without holding the mutex, so a stalled write does not block callers reading the
        // record.
        peer_.Write(answer->second);
        {
          std::lock_guard l(mutex_);
          wire_ += ">> " + platform::BytesToHex(answer->second) + "\n";
        }
        // Also drops unrecognised bytes ahead of the request. The search then repeats, as one read
        // may bring several requests; a scripted request must not be empty, or it would match
        // forever.
        pending.erase(0, best + answer->first.size());
        found = true;
      }
    }
    // Keeps a tail for a request split between reads: of 20 unmatched bytes the first 4 go. The
    // part that came earlier must fit in these 16 bytes to be matched.
    if (pending.size() > 16) pending.erase(0, pending.size() - 16);
  }
}

}  // namespace vx::test
