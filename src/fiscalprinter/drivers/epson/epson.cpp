/*
 * Builds command frames for an Epson fiscal printer, sends them over a serial device or through a
 * library, and turns the answer into status words, a return code and parameters. A command is
 * filled field by field in fsEpsonComando, or split from one text by PreparaCmd; EnviaComando_ECF
 * then sends it and reads the outcome from fsEpsonResposta. On the serial path VerificaFimLeitura
 * decides when the received bytes form the answer, acknowledges them and matches the sequence
 * number with the command. Setting a command clears its previous extension, parameters and
 * timeout, so those come after it.
 */
#include "fiscalprinter/drivers/epson/epson.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

struct TEpsonRetorno {
  uint16_t Codigo;
  const char* Texto;
};
// Must stay in ascending order of Codigo, because DescricaoRetornoEpson does a binary search. It
// must also hold FFFF, the entry used for codes that are not found.
constexpr TEpsonRetorno kEpsonRetornos[] = {
#include "fiscalprinter/drivers/epson/epson_retornos.inc"
};

constexpr char kEpsonSTX = '\x02';
constexpr char kEpsonETX = '\x03';
constexpr char kEpsonESC = '\x1B';
constexpr char kEpsonFS = '\x1C';
// What the printer sends while it is still working on a command.
const std::string kEpsonBlocoOcupado = std::string("\x02\x80\x03", 3) + "0085";

// Covers STX, ETX and the range 1A to 1F, which includes ESC and FS themselves. InsertEsc and
// RemoveEsc share this test, so what one adds the other takes away.
bool EpsonPrecisaEsc(unsigned char b) { return b == 0x02 || b == 0x03 || (b >= 0x1A && b <= 0x1F); }

// The two bytes of four hexadecimal digits, escaped; two characters stay as they are.
std::string EpsonCodigo(const std::string& Value, const char* erro) {
  const std::string v = platform::Trim(Value);
  if (v.size() == 2) return v;
  std::string bytes;
  if (v.size() != 4 || !platform::HexToBytes(v, bytes)) throw EZUZiECFErro(erro);
  // Escaping can make the code longer than two bytes: "0802" becomes 08 1B 02.
  return InsertEsc(bytes);
}

// A binary field as the number its bytes spell in hexadecimal.
int32_t EpsonCampoHex(const std::string& campo, const char* erro) {
  const std::string hex = platform::BytesToHex(campo);
  // More than eight digits, that is four bytes, would not fit the 32-bit result. The bytes 00 80
  // give "0080", hence 128.
  if (hex.empty() || hex.size() > 8)
    throw EZUZiECFErro(std::string(erro) + "\r\n'" + hex + "' is not a valid integer value");
  return static_cast<int32_t>(std::stoul(hex, nullptr, 16));
}

// Looks for ETX from the end, since escaped data may hold that byte too, and wants exactly four
// checksum characters after it. The shortest block that passes has seven bytes: STX, one byte, ETX
// and the checksum.
bool EpsonBlocoCompleto(const std::string& r) {
  if (r.size() <= 6 || r[0] != kEpsonSTX) return false;
  const size_t etx = r.rfind(kEpsonETX);
  return etx != std::string::npos && r.size() == etx + 1 + 4;
}

}  // namespace

// --- free routines -----------------------------------------------------------------------------

std::string EpsonCheckSum(const std::string& Dados) {
  // Adds up every byte given, STX and ETX included, and writes the sum as at least four uppercase
  // hexadecimal digits: 02 80 03 gives "0085".
  uint64_t soma = 0;
  for (unsigned char c : Dados) soma += c;
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04llX", static_cast<unsigned long long>(soma));
  return buf;
}

std::string InsertEsc(const std::string& Campo) {
  std::string r;
  r.reserve(Campo.size());
  for (char c : Campo) {
    if (EpsonPrecisaEsc(static_cast<unsigned char>(c))) r += kEpsonESC;
    r += c;
  }
  return r;
}

std::string RemoveEsc(const std::string& Campo) {
  std::string r;
  r.reserve(Campo.size());
  for (size_t i = 0; i < Campo.size(); ++i) {
    // An ESC is dropped only before a byte that InsertEsc would have escaped, and that byte is
    // then copied without being tested again. So 1B 1B 1C gives 1B 1C, while 1B 41 or an ESC at
    // the very end stays as it is.
    if (Campo[i] == kEpsonESC && i + 1 < Campo.size() && EpsonPrecisaEsc(static_cast<unsigned char>(Campo[i + 1])))
      ++i;
    r += Campo[i];
  }
  return r;
}

