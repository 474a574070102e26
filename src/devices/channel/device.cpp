/*
 * Turns a port text into one of seven channel objects, all built with the device, and forwards
 * byte traffic to the one fsDeviceAtivo points at. SetPorta stores the text, deduces its type and
 * passes it to SetDeviceType, which moves that pointer; Ativar then connects the chosen channel
 * and Desativar releases it. Serial parameters and hook events go straight to their own channels,
 * whichever is active, so they can be set before the port. Time-out and bandwidth changes reach
 * only the active channel. Log lines from all devices are written under one shared mutex.
 */
#include "devices/channel/device.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "devices/channel/arquivo_log.h"
#include "devices/channel/device_class.h"
#include "devices/channel/device_hook.h"
#include "devices/channel/device_lpt.h"
#include "devices/channel/device_raw.h"
#include "devices/channel/device_serial.h"
#include "devices/channel/device_tcp.h"
#include "devices/channel/device_winusb.h"
#include "devices/channel/printer_spooler.h"
#include "devices/channel/serial_port.h"
#include "devices/channel/tcp_socket.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::devices {

namespace {

// Several devices usually share one log file.
std::mutex gLogMutex;

const char* BoolStr(bool v) { return v ? "True" : "False"; }

}  // namespace

// Bytes outside 32 to 126 become a bracketed name or their decimal value, so the result is pure
// ASCII: 'A', 27, 200 gives "A[ESC][200]".
std::string TraduzirBytesLog(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    // Where char is signed, byte 200 would read as -56 and be logged so; the cast keeps the value
    // in 0 to 255.
    const auto b = static_cast<unsigned char>(ch);
    switch (b) {
      case 0: out += "[NUL]"; break;
      case 1: out += "[SOH]"; break;
      case 2: out += "[STX]"; break;
      case 3: out += "[ETX]"; break;
      case 5: out += "[ENQ]"; break;
      case 6: out += "[ACK]"; break;
      case 8: out += "[BS]"; break;
      case 9: out += "[TAB]"; break;
      case 10: out += "[LF]"; break;
      case 12: out += "[FF]"; break;
      case 13: out += "[CR]"; break;
      case 17: out += "[WAK]"; break;
      case 21: out += "[NAK]"; break;
      case 27: out += "[ESC]"; break;
      case 28: out += "[FS]"; break;
      case 29: out += "[GS]"; break;
      default:
        if (b >= 32 && b <= 126) out += ch;
        else out += "[" + std::to_string(b) + "]";
    }
  }
  return out;
}

// Members are built in the order the class declares them, so fsDeviceAtivo, declared after the
// seven channels, can take its pointer from a finished one. The port, the time-out and the log
// path are declared later still: a channel's constructor gets the device's address but must not
// use those members yet.
TZUZiDevice::TZUZiDevice()
    : fsDeviceNenhum(std::make_unique<TZUZiDeviceClass>(this)),
      fsDeviceSerial(std::make_unique<TZUZiDeviceSerial>(this)),
      fsDeviceTCP(std::make_unique<TZUZiDeviceTCP>(this)),
      fsDeviceLPT(std::make_unique<TZUZiDeviceLPT>(this)),
      fsDeviceHook(std::make_unique<TZUZiDeviceHook>(this)),
      fsDeviceRaw(std::make_unique<TZUZiDeviceRaw>(this)),
      fsDeviceWinUSB(std::make_unique<TZUZiDeviceWinUSB>(this)),
      fsDeviceAtivo(fsDeviceNenhum.get()) {}

// The body runs while the log path still exists; the channels are destroyed after it.
TZUZiDevice::~TZUZiDevice() { GravaLog("Destroy"); }

// Without `traduz` the text is the program's own UTF-8 and is converted to ANSI. With it the text
// carries device bytes, which are not UTF-8, so they are bracketed instead of converted.
void TZUZiDevice::GravaLog(const std::string& texto, bool traduz) const {
  if (fsArqLOG.empty()) return;
  const auto t = platform::DecodeDateTime(platform::Now());
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d/%02d %02d:%02d:%02d:%03d", t.Day, t.Month, t.Hour, t.Minute, t.Second,
                t.Millisecond);
  const std::string linha =
      std::string("-- ") + stamp + " " + (traduz ? TraduzirBytesLog(texto) : platform::Utf8ToAnsi(texto)) + "\r\n";
  // The line is complete before the lock is taken; the lock covers only the append, so entries of
  // devices sharing a file do not mix.
  std::lock_guard lock(gLogMutex);
  AcrescentaArquivoLog(fsArqLOG, linha);  // the log never fails the device
}

