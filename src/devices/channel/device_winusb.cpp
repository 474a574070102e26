/*
 * Passes device traffic to a USB device through the USB device layer object it owns. That object
 * also gives the timeout and the device list, which AcharPortasUSB fills and
 * DetectarTipoEProtocoloDispositivoUSB reuses to find out what kind of equipment sits behind a
 * port. Calls run through Logado have their platform exceptions reported with DoException.
 */
#include "devices/channel/device_winusb.h"

#include <chrono>
#include <thread>

#include "devices/channel/device.h"
#include "devices/channel/usb_device_api.h"
#include "platform/text.h"

namespace vx::devices {

TZUZiDeviceWinUSB::TZUZiDeviceWinUSB(TZUZiDevice* owner)
    : TZUZiDeviceClass(owner), fsWinUSB(std::make_unique<TZUZiUSBWinDeviceAPI>()) {}

TZUZiDeviceWinUSB::~TZUZiDeviceWinUSB() = default;

template <class F>
auto TZUZiDeviceWinUSB::Logado(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const platform::Exception& e) {
    DoException(e);
  }
}

void TZUZiDeviceWinUSB::SetArqLog(const std::string& arqLog) { fsWinUSB->SetLogFile(arqLog); }

int32_t TZUZiDeviceWinUSB::GetTimeOutMilissegundos() { return fsWinUSB->TimeOut(); }
void TZUZiDeviceWinUSB::SetTimeOutMilissegundos(int32_t value) { fsWinUSB->SetTimeOut(value); }

void TZUZiDeviceWinUSB::Conectar(const std::string& porta, int32_t timeOutMs) {
  TZUZiDeviceClass::Conectar(porta, timeOutMs);
  Logado([&] { fsWinUSB->Connect(porta); });
  fsWinUSB->SetTimeOut(timeOutMs);
}

void TZUZiDeviceWinUSB::Desconectar(bool ignorarErros) {
  TZUZiDeviceClass::Desconectar(ignorarErros);
  try {
    fsWinUSB->Close();
  } catch (const platform::Exception& e) {
    // The failure is logged even when it is to be ignored; ignorarErros only decides whether the
    // caller gets it.
    LogException(e);
    if (!ignorarErros) throw;
  }
}

int32_t TZUZiDeviceWinUSB::BytesParaLer() { return fsWinUSB->BytesWaiting(); }

void TZUZiDeviceWinUSB::EnviaString(const std::string& bytes) {
  GravaLog("  TZUZiDeviceWinUSB.EnviaString");
  // 300 bytes with a count of 128 go out as 128, 128 and 44. Without a positive count the whole
  // text is one block, and empty text sends nothing.
  const size_t bloco =
      Owner().GetSendBytesCount() > 0 ? static_cast<size_t>(Owner().GetSendBytesCount()) : bytes.size();
  for (size_t pos = 0; pos < bytes.size(); pos += bloco) {
    const std::string parte = bytes.substr(pos, bloco);
    GravaLog("  BytesToSend:" + std::to_string(parte.size()));
    Logado([&] { return fsWinUSB->SendData(parte, fsWinUSB->TimeOut()); });
    if (Owner().GetSendBytesInterval() > 0) {
      GravaLog("  Sleep(" + std::to_string(Owner().GetSendBytesInterval()) + ")");
      std::this_thread::sleep_for(std::chrono::milliseconds(Owner().GetSendBytesInterval()));
    }
  }
}

std::string TZUZiDeviceWinUSB::LeString(int32_t timeOutMs, int32_t numBytes, const std::string& terminador) {
  return Logado([&] {
    // The count is looked at first, so a terminator given along with a positive count has no
    // effect.
    if (numBytes > 0) return fsWinUSB->ReceiveNumBytes(numBytes, timeOutMs);
    if (!terminador.empty()) return fsWinUSB->ReceiveTerminated(terminador, timeOutMs);
    return fsWinUSB->ReceivePacket(timeOutMs);
  });
}

void TZUZiDeviceWinUSB::Limpar() { fsWinUSB->Purge(); }

void TZUZiDeviceWinUSB::AcharPortasUSB(std::vector<std::string>& lista) {
  GravaLog("AcharPortasUSB");
  // This is a reference, so the search fills the layer's own list and a later detection need not
  // search again. Names are added to lista without clearing it.
  auto& dispositivos = fsWinUSB->DeviceList();
  Logado([&] { fsWinUSB->FindUSBPrinters(&dispositivos); });
  for (int32_t i = 0; i < dispositivos.Count(); ++i) lista.push_back("USB:" + dispositivos[i].GetDeviceName());
}

void TZUZiDeviceWinUSB::DetectarTipoEProtocoloDispositivoUSB(const std::string& porta, TZUZiUSBHardwareType& tipo,
                                                             int32_t& protocolo) {
  auto& lista = fsWinUSB->DeviceList();
  // A search is made only when the list is empty. If it stays empty, tipo and protocolo keep the
  // caller's values, as they also do when no device matches.
  if (lista.Count() == 0) Logado([&] { fsWinUSB->FindUSBPrinters(); });
  if (lista.Count() == 0) return;
  const std::string u = platform::UpperAscii(porta);
  const std::string tipoPorta = u.substr(0, 3);
  const std::string resto = TZUZiUSBWinDeviceAPI::ReplaceComPort(u.size() > 4 ? u.substr(4) : "");
  for (int32_t i = 0; i < lista.Count(); ++i) {
    auto& d = lista[i];
    bool achou = false;
    if (tipoPorta == "COM") {
      // The brackets make the match exact: "(COM1)" is not found in a name holding "(COM10)".
      achou = platform::UpperAscii(d.FFrendlyName).find("(" + u + ")") != std::string::npos;
    } else if (tipoPorta == "\\\\?" || tipoPorta.rfind("/", 0) == 0) {
      // A device path: the other system's interface path, or a device node here.
      achou = !d.FDeviceInterface.empty() && platform::UpperAscii(d.FDeviceInterface.substr(0, u.size())) == u;
    } else if (tipoPorta == "USB") {
      // Both names go through ReplaceComPort so that they compare alike. An empty resto accepts
      // the first device; otherwise the device name only has to begin with it.
      const std::string nome = TZUZiUSBWinDeviceAPI::ReplaceComPort(d.GetDeviceName());
      achou = resto.empty() || platform::UpperAscii(nome.substr(0, resto.size())) == resto;
    }
    if (!achou) continue;
    tipo = d.DeviceKind();
    protocolo = d.ZUZiProtocol();
    const std::string com = TZUZiUSBWinDeviceAPI::ComPortOf(d.GetDeviceName());
    // The outputs are already set here. An owner of type dtUSB whose device name yields a COM port
    // is moved to that port, and the first match ends the search.
    if (Owner().GetDeviceType() == dtUSB && !com.empty()) Owner().SetPorta(com);
    return;
  }
}

}  // namespace vx::devices
