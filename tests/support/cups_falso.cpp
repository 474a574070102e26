#include "support/cups_falso.h"

#include <httplib.h>

#include <chrono>
#include <string>

namespace vx::test {

namespace {

void AtributoIpp(std::string& r, char tag, const std::string& nome, const std::string& valor) {
  r += tag;
  r += static_cast<char>(nome.size() >> 8);
  r += static_cast<char>(nome.size() & 0xff);
  r += nome;
  r += static_cast<char>(valor.size() >> 8);
  r += static_cast<char>(valor.size() & 0xff);
  r += valor;
}

void ImpressoraIpp(std::string& r, const std::string& nome, const std::string& dispositivo) {
  r += '\x04';
  AtributoIpp(r, 0x42, "printer-name", nome);
  AtributoIpp(r, 0x45, "printer-uri-supported", "ipp://localhost/printers/" + nome);
  if (!dispositivo.empty()) AtributoIpp(r, 0x45, "device-uri", dispositivo);
  AtributoIpp(r, 0x23, "printer-state", std::string("\0\0\0\3", 4));
  AtributoIpp(r, 0x23, "printer-type", std::string("\0\0\0\0", 4));
}

}  // namespace

CupsFalso::CupsFalso() : servidor_(std::make_unique<httplib::Server>()) {
  servidor_->Post(".*", [](const httplib::Request& req, httplib::Response& res) {
    const auto& b = req.body;
    const int op = b.size() >= 8 ? (static_cast<unsigned char>(b[2]) << 8 | static_cast<unsigned char>(b[3])) : 0;
    std::string r = {2, 0};
    r += op == 0x4002 ? std::string{0, 0} : std::string{4, 6};  // successful-ok / client-error-not-found
    r += b.substr(4, 4);                                          // request-id
    r += '\x01';
    AtributoIpp(r, 0x47, "attributes-charset", "utf-8");
    AtributoIpp(r, 0x48, "attributes-natural-language", "en");
    if (op == 0x4002) {  // CUPS-Get-Printers
      ImpressoraIpp(r, "TM-T20", "usb://EPSON/TM-T20?serial=1");
      ImpressoraIpp(r, "PDF", "cups-pdf:/");
      ImpressoraIpp(r, "SemPorta", "");
    }
    r += '\x03';
    res.set_content(r, "application/ipp");
  });
  porta_ = servidor_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { servidor_->listen_after_bind(); });
  while (!servidor_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

CupsFalso::~CupsFalso() {
  servidor_->stop();
  thread_.join();
}

}  // namespace vx::test
