/* Stand-in for the CliSiTef client library ("CliSiTef32I.dll"). Every export logs its
 * arguments. The script text of a ContinuaFuncaoSiTefInterativo line is the next step:
 * "command field minimum maximum text", e.g.
 *
 *     ContinuaFuncaoSiTefInterativo 10000 21 0 0 30 1:Debito;2:Credito
 *     ContinuaFuncaoSiTefInterativo 0 0 0 0 0
 *
 * A step may start with "!MS " (e.g. "!60000 23 0 0 0 Aguarde"): the call then takes MS
 * milliseconds, as a library stuck on its server or pin pad does, or less when the file
 * P + ".solta" appears beside the library (the test lets the call go).
 *
 * A call whose navigation is -1 (interrupt) ends the function with -2, as the library does
 * when the automation gives up. Waiting commands (23, 52) take 5 ms, as a pin pad would.
 *
 * What the library keeps between calls, as its description gives it:
 * - a function runs only on a configured library (ConfiguraIntSiTefInterativoEx answered 0
 *   since it was loaded); otherwise IniciaFuncaoSiTefInterativo answers -1 ("Módulo não
 *   inicializado") and ContinuaFuncaoSiTefInterativo without a function in course -9;
 * - a function that ends with 0 after reporting a receipt (field 121 or 122) awaits its
 *   confirmation or undoing: it stays pending under the document, fiscal date and fiscal time
 *   it was started with until FinalizaFuncaoSiTefInterativo names all three (the library
 *   knows a transaction by them). A finalisation naming the document and date of a pending
 *   function with another time settles nothing; one naming nothing pending is answered and
 *   does nothing. The pending list lives in the file P + ".pendentes" ("document date time"
 *   lines), so it outlives the program, as the real library's own files do.
 *   Readings chosen where the description is silent: two pending functions started with the
 *   same document, date and time cannot be told apart, so one finalisation settles both; a
 *   function without a receipt needs no confirmation;
 * - ObtemQuantidadeTransacoesPendentes counts the pending functions of that date and
 *   document whatever their time (of every document when it is empty), unless the script
 *   gives the answer. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "fake_vendor.h"

static int fcs_configurada = 0;
static int fcs_em_funcao = 0;
static int fcs_comprovante = 0;
static char fcs_documento[256] = "";
static char fcs_data[32] = "";
static char fcs_hora[32] = "";

static const char* fcs_arquivo(char* out, size_t size, const char* sufixo) {
  Dl_info info;
  const char* self = dladdr((void*)&fcs_arquivo, &info) && info.dli_fname ? info.dli_fname : "clisitef";
  snprintf(out, size, "%s%s", self, sufixo);
  return out;
}

/* Calls f(document, date, time, ctx) for each pending function; a non-zero answer drops it.
 * The document is what is left of the line before its last two fields (it may hold blanks). */
static int fcs_pendentes(int (*f)(const char*, const char*, const char*, void*), void* ctx) {
  char caminho[4096], novo[4200], linha[600];
  fcs_arquivo(caminho, sizeof caminho, ".pendentes");
  snprintf(novo, sizeof novo, "%s.novo", caminho);
  FILE* in = fopen(caminho, "r");
  if (!in) return 0;
  FILE* out = fopen(novo, "w");
  int mudou = 0;
  while (fgets(linha, sizeof linha, in)) {
    linha[strcspn(linha, "\r\n")] = 0;
    char* antes_hora = strrchr(linha, ' ');
    if (!antes_hora) continue;
    *antes_hora = 0;
    char* antes_data = strrchr(linha, ' ');
    if (!antes_data) continue;
    *antes_data = 0;
    const char* data = antes_data + 1;
    const char* hora = antes_hora + 1;
    if (f(linha, data, hora, ctx))
      mudou = 1;
    else if (out)
      fprintf(out, "%s %s %s\n", linha, data, hora);
  }
  fclose(in);
  if (out) {
    fclose(out);
    if (mudou)
      rename(novo, caminho);
    else
      unlink(novo);
  }
  return 0;
}

