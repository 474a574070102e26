#pragma once
// Enumerations and event types shared by the device component, its channels and the
// drivers that talk through it. Kept apart so drivers can name them without pulling
// in the channels.
#include <cstdint>
#include <functional>
#include <string>

namespace vx::devices {

// Stored value = position.
enum class TZUZiDeviceType : int32_t {
  dtNenhum, dtFile, dtSerial, dtParallel, dtTCP, dtRawPrinter, dtHook, dtUSB, dtBlueTooth
};
using enum TZUZiDeviceType;

enum class TZUZiSerialParity : int32_t { pNone, pOdd, pEven, pMark, pSpace };
using enum TZUZiSerialParity;

enum class TZUZiSerialStop : int32_t { s1, s1eMeio, s2 };
using enum TZUZiSerialStop;

enum class TZUZiHandShake : int32_t { hsNenhum, hsXON_XOFF, hsRTS_CTS, hsDTR_DSR };
using enum TZUZiHandShake;

// Kind of equipment behind a USB port.
enum class TZUZiUSBHardwareType : int32_t { htUnknown, htPOSPrinter, htLabelPrinter, htFiscal };
using enum TZUZiUSBHardwareType;

// Enumerator names as the device log shows them.
std::string DeviceTypeName(TZUZiDeviceType value);
std::string SerialParityName(TZUZiSerialParity value);
std::string SerialStopName(TZUZiSerialStop value);
std::string HandShakeName(TZUZiHandShake value);

// The fiscal printer's barcode settings, passed to its barcode commands as they are.
struct DUVIvUZEConfigBarras {
  bool MostrarCodigo = false;
  int32_t Altura = 0;
  int32_t LarguraLinha = 0;
  int32_t Margem = 0;
};

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

// Hook channel events (a vendor library behind a "DLL..." port).
using TZUZiDeviceHookAtivar = std::function<void(const std::string& porta, const std::string& params)>;
using TZUZiDeviceHookDesativar = std::function<void(const std::string& porta)>;
using TZUZiDeviceHookEnviaString = std::function<void(const std::string& bytes)>;
using TZUZiDeviceHookLeString =
    std::function<void(int32_t numBytes, int32_t timeOutMs, std::string& resposta)>;

class TSerialPort;
// Status reports of the serial port object.
enum class TSerialStatusReason { ssOpen, ssClose, ssConfig, ssWriteCount, ssReadCount, ssError };
using TSerialStatusEvent =
    std::function<void(TSerialPort& sender, TSerialStatusReason reason, const std::string& value)>;

}  // namespace vx::devices
