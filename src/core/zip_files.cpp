/*
 * Packs single files into zip archives and unpacks archives through libzip, either straight to a
 * folder or entry by entry in memory. Both ways of reading start in OpenForReading, which checks
 * the entry names before any content is read and returns them in archive order, so a position in
 * the list is also the libzip index. Archive and entry handles are held by smart pointers, so an
 * exception releases them. Failures are raised as platform exceptions with the file's name in most
 * messages.
 */
#include "core/zip_files.h"

#include <stdlib.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "platform/exception.h"

namespace vx::core {
namespace fs = std::filesystem;
namespace {

using platform::Exception;

std::string ZipOpenError(const std::string& zipName, int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text is copied before zip_error_fini, which frees the string that zip_error_strerror
  // returned.
  std::string text = "Erro ao abrir o arquivo compactado " + zipName + ": " + zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Discarding drops pending changes, so when Compact throws, the archive on disk stays as it was.
struct ZipDiscard {
  void operator()(zip_t* za) const { zip_discard(za); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipDiscard>;

struct ZipFileClose {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// The error_code overload makes a missing or unreachable path answer false instead of throwing.
bool IsRegularFile(const std::string& name) {
  std::error_code ec;
  return fs::is_regular_file(name, ec);
}

void Compact(const std::string& zipName, const std::string& fileName, int openFlags) {
  if (!IsRegularFile(fileName)) throw Exception("Não encontrei: " + fileName);
  int code = 0;
  ZipHandle za(zip_open(zipName.c_str(), openFlags, &code));
  if (!za) throw Exception(ZipOpenError(zipName, code));
  // Offset 0 and length -1 take the whole file. libzip reads it during zip_close, so the file must
  // still be there then.
  zip_source_t* src = zip_source_file(za.get(), fileName.c_str(), 0, -1);
  if (!src) throw Exception("Erro ao compactar " + fileName + ": " + zip_strerror(za.get()));
  // The folder is dropped: "/a/b.xml" is stored as "b.xml", and an entry already having that name
  // is overwritten.
  const std::string entryName = fs::path(fileName).filename().string();
  zip_int64_t index = zip_file_add(za.get(), entryName.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // The archive takes ownership of the source when the add succeeds; after a failure it must be
    // freed here.
    zip_source_free(src);
    throw Exception("Erro ao compactar " + fileName + ": " + zip_strerror(za.get()));
  }
  // zip_close does the writing. If it fails the archive stays open and the handle discards it; if
  // it succeeds the pointer is already freed, so it must be released from the handle.
  if (zip_set_file_compression(za.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0 ||
      zip_close(za.get()) != 0)
    throw Exception("Erro ao compactar " + fileName + ": " + zip_strerror(za.get()));
  za.release();  // closed
}

// An entry stays inside the target folder: no absolute name, no drive, no ".." step.
// Back-slashes count as separators, as archives made on Windows use them.
bool EntryStaysInside(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  size_t start = 0;
  // Whole segments are compared, so "a/../b" is refused and "a..b" accepted. The <= lets the empty
  // segment after a trailing separator pass through; start then becomes size + 1 and ends the
  // loop.
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

// The archive opened for reading and its entry names, refused as a whole when one of them
// would land outside the target folder.
ZipHandle OpenForReading(const std::string& zipName, const std::string& folder, std::vector<std::string>& names) {
  if (!IsRegularFile(zipName)) throw Exception("Não encontrei: " + zipName);
  int code = 0;
  ZipHandle za(zip_open(zipName.c_str(), ZIP_RDONLY, &code));
  if (!za) throw Exception(ZipOpenError(zipName, code));
  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), 0);
    // An unreadable name becomes empty and is refused, so later calls to back() on a listed name
    // have a character to read.
    std::string entry = name ? name : "";
    if (!EntryStaysInside(entry))
      throw Exception("Arquivo compactado recusado: a entrada \"" + entry + "\" sairia da pasta " + folder);
    names.push_back(entry);
  }
  return za;
}

void ExtractEntry(zip_t* za, zip_uint64_t index, const std::string& target) {
  std::unique_ptr<zip_file_t, ZipFileClose> in(zip_fopen_index(za, index, 0));
  if (!in) throw Exception("Erro ao descompactar " + target + ": " + zip_strerror(za));
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) throw Exception("Erro ao gravar " + target);
  char buf[65536];
  for (;;) {
    zip_int64_t n = zip_fread(in.get(), buf, sizeof buf);
    if (n < 0) throw Exception("Erro ao descompactar " + target + ": " + zip_file_strerror(in.get()));
    if (n == 0) break;
    out.write(buf, n);
  }
  // Writes in the loop are not checked one by one; closing flushes the buffer, and the stream
  // state then shows any failure.
  out.close();
  if (!out) throw Exception("Erro ao gravar " + target);
}

std::string ReadFile(const std::string& name) {
  if (!IsRegularFile(name)) throw Exception("Não encontrei: " + name);
  std::ifstream in(name, std::ios::binary);
  if (!in) throw Exception("Erro ao ler " + name);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Exception("Erro ao ler " + name);
  return bytes;
}

}  // namespace

int CompactFile(const std::string& FZipFile, const std::string& AFileName) {
  Compact(FZipFile, AFileName, ZIP_CREATE);
  return 1;
}

int DescompactFile(const std::string& FZipFile, const std::string& APath, std::vector<std::string>& ListFiles) {
  std::vector<std::string> names;
  const ZipHandle za = OpenForReading(FZipFile, APath, names);
  const std::string folder = AppendTrailingBackslash(APath);
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string target = folder + names[i];
    // A trailing '/' marks a folder entry, which has no content to extract.
    if (names[i].back() == '/') {
      fs::create_directories(target, ec);
      continue;
    }
    fs::create_directories(fs::path(target).parent_path(), ec);
    ExtractEntry(za.get(), i, target);
  }
  // Paths are listed after all entries are extracted, so an exception leaves ListFiles untouched.
  // They are appended to what it already holds, without folders.
  for (const auto& name : names)
    if (IsRegularFile(folder + name)) ListFiles.push_back(folder + name);
  return 1;
}

struct TLeitorZip::TEstado {
  // Declared before Aberta, so it is destroyed after it: the entry closes before its archive is
  // discarded.
  std::unique_ptr<zip_t, void (*)(zip_t*)> Zip{nullptr, zip_discard};
  std::vector<std::string> Nomes;
  size_t Proxima = 0;
  // The entry opened last, while it is read a piece at a time.
  // A plain deleter: the named one lives in this file's anonymous namespace, which a member of
  // a class with external linkage must not use.
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> Aberta{nullptr, zip_fclose};
  zip_uint64_t Indice = 0;
};

TLeitorZip::TLeitorZip(const std::string& FZipFile) : FEstado(std::make_unique<TEstado>()) {
  // The folder passed here serves just the refusal message. release() hands the archive over to a
  // pointer with a different deleter type.
  FEstado->Zip.reset(OpenForReading(FZipFile, fs::path(FZipFile).parent_path().string(), FEstado->Nomes).release());
}

TLeitorZip::~TLeitorZip() = default;

bool TLeitorZip::AbreProxima(std::string& pNome, int64_t& pTamanho) {
  auto& e = *FEstado;
  // The previous entry is closed even when none follows, so Le then answers 0.
  e.Aberta.reset();
  while (e.Proxima < e.Nomes.size() && e.Nomes[e.Proxima].back() == '/') ++e.Proxima;
  if (e.Proxima >= e.Nomes.size()) return false;
  e.Indice = e.Proxima++;
  pNome = e.Nomes[e.Indice];
  Reabre();
  zip_stat_t stat;
  // The size is -1 when the archive does not state it.
  pTamanho = zip_stat_index(e.Zip.get(), e.Indice, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
                 ? static_cast<int64_t>(stat.size)
                 : -1;
  return true;
}

void TLeitorZip::Reabre() {
  auto& e = *FEstado;
  // Opening by Indice starts again at the entry's first byte, so AbreProxima must set Indice
  // beforehand.
  e.Aberta.reset(zip_fopen_index(e.Zip.get(), e.Indice, 0));
  if (!e.Aberta) throw Exception("Erro ao descompactar " + e.Nomes[e.Indice] + ": " + zip_strerror(e.Zip.get()));
}

size_t TLeitorZip::Le(char* pDestino, size_t pTamanho) {
  auto& e = *FEstado;
  // 0 means either the end of the entry or that none is open.
  if (!e.Aberta) return 0;
  const zip_int64_t n = zip_fread(e.Aberta.get(), pDestino, pTamanho);
  if (n < 0) throw Exception("Erro ao descompactar " + e.Nomes[e.Indice] + ": " + zip_file_strerror(e.Aberta.get()));
  return static_cast<size_t>(n);
}

bool TLeitorZip::Proxima(std::string& pNome, std::string& pBytes) {
  int64_t tamanho = -1;
  if (!AbreProxima(pNome, tamanho)) return false;
  pBytes.clear();
  // The stated size just reserves memory; the loop reads until Le answers 0, whatever the size
  // said.
  if (tamanho > 0) pBytes.reserve(static_cast<size_t>(tamanho));
  char buf[65536];
  for (size_t n; (n = Le(buf, sizeof buf)) > 0;) pBytes.append(buf, n);
  FEstado->Aberta.reset();
  return true;
}

std::string GetBase64File(const std::string& pFileName, bool pArquivoCompactado) {
  if (!pArquivoCompactado) return EncodeBase64(ReadFile(pFileName));
  // A fresh archive name beside the file: an archive already there (or the file itself,
  // when it is a ".zip") is neither filled nor removed.
  std::string zipName = fs::path(pFileName).replace_extension("").string() + ".XXXXXX.zip";
  // The 4 is the length of ".zip", which must follow the X's: "nota.xml" gives "nota.", six unique
  // characters and ".zip".
  int fd = mkstemps(zipName.data(), 4);
  if (fd < 0) throw Exception("Erro ao compactar arquivo de retorno!");
  ::close(fd);
  // Removes the temporary archive on both return and exception. It refers to zipName, which is
  // declared earlier and so outlives it.
  struct Remove {
    const std::string& name;
    ~Remove() {
      std::error_code ec;
      fs::remove(name, ec);
    }
  } removeAfterwards{zipName};
  try {
    // ZIP_TRUNCATE makes libzip ignore the empty file mkstemps left instead of reading it as an
    // archive.
    Compact(zipName, pFileName, ZIP_CREATE | ZIP_TRUNCATE);
  } catch (const Exception&) {
    throw Exception("Erro ao compactar arquivo de retorno!");
  }
  return EncodeBase64(ReadFile(zipName));
}

}  // namespace vx::core
