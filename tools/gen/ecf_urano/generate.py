#!/usr/bin/env python3
"""Writes the tables of the Urano fiscal printer driver from the TSV files beside this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

status.tsv  codigo  texto  destino
    The printer's status bytes other than "!" (success) with their texts, byte for byte. A
    code is one printable character, or two hexadecimal digits and "h" for a byte that is
    awkward in a data file (the quotation mark 22h, the grave accent 60h, the byte 00h);
    codes are case-sensitive. destino is "erro" (the command fails with the text) or
    "papel" (the paper-out path).
registros.tsv  registro  nome  uso
    The printer's numbered registers the driver reads: the two-digit number, the name of its
    constant (kUrReg + nome) and, for the reader only, what reads it.

Written to src/fiscalprinter/drivers/urano/urano_tabelas.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, byte_code, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_urano data (status.tsv, registros.tsv); edit the data and run "
          "tools/gen/ecf_urano/generate.py, not this file")


def status():
    rows = {}
    for r in tsv_records(HERE, "status.tsv", ["codigo", "texto", "destino"]):
        b = byte_code(r["codigo"], r["where"])
        if b in rows or b == ord("!") or not r["texto"] or r["destino"] not in ("erro", "papel"):
            raise DataError(f"{r['where']}: repeated code, the success code, an empty text or a bad destino")
        rows[b] = (r["texto"], r["destino"] == "papel")
    return rows


def registros():
    rows = []
    seen = set()
    for r in tsv_records(HERE, "registros.tsv", ["registro", "nome", "uso"]):
        if not re.fullmatch(r"[0-9]{2}", r["registro"]) or not re.fullmatch(r"[A-Za-z]+", r["nome"]) \
                or r["nome"] in seen:
            raise DataError(f"{r['where']}: bad register number or name")
        seen.add(r["nome"])
        rows.append((int(r["registro"]), r["nome"], r["uso"]))
    return rows


def produto():
    lines = [MARKER,
             "// {status byte, text, paper-out path} sorted by byte; \"!\" (success) is not listed.",
             "constexpr TUranoStatus kUranoStatus[] = {"]
    for b, (texto, papel) in sorted(status().items()):
        lines.append(f"    {{0x{b:02X}, {cpp_string(texto)}, {'true' if papel else 'false'}}},")
    lines += ["};", "// The registers the driver reads."]
    for n, nome, uso in registros():
        lines.append(f"constexpr int32_t kUrReg{nome} = {n};  // {uso}")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/urano/urano_tabelas.inc": produto()}, __doc__))
