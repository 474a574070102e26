#!/usr/bin/env python3
"""Writes the tables of the Schalter fiscal printer driver from the TSV files beside this
script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

erros.tsv  codigo  texto
    The texts of the printer's one-byte answer codes (decimal), byte for byte: "{n}" stands
    for the code in decimal, "{m}" for the model text. The row "outro" is the text of every
    code not listed. Codes 0 (no error) are not listed.
respostas.tsv  comando  bytes  conteudo
    The length of the answer of each query, by the command's first byte (hexadecimal);
    every other command answers one status byte. The third column says what the answer
    holds, for the reader only.

Written to src/fiscalprinter/drivers/schalter/schalter_tabelas.inc (both tables) and, for the fake
printer, which may not reach into the product, the answer lengths to
tests/support/fake_schalter_respostas.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_schalter data ({}); edit the data and run "
          "tools/gen/ecf_schalter/generate.py, not this file")


def erros():
    rows = {}
    outro = None
    for r in tsv_records(HERE, "erros.tsv", ["codigo", "texto"]):
        texto = r["texto"]
        if not texto or re.search(r"\{(?![nm]\})", texto):
            raise DataError(f"{r['where']}: empty text or a placeholder other than {{n}} and {{m}}")
        if r["codigo"] == "outro":
            if outro is not None:
                raise DataError(f"{r['where']}: 'outro' listed twice")
            outro = texto
            continue
        if not r["codigo"].isdigit() or not 1 <= int(r["codigo"]) <= 255 or int(r["codigo"]) in rows:
            raise DataError(f"{r['where']}: bad or repeated code")
        rows[int(r["codigo"])] = texto
    if outro is None:
        raise DataError("erros.tsv: the row 'outro' is missing")
    return rows, outro


def respostas():
    rows = {}
    for r in tsv_records(HERE, "respostas.tsv", ["comando", "bytes", "conteudo"]):
        if not re.fullmatch(r"[0-9A-F]{2}", r["comando"]) or not r["bytes"].isdigit() or int(r["bytes"]) < 2 \
                or r["comando"] in rows:
            raise DataError(f"{r['where']}: bad or repeated row")
        rows[r["comando"]] = (int(r["bytes"]), r["conteudo"])
    return rows


def linhas_respostas():
    return [f"    {{0x{c}, {n}}},  // {o}" for c, (n, o) in sorted(respostas().items())]


def produto():
    rows, outro = erros()
    lines = [MARKER.format("erros.tsv, respostas.tsv"),
             "// {code, text} sorted by code; \"{n}\" is the code in decimal, \"{m}\" the model text.",
             "constexpr TSchalterErro kSchalterErros[] = {"]
    lines += [f"    {{{c}, {cpp_string(rows[c])}}}," for c in sorted(rows)]
    lines += ["};", "// The text of a code not listed above.", f"constexpr const char* kSchalterErroOutro = {cpp_string(outro)};",
              "// {first byte of the query, answer length}.", "constexpr TSchalterResposta kSchalterRespostas[] = {"]
    lines += linhas_respostas()
    lines += ["};"]
    return "\n".join(lines) + "\n"


def fake():
    lines = [MARKER.format("respostas.tsv"), "// {first byte of the query, answer length}."]
    return "\n".join(lines + linhas_respostas()) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/schalter/schalter_tabelas.inc": produto(),
                          "tests/support/fake_schalter_respostas.inc": fake()},
                 __doc__))
