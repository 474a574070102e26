/*
 * Plays a SwedaSTX printer, whose frames in both directions carry a sequence byte and a sum.
 * Extrai checks and splits a command, and the code it builds, with the register joined on for "34"
 * queries, is the key used in PerfilSwedaSTX. Answers are built by Bloco, which can also spoil a
 * block on request so that a test can see how the host copes. EnviadosSwedaSTX and
 * IntercaladosSwedaSTX work afterwards on what was recorded, to check which commands were sent and
 * whether another frame slipped in before an answer.
 */
#include "support/fake_swedastx.h"

namespace vx::test {

namespace {

unsigned char SomaSwedaSTX(const std::string& bytes) { return static_cast<unsigned char>(SomaBytesFake(bytes) & 0xFF); }

class CodecSwedaSTXFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    if (!DescartaAteSTXFake(entrada)) return false;
    // The search starts after the sequence byte, so that byte is not mistaken for ETX whatever its
    // value.
    const size_t etx = entrada.find('\x03', 2);
    // The sum byte follows ETX, so a frame that stops at ETX is still incomplete.
    if (etx == std::string::npos || etx + 1 >= entrada.size()) return false;
    const std::string quadro = entrada.substr(0, etx + 1);
    const auto soma = static_cast<unsigned char>(entrada[etx + 1]);
    entrada.erase(0, etx + 2);
    cmd = ComandoFake{};
    cmd.Seq = static_cast<unsigned char>(quadro[1]);
    // The frame is already consumed here; on a wrong sum the command carries just its sequence,
    // with no code or fields.
    if (SomaSwedaSTX(quadro) != soma) {
      erro = "soma " + std::to_string(soma) + " em vez de " + std::to_string(SomaSwedaSTX(quadro));
      return true;
    }
    const std::string texto = quadro.substr(2, quadro.size() - 3);
    // The error does not stop the parsing: code and fields are still filled in.
    if (cmd.Seq < 43 || cmd.Seq > 254) erro = "sequência " + std::to_string(cmd.Seq) + " fora de 43-254";
    cmd.Codigo = texto.substr(0, 2);
    // Index 3 is past the two-digit code and its "|". Empty fields are kept: "NN|a||b" gives "a",
    // "" and "b", and "NN|" gives one empty field.
    size_t inicio = 3;
    while (inicio <= texto.size() && texto.size() > 2) {
      size_t barra = texto.find('|', inicio);
      if (barra == std::string::npos) barra = texto.size();
      cmd.Campos.push_back(texto.substr(inicio, barra - inicio));
      inicio = barra + 1;
    }
    // "34|I1" becomes the code "34|I1" with "I1" still in Campos; a bare "34" keeps its code and
    // is the status query.
    if (cmd.Codigo == "34" && !cmd.Campos.empty()) cmd.Codigo += "|" + cmd.Campos[0];
    return true;
  }
  std::string Ack() const override { return "\x06"; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return ""; }
  bool BlocoABloco() const override { return true; }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int seq) const override {
    return Bloco(cmd, {r.Retorno == "0000" ? "+" : "-", r.Retorno, r.Campos.empty() ? "" : r.Campos[0]}, seq);
  }
  std::vector<std::string> Blocos(const ComandoFake& cmd, const RespostaFake& r, int seq) const override {
    // With Blocos set, Corrompida has no effect; a fault is then asked for in the fourth string of
    // a block.
    if (r.Blocos.empty()) {
      const std::string bom = Resposta(cmd, r, seq);
      if (r.Corrompida) return {Corrompe(bom), bom};
      return {bom};
    }
    std::vector<std::string> blocos;
    for (const auto& b : r.Blocos) blocos.push_back(Bloco(cmd, b, seq));
    return blocos;
  }
  std::string Corrompe(const std::string& quadro) const override {
    std::string q = quadro;
    // One more in the sum byte is enough to make it wrong, and 255 wraps to 0.
    q.back() = static_cast<char>(q.back() + 1);
    return q;
  }
  // Each frame steps the sequence on (254 is followed by 43); a resend repeats it.
  std::string Sequencia(const ComandoFake& anterior, const ComandoFake& atual) const override {
    const int proxima = anterior.Seq == 254 ? 43 : anterior.Seq + 1;
    if (atual.Seq == proxima || atual.Seq == anterior.Seq) return "";
    return "sequência " + std::to_string(atual.Seq) + " depois de " + std::to_string(anterior.Seq);
  }

 private:
  // Strings missing from `b` fall back to "+", "0000", no data and no fault, so a short list is
  // valid.
  static std::string Bloco(const ComandoFake& cmd, const std::vector<std::string>& b, int seq) {
    const std::string tipo = b.size() > 0 ? b[0] : "+";
    std::string codigo = b.size() > 1 ? b[1] : "0000";
    std::string dados = b.size() > 2 ? b[2] : "";
    const std::string mod = b.size() > 3 ? b[3] : "";
    // Register queries have a longer code ("34|I1"), but the block carries just the task "34".
    std::string tarefa = cmd.Codigo.substr(0, 2);
    if (mod.rfind("tarefa=", 0) == 0) tarefa = mod.substr(7);
    // `seq` is a copy, so the wrong sequence affects this block alone.
    if (mod == "seq") seq = seq == 254 ? 43 : seq + 1;
    std::string q = "\x02";
    q += static_cast<char>(seq);
    q += tarefa + tipo + (tipo == ">" ? "0" : codigo);
    if (mod == "esc") {
      // A filler so that the sum byte comes out as ESC; never STX, ETX or ESC itself.
      for (bool achou = false; !achou;) {
        // The filler needed is one exact value modulo 256. If it lies below 20h no candidate fits,
        // and the 7Fh added below shifts it: a needed 10h (16) becomes 145 on the next pass, which
        // is in range. The trial includes ETX because the real sum does.
        for (int c = 0x20; c < 0x100 && !achou; ++c) {
          if (SomaSwedaSTX(q + dados + static_cast<char>(c) + "\x03") != 0x1B) continue;
          dados += static_cast<char>(c);
          achou = true;
        }
        if (!achou) dados += '\x7F';
      }
    }
    q += dados + "\x03";
    const unsigned char soma = SomaSwedaSTX(q);
    q += static_cast<char>(mod == "soma" ? soma + 1 : soma);
    return q;
  }
};

}  // namespace

