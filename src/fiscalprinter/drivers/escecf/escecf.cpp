// The ESC/ECF protocol: the command and answer objects, the serial exchange (synchronisation,
// status polling, busy answers, multi-block answers, resends), the exchange through Epson's
// library and the printer's error texts.
#include "fiscalprinter/drivers/escecf/escecf.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// ASCII control bytes that drive the exchange. SOH opens a command or a full answer, SYN asks for
// the sequence number and ENQ for the status; the printer replies ACK when it took the frame, DC1
// when busy and NAK when it refuses.
constexpr char kEscECFSOH = '\x01';
constexpr char kEscECFENQ = '\x05';
constexpr char kEscECFACK = '\x06';
constexpr char kEscECFDC1 = '\x11';
constexpr char kEscECFNAK = '\x15';
constexpr char kEscECFSYN = '\x16';
// Limit of the parameter block in bytes; GetComando cuts anything beyond it.
constexpr size_t kEscECFMaxBloco = 512;
const char* const kEscECFBiblioteca = "InterfaceEpson.dll";

// One text of the error table. A row with Motivo 0 holds the name of the category itself.
struct TEscECFCategoria {
  uint8_t Categoria;
  uint8_t Motivo;
  const char* Texto;
};
constexpr TEscECFCategoria kEscECFCategorias[] = {
#include "fiscalprinter/drivers/escecf/escecf_categorias.inc"
};

// Returns null when the pair has no row, so callers must test the result before using it.
const char* EscECFTexto(uint8_t categoria, uint8_t motivo) {
  for (const auto& c : kEscECFCategorias)
    if (c.Categoria == categoria && c.Motivo == motivo) return c.Texto;
  return nullptr;
}

void EscECFEspera(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::string EscECFHex(const std::string& bytes) { return platform::BytesToHex(bytes); }

std::string EscECFByteHex(uint8_t b) { return EscECFHex(std::string(1, static_cast<char>(b))); }

}  // namespace

// --- command -----------------------------------------------------------------------------------

