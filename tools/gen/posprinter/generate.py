#!/usr/bin/env python3
"""Writes the receipt printer's enumerations and its tag vocabulary
(src/devices/posprinter/pos_tables.h) from the two tables beside this script.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

enums.tsv  type  values
    One row per enumeration; values are its enumerators, separated by blanks, in ordinal
    order from 0. Each gets a name function <type without "TZUZi">Nome.
tags.tsv   id  tag  block  help
    The tag vocabulary in registration order: "id" names the tag's value in
    TZUZiPosTagId, "tag" is the tag with its angle brackets, "block" yes or no, "help"
    the text the printer lists for it. A tag may appear twice; lookups find the first.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, enumeration_rows, tsv_records, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
TAG = re.compile(r"</?[a-z0-9_]+>\Z")
TARGET = "src/devices/posprinter/pos_tables.h"
MARKER = ("// generated from tools/gen/posprinter data (enums.tsv, tags.tsv); edit the data and run "
          "tools/gen/posprinter/generate.py, not this file")


def render():
    out = [MARKER, "#pragma once", "#include <cstdint>", "#include <iterator>", "#include <string>", "", "namespace vx::devices {", ""]
    for _, type_name, names in enumeration_rows(HERE, "enums.tsv"):
        out.append(f"enum class {type_name} : int32_t {{ {', '.join(names)} }};")
        out.append(f"using enum {type_name};")
        short = type_name[len("TZUZi"):] if type_name.startswith("TZUZi") else type_name
        out.append(f"inline std::string {short}Nome({type_name} value) {{")
        out.append("  static const char* const names[] = {" + ", ".join(cpp_string(n) for n in names) + "};")
        out.append("  const auto i = static_cast<size_t>(value);")
        out.append("  return i < std::size(names) ? names[i] : std::to_string(i);")
        out.append("}")
        out.append("")
    ids = []
    entries = []
    for r in tsv_records(HERE, "tags.tsv", ["id", "tag", "block", "help"]):
        where, ident, tag, block, help_text = r["where"], r["id"], r["tag"], r["block"], r["help"]
        if not NAME.match(ident) or ident in ids:
            raise DataError(f"{where}: bad or repeated id {ident!r}")
        if not TAG.match(tag) or block not in ("yes", "no") or not help_text:
            raise DataError(f"{where}: bad tag, block or help")
        ids.append(ident)
        entries.append(f"    {{TZUZiPosTagId::{ident}, {cpp_string(tag)}, {'true' if block == 'yes' else 'false'}, "
                       f"{cpp_string(help_text)}}},")
    out.append("enum class TZUZiPosTagId : int32_t { " + ", ".join(ids) + " };")
    out.append("")
    out.append("struct TZUZiPosTagDef {")
    out.append("  TZUZiPosTagId Id;")
    out.append("  const char* Nome;")
    out.append("  bool Bloco;")
    out.append("  const char* Ajuda;")
    out.append("};")
    out.append("")
    out.append("// In registration order.")
    out.append("inline constexpr TZUZiPosTagDef kPosTags[] = {")
    out.extend(entries)
    out.append("};")
    out.append("")
    out.append("}  // namespace vx::devices")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {TARGET: render()}, __doc__))
