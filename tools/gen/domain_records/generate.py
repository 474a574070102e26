#!/usr/bin/env python3
"""Writes the business records' fields and JSON tables from the family tables beside it.

Each <family>.tsv gives src/domain/<family>_campos.h (per record a base class <Record>Campos
with the fields, their getters and setters, and the declaration of the record's JSON table)
and src/domain/<family>_campos.cpp (the constructors that make the records held from the
start, the lazy getters and the JSON tables over core/json/json_campos.h). The records
themselves are declared by hand in src/domain/<family>.h, each deriving from its Campos; the
scheme is described in src/domain/convencoes.h.

Lines are tab separated; blank lines and lines starting with '#' are skipped.

  @header  path                     an include of the generated header
  @source  path                     an include of the generated source
  @enum    Name  A,B,C  comment     an enumeration declared by the header (ordinals from 0)
  @forward ns::Name                 a record of a nested namespace the fields refer to
  @module  name                     the module the family's records belong to (default domain):
                                    the files go to src/<name>, the records to vx::<name>

  F  record  property  type  new  options
     A field, in declaration order. type: string, int32, int64, bool, double, Currency,
     TDateTime, an enumeration TEnum... of vx::enums (or one of @enum), ref:T (a record held
     through std::shared_ptr), list:T (a TVexollList of T held likewise) or any C++ type as
     written. new: the value of a new record when not the type's zero (a C++ expression;
     "new" makes an empty record or list held from the start). options, space separated:
       field=FName   the field's name when not F + the property
       get=hand      the getter is written by hand in the record class
       set=hand      the setter is written by hand in the record class
       round=N       a money setter rounding to N decimals
       cut=N         a text setter keeping the first N characters
       trim          a text setter storing the trimmed value
       lpad=N        a text setter storing LPad(value, '0', N)
       ddd           a text setter with the area-code rule
       store=F       a text setter storing F(Value) (a function the @header files declare)
       lazy          a held record made empty by the first read of its getter
       ondemand      a text that may instead be given a maker (Set<property>SobDemanda),
                     called at the first read: a text most readers never ask for costs
                     nothing to those that do not
       borrowed      a held record the record only refers to (documentation)

  J  record  member  kind  property  read  get  set  default  options
     A member of the JSON form. Rows are in the writer's order; read is the member's place
     in the reader's order, empty when not read. kind: text, int, int64, bool, double,
     currency, realmoeda (a double travelling as currency), datetime, enum (the integer code
     through TEnum's <conv>FromInt/<conv>ToInt), enumtext (the text code through
     <conv>FromStr/<conv>ToStr), object and list (through <helper>), hook. property: the
     property read and written through its getter and setter, or "-". get: the value
     written, a C++ expression of r. set: what a value v read does, a C++ statement on r.
     default: the reader's default. options: conv=Name, helper=THelper, nowrite,
     read-hook=F, write-hook=F (hand-written functions of the family's module).

Usage: generate.py OUT   (writes the files under OUT at their repository paths)
"""
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(HERE))
from genlib import SCALARS, ZERO_INIT  # noqa: E402

DOMAIN = "domain"
NOTE = "// generated from tools/gen/domain_records/{family}.tsv by tools/gen/domain_records/generate.py; edit those, not this file"

BY_VALUE = {"int32", "int64", "bool", "double", "Currency", "TDateTime"}
KINDS = {
    "text": ("Texto", "std::string"),
    "int": ("Inteiro", "int32_t"),
    "int64": ("Inteiro64", "int64_t"),
    "bool": ("Flag", "bool"),
    "double": ("Real", "double"),
    "currency": ("Moeda", "platform::Currency"),
    "realmoeda": ("Moeda", "platform::Currency"),
    "datetime": ("DataHora", "platform::TDateTime"),
    "enum": ("Inteiro", "int32_t"),
    "enumtext": ("Texto", "std::string"),
}


class Error(Exception):
    pass


def options(text):
    out = {}
    for token in text.split():
        key, _, value = token.partition("=")
        out[key] = value
    return out


