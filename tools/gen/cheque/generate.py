#!/usr/bin/env python3
"""Writes the cheque printer's tables: the models (the order is the value the POS sends),
the words of the amount in words, the built-in bank layout rows and the PertoCheck status
texts.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

modelos.tsv       ordinal  modelo  nome
    One row per model, in enumeration order; "nome" is the driver's display name.
extenso.tsv       entrada  portugues  espanhol  ingles
    One row per word entry; an entry of several words separates them by "|".
bancos.tsv        banco  valor
    The built-in layout rows in the layout file's notation (13 numbers); "-" takes the
    values of bank 000, the row for banks without a layout of their own.
perto_status.tsv  codigo  texto
    The PertoCheck status texts; "\\t" stands for a tab.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import IDENTIFIER, DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/cheque data (modelos.tsv, extenso.tsv, bancos.tsv, perto_status.tsv); "
          "edit the data and run tools/gen/cheque/generate.py, not this file")

# Entry, number of words.
ENTRADAS = [("zero", 1), ("conjuncao", 1), ("preposicao", 1), ("milhar_sin", 3), ("milhar_plu", 3),
            ("unidade", 9), ("dez", 10), ("dezenas", 8), ("centenas", 10), ("padrao", 4), ("dolar", 4),
            ("quilo", 4)]
IDIOMAS = ["portugues", "espanhol", "ingles"]
LAYOUT = re.compile(r"\d+(,\d+){12}\Z")


def literal(text):
    return cpp_string(text).replace("\t", "\\t")


def modelos():
    rows = tsv_records(HERE, "modelos.tsv", ["ordinal", "modelo", "nome"])
    for i, r in enumerate(rows):
        if r["ordinal"] != str(i) or not IDENTIFIER.match(r["modelo"]) or not r["nome"]:
            raise DataError(f"{r['where']}: ordinal {i}, an identifier and a display name expected")
    return rows


def palavras():
    rows = {r["entrada"]: r for r in tsv_records(HERE, "extenso.tsv", ["entrada"] + IDIOMAS)}
    if sorted(rows) != sorted(e for e, _ in ENTRADAS):
        raise DataError(f"extenso.tsv: the entries must be {[e for e, _ in ENTRADAS]}")
    tabela = []
    for idioma in IDIOMAS:
        campos = []
        for entrada, n in ENTRADAS:
            words = rows[entrada][idioma].split("|")
            if len(words) != n:
                raise DataError(f"{rows[entrada]['where']}: {n} words expected for {idioma}")
            campos.append(words[0] if n == 1 else words)
        tabela.append(campos)
    return tabela


def bancos():
    rows = tsv_records(HERE, "bancos.tsv", ["banco", "valor"])
    if not rows or rows[0]["banco"] != "000" or rows[0]["valor"] == "-":
        raise DataError("bancos.tsv: the first row must be bank 000 with its values")
    seen = set()
    for r in rows:
        if not re.fullmatch(r"\d{3}", r["banco"]) or r["banco"] in seen:
            raise DataError(f"{r['where']}: a three-digit bank code, once")
        if r["valor"] != "-" and not LAYOUT.match(r["valor"]):
            raise DataError(f"{r['where']}: 13 numbers separated by commas, or -")
        seen.add(r["banco"])
    return [(r["banco"], rows[0]["valor"] if r["valor"] == "-" else r["valor"]) for r in rows]


def status():
    rows = tsv_records(HERE, "perto_status.tsv", ["codigo", "texto"])
    for r in rows:
        if not re.fullmatch(r"\d{3}", r["codigo"]) or not r["texto"]:
            raise DataError(f"{r['where']}: a three-digit code and a text")
    return [(r["codigo"], r["texto"].replace("\\t", "\t")) for r in rows]


def produce():
    ms, ps, bs, ss = modelos(), palavras(), bancos(), status()
    enum = ", ".join(r["modelo"] for r in ms)
    h = f"""{MARKER}
#pragma once
// The cheque printer's tables: its models, the words of the amount in words, the built-in
// bank layout rows and the PertoCheck status texts.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vx::devices {{

// In enumeration order: the order is the value the POS sends.
enum class TZUZiCHQModelo : int32_t {{ {enum} }};
using enum TZUZiCHQModelo;
inline constexpr int32_t kNumModelosCHQ = {len(ms)};

