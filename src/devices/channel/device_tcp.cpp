/*
 * Carries device traffic over one TCP client socket. Conectar splits the port text into address
 * and port, drops the old connection and opens the new one. Sends then go out in blocks whose size
 * and pause come from the owner, and reads pick one of three receive calls. Guard hands each
 * ESocketError to DoException, so the socket has to stay in raising mode outside Desconectar.
 */
#include "devices/channel/device_tcp.h"

#include <chrono>
#include <thread>

#include "devices/channel/device.h"
#include "devices/channel/tcp_socket.h"
#include "platform/parada.h"

namespace vx::devices {

TZUZiDeviceTCP::TZUZiDeviceTCP(TZUZiDevice* owner)
    : TZUZiDeviceClass(owner), fsSocket(std::make_unique<TTCPClientSocket>()) {
  fsSocket->SetRaiseExcept(true);
}

TZUZiDeviceTCP::~TZUZiDeviceTCP() = default;

// Nothing is returned after DoException, so the calls that yield a value rely on it not returning.
template <class F>
auto TZUZiDeviceTCP::Guard(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const ESocketError& e) {
    DoException(e);
  }
}

int32_t TZUZiDeviceTCP::GetMaxSendBandwidth() { return fsSocket->GetMaxSendBandwidth(); }
void TZUZiDeviceTCP::SetMaxSendBandwidth(int32_t value) { fsSocket->SetMaxSendBandwidth(value); }
int32_t TZUZiDeviceTCP::GetTimeOutMilissegundos() { return fsSocket->GetConnectionTimeout(); }
void TZUZiDeviceTCP::SetTimeOutMilissegundos(int32_t value) { fsSocket->SetConnectionTimeout(value); }

void TZUZiDeviceTCP::Conectar(const std::string& porta, int32_t timeOutMs) {
  TZUZiDeviceClass::Conectar(porta, timeOutMs);
  // "TCP:printer:9200" gives "printer" and "9200"; "TCP:printer" has no colon, so the port comes
  // out empty and becomes 9100. At most five characters are kept for the port.
  const std::string resto = porta.size() > 4 ? porta.substr(4, 255) : std::string();
  const size_t colon = resto.find(':');
  fsIP = resto.substr(0, colon);
  fsPorta = colon == std::string::npos ? std::string() : resto.substr(colon + 1, 5);
  if (fsPorta.empty()) fsPorta = "9100";
  Desconectar(true);
  GravaLog("  IP:" + fsIP + ", Porta:" + fsPorta + ")");
  fsSocket->SetConnectionTimeout(timeOutMs);
  Guard([&] { fsSocket->Connect(fsIP, fsPorta); });
  Limpar();
}

void TZUZiDeviceTCP::Desconectar(bool ignorarErros) {
  TZUZiDeviceClass::Desconectar(ignorarErros);
  // Raising is turned off just for a close whose errors are to be ignored. Both ways out turn it
  // on again, or later failures would not reach Guard.
  fsSocket->SetRaiseExcept(!ignorarErros);
  try {
    fsSocket->CloseSocket();
  } catch (...) {
    fsSocket->SetRaiseExcept(true);
    throw;
  }
  fsSocket->SetRaiseExcept(true);
}

int32_t TZUZiDeviceTCP::BytesParaLer() { return fsSocket->WaitingData(); }

void TZUZiDeviceTCP::EnviaString(const std::string& bytes) {
  GravaLog("  TZUZiDeviceTCP.EnviaString");
  // With a count of 1000, 2500 bytes leave as 1000, 1000 and 500. A count of zero or less sends
  // everything at once; empty input gives a block of zero, but then the loop does not start.
  const size_t bloco = Owner().GetSendBytesCount() > 0 ? static_cast<size_t>(Owner().GetSendBytesCount()) : bytes.size();
  for (size_t pos = 0; pos < bytes.size(); pos += bloco) {
    const std::string parte = bytes.substr(pos, bloco);
    GravaLog("  BytesToSend:" + std::to_string(bloco));
    Guard([&] { fsSocket->SendString(parte); });
    if (Owner().GetSendBytesInterval() > 0) {
      GravaLog("  Sleep(" + std::to_string(Owner().GetSendBytesInterval()) + ")");
      // The pause between blocks ends with the service's stop, as every device wait does.
      if (!platform::AguardaSemParada(std::chrono::milliseconds(Owner().GetSendBytesInterval())))
        DoException(platform::Exception(fsIP + ":" + fsPorta + ": " + platform::kEsperaInterrompida));
    }
  }
}

void TZUZiDeviceTCP::EnviaByte(uint8_t value) {
  Guard([&] { fsSocket->SendByte(value); });
}

std::string TZUZiDeviceTCP::LeString(int32_t timeOutMs, int32_t numBytes, const std::string& terminador) {
  return Guard([&] {
    if (numBytes >= 1) return fsSocket->RecvBufferStr(numBytes, timeOutMs);
    if (!terminador.empty()) return fsSocket->RecvTerminated(timeOutMs, terminador);
    return fsSocket->RecvPacket(timeOutMs);
  });
}

uint8_t TZUZiDeviceTCP::LeByte(int32_t timeOutMs) {
  return Guard([&] { return fsSocket->RecvByte(timeOutMs); });
}

void TZUZiDeviceTCP::Limpar() {
  Guard([&] { fsSocket->Purge(); });
}

}  // namespace vx::devices