std::string DUVIvUZEEscECFComando::Escapa(const std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  // The loop variable is unsigned so that bytes from 0x80 up compare as large values, not as
  // negative ones. Byte 0x1B becomes the four characters \x1B.
  for (unsigned char c : texto) {
    if (c < 0x20 || c >= 0x80) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", c);
      r += b;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

std::string DUVIvUZEEscECFComando::Desescapa(const std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    std::string b;
    // An escape is undone only when all four characters are there and the last two are hex digits;
    // otherwise the backslash is copied as ordinary text, so "\x4" stays unchanged. The loop's own
    // increment covers the fourth character.
    if (texto[i] == '\\' && i + 3 < texto.size() && texto[i + 1] == 'x' &&
        platform::HexToBytes(texto.substr(i + 2, 2), b) && b.size() == 1) {
      r += b;
      i += 3;
    } else {
      r += texto[i];
    }
  }
  return r;
}

// Starting a command discards the extension, timeout and parameters of the previous one, so it
// must come before SetEXT and before parameters are added. The sequence number is left alone.
void DUVIvUZEEscECFComando::SetCMD(uint8_t Value) {
  fsCMD = Value;
  fsEXT = 0;
  fsTimeOut = 0;
  fsParams.clear();
}

void DUVIvUZEEscECFComando::AddParamString(const std::string& AString) {
  std::string p = Escapa(AString);
  // The bar separates parameters in the block, so one inside a text would split it in two.
  // Trailing spaces are dropped afterwards, and a text of spaces alone is still stored as an empty
  // parameter to hold its position.
  std::replace(p.begin(), p.end(), '|', '/');
  while (!p.empty() && p.back() == ' ') p.pop_back();
  fsParams.push_back(std::move(p));
}

void DUVIvUZEEscECFComando::AddParamDecimal(int32_t Decimais, const platform::Decimal& ADecimal) {
  // A field of free width: bounded by the money limit alone.
  fsParams.push_back(EscreveCampoECF(ADecimal, devices::CampoNumerico("escecf", Decimais, 0)));
}

void DUVIvUZEEscECFComando::AddParamDateTime(char Tipo, const std::string& Flag, platform::TDateTime ADateTime) {
  // 5 March 2024 at 14:07:09 gives 05032024 for 'D', 140709 for 'H' or 'T', and 05032024140709 for
  // any other type. The flag follows the digits.
  const char* formato = Tipo == 'D' ? "ddmmyyyy" : (Tipo == 'H' || Tipo == 'T') ? "hhnnss" : "ddmmyyyyhhnnss";
  fsParams.push_back(core::FormatDateTime(formato, ADateTime) + Flag);
}

std::string DUVIvUZEEscECFComando::ParametrosCrus() const {
  std::string bloco;
  // Escapes are undone only here, so the stored parameters stay printable while the block carries
  // raw bytes. Every parameter ends with a bar, the last included: "A" and an empty one give
  // "A||".
  for (const auto& p : fsParams) bloco += Desescapa(p) + "|";
  return bloco;
}

std::string DUVIvUZEEscECFComando::GetComando() const {
  if (fsCMD == 255 && fsEXT == 0) throw EZUZiECFErro("Para comandos 255, EXT deve ser especificado");
  std::string bloco = ParametrosCrus();
  // The cut comes before the length is written, so the length field always matches the bytes that
  // follow.
  if (bloco.size() > kEscECFMaxBloco) bloco.resize(kEscECFMaxBloco);
  std::string corpo;
  corpo += static_cast<char>(fsSEQ);
  corpo += static_cast<char>(fsCMD);
  corpo += static_cast<char>(fsEXT);
  // The length goes low byte first: 300 bytes are sent as 2C 01.
  corpo += static_cast<char>(bloco.size() & 0xFF);
  corpo += static_cast<char>((bloco.size() >> 8) & 0xFF);
  corpo += bloco;
  // The check byte is the sum, modulo 256, of everything after SOH. With SEQ 5, CMD 1, EXT 0 and
  // no parameters the frame is 01 05 01 00 00 00 06.
  uint8_t chk = 0;
  for (unsigned char c : corpo) chk = static_cast<uint8_t>(chk + c);
  return kEscECFSOH + corpo + static_cast<char>(chk);
}

// --- answer ------------------------------------------------------------------------------------

void DUVIvUZEEscECFRET::SetRET(const std::string& bytes) {
  // Equal bytes return before the length check, so an empty value on a cleared object is accepted.
  // SetResposta relies on this for a refusal that carries no return bytes.
  if (bytes == fsRET) return;
  if (bytes.size() < 4) throw EZUZiECFErro("RET deve ter tamanho de 4 bytes");
  fsRET = bytes.substr(0, 4);
  Define(static_cast<uint8_t>(fsRET[0]), static_cast<uint8_t>(fsRET[1]), static_cast<uint8_t>(fsRET[2]),
         static_cast<uint8_t>(fsRET[3]));
}

void DUVIvUZEEscECFRET::Define(uint8_t ecf, uint8_t fisco, uint8_t spr, uint8_t fabricante) {
  fsECF = ecf;
  fsFisco = fisco;
  fsSPR = spr;
  fsFabricante = fabricante;
  // The raw form is rebuilt from the four values so that both views of the return code agree.
  fsRET = {static_cast<char>(ecf), static_cast<char>(fisco), static_cast<char>(spr), static_cast<char>(fabricante)};
}

void DUVIvUZEEscECFRET::Clear() {
  fsRET.clear();
  fsECF = fsFisco = fsSPR = fsFabricante = 0;
}

// With Params false the parameter list survives. SetResposta uses that to gather the parameters of
// an answer that comes in several blocks; the start of a command passes true.
void DUVIvUZEEscECFResposta::Clear(bool Params) {
  fsRET.Clear();
  fsResposta.clear();
  fsSEQ = 5;
  fsCMD = fsEXT = fsCAT = fsCHK = 0;
  fsTBR = 0;
  fsBRS.clear();
  if (Params) fsParams.clear();
}

const std::string& DUVIvUZEEscECFResposta::Param(size_t i) const {
  // A missing parameter throws, so a caller can tell it from one that came empty.
  if (i >= fsParams.size())
    throw EZUZiECFErro("Resposta sem o parâmetro " + std::to_string(i) + " (" + std::to_string(fsParams.size()) +
                       " recebidos)");
  return fsParams[i];
}

void DUVIvUZEEscECFResposta::SetResposta(const std::string& bytes) {
  Clear(false);
  if (bytes.empty()) return;
  fsResposta = bytes;
  // Short form: marker, category and four return bytes, with no block and no checksum.
  if (bytes.size() == 6 || bytes[0] == kEscECFDC1 || bytes[0] == kEscECFNAK) {
    fsCAT = bytes.size() > 1 ? static_cast<uint8_t>(bytes[1]) : 0;
    fsRET.SetRET(bytes.size() > 2 ? bytes.substr(2, 4) : "");
    return;
  }
  auto muitoCurto = [&] {
    return EZUZiECFSemResposta("Tamanho de Resposta muito curto: " + std::to_string(bytes.size()) + " bytes");
  };
  if (bytes.size() < 12) throw muitoCurto();
  // Positions count from 1: SOH at 1, SEQ 2, CMD 3, EXT 4, category 5, return bytes 6 to 9, block
  // length 10 and 11, then the block and its check byte.
  const auto b = [&](size_t pos) { return static_cast<uint8_t>(bytes[pos - 1]); };
  const int32_t tbr = b(10) | b(11) << 8;
  // Twelve fixed bytes surround the block, so a block of 20 needs at least 32. Checking here keeps
  // the reads below inside the buffer.
  if (bytes.size() < static_cast<size_t>(tbr) + 12) throw muitoCurto();
  fsSEQ = b(2);
  fsCMD = b(3);
  fsEXT = b(4);
  fsCAT = b(5);
  fsRET.SetRET(bytes.substr(5, 4));
  fsTBR = tbr;
  fsBRS = bytes.substr(11, static_cast<size_t>(tbr));
  fsCHK = b(12 + static_cast<size_t>(tbr));
  uint8_t soma = 0;
  // The sum leaves out SOH and the check byte itself, as GetComando does for commands.
  for (size_t pos = 2; pos <= 11 + static_cast<size_t>(tbr); ++pos) soma = static_cast<uint8_t>(soma + b(pos));
  if (soma != fsCHK)
    throw EZUZiECFSemResposta("Erro CHK Resposta. Calculado:" + std::to_string(soma) +
                              " Recebido:" + std::to_string(fsCHK));
  // Parameters are added to those of earlier blocks. Text after the last bar counts only if it
  // isn't empty: "A|B|" gives two parameters, and "A||" gives "A" and an empty one.
  size_t inicio = 0;
  for (size_t barra; (barra = fsBRS.find('|', inicio)) != std::string::npos; inicio = barra + 1)
    fsParams.push_back(fsBRS.substr(inicio, barra - inicio));
  if (inicio < fsBRS.size()) fsParams.push_back(fsBRS.substr(inicio));
}

// Stores an answer the library has already received, with its fields split by the caller. No
// sequence or checksum is examined, and SEQ keeps the value set by Clear.
void DUVIvUZEEscECFResposta::SetRespostaDLL(const std::string& bruta, uint8_t cat, const DUVIvUZEEscECFRET& ret,
                                            const std::string& brs, std::vector<std::string> params) {
  Clear(true);
  fsResposta = bruta;
  fsCAT = cat;
  fsRET = ret;
  fsBRS = brs;
  fsTBR = static_cast<int32_t>(brs.size());
  fsParams = std::move(params);
}

// --- serial protocol ---------------------------------------------------------------------------

void DUVIvUZEEscECFProtocolo::Ativar() {
  DUVIvUZEEscECF& d = *fpECFEscECF;
  if (d.fpDevice == nullptr || !d.fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + d.GetModeloStr() + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  d.AtivarDevice();
  // The line is tried with the current handshake, then with DTR/DSR, and if that also fails the
  // handshake is turned off.
  if (!d.EmLinha(d.GetTimeOut())) {
    if (d.fpDevice->GetHandShake() != devices::hsDTR_DSR) d.fpDevice->SetHandShake(devices::hsDTR_DSR);
    if (!d.EmLinha(d.GetTimeOut()) && d.fpDevice->GetHandShake() != devices::hsNenhum)
      d.fpDevice->SetHandShake(devices::hsNenhum);
  }
  // Sincronizar does nothing while fsSincronizou is true, so the state of an earlier session must
  // be reset first.
  fsSincronizou = false;
  fsTentativasSincronizacao = 0;
  fsTimeOutStatus = 0;
  d.fpRespostasComando->Clear();
  Sincronizar();
}

void DUVIvUZEEscECFProtocolo::Desativar() { fpECFEscECF->DUVIvUZEClass::Desativar(); }

void DUVIvUZEEscECFProtocolo::Sincronizar() {
  DUVIvUZEEscECF& d = *fpECFEscECF;
  fsFalhas = 0;
  // Up to six tries. When all fail the method returns without throwing and leaves fsSincronizou
  // false, so the next command sent tries again.
  while (!fsSincronizou && fsFalhas < 6) {
    d.GravaLog(std::string("    Sincronismo TX -> ") + kEscECFSYN, true);
    std::string veio;
    try {
      d.fpDevice->EnviaString(std::string(1, kEscECFSYN));
      veio = d.fpDevice->LeString(2000, 2);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): nothing usable came; counted below
    }
    d.GravaLog("    Sincronismo RX <- " + veio, true);
    // The valid reply is SYN followed by a sequence number; the next command takes the number
    // after it, and 255 wraps to 0. A read that threw leaves veio empty and counts as a failure.
    if (veio.size() == 2 && veio[0] == kEscECFSYN) {
      d.Comando().SetSEQ(static_cast<uint8_t>(static_cast<uint8_t>(veio[1]) + 1));
      fsSincronizou = true;
    } else {
      ++fsFalhas;
      d.GravaLog("     Falha SYN: " + std::to_string(fsFalhas));
      try {
        d.fpDevice->Limpar();
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a purge that fails leaves bytes the next read drops
      }
      EscECFEspera(100);
    }
  }
}

// Turns the text form of a command into the command object: first byte CMD, second EXT, then one
// parameter per line. EXT must be nonzero for CMD 255 and zero for any other.
void DUVIvUZEEscECFProtocolo::PreparaCmd(const std::string& cmd) {
  if (cmd.size() < 7) throw EZUZiECFErro("Comando EscECF inválido");
  const auto c = static_cast<uint8_t>(cmd[0]);
  const auto e = static_cast<uint8_t>(cmd[1]);
  if (c == 255 && e == 0) throw EZUZiECFErro("Erro ! CMD = 255 e EXT = 0");
  if (c != 255 && e != 0) throw EZUZiECFErro("Erro ! EXT deve ser 0 quando comando <> 255");
  DUVIvUZEEscECFComando& comando = fpECFEscECF->Comando();
  // SetCMD clears the extension and the parameters, so it has to come before both.
  comando.SetCMD(c);
  comando.SetEXT(e);
  const std::string resto = cmd.substr(2);
  size_t inicio = 0;
  // LF or CR LF ends a parameter. A blank line in the middle gives an empty parameter, but a final
  // line end adds none. The lines are stored as they come, without the changes AddParamString
  // makes.
  for (size_t fim; inicio < resto.size(); inicio = fim + 1) {
    fim = resto.find('\n', inicio);
    if (fim == std::string::npos) fim = resto.size();
    std::string linha = resto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    comando.Params().push_back(linha);
  }
}

std::string DUVIvUZEEscECFProtocolo::EnviaComando_ECF(const std::string& cmd) {
  DUVIvUZEEscECF& d = *fpECFEscECF;
  // A command may raise the timeout, so the old value is kept and put back on success and on
  // failure alike.
  const int32_t anteriorMs = d.fpDevice != nullptr ? d.fpDevice->GetTimeOutMilissegundos() : 0;
  auto restaura = [&] {
    if (d.fpDevice != nullptr) d.fpDevice->SetTimeOutMilissegundos(anteriorMs);
    fsTentativasSincronizacao = 0;
  };
  try {
    // Each turn is one full attempt. When TrataErro asks for another it has cleared fsSincronizou,
    // so the printer's sequence is asked again and the frame is rebuilt with the new number.
    for (;;) {
      fsWAKCounter = 0;
      fsTimeOutStatus = 0;
      if (!fsSincronizou) Sincronizar();
      // Preparing again on a repeat replaces the parameters instead of doubling them. An empty cmd
      // means the command object is already filled in.
      if (!cmd.empty()) PreparaCmd(cmd);
      // The parameters must be emptied here, because SetResposta only appends to them.
      d.Resposta().Clear(true);
      const std::string quadro = d.Comando().GetComando();
      if (fsTentativasSincronizacao > 0) d.GravaLog("         Status TX -> " + quadro, true);
      fsACK = false;
      fsFalhas = 0;
      fsSPR = 0;
      d.fpComandoEnviado.clear();
      d.fpRespostaComando.clear();
      if (d.fpDevice != nullptr && d.Comando().TimeOut() > d.GetTimeOut()) d.SetTimeOut(d.Comando().TimeOut());
      if (d.fpDevice != nullptr && d.fpDevice->IsSerialPort()) d.fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
      if (d.fpDevice != nullptr) d.fpDevice->Limpar();
      for (;;) {
        if (d.fpDevice != nullptr) d.fpDevice->Limpar();
        if (d.TransmiteComando(quadro)) break;
      }
      // Kept so that Reenvia can send exactly the same bytes.
      d.fpComandoEnviado = quadro;
      d.LeResposta();
      const DUVIvUZEEscECFResposta& r = d.Resposta();
      d.GravaLog("            Resposta: SEQ:" + std::to_string(r.SEQ()) + " CMD:" + std::to_string(r.CMD()) +
                     " EXT:" + std::to_string(r.EXT()) + " CAT:" + std::to_string(r.CAT()) +
                     " RET:" + EscECFHex(r.RET().RET()) + " TBR:" + std::to_string(r.TBR()) + " BRS:\"" + r.BRS() +
                     "\" CHK:" + std::to_string(r.CHK()),
                 true);
      // The number moves on only after the answer is read, because VerificaFimLeitura compares the
      // answer's SEQ with the one just sent.
      d.Comando().ProximaSEQ();
      if (!TrataErro(true)) break;
    }
  } catch (...) {
    restaura();
    throw;
  }
  restaura();
  // The result is left in Resposta(); the returned text is always empty here.
  return "";
}

// Returns true when the command should be sent again and false when it is finished; an error that
// is neither repeated nor handled here is thrown.
bool DUVIvUZEEscECFProtocolo::TrataErro(bool podeReenviar) {
  DUVIvUZEEscECF& d = *fpECFEscECF;
  const DUVIvUZEEscECFResposta& r = d.Resposta();
  std::string erro;
  // A NAK is the printer refusing the frame, whatever category it carries: the command did
  // not run, and the printer's sequence is asked again before the next one.
  const bool recusado = !r.Resposta().empty() && r.Resposta()[0] == kEscECFNAK;
  if (recusado) fsSincronizou = false;
  if (r.CAT() != 0 || recusado) {
    // A failure while building the message must not hide the printer's error, so its text becomes
    // part of the message.
    try {
      erro = d.TraduzErroMsg(r);
    } catch (const std::exception& e) {
      erro = std::string("Resposta do ECF inválida\r\n") + e.what();
    }
    if (recusado && r.CAT() == 0) erro = "Comando recusado pelo ECF (NAK)\r\n" + erro;
  }
  if (erro.empty()) {
    if (d.fsIntervaloAposComando > 0) EscECFEspera(d.fsIntervaloAposComando);
    return false;
  }
  // At most five repeats per call; EnviaComando_ECF resets the counter when it ends. Only two
  // answers qualify: category 15 with reason 1, and on Daruma category 16 with reason 140 after a
  // short pause.
  if (podeReenviar && fsTentativasSincronizacao < 5) {
    bool reenvia = false;
    if (r.CAT() == 15 && r.RET().ECF() == 1) {
      d.GravaLog("    Falha SYN - RX <- " + r.Resposta(), true);
      reenvia = true;
    } else if (d.IsDaruma() && r.CAT() == 16 && r.RET().ECF() == 140) {
      d.GravaLog("    Daruma Erro:140 - RX <- " + r.Resposta(), true);
      EscECFEspera(200);
      reenvia = true;
    }
    if (reenvia) {
      fsSincronizou = false;
      ++fsTentativasSincronizacao;
      return true;
    }
  }
  // Category 12 goes to the out-of-paper handler and, if that returns, the command counts as
  // finished.
  if (r.CAT() == 12) {
    d.DoOnErrorSemPapel();
    return false;
  }
  throw EZUZiECFSemResposta("Erro retornado pela Impressora: " + d.GetModeloStr() + "\r\n\r\n" + erro);
}

void DUVIvUZEEscECFProtocolo::PedeStatus(std::string& Retorno, platform::TDateTime& TempoLimite) {
  DUVIvUZEEscECF& d = *fpECFEscECF;
  // The second byte tells the printer which part of the answer is wanted: 0 after an ACK, one more
  // for each block received.
  const std::string pedido{kEscECFENQ, static_cast<char>(fsSPR)};
  d.GravaLog("         Status TX -> " + pedido, true);
  d.fpDevice->EnviaString(pedido);
  Retorno.clear();
  // Two deadlines are set. The short one lets VerificaFimLeitura notice a lost status request
  // early; TempoLimite gives the whole answer a new period.
  fsTimeOutStatus = platform::Now() + DUVIvUZEClass::PrazoResposta(1);
  TempoLimite = platform::Now() + d.PrazoResposta();
}

// Sends the stored frame with its old sequence number and restarts the answer. The short status
// deadline is not renewed here, so a caller that needs it must set it.
void DUVIvUZEEscECFProtocolo::Reenvia(std::string& Retorno, platform::TDateTime& TempoLimite) {
  DUVIvUZEEscECF& d = *fpECFEscECF;
  d.GravaLog("        Reenvio TX -> " + d.fpComandoEnviado, true);
  d.fpDevice->EnviaString(d.fpComandoEnviado);
  Retorno.clear();
  TempoLimite = platform::Now() + d.PrazoResposta();
}

// Judges the bytes received so far by their first byte and returns true only when the final answer
// is complete. It may itself send a status request or the command again, and it then empties
// Retorno so that collecting starts over.
bool DUVIvUZEEscECFProtocolo::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) {
  DUVIvUZEEscECF& d = *fpECFEscECF;
  DUVIvUZEEscECFComando& comando = d.Comando();
  DUVIvUZEEscECFResposta& resposta = d.Resposta();
  const char primeiro = Retorno.empty() ? '\0' : Retorno[0];
  bool completa = false;
  if (primeiro == kEscECFSOH) {
    // The block length is known only once 11 bytes are in. A length of 3 then needs 15 bytes in
    // all.
    if (Retorno.size() >= 11) {
      const size_t tbr = static_cast<uint8_t>(Retorno[9]) | static_cast<uint8_t>(Retorno[10]) << 8;
      completa = Retorno.size() >= tbr + 12;
    }
  } else if (primeiro == kEscECFACK) {
    // The printer has taken the frame, so the answer is now asked for from its first block.
    fsSPR = 0;
    fsACK = true;
    d.GravaLog("                RX <- " + Retorno, true);
    PedeStatus(Retorno, TempoLimite);
  } else if (primeiro == kEscECFDC1) {
    if (Retorno.size() >= 6) {
      // Busy before any ACK means the command was not taken, so after a pause it is sent again.
      // After an ACK it only means that the printer is still working.
      if (!fsACK) {
        d.GravaLog("                RX <- " + Retorno, true);
        EscECFEspera(100);
        Reenvia(Retorno, TempoLimite);
      } else {
        completa = true;
      }
    }
  } else if (primeiro == kEscECFNAK) {
    completa = Retorno.size() >= 6;
  }

  if (completa) {
    resposta.SetResposta(Retorno);
    // A block with another sequence number belongs to a different command and is dropped. The
    // status is asked again for the first five failures; beyond that nothing more is sent here.
    if (primeiro == kEscECFSOH && resposta.SEQ() != comando.SEQ()) {
      const std::string erro = "Sequencia de Resposta (" + std::to_string(resposta.SEQ()) + ")" +
                               "diferente da enviada (" + std::to_string(comando.SEQ()) + "). Bloco Desprezado";
      d.GravaLog("              Erro <- " + erro + " - " + Retorno, true);
      completa = false;
      Retorno.clear();
      ++fsFalhas;
      d.GravaLog("         Falha: " + std::to_string(fsFalhas));
      if (fsFalhas <= 5) {
        d.fpDevice->Limpar();
        PedeStatus(Retorno, TempoLimite);
      }
    } else if (primeiro == kEscECFDC1) {
      completa = false;
      const uint8_t cmd = comando.CMD();
      // Each busy answer stands for about 50 ms. With a timeout of 10 seconds, 200 of them reach
      // the limit and the frame is sent again. This applies only to commands 20, 22 and 26 on
      // Bematech and Daruma; the 64-bit product can't overflow.
      if (fsWAKCounter > 0 && (cmd == 20 || cmd == 22 || cmd == 26) && (d.IsBematech() || d.IsDaruma()) &&
          static_cast<int64_t>(fsWAKCounter) * 50 >= static_cast<int64_t>(d.GetTimeOut()) * 1000) {
        d.GravaLog("*** ECF em possível loop infinito: " + std::to_string(fsWAKCounter) +
                   " respostas de ocupado. Reenviando o último comando");
        Reenvia(Retorno, TempoLimite);
        fsWAKCounter = 0;
      } else {
        // Otherwise the printer is given 50 ms and asked again, with no limit on the count in this
        // branch.
        ++fsWAKCounter;
        d.GravaLog("                RX <- " + Retorno + " (" + std::to_string(fsWAKCounter) + ")", true);
        EscECFEspera(50);
        PedeStatus(Retorno, TempoLimite);
      }
    } else {
      fsWAKCounter = 0;
      // In a full answer without error, a clear low bit in the first return byte means more blocks
      // follow: 0 asks for the next one, 1 ends the answer. The parameters already split stay in
      // the list.
      if (primeiro == kEscECFSOH && resposta.CAT() == 0 && (resposta.RET().ECF() & 0x01) == 0) {
        char tbr[16];
        std::snprintf(tbr, sizeof tbr, "%04d", resposta.TBR());
        d.GravaLog(std::string("     ") + tbr + " bytes RX <- " + Retorno, true);
        ++fsSPR;
        PedeStatus(Retorno, TempoLimite);
        completa = false;
      }
    }
  }

  // Reached when the status deadline passes without a complete answer. The failure count is shared
  // with the sequence check above and stops these retries at five.
  if (!completa && fsTimeOutStatus > 0 && platform::Now() > fsTimeOutStatus && fsFalhas < 5) {
    ++fsFalhas;
    d.GravaLog("         Falha: " + std::to_string(fsFalhas));
    d.fpDevice->Limpar();
    EscECFEspera(50);
    // Command 21, and command 26 on its first failure, only have their status asked again; the
    // others are sent whole. That path must renew the short deadline itself, because Reenvia
    // leaves it expired.
    if ((comando.CMD() == 26 && fsFalhas == 1) || comando.CMD() == 21) {
      PedeStatus(Retorno, TempoLimite);
    } else {
      Reenvia(Retorno, TempoLimite);
      fsTimeOutStatus = platform::Now() + DUVIvUZEClass::PrazoResposta(1);
    }
  }
  return completa;
}

