#!/usr/bin/env python3
"""Writes the tables of the Sweda fiscal printer driver from the TSV files beside this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

Generations are written as letters: A, B, C, D and ST (swdA ... swdST, in that order); a
range "B-D" holds every generation from the first to the last.

submodelos.tsv  letra  submodelo
    The sub-model name of each model letter the printer reports.
campos.tsv  campo  geracoes  consulta  posicao  tamanho
    The fields read from the information answers: field name, generations, query code,
    position (from 1) and length. A field listed twice for the same generation is the sum
    of both (the cancellations). The user-record fields are given for "29H"; the records
    "29I" to "29L" share its layout.
consultas.tsv  tabela  geracoes  consulta  posicao  tamanho  forma
    The queries that read a table, in the order they are sent, and the part each one gives:
    forma "parte" takes the slice as it comes; "flagN" takes a 15-character description at
    the position with its flag at position N (a flag missing from the answer counts as
    "S"); "totais12" takes the slice as 12-digit totals, each preceded by "0000".
All three are written to src/fiscalprinter/drivers/sweda/sweda_tabelas.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_sweda data (submodelos.tsv, campos.tsv, consultas.tsv); edit the data "
          "and run tools/gen/ecf_sweda/generate.py, not this file")
GERACOES = ["A", "B", "C", "D", "ST"]


def geracoes(r):
    de, _, ate = r["geracoes"].partition("-")
    ate = ate or de
    if de not in GERACOES or ate not in GERACOES or GERACOES.index(de) > GERACOES.index(ate):
        raise DataError(f"{r['where']}: bad generations {r['geracoes']!r}")
    return f"swd{de}", f"swd{ate}"


def numeros(r):
    if not r["posicao"].isdigit() or not r["tamanho"].isdigit() or int(r["posicao"]) < 1 or int(r["tamanho"]) < 1:
        raise DataError(f"{r['where']}: bad position or length")
    if not re.fullmatch(r"2[79][0-9A-Z]", r["consulta"]):
        raise DataError(f"{r['where']}: bad query {r['consulta']!r}")
    return int(r["posicao"]), int(r["tamanho"])


def tabelas():
    lines = [MARKER, "// Included by sweda_comum.h, inside the driver's namespace.",
             "// {model letter, sub-model name}"]
    lines.append("inline constexpr SwedaSubModelo kSwedaSubModelos[] = {")
    letras = set()
    for r in tsv_records(HERE, "submodelos.tsv", ["letra", "submodelo"]):
        if not re.fullmatch(r"[A-Z]", r["letra"]) or r["letra"] in letras or not r["submodelo"]:
            raise DataError(f"{r['where']}: bad or repeated letter")
        letras.add(r["letra"])
        lines.append(f"    {{'{r['letra']}', {cpp_string(r['submodelo'])}}},")
    lines.append("};")

    lines.append("// {field, first and last generation, query, position, length}")
    lines.append("inline constexpr SwedaCampoDef kSwedaCampos[] = {")
    for r in tsv_records(HERE, "campos.tsv", ["campo", "geracoes", "consulta", "posicao", "tamanho"]):
        if not re.fullmatch(r"[A-Za-z]+", r["campo"]):
            raise DataError(f"{r['where']}: bad field name")
        de, ate = geracoes(r)
        p, n = numeros(r)
        lines.append(f"    {{{cpp_string(r['campo'])}, {de}, {ate}, {cpp_string(r['consulta'])}, {p}, {n}}},")
    lines.append("};")

    lines.append("// {table, first and last generation, query, position, length, flag position (0: none),")
    lines.append("// twelve-digit totals}")
    lines.append("inline constexpr SwedaConsultaDef kSwedaConsultas[] = {")
    for r in tsv_records(HERE, "consultas.tsv", ["tabela", "geracoes", "consulta", "posicao", "tamanho", "forma"]):
        if not re.fullmatch(r"[A-Za-z]+", r["tabela"]):
            raise DataError(f"{r['where']}: bad table name")
        de, ate = geracoes(r)
        p, n = numeros(r)
        forma = r["forma"]
        m = re.fullmatch(r"flag([0-9]+)", forma)
        if forma not in ("parte", "totais12") and not m:
            raise DataError(f"{r['where']}: bad form {forma!r}")
        if m and n != 15:
            raise DataError(f"{r['where']}: a description with a flag is 15 characters")
        flag = int(m.group(1)) if m else 0
        totais = "true" if forma == "totais12" else "false"
        lines.append(f"    {{{cpp_string(r['tabela'])}, {de}, {ate}, {cpp_string(r['consulta'])}, {p}, {n}, {flag}, "
                     f"{totais}}},")
    lines.append("};")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/sweda/sweda_tabelas.inc": tabelas()}, __doc__))
