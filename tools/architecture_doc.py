#!/usr/bin/env python3
"""Keeps ARCHITECTURE.md true to the code.

The section between the layer markers is written from the layering check's own tables
(tools/check_layers.py: LOWER, FOLDER_FORBIDDEN, PARTS), so the picture a reader is shown is
the one the check enforces. The rest of the file is written by hand; the check holds it to
the tree: every folder under src/ has its line in the folder map, and every repository path
that it, GLOSSARY.md or CONTRIBUTING.md names in backquotes (`src/...`, `tools/gen/...`)
exists, so a moved or renamed folder or file shows up here instead of sending a newcomer to
nothing.

Usage: architecture_doc.py [repository root]           rewrites the generated section
       architecture_doc.py --check [repository root]   fails when the file and the tree differ
       architecture_doc.py --self-test
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402  (the layer tables live there, and only there)

DOC = "ARCHITECTURE.md"
# The pages beside it, whose paths are held to the tree the same way.
BESIDE = ["GLOSSARY.md", "CONTRIBUTING.md"]
BEGIN = "<!-- layers: written by tools/architecture_doc.py from the tables of tools/check_layers.py; edit those and run it -->"
END = "<!-- end of layers -->"
FOLDER_MAP = "## Folder map"
# A path the doc names: a backquoted text that starts with one of the repository's folders.
PATH = re.compile(r"`((?:src|tests|tools|db|scripts|bench|schemas|cmake|packaging|Report|\.ci)/[^`*<>\s]*)`")


def floors(lower):
    """Each module's floor: 0 for a module that uses none, else one above the highest it uses."""
    memo = {}

    def floor(m):
        if m not in memo:
            memo[m] = 0 if not lower[m] else 1 + max(floor(d) for d in lower[m])
        return memo[m]

    return {m: floor(m) for m in lower}


def layers_section(lower, folder_forbidden, parts, part_door):
    fl = floors(lower)
    top = max(fl.values())
    out = [BEGIN, "",
           f"{len(lower)} modules on {top + 1} floors, lowest first. A module may include and link only the",
           "modules named on its row (`tools/check_layers.py` fails on any other edge, in an include",
           "or in a module's CMake DEPS).", "",
           "| floor | module | may use directly |", "|---|---|---|"]
    for f in range(top + 1):
        for m in sorted(x for x in lower if fl[x] == f):
            uses = ", ".join(lower[m]) if lower[m] else "(nothing)"
            out.append(f"| {f} | {m} | {uses} |")
    out.append("")
    for folder, forbidden in sorted(folder_forbidden.items()):
        out.append(f"Inside a module: a file of `{folder}` may not include "
                   + ", ".join(f"`{x}`" for x in forbidden) + ".")
    out += ["", "The HTTP front's parts, lowest first: a part includes only the parts listed before it, and",
            f"outside the front only `{part_door}.h` is included.", ""]
    for i, p in enumerate(parts, 1):
        out.append(f"{i}. `{p}`")
    out += ["", END]
    return "\n".join(out)


def expected_section():
    return layers_section(check_layers.LOWER, check_layers.FOLDER_FORBIDDEN, check_layers.PARTS,
                          check_layers.PART_DOOR)


def split(text):
    """(before, section, after) around the markers; None when they are missing or out of order."""
    b = text.find(BEGIN)
    e = text.find(END)
    if b < 0 or e < b:
        return None
    return text[:b], text[b:e + len(END)], text[e + len(END):]


def folder_map(text):
    """The lines of the folder map section."""
    start = text.find(FOLDER_MAP)
    if start < 0:
        return None
    rest = text[start + len(FOLDER_MAP):]
    nxt = re.search(r"^## ", rest, re.M)
    return rest[: nxt.start()] if nxt else rest


