// generated from tools/gen/enums data (tables/tax_codes.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_tax_codes.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Converts tax-related enums to and from the integers and short text codes used outside the
// program, and into display labels. The data sits in compile-time tables of enum/value pairs, and
// the methods at the bottom are one-line lookups that pass a table, the input and a fallback to
// To, From, ToText or FromText. The same table usually serves both directions, so one row fixes
// how a value is written and how it is read back. The fallback decides what an unmatched input
// does: Give substitutes a fixed value, while Fail reports a Message. That choice differs between
// enums, and sometimes between the two directions of one enum, so check it before relying on a
// conversion.
constexpr auto kTEnumRegimeTributario_int = std::to_array<Entry<::vx::enums::TEnumRegimeTributario, int32_t>>({
    {rtVazio, 0},
    {rtSimplesNacional, 1},
    {rtSimplesNacionalEx, 2},
    {rtRegimeNormal, 3},
});
// Checked at compile time, so an enumerator added to the enum without a row here stops the build
// instead of reaching the fallback at run time. The same guard follows the other complete tables.
static_assert(CoversAll(kTEnumRegimeTributario_int));

// EnumRegimeTributario is a different type from TEnumRegimeTributario above, with its own
// enumerators and letters instead of numbers. The two tables are not interchangeable, although the
// methods using them share the RegimeTributario prefix.
constexpr auto kEnumRegimeTributario_code = std::to_array<Entry<::vx::enums::EnumRegimeTributario, std::string_view>>({
    {rtSimples, "S"},
    {rtPresumido, "P"},
    {rtReal, "R"},
    {rtSimplesComExcesso, "E"},
});
static_assert(CoversAll(kEnumRegimeTributario_code));

// Second text form of the same enum, used only for writing. Its codes do not follow enumerator
// order: rtPresumido is "8" and rtReal is "7". The three numeric codes are repeated in the reading
// table below, so a change to one of them has to be made in both places.
constexpr auto kEnumRegimeTributario_zevu = std::to_array<Entry<::vx::enums::EnumRegimeTributario, std::string_view>>({
    {rtSimples, ""},
    {rtPresumido, "8"},
    {rtReal, "7"},
    {rtSimplesComExcesso, "10"},
});
static_assert(CoversAll(kEnumRegimeTributario_zevu));

// Reading counterpart of the table above, kept separate because it has no row for rtSimples. Text
// can therefore match only rtPresumido, rtReal or rtSimplesComExcesso.
constexpr auto kEnumRegimeTributario_RegimeTributarioFromStrZevu = std::to_array<Entry<::vx::enums::EnumRegimeTributario, std::string_view>>({
    {rtPresumido, "8"},
    {rtReal, "7"},
    {rtSimplesComExcesso, "10"},
});
// CoversAll cannot hold for a table that leaves out an enumerator, so the exact row count and the
// order are asserted instead. Adding or removing a row means changing the 3 as well.
static_assert(kEnumRegimeTributario_RegimeTributarioFromStrZevu.size() == 3 && InDeclarationOrder(kEnumRegimeTributario_RegimeTributarioFromStrZevu));

// These letters have meaning only within this table: "S" here is ttsNaoTribExcetoSubstituidos,
// whereas in kEnumRegimeTributario_code "S" is rtSimples. A stored code must be read with the
// method for its own enum.
constexpr auto kTEnumTipoTribSimples_code = std::to_array<Entry<::vx::enums::TEnumTipoTribSimples, std::string_view>>({
    {ttsNaoSeAplica, ""},
    {ttsNaoTributado, "N"},
    {ttsTributacaoOriginal, "O"},
    {ttsNaoTribExcetoSubstituidos, "S"},
});
static_assert(CoversAll(kTEnumTipoTribSimples_code));

// Labels for display. Each coded label repeats the letter from the code table, but CoversAll looks
// at one table at a time, so nothing here compares the two. Change a code and its label together.
constexpr auto kTEnumTipoTribSimples_desc = std::to_array<Entry<::vx::enums::TEnumTipoTribSimples, std::string_view>>({
    {ttsNaoSeAplica, ""},
    {ttsNaoTributado, "N - Não tributado"},
    {ttsTributacaoOriginal, "O - Tributação original"},
    {ttsNaoTribExcetoSubstituidos, "S - Não trib. exceto substituídos"},
});
static_assert(CoversAll(kTEnumTipoTribSimples_desc));

