/*
 * Runs external programs, finds which process holds a TCP port, and checks, installs and picks
 * printers. Programs start through one spawn routine, either with their output collected under a
 * time limit or detached. The port lookup goes from the port to socket inodes, to the owning
 * process, to its executable and systemd service, all read from /proc. Picking a printer asks the
 * print server first, then tries the wanted name and the default, installing a network queue with
 * lpadmin when needed.
 */
#include "core/system_helpers.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "core/functions.h"
#include "core/servidor_impressao.h"
#include "core/settings/log_writer.h"
#include "core/settings/mascara_log.h"
#include "core/vexoll_exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

// POSIX leaves this declaration to the program. Passing it to posix_spawnp gives the child this
// process's environment.
extern char** environ;

namespace vx::core {

namespace {

using Clock = std::chrono::steady_clock;

// Spawns the program with standard input empty and standard output and error on pSaida
// (-1: /dev/null); pSessao puts it in a session of its own. -1 when it could not start.
pid_t IniciaProcesso(const std::vector<std::string>& pComando, const std::string& pDiretorio, int pSaida,
                     bool pSessao) {
  // argv[0] names the program, so a command without one is refused before anything is allocated.
  if (pComando.empty() || pComando[0].empty()) return -1;
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  // The child performs these actions in the order they are added. The dup2 copies on 1 and 2 lose
  // the close-on-exec flag, so they survive the exec while the pipe's own descriptors close.
  posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
  if (pSaida >= 0) {
    posix_spawn_file_actions_adddup2(&acoes, pSaida, 1);
    posix_spawn_file_actions_adddup2(&acoes, pSaida, 2);
  } else {
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
  }
  if (!pDiretorio.empty()) posix_spawn_file_actions_addchdir_np(&acoes, pDiretorio.c_str());
  // The service blocks its stop signals in every thread; the tool starts with none blocked.
  posix_spawnattr_t atributos;
  posix_spawnattr_init(&atributos);
  sigset_t vazio, padrao;
  sigemptyset(&vazio);
  sigemptyset(&padrao);
  // Ignored signals stay ignored across an exec, unlike handlers, so these are put back to their
  // default action explicitly.
  sigaddset(&padrao, SIGPIPE);
  sigaddset(&padrao, SIGTERM);
  sigaddset(&padrao, SIGINT);
  posix_spawnattr_setsigmask(&atributos, &vazio);
  posix_spawnattr_setsigdefault(&atributos, &padrao);
  // The mask and the default set take effect only when their flags are given here.
  posix_spawnattr_setflags(&atributos,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | (pSessao ? POSIX_SPAWN_SETSID : 0));

  std::vector<char*> argv;
  // The pointers refer to the strings in pComando, which outlive the call. The list must end with
  // a null pointer.
  for (const auto& a : pComando) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int erro = ::posix_spawnp(&pid, argv[0], &acoes, &atributos, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  posix_spawnattr_destroy(&atributos);
  // posix_spawnp returns the error number itself, and pid is meaningful only when that is 0.
  return erro == 0 ? pid : -1;
}

// Starts the program with its output on a pipe and reads until end of file or the limit, then
// reaps it. Iniciou stays unset when the pipe or the program could not be created, which lets
// callers tell that from a program that ran and failed.
TResultadoPrograma ExecutaProcesso(const std::vector<std::string>& pComando, const std::string& pDiretorio,
                                   std::chrono::milliseconds pLimite) {
  TResultadoPrograma r;
  if (pComando.empty() || pComando[0].empty()) return r;
  int canal[2];
  // With close-on-exec, a program started by another thread does not inherit the write end, which
  // would hold back this pipe's end of file.
  if (::pipe2(canal, O_CLOEXEC) != 0) return r;
  // The parent closes its write end right after the spawn, whether it worked or not; while that
  // end stayed open, the read below would not see end of file.
  const pid_t pid = IniciaProcesso(pComando, pDiretorio, canal[1], false);
  ::close(canal[1]);
  if (pid < 0) {
    ::close(canal[0]);
    return r;
  }
  r.Iniciou = true;

  const auto limite = Clock::now() + pLimite;
  bool morto = false;
  char buf[4096];
  for (;;) {
    // The rest is cut to whole milliseconds, so less than 1 ms left counts as expired. Output read
    // before the kill is kept.
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Clock::now()).count();
    if (resta <= 0) {
      ::kill(pid, SIGKILL);
      morto = true;
      break;
    }
    pollfd p{canal[0], POLLIN, 0};
    // Waits at most one second at a time, which also keeps the value within an int. With 60000 ms
    // left it waits up to 1000, gets 0 and goes round to compute the rest again.
    const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(resta, 1000)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) continue;
    const ssize_t lidos = ::read(canal[0], buf, sizeof buf);
    if (lidos < 0 && errno == EINTR) continue;
    // A read of 0 is end of file: no process holds the write end any more.
    if (lidos <= 0) break;
    r.Saida.append(buf, static_cast<size_t>(lidos));
  }
  ::close(canal[0]);
  int status = 0;
  // Reaps the child on both ways out of the loop, so a killed program leaves no zombie; a signal
  // only repeats the wait.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A program that exits with 3 gives 3; one ended by a signal or by the limit gives -1.
  r.Codigo = !morto && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Checked on the whole output, because a character of several bytes may be split between two
  // reads.
  if (!platform::IsValidUtf8(r.Saida)) r.Saida = platform::AnsiToUtf8(r.Saida);
  return r;
}

// Only for messages and the empty check: programs receive the separate arguments, with no shell
// and no quoting in between.
std::string Junta(const std::vector<std::string>& pComando) {
  std::string t;
  for (const auto& a : pComando) t += (t.empty() ? "" : " ") + a;
  return t;
}

// A file that cannot be opened gives an empty text, so a process that ends during the lookup
// simply yields nothing.
std::string LeArquivo(const std::string& caminho) {
  std::ifstream in(caminho);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Socket inodes listening on the TCP port (IPv4 and IPv6).
std::set<std::string> InodesEscutando(unsigned porta) {
  std::set<std::string> inodes;
  for (const char* tabela : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::istringstream linhas(LeArquivo(tabela));
    std::string linha;
    std::getline(linhas, linha);  // header
    while (std::getline(linhas, linha)) {
      std::istringstream campos(linha);
      std::string sl, local, remoto, estado, filas, timer, retr, uid, timeout, inode;
      // The queue pair and the timer pair are each joined by a colon and read as one field, which
      // makes the inode the tenth. Shorter lines are skipped.
      if (!(campos >> sl >> local >> remoto >> estado >> filas >> timer >> retr >> uid >> timeout >> inode)) continue;
      const size_t p = local.rfind(':');
      if (p == std::string::npos || estado != "0A") continue;  // 0A: LISTEN
      // The port is the hexadecimal part after the last colon: "0100007F:1F90" is port 8080.
      if (std::strtoul(local.c_str() + p + 1, nullptr, 16) == porta && inode != "0") inodes.insert(inode);
    }
  }
  return inodes;
}

// The process holding one of the sockets; -1 when none can be seen.
pid_t DonoDoSocket(const std::set<std::string>& inodes) {
  std::error_code ec;
  for (const auto& proc : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string nome = proc.path().filename().string();
    // Only the folders named with digits are processes.
    if (nome.empty() || !std::all_of(nome.begin(), nome.end(), ::isdigit)) continue;
    std::error_code ec2;
    // The folder of a process this user may not inspect gives an error in ec2 and no entries, so
    // the search moves on.
    for (const auto& fd : std::filesystem::directory_iterator(proc.path() / "fd", ec2)) {
      std::error_code ec3;
      const std::string alvo = std::filesystem::read_symlink(fd.path(), ec3).string();
      if (ec3 || alvo.rfind("socket:[", 0) != 0) continue;
      // The link reads "socket:[12345]": 8 characters of prefix and the closing bracket are
      // dropped, 14 - 9 = 5 characters, leaving "12345".
      if (inodes.count(alvo.substr(8, alvo.size() - 9))) return static_cast<pid_t>(std::stol(nome));
    }
  }
  return -1;
}

std::string ExecutavelDe(pid_t pid) {
  std::error_code ec;
  // The link may be unreadable for another user's process. The name in comm is then used; the
  // kernel cuts it to 15 characters and ends it with a line break, which Trim removes.
  const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
  if (!ec) return exe.filename().string();
  return Trim(LeArquivo("/proc/" + std::to_string(pid) + "/comm"));
}

// The systemd service the process runs in, from its control group; empty outside one.
std::string ServicoDe(pid_t pid) {
  std::istringstream linhas(LeArquivo("/proc/" + std::to_string(pid) + "/cgroup"));
  std::string linha, servico;
  while (std::getline(linhas, linha)) {
    // Takes what follows the second colon: "0::/system.slice/cups.service" leaves
    // "/system.slice/cups.service", whose last part gives "cups". With nested services the
    // innermost wins, as later parts replace earlier ones.
    std::istringstream partes(linha.substr(linha.find(':', linha.find(':') + 1) + 1));
    std::string parte;
    while (std::getline(partes, parte, '/'))
      if (parte.size() > 8 && parte.compare(parte.size() - 8, 8, ".service") == 0) servico = parte.substr(0, parte.size() - 8);
    if (!servico.empty()) break;
  }
  return servico;
}

bool IguaisSemCaixa(const std::string& a, const std::string& b) { return platform::SameText(Trim(a), Trim(b)); }

// "//server/queue" or "\\server\queue": the server and the queue; empty when not that form.
std::pair<std::string, std::string> ImpressoraDeRede(const std::string& pNome) {
  std::string n = pNome;
  std::replace(n.begin(), n.end(), '\\', '/');
  if (n.rfind("//", 0) != 0) return {};
  // For "\\srv\fila", now "//srv/fila", the slash is found at 5, giving "srv" and "fila".
  const size_t barra = n.find('/', 2);
  if (barra == std::string::npos) return {};
  std::string servidor = n.substr(2, barra - 2), fila = n.substr(barra + 1);
  // Both parts end up in lpadmin's arguments and device address, so only letters, digits and the
  // listed marks pass. The server may carry a port, as in "srv:631"; a further slash in the queue
  // is refused. Either both parts are returned or neither.
  const auto valido = [](const std::string& s, const char* extras) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [&](unsigned char c) {
      return std::isalnum(c) || std::strchr(extras, c) != nullptr;
    });
  };
  if (!valido(servidor, ".-_:[]") || !valido(fila, "-_.")) return {};
  return {servidor, fila};
}

}  // namespace

