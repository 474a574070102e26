/* Stand-in for Sweda's library "CONVECF.DLL": 1 is success. The port functions take no
 * arguments; the file functions take texts. A file function whose script line carries a
 * text writes a small file under that name, as the real library leaves its file behind. */
#include <stdio.h>

#include "fake_vendor.h"

static void fv_convecf_grava(const char* nome, size_t n) {
  if (n == 0) return;
  FILE* f = fopen(nome, "w");
  if (f != NULL) {
    fputs("SWEDA\n", f);
    fclose(f);
  }
}

#ifndef FV_OMIT_ECF_AbrePortaSerial
FV_EXPORT int ECF_AbrePortaSerial(void) { return fv_call("ECF_AbrePortaSerial", 1, NULL, 0, NULL, "%s", ""); }
#endif
#ifndef FV_OMIT_ECF_FechaPortaSerial
FV_EXPORT int ECF_FechaPortaSerial(void) { return fv_call("ECF_FechaPortaSerial", 1, NULL, 0, NULL, "%s", ""); }
#endif
#ifndef FV_OMIT_ECF_DownloadMF
FV_EXPORT int ECF_DownloadMF(const char* arquivo) {
  char nome[1024] = {0};
  size_t n = 0;
  const int r = fv_call("ECF_DownloadMF", 1, nome, sizeof nome - 1, &n, "%s", arquivo);
  fv_convecf_grava(nome, n);
  return r;
}
#endif
#ifndef FV_OMIT_ECF_DownloadMFD
FV_EXPORT int ECF_DownloadMFD(const char* arquivo, const char* tipo, const char* inicial, const char* final,
                              const char* usuario) {
  char nome[1024] = {0};
  size_t n = 0;
  const int r = fv_call("ECF_DownloadMFD", 1, nome, sizeof nome - 1, &n, "%s,%s,%s,%s,%s", arquivo, tipo, inicial,
                        final, usuario);
  fv_convecf_grava(nome, n);
  return r;
}
#endif
#ifndef FV_OMIT_ECF_ReproduzirMemoriaFiscalMFD
FV_EXPORT int ECF_ReproduzirMemoriaFiscalMFD(const char* tipo, const char* inicial, const char* final,
                                             const char* destino, const char* binario) {
  char nome[1024] = {0};
  size_t n = 0;
  const int r = fv_call("ECF_ReproduzirMemoriaFiscalMFD", 1, nome, sizeof nome - 1, &n, "%s,%s,%s,%s,%s", tipo,
                        inicial, final, destino, binario);
  fv_convecf_grava(nome, n);
  return r;
}
#endif
