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
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import IDENTIFIER, DataError, cpp_string, enumeration_rows, tsv_records, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TIPOS = "src/printing/report/report_tipos.h"
VEICULOS = "src/printing/report/det_veiculos.h"
MARKER = ("// generated from tools/gen/danfe_report data (enums.tsv, det_veiculos.tsv); edit the data and run "
          "tools/gen/danfe_report/generate.py, not this file")


def enumeration(out, type_name, names):
    if len(names) > 32:
        raise DataError(f"{type_name}: a set holds at most 32 members")
    out.append(f"enum class {type_name} : uint8_t {{ {', '.join(names)} }};")
    out.append(f"inline constexpr std::size_t k{type_name}Membros = {len(names)};")
    out.append("")


def produce():
    veiculos = [(r["where"], (r["membro"], r["rotulo"], r["valor"]))
                for r in tsv_records(HERE, "det_veiculos.tsv", ["membro", "rotulo", "valor"])]
    tipos = [MARKER, "#pragma once", "#include <cstddef>", "#include <cstdint>", "",
             "namespace vx::printing {", ""]
    for _, type_name, names in enumeration_rows(HERE, "enums.tsv"):
        enumeration(tipos, type_name, names)
    membros = []
    for where, (membro, rotulo, valor) in veiculos:
        if not IDENTIFIER.match(membro) or membro in membros or not rotulo or not valor:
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
        tabela.append(f"    {{TDetVeiculo::{membro}, {cpp_string(rotulo)},")
        tabela.append(f"     [](const invoice::TveicProd& v) -> std::string {{ return {valor}; }}}},")
    tabela += ["}};", "", "}  // namespace vx::printing"]
    return {TIPOS: tipos, VEICULOS: tabela}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