// The codes are digits held as text. TEnumRegraTipoTributacao_NaoInformado has a row of its own,
// apart from TEnumRegraTipoTributacao_Tributado, whose code is "0"; treating "0" as meaning not
// informed would merge two distinct states.
constexpr auto kTEnumRegraTipoTributacao_code = std::to_array<Entry<::vx::enums::TEnumRegraTipoTributacao, std::string_view>>({
    {TEnumRegraTipoTributacao_NaoInformado, ""},
    {TEnumRegraTipoTributacao_Tributado, "0"},
    {TEnumRegraTipoTributacao_NaoTributado, "1"},
    {TEnumRegraTipoTributacao_Isento, "2"},
    {TEnumRegraTipoTributacao_Substituido, "3"},
    {TEnumRegraTipoTributacao_IsentoEstado, "4"},
});
static_assert(CoversAll(kTEnumRegraTipoTributacao_code));

constexpr auto kTEnumRegraTipoTributacao_desc = std::to_array<Entry<::vx::enums::TEnumRegraTipoTributacao, std::string_view>>({
    {TEnumRegraTipoTributacao_NaoInformado, ""},
    {TEnumRegraTipoTributacao_Tributado, "0 - Tributado"},
    {TEnumRegraTipoTributacao_NaoTributado, "1 - Não Tributado"},
    {TEnumRegraTipoTributacao_Isento, "2 - Isento"},
    {TEnumRegraTipoTributacao_Substituido, "3 - Substituído"},
    {TEnumRegraTipoTributacao_IsentoEstado, "4 - Isento no Estado"},
});
static_assert(CoversAll(kTEnumRegraTipoTributacao_desc));

// Numbering starts at 1, so 0 matches no row and takes the fallback of
// RegraTipoSubstituicaoFromInt.
constexpr auto kTEnumRegraTipoSubstituicao_int = std::to_array<Entry<::vx::enums::TEnumRegraTipoSubstituicao, int32_t>>({
    {TEnumRegraTipoSubstituicao_Tributa, 1},
    {TEnumRegraTipoSubstituicao_DestacaST, 2},
    {TEnumRegraTipoSubstituicao_CalculaST, 3},
});
static_assert(CoversAll(kTEnumRegraTipoSubstituicao_int));

constexpr auto kTEnumCalcSub_code = std::to_array<Entry<::vx::enums::TEnumCalcSub, std::string_view>>({
    {TEnumCalcSub_Retem, "R"},
    {TEnumCalcSub_Destaca, "D"},
});
static_assert(CoversAll(kTEnumCalcSub_code));

// The numbers are assigned row by row and do not agree with kTEnumModalidadeBCST_int, even where
// the names look alike: the added-value margin is 0 here and 4 there, and the operation value is 3
// here and 6 there.
constexpr auto kTEnumModalidadeBC_int = std::to_array<Entry<::vx::enums::TEnumModalidadeBC, int32_t>>({
    {mbMargemValorAgregado, 0},
    {mbPauta, 1},
    {mbPrecoTabelado, 2},
    {mbValorOperacao, 3},
});
static_assert(CoversAll(kTEnumModalidadeBC_int));

constexpr auto kTEnumModalidadeBC_desc = std::to_array<Entry<::vx::enums::TEnumModalidadeBC, std::string_view>>({
    {mbMargemValorAgregado, "0 - Margem Valor Agregado (%)"},
    {mbPauta, "1 - Pauta (Valor)"},
    {mbPrecoTabelado, "2 - Preço Tabelado Máx. (valor)"},
    {mbValorOperacao, "3 - Valor da operação"},
});
static_assert(CoversAll(kTEnumModalidadeBC_desc));

// Separate numbering for the BCST enum, from 0 to 6. Passing one of these numbers to
// ModalidadeBCFromInt can succeed with the wrong meaning: 1 is bsListaNegativa here but mbPauta
// there.
constexpr auto kTEnumModalidadeBCST_int = std::to_array<Entry<::vx::enums::TEnumModalidadeBCST, int32_t>>({
    {bsPrecoTabelado, 0},
    {bsListaNegativa, 1},
    {bsListaPositiva, 2},
    {bsListaNeutra, 3},
    {bsMargemValorAgregado, 4},
    {bsPauta, 5},
    {bsValordaOperacao, 6},
});
static_assert(CoversAll(kTEnumModalidadeBCST_int));

