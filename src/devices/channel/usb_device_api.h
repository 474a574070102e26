#pragma once
// USB devices on this system, found in sysfs: each device's vendor and product IDs and
// names, and the kernel node through which it is driven (a usblp printer port
// /dev/usb/lp*, or a tty for USB serial adapters). A table of known IDs names them and
// tells what kind of equipment each is and which command set it speaks; the device node is
// opened and carries the bytes with time-outs.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devices/channel/device_types.h"
#include "platform/exception.h"

namespace vx::devices {

// The folder sysfs and /dev are looked for under ("" is the system's own); tests point it
// at a tree of their own.
void SetRaizSistemaUSB(const std::string& raiz);
std::string RaizSistemaUSB();

class TZUZiUSBIDDataBase {
 public:
  TZUZiUSBIDDataBase();

  // Empties the table, then loads the file when it exists, otherwise the built-in table.
  void Load();
  bool Loaded() const { return FLoaded; }
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& value);
  const std::string& ResourceName() const { return FResourceName; }
  bool FindDeviceByID(const std::string& vendorID, const std::string& productID, TZUZiUSBHardwareType& kind,
                      int32_t& protocol, std::string& model, std::string& vendorName);
  bool VendorKnown(const std::string& vendorID);

 private:
  void LoadText(const std::string& text);
  std::string Read(const std::string& section, const std::string& key) const;

  std::map<std::string, std::map<std::string, std::string>> FIni;  // lower-case names
  std::string FFileName;
  std::string FResourceName = "ZUZiUSBID";
  bool FLoaded = false;
};

class TZUZiUSBWinDeviceList;

class TZUZiUSBWinDevice {
 public:
  explicit TZUZiUSBWinDevice(TZUZiUSBWinDeviceList& owner) : FOwner(owner) {}

  const std::string& VendorID() const { return FVendorID; }
  void SetVendorID(const std::string& value);
  const std::string& ProductID() const { return FProductID; }
  void SetProductID(const std::string& value);

  std::string VendorName();
  std::string ProductModel();
  TZUZiUSBHardwareType DeviceKind();
  int32_t ZUZiProtocol();
  std::string GetDeviceZUZiName();
  std::string GetDeviceName();

  std::string FClassGUID;
  std::string FFrendlyName;
  std::string FGUID;  // here: the device's place in sysfs, which tells the same device found twice
  std::string FHardwareID;
  std::string FDeviceInterface;  // the node opened
  std::string FUSBPort;

 private:
  void LoadDescriptions();

  TZUZiUSBWinDeviceList& FOwner;
  int32_t FZUZiProtocol = 0;
  TZUZiUSBHardwareType FDeviceKind = htUnknown;
  std::string FProductID, FVendorID, FProductModel, FVendorName;
  bool FDescriptionsLoaded = false;
};

class TZUZiUSBWinDeviceList {
 public:
  TZUZiUSBIDDataBase& DataBase() { return FDataBase; }
  int32_t Count() const { return static_cast<int32_t>(FItens.size()); }
  TZUZiUSBWinDevice& operator[](int32_t i) { return *FItens.at(static_cast<size_t>(i)); }
  TZUZiUSBWinDevice& New();
  void Delete(int32_t i) { FItens.erase(FItens.begin() + i); }
  void Clear() { FItens.clear(); }
  // The first device of that setup class (lower case); -1 for none or a blank one.
  int32_t FindDeviceByGUID(const std::string& guid);

 private:
  std::vector<std::unique_ptr<TZUZiUSBWinDevice>> FItens;
  TZUZiUSBIDDataBase FDataBase;
};

using TZUZiUSBLogEvent = std::function<void(const std::string& mensagem, bool& tratado)>;

class TZUZiUSBWinDeviceAPI {
 public:
  TZUZiUSBWinDeviceAPI();
  TZUZiUSBWinDeviceAPI(const TZUZiUSBWinDeviceAPI&) = delete;
  TZUZiUSBWinDeviceAPI& operator=(const TZUZiUSBWinDeviceAPI&) = delete;
  ~TZUZiUSBWinDeviceAPI();

  int32_t FindUSBPrinters(TZUZiUSBWinDeviceList* lista = nullptr);
  int32_t FindUSBKnownDevices(TZUZiUSBWinDeviceList* lista = nullptr);
  // -1 for a name that matches no device; 0 for an empty name.
  int32_t FindDeviceByDescription(const std::string& nome);
  void Connect(const std::string& porta);
  void Close();
  void Purge();
  int32_t SendData(const std::string& bytes, int32_t timeOutMs = 0);
  std::string ReceivePacket(int32_t timeOutMs = 0);
  std::string ReceiveNumBytes(int32_t count, int32_t timeOutMs = 0);
  std::string ReceiveTerminated(const std::string& terminador, int32_t timeOutMs = 0);
  // Bytes already received and not yet handed out, here and in the system.
  int32_t BytesWaiting();

  int32_t DeviceIndex() const { return FDeviceIndex; }
  void SetDeviceIndex(int32_t value);
  bool GetActive() const { return FUSBHandle >= 0; }
  TZUZiUSBIDDataBase& DataBase() { return FDeviceList.DataBase(); }
  TZUZiUSBWinDeviceList& DeviceList() { return FDeviceList; }
  TZUZiUSBHardwareType HardwareType() const { return FHardwareType; }
  void SetHardwareType(TZUZiUSBHardwareType value) { FHardwareType = value; }
  int32_t TimeOut() const { return FTimeOut; }
  void SetTimeOut(int32_t value) { FTimeOut = value; }
  const std::string& InterfaceName() const { return FInterfaceName; }
  void SetLogFile(const std::string& value) { FLogFile = value; }
  void SetOnLog(TZUZiUSBLogEvent value) { FOnLog = std::move(value); }

  // "(COMn)" in a device name, from its "C": "COM3", or "".
  static std::string ComPortOf(const std::string& nome);
  static std::string ReplaceComPort(const std::string& nome);

 private:
  enum class TInterfaceClass { Printer, Port, Any };
  int32_t FindUSBDevicesByClass(TInterfaceClass classe, TZUZiUSBWinDeviceList& lista);
  void DoLog(const std::string& mensagem, bool traduz = false, bool comTempo = true);

  TZUZiUSBWinDeviceList FDeviceList;
  int FUSBHandle = -1;
  std::string FInterfaceName;
  int32_t FDeviceIndex = -1;
  int32_t FTimeOut = 1000;
  std::string FInternalBuffer;
  std::string FLogFile;
  TZUZiUSBLogEvent FOnLog;
  TZUZiUSBHardwareType FHardwareType = htUnknown;
};

}  // namespace vx::devices
