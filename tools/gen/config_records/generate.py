#!/usr/bin/env python3
"""Writes the configuration records' fields and JSON tables from the record tables beside it.

Each <group>.tsv beside this script describes the records of src/core/config/<group>.h and
gives src/core/config/<group>_campos.h (the record's fields in a base class <Record>Campos,
with the accessors of the records it holds and the declarations of its JSON table) and,
when there is something to define, src/core/config/<group>_campos.cpp (the accessors that
make a held record on first use and the JSON tables, built from core/json/json_campos.h).

A table file holds directive lines, a header line and one row per field, tab separated;
blank lines and lines starting with '#' are skipped.

Directives:
  @header   path    an include the fields need (the enumerations' headers)
  @source   path    an include the tables or accessors need besides the records' headers
  @struct   Name    a type held by a record that is declared as a struct
  @datetime format  FormatDateTime's pattern of the date-time members

Columns, in the header line's order:
  record   the record class.
  field    the field, in declaration order. "A.B" is field B of the record held in field A
           (a member of the JSON form only); "-" a member of the JSON form with no field of
           its own (its value comes from get/set).
  type     string, int32, int64, bool, double, Currency, TDateTime, an enumeration TEnum...,
           ref:T (a record held, made on first use unless "held"), list:T (a TVexollList of
           T held likewise), shared:T (a plain shared pointer) or any other C++ type as
           written. Empty for "A.B" and "-" rows.
  new      the value in a new record, when not the type's zero.
  json     the member's position in the writer's order; empty when not in the JSON form.
  member   the JSON member name when not the field's name.
  kind     text, lines, cipher, int, int64, bool, double, currency, datetime, enum (integer
           code), enumtext (text code), object, list or hook; empty for the type's own.
  default  the reader's default as a C++ expression, when not the type's zero; it may use
           the record read so far (r) and the JSON object (j).
  get      the value written, as a C++ expression of r, when not the field.
  set      what a value v read does, as a C++ statement on r, when not storing it in the field.
  options  space separated: protected (a protected field), held (a held record with a plain
           getter), getter=Name, setter=Name, inherited (a field of a base class, not
           declared here), read=N (the reader's order, when the record's differs from the
           writer's; a row without it is then not read), from=F and to=F (the Helper
           functions of an object or list), read-hook=F and write-hook=F (hand-written
           functions of the record's module, declared by the generated header).

Records whose tables come out the same to the letter share one function template that makes
them.

Usage: generate.py OUT   (writes the files under OUT at their repository paths)
"""
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(HERE))
from genlib import SCALARS, ZERO_INIT  # noqa: E402

CONFIG = "src/core/config"
SOURCE_NOTE = "tools/gen/config_records/{group}.tsv by tools/gen/config_records/generate.py"

KIND_OF_TYPE = {
    "string": "text",
    "int32": "int",
    "int64": "int64",
    "bool": "bool",
    "double": "double",
    "Currency": "currency",
    "TDateTime": "datetime",
}
VALUE_OF_KIND = {
    "text": "std::string",
    "lines": "std::string",
    "cipher": "std::string",
    "enumtext": "std::string",
    "int": "int32_t",
    "enum": "int32_t",
    "int64": "int64_t",
    "bool": "bool",
    "double": "double",
    "currency": "platform::Currency",
    "datetime": "platform::TDateTime",
}
FACTORY = {
    "text": "Texto",
    "lines": "Linhas",
    "cipher": "Cifrado",
    "int": "Inteiro",
    "int64": "Inteiro64",
    "bool": "Flag",
    "double": "Real",
    "currency": "Moeda",
    "datetime": "DataHora",
    "enum": "Enumeracao",
    "enumtext": "EnumeracaoTexto",
}
LAZY_NOTE = "  // The held record; a new one is made and kept when none is held.\n"


class Error(Exception):
    pass