static void fcs_pendura(const char* documento, const char* data, const char* hora) {
  char caminho[4096];
  FILE* f = fopen(fcs_arquivo(caminho, sizeof caminho, ".pendentes"), "a");
  if (!f) return;
  fprintf(f, "%s %s %s\n", documento, data, hora);
  fclose(f);
}

/* hora NULL: any time (the count); documento empty: any document. */
struct fcs_chave {
  const char* documento;
  const char* data;
  const char* hora;
  int conta;
  int remove;
};

static int fcs_confere(const char* documento, const char* data, const char* hora, void* ctx) {
  struct fcs_chave* c = (struct fcs_chave*)ctx;
  if (strcmp(data, c->data) != 0 || (c->documento[0] && strcmp(documento, c->documento) != 0)) return 0;
  if (c->hora && strcmp(hora, c->hora) != 0) return 0;
  ++c->conta;
  return c->remove;
}

static void fcs_pausa(long ms) {
  char solta[4096];
  fcs_arquivo(solta, sizeof solta, ".solta");
  for (long passado = 0; passado < ms && access(solta, F_OK) != 0; passado += 10) {
    struct timespec t = {0, 10000000};
    nanosleep(&t, NULL);
  }
}

#ifndef FV_OMIT_ConfiguraIntSiTefInterativoEx
FV_EXPORT int ConfiguraIntSiTefInterativoEx(const char* ip, const char* loja, const char* terminal, short resultado,
                                            const char* parametros) {
  const int r = fv_call("ConfiguraIntSiTefInterativoEx", 0, NULL, 0, NULL, "%s,%s,%s,%d,%s", ip, loja, terminal,
                        resultado, parametros);
  fcs_configurada = r == 0;
  return r;
}
#endif

#ifndef FV_OMIT_IniciaFuncaoSiTefInterativo
FV_EXPORT int IniciaFuncaoSiTefInterativo(int modalidade, const char* valor, const char* cupom, const char* data,
                                          const char* hora, const char* operador, const char* restricoes) {
  int r = fv_call("IniciaFuncaoSiTefInterativo", 10000, NULL, 0, NULL, "%d,%s,%s,%s,%s,%s,%s", modalidade, valor,
                  cupom, data, hora, operador, restricoes);
  if (!fcs_configurada) return -1;
  snprintf(fcs_documento, sizeof fcs_documento, "%s", cupom);
  snprintf(fcs_data, sizeof fcs_data, "%s", data);
  snprintf(fcs_hora, sizeof fcs_hora, "%s", hora);
  fcs_comprovante = 0;
  fcs_em_funcao = r == 10000;
  return r;
}
#endif

#ifndef FV_OMIT_ContinuaFuncaoSiTefInterativo
FV_EXPORT int ContinuaFuncaoSiTefInterativo(short* comando, int* campo, short* minimo, short* maximo, char* buffer,
                                            int tamanho, int navegacao) {
  char text[4200];
  size_t len = 0;
  int r = fv_call("ContinuaFuncaoSiTefInterativo", 0, text, sizeof text - 1, &len, "%d,%s", navegacao, buffer);
  text[len] = 0;
  if (!fcs_em_funcao) return -9;
  if (navegacao == -1) {
    fcs_em_funcao = 0;
    return -2;
  }
  const char* passo = text;
  if (*passo == '!') {
    char* fim;
    const long ms = strtol(passo + 1, &fim, 10);
    passo = *fim == ' ' ? fim + 1 : fim;
    fcs_pausa(ms);
  }
  int c = 0, f = 0, mi = 0, ma = 0, used = 0;
  if (sscanf(passo, "%d %d %d %d%n", &c, &f, &mi, &ma, &used) < 4) used = 0;
  const char* rest = passo + used;
  if (*rest == ' ') ++rest;
  *comando = (short)c;
  *campo = f;
  *minimo = (short)mi;
  *maximo = (short)ma;
  snprintf(buffer, (size_t)tamanho, "%s", rest);
  if (r == 10000 && c == 0 && (f == 121 || f == 122)) fcs_comprovante = 1;
  if (r == 10000 && (c == 23 || c == 52)) {
    struct timespec t = {0, 5000000};
    nanosleep(&t, NULL);
  }
  if (r != 10000) {
    fcs_em_funcao = 0;
    if (r == 0 && fcs_comprovante) fcs_pendura(fcs_documento, fcs_data, fcs_hora);
  }
  return r;
}
#endif

