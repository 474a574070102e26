/*
 * Polls a serial port, turns the received bytes into readings and passes them on through a handler
 * or a queue. LeSerial fetches a reading under fsDeviceLock, then stores it under fsLock; LerFila
 * later takes queued entries out under fsLock alone. The two locks are not held together, and
 * handlers run with neither, so a handler can call back into the reader. Suffix, capacity and
 * handlers are meant to be set before Ativar starts the timer.
 */
#include "devices/barcode/zuzi_lcb.h"

#include "core/events/device_thread.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::devices {

// Commas only separate pieces and are dropped: "#2,AB | note" loses the note, splits into "#2" and
// "AB", and gives three bytes: 2, 'A', 'B'. A lone "#" or a piece such as "#1x" is copied as text,
// and empty text gives no bytes.
std::string ByteNotationToBytes(const std::string& pTexto) {
  const size_t comentario = pTexto.find(" | ");
  const std::string texto = pTexto.substr(0, comentario);
  std::string bytes;
  size_t inicio = 0;
  for (;;) {
    const size_t virgula = texto.find(',', inicio);
    const std::string peca = texto.substr(inicio, virgula == std::string::npos ? std::string::npos : virgula - inicio);
    bool numero = peca.size() > 1 && peca[0] == '#';
    int valor = 0;
    for (size_t i = 1; numero && i < peca.size(); ++i) {
      // The bound is tested before multiplying, so valor cannot overflow: "#1234" still counts as
      // a number, while "#12345" fails at its fifth digit and is copied as text.
      numero = peca[i] >= '0' && peca[i] <= '9' && valor < 1000;
      valor = valor * 10 + (peca[i] - '0');
    }
    if (numero)
      bytes += static_cast<char>(valor & 0xFF);
    else
      bytes += peca;
    if (virgula == std::string::npos) break;
    inicio = virgula + 1;
  }
  return bytes;
}

TZUZiLCB::TZUZiLCB() : fsDevice(std::make_unique<TZUZiDevice>()) {
  fsDevice->SetName("ZUZiDevice");
  fsDevice->SetPorta("COM1");
  fsDevice->SetTimeOut(1);
  fsTimer = std::make_unique<core::TThreadTimer>([this] { LeSerial(); });
}

TZUZiLCB::~TZUZiLCB() {
  try {
    Desativar();
  } catch (...) {
    // The port is gone either way.
  }
}

std::string TZUZiLCB::GetPorta() const { return fsDevice->GetPorta(); }
void TZUZiLCB::SetPorta(const std::string& pValue) { fsDevice->SetPorta(pValue); }

void TZUZiLCB::Ativar() {
  if (fsAtivo) return;
  try {
    const std::string inicio = platform::UpperAscii(fsDevice->GetPorta().substr(0, 7));
    if (inicio != "TECLADO" && !fsDevice->IsSerialPort())
      throw platform::Exception(
          "O ZUZiLCB foi projetado para Leitores de\n Código de Barras ligados a Portas Seriais.");
    {
      std::lock_guard lock(fsDeviceLock);
      fsDevice->Ativar();
    }
    // SetIntervalo treats zero as no polling, so an activation needs a real interval.
    if (fsIntervalo == 0) fsIntervalo = 200;
    fsTimer->SetInterval(fsIntervalo);
    fsTimer->SetEnabled(true);
    fsAtivo = true;
  } catch (...) {
    // The device lock was released as the exception left its scope, so Desativar can take this
    // non-recursive mutex again.
    Desativar();
    throw;
  }
}

void TZUZiLCB::Desativar() {
  fsTimer->SetEnabled(false);
  std::lock_guard lock(fsDeviceLock);
  fsDevice->Desativar();
  fsAtivo = false;
}

void TZUZiLCB::SetIntervalo(int32_t pValue) {
  fsIntervalo = pValue;
  fsTimer->SetInterval(pValue);
  fsTimer->SetEnabled(fsAtivo && pValue > 0);
}

void TZUZiLCB::SetSufixo(const std::string& pValue) {
  // An empty suffix is kept as a blank, so the queue can still be switched on: every
  // packet is then a reading.
  fsSufixo = pValue.empty() ? " " : pValue;
  // Converted from pValue, not fsSufixo: the blank must not become a terminator, or LeSerial would
  // wait for a space byte.
  fs_Sufixo = ByteNotationToBytes(pValue);
}

void TZUZiLCB::SetPrefixoAExcluir(const std::string& pValue) {
  fsPrefixoAExcluir = pValue;
  fs_PrefixoAExcluir = ByteNotationToBytes(pValue);
}

std::string TZUZiLCB::GetPrefixoAIncluir() const {
  std::lock_guard lock(fsLock);
  return fsPrefixoAIncluir;
}

void TZUZiLCB::SetPrefixoAIncluir(const std::string& pValue) {
  std::lock_guard lock(fsLock);
  fsPrefixoAIncluir = pValue;
}