class Field:
    def __init__(self, cells, where):
        self.where = where
        self.record, self.prop, self.type, self.new = cells[1:5]
        self.opts = options(cells[5])
        self.name = self.opts.get("field", "F" + self.prop)

    @property
    def held(self):
        return self.type.split(":", 1)[0] in ("ref", "list")

    @property
    def held_type(self):
        return self.type.split(":", 1)[1]

    def cpp(self, enums):
        kind, _, name = self.type.partition(":")
        if kind == "ref":
            return f"std::shared_ptr<{name}>"
        if kind == "list":
            return f"std::shared_ptr<core::TVexollList<{name}>>"
        if self.type in SCALARS:
            return SCALARS[self.type]
        if self.type.startswith("TEnum") and self.type not in enums:
            return "enums::" + self.type
        return self.type

    def init(self):
        if self.new and self.new != "new":
            return " = " + self.new
        if self.type.startswith("TEnum"):
            return " = {}"
        return ZERO_INIT.get(self.type, "")

    def stored(self):
        o = self.opts
        if "round" in o:
            return f"ArredondaMoeda(Value, {o['round']})"
        if "cut" in o:
            return f"PrimeirosCaracteres(Value, {o['cut']})"
        if "trim" in o:
            return "core::Trim(Value)"
        if "lpad" in o:
            return f"core::LPad(Value, '0', {o['lpad']})"
        if "ddd" in o:
            return "TextoDDD(Value)"
        if "store" in o:
            return f"{o['store']}(Value)"
        return "Value" if self.by_value else "std::move(Value)"

    @property
    def by_value(self):
        return self.type in BY_VALUE or "Enum" in self.type


class Member:
    def __init__(self, cells, where):
        cells = cells + [""] * (10 - len(cells))
        self.where = where
        self.record, self.name, self.kind, self.prop, read, self.get, self.set, self.default = cells[1:9]
        self.opts = options(cells[9])
        self.read = int(read) if read else None
        self.written = "nowrite" not in self.opts
        if self.kind not in KINDS and self.kind not in ("object", "list", "hook"):
            raise Error(f"{where}: unknown kind {self.kind}")


class Family:
    def __init__(self, name):
        self.name = name
        self.module = DOMAIN
        self.headers, self.sources, self.enums, self.forwards = [], [], [], []
        self.fields, self.members = [], []
        self.records = []  # in order of first appearance

    def note(self, record):
        if record not in self.records:
            self.records.append(record)


