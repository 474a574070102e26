#!/usr/bin/env python3
"""Writes src/invoice/component/dfe_tabelas.h, the code lists of the fiscal field checks,
from the lists beside this script (one code a line; '#' lines are comments).

Usage: generate.py OUT
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = "src/invoice/component/dfe_tabelas.h"
LISTS = [
    ("kDFeCodigosUF", "codigos_uf.tsv", "State codes accepted in keys and fields."),
    ("kDFeMunicipiosEspeciais", "municipios_fora_da_regra.tsv", "Municipalities outside the check-digit rule."),
    ("kDFePaises", "paises.tsv", "Country codes listed as valid."),
    ("kDFeCListServ", "servicos.tsv", "Service-list items, without dots."),
]


def read(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as fh:
        return [int(line.strip()) for line in fh if line.strip() and not line.startswith("#")]


def main():
    out = [
        "#pragma once",
        "// generated from tools/gen/dfe_tabelas/*.tsv by tools/gen/dfe_tabelas/generate.py; do not edit.",
        "#include <array>",
        "",
        "namespace vx::invoice {",
        "",
    ]
    for name, source, comment in LISTS:
        values = read(source)
        out.append(f"// {comment}")
        out.append(f"inline constexpr std::array<int, {len(values)}> {name} = {{")
        for i in range(0, len(values), 12):
            out.append("    " + ", ".join(str(v) for v in values[i:i + 12]) + ",")
        out.append("};")
        out.append("")
    out.append("}  // namespace vx::invoice")
    path = os.path.join(sys.argv[1], TARGET)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