constexpr auto kTEnumModalidadeBCST_desc = std::to_array<Entry<::vx::enums::TEnumModalidadeBCST, std::string_view>>({
    {bsPrecoTabelado, "0 – Preço tabelado ou máximo sugerido"},
    {bsListaNegativa, "1 - Lista Negativa (valor)"},
    {bsListaPositiva, "2 - Lista Positiva (valor)"},
    {bsListaNeutra, "3 - Lista Neutra (valor)"},
    {bsMargemValorAgregado, "4 - Margem Valor Agregado (%)"},
    {bsPauta, "5 - Pauta (valor)"},
    {bsValordaOperacao, "6 - Valor da Operação"},
});
static_assert(CoversAll(kTEnumModalidadeBCST_desc));

// Value 0 is a real row, TEnumMotivoDesoneracao_NaoDefinido, and is also what the conversions fall
// back to. The remaining reasons run from 1 to 12 without gaps.
constexpr auto kTEnumMotivoDesoneracao_int = std::to_array<Entry<::vx::enums::TEnumMotivoDesoneracao, int32_t>>({
    {TEnumMotivoDesoneracao_NaoDefinido, 0},
    {TEnumMotivoDesoneracao_TAXI, 1},
    {TEnumMotivoDesoneracao_DEFICIENTE_FISICO, 2},
    {TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO, 3},
    {TEnumMotivoDesoneracao_FROTISTA_LOCADORA, 4},
    {TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR, 5},
    {TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA, 6},
    {TEnumMotivoDesoneracao_SUFRAMA, 7},
    {TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO, 8},
    {TEnumMotivoDesoneracao_OUTROS, 9},
    {TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR, 10},
    {TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR, 11},
    {TEnumMotivoDesoneracao_ORGAO_FOMENTO, 12},
});
static_assert(CoversAll(kTEnumMotivoDesoneracao_int));

// The number at the start of each label must stay equal to the one in kTEnumMotivoDesoneracao_int,
// for example 7 for TEnumMotivoDesoneracao_SUFRAMA in both.
constexpr auto kTEnumMotivoDesoneracao_desc = std::to_array<Entry<::vx::enums::TEnumMotivoDesoneracao, std::string_view>>({
    {TEnumMotivoDesoneracao_NaoDefinido, "0 - Não Definido"},
    {TEnumMotivoDesoneracao_TAXI, "1 - TAXI"},
    {TEnumMotivoDesoneracao_DEFICIENTE_FISICO, "2 - DEFICIENTE_FISICO"},
    {TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO, "3 - PRODUTOR_AGROPECUARIO"},
    {TEnumMotivoDesoneracao_FROTISTA_LOCADORA, "4 - FROTISTA_LOCADORA"},
    {TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR, "5 - DIPLOMATICO_CONSULAR"},
    {TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA, "6 - UTILITARIOS_AMAZONIA"},
    {TEnumMotivoDesoneracao_SUFRAMA, "7 - SUFRAMA "},
    {TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO, "8 - VENDA_ORGAO_PUBLICO"},
    {TEnumMotivoDesoneracao_OUTROS, "9 - OUTROS"},
    {TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR, "10 - DEFICIENTE_CONDUTOR"},
    {TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR, "11 - DEFICIENT_NAO_CONDUTOR"},
    {TEnumMotivoDesoneracao_ORGAO_FOMENTO, "12 - ORGAO_FOMENTO"},
});
static_assert(CoversAll(kTEnumMotivoDesoneracao_desc));

// The digit embedded in each enumerator name is the same as the mapped integer, which gives a
// quick check when editing: TEnumOrigemProduto_5_NacInf40 maps to 5.
constexpr auto kTEnumOrigemProduto_int = std::to_array<Entry<::vx::enums::TEnumOrigemProduto, int32_t>>({
    {TEnumOrigemProduto_0_Nacional, 0},
    {TEnumOrigemProduto_1_EstImpDir, 1},
    {TEnumOrigemProduto_2_EstMercInt, 2},
    {TEnumOrigemProduto_3_NacSup40, 3},
    {TEnumOrigemProduto_4_NacProcProd, 4},
    {TEnumOrigemProduto_5_NacInf40, 5},
    {TEnumOrigemProduto_6_EstImpDirSemSim, 6},
    {TEnumOrigemProduto_7_EstMercIntSemSim, 7},
    {TEnumOrigemProduto_8_NacImp70, 8},
});
static_assert(CoversAll(kTEnumOrigemProduto_int));

