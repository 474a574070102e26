#pragma once
// The process shell: chooses the run mode from the first argument and runs it.
namespace vx::host {

// Registers every SOAP interface that exists; called once before the server starts.
void RegistraServicos();

// argv[1]: none or unknown = service mode (foreground, stops on SIGTERM/SIGINT);
// "GUI" / "TRAYICON" = the start/stop window (headless: as the service);
// "VERSION" = shows the version text. In service mode "/install" and "/uninstall" anywhere
// on the line install or remove the service (host/instalacao_servico.h). Returns the
// process exit code.
int ExecutaProcesso(int argc, char** argv);

}  // namespace vx::host
