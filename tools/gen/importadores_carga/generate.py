#!/usr/bin/env python3
"""Writes src/dataload/importadores_carga_dados.h, the constants of the back-office load's
table importers, and db/pos/003_tabelas_carga.sql, the POS tables that they write or
search, from the files beside this script.

Usage: generate.py OUT   (the files are written under OUT at their repository paths)

importadores.tsv  method  table  code  request  key  failedkey  nulls  listname  listactive
    One row per importer pair Importa<method> / ImportaArquivo<method>. "table" is the
    status name, the alias and the POS table; "code" its table code in the catalogue
    (tools/gen/tabelas_carga); "request" full, incremental or branch (Serie asks for
    this terminal's series by branch and terminal itself, and is listed as full;
    ParametroCfgSistema does the same over the load's window, listed as incremental), or
    participant, participant-now, participant-branch (one participant's rows or all, by
    status, from the load's start to no end, to the run's time, or to no end and for this
    branch; such a table is set concluded only when all participants were asked for); "key" the
    ";"-separated members that find the row; "failedkey" the member recorded with a failed
    row; "nulls" the ";"-separated columns written as NULL when empty or "0"; "listname"
    and "listactive" the members the list text <table>Lista is made of (none when empty).
referencias.tsv   method  member  table  keycolumn  idcolumn  default  idmember  name  reject  rejectkey
    The references each importer resolves, in order: the key in "member" is looked up in
    "table" by "keycolumn", and "idcolumn" (or "default" when not found) is appended to the
    row as "idmember". "name" is the column the importer also reads the referred row's name
    from (none when empty). With "reject", a row whose id comes out 0 is refused with that
    message ("{}" stands for the row's key in "member"), recorded under the member
    "rejectkey" (the importer's "failedkey" when empty); the references are checked in order.
colunas.tsv       table  column  type  index
    The columns of the POS tables, in order, after the id column <table>Id. "index" yes
    gives the column an index of its own; the importers' keys get one each as well. Every
    table holds the row with id 1 that stands for none, except those of unicas.tsv.
colunas_produto.tsv  table  column  type  index
    The same for the product catalogue's tables (and the columns the product tables add to
    tables of colunas.tsv), written to db/pos/007_tabelas_produto.sql.
colunas_precos.tsv  table  column  type  index
    The same for the prices, promotions and discount campaigns, written to
    db/pos/008_precos_promocoes.sql.
unicas.tsv        table
    The tables that are never referred to as none (settings, formulas, addresses).
consumidor_final.tsv  member  kind  value
    The members, in order, of the row written for the store's final consumer whatever the
    back office sends for it. "kind": key (the row's key), text ("value" as it is), number
    and number64 ("value" as a 32- or 64-bit number), bool ("value" true or false), date
    (01/01/2000 as a date-time text), list (the list text of the row's name and active flag)
    or copy (the incoming row's member of that name).
sequencia.tsv     operation  object  code  window  filters  gate  legacy
    The table steps of a full class-based load run, in order (the first one only in a later
    load), written to src/dataload/sequencia_carga_dados.h. "object" Cfg, Par or Pro, the
    importer that owns the step; "window" none, start or start-end; "filters" the
    ";"-separated filters of branch, terminal, stock, active, status, user, balance, price,
    lot; "gate" none, C (configuration changed), P (products imported), PC (either), R (stock
    replicated) or later (later loads only). "legacy" how the older schema's run differs at
    that step (empty: not at all): start (asked before the sequence, not in it), internal
    (the internal rows deactivated first), plan (the choice plan's instalments and formula
    first), planfactor (named "planofator"), participants, deactivate (the importer
    deactivates what the file leaves out), firstuser (the first load's nickname filter),
    startonly (from the start, no active filter), planbranch (the branch's valid plans
    after), balance (the products' balances after), price (one query per active price
    table), couponuse (superseded coupon uses deactivated after) or noquery (no query).
dependencias.tsv  code  needs
    The tables whose rows need the rows of another (an address needs its participant, a price
    its product and price table), written to src/dataload/sequencia_carga_dados.h: when a run
    cannot finish "needs", the window of "code" is held back with it.
reimportacao.tsv  code  table  keyfilter  window  filters  owner  importer  arguments
    How a failed row of each table code is asked for again and written, written to
    src/dataload/reimportacao_carga_dados.h: "keyfilter" the query filter that carries the
    row's key (none: the whole table), "window" none, start or start-end, "filters" the
    ";"-separated terminal values sent (branch, terminal, stock), "owner" the importer object
    (C configuration, P participant, R product), "importer" its file operation and
    "arguments" what that operation takes after the file. A code not listed is never asked
    for again.
reimportacao_legado.tsv  code  operation
    The older schema's importer of a code of reimportacao.tsv whose operation is not
    "Importa" followed by what follows "ImportaArquivo" in "importer".
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import IDENTIFIER, DataError, cpp_string, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = "src/dataload/importadores_carga_dados.h"
SEQUENCE = "src/dataload/sequencia_carga_dados.h"
OBJECTS = {"Cfg": "ocConfiguracao", "Par": "ocParticipante", "Pro": "ocProduto"}
WINDOWS = {"none": "jcNenhuma", "start": "jcInicio", "start-end": "jcInicioFim"}
FILTERS = {"branch": "fcaFilial", "terminal": "fcaECF", "stock": "fcaEstoque", "active": "fcaAtivo",
           "status": "fcaStatusParticipante", "user": "fcaUsuario", "balance": "fcaSaldo", "price": "fcaPreco",
           "lot": "fcaLote"}
LEGACY = {"": "dlNenhuma", "start": "dlInicio", "internal": "dlInternas", "plan": "dlPlano",
          "planfactor": "dlPlanoFator", "participants": "dlParticipantes", "deactivate": "dlDesativa",
          "firstuser": "dlApelido", "startonly": "dlSoInicio", "planbranch": "dlPlanoFilial", "balance": "dlSaldo",
          "price": "dlPreco", "couponuse": "dlCupomUso", "noquery": "dlSemConsulta"}
GATES = {"none": "ptNenhuma", "C": "ptConfiguracao", "P": "ptProduto", "PC": "ptProdutoOuConfiguracao",
         "R": "ptReplicaEstoque", "later": "ptCargaPosterior"}
SCHEMA = "db/pos/003_tabelas_carga.sql"
REIMPORT = "src/dataload/reimportacao_carga_dados.h"
OWNERS = {"C": "Configuracao", "P": "Participante", "R": "Produto"}
REIMPORT_FILTERS = {"branch": "frFilial", "terminal": "frECF", "stock": "frEstoque"}
SCHEMA_PRODUCTS = "db/pos/007_tabelas_produto.sql"
SCHEMA_PRICES = "db/pos/008_precos_promocoes.sql"
REQUESTS = {"full": "fcCompleta", "incremental": "fcIncremental", "branch": "fcFilial",
            "participant": "fcParticipante", "participant-now": "fcParticipanteAtual",
            "participant-branch": "fcParticipanteFilial"}
FINAL_KINDS = {"key": "vcfChave", "text": "vcfTexto", "number": "vcfNumero", "number64": "vcfNumero64",
               "bool": "vcfLogico", "date": "vcfData", "list": "vcfLista", "copy": "vcfCopia"}


def catalogue_codes():
    codes = {}
    for r in tsv_records(os.path.join(HERE, "..", "tabelas_carga"), "tabelas.tsv",
                         ["code", "name", "description", "also", "lookup"]):
        codes[int(r["code"])] = {r["name"], r["also"]} - {""}
    return codes


def names(text, where):
    parts = [p for p in text.split(";") if p]
    for p in parts:
        if not IDENTIFIER.match(p):
            raise DataError(f"{where}: {p!r} is not a member name")
    return parts


def load():
    codes = catalogue_codes()
    importers = tsv_records(HERE, "importadores.tsv", ["method", "table", "code", "request", "key", "failedkey",
                                                       "nulls", "listname", "listactive"])
    seen = set()
    for r in importers:
        where = r["where"]
        if not IDENTIFIER.match(r["method"]) or not IDENTIFIER.match(r["table"]):
            raise DataError(f"{where}: method and table are identifiers")
        if r["method"] in seen:
            raise DataError(f"{where}: {r['method']} given twice")
        seen.add(r["method"])
        if not re.fullmatch(r"[1-9][0-9]*", r["code"]) or int(r["code"]) not in codes:
            raise DataError(f"{where}: code {r['code']} is not in the catalogue")
        if r["table"].lower() not in codes[int(r["code"])]:
            raise DataError(f"{where}: the catalogue does not name code {r['code']} {r['table'].lower()!r}")
        if r["request"] not in REQUESTS:
            raise DataError(f"{where}: request is one of {sorted(REQUESTS)}")
        if not names(r["key"], where):
            raise DataError(f"{where}: a key is needed")
        names(r["failedkey"], where)
        names(r["nulls"], where)
        if bool(r["listname"]) != bool(r["listactive"]):
            raise DataError(f"{where}: the list text needs both members")
    references = tsv_records(HERE, "referencias.tsv", ["method", "member", "table", "keycolumn", "idcolumn",
                                                        "default", "idmember", "name", "reject", "rejectkey"])
    for r in references:
        where = r["where"]
        if r["method"] not in seen:
            raise DataError(f"{where}: no importer {r['method']}")
        for c in ("member", "table", "keycolumn", "idcolumn", "idmember"):
            if not IDENTIFIER.match(r[c]):
                raise DataError(f"{where}: {c} is an identifier")
        if r["default"] not in ("0", "1"):
            raise DataError(f"{where}: the default id is 0 or 1")
        for c in ("name", "rejectkey"):
            if r[c] and not IDENTIFIER.match(r[c]):
                raise DataError(f"{where}: {c} is an identifier")
        if r["rejectkey"] and not r["reject"]:
            raise DataError(f"{where}: a reject key needs its message")
    columns = tsv_records(HERE, "colunas.tsv", ["table", "column", "type", "index"])
    products = tsv_records(HERE, "colunas_produto.tsv", ["table", "column", "type", "index"])
    prices = tsv_records(HERE, "colunas_precos.tsv", ["table", "column", "type", "index"])
    for r in columns + products + prices:
        if not IDENTIFIER.match(r["table"]) or not IDENTIFIER.match(r["column"]) or not r["type"]:
            raise DataError(f"{r['where']}: bad column")
        if r["index"] not in ("", "yes"):
            raise DataError(f"{r['where']}: index is yes or empty")
    single = {r["table"] for r in tsv_records(HERE, "unicas.tsv", ["table"])}
    return importers, references, columns, products, prices, single


def final_consumer():
    rows = tsv_records(HERE, "consumidor_final.tsv", ["member", "kind", "value"])
    seen = set()
    for r in rows:
        where = r["where"]
        if not IDENTIFIER.match(r["member"]) or r["member"] in seen:
            raise DataError(f"{where}: member must be a new identifier")
        seen.add(r["member"])
        if r["kind"] not in FINAL_KINDS:
            raise DataError(f"{where}: kind is one of {sorted(FINAL_KINDS)}")
        if r["kind"].startswith("number") and not re.fullmatch(r"-?[0-9]+", r["value"]):
            raise DataError(f"{where}: a number is needed")
        if r["kind"] == "bool" and r["value"] not in ("true", "false"):
            raise DataError(f"{where}: true or false")
    return rows


def header(importers, references, finals):
    out = [
        "// generated from tools/gen/importadores_carga by tools/gen/importadores_carga/generate.py; edit those, not this file",
        "#pragma once",
        "#include <array>",
        "#include <cstdint>",
        "#include <string_view>",
        "",
        "namespace vx::dataload {",
        "",
        "// How a table is asked for: no filter nor dates, the load's date window, or this branch",
        "// from the load's start date; or by participant (key and status) from the load's start to",
        "// no end, to the run's time, or to no end for this branch.",
        "enum TFormaConsultaCarga : uint8_t { " + ", ".join(REQUESTS.values()) + " };",
        "",
        "// A reference: the key in Membro looked up in Tabela by ColunaChave; ColunaId (Padrao when",
        "// the key is empty or not found) appended to the row as MembroId. ColunaNome: the referred",
        "// row's name the importer reads too. Rejeicao: the message refusing a row whose id is 0",
        "// (\"{}\" the row's key), recorded under ChaveRejeicao (the importer's ChaveFalha when empty).",
        "struct TReferenciaCarga {",
        "  std::string_view Membro, Tabela, ColunaChave, ColunaId;",
        "  int32_t Padrao;",
        "  std::string_view MembroId, ColunaNome, Rejeicao, ChaveRejeicao;",
        "};",
        "",
        "struct TImportadorCarga {",
        "  std::string_view Metodo;  // Importa<Metodo>",
        "  std::string_view Tabela;  // status name, alias and POS table",
        "  int32_t Codigo;",
        "  TFormaConsultaCarga Consulta;",
        "  std::string_view Chave, ChaveFalha, Nulos;",
        "  std::string_view ListaNome, ListaAtivo;  // the members of <Tabela>Lista; none when empty",
        "  uint16_t PrimeiraReferencia, Referencias;  // a range of kReferenciasCarga",
        "};",
        "",
    ]
    refs = []
    rows = []
    for imp in importers:
        mine = [r for r in references if r["method"] == imp["method"]]
        rows.append(f"    {{{cpp_string(imp['method'])}, {cpp_string(imp['table'])}, {imp['code']}, "
                    f"{REQUESTS[imp['request']]}, {cpp_string(imp['key'])}, {cpp_string(imp['failedkey'])}, "
                    f"{cpp_string(imp['nulls'])}, {cpp_string(imp['listname'])}, {cpp_string(imp['listactive'])}, "
                    f"{len(refs)}, {len(mine)}}},")
        refs += mine
    out.append(f"inline constexpr std::array<TReferenciaCarga, {len(refs)}> kReferenciasCarga{{{{")
    out += [f"    {{{cpp_string(r['member'])}, {cpp_string(r['table'])}, {cpp_string(r['keycolumn'])}, "
            f"{cpp_string(r['idcolumn'])}, {r['default']}, {cpp_string(r['idmember'])}, {cpp_string(r['name'])}, "
            f"{cpp_string(r['reject'])}, {cpp_string(r['rejectkey'])}}}," for r in refs]
    out += ["}};", ""]
    out.append(f"inline constexpr std::array<TImportadorCarga, {len(rows)}> kImportadoresCarga{{{{")
    out += rows
    out += ["}};", ""]
    out += ["// How a member of the final consumer's row gets its value.",
            "enum TValorConsumidorFinal : uint8_t { " + ", ".join(FINAL_KINDS.values()) + " };",
            "",
            "struct TMembroConsumidorFinal {",
            "  std::string_view Membro;",
            "  TValorConsumidorFinal Tipo;",
            "  std::string_view Valor;",
            "};",
            "",
            f"inline constexpr std::array<TMembroConsumidorFinal, {len(finals)}> kConsumidorFinalCarga{{{{"]
    out += [f"    {{{cpp_string(r['member'])}, {FINAL_KINDS[r['kind']]}, {cpp_string(r['value'])}}}," for r in finals]
    out += ["}};", "", "}  // namespace vx::dataload"]
    return out


def schema(importers, columns, single, every_column, title, later=frozenset()):
    """later: the tables that a later script extends, which then makes their key indexes."""
    out = [
        "-- generated from tools/gen/importadores_carga by tools/gen/importadores_carga/generate.py; edit those, not this file",
    ] + title + [
        "-- Applied again at every start: every statement is idempotent.",
        "SET client_min_messages = warning;",
    ]
    tables = []
    for c in columns:
        if c["table"] not in tables:
            tables.append(c["table"])
    keys = {imp["table"]: [k for k in imp["key"].split(";") if k] for imp in importers}
    for t in tables:
        mine = [c for c in columns if c["table"] == t]
        # The columns are added one by one so that a table made by an earlier script, or by an
        # earlier version of this one, gains the columns it lacks.
        out += ["", f"CREATE TABLE IF NOT EXISTS {t} (",
                f"  {t}Id bigint GENERATED BY DEFAULT AS IDENTITY (START WITH 2) PRIMARY KEY", ");"]
        if mine:
            out.append(f"ALTER TABLE {t}")
            out += [f"  ADD COLUMN IF NOT EXISTS {c['column']} {c['type']}" + ("," if i + 1 < len(mine) else ";")
                    for i, c in enumerate(mine)]
        for c in mine:
            if c["index"] == "yes":
                short = c["column"][len(t):] if c["column"].startswith(t) and len(c["column"]) > len(t) else c["column"]
                out.append(f"CREATE INDEX IF NOT EXISTS {t}_{short} ON {t} ({c['column']});")
        if t in keys and t not in later:
            known = {c["column"] for c in every_column if c["table"] == t} | {f"{t}Id"}
            missing = [k for k in keys[t] if k not in known]
            if missing:
                raise DataError(f"colunas.tsv: {t} lacks its key columns {missing}")
            indexed = {c["column"] for c in mine if c["index"] == "yes"} | {f"{t}Id"}
            if len(keys[t]) > 1 or keys[t][0] not in indexed:
                out.append(f"CREATE INDEX IF NOT EXISTS {t}_Chave ON {t} ({', '.join(keys[t])});")
        if t not in single:
            # Required texts without a default get an empty text in the placeholder row.
            required = [c["column"] for c in every_column if c["table"] == t
                        and "NOT NULL" in c["type"].upper() and "DEFAULT" not in c["type"].upper()]
            names = ", ".join([f"{t}Id"] + required)
            values = ", ".join(["1"] + ["''"] * len(required))
            out.append(f"INSERT INTO {t} ({names}) VALUES ({values}) ON CONFLICT DO NOTHING;")
    # A table that an earlier script made with a plain id column gets its ids generated too,
    # from past its highest id, since the load inserts rows without one.
    out += ["", "DO $$", "DECLARE t text;", "BEGIN",
            "  FOREACH t IN ARRAY ARRAY[" + ", ".join(f"'{t.lower()}'" for t in tables) + "] LOOP",
            "    IF NOT EXISTS (SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema()",
            "                   AND table_name = t AND column_name = t || 'id'",
            "                   AND (is_identity = 'YES' OR column_default IS NOT NULL)) THEN",
            "      EXECUTE format('ALTER TABLE %I ALTER COLUMN %I ADD GENERATED BY DEFAULT AS IDENTITY', t, t || 'id');",
            "      EXECUTE format('SELECT setval(pg_get_serial_sequence(%L, %L), (SELECT greatest(max(%I), 1) FROM %I))',",
            "                     t, t || 'id', t || 'id', t);",
            "    END IF;",
            "  END LOOP;",
            "END $$;"]
    return out


def filter_bits(text, known, where):
    """The ";"-separated filters of text as the C++ bit expression of their enumerators."""
    filters = [f for f in text.split(";") if f]
    for f in filters:
        if f not in known:
            raise DataError(f"{where}: filter {f!r} unknown")
    return " | ".join(known[f] for f in filters) or "0"


def sequence():
    codes = catalogue_codes()
    steps = tsv_records(HERE, "sequencia.tsv", ["operation", "object", "code", "window", "filters", "gate", "legacy"])
    out = [
        "// generated from tools/gen/importadores_carga by tools/gen/importadores_carga/generate.py; edit those, not this file",
        "#pragma once", "#include <array>", "#include <cstdint>", "#include <string_view>", "",
        "namespace vx::dataload {", "",
        "// The importer that owns a step.",
        "enum TObjetoCarga : uint8_t { " + ", ".join(OBJECTS.values()) + " };",
        "// The date window a step asks for: none, from the load's start, or from the start to the run's mark.",
        "enum TJanelaCarga : uint8_t { " + ", ".join(WINDOWS.values()) + " };",
        "// The filters a step adds, as bits.",
        "enum TFiltroCarga : uint16_t { " + ", ".join(f"{v} = {1 << i}" for i, v in enumerate(FILTERS.values())) + " };",
        "// When a step runs.",
        "enum TPortaCarga : uint8_t { " + ", ".join(GATES.values()) + " };",
        "// How the older schema's run differs at the step.",
        "enum TDiferencaLegado : uint8_t { " + ", ".join(LEGACY.values()) + " };", "",
        "struct TEtapaCarga {", "  std::string_view Operacao;", "  TObjetoCarga Objeto;", "  int32_t Codigo;",
        "  TJanelaCarga Janela;", "  uint16_t Filtros;", "  TPortaCarga Porta;",
        "  TDiferencaLegado Legado;", "};", "",
        f"inline constexpr std::array<TEtapaCarga, {len(steps)}> kSequenciaCarga{{{{",
    ]
    seen = set()
    for r in steps:
        where = r["where"]
        if not IDENTIFIER.match(r["operation"]) or r["operation"] in seen:
            raise DataError(f"{where}: operation must be a new identifier")
        seen.add(r["operation"])
        if (r["object"] not in OBJECTS or r["window"] not in WINDOWS or r["gate"] not in GATES
                or r["legacy"] not in LEGACY):
            raise DataError(f"{where}: object, window, gate or legacy difference unknown")
        if not re.fullmatch(r"[1-9][0-9]*", r["code"]) or int(r["code"]) not in codes:
            raise DataError(f"{where}: code {r['code']} is not in the catalogue")
        bits = filter_bits(r["filters"], FILTERS, where)
        out.append(f"    {{{cpp_string(r['operation'])}, {OBJECTS[r['object']]}, {r['code']}, "
                   f"{WINDOWS[r['window']]}, {bits}, {GATES[r['gate']]}, {LEGACY[r['legacy']]}}},")
    needs = tsv_records(HERE, "dependencias.tsv", ["code", "needs"])
    out += ["}};", "",
            "// A table whose rows need the rows of another: its window waits while that one cannot finish.",
            "struct TDependenciaCarga {", "  int32_t Codigo;", "  int32_t Precisa;", "};", "",
            f"inline constexpr std::array<TDependenciaCarga, {len(needs)}> kDependenciasCarga{{{{"]
    pairs = set()
    for r in needs:
        where = r["where"]
        for c in (r["code"], r["needs"]):
            if not re.fullmatch(r"[1-9][0-9]*", c) or int(c) not in codes:
                raise DataError(f"{where}: code {c} is not in the catalogue")
        if r["code"] == r["needs"] or (r["code"], r["needs"]) in pairs:
            raise DataError(f"{where}: a table needs another table, once")
        pairs.add((r["code"], r["needs"]))
        out.append(f"    {{{r['code']}, {r['needs']}}},")
    out += ["}};", "", "}  // namespace vx::dataload"]
    return out


def reimport():
    codes = catalogue_codes()
    rows = tsv_records(HERE, "reimportacao.tsv", ["code", "table", "keyfilter", "window", "filters", "owner",
                                                   "importer", "arguments"])
    out = [
        "// generated from tools/gen/importadores_carga by tools/gen/importadores_carga/generate.py; edit those, not this file",
        "#pragma once", "#include <array>", "#include <cstdint>", "#include <string_view>", "",
        "#include \"dataload/carga_participante.h\"", "#include \"dataload/carga_produto.h\"", "",
        "namespace vx::dataload {", "",
        "// The importer objects a failed row is written again with.",
        "struct TImportadoresReimportacao {",
        "  TServicoCargaConfiguracao& Configuracao;",
        "  TServicoCargaParticipante& Participante;",
        "  TServicoCargaProduto& Produto;",
        "};", "",
        "// The terminal's values a query sends, as bits.",
        "enum TFiltroReimportacao : uint8_t { " + ", ".join(f"{v} = {1 << i}" for i, v in enumerate(REIMPORT_FILTERS.values())) + " };", "",
        "// A table whose failed rows are asked for again: the key's filter (none: the whole",
        "// table), the date window, the terminal's filters and the file operation.",
        "struct TReimportacaoCarga {",
        "  int32_t Codigo;",
        "  std::string_view FiltroChave;",
        "  TJanelaReimportacao Janela;",
        "  uint8_t Filtros;",
        "  bool (*Importa)(TImportadoresReimportacao& pImportadores, const TArquivo* pArquivo);",
        "  // The older schema's importer of the table, by its operation name.",
        "  std::string_view OperacaoLegado;",
        "};", "",
        f"inline constexpr std::array<TReimportacaoCarga, {len(rows)}> kReimportacaoCarga{{{{",
    ]
    windows = {"none": "jrNenhuma", "start": "jrInicio", "start-end": "jrInicioFim"}
    out[out.index("// A table whose failed rows are asked for again: the key's filter (none: the whole"):0] = [
        "// The dates a query passes: none, the start only, or start and end.",
        "enum TJanelaReimportacao : uint8_t { " + ", ".join(windows.values()) + " };", ""]
    legacy = {}
    for r in tsv_records(HERE, "reimportacao_legado.tsv", ["code", "operation"]):
        if r["code"] in legacy or not IDENTIFIER.match(r["operation"]):
            raise DataError(f"{r['where']}: a code once, with an operation name")
        legacy[r["code"]] = r["operation"]
    if set(legacy) - {r["code"] for r in rows}:
        raise DataError("reimportacao_legado.tsv: a code that is not re-imported")
    seen = set()
    for r in rows:
        where = r["where"]
        if not re.fullmatch(r"[1-9][0-9]*", r["code"]) or int(r["code"]) not in codes or r["code"] in seen:
            raise DataError(f"{where}: code {r['code']} is not a new catalogue code")
        seen.add(r["code"])
        if r["table"] not in codes[int(r["code"])]:
            raise DataError(f"{where}: the catalogue does not name code {r['code']} {r['table']!r}")
        if r["keyfilter"] and not IDENTIFIER.match(r["keyfilter"]):
            raise DataError(f"{where}: the key filter is an identifier")
        if r["window"] not in windows or r["owner"] not in OWNERS or not IDENTIFIER.match(r["importer"]):
            raise DataError(f"{where}: window, owner or importer unknown")
        if not r["importer"].startswith("ImportaArquivo") and r["code"] not in legacy:
            raise DataError(f"{where}: no older-schema operation for {r['importer']}")
        operation = legacy.get(r["code"], "Importa" + r["importer"][len("ImportaArquivo"):])
        if r["arguments"] not in ("", '""', "false", "true"):
            raise DataError(f"{where}: arguments are an empty text or a boolean")
        bits = filter_bits(r["filters"], REIMPORT_FILTERS, where)
        args = "a" + (", " + r["arguments"] if r["arguments"] else "")
        out.append(f"    {{{r['code']}, {cpp_string(r['keyfilter'])}, {windows[r['window']]}, {bits},")
        out.append(f"     [](TImportadoresReimportacao& i, const TArquivo* a) {{ return i.{OWNERS[r['owner']]}.{r['importer']}({args}); }},")
        out.append(f"     {cpp_string(operation)}}},")
    out += ["}};", "",
            "// The row of a table code; null for a code the walk does not know.",
            "inline const TReimportacaoCarga* ReimportacaoDaTabela(int32_t pCodigo) {",
            "  for (const auto& r : kReimportacaoCarga)",
            "    if (r.Codigo == pCodigo) return &r;",
            "  return nullptr;",
            "}", "", "}  // namespace vx::dataload"]
    return out


def produce():
    importers, references, columns, products, prices, single = load()
    every = columns + products + prices
    return {HEADER: header(importers, references, final_consumer()),
            SCHEMA: schema(importers, columns, single, every,
                           ["-- The POS tables that the load's importers write or search. Each has its id, the row with",
                            "-- id 1 that stands for none, and an index on each column the load looks rows up by."],
                           {c["table"] for c in products + prices}),
            SCHEMA_PRICES: schema(importers, prices, single, every,
                                  ["-- The prices, price tables, promotions and discount campaigns with their triggers,",
                                   "-- rules and coupons. Each has its id, the row with id 1 that stands for none, and an",
                                   "-- index on each column the load looks rows up by."]),
            SCHEMA_PRODUCTS: schema(importers, products, single, every,
                                    ["-- The product catalogue's POS tables: products, their classes, stock and tax",
                                     "-- rates. Each has its id, the row with id 1 that stands for none, and an index",
                                     "-- on each column the load looks rows up by."]),
            SEQUENCE: sequence(),
            REIMPORT: reimport()}


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
