#!/usr/bin/env python3
"""Holds the modules to the layer picture.

Every `#include "..."` under src/ and tests/ is mapped to the module that owns the
header; an edge that the table below does not allow fails, and so does one that the
including module's CMake target does not reach through its DEPS (an include that would
compile only because every module sees all of src/). The CMake DEPS themselves must be
allowed edges too.

Inside the platform the HTTP front is held to its parts' order (PARTS): a file of a part
includes the headers of the parts below it, never of one above (an include that runs back up),
every file of the front's folder is a part, and nothing outside the front reaches a part but
through the front's own header. A part's tests stand at that part's level.

Usage: check_layers.py [repository root]
       check_layers.py --self-test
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
# stands on the driver base alone, never on the component that owns it. A folder here holds
# every folder below it too, so each family's folder under drivers/ is held by the one line.
FOLDER_FORBIDDEN = {
    "src/fiscalprinter/drivers/": ["fiscalprinter/component/", "fiscalprinter/service/"],
}

# The HTTP front's parts, lowest first. Each is a header (and its source) of src/ without the
# extension; a part may include those before it, never those after it.
PARTS = [
    "platform/http/limits",            # the front's numbers
    "platform/http/memory_reserve",    # the memory reserve and the hand-back
    "platform/http/own_stack_thread",  # a thread on a stack of its own
    "platform/http/handler_memory",    # the memory of the asynchronous steps
    "platform/http/loop_types",        # the loop's I/O types
    "platform/http/spare_threads",     # the loop's threads and the spares lent to it
    "platform/http/memory_budget",     # the budget of the requests in flight
    "platform/http/answers",           # the static answers
    "platform/http/routes",            # where a request goes
    "platform/http/session",           # a connection, and what the connections share
    "platform/http/server",            # listeners and admission, watcher and sweep, the stop
    "platform/soap/http_server_bridge",  # the front that ties them
]
# Every file here is one of the parts.
PART_FOLDERS = ["platform/http/"]
# Outside the parts, the front is reached through this header alone.
PART_DOOR = "platform/soap/http_server_bridge"
# The tests of a part, named after it, stand at its level.
PART_TESTS = "platform/http/"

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


def part_of(path):
    """The rank of the part a file (relative to src/ or tests/, '/'-separated) belongs to, or None."""
    stem = os.path.splitext(path)[0]
    return PARTS.index(stem) if stem in PARTS else None


def part_problems(rel, base, header):
    """The include `header` in the file `rel` (of `base`) against the parts' order."""
    inner = rel.replace(os.sep, "/").split("/", 1)[1]
    target = part_of(header)
    if base == "tests":
        if target is None or not inner.startswith(PART_TESTS) or not inner.endswith("_test.cpp"):
            return []
        level = part_of(PART_TESTS + os.path.basename(inner)[: -len("_test.cpp")])
        if level is None:
            return [f"{rel}: a test of the front's folder is named after no part"]
        if target > level:
            return [f"{rel}: the tests of {PARTS[level]} include \"{header}\", a part above theirs"]
        return []
    own = part_of(inner)
    if own is None:
        if any(inner.startswith(f) for f in PART_FOLDERS):
            return []  # reported once, as a file that is no part
        if target is not None and PARTS[target] != PART_DOOR:
            return [f"{rel}: reaches the front's part \"{header}\" from outside; the way in is {PART_DOOR}.h"]
        return []
    if target is not None and target > own:
        return [f"{rel}: \"{header}\" runs back up ({PARTS[own]} is below {PARTS[target]})"]
    return []


def check(root):
    deps = cmake_deps(root)
    problems = []
    for folder in PART_FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, "src", folder)):
            for f in sorted(files):
                rel = os.path.relpath(os.path.join(dirpath, f), os.path.join(root, "src")).replace(os.sep, "/")
                if part_of(rel) is None:
                    problems.append(f"src/{rel}: not one of the front's parts (check_layers.py PARTS)")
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
                    problems += part_problems(rel, base, header)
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
    return problems


