// The Sweda readings and day-end operations, and the files the maker's library makes.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/settings/format_settings.h"
#include "fiscalprinter/drivers/sweda/sweda.h"
#include "fiscalprinter/drivers/sweda/sweda_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// One second as a fraction of a day, the unit of TDateTime.
constexpr double kSwedaLeituraSegundo = 1.0 / 86400.0;

// Date field of the printer's commands, with a two-digit year: 5 March 2024 becomes "050324". The
// time of day is dropped.
std::string SwedaDDMMAA(platform::TDateTime d) {
  const auto p = platform::DecodeDateTime(d);
  char b[16];
  std::snprintf(b, sizeof b, "%02d%02d%02d", p.Day % 100, p.Month % 100, p.Year % 100);
  return b;
}

// "dd/mm/yy" written out, so that no process-wide date setting changes under other calls.
std::string SwedaDataBarras(platform::TDateTime d) {
  const auto p = platform::DecodeDateTime(d);
  char b[16];
  std::snprintf(b, sizeof b, "%02d/%02d/%02d", p.Day % 100, p.Month % 100, p.Year % 100);
  return b;
}

using TSwedaLeituraFn5 = DUVIvUZESweda::TSwedaFuncao5;
using TSwedaLeituraFn1 = DUVIvUZESweda::TSwedaFuncao1;

// The folder comes back with its closing slash, or empty for a bare file name, so that a name can
// be appended directly: "/tmp/a.txt" gives "/tmp/", and "a.txt" leads to a file in the current
// folder.
std::string SwedaPastaDe(const std::string& arquivo) {
  const std::string pasta = std::filesystem::path(arquivo).parent_path().string();
  return pasta.empty() ? pasta : pasta + "/";
}

}  // namespace

void DUVIvUZESweda::EsperaMinimaRelatorio() {
  // Stores a moment, not a length: with fsEsperaMinimaRelatorio at 10 it is the present time plus
  // ten seconds. Callers therefore run this right before they send their command.
  fsEsperaMinima = platform::Now() + fsEsperaMinimaRelatorio * kSwedaLeituraSegundo;
}

void DUVIvUZESweda::LeituraX() {
  fsAguardaImpressao = true;
  // The second argument is the time allowed for the command, much longer on versions other than
  // swdST.
  EnviaComando("13N", GetVersaoSweda() == swdST ? 20 : 120);
}

void DUVIvUZESweda::LeituraXSerial(std::vector<std::string>& Linhas) {
  // Emptied first, so a version that does not offer this reading gives back an empty list and not
  // the caller's old lines.
  Linhas.clear();
  if (GetVersaoSweda() == swdST) LeBufferSerial("13|", Linhas);
}

void DUVIvUZESweda::ReducaoZ(platform::TDateTime DataHora) {
  const DUVIvUZESwedaVersao versao = GetVersaoSweda();
  // From swdB on an "N" follows the code. DataHora 0 leaves the date out; otherwise only its date
  // is sent, so on swdC 5 March 2024 gives "14N050324".
  const std::string cmd = "14" + std::string(versao >= swdB ? "N" : "") + (DataHora != 0 ? SwedaDDMMAA(DataHora) : "");
  fsAguardaImpressao = true;
  // Must come before the command, since the minimum wait counts from this moment.
  if (versao < swdST) EsperaMinimaRelatorio();
  EnviaComando(cmd, 180);
  // After the reduction the printer may be free or may ask for an X reading first, and either
  // state ends the wait.
  EsperaEstado({estLivre, estRequerX}, 5000);
}

// Turns over whatever the printer reports now, so calling it twice restores the first setting.
void DUVIvUZESweda::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void DUVIvUZESweda::MudaHorarioVerao(bool EHorarioVerao) { EnviaComando(EHorarioVerao ? "36S" : "36N", 3); }

void DUVIvUZESweda::CorrigeEstadoErro(bool Reducao) {
  // The base class does the actual correction and its errors reach the caller. Only the clock
  // setting after it may fail quietly.
  DUVIvUZEClass::CorrigeEstadoErro(Reducao);
  try {
    // Time comes before date, both without separators: 14:05:09 on 5 March 2024 gives
    // "35140509050324".
    EnviaComando("35" + core::FormatDateTime("hhnnss", platform::Now()) + SwedaDDMMAA(platform::Now()));
  } catch (const std::exception&) {
    // The clock is set when it can be; the correction itself is done.
  }
}

namespace {
// The wait of a printed fiscal-memory reading besides its range.
int32_t SwedaEsperaMF(DUVIvUZESwedaVersao v) { return v == swdB ? 400 : v == swdST ? 40 : 180; }
}  // namespace

void DUVIvUZESweda::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  const DUVIvUZESwedaVersao v = GetVersaoSweda();
  fsAguardaImpressao = true;
  // The time allowed grows by one for each reduction in the range: 10 to 60 on swdB allows 50 +
  // 400 = 450. Simplificada has an effect only on swdST.
  EnviaComando("15" + SwedaDigitos(ReducaoInicial, 4) + SwedaDigitos(ReducaoFinal, 4) +
                   (v == swdST && Simplificada ? "NS" : ""),
               ReducaoFinal - ReducaoInicial + SwedaEsperaMF(v));
}

