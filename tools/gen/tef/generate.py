#!/usr/bin/env python3
"""Writes the card payment tables: the gateway kinds (tipos_gp.tsv), the gateway list of
the client component (gateways.tsv), the component's enumerations (componente_enums.tsv),
the sale states and payment kind codes of the sale record (status_venda.tsv,
tipos_pagamento.tsv) and the conversion of every intpos answer field into the answer's
properties (resp_txt.tsv); the conversion of the CliSiTef and D-TEF libraries' result
fields (clisitef_campos.tsv, clidtef_campos.tsv), the conversion of the fields of the Banese
and TicketCar answers (banese_campos.tsv, ticketcar_campos.tsv), the texts of the CliSiTef
library's initialisation and transaction codes (clisitef_mensagens.tsv); the texts of the
AuttarWeb library's result codes, start failures and subfield numbers (auttarweb_textos.tsv);
the PayGo network table and code names, and the PayGo Web answer's result lines
(paygoweb_campos.tsv).

gateway_operacoes.tsv  classe  operacao  retorno  parametros  qualificador  padrao  acesso  nota
    The virtual operations of the gateway base (TZUZiTEFDClass) and of the own-file gateways'
    base (TZUZiTEFDClassArqProprio), one a row in declaration order under its declaring
    class; a row "#  classe  text" opens a group of that class's list. "parametros" is the
    C++ parameter list with its default arguments, "qualificador" "const" or empty, "padrao"
    Base (defined in the class's source), Puro (pure), Faz:statement or Retorna:expression
    (inline), "acesso" public or protected, "nota" the comment above the declaration. Each
    declaring class's list is an .inc its header includes (VIRTUAIS below).
gateway_classes.tsv    classe  base  lista
gateway_sobreposicoes.tsv  classe  operacao  corpo  nota
    Which gateway class overrides which of those operations, and where its list goes (see
    tools/gen/override_lists.py). A gateway's header includes its list inside the class;
    what is not an override of these operations stays written in the header.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

tipos_gp.tsv         ordinal  nome       one gateway kind a row, in value order
gateways.tsv         tipo  objeto  classe  nome  arqreq  arqresp  arqsts  arqtemp  programa
                     desfaz  liquida_por  liquida_na_partida  reconfirma
    One gateway a row, in the component's list order: its kind, its published object name
    ("-" when it has none), its class and its name (log lines and backup file names).
    Every kind but gpNenhum has exactly one row. A gateway that exchanges intpos files with
    a client program gives its request, answer, status and temporary file and its program
    as Windows paths ("-" for a program found otherwise); the others give "-" for all five.
    Then how it carries out what the settlement ledger orders, S or N each: desfaz, whether
    it can undo an approval (N: its client confirms as it answers; the ledger's row for a
    gateway without undo holds); liquida_por, "transacao" when each approval is settled by
    its own identifiers, "documento" when an undo of the sale's document reaches all its
    approvals; liquida_na_partida, whether it settles the ledger at its own start (the
    component then does not again); reconfirma, whether a confirmation whose outcome is not
    known (the service died inside it) is sent again to learn it, the gateway answering a
    repeated one as settled.
componente_enums.tsv enumeracao  nome     one value a row; an enumeration's values in value order
status_venda.tsv     ordinal  nome       one sale state a row, in value order
tipos_pagamento.tsv  codigo   descricao  one payment kind a row; the first is the cleared record's
resp_txt.tsv         codigo  sequencia  propriedade  conversao
    One intpos answer field a row. An empty sequence takes every sequence of the code;
    a code given by sequences ignores its other sequences. Conversions:
      texto, inteiro, int64, valor (cents), data, data_hora (DDMMHHNNSS), caractere (first
      character, a blank when empty), soma_data / soma_hora (the date or time added to the
      property), parcelamento (the kind and who finances it), parcelas (instalments follow
      the loop), depois (read after the loop), documento_prefixado (a length in characters
      3-4, the text from 5), cartao_bin (last four digits from position 8 and the BIN).
clisitef_campos.tsv, clidtef_campos.tsv, banese_campos.tsv, ticketcar_campos.tsv
                     codigo  propriedades  conversao
    One result field of the CliSiTef or the D-TEF library, or one answer field of the Banese
    or TicketCar client, a row; the properties are
    separated by ",". Conversions (each table takes those its answer class offers):
      texto (the unescaped value), texto_guardado (the text as stored, escapes kept),
      inteiro, inteiro_estrito (a conversion error when not a number), quantidade_parcelas
      (an instalment count: a conversion error when not a number from 0 to 99), valor (cents),
      valor_soma / valor_subtrai (also added to or taken from ValorTotal), decimal (a
      number with the process's decimal separator, not cents), data (DDMMYYYY),
      data_hora_sql (YYYYMMDDHHNNSS), verdadeiro (exactly "True"), modalidade (card kind
      and financing), comprovante (receipt lines), tipo_pessoa ("J" for 0), cmc7 (the
      cheque number from characters 21 to 26), titulo (a correspondent-banking title from
      the fields at the value's sequence; no property), ignorado (read and dropped; no
      property).
clisitef_mensagens.tsv  tabela  codigo  mensagem
    One message a row: tabela "inicializacao" or "transacao"; "\r\n" stands for CR LF.
auttarweb_textos.tsv  tabela  codigo  texto
    One text a row: tabela "resultado" (a library result code), "inicializacao" (a start
    failure code) or "subcampo" (a subfield number); each table's codes ascending; "\r\n"
    stands for CR LF.
paygo_redes.tsv      codigo  nome_ip  nome_web  cod_satcfe  cnpj
    The built-in PayGo network table, one network a row in its stored order; the cells are
    copied byte for byte (blanks included) into the "|"-separated text that the program
    carries, after its comment line, with CR LF between lines and none after the last.
paygo_familias.tsv   familia  tipo       one PayGo Web code family a row and its C++ type
paygo_codigos.tsv    familia  codigo  nome
    One named code a row, each family's codes in ascending order; a name starts with PW.
paygoweb_campos.tsv  codigo  propriedade  conversao  informacao
    One property of the PayGo Web answer a row, read from the result line of the code
    (informacao: the code's PWINFO name, which must match it). A code's rows apply in their
    order; "-" for a conversion that names no property. Conversions: texto (the unescaped
    value), texto_se_vazio (only while the property is empty), valor (cents), valor_soma
    (added), int64, data (DDMMYY[YY]), data_hora_sql (YYYYMMDDhhnnss), soma_data /
    soma_hora (added to the property), igual:N[,N...] (the number is one of these),
    um (the trimmed value is "1"), moeda (ISO 4217 number to the currency index), ultimos4
    (the last four characters), ultimos4_se_vazio; and with "-": rede (the network table's
    acquirer data), financiamento (who finances and the operation kind).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, cpp_string, run, tsv_records  # noqa: E402
import override_lists  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/tef data ({}); edit the data and run "
          "tools/gen/tef/generate.py, not this file")
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
PROPERTY = re.compile(r"[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)?\Z")

CONVERSIONS = {
    "texto": "{p} = I.AsString();",
    "inteiro": "{p} = I.AsInteger();",
    "int64": "{p} = I.AsInt64();",
    "valor": "{p} = I.AsValor();",
    "data": "{p} = I.AsDate();",
    "data_hora": "{p} = I.AsTimeStamp();",
    "caractere": "{p} = PrimeiroCaractere(I.AsString());",
    "soma_data": "{p} = {p} + I.AsDate();",
    "soma_hora": "{p} = {p} + I.AsTime();",
    "parcelamento": "LeTipoParcelamento(I);",
    "parcelas": "FTemParcelas = true;",
    "depois": "",
    "documento_prefixado": "{p} = DocumentoPrefixado(I.AsString());",
    "cartao_bin": "LeCartaoBIN(I);",
}
NO_PROPERTY = {"parcelas", "depois"}


def read(name, columns):
    return tsv_records(HERE, name, columns)


def ordered_names(name):
    rows = read(name, ["ordinal", "nome"])
    seen = set()
    for i, row in enumerate(rows):
        if row["ordinal"] != str(i):
            raise DataError(f"{row['where']}: ordinal {i} expected")
        if not NAME.match(row["nome"]) or row["nome"] in seen:
            raise DataError(f"{row['where']}: bad or repeated name")
        seen.add(row["nome"])
    return [r["nome"] for r in rows]


def gen_tipos_gp():
    names = ordered_names("tipos_gp.tsv")
    items = "\n".join(f"  {n} = {i}," for i, n in enumerate(names))
    return f"""{MARKER.format("tipos_gp.tsv")}
