#!/usr/bin/env python3
"""Writes the tables of the DataRegis fiscal printer driver from the TSV files beside this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

erros.tsv  codigo  texto  destino
    The error codes of the printer's status (one character, case-sensitive; "K" is success
    and is not listed) with their texts, byte for byte. destino is "erro" (the command fails
    with the text) or "papel" (the paper-out path).
bancos.tsv  codigo  nome  modelo
    The built-in cheque layouts by bank, in the order they are searched (the first line of
    a code wins): three-digit bank code, name (at most 24 characters, padded with blanks in
    the line) and the 20-digit layout the cheque command passes on.
campos.tsv  getter  geracao  comando  posicao  tamanho  tipo
    Where the counters, totals and identification are in the printer's answers. geracao is
    "03", "04", "05" (firmware 05 or 06), "outra" (every firmware but 03 and 04) or
    "todas"; posicao counts from 1 in the answer's payload. tipo is "texto" (the bytes as
    they are), "aparado" (trimmed) or "valor" (a number in cents; several rows of one getter
    and firmware are added up). A text getter takes the first row that fits the firmware.

Written to src/fiscalprinter/drivers/dataregis/dataregis_tabelas.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_dataregis data (erros.tsv, bancos.tsv, campos.tsv); edit the data and run "
          "tools/gen/ecf_dataregis/generate.py, not this file")
GERACOES = {"03": "drg03", "04": "drg04", "05": "drg05", "outra": "drgOutra", "todas": "drgTodas"}
TIPOS = {"texto": "drcTexto", "aparado": "drcAparado", "valor": "drcValor"}


def erros():
    rows = []
    seen = set()
    for r in tsv_records(HERE, "erros.tsv", ["codigo", "texto", "destino"]):
        c = r["codigo"]
        if len(c) != 1 or not (0x20 < ord(c) < 0x7F) or c in seen or c == "K" or not r["texto"] \
                or r["destino"] not in ("erro", "papel"):
            raise DataError(f"{r['where']}: one printable character other than K, once, a text and erro or papel")
        seen.add(c)
        rows.append((c, r["texto"], r["destino"] == "papel"))
    return rows


def bancos():
    rows = []
    for r in tsv_records(HERE, "bancos.tsv", ["codigo", "nome", "modelo"]):
        if not re.fullmatch(r"[0-9]{3}", r["codigo"]) or len(r["nome"]) > 24 \
                or not re.fullmatch(r"[0-9]{20}", r["modelo"]):
            raise DataError(f"{r['where']}: a three-digit code, a name of up to 24 characters and 20 digits")
        rows.append(r["codigo"] + r["nome"].ljust(24) + r["modelo"])
    return rows


def campos():
    rows = []
    for r in tsv_records(HERE, "campos.tsv", ["getter", "geracao", "comando", "posicao", "tamanho", "tipo"]):
        if not re.fullmatch(r"Get[A-Za-z]+", r["getter"]) or r["geracao"] not in GERACOES \
                or not re.fullmatch(r"[A-Za-z]{1,3}", r["comando"]) or not r["posicao"].isdigit() \
                or not r["tamanho"].isdigit() or int(r["posicao"]) < 1 or r["tipo"] not in TIPOS:
            raise DataError(f"{r['where']}: bad getter, firmware, command, position, size or kind")
        rows.append(r)
    return rows


def produto():
    lines = [MARKER,
             "// {code, text, paper-out path}; \"K\" (success) is not listed.",
             "constexpr TDataRegisErro kDataRegisErros[] = {"]
    for c, texto, papel in erros():
        lines.append(f"    {{'{c}', {cpp_string(texto)}, {'true' if papel else 'false'}}},")
    lines += ["};", "// Built-in cheque layouts: code(3), name(24), layout(20); the first line of a code wins.",
              "constexpr const char* kDataRegisBancos[] = {"]
    lines += [f"    {cpp_string(b)}," for b in bancos()]
    lines += ["};", "// Where each getter reads, by firmware.", "constexpr TDataRegisCampo kDataRegisCampos[] = {"]
    for r in campos():
        lines.append(f"    {{{cpp_string(r['getter'])}, {GERACOES[r['geracao']]}, {cpp_string(r['comando'])}, "
                     f"{int(r['posicao'])}, {int(r['tamanho'])}, {TIPOS[r['tipo']]}}},")
    lines.append("};")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/dataregis/dataregis_tabelas.inc": produto()}, __doc__))