std::string DescricaoRetornoEpson(uint8_t Byte1, uint8_t Byte2) {
  const uint16_t codigo = static_cast<uint16_t>(Byte1 << 8 | Byte2);
  // The empty text is how EnviaComando_ECF recognises success, so no error code may lead to it.
  if (codigo == 0) return "";
  const auto* fim = std::end(kEpsonRetornos);
  const auto* it = std::lower_bound(std::begin(kEpsonRetornos), fim, codigo,
                                    [](const TEpsonRetorno& r, uint16_t c) { return r.Codigo < c; });
  if (it != fim && it->Codigo == codigo) return it->Texto;
  // A code without an entry takes the text of FFFF. Without that entry in the table this call
  // would repeat itself without end.
  return DescricaoRetornoEpson(0xFF, 0xFF);
}

// --- command -----------------------------------------------------------------------------------

void DUVIvUZEEpsonComando::SetComando(const std::string& Value) {
  // After 255 the counter goes back to 129, not 0. The frame carries this byte unescaped, so the
  // restart must stay clear of 02, 03 and 1A to 1F.
  fsSeq = fsSeq < 255 ? static_cast<uint8_t>(fsSeq + 1) : 129;
  fsComando = EpsonCodigo(Value, "Comando Epson deve ter 4 Caracteres em Hexadecimal");
  fsParams.clear();
  // Two zero bytes stand for extension "0000", so a command without an extension of its own still
  // sends the field.
  fsExtensao = std::string(2, '\0');
  fsTimeOut = 0;
}

void DUVIvUZEEpsonComando::SetExtensao(const std::string& Value) {
  fsExtensao = EpsonCodigo(Value, "Extensao de Comando Epson deve ter 4 Caracteres em Hexadecimal");
}

// Escaping happens on entry, so fsParams holds fields ready for the serial frame; GetFrameEnvioDLL
// has to undo it.
void DUVIvUZEEpsonComando::AddParamString(const std::string& AString) { fsParams.push_back(InsertEsc(AString)); }

// Digits and a minus sign are never control bytes, so no escaping is needed.
void DUVIvUZEEpsonComando::AddParamInteger(int32_t AInteger) { fsParams.push_back(std::to_string(AInteger)); }

void DUVIvUZEEpsonComando::AddParamDouble(int32_t CasasDecimais, const platform::Decimal& ADecimal) {
  // Ties go to the even integer; the field is the printer's signed 32-bit integer.
  fsParams.push_back(EscreveCampoECF(ADecimal, devices::CampoNumerico("epson", CasasDecimais, 0)));
}

void DUVIvUZEEpsonComando::AddParamBool(bool ABool) { fsParams.emplace_back(ABool ? "S" : "N"); }

void DUVIvUZEEpsonComando::AddParamDateTime(char Tipo, platform::TDateTime ADateTime) {
  // H or T, in either case, selects the time; any other letter gives the date.
  const bool hora = Tipo == 'H' || Tipo == 'T' || Tipo == 'h' || Tipo == 't';
  fsParams.push_back(core::FormatDateTime(hora ? "hhnnss" : "ddmmyyyy", ADateTime));
}

// The fields are already escaped, so each bare FS here is a real separator. With sequence 81 hex,
// command "0802" and no parameters, the frame is 02 81 08 1B 02 1C 00 00 03 followed by "00C7",
// the sum of those nine bytes.
std::string DUVIvUZEEpsonComando::GetFrameEnvio() const {
  std::string f;
  f += kEpsonSTX;
  f += static_cast<char>(fsSeq);
  f += fsComando;
  f += kEpsonFS;
  f += fsExtensao;
  for (const auto& p : fsParams) {
    f += kEpsonFS;
    f += p;
  }
  f += kEpsonETX;
  return f + EpsonCheckSum(f);
}

// The library takes plain text, so escapes are removed and the two-byte codes return to
// hexadecimal: 08 1B 02 becomes "0802", giving "0802|0000" when there are no parameters.
std::string DUVIvUZEEpsonComando::GetFrameEnvioDLL() const {
  auto hex = [](const std::string& campo) {
    const std::string b = RemoveEsc(campo);
    return b.size() == 2 ? platform::BytesToHex(b) : b;
  };
  std::string f = hex(fsComando) + "|" + hex(fsExtensao);
  for (const auto& p : fsParams) {
    std::string v = RemoveEsc(p);
    // The bar separates the fields in this format, so one inside the data would split the
    // parameter in two.
    std::replace(v.begin(), v.end(), '|', '/');
    f += "|" + v;
  }
  return f;
}

