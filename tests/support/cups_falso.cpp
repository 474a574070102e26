#include "support/cups_falso.h"

#include <httplib.h>

#include <chrono>
#include <map>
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

std::string InteiroIpp(int valor) {
  const auto v = static_cast<unsigned>(valor);
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

void ImpressoraIpp(std::string& r, const std::string& nome, const std::string& dispositivo) {
  r += '\x04';
  AtributoIpp(r, 0x42, "printer-name", nome);
  AtributoIpp(r, 0x45, "printer-uri-supported", "ipp://localhost/printers/" + nome);
  if (!dispositivo.empty()) AtributoIpp(r, 0x45, "device-uri", dispositivo);
  AtributoIpp(r, 0x23, "printer-state", InteiroIpp(3));
  AtributoIpp(r, 0x23, "printer-type", InteiroIpp(0));
}

using ImpressoraCupsFalso = std::pair<std::string, std::string>;  // name, device

const std::vector<ImpressoraCupsFalso>& ImpressorasCupsFalso() {
  static const std::vector<ImpressoraCupsFalso> kImpressoras{
      {"TM-T20", "usb://EPSON/TM-T20?serial=1"}, {"PDF", "cups-pdf:/"}, {"SemPorta", ""}};
  return kImpressoras;
}

const ImpressoraCupsFalso* ImpressoraCupsConhecida(const std::string& nome) {
  for (const auto& i : ImpressorasCupsFalso())
    if (i.first == nome) return &i;
  return nullptr;
}

// The first value of each attribute of an IPP request, and where the document after the
// attributes begins.
std::map<std::string, std::string> AtributosIpp(const std::string& b, size_t& fim) {
  std::map<std::string, std::string> atributos;
  std::string nome;
  size_t p = 8;
  fim = b.size();
  auto u16 = [&b](size_t i) {
    return static_cast<size_t>(static_cast<unsigned char>(b[i]) << 8 | static_cast<unsigned char>(b[i + 1]));
  };
  while (p < b.size()) {
    const auto tag = static_cast<unsigned char>(b[p++]);
    if (tag == 0x03) {
      fim = p;
      break;
    }
    if (tag < 0x10) continue;  // the start of a group
    if (p + 2 > b.size()) break;
    const size_t tamNome = u16(p);
    if (p + 2 + tamNome + 2 > b.size()) break;
    if (tamNome > 0) nome = b.substr(p + 2, tamNome);
    p += 2 + tamNome;
    const size_t tamValor = u16(p);
    atributos.emplace(nome, b.substr(p + 2, tamValor));
    p += 2 + tamValor;
  }
  return atributos;
}

std::string ImpressoraDaUri(const std::string& uri) {
  const size_t barra = uri.rfind('/');
  return barra == std::string::npos ? uri : uri.substr(barra + 1);
}

int InteiroDoValor(const std::string& v) {
  if (v.size() != 4) return 0;
  return static_cast<int>(static_cast<unsigned char>(v[0]) << 24 | static_cast<unsigned char>(v[1]) << 16 |
                          static_cast<unsigned char>(v[2]) << 8 | static_cast<unsigned char>(v[3]));
}

}  // namespace

CupsFalso::CupsFalso() : servidor_(std::make_unique<httplib::Server>()) {
  servidor_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
    res.set_content(Responde(req.body), "application/ipp");
  });
  porta_ = servidor_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { servidor_->listen_after_bind(); });
  while (!servidor_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

CupsFalso::~CupsFalso() {
  servidor_->stop();
  thread_.join();
}

std::vector<CupsFalso::Trabalho> CupsFalso::Trabalhos() const {
  std::lock_guard guarda(lock_);
  return trabalhos_;
}

std::string CupsFalso::Responde(const std::string& b) {
  const int op = b.size() >= 8 ? (static_cast<unsigned char>(b[2]) << 8 | static_cast<unsigned char>(b[3])) : 0;
  size_t documento = 0;
  const auto atributos = AtributosIpp(b, documento);
  auto atributo = [&atributos](const std::string& nome) {
    auto a = atributos.find(nome);
    return a == atributos.end() ? std::string() : a->second;
  };
  const std::string impressora = ImpressoraDaUri(atributo("printer-uri"));
  const ImpressoraCupsFalso* conhecida = ImpressoraCupsConhecida(impressora);
  std::string grupo;
  bool ok = false;
  if (op == 0x4002) {  // CUPS-Get-Printers
    ok = true;
    for (const auto& [nome, dispositivo] : ImpressorasCupsFalso()) ImpressoraIpp(grupo, nome, dispositivo);
  } else if (op == 0x000B && conhecida) {  // Get-Printer-Attributes
    ok = true;
    ImpressoraIpp(grupo, conhecida->first, conhecida->second);
  } else if (op == 0x0005 && conhecida) {  // Create-Job
    std::lock_guard guarda(lock_);
    abertos_.push_back({impressora, atributo("job-name"), ""});
    const int id = static_cast<int>(abertos_.size());
    ok = true;
    grupo += '\x02';
    AtributoIpp(grupo, 0x21, "job-id", InteiroIpp(id));
    AtributoIpp(grupo, 0x45, "job-uri", "ipp://localhost/jobs/" + std::to_string(id));
    AtributoIpp(grupo, 0x23, "job-state", InteiroIpp(3));
  } else if (op == 0x0006) {  // Send-Document
    std::lock_guard guarda(lock_);
    const int id = InteiroDoValor(atributo("job-id"));
    if (id >= 1 && id <= static_cast<int>(abertos_.size())) {
      ok = true;
      Trabalho t = abertos_[static_cast<size_t>(id - 1)];
      t.Documento = b.substr(documento);
      trabalhos_.push_back(std::move(t));
      grupo += '\x02';
      AtributoIpp(grupo, 0x21, "job-id", InteiroIpp(id));
      AtributoIpp(grupo, 0x23, "job-state", InteiroIpp(9));
    }
  }
  std::string r = {2, 0};
  r += ok ? std::string{0, 0} : std::string{4, 6};  // successful-ok / client-error-not-found
  r += b.size() >= 8 ? b.substr(4, 4) : std::string(4, '\0');  // request-id
  r += '\x01';
  AtributoIpp(r, 0x47, "attributes-charset", "utf-8");
  AtributoIpp(r, 0x48, "attributes-natural-language", "en");
  return r + grupo + '\x03';
}

}  // namespace vx::test
