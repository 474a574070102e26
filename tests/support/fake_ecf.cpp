/*
 * Runs a fake fiscal printer on its own thread: bytes read from peer_ pass through the brand's
 * codec, which yields commands, and each command's code picks a scripted answer that the codec
 * turns back into bytes. Answers either go out at once (Roda) or wait until the host asks for each
 * block (AtendeSobPedido). The test thread scripts answers and reads the logs while this runs, so
 * those are shared under mutex_; the input buffer and the pending blocks belong to the printer's
 * thread alone. The codecs and profiles below must agree on the code strings exactly.
 */
#include "support/fake_ecf.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "platform/text.h"
#include "support/escala_tempo.h"

namespace vx::test {

namespace {

double AgoraMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// C++ initialises members in the order the class declares them, not the order here: thread_ has to
// come last there, since Roda uses the codec, the profile and the lock from its first turn.
ImpressoraFake::ImpressoraFake(std::unique_ptr<CodecFake> codec, std::map<std::string, RespostaFake> perfil)
    : codec_(std::move(codec)), perfil_(std::move(perfil)), inicio_(AgoraMs()), thread_([this] { Roda(); }) {}

// The flag is set in its own scope so the lock is free before join: Roda takes the same lock to
// see the flag, and holding it here would hang both threads. Join still waits for the read, pause
// or answer under way.
ImpressoraFake::~ImpressoraFake() {
  {
    std::lock_guard l(mutex_);
    parar_ = true;
  }
  thread_.join();
}

void ImpressoraFake::Responde(const std::string& codigo, RespostaFake r) {
  std::lock_guard l(mutex_);
  perfil_[codigo] = std::move(r);
}

// Queued in order: two calls answer the next two commands of that code, and the third gets the
// profile's answer again.
void ImpressoraFake::RespondeUmaVez(const std::string& codigo, RespostaFake r) {
  std::lock_guard l(mutex_);
  umaVez_[codigo].push_back(std::move(r));
}

std::vector<ComandoFake> ImpressoraFake::Comandos() const {
  std::lock_guard l(mutex_);
  return comandos_;
}

std::vector<std::string> ImpressoraFake::Codigos() const {
  std::vector<std::string> r;
  for (const auto& c : Comandos()) r.push_back(c.Codigo);
  return r;
}

std::vector<PedacoFio> ImpressoraFake::Fio() const {
  std::lock_guard l(mutex_);
  return fio_;
}

std::vector<std::string> ImpressoraFake::Erros() const {
  std::lock_guard l(mutex_);
  return erros_;
}

std::string ImpressoraFake::FioHex() const {
  std::string r;
  for (const auto& p : Fio()) {
    char cab[64];
    std::snprintf(cab, sizeof cab, "%+10.3f ms %s %6d %c ", p.Ms, p.Recebido ? "<<" : ">>", p.Linha.Baud,
                  p.Linha.Parity);
    std::string hex;
    for (unsigned char c : p.Bytes) {
      char b[4];
      std::snprintf(b, sizeof b, "%02X ", c);
      hex += b;
    }
    r += cab + hex + "\n";
  }
  return r;
}

// Looks first in the one-time queue, then in the profile, and gives a default answer to a code
// neither knows. The answer is a copy, because the test may change the profile while it is being
// sent.
RespostaFake ImpressoraFake::RespostaPara(const std::string& codigo) {
  std::lock_guard l(mutex_);
  if (auto it = umaVez_.find(codigo); it != umaVez_.end() && !it->second.empty()) {
    RespostaFake r = std::move(it->second.front());
    it->second.pop_front();
    return r;
  }
  if (auto it = perfil_.find(codigo); it != perfil_.end()) return it->second;
  return {};
}

void ImpressoraFake::Envia(const std::string& bytes) {
  // Codecs return an empty string for a reply their protocol lacks; it leaves no trace on the line
  // or in the log.
  if (bytes.empty()) return;
  {
    // Logged before the write, so a test that has received the bytes finds them in Fio; the write
    // itself runs without the lock.
    std::lock_guard l(mutex_);
    fio_.push_back({false, AgoraMs() - inicio_, peer_.Line(), bytes});
  }
  peer_.Write(bytes);
}

// The push side of the printer. Each turn checks the stop flag, reads, then serves the whole
// commands in entrada, which carries a partial frame over to the next turn. Codecs that wait for
// requests leave at SobPedido and never reach the code after it.
void ImpressoraFake::Roda() {
  std::string entrada;
  for (;;) {
    {
      std::lock_guard l(mutex_);
      if (parar_) return;
    }
    const std::string veio = peer_.ReadSome(5);
    if (veio.empty()) continue;
    {
      std::lock_guard l(mutex_);
      fio_.push_back({true, AgoraMs() - inicio_, peer_.Line(), veio});
    }
    entrada += veio;
    if (codec_->SobPedido()) {
      AtendeSobPedido(entrada);
      continue;
    }
    // A refusal of our last answer asks for it again.
    if (entrada.rfind(codec_->Nak(), 0) == 0 && !ultimaBoa_.empty()) {
      // ultimaBoa_ holds the answer before any corruption, so a host that refuses a corrupted
      // frame gets the right one on asking again.
      entrada.erase(0, codec_->Nak().size());
      Envia(ultimaBoa_);
      continue;
    }
    ComandoFake cmd;
    std::string erro;
    // Extrai returns false while no frame is complete, and true once it has consumed one; with
    // erro set that frame was bad and is refused, never entering comandos_.
    while (codec_->Extrai(entrada, cmd, erro)) {
      if (!erro.empty()) {
        {
          std::lock_guard l(mutex_);
          erros_.push_back(erro);
        }
        Envia(codec_->Nak());
        continue;
      }
      cmd.Linha = peer_.Line();
      {
        std::lock_guard l(mutex_);
        // A sequence fault is only recorded: the command is still logged and answered. The check
        // comes before push_back, while back() is still the previous command.
        if (!comandos_.empty()) {
          if (std::string e = codec_->Sequencia(comandos_.back(), cmd); !e.empty()) erros_.push_back(e);
        }
        comandos_.push_back(cmd);
      }
      const RespostaFake r = RespostaPara(cmd.Codigo);
      if (r.Silencio) continue;
      if (r.Recusa) {
        Envia(r.Campos.empty() ? codec_->Nak() : r.Campos[0]);
        continue;
      }
      Envia(codec_->Ack());
      if (r.PausaMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(Escalado(r.PausaMs)));
      if (codec_->BlocoABloco()) {
        EnviaBlocoABloco(codec_->Blocos(cmd, r, cmd.Seq), entrada);
        continue;
      }
      for (int i = 0; i < r.Ocupado; ++i) Envia(codec_->BlocoOcupado());
      // Sends the whole answer first under the wrong number, then under the right one: command 130
      // gets 131 and then 130, and 255 gets 129 first.
      if (r.SequenciaEstranha) {
        // A printer waits for the block's acknowledgement before it sends the next one.
        Envia(codec_->Resposta(cmd, r, cmd.Seq == 255 ? 129 : cmd.Seq + 1));
        const std::string ack = peer_.Read(1, 2000);
        std::lock_guard l(mutex_);
        fio_.push_back({true, AgoraMs() - inicio_, peer_.Line(), ack});
      }
      ultimaBoa_ = codec_->Resposta(cmd, r, cmd.Seq);
      const std::string quadro = r.Corrompida ? codec_->Corrompe(ultimaBoa_) : ultimaBoa_;
      if (r.PartidaMs > 0 && quadro.size() > 1) {
        // Seven bytes go as 3 and 4 with the pause between, so the host has to join a frame that
        // arrives in parts; a one-byte answer cannot be split.
        Envia(quadro.substr(0, quadro.size() / 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(Escalado(r.PartidaMs)));
        Envia(quadro.substr(quadro.size() / 2));
      } else {
        Envia(quadro);
      }
    }
    // The driver's acknowledgements of our answers.
    while (!entrada.empty() && (entrada[0] == '\x06' || entrada[0] == '\x15')) entrada.erase(0, 1);
  }
}

// Sends one block per reply. ACK and NAK both lead on to the next block, and no reply at all ends
// the answer.
void ImpressoraFake::EnviaBlocoABloco(const std::vector<std::string>& blocos, std::string& entrada) {
  for (const std::string& bloco : blocos) {
    Envia(bloco);
    const std::string resposta = peer_.Read(1, 1000);
    if (resposta.empty()) return;
    {
      std::lock_guard l(mutex_);
      fio_.push_back({true, AgoraMs() - inicio_, peer_.Line(), resposta});
    }
    if (resposta != codec_->Ack() && resposta != codec_->Nak()) {
      // The host went on without replying: what came is the start of its next frame.
      entrada += resposta;
      return;
    }
  }
}

// No part of an answer goes out unasked: a command only fills blocos_ and gets its ACK, and each
// later 05h takes one block. A return leaves a partial request or frame in entrada for the next
// read; bytes that start neither a request nor a frame are dropped one by one.
void ImpressoraFake::AtendeSobPedido(std::string& entrada) {
  while (!entrada.empty()) {
    const char c = entrada[0];
    if (c == '\x16') {
      entrada.erase(0, 1);
      std::string resposta;
      {
        std::lock_guard l(mutex_);
        const auto uma = umaVez_.find("SYN");
        // A scripted "SYN" answer, one-time or standing, overrides the codec's own, even when it
        // is empty, which then means silence. The codec's answer is built under the lock because
        // it reads comandos_; RespostaPara takes the lock itself and so waits until this scope
        // ends.
        const bool roteiro = (uma != umaVez_.end() && !uma->second.empty()) || perfil_.count("SYN") > 0;
        if (!roteiro) resposta = codec_->Sincronismo(comandos_.empty() ? 0 : comandos_.back().Seq);
      }
      if (resposta.empty()) {
        const RespostaFake r = RespostaPara("SYN");
        resposta = r.Campos.empty() ? "" : r.Campos[0];
      }
      // The number after the one announced is what the next command must carry: 16h FFh sets 0.
      if (resposta.size() == 2 && resposta[0] == '\x16') seqSincronizada_ = (static_cast<unsigned char>(resposta[1]) + 1) % 256;
      Envia(resposta);
      continue;
    }
    if (c == '\x05') {
      const size_t tamanho = codec_->TamanhoPedido();
      if (entrada.size() < tamanho) return;
      const size_t n = tamanho > 1 ? static_cast<unsigned char>(entrada[1]) : 0;
      entrada.erase(0, tamanho);
      Envia(BlocoPedido(n));
      continue;
    }
    if (c != '\x01') {
      entrada.erase(0, 1);
      continue;
    }
    ComandoFake cmd;
    std::string erro;
    if (!codec_->Extrai(entrada, cmd, erro)) return;
    if (!erro.empty()) {
      {
        std::lock_guard l(mutex_);
        erros_.push_back(erro);
      }
      Envia(codec_->Nak());
      continue;
    }
    cmd.Linha = peer_.Line();
    {
      std::lock_guard l(mutex_);
      // After a synchronism the next command is held to exactly one number, with no resend
      // allowed; -1 then returns to the codec's ordinary rule.
      if (seqSincronizada_ >= 0) {
        if (cmd.Seq != seqSincronizada_)
          erros_.push_back("sequência " + std::to_string(cmd.Seq) + " depois do sincronismo " +
                           std::to_string(seqSincronizada_));
        seqSincronizada_ = -1;
      } else if (!comandos_.empty()) {
        if (std::string e = codec_->Sequencia(comandos_.back(), cmd); !e.empty()) erros_.push_back(e);
      }
      comandos_.push_back(cmd);
    }
    const RespostaFake r = RespostaPara(cmd.Codigo);
    if (r.Silencio) continue;
    if (r.Recusa) {
      Envia(r.Campos.empty() ? codec_->Nak() : r.Campos[0]);
      continue;
    }
    // Busy in place of the ACK: the command is already logged, so a host that sends it again shows
    // up twice, and the blocks of an earlier answer stay as they were.
    if (r.OcupadoNoPacote) {
      Envia(codec_->BlocoOcupado());
      continue;
    }
    blocos_ = codec_->Blocos(cmd, r, cmd.Seq);
    ocupado_ = r.Ocupado;
    estranho_ = r.SequenciaEstranha ? codec_->Resposta(cmd, r, (cmd.Seq + 1) % 256) : "";
    corrompe_ = r.Corrompida;
    Envia(codec_->Ack());
    if (r.PausaMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(Escalado(r.PausaMs)));
  }
}

// Faults come one per request, in a fixed order. With Ocupado 2, SequenciaEstranha and Corrompida,
// asking for block 0 six times gives busy, busy, the block with a wrong sequence, the corrupted
// one and then the good one twice. A number past the last block gets no answer. Blocks are not
// used up, so any may be asked for again.
std::string ImpressoraFake::BlocoPedido(size_t n) {
  if (ocupado_ > 0) {
    --ocupado_;
    return codec_->BlocoOcupado();
  }
  if (!estranho_.empty()) return std::exchange(estranho_, "");
  if (n >= blocos_.size()) return "";
  if (corrompe_) {
    corrompe_ = false;
    return codec_->Corrompe(blocos_[n]);
  }
  return blocos_[n];
}

// --- ESC/ECF -----------------------------------------------------------------------------------

namespace {

class CodecEscECFFake : public CodecFake {
 public:
  // A frame is 01h, sequence, command, extension, two length bytes (low first), the block and a
  // check byte: 7 + tbc bytes. It is taken from the first byte on, so the caller must have dropped
  // any noise before the 01h.
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    if (entrada.size() < 6) return false;
    const auto b = [&](size_t i) { return static_cast<unsigned char>(entrada[i]); };
    const size_t tbc = b(4) | b(5) << 8;
    if (entrada.size() < 7 + tbc) return false;
    unsigned soma = 0;
    for (size_t i = 1; i < 6 + tbc; ++i) soma += b(i);
    cmd = ComandoFake{};
    cmd.Seq = b(1);
    const int codigo = b(2);
    cmd.Extensao = std::to_string(b(3));
    const std::string bloco = entrada.substr(6, tbc);
    const unsigned chk = b(6 + tbc);
    entrada.erase(0, 7 + tbc);
    if ((soma & 0xFF) != chk) {
      erro = "CHK " + std::to_string(chk) + " em vez de " + std::to_string(soma & 0xFF);
      return true;
    }
    size_t inicio = 0;
    // Each bar closes a field, and the last bar opens no new one: "15|0|" gives two fields,
    // "15||0" three with an empty one in the middle.
    for (size_t barra; (barra = bloco.find('|', inicio)) != std::string::npos; inicio = barra + 1)
      cmd.Campos.push_back(bloco.substr(inicio, barra - inicio));
    if (inicio < bloco.size()) cmd.Campos.push_back(bloco.substr(inicio));
    cmd.Codigo = std::to_string(codigo);
    // Command 26 serves many queries told apart by their fields, so these join the code: fields 15
    // and 0 give "26|15|0", a key of PerfilEscECF.
    if (codigo == 26)
      for (const auto& c : cmd.Campos) cmd.Codigo += "|" + c;
    return true;
  }
  bool SobPedido() const override { return true; }
  std::string Ack() const override { return "\x06"; }
  // Category 15, reason 2: the frame's checksum.
  std::string Nak() const override { return std::string("\x15\x0F\x02\x00\x00\x00", 6); }
  std::string BlocoOcupado() const override { return std::string("\x11\x00\x00\x00\x00\x00", 6); }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int seq) const override {
    return Bloco(cmd, r, r.Campos, seq, r.Blocos.empty());
  }
  std::vector<std::string> Blocos(const ComandoFake& cmd, const RespostaFake& r, int seq) const override {
    // Campos is the first block and Blocos the ones after it; only the final block is passed on as
    // the last.
    std::vector<std::string> blocos{Bloco(cmd, r, r.Campos, seq, r.Blocos.empty())};
    for (size_t i = 0; i < r.Blocos.size(); ++i) blocos.push_back(Bloco(cmd, r, r.Blocos[i], seq, i + 1 == r.Blocos.size()));
    return blocos;
  }
  std::string Sincronismo(int seq) const override { return {'\x16', static_cast<char>(seq)}; }
  std::string Corrompe(const std::string& quadro) const override {
    std::string q = quadro;
    q.back() = static_cast<char>(q.back() + 1);
    return q;
  }
  // Each frame steps the sequence on (255 is followed by 0); a resend repeats it.
  std::string Sequencia(const ComandoFake& anterior, const ComandoFake& atual) const override {
    if (atual.Seq == (anterior.Seq + 1) % 256 || atual.Seq == anterior.Seq) return "";
    return "sequência " + std::to_string(atual.Seq) + " depois de " + std::to_string(anterior.Seq);
  }

 private:
  // Retorno is read as hex, category then reason: "0F02" is category 15, reason 2. In category 0
  // the reason instead tells whether the answer ends here: 1 on the last block, 0 when more
  // follow. The start byte stays out of the sum.
  static std::string Bloco(const ComandoFake& cmd, const RespostaFake& r, const std::vector<std::string>& campos,
                           int seq, bool ultimo) {
    const unsigned retorno = static_cast<unsigned>(std::stoul(r.Retorno, nullptr, 16));
    const unsigned cat = retorno >> 8;
    const unsigned motivo = cat == 0 ? (ultimo ? 1u : 0u) : (retorno & 0xFF);
    std::string brs;
    for (const auto& c : campos) brs += c + "|";
    const unsigned codigo = static_cast<unsigned>(std::stoi(cmd.Codigo.substr(0, cmd.Codigo.find('|'))));
    std::string q;
    q += static_cast<char>(seq);
    q += static_cast<char>(codigo);
    q += static_cast<char>(std::stoi(cmd.Extensao.empty() ? "0" : cmd.Extensao));
    q += static_cast<char>(cat);
    q += static_cast<char>(motivo);
    q += static_cast<char>(r.StatusFiscal >> 8);
    q += static_cast<char>(r.StatusFiscal & 0xFF);
    q += static_cast<char>(r.StatusImpressora & 0xFF);
    q += static_cast<char>(brs.size() & 0xFF);
    q += static_cast<char>(brs.size() >> 8);
    q += brs;
    unsigned soma = 0;
    for (unsigned char c : q) soma += c;
    return "\x01" + q + static_cast<char>(soma & 0xFF);
  }
};

}  // namespace

std::unique_ptr<CodecFake> CodecEscECF() { return std::make_unique<CodecEscECFFake>(); }

std::map<std::string, RespostaFake> PerfilEscECF(const std::string& marca, const std::string& versao) {
  auto campos = [](std::vector<std::string> c) {
    RespostaFake r;
    r.Campos = std::move(c);
    return r;
  };
  std::string modelo = "FIT 1E";
  if (marca == "EPSON") modelo = "TM-T900F";
  if (marca == "BEMATECH") modelo = "MP-4000 TH FI";
  if (marca == "DARUMA") modelo = "MACH 2";
  std::vector<std::string> id(20);
  id[0] = marca;
  id[1] = modelo;
  id[4] = "001";
  id[11] = "2";
  id[12] = "3";
  id[13] = versao;
  id[19] = "01.00";
  return {
      {"26|15|0", campos(id)},
      {"26|16|5", campos({"0"})},                                      // document phase: free
      {"26|16|4", campos({"0"})},
      {"26|8|0", campos({"15032024", "0", "000100"})},                 // day, Z due flag, first COO
      {"26|4|2", campos({"2", "12345"})},                              // gross sales 123.45
      {"26|1|1", campos({"1", "000123"})},                             // coupon number
      {"26|9|0", campos({"15032024120000"})},                          // clock
      {"26|5|0", campos({"01", "T", "1800", "12345", "02", "S", "0500", "0"})},
      {"26|6|0", campos({"F1", "100", "IS1", "2500"})},
      {"26|14|0", campos({"01", "DINHEIRO", "0", "05", "CARTAO", "1"})},
      {"26|7|0", campos({"01", "5000", "05", "2500"})},
      {"26|13|0", campos({"01", "RELATORIO"})},
      {"26|2|0", campos({"01", "3"})},
      {"26|12|0", campos({"01", "SANGRIA", "02", "SUPRIMENTO"})},
      {"26|3|0", campos({"01", "2", "1000"})},
  };
}

// --- Epson -------------------------------------------------------------------------------------

namespace {

// The control bytes a field cannot hold bare: start, end, and 1Ah to 1Fh, which include the escape
// (1Bh) and the separator (1Ch).
bool EpsonEscapado(unsigned char b) { return b == 0x02 || b == 0x03 || (b >= 0x1A && b <= 0x1F); }

std::string EpsonSoma(const std::string& bytes) {
  unsigned soma = 0;
  for (unsigned char c : bytes) soma += c;
  char b[16];
  std::snprintf(b, sizeof b, "%04X", soma);
  return b;
}

std::string EpsonEsc(const std::string& campo) {
  std::string r;
  for (char c : campo) {
    if (EpsonEscapado(static_cast<unsigned char>(c))) r += '\x1B';
    r += c;
  }
  return r;
}

std::string EpsonDoisBytes(unsigned v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; }

class CodecEpsonFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    const size_t stx = entrada.find('\x02');
    if (stx == std::string::npos) return false;
    // Fields split at each FS that is not escaped, and unescaped.
    std::vector<std::string> campos(1);
    // Starts past the sequence byte, which is neither a field nor escaped. Nothing is kept from
    // one call to the next: a frame still arriving is scanned again from its STX.
    size_t i = stx + 2;
    for (; i < entrada.size(); ++i) {
      const char c = entrada[i];
      // An escaped 03h or 1Ch is data, so it is taken with its escape before the tests for
      // separator and end.
      if (c == '\x1B' && i + 1 < entrada.size() && EpsonEscapado(static_cast<unsigned char>(entrada[i + 1]))) {
        campos.back() += entrada[++i];
      } else if (c == '\x1C') {
        campos.emplace_back();
      } else if (c == '\x03') {
        break;
      } else {
        campos.back() += c;
      }
    }
    if (i + 4 >= entrada.size()) return false;  // the ETX and its four sum digits are not all here
    const std::string quadro = entrada.substr(stx, i + 1 - stx);
    const std::string soma = entrada.substr(i + 1, 4);
    entrada.erase(0, i + 5);
    cmd = ComandoFake{};
    cmd.Seq = static_cast<unsigned char>(quadro[1]);
    if (soma != EpsonSoma(quadro)) erro = "soma " + soma + " em vez de " + EpsonSoma(quadro);
    // Checked even after a bad sum, since the lines below index both fields and skip two.
    if (campos.size() < 2 || campos[0].size() != 2 || campos[1].size() != 2) {
      erro = "código ou extensão sem dois bytes";
      return true;
    }
    // Bytes 0Ah 05h become "0A05", the form of the profile's keys; the extension plays no part in
    // choosing the answer.
    cmd.Codigo = platform::BytesToHex(campos[0]);
    cmd.Extensao = platform::BytesToHex(campos[1]);
    cmd.Campos.assign(campos.begin() + 2, campos.end());
    return true;
  }
  std::string Ack() const override { return "\x06"; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return std::string("\x02\x80\x03", 3) + "0085"; }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int seq) const override {
    std::string codigo, retorno;
    platform::HexToBytes(cmd.Codigo, codigo);
    platform::HexToBytes(r.Retorno, retorno);
    std::string q = "\x02";
    q += static_cast<char>(seq);
    // Status bytes and codes are escaped like any field, as a value such as 1Ch would read as a
    // separator. The printer's status goes ahead of the fiscal one.
    q += EpsonEsc(EpsonDoisBytes(r.StatusImpressora)) + "\x1C" + EpsonEsc(EpsonDoisBytes(r.StatusFiscal)) + "\x1C" +
         EpsonEsc(codigo) + "\x1C" + EpsonEsc(retorno);
    for (const auto& c : r.Campos) q += "\x1C" + EpsonEsc(c);
    q += "\x03";
    return q + EpsonSoma(q);
  }
  // Each frame steps the sequence on (255 is followed by 129); a retry repeats it.
  std::string Sequencia(const ComandoFake& anterior, const ComandoFake& atual) const override {
    const int esperada = anterior.Seq == 255 ? 129 : anterior.Seq + 1;
    if (atual.Seq == esperada || atual.Seq == anterior.Seq) return "";
    return "sequência " + std::to_string(atual.Seq) + " depois de " + std::to_string(anterior.Seq);
  }
  std::string Corrompe(const std::string& quadro) const override {
    std::string q = quadro;
    q.back() = q.back() == '0' ? '1' : '0';
    return q;
  }
};

}  // namespace

