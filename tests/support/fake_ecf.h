#pragma once
// A fake fiscal printer on the master side of a PtyPeer, for every driver family. A codec
// per protocol family, written from the protocol and never calling product code, cuts the
// frames that arrive (checking sum and sequence) and builds the answers; the printer answers
// each command from its script (fields, return code, status, pauses, silence, busy blocks,
// blocks of a foreign sequence, a corrupt first copy) and records the wire: every chunk with
// its direction, time, and the line speed and parity the driver had set on the port.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/pty_peer.h"

namespace vx::test {

// A command as the printer understood it.
struct ComandoFake {
  std::string Codigo;    // e.g. "0A02"
  std::string Extensao;  // e.g. "0000"
  std::vector<std::string> Campos;
  int Seq = 0;
  LineSettings Linha;  // the line when the frame arrived
};

// How the printer answers one command.
struct RespostaFake {
  std::vector<std::string> Campos;
  std::string Retorno = "0000";
  uint16_t StatusImpressora = 0;
  uint16_t StatusFiscal = 0;
  int PausaMs = 0;                  // between the acknowledgement and the answer (scaled)
  bool Silencio = false;            // neither acknowledgement nor answer
  int Ocupado = 0;                  // busy blocks before the answer
  bool SequenciaEstranha = false;   // a block of another sequence before the answer
  bool Corrompida = false;          // the first copy with a wrong checksum; the good one after NAK
  bool Recusa = false;              // NAK in place of the acknowledgement, and no answer; with
                                    // Campos, Campos[0] is sent as the refusal's bytes
  bool OcupadoNoPacote = false;     // a busy reply in place of the acknowledgement, and no answer
  int PartidaMs = 0;                // the answer in two halves, this long apart (scaled)
  // ESC/ECF: the blocks of the answer after the first (Campos), each asked for on its own.
  std::vector<std::vector<std::string>> Blocos = {};
};

// The answer with one field.
inline RespostaFake RespostaCampoFake(const std::string& campo) {
  RespostaFake r;
  r.Campos = {campo};
  return r;
}

// The plain sum of the bytes; the families close their frames with its low byte or two.
inline unsigned SomaBytesFake(const std::string& bytes) {
  unsigned soma = 0;
  for (unsigned char c : bytes) soma += c;
  return soma;
}

// Drops what comes before the first STX of `entrada`; with no STX, all of it, and false.
inline bool DescartaAteSTXFake(std::string& entrada) {
  const size_t stx = entrada.find('\x02');
  if (stx == std::string::npos) {
    entrada.clear();
    return false;
  }
  entrada.erase(0, stx);
  return true;
}

class CodecFake {
 public:
  virtual ~CodecFake() = default;
  // Takes the first whole frame out of `entrada` (dropping what comes before it); false
  // while there is none. A frame failing its checks comes back with `erro` set.
  virtual bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) = 0;
  virtual std::string Ack() const = 0;
  virtual std::string Nak() const = 0;
  virtual std::string BlocoOcupado() const = 0;
  // The answer frame; `seq` is the sequence it carries.
  virtual std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int seq) const = 0;
  // The same frame with a broken checksum.
  virtual std::string Corrompe(const std::string& quadro) const = 0;
  // What is wrong with the sequence of a command following `anterior`; empty when nothing.
  virtual std::string Sequencia(const ComandoFake& anterior, const ComandoFake& atual) const = 0;
  // A printer that hands its answer out only when asked (ESC/ECF): the acknowledgement goes at
  // once, each block of the answer (or a busy reply) at the host's request for it, and the
  // synchronisation byte is answered with the sequence of the last frame.
  virtual bool SobPedido() const { return false; }
  virtual std::vector<std::string> Blocos(const ComandoFake& cmd, const RespostaFake& r, int seq) const {
    return {Resposta(cmd, r, seq)};
  }
  virtual std::string Sincronismo(int /*seq*/) const { return ""; }
  // The bytes of the host's request for an answer block: ENQ and the block number (ESC/ECF).
  virtual size_t TamanhoPedido() const { return 2; }
  // A printer that sends its answer as Blocos, each after the host's reply to the one before
  // (SwedaSTX): a refused block is followed by the next one listed, so a script lists a bad
  // copy and then the good one; a missing reply ends the answer.
  virtual bool BlocoABloco() const { return false; }
};

// ESC/ECF: SOH SEQ CMD EXT TBC(2, low byte first) parameter block CHK, TBC and CHK checked; the
// code is the command in decimal, followed for command 26 (a register read) by the register
// ("26|15|0"); Campos are the parameters. SYN is answered SYN + the sequence of the last frame,
// ENQ n with block n of the held answer, DC1 busy replies first when Ocupado is set. In an
// answer Retorno is CAT and reason ("0F01": CAT 15, reason 1; with CAT 0 the codec sets the
// reason byte's bit 0 on the last block only), StatusFiscal the Fisco (high byte) and SPR (low
// byte) bytes and StatusImpressora the maker's byte. A script entry "SYN" replaces the
// synchronisation reply by Campos[0] (none when empty).
std::unique_ptr<CodecFake> CodecEscECF();
// A free printer of the brand ("EPSON", "BEMATECH", "DARUMA" or another maker's name): its
// identification (register 15|0 with that brand and firmware `versao`), state, counters, gross
// sales and tables.
std::map<std::string, RespostaFake> PerfilEscECF(const std::string& marca, const std::string& versao = "01.00.00");

