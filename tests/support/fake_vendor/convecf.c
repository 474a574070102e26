/* Stand-in for Sweda's library "CONVECF.DLL": 1 is success. The port functions take no
 * arguments; the file functions take texts. A file function whose script line carries a
 * text writes a small file under that name, as the real library leaves its file behind.
 * ECF_AbreConnectC(mode, folder) reads its settings as the real library does: besides its
 * own call it logs "SWC.INI(PORTA=p,VELOCIDADE=v,abertos=n)" from the folder's SWC.INI, n
 * being how many descriptors of this process are open on the terminal "/dev/pts/p". */
#include <dirent.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "fake_vendor.h"

static void fv_convecf_grava(const char* nome, size_t n) {
  if (n == 0) return;
  FILE* f = fopen(nome, "w");
  if (f != NULL) {
    fputs("SWEDA\n", f);
    fclose(f);
  }
}

/* The value of `chave` ("PORTA=") on a line of the file, without the line's end. */
static void fv_convecf_valor(const char* arquivo, const char* chave, char* out, size_t size) {
  char linha[512];
  FILE* f = fopen(arquivo, "r");
  out[0] = 0;
  if (f == NULL) return;
  while (fgets(linha, sizeof linha, f) != NULL) {
    if (strncmp(linha, chave, strlen(chave)) != 0) continue;
    snprintf(out, size, "%s", linha + strlen(chave));
    out[strcspn(out, "\r\n")] = 0;
    break;
  }
  fclose(f);
}

static int fv_convecf_abertos(const char* porta) {
  char alvo[64], ligacao[256], caminho[300];
  struct dirent* e;
  int n = 0;
  DIR* d = opendir("/proc/self/fd");
  if (d == NULL) return -1;
  snprintf(alvo, sizeof alvo, "/dev/pts/%s", porta);
  while ((e = readdir(d)) != NULL) {
    ssize_t t;
    snprintf(caminho, sizeof caminho, "/proc/self/fd/%s", e->d_name);
    t = readlink(caminho, ligacao, sizeof ligacao - 1);
    if (t <= 0) continue;
    ligacao[t] = 0;
    if (strcmp(ligacao, alvo) == 0) ++n;
  }
  closedir(d);
  return n;
}

#ifndef FV_OMIT_ECF_AbreConnectC
FV_EXPORT int ECF_AbreConnectC(int modo, const char* pasta) {
  char ini[1024], porta[64], velocidade[64];
  const int r = fv_call("ECF_AbreConnectC", 1, NULL, 0, NULL, "%d,%s", modo, pasta);
  snprintf(ini, sizeof ini, "%sSWC.INI", pasta);
  fv_convecf_valor(ini, "PORTA=", porta, sizeof porta);
  fv_convecf_valor(ini, "VELOCIDADE=", velocidade, sizeof velocidade);
  fv_call_as("SWC.INI", "SWC.INI", 1, NULL, 0, NULL, "PORTA=%s,VELOCIDADE=%s,abertos=%d", porta, velocidade,
             fv_convecf_abertos(porta));
  return r;
}
#endif
#ifndef FV_OMIT_ECF_GeraRegistrosCAT52MFD
FV_EXPORT int ECF_GeraRegistrosCAT52MFD(const char* imagem, const char* dia) {
  return fv_call("ECF_GeraRegistrosCAT52MFD", 1, NULL, 0, NULL, "%s,%s", imagem, dia);
}
#endif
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
