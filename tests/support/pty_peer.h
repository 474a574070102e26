#pragma once
// A pseudo-terminal standing in for a serial device: the code under test opens `slave`, the
// test plays the device on the master side. Every wait given in milliseconds here is stretched
// by the kit's time scale (support/escala_tempo.h).
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace vx::test {

// The line as the device side reads it from the terminal: speed and parity ('N', 'E', 'O').
struct LineSettings {
  int Baud = 0;
  char Parity = 'N';
};

class PtyPeer {
 public:
  PtyPeer();
  ~PtyPeer();
  PtyPeer(const PtyPeer&) = delete;
  PtyPeer& operator=(const PtyPeer&) = delete;
  const std::string& slave() const { return slave_; }
  void Write(const std::string& bytes);
  // Up to `count` bytes, waiting at most timeoutMs for them.
  std::string Read(size_t count, int timeoutMs);
  // Whatever is there once something arrived, waiting at most timeoutMs for it.
  std::string ReadSome(int timeoutMs);
  // Waits until the code under test has read all the device wrote (at most timeoutMs);
  // false when bytes are still waiting.
  bool WaitTaken(int timeoutMs);
  // The bytes the code under test wrote that the device has not read yet.
  int Waiting() const;
  // Unplugs the device: the channel's side hangs up.
  void Close();
  // What the code under test set on the port, read from the terminal now.
  LineSettings Line() const;

 private:
  int master_ = -1;
  int slaveFd_ = -1;
  std::string slave_;
};

// A device played on a PtyPeer's master side by a thread: each request it recognises
// (the earliest in what came, the longest at one place) is answered with its scripted
// bytes; everything is recorded.
class ScriptedPtyDevice {
 public:
  explicit ScriptedPtyDevice(std::map<std::string, std::string> answers);
  ~ScriptedPtyDevice();
  ScriptedPtyDevice(const ScriptedPtyDevice&) = delete;
  ScriptedPtyDevice& operator=(const ScriptedPtyDevice&) = delete;
  const std::string& slave() const { return peer_.slave(); }
  std::string Received();
  // Waits until `n` bytes came in; answers what came.
  std::string WaitFor(size_t n, int timeoutMs);
  // The exchange so far, one "<< hex" (received) or ">> hex" (answered) line per piece.
  std::string WireHex();

 private:
  void Serve();

  PtyPeer peer_;
  std::map<std::string, std::string> answers_;
  std::mutex mutex_;
  std::string received_, wire_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace vx::test
