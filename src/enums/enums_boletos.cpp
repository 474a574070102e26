// generated from tools/gen/enums data (tables/boletos.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_boletos.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Codes for writing only. AlterarValores and AlterarValor both give "V", so this table cannot say
// which of the two a "V" came from; reading goes through the separate table below. The other
// tables ending in _code or _int have no repeated value and serve both directions.
constexpr auto kTEnumAcaoTituloBancario_code = std::to_array<Entry<::vx::enums::TEnumAcaoTituloBancario, std::string_view>>({
    {TEnumAcaoTituloBancario_Incluir, "A"},
    {TEnumAcaoTituloBancario_Cancelar, "C"},
    {TEnumAcaoTituloBancario_PagarEmCarteira, "P"},
    {TEnumAcaoTituloBancario_Consistir, "I"},
    {TEnumAcaoTituloBancario_AlterarValores, "V"},
    {TEnumAcaoTituloBancario_AlterarData, "D"},
    {TEnumAcaoTituloBancario_AlterarValor, "V"},
});
// Checked while compiling: an enumerator added to the type needs a row here before the build
// passes, so the fallback given in the writer is left for values cast from outside the
// enumeration.
static_assert(CoversAll(kTEnumAcaoTituloBancario_code));

// Codes for reading. AlterarValor is left out so that "V" has one meaning: AlterarValor is written
// as "V" and comes back as AlterarValores. Code that must keep the two apart has to store
// something other than this code.
constexpr auto kTEnumAcaoTituloBancario_AcaoTituloBancarioFromStr = std::to_array<Entry<::vx::enums::TEnumAcaoTituloBancario, std::string_view>>({
    {TEnumAcaoTituloBancario_Incluir, "A"},
    {TEnumAcaoTituloBancario_Cancelar, "C"},
    {TEnumAcaoTituloBancario_PagarEmCarteira, "P"},
    {TEnumAcaoTituloBancario_Consistir, "I"},
    {TEnumAcaoTituloBancario_AlterarValores, "V"},
    {TEnumAcaoTituloBancario_AlterarData, "D"},
});
// Full coverage cannot be demanded here because one of the seven enumerators is absent on purpose.
// The exact count of 6 makes an added or dropped row show up in the build instead.
static_assert(kTEnumAcaoTituloBancario_AcaoTituloBancarioFromStr.size() == 6 && InDeclarationOrder(kTEnumAcaoTituloBancario_AcaoTituloBancarioFromStr));

// These texts do separate the two actions that share "V": one ends in "valores", the other in
// "valor". They start with the code but are not accepted by AcaoTituloBancarioFromStr, which knows
// the bare letters.
constexpr auto kTEnumAcaoTituloBancario_desc = std::to_array<Entry<::vx::enums::TEnumAcaoTituloBancario, std::string_view>>({
    {TEnumAcaoTituloBancario_Incluir, "A - Incluir"},
    {TEnumAcaoTituloBancario_Cancelar, "C - Cancelar"},
    {TEnumAcaoTituloBancario_PagarEmCarteira, "P - Pagar em carteira"},
    {TEnumAcaoTituloBancario_Consistir, "I - Consistir"},
    {TEnumAcaoTituloBancario_AlterarValores, "V - Instrução alterar valores"},
    {TEnumAcaoTituloBancario_AlterarData, "D - Instrução alterar data"},
    {TEnumAcaoTituloBancario_AlterarValor, "V - Instrução alterar valor"},
});
static_assert(CoversAll(kTEnumAcaoTituloBancario_desc));

// This enumeration has no code table. The reader below takes the same words that are written here,
// so changing a word here means checking the reading table too.
constexpr auto kTEnumCampoFiltroDataTitulosBancarios_desc = std::to_array<Entry<::vx::enums::TEnumCampoFiltroDataTitulosBancarios, std::string_view>>({
    {TEnumCampoFiltroDataTitulosBancarios_DataVenda, "Venda"},
    {TEnumCampoFiltroDataTitulosBancarios_DataVencimento, "Vencimento"},
});
static_assert(CoversAll(kTEnumCampoFiltroDataTitulosBancarios_desc));

