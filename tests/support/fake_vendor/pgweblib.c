/* Stand-in for the PayGo Web client library ("PGWebLib.dll"), with its 29 exports. Every
 * call is logged; a call made while another one is still running is logged with "!" after
 * its name. Results are scripted per information code:
 *
 *     PW_iGetResult.66 0 texto da mensagem
 *
 * (a code without a line answers PWRET_NODATA). A PW_iExecTransac line's text fills the
 * data requests, "|" between requests and ";" between the fields of one:
 *
 *     PW_iExecTransac -2497 id=60;tipo=2;prompt=PARCELAS;typ=1;vmax=12
 *
 * Lines named "PW_iExecTransac." + an operation (e.g. "PW_iExecTransac.34", cancellation),
 * when the script has any, answer that operation's transactions instead, and their results
 * are then "PW_iGetResult." + operation + "." + info (none: PWRET_NODATA, a transaction the
 * network refused carrying no identifiers of another).
 *
 * Fields: id tipo prompt mask typ min max vmin vmax oculto val nulo inicial atalho
 * msgval msgconf maior menor venc cartao item capturas previa barras omite, and
 * menu=texto/valor,texto/valor. Every call that waits (PW_iExecTransac, PW_iPPEventLoop,
 * PW_iIdleProc) takes 20 ms, so an overlapping call would be seen. PW_iPPGetUserData waits
 * for the customer's keys: while the file P + ".digitando" exists it holds, up to its
 * time-out in seconds, before it answers.
 *
 * The library is only told a buffer's size (result, pin-pad display): a text as long as the
 * size fills the buffer to its end, its terminating zero's slot included, with no zero. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "fake_vendor.h"

typedef struct {
  uint16_t wIdentificador;
  uint8_t bTipoDeDado;
  char szPrompt[84];
  uint8_t bNumOpcoesMenu;
  char vszTextoMenu[40][41];
  char vszValorMenu[40][256];
  char szMascaraDeCaptura[41];
  uint8_t bTiposEntradaPermitidos, bTamanhoMinimo, bTamanhoMaximo;
  uint32_t ulValorMinimo, ulValorMaximo;
  uint8_t bOcultarDadosDigitados, bValidacaoDado, bAceitaNulo;
  char szValorInicial[41];
  uint8_t bTeclasDeAtalho;
  char szMsgValidacao[84], szMsgConfirmacao[84], szMsgDadoMaior[84], szMsgDadoMenor[84];
  uint8_t bCapturarDataVencCartao;
  uint32_t ulTipoEntradaCartao;
  uint8_t bItemInicial, bNumeroCapturas;
  char szMsgPrevia[84];
  uint8_t bTipoEntradaCodigoBarras, bOmiteMsgAlerta, bIniciaPelaEsquerda, bNotificarCancelamento, bAlinhaPelaDireita;
} PW_GetData;
_Static_assert(sizeof(PW_GetData) == 12500, "record size");

static int pg_busy;

static const char* pg_enter(const char* name, char* buf, size_t size) {
  const int before = __atomic_fetch_add(&pg_busy, 1, __ATOMIC_SEQ_CST);
  snprintf(buf, size, "%s%s", name, before ? "!" : "");
  return buf;
}
static int pg_leave(int r) {
  __atomic_fetch_sub(&pg_busy, 1, __ATOMIC_SEQ_CST);
  return r;
}
static void pg_wait(void) {
  struct timespec t = {0, 20000000};
  nanosleep(&t, NULL);
}

#define PG_SIMPLE(NAME, FMT, ...)                                        \
  {                                                                      \
    char n_[64];                                                         \
    const char* l_ = pg_enter(#NAME, n_, sizeof n_);                     \
    return (short)pg_leave(fv_call_as(l_, #NAME, 0, NULL, 0, NULL, FMT, ##__VA_ARGS__)); \
  }

static void pg_text(char* dst, size_t size, const char* v) { snprintf(dst, size, "%s", v); }

static void pg_field(PW_GetData* d, const char* k, const char* v) {
  if (!strcmp(k, "id")) d->wIdentificador = (uint16_t)atoi(v);
  else if (!strcmp(k, "tipo")) d->bTipoDeDado = (uint8_t)atoi(v);
  else if (!strcmp(k, "prompt")) pg_text(d->szPrompt, sizeof d->szPrompt, v);
  else if (!strcmp(k, "mask")) pg_text(d->szMascaraDeCaptura, sizeof d->szMascaraDeCaptura, v);
  else if (!strcmp(k, "typ")) d->bTiposEntradaPermitidos = (uint8_t)atoi(v);
  else if (!strcmp(k, "min")) d->bTamanhoMinimo = (uint8_t)atoi(v);
  else if (!strcmp(k, "max")) d->bTamanhoMaximo = (uint8_t)atoi(v);
  else if (!strcmp(k, "vmin")) d->ulValorMinimo = (uint32_t)strtoul(v, NULL, 10);
  else if (!strcmp(k, "vmax")) d->ulValorMaximo = (uint32_t)strtoul(v, NULL, 10);
  else if (!strcmp(k, "oculto")) d->bOcultarDadosDigitados = (uint8_t)atoi(v);
  else if (!strcmp(k, "val")) d->bValidacaoDado = (uint8_t)atoi(v);
  else if (!strcmp(k, "nulo")) d->bAceitaNulo = (uint8_t)atoi(v);
  else if (!strcmp(k, "inicial")) pg_text(d->szValorInicial, sizeof d->szValorInicial, v);
  else if (!strcmp(k, "atalho")) d->bTeclasDeAtalho = (uint8_t)atoi(v);
  else if (!strcmp(k, "msgval")) pg_text(d->szMsgValidacao, sizeof d->szMsgValidacao, v);
  else if (!strcmp(k, "msgconf")) pg_text(d->szMsgConfirmacao, sizeof d->szMsgConfirmacao, v);
  else if (!strcmp(k, "maior")) pg_text(d->szMsgDadoMaior, sizeof d->szMsgDadoMaior, v);
  else if (!strcmp(k, "menor")) pg_text(d->szMsgDadoMenor, sizeof d->szMsgDadoMenor, v);
  else if (!strcmp(k, "venc")) d->bCapturarDataVencCartao = (uint8_t)atoi(v);
  else if (!strcmp(k, "cartao")) d->ulTipoEntradaCartao = (uint32_t)atoi(v);
  else if (!strcmp(k, "item")) d->bItemInicial = (uint8_t)atoi(v);
  else if (!strcmp(k, "capturas")) d->bNumeroCapturas = (uint8_t)atoi(v);
  else if (!strcmp(k, "previa")) pg_text(d->szMsgPrevia, sizeof d->szMsgPrevia, v);
  else if (!strcmp(k, "barras")) d->bTipoEntradaCodigoBarras = (uint8_t)atoi(v);
  else if (!strcmp(k, "omite")) d->bOmiteMsgAlerta = (uint8_t)atoi(v);
  else if (!strcmp(k, "menu")) {
    char copy[4096];
    snprintf(copy, sizeof copy, "%s", v);
    char* save = NULL;
    for (char* opt = strtok_r(copy, ",", &save); opt && d->bNumOpcoesMenu < 40; opt = strtok_r(NULL, ",", &save)) {
      char* slash = strchr(opt, '/');
      if (slash) *slash++ = 0;
      pg_text(d->vszTextoMenu[d->bNumOpcoesMenu], 41, opt);
      pg_text(d->vszValorMenu[d->bNumOpcoesMenu], 256, slash ? slash : opt);
      ++d->bNumOpcoesMenu;
    }
  }
}

#ifndef FV_OMIT_PW_iInit
FV_EXPORT short PW_iInit(const char* dir) PG_SIMPLE(PW_iInit, "%s", dir)
#endif
static unsigned pg_oper; /* the operation of the transaction in progress */
static int pg_apart;     /* whether its answers are the operation's own lines */
FV_EXPORT short PW_iNewTransac(uint8_t oper) {
  pg_oper = oper;
  pg_apart = 0;
  PG_SIMPLE(PW_iNewTransac, "%u", oper)
}
FV_EXPORT short PW_iAddParam(uint16_t info, const char* value) PG_SIMPLE(PW_iAddParam, "%u,%s", info, value)
FV_EXPORT short PW_iConfirmation(uint32_t status, const char* req, const char* loc, const char* ext,
                                 const char* virt, const char* aut)
    PG_SIMPLE(PW_iConfirmation, "%u,%s,%s,%s,%s,%s", status, req, loc, ext, virt, aut)
