#pragma once
// A virtual X server for the tests of the window modes: Xvfb on a display number it picks
// itself, handed out only once a client can open it, and xdotool to find and click windows.
#include <memory>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vx::test {

class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N" once the server accepts clients; empty when it did not come up, and then Error()
  // says why.
  const std::string& Display() const { return display_; }
  const std::string& Error() const { return erro_; }

  RunResult Xdotool(std::vector<std::string> args) const;
  // The first window of that title, waiting for it to be mapped.
  std::string Window(const std::string& title) const;
  void Click(const std::string& window, int x, int y) const;

 private:
  std::unique_ptr<Child> server_;
  std::string display_, erro_;
};

}  // namespace vx::test
