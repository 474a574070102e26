/* Stand-in for Bematech's fiscal library "Bemafi32.dll": 1 is success. The version comes
 * from the script text of Bematech_FI_VersaoDll (default "6,1,1,6"). An export that answers
 * 1 writes its target file with one line naming the function, unless its script text is
 * "sem-arquivo". Every other function answers 1 unless its script says otherwise. */
#include <stdio.h>
#include <string.h>

#include "fake_vendor.h"

/* Hands back `result` unchanged whether or not a file was written: a target that cannot be opened
   is skipped silently. An existing file is truncated, so after a success it holds just the one
   line. */
static int fv_bema_export(const char* function, const char* file, int result, const char* text) {
  if (result == 1 && strcmp(text, "sem-arquivo") != 0) {
    FILE* f = fopen(file, "w");
    if (f) {
      fprintf(f, "%s\n", function);
      fclose(f);
    }
  }
  return result;
}

/* Opens the body of an export: logs the call and leaves the script's text in `text` and the answer
   in `r` for fv_bema_export. The names text, len and r land in the function's own scope, so no
   parameter may use them and the macro fits once per function. One byte of the 64 is held back for
   the terminating zero. The last statement brings its own semicolon, which is why the uses have
   none. */
#define FV_BEMA_TEXT(name, fmt, ...)                                                        \
  char text[64];                                                                              \
  size_t len = 0;                                                                             \
  const int r = fv_call(name, 1, text, sizeof text - 1, &len, fmt, __VA_ARGS__);              \
  text[len] = 0;

FV_EXPORT int Bematech_FI_VersaoDll(char* version) {
  char text[16];
  size_t len = 0;
  /* The caller's buffer is logged as a text before it is overwritten, so it must already hold a
     terminated string on entry. */
  const int r = fv_call("Bematech_FI_VersaoDll", 1, text, 10, &len, "%s", version);
  if (len == 0) {
    strcpy(text, "6,1,1,6");
    len = 7;
  }
  /* Copies just the characters, 7 for the default, and adds no terminating zero; what the caller
     had in the buffer after them stays there. */
  memcpy(version, text, len);
  return r;
}

FV_EXPORT int Bematech_FI_ReloadINIFile(void) { return fv_call("Bematech_FI_ReloadINIFile", 1, NULL, 0, NULL, "%s", ""); }

FV_EXPORT int Bematech_FI_AbrePortaSerial(void) {
  return fv_call("Bematech_FI_AbrePortaSerial", 1, NULL, 0, NULL, "%s", "");
}

FV_EXPORT int Bematech_FI_FechaPortaSerial(void) {
  return fv_call("Bematech_FI_FechaPortaSerial", 1, NULL, 0, NULL, "%s", "");
}

FV_EXPORT int Bematech_FI_EspelhoMFD(const char* file, const char* first, const char* last, const char* kind,
                                     const char* user, const char* key1, const char* key2) {
  /* The two keys are logged by length, not content, so a key of 256 characters shows as 256. Both
     must be non-null for strlen. */
  FV_BEMA_TEXT("Bematech_FI_EspelhoMFD", "%s,%s,%s,%s,%s,%zu,%zu", file, first, last, kind, user, strlen(key1),
               strlen(key2))
  return fv_bema_export("Bematech_FI_EspelhoMFD", file, r, text);
}

FV_EXPORT int Bematech_FI_ArquivoMFDPath(const char* origin, const char* file, const char* first, const char* last,
                                         const char* kind, const char* user, int generation, const char* key1,
                                         const char* key2, int single) {
  /* The file written is the second argument; `origin` is only logged, never opened here. */
  FV_BEMA_TEXT("Bematech_FI_ArquivoMFDPath", "%s,%s,%s,%s,%s,%s,%d,%zu,%zu,%d", origin, file, first, last, kind, user,
               generation, strlen(key1), strlen(key2), single)
  return fv_bema_export("Bematech_FI_ArquivoMFDPath", file, r, text);
}

FV_EXPORT int Bematech_FI_DownloadMFD(const char* file, const char* kind, const char* first, const char* last,
                                      const char* user) {
  /* Unlike the exports above, the downloads pass no text buffer and create no file; a test sees
     only the logged call and the answer. */
  return fv_call("Bematech_FI_DownloadMFD", 1, NULL, 0, NULL, "%s,%s,%s,%s,%s", file, kind, first, last, user);
}

FV_EXPORT int Bematech_FI_DownloadMF(const char* file) {
  return fv_call("Bematech_FI_DownloadMF", 1, NULL, 0, NULL, "%s", file);
}

FV_EXPORT int Bematech_FI_GeraRegistrosCAT52MFD(const char* file, const char* day) {
  return fv_call("Bematech_FI_GeraRegistrosCAT52MFD", 1, NULL, 0, NULL, "%s,%s", file, day);
}

FV_EXPORT int Bematech_FI_RelatorioSintegraMFD(int kind, const char* file, const char* month, const char* year,
                                               const char* a, const char* b, const char* c, const char* d,
                                               const char* e, const char* f, const char* g, const char* h,
                                               const char* i, const char* j) {
  /* Logs fourteen values in argument order, the number `kind` first. The file is written in
     fv_bema_export, whose local `f` therefore cannot meet the parameter `f` here. */
  FV_BEMA_TEXT("Bematech_FI_RelatorioSintegraMFD", "%d,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s", kind, file, month,
               year, a, b, c, d, e, f, g, h, i, j)
  return fv_bema_export("Bematech_FI_RelatorioSintegraMFD", file, r, text);
}

FV_EXPORT int Bematech_FI_GeraRegistrosSpedCompleto(const char* origin, const char* file, const char* first,
                                                    const char* last, const char* a, const char* b, const char* c,
                                                    const char* d, const char* e, const char* f, const char* g) {
  /* As in ArquivoMFDPath, `origin` comes before the target, so `file` is the one handed on for
     writing. */
  FV_BEMA_TEXT("Bematech_FI_GeraRegistrosSpedCompleto", "%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s", origin, file, first,
               last, a, b, c, d, e, f, g)
  return fv_bema_export("Bematech_FI_GeraRegistrosSpedCompleto", file, r, text);
}
