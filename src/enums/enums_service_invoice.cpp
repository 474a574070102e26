// generated from tools/gen/enums data (tables/service_invoice.json); edit the data and run tools/gen/enums/generate.py, not this file
#include "enums/enums_service_invoice.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

// Converts the service invoice enumerations to and from their codes and gives their descriptions.
// Constant tables pair enumerators with a number or a text, and the EnumsServiceInvoice methods
// below are thin lookups that hand a table, the input and a fallback to the shared helpers. Where
// reading accepts more spellings than writing, or a different code set, it gets a table of its
// own. The fallback sets the policy for input without a row: Fail for some enumerations, a neutral
// value through Give for others. Nothing here is mutable, so the methods can be called in any
// order.
constexpr auto kTEnumMotivoCancelamentoNFSe_int = std::to_array<Entry<::vx::enums::TEnumMotivoCancelamentoNFSe, int32_t>>({
    {TEnumMotivoCancelamentoNFSe_ErroDeEmissao, 1},
    {TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido, 2},
    {TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao, 3},
});
// The check runs at compile time, so a table that does not satisfy it stops the build instead of
// showing up as a failed conversion at run time.
static_assert(CoversAll(kTEnumMotivoCancelamentoNFSe_int));

// The leading number of each text repeats the code in the table above, so the two have to change
// together: ServicoNaoConcluido is 2 there and starts with "2 - " here.
constexpr auto kTEnumMotivoCancelamentoNFSe_desc = std::to_array<Entry<::vx::enums::TEnumMotivoCancelamentoNFSe, std::string_view>>({
    {TEnumMotivoCancelamentoNFSe_ErroDeEmissao, "1 - Erro de emissão"},
    {TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido, "2 - Serviço não concluido"},
    {TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao, "3 - RPS Cancelado na Emissão"},
});
static_assert(CoversAll(kTEnumMotivoCancelamentoNFSe_desc));

// The empty text is a real code in this table: Automatico is written as "" and "" is read back as
// Automatico. Both directions use these rows, so each code has to stay unique.
constexpr auto kTEnumModoEnvioNFSe_code = std::to_array<Entry<::vx::enums::TEnumModoEnvioNFSe, std::string_view>>({
    {TEnumModoEnvioNFSe_Automatico, ""},
    {TEnumModoEnvioNFSe_LoteSincrono, "S"},
    {TEnumModoEnvioNFSe_LoteAssincrono, "A"},
    {TEnumModoEnvioNFSe_Unitario, "U"},
});
static_assert(CoversAll(kTEnumModoEnvioNFSe_code));

// These texts carry no code prefix, so a letter such as "S" comes from the code table alone and
// cannot be taken from the description.
constexpr auto kTEnumModoEnvioNFSe_desc = std::to_array<Entry<::vx::enums::TEnumModoEnvioNFSe, std::string_view>>({
    {TEnumModoEnvioNFSe_Automatico, "Automático"},
    {TEnumModoEnvioNFSe_LoteSincrono, "Lote Sincrono"},
    {TEnumModoEnvioNFSe_LoteAssincrono, "Lote Assincrono"},
    {TEnumModoEnvioNFSe_Unitario, "Unitário"},
});
static_assert(CoversAll(kTEnumModoEnvioNFSe_desc));

// Nula has the empty text as its code, so a missing letter and Nula are the same thing to a
// reader.
constexpr auto kTEnumSitTributISSQN_code = std::to_array<Entry<::vx::enums::TEnumSitTributISSQN, std::string_view>>({
    {TEnumSitTributISSQN_Isenta, "I"},
    {TEnumSitTributISSQN_Normal, "N"},
    {TEnumSitTributISSQN_Retida, "R"},
    {TEnumSitTributISSQN_Substituta, "S"},
    {TEnumSitTributISSQN_Nula, ""},
});
static_assert(CoversAll(kTEnumSitTributISSQN_code));

