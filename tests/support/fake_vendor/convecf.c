/* Stand-in for Sweda's library "CONVECF.DLL": 1 is success. The port functions take no
 * arguments; the file functions take texts. */
#include "fake_vendor.h"

#ifndef FV_OMIT_ECF_AbrePortaSerial
FV_EXPORT int ECF_AbrePortaSerial(void) { return fv_call("ECF_AbrePortaSerial", 1, NULL, 0, NULL, "%s", ""); }
#endif
#ifndef FV_OMIT_ECF_FechaPortaSerial
FV_EXPORT int ECF_FechaPortaSerial(void) { return fv_call("ECF_FechaPortaSerial", 1, NULL, 0, NULL, "%s", ""); }
#endif
#ifndef FV_OMIT_ECF_DownloadMF
FV_EXPORT int ECF_DownloadMF(const char* arquivo) {
  return fv_call("ECF_DownloadMF", 1, NULL, 0, NULL, "%s", arquivo);
}
#endif
#ifndef FV_OMIT_ECF_DownloadMFD
FV_EXPORT int ECF_DownloadMFD(const char* arquivo, const char* tipo, const char* inicial, const char* final,
                              const char* usuario) {
  return fv_call("ECF_DownloadMFD", 1, NULL, 0, NULL, "%s,%s,%s,%s,%s", arquivo, tipo, inicial, final, usuario);
}
#endif
#ifndef FV_OMIT_ECF_ReproduzirMemoriaFiscalMFD
FV_EXPORT int ECF_ReproduzirMemoriaFiscalMFD(const char* tipo, const char* inicial, const char* final,
                                             const char* destino, const char* binario) {
  return fv_call("ECF_ReproduzirMemoriaFiscalMFD", 1, NULL, 0, NULL, "%s,%s,%s,%s,%s", tipo, inicial, final, destino,
                 binario);
}
#endif