void DUVIvUZESweda::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                         bool Simplificada) {
  const DUVIvUZESwedaVersao v = GetVersaoSweda();
  // Counts whole days without the time of day, and the absolute value keeps the allowance from
  // shrinking when the dates are reversed. From 1 to 31 March it adds 30.
  const int32_t dias = static_cast<int32_t>(std::trunc(std::fabs(std::trunc(DataFinal) - std::trunc(DataInicial))));
  fsAguardaImpressao = true;
  EnviaComando("16" + SwedaDDMMAA(DataInicial) + SwedaDDMMAA(DataFinal) + (v == swdST && Simplificada ? "NS" : ""),
               SwedaEsperaMF(v) + dias);
}

void DUVIvUZESweda::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                               std::vector<std::string>& Linhas, bool Simplificada) {
  // The range stands before the bar and the simplified mark after it. Unlike the X reading by
  // serial line, this one is asked of all versions, and only the "S" depends on swdST.
  LeBufferSerial("15" + SwedaDigitos(ReducaoInicial, 4) + SwedaDigitos(ReducaoFinal, 4) + "|" +
                     (GetVersaoSweda() == swdST && Simplificada ? "S" : ""),
                 Linhas);
}

void DUVIvUZESweda::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                               std::vector<std::string>& Linhas, bool Simplificada) {
  LeBufferSerial("16" + SwedaDDMMAA(DataInicial) + SwedaDDMMAA(DataFinal) + "|" +
                     (GetVersaoSweda() == swdST && Simplificada ? "S" : ""),
                 Linhas);
}

void DUVIvUZESweda::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                                     const DUVIvUZETipoDocumentoSet&) {
  // On versions other than swdST the result is an empty list without an error, though the pause
  // still applies. The document types passed in do not narrow the reading.
  Linhas.clear();
  if (GetVersaoSweda() == swdST) LeBufferSerial("55" + SwedaDigitos(COOInicial, 6) + SwedaDigitos(COOFinal, 6) + "#", Linhas);
  SwedaPausa(300);
}

void DUVIvUZESweda::LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                     std::vector<std::string>& Linhas, const DUVIvUZETipoDocumentoSet&) {
  Linhas.clear();
  // The same reading as by COO, with its own command code and the range given as two six-digit
  // dates.
  if (GetVersaoSweda() == swdST) LeBufferSerial("56" + SwedaDDMMAA(DataInicial) + SwedaDDMMAA(DataFinal) + "#", Linhas);
  SwedaPausa(300);
}

void DUVIvUZESweda::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  // The MD5 goes out first although it is the second argument. Both fields are 42 columns wide.
  EnviaComando("57" + SwedaPreenche(platform::Utf8ToAnsi(MD5), 42) + SwedaPreenche(platform::Utf8ToAnsi(NomeVersao), 42));
}

// --- files through the maker's library -----------------------------------------------------------

void DUVIvUZESweda::ComPortaDLL(const std::string& Arquivo, bool Binario, const std::function<int()>& Chamada,
                                const std::string& ErroChamada) {
  // Driver and library cannot share the serial port, so this method lends it out: the driver is
  // switched off, the library opens the port, does its work and closes it, and the driver returns
  // to its earlier state. The functions are loaded first, so a failure here leaves the driver as
  // it was.
  LoadDLLFunctions();
  // Remembers whether the driver was on; one that was off before the call stays off afterwards.
  const bool ativo = fpAtivo;
  std::string erro;
  try {
    SetAtivo(false);
    AbrePortaSerialDLL();
    // The fiscal memory must be on disk before Chamada runs, because the ArquivoMFD_DLL calls give
    // its path to the library. Removing the old MF.BIN first keeps an earlier download from being
    // taken for this one.
    if (Binario) {
      const std::string mf = SwedaPastaDe(Arquivo) + "MF.BIN";
      ::unlink(mf.c_str());
      const int r = reinterpret_cast<TSwedaLeituraFn1>(xECF_DownloadMF)(mf.c_str());
      if (r != 1) throw EZUZiECFErro("Erro ao executar xECFDownloadMF\r\nCod.: " + std::to_string(r));
    }
    const int r = Chamada();
    // The library answers 1 for success. Any other number is appended to the caller's message,
    // which for that reason ends in "Cod.: ".
    if (r != 1) throw EZUZiECFErro(ErroChamada + std::to_string(r));
  } catch (...) {
    // The port is closed and the driver switched back on this path too. A standard exception
    // raised meanwhile is dropped, so that the rethrow below carries the first error.
    try {
      reinterpret_cast<TSwedaFuncao0>(xECF_FechaPortaSerial)();
      SetAtivo(ativo);
    } catch (const std::exception&) {
      // The library's error is the one to report.
    }
    throw;
  }
  // On success the closing and the reactivation stand outside the try block, so an error in
  // switching the driver back reaches the caller.
  reinterpret_cast<TSwedaFuncao0>(xECF_FechaPortaSerial)();
  SetAtivo(ativo);
  // A result of 1 is not taken as proof: the file must exist as well. Only its presence is tested,
  // not its contents.
  if (::access(Arquivo.c_str(), F_OK) != 0)
    throw EZUZiECFErro("Erro na execução de ECF_DownloadMFD.\r\nArquivo: \"" + Arquivo + "\" não gerado");
}

