// The fiscal files that only the maker's library draws from the printer's memories. The
// library talks to the printer over the driver's own port, so every export hands the port
// over for its one call and takes it back afterwards.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <type_traits>
#include <vector>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/bematech/bematech.h"
#include "fiscalprinter/drivers/bematech/bematech_comum.h"
#include "platform/text.h"
#include "platform/vendor_library.h"

namespace vx::fiscalprinter {

namespace {

const char* const kBemaDll = "Bemafi32.dll";
const char* const kBemaIni = "BemaFI32.INI";
// Lowest library version that LoadDLLFunctions accepts, compared part by part as numbers.
const char* const kBemaVersaoMinima = "6.1.1.6";

using TBemaFunc0 = int (*)();
using TBemaFuncTexto = int (*)(char*);
using TBemaEspelho = int (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                             const char*);
using TBemaArquivoPath = int (*)(const char*, const char*, const char*, const char*, const char*, const char*, int,
                                 const char*, const char*, int);
using TBemaDownloadMFD = int (*)(const char*, const char*, const char*, const char*, const char*);
using TBemaDownloadMF = int (*)(const char*);
using TBemaCAT52 = int (*)(const char*, const char*);
using TBemaSintegra = int (*)(int, const char*, const char*, const char*, const char*, const char*, const char*,
                              const char*, const char*, const char*, const char*, const char*, const char*,
                              const char*);
using TBemaSped = int (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*,
                          const char*, const char*, const char*, const char*);

// "6.1.1.5" below "6.1.1.6", part by part as numbers.
bool BemaVersaoMenor(const std::string& a, const std::string& b) {
  auto partes = [](const std::string& v) {
    std::vector<int32_t> r;
    size_t i = 0;
    while (i <= v.size()) {
      size_t p = v.find('.', i);
      if (p == std::string::npos) p = v.size();
      r.push_back(InteiroECFDef(platform::Trim(v.substr(i, p - i)), 0));
      i = p + 1;
    }
    return r;
  };
  auto pa = partes(a), pb = partes(b);
  pa.resize(std::max(pa.size(), pb.size()), 0);
  pb.resize(pa.size(), 0);
  return pa < pb;
}

// "dd/mm/yyyy" with slashes whatever the date separator.
std::string BemaDataBarras(platform::TDateTime d) {
  const auto p = platform::DecodeDateTime(d);
  char b[16];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d", p.Day, p.Month, p.Year);
  return b;
}

// Gives the folder without a trailing separator, and empty text for a bare file name.
// AbrePortaSerialDLL then leaves the library's Path setting untouched.
std::string BemaPasta(const std::string& arquivo) {
  return std::filesystem::path(arquivo).parent_path().string();
}

}  // namespace

// Keeps the library handle together with the function pointers taken from it. Dropping the whole
// object in UnLoadDLLFunctions means that no pointer outlives the handle it came from, and the
// next export binds them afresh.
struct TBemaDll {
  platform::TVendorLibrary Lib;
  TBemaFuncTexto xBematech_FI_VersaoDll = nullptr;
  TBemaFunc0 xBematech_FI_ReloadINIFile = nullptr;
  TBemaFunc0 xBematech_FI_AbrePortaSerial = nullptr;
  TBemaFunc0 xBematech_FI_FechaPortaSerial = nullptr;
  TBemaArquivoPath xBematech_FI_ArquivoMFDPath = nullptr;
  TBemaEspelho xBematech_FI_EspelhoMFD = nullptr;
  TBemaCAT52 xBematech_FI_GeraRegistrosCAT52MFD = nullptr;
  TBemaDownloadMFD xBematech_FI_DownloadMFD = nullptr;
  TBemaDownloadMF xBematech_FI_DownloadMF = nullptr;
  TBemaSintegra xBematech_FI_RelatorioSintegraMFD = nullptr;
  TBemaSped xBematech_FI_GeraRegistrosSpedCompleto = nullptr;
};

// Maps the purpose to the kind number of ArquivoMFDPath. Purposes without a case of their own give
// 2. The date overload of ArquivoMFD_DLL handles SINTEGRA and SPED before it gets here; in the
// counter overload they reach the default as well.
int32_t DEZOrUZODivurora::FinalidadeToTipoPrefixo(DUVIvUZEFinalizaArqMFD AFinalidade) {
  switch (AFinalidade) {
    case finMF: return 0;
    case finMFD: return 1;
    case finRZ: return 3;
    case finRFD: return 4;
    default: return 2;
  }
}

// Can be called repeatedly: the library is loaded when it is not yet loaded, and pointers already
// bound are kept. A missing function raises an error that names it, so after a normal return the
// whole table can be called.
void DEZOrUZODivurora::LoadDLLFunctions() {
  if (!fsDll) fsDll = std::make_shared<TBemaDll>();
  TBemaDll& dll = *fsDll;
  if (!dll.Lib.Loaded()) {
    const std::string pasta = GetPathDLL();
    dll.Lib.Load(kBemaDll, pasta.empty() ? "" : pasta + platform::VendorLibraryFileName(kBemaDll), pasta,
                 core::GetPathAtual());
  }
  // Binds one pointer by its exported name. The cast takes its type from the field in TBemaDll,
  // and nothing checks it against the library, so a wrong signature there would show up first as a
  // faulty call.
  auto liga = [&](auto& f, const char* nome) {
    if (f) return;
    void* p = dll.Lib.Loaded() ? dll.Lib.Function(nome) : nullptr;
    if (!p) throw EZUZiECFErro(std::string("Erro ao carregar a função:") + nome + " de: " + kBemaDll);
    f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(p);
  };
  // The version function is bound and asked before the others, so an outdated library is reported
  // by its version and not by whichever newer function it lacks.
  liga(dll.xBematech_FI_VersaoDll, "Bematech_FI_VersaoDll");
  // Ten blanks and the terminator: the library writes into this buffer, and Trim removes the
  // blanks it leaves. When the call does not return 1, the version test is skipped.
  char versao[11] = "          ";
  if (dll.xBematech_FI_VersaoDll(versao) == 1) {
    const std::string v = SubstituiTexto(platform::Trim(versao), ",", ".");
    if (BemaVersaoMenor(v, kBemaVersaoMinima))
      throw EZUZiECFErro("A versão de Bemafi32.dll é: " + v + "\r\nVocê deve atualizar para no mímimo: " +
                         kBemaVersaoMinima);
  }
  liga(dll.xBematech_FI_ReloadINIFile, "Bematech_FI_ReloadINIFile");
  liga(dll.xBematech_FI_AbrePortaSerial, "Bematech_FI_AbrePortaSerial");
  liga(dll.xBematech_FI_FechaPortaSerial, "Bematech_FI_FechaPortaSerial");
  liga(dll.xBematech_FI_ArquivoMFDPath, "Bematech_FI_ArquivoMFDPath");
  liga(dll.xBematech_FI_EspelhoMFD, "Bematech_FI_EspelhoMFD");
  liga(dll.xBematech_FI_GeraRegistrosCAT52MFD, "Bematech_FI_GeraRegistrosCAT52MFD");
  liga(dll.xBematech_FI_DownloadMFD, "Bematech_FI_DownloadMFD");
  liga(dll.xBematech_FI_DownloadMF, "Bematech_FI_DownloadMF");
  liga(dll.xBematech_FI_RelatorioSintegraMFD, "Bematech_FI_RelatorioSintegraMFD");
  liga(dll.xBematech_FI_GeraRegistrosSpedCompleto, "Bematech_FI_GeraRegistrosSpedCompleto");
}

void DEZOrUZODivurora::UnLoadDLLFunctions() { fsDll.reset(); }

// Hands the serial port to the library: the driver lets go of it, the library's settings file is
// pointed at the same port, and then the library opens it. The driver is inactive afterwards, also
// when this throws, so callers pair it with FechaPortaSerialDLL on both paths.
void DEZOrUZODivurora::AbrePortaSerialDLL(const std::string& aPath) {
  const std::string porta = fpDevice != nullptr ? fpDevice->GetPorta() : "";
  GravaLog("   Desativando ZUZiECF");
  Desativar();
  // Gives the system a moment to release the port before the library opens it.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // The added "x" stands in for a file name, so that taking the parent strips the trailing
  // separator from the folder. With no library folder set the result is empty, and the program
  // folder is used.
  std::string pasta = BemaPasta(GetPathDLL() + "x");
  if (pasta.empty()) pasta = core::GetPathAtual();
  const std::string ini = core::AppendTrailingBackslash(pasta) + kBemaIni;
  // Writes the port, the target folder and the protocol flag to the library's settings. It is a
  // lambda because it can be needed twice: before the first attempt and again after an answer of
  // -4.
  auto configura = [&] {
    GravaLog("   Verificando arquivo: " + ini + ", Porta:" + porta + ", Path:" + aPath);
    try {
      core::TIniFile arq(ini);
      arq.WriteString("Sistema", "Porta", porta);
      arq.WriteString("Sistema", "ControlePorta", "1");
      if (!aPath.empty()) arq.WriteString("Sistema", "Path", aPath);
      arq.WriteInteger("Sistema", "ProtocoloUnico", fsProtocoloUnico ? 1 : 0);
      arq.UpdateFile();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the library's answer tells
    }
  };
  // A missing settings file is not created at this point; that happens in the second attempt, if
  // the library answers -4.
  if (std::filesystem::exists(ini)) configura();
  LoadDLLFunctions();
  // Comes after the write, so that the reload can pick up the new values before the port is
  // opened.
  fsDll->xBematech_FI_ReloadINIFile();
  GravaLog("   xBematech_FI_AbrePortaSerial");
  int32_t r = fsDll->xBematech_FI_AbrePortaSerial();
  // One second attempt after the settings are written again. Any result other than 1 then becomes
  // an error carrying the text for that code.
  if (r == -4) {
    GravaLog("      Erro = -4");
    configura();
    GravaLog("   xBematech_FI_AbrePortaSerial");
    r = fsDll->xBematech_FI_AbrePortaSerial();
  }
  if (r != 1) throw EZUZiECFErro("Erro em Bematech_FI_AbrePortaSerial\r\n" + AnalisarRetornoDll(r));
}

void DEZOrUZODivurora::FechaPortaSerialDLL(bool OldAtivo) {
  GravaLog("   xBematech_FI_FechaPortaSerial");
  // Both tests are needed because this also runs after failures: the library may not have been
  // loaded, or its close function not yet bound.
  if (fsDll && fsDll->xBematech_FI_FechaPortaSerial) fsDll->xBematech_FI_FechaPortaSerial();
  UnLoadDLLFunctions();
  GravaLog(std::string("   Ativar ZUZi: ") + (OldAtivo ? "SIM" : "NAO"));
  // Comes last, since the driver can take the serial port again only after the library has closed
  // it.
  if (OldAtivo) Ativar();
}

// One hand-over of the port: open, one call, close; the driver is active again afterwards
// when it was before, also when the call failed.
template <class F>
void DEZOrUZODivurora::BemaExporta(const std::string& NomeArquivo, bool apaga, const std::string& erro,
                                   const std::string& nomeLog, F&& chamada) {
  // The active state and the owner text are taken before the hand-over, because AbrePortaSerialDLL
  // deactivates the driver and fpAtivo would no longer tell the earlier state.
  const bool ativo = fpAtivo;
  const std::string usuario = GetProp();
  // The settings are read only when both keys are empty, so setting just one through SetChavesDLL
  // already keeps the file from being consulted.
  if (fsChavePublica.empty() && fsChavePrivada.empty()) {
    // The keys belong to the installation, not to the program: they live in its settings.
    const core::TIniFile ini(core::GetPathAtual() + "/" + core::kArquivoIniWSLocal);
    fsChavePublica = ini.ReadString("Bematech", "ChavePublica", "");
    fsChavePrivada = ini.ReadString("Bematech", "ChavePrivada", "");
  }
  // Removes an earlier file of the same name. Without this, the existence test after the call
  // could take an old file for a new one.
  if (apaga) std::filesystem::remove(NomeArquivo);
  try {
    AbrePortaSerialDLL(BemaPasta(NomeArquivo));
    // An exception thrown inside the call takes the same way out as a bad return code: the port is
    // closed, the driver is restored and the error goes on.
    const int32_t r = chamada(*fsDll, usuario);
    if (r != 1) throw EZUZiECFErro(erro + "\r\n" + AnalisarRetornoDll(r));
    // An empty nomeLog switches this test off; the binary downloads use that and rely on the
    // return code alone.
    if (!nomeLog.empty() && !std::filesystem::exists(NomeArquivo))
      throw EZUZiECFErro("Erro na execução de " + nomeLog + ".\r\nArquivo: \"" + NomeArquivo + "\" não gerado");
  } catch (...) {
    FechaPortaSerialDLL(ativo);
    throw;
  }
  FechaPortaSerialDLL(ativo);
}

void DEZOrUZODivurora::EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                      const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& /*Documentos*/) {
  BemaExporta(NomeArquivo, true, "Erro ao executar Bematech_FI_EspelhoMFD.", "Bematech_FI_EspelhoMFD",
              [&](TBemaDll& d, const std::string& u) {
                // The temporary date strings live until the call has returned, so their c_str
                // pointers are valid throughout it. "D" marks the two limits as dates.
                return d.xBematech_FI_EspelhoMFD(NomeArquivo.c_str(), BemaDataBarras(DataInicial).c_str(),
                                                 BemaDataBarras(DataFinal).c_str(), "D", u.c_str(),
                                                 fsChavePublica.c_str(), fsChavePrivada.c_str());
              });
}