FV_EXPORT short PW_iGetOperations(void* a, void* b) PG_SIMPLE(PW_iGetOperations, "%p,%p", a, b)
FV_EXPORT short PW_iPPAbort(void) PG_SIMPLE(PW_iPPAbort, "%s", "")
FV_EXPORT short PW_iPPGetCard(uint16_t i) PG_SIMPLE(PW_iPPGetCard, "%u", i)
FV_EXPORT short PW_iPPGetPIN(uint16_t i) PG_SIMPLE(PW_iPPGetPIN, "%u", i)
FV_EXPORT short PW_iPPGetData(uint16_t i) PG_SIMPLE(PW_iPPGetData, "%u", i)
FV_EXPORT short PW_iPPGoOnChip(uint16_t i) PG_SIMPLE(PW_iPPGoOnChip, "%u", i)
FV_EXPORT short PW_iPPFinishChip(uint16_t i) PG_SIMPLE(PW_iPPFinishChip, "%u", i)
FV_EXPORT short PW_iPPConfirmData(uint16_t i) PG_SIMPLE(PW_iPPConfirmData, "%u", i)
FV_EXPORT short PW_iPPGenericCMD(uint16_t i) PG_SIMPLE(PW_iPPGenericCMD, "%u", i)
FV_EXPORT short PW_iPPDisplay(const char* m) PG_SIMPLE(PW_iPPDisplay, "%s", m)
FV_EXPORT short PW_iPPGetUserData(uint16_t m, uint8_t mi, uint8_t ma, short t, char* out) {
  char n[64];
  const char* l = pg_enter("PW_iPPGetUserData", n, sizeof n);
  size_t len = 0;
  const int r = fv_call_as(l, "PW_iPPGetUserData", 0, out, ma > 50 ? ma : 50, &len, "%u,%u,%u,%d", m, mi, ma, t);
  for (int espera = 0; espera < t * 100 && fv_exists(".digitando"); ++espera) {
    struct timespec d = {0, 10000000};
    nanosleep(&d, NULL);
  }
  out[len] = 0;
  return (short)pg_leave(r);
}
FV_EXPORT short PW_iPPWaitEvent(uint32_t* e) PG_SIMPLE(PW_iPPWaitEvent, "%p", (void*)e)
FV_EXPORT short PW_iPPRemoveCard(void) PG_SIMPLE(PW_iPPRemoveCard, "%s", "")
FV_EXPORT short PW_iTransactionInquiry(const char* x) PG_SIMPLE(PW_iTransactionInquiry, "%s", x)
#ifndef FV_OMIT_PW_iPPGetPINBlock
FV_EXPORT short PW_iPPGetPINBlock(void* a) PG_SIMPLE(PW_iPPGetPINBlock, "%p", a)
#endif
#ifndef FV_OMIT_PW_iPPCommTest
FV_EXPORT short PW_iPPCommTest(char* msg, uint32_t size, uint8_t* port) {
  char n[64];
  const char* l = pg_enter("PW_iPPCommTest", n, sizeof n);
  size_t len = 0;
  const int r = fv_call_as(l, "PW_iPPCommTest", 0, msg, size - 1, &len, "%u", size);
  msg[len] = 0;
  *port = 1;
  return (short)pg_leave(r);
}
#endif
#ifndef FV_OMIT_PW_iPPDataConfirmation
FV_EXPORT short PW_iPPDataConfirmation(uint16_t i) PG_SIMPLE(PW_iPPDataConfirmation, "%u", i)
#endif
#ifndef FV_OMIT_PW_iPPTestKey
FV_EXPORT short PW_iPPTestKey(uint16_t i) PG_SIMPLE(PW_iPPTestKey, "%u", i)
#endif
#ifndef FV_OMIT_PW_iWaitConfirmation
FV_EXPORT short PW_iWaitConfirmation(void) PG_SIMPLE(PW_iWaitConfirmation, "%s", "")
#endif
#ifndef FV_OMIT_PW_iGetOperationsEx
FV_EXPORT short PW_iGetOperationsEx(uint8_t k, void* ops, short* n, short size)
    PG_SIMPLE(PW_iGetOperationsEx, "%u,%p,%d,%d", k, ops, *n, size)