// The driver's display name; the first model's outside the table.
std::string NomeModeloCHQ(TZUZiCHQModelo pModelo);
// The enumerator's own name ("chqPerto"); the first one's outside the table.
std::string ModeloCHQToStr(TZUZiCHQModelo pModelo);

// The words of one language.
struct TPalavrasExtenso {{
  const char* Zero;
  const char* Conjuncao;
  const char* Preposicao;
  std::array<const char*, 3> MilharSin;  // billions, millions, thousands
  std::array<const char*, 3> MilharPlu;
  std::array<const char*, 9> Unidade;    // 1-9
  std::array<const char*, 10> Dez;       // 10-19
  std::array<const char*, 8> Dezenas;    // 20-90
  std::array<const char*, 10> Centenas;  // exactly one hundred, then 100-900
  // Unit singular and plural, fraction singular and plural, per format.
  std::array<const char*, 4> Padrao;
  std::array<const char*, 4> Dolar;
  std::array<const char*, 4> Quilo;
}};
// Portuguese, Spanish, English.
extern const std::array<TPalavrasExtenso, 3> kPalavrasExtenso;

// A built-in layout row: the bank and its value in the layout file's notation.
struct TLinhaBancoCHQ {{
  const char* Banco;
  const char* Valor;
}};
extern const std::array<TLinhaBancoCHQ, {len(bs)}> kBancosCHQ;

// The PertoCheck status text of a three-digit code; empty for a code not listed.
std::string TextoStatusPerto(const std::string& pCodigo);

}}  // namespace vx::devices
"""
    soap = f"""{MARKER}
#pragma once
// The cheque printer models as the SOAP service carries them: by name.
#include "devices/cheque/chq_tabelas.h"
#include "platform/soap/types.h"

namespace vx::devices {{

VX_SOAP_ENUM(TZUZiCHQModelo, "ZUZiCHQ", {enum})

}}  // namespace vx::devices
"""

    def lista(words):
        return "{" + ", ".join(literal(w) for w in words) + "}"

    idiomas = []
    for campos in ps:
        partes = [literal(c) if isinstance(c, str) else lista(c) for c in campos]
        idiomas.append("    TPalavrasExtenso{" + ",\n                     ".join(partes) + "}")
    corpo_idiomas = ",\n".join(idiomas)
    nomes = ", ".join(literal(r["nome"]) for r in ms)
    enumeradores = ", ".join(literal(r["modelo"]) for r in ms)
    linhas = ",\n".join(f"    TLinhaBancoCHQ{{{literal(b)}, {literal(v)}}}" for b, v in bs)
    textos = ",\n".join(f"    {{{literal(c)}, {literal(t)}}}" for c, t in ss)
    c = f"""{MARKER}
#include "devices/cheque/chq_tabelas.h"

#include <utility>

namespace vx::devices {{

namespace {{

constexpr std::array<const char*, {len(ms)}> kNomesModeloCHQ{{{nomes}}};
constexpr std::array<const char*, {len(ms)}> kEnumeradoresModeloCHQ{{{enumeradores}}};
constexpr std::pair<const char*, const char*> kStatusPerto[] = {{
{textos}}};

std::size_t IndiceModeloCHQ(TZUZiCHQModelo pModelo) {{
  const auto i = static_cast<std::size_t>(pModelo);
  return i < kNomesModeloCHQ.size() ? i : 0;
}}

}}  // namespace

std::string NomeModeloCHQ(TZUZiCHQModelo pModelo) {{ return kNomesModeloCHQ[IndiceModeloCHQ(pModelo)]; }}

std::string ModeloCHQToStr(TZUZiCHQModelo pModelo) {{ return kEnumeradoresModeloCHQ[IndiceModeloCHQ(pModelo)]; }}

const std::array<TPalavrasExtenso, 3> kPalavrasExtenso{{
{corpo_idiomas}}};

const std::array<TLinhaBancoCHQ, {len(bs)}> kBancosCHQ{{
{linhas}}};

std::string TextoStatusPerto(const std::string& pCodigo) {{
  for (const auto& [codigo, texto] : kStatusPerto)
    if (pCodigo == codigo) return texto;
  return {{}};
}}

}}  // namespace vx::devices
"""
    return {"src/devices/cheque/chq_tabelas.h": h, "src/devices/cheque/chq_modelos_soap.h": soap,
            "src/devices/cheque/chq_tabelas.cpp": c}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
