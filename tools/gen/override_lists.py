"""What the generators of virtual-operation lists share: a contract of virtual operations
declared once (name, result, parameters, qualifier, default, access and a note), the classes
that refine it, and which class overrides which operation. From these come the base's
declarations and, for each class, its override declarations as an .inc that the class's
header includes inside the class body.

A generator loads its own data (its contract may be a TSV of another shape) and hands the
operations, the classes and the overrides to the functions here.

classes TSV    classe  base  lista
    One class a row: its direct base (a class of the table or a class declaring
    operations) and the repository path of the .inc that holds its list.
overrides TSV  classe  operacao  corpo  nota
    One override a row, each class's in the order it declares them; a row "#  classe  text"
    opens a group of that class's list. "operacao" is the operation's name, or for a name
    the contract declares more than once its name and parameter types, as in
    "CNC(const std::string&,double)" ("CNC()" for the one without parameters). "corpo"
    is empty when the class defines it in its own source, or an inline body: "Faz:" and a
    statement (nothing: an empty body), "Retorna:" and an expression. "nota" is the
    comment written above the declaration (may be empty).
"""
import os
import re
import textwrap

from genlib import DataError, tsv_rows

WIDTH = 120
COMMENT_WIDTH = 100
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")


def norm(text):
    text = re.sub(r"\s+", " ", text.strip())
    return re.sub(r"\s*([&*,()<>])\s*", r"\1", text)


def split_params(text, where):
    """[(type, name, default)] of a C++ parameter list (no commas inside a type or a default
    but in a character literal)."""
    if not text.strip():
        return []
    out = []
    for part in re.split(r",(?=(?:[^']*'[^']*')*[^']*\Z)", text):
        decl, _, default = part.partition("=")
        m = re.fullmatch(r"\s*(.*?[\s&*])([A-Za-z_][A-Za-z0-9_]*)\s*", decl)
        if not m or not m.group(1).strip():
            raise DataError(f"{where}: bad parameter {part!r}")
        out.append((m.group(1).strip(), m.group(2), default.strip()))
    return out


class Operation:
    """A virtual operation of a contract. padrao: ("Base", "") defined in the declaring
    class's source, ("Puro", "") pure, ("Faz", statement) or ("Retorna", expression) inline."""

    def __init__(self, classe, nome, retorno, parametros, const, padrao, acesso, nota, where):
        if not NAME.match(nome) or not retorno:
            raise DataError(f"{where}: bad operation {nome!r} or empty result type")
        if acesso not in ("public", "protected"):
            raise DataError(f"{where}: access is public or protected")
        self.classe, self.nome, self.retorno = classe, nome, retorno
        self.params = split_params(parametros, where)
        self.const, self.acesso, self.nota, self.where = const, acesso, nota, where
        self.padrao = body_kind(padrao, where, ("Base", "Puro", "Faz", "Retorna"), retorno)
        self.tipos = tuple(norm(t) for t, _, _ in self.params)

    def key(self):
        return f"{self.nome}({','.join(self.tipos)})"


def body_kind(text, where, allowed, retorno):
    kind, sep, arg = text.partition(":")
    if kind not in allowed or (kind in ("Faz", "Retorna") and not sep) or (kind in ("Base", "Puro") and sep):
        raise DataError(f"{where}: body {text!r} is not one of {', '.join(allowed)}")
    if kind == "Retorna" and not arg.strip():
        raise DataError(f"{where}: Retorna needs its expression")
    if kind == "Faz" and retorno != "void":
        raise DataError(f"{where}: Faz is for operations without a result")
    return kind, arg.strip()


class Contract:
    """The operations by their declaring class, in declaration order."""

    def __init__(self, operations):
        self.operations = operations
        seen = set()
        for op in operations:
            if (op.classe, op.key()) in seen:
                raise DataError(f"{op.where}: {op.nome} with the same parameters declared twice")
            seen.add((op.classe, op.key()))

    def declared_by(self, classe):
        return [op for op in self.operations if op.classe == classe]

    def roots(self):
        return {op.classe for op in self.operations}


def load_classes(folder, name):
    """{class: (base, inc path)} in the table's order."""
    classes = {}
    for number, cells in tsv_rows(os.path.join(folder, name), ["classe", "base", "lista"], name):
        where = f"{name}:{number}"
        if len(cells) != 3 or not all(NAME.match(c) for c in cells[:2]) or not cells[2].endswith(".inc"):
            raise DataError(f"{where}: a class, its base and the path of its .inc list")
        if cells[0] in classes:
            raise DataError(f"{where}: {cells[0]} listed twice")
        if any(inc == cells[2] for _, inc in classes.values()):
            raise DataError(f"{where}: {cells[2]} is another class's list")
        classes[cells[0]] = (cells[1], cells[2])
    return classes


def load_overrides(folder, name, contract, classes):
    """{class: [("grupo", text) | ("op", operation, (kind, arg), note)]}; every class of the
    table has its entry."""
    out = {c: [] for c in classes}
    seen = set()
    for number, cells in tsv_rows(os.path.join(folder, name), ["classe", "operacao", "corpo", "nota"], name):
        where = f"{name}:{number}"
        cells = cells + [""] * (4 - len(cells))
        if cells[0] == "#":
            if cells[1] not in classes or not cells[2]:
                raise DataError(f"{where}: a group row names a class of the table and its text")
            out[cells[1]].append(("grupo", cells[2]))
            continue
        classe, chave, corpo, nota = cells
        if classe not in classes:
            raise DataError(f"{where}: {classe} is not in the classes table")
        op = resolve(contract, ancestry(classe, classes, contract.roots(), where), chave, where)
        if (classe, op.classe, op.key()) in seen:
            raise DataError(f"{where}: {classe} overrides {chave} twice")
        seen.add((classe, op.classe, op.key()))
        body = ("Base", "") if not corpo else body_kind(corpo, where, ("Faz", "Retorna"), op.retorno)
        out[classe].append(("op", op, body, nota))
    return out