class Row:
    def __init__(self, group, cells, line):
        self.group = group
        self.line = line
        self.record = cells["record"]
        self.field = cells["field"]
        self.type = cells["type"]
        self.new = cells["new"]
        self.json = int(cells["json"]) if cells["json"] else None
        self.member = cells["member"] or self.field
        self.kind = cells["kind"]
        self.default = cells["default"]
        self.get = cells["get"]
        self.set = cells["set"]
        self.options = {}
        for token in cells["options"].split():
            key, _, value = token.partition("=")
            self.options[key] = value
        self.read = int(self.options["read"]) if "read" in self.options else None

    def where(self):
        return f"{self.group}.tsv:{self.line}"

    @property
    def declared(self):
        return bool(self.type) and "inherited" not in self.options and self.field != "-" and "." not in self.field

    @property
    def holds(self):
        return self.type.split(":", 1)[0] in ("ref", "list")

    @property
    def held_type(self):
        return self.type.split(":", 1)[1]

    @property
    def protected(self):
        return self.holds or "protected" in self.options

    @property
    def member_name(self):
        return "F" + self.field if self.holds else self.field

    @property
    def lazy(self):
        return self.holds and "held" not in self.options

    def getter(self):
        return self.options.get("getter") or ("Get" + self.field if self.lazy else self.field)

    def setter(self):
        return self.options.get("setter") or "SetObj" + self.field

    def cpp_type(self):
        kind, _, name = self.type.partition(":")
        if kind == "ref":
            return f"std::shared_ptr<{name}>"
        if kind == "list":
            return f"std::shared_ptr<TVexollList<{name}>>"
        if kind == "shared":
            return f"std::shared_ptr<{name}>"
        if self.type in SCALARS:
            return SCALARS[self.type]
        if self.type.startswith("TEnum"):
            return "enums::" + self.type
        return self.type

    def initializer(self):
        if self.new:
            return " = " + self.new
        if self.type.startswith("TEnum"):
            return " = {}"
        return ZERO_INIT.get(self.type, "")


class Record:
    def __init__(self, name, group):
        self.name = name
        self.group = group
        self.rows = []

    @property
    def campos(self):
        return self.name + "Campos"

    @property
    def has_campos(self):
        return any(r.declared for r in self.rows)

    def entries(self):
        """The rows of the JSON form: the written ones in the writer's order, then the ones
        only read."""
        written = sorted((r for r in self.rows if r.json is not None), key=lambda r: r.json)
        only_read = [r for r in self.rows if r.json is None and r.read is not None]
        return written + only_read

    @property
    def has_table(self):
        return bool(self.entries())

    def field_row(self, name):
        for r in self.rows:
            if r.field == name and r.declared:
                return r
        raise Error(f"{self.name} has no field {name}")


class Group:
    def __init__(self, name):
        self.name = name
        self.headers = []
        self.sources = []
        self.structs = set()
        self.datetime = None
        self.records = []


def load():
    groups, records = [], {}
    for path in sorted(glob.glob(os.path.join(HERE, "*.tsv"))):
        group = Group(os.path.splitext(os.path.basename(path))[0])
        columns = None
        with open(path, encoding="utf-8") as fh:
            for number, text in enumerate(fh, 1):
                text = text.rstrip("\n")
                if not text.strip() or text.startswith("#"):
                    continue
                cells = text.split("\t")
                if cells[0].startswith("@"):
                    directive, value = cells[0], cells[1]
                    if directive == "@header":
                        group.headers.append(value)
                    elif directive == "@source":
                        group.sources.append(value)
                    elif directive == "@struct":
                        group.structs.add(value)
                    elif directive == "@datetime":
                        group.datetime = value
                    else:
                        raise Error(f"{path}:{number}: unknown directive {directive}")
                    continue
                if columns is None:
                    columns = cells
                    continue
                if len(cells) > len(columns):
                    raise Error(f"{path}:{number}: {len(cells)} cells, the header has {len(columns)}")
                cells += [""] * (len(columns) - len(cells))
                row = Row(group.name, dict(zip(columns, (c.strip() for c in cells))), number)
                if row.record not in records:
                    records[row.record] = Record(row.record, group)
                    group.records.append(records[row.record])
                records[row.record].rows.append(row)
        groups.append(group)
    for record in records.values():
        check(record)
    return groups, records


def check(record):
    written = sorted(r.json for r in record.rows if r.json is not None)
    if written != list(range(1, len(written) + 1)):
        raise Error(f"{record.name}: writer positions {written} are not 1..{len(written)}")
    read = sorted(r.read for r in record.rows if r.read is not None)
    if read and read != list(range(1, len(read) + 1)):
        raise Error(f"{record.name}: reader positions {read} are not 1..{len(read)}")


def without_strings(expression):
    return re.sub(r'"(\\.|[^"\\])*"', '""', expression)


def uses(expression, name):
    return re.search(r"\b%s\b" % name, without_strings(expression)) is not None


def lambda_params(expression, params):
    """The parameter list, naming only the parameters the expression uses."""
    return ", ".join(f"{t} {n}" if uses(expression, n) else t for t, n in params)


