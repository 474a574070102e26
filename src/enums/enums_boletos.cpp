// generated from the enumeration tables; edit the tables' source, not this file
#include "enums/enums_boletos.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

constexpr Column<::vx::enums::TEnumAcaoTituloBancario, std::string_view, 7> kTEnumAcaoTituloBancario_code = {{
    {TEnumAcaoTituloBancario_Incluir, "A"},
    {TEnumAcaoTituloBancario_Cancelar, "C"},
    {TEnumAcaoTituloBancario_PagarEmCarteira, "P"},
    {TEnumAcaoTituloBancario_Consistir, "I"},
    {TEnumAcaoTituloBancario_AlterarValores, "V"},
    {TEnumAcaoTituloBancario_AlterarData, "D"},
    {TEnumAcaoTituloBancario_AlterarValor, "V"},
}};

constexpr Column<::vx::enums::TEnumAcaoTituloBancario, std::string_view, 6> kTEnumAcaoTituloBancario_AcaoTituloBancarioFromStr = {{
    {TEnumAcaoTituloBancario_Incluir, "A"},
    {TEnumAcaoTituloBancario_Cancelar, "C"},
    {TEnumAcaoTituloBancario_PagarEmCarteira, "P"},
    {TEnumAcaoTituloBancario_Consistir, "I"},
    {TEnumAcaoTituloBancario_AlterarValores, "V"},
    {TEnumAcaoTituloBancario_AlterarData, "D"},
}};

constexpr Column<::vx::enums::TEnumAcaoTituloBancario, std::string_view, 7> kTEnumAcaoTituloBancario_desc = {{
    {TEnumAcaoTituloBancario_Incluir, "A - Incluir"},
    {TEnumAcaoTituloBancario_Cancelar, "C - Cancelar"},
    {TEnumAcaoTituloBancario_PagarEmCarteira, "P - Pagar em carteira"},
    {TEnumAcaoTituloBancario_Consistir, "I - Consistir"},
    {TEnumAcaoTituloBancario_AlterarValores, "V - Instrução alterar valores"},
    {TEnumAcaoTituloBancario_AlterarData, "D - Instrução alterar data"},
    {TEnumAcaoTituloBancario_AlterarValor, "V - Instrução alterar valor"},
}};

constexpr Column<::vx::enums::TEnumCampoFiltroDataTitulosBancarios, std::string_view, 2> kTEnumCampoFiltroDataTitulosBancarios_desc = {{
    {TEnumCampoFiltroDataTitulosBancarios_DataVenda, "Venda"},
    {TEnumCampoFiltroDataTitulosBancarios_DataVencimento, "Vencimento"},
}};

constexpr Column<::vx::enums::TEnumCampoFiltroDataTitulosBancarios, std::string_view, 1> kTEnumCampoFiltroDataTitulosBancarios_read = {{
    {TEnumCampoFiltroDataTitulosBancarios_DataVencimento, "Vencimento"},
}};

constexpr Column<::vx::enums::TEnumCaracteristicaCarteira, std::string_view, 7> kTEnumCaracteristicaCarteira_code = {{
    {TEnumCaracteristicaCarteira_Simples, "1"},
    {TEnumCaracteristicaCarteira_Vinculada, "2"},
    {TEnumCaracteristicaCarteira_Caucionada, "3"},
    {TEnumCaracteristicaCarteira_Descontada, "4"},
    {TEnumCaracteristicaCarteira_SimplesComRegistro, "5"},
    {TEnumCaracteristicaCarteira_CaucionadaComRegistro, "6"},
    {TEnumCaracteristicaCarteira_Vendor, "7"},
}};

constexpr Column<::vx::enums::TEnumCaracteristicaCarteira, std::string_view, 7> kTEnumCaracteristicaCarteira_desc = {{
    {TEnumCaracteristicaCarteira_Simples, "1 - Simples"},
    {TEnumCaracteristicaCarteira_Vinculada, "2 - Vinculada"},
    {TEnumCaracteristicaCarteira_Caucionada, "3 - Caucionada"},
    {TEnumCaracteristicaCarteira_Descontada, "4 - Descontada"},
    {TEnumCaracteristicaCarteira_SimplesComRegistro, "5 - Simples (Com Registro)"},
    {TEnumCaracteristicaCarteira_CaucionadaComRegistro, "6 - Caucionada (Com Registro)"},
    {TEnumCaracteristicaCarteira_Vendor, "7 - Vendor"},
}};

