/*
 * Runs the command cycle with the printer: PreparaCmd frames a command, EnviaComando_ECF sends it
 * until a valid ACK comes back, splits the answer into status bytes and data, and turns error
 * statuses into exceptions. Two shared fields steer this cycle: fs25MFD picks the prefix and the
 * number of status bytes, and fsBytesResp gives the length of the data, a negative value meaning
 * text that runs up to an ETX byte. Ativar settles fs25MFD first, because register reads through
 * RetornaInfoECF depend on it. The free functions turn formatting tags, bar codes and field values
 * into the bytes that commands carry.
 */
#include "fiscalprinter/drivers/bematech/bematech.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/bematech/bematech_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

struct TBematechRegistro {
  int32_t Registrador;
  int32_t Bytes;
  bool BCD;
};
// Must stay sorted by Registrador in ascending order: BematechFormaRegistro finds its row by
// binary search and would miss rows that are out of order.
constexpr TBematechRegistro kBematechRegistros[] = {
#include "fiscalprinter/drivers/bematech/bematech_registradores.inc"
};

constexpr char kBemaSTX = '\x02';
constexpr char kBemaESC = '\x1B';
constexpr char kBemaFS = '\x1C';

std::string BemaHora() { return core::FormatDateTime("hh:nn:ss:zzz", platform::Now()); }

// With the retry question off for one probe; the flag comes back whatever happens.
template <class F>
auto BemaSemRetentar(DUVIvUZEClass& driver, F&& f) {
  // Keeps the previous setting instead of assuming true, so a caller that had already switched the
  // question off finds it still off.
  const bool anterior = driver.Retentar();
  driver.SetRetentar(false);
  try {
    auto r = f();
    driver.SetRetentar(anterior);
    return r;
  } catch (...) {
    driver.SetRetentar(anterior);
    throw;
  }
}

}  // namespace

// --- shared helpers ----------------------------------------------------------------------------

std::string BematechBCDParaDigitos(const std::string& bcd) {
  static const char* const kDigitos = "0123456789ABCDEF";
  std::string r;
  r.reserve(bcd.size() * 2);
  for (unsigned char c : bcd) {
    r += kDigitos[c >> 4];
    r += kDigitos[c & 0x0F];
  }
  return r;
}

// A register without a row in the table is taken as two BCD bytes, that is, four digits. The
// outputs are set on both paths, so callers need no defaults of their own.
void BematechFormaRegistro(int32_t registrador, int32_t& bytes, bool& bcd) {
  const auto* fim = std::end(kBematechRegistros);
  const auto* it = std::lower_bound(std::begin(kBematechRegistros), fim, registrador,
                                    [](const TBematechRegistro& r, int32_t n) { return r.Registrador < n; });
  if (it != fim && it->Registrador == registrador) {
    bytes = it->Bytes;
    bcd = it->BCD;
  } else {
    bytes = 2;
    bcd = true;
  }
}

// Exact-width text field: longer text is cut and shorter text gets blanks on the right, so "AB"
// with width 4 becomes "AB" and two blanks.
std::string BemaTexto(const std::string& texto, size_t largura) {
  std::string r = texto.substr(0, std::min(texto.size(), largura));
  r.resize(largura, ' ');
  return r;
}

// Exact-width digit field, filled with zeros on the left: "42" with width 6 gives "000042". Input
// that is too long keeps its first digits, so "1234567" with width 6 gives "123456".
std::string BemaZeros(const std::string& digitos, size_t largura) {
  if (digitos.size() >= largura) return digitos.substr(0, largura);
  return std::string(largura - digitos.size(), '0') + digitos;
}

std::string BemaNumero(const platform::Decimal& valor, int32_t decimais, size_t largura) {
  return EscreveCampoECF(valor, devices::CampoNumerico("bematech", decimais, static_cast<int32_t>(largura)));
}