// --- through Epson's library -------------------------------------------------------------------

DUVIvUZEEscECFProtocoloEpsonDLL::DUVIvUZEEscECFProtocoloEpsonDLL(DUVIvUZEEscECF* driver)
    : DUVIvUZEEscECFProtocolo(driver), fsSaida(65537, '\0') {
  const std::string pasta = driver->GetPathDLL();
  fsBiblioteca.Load(kEscECFBiblioteca, "", pasta, core::GetPathAtual());
  // Pairs each exported name with the member that receives its address, so one loop can resolve
  // and check them all.
  const std::pair<const char*, void**> pontos[] = {
      {"EPSON_Serial_Abrir_Porta", &xEPSON_Serial_Abrir_Porta},
      {"EPSON_Serial_Fechar_Porta", &xEPSON_Serial_Fechar_Porta},
      {"EPSON_Send_From_FileEX", &xEPSON_Send_From_FileEX},
  };
  for (const auto& [nome, ponto] : pontos) {
    // An address already set is kept. A function that can't be found throws, so no object exists
    // with an entry point missing.
    if (*ponto != nullptr) continue;
    *ponto = fsBiblioteca.Function(nome);
    if (*ponto == nullptr)
      throw EZUZiECFErro(std::string("Erro ao carregar a função:") + nome + " de: " + kEscECFBiblioteca);
  }
}

