#!/usr/bin/env python3
"""Writes the DANFE printers' enumerations (src/printing/report/report_tipos.h), the
table of the vehicle details (src/printing/report/det_veiculos.h) and the catalogue of the
report data sets (src/printing/report/danfe_conjuntos.h) from the tables beside this
script.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

enums.tsv         type  values
    One row per enumeration; values are its enumerators, separated by blanks, in ordinal
    order from 0 (a set of them keeps member n in bit n).
det_veiculos.tsv  membro  rotulo  valor
    The vehicle details in member order, bit 0 first: the member of TDetVeiculo, its
    printed label (kept byte for byte, trailing blank included) and the C++ expression of
    its printed value over `v`, the item's invoice::TveicProd.
conjuntos.tsv     conjunto  campo  tipo  tamanho  definicao
    The data sets the report templates read, in creation order (a set's rows together),
    each with its fields in order: the field type (texto, float, inteiro, datahora,
    booleano, binario, grafico), its size (the maximum length of a texto, 0 for the
    types without one) and when the set gets its fields: "criacao" when the table is
    made, "carga" each time its loader runs. Templates address sets and fields by these
    names, so a row is never renamed or moved.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import IDENTIFIER, DataError, cpp_string, enumeration_rows, tsv_records, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TIPOS = "src/printing/report/report_tipos.h"
CONJUNTOS = "src/printing/report/danfe_conjuntos.h"
TIPOS_CAMPO = {"texto": "ftTexto", "float": "ftFloat", "inteiro": "ftInteiro", "datahora": "ftDataHora",
               "booleano": "ftBooleano", "binario": "ftBinario", "grafico": "ftGrafico"}
VEICULOS = "src/printing/report/det_veiculos.h"
MARKER = ("// generated from tools/gen/danfe_report data (enums.tsv, det_veiculos.tsv); edit the data and run "
          "tools/gen/danfe_report/generate.py, not this file")
MARKER_CONJUNTOS = ("// generated from tools/gen/danfe_report/conjuntos.tsv; edit the data and run "
                    "tools/gen/danfe_report/generate.py, not this file")


def conjuntos():
    ordem, campos, definicao = [], {}, {}
    for r in tsv_records(HERE, "conjuntos.tsv", ["conjunto", "campo", "tipo", "tamanho", "definicao"]):
        where, nome, campo = r["where"], r["conjunto"], r["campo"]
        if not IDENTIFIER.match(nome) or not IDENTIFIER.match(campo):
            raise DataError(f"{where}: bad data set or field name")
        if nome not in campos:
            if ordem and ordem[-1] != nome and nome in ordem:
                raise DataError(f"{where}: the rows of {nome} are not together")
            ordem.append(nome)
            campos[nome] = []
            definicao[nome] = r["definicao"]
        elif ordem[-1] != nome:
            raise DataError(f"{where}: the rows of {nome} are not together")
        if r["tipo"] not in TIPOS_CAMPO or not r["tamanho"].isdigit():
            raise DataError(f"{where}: bad field type or size")
        tamanho = int(r["tamanho"])
        if (r["tipo"] == "texto") != (tamanho > 0) and r["tipo"] != "grafico":
            raise DataError(f"{where}: a texto field and only it has a size")
        if r["definicao"] not in ("criacao", "carga") or r["definicao"] != definicao[nome]:
            raise DataError(f"{where}: definicao is criacao or carga, the same for the whole set")
        if any(c.lower() == campo.lower() for c, _, _ in campos[nome]):
            raise DataError(f"{where}: {campo} twice in {nome} (fields are matched without regard to case)")
        campos[nome].append((campo, TIPOS_CAMPO[r["tipo"]], tamanho))
    out = [MARKER_CONJUNTOS, "#pragma once", "#include <array>", "#include <cstddef>", "#include <cstdint>",
           "#include <span>", "#include <string_view>", "", '#include "printing/report/tabela_memoria.h"', "",
           "namespace vx::printing {", "",
           "// The data sets in creation order.",
           f"enum class TConjuntoDANFE : uint8_t {{ {', '.join(ordem)} }};",
           f"inline constexpr std::size_t kConjuntosDANFE = {len(ordem)};", "",
           "struct TDefConjunto {",
           "  TConjuntoDANFE Conjunto;",
           "  std::string_view Nome;  // the user name templates address it by",
           "  bool CamposNaCriacao;   // false: its loader defines the fields each time",
           "  std::span<const TDefCampo> Campos;",
           "};", "",
           "namespace conjuntos {"]
    # Sets with the same fields share one array, named after the first of them.
    arrays = {}
    for nome in ordem:
        chave = tuple(campos[nome])
        if chave in arrays:
            continue
        arrays[chave] = nome
        out.append(f"inline constexpr auto k{nome} = std::to_array<TDefCampo>({{")
        for campo, tipo, tamanho in campos[nome]:
            out.append(f"    {{{cpp_string(campo)}, TTipoCampo::{tipo}, {tamanho}}},")
        out.append("});")
    out += ["}  // namespace conjuntos", "",
            f"inline constexpr std::array<TDefConjunto, {len(ordem)}> kDefConjuntosDANFE = {{{{"]
    for nome in ordem:
        criacao = "true" if definicao[nome] == "criacao" else "false"
        out.append(f"    {{TConjuntoDANFE::{nome}, {cpp_string(nome)}, {criacao}, conjuntos::k{arrays[tuple(campos[nome])]}}},")
    out += ["}};", "", "}  // namespace vx::printing"]
    return out


def enumeration(out, type_name, names):
    if len(names) > 32:
        raise DataError(f"{type_name}: a set holds at most 32 members")
    out.append(f"enum class {type_name} : uint8_t {{ {', '.join(names)} }};")
    out.append(f"inline constexpr std::size_t k{type_name}Membros = {len(names)};")
    out.append("")


def produce():
    veiculos = [(r["where"], (r["membro"], r["rotulo"], r["valor"]))
                for r in tsv_records(HERE, "det_veiculos.tsv", ["membro", "rotulo", "valor"])]
    tipos = [MARKER, "#pragma once", "#include <cstddef>", "#include <cstdint>", "",
             "namespace vx::printing {", ""]
    for _, type_name, names in enumeration_rows(HERE, "enums.tsv"):
        enumeration(tipos, type_name, names)
    membros = []
    for where, (membro, rotulo, valor) in veiculos:
        if not IDENTIFIER.match(membro) or membro in membros or not rotulo or not valor:
            raise DataError(f"{where}: bad or repeated member, or no label or value")
        membros.append(membro)
    enumeration(tipos, "TDetVeiculo", membros)
    tipos.append("}  // namespace vx::printing")

    tabela = [MARKER, "#pragma once", "#include <array>", "#include <string>", "#include <string_view>", "",
              '#include "invoice/model/nfe_itens.h"', '#include "invoice/vocab/nfe_codigos.h"',
              '#include "printing/report/report_tipos.h"', "", "namespace vx::printing {", "",
              "struct TDetVeiculoLinha {",
              "  TDetVeiculo Membro;",
              "  std::string_view Rotulo;",
              "  std::string (*Valor)(const invoice::TveicProd& v);",
              "};", "",
              "// One line per member of TDetVeiculo, in member order.",
              f"inline constexpr std::array<TDetVeiculoLinha, {len(membros)}> kDetVeiculos = {{{{"]
    for _, (membro, rotulo, valor) in veiculos:
        tabela.append(f"    {{TDetVeiculo::{membro}, {cpp_string(rotulo)},")
        tabela.append(f"     [](const invoice::TveicProd& v) -> std::string {{ return {valor}; }}}},")
    tabela += ["}};", "", "}  // namespace vx::printing"]
    return {TIPOS: tipos, VEICULOS: tabela, CONJUNTOS: conjuntos()}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