// Reads a digit string with an implied decimal point: "0012345" with 2 decimals gives 123.45.
// Blank text and text that does not fit a 64-bit integer give 0.
double BemaDigitosValor(const std::string& digitos, int32_t decimais) {
  // Digits past 64 bits are no number here: a register's BCD of blanks reads so.
  int64_t n = 0;
  const std::string t = platform::Trim(digitos);
  if (t.empty() || !TryInteiro64ECF(t, n)) return 0;
  double v = static_cast<double>(n);
  for (int32_t i = 0; i < decimais; ++i) v /= 10;
  return ValorECFLimitado(v, t);
}

// --- tags --------------------------------------------------------------------------------------

std::string BematechTraduzirTag(const std::string& ATag) {
  // The split literals such as "\x1B" "E" are needed because a hex escape takes in every hex digit
  // that follows; written in one piece, the letter or digit would become part of the escape.
  static const std::pair<const char*, const char*> kTags[] = {
      {"<e>", "\x0E"},      {"</e>", "\x14"},     {"<n>", "\x1B" "E"}, {"</n>", "\x1B" "F"},
      {"<s>", "\x1B-\x01"}, {"</s>", "\x1B-\x00"}, {"<c>", "\x1B\x0F"}, {"</c>", "\x12"},
      {"<i>", "\x1B" "4"},  {"</i>", "\x1B" "5"},
  };
  const std::string tag = platform::LowerAscii(ATag);
  for (const auto& [nome, bytes] : kTags) {
    // "</s>" ends in a zero byte, which the literal cannot carry.
    if (tag == nome) return tag == "</s>" ? std::string("\x1B-\x00", 3) : std::string(bytes);
  }
  return "";
}

std::string BematechTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo,
                                     const devices::DUVIvUZEConfigBarras& Barras, bool IsEscECF,
                                     const std::string& NumVersao) {
  // Version "010000" reads as 10000 and so counts as old firmware. A version that is no number
  // falls back to 0 and counts as old too. The ESC/ECF driver is exempt from this test.
  const bool is010000 = !IsEscECF && InteiroECFDef(platform::Trim(NumVersao), 0) < 10001;
  const std::string tag = platform::LowerAscii(ATag);
  char tipo = 0;
  size_t fixo = 0;
  bool marcas = false;
  // The fixed lengths leave out the check digit: 7 for EAN-8, 12 for EAN-13, 11 for UPC-A. Types
  // without a fixed length go out as long as they come.
  if (tag == "<ean8>") tipo = 'D', fixo = 7;
  else if (tag == "<ean13>") tipo = 'C', fixo = 12;
  else if (tag == "<inter>") tipo = 'F';
  else if (tag == "<code93>") tipo = 'H';
  else if (tag == "<code128>") tipo = 'I';
  else if (tag == "<upca>") tipo = 'A', fixo = 11;
  else if (tag == "<msi>") tipo = static_cast<char>(0x82);
  else if (tag == "<code39>" || tag == "<codabar>") {
    // Old firmware gets no bytes at all for these two types, so neither the bar code nor its raw
    // content is printed.
    if (is010000) return "";
    tipo = tag == "<code39>" ? 'E' : 'G';
    marcas = !IsEscECF;
  } else {
    return Conteudo;
  }
  std::string codigo = platform::Trim(Conteudo);
  // BemaZeros also cuts, so a full 13-digit EAN loses its last digit here: "7891234567895" goes
  // out as "789123456789".
  if (fixo > 0) codigo = BemaZeros(codigo, fixo);
  if (marcas) {
    // Adds just the asterisks that are missing: "ABC" and "*ABC" both become "*ABC*". The size
    // test below keeps a lone "*" from counting as both the start and the end mark.
    if (codigo.empty() || codigo.front() != '*') codigo.insert(0, 1, '*');
    if (codigo.size() < 2 || codigo.back() != '*') codigo += '*';
  }
  // Zero means not configured and takes the default, while other values are forced into range: a
  // width of 7 becomes 4, a height of 300 becomes 255, the most its single byte can hold.
  const int largura = Barras.LarguraLinha == 0 ? 2 : std::clamp(Barras.LarguraLinha, 2, 4);
  const int altura = Barras.Altura == 0 ? 50 : std::clamp(Barras.Altura, 1, 255);
  const int margem = Barras.Margem;
  std::string r;
  r += "\x1Dw";
  r += static_cast<char>(largura);
  r += "\x1Dh";
  r += static_cast<char>(altura);
  r += "\x1Dk\x84";
  // The margin takes two bytes, low byte first: 300 is sent as 2C 01.
  r += static_cast<char>(margem & 0xFF);
  r += static_cast<char>((margem >> 8) & 0xFF);
  r += "\x1DH";
  r += static_cast<char>(Barras.MostrarCodigo ? 2 : 0);
  r += "\x1Dk";
  r += tipo;
  r += static_cast<char>(codigo.size() & 0xFF);
  return r + codigo;
}

