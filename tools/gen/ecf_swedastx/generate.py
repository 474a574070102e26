#!/usr/bin/env python3
"""Writes the return-code tables of the SwedaSTX fiscal printer driver from the TSV files beside
this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

retornos.tsv  codigo  texto
    The printer's return codes that have a text of their own, byte for byte (trailing blanks
    included). Codes the table leaves out follow two ranges: outside MINIMO..MAXIMO the text
    is CONSULTE, inside it ASSISTENCIA; 0 means no error and is not listed.
progresso.tsv  codigo
    The codes a "!" block carries while the printer is still working (not the answer).

registros.tsv  getter  registro  preparo  inicio  tamanho  leitura
    The getters that answer from one information register (command 34): the register, how
    its data is prepared before the positions are taken ("bruto" as it came, "aparado"
    trimmed, "limpo" NULs made blanks and cut at an ETX), the first position (from 1) and
    the length (0: to the end), and how the piece is read: "texto" as it is, "aparado"
    trimmed, "moeda" a digit string in hundredths (0 when not a number), "inteiro" a whole
    number (0 when not one), "data" dd?mm?yyyy and "datahora" dd?mm?yyyy hh?nn?ss from the
    first position (a piece that is not a number is a conversion error).
nao_tributados.tsv  indice  inicio
    Where D1 (ICMS) and E1 (ISSQN, the index with "S" after its letter) hold each
    non-taxed total, 13 characters from the position.

erros_dll.tsv  codigo  texto
    The return codes of Sweda's library "CONVECF.DLL" that have a description.

Written to src/fiscalprinter/drivers/swedastx/swedastx_retornos.inc, swedastx_registros.inc and
swedastx_dll.inc.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_swedastx data (retornos.tsv, progresso.tsv); edit the data and run "
          "tools/gen/ecf_swedastx/generate.py, not this file")
MARKER_REGISTROS = ("// generated from tools/gen/ecf_swedastx data (registros.tsv, nao_tributados.tsv); edit the data "
                    "and run tools/gen/ecf_swedastx/generate.py, not this file")
PREPAROS = {"bruto": "'B'", "aparado": "'A'", "limpo": "'L'"}
LEITURAS = {"texto": "'T'", "aparado": "'A'", "moeda": "'M'", "inteiro": "'I'", "data": "'D'", "datahora": "'H'"}
MINIMO, MAXIMO = -1, 250
CONSULTE = "Consulte o manual"
ASSISTENCIA = "Chamar Assistência Técnica"


def numero(texto, where):
    try:
        return int(texto)
    except ValueError:
        raise DataError(f"{where}: the code is not a whole number") from None


def retornos():
    rows = {}
    for r in tsv_records(HERE, "retornos.tsv", ["codigo", "texto"]):
        c = numero(r["codigo"], r["where"])
        if c in rows or c == 0 or not MINIMO <= c <= MAXIMO:
            raise DataError(f"{r['where']}: repeated code, 0 or a code outside {MINIMO}..{MAXIMO}")
        rows[c] = r["texto"]
    return rows


def progresso(conhecidos):
    codes = []
    for r in tsv_records(HERE, "progresso.tsv", ["codigo"]):
        c = numero(r["codigo"], r["where"])
        if c in codes or (c != 0 and c not in conhecidos):
            raise DataError(f"{r['where']}: repeated code or a code without a text")
        codes.append(c)
    return sorted(codes)


def produto():
    tabela = retornos()
    lines = [MARKER,
             "// {code, text} sorted by code.",
             "constexpr TSwedaSTXRetorno kSwedaSTXRetornos[] = {"]
    for c, texto in sorted(tabela.items()):
        lines.append(f"    {{{c}, {cpp_string(texto)}}},")
    lines += ["};",
              "// Codes outside these bounds read as the first text, unlisted ones inside as the second.",
              f"constexpr int32_t kSwedaSTXRetornoMinimo = {MINIMO};",
              f"constexpr int32_t kSwedaSTXRetornoMaximo = {MAXIMO};",
              f"constexpr const char* kSwedaSTXConsulteManual = {cpp_string(CONSULTE)};",
              f"constexpr const char* kSwedaSTXAssistencia = {cpp_string(ASSISTENCIA)};",
              "// The codes of a \"!\" block that is an intermediate message, sorted.",
              "constexpr int32_t kSwedaSTXProgresso[] = {" + ", ".join(str(c) for c in progresso(tabela)) + "};"]
    return "\n".join(lines) + "\n"


def registros():
    lines = [MARKER_REGISTROS,
             "// The register each getter reads: {register, preparation ('B' raw, 'A' trimmed, 'L' cleaned),",
             "// first position, length (0: to the end), reading ('T' text, 'A' trimmed, 'M' amount,",
             "// 'I' integer, 'D' date, 'H' date and time)}."]
    nomes = set()
    for r in tsv_records(HERE, "registros.tsv", ["getter", "registro", "preparo", "inicio", "tamanho", "leitura"]):
        if (r["getter"] in nomes or not r["getter"].startswith("Get") or not r["registro"].isalnum()
                or r["preparo"] not in PREPAROS or r["leitura"] not in LEITURAS
                or not r["inicio"].isdigit() or int(r["inicio"]) < 1 or not r["tamanho"].isdigit()):
            raise DataError(f"{r['where']}: bad or repeated row")
        nomes.add(r["getter"])
        lines.append(f"constexpr TSwedaSTXRegistro kStx{r['getter']}{{{cpp_string(r['registro'])}, "
                     f"{PREPAROS[r['preparo']]}, {int(r['inicio'])}, {int(r['tamanho'])}, {LEITURAS[r['leitura']]}}};")
    lines += ["// Where D1 and E1 hold the non-taxed totals (13 characters each); in E1 the index takes \"S\"",
              "// after its letter.",
              "constexpr TSwedaSTXNaoTributado kStxNaoTributados[] = {"]
    indices = set()
    for r in tsv_records(HERE, "nao_tributados.tsv", ["indice", "inicio"]):
        if r["indice"] in indices or len(r["indice"]) != 2 or r["indice"][0] not in "FIN" or not r["inicio"].isdigit():
            raise DataError(f"{r['where']}: bad or repeated row")
        indices.add(r["indice"])
        lines.append(f"    {{{cpp_string(r['indice'])}, {int(r['inicio'])}}},")
    lines.append("};")
    return "\n".join(lines) + "\n"


def erros_dll():
    lines = [("// generated from tools/gen/ecf_swedastx data (erros_dll.tsv); edit the data and run "
              "tools/gen/ecf_swedastx/generate.py, not this file"),
             "// {code, description} of the library's return codes that have one.",
             "constexpr TSwedaSTXErroDLL kStxErrosDLL[] = {"]
    for c, texto in sorted(((numero(r["codigo"], r["where"]), r["texto"])
                            for r in tsv_records(HERE, "erros_dll.tsv", ["codigo", "texto"])), reverse=True):
        lines.append(f"    {{{c}, {cpp_string(texto)}}},")
    return "\n".join(lines + ["};"]) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/swedastx/swedastx_retornos.inc": produto(),
                          "src/fiscalprinter/drivers/swedastx/swedastx_registros.inc": registros(),
                          "src/fiscalprinter/drivers/swedastx/swedastx_dll.inc": erros_dll()}, __doc__))