// One row is enough: "Vencimento" is matched here, and "Venda" reaches DataVenda through the
// reader's fallback. If that fallback were changed, "Venda" would need its own row.
constexpr auto kTEnumCampoFiltroDataTitulosBancarios_read = std::to_array<Entry<::vx::enums::TEnumCampoFiltroDataTitulosBancarios, std::string_view>>({
    {TEnumCampoFiltroDataTitulosBancarios_DataVencimento, "Vencimento"},
});
// Pins the table to its single row, since a coverage check would reject the absent DataVenda.
static_assert(kTEnumCampoFiltroDataTitulosBancarios_read.size() == 1 && InDeclarationOrder(kTEnumCampoFiltroDataTitulosBancarios_read));

// The codes are one more than the enumerators' numeric values: Simples is 0 in memory and "1"
// here, Vendor is 6 and "7". Converting by cast instead of through the table would therefore be
// off by one.
constexpr auto kTEnumCaracteristicaCarteira_code = std::to_array<Entry<::vx::enums::TEnumCaracteristicaCarteira, std::string_view>>({
    {TEnumCaracteristicaCarteira_Simples, "1"},
    {TEnumCaracteristicaCarteira_Vinculada, "2"},
    {TEnumCaracteristicaCarteira_Caucionada, "3"},
    {TEnumCaracteristicaCarteira_Descontada, "4"},
    {TEnumCaracteristicaCarteira_SimplesComRegistro, "5"},
    {TEnumCaracteristicaCarteira_CaucionadaComRegistro, "6"},
    {TEnumCaracteristicaCarteira_Vendor, "7"},
});
static_assert(CoversAll(kTEnumCaracteristicaCarteira_code));

// The digit in front of each text repeats the code table by hand. No check compares the two
// tables, so a changed code must be changed in both.
constexpr auto kTEnumCaracteristicaCarteira_desc = std::to_array<Entry<::vx::enums::TEnumCaracteristicaCarteira, std::string_view>>({
    {TEnumCaracteristicaCarteira_Simples, "1 - Simples"},
    {TEnumCaracteristicaCarteira_Vinculada, "2 - Vinculada"},
    {TEnumCaracteristicaCarteira_Caucionada, "3 - Caucionada"},
    {TEnumCaracteristicaCarteira_Descontada, "4 - Descontada"},
    {TEnumCaracteristicaCarteira_SimplesComRegistro, "5 - Simples (Com Registro)"},
    {TEnumCaracteristicaCarteira_CaucionadaComRegistro, "6 - Caucionada (Com Registro)"},
    {TEnumCaracteristicaCarteira_Vendor, "7 - Vendor"},
});
static_assert(CoversAll(kTEnumCaracteristicaCarteira_desc));

// For the three informed choices the digit equals the enumerator's value, for example
// ClienteDistribui is 2 and "2". NaoInformado breaks that pattern, so a number formatted from the
// enumerator is no substitute for this table.
constexpr auto kTEnumDistribuicaoBoleto_code = std::to_array<Entry<::vx::enums::TEnumDistribuicaoBoleto, std::string_view>>({
    {TEnumDistribuicaoBoleto_NaoInformado, ""},
    {TEnumDistribuicaoBoleto_BancoDistribui, "1"},
    {TEnumDistribuicaoBoleto_ClienteDistribui, "2"},
    {TEnumDistribuicaoBoleto_BancoEnviaPorEmail, "3"},
});
static_assert(CoversAll(kTEnumDistribuicaoBoleto_code));

