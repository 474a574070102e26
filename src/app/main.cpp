#include "host/process_shell.h"

int main(int argc, char** argv) { return vx::host::ExecutaProcesso(argc, argv); }