// The prefix is the letter of the code table. Nula has an empty description too, so it shows as a
// blank.
constexpr auto kTEnumSitTributISSQN_desc = std::to_array<Entry<::vx::enums::TEnumSitTributISSQN, std::string_view>>({
    {TEnumSitTributISSQN_Isenta, "I - Isenta"},
    {TEnumSitTributISSQN_Normal, "N - Normal"},
    {TEnumSitTributISSQN_Retida, "R - Retida"},
    {TEnumSitTributISSQN_Substituta, "S - Substituta"},
    {TEnumSitTributISSQN_Nula, ""},
});
static_assert(CoversAll(kTEnumSitTributISSQN_desc));

// Reading table for a second code set that has digits instead of letters and covers two of the
// five situations. The rows follow the enum and not the digits, which is why "2" stands before
// "1".
constexpr auto kTEnumSitTributISSQN_zevu = std::to_array<Entry<::vx::enums::TEnumSitTributISSQN, std::string_view>>({
    {TEnumSitTributISSQN_Normal, "2"},
    {TEnumSitTributISSQN_Retida, "1"},
});
// The table leaves out three enumerators on purpose, so the row count is fixed as a literal here
// in place of CoversAll. Adding a row means changing the 2 as well.
static_assert(kTEnumSitTributISSQN_zevu.size() == 2 && InDeclarationOrder(kTEnumSitTributISSQN_zevu));

// Nenhum is enumerator number 0 but its code is "", not "0". Tomador and Prestador have codes
// equal to their numbers, 1 and 2.
constexpr auto kTEnumResponsavelRetencao_code = std::to_array<Entry<::vx::enums::TEnumResponsavelRetencao, std::string_view>>({
    {TEnumResponsavelRetencao_Nenhum, ""},
    {TEnumResponsavelRetencao_Tomador, "1"},
    {TEnumResponsavelRetencao_Prestador, "2"},
});
static_assert(CoversAll(kTEnumResponsavelRetencao_code));

// Nenhum has a word here although its code is empty, so a description can tell it from a blank.
constexpr auto kTEnumResponsavelRetencao_desc = std::to_array<Entry<::vx::enums::TEnumResponsavelRetencao, std::string_view>>({
    {TEnumResponsavelRetencao_Nenhum, "Nenhum"},
    {TEnumResponsavelRetencao_Tomador, "1 - Tomador"},
    {TEnumResponsavelRetencao_Prestador, "2 - Prestador"},
});
static_assert(CoversAll(kTEnumResponsavelRetencao_desc));

// Has the same digits as the code table but no row for Nenhum. An empty text finds nothing here
// and becomes Nenhum through the fallback of the method that reads this table.
constexpr auto kTEnumResponsavelRetencao_zevu = std::to_array<Entry<::vx::enums::TEnumResponsavelRetencao, std::string_view>>({
    {TEnumResponsavelRetencao_Tomador, "1"},
    {TEnumResponsavelRetencao_Prestador, "2"},
});
static_assert(kTEnumResponsavelRetencao_zevu.size() == 2 && InDeclarationOrder(kTEnumResponsavelRetencao_zevu));

// Writing table. The digits lag one behind the enumerator numbers because Nulo takes 0: Exigivel
// is number 1 with code "0", and ISSFixo is number 8 with code "7". Casting the enum to a number
// does not give the code.
constexpr auto kTEnumExigibilidadeISS_code = std::to_array<Entry<::vx::enums::TEnumExigibilidadeISS, std::string_view>>({
    {TEnumExigibilidadeISS_Nulo, ""},
    {TEnumExigibilidadeISS_Exigivel, "0"},
    {TEnumExigibilidadeISS_NaoIncidencia, "1"},
    {TEnumExigibilidadeISS_Isencao, "2"},
    {TEnumExigibilidadeISS_Exportacao, "3"},
    {TEnumExigibilidadeISS_Imunidade, "4"},
    {TEnumExigibilidadeISS_SuspensaDecisaoJudicial, "5"},
    {TEnumExigibilidadeISS_SuspensaProcessoAdministrativo, "6"},
    {TEnumExigibilidadeISS_ISSFixo, "7"},
});
static_assert(CoversAll(kTEnumExigibilidadeISS_code));

