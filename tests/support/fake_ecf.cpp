#include "support/fake_ecf.h"

#include <chrono>
#include <cstdio>

#include "platform/text.h"

namespace vx::test {

namespace {

double AgoraMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ImpressoraFake::ImpressoraFake(std::unique_ptr<CodecFake> codec, std::map<std::string, RespostaFake> perfil)
    : codec_(std::move(codec)), perfil_(std::move(perfil)), inicio_(AgoraMs()), thread_([this] { Roda(); }) {}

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
  if (bytes.empty()) return;
  {
    std::lock_guard l(mutex_);
    fio_.push_back({false, AgoraMs() - inicio_, peer_.Line(), bytes});
  }
  peer_.Write(bytes);
}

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
    // A refusal of our last answer asks for it again.
    if (entrada.rfind(codec_->Nak(), 0) == 0 && !ultimaBoa_.empty()) {
      entrada.erase(0, codec_->Nak().size());
      Envia(ultimaBoa_);
      continue;
    }
    ComandoFake cmd;
    std::string erro;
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
        if (!comandos_.empty()) {
          if (std::string e = codec_->Sequencia(comandos_.back(), cmd); !e.empty()) erros_.push_back(e);
        }
        comandos_.push_back(cmd);
      }
      const RespostaFake r = RespostaPara(cmd.Codigo);
      if (r.Silencio) continue;
      Envia(codec_->Ack());
      if (r.PausaMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(r.PausaMs));
      for (int i = 0; i < r.Ocupado; ++i) Envia(codec_->BlocoOcupado());
      if (r.SequenciaEstranha) {
        // A printer waits for the block's acknowledgement before it sends the next one.
        Envia(codec_->Resposta(cmd, r, cmd.Seq == 255 ? 129 : cmd.Seq + 1));
        const std::string ack = peer_.Read(1, 2000);
        std::lock_guard l(mutex_);
        fio_.push_back({true, AgoraMs() - inicio_, peer_.Line(), ack});
      }
      ultimaBoa_ = codec_->Resposta(cmd, r, cmd.Seq);
      Envia(r.Corrompida ? codec_->Corrompe(ultimaBoa_) : ultimaBoa_);
    }
    // The driver's acknowledgements of our answers.
    while (!entrada.empty() && (entrada[0] == '\x06' || entrada[0] == '\x15')) entrada.erase(0, 1);
  }
}

// --- Epson -------------------------------------------------------------------------------------

namespace {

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
    size_t i = stx + 2;
    for (; i < entrada.size(); ++i) {
      const char c = entrada[i];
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
    if (campos.size() < 2 || campos[0].size() != 2 || campos[1].size() != 2) {
      erro = "código ou extensão sem dois bytes";
      return true;
    }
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
      {"0810", campos({})},                                             // state
  };
}

}  // namespace vx::test
