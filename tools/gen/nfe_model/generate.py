#!/usr/bin/env python3
"""Writes the classes of the invoice and event models (src/invoice/model) from the member
lists beside this script.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

One TSV per group family, each written to src/invoice/model/<stem>.{h,cpp}:
  proc_nfe_dados.tsv  the protocol record's values
  nfe_impostos.tsv  item taxes          nfe_itens.tsv   items and products
  nfe_totais.tsv    totals and closing  nfe_modelo.tsv  the root, identification, parties
  evento_modelo.tsv the event records (namespace vx::invoice::evento)
and the printed texts, written to src/invoice/model/model_textos.h:
  evento_descricoes.tsv  event type, DescEvento, DescricaoTipoEvento ("=" : the same)
  comb_descricoes.tsv    tpComb number, the fuel's printed description
and the group reads of the NF-e reader, written to src/invoice/xml/nfe_reader_grupos.h:
  nfe_leitura.tsv        per group: element, member, kind, version (see the file's head);
                         every member named must exist in the model with a fitting type

Columns (tab-separated; '#' lines are comments; trailing columns may be left out):
  class  member  kind  default  access  comment
A row whose kind is
  "class"        declares a group class (member empty; comment = what it is);
  "collection"   declares an owning collection whose items are the class in `default`;
  "external"     names a class written by hand, `default` = its header;
  "init"         sets a value in the class's constructor: member is a path such as
                 Emit.EnderEmit.cPais, default the value (a quoted text or a number);
  "method"       declares a method written by hand, `default` = its declaration.
Any other row is a member (or several members, comma-separated, of the same kind) of the
last declared class, in declaration order. Kinds: text, bytes (a text of bytes), int
(32-bit), money (Currency), decimal (double), datetime (TDateTime), a class of the model
(owned by value: a group, or a collection) or otherwise an enumeration of the vocabulary.
`default` is an enumerator, 255 (the "not informed" value of an 8-bit enumeration), a
number or a quoted text. `access`:
  (empty)   a public field;
  get       a getter written by hand (`T name() const`), a plain setter `Setname`;
  set       a plain getter, a setter written by hand (`void Setname(T)`);
  computed  a read-only text written by hand, not stored and not copied.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
FAMILIES = [
    ("proc_nfe_dados", "vx::invoice", "The values of the authorisation protocol record."),
    ("nfe_impostos", "vx::invoice", "The tax groups of an invoice item, the tax-reform tree included."),
    ("nfe_itens", "vx::invoice", "The items of an invoice: product groups and the item's own texts."),
    ("nfe_totais", "vx::invoice", "Totals, transport, billing, payments and the closing groups of an invoice."),
    ("nfe_modelo", "vx::invoice", "The invoice root, its identification and its parties."),
    ("evento_modelo", "vx::invoice::evento", "An NF-e event and the authority's answer to it."),
]
PLAIN = {
    "text": "std::string",
    "bytes": "std::string",
    "int": "int32_t",
    "int64": "int64_t",
    "money": "platform::Currency",
    "decimal": "double",
    "datetime": "platform::TDateTime",
}
ACCESS = ("", "get", "set", "computed")
VOCAB_HEADERS = ["invoice/vocab/dfe_codigos.h", "invoice/vocab/nfe_codigos.h", "invoice/vocab/eventos.h"]


def check(condition, where, message):
    if not condition:
        raise DataError(f"{where}: {message}")


class Member:
    def __init__(self, name, kind, default, access, comment, where):
        check(NAME.match(name), where, f"bad member name {name!r}")
        check(access in ACCESS, where, f"unknown access {access!r}")
        self.name, self.kind, self.default, self.access, self.comment = name, kind, default, access, comment
        self.where = where


class Klass:
    def __init__(self, name, family, role, extra, comment, where):
        check(NAME.match(name), where, f"bad class name {name!r}")
        self.name, self.family, self.role, self.comment, self.where = name, family, role, comment, where
        self.item = extra if role == "collection" else None
        self.header = extra if role == "external" else None
        self.members = []
        self.inits = []
        self.methods = []


def read_family(stem, classes, order):
    path = os.path.join(HERE, stem + ".tsv")
    current = None
    with open(path, encoding="utf-8") as fh:
        for n, line in enumerate(fh, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = (line.split("\t") + [""] * 6)[:6]
            check(len(line.split("\t")) <= 6, f"{stem}.tsv:{n}", "more than 6 columns")
            cls, member, kind, default, access, comment = cells
            where = f"{stem}.tsv:{n}"
            if kind in ("class", "collection", "external"):
                check(not member, where, "a class row has no member")
                check(cls not in classes, where, f"{cls} declared twice")
                current = Klass(cls, stem, kind, default, comment, where)
                classes[cls] = current
                order.append(cls)
                continue
            check(current is not None and cls == current.name, where, f"member row of {cls} outside its class")
            if kind == "init":
                current.inits.append((member, default))
                continue
            if kind == "method":
                current.methods.append((default, comment))
                continue
            for name in member.split(","):
                current.members.append(Member(name.strip(), kind, default, access, comment, where))


def kind_of(member, classes):
    if member.kind in PLAIN:
        return "plain"
    if member.kind in classes:
        return "collection" if classes[member.kind].role == "collection" else "group"
    check(NAME.match(member.kind) and member.kind.startswith("T"), member.where, f"unknown kind {member.kind!r}")
    return "enum"


def cpp_type(member):
    return PLAIN.get(member.kind, member.kind)


def initializer(member, role):
    d = member.default
    if role == "enum":
        if not d:
            return "{}"
        if d.isdigit():
            check(d == "255", member.where, "only 255 is a number an enumeration may start with")
            return f" = static_cast<{member.kind}>({d})"
        check(NAME.match(d), member.where, f"bad enumerator {d!r}")
        return f" = {member.kind}::{d}"
    if member.kind in ("text", "bytes"):
        return f" = {d}" if d else ""
    if member.kind == "money":
        return f" = platform::Currency::FromInt({d})" if d else ""
    if member.kind in ("int", "int64", "decimal", "datetime"):
        return f" = {d}" if d else (" = 0" if member.kind != "datetime" else "")
    return ""


def dependencies(k, classes):
    deps = []
    if k.item:
        deps.append(k.item)
    for m in k.members:
        if m.kind in classes:
            deps.append(m.kind)
    return deps


def ordered(names, classes):
    done, out = set(), []

    def visit(name, path):
        if name in done:
            return
        check(name not in path, classes[name].where, f"classes hold each other: {' -> '.join(path + [name])}")
        for d in dependencies(classes[name], classes):
            check(d in classes, classes[name].where, f"{d} is not declared")
            if classes[d].family == classes[name].family and classes[d].role != "external":
                visit(d, path + [name])
        done.add(name)
        out.append(name)

    for name in names:
        visit(name, [])
    return out


def storage(m):
    return f"F{m.name}" if m.access in ("get", "set") else m.name


def write_class(k, classes, h):
    if k.comment:
        h.append(f"// {k.comment}")
    if k.role == "collection":
        h.append(f"class {k.name} : public TColecao<{k.item}> {{")
    else:
        h.append(f"class {k.name} {{")
    h.append(" public:")
    if k.inits:
        h.append(f"  {k.name}();")
    private = []
    for m in k.members:
        role = kind_of(m, classes)
        t = cpp_type(m)
        note = f"  // {m.comment}" if m.comment else ""
        if m.access == "computed":
            check(m.kind == "text", m.where, "a computed member is a text")
            h.append(f"  std::string {m.name}() const;{note}")
            continue
        decl = f"{t} {storage(m)}{initializer(m, role)};"
        if m.access == "":
            h.append(f"  {decl}{note}")
            continue
        arg = f"{t} v"
        if m.access == "get":
            h.append(f"  {t} {m.name}() const;{note}")
            h.append(f"  void Set{m.name}({arg}) {{ F{m.name} = std::move(v); }}")
        else:
            h.append(f"  const {t}& {m.name}() const {{ return F{m.name}; }}{note}")
            h.append(f"  void Set{m.name}({arg});")
        private.append(f"  {decl}")
    for declaration, comment in k.methods:
        h.append(f"  {declaration};" + (f"  // {comment}" if comment else ""))
    h.append(f"  void Assign(const {k.name}& Source);")
    stored = [m for m in k.members if m.access != "computed"]
    h.append("  // Hands every stored member, by name, to v; a collection's items are not included.")
    h.append("  template <class V>")
    if stored:
        h.append("  void Percorrer(V& v) {")
        for m in stored:
            h.append(f'    v("{m.name}", {storage(m)});')
        h.append("  }")
    else:
        h.append("  void Percorrer(V&) {}")
    if private:
        h.append("")
        h.append(" private:")
        h.extend(private)
    h.append("};")
    h.append("")


def write_assign(k, classes, c):
    if k.inits:
        c.append(f"{k.name}::{k.name}() {{")
        for path, value in k.inits:
            c.append(f"  {path} = {value};")
        c.append("}")
        c.append("")
    c.append(f"void {k.name}::Assign(const {k.name}& Source) {{")
    body = []
    for m in k.members:
        if m.access == "computed":
            continue
        role = kind_of(m, classes)
        s = storage(m)
        if role in ("group", "collection"):
            body.append(f"  {s}.Assign(Source.{s});")
        else:
            body.append(f"  {s} = Source.{s};")
    if k.role == "collection":
        body.append("  AssignItems(Source);")
    if not body:
        body.append("  (void)Source;")
    c.extend(body)
    c.append("}")
    c.append("")


def write_family(stem, namespace, doc, classes, order):
    names = [n for n in order if classes[n].family == stem and classes[n].role != "external"]
    mark = (f"// generated from tools/gen/nfe_model/{stem}.tsv; "
            "edit the data and run tools/gen/nfe_model/generate.py, not this file")
    includes = set()
    for n in names:
        for d in dependencies(classes[n], classes):
            dk = classes[d]
            if dk.role == "external":
                includes.add(dk.header)
            elif dk.family != stem:
                includes.add(f"invoice/model/{dk.family}.h")
    h = [mark, "#pragma once", f"// {doc}", "#include <cstdint>", "#include <string>", "#include <utility>", ""]
    for inc in VOCAB_HEADERS + ["invoice/model/colecao.h"] + sorted(includes) + ["platform/currency.h",
                                                                                  "platform/datetime.h"]:
        h.append(f'#include "{inc}"')
    h += ["", f"namespace {namespace} {{", ""]
    c = [mark, f'#include "invoice/model/{stem}.h"', "", f"namespace {namespace} {{", ""]
    for n in ordered(names, classes):
        write_class(classes[n], classes, h)
        write_assign(classes[n], classes, c)
    h.append(f"}}  // namespace {namespace}")
    c.append(f"}}  // namespace {namespace}")
    return {f"src/invoice/model/{stem}.h": h, f"src/invoice/model/{stem}.cpp": c}


def cpp_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def read_rows(file, columns):
    rows = []
    with open(os.path.join(HERE, file), encoding="utf-8") as fh:
        for n, line in enumerate(fh, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            check(len(cells) == columns, f"{file}:{n}", f"needs {columns} columns")
            rows.append((f"{file}:{n}", cells))
    return rows


def write_texts():
    mark = ("// generated from tools/gen/nfe_model/evento_descricoes.tsv and comb_descricoes.tsv; "
            "edit the data and run tools/gen/nfe_model/generate.py, not this file")
    h = [mark, "#pragma once", "// Printed texts of the models: event types and vehicle fuels.", "#include <array>",
         "#include <string_view>", "", '#include "invoice/vocab/conversao.h"', '#include "invoice/vocab/eventos.h"', "",
         "namespace vx::invoice {", "", "struct TDescricaoEvento {", "  TdfeTpEvento tpEvento;",
         "  std::string_view DescEvento;           // short description of the record",
         "  std::string_view DescricaoTipoEvento;  // printed title", "};", "",
         "inline constexpr auto kDescricoesEvento = std::to_array<TDescricaoEvento>({"]
    seen = set()
    for where, (tipo, desc, titulo) in read_rows("evento_descricoes.tsv", 3):
        check(NAME.match(tipo) and tipo not in seen, where, f"bad or repeated event type {tipo!r}")
        seen.add(tipo)
        h.append(f"    {{TdfeTpEvento::{tipo}, {cpp_text(desc)}, {cpp_text(desc if titulo == '=' else titulo)}}},")
    h += ["});", "", "// tpComb -> the fuel's printed description", "inline constexpr auto kDescricoesComb = std::to_array<TextoDeNumero>({"]
    for where, (numero, texto) in read_rows("comb_descricoes.tsv", 2):
        check(numero.isdigit(), where, "tpComb is a number")
        h.append(f"    {{{int(numero)}, {cpp_text(texto)}}},")
    h += ["});", "", "}  // namespace vx::invoice"]
    return {"src/invoice/model/model_textos.h": h}


READ_KINDS = {
    "text": ("text", "bytes"), "raw": ("text", "bytes"), "inttext": ("text", "bytes"),
    "cnpjcpf": ("text", "bytes"), "int": ("int",), "strictint": ("int",),
    "number": ("money", "decimal"), "printed": ("money", "decimal"), "date": ("datetime",), "datetime": ("datetime",), "time": ("datetime",),
}
VERSIONS = {"": None, "3": "versao >= 3", "4": "versao >= 4", "<3": "versao < 3"}


def resolve(classes, klass, path, where):
    """The member at a dotted path from a class, through its groups."""
    k = classes[klass]
    parts = path.split(".")
    for i, part in enumerate(parts):
        found = [m for m in k.members if m.name == part]
        check(found, where, f"{klass} has no member {'.'.join(parts[:i + 1])}")
        m = found[0]
        if i == len(parts) - 1:
            return m
        check(m.kind in classes and classes[m.kind].role == "class", where, f"{part} of {klass} is not a group")
        k = classes[m.kind]


def read_expression(element, kind, member, classes, empty, where):
    attribute = element.startswith("@")
    name = element[1:] if attribute else element
    check(re.match(r"[A-Za-z][A-Za-z0-9 ,]*\Z", name), where, f"bad element {element!r}")
    if kind.startswith(("code:", "intcode:")):
        integer = kind.startswith("intcode:")
        conv = kind.partition(":")[2]
        check(NAME.match(conv) and conv.startswith("StrTo"), where, f"bad conversion {conv!r}")
        check(kind_of(member, classes) == "enum", where, f"{member.name} is no enumeration for {kind}")
        check(not attribute, where, "a code is read from an element")
        if empty:
            value = (f"static_cast<{member.kind}>({empty})" if empty.isdigit()
                     else f"{member.kind}::{empty}")
            check(empty == "255" or NAME.match(empty), where, f"bad empty value {empty!r}")
            check(not integer, where, "an integer code has no empty value")
            return f'CodigoOuVazio(l, "{name}", &{conv}, {value})'
        return f'{"CodigoDeInteiro" if integer else "Codigo"}(l, "{name}", &{conv})'
    check(not empty, where, "only a code has an empty value")
    check(kind in READ_KINDS, where, f"unknown kind {kind!r}")
    check(member.kind in READ_KINDS[kind], where, f"{member.name} ({member.kind}) cannot hold a {kind}")
    if kind == "cnpjcpf":
        check(name == "CNPJ,CPF", where, "cnpjcpf reads the elements CNPJ,CPF")
        return "l.rCampoCNPJCPF()"
    check("," not in name, where, f"bad element {element!r}")
    if attribute:
        check(kind in ("text", "strictint"), where, "an attribute is read as text or strictint")
        return f'l.rAtributo("{name}")' if kind == "text" else f'InteiroEstrito("{name}", l.rAtributo("{name}"))'
    if kind == "strictint":
        return f'InteiroEstrito("{name}", Bruto(l, "{name}"))'
    if kind == "number":
        return f'Valor(l, "{name}")' if member.kind == "money" else f'Real(l, "{name}")'
    if kind == "printed":
        return f'ValorImpresso(l, "{name}")' if member.kind == "money" else f'RealImpresso(l, "{name}")'
    return {
        "text": f'Texto(l, "{name}")',
        "raw": f'Bruto(l, "{name}")',
        "int": f'Inteiro(l, "{name}")',
        "inttext": f'std::to_string(Inteiro(l, "{name}"))',
        "date": f'Data(l, "{name}", tcDat)',
        "datetime": f'Data(l, "{name}", tcDatHor)',
        "time": f'Data(l, "{name}", tcHor)',
    }[kind]


def write_reads(classes):
    file = "nfe_leitura.tsv"
    functions = []  # (name, classes, [(path, access, expression, condition)])
    with open(os.path.join(HERE, file), encoding="utf-8") as fh:
        for n, line in enumerate(fh, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            where = f"{file}:{n}"
            check(len(line.split("\t")) <= 6, where, "more than 6 columns")
            function, element, member, kind, version, empty = (line.split("\t") + [""] * 6)[:6]
            if kind == "group":
                check(NAME.match(function) and function not in [f[0] for f in functions], where,
                      f"bad or repeated function {function!r}")
                names = [c.strip() for c in member.split(",")]
                for c in names:
                    check(c in classes and classes[c].role == "class", where, f"{c} is not a class of the model")
                functions.append((function, names, []))
                continue
            check(functions and functions[-1][0] == function, where, f"field of {function} outside its group")
            check(version in VERSIONS, where, f"unknown version {version!r}")
            fields = functions[-1][2]
            expressions = set()
            for c in functions[-1][1]:
                m = resolve(classes, c, member, where)
                check(m.access != "computed", where, f"{member} is computed")
                expressions.add((m.access, read_expression(element, kind, m, classes, empty, where)))
            check(len(expressions) == 1, where, f"{member} differs between {functions[-1][1]}")
            access, expression = expressions.pop()
            fields.append((member, access, expression, VERSIONS[version]))
    mark = f"// generated from tools/gen/nfe_model/{file}; edit the data and run tools/gen/nfe_model/generate.py, not this file"
    h = [mark, "#pragma once", "// The field reads of each group of the NF-e reader, from the group the reader last extracted.",
         "#include <string>", "", '#include "invoice/xml/nfe_reader_campos.h"', "",
         "namespace vx::invoice::nfer {", ""]
    for name, names, fields in functions:
        h.append(f"// {', '.join(names)}")
        if len(names) > 1:
            h += ["template <class T>", f"void {name}(TLeitor& l, T& m, [[maybe_unused]] double versao) {{"]
        else:
            h.append(f"inline void {name}(TLeitor& l, {names[0]}& m, [[maybe_unused]] double versao) {{")
        for path, access, expression, condition in fields:
            head, _, last = path.rpartition(".")
            target = "m." + (head + "." if head else "")
            statement = f"{target}Set{last}({expression});" if access in ("get", "set") else f"{target}{last} = {expression};"
            h.append(f"  if ({condition}) {statement}" if condition else f"  {statement}")
        h += ["}", ""]
    h.append("}  // namespace vx::invoice::nfer")
    return {"src/invoice/xml/nfe_reader_grupos.h": h}


def produce():
    files = {}
    # Class names are looked up within their namespace: the event model has classes
    # named as the invoice's.
    spaces = {}
    for stem, namespace, _ in FAMILIES:
        classes, order = spaces.setdefault(namespace, ({}, []))
        read_family(stem, classes, order)
    for classes, _ in spaces.values():
        for k in classes.values():
            if k.role == "collection":
                check(k.item in classes, k.where, f"item class {k.item} is not declared")
            for m in k.members:
                kind_of(m, classes)
    for stem, namespace, doc in FAMILIES:
        classes, order = spaces[namespace]
        files.update(write_family(stem, namespace, doc, classes, order))
    files.update(write_texts())
    files.update(write_reads(spaces["vx::invoice"][0]))
    return files


if __name__ == "__main__":
    sys.exit(run(produce, __doc__.split("\n\n")[1]))