def load():
    families = []
    for path in sorted(glob.glob(os.path.join(HERE, "*.tsv"))):
        fam = Family(os.path.splitext(os.path.basename(path))[0])
        with open(path, encoding="utf-8") as fh:
            for number, line in enumerate(fh, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                cells = [c.strip() for c in line.split("\t")]
                where = f"{fam.name}.tsv:{number}"
                if cells[0] == "@header":
                    fam.headers.append(cells[1])
                elif cells[0] == "@source":
                    fam.sources.append(cells[1])
                elif cells[0] == "@module":
                    fam.module = cells[1]
                elif cells[0] == "@forward":
                    fam.forwards.append(cells[1])
                elif cells[0] == "@enum":
                    fam.enums.append((cells[1], cells[2].split(","), cells[3] if len(cells) > 3 else ""))
                elif cells[0] == "F":
                    cells += [""] * (6 - len(cells))
                    fam.fields.append(Field(cells, where))
                    fam.note(cells[1])
                elif cells[0] == "J":
                    fam.members.append(Member(cells, where))
                    fam.note(cells[1])
                else:
                    raise Error(f"{where}: unknown line {cells[0]!r}")
        for rec in fam.records:
            reads = sorted(m.read for m in fam.members if m.record == rec and m.read is not None)
            if any(m.record == rec for m in fam.members) and not reads:
                raise Error(f"{fam.name}: {rec} has a JSON form that reads nothing")
            if reads != list(range(1, len(reads) + 1)):
                raise Error(f"{fam.name}: {rec} reader places {reads} are not 1..{len(reads)}")
        families.append(fam)
    return families


def header(fam):
    enums = {e[0] for e in fam.enums}
    out = [NOTE.format(family=fam.name), "#pragma once",
           "// The records' fields in declaration order with the values of a new record, their getters",
           "// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).",
           "#include <cstdint>"]
    if any("ondemand" in f.opts for f in fam.fields):
        out.append("#include <functional>")
    out += ["#include <memory>", "#include <string>", "#include <utility>", ""]
    project = {"domain/convencoes.h", "platform/currency.h", "platform/datetime.h", "core/functions.h"}
    project.update(fam.headers)
    out += [f'#include "{p}"' for p in sorted(project)]
    out += ["", f"namespace vx::{fam.module} {{", ""]
    if fam.module != DOMAIN:
        out += ["using core::TJSONValue;", "using core::TJSONValuePtr;", ""]
    for name, values, comment in fam.enums:
        if comment:
            out.append(f"// {comment}")
        out.append(f"enum {name} : uint8_t {{")
        out += [f"  {v}," for v in values]
        out += ["};", ""]
    tabled = [r for r in fam.records if any(m.record == r for m in fam.members)]
    forward = list(fam.records)
    for f in fam.fields:
        if f.held and f.held_type not in forward and "::" not in f.held_type:
            forward.append(f.held_type)
    nested = {name.rpartition("::")[2] for name in fam.forwards}
    out += [f"class {name};" for name in forward if name not in nested]
    for name in fam.forwards:
        space, _, cls = name.rpartition("::")
        out.append(f"namespace {space} {{\nclass {cls};\n}}")
    out.append("")
    for rec in fam.records:
        fields = [f for f in fam.fields if f.record == rec]
        if not fields:
            continue
        made = [f for f in fields if f.held and f.new == "new"]
        out.append(f"class {rec}Campos {{")
        out.append(" public:")
        if made:
            out.append("  // Makes the records and lists held from the start.")
            out.append(f"  {rec}Campos();")
        for f in fields:
            t = f.cpp(enums)
            if f.opts.get("get") != "hand":
                if "lazy" in f.opts:
                    out.append(f"  // Made empty by the first read and kept.")
                    out.append(f"  {t} {f.prop}() const;")
                elif "ondemand" in f.opts:
                    out.append(f"  // Made by its maker, when one was given, at the first read and kept.")
                    out.append(f"  const {t}& {f.prop}() const;")
                elif f.by_value:
                    out.append(f"  {t} {f.prop}() const {{ return {f.name}; }}")
                else:
                    out.append(f"  const {t}& {f.prop}() const {{ return {f.name}; }}")
            if "ondemand" in f.opts:
                out.append(f"  void Set{f.prop}({t} Value) {{")
                out.append(f"    {f.name} = {f.stored()};")
                out.append(f"    {f.name}SobDemanda = nullptr;")
                out.append("  }")
                out.append(f"  void Set{f.prop}SobDemanda(std::function<{t}()> Value) {{")
                out.append(f"    {f.name}SobDemanda = std::move(Value);")
                out.append(f"    {f.name} = {{}};")
                out.append("  }")
            elif f.opts.get("set") != "hand":
                out.append(f"  void Set{f.prop}({t} Value) {{ {f.name} = {f.stored()}; }}")
        out.append("")
        out.append(" protected:")
        for f in fields:
            mutable = "mutable " if "lazy" in f.opts or "ondemand" in f.opts else ""
            note = "  // borrowed" if "borrowed" in f.opts else ""
            out.append(f"  {mutable}{f.cpp(enums)} {f.name}{f.init()};{note}")
            if "ondemand" in f.opts:
                out.append(f"  mutable std::function<{f.cpp(enums)}()> {f.name}SobDemanda;")
        out.append("};")
        out.append("")
    hooks = []
    for m in fam.members:
        if "read-hook" in m.opts:
            hooks.append(f"void {m.opts['read-hook']}({m.record}& r, const TJSONValue* pJSON);")
        if "write-hook" in m.opts:
            hooks.append(f"TJSONValuePtr {m.opts['write-hook']}(const {m.record}& r);")
    if hooks:
        out.append("// Members of the JSON forms written by hand.")
        out += hooks
        out.append("")
    out.append(f"}}  // namespace vx::{fam.module}")
    if tabled:
        out += ["", "namespace vx::core {", ""]
        out += [f"template <> const TTabelaJSON<{fam.module}::{r}>& TabelaJSON<{fam.module}::{r}>();" for r in tabled]
        out += ["", "}  // namespace vx::core"]
    return "\n".join(out) + "\n"


def lam(params, body):
    return f"[]({params}) {{ {body} }}"


def entry(m):
    kind = m.kind
    name = f'"{m.name}"'
    if kind == "hook":
        rd = m.opts.get("read-hook", "nullptr")
        wr = m.opts.get("write-hook", "nullptr")
        return f"C::Gancho({name}, {rd}, {wr})"
    if kind in ("object", "list"):
        helper = m.opts["helper"]
        if kind == "object":
            rd = m.set or f"r.Set{m.prop}({helper}::fromJSON(core::ObjetoExato(j, {name})));"
            wr = m.get or f"{helper}::toJSON(r.{m.prop}().get())"
            rd_l = lam("R& r, const TJSONValue* j", rd) if m.read is not None else "nullptr"
        else:
            rd = m.set or f"if (auto a = core::ListaExata(j, {name})) r.Set{m.prop}({helper}::AnexaDoJSON(r.{m.prop}(), a));"
            wr = m.get or f"{helper}::ListToJSON(r.{m.prop}())"
            rd_l = lam("R& r, const TJSONValue* j", rd) if m.read is not None else "nullptr"
        wr_l = lam("const R& r", f"return {wr};") if m.written else "nullptr"
        return f"C::Gancho({name}, {rd_l}, {wr_l})"
    factory, value = KINDS[kind]
    conv = "enums::TEnum::" + m.opts.get("conv", "")
    if m.get:
        get = m.get
    elif kind == "enum":
        get = f"{conv}ToInt(r.{m.prop}())"
    elif kind == "enumtext":
        get = f"{conv}ToStr(r.{m.prop}())"
    elif kind == "realmoeda":
        get = f"platform::Currency::FromDouble(r.{m.prop}())"
    elif m.prop != "-":
        get = f"r.{m.prop}()"
    else:
        get = None
    if m.set:
        put = m.set
    elif kind == "enum":
        put = f"r.Set{m.prop}({conv}FromInt(v));"
    elif kind == "enumtext":
        put = f"r.Set{m.prop}({conv}FromStr(v));"
    elif kind == "realmoeda":
        put = f"r.Set{m.prop}(v.ToDouble());"
    elif m.prop != "-":
        put = f"r.Set{m.prop}(std::move(v));"
    else:
        put = None
    get_l = lam("const R& r", f"return {value}({get});") if get and m.written else "nullptr"
    put_l = lam(f"R& r, {value} v", put) if put and m.read is not None and "read-hook" not in m.opts else "nullptr"
    extra = ", kFormatoDataHora" if kind == "datetime" else ""
    default = ""
    if m.default:
        uses_j = re.search(r"\bj\b", re.sub(r'"[^"]*"', '""', m.default))
        default = f", []({'const R&, const TJSONValue* j' if uses_j else ''}) {{ return {value}({m.default}); }}" if uses_j else f", {m.default}"
    text = f"C::{factory}({name}, {{{get_l}, {put_l}}}{extra}{default})"
    if "read-hook" in m.opts:
        text += f".ComLeitura({m.opts['read-hook']})"
    if "write-hook" in m.opts:
        text += f".ComEscrita({m.opts['write-hook']})"
    return text


def source(fam):
    enums = {e[0] for e in fam.enums}
    out = [NOTE.format(family=fam.name), f'#include "{fam.module}/{fam.name}_campos.h"', ""]
    includes = {f"{fam.module}/{fam.name}.h", "enums/t_enum.h"} | set(fam.sources)
    out += [f'#include "{i}"' for i in sorted(includes)]
    body = []
    vinculo = "NovoVinculo" if fam.module == DOMAIN else "domain::NovoVinculo"
    for rec in fam.records:
        fields = [f for f in fam.fields if f.record == rec]
        made = [f for f in fields if f.held and f.new == "new"]
        if made:
            inits = []
            for f in made:
                t = f.cpp(enums).replace("std::shared_ptr<", "std::make_shared<", 1)
                inits.append(f"{f.name}({t}())")
            body.append(f"{rec}Campos::{rec}Campos() : {', '.join(inits)} {{}}")
            body.append("")
        for f in fields:
            if "lazy" in f.opts:
                t = f.cpp(enums)
                body += [f"{t} {rec}Campos::{f.prop}() const {{",
                        f"  if (!{f.name}) {f.name} = {vinculo}<{f.held_type}>();",
                        f"  return {f.name};", "}", ""]
            elif "ondemand" in f.opts:
                t = f.cpp(enums)
                body += [f"const {t}& {rec}Campos::{f.prop}() const {{",
                         f"  if ({f.name}SobDemanda) {{",
                         f"    {f.name} = {f.name}SobDemanda();",
                         f"    {f.name}SobDemanda = nullptr;",
                         "  }",
                         f"  return {f.name};", "}", ""]
    if body:
        out += ["", f"namespace vx::{fam.module} {{", ""] + body + [f"}}  // namespace vx::{fam.module}"]
    tabled = [r for r in fam.records if any(m.record == r for m in fam.members)]
    spaces = "using namespace domain;" if fam.module == DOMAIN else f"using namespace domain;\n  using namespace {fam.module};"
    if tabled:
        out += ["", "namespace vx::core {", "", "using domain::kFormatoDataHora;", ""]
        for rec in tabled:
            members = [m for m in fam.members if m.record == rec]
            written = [m for m in members if m.written]
            only_read = [m for m in members if not m.written]
            entries = written + only_read
            out += ["template <>", f"const TTabelaJSON<{fam.module}::{rec}>& TabelaJSON<{fam.module}::{rec}>() {{",
                    f"  using R = {fam.module}::{rec};", "  using C = TCampoJSON<R>;",
                    f"  {spaces}  // the Helpers and the record's hooks",
                    "  static const TTabelaJSON<R> tabela(", "      {"]
            out += [f"          {entry(m)}," for m in entries]
            order = sorted((m.read, i) for i, m in enumerate(entries) if m.read is not None)
            out += ["      },", "      // the reader's order",
                    "      {" + ", ".join(str(i) for _, i in order) + "});"]
            out += ["  return tabela;", "}", ""]
        out.append("}  // namespace vx::core")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for fam in load():
        folder = os.path.join(sys.argv[1], "src", fam.module)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f"{fam.name}_campos.h"), "w", encoding="utf-8") as fh:
            fh.write(header(fam))
        with open(os.path.join(folder, f"{fam.name}_campos.cpp"), "w", encoding="utf-8") as fh:
            fh.write(source(fam))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Error as e:
        print(f"error: {e}", file=sys.stderr)
        sys.exit(1)
