#!/usr/bin/env python3
"""Writes the return-code tables of the SwedaSTX fiscal printer driver from the TSV files beside
this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

retornos.tsv  codigo  texto
    The printer's return codes that have a text of their own, byte for byte (trailing blanks
    included). Codes the table leaves out follow two ranges: outside MINIMO..MAXIMO the text
    is CONSULTE, inside it ASSISTENCIA; 0 means no error and is not listed.
progresso.tsv  codigo
    The codes a "!" block carries while the printer is still working (not the answer).

Written to src/fiscalprinter/drivers/swedastx_retornos.inc.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_swedastx data (retornos.tsv, progresso.tsv); edit the data and run "
          "tools/gen/ecf_swedastx/generate.py, not this file")
MINIMO, MAXIMO = -1, 250
CONSULTE = "Consulte o manual"
ASSISTENCIA = "Chamar Assistência Técnica"


def numero(texto, where):
    try:
        return int(texto)
    except ValueError:
        raise DataError(f"{where}: the code is not a whole number") from None


def retornos():
    rows = {}
    for r in tsv_records(HERE, "retornos.tsv", ["codigo", "texto"]):
        c = numero(r["codigo"], r["where"])
        if c in rows or c == 0 or not MINIMO <= c <= MAXIMO:
            raise DataError(f"{r['where']}: repeated code, 0 or a code outside {MINIMO}..{MAXIMO}")
        rows[c] = r["texto"]
    return rows


def progresso(conhecidos):
    codes = []
    for r in tsv_records(HERE, "progresso.tsv", ["codigo"]):
        c = numero(r["codigo"], r["where"])
        if c in codes or (c != 0 and c not in conhecidos):
            raise DataError(f"{r['where']}: repeated code or a code without a text")
        codes.append(c)
    return sorted(codes)


def produto():
    tabela = retornos()
    lines = [MARKER,
             "// {code, text} sorted by code.",
             "constexpr TSwedaSTXRetorno kSwedaSTXRetornos[] = {"]
    for c, texto in sorted(tabela.items()):
        lines.append(f"    {{{c}, {cpp_string(texto)}}},")
    lines += ["};",
              "// Codes outside these bounds read as the first text, unlisted ones inside as the second.",
              f"constexpr int32_t kSwedaSTXRetornoMinimo = {MINIMO};",
              f"constexpr int32_t kSwedaSTXRetornoMaximo = {MAXIMO};",
              f"constexpr const char* kSwedaSTXConsulteManual = {cpp_string(CONSULTE)};",
              f"constexpr const char* kSwedaSTXAssistencia = {cpp_string(ASSISTENCIA)};",
              "// The codes of a \"!\" block that is an intermediate message, sorted.",
              "constexpr int32_t kSwedaSTXProgresso[] = {" + ", ".join(str(c) for c in progresso(tabela)) + "};"]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/swedastx_retornos.inc": produto()}, __doc__))
