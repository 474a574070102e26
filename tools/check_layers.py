#!/usr/bin/env python3
"""Holds the modules to the layer picture.

Every `#include "..."` under src/ and tests/ is mapped to the module that owns the
header; an edge that the table below does not allow fails, and so does one that the
including module's CMake target does not reach through its DEPS (an include that would
compile only because every module sees all of src/). The CMake DEPS themselves must be
allowed edges too.

Usage: check_layers.py [repository root]
"""
import os
import re
import sys

# Each module with the modules it may use directly. Below, a module may use any module
# named for it; nothing may name a module above it.
LOWER = {
    "platform": [],
    "enums": ["platform"],
    "validation": ["platform"],
    "core": ["platform", "enums", "validation"],
    "domain": ["platform", "enums", "validation", "core"],
    # The device channel sits under the subsystems that drive devices.
    "devices": ["platform", "enums", "validation", "core", "domain"],
}
SUBSYSTEM_BASE = ["platform", "enums", "validation", "core", "domain", "devices"]
for name in ["fiscalprinter", "printing", "payment", "tax", "transactions", "invoice", "dataload"]:
    LOWER[name] = SUBSYSTEM_BASE
# The invoice builder turns a read transaction into a note and takes each item's taxes from the tax engine.
LOWER["invoice"] = SUBSYSTEM_BASE + ["transactions", "tax"]
# The DANFE printers read the invoice model and link to the invoice component, which knows
# them only through the printer interface it declares.
LOWER["printing"] = SUBSYSTEM_BASE + ["invoice"]
LOWER["host"] = SUBSYSTEM_BASE + ["fiscalprinter", "printing", "payment", "tax", "transactions",
                                  "invoice", "dataload"]
LOWER["app"] = ["host"]

# Folders inside a module that may not reach up into another of its folders: a model driver
# stands on the driver base alone, never on the component that owns it.
FOLDER_FORBIDDEN = {
    "src/fiscalprinter/drivers/": ["fiscalprinter/component/", "fiscalprinter/service/"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
MODULE_CALL = re.compile(r"vx_module\(\s*(\w+)((?:[^()]|\([^()]*\))*)\)", re.S)


def cmake_deps(root):
    deps = {}
    for module in os.listdir(os.path.join(root, "src")):
        path = os.path.join(root, "src", module, "CMakeLists.txt")
        if not os.path.exists(path):
            continue
        text = open(path, encoding="utf-8").read()
        for m in MODULE_CALL.finditer(text):
            deps[m.group(1)] = set(re.findall(r"\bvx_(\w+)", m.group(2)))
    deps.setdefault("app", {"host"})  # the executable links vx_host
    return deps


def closure(deps, module, seen=None):
    seen = set() if seen is None else seen
    for d in deps.get(module, ()):
        if d not in seen:
            seen.add(d)
            closure(deps, d, seen)
    return seen


def owner(root, including_file, header):
    """The module of an included header, or None when it is not ours (a system header
    found through our include path does not happen: ours all start with a module)."""
    for base in ("src", "tests"):
        if os.path.exists(os.path.join(root, base, header)):
            return base, header.split("/", 1)[0]
    local = os.path.join(os.path.dirname(including_file), header)
    if os.path.exists(local):
        rel = os.path.relpath(local, root).split(os.sep)
        return rel[0], rel[1]
    return None, None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    deps = cmake_deps(root)
    problems = []
    for module, ds in sorted(deps.items()):
        if module not in LOWER:
            problems.append(f"src/{module}: module missing from the layer table")
            continue
        for d in sorted(ds - set(LOWER[module])):
            problems.append(f"src/{module}/CMakeLists.txt: depends on vx_{d}, which the layers do not allow")
    for base in ("src", "tests"):
        for dirpath, _, files in os.walk(os.path.join(root, base)):
            for f in files:
                if not f.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, f)
                rel = os.path.relpath(path, root)
                module = rel.split(os.sep)[1]
                if base == "tests" and module == "support":
                    # The shared test helpers sit on the platform only; those in a module's
                    # folder below support/ (linked only into the tests of that module and above)
                    # sit on that module.
                    parts = rel.split(os.sep)
                    module = parts[2] if len(parts) > 3 and parts[2] in LOWER else "platform"
                reach = closure(deps, module) | {module}
                text = open(path, encoding="utf-8", errors="replace").read()
                for header in INCLUDE.findall(text):
                    where, target = owner(root, path, header)
                    if where is None:
                        problems.append(f"{rel}: \"{header}\" is not a header of this project")
                        continue
                    if where == "tests":
                        if base == "src":
                            problems.append(f"{rel}: includes the test header \"{header}\"")
                        elif target not in (module, "support") and target not in reach:
                            problems.append(f"{rel}: includes the tests of {target}")
                        continue
                    if target == module:
                        for folder, forbidden in FOLDER_FORBIDDEN.items():
                            if rel.replace(os.sep, "/").startswith(folder) and header.startswith(tuple(forbidden)):
                                problems.append(f"{rel}: a file of {folder} may not include \"{header}\"")
                        continue
                    if target not in LOWER.get(module, []) and target not in closure(deps, module):
                        problems.append(f"{rel}: {module} may not include {target} (\"{header}\")")
                    elif target not in reach:
                        problems.append(f"{rel}: \"{header}\" is in {target}, which vx_{module} does not link")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layering problem(s)")
        return 1
    print("layers: every include follows the allowed picture")
    return 0


if __name__ == "__main__":
    sys.exit(main())