class TableWriter:
    def __init__(self, record, records):
        self.record = record
        self.records = records

    def kind(self, row):
        if row.kind:
            return row.kind
        if "." in row.field:
            outer = self.record.field_row(row.field.split(".")[0])
            return self.kind_of_type(self.records[outer.held_type].field_row(row.field.split(".")[1]))
        return self.kind_of_type(row)

    @staticmethod
    def kind_of_type(row):
        if row.type in KIND_OF_TYPE:
            return KIND_OF_TYPE[row.type]
        if row.type.startswith("TEnum"):
            return "enum"
        prefix = row.type.split(":", 1)[0]
        if prefix == "ref":
            return "object"
        if prefix == "list":
            return "list"
        raise Error(f"{row.where()}: no kind for type {row.type!r}")

    def access(self, row, kind):
        """How the entry reaches its value: the field itself, a field of a held record, or
        lambdas made of the get and set expressions (and the field for the side not given)."""
        value = VALUE_OF_KIND[kind]
        field = row.field
        if "." in field:
            if row.get or row.set:
                raise Error(f"{row.where()}: a field of a held record takes no get or set")
            outer, inner = field.split(".")
            held = self.record.field_row(outer)
            return f"C::DoGuardado<&R::{held.member_name}, &R::{held.getter()}, &{held.held_type}::{inner}>()"
        plain = field != "-"
        # A 32-bit field read as a 64-bit number is kept in 32 bits.
        converts = plain and kind == "int64" and row.type == "int32"
        if plain and not row.get and not row.set and not converts:
            return f"&R::{field}"
        if row.get:
            get = f"[]({lambda_params(row.get, [('const R&', 'r')])}) {{ return {row.get}; }}"
        elif converts:
            get = f"[](const R& r) {{ return {value}{{r.{field}}}; }}"
        elif plain:
            get = f"[](const R& r) {{ return r.{field}; }}"
        else:
            get = "nullptr"
        if row.set:
            put = f"[]({lambda_params(row.set, [('R&', 'r'), (value, 'v')])}) {{ {row.set}; }}"
        elif converts:
            put = f"[](R& r, {value} v) {{ r.{field} = static_cast<{SCALARS[row.type]}>(v); }}"
        elif plain:
            put = f"[](R& r, {value} v) {{ r.{field} = std::move(v); }}"
        else:
            put = "nullptr"
        return f"{{{get}, {put}}}"

    def default(self, row):
        if not row.default:
            return ""
        if uses(row.default, "r") or uses(row.default, "j"):
            params = lambda_params(row.default, [("const R&", "r"), ("const TJSONValue*", "j")])
            return f", []({params}) {{ return {row.default}; }}"
        return ", " + row.default

    def entry(self, row):
        kind = self.kind(row)
        name = f'"{row.member}"'
        if kind == "hook":
            read = row.options.get("read-hook", "nullptr")
            write = row.options.get("write-hook", "nullptr")
            text = f"C::Gancho({name}, {read}, {write})"
        elif kind in ("object", "list"):
            held = row.held_type
            if kind == "object":
                helper = held + "Helper"
                load = "&" + row.options.get("from", helper + "::fromJSON")
                save = "&" + row.options.get("to", helper + "::toJSON")
                factory = "Objeto" if row.lazy else "ObjetoOpcional"
            else:
                load = f"+[](const TJSONValue* a) {{ return {row.options['from']}(a); }}"
                save = f"+[](const TVexollList<{held}>& l) {{ return {row.options['to']}(l); }}"
                factory = "Lista"
            text = f"C::{factory}({name}, &R::{row.member_name}, {load}, {save})"
        elif kind in ("enum", "enumtext"):
            converter = "enums::TEnum::" + row.type[len("TEnum"):]
            suffix = "Int" if kind == "enum" else "Str"
            text = (f"C::{FACTORY[kind]}({name}, &R::{row.field}, {converter}From{suffix}, "
                    f"{converter}To{suffix}{self.default(row)})")
        else:
            extra = ", kFormatoDataHora" if kind == "datetime" else ""
            text = f"C::{FACTORY[kind]}({name}, {self.access(row, kind)}{extra}{self.default(row)})"
        if "read-hook" in row.options and kind != "hook":
            text += f".ComLeitura({row.options['read-hook']})"
        if "write-hook" in row.options and kind != "hook":
            text += f".ComEscrita({row.options['write-hook']})"
        if row.json is None:
            text += ".SoLeitura()"
        return text

    def arguments(self):
        """The table's constructor arguments: the entries, then the reader's order if it has one."""
        entries = self.record.entries()
        lines = ["{"] + [f"    {self.entry(r)}," for r in entries]
        if any(r.read is not None for r in self.record.rows):
            order = sorted((r.read, i) for i, r in enumerate(entries) if r.read is not None)
            lines += ["},", "// the reader's order", "{" + ", ".join(str(i) for _, i in order) + "}"]
        else:
            lines.append("}")
        return lines

    def write(self, form=None):
        """The record's table, built here or by the form it shares with other records."""
        name = self.record.name
        lines = ["template <>", f"const TTabelaJSON<{name}>& TabelaJSON<{name}>() {{"]
        if form:
            lines.append(f"  static const TTabelaJSON<{name}> tabela = {form}<{name}>();")
        else:
            lines += [f"  using R = {name};", "  using C = TCampoJSON<R>;", "  static const TTabelaJSON<R> tabela("]
            lines += ["      " + line for line in self.arguments()]
            lines[-1] += ");"
        lines += ["  return tabela;", "}"]
        return "\n".join(lines) + "\n"