// --- answer ------------------------------------------------------------------------------------

void DUVIvUZEEpsonResposta::SetResposta(const std::string& AValue) {
  // Everything is reset before any check, so a rejected answer leaves no status or parameter of
  // the previous one. An empty AValue does just this reset, which EnviaComando_ECF uses before
  // sending.
  fsParams.clear();
  fsSeq = 0;
  fsStatusPrinter = fsStatusFiscal = 0;
  fsRetorno.clear();
  fsChkSum.clear();
  fsResposta.clear();
  if (AValue.empty()) return;
  fsResposta = AValue;
  // EnviaDLL joins a status of twenty characters and the data with this mark, so finding it at
  // position 20 tells a library answer from a serial frame.
  if (AValue.find("|:|") == 20) {
    SetRespostaDLL(AValue);
    return;
  }
  const size_t n = AValue.size();
  if (AValue[0] != kEpsonSTX) throw EZUZiECFErro("Resposta inválida. Não inicia com STX (02)");
  if (n < 5 || AValue[n - 5] != kEpsonETX) throw EZUZiECFErro("Resposta inválida. Não finaliza com ETX (03)");
  if (fsVerificaChecksum) {
    fsChkSum = AValue.substr(n - 4);
    if (fsChkSum != EpsonCheckSum(AValue.substr(0, n - 4)))
      throw EZUZiECFErro("Resposta inválida. CheckSum da Resposta não está correto.");
  }
  if (n < 6) throw EZUZiECFErro("Resposta inválida. Num.Sequencia inválido");
  fsSeq = static_cast<uint8_t>(AValue[1]);
  // Leaves out STX and the sequence byte in front, and ETX with the four checksum characters
  // behind.
  const std::string corpo = AValue.substr(2, n - 5 - 2);
  std::vector<std::string> campos;
  size_t i = 0;
  while (i < corpo.size()) {
    size_t fs = corpo.find(kEpsonFS, i);
    // An escaped FS is data: the field runs to the next one.
    if (fs != std::string::npos && fs > i && corpo[fs - 1] == kEpsonESC) fs = corpo.find(kEpsonFS, fs + 1);
    if (fs == std::string::npos) fs = corpo.size();
    // Escapes are removed only after the split; doing it earlier would turn an escaped FS into a
    // separator.
    campos.push_back(RemoveEsc(corpo.substr(i, fs - i)));
    i = fs + 1;
  }
  // Fields 0, 1 and 3 are the printer status, the fiscal status and the return code; field 2 is
  // required but not read.
  if (campos.size() < 4) throw EZUZiECFErro("Resposta Incompleta");
  fsStatusPrinter = EpsonCampoHex(campos[0], "Resposta Inválida. Erro ao calcular Status da Impressora");
  fsStatusFiscal = EpsonCampoHex(campos[1], "Resposta Inválida. Erro ao calcular Status Fiscal");
  fsRetorno = platform::BytesToHex(campos[3]);
  if (fsRetorno.empty()) throw EZUZiECFErro("Resposta Inválida. Erro ao calcular Cod.Retorno\r\n'' is not a valid integer value");
  size_t primeiro = 4;
  // An empty field right after the return code is not a parameter, so Param(0) is then the field
  // that follows it.
  if (campos.size() > 4 && campos[4].empty()) primeiro = 5;
  fsParams.assign(campos.begin() + static_cast<std::ptrdiff_t>(primeiro), campos.end());
}

// The status text has the printer status at 8, the fiscal status at 12 and the return code at 16,
// four digits each. The mark fills 20 to 22, so the parameters begin at 23.
void DUVIvUZEEpsonResposta::SetRespostaDLL(const std::string& AValue) {
  auto hex = [&](size_t pos) {
    int32_t v = 0;
    const std::string t = AValue.substr(std::min(pos, AValue.size()), 4);
    for (char c : t) {
      const int d = std::isxdigit(static_cast<unsigned char>(c)) ? std::stoi(std::string(1, c), nullptr, 16) : -1;
      // One character that is not hexadecimal makes the whole status word zero instead of raising
      // an error.
      if (d < 0) return 0;
      v = v * 16 + d;
    }
    return v;
  };
  fsStatusPrinter = hex(8);
  fsStatusFiscal = hex(12);
  fsRetorno = platform::UpperAscii(AValue.substr(std::min<size_t>(16, AValue.size()), 4));
  std::string resto = AValue.size() > 23 ? AValue.substr(23) : "";
  // A bar at the end adds no empty parameter: "A||B|" gives "A", an empty one and "B".
  while (!resto.empty()) {
    const size_t p = resto.find('|');
    fsParams.push_back(resto.substr(0, p));
    resto = p == std::string::npos ? "" : resto.substr(p + 1);
  }
}