void DEZOrUZODivurora::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                      const DUVIvUZETipoDocumentoSet& /*Documentos*/) {
  BemaExporta(NomeArquivo, true, "Erro ao executar Bematech_FI_EspelhoMFD.", "Bematech_FI_EspelhoMFD",
              [&](TBemaDll& d, const std::string& u) {
                // The same export limited by COO: "C" marks the limits as counters, filled to six
                // digits, so 42 goes out as "000042".
                return d.xBematech_FI_EspelhoMFD(NomeArquivo.c_str(), BemaZeros(std::to_string(COOInicial), 6).c_str(),
                                                 BemaZeros(std::to_string(COOFinal), 6).c_str(), "C", u.c_str(),
                                                 fsChavePublica.c_str(), fsChavePrivada.c_str());
              });
}

void DEZOrUZODivurora::ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                      const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& /*Documentos*/,
                                      DUVIvUZEFinalizaArqMFD Finalidade) {
  // The fixed "dd/mm/yyyy" form matters below, where the month and year are cut out by position:
  // "15/03/2024" gives "03" from position 3 and "2024" from position 6.
  const std::string ini = BemaDataBarras(DataInicial), fim = BemaDataBarras(DataFinal);
  if (Finalidade == finSintegra) {
    const auto a = platform::DecodeDateTime(DataInicial), b = platform::DecodeDateTime(DataFinal);
    // The report takes one month and one year, not two dates, so both ends must lie in the same
    // month of the same year: 01/03 to 31/03 passes, 31/03 to 01/04 does not.
    const bool umMes = a.Month == b.Month && a.Year == b.Year;
    BemaExporta(NomeArquivo, true, "Erro ao executar xBematech_FI_RelatorioSintegraMFD.",
                "xBematech_FI_RelatorioSintegraMFD", [&](TBemaDll& d, const std::string&) -> int32_t {
                  // Thrown inside the call, after the port was handed over, so BemaExporta still
                  // closes it and reactivates the driver.
                  if (!umMes) throw EZUZiECFErro("Permitido somente o período de um mês.");
                  return d.xBematech_FI_RelatorioSintegraMFD(
                      63, NomeArquivo.c_str(), ini.substr(3, 2).c_str(), ini.substr(6, 4).c_str(), "RAZAOSOCIAL",
                      "ENDERECO", "12345", "COMP", "BAIRRO", "CIDADE", "12345678", "12345678", "12345678", "CONTATO");
                });
    return;
  }
  if (Finalidade == finSPED) {
    BemaExporta(NomeArquivo, true, "Erro ao executar xBematech_FI_GeraRegistrosSpedCompleto.",
                "xBematech_FI_GeraRegistrosSpedCompleto", [&](TBemaDll& d, const std::string&) {
                  // Receives both dates, so the one-month rule of the SINTEGRA branch does not
                  // apply here.
                  return d.xBematech_FI_GeraRegistrosSpedCompleto("", NomeArquivo.c_str(), ini.c_str(), fim.c_str(),
                                                                  "T", "5102", " ", "00,00", "00,00", "TESTE",
                                                                  "1234567");
                });
    return;
  }
  // Every other purpose, the NFP ones included, goes to the file function with its kind: a
  // purpose answered without a file would pass for a file made.
  BemaExporta(NomeArquivo, true, "Erro ao executar xBematech_FI_ArquivoMFDPath.", "xBematech_FI_ArquivoMFDPath",
              [&](TBemaDll& d, const std::string& u) {
                return d.xBematech_FI_ArquivoMFDPath("", NomeArquivo.c_str(), ini.c_str(), fim.c_str(), "D", u.c_str(),
                                                     FinalidadeToTipoPrefixo(Finalidade), fsChavePublica.c_str(),
                                                     fsChavePrivada.c_str(), 1);
              });
}