// The label of TEnumOrigemProduto_0_Nacional is written out again as the fallback in
// OrigemProduto, so rewording it here means rewording it there too.
constexpr auto kTEnumOrigemProduto_desc = std::to_array<Entry<::vx::enums::TEnumOrigemProduto, std::string_view>>({
    {TEnumOrigemProduto_0_Nacional, "0 - Nacional"},
    {TEnumOrigemProduto_1_EstImpDir, "1 - Estrangeira Importação Direta"},
    {TEnumOrigemProduto_2_EstMercInt, "2 - Estrangeira Mercado Interno"},
    {TEnumOrigemProduto_3_NacSup40, "3 - Nacional (superior 40%)"},
    {TEnumOrigemProduto_4_NacProcProd, "4 - Nacional (Processos Produtivo)"},
    {TEnumOrigemProduto_5_NacInf40, "5 - Nacional (inferior 40%)"},
    {TEnumOrigemProduto_6_EstImpDirSemSim, "6 - Estrangeira I.D. s/Similar"},
    {TEnumOrigemProduto_7_EstMercIntSemSim, "7 - Estrangeira M.I. s/Similar"},
    {TEnumOrigemProduto_8_NacImp70, "8 - Nacional, Import. > a 70%"},
});
static_assert(CoversAll(kTEnumOrigemProduto_desc));

// The letters are not all initials of the enumerator names: "E" stands for the variant that
// excludes resellers and "R" for resellers only. Swapping them would still compile, because both
// enumerators would keep a row.
constexpr auto kTEnumAplicacaoRedAliq_code = std::to_array<Entry<::vx::enums::TEnumAplicacaoRedAliq, std::string_view>>({
    {TEnumAplicacaoRedAliq_PessoasJuridicas, "J"},
    {TEnumAplicacaoRedAliq_PessoasJuridicasExcetoRevendas, "E"},
    {TEnumAplicacaoRedAliq_SomenteContribuintes, "C"},
    {TEnumAplicacaoRedAliq_SomenteRevendas, "R"},
});
static_assert(CoversAll(kTEnumAplicacaoRedAliq_code));

// "D" selects SomenteDentro and "O" selects SomenteFora. "F" is NaoAplica, not Fora, which is easy
// to misread when looking at stored data.
constexpr auto kTEnumAplicacaoRedICMSConsumidorFinal_code = std::to_array<Entry<::vx::enums::TEnumAplicacaoRedICMSConsumidorFinal, std::string_view>>({
    {TEnumAplicacaoRedICMSConsumidorFinal_NaoAplica, "F"},
    {TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro, "D"},
    {TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora, "O"},
    {TEnumAplicacaoRedICMSConsumidorFinal_Todos, "T"},
});
static_assert(CoversAll(kTEnumAplicacaoRedICMSConsumidorFinal_code));

constexpr auto kTEnumRegimeUF_int = std::to_array<Entry<::vx::enums::TEnumRegimeUF, int32_t>>({
    {TEnumRegimeUF_Normal, 0},
    {TEnumRegimeUF_Especial, 1},
});
static_assert(CoversAll(kTEnumRegimeUF_int));

// "E" and "R" also appear in kTEnumAplicacaoRedAliq_code with other meanings, so the letter alone
// does not identify the enum it came from.
constexpr auto kTEnumImpostosTipoNota_code = std::to_array<Entry<::vx::enums::TEnumImpostosTipoNota, std::string_view>>({
    {TEnumImpostosTipoNota_Emitida, "E"},
    {TEnumImpostosTipoNota_Recebida, "R"},
});
static_assert(CoversAll(kTEnumImpostosTipoNota_code));

constexpr auto kTEnumImpostosTipoNota_desc = std::to_array<Entry<::vx::enums::TEnumImpostosTipoNota, std::string_view>>({
    {TEnumImpostosTipoNota_Emitida, "E - Emitida"},
    {TEnumImpostosTipoNota_Recebida, "R - Recebida"},
});
static_assert(CoversAll(kTEnumImpostosTipoNota_desc));

// The codes are two-character text, so the leading zero is part of the value:
// ncEnergiaEletricaTermica is "04", a form an integer table could not keep. ncNulo has a row so
// that the table covers the whole enum, and it is also the result for unmatched text.
constexpr auto kTEnumNatCredPISCOFINS_code = std::to_array<Entry<::vx::enums::TEnumNatCredPISCOFINS, std::string_view>>({
    {ncAquisicaoBensRevenda, "01"},
    {ncAquisicaoBensUtilComoInsumo, "02"},
    {ncAquisicaoServUtilComoInsumo, "03"},
    {ncEnergiaEletricaTermica, "04"},
    {ncAlugueisPredios, "05"},
    {ncAlugueisMaqEquip, "06"},
    {ncArmazenagemMercadoriaFrete, "07"},
    {ncContraprestacoesMercantil, "08"},
    {ncCreditoSobreEncargoDepreciacao, "09"},
    {ncCreditoBaseValorAquisicao, "10"},
    {ncAmortDeprecEdificBenfImoveis, "11"},
    {ncDevolucaoVendasSujIncidencia, "12"},
    {ncOutrasOperComDireitoACredito, "13"},
    {ncAtividadeTransporteCargas, "14"},
    {ncCustoUnidadeImobiliaria, "15"},
    {ncCustoUnidadeNaoConcluida, "16"},
    {ncAtividadePrestServico, "17"},
    {ncEstoqueAberturaBens, "18"},
    {ncNulo, ""},
});
static_assert(CoversAll(kTEnumNatCredPISCOFINS_code));

