/*
 * Drives a serial port through TSerialPort, keeping the line settings in its own fields and
 * pushing them to the port with ConfigurarSerial. Setters change a field and reconfigure at once
 * if the port is open; on a closed port the fields wait until Conectar applies them.
 * SetParamsString and ParametrosSerial convert the settings from and to a text of keys, part of
 * which lives in the owning device. Port calls mostly run inside Guard, which logs their errors
 * before raising them. Sends, line checks and the port search build on the same port class.
 */
#include "devices/channel/device_serial.h"

#include <libserialport.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "devices/channel/text_util.h"
#include "platform/text.h"
#include "platform/parada.h"

namespace vx::devices {

TZUZiDeviceSerial::TZUZiDeviceSerial(TZUZiDevice* owner)
    : TZUZiDeviceClass(owner), fsSerial(std::make_unique<TSerialPort>()) {
  // The catch blocks here rely on the port throwing; code that turns this off must turn it on
  // again.
  fsSerial->SetRaiseExcept(true);
}

TZUZiDeviceSerial::~TZUZiDeviceSerial() = default;

// Errors of the port are logged before they reach the caller.
template <class F>
auto TZUZiDeviceSerial::Guard(F&& f) -> decltype(f()) {
  // Passes the result of the call through. DoException never returns, so the catch path needs no
  // value, and the exception keeps its type and error code. Other exceptions pass by without being
  // logged here.
  try {
    return f();
  } catch (const ESerialPortError& e) {
    DoException(e);
  }
}

int32_t TZUZiDeviceSerial::GetMaxSendBandwidth() { return fsSerial->GetMaxSendBandwidth(); }
void TZUZiDeviceSerial::SetMaxSendBandwidth(int32_t value) { fsSerial->SetMaxSendBandwidth(value); }
int32_t TZUZiDeviceSerial::GetTimeOutMilissegundos() { return fsSerial->GetDeadlockTimeout(); }
void TZUZiDeviceSerial::SetTimeOutMilissegundos(int32_t value) { fsSerial->SetDeadlockTimeout(value); }

const TSerialStatusEvent& TZUZiDeviceSerial::GetOnStatus() const { return fsSerial->GetOnStatus(); }
void TZUZiDeviceSerial::SetOnStatus(TSerialStatusEvent value) { fsSerial->SetOnStatus(std::move(value)); }

void TZUZiDeviceSerial::Conectar(const std::string& porta, int32_t timeOutMs) {
  TZUZiDeviceClass::Conectar(porta, timeOutMs);
  try {
    // Closes a port left open by an earlier activation. Errors are ignored, so a broken old
    // connection does not stop the new one.
    Desconectar(true);
    fsSerial->SetDeadlockTimeout(timeOutMs);
    fsSerial->Connect(porta);
    // Settings can only reach an open port, so this must follow Connect. The flush comes last,
    // once the line runs with its final settings.
    ConfigurarSerial();
    Limpar();
  } catch (const ESerialPortError& e) {
    const std::string msg = e.ErrorCode() == TSerialPort::ErrPortNotFound ? "Porta " + porta + " não encontrada"
                                                                           : e.Message();
    // Raising is off during the close so that a second failure cannot replace the error being
    // reported. It is on again before DoException leaves the method.
    fsSerial->SetRaiseExcept(false);
    fsSerial->CloseSocket();
    fsSerial->SetRaiseExcept(true);
    DoException(ESerialPortError(e.ErrorCode(), msg));
  } catch (const std::exception& e) {
    fsSerial->SetRaiseExcept(false);
    fsSerial->CloseSocket();
    fsSerial->SetRaiseExcept(true);
    DoException(platform::Exception(platform::ClassNameOf(e) + ": " + e.what()));
  }
}

void TZUZiDeviceSerial::Desconectar(bool ignorarErros) {
  TZUZiDeviceClass::Desconectar(ignorarErros);
  // The port itself decides whether a failed close throws. Both ways out of this method restore
  // raising, or later errors would pass unnoticed.
  fsSerial->SetRaiseExcept(!ignorarErros);
  try {
    if (fsSerial->IsOpen()) fsSerial->CloseSocket();
  } catch (...) {
    fsSerial->SetRaiseExcept(true);
    throw;
  }
  fsSerial->SetRaiseExcept(true);
}

bool TZUZiDeviceSerial::EmLinha(int32_t timeOutMs) {
  if (!fsSerial->IsOpen()) return false;
  // Only these two modes have an input line to ask. With the others, an open port counts as being
  // in line.
  if (fsHandShake != hsRTS_CTS && fsHandShake != hsDTR_DSR) return true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, timeOutMs));
  return Guard([&] {
    for (;;) {
      const bool up = fsHandShake == hsRTS_CTS ? fsSerial->GetCTS() : fsSerial->GetDSR();
      // The line is read before the clock, so a time-out of 0 or less still checks it once. A
      // service stop ends the wait with the last state read.
      if (up || std::chrono::steady_clock::now() >= deadline || platform::ParadaPedida()) return up;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
}

int32_t TZUZiDeviceSerial::BytesParaLer() { return fsSerial->WaitingData(); }

void TZUZiDeviceSerial::EnviaString(const std::string& bytes) {
  GravaLog("  TZUZiDeviceSerial.EnviaString");
  const size_t bloco = Owner().GetSendBytesCount() > 0 ? static_cast<size_t>(Owner().GetSendBytesCount()) : bytes.size();
  size_t pos = 0;
  int falhas = 0;
  // Ten failures in a row end the loop; any progress sets the count back to 0.
  while (pos < bytes.size() && falhas < 10) {
    GravaLog("  BytesToSend:" + std::to_string(bloco));
    // Near the end substr gives just the bytes that are left, though the logged size stays that of
    // a full block.
    const int n = Guard([&] { return fsSerial->SendBuffer(bytes.substr(pos, bloco)); });
    if (n > 0) {
      falhas = 0;
    } else {
      ++falhas;
      GravaLog("  FailCount:" + std::to_string(falhas));
    }
    if (Owner().GetSendBytesInterval() > 0) {
      GravaLog("  Sleep(" + std::to_string(Owner().GetSendBytesInterval()) + ")");
      // The pause between blocks ends with the service's stop, as every device wait does.
      if (!platform::AguardaSemParada(std::chrono::milliseconds(Owner().GetSendBytesInterval())))
        DoException(platform::Exception(fpPorta + ": " + platform::kEsperaInterrompida));
    }
    // Moves by what was really sent, so a short send goes on at the first unsent byte. With blocks
    // of 4 and ten bytes, results of 3, 4 and 3 move pos to 3, 7 and 10. A failure adds 0 and the
    // same block is tried again.
    pos += static_cast<size_t>(std::max(n, 0));
  }
  if (falhas >= 10) DoException(platform::Exception("Erro ao enviar dados para a porta: " + fpPorta));
}

void TZUZiDeviceSerial::EnviaByte(uint8_t value) {
  Guard([&] { fsSerial->SendByte(value); });
}

std::string TZUZiDeviceSerial::LeString(int32_t timeOutMs, int32_t numBytes, const std::string& terminador) {
  return Guard([&] {
    // A byte count wins over a terminator. With neither, the read takes whatever packet arrives.
    if (numBytes >= 1) return fsSerial->RecvBufferStr(numBytes, timeOutMs);
    if (!terminador.empty()) return fsSerial->RecvTerminated(timeOutMs, terminador);
    return fsSerial->RecvPacket(timeOutMs);
  });
}

uint8_t TZUZiDeviceSerial::LeByte(int32_t timeOutMs) {
  return Guard([&] { return fsSerial->RecvByte(timeOutMs); });
}

void TZUZiDeviceSerial::Limpar() {
  // Uses the port's own purge in place of the base's loop of timed reads.
  Guard([&] { fsSerial->Purge(); });
}

void TZUZiDeviceSerial::ConfigurarSerial() {
  // Not an error: the setters may run before the port is opened, and Conectar calls this again
  // afterwards.
  if (!fsSerial->IsOpen()) return;
  GravaLog("  ConfigurarSerial");
  Guard([&] {
    fsSerial->Config(fsBaud, fsData, fsParity, fsStop, fsSoftFlow, fsHardFlow);
    // The output line is raised after Config, and only for the mode that uses it. XON/XOFF and no
    // handshake leave both lines alone.
    if (fsHandShake == hsRTS_CTS) {
      GravaLog("  Serial.RTS");
      fsSerial->SetRTS(true);
    } else if (fsHandShake == hsDTR_DSR) {
      GravaLog("  Serial.DTR");
      fsSerial->SetDTR(true);
    }
  });
}

// Changes only the fields. An open port keeps its old settings until the next ConfigurarSerial.
void TZUZiDeviceSerial::ValoresPadroes() {
  fsHardFlow = false;
  fsSoftFlow = false;
  fsHandShake = hsNenhum;
  fsParity = 'N';
  fsData = 8;
  fsBaud = 9600;
  fsStop = 0;
}

void TZUZiDeviceSerial::SetBaud(int32_t value) {
  // An unchanged value returns before the log and the range check. A refused value throws before
  // the field is set, so the old rate stays in force.
  if (value == fsBaud) return;
  GravaLog("SetBaud(" + std::to_string(value) + ")");
  if (value < 50 || value > 4000000)
    DoException(platform::Exception("Valor deve estar na faixa de 50 a 4000000.\n"
                                    "Normalmente os equipamentos Seriais utilizam: 9600"));
  fsBaud = value;
  ConfigurarSerial();
}

void TZUZiDeviceSerial::SetData(int32_t value) {
  if (value == fsData) return;
  GravaLog("SetData(" + std::to_string(value) + ")");
  if (value < 5 || value > 8)
    DoException(platform::Exception("Valor deve estar na faixa de 5 a 8.\n"
                                    "Normalmente os equipamentos Seriais utilizam: 7 ou 8"));
  fsData = value;
  ConfigurarSerial();
}

TZUZiSerialParity TZUZiDeviceSerial::GetParity() const {
  switch (fsParity) {
    case 'O': return pOdd;
    case 'E': return pEven;
    case 'M': return pMark;
    case 'S': return pSpace;
    default: return pNone;
  }
}

void TZUZiDeviceSerial::SetParity(TZUZiSerialParity value) {
  if (value == GetParity()) return;
  GravaLog("SetParity(" + SerialParityName(value) + ")");
  static const char letters[] = {'N', 'O', 'E', 'M', 'S'};
  // The enum's position is the index, so the letters must keep the order of TZUZiSerialParity.
  fsParity = letters[static_cast<size_t>(value) % 5];
  ConfigurarSerial();
}

TZUZiSerialStop TZUZiDeviceSerial::GetStop() const {
  // fsStop holds a code and not a number of bits: 0 is one stop bit, 1 is one and a half, 2 is
  // two.
  return fsStop == 1 ? s1eMeio : fsStop == 2 ? s2 : s1;
}

void TZUZiDeviceSerial::SetStop(TZUZiSerialStop value) {
  if (value == GetStop()) return;
  GravaLog("SetStop(" + SerialStopName(value) + ")");
  fsStop = value == s1eMeio ? 1 : value == s2 ? 2 : 0;
  ConfigurarSerial();
}

void TZUZiDeviceSerial::SetHandShake(TZUZiHandShake value) {
  GravaLog("SetHandShake(" + HandShakeName(value) + ")");
  // Both flags are derived from the mode, so they are never on together; DTR/DSR leaves both off.
  // Unlike MudarModo, this also reconfigures when the mode has not changed.
  fsHardFlow = value == hsRTS_CTS;
  fsSoftFlow = value == hsXON_XOFF;
  fsHandShake = value;
  ConfigurarSerial();
}

void TZUZiDeviceSerial::MudarModo(TZUZiHandShake value) {
  if (value == fsHandShake) return;
  fsHardFlow = value == hsRTS_CTS;
  fsSoftFlow = value == hsXON_XOFF;
  fsHandShake = value;
  ConfigurarSerial();
}

void TZUZiDeviceSerial::SetHardFlow(bool value) {
  GravaLog(std::string("SetHardFlow(") + (value ? "True" : "False") + ")");
  // Switching off clears the mode only if it is this one: SetHardFlow(false) under XON/XOFF
  // changes nothing.
  if (value) MudarModo(hsRTS_CTS);
  else if (fsHandShake == hsRTS_CTS) MudarModo(hsNenhum);
}

void TZUZiDeviceSerial::SetSoftFlow(bool value) {
  GravaLog(std::string("SetSoftFlow(") + (value ? "True" : "False") + ")");
  if (value) MudarModo(hsXON_XOFF);
  else if (fsHandShake == hsXON_XOFF) MudarModo(hsNenhum);
}

std::string TZUZiDeviceSerial::ParametrosSerial(bool apenasNaoPadroes) {
  std::string s;
  // With apenasNaoPadroes only values that differ from ValoresPadroes are written, so those
  // defaults and these tests must change together. For instance, 115200 baud and 7 data bits, the
  // rest at default, give "BAUD=115200 DATA=7".
  if (!apenasNaoPadroes || fsBaud != 9600) s += " BAUD=" + std::to_string(fsBaud);
  if (!apenasNaoPadroes || fsData != 8) s += " DATA=" + std::to_string(fsData);
  if (!apenasNaoPadroes || fsParity != 'N') s += std::string(" PARITY=") + fsParity;
  if (!apenasNaoPadroes || fsStop != 0) s += std::string(" STOP=") + (fsStop == 1 ? "1,5" : fsStop == 2 ? "2" : "1");
  if (!apenasNaoPadroes || fsHandShake != hsNenhum) {
    s += " HANDSHAKE=";
    if (fsHandShake == hsXON_XOFF) s += "XON/XOFF";
    else if (fsHandShake == hsRTS_CTS) s += "RTS/CTS";
    else if (fsHandShake == hsDTR_DSR) s += "DTR/DSR";
  }
  // The flow flags are bare words without a value; SetParamsString looks only for their presence.
  if (fsHardFlow) s += " HARDFLOW";
  if (fsSoftFlow) s += " SOFTFLOW";
  const int32_t banda = Owner().GetMaxBandwidth();
  if (!apenasNaoPadroes || banda > 0) s += " MAXBANDWIDTH=" + std::to_string(banda);
  if (!apenasNaoPadroes || Owner().GetSendBytesCount() > 0)
    s += " SENDBYTESCOUNT=" + std::to_string(Owner().GetSendBytesCount());
  if (!apenasNaoPadroes || Owner().GetSendBytesInterval() > 0)
    s += " SENDBYTESINTERVAL=" + std::to_string(Owner().GetSendBytesInterval());
  // Each piece starts with a space, so the first one is trimmed away.
  s = platform::Trim(s);
  GravaLog("  DeviceToString: " + s);
  return s;
}

namespace {

// The value after a key: "KEY=V", "KEY = V"; empty when the key is missing.
std::string ValorChave(const std::string& texto, const std::string& chave) {
  // The search is case-sensitive, so the text must already be upper case like the keys.
  const size_t at = texto.find(chave);
  if (at == std::string::npos) return {};
  std::string resto = platform::Trim(texto.substr(at + chave.size(), 200));
  if (!resto.empty() && resto[0] == '=') resto = platform::Trim(resto.substr(1));
  // The value ends at the first space or at the end of the text. From "BAUD = 9600 DATA=8" the
  // rest "= 9600 DATA=8" loses its sign, becomes "9600 DATA=8" and yields "9600".
  return platform::Trim(resto.substr(0, resto.find(' ')));
}

int32_t InteiroOu(const std::string& valor, int32_t atual) {
  int32_t v = 0;
  // A missing or malformed number keeps the current value.
  return text::TryStrToInt(valor, v) ? v : atual;
}

}  // namespace

void TZUZiDeviceSerial::SetParamsString(const std::string& value) {
  GravaLog("SetParamsString(" + value + ")");
  // Port settings that the text does not name go back to their defaults instead of keeping earlier
  // values.
  ValoresPadroes();
  const std::string s = platform::Trim(platform::UpperAscii(value));

  SetBaud(InteiroOu(ValorChave(s, "BAUD"), fsBaud));
  const std::string paridade = ValorChave(s, "PARITY");
  // Only the first letter counts, so "EVEN" and "E" both select even parity. An unknown letter
  // leaves the default N.
  if (!paridade.empty() && std::string("EMNOS").find(paridade[0]) != std::string::npos) {
    if (paridade[0] != fsParity) {
      fsParity = paridade[0];
      ConfigurarSerial();
    }
  }
  SetData(InteiroOu(ValorChave(s, "DATA"), fsData));
  const std::string stop = ValorChave(s, "STOP");
  if (stop == "1") SetStop(s1);
  else if (stop == "1,5") SetStop(s1eMeio);
  else if (stop == "2") SetStop(s2);
  // The bare words come first and HANDSHAKE last, so an explicit handshake wins: "HARDFLOW
  // HANDSHAKE=DTR/DSR" passes through RTS/CTS and ends in DTR/DSR with both flags off.
  SetHardFlow(s.find("HARDFLOW") != std::string::npos);
  SetSoftFlow(s.find("SOFTFLOW") != std::string::npos);
  const std::string hs = ValorChave(s, "HANDSHAKE");
  if (hs == "XON/XOFF") SetHandShake(hsXON_XOFF);
  else if (hs == "DTR/DSR") SetHandShake(hsDTR_DSR);
  else if (hs == "RTS/CTS") SetHandShake(hsRTS_CTS);

  // These three belong to the device and are not part of the reset above, so a missing key keeps
  // the device's present value.
  Owner().SetMaxBandwidth(InteiroOu(ValorChave(s, "MAXBANDWIDTH"), Owner().GetMaxBandwidth()));
  Owner().SetSendBytesCount(InteiroOu(ValorChave(s, "SENDBYTESCOUNT"), Owner().GetSendBytesCount()));
  Owner().SetSendBytesInterval(InteiroOu(ValorChave(s, "SENDBYTESINTERVAL"), Owner().GetSendBytesInterval()));
  // The reset to the defaults above must reach an open port as well.
  ConfigurarSerial();
}

void TZUZiDeviceSerial::AcharPortasSeriais(std::vector<std::string>& lista, int32_t ultimaPorta) {
  GravaLog("AcharPortasSeriais(" + std::to_string(ultimaPorta) + ")");
  auto responde = [](const std::string& porta) {
    TSerialPort sonda;
    // Errors are read as codes here, because a refused port is an ordinary result of the search.
    sonda.SetRaiseExcept(false);
    sonda.Connect(porta);
    // Read before the close, which could change the last error.
    const int erro = sonda.GetLastError();
    sonda.CloseSocket();
    // Only these three codes rule a port out; one that fails with another error is still listed.
    return erro != TSerialPort::ErrPortNotFound && erro != TSerialPort::ErrAccessDenied &&
           erro != TSerialPort::ErrInvalidData;
  };
  for (int32_t n = 1; n <= ultimaPorta; ++n) {
    const std::string nome = "COM" + std::to_string(n);
    try {
      if (responde(nome)) lista.push_back(nome);
    } catch (...) {
      // a port that cannot even be probed is left out
    }
  }
  // Ports that are not "COMn" here: USB adapters, multiport cards.
  sp_port** ports = nullptr;
  // If the system list fails, the ports found by number are still returned.
  if (sp_list_ports(&ports) != SP_OK) return;
  for (sp_port** p = ports; *p != nullptr; ++p) {
    const std::string path = sp_get_port_name(*p);
    // This pass is for ports with other names, so a ttyS port is not added here, whatever its
    // number.
    if (path.rfind("/dev/ttyS", 0) == 0) continue;
    try {
      if (responde(path)) lista.push_back(path);
    } catch (...) {
    }
  }
  // Frees the array and its port entries. The names were copied into strings, so the list stays
  // valid.
  sp_free_port_list(ports);
}

}  // namespace vx::devices
