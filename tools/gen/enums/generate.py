#!/usr/bin/env python3
"""Writes the enumeration tables of src/enums from the data beside this script.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

Data (JSON, read with the standard library only):
  tables/<group>.json  one per pair src/enums/enums_<group>.{h,cpp}:
      "doc"        the line that heads the header
      "enums"      the enumerations, in declaration order, each with
         "name", "type" (underlying type), "doc",
         "columns"  {column: kind}: a kind is "text", "int", "bool", "currency" (a decimal
                    text), "hours", an enumeration name (the cell names one of its
                    identifiers), "enumerator" (the identifier's explicit value) or
                    "order" (the identifier's place, from 1, in the selection list)
         "rows"     one per identifier: the identifier, then one cell per column. A null
                    cell means no entry; a list holds alternative texts, all read, the
                    first one written.
         "functions" the converters, each {"name", one of the operations below, "doc"}:
             "to": column          identifier -> cell ("param" defaults to pEnum)
             "from": column        cell -> identifier ("param" defaults to pValor);
                                   "match": "upper_case" or "prefix" for text columns
             "list": [code column, description column], "order": an order column
             "cast": "to_int" / "from_int"   the identifier's own value, unchecked
             "value_of": column    the value of the identifier whose text matches
             "written_in": file    declared here, written by hand in that file, with
                                   "returns" and "params" [[type, name], ...]
           and what an input without an entry gives: "else": a result, or "fail": a
           Message form of enum_converter.h (without its k) with "text" where it has one.
      "functions"  converters not tied to one enumeration: "pairs" [[code, text], ...]
                   gives a fixed selection list; "written_in" as above.
  readers.json  the keys of the readers in enum_readers.cpp   -> src/enums/enum_readers_data.h
  rules.json    the per-state rules of enum_rules.cpp          -> src/enums/enum_rules_data.h

Each identifier is written once, in its row; cells and keys that name identifiers are
checked against the rows.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, run  # noqa: E402
from decimal import Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.join(HERE, "..", "..", "..", "src", "enums")
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
INTEGER_TYPES = {"uint8_t", "int8_t", "uint16_t", "int16_t", "uint32_t", "int32_t"}
SCALAR_KINDS = {"text", "int", "bool", "currency"}
MESSAGES = {"Value", "Identifier1", "Identifier2", "Identifier3", "Own", "OwnThenInput", "OwnFormat"}
MATCHES = {"upper_case": "TextMatch{.upperCase = true}", "prefix": "TextMatch{.prefix = true}"}
STRUCT_DOC = "The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all."


def check(condition, where, message):
    if not condition:
        raise DataError(f"{where}: {message}")


def marker(source):
    return f"// generated from tools/gen/enums data ({source}); edit the data and run tools/gen/enums/generate.py, not this file"


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def q(enum_name):
    # Qualified: some converters are named like their enumeration, and a static member
    # hides the type inside the struct.
    return "::vx::enums::" + enum_name


def struct_name(group):
    return "Enums" + "".join(part.capitalize() for part in group.split("_"))


# ---------------------------------------------------------------------------- the model

class Enum:
    def __init__(self, group, data, where):
        self.group = group
        self.where = where
        for key in data:
            check(key in ("name", "type", "doc", "columns", "rows", "functions"), where, f"unknown key {key!r}")
        self.name = data["name"]
        check(NAME.match(self.name), where, "bad enumeration name")
        self.type = data["type"]
        check(self.type in INTEGER_TYPES, where, f"underlying type {self.type!r}")
        self.doc = data.get("doc", "")
        self.columns = data.get("columns", {})
        for column in self.columns:
            check(NAME.match(column), where, f"bad column name {column!r}")
        names = list(self.columns)
        self.identifiers = []
        self.cells = {column: [] for column in names}
        for row in data["rows"]:
            check(isinstance(row, list) and len(row) == 1 + len(names), where, f"row {row!r} does not have {1 + len(names)} cells")
            check(isinstance(row[0], str) and NAME.match(row[0]), where, f"bad identifier {row[0]!r}")
            check(row[0] not in self.identifiers, where, f"{row[0]} written twice")
            self.identifiers.append(row[0])
            for column, cell in zip(names, row[1:]):
                self.cells[column].append(cell)
        check(self.identifiers, where, "no identifiers")
        self.functions = data.get("functions", [])
        self.values = None
        for column, kind in self.columns.items():
            if kind == "enumerator":
                self.values = self.cells[column]
                check(all(isinstance(v, int) for v in self.values), where, "every identifier needs its value")

    def entries(self, column):
        """(identifier, value) in declaration order, alternatives one after the other."""
        out = []
        for identifier, cell in zip(self.identifiers, self.cells[column]):
            if cell is None:
                continue
            for value in cell if isinstance(cell, list) else [cell]:
                out.append((identifier, value))
        return out

    def has_alternatives(self, column):
        return any(isinstance(cell, list) for cell in self.cells[column])

    def is_full(self, column):
        return all(cell is not None and not isinstance(cell, list) for cell in self.cells[column])


class Model:
    def __init__(self):
        self.groups = {}   # group -> {"doc", "enums", "functions"}
        self.enums = {}    # enumeration name -> Enum
        self.owner = {}    # identifier -> Enum
        tables = os.path.join(HERE, "tables")
        for file in sorted(os.listdir(tables)):
            if not file.endswith(".json"):
                continue
            group = file[:-5]
            with open(os.path.join(tables, file), encoding="utf-8") as fh:
                data = json.load(fh)
            for key in data:
                check(key in ("doc", "enums", "functions"), file, f"unknown key {key!r}")
            enums = []
            for e in data["enums"]:
                enum = Enum(group, e, f"tables/{file} {e.get('name')}")
                check(enum.name not in self.enums, enum.where, "enumeration written twice")
                self.enums[enum.name] = enum
                for identifier in enum.identifiers:
                    check(identifier not in self.owner, enum.where, f"{identifier} is also in {self.owner.get(identifier, enum).name}")
                    self.owner[identifier] = enum
                enums.append(enum)
            self.groups[group] = {"doc": data["doc"], "enums": enums, "functions": data.get("functions", [])}
        for enum in self.enums.values():
            for column, kind in enum.columns.items():
                check(kind in SCALAR_KINDS | {"enumerator", "order"} or kind in self.enums, enum.where,
                      f"column {column}: unknown kind {kind!r}")
                for cell in enum.cells[column]:
                    for value in cell if isinstance(cell, list) else [cell]:
                        if value is not None:
                            self.check_value(kind, value, f"{enum.where} column {column}")

    def check_value(self, kind, value, where):
        if kind == "text":
            check(isinstance(value, str), where, f"{value!r} is not a text")
        elif kind in ("int", "enumerator", "order"):
            check(isinstance(value, int) and not isinstance(value, bool), where, f"{value!r} is not an integer")
        elif kind == "bool":
            check(isinstance(value, bool), where, f"{value!r} is not true or false")
        elif kind == "currency":
            check(isinstance(value, str) and re.fullmatch(r"-?\d+(\.\d{1,4})?", value), where, f"{value!r} is not a decimal text")
        elif kind == "hours":
            check(isinstance(value, (int, float)) and not isinstance(value, bool), where, f"{value!r} is not a number")
        else:
            self.check_identifier(kind, value, where)

    def check_identifier(self, enum_name, identifier, where):
        owner = self.owner.get(identifier)
        check(owner is not None and owner.name == enum_name, where, f"{identifier!r} is not an identifier of {enum_name}")

    def header_of(self, enum_name):
        return f"enums/enums_{self.enums[enum_name].group}.h"


def cpp_value(kind, value):
    if kind == "text":
        return literal(value)
    if kind == "bool":
        return "true" if value else "false"
    if kind == "currency":
        return f"vx::platform::Currency::FromRaw({int(Decimal(value) * 10000)})"
    return str(value)


def cpp_type(kind):
    return {"text": "std::string_view", "int": "int32_t", "bool": "bool", "currency": "vx::platform::Currency"}.get(kind) or q(kind)


# --------------------------------------------------------------------------- converters

class Function:
    """One converter: its declaration and, unless written by hand, its body."""

    def __init__(self, model, group, enum, decl, where):
        self.model = model
        self.group = group
        self.enum = enum
        self.decl = decl
        self.name = decl["name"]
        self.where = f"{where} {self.name}"
        self.doc = decl.get("doc")
        self.columns = []   # columns of `enum` the body reads
        self.order = None   # order column of a selection list
        self.body = None
        ops = [k for k in ("to", "from", "list", "cast", "value_of", "pairs", "written_in") if k in decl]
        check(len(ops) == 1, self.where, f"needs exactly one operation, has {ops}")
        known = {"name", "doc", "param", "else", "fail", "text", "match", "order", "returns", "params"} | set(ops)
        for key in decl:
            check(key in known, self.where, f"unknown key {key!r}")
        check("param" not in decl or NAME.match(str(decl["param"])), self.where, "bad param name")
        check(self.doc is None or isinstance(self.doc, str), self.where, "doc is a text")
        getattr(self, "make_" + ops[0])(decl[ops[0]])

    # what an input without an entry gives
    def or_else(self, result_type, result_kind):
        decl = self.decl
        if "fail" in decl:
            check("else" not in decl, self.where, "both else and fail")
            check(decl["fail"] in MESSAGES, self.where, f"unknown message form {decl['fail']!r}")
            own = decl["fail"].startswith("Own")
            check(own == ("text" in decl), self.where, "a text goes with the Own message forms only")
            text = f", {literal(decl['text'])}" if own else ""
            return f"OrElse<{result_type}>::Fail(Message::k{decl['fail']}{text})"
        check("else" in decl, self.where, "needs else or fail")
        value = decl["else"]
        if result_kind == "text":
            check(isinstance(value, str), self.where, "else must be a text")
            return f"OrElse<{result_type}>::Give({literal(value)})"
        self.model.check_value(result_kind, value, self.where)
        return f"OrElse<{result_type}>::Give({cpp_value(result_kind, value)})"

    def column(self, name):
        check(self.enum is not None and name in self.enum.columns, self.where, f"no column {name!r}")
        kind = self.enum.columns[name]
        check(kind not in ("enumerator", "order", "hours"), self.where, f"column {name} cannot be converted")
        if name not in self.columns:
            self.columns.append(name)
        return f"k{self.enum.name}_{name}", kind

    def param(self, default):
        return self.decl.get("param", default)

    def make_to(self, name):
        col, kind = self.column(name)
        p = self.param("pEnum")
        self.params = f"{q(self.enum.name)} {p}"
        check(not self.enum.has_alternatives(name), self.where, f"column {name} has alternatives: it is read only")
        if kind == "text":
            self.returns = "std::string"
            self.body = [f"return ToText({col}, {p}, {self.or_else('std::string_view', 'text')});"]
        else:
            self.returns = cpp_type(kind)
            self.body = [f"return To({col}, {p}, {self.or_else(self.returns, kind)});"]

    def make_from(self, name):
        col, kind = self.column(name)
        p = self.param("pValor")
        self.returns = q(self.enum.name)
        match = ""
        if "match" in self.decl:
            check(kind == "text" and self.decl["match"] in MATCHES, self.where, "match applies to text columns only")
            match = ", " + MATCHES[self.decl["match"]]
        if kind == "text":
            self.params = f"std::string_view {p}"
            self.body = [f"return FromText({col}, {p}, {self.or_else(self.returns, self.enum.name)}{match});"]
        else:
            check(kind in ("int", "currency"), self.where, f"cannot read a {kind} column")
            self.params = f"{cpp_type(kind)} {p}"
            self.body = [f"return From({col}, {p}, {self.or_else(self.returns, self.enum.name)});"]

    def make_list(self, names):
        check(isinstance(names, list) and len(names) == 2, self.where, "list takes [code column, description column]")
        codes, code_kind = self.column(names[0])
        descriptions, description_kind = self.column(names[1])
        check(code_kind in ("text", "int") and description_kind == "text", self.where, "list columns are a text or int code and a text")
        if "order" in self.decl:
            self.order = self.decl["order"]
            check(self.enum.columns.get(self.order) == "order", self.where, f"{self.order!r} is not an order column")
            order = f"k{self.enum.name}_{self.order}"
        else:
            order = f"EnumInfo<{q(self.enum.name)}>::kIdentifiers"
        self.returns, self.params = "TListaParLista", ""
        self.body = [f"return List({order}, {codes}, {descriptions});"]

    def make_cast(self, how):
        check(self.enum is not None, self.where, "cast needs an enumeration")
        if how == "to_int":
            self.returns, self.params = "int32_t", f"{q(self.enum.name)} pEnum"
            self.body = ["return static_cast<int32_t>(pEnum);"]
        else:
            check(how == "from_int", self.where, f"unknown cast {how!r}")
            self.returns, self.params = q(self.enum.name), "int32_t pValor"
            self.body = [f"return static_cast<{q(self.enum.name)}>(static_cast<{self.enum.type}>(pValor));"]

    def make_value_of(self, name):
        col, kind = self.column(name)
        check(kind == "text" and self.decl.get("match") in MATCHES, self.where, "value_of reads a text column with a match")
        check(isinstance(self.decl.get("else"), int), self.where, "value_of needs an integer else")
        self.returns, self.params = "int32_t", "std::string_view pValor"
        self.body = [f"auto id = MatchText({col}, pValor, {MATCHES[self.decl['match']]});",
                     f"return id ? static_cast<int32_t>(*id) : {self.decl['else']};"]

    def make_pairs(self, pairs):
        check(all(isinstance(p, list) and len(p) == 2 and all(isinstance(x, str) for x in p) for p in pairs),
              self.where, "pairs are [code, text]")
        self.returns, self.params = "TListaParLista", ""
        self.body = ["TListaParLista list;",
                     f"for (const auto& [valor, descricao] : k{self.name})",
                     "  list.push_back(std::make_shared<TParLista>(std::string(valor), std::string(descricao)));",
                     "return list;"]

    def make_written_in(self, file):
        path = os.path.join(SOURCE_DIR, file)
        check(isinstance(file, str) and os.path.isfile(path), self.where, f"written_in: no src/enums/{file}")
        with open(path, encoding="utf-8") as fh:
            check(f"{struct_name(self.group)}::{self.name}(" in fh.read(), self.where, f"src/enums/{file} does not define it")
        self.returns = self.type_text(self.decl.get("returns"))
        params = self.decl.get("params", [])
        check(all(isinstance(p, list) and len(p) == 2 for p in params), self.where, "params are [type, name]")
        self.params = ", ".join(f"{self.type_text(t)} {n}" for t, n in params)

    def type_text(self, t):
        check(isinstance(t, str), self.where, "a type is a text")
        return q(t) if t in self.model.enums else t

    def types_used(self):
        used = set(re.findall(r"::vx::enums::(\w+)", self.returns + " " + self.params))
        return used

    def declaration(self):
        lines = [f"  // {self.doc}"] if self.doc else []
        lines.append(f"  static {self.returns} {self.name}({self.params});")
        return lines

    def definition(self, struct):
        return [f"{self.returns} {struct}::{self.name}({self.params}) {{"] + ["  " + b for b in self.body] + ["}"]


# ------------------------------------------------------------------------------ writers

def enum_declaration(enum):
    out = []
    if enum.doc:
        out.append(f"// {enum.doc}")
    out.append(f"enum {enum.name} : {enum.type} {{")
    for n, identifier in enumerate(enum.identifiers):
        out.append(f"  {identifier} = {enum.values[n]}," if enum.values else f"  {identifier},")
    out += ["};", "",
            "template <>",
            f"struct EnumInfo<{enum.name}> {{",
            f"  static constexpr std::string_view kTypeName = {literal(enum.name)};",
            f"  static constexpr auto kIdentifiers = std::to_array<{enum.name}>({{"]
    out += [f"      {identifier}," for identifier in enum.identifiers]
    out += ["  });", "  static constexpr auto kNames = std::to_array<std::string_view>({"]
    out += [f"      {literal(identifier)}," for identifier in enum.identifiers]
    out += ["  });",
            f"  static_assert(kIdentifiers.size() == {len(enum.identifiers)} && kNames.size() == kIdentifiers.size());"]
    if not enum.values:
        out.append("  static_assert(NumberedFromZero(kIdentifiers));")
    out += ["};", ""]
    return out


def column_definition(enum, column, prefix, linkage):
    kind = enum.columns[column]
    entries = enum.entries(column)
    name = f"k{enum.name}_{column}"
    out = [f"{linkage}constexpr auto {name} = std::to_array<{prefix}Entry<{q(enum.name)}, {cpp_type(kind)}>>({{"]
    out += [f"    {{{identifier}, {cpp_value(kind, value)}}}," for identifier, value in entries]
    out.append("});")
    if enum.is_full(column):
        out.append(f"static_assert({prefix}CoversAll({name}));")
    elif enum.has_alternatives(column):
        out.append(f"static_assert({name}.size() == {len(entries)} && {prefix}InDeclarationOrder({name}, /*alternatives=*/true));")
    else:
        out.append(f"static_assert({name}.size() == {len(entries)} && {prefix}InDeclarationOrder({name}));")
    return out


def order_definition(enum, column):
    placed = sorted((place, n) for n, place in enumerate(enum.cells[column]) if place is not None)
    check(len({p for p, _ in placed}) == len(placed), enum.where, f"order column {column} repeats a place")
    name = f"k{enum.name}_{column}"
    out = [f"constexpr auto {name} = std::to_array<{q(enum.name)}>({{"]
    out += [f"    {enum.identifiers[n]}," for _, n in placed]
    out += ["});", f"static_assert({name}.size() == {len(placed)});"]
    return out


def write_group(model, group, converters):
    data = model.groups[group]
    struct = struct_name(group)
    source = f"tables/{group}.json"
    functions = []
    for enum in data["enums"]:
        for decl in enum.functions:
            functions.append(Function(model, group, enum, decl, enum.where))
    for decl in data["functions"]:
        functions.append(Function(model, group, None, decl, source))
    # TEnum gathers every group's converters: a name may be used once in all of them.
    for f in functions:
        check(f.name not in converters, f.where, f"also a converter of tables/{converters.get(f.name)}.json")
        converters[f.name] = group

    includes = set()
    for f in functions:
        for t in f.types_used():
            check(t in model.enums, f.where, f"unknown type {t}")
            if model.enums[t].group != group:
                includes.add(model.header_of(t))
        if "vx::platform::Currency" in f.returns + f.params:
            includes.add("platform/currency.h")
    header = [marker(source), "#pragma once", f"// {data['doc']}",
              "#include <array>", "#include <cstdint>", "#include <string>", "#include <string_view>", ""]
    header += [f'#include "{i}"' for i in sorted(includes | {"enums/enum_info.h", "enums/par_lista.h"})]
    header += ["", "namespace vx::enums {", ""]
    for enum in data["enums"]:
        header += enum_declaration(enum)
    header += [f"// {STRUCT_DOC}", f"struct {struct} {{"]
    for f in functions:
        header += f.declaration()
    header += ["};", "", "}  // namespace vx::enums"]

    cpp = [marker(source), f'#include "enums/enums_{group}.h"', ""]
    if any("pairs" in f.decl for f in functions):
        cpp += ["#include <utility>", ""]
    cpp += ['#include "enums/enum_converter.h"', "", "namespace vx::enums {", "", "using namespace enumconv;", "", "namespace {", ""]
    for enum in data["enums"]:
        mine = [f for f in functions if f.enum is enum]
        used = [c for c in enum.columns if any(c in f.columns for f in mine)]
        for column in used:
            cpp += column_definition(enum, column, "", "") + [""]
        for column in enum.columns:
            if any(f.order == column for f in mine):
                cpp += order_definition(enum, column) + [""]
    for f in functions:
        if "pairs" in f.decl:
            pairs = f.decl["pairs"]
            cpp += [f"constexpr auto k{f.name} = std::to_array<std::pair<std::string_view, std::string_view>>({{"]
            cpp += [f"    {{{literal(a)}, {literal(b)}}}," for a, b in pairs]
            cpp += ["});", f"static_assert(k{f.name}.size() == {len(pairs)});", ""]
    cpp += ["}  // namespace", ""]
    for f in functions:
        if f.body is not None:
            cpp += f.definition(struct) + [""]
    cpp += ["}  // namespace vx::enums"]
    return {f"src/enums/enums_{group}.h": header, f"src/enums/enums_{group}.cpp": cpp}


def key_list(model, enum_name, keys, where):
    check(all(isinstance(k, list) and len(k) == 2 and isinstance(k[0], str) for k in keys), where, "keys are [text, identifier]")
    for _, identifier in keys:
        model.check_identifier(enum_name, identifier, where)
    return keys


def key_column(name, enum_name, keys):
    out = [f"inline constexpr auto {name} = std::to_array<enumconv::Entry<{enum_name}, std::string_view>>({{"]
    out += [f"    {{{identifier}, {literal(text)}}}," for text, identifier in keys]
    out += ["});", f"static_assert({name}.size() == {len(keys)});"]
    return out


def write_readers(model):
    with open(os.path.join(HERE, "readers.json"), encoding="utf-8") as fh:
        data = json.load(fh)
    where = "readers.json"
    brands = key_list(model, "TEnumBandeiraCartao", data["card_brand_keys"], where)
    skyhub = key_list(model, "TEnumRecebimentoOrc", data["skyhub_keys"], where)
    webstore = key_list(model, "TEnumRecebimentoOrc", data["webstore_keys"], where)
    model.check_identifier("TEnumBandeiraCartao", data["card_brand_without_key"], where)
    model.check_identifier("TEnumRecebimentoOrc", data["receipt_without_key"], where)
    for text, _ in skyhub + webstore:
        check(text == text.upper() or not text.isascii(), where, f"{text!r}: the platform keys are upper case")
    out = [marker("readers.json"), "#pragma once", "// Keys of the readers that look for a key text inside their input.",
           "#include <array>", "#include <string_view>", "",
           '#include "enums/enum_converter.h"', '#include "enums/enums_budgets.h"', '#include "enums/enums_payment.h"', "",
           "namespace vx::enums::readers {", "",
           "// Card brands, in the order they are looked for in a brand text."]
    out += key_column("kChavesBandeira", "TEnumBandeiraCartao", brands)
    out += [f"inline constexpr TEnumBandeiraCartao kBandeiraSemChave = {data['card_brand_without_key']};", "",
            f"inline constexpr std::string_view kModeloImpressoraNaoTratado = {literal(data['printer_model_not_handled'])};", "",
            "// Payment-method names of the e-commerce platforms, upper case, in the order they are looked for."]
    out += key_column("kChavesSkyhub", "TEnumRecebimentoOrc", skyhub)
    out += key_column("kChavesWebStore", "TEnumRecebimentoOrc", webstore)
    out += [f"inline constexpr TEnumRecebimentoOrc kRecebimentoSemChave = {data['receipt_without_key']};", "",
            "}  // namespace vx::enums::readers"]
    return {"src/enums/enum_readers_data.h": out}


def write_rules(model):
    with open(os.path.join(HERE, "rules.json"), encoding="utf-8") as fh:
        data = json.load(fh)
    where = "rules.json"
    states = data["states"]
    expected = {"uf": "text", "contingency_nfe": "TEnumTipoEmissao", "cancel_hours_nfce": "hours",
                "cancel_hours_nfe": "hours", "qrcode_version": "text"}
    check(states["columns"] == expected, where, f"the state columns are {expected}")
    rows = states["rows"]
    for row in rows:
        check(len(row) == len(expected), where, f"row {row!r}")
        for kind, value in zip(expected.values(), row):
            model.check_value(kind, value, f"{where} {row[0]}")
    ufs = [r[0] for r in rows]
    check(len(set(ufs)) == len(ufs), where, "a state is written twice")
    model.check_identifier("TEnumTipoItem", data["service_item"], where)
    enum_name, column = data["pafecf_letters"]
    check(enum_name in model.enums and model.enums[enum_name].columns.get(column) == "text", where,
          "pafecf_letters names a text column [enumeration, column]")

    def per_state(name, type_, n, render):
        return [f"inline constexpr auto {name} = std::to_array<{type_}>({{{', '.join(render(r[n]) for r in rows)}}});",
                f"static_assert({name}.size() == kUFs.size());"]

    hours = lambda v: repr(v)
    out = [marker("rules.json"), "#pragma once", "// Data of the per-state rules and of the fiscal-printer program's tax letters.",
           "#include <array>", "#include <string_view>", "",
           '#include "enums/enum_converter.h"', '#include "enums/enums_document_models.h"', '#include "enums/enums_tax_codes.h"', "",
           "namespace vx::enums::rules {", "",
           "// The states in the order of the per-state tables below.",
           f"inline constexpr auto kUFs = std::to_array<std::string_view>({{{', '.join(literal(u) for u in ufs)}}});",
           f"static_assert(kUFs.size() == {len(ufs)});", ""]
    out += per_state("kContingenciaNFe", "TEnumTipoEmissao", 1, str)
    out += [f"inline constexpr std::string_view kContingenciaSemModelo = {literal(data['contingency_without_model'])};", "",
            f"inline constexpr double kPrazoUFDesconhecida = {hours(data['cancel_hours_unknown_state'])};"]
    out += per_state("kPrazoNFCe", "double", 2, hours)
    out += per_state("kPrazoNFe", "double", 3, hours)
    out += [f"inline constexpr std::string_view kPrazoSemModelo = {literal(data['cancel_hours_without_model'])};", "",
            f"inline constexpr std::string_view kVersaoQRCodeUFDesconhecida = {literal(data['qrcode_version_unknown_state'])};"]
    out += per_state("kVersaoQRCode", "std::string_view", 4, literal)
    out += ["", f"inline constexpr TEnumTipoItem kItemServico = {data['service_item']};",
            f"inline constexpr std::string_view kPAFECFServicoTributado = {literal(data['pafecf_taxed_service'])};"]
    letters = column_definition(model.enums[enum_name], column, "enumconv::", "inline ")
    out += [line.replace(f"k{enum_name}_{column}", "kPAFECF") for line in letters]
    out += ["", "}  // namespace vx::enums::rules"]
    return {"src/enums/enum_rules_data.h": out}


def produce():
    model = Model()
    files = {}
    converters = {}
    for group in model.groups:
        files.update(write_group(model, group, converters))
    files.update(write_readers(model))
    files.update(write_rules(model))
    return files


if __name__ == "__main__":
    sys.exit(run(produce, __doc__.split("\n\n")[1]))
