/* Stand-ins for the libraries that export a FiscNET printer's memories, one source for the
 * four: "DLLG2_Gerador.dll" (0 is success), "Elgin.dll" (1 is success), "Leitura.dll" and
 * "ATO17.dll" (0 is success). Built once per library; each build carries every function and
 * the test loads only the ones its library names. A function whose script line carries a text
 * writes that text into the file it is meant to produce, as the real library leaves its file
 * behind; without a text it writes nothing. */
#include <stdio.h>

#include "fake_vendor.h"

/* The file is written whatever result the script gives, so a line can pair an error code with a
   file left behind. "wb" replaces earlier content and keeps the bytes as scripted, zeros included.
   A path that cannot be opened is passed over and the call still answers its result. */
static void fv_fiscnet_grava(const char* arquivo, const char* texto, size_t n) {
  if (n == 0 || arquivo == NULL) return;
  FILE* f = fopen(arquivo, "wb");
  if (f != NULL) {
    fwrite(texto, 1, n, f);
    fclose(f);
  }
}

/* Expands to a whole function body, return included, so nothing can follow it in the function and
   it needs no semicolon. It declares texto, n and r, names the parameters of the function using it
   must not take. The arquivo given here is the path written, apart from the copy of it in the
   logged arguments. A text is cut at 1023 bytes. */
#define FV_FISCNET_SAIDA(nome, padrao, arquivo, formato, ...)                             \
  char texto[1024] = {0};                                                                 \
  size_t n = 0;                                                                           \
  const int r = fv_call(nome, padrao, texto, sizeof texto - 1, &n, formato, __VA_ARGS__); \
  fv_fiscnet_grava(arquivo, texto, n);                                                    \
  return r;

#ifndef FV_OMIT_Gera_AtoCotepe1704_Periodo_MFD
/* The output path is the third argument, after the port and the model, which are only logged. */
FV_EXPORT int Gera_AtoCotepe1704_Periodo_MFD(const char* porta, const char* modelo, const char* arquivo,
                                             const char* inicial, const char* final) {
  FV_FISCNET_SAIDA("Gera_AtoCotepe1704_Periodo_MFD", 0, arquivo, "%s,%s,%s,%s,%s", porta, modelo, arquivo, inicial,
                   final)
}
#endif
#ifndef FV_OMIT_Gera_AtoCotepe1704_Periodo_MF
/* Same arguments as the MFD form, but its own script name, so the two are counted and answered
   separately. */
FV_EXPORT int Gera_AtoCotepe1704_Periodo_MF(const char* porta, const char* modelo, const char* arquivo,
                                            const char* inicial, const char* final) {
  FV_FISCNET_SAIDA("Gera_AtoCotepe1704_Periodo_MF", 0, arquivo, "%s,%s,%s,%s,%s", porta, modelo, arquivo, inicial,
                   final)
}
#endif
#ifndef FV_OMIT_Gera_PAF
FV_EXPORT int Gera_PAF(const char* porta, const char* modelo, const char* arquivo, const char* inicial,
                       const char* final) {
  FV_FISCNET_SAIDA("Gera_PAF", 0, arquivo, "%s,%s,%s,%s,%s", porta, modelo, arquivo, inicial, final)
}
#endif
#ifndef FV_OMIT_DLLReadLeMemorias
/* Here the output path comes second, and um is a character, logged with %c. */
FV_EXPORT int DLLReadLeMemorias(const char* porta, const char* arquivo, const char* serie, char um) {
  FV_FISCNET_SAIDA("DLLReadLeMemorias", 0, arquivo, "%s,%s,%s,%c", porta, arquivo, serie, um)
}
#endif
#ifndef FV_OMIT_DLLATO17GeraArquivo
/* The image is logged but not opened: the file's content comes from the script alone. */
FV_EXPORT int DLLATO17GeraArquivo(const char* imagem, const char* arquivo, const char* inicial, const char* final,
                                  char tipo, const char* um, const char* finalidade) {
  FV_FISCNET_SAIDA("DLLATO17GeraArquivo", 0, arquivo, "%s,%s,%s,%s,%c,%s,%s", imagem, arquivo, inicial, final, tipo,
                   um, finalidade)
}
#endif
#ifndef FV_OMIT_Elgin_AbrePortaSerial
/* The unscripted answer is 1, this library's success; a default of 0 would make an unscripted
   opening look failed. */
FV_EXPORT int Elgin_AbrePortaSerial(void) { return fv_call("Elgin_AbrePortaSerial", 1, NULL, 0, NULL, "%s", ""); }
#endif
#ifndef FV_OMIT_Elgin_FechaPortaSerial
FV_EXPORT int Elgin_FechaPortaSerial(void) { return fv_call("Elgin_FechaPortaSerial", 1, NULL, 0, NULL, "%s", ""); }
#endif
#ifndef FV_OMIT_Elgin_DownloadMFD
/* The user may be null and is then logged as "(nulo)", because a null pointer must not reach %s.
   The other texts are passed on unchanged and must not be null. */
FV_EXPORT int Elgin_DownloadMFD(const char* arquivo, const char* tipo, const char* inicial, const char* final,
                                const char* usuario) {
  FV_FISCNET_SAIDA("Elgin_DownloadMFD", 1, arquivo, "%s,%s,%s,%s,%s", arquivo, tipo, inicial, final,
                   usuario ? usuario : "(nulo)")
}
#endif
#ifndef FV_OMIT_Elgin_FormatoDadosMFD
/* The second argument is the one written; origem is only logged, so it need not exist. */
FV_EXPORT int Elgin_FormatoDadosMFD(const char* origem, const char* arquivo, const char* zero, const char* tipo,
                                    const char* inicial, const char* final, const char* usuario) {
  FV_FISCNET_SAIDA("Elgin_FormatoDadosMFD", 1, arquivo, "%s,%s,%s,%s,%s,%s,%s", origem, arquivo, zero, tipo, inicial,
                   final, usuario ? usuario : "(nulo)")
}
#endif
#ifndef FV_OMIT_Elgin_LeMemoriasBinario
/* Unlike in DLLReadLeMemorias, um is an int and is logged with %d: the number 1 appears as "1", as
   the character '1' does there. */
FV_EXPORT int Elgin_LeMemoriasBinario(const char* arquivo, const char* serie, int um) {
  FV_FISCNET_SAIDA("Elgin_LeMemoriasBinario", 1, arquivo, "%s,%s,%d", arquivo, serie, um)
}
#endif
#ifndef FV_OMIT_Elgin_GeraArquivoATO17Binario
/* Takes its arguments in the same order as DLLATO17GeraArquivo but answers 1 by default. The user
   has no "(nulo)" substitute here, so it must not be null. */
FV_EXPORT int Elgin_GeraArquivoATO17Binario(const char* imagem, const char* arquivo, const char* inicial,
                                            const char* final, char tipo, const char* usuario,
                                            const char* finalidade) {
  FV_FISCNET_SAIDA("Elgin_GeraArquivoATO17Binario", 1, arquivo, "%s,%s,%s,%s,%c,%s,%s", imagem, arquivo, inicial,
                   final, tipo, usuario, finalidade)
}
#endif
