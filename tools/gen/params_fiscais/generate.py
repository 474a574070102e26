#!/usr/bin/env python3
"""Writes src/invoice/facade/params_fiscais_tabela.h, the fiscal documents each state permits
(permissoes.tsv, one state a row) and the query keys of ParametrosFiscais (chaves.tsv).

Usage: generate.py OUT
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = "src/invoice/facade/params_fiscais_tabela.h"


def rows(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as fh:
        return [line.rstrip("\n").split("\t") for line in fh if line.strip() and not line.startswith("#")]


def produce():
    out = [
        "#pragma once",
        "// generated from tools/gen/params_fiscais/*.tsv by tools/gen/params_fiscais/generate.py; do not edit.",
        "#include <array>",
        "#include <cstdint>",
        "#include <string_view>",
        "",
        "namespace vx::invoice {",
        "",
        "// One state's row; each set is stored in one byte (models: bit 0 mf2D, 1 mf55, 2 mf65, 3 mf59,",
        "// 4 mf58; contingencies: bit 0 ct65Offline, 1 ct55Contingencia, 2 ct58Contingencia).",
        "struct TLinhaFiscal {",
        "  std::string_view UF;",
        "  uint8_t pModelos;",
        "  uint8_t pContingencias;",
        "  uint8_t pModeloPadraoCFe;",
        "  uint8_t pContingenciaPadraoCFe;",
        "};",
        "",
    ]
    perm = rows("permissoes.tsv")
    out.append(f"inline constexpr std::array<TLinhaFiscal, {len(perm)}> ARRAY_PERMISSOES = {{{{")
    for uf, m, c, pm, pc in perm:
        out.append(f'    {{"{uf}", {m}, {c}, {pm}, {pc}}},')
    out.append("}};")
    out.append("")
    out.append("// A query key: whether the element (its bit) is in the models' set or the contingencies' set.")
    out.append("struct TChaveFiscal {")
    out.append("  std::string_view Chave;")
    out.append("  bool Contingencia;")
    out.append("  uint8_t Bit;")
    out.append("};")
    keys = rows("chaves.tsv")
    out.append(f"inline constexpr std::array<TChaveFiscal, {len(keys)}> CHAVES_FISCAIS = {{{{")
    for k, s, b in keys:
        out.append(f'    {{"{k}", {"true" if s == "pContingencias" else "false"}, {b}}},')
    out.append("}};")
    out.append("")
    out.append("}  // namespace vx::invoice")
    return {TARGET: out}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
