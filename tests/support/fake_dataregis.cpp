/*
 * Plays the printer's half of the DataRegis protocol. Extrai cuts one checked frame at a time from
 * the received bytes and names its command, the caller looks that name up among the answers of a
 * profile, and Resposta turns the answer found into bytes. The codec keeps nothing between calls,
 * so whatever a partial frame needs stays in the caller's buffer. The profiles are canned answers
 * under the same command names, their texts laid out at fixed positions by CamposDataRegis.
 */
#include "support/fake_dataregis.h"

#include <array>

namespace vx::test {

namespace {

// Longest first: the printer's commands that take more than their first character.
constexpr std::array<const char*, 18> kDrgFakeCodigos = {"GNS", "GSN", "gSN", "Z01", "t01", "e01", "s01", "j00", "J00",
                                                         "PS",  "PA",  "HN",  "IN",  "iN",  "IS",  "TA",  "TD",  "UA"};

int DrgFakeProxima(int seq) { return seq >= 250 ? 1 : seq + 1; }

class CodecDataRegisFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    const size_t fe = entrada.find('\xFE');
    if (fe == std::string::npos) {
      entrada.clear();  // the host's EOT bytes between answers
      return false;
    }
    entrada.erase(0, fe);
    // Four bytes reach the count; until then, and until all 5 + n bytes are in (FE, sequence,
    // command, count, n parameters, sum), the frame stays in the buffer for the next call.
    if (entrada.size() < 4) return false;
    const size_t n = static_cast<unsigned char>(entrada[3]);
    if (entrada.size() < 5 + n) return false;
    const std::string quadro = entrada.substr(0, 5 + n);
    // Taken out before any check, so a refused frame is not parsed again.
    entrada.erase(0, 5 + n);
    unsigned soma = 0;
    // The sum starts at the command, so the sequence byte is outside it: an "R" without parameters
    // sums to 52h + 0 = 52h.
    for (size_t i = 2; i < 4 + n; ++i) soma += static_cast<unsigned char>(quadro[i]);
    const int seq = static_cast<unsigned char>(quadro[1]);
    if ((soma & 0xFF) != static_cast<unsigned char>(quadro[4 + n])) {
      erro = "soma errada";
      return true;
    }
    if (seq < 1 || seq > 250) {
      erro = "sequência fora de 1-250: " + std::to_string(seq);
      return true;
    }
    // Dropping the count joins the command to its parameters: command "P", count 1 and parameter
    // "S" read "PS", which the table then takes whole, leaving an empty field.
    const std::string texto = quadro.substr(2, 1) + quadro.substr(4, n);
    cmd = ComandoFake{};
    cmd.Seq = seq;
    cmd.Codigo = texto.substr(0, 1);
    for (const char* c : kDrgFakeCodigos) {
      if (texto.rfind(c, 0) == 0) {
        cmd.Codigo = c;
        break;
      }
    }
    cmd.Campos = {texto.substr(cmd.Codigo.size())};
    return true;
  }
  std::string Ack() const override { return ""; }
  std::string Nak() const override { return "\x15\r"; }
  std::string BlocoOcupado() const override { return ""; }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int seq) const override {
    if (r.Retorno == "EOT") return "\x04\r";
    if (r.Retorno.size() == 1) return r.Retorno + "\r";
    if (r.Campos.empty()) return "\x06\r";
    // Flipping bit 5 changes a letter's case, so "ECO" answers an "R" as if it were "r".
    const char eco = r.Retorno == "ECO" ? static_cast<char>(cmd.Codigo[0] ^ 0x20) : cmd.Codigo[0];
    std::string a = "\x08\r";
    for (size_t i = 0; i < r.Campos.size(); ++i) {
      a += '\xFE';
      a += static_cast<char>(seq);
      a += eco;
      a += static_cast<char>('1' + i);
      a += r.Campos[i];
      a += '\x03';
      a += i + 1 < r.Campos.size() ? "\r" : "\x1A\r";
    }
    return a;
  }
  // The data blocks carry no sum to spoil, so a bad answer is one cut off halfway.
  std::string Corrompe(const std::string& quadro) const override { return quadro.substr(0, quadro.size() / 2); }
  std::string Sequencia(const ComandoFake& anterior, const ComandoFake& atual) const override {
    // A host that starts again begins at 1.
    if (atual.Seq == DrgFakeProxima(anterior.Seq) || atual.Seq == 1) return "";
    // After 10, an "R" may bring 11 or 12, while a "C" may bring only 11, or the 1 of a new start.
    if (atual.Codigo == "R" && atual.Seq == DrgFakeProxima(DrgFakeProxima(anterior.Seq))) return "";
    return "sequência " + std::to_string(atual.Seq) + " depois de " + std::to_string(anterior.Seq);
  }
};

std::string DrgFakeDigitos(long long v, size_t n) {
  std::string s = std::to_string(v);
  return s.size() >= n ? s : std::string(n - s.size(), '0') + s;
}

std::map<std::string, RespostaFake> DrgFakeComum() {
  std::map<std::string, RespostaFake> p;
  p["R"] = DadosDataRegis(StatusDataRegis('L'));
  p["C"] = DadosDataRegis("S" + DrgFakeDigitos(0, 14));
  return p;
}

}  // namespace