// NaoInformado is the one text here without a code in front, so the code cannot be obtained by
// cutting each text at the dash.
constexpr auto kTEnumDistribuicaoBoleto_desc = std::to_array<Entry<::vx::enums::TEnumDistribuicaoBoleto, std::string_view>>({
    {TEnumDistribuicaoBoleto_NaoInformado, "Não informado"},
    {TEnumDistribuicaoBoleto_BancoDistribui, "1 - Banco distribui"},
    {TEnumDistribuicaoBoleto_ClienteDistribui, "2 - Cliente distribui"},
    {TEnumDistribuicaoBoleto_BancoEnviaPorEmail, "3 - Banco envia por e-mail"},
});
static_assert(CoversAll(kTEnumDistribuicaoBoleto_desc));

// Here the integers and the enumerators' values coincide (0, 1, 2). Conversions still go through
// the table, so an outside integer such as 7 is caught by the fallback instead of becoming an
// undeclared value.
constexpr auto kTEnumInstrucaoBaixaTitulo_int = std::to_array<Entry<::vx::enums::TEnumInstrucaoBaixaTitulo, int32_t>>({
    {TEnumInstrucaoBaixaTitulo_SemInstrucoes, 0},
    {TEnumInstrucaoBaixaTitulo_Baixar, 1},
    {TEnumInstrucaoBaixaTitulo_NaoBaixar, 2},
});
static_assert(CoversAll(kTEnumInstrucaoBaixaTitulo_int));

// Texts with accents take more bytes than letters in UTF-8, so the length of the string_view is
// not the width on screen. The same holds for the accented texts in the other tables.
constexpr auto kTEnumInstrucaoBaixaTitulo_desc = std::to_array<Entry<::vx::enums::TEnumInstrucaoBaixaTitulo, std::string_view>>({
    {TEnumInstrucaoBaixaTitulo_SemInstrucoes, "0 - Sem Instruções"},
    {TEnumInstrucaoBaixaTitulo_Baixar, "1 - Baixar / Devolver"},
    {TEnumInstrucaoBaixaTitulo_NaoBaixar, "2 - Não Baixar / Não Devolver"},
});
static_assert(CoversAll(kTEnumInstrucaoBaixaTitulo_desc));

// The five letters are distinct, which lets one table serve both LayoutBoletoToStr and
// LayoutBoletoFromStr. A new layout must take an unused letter: a second "P" would make reading
// ambiguous between Padrao and the newcomer.
constexpr auto kTEnumLayoutBoleto_code = std::to_array<Entry<::vx::enums::TEnumLayoutBoleto, std::string_view>>({
    {TEnumLayoutBoleto_Padrao, "P"},
    {TEnumLayoutBoleto_Carne, "C"},
    {TEnumLayoutBoleto_Fatura, "F"},
    {TEnumLayoutBoleto_PadraoEntrega, "E"},
    {TEnumLayoutBoleto_Outro, "O"},
});
static_assert(CoversAll(kTEnumLayoutBoleto_code));

constexpr auto kTEnumLayoutBoleto_desc = std::to_array<Entry<::vx::enums::TEnumLayoutBoleto, std::string_view>>({
    {TEnumLayoutBoleto_Padrao, "P - Padrão"},
    {TEnumLayoutBoleto_Carne, "C - Carne"},
    {TEnumLayoutBoleto_Fatura, "F - Fatura"},
    {TEnumLayoutBoleto_PadraoEntrega, "E - Padrão Entrega"},
    {TEnumLayoutBoleto_Outro, "O - Outros"},
});
static_assert(CoversAll(kTEnumLayoutBoleto_desc));

// The integers are the record widths themselves, while the enumerators are numbered 0 and 1. A
// cast of TEnumLayoutRemessa_400 gives 1, whereas this table gives 400.
constexpr auto kTEnumLayoutRemessa_int = std::to_array<Entry<::vx::enums::TEnumLayoutRemessa, int32_t>>({
    {TEnumLayoutRemessa_240, 240},
    {TEnumLayoutRemessa_400, 400},
});
static_assert(CoversAll(kTEnumLayoutRemessa_int));

constexpr auto kTEnumLayoutRemessa_desc = std::to_array<Entry<::vx::enums::TEnumLayoutRemessa, std::string_view>>({
    {TEnumLayoutRemessa_240, "240 - Posições"},
    {TEnumLayoutRemessa_400, "400 - Posições"},
});
static_assert(CoversAll(kTEnumLayoutRemessa_desc));

