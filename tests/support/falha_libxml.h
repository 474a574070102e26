#pragma once
// libxml2's allocations fail from the n-th on while one of these lives, as in a process whose
// address space has run out. libxml2 allocates through the functions it is given, so the rest
// of the process is not touched.
#include <libxml/xmlmemory.h>

#include <cstdlib>
#include <cstring>

namespace vx::test {

class FalhaDoLibxml {
 public:
  explicit FalhaDoLibxml(long pAPartirDe) {
    sRestam = pAPartirDe;
    xmlMemGet(&fFree, &fMalloc, &fRealloc, &fStrdup);
    xmlMemSetup(std::free, Malloc, Realloc, Strdup);
  }
  ~FalhaDoLibxml() { xmlMemSetup(fFree, fMalloc, fRealloc, fStrdup); }
  FalhaDoLibxml(const FalhaDoLibxml&) = delete;
  FalhaDoLibxml& operator=(const FalhaDoLibxml&) = delete;

 private:
  static bool Falha() { return --sRestam < 0; }
  static void* Malloc(size_t n) { return Falha() ? nullptr : std::malloc(n); }
  static void* Realloc(void* p, size_t n) { return Falha() ? nullptr : std::realloc(p, n); }
  static char* Strdup(const char* s) { return Falha() ? nullptr : ::strdup(s); }
  static inline long sRestam = 0;
  xmlFreeFunc fFree;
  xmlMallocFunc fMalloc;
  xmlReallocFunc fRealloc;
  xmlStrdupFunc fStrdup;
};

}  // namespace vx::test