// Reading table, kept apart from the writing one because three texts lead to Nulo. Reading is many
// to one: "9" is read as Nulo, and Nulo is written back as "".
constexpr auto kTEnumExigibilidadeISS_ExigibilidadeISSFromStr = std::to_array<Entry<::vx::enums::TEnumExigibilidadeISS, std::string_view>>({
    {TEnumExigibilidadeISS_Nulo, ""},
    {TEnumExigibilidadeISS_Nulo, "-1"},
    {TEnumExigibilidadeISS_Nulo, "9"},
    {TEnumExigibilidadeISS_Exigivel, "0"},
    {TEnumExigibilidadeISS_NaoIncidencia, "1"},
    {TEnumExigibilidadeISS_Isencao, "2"},
    {TEnumExigibilidadeISS_Exportacao, "3"},
    {TEnumExigibilidadeISS_Imunidade, "4"},
    {TEnumExigibilidadeISS_SuspensaDecisaoJudicial, "5"},
    {TEnumExigibilidadeISS_SuspensaProcessoAdministrativo, "6"},
    {TEnumExigibilidadeISS_ISSFixo, "7"},
});
// Eleven rows are the nine enumerators plus two extra spellings of Nulo. The alternatives flag is
// passed for the tables that repeat an enumerator, and the repeated rows stand next to each other.
static_assert(kTEnumExigibilidadeISS_ExigibilidadeISSFromStr.size() == 11 && InDeclarationOrder(kTEnumExigibilidadeISS_ExigibilidadeISSFromStr, /*alternatives=*/true));

// The digits in these texts are those of the writing table, not those of the Zevu table below.
constexpr auto kTEnumExigibilidadeISS_desc = std::to_array<Entry<::vx::enums::TEnumExigibilidadeISS, std::string_view>>({
    {TEnumExigibilidadeISS_Nulo, ""},
    {TEnumExigibilidadeISS_Exigivel, "0 - Exigível"},
    {TEnumExigibilidadeISS_NaoIncidencia, "1 - Não Incidência"},
    {TEnumExigibilidadeISS_Isencao, "2 - Isenção"},
    {TEnumExigibilidadeISS_Exportacao, "3 - Exportação"},
    {TEnumExigibilidadeISS_Imunidade, "4 - Imunidade"},
    {TEnumExigibilidadeISS_SuspensaDecisaoJudicial, "5 - Suspensa por Decisão Judicial"},
    {TEnumExigibilidadeISS_SuspensaProcessoAdministrativo, "6 - Suspensa por Processo Administrativo"},
    {TEnumExigibilidadeISS_ISSFixo, "7 - ISS Fixo"},
});
static_assert(CoversAll(kTEnumExigibilidadeISS_desc));

// Most digits run one higher than in the other reading table, so the two must not be swapped: "2"
// is NaoIncidencia here and Isencao there. Exigivel takes both "1" and "0", while "0", "9", "-1"
// and "" mean the same in both tables.
constexpr auto kTEnumExigibilidadeISS_ExigibilidadeISSFromStrZevu = std::to_array<Entry<::vx::enums::TEnumExigibilidadeISS, std::string_view>>({
    {TEnumExigibilidadeISS_Nulo, "-1"},
    {TEnumExigibilidadeISS_Nulo, "9"},
    {TEnumExigibilidadeISS_Nulo, ""},
    {TEnumExigibilidadeISS_Exigivel, "1"},
    {TEnumExigibilidadeISS_Exigivel, "0"},
    {TEnumExigibilidadeISS_NaoIncidencia, "2"},
    {TEnumExigibilidadeISS_Isencao, "3"},
    {TEnumExigibilidadeISS_Exportacao, "4"},
    {TEnumExigibilidadeISS_Imunidade, "5"},
    {TEnumExigibilidadeISS_SuspensaDecisaoJudicial, "6"},
    {TEnumExigibilidadeISS_SuspensaProcessoAdministrativo, "7"},
    {TEnumExigibilidadeISS_ISSFixo, "8"},
});
// Twelve is nine enumerators, two more rows for Nulo and one more for Exigivel.
static_assert(kTEnumExigibilidadeISS_ExigibilidadeISSFromStrZevu.size() == 12 && InDeclarationOrder(kTEnumExigibilidadeISS_ExigibilidadeISSFromStrZevu, /*alternatives=*/true));

