#pragma once
// Zip archives (deflate) and Base64 of files, as the fiscal returns carry them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx::core {

// Adds AFileName to the archive FZipFile (created when missing) under its bare file name,
// replacing an entry of that name. Returns 1; raises when the file or archive fails.
int CompactFile(const std::string& FZipFile, const std::string& AFileName);
// Extracts every entry of FZipFile into APath and appends, in archive order, the full name
// of each extracted file to ListFiles. Returns 1. A missing archive raises
// "Não encontrei: <name>"; an entry whose name would land outside APath (absolute, or with
// a ".." step) makes the whole archive refused before anything is written.
int DescompactFile(const std::string& FZipFile, const std::string& APath, std::vector<std::string>& ListFiles);
// The file entries of an archive (folders skipped), in archive order, read one at a time
// straight from it. Refuses on opening what DescompactFile refuses. One thread at a time.
class TLeitorZip {
 public:
  explicit TLeitorZip(const std::string& FZipFile);
  ~TLeitorZip();
  TLeitorZip(const TLeitorZip&) = delete;
  TLeitorZip& operator=(const TLeitorZip&) = delete;
  // The next entry's name in the archive and its bytes; false after the last one.
  bool Proxima(std::string& pNome, std::string& pBytes);
  // The next entry opened to be read a piece at a time (Le), for an entry too big to hold:
  // its name and its size as the archive states it (-1 when it does not); false after the
  // last one.
  bool AbreProxima(std::string& pNome, int64_t& pTamanho);
  // Up to pTamanho more bytes of the entry opened last into pDestino; 0 at its end.
  size_t Le(char* pDestino, size_t pTamanho);
  // The entry opened last read again from its start.
  void Reabre();

 private:
  struct TEstado;
  std::unique_ptr<TEstado> FEstado;
};
// Base64 of the file's bytes; when pArquivoCompactado, of a zip holding the file instead
// (made beside it and removed afterwards; "Erro ao compactar arquivo de retorno!" when
// that fails).
std::string GetBase64File(const std::string& pFileName, bool pArquivoCompactado);

}  // namespace vx::core
