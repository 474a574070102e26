#include "support/virtual_display.h"

#include <X11/Xlib.h>
#include <signal.h>

#include <chrono>
#include <thread>

namespace vx::test {

using namespace std::chrono_literals;

namespace {

// On a loaded machine a display Xvfb has already named has refused the program under test
// ("Can't open display"), so the display counts as up only once a client of ours opened it.
bool AceitaCliente(const std::string& display) {
  ::Display* d = ::XOpenDisplay(display.c_str());
  if (d == nullptr) return false;
  ::XCloseDisplay(d);
  return true;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  server_ = std::make_unique<Child>(
      std::vector<std::string>{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
  // Generous bounds: a busy two-core machine starts the server slowly.
  const auto fim = std::chrono::steady_clock::now() + 60s;
  std::string numero;
  while (numero.empty() && std::chrono::steady_clock::now() < fim && server_->Running()) {
    const std::string out = server_->Out();
    if (out.find('\n') != std::string::npos) numero = out.substr(0, out.find('\n'));
    else std::this_thread::sleep_for(50ms);
  }
  if (numero.empty()) {
    erro_ = "Xvfb named no display (scripts/install-deps installs it): " + server_->Err();
    return;
  }
  while (std::chrono::steady_clock::now() < fim && server_->Running()) {
    if (AceitaCliente(":" + numero)) {
      display_ = ":" + numero;
      return;
    }
    std::this_thread::sleep_for(50ms);
  }
  erro_ = "Xvfb named display :" + numero + " but no client could open it: " + server_->Err();
}

VirtualDisplay::~VirtualDisplay() {
  server_->Signal(SIGTERM);
  server_->Wait(5s);
}

RunResult VirtualDisplay::Xdotool(std::vector<std::string> args) const {
  args.insert(args.begin(), "xdotool");
  return Run(args, 15s, {{"DISPLAY", display_}});
}

std::string VirtualDisplay::Window(const std::string& title) const {
  auto r = Xdotool({"search", "--sync", "--onlyvisible", "--name", title});
  return r.Out.substr(0, r.Out.find('\n'));
}

void VirtualDisplay::Click(const std::string& window, int x, int y) const {
  Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y)});
  Xdotool({"click", "1"});
}

}  // namespace vx::test