// Nulo comes first in the enum, so codes and enumerator numbers differ by one: Intermediacao is
// number 5 and is written as "4".
constexpr auto kTEnumNaturezaOuOperacaoDaNFSe_code = std::to_array<Entry<::vx::enums::TEnumNaturezaOuOperacaoDaNFSe, std::string_view>>({
    {TEnumNaturezaOuOperacaoDaNFSe_Nulo, ""},
    {TEnumNaturezaOuOperacaoDaNFSe_SemDeducao, "0"},
    {TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais, "1"},
    {TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta, "2"},
    {TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa, "3"},
    {TEnumNaturezaOuOperacaoDaNFSe_Intermediacao, "4"},
});
static_assert(CoversAll(kTEnumNaturezaOuOperacaoDaNFSe_code));

// Adds "999" as a second way to say Nulo when reading. It is not kept on a round trip, since the
// writing table turns Nulo into "".
constexpr auto kTEnumNaturezaOuOperacaoDaNFSe_NaturezaOuOperacaoDaNFSeFromStr = std::to_array<Entry<::vx::enums::TEnumNaturezaOuOperacaoDaNFSe, std::string_view>>({
    {TEnumNaturezaOuOperacaoDaNFSe_Nulo, ""},
    {TEnumNaturezaOuOperacaoDaNFSe_Nulo, "999"},
    {TEnumNaturezaOuOperacaoDaNFSe_SemDeducao, "0"},
    {TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais, "1"},
    {TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta, "2"},
    {TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa, "3"},
    {TEnumNaturezaOuOperacaoDaNFSe_Intermediacao, "4"},
});
static_assert(kTEnumNaturezaOuOperacaoDaNFSe_NaturezaOuOperacaoDaNFSeFromStr.size() == 7 && InDeclarationOrder(kTEnumNaturezaOuOperacaoDaNFSe_NaturezaOuOperacaoDaNFSeFromStr, /*alternatives=*/true));

// Each digit prefix has to match the writing table; Nulo stays blank.
constexpr auto kTEnumNaturezaOuOperacaoDaNFSe_desc = std::to_array<Entry<::vx::enums::TEnumNaturezaOuOperacaoDaNFSe, std::string_view>>({
    {TEnumNaturezaOuOperacaoDaNFSe_Nulo, ""},
    {TEnumNaturezaOuOperacaoDaNFSe_SemDeducao, "0 - Sem Dedução"},
    {TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais, "1 - Com Dedução de Materiais"},
    {TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta, "2 - Imune/Isenta"},
    {TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa, "3 - Devolução de Simples Remessa"},
    {TEnumNaturezaOuOperacaoDaNFSe_Intermediacao, "4 - Intermediação"},
});
static_assert(CoversAll(kTEnumNaturezaOuOperacaoDaNFSe_desc));

// The codes again trail the enumerator numbers by one, from IsentaISS, number 1 with code "0", to
// MEI, number 9 with code "8".
constexpr auto kTEnumTipoDeTributacaoServico_code = std::to_array<Entry<::vx::enums::TEnumTipoDeTributacaoServico, std::string_view>>({
    {TEnumTipoDeTributacaoServico_Nulo, ""},
    {TEnumTipoDeTributacaoServico_IsentaISS, "0"},
    {TEnumTipoDeTributacaoServico_NaoIncidencianoMunic, "1"},
    {TEnumTipoDeTributacaoServico_Imune, "2"},
    {TEnumTipoDeTributacaoServico_ExigibilidadeSusp, "3"},
    {TEnumTipoDeTributacaoServico_NaoTributavel, "4"},
    {TEnumTipoDeTributacaoServico_Tributavel, "5"},
    {TEnumTipoDeTributacaoServico_TributavelFixo, "6"},
    {TEnumTipoDeTributacaoServico_TributavelSN, "7"},
    {TEnumTipoDeTributacaoServico_MEI, "8"},
});
static_assert(CoversAll(kTEnumTipoDeTributacaoServico_code));

