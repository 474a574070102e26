#!/usr/bin/env python3
"""Writes the status tables of the ICash fiscal printer driver from the TSV files beside
this script.

Usage: generate.py OUT   (the file is written under OUT at its repository path)

st1.tsv  codigo  texto
    The printer-state byte (ST1) of every answer and its text, byte for byte.
st2.tsv  codigo  texto
    The error byte (ST2) of every answer and its text; a byte listed with the text "-" is
    success.

A code is one printable character, or two hexadecimal digits and "h" for a byte that is
awkward in a data file (00h, the blank 20h). Codes are case-sensitive.

Written to src/fiscalprinter/drivers/icash/icash_status.inc.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, byte_code, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_icash data (st1.tsv, st2.tsv); edit the data and run "
          "tools/gen/ecf_icash/generate.py, not this file")


def tabela(name):
    rows = {}
    for r in tsv_records(HERE, name, ["codigo", "texto"]):
        b = byte_code(r["codigo"], r["where"])
        if b in rows or not r["texto"]:
            raise DataError(f"{r['where']}: repeated code or empty text")
        rows[b] = "" if r["texto"] == "-" else r["texto"]
    return rows


def produto():
    lines = [MARKER]
    for nome, arquivo, nota in (("kICashST1", "st1.tsv", "printer state; an empty text is no state to tell"),
                                ("kICashST2", "st2.tsv", "error; an empty text is success")):
        lines += [f"// {{byte, text}} of {arquivo[:3].upper()}, sorted by byte: {nota}.",
                  f"constexpr TICashStatus {nome}[] = {{"]
        for b, texto in sorted(tabela(arquivo).items()):
            lines.append(f"    {{0x{b:02X}, {cpp_string(texto)}}},")
        lines.append("};")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/icash/icash_status.inc": produto()}, __doc__))
