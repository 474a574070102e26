#!/usr/bin/env python3
"""Writes the scale models' table: the enumeration (its order is the value the POS sends),
the driver class of each model, its display name, whether the tare command goes to it and
how its frame is found in what the line brought.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

modelos.tsv   ordinal  modelo  driver  nome  tara  quadro  sem_quadro
    One row per model, in enumeration order. "driver" is the class the model builds,
    "nome" its display name, "tara" sim when the service sends it the tare command.
    "quadro": "-" when the answer is read as it came; "inicio XXh" when the frame begins at
    the first byte XXh (bytes before it are dropped); "forma REGEX" when the frame has no
    start mark and is found by its shape: every place of the answer where the PCRE2 pattern
    fits (bytes, no UTF) is a frame. "sem_quadro" is the reading of an answer where the
    shape fits nowhere, or that holds two different frames (a number; "-" without a shape).
    "completo": "-" when a frame is whole once its shape fits; else the PCRE2 pattern an
    answer must fit for its frame to be whole (a shape that also admits shorter answers,
    read as they came once the read's wait ends). A frame's reading goes on reading while
    the answer holds no whole frame, until the wait ends.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import IDENTIFIER, DataError, byte_code, cpp_string, tsv_records, write_file  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/scale data (modelos.tsv); edit the data and run "
          "tools/gen/scale/generate.py, not this file")
BASE = "TZUZiBALClass"


def load_modelos():
    rows = tsv_records(HERE, "modelos.tsv", ["ordinal", "modelo", "driver", "nome", "tara", "quadro", "sem_quadro",
                                             "completo"])
    seen = set()
    for i, row in enumerate(rows):
        if row["ordinal"] != str(i):
            raise DataError(f"{row['where']}: ordinal {i} expected")
        if not IDENTIFIER.match(row["modelo"]) or row["modelo"] in seen:
            raise DataError(f"{row['where']}: bad or repeated model name")
        if not IDENTIFIER.match(row["driver"]) or not row["nome"]:
            raise DataError(f"{row['where']}: bad driver class or display name")
        if row["tara"] not in ("sim", "nao"):
            raise DataError(f"{row['where']}: tara must be sim or nao")
        quadro = row["quadro"]
        row["inicio"], row["forma"] = 0, ""
        if quadro.startswith("inicio "):
            row["inicio"] = byte_code(quadro[len("inicio "):], row["where"])
        elif quadro.startswith("forma ") and len(quadro) > len("forma "):
            row["forma"] = quadro[len("forma "):]
        elif quadro != "-":
            raise DataError(f"{row['where']}: quadro is -, inicio XXh or forma REGEX")
        if bool(row["forma"]) != (row["sem_quadro"] != "-"):
            raise DataError(f"{row['where']}: sem_quadro is a number exactly when the frame has a shape")
        if row["forma"]:
            try:
                float(row["sem_quadro"])
            except ValueError:
                raise DataError(f"{row['where']}: sem_quadro must be a number")
        if row["completo"] != "-" and not row["forma"]:
            raise DataError(f"{row['where']}: completo needs a frame shape")
        seen.add(row["modelo"])
    if not rows or rows[0]["driver"] != BASE:
        raise DataError("modelos.tsv: the first model must build the base driver")
    return rows


def gen(out, modelos):
    enum = ", ".join(r["modelo"] for r in modelos)
    h = f"""{MARKER}
#pragma once
// The scale models, in enumeration order (the order is the value the POS sends).
#include <cstdint>
#include <memory>
#include <string>

namespace vx::devices {{

class TZUZiBAL;
class TZUZiBALClass;

enum class TZUZiBALModelo : int32_t {{ {enum} }};
using enum TZUZiBALModelo;
inline constexpr int32_t kNumModelosBAL = {len(modelos)};

// The enumerator's own name ("balToledo"); the first one's for a value outside the table.
std::string ModeloBALToStr(TZUZiBALModelo pModelo);
// The driver class the model builds ("TZUZiBALToledo").
std::string ClasseDriverBAL(TZUZiBALModelo pModelo);
// The driver's display name ("Toledo 2090"); "Generica" outside the table.
std::string NomeModeloBAL(TZUZiBALModelo pModelo);
// The model takes the tare command.
bool ModeloBALComTara(TZUZiBALModelo pModelo);
// How the model's frame is found in an answer: from its start byte (Inicio, 0 for none), or
// by its shape (Forma, a PCRE2 pattern over the bytes, null for none), the answer in which the
// shape fits nowhere, or that holds two different frames, reading SemQuadro. A frame is whole
// once the answer fits Completo (null: once the shape fits); until then, the reading of an
// answer goes on reading what the line brings, up to the end of its wait.
struct TQuadroModeloBAL {{
  char Inicio;
  const char* Forma;
  double SemQuadro;
  const char* Completo;
}};
const TQuadroModeloBAL& QuadroModeloBAL(TZUZiBALModelo pModelo);
// A new driver of the model for the component (the base driver outside the table), with the
// model's frame.
std::unique_ptr<TZUZiBALClass> CriaDriverBAL(TZUZiBAL* pDono, TZUZiBALModelo pModelo);

}}  // namespace vx::devices
"""
    write_file(out, "src/devices/scale/bal_modelos.h", h)

    items = ", ".join(r["modelo"] for r in modelos)
    soap = f"""{MARKER}
