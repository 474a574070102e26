#pragma once
// The one writer of every number the service sends to a device (fiscal printers, cheque
// printers, scales…): an exact decimal and the description of the field it goes into give the
// field's characters, or a refusal. A value the field cannot hold — too many digits, past the
// field's limit or the money limit, a sign the field lacks, NaN, an infinity, no number at all —
// is refused rather than cut, wrapped or rounded into another number, so a caller that writes
// every field of an operation before sending its first byte leaves the device as it was.
//
// The descriptions of every family's and model's fields are one table (campos_numericos.inc,
// written by tools/gen/campos_numericos from its data); a field is named by its TCampoId.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/decimal.h"

namespace vx::devices {

// Where a negative value may go.
enum class TSinalCampo : unsigned char {
  Nenhum,  // the field has no sign: a negative value is refused
  Menos,   // a '-' before the digits of a negative value (not counted in the digits)
};

// How the kept digits are laid out.
enum class TFormaCampo : unsigned char {
  Zeros,    // exactly `Digitos` digits, zeros on the left; the separator, if any, before the last `Casas`
  Inteiro,  // the value times 10^Casas as an integer, as few digits as it takes
  Fixo,     // the integer digits as few as it takes, the separator, exactly `Casas` decimals
  Curto,    // as Fixo without the decimals' trailing zeros (and no separator when none are left)
};

struct TCampoNumerico {
  std::string_view Nome;          // the field's name, as its TCampoId
  std::string_view Familia;       // the family or model it belongs to ("bematech", "cheque.c14"…)
  int32_t Digitos;                // digits the field holds, decimals included; 0: no digit bound
  int32_t Casas;                  // decimals kept (-1 and -1: a family's row for any size)
  platform::Decimal::Regra Regra;  // how the digits past them go
  TSinalCampo Sinal;
  TFormaCampo Forma;
  char Separador;                 // between integer digits and decimals: '\0' none, 'P' the program's
  int32_t MinInteiros;            // Fixo and Curto: integer digits at least, zeros on the left (1 or more)
  std::string_view Limite;        // largest magnitude the device takes, as decimal text ("" none)
};

// The fields, one enumerator per row of the table.
enum class TCampoId : int32_t {
#include "devices/campos_numericos_ids.inc"
};

const TCampoNumerico& CampoNumerico(TCampoId id);
// The family's field of that many decimals and digits (0: no digit bound): its own row, else the
// family's row for fields of any size (digits and decimals -1 in the table, sized by the
// family's own field tables). A family the table lacks is a program error (std::logic_error),
// met by the first test that writes it.
TCampoNumerico CampoNumerico(std::string_view familia, int32_t casas, int32_t digitos);

// The program's money limit (a 64-bit count of ten-thousandths), either way.
const platform::Decimal& LimiteMonetario();

struct TNumeroEscrito {
  bool Aceito = false;
  std::string Texto;    // the field's characters, when accepted
  int64_t Unidades = 0;  // the value times 10^Casas after the rule, signed, when accepted
  std::string Motivo;   // why not, when refused
};

// The value written into the field, or why it cannot be.
TNumeroEscrito EscreveNumero(const platform::Decimal& valor, const TCampoNumerico& campo);
inline TNumeroEscrito EscreveNumero(const platform::Decimal& valor, TCampoId id) {
  return EscreveNumero(valor, CampoNumerico(id));
}

// A number the writer wrote, with its integer digits grouped by three and the program's thousands
// separator between the groups; the sign before them and the decimals after stay as written.
// The "#,##0" of the amounts printed for a person to read.
std::string ComMilhares(const std::string& escrito);

}  // namespace vx::devices
