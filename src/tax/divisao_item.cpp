/*
 * Divides for the calculators, turning a zero divisor into a message in the caller's collector
 * instead of an exception.
 */
#include "tax/divisao_item.h"

namespace vx::tax {

double DivideDoItem(TImpostosValidacao& pColetor, int pNumero, const TImpostosItemDocumento& pItem, double pDividendo,
                    double pDivisor, const std::string& pCalculo, const std::string& pDivisorNome,
                    const char* pOperacao) {
  // The comparison is exact, so -0.0 counts as zero too.
  if (pDivisor != 0) return pDividendo / pDivisor;
  pColetor.RegistraMsg(core::tpErro, TImpostosValidacao::GetMsgIdentItem(pNumero),
                       "Divisão por zero no cálculo de " + pCalculo + ": " + pDivisorNome +
                           " igual a zero. Chave do Item: " + pItem.ChaveItem + ". [" + pOperacao + "]");
  // 0 / 5 also returns 0, so only the registered message marks the failure.
  return 0;
}

}  // namespace vx::tax