// The first matching rule wins, so the order is part of the result. "TCP:" is tested before the
// ".TXT" ending, and that ending before "LPT" and "COM", so "COM1.TXT" is a file and "COM1" a
// serial port. The prefixes are tested against the uppercased text, the system's own paths against
// the text as given.
TZUZiDeviceType TZUZiDevice::DeduzirTipoPorta(const std::string& porta) {
  GravaLog("DeduzirTipoPorta(" + porta + ")");
  const std::string u = platform::UpperAscii(porta);
  auto starts = [&](const char* p) { return u.rfind(p, 0) == 0; };
  auto kind = [&]() -> TZUZiDeviceType {
    if (porta == "*") return dtRawPrinter;
    if (starts("NULL")) return dtNenhum;
    if (starts("TCP:")) return dtTCP;
    if (starts("RAW:")) return dtRawPrinter;
    if (starts("BTH:")) return dtBlueTooth;
    if (u.size() >= 4 && u.compare(u.size() - 4, 4, ".TXT") == 0) return dtFile;
    if (starts("FILE:")) return dtFile;
    if (starts("LPT")) return dtParallel;
    if (starts("COM")) return dtSerial;
    if (porta.rfind("\\\\.\\", 0) == 0) return dtSerial;
    // The device paths of this system.
    if (porta.rfind("/dev/lp", 0) == 0 || porta.rfind("/dev/usb/lp", 0) == 0) return dtParallel;
    if (porta.rfind("/dev/tty", 0) == 0 || porta.rfind("/dev/pts/", 0) == 0 || porta.rfind("/dev/serial/", 0) == 0)
      return dtSerial;
    if (starts("DLL")) return dtHook;
    if (starts("USB")) return dtUSB;
    if (platform::LowerAscii(porta.substr(0, 7)) == "\\\\?\\usb") return dtUSB;
    // The spooler is asked only once no prefix or ending has matched, so those win over a printer
    // of the same name.
    if (!porta.empty()) {
      std::vector<std::string> printers;
      int padrao = -1;
      GetPrinterSpooler()->Printers(printers, padrao);
      for (const auto& p : printers)
        if (platform::SameText(p, porta)) return dtRawPrinter;
    }
    // A path that is left is a file, such as "/tmp/saida.prn". A plain word that names no printer
    // gets dtNenhum, which Ativar refuses.
    if (porta.find('\\') != std::string::npos || porta.find('/') != std::string::npos) return dtFile;
    return dtNenhum;
  }();
  GravaLog("  " + DeviceTypeName(kind));
  return kind;
}

// The comparison is with the stored, normalised text: while "COM1" is active, setting "com1"
// counts as a change and is refused.
void TZUZiDevice::SetPorta(const std::string& value) {
  if (value == fsPorta) return;
  GravaLog("SetPorta(" + value + ")");
  if (fsAtivo) DoException(platform::Exception("Não é possível mudar a Porta com o Dispositivo Ativo"));
  fsPorta = platform::Trim(value);
  const std::string u = platform::UpperAscii(fsPorta);
  // Only LPT and COM names are uppercased; other texts may be file paths, where letter case
  // matters.
  if (u.rfind("LPT", 0) == 0 || u.rfind("COM", 0) == 0) fsPorta = u;
  // fsPorta has to be stored first, because SetDeviceType checks the type against it.
  SetDeviceType(DeduzirTipoPorta(fsPorta));
}

