/*
 * Builds the PAF-ECF file list and swaps it into place once it is signed. The constructor
 * completes the list of folders; Gerar fills the N1 and N2 records, has ProcessaRegistroN3 scan
 * those folders, then writes, signs and replaces the target. The records must be filled before
 * their Write calls, and the file saved before it is signed. The digest returned is that of the
 * final file.
 */
#include "host/relatorio_arquivos_paf_ecf.h"

#include <algorithm>
#include <filesystem>

#include "core/security/ead.h"
#include "core/functions.h"
#include "core/settings/paths.h"
#include "core/security/security.h"
#include "core/temp_file.h"
#include "fiscalprinter/files/paf_n.h"
#include "fiscalprinter/files/zuzi_paf.h"
#include "platform/exception.h"

namespace vx::host {

// The developer's registration as the PAF-ECF certification knows it.
const char* const TDesenvolvedorPAF::CNPJ = "11222333000181";
const char* const TDesenvolvedorPAF::IE = "ISENTO";
const char* const TDesenvolvedorPAF::IM = "ISENTO";
const char* const TDesenvolvedorPAF::RazaoSocial = "VEXOLL SISTEMAS LTDA";

// Both lists are held by reference, so the caller must keep them alive as long as this object. The
// folder list is the caller's own vector: it comes back four entries longer, and a second object
// built on it adds the four again.
TRelatorioArquivosPafEcf::TRelatorioArquivosPafEcf(const std::string& pLaudoPaf, const std::string& pNomeAplicativoPaf,
                                                   const std::string& pVersaoAplicativoPaf,
                                                   const std::string& pCaminhoCompletoArquivo,
                                                   std::vector<std::string>& pListaDiretorios,
                                                   const std::vector<std::string>& pListaExtensoes)
    : FZUZiPAF(std::make_unique<fiscalprinter::TZUZiPAF>()),
      FLaudoPaf(pLaudoPaf),
      FNomeAplicativoPaf(pNomeAplicativoPaf),
      FVersaoAplicativoPaf(pVersaoAplicativoPaf),
      FCaminhoCompletoArquivo(pCaminhoCompletoArquivo),
      FListaCaminhosParaAssinar(pListaDiretorios),
      FListaExtensoes(pListaExtensoes) {
  const std::string programa = core::GetPathAtual();
  FListaCaminhosParaAssinar.push_back(programa);
  FListaCaminhosParaAssinar.push_back(programa + "/../Balanca/Filizola/");
  FListaCaminhosParaAssinar.push_back(programa + "/../CliSiTEF/");
  FListaCaminhosParaAssinar.push_back(programa + "/../firefox/");
}

TRelatorioArquivosPafEcf::~TRelatorioArquivosPafEcf() = default;

int TRelatorioArquivosPafEcf::ProcessaRegistroN3(fiscalprinter::TRegistroN3List& pRegistroN3List) {
  std::string extensoes;
  // Each extension is closed by a line break, the last one too: entries a and b become
  // "a\r\nb\r\n", the single text VerificaExtensaoArquivo takes.
  for (const auto& e : FListaExtensoes) extensoes += e + "\r\n";
  int total = 0;
  for (const std::string& pasta : FListaCaminhosParaAssinar) {
    std::error_code ec;
    // A folder that is absent or cannot be queried is skipped without an error, so an installation
    // may lack some of the side folders.
    if (!std::filesystem::is_directory(pasta, ec)) continue;
    // If the folder cannot be opened, the iterator starts at its end and the loop does nothing.
    // The error code covers only the opening; a failure while advancing raises.
    for (const auto& entrada : std::filesystem::directory_iterator(pasta, ec)) {
      std::error_code ecArquivo;
      if (!entrada.is_regular_file(ecArquivo)) continue;
      const std::string nome = entrada.path().filename().string();
      if (!core::VerificaExtensaoArquivo(nome, extensoes)) continue;
      // The row is created after all the filters, so rows added and total stay equal.
      auto registro = pRegistroN3List.New();
      registro->NOME_ARQUIVO = nome;
      const std::string md5 = core::MD5_Arquivo(entrada.path().string());
      // An unreadable file is listed with a blank digest, never with the error text as one.
      registro->MD5 = md5.find("Erro:") == std::string::npos ? md5 : "";
      ++total;
    }
  }
  return total;
}

std::string TRelatorioArquivosPafEcf::Gerar() {
  fiscalprinter::TPAF_N& n = FZUZiPAF->PAF_N();
  auto& n1 = *n.RegistroN1();
  n1.CNPJ = TDesenvolvedorPAF::CNPJ;
  n1.IE = TDesenvolvedorPAF::IE;
  n1.IM = TDesenvolvedorPAF::IM;
  n1.RAZAOSOCIAL = TDesenvolvedorPAF::RazaoSocial;
  auto& n2 = *n.RegistroN2();
  n2.LAUDO = FLaudoPaf;
  n2.NOME = FNomeAplicativoPaf;
  n2.VERSAO = FVersaoAplicativoPaf;
  ProcessaRegistroN3(*n.RegistroN3());

  // Written and signed beside the target under names of their own; the target is replaced
  // only once the signed file is complete.
  core::TArquivoTemporario trabalho(core::CriaArquivoTemporarioAoLado(FCaminhoCompletoArquivo, ".paf"));
  // The signing call gets only the work file's name, and its result is picked up under the same
  // name with .tmp: x.paf gives x.tmp. The two extensions must stay in step with AssinaArquivoEAD.
  core::TArquivoTemporario assinado(core::ChangeFileExt(trabalho.Nome(), ".tmp"));
  n.SetNomeArquivo(trabalho.Nome());
  n.WriteRegistroN1();
  n.WriteRegistroN2();
  n.WriteRegistroN3();
  n.WriteRegistroN9();
  n.SaveToFile();

  core::SetvConnectId(std::to_string(core::ConectaEmp(0)));
  core::AssinaArquivoEAD(trabalho.Nome());
  core::SubstituiArquivo(assinado.Nome(), FCaminhoCompletoArquivo);
  // Given up only after the replacement went through; had it raised, the object would still own
  // the signed file's name.
  assinado.Liberar();

  // Taken from the target after the swap, so it covers the signature too. Error text in place of a
  // digest becomes an exception, though the target has been replaced by then.
  const std::string md5 = core::MD5_Arquivo(FCaminhoCompletoArquivo);
  if (md5.find("Erro:") != std::string::npos) throw platform::Exception(md5);
  return md5;
}

}  // namespace vx::host
