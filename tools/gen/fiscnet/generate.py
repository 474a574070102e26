#!/usr/bin/env python3
"""Writes the tables of the FiscNET fiscal printer driver from the TSV files beside this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

registradores.tsv  getter  registro  leitura
    The getters that answer one named printer register: the register's name as the printer
    knows it, and how it is read: "inteiro N" (LeInteiro, zero-filled to N digits; 0 keeps
    the number as it is), "texto" (LeTexto as read), "texto aparado" (LeTexto, trimmed) or
    "moeda" (LeMoeda, an amount).
documentos.tsv  codigo  documento
    The printer's codes of "TipoUltimoDocEmitido" (1 to 99) and the document type each one
    means; a code not listed is docNenhum.

Written to src/fiscalprinter/drivers/fiscnet_tabelas.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/fiscnet data (registradores.tsv, documentos.tsv); edit the data and run "
          "tools/gen/fiscnet/generate.py, not this file")
LEITURAS = {"texto": "'T'", "texto aparado": "'A'", "moeda": "'M'"}


def registradores():
    rows = []
    nomes = set()
    for r in tsv_records(HERE, "registradores.tsv", ["getter", "registro", "leitura"]):
        m = re.fullmatch(r"inteiro (\d)", r["leitura"])
        if (not re.fullmatch(r"Get\w+", r["getter"]) or r["getter"] in nomes
                or not re.fullmatch(r"[A-Za-z]+", r["registro"]) or not (m or r["leitura"] in LEITURAS)):
            raise DataError(f"{r['where']}: bad or repeated row")
        nomes.add(r["getter"])
        tipo = "'I'" if m else LEITURAS[r["leitura"]]
        digitos = int(m.group(1)) if m else 0
        rows.append(f"constexpr TFiscNETRegistro kFN{r['getter']}{{{cpp_string(r['registro'])}, {tipo}, {digitos}}};")
    return rows


def documentos():
    codigos = {}
    for r in tsv_records(HERE, "documentos.tsv", ["codigo", "documento"]):
        if (not r["codigo"].isdigit() or not 1 <= int(r["codigo"]) <= 99 or int(r["codigo"]) in codigos
                or not re.fullmatch(r"doc\w+", r["documento"])):
            raise DataError(f"{r['where']}: bad or repeated code")
        codigos[int(r["codigo"])] = r["documento"]
    return codigos


def produto():
    lines = [MARKER,
             "// The register each getter reads: {name, 'I' integer zero-filled to the digits (0: as it is),",
             "// 'T' text, 'A' text trimmed, 'M' amount}."]
    lines += registradores()
    codigos = documentos()
    lines += ["// The document type of each code of \"TipoUltimoDocEmitido\", by code from 0.",
              "constexpr DUVIvUZETipoDocumento kFiscNETDocumentos[] = {"]
    lines += [f"    {codigos.get(c, 'docNenhum')},  // {c}" for c in range(max(codigos) + 1)]
    lines.append("};")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/fiscnet_tabelas.inc": produto()}, __doc__))
