#pragma once
// Makers' libraries loaded at run time. Settings and messages name a library by its
// Windows file name ("HprtPrinter.dll"); on this system each one is a shared library whose
// file name comes from one table (usually "lib" + name + ".so").
#include <string>

namespace vx::platform {

// The shared-library file name of a Windows library name; a name outside the table gets
// "lib" + name without ".dll" + ".so", and a name that is already a shared library stays.
std::string VendorLibraryFileName(const std::string& windowsName);

// Full path of the library's file in the configured folder, else in the program folder;
// empty when neither holds it (then only the system's library path is left).
std::string FindVendorLibrary(const std::string& windowsName, const std::string& configuredFolder,
                              const std::string& programFolder);

// One loaded library; unloaded with the object.
class TVendorLibrary {
 public:
  TVendorLibrary() = default;
  TVendorLibrary(const TVendorLibrary&) = delete;
  TVendorLibrary& operator=(const TVendorLibrary&) = delete;
  ~TVendorLibrary() { Unload(); }

  // Loads the file `path` when it is a path, otherwise looks the library up in the
  // configured folder, the program folder and then the system's library path. False when
  // it cannot be loaded (LastError says why).
  bool Load(const std::string& windowsName, const std::string& path, const std::string& configuredFolder = "",
            const std::string& programFolder = "");
  bool Loaded() const { return fHandle != nullptr; }
  // The entry point, or nullptr.
  void* Function(const std::string& name) const;
  void Unload();
  const std::string& WindowsName() const { return fWindowsName; }
  const std::string& LastError() const { return fLastError; }

 private:
  void* fHandle = nullptr;
  std::string fWindowsName;
  std::string fLastError;
};

}  // namespace vx::platform