// Moves the device to the channel of the given type after checking that the type fits the current
// port text. DoException throws, so a refused type leaves both the old type and the old channel in
// place.
void TZUZiDevice::SetDeviceType(TZUZiDeviceType value) {
  if (value == fsDeviceType) return;
  GravaLog("SetDeviceType(" + DeviceTypeName(value) + ")");
  bool ok = true;
  switch (value) {
    case dtTCP: case dtRawPrinter: case dtHook: case dtUSB: case dtBlueTooth:
      ok = DeduzirTipoPorta(fsPorta) == value;
      break;
    case dtFile: case dtSerial: {
      // File and serial may stand in for each other, since a path alone does not always tell them
      // apart: "/dev/rfcomm0" is deduced as a file, yet the caller can set dtSerial.
      const auto deduzido = DeduzirTipoPorta(fsPorta);
      ok = deduzido == dtFile || deduzido == dtSerial;
      break;
    }
    // dtNenhum and dtParallel are accepted with any port text.
    default: break;
  }
  if (!ok) DoException(platform::Exception("Tipo de dispositivo informado não condiz com o valor da Porta"));
  fsDeviceType = value;
  switch (value) {
    // A file and a printer port share the LPT channel.
    case dtFile: case dtParallel: fsDeviceAtivo = fsDeviceLPT.get(); break;
    case dtSerial: fsDeviceAtivo = fsDeviceSerial.get(); break;
    case dtTCP: fsDeviceAtivo = fsDeviceTCP.get(); break;
    case dtRawPrinter: fsDeviceAtivo = fsDeviceRaw.get(); break;
    case dtHook: fsDeviceAtivo = fsDeviceHook.get(); break;
    case dtUSB: fsDeviceAtivo = fsDeviceWinUSB.get(); break;
    // dtBlueTooth lands here too; Ativar refuses it before connecting.
    default: fsDeviceAtivo = fsDeviceNenhum.get(); break;
  }
}

void TZUZiDevice::SetAtivo(bool value) {
  if (value) Ativar();
  else Desativar();
}

void TZUZiDevice::Ativar() {
  if (fsAtivo) return;
  GravaLog("Ativar - Porta " + DeviceTypeName(fsDeviceType).substr(2) + ": " + fsPorta);
  // dtNenhum is allowed only when asked for by a text starting with "NULL", in either letter case.
  // "NULL" activates the empty channel, while an unrecognised "XYZ" is an error.
  if (fsPorta.empty() || (fsDeviceType == dtNenhum && platform::UpperAscii(fsPorta.substr(0, 4)) != "NULL"))
    DoException(platform::Exception("Porta não definida"));
  // There is no Bluetooth channel: activating one would report success and lose every byte.
  if (fsDeviceType == dtBlueTooth)
    DoException(platform::Exception("Porta Bluetooth não disponível neste sistema: " + fsPorta));
  // The flag is set only after Conectar returns, so a connection that raises leaves the device
  // inactive and Ativar can be called again.
  fsDeviceAtivo->Conectar(fsPorta, fsTimeOutMilissegundos);
  fsAtivo = true;
}

void TZUZiDevice::Desativar() {
  if (!fsAtivo) return;
  GravaLog("Desativar");
  // Cleared before the channel disconnects: if that raises, the device already counts as inactive,
  // and a nested call returns at once.
  fsAtivo = false;
  fsDeviceAtivo->Desconectar(true);
}

// Resets the serial parameters and the print position; the port, time-out, log file and hooks
// stay. The defaults are loaded first so that ConfigurarSerial runs after they are in place.
void TZUZiDevice::SetDefaultValues() {
  GravaLog("SetDefaultValues");
  fsDeviceSerial->ValoresPadroes();
  fsDeviceSerial->ConfigurarSerial();
  fsPosImp = TPoint{};
}

// Whole seconds, rounded down but never below 1: 2500 ms answers 2 and 500 ms answers 1. Writing
// the answer back with SetTimeOut can therefore change the stored value.
int32_t TZUZiDevice::GetTimeOut() const { return std::max(1, fsTimeOutMilissegundos / 1000); }

void TZUZiDevice::SetTimeOut(int32_t seconds) {
  // Zero and negative seconds become 1000 ms.
  const int32_t ms = std::max(1, seconds) * 1000;
  if (ms == fsTimeOutMilissegundos) return;
  GravaLog("SetTimeOut(" + std::to_string(seconds) + ")");
  fsTimeOutMilissegundos = ms;
  // Only the active channel is told. One chosen later gets the value from Ativar, through
  // Conectar.
  fsDeviceAtivo->SetTimeOutMilissegundos(ms);
}

