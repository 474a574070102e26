/*
 * Plays the printer's side of the Schalter protocol: it cuts the host's bytes into commands and
 * frames the scripted answers. Extrai names a command by hexadecimal digits, and PerfilSchalter
 * keys its answers by the same codes, so the two must be kept in step. Resposta takes the length
 * of a framed answer from the included table and cuts or pads the data to it, so the sizes given
 * to DadosSchalter should agree with that table. The codec keeps no state between calls; an
 * unfinished frame stays in `entrada`.
 */
#include "support/fake_schalter.h"

#include <cstdio>

namespace vx::test {

namespace {

struct SchalterRespostaFake {
  unsigned Comando;
  size_t Bytes;
};
constexpr SchalterRespostaFake kSchalterRespostasFake[] = {
#include "support/fake_schalter_respostas.inc"
};

// Zero means that the command has no fixed layout, which makes Resposta send one byte or a text
// ended by EOT.
size_t SchalterBytesFake(unsigned char comando) {
  for (const auto& r : kSchalterRespostasFake)
    if (r.Comando == comando) return r.Bytes;
  return 0;
}

std::string SchalterHexFake(unsigned char c) {
  char b[4];
  std::snprintf(b, sizeof b, "%02X", c);
  return b;
}

// The sum folded into 1..256 after every byte.
int SchalterSomaFake(const std::string& bytes, size_t n) {
  // A total of 256 is kept as 256 and not folded to 0, while 300 becomes 44; the frame test in
  // Extrai relies on this.
  int soma = 0;
  for (size_t i = 0; i < n; ++i) {
    soma += static_cast<unsigned char>(bytes[i]);
    while (soma > 256) soma -= 256;
  }
  return soma;
}

std::string SchalterQuadroFake(const std::string& corpo) {
  // The literal is split because "\x1Bf" would be read as one longer hexadecimal escape.
  const std::string f = "\x1B" "f" + corpo;
  // ESC and "f" add up to 129; with the body E0h (224) that makes 353, folded to 97, so the
  // checksum is 159. A sum of 256 gives the checksum 0.
  return f + static_cast<char>(256 - SchalterSomaFake(f, f.size()));
}

class CodecSchalterFake : public CodecFake {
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
    cmd = ComandoFake{};
    if (entrada[1] == 'n') {
      const size_t cr = entrada.find('\r');
      if (cr == std::string::npos) return false;
      cmd.Codigo = "6E";
      cmd.Campos = {entrada.substr(2, cr - 2)};
      entrada.erase(0, cr + 1);
      return true;
    }
    if (entrada[1] != 'f') {
      erro = "quadro sem \"f\" nem \"n\": " + SchalterHexFake(static_cast<unsigned char>(entrada[1]));
      entrada.erase(0, 2);
      return true;
    }
    // The frame ends where its checksum brings the sum to 256, at the end of what came or
    // before the next frame.
    size_t fim = 0;
    // Four bytes make the shortest frame. The sum can also reach 256 by chance inside a frame, so
    // it counts just where the input ends or an ESC follows.
    for (size_t n = 4; n <= entrada.size() && fim == 0; ++n)
      if (SchalterSomaFake(entrada, n) == 256 && (n == entrada.size() || entrada[n] == '\x1B')) fim = n;
    if (fim == 0) {
      // A wrong checksum looks the same as a frame still arriving, so the bytes wait until more
      // than 1024 have piled up.
      if (entrada.size() > 1024) {
        erro = "soma errada";
        entrada.clear();
        return true;
      }
      return false;
    }
    // Two of the `fim` bytes lead and one is the checksum; as `fim` is at least 4 here, the body
    // has its code byte.
    const std::string corpo = entrada.substr(2, fim - 3);
    entrada.erase(0, fim);
    const unsigned char c = static_cast<unsigned char>(corpo[0]);
    cmd.Codigo = SchalterHexFake(c);
    // The index becomes part of the code but also stays at the start of Campos[0].
    if (c == 0xE1 || c == 0xE2 || c == 0xE3 || c == 0xE5 || c == 0xE7) cmd.Codigo += corpo.substr(1, 2);
    cmd.Campos = {corpo.substr(1)};
    return true;
  }
  std::string Ack() const override { return ""; }
  // A frame the printer cannot take is answered "Checksum errado" (79).
  std::string Nak() const override { return "O"; }
  std::string BlocoOcupado() const override { return ""; }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int) const override {
    // Retorno "0079" becomes the byte 79, "O", the same as Nak. A Retorno that does not begin with
    // a number makes stoi throw.
    const int codigo = std::stoi(r.Retorno);
    const unsigned char primeiro = cmd.Codigo == "6E" ? 'n' : static_cast<unsigned char>(std::stoi(cmd.Codigo.substr(0, 2), nullptr, 16));
    const size_t bytes = SchalterBytesFake(primeiro);
    if (codigo != 0 || (bytes == 0 && r.Campos.empty())) return std::string(1, static_cast<char>(codigo));
    if (bytes == 0) return r.Campos[0] + "\x04";
    std::string dados = r.Campos.empty() ? "" : r.Campos[0];
    // The layout's size also counts ESC, "f", the code byte and the checksum, hence the 4.
    dados.resize(bytes - 4, ' ');
    return SchalterQuadroFake(std::string(1, static_cast<char>(primeiro)) + dados);
  }
  std::string Corrompe(const std::string& quadro) const override {
    std::string q = quadro;
    // Changing the last byte spoils the checksum, or the EOT of a free reading; a one-byte answer
    // has neither and goes out unchanged.
    if (q.size() > 1) q.back() = static_cast<char>(q.back() ^ 0x01);
    return q;
  }
  std::string Sequencia(const ComandoFake&, const ComandoFake&) const override { return ""; }
};

