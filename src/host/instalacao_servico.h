#pragma once
// Installing and removing the service. On Linux a systemd unit stands for the service's
// registration: its Description is the service's display name, and the longer description
// that Windows keeps beside the service rides in the unit as X-Description (systemd keeps
// X- keys as they are and ignores them).
#include <optional>
#include <string>
#include <vector>

namespace vx::host {

inline constexpr const char* kNomeUnidadeServico = "vexoll-wslocal.service";
inline constexpr const char* kUsuarioServico = "vexoll-wslocal";
inline constexpr const char* kExecutavelServico = "vexoll-wslocal";
inline constexpr const char* kPastaPadraoServico = "/opt/vexoll-wslocal";
// The folder that stands for "C:\\" for the installed service (VEXOLL_UNIDADE_C): the card
// gateways that exchange files with a client program (TEF_DIAL and the other intpos clients,
// Banese, TicketCar) keep their folders below it. It is outside the program folder because
// the client programs, run by other users of the service's group, write there too.
inline constexpr const char* kUnidadeCPadraoServico = "/var/lib/vexoll-wslocal/C";
inline constexpr const char* kDisplayNameServico = "Vexoll POS - WS Local";
inline constexpr const char* kDescriptionServico = "Permite  acesso do Vexoli PoS aos Periféricos.";
// The groups that own the serial ports and the printer ports.
inline constexpr const char* kGruposServico = "dialout,lp";
// The files the program ships with and reads from its folder, beside the executable: the
// NF-e layout schemas, which the build puts here (src/app). An NFC-e with no folder of its
// own falls back to the NF-e one, so this copy serves both models. The folder is the
// program's: laying the program out replaces it whole, uninstalling removes it.
inline constexpr const char* kPastaSchemasServico = "Schemas/NFe/ve400";

// The report templates the program ships, beside the executable (src/app). Laying the
// program out puts in the program folder those it lacks; a template there already, the
// customer's or one the customer changed, stays as it is. Uninstalling removes those still
// as shipped.
inline constexpr const char* kPastaModelosServico = "Report";

struct TOpcoesInstalacao {
  // Dispor lays out only the program folder (the executable and the files it ships with),
  // as the install does, without account, unit or root rights: a folder to run it from.
  enum class TAcao { Nenhuma, Instalar, Desinstalar, Dispor };
  TAcao Acao = TAcao::Nenhuma;
  bool Silencioso = false;
  // Empty: the running system, through useradd and systemctl. Otherwise a folder that
  // stands for "/": files, user entries and the unit go below it and systemctl is not run.
  std::string Raiz;
  // The program folder as seen from the root. For Dispor any folder, made absolute.
  std::string Pasta = kPastaPadraoServico;
  bool PastaInformada = false;
  // The folder that stands for "C:\\" ("--unidade-c DIR"), as seen from the root.
  std::string UnidadeC = kUnidadeCPadraoServico;
  // Set when a switch was given wrongly; the other fields are then not to be used.
  std::string Erro;
};

// Reads the switches among the arguments: "install", "uninstall", "layout" and "silent"
// after "/", "-" or "--", in any letter case (install wins over uninstall, as with the
// Windows service framework, and both over layout, which needs --dir); "--root DIR" or
// "--root=DIR"; "--dir DIR" or "--dir=DIR" for the program folder; "--unidade-c DIR" or
// "--unidade-c=DIR" for the folder that stands for "C:\\".
TOpcoesInstalacao LeOpcoesInstalacao(const std::vector<std::string>& pArgs);

// The unit that runs the program from pPasta, with pUnidadeC standing for "C:\\".
std::string TextoUnidadeServico(const std::string& pPasta, const std::string& pUnidadeC = kUnidadeCPadraoServico);

// Each raises platform::Exception with the reason when a step fails; the steps done before
// stay done, and running the same switch again finishes the work.
void InstalaServico(const TOpcoesInstalacao& pOpcoes);
// What an uninstall leaves in the program folder (the service's data and the customer's
// files, all given to root): the folder and the names in it, a folder's with a '/' after it.
struct TRestoDesinstalacao {
  std::string Pasta;
  std::vector<std::string> Itens;
};
TRestoDesinstalacao DesinstalaServico(const TOpcoesInstalacao& pOpcoes);
void DispoePrograma(const TOpcoesInstalacao& pOpcoes);

// Service mode's handling of the switches: with an install, uninstall or layout switch among the
// arguments, does it, tells the outcome (standard output, or standard error for a failure)
// and answers the exit code; without one, answers none.
std::optional<int> TrataInstalacaoServico(int argc, char** argv);

}  // namespace vx::host
