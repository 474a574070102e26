#include "platform/openssl_memory.h"

#include <openssl/crypto.h>

#include <cstdlib>

namespace vx::platform {

namespace {

// Plain values only: read on every allocation, also while a thread ends.
thread_local bool tFalhou = false;
thread_local size_t tFeitas = 0;
thread_local size_t tRecusar = 0;

bool Recusa() {
  ++tFeitas;
  return tRecusar != 0 && --tRecusar == 0;
}

void* Aloca(size_t pBytes, const char*, int) {
  if (pBytes == 0) return nullptr;  // as OpenSSL's own: no block, and no failure
  void* p = Recusa() ? nullptr : std::malloc(pBytes);
  if (!p) tFalhou = true;
  return p;
}

void* Realoca(void* pBloco, size_t pBytes, const char* pArquivo, int pLinha) {
  if (!pBloco) return Aloca(pBytes, pArquivo, pLinha);
  if (pBytes == 0) {
    std::free(pBloco);
    return nullptr;
  }
  void* p = Recusa() ? nullptr : std::realloc(pBloco, pBytes);
  if (!p) tFalhou = true;
  return p;
}

void Libera(void* pBloco, const char*, int) { std::free(pBloco); }

bool gInstalado = false;

// The first allocation through OpenSSL's own functions closes the door on ours, and libraries
// the service links allocate through OpenSSL as they are loaded (the HTTP library starts
// OpenSSL from a constructor of its own): so ours are installed from the program's
// pre-initialisation, which runs before any library's constructor. It calls nothing that
// needs a library set up.
void Instala(int, char**, char**) { gInstalado = CRYPTO_set_mem_functions(&Aloca, &Realoca, &Libera) == 1; }

}  // namespace

// Only a program's own pre-initialisation runs that early; this file is part of every program
// of the service's modules, linked in with the modules that read OpenSSL's verdicts.
__attribute__((section(".preinit_array"), used)) void (*const gInstalaOpenSSL)(int, char**, char**) = &Instala;

bool OpenSSLMemoryInstalled() { return gInstalado; }

bool OpenSSLAllocationFailed() { return tFalhou; }

void ForgetOpenSSLAllocationFailure() { tFalhou = false; }

size_t RefuseOpenSSLAllocationForTesting(size_t pNth) {
  const size_t feitas = tFeitas;
  tFeitas = 0;
  tRecusar = pNth;
  return feitas;
}

}  // namespace vx::platform