#pragma once
// The card payment gateways. The value identifies a gateway everywhere, in the answers kept
// on disk too, so it never changes.
#include <cstdint>

namespace vx::payment::gateways {{

enum TZUZiTEFDTipo : int32_t {{
{items}
}};
inline constexpr int32_t kNumTiposGP = {len(names)};

}}  // namespace vx::payment::gateways
"""


def gen_tabelas_venda():
    states = ordered_names("status_venda.tsv")
    kinds = read("tipos_pagamento.tsv", ["codigo", "descricao"])
    seen = set()
    for row in kinds:
        if not re.fullmatch(r"[0-9]{2}", row["codigo"]) or row["codigo"] in seen or not row["descricao"]:
            raise DataError(f"{row['where']}: two-digit unique code and a description expected")
        seen.add(row["codigo"])
    if not kinds:
        raise DataError("tipos_pagamento.tsv: no payment kind")
    items = "\n".join(f"  {n} = {i}," for i, n in enumerate(states))
    names = ", ".join(f'"{n}"' for n in states)
    table = "\n".join(f'    TTipoPagamentoTEF{{"{r["codigo"]}", "{r["descricao"]}"}},' for r in kinds)
    return f"""{MARKER.format("status_venda.tsv, tipos_pagamento.tsv")}
#pragma once
// The states of the card payment sale record (stored as their value) and the payment kind
// codes of its payment type.
#include <array>
#include <cstdint>
#include <string_view>

