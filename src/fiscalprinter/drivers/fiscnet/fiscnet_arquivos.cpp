// The files the fiscal rules ask of a FiscNET printer, which its protocol cannot produce: the
// makers' libraries make them, chosen by the printer's brand, with the serial port released
// to the library for the call.
#include <filesystem>
#include <utility>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/fiscnet/fiscnet.h"
#include "platform/text.h"
#include "platform/vendor_library.h"

namespace vx::fiscalprinter {

namespace {

using TFnArqGera = int (*)(const char*, const char*, const char*, const char*, const char*);
using TFnArqLeMemorias = int (*)(const char*, const char*, const char*, char);
using TFnArqATO17 = int (*)(const char*, const char*, const char*, const char*, char, const char*, const char*);
using TFnArqSemArgumentos = int (*)();
using TFnArqElginDownload = int (*)(const char*, const char*, const char*, const char*, const char*);
using TFnArqElginFormato = int (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                   const char*);
using TFnArqElginLeMemorias = int (*)(const char*, const char*, int);

constexpr const char* kFnArqGerador = "DLLG2_Gerador.dll";
constexpr const char* kFnArqElgin = "Elgin.dll";
constexpr const char* kFnArqLeitura = "Leitura.dll";
constexpr const char* kFnArqATO17 = "ATO17.dll";

// Cuts after the last slash of either kind and keeps it: "C:\out\a.txt" gives "C:\out\", while a
// bare "a.txt" gives an empty string. Callers append file names directly, and ExportaRegistro
// recognises a folder-only path by this result being equal to its input, so the trailing separator
// must stay.
std::string FnArqPasta(const std::string& arquivo) {
  const size_t barra = arquivo.find_last_of("/\\");
  return barra == std::string::npos ? "" : arquivo.substr(0, barra + 1);
}

// The error_code overload keeps a bad path from throwing, so it simply counts as absent. A folder
// of that name does not count as the file either.
bool FnArqExiste(const std::string& arquivo) {
  std::error_code ec;
  return !arquivo.empty() && std::filesystem::is_regular_file(arquivo, ec);
}

// Failures are ignored on purpose: the file is usually not there, and a missing one is no error.
// Callers use it before a library call so that a leftover of an earlier run is not taken for the
// new result.
void FnArqApaga(const std::string& arquivo) {
  std::error_code ec;
  if (!arquivo.empty()) std::filesystem::remove(arquivo, ec);
}

// Pads with zeros on the left, so receipt 42 goes to the libraries as "000042".
std::string FnArqSeis(int32_t n) { return core::LPad(std::to_string(n), '0', 6); }

// The label brings its own punctuation, since nothing is put between it and the quoted path:
// callers pass "Arquivo: " or just ": ".
std::string FnArqNaoGerado(const std::string& funcao, const std::string& rotulo, const std::string& arquivo) {
  return "Erro na execução de " + funcao + ".\r\n" + rotulo + "\"" + arquivo + "\" não gerado";
}

// "MF", "TDM" (also for finNFPTDM when `porDatas`) or "MFD".
std::string FnArqFinalidade(DUVIvUZEFinalizaArqMFD Finalidade, bool porDatas) {
  if (Finalidade == finMF) return "MF";
  if (Finalidade == finTDM || (porDatas && Finalidade == finNFPTDM)) return "TDM";
  // Every remaining purpose lands here, including finNFPTDM when the range is given by counters.
  return "MFD";
}

}  // namespace

DUVIvUZEFiscNET::TFiscNETFamiliaDLL DUVIvUZEFiscNET::FamiliaDLL() const {
  // The empty test is needed because find("") returns 0, which would put a printer without a brand
  // in the fdGerador family. Unmatched and empty brands end up in fdLeitura.
  if (!fsMarcaECF.empty() && std::string("dataregis|termoprinter").find(fsMarcaECF) != std::string::npos)
    return fdGerador;
  return fsMarcaECF == "elgin" ? fdElgin : fdLeitura;
}

// Resolves only the entry points of the current brand's family and stores them in the member
// pointers, which the other methods cast and call unchecked. It therefore has to run before any of
// them, and it throws at the first function that cannot be found.
void DUVIvUZEFiscNET::LoadDLLFunctions() {
  // One entry point to resolve. The field and the library are held by address so that the loop
  // below writes straight into the driver's members.
  struct Ponto {
    const char* nome;
    void** campo;
    std::shared_ptr<platform::TVendorLibrary>* biblioteca;
    const char* arquivo;
  };
  std::vector<Ponto> pontos;
  switch (FamiliaDLL()) {
    case fdGerador:
      pontos = {{"Gera_AtoCotepe1704_Periodo_MFD", &xGera_AtoCotepe1704_Periodo_MFD, &fsBibliotecaGerador, kFnArqGerador},
                {"Gera_AtoCotepe1704_Periodo_MF", &xGera_AtoCotepe1704_Periodo_MF, &fsBibliotecaGerador, kFnArqGerador},
                {"Gera_PAF", &xGera_PAF, &fsBibliotecaGerador, kFnArqGerador}};
      break;
    case fdElgin:
      pontos = {{"Elgin_AbrePortaSerial", &xElgin_AbrePortaSerial, &fsBibliotecaElgin, kFnArqElgin},
                {"Elgin_FechaPortaSerial", &XElgin_FechaPortaSerial, &fsBibliotecaElgin, kFnArqElgin},
                {"Elgin_DownloadMFD", &xElgin_DownloadMFD, &fsBibliotecaElgin, kFnArqElgin},
                {"Elgin_FormatoDadosMFD", &xElgin_FormatoDadosMFD, &fsBibliotecaElgin, kFnArqElgin},
                {"Elgin_LeMemoriasBinario", &xElgin_LeMemoriasBinario, &fsBibliotecaElgin, kFnArqElgin},
                {"Elgin_GeraArquivoATO17Binario", &xElgin_GeraArquivoATO17Binario, &fsBibliotecaElgin, kFnArqElgin}};
      break;
    case fdLeitura:
      // The only family split over two libraries: one reads the memory out of the printer, the
      // other turns that image into the register file.
      pontos = {{"DLLReadLeMemorias", &xDLLReadLeMemorias, &fsBibliotecaLeitura, kFnArqLeitura},
                {"DLLATO17GeraArquivo", &xDLLATO17GeraArquivo, &fsBibliotecaATO17, kFnArqATO17}};
      break;
  }
  for (const Ponto& p : pontos) {
    // A pointer resolved by an earlier call is kept, so repeated exports do not load anything
    // again.
    if (*p.campo != nullptr) continue;
    auto& biblioteca = *p.biblioteca;
    if (!biblioteca) biblioteca = std::make_shared<platform::TVendorLibrary>();
    // Entries of the same library share one object, so the first loads it and the rest find it
    // loaded. After a failed load the field stays null, and the next export tries again.
    if (!biblioteca->Loaded()) biblioteca->Load(p.arquivo, "", GetPathDLL(), core::GetPathAtual());
    *p.campo = biblioteca->Loaded() ? biblioteca->Function(p.nome) : nullptr;
    // Covers both a library that did not load and a library that lacks the function; the message
    // names the two together.
    if (*p.campo == nullptr)
      throw EZUZiECFErro(std::string("Erro ao carregar a função:") + p.nome + " de: " + p.arquivo);
  }
}

std::string DUVIvUZEFiscNET::PortaDLL() const { return fpDevice != nullptr ? fpDevice->GetPorta() : ""; }

// The libraries receive the user as a number in text form: a name that reads as an integer, such
// as " 12 ", becomes "12", and one that does not becomes "1".
std::string DUVIvUZEFiscNET::UsuarioDLL() {
  int32_t n = 0;
  return TryInteiroECF(platform::Trim(GetUsuarioAtual()), n) ? std::to_string(n) : "1";
}

// Does nothing outside the Elgin family. It must run inside ExecutaNaBiblioteca, after the driver
// has let go of the port, and a successful open has to be paired with the close in
// FnArqComPortaElgin.
void DUVIvUZEFiscNET::AbrePortaSerialDLL(const std::string& Porta, const std::string& Pasta) {
  if (FamiliaDLL() != fdElgin) return;
  const auto abre = reinterpret_cast<TFnArqSemArgumentos>(xElgin_AbrePortaSerial);
  int32_t r = abre();
  // Only these two codes lead to writing the settings and a second attempt; any other result goes
  // straight to the check below.
  if (r == -4 || r == -5) {
    // The library reads its port and folders from its own settings file.
    core::TIniFile ini(core::GetPathAtual() + "/ELGIN.ini");
    ini.WriteString("Sistema", "Porta", Porta);
    ini.WriteString("Sistema", "Path", Pasta);
    ini.WriteString("Sistema", "PathRFD", Pasta);
    ini.WriteString("Sistema", "Gera_RFD_REDZ", "1");
    // The settings must be on disk before the second abre, because the library reads them from the
    // file and not from this object.
    ini.UpdateFile();
    r = abre();
  }
  // The Elgin functions answer 1 for success, unlike the other two families, where 0 is success.
  if (r != 1)
    throw EZUZiECFErro("Erro: " + std::to_string(r) + " ao abrir a Porta com:\r\nElgin_AbrePortaSerial()");
}

// Runs the steps with the driver's own connection closed and then puts it back as it was, whether
// they succeed or throw. Anything that must be asked of the printer through the driver has to be
// read before this call, since inside it the port belongs to the library.
void DUVIvUZEFiscNET::ExecutaNaBiblioteca(const std::function<void()>& passos) {
  const bool oldAtivo = fpAtivo;
  auto restaura = [&] {
    // Compares with the current state, so a driver that was inactive at the start stays inactive
    // and no needless reopening happens.
    if (fpAtivo != oldAtivo) SetAtivo(oldAtivo);
  };
  try {
    // The library opens the port itself.
    if (fpAtivo) SetAtivo(false);
    passos();
  } catch (...) {
    // The library's failure is the one the caller hears of.
    try {
      // A reconnection error is only logged here; if it escaped, it would replace the library's
      // exception that is rethrown below.
      restaura();
    } catch (const std::exception& e) {
      GravaLog(std::string("FiscNET: ") + e.what());
    }
    throw;
  }
  // After successful steps there is no earlier error to protect, so a failed reconnection does
  // reach the caller.
  restaura();
}

namespace {

// Runs the Elgin library's steps; its port is closed after them, also when they fail, so that
// the library never keeps the printer from the next user.
void FnArqComPortaElgin(void* fecha, const std::function<void()>& passos) {
  // The open stays outside this helper: a port that failed to open throws before getting here and
  // is not closed.
  try {
    passos();
  } catch (...) {
    reinterpret_cast<TFnArqSemArgumentos>(fecha)();
    throw;
  }
  reinterpret_cast<TFnArqSemArgumentos>(fecha)();
}

}  // namespace

// --- the journal mirror --------------------------------------------------------------------------

bool DUVIvUZEFiscNET::EspelhoPelaLeitura(const std::function<void(IZUZiECFComponente&)>& viaComponente) {
  // False tells the caller to go on with EspelhoElgin. In the other families the component's own
  // serial reading produces the mirror, no maker's library is loaded, and true means the work is
  // done.
  if (FamiliaDLL() == fdElgin) return false;
  viaComponente(Owner());
  return true;
}

void DUVIvUZEFiscNET::EspelhoElgin(const char* tipo, const std::string& inicial, const std::string& final,
                                   const std::string* usuario, const std::string& NomeArquivo) {
  // Loading comes first so that a missing library throws while the driver still holds its
  // connection and nothing needs restoring.
  LoadDLLFunctions();
  const std::string porta = PortaDLL();
  // A null user stays a null pointer in the library call: the date range passes none, the receipt
  // range passes UsuarioDLL.
  const char* dono = usuario != nullptr ? usuario->c_str() : nullptr;
  ExecutaNaBiblioteca([&] {
    const std::string pasta = FnArqPasta(NomeArquivo);
    AbrePortaSerialDLL(porta, pasta);
    FnArqComPortaElgin(XElgin_FechaPortaSerial, [&] {
      // The mirror takes two steps: the download writes this intermediate image and the formatter
      // turns it into NomeArquivo. For "C:\out\espelho.txt" the image is "C:\out\.mfd".
      const std::string j = pasta + ".mfd";
      FnArqApaga(j);
      int32_t r = reinterpret_cast<TFnArqElginDownload>(xElgin_DownloadMFD)(j.c_str(), tipo, inicial.c_str(),
                                                                             final.c_str(), dono);
      if (r != 1) throw EZUZiECFErro("Erro ao executar Elgin_DownloadMFD.\r\nCod.: " + std::to_string(r));
      if (!FnArqExiste(j)) throw EZUZiECFErro(FnArqNaoGerado("Elgin_DownloadMFD", "Arquivo: ", pasta + ".mfd"));
      r = reinterpret_cast<TFnArqElginFormato>(xElgin_FormatoDadosMFD)(j.c_str(), NomeArquivo.c_str(), "0", tipo,
                                                                        inicial.c_str(), final.c_str(), dono);
      if (r != 1) throw EZUZiECFErro("Erro ao executar Elgin_FormatoDadosMFD.\r\nCod.: " + std::to_string(r));
      if (!FnArqExiste(NomeArquivo))
        throw EZUZiECFErro(FnArqNaoGerado("Elgin_FormatoDadosMFD", "Arquivo: ", NomeArquivo));
    });
    FnArqApaga(pasta + ".mfd");
  });
}

void DUVIvUZEFiscNET::EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                     const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& Documentos) {
  if (EspelhoPelaLeitura(
          [&](IZUZiECFComponente& c) { c.LeituraMFDSerial(DataInicial, DataFinal, NomeArquivo, Documentos); }))
    return;
  // Type "1" goes with dates as ddmmyy, so 5 March 2024 is sent as "050324".
  EspelhoElgin("1", core::FormatDateTime("ddmmyy", DataInicial), core::FormatDateTime("ddmmyy", DataFinal), nullptr,
               NomeArquivo);
}