def self_test():
    """The check fails on what it must fail on, in a small tree of its own."""
    import tempfile

    def tree(files):
        root = tempfile.mkdtemp(prefix="check-layers-")
        for path, text in {"src/platform/CMakeLists.txt": "vx_module(platform DEPS Threads::Threads)\n", **files}.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        return root

    sound = {
        "src/platform/http/limits.h": "#pragma once\n",
        "src/platform/http/session.h": '#include "platform/http/limits.h"\n',
        "src/platform/http/session.cpp": '#include "platform/http/session.h"\n',
        "src/platform/soap/http_server_bridge.h": '#include "platform/http/limits.h"\n',
        "src/platform/soap/http_server_bridge.cpp": '#include "platform/http/session.h"\n',
        "src/platform/other.cpp": '#include "platform/soap/http_server_bridge.h"\n',
        "tests/platform/http/session_test.cpp": '#include "platform/http/session.h"\n',
        # A fiscal printer module with a family's driver on the driver base, as the drivers stand.
        "src/fiscalprinter/CMakeLists.txt": "vx_module(fiscalprinter DEPS vx_platform)\n",
        "src/fiscalprinter/driver/driver_class.h": "#pragma once\n",
        "src/fiscalprinter/component/ecf.h": '#include "fiscalprinter/drivers/modelo/modelo.h"\n',
        "src/fiscalprinter/service/servico.h": '#include "fiscalprinter/component/ecf.h"\n',
        "src/fiscalprinter/drivers/comum.h": "#pragma once\n",
        "src/fiscalprinter/drivers/modelo/modelo.h": '#include "fiscalprinter/driver/driver_class.h"\n',
        "src/fiscalprinter/drivers/modelo/modelo.cpp": ('#include "fiscalprinter/drivers/modelo/modelo.h"\n'
                                                        '#include "fiscalprinter/drivers/comum.h"\n'),
    }
    cases = [
        ("the parts in order", {}, None),
        ("a lower part including a higher one", {"src/platform/http/limits.h": '#include "platform/http/session.h"\n'},
         "runs back up"),
        ("a part including the front", {"src/platform/http/session.cpp": '#include "platform/soap/http_server_bridge.h"\n'},
         "runs back up"),
        ("a file that is no part", {"src/platform/http/stray.h": "#pragma once\n"}, "not one of the front's parts"),
        ("a part reached from outside", {"src/platform/other.cpp": '#include "platform/http/session.h"\n'},
         "from outside"),
        ("a part's test above its level", {"tests/platform/http/limits_test.cpp": '#include "platform/http/session.h"\n'},
         "a part above theirs"),
        ("a family's driver including the component",
         {"src/fiscalprinter/drivers/modelo/modelo.cpp": '#include "fiscalprinter/component/ecf.h"\n'},
         "a file of src/fiscalprinter/drivers/ may not include \"fiscalprinter/component/ecf.h\""),
        ("a family's driver including the service",
         {"src/fiscalprinter/drivers/modelo/modelo.h": '#include "fiscalprinter/service/servico.h"\n'},
         "may not include \"fiscalprinter/service/servico.h\""),
        ("a shared driver header including the component",
         {"src/fiscalprinter/drivers/comum.h": '#include "fiscalprinter/component/ecf.h"\n'},
         "a file of src/fiscalprinter/drivers/ may not include"),
    ]
    failed = 0
    for name, change, expected in cases:
        found = check(tree({**sound, **change}))
        ok = not found if expected is None else any(expected in p for p in found)
        if not ok:
            failed += 1
            print(f"self-test: {name}: expected {expected or 'no problem'}, found {found}")
    print("self-test: " + ("passed" if not failed else f"{failed} case(s) failed"))
    return 1 if failed else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layering problem(s)")
        return 1
    print("layers: every include follows the allowed picture")
    return 0


if __name__ == "__main__":
    sys.exit(main())
