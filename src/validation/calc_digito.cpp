/*
 * Computes one check digit by a weighted sum over a stored text. The setters or CalculoPadrao
 * choose the weight range and formula, Calcular does the work, and the sum, remainder and digit
 * stay readable until the next run. Settings survive between runs, so an object reused for another
 * kind of document keeps the earlier weights and formula.
 */
#include "validation/calc_digito.h"

#include <string>

namespace vx::validation {

void TZUZiCalcDigito::CalculoPadrao() {
  FMultiplicadorInicial = 2;
  FMultiplicadorFinal = 9;
  FMultiplicadorAtual = 0;
  FFormulaDigito = TZUZiCalcDigFormula::frModulo11;
}

void TZUZiCalcDigito::Calcular() {
  FSomaDigitos = 0;
  FDigitoFinal = 0;
  FModuloFinal = 0;

  // A starting weight outside the range, such as the default 0, falls back to the initial one. A
  // descending range starts at the initial weight unless both limits are equal.
  int peso = (FMultiplicadorInicial <= FMultiplicadorAtual && FMultiplicadorAtual <= FMultiplicadorFinal)
                 ? FMultiplicadorAtual
                 : FMultiplicadorInicial;
  const bool crescente = FMultiplicadorInicial <= FMultiplicadorFinal;

  for (auto it = FDocumento.rbegin(); it != FDocumento.rend(); ++it) {
    // Letters weigh by their code distance from '0' (A = 17), as the alphanumeric CNPJ requires.
    int produto = (static_cast<unsigned char>(*it) - 48) * peso;
    // A two-digit product counts as the sum of its digits: 9 * 2 = 18 adds 1 + 8 = 9.
    if (FFormulaDigito == TZUZiCalcDigFormula::frModulo10 && produto > 9) {
      const std::string texto = std::to_string(produto);
      produto = (texto[0] - '0') + (texto[1] - '0');
    }
    FSomaDigitos += produto;

    if (crescente) {
      if (++peso > FMultiplicadorFinal) peso = FMultiplicadorInicial;
    } else {
      if (--peso < FMultiplicadorFinal) peso = FMultiplicadorInicial;
    }
  }

  switch (FFormulaDigito) {
    case TZUZiCalcDigFormula::frModulo11:
      FModuloFinal = FSomaDigitos % 11;
      // Remainders 0 and 1 would give 11 and 10, so both become 0; a sum of 25 leaves 3 and gives
      // 8.
      FDigitoFinal = FModuloFinal <= 1 ? 0 : 11 - FModuloFinal;
      break;
    case TZUZiCalcDigFormula::frModulo10PIS:
      FModuloFinal = FSomaDigitos % 11;
      FDigitoFinal = 11 - FModuloFinal;
      if (FDigitoFinal >= 10) FDigitoFinal = 0;
      break;
    case TZUZiCalcDigFormula::frModulo10:
      FModuloFinal = FSomaDigitos % 10;
      FDigitoFinal = 10 - FModuloFinal;
      if (FDigitoFinal == 10) FDigitoFinal = 0;
      break;
  }
}

}  // namespace vx::validation