def shared_forms(tables, records):
    """Records whose forms are the same to the letter share one function template that makes
    the table (records with protected fields excepted: only their own table may reach them)."""
    alike = {}
    for rec in tables:
        if not any(r.declared and r.protected for r in rec.rows):
            alike.setdefault("\n".join(TableWriter(rec, records).arguments()), []).append(rec)
    forms, text = {}, []
    for arguments, group in alike.items():
        if len(group) < 2:
            continue
        form = "Forma" + group[0].name
        names = [rec.name for rec in group]
        text += ["// The form of " + ", ".join(names[:-1]) + " and " + names[-1] + ".",
                 "template <class R>", f"TTabelaJSON<R> {form}() {{", "  using C = TCampoJSON<R>;",
                 "  return TTabelaJSON<R>("]
        text += ["      " + line for line in arguments.split("\n")]
        text[-1] += ");"
        text += ["}", ""]
        for rec in group:
            forms[rec.name] = form
    return forms, text


def needs_friend(record):
    """Whether the record's table names a protected field: a held record, or a protected
    field read and written as it is."""
    for row in record.entries():
        field = row.field.split(".")[0]
        if field == "-" or (not row.declared and "." not in row.field):
            continue
        target = record.field_row(field)
        if target.protected and ("." in row.field or not (row.get and row.set)):
            return True
    return False


def hooks(record):
    out = []
    for row in record.rows:
        if "read-hook" in row.options:
            out.append(f"void {row.options['read-hook']}({record.name}& r, const TJSONValue* pJSON);")
        if "write-hook" in row.options:
            out.append(f"TJSONValuePtr {row.options['write-hook']}(const {record.name}& r);")
    return out


