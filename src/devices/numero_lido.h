#pragma once
// The one reader of every number a device answers (scales, and any family whose answer carries
// a number as text): the field's characters and the description of its shape give an exact
// decimal, or why they are not a number of that field. A garbled, over-long or wrongly signed
// field is a refusal with its reason, never a number: no exponent, no thousands separator, no
// blank between digits, no more digits or decimals than the field has, no sign it lacks.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/decimal.h"

namespace vx::devices {

struct TFormaNumeroLido {
  std::string_view Separadores;  // the characters that may separate the decimals ("" none)
  bool Sinal = false;            // a leading '-' or '+' is allowed
  bool Brancos = true;           // blanks before and after the number are padding
  int32_t Digitos = 0;           // significant digits at most (leading zeros not counted); 0: no bound
  int32_t Casas = -1;            // decimals at most; -1: no bound
};

struct TNumeroLido {
  bool Lido = false;
  platform::Decimal Valor;  // when read
  std::string Motivo;       // why not, when refused
};

TNumeroLido LeNumeroDispositivo(std::string_view texto, const TFormaNumeroLido& forma);

}  // namespace vx::devices
