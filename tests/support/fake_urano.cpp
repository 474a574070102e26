/*
 * Plays a Urano printer, whose commands end in "XXXXX" and whose answers are a status character
 * followed by data. The number of digits in a command code varies, so Extrai has to work it out
 * before the rest can go to Campos. PerfilUrano uses those codes as keys, with "24" and a register
 * number for each stored value. No checksum or sequence is involved, and the codec keeps no state.
 */
#include "support/fake_urano.h"

#include <array>

namespace vx::test {

namespace {

constexpr std::array<const char*, 12> kUranoCodigos3 = {"030", "050", "081", "090", "100", "110",
                                                        "111", "160", "161", "170", "200", "271"};

class CodecUranoFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    const size_t esc = entrada.find('\x1B');
    if (esc == std::string::npos) {
      entrada.clear();
      return false;
    }
    entrada.erase(0, esc);
    if (entrada.size() < 2) return false;
    if (entrada[1] != 'f') {
      erro = "quadro sem \"f\"";
      entrada.erase(0, 2);
      return true;
    }
    const size_t fim = entrada.find("XXXXX", 2);
    if (fim == std::string::npos) {
      // Without its end mark a text waits for more input; past 4096 bytes it is given up and
      // everything received is dropped.
      if (entrada.size() > 4096) {
        erro = "texto sem \"XXXXX\"";
        entrada.clear();
        return true;
      }
      return false;
    }
    const std::string texto = entrada.substr(2, fim - 2);
    entrada.erase(0, fim + 5);
    cmd = ComandoFake{};
    if (texto.size() < 2) {
      erro = "comando curto: " + texto;
      return true;
    }
    // "2425" is a four-character code for register 25. For "16" the length decides, before the
    // list is looked at: a text of 22 characters has the code "16" and 20 characters of data, even
    // if it begins "160".
    size_t n = 2;
    if (texto.rfind("24", 0) == 0) {
      n = 4;
    } else if (texto.rfind("16", 0) == 0) {
      n = texto.size() == 22 ? 2 : 3;
    } else {
      for (const char* c : kUranoCodigos3)
        if (texto.rfind(c, 0) == 0) n = 3;
    }
    // A text shorter than its expected code, such as "16" alone, becomes the code as a whole, with
    // empty data.
    n = std::min(n, texto.size());
    cmd.Codigo = texto.substr(0, n);
    cmd.Campos = {texto.substr(n)};
    return true;
  }
  std::string Ack() const override { return ""; }
  std::string Nak() const override { return "8"; }  // "Comando inexistente"
  std::string BlocoOcupado() const override { return ""; }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int) const override {
    // Just "0000" or an empty Retorno turns into "!"; the single "0" from StatusUrano('0') is sent
    // as "0".
    std::string a(1, r.Retorno == "0000" || r.Retorno.empty() ? '!' : r.Retorno[0]);
    std::string dados = r.Campos.empty() ? "" : r.Campos[0];
    // Register answers have a fixed size: 21 characters after the status, 22 in all. Other data
    // goes out at its own length.
    if (cmd.Codigo.size() == 4 && cmd.Codigo.rfind("24", 0) == 0) dados.resize(21, ' ');
    return a + dados;
  }
  // Half of a 22-character answer is 11; a lone status character becomes nothing at all.
  std::string Corrompe(const std::string& quadro) const override { return quadro.substr(0, quadro.size() / 2); }
  std::string Sequencia(const ComandoFake&, const ComandoFake&) const override { return ""; }
};

}  // namespace

std::unique_ptr<CodecFake> CodecUrano() { return std::make_unique<CodecUranoFake>(); }

RespostaFake RegistroUrano(const std::string& texto) {
  RespostaFake r;
  r.Campos = {texto};
  return r;
}

RespostaFake StatusUrano(char status) {
  RespostaFake r;
  r.Retorno = std::string(1, status);
  return r;
}

std::map<std::string, RespostaFake> PerfilUrano() {
  std::map<std::string, RespostaFake> p;
  p["23"] = StatusUrano('v');
  p["271"] = StatusUrano('0');
  const std::map<std::string, std::string> registros = {
      {"01", "     1234.56"},   {"18", "  000123"},     {"23", "0002"},          {"24", "0010"},
      {"25", "UR0123456789"},   {"26", "0001"},         {"27", "15/03/24"},      {"28", "10:30:00"},
      {"30", "12345678000190"}, {"32", "100.00"},       {"34", "18,00"},         {"35", "   S05,00"},
      {"42", "DINHEIRO"},       {"43", "CARTAO"},       {"62", "SANGRIA"},       {"97", "01.00"},
  };
  // The texts are shorter than the 21 characters sent, and Resposta adds the blanks; leading
  // blanks in them are part of the value's position.
  for (const auto& [n, texto] : registros) p["24" + n] = RegistroUrano(texto);
  return p;
}

}  // namespace vx::test