#pragma once
// The scale models as the SOAP service carries them: by name.
#include "devices/scale/bal_modelos.h"
#include "platform/soap/types.h"

namespace vx::devices {{

VX_SOAP_ENUM(TZUZiBALModelo, "ZUZiBAL", {items})

}}  // namespace vx::devices
"""
    write_file(out, "src/devices/scale/bal_modelos_soap.h", soap)

    def column(key):
        return "\n".join(f"    {cpp_string(r[key])}," for r in modelos)

    tara = "\n".join(f"    {'true' if r['tara'] == 'sim' else 'false'}," for r in modelos)
    casos = [f"    case {r['modelo']}:\n      driver = std::make_unique<{r['driver']}>(pDono);\n      break;"
             for r in modelos if r["driver"] != BASE]
    quadros = "\n".join(
        f"    {{{'static_cast<char>(0x%02X)' % r['inicio'] if r['inicio'] else '0'}, "
        f"{cpp_string(r['forma']) if r['forma'] else 'nullptr'}, {r['sem_quadro'] if r['forma'] else '0'}, "
        f"{cpp_string(r['completo']) if r['completo'] != '-' else 'nullptr'}}},"
        for r in modelos)
    c = f"""{MARKER}
#include "devices/scale/bal_modelos.h"

#include "devices/scale/bal_outros.h"
#include "devices/scale/bal_toledo.h"
#include "devices/scale/zuzi_bal.h"

namespace vx::devices {{

namespace {{
const char* const kNomesEnumBAL[] = {{
{column("modelo")}
}};
const char* const kClassesBAL[] = {{
{column("driver")}
}};
const char* const kModeloStrBAL[] = {{
{column("nome")}
}};
const bool kTaraBAL[] = {{
{tara}
}};
const TQuadroModeloBAL kQuadrosBAL[] = {{
{quadros}
}};
size_t IndiceModeloBAL(TZUZiBALModelo pModelo) {{
  const auto i = static_cast<int32_t>(pModelo);
  return i >= 0 && i < kNumModelosBAL ? static_cast<size_t>(i) : 0;
}}
}}  // namespace

std::string ModeloBALToStr(TZUZiBALModelo pModelo) {{ return kNomesEnumBAL[IndiceModeloBAL(pModelo)]; }}
std::string ClasseDriverBAL(TZUZiBALModelo pModelo) {{ return kClassesBAL[IndiceModeloBAL(pModelo)]; }}
std::string NomeModeloBAL(TZUZiBALModelo pModelo) {{ return kModeloStrBAL[IndiceModeloBAL(pModelo)]; }}
bool ModeloBALComTara(TZUZiBALModelo pModelo) {{ return kTaraBAL[IndiceModeloBAL(pModelo)]; }}
const TQuadroModeloBAL& QuadroModeloBAL(TZUZiBALModelo pModelo) {{ return kQuadrosBAL[IndiceModeloBAL(pModelo)]; }}

std::unique_ptr<TZUZiBALClass> CriaDriverBAL(TZUZiBAL* pDono, TZUZiBALModelo pModelo) {{
  std::unique_ptr<TZUZiBALClass> driver;
  switch (pModelo) {{
{chr(10).join(casos)}
    default:
      driver = std::make_unique<TZUZiBALClass>(pDono);
      break;
  }}
  driver->SetQuadro(QuadroModeloBAL(pModelo));
  return driver;
}}

}}  // namespace vx::devices
"""
    write_file(out, "src/devices/scale/bal_modelos.cpp", c)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    try:
        modelos = load_modelos()
    except DataError as e:
        print(e)
        return 1
    gen(sys.argv[1], modelos)
    return 0


if __name__ == "__main__":
    sys.exit(main())
