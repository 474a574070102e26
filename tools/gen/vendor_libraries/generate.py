#!/usr/bin/env python3
"""Writes the table of vendor libraries (src/platform/vendor_library_table.h) from
libraries.tsv beside this script.

Usage: generate.py OUT   (the file is written under OUT at its repository path)

libraries.tsv  windows  linux  use
    One row per library the program loads at run time: "windows" is the library's
    Windows file name, the name messages and settings use; "linux" the shared-library file
    looked for on this system, empty for the usual "lib" + name without ".dll" + ".so";
    "use" says what loads it (documentation only).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, tsv_rows, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = "src/platform/vendor_library_table.h"
MARKER = ("// generated from tools/gen/vendor_libraries data (libraries.tsv); edit the data and run "
          "tools/gen/vendor_libraries/generate.py, not this file")
WINDOWS = re.compile(r"[A-Za-z0-9_.-]+\.dll\Z", re.IGNORECASE)
LINUX = re.compile(r"[A-Za-z0-9_.+-]+\.so(\.[0-9]+)*\Z")


def render():
    rows = []
    seen = set()
    for number, cells in tsv_rows(os.path.join(HERE, "libraries.tsv"), ["windows", "linux", "use"], "libraries.tsv"):
        cells += [""] * (3 - len(cells))
        windows, linux, use = cells
        where = f"libraries.tsv:{number}"
        if not WINDOWS.match(windows) or windows.lower() in seen:
            raise DataError(f"{where}: bad or repeated Windows name {windows!r}")
        if not use:
            raise DataError(f"{where}: say what loads the library")
        if not linux:
            linux = "lib" + windows[:-4] + ".so"
        if not LINUX.match(linux):
            raise DataError(f"{where}: bad Linux file name {linux!r}")
        seen.add(windows.lower())
        rows.append(f'    {{"{windows}", "{linux}"}},  // {use}')
    return "\n".join([
        MARKER,
        "#pragma once",
        "",
        "namespace vx::platform {",
        "",
        "struct TVendorLibraryName {",
        "  const char* Windows;",
        "  const char* Linux;",
        "};",
        "",
        "inline constexpr TVendorLibraryName kVendorLibraries[] = {",
        *rows,
        "};",
        "",
        "}  // namespace vx::platform",
    ]) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {TARGET: render()}, __doc__))
