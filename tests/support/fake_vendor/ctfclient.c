/* Stand-in for the AuttarWeb client library ("ctfClient.dll"). Every export logs its text
 * buffers, comma-separated in argument order (pResultado left out; the 20,000-byte pPSc
 * without its trailing blanks, followed by its whole length). The script's result of a
 * line is written into pResultado as two digits (default 00). The script text of a
 * continuaTransacaoCTF line is the next command, "command subfield aux text", e.g.
 *
 *     continuaTransacaoCTF 99 5 0 0 1:A;2:B
 *     continuaTransacaoCTF 0 0 0 0
 *
 * pComando, pNumSc and pAux get the numbers, pPSc the text filled with blanks and pTamSc
 * the text's length. The library's buffers are texts of their own size, so a library may
 * hand back anything in them; a text "raw RR CC subfield aux text" writes the characters RR
 * into pResultado and CC into pComando as they stand (the line's result is then unused); a
 * third character lands in the slot of the buffer's terminating zero, as a library that
 * writes one byte too many would leave it:
 *
 *     continuaTransacaoCTF 0 raw $0 00 0 0
 *     continuaTransacaoCTF 0 raw 99 ab 0 0
 *
 * Every library call blocks until it has its answer; a continuation text may start with
 * "!MS " (e.g. "!200 8 0 0", a wait the library itself sits in for the pin pad): the call
 * then takes MS milliseconds before it answers. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "fake_vendor.h"

#define CTF_PSC 20000

static void ctf_resultado(char* pResultado, int r) { snprintf(pResultado, 3, "%02d", r < 0 ? 0 : r % 100); }

#ifndef FV_OMIT_iniciaClientCTF
FV_EXPORT int iniciaClientCTF(char* pResultado, char* pTerminal, char* pVersaoAC, char* pNomeAC, char* pNumSites,
                              char* pListaIPs, char* pCriptografia, char* pLog, char* pInterativo,
                              char* pParametros) {
  const int r = fv_call("iniciaClientCTF", 0, NULL, 0, NULL, "%s,%s,%s,%s,%s,%s,%s,%s,%s", pTerminal, pVersaoAC,
                        pNomeAC, pNumSites, pListaIPs, pCriptografia, pLog, pInterativo, pParametros);
  ctf_resultado(pResultado, r);
  return 0;
}
#endif

#ifndef FV_OMIT_iniciaTransacaoCTF
FV_EXPORT int iniciaTransacaoCTF(char* pResultado, char* pOperacao, char* pValor, char* pNumDoc, char* pDataCli,
                                 char* pNumTrans) {
  ctf_resultado(pResultado, fv_call("iniciaTransacaoCTF", 0, NULL, 0, NULL, "%s,%s,%s,%s,%s", pOperacao, pValor,
                                    pNumDoc, pDataCli, pNumTrans));
  return 0;
}
#endif

#ifndef FV_OMIT_iniciaTransacaoCTFext
FV_EXPORT int iniciaTransacaoCTFext(char* pResultado, char* pOperacao, char* pValor, char* pNumDoc, char* pDataCli,
                                    char* pNumTrans, char* pDados) {
  ctf_resultado(pResultado, fv_call("iniciaTransacaoCTFext", 0, NULL, 0, NULL, "%s,%s,%s,%s,%s,%s", pOperacao,
                                    pValor, pNumDoc, pDataCli, pNumTrans, pDados));
  return 0;
}
#endif

#ifndef FV_OMIT_continuaTransacaoCTF
FV_EXPORT int continuaTransacaoCTF(char* pResultado, char* pComando, char* pNumSc, char* pPSc, char* pTamSc,
                                   char* pAux) {
  char text[4200];
  size_t len = 0, psc = strlen(pPSc), usado = psc;
  while (usado > 0 && pPSc[usado - 1] == ' ') --usado;
  const int r = fv_call("continuaTransacaoCTF", 0, text, sizeof text - 1, &len, "%s,%s,%.*s,%s,%s,%zu", pComando,
                        pNumSc, (int)usado, pPSc, pTamSc, pAux, psc);
  text[len] = 0;
  const char* passo = text;
  if (*passo == '!') {
    char* fim;
    const long ms = strtol(passo + 1, &fim, 10);
    passo = *fim == ' ' ? fim + 1 : fim;
    const struct timespec pausa = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pausa, NULL);
  }
  int comando = 0, subcampo = 0, aux = 0, lido = 0;
  char rawResultado[4] = "", rawComando[4] = "";
  const int raw = strncmp(passo, "raw ", 4) == 0;
  if (raw) {
    if (sscanf(passo + 4, "%3s %3s %d %d%n", rawResultado, rawComando, &subcampo, &aux, &lido) < 4) lido = 0;
    lido += 4;
  } else if (sscanf(passo, "%d %d %d%n", &comando, &subcampo, &aux, &lido) < 3) {
    lido = 0;
  }
  const char* resto = passo + lido;
  if (*resto == ' ') ++resto;
  const size_t n = strlen(resto);
  if (raw) {
    memcpy(pResultado, rawResultado, strlen(rawResultado) < 3 ? strlen(rawResultado) + 1 : 3);
    memcpy(pComando, rawComando, strlen(rawComando) < 3 ? strlen(rawComando) + 1 : 3);
  } else {
    ctf_resultado(pResultado, r);
    snprintf(pComando, 3, "%02d", (comando % 100 + 100) % 100);
  }
  snprintf(pNumSc, 5, "%04d", (subcampo % 10000 + 10000) % 10000);
  snprintf(pAux, 3, "%d", (aux % 10 + 10) % 10);
  snprintf(pTamSc, 6, "%05d", (int)(n % 100000));
  memset(pPSc, ' ', CTF_PSC);
  memcpy(pPSc, resto, n < CTF_PSC ? n : CTF_PSC);
  pPSc[CTF_PSC] = 0;
  return 0;
}
#endif

#ifndef FV_OMIT_finalizaTransacaoCTF
FV_EXPORT int finalizaTransacaoCTF(char* pResultado, char* pConfirma, char* pNumTrans, char* pDataCli) {
  ctf_resultado(pResultado,
                fv_call("finalizaTransacaoCTF", 0, NULL, 0, NULL, "%s,%s,%s", pConfirma, pNumTrans, pDataCli));
  return 0;
}
#endif

#ifndef FV_OMIT_finalizaTransacaoCTFext
FV_EXPORT int finalizaTransacaoCTFext(char* pResultado, char* pConfirma, char* pNumTrans, char* pDataCli,
                                      char* pDados) {
  ctf_resultado(pResultado, fv_call("finalizaTransacaoCTFext", 0, NULL, 0, NULL, "%s,%s,%s,%s", pConfirma,
                                    pNumTrans, pDataCli, pDados));
  return 0;
}
#endif