// Accepts "99" beside the empty text for Nulo. A single "9" has no row, unlike in the
// ExigibilidadeISS tables, where it means Nulo.
constexpr auto kTEnumTipoDeTributacaoServico_TipoDeTributacaoServicoFromStr = std::to_array<Entry<::vx::enums::TEnumTipoDeTributacaoServico, std::string_view>>({
    {TEnumTipoDeTributacaoServico_Nulo, ""},
    {TEnumTipoDeTributacaoServico_Nulo, "99"},
    {TEnumTipoDeTributacaoServico_IsentaISS, "0"},
    {TEnumTipoDeTributacaoServico_NaoIncidencianoMunic, "1"},
    {TEnumTipoDeTributacaoServico_Imune, "2"},
    {TEnumTipoDeTributacaoServico_ExigibilidadeSusp, "3"},
    {TEnumTipoDeTributacaoServico_NaoTributavel, "4"},
    {TEnumTipoDeTributacaoServico_Tributavel, "5"},
    {TEnumTipoDeTributacaoServico_TributavelFixo, "6"},
    {TEnumTipoDeTributacaoServico_TributavelSN, "7"},
    {TEnumTipoDeTributacaoServico_MEI, "8"},
});
static_assert(kTEnumTipoDeTributacaoServico_TipoDeTributacaoServicoFromStr.size() == 11 && InDeclarationOrder(kTEnumTipoDeTributacaoServico_TipoDeTributacaoServicoFromStr, /*alternatives=*/true));

constexpr auto kTEnumTipoDeTributacaoServico_desc = std::to_array<Entry<::vx::enums::TEnumTipoDeTributacaoServico, std::string_view>>({
    {TEnumTipoDeTributacaoServico_Nulo, ""},
    {TEnumTipoDeTributacaoServico_IsentaISS, "0 - Isenta ISS"},
    {TEnumTipoDeTributacaoServico_NaoIncidencianoMunic, "1 - Não Incidência no Município"},
    {TEnumTipoDeTributacaoServico_Imune, "2 - Imune"},
    {TEnumTipoDeTributacaoServico_ExigibilidadeSusp, "3 - Exigibilidade Suspensa"},
    {TEnumTipoDeTributacaoServico_NaoTributavel, "4 - Não Tributável"},
    {TEnumTipoDeTributacaoServico_Tributavel, "5 - Tributável"},
    {TEnumTipoDeTributacaoServico_TributavelFixo, "6 - Tributável Fixo"},
    {TEnumTipoDeTributacaoServico_TributavelSN, "7 - Tributável SN"},
    {TEnumTipoDeTributacaoServico_MEI, "8 - MEI"},
});
static_assert(CoversAll(kTEnumTipoDeTributacaoServico_desc));

// The same digits in another arrangement, not a plain shift: "1" is Imune and "2" is
// NaoIncidencianoMunic, the reverse of the table above, and "7" is ExigibilidadeSusp instead of
// TributavelSN. Only "0", "8", "99" and "" agree, so reading with the wrong table mostly gives a
// valid but different value.
constexpr auto kTEnumTipoDeTributacaoServico_TipoDeTributacaoServicoFromStrZevu = std::to_array<Entry<::vx::enums::TEnumTipoDeTributacaoServico, std::string_view>>({
    {TEnumTipoDeTributacaoServico_Nulo, "99"},
    {TEnumTipoDeTributacaoServico_Nulo, ""},
    {TEnumTipoDeTributacaoServico_IsentaISS, "0"},
    {TEnumTipoDeTributacaoServico_NaoIncidencianoMunic, "2"},
    {TEnumTipoDeTributacaoServico_Imune, "1"},
    {TEnumTipoDeTributacaoServico_ExigibilidadeSusp, "7"},
    {TEnumTipoDeTributacaoServico_NaoTributavel, "3"},
    {TEnumTipoDeTributacaoServico_Tributavel, "4"},
    {TEnumTipoDeTributacaoServico_TributavelFixo, "5"},
    {TEnumTipoDeTributacaoServico_TributavelSN, "6"},
    {TEnumTipoDeTributacaoServico_MEI, "8"},
});
static_assert(kTEnumTipoDeTributacaoServico_TipoDeTributacaoServicoFromStrZevu.size() == 11 && InDeclarationOrder(kTEnumTipoDeTributacaoServico_TipoDeTributacaoServicoFromStrZevu, /*alternatives=*/true));

