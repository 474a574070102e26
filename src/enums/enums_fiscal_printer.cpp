// generated from tools/gen/enums data (tables/fiscal_printer.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_fiscal_printer.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// The codes cannot be derived from the identifiers: some join words, as in "EMITIRPREVENDA",
// others use underscores, and some shorten, as fpGerarArquivo1704 does to "GERAR_ARQ_1704". This
// table is the link between the two, and it serves both directions, so two rows must not share a
// code.
constexpr auto kTEnumFuncionalidadePAFECF_code = std::to_array<Entry<::vx::enums::TEnumFuncionalidadePAFECF, std::string_view>>({
    {fpNaoDefinida, ""},
    {fpExigePAFECF, "EXIGEPAF"},
    {fpEmitirDAVNaoFiscal, "EMITIRDAVNAOFISCAL"},
    {fpEmitirPreVenda, "EMITIRPREVENDA"},
    {fpRegistrarNotaManual, "REGISTRARNOTAMANUAL"},
    {fpGerarEspelhoMFD, "GERAR_ESPELHO_MFD"},
    {fpGerarVendasIdentificadas, "GERAR_VENDAS_IDENTIFICADAS"},
    {fpGerarArquivo1704, "GERAR_ARQ_1704"},
    {fpBloquearNFNaoManualECFForaFuncionamento, "BLOQUEAR_NF_ECF_FORA"},
    {fpGerarLeituraMFD, "GERAR_LEITURA_MFD"},
    {fpGerarFiscoReducaoZ, "GERAR_FISCO_REDUCAO_Z"},
    {fpBloquearFiscoReducaoZ, "BLOQUEAR_FISCO_REDUCAO_Z"},
    {fpGerarFiscoEstoque, "GERAR_FISCO_ESTOQUE"},
    {fpGerarAutoRegistrosPAFECF, "GERAR_AUTO_REGISTROS_PAFECF"},
    {fpPermitirTrocoTEF, "PERMITIR_TROCO_TEF"},
});
// Checked while compiling, so a table that fails CoversAll stops the build instead of sending a
// known enumerator to the fallback at run time.
static_assert(CoversAll(kTEnumFuncionalidadePAFECF_code));

// Portuguese texts for display, kept apart from the codes so that wording can change without
// affecting what FuncionalidadePAFECFFromStr accepts. Accented letters take more than one byte in
// UTF-8, so a view's size is not its letter count.
constexpr auto kTEnumFuncionalidadePAFECF_desc = std::to_array<Entry<::vx::enums::TEnumFuncionalidadePAFECF, std::string_view>>({
    {fpNaoDefinida, "Requisito Inválido/Não Definido"},
    {fpExigePAFECF, "Exige PAF-ECF"},
    {fpEmitirDAVNaoFiscal, "Permitir impressão de DAV em impressora não fiscal para os estados"},
    {fpEmitirPreVenda, "Permitir impressão de número de pré-venda para os estados"},
    {fpRegistrarNotaManual, "Permitir registrar nota manual para os estados"},
    {fpGerarEspelhoMFD, "Define se gera arquivo Espelho MFD do Menu Fiscal"},
    {fpGerarVendasIdentificadas, "Define se gera arquivo Vendas Identificadas pelo CPF/CNPJ do Menu Fiscal"},
    {fpGerarArquivo1704, "Define se gera arquivo Arq 17/04 do Menu Fiscal"},
    {fpBloquearNFNaoManualECFForaFuncionamento, "Bloqueia a emissão de NF (não manual) com ECF fora de funcionamento"},
    {fpGerarLeituraMFD, "Define se gera leitura da memória fiscal automaticamente na primeira Redução Z de cada mês"},
    {fpGerarFiscoReducaoZ, "Define geração e transmissão do arquivo FISCO-REDUÇÃO-Z"},
    {fpBloquearFiscoReducaoZ, "Bloqueia PAF até transmissões pendentes do arquivo FISCO-REDUÇÃO-Z sejam enviadas"},
    {fpGerarFiscoEstoque, "Define geração e transmissão do arquivo FISCO-ESTOQUE"},
    {fpGerarAutoRegistrosPAFECF, "Define geração automática do arquivo Registros do PAF-ECF"},
    {fpPermitirTrocoTEF, "Permitir Troco com TEF"},
});
static_assert(CoversAll(kTEnumFuncionalidadePAFECF_desc));

