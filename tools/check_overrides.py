#!/usr/bin/env python3
"""Holds the generated override lists to the classes they belong to.

The card gateways' and the fiscal printer drivers' overrides of their base's operations are
data (tools/gen/tef/gateway_sobreposicoes.tsv, tools/gen/fiscal_driver/sobreposicoes.tsv),
written into each class through a generated .inc. This check reads the headers of those
modules and fails when
  - a class below a base of those operations declares one of them by hand (it belongs in
    the data, so that the signature stays in one place);
  - a class of the data does not include its list inside its body in a public section;
  - the data says a class defines an override in its source (no inline body) and no source
    of the module defines Class::Operation any more.

Usage: check_overrides.py [repository root]
       check_overrides.py --self-test
"""
import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "gen"))
sys.path.insert(0, HERE)
import cpp_classes  # noqa: E402
import override_lists  # noqa: E402


def load_generator(root, name):
    path = os.path.join(root, "tools", "gen", name, "generate.py")
    spec = importlib.util.spec_from_file_location(f"gen_{name}", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def specs(root):
    """What each generator of override lists declares: its contract, classes and overrides,
    and the source folder its classes live in."""
    tef = load_generator(root, "tef")
    contract = tef.gateway_contract()
    classes = override_lists.load_classes(tef.HERE, "gateway_classes.tsv")
    gateways = {"data": "tools/gen/tef/gateway_sobreposicoes.tsv", "folder": "src/payment",
                "contract": contract, "classes": classes,
                "entries": override_lists.load_overrides(tef.HERE, "gateway_sobreposicoes.tsv", contract, classes)}
    fiscal = load_generator(root, "fiscal_driver")
    items = fiscal.load()
    ops = [override_lists.Operation("DUVIvUZEClass", item["nome"], item["retorno"], item["parametros"], False,
                                    "Base", "public", "", "operacoes.tsv")
           for kind, item in items if kind == "op"]
    contract = override_lists.Contract(ops)
    classes = override_lists.load_classes(fiscal.HERE, "familias.tsv")
    drivers = {"data": "tools/gen/fiscal_driver/sobreposicoes.tsv", "folder": "src/fiscalprinter",
               "contract": contract, "classes": classes,
               "entries": override_lists.load_overrides(fiscal.HERE, "sobreposicoes.tsv", contract, classes)}
    return [gateways, drivers]


def read_folder(root, folder):
    """{repository path: text} of the headers and of the sources (.cpp and .inc) under folder."""
    headers, sources = {}, {}
    for dirpath, _, files in os.walk(os.path.join(root, folder)):
        for f in sorted(files):
            rel = os.path.relpath(os.path.join(dirpath, f), root)
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as fh:
                text = fh.read()
            if f.endswith(".h"):
                headers[rel] = text
            if f.endswith((".cpp", ".inc")):
                sources[rel] = text
    return headers, sources


def short(name):
    return name.split("::")[-1].split("<")[0].strip()


def defined_names(classe, sources):
    """The members of classe the sources define: "Classe::Name(" written out, or a macro whose
    body defines Classe::something called with the name first."""
    direct = re.compile(rf"\b{re.escape(classe)}::([A-Za-z_][A-Za-z0-9_]*)\s*\(")
    names = set()
    for text in sources.values():
        names.update(m.group(1) for m in direct.finditer(text))
        logical = text.replace("\\\n", " ")
        for m in re.finditer(r"^\s*#\s*define\s+([A-Za-z_][A-Za-z0-9_]*)\(([^)]*)\)(.*)$", logical, re.M):
            if f"{classe}::" in m.group(3):
                names.update(c.group(1) for c in re.finditer(rf"\b{m.group(1)}\(\s*([A-Za-z_][A-Za-z0-9_]*)", logical))
    return names


def check(spec, headers, sources):
    problems = []
    contract, classes, entries = spec["contract"], spec["classes"], spec["entries"]
    roots = contract.roots()
    found = {}
    for path, text in headers.items():
        for name, c in cpp_classes.classes(text).items():
            found.setdefault(name, (path, c))
    for name, (path, c) in found.items():
        chain, cur, seen = [], name, set()
        while cur in found and cur not in seen:
            seen.add(cur)
            bases = found[cur][1]["bases"]
            if not bases:
                break
            cur = short(bases[0])
            chain.append(cur)
        if name in roots or not any(r in chain for r in roots):
            continue
        visible = {(op.nome, op.tipos, op.const): op for r in chain for op in contract.declared_by(r)}
        for m in c["members"]:
            f = m.function
            if not f:
                continue
            key = (f["name"], tuple(override_lists.norm(t) for t, _, _ in f["params"]), f["const"])
            if key in visible:
                problems.append(f"{path}:{m.line}: {name} declares {f['name']} by hand; its override belongs in "
                                f"{spec['data']}")
        if name in classes:
            inc = classes[name][1]
            wanted = inc[len("src/"):] if inc.startswith("src/") else inc
            places = [access for inc_path, access in c["includes"] if inc_path == wanted]
            if not places:
                problems.append(f"{path}: {name} does not include its override list {wanted} inside the class")
            elif places[0] != "public":
                problems.append(f"{path}: {name} includes {wanted} in a {places[0]} section; the list is written "
                                "for a public one")
    for name, rows in entries.items():
        if name not in found:
            problems.append(f"{spec['data']}: {name} is no class of {spec['folder']}")
            continue
        names = defined_names(name, sources)
        for row in rows:
            if row[0] == "op" and row[2][0] == "Base" and row[1].nome not in names:
                problems.append(f"{spec['data']}: {name} overrides {row[1].nome}, which no source of "
                                f"{spec['folder']} defines any more")
    return problems


def self_test():
    op = override_lists.Operation
    contract = override_lists.Contract([
        op("TBase", "Faz", "void", "", False, "Base", "public", "", "t:1"),
        op("TBase", "Le", "int", "int32_t pN", False, "Base", "public", "", "t:2"),
    ])
    classes = {"TFilha": ("TBase", "src/m/filha_sobreposicoes.inc")}
    entries = {"TFilha": [("op", contract.operations[0], ("Base", ""), ""),
                          ("op", contract.operations[1], ("Base", ""), "")]}
    spec = {"data": "t.tsv", "folder": "src/m", "contract": contract, "classes": classes, "entries": entries}
    good_h = {"src/m/filha.h": "class TFilha : public TBase {\n public:\n#include \"m/filha_sobreposicoes.inc\"\n"
                               "  void Outra();\n};\n"}
    good_s = {"src/m/filha.cpp": "void TFilha::Faz() {}\nint TFilha::Le(int32_t) { return 0; }\n"}
    failures = []
    if check(spec, good_h, good_s):
        failures.append(f"a class as the data says it fails: {check(spec, good_h, good_s)}")
    hand = {"src/m/filha.h": good_h["src/m/filha.h"].replace("  void Outra();", "  int Le(int32_t pN) override;"),
            "src/m/neta.h": "class TNeta : public TFilha {\n public:\n  void Faz() override;\n};\n"}
    got = check(spec, hand, good_s)
    if len([p for p in got if "by hand" in p]) != 2:
        failures.append(f"overrides written by hand are not both found: {got}")
    missing = {"src/m/filha.cpp": "void TFilha::Faz() {}\n"}
    got = check(spec, good_h, missing)
    if len(got) != 1 or "Le" not in got[0]:
        failures.append(f"an override no source defines is not found: {got}")
    private = {"src/m/filha.h": good_h["src/m/filha.h"].replace(" public:", " private:")}
    got = check(spec, private, good_s)
    if len(got) != 1 or "private" not in got[0]:
        failures.append(f"a list included in a private section is not found: {got}")
    none = {"src/m/filha.h": "class TFilha : public TBase {\n public:\n};\n"}
    got = check(spec, none, good_s)
    if len(got) != 1 or "does not include" not in got[0]:
        failures.append(f"a class without its list is not found: {got}")
    for f in failures:
        print(f)
    print("override check self-test: " + ("failed" if failures else "passed"))
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, ".."))
    problems = []
    for spec in specs(root):
        headers, sources = read_folder(root, spec["folder"])
        problems += check(spec, headers, sources)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} override list problem(s)")
        return 1
    print("overrides: every override of the generated operations is in its class's list")
    return 0


if __name__ == "__main__":
    sys.exit(main())