std::unique_ptr<CodecFake> CodecEpson() { return std::make_unique<CodecEpsonFake>(); }

std::map<std::string, RespostaFake> PerfilEpsonSaudavel() {
  auto campos = [](std::vector<std::string> c) {
    RespostaFake r;
    r.Campos = std::move(c);
    return r;
  };
  std::vector<std::string> capacidades(15, "N");
  RespostaFake livre = campos({"0"});
  livre.StatusFiscal = 0xC000;
  return {
      {"0905", campos({"56"})},                                         // columns
      {"0585", campos({"3", "2"})},                                     // decimals of quantity and price
      {"090A", campos(capacidades)},                                    // no cheque, no CMC-7
      {"0402", campos({"EP0123456789", "MFD0123456789", "", "TM-T81 FBII", "", "01.00.00", "", "", "01012010"})},
      {"0A01", campos({})},                                             // coupon opened
      {"0A02", campos({"1"})},                                          // item number
      {"0A03", campos({"000000001000", "000000000000"})},               // subtotal, paid
      {"0A05", campos({"000000000000"})},                               // payment, change
      {"0A06", campos({})},                                             // coupon closed
      {"0A18", campos({})},                                             // coupon cancelled
      {"0001", campos({})},                                             // status
      {"0810", livre},                                                  // state: no document, no Z due
      {"0502", campos({"15032024", "120000"})},                         // clock
      {"0907", campos({"000123", "0012", "0001", "0", "0", "0", "0", "0", "0", "0", "0", "0", "000120"})},
      {"080A", campos({"15032024", "080000", "14032024", "230000", "000100", "", "", "0500"})},
      {"0A0A", campos({"0", "0", "000000000000", "0", "0", "0", "0", "0", "0", "0", "1"})},  // sale phase, paid
      {"0542", campos({"T01", "1800", "000000001000", "S01", "0500", "0", "T02"})},  // 2 rates (+ a stray field)
      {"0901", campos({"3"})},                                          // payment forms defined
      {"050D", campos({"DINHEIRO", "N"})},                              // each payment form
      {"0902", campos({"SANGRIA", "000000000000", "0"})},               // each receipt kind or total
  };
}

