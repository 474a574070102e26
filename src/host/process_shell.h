#pragma once
// The process shell: chooses the run mode from the first argument and runs it, once the
// modules are registered (RegistraModulos).
namespace vx::host {

// argv[1]: none or unknown = service mode (foreground, stops on SIGTERM/SIGINT);
// "GUI" / "TRAYICON" = the start/stop window (headless: as the service);
// "VERSION" = shows the version text. In service mode "/install" and "/uninstall" anywhere
// on the line install or remove the service (host/instalacao_servico.h). Returns the
// process exit code.
int ExecutaProcesso(int argc, char** argv);

}  // namespace vx::host