void DUVIvUZEFiscNET::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                     const DUVIvUZETipoDocumentoSet& Documentos) {
  if (EspelhoPelaLeitura(
          [&](IZUZiECFComponente& c) { c.LeituraMFDSerial(COOInicial, COOFinal, NomeArquivo, Documentos); }))
    return;
  const std::string usuario = UsuarioDLL();
  // Type "2" goes with receipt numbers padded to six digits, and this form also names the user.
  EspelhoElgin("2", FnArqSeis(COOInicial), FnArqSeis(COOFinal), &usuario, NomeArquivo);
}

// --- the fiscal-register files -------------------------------------------------------------------

void DUVIvUZEFiscNET::ExportaRegistro(const TFiscNETFaixaDLL& faixa, const std::string& NomeArquivo,
                                      DUVIvUZEFinalizaArqMFD Finalidade) {
  LoadDLLFunctions();
  const TFiscNETFamiliaDLL familia = FamiliaDLL();
  // These values are gathered before ExecutaNaBiblioteca gives the port away; the serial number
  // and submodel could not be asked of the printer from inside the steps.
  const std::string serie = GetNumSerie(), modelo = GetSubModeloECF(), porta = PortaDLL(), usuario = UsuarioDLL();
  const std::string finalidade = FnArqFinalidade(Finalidade, faixa.PorDatas);
  const std::string pasta = FnArqPasta(NomeArquivo);
  // Only a folder for the tax authority's file: the file takes its CAT52 name there.
  std::string saida = NomeArquivo;
  // pasta equals NomeArquivo exactly when the path ends in a separator, as in "C:\out\", meaning
  // that no file name was given.
  if (faixa.PorDatas && Finalidade == finNFPTDM && !NomeArquivo.empty() && pasta == NomeArquivo)
    saida = NomeArquivo + NomeArqCAT52(fpRFDID, serie, faixa.Data);
  const std::string& ini = faixa.Inicial;
  const std::string& fim = faixa.Final;
  ExecutaNaBiblioteca([&] {
    switch (familia) {
      case fdGerador: {
        // A counter range uses Gera_PAF whatever the purpose; a date range picks the MF or the MFD
        // function by the purpose.
        void* ponto = !faixa.PorDatas              ? xGera_PAF
                      : Finalidade == finMF        ? xGera_AtoCotepe1704_Periodo_MF
                                                   : xGera_AtoCotepe1704_Periodo_MFD;
        const std::string funcao = faixa.PorDatas ? "Gera_AtoCotepe1704_Periodo_MFD" : "Gera_PAF";
        const int32_t r = reinterpret_cast<TFnArqGera>(ponto)(porta.c_str(), modelo.c_str(), saida.c_str(),
                                                              faixa.InicialGerador.c_str(), faixa.FinalGerador.c_str());
        if (r != 0)
          throw EZUZiECFErro("Erro ao executar " + funcao + ".\r\nCod.: " + std::to_string(r) + " - " +
                             GetErroAtoCotepe1704(r));
        if (!FnArqExiste(saida))
          throw EZUZiECFErro(FnArqNaoGerado(funcao, faixa.PorDatas ? "Arquivo: " : ": ", saida));
        break;
      }
      case fdElgin: {
        AbrePortaSerialDLL(porta, pasta);
        FnArqComPortaElgin(XElgin_FechaPortaSerial, [&] {
          // The library first dumps the memories to this image, and the ATO17 call then extracts
          // the requested range from it.
          const std::string imagem = pasta + "Memoria.tdm";
          int32_t r = reinterpret_cast<TFnArqElginLeMemorias>(xElgin_LeMemoriasBinario)(imagem.c_str(), serie.c_str(), 1);
          if (r != 1) throw EZUZiECFErro("Erro ao executar Elgin_LeMemoriasBinario.\r\nCod.: " + std::to_string(r));
          if (!FnArqExiste(imagem))
            throw EZUZiECFErro("Erro na execução de Elgin_LeMemoriasBinario.\r\nArquivo binário não gerado!");
          r = reinterpret_cast<TFnArqATO17>(xElgin_GeraArquivoATO17Binario)(imagem.c_str(), NomeArquivo.c_str(),
                                                                            ini.c_str(), fim.c_str(), faixa.TipoElgin,
                                                                            usuario.c_str(), finalidade.c_str());
          if (r != 1)
            throw EZUZiECFErro("Erro ao executar Elgin_GeraArquivoATO17Binario.\r\nCod.: " + std::to_string(r));
        });
        break;
      }
      case fdLeitura: {
        const std::string imagem = pasta + "ZUZi.TDM";
        // Removing the old file makes the existence test after the calls speak for this run.
        FnArqApaga(NomeArquivo);
        int32_t r =
            reinterpret_cast<TFnArqLeMemorias>(xDLLReadLeMemorias)(porta.c_str(), imagem.c_str(), serie.c_str(), '1');
        if (r != 0)
          throw EZUZiECFErro("Erro ao executar DLLReadLeMemorias.\r\nCod.: " + std::to_string(r) + " - " +
                             GetErroAtoCotepe1704(r));
        r = reinterpret_cast<TFnArqATO17>(xDLLATO17GeraArquivo)(imagem.c_str(), NomeArquivo.c_str(), ini.c_str(),
                                                                fim.c_str(), faixa.TipoLeitura, "1", finalidade.c_str());
        if (r != 0)
          throw EZUZiECFErro("Erro ao executar DLLATO17GeraArquivo.\r\nCod.: " + std::to_string(r) + " - " +
                             GetErroAtoCotepe1704(r));
        // The library's success alone does not prove the file is there.
        if (!FnArqExiste(NomeArquivo))
          throw EZUZiECFErro(FnArqNaoGerado("DLLATO17GeraArquivo", "Arquivo: ", NomeArquivo));
        break;
      }
    }
  });
}

