#!/usr/bin/env python3
"""Writes the tables of the ESC/ECF fiscal printer driver from the TSV files beside this
script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

categorias.tsv  categoria  motivo  texto
    The printer's error categories (1-16) and their reasons, texts byte for byte (trailing
    blanks included): reason 0 is the category's own text; a reason not listed has no text.
    Written to src/fiscalprinter/drivers/escecf/escecf_categorias.inc as {category, reason, text}
    entries sorted by category and reason.
leituras.tsv  leitura  registrador  posicao  forma
    The getters that read one information register: the getter's name, the register text,
    the answer parameter it takes (from 0; "-" for the whole register text) and its form:
    texto (the parameter as it comes), valor (an amount in hundredths), registro (the whole
    text). Written to src/fiscalprinter/drivers/escecf/escecf_leituras.inc as
    ESCECF_LEITURA(form, getter, register, position) lines, position -1 for the whole text.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_escecf data ({}); edit the data and run "
          "tools/gen/ecf_escecf/generate.py, not this file")


def categorias():
    rows = {}
    for r in tsv_records(HERE, "categorias.tsv", ["categoria", "motivo", "texto"]):
        if not r["categoria"].isdigit() or not 1 <= int(r["categoria"]) <= 255 or not r["motivo"].isdigit() \
                or int(r["motivo"]) > 255 or not r["texto"]:
            raise DataError(f"{r['where']}: bad row")
        chave = (int(r["categoria"]), int(r["motivo"]))
        if chave in rows:
            raise DataError(f"{r['where']}: category and reason listed twice")
        rows[chave] = r["texto"]
    for c, m in rows:
        if m and (c, 0) not in rows:
            raise DataError(f"categorias.tsv: reason {m} of category {c}, which has no text of its own")
    lines = [MARKER.format("categorias.tsv"),
             "// {category, reason, text} sorted by category and reason; reason 0 is the category's text."]
    lines += [f"    {{{c}, {m}, {cpp_string(rows[(c, m)])}}}," for c, m in sorted(rows)]
    return "\n".join(lines) + "\n"


def leituras():
    formas = {"texto", "valor", "registro"}
    vistos = set()
    lines = [MARKER.format("leituras.tsv"),
             "// Define ESCECF_LEITURA(form, getter, register, position) before including."]
    for r in tsv_records(HERE, "leituras.tsv", ["leitura", "registrador", "posicao", "forma"]):
        if not re.fullmatch(r"Get[A-Za-z]+", r["leitura"]) or r["leitura"] in vistos or r["forma"] not in formas \
                or not re.fullmatch(r"[0-9]+(\|[0-9]+)?", r["registrador"]):
            raise DataError(f"{r['where']}: bad or repeated row")
        if (r["forma"] == "registro") != (r["posicao"] == "-") or (r["posicao"] != "-" and not r["posicao"].isdigit()):
            raise DataError(f"{r['where']}: the whole register text has position '-', and only it")
        vistos.add(r["leitura"])
        pos = -1 if r["posicao"] == "-" else int(r["posicao"])
        lines.append(f"ESCECF_LEITURA({r['forma']}, {r['leitura']}, {cpp_string(r['registrador'])}, {pos})")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/escecf/escecf_categorias.inc": categorias(),
                          "src/fiscalprinter/drivers/escecf/escecf_leituras.inc": leituras()},
                 __doc__))
