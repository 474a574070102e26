#include "core/settings/ini_compartilhado.h"

#include <map>
#include <mutex>

#include "platform/file_stamp.h"

namespace vx::core {

namespace {

struct TEntrada {
  platform::FileStamp Carimbo;
  std::shared_ptr<const TIniFile> Ini;
};

// The service reads a handful of files; a stray caller naming many cannot make it grow.
constexpr size_t kMaxArquivos = 16;

}  // namespace

std::shared_ptr<const TIniFile> IniCompartilhado(const std::string& fileName) {
  static std::mutex trava;
  static std::map<std::string, TEntrada> cache;
  std::lock_guard lock(trava);
  auto it = cache.find(fileName);
  if (it != cache.end() && it->second.Carimbo.Unchanged(fileName)) return it->second.Ini;
  // Stamped before reading: a change made while reading is seen by the next call.
  TEntrada nova{platform::FileStamp::Of(fileName), nullptr};
  try {
    nova.Ini = std::make_shared<const TIniFile>(fileName);
  } catch (const std::exception&) {
    // Not kept: the next call tries the file again.
    return std::make_shared<const TIniFile>("");
  }
  if (it == cache.end() && cache.size() >= kMaxArquivos) cache.clear();
  auto& entrada = cache[fileName];
  entrada = std::move(nova);
  return entrada.Ini;
}

}  // namespace vx::core
