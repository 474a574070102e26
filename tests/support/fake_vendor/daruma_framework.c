/* Stand-in for Daruma's library "DarumaFrameWork.dll": 1 is success. Every function takes
 * texts; the registry writes are logged with key and value. Unloading the library logs
 * "DarumaFrameWork_Unload()" so that a test sees the library released. A file export that
 * answers 1 writes the file its script text names (one line naming the function) in the
 * folder last set as "START\LocalArquivosRelatorios". */
#include <stdio.h>
#include <string.h>

#include "fake_vendor.h"

/* Empty until regAlterarValor_Daruma sets it; until then an export's file name is used as it
   stands, relative to the working directory. */
static char fv_daruma_pasta[2048];

/* Folder and name are joined without a separator, so the folder must end in one: "/tmp/r/" and
   "a.txt" give "/tmp/r/a.txt". An empty name writes nothing, and a file that cannot be opened does
   not change the result. */
static int fv_daruma_exporta(const char* name, int result, const char* file) {
  if (result == 1 && file[0] != 0) {
    char path[4096];
    snprintf(path, sizeof path, "%s%s", fv_daruma_pasta, file);
    FILE* f = fopen(path, "w");
    if (f) {
      fprintf(f, "%s\n", name);
      fclose(f);
    }
  }
  return result;
}

/* Forms the whole body of an export, return included, so nothing can follow it. The parameters
   must not be called file, len or r. #name turns the function's name into the text used for both
   the log and the file's line. */
#define FV_DARUMA_ARQUIVO(name, fmt, ...)                                            \
  char file[512];                                                                    \
  size_t len = 0;                                                                    \
  const int r = fv_call(#name, 1, file, sizeof file - 1, &len, fmt, __VA_ARGS__);    \
  file[len] = 0;                                                                     \
  return fv_daruma_exporta(#name, r, file);

/* Defines a complete export that only logs its text and answers, with no file involved. */
#define FV_DARUMA_1(name)                                                             \
  FV_EXPORT int name(const char* a) { return fv_call(#name, 1, NULL, 0, NULL, "%s", a); }
#define FV_DARUMA_3(name)                                                             \
  FV_EXPORT int name(const char* a, const char* b, const char* c) {                   \
    return fv_call(#name, 1, NULL, 0, NULL, "%s,%s,%s", a, b, c);                     \
  }

#ifndef FV_OMIT_eDefinirModoRegistro_Daruma
FV_DARUMA_1(eDefinirModoRegistro_Daruma)
#endif
#ifndef FV_OMIT_eDefinirProduto
FV_DARUMA_1(eDefinirProduto)
#endif
#ifndef FV_OMIT_regAlterarValor_Daruma
FV_EXPORT int regAlterarValor_Daruma(const char* a, const char* b) {
  /* The folder is remembered before the call is answered, so it changes even when the script gives
     a failing result. Other keys are only logged. */
  if (strcmp(a, "START\\LocalArquivosRelatorios") == 0) snprintf(fv_daruma_pasta, sizeof fv_daruma_pasta, "%s", b);
  return fv_call("regAlterarValor_Daruma", 1, NULL, 0, NULL, "%s,%s", a, b);
}
#endif
#ifndef FV_OMIT_eCarregarBitmapPromocional_ECF_Daruma
FV_DARUMA_3(eCarregarBitmapPromocional_ECF_Daruma)
#endif
#ifndef FV_OMIT_rGerarEspelhoMFD_ECF_Daruma
FV_EXPORT int rGerarEspelhoMFD_ECF_Daruma(const char* a, const char* b, const char* c) {
  FV_DARUMA_ARQUIVO(rGerarEspelhoMFD_ECF_Daruma, "%s,%s,%s", a, b, c)
}
#endif
#ifndef FV_OMIT_rGerarRelatorio_ECF_Daruma
FV_EXPORT int rGerarRelatorio_ECF_Daruma(const char* a, const char* b, const char* c, const char* d) {
  FV_DARUMA_ARQUIVO(rGerarRelatorio_ECF_Daruma, "%s,%s,%s,%s", a, b, c, d)
}
#endif
#ifndef FV_OMIT_rGerarRelatorioOffline_ECF_Daruma
FV_EXPORT int rGerarRelatorioOffline_ECF_Daruma(const char* a, const char* b, const char* c, const char* d,
                                                const char* mf, const char* mfd, const char* inf) {
  /* The three input files mf, mfd and inf are logged but never opened. */
  FV_DARUMA_ARQUIVO(rGerarRelatorioOffline_ECF_Daruma, "%s,%s,%s,%s,%s,%s,%s", a, b, c, d, mf, mfd, inf)
}
#endif
#ifndef FV_OMIT_rEfetuarDownloadMF_ECF_Daruma
FV_EXPORT int rEfetuarDownloadMF_ECF_Daruma(const char* a) { FV_DARUMA_ARQUIVO(rEfetuarDownloadMF_ECF_Daruma, "%s", a) }
#endif
#ifndef FV_OMIT_rEfetuarDownloadMFD_ECF_Daruma
FV_EXPORT int rEfetuarDownloadMFD_ECF_Daruma(const char* a, const char* b, const char* c, const char* d) {
  FV_DARUMA_ARQUIVO(rEfetuarDownloadMFD_ECF_Daruma, "%s,%s,%s,%s", a, b, c, d)
}
#endif

/* Runs when dlclose really unloads the library, and also at normal process exit if it is still
   loaded, so the order of log lines tells the two apart. */
__attribute__((destructor)) static void fv_daruma_unload(void) {
  fv_call("DarumaFrameWork_Unload", 0, NULL, 0, NULL, "%s", "");
}
