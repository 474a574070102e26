#include "support/fake_perto.h"

#include <cstdio>

namespace vx::test {

namespace {

char PertoXor(const std::string& bytes) {
  unsigned char x = 0;
  for (unsigned char c : bytes) x ^= c;
  return static_cast<char>(x);
}

class CodecPertoFake : public CodecFake {
 public:
  explicit CodecPertoFake(bool semEco) : semEco_(semEco) {}
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    const size_t stx = entrada.find('\x02');
    if (stx == std::string::npos) return false;
    const size_t etx = entrada.find('\x03', stx + 1);
    if (etx == std::string::npos || etx + 1 >= entrada.size()) return false;
    const std::string quadro = entrada.substr(stx, etx + 1 - stx);
    const char veio = entrada[etx + 1];
    entrada.erase(0, etx + 2);
    cmd = ComandoFake{};
    const std::string comando = quadro.substr(1, quadro.size() - 2);
    cmd.Codigo = comando.substr(0, 1);
    cmd.Campos = {comando.size() > 1 ? comando.substr(1) : std::string()};
    if (veio != PertoXor(quadro)) {
      char b[64];
      std::snprintf(b, sizeof b, "verificador %02X em vez de %02X", static_cast<unsigned char>(veio),
                    static_cast<unsigned char>(PertoXor(quadro)));
      erro = b;
    }
    return true;
  }
  std::string Ack() const override { return "\x06"; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return {}; }
  // The printer's answer frame: after its ACK, STX, one character, the status, the fields,
  // ETX and the check byte. The reader collects from STX until the next-to-last byte is ETX
  // and drops two bytes at each end, so the status is the fourth byte of that collection.
  // What the one character holds is not said; this printer echoes the command's code there
  // (the reading chosen: an echo, whatever it is, is never part of the status).
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int) const override {
    std::string q = "\x02";
    if (!semEco_) q += cmd.Codigo.empty() ? std::string(1, '?') : cmd.Codigo.substr(0, 1);
    q += r.Retorno.size() == 3 ? r.Retorno : std::string("000");
    for (const auto& c : r.Campos) q += c;
    q += "\x03";
    return q + PertoXor(q);
  }
  std::string Sequencia(const ComandoFake&, const ComandoFake&) const override { return {}; }
  std::string Corrompe(const std::string& quadro) const override {
    std::string q = quadro;
    q.back() = static_cast<char>(q.back() ^ 0x55);
    return q;
  }

 private:
  bool semEco_;
};

}  // namespace

std::unique_ptr<CodecFake> CodecPerto(bool semEco) { return std::make_unique<CodecPertoFake>(semEco); }

}  // namespace vx::test