// --- Bematech ----------------------------------------------------------------------------------

namespace {

struct BematechRegistroFake {
  int Registrador;
  int Bytes;
  bool BCD;
};
constexpr BematechRegistroFake kBematechRegistrosFake[] = {
#include "support/fake_bematech_registradores.inc"
};

std::string BematechHex(const std::string& bytes) { return platform::BytesToHex(bytes); }

class CodecBematechFake : public CodecFake {
 public:
  explicit CodecBematechFake(bool aceitaMFD) : aceitaMFD_(aceitaMFD) {}
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    const size_t stx = entrada.find('\x02');
    if (stx == std::string::npos) return false;
    entrada.erase(0, stx);
    if (entrada.size() < 3) return false;
    // The length counts the body and its two sum bytes, low byte first: ESC 13h travels as 02 04
    // 00 1B 13 2E 00.
    const size_t len = static_cast<unsigned char>(entrada[1]) | static_cast<unsigned char>(entrada[2]) << 8;
    if (entrada.size() < 3 + len) return false;
    // A length below 2 leaves an empty body and a short sum, which fails the comparison instead of
    // wrapping around.
    const std::string corpo = entrada.substr(3, len < 2 ? 0 : len - 2);
    const std::string soma = entrada.substr(3 + corpo.size(), len - corpo.size());
    entrada.erase(0, 3 + len);
    cmd = ComandoFake{};
    unsigned total = 0;
    for (unsigned char c : corpo) total += c;
    const std::string esperada{static_cast<char>(total & 0xFF), static_cast<char>((total >> 8) & 0xFF)};
    if (soma != esperada) {
      erro = "soma " + BematechHex(soma) + " em vez de " + BematechHex(esperada);
      return true;
    }
    if (corpo.empty() || (corpo[0] != '\x1B' && corpo[0] != '\x1C')) {
      erro = "comando sem ESC nem FS";
      return true;
    }
    cmd.Extensao = BematechHex(corpo.substr(0, 1));
    // '#' and '>' take a second code byte: ESC 23h 11h gives "2311", the key RegistroBematech(17)
    // makes. Other commands have one, and the rest of the body is the only field.
    size_t n = corpo.size() > 1 ? 1 : 0;
    if (corpo.size() > 2 && (corpo[1] == '#' || corpo[1] == '>')) n = 2;
    cmd.Codigo = BematechHex(corpo.substr(1, n));
    cmd.Campos = {corpo.substr(1 + n)};
    return true;
  }
  std::string Ack() const override { return "\x06"; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return ""; }
  // The answer has no start, length or sum, just the data and then the status bytes. Corrompe
  // therefore has no check to break, and the parts can be told apart only by their widths.
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int) const override {
    const bool mfd = cmd.Extensao == "1C";
    if (mfd && !aceitaMFD_) return std::string("\x08\x00", 2);
    std::string dados = r.Campos.empty() ? "" : r.Campos[0];
    if (cmd.Codigo.size() == 4 && cmd.Codigo.compare(0, 2, "23") == 0) {
      const int n = std::stoi(cmd.Codigo.substr(2), nullptr, 16);
      // A register missing from the table is taken as 2 bytes of packed digits, so "7" goes out as
      // 00 07. A register in the table sends its full width even for an empty field.
      int bytes = 2;
      bool bcd = true;
      for (const auto& reg : kBematechRegistrosFake)
        if (reg.Registrador == n) bytes = reg.Bytes, bcd = reg.BCD;
      if (bcd) {
        dados = BCDBematech(dados, static_cast<size_t>(bytes));
      } else {
        dados.resize(static_cast<size_t>(bytes), ' ');
      }
    }
    std::string q = dados;
    q += static_cast<char>(r.StatusImpressora & 0xFF);
    q += static_cast<char>(r.StatusFiscal & 0xFF);
    if (mfd) {
      const unsigned st3 = static_cast<unsigned>(std::stoul(r.Retorno, nullptr, 16));
      q += static_cast<char>(st3 & 0xFF);
      q += static_cast<char>((st3 >> 8) & 0xFF);
    }
    return q;
  }
  std::string Corrompe(const std::string& quadro) const override { return quadro; }
  std::string Sequencia(const ComandoFake&, const ComandoFake&) const override { return ""; }

 private:
  bool aceitaMFD_;
};