TResultadoPrograma ExecutaPrograma(const std::vector<std::string>& pComando, const std::string& pDiretorio,
                                   std::chrono::milliseconds pLimite) {
  return ExecutaProcesso(pComando, pDiretorio, pLimite);
}

// The program gets its own session and no output channel. True means it started, and says nothing
// about how it ends.
bool IniciaProgramaDesanexado(const std::vector<std::string>& pComando, const std::string& pDiretorio) {
  const pid_t pid = IniciaProcesso(pComando, pDiretorio, -1, true);
  if (pid < 0) return false;
  // Nobody waits for the program, but it must not stay a zombie when it ends.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

// Turns backslashes into slashes and maps drive C to the folder in VEXOLL_UNIDADE_C, or to the
// root when that is unset or empty. "C:\dados\a.txt" gives "/dados/a.txt", or "/srv/c/dados/a.txt"
// with "/srv/c/" set. Another drive keeps its letter: "D:\a" gives "D:/a".
std::string CaminhoWindows(const std::string& pCaminho) {
  std::string caminho = pCaminho;
  std::replace(caminho.begin(), caminho.end(), '\\', '/');
  if (caminho.size() < 2 || caminho[1] != ':' || (caminho[0] != 'C' && caminho[0] != 'c')) return caminho;
  const char* unidade = std::getenv("VEXOLL_UNIDADE_C");
  std::string raiz = unidade && *unidade ? unidade : "/";
  while (raiz.size() > 1 && raiz.back() == '/') raiz.pop_back();
  std::string resto = caminho.substr(2);
  if (resto.empty() || resto[0] != '/') resto.insert(0, "/");
  // The root alone is not prefixed, as that would begin the path with "//".
  return raiz == "/" ? resto : raiz + resto;
}

std::string TFuncoesWindows::GetSaidaComandoDOS(const std::vector<std::string>& pComando,
                                                const std::string& pDiretorioTrabalho,
                                                std::chrono::milliseconds pLimite) {
  return ExecutaProcesso(pComando, pDiretorioTrabalho, pLimite).Saida;
}

// Waits for the program and discards its output and exit code. An empty command is logged like any
// other exception instead of reaching the caller.
void TFuncoesWindows::ExecutaComando(const std::vector<std::string>& pComando) {
  try {
    if (Trim(Junta(pComando)).empty()) throw TVexollException("Comando não informado!");
    GetSaidaComandoDOS(pComando, TempPath());
  } catch (const std::exception& e) {
    RegistraLog("Erro ao comando: " + Junta(pComando) + "\r\nErro: " + e.what());
  }
}

std::string TFuncoesWindows::NomeMaquina() {
  // Zeroed, and one byte is withheld from gethostname, so the text is terminated even when the
  // name is cut.
  char nome[256] = {};
  if (::gethostname(nome, sizeof nome - 1) != 0) return "";
  return std::string(nome).substr(0, 100);
}

// The account database entry of the effective user comes first; USER is only the fallback, and the
// result may be empty.
std::string TFuncoesWindows::UsuarioWindows() {
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return pw->pw_name;
  const char* usuario = std::getenv("USER");
  return usuario ? usuario : "";
}

// The result ends in '/', so callers can append a file name directly.
std::string TFuncoesWindows::TempPath() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pasta = tmp && *tmp ? tmp : "/tmp";
  return pasta.back() == '/' ? pasta : pasta + "/";
}

