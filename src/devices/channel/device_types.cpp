/*
 * Turns enumerator values into their names by using the value as an index into a table, so each
 * table must keep the order of its enumeration in the header. A value outside the table comes back
 * as its number.
 */
#include "devices/channel/device_types.h"

namespace vx::devices {

std::string DeviceTypeName(TZUZiDeviceType value) {
  static const char* const names[] = {"dtNenhum",     "dtFile", "dtSerial", "dtParallel", "dtTCP",
                                      "dtRawPrinter", "dtHook", "dtUSB",    "dtBlueTooth"};
  // The cast to size_t makes a negative value very large, so one comparison covers both ends: 4
  // gives "dtTCP", 9 gives "9".
  const auto i = static_cast<size_t>(value);
  return i < std::size(names) ? names[i] : std::to_string(i);
}

std::string SerialParityName(TZUZiSerialParity value) {
  static const char* const names[] = {"pNone", "pOdd", "pEven", "pMark", "pSpace"};
  const auto i = static_cast<size_t>(value);
  return i < std::size(names) ? names[i] : std::to_string(i);
}

std::string SerialStopName(TZUZiSerialStop value) {
  static const char* const names[] = {"s1", "s1eMeio", "s2"};
  const auto i = static_cast<size_t>(value);
  return i < std::size(names) ? names[i] : std::to_string(i);
}

std::string HandShakeName(TZUZiHandShake value) {
  static const char* const names[] = {"hsNenhum", "hsXON_XOFF", "hsRTS_CTS", "hsDTR_DSR"};
  const auto i = static_cast<size_t>(value);
  return i < std::size(names) ? names[i] : std::to_string(i);
}

}  // namespace vx::devices
