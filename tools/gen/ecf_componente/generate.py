#!/usr/bin/env python3
"""Writes the fiscal printer component's tables: the printer models with the driver class
each one builds (modelos.tsv), and the readers that name themselves in the printer log
before asking the driver (leituras.tsv).

Usage: generate.py OUT   (each file is written under OUT at its repository path)

modelos.tsv   ordinal  modelo  driver
    One row per model, in enumeration order; "driver" is the class the model builds
    (empty: the model builds none).
leituras.tsv  operacao  tipo  driver  log  regra  tratamento  interface
    One row per reader: the component operation, its C++ result type, the driver
    operation it asks, the log name, the naming rule ("sempre": always; "se_vazio": only
    when no name is pending) and the treatment of the answer ("apara": trimmed,
    "duas_casas": rounded to 2 decimals with ties to even, empty: as it comes); "interface"
    is "componente" for the readers the drivers reach through IZUZiECFComponente.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, tsv_records, write_file  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_componente data ({}); edit the data and run "
          "tools/gen/ecf_componente/generate.py, not this file")
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")


def read_tsv(name, columns):
    return tsv_records(HERE, name, columns)


def load_modelos():
    rows = read_tsv("modelos.tsv", ["ordinal", "modelo", "driver"])
    seen = set()
    for i, row in enumerate(rows):
        if row["ordinal"] != str(i):
            raise DataError(f"{row['where']}: ordinal {i} expected")
        if not NAME.match(row["modelo"]) or row["modelo"] in seen:
            raise DataError(f"{row['where']}: bad or repeated model name")
        if row["driver"] and not NAME.match(row["driver"]):
            raise DataError(f"{row['where']}: bad driver class name")
        seen.add(row["modelo"])
    return rows


def load_leituras():
    rows = read_tsv("leituras.tsv", ["operacao", "tipo", "driver", "log", "regra", "tratamento", "interface"])
    seen = set()
    for row in rows:
        if not NAME.match(row["operacao"]) or row["operacao"] in seen:
            raise DataError(f"{row['where']}: bad or repeated operation")
        seen.add(row["operacao"])
        if not NAME.match(row["driver"]):
            raise DataError(f"{row['where']}: bad driver operation")
        if row["regra"] not in ("sempre", "se_vazio"):
            raise DataError(f"{row['where']}: rule must be sempre or se_vazio")
        if row["tratamento"] not in ("", "apara", "duas_casas"):
            raise DataError(f"{row['where']}: treatment must be empty, apara or duas_casas")
        if row["interface"] not in ("", "componente"):
            raise DataError(f"{row['where']}: interface must be empty or componente")
        if row["tratamento"] == "duas_casas" and row["tipo"] != "double":
            raise DataError(f"{row['where']}: duas_casas needs a double")
    return rows


def gen_modelos(out, modelos):
    m = MARKER.format("modelos.tsv")
    enum = ", ".join(r["modelo"] for r in modelos)
    h = f"""{m}
#pragma once
// The fiscal printer models the component knows, in enumeration order (the order is the
// stored value), and the driver class each one builds.
#include <cstdint>
#include <string>

namespace vx::fiscalprinter {{

enum class DUVIvUZEModelo : int32_t {{ {enum} }};
using enum DUVIvUZEModelo;
inline constexpr int32_t kNumModelosECF = {len(modelos)};

// The enumerator's own name ("ecfEpson").
std::string ModeloToStr(DUVIvUZEModelo modelo);
// The driver class the model builds; empty when it builds none.
std::string ClasseDriverModelo(DUVIvUZEModelo modelo);

}}  // namespace vx::fiscalprinter
"""
    write_file(out, "src/fiscalprinter/component/modelos.h", h)
    nomes = "\n".join(f'      "{r["modelo"]}",' for r in modelos)
    classes = "\n".join(f'      "{r["driver"]}",' for r in modelos)
    c = f"""{m}
#include "fiscalprinter/component/modelos.h"

namespace vx::fiscalprinter {{

namespace {{
const char* const kNomes[] = {{
{nomes}
}};
const char* const kClasses[] = {{
{classes}
}};
size_t Indice(DUVIvUZEModelo modelo) {{
  const auto i = static_cast<int32_t>(modelo);
  return i >= 0 && i < kNumModelosECF ? static_cast<size_t>(i) : 0;
}}
}}  // namespace

std::string ModeloToStr(DUVIvUZEModelo modelo) {{ return kNomes[Indice(modelo)]; }}
std::string ClasseDriverModelo(DUVIvUZEModelo modelo) {{ return kClasses[Indice(modelo)]; }}

}}  // namespace vx::fiscalprinter
"""
    write_file(out, "src/fiscalprinter/component/modelos.cpp", c)


def gen_leituras(out, leituras):
    m = MARKER.format("leituras.tsv")
    decl = [m, "// The readers that name themselves in the printer log, included inside DUVIvUZE."]
    for r in leituras:
        # The readers the drivers reach through IZUZiECFComponente override it.
        decl.append(f"  {r['tipo']} {r['operacao']}(){' override' if r['interface'] else ''};")
    write_file(out, "src/fiscalprinter/component/leituras.inc", "\n".join(decl) + "\n")
    body = [m, '#include "fiscalprinter/component/ecf.h"', "", '#include "platform/text.h"', "",
            "namespace vx::fiscalprinter {", ""]
    for r in leituras:
        nomeia = "ComandoLOG" if r["regra"] == "sempre" else "ComandoLOGSeVazio"
        chamada = f"fsECF->{r['driver']}()"
        if r["tratamento"] == "apara":
            chamada = f"platform::Trim({chamada})"
        elif r["tratamento"] == "duas_casas":
            chamada = f"ArredondaPar({chamada}, 2)"
        body.append(f"{r['tipo']} DUVIvUZE::{r['operacao']}() {{")
        body.append(f'  {nomeia}("{r["log"]}");')
        body.append(f"  return {chamada};")
        body.append("}")
        body.append("")
    body.append("}  // namespace vx::fiscalprinter")
    write_file(out, "src/fiscalprinter/component/leituras.cpp", "\n".join(body) + "\n")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    try:
        modelos = load_modelos()
        leituras = load_leituras()
    except DataError as e:
        print(e)
        return 1
    gen_modelos(sys.argv[1], modelos)
    gen_leituras(sys.argv[1], leituras)
    return 0


if __name__ == "__main__":
    sys.exit(main())
