/*
 * Reads settings from an ini file in the current folder, creates the working folders and builds
 * configured device components. The New functions create a component, configure it and give the
 * caller ownership. For readers, scales and cheque printers the configuring step checks its
 * arguments, sets the component up and then passes its inner device to
 * ConfiguracaoTZUZiDeviceCfgDevice for the serial parameters; the receipt printer gets its values
 * directly. A failed settings read ends in a default, while a missing or invalid device
 * configuration throws.
 */
#include "devices/factory/zuzi_helper.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <system_error>

#include "core/settings/ini_compartilhado.h"
#include "core/settings/ini_file.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "devices/factory/conv_zuzi.h"
#include "devices/factory/zuzi_modelos_impressora.h"
#include "platform/exception.h"
#include "platform/soap/caller_message.h"
#include "platform/text.h"

namespace vx::devices {

namespace {

// The settings never fail a caller: a file that cannot be read is a file without keys.
template <class T>
T LeIni(const std::function<T(const core::TIniFile&)>& pLeitura, const T& pPadrao) {
  // Building the file name, opening the file and reading the key all happen inside the try, so a
  // std::exception from any of them gives pPadrao.
  try {
    return pLeitura(*core::IniCompartilhado(TVexollZUZiHelper::ArquivoConfiguracao()));
  } catch (const std::exception&) {
    return pPadrao;
  }
}

// Creates missing parents too, and an existing folder is no error. The error code overload keeps a
// failure of the file system from throwing; the failure is not reported to the caller.
void ForcaDiretorio(const std::string& pDiretorio) {
  std::error_code erro;
  std::filesystem::create_directories(pDiretorio, erro);
}

}  // namespace

// Gives the current folder plus the ini name, or an empty string when the folder cannot be
// obtained. A change of folder in the middle of a call is not seen until the next call.
std::string TVexollZUZiHelper::ArquivoConfiguracao() {
  // Asked for by every setting read (a score per note). Within one SOAP call the current
  // folder is taken once, so that the call's reads all name the same file; outside a call
  // (and at a call's first read) it is asked of the system, without the path objects of
  // std::filesystem. The name kept per thread is plain bytes: a thread-local with a
  // destructor registers it at its first use, which ends the process when memory has run out.
  struct TNomeDaChamada {
    std::uint64_t Chamada;
    std::size_t Tamanho;
    // The 32 extra bytes hold the separator and the 17 characters of the file name after a folder
    // of up to 4096 bytes. The bytes have no terminator, so Tamanho is needed to read them back.
    char Nome[4096 + 32];
  };
  thread_local TNomeDaChamada tGuardado{};
  const std::uint64_t chamada = platform::soap::CurrentCallNumber();
  // The test for zero matters: a thread's fresh record also has call number 0, and would otherwise
  // match with an empty name.
  if (chamada != 0 && chamada == tGuardado.Chamada) return std::string(tGuardado.Nome, tGuardado.Tamanho);
  std::string nome(256, '\0');
  // ERANGE means the buffer is too small, so it doubles, 256 to 512 to 1024, until the folder
  // fits.
  while (::getcwd(nome.data(), nome.size()) == nullptr) {
    // Without a current folder (it was removed) there is no settings file: the defaults hold.
    if (errno != ERANGE) return {};
    nome.resize(nome.size() * 2);
  }
  // Cuts the buffer at the terminator written by getcwd; the unused zero bytes would otherwise
  // stay inside the name.
  nome.resize(std::char_traits<char>::length(nome.c_str()));
  // The root folder already ends in a slash and must not get a second one.
  if (nome.empty() || nome.back() != '/') nome += '/';
  nome += "VexollWSLocal.ini";
  // A name too long to keep is asked for again at the next read.
  tGuardado.Chamada = nome.size() <= sizeof tGuardado.Nome ? chamada : 0;
  // Zero here means outside a call or too long to keep, and then the stored bytes are not used.
  if (tGuardado.Chamada != 0) {
    tGuardado.Tamanho = nome.size();
    nome.copy(tGuardado.Nome, nome.size());
  }
  return nome;
}

// The default is passed twice: to the ini reader for a missing key, and to LeIni for a file that
// cannot be read. The other typed readers work the same way.
std::string TVexollZUZiHelper::LeTexto(const std::string& pSecao, const std::string& pChave,
                                       const std::string& pPadrao) {
  return LeIni<std::string>([&](const core::TIniFile& ini) { return ini.ReadString(pSecao, pChave, pPadrao); },
                            pPadrao);
}

int32_t TVexollZUZiHelper::LeInteiro(const std::string& pSecao, const std::string& pChave, int32_t pPadrao) {
  return LeIni<int32_t>([&](const core::TIniFile& ini) { return ini.ReadInteger(pSecao, pChave, pPadrao); },
                        pPadrao);
}

bool TVexollZUZiHelper::LeBooleano(const std::string& pSecao, const std::string& pChave, bool pPadrao) {
  return LeIni<bool>([&](const core::TIniFile& ini) { return ini.ReadBool(pSecao, pChave, pPadrao); }, pPadrao);
}

platform::TDateTime TVexollZUZiHelper::LeData(const std::string& pSecao, const std::string& pChave,
                                              platform::TDateTime pPadrao) {
  return LeIni<platform::TDateTime>(
      [&](const core::TIniFile& ini) { return ini.ReadDateTime(pSecao, pChave, pPadrao); }, pPadrao);
}

// Without a configured system the text looked up is "vexoll", the default of GetSistema.
enums::TEnumEmpresaResponsavel TVexollZUZiHelper::GetEmpresaResponsavel() {
  return enums::TEnum::EmpresaResponsavelFromStr(GetSistema());
}

// A configured version wins over the state's, and with both blank the answer is "2". Blanks alone
// count as not configured.
std::string TVexollZUZiHelper::GetVersaoQRCode(const std::string& pUF) {
  const std::string versao = GetVersaoQRCodeIni();
  if (!platform::Trim(versao).empty()) return versao;
  if (!platform::Trim(pUF).empty()) return enums::TEnum::VersaoQRCodeUF(pUF);
  return "2";
}

// The closing slash is part of the result, because callers append names such as "Boleto/PDF"
// directly.
std::string TVexollZUZiHelper::PathDefaultArquivos() { return core::GetPathAtual() + "/Arquivos/"; }

void TVexollZUZiHelper::CriaDiretorios() {
  ForcaDiretorio(PathDefaultArquivos());
  for (const char* pasta : {"Boleto", "Boleto/Remessa", "Boleto/Retorno"}) ForcaDiretorio(core::GetPathCompleto(pasta));
  // Called for the folders it creates; the path it returns is not needed here.
  GetDirBoletoPDF();
  for (const char* pasta : {"Logs", "images", "images/LogoBoleto", "images/LogoBoleto/Colorido",
                            "images/LogoBoleto/PretoBranco", "Report", "Report/DAV"})
    ForcaDiretorio(core::GetPathCompleto(pasta));
}

// Creates the folders as well as naming them, so this is not a plain getter: each call touches the
// disk.
std::string TVexollZUZiHelper::GetDirBoletoPDF() {
  const std::string arquivos = PathDefaultArquivos();
  const std::string pdf = arquivos + "Boleto/PDF";
  const std::string datado = core::IncludePathDate(pdf);
  for (const std::string& pasta : {arquivos, arquivos + "Boleto", pdf, datado}) ForcaDiretorio(pasta);
  return datado;
}

// The three checks come before the first setter, so a missing configuration or port leaves the
// device untouched. The converters further down can still throw, with the port and speed already
// set.
void TVexollZUZiHelper::ConfiguracaoTZUZiDeviceCfgDevice(TZUZiDevice* ZUZiDevice, const core::TCfgDevice* pCfgDevice) {
  if (!pCfgDevice) throw platform::Exception("Configurações do Device não definidas!");
  if (!ZUZiDevice) throw platform::Exception("ZUZiDevice não informado!");
  if (platform::Trim(pCfgDevice->Porta).empty()) throw platform::Exception("Porta não informado!");

  // The channel trims the port itself and reads from it which channel to use.
  ZUZiDevice->SetPorta(pCfgDevice->Porta);
  const int32_t baud = pCfgDevice->Baud;
  // A speed outside 50 to 4000000 becomes 9600: 0 gives 9600, while 115200 is kept.
  ZUZiDevice->SetBaud(baud >= 50 && baud <= 4000000 ? baud : 9600);
  ZUZiDevice->SetParity(TConvZUZi::ConverteSerialParity(pCfgDevice->Parity));
  ZUZiDevice->SetStop(TConvZUZi::ConverteSerialStop(pCfgDevice->Stop));
  ZUZiDevice->SetHandShake(TConvZUZi::ConverteHandShake(pCfgDevice->HandShake));
  ZUZiDevice->SetSoftFlow(pCfgDevice->SoftFlow);
  ZUZiDevice->SetHardFlow(pCfgDevice->HardFlow);

  // Zero means "not configured": the channel keeps its own value.
  if (pCfgDevice->Data > 0) ZUZiDevice->SetData(pCfgDevice->Data);
  if (pCfgDevice->MaxBandwidth > 0) ZUZiDevice->SetMaxBandwidth(pCfgDevice->MaxBandwidth);
  if (pCfgDevice->SendBytesCount > 0) ZUZiDevice->SetSendBytesCount(pCfgDevice->SendBytesCount);
  if (pCfgDevice->SendBytesInterval > 0) ZUZiDevice->SetSendBytesInterval(pCfgDevice->SendBytesInterval);
  if (pCfgDevice->TimeOut() > 0) ZUZiDevice->SetTimeOut(pCfgDevice->TimeOut());

  // Unlike the numbers above, a blank log name is replaced by the default, so a reused device does
  // not keep an earlier log file.
  if (!platform::Trim(pCfgDevice->ArqLOG).empty())
    ZUZiDevice->SetArqLOG(pCfgDevice->ArqLOG);
  else
    ZUZiDevice->SetArqLOG(TZUZiDevice::ArqLogPadrao());
}

// If the configuration throws, the unique_ptr releases the new device and the caller gets only the
// exception.
std::unique_ptr<TZUZiDevice> TVexollZUZiHelper::ZUZiDeviceNew(const core::TCfgDevice* pCfgDevice) {
  auto device = std::make_unique<TZUZiDevice>();
  ConfiguracaoTZUZiDeviceCfgDevice(device.get(), pCfgDevice);
  return device;
}

// pCfgDevice is not const because a blank log name is filled in on the caller's own object.
void TVexollZUZiHelper::ConfiguracaoTZUZiLCBCfgDevice(TZUZiLCB* ZUZiLCB, core::TCfgDevice* pCfgDevice,
                                                      const std::string& pSufixo) {
  if (!pCfgDevice) throw platform::Exception("Configurações do Device não definidas!");
  if (!ZUZiLCB) throw platform::Exception("ZUZiLCB não informado!");
  if (platform::Trim(pCfgDevice->Porta).empty()) throw platform::Exception("Porta não informado!");

  ZUZiLCB->SetSufixo(pSufixo);
  // Asks the component for its suffix instead of testing pSufixo, so SetSufixo must run first.
  // With no suffix held there is nothing to strip.
  ZUZiLCB->SetExcluirSufixo(!ZUZiLCB->GetSufixo().empty());
  ZUZiLCB->SetPrefixoAExcluir("");
  ZUZiLCB->SetPrefixoAIncluir("");
  ZUZiLCB->SetPorta(pCfgDevice->Porta);
  // Has to come before the device is configured, which would otherwise use the general default
  // log. The name stays in the configuration for later uses of it.
  if (platform::Trim(pCfgDevice->ArqLOG).empty()) pCfgDevice->ArqLOG = core::GetDiretorioLogs() + "ZUZiLCB.log";
  ConfiguracaoTZUZiDeviceCfgDevice(&ZUZiLCB->Device(), pCfgDevice);
}

std::unique_ptr<TZUZiLCB> TVexollZUZiHelper::ZUZiLCBNew(core::TCfgDevice* pCfgDevice, const std::string& pSufixo) {
  auto leitor = std::make_unique<TZUZiLCB>();
  ConfiguracaoTZUZiLCBCfgDevice(leitor.get(), pCfgDevice, pSufixo);
  return leitor;
}

void TVexollZUZiHelper::ConfiguracaoTZUZiBALCfgDevice(TZUZiBAL* ZUZiBAL, TZUZiBALModelo pModelo,
                                                      const core::TCfgDevice* pCfgDevice) {
  if (!pCfgDevice) throw platform::Exception("Configurações do Device não definidas!");
  if (!ZUZiBAL) throw platform::Exception("ZUZiBAL não informado!");
  // The model is checked before anything is set, so a refused call leaves the scale as it was.
  if (pModelo == balNenhum) throw platform::Exception("Modelo não informado!");
  // The model first: its driver puts the channel's serial parameters back to their defaults.
  ZUZiBAL->SetModelo(pModelo);
  ZUZiBAL->SetPorta(pCfgDevice->Porta);
  ConfiguracaoTZUZiDeviceCfgDevice(&ZUZiBAL->Device(), pCfgDevice);
}

std::unique_ptr<TZUZiBAL> TVexollZUZiHelper::ZUZiBALNew(TZUZiBALModelo pModelo, const core::TCfgDevice* pCfgDevice) {
  auto balanca = std::make_unique<TZUZiBAL>();
  ConfiguracaoTZUZiBALCfgDevice(balanca.get(), pModelo, pCfgDevice);
  return balanca;
}

void TVexollZUZiHelper::ConfiguracaoTZUZiCHQCfgDevice(TZUZiCHQ* ZUZiCHQ, TZUZiCHQModelo pModelo,
                                                      const core::TCfgDevice* pCfgDevice,
                                                      const std::string& pArquivoBemaFiINI) {
  if (!pCfgDevice) throw platform::Exception("Configurações do Device não definidas!");
  if (!ZUZiCHQ) throw platform::Exception("ZUZiCHQ não informado!");
  if (pModelo == chqNenhuma) throw platform::Exception("Modelo não informado!");
  // Cheques on a fiscal printer go through another method, which the message names for the user.
  if (pModelo == chqImpressoraECF)
    throw platform::Exception(
        "Para Impressão de Cheque em Impressora Fiscal utilize o método \"TVexollECFWS.ECF_ImprimeCheque\".");
  // The model first: its driver puts the channel's serial parameters back to their defaults.
  ZUZiCHQ->SetModelo(pModelo);
  ZUZiCHQ->SetPorta(pCfgDevice->Porta);
  ConfiguracaoTZUZiDeviceCfgDevice(&ZUZiCHQ->Device(), pCfgDevice);
  // An empty path leaves the component's own setting in place.
  if (!pArquivoBemaFiINI.empty()) ZUZiCHQ->SetArquivoBemaFiINI(pArquivoBemaFiINI);
}

std::unique_ptr<TZUZiCHQ> TVexollZUZiHelper::ZUZiCHQNew(TZUZiCHQModelo pModelo, const core::TCfgDevice* pCfgDevice,
                                                       const std::string& pArquivoBemaFiINI) {
  auto cheque = std::make_unique<TZUZiCHQ>();
  ConfiguracaoTZUZiCHQCfgDevice(cheque.get(), pModelo, pCfgDevice, pArquivoBemaFiINI);
  return cheque;
}

// A model beyond the table returns silently and the printer keeps its current settings. A negative
// value is caught by the same test, as it turns into a huge unsigned number.
void TVexollZUZiHelper::SetModeloZUZiPosPrinter(TZUZiPosPrinter& ZUZiPosPrinter, enums::TEnumModeloImpressora pModelo) {
  const auto indice = static_cast<std::size_t>(pModelo);
  if (indice >= kModelosImpressoraZUZi.size()) return;
  // The enumeration value is the row number, so the table rows must stay in the order of
  // TEnumModeloImpressora.
  const TModeloImpressoraZUZi& modelo = kModelosImpressoraZUZi[indice];
  ZUZiPosPrinter.SetModelo(modelo.ModeloPos);
  // Only some rows need name a code page; without one the printer keeps what it has after
  // SetModelo.
  if (modelo.PaginaDeCodigo) ZUZiPosPrinter.SetPaginaDeCodigo(*modelo.PaginaDeCodigo);
  ZUZiPosPrinter.ConfigQRCode().SetLarguraModulo(modelo.LarguraModuloQRCode);
}

// No TCfgDevice is involved and no port is set here, so the caller has to set the port on the
// result.
std::unique_ptr<TZUZiPosPrinter> TVexollZUZiHelper::ZUZiPosPrinterNew(enums::TEnumModeloImpressora pModelo) {
  auto impressora = std::make_unique<TZUZiPosPrinter>();
  SetModeloZUZiPosPrinter(*impressora, pModelo);
  impressora->Device().SetBaud(115200);
  impressora->ConfigBarras().MostrarCodigo = true;
  impressora->ConfigBarras().LarguraLinha = 2;
  impressora->ConfigBarras().Altura = 100;
  impressora->SetLinhasEntreCupons(5);
  impressora->SetArqLOG(core::GetDiretorioLogs() + "ZUZiPosPrinter.log");
  // For miDaruma the interval comes from the settings, 300 when not configured; other models get a
  // fixed 100.
  impressora->Device().SetSendBytesInterval(pModelo == enums::miDaruma ? GetIntervaloEntreBytesDaruma() : 100);
  return impressora;
}

}  // namespace vx::devices
