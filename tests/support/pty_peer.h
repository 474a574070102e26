#pragma once
// A pseudo-terminal standing in for a serial device: the code under test opens `slave`, the
// test plays the device on the master side.
#include <string>

namespace vx::test {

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
  // Unplugs the device: the channel's side hangs up.
  void Close();

 private:
  int master_ = -1;
  int slaveFd_ = -1;
  std::string slave_;
};

}  // namespace vx::test