namespace vx::payment {{

enum TStatusVenda : int32_t {{
{items}
}};
// The state's name, as the log writes it; empty outside the enumeration.
inline std::string_view NomeStatusVenda(TStatusVenda pStatus) {{
  constexpr std::string_view nomes[] = {{{names}}};
  const auto i = static_cast<int32_t>(pStatus);
  return i >= 0 && i < {len(states)} ? nomes[i] : std::string_view{{}};
}}

struct TTipoPagamentoTEF {{
  std::string_view Codigo;
  std::string_view Descricao;
}};

inline constexpr std::array<TTipoPagamentoTEF, {len(kinds)}> kTiposPagamentoTEF = {{{{
{table}
}}}};

// The payment type of a cleared record.
inline constexpr std::string_view kTipoPagamentoInicial = kTiposPagamentoTEF[0].Codigo;

}}  // namespace vx::payment
"""


def gen_status_venda_soap():
    states = ordered_names("status_venda.tsv")
    return f"""{MARKER.format("status_venda.tsv")}
#pragma once
// The sale states as the card payment SOAP service carries them: by name.
#include "payment/venda_tef_tabelas.h"
#include "platform/soap/types.h"

namespace vx::payment {{

VX_SOAP_ENUM(TStatusVenda, "VXUVexollTEFWSIntf", {", ".join(states)})

}}  // namespace vx::payment
"""


def gen_resp_txt():
    rows = read("resp_txt.tsv", ["codigo", "sequencia", "propriedade", "conversao"])
    codes = {}
    for row in rows:
        if not re.fullmatch(r"[0-9]{3}", row["codigo"]):
            raise DataError(f"{row['where']}: three-digit code expected")
        if row["sequencia"] and not re.fullmatch(r"[0-9]{3}", row["sequencia"]):
            raise DataError(f"{row['where']}: sequence must be empty or three digits")
        if row["conversao"] not in CONVERSIONS:
            raise DataError(f"{row['where']}: unknown conversion {row['conversao']}")
        if (row["conversao"] in NO_PROPERTY) != (row["propriedade"] == ""):
            raise DataError(f"{row['where']}: {row['conversao']} takes {'no' if row['conversao'] in NO_PROPERTY else 'a'} property")
        if row["propriedade"] and not PROPERTY.match(row["propriedade"]):
            raise DataError(f"{row['where']}: bad property")
        by_seq = codes.setdefault(int(row["codigo"]), {})
        seq = None if row["sequencia"] == "" else int(row["sequencia"])
        if seq in by_seq or (seq is None and by_seq) or (seq is not None and None in by_seq):
            raise DataError(f"{row['where']}: code {row['codigo']} given twice")
        by_seq[seq] = row

    def statement(row, indent):
        code = CONVERSIONS[row["conversao"]].format(p=row["propriedade"])
        return [indent + code] if code else []

    out = [MARKER.format("resp_txt.tsv"), '#include "payment/gateways/tefd_resp.h"', "",
           "namespace vx::payment::gateways {", "",
           "bool TZUZiTEFDRespTXT::ConverteCampo(const TZUZiTEFLinha& pLinha) {",
           "  const TZUZiInformacao& I = pLinha.Informacao();",
           "  switch (pLinha.Identificacao()) {"]
    for code in sorted(codes):
        by_seq = codes[code]
        out.append(f"    case {code}:")
        if None in by_seq:
            out += statement(by_seq[None], "      ")
        else:
            out.append("      switch (pLinha.Sequencia()) {")
            for seq in sorted(by_seq):
                out.append(f"        case {seq}:")
                out += statement(by_seq[seq], "          ")
                out.append("          break;")
            out += ["        default:", "          break;", "      }"]
        out.append("      return true;")
    out += ["    default:", "      return false;", "  }", "}", "", "}  // namespace vx::payment::gateways"]
    return out


LIB_CONVERSIONS = {
    "texto": ["{p} = V;"],
    "texto_guardado": ["{p} = I.AsString();"],
    "inteiro": ["{p} = I.AsInteger();"],
    "inteiro_estrito": ["{p} = InteiroCampoCliSiTef(V);"],
    "quantidade_parcelas": ["{p} = QuantidadeParcelasTEF(V);"],
    "valor": ["{p} = I.AsValor();"],
    "valor_soma": ["{p} = I.AsValor();", "ValorTotal += {p};"],
    "valor_subtrai": ["{p} = I.AsValor();", "ValorTotal -= {p};"],
    "decimal": ["{p} = LeValorReaisTEF(V);"],
    "data": ["{p} = I.AsDate();"],
    "data_hora_sql": ["{p} = I.AsTimeStampSQL();"],
    "verdadeiro": ["{p} = V == \"True\";"],
    "modalidade": ["{p} = V;", "LeModalidade(V);"],
    "comprovante": ["{p} = LinhasComprovanteTEF(V);"],
    "tipo_pessoa": ["{p} = I.AsInteger() == 0 ? 'J' : 'F';"],
    "cmc7": ["{p} = V;", "Cheque = V.size() > 20 ? V.substr(20, 6) : std::string();"],
    "titulo": ["AdicionaTitulo(I.AsInteger());"],
    "ignorado": [],
}
LIB_NO_PROPERTY = {"titulo", "ignorado"}

# The result field tables of the vendor libraries: data file, generated file, the answer
# class that owns the conversion, the headers it needs and the conversions its class offers.
LIB_CAMPOS = {
    "clisitef_campos.tsv": ("src/payment/gateways/clisitef/resp_clisitef_campos.cpp", "TZUZiTEFDRespCliSiTef",
                            ["payment/gateways/clisitef/resp_clisitef.h"],
                            {"texto", "inteiro", "inteiro_estrito", "quantidade_parcelas", "valor", "valor_soma",
                             "valor_subtrai", "data", "data_hora_sql", "verdadeiro", "modalidade", "comprovante",
                             "tipo_pessoa", "cmc7", "titulo"}),
    "clidtef_campos.tsv": ("src/payment/gateways/clidtef/resp_clidtef_campos.cpp", "TZUZiTEFDRespCliDTEF",
                           ["payment/gateways/clidtef/tefd_clidtef.h", "payment/gateways/valor_tef.h"],
                           {"texto", "texto_guardado", "inteiro", "quantidade_parcelas", "valor_soma",
                            "valor_subtrai", "decimal", "data", "data_hora_sql", "comprovante", "tipo_pessoa", "cmc7",
                            "ignorado"}),
    "banese_campos.tsv": ("src/payment/gateways/banese/resp_banese_campos.cpp", "TZUZiTEFDRespBanese",
                          ["payment/gateways/banese/tefd_banese.h"],
                          {"texto", "texto_guardado", "inteiro", "quantidade_parcelas", "valor_soma", "data",
                           "data_hora_sql", "comprovante", "tipo_pessoa", "cmc7"}),
    "ticketcar_campos.tsv": ("src/payment/gateways/ticketcar/resp_ticketcar_campos.cpp", "TZUZiTEFDRespTicketCar",
                             ["payment/gateways/ticketcar/tefd_ticketcar.h"],
                             {"texto", "texto_guardado", "valor_soma", "data", "data_hora_sql", "comprovante",
                              "tipo_pessoa", "cmc7"}),
}


def gen_lib_campos(data):
    _, classe, includes, allowed = LIB_CAMPOS[data]
    rows = read(data, ["codigo", "propriedades", "conversao"])
    seen = set()
    out = [MARKER.format(data)] + [f'#include "{h}"' for h in includes] + [
        "", "namespace vx::payment::gateways {", "",
        f"bool {classe}::ConverteCampo(const TZUZiTEFLinha& pLinha) {{",
        "  const TZUZiInformacao& I = pLinha.Informacao();",
        "  switch (pLinha.Identificacao()) {"]
    for row in sorted(rows, key=lambda r: int(r["codigo"]) if r["codigo"].isdigit() else -1):
        if not re.fullmatch(r"[0-9]{1,5}", row["codigo"]) or row["codigo"] in seen:
            raise DataError(f"{row['where']}: bad or repeated field code")
        seen.add(row["codigo"])
        if row["conversao"] not in allowed:
            raise DataError(f"{row['where']}: unknown conversion {row['conversao']}")
        conv = LIB_CONVERSIONS[row["conversao"]]
        props = [p for p in row["propriedades"].split(",") if p]
        if (row["conversao"] in LIB_NO_PROPERTY) != (not props) or not all(PROPERTY.match(p) for p in props):
            raise DataError(f"{row['where']}: bad properties")
        out.append(f"    case {int(row['codigo'])}: {{")
        if any(re.search(r"\bV\b", line) for line in conv):
            out.append("      const std::string V = I.AsBinary();")
        for line in conv:
            out += ["      " + line.format(p=p) for p in props] if "{p}" in line else ["      " + line]
        out += ["      return true;", "    }"]
    out += ["    default:", "      return false;", "  }", "}", "", "}  // namespace vx::payment::gateways"]
    return out


def gen_clisitef_mensagens():
    rows = read("clisitef_mensagens.tsv", ["tabela", "codigo", "mensagem"])
    tables = {"inicializacao": [], "transacao": []}
    for row in rows:
        if row["tabela"] not in tables or not re.fullmatch(r"-?[0-9]+", row["codigo"]):
            raise DataError(f"{row['where']}: bad table or code")
        if any(c == row["codigo"] for c, _ in tables[row["tabela"]]):
            raise DataError(f"{row['where']}: code given twice")
        tables[row["tabela"]].append((row["codigo"], row["mensagem"].replace('"', '\\"')))
    out = [MARKER.format("clisitef_mensagens.tsv"), "#pragma once",
           "// The texts of the CliSiTef library's initialisation and transaction codes.",
           "#include <array>", "#include <cstdint>", "#include <string_view>", "",
           "namespace vx::payment::gateways {", "",
           "struct TMensagemCliSiTef {", "  int32_t Codigo;", "  std::string_view Mensagem;", "};", ""]
    for name, rows_ in (("kErrosInicializacaoCliSiTef", tables["inicializacao"]),
                        ("kErrosTransacaoCliSiTef", tables["transacao"])):
        out.append(f"inline constexpr std::array<TMensagemCliSiTef, {len(rows_)}> {name} = {{{{")
        out += [f'    {{{c}, "{m}"}},' for c, m in rows_]
        out += ["}};", ""]
    out.append("}  // namespace vx::payment::gateways")
    return out


def gen_auttarweb_textos():
    rows = read("auttarweb_textos.tsv", ["tabela", "codigo", "texto"])
    tables = {"resultado": [], "inicializacao": [], "subcampo": []}
    for row in rows:
        lista = tables.get(row["tabela"])
        if lista is None or not re.fullmatch(r"[0-9]+", row["codigo"]) or not row["texto"]:
            raise DataError(f"{row['where']}: bad table, code or text")
        if lista and int(row["codigo"]) <= lista[-1][0]:
            raise DataError(f"{row['where']}: codes must ascend")
        lista.append((int(row["codigo"]), row["texto"].replace('"', '\\"')))
    out = [MARKER.format("auttarweb_textos.tsv"), "#pragma once",
           "// The texts of the AuttarWeb library's result codes, start failures and subfield numbers,",
           "// each table by ascending code.",
           "#include <array>", "#include <cstdint>", "#include <string_view>", "",
           "namespace vx::payment::gateways::auttarweb {", "",
           "struct TTextoAuttarWeb {", "  int32_t Codigo;", "  std::string_view Texto;", "};", ""]
    for name, key in (("kResultadosAuttarWeb", "resultado"), ("kErrosInicializacaoAuttarWeb", "inicializacao"),
                      ("kSubCamposAuttarWeb", "subcampo")):
        out.append(f"inline constexpr std::array<TTextoAuttarWeb, {len(tables[key])}> {name} = {{{{")
        out += [f'    {{{c}, "{t}"}},' for c, t in tables[key]]
        out += ["}};", ""]
    out.append("}  // namespace vx::payment::gateways::auttarweb")
    return out


def gen_gateways():
    kinds = ordered_names("tipos_gp.tsv")
    files = ["arqreq", "arqresp", "arqsts", "arqtemp"]
    traits = ["desfaz", "liquida_por", "liquida_na_partida", "reconfirma"]
    rows = read("gateways.tsv", ["tipo", "objeto", "classe", "nome"] + files + ["programa"] + traits)
    seen = set()
    for row in rows:
        for f in ("desfaz", "liquida_na_partida", "reconfirma"):
            if row[f] not in ("S", "N"):
                raise DataError(f"{row['where']}: {f} is S or N")
        if row["liquida_por"] not in ("transacao", "documento"):
            raise DataError(f"{row['where']}: liquida_por is transacao or documento")
        if row["reconfirma"] == "S" and row["liquida_por"] != "transacao":
            raise DataError(f"{row['where']}: only a gateway that settles each approval by its own identifiers can be asked again")
        if row["tipo"] not in kinds or row["tipo"] == kinds[0] or row["tipo"] in seen:
            raise DataError(f"{row['where']}: unknown, empty or repeated gateway kind")
        if not NAME.match(row["classe"]) or (row["objeto"] != "-" and not NAME.match(row["objeto"])):
            raise DataError(f"{row['where']}: bad class or object name")
        if not re.fullmatch(r"[A-Za-z0-9_]+", row["nome"]):
            raise DataError(f"{row['where']}: a gateway name names files: letters, digits and '_' only")
        given = [row[f] != "-" for f in files]
        if any(given) and not all(given) or not any(given) and row["programa"] != "-":
            raise DataError(f"{row['where']}: all four files or none, and a program only with files")
        for f in files + ["programa"]:
            if row[f] != "-" and not re.fullmatch(r"[A-Za-z]:(\\[A-Za-z0-9_. ()-]+)+", row[f]):
                raise DataError(f"{row['where']}: {f} must be a Windows path on a drive")
        seen.add(row["tipo"])
    if len(seen) != len(kinds) - 1:
        raise DataError("gateways.tsv: every gateway kind needs its row")

    def text(value):
        return '""' if value == "-" else '"' + value.replace("\\", "\\\\") + '"'

    def yes(value):
        return "true" if value == "S" else "false"

    table = "\n".join(
        f'    TZUZiTEFDGatewayInfo{{{r["tipo"]}, {text(r["objeto"])}, "{r["classe"]}", "{r["nome"]}",\n'
        f'                         {", ".join(text(r[f]) for f in files + ["programa"])},\n'
        f'                         {{{yes(r["desfaz"])}, {"true" if r["liquida_por"] == "transacao" else "false"}, '
        f'{yes(r["liquida_na_partida"])}, {yes(r["reconfirma"])}}}}},' for r in rows)
    return f"""{MARKER.format("gateways.tsv")}