void DEZOrUZODivurora::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                      const DUVIvUZETipoDocumentoSet& /*Documentos*/,
                                      DUVIvUZEFinalizaArqMFD Finalidade, DUVIvUZETipoContador TipoContador) {
  // CRZ limits are four digits wide and marked "Z"; other counters are six digits wide and marked
  // "C". Counter 7 therefore goes out as "0007" or "000007".
  const bool crz = TipoContador == tpcCRZ;
  const size_t largura = crz ? 4 : 6;
  const std::string ini = BemaZeros(std::to_string(ContInicial), largura),
                    fim = BemaZeros(std::to_string(ContFinal), largura);
  BemaExporta(NomeArquivo, true, "Erro ao executar xBematech_FI_ArquivoMFDPath.", "xBematech_FI_ArquivoMFDPath",
              [&](TBemaDll& d, const std::string& u) {
                return d.xBematech_FI_ArquivoMFDPath("", NomeArquivo.c_str(), ini.c_str(), fim.c_str(), crz ? "Z" : "C",
                                                     u.c_str(), FinalidadeToTipoPrefixo(Finalidade),
                                                     fsChavePublica.c_str(), fsChavePrivada.c_str(), 1);
              });
}

void DEZOrUZODivurora::ArquivoMFD_Binario_DLL(DUVIvUZETipoDownloadMFD Tipo, const std::string& NomeArquivo,
                                              const std::string& StrInicial, const std::string& StrFinal) {
  // "1" selects by date and "2" by COO; any other type becomes "0". The limits are passed on
  // exactly as given, so the caller must format them to suit the type.
  const char* tipo = Tipo == tdmfdData ? "1" : Tipo == tdmfdCOO ? "2" : "0";
  BemaExporta(NomeArquivo, true, "Erro ao executar xBematech_FI_ArquivoMFD.", "",
              [&](TBemaDll& d, const std::string& u) {
                GravaLog("   xBematech_FI_DownloadMFD");
                return d.xBematech_FI_DownloadMFD(NomeArquivo.c_str(), tipo, StrInicial.c_str(), StrFinal.c_str(),
                                                  u.c_str());
              });
}

