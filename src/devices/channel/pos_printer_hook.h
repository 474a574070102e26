#pragma once
// Receipt printers driven through their maker's library instead of a port ("DLL..." ports):
// the hook contract, its base behaviour, and the registry of hook classes the receipt
// printer chooses from by brand.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/exception.h"
#include "platform/vendor_library.h"

namespace vx::devices {

class EZUZiPosPrinterHook : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EZUZiPosPrinterHook"; }
};

class TZUZiPosPrinterHook {
 public:
  TZUZiPosPrinterHook() = default;
  TZUZiPosPrinterHook(const TZUZiPosPrinterHook&) = delete;
  TZUZiPosPrinterHook& operator=(const TZUZiPosPrinterHook&) = delete;
  // Shuts the library down; a derived hook shuts down in its own destructor, where its
  // overrides still apply.
  virtual ~TZUZiPosPrinterHook();

  virtual std::string ClassName() const { return "TZUZiPosPrinterHook"; }
  virtual bool GetInitialized() const { return fpInitialized; }
  virtual bool GetConnected() const { return fpConnected; }
  virtual void CheckInitialized();
  virtual void CheckConnected();
  virtual void LoadLibFunctions() {}
  virtual void UnLoadLibFunctions();
  virtual void Init();
  virtual void Shutdown();
  virtual void Open(const std::string& port);
  virtual void Close();
  virtual void WriteData(const std::string& bytes);
  virtual std::string ReadData(int32_t count, int32_t timeOutMs);

  // Class-level answers; each hook class hides them with its own.
  static bool CanInitilize() { return true; }
  static std::string Brand() { return "NONE"; }

  // The receipt printer command set the library expects (a TZUZiPosPrinterModelo value).
  int32_t PosPrinterModel() const { return fpPosPrinterModel; }
  const std::string& PrinterName() const { return fpPrinterName; }
  const std::string& LibName() const { return fpLibName; }
  const std::string& Port() const { return fpPort; }

 protected:
  // The entry point `name` of the library; fails when the library or the function is missing.
  template <class F>
  void FunctionDetectLib(const std::string& name, F& entry) {
    entry = reinterpret_cast<F>(FunctionDetectLib(name));
  }
  void* FunctionDetectLib(const std::string& name);
  // The library file exists in the program folder (the only place it is loaded from).
  static bool LibraryInProgramFolder(const std::string& windowsName);

  bool fpInitialized = false;
  bool fpConnected = false;
  std::string fpPrinterName = "NONE";
  std::string fpLibName;
  int32_t fpPosPrinterModel = 1;  // ppEscPosEpson
  std::string fpPort;

 private:
  platform::TVendorLibrary fpLib;
};

struct TZUZiPosPrinterHookClass {
  std::type_index Tipo;
  std::string Brand;
  std::function<bool()> CanInitilize;
  std::function<std::unique_ptr<TZUZiPosPrinterHook>()> Criar;
};

// The hook classes, asked in registration order.
std::vector<TZUZiPosPrinterHookClass>& PosPrinterHooks();

// Appends the class unless it is already registered.
void RegisterHook(TZUZiPosPrinterHookClass classe);
template <class T>
void RegisterHook() {
  RegisterHook({std::type_index(typeid(T)), T::Brand(), [] { return T::CanInitilize(); },
                [] { return std::unique_ptr<TZUZiPosPrinterHook>(std::make_unique<T>()); }});
}

}  // namespace vx::devices