RespostaFake BematechDados(const std::string& dados) {
  RespostaFake r;
  r.Campos = {dados};
  return r;
}

// What both generations answer alike.
std::map<std::string, RespostaFake> PerfilBematechComum() {
  std::string aliquotas(1, '\0');
  aliquotas += BCDBematech("1800" "1200" "0700", 6) + std::string(26, '\0');
  // Offsets here count digits, two to a byte once packed: digit 2 is byte 1 and digit 568 is byte
  // 284 of the 308.
  std::string vendaBruta(308 * 2, '0');
  vendaBruta.replace(2, 18, "000000000000010000");  // grand total at the last Z: 100.00
  vendaBruta.replace(568, 6, "000120");               // COO of the last Z
  // Register answers are given unpacked, for Resposta to fit to their width; the other commands'
  // data goes out untouched and is packed here.
  return {
      {"13", {}},
      {RegistroBematech(17), BematechDados(std::string(1, '\0'))},
      {RegistroBematech(65), BematechDados(std::string(1, '\0'))},
      {RegistroBematech(28), BematechDados("\x01")},
      {RegistroBematech(29), BematechDados(std::string(2, '\0'))},
      {RegistroBematech(76), BematechDados(std::string(1, '\0'))},
      {RegistroBematech(11), BematechDados("0001")},
      {RegistroBematech(3), BematechDados("12345")},  // grand total 123.45
      {"1A", BematechDados(aliquotas)},
      {"1E", BematechDados(BCDBematech("000123", 3))},
      {"1D", BematechDados(BCDBematech("1000", 7))},
      {"3E37", BematechDados(BCDBematech(vendaBruta, 308))},
  };
}

}  // namespace

