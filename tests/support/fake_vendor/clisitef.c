/* Stand-in for the CliSiTef client library ("CliSiTef32I.dll"). Every export logs its
 * arguments. The script text of a ContinuaFuncaoSiTefInterativo line is the next step:
 * "command field minimum maximum text", e.g.
 *
 *     ContinuaFuncaoSiTefInterativo 10000 21 0 0 30 1:Debito;2:Credito
 *     ContinuaFuncaoSiTefInterativo 0 0 0 0 0
 *
 * A call whose navigation is -1 (interrupt) ends the function with -2, as the library does
 * when the automation gives up. Waiting commands (23, 52) take 5 ms, as a pin pad would. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "fake_vendor.h"

#ifndef FV_OMIT_ConfiguraIntSiTefInterativoEx
FV_EXPORT int ConfiguraIntSiTefInterativoEx(const char* ip, const char* loja, const char* terminal, short resultado,
                                            const char* parametros) {
  return fv_call("ConfiguraIntSiTefInterativoEx", 0, NULL, 0, NULL, "%s,%s,%s,%d,%s", ip, loja, terminal, resultado,
                 parametros);
}
#endif

#ifndef FV_OMIT_IniciaFuncaoSiTefInterativo
FV_EXPORT int IniciaFuncaoSiTefInterativo(int modalidade, const char* valor, const char* cupom, const char* data,
                                          const char* hora, const char* operador, const char* restricoes) {
  return fv_call("IniciaFuncaoSiTefInterativo", 10000, NULL, 0, NULL, "%d,%s,%s,%s,%s,%s,%s", modalidade, valor,
                 cupom, data, hora, operador, restricoes);
}
#endif

#ifndef FV_OMIT_ContinuaFuncaoSiTefInterativo
FV_EXPORT int ContinuaFuncaoSiTefInterativo(short* comando, int* campo, short* minimo, short* maximo, char* buffer,
                                            int tamanho, int navegacao) {
  char text[4200];
  size_t len = 0;
  int r = fv_call("ContinuaFuncaoSiTefInterativo", 0, text, sizeof text - 1, &len, "%d,%s", navegacao, buffer);
  text[len] = 0;
  if (navegacao == -1) return -2;
  int c = 0, f = 0, mi = 0, ma = 0, used = 0;
  if (sscanf(text, "%d %d %d %d%n", &c, &f, &mi, &ma, &used) < 4) used = 0;
  const char* rest = text + used;
  if (*rest == ' ') ++rest;
  *comando = (short)c;
  *campo = f;
  *minimo = (short)mi;
  *maximo = (short)ma;
  snprintf(buffer, (size_t)tamanho, "%s", rest);
  if (r == 10000 && (c == 23 || c == 52)) {
    struct timespec t = {0, 5000000};
    nanosleep(&t, NULL);
  }
  return r;
}
#endif

#ifndef FV_OMIT_FinalizaFuncaoSiTefInterativo
FV_EXPORT int FinalizaFuncaoSiTefInterativo(short confirma, const char* cupom, const char* data, const char* hora,
                                            const char* parametros) {
  return fv_call("FinalizaFuncaoSiTefInterativo", 0, NULL, 0, NULL, "%d,%s,%s,%s,%s", confirma, cupom, data, hora,
                 parametros);
}
#endif

#ifndef FV_OMIT_EscreveMensagemPermanentePinPad
FV_EXPORT int EscreveMensagemPermanentePinPad(const char* mensagem) {
  return fv_call("EscreveMensagemPermanentePinPad", 0, NULL, 0, NULL, "%s", mensagem);
}
#endif

#ifndef FV_OMIT_ObtemQuantidadeTransacoesPendentes
FV_EXPORT int ObtemQuantidadeTransacoesPendentes(const char* data, const char* cupom) {
  return fv_call("ObtemQuantidadeTransacoesPendentes", 0, NULL, 0, NULL, "%s,%s", data, cupom);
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
