#!/usr/bin/env python3
"""Writes the tables of the Quattro fiscal printer driver from the TSV files beside this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

erros.tsv  codigo  texto
    The message of each error code a ".-" answer carries in the three characters before its
    final "}" (decimal, 1 to 99, each once), byte for byte. A code not listed takes the
    answer's own text instead.
cheques.tsv  banco  formato
    The built-in cheque formats, in the order they are searched: the bank's three digits and
    its format digits. A bank may be listed more than once; its first row is the one used.

Written to src/fiscalprinter/drivers/quattro/quattro_tabelas.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_quattro data (erros.tsv, cheques.tsv); edit the data and run "
          "tools/gen/ecf_quattro/generate.py, not this file")


def erros():
    rows = {}
    for r in tsv_records(HERE, "erros.tsv", ["codigo", "texto"]):
        if (not r["codigo"].isdigit() or not 1 <= int(r["codigo"]) <= 99 or int(r["codigo"]) in rows
                or not r["texto"].strip()):
            raise DataError(f"{r['where']}: bad or repeated code, or an empty text")
        rows[int(r["codigo"])] = r["texto"]
    return rows


def cheques():
    rows = []
    for r in tsv_records(HERE, "cheques.tsv", ["banco", "formato"]):
        if not re.fullmatch(r"\d{3}", r["banco"]) or not re.fullmatch(r"\d+", r["formato"]):
            raise DataError(f"{r['where']}: the bank must be three digits and the format digits")
        rows.append(r["banco"] + r["formato"])
    return rows


def produto():
    rows = erros()
    lines = [MARKER,
             "// {code, text} sorted by code.",
             "constexpr TQuattroErro kQuattroErros[] = {"]
    lines += [f"    {{{c}, {cpp_string(rows[c])}}}," for c in sorted(rows)]
    lines += ["};",
              "// The built-in cheque formats in search order: the bank's three digits, then its format.",
              "constexpr const char* kQuattroCheques[] = {"]
    lines += [f"    {cpp_string(c)}," for c in cheques()]
    lines += ["};"]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/quattro/quattro_tabelas.inc": produto()}, __doc__))