void DUVIvUZEEscECFProtocoloEpsonDLL::Ativar() {
  DUVIvUZEEscECF& d = *fpECFEscECF;
  d.fpPaginaDeCodigo = 852;
  d.GravaLog("   xEPSON_Serial_Abrir_Porta( 115200, 0 )");
  // The library opens the port itself, and this comes before AtivarDevice so that a failure leaves
  // the driver's own activation undone.
  const int ret = reinterpret_cast<int (*)(int, int)>(xEPSON_Serial_Abrir_Porta)(115200, 0);
  if (ret != 0)
    throw EZUZiECFErro("Erro: " + std::to_string(ret) + " ao abrir a Porta: " +
                       (d.fpDevice != nullptr ? d.fpDevice->GetPorta() : std::string()) + ", usando: " +
                       kEscECFBiblioteca);
  d.AtivarDevice();
}

void DUVIvUZEEscECFProtocoloEpsonDLL::Desativar() {
  DUVIvUZEEscECF& d = *fpECFEscECF;
  d.GravaLog("   xEPSON_Serial_Fechar_Porta");
  const int ret = reinterpret_cast<int (*)()>(xEPSON_Serial_Fechar_Porta)();
  // The driver is let go whatever the library says; its failure is still reported.
  d.DUVIvUZEClass::Desativar();
  if (ret != 0)
    throw EZUZiECFErro("Erro: " + std::to_string(ret) + " ao Fechar a PortaPorta: " +
                       (d.fpDevice != nullptr ? d.fpDevice->GetPorta() : std::string()) + ", usando: " +
                       kEscECFBiblioteca);
}

