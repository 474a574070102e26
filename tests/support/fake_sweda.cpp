/*
 * Plays a Sweda printer whose answer layouts change with its generation. PerfilSweda works out the
 * generation from the model letter and the firmware, then fills fixed-position texts through
 * InfoSweda and StatusSweda; these carry no "}", because Resposta adds it when sending. Commands
 * are cut out by ExtraiEscPonto, and the code taken from their text matches the profile's keys.
 * The codec remembers the blocks of the last answer, so the "++" requests must come before any
 * other command is answered.
 */
#include "support/fake_sweda.h"

#include <cstdio>

namespace vx::test {

namespace {

class CodecSwedaFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    std::string texto;
    if (!ExtraiEscPonto(entrada, texto, erro)) return false;
    // A bad frame is reported with true and an error, and `cmd` is left as it was.
    if (!erro.empty()) return true;
    cmd = ComandoFake{};
    // "293" gives the code "293", while "28" keeps two characters; the minimum below covers texts
    // of one character or none.
    const bool consulta = texto.size() >= 3 && (texto.compare(0, 2, "27") == 0 || texto.compare(0, 2, "29") == 0);
    const size_t n = consulta ? 3 : std::min<size_t>(2, texto.size());
    cmd.Codigo = texto.substr(0, n);
    cmd.Campos = {texto.substr(n)};
    return true;
  }
  std::string Ack() const override { return ""; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return ""; }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int) const override {
    // A "++" whose script has Campos skips the queue and is answered like any other command.
    if (cmd.Codigo == "++" && r.Campos.empty()) {
      if (blocos_.empty()) return ".]}";
      // The text is copied first, since the erase destroys the block it came from. Of each block
      // just the first string is sent.
      const std::string b = blocos_.front().empty() ? "" : blocos_.front()[0];
      blocos_.erase(blocos_.begin());
      return ".+0000" + b + "}";
    }
    // This replaces what was left of an earlier answer; an answer without Blocos empties the
    // queue.
    blocos_ = r.Blocos;
    return (r.Campos.empty() ? std::string(".+0000") : r.Campos[0]) + "}";
  }
  std::string Corrompe(const std::string& quadro) const override { return quadro; }
  std::string Sequencia(const ComandoFake&, const ComandoFake&) const override { return ""; }

 private:
  // The blocks of the multi-block answer still to be asked for.
  mutable std::vector<std::vector<std::string>> blocos_;
};

enum class GeracaoFake { A, B, C, D, ST };

// Letters below 'F' are split by firmware, read as two digits: "0.9" is 9 (A), "1.1" is 11 (B),
// "2.0" is 20 (C). "1.A" needs its own case, because 'A' - '0' is 17 and would give 27, generation
// C.
GeracaoFake GeracaoSwedaFake(char letra, const std::string& versao) {
  if (letra >= 'G') return GeracaoFake::ST;
  if (letra == 'F') return GeracaoFake::D;
  const int n = versao == "1.A" ? 10 : (versao[0] - '0') * 10 + (versao.size() > 2 ? versao[2] - '0' : 0);
  return n < 10 ? GeracaoFake::A : n <= 11 ? GeracaoFake::B : GeracaoFake::C;
}

// `largura` is a minimum: 98765 in 12 gives "000000098765", but a longer number is not cut and
// would run over the next field.
std::string Centavos(long long v, int largura) {
  char b[32];
  std::snprintf(b, sizeof b, "%0*lld", largura, v);
  return b;
}

// `pos` counts from 1, so 0 is not allowed. The string grows with blanks when the text ends beyond
// it.
void Coloca(std::string& s, size_t pos, const std::string& texto) {
  if (s.size() < pos - 1 + texto.size()) s.resize(pos - 1 + texto.size(), ' ');
  s.replace(pos - 1, texto.size(), texto);
}

}  // namespace

bool ExtraiEscPonto(std::string& entrada, std::string& texto, std::string& erro) {
  erro.clear();
  const size_t ini = entrada.find('\x1B');
  if (ini == std::string::npos) {
    entrada.clear();
    return false;
  }
  entrada.erase(0, ini);
  // The first "}" closes the frame, so a command's text cannot contain one.
  const size_t fim = entrada.find('}');
  if (fim == std::string::npos) return false;
  const std::string quadro = entrada.substr(0, fim + 1);
  entrada.erase(0, fim + 1);
  // The frame has already left `entrada`, so the next call goes on after it. ESC ".}" is the
  // shortest valid frame and gives an empty text.
  if (quadro.size() < 3 || quadro[1] != '.') {
    erro = "quadro sem ESC \".\"";
    return true;
  }
  texto = quadro.substr(2, quadro.size() - 3);
  return true;
}