std::string DEZOrUZODivurora::TraduzirTag(const std::string& ATag) { return BematechTraduzirTag(ATag); }

std::string DEZOrUZODivurora::TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) {
  // GetNumVersao asks the printer when no version is cached yet, so translating a block tag can
  // itself cause a register read.
  return BematechTraduzirTagBloco(ATag, ConteudoBloco, ConfigBarras(), false, GetNumVersao());
}

// --- creation and framing ----------------------------------------------------------------------

DEZOrUZODivurora::DEZOrUZODivurora(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  fpModeloStr = "Bematech";
  fpRFDID = "BE";
  fpPaginaDeCodigo = 850;
  fpIdentificaConsumidorRodape = true;
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsRTS_CTS);
}

// Builds the frame around a command. A command that already starts with ESC or FS keeps its own
// prefix; others get the one for the current framing. The length counts the prefix and the two sum
// bytes, but not STX or itself; the sum covers the prefix and the command. With MFD framing the
// status request 13 becomes 1C 13, its length 4 and its sum 2F, so the frame is 02 04 00 1C 13 2F
// 00.
std::string DEZOrUZODivurora::PreparaCmd(const std::string& cmd) const {
  if (cmd.empty()) return "";
  std::string c = cmd;
  if (c[0] != kBemaESC && c[0] != kBemaFS) c.insert(0, 1, fs25MFD ? kBemaFS : kBemaESC);
  uint32_t soma = 0;
  for (unsigned char b : c) soma += b;
  const size_t len = c.size() + 2;
  std::string f;
  f += kBemaSTX;
  f += static_cast<char>(len & 0xFF);
  f += static_cast<char>((len >> 8) & 0xFF);
  f += c;
  f += static_cast<char>(soma & 0xFF);
  f += static_cast<char>((soma >> 8) & 0xFF);
  return f;
}

// --- command cycle -----------------------------------------------------------------------------