// Here the codes equal the enumerator numbers, 0 to 9, because Nenhum is a coded value and no Nulo
// precedes it. The table still states them, so conversions do not depend on the order of the enum.
constexpr auto kTEnumRegTriEspNFSe_int = std::to_array<Entry<::vx::enums::TEnumRegTriEspNFSe, int32_t>>({
    {TEnumRegTriEspNFSe_Nenhum, 0},
    {TEnumRegTriEspNFSe_MicroempresaMunicipal, 1},
    {TEnumRegTriEspNFSe_Estimativa, 2},
    {TEnumRegTriEspNFSe_SociedadeProfissionais, 3},
    {TEnumRegTriEspNFSe_Cooperativa, 4},
    {TEnumRegTriEspNFSe_MicroempresarioIndividual, 5},
    {TEnumRegTriEspNFSe_MicroempresarioEmpresaPP, 6},
    {TEnumRegTriEspNFSe_LucroReal, 7},
    {TEnumRegTriEspNFSe_LucroPresumido, 8},
    {TEnumRegTriEspNFSe_SimplesNacional, 9},
});
static_assert(CoversAll(kTEnumRegTriEspNFSe_int));

// Nenhum has a full text, "0 - Nenhum", so every entry of the selection list built from this table
// has something to show.
constexpr auto kTEnumRegTriEspNFSe_desc = std::to_array<Entry<::vx::enums::TEnumRegTriEspNFSe, std::string_view>>({
    {TEnumRegTriEspNFSe_Nenhum, "0 - Nenhum"},
    {TEnumRegTriEspNFSe_MicroempresaMunicipal, "1 - Microempresa Municipal"},
    {TEnumRegTriEspNFSe_Estimativa, "2 - Estimativa"},
    {TEnumRegTriEspNFSe_SociedadeProfissionais, "3 - Sociedade de Profissionais"},
    {TEnumRegTriEspNFSe_Cooperativa, "4 - Cooperativa"},
    {TEnumRegTriEspNFSe_MicroempresarioIndividual, "5 - Microempresario Individual"},
    {TEnumRegTriEspNFSe_MicroempresarioEmpresaPP, "6 - Microempresario Empresa PP"},
    {TEnumRegTriEspNFSe_LucroReal, "7 - Lucro Real"},
    {TEnumRegTriEspNFSe_LucroPresumido, "8 - Lucro Presumido"},
    {TEnumRegTriEspNFSe_SimplesNacional, "9 - Simples Nacional"},
});
static_assert(CoversAll(kTEnumRegTriEspNFSe_desc));

}  // namespace

