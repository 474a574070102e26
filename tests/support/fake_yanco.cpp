/*
 * Plays the printer's side of the Yanco protocol: cuts command frames out of a byte stream, checks
 * their sum, splits them into code and field, and builds the answering frames. Extrai leaves the
 * framing to ExtraiQuadroSoma16, and Resposta closes its frame with the same Soma16Fake that check
 * uses. PerfilYanco holds canned answers keyed by command code, so its keys must have the two or
 * five characters Extrai cuts.
 */
#include "support/fake_yanco.h"

namespace vx::test {

namespace {

std::string YancoSeq(int seq) {
  std::string s = std::to_string(seq);
  // Pads with zeros, 7 becoming "0007". The min keeps the unsigned subtraction from wrapping when
  // the number has more than four digits.
  return std::string(4 - std::min<size_t>(4, s.size()), '0') + s;
}

class CodecYancoFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    std::string quadro;
    // Position 0 is STX and 1 to 4 the sequence, so ETX is looked for from 5 on. A frame thus has
    // at least six bytes, which keeps the cuts below in range.
    if (!ExtraiQuadroSoma16(entrada, 5, quadro, erro)) return false;
    cmd = ComandoFake{};
    // A frame with a wrong sum still returns true, because it was consumed; cmd stays at its
    // defaults and erro tells why.
    if (!erro.empty()) return true;
    const std::string seq = quadro.substr(1, 4);
    if (seq.find_first_not_of("0123456789") != std::string::npos) {
      erro = "sequência inválida: " + seq;
      return true;
    }
    cmd.Seq = std::stoi(seq);
    const std::string texto = quadro.substr(5, quadro.size() - 6);
    // The min copes with text shorter than a code. "3407112" splits into "34071" and "12", while
    // "25" leaves one empty field.
    const size_t n = std::min(texto.size(), texto.rfind("34", 0) == 0 ? size_t{5} : size_t{2});
    cmd.Codigo = texto.substr(0, n);
    cmd.Campos = {texto.substr(n)};
    return true;
  }
  std::string Ack() const override { return "\x14"; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return ""; }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int seq) const override {
    // 12 gives 13, and 9999 wraps to 1, never to 0.
    const int s = r.Retorno == "EE" ? seq % 9999 + 1 : seq;
    const std::string payload = r.Campos.empty() ? "00" : r.Campos[0];
    const std::string quadro = "\x02" + YancoSeq(s) + "00" + payload + "\x03";
    (void)cmd;
    return quadro + Soma16Fake(quadro);
  }
  std::string Corrompe(const std::string& quadro) const override {
    std::string q = quadro;
    // Only the low sum byte changes, so the frame keeps its length and fails on the sum alone. The
    // frame must not be empty.
    q.back() = static_cast<char>(q.back() ^ 0x55);
    return q;
  }
  std::string Sequencia(const ComandoFake& anterior, const ComandoFake& atual) const override {
    // The same frame again after a refusal, the next one, or a new host starting over.
    if (atual.Seq == anterior.Seq || atual.Seq == anterior.Seq % 9999 + 1 || atual.Seq == 1) return "";
    return "sequência " + std::to_string(atual.Seq) + " depois de " + std::to_string(anterior.Seq);
  }
};

}  // namespace

std::string Soma16Fake(const std::string& bytes) {
  const unsigned soma = SomaBytesFake(bytes);
  // A sum of 0x0123 gives the bytes 01 and 23; higher bits are dropped. The brace list keeps zero
  // bytes, which a C string would end at.
  return std::string{static_cast<char>((soma >> 8) & 0xFF), static_cast<char>(soma & 0xFF)};
}

bool ExtraiQuadroSoma16(std::string& entrada, size_t inicioETX, std::string& quadro, std::string& erro) {
  erro.clear();
  if (!DescartaAteSTXFake(entrada)) return false;
  const size_t etx = entrada.find('\x03', inicioETX);
  // ETX and both sum bytes must be in; until then the partial frame stays in entrada for a later
  // call.
  if (etx == std::string::npos || entrada.size() < etx + 3) return false;
  quadro = entrada.substr(0, etx + 1);
  const std::string soma = entrada.substr(etx + 1, 2);
  // Removed before the sum is judged, so a bad frame is not found again on the next call.
  entrada.erase(0, etx + 3);
  if (Soma16Fake(quadro) != soma) erro = "soma errada: " + quadro.substr(1);
  return true;
}

std::unique_ptr<CodecFake> CodecYanco() { return std::make_unique<CodecYancoFake>(); }

RespostaFake PayloadYanco(const std::string& payload) {
  RespostaFake r;
  r.Campos = {payload};
  return r;
}

std::string StatusYanco(char dia, char documento) {
  std::string s(60, '0');
  s[2] = dia;
  s[6] = '1';
  s[10] = documento;
  s.replace(44, 6, "150324");
  return s;
}

std::map<std::string, RespostaFake> PerfilYanco() {
  std::map<std::string, RespostaFake> p;
  p["1F"] = PayloadYanco("ZUZI");
  p["25"] = PayloadYanco(StatusYanco('2', '0'));
  p["34071"] = PayloadYanco("15/03/24");
  p["34070"] = PayloadYanco("10:30");
  p["34072"] = PayloadYanco("1550");
  p["34001"] = PayloadYanco("123456");
  p["2D"] = PayloadYanco("0000000YC1234567801");
  std::string tabelas(800, ' ');
  tabelas.replace(0, 80, std::string(80, '0'));
  // Offsets count from 0, and each replacement is as long as what it replaces, so the later
  // positions do not shift.
  tabelas.replace(1, 4, "1800");
  tabelas.replace(97, 15, "DINHEIRO       ");
  tabelas.replace(112, 15, "CARTAO         ");
  tabelas.replace(127, 15, "---            ");
  tabelas.replace(749, 4, "0002");
  tabelas.replace(754, 4, "0010");
  p["2E"] = PayloadYanco(tabelas);
  return p;
}

}  // namespace vx::test
