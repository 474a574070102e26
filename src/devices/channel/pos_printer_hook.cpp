/*
 * Keeps the registry of hook classes and the base life cycle of a hook: Init loads the library
 * functions, Open marks the port connected, and Shutdown closes and unloads. Derived hooks add the
 * real library calls around these base steps, which keep the two state flags and the port name.
 * Init has to come before Open, and Open before data is written or read.
 */
#include "devices/channel/pos_printer_hook.h"

#include "core/settings/paths.h"
#include "platform/text.h"

namespace vx::devices {

std::vector<TZUZiPosPrinterHookClass>& PosPrinterHooks() {
  // Built on the first call, so registrations made during static start-up find it ready whatever
  // the order of the source files.
  static std::vector<TZUZiPosPrinterHookClass> hooks;
  return hooks;
}

void RegisterHook(TZUZiPosPrinterHookClass classe) {
  for (const auto& h : PosPrinterHooks())
    if (h.Tipo == classe.Tipo) return;
  PosPrinterHooks().push_back(std::move(classe));
}

TZUZiPosPrinterHook::~TZUZiPosPrinterHook() {
  try {
    TZUZiPosPrinterHook::Shutdown();
  } catch (const std::exception&) {
    // A library that fails to close at the end has nothing left to tell anyone.
  }
}

void TZUZiPosPrinterHook::CheckInitialized() {
  if (!GetInitialized()) throw EZUZiPosPrinterHook(ClassName() + " não foi inicializada");
}

void TZUZiPosPrinterHook::CheckConnected() {
  if (!GetConnected()) throw EZUZiPosPrinterHook("Não conectado a impressora " + fpPrinterName);
}

void TZUZiPosPrinterHook::UnLoadLibFunctions() {
  if (GetInitialized()) fpLib.Unload();
}

void TZUZiPosPrinterHook::Init() {
  if (GetInitialized()) return;
  // The flag is set only after loading, so a missing function throws and leaves the hook
  // uninitialised.
  LoadLibFunctions();
  fpInitialized = true;
  fpConnected = false;
  fpPort.clear();
}

void TZUZiPosPrinterHook::Shutdown() {
  if (!GetInitialized()) return;
  // Close comes first because a derived one calls into the library, and the flag goes last because
  // UnLoadLibFunctions unloads only while it is set.
  Close();
  UnLoadLibFunctions();
  fpInitialized = false;
}

void TZUZiPosPrinterHook::Open(const std::string& port) {
  if (GetConnected()) return;
  const std::string tipo = platform::UpperAscii(port.substr(0, 3));
  // "DLL:x" and "USB:x" both become "USB", while "COM1" is kept whole. The empty test matters
  // because find would report an empty text as found.
  fpPort = !tipo.empty() && std::string("USB|DLL").find(tipo) != std::string::npos ? "USB" : port;
  CheckInitialized();
  fpConnected = true;
}

void TZUZiPosPrinterHook::Close() {
  if (!GetConnected()) return;
  fpPort.clear();
  fpConnected = false;
}

void TZUZiPosPrinterHook::WriteData(const std::string&) { CheckConnected(); }

std::string TZUZiPosPrinterHook::ReadData(int32_t, int32_t) {
  CheckConnected();
  return "";
}

bool TZUZiPosPrinterHook::LibraryInProgramFolder(const std::string& windowsName) {
  return !platform::FindVendorLibrary(windowsName, "", core::GetPathAtual()).empty();
}

void* TZUZiPosPrinterHook::FunctionDetectLib(const std::string& name) {
  void* entry = nullptr;
  if (!fpLib.Loaded()) {
    // Only the file the class found in the program folder, by its full path: a library of
    // that name elsewhere on the system is not the one installed with the program.
    const std::string arquivo = platform::FindVendorLibrary(fpLibName, "", core::GetPathAtual());
    if (!arquivo.empty()) fpLib.Load(fpLibName, arquivo);
  }
  if (fpLib.Loaded()) entry = fpLib.Function(name);
  if (!entry)
    throw EZUZiPosPrinterHook("Erro ao carregar a função: " + name + " na Biblioteca: " + fpLibName);
  return entry;
}

}  // namespace vx::devices
