#!/usr/bin/env python3
"""Writes the code tables of the fiscal documents (src/invoice/vocab) from the data beside
this script.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

Data (read with the standard library only):
  dfe_codigos.json, nfe_codigos.json, eventos.json   one pair src/invoice/vocab/<name>.{h,cpp}
      "doc"      the line that heads the header
      "enums"    the enumerations, each with "name", "doc", "enumerators" (the declaration
                 order; when absent, the order in which the first table lists them) and
                 "tables", each one of:
         {"pairs": [[identifier or number, code], ...], "to": f, "from": f, "unlisted": id}
               a conversion table (either function may be absent; "unlisted" is what an
               unlisted code reads as, checked against the first pair). A number is a value
               outside the enumeration (255: not informed). With "list": name, the codes
               are also a value-indexed list of that name (one per enumerator, in order);
               with "strict": f and "message", f reads the list exactly and raises.
         {"derived": rule, "to": f}   a text table made from the identifiers' names:
               {"drop_chars": n}, or {"drop_prefix", "capitalise_first", "except", "empty"}
         {"number": f, "pairs": [[identifier, number], ...]}   identifier -> double
         {"map": f, "target": enumeration, "pairs": [[identifier, target identifier]]}
      "lookups"  printed texts chosen by a number or a text: {"name", "param", "input"
                 ("int", "number_text" or "text"), "pairs", "otherwise"}
  ufs.tsv        the federative units and their codes (DFeUF, DFeUFCodigo)
  regras_nfe.json  return operation codes and status codes of the NF-e code rules
                 -> src/invoice/vocab/regras_nfe_dados.h
  anp.tsv        ANP product codes and descriptions -> src/invoice/vocab/anp_dados.h

It also writes tests/invoice/vocab_catalogo.h, every table seen through plain integers, for
the tests that walk all of them.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
VOCABS = ["dfe_codigos", "nfe_codigos", "eventos"]
NOT_INFORMED = 255


def check(condition, where, message):
    if not condition:
        raise DataError(f"{where}: {message}")


def marker(source):
    return (f"// generated from tools/gen/nfe_vocab data ({source}); "
            "edit the data and run tools/gen/nfe_vocab/generate.py, not this file")


def literal(text):
    out = '"'
    for ch in text:
        out += {"\\": "\\\\", '"': '\\"'}.get(ch, ch)
    return out + '"'


def read_tsv(file, columns):
    rows = []
    with open(os.path.join(HERE, file), encoding="utf-8") as fh:
        for n, line in enumerate(fh, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            check(len(cells) == columns, f"{file}:{n}", f"needs {columns} columns")
            rows.append(cells)
    return rows


# ---------------------------------------------------------------------------- the model

class Enum:
    def __init__(self, data, where):
        for key in data:
            check(key in ("name", "doc", "enumerators", "tables"), where, f"unknown key {key!r}")
        self.name = data["name"]
        self.where = f"{where} {self.name}"
        check(NAME.match(self.name), self.where, "bad name")
        self.doc = data.get("doc", "")
        self.tables = data.get("tables", [])
        if "enumerators" in data:
            self.identifiers = list(data["enumerators"])
        else:
            check(self.tables and "pairs" in self.tables[0], self.where, "needs enumerators or a first table with pairs")
            self.identifiers = []
            for value, _ in self.tables[0]["pairs"]:
                if isinstance(value, str) and value not in self.identifiers:
                    self.identifiers.append(value)
        check(self.identifiers, self.where, "no enumerators")
        check(len(set(self.identifiers)) == len(self.identifiers), self.where, "an enumerator is written twice")
        check(len(self.identifiers) < NOT_INFORMED, self.where, "too many enumerators for 8 bits")
        for i in self.identifiers:
            check(NAME.match(i), self.where, f"bad enumerator {i!r}")

    def ordinal(self, value, where):
        if isinstance(value, int) and not isinstance(value, bool):
            check(value == NOT_INFORMED, where, f"{value} is no enumerator and not the not-informed value")
            return value
        check(value in self.identifiers, where, f"{value!r} is not an enumerator of {self.name}")
        return self.identifiers.index(value)

    def value(self, value):
        if isinstance(value, int):
            return f"static_cast<{self.name}>({value})"
        return f"{self.name}::{value}"


def derive(enum, rule, where):
    pairs = []
    for identifier in enum.identifiers:
        if "drop_chars" in rule:
            pairs.append([identifier, identifier[rule["drop_chars"]:]])
            continue
        if identifier in rule.get("empty", []):
            text = ""
        elif identifier in rule.get("except", {}):
            text = rule["except"][identifier]
        else:
            prefix = rule["drop_prefix"]
            check(identifier.startswith(prefix), where, f"{identifier} does not begin with {prefix!r}")
            text = identifier[len(prefix):]
            if rule.get("capitalise_first"):
                text = text[:1].upper() + text[1:]
        pairs.append([identifier, text])
    for name in list(rule.get("empty", [])) + list(rule.get("except", {})):
        check(name in enum.identifiers, where, f"{name!r} is not an enumerator")
    return pairs


class Vocab:
    def __init__(self, stem, enums_by_name):
        self.stem = stem
        self.source = f"{stem}.json"
        with open(os.path.join(HERE, self.source), encoding="utf-8") as fh:
            data = json.load(fh)
        for key in data:
            check(key in ("doc", "enums", "lookups"), self.source, f"unknown key {key!r}")
        self.doc = data["doc"]
        self.enums = [Enum(e, self.source) for e in data["enums"]]
        for e in self.enums:
            check(e.name not in enums_by_name, e.where, "enumeration written twice")
            enums_by_name[e.name] = e
        self.lookups = data.get("lookups", [])
        self.functions = set()

    def function(self, name, where):
        check(NAME.match(name), where, f"bad function name {name!r}")
        check(name not in self.functions, where, f"function {name} written twice")
        self.functions.add(name)
        return name


# ------------------------------------------------------------------------------ writers

def write_vocab(vocab, enums_by_name, catalogue, extra_header=None):
    h = [marker(vocab.source), "#pragma once", f"// {vocab.doc}",
         "#include <array>", "#include <cstdint>", "#include <string>", "#include <string_view>", "",
         '#include "invoice/vocab/conversao.h"', "", "namespace vx::invoice {", ""]
    cpp = [marker(vocab.source), f'#include "invoice/vocab/{vocab.stem}.h"', "", "namespace vx::invoice {", ""]
    tables = []   # header lines of the tables, after every enumeration is declared
    decls = []

    for e in vocab.enums:
        if e.doc:
            h.append(f"// {e.doc}")
        h.append(f"enum class {e.name} : uint8_t {{")
        h += [f"  {i}," for i in e.identifiers]
        h += ["};", "",
              "template <>",
              f"struct VocabInfo<{e.name}> {{",
              f"  static constexpr std::string_view kTypeName = {literal(e.name)};",
              "  static constexpr auto kNames = std::to_array<std::string_view>({"]
        h += [f"      {literal(i)}," for i in e.identifiers]
        h += ["  });", f"  static_assert(kNames.size() == {len(e.identifiers)});", "};", ""]

    for e in vocab.enums:
        for n, t in enumerate(e.tables):
            where = f"{e.where} table {n + 1}"
            kinds = [k for k in ("pairs", "derived", "number", "map") if k in t]
            known = {"pairs", "derived", "number", "map", "to", "from", "unlisted", "list", "strict", "message", "target"}
            for key in t:
                check(key in known, where, f"unknown key {key!r}")
            if "number" in t:
                write_number(vocab, e, t, where, tables, decls, cpp)
                continue
            if "map" in t:
                write_map(vocab, e, t, where, enums_by_name, tables, decls, cpp, catalogue)
                continue
            pairs = derive(e, t["derived"], where) if "derived" in t else t["pairs"]
            check(kinds and pairs, where, "a table needs pairs")
            for p in pairs:
                check(isinstance(p, list) and len(p) == 2 and isinstance(p[1], str), where, f"bad pair {p!r}")
            ordinals = [e.ordinal(v, where) for v, _ in pairs]
            first = t.get("to") or t.get("from") or t.get("list")
            check(first, where, "a table needs a function or a list name")
            base = f"k{first}"
            codes_name, values_name = f"tabelas::{base}_Codigos", f"tabelas::{base}_Valores"
            if "list" in t:
                check(ordinals == list(range(len(e.identifiers))), where,
                      f"list {t['list']} needs one code per enumerator, in order")
                codes_name = t["list"]
                tables += [f"// One code per {e.name} enumerator, read by ordinal.",
                           f"inline constexpr auto {t['list']} = std::to_array<std::string_view>({{"]
                tables += [f"    {literal(c)}," for _, c in pairs]
                tables += ["});", f"static_assert({t['list']}.size() == {len(pairs)});", ""]
            else:
                tables += ["namespace tabelas {",
                           f"inline constexpr auto {base}_Codigos = std::to_array<std::string_view>({{"]
                tables += [f"    {literal(c)}," for _, c in pairs]
                tables += ["});", "}  // namespace tabelas", ""]
            needs_values = "from" in t or ("to" in t and "list" not in t)
            if needs_values:
                tables += ["namespace tabelas {",
                           f"inline constexpr auto {base}_Valores = std::to_array<{e.name}>({{"]
                tables += [f"    {e.value(v)}," for v, _ in pairs]
                tables += ["});", f"static_assert({base}_Valores.size() == {len(pairs)});", "}  // namespace tabelas", ""]
            entry = {"name": first, "type": e.name, "count": len(e.identifiers),
                     "pairs": [(o, c) for o, (_, c) in zip(ordinals, pairs)]}
            if "to" in t:
                f = vocab.function(t["to"], where)
                decls.append(f"std::string {f}({e.name} t);")
                if "list" in t:
                    cpp += [f"std::string {f}({e.name} t) {{ return EnumeradoToStr2(t, std::span<const std::string_view>({codes_name})); }}", ""]
                else:
                    cpp += [f"std::string {f}({e.name} t) {{",
                            f"  return EnumeradoToStr(t, std::span<const std::string_view>({codes_name}), std::span<const {e.name}>({values_name}));",
                            "}", ""]
                entry["to"] = f
            if "from" in t:
                f = vocab.function(t["from"], where)
                check(t.get("unlisted") == pairs[0][0], where, f"an unlisted code reads as the first pair, {pairs[0][0]}, not {t.get('unlisted')}")
                decls.append(f"{e.name} {f}(bool& ok, std::string_view s);")
                cpp += [f"{e.name} {f}(bool& ok, std::string_view s) {{",
                        f"  return StrToEnumerado(ok, s, std::span<const std::string_view>({codes_name}), std::span<const {e.name}>({values_name}));",
                        "}", ""]
                entry["from"] = f
            if "strict" in t:
                check("list" in t and "message" in t and "%s" in t["message"], where, "strict needs a list and a message with %s")
                f = vocab.function(t["strict"], where)
                decls.append(f"// Raises EZUZiException with {literal(t['message'])} for any other text.")
                decls.append(f"{e.name} {f}(std::string_view s);")
                cpp += [f"{e.name} {f}(std::string_view s) {{",
                        f"  return StrToEnumeradoEstrito<{e.name}>(s, {codes_name}, {literal(t['message'])});",
                        "}", ""]
                entry["strict"] = f
            if "to" in entry or "from" in entry:
                catalogue.append(entry)

    for lk in vocab.lookups:
        write_lookup(vocab, lk, tables, decls, cpp)

    h += tables
    if extra_header:
        h += extra_header
    h += decls + ["", "}  // namespace vx::invoice"]
    cpp += ["}  // namespace vx::invoice"]
    return {f"src/invoice/vocab/{vocab.stem}.h": h, f"src/invoice/vocab/{vocab.stem}.cpp": cpp}


def write_number(vocab, e, t, where, tables, decls, cpp):
    pairs = t["pairs"]
    check([e.ordinal(v, where) for v, _ in pairs] == list(range(len(e.identifiers))), where,
          "a number table has one number per enumerator, in order")
    check(all(isinstance(x, (int, float)) and not isinstance(x, bool) for _, x in pairs), where, "numbers only")
    f = vocab.function(t["number"], where)
    name = f"k{f}_Numeros"
    tables += ["namespace tabelas {", f"inline constexpr auto {name} = std::to_array<double>({{"]
    tables += [f"    {float(x)!r}," for _, x in pairs]
    tables += ["});", "}  // namespace tabelas", ""]
    decls.append(f"double {f}({e.name} t);")
    cpp += [f"double {f}({e.name} t) {{ return tabelas::{name}[static_cast<std::size_t>(t)]; }}", ""]


def write_map(vocab, e, t, where, enums_by_name, tables, decls, cpp, catalogue):
    target = enums_by_name.get(t["target"])
    check(target is not None, where, f"unknown target {t['target']!r}")
    pairs = t["pairs"]
    check([e.ordinal(v, where) for v, _ in pairs] == list(range(len(e.identifiers))), where,
          "a map has one target per enumerator, in order")
    f = vocab.function(t["map"], where)
    name = f"k{f}_Destinos"
    tables += ["namespace tabelas {", f"inline constexpr auto {name} = std::to_array<{target.name}>({{"]
    for _, x in pairs:
        target.ordinal(x, where)
    tables += [f"    {target.value(x)}," for _, x in pairs]
    tables += ["});", f"static_assert({name}.size() == {len(pairs)});", "}  // namespace tabelas", ""]
    decls.append(f"{target.name} {f}({e.name} t);")
    cpp += [f"{target.name} {f}({e.name} t) {{ return tabelas::{name}[static_cast<std::size_t>(t)]; }}", ""]


def write_lookup(vocab, lk, tables, decls, cpp):
    where = f"{vocab.source} {lk.get('name')}"
    for key in lk:
        check(key in ("name", "param", "input", "pairs", "otherwise"), where, f"unknown key {key!r}")
    f = vocab.function(lk["name"], where)
    check(NAME.match(lk["param"]), where, "bad param")
    name = f"k{f}_Textos"
    kind = lk["input"]
    check(kind in ("int", "number_text", "text"), where, f"unknown input {kind!r}")
    keys = [k for k, _ in lk["pairs"]]
    check(len(set(keys)) == len(keys), where, "a key is written twice")
    if kind == "text":
        check(all(isinstance(k, str) for k in keys), where, "text keys")
        tables += ["namespace tabelas {", f"inline constexpr auto {name} = std::to_array<TextoDeTexto>({{"]
        tables += [f"    {{{literal(k)}, {literal(v)}}}," for k, v in lk["pairs"]]
        tables += ["});", "}  // namespace tabelas", ""]
        decls.append(f"std::string {f}(std::string_view {lk['param']});")
        cpp += [f"std::string {f}(std::string_view {lk['param']}) {{",
                f"  return TextoPorTexto({lk['param']}, tabelas::{name}, {literal(lk['otherwise'])});", "}", ""]
        return
    check(all(isinstance(k, int) for k in keys), where, "number keys")
    tables += ["namespace tabelas {", f"inline constexpr auto {name} = std::to_array<TextoDeNumero>({{"]
    tables += [f"    {{{k}, {literal(v)}}}," for k, v in lk["pairs"]]
    tables += ["});", "}  // namespace tabelas", ""]
    if kind == "int":
        decls.append(f"std::string {f}(int32_t {lk['param']});")
        cpp += [f"std::string {f}(int32_t {lk['param']}) {{",
                f"  return TextoPorNumero({lk['param']}, tabelas::{name}, {literal(lk['otherwise'])});", "}", ""]
    else:
        decls.append(f"std::string {f}(std::string_view {lk['param']});")
        cpp += [f"std::string {f}(std::string_view {lk['param']}) {{",
                f"  return TextoPorNumeroEmTexto({lk['param']}, tabelas::{name}, {literal(lk['otherwise'])});", "}", ""]


def uf_tables():
    rows = read_tsv("ufs.tsv", 2)
    check(len(rows) == 27, "ufs.tsv", "27 federative units")
    ufs = [u for u, _ in rows]
    codes = [c for _, c in rows]
    check(len(set(ufs)) == 27 and len(set(codes)) == 27, "ufs.tsv", "a unit or code is written twice")
    check(all(re.fullmatch(r"[A-Z]{2}", u) for u in ufs) and all(re.fullmatch(r"\d\d", c) for c in codes),
          "ufs.tsv", "two capitals and two digits")
    return ["// The federative units and their codes, in the order the lookups walk them.",
            f"inline constexpr auto DFeUF = std::to_array<std::string_view>({{{', '.join(literal(u) for u in ufs)}}});",
            f"inline constexpr auto DFeUFCodigo = std::to_array<int32_t>({{{', '.join(str(int(c)) for c in codes)}}});",
            "static_assert(DFeUF.size() == 27 && DFeUFCodigo.size() == 27);", ""]


def write_rules():
    source = "regras_nfe.json"
    with open(os.path.join(HERE, source), encoding="utf-8") as fh:
        data = json.load(fh)
    cfops = data["cfop_devolucao"]
    check(all(re.fullmatch(r"\d{4}", c) for c in cfops), source, "CFOPs are four digits")
    check(len(set(cfops)) == len(cfops) == 107, source, f"107 distinct return CFOPs, not {len(cfops)}")

    def codes(key):
        out = []
        for c in data[key]:
            if isinstance(c, list):
                check(len(c) == 2 and c[0] < c[1], source, f"{key}: bad range {c}")
                out += list(range(c[0], c[1] + 1))
            else:
                out.append(c)
        check(len(set(out)) == len(out), source, f"{key}: a code is written twice")
        return sorted(out)

    def int_list(name, values):
        return [f"inline constexpr auto {name} = std::to_array<int32_t>({{", *wrap([str(v) for v in values]), "});"]

    def wrap(items, width=100):
        lines, line = [], "    "
        for item in items:
            if len(line) + len(item) + 2 > width:
                lines.append(line.rstrip())
                line = "    "
            line += item + ", "
        lines.append(line.rstrip())
        return lines

    sm = data["situacao_manifesto"]
    out = [marker(source), "#pragma once", f"// {data['doc']}",
           "#include <array>", "#include <cstdint>", "#include <string_view>", "",
           '#include "enums/enums_document_states.h"', "", "namespace vx::invoice::regras {", "",
           "// Operation codes of a return, compared as four-character texts.",
           "inline constexpr auto kCFOPDevolucao = std::to_array<std::string_view>({",
           *wrap([literal(c) for c in cfops]), "});", "",
           "// Status codes, sorted."]
    for key, name in (("rejeicao_cadastral", "kRejeicaoCadastral"), ("status_denegado", "kStatusDenegado"),
                      ("consumo_indevido", "kConsumoIndevido"), ("download_fora_de_prazo", "kDownloadForaDePrazo")):
        out += int_list(name, codes(key))
    out += ["", "struct SituacaoPorStatus {", "  int32_t cStat;", "  vx::enums::TEnumSituacaoGuarda situacao;", "};",
            "inline constexpr auto kSituacaoManifesto = std::to_array<SituacaoPorStatus>({"]
    out += [f"    {{{c}, vx::enums::{s}}}," for c, s in sm["codes"]]
    out += ["});", f"inline constexpr auto kSituacaoManifestoOutra = vx::enums::{sm['otherwise']};", "",
            "// Answer texts: fragments looked for in the upper-cased message, and the log prefix of a hit.",
            "struct RetornoSefaz {", "  std::string_view funcao;", "  std::array<std::string_view, 3> fragmentos;",
            "  std::string_view log;", "};"]
    for r in data["retornos_sefaz"]:
        check(1 <= len(r["fragmentos"]) <= 3 and all(f == f.upper() for f in r["fragmentos"]), source,
              f"{r['funcao']}: one to three upper-case fragments")
    out += ["inline constexpr auto kRetornosSefaz = std::to_array<RetornoSefaz>({"]
    for r in data["retornos_sefaz"]:
        frags = ", ".join(literal(f) for f in r["fragmentos"])
        out += [f"    RetornoSefaz{{{literal(r['funcao'])}, {{{frags}}},", f"                 {literal(r['log'])}}},"]
    out += ["});", "",
            "// XML answers: true when one status fragment and one reason fragment of a row are in the",
            "// lower-cased text.",
            "struct FragmentosXML {", "  std::array<std::string_view, 5> status;", "  std::string_view motivo;", "};"]
    for key, name in (("xml_autorizacao_de_uso", "kXMLAutorizacaoDeUso"), ("xml_uso_denegado", "kXMLUsoDenegado")):
        out += [f"inline constexpr auto {name} = std::to_array<FragmentosXML>({{"]
        for row in data[key]:
            check(len(row["motivo"]) == 1 and 1 <= len(row["status"]) <= 5, source, f"{key}: one reason, up to five status")
            check(all(x == x.lower() for x in row["status"] + row["motivo"]), source, f"{key}: lower case")
            out += [f"    FragmentosXML{{{{{', '.join(literal(s) for s in row['status'])}}}, {literal(row['motivo'][0])}}},"]
        out += ["});"]
    out += ["", "}  // namespace vx::invoice::regras"]
    return {"src/invoice/vocab/regras_nfe_dados.h": out}


def write_anp():
    rows = read_tsv("anp.tsv", 2)
    codes = [int(c) for c, _ in rows]
    check(all(100000000 <= c <= 999999999 for c in codes), "anp.tsv", "nine-digit codes")
    check(codes == sorted(set(codes)), "anp.tsv", "codes sorted and distinct (the lookup bisects)")
    check(all(t and t == t.strip() for _, t in rows), "anp.tsv", "every code has its text")
    out = [marker("anp.tsv"), "#pragma once", "// ANP product codes with their descriptions, sorted by code.",
           "#include <array>", "#include <cstdint>", "#include <string_view>", "",
           "namespace vx::invoice::anp {", "",
           "struct ProdutoANP {", "  int32_t codigo;", "  std::string_view descricao;", "};", "",
           "inline constexpr auto kProdutosANP = std::to_array<ProdutoANP>({"]
    out += [f"    {{{c}, {literal(t)}}}," for c, t in rows]
    out += ["});", f"static_assert(kProdutosANP.size() == {len(rows)});", "", "}  // namespace vx::invoice::anp"]
    return {"src/invoice/vocab/anp_dados.h": out}


def write_catalogue(vocabs, catalogue):
    out = [marker(", ".join(f"{v}.json" for v in VOCABS)), "#pragma once",
           "// Every code table of the fiscal documents seen through plain integers (ordinals), for",
           "// the tests that walk them all.",
           "#include <functional>", "#include <string>", "#include <string_view>", "#include <utility>", "#include <vector>", ""]
    out += [f'#include "invoice/vocab/{v}.h"' for v in vocabs]
    out += ["", "namespace vx::invoice::catalogo_vocab {", "",
            "struct TabelaVocab {",
            "  std::string_view nome;       // the table's first function",
            "  std::string_view tipo;       // its enumeration",
            "  int enumeradores;            // how many enumerators the enumeration has",
            "  std::vector<std::pair<int, std::string_view>> pares;  // (ordinal, code) in table order",
            "  std::function<std::string(int)> paraTexto;            // empty when the table has no such function",
            "  std::function<int(bool&, std::string_view)> deTexto;",
            "  std::function<int(std::string_view)> estrito;",
            "};", "",
            "inline std::vector<TabelaVocab> TabelasVocab() {",
            "  std::vector<TabelaVocab> tabelas;"]
    for entry in catalogue:
        t = entry["type"]
        pares = ", ".join(f"{{{o}, {literal(c)}}}" for o, c in entry["pairs"])
        to = f"[](int v) {{ return {entry['to']}(static_cast<{t}>(v)); }}" if "to" in entry else "nullptr"
        fr = (f"[](bool& ok, std::string_view s) {{ return static_cast<int>({entry['from']}(ok, s)); }}"
              if "from" in entry else "nullptr")
        st = f"[](std::string_view s) {{ return static_cast<int>({entry['strict']}(s)); }}" if "strict" in entry else "nullptr"
        out += [f"  tabelas.push_back({{{literal(entry['name'])}, {literal(t)}, {entry['count']},",
                f"                     {{{pares}}},",
                f"                     {to},", f"                     {fr},", f"                     {st}}});"]
    out += ["  return tabelas;", "}", "", "}  // namespace vx::invoice::catalogo_vocab"]
    return {"tests/invoice/vocab_catalogo.h": out}


def produce():
    enums_by_name = {}
    vocabs = [Vocab(stem, enums_by_name) for stem in VOCABS]
    files = {}
    catalogue = []
    for v in vocabs:
        files.update(write_vocab(v, enums_by_name, catalogue, uf_tables() if v.stem == "dfe_codigos" else None))
    files.update(write_rules())
    files.update(write_anp())
    files.update(write_catalogue(VOCABS, catalogue))
    return files


if __name__ == "__main__":
    sys.exit(run(produce, __doc__.split("\n\n")[1]))
