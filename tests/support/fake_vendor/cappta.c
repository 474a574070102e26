/* Stand-in for the Cappta library ("Cappta.Gp.Api.Com.dll"): the nine exports exist to be
 * bound; each logs a call when it is ever called, which the product never does. */
#include "fake_vendor.h"

#define FV_CAPPTA(name) \
  FV_EXPORT int name(void) { return fv_call(#name, 0, NULL, 0, NULL, "%s", ""); }

#ifndef FV_OMIT_AutenticarPdv
FV_CAPPTA(AutenticarPdv)
#endif
#ifndef FV_OMIT_CancelarPagamento
FV_CAPPTA(CancelarPagamento)
#endif
#ifndef FV_OMIT_ConfirmarPagamentos
FV_CAPPTA(ConfirmarPagamentos)
#endif
#ifndef FV_OMIT_DesfazerPagamentos
FV_CAPPTA(DesfazerPagamentos)
#endif
#ifndef FV_OMIT_EnviarParametro
FV_CAPPTA(EnviarParametro)
#endif
#ifndef FV_OMIT_IniciarMultiCartoes
FV_CAPPTA(IniciarMultiCartoes)
#endif
#ifndef FV_OMIT_PagamentoDebito
FV_CAPPTA(PagamentoDebito)
#endif
#ifndef FV_OMIT_ReimprimirCupom
FV_CAPPTA(ReimprimirCupom)
#endif
#ifndef FV_OMIT_ReimprimirUltimoCupom
FV_CAPPTA(ReimprimirUltimoCupom)
#endif
