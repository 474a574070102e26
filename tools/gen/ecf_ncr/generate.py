#!/usr/bin/env python3
"""Writes the tables of the NCR 7167/7197 fiscal printer protocol from the TSV files beside
this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

larguras.tsv  codigo  larguras
    The widths of the fixed-width fields of a data answer, by the command code answered
    (decimal, 0-255): the widths in order, separated by commas. A code not listed has no fields.
retornos.tsv  classe  codigos  descricao
    The printer's return codes of an error answer (CAN): the class byte, then "*" for a text
    that holds for every code of the class, or the code bytes as a list of numbers and ranges
    ("0-8,16,32"); descricao is the text, byte for byte, and may be empty (the printer's manual
    names the code without a text we can give; such a code reads as an unknown one).

Written to src/fiscalprinter/drivers/ncr/ncr_tabelas.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_ncr data (larguras.tsv, retornos.tsv); edit the data and run "
          "tools/gen/ecf_ncr/generate.py, not this file")
MAX_CAMPOS = 16


def byte(text, where):
    if not re.fullmatch(r"[0-9]{1,3}", text) or int(text) > 255:
        raise DataError(f"{where}: '{text}' is not a byte value")
    return int(text)


def larguras():
    rows = {}
    for r in tsv_records(HERE, "larguras.tsv", ["codigo", "larguras"]):
        codigo = byte(r["codigo"], r["where"])
        cells = r["larguras"].split(",")
        if codigo in rows or not 0 < len(cells) <= MAX_CAMPOS:
            raise DataError(f"{r['where']}: repeated code or 1 to {MAX_CAMPOS} widths expected")
        rows[codigo] = [byte(c, r["where"]) for c in cells]
        if 0 in rows[codigo]:
            raise DataError(f"{r['where']}: a width of 0")
    return rows


def codigos(text, where):
    if text == "*":
        return [-1]
    out = []
    for part in text.split(","):
        ends = part.split("-")
        if len(ends) > 2:
            raise DataError(f"{where}: bad range '{part}'")
        first, last = byte(ends[0], where), byte(ends[-1], where)
        if last < first:
            raise DataError(f"{where}: empty range '{part}'")
        out.extend(range(first, last + 1))
    return out


def retornos():
    rows = {}
    for r in tsv_records(HERE, "retornos.tsv", ["classe", "codigos", "descricao"]):
        classe = byte(r["classe"], r["where"])
        for codigo in codigos(r["codigos"], r["where"]):
            if (classe, codigo) in rows or (classe, -1) in rows or (codigo == -1 and any(c == classe for c, _ in rows)):
                raise DataError(f"{r['where']}: class {classe} code {codigo} given twice")
            rows[(classe, codigo)] = r["descricao"]
    return rows


def produto():
    ret = retornos()
    classes = len({c for c, _ in ret})
    lines = [MARKER,
             "// {command code, number of fields, field widths} sorted by code.",
             "constexpr TNCRLarguras kNCRLarguras[] = {"]
    for codigo, ws in sorted(larguras().items()):
        lines.append(f"    {{{codigo}, {len(ws)}, {{{', '.join(str(w) for w in ws)}}}}},")
    lines += ["};",
              f"// {{class, code (-1: every code of the class), description}} sorted by class and code; "
              f"{len(ret)} rows in {classes} classes.",
              "constexpr TNCRRetorno kNCRRetornos[] = {"]
    for (classe, codigo), texto in sorted(ret.items()):
        lines.append(f"    {{{classe}, {codigo}, {cpp_string(texto)}}},")
    lines.append("};")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/ncr/ncr_tabelas.inc": produto()}, __doc__))
