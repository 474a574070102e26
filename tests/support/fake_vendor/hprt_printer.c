/* Stand-in for the Elgin receipt printer library "HprtPrinter.dll": 0 is success. The
 * printer object is a counter; the text of PrtDirectIO's script line is what a read gets. */
#include <string.h>

#include "fake_vendor.h"

static int fv_printer_object;

#ifndef FV_OMIT_PrtPrinterCreatorW
FV_EXPORT int PrtPrinterCreatorW(void** printer, const unsigned short* model) {
  char m[64];
  const int r = fv_call("PrtPrinterCreatorW", 0, NULL, 0, NULL, "%s", fv_narrow(model, m, sizeof m));
  *printer = r == 0 ? &fv_printer_object : NULL;
  return r;
}
#endif

#ifndef FV_OMIT_PrtPortOpenW
FV_EXPORT int PrtPortOpenW(void* printer, const unsigned short* port) {
  char p[256];
  return fv_call("PrtPortOpenW", 0, NULL, 0, NULL, "%s,%s", printer ? "printer" : "null",
                 fv_narrow(port, p, sizeof p));
}
#endif

#ifndef FV_OMIT_PrtPortClose
FV_EXPORT int PrtPortClose(void* printer) {
  return fv_call("PrtPortClose", 0, NULL, 0, NULL, "%s", printer ? "printer" : "null");
}
#endif

#ifndef FV_OMIT_PrtDirectIO
FV_EXPORT int PrtDirectIO(void* printer, const unsigned char* write, unsigned int write_len, unsigned char* read,
                          unsigned int read_size, unsigned int* read_count) {
  char hex[8192];
  size_t n = 0;
  const int r = fv_call("PrtDirectIO", 0, (char*)read, read ? read_size : 0, &n, "%s,%s,%u", printer ? "printer" : "null",
                        fv_hex(write, write ? write_len : 0, hex, sizeof hex), read_size);
  if (read_count) *read_count = (unsigned int)n;
  return r;
}
#endif