#ifndef FV_OMIT_FinalizaFuncaoSiTefInterativo
FV_EXPORT int FinalizaFuncaoSiTefInterativo(short confirma, const char* cupom, const char* data, const char* hora,
                                            const char* parametros) {
  const int r = fv_call("FinalizaFuncaoSiTefInterativo", 0, NULL, 0, NULL, "%d,%s,%s,%s,%s", confirma, cupom, data,
                        hora, parametros);
  if (cupom[0]) {
    struct fcs_chave chave = {cupom, data, hora ? hora : "", 0, 1};
    fcs_pendentes(fcs_confere, &chave);
  }
  return r;
}
#endif

#ifndef FV_OMIT_EscreveMensagemPermanentePinPad
FV_EXPORT int EscreveMensagemPermanentePinPad(const char* mensagem) {
  return fv_call("EscreveMensagemPermanentePinPad", 0, NULL, 0, NULL, "%s", mensagem);
}
#endif

#ifndef FV_OMIT_ObtemQuantidadeTransacoesPendentes
FV_EXPORT int ObtemQuantidadeTransacoesPendentes(const char* data, const char* cupom) {
  struct fcs_chave chave = {cupom, data, NULL, 0, 0};
  fcs_pendentes(fcs_confere, &chave);
  return fv_call("ObtemQuantidadeTransacoesPendentes", chave.conta, NULL, 0, NULL, "%s,%s", data, cupom);
}
#endif
#ifndef FV_OMIT_EnviaRecebeSiTefDireto
FV_EXPORT int EnviaRecebeSiTefDireto(short rede, short funcao, short offset, const char* tx, short tamTx, char* rx,
                                     short tamRx, short* codigo, short espera, const char* cupom, const char* data,
                                     const char* hora, const char* operador, short tipo) {
  size_t len = 0;
  *codigo = 0;
  return fv_call("EnviaRecebeSiTefDireto", 0, rx, (size_t)tamRx, &len, "%d,%d,%d,%s,%d,%d,%d,%s,%s,%s,%s,%d", rede,
                 funcao, offset, tx, tamTx, tamRx, espera, cupom, data, hora, operador, tipo);
}
#endif

#ifndef FV_OMIT_ValidaCampoCodigoEmBarras
/* The script's text is the kind of bar code reported. */
FV_EXPORT int ValidaCampoCodigoEmBarras(const char* dados, short* tipo) {
  char text[16];
  size_t len = 0;
  int r = fv_call("ValidaCampoCodigoEmBarras", 0, text, sizeof text - 1, &len, "%s", dados);
  text[len] = 0;
  *tipo = (short)atoi(text);
  return r;
}
#endif

#ifndef FV_OMIT_VerificaPresencaPinPad
FV_EXPORT int VerificaPresencaPinPad(void) { return fv_call("VerificaPresencaPinPad", 1, NULL, 0, NULL, "%s", ""); }
#endif

/* The output areas are the caller's: 23 bytes for a capture, 6 for a key. */
#ifndef FV_OMIT_ObtemDadoPinPadDiretoEx
FV_EXPORT int ObtemDadoPinPadDiretoEx(const char* chave, const char* identificador, const char* entrada, char* saida) {
  return fv_call("ObtemDadoPinPadDiretoEx", 0, saida, 23, NULL, "%s,%s,%s", chave, identificador, entrada);
}
#endif

#ifndef FV_OMIT_LeDigitoPinPad
FV_EXPORT int LeDigitoPinPad(const char* mensagem, char* saida) {
  return fv_call("LeDigitoPinPad", 0, saida, 6, NULL, "%s", mensagem);
}
#endif