std::unique_ptr<CodecFake> CodecDataRegis() { return std::make_unique<CodecDataRegisFake>(); }

std::string StatusDataRegis(char estado, char erro, bool poucoPapel, bool gavetaAberta) {
  // Ten bytes, "LS N K" and four blanks for a free printer by default. The two letters run
  // opposite ways: 'N' warns for paper but is the normal state of the drawer.
  return std::string(1, estado) + (poucoPapel ? 'N' : 'S') + ' ' + (gavetaAberta ? 'A' : 'N') + ' ' + erro + "    ";
}

RespostaFake DadosDataRegis(const std::string& payload) { return RespostaCampoFake(payload); }

std::string CamposDataRegis(size_t tamanho, const std::vector<std::pair<size_t, std::string>>& campos) {
  std::string s(tamanho, ' ');
  // Positions count from 1: a 0 wraps around and replace throws. A text that passes the end
  // lengthens the record, and a later text covers an earlier one.
  for (const auto& [pos, texto] : campos) s.replace(pos - 1, texto.size(), texto);
  return s;
}

std::map<std::string, RespostaFake> PerfilDataRegis03() {
  auto p = DrgFakeComum();
  p["PS"] = DadosDataRegis(CamposDataRegis(
      180, {{1, "V0103"}, {7, "001"}, {14, "123456"}, {141, "12345678000190"}, {161, "ISENTO"}}));
  p["Q"] = DadosDataRegis("05T1800S0500F0000I0000N0000");
  std::string formas;
  for (const auto& [i, d] : {std::pair{"01", "DINHEIRO"}, std::pair{"02", "CARTAO"}})
    formas += CamposDataRegis(30, {{1, i}, {3, d}, {18, "0000000001000"}});
  formas += std::string(30 * 30, ' ');
  p["f"] = DadosDataRegis(formas);
  // The number starts at 16 here and at 15 in the firmware 05 record, so the two layouts cannot be
  // shared.
  p["d"] = DadosDataRegis(CamposDataRegis(40, {{1, "15/03/24"}, {10, "10"}, {12, ":"}, {13, "30"}, {15, " "},
                                               {16, "000123"}}));
  p["gSN"] = DadosDataRegis(CamposDataRegis(
      210, {{8, "000042"}, {88, "000007"}, {94, "000100"}, {118, "0000000000123456"}, {150, "00000000050000"},
            {164, "00000000000100"}, {178, "00000000000200"}, {192, "00000000000300"}}));
  return p;
}

std::map<std::string, RespostaFake> PerfilDataRegis05() {
  auto p = DrgFakeComum();
  p["PS"] = DadosDataRegis(CamposDataRegis(20, {{1, "V0105"}}));
  p["l"] = DadosDataRegis(CamposDataRegis(
      240, {{15, "001"}, {22, "0000000042"}, {32, "DR12345"}, {39, "V0105"}, {195, "12345678000190"},
            {215, "123456789012"}}));
  std::string aliquotas;
  for (const char* r : {"T1800", "S0500", "F0000", "I0000", "N0000"}) {
    // Each rate is 33 characters: 5 of code, 14 of amount and 14 zeros from resize; five of them
    // and the 14 zeros added below make 179.
    std::string reg = r;
    reg += std::string(r[0] == 'T' ? "00000000012345" : r[0] == 'F' ? "00000000000700" : "00000000000000");
    reg.resize(33, '0');
    aliquotas += reg;
  }
  p["p"] = DadosDataRegis(aliquotas + std::string(14, '0'));
  std::string formas;
  for (const auto& [d, v] : {std::pair{"DINHEIRO", "T"}, std::pair{"CARTAO", "N"}})
    formas += CamposDataRegis(29, {{1, d}, {15, v}, {16, "00000000010000"}});
  p["L"] = DadosDataRegis(formas);
  p["q"] = DadosDataRegis(CamposDataRegis(24, {{1, "CONTA CLIENTE"}}));
  p["W"] = DadosDataRegis(CamposDataRegis(30, {{1, "SANGRIA"}, {13, "00000000000000"}}) +
                          CamposDataRegis(30, {{1, "SUPRIMENTO"}, {13, "00000000001000"}}));
  p["m"] = DadosDataRegis("01UN02KG");
  p["d"] = DadosDataRegis(CamposDataRegis(40, {{1, "15/03/24"}, {9, " "}, {10, "10"}, {12, ":"}, {13, "30"},
                                               {15, "000123"}, {21, "0000000000123456"}}));
  p["o"] = DadosDataRegis(CamposDataRegis(50, {{1, "002"}, {4, "0007"}, {8, "000055"}, {38, "000100"}}));
  p["V"] = DadosDataRegis(CamposDataRegis(
      132, {{33, "0000000000050000"}, {49, "00000000000100"}, {63, "00000000000200"}, {77, "00000000000300"},
            {91, "00000000000001"}, {105, "00000000000002"}, {119, "00000000000003"}}));
  return p;
}

}  // namespace vx::test