int32_t EnumsServiceInvoice::MotivoCancelamentoNFSeToInt(::vx::enums::TEnumMotivoCancelamentoNFSe pEnum) {
  // The enum has a fixed uint8_t base and can hold a number without an enumerator, for instance 7
  // after a cast. Such a value has no row and takes the Fail path.
  return To(kTEnumMotivoCancelamentoNFSe_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumMotivoCancelamentoNFSe EnumsServiceInvoice::MotivoCancelamentoNFSeFromInt(int32_t pValor) {
  // Searches the same table from the number side. 0 is not a code here, so an unset number fails
  // instead of becoming ErroDeEmissao.
  return From(kTEnumMotivoCancelamentoNFSe_int, pValor, OrElse<::vx::enums::TEnumMotivoCancelamentoNFSe>::Fail(Message::kValue));
}

std::string EnumsServiceInvoice::MotivoCancelamentoNFSe(::vx::enums::TEnumMotivoCancelamentoNFSe pEnum) {
  return ToText(kTEnumMotivoCancelamentoNFSe_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

std::string EnumsServiceInvoice::ModoEnvioNFSeToStr(::vx::enums::TEnumModoEnvioNFSe pEnum) {
  // The fallback equals the code of Automatico, so a value without a row is written as if it were
  // Automatico.
  return ToText(kTEnumModoEnvioNFSe_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumModoEnvioNFSe EnumsServiceInvoice::ModoEnvioNFSeFromStr(std::string_view pValor) {
  // Unknown text gives Automatico, just as "" does through its row; the caller cannot tell the two
  // cases apart.
  return FromText(kTEnumModoEnvioNFSe_code, pValor, OrElse<::vx::enums::TEnumModoEnvioNFSe>::Give(TEnumModoEnvioNFSe_Automatico));
}

std::string EnumsServiceInvoice::ModoEnvioNFSe(::vx::enums::TEnumModoEnvioNFSe pEnum) {
  // The fallback repeats the description of Automatico and has to be changed along with that row.
  return ToText(kTEnumModoEnvioNFSe_desc, pEnum, OrElse<std::string_view>::Give("Automático"));
}

std::string EnumsServiceInvoice::SitTributISSQNToStr(::vx::enums::TEnumSitTributISSQN pEnum) {
  return ToText(kTEnumSitTributISSQN_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSitTributISSQN EnumsServiceInvoice::SitTributISSQNFromStr(std::string_view pValor) {
  // An unlisted letter ends as Nula without an error, the same result as an empty text.
  return FromText(kTEnumSitTributISSQN_code, pValor, OrElse<::vx::enums::TEnumSitTributISSQN>::Give(TEnumSitTributISSQN_Nula));
}

std::string EnumsServiceInvoice::SitTributISSQN(::vx::enums::TEnumSitTributISSQN pEnum) {
  return ToText(kTEnumSitTributISSQN_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumSitTributISSQN EnumsServiceInvoice::SitTributISSQNFromStr_Zevu(std::string_view pValor) {
  // Translates between code sets when combined with SitTributISSQNToStr: "1" becomes Retida, which
  // is then written as "R". Anything but the two listed digits gives Nula.
  return FromText(kTEnumSitTributISSQN_zevu, pValor, OrElse<::vx::enums::TEnumSitTributISSQN>::Give(TEnumSitTributISSQN_Nula));
}

std::string EnumsServiceInvoice::ResponsavelRetencaoToStr(::vx::enums::TEnumResponsavelRetencao pEnum) {
  return ToText(kTEnumResponsavelRetencao_code, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsServiceInvoice::ResponsavelRetencao(::vx::enums::TEnumResponsavelRetencao pEnum) {
  // A value without a row gives an empty text, not "Nenhum", so the fallback differs from the
  // description of the neutral value.
  return ToText(kTEnumResponsavelRetencao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumResponsavelRetencao EnumsServiceInvoice::ResponsavelRetencaoFromStr_Zevu(std::string_view pValor) {
  // The fallback does the work of the absent Nenhum row, and it also catches unknown digits: "3"
  // gives Nenhum.
  return FromText(kTEnumResponsavelRetencao_zevu, pValor, OrElse<::vx::enums::TEnumResponsavelRetencao>::Give(TEnumResponsavelRetencao_Nenhum));
}

std::string EnumsServiceInvoice::ExigibilidadeISSToStr(::vx::enums::TEnumExigibilidadeISS pEnum) {
  // Nulo succeeds with an empty text because it has a row; just a value outside the enum reaches
  // Fail.
  return ToText(kTEnumExigibilidadeISS_code, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumExigibilidadeISS EnumsServiceInvoice::ExigibilidadeISSFromStr(std::string_view pValor) {
  // Stricter than the readers above: "8" has no row here and fails instead of turning into Nulo.
  return FromText(kTEnumExigibilidadeISS_ExigibilidadeISSFromStr, pValor, OrElse<::vx::enums::TEnumExigibilidadeISS>::Fail(Message::kValue));
}

std::string EnumsServiceInvoice::ExigibilidadeISS(::vx::enums::TEnumExigibilidadeISS pEnum) {
  return ToText(kTEnumExigibilidadeISS_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumExigibilidadeISS EnumsServiceInvoice::ExigibilidadeISSFromStrZevu(std::string_view pValor) {
  // Leads from the second code set to the enum, after which the ordinary writer applies: "8" gives
  // ISSFixo, which ExigibilidadeISSToStr writes as "7".
  return FromText(kTEnumExigibilidadeISS_ExigibilidadeISSFromStrZevu, pValor, OrElse<::vx::enums::TEnumExigibilidadeISS>::Fail(Message::kValue));
}

std::string EnumsServiceInvoice::NaturezaOuOperacaoDaNFSeToStr(::vx::enums::TEnumNaturezaOuOperacaoDaNFSe pEnum) {
  return ToText(kTEnumNaturezaOuOperacaoDaNFSe_code, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumNaturezaOuOperacaoDaNFSe EnumsServiceInvoice::NaturezaOuOperacaoDaNFSeFromStr(std::string_view pValor) {
  // Blank input is accepted as Nulo, but a code past the last one, such as "5", fails.
  return FromText(kTEnumNaturezaOuOperacaoDaNFSe_NaturezaOuOperacaoDaNFSeFromStr, pValor, OrElse<::vx::enums::TEnumNaturezaOuOperacaoDaNFSe>::Fail(Message::kValue));
}

std::string EnumsServiceInvoice::NaturezaOuOperacaoDaNFSe(::vx::enums::TEnumNaturezaOuOperacaoDaNFSe pEnum) {
  return ToText(kTEnumNaturezaOuOperacaoDaNFSe_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

std::string EnumsServiceInvoice::TipoDeTributacaoServicoToStr(::vx::enums::TEnumTipoDeTributacaoServico pEnum) {
  return ToText(kTEnumTipoDeTributacaoServico_code, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumTipoDeTributacaoServico EnumsServiceInvoice::TipoDeTributacaoServicoFromStr(std::string_view pValor) {
  // Uses the table with the extra "99", while TipoDeTributacaoServicoToStr uses the one without
  // it.
  return FromText(kTEnumTipoDeTributacaoServico_TipoDeTributacaoServicoFromStr, pValor, OrElse<::vx::enums::TEnumTipoDeTributacaoServico>::Fail(Message::kValue));
}

std::string EnumsServiceInvoice::TipoDeTributacaoServico(::vx::enums::TEnumTipoDeTributacaoServico pEnum) {
  return ToText(kTEnumTipoDeTributacaoServico_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumTipoDeTributacaoServico EnumsServiceInvoice::TipoDeTributacaoServicoFromStrZevu(std::string_view pValor) {
  // "7" gives ExigibilidadeSusp here, and TipoDeTributacaoServicoToStr then writes it as "3".
  return FromText(kTEnumTipoDeTributacaoServico_TipoDeTributacaoServicoFromStrZevu, pValor, OrElse<::vx::enums::TEnumTipoDeTributacaoServico>::Fail(Message::kValue));
}

int32_t EnumsServiceInvoice::RegTriEspNFSeToInt(::vx::enums::TEnumRegTriEspNFSe pEnum) {
  return To(kTEnumRegTriEspNFSe_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumRegTriEspNFSe EnumsServiceInvoice::RegTriEspNFSeFromInt(int32_t pValor) {
  // 0 is valid and gives Nenhum; 10 or a negative number has no row and fails.
  return From(kTEnumRegTriEspNFSe_int, pValor, OrElse<::vx::enums::TEnumRegTriEspNFSe>::Fail(Message::kValue));
}

std::string EnumsServiceInvoice::RegTriEspNFSe(::vx::enums::TEnumRegTriEspNFSe pEnum) {
  return ToText(kTEnumRegTriEspNFSe_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

TListaParLista EnumsServiceInvoice::RegTriEspNFSeGetList() {
  // Combines three sources that must cover the same ten values: the identifiers from the header,
  // the numbers and the descriptions. A new regime has to be added to all of them.
  return List(EnumInfo<::vx::enums::TEnumRegTriEspNFSe>::kIdentifiers, kTEnumRegTriEspNFSe_int, kTEnumRegTriEspNFSe_desc);
}

}  // namespace vx::enums