// True only when someone other than this service listens on the port. An empty port throws, while
// text that is no number from 1 to 65535 gives false. Both output names are cleared first, so
// nothing from an earlier call remains.
bool TFuncoesWindows::PortaEmUsoNoWindows(const std::string& pPorta, std::string& pExecutavelDeUsoPorta,
                                          std::string& pServiceNameDeUsoPorta, const std::string& pExecutavel,
                                          const std::string& pServiceName) {
  pExecutavelDeUsoPorta.clear();
  pServiceNameDeUsoPorta.clear();
  const std::string porta = Trim(pPorta);
  if (porta.empty()) throw TVexollException("Porta não informada!");
  int32_t numero = 0;
  if (!TryStrToInt(porta, numero) || numero <= 0 || numero > 65535) return false;
  const auto inodes = InodesEscutando(static_cast<unsigned>(numero));
  if (inodes.empty()) return false;
  const pid_t dono = DonoDoSocket(inodes);
  if (dono == ::getpid()) return false;  // held by this very service
  // When the owner cannot be seen both names stay empty, and the port still counts as in use.
  const std::string executavel = dono > 0 ? ExecutavelDe(dono) : "";
  const std::string servico = dono > 0 ? ServicoDe(dono) : "";
  // Inside a systemd service the service name alone decides; the executable is compared only for a
  // process outside one.
  if (!servico.empty()) {
    if (IguaisSemCaixa(servico, pServiceName)) return false;
    pExecutavelDeUsoPorta = executavel;
    pServiceNameDeUsoPorta = servico;
    return true;
  }
  if (!executavel.empty() && IguaisSemCaixa(executavel, pExecutavel)) return false;
  pExecutavelDeUsoPorta = executavel;
  return true;
}