constexpr Column<::vx::enums::TEnumDistribuicaoBoleto, std::string_view, 4> kTEnumDistribuicaoBoleto_code = {{
    {TEnumDistribuicaoBoleto_NaoInformado, ""},
    {TEnumDistribuicaoBoleto_BancoDistribui, "1"},
    {TEnumDistribuicaoBoleto_ClienteDistribui, "2"},
    {TEnumDistribuicaoBoleto_BancoEnviaPorEmail, "3"},
}};

constexpr Column<::vx::enums::TEnumDistribuicaoBoleto, std::string_view, 4> kTEnumDistribuicaoBoleto_desc = {{
    {TEnumDistribuicaoBoleto_NaoInformado, "Não informado"},
    {TEnumDistribuicaoBoleto_BancoDistribui, "1 - Banco distribui"},
    {TEnumDistribuicaoBoleto_ClienteDistribui, "2 - Cliente distribui"},
    {TEnumDistribuicaoBoleto_BancoEnviaPorEmail, "3 - Banco envia por e-mail"},
}};

constexpr Column<::vx::enums::TEnumInstrucaoBaixaTitulo, int32_t, 3> kTEnumInstrucaoBaixaTitulo_int = {{
    {TEnumInstrucaoBaixaTitulo_SemInstrucoes, 0},
    {TEnumInstrucaoBaixaTitulo_Baixar, 1},
    {TEnumInstrucaoBaixaTitulo_NaoBaixar, 2},
}};

constexpr Column<::vx::enums::TEnumInstrucaoBaixaTitulo, std::string_view, 3> kTEnumInstrucaoBaixaTitulo_desc = {{
    {TEnumInstrucaoBaixaTitulo_SemInstrucoes, "0 - Sem Instruções"},
    {TEnumInstrucaoBaixaTitulo_Baixar, "1 - Baixar / Devolver"},
    {TEnumInstrucaoBaixaTitulo_NaoBaixar, "2 - Não Baixar / Não Devolver"},
}};

constexpr Column<::vx::enums::TEnumLayoutBoleto, std::string_view, 5> kTEnumLayoutBoleto_code = {{
    {TEnumLayoutBoleto_Padrao, "P"},
    {TEnumLayoutBoleto_Carne, "C"},
    {TEnumLayoutBoleto_Fatura, "F"},
    {TEnumLayoutBoleto_PadraoEntrega, "E"},
    {TEnumLayoutBoleto_Outro, "O"},
}};

constexpr Column<::vx::enums::TEnumLayoutBoleto, std::string_view, 5> kTEnumLayoutBoleto_desc = {{
    {TEnumLayoutBoleto_Padrao, "P - Padrão"},
    {TEnumLayoutBoleto_Carne, "C - Carne"},
    {TEnumLayoutBoleto_Fatura, "F - Fatura"},
    {TEnumLayoutBoleto_PadraoEntrega, "E - Padrão Entrega"},
    {TEnumLayoutBoleto_Outro, "O - Outros"},
}};

constexpr Column<::vx::enums::TEnumLayoutRemessa, int32_t, 2> kTEnumLayoutRemessa_int = {{
    {TEnumLayoutRemessa_240, 240},
    {TEnumLayoutRemessa_400, 400},
}};

constexpr Column<::vx::enums::TEnumLayoutRemessa, std::string_view, 2> kTEnumLayoutRemessa_desc = {{
    {TEnumLayoutRemessa_240, "240 - Posições"},
    {TEnumLayoutRemessa_400, "400 - Posições"},
}};

constexpr Column<::vx::enums::TEnumResponEmissaoTituloBancario, std::string_view, 4> kTEnumResponEmissaoTituloBancario_code = {{
    {TEnumResponEmissaoTituloBancario_BancoEmite, "1"},
    {TEnumResponEmissaoTituloBancario_CliEmite, "2"},
    {TEnumResponEmissaoTituloBancario_BancoReemite, "3"},
    {TEnumResponEmissaoTituloBancario_BancoNaoReemite, "4"},
}};

constexpr Column<::vx::enums::TEnumResponEmissaoTituloBancario, std::string_view, 4> kTEnumResponEmissaoTituloBancario_desc = {{
    {TEnumResponEmissaoTituloBancario_BancoEmite, "1 - Banco Emite"},
    {TEnumResponEmissaoTituloBancario_CliEmite, "2 - Cliente Emite"},
    {TEnumResponEmissaoTituloBancario_BancoReemite, "3 - Banco Reemite"},
    {TEnumResponEmissaoTituloBancario_BancoNaoReemite, "4 - Banco Nao Reemite"},
}};