// Codes run from "1" to "4" over enumerators numbered 0 to 3, so BancoReemite is 2 in memory and
// "3" outside.
constexpr auto kTEnumResponEmissaoTituloBancario_code = std::to_array<Entry<::vx::enums::TEnumResponEmissaoTituloBancario, std::string_view>>({
    {TEnumResponEmissaoTituloBancario_BancoEmite, "1"},
    {TEnumResponEmissaoTituloBancario_CliEmite, "2"},
    {TEnumResponEmissaoTituloBancario_BancoReemite, "3"},
    {TEnumResponEmissaoTituloBancario_BancoNaoReemite, "4"},
});
static_assert(CoversAll(kTEnumResponEmissaoTituloBancario_code));

constexpr auto kTEnumResponEmissaoTituloBancario_desc = std::to_array<Entry<::vx::enums::TEnumResponEmissaoTituloBancario, std::string_view>>({
    {TEnumResponEmissaoTituloBancario_BancoEmite, "1 - Banco Emite"},
    {TEnumResponEmissaoTituloBancario_CliEmite, "2 - Cliente Emite"},
    {TEnumResponEmissaoTituloBancario_BancoReemite, "3 - Banco Reemite"},
    {TEnumResponEmissaoTituloBancario_BancoNaoReemite, "4 - Banco Nao Reemite"},
});
static_assert(CoversAll(kTEnumResponEmissaoTituloBancario_desc));

// Simples is "2" here but "1" in the table of TEnumCaracteristicaCarteira, so the two carteira
// codes must not be exchanged although they share a word.
constexpr auto kTEnumTipoCarteiraTituloBancario_code = std::to_array<Entry<::vx::enums::TEnumTipoCarteiraTituloBancario, std::string_view>>({
    {TEnumTipoCarteiraTituloBancario_Registrada, "1"},
    {TEnumTipoCarteiraTituloBancario_Simples, "2"},
    {TEnumTipoCarteiraTituloBancario_Eletronica, "3"},
});
static_assert(CoversAll(kTEnumTipoCarteiraTituloBancario_code));

constexpr auto kTEnumTipoCarteiraTituloBancario_desc = std::to_array<Entry<::vx::enums::TEnumTipoCarteiraTituloBancario, std::string_view>>({
    {TEnumTipoCarteiraTituloBancario_Registrada, "1"},
    {TEnumTipoCarteiraTituloBancario_Simples, "2"},
    {TEnumTipoCarteiraTituloBancario_Eletronica, "3"},
});
static_assert(CoversAll(kTEnumTipoCarteiraTituloBancario_desc));

// Both 0 and 3 are rows of their own: SemInstrucoes means that no instruction is given,
// NaoProtestar is an explicit instruction not to protest. Treating them as one would lose that
// difference.
constexpr auto kTEnumTipoDiasProtesto_int = std::to_array<Entry<::vx::enums::TEnumTipoDiasProtesto, int32_t>>({
    {TEnumTipoDiasProtesto_SemInstrucoes, 0},
    {TEnumTipoDiasProtesto_ProtestarDiasCorridos, 1},
    {TEnumTipoDiasProtesto_ProtestarDiasUteis, 2},
    {TEnumTipoDiasProtesto_NaoProtestar, 3},
});
static_assert(CoversAll(kTEnumTipoDiasProtesto_int));

// The words in brackets are the only thing that separates choices 1 and 2, calendar days from
// working days, so shortening these texts would make them look alike.
constexpr auto kTEnumTipoDiasProtesto_desc = std::to_array<Entry<::vx::enums::TEnumTipoDiasProtesto, std::string_view>>({
    {TEnumTipoDiasProtesto_SemInstrucoes, "0 - Sem Instruções"},
    {TEnumTipoDiasProtesto_ProtestarDiasCorridos, "1 - Protestar (Dias Corridos)"},
    {TEnumTipoDiasProtesto_ProtestarDiasUteis, "2 - Protestar (Dias Úteis)"},
    {TEnumTipoDiasProtesto_NaoProtestar, "3 - Não Protestar"},
});
static_assert(CoversAll(kTEnumTipoDiasProtesto_desc));

