#pragma once
// Weighted check-digit calculator shared by the document validator, the access key
// and the card-payment field checks.
#include <string>

namespace vx::validation {

enum class TZUZiCalcDigFormula { frModulo11, frModulo10PIS, frModulo10 };

class TZUZiCalcDigito {
 public:
  TZUZiCalcDigito() = default;

  // Weights 2 to 9, modulus 11; the document is kept.
  void CalculoPadrao();
  // Weighs Documento from its rightmost character and derives the digit.
  void Calcular();

  int MultiplicadorInicial() const { return FMultiplicadorInicial; }
  void SetMultiplicadorInicial(int v) { FMultiplicadorInicial = v; }
  int MultiplicadorFinal() const { return FMultiplicadorFinal; }
  void SetMultiplicadorFinal(int v) { FMultiplicadorFinal = v; }
  int MultiplicadorAtual() const { return FMultiplicadorAtual; }
  void SetMultiplicadorAtual(int v) { FMultiplicadorAtual = v; }
  TZUZiCalcDigFormula FormulaDigito() const { return FFormulaDigito; }
  void SetFormulaDigito(TZUZiCalcDigFormula v) { FFormulaDigito = v; }
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(const std::string& v) { FDocumento = v; }

  int SomaDigitos() const { return FSomaDigitos; }
  int ModuloFinal() const { return FModuloFinal; }
  int DigitoFinal() const { return FDigitoFinal; }

 private:
  int FMultiplicadorInicial = 2;
  int FMultiplicadorFinal = 9;
  int FMultiplicadorAtual = 0;
  TZUZiCalcDigFormula FFormulaDigito = TZUZiCalcDigFormula::frModulo11;
  std::string FDocumento;
  int FSomaDigitos = 0;
  int FModuloFinal = 0;
  int FDigitoFinal = 0;
};

}  // namespace vx::validation