constexpr Column<::vx::enums::TEnumTipoCarteiraTituloBancario, std::string_view, 3> kTEnumTipoCarteiraTituloBancario_code = {{
    {TEnumTipoCarteiraTituloBancario_Registrada, "1"},
    {TEnumTipoCarteiraTituloBancario_Simples, "2"},
    {TEnumTipoCarteiraTituloBancario_Eletronica, "3"},
}};

constexpr Column<::vx::enums::TEnumTipoCarteiraTituloBancario, std::string_view, 3> kTEnumTipoCarteiraTituloBancario_desc = {{
    {TEnumTipoCarteiraTituloBancario_Registrada, "1"},
    {TEnumTipoCarteiraTituloBancario_Simples, "2"},
    {TEnumTipoCarteiraTituloBancario_Eletronica, "3"},
}};

constexpr Column<::vx::enums::TEnumTipoDiasProtesto, int32_t, 4> kTEnumTipoDiasProtesto_int = {{
    {TEnumTipoDiasProtesto_SemInstrucoes, 0},
    {TEnumTipoDiasProtesto_ProtestarDiasCorridos, 1},
    {TEnumTipoDiasProtesto_ProtestarDiasUteis, 2},
    {TEnumTipoDiasProtesto_NaoProtestar, 3},
}};

constexpr Column<::vx::enums::TEnumTipoDiasProtesto, std::string_view, 4> kTEnumTipoDiasProtesto_desc = {{
    {TEnumTipoDiasProtesto_SemInstrucoes, "0 - Sem Instruções"},
    {TEnumTipoDiasProtesto_ProtestarDiasCorridos, "1 - Protestar (Dias Corridos)"},
    {TEnumTipoDiasProtesto_ProtestarDiasUteis, "2 - Protestar (Dias Úteis)"},
    {TEnumTipoDiasProtesto_NaoProtestar, "3 - Não Protestar"},
}};

constexpr Column<::vx::enums::TEnumTipoDocumentoTituloBancario, std::string_view, 2> kTEnumTipoDocumentoTituloBancario_code = {{
    {TEnumTipoDocumentoTituloBancario_Tradicional, "1"},
    {TEnumTipoDocumentoTituloBancario_Escritural, "2"},
}};

constexpr Column<::vx::enums::TEnumTipoDocumentoTituloBancario, std::string_view, 2> kTEnumTipoDocumentoTituloBancario_desc = {{
    {TEnumTipoDocumentoTituloBancario_Tradicional, "1 - Tradicional"},
    {TEnumTipoDocumentoTituloBancario_Escritural, "2 - Escritural"},
}};

constexpr Column<::vx::enums::TEnumTipoDeJurosMora, int32_t, 5> kTEnumTipoDeJurosMora_int = {{
    {TEnumTipoDeJurosMora_ValorDia, 1},
    {TEnumTipoDeJurosMora_TaxaMensal, 2},
    {TEnumTipoDeJurosMora_Isento, 3},
    {TEnumTipoDeJurosMora_ValorMensal, 4},
    {TEnumTipoDeJurosMora_TaxaDiaria, 5},
}};

constexpr Column<::vx::enums::TEnumTipoDeJurosMora, std::string_view, 5> kTEnumTipoDeJurosMora_desc = {{
    {TEnumTipoDeJurosMora_ValorDia, "1 - Valor Dia"},
    {TEnumTipoDeJurosMora_TaxaMensal, "2 - Taxa Mensal"},
    {TEnumTipoDeJurosMora_Isento, "3 - Isento"},
    {TEnumTipoDeJurosMora_ValorMensal, "4 - Valor Mensal"},
    {TEnumTipoDeJurosMora_TaxaDiaria, "5 - Taxa Diária"},
}};

constexpr Column<::vx::enums::TEnumTipoDeMulta, std::string_view, 4> kTEnumTipoDeMulta_code = {{
    {TEnumTipoDeMulta_PercentualCorrigido, "#"},
    {TEnumTipoDeMulta_Valor, "$"},
    {TEnumTipoDeMulta_Percentual, "%"},
    {TEnumTipoDeMulta_ValorCorrigido, "@"},
}};

constexpr Column<::vx::enums::TEnumTipoDeMulta, std::string_view, 4> kTEnumTipoDeMulta_desc = {{
    {TEnumTipoDeMulta_PercentualCorrigido, "# - Percentual Corrigido"},
    {TEnumTipoDeMulta_Valor, "$ - Valor"},
    {TEnumTipoDeMulta_Percentual, "% - Percentual"},
    {TEnumTipoDeMulta_ValorCorrigido, "@ - Valor Corrigido"},
}};

}  // namespace

