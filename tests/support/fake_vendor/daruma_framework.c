/* Stand-in for Daruma's library "DarumaFrameWork.dll": 1 is success. Every function takes
 * texts; the registry writes are logged with key and value. Unloading the library logs
 * "DarumaFrameWork_Unload()" so that a test sees the library released. */
#include "fake_vendor.h"

#define FV_DARUMA_1(name)                                                             \
  FV_EXPORT int name(const char* a) { return fv_call(#name, 1, NULL, 0, NULL, "%s", a); }
#define FV_DARUMA_2(name)                                                             \
  FV_EXPORT int name(const char* a, const char* b) {                                  \
    return fv_call(#name, 1, NULL, 0, NULL, "%s,%s", a, b);                           \
  }
#define FV_DARUMA_3(name)                                                             \
  FV_EXPORT int name(const char* a, const char* b, const char* c) {                   \
    return fv_call(#name, 1, NULL, 0, NULL, "%s,%s,%s", a, b, c);                     \
  }
#define FV_DARUMA_4(name)                                                             \
  FV_EXPORT int name(const char* a, const char* b, const char* c, const char* d) {    \
    return fv_call(#name, 1, NULL, 0, NULL, "%s,%s,%s,%s", a, b, c, d);               \
  }

#ifndef FV_OMIT_eDefinirModoRegistro_Daruma
FV_DARUMA_1(eDefinirModoRegistro_Daruma)
#endif
#ifndef FV_OMIT_eDefinirProduto
FV_DARUMA_1(eDefinirProduto)
#endif
#ifndef FV_OMIT_regAlterarValor_Daruma
FV_DARUMA_2(regAlterarValor_Daruma)
#endif
#ifndef FV_OMIT_eCarregarBitmapPromocional_ECF_Daruma
FV_DARUMA_3(eCarregarBitmapPromocional_ECF_Daruma)
#endif
#ifndef FV_OMIT_rGerarEspelhoMFD_ECF_Daruma
FV_DARUMA_3(rGerarEspelhoMFD_ECF_Daruma)
#endif
#ifndef FV_OMIT_rGerarRelatorio_ECF_Daruma
FV_DARUMA_4(rGerarRelatorio_ECF_Daruma)
#endif
#ifndef FV_OMIT_rGerarRelatorioOffline_ECF_Daruma
FV_EXPORT int rGerarRelatorioOffline_ECF_Daruma(const char* a, const char* b, const char* c, const char* d,
                                                const char* mf, const char* mfd, const char* inf) {
  return fv_call("rGerarRelatorioOffline_ECF_Daruma", 1, NULL, 0, NULL, "%s,%s,%s,%s,%s,%s,%s", a, b, c, d, mf, mfd,
                 inf);
}
#endif
#ifndef FV_OMIT_rEfetuarDownloadMF_ECF_Daruma
FV_DARUMA_1(rEfetuarDownloadMF_ECF_Daruma)
#endif
#ifndef FV_OMIT_rEfetuarDownloadMFD_ECF_Daruma
FV_DARUMA_4(rEfetuarDownloadMFD_ECF_Daruma)
#endif

__attribute__((destructor)) static void fv_daruma_unload(void) {
  fv_call("DarumaFrameWork_Unload", 0, NULL, 0, NULL, "%s", "");
}
