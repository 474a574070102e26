#!/usr/bin/env python3
"""Writes the DANFE printers' enumerations (src/printing/report/report_tipos.h) and the
table of the vehicle details (src/printing/report/det_veiculos.h) from the tables beside
this script.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

enums.tsv         type  values
    One row per enumeration; values are its enumerators, separated by blanks, in ordinal
    order from 0 (a set of them keeps member n in bit n).
det_veiculos.tsv  membro  rotulo  valor
    The vehicle details in member order, bit 0 first: the member of TDetVeiculo, its
    printed label (kept byte for byte, trailing blank included) and the C++ expression of
    its printed value over `v`, the item's invoice::TveicProd.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, tsv_rows, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
TIPOS = "src/printing/report/report_tipos.h"
VEICULOS = "src/printing/report/det_veiculos.h"
MARKER = ("// generated from tools/gen/danfe_report data (enums.tsv, det_veiculos.tsv); edit the data and run "
          "tools/gen/danfe_report/generate.py, not this file")


def read_tsv(name, columns):
    rows = []
    for number, cells in tsv_rows(os.path.join(HERE, name), columns, name):
        if len(cells) != len(columns):
            raise DataError(f"{name}:{number}: expected {len(columns)} cells")
        rows.append((f"{name}:{number}", cells))
    return rows


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def enumeration(out, type_name, names):
    if len(names) > 32:
        raise DataError(f"{type_name}: a set holds at most 32 members")
    out.append(f"enum class {type_name} : uint8_t {{ {', '.join(names)} }};")
    out.append(f"inline constexpr std::size_t k{type_name}Membros = {len(names)};")
    out.append("")


def produce():
    veiculos = read_tsv("det_veiculos.tsv", ["membro", "rotulo", "valor"])
    tipos = [MARKER, "#pragma once", "#include <cstddef>", "#include <cstdint>", "",
             "namespace vx::printing {", ""]
    seen = set()
    for where, (type_name, values) in read_tsv("enums.tsv", ["type", "values"]):
        names = values.split()
        if not NAME.match(type_name) or not names or not all(NAME.match(n) for n in names):
            raise DataError(f"{where}: bad enumeration")
        if type_name in seen:
            raise DataError(f"{where}: {type_name} declared twice")
        seen.add(type_name)
        enumeration(tipos, type_name, names)
    membros = []
    for where, (membro, rotulo, valor) in veiculos:
        if not NAME.match(membro) or membro in membros or not rotulo or not valor:
            raise DataError(f"{where}: bad or repeated member, or no label or value")
        membros.append(membro)
    enumeration(tipos, "TDetVeiculo", membros)
    tipos.append("}  // namespace vx::printing")

    tabela = [MARKER, "#pragma once", "#include <array>", "#include <string>", "#include <string_view>", "",
              '#include "invoice/model/nfe_itens.h"', '#include "invoice/vocab/nfe_codigos.h"',
              '#include "printing/report/report_tipos.h"', "", "namespace vx::printing {", "",
              "struct TDetVeiculoLinha {",
              "  TDetVeiculo Membro;",
              "  std::string_view Rotulo;",
              "  std::string (*Valor)(const invoice::TveicProd& v);",
              "};", "",
              "// One line per member of TDetVeiculo, in member order.",
              f"inline constexpr std::array<TDetVeiculoLinha, {len(membros)}> kDetVeiculos = {{{{"]
    for _, (membro, rotulo, valor) in veiculos:
        tabela.append(f"    {{TDetVeiculo::{membro}, {literal(rotulo)},")
        tabela.append(f"     [](const invoice::TveicProd& v) -> std::string {{ return {valor}; }}}},")
    tabela += ["}};", "", "}  // namespace vx::printing"]
    return {TIPOS: tipos, VEICULOS: tabela}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
