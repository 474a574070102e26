#!/usr/bin/env python3
"""Writes the code tables of the fiscal printer model drivers from the TSV files beside
this script, one file per table.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

epson_retornos.tsv  codigo  texto
    The Epson printers' return codes: four upper-case hexadecimal digits and the text the
    driver shows for them, byte for byte (typos included). Written to
    src/fiscalprinter/drivers/epson/epson_retornos.inc, sorted by code.

epson_documentos.tsv  documento  peso  tipos
    The document kinds of the Epson printers: the weight of each kind in the document
    selection the maker's library takes (0: the kind adds nothing) and the printer's numbers
    of the last document's type that mean it (comma-separated; none for no number). Written to
    src/fiscalprinter/drivers/epson/epson_documentos.inc: EPSON_PESO and EPSON_TIPO entries, sorted.

bematech_status.tsv  tabela  indice  texto
    The Bematech status texts: ErrosST1 and ErrosST2 by bit (0-7), ErrosST3 by extended
    status (0-218, every index listed once), texts byte for byte.
bematech_registradores.tsv  registrador  bytes  forma
    The length of each information register's answer and its form ("raw" or "BCD");
    registers not listed answer 2 BCD bytes.
bematech_item_ex.tsv  campo  forma  largura
    The fields of the extended item sale in order: texto (blanks on the right, cut),
    casas (digits of the value times 10 to the decimals the call gives), centavos (digits
    of the value x 100), letra (first character), inteiro (decimal, no padding), digitos
    (the integer, zeros on the left), zeros (trimmed text, zeros on the left, cut).
bematech_totalizadores.tsv  nome  classica  mfd
    The byte position (from 1) of each partial totaliser value in the classic and MFD answers.
bematech_retornos_dll.tsv  codigo  texto
    The texts of the maker's library result codes (decimal, 0 or negative), written with the
    Z digit maps to src/fiscalprinter/drivers/bematech/bematech_dll_rz.inc.
bematech_dados_rz.tsv  mapa  campo  inicio  digitos  forma
    Where each value of the last Z reduction sits in the answer's digits (from 1): map "X"
    (MFD printers) or "7" (classic), the record's field, first digit, digit count and form
    (contador, valor = hundredths, bloco = a block the driver cuts itself, named kBemaRZ<map><campo>).

The four Bematech tables are written to src/fiscalprinter/drivers/bematech/bematech_tabelas.inc
and the register table alone to src/fiscalprinter/drivers/bematech/bematech_registradores.inc and,
for the tests' fake printer, which may not reach into the product, to
tests/support/fake_bematech_registradores.inc.
daruma_erros.tsv, daruma_estendidos.tsv, daruma_retornos.tsv  codigo  texto
    The Daruma texts by decimal code, byte for byte: the answer errors, the extended errors
    and the texts the ESC/ECF driver borrows for Daruma printers.
daruma_modelos.tsv  codigo  modelo  nome
    The MFD models named by register 82: its six digits, the enumerator and the name shown.
daruma_retornos_dll.tsv  codigo  texto
    The texts of the maker's library result codes (decimal, 1 is success).
    All five are written to src/fiscalprinter/drivers/daruma/daruma_tabelas.inc.
daruma_status.tsv  status  comando  prefixo
    The status commands of the older Daruma printers: a name, the command's bytes in
    hexadecimal ("-" for the cached ESC F4h status) and the bytes the answer must begin with
    for a slice of it to be taken ("-" for none).
daruma_consultas.tsv  consulta  mfd  fs2000  antigo
    Where each counter, total and identification getter reads on the MFD printers, the FS-2000
    and the other older printers: "R<n>" register n (optionally "R<n> <p> <n>", a slice of it),
    "<status> <p> <n>" a slice of a status answer ("+" after the status: only firmware above
    344), "T <prefix>" the sum of the non-taxed totalisers of that prefix, "vazio" empty,
    "zero", "base" the driver base's value, "codigo" worked out by the driver itself.
    Status and getters are written to src/fiscalprinter/drivers/daruma/daruma_consultas.inc.
daruma_dados_rz.tsv  campo  inicio  largura  forma
    The layout of register 140 (the last Z reduction) of the MFD printers: the Z record's
    field, first character (from 1), width and form (contador, valor = hundredths, bloco = a
    block the driver cuts itself, named kDarumaRZ<campo>). Written to
    src/fiscalprinter/drivers/daruma/daruma_dados_rz.inc and, for the tests' fixture, to
    tests/support/fake_daruma_rz.inc.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_drivers data ({}); edit the data and run "
          "tools/gen/ecf_drivers/generate.py, not this file")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
CODE = re.compile(r"[0-9A-F]{4}\Z")


def epson_retornos():
    rows = {}
    for r in tsv_records(HERE, "epson_retornos.tsv", ["codigo", "texto"]):
        if not CODE.match(r["codigo"]) or r["codigo"] == "0000":
            raise DataError(f"{r['where']}: bad code {r['codigo']!r}")
        if r["codigo"] in rows:
            raise DataError(f"{r['where']}: code {r['codigo']} listed twice")
        if not r["texto"]:
            raise DataError(f"{r['where']}: empty text")
        rows[r["codigo"]] = r["texto"]
    lines = [MARKER.format("epson_retornos.tsv"),
             "// {code, text} of each Epson return code, sorted by code; included where the table is used."]
    for code in sorted(rows, key=lambda c: int(c, 16)):
        lines.append(f"    {{0x{code}, {cpp_string(rows[code])}}},")
    return "\n".join(lines) + "\n"


def epson_documentos():
    pesos, tipos, vistos = [], {}, set()
    for r in tsv_records(HERE, "epson_documentos.tsv", ["documento", "peso", "tipos"]):
        doc = r["documento"]
        if not re.match(r"doc[A-Za-z]+\Z", doc) or doc in vistos or not r["peso"].isdigit():
            raise DataError(f"{r['where']}: bad or repeated document kind or weight")
        vistos.add(doc)
        if int(r["peso"]):
            pesos.append((int(r["peso"]), doc))
        for t in filter(None, r["tipos"].split(",")):
            if not t.isdigit() or int(t) in tipos:
                raise DataError(f"{r['where']}: bad or repeated printer type {t!r}")
            tipos[int(t)] = doc
    lines = [MARKER.format("epson_documentos.tsv"),
             "// Define EPSON_PESO(kind, weight) and EPSON_TIPO(printer type, kind) before including."]
    lines += [f"EPSON_PESO({doc}, {peso})" for peso, doc in sorted(pesos)]
    lines += [f"EPSON_TIPO({t}, {tipos[t]})" for t in sorted(tipos)]
    return "\n".join(lines) + "\n"


def bematech_status():
    limites = {"ErrosST1": 8, "ErrosST2": 8, "ErrosST3": 219}
    tabelas = {t: {} for t in limites}
    for r in tsv_records(HERE, "bematech_status.tsv", ["tabela", "indice", "texto"]):
        t = r["tabela"]
        if t not in limites or not r["indice"].isdigit() or int(r["indice"]) >= limites[t]:
            raise DataError(f"{r['where']}: bad table or index")
        if int(r["indice"]) in tabelas[t]:
            raise DataError(f"{r['where']}: index listed twice")
        tabelas[t][int(r["indice"])] = r["texto"]
    lines = []
    for t, n in limites.items():
        if sorted(tabelas[t]) != list(range(n)):
            raise DataError(f"bematech_status.tsv: {t} must list 0 to {n - 1}")
        lines.append(f"const char* const k{t}[{n}] = {{")
        lines += [f"    {cpp_string(tabelas[t][i])}," for i in range(n)]
        lines.append("};")
    return lines


def bematech_registradores():
    rows = {}
    for r in tsv_records(HERE, "bematech_registradores.tsv", ["registrador", "bytes", "forma"]):
        if not r["registrador"].isdigit() or int(r["registrador"]) > 255 or not r["bytes"].isdigit() \
                or r["forma"] not in ("raw", "BCD") or int(r["registrador"]) in rows:
            raise DataError(f"{r['where']}: bad register row")
        rows[int(r["registrador"])] = (int(r["bytes"]), r["forma"] == "BCD")
    lines = [MARKER.format("bematech_registradores.tsv"),
             "// {register, answer bytes, BCD} of each register whose answer is not 2 BCD bytes, by register."]
    for n in sorted(rows):
        lines.append(f"    {{{n}, {rows[n][0]}, {'true' if rows[n][1] else 'false'}}},")
    return "\n".join(lines) + "\n"


def bematech_item_ex():
    formas = {"texto": "t", "casas": "c", "centavos": "m", "letra": "l", "inteiro": "i", "digitos": "d", "zeros": "z"}
    rows = tsv_records(HERE, "bematech_item_ex.tsv", ["campo", "forma", "largura"])
    lines = [f"const TBematechCampoItemEx kBematechCamposItemEx[{len(rows)}] = {{"]
    for r in rows:
        if r["forma"] not in formas or not r["largura"].isdigit():
            raise DataError(f"{r['where']}: bad field row")
        lines.append(f"    {{{cpp_string(r['campo'])}, '{formas[r['forma']]}', {r['largura']}}},")
    return lines + ["};"]


def bematech_totalizadores():
    rows = tsv_records(HERE, "bematech_totalizadores.tsv", ["nome", "classica", "mfd"])
    lines = ["enum TBematechTotalizador {"]
    lines += [f"  btp{r['nome']}," for r in rows]
    lines += ["};", "// {classic position, MFD position} of each partial totaliser, from 1.",
              f"const int kBematechPosicoesTotalizador[{len(rows)}][2] = {{"]
    for r in rows:
        if not r["classica"].isdigit() or not r["mfd"].isdigit():
            raise DataError(f"{r['where']}: bad position")
        lines.append(f"    {{{r['classica']}, {r['mfd']}}},  // {r['nome']}")
    return lines + ["};"]


def bematech_tabelas():
    lines = [MARKER.format("bematech_status.tsv, bematech_item_ex.tsv, bematech_totalizadores.tsv"),
             "// The Bematech driver's tables; included once, inside its namespace."]
    return "\n".join(lines + bematech_status() + bematech_item_ex() + bematech_totalizadores()) + "\n"


def bematech_retornos_dll():
    rows = {}
    for r in tsv_records(HERE, "bematech_retornos_dll.tsv", ["codigo", "texto"]):
        if not re.fullmatch(r"0|-[1-9][0-9]*", r["codigo"]) or r["codigo"] in rows or not r["texto"]:
            raise DataError(f"{r['where']}: bad row")
        rows[r["codigo"]] = r["texto"]
    lines = ["// {code, text} of the maker's library results that have a text, by code."]
    lines.append(f"const TBemaRetornoDll kBemaRetornosDll[{len(rows)}] = {{")
    lines += [f"    {{{c}, {cpp_string(rows[c])}}}," for c in sorted(rows, key=lambda c: -int(c))]
    return lines + ["};"]


def bematech_dados_rz():
    contadores, valores, blocos = [], [], []
    for r in tsv_records(HERE, "bematech_dados_rz.tsv", ["mapa", "campo", "inicio", "digitos", "forma"]):
        if r["mapa"] not in ("X", "7") or not r["inicio"].isdigit() or not r["digitos"].isdigit() \
                or not re.fullmatch(r"[A-Za-z]+", r["campo"]):
            raise DataError(f"{r['where']}: bad row")
        linha = f"    {{'{r['mapa']}', &DUVIvUZEDadosRZ::{r['campo']}, {r['inicio']}, {r['digitos']}}},"
        if r["forma"] == "contador":
            contadores.append(linha)
        elif r["forma"] == "valor":
            valores.append(linha)
        elif r["forma"] == "bloco":
            blocos.append(f"constexpr TBemaBlocoRZ kBemaRZ{r['mapa']}{r['campo']}{{{r['inicio']}, {r['digitos']}}};")
        else:
            raise DataError(f"{r['where']}: bad form {r['forma']!r}")
    return (["// {map, field, first digit, digits} of the last reduction's counters and amounts."]
            + [f"const TBemaCampoRZ<int32_t> kBemaRZContadores[{len(contadores)}] = {{"] + contadores + ["};"]
            + [f"const TBemaCampoRZ<double> kBemaRZValores[{len(valores)}] = {{"] + valores + ["};"] + blocos)


def bematech_dll_rz():
    lines = [MARKER.format("bematech_retornos_dll.tsv, bematech_dados_rz.tsv"),
             "// Included once, inside the driver's namespace."]
    return "\n".join(lines + bematech_retornos_dll() + bematech_dados_rz()) + "\n"


def daruma_textos(name, array, negativos=False):
    rows = {}
    for r in tsv_records(HERE, name, ["codigo", "texto"]):
        codigo = r["codigo"][1:] if negativos and r["codigo"].startswith("-") else r["codigo"]
        if not codigo.isdigit() or not r["texto"] or int(r["codigo"]) in rows:
            raise DataError(f"{r['where']}: bad or repeated row")
        rows[int(r["codigo"])] = r["texto"]
    lines = [f"constexpr DarumaTexto {array}[] = {{"]
    lines += [f"    {{{c}, {cpp_string(rows[c])}}}," for c in sorted(rows)]
    return lines + ["};"]


def daruma_tabelas():
    lines = [MARKER.format("daruma_*.tsv"), "// Included once, inside the driver's namespace."]
    lines += daruma_textos("daruma_erros.tsv", "kDarumaErros")
    lines += daruma_textos("daruma_estendidos.tsv", "kDarumaEstendidos")
    lines += daruma_textos("daruma_retornos.tsv", "kDarumaRetornos")
    lines += daruma_textos("daruma_retornos_dll.tsv", "kDarumaRetornosDLL", negativos=True)
    lines.append("constexpr DarumaModeloMFD kDarumaModelos[] = {")
    for r in tsv_records(HERE, "daruma_modelos.tsv", ["codigo", "modelo", "nome"]):
        if len(r["codigo"]) != 6 or not r["codigo"].isdigit():
            raise DataError(f"{r['where']}: bad code")
        lines.append(f"    {{{cpp_string(r['codigo'])}, {r['modelo']}, {cpp_string(r['nome'])}}},")
    return "\n".join(lines + ["};"]) + "\n"


def daruma_status():
    rows = []
    for r in tsv_records(HERE, "daruma_status.tsv", ["status", "comando", "prefixo"]):
        if not re.fullmatch(r"[A-Za-z0-9]+", r["status"]) or any(
                c != "-" and not re.fullmatch(r"([0-9A-F]{2})+", c) for c in (r["comando"], r["prefixo"])):
            raise DataError(f"{r['where']}: bad status row")
        rows.append(r)
    return rows


def daruma_bytes(hexa):
    """The bytes as a C++ literal, one escaped byte per piece."""
    if hexa == "-":
        return '""'
    return " ".join(f'"\\x{b:02X}"' for b in bytes.fromhex(hexa))


def daruma_consultas():
    status = daruma_status()
    nomes = [s["status"] for s in status]
    lines = [MARKER.format("daruma_status.tsv, daruma_consultas.tsv"),
             "// Included once, inside the driver's namespace, after DarumaStatus and DarumaFonte.",
             "enum TDarumaStatus : int8_t {"]
    lines += [f"  ds{n}," for n in nomes]
    lines += ["};", "// {command, the bytes the answer begins with} of each status, in TDarumaStatus order.",
              "constexpr DarumaStatus kDarumaStatus[] = {"]
    lines += [f"    {{{daruma_bytes(s['comando'])}, {daruma_bytes(s['prefixo'])}}},"
              for s in status]
    lines.append("};")

    def fonte(celula, where):
        partes = celula.split()
        if celula in ("vazio", "zero", "base", "codigo"):
            return f"{{'{ {'vazio': 'V', 'zero': 'Z', 'base': 'B', 'codigo': 'C'}[celula]}', 0, 0, 0, 0, false, \"\"}}"
        if re.fullmatch(r"R[0-9]+", partes[0]) and len(partes) in (1, 3):
            p, n = (partes[1], partes[2]) if len(partes) == 3 else ("0", "0")
            return f"{{'R', {partes[0][1:]}, 0, {p}, {n}, false, \"\"}}"
        if partes[0] == "T" and len(partes) == 2 and partes[1].isalpha():
            return f"{{'T', 0, 0, 0, 0, false, {cpp_string(partes[1])}}}"
        if len(partes) == 3 and partes[0].rstrip("+") in nomes and partes[1].isdigit() and partes[2].isdigit():
            so345 = "true" if partes[0].endswith("+") else "false"
            return f"{{'S', 0, ds{partes[0].rstrip('+')}, {partes[1]}, {partes[2]}, {so345}, \"\"}}"
        raise DataError(f"{where}: bad source {celula!r}")

    rows = tsv_records(HERE, "daruma_consultas.tsv", ["consulta", "mfd", "fs2000", "antigo"])
    lines.append("enum TDarumaConsulta : int {")
    lines += [f"  dc{r['consulta']}," for r in rows]
    lines += ["};", "// {MFD, FS-2000, other older printers} of each getter, in TDarumaConsulta order.",
              "constexpr DarumaFonte kDarumaConsultas[][3] = {"]
    for r in rows:
        if not IDENT.fullmatch(r["consulta"]):
            raise DataError(f"{r['where']}: bad getter name")
        lines.append(f"    {{{fonte(r['mfd'], r['where'])}, {fonte(r['fs2000'], r['where'])}, "
                     f"{fonte(r['antigo'], r['where'])}}},  // {r['consulta']}")
    return "\n".join(lines + ["};"]) + "\n"


def daruma_dados_rz_linhas():
    rows = tsv_records(HERE, "daruma_dados_rz.tsv", ["campo", "inicio", "largura", "forma"])
    for r in rows:
        if not IDENT.fullmatch(r["campo"]) or not r["inicio"].isdigit() or not r["largura"].isdigit() \
                or r["forma"] not in ("contador", "valor", "bloco"):
            raise DataError(f"{r['where']}: bad row")
    return rows


def daruma_dados_rz():
    rows = daruma_dados_rz_linhas()
    cont = [r for r in rows if r["forma"] == "contador"]
    val = [r for r in rows if r["forma"] == "valor"]
    lines = [MARKER.format("daruma_dados_rz.tsv"),
             "// Register 140 of the MFD printers; included once, inside the driver's namespace.",
             "// {field, first character, width} of the last reduction's counters and amounts."]
    lines.append(f"constexpr DarumaCampoRZ<int32_t> kDarumaRZContadores[{len(cont)}] = {{")
    lines += [f"    {{&DUVIvUZEDadosRZ::{r['campo']}, {r['inicio']}, {r['largura']}}}," for r in cont]
    lines += ["};", f"constexpr DarumaCampoRZ<double> kDarumaRZValores[{len(val)}] = {{"]
    lines += [f"    {{&DUVIvUZEDadosRZ::{r['campo']}, {r['inicio']}, {r['largura']}}}," for r in val]
    lines.append("};")
    lines += [f"constexpr DarumaBlocoRZ kDarumaRZ{r['campo']}{{{r['inicio']}, {r['largura']}}};"
              for r in rows if r["forma"] == "bloco"]
    return "\n".join(lines) + "\n"


def fake_daruma_rz():
    lines = [MARKER.format("daruma_dados_rz.tsv"),
             "// {field, first character, width} of each value of the MFD printers' register 140."]
    lines += [f"    {{{cpp_string(r['campo'])}, {r['inicio']}, {r['largura']}}}," for r in daruma_dados_rz_linhas()]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/epson/epson_retornos.inc": epson_retornos(),
                          "src/fiscalprinter/drivers/epson/epson_documentos.inc": epson_documentos(),
                          "src/fiscalprinter/drivers/bematech/bematech_tabelas.inc": bematech_tabelas(),
                          "src/fiscalprinter/drivers/bematech/bematech_registradores.inc": bematech_registradores(),
                          "src/fiscalprinter/drivers/bematech/bematech_dll_rz.inc": bematech_dll_rz(),
                          "src/fiscalprinter/drivers/daruma/daruma_tabelas.inc": daruma_tabelas(),
                          "src/fiscalprinter/drivers/daruma/daruma_consultas.inc": daruma_consultas(),
                          "src/fiscalprinter/drivers/daruma/daruma_dados_rz.inc": daruma_dados_rz(),
                          "tests/support/fake_daruma_rz.inc": fake_daruma_rz(),
                          "tests/support/fake_bematech_registradores.inc": bematech_registradores()},
                 __doc__))
