#!/usr/bin/env python3
"""Writes the error table of the Yanco fiscal printer driver from erros.tsv beside this script.

Usage: generate.py OUT   (the file is written under OUT at its repository path)

erros.tsv  codigo  texto
    The two-digit error codes that the printer answers in place of a payload, with their
    texts byte for byte. "00" (success) is not listed.

Written to src/fiscalprinter/drivers/yanco/yanco_erros.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_yanco data (erros.tsv); edit the data and run "
          "tools/gen/ecf_yanco/generate.py, not this file")


def erros():
    rows = {}
    for r in tsv_records(HERE, "erros.tsv", ["codigo", "texto"]):
        if not re.fullmatch(r"[0-9]{2}", r["codigo"]) or r["codigo"] == "00" or r["codigo"] in rows \
                or not r["texto"]:
            raise DataError(f"{r['where']}: a code is two digits, not 00, listed once, with a text")
        rows[r["codigo"]] = r["texto"]
    return rows


def produto():
    lines = [MARKER,
             "// {code, text} sorted by code; \"00\" (success) is not listed.",
             "constexpr TYancoErro kYancoErros[] = {"]
    for codigo, texto in sorted(erros().items()):
        lines.append(f"    {{\"{codigo}\", {cpp_string(texto)}}},")
    lines.append("};")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/yanco/yanco_erros.inc": produto()}, __doc__))