#endif
#ifndef FV_OMIT_PW_End
FV_EXPORT short PW_End(void) PG_SIMPLE(PW_End, "%s", "")
#endif

FV_EXPORT short PW_iIdleProc(void) {
  char n[64];
  const char* l = pg_enter("PW_iIdleProc", n, sizeof n);
  pg_wait();
  return (short)pg_leave(fv_call_as(l, "PW_iIdleProc", 0, NULL, 0, NULL, "%s", ""));
}

FV_EXPORT short PW_iPPEventLoop(char* display, uint32_t size) {
  char n[64];
  const char* l = pg_enter("PW_iPPEventLoop", n, sizeof n);
  pg_wait();
  size_t len = 0;
  const int r = fv_call_as(l, "PW_iPPEventLoop", 0, display, size, &len, "%u", size);
  if (len < size) display[len] = 0;
  return (short)pg_leave(r);
}

FV_EXPORT short PW_iGetResult(short info, char* out, uint32_t size) {
  char n[64], key[64];
  const char* l = pg_enter("PW_iGetResult", n, sizeof n);
  if (pg_apart)
    snprintf(key, sizeof key, "PW_iGetResult.%u.%d", pg_oper, info);
  else
    snprintf(key, sizeof key, "PW_iGetResult.%d", info);
  size_t len = 0;
  const int r = fv_call_as(l, key, -2496, out, size, &len, "%d", info);
  if (len < size) out[len] = 0;
  return (short)pg_leave(r);
}

