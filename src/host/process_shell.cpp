#include "host/process_shell.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "core/settings/log_writer.h"
#include "core/db/inicializador_ws_local.h"
#include "core/settings/uws_local.h"
#include "core/settings/version_info.h"
#include "host/instalacao_servico.h"
#include "host/janela.h"
#include "host/mensagem.h"
#include "host/parada_servico.h"
#include "host/servidor.h"
#include "platform/text.h"

namespace vx::host {
namespace {

// The single-instance guard: an flock held until the process ends. Returns false when
// another copy holds it; a lock file that cannot be made counts as no other copy.
bool ObtemInstanciaUnica() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string pasta = runtime != nullptr && *runtime != '\0' ? runtime : "/tmp";
  std::string caminho = pasta + "/VexollWSLocal";
  int fd = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  return true;  // the descriptor stays open, and the lock held, for the whole process
}

// A failed start is also told on standard error: the log may be the very thing that
// cannot be written, and whoever started the service sees the terminal or the journal first.
int FalhaNoInicio(const std::string& motivo) {
  core::RegistraLog("TsrVexollWSlocal.ServiceStart\r\n" + motivo);
  const std::string linha = "vexoll-wslocal: " + motivo + "\n";
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, linha.data(), linha.size());
  return 1;
}

// What the program takes on its command line. Anything else that looks like a switch ('-' or
// '/' in front) is refused before the settings are read: a mistyped switch, or a request for
// help, must not start the service and write an ini and Logs/ where it was run.
constexpr const char* kUsoPrograma =
    "Uso: vexoll-wslocal [GUI | TRAYICON | VERSION]\n"
    "     vexoll-wslocal /install [--dir PASTA] [--unidade-c PASTA] [--root PASTA] [/silent]\n"
    "     vexoll-wslocal /uninstall [--dir PASTA] [--root PASTA] [/silent]\n"
    "     vexoll-wslocal /layout --dir PASTA [/silent]\n"
    "Sem argumentos, o programa roda como serviço. As opções aceitam \"/\", \"-\" ou \"--\" na frente "
    "(--dir, --unidade-c e --root só com \"--\", seguidas da pasta ou com \"=PASTA\"). --unidade-c "
    "nomeia a pasta que faz as vezes de \"C:\\\" para o serviço instalado (padrão /var/lib/vexoll-wslocal/C).\n";

// The first argument that is a switch the program does not know; empty when there is none.
std::string OpcaoDesconhecida(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a(argv[i]);
    if (a == "--dir" || a == "--root" || a == "--unidade-c") {
      ++i;  // its folder follows, whatever it looks like
      continue;
    }
    if (a.rfind("--dir=", 0) == 0 || a.rfind("--root=", 0) == 0 || a.rfind("--unidade-c=", 0) == 0) continue;
    std::string_view chave = a;
    if (chave.rfind("--", 0) == 0) chave.remove_prefix(2);
    else if (!chave.empty() && (chave.front() == '-' || chave.front() == '/')) chave.remove_prefix(1);
    else continue;  // a word: the first one chooses the run mode, and any other is not a switch
    bool conhecida = false;
    for (const char* nome : {"install", "uninstall", "layout", "silent"})
      conhecida = conhecida || platform::SameText(chave, nome);
    if (!conhecida) return std::string(a);
  }
  return {};
}

int ExecutaServico(TdmVexollWSLocal& dm) {
  try {
    if (!dm.iniciaServidor()) return FalhaNoInicio("Servidor não foi ativado.");
  } catch (const std::exception& e) {
    // A start that fails is not reported as success: the service ends with an error.
    return FalhaNoInicio(e.what());
  }
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGTERM);
  sigaddset(&sinais, SIGINT);
  sigaddset(&sinais, SIGHUP);  // a closed terminal or session stops the service the same way
  // While it waits, this thread makes what could not be made at the start.
  bool pendente = !dm.RetomaThreadCarga();
  for (;;) {
    const timespec espera{pendente ? 2 : 3600, 0};
    const int sinal = sigtimedwait(&sinais, nullptr, &espera);
    if (sinal > 0) break;
    if (sinal < 0 && errno != EAGAIN && errno != EINTR) {  // no timed wait: the plain one, as before
      int recebido = 0;
      sigwait(&sinais, &recebido);
      break;
    }
    if (pendente) pendente = !dm.RetomaThreadCarga();
  }
  return ParaServidorComLimite(dm);
}

}  // namespace

int ExecutaProcesso(int argc, char** argv) {
  if (const std::string opcao = OpcaoDesconhecida(argc, argv); !opcao.empty()) {
    const std::string texto = "vexoll-wslocal: opção desconhecida: " + opcao + "\n" + kUsoPrograma;
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, texto.data(), texto.size());
    return 2;
  }
  const std::string modo = argc > 1 ? platform::UpperAscii(argv[1]) : "";
  const bool janela = modo == "GUI" || modo == "TRAYICON";
  // Service mode also takes the install and uninstall switches, as the service framework does.
  if (!janela && modo != "VERSION")
    if (const auto instalacao = TrataInstalacaoServico(argc, argv)) return *instalacao;
  const bool comDisplay = janela && DisplayDisponivel();

  // The service waits for SIGTERM/SIGINT/SIGHUP with sigwait: block them before any thread
  // starts so that every thread inherits the mask.
  if (!comDisplay) {
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
  }

  try {
    core::TInicializadorWSLocal::CarregarIni();
  } catch (const std::exception& e) {
    // The customer's settings are never replaced by defaults: an ini that is there but cannot
    // be read ends the program, named with the reason.
    return FalhaNoInicio(e.what());
  }

  if (janela && !core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->PermitirMultiplasInstancias &&
      !ObtemInstanciaUnica()) {
    TMensagem::Hand("Este programa já está em execução!");
    return 0;
  }

  if (modo == "VERSION") {
    try {
      TMensagem::Info(core::TSobreVendaroHelper::toStringMsg(core::TSobreVendaro::GetInstance()));
    } catch (const std::exception& e) {
      std::string texto = std::string("Erro ao buscar dados da versão: ") + e.what();
      core::RegistraLog(texto);
      TMensagem::Erro(texto);
    }
    return 0;
  }

  TdmVexollWSLocal dm;
  if (comDisplay) return ExecutaJanela(dm, modo == "TRAYICON");
  return ExecutaServico(dm);
}

}  // namespace vx::host
