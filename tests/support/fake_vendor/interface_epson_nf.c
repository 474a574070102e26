/* Stand-in for the Epson receipt printer library "InterfaceEpsonNF.dll": 1 is success;
 * Le_Status answers its script value; the text of a buffer call's line fills the buffer. */
#include <stdio.h>
#include <string.h>

#include "fake_vendor.h"

#ifndef FV_OMIT_IniciaPorta
FV_EXPORT int IniciaPorta(const char* port) { return fv_call("IniciaPorta", 1, NULL, 0, NULL, "%s", port); }
#endif

#ifndef FV_OMIT_FechaPorta
FV_EXPORT int FechaPorta(void) { return fv_call("FechaPorta", 1, NULL, 0, NULL, "%s", ""); }
#endif

#ifndef FV_OMIT_ComandoTX
FV_EXPORT int ComandoTX(const char* bytes, int length) {
  char hex[8192];
  return fv_call("ComandoTX", 1, NULL, 0, NULL, "%s,%d", fv_hex(bytes, length > 0 ? (size_t)length : 0, hex, sizeof hex),
                 length);
}
#endif

#ifndef FV_OMIT_Le_Status
FV_EXPORT int Le_Status(void) { return fv_call("Le_Status", 0, NULL, 0, NULL, "%s", ""); }
#endif

/* Buffer calls: the script text overwrites the start of the caller's buffer. */
static int fv_buffer_call(const char* function, char* buffer, size_t size) {
  char before[64];
  snprintf(before, sizeof before, "%.*s", (int)size, buffer);
  return fv_call(function, 1, buffer, size, NULL, "%s", before);
}

#ifndef FV_OMIT_Le_Status_Slip
FV_EXPORT int Le_Status_Slip(char* buffer) { return fv_buffer_call("Le_Status_Slip", buffer, 4); }
#endif

#ifndef FV_OMIT_Le_Status_Gaveta
FV_EXPORT int Le_Status_Gaveta(void) { return fv_call("Le_Status_Gaveta", 0, NULL, 0, NULL, "%s", ""); }
#endif

#ifndef FV_OMIT_LeModelo
FV_EXPORT int LeModelo(char* buffer) { return fv_buffer_call("LeModelo", buffer, 32); }
#endif

#ifndef FV_OMIT_LeNumeroSerie
FV_EXPORT int LeNumeroSerie(char* buffer) { return fv_buffer_call("LeNumeroSerie", buffer, 32); }
#endif

#ifndef FV_OMIT_LeMICR
FV_EXPORT int LeMICR(char* buffer) { return fv_buffer_call("LeMICR", buffer, 32); }
#endif