def problems(root, section):
    path = os.path.join(root, DOC)
    if not os.path.exists(path):
        return [f"{DOC} is missing"]
    text = open(path, encoding="utf-8").read()
    found = []
    parts = split(text)
    if parts is None:
        found.append(f"{DOC}: the layer markers are missing (run tools/architecture_doc.py)")
    elif parts[1] != section:
        found.append(f"{DOC}: the layer section differs from tools/check_layers.py's tables "
                     "(run tools/architecture_doc.py)")
    fmap = folder_map(text)
    if fmap is None:
        found.append(f"{DOC}: no \"{FOLDER_MAP}\" section")
    else:
        listed = set(re.findall(r"`(src/[^`]*?)/?`", fmap))
        for dirpath, dirs, _ in os.walk(os.path.join(root, "src")):
            dirs[:] = [d for d in dirs if not d.startswith(".") and d != "__pycache__"]
            for d in sorted(dirs):
                rel = os.path.relpath(os.path.join(dirpath, d), root).replace(os.sep, "/")
                if rel not in listed:
                    found.append(f"{DOC}: the folder map has no line for `{rel}/`")
    # The generated section's paths are the layering check's to hold.
    pages = [(DOC, text if parts is None else parts[0] + parts[2])]
    for page in BESIDE:
        if not os.path.exists(os.path.join(root, page)):
            found.append(f"{page} is missing")
            continue
        pages.append((page, open(os.path.join(root, page), encoding="utf-8").read()))
    for page, hand in pages:
        for name in sorted(set(PATH.findall(hand))):
            if not os.path.exists(os.path.join(root, name.rstrip("/"))):
                found.append(f"{page}: names `{name}`, which does not exist")
    return found


def write(root):
    path = os.path.join(root, DOC)
    text = open(path, encoding="utf-8").read()
    parts = split(text)
    if parts is None:
        raise SystemExit(f"{DOC}: put the markers where the layer section goes:\n{BEGIN}\n{END}")
    new = parts[0] + expected_section() + parts[2]
    if new != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(new)
        print(f"{DOC}: layer section rewritten")
    else:
        print(f"{DOC}: layer section up to date")


def self_test():
    """The check fails on what it must fail on, in a small tree of its own."""
    import shutil
    import tempfile

    made = []

    lower = {"platform": [], "core": ["platform"], "app": ["core"]}
    section = layers_section(lower, {"src/core/a/": ["core/b/"]}, ["platform/x"], "platform/x")

    def tree(doc, folders=("src/platform", "src/core"), beside="See `src/core/`.\n"):
        root = tempfile.mkdtemp(prefix="architecture-doc-")
        made.append(root)
        for d in folders:
            os.makedirs(os.path.join(root, d))
        for page, text in [(DOC, doc)] + [(p, beside) for p in BESIDE]:
            with open(os.path.join(root, page), "w", encoding="utf-8") as f:
                f.write(text)
        return root

    sound_map = f"{FOLDER_MAP}\n- `src/platform/` the base\n- `src/core/` the core\n\n## Next\n"
    sound = f"# A\n\n{section}\n\n{sound_map}"
    stale = section.replace("| 2 | app | core |", "| 2 | app | platform |")
    cases = [
        ("the doc as written", tree(sound), None),
        ("floors computed", None, "| 0 | platform | (nothing) |"),
        ("a section that differs from the table", tree(f"# A\n\n{stale}\n\n{sound_map}"), "differs"),
        ("no markers", tree(f"# A\n\n{sound_map}"), "markers are missing"),
        ("a folder without its line", tree(sound, ("src/platform", "src/core", "src/core/new")),
         "no line for `src/core/new/`"),
        ("a path that is gone", tree(sound + "See `src/core/gone.h`.\n"), "does not exist"),
        ("a path that is gone from a page beside it", tree(sound, beside="See `tools/gone.py`.\n"),
         "names `tools/gone.py`, which does not exist"),
    ]
    failed = 0
    for name, root, expected in cases:
        if root is None:
            ok = expected in section
            found = [section]
        else:
            found = problems(root, section)
            ok = not found if expected is None else any(expected in p for p in found)
        if not ok:
            failed += 1
            print(f"self-test: {name}: expected {expected or 'no problem'}, found {found}")
    for root in made:
        shutil.rmtree(root, ignore_errors=True)
    print("self-test: " + ("passed" if not failed else f"{failed} case(s) failed"))
    return 1 if failed else 0


def main():
    args = sys.argv[1:]
    if args == ["--self-test"]:
        return self_test()
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    if not check:
        write(root)
        return 0
    found = problems(root, expected_section())
    for p in found:
        print(p)
    if found:
        print(f"{len(found)} problem(s) in {DOC}")
        return 1
    print(f"{DOC}: the layer section matches the layering check, and every folder and path the pages name is there")
    return 0


if __name__ == "__main__":
    sys.exit(main())
