#!/usr/bin/env python3
"""Writes the component factory's tables: the enumeration converters TConvZUZi of the
device layer and of the invoice subsystem, the settings-file keys the factory reads and
the receipt printer model table.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

conversores.tsv  conversor  modulo  de  para  chave  falha  senao
    One row per converter, in declaration order. "modulo" is devices or invoice (the
    module that sees the target enumeration; the invoice class extends the devices one).
    "de" is a vx::enums enumeration, int32_t or text; "chave" says which (enum, int,
    text). "falha" is the message of a value without a pair ("\\r\\n" stands for CR LF);
    for an int converter the number follows it. "senao" is the target given instead of
    failing. With neither, a value outside the enumeration fails with
    "Não foi possível converter <de> em <para>.".
conversoes.tsv   conversor  de  para
    The pairs of each converter, looked up in order (the first equal source wins).
configuracoes.tsv  secao  chave  tipo  padrao  leitor
    The settings-file keys: tipo texto, inteiro, booleano (0/1) or data (a day number);
    "leitor" names the reader written for the key.
modelos_impressora.tsv  modelo  modelo_pos  pagina_codigo  largura_modulo_qr
    One row per TEnumModeloImpressora value in ordinal order: the receipt printer's
    command set, the code page it needs (empty: left alone) and the QR module width.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, tsv_rows, write_lines  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
MODULES = {
    "devices": {
        "dir": "src/devices/factory",
        "includes": ["devices/channel/device_types.h"],
        "base": None,
    },
    "invoice": {
        "dir": "src/invoice/factory",
        "includes": ["devices/factory/conv_zuzi.h", "invoice/vocab/dfe_codigos.h", "invoice/vocab/nfe_codigos.h"],
        "base": "devices::TConvZUZi",
    },
}
READER_TYPES = {"texto": "std::string", "inteiro": "int32_t", "booleano": "bool", "data": "platform::TDateTime"}


def marker(files):
    return (f"// generated from tools/gen/zuzi_factory data ({files}); edit the data and run "
            "tools/gen/zuzi_factory/generate.py, not this file")


def read_tsv(name, columns):
    rows = []
    for number, cells in tsv_rows(os.path.join(HERE, name), columns, name):
        cells = cells + [""] * (len(columns) - len(cells))
        rows.append((f"{name}:{number}", dict(zip(columns, cells))))
    return rows


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\r", "\\r").replace("\n", "\\n") + '"'


def check_name(where, text):
    if not NAME.match(text):
        raise DataError(f"{where}: {text!r} is no identifier")


# ---------------------------------------------------------------------------- converters

def converters():
    conv = []
    seen = {}
    for where, row in read_tsv("conversores.tsv", ["conversor", "modulo", "de", "para", "chave", "falha", "senao"]):
        check_name(where, row["conversor"])
        check_name(where, row["para"])
        if row["conversor"] in seen:
            raise DataError(f"{where}: {row['conversor']} declared twice")
        if row["modulo"] not in MODULES:
            raise DataError(f"{where}: module must be one of {sorted(MODULES)}")
        if row["chave"] not in ("enum", "int", "text"):
            raise DataError(f"{where}: chave must be enum, int or text")
        if row["chave"] == "enum":
            check_name(where, row["de"])
        if row["chave"] == "int" and not row["falha"]:
            raise DataError(f"{where}: a number converter needs its failure message")
        if row["falha"] and row["senao"]:
            raise DataError(f"{where}: either a failure message or a fallback, not both")
        if row["senao"]:
            check_name(where, row["senao"])
        row["falha"] = row["falha"].replace("\\r", "\r").replace("\\n", "\n")
        row["pares"] = []
        seen[row["conversor"]] = row
        conv.append(row)
    for where, row in read_tsv("conversoes.tsv", ["conversor", "de", "para"]):
        c = seen.get(row["conversor"])
        if c is None:
            raise DataError(f"{where}: unknown converter {row['conversor']!r}")
        check_name(where, row["para"])
        if c["chave"] == "enum":
            check_name(where, row["de"])
        elif c["chave"] == "int" and not re.match(r"-?[0-9]+\Z", row["de"]):
            raise DataError(f"{where}: {row['de']!r} is no number")
        if any(de == row["de"] for de, _ in c["pares"]):
            raise DataError(f"{where}: {row['de']!r} paired twice")
        c["pares"].append((row["de"], row["para"]))
    for c in conv:
        if not c["pares"]:
            raise DataError(f"conversores.tsv: {c['conversor']} has no pairs")
    return conv


def source_type(c):
    return {"enum": "enums::" + c["de"], "int": "int32_t", "text": "std::string_view"}[c["chave"]]


def param_type(c):
    return {"enum": "enums::" + c["de"], "int": "int32_t", "text": "const std::string&"}[c["chave"]]


def source_value(c, de):
    return {"enum": "enums::" + de, "int": de, "text": literal(de)}[c["chave"]]


def render_converters(module, conv):
    spec = MODULES[module]
    mine = [c for c in conv if c["modulo"] == module]
    header = f"{spec['dir']}/conv_zuzi.h"
    mark = marker("conversores.tsv, conversoes.tsv")
    h = [mark, "#pragma once", "// TConvZUZi: the program's enumerations and codes translated for the components.",
         "// Each converter answers the value paired with its argument or raises a plain",
         "// vx::platform::Exception with its message; none keeps state.", "#include <cstdint>", "#include <string>", ""]
    h += [f'#include "{inc}"' for inc in ["enums/t_enum.h"] + spec["includes"]]
    h += ["", f"namespace vx::{module} {{", ""]
    base = f" : public {spec['base']}" if spec["base"] else ""
    h.append(f"class TConvZUZi{base} {{")
    h.append(" public:")
    for c in mine:
        h.append(f"  static {c['para']} {c['conversor']}({param_type(c)} pValor);")
    h += ["};", "", f"}}  // namespace vx::{module}"]

    cpp = [mark, f'#include "{header[len("src/"):]}"', "", "#include <array>", "#include <string>", "#include <string_view>", "", '#include "devices/factory/conv_tabela.h"',
           '#include "platform/exception.h"', "", f"namespace vx::{module} {{", "", "namespace {", ""]
    for c in mine:
        cpp.append(f"constexpr std::array<devices::TParConversao<{source_type(c)}, {c['para']}>, {len(c['pares'])}> "
                   f"k{c['conversor']}{{{{")
        cpp += [f"    {{{source_value(c, de)}, {c['para']}::{para}}}," for de, para in c["pares"]]
        cpp.append("}};")
    cpp += ["", "}  // namespace", ""]
    for c in mine:
        cpp.append(f"{c['para']} TConvZUZi::{c['conversor']}({param_type(c)} pValor) {{")
        cpp.append(f"  if (const auto achado = devices::ProcuraConversao(k{c['conversor']}, pValor)) return *achado;")
        if c["senao"]:
            cpp.append(f"  return {c['para']}::{c['senao']};")
        elif c["chave"] == "int":
            cpp.append(f"  throw platform::Exception({literal(c['falha'])} + std::to_string(pValor));")
        else:
            falha = c["falha"] or f"Não foi possível converter {c['de']} em {c['para']}."
            cpp.append(f"  throw platform::Exception({literal(falha)});")
        cpp += ["}", ""]
    cpp.append(f"}}  // namespace vx::{module}")
    return [(header, h), (f"{spec['dir']}/conv_zuzi.cpp", cpp)]


# ---------------------------------------------------------------------------- settings

def render_settings():
    mark = marker("configuracoes.tsv")
    inc = [mark, "// Inside TVexollZUZiHelper: one reader per settings-file key; a missing file or key, or",
           "// a value that does not read, gives the default.", "// clang-format off"]
    cpp = [mark, '#include "devices/factory/zuzi_helper.h"', "", "namespace vx::devices {", ""]
    names = set()
    for where, row in read_tsv("configuracoes.tsv", ["secao", "chave", "tipo", "padrao", "leitor"]):
        check_name(where, row["leitor"])
        if row["leitor"] in names:
            raise DataError(f"{where}: {row['leitor']} declared twice")
        names.add(row["leitor"])
        tipo = row["tipo"]
        if tipo not in READER_TYPES:
            raise DataError(f"{where}: tipo must be one of {sorted(READER_TYPES)}")
        padrao = row["padrao"]
        if tipo == "texto":
            call = f"LeTexto({literal(row['secao'])}, {literal(row['chave'])}, {literal(padrao)})"
        else:
            if not re.match(r"-?[0-9]+\Z", padrao) or (tipo == "booleano" and padrao not in ("0", "1")):
                raise DataError(f"{where}: bad default {padrao!r}")
            fn = {"inteiro": "LeInteiro", "booleano": "LeBooleano", "data": "LeData"}[tipo]
            valor = {"booleano": "true" if padrao == "1" else "false"}.get(tipo, padrao)
            call = f"{fn}({literal(row['secao'])}, {literal(row['chave'])}, {valor})"
        inc.append(f"  // [{row['secao']}] {row['chave']}, default {padrao or 'empty'}.")
        inc.append(f"  static {READER_TYPES[tipo]} {row['leitor']}();")
        cpp.append(f"{READER_TYPES[tipo]} TVexollZUZiHelper::{row['leitor']}() {{ return {call}; }}")
    inc.append("// clang-format on")
    cpp += ["", "}  // namespace vx::devices"]
    return [("src/devices/factory/zuzi_configuracoes.inc", inc),
            ("src/devices/factory/zuzi_configuracoes.cpp", cpp)]


# ---------------------------------------------------------------------------- printer models

def render_printers():
    mark = marker("modelos_impressora.tsv")
    out = [mark, "#pragma once", "// What each receipt printer brand of the program sets on the receipt printer component.",
           "#include <array>", "#include <cstdint>", "#include <optional>", "",
           '#include "devices/posprinter/pos_tables.h"', '#include "enums/t_enum.h"', "",
           "namespace vx::devices {", "", "struct TModeloImpressoraZUZi {", "  enums::TEnumModeloImpressora Modelo;",
           "  TZUZiPosPrinterModelo ModeloPos;", "  std::optional<TZUZiPosPaginaCodigo> PaginaDeCodigo;",
           "  int32_t LarguraModuloQRCode;", "};", ""]
    rows = []
    for where, row in read_tsv("modelos_impressora.tsv", ["modelo", "modelo_pos", "pagina_codigo", "largura_modulo_qr"]):
        for k in ("modelo", "modelo_pos"):
            check_name(where, row[k])
        if row["pagina_codigo"]:
            check_name(where, row["pagina_codigo"])
        if not re.match(r"[0-9]+\Z", row["largura_modulo_qr"]):
            raise DataError(f"{where}: bad QR module width")
        pagina = f"TZUZiPosPaginaCodigo::{row['pagina_codigo']}" if row["pagina_codigo"] else "std::nullopt"
        rows.append(f"    TModeloImpressoraZUZi{{enums::{row['modelo']}, TZUZiPosPrinterModelo::{row['modelo_pos']}, "
                    f"{pagina}, {row['largura_modulo_qr']}}},")
    out.append("// Indexed by the brand's ordinal.")
    out.append(f"inline constexpr std::array<TModeloImpressoraZUZi, {len(rows)}> kModelosImpressoraZUZi{{{{")
    out += rows
    out += ["}};", "", "}  // namespace vx::devices"]
    return [("src/devices/factory/zuzi_modelos_impressora.h", out)]


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    try:
        conv = converters()
        files = render_converters("devices", conv) + render_converters("invoice", conv) + render_settings() + render_printers()
    except DataError as e:
        print(e)
        return 1
    for rel, lines in files:
        write_lines(sys.argv[1], rel, lines)
    return 0


if __name__ == "__main__":
    sys.exit(main())
