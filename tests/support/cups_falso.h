#pragma once
// A CUPS server on loopback that knows three printers, speaking IPP to the real client
// library: "TM-T20" on a USB device, "PDF" on the virtual cups-pdf port and "SemPorta"
// without a device. Point CUPS_SERVER at 127.0.0.1:Porta() to use it.
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace vx::test {

class CupsFalso {
 public:
  CupsFalso();
  ~CupsFalso();
  CupsFalso(const CupsFalso&) = delete;
  CupsFalso& operator=(const CupsFalso&) = delete;
  int Porta() const { return porta_; }

 private:
  std::unique_ptr<httplib::Server> servidor_;
  int porta_ = 0;
  std::thread thread_;
};

}  // namespace vx::test