def header(group):
    rows = [r for rec in group.records for r in rec.rows]
    declared = [r for r in rows if r.declared]
    tables = [rec for rec in group.records if rec.has_table]
    system, project = set(), set(group.headers)
    if any(r.type in ("int32", "int64") for r in declared):
        system.add("<cstdint>")
    if any(r.type == "string" for r in declared):
        system.add("<string>")
    if any(r.type.split(":")[0] in ("ref", "list", "shared") for r in declared):
        system.update(["<memory>", "<utility>"])
    if any(r.type.startswith("list:") for r in declared):
        project.add("core/vexoll_list.h")
    if any(r.type == "TDateTime" for r in declared):
        project.add("platform/datetime.h")
    if any(r.type == "Currency" for r in declared):
        project.add("platform/currency.h")
    if tables:
        project.add("core/json/json_campos.h")

    out = [f"// generated from {SOURCE_NOTE.format(group=group.name)}; edit those, not this file",
           "#pragma once",
           "// The fields of the records in declaration order, with the values of a new record."]
    if tables:
        out[-1] = "// The fields of the records in declaration order, with the values of a new record, and"
        out.append("// the tables of their JSON forms.")
    out += [f"#include {s}" for s in sorted(system)]
    if system and project:
        out.append("")
    out += [f'#include "{p}"' for p in sorted(project)]
    out += ["", "namespace vx::core {", ""]

    # The records of this header (their tables are declared below), then the types they hold.
    forward = [rec.name for rec in tables]
    forward += sorted(set(r.held_type for r in declared if ":" in r.type) - set(forward))
    if forward:
        for name in forward:
            out.append(f"{'struct' if name in group.structs else 'class'} {name};")
        out.append("")

    for rec in group.records:
        if not rec.has_campos:
            continue
        fields = [r for r in rec.rows if r.declared]
        out.append(f"class {rec.campos} {{")
        out.append(" public:")
        for r in fields:
            if not r.protected:
                out.append(f"  {r.cpp_type()} {r.field}{r.initializer()};")
        for r in fields:
            if not r.holds:
                continue
            held = r.cpp_type()
            if r.lazy:
                out.append(LAZY_NOTE.rstrip("\n"))
                out.append(f"  {held} {r.getter()}();")
            else:
                out.append(f"  {held} {r.getter()}() const {{ return {r.member_name}; }}")
            out.append(f"  void {r.setter()}({held} Value) {{ {r.member_name} = std::move(Value); }}")
        protected = [r for r in fields if r.protected]
        if protected:
            out.append("")
            out.append(" protected:")
            if needs_friend(rec):
                out.append("  // The record's JSON table reaches these too.")
                out.append(f"  friend const TTabelaJSON<{rec.name}>& TabelaJSON<{rec.name}>();")
            for r in protected:
                out.append(f"  {r.cpp_type()} {r.member_name}{'' if r.holds else r.initializer()};")
        out.append("};")
        out.append("")

    if tables:
        out.append(f"// The tables of the records' JSON forms ({group.name}_campos.cpp).")
        for rec in tables:
            out.append(f"template <> const TTabelaJSON<{rec.name}>& TabelaJSON<{rec.name}>();")
        out.append("")
    hook_lines = [h for rec in tables for h in hooks(rec)]
    if hook_lines:
        out.append("// Members of the JSON forms written by hand, in the records' own module.")
        out += hook_lines
        out.append("")
    out.append("}  // namespace vx::core")
    return "\n".join(out) + "\n"


def source(group, records):
    lazy = [(rec, r) for rec in group.records for r in rec.rows if r.declared and r.lazy]
    tables = [rec for rec in group.records if rec.has_table]
    if not lazy and not tables:
        return None
    includes = {f"core/config/{group.name}.h"} | set(group.sources)
    enums = False
    for rec in group.records:
        for r in rec.rows:
            if r.declared and r.holds and (r.lazy or r.json is not None or r.read is not None):
                if r.held_type in records:
                    includes.add(f"core/config/{records[r.held_type].group.name}.h")
            if r.json is not None or r.read is not None:
                enums = enums or r.type.startswith("TEnum") and r.kind in ("", "enum", "enumtext")
    if enums:
        includes.add("enums/t_enum.h")
    out = [f"// generated from {SOURCE_NOTE.format(group=group.name)}; edit those, not this file",
           f'#include "core/config/{group.name}_campos.h"', ""]
    out += [f'#include "{i}"' for i in sorted(includes)]
    out += ["", "namespace vx::core {", ""]
    local = []
    if any(TableWriter(rec, records).kind(r) == "datetime" for rec in tables for r in rec.entries()):
        if not group.datetime:
            raise Error(f"{group.name}: date-time members need @datetime")
        local += ["constexpr const char* kFormatoDataHora = \"%s\";" % group.datetime, ""]
    forms, text = shared_forms(tables, records)
    local += text
    if local:
        out += ["namespace {", ""] + local + ["}  // namespace", ""]
    for rec, r in lazy:
        held = r.cpp_type()
        made = held.replace("std::shared_ptr<", "std::make_shared<", 1)
        out += [f"{held} {rec.campos}::{r.getter()}() {{",
                f"  if (!{r.member_name}) {r.member_name} = {made}();",
                f"  return {r.member_name};",
                "}", ""]
    for rec in tables:
        out.append(TableWriter(rec, records).write(forms.get(rec.name)))
    out.append("}  // namespace vx::core")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    out_root = sys.argv[1]
    groups, records = load()
    folder = os.path.join(out_root, CONFIG)
    os.makedirs(folder, exist_ok=True)
    for group in groups:
        files = {f"{group.name}_campos.h": header(group), f"{group.name}_campos.cpp": source(group, records)}
        for name, text in files.items():
            if text is None:
                continue
            with open(os.path.join(folder, name), "w", encoding="utf-8") as fh:
                fh.write(text)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Error as e:
        print(f"generate.py: {e}", file=sys.stderr)
        sys.exit(1)