// Same rows and order as the code table, with the two-digit code leading each numbered label. Keep
// the prefixes in step with that table when a code changes.
constexpr auto kTEnumNatCredPISCOFINS_desc = std::to_array<Entry<::vx::enums::TEnumNatCredPISCOFINS, std::string_view>>({
    {ncAquisicaoBensRevenda, "01 - Aquisição de bens para revenda"},
    {ncAquisicaoBensUtilComoInsumo, "02 - Aquisição bens util. c/ insumo"},
    {ncAquisicaoServUtilComoInsumo, "03 - Aquisição serv. util. insumo"},
    {ncEnergiaEletricaTermica, "04 - Energia elétrica e térmica"},
    {ncAlugueisPredios, "05 - Aluguéis de prédios"},
    {ncAlugueisMaqEquip, "06 - Aluguéis de máquinas e equip."},
    {ncArmazenagemMercadoriaFrete, "07 - Armazenagem mercadoria e frete"},
    {ncContraprestacoesMercantil, "08 - Contraprestações mercatil"},
    {ncCreditoSobreEncargoDepreciacao, "09 - Créd. s/ encargos depreciação"},
    {ncCreditoBaseValorAquisicao, "10 - Créd. c/ base valor aquisição"},
    {ncAmortDeprecEdificBenfImoveis, "11 - Amort. deprec. edific. imóveis"},
    {ncDevolucaoVendasSujIncidencia, "12 - Dev. de vendas suj. Incidência"},
    {ncOutrasOperComDireitoACredito, "13 - Outras Operações direito créd."},
    {ncAtividadeTransporteCargas, "14 - Atividade Transporte de Cargas"},
    {ncCustoUnidadeImobiliaria, "15 - Custo de Unidade Imobiliária"},
    {ncCustoUnidadeNaoConcluida, "16 - Custo unidade não concluída"},
    {ncAtividadePrestServico, "17 - Atividade de Prestação de Serv"},
    {ncEstoqueAberturaBens, "18 - Estoque de abertura de bens"},
    {ncNulo, ""},
});
static_assert(CoversAll(kTEnumNatCredPISCOFINS_desc));

// Numbering starts at 1. Because 0 has no row, RegraCodigoFiscalFromInt treats a zero as a failure
// and not as a default.
constexpr auto kTEnumRegraCodigoFiscal_int = std::to_array<Entry<::vx::enums::TEnumRegraCodigoFiscal, int32_t>>({
    {TEnumRegraCodigoFiscal_ChaveInterna, 1},
    {TEnumRegraCodigoFiscal_ReferenciaBasica, 2},
    {TEnumRegraCodigoFiscal_ReferenciaGrade, 3},
    {TEnumRegraCodigoFiscal_CodigoExterno, 4},
});
static_assert(CoversAll(kTEnumRegraCodigoFiscal_int));

constexpr auto kTEnumRegraCodigoFiscal_desc = std::to_array<Entry<::vx::enums::TEnumRegraCodigoFiscal, std::string_view>>({
    {TEnumRegraCodigoFiscal_ChaveInterna, "1 - Chave Interna"},
    {TEnumRegraCodigoFiscal_ReferenciaBasica, "2 - Referência Básica"},
    {TEnumRegraCodigoFiscal_ReferenciaGrade, "3 - Referência de Grade"},
    {TEnumRegraCodigoFiscal_CodigoExterno, "4 - Código Externo"},
});
static_assert(CoversAll(kTEnumRegraCodigoFiscal_desc));

}  // namespace

