#!/usr/bin/env python3
"""Writes src/dataload/tabelas_carga_dados.h, the catalogue of the back-office load's
tables, from tabelas.tsv beside this script.

Usage: generate.py OUT   (the file is written under OUT at its repository path)

tabelas.tsv  code  name  description  also  lookup
    One row per table code, in ascending order. "name" is the lower-case table name,
    "description" the text shown in the load status (may be empty), "also" a further
    lower-case name that gives the same code, and "lookup" yes when the name turns back
    into the code (no for names that only label a code).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, run, tsv_rows  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = "src/dataload/tabelas_carga_dados.h"
NAME = re.compile(r"[a-z][a-z0-9]*\Z")


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def load():
    columns = ["code", "name", "description", "also", "lookup"]
    rows = []
    names = set()
    for number, cells in tsv_rows(os.path.join(HERE, "tabelas.tsv"), columns, "tabelas.tsv"):
        code, name, description, also, lookup = cells + [""] * (len(columns) - len(cells))
        where = f"tabelas.tsv:{number}"
        if not re.fullmatch(r"[1-9][0-9]*", code):
            raise DataError(f"{where}: the code is a positive number")
        if rows and int(code) <= rows[-1][0]:
            raise DataError(f"{where}: codes must ascend")
        if not NAME.match(name) or (also and not NAME.match(also)):
            raise DataError(f"{where}: names are lower-case letters and digits")
        if lookup not in ("yes", "no"):
            raise DataError(f"{where}: lookup is yes or no")
        for n in (name, also):
            if n and n in names:
                raise DataError(f"{where}: the name {n!r} is given twice")
            names.add(n)
        rows.append((int(code), name, description, also, lookup == "yes"))
    return rows


def produce():
    rows = load()
    out = [
        "// generated from tools/gen/tabelas_carga/tabelas.tsv by tools/gen/tabelas_carga/generate.py; edit those, not this file",
        "#pragma once",
        "#include <array>",
        "#include <cstdint>",
        "#include <string_view>",
        "",
        "namespace vx::dataload {",
        "",
        "struct TTabelaCargaLinha {",
        "  int32_t Codigo;",
        "  std::string_view Nome;",
        "  std::string_view Descricao;",
        "};",
        "",
        "// Every table code in ascending order.",
        f"inline constexpr std::array<TTabelaCargaLinha, {len(rows)}> kTabelasCarga{{{{",
    ]
    out += [f"    {{{code}, {literal(name)}, {literal(description)}}}," for code, name, description, _, _ in rows]
    out += ["}};", ""]
    lookups = [(name, code) for code, name, _, _, lookup in rows if lookup]
    lookups += [(also, code) for code, _, _, also, _ in rows if also]
    lookups.sort()
    out += [
        "struct TTabelaCargaNome {",
        "  std::string_view Nome;",
        "  int32_t Codigo;",
        "};",
        "",
        "// The lower-case names that turn back into a code, in ascending order of name.",
        f"inline constexpr std::array<TTabelaCargaNome, {len(lookups)}> kCodigosTabelaCarga{{{{",
    ]
    out += [f"    {{{literal(name)}, {code}}}," for name, code in lookups]
    out += ["}};", "", "}  // namespace vx::dataload"]
    return {TARGET: out}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