std::string DUVIvUZEEpsonResposta::GetDescRetorno() const {
  std::string b;
  // After a reset fsRetorno is empty, so a command that got no answer is described as FFFF and
  // does not pass for success.
  if (fsRetorno.size() != 4 || !platform::HexToBytes(fsRetorno, b)) return DescricaoRetornoEpson(0xFF, 0xFF);
  return DescricaoRetornoEpson(static_cast<uint8_t>(b[0]), static_cast<uint8_t>(b[1]));
}

// --- driver: creation and command cycle --------------------------------------------------------

DUVIvUZEEpson::DUVIvUZEEpson(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  if (fpDevice != nullptr) {
    fpDevice->SetBaud(38400);
    fpDevice->SetParity(devices::pNone);
    fpDevice->SetStop(devices::s1);
    fpDevice->SetData(8);
    // EnviaSerial raises DTR only while the device has this handshake, so changing it here changes
    // the sending too.
    fpDevice->SetHandShake(devices::hsDTR_DSR);
  }
  fpColunas = -1;
  fsDataHoraSB = platform::Now();
  fpMFD = fpTermica = fpIdentificaConsumidorRodape = true;
  fpModeloStr = "Epson";
  fpRFDID = "EP";
  fpPaginaDeCodigo = 850;
}

DUVIvUZEEpson::~DUVIvUZEEpson() {
  try {
    // An exception that left a destructor would end the program, hence the try around the closing.
    DUVIvUZEEpson::Desativar();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a library port that fails to close must not stop the release
  }
}

// Splits the text at each FS into command, extension and parameters. The split knows no escapes,
// so a parameter that contains FS has to go through AddParamString instead.
void DUVIvUZEEpson::PreparaCmd(const std::string& cmd) {
  std::vector<std::string> partes;
  if (!cmd.empty()) {
    size_t inicio = 0;
    for (size_t fs; (fs = cmd.find(kEpsonFS, inicio)) != std::string::npos; inicio = fs + 1)
      partes.push_back(cmd.substr(inicio, fs - inicio));
    partes.push_back(cmd.substr(inicio));
  }
  if (partes.empty())
    throw EZUZiECFErro(
        "Erro ao informar comando.  Use:\r\nComando(4 Hex) #28 Extensao(4 Hex) [ #28 PARAM1 [ #28 PARAM2 ... ]] "
        "\r\n\r\nExemplo, Para emitir Leitura X use: \r\nEnviaComando(\"0802\" + #28 + \"0000\" ) ");
  // Keeps partes[1] valid below when only the command was given.
  if (partes.size() == 1) partes.emplace_back("0000");
  fsEpsonComando.SetComando(partes[0]);
  // Must follow SetComando, which puts the extension back to zeros.
  fsEpsonComando.SetExtensao(partes[1]);
  for (size_t i = 2; i < partes.size(); ++i) fsEpsonComando.AddParamString(partes[i]);
}

std::string DUVIvUZEEpson::EnviaComando_ECF(const std::string& cmd) {
  // An empty cmd means the caller has already filled fsEpsonComando, as VendeItem does.
  if (!cmd.empty()) PreparaCmd(cmd);
  fsEpsonResposta.SetResposta("");
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  if (fsUsarDLL)
    EnviaDLL();
  else
    EnviaSerial();
  const std::string texto = fsEpsonResposta.GetDescRetorno();
  if (texto.empty()) return "";
  const std::string msg = "Erro retornado pela Impressora: " + fpModeloStr + "\r\n\r\nErro: " +
                          fsEpsonResposta.Retorno() + " - " + texto;
  // This code goes to DoOnErrorSemPapel instead of becoming an exception raised here.
  if (fsEpsonResposta.Retorno() == "0304") {
    DoOnErrorSemPapel();
    return "";
  }
  throw EZUZiECFSemResposta(msg);
}

