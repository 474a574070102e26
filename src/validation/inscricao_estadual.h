#pragma once
// State registration rules of every federative unit, and the list of valid units.
#include <string>

namespace vx::validation {

// True for the 27 federative units and "EX", written exactly so.
bool UFValida(const std::string& uf);

struct TResultadoInscEst {
  std::string MsgErro;          // empty when valid
  std::string DoctoValidado;    // the registration, normalised
  std::string DigitoCalculado;  // the last digit computed
};

// `docto` is the cleaned registration (upper case, separators dropped), never empty.
TResultadoInscEst ValidarInscricaoEstadual(const std::string& docto, const std::string& uf, bool ajustarTamanho,
                                           bool exibeDigitoCorreto);

}  // namespace vx::validation