// Epson's framed protocol: STX seq code FS extension {FS parameter} ETX sum; answers STX seq
// printer status FS fiscal status FS code FS return code {FS field} ETX sum.
std::unique_ptr<CodecFake> CodecEpson();
// A healthy Epson printer: activation, a sale, the state (free), clock, counters and tables.
std::map<std::string, RespostaFake> PerfilEpsonSaudavel();

// Bematech's binary frame: STX, length and command (ESC or FS + bytes), 16-bit sum, both low
// byte first. The command's code is the hexadecimal of its first byte, of its first two for
// registers ("#") and ">" commands ("2311" is register 17); Extensao holds the prefix, "1B" or
// "1C". The answer is Campos[0] (a register's padded to the register's length, a BCD register's
// given as digits), then ST1 = StatusImpressora, ST2 = StatusFiscal and, after an FS command,
// the extended status Retorno (four hexadecimal digits) low byte first. A printer that knows
// only the classic framing answers an FS command with ST1 08h alone.
std::unique_ptr<CodecFake> CodecBematech(bool aceitaMFD);
// A healthy classic printer (firmware 0310, no extended status) and an MFD thermal one.
std::map<std::string, RespostaFake> PerfilBematechClassico();
std::map<std::string, RespostaFake> PerfilBematechMFD();
// Decimal digits packed two a byte, zeros on the left to `bytes`; "A" to "F" pack that nibble.
std::string BCDBematech(const std::string& digitos, size_t bytes);
// The code of register `n` ("#" + the byte) as the codec names it.
std::string RegistroBematech(int n);

// Daruma's frames: FS commands followed by their exclusive-or (and 00h when that is 1Bh-1Dh),
// GS ACK followed by its exclusive-or, ESC and other GS commands ended by CR. The code is the
// hexadecimal of the first two bytes, of the first three for FS ("1C46C8"); a register read
// (FS "R" C8h + three digits) is "REG" + the digits. The answer is ":" + Campos[0] + CR; after
// an FS command other than a register read the seven digits of Retorno (error, extended error,
// warning; "0000" counts as all zero) come first; a register's answer is ":" C8h + its digits +
// Campos[0] + CR. A printer of the older family ignores FS commands.
std::unique_ptr<CodecFake> CodecDaruma(bool aceitaFS);
// A MACH1 (register 82 "010063", decimals "32"), an FS-2000 and an FS-345, all free.
std::map<std::string, RespostaFake> PerfilDarumaMACH1();
std::map<std::string, RespostaFake> PerfilDarumaFS2000();
std::map<std::string, RespostaFake> PerfilDarumaFS345();
// Register 140 (the last Z reduction) of an MFD Daruma printer, every value zero but the fields
// given by their names in the register's layout: digits with zeros on the left, or, for a field
// wider than 18 characters (a block of values), the text with zeros on the right.
std::string RegistroDarumaRZ(const std::map<std::string, std::string>& campos);

struct PedacoFio {
  bool Recebido = false;  // from the driver
  double Ms = 0;          // since the printer started
  LineSettings Linha;
  std::string Bytes;
};

class ImpressoraFake {
 public:
  ImpressoraFake(std::unique_ptr<CodecFake> codec, std::map<std::string, RespostaFake> perfil = {});
  ~ImpressoraFake();
  ImpressoraFake(const ImpressoraFake&) = delete;
  ImpressoraFake& operator=(const ImpressoraFake&) = delete;

  const std::string& Porta() const { return peer_.slave(); }
  // The answer to a command from now on; UmaVez only to its next arrival (queued).
  void Responde(const std::string& codigo, RespostaFake r);
  void RespondeUmaVez(const std::string& codigo, RespostaFake r);
  std::vector<ComandoFake> Comandos() const;
  std::vector<std::string> Codigos() const;
  std::vector<PedacoFio> Fio() const;
  // Frames refused (bad sum, bad shape) and sequence faults, in order.
  std::vector<std::string> Erros() const;
  // One line per chunk: "+12.345 ms << 38400 N 02 82 0A ...".
  std::string FioHex() const;

 private:
  void Roda();
  RespostaFake RespostaPara(const std::string& codigo);
  void Envia(const std::string& bytes);
  // The exchange of a printer that answers only when asked.
  void AtendeSobPedido(std::string& entrada);
  std::string BlocoPedido(size_t n);
  // The answer blocks of a printer that waits for each one's reply; what arrives in their
  // place goes back to `entrada`.
  void EnviaBlocoABloco(const std::vector<std::string>& blocos, std::string& entrada);

  PtyPeer peer_;
  std::unique_ptr<CodecFake> codec_;
  mutable std::mutex mutex_;
  std::map<std::string, RespostaFake> perfil_;
  std::map<std::string, std::deque<RespostaFake>> umaVez_;
  std::vector<ComandoFake> comandos_;
  std::vector<PedacoFio> fio_;
  std::vector<std::string> erros_;
  std::string ultimaBoa_;
  std::vector<std::string> blocos_;  // the answer held for the host's requests
  int ocupado_ = 0;
  std::string estranho_;
  bool corrompe_ = false;
  int seqSincronizada_ = -1;  // the sequence the next frame must carry after a synchronisation
  const double inicio_;
  bool parar_ = false;
  std::thread thread_;
};

}  // namespace vx::test
