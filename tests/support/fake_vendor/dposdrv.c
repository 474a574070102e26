/* Stand-in for the D-TEF client library ("DPOSDRV.DLL"). Every export logs its arguments
 * and answers 0 unless scripted. A script text is handed back in the export's in/out area:
 * the control number for the transactions, the log for ObtemLogUltimaTransacao (its n-th
 * line answers its n-th call: the transaction log, then the extended one) and the data for
 * TransacaoEspecial. */
#include <stdio.h>
#include <string.h>

#include "fake_vendor.h"

/* The result is scripted under the export's own name, taken with #name, so the log and the script
   cannot drift from the exported symbol. The "%s" with an empty text logs bare parentheses, as in
   "FinalizaDPOS()". With no output buffer, a scripted text has nowhere to go and is dropped. */
#define FV_NONE(name)                                              \
  FV_EXPORT int name(void) { return fv_call(#name, 0, NULL, 0, NULL, "%s", ""); }

/* Writes a scripted text over an area of `size` bytes, leaving it as it was when unscripted. */
static int fv_area(const char* name, char* area, size_t size, const char* args) {
  /* Larger than the biggest area used here (258 bytes), so cutting to the area is done below and
     not by this buffer. */
  char text[300];
  size_t len = 0;
  /* The arguments go through "%s" because they are caller data: a percent sign in them must not be
     read as a format. */
  int r = fv_call(name, 0, text, sizeof text - 1, &len, "%s", args);
  if (len > 0) {
    if (len > size) len = size;
    memcpy(area, text, len);
    /* A zero is added only when there is room inside the area. With size 6, "123" writes three
       characters and a zero at index 3, while "123456" fills all six and the byte after them stays
       the caller's. */
    if (len < size) area[len] = 0;
  }
  return r;
}

#ifndef FV_OMIT_InicializaDPOS
FV_NONE(InicializaDPOS)
#endif
#ifndef FV_OMIT_FinalizaDPOS
FV_NONE(FinalizaDPOS)
#endif
#ifndef FV_OMIT_FinalizaTransacao
FV_NONE(FinalizaTransacao)
#endif
#ifndef FV_OMIT_TransacaoReimpressaoCupom
FV_NONE(TransacaoReimpressaoCupom)
#endif
#ifndef FV_OMIT_TransacaoPreAutorizacaoCartaoCredito
FV_NONE(TransacaoPreAutorizacaoCartaoCredito)
#endif

#ifndef FV_OMIT_IdentificacaoAutomacaoComercial
FV_EXPORT int IdentificacaoAutomacaoComercial(const char* fabricante, const char* versao, const char* reservado) {
  return fv_call("IdentificacaoAutomacaoComercial", 0, NULL, 0, NULL, "%s,%s,%s", fabricante, versao, reservado);
}
#endif

/* The arguments are copied into args before fv_area runs, because controle is both logged and
   overwritten: the log must show the number the program sent, not the scripted one. */
#define FV_CARTAO(name)                                                   \
  FV_EXPORT int name(const char* valor, const char* cupom, char* controle) { \
    char args[64];                                                          \
    snprintf(args, sizeof args, "%s,%s,%s", valor, cupom, controle);        \
    return fv_area(#name, controle, 6, args);                               \
  }

#ifndef FV_OMIT_TransacaoCartaoCredito
FV_CARTAO(TransacaoCartaoCredito)
#endif
#ifndef FV_OMIT_TransacaoCartaoDebito
FV_CARTAO(TransacaoCartaoDebito)
#endif
#ifndef FV_OMIT_TransacaoCartaoVoucher
FV_CARTAO(TransacaoCartaoVoucher)
#endif
#ifndef FV_OMIT_TransacaoCartaoFrota
FV_CARTAO(TransacaoCartaoFrota)
#endif

#ifndef FV_OMIT_TransacaoQRCode
FV_EXPORT int TransacaoQRCode(const char* valor, const char* cupom, char* controle, const char* extra) {
  char args[80];
  snprintf(args, sizeof args, "%s,%s,%s,%s", valor, cupom, controle, extra);
  return fv_area("TransacaoQRCode", controle, 6, args);
}
#endif

#ifndef FV_OMIT_TransacaoCheque
/* Seven arguments are logged, but only controle is written back. */
FV_EXPORT int TransacaoCheque(const char* valor, const char* cupom, char* controle, const char* qtd, const char* per,
                              const char* data, const char* carencia) {
  char args[120];
  snprintf(args, sizeof args, "%s,%s,%s,%s,%s,%s,%s", valor, cupom, controle, qtd, per, data, carencia);
  return fv_area("TransacaoCheque", controle, 6, args);
}
#endif

/* Here controle is the only argument, so it must hold a zero-terminated text on entry even when
   the caller only wants a number back. */
#define FV_CONTROLE(name)                             \
  FV_EXPORT int name(char* controle) {                \
    char args[16];                                    \
    snprintf(args, sizeof args, "%s", controle);      \
    return fv_area(#name, controle, 6, args);         \
  }
#ifndef FV_OMIT_TransacaoCancelamentoPagamento
FV_CONTROLE(TransacaoCancelamentoPagamento)
#endif
#ifndef FV_OMIT_TransacaoResumoVendas
FV_CONTROLE(TransacaoResumoVendas)
#endif
#ifndef FV_OMIT_TransacaoConsultaParcelas
FV_CONTROLE(TransacaoConsultaParcelas)
#endif
#ifndef FV_OMIT_ConfirmaCartao
FV_CONTROLE(ConfirmaCartao)
#endif
#ifndef FV_OMIT_ConfirmaCartaoCredito
FV_CONTROLE(ConfirmaCartaoCredito)
#endif
#ifndef FV_OMIT_ConfirmaCartaoDebito
FV_CONTROLE(ConfirmaCartaoDebito)
#endif
#ifndef FV_OMIT_ConfirmaCartaoVoucher
FV_CONTROLE(ConfirmaCartaoVoucher)
#endif
#ifndef FV_OMIT_ConfirmaCartaoFrota
FV_CONTROLE(ConfirmaCartaoFrota)
#endif

#ifndef FV_OMIT_TransacaoResgatePremio
FV_EXPORT int TransacaoResgatePremio(const char* cupom, char* controle) {
  char args[32];
  snprintf(args, sizeof args, "%s,%s", cupom, controle);
  return fv_area("TransacaoResgatePremio", controle, 6, args);
}
#endif

#ifndef FV_OMIT_TransacaoRecargaCelular
FV_EXPORT int TransacaoRecargaCelular(const unsigned short* area, const unsigned short* numero, char* controle) {
  /* fv_narrow returns the buffer it is given, so each text needs its own: sharing one would log
     the same text twice. */
  char a[16], n[32], args[80];
  snprintf(args, sizeof args, "%s,%s,%s", fv_narrow(area, a, sizeof a), fv_narrow(numero, n, sizeof n), controle);
  return fv_area("TransacaoRecargaCelular", controle, 6, args);
}
#endif

#ifndef FV_OMIT_TransacaoCancelamentoPagamentoCompleta
/* The area handed back is the third argument, and it is 8 bytes long where the other transactions
   use 6. */
FV_EXPORT int TransacaoCancelamentoPagamentoCompleta(char* a1, char* a2, char* a3, char* a4, char* a5) {
  char args[80];
  snprintf(args, sizeof args, "%s,%s,%s,%s,%s", a1, a2, a3, a4, a5);
  return fv_area("TransacaoCancelamentoPagamentoCompleta", a3, 8, args);
}
#endif

#ifndef FV_OMIT_ObtemLogUltimaTransacao
/* The area is read before it is filled, so it must be zero-terminated on entry; the log keeps its
   first 15 characters. A scripted text of 258 bytes or more fills the area with no zero after it. */
FV_EXPORT int ObtemLogUltimaTransacao(char* area) {
  char args[16];
  snprintf(args, sizeof args, "%s", area);
  return fv_area("ObtemLogUltimaTransacao", area, 258, args);
}
#endif

#ifndef FV_OMIT_TransacaoEspecial
/* The code is only logged: the script is looked up by function name, so successive calls take
   successive lines whatever their code. */
FV_EXPORT int TransacaoEspecial(int codigo, char* dados) {
  char args[80];
  snprintf(args, sizeof args, "%d,%s", codigo, dados);
  return fv_area("TransacaoEspecial", dados, 64, args);
}
#endif
