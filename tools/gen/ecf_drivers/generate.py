#!/usr/bin/env python3
"""Writes the code tables of the fiscal printer model drivers from the TSV files beside
this script, one file per table.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

epson_retornos.tsv  codigo  texto
    The Epson printers' return codes: four upper-case hexadecimal digits and the text the
    driver shows for them, byte for byte (typos included). Written to
    src/fiscalprinter/drivers/epson_retornos.inc, sorted by code.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_drivers data ({}); edit the data and run "
          "tools/gen/ecf_drivers/generate.py, not this file")
CODE = re.compile(r"[0-9A-F]{4}\Z")


def epson_retornos():
    rows = {}
    for r in tsv_records(HERE, "epson_retornos.tsv", ["codigo", "texto"]):
        if not CODE.match(r["codigo"]) or r["codigo"] == "0000":
            raise DataError(f"{r['where']}: bad code {r['codigo']!r}")
        if r["codigo"] in rows:
            raise DataError(f"{r['where']}: code {r['codigo']} listed twice")
        if not r["texto"]:
            raise DataError(f"{r['where']}: empty text")
        rows[r["codigo"]] = r["texto"]
    lines = [MARKER.format("epson_retornos.tsv"),
             "// {code, text} of each Epson return code, sorted by code; included where the table is used."]
    for code in sorted(rows, key=lambda c: int(c, 16)):
        lines.append(f"    {{0x{code}, {cpp_string(rows[code])}}},")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/epson_retornos.inc": epson_retornos()}, __doc__))
