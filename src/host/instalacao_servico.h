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
inline constexpr const char* kDisplayNameServico = "Vexoll POS - WS Local";
inline constexpr const char* kDescriptionServico = "Permite  acesso do Vexoli PoS aos Periféricos.";
// The groups that own the serial ports and the printer ports.
inline constexpr const char* kGruposServico = "dialout,lp";

struct TOpcoesInstalacao {
  enum class TAcao { Nenhuma, Instalar, Desinstalar };
  TAcao Acao = TAcao::Nenhuma;
  bool Silencioso = false;
  // Empty: the running system, through useradd and systemctl. Otherwise a folder that
  // stands for "/": files, user entries and the unit go below it and systemctl is not run.
  std::string Raiz;
  // The program folder as seen from the root.
  std::string Pasta = kPastaPadraoServico;
  bool PastaInformada = false;
  // Set when a switch was given wrongly; the other fields are then not to be used.
  std::string Erro;
};

// Reads the switches among the arguments: "install", "uninstall" and "silent" after "/",
// "-" or "--", in any letter case (install wins over uninstall, as with the Windows service
// framework); "--root DIR" or "--root=DIR"; "--dir DIR" or "--dir=DIR" for the program folder.
TOpcoesInstalacao LeOpcoesInstalacao(const std::vector<std::string>& pArgs);

// The unit that runs the program from pPasta.
std::string TextoUnidadeServico(const std::string& pPasta);

// Each raises platform::Exception with the reason when a step fails; the steps done before
// stay done, and running the same switch again finishes the work.
void InstalaServico(const TOpcoesInstalacao& pOpcoes);
void DesinstalaServico(const TOpcoesInstalacao& pOpcoes);

// Service mode's handling of the switches: with an install or uninstall switch among the
// arguments, does it, tells the outcome (standard output, or standard error for a failure)
// and answers the exit code; without one, answers none.
std::optional<int> TrataInstalacaoServico(int argc, char** argv);

}  // namespace vx::host