FV_EXPORT short PW_iExecTransac(PW_GetData* data, short* count) {
  char n[64], text[4096];
  const char* l = pg_enter("PW_iExecTransac", n, sizeof n);
  pg_wait();
  size_t len = 0;
  /* A script may answer the operation in progress apart ("PW_iExecTransac.34" for a
     cancellation), so a cancellation the program tries again takes no payment's line. */
  char chave[64];
  snprintf(chave, sizeof chave, "PW_iExecTransac.%u", pg_oper);
  pg_apart = fv_has(chave);
  const int r = fv_call_as(l, pg_apart ? chave : "PW_iExecTransac", 0, text, sizeof text - 1, &len, "%d", *count);
  text[len] = 0;
  short filled = 0;
  char* save = NULL;
  for (char* rec = strtok_r(text, "|", &save); rec && filled < *count; rec = strtok_r(NULL, "|", &save)) {
    PW_GetData* d = &data[filled++];
    memset(d, 0, sizeof *d);
    char* save2 = NULL;
    for (char* kv = strtok_r(rec, ";", &save2); kv; kv = strtok_r(NULL, ";", &save2)) {
      char* eq = strchr(kv, '=');
      if (!eq) continue;
      *eq = 0;
      pg_field(d, kv, eq + 1);
    }
  }
  *count = filled;
  return (short)pg_leave(r);
}