#pragma once
// The gateways of the card payment component in its list order: kind, published object
// name (empty when unpublished), class and name. The name stands in every log line and in
// the backup file names, so it never changes. The gateways that exchange intpos files with
// a client program also have their files and program, as Windows paths. Last, how each
// carries out what the settlement ledger orders (the ledger alone decides what is settled).
#include <array>
#include <string_view>

#include "payment/gateways/tefd_tipo.h"

namespace vx::payment::gateways {{

struct TTracosLiquidacaoTEF {{
  // It can undo an approval; without, the approval stands at its client and the ledger's row
  // for a gateway without undo holds.
  bool Desfaz;
  // Each approval is settled by its own identifiers; otherwise an undo of the sale's document
  // reaches all its approvals.
  bool PorTransacao;
  // It settles the ledger at its own start: the component does not again.
  bool LiquidaNaPartida;
  // A confirmation whose outcome is not known is sent again to learn it (a repeated one is
  // answered as settled).
  bool Reconfirma;
}};

struct TZUZiTEFDGatewayInfo {{
  TZUZiTEFDTipo Tipo;
  std::string_view Objeto;
  std::string_view Classe;
  std::string_view Nome;
  std::string_view ArqReq;
  std::string_view ArqResp;
  std::string_view ArqSTS;
  std::string_view ArqTemp;
  std::string_view GPExeName;
  TTracosLiquidacaoTEF Liquidacao;
  constexpr bool TrocaArquivos() const {{ return !ArqReq.empty(); }}
}};

inline constexpr std::array<TZUZiTEFDGatewayInfo, {len(rows)}> kGatewaysTEF = {{{{
{table}
}}}};

// The gateway's way of settling (a kind with no row: none of it, as a gateway that is not there).
constexpr TTracosLiquidacaoTEF TracosLiquidacaoTEF(TZUZiTEFDTipo pTipo) {{
  for (const auto& g : kGatewaysTEF)
    if (g.Tipo == pTipo) return g.Liquidacao;
  return {{true, true, false, false}};
}}

}}  // namespace vx::payment::gateways
"""


def gen_componente_enums():
    rows = read("componente_enums.tsv", ["enumeracao", "nome"])
    enums = {}
    for row in rows:
        if not NAME.match(row["enumeracao"]) or not NAME.match(row["nome"]):
            raise DataError(f"{row['where']}: bad name")
        values = enums.setdefault(row["enumeracao"], [])
        if row["nome"] in values:
            raise DataError(f"{row['where']}: repeated value")
        values.append(row["nome"])
    parts = []
    for enum, values in enums.items():
        items = "\n".join(f"  {v} = {i}," for i, v in enumerate(values))
        names = ", ".join(f'"{v}"' for v in values)
        parts.append(f"""enum {enum} : int32_t {{
{items}
}};
// The value's name; an empty text for a number outside the enumeration.
inline std::string_view NomeEnumTEF({enum} pValor) {{
  constexpr std::string_view nomes[] = {{{names}}};
  const auto i = static_cast<int32_t>(pValor);
  return i >= 0 && i < {len(values)} ? nomes[i] : std::string_view{{}};
}}
""")
    body = "\n".join(parts)
    return f"""{MARKER.format("componente_enums.tsv")}
