#!/usr/bin/env python3
"""Writes the operations of the fiscal printer SOAP service (IVexollECFWS, class
TVexollECFWS) from operacoes.tsv beside this script: their declarations inside the class,
the bodies that are plain enough to be written as data, and the registration blocks whose
lines give the SOAP dispatch and the WSDL their operations, in interface order. The
interface is cut into blocks of BLOCK places, one file each.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

operacoes.tsv  posicao  operacao  retorno  parametros  corpo  falha
    One row per declared operation. "posicao" is the operation's fixed place in the
    interface (1 to 332); rows are in that order, and the places not yet declared stay free
    for the families still to come. "parametros" is the C++ parameter list: a value is an
    in parameter, a non-const reference a var one. "corpo" is what the operation does, every
    kind running under the service's lock and answering "falha" (default -1) on an error:
      Mao              written by hand in vexoll_ecf_ws.cpp
      Chama:statement  runs the statement and answers 1
      Le:expression    writes the expression into the one var parameter and answers 1
      Grava:place      stores the one in parameter into the place and answers 1
      Flag:expression  answers 1 when the expression is true, else 0
      Retorna:expr     answers the expression
      Altera:statement runs the statement on a copy of each var parameter, which is written
                       back (and answered 1) only when the statement succeeded
      Totais:TABELA    has the driver read the table's accumulated totals and answers the
                       number of entries
      Registro:TABELA  fills the one var record from the entry at the one int32_t parameter,
                       answering -3 when that index is outside the table (a negative one
                       without reading the table)
      Entrada:TABELA   the same without the -3: an index outside the table fails with the
                       list's own error
      Acha:expression  fills the one var record from the entry the look-up finds; finding
                       none fails and leaves the record as it came
      Lista:PREPARO TABELA ENTRADA [RESPOSTA]
                       writes the table's list text into the one var parameter. PREPARO is
                       Carrega (the component loads the table first when it is empty) or
                       LerTotais (the driver reads the totals first); ENTRADA names the entry
                       text (Taxa, Total, Descricao: Entrada<name> in the service); RESPOSTA
                       is Tamanho (answer the text's length in characters instead of 1) or
                       SemBarraFinal (drop the last "|"; an empty text leaves the parameter)
    TABELA is one of the driver's tables in TABELAS below; Registro and Entrada also take
    the lists of the day's closing data in TABELAS_RZ. An expression that names `ecf`
    works on the live component, as the table kinds always do: without one the operation
    fails with the component's absence.

resposta_comando.tsv  byte  texto
    How the printer's last answer is shown to the POS: the bytes that have a name of their
    own (texto is written as is; "\n" and "\r" stand for the line feed and the carriage
    return). Every other byte from 32 to 127 is shown as itself, any other as its value in
    decimal between brackets.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, tsv_rows, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = ("// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run "
          "tools/gen/ecf_service/generate.py, not this file")
COLUMNS = ["posicao", "operacao", "retorno", "parametros", "corpo", "falha"]
TOTAL = 332
BLOCK = 60  # places of the interface per generated file
NAME = re.compile(r"(ECF_[A-Za-z0-9_]+|GetMsgErro)\Z")
KINDS = ("Mao", "Chama", "Le", "Grava", "Flag", "Retorna", "Altera", "Totais", "Registro", "Entrada", "Acha", "Lista")
TABLE_KINDS = ("Totais", "Registro", "Entrada", "Acha", "Lista")
# The driver's tables: its getter (which loads a missing table through the component), the
# component's load and the driver's reading of the totals.
TABELAS = {
    "Aliquotas": ("GetAliquotas()", "CarregaAliquotas", "LerTotaisAliquota"),
    "FormasPagamento": ("GetFormasPagamentos()", "CarregaFormasPagamento", "LerTotaisFormaPagamento"),
    "ComprovantesNaoFiscais": ("GetComprovantesNaoFiscais()", "CarregaComprovantesNaoFiscais",
                               "LerTotaisComprovanteNaoFiscal"),
    "RelatoriosGerenciais": ("GetRelatoriosGerenciais()", "CarregaRelatoriosGerenciais",
                             "LerTotaisRelatoriosGerenciais"),
}
# The lists of the day's closing data, read as they stand (no load, no totals): only the
# record kinds take them.
TABELAS_RZ = {
    "RZNaoFiscais": "DadosReducaoZClass().TotalizadoresNaoFiscais",
    "RZICMS": "DadosReducaoZClass().ICMS",
    "RZRelatorios": "DadosReducaoZClass().RelatorioGerencial",
    "RZISSQN": "DadosReducaoZClass().ISSQN",
    "RZMeiosDePagamento": "DadosReducaoZClass().MeiosDePagamento",
}
ENTRADAS = ("Taxa", "Total", "Descricao")
RESPOSTAS = ("", "Tamanho", "SemBarraFinal")
RECORD = re.compile(r"std::shared_ptr<T[A-Za-z]+Rec>&\Z")
USES_COMPONENT = re.compile(r"\becf\b")
SERVICE_DIR = "src/fiscalprinter/service"


def split_params(text, where):
    """[(type, name, is_var)] of a C++ parameter list."""
    if not text.strip():
        return []
    out = []
    for part in text.split(","):
        m = re.fullmatch(r"\s*(.*?[\s&])([A-Za-z_][A-Za-z0-9_]*)\s*", part)
        if not m:
            raise DataError(f"{where}: bad parameter {part!r}")
        tipo = m.group(1).strip()
        is_var = tipo.endswith("&")
        if is_var and tipo.startswith("const "):
            raise DataError(f"{where}: write an in parameter by value, not as {tipo!r}")
        out.append((tipo, m.group(2), is_var))
    return out


def load():
    rows, names, last = [], set(), 0
    for number, cells in tsv_rows(os.path.join(HERE, "operacoes.tsv"), COLUMNS, "operacoes.tsv"):
        cells = cells + [""] * (len(COLUMNS) - len(cells))
        where = f"operacoes.tsv:{number}"
        posicao, nome, retorno, parametros, corpo, falha = cells
        if not posicao.isdigit() or not last < int(posicao) <= TOTAL:
            raise DataError(f"{where}: place {posicao!r} must follow {last} and be at most {TOTAL}")
        last = int(posicao)
        if not NAME.match(nome) or nome in names:
            raise DataError(f"{where}: bad or repeated operation name {nome!r}")
        names.add(nome)
        if not retorno:
            raise DataError(f"{where}: no result type")
        params = split_params(parametros, where)
        kind, _, arg = corpo.partition(":")
        if kind not in KINDS or (kind == "Mao") == bool(arg):
            raise DataError(f"{where}: unknown body {corpo!r}")
        if kind == "Le" and [p[2] for p in params] != [True]:
            raise DataError(f"{where}: Le needs exactly one var parameter")
        if kind == "Grava" and [p[2] for p in params] != [False]:
            raise DataError(f"{where}: Grava needs exactly one in parameter")
        check_table_kind(kind, arg, params, where)
        if kind == "Altera" and not any(p[2] for p in params):
            raise DataError(f"{where}: Altera needs a var parameter")
        if kind in ("Chama", "Le", "Grava", "Flag") + TABLE_KINDS + ("Altera",) and retorno != "int32_t":
            raise DataError(f"{where}: {kind} answers an int32_t")
        if retorno != "int32_t" and kind != "Mao" and not falha:
            raise DataError(f"{where}: a {retorno} result needs its failure value")
        rows.append({"posicao": last, "nome": nome, "retorno": retorno, "parametros": parametros,
                     "params": params, "kind": kind, "arg": arg, "falha": falha})
    return rows


def check_table_kind(kind, arg, params, where):
    if kind not in TABLE_KINDS:
        return
    records = [p for p in params if p[2] and RECORD.match(p[0])]
    if kind in ("Totais", "Registro", "Entrada"):
        if arg not in TABELAS and not (kind != "Totais" and arg in TABELAS_RZ):
            raise DataError(f"{where}: unknown table {arg!r}")
    if kind == "Totais" and params:
        raise DataError(f"{where}: Totais takes no parameter")
    if kind in ("Registro", "Entrada"):
        if len(params) != 2 or len(records) != 1 or not any(p[0] == "int32_t" and not p[2] for p in params):
            raise DataError(f"{where}: {kind} needs one var record and one int32_t index")
    if kind == "Acha" and (len(records) != 1 or sum(p[2] for p in params) != 1):
        raise DataError(f"{where}: Acha needs exactly one var parameter, a record")
    if kind == "Lista":
        words = arg.split()
        if not 3 <= len(words) <= 4 or words[0] not in ("Carrega", "LerTotais") or words[1] not in TABELAS \
                or words[2] not in ENTRADAS or (words[3:] or [""])[0] not in RESPOSTAS:
            raise DataError(f"{where}: bad list text {arg!r}")
        if [p[2] for p in params] != [True]:
            raise DataError(f"{where}: Lista needs exactly one var parameter")


def declarations(rows):
    out = [MARKER,
           "// The operations of IVexollECFWS in interface order, each after its fixed place;",
           "// included inside TVexollECFWS.", ""]
    for row in rows:
        out.append(f"  {row['retorno']} {row['nome']}({row['parametros']});  // {row['posicao']}")
    return "\n".join(out) + "\n"


def var_params(row):
    return [(tipo[:-1].strip(), nome) for tipo, nome, is_var in row["params"] if is_var]


def table_body(row):
    kind, arg, params = row["kind"], row["arg"], row["params"]
    if kind == "Totais":
        getter, _, totais = TABELAS[arg]
        return [f"ecf.ECF().{totais}();", f"return ecf.ECF().{getter}->Count();"]
    if kind == "Lista":
        words = arg.split() + [""]
        preparo, (getter, carrega, totais), entrada, resposta = words[0], TABELAS[words[1]], words[2], words[3]
        var = var_params(row)[0][1]
        lines = [f"if (ecf.ECF().{getter}->Count() == 0) ecf.{carrega}();" if preparo == "Carrega"
                 else f"ecf.ECF().{totais}();",
                 f"const std::string texto = TextoLista(*ecf.ECF().{getter}, "
                 f"[](const auto& e) {{ return Entrada{entrada}(e); }});"]
        if resposta == "SemBarraFinal":
            return lines + [f"if (!texto.empty()) {var} = texto.substr(0, texto.size() - 1);", "return 1;"]
        lines.append(f"{var} = texto;")
        return lines + (["return static_cast<int32_t>(core::Utf8Length(texto));"] if resposta == "Tamanho"
                        else ["return 1;"])
    record = next(nome for tipo, nome, is_var in params if is_var and RECORD.match(tipo))
    lines = [f'auto& registro = RegistroEnviado({record}, "{record}");']
    if kind == "Acha":
        return lines + [f"PreencheRegistro(registro, {arg});", "return 1;"]
    index = next(nome for tipo, nome, is_var in params if tipo == "int32_t" and not is_var)
    getter = TABELAS[arg][0] if arg in TABELAS else TABELAS_RZ[arg]
    if kind == "Registro":
        lines.append(f"if ({index} < 0) return -3;")
    lines.append(f"const auto lista = ecf.ECF().{getter};")
    if kind == "Registro":
        lines.append(f"if ({index} >= lista->Count()) return -3;")
    return lines + [f"PreencheRegistro(registro, (*lista)[{index}]);", "return 1;"]


def body(row):
    kind, arg = row["kind"], row["arg"]
    lines = []
    if USES_COMPONENT.search(arg) or kind in TABLE_KINDS:
        lines.append("DUVIvUZE& ecf = Componente();")
    if kind in TABLE_KINDS:
        lines += table_body(row)
    elif kind == "Altera":
        copies = var_params(row)
        statement = arg
        for tipo, nome in copies:
            lines.append(f"{tipo} {nome}_alterado = {nome};")
            statement = re.sub(rf"\b{nome}\b", f"{nome}_alterado", statement)
        lines.append(f"{statement};")
        lines += [f"{nome} = {nome}_alterado;" for _, nome in copies]
        lines.append("return 1;")
    elif kind == "Chama":
        lines += [f"{arg};", "return 1;"]
    elif kind == "Le":
        lines += [f"{row['params'][0][1]} = {arg};", "return 1;"]
    elif kind == "Grava":
        lines += [f"{arg} = {row['params'][0][1]};", "return 1;"]
    elif kind == "Flag":
        lines += [f"return ({arg}) ? 1 : 0;"]
    else:
        lines += [f"return {arg};"]
    return lines


def block_of(row):
    return (row["posicao"] - 1) // BLOCK + 1


def block_file(rows, number):
    first, last = (number - 1) * BLOCK + 1, min(number * BLOCK, TOTAL)
    out = [MARKER,
           f"// The operations of IVexollECFWS in places {first} to {last}: those written as data, and",
           "// the block that registers them in order.",
           '#include "fiscalprinter/service/vexoll_ecf_ws.h"', ""]
    if any("core::" in row["arg"] or "Tamanho" in row["arg"].split() for row in rows):
        out += ['#include "core/functions.h"', '#include "core/settings/format_settings.h"', ""]
    out += ["namespace vx::fiscalprinter {", ""]
    for row in rows:
        if row["kind"] == "Mao":
            continue
        out.append(f"{row['retorno']} TVexollECFWS::{row['nome']}({row['parametros']}) {{")
        out.append(f"  return Guarded([&]() -> {row['retorno']} {{")
        out += [f"    {line}" for line in body(row)]
        out.append("  }" + (f", {row['falha']});" if row["falha"] else ");"))
        out.append("}")
        out.append("")
    out.append(f"VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS{number}) {{")
    for row in rows:
        names = ", ".join(n for _, n, _ in row["params"])
        out.append(f"  VX_SOAP_OP({row['nome']}" + (f', "{names}");' if names else ");"))
    out.append("}")
    out.append("")
    out.append("}  // namespace vx::fiscalprinter")
    return "\n".join(out) + "\n"


def block_list(numbers):
    out = [MARKER,
           f"// The whole interface, block after block: each block holds {BLOCK} places of the interface's",
           "// order and lives in a file of its own, so that no file carries the whole interface.",
           '#include "fiscalprinter/service/vexoll_ecf_ws.h"', "",
           "namespace vx::fiscalprinter {", ""]
    for n in numbers:
        out.append(f"void OperacoesVexollECFWS{n}(platform::soap::Operations<TVexollECFWS>& operations);")
    out.append("")
    out.append("void OperacoesVexollECFWS(platform::soap::Operations<TVexollECFWS>& operations) {")
    for n in numbers:
        out.append(f"  OperacoesVexollECFWS{n}(operations);")
    out.append("}")
    out.append("")
    out.append("}  // namespace vx::fiscalprinter")
    return "\n".join(out) + "\n"


def byte_names():
    names = {}
    for number, cells in tsv_rows(os.path.join(HERE, "resposta_comando.tsv"), ["byte", "texto"],
                                  "resposta_comando.tsv"):
        where = f"resposta_comando.tsv:{number}"
        if len(cells) != 2 or not cells[0].isdigit() or not 0 <= int(cells[0]) <= 255 or int(cells[0]) in names:
            raise DataError(f"{where}: bad or repeated byte {cells[0]!r}")
        names[int(cells[0])] = cells[1].replace("\\n", "\n").replace("\\r", "\r")
    return names


def c_literal(text):
    out = ""
    for ch in text:
        if ch in '"\\':
            out += "\\" + ch
        elif 32 <= ord(ch) < 127:
            out += ch
        else:
            out += {"\n": "\\n", "\r": "\\r"}.get(ch, "\\x%02x" % ord(ch))
    return f'"{out}"'


def byte_table():
    names = byte_names()
    out = [MARKER.replace("operacoes.tsv", "resposta_comando.tsv"),
           "// What each byte of the printer's last answer is shown as, by the byte's value.",
           "inline constexpr const char* kRespostaComandoLegivel[256] = {"]
    for b in range(256):
        text = names.get(b, chr(b) if 32 <= b <= 127 else f"[{b}]")
        out.append(f"    {c_literal(text)},")
    out.append("};")
    return "\n".join(out) + "\n"


def produce():
    rows = load()
    files = {f"{SERVICE_DIR}/vexoll_ecf_ws_operacoes.inc": declarations(rows),
             f"{SERVICE_DIR}/vexoll_ecf_ws_resposta.inc": byte_table()}
    blocks = {}
    for row in rows:
        blocks.setdefault(block_of(row), []).append(row)
    for number, block_rows in blocks.items():
        files[f"{SERVICE_DIR}/vexoll_ecf_ws_operacoes_{number}.cpp"] = block_file(block_rows, number)
    files[f"{SERVICE_DIR}/vexoll_ecf_ws_operacoes.cpp"] = block_list(sorted(blocks))
    return files


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
