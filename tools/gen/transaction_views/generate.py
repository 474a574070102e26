#!/usr/bin/env python3
"""Writes the typed read views of the POS transaction document from the element tables beside it.

Each <Type>.tsv beside this script is the table of one element type of the document (the
file name is the type's name: Transacao.tsv, Endereco.tsv...). Together they give one header,
src/transactions/xml_views.h, with per type a view class TXML<Type>Type over one element of
the parsed document (transactions/xml_view.h) and the name IXML<Type>Type for it.

A table has a header line naming the columns, then one row per attribute or child in the
order the view declares them; blank lines and lines starting with '#' are skipped.

Columns (tab separated):
  name       the attribute's or child's name as the document writes it.
  kind       attribute, text (a child holding only text), element (a structured child) or
             item (the repeated child of a list; a view holds at most one item row).
  type       for element and item rows, the child's element type when it differs from its
             name (an Operacao inside LOG, say). A type without a table of its own is read
             through the untyped view TXMLView until its table is added.
  options    space separated: set (a write accessor Set_<name> as well, for attributes and
             text children).
  read_into  what reads the value; copied into the header as the accessor's comment.

Accessors: Get_<name> answers the text of an attribute or text child ("" when absent), the
view of a structured child (an empty view when absent), and for the item row Get_<name>(i),
the i-th item from 0, with Count() the number of items, and Lista(), the items for a walk
in document order that passes over the children once.

Usage: generate.py OUT   (writes the files under OUT at their repository paths)
"""
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from genlib import DataError, tsv_rows, run  # noqa: E402

COLUMNS = ["name", "kind", "type", "options", "read_into"]
KINDS = {"attribute", "text", "element", "item"}
OPTIONS = {"set"}
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
HEADER = "src/transactions/xml_views.h"


def load():
    tables = {}
    for path in sorted(glob.glob(os.path.join(HERE, "*.tsv"))):
        type_name = os.path.splitext(os.path.basename(path))[0]
        fname = os.path.basename(path)
        if not IDENT.match(type_name):
            raise DataError(f"{fname}: the file name must be the element type's name")
        rows = []
        seen = set()
        items = 0
        for number, cells in tsv_rows(path, COLUMNS, fname):
            if cells[0].startswith("#"):
                continue
            cells += [""] * (len(COLUMNS) - len(cells))
            name, kind, child_type, options, read_into = (c.strip() for c in cells)
            where = f"{fname}:{number}"
            if not IDENT.match(name):
                raise DataError(f"{where}: '{name}' is not a name")
            if name in seen:
                raise DataError(f"{where}: '{name}' is listed twice")
            seen.add(name)
            if kind not in KINDS:
                raise DataError(f"{where}: kind must be one of {sorted(KINDS)}")
            if child_type and kind not in ("element", "item"):
                raise DataError(f"{where}: only element and item rows take a type")
            if child_type and not IDENT.match(child_type):
                raise DataError(f"{where}: '{child_type}' is not a type name")
            opts = options.split()
            for o in opts:
                if o not in OPTIONS:
                    raise DataError(f"{where}: unknown option '{o}'")
            if "set" in opts and kind not in ("attribute", "text"):
                raise DataError(f"{where}: only attributes and text children are written")
            if kind == "item":
                items += 1
                if items > 1:
                    raise DataError(f"{where}: a view holds one list of items at most")
            rows.append({"name": name, "kind": kind, "type": child_type or name, "set": "set" in opts,
                         "note": read_into})
        tables[type_name] = rows
    if not tables:
        raise DataError("no element tables")
    return tables


def view_of(tables, type_name):
    return f"TXML{type_name}Type" if type_name in tables else "TXMLView"


def comment(note):
    return f"  // {note}" if note else ""


def render(tables):
    out = [
        "// generated from the element tables tools/gen/transaction_views/*.tsv by "
        "tools/gen/transaction_views/generate.py; edit those, not this file",
        "#pragma once",
        "// The typed read views of the transaction document: one class per element type, over one",
        "// element of the parsed document. Text accessors answer \"\" for an absent value, element",
        "// accessors an empty view, list views count their items and walk them in one pass through",
        "// Lista() (see transactions/xml_view.h).",
        "#include <string>",
        "",
        "#include \"transactions/xml_view.h\"",
        "",
        "namespace vx::transactions {",
        "",
    ]
    for t in tables:
        out.append(f"class TXML{t}Type;")
    out.append("")
    for t, rows in tables.items():
        cls = f"TXML{t}Type"
        out.append(f"class {cls} : public TXMLView {{")
        out.append(" public:")
        out.append(f"  {cls}() = default;")
        out.append(f"  explicit {cls}(const TXMLView& pView) : TXMLView(pView) {{}}")
        for r in rows:
            n = r["name"]
            if r["kind"] in ("attribute", "text"):
                reader = "Atributo" if r["kind"] == "attribute" else "Texto"
                out.append(f"  std::string Get_{n}() const {{ return {reader}(\"{n}\"); }}{comment(r['note'])}")
                if r["set"]:
                    writer = "DefineAtributo" if r["kind"] == "attribute" else "DefineTexto"
                    out.append(f"  void Set_{n}(const std::string& Value) {{ {writer}(\"{n}\", Value); }}")
            elif r["kind"] == "element":
                out.append(f"  {view_of(tables, r['type'])} Get_{n}() const;{comment(r['note'])}")
            else:
                out.append(f"  int Count() const {{ return ContaItens(\"{n}\"); }}")
                out.append(f"  {view_of(tables, r['type'])} Get_{n}(int Index) const;{comment(r['note'])}")
                out.append(f"  TListaXML<{view_of(tables, r['type'])}> Lista() const;")
        out.append("};")
        out.append(f"using IXML{t}Type = {cls};")
        out.append("")
    out.append("// The accessors that answer another view, once every view is complete.")
    for t, rows in tables.items():
        cls = f"TXML{t}Type"
        for r in rows:
            n, child = r["name"], view_of(tables, r["type"])
            if r["kind"] == "element":
                out.append(f"inline {child} {cls}::Get_{n}() const {{ return {child}(Elemento(\"{n}\")); }}")
            elif r["kind"] == "item":
                out.append(f"inline {child} {cls}::Get_{n}(int Index) const {{ return {child}(Item(\"{n}\", Index)); }}")
                out.append(f"inline TListaXML<{child}> {cls}::Lista() const {{ return TListaXML<{child}>(*this, \"{n}\"); }}")
    out.append("")
    out.append("}  // namespace vx::transactions")
    return out


if __name__ == "__main__":
    sys.exit(run(lambda: {HEADER: render(load())}, __doc__))
