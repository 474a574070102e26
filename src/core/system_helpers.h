#pragma once
// The operating-system facilities the service needs beyond its own code: running a tool
// and reading its output, the machine and user names, which program holds a TCP port,
// ending another program, and the printers CUPS knows. Tools run without a shell, with
// their arguments as given, and every wait has a limit.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace vx::core {

struct TResultadoPrograma {
  bool Iniciou = false;  // false when the program could not be started
  int Codigo = -1;       // its exit code; -1 when it was killed or ended by a signal
  std::string Saida;     // standard output and standard error, interleaved
};

// Runs pComando[0] (found on PATH unless it holds a '/') with the other items as its
// arguments, standard input empty, in pDiretorio (empty: the current folder). A program
// still running after pLimite is killed.
TResultadoPrograma ExecutaPrograma(const std::vector<std::string>& pComando, const std::string& pDiretorio,
                                   std::chrono::milliseconds pLimite);

// Starts pComando[0] (found on PATH unless it holds a '/') with the other items as its
// arguments, standard input empty, in a session of its own, and returns without waiting
// for it; false when it could not be started. It is reaped when it ends.
bool IniciaProgramaDesanexado(const std::vector<std::string>& pComando, const std::string& pDiretorio = "");

// A Windows path on this machine: the drive "C:" (either case) becomes the folder named by
// the environment variable VEXOLL_UNIDADE_C (default "/"), and every "\" becomes "/"; the
// case of the names is kept. Paths without the drive only have their separators turned.
std::string CaminhoWindows(const std::string& pCaminho);

class TFuncoesWindows {
 public:
  // Runs pComando[0] (found on PATH) with the other items as its arguments in
  // pDiretorioTrabalho, standard input empty, and returns what it wrote to its standard
  // output and standard error. Empty when the program could not start. A program still
  // running after pLimite is killed.
  static std::string GetSaidaComandoDOS(const std::vector<std::string>& pComando,
                                        const std::string& pDiretorioTrabalho,
                                        std::chrono::milliseconds pLimite = std::chrono::seconds(60));
  // Runs the command in the temporary folder and discards its output; an empty command
  // ("Comando não informado!") and other errors are logged, not raised.
  static void ExecutaComando(const std::vector<std::string>& pComando);
  // The host name (at most 100 characters).
  static std::string NomeMaquina();
  // The name of the process's user.
  static std::string UsuarioWindows();
  // The temporary folder, ending in '/'.
  static std::string TempPath();

  // Whether a TCP port is listened on by a program or service other than the one named
  // (or than this process). The holder's executable name and, for a systemd service, its
  // unit name (without ".service") are returned. An empty port raises "Porta não informada!".
  static bool PortaEmUsoNoWindows(const std::string& pPorta, std::string& pExecutavelDeUsoPorta,
                                  std::string& pServiceNameDeUsoPorta, const std::string& pExecutavel,
                                  const std::string& pServiceName);
  // Empty when the port is free or held by the one named; otherwise the message naming the
  // holder ("A porta "8081" informada está em uso pelo aplicativo "x"!").
  static std::string PortaEmUsoNoWindows(const std::string& pPorta, const std::string& pExecutavel,
                                         const std::string& pServiceName);
  // The printer's device URI in CUPS ("usb://…", "socket://…", "cups-pdf:/"). Raises when
  // the name is empty, the printer is unknown or it has no device.
  static std::string PortaUtilizadaImpressora(const std::string& pNomeImpressora);
  // Asks the process to end (SIGTERM) and kills it (SIGKILL) when it is still there after
  // pEspera.
  static void KillProcess(pid_t pProcesso, std::chrono::milliseconds pEspera = std::chrono::milliseconds(5000));
};

class TServicoSO {
 public:
  // The names of the printers CUPS knows, in its order. Empty when CUPS cannot be reached.
  static std::vector<std::string> ConsultaImpressora();
  // Whether the name is one of them (exact); a missing printer or an error is logged.
  static bool ImpressoraValida(const std::string& pNomeImpressora);
  // Adds the network printer "//server/queue" (or "\\server\queue") to CUPS as the queue
  // "queue" (IPP Everywhere) and waits up to 30 s for it to appear; errors are logged.
  static bool InstalarImpressora(const std::string& pNomeImpressora);
  // Whether the printer's device is one of the virtual ports (logged when it is).
  static bool ImpressoraComPortaVirtual(const std::string& pNomeImpressora);
  // The printer to use: pNomeImpressora, else pNomeImpressoraDefault, when installed or
  // installable (a network printer answers its queue name) and not on a virtual port;
  // empty otherwise.
  static std::string GetNomeImpressoraValida(const std::string& pNomeImpressora,
                                             const std::string& pNomeImpressoraDefault);
};

// Ports (value, description) of printers that are no physical device: the Windows ones the
// back office may name, and the CUPS devices of the same kind.
std::vector<std::pair<std::string, std::string>> PortasVirtuaisImpressora();

}  // namespace vx::core
