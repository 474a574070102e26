#pragma once
// A division inside a calculator. A zero divisor does not answer an infinity or NaN: it
// registers an error naming the item, so the calculation fails with the collector's
// messages, and the quotient is taken as 0 meanwhile.
#include <string>

#include "tax/impostos_modelo.h"

namespace vx::tax {

// pNumero counts the items from 1; pCalculo says what was being computed ("base do ICMS")
// and pDivisor what was zero ("quantidade"); pOperacao is "Class.Method".
double DivideDoItem(TImpostosValidacao& pColetor, int pNumero, const TImpostosItemDocumento& pItem, double pDividendo,
                    double pDivisor, const std::string& pCalculo, const std::string& pDivisorNome,
                    const char* pOperacao);

}  // namespace vx::tax
