// The PAF readings and memory files: each picks its printer operation and signs the text
// file it made; the binary dumps get their signature in a companion file instead.
#include <sys/stat.h>

#include <filesystem>

#include "core/temp_file.h"
#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/files/ead.h"

namespace vx::fiscalprinter {

namespace {

// Maps the PAF operations onto the component's general readings: the Impressao methods print,
// while the Espelho and Cotepe1704 ones have a file made at the caller's path and then pass it to
// AssinaArquivoComEAD. That order matters, since the signature covers the finished file. Binary
// dumps go through AssinaBinario instead, which first checks that the dump exists. The exports
// that take a document set share the one static set held here, built on the first call.
const DUVIvUZETipoDocumentoSet& PMTodos() {
  static const DUVIvUZETipoDocumentoSet todos{docTodos};
  return todos;
}

// True just for a regular file: a directory at that path, or a failing stat, counts as no file.
bool PMArquivoExiste(const std::string& arquivo) {
  struct stat info {};
  return ::stat(arquivo.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// The signer is created on first use and kept by the component, so callers borrow the reference
// and must not delete it.
TZUZiEAD& DUVIvUZE::GetZUZiEAD() {
  if (!fsEADInterno) fsEADInterno = std::make_unique<TZUZiEAD>();
  // Whatever key event is set now: an empty one leaves the installation's default key.
  fsEADInterno->SetOnGetChavePrivada(fsOnPAFGetKeyRSA);
  return *fsEADInterno;
}

// A set fsOnPAFCalcEAD handler replaces the internal signer altogether, so the key event plays no
// part then. Both paths return true, and the callers here ignore the result; a failure reaches
// them just as an exception.
bool DUVIvUZE::AssinaArquivoComEAD(const std::string& Arquivo) {
  if (fsOnPAFCalcEAD) {
    fsOnPAFCalcEAD(Arquivo);
    return true;
  }
  GetZUZiEAD().AssinarArquivoComEAD(Arquivo, true);
  return true;
}

void DUVIvUZE::PafMF_LX_Impressao() { LeituraX(); }

// The last argument is what separates the two kinds of reading: false for the LMFC methods, true
// for the LMFS ones, in print and in file form alike.
void DUVIvUZE::PafMF_LMFC_Impressao(int32_t CRZInicial, int32_t CRZFinal) {
  LeituraMemoriaFiscal(CRZInicial, CRZFinal, false);
}

void DUVIvUZE::PafMF_LMFC_Impressao(platform::TDateTime DataInicial, platform::TDateTime DataFinal) {
  LeituraMemoriaFiscal(DataInicial, DataFinal, false);
}

void DUVIvUZE::PafMF_LMFS_Impressao(int32_t CRZInicial, int32_t CRZFinal) {
  LeituraMemoriaFiscal(CRZInicial, CRZFinal, true);
}

void DUVIvUZE::PafMF_LMFS_Impressao(platform::TDateTime DataInicial, platform::TDateTime DataFinal) {
  LeituraMemoriaFiscal(DataInicial, DataFinal, true);
}

void DUVIvUZE::PafMF_LMFC_Espelho(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo) {
  LeituraMemoriaFiscalSerial(CRZInicial, CRZFinal, PathArquivo, false);
  // Runs after the reading has returned; if the reading throws, nothing is signed.
  AssinaArquivoComEAD(PathArquivo);
}

void DUVIvUZE::PafMF_LMFC_Espelho(const std::string& PathArquivo, platform::TDateTime DataInicial,
                                  platform::TDateTime DataFinal) {
  LeituraMemoriaFiscalSerial(DataInicial, DataFinal, PathArquivo, false);
  AssinaArquivoComEAD(PathArquivo);
}

void DUVIvUZE::PafMF_LMFS_Espelho(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo) {
  LeituraMemoriaFiscalSerial(CRZInicial, CRZFinal, PathArquivo, true);
  AssinaArquivoComEAD(PathArquivo);
}

void DUVIvUZE::PafMF_LMFS_Espelho(const std::string& PathArquivo, platform::TDateTime DataInicial,
                                  platform::TDateTime DataFinal) {
  LeituraMemoriaFiscalSerial(DataInicial, DataFinal, PathArquivo, true);
  AssinaArquivoComEAD(PathArquivo);
}

// The integer range is in COO numbers here, unlike the CRZ range of the LMFC and LMFS mirrors.
void DUVIvUZE::PafMF_MFD_Espelho(int32_t COOInicial, int32_t COOFinal, const std::string& PathArquivo) {
  EspelhoMFD_DLL(COOInicial, COOFinal, PathArquivo, PMTodos());
  AssinaArquivoComEAD(PathArquivo);
}

void DUVIvUZE::PafMF_MFD_Espelho(const std::string& PathArquivo, platform::TDateTime DataInicial,
                                 platform::TDateTime DataFinal) {
  EspelhoMFD_DLL(DataInicial, DataFinal, PathArquivo, PMTodos());
  AssinaArquivoComEAD(PathArquivo);
}

void DUVIvUZE::PafMF_LMFC_Cotepe1704(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo) {
  // The counter type tells the export how to read the two integers: 5 to 9 means CRZ 5 to 9 with
  // tpcCRZ, but COO 5 to 9 with the tpcCOO of PafMF_MFD_Cotepe1704. The date overloads have no
  // counter to name and leave it out.
  ArquivoMFD_DLL(CRZInicial, CRZFinal, PathArquivo, PMTodos(), DUVIvUZEFinalizaArqMFD::finMF,
                 DUVIvUZETipoContador::tpcCRZ);
  AssinaArquivoComEAD(PathArquivo);
}

void DUVIvUZE::PafMF_LMFC_Cotepe1704(const std::string& PathArquivo, platform::TDateTime DataInicial,
                                     platform::TDateTime DataFinal) {
  ArquivoMFD_DLL(DataInicial, DataFinal, PathArquivo, PMTodos(), DUVIvUZEFinalizaArqMFD::finMF);
  AssinaArquivoComEAD(PathArquivo);
}

void DUVIvUZE::PafMF_MFD_Cotepe1704(int32_t COOInicial, int32_t COOFinal, const std::string& PathArquivo) {
  ArquivoMFD_DLL(COOInicial, COOFinal, PathArquivo, PMTodos(), DUVIvUZEFinalizaArqMFD::finMFD,
                 DUVIvUZETipoContador::tpcCOO);
  AssinaArquivoComEAD(PathArquivo);
}

void DUVIvUZE::PafMF_MFD_Cotepe1704(const std::string& PathArquivo, platform::TDateTime DataInicial,
                                    platform::TDateTime DataFinal) {
  ArquivoMFD_DLL(DataInicial, DataFinal, PathArquivo, PMTodos(), DUVIvUZEFinalizaArqMFD::finMFD);
  AssinaArquivoComEAD(PathArquivo);
}

void DUVIvUZE::GerarNotaGaucha(const std::string& PathArquivo, platform::TDateTime DataInicial,
                               platform::TDateTime DataFinal) {
  // Differs from the date form of PafMF_MFD_Cotepe1704 in the purpose alone, finTDM instead of
  // finMFD.
  ArquivoMFD_DLL(DataInicial, DataFinal, PathArquivo, PMTodos(), DUVIvUZEFinalizaArqMFD::finTDM);
  AssinaArquivoComEAD(PathArquivo);
}

// Takes a folder rather than a file name, and hands the work to the driver with no signing step
// here.
void DUVIvUZE::PafMF_GerarCAT52(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                const std::string& DirArquivos) {
  std::string pasta = DirArquivos;
  // The driver gets the folder with its closing slash: "/tmp/cat" becomes "/tmp/cat/", and
  // "/tmp/cat/" stays as it is.
  if (pasta.empty() || pasta.back() != '/') pasta += '/';
  fsECF->PafMF_GerarCAT52(DataInicial, DataFinal, pasta, "");
}

// Second half of both binary dumps. The existence check comes before the Assinar test, so a dump
// that was not made raises an error even when no signature is wanted; qual just names the memory
// in that message.
void DUVIvUZE::AssinaBinario(const std::string& PathArquivo, const char* qual, bool Assinar) {
  if (!PMArquivoExiste(PathArquivo))
    throw EZUZiEADException(std::string("Arquivo ") + qual + ": \"" + PathArquivo + "\" não foi gerado");
  if (!Assinar) return;
  // Goes straight to the internal signer, so a fsOnPAFCalcEAD handler is not called for binary
  // dumps. The dump itself is left unchanged.
  const std::string ead = "EAD" + GetZUZiEAD().CalcularEADArquivo(PathArquivo);
  // "/tmp/mf.bin" gets its signature in "/tmp/mf.TXT".
  const std::string companheiro = core::ChangeFileExt(PathArquivo, ".TXT");
  const std::filesystem::path pasta = std::filesystem::path(companheiro).parent_path();
  // A bare name such as "mf.bin" has an empty parent path, which names no directory to create.
  if (!pasta.empty()) std::filesystem::create_directories(pasta);
  GravaArquivoAoLado(companheiro, ead);
}

void DUVIvUZE::PafMF_ArqMF_Binario(const std::string& PathArquivo, bool Assinar) {
  // Checked before the dump starts, so an inactive component fails with this error and not with
  // the later one about a file that was not generated.
  if (!fsAtivo) throw EZUZiECFNaoInicializado("Componente ZUZiECF não está Ativo");
  ArquivoMF_Binario_DLL(PathArquivo);
  AssinaBinario(PathArquivo, "MF", Assinar);
}

void DUVIvUZE::PafMF_ArqMFD_Binario(const std::string& PathArquivo, bool Assinar, platform::TDateTime DataInicial,
                                    platform::TDateTime DataFinal) {
  if (!fsAtivo) throw EZUZiECFNaoInicializado("Componente ZUZiECF não está Ativo");
  // The range applies when both dates are set; if either is zero the other is dropped too and the
  // dump is made without a range.
  if (DataInicial.Value != 0 && DataFinal.Value != 0)
    ArquivoMFD_Binario_DLL(PathArquivo, DataInicial, DataFinal);
  else
    ArquivoMFD_Binario_DLL(PathArquivo);
  AssinaBinario(PathArquivo, "MFD", Assinar);
}

void DUVIvUZE::ProgramarBitmapPromocional(int32_t AIndice, const std::string& APathArquivo,
                                          TZUZiAlinhamento AAlinhamento) {
  // This text is for the log; the driver receives the enum value itself. Whatever is neither right
  // nor left is logged as "Centro".
  const char* alinhamento = AAlinhamento == alDireita ? "Direita" : AAlinhamento == alEsquerda ? "Esquerda" : "Centro";
  ComandoLOG("ProgramarBitmapPromocional(" + std::to_string(AIndice) + "," + APathArquivo + "," + alinhamento + ")");
  fsECF->ProgramarBitmapPromocional(AIndice, APathArquivo, AAlinhamento);
}

}  // namespace vx::fiscalprinter
