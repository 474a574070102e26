#pragma once
// Files that replace others only when complete: the new content goes to a fresh file in
// the target's folder, which is then renamed over the target in one step.
#include <string>

namespace vx::core {

// A new empty file beside pDestino, named after it with a unique part and then pSufixo,
// with the permissions a newly created file gets. Raises when it cannot be created.
std::string CriaArquivoTemporarioAoLado(const std::string& pDestino, const std::string& pSufixo = "");
// Renames pOrigem over pDestino (replacing it); raises on failure.
void SubstituiArquivo(const std::string& pOrigem, const std::string& pDestino);
// Removes the file when it exists; never raises.
void ApagaArquivoSeExistir(const std::string& pArquivo);
// The name with its extension (from the last '.' of the last path element) changed to pExt.
std::string ChangeFileExt(const std::string& pArquivo, const std::string& pExt);

// Removes a file on destruction unless released.
class TArquivoTemporario {
 public:
  explicit TArquivoTemporario(std::string pArquivo) : FArquivo(std::move(pArquivo)) {}
  ~TArquivoTemporario() { ApagaArquivoSeExistir(FArquivo); }
  // After the file was renamed into place: nothing is left to remove.
  void Liberar() { FArquivo.clear(); }
  TArquivoTemporario(const TArquivoTemporario&) = delete;
  TArquivoTemporario& operator=(const TArquivoTemporario&) = delete;
  const std::string& Nome() const { return FArquivo; }

 private:
  std::string FArquivo;
};

}  // namespace vx::core