std::string DEZOrUZODivurora::EnviaComando_ECF(const std::string& cmd) {
  // Resets fsBytesResp on the way out, also when an exception leaves the method, so a length set
  // for one command cannot be applied to the next. Callers therefore set it before each command
  // that returns data.
  struct Zera {
    int32_t& n;
    ~Zera() { n = 0; }
  } zera{fsBytesResp};
  fsACK = fsST1 = fsST2 = fsST3 = 0;
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  fsFalhasFimImpressao = 0;
  const bool pediuStatus = cmd == "\x13";
  const std::string frame = PreparaCmd(cmd);
  if (fpDevice != nullptr && fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
  int32_t falhas = 0;
  // Repeats until an ACK of 6 or 255. The first two failures are retried after 100 ms without
  // asking; from the third on, the retry question decides, and a refusal rethrows the failure. The
  // count is not reset in between, so each further failure asks again.
  while (!ACKValido(fsACK)) {
    fsACK = 0;
    if (fpDevice != nullptr) fpDevice->Limpar();
    if (!TransmiteComando(frame)) continue;
    if (fpDevice == nullptr) return "";
    try {
      try {
        fsACK = fpDevice->LeByte(std::max(1, GetTimeOut()) * 1000);
      } catch (const std::exception&) {
        fsACK = 0;
      }
      GravaLog("   " + BemaHora() + " RX <- ACK = " + std::to_string(fsACK) + " Falha: " + std::to_string(falhas));
      if (fsACK == 0) throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não responde (ACK = 0)");
      if (fsACK == 21)
        throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não reconheceu o Comando\r\n (ACK = 21)");
      if (!ACKValido(fsACK))
        throw EZUZiECFSemResposta("Erro. Resposta da Impressora " + fpModeloStr + " inválida\r\n (ACK = " +
                                  std::to_string(fsACK) + ")");
    } catch (const EZUZiECFSemResposta& e) {
      // Late bytes from the failed attempt are dropped, or the next read could take one of them
      // for the ACK.
      fpDevice->Limpar();
      ++falhas;
      if (falhas < 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      } else if (!DoOnMsgRetentar(e.Message() + "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                                                 "experimente desligar a impressora durante 5 seg,\r\n"
                                                 "liga-la novamente, e repetir a operação...",
                                  "LerACK")) {
        throw;
      }
      fsACK = 0;
    }
  }
  // Recorded after the ACK, so it stays empty while the printer has not accepted the command.
  fpComandoEnviado = frame;
  LeResposta();

  const std::string& r = fpRespostaComando;
  // Positions count from 1, and a position past the end of the answer reads as 0, which keeps a
  // short answer from being indexed out of bounds.
  auto byte = [&](int32_t pos) { return pos >= 1 && static_cast<size_t>(pos) <= r.size() ? static_cast<uint8_t>(r[pos - 1]) : 0; };
  std::string resultado;
  int32_t stl = 0, sth = 0;
  // With a known length the data comes first and the status bytes follow it: for 2 data bytes, ST1
  // is byte 3 and ST2 byte 4, with the extended status in bytes 5 and 6 under MFD framing.
  if (fsBytesResp >= 0) {
    fsST1 = byte(fsBytesResp + 1);
    fsST2 = byte(fsBytesResp + 2);
    if (fs25MFD) {
      stl = byte(fsBytesResp + 3);
      sth = byte(fsBytesResp + 4);
    }
    resultado = r.substr(0, std::min(r.size(), static_cast<size_t>(fsBytesResp)));
  } else {
    // With a negative length the order is reversed: status first, then the text, then one closing
    // byte that is cut off. In classic framing 00 00 41 42 03 gives "AB".
    fsST1 = byte(1);
    fsST2 = byte(2);
    const size_t inicio = fs25MFD ? 4 : 2;
    if (fs25MFD) {
      stl = byte(3);
      sth = byte(4);
    }
    if (r.size() > inicio + 1) resultado = r.substr(inicio, r.size() - inicio - 1);
  }
  if (fs25MFD) fsST3 = sth * 256 + stl;

  std::string texto;
  const bool erroST = fsST1 + fsST2 != 0;
  if (fs25MFD) {
    // The range test protects the index into kErrosST3. An extended status alone is no error: ST1
    // or ST2 must be set as well.
    if (fsST3 >= 1 && fsST3 <= 218 && erroST) texto = std::string(kErrosST3[fsST3]) + "\r\n";
  }
  // An MFD printer whose extended status has no text still reports its error through ST1 and
  // ST2, so those bits speak for it instead of the error passing as success.
  if (!fs25MFD || (texto.empty() && erroST)) {
    for (int bit = 0; bit < 8; ++bit) {
      // Bit 6 of ST1 is not reported as an error, and bit 1 is let through when the command was
      // the status request itself, so that asking for the status does not fail on it.
      if (bit != 6 && (fsST1 & (1 << bit)) != 0 && !(pediuStatus && bit == 1))
        texto += std::string(kErrosST1[bit]) + "\r\n";
      if ((fsST2 & (1 << bit)) != 0) texto += std::string(kErrosST2[bit]) + "\r\n";
    }
  }
  if (!texto.empty()) throw EZUZiECFSemResposta("Erro retornado pela Impressora: " + fpModeloStr + "\r\n\r\n" + texto);
  if (fsIntervaloAposComando > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fsIntervaloAposComando));
  return resultado;
}

