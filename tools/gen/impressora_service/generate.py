#!/usr/bin/env python3
"""Writes the operations of the receipt printer SOAP service (IImpressoraNaoFiscal, class
TImpressoraNaoFiscal) from operacoes.tsv beside this script: their declarations inside the
class, the bodies plain enough to be data, and the registration block whose lines give the
SOAP dispatch and the WSDL their operations, in interface order.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

operacoes.tsv  posicao  operacao  retorno  parametros  oc  corpo  imprime
    One row per operation, in interface order (posicao 1, 2, ...). "retorno" and the
    parameter types are the wire types: text, Integer, Boolean, Currency,
    TEnumModeloImpressora, or "-" for an operation without an answer. "oc" is O/C when the
    printer is opened before the work and closed after it, "-" when the work runs without
    touching the printer's state. "corpo" is what the operation does on the facade `nfe`,
    under the service's envelope (facade check, opening and closing, the error's text):
      Mao              written by hand in impressora_nao_fiscal.cpp
      Retorna:expr     answers the expression
      Chama:statements runs the statements
    "imprime" is S when the operation writes on the printer: it waits for the print job in
    progress, while the other operations answer during one.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, tsv_records, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/impressora_service data (operacoes.tsv); edit the data and run "
          "tools/gen/impressora_service/generate.py, not this file")
SERVICE_DIR = "src/printing/service"
COLUMNS = ["posicao", "operacao", "retorno", "parametros", "oc", "corpo", "imprime"]
TYPES = {
    "text": ("platform::AnsiString", "const platform::AnsiString&"),
    "Integer": ("int32_t", "int32_t"),
    "Boolean": ("bool", "bool"),
    "Currency": ("platform::Currency", "platform::Currency"),
    "TEnumModeloImpressora": ("enums::TEnumModeloImpressora", "enums::TEnumModeloImpressora"),
}
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")


def load():
    rows = tsv_records(HERE, "operacoes.tsv", COLUMNS)
    seen = set()
    for i, r in enumerate(rows, start=1):
        w = r["where"]
        if r["posicao"] != str(i):
            raise DataError(f"{w}: place {i} expected")
        if not IDENT.match(r["operacao"]) or r["operacao"].lower() in seen:
            raise DataError(f"{w}: bad or repeated operation name")
        seen.add(r["operacao"].lower())
        if r["retorno"] != "-" and r["retorno"] not in TYPES:
            raise DataError(f"{w}: unknown answer type {r['retorno']!r}")
        if r["oc"] not in ("O/C", "-"):
            raise DataError(f"{w}: oc is O/C or -")
        if r["imprime"] not in ("S", "-"):
            raise DataError(f"{w}: imprime is S or -")
        params = []
        for p in filter(None, (x.strip() for x in r["parametros"].split(","))):
            parts = p.split()
            if len(parts) != 2 or parts[0] not in TYPES or not IDENT.match(parts[1]):
                raise DataError(f"{w}: bad parameter {p!r}")
            params.append((parts[0], parts[1]))
        r["params"] = params
        kind, _, body = r["corpo"].partition(":")
        if kind not in ("Mao", "Retorna", "Chama") or (kind == "Mao") != (body == ""):
            raise DataError(f"{w}: bad body {r['corpo']!r}")
        if kind == "Retorna" and r["retorno"] == "-":
            raise DataError(f"{w}: Retorna needs an answer type")
        r["kind"], r["body"] = kind, body
    return rows


def signature(r, qualified=False):
    result = "void" if r["retorno"] == "-" else TYPES[r["retorno"]][0]
    params = ", ".join(f"{TYPES[t][1]} {n}" for t, n in r["params"])
    name = ("TImpressoraNaoFiscal::" if qualified else "") + r["operacao"]
    return f"{result} {name}({params})"


def declarations(rows):
    out = [MARKER, "// The operations of IImpressoraNaoFiscal in interface order; included inside",
           "// TImpressoraNaoFiscal.", ""]
    for r in rows:
        out.append(f"  {signature(r)};  // {r['posicao']}")
    return "\n".join(out) + "\n"


def operations_file(rows):
    out = [MARKER,
           "// The bodies written as data and the registration block of the whole interface.",
           '#include "printing/service/impressora_nao_fiscal_envelope.h"',
           "",
           "namespace vx::printing {",
           ""]
    for r in rows:
        if r["kind"] == "Mao":
            continue
        oc = "true" if r["oc"] == "O/C" else "false"
        oc += ", true" if r["imprime"] == "S" else ", false"
        out.append(f"{signature(r, True)} {{")
        if r["kind"] == "Retorna":
            out.append(f'  return Envelope<{TYPES[r["retorno"]][0]}>("{r["operacao"]}", {oc}, '
                       f'[&]([[maybe_unused]] invoice::TWSNFe& nfe) {{ return {r["body"]}; }});')
        else:
            out.append(f'  EnvelopeSemResposta("{r["operacao"]}", {oc}, [&]([[maybe_unused]] invoice::TWSNFe& nfe) {{ {r["body"]}; }});')
        out.append("}")
        out.append("")
    out.append("VX_SOAP_OPERATIONS(TImpressoraNaoFiscal, OperacoesImpressoraNaoFiscal) {")
    for r in rows:
        names = ", ".join(n for _, n in r["params"])
        out.append(f'  VX_SOAP_OP({r["operacao"]}' + (f', "{names}");' if names else ");"))
    out.append("}")
    out.append("")
    out.append("}  // namespace vx::printing")
    return "\n".join(out) + "\n"


def produce():
    rows = load()
    return {f"{SERVICE_DIR}/impressora_nao_fiscal_operacoes.inc": declarations(rows),
            f"{SERVICE_DIR}/impressora_nao_fiscal_operacoes.cpp": operations_file(rows)}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
