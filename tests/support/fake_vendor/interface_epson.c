/* Stand-in for Epson's fiscal printer library "InterfaceEpson.dll": 0 is success. The
 * script text of EPSON_Send_From_FileEXX is the status text (its first 20 characters) and
 * then the answer's fields; the status goes to the 21-byte buffer, the rest to the answer. */
#include <stdio.h>
#include <string.h>

#include "fake_vendor.h"

#ifndef FV_OMIT_EPSON_Serial_Abrir_Porta
FV_EXPORT int EPSON_Serial_Abrir_Porta(int speed, int port) {
  return fv_call("EPSON_Serial_Abrir_Porta", 0, NULL, 0, NULL, "%d,%d", speed, port);
}
#endif

#ifndef FV_OMIT_EPSON_Serial_Fechar_Porta
FV_EXPORT int EPSON_Serial_Fechar_Porta(void) { return fv_call("EPSON_Serial_Fechar_Porta", 0, NULL, 0, NULL, "%s", ""); }
#endif

#ifndef FV_OMIT_EPSON_Config_Habilita_EAD
FV_EXPORT int EPSON_Config_Habilita_EAD(int on) {
  return fv_call("EPSON_Config_Habilita_EAD", 0, NULL, 0, NULL, "%d", on);
}
#endif

#ifndef FV_OMIT_EPSON_Send_From_FileEXX
FV_EXPORT int EPSON_Send_From_FileEXX(const char* command, char* status, char* answer) {
  char text[4200];
  size_t len = 0;
  const int r = fv_call("EPSON_Send_From_FileEXX", 0, text, sizeof text - 1, &len, "%s", command);
  text[len] = 0;
  const size_t s = len < 20 ? len : 20;
  memcpy(status, text, s);
  status[s] = 0;
  const size_t a = len - s < 4096 ? len - s : 4096;
  memcpy(answer, text + s, a);
  answer[a] = 0;
  return r;
}
#endif

/* The library writes its result next to the base path: "_ESP.txt" for the tape mirror
 * (type 0), "_CTP.txt" for the fiscal files; the script text is the file's content. */
#ifndef FV_OMIT_EPSON_Obter_Dados_MF_MFD
FV_EXPORT int EPSON_Obter_Dados_MF_MFD(const char* start, const char* end, int range, int docs, int type,
                                       int sintegra, const char* base) {
  char text[4096];
  size_t len = 0;
  const int r = fv_call("EPSON_Obter_Dados_MF_MFD", 0, text, sizeof text, &len, "%s,%s,%d,%d,%d,%d,%s", start, end,
                        range, docs, type, sintegra, base);
  if (r == 0 && len > 0) {
    char path[1024];
    snprintf(path, sizeof path, "%s%s", base, type == 0 ? "_ESP.txt" : "_CTP.txt");
    FILE* f = fopen(path, "wb");
    if (f != NULL) {
      fwrite(text, 1, len, f);
      fclose(f);
    }
  }
  return r;
}
#endif

/* Loaded with the others; their use comes with the binary exports. */
#define FV_EPSON_OUTRA(name)                                                           \
  FV_EXPORT int name(void) { return fv_call(#name, 0, NULL, 0, NULL, "%s", ""); }
#ifndef FV_OMIT_EPSON_Obter_Arquivos_Binarios
FV_EPSON_OUTRA(EPSON_Obter_Arquivos_Binarios)
#endif
#ifndef FV_OMIT_EPSON_Obter_Arquivo_Binario_MF
FV_EPSON_OUTRA(EPSON_Obter_Arquivo_Binario_MF)
#endif
#ifndef FV_OMIT_EPSON_Obter_Arquivo_Binario_MFD
FV_EPSON_OUTRA(EPSON_Obter_Arquivo_Binario_MFD)
#endif
#ifndef FV_OMIT_EPSON_Serial_Obter_Estado_Com
FV_EPSON_OUTRA(EPSON_Serial_Obter_Estado_Com)
#endif
#ifndef FV_OMIT_EPSON_Obter_Dados_Arquivos_MF_MFD
FV_EPSON_OUTRA(EPSON_Obter_Dados_Arquivos_MF_MFD)
#endif

/* The ESC/ECF form: the script text is the whole answer ("CAT|reason|Fisco|SPR|maker|fields"). */
#ifndef FV_OMIT_EPSON_Send_From_FileEX
FV_EXPORT int EPSON_Send_From_FileEX(const char* command, char* answer) {
  size_t len = 0;
  const int r = fv_call("EPSON_Send_From_FileEX", 0, answer, 4096, &len, "%s", command);
  answer[len] = 0;
  return r;
}
#endif
