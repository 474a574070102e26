#!/usr/bin/env python3
"""Writes the tax engine's field lists from the tables beside it.

  enums.tsv   the engine's own enumerations          -> src/tax/impostos_enums.h
  modelo.tsv  the document model's fields per class  -> src/tax/impostos_campos.h
              (a base <Class>Campos per class, which the hand-written class derives from)
  remoto.tsv  the SOAP wire records, element by element in SOAP order
              -> src/tax/impostos_remoto.h (the records and their SOAP descriptions)
              -> src/tax/impostos_remoto_campos.cpp (the element-by-element copies between
                 a record and its model class; what does not copy plainly is written by hand)

Table files are tab separated with a header line; blank lines and lines starting with '#'
are skipped; lines starting with '@' are directives (described at the top of each table).

Usage: generate.py OUT   (writes the files under OUT at their repository paths)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import write_file  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NOTE = "generated from tools/gen/tax_records/{table} by tools/gen/tax_records/generate.py; do not edit"
WIRE_UNIT = "VXUImpostosWSIntf"      # unit of the wire records and of the engine's own enumerations
ENUMS_UNIT = "VXUEnumeradores"       # unit of the program's shared enumerations on the wire

SCALARS = {
    "double": ("double", " = 0"),
    "bool": ("bool", " = false"),
    "int32": ("int32_t", " = 0"),
    "int64": ("int64_t", " = 0"),
    "string": ("std::string", ""),
    "ansi": ("platform::AnsiString", ""),
    "Currency": ("platform::Currency", ""),
    "lines": ("std::vector<std::string>", ""),
    "strings": ("std::vector<std::string>", ""),
}


class Error(Exception):
    pass


def read_table(name):
    """Rows as dicts of the header's columns, and the directives as (name, args) pairs."""
    path = os.path.join(HERE, name)
    rows, directives, header = [], [], None
    with open(path, encoding="utf-8") as fh:
        for number, raw in enumerate(fh, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if line.startswith("@"):
                directives.append((cells[0][1:], cells[1:], number))
                continue
            if header is None:
                header = cells
                continue
            if len(cells) > len(header):
                raise Error(f"{name}:{number}: more cells than columns")
            row = dict(zip(header, cells + [""] * (len(header) - len(cells))))
            row["_line"] = number
            row["_pos"] = len(rows)
            rows.append(row)
    return rows, directives


# --- enumerations ------------------------------------------------------------------------

def load_enums():
    rows, _ = read_table("enums.tsv")
    enums = {}
    for r in rows:
        enums.setdefault(r["enum"], []).append(r["identifier"])
    return enums


def enums_header(enums):
    h = [f"#pragma once\n// {NOTE.format(table='enums.tsv')}\n"
         "// The tax engine's own enumerations, which travel on the wire by their identifiers.\n"
         "#include <cstdint>\n\n#include \"platform/soap/types.h\"\n\nnamespace vx::tax {\n"]
    for name, ids in enums.items():
        h.append(f"\nenum {name} : uint8_t {{\n" + "".join(f"  {i},\n" for i in ids) + "};\n")
        h.append(f"inline constexpr int {name}Count = {len(ids)};\n")
        h.append(f"VX_SOAP_ENUM({name}, \"{WIRE_UNIT}\", {', '.join(ids)})\n")
    h.append("\n}  // namespace vx::tax\n")
    return "".join(h)


def cpp_enum(name, own):
    return name if name in own else "enums::" + name


def is_enum(t):
    return t.startswith("TEnum") or t == "EnumRegimeTributario"


# --- document model ----------------------------------------------------------------------

def model_header(own):
    rows, directives = read_table("modelo.tsv")
    headers = [d[1][0] for d in directives if d[0] == "header"]
    classes = {}
    for r in rows:
        classes.setdefault(r["class"], []).append(r)
    h = [f"#pragma once\n// {NOTE.format(table='modelo.tsv')}\n"
         "// The fields of the tax document model, one base per class; the classes themselves, with\n"
         "// their checks and derived values, are in tax/impostos_modelo.h.\n"
         "#include <cstdint>\n#include <memory>\n#include <string>\n#include <vector>\n\n"
         "#include \"platform/currency.h\"\n"]
    h += [f"#include \"{x}\"\n" for x in headers]
    h.append("\nnamespace vx::tax {\n\n")
    h += [f"class {c};\n" for c in classes]
    for cls, fields in classes.items():
        public, protected = [], []
        for r in fields:
            t, d, f = r["type"], r["default"], r["field"]
            setter = "setter" in r["options"].split()
            if t.startswith("ref:"):
                cpp = f"std::shared_ptr<{t[4:]}>"
                init = f" = std::make_shared<{t[4:]}>()" if d == "new" else ""
            elif t.startswith("list:"):
                cpp, init = f"std::vector<std::shared_ptr<{t[5:]}>>", ""
            elif is_enum(t):
                cpp = cpp_enum(t, own)
                init = (f" = enums::{d}" if t not in own else f" = {d}") if d else " = {}"
            elif t in SCALARS:
                cpp, zero = SCALARS[t]
                if d:
                    init = f" = {d}" if t != "Currency" else f" = platform::Currency::FromDouble({d})"
                else:
                    init = zero
            else:
                raise Error(f"modelo.tsv:{r['_line']}: unknown type {t}")
            if setter:
                protected.append(f"  {cpp} F{f}{init};\n")
                ret = f"const {cpp}&" if t in ("string",) else cpp
                public.append(f"  {ret} {f}() const {{ return F{f}; }}\n")
            else:
                public.append(f"  {cpp} {f}{init};\n")
        h.append(f"\nstruct {cls}Campos {{\n" + "".join(public))
        if protected:
            h.append(" protected:\n" + "".join(protected))
        h.append("};\n")
    h.append("\n}  // namespace vx::tax\n")
    return "".join(h), classes


# --- wire records ------------------------------------------------------------------------

def load_records():
    rows, directives = read_table("remoto.tsv")
    records = {}
    for d in directives:
        if d[0] == "record":
            name, direction, model = d[1]
            if direction not in ("in", "out"):
                raise Error(f"remoto.tsv:{d[2]}: direction must be in or out")
            records[name] = {"direction": direction, "model": model, "elements": []}
    for r in rows:
        if r["record"] not in records:
            raise Error(f"remoto.tsv:{r['_line']}: record {r['record']} has no @record line")
        records[r["record"]]["elements"].append(r)
    return records


def wire_type(t, own):
    if t in SCALARS:
        return SCALARS[t]
    if is_enum(t):
        return cpp_enum(t, own), " = {}"
    kind, _, inner = t.partition(":")
    if kind == "rec":
        return inner, ""
    if kind == "ptr":
        return f"std::shared_ptr<{inner}>", ""
    if kind == "array":
        return f"std::vector<{inner}>", ""
    raise Error(f"remoto.tsv: unknown type {t}")


def ordered(records):
    """Records after the records they hold."""
    done, order = set(), []

    def visit(name, path=()):
        if name in done:
            return
        if name in path:
            raise Error(f"remoto.tsv: {name} holds itself")
        for e in records[name]["elements"]:
            kind, _, inner = e["type"].partition(":")
            if kind in ("rec", "ptr", "array"):
                if inner not in records:
                    raise Error(f"remoto.tsv:{e['_line']}: unknown record {inner}")
                visit(inner, path + (name,))
        done.add(name)
        order.append(name)

    for name in records:
        visit(name)
    return order


def used_shared_enums(records, own):
    seen = []
    for rec in records.values():
        for e in rec["elements"]:
            if is_enum(e["type"]) and e["type"] not in own and e["type"] not in seen:
                seen.append(e["type"])
    return seen


def remote_header(records, own, model_classes):
    order = ordered(records)
    h = [f"#pragma once\n// {NOTE.format(table='remoto.tsv')}\n"
         "// The request and answer records of ITImpostosWS: members are the SOAP elements in order.\n"
         "#include <cstdint>\n#include <memory>\n#include <string>\n#include <vector>\n\n"
         "#include \"platform/ansi_string.h\"\n#include \"platform/currency.h\"\n"
         "#include \"platform/soap/types.h\"\n#include \"tax/impostos_campos.h\"\n#include \"tax/impostos_enums.h\"\n\n"]
    shared = used_shared_enums(records, own)
    h.append("// The program's enumerations that the records carry travel by their identifiers' names.\n"
             "namespace vx::enums {\n\n"
             "template <class E>\nconst platform::soap::TypeInfo& DescreveEnumSoap() {\n"
             "  static const platform::soap::TypeInfo info = [] {\n"
             "    std::vector<platform::soap::EnumItem> items;\n"
             "    for (size_t i = 0; i < EnumInfo<E>::kNames.size(); ++i)\n"
             "      items.push_back({std::string(EnumInfo<E>::kNames[i]), static_cast<int64_t>(EnumInfo<E>::kIdentifiers[i])});\n"
             f"    return platform::soap::detail::MakeEnum(EnumInfo<E>::kTypeName, \"{ENUMS_UNIT}\", std::move(items));\n"
             "  }();\n  return info;\n}\n\n")
    for e in shared:
        h.append(f"[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe({e}*) {{ "
                 f"return DescreveEnumSoap<{e}>(); }}\n")
    h.append("\n}  // namespace vx::enums\n\nnamespace vx::tax {\n")
    for name in order:
        rec = records[name]
        h.append(f"\nstruct {name} {{\n")
        for e in rec["elements"]:
            cpp, init = wire_type(e["type"], own)
            h.append(f"  {cpp} {e['element']}{init};\n")
        h.append("};\n")
        h.append(f"VX_SOAP_CLASS({name}, \"{WIRE_UNIT}\", " + ", ".join(e["element"] for e in rec["elements"]) + ")\n")
    h.append("\n// The elements that copy plainly between a record and its model object.\n")
    for name in order:
        rec = records[name]
        if rec["direction"] == "in":
            h.append(f"void CopiaCampos(const {name}& pRemoto, {rec['model']}& pDestino);\n")
        else:
            h.append(f"void CopiaCampos(const {rec['model']}& pOrigem, {name}& pRemoto);\n")
    h.append("\n}  // namespace vx::tax\n")
    return "".join(h)


def remote_source(records, model_classes):
    field_types = {}
    for cls, fields in model_classes.items():
        for r in fields:
            field_types[(cls, r["field"])] = r["type"]
    c = [f"// {NOTE.format(table='remoto.tsv')}\n#include \"tax/impostos_remoto.h\"\n\n"
         "#include \"tax/arredondamento.h\"\n#include \"tax/impostos_modelo.h\"\n\nnamespace vx::tax {\n"]
    for name in ordered(records):
        rec = records[name]
        model = rec["model"]
        lines = []
        for e in rec["elements"]:
            el, eng = e["element"], e["engine"]
            if eng == "-":
                continue
            target = eng[1:] if eng.startswith("=") else el
            if model != "TComissao" and (model, target) not in field_types and eng not in ("get",):
                raise Error(f"remoto.tsv:{e['_line']}: {model} has no field {target}")
            if rec["direction"] == "in":
                if eng == "set":
                    lines.append(f"  pDestino.Set{el}(pRemoto.{el});\n")
                elif eng == "curr":
                    lines.append(f"  pDestino.{el} = MoedaDeReal(pRemoto.{el});\n")
                elif eng == "" or eng.startswith("="):
                    lines.append(f"  pDestino.{target} = pRemoto.{el};\n")
                else:
                    raise Error(f"remoto.tsv:{e['_line']}: engine {eng} does not fit a request record")
            else:
                if eng == "get":
                    lines.append(f"  pRemoto.{el} = pOrigem.{el}();\n")
                elif eng == "double":
                    lines.append(f"  pRemoto.{el} = pOrigem.{el}.ToDouble();\n")
                elif eng == "":
                    lines.append(f"  pRemoto.{el} = pOrigem.{el};\n")
                else:
                    raise Error(f"remoto.tsv:{e['_line']}: engine {eng} does not fit an answer record")
        if rec["direction"] == "in":
            c.append(f"\nvoid CopiaCampos(const {name}& pRemoto, {model}& pDestino) {{\n" + "".join(lines) + "}\n")
        else:
            c.append(f"\nvoid CopiaCampos(const {model}& pOrigem, {name}& pRemoto) {{\n" + "".join(lines) + "}\n")
    c.append("\n}  // namespace vx::tax\n")
    return "".join(c)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    out = sys.argv[1]
    try:
        enums = load_enums()
        own = set(enums)
        write_file(out, "src/tax/impostos_enums.h", enums_header(enums))
        header, classes = model_header(own)
        write_file(out, "src/tax/impostos_campos.h", header)
        records = load_records()
        write_file(out, "src/tax/impostos_remoto.h", remote_header(records, own, classes))
        write_file(out, "src/tax/impostos_remoto_campos.cpp", remote_source(records, classes))
    except Error as e:
        print(e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