// Short input gets zeros on the left, and input that is too long loses its right end: "12345" in 4
// bytes is 00 01 23 45, in 2 bytes 12 34. The result always has exactly `bytes` bytes.
std::string BCDBematech(const std::string& digitos, size_t bytes) {
  std::string d = digitos;
  if (d.size() < bytes * 2) d.insert(0, bytes * 2 - d.size(), '0');
  // "A" to "F" pack that nibble: a register no printer should answer, for the fault cases.
  auto nibble = [](char c) { return c >= 'A' && c <= 'F' ? c - 'A' + 10 : c - '0'; };
  std::string r;
  for (size_t i = 0; i + 1 < d.size() && r.size() < bytes; i += 2)
    r += static_cast<char>(nibble(d[i]) << 4 | nibble(d[i + 1]));
  return r;
}

std::string RegistroBematech(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "23%02X", n & 0xFF);
  return b;
}

std::unique_ptr<CodecFake> CodecBematech(bool aceitaMFD) { return std::make_unique<CodecBematechFake>(aceitaMFD); }

std::map<std::string, RespostaFake> PerfilBematechClassico() {
  auto p = PerfilBematechComum();
  // Register 41 tells the generations apart in these profiles: this one answers with an error
  // status, PerfilBematechMFD with digits.
  RespostaFake semRegistro;
  semRegistro.StatusImpressora = 0x04;  // "Comando inexistente"
  p[RegistroBematech(41)] = semRegistro;
  p[RegistroBematech(1)] = BematechDados("0310");
  p[RegistroBematech(0)] = BematechDados("4708010203040506");
  std::string formas(1925, ' ');
  formas.replace(1, 16, "Dinheiro        ");
  p[RegistroBematech(32)] = BematechDados(formas);
  p["1B"] = BematechDados(std::string(219, '\0'));
  return p;
}

