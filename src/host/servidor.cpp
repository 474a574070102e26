#include "host/servidor.h"

#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <string>

#include "core/settings/ini_file.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "core/db/inicializador_ws_local.h"
#include "core/settings/uws_local.h"
#include "dataload/servico_carga.h"
#include "platform/exception.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/text.h"
#include "platform/parada.h"

namespace vx::host {

platform::Seam<ThreadCargaFactory>& FabricaThreadCarga() {
  static platform::Seam<ThreadCargaFactory> seam("Carga de dados não disponível.");
  return seam;
}

int LePortaDoIni(const std::string& valor) {
  // Text that is no number keeps the default, as the ini's integer reader does; a number that is
  // no port is a mistake worth stopping for, not a reason to listen somewhere unexpected.
  const std::string t = platform::TrimChars(valor, " \t");
  const std::size_t inicio = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (t.size() == inicio || t.find_first_not_of("0123456789", inicio) != std::string::npos) return 8081;
  std::string digitos = t.substr(inicio);
  digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
  const bool dentro = t[0] != '-' && !digitos.empty() && digitos.size() <= 5 && std::stoi(digitos) <= 65535;
  if (!dentro)
    throw platform::Exception("Porta inválida em [WebService] porta: " + t + " (deve estar entre 1 e 65535).");
  return std::stoi(digitos);
}

TdmVexollWSLocal::TdmVexollWSLocal() = default;

TdmVexollWSLocal::~TdmVexollWSLocal() { pararServidor(); }

bool TdmVexollWSLocal::iniciaServidor() {
  std::lock_guard lock(lock_);
  core::RegistraLog("Iniciando Servidor!");
  const std::string pasta = core::GetPathAtual();
  if (::chdir(pasta.c_str()) != 0)
    throw platform::Exception("Não foi possível usar a pasta " + pasta + ": " + std::strerror(errno));
  const std::string caminhoIni = pasta + "/VexollWSLocal.ini";
  core::RegistraLog("Abrindo ini: " + caminhoIni);
  // A save ended by a kill leaves its copy beside the ini, with the whole text in it.
  core::TIniFile::RemoveCopiasDeGravacao(caminhoIni);

  core::TIniFile ini(caminhoIni);  // an ini that cannot be read stops the start here, untouched
  bool alterado = false;
  if (!ini.Existe()) {
    ini.WriteInteger("WebService", "porta", 8081);
    alterado = true;
  }
  if (!ini.SectionExists("Geral")) {
    ini.WriteInteger("Geral", "versao_beta", 0);
    alterado = true;
  }
  if (alterado) ini.UpdateFile();

  if (LServer) {  // a second start while running keeps the running server
    return LServer->Active();
  }
  // The POS runs on this machine: the service answers on its loopback addresses unless
  // [WebService] endereco names another ("*" for all), for a POS on another machine.
  auto servidor = std::make_unique<platform::soap::HttpServerBridge>(
      LePortaDoIni(ini.ReadString("WebService", "porta", "8081")), platform::soap::HttpTimeLimits{},
      ini.ReadString("WebService", "endereco", ""));
  servidor->Activate();  // the listener's error propagates; nothing else has started
  const bool ativo = servidor->Active();
  LServer = std::move(servidor);

  if (!core::TUWSLocal::GetInstance().Ini()) core::TInicializadorWSLocal::CarregarIni();

  CargaPendente = FabricaThreadCarga().IsSet();
  IniciaThreadCarga();
  return ativo;
}

void TdmVexollWSLocal::IniciaThreadCarga() {
  if (!CargaPendente || !LServer) return;
  try {
    if (auto fabrica = FabricaThreadCarga().Get())
      ThreadCarga = fabrica(core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->NovoPOS);
    CargaPendente = false;
    if (CargaAdiada) core::RegistraLog("A carga de dados foi iniciada.");
    CargaAdiada = false;
  } catch (const std::exception& e) {
    // The listener is up and answers the POS: a data-load thread that cannot be made now (the
    // memory or the threads are used up) is tried again later instead of ending the service.
    // Told once, not at every try.
    try {
      if (!CargaAdiada) {
        const std::string texto =
            std::string("A carga de dados não pôde ser iniciada; nova tentativa em instantes.\r\n") + e.what();
        core::RegistraLog(texto);
        // The POS reads it too: no load runs, and none is a clean one.
        dataload::RegistraFalhaInicioCarga(texto);
      }
      CargaAdiada = true;
    } catch (...) {
    }
  }
}

bool TdmVexollWSLocal::RetomaThreadCarga() {
  std::lock_guard lock(lock_);
  IniciaThreadCarga();
  return !CargaPendente;
}

bool TdmVexollWSLocal::pararServidor() {
  std::lock_guard lock(lock_);
  if (!LServer && !ThreadCarga) return true;  // nothing was started
  // The waits of the calls in flight (a print job under way among them) end now, so that each
  // answers before the listener's grace.
  platform::PedeParada(true);
  bool inativo = true;
  if (LServer) {
    LServer->Deactivate();
    inativo = !LServer->Active();
    LServer.reset();
  }
  if (ThreadCarga) {
    ThreadCarga->Terminate();
    ThreadCarga.reset();
  }
  CargaPendente = false;
  // No call is left: a server started again waits as before.
  platform::PedeParada(false);
  core::RegistraLog("Servidor Desativado!");
  return inativo;
}

bool TdmVexollWSLocal::Ativo() const {
  std::lock_guard lock(lock_);
  return LServer && LServer->Active();
}

int TdmVexollWSLocal::Porta() const {
  std::lock_guard lock(lock_);
  return LServer ? LServer->Port() : 0;
}

bool TdmVexollWSLocal::ThreadCargaAtiva() const {
  std::lock_guard lock(lock_);
  return ThreadCarga != nullptr;
}

}  // namespace vx::host
