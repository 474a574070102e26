// generated from tools/gen/enums data (tables/partners.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_partners.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// One table serves both directions, so TipoParceiroToInt and TipoParceiroFromInt cannot drift
// apart. The element type is written out because std::to_array cannot deduce it from braced pairs.
constexpr auto kTEnumTipoParceiro_int = std::to_array<Entry<::vx::enums::TEnumTipoParceiro, int32_t>>({
    {TEnumTipoParceiro_Fisica, 0},
    {TEnumTipoParceiro_Juridica, 1},
    {TEnumTipoParceiro_Entidade, 2},
    {TEnumTipoParceiro_Especial, 3},
    {TEnumTipoParceiro_ME, 4},
    {TEnumTipoParceiro_Filial, 5},
});
// Evaluated while compiling, so a table that fails the check stops the build before a converter
// can use it.
static_assert(CoversAll(kTEnumTipoParceiro_int));

// Each text repeats the number from the integer table, as in "4 - M.E." for code 4. A changed code
// must be changed in both tables, because the assertions do not compare them with each other.
constexpr auto kTEnumTipoParceiro_desc = std::to_array<Entry<::vx::enums::TEnumTipoParceiro, std::string_view>>({
    {TEnumTipoParceiro_Fisica, "0 - Física"},
    {TEnumTipoParceiro_Juridica, "1 - Jurídica"},
    {TEnumTipoParceiro_Entidade, "2 - Entidade"},
    {TEnumTipoParceiro_Especial, "3 - Especial"},
    {TEnumTipoParceiro_ME, "4 - M.E."},
    {TEnumTipoParceiro_Filial, "5 - Filial"},
});
static_assert(CoversAll(kTEnumTipoParceiro_desc));

// The codes are text, not numbers, and must be distinct, since the same table is searched by code
// when reading.
constexpr auto kTEnumDetTipoParceiro_code = std::to_array<Entry<::vx::enums::TEnumDetTipoParceiro, std::string_view>>({
    {dtpGovernoEst, "E"},
    {dtpGovernoFed, "F"},
    {dtpGovernoMun, "M"},
    {dtpOutros, "O"},
    {dtpNulo, ""},
});
static_assert(CoversAll(kTEnumDetTipoParceiro_code));

constexpr auto kTEnumDetTipoParceiro_desc = std::to_array<Entry<::vx::enums::TEnumDetTipoParceiro, std::string_view>>({
    {dtpGovernoEst, "E - Governo Estadual"},
    {dtpGovernoFed, "F - Governo Federal"},
    {dtpGovernoMun, "M - Governo Municipal"},
    {dtpOutros, "O - Outros"},
    {dtpNulo, ""},
});
static_assert(CoversAll(kTEnumDetTipoParceiro_desc));

// Code 0 is a real entry here, ecIndefinido, and is also the fallback number of EstadoCivilToInt.
constexpr auto kTEnumEstadoCivil_int = std::to_array<Entry<::vx::enums::TEnumEstadoCivil, int32_t>>({
    {ecIndefinido, 0},
    {ecSolteiro, 1},
    {ecCasado, 2},
    {ecViuvo, 3},
    {ecDivorciado, 4},
    {ecUniaoEstavel, 5},
    {ecSeparado, 6},
});
static_assert(CoversAll(kTEnumEstadoCivil_int));

constexpr auto kTEnumEstadoCivil_desc = std::to_array<Entry<::vx::enums::TEnumEstadoCivil, std::string_view>>({
    {ecIndefinido, "0 - Indefinido"},
    {ecSolteiro, "1 - Solteiro"},
    {ecCasado, "2 - Casado"},
    {ecViuvo, "3 - Viúvo"},
    {ecDivorciado, "4 - Divorciado"},
    {ecUniaoEstavel, "5 - União estável"},
    {ecSeparado, "6 - Separado"},
});
static_assert(CoversAll(kTEnumEstadoCivil_desc));

constexpr auto kTEnumSexo_int = std::to_array<Entry<::vx::enums::TEnumSexo, int32_t>>({
    {sxNaoConhecido, 0},
    {sxMasculino, 1},
    {sxFeminino, 2},
});
static_assert(CoversAll(kTEnumSexo_int));

constexpr auto kTEnumSexo_desc = std::to_array<Entry<::vx::enums::TEnumSexo, std::string_view>>({
    {sxNaoConhecido, "0 - Não conhecido"},
    {sxMasculino, "1 - Masculino"},
    {sxFeminino, "2 - Feminino"},
});
static_assert(CoversAll(kTEnumSexo_desc));