// An empty result means the port can be used. Unlike the other overload, a missing port comes back
// as a message, not an exception.
std::string TFuncoesWindows::PortaEmUsoNoWindows(const std::string& pPorta, const std::string& pExecutavel,
                                                 const std::string& pServiceName) {
  if (Trim(pPorta).empty()) return "Porta não informada!";
  std::string executavel, servico;
  if (!PortaEmUsoNoWindows(pPorta, executavel, servico, pExecutavel, pServiceName)) return "";
  std::string m = "A porta \"" + pPorta + "\" informada está em uso pelo";
  if (!servico.empty()) return m + " serviço \"" + servico + "\"!";
  return m + " aplicativo \"" + executavel + "\"!";
}

// Looks the printer up in the server's list without regard to case and returns its device text. It
// throws for an empty name, an unknown printer or a blank device, so callers never get an empty
// port.
std::string TFuncoesWindows::PortaUtilizadaImpressora(const std::string& pNomeImpressora) {
  if (pNomeImpressora.empty()) throw TVexollException("Nome da Impressora não informado!");
  TConexaoImpressao conexao;
  std::vector<TImpressoraServidor> impressoras;
  conexao.Impressoras(impressoras);
  const auto dest = std::find_if(impressoras.begin(), impressoras.end(),
                                 [&](const TImpressoraServidor& i) { return platform::SameText(i.Nome, pNomeImpressora); });
  if (dest == impressoras.end()) throw TVexollException("Impressora \"" + pNomeImpressora + "\" não localizada!");
  const std::string porta = Trim(dest->Dispositivo);
  if (porta.empty()) throw TVexollException("Porta da Impressora \"" + pNomeImpressora + "\" não localizada!");
  return porta;
}

