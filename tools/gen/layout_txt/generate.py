#!/usr/bin/env python3
"""Writes the NF-e TXT layout tables (src/invoice/xml/layout_txt_tabelas.cpp) from the
data beside this script.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

layout_<version>.tsv  group  key  fields
    One row per line of that version's table, in table order: the group ID the writer
    opens, the record key and the fields ("|name¨" a field to fill, "|text" a constant,
    "^id^" the document's Id; empty when the record's field list is still open).
derived.json
    Versions made from another: "base" the version they start from, "remove" the keys of
    the lines they lack, "group" the keys whose group ID differs, "fields" the keys whose
    fields differ, "lines" the count the result must have.

A line is written as "<group>", blanks that end the key at column 11 (a key that does not
fit starts at column 11), the key and the fields.
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = "src/invoice/xml/layout_txt_tabelas.cpp"
MARKER = ("// generated from tools/gen/layout_txt data (layout_*.tsv, derived.json); edit the data and run "
          "tools/gen/layout_txt/generate.py, not this file")
FIELDS = re.compile(r"(\|[^|\n]*)*\Z")
COUNTS = {"4.00": 130, "2.00": 105}


class DataError(Exception):
    pass


def read_table(version):
    name = f"layout_{version}.tsv"
    with open(os.path.join(HERE, name), encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    if lines[0] != "group\tkey\tfields":
        raise DataError(f"{name}: the first line must name the columns group, key, fields")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        cells = line.split("\t")
        if len(cells) != 3 or not cells[0] or not cells[1] or not FIELDS.match(cells[2]):
            raise DataError(f"{name}:{number}: a row is group, key and fields ('|' before each field)")
        rows.append(cells)
    if len(rows) != COUNTS[version]:
        raise DataError(f"{name}: {len(rows)} lines, the table has {COUNTS[version]}")
    return rows


def derive(tables, version, spec):
    rows = [list(r) for r in tables[spec["base"]]]
    keys = [r[1] for r in rows]
    for key in spec["remove"] + list(spec["group"]) + list(spec["fields"]):
        if keys.count(key) != 1:
            raise DataError(f"derived.json {version}: key {key} must name one line of {spec['base']}")
    rows = [r for r in rows if r[1] not in spec["remove"]]
    for r in rows:
        r[0] = spec["group"].get(r[1], r[0])
        r[2] = spec["fields"].get(r[1], r[2])
    if len(rows) != spec["lines"]:
        raise DataError(f"derived.json {version}: {len(rows)} lines, the table has {spec['lines']}")
    return rows


def line_text(group, key, fields):
    head = f"<{group}>"
    blanks = 11 - len(head) - len(key)
    if blanks < 0:
        blanks = max(0, 10 - len(head))
    return head + " " * blanks + key + fields


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    out_root = sys.argv[1]
    tables = {v: read_table(v) for v in COUNTS}
    with open(os.path.join(HERE, "derived.json"), encoding="utf-8") as fh:
        derived = json.load(fh)
    for version, spec in derived.items():
        tables[version] = derive(tables, version, spec)

    versions = sorted(tables)
    body = [MARKER, '#include "invoice/xml/layout_txt.h"', "", "namespace vx::invoice {", "", "namespace {", ""]
    for v in versions:
        body.append(f"const char* const kLayout_{v.replace('.', '_')}[] = {{")
        body += [f"    {literal(line_text(*r))}," for r in tables[v]]
        body += ["};", ""]
    body += ["}  // namespace", "",
             "std::span<const char* const> LinhasLayoutTXT(std::string_view versao) {"]
    for v in versions:
        body.append(f"  if (versao == {literal(v)}) return kLayout_{v.replace('.', '_')};")
    body += ["  return {};", "}", "", "}  // namespace vx::invoice", ""]

    path = os.path.join(out_root, TARGET)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(body))


if __name__ == "__main__":
    try:
        main()
    except DataError as e:
        print(e, file=sys.stderr)
        sys.exit(1)