// Codes start at 1, so 0 has no entry and reading it takes the fallback of
// ParceiroDenegadoFromInt.
constexpr auto kTEnumParceiroDenegado_int = std::to_array<Entry<::vx::enums::TEnumParceiroDenegado, int32_t>>({
    {TEnumParceiroDenegado_Nao, 1},
    {TEnumParceiroDenegado_Sim, 2},
    {TEnumParceiroDenegado_PermiteVendas, 3},
});
static_assert(CoversAll(kTEnumParceiroDenegado_int));

constexpr auto kTEnumParceiroDenegado_desc = std::to_array<Entry<::vx::enums::TEnumParceiroDenegado, std::string_view>>({
    {TEnumParceiroDenegado_Nao, "1 - Não"},
    {TEnumParceiroDenegado_Sim, "2 - Sim"},
    {TEnumParceiroDenegado_PermiteVendas, "3 - Sim. Permitir Vendas"},
});
static_assert(CoversAll(kTEnumParceiroDenegado_desc));

// The digit "0" is rpCliente and the letter "O" is rpMotorista, so mixing them up gives another
// valid relation instead of a failed lookup. Not every letter is an initial: "N" is the internal
// technician and "X" the external one.
constexpr auto kTEnumRelacaoParceiro_code = std::to_array<Entry<::vx::enums::TEnumRelacaoParceiro, std::string_view>>({
    {rpCliente, "0"},
    {rpFilial, "1"},
    {rpClienteTransportadora, "A"},
    {rpCartoes, "C"},
    {rpFornecedor, "F"},
    {rpIndicadorVenda, "I"},
    {rpMarca, "M"},
    {rpTecInterno, "N"},
    {rpMotorista, "O"},
    {rpRepresentante, "R"},
    {rpTransportador, "T"},
    {rpTecExterno, "X"},
});
static_assert(CoversAll(kTEnumRelacaoParceiro_code));

constexpr auto kTEnumRelacaoParceiro_desc = std::to_array<Entry<::vx::enums::TEnumRelacaoParceiro, std::string_view>>({
    {rpCliente, "0 - Todo parceiro é um Cliente"},
    {rpFilial, "1 - Filial"},
    {rpClienteTransportadora, "A - Cliente Transportadora"},
    {rpCartoes, "C - Cartões"},
    {rpFornecedor, "F - Fornecedor"},
    {rpIndicadorVenda, "I - Indicador Venda"},
    {rpMarca, "M - Marca"},
    {rpTecInterno, "N - Técnico Interno"},
    {rpMotorista, "O - Motorista"},
    {rpRepresentante, "R - Representante"},
    {rpTransportador, "T - Transportador"},
    {rpTecExterno, "X - Técnico Externo"},
});
static_assert(CoversAll(kTEnumRelacaoParceiro_desc));

// The retail entry comes first although its code "V" sorts after "A"; do not assume that the
// tables are ordered by code.
constexpr auto kTEnumTipoComercio_code = std::to_array<Entry<::vx::enums::TEnumTipoComercio, std::string_view>>({
    {TEnumTipoComercio_Varejo, "V"},
    {TEnumTipoComercio_Atacado, "A"},
});
static_assert(CoversAll(kTEnumTipoComercio_code));

constexpr auto kTEnumTipoComercio_desc = std::to_array<Entry<::vx::enums::TEnumTipoComercio, std::string_view>>({
    {TEnumTipoComercio_Varejo, "V - Varejo"},
    {TEnumTipoComercio_Atacado, "A - Atacado/Equiparado a Indústria"},
});
static_assert(CoversAll(kTEnumTipoComercio_desc));

}  // namespace