void DEZOrUZODivurora::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  // Takes no limits, keys or owner text, just the target file. The empty log name means that
  // success rests on the library's return code.
  BemaExporta(NomeArquivo, true, "Erro ao executar xBematech_FI_ArquivoMF.", "", [&](TBemaDll& d, const std::string&) {
    GravaLog("   xBematech_FI_DownloadMF");
    return d.xBematech_FI_DownloadMF(NomeArquivo.c_str());
  });
}

void DEZOrUZODivurora::PafMF_GerarCAT52(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                        const std::string& DirArquivos, const std::string& /*NumeroSerie*/) {
  // Does the hand-over itself instead of going through BemaExporta, because one download is
  // followed by a call for each day, all while the library holds the port.
  const std::string pasta = core::AppendTrailingBackslash(DirArquivos);
  const std::string download = pasta + "download.mfd";
  const bool ativo = fpAtivo;
  const std::string usuario = GetProp();
  try {
    AbrePortaSerialDLL(pasta);
    int32_t r = fsDll->xBematech_FI_DownloadMFD(download.c_str(), "1",
                                               core::FormatDateTime("dd/mm/yyyy", DataInicial).c_str(),
                                               core::FormatDateTime("dd/mm/yyyy", DataFinal).c_str(), usuario.c_str());
    if (r != 1) throw EZUZiECFErro("Erro ao executar xBematech_FI_DownloadMFD.\r\n" + AnalisarRetornoDll(r));
    // The whole part of a date is the day and the fraction the time. Cutting both ends keeps the
    // last day in: from 45000.9 to 45001.1 the loop handles 45000 and 45001, while stepping from
    // 45000.9 would jump to 45001.9 and miss the second day.
    for (double dia = std::trunc(DataInicial); dia <= std::trunc(DataFinal); dia += 1) {
      const std::string data = core::FormatDateTime("dd/mm/yyyy", dia);
      r = fsDll->xBematech_FI_GeraRegistrosCAT52MFD(download.c_str(), data.c_str());
      // The first day that fails ends the loop, and its date goes into the message so the user can
      // tell where the export stopped.
      if (r != 1)
        throw EZUZiECFErro("Erro ao executar xBematech_FI_GeraRegistrosCAT52MFD.\r\n" + AnalisarRetornoDll(r) +
                           "\r\nPara a data de: \"" + data + "\"");
    }
  } catch (...) {
    FechaPortaSerialDLL(ativo);
    throw;
  }
  FechaPortaSerialDLL(ativo);
}

}  // namespace vx::fiscalprinter
