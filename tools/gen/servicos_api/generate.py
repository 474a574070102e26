#!/usr/bin/env python3
"""Writes the method tables of the API router (src/host/servicos_api.{h,cpp}) from the
two tables beside this script.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

apis.tsv     api  service  to_text
    One row per API, its method enumeration TEnumServicos_<api>, in declaration order.
    "service", when given, is the API's value in TEnumServicosAPI (1, 2, ...; 0 is the
    not-found value); "to_text" yes adds the reverse converter Servicos<api without T>ToStr.
methods.tsv  api  method  text  also
    One row per method, in the order of its enumeration: the identifier <api>_<method>.
    The method NaoEncontrado is the table's not-found value and has no text; any other
    method answers to its own name, or to "text" when given, and also to "also" when
    given. Matching is whole and ignores the case of ASCII letters.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, tsv_rows, write_lines  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
NOT_FOUND = "NaoEncontrado"
MARKER = ("// generated from tools/gen/servicos_api data (apis.tsv, methods.tsv); edit the data and run "
          "tools/gen/servicos_api/generate.py, not this file")


def read_tsv(name, columns):
    return [(number, cells + [""] * (len(columns) - len(cells)))
            for number, cells in tsv_rows(os.path.join(HERE, name), columns, name)]


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def load():
    apis = []
    for number, (api, service, to_text) in read_tsv("apis.tsv", ["api", "service", "to_text"]):
        where = f"apis.tsv:{number}"
        if not NAME.match(api) or not api.startswith("T"):
            raise DataError(f"{where}: bad API name {api!r}")
        if not re.fullmatch(r"([1-9][0-9]*)?", service) or to_text not in ("yes", "no"):
            raise DataError(f"{where}: service is empty or a number from 1, to_text is yes or no")
        if any(a["name"] == api for a in apis):
            raise DataError(f"{where}: {api} written twice")
        apis.append({"name": api, "service": int(service) if service else None, "to_text": to_text == "yes", "methods": []})
    numbers = sorted(a["service"] for a in apis if a["service"])
    if numbers != list(range(1, len(numbers) + 1)):
        raise DataError("apis.tsv: the service values must be 1, 2, ... each once")
    by_name = {a["name"]: a for a in apis}
    for number, (api, method, text, also) in read_tsv("methods.tsv", ["api", "method", "text", "also"]):
        where = f"methods.tsv:{number}"
        if api not in by_name:
            raise DataError(f"{where}: {api!r} is not in apis.tsv")
        if not NAME.match(method):
            raise DataError(f"{where}: bad method name {method!r}")
        methods = by_name[api]["methods"]
        if any(m[0] == method for m in methods):
            raise DataError(f"{where}: {api}_{method} written twice")
        if method == NOT_FOUND and (text or also):
            raise DataError(f"{where}: the not-found value has no text")
        methods.append((method, "" if method == NOT_FOUND else (text or method), also))
    for api in apis:
        names = [m[0] for m in api["methods"]]
        if NOT_FOUND not in names:
            raise DataError(f"{api['name']}: no {NOT_FOUND} method")
        if len(names) > 256:
            raise DataError(f"{api['name']}: more methods than uint8_t holds")
        texts = [t.upper() for _, text, also in api["methods"] for t in (text, also) if t]
        if len(set(texts)) != len(texts):
            raise DataError(f"{api['name']}: two methods answer to the same name")
    return apis


NUMBERS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
           "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"]


def services(apis):
    """The API names with a value in TEnumServicosAPI, in the order of their values."""
    return [a["name"] for a in sorted((a for a in apis if a["service"]), key=lambda a: a["service"])]


def converter(api):
    return "Servicos" + api["name"][1:]


def header(apis):
    service = services(apis)
    out = [MARKER,
           "#pragma once",
           "// The method tables of the API router: one enumeration per API name, whose value is the",
           "// ordinal of its identifier (prefix, underscore, method name), with the converters the",
           "// router uses. Method names match whole and without regard to ASCII letter case; a name",
           "// that matches none gives the table's not-found value. The reverse converters give the",
           "// method's text, and an empty text for the not-found value.",
           "#include <cstdint>",
           "#include <string>",
           "#include <string_view>",
           "",
           "namespace vx::host {",
           "",
           "// The API names the product family knows.",
           "enum TEnumServicosAPI : uint8_t {",
           f"  TEnumServicosAPI_{NOT_FOUND},"]
    out += [f"  TEnumServicosAPI_{name}," for name in service]
    out += ["};", ""]
    for api in apis:
        out.append(f"enum TEnumServicos_{api['name']} : uint8_t {{")
        out += [f"  {api['name']}_{method}," for method, _, _ in api["methods"]]
        out += ["};", ""]
    out += ["class EnumsServicosAPI {",
            " public:",
            "  EnumsServicosAPI() = delete;",
            "",
            "  // The API name (\"TConexaoAPI\"...); the not-found value and values outside the table",
            "  // raise EEnumeradorInvalido \"Enumerador inválido para TEnumServicos.\".",
            "  static std::string ServicosAPIToStr(TEnumServicosAPI pEnum);",
            f"  // Exact, case-sensitive comparison with the {NUMBERS[len(service)] if len(service) < len(NUMBERS) else len(service)} names; any other text raises",
            "  // EEnumeradorInvalido \"Valor de enumerador \\\"<text>\\\" inválido para TEnumServicos.\".",
            "  static TEnumServicosAPI ServicosAPIFromStr(std::string_view pValor);",
            ""]
    for api in apis:
        enum = f"TEnumServicos_{api['name']}"
        out.append(f"  static {enum} {converter(api)}FromStr(std::string_view pValor);")
        if api["to_text"]:
            out.append(f"  static std::string {converter(api)}ToStr({enum} pEnum);")
    out += ["};", "", "}  // namespace vx::host"]
    return out


def source(apis):
    service = services(apis)
    out = [MARKER,
           '#include "host/servicos_api.h"',
           "",
           "#include <array>",
           "#include <cstddef>",
           "",
           '#include "enums/enumerador_invalido.h"',
           '#include "platform/text.h"',
           "",
           "namespace vx::host {",
           "namespace {",
           "",
           "// One method of a table: its value and the texts that name it (an alternative text only",
           "// where a method answers to two names). The not-found value has no text.",
           "template <class E>",
           "struct Metodo {",
           "  E Id;",
           "  std::string_view Texto;",
           "  std::string_view Outro{};",
           "};",
           "",
           "// An empty text names nothing.",
           "bool Nomeia(std::string_view texto, std::string_view valor) {",
           "  return !texto.empty() && vx::platform::SameText(valor, texto);",
           "}",
           "",
           "// Every method of the enumeration once, in the order of its values.",
           "template <class E, size_t N>",
           "constexpr bool NaOrdem(const std::array<Metodo<E>, N>& tabela) {",
           "  for (size_t i = 0; i < N; ++i)",
           "    if (static_cast<size_t>(tabela[i].Id) != i) return false;",
           "  return true;",
           "}",
           "",
           "template <class E, size_t N>",
           "E DeTexto(const std::array<Metodo<E>, N>& tabela, std::string_view valor, E naoEncontrado) {",
           "  for (const auto& m : tabela)",
           "    if (Nomeia(m.Texto, valor) || Nomeia(m.Outro, valor)) return m.Id;",
           "  return naoEncontrado;",
           "}",
           "",
           "template <class E, size_t N>",
           "std::string ParaTexto(const std::array<Metodo<E>, N>& tabela, E id) {",
           "  for (const auto& m : tabela)",
           "    if (m.Id == id) return std::string(m.Texto);",
           "  return \"\";",
           "}",
           "",
           "constexpr auto kNomesAPI = std::to_array<std::string_view>({"]
    out += [f"    {literal(name)}," for name in service]
    out += ["});",
            f"static_assert(kNomesAPI.size() == TEnumServicosAPI_{service[-1]});",
            ""]
    for api in apis:
        name, methods = api["name"], api["methods"]
        out.append(f"constexpr auto k{name} = std::to_array<Metodo<TEnumServicos_{name}>>({{")
        for method, text, also in methods:
            extra = f", {literal(also)}" if also else ""
            out.append(f"    {{{name}_{method}, {literal(text)}{extra}}},")
        out += ["});",
                f"static_assert(k{name}.size() == {len(methods)} && NaOrdem(k{name}));",
                ""]
    out += ["}  // namespace",
            "",
            "std::string EnumsServicosAPI::ServicosAPIToStr(TEnumServicosAPI pEnum) {",
            f"  if (pEnum < TEnumServicosAPI_{service[0]} || pEnum > TEnumServicosAPI_{service[-1]})",
            "    throw enums::EEnumeradorInvalido(\"Enumerador inválido para TEnumServicos.\");",
            "  return std::string(kNomesAPI[pEnum - 1]);",
            "}",
            "",
            "TEnumServicosAPI EnumsServicosAPI::ServicosAPIFromStr(std::string_view pValor) {",
            "  for (size_t i = 0; i < kNomesAPI.size(); ++i)",
            "    if (pValor == kNomesAPI[i]) return static_cast<TEnumServicosAPI>(i + 1);",
            "  throw enums::EEnumeradorInvalido(\"Valor de enumerador \\\"\" + std::string(pValor) + \"\\\" inválido para TEnumServicos.\");",
            "}"]
    for api in apis:
        name = api["name"]
        enum = f"TEnumServicos_{name}"
        out += ["",
                f"{enum} EnumsServicosAPI::{converter(api)}FromStr(std::string_view pValor) {{",
                f"  return DeTexto(k{name}, pValor, {name}_{NOT_FOUND});",
                "}"]
        if api["to_text"]:
            out += ["",
                    f"std::string EnumsServicosAPI::{converter(api)}ToStr({enum} pEnum) {{",
                    f"  return ParaTexto(k{name}, pEnum);",
                    "}"]
    out += ["", "}  // namespace vx::host"]
    return out


def main():
    if len(sys.argv) != 2:
        print("usage: generate.py OUT", file=sys.stderr)
        return 2
    try:
        apis = load()
    except DataError as error:
        print(f"tools/gen/servicos_api: {error}", file=sys.stderr)
        return 1
    for path, lines in (("src/host/servicos_api.h", header(apis)), ("src/host/servicos_api.cpp", source(apis))):
        write_lines(sys.argv[1], path, lines)
    return 0


if __name__ == "__main__":
    sys.exit(main())