void TFuncoesWindows::KillProcess(pid_t pProcesso, std::chrono::milliseconds pEspera) {
  // For kill, 0 means the caller's whole process group and a negative number a group or every
  // process, so only positive ids pass.
  if (pProcesso <= 0 || ::kill(pProcesso, SIGTERM) != 0) return;
  const auto limite = Clock::now() + pEspera;
  for (;;) {
    // A child of ours is reaped; any other process is gone when it can no longer be signalled.
    const pid_t w = ::waitpid(pProcesso, nullptr, WNOHANG);
    // waitpid gives 0 while a child is still running and -1 for a process that is not a child;
    // signal 0 then only tests whether it exists.
    if (w == pProcesso || (w < 0 && ::kill(pProcesso, 0) != 0)) return;
    // After the limit SIGKILL follows. The last waitpid reaps a child and returns at once for any
    // other process.
    if (Clock::now() >= limite) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pProcesso, SIGKILL);
  ::waitpid(pProcesso, nullptr, 0);
}

// Pairs of device text and description. ImpressoraComPortaVirtual compares the whole text, so a
// device with anything added does not match.
std::vector<std::pair<std::string, std::string>> PortasVirtuaisImpressora() {
  return {{"XPSPort:", "Microsoft XPS Document Writer"},
          {"PORTPROMPT:", "Microsoft Print to PDF"},
          {"SHRFAX:", "Microsoft Shared Fax"},
          {"PDF_REDIRECT_PORT:", "PDF reDirect Pro"},
          {"FOXIT_Reader:", "Foxit Reader PDF Printer"},
          {"nul:", "Send to Microsoft OneNote 16"},
          {"cups-pdf:/", "CUPS-PDF"},
          {"file:///dev/null", "Descarte de impressão"}};
}

namespace {

// The installed printers' names; pFalha gets why the server gave none, when it failed.
std::vector<std::string> NomesDasImpressoras(std::string& pFalha) {
  TConexaoImpressao conexao;
  std::vector<TImpressoraServidor> impressoras;
  // pFalha is left untouched on success, so the caller must pass an empty text to tell the two
  // cases apart.
  if (!conexao.Impressoras(impressoras)) pFalha = conexao.Falha();
  std::vector<std::string> nomes;
  for (const auto& i : impressoras) nomes.push_back(i.Nome);
  return nomes;
}

}  // namespace

std::vector<std::string> TServicoSO::ConsultaImpressora() {
  std::string falha;
  return NomesDasImpressoras(falha);
}

// The name must match exactly, including case. A missing printer and an exception are both logged
// and give false; an empty name gives false without a log entry.
bool TServicoSO::ImpressoraValida(const std::string& pNomeImpressora) {
  if (pNomeImpressora.empty()) return false;
  try {
    const auto nomes = ConsultaImpressora();
    if (std::find(nomes.begin(), nomes.end(), pNomeImpressora) != nomes.end()) return true;
    RegistraLog("Impressora: \"" + TextoParaLog(pNomeImpressora) + "\" não localizada!");
  } catch (const std::exception& e) {
    RegistraLog("Erro ao validar impressora: " + TextoParaLog(pNomeImpressora) + "\r\n" + e.what());
  }
  return false;
}