int32_t EnumsPartners::TipoParceiroToInt(::vx::enums::TEnumTipoParceiro pEnum) {
  // The fallback 0 is also the code of TEnumTipoParceiro_Fisica, so the caller cannot tell a
  // failed lookup from a real result.
  return To(kTEnumTipoParceiro_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumTipoParceiro EnumsPartners::TipoParceiroFromInt(int32_t pValor) {
  // A number outside the table, such as 9, gives TEnumTipoParceiro_Fisica. Writing that value back
  // stores 0, so the original 9 is lost; check the number first if it matters.
  return From(kTEnumTipoParceiro_int, pValor, OrElse<::vx::enums::TEnumTipoParceiro>::Give(TEnumTipoParceiro_Fisica));
}

std::string EnumsPartners::TipoParceiro(::vx::enums::TEnumTipoParceiro pEnum) {
  return ToText(kTEnumTipoParceiro_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPartners::DetTipoParceiroToStr(::vx::enums::TEnumDetTipoParceiro pEnum) {
  return ToText(kTEnumDetTipoParceiro_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumDetTipoParceiro EnumsPartners::DetTipoParceiroFromStr(std::string_view pValor) {
  // Unknown text ends up as dtpNulo, not as dtpOutros, which keeps an unrecognised code apart from
  // a deliberate "O".
  return FromText(kTEnumDetTipoParceiro_code, pValor, OrElse<::vx::enums::TEnumDetTipoParceiro>::Give(dtpNulo));
}

std::string EnumsPartners::DetTipoParceiro(::vx::enums::TEnumDetTipoParceiro pEnum) {
  return ToText(kTEnumDetTipoParceiro_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPartners::EstadoCivilToInt(::vx::enums::TEnumEstadoCivil pEnum) {
  return To(kTEnumEstadoCivil_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumEstadoCivil EnumsPartners::EstadoCivilFromInt(int32_t pValor) {
  // For example, 2 gives ecCasado, while 7 is past the last code and gives ecIndefinido, the same
  // result as a stored 0.
  return From(kTEnumEstadoCivil_int, pValor, OrElse<::vx::enums::TEnumEstadoCivil>::Give(ecIndefinido));
}

std::string EnumsPartners::EstadoCivil(::vx::enums::TEnumEstadoCivil pEnum) {
  return ToText(kTEnumEstadoCivil_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPartners::SexoToInt(::vx::enums::TEnumSexo pEnum) {
  return To(kTEnumSexo_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumSexo EnumsPartners::SexoFromInt(int32_t pValor) {
  // Codes other than 0, 1 and 2 give sxNaoConhecido, so unrecognised input is not taken for either
  // sex.
  return From(kTEnumSexo_int, pValor, OrElse<::vx::enums::TEnumSexo>::Give(sxNaoConhecido));
}

std::string EnumsPartners::Sexo(::vx::enums::TEnumSexo pEnum) {
  return ToText(kTEnumSexo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPartners::ParceiroDenegadoToInt(::vx::enums::TEnumParceiroDenegado pEnum) {
  // The fallback is 1, not 0 as in the other integer converters, because this table has no code 0.
  // The result is thus a number that ParceiroDenegadoFromInt can read back.
  return To(kTEnumParceiroDenegado_int, pEnum, OrElse<int32_t>::Give(1));
}

::vx::enums::TEnumParceiroDenegado EnumsPartners::ParceiroDenegadoFromInt(int32_t pValor) {
  // Both 0 and any number above 3 come out as TEnumParceiroDenegado_Nao, so an unset or unknown
  // code does not mark the partner as denied.
  return From(kTEnumParceiroDenegado_int, pValor, OrElse<::vx::enums::TEnumParceiroDenegado>::Give(TEnumParceiroDenegado_Nao));
}

std::string EnumsPartners::ParceiroDenegado(::vx::enums::TEnumParceiroDenegado pEnum) {
  return ToText(kTEnumParceiroDenegado_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPartners::RelacaoParceiroToStr(::vx::enums::TEnumRelacaoParceiro pEnum) {
  return ToText(kTEnumRelacaoParceiro_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumRelacaoParceiro EnumsPartners::RelacaoParceiroFromStr(std::string_view pValor) {
  // An unknown code such as "Z" is read as rpCliente. This agrees with the description of code
  // "0", which says that every partner is a customer, but it also means that rpCliente does not
  // prove the code was recognised.
  return FromText(kTEnumRelacaoParceiro_code, pValor, OrElse<::vx::enums::TEnumRelacaoParceiro>::Give(rpCliente));
}

std::string EnumsPartners::RelacaoParceiro(::vx::enums::TEnumRelacaoParceiro pEnum) {
  return ToText(kTEnumRelacaoParceiro_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPartners::TipoComercioToStr(::vx::enums::TEnumTipoComercio pEnum) {
  return ToText(kTEnumTipoComercio_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoComercio EnumsPartners::TipoComercioFromStr(std::string_view pValor) {
  // Only "A" leads to TEnumTipoComercio_Atacado by way of the table; a code without an entry gives
  // retail, the same result as "V".
  return FromText(kTEnumTipoComercio_code, pValor, OrElse<::vx::enums::TEnumTipoComercio>::Give(TEnumTipoComercio_Varejo));
}

std::string EnumsPartners::TipoComercio(::vx::enums::TEnumTipoComercio pEnum) {
  // The text is for display and carries more than the code, as in "A - Atacado/Equiparado a
  // Indústria". Do not pass it to TipoComercioFromStr, which searches the table of bare codes.
  return ToText(kTEnumTipoComercio_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