std::map<std::string, RespostaFake> PerfilBematechMFD() {
  auto p = PerfilBematechComum();
  p[RegistroBematech(41)] = BematechDados("010000");
  p[RegistroBematech(60)] = BematechDados("BEMATECH       MP-4000 TH FI        ");
  p[RegistroBematech(40)] = BematechDados("BE091010100011223344");
  std::string formas(620, ' ');
  formas.replace(0, 16, "Dinheiro        ");
  formas.replace(16, 16, "Cartao          ");
  formas[601] = 'U';
  p[RegistroBematech(49)] = BematechDados(formas);
  p["57"] = BematechDados(std::string(436, '\0'));
  return p;
}

// --- Daruma ------------------------------------------------------------------------------------

namespace {

// Reads two framings: FS and GS 06h commands close with an exclusive-or check byte, all others
// with CR. Commands have no sequence and answers no check, so Sequencia and Corrompe do nothing.
class CodecDarumaFake : public CodecFake {
 public:
  explicit CodecDarumaFake(bool aceitaFS) : aceitaFS_(aceitaFS) {}
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    const size_t ini = entrada.find_first_of("\x1B\x1C\x1D");
    if (ini == std::string::npos) return false;
    entrada.erase(0, ini);
    std::string corpo;
    if (entrada[0] == '\x1C' || entrada.compare(0, 2, "\x1D\x06") == 0) {
      // The frame has no end mark. Data bytes may happen to equal the exclusive-or so far, so
      // the frame is the longest run that checks (the driver sends one and waits): the whole
      // run then XORs to zero, the 00h after a check byte of 1Bh-1Dh included.
      const bool fs = entrada[0] == '\x1C';
      unsigned char x = 0;
      size_t n = 0;
      for (size_t i = 0; i < entrada.size(); ++i) {
        x ^= static_cast<unsigned char>(entrada[i]);
        // Equal to the exclusive-or of all before it, the check byte brings the running value to
        // zero: 1C 52 C8 30 38 32 BC checks at 7 bytes. Runs under 3 bytes are too short to be a
        // command with its check.
        if (x == 0 && i + 1 >= 3) n = i + 1;
      }
      if (n == 0) return false;
      // Only in FS frames must a check byte of 1Bh to 1Dh be followed by 00h; k is the length up
      // to and including that check byte.
      auto checkComZero = [&](size_t k) {
        const auto c = static_cast<unsigned char>(entrada[k - 1]);
        return fs && c >= 0x1B && c <= 0x1D;
      };
      size_t fim = 0;
      // The 00h leaves the exclusive-or at zero, so the longest run includes it, and two bytes
      // come off the end instead of one.
      if (fs && n >= 4 && entrada[n - 1] == '\0' && checkComZero(n - 1)) {
        fim = n;
        corpo = entrada.substr(0, n - 2);
      } else if (checkComZero(n)) {
        // Nothing after the check byte yet: the 00h may still be on its way. Any other byte in its
        // place makes the frame an error.
        if (n == entrada.size()) return false;
        erro = "falta 00h depois da verificação";
        fim = n;
      } else {
        fim = n;
        corpo = entrada.substr(0, n - 1);
      }
      if (fim == 0) return false;
      entrada.erase(0, fim);
      if (!erro.empty()) return true;
    } else {
      const size_t cr = entrada.find('\r');
      if (cr == std::string::npos) return false;
      corpo = entrada.substr(0, cr);
      entrada.erase(0, cr + 1);
    }
    cmd = ComandoFake{};
    cmd.Extensao = platform::BytesToHex(corpo.substr(0, 1));
    // A register read, FS 52h C8h and three digits, gets a code that can be read: "REG082".
    if (corpo.size() == 6 && corpo.compare(0, 3, "\x1CR\xC8") == 0) {
      cmd.Codigo = "REG" + corpo.substr(3);
      cmd.Campos = {""};
      return true;
    }
    // The prefix byte is part of the code here: FS commands take three bytes ("1C46C9"), the
    // others two ("1BEF").
    const size_t n = corpo[0] == '\x1C' ? 3 : 2;
    cmd.Codigo = platform::BytesToHex(corpo.substr(0, n));
    cmd.Campos = {corpo.size() > n ? corpo.substr(n) : ""};
    return true;
  }
  std::string Ack() const override { return ""; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return ""; }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int) const override {
    const bool fs = cmd.Extensao == "1C";
    // An older printer stays silent on FS commands; as Ack is empty too, nothing reaches the host.
    if (fs && !aceitaFS_) return "";
    const std::string dados = r.Campos.empty() ? "" : r.Campos[0];
    if (cmd.Codigo.rfind("REG", 0) == 0) return ":\xC8" + cmd.Codigo.substr(3) + dados + "\r";
    // The default "0000" becomes the seven zeros of an answer without errors; any other Retorno is
    // sent as it stands, so it must bring all seven digits.
    if (fs) return ":" + (r.Retorno == "0000" ? std::string("0000000") : r.Retorno) + dados + "\r";
    return ":" + dados + "\r";
  }
  std::string Corrompe(const std::string& quadro) const override { return quadro; }
  std::string Sequencia(const ComandoFake&, const ComandoFake&) const override { return ""; }

 private:
  bool aceitaFS_;
};

