/*
 * Writes register block N to a file, signs it and puts it in place of the old one. The setters
 * pass buffering, trimming and the error event on to the block writer, whose records are filled
 * through PAF_N before SaveToFile_N. Signing goes to the calculation event when set, else to the
 * linked signer, else to the internal one.
 */
#include "fiscalprinter/files/zuzi_paf.h"

#include <filesystem>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "core/temp_file.h"
#include "fiscalprinter/files/paf_n.h"

namespace vx::fiscalprinter {

TZUZiPAF::TZUZiPAF() : FPAF_N(std::make_unique<TPAF_N>(this)) {}

TZUZiPAF::~TZUZiPAF() = default;

std::string TZUZiPAF::Path() const {
  if (FPath.empty()) return core::AppendTrailingBackslash(core::GetPathAtual());
  return FPath;
}

void TZUZiPAF::SetPath(const std::string& value) {
  const std::string path = core::Trim(value);
  FPath = path.empty() ? path : core::AppendTrailingBackslash(path);
}

void TZUZiPAF::SetLinesBuffer(int value) {
  FLinesBuffer = value < 0 ? 0 : value;
  FPAF_N->SetLinhasBuffer(FLinesBuffer);
}

void TZUZiPAF::SetTrimString(bool value) {
  FTrimString = value;
  FPAF_N->SetTrimString(value);
}

void TZUZiPAF::SetOnError(TErrorEvent value) {
  FOnError = std::move(value);
  FPAF_N->SetOnError(FOnError);
}

void TZUZiPAF::SetEAD(const std::shared_ptr<TZUZiEAD>& value) {
  fsEAD = value;
  // Linking null keeps an internal signer already made.
  if (value) fsEADInterno.reset();
}

std::shared_ptr<TZUZiEAD> TZUZiPAF::GetZUZiEAD() {
  if (auto externo = fsEAD.lock()) return externo;
  if (!fsEADInterno) {
    fsEADInterno = std::make_shared<TZUZiEAD>();
    fsEADInterno->SetOnGetChavePrivada([this](std::string& chave) {
      // The event is looked up when the key is asked for, so it may be set after the signer is
      // made.
      if (fsOnPAFGetKeyRSA) fsOnPAFGetKeyRSA(chave);
    });
  }
  return fsEADInterno;
}

bool TZUZiPAF::AssinaArquivoComEAD(const std::string& Arquivo) {
  if (fsOnPAFCalcEAD) fsOnPAFCalcEAD(Arquivo);
  else GetZUZiEAD()->AssinarArquivoComEAD(Arquivo, false);
  return true;
}

bool TZUZiPAF::SaveToFile_N(const std::string& Arquivo) {
  std::string arquivo = core::Trim(Arquivo);
  if (arquivo.empty()) throw platform::Exception("Caminho ou nome do arquivo não informado!");
  if (arquivo.find_first_of("/\\") == std::string::npos) arquivo = Path() + arquivo;
  const std::filesystem::path pasta = std::filesystem::path(arquivo).parent_path();
  std::error_code ec;
  // The error is ignored here because the directory test that follows decides.
  if (!pasta.empty()) std::filesystem::create_directories(pasta, ec);
  if (!pasta.empty() && !std::filesystem::is_directory(pasta, ec))
    throw platform::Exception("Caminho do arquivo não existe!");

  // The old file stays until the new one is written and signed.
  core::TArquivoTemporario novo(core::CriaArquivoTemporarioAoLado(arquivo));
  TPAF_N& n = *FPAF_N;
  // Lines left by an earlier failed run would otherwise enter this file.
  n.Conteudo().clear();
  n.SetNomeArquivo(novo.Nome());
  n.WriteRegistroN1();
  n.WriteRegistroN2();
  if (n.RegistroN3()->Count() > 0) n.WriteRegistroN3();
  n.WriteRegistroN9();
  // Must come before signing, so that the signature covers the lines still in memory.
  n.WriteBuffer();
  if (FAssinar) AssinaArquivoComEAD(novo.Nome());
  core::SubstituiArquivo(novo.Nome(), arquivo);
  novo.Liberar();
  n.SetNomeArquivo(arquivo);
  // An exception in any step above skips this clearing.
  n.LimpaRegistros();
  return true;
}

}  // namespace vx::fiscalprinter
