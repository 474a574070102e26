/*
 * Reads ICash command frames out of the byte stream and builds the bytes the fake printer sends
 * back. Extrai cuts each command text into a code and its rest; that code is the key under which
 * PerfilICash files its answers, so the two must agree. Resposta joins the pieces again to choose
 * the layout of the answer.
 */
#include "support/fake_icash.h"

#include "support/fake_yanco.h"

namespace vx::test {

namespace {

class CodecICashFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    // The same frame as Yanco's, without the sequence.
    std::string quadro;
    if (!ExtraiQuadroSoma16(entrada, 1, quadro, erro)) return false;
    cmd = ComandoFake{};
    // A frame with an error still counts as extracted: the result is true, with cmd blank and erro
    // set.
    if (!erro.empty()) return true;
    const std::string texto = quadro.substr(1, quadro.size() - 2);
    // The cut never passes the end of the text, because substr throws beyond it. "67089" is all
    // code with an empty field, "6708" stays whole, and "650" becomes "65" and "0".
    const size_t n = std::min(texto.size(), texto.rfind("67", 0) == 0 ? size_t{5} : size_t{2});
    cmd.Codigo = texto.substr(0, n);
    cmd.Campos = {texto.substr(n)};
    return true;
  }
  std::string Ack() const override { return "\x06"; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return ""; }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int) const override {
    const std::string st = r.Retorno == "0000" || r.Retorno.size() < 2 ? std::string("0 ") : r.Retorno.substr(0, 2);
    const std::string payload = r.Campos.empty() ? "" : r.Campos[0];
    // Extrai has split "650" into "65" and "0", so the full text is rebuilt before the comparison.
    const std::string texto = cmd.Codigo + (cmd.Campos.empty() ? "" : cmd.Campos[0]);
    if (texto == "650" || texto == "660") return payload + "\x0C" + st;
    if (payload.empty()) return st;
    // The literal is in two pieces because "\x0200" would be read as one hexadecimal escape.
    const std::string quadro = "\x02" "00" + payload + "\x03";
    return st + quadro + Soma16Fake(quadro);
  }
  std::string Corrompe(const std::string& quadro) const override {
    std::string q = quadro;
    // The exclusive-or with a nonzero value always changes the last byte: the sum's, or ST2 when
    // the answer has no payload. The frame must not be empty.
    q.back() = static_cast<char>(q.back() ^ 0x55);
    return q;
  }
  std::string Sequencia(const ComandoFake&, const ComandoFake&) const override { return ""; }
};

}  // namespace

std::unique_ptr<CodecFake> CodecICash() { return std::make_unique<CodecICashFake>(); }

RespostaFake RespostaICash(const std::string& payload, char st1, char st2) {
  RespostaFake r;
  r.Campos = {payload};
  r.Retorno = std::string{st1, st2};
  return r;
}

std::map<std::string, RespostaFake> PerfilICash() {
  std::map<std::string, RespostaFake> p;
  p["67089"] = RespostaICash("01.02");
  p["67081"] = RespostaICash("15032024103000");
  p["67082"] = RespostaICash("010");
  p["67090"] = RespostaICash("CAIXA");
  p["67019"] = RespostaICash("T18,00 0000000012345");
  p["67020"] = RespostaICash("S05,00 0000000000000");
  p["67065"] = RespostaICash("00000000010000 DINHEIRO       1");
  p["67066"] = RespostaICash("00000000000000 CARTAO         1");
  p["67045"] = RespostaICash("0000000000000 0003SANGRIA        ");
  p["67046"] = RespostaICash("0000000000000 0001FUNDO DE CAIXA ");
  p["21"] = RespostaICash("001");
  return p;
}

}  // namespace vx::test