void DUVIvUZEFiscNET::ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                     const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& /*Documentos*/,
                                     DUVIvUZEFinalizaArqMFD Finalidade) {
  TFiscNETFaixaDLL faixa;
  faixa.PorDatas = true;
  faixa.Data = DataInicial;
  // The range is prepared in both notations because the family is chosen only later: fdGerador
  // takes day-first dates with slashes, the others take yyyymmdd, such as "20240305".
  faixa.InicialGerador = core::FormatDateTime("dd/mm/yyyy", DataInicial);
  faixa.FinalGerador = core::FormatDateTime("dd/mm/yyyy", DataFinal);
  faixa.Inicial = core::FormatDateTime("yyyymmdd", DataInicial);
  faixa.Final = core::FormatDateTime("yyyymmdd", DataFinal);
  faixa.TipoElgin = 'D';
  faixa.TipoLeitura = 'M';
  ExportaRegistro(faixa, NomeArquivo, Finalidade);
}

void DUVIvUZEFiscNET::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                     const DUVIvUZETipoDocumentoSet& /*Documentos*/, DUVIvUZEFinalizaArqMFD Finalidade,
                                     DUVIvUZETipoContador /*TipoContador*/) {
  TFiscNETFaixaDLL faixa;
  // Counters look the same for every family, so one padded text fills both pairs of fields.
  // PorDatas and the type letters keep the defaults of the struct.
  faixa.InicialGerador = faixa.Inicial = FnArqSeis(ContInicial);
  faixa.FinalGerador = faixa.Final = FnArqSeis(ContFinal);
  ExportaRegistro(faixa, NomeArquivo, Finalidade);
}