bool DEZOrUZODivurora::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) {
  // Data and status bytes arrive together, so 9 data bytes need 13 bytes under MFD framing and 11
  // in classic framing.
  if (fsBytesResp >= 0) return static_cast<int32_t>(Retorno.size()) >= fsBytesResp + (fs25MFD ? 4 : 2);
  // An error status carries no data; with MFD framing the extended status comes with it, so
  // the answer is whole only once all its status bytes are here.
  const size_t status = fs25MFD ? 4 : 2;
  if (Retorno.size() >= 2 && (Retorno[0] != '\0' || Retorno[1] != '\0')) return Retorno.size() >= status;
  // Looks for the ETX among the last six bytes, so an early 03 in a long answer does not end it.
  const size_t desde = Retorno.size() > 6 ? Retorno.size() - 6 : 0;
  if (Retorno.size() < status || Retorno.find('\x03', desde) == std::string::npos) return false;
  std::string mais;
  try {
    // An ETX alone does not prove the end. The answer is complete when a further second brings
    // nothing; otherwise the new bytes are added, the deadline moves on and the caller has to
    // check again.
    mais = fpDevice->LeString(1000);
  } catch (const std::exception&) {
    mais.clear();
  }
  if (mais.empty()) return true;
  Retorno += mais;
  TempoLimite = platform::Now() + PrazoResposta();
  return false;
}

bool DEZOrUZODivurora::VerificaFimImpressao(platform::TDateTime& TempoLimite) {
  bool fim = false;
  if (!EmLinha(1)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    GravaLog("   " + BemaHora() + " VerificaFimImpressao: ECF fora de linha");
  } else {
    int32_t ack = 0;
    try {
      GravaLog("   " + BemaHora() + " VerificaFimImpressao: Pedindo o Status (19)");
      fpDevice->Limpar();
      fpDevice->EnviaString(PreparaCmd("\x13"));
      try {
        ack = fpDevice->LeByte(1500);
      } catch (const std::exception&) {
        ack = 0;
      }
      if (!ACKValido(ack)) throw EZUZiECFErro("ACK não válido");
      GravaLog("   " + BemaHora() + " VerificaFimImpressao: ACK = " + std::to_string(ack) + ", OK... Aguardando ST1 e ST2");
      TempoLimite = platform::Now() + PrazoResposta();
      // A valid ACK shows that the printer is alive, so both the deadline and the failure count
      // start over.
      fsFalhasFimImpressao = 0;
      fim = fpDevice->LeString(2000, 2).size() == 2;
    } catch (const platform::Exception& e) {
      // Failures count just for commands with a negative length and without a valid ACK. The
      // eleventh in a row raises the error below; being off line adds nothing to the count.
      if (!ACKValido(ack) && fsBytesResp < 0) ++fsFalhasFimImpressao;
      GravaLog("   " + BemaHora() + " VerificaFimImpressao: ACK = " + std::to_string(ack) + " - Falhas = " +
                   std::to_string(fsFalhasFimImpressao) + " - Erro: " + e.ClassName() + " " + e.Message(),
               true);
    } catch (const std::exception& e) {
      if (!ACKValido(ack) && fsBytesResp < 0) ++fsFalhasFimImpressao;
      GravaLog("   " + BemaHora() + " VerificaFimImpressao: ACK = " + std::to_string(ack) + " - Falhas = " +
                   std::to_string(fsFalhasFimImpressao) + " - Erro: " + e.what(),
               true);
    }
  }
  if (fsFalhasFimImpressao > 10)
    throw EZUZiECFSemResposta("VerificaFimImpressao: Impressora " + fpModeloStr + " não está em linha");
  return fim;
}

// --- registers ---------------------------------------------------------------------------------

