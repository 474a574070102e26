// The SwedaSTX fiscal memory files: Sweda's library "CONVECF.DLL" makes them over the serial
// port, which the driver lends it for one operation and takes back afterwards.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "fiscalprinter/drivers/swedastx/swedastx.h"
#include "platform/text.h"
#include "platform/vendor_library.h"

namespace vx::fiscalprinter {

namespace {

struct TSwedaSTXErroDLL {
  int32_t Codigo;
  const char* Texto;
};
#include "fiscalprinter/drivers/swedastx/swedastx_dll.inc"

constexpr const char* kSxdBiblioteca = "CONVECF.DLL";

using TSxdAbreConnectC = int (*)(int, const char*);
using TSxdTexto1 = int (*)(const char*);
using TSxdTexto2 = int (*)(const char*, const char*);
using TSxdTexto5 = int (*)(const char*, const char*, const char*, const char*, const char*);
using TSxdSemArgumentos = int (*)();

// Pads with zeros on the left up to the width and leaves a longer number whole: 123 at width 6
// gives "000123", while 1234567 at width 6 keeps its seven digits.
std::string SxdDigitos(int32_t n, int largura) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < largura) s.insert(0, static_cast<size_t>(largura) - s.size(), '0');
  return s;
}

// The folder of a file name, ending in its separator; empty without one.
std::string SxdPastaDe(const std::string& arquivo) {
  // Only '/' counts as a separator, so a name written with backslashes is treated as having no
  // folder.
  const size_t barra = arquivo.find_last_of('/');
  return barra == std::string::npos ? std::string() : arquivo.substr(0, barra + 1);
}

// Whatever follows the folder found above: "/dados/x.mfd" gives "x.mfd", and a name without a
// separator comes back whole.
std::string SxdNomeDe(const std::string& arquivo) { return arquivo.substr(SxdPastaDe(arquivo).size()); }

bool SxdExiste(const std::string& arquivo) { return ::access(arquivo.c_str(), F_OK) == 0; }

// The file the operation had to make, looked for once the port is back.
void SxdConfere(const std::string& arquivo, const std::string& funcao) {
  // Existence is the whole test; size and content are not looked at. It complements the return
  // code, since a call that answered 1 still has to leave its file at the expected place.
  if (!SxdExiste(arquivo))
    throw EZUZiECFErro("Erro na execução de " + funcao + ".\r\nArquivo: \"" + arquivo + "\" não gerado");
}

