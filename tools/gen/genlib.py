"""What every table generator shares: the data error, reading a TSV data file and writing a
generated file under the output folder (UTF-8, LF line ends, folders made as needed).

A generator imports it with its own folder's parent on sys.path (see any generate.py).
"""
import os
import re


# The scalar field types of the record tables, the C++ types that hold them and the
# initialisers that give them a zero.
SCALARS = {
    "string": "std::string",
    "int32": "int32_t",
    "int64": "int64_t",
    "bool": "bool",
    "double": "double",
    "Currency": "platform::Currency",
    "TDateTime": "platform::TDateTime",
}
ZERO_INIT = {"int32": " = 0", "int64": " = 0", "bool": " = false", "double": " = 0"}


class DataError(Exception):
    """A data file breaks one of its generator's rules."""


def write_file(out_root, rel, text):
    path = os.path.join(out_root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def write_lines(out_root, rel, lines):
    write_file(out_root, rel, "\n".join(lines) + "\n")


def tsv_rows(path, columns, name):
    """(line number, cells) of every non-empty line after the first, which must name the
    columns; a line may not hold more cells than there are columns."""
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    if lines[0].split("\t") != columns:
        raise DataError(f"{name}: the first line must name the columns {columns}")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        cells = line.split("\t")
        if len(cells) > len(columns):
            raise DataError(f"{name}:{number}: more than {len(columns)} cells")
        rows.append((number, cells))
    return rows


def tsv_records(folder, name, columns):
    """The rows of folder/name as dicts of their columns, each with "where" (file:line) for
    error messages; every row must fill every column."""
    rows = []
    for number, cells in tsv_rows(os.path.join(folder, name), columns, name):
        if len(cells) != len(columns):
            raise DataError(f"{name}:{number}: {len(columns)} cells expected")
        rows.append(dict(zip(columns, cells), where=f"{name}:{number}"))
    return rows


IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")


def enumeration_rows(folder, name):
    """(where, type, enumerators) of a TSV file with the columns "type" and "values": one
    enumeration a row, its enumerators separated by blanks in ordinal order; every name an
    identifier and no type twice."""
    rows = []
    seen = set()
    for r in tsv_records(folder, name, ["type", "values"]):
        where, type_name, names = r["where"], r["type"], r["values"].split()
        if not IDENTIFIER.match(type_name) or not names or not all(IDENTIFIER.match(n) for n in names):
            raise DataError(f"{where}: bad enumeration")
        if type_name in seen:
            raise DataError(f"{where}: {type_name} declared twice")
        seen.add(type_name)
        rows.append((where, type_name, names))
    return rows


def byte_code(code, where):
    """The byte of a device code in a data file: one printable character, or two hexadecimal
    digits and "h" for a byte that is awkward in a data file (the blank, quotes, 00h)."""
    if re.fullmatch(r"[0-9A-F]{2}h", code):
        return int(code[:2], 16)
    if len(code) == 1 and 0x20 < ord(code) < 0x7F:
        return ord(code)
    raise DataError(f"{where}: a code is one printable character or two hexadecimal digits and 'h'")


def cpp_string(text):
    """The C++ string literal of a text."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def run(produce, usage):
    """The command line of a generator: argv[1] is the output folder; `produce()` gives the
    files as (repository path, text or list of lines) pairs, or a dict of them. A data
    error is printed and exits 1, before anything is written."""
    import sys
    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        return 2
    try:
        files = produce()
    except DataError as e:
        generator = os.path.basename(os.path.dirname(os.path.abspath(sys.argv[0])))
        print(f"tools/gen/{generator}: {e}", file=sys.stderr)
        return 1
    for rel, content in (files.items() if isinstance(files, dict) else files):
        if isinstance(content, str):
            write_file(sys.argv[1], rel, content)
        else:
            write_lines(sys.argv[1], rel, content)
    return 0
