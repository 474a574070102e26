#include "support/virtual_display.h"

#include <X11/Xlib.h>
#include <signal.h>

#include <chrono>
#include <thread>

namespace vx::test {

using namespace std::chrono_literals;

namespace {

// The display counts as up only once a client of ours has opened it, not as soon as Xvfb
// names it.
bool AceitaCliente(const std::string& display) {
  ::Display* d = ::XOpenDisplay(display.c_str());
  if (d == nullptr) return false;
  ::XCloseDisplay(d);
  return true;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  // -noreset: by default an X server starts over whenever its last client leaves, and a
  // client arriving meanwhile is refused. Here the last client leaves often: the probe
  // below, xdotool, and the program itself, which opens the display once to see that it is
  // there and again for its window ("Can't open display" on a loaded machine).
  server_ = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset",
                                                              "-screen", "0", "640x480x24"});
  // Generous bounds: a busy two-core machine starts the server slowly.
  const auto fim = std::chrono::steady_clock::now() + Escalado(60s);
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
  // Hang guard: "search --sync" waits here for a window a busy machine may be slow to show.
  return Run(args, 60s, {{"DISPLAY", display_}});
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