void SxdCopiaSeExiste(const std::string& origem, const std::string& destino) {
  // A missing source is not an error here. The callers follow with SxdConfere on the destination,
  // which reports the absence under the name of the library function.
  if (!SxdExiste(origem)) return;
  // The error_code form keeps a failed copy from throwing in the middle of the library session.
  // The code is not inspected; what counts afterwards is whether the destination exists.
  std::error_code ec;
  std::filesystem::copy_file(origem, destino, std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace

std::string DUVIvUZESwedaSTX::DescricaoErroDLL(int32_t Codigo) {
  // The number goes in front in both cases, so a code that the table does not list still produces
  // a usable message: the text is then just "Cod.: " and the number.
  std::string r = "Cod.: " + std::to_string(Codigo);
  for (const auto& e : kStxErrosDLL)
    if (e.Codigo == Codigo) return r + " - " + e.Texto;
  return r;
}

// Collects the digits wherever they stand in the name, so "COM3" gives 3 and "/dev/ttyUSB12" gives
// 12. A name without digits gives 0.
int32_t DUVIvUZESwedaSTX::NumeroPortaDLL(const std::string& Porta) {
  std::string digitos;
  for (char c : Porta)
    if (c >= '0' && c <= '9') digitos += c;
  // Nine digits is the longest run that is certain to fit: 999999999 is below the int32_t limit of
  // 2147483647, so std::stoi cannot throw for range.
  if (digitos.empty() || digitos.size() > 9) return 0;
  return std::stoi(digitos);
}

// Can be called before each operation. The library is loaded once and kept, and entry points
// already found are skipped, so a call after a failure resumes with those still null.
void DUVIvUZESwedaSTX::LoadDLLFunctions() {
  if (!fsBibliotecaSTX) fsBibliotecaSTX = std::make_shared<platform::TVendorLibrary>();
  if (!fsBibliotecaSTX->Loaded()) fsBibliotecaSTX->Load(kSxdBiblioteca, "", GetPathDLL(), core::GetPathAtual());
  // Each name is paired with the address of the member that holds its entry point, so the loop
  // below fills the members through the pointer. They are kept untyped, and each use must cast to
  // the matching signature declared at the top.
  const std::pair<const char*, void**> pontos[] = {
      {"ECF_AbreConnectC", &xECF_AbreConnectC},
      {"ECF_DownloadMF", &xECF_DownloadMF},
      {"ECF_DownloadMFD", &xECF_DownloadMFD},
      {"ECF_GeraRegistrosCAT52MFD", &xECF_GeraRegistrosCAT52MFD},
      {"ECF_ReproduzirMemoriaFiscalMFD", &xECF_ReproduzirMemoriaFiscalMFD},
      {"ECF_FechaPortaSerial", &xECF_FechaPortaSerial},
  };
  // The first entry point that cannot be found stops the loop with an exception, so after a normal
  // return all six members can be called without a null test.
  for (const auto& [nome, ponto] : pontos) {
    if (*ponto != nullptr) continue;
    *ponto = fsBibliotecaSTX->Loaded() ? fsBibliotecaSTX->Function(nome) : nullptr;
    if (*ponto == nullptr)
      throw EZUZiECFErro(std::string("Erro ao carregar a função:") + nome + " de: " + kSxdBiblioteca);
  }
}

const std::string& DUVIvUZESwedaSTX::PastaPrograma() {
  // Worked out at first use and kept with its trailing separator, so file names can be appended
  // directly and later operations see the same folder.
  if (fsApplicationPath.empty()) fsApplicationPath = core::AppendTrailingBackslash(core::GetPathAtual());
  return fsApplicationPath;
}

void DUVIvUZESwedaSTX::AbrePortaSerialDLL() {
  // Called for its effect: the lines below read fsApplicationPath directly, and it would be empty
  // in the first operation without this.
  PastaPrograma();
  // Port and speed are taken while the driver still holds its device, before SetAtivo(false).
  // Without a device the port number is 0.
  const int32_t porta = fpDevice != nullptr ? NumeroPortaDLL(fpDevice->GetPorta()) : 0;
  const int32_t velocidade = GetVelocidade();
  // The driver has to let go of the port before the library can open it; the half second that
  // follows leaves time for the release to take effect.
  SetAtivo(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The opening call receives just a 0 and a folder, so the port and speed travel through SWC.INI
  // in that same folder. UpdateFile therefore has to run before ECF_AbreConnectC.
  core::TIniFile ini(fsApplicationPath + "SWC.INI");
  ini.WriteInteger("COMUNICAÇÃO", "PORTA", porta);
  ini.WriteInteger("COMUNICAÇÃO", "VELOCIDADE", velocidade);
  ini.WriteString("COMUNICAÇÃO", "LOG", fsApplicationPath + "LogDLLSweda.txt");
  ini.WriteString("SWEDA", "DIRETORIO", fsApplicationPath);
  ini.UpdateFile();
  // As with the other library calls whose result is tested here, 1 is success and any other value
  // is an error.
  const int r = reinterpret_cast<TSxdAbreConnectC>(xECF_AbreConnectC)(0, fsApplicationPath.c_str());
  if (r != 1) throw EZUZiECFErro("Erro: " + std::to_string(r) + " ao abrir a Porta com:\r\nECF_AbrePortaSerial");
}

// The frame around every library operation: resolve the functions, open the port for the library,
// run trabalho, close it and restore the driver's state. Loading stands outside the try, so a
// missing library raises its error before the port changes hands. ignoraReativacao decides what
// happens when the work succeeded but the driver cannot be reactivated: true logs it, false raises
// it.
void DUVIvUZESwedaSTX::ComPortaDLL(const std::function<void()>& trabalho, bool ignoraReativacao) {
  LoadDLLFunctions();
  // Saved before AbrePortaSerialDLL switches the driver off. Restoring this value, and not simply
  // true, leaves a driver that was inactive as it was.
  const bool ativo = fpAtivo;
  // The library closes its side first, because SetAtivo may need the same port right after. This
  // also runs when the opening itself failed.
  auto devolve = [&](bool engoleErro) {
    reinterpret_cast<TSxdSemArgumentos>(xECF_FechaPortaSerial)();
    if (!engoleErro) {
      SetAtivo(ativo);
      return;
    }
    try {
      SetAtivo(ativo);
    } catch (const std::exception& e) {
      GravaLog(std::string("   Reativando: ") + e.what());
    }
  };
  try {
    AbrePortaSerialDLL();
    trabalho();
  } catch (...) {
    // The library's error is the one to report; the port goes back all the same.
    devolve(true);
    throw;
  }
  // Placed after the try block so that an exception from this reactivation goes straight to the
  // caller and does not enter the catch, which would close and restore a second time.
  devolve(ignoraReativacao);
}

// --- the detail-tape mirror and the legal files ------------------------------------------------

void DUVIvUZESwedaSTX::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                      const DUVIvUZETipoDocumentoSet&) {
  // The strings are named outside the lambda so that the pointers from c_str stay valid throughout
  // the library call. COO 42 is sent as "000042".
  const std::string i = SxdDigitos(COOInicial, 6), f = SxdDigitos(COOFinal, 6);
  ComPortaDLL([&] {
    // The second argument tells the library how to read the two limits: "2" for COO numbers, as
    // here, and "1" for dates, as in the overload below.
    const int r = reinterpret_cast<TSxdTexto5>(xECF_DownloadMFD)(NomeArquivo.c_str(), "2", i.c_str(), f.c_str(), "0");
    if (r != 1) throw EZUZiECFErro("Erro ao executar ECF_DownloadMFD.\r\n" + DescricaoErroDLL(r));
  }, false);
  SxdConfere(NomeArquivo, "ECF_DownloadMFD");
}

void DUVIvUZESwedaSTX::EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                      const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet&) {
  // These calls take the year with two digits, whereas PafMF_GerarCAT52 sends four.
  const std::string i = core::FormatDateTime("dd/mm/yy", DataInicial), f = core::FormatDateTime("dd/mm/yy", DataFinal);
  ComPortaDLL([&] {
    const int r = reinterpret_cast<TSxdTexto5>(xECF_DownloadMFD)(NomeArquivo.c_str(), "1", i.c_str(), f.c_str(), "0");
    if (r != 1) throw EZUZiECFErro("Erro ao executar ECF_DownloadMFD.\r\n" + DescricaoErroDLL(r));
  }, false);
  SxdConfere(NomeArquivo, "ECF_DownloadMFD");
}

void DUVIvUZESwedaSTX::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                      const DUVIvUZETipoDocumentoSet&, DUVIvUZEFinalizaArqMFD Finalidade,
                                      DUVIvUZETipoContador TipoContador) {
  const char* tipo = Finalidade == finTDM ? "3" : "2";
  // The width depends on the counter: reduction 12 is sent as "0012", while for the other counter
  // types 12 becomes "0000012".
  const int largura = TipoContador == tpcCRZ ? 4 : 7;
  const std::string i = SxdDigitos(ContInicial, largura), f = SxdDigitos(ContFinal, largura);
  // For finMF the image is placed beside the requested file. For the other purposes the name stays
  // empty and is passed on as an empty string.
  const std::string imagem = Finalidade == finMF ? SxdPastaDe(NomeArquivo) + "MF.BIN" : "";
  ComPortaDLL([&] {
    // The previous image is deleted before the download, so the reproduction below cannot read one
    // left by an earlier run.
    if (Finalidade == finMF) {
      ::unlink(imagem.c_str());
      const int r = reinterpret_cast<TSxdTexto1>(xECF_DownloadMF)(imagem.c_str());
      if (r != 1) throw EZUZiECFErro("Erro ao executar xECFDownloadMF\r\nCod.: " + std::to_string(r));
    }
    // Takes the image name as its last argument, so for finMF the download must have finished
    // first.
    const int r = reinterpret_cast<TSxdTexto5>(xECF_ReproduzirMemoriaFiscalMFD)(tipo, i.c_str(), f.c_str(),
                                                                                NomeArquivo.c_str(), imagem.c_str());
    if (r != 1) throw EZUZiECFErro("Erro ao executar xECF_ReproduzirMemoriaFiscalMFD.\r\n" + DescricaoErroDLL(r));
  }, false);
  SxdConfere(NomeArquivo, "ECF_DownloadMFD");
}