std::string EnumsBoletos::AcaoTituloBancarioToStr(::vx::enums::TEnumAcaoTituloBancario pEnum) {
  return ToText(kTEnumAcaoTituloBancario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumAcaoTituloBancario EnumsBoletos::AcaoTituloBancarioFromStr(std::string_view pValor) {
  return FromText(kTEnumAcaoTituloBancario_AcaoTituloBancarioFromStr, pValor, OrElse<::vx::enums::TEnumAcaoTituloBancario>::Fail(Message::kValue));
}

std::string EnumsBoletos::AcaoTituloBancario(::vx::enums::TEnumAcaoTituloBancario pEnum) {
  return ToText(kTEnumAcaoTituloBancario_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::CampoFiltroDataTitulosBancarios(::vx::enums::TEnumCampoFiltroDataTitulosBancarios pEnum) {
  return ToText(kTEnumCampoFiltroDataTitulosBancarios_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCampoFiltroDataTitulosBancarios EnumsBoletos::CampoFiltroDataTitulosBancariosFromStr(std::string_view pValor) {
  return FromText(kTEnumCampoFiltroDataTitulosBancarios_read, pValor, OrElse<::vx::enums::TEnumCampoFiltroDataTitulosBancarios>::Give(TEnumCampoFiltroDataTitulosBancarios_DataVenda));
}

std::string EnumsBoletos::CaracteristicaCarteiraToStr(::vx::enums::TEnumCaracteristicaCarteira pEnum) {
  return ToText(kTEnumCaracteristicaCarteira_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCaracteristicaCarteira EnumsBoletos::CaracteristicaCarteiraFromStr(std::string_view pValor) {
  return FromText(kTEnumCaracteristicaCarteira_code, pValor, OrElse<::vx::enums::TEnumCaracteristicaCarteira>::Give(TEnumCaracteristicaCarteira_Simples), TextMatch{.upperCase = true});
}

std::string EnumsBoletos::CaracteristicaCarteira(::vx::enums::TEnumCaracteristicaCarteira pEnum) {
  return ToText(kTEnumCaracteristicaCarteira_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::DistribuicaoBoletoToStr(::vx::enums::TEnumDistribuicaoBoleto pEnum) {
  return ToText(kTEnumDistribuicaoBoleto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumDistribuicaoBoleto EnumsBoletos::DistribuicaoBoletoFromStr(std::string_view pValor) {
  return FromText(kTEnumDistribuicaoBoleto_code, pValor, OrElse<::vx::enums::TEnumDistribuicaoBoleto>::Fail(Message::kValue));
}

std::string EnumsBoletos::DistribuicaoBoleto(::vx::enums::TEnumDistribuicaoBoleto pEnum) {
  return ToText(kTEnumDistribuicaoBoleto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsBoletos::InstrucaoBaixaTituloToInt(::vx::enums::TEnumInstrucaoBaixaTitulo pEnum) {
  return To(kTEnumInstrucaoBaixaTitulo_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumInstrucaoBaixaTitulo EnumsBoletos::InstrucaoBaixaTituloFromInt(int32_t pValor) {
  return From(kTEnumInstrucaoBaixaTitulo_int, pValor, OrElse<::vx::enums::TEnumInstrucaoBaixaTitulo>::Give(TEnumInstrucaoBaixaTitulo_SemInstrucoes));
}

std::string EnumsBoletos::InstrucaoBaixaTitulo(::vx::enums::TEnumInstrucaoBaixaTitulo pEnum) {
  return ToText(kTEnumInstrucaoBaixaTitulo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::LayoutBoletoToStr(::vx::enums::TEnumLayoutBoleto pEnum) {
  return ToText(kTEnumLayoutBoleto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumLayoutBoleto EnumsBoletos::LayoutBoletoFromStr(std::string_view pValor) {
  return FromText(kTEnumLayoutBoleto_code, pValor, OrElse<::vx::enums::TEnumLayoutBoleto>::Give(TEnumLayoutBoleto_Padrao));
}

std::string EnumsBoletos::LayoutBoleto(::vx::enums::TEnumLayoutBoleto pEnum) {
  return ToText(kTEnumLayoutBoleto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsBoletos::LayoutRemessaToInt(::vx::enums::TEnumLayoutRemessa pEnum) {
  return To(kTEnumLayoutRemessa_int, pEnum, OrElse<int32_t>::Give(400));
}

::vx::enums::TEnumLayoutRemessa EnumsBoletos::LayoutRemessaFromInt(int32_t pValor) {
  return From(kTEnumLayoutRemessa_int, pValor, OrElse<::vx::enums::TEnumLayoutRemessa>::Give(TEnumLayoutRemessa_400));
}

std::string EnumsBoletos::LayoutRemessa(::vx::enums::TEnumLayoutRemessa pEnum) {
  return ToText(kTEnumLayoutRemessa_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::ResponEmissaoTituloBancarioToStr(::vx::enums::TEnumResponEmissaoTituloBancario pEnum) {
  return ToText(kTEnumResponEmissaoTituloBancario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumResponEmissaoTituloBancario EnumsBoletos::ResponEmissaoTituloBancarioFromStr(std::string_view pValor) {
  return FromText(kTEnumResponEmissaoTituloBancario_code, pValor, OrElse<::vx::enums::TEnumResponEmissaoTituloBancario>::Fail(Message::kValue));
}

std::string EnumsBoletos::ResponEmissaoTituloBancario(::vx::enums::TEnumResponEmissaoTituloBancario pEnum) {
  return ToText(kTEnumResponEmissaoTituloBancario_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::TipoCarteiraTituloBancarioToStr(::vx::enums::TEnumTipoCarteiraTituloBancario pEnum) {
  return ToText(kTEnumTipoCarteiraTituloBancario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoCarteiraTituloBancario EnumsBoletos::TipoCarteiraTituloBancarioFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoCarteiraTituloBancario_code, pValor, OrElse<::vx::enums::TEnumTipoCarteiraTituloBancario>::Fail(Message::kValue));
}

std::string EnumsBoletos::TipoCarteiraTituloBancario(::vx::enums::TEnumTipoCarteiraTituloBancario pEnum) {
  return ToText(kTEnumTipoCarteiraTituloBancario_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsBoletos::TipoDiasProtestoToInt(::vx::enums::TEnumTipoDiasProtesto pEnum) {
  return To(kTEnumTipoDiasProtesto_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumTipoDiasProtesto EnumsBoletos::TipoDiasProtestoFromInt(int32_t pValor) {
  return From(kTEnumTipoDiasProtesto_int, pValor, OrElse<::vx::enums::TEnumTipoDiasProtesto>::Give(TEnumTipoDiasProtesto_SemInstrucoes));
}

std::string EnumsBoletos::TipoDiasProtesto(::vx::enums::TEnumTipoDiasProtesto pEnum) {
  return ToText(kTEnumTipoDiasProtesto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::TipoDocumentoTituloBancarioToStr(::vx::enums::TEnumTipoDocumentoTituloBancario pEnum) {
  return ToText(kTEnumTipoDocumentoTituloBancario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDocumentoTituloBancario EnumsBoletos::TipoDocumentoTituloBancarioFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoDocumentoTituloBancario_code, pValor, OrElse<::vx::enums::TEnumTipoDocumentoTituloBancario>::Fail(Message::kValue));
}

std::string EnumsBoletos::TipoDocumentoTituloBancario(::vx::enums::TEnumTipoDocumentoTituloBancario pEnum) {
  return ToText(kTEnumTipoDocumentoTituloBancario_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsBoletos::TipoDeJurosMoraToInt(::vx::enums::TEnumTipoDeJurosMora pEnum) {
  return To(kTEnumTipoDeJurosMora_int, pEnum, OrElse<int32_t>::Give(1));
}

::vx::enums::TEnumTipoDeJurosMora EnumsBoletos::TipoDeJurosMoraFromInt(int32_t pValor) {
  return From(kTEnumTipoDeJurosMora_int, pValor, OrElse<::vx::enums::TEnumTipoDeJurosMora>::Give(TEnumTipoDeJurosMora_ValorDia));
}

std::string EnumsBoletos::TipoDeJurosMora(::vx::enums::TEnumTipoDeJurosMora pEnum) {
  return ToText(kTEnumTipoDeJurosMora_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::TipoDeMultaToStr(::vx::enums::TEnumTipoDeMulta pEnum) {
  return ToText(kTEnumTipoDeMulta_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDeMulta EnumsBoletos::TipoDeMultaFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoDeMulta_code, pValor, OrElse<::vx::enums::TEnumTipoDeMulta>::Give(TEnumTipoDeMulta_Percentual));
}

std::string EnumsBoletos::TipoDeMulta(::vx::enums::TEnumTipoDeMulta pEnum) {
  return ToText(kTEnumTipoDeMulta_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
