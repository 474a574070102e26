#!/usr/bin/env python3
"""Writes the tables of the FiscNET fiscal printer driver from the TSV files beside this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

registradores.tsv  getter  registro  leitura
    The getters that answer one named printer register: the register's name as the printer
    knows it, and how it is read: "inteiro N" (LeInteiro, zero-filled to N digits; 0 keeps
    the number as it is), "texto" (LeTexto as read), "texto aparado" (LeTexto, trimmed) or
    "moeda" (LeMoeda, an amount).
documentos.tsv  codigo  documento
    The printer's codes of "TipoUltimoDocEmitido" (1 to 99) and the document type each one
    means; a code not listed is docNenhum.

reducao_z.tsv  layout  campo  inicio  largura  exige_maior_que
    The fields of the last Z reduction's summary text: layout A (a text of 468 characters
    after trimming) or B (any other), the field, its first position (from 1) and width (of
    each element for the blocks Aliquotas, TotaisNaoFiscais and ContadoresNaoFiscais), and the
    length the text must exceed for the field to be read (0: always).
documentos_leitura.tsv  documento  codigos  salvo_com
    The codes of "TipoDocumento" for each document type asked for in a journal reading, in
    the order they are sent; a type whose "salvo_com" type is also asked for adds nothing.
erros_biblioteca.tsv  codigo  texto
    The texts of the negative results of the makers' export libraries.

Written to src/fiscalprinter/drivers/fiscnet/fiscnet_tabelas.inc (registers and documents) and
src/fiscalprinter/drivers/fiscnet/fiscnet_leituras.inc (the rest).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/fiscnet data (registradores.tsv, documentos.tsv); edit the data and run "
          "tools/gen/fiscnet/generate.py, not this file")
MARKER_LEITURAS = ("// generated from tools/gen/fiscnet data (reducao_z.tsv, documentos_leitura.tsv, erros_biblioteca.tsv); "
                   "edit the data and run tools/gen/fiscnet/generate.py, not this file")
CAMPOS_VALOR = {"ValorGrandeTotal", "CancelamentoICMS", "DescontoICMS", "AcrescimoICMS", "ValorVendaBruta",
                "SubstituicaoTributariaICMS", "IsentoICMS", "NaoTributadoICMS"}
CAMPOS_ESPECIAIS = {"Aliquotas", "COO", "Data", "TotaisNaoFiscais", "ContadoresNaoFiscais"}
LEITURAS = {"texto": "'T'", "texto aparado": "'A'", "moeda": "'M'"}


def registradores():
    rows = []
    nomes = set()
    for r in tsv_records(HERE, "registradores.tsv", ["getter", "registro", "leitura"]):
        m = re.fullmatch(r"inteiro (\d)", r["leitura"])
        if (not re.fullmatch(r"Get\w+", r["getter"]) or r["getter"] in nomes
                or not re.fullmatch(r"[A-Za-z]+", r["registro"]) or not (m or r["leitura"] in LEITURAS)):
            raise DataError(f"{r['where']}: bad or repeated row")
        nomes.add(r["getter"])
        tipo = "'I'" if m else LEITURAS[r["leitura"]]
        digitos = int(m.group(1)) if m else 0
        rows.append(f"constexpr TFiscNETRegistro kFN{r['getter']}{{{cpp_string(r['registro'])}, {tipo}, {digitos}}};")
    return rows


def documentos():
    codigos = {}
    for r in tsv_records(HERE, "documentos.tsv", ["codigo", "documento"]):
        if (not r["codigo"].isdigit() or not 1 <= int(r["codigo"]) <= 99 or int(r["codigo"]) in codigos
                or not re.fullmatch(r"doc\w+", r["documento"])):
            raise DataError(f"{r['where']}: bad or repeated code")
        codigos[int(r["codigo"])] = r["documento"]
    return codigos


def produto():
    lines = [MARKER,
             "// The register each getter reads: {name, 'I' integer zero-filled to the digits (0: as it is),",
             "// 'T' text, 'A' text trimmed, 'M' amount}."]
    lines += registradores()
    codigos = documentos()
    lines += ["// The document type of each code of \"TipoUltimoDocEmitido\", by code from 0.",
              "constexpr DUVIvUZETipoDocumento kFiscNETDocumentos[] = {"]
    lines += [f"    {codigos.get(c, 'docNenhum')},  // {c}" for c in range(max(codigos) + 1)]
    lines.append("};")
    return "\n".join(lines) + "\n"


def reducao_z():
    layouts = {"A": ([], {}), "B": ([], {})}
    for r in tsv_records(HERE, "reducao_z.tsv", ["layout", "campo", "inicio", "largura", "exige_maior_que"]):
        if (r["layout"] not in layouts or r["campo"] not in CAMPOS_VALOR | CAMPOS_ESPECIAIS
                or not all(r[k].isdigit() for k in ("inicio", "largura", "exige_maior_que"))
                or int(r["inicio"]) < 1 or int(r["largura"]) < 1):
            raise DataError(f"{r['where']}: bad row")
        valores, especiais = layouts[r["layout"]]
        campo = (int(r["inicio"]), int(r["largura"]), int(r["exige_maior_que"]))
        if r["campo"] in CAMPOS_VALOR:
            valores.append((r["campo"],) + campo)
        elif r["campo"] in especiais:
            raise DataError(f"{r['where']}: repeated field")
        else:
            especiais[r["campo"]] = campo
    lines = ["// The summary text of the last Z reduction, by layout: the amounts and the other fields",
             "// {first position from 1, width, length the text must exceed}."]
    for nome, (valores, especiais) in layouts.items():
        lines.append(f"constexpr TFiscNETValorRZ kFNRZValores{nome}[] = {{")
        lines += [f"    {{&DUVIvUZEDadosRZ::{c}, {{{i}, {w}, {m}}}}}," for c, i, w, m in valores]
        lines.append("};")
        for campo in sorted(CAMPOS_ESPECIAIS):
            i, w, m = especiais.get(campo, (0, 0, 0))
            lines.append(f"constexpr TFiscNETTrechoRZ kFNRZ{campo}{nome}{{{i}, {w}, {m}}};")
    return lines


def documentos_leitura():
    lines = ["// The codes of \"TipoDocumento\" of each document type, in order; none when the type of",
             "// the third column is asked for too.",
             "constexpr TFiscNETDocumentoLeitura kFNDocumentosLeitura[] = {"]
    for r in tsv_records(HERE, "documentos_leitura.tsv", ["documento", "codigos", "salvo_com"]):
        if (not re.fullmatch(r"doc\w+", r["documento"]) or not re.fullmatch(r"\d+(,\d+)*", r["codigos"])
                or not re.fullmatch(r"-|doc\w+", r["salvo_com"])):
            raise DataError(f"{r['where']}: bad row")
        salvo = "docNenhum" if r["salvo_com"] == "-" else r["salvo_com"]
        lines.append(f"    {{{r['documento']}, {cpp_string(r['codigos'])}, {salvo}}},")
    lines.append("};")
    return lines


def erros_biblioteca():
    lines = ["// The texts of the negative results of the makers' export libraries, from -1 down.",
             "constexpr const char* kFNErrosBiblioteca[] = {"]
    esperado = -1
    for r in tsv_records(HERE, "erros_biblioteca.tsv", ["codigo", "texto"]):
        if r["codigo"] != str(esperado) or not r["texto"]:
            raise DataError(f"{r['where']}: codes must run from -1 down without gaps")
        lines.append(f"    {cpp_string(r['texto'])},  // {esperado}")
        esperado -= 1
    lines.append("};")
    return lines


def leituras():
    return "\n".join([MARKER_LEITURAS] + reducao_z() + documentos_leitura() + erros_biblioteca()) + "\n"


if __name__ == "__main__":
    sys.exit(run(lambda: {"src/fiscalprinter/drivers/fiscnet/fiscnet_tabelas.inc": produto(),
                          "src/fiscalprinter/drivers/fiscnet/fiscnet_leituras.inc": leituras()}, __doc__))