std::unique_ptr<CodecFake> CodecSweda() { return std::make_unique<CodecSwedaFake>(); }

std::string InfoSweda(const std::string& consulta, const std::map<int, std::string>& campos, size_t tamanho) {
  std::string s = (consulta.compare(0, 2, "29") == 0 ? ".+T000" : ".+C000") + consulta.substr(consulta.size() - 1);
  // Positions 1 to 7 can be overwritten too: {4, "005"} turns ".+C000F" into ".+C005F".
  for (const auto& [pos, texto] : campos) Coloca(s, static_cast<size_t>(pos), texto);
  if (s.size() < tamanho) s.resize(tamanho, ' ');
  return s;
}

RespostaFake DadosSweda(const std::string& resposta) {
  RespostaFake r;
  r.Campos = {resposta};
  return r;
}

std::string StatusSweda(const StatusSwedaFake& st) {
  std::string s = ".+0000";
  Coloca(s, 7, st.Item);
  Coloca(s, 10, std::string(1, st.Letra));
  // The order matters: in the first generation the letter covers the first character of Item, and
  // the eight-character transaction name then covers positions 8 to 15, including the letter just
  // put at 10.
  if (st.PrimeiraGeracao) Coloca(s, 7, std::string(1, st.Letra));
  Coloca(s, st.PrimeiraGeracao ? 8 : 11, (st.Transacao + std::string(8, ' ')).substr(0, 8));
  Coloca(s, 36, Centavos(st.SubTotal, 12));
  Coloca(s, 60, st.SemExclamacao ? " " : "!");
  Coloca(s, 61, st.Data + st.Hora + st.Verao);
  Coloca(s, 112, Centavos(st.Devido, 12) + Centavos(st.Recebido, 12));
  Coloca(s, 136, std::string(1, st.FlagX) + st.FlagZ);
  return s;
}

std::map<std::string, RespostaFake> PerfilSweda(char letra, const std::string& versao) {
  const GeracaoFake g = GeracaoSwedaFake(letra, versao);
  std::map<std::string, RespostaFake> p;
  std::map<int, std::string> r271 = {{8, "141226"},     {14, "1234"}, {20, Centavos(1234567, 17)}, {41, "0123"},
                                     {45, Centavos(98765, 12)}, {117, "0007"}, {121, "0456"},
                                     {125, std::string(1, letra)}};
  p["271"] = DadosSweda(InfoSweda("271", r271, 130));
  p["27G"] = DadosSweda(InfoSweda("27G", {{8, "1200"}, {16, "0002"}, {28, versao}}, 40));
  p["27F"] = DadosSweda(InfoSweda("27F", {{4, "005"}}, 60));
  if (g == GeracaoFake::ST)
    p["27H"] = DadosSweda(InfoSweda("27H", {{8, "SW0123456789"}, {28, "01.00.05"}, {49, "000010"}, {55, "000003"},
                                            {61, "000456"}, {73, "001234"}, {79, "0009"}},
                                     90));
  StatusSwedaFake st;
  st.PrimeiraGeracao = g == GeracaoFake::A;
  p["28"] = DadosSweda(StatusSweda(st));

  // Rates T01 18,00 and S02 5,00; the forms "Dinheiro" and "Cheque" (no linked coupon).
  if (g == GeracaoFake::A) {
    // Each rate takes 16 characters here, against 7 in the later layout ("T011800").
    p["293"] = DadosSweda(InfoSweda("293", {{49, "T01     1800    S02     0500    "}}, 112));
    p["294"] = DadosSweda(InfoSweda("294", {}, 119));
    p["295"] = DadosSweda(InfoSweda("295", {{72, "Dinheiro       "}, {87, "Cheque         "}}, 116));
    p["296"] = DadosSweda(InfoSweda("296", {}, 119));
  } else {
    p["293"] = DadosSweda(InfoSweda("293", {{49, "T011800S020500"}}, 76));
    p["294"] = DadosSweda(InfoSweda("294", {}, 56));
    if (g == GeracaoFake::D || g == GeracaoFake::ST) {
      // Here each 15-character name has its S or N in front; the branch below keeps the names
      // together and puts both letters at 81 and 82.
      p["295"] = DadosSweda(InfoSweda("295", {{36, "SDinheiro       NCheque         "}}, 83));
      p["29Q"] = DadosSweda(InfoSweda("29Q", {}, 103));
      p["29R"] = DadosSweda(InfoSweda("29R", {}, 71));
    } else {
      p["295"] = DadosSweda(InfoSweda("295", {{36, "Dinheiro       Cheque         "}, {81, "SN"}}, 83));
    }
    p["296"] = DadosSweda(InfoSweda("296", {}, 119));
  }
  return p;
}

}  // namespace vx::test
