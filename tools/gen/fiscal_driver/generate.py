#!/usr/bin/env python3
"""Writes the virtual operations of the fiscal printer driver base (DUVIvUZEClass) from
operacoes.tsv beside this script: their declarations in slot order, the defaults that are
plain enough to be written as data, and a call table the tests use to reach every default.

familias.tsv       classe  base  lista
sobreposicoes.tsv  classe  operacao  corpo  nota
    Which model driver family overrides which operation of the contract, and where the
    family's list goes (beside its header; see tools/gen/override_lists.py). A family's
    header includes its list inside the class; overrides of virtuals outside the contract
    and the family's own members stay written in the header. A family's list is in its own
    order, in the groups its rows open.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

operacoes.tsv  operacao  retorno  parametros  padrao
    One row per virtual operation, in slot order; a row whose first cell is "#" opens a
    group (its second cell names it). "parametros" is the C++ parameter list. "padrao" is
    the base's default:
      NI[:name]        raises the not-implemented error (ErroAbstract) with the operation's
                       name, or with the name given
      GeraErro:text    reports EZUZiECFCMDInvalido with the text ("%s" = model name)
                       through GeraErro, then returns an empty result
      Retorna:expr     returns the C++ expression
      Faz:statement    runs the C++ statement (empty: does nothing)
      Base             written by hand in driver_class.cpp
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, run  # noqa: E402
import override_lists  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/fiscal_driver data (operacoes.tsv); edit the data and run "
          "tools/gen/fiscal_driver/generate.py, not this file")
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
EXPECTED = 182


def split_params(text):
    """[(type, name)] of a C++ parameter list without templates holding commas."""
    if not text.strip():
        return []
    out = []
    for part in text.split(","):
        m = re.fullmatch(r"\s*(.*?[\s&*])([A-Za-z_][A-Za-z0-9_]*)\s*", part)
        if not m:
            raise DataError(f"bad parameter {part!r}")
        out.append((m.group(1).strip(), m.group(2)))
    return out


def load():
    path = os.path.join(HERE, "operacoes.tsv")
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    if lines[0].split("\t") != ["operacao", "retorno", "parametros", "padrao"]:
        raise DataError("operacoes.tsv: the first line must name the columns operacao retorno parametros padrao")
    items, seen = [], set()
    for number, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        cells = line.split("\t") + ["", "", ""]
        where = f"operacoes.tsv:{number}"
        if cells[0] == "#":
            items.append(("grupo", cells[1]))
            continue
        nome, retorno, parametros, padrao = cells[:4]
        if not NAME.match(nome) or not retorno:
            raise DataError(f"{where}: bad operation {nome!r} or empty result type")
        params = split_params(parametros)
        key = (nome, tuple(t for t, _ in params))
        if key in seen:
            raise DataError(f"{where}: {nome} with the same parameters written twice")
        seen.add(key)
        kind, _, arg = padrao.partition(":")
        if kind not in ("NI", "GeraErro", "Retorna", "Faz", "Base"):
            raise DataError(f"{where}: unknown default {padrao!r}")
        if kind in ("GeraErro", "Retorna") and not arg:
            raise DataError(f"{where}: {kind} needs its text")
        if kind in ("Faz",) and retorno != "void":
            raise DataError(f"{where}: Faz is for operations without a result")
        items.append(("op", {"nome": nome, "retorno": retorno, "parametros": parametros, "params": params,
                             "kind": kind, "arg": arg or (nome if kind == "NI" else "")}))
    count = sum(1 for k, _ in items if k == "op")
    if count != EXPECTED:
        raise DataError(f"operacoes.tsv: {count} operations, the contract has {EXPECTED}")
    return items


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def header(items):
    out = [MARKER,
           "// The driver contract: the virtual operations in slot order, included inside",
           "// DUVIvUZEClass. Every model driver overrides these.", ""]
    for kind, item in items:
        if kind == "grupo":
            out.append(f"  // --- {item}")
            continue
        out.append(f"  virtual {item['retorno']} {item['nome']}({item['parametros']});")
    return "\n".join(out) + "\n"


def definitions(items):
    out = [MARKER,
           "// The defaults of the driver contract that need no code of their own.",
           '#include "fiscalprinter/driver/driver_class.h"', "",
           '#include "platform/text.h"', "",
           "namespace vx::fiscalprinter {", ""]
    for kind, item in items:
        if kind != "op" or item["kind"] == "Base":
            continue
        body = item["arg"] if item["kind"] in ("Faz", "Retorna") else ""
        params = ", ".join(f"{t} {n}" if re.search(rf"\b{n}\b", body) else f"{t} /*{n}*/" for t, n in item["params"])
        out.append(f"{item['retorno']} DUVIvUZEClass::{item['nome']}({params}) {{")
        if item["kind"] == "NI":
            out.append(f"  ErroAbstract({literal(item['arg'])});")
        elif item["kind"] == "GeraErro":
            out.append(f"  GeraErro(EZUZiECFCMDInvalido(FormataModelo({literal(item['arg'])})));")
            if item["retorno"] != "void":
                out.append("  return {};")
        elif item["kind"] == "Retorna":
            out.append(f"  return {item['arg']};")
        elif item["arg"]:
            out.append(f"  {item['arg']}")
        out.append("}")
        out.append("")
    out.append("}  // namespace vx::fiscalprinter")
    return "\n".join(out) + "\n"


def argument(tipo, index):
    """A local of the call table for a parameter of this type."""
    base = tipo.replace("const ", "").replace("&", "").strip()
    return base, f"a{index}"


def call_table(items):
    out = [MARKER,
           "// One entry per default that reports an error: the operation's name, its default kind",
           "// (NI or GeraErro), the name or text it reports, and a call with neutral arguments.", ""]
    for kind, item in items:
        if kind != "op" or item["kind"] not in ("NI", "GeraErro"):
            continue
        decls, args = [], []
        for i, (tipo, _) in enumerate(item["params"]):
            base, name = argument(tipo, i)
            decls.append(f"{base} {name}{{}};")
            args.append(name)
        body = " ".join(decls + [f"d.{item['nome']}({', '.join(args)});"])
        out.append(f"{{{literal(item['nome'])}, {literal(item['kind'])}, {literal(item['arg'])}, "
                   f"[](DUVIvUZEClass& d) {{ {body} }}}},")
    return "\n".join(out) + "\n"


def family_lists(items):
    """Each family's override list, from familias.tsv and sobreposicoes.tsv."""
    ops = [override_lists.Operation("DUVIvUZEClass", item["nome"], item["retorno"], item["parametros"], False,
                                    "Base", "public", "", "operacoes.tsv")
           for kind, item in items if kind == "op"]
    contract = override_lists.Contract(ops)
    classes = override_lists.load_classes(HERE, "familias.tsv")
    entries = override_lists.load_overrides(HERE, "sobreposicoes.tsv", contract, classes)
    marker = MARKER.replace("(operacoes.tsv)", "(sobreposicoes.tsv, operacoes.tsv)")
    return {rel: override_lists.overrides_list(
                marker, [f"The driver contract's operations {classe} overrides, included inside the class in a",
                         "public section."], classe, base, entries[classe], contract)
            for classe, (base, rel) in classes.items()}


def produce():
    items = load()
    return {
        **family_lists(items),
        "src/fiscalprinter/driver/driver_virtuais.inc": header(items),
        "src/fiscalprinter/driver/driver_virtuais_padrao.cpp": definitions(items),
        "tests/fiscalprinter/driver/driver_padroes_chamadas.inc": call_table(items),
    }


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