// Only a code table exists for this type, as the profile letter is its own label.
constexpr auto kTEnumPerfil_code = std::to_array<Entry<::vx::enums::TEnumPerfil, std::string_view>>({
    {pPerfil_NaoDefinido, ""},
    {pPerfil_T, "T"},
    {pPerfil_V, "V"},
    {pPerfil_W, "W"},
});
static_assert(CoversAll(kTEnumPerfil_code));

// Codes must be compared whole, since some begin with others: "E" is required, while "EUF" is
// rpExigidoUF. "ND" is a code in its own right for rpNaoDefinido and differs from rpNulo.
constexpr auto kTEnumRequisitoPerfil_code = std::to_array<Entry<::vx::enums::TEnumRequisitoPerfil, std::string_view>>({
    {rpNulo, ""},
    {rpExigido, "E"},
    {rpExigidoUF, "EUF"},
    {rpNaoExigido, "NE"},
    {rpAceito, "A"},
    {rpNaoAceito, "NAC"},
    {rpNaoDefinido, "ND"},
    {rpNaoExistenteER, "?"},
});
static_assert(CoversAll(kTEnumRequisitoPerfil_code));

// These numbers differ from the enumerator values, so a cast is no substitute for the table.
// TEnumCodigoOperacaoBlocoX_Ok has the value 1 but the code 0, and code 1 means XMLInvalido; 9999
// would not even fit the uint8_t behind the enum.
constexpr auto kTEnumCodigoOperacaoBlocoX_int = std::to_array<Entry<::vx::enums::TEnumCodigoOperacaoBlocoX, int32_t>>({
    {TEnumCodigoOperacaoBlocoX_NaoDefinido, -1},
    {TEnumCodigoOperacaoBlocoX_Ok, 0},
    {TEnumCodigoOperacaoBlocoX_XMLInvalido, 1},
    {TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado, 2},
    {TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao, 3},
    {TEnumCodigoOperacaoBlocoX_ErroInesperado, 9999},
});
static_assert(CoversAll(kTEnumCodigoOperacaoBlocoX_int));

constexpr auto kTEnumCodigoOperacaoBlocoX_desc = std::to_array<Entry<::vx::enums::TEnumCodigoOperacaoBlocoX, std::string_view>>({
    {TEnumCodigoOperacaoBlocoX_NaoDefinido, "Não Definido"},
    {TEnumCodigoOperacaoBlocoX_Ok, "OK"},
    {TEnumCodigoOperacaoBlocoX_XMLInvalido, "XML inválido"},
    {TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado, "Recibo não encontrado"},
    {TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao, "Não possui permissão de acesso ao recibo"},
    {TEnumCodigoOperacaoBlocoX_ErroInesperado, "Ocorreu um erro inesperado"},
});
static_assert(CoversAll(kTEnumCodigoOperacaoBlocoX_desc));

// Shifted by one against the enumerators: Aguardando is enumerator 1 with code 0, Sucesso is 2
// with code 1. Casting a received 1 would give Aguardando for a file that succeeded.
constexpr auto kTEnumCodigoProcessamentoBlocoX_int = std::to_array<Entry<::vx::enums::TEnumCodigoProcessamentoBlocoX, int32_t>>({
    {TEnumCodigoProcessamentoBlocoX_NaoDefinido, -1},
    {TEnumCodigoProcessamentoBlocoX_Aguardando, 0},
    {TEnumCodigoProcessamentoBlocoX_Sucesso, 1},
    {TEnumCodigoProcessamentoBlocoX_Erro, 2},
    {TEnumCodigoProcessamentoBlocoX_Cancelado, 3},
});
static_assert(CoversAll(kTEnumCodigoProcessamentoBlocoX_int));