std::string DEZOrUZODivurora::RetornaInfoECF(const std::string& Registrador) {
  // The register number travels as one byte, and text that is no number selects register 0.
  const int32_t n = core::StrToIntDef(platform::Trim(Registrador), 0) & 0xFF;
  int32_t bytes = 2;
  bool bcd = true;
  BematechFormaRegistro(n, bytes, bcd);
  // Has to be set right before the command, since EnviaComando_ECF clears it when it ends.
  fsBytesResp = bytes;
  const std::string r = EnviaComando(std::string("#") + static_cast<char>(n));
  if (!bcd) return r;
  // A nibble above 9 is no decimal digit: the register's number cannot be read, and taking
  // it for 0 would report a wrong grand total or counter as read.
  const std::string digitos = BematechBCDParaDigitos(r);
  if (digitos.find_first_not_of("0123456789") != std::string::npos)
    throw EZUZiECFSemResposta("Resposta do ECF inválida (registrador " + std::to_string(n) + ": " +
                              platform::BytesToHex(r) + ")");
  return platform::Trim(digitos);
}

uint8_t DEZOrUZODivurora::RegistroByte(int32_t registrador, uint8_t falha) {
  try {
    const std::string r = RetornaInfoECF(std::to_string(registrador));
    return r.empty() ? falha : static_cast<uint8_t>(r[0]);
  } catch (const EZUZiECFErro&) {
    return falha;
  }
}

std::string DEZOrUZODivurora::RegistroNumerico(int32_t registrador) {
  return platform::Trim(RetornaInfoECF(std::to_string(registrador)));
}

// --- version and generation --------------------------------------------------------------------

std::string DEZOrUZODivurora::GetNumVersao() {
  if (!fsNumVersao.empty()) return fsNumVersao;
  const bool anterior = Retentar();
  SetRetentar(false);
  bool temVersao = false;
  try {
    fsNumVersao = RegistroNumerico(41);
    fs25MFD = true;
    temVersao = true;
    try {
      const std::string id = RegistroNumerico(60);
      fsSubModeloECF = id.size() > 15 ? id.substr(15, 20) : "";
      fpTermica = id.find("TH ") != std::string::npos || id.find("VIRTUAL ") != std::string::npos;
      fpMFD = fpTermica;
    } catch (const EZUZiECFErro&) {  // NOLINT(bugprone-empty-catch): the flags stay as they were
    }
  } catch (const EZUZiECFErro&) {
    temVersao = false;
  }
  SetRetentar(anterior);
  if (!temVersao) {
    fpMFD = false;
    fsNumVersao = RegistroNumerico(1);
  }
  return fsNumVersao;
}

std::string DEZOrUZODivurora::GetSubModeloECF() {
  if (!fs25MFD) {
    fsSubModeloECF.clear();
    return "";
  }
  if (fsSubModeloECF.empty()) fsSubModeloECF = RegistroNumerico(60);
  return fsSubModeloECF;
}

// --- activation --------------------------------------------------------------------------------

void DEZOrUZODivurora::Ativar() {
  if (fpAtivo) return;
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  // The caches are emptied after the base class is active and before the first command, so nothing
  // remembered from an earlier connection is taken for this printer's data.
  DUVIvUZEClass::Ativar();
  fsNumVersao.clear();
  fsNumECF.clear();
  fsNumLoja.clear();
  fsNumCRO.clear();
  fsSubModeloECF.clear();
  fpMFD = fpTermica = false;
  fsArredonda = ' ';
  fsTotalizadoresParciais.clear();
  fsNumCOOInicial.clear();
  fsNFCodCNF.clear();
  fsNFCodFPG.clear();
  fsNFValor = DecimalECF(0);
  fsProp.clear();
  try {
    // Tries MFD framing first with the retry question off, as an older printer is expected to fail
    // here, and falls back to classic framing with the question back in force.
    fs25MFD = true;
    try {
      BemaSemRetentar(*this, [&] { return EnviaComando("\x13"); });
    } catch (const std::exception&) {
      fs25MFD = false;
      EnviaComando("\x13");
    }
    if (!ACKValido(fsACK)) throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
    GetNumVersao();
    GetProp();
    if (GetNumSerie().rfind("5708", 0) == 0) fpColunas = 40;
  } catch (...) {
    // A half-finished activation is undone before the error goes on, so the driver is not left
    // active.
    Desativar();
    throw;
  }
}

}  // namespace vx::fiscalprinter