void TZUZiDevice::SetTimeOutMilissegundos(int32_t value) {
  if (value == fsTimeOutMilissegundos) return;
  GravaLog("SetTimeOutMilissegundos(" + std::to_string(value) + ")");
  fsTimeOutMilissegundos = value;
  fsDeviceAtivo->SetTimeOutMilissegundos(value);
}

int32_t TZUZiDevice::GetBaud() const { return fsDeviceSerial->GetBaud(); }
void TZUZiDevice::SetBaud(int32_t value) { fsDeviceSerial->SetBaud(value); }
int32_t TZUZiDevice::GetData() const { return fsDeviceSerial->GetData(); }
void TZUZiDevice::SetData(int32_t value) { fsDeviceSerial->SetData(value); }
TZUZiSerialParity TZUZiDevice::GetParity() const { return fsDeviceSerial->GetParity(); }
void TZUZiDevice::SetParity(TZUZiSerialParity value) { fsDeviceSerial->SetParity(value); }
TZUZiSerialStop TZUZiDevice::GetStop() const { return fsDeviceSerial->GetStop(); }
void TZUZiDevice::SetStop(TZUZiSerialStop value) { fsDeviceSerial->SetStop(value); }
TZUZiHandShake TZUZiDevice::GetHandShake() const { return fsDeviceSerial->GetHandShake(); }
void TZUZiDevice::SetHandShake(TZUZiHandShake value) { fsDeviceSerial->SetHandShake(value); }
bool TZUZiDevice::GetHardFlow() const { return fsDeviceSerial->GetHardFlow(); }
void TZUZiDevice::SetHardFlow(bool value) { fsDeviceSerial->SetHardFlow(value); }
bool TZUZiDevice::GetSoftFlow() const { return fsDeviceSerial->GetSoftFlow(); }
void TZUZiDevice::SetSoftFlow(bool value) { fsDeviceSerial->SetSoftFlow(value); }
std::string TZUZiDevice::GetParamsString() { return fsDeviceSerial->GetParamsString(); }
void TZUZiDevice::SetParamsString(const std::string& value) { fsDeviceSerial->SetParamsString(value); }

// The limit belongs to the channel, not to the device. Choose the port before setting it, as a
// later change of type does not carry it over.
int32_t TZUZiDevice::GetMaxBandwidth() { return fsDeviceAtivo->GetMaxSendBandwidth(); }

void TZUZiDevice::SetMaxBandwidth(int32_t value) {
  GravaLog("SetMaxBandwidth(" + std::to_string(value) + ")");
  fsDeviceAtivo->SetMaxSendBandwidth(value);
}

// The path is not checked here. AcrescentaArquivoLog checks it at each write, and GravaLog ignores
// a refusal, so a path that may not be a log shows only as missing entries. The USB channel is
// handed the path as well.
void TZUZiDevice::SetArqLOG(const std::string& value) {
  if (value == fsArqLOG) return;
  fsArqLOG = value;
  fsDeviceWinUSB->SetArqLog(value);
}

// An empty name is filled with the class name on first read, so setting a blank one brings that
// default back.
std::string TZUZiDevice::GetNomeDocumento() {
  if (fsNomeDocumento.empty()) fsNomeDocumento = ClassName();
  return fsNomeDocumento;
}

void TZUZiDevice::SetNomeDocumento(const std::string& value) {
  GravaLog("SetNomeDocumento(" + value + ")");
  fsNomeDocumento = platform::Trim(value);
}

