#!/usr/bin/env python3
"""Writes the built-in USB device table (src/devices/channel/usb_id_table.h) from
ZUZiUSBID.ini beside this script: the same text a "ZUZiUSBID.ini" beside the program may
replace it with.

Usage: generate.py OUT   (the file is written under OUT at its repository path)

ZUZiUSBID.ini: lines starting with ";" are comments; [Vendors] holds vendor ID = name; one
section per vendor ID holds product ID = model;kind;protocol (kind and protocol may be
missing). IDs are four lower-case hexadecimal digits; every vendor section is named in
[Vendors].
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = "src/devices/channel/usb_id_table.h"
MARKER = ("// generated from tools/gen/usb_ids data (ZUZiUSBID.ini); edit the data and run "
          "tools/gen/usb_ids/generate.py, not this file")
ID = re.compile(r"[0-9a-f]{4}\Z")
VALUE = re.compile(r"[^;]+(;[0-9]*(;[0-9]*)?)?\Z")


def render():
    with open(os.path.join(HERE, "ZUZiUSBID.ini"), encoding="utf-8") as fh:
        text = fh.read()
    vendors, sections, section = set(), set(), None
    for number, line in enumerate(text.split("\n"), start=1):
        line = line.strip()
        if not line or line.startswith(";"):
            continue
        if line.startswith("["):
            section = line[1:-1]
            if not line.endswith("]") or (section != "Vendors" and not ID.match(section)) or section in sections:
                raise DataError(f"ZUZiUSBID.ini:{number}: bad or repeated section")
            sections.add(section)
            continue
        key, _, value = line.partition("=")
        if section is None or not ID.match(key) or not value:
            raise DataError(f"ZUZiUSBID.ini:{number}: bad entry")
        if section == "Vendors":
            vendors.add(key)
        elif not VALUE.match(value):
            raise DataError(f"ZUZiUSBID.ini:{number}: the value is model;kind;protocol")
    missing = sorted(s for s in sections if s != "Vendors" and s not in vendors)
    if missing:
        raise DataError(f"ZUZiUSBID.ini: sections without a vendor name: {missing}")
    if ")\"" in text:
        raise DataError("ZUZiUSBID.ini: the text may not hold )\"")
    return "\n".join([
        MARKER,
        "#pragma once",
        "",
        "namespace vx::devices {",
        "",
        "// The built-in \"ZUZiUSBID\" table, in the ini form a file beside the program replaces it with.",
        'inline constexpr char kZUZiUSBIDIni[] = R"(' + text + ')";',
        "",
        "}  // namespace vx::devices",
    ]) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {TARGET: render()}, __doc__))
