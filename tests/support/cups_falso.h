#pragma once
// A CUPS server on loopback that knows three printers, speaking IPP to the real client
// library: "TM-T20" on a USB device, "PDF" on the virtual cups-pdf port and "SemPorta"
// without a device. Point CUPS_SERVER at 127.0.0.1:Porta() to use it. Jobs sent to a
// known printer are accepted and kept with their document.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace vx::test {

class CupsFalso {
 public:
  struct Trabalho {
    std::string Impressora, Nome, Documento;
  };

  CupsFalso();
  ~CupsFalso();
  CupsFalso(const CupsFalso&) = delete;
  CupsFalso& operator=(const CupsFalso&) = delete;
  int Porta() const { return porta_; }
  // The jobs whose document arrived whole, in arrival order.
  std::vector<Trabalho> Trabalhos() const;

 private:
  std::string Responde(const std::string& pedido);

  std::unique_ptr<httplib::Server> servidor_;
  int porta_ = 0;
  std::thread thread_;
  mutable std::mutex lock_;
  std::vector<Trabalho> abertos_, trabalhos_;
};

}  // namespace vx::test
