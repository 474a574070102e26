#!/usr/bin/env python3
"""Writes src/dataload/legacy/mapas_legado_dados.h, the column maps of the older schema's
table importers, from the files beside this script.

Usage: generate.py OUT   (the file is written under OUT at its repository path)

mapas.tsv      method  table  alias  keys  failedkey  nulls  listname  listactive  upper
    One row per importer Importa<...> of the older schema: "table" the POS table (and the
    status name), "alias" the writer's alias, "keys" the ";"-separated members that find
    the row, "failedkey" the member recorded with a failed row, "nulls" the ";"-separated
    columns written as NULL when empty, "listname" and "listactive" the members the list
    text <alias>_lista is made of (none when empty), "upper" a member written upper-cased.
consultas.tsv  method  member  table  keycolumn  idcolumn  default  idmember  reject
    The id lookups of each importer, in order: the key in "member" looked up in "table" by
    "keycolumn"; "idcolumn" (or "default" when not found) added to the row as "idmember".
    With "reject", a row whose id comes out 0 is refused with that message followed by
    " [" the key "]", recorded under "member".
consumidor_final.tsv  member  kind  value
    The members, in order, of the row written for the store's final consumer, with the
    kinds of the newer schema's table (tools/gen/importadores_carga).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import IDENTIFIER, DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = "src/dataload/legacy/mapas_legado_dados.h"
MAPS = ["method", "table", "alias", "keys", "failedkey", "nulls", "listname", "listactive", "upper"]
LOOKUPS = ["method", "member", "table", "keycolumn", "idcolumn", "default", "idmember", "reject"]


def produce():
    maps = tsv_records(HERE, "mapas.tsv", MAPS)
    lookups = tsv_records(HERE, "consultas.tsv", LOOKUPS)
    methods = []
    for m in maps:
        if not IDENTIFIER.match(m["method"]) or m["method"] in methods:
            raise DataError(f"{m['where']}: method must be a new identifier")
        for c in ("table", "alias"):
            if not IDENTIFIER.match(m[c]):
                raise DataError(f"{m['where']}: {c} must be an identifier")
        methods.append(m["method"])
    out = [
        "// generated from tools/gen/importadores_legado by tools/gen/importadores_legado/generate.py; edit those, "
        "not this file",
        "#pragma once", "#include <array>", "#include <cstdint>", "#include <string_view>", "",
        "#include \"dataload/importadores_carga_dados.h\"", "",
        "namespace vx::dataload {", "",
        "// An id lookup: the key in Membro found in Tabela by ColunaChave; ColunaId (Padrao when",
        "// not found) added as MembroId. With Rejeicao, a row whose id is 0 is refused.",
        "struct TConsultaLegado {",
        "  std::string_view Membro, Tabela, ColunaChave, ColunaId;", "  int32_t Padrao;",
        "  std::string_view MembroId, Rejeicao;", "};", "",
        "// The column map of an importer of the older schema.",
        "struct TMapaLegado {",
        "  std::string_view Metodo, Tabela, Alias, Condicao, ChaveFalha, Nulos, ListaNome, ListaAtivo, Maiuscula;",
        "  uint16_t PrimeiraConsulta, Consultas;  // a range of kConsultasLegado", "};", "",
    ]
    ordered = []
    ranges = {}
    for m in methods:
        mine = [r for r in lookups if r["method"] == m]
        ranges[m] = (len(ordered), len(mine))
        ordered += mine
    for r in lookups:
        if r["method"] not in ranges:
            raise DataError(f"{r['where']}: method {r['method']} has no map")
        if not r["default"].lstrip("-").isdigit():
            raise DataError(f"{r['where']}: default must be a number")
    out.append(f"inline constexpr std::array<TConsultaLegado, {len(ordered)}> kConsultasLegado{{{{")
    for r in ordered:
        out.append("    {" + ", ".join(cpp_string(r[c]) for c in ["member", "table", "keycolumn", "idcolumn"]) +
                   f", {int(r['default'])}, {cpp_string(r['idmember'])}, {cpp_string(r['reject'])}}},")
    out += ["}};", "", f"inline constexpr std::array<TMapaLegado, {len(maps)}> kMapasLegado{{{{"]
    for m in maps:
        first, count = ranges[m["method"]]
        out.append("    {" + ", ".join(cpp_string(m[c]) for c in MAPS) + f", {first}, {count}}},")
    kinds = {"key": "vcfChave", "text": "vcfTexto", "number": "vcfNumero", "number64": "vcfNumero64",
             "bool": "vcfLogico", "date": "vcfData", "list": "vcfLista", "copy": "vcfCopia"}
    final = tsv_records(HERE, "consumidor_final.tsv", ["member", "kind", "value"])
    out += ["}};", "", f"inline constexpr std::array<TMembroConsumidorFinal, {len(final)}> kConsumidorFinalLegado{{{{"]
    for r in final:
        if r["kind"] not in kinds:
            raise DataError(f"{r['where']}: kind is one of {sorted(kinds)}")
        out.append(f"    {{{cpp_string(r['member'])}, {kinds[r['kind']]}, {cpp_string(r['value'])}}},")
    out += ["}};", "", "}  // namespace vx::dataload"]
    return {HEADER: out}


if __name__ == "__main__":
    sys.exit(run(produce, "usage: generate.py OUT"))