bool TServicoSO::InstalarImpressora(const std::string& pNomeImpressora) {
  try {
    if (pNomeImpressora.empty()) throw TVexollException("Nome da impressora não informado!");
    const auto [servidor, fila] = ImpressoraDeRede(pNomeImpressora);
    // An empty queue means the name has no network form, so local printers are refused here.
    if (fila.empty()) throw TVexollException("Impressora \"" + pNomeImpressora + "\" não é uma impressora de rede!");
    const auto r = ExecutaProcesso(
        {"lpadmin", "-p", fila, "-E", "-v", "ipp://" + servidor + "/printers/" + fila, "-m", "everywhere"}, TFuncoesWindows::TempPath(),
        std::chrono::seconds(60));
    if (!r.Iniciou) throw TVexollException("Arquivo \"lpadmin\" não localizado!");
    // The -1 of a run stopped by the 60 second limit ends here too.
    if (r.Codigo != 0)
      throw TVexollException("Erro desconhecido ao executar processo de instalação, código do erro:" +
                             std::to_string(r.Codigo) + ".");
    bool valida = false;
    // The new queue may take time to appear, so it is looked for up to ten times, 3 seconds apart:
    // the caller can be held for 30 seconds plus the queries.
    for (int i = 0; i < 10 && !valida; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(3000));
      valida = ImpressoraValida(fila);
    }
    return valida;
  } catch (const std::exception& e) {
    RegistraLog("Erro ao instalar impressora: " + TextoParaLog(pNomeImpressora) + "\r\n" + TextoParaLog(e.what()));
    return false;
  }
}

// A failed lookup is logged and gives false, so the printer is then treated as having a real port.
bool TServicoSO::ImpressoraComPortaVirtual(const std::string& pNomeImpressora) {
  try {
    const std::string porta = Trim(TFuncoesWindows::PortaUtilizadaImpressora(pNomeImpressora));
    for (const auto& [valor, descricao] : PortasVirtuaisImpressora()) {
      if (Trim(valor) == porta) {
        RegistraLog("Impressora \"" + TextoParaLog(pNomeImpressora) + "\" está definida na porta Virtual \"" + valor +
                    " - " + descricao + "\".");
        return true;
      }
    }
  } catch (const std::exception& e) {
    RegistraLog("Erro ao validar porta virtual da impressora: " + TextoParaLog(pNomeImpressora) + "\r\n" + e.what());
  }
  return false;
}

// Returns the name of a queue to print on, or an empty text when neither name can be used or the
// chosen printer has a virtual port. It throws only when the print server reports a failure.
std::string TServicoSO::GetNomeImpressoraValida(const std::string& pNomeImpressora,
                                                const std::string& pNomeImpressoraDefault) {
  // May install the printer as a side effect: "\\srv\fila" is first looked up as written, then
  // installed and returned as "fila".
  const auto utilizavel = [](const std::string& nome) -> std::string {
    if (nome.empty()) return "";
    if (ImpressoraValida(nome)) return nome;
    // A network printer is reached through the queue it was installed as.
    if (InstalarImpressora(nome)) return ImpressoraDeRede(nome).second;
    return "";
  };
  // A print server that does not answer or refuses is that failure, not a printer missing:
  // the print fails with its cause, once, instead of asking again for each name.
  if (!pNomeImpressora.empty() || !pNomeImpressoraDefault.empty()) {
    std::string falha;
    NomesDasImpressoras(falha);
    if (!falha.empty()) throw TVexollException(falha);
  }
  std::string candidata = utilizavel(pNomeImpressora);
  if (candidata.empty()) candidata = utilizavel(pNomeImpressoraDefault);
  // The virtual port check comes after the choice, so a wanted printer on such a port gives an
  // empty result and the default is not tried in its place.
  if (!candidata.empty() && ImpressoraComPortaVirtual(candidata)) return "";
  return candidata;
}

}  // namespace vx::core