// Two rows, "1" and "2", over enumerators 0 and 1. The reader has no default for this type, so a
// third code would be refused until it has both an enumerator and a row.
constexpr auto kTEnumTipoDocumentoTituloBancario_code = std::to_array<Entry<::vx::enums::TEnumTipoDocumentoTituloBancario, std::string_view>>({
    {TEnumTipoDocumentoTituloBancario_Tradicional, "1"},
    {TEnumTipoDocumentoTituloBancario_Escritural, "2"},
});
static_assert(CoversAll(kTEnumTipoDocumentoTituloBancario_code));

constexpr auto kTEnumTipoDocumentoTituloBancario_desc = std::to_array<Entry<::vx::enums::TEnumTipoDocumentoTituloBancario, std::string_view>>({
    {TEnumTipoDocumentoTituloBancario_Tradicional, "1 - Tradicional"},
    {TEnumTipoDocumentoTituloBancario_Escritural, "2 - Escritural"},
});
static_assert(CoversAll(kTEnumTipoDocumentoTituloBancario_desc));

// The integers start at 1 while the enumerators start at 0. A cast would go wrong without any
// error: TaxaDiaria is 4 in memory, and 4 read through this table means ValorMensal.
constexpr auto kTEnumTipoDeJurosMora_int = std::to_array<Entry<::vx::enums::TEnumTipoDeJurosMora, int32_t>>({
    {TEnumTipoDeJurosMora_ValorDia, 1},
    {TEnumTipoDeJurosMora_TaxaMensal, 2},
    {TEnumTipoDeJurosMora_Isento, 3},
    {TEnumTipoDeJurosMora_ValorMensal, 4},
    {TEnumTipoDeJurosMora_TaxaDiaria, 5},
});
static_assert(CoversAll(kTEnumTipoDeJurosMora_int));

// The number in front follows the integer table, not the enumerator's value: ValorMensal shows "4"
// although it is numbered 3.
constexpr auto kTEnumTipoDeJurosMora_desc = std::to_array<Entry<::vx::enums::TEnumTipoDeJurosMora, std::string_view>>({
    {TEnumTipoDeJurosMora_ValorDia, "1 - Valor Dia"},
    {TEnumTipoDeJurosMora_TaxaMensal, "2 - Taxa Mensal"},
    {TEnumTipoDeJurosMora_Isento, "3 - Isento"},
    {TEnumTipoDeJurosMora_ValorMensal, "4 - Valor Mensal"},
    {TEnumTipoDeJurosMora_TaxaDiaria, "5 - Taxa Diária"},
});
static_assert(CoversAll(kTEnumTipoDeJurosMora_desc));

// The codes are symbols, not letters or digits, and the corrected forms have symbols of their own:
// "%" is a plain percentage and "#" the corrected one, "$" a plain amount and "@" the corrected
// one.
constexpr auto kTEnumTipoDeMulta_code = std::to_array<Entry<::vx::enums::TEnumTipoDeMulta, std::string_view>>({
    {TEnumTipoDeMulta_PercentualCorrigido, "#"},
    {TEnumTipoDeMulta_Valor, "$"},
    {TEnumTipoDeMulta_Percentual, "%"},
    {TEnumTipoDeMulta_ValorCorrigido, "@"},
});
static_assert(CoversAll(kTEnumTipoDeMulta_code));

constexpr auto kTEnumTipoDeMulta_desc = std::to_array<Entry<::vx::enums::TEnumTipoDeMulta, std::string_view>>({
    {TEnumTipoDeMulta_PercentualCorrigido, "# - Percentual Corrigido"},
    {TEnumTipoDeMulta_Valor, "$ - Valor"},
    {TEnumTipoDeMulta_Percentual, "% - Percentual"},
    {TEnumTipoDeMulta_ValorCorrigido, "@ - Valor Corrigido"},
});
static_assert(CoversAll(kTEnumTipoDeMulta_desc));

}  // namespace

