#!/usr/bin/env python3
"""Writes the enumerations of the SAT component and its extract printers
(src/printing/sat/sat_tipos.h) from enums.tsv beside this script.

Usage: generate.py OUT   (the file is written under OUT at its repository path)

enums.tsv  type  values
    One row per enumeration; values are its enumerators, separated by blanks, in ordinal
    order from 0. Each enumeration also gets the array of its enumerators' names.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import cpp_string, enumeration_rows, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TIPOS = "src/printing/sat/sat_tipos.h"
MARKER = ("// generated from tools/gen/sat_extrato data (enums.tsv); edit the data and run "
          "tools/gen/sat_extrato/generate.py, not this file")


def produce():
    out = [MARKER, "#pragma once", "#include <array>", "#include <cstdint>", "#include <string_view>", "",
           "namespace vx::printing {", ""]
    for _, type_name, names in enumeration_rows(HERE, "enums.tsv"):
        out.append(f"enum class {type_name} : uint8_t {{ {', '.join(names)} }};")
        out.append(f"inline constexpr std::array<std::string_view, {len(names)}> k{type_name}Nomes = {{")
        out += [f"    {cpp_string(n)}," for n in names]
        out += ["};", ""]
    out.append("}  // namespace vx::printing")
    return {TIPOS: out}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
