// generated from the enumeration tables; edit the tables' source, not this file
#include "enums/enums_partners.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

constexpr Column<::vx::enums::TEnumTipoParceiro, int32_t, 6> kTEnumTipoParceiro_int = {{
    {TEnumTipoParceiro_Fisica, 0},
    {TEnumTipoParceiro_Juridica, 1},
    {TEnumTipoParceiro_Entidade, 2},
    {TEnumTipoParceiro_Especial, 3},
    {TEnumTipoParceiro_ME, 4},
    {TEnumTipoParceiro_Filial, 5},
}};

constexpr Column<::vx::enums::TEnumTipoParceiro, std::string_view, 6> kTEnumTipoParceiro_desc = {{
    {TEnumTipoParceiro_Fisica, "0 - Física"},
    {TEnumTipoParceiro_Juridica, "1 - Jurídica"},
    {TEnumTipoParceiro_Entidade, "2 - Entidade"},
    {TEnumTipoParceiro_Especial, "3 - Especial"},
    {TEnumTipoParceiro_ME, "4 - M.E."},
    {TEnumTipoParceiro_Filial, "5 - Filial"},
}};

constexpr Column<::vx::enums::TEnumDetTipoParceiro, std::string_view, 5> kTEnumDetTipoParceiro_code = {{
    {dtpGovernoEst, "E"},
    {dtpGovernoFed, "F"},
    {dtpGovernoMun, "M"},
    {dtpOutros, "O"},
    {dtpNulo, ""},
}};

constexpr Column<::vx::enums::TEnumDetTipoParceiro, std::string_view, 5> kTEnumDetTipoParceiro_desc = {{
    {dtpGovernoEst, "E - Governo Estadual"},
    {dtpGovernoFed, "F - Governo Federal"},
    {dtpGovernoMun, "M - Governo Municipal"},
    {dtpOutros, "O - Outros"},
    {dtpNulo, ""},
}};

constexpr Column<::vx::enums::TEnumEstadoCivil, int32_t, 7> kTEnumEstadoCivil_int = {{
    {ecIndefinido, 0},
    {ecSolteiro, 1},
    {ecCasado, 2},
    {ecViuvo, 3},
    {ecDivorciado, 4},
    {ecUniaoEstavel, 5},
    {ecSeparado, 6},
}};

constexpr Column<::vx::enums::TEnumEstadoCivil, std::string_view, 7> kTEnumEstadoCivil_desc = {{
    {ecIndefinido, "0 - Indefinido"},
    {ecSolteiro, "1 - Solteiro"},
    {ecCasado, "2 - Casado"},
    {ecViuvo, "3 - Viúvo"},
    {ecDivorciado, "4 - Divorciado"},
    {ecUniaoEstavel, "5 - União estável"},
    {ecSeparado, "6 - Separado"},
}};

constexpr Column<::vx::enums::TEnumSexo, int32_t, 3> kTEnumSexo_int = {{
    {sxNaoConhecido, 0},
    {sxMasculino, 1},
    {sxFeminino, 2},
}};

constexpr Column<::vx::enums::TEnumSexo, std::string_view, 3> kTEnumSexo_desc = {{
    {sxNaoConhecido, "0 - Não conhecido"},
    {sxMasculino, "1 - Masculino"},
    {sxFeminino, "2 - Feminino"},
}};

constexpr Column<::vx::enums::TEnumParceiroDenegado, int32_t, 3> kTEnumParceiroDenegado_int = {{
    {TEnumParceiroDenegado_Nao, 1},
    {TEnumParceiroDenegado_Sim, 2},
    {TEnumParceiroDenegado_PermiteVendas, 3},
}};

constexpr Column<::vx::enums::TEnumParceiroDenegado, std::string_view, 3> kTEnumParceiroDenegado_desc = {{
    {TEnumParceiroDenegado_Nao, "1 - Não"},
    {TEnumParceiroDenegado_Sim, "2 - Sim"},
    {TEnumParceiroDenegado_PermiteVendas, "3 - Sim. Permitir Vendas"},
}};

constexpr Column<::vx::enums::TEnumRelacaoParceiro, std::string_view, 12> kTEnumRelacaoParceiro_code = {{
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
}};

constexpr Column<::vx::enums::TEnumRelacaoParceiro, std::string_view, 12> kTEnumRelacaoParceiro_desc = {{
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
}};

constexpr Column<::vx::enums::TEnumTipoComercio, std::string_view, 2> kTEnumTipoComercio_code = {{
    {TEnumTipoComercio_Varejo, "V"},
    {TEnumTipoComercio_Atacado, "A"},
}};