// Does not round-trip for every action: AlterarValor becomes "V", which the reader below turns
// into AlterarValores. The remaining six actions come back unchanged.
std::string EnumsBoletos::AcaoTituloBancarioToStr(::vx::enums::TEnumAcaoTituloBancario pEnum) {
  return ToText(kTEnumAcaoTituloBancario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumAcaoTituloBancario EnumsBoletos::AcaoTituloBancarioFromStr(std::string_view pValor) {
  // Uses the six-row table, and a code outside it is a failure rather than a default, so an
  // unknown action is not quietly replaced by another one.
  return FromText(kTEnumAcaoTituloBancario_AcaoTituloBancarioFromStr, pValor, OrElse<::vx::enums::TEnumAcaoTituloBancario>::Fail(Message::kValue));
}

std::string EnumsBoletos::AcaoTituloBancario(::vx::enums::TEnumAcaoTituloBancario pEnum) {
  return ToText(kTEnumAcaoTituloBancario_desc, pEnum, OrElse<std::string_view>::Give(""));
}

// The result can be given back to the reader below: "Vencimento" matches its row and "Venda"
// arrives at DataVenda by default.
std::string EnumsBoletos::CampoFiltroDataTitulosBancarios(::vx::enums::TEnumCampoFiltroDataTitulosBancarios pEnum) {
  return ToText(kTEnumCampoFiltroDataTitulosBancarios_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCampoFiltroDataTitulosBancarios EnumsBoletos::CampoFiltroDataTitulosBancariosFromStr(std::string_view pValor) {
  // Any text without a row selects the sale date, so a misspelt "Vencimento" also filters by sale
  // date and raises no error. Callers that need to notice bad input must check it before the call.
  return FromText(kTEnumCampoFiltroDataTitulosBancarios_read, pValor, OrElse<::vx::enums::TEnumCampoFiltroDataTitulosBancarios>::Give(TEnumCampoFiltroDataTitulosBancarios_DataVenda));
}

std::string EnumsBoletos::CaracteristicaCarteiraToStr(::vx::enums::TEnumCaracteristicaCarteira pEnum) {
  return ToText(kTEnumCaracteristicaCarteira_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumCaracteristicaCarteira EnumsBoletos::CaracteristicaCarteiraFromStr(std::string_view pValor) {
  // The one reader in this group that asks for upper-case matching. The codes are digits, which
  // have no case, so the option changes nothing for the present rows; it would matter if a letter
  // were added. Unknown codes become Simples.
  return FromText(kTEnumCaracteristicaCarteira_code, pValor, OrElse<::vx::enums::TEnumCaracteristicaCarteira>::Give(TEnumCaracteristicaCarteira_Simples), TextMatch{.upperCase = true});
}

std::string EnumsBoletos::CaracteristicaCarteira(::vx::enums::TEnumCaracteristicaCarteira pEnum) {
  return ToText(kTEnumCaracteristicaCarteira_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::DistribuicaoBoletoToStr(::vx::enums::TEnumDistribuicaoBoleto pEnum) {
  return ToText(kTEnumDistribuicaoBoleto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumDistribuicaoBoleto EnumsBoletos::DistribuicaoBoletoFromStr(std::string_view pValor) {
  // Fails on a code without a row. NaoInformado is obtained only through its own row and is not
  // used as a default for unknown codes such as "9".
  return FromText(kTEnumDistribuicaoBoleto_code, pValor, OrElse<::vx::enums::TEnumDistribuicaoBoleto>::Fail(Message::kValue));
}

std::string EnumsBoletos::DistribuicaoBoleto(::vx::enums::TEnumDistribuicaoBoleto pEnum) {
  return ToText(kTEnumDistribuicaoBoleto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsBoletos::InstrucaoBaixaTituloToInt(::vx::enums::TEnumInstrucaoBaixaTitulo pEnum) {
  // The fallback 0 is also the integer of SemInstrucoes, so a value outside the enumeration is
  // written as having no instruction.
  return To(kTEnumInstrucaoBaixaTitulo_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumInstrucaoBaixaTitulo EnumsBoletos::InstrucaoBaixaTituloFromInt(int32_t pValor) {
  // Mirrors the writer: an unlisted integer such as 7 becomes SemInstrucoes, and writing it again
  // gives 0, not the 7 that was read.
  return From(kTEnumInstrucaoBaixaTitulo_int, pValor, OrElse<::vx::enums::TEnumInstrucaoBaixaTitulo>::Give(TEnumInstrucaoBaixaTitulo_SemInstrucoes));
}

std::string EnumsBoletos::InstrucaoBaixaTitulo(::vx::enums::TEnumInstrucaoBaixaTitulo pEnum) {
  return ToText(kTEnumInstrucaoBaixaTitulo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::LayoutBoletoToStr(::vx::enums::TEnumLayoutBoleto pEnum) {
  return ToText(kTEnumLayoutBoleto_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumLayoutBoleto EnumsBoletos::LayoutBoletoFromStr(std::string_view pValor) {
  // An unknown letter falls back to the standard layout instead of failing. No upper-case matching
  // is requested here, unlike in CaracteristicaCarteiraFromStr.
  return FromText(kTEnumLayoutBoleto_code, pValor, OrElse<::vx::enums::TEnumLayoutBoleto>::Give(TEnumLayoutBoleto_Padrao));
}

std::string EnumsBoletos::LayoutBoleto(::vx::enums::TEnumLayoutBoleto pEnum) {
  return ToText(kTEnumLayoutBoleto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsBoletos::LayoutRemessaToInt(::vx::enums::TEnumLayoutRemessa pEnum) {
  // The fallback is 400 and not 0, so even a value outside the enumeration yields one of the two
  // widths in the table.
  return To(kTEnumLayoutRemessa_int, pEnum, OrElse<int32_t>::Give(400));
}

::vx::enums::TEnumLayoutRemessa EnumsBoletos::LayoutRemessaFromInt(int32_t pValor) {
  // Any integer other than 240 ends as the 400 layout, including 0. Keep this default in step with
  // the writer's, or an unknown value would change layout on its way through both.
  return From(kTEnumLayoutRemessa_int, pValor, OrElse<::vx::enums::TEnumLayoutRemessa>::Give(TEnumLayoutRemessa_400));
}

std::string EnumsBoletos::LayoutRemessa(::vx::enums::TEnumLayoutRemessa pEnum) {
  return ToText(kTEnumLayoutRemessa_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::ResponEmissaoTituloBancarioToStr(::vx::enums::TEnumResponEmissaoTituloBancario pEnum) {
  return ToText(kTEnumResponEmissaoTituloBancario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumResponEmissaoTituloBancario EnumsBoletos::ResponEmissaoTituloBancarioFromStr(std::string_view pValor) {
  // No default exists for who issues the title: a code outside "1" to "4" fails instead of
  // assigning the task to the bank or the customer.
  return FromText(kTEnumResponEmissaoTituloBancario_code, pValor, OrElse<::vx::enums::TEnumResponEmissaoTituloBancario>::Fail(Message::kValue));
}

std::string EnumsBoletos::ResponEmissaoTituloBancario(::vx::enums::TEnumResponEmissaoTituloBancario pEnum) {
  return ToText(kTEnumResponEmissaoTituloBancario_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::TipoCarteiraTituloBancarioToStr(::vx::enums::TEnumTipoCarteiraTituloBancario pEnum) {
  return ToText(kTEnumTipoCarteiraTituloBancario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoCarteiraTituloBancario EnumsBoletos::TipoCarteiraTituloBancarioFromStr(std::string_view pValor) {
  // Strict, while CaracteristicaCarteiraFromStr falls back to Simples: "7" is Vendor there but
  // fails here.
  return FromText(kTEnumTipoCarteiraTituloBancario_code, pValor, OrElse<::vx::enums::TEnumTipoCarteiraTituloBancario>::Fail(Message::kValue));
}

std::string EnumsBoletos::TipoCarteiraTituloBancario(::vx::enums::TEnumTipoCarteiraTituloBancario pEnum) {
  return ToText(kTEnumTipoCarteiraTituloBancario_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsBoletos::TipoDiasProtestoToInt(::vx::enums::TEnumTipoDiasProtesto pEnum) {
  return To(kTEnumTipoDiasProtesto_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumTipoDiasProtesto EnumsBoletos::TipoDiasProtestoFromInt(int32_t pValor) {
  // An integer outside 0 to 3 becomes SemInstrucoes rather than NaoProtestar, so unknown input is
  // not turned into an explicit instruction.
  return From(kTEnumTipoDiasProtesto_int, pValor, OrElse<::vx::enums::TEnumTipoDiasProtesto>::Give(TEnumTipoDiasProtesto_SemInstrucoes));
}

std::string EnumsBoletos::TipoDiasProtesto(::vx::enums::TEnumTipoDiasProtesto pEnum) {
  return ToText(kTEnumTipoDiasProtesto_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::TipoDocumentoTituloBancarioToStr(::vx::enums::TEnumTipoDocumentoTituloBancario pEnum) {
  return ToText(kTEnumTipoDocumentoTituloBancario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDocumentoTituloBancario EnumsBoletos::TipoDocumentoTituloBancarioFromStr(std::string_view pValor) {
  // Accepts the two listed codes and fails on others, so neither kind of document is ever assumed.
  return FromText(kTEnumTipoDocumentoTituloBancario_code, pValor, OrElse<::vx::enums::TEnumTipoDocumentoTituloBancario>::Fail(Message::kValue));
}

std::string EnumsBoletos::TipoDocumentoTituloBancario(::vx::enums::TEnumTipoDocumentoTituloBancario pEnum) {
  return ToText(kTEnumTipoDocumentoTituloBancario_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsBoletos::TipoDeJurosMoraToInt(::vx::enums::TEnumTipoDeJurosMora pEnum) {
  // The fallback 1 is the integer of ValorDia. Zero would not do, because no row of the table has
  // it.
  return To(kTEnumTipoDeJurosMora_int, pEnum, OrElse<int32_t>::Give(1));
}

::vx::enums::TEnumTipoDeJurosMora EnumsBoletos::TipoDeJurosMoraFromInt(int32_t pValor) {
  // Zero has no row, so it becomes ValorDia along with every other unlisted integer. Isento is
  // obtained only from 3 and must be stored as such.
  return From(kTEnumTipoDeJurosMora_int, pValor, OrElse<::vx::enums::TEnumTipoDeJurosMora>::Give(TEnumTipoDeJurosMora_ValorDia));
}

std::string EnumsBoletos::TipoDeJurosMora(::vx::enums::TEnumTipoDeJurosMora pEnum) {
  return ToText(kTEnumTipoDeJurosMora_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsBoletos::TipoDeMultaToStr(::vx::enums::TEnumTipoDeMulta pEnum) {
  return ToText(kTEnumTipoDeMulta_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoDeMulta EnumsBoletos::TipoDeMultaFromStr(std::string_view pValor) {
  // The default is Percentual, which is neither the first enumerator nor the first row, so an
  // unknown symbol and a zero-initialised variable give different kinds of fine.
  return FromText(kTEnumTipoDeMulta_code, pValor, OrElse<::vx::enums::TEnumTipoDeMulta>::Give(TEnumTipoDeMulta_Percentual));
}

std::string EnumsBoletos::TipoDeMulta(::vx::enums::TEnumTipoDeMulta pEnum) {
  return ToText(kTEnumTipoDeMulta_desc, pEnum, OrElse<std::string_view>::Give(""));
}

}  // namespace vx::enums