// The library handles the exchange, so there is no synchronisation, sequence number or repeat
// here. The answer is translated into the same Resposta object that the serial path fills.
std::string DUVIvUZEEscECFProtocoloEpsonDLL::EnviaComando_ECF(const std::string& cmd) {
  DUVIvUZEEscECF& d = *fpECFEscECF;
  if (!cmd.empty()) PreparaCmd(cmd);
  d.Resposta().Clear(true);
  // The command goes as two hex digits and a bar before the parameters: CMD 26 with the parameter
  // "A" gives "1A|A|".
  std::string texto = EscECFByteHex(d.Comando().CMD()) + "|" + d.Comando().ParametrosCrus();
  // Clearing the buffer removes the previous answer and lets strnlen find the end of the new one.
  std::fill(fsSaida.begin(), fsSaida.end(), '\0');
  // The text is passed as a C string, which would end at the first zero byte, so each one is
  // replaced by a visible mark.
  for (size_t p; (p = texto.find('\0')) != std::string::npos;) texto.replace(p, 1, "[NULL]");
  d.GravaLog("   xEPSON_Send_From_FileEX -> " + texto, true);
  const int codigo =
      reinterpret_cast<int (*)(const char*, char*)>(xEPSON_Send_From_FileEX)(texto.c_str(), fsSaida.data());
  d.fpComandoEnviado = texto;
  std::string resposta(fsSaida.data(), strnlen(fsSaida.data(), fsSaida.size()));
  while (!resposta.empty() && static_cast<unsigned char>(resposta.back()) <= ' ') resposta.pop_back();
  d.fpRespostaComando = resposta;
  d.GravaLog("      Resp: " + std::to_string(codigo) + "  Retorno:" + resposta, true);
  // A nonzero code that comes with text is not thrown here: the text carries the printer's own
  // status, which TrataErro judges below.
  if (codigo != 0 && resposta.empty())
    throw EZUZiECFErro("Erro: " + std::to_string(codigo) + " ao executar EPSON_Send_From_FileEX");
  std::vector<std::string> campos;
  size_t inicio = 0;
  for (size_t barra; (barra = resposta.find('|', inicio)) != std::string::npos; inicio = barra + 1)
    campos.push_back(resposta.substr(inicio, barra - inicio));
  // The last field is added even when empty, unlike in SetResposta.
  campos.push_back(resposta.substr(inicio));
  // The first five fields are the category and the four return bytes; the parameters come after
  // them.
  if (campos.size() < 5) throw EZUZiECFCMDInvalido("Resposta Inválida de EPSON_Send_From_FileEX");
  // A status field that is no decimal number is a garbled answer, never a status 0 (success).
  auto numero = [&](size_t i) {
    int32_t n = 0;
    if (!TryInteiroECF(platform::Trim(campos[i]), n))
      throw EZUZiECFCMDInvalido("Resposta Inválida de EPSON_Send_From_FileEX");
    return static_cast<uint8_t>(n);
  };
  DUVIvUZEEscECFRET ret;
  ret.Define(numero(1), numero(2), numero(3), numero(4));
  size_t quinta = 0;
  // Finds the fifth bar, after which the parameter text starts: "0|0|0|0|0|A|B" gives "A|B". With
  // only five fields there are four bars, and the text is empty.
  for (int n = 0; n < 5 && quinta != std::string::npos; ++n) quinta = resposta.find('|', n == 0 ? 0 : quinta + 1);
  const std::string brs = quinta == std::string::npos ? "" : resposta.substr(quinta + 1);
  d.Resposta().SetRespostaDLL(resposta, numero(0), ret, brs, std::vector<std::string>(campos.begin() + 5, campos.end()));
  // False rules out a repeat, so an error either throws or, for category 12, goes to the
  // out-of-paper handler.
  TrataErro(false);
  return resposta;
}

// --- the driver's error text -------------------------------------------------------------------

std::string DUVIvUZEEscECF::TraduzErroMsg(const DUVIvUZEEscECFResposta& R) const {
  const uint8_t c = R.CAT();
  const uint8_t m = R.RET().ECF();
  // Reason 0 looks up the category's own name; a category without a row leaves the name blank.
  const char* categoria = EscECFTexto(c, 0);
  std::string texto = "Categoria: " + std::to_string(c) + "-" + (categoria != nullptr ? categoria : "") +
                      "\r\nMotivo: " + std::to_string(m);
  std::string motivo;
  // The reasons of category 16 depend on the maker and also on the third return byte. For a maker
  // other than these two, only the number is shown.
  if (c == 16) {
    if (IsEpson())
      motivo = DescricaoRetornoEpson(R.RET().SPR(), m);
    else if (IsDaruma())
      motivo = DescricaoRetornoDaruma(R.RET().SPR(), m);
  } else if (m != 0) {
    // Reason 0 is not looked up, because it would repeat the category's name as the reason.
    if (const char* t = EscECFTexto(c, m)) motivo = t;
  }
  if (!motivo.empty()) texto += "-" + motivo;
  return texto;
}

}  // namespace vx::fiscalprinter