void DUVIvUZESwedaSTX::ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                      const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet&,
                                      DUVIvUZEFinalizaArqMFD Finalidade) {
  const bool tdm = Finalidade == finTDM;
  const std::string i = core::FormatDateTime("dd/mm/yy", DataInicial), f = core::FormatDateTime("dd/mm/yy", DataFinal);
  ComPortaDLL([&] {
    // The image is downloaded and read back under one full name in the program's folder, not
    // under a name relative to whatever folder the process happens to be in.
    std::string imagem;
    if (tdm) {
      // The branches differ in place: the finTDM image lives in the program's folder, while the
      // finMF image lies beside the output file and is deleted beforehand.
      imagem = PastaPrograma() + "ZUZi.MF";
      const int r = reinterpret_cast<TSxdTexto1>(xECF_DownloadMF)(imagem.c_str());
      if (r != 1) throw EZUZiECFErro("Erro ao executar ECF_DownloadMF.\r\n" + DescricaoErroDLL(r));
    } else if (Finalidade == finMF) {
      imagem = SxdPastaDe(NomeArquivo) + "MF.BIN";
      ::unlink(imagem.c_str());
      const int r = reinterpret_cast<TSxdTexto1>(xECF_DownloadMF)(imagem.c_str());
      if (r != 1) throw EZUZiECFErro("Erro ao executar xECFDownloadMF\r\nCod.: " + std::to_string(r));
    }
    const int r = reinterpret_cast<TSxdTexto5>(xECF_ReproduzirMemoriaFiscalMFD)(
        tdm ? "3" : "2", i.c_str(), f.c_str(), NomeArquivo.c_str(), imagem.c_str());
    if (r != 1) throw EZUZiECFErro("Erro ao executar ECF_ReproduzirMemoriaFiscalMFD.\r\n" + DescricaoErroDLL(r));
  }, false);
  SxdConfere(NomeArquivo, "ECF_DownloadMFD");
}

