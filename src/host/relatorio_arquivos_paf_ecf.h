#pragma once
// The PAF-ECF file list: the N register file (developer, program, one line per listed file
// with its MD5, totals) written where the POS asks and closed by the EAD signature.
#include <memory>
#include <string>
#include <vector>

namespace vx::fiscalprinter {
class TZUZiPAF;
class TRegistroN3List;
}  // namespace vx::fiscalprinter

namespace vx::host {

// The maker's developer record of N1.
struct TDesenvolvedorPAF {
  static const char* const CNPJ;
  static const char* const IE;
  static const char* const IM;
  static const char* const RazaoSocial;
};

class TRelatorioArquivosPafEcf {
 public:
  // The program's folder and three folders beside it are appended to pListaDiretorios.
  TRelatorioArquivosPafEcf(const std::string& pLaudoPaf, const std::string& pNomeAplicativoPaf,
                           const std::string& pVersaoAplicativoPaf, const std::string& pCaminhoCompletoArquivo,
                           std::vector<std::string>& pListaDiretorios, const std::vector<std::string>& pListaExtensoes);
  ~TRelatorioArquivosPafEcf();
  TRelatorioArquivosPafEcf(const TRelatorioArquivosPafEcf&) = delete;
  TRelatorioArquivosPafEcf& operator=(const TRelatorioArquivosPafEcf&) = delete;

  // Writes and signs the file and answers its MD5. The file at pCaminhoCompletoArquivo is
  // replaced only by a complete signed file; any failure raises.
  std::string Gerar();
  // Adds one N3 row per file of the listed folders (not their sub-folders) whose extension is
  // listed; answers how many.
  int ProcessaRegistroN3(fiscalprinter::TRegistroN3List& pRegistroN3List);

 private:
  std::unique_ptr<fiscalprinter::TZUZiPAF> FZUZiPAF;
  std::string FLaudoPaf;
  std::string FNomeAplicativoPaf;
  std::string FVersaoAplicativoPaf;
  std::string FCaminhoCompletoArquivo;
  std::vector<std::string>& FListaCaminhosParaAssinar;
  const std::vector<std::string>& FListaExtensoes;
};

}  // namespace vx::host