const TZUZiDeviceHookAtivar& TZUZiDevice::GetHookAtivar() const { return fsDeviceHook->fsHookAtivar; }
void TZUZiDevice::SetHookAtivar(TZUZiDeviceHookAtivar value) { fsDeviceHook->fsHookAtivar = std::move(value); }
const TZUZiDeviceHookDesativar& TZUZiDevice::GetHookDesativar() const { return fsDeviceHook->fsHookDesativar; }
void TZUZiDevice::SetHookDesativar(TZUZiDeviceHookDesativar value) {
  fsDeviceHook->fsHookDesativar = std::move(value);
}
const TZUZiDeviceHookEnviaString& TZUZiDevice::GetHookEnviaString() const { return fsDeviceHook->fsHookEnviaString; }
void TZUZiDevice::SetHookEnviaString(TZUZiDeviceHookEnviaString value) {
  fsDeviceHook->fsHookEnviaString = std::move(value);
}
const TZUZiDeviceHookLeString& TZUZiDevice::GetHookLeString() const { return fsDeviceHook->fsHookLeString; }
void TZUZiDevice::SetHookLeString(TZUZiDeviceHookLeString value) { fsDeviceHook->fsHookLeString = std::move(value); }
const TSerialStatusEvent& TZUZiDevice::GetOnStatus() const { return fsDeviceSerial->GetOnStatus(); }
void TZUZiDevice::SetOnStatus(TSerialStatusEvent value) { fsDeviceSerial->SetOnStatus(std::move(value)); }

TSerialPort& TZUZiDevice::GetDeviceSerial() { return fsDeviceSerial->GetSerial(); }
TTCPClientSocket& TZUZiDevice::GetDeviceTCP() { return fsDeviceTCP->GetSocket(); }
TZUZiDeviceWinUSB& TZUZiDevice::GetDeviceWinUSB() { return *fsDeviceWinUSB; }

void TZUZiDevice::EnviaString(const std::string& bytes) {
  // Logged before sending, so the attempt is on record even when the channel raises.
  GravaLog("EnviaString(" + bytes + ")", true);
  fsDeviceAtivo->EnviaString(bytes);
}

void TZUZiDevice::EnviaByte(uint8_t value) {
  GravaLog("EnviaByte(" + std::to_string(value) + ")");
  fsDeviceAtivo->EnviaByte(value);
}

std::string TZUZiDevice::LeString(int32_t timeOutMs, int32_t numBytes, const std::string& terminador) {
  if (timeOutMs <= 0) timeOutMs = fsTimeOutMilissegundos;
  GravaLog("LeString(" + std::to_string(timeOutMs) + ", " + std::to_string(numBytes) + ", " + terminador + ")", true);
  // If the channel raises here, the request line stays in the log with no answer line after it.
  std::string resposta = fsDeviceAtivo->LeString(timeOutMs, numBytes, terminador);
  GravaLog("  " + resposta, true);
  return resposta;
}

uint8_t TZUZiDevice::LeByte(int32_t timeOutMs) {
  if (timeOutMs < 1) timeOutMs = fsTimeOutMilissegundos;
  GravaLog("LeByte(" + std::to_string(timeOutMs) + ")");
  const uint8_t b = fsDeviceAtivo->LeByte(timeOutMs);
  GravaLog("  " + std::to_string(b));
  return b;
}

void TZUZiDevice::Limpar() {
  GravaLog("Limpar");
  fsDeviceAtivo->Limpar();
}

int32_t TZUZiDevice::BytesParaLer() {
  const int32_t n = fsDeviceAtivo->BytesParaLer();
  GravaLog("BytesParaLer: " + std::to_string(n));
  return n;
}

bool TZUZiDevice::EmLinha(int32_t timeOutSegundos) {
  GravaLog("EmLinha(" + std::to_string(timeOutSegundos) + ")");
  // Seconds become milliseconds with a floor of one second: 0 asks the channel for 1000 ms.
  const bool r = fsDeviceAtivo->EmLinha(std::max(timeOutSegundos, 1) * 1000);
  GravaLog(std::string("  ") + BoolStr(r));
  return r;
}

bool TZUZiDevice::PedirPermissoes() {
  GravaLog("PedirPermissoes");
  const bool r = fsDeviceAtivo->PedirPermissoes();
  GravaLog(std::string("  ") + BoolStr(r));
  return r;
}

// Describes the serial parameters even when another channel is active.
std::string TZUZiDevice::DeviceToString(bool apenasNaoPadroes) {
  const std::string s = fsDeviceSerial->ParametrosSerial(apenasNaoPadroes);
  GravaLog("  DeviceToString: " + s);
  return s;
}