void DUVIvUZESweda::EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                   const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet&) {
  const std::string i = SwedaDataBarras(DataInicial), f = SwedaDataBarras(DataFinal);
  // ComPortaDLL runs the lambda before it returns, so the references to the local texts, and the
  // pointers taken from them, stay valid during the library call.
  ComPortaDLL(NomeArquivo, false, [&] {
    return reinterpret_cast<TSwedaLeituraFn5>(xECF_DownloadMFD)(NomeArquivo.c_str(), "1", i.c_str(), f.c_str(), "0");
  }, "Erro ao executar ECF_DownloadMFD.\r\nCod.: ");
}

void DUVIvUZESweda::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                   const DUVIvUZETipoDocumentoSet&) {
  const std::string i = SwedaDigitos(COOInicial, 6), f = SwedaDigitos(COOFinal, 6);
  ComPortaDLL(NomeArquivo, false, [&] {
    // The second argument tells the library how to read the range: "2" here for COO numbers, "1"
    // in the overload that takes dates.
    return reinterpret_cast<TSwedaLeituraFn5>(xECF_DownloadMFD)(NomeArquivo.c_str(), "2", i.c_str(), f.c_str(), "0");
  }, "Erro ao executar ECF_DownloadMFD.\r\nCod.: ");
}

void DUVIvUZESweda::ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                   const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet&,
                                   DUVIvUZEFinalizaArqMFD) {
  const std::string i = SwedaDataBarras(DataInicial), f = SwedaDataBarras(DataFinal);
  // Must be the same path that ComPortaDLL builds when Binario is true, since that download is the
  // input of this call.
  const std::string mf = SwedaPastaDe(NomeArquivo) + "MF.BIN";
  ComPortaDLL(NomeArquivo, true, [&] {
    return reinterpret_cast<TSwedaLeituraFn5>(xECF_ReproduzirMemoriaFiscalMFD)("2", i.c_str(), f.c_str(),
                                                                              NomeArquivo.c_str(), mf.c_str());
  }, "Erro ao executar xECF_ReproduzirMemoriaFiscalMFD.\r\nCod.: ");
}

void DUVIvUZESweda::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                   const DUVIvUZETipoDocumentoSet&, DUVIvUZEFinalizaArqMFD,
                                   DUVIvUZETipoContador TipoContador) {
  // Refused before the port changes hands, so a wrong counter type has no effect on the driver.
  if (TipoContador != tpcCOO && TipoContador != tpcCRZ)
    throw EZUZiECFErro("Tipo de contador desconhecido, tipos válidos: CRZ, COO");
  // The number of digits is all that distinguishes the two counters in the library call: COO 123
  // goes out in seven digits, CRZ 123 in four.
  const int largura = TipoContador == tpcCOO ? 7 : 4;
  const std::string i = SwedaDigitos(ContInicial, largura), f = SwedaDigitos(ContFinal, largura);
  const std::string mf = SwedaPastaDe(NomeArquivo) + "MF.BIN";
  ComPortaDLL(NomeArquivo, true, [&] {
    return reinterpret_cast<TSwedaLeituraFn5>(xECF_ReproduzirMemoriaFiscalMFD)("2", i.c_str(), f.c_str(),
                                                                              NomeArquivo.c_str(), mf.c_str());
  }, "Erro ao executar xECF_ReproduzirMemoriaFiscalMFD.\r\nCod.: ");
}

void DUVIvUZESweda::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  LoadDLLFunctions();
  const bool ativo = fpAtivo;
  AbrePortaSerialDLL();
  GravaLog("   xECF_DownloadMF");
  const std::string nome = std::filesystem::path(NomeArquivo).filename().string();
  // The result is only kept here and judged at the end, after the port has been closed and the
  // driver's state restored.
  const int r = reinterpret_cast<TSwedaLeituraFn1>(xECF_DownloadMF)(nome.c_str());
  // The port goes back also after a failed download: the driver keeps the printer.
  reinterpret_cast<TSwedaFuncao0>(xECF_FechaPortaSerial)();
  // An error in switching the driver back is dropped, so the caller hears about the download
  // itself.
  try {
    SetAtivo(ativo);
  } catch (const std::exception&) {
  }
  if (r != 1) throw EZUZiECFErro("Erro ao executar ECF_DownloadMF.\r\nCod.: " + std::to_string(r));
  if (::access(NomeArquivo.c_str(), F_OK) != 0)
    throw EZUZiECFErro("Erro na execução de ECF_DownloadMF.\r\nArquivo: \"" + NomeArquivo + "\" não gerado");
}

}  // namespace vx::fiscalprinter
