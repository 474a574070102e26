/*
 * Parses Mecaf command frames and writes signed answers, with a ready set of register contents for
 * a test to start from. The code that Extrai cuts from the text is the key into the PerfilMecaf
 * map, which is why registers are filed under "34M" and two digits. The codec keeps nothing
 * between calls.
 */
#include "support/fake_mecaf.h"

#include <cstdio>

namespace vx::test {

namespace {

class CodecMecafFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    if (!DescartaAteSTXFake(entrada)) return false;
    const size_t etx = entrada.find('\x03');
    if (etx == std::string::npos) return false;
    const std::string quadro = entrada.substr(0, etx + 1);
    // The frame leaves the buffer before it is checked, so a malformed one cannot hold up the next
    // command.
    entrada.erase(0, etx + 1);
    // Four bytes are the least a frame can have: STX, ESC, "$" and ETX around an empty text.
    if (quadro.size() < 4 || quadro.compare(0, 3, "\x02\x1B$") != 0) {
      erro = "quadro sem ESC \"$\"";
      return true;
    }
    const std::string texto = quadro.substr(3, quadro.size() - 4);
    // Line feed and 0x14 are allowed. Any other control byte sets erro, but the command is still
    // split and returned with it.
    for (unsigned char c : texto)
      if (c < 0x20 && c != '\n' && c != 0x14) erro = "byte de controle no texto";
    size_t n = 2;
    if (texto.rfind("34M", 0) == 0) {
      n = 5;
    } else {
      for (const char* tres : {"011", "150", "151", "160", "240", "260"})
        if (texto.rfind(tres, 0) == 0) n = 3;
    }
    cmd = ComandoFake{};
    cmd.Codigo = texto.substr(0, n);
    // A text shorter than the code length, such as "3", gets an empty field; substr(2) on it would
    // throw.
    cmd.Campos = {texto.size() > n ? texto.substr(n) : ""};
    return true;
  }
  std::string Ack() const override { return ""; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return ""; }
  std::string Resposta(const ComandoFake&, const RespostaFake& r, int) const override {
    const std::string sinal = r.Retorno == "0000" ? "+00" : r.Retorno;
    // "-22" without data gives "-000022" between STX and ETX. With Campos[0] present the data
    // takes the place of the two digits, so only the sign still tells of an error.
    std::string corpo = sinal.substr(0, 1) + "0000";
    corpo += r.Campos.empty() ? sinal.substr(1) : r.Campos[0];
    return "\x02" + corpo + "\x03";
  }
  std::string Corrompe(const std::string& quadro) const override { return quadro.substr(0, quadro.size() - 1); }
  std::string Sequencia(const ComandoFake&, const ComandoFake&) const override { return ""; }
};

std::string MecafRegistroFake(int n) {
  char codigo[8];
  std::snprintf(codigo, sizeof codigo, "34M%02d", n);
  return codigo;
}

std::string MecafTextoFake(const std::string& texto, size_t n) {
  std::string r = texto.substr(0, n);
  r.resize(n, ' ');
  return r;
}

}  // namespace

std::unique_ptr<CodecFake> CodecMecaf() { return std::make_unique<CodecMecafFake>(); }

RespostaFake DadosMecaf(const std::string& dados) {
  return RespostaCampoFake(dados);
}

std::map<std::string, RespostaFake> PerfilMecaf(const std::string& versao) {
  std::map<std::string, RespostaFake> p;
  const std::string zeros15(15, '0');
  // The zeros go in first for registers 00 to 97; the assignments below replace some of them, so
  // this loop must stay ahead of them.
  for (int n = 0; n <= 97; ++n) p[MecafRegistroFake(n)] = DadosMecaf(zeros15);
  p["34M47"] = DadosMecaf(versao);
  p["32"] = DadosMecaf("0000000000");
  p["34M84"] = DadosMecaf("00");
  p["34M86"] = DadosMecaf("000002");
  // The 64 characters are sixteen rates of four digits: "1800" is 18%, "0500" is 5%, and the rest
  // are zero.
  p["30"] = DadosMecaf("18000500" + std::string(56, '0'));
  const char* formas[32] = {"DINHEIRO", "CARTAO"};
  formas[16] = "SANGRIA";
  // Registers 50 to 81 hold a 16-character name and 15 zeros each. Index 16, "SANGRIA", lands in
  // "34M66"; entries left null become blank names.
  for (int n = 0; n < 32; ++n)
    p[MecafRegistroFake(50 + n)] = DadosMecaf(MecafTextoFake(formas[n] != nullptr ? formas[n] : "", 16) + zeros15);
  // The grand total and the gross sales are 19-character cents fields (characters 6 to 24).
  p["34M39"] = DadosMecaf("0000000000001234567");
  p["34M40"] = DadosMecaf(std::string(19, '0'));
  // The service discounts, surcharges and cancellations: three 15-character cents fields.
  p["34M87"] = DadosMecaf(std::string(45, '0'));
  p["34M41"] = DadosMecaf("000123");
  p["34M42"] = DadosMecaf("0007");
  p["34M43"] = DadosMecaf("0002");
  p["34M48"] = DadosMecaf("000001");
  p["34M49"] = DadosMecaf("MC01234567");
  p["34M82"] = DadosMecaf("000100000090");
  p["34M83"] = DadosMecaf("14/03/24");
  p["34M88"] = DadosMecaf("12.345.678/0001-90123456789110   ");
  p["33"] = DadosMecaf("15/03/24 10:30:00");
  p["31"] = DadosMecaf(std::string(346, ' ') + "0042");
  return p;
}

}  // namespace vx::test
