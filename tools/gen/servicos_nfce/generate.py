#!/usr/bin/env python3
"""Writes src/invoice/component/servicos_nfce.h, the built-in service table "ZUZiNFeServicos"
as ini text, from enderecos.tsv: one address a line (state, environment P or H, service,
an optional version with two decimals, address). The NFC-e sections are named
NFCe_<state>_<P|H>; a "Usar" line names the section a missing service continues in.

Usage: generate.py OUT
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from genlib import DataError, tsv_rows, write_lines  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = "src/invoice/component/servicos_nfce.h"
COLUMNS = ["uf", "ambiente", "servico", "versao", "endereco"]
UFS = ("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO").split()
SERVICOS = ("URL-QRCode", "URL-ConsultaNFCe", "Usar")
DELIM = "ZUZiNFeServicos"


def main():
    sections = {}
    for number, cells in tsv_rows(os.path.join(HERE, "enderecos.tsv"), COLUMNS, "enderecos.tsv"):
        uf, amb, serv, versao, url = (cells + [""] * len(COLUMNS))[:len(COLUMNS)]
        where = f"enderecos.tsv:{number}"
        if uf not in UFS:
            raise DataError(f"{where}: unknown state {uf!r}")
        if amb not in ("P", "H"):
            raise DataError(f"{where}: environment must be P or H")
        if serv not in SERVICOS:
            raise DataError(f"{where}: service must be one of {SERVICOS}")
        if versao and (serv == "Usar" or not re.fullmatch(r"\d\.\d\d", versao)):
            raise DataError(f"{where}: version must be written like 2.00, and only for an address")
        if not url or re.search(r"\s", url) or DELIM in url:
            raise DataError(f"{where}: the address must be one word")
        key = serv + ("_" + versao if versao else "")
        section = sections.setdefault(f"NFCe_{uf}_{amb}", {})
        if key.upper() in (k.upper() for k in section):
            raise DataError(f"{where}: {key} given twice for NFCe_{uf}_{amb}")
        section[key] = url
    out = [
        "#pragma once",
        "// generated from tools/gen/servicos_nfce/enderecos.tsv by tools/gen/servicos_nfce/generate.py; do not edit.",
        "#include <string_view>",
        "",
        "namespace vx::invoice {",
        "",
        "// The NFC-e addresses of the tax authorities, as the ini text of the service table.",
        f"inline constexpr std::string_view kZUZiNFeServicos = R\"{DELIM}(",
    ]
    for name, keys in sections.items():
        out.append(f"[{name}]")
        out.extend(f"{k}={v}" for k, v in keys.items())
        out.append("")
    out.append(f"){DELIM}\";")
    out.append("")
    out.append("}  // namespace vx::invoice")
    write_lines(sys.argv[1], TARGET, out)


if __name__ == "__main__":
    try:
        main()
    except DataError as e:
        print(e, file=sys.stderr)
        sys.exit(1)