def ancestry(classe, classes, roots, where):
    """The classes above classe up to a declaring root, nearest first."""
    chain, cur = [], classe
    while cur in classes:
        cur = classes[cur][0]
        if cur in chain:
            raise DataError(f"{where}: {classe} derives from itself")
        chain.append(cur)
    if cur not in roots:
        raise DataError(f"{where}: {classe} does not reach a class that declares operations")
    return chain


def resolve(contract, chain, chave, where):
    m = re.fullmatch(r"([A-Za-z_][A-Za-z0-9_]*)(?:\((.*)\))?", chave)
    if not m:
        raise DataError(f"{where}: bad operation {chave!r}")
    nome, tipos = m.group(1), m.group(2)
    visible = [op for c in chain for op in contract.declared_by(c) if op.nome == nome]
    if not visible:
        raise DataError(f"{where}: {nome} is no operation of {', '.join(chain)}")
    if tipos is None:
        if len(visible) > 1:
            raise DataError(f"{where}: {nome} is declared more than once: name its parameter types")
        return visible[0]
    want = tuple(norm(t) for t in tipos.split(",")) if tipos.strip() else ()
    found = [op for op in visible if op.tipos == want]
    if not found:
        raise DataError(f"{where}: no {nome} with the parameters ({tipos})")
    return found[0]


def comment(text, indent="  "):
    if not text:
        return []
    return textwrap.wrap(text, COMMENT_WIDTH - len(indent) - 3, initial_indent=indent + "// ",
                         subsequent_indent=indent + "// ", break_long_words=False, break_on_hyphens=False)


def declaration(prefix, nome, params, suffix, indent="  "):
    """The declaration's lines, the parameters wrapped under the opening parenthesis."""
    head = f"{indent}{prefix}{nome}("
    parts = [p + "," for p in params[:-1]] + ([params[-1] + ")" + suffix] if params else [])
    if not params:
        return [head + ")" + suffix]
    lines, cur = [], head
    for p in parts:
        if cur != head and cur[-1] != "(" and len(cur) + 1 + len(p) > WIDTH:
            lines.append(cur)
            cur = " " * len(head) + p
        else:
            cur = cur + ("" if cur.endswith("(") or cur.strip() == "" else " ") + p
    lines.append(cur)
    return lines


def param_texts(op, body):
    """The parameters as written: a name the inline body does not use is kept as a comment."""
    out = []
    for tipo, nome, default in op.params:
        used = body is None or re.search(rf"\b{nome}\b", body)
        text = f"{tipo} {nome}" if used else f"{tipo} /*{nome}*/"
        out.append(text + (f" = {default}" if default else ""))
    return out


def inline(kind, arg):
    if kind == "Faz":
        return " {}" if not arg else f" {{ {arg} }}"
    return f" {{ return {arg}; }}"


class Writer:
    """The lines of a list included in a public section of a class; access changes are
    written as they come and the list leaves the section public."""

    def __init__(self, marker, lines):
        self.out = [marker] + [f"// {line}" if line else "//" for line in lines]
        self.access = "public"
        self.first = True

    def group(self, text):
        self.out.append("")
        self.out.append(f"  // --- {text}")
        self.first = False

    def member(self, access, note, lines):
        if access != self.access:
            self.out.append(f" {access}:")
            self.access = access
        elif self.first:
            self.out.append("")
        self.first = False
        self.out.extend(comment(note))
        self.out.extend(lines)

    def text(self):
        if self.access != "public":
            self.out.append(" public:")
        return "\n".join(self.out) + "\n"


def virtuals_list(marker, description, operations):
    """The declarations of a declaring class's operations. A row whose group is set
    (op.grupo) opens a group."""
    w = Writer(marker, description)
    for op in operations:
        if getattr(op, "grupo", None):
            w.group(op.grupo)
        kind, arg = op.padrao
        body = arg if kind in ("Faz", "Retorna") else None
        suffix = " const" if op.const else ""
        if kind == "Puro":
            suffix += " = 0;"
        elif kind == "Base":
            suffix += ";"
        else:
            suffix += inline(kind, arg)
        w.member(op.acesso, op.nota, declaration(f"virtual {op.retorno} ", op.nome, param_texts(op, body), suffix))
    return w.text()


def overrides_list(marker, description, classe, base, entries, contract):
    """The override declarations of a class. Where it overrides some but not all of a name's
    overloads, the others stay reachable through a using-declaration of its direct base,
    written before the first of them."""
    overridden = {}
    for e in entries:
        if e[0] == "op":
            overridden.setdefault(e[1].nome, set()).add((e[1].classe, e[1].key()))
    w = Writer(marker, description)
    announced = set()
    for e in entries:
        if e[0] == "grupo":
            w.group(e[1])
            continue
        _, op, (kind, arg), note = e
        overloads = {(o.classe, o.key()) for o in contract.operations if o.nome == op.nome}
        if op.nome not in announced and len(overloads) > 1 and overridden[op.nome] != overloads:
            w.member(op.acesso, "", [f"  using {base}::{op.nome};"])
        announced.add(op.nome)
        body = arg if kind in ("Faz", "Retorna") else None
        suffix = (" const" if op.const else "") + " override" + (";" if body is None else inline(kind, arg))
        w.member(op.acesso, note, declaration(f"{op.retorno} ", op.nome, param_texts(op, body), suffix))
    return w.text()