// --- the binary memory images --------------------------------------------------------------------

void DUVIvUZEFiscNET::ExportaBinario(bool memoriaFiscal, const std::string& NomeArquivo, const std::string& inicial,
                                     const std::string& final) {
  LoadDLLFunctions();
  const TFiscNETFamiliaDLL familia = FamiliaDLL();
  const std::string porta = PortaDLL();
  // Only what the family's call needs is asked of the printer: the submodel for fdGerador, the
  // serial number for the other two.
  const std::string modelo = familia == fdGerador ? GetSubModeloECF() : "";
  const std::string serie = familia == fdGerador ? "" : GetNumSerie();
  const std::string pasta = FnArqPasta(NomeArquivo);
  // The library writes under a fixed name in the target folder, and the result is copied to
  // NomeArquivo only once the steps have succeeded.
  const std::string temporario = pasta + (memoriaFiscal ? "ZUZiMF.MF" : "ZUZiMFD.MFD");
  FnArqApaga(temporario);
  // The previous export goes away before the library is called, so after a failure the caller
  // finds no file rather than an old one.
  FnArqApaga(NomeArquivo);
  try {
    ExecutaNaBiblioteca([&] {
      switch (familia) {
        case fdGerador: {
          // Only this family receives the initial and final values; the other two read the
          // memories into the image without a range.
          const int32_t r = reinterpret_cast<TFnArqGera>(xGera_PAF)(porta.c_str(), modelo.c_str(), temporario.c_str(),
                                                                    inicial.c_str(), final.c_str());
          if (r != 0)
            throw EZUZiECFErro("Erro ao executar Gera_PAF.\r\nCod.: " + std::to_string(r) + " - " +
                               GetErroAtoCotepe1704(r));
          if (!FnArqExiste(temporario)) throw EZUZiECFErro(FnArqNaoGerado("Gera_PAF", ": ", temporario));
          break;
        }
        case fdElgin: {
          AbrePortaSerialDLL(porta, pasta);
          FnArqComPortaElgin(XElgin_FechaPortaSerial, [&] {
            const int32_t r =
                reinterpret_cast<TFnArqElginLeMemorias>(xElgin_LeMemoriasBinario)(temporario.c_str(), serie.c_str(), 1);
            if (r != 1) throw EZUZiECFErro("Erro ao executar Elgin_LeMemoriasBinario.\r\nCod.: " + std::to_string(r));
            if (!FnArqExiste(temporario))
              throw EZUZiECFErro("Erro na execução de Elgin_LeMemoriasBinario.\r\nArquivo binário não gerado!");
          });
          break;
        }
        case fdLeitura: {
          const int32_t r = reinterpret_cast<TFnArqLeMemorias>(xDLLReadLeMemorias)(porta.c_str(), temporario.c_str(),
                                                                                   serie.c_str(), '1');
          if (r != 0)
            throw EZUZiECFErro("Erro ao executar DLLReadLeMemorias.\r\nCod.: " + std::to_string(r) + " - " +
                               GetErroAtoCotepe1704(r));
          break;
        }
      }
    });
  } catch (...) {
    // What the library left behind after a failure is no export.
    FnArqApaga(temporario);
    throw;
  }
  // When the caller asked for the temporary name itself, even in other letter case such as
  // "zuzimf.mf", the file is already in place and copying it onto itself would fail.
  if (core::UpperCase(temporario) == core::UpperCase(NomeArquivo)) return;
  std::error_code ec;
  // With ec a failed copy does not throw a filesystem error; it becomes the driver's own
  // exception, with the system's reason in it.
  std::filesystem::copy_file(temporario, NomeArquivo, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) throw EZUZiECFErro("Arquivo \"" + NomeArquivo + "\" não gravado: " + ec.message());
}

void DUVIvUZEFiscNET::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  // The fixed limits span every six-digit number from 1 up, so the whole fiscal memory is asked
  // for.
  ExportaBinario(true, NomeArquivo, "000001", "999999");
}

void DUVIvUZEFiscNET::ArquivoMFD_Binario_DLL(DUVIvUZETipoDownloadMFD /*Tipo*/, const std::string& NomeArquivo,
                                             const std::string& StrInicial, const std::string& StrFinal) {
  // The caller's limits are passed on as they come, without padding or checking.
  ExportaBinario(false, NomeArquivo, StrInicial, StrFinal);
}

}  // namespace vx::fiscalprinter