// Turning the queue off discards its pending entries. Turning it on without a suffix throws before
// anything changes.
void TZUZiLCB::SetUsarFila(bool pValue) {
  if (pValue) {
    if (fsSufixo.empty())
      throw platform::Exception("É necessário definir um Sufixo \r\npara manipular Filas... Ex: #13");
    if (fsFilaMaxItens == 0) fsFilaMaxItens = 100;
  } else {
    ApagarFila();
  }
  fsUsarFila = pValue;
}

std::string TZUZiLCB::GetUltimaLeitura() const {
  std::lock_guard lock(fsLock);
  return fsUltimaLeitura;
}

std::string TZUZiLCB::GetUltimoCodigo() const {
  std::lock_guard lock(fsLock);
  return fsUltimoCodigo;
}

int32_t TZUZiLCB::FilaCount() const {
  std::lock_guard lock(fsLock);
  return static_cast<int32_t>(Fila.size());
}

std::deque<std::string> TZUZiLCB::GetFila() const {
  std::lock_guard lock(fsLock);
  return Fila;
}

void TZUZiLCB::ApagarFila() {
  std::lock_guard lock(fsLock);
  Fila.clear();
}

void TZUZiLCB::AdicionaNaFila(const std::string& pEntrada) {
  std::lock_guard lock(fsLock);
  Fila.push_back(pEntrada);
}

// Strips at most one prefix and one suffix: with "]C1" to exclude and CR as suffix, "]C1789" plus
// CR becomes "789".
std::string TZUZiLCB::LimpaCodigo(const std::string& pLeitura) const {
  std::string codigo = pLeitura;
  if (!fs_PrefixoAExcluir.empty() && codigo.starts_with(fs_PrefixoAExcluir))
    codigo.erase(0, fs_PrefixoAExcluir.size());
  if (fsExcluirSufixo && !fs_Sufixo.empty() && codigo.ends_with(fs_Sufixo))
    codigo.erase(codigo.size() - fs_Sufixo.size());
  return codigo;
}

std::string TZUZiLCB::LerFila() {
  std::string codigo;
  {
    std::lock_guard lock(fsLock);
    if (Fila.empty()) return "";
    codigo = LimpaCodigo(Fila.front());
    Fila.pop_front();
    fsUltimoCodigo = codigo;
  }
  // Called after fsLock is released, since the handler reads GetUltimoCodigo and FilaCount, which
  // take that non-recursive lock. An empty queue returns earlier, without a call and with the last
  // code unchanged.
  if (fsOnLeFila) fsOnLeFila(*this);
  return codigo;
}

void TZUZiLCB::VerificaAtivo() const {
  if (!fsAtivo) throw platform::Exception("Componente ZUZiLCB não está ATIVO");
}

void TZUZiLCB::EnviarString(const std::string& pBytes) {
  VerificaAtivo();
  std::lock_guard lock(fsDeviceLock);
  fsDevice->Limpar();
  fsDevice->EnviaString(pBytes);
}

std::string TZUZiLCB::LerString() {
  VerificaAtivo();
  std::lock_guard lock(fsDeviceLock);
  return fsDevice->LeString(200);
}

void TZUZiLCB::LeSerial() {
  std::string leitura;
  {
    std::lock_guard lock(fsDeviceLock);
    if (!fsDevice->GetAtivo() || !fsDevice->IsSerialPort()) return;
    TSerialPort& serial = fsDevice->GetDeviceSerial();
    if (!serial.IsOpen() || fsDevice->BytesParaLer() <= 0) return;
    if (!fs_Sufixo.empty()) {
      // A reading whose suffix has not come yet is no error: its bytes stay buffered and
      // the next poll completes it.
      const bool levanta = serial.GetRaiseExcept();
      // With exceptions off, an incomplete read shows up in GetLastError instead; the caller's
      // setting is restored on both ways out.
      serial.SetRaiseExcept(false);
      try {
        leitura = fsDevice->LeString(200, 0, fs_Sufixo);
      } catch (...) {
        serial.SetRaiseExcept(levanta);
        throw;
      }
      serial.SetRaiseExcept(levanta);
      if (serial.GetLastError() == 0)
        leitura += fs_Sufixo;
      else
        leitura.clear();
    } else {
      leitura = fsDevice->LeString(200);
    }
  }
  if (leitura.empty()) return;
  {
    std::lock_guard lock(fsLock);
    // Stored before the prefix is added, so it holds what came from the port.
    fsUltimaLeitura = leitura;
    if (!fsPrefixoAIncluir.empty()) {
      leitura = fsPrefixoAIncluir + leitura;
      fsPrefixoAIncluir.clear();
    }
    if (fsUsarFila) {
      // At a capacity of 999, the next reading pushes out the oldest entry. Zero means no limit.
      if (fsFilaMaxItens > 0 && Fila.size() == static_cast<size_t>(fsFilaMaxItens)) Fila.pop_front();
      Fila.push_back(leitura);
    }
    fsUltimoCodigo = LimpaCodigo(leitura);
  }
  if (fsOnLeCodigo) fsOnLeCodigo(*this);
}

}  // namespace vx::devices