constexpr Column<::vx::enums::TEnumTipoComercio, std::string_view, 2> kTEnumTipoComercio_desc = {{
    {TEnumTipoComercio_Varejo, "V - Varejo"},
    {TEnumTipoComercio_Atacado, "A - Atacado/Equiparado a Indústria"},
}};

}  // namespace

int32_t EnumsPartners::TipoParceiroToInt(::vx::enums::TEnumTipoParceiro pEnum) {
  return To(kTEnumTipoParceiro_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumTipoParceiro EnumsPartners::TipoParceiroFromInt(int32_t pValor) {
  return From(kTEnumTipoParceiro_int, pValor, OrElse<::vx::enums::TEnumTipoParceiro>::Give(TEnumTipoParceiro_Fisica));
}

std::string EnumsPartners::TipoParceiro(::vx::enums::TEnumTipoParceiro pEnum) {
  return ToText(kTEnumTipoParceiro_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPartners::DetTipoParceiroToStr(::vx::enums::TEnumDetTipoParceiro pEnum) {
  return ToText(kTEnumDetTipoParceiro_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumDetTipoParceiro EnumsPartners::DetTipoParceiroFromStr(std::string_view pValor) {
  return FromText(kTEnumDetTipoParceiro_code, pValor, OrElse<::vx::enums::TEnumDetTipoParceiro>::Give(dtpNulo));
}

std::string EnumsPartners::DetTipoParceiro(::vx::enums::TEnumDetTipoParceiro pEnum) {
  return ToText(kTEnumDetTipoParceiro_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPartners::EstadoCivilToInt(::vx::enums::TEnumEstadoCivil pEnum) {
  return To(kTEnumEstadoCivil_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumEstadoCivil EnumsPartners::EstadoCivilFromInt(int32_t pValor) {
  return From(kTEnumEstadoCivil_int, pValor, OrElse<::vx::enums::TEnumEstadoCivil>::Give(ecIndefinido));
}

std::string EnumsPartners::EstadoCivil(::vx::enums::TEnumEstadoCivil pEnum) {
  return ToText(kTEnumEstadoCivil_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPartners::SexoToInt(::vx::enums::TEnumSexo pEnum) {
  return To(kTEnumSexo_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumSexo EnumsPartners::SexoFromInt(int32_t pValor) {
  return From(kTEnumSexo_int, pValor, OrElse<::vx::enums::TEnumSexo>::Give(sxNaoConhecido));
}

std::string EnumsPartners::Sexo(::vx::enums::TEnumSexo pEnum) {
  return ToText(kTEnumSexo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPartners::ParceiroDenegadoToInt(::vx::enums::TEnumParceiroDenegado pEnum) {
  return To(kTEnumParceiroDenegado_int, pEnum, OrElse<int32_t>::Give(1));
}

::vx::enums::TEnumParceiroDenegado EnumsPartners::ParceiroDenegadoFromInt(int32_t pValor) {
  return From(kTEnumParceiroDenegado_int, pValor, OrElse<::vx::enums::TEnumParceiroDenegado>::Give(TEnumParceiroDenegado_Nao));
}

std::string EnumsPartners::ParceiroDenegado(::vx::enums::TEnumParceiroDenegado pEnum) {
  return ToText(kTEnumParceiroDenegado_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPartners::RelacaoParceiroToStr(::vx::enums::TEnumRelacaoParceiro pEnum) {
  return ToText(kTEnumRelacaoParceiro_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumRelacaoParceiro EnumsPartners::RelacaoParceiroFromStr(std::string_view pValor) {
  return FromText(kTEnumRelacaoParceiro_code, pValor, OrElse<::vx::enums::TEnumRelacaoParceiro>::Give(rpCliente));
}

std::string EnumsPartners::RelacaoParceiro(::vx::enums::TEnumRelacaoParceiro pEnum) {
  return ToText(kTEnumRelacaoParceiro_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPartners::TipoComercioToStr(::vx::enums::TEnumTipoComercio pEnum) {
  return ToText(kTEnumTipoComercio_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoComercio EnumsPartners::TipoComercioFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoComercio_code, pValor, OrElse<::vx::enums::TEnumTipoComercio>::Give(TEnumTipoComercio_Varejo));
}

std::string EnumsPartners::TipoComercio(::vx::enums::TEnumTipoComercio pEnum) {
  return ToText(kTEnumTipoComercio_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
