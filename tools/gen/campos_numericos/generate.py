#!/usr/bin/env python3
"""Writes the table of the numeric fields of every device family and model: what the one number
writer (src/devices/numero_campo.h) reads to turn an exact decimal into a field's characters.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

campos.tsv  id  familia  digitos  casas  regra  sinal  forma  separador  inteiros  limite
    id         the field's enumerator (TCampoId), an identifier, unique
    familia    the family or model the field belongs to ("bematech", "cheque.a92"…)
    digitos    digits the field holds, decimals included; 0 for no digit bound (the money
               limit alone); a "Zeros" field needs them
    casas      decimals kept (0-9; past 4 the value must stay below 10^(18-casas))
               "*" in both: the family's row for fields of any size, sized by the family's own
               field tables where it writes them
    regra      corta | metade-longe | metade-par | nove-corta ("round to 9 decimals, then cut")
    sinal      nenhum (a negative value is refused) | menos ('-' before the digits)
    forma      zeros | inteiro | fixo | curto (see TFormaCampo)
    separador  "-" none, "," or ".", "P" the program's decimal separator
    inteiros   fixo and curto fields: integer digits at least, zeros on the left (1-9)
    limite     the largest magnitude the device takes, as decimal text, or as a count of the
               field's units with "u" after it (a binary integer of the device); "-" none beyond
               the digits
    A family's (casas, digitos) pair names one row, so a family's writer may find its field by
    its size.

Written to src/devices/campos_numericos.inc and src/devices/campos_numericos_ids.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import IDENTIFIER, DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/campos_numericos data (campos.tsv); edit the data and run "
          "tools/gen/campos_numericos/generate.py, not this file")
COLUMNS = ["id", "familia", "digitos", "casas", "regra", "sinal", "forma", "separador", "inteiros", "limite"]
REGRAS = {"corta": "Corta", "metade-longe": "MetadeLongeDoZero", "metade-par": "MetadePar",
          "nove-corta": "NoveDepoisCorta"}
SINAIS = {"nenhum": "Nenhum", "menos": "Menos"}
FORMAS = {"zeros": "Zeros", "inteiro": "Inteiro", "fixo": "Fixo", "curto": "Curto"}
SEPARADORES = {"-": "'\\0'", ",": "','", ".": "'.'", "P": "'P'"}


def produce():
    rows = tsv_records(HERE, "campos.tsv", COLUMNS)
    ids, tamanhos = set(), set()
    table, names = [MARKER], [MARKER]
    for r in rows:
        w = r["where"]
        if not IDENTIFIER.match(r["id"]) or r["id"] in ids:
            raise DataError(f"{w}: '{r['id']}' is not a new identifier")
        ids.add(r["id"])
        qualquer = r["digitos"] == "*" and r["casas"] == "*"
        if not qualquer and (not re.fullmatch(r"[0-9]{1,2}", r["digitos"]) or not re.fullmatch(r"[0-9]", r["casas"])):
            raise DataError(f"{w}: digitos is 0-99 and casas 0-9, or both '*'")
        digitos, casas = (-1, -1) if qualquer else (int(r["digitos"]), int(r["casas"]))
        if digitos > 0 and digitos < casas:
            raise DataError(f"{w}: fewer digits than decimals")
        for col, allowed in (("regra", REGRAS), ("sinal", SINAIS), ("forma", FORMAS), ("separador", SEPARADORES)):
            if r[col] not in allowed:
                raise DataError(f"{w}: {col} is one of {sorted(allowed)}")
        if r["forma"] == "zeros" and digitos == 0:
            raise DataError(f"{w}: a zeros field needs its digits")
        if not re.fullmatch(r"[1-9]", r["inteiros"]):
            raise DataError(f"{w}: inteiros is 1-9")
        limite = "" if r["limite"] == "-" else r["limite"]
        if limite and not re.fullmatch(r"[0-9]+(\.[0-9]+|u)?", limite):
            raise DataError(f"{w}: limite is a decimal text or '-'")
        chave = (r["familia"], digitos, casas)
        if chave in tamanhos:
            raise DataError(f"{w}: {r['familia']} has another field of {digitos} digits and {casas} decimals")
        tamanhos.add(chave)
        table.append(f"    {{{cpp_string(r['id'])}, {cpp_string(r['familia'])}, {digitos}, {casas}, "
                     f"platform::Decimal::Regra::{REGRAS[r['regra']]}, TSinalCampo::{SINAIS[r['sinal']]}, "
                     f"TFormaCampo::{FORMAS[r['forma']]}, {SEPARADORES[r['separador']]}, {r['inteiros']}, "
                     f"{cpp_string(limite)}}},")
        names.append(f"  {r['id']},")
    return {"src/devices/campos_numericos.inc": table, "src/devices/campos_numericos_ids.inc": names}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