RespostaFake DarumaDados(const std::string& dados) {
  RespostaFake r;
  r.Campos = {dados};
  return r;
}

// The older family's state: ESC EFh echoed, "2" at character 8 (no document), and GS FFh
// flags of a day already opened and of nothing left to print.
std::map<std::string, RespostaFake> PerfilDarumaAntigo() {
  // The literal is split after EFh, or the digits would be read as part of the hex escape.
  // Character 8 counts the colon Resposta puts in front.
  return {{"1BEF", DarumaDados("\x1B\xEF" "00002")}, {"1DFF", DarumaDados("00000400")}};
}

struct CampoDarumaRZ {
  const char* Nome;
  size_t Inicio;
  size_t Largura;
};
constexpr CampoDarumaRZ kCamposDarumaRZ[] = {
#include "support/fake_daruma_rz.inc"
};

}  // namespace

std::unique_ptr<CodecFake> CodecDaruma(bool aceitaFS) { return std::make_unique<CodecDarumaFake>(aceitaFS); }

std::map<std::string, RespostaFake> PerfilDarumaMACH1() {
  auto p = PerfilDarumaAntigo();
  p["REG082"] = DarumaDados("010063");
  p["REG083"] = DarumaDados("010101");
  p["REG139"] = DarumaDados("32");
  p["REG056"] = DarumaDados("0");
  p["REG057"] = DarumaDados("0");
  p["1D06"] = DarumaDados("000000");
  p["1D08"] = DarumaDados("");
  // An item is answered with its number at positions 10-12 and its net value at 14-24 (after
  // the colon and the seven error and warning digits); what positions 9 and 13 hold is not
  // said, read here as separators "0". The profile answers every item as item 1.
  for (const char* item : {"1C46C9", "1C46CF"}) p[item] = DarumaDados("0" "001" "0" "00000000000");
  p["REG154"] = DarumaDados("14122026231500");
  p["REG140"] = DarumaDados(RegistroDarumaRZ({{"DataDoMovimento", "14122026"},
                                              {"ValorGrandeTotal", "150000"},
                                              {"GrandeTotalInicial", "100000"},
                                              {"Aliquotas", "00000000030000" "00000000020000"},
                                              {"NaoTributados", "00000000000100" "00000000000200"},
                                              {"CRO", "1"},
                                              {"CRZ", "12"},
                                              {"COO", "123"},
                                              {"CCF", "45"}}));
  return p;
}