void DUVIvUZEEpson::EnviaDLL() {
  using TSend = int (*)(const char*, char*, char*);
  const std::string texto = fsEpsonComando.GetFrameEnvioDLL();
  GravaLog("   xEPSON_Send_From_FileEXX -> " + texto, true);
  // One byte more than the twenty status characters leaves room for the terminating zero.
  std::string status(21, '\0'), resposta(4097, '\0');
  const int ret = reinterpret_cast<TSend>(xEPSON_Send_From_FileEXX)(texto.c_str(), status.data(), resposta.data());
  GravaLog("      Ret = " + std::to_string(ret));
  // Going through c_str cuts the buffer at its first zero byte, so the unused rest does not reach
  // the answer.
  auto limpo = [](const std::string& buf) { return platform::TrimRight(std::string(buf.c_str())); };
  fpComandoEnviado = texto;
  fpRespostaComando = limpo(status) + "|:|" + limpo(resposta);
  if (ret != 0) {
    int32_t codigo = 0;
    const std::string s = limpo(status);
    std::string b;
    if (s.size() >= 8 && platform::HexToBytes(s.substr(4, 4), b)) codigo = static_cast<int32_t>(std::stoul(s.substr(4, 4), nullptr, 16));
    if (codigo != 0) throw EZUZiECFSemResposta(FormataModelo("Erro ao enviar comandos para a Impressora %s "));
  }
  fsEpsonResposta.SetResposta(fpRespostaComando);
}

// Sends the frame until the printer's first byte is ACK (06) or STX (02), then reads the answer.
// STX means the answer has already begun; that byte is now consumed, and fsByteACK keeps it for
// VerificaFimLeitura to put back.
std::string DUVIvUZEEpson::EnviaSerial() {
  const std::string frame = fsEpsonComando.GetFrameEnvio();
  fsBytesIn = 0;
  fsByteACK = 0;
  const int32_t anteriorMs = fpDevice != nullptr ? fpDevice->GetTimeOutMilissegundos() : 0;
  // Runs after success and after an exception alike, because the command may have raised the
  // device timeout for itself.
  auto fim = [&] {
    if (fpDevice != nullptr) fpDevice->SetTimeOutMilissegundos(anteriorMs);
    if (fsIntervaloAposComando > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fsIntervaloAposComando));
  };
  try {
    if (fsEpsonComando.TimeOut() > GetTimeOut()) SetTimeOut(fsEpsonComando.TimeOut());
    if (fpDevice != nullptr && fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
    while (fsByteACK != 0x02 && fsByteACK != 0x06) {
      fsByteACK = 0;
      if (fpDevice != nullptr) fpDevice->Limpar();
      // A failed transmission leaves fsByteACK at zero, so the loop clears the device and sends
      // the same frame again, with the same sequence number.
      if (!TransmiteComando(frame)) continue;
      fpComandoEnviado = frame;
      if (fpDevice == nullptr) return "";
      try {
        if (fpDevice->IsSerialPort() && fpDevice->GetHandShake() == devices::hsDTR_DSR) {
          auto& serial = fpDevice->GetDeviceSerial();
          serial.SetDTR(true);
          if (!serial.GetCTS()) serial.SetRTS(false);
        }
        uint8_t b = 0;
        try {
          b = fpDevice->LeByte(std::max(1, GetTimeOut()) * 1000);
        } catch (const std::exception&) {
          // A failed read counts as byte 0, so silence takes the same path as a bad reply and the
          // operator is offered a retry.
          b = 0;
        }
        GravaLog("    RX <- ACK = " + std::to_string(b));
        fsByteACK = b;
        if (b == 0) throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não responde (ACK = 0)");
        if (b == 0x15)
          throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não reconheceu o Comando\r\n (NACK)");
        if (b != 0x02 && b != 0x06)
          throw EZUZiECFSemResposta("Erro. Resposta da Impressora " + fpModeloStr + " inválida\r\n (ACK = " +
                                    std::to_string(b) + ")");
      } catch (const EZUZiECFSemResposta& e) {
        fpDevice->Limpar();
        // Refusing the retry passes the exception to the outer catch, which restores the timeout
        // before the caller sees it.
        if (!DoOnMsgRetentar(e.Message() + "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                                           "experimente desligar a impressora durante 5 seg,\r\n"
                                           "liga-la novamente, e repetir a operação...",
                             "LerACK"))
          throw;
        fsByteACK = 0;
      }
    }
    LeResposta();
  } catch (...) {
    fim();
    throw;
  }
  fim();
  return "";
}

