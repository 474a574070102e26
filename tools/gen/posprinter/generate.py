#!/usr/bin/env python3
"""Writes the receipt printer's enumerations and its tag vocabulary
(src/devices/posprinter/pos_tables.h), and the command records and unsupported tags of
its command sets (src/devices/posprinter/pos_model_tables.h), from the tables beside this
script.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

enums.tsv  type  values
    One row per enumeration; values are its enumerators, separated by blanks, in ordinal
    order from 0. Each gets a name function <type without "TZUZi">Nome.
tags.tsv   id  tag  block  help
    The tag vocabulary in registration order: "id" names the tag's value in
    TZUZiPosTagId, "tag" is the tag with its angle brackets, "block" yes or no, "help"
    the text the printer lists for it. A tag may appear twice; lookups find the first.
models.tsv  class  base  name  unsupported
    One row per command set: its driver class, the class whose command record and
    unsupported tags it starts from ("-" for the driver base: empty commands, LF and FF),
    its ModeloStr, and its changes to the unsupported tags: a tag is added, "-" before a
    tag removes it, "@group" adds a group of tag_groups.tsv.
tag_groups.tsv  group  tags
commands.tsv  class  command  bytes
    The commands a class sets over its base's record, in hexadecimal (empty: no command).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, enumeration_rows, tsv_records, tsv_rows, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
TAG = re.compile(r"</?[a-z0-9_]+>\Z")
TARGET = "src/devices/posprinter/pos_tables.h"
MARKER = ("// generated from tools/gen/posprinter data (enums.tsv, tags.tsv); edit the data and run "
          "tools/gen/posprinter/generate.py, not this file")
MODELS_TARGET = "src/devices/posprinter/pos_model_tables.h"
MODELS_MARKER = ("// generated from tools/gen/posprinter data (models.tsv, tag_groups.tsv, commands.tsv); edit the "
                 "data and run tools/gen/posprinter/generate.py, not this file")
COMMANDS = ["Zera", "EspacoEntreLinhas", "EspacoEntreLinhasPadrao", "LigaNegrito", "DesligaNegrito", "LigaExpandido",
            "DesligaExpandido", "LigaAlturaDupla", "DesligaAlturaDupla", "LigaSublinhado", "DesligaSublinhado",
            "LigaItalico", "DesligaItalico", "LigaCondensado", "DesligaCondensado", "LigaInvertido",
            "DesligaInvertido", "FonteNormal", "FonteA", "FonteB", "AlinhadoEsquerda", "AlinhadoDireita",
            "AlinhadoCentro", "Beep", "CorteTotal", "CorteParcial", "PuloDeLinha", "PuloDePagina", "LigaModoPagina",
            "DesligaModoPagina", "ImprimePagina"]
HEX = re.compile(r"([0-9A-F]{2}( [0-9A-F]{2})*)?\Z")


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


def bytes_literal(hex_text):
    data = bytes.fromhex(hex_text)
    return 'std::string("' + "".join(f"\\x{b:02X}" for b in data) + f'", {len(data)})'


def render_models():
    groups = {}
    for r in tsv_records(HERE, "tag_groups.tsv", ["group", "tags"]):
        where, group, tags = r["where"], r["group"], r["tags"]
        if not NAME.match(group) or group in groups or not all(TAG.match(t) for t in tags.split()):
            raise DataError(f"{where}: bad group")
        groups[group] = tags.split()
    known_tags = {r["tag"] for r in tsv_records(HERE, "tags.tsv", ["id", "tag", "block", "help"])}
    records, unsupported, names, order = {}, {}, {}, []
    own = {}
    for where, cells in read_tsv_loose("commands.tsv", ["class", "command", "bytes"]):
        cls, command, hex_text = cells
        if command not in COMMANDS or not HEX.match(hex_text) or command in own.setdefault(cls, {}):
            raise DataError(f"{where}: bad or repeated command row")
        own[cls][command] = hex_text
    for number, cells in tsv_rows(os.path.join(HERE, "models.tsv"), ["class", "base", "name", "unsupported"],
                                  "models.tsv"):
        cells += [""] * (4 - len(cells))
        cls, base, name, changes = cells
        where = f"models.tsv:{number}"
        if not NAME.match(cls) or cls in records or not NAME.match(name):
            raise DataError(f"{where}: bad or repeated class")
        if base == "-":
            record = {c: "" for c in COMMANDS}
            record["PuloDeLinha"], record["PuloDePagina"] = "0A", "0C"
            tags = []
        elif base in records:
            record, tags = dict(records[base]), list(unsupported[base])
        else:
            raise DataError(f"{where}: base {base!r} must be '-' or a class listed before")
        for token in changes.split():
            if token.startswith("@"):
                if token[1:] not in groups:
                    raise DataError(f"{where}: unknown group {token}")
                tags += [t for t in groups[token[1:]] if t not in tags]
            elif token.startswith("-"):
                if token[1:] not in tags:
                    raise DataError(f"{where}: {token[1:]} is not in the base's list")
                tags.remove(token[1:])
            elif token in known_tags:
                if token not in tags:
                    tags.append(token)
            else:
                raise DataError(f"{where}: unknown tag {token}")
        record.update(own.pop(cls, {}))
        records[cls], unsupported[cls], names[cls] = record, tags, name
        order.append(cls)
    if own:
        raise DataError(f"commands.tsv: rows for classes models.tsv does not list: {sorted(own)}")
    out = [MODELS_MARKER, "#pragma once", "#include <string>", "#include <vector>", "",
           '#include "devices/posprinter/pos_types.h"', "", "namespace vx::devices {", ""]
    for cls in order:
        short = cls[len("TZUZi"):]
        out.append(f"// {cls}: command record, unsupported tags and name.")
        out.append(f"inline void DadosModelo{short}(TZUZiPosComandos& c, std::vector<std::string>& tags, "
                   "std::string& nome) {")
        for command in COMMANDS:
            out.append(f"  c.{command} = {bytes_literal(records[cls][command])};")
        out.append("  tags = {" + ", ".join(cpp_string(t) for t in unsupported[cls]) + "};")
        out.append(f"  nome = {cpp_string(names[cls])};")
        out.append("}")
        out.append("")
    out.append("}  // namespace vx::devices")
    return "\n".join(out) + "\n"


def read_tsv_loose(name, columns):
    rows = []
    for number, cells in tsv_rows(os.path.join(HERE, name), columns, name):
        rows.append((f"{name}:{number}", cells + [""] * (len(columns) - len(cells))))
    return rows


if __name__ == "__main__":
    sys.exit(run(lambda: {TARGET: render(), MODELS_TARGET: render_models()}, __doc__))
