#pragma once
// Zip archives (deflate) and Base64 of files, as the fiscal returns carry them.
#include <functional>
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
// Hands each file entry of FZipFile (folders skipped), in archive order, to pLe: its name in
// the archive and its bytes, one entry in memory at a time. Refuses what DescompactFile
// refuses, before any entry is read.
void LeEntradasZip(const std::string& FZipFile,
                   const std::function<void(const std::string& pNome, std::string& pBytes)>& pLe);
// Base64 of the file's bytes; when pArquivoCompactado, of a zip holding the file instead
// (made beside it and removed afterwards; "Erro ao compactar arquivo de retorno!" when
// that fails).
std::string GetBase64File(const std::string& pFileName, bool pArquivoCompactado);

}  // namespace vx::core
