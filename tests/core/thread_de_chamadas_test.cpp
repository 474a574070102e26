#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/json/server_utils.h"
#include "core/registro.h"
#include "core/settings/ini_compartilhado.h"
#include "core/settings/log_writer.h"
#include "core/settings/mascara_log.h"
#include "support/test_support.h"

// Each thread-local with a destructor, at its thread's first use, is registered with the C
// library through this function, which allocates; when that allocation fails the library ends
// the process. Counted here per thread, then passed on.
namespace {
thread_local int tDestrutoresRegistrados = 0;  // trivially destroyed: registers nothing itself
}

extern "C" int __cxa_thread_atexit_impl(void (*dtor)(void*), void* obj, void* dso) {
  ++tDestrutoresRegistrados;
  using Fn = int (*)(void (*)(void*), void*, void*);
  static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "__cxa_thread_atexit_impl"));
  return real(dtor, obj, dso);
}

namespace vx::core {
namespace {

// What a call does with core's per-thread state: log entries (of a file with a slot and of one
// without), shared settings (a known file and an unknown one), a masked body and the trace switch.
void ComoUmaChamada(const std::string& ini) {
  RegistraLog("uma entrada");
  RegistraLogFile("Outro.log", "outra entrada");
  (void)IniCompartilhado(ini);
  (void)IniCompartilhadoLeBool(ini, "Middleware", "gerar_trace", false);
  (void)CorpoSeguroParaLog("<a>corpo curto</a>");
  (void)TServerUtils::GetGerarTrace();
}

// A thread made while memory runs short sets up what a call keeps per thread at its start;
// after that, nothing a call does in core registers a destructor, so no allocation the C
// library cannot survive is left for the call. Without it, the first call registers them.
TEST(ThreadDeChamadas, AfterThePreparationACallRegistersNoThreadDestructor) {
  test::TempDir dir;
  const std::string ini = dir / "Compartilhado.ini";
  test::WriteFile(ini, "[Middleware]\ngerar_trace=0\n");

  int semPreparo = -1;
  std::thread([&] {
    ComoUmaChamada(ini);
    semPreparo = tDestrutoresRegistrados;
  }).join();
  EXPECT_GT(semPreparo, 0) << "the counting saw no registration: it would not show the fault";

  int noPreparo = -1, naChamada = -1;
  std::thread([&] {
    PreparaThreadDeChamadas();
    noPreparo = tDestrutoresRegistrados;
    ComoUmaChamada(ini);
    ComoUmaChamada(ini + ".outro");
    naChamada = tDestrutoresRegistrados - noPreparo;
  }).join();
  EXPECT_GT(noPreparo, 0);
  EXPECT_EQ(naChamada, 0) << "destructors registered by a call after the thread was prepared";
}

}  // namespace
}  // namespace vx::core
