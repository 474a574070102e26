#!/usr/bin/env python3
"""Writes the key lines of the fiscal day's closing data text (DUVIvUZEDadosRZ) from
chaves.tsv beside this script: one table per section and kind of value, in the order the
lines are written.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

chaves.tsv  secao  chave  campo  formato
    One row per key line, in the order of the text. "secao" is ECF, Totalizadores or
    OutrasICMS; "campo" the record's field; "formato" texto (written as it is, absent when
    empty), contador (six digits at least, absent below 0) or valor (two decimals with the
    process decimal separator, absent at -1 or below). In ECF the texts come before the
    counters; the other sections hold amounts only. A field may stand under two keys.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_dados_rz data (chaves.tsv); edit the data and run "
          "tools/gen/ecf_dados_rz/generate.py, not this file")
NAME = re.compile(r"[A-Za-z][A-Za-z0-9]*\Z")
# (section, format) -> the table that holds its lines and the table's entry type.
TABLES = {
    ("ECF", "texto"): ("kRZNumeros", "RZLinhaTexto"),
    ("ECF", "contador"): ("kRZContadores", "RZLinhaContador"),
    ("Totalizadores", "valor"): ("kRZTotalizadores", "RZLinhaValor"),
    ("OutrasICMS", "valor"): ("kRZOutrasICMS", "RZLinhaValor"),
}
ORDER = list(TABLES)


def load():
    rows = tsv_records(HERE, "chaves.tsv", ["secao", "chave", "campo", "formato"])
    keys, last = set(), 0
    for row in rows:
        where, kind = row["where"], (row["secao"], row["formato"])
        if kind not in TABLES:
            raise DataError(f"{where}: no {row['formato']!r} lines in section {row['secao']!r}")
        if ORDER.index(kind) < last:
            raise DataError(f"{where}: out of the text's order")
        last = ORDER.index(kind)
        if not NAME.match(row["chave"]) or not NAME.match(row["campo"]) or row["chave"] in keys:
            raise DataError(f"{where}: bad or repeated key {row['chave']!r}")
        keys.add(row["chave"])
    return rows


def produce():
    rows = load()
    out = [MARKER, "// The key lines of the closing data's text, per section and kind of value, in the order",
           "// they are written; included inside the record's source."]
    for kind, (table, entry) in TABLES.items():
        out.append(f"constexpr {entry} {table}[] = {{")
        out += [f"    {{{cpp_string(r['chave'])}, &DUVIvUZEDadosRZ::{r['campo']}}},"
                for r in rows if (r["secao"], r["formato"]) == kind]
        out.append("};")
    return {"src/fiscalprinter/driver/dados_rz_chaves.inc": out}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
