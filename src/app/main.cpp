/*
 * Registers the modules, then exits with whatever code ExecutaProcesso returns.
 */
#include "host/process_shell.h"
#include "host/registro.h"

int main(int argc, char** argv) {
  vx::host::RegistraModulos();
  return vx::host::ExecutaProcesso(argc, argv);
}
