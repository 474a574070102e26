/*
 * Drives two receipt printer libraries through the hook contract. Each class resolves its
 * library's functions during Init, lets the base class keep the state, and opens, closes and
 * transfers through the resolved pointers. The return codes differ: 0 is success in the first
 * class, 1 in the second. Reading differs too: the first asks the library for raw bytes, while the
 * second holds back status and information queries in WriteData and builds the answers in
 * ReadData.
 */
#include "devices/channel/pos_printer_vendor_hooks.h"

#include "platform/text.h"

namespace vx::devices {

namespace {

// Widens byte by byte, which is right for ASCII only. Callers use the result as a temporary, so
// the pointer passed to the library lasts just for that call.
std::u16string HookUtf16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Runs `abrir`; a failure leaves the hook closed with no port, and is raised again.
template <class F>
void HookAbrirOuFechar(bool& conectado, std::string& porta, F&& abrir) {
  // The base Open sets conectado before the library has opened anything, so a failure has to undo
  // it.
  try {
    abrir();
  } catch (...) {
    conectado = false;
    porta.clear();
    throw;
  }
}

}  // namespace

// ---- Elgin ---------------------------------------------------------------------------

TElginUSBPrinter::TElginUSBPrinter() {
  fpPrinterName = "ELGIN";
  fpLibName = "HprtPrinter.dll";
}

TElginUSBPrinter::~TElginUSBPrinter() {
  try {
    Shutdown();
  } catch (const std::exception&) {
  }
}

void TElginUSBPrinter::LoadLibFunctions() {
  if (GetInitialized()) return;
  FunctionDetectLib("PrtPrinterCreatorW", xPrtPrinterCreatorW);
  FunctionDetectLib("PrtPortOpenW", xPrtPortOpenW);
  FunctionDetectLib("PrtPortClose", xPrtPortClose);
  FunctionDetectLib("PrtDirectIO", xPrtDirectIO);
}

void TElginUSBPrinter::Init() {
  if (GetInitialized()) return;
  TZUZiPosPrinterHook::Init();
  void* impressora = nullptr;
  const int r = xPrtPrinterCreatorW(&impressora, HookUtf16("i7").c_str());
  if (r != 0) {
    // The base Init has already set the flag; clearing it lets a later Init try again. FPrinter is
    // assigned only once creation has succeeded.
    fpInitialized = false;
    throw EZUZiPosPrinterHook("Erro ao criar instância do Objeto da impressora ELGIN: " + std::to_string(r));
  }
  FPrinter = impressora;
}

void TElginUSBPrinter::Shutdown() {
  // The base class goes first because the Close it calls still needs FPrinter.
  TZUZiPosPrinterHook::Shutdown();
  FPrinter = nullptr;
}

void TElginUSBPrinter::Open(const std::string& port) {
  if (GetConnected()) return;
  HookAbrirOuFechar(fpConnected, fpPort, [&] {
    TZUZiPosPrinterHook::Open(port);
    if (xPrtPortOpenW(FPrinter, HookUtf16(fpPort).c_str()) != 0)
      throw platform::Exception("Erro ao Abrir porta " + fpPort + " da impressora " + fpPrinterName);
  });
}

void TElginUSBPrinter::Close() {
  if (!GetConnected()) return;
  // A refused close throws before the base state changes, so the hook still counts as connected.
  if (xPrtPortClose(FPrinter) != 0)
    throw platform::Exception("Erro ao Fechar a porta " + fpPort + " da impressora " + fpPrinterName);
  TZUZiPosPrinterHook::Close();
}

void TElginUSBPrinter::WriteData(const std::string& bytes) {
  CheckConnected();
  xPrtDirectIO(FPrinter, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned int>(bytes.size()), nullptr, 0, nullptr);
}

std::string TElginUSBPrinter::ReadData(int32_t, int32_t) {
  CheckConnected();
  unsigned char buffer[1024] = {};
  unsigned int lidos = 0;
  xPrtDirectIO(FPrinter, nullptr, 0, buffer, sizeof buffer, &lidos);
  // The length comes from lidos, capped at 1024, so zero bytes in the answer are kept. The
  // caller's count and timeout are not used.
  return std::string(reinterpret_cast<const char*>(buffer), std::min<size_t>(lidos, sizeof buffer));
}

// ---- Epson ---------------------------------------------------------------------------

TEpsonUSBPrinter::TEpsonUSBPrinter() {
  fpPrinterName = "EPSON";
  fpLibName = "InterfaceEpsonNF.dll";
}

TEpsonUSBPrinter::~TEpsonUSBPrinter() {
  try {
    Shutdown();
  } catch (const std::exception&) {
  }
}

void TEpsonUSBPrinter::LoadLibFunctions() {
  FunctionDetectLib("IniciaPorta", xIniciaPorta);
  FunctionDetectLib("FechaPorta", xFechaPorta);
  FunctionDetectLib("ComandoTX", xComandoTX);
  FunctionDetectLib("Le_Status", xLe_Status);
  FunctionDetectLib("Le_Status_Slip", xLe_Status_Slip);
  FunctionDetectLib("Le_Status_Gaveta", xLe_Status_Gaveta);
  FunctionDetectLib("LeModelo", xLeModelo);
  FunctionDetectLib("LeNumeroSerie", xLeNumeroSerie);
  FunctionDetectLib("LeMICR", xLeMICR);
}

void TEpsonUSBPrinter::Init() {
  if (GetInitialized()) return;
  TZUZiPosPrinterHook::Init();
  FStatusToRead = 0;
  FInfoToRead = u' ';
  FModelo.clear();
}

void TEpsonUSBPrinter::Open(const std::string& port) {
  if (GetConnected()) return;
  HookAbrirOuFechar(fpConnected, fpPort, [&] {
    TZUZiPosPrinterHook::Open(port);
    if (xIniciaPorta(fpPort.c_str()) != 1)
      throw platform::Exception("Erro ao Abrir porta " + fpPort + " da impressora " + fpPrinterName);
  });
}

void TEpsonUSBPrinter::Close() {
  if (!GetConnected()) return;
  if (xFechaPorta() != 1)
    throw platform::Exception("Erro ao Fechar a porta " + fpPort + " da impressora " + fpPrinterName);
  TZUZiPosPrinterHook::Close();
}

void TEpsonUSBPrinter::WriteData(const std::string& bytes) {
  CheckConnected();
  // The third byte names what is asked for; semValor stands in when it is absent. The cast through
  // uint8_t keeps values from 128 up positive.
  auto terceiro = [&](char16_t semValor) {
    return bytes.size() > 2 ? static_cast<char16_t>(static_cast<uint8_t>(bytes[2])) : semValor;
  };
  // Only the start of the data is examined, and a recognised query is stored instead of sent, so
  // it must be a write of its own. Bytes 16, 4, 1 set FStatusToRead to 1 for the next ReadData.
  if (bytes.size() >= 2 && bytes[0] == 16 && bytes[1] == 4) {
    FStatusToRead = terceiro(0);
  } else if (bytes.size() >= 2 && bytes[0] == 29 && bytes[1] == 'I') {
    FInfoToRead = terceiro(u' ');
  } else if (bytes.size() >= 2 && bytes[0] == 28 && bytes[1] == 'b') {
    FInfoToRead = u'b';
  } else if (xComandoTX(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw platform::Exception("Erro ao Enviar Dados para porta " + fpPort + " da impressora " + fpPrinterName);
  }
}

std::string TEpsonUSBPrinter::Modelo() {
  // The name is kept after the first successful read; a failed one leaves it empty, so the next
  // call asks again.
  if (FModelo.empty()) {
    char buffer[33];
    std::fill(buffer, buffer + 32, ' ');
    buffer[32] = 0;
    if (xLeModelo(buffer) == 1) FModelo = platform::Trim(std::string(buffer, 32));
  }
  return FModelo;
}

std::string TEpsonUSBPrinter::ReadData(int32_t, int32_t) {
  CheckConnected();
  std::string resposta;
  // A waiting status goes before a waiting information query, and each is cleared once answered,
  // so a read with nothing waiting returns an empty text.
  if (FStatusToRead != 0) {
    uint8_t b = 0;
    // Sets bit n of the answer: request 1 with a drawer status of 2 gives 4. A request without a
    // case answers with a zero byte.
    auto bit = [&](int n) { b = static_cast<uint8_t>(b | (1u << n)); };
    switch (FStatusToRead) {
      case 1:
        if (xLe_Status_Gaveta() == 2) bit(2);
        break;
      case 2: {
        const int s = xLe_Status();
        if (s == 0) bit(6);
        if (s == 9) bit(2);
        if (s == 32) bit(5);
        break;
      }
      case 4: {
        const int s = xLe_Status();
        if (s == 5) bit(2);
        if (s == 32) bit(6);
        break;
      }
      case 5: {
        char slip[5] = "    ";
        xLe_Status_Slip(slip);
        // Bits 1 and 2 start out set. A slip of "111" gives 6 + 8 = 14, and untouched spaces give
        // 6 + 32 + 64 = 102.
        b = 6;
        if (slip[0] == '1') bit(3);
        if (slip[1] != '1') bit(5);
        if (slip[2] != '1') bit(6);
        break;
      }
      default: break;
    }
    resposta = std::string(1, static_cast<char>(b));
    FStatusToRead = 0;
  } else if (FInfoToRead != u' ') {
    switch (FInfoToRead) {
      case u'2': resposta = std::string(1, Modelo().find("H6000") != std::string::npos ? '\x0A' : '\x02'); break;
      case u'A': resposta = "A"; break;
      case u'B': resposta = "_EPSON"; break;
      case u'C': resposta = Modelo(); break;
      case u'D': {
        char buffer[33];
        std::fill(buffer, buffer + 32, ' ');
        buffer[32] = 0;
        if (xLeNumeroSerie(buffer) == 1) resposta = platform::Trim(std::string(buffer, 32));
        break;
      }
      default: break;
    }
    FInfoToRead = u' ';
  }
  return resposta;
}

}  // namespace vx::devices