// Has a row for each state, so the "Não Definido" passed as fallback by the converter concerns
// values outside the enum.
constexpr auto kTEnumCodigoProcessamentoBlocoX_desc = std::to_array<Entry<::vx::enums::TEnumCodigoProcessamentoBlocoX, std::string_view>>({
    {TEnumCodigoProcessamentoBlocoX_NaoDefinido, "Não Definido"},
    {TEnumCodigoProcessamentoBlocoX_Aguardando, "Aguardando"},
    {TEnumCodigoProcessamentoBlocoX_Sucesso, "Sucesso"},
    {TEnumCodigoProcessamentoBlocoX_Erro, "Erro"},
    {TEnumCodigoProcessamentoBlocoX_Cancelado, "Cancelado"},
});
static_assert(CoversAll(kTEnumCodigoProcessamentoBlocoX_desc));

constexpr auto kTEnumECFArredondaTrunca_code = std::to_array<Entry<::vx::enums::TEnumECFArredondaTrunca, std::string_view>>({
    {TEnumECFArredondaTruncaNulo, ""},
    {TEnumECFArredondaTruncaArredonda, "A"},
    {TEnumECFArredondaTruncaTrunca, "T"},
});
static_assert(CoversAll(kTEnumECFArredondaTrunca_code));

// The display text repeats the code before the word, "A - Arredonda"; it is not accepted as a
// code, for which the table above has just the letter.
constexpr auto kTEnumECFArredondaTrunca_desc = std::to_array<Entry<::vx::enums::TEnumECFArredondaTrunca, std::string_view>>({
    {TEnumECFArredondaTruncaNulo, ""},
    {TEnumECFArredondaTruncaArredonda, "A - Arredonda"},
    {TEnumECFArredondaTruncaTrunca, "T - Trunca"},
});
static_assert(CoversAll(kTEnumECFArredondaTrunca_desc));

}  // namespace