RespostaFake SchalterDadosFake(const std::string& dados) {
  RespostaFake r;
  r.Campos = {dados};
  return r;
}

}  // namespace

std::unique_ptr<CodecFake> CodecSchalter() { return std::make_unique<CodecSchalterFake>(); }

std::string DadosSchalter(size_t bytes, const std::vector<std::pair<size_t, std::string>>& campos) {
  std::string d(bytes - 4, ' ');
  // Position 4 is index 0 of the data. Later texts overwrite earlier ones, one that starts outside
  // the data is skipped, and one that runs past the end lengthens the result until Resposta cuts
  // it.
  for (const auto& [pos, texto] : campos)
    if (pos >= 4 && pos - 4 < d.size()) d.replace(pos - 4, std::min(texto.size(), d.size() - (pos - 4)), texto);
  return d;
}

std::map<std::string, RespostaFake> PerfilSchalter(const std::string& versao) {
  std::map<std::string, RespostaFake> p;
  // The NUL is built by count, since a literal would end at it and leave the blank in place.
  p["DF"] = SchalterDadosFake(DadosSchalter(8, {{4, std::string(1, '\x01')}, {6, "L"}, {7, std::string(1, '\0')}}));
  p["E4"] = SchalterDadosFake(DadosSchalter(53, {{31, versao}, {36, "SC01234567"}}));
  p["E0"] = SchalterDadosFake(DadosSchalter(73, {{4, "0001"}, {8, "2"}, {9, "000125"}, {17, "103000"},
                                                  {23, "15/03/24"}, {31, "0,00"}, {55, "12.345,67"}}));
  for (int n = 0; n <= 15; ++n) {
    char codigo[8];
    std::snprintf(codigo, sizeof codigo, "E1%02d", n);
    std::string taxa = n == 0 ? "18,00" : n == 1 ? "05,00" : "00,00";
    p[codigo] = SchalterDadosFake(DadosSchalter(42, {{4, n == 1 ? "S" : "T"}, {5, taxa}, {11, "0,00"}}));
  }
  for (int n = 0; n <= 19; ++n) {
    char codigo[8];
    std::snprintf(codigo, sizeof codigo, "E2%02d", n);
    const char* descricao = n == 0 ? "DINHEIRO" : n == 1 ? "CARTAO" : "";
    p[codigo] = SchalterDadosFake(DadosSchalter(48, {{4, n <= 1 ? "S" : "N"}, {5, n == 1 ? "S" : "N"}, {6, descricao}}));
    std::snprintf(codigo, sizeof codigo, "E3%02d", n);
    p[codigo] = SchalterDadosFake(
        DadosSchalter(124, {{4, n == 0 ? "S" : "N"}, {5, n == 0 ? "SANGRIA" : ""}, {30, "N"}, {34, "000007"}}));
  }
  for (int n = 0; n <= 29; ++n) {
    char codigo[8];
    std::snprintf(codigo, sizeof codigo, "E7%02d", n);
    p[codigo] = SchalterDadosFake(DadosSchalter(67, {{4, "N"}}));
  }
  p["E501"] = SchalterDadosFake(
      DadosSchalter(268, {{151, "0007"}, {161, "12.345.678/0001-90"}, {180, "123.456.789.110"}}));
  // This key is hexadecimal too: the command byte 12h, not decimal 12.
  p["12"] = SchalterDadosFake(DadosSchalter(748, {{4, "0011"}, {8, "14/03/24"}, {16, "0002"}, {20, "000100"},
                                                   {38, "1,00"}, {59, "2,00"}, {80, "3,00"}, {101, "1.234,56"}}));
  p["E8"] = SchalterDadosFake(DadosSchalter(9, {{6, "003"}}));
  return p;
}

}  // namespace vx::test