// --- binary images and the CAT 52 records ------------------------------------------------------

void DUVIvUZESwedaSTX::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  // Serial numbers come from the printer's registers through the driver, so they must be read
  // before ComPortaDLL takes the port away from it.
  const std::string serie = GetNumSerie();
  const std::string esperado = PastaPrograma() + "SWEDA/" + serie + "/" + serie + ".MF";
  GravaLog("  Arquivo Binario deve estar em: " + esperado);
  // With true as the last argument, a driver that fails to come back is logged and does not hide a
  // download that succeeded.
  ComPortaDLL([&] {
    GravaLog("   xECF_DownloadMF");
    // The library gets the bare file name, without the caller's folder. The image is expected in
    // the folder logged above and is copied from there to the full name requested.
    const int r = reinterpret_cast<TSxdTexto1>(xECF_DownloadMF)(SxdNomeDe(NomeArquivo).c_str());
    if (r != 1) throw EZUZiECFErro("Erro ao executar ECF_DownloadMF.\r\n" + DescricaoErroDLL(r));
    SxdCopiaSeExiste(esperado, NomeArquivo);
  }, true);
  SxdConfere(NomeArquivo, "ECF_DownloadMF");
}

void DUVIvUZESwedaSTX::ArquivoMFD_Binario_DLL(DUVIvUZETipoDownloadMFD Tipo, const std::string& NomeArquivo,
                                              const std::string& StrInicial, const std::string& StrFinal) {
  const std::string serie = GetNumSerie();
  const std::string esperado = PastaPrograma() + "SWEDA/" + serie + "/" + GetNumSerieMFD() + ".MFD";
  GravaLog("  Arquivo Binario deve estar em: " + esperado);
  // Date range, COO range, or "0" for the remaining kind. The two limits are forwarded exactly as
  // received, so the caller must already have them in the form that fits the kind.
  const char* tipo = Tipo == tdmfdData ? "1" : Tipo == tdmfdCOO ? "2" : "0";
  ComPortaDLL([&] {
    GravaLog("   xECF_DownloadMFD");
    const int r = reinterpret_cast<TSxdTexto5>(xECF_DownloadMFD)(SxdNomeDe(NomeArquivo).c_str(), tipo,
                                                                 StrInicial.c_str(), StrFinal.c_str(), "0");
    if (r != 1) throw EZUZiECFErro("Erro ao executar ECF_DownloadMFD.\r\n" + DescricaoErroDLL(r));
    SxdCopiaSeExiste(esperado, NomeArquivo);
  }, true);
  SxdConfere(NomeArquivo, "ECF_DownloadMFD");
}

void DUVIvUZESwedaSTX::PafMF_GerarCAT52(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                        const std::string& /*DirArquivos*/, const std::string& /*NumeroSerie*/) {
  // The library places the records itself; the image is the same full name as above.
  ComPortaDLL([&] {
    const std::string imagem = PastaPrograma() + "ZUZi.MF";
    GravaLog("   xECF_DownloadMF");
    int r = reinterpret_cast<TSxdTexto1>(xECF_DownloadMF)(imagem.c_str());
    if (r != 1) throw EZUZiECFErro("Erro ao executar ECF_DownloadMF.\r\n" + DescricaoErroDLL(r));
    // Truncation drops the time of day, and both ends are included: 1 March 18:00 to 3 March 08:00
    // makes three calls. A start later than the end makes none, though the image has been
    // downloaded by then. The first day that fails ends the loop with its date in the message.
    for (double d = std::trunc(DataInicial); d <= std::trunc(DataFinal); d += 1) {
      const std::string dia = core::FormatDateTime("dd/mm/yyyy", d);
      r = reinterpret_cast<TSxdTexto2>(xECF_GeraRegistrosCAT52MFD)(imagem.c_str(), dia.c_str());
      if (r != 1) throw EZUZiECFErro(DescricaoErroDLL(r) + "\r\nPara a data de: \"" + dia + "\"");
    }
  }, true);
}

}  // namespace vx::fiscalprinter
