#include "platform/memoria_livre.h"

#include <malloc.h>

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define VX_HEAP_DO_SANITIZADOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_HEAP_DO_SANITIZADOR 1
#endif
#endif

namespace vx::platform {

namespace {
std::atomic<unsigned long> devolucoes{0};
}

unsigned long DevolucoesMemoriaLivre() { return devolucoes.load(std::memory_order_relaxed); }

bool HeapDaBibliotecaC() {
#ifdef VX_HEAP_DO_SANITIZADOR
  return false;
#else
  return true;
#endif
}

void DevolveMemoriaLivre() {
  devolucoes.fetch_add(1, std::memory_order_relaxed);
#ifndef VX_HEAP_DO_SANITIZADOR
  ::malloc_trim(0);
#endif
  // Under AddressSanitizer the heap is the sanitizer's: the C library's pools hold nothing to
  // give back, and they were never set up, which the first trims, run on two threads at once,
  // would do together and read half made.
}

}  // namespace vx::platform