void TZUZiDevice::AcharPortas(std::vector<std::string>& lista) {
  AcharPortasUSB(lista);
  AcharPortasSeriais(lista, 64);
  AcharPortasRAW(lista);
}

void TZUZiDevice::AcharPortasSeriais(std::vector<std::string>& lista, int32_t ultimaPorta) {
  fsDeviceSerial->AcharPortasSeriais(lista, ultimaPorta);
}

void TZUZiDevice::AcharPortasRAW(std::vector<std::string>& lista) { fsDeviceRaw->AcharPortasRAW(lista); }

void TZUZiDevice::AcharPortasUSB(std::vector<std::string>& lista) { fsDeviceWinUSB->AcharPortasUSB(lista); }

// For other port types `tipo` is left as the caller set it, so it needs a value beforehand;
// `protocolo` is then 0.
void TZUZiDevice::DetectarTipoEProtocoloDispositivoUSB(TZUZiUSBHardwareType& tipo, int32_t& protocolo) {
  protocolo = 0;
  if (fsDeviceType == dtSerial || fsDeviceType == dtUSB)
    fsDeviceWinUSB->DetectarTipoEProtocoloDispositivoUSB(fsPorta, tipo, protocolo);
}

// Prints at a zero-based row (X) and column (Y) by sending only the movement needed from the last
// known position. From row 2, column 10, a call for row 4, column 3 with "AB" sends two line
// feeds, a carriage return, three spaces and "AB", and leaves the position at 4, 5. Bytes sent
// through EnviaString directly are not tracked.
void TZUZiDevice::ImprimePos(int32_t linha, int32_t coluna, const std::string& texto) {
  if (texto.empty() || linha < 0 || coluna < 0) return;
  std::string cmd;
  // Paper does not move back, so a row above the current one starts a new page. Eject puts X at 0
  // and the line feeds below count from there.
  if (linha < fsPosImp.X) Eject();
  if (fsPosImp.X < linha) {
    cmd.append(static_cast<size_t>(linha - fsPosImp.X), '\n');
    fsPosImp.X = linha;
  }
  // Line feeds are taken to keep the column, so a carriage return is sent only when the target
  // lies to the left.
  if (coluna < fsPosImp.Y) {
    cmd += '\r';
    fsPosImp.Y = 0;
  }
  if (fsPosImp.Y < coluna) {
    cmd.append(static_cast<size_t>(coluna - fsPosImp.Y), ' ');
    fsPosImp.Y = coluna;
  }
  EnviaString(cmd + texto);
  // Each byte counts as one column, which holds only for printable single-byte text without line
  // breaks.
  fsPosImp.Y += static_cast<int32_t>(texto.size());
}

// The form feed resets the row only. Y keeps its value, so the next ImprimePos still returns the
// carriage when it needs a column further left.
void TZUZiDevice::Eject() {
  EnviaString("\f");
  fsPosImp.X = 0;
}

// Goes through the setters so that this device's own channels receive the values. The bandwidth
// passes from the source's active channel to this one's, so this device's port should be chosen
// first. The flow flags follow the handshake, which makes the source's flags the last ones
// applied.
void TZUZiDevice::Assign(const TZUZiDevice& source) {
  if (&source == this) return;
  SetBaud(source.GetBaud());
  SetData(source.GetData());
  SetParity(source.GetParity());
  SetStop(source.GetStop());
  SetMaxBandwidth(source.fsDeviceAtivo->GetMaxSendBandwidth());
  fsSendBytesCount = source.fsSendBytesCount;
  fsSendBytesInterval = source.fsSendBytesInterval;
  SetHandShake(source.GetHandShake());
  SetSoftFlow(source.GetSoftFlow());
  SetHardFlow(source.GetHardFlow());
  fProcessMessages = source.fProcessMessages;
  // Events are copied, not moved: the source keeps its own, and both devices then call equal
  // handlers.
  SetOnStatus(source.GetOnStatus());
  SetHookEnviaString(source.GetHookEnviaString());
  SetHookLeString(source.GetHookLeString());
  SetHookAtivar(source.GetHookAtivar());
  SetHookDesativar(source.GetHookDesativar());
}

}  // namespace vx::devices