std::string RegistroDarumaRZ(const std::map<std::string, std::string>& campos) {
  size_t fim = 0;
  for (const auto& c : kCamposDarumaRZ) fim = std::max(fim, c.Inicio + c.Largura - 1);
  std::string r(fim, '0');
  for (const auto& [nome, valor] : campos) {
    for (const auto& c : kCamposDarumaRZ) {
      // A name the table lacks changes nothing and gives no error.
      if (nome != c.Nome) continue;
      std::string v = valor.substr(0, c.Largura);
      // Fields wider than 18 hold lists, whose items must stay at the front, so zeros go after
      // them; narrower ones are numbers and get zeros before: "123" in width 6 is "000123".
      if (c.Largura > 18)
        v.resize(c.Largura, '0');
      else
        v.insert(0, c.Largura - v.size(), '0');
      r.replace(c.Inicio - 1, c.Largura, v);
    }
  }
  return r;
}

std::map<std::string, RespostaFake> PerfilDarumaFS2000() {
  auto p = PerfilDarumaAntigo();
  p["1BC3"] = DarumaDados("10004");
  p["1BEB"] = DarumaDados("000000");
  p["1D05"] = DarumaDados("00021");
  return p;
}

std::map<std::string, RespostaFake> PerfilDarumaFS345() {
  auto p = PerfilDarumaAntigo();
  p["1BC3"] = DarumaDados("10043");
  return p;
}

}  // namespace vx::test