std::unique_ptr<CodecFake> CodecSwedaSTX() { return std::make_unique<CodecSwedaSTXFake>(); }

RespostaFake DadosSwedaSTX(const std::string& dados) {
  return RespostaCampoFake(dados);
}

std::string StatusSwedaSTX(char estado, char documento, unsigned char flags12, unsigned char flags13) {
  // The list of characters keeps a zero flag as a real byte, so the data is always 8 characters
  // long.
  std::string s{estado, documento, static_cast<char>(flags12), static_cast<char>(flags13)};
  return s + "000" + "0";
}

RespostaFake BlocosSwedaSTX(std::vector<std::vector<std::string>> blocos) {
  RespostaFake r;
  r.Blocos = std::move(blocos);
  return r;
}

std::vector<std::string> EnviadosSwedaSTX(const std::vector<ComandoFake>& cmds, size_t desde) {
  std::vector<std::string> r;
  for (size_t i = desde; i < cmds.size(); ++i) {
    // Extrai gives other commands two-character codes, so this prefix drops just the "34" queries.
    if (cmds[i].Codigo.rfind("34", 0) == 0) continue;
    std::string t = cmds[i].Codigo;
    for (const auto& campo : cmds[i].Campos) t += "|" + campo;
    r.push_back(t);
  }
  return r;
}

std::vector<std::string> IntercaladosSwedaSTX(const std::vector<PedacoFio>& fio, size_t desde) {
  std::vector<std::string> r;
  std::string host;
  // No sequence byte equals -1, so a block seen before any complete host frame is reported;
  // `desde` should therefore not fall between a command and its answer.
  int ultimo = -1;
  for (size_t i = desde; i < fio.size(); ++i) {
    if (fio[i].Recebido) {
      // Host bytes are gathered across chunks, because a frame may arrive in pieces; an unfinished
      // one waits in `host`.
      host += fio[i].Bytes;
      for (size_t stx; (stx = host.find('\x02')) != std::string::npos;) {
        const size_t etx = host.find('\x03', stx + 2);
        if (etx == std::string::npos || etx + 1 >= host.size()) break;
        ultimo = static_cast<unsigned char>(host[stx + 1]);
        // The sum byte is removed with its frame, since it could itself have the value of STX.
        host.erase(0, etx + 2);
      }
    } else if (fio[i].Bytes.size() > 1 && fio[i].Bytes[0] == '\x02' &&
               static_cast<unsigned char>(fio[i].Bytes[1]) != ultimo) {
      r.push_back("chunk " + std::to_string(i) + ": block seq " +
                  std::to_string(static_cast<unsigned char>(fio[i].Bytes[1])) + " after frame seq " +
                  std::to_string(ultimo));
    }
  }
  return r;
}

std::map<std::string, RespostaFake> PerfilSwedaSTX(char versao) {
  // 81 blanks put the version at character 82.
  std::string i1(81, ' ');
  i1 += versao;
  std::string h2(9, 'N');
  h2 += "SS";
  // The two "S" land at characters 10 and 11.
  std::string r2(35, '0');
  // After 35 zeros, "A" is character 36 and "12" starts at 37; "0576" fills 45 to 48.
  r2 += "A12" + std::string(6, '0') + "0576";
  return {
      {"34|I1", DadosSwedaSTX(i1)},
      {"34|H2", DadosSwedaSTX(h2)},
      {"34|U2", DadosSwedaSTX("3")},
      {"34|R2", DadosSwedaSTX(r2)},
      {"34|D4", DadosSwedaSTX("18001200")},
      {"34|E4", DadosSwedaSTX("0500")},
      {"34|F1", DadosSwedaSTX("GERAL                    XVENDAS                   X")},
      {"34|F2", DadosSwedaSTX("00010002")},
      {"34|L8", DadosSwedaSTX("0000")},
      {"34|B4", DadosSwedaSTX("DINHEIRO             CARTAO               ")},
      {"34|B2", DadosSwedaSTX("12")},
      {"34|C4", DadosSwedaSTX("+SANGRIA            -SUPRIMENTO         ")},
      {"34|I8", DadosSwedaSTX("15/12/2026 10:30:00 N")},
      {"34", DadosSwedaSTX(StatusSwedaSTX('A', 'A'))},
  };
}

}  // namespace vx::test