std::string EnumsFiscalPrinter::FuncionalidadePAFECFToStr(::vx::enums::TEnumFuncionalidadePAFECF pEnum) {
  // The enum's underlying type is uint8_t, so a cast can produce a value such as 200 that has no
  // row. The fallback covers that case.
  return ToText(kTEnumFuncionalidadePAFECF_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumFuncionalidadePAFECF EnumsFiscalPrinter::FuncionalidadePAFECFFromStr(std::string_view pValor) {
  // An unknown code is not reported as an error: it becomes fpNaoDefinida, so the caller has to
  // test for that value if it must notice a misspelt code.
  return FromText(kTEnumFuncionalidadePAFECF_code, pValor, OrElse<::vx::enums::TEnumFuncionalidadePAFECF>::Give(fpNaoDefinida));
}

std::string EnumsFiscalPrinter::FuncionalidadePAFECF(::vx::enums::TEnumFuncionalidadePAFECF pEnum) {
  // Same call as in FuncionalidadePAFECFToStr but on the description table; the result is meant
  // for reading and does not convert back through FuncionalidadePAFECFFromStr.
  return ToText(kTEnumFuncionalidadePAFECF_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsFiscalPrinter::FuncionalidadePAFECFGetList() {
  // kIdentifiers supplies the enumerators, the two tables the code and description of each. The
  // list is passed whole, so fpNaoDefinida is not filtered out here.
  return List(EnumInfo<::vx::enums::TEnumFuncionalidadePAFECF>::kIdentifiers, kTEnumFuncionalidadePAFECF_code, kTEnumFuncionalidadePAFECF_desc);
}

std::string EnumsFiscalPrinter::PerfilToStr(::vx::enums::TEnumPerfil pEnum) {
  return ToText(kTEnumPerfil_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumPerfil EnumsFiscalPrinter::PerfilFromStr(std::string_view pValor) {
  // A letter other than T, V or W ends as pPerfil_NaoDefinido, without an error.
  return FromText(kTEnumPerfil_code, pValor, OrElse<::vx::enums::TEnumPerfil>::Give(pPerfil_NaoDefinido));
}

std::string EnumsFiscalPrinter::RequisitoPerfilToStr(::vx::enums::TEnumRequisitoPerfil pEnum) {
  return ToText(kTEnumRequisitoPerfil_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumRequisitoPerfil EnumsFiscalPrinter::RequisitoPerfilFromStr(std::string_view pValor) {
  // Unknown text falls back to rpNulo and not to rpNaoDefinido, so a stored "ND" stays
  // distinguishable from a code that was not recognised.
  return FromText(kTEnumRequisitoPerfil_code, pValor, OrElse<::vx::enums::TEnumRequisitoPerfil>::Give(rpNulo));
}

int32_t EnumsFiscalPrinter::CodigoOperacaoBlocoXToInt(::vx::enums::TEnumCodigoOperacaoBlocoX pEnum) {
  // The fallback equals the code of NaoDefinido, so -1 can mean either that enumerator or a value
  // outside the enum.
  return To(kTEnumCodigoOperacaoBlocoX_int, pEnum, OrElse<int32_t>::Give(-1));
}

::vx::enums::TEnumCodigoOperacaoBlocoX EnumsFiscalPrinter::CodigoOperacaoBlocoXFromInt(int32_t pValor) {
  // A code without a row, for example 4, becomes NaoDefinido. The original number is lost, so log
  // or keep pValor first if it matters.
  return From(kTEnumCodigoOperacaoBlocoX_int, pValor, OrElse<::vx::enums::TEnumCodigoOperacaoBlocoX>::Give(TEnumCodigoOperacaoBlocoX_NaoDefinido));
}

std::string EnumsFiscalPrinter::CodigoOperacaoBlocoX(::vx::enums::TEnumCodigoOperacaoBlocoX pEnum) {
  return ToText(kTEnumCodigoOperacaoBlocoX_desc, pEnum, OrElse<std::string_view>::Give("Não Definido"));
}

int32_t EnumsFiscalPrinter::CodigoProcessamentoBlocoXToInt(::vx::enums::TEnumCodigoProcessamentoBlocoX pEnum) {
  return To(kTEnumCodigoProcessamentoBlocoX_int, pEnum, OrElse<int32_t>::Give(-1));
}

::vx::enums::TEnumCodigoProcessamentoBlocoX EnumsFiscalPrinter::CodigoProcessamentoBlocoXFromInt(int32_t pValor) {
  // Codes run from -1 to 3; a 4 gives NaoDefinido, which must not be read as still waiting, since
  // Aguardando has its own code 0.
  return From(kTEnumCodigoProcessamentoBlocoX_int, pValor, OrElse<::vx::enums::TEnumCodigoProcessamentoBlocoX>::Give(TEnumCodigoProcessamentoBlocoX_NaoDefinido));
}

std::string EnumsFiscalPrinter::CodigoProcessamentoBlocoX(::vx::enums::TEnumCodigoProcessamentoBlocoX pEnum) {
  return ToText(kTEnumCodigoProcessamentoBlocoX_desc, pEnum, OrElse<std::string_view>::Give("Não Definido"));
}

std::string EnumsFiscalPrinter::ECFArredondaTruncaToStr(::vx::enums::TEnumECFArredondaTrunca pEnum) {
  return ToText(kTEnumECFArredondaTrunca_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumECFArredondaTrunca EnumsFiscalPrinter::ECFArredondaTruncaFromStr(std::string_view pValor) {
  // The one parser here that uses Fail instead of Give: an unknown letter such as "X" is treated
  // as a failure with Message::kValue and is not turned into TEnumECFArredondaTruncaNulo. Callers
  // cannot rely on a neutral result for bad input.
  return FromText(kTEnumECFArredondaTrunca_code, pValor, OrElse<::vx::enums::TEnumECFArredondaTrunca>::Fail(Message::kValue));
}

std::string EnumsFiscalPrinter::ECFArredondaTrunca(::vx::enums::TEnumECFArredondaTrunca pEnum) {
  return ToText(kTEnumECFArredondaTrunca_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
