/*
 * Finds a maker's library from its Windows name and binds it at run time. The name is first turned
 * into a shared-library file name, by table or by rule, and that file is then sought in the two
 * folders. TVendorLibrary owns the resulting handle: Function gives null until Load succeeds, and
 * its pointers must not be used after Unload or another Load.
 */
#include "platform/vendor_library.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "platform/text.h"
#include "platform/vendor_library_table.h"

namespace vx::platform {

namespace {

bool IsVendorLibraryFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string JoinFolder(const std::string& folder, const std::string& file) {
  // Joining an empty folder would otherwise yield "/" + file, a path in the root directory.
  if (folder.empty()) return "";
  return folder.back() == '/' ? folder + file : folder + "/" + file;
}

}  // namespace

std::string VendorLibraryFileName(const std::string& windowsName) {
  for (const auto& row : kVendorLibraries)
    if (SameText(row.Windows, windowsName)) return row.Linux;
  const std::string lower = LowerAscii(windowsName);
  // The lowered copy serves only this test, so the stem keeps its case: "Abc.DLL" becomes
  // "libAbc.so".
  if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".dll") == 0)
    return "lib" + windowsName.substr(0, windowsName.size() - 4) + ".so";
  return windowsName;
}

std::string FindVendorLibrary(const std::string& windowsName, const std::string& configuredFolder,
                              const std::string& programFolder) {
  const std::string file = VendorLibraryFileName(windowsName);
  for (const auto* folder : {&configuredFolder, &programFolder}) {
    const std::string path = JoinFolder(*folder, file);
    if (IsVendorLibraryFile(path)) return path;
  }
  return "";
}

bool TVendorLibrary::Load(const std::string& windowsName, const std::string& path,
                          const std::string& configuredFolder, const std::string& programFolder) {
  // The old handle is released first, so a failed Load leaves nothing loaded.
  Unload();
  fWindowsName = windowsName;
  std::string target = path;
  if (target.empty()) target = FindVendorLibrary(windowsName, configuredFolder, programFolder);
  if (target.empty()) target = VendorLibraryFileName(windowsName);  // the system's library path
  // RTLD_NOW makes unresolved functions fail here rather than at their first call; RTLD_LOCAL
  // keeps the library's symbols from resolving those of libraries loaded later.
  fHandle = ::dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!fHandle) {
    const char* e = ::dlerror();
    fLastError = e ? e : target;
    return false;
  }
  fLastError.clear();
  return true;
}

void* TVendorLibrary::Function(const std::string& name) const {
  if (!fHandle) return nullptr;
  return ::dlsym(fHandle, name.c_str());
}

void TVendorLibrary::Unload() {
  if (fHandle) ::dlclose(fHandle);
  fHandle = nullptr;
}

}  // namespace vx::platform