// Strict in both directions, but with different messages: an enum value without a row fails with
// kIdentifier1, and an unknown integer passed to RegimeTributarioFromInt fails with kValue. For
// example, 3 yields rtRegimeNormal and 4 fails, while 0 is accepted and yields rtVazio.
int32_t EnumsTaxCodes::RegimeTributarioToInt(::vx::enums::TEnumRegimeTributario pEnum) {
  return To(kTEnumRegimeTributario_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumRegimeTributario EnumsTaxCodes::RegimeTributarioFromInt(int32_t pValor) {
  return From(kTEnumRegimeTributario_int, pValor, OrElse<::vx::enums::TEnumRegimeTributario>::Fail(Message::kValue));
}

// Lenient pair, unlike the integer conversions above. RegimeTributarioFromStr turns "R" into
// rtReal, but an unmatched text such as "X" becomes rtPresumido without any error, so a caller
// cannot tell a real "P" from bad input.
std::string EnumsTaxCodes::RegimeTributarioToStr(::vx::enums::EnumRegimeTributario pEnum) {
  return ToText(kEnumRegimeTributario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::EnumRegimeTributario EnumsTaxCodes::RegimeTributarioFromStr(std::string_view pValor) {
  return FromText(kEnumRegimeTributario_code, pValor, OrElse<::vx::enums::EnumRegimeTributario>::Give(rtPresumido));
}

// Writing and reading use different tables here. rtSimplesComExcesso goes out as "10" and comes
// back unchanged, but RegimeTributarioFromStrZevu can never return rtSimples: it has no row in the
// reading table, and the fallback is rtPresumido.
std::string EnumsTaxCodes::RegimeTributarioToStrZevu(::vx::enums::EnumRegimeTributario pEnum) {
  return ToText(kEnumRegimeTributario_zevu, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::EnumRegimeTributario EnumsTaxCodes::RegimeTributarioFromStrZevu(std::string_view pValor) {
  return FromText(kEnumRegimeTributario_RegimeTributarioFromStrZevu, pValor, OrElse<::vx::enums::EnumRegimeTributario>::Give(rtPresumido));
}

// Reads and writes through one table, so "N" and ttsNaoTributado convert into each other.
// Unmatched text becomes ttsNaoSeAplica, the same result as an explicit not-applicable value.
std::string EnumsTaxCodes::TipoTribSimplesToStr(::vx::enums::TEnumTipoTribSimples pEnum) {
  return ToText(kTEnumTipoTribSimples_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoTribSimples EnumsTaxCodes::TipoTribSimplesFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoTribSimples_code, pValor, OrElse<::vx::enums::TEnumTipoTribSimples>::Give(ttsNaoSeAplica));
}

// Returns the label, not the code: ttsNaoTributado gives "N - Não tributado".
// TipoTribSimplesFromStr searches the code table, so use TipoTribSimplesToStr for text that has to
// be read back.
std::string EnumsTaxCodes::TipoTribSimples(::vx::enums::TEnumTipoTribSimples pEnum) {
  return ToText(kTEnumTipoTribSimples_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// TipoTributacaoFromStr maps "3" to TEnumRegraTipoTributacao_Substituido, while an unlisted code
// such as "9" becomes TEnumRegraTipoTributacao_NaoInformado instead of failing.
std::string EnumsTaxCodes::TipoTributacaoToStr(::vx::enums::TEnumRegraTipoTributacao pEnum) {
  return ToText(kTEnumRegraTipoTributacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumRegraTipoTributacao EnumsTaxCodes::TipoTributacaoFromStr(std::string_view pValor) {
  return FromText(kTEnumRegraTipoTributacao_code, pValor, OrElse<::vx::enums::TEnumRegraTipoTributacao>::Give(TEnumRegraTipoTributacao_NaoInformado));
}

std::string EnumsTaxCodes::TipoTributacao(::vx::enums::TEnumRegraTipoTributacao pEnum) {
  return ToText(kTEnumRegraTipoTributacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// The fallbacks agree: 1 is the number of TEnumRegraTipoSubstituicao_Tributa, which
// RegraTipoSubstituicaoFromInt also gives for integers outside 1 to 3. If that row is renumbered,
// the literal 1 here must follow it.
int32_t EnumsTaxCodes::RegraTipoSubstituicaoToInt(::vx::enums::TEnumRegraTipoSubstituicao pEnum) {
  return To(kTEnumRegraTipoSubstituicao_int, pEnum, OrElse<int32_t>::Give(1));
}

::vx::enums::TEnumRegraTipoSubstituicao EnumsTaxCodes::RegraTipoSubstituicaoFromInt(int32_t pValor) {
  return From(kTEnumRegraTipoSubstituicao_int, pValor, OrElse<::vx::enums::TEnumRegraTipoSubstituicao>::Give(TEnumRegraTipoSubstituicao_Tributa));
}

// Text that is neither "R" nor "D" is read as TEnumCalcSub_Retem, so a bad code has the same
// effect as an explicit "R".
std::string EnumsTaxCodes::CalcSubToStr(::vx::enums::TEnumCalcSub pTipo) {
  return ToText(kTEnumCalcSub_code, pTipo, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCalcSub EnumsTaxCodes::CalcSubFromStr(std::string_view pTipo) {
  return FromText(kTEnumCalcSub_code, pTipo, OrElse<::vx::enums::TEnumCalcSub>::Give(TEnumCalcSub_Retem));
}

// Neither direction substitutes a default, and both fail with kIdentifier2. ModalidadeBCFromInt
// accepts 0 to 3, so 4, which is valid for the BCST enum, fails here.
int32_t EnumsTaxCodes::ModalidadeBCToInt(::vx::enums::TEnumModalidadeBC pEnum) {
  return To(kTEnumModalidadeBC_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier2));
}

::vx::enums::TEnumModalidadeBC EnumsTaxCodes::ModalidadeBCFromInt(int32_t pValor) {
  return From(kTEnumModalidadeBC_int, pValor, OrElse<::vx::enums::TEnumModalidadeBC>::Fail(Message::kIdentifier2));
}

// Unlike the integer conversions of this enum, the label lookup substitutes a text instead of
// failing, so it does not serve as a validity check.
std::string EnumsTaxCodes::ModalidadeBC(::vx::enums::TEnumModalidadeBC pEnum) {
  return ToText(kTEnumModalidadeBC_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// Also fails in both directions with kIdentifier2, over the wider range 0 to 6:
// ModalidadeBCSTFromInt(4) yields bsMargemValorAgregado and 7 fails.
int32_t EnumsTaxCodes::ModalidadeBCSTToInt(::vx::enums::TEnumModalidadeBCST pEnum) {
  return To(kTEnumModalidadeBCST_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier2));
}

::vx::enums::TEnumModalidadeBCST EnumsTaxCodes::ModalidadeBCSTFromInt(int32_t pValor) {
  return From(kTEnumModalidadeBCST_int, pValor, OrElse<::vx::enums::TEnumModalidadeBCST>::Fail(Message::kIdentifier2));
}

std::string EnumsTaxCodes::ModalidadeBCST(::vx::enums::TEnumModalidadeBCST pEnum) {
  return ToText(kTEnumModalidadeBCST_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// Unknown values collapse to the undefined reason in both directions. MotivoDesoneracaoFromInt(13)
// gives TEnumMotivoDesoneracao_NaoDefinido, exactly as 0 does, so callers that must reject unknown
// numbers have to check the range themselves.
int32_t EnumsTaxCodes::MotivoDesoneracaoToInt(::vx::enums::TEnumMotivoDesoneracao pEnum) {
  return To(kTEnumMotivoDesoneracao_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumMotivoDesoneracao EnumsTaxCodes::MotivoDesoneracaoFromInt(int32_t pValor) {
  return From(kTEnumMotivoDesoneracao_int, pValor, OrElse<::vx::enums::TEnumMotivoDesoneracao>::Give(TEnumMotivoDesoneracao_NaoDefinido));
}

std::string EnumsTaxCodes::MotivoDesoneracao(::vx::enums::TEnumMotivoDesoneracao pEnum) {
  return ToText(kTEnumMotivoDesoneracao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// An unlisted integer such as 9 is read as TEnumOrigemProduto_0_Nacional, a meaningful origin and
// not an undefined marker. The result alone does not show that a default was used.
int32_t EnumsTaxCodes::OrigemProdutoToInt(::vx::enums::TEnumOrigemProduto pEnum) {
  return To(kTEnumOrigemProduto_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumOrigemProduto EnumsTaxCodes::OrigemProdutoFromInt(int32_t pValor) {
  return From(kTEnumOrigemProduto_int, pValor, OrElse<::vx::enums::TEnumOrigemProduto>::Give(TEnumOrigemProduto_0_Nacional));
}

// The fallback is the label for origin 0, which keeps it consistent with OrigemProdutoToInt and
// OrigemProdutoFromInt, where unmatched input also ends up as origin 0.
std::string EnumsTaxCodes::OrigemProduto(::vx::enums::TEnumOrigemProduto pEnum) {
  return ToText(kTEnumOrigemProduto_desc, pEnum, OrElse<std::string_view>::Give("0 - Nacional"));
}

// Unmatched text is read as TEnumAplicacaoRedAliq_SomenteContribuintes, the row coded "C", not as
// the first row of the table.
std::string EnumsTaxCodes::AplicacaoRedAliqToStr(::vx::enums::TEnumAplicacaoRedAliq pEnum) {
  return ToText(kTEnumAplicacaoRedAliq_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumAplicacaoRedAliq EnumsTaxCodes::AplicacaoRedAliqFromStr(std::string_view pValor) {
  return FromText(kTEnumAplicacaoRedAliq_code, pValor, OrElse<::vx::enums::TEnumAplicacaoRedAliq>::Give(TEnumAplicacaoRedAliq_SomenteContribuintes));
}

std::string EnumsTaxCodes::AplicacaoRedICMSConsumidorFinalToStr(::vx::enums::TEnumAplicacaoRedICMSConsumidorFinal pEnum) {
  return ToText(kTEnumAplicacaoRedICMSConsumidorFinal_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumAplicacaoRedICMSConsumidorFinal EnumsTaxCodes::AplicacaoRedICMSConsumidorFinalFromStr(std::string_view pValor) {
  return FromText(kTEnumAplicacaoRedICMSConsumidorFinal_code, pValor, OrElse<::vx::enums::TEnumAplicacaoRedICMSConsumidorFinal>::Give(TEnumAplicacaoRedICMSConsumidorFinal_Todos));
}

// The directions differ: an enum value without a row fails with kIdentifier1, but RegimeUFFromInt
// accepts any integer and returns TEnumRegimeUF_Normal for everything except 1.
int32_t EnumsTaxCodes::RegimeUFToInt(::vx::enums::TEnumRegimeUF pEnum) {
  return To(kTEnumRegimeUF_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumRegimeUF EnumsTaxCodes::RegimeUFFromInt(int32_t pValor) {
  return From(kTEnumRegimeUF_int, pValor, OrElse<::vx::enums::TEnumRegimeUF>::Give(TEnumRegimeUF_Normal));
}

// Here reading is the strict side. ImpostosTipoNotaFromStr accepts the codes "E" and "R" and fails
// with kValue on unmatched text, whereas writing substitutes a fixed text.
std::string EnumsTaxCodes::ImpostosTipoNotaToStr(::vx::enums::TEnumImpostosTipoNota pEnum) {
  return ToText(kTEnumImpostosTipoNota_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumImpostosTipoNota EnumsTaxCodes::ImpostosTipoNotaFromStr(std::string_view pValor) {
  return FromText(kTEnumImpostosTipoNota_code, pValor, OrElse<::vx::enums::TEnumImpostosTipoNota>::Fail(Message::kValue));
}

std::string EnumsTaxCodes::ImpostosTipoNota(::vx::enums::TEnumImpostosTipoNota pEnum) {
  return ToText(kTEnumImpostosTipoNota_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// NatCredPISCOFINSFromStr turns "18" into ncEstoqueAberturaBens. An unassigned code such as "19"
// becomes ncNulo, so callers should treat ncNulo as covering both no code and an unrecognised one.
std::string EnumsTaxCodes::NatCredPISCOFINSToStr(::vx::enums::TEnumNatCredPISCOFINS pEnum) {
  return ToText(kTEnumNatCredPISCOFINS_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumNatCredPISCOFINS EnumsTaxCodes::NatCredPISCOFINSFromStr(std::string_view pValor) {
  return FromText(kTEnumNatCredPISCOFINS_code, pValor, OrElse<::vx::enums::TEnumNatCredPISCOFINS>::Give(ncNulo));
}

std::string EnumsTaxCodes::NatCredPISCOFINS(::vx::enums::TEnumNatCredPISCOFINS pEnum) {
  return ToText(kTEnumNatCredPISCOFINS_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// Writing falls back to 1, the number of TEnumRegraCodigoFiscal_ChaveInterna, but reading has no
// default: RegraCodigoFiscalFromInt accepts 1 to 4 and fails with kValue on 0 or 5.
int32_t EnumsTaxCodes::RegraCodigoFiscalToInt(::vx::enums::TEnumRegraCodigoFiscal pEnum) {
  return To(kTEnumRegraCodigoFiscal_int, pEnum, OrElse<int32_t>::Give(1));
}

::vx::enums::TEnumRegraCodigoFiscal EnumsTaxCodes::RegraCodigoFiscalFromInt(int32_t pValor) {
  return From(kTEnumRegraCodigoFiscal_int, pValor, OrElse<::vx::enums::TEnumRegraCodigoFiscal>::Fail(Message::kValue));
}

std::string EnumsTaxCodes::RegraCodigoFiscal(::vx::enums::TEnumRegraCodigoFiscal pEnum) {
  return ToText(kTEnumRegraCodigoFiscal_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