#pragma once
// The enumerations of the card payment component: messages to show, fiscal printer
// commands and questions, report kinds, and the request and answer states. Log lines
// name the values.
#include <cstdint>
#include <string_view>

namespace vx::payment::gateways {{

{body}
}}  // namespace vx::payment::gateways
"""


PAYGO_COMENTARIO = "#Cod_PayGo|NomePayGo_IP|NomePayGo_Web|Cod_SATCFe|CNPJ"
PAYGO_TIPOS = {"uint8_t", "uint16_t", "uint32_t", "int16_t"}


def paygo_familias():
    familias = read("paygo_familias.tsv", ["familia", "tipo"])
    tipos = {}
    for row in familias:
        if not re.fullmatch(r"PW[A-Z]+", row["familia"]) or row["tipo"] not in PAYGO_TIPOS or row["familia"] in tipos:
            raise DataError(f"{row['where']}: bad or repeated family")
        tipos[row["familia"]] = row["tipo"]
    codigos = {f: [] for f in tipos}
    nomes = set()
    for row in read("paygo_codigos.tsv", ["familia", "codigo", "nome"]):
        lista = codigos.get(row["familia"])
        if lista is None or not re.fullmatch(r"-?[0-9]+", row["codigo"]) or not re.fullmatch(r"PW[A-Z]+_[A-Za-z0-9_]+", row["nome"]):
            raise DataError(f"{row['where']}: bad family, code or name")
        if row["nome"] in nomes or (lista and int(row["codigo"]) <= lista[-1][0]):
            raise DataError(f"{row['where']}: repeated name or code out of order")
        nomes.add(row["nome"])
        lista.append((int(row["codigo"]), row["nome"]))
    return tipos, codigos


def gen_paygo_codigos_h():
    tipos, codigos = paygo_familias()
    out = [MARKER.format("paygo_familias.tsv, paygo_codigos.tsv"), "#pragma once",
           "// The numeric codes of the PayGo Web library by family, and each family's naming: a code",
           "// without a name gives the family's prefix and the number.",
           "#include <cstdint>", "#include <string>", "", "namespace vx::payment::gateways::paygo {", ""]
    for familia, tipo in tipos.items():
        for codigo, nome in codigos[familia]:
            out.append(f"inline constexpr {tipo} {nome} = {codigo};")
        out += [f"std::string {familia}ToString({tipo} pCodigo);", ""]
    out += ["// Every named information code, in ascending order.",
            f"extern const uint16_t kPWINFONomeados[{len(codigos['PWINFO'])}];", ""]
    out.append("}  // namespace vx::payment::gateways::paygo")
    return out


def gen_paygo_tabelas_cpp():
    tipos, codigos = paygo_familias()
    redes = read("paygo_redes.tsv", ["codigo", "nome_ip", "nome_web", "cod_satcfe", "cnpj"])
    linhas = [PAYGO_COMENTARIO]
    for row in redes:
        if not re.fullmatch(r"[0-9]{3}", row["codigo"]) or any("|" in row[c] for c in ("nome_ip", "nome_web", "cnpj")):
            raise DataError(f"{row['where']}: bad network row")
        linhas.append("|".join(row[c] for c in ("codigo", "nome_ip", "nome_web", "cod_satcfe", "cnpj")))
    out = [MARKER.format("paygo_redes.tsv, paygo_familias.tsv, paygo_codigos.tsv"),
           '#include "payment/gateways/paygo/paygo_codigos.h"', '#include "payment/gateways/paygo/paygo_redes.h"', "",
           "#include <algorithm>", "#include <array>", "#include <string_view>", "",
           "namespace vx::payment::gateways::paygo {", "",
           "namespace {", "", "template <typename T>", "struct TNomeCodigoPayGo {", "  T Codigo;",
           "  std::string_view Nome;", "};", "",
           "template <typename T, std::size_t N>",
           "std::string NomeCodigoPayGo(const std::array<TNomeCodigoPayGo<T>, N>& pTabela, T pCodigo, const char* pPrefixo) {",
           "  const auto it = std::lower_bound(pTabela.begin(), pTabela.end(), pCodigo,",
           "                                   [](const TNomeCodigoPayGo<T>& a, T b) { return a.Codigo < b; });",
           "  if (it != pTabela.end() && it->Codigo == pCodigo) return std::string(it->Nome);",
           "  return pPrefixo + std::to_string(pCodigo);", "}", ""]
    for familia, tipo in tipos.items():
        lista = codigos[familia]
        out.append(f"constexpr std::array<TNomeCodigoPayGo<{tipo}>, {len(lista)}> kNomes{familia} = {{{{")
        out += [f'    {{{nome}, "{nome}"}},' for _, nome in lista]
        out += ["}};", ""]
    out += ["}  // namespace", ""]
    for familia, tipo in tipos.items():
        out += [f"std::string {familia}ToString({tipo} pCodigo) {{",
                f'  return NomeCodigoPayGo(kNomes{familia}, pCodigo, "{familia}_");', "}", ""]
    out.append(f"const uint16_t kPWINFONomeados[{len(codigos['PWINFO'])}] = {{")
    out += [f"    {nome}," for _, nome in codigos["PWINFO"]]
    out += ["};", ""]
    out.append("// The built-in network table, as the program carries it.")
    out.append("const std::string_view kRedesPayGo =")
    for i, linha in enumerate(linhas):
        fim = "\\r\\n" if i + 1 < len(linhas) else ""
        out.append("    " + cpp_string(linha)[:-1] + fim + '"' + (";" if i + 1 == len(linhas) else ""))
    out += ["", "}  // namespace vx::payment::gateways::paygo"]
    return out


PAYGOWEB_CONVERSIONS = {
    "texto": "{p} = V;",
    "texto_se_vazio": "if ({p}.empty()) {p} = V;",
    "valor": "{p} = I.AsValor();",
    "valor_soma": "{p} += I.AsValor();",
    "int64": "{p} = I.AsInt64();",
    "data": "{p} = I.AsDate();",
    "data_hora_sql": "{p} = I.AsTimeStampSQL();",
    "soma_data": "{p} = {p} + I.AsDate();",
    "soma_hora": "{p} = {p} + I.AsTime();",
    "um": "{p} = UmPGWeb(V);",
    "moeda": "{p} = paygo::ISO4217ToMoeda(static_cast<uint16_t>(I.AsInteger()));",
    "ultimos4": "{p} = UltimosQuatroPGWeb(V);",
    "ultimos4_se_vazio": "if ({p}.empty()) {p} = UltimosQuatroPGWeb(V);",
    "rede": "LeRedePGWeb(V);",
    "financiamento": "LeFinanciamentoPGWeb(I.AsInteger());",
}
PAYGOWEB_NO_PROPERTY = {"rede", "financiamento"}


def gen_paygoweb_campos():
    names = {r["nome"]: int(r["codigo"]) for r in read("paygo_codigos.tsv", ["familia", "codigo", "nome"])
             if r["familia"] == "PWINFO"}
    rows = read("paygoweb_campos.tsv", ["codigo", "propriedade", "conversao", "informacao"])
    codes = {}
    for row in rows:
        if not re.fullmatch(r"[0-9]{1,5}", row["codigo"]):
            raise DataError(f"{row['where']}: bad code")
        code = int(row["codigo"])
        if names.get(row["informacao"]) != code:
            raise DataError(f"{row['where']}: {row['informacao']} is not code {code}")
        conv = row["conversao"]
        if conv.startswith("igual:"):
            values = conv[len("igual:"):].split(",")
            if not all(re.fullmatch(r"[0-9]+", v) for v in values):
                raise DataError(f"{row['where']}: bad values in {conv}")
            template = "{p} = " + " || ".join(f"I.AsInteger() == {v}" for v in values) + ";"
        elif conv in PAYGOWEB_CONVERSIONS:
            template = PAYGOWEB_CONVERSIONS[conv]
        else:
            raise DataError(f"{row['where']}: unknown conversion {conv}")
        if (conv in PAYGOWEB_NO_PROPERTY) != (row["propriedade"] == "-"):
            raise DataError(f"{row['where']}: {conv} takes {'no' if conv in PAYGOWEB_NO_PROPERTY else 'a'} property")
        if row["propriedade"] != "-" and not PROPERTY.match(row["propriedade"]):
            raise DataError(f"{row['where']}: bad property")
        entry = codes.setdefault(code, (row["informacao"], []))
        entry[1].append(template.format(p=row["propriedade"]))
    out = [MARKER.format("paygoweb_campos.tsv"), '#include "payment/gateways/paygoweb/resp_paygoweb.h"', "",
           '#include "payment/gateways/paygo/paygo_codigos.h"', "",
           "namespace vx::payment::gateways::paygoweb {", "",
           "using namespace paygo;", "",
           "bool TZUZiTEFDRespPayGoWeb::ConverteCampo(const TZUZiTEFLinha& pLinha) {",
           "  const TZUZiInformacao& I = pLinha.Informacao();",
           "  switch (pLinha.Identificacao()) {"]
    for code in sorted(codes):
        info, statements = codes[code]
        out.append(f"    case {info}: {{")
        if any(re.search(r"\bV\b", s) for s in statements):
            out.append("      const std::string V = I.AsBinary();")
        out += ["      " + s for s in statements]
        out += ["      return true;", "    }"]
    out += ["    default:", "      return false;", "  }", "}", "",
            "}  // namespace vx::payment::gateways::paygoweb"]
    return out

# The declaring classes' lists of virtual operations.
VIRTUAIS = {
    "TZUZiTEFDClass": "src/payment/gateways/tefd_class_virtuais.inc",
    "TZUZiTEFDClassArqProprio": "src/payment/gateways/tefd_arq_proprio_virtuais.inc",
}


def gateway_contract():
    columns = ["classe", "operacao", "retorno", "parametros", "qualificador", "padrao", "acesso", "nota"]
    name = "gateway_operacoes.tsv"
    from genlib import tsv_rows
    ops, grupo = [], {}
    for number, cells in tsv_rows(os.path.join(HERE, name), columns, name):
        where = f"{name}:{number}"
        if cells[0] == "#":
            if len(cells) < 3 or cells[1] not in VIRTUAIS or not cells[2]:
                raise DataError(f"{where}: a group row names a declaring class and its text")
            grupo[cells[1]] = cells[2]
            continue
        cells = cells + [""] * (len(columns) - len(cells))
        classe, nome, retorno, parametros, qualificador, padrao, acesso, nota = cells
        if classe not in VIRTUAIS:
            raise DataError(f"{where}: {classe} is not a declaring class ({', '.join(VIRTUAIS)})")
        if qualificador not in ("", "const"):
            raise DataError(f"{where}: the qualifier is const or empty")
        op = override_lists.Operation(classe, nome, retorno, parametros, qualificador == "const", padrao, acesso,
                                      nota, where)
        op.grupo = grupo.pop(classe, None)
        ops.append(op)
    return override_lists.Contract(ops)


def gen_gateway_lists():
    contract = gateway_contract()
    classes = override_lists.load_classes(HERE, "gateway_classes.tsv")
    entries = override_lists.load_overrides(HERE, "gateway_sobreposicoes.tsv", contract, classes)
    out = {}
    for classe, rel in VIRTUAIS.items():
        out[rel] = override_lists.virtuals_list(
            MARKER.format("gateway_operacoes.tsv"),
            [f"The virtual operations {classe} declares, included inside the class in a public",
             "section. The gateways override them through their own generated lists."],
            contract.declared_by(classe))
    for classe, (base, rel) in classes.items():
        out[rel] = override_lists.overrides_list(
            MARKER.format("gateway_sobreposicoes.tsv, gateway_operacoes.tsv"),
            [f"The operations {classe} overrides, included inside the class in a public section."],
            classe, base, entries[classe], contract)
    return out


def produce():
    return {
        "src/payment/gateways/tefd_tipo.h": gen_tipos_gp(),
        "src/payment/gateways/tefd_gateways.h": gen_gateways(),
        "src/payment/gateways/tefd_enums.h": gen_componente_enums(),
        "src/payment/venda_tef_tabelas.h": gen_tabelas_venda(),
        "src/payment/gateways/tefd_resp_txt_campos.cpp": gen_resp_txt(),
        "src/payment/service/status_venda_soap.h": gen_status_venda_soap(),
        **{LIB_CAMPOS[data][0]: gen_lib_campos(data) for data in LIB_CAMPOS},
        "src/payment/gateways/clisitef/clisitef_mensagens.h": gen_clisitef_mensagens(),
        "src/payment/gateways/auttarweb/auttarweb_textos.h": gen_auttarweb_textos(),
        "src/payment/gateways/paygo/paygo_codigos.h": gen_paygo_codigos_h(),
        "src/payment/gateways/paygo/paygo_tabelas.cpp": gen_paygo_tabelas_cpp(),
        "src/payment/gateways/paygoweb/resp_paygoweb_campos.cpp": gen_paygoweb_campos(),
        **gen_gateway_lists(),
    }


if __name__ == "__main__":
    sys.exit(run(produce, "usage: generate.py OUT"))