// Returns true once fsEpsonResposta holds a valid answer to the current command; false means that
// reading goes on, with Retorno emptied if its block was rejected.
bool DUVIvUZEEpson::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) {
  if (fsUsarDLL) return true;
  if (fsByteACK == 0x02) {
    Retorno.insert(0, 1, kEpsonSTX);
    // Cleared so that the next call does not put a second STX in front of the same answer.
    fsByteACK = 0;
  }
  bool completo = EpsonBlocoCompleto(Retorno);
  // The deadline moves only when the buffer has grown since the last call, so a slow answer may
  // continue while a silent printer still times out.
  if (fsBytesIn < Retorno.size()) TempoLimite = platform::Now() + PrazoResposta();
  fsBytesIn = Retorno.size();
  // Several busy blocks may come before the answer; each goes.
  while (completo && Retorno.compare(0, kEpsonBlocoOcupado.size(), kEpsonBlocoOcupado) == 0) {
    Retorno.erase(0, kEpsonBlocoOcupado.size());
    completo = EpsonBlocoCompleto(Retorno);
    GravaLog(std::string(16, ' ') + "RI" + (completo ? "+" : "-"));
  }
  if (!completo) return false;
  try {
    fsEpsonResposta.SetResposta(Retorno);
  } catch (const std::exception& e) {
    GravaLog(std::string("   ") + e.what());
    GravaLog("   Pacote Inválido, NACK enviado: " + Retorno, true);
    fpDevice->Limpar();
    // 15 hex is NACK. The buffer and its count are cleared together, so the next block is measured
    // from zero.
    fpDevice->EnviaByte(0x15);
    Retorno.clear();
    fsBytesIn = 0;
    return false;
  }
  // The acknowledgement comes before the sequence check, so a valid block left from another
  // command is also confirmed and then discarded: an answer 130 to a command 131, for example.
  fpDevice->EnviaByte(0x06);
  if (fsEpsonResposta.Seq() != fsEpsonComando.Seq()) {
    GravaLog("   Sequencia de Resposta (" + std::to_string(fsEpsonResposta.Seq()) + ")diferente da enviada (" +
                 std::to_string(fsEpsonComando.Seq()) + "). Bloco Desprezado: " + Retorno,
             true);
    Retorno.clear();
    fsBytesIn = 0;
    return false;
  }
  return true;
}

// --- sale --------------------------------------------------------------------------------------

void DUVIvUZEEpson::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                              const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                              const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                              int32_t /*CodDepartamento*/) {
  // The two commands take different fields: 0A12 also carries both numbers of decimals and the
  // rounding flag. 0A02 has no such flag, so the rounding option is switched off with it.
  if (fsIsFBIII) {
    fsEpsonComando.SetComando("0A12");
  } else {
    fpArredondaItemMFD = false;
    fsEpsonComando.SetComando("0A02");
  }
  fsEpsonComando.AddParamString(core::LetrasENumeros(Codigo.substr(0, 14)));
  // The cut comes before escaping, so the limit counts the bytes of the description and not the
  // ESC bytes added to them.
  fsEpsonComando.AddParamString(Descricao.substr(0, 233));
  fsEpsonComando.AddParamDouble(fpDecimaisQtd, Qtd);
  fsEpsonComando.AddParamString(platform::Trim(core::LetrasENumeros(Unidade).substr(0, 3)));
  fsEpsonComando.AddParamDouble(fpDecimaisPreco, ValorUnitario);
  fsEpsonComando.AddParamString(AliquotaECF);
  if (fsIsFBIII) {
    fsEpsonComando.AddParamInteger(fpDecimaisQtd);
    fsEpsonComando.AddParamInteger(fpDecimaisPreco);
    fsEpsonComando.AddParamBool(fpArredondaItemMFD);
    fsEpsonComando.AddParamBool(false);
  }
  // The discount's field (two decimals, as DescontoAcrescimoItemAnterior writes it) is written
  // before the item goes: a discount the printer cannot take refuses the whole sale rather than
  // leave the item sold without it.
  if (ValorDescontoAcrescimo > DecimalECF(0)) EscreveCampoECF(ValorDescontoAcrescimo, devices::CampoNumerico("epson", 2, 0));
  // The empty text keeps the command built above. If sending throws, the cache and the payment
  // state below stay untouched.
  EnviaComando("");
  ZeraCache(true);
  fsEmPagamento = false;
  fsTotalPago = 0;
  // Read before the discount is sent, because the next command clears this answer.
  if (!fsEpsonResposta.Params().empty()) fpRespostasComando->AddField("NumUltItem", fsEpsonResposta.Param(0));
  if (ValorDescontoAcrescimo > DecimalECF(0))
    DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
}

}  // namespace vx::fiscalprinter
