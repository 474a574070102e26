#!/usr/bin/env python3
"""Writes the tables of the Mecaf fiscal printer driver from the TSV files beside this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

erros.tsv  codigo  texto
    The texts of the two-digit codes after a "-" answer (decimal), byte for byte: the quoting
    characters of codes 5, 6 and 14 are the grave (60h) and acute (B4h) accents. "{n}" stands
    for the code in decimal; the row "outro" is the text of every code not listed, 0 included.
registradores.tsv  getter  registro  inicio  fim  leitura
    The getters that read one field of a printer register ("34M" + the two-digit register):
    the field's first and last characters, counted from 1 in the answer without STX and ETX,
    and how it is read: "texto" (unchanged), "inteiro N" (an integer, 0 when not one,
    zero-filled to N), "centavos" (an amount in cents, refused when not digits) or "centavos ou
    brancos" (the same, an all-blank field being 0: a totaliser the printer has not used yet).

Written to src/fiscalprinter/drivers/mecaf/mecaf_tabelas.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_mecaf data (erros.tsv, registradores.tsv); edit the data and run "
          "tools/gen/ecf_mecaf/generate.py, not this file")


def erros():
    rows = {}
    outro = None
    for r in tsv_records(HERE, "erros.tsv", ["codigo", "texto"]):
        texto = r["texto"]
        if not texto or re.search(r"\{(?!n\})", texto):
            raise DataError(f"{r['where']}: empty text or a placeholder other than {{n}}")
        if r["codigo"] == "outro":
            if outro is not None:
                raise DataError(f"{r['where']}: 'outro' listed twice")
            outro = texto
            continue
        if not r["codigo"].isdigit() or not 1 <= int(r["codigo"]) <= 99 or int(r["codigo"]) in rows:
            raise DataError(f"{r['where']}: bad or repeated code")
        rows[int(r["codigo"])] = texto
    if outro is None:
        raise DataError("erros.tsv: the row 'outro' is missing")
    return rows, outro


def registradores():
    rows = []
    nomes = set()
    for r in tsv_records(HERE, "registradores.tsv", ["getter", "registro", "inicio", "fim", "leitura"]):
        m = re.fullmatch(r"(texto|centavos ou brancos|centavos|inteiro (\d+))", r["leitura"])
        if (not re.fullmatch(r"Get\w+", r["getter"]) or r["getter"] in nomes or not m
                or not r["registro"].isdigit() or not 0 <= int(r["registro"]) <= 99
                or not r["inicio"].isdigit() or not r["fim"].isdigit()
                or not 6 <= int(r["inicio"]) <= int(r["fim"])):
            raise DataError(f"{r['where']}: bad or repeated row")
        nomes.add(r["getter"])
        tipo = {"texto": "'T'", "centavos": "'C'", "centavos ou brancos": "'B'"}.get(m.group(1), "'I'")
        zeros = int(m.group(2)) if m.group(2) else 0
        inicio, fim = int(r["inicio"]), int(r["fim"])
        rows.append(f"constexpr TMecafRegistro kMecaf{r['getter']}{{{int(r['registro'])}, {inicio}, "
                    f"{fim - inicio + 1}, {tipo}, {zeros}}};")
    return rows


def produto():
    rows, outro = erros()
    lines = [MARKER,
             "// {code, text} sorted by code.",
             "constexpr TMecafErro kMecafErros[] = {"]
    lines += [f"    {{{c}, {cpp_string(rows[c])}}}," for c in sorted(rows)]
    lines += ["};", "// The text of a code not listed above; \"{n}\" is the code in decimal.",
              f"constexpr const char* kMecafErroOutro = {cpp_string(outro)};",
              "// The register field each getter reads: {register, first character, length, 'T' text,",
              "// 'I' integer zero-filled to the last value, 'C' amount in cents, 'B' amount in cents or",
              "// all blanks for 0}."]
    lines += registradores()
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/mecaf/mecaf_tabelas.inc": produto()}, __doc__))
