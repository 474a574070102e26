// generated from tools/gen/nfe_vocab data (dfe_codigos.json); edit the data and run tools/gen/nfe_vocab/generate.py, not this file
#pragma once
// Codes shared by the fiscal document families: emission, environment, taxes, CF-e and transport codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "invoice/vocab/conversao.h"

namespace vx::invoice {

// DANFE print type tpImp
enum class TdfeTipoImpressao : uint8_t {
  // Ordinals 0 to 5 are also the tpImp codes of this type, but the conversions still go through
  // the paired tables further down and not through a cast.
  tiSemGeracao,
  tiRetrato,
  tiPaisagem,
  tiSimplificado,
  tiNFCe,
  tiMsgEletronica,
};

// Lets code written for any enumeration E reach its type name and identifiers at compile time.
// conversao.h only declares the primary template, so reading these members for a type that has no
// specialisation is a compile error.
template <>
struct VocabInfo<TdfeTipoImpressao> {
  static constexpr std::string_view kTypeName = "TdfeTipoImpressao";
  // Follows the order of the enumerators, so kNames[ordinal] is the identifier: entry 4 is tiNFCe.
  // These are the C++ identifiers, not the codes that TpImpToStr returns.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tiSemGeracao",
      "tiRetrato",
      "tiPaisagem",
      "tiSimplificado",
      "tiNFCe",
      "tiMsgEletronica",
  });
  // Holds the list at one name per enumerator. The count says nothing about order, so when the
  // enumeration is reordered this list has to be reordered with it.
  static_assert(kNames.size() == 6);
};

// emission type tpEmis
enum class TdfeTipoEmissao : uint8_t {
  // Ordinal 0 but code "1": in this type the code is the ordinal plus one, so a plain cast to a
  // number is not the tpEmis code.
  teNormal,
  teContingencia,
  teSCAN,
  teDPEC,
  teFSDA,
  teSVCAN,
  teSVCRS,
  teSVCSP,
  // The last ordinal is 8 and its code "9". Casting the number 9 straight to this type would give
  // a value with neither a name nor a code.
  teOffLine,
};

template <>
struct VocabInfo<TdfeTipoEmissao> {
  static constexpr std::string_view kTypeName = "TdfeTipoEmissao";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "teNormal",
      "teContingencia",
      "teSCAN",
      "teDPEC",
      "teFSDA",
      "teSVCAN",
      "teSVCRS",
      "teSVCSP",
      "teOffLine",
  });
  static_assert(kNames.size() == 9);
};

// environment tpAmb
enum class TdfeTipoAmbiente : uint8_t {
  // Being ordinal 0, this is what a value-initialised field holds. tpAmb of TProcNFeValores is
  // such a field and starts as taProducao until it is assigned.
  taProducao,
  // Ordinal 1, code "2". Since "1" is the code of taProducao, writing the ordinal as text would
  // name the other environment.
  taHomologacao,
};

template <>
struct VocabInfo<TdfeTipoAmbiente> {
  static constexpr std::string_view kTypeName = "TdfeTipoAmbiente";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "taProducao",
      "taHomologacao",
  });
  static_assert(kNames.size() == 2);
};

// procEmi
enum class TdfeProcessoEmissao : uint8_t {
  // Codes and ordinals agree from 0 to 3, as in TdfeTipoImpressao and unlike TdfeTipoEmissao,
  // whose codes begin at "1".
  peAplicativoContribuinte,
  peAvulsaFisco,
  peAvulsaContribuinte,
  peContribuinteAplicativoFisco,
};

template <>
struct VocabInfo<TdfeProcessoEmissao> {
  static constexpr std::string_view kTypeName = "TdfeProcessoEmissao";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "peAplicativoContribuinte",
      "peAvulsaFisco",
      "peAvulsaContribuinte",
      "peContribuinteAplicativoFisco",
  });
  static_assert(kNames.size() == 4);
};

// entry or exit tpNF
enum class TdfeTipoNFe : uint8_t {
  // Also the result of a failed StrToTpNF, so tnEntrada alone does not prove that the text read
  // was "0".
  tnEntrada,
  tnSaida,
};

template <>
struct VocabInfo<TdfeTipoNFe> {
  static constexpr std::string_view kTypeName = "TdfeTipoNFe";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tnEntrada",
      "tnSaida",
  });
  static_assert(kNames.size() == 2);
};

// recipient's state registration indIEDest
enum class TdfeindIEDest : uint8_t {
  inContribuinte,
  inIsento,
  // The codes of this type jump from "2" to "9", so this value has ordinal 2 but code "9".
  inNaoContribuinte,
};

template <>
struct VocabInfo<TdfeindIEDest> {
  static constexpr std::string_view kTypeName = "TdfeindIEDest";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "inContribuinte",
      "inIsento",
      "inNaoContribuinte",
  });
  static_assert(kNames.size() == 3);
};

// ISSQN incentive indIncentivo
enum class TdfeindIncentivo : uint8_t {
  // A value-initialised field reads as iiSim, because the type has no neutral member to start
  // from.
  iiSim,
  iiNao,
};

template <>
struct VocabInfo<TdfeindIncentivo> {
  static constexpr std::string_view kTypeName = "TdfeindIncentivo";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "iiSim",
      "iiNao",
  });
  static_assert(kNames.size() == 2);
};

// payment integration tpIntegra
enum class TtpIntegra : uint8_t {
  // Takes ordinal 0, so a value-initialised field starts as tiNaoInformado and not as one of the
  // two real answers. The ti prefix is shared with TdfeTipoImpressao and TIndicador; the scoped
  // enumerations keep the names apart.
  tiNaoInformado,
  tiPagIntegrado,
  tiPagNaoIntegrado,
};

template <>
struct VocabInfo<TtpIntegra> {
  static constexpr std::string_view kTypeName = "TtpIntegra";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tiNaoInformado",
      "tiPagIntegrado",
      "tiPagNaoIntegrado",
  });
  static_assert(kNames.size() == 3);
};

// yes/no indicator
enum class TIndicador : uint8_t {
  // Yes has ordinal 0 and no has ordinal 1, the reverse of their codes "1" and "0". Casting a bool
  // to this type would therefore invert it: true, as 1, becomes tiNao.
  tiSim,
  tiNao,
};

template <>
struct VocabInfo<TIndicador> {
  static constexpr std::string_view kTypeName = "TIndicador";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tiSim",
      "tiNao",
  });
  static_assert(kNames.size() == 2);
};

// yes/no/absent indicator, such as the model's indDeduzDeson
enum class TIndicadorEx : uint8_t {
  // The extra state comes first, which moves the other two up by one against TIndicador. A cast
  // between the types changes both answers: tiSim, 0, would become tieNenhum, and tiNao, 1, would
  // become tieSim.
  tieNenhum,
  tieSim,
  tieNao,
};

template <>
struct VocabInfo<TIndicadorEx> {
  static constexpr std::string_view kTypeName = "TIndicadorEx";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tieNenhum",
      "tieSim",
      "tieNao",
  });
  static_assert(kNames.size() == 3);
};

// goods origin orig
enum class TdfeOrigemMercadoria : uint8_t {
  // The first ten values have their ordinal as code, from "0" for this one to "9" for
  // oeReservadoParaUsoFuturo.
  oeNacional,
  oeEstrangeiraImportacaoDireta,
  oeEstrangeiraAdquiridaBrasil,
  oeNacionalConteudoImportacaoSuperior40,
  oeNacionalProcessosBasicos,
  oeNacionalConteudoImportacaoInferiorIgual40,
  oeEstrangeiraImportacaoDiretaSemSimilar,
  oeEstrangeiraAdquiridaBrasilSemSimilar,
  oeNacionalConteudoImportacaoSuperior70,
  oeReservadoParaUsoFuturo,
  // Stands last, with ordinal 10, so a value-initialised field does not hold it; such a field
  // holds oeNacional. Absence has to be assigned.
  oeVazio,
};

template <>
struct VocabInfo<TdfeOrigemMercadoria> {
  static constexpr std::string_view kTypeName = "TdfeOrigemMercadoria";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "oeNacional",
      "oeEstrangeiraImportacaoDireta",
      "oeEstrangeiraAdquiridaBrasil",
      "oeNacionalConteudoImportacaoSuperior40",
      "oeNacionalProcessosBasicos",
      "oeNacionalConteudoImportacaoInferiorIgual40",
      "oeEstrangeiraImportacaoDiretaSemSimilar",
      "oeEstrangeiraAdquiridaBrasilSemSimilar",
      "oeNacionalConteudoImportacaoSuperior70",
      "oeReservadoParaUsoFuturo",
      "oeVazio",
  });
  static_assert(kNames.size() == 11);
};

// Simples Nacional ICMS situation CSOSN
enum class TdfeCSOSNIcms : uint8_t {
  // Stands first here, while oeVazio is last in TdfeOrigemMercadoria, so in this type a
  // value-initialised field does start as the Vazio member.
  csosnVazio,
  csosn101,
  csosn102,
  csosn103,
  csosn201,
  csosn202,
  csosn203,
  csosn300,
  csosn400,
  csosn500,
  // The three-digit situations take ordinals 1 to 10, so the number in a name cannot be had by a
  // cast: csosn900 is 10.
  csosn900,
};

template <>
struct VocabInfo<TdfeCSOSNIcms> {
  static constexpr std::string_view kTypeName = "TdfeCSOSNIcms";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "csosnVazio",
      "csosn101",
      "csosn102",
      "csosn103",
      "csosn201",
      "csosn202",
      "csosn203",
      "csosn300",
      "csosn400",
      "csosn500",
      "csosn900",
  });
  static_assert(kNames.size() == 11);
};

// ICMS tax situation CST
enum class TdfeCSTIcms : uint8_t {
  // Ordinal 0 is a real situation, not cstVazio, which has ordinal 17. A field that is to hold
  // cstVazio has to be set to it explicitly, since value-initialising gives cst00.
  cst00,
  cst10,
  cst20,
  cst30,
  cst40,
  cst41,
  cst45,
  cst50,
  cst51,
  cst60,
  cst70,
  cst80,
  cst81,
  cst90,
  // cstPart10, cstPart90, cstRep41 and cstRep60 are separate values that CSTICMSToStr writes with
  // the digits of cst10, cst90, cst41 and cst60. The enumerator tells them apart; the written code
  // does not.
  cstPart10,
  cstPart90,
  cstRep41,
  cstVazio,
  // Written as "90" but read from "91", so its written code reads back as cst90.
  cstICMSOutraUF,
  // Its code is the letters "SN", so a situation code cannot be handled as a number throughout.
  cstICMSSN,
  cstRep60,
  // Place and number do not go together in this list: cst02 has ordinal 21 and cst90 has 13.
  // Comparing two values with < compares their places, not their codes.
  cst02,
  cst15,
  cst53,
  cst61,
  // This and the seven values after it have no pair in the ICMS tables below. CSTICMSToStr gives
  // the empty text for them, and StrToCSTICMS answers "01" with cstVazio and ok false.
  cst01,
  cst12,
  cst13,
  cst14,
  cst21,
  cst72,
  cst73,
  cst74,
};

template <>
struct VocabInfo<TdfeCSTIcms> {
  static constexpr std::string_view kTypeName = "TdfeCSTIcms";
  // Covers the whole enumeration, the values without a pair included, so it can name a value for
  // which CSTICMSToStr gives the empty text.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "cst00",
      "cst10",
      "cst20",
      "cst30",
      "cst40",
      "cst41",
      "cst45",
      "cst50",
      "cst51",
      "cst60",
      "cst70",
      "cst80",
      "cst81",
      "cst90",
      "cstPart10",
      "cstPart90",
      "cstRep41",
      "cstVazio",
      "cstICMSOutraUF",
      "cstICMSSN",
      "cstRep60",
      "cst02",
      "cst15",
      "cst53",
      "cst61",
      "cst01",
      "cst12",
      "cst13",
      "cst14",
      "cst21",
      "cst72",
      "cst73",
      "cst74",
  });
  // Thirty-three names stand against 25 rows in kCSTICMSToStr_Valores. One counts enumerators and
  // the other code pairs, so they need not agree.
  static_assert(kNames.size() == 33);
};

// PIS tax situation CST
enum class TdfeCstPis : uint8_t {
  // The ordinal is one less than the code only up to pis09. After that come gaps: pis49 is already
  // ordinal 9 and pis99 is ordinal 32.
  pis01,
  pis02,
  pis03,
  pis04,
  pis05,
  pis06,
  pis07,
  pis08,
  pis09,
  pis49,
  pis50,
  pis51,
  pis52,
  pis53,
  pis54,
  pis55,
  pis56,
  pis60,
  pis61,
  pis62,
  pis63,
  pis64,
  pis65,
  pis66,
  pis67,
  pis70,
  pis71,
  pis72,
  pis73,
  pis74,
  pis75,
  pis98,
  pis99,
};

template <>
struct VocabInfo<TdfeCstPis> {
  static constexpr std::string_view kTypeName = "TdfeCstPis";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "pis01",
      "pis02",
      "pis03",
      "pis04",
      "pis05",
      "pis06",
      "pis07",
      "pis08",
      "pis09",
      "pis49",
      "pis50",
      "pis51",
      "pis52",
      "pis53",
      "pis54",
      "pis55",
      "pis56",
      "pis60",
      "pis61",
      "pis62",
      "pis63",
      "pis64",
      "pis65",
      "pis66",
      "pis67",
      "pis70",
      "pis71",
      "pis72",
      "pis73",
      "pis74",
      "pis75",
      "pis98",
      "pis99",
  });
  static_assert(kNames.size() == 33);
};

// COFINS tax situation CST
enum class TdfeCstCofins : uint8_t {
  // Repeats TdfeCstPis place by place, so cof49 and pis49 both have ordinal 9. They are still
  // separate types, and passing one where the other is expected does not compile.
  cof01,
  cof02,
  cof03,
  cof04,
  cof05,
  cof06,
  cof07,
  cof08,
  cof09,
  cof49,
  cof50,
  cof51,
  cof52,
  cof53,
  cof54,
  cof55,
  cof56,
  cof60,
  cof61,
  cof62,
  cof63,
  cof64,
  cof65,
  cof66,
  cof67,
  cof70,
  cof71,
  cof72,
  cof73,
  cof74,
  cof75,
  cof98,
  cof99,
};

template <>
struct VocabInfo<TdfeCstCofins> {
  static constexpr std::string_view kTypeName = "TdfeCstCofins";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "cof01",
      "cof02",
      "cof03",
      "cof04",
      "cof05",
      "cof06",
      "cof07",
      "cof08",
      "cof09",
      "cof49",
      "cof50",
      "cof51",
      "cof52",
      "cof53",
      "cof54",
      "cof55",
      "cof56",
      "cof60",
      "cof61",
      "cof62",
      "cof63",
      "cof64",
      "cof65",
      "cof66",
      "cof67",
      "cof70",
      "cof71",
      "cof72",
      "cof73",
      "cof74",
      "cof75",
      "cof98",
      "cof99",
  });
  static_assert(kNames.size() == 33);
};

// CF-e tax regime
enum class TdfeRegTrib : uint8_t {
  // Ordinal 0 is RTSimplesNacional, while a failed StrToRegTrib gives RTRegimeNormal, the value of
  // the first pair. A value-initialised field and a failed read therefore differ in this type.
  RTSimplesNacional,
  RTRegimeNormal,
};

template <>
struct VocabInfo<TdfeRegTrib> {
  static constexpr std::string_view kTypeName = "TdfeRegTrib";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "RTSimplesNacional",
      "RTRegimeNormal",
  });
  static_assert(kNames.size() == 2);
};

// special ISSQN regime
enum class TdfeRegTribISSQN : uint8_t {
  // A value-initialised field holds this regime and not RTISSNenhum, which has to be assigned.
  RTISSMicroempresaMunicipal,
  RTISSEstimativa,
  RTISSSociedadeProfissionais,
  RTISSCooperativa,
  RTISSMEI,
  RTISSMEEPP,
  // Last in the enumeration but first in the table, where its code is "0".
  RTISSNenhum,
};

template <>
struct VocabInfo<TdfeRegTribISSQN> {
  static constexpr std::string_view kTypeName = "TdfeRegTribISSQN";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "RTISSMicroempresaMunicipal",
      "RTISSEstimativa",
      "RTISSSociedadeProfissionais",
      "RTISSCooperativa",
      "RTISSMEI",
      "RTISSMEEPP",
      "RTISSNenhum",
  });
  static_assert(kNames.size() == 7);
};

// CF-e ISSQN apportionment
enum class TdfeindRatISSQN : uint8_t {
  irSim,
  irNao,
};

template <>
struct VocabInfo<TdfeindRatISSQN> {
  static constexpr std::string_view kTypeName = "TdfeindRatISSQN";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "irSim",
      "irNao",
  });
  static_assert(kNames.size() == 2);
};

// CF-e rounding or truncation rule
enum class TdfeindRegra : uint8_t {
  // The ir prefix is also used by TdfeindRatISSQN; both are scoped, so a member is written with
  // its type name.
  irArredondamento,
  irTruncamento,
};

template <>
struct VocabInfo<TdfeindRegra> {
  static constexpr std::string_view kTypeName = "TdfeindRegra";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "irArredondamento",
      "irTruncamento",
  });
  static_assert(kNames.size() == 2);
};

// CF-e payment means
enum class TdfeCodigoMP : uint8_t {
  // Ordinals 0 to 4 are one less than the codes "01" to "05"; after mpCreditoLoja the codes run
  // ahead.
  mpDinheiro,
  mpCheque,
  mpCartaodeCredito,
  mpCartaodeDebito,
  mpCreditoLoja,
  // The first jump: ordinal 5 has the code "10", not "06".
  mpValeAlimentacao,
  mpValeRefeicao,
  mpValePresente,
  mpValeCombustivel,
  // The second jump, from "13" to "15": this is ordinal 9.
  mpBoletoBancario,
  mpDepositoBancario,
  mpPagamentoInstantaneo,
  mpTransfBancario,
  mpProgramaFidelidade,
  // This value and mpOutros have the codes "90" and "99" but the ordinals 14 and 15.
  mpSemPagamento,
  mpOutros,
};

template <>
struct VocabInfo<TdfeCodigoMP> {
  static constexpr std::string_view kTypeName = "TdfeCodigoMP";
  // Identifiers without accents or spaces; the texts for people come from CodigoMPToDescricao.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "mpDinheiro",
      "mpCheque",
      "mpCartaodeCredito",
      "mpCartaodeDebito",
      "mpCreditoLoja",
      "mpValeAlimentacao",
      "mpValeRefeicao",
      "mpValePresente",
      "mpValeCombustivel",
      "mpBoletoBancario",
      "mpDepositoBancario",
      "mpPagamentoInstantaneo",
      "mpTransfBancario",
      "mpProgramaFidelidade",
      "mpSemPagamento",
      "mpOutros",
  });
  static_assert(kNames.size() == 16);
};

// road vehicle kind
enum class TpcteTipoRodado : uint8_t {
  // Ordinal 0 goes with code "00", so a value-initialised field holds trNaoAplicavel. In this type
  // the code is the ordinal in two digits.
  trNaoAplicavel,
  trTruck,
  trToco,
  trCavaloMecanico,
  trVAN,
  trUtilitario,
  trOutros,
};

template <>
struct VocabInfo<TpcteTipoRodado> {
  static constexpr std::string_view kTypeName = "TpcteTipoRodado";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "trNaoAplicavel",
      "trTruck",
      "trToco",
      "trCavaloMecanico",
      "trVAN",
      "trUtilitario",
      "trOutros",
  });
  static_assert(kNames.size() == 7);
};

// body kind
enum class TpcteTipoCarroceria : uint8_t {
  // Numbered like TpcteTipoRodado, with the ordinal in two digits, but the list is one shorter.
  // The same text means different things in the two types: "01" is tcAberta here and trTruck
  // there.
  tcNaoAplicavel,
  tcAberta,
  tcFechada,
  tcGraneleira,
  tcPortaContainer,
  tcSider,
};

template <>
struct VocabInfo<TpcteTipoCarroceria> {
  static constexpr std::string_view kTypeName = "TpcteTipoCarroceria";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tcNaoAplicavel",
      "tcAberta",
      "tcFechada",
      "tcGraneleira",
      "tcPortaContainer",
      "tcSider",
  });
  static_assert(kNames.size() == 6);
};

// transport unit
enum class TdfeUnidTransp : uint8_t {
  // Codes begin at "1", so this is ordinal 0 with code "1". A value-initialised field therefore
  // names a real unit, not an absent one.
  utRodoTracao,
  utRodoReboque,
  utNavio,
  utBalsa,
  utAeronave,
  utVagao,
  utOutros,
};

template <>
struct VocabInfo<TdfeUnidTransp> {
  static constexpr std::string_view kTypeName = "TdfeUnidTransp";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "utRodoTracao",
      "utRodoReboque",
      "utNavio",
      "utBalsa",
      "utAeronave",
      "utVagao",
      "utOutros",
  });
  static_assert(kNames.size() == 7);
};

// load unit
enum class TdfeUnidCarga : uint8_t {
  ucContainer,
  ucULD,
  ucPallet,
  // Code "4" here, while utOutros of TdfeUnidTransp is "7"; the code for the Outros member differs
  // from type to type.
  ucOutros,
};

template <>
struct VocabInfo<TdfeUnidCarga> {
  static constexpr std::string_view kTypeName = "TdfeUnidCarga";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ucContainer",
      "ucULD",
      "ucPallet",
      "ucOutros",
  });
  static_assert(kNames.size() == 4);
};

// vehicle owner kind
enum class TpcteProp : uint8_t {
  // Codes begin at "0" and equal the ordinals, unlike those of the two unit types above. The type
  // has no member for an absent owner kind.
  tpTACAgregado,
  tpTACIndependente,
  tpOutros,
};

template <>
struct VocabInfo<TpcteProp> {
  static constexpr std::string_view kTypeName = "TpcteProp";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tpTACAgregado",
      "tpTACIndependente",
      "tpOutros",
  });
  static_assert(kNames.size() == 3);
};

// unit of measure of a load
enum class TUnidMed : uint8_t {
  // Two-digit codes counted from "00": uM3 is ordinal 0 with "00", and uKG is ordinal 1 with "01".
  uM3,
  uKG,
  uTON,
  uUNIDADE,
  uLITROS,
  uMMBTU,
};

template <>
struct VocabInfo<TUnidMed> {
  static constexpr std::string_view kTypeName = "TUnidMed";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "uM3",
      "uKG",
      "uTON",
      "uUNIDADE",
      "uLITROS",
      "uMMBTU",
  });
  static_assert(kNames.size() == 6);
};

// transport mode
enum class TpcteModal : uint8_t {
  // Two digits as in TUnidMed, but counted from "01", so the code is the ordinal plus one:
  // mdMultimodal is ordinal 5 and "06".
  mdRodoviario,
  mdAereo,
  mdAquaviario,
  mdFerroviario,
  mdDutoviario,
  mdMultimodal,
};

template <>
struct VocabInfo<TpcteModal> {
  static constexpr std::string_view kTypeName = "TpcteModal";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "mdRodoviario",
      "mdAereo",
      "mdAquaviario",
      "mdFerroviario",
      "mdDutoviario",
      "mdMultimodal",
  });
  static_assert(kNames.size() == 6);
};

// navigation kind
enum class TTipoNavegacao : uint8_t {
  // Has the same two codes, "0" and "1", and the same tn prefix as TdfeTipoNFe. A text does not
  // show which type it belongs to; the caller's choice of reader decides.
  tnInterior,
  tnCabotagem,
};

template <>
struct VocabInfo<TTipoNavegacao> {
  static constexpr std::string_view kTypeName = "TTipoNavegacao";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tnInterior",
      "tnCabotagem",
  });
  static_assert(kNames.size() == 2);
};

// the field kinds of the XML text writer, which defines how each kind is written
enum class TdfeTipoCampo : uint8_t {
  // No code table and no text conversion are declared here for this type; the texts it has are the
  // identifiers in VocabInfo.
  tcStr,
  tcInt,
  tcDat,
  tcDatHor,
  tcEsp,
  tcDe2,
  tcDe3,
  tcDe4,
  tcDe5,
  tcDe6,
  tcDe7,
  tcDe8,
  // Follows tcDe8 directly, ordinal 12 after 11, so the number in a tcDe name cannot be worked out
  // from the ordinal.
  tcDe10,
  tcHor,
  tcDatCFe,
  tcHorCFe,
  tcDatVcto,
  tcDatHorCFe,
  tcBoolStr,
  tcStrOrig,
  tcNumStr,
  tcInt64,
  // Stands apart from the other tcDe kinds, at ordinal 22, so a range test from tcDe2 to tcDe10
  // leaves it out.
  tcDe1,
  tcDatBol,
};

template <>
struct VocabInfo<TdfeTipoCampo> {
  static constexpr std::string_view kTypeName = "TdfeTipoCampo";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tcStr",
      "tcInt",
      "tcDat",
      "tcDatHor",
      "tcEsp",
      "tcDe2",
      "tcDe3",
      "tcDe4",
      "tcDe5",
      "tcDe6",
      "tcDe7",
      "tcDe8",
      "tcDe10",
      "tcHor",
      "tcDatCFe",
      "tcHorCFe",
      "tcDatVcto",
      "tcDatHorCFe",
      "tcBoolStr",
      "tcStrOrig",
      "tcNumStr",
      "tcInt64",
      "tcDe1",
      "tcDatBol",
  });
  static_assert(kNames.size() == 24);
};

// the option GerarTagAssinatura: when the signature element is written
enum class TdfeTagAssinatura : uint8_t {
  // A value-initialised option holds taSempre. The ta prefix is shared with TdfeTipoAmbiente,
  // which is a different type.
  taSempre,
  taNunca,
  taSomenteSeAssinada,
  taSomenteParaNaoAssinada,
};

template <>
struct VocabInfo<TdfeTagAssinatura> {
  static constexpr std::string_view kTypeName = "TdfeTagAssinatura";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "taSempre",
      "taNunca",
      "taSomenteSeAssinada",
      "taSomenteParaNaoAssinada",
  });
  static_assert(kNames.size() == 4);
};

// the DANFE option PosCanhoto (position of the receipt stub)
enum class TPosRecibo : uint8_t {
  // Ordinal 0, so this is the position a value-initialised option holds.
  prCabecalho,
  prRodape,
  prEsquerda,
};

template <>
struct VocabInfo<TPosRecibo> {
  static constexpr std::string_view kTypeName = "TPosRecibo";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "prCabecalho",
      "prRodape",
      "prEsquerda",
  });
  static_assert(kNames.size() == 3);
};

// the DANFE option PosCanhotoLayout
enum class TPosReciboLayout : uint8_t {
  prlPadrao,
  prlBarra,
};

template <>
struct VocabInfo<TPosReciboLayout> {
  static constexpr std::string_view kTypeName = "TPosReciboLayout";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "prlPadrao",
      "prlBarra",
  });
  static_assert(kNames.size() == 2);
};

// the DANFE option TamanhoPapel
enum class TdfeTamanhoPapel : uint8_t {
  // As with the three option types before it, no code table is given here; kNames is what turns a
  // value into text.
  tpA4,
  tpA4_2vias,
  tpA5,
};

template <>
struct VocabInfo<TdfeTamanhoPapel> {
  static constexpr std::string_view kTypeName = "TdfeTamanhoPapel";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tpA4",
      "tpA4_2vias",
      "tpA5",
  });
  static_assert(kNames.size() == 3);
};

namespace tabelas {
// Row i here and row i of kTpImpToStr_Valores form one pair, and TpImpToStr and StrToTpImp both
// read that pair. A code added, removed or moved in one list needs the same change in the other,
// or the later rows pair up wrongly.
inline constexpr auto kTpImpToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
});
}  // namespace tabelas

namespace tabelas {
// The values are given by name, so changing the order of the enumeration leaves the codes as they
// are. The first row has a second role: its value is what the reader returns when no code matches.
inline constexpr auto kTpImpToStr_Valores = std::to_array<TdfeTipoImpressao>({
    TdfeTipoImpressao::tiSemGeracao,
    TdfeTipoImpressao::tiRetrato,
    TdfeTipoImpressao::tiPaisagem,
    TdfeTipoImpressao::tiSimplificado,
    TdfeTipoImpressao::tiNFCe,
    TdfeTipoImpressao::tiMsgEletronica,
});
// Counts the values list. The lookups stop at the end of the shorter list, so the codes list needs
// these six rows too for the last value to be reached.
static_assert(kTpImpToStr_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
// Starts at "1", with no row for "0", so "0" is an unknown text for StrToTpEmis.
inline constexpr auto kTpEmisToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
});
}  // namespace tabelas

namespace tabelas {
// teNormal has to stay in the first row for an unknown code to come back as teNormal.
inline constexpr auto kTpEmisToStr_Valores = std::to_array<TdfeTipoEmissao>({
    TdfeTipoEmissao::teNormal,
    TdfeTipoEmissao::teContingencia,
    TdfeTipoEmissao::teSCAN,
    TdfeTipoEmissao::teDPEC,
    TdfeTipoEmissao::teFSDA,
    TdfeTipoEmissao::teSVCAN,
    TdfeTipoEmissao::teSVCRS,
    TdfeTipoEmissao::teSVCSP,
    TdfeTipoEmissao::teOffLine,
});
static_assert(kTpEmisToStr_Valores.size() == 9);
}  // namespace tabelas

namespace tabelas {
// The comparison is between texts, not numbers, so "01" is not the code "1".
inline constexpr auto kTpAmbToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
});
}  // namespace tabelas

namespace tabelas {
// Swapping the rows of both lists would keep the codes, but StrToTpAmb would then return
// taHomologacao for an unknown text instead of taProducao.
inline constexpr auto kTpAmbToStr_Valores = std::to_array<TdfeTipoAmbiente>({
    TdfeTipoAmbiente::taProducao,
    TdfeTipoAmbiente::taHomologacao,
});
static_assert(kTpAmbToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kprocEmiToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "3",
});
}  // namespace tabelas

namespace tabelas {
// Pairs by row: "2" is the third code, and the third value here is peAvulsaContribuinte.
inline constexpr auto kprocEmiToStr_Valores = std::to_array<TdfeProcessoEmissao>({
    TdfeProcessoEmissao::peAplicativoContribuinte,
    TdfeProcessoEmissao::peAvulsaFisco,
    TdfeProcessoEmissao::peAvulsaContribuinte,
    TdfeProcessoEmissao::peContribuinteAplicativoFisco,
});
static_assert(kprocEmiToStr_Valores.size() == 4);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto ktpNFToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
});
}  // namespace tabelas

namespace tabelas {
// With tnEntrada first, the fallback of StrToTpNF has the code "0".
inline constexpr auto ktpNFToStr_Valores = std::to_array<TdfeTipoNFe>({
    TdfeTipoNFe::tnEntrada,
    TdfeTipoNFe::tnSaida,
});
static_assert(ktpNFToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
// The texts are compared one by one, so the gap between "2" and "9" needs no filler rows; "3" is
// simply not found.
inline constexpr auto kindIEDestToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "9",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kindIEDestToStr_Valores = std::to_array<TdfeindIEDest>({
    TdfeindIEDest::inContribuinte,
    TdfeindIEDest::inIsento,
    TdfeindIEDest::inNaoContribuinte,
});
static_assert(kindIEDestToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// Counted from "1", unlike the "1" and "0" of kTIndicadorToStr_Codigos, although both types answer
// yes or no.
inline constexpr auto kindIncentivoToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kindIncentivoToStr_Valores = std::to_array<TdfeindIncentivo>({
    TdfeindIncentivo::iiSim,
    TdfeindIncentivo::iiNao,
});
static_assert(kindIncentivoToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto ktpIntegraToStr_Codigos = std::to_array<std::string_view>({
    "",
    "1",
    "2",
});
}  // namespace tabelas

namespace tabelas {
// tiNaoInformado in the first row keeps a failed read from looking like either payment answer.
inline constexpr auto ktpIntegraToStr_Valores = std::to_array<TtpIntegra>({
    TtpIntegra::tiNaoInformado,
    TtpIntegra::tiPagIntegrado,
    TtpIntegra::tiPagNaoIntegrado,
});
static_assert(ktpIntegraToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// Follows the enumerators, yes before no, and so runs downwards. Sorting this list without the
// values would swap the two answers.
inline constexpr auto kTIndicadorToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "0",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kTIndicadorToStr_Valores = std::to_array<TIndicador>({
    TIndicador::tiSim,
    TIndicador::tiNao,
});
static_assert(kTIndicadorToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kTIndicadorExToStr_Codigos = std::to_array<std::string_view>({
    "",
    "1",
    "0",
});
}  // namespace tabelas

namespace tabelas {
// A failed read gives tieNenhum because of the first row; the rows for tieSim and tieNao have the
// same codes as in TIndicador, "1" and "0".
inline constexpr auto kTIndicadorExToStr_Valores = std::to_array<TIndicadorEx>({
    TIndicadorEx::tieNenhum,
    TIndicadorEx::tieSim,
    TIndicadorEx::tieNao,
});
static_assert(kTIndicadorExToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kOrigToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "",
});
}  // namespace tabelas

namespace tabelas {
// The place of oeVazio at the end matters: put first in both lists, it would replace oeNacional as
// the result for an unknown code.
inline constexpr auto kOrigToStr_Valores = std::to_array<TdfeOrigemMercadoria>({
    TdfeOrigemMercadoria::oeNacional,
    TdfeOrigemMercadoria::oeEstrangeiraImportacaoDireta,
    TdfeOrigemMercadoria::oeEstrangeiraAdquiridaBrasil,
    TdfeOrigemMercadoria::oeNacionalConteudoImportacaoSuperior40,
    TdfeOrigemMercadoria::oeNacionalProcessosBasicos,
    TdfeOrigemMercadoria::oeNacionalConteudoImportacaoInferiorIgual40,
    TdfeOrigemMercadoria::oeEstrangeiraImportacaoDiretaSemSimilar,
    TdfeOrigemMercadoria::oeEstrangeiraAdquiridaBrasilSemSimilar,
    TdfeOrigemMercadoria::oeNacionalConteudoImportacaoSuperior70,
    TdfeOrigemMercadoria::oeReservadoParaUsoFuturo,
    TdfeOrigemMercadoria::oeVazio,
});
static_assert(kOrigToStr_Valores.size() == 11);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kCSOSNIcmsToStr_Codigos = std::to_array<std::string_view>({
    "",
    "101",
    "102",
    "103",
    "201",
    "202",
    "203",
    "300",
    "400",
    "500",
    "900",
});
}  // namespace tabelas

namespace tabelas {
// In enumeration order, with each value once, so reading a three-digit code and writing it again
// gives the same code.
inline constexpr auto kCSOSNIcmsToStr_Valores = std::to_array<TdfeCSOSNIcms>({
    TdfeCSOSNIcms::csosnVazio,
    TdfeCSOSNIcms::csosn101,
    TdfeCSOSNIcms::csosn102,
    TdfeCSOSNIcms::csosn103,
    TdfeCSOSNIcms::csosn201,
    TdfeCSOSNIcms::csosn202,
    TdfeCSOSNIcms::csosn203,
    TdfeCSOSNIcms::csosn300,
    TdfeCSOSNIcms::csosn400,
    TdfeCSOSNIcms::csosn500,
    TdfeCSOSNIcms::csosn900,
});
static_assert(kCSOSNIcmsToStr_Valores.size() == 11);
}  // namespace tabelas

namespace tabelas {
// Four rows share "102" and two share "202". That works for CSOSNToStrTagPos, which searches the
// values, each of which occurs once. Given to StrToEnumerado, where the last equal code wins,
// "102" would come out as csosn400.
inline constexpr auto kCSOSNToStrTagPos_Codigos = std::to_array<std::string_view>({
    "101",
    "102",
    "102",
    "102",
    "102",
    "201",
    "202",
    "202",
    "500",
    "900",
    "",
});
}  // namespace tabelas

namespace tabelas {
// Arranged by shared text and not by enumerator: csosn300 and csosn400 stand before csosn201, next
// to the others that give "102". Pairing this list with kCSOSNIcmsToStr_Codigos would mix up the
// codes.
inline constexpr auto kCSOSNToStrTagPos_Valores = std::to_array<TdfeCSOSNIcms>({
    TdfeCSOSNIcms::csosn101,
    TdfeCSOSNIcms::csosn102,
    TdfeCSOSNIcms::csosn103,
    TdfeCSOSNIcms::csosn300,
    TdfeCSOSNIcms::csosn400,
    TdfeCSOSNIcms::csosn201,
    TdfeCSOSNIcms::csosn202,
    TdfeCSOSNIcms::csosn203,
    TdfeCSOSNIcms::csosn500,
    TdfeCSOSNIcms::csosn900,
    TdfeCSOSNIcms::csosnVazio,
});
static_assert(kCSOSNToStrTagPos_Valores.size() == 11);
}  // namespace tabelas

namespace tabelas {
// Goes row by row with kCSOSNToStrTagPos_Codigos: the four rows that have "102" there have "10d"
// here, and the two with "202" have "10f".
inline constexpr auto kCSOSNToStrID_Codigos = std::to_array<std::string_view>({
    "10c",
    "10d",
    "10d",
    "10d",
    "10d",
    "10e",
    "10f",
    "10f",
    "10g",
    "10h",
    "",
});
}  // namespace tabelas

namespace tabelas {
// Holds the same values in the same order as kCSOSNToStrTagPos_Valores, but as a list of its own,
// so a change of grouping has to be made in both.
inline constexpr auto kCSOSNToStrID_Valores = std::to_array<TdfeCSOSNIcms>({
    TdfeCSOSNIcms::csosn101,
    TdfeCSOSNIcms::csosn102,
    TdfeCSOSNIcms::csosn103,
    TdfeCSOSNIcms::csosn300,
    TdfeCSOSNIcms::csosn400,
    TdfeCSOSNIcms::csosn201,
    TdfeCSOSNIcms::csosn202,
    TdfeCSOSNIcms::csosn203,
    TdfeCSOSNIcms::csosn500,
    TdfeCSOSNIcms::csosn900,
    TdfeCSOSNIcms::csosnVazio,
});
static_assert(kCSOSNToStrID_Valores.size() == 11);
}  // namespace tabelas

namespace tabelas {
// CSTICMSToStr writes from this list. "90" stands in three rows, and "10", "41" and "60" in two
// each, which does no harm when the search is by value. Read from, with the last equal code
// winning, it would turn "10" into cstPart10, so reading needs a list without repeats.
inline constexpr auto kCSTICMSToStr_Codigos = std::to_array<std::string_view>({
    "",
    "00",
    "10",
    "20",
    "30",
    "40",
    "41",
    "45",
    "50",
    "51",
    "60",
    "70",
    "80",
    "81",
    "90",
    "90",
    "SN",
    "10",
    "90",
    "41",
    "60",
    "02",
    "15",
    "53",
    "61",
});
}  // namespace tabelas

namespace tabelas {
// Each value occurs once, so the rule that the last matching pair wins never has to decide here.
inline constexpr auto kCSTICMSToStr_Valores = std::to_array<TdfeCSTIcms>({
    TdfeCSTIcms::cstVazio,
    TdfeCSTIcms::cst00,
    TdfeCSTIcms::cst10,
    TdfeCSTIcms::cst20,
    TdfeCSTIcms::cst30,
    TdfeCSTIcms::cst40,
    TdfeCSTIcms::cst41,
    TdfeCSTIcms::cst45,
    TdfeCSTIcms::cst50,
    TdfeCSTIcms::cst51,
    TdfeCSTIcms::cst60,
    TdfeCSTIcms::cst70,
    TdfeCSTIcms::cst80,
    TdfeCSTIcms::cst81,
    TdfeCSTIcms::cst90,
    TdfeCSTIcms::cstICMSOutraUF,
    TdfeCSTIcms::cstICMSSN,
    TdfeCSTIcms::cstPart10,
    TdfeCSTIcms::cstPart90,
    TdfeCSTIcms::cstRep41,
    TdfeCSTIcms::cstRep60,
    TdfeCSTIcms::cst02,
    TdfeCSTIcms::cst15,
    TdfeCSTIcms::cst53,
    TdfeCSTIcms::cst61,
});
static_assert(kCSTICMSToStr_Valores.size() == 25);
}  // namespace tabelas

namespace tabelas {
// No code occurs twice. Five rows differ from the writing list: "91", "10part", "90part", "41rep"
// and "60rep" stand where that list repeats "90", "10", "90", "41" and "60". Letter case is
// ignored, so "10PART" and "sn" are found too.
inline constexpr auto kStrToCSTICMS_Codigos = std::to_array<std::string_view>({
    "",
    "00",
    "10",
    "20",
    "30",
    "40",
    "41",
    "45",
    "50",
    "51",
    "60",
    "70",
    "80",
    "81",
    "90",
    "91",
    "SN",
    "10part",
    "90part",
    "41rep",
    "60rep",
    "02",
    "15",
    "53",
    "61",
});
}  // namespace tabelas

namespace tabelas {
// Row for row the same values as kCSTICMSToStr_Valores; the codes beside them differ. cstVazio
// leads, so an unknown code does not come back as a real situation such as cst00.
inline constexpr auto kStrToCSTICMS_Valores = std::to_array<TdfeCSTIcms>({
    TdfeCSTIcms::cstVazio,
    TdfeCSTIcms::cst00,
    TdfeCSTIcms::cst10,
    TdfeCSTIcms::cst20,
    TdfeCSTIcms::cst30,
    TdfeCSTIcms::cst40,
    TdfeCSTIcms::cst41,
    TdfeCSTIcms::cst45,
    TdfeCSTIcms::cst50,
    TdfeCSTIcms::cst51,
    TdfeCSTIcms::cst60,
    TdfeCSTIcms::cst70,
    TdfeCSTIcms::cst80,
    TdfeCSTIcms::cst81,
    TdfeCSTIcms::cst90,
    TdfeCSTIcms::cstICMSOutraUF,
    TdfeCSTIcms::cstICMSSN,
    TdfeCSTIcms::cstPart10,
    TdfeCSTIcms::cstPart90,
    TdfeCSTIcms::cstRep41,
    TdfeCSTIcms::cstRep60,
    TdfeCSTIcms::cst02,
    TdfeCSTIcms::cst15,
    TdfeCSTIcms::cst53,
    TdfeCSTIcms::cst61,
});
static_assert(kStrToCSTICMS_Valores.size() == 25);
}  // namespace tabelas

namespace tabelas {
// Serves one direction. "06" stands for three situations, and "10a" and "10b" for two each:
// cstPart10 and cstPart90 share "10a", while cstRep41 and cstRep60 share "10b".
inline constexpr auto kCSTICMSToStrTagPos_Codigos = std::to_array<std::string_view>({
    "02",
    "03",
    "04",
    "05",
    "06",
    "06",
    "06",
    "07",
    "08",
    "09",
    "10",
    "11",
    "12",
    "10a",
    "10a",
    "10b",
    "10b",
    "13",
    "14",
    "15",
    "16",
});
}  // namespace tabelas

namespace tabelas {
// cst45, cstVazio, cstICMSOutraUF and cstICMSSN have a row in kCSTICMSToStr_Valores but none here.
// CSTICMSToStrTagPos gives the empty text for them, so a caller has to be ready for an empty
// result.
inline constexpr auto kCSTICMSToStrTagPos_Valores = std::to_array<TdfeCSTIcms>({
    TdfeCSTIcms::cst00,
    TdfeCSTIcms::cst10,
    TdfeCSTIcms::cst20,
    TdfeCSTIcms::cst30,
    TdfeCSTIcms::cst40,
    TdfeCSTIcms::cst41,
    TdfeCSTIcms::cst50,
    TdfeCSTIcms::cst51,
    TdfeCSTIcms::cst60,
    TdfeCSTIcms::cst70,
    TdfeCSTIcms::cst80,
    TdfeCSTIcms::cst81,
    TdfeCSTIcms::cst90,
    TdfeCSTIcms::cstPart10,
    TdfeCSTIcms::cstPart90,
    TdfeCSTIcms::cstRep41,
    TdfeCSTIcms::cstRep60,
    TdfeCSTIcms::cst02,
    TdfeCSTIcms::cst15,
    TdfeCSTIcms::cst53,
    TdfeCSTIcms::cst61,
});
static_assert(kCSTICMSToStrTagPos_Valores.size() == 21);
}  // namespace tabelas

namespace tabelas {
// The digits at the start of a text are not a key: four texts begin with 90, and the one for
// cstICMSSN is among them although its code is "SN".
inline constexpr auto kCSTICMSToStrTagPosText_Codigos = std::to_array<std::string_view>({
    "VAZIO",
    "00 - TRIBUTAÇÃO NORMAL DO ICMS",
    "10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA",
    "20 - TRIBUTAÇÃO COM REDUÇÃO DE BC DO ICMS",
    "30 - TRIBUTAÇÃO ISENTA E COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA",
    "40 - ICMS ISENÇÃO",
    "41 - ICMS NÃO TRIBUTADO",
    "45 - ICMS ISENTO, NÃO TRIBUTADO OU DIFERIDO",
    "50 - ICMS SUSPENSÃO",
    "51 - ICMS DIFERIDO",
    "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA",
    "70 - TRIBUTAÇÃO COM REDUÇÃO DE BC E COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA",
    "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST",
    "81 - ICMS DEVIDO À OUTRA UF",
    "90 - ICMS OUTROS",
    "90 - ICMS DEVIDO A UF DE ORIGEM DA PRESTACAO, QUANDO DIFERENTE DA UF DO EMITENTE",
    "90 - SIMPLES NACIONAL",
    "10 - TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA - PARTILHA",
    "90 - OUTROS - PARTILHA",
    "41 - NÃO TRIBUTADO - REPASSE",
    "60 - COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA - REPASSE",
    "02 - Tributação monofásica própria sobre combustíveis",
    "15 - Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis",
    "53 - Tributação monofásica sobre combustíveis com recolhimento diferido",
    "61 - Tributação monofásica sobre combustíveis cobrada anteriormente",
});
}  // namespace tabelas

namespace tabelas {
// The same 25 values in the same order as kCSTICMSToStr_Valores, so row 16 is "SN" there and "90 -
// SIMPLES NACIONAL" here.
inline constexpr auto kCSTICMSToStrTagPosText_Valores = std::to_array<TdfeCSTIcms>({
    TdfeCSTIcms::cstVazio,
    TdfeCSTIcms::cst00,
    TdfeCSTIcms::cst10,
    TdfeCSTIcms::cst20,
    TdfeCSTIcms::cst30,
    TdfeCSTIcms::cst40,
    TdfeCSTIcms::cst41,
    TdfeCSTIcms::cst45,
    TdfeCSTIcms::cst50,
    TdfeCSTIcms::cst51,
    TdfeCSTIcms::cst60,
    TdfeCSTIcms::cst70,
    TdfeCSTIcms::cst80,
    TdfeCSTIcms::cst81,
    TdfeCSTIcms::cst90,
    TdfeCSTIcms::cstICMSOutraUF,
    TdfeCSTIcms::cstICMSSN,
    TdfeCSTIcms::cstPart10,
    TdfeCSTIcms::cstPart90,
    TdfeCSTIcms::cstRep41,
    TdfeCSTIcms::cstRep60,
    TdfeCSTIcms::cst02,
    TdfeCSTIcms::cst15,
    TdfeCSTIcms::cst53,
    TdfeCSTIcms::cst61,
});
static_assert(kCSTICMSToStrTagPosText_Valores.size() == 25);
}  // namespace tabelas

namespace tabelas {
// Each code has two digits, with a leading zero below 10, and the numbers have gaps, as between
// "09" and "49". A code from a gap is unknown; it is not rounded to a neighbour.
inline constexpr auto kCSTPISToStr_Codigos = std::to_array<std::string_view>({
    "01",
    "02",
    "03",
    "04",
    "05",
    "06",
    "07",
    "08",
    "09",
    "49",
    "50",
    "51",
    "52",
    "53",
    "54",
    "55",
    "56",
    "60",
    "61",
    "62",
    "63",
    "64",
    "65",
    "66",
    "67",
    "70",
    "71",
    "72",
    "73",
    "74",
    "75",
    "98",
    "99",
});
}  // namespace tabelas

namespace tabelas {
// An unknown code comes back as pis01, a real situation, because the type has no empty member to
// put in the first row.
inline constexpr auto kCSTPISToStr_Valores = std::to_array<TdfeCstPis>({
    TdfeCstPis::pis01,
    TdfeCstPis::pis02,
    TdfeCstPis::pis03,
    TdfeCstPis::pis04,
    TdfeCstPis::pis05,
    TdfeCstPis::pis06,
    TdfeCstPis::pis07,
    TdfeCstPis::pis08,
    TdfeCstPis::pis09,
    TdfeCstPis::pis49,
    TdfeCstPis::pis50,
    TdfeCstPis::pis51,
    TdfeCstPis::pis52,
    TdfeCstPis::pis53,
    TdfeCstPis::pis54,
    TdfeCstPis::pis55,
    TdfeCstPis::pis56,
    TdfeCstPis::pis60,
    TdfeCstPis::pis61,
    TdfeCstPis::pis62,
    TdfeCstPis::pis63,
    TdfeCstPis::pis64,
    TdfeCstPis::pis65,
    TdfeCstPis::pis66,
    TdfeCstPis::pis67,
    TdfeCstPis::pis70,
    TdfeCstPis::pis71,
    TdfeCstPis::pis72,
    TdfeCstPis::pis73,
    TdfeCstPis::pis74,
    TdfeCstPis::pis75,
    TdfeCstPis::pis98,
    TdfeCstPis::pis99,
});
static_assert(kCSTPISToStr_Valores.size() == 33);
}  // namespace tabelas

namespace tabelas {
// The same 33 codes as the PIS list, held separately, so a change to the codes of one tax does not
// reach the other.
inline constexpr auto kCSTCOFINSToStr_Codigos = std::to_array<std::string_view>({
    "01",
    "02",
    "03",
    "04",
    "05",
    "06",
    "07",
    "08",
    "09",
    "49",
    "50",
    "51",
    "52",
    "53",
    "54",
    "55",
    "56",
    "60",
    "61",
    "62",
    "63",
    "64",
    "65",
    "66",
    "67",
    "70",
    "71",
    "72",
    "73",
    "74",
    "75",
    "98",
    "99",
});
}  // namespace tabelas

namespace tabelas {
// The row order matches the PIS values, down to cof99 in the last row against "99".
inline constexpr auto kCSTCOFINSToStr_Valores = std::to_array<TdfeCstCofins>({
    TdfeCstCofins::cof01,
    TdfeCstCofins::cof02,
    TdfeCstCofins::cof03,
    TdfeCstCofins::cof04,
    TdfeCstCofins::cof05,
    TdfeCstCofins::cof06,
    TdfeCstCofins::cof07,
    TdfeCstCofins::cof08,
    TdfeCstCofins::cof09,
    TdfeCstCofins::cof49,
    TdfeCstCofins::cof50,
    TdfeCstCofins::cof51,
    TdfeCstCofins::cof52,
    TdfeCstCofins::cof53,
    TdfeCstCofins::cof54,
    TdfeCstCofins::cof55,
    TdfeCstCofins::cof56,
    TdfeCstCofins::cof60,
    TdfeCstCofins::cof61,
    TdfeCstCofins::cof62,
    TdfeCstCofins::cof63,
    TdfeCstCofins::cof64,
    TdfeCstCofins::cof65,
    TdfeCstCofins::cof66,
    TdfeCstCofins::cof67,
    TdfeCstCofins::cof70,
    TdfeCstCofins::cof71,
    TdfeCstCofins::cof72,
    TdfeCstCofins::cof73,
    TdfeCstCofins::cof74,
    TdfeCstCofins::cof75,
    TdfeCstCofins::cof98,
    TdfeCstCofins::cof99,
});
static_assert(kCSTCOFINSToStr_Valores.size() == 33);
}  // namespace tabelas

namespace tabelas {
// There is no row for "2", so StrToRegTrib reports it as unknown.
inline constexpr auto kRegTribToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "3",
});
}  // namespace tabelas

namespace tabelas {
// RTRegimeNormal stands in the first and third rows. On writing, the last matching row wins and
// gives "3"; exchanging the rows of "0" and "3" in both lists would leave reading unchanged but
// make RegTribToStr write "0".
inline constexpr auto kRegTribToStr_Valores = std::to_array<TdfeRegTrib>({
    TdfeRegTrib::RTRegimeNormal,
    TdfeRegTrib::RTSimplesNacional,
    TdfeRegTrib::RTRegimeNormal,
});
// Three rows for two enumerators: the count here is that of the codes and is larger than
// kNames.size().
static_assert(kRegTribToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kRegTribISSQNToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
});
}  // namespace tabelas

namespace tabelas {
// Begins with the last enumerator, which shifts the others down by one row: "1" goes with ordinal
// 0 and "6" with ordinal 5. It also makes RTISSNenhum the fallback of the reader.
inline constexpr auto kRegTribISSQNToStr_Valores = std::to_array<TdfeRegTribISSQN>({
    TdfeRegTribISSQN::RTISSNenhum,
    TdfeRegTribISSQN::RTISSMicroempresaMunicipal,
    TdfeRegTribISSQN::RTISSEstimativa,
    TdfeRegTribISSQN::RTISSSociedadeProfissionais,
    TdfeRegTribISSQN::RTISSCooperativa,
    TdfeRegTribISSQN::RTISSMEI,
    TdfeRegTribISSQN::RTISSMEEPP,
});
static_assert(kRegTribISSQNToStr_Valores.size() == 7);
}  // namespace tabelas

namespace tabelas {
// Letters and not digits, unlike the yes/no codes of TIndicador. A "1" or "0" is not found in this
// list.
inline constexpr auto kindRatISSQNToStr_Codigos = std::to_array<std::string_view>({
    "S",
    "N",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kindRatISSQNToStr_Valores = std::to_array<TdfeindRatISSQN>({
    TdfeindRatISSQN::irSim,
    TdfeindRatISSQN::irNao,
});
static_assert(kindRatISSQNToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kindRegraToStr_Codigos = std::to_array<std::string_view>({
    "A",
    "T",
});
}  // namespace tabelas

namespace tabelas {
// irArredondamento is first and is therefore what StrToindRegra returns for a text that is neither
// letter.
inline constexpr auto kindRegraToStr_Valores = std::to_array<TdfeindRegra>({
    TdfeindRegra::irArredondamento,
    TdfeindRegra::irTruncamento,
});
static_assert(kindRegraToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
// The codes skip "06" to "09" and "14", and then jump from "19" to "90". None of the skipped texts
// is found.
inline constexpr auto kCodigoMPToStr_Codigos = std::to_array<std::string_view>({
    "01",
    "02",
    "03",
    "04",
    "05",
    "10",
    "11",
    "12",
    "13",
    "15",
    "16",
    "17",
    "18",
    "19",
    "90",
    "99",
});
}  // namespace tabelas

namespace tabelas {
// mpDinheiro leads the list, so an unknown payment code comes back as mpDinheiro; ok has to be
// checked before the value is used.
inline constexpr auto kCodigoMPToStr_Valores = std::to_array<TdfeCodigoMP>({
    TdfeCodigoMP::mpDinheiro,
    TdfeCodigoMP::mpCheque,
    TdfeCodigoMP::mpCartaodeCredito,
    TdfeCodigoMP::mpCartaodeDebito,
    TdfeCodigoMP::mpCreditoLoja,
    TdfeCodigoMP::mpValeAlimentacao,
    TdfeCodigoMP::mpValeRefeicao,
    TdfeCodigoMP::mpValePresente,
    TdfeCodigoMP::mpValeCombustivel,
    TdfeCodigoMP::mpBoletoBancario,
    TdfeCodigoMP::mpDepositoBancario,
    TdfeCodigoMP::mpPagamentoInstantaneo,
    TdfeCodigoMP::mpTransfBancario,
    TdfeCodigoMP::mpProgramaFidelidade,
    TdfeCodigoMP::mpSemPagamento,
    TdfeCodigoMP::mpOutros,
});
static_assert(kCodigoMPToStr_Valores.size() == 16);
}  // namespace tabelas

namespace tabelas {
// Printed descriptions take the place of codes. EnumeradoToStr does not care what the texts are,
// so the same search serves both.
inline constexpr auto kCodigoMPToDescricao_Codigos = std::to_array<std::string_view>({
    "Dinheiro",
    "Cheque",
    "Cartão de Crédito",
    "Cartão de Débito",
    "Crédito Loja",
    "Vale Alimentação",
    "Vale Refeição",
    "Vale Presente",
    "Vale Combustível",
    "Boleto Bancário",
    "Depósito Bancário",
    "Pagamento Instantâneo (PIX)",
    "Transferência Bancária",
    "Programa de Fidelidade",
    "Sem Pagamento",
    "Outros",
});
}  // namespace tabelas

namespace tabelas {
// Same rows as kCodigoMPToStr_Valores: for mpPagamentoInstantaneo the twelfth row is "17" there
// and "Pagamento Instantâneo (PIX)" here. A payment means added to one pair of lists has to be
// added to the other, or it will have a code and no description.
inline constexpr auto kCodigoMPToDescricao_Valores = std::to_array<TdfeCodigoMP>({
    TdfeCodigoMP::mpDinheiro,
    TdfeCodigoMP::mpCheque,
    TdfeCodigoMP::mpCartaodeCredito,
    TdfeCodigoMP::mpCartaodeDebito,
    TdfeCodigoMP::mpCreditoLoja,
    TdfeCodigoMP::mpValeAlimentacao,
    TdfeCodigoMP::mpValeRefeicao,
    TdfeCodigoMP::mpValePresente,
    TdfeCodigoMP::mpValeCombustivel,
    TdfeCodigoMP::mpBoletoBancario,
    TdfeCodigoMP::mpDepositoBancario,
    TdfeCodigoMP::mpPagamentoInstantaneo,
    TdfeCodigoMP::mpTransfBancario,
    TdfeCodigoMP::mpProgramaFidelidade,
    TdfeCodigoMP::mpSemPagamento,
    TdfeCodigoMP::mpOutros,
});
static_assert(kCodigoMPToDescricao_Valores.size() == 16);
}  // namespace tabelas

namespace tabelas {
// Two digits with a leading zero, compared as text; "0" is not "00".
inline constexpr auto kTpRodadoToStr_Codigos = std::to_array<std::string_view>({
    "00",
    "01",
    "02",
    "03",
    "04",
    "05",
    "06",
});
}  // namespace tabelas

namespace tabelas {
// An unknown code gives trNaoAplicavel, so a failed read and a real "00" give the same value and
// differ in ok.
inline constexpr auto kTpRodadoToStr_Valores = std::to_array<TpcteTipoRodado>({
    TpcteTipoRodado::trNaoAplicavel,
    TpcteTipoRodado::trTruck,
    TpcteTipoRodado::trToco,
    TpcteTipoRodado::trCavaloMecanico,
    TpcteTipoRodado::trVAN,
    TpcteTipoRodado::trUtilitario,
    TpcteTipoRodado::trOutros,
});
static_assert(kTpRodadoToStr_Valores.size() == 7);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kTpCarroceriaToStr_Codigos = std::to_array<std::string_view>({
    "00",
    "01",
    "02",
    "03",
    "04",
    "05",
});
}  // namespace tabelas

namespace tabelas {
// Starts with tcNaoAplicavel, which makes that the fallback, as trNaoAplicavel is in the table
// above.
inline constexpr auto kTpCarroceriaToStr_Valores = std::to_array<TpcteTipoCarroceria>({
    TpcteTipoCarroceria::tcNaoAplicavel,
    TpcteTipoCarroceria::tcAberta,
    TpcteTipoCarroceria::tcFechada,
    TpcteTipoCarroceria::tcGraneleira,
    TpcteTipoCarroceria::tcPortaContainer,
    TpcteTipoCarroceria::tcSider,
});
static_assert(kTpCarroceriaToStr_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
// One digit here, while the vehicle and body codes have two: "01" is not found in this list.
inline constexpr auto kUnidTranspToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
});
}  // namespace tabelas

namespace tabelas {
// utRodoTracao leads, so a failed read gives a real transport unit and not utOutros, which is
// last.
inline constexpr auto kUnidTranspToStr_Valores = std::to_array<TdfeUnidTransp>({
    TdfeUnidTransp::utRodoTracao,
    TdfeUnidTransp::utRodoReboque,
    TdfeUnidTransp::utNavio,
    TdfeUnidTransp::utBalsa,
    TdfeUnidTransp::utAeronave,
    TdfeUnidTransp::utVagao,
    TdfeUnidTransp::utOutros,
});
static_assert(kUnidTranspToStr_Valores.size() == 7);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kUnidCargaToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "4",
});
}  // namespace tabelas

namespace tabelas {
// ucContainer is the fallback for an unknown code; ucOutros is returned for "4" and for no other
// text.
inline constexpr auto kUnidCargaToStr_Valores = std::to_array<TdfeUnidCarga>({
    TdfeUnidCarga::ucContainer,
    TdfeUnidCarga::ucULD,
    TdfeUnidCarga::ucPallet,
    TdfeUnidCarga::ucOutros,
});
static_assert(kUnidCargaToStr_Valores.size() == 4);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kTpPropToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
});
}  // namespace tabelas

namespace tabelas {
// Codes "0" to "2" match the ordinals. tpTACAgregado is first and so is the fallback as well.
inline constexpr auto kTpPropToStr_Valores = std::to_array<TpcteProp>({
    TpcteProp::tpTACAgregado,
    TpcteProp::tpTACIndependente,
    TpcteProp::tpOutros,
});
static_assert(kTpPropToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// Starts at "00", where the transport mode list below starts at "01"; "06" is a mode but not a
// unit.
inline constexpr auto kUnidMedToStr_Codigos = std::to_array<std::string_view>({
    "00",
    "01",
    "02",
    "03",
    "04",
    "05",
});
}  // namespace tabelas

namespace tabelas {
// Row 2 pairs "02" with uTON. A list moved by one row would silently change the unit of a
// quantity, so both lists have to change together.
inline constexpr auto kUnidMedToStr_Valores = std::to_array<TUnidMed>({
    TUnidMed::uM3,
    TUnidMed::uKG,
    TUnidMed::uTON,
    TUnidMed::uUNIDADE,
    TUnidMed::uLITROS,
    TUnidMed::uMMBTU,
});
static_assert(kUnidMedToStr_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kTpModalToStr_Codigos = std::to_array<std::string_view>({
    "01",
    "02",
    "03",
    "04",
    "05",
    "06",
});
}  // namespace tabelas

namespace tabelas {
// mdRodoviario is both the value of "01" and the fallback, so the result alone does not show
// whether the code was known.
inline constexpr auto kTpModalToStr_Valores = std::to_array<TpcteModal>({
    TpcteModal::mdRodoviario,
    TpcteModal::mdAereo,
    TpcteModal::mdAquaviario,
    TpcteModal::mdFerroviario,
    TpcteModal::mdDutoviario,
    TpcteModal::mdMultimodal,
});
static_assert(kTpModalToStr_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kTpNavegacaoToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
});
}  // namespace tabelas

namespace tabelas {
// Each value occurs once and in ordinal order, so the code written is the ordinal as text:
// tnCabotagem gives "1".
inline constexpr auto kTpNavegacaoToStr_Valores = std::to_array<TTipoNavegacao>({
    TTipoNavegacao::tnInterior,
    TTipoNavegacao::tnCabotagem,
});
static_assert(kTpNavegacaoToStr_Valores.size() == 2);
}  // namespace tabelas

// The federative units and their codes, in the order the lookups walk them.
inline constexpr auto DFeUF = std::to_array<std::string_view>({"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"});
// Belongs to DFeUF by position: index 24 is "SP" there and 35 here, index 20 is "RS" and 43.
// Neither list is sorted, since AP stands before AM and 27 before 16, so a lookup has to walk the
// list; a binary search would miss entries.
inline constexpr auto DFeUFCodigo = std::to_array<int32_t>({12, 27, 16, 13, 29, 23, 53, 32, 52, 21, 51, 50, 31, 15, 25, 41, 26, 22, 33, 24, 43, 11, 14, 42, 35, 28, 17});
// Measures both lists, where the asserts of the code tables count the values alone. An index found
// in one list can then be used in the other.
static_assert(DFeUF.size() == 27 && DFeUFCodigo.size() == 27);

// An unknown value is answered with the empty text, not with an exception, so a caller that needs
// a code has to test for empty.
std::string TpImpToStr(TdfeTipoImpressao t);
// Returns an enumerator even on failure, so ok has to be read before the result is used. For the
// six values it undoes TpImpToStr.
TdfeTipoImpressao StrToTpImp(bool& ok, std::string_view s);
std::string TpEmisToStr(TdfeTipoEmissao t);
TdfeTipoEmissao StrToTpEmis(bool& ok, std::string_view s);
std::string TpAmbToStr(TdfeTipoAmbiente t);
// Failure and "1" give the same value; the difference is in ok alone.
TdfeTipoAmbiente StrToTpAmb(bool& ok, std::string_view s);
std::string procEmiToStr(TdfeProcessoEmissao t);
TdfeProcessoEmissao StrToprocEmi(bool& ok, std::string_view s);
std::string tpNFToStr(TdfeTipoNFe t);
TdfeTipoNFe StrToTpNF(bool& ok, std::string_view s);
std::string indIEDestToStr(TdfeindIEDest t);
// Takes "1", "2" and "9". The ordinal of inNaoContribuinte as text, "2", would be read as
// inIsento.
TdfeindIEDest StrToindIEDest(bool& ok, std::string_view s);
std::string indIncentivoToStr(TdfeindIncentivo t);
TdfeindIncentivo StrToindIncentivo(bool& ok, std::string_view s);
std::string tpIntegraToStr(TtpIntegra t);
TtpIntegra StrTotpIntegra(bool& ok, std::string_view s);
std::string TIndicadorToStr(TIndicador t);
// Reads "1" and "0" only. Words such as "true" are not known and give tiSim with ok false.
TIndicador StrToTIndicador(bool& ok, std::string_view s);
std::string TIndicadorExToStr(TIndicadorEx t);
// The reader for a field that may be absent: a failed read gives tieNenhum, so it cannot be taken
// for tieSim or tieNao.
TIndicadorEx StrToTIndicadorEx(bool& ok, std::string_view s);
std::string OrigToStr(TdfeOrigemMercadoria t);
TdfeOrigemMercadoria StrToOrig(bool& ok, std::string_view s);
std::string CSOSNIcmsToStr(TdfeCSOSNIcms t);
TdfeCSOSNIcms StrToCSOSNIcms(bool& ok, std::string_view s);
// Has no reader beside it, because a text such as "102" belongs to four values.
std::string CSOSNToStrTagPos(TdfeCSOSNIcms t);
// A second grouping text for the same values; like CSOSNToStrTagPos, it cannot be turned back into
// a single situation.
std::string CSOSNToStrID(TdfeCSOSNIcms t);
// Not the exact inverse of StrToCSTICMS: the three 90 variants, for example, are all written "90",
// and that text reads back as cst90.
std::string CSTICMSToStr(TdfeCSTIcms t);
// To get cstPart10, cstPart90, cstRep41 or cstRep60 the caller has to pass the suffixed text, such
// as "41rep"; the bare digits give the plain situation.
TdfeCSTIcms StrToCSTICMS(bool& ok, std::string_view s);
// Accepts every TdfeCSTIcms value but has a text for 21 of the 33.
std::string CSTICMSToStrTagPos(TdfeCSTIcms t);
// For showing to people; StrToCSTICMS does not read these descriptions.
std::string CSTICMSToStrTagPosText(TdfeCSTIcms t);
std::string CSTPISToStr(TdfeCstPis t);
// Returns TdfeCstPis and not the COFINS type, although the two accept the same texts.
TdfeCstPis StrToCSTPIS(bool& ok, std::string_view s);
std::string CSTCOFINSToStr(TdfeCstCofins t);
TdfeCstCofins StrToCSTCOFINS(bool& ok, std::string_view s);
std::string RegTribToStr(TdfeRegTrib t);
// Three texts lead to two values, so the text originally read cannot always be rebuilt from the
// result.
TdfeRegTrib StrToRegTrib(bool& ok, std::string_view s);
std::string RegTribISSQNToStr(TdfeRegTribISSQN t);
// An unknown text gives RTISSNenhum, the same as "0", with ok false.
TdfeRegTribISSQN StrToRegTribISSQN(bool& ok, std::string_view s);
std::string indRatISSQNToStr(TdfeindRatISSQN t);
TdfeindRatISSQN StrToindRatISSQN(bool& ok, std::string_view s);
std::string indRegraToStr(TdfeindRegra t);
TdfeindRegra StrToindRegra(bool& ok, std::string_view s);
std::string CodigoMPToStr(TdfeCodigoMP t);
// Reads codes such as "17", not the descriptions that CodigoMPToDescricao returns.
TdfeCodigoMP StrToCodigoMP(bool& ok, std::string_view s);
std::string CodigoMPToDescricao(TdfeCodigoMP t);
std::string TpRodadoToStr(TpcteTipoRodado t);
TpcteTipoRodado StrToTpRodado(bool& ok, std::string_view s);
std::string TpCarroceriaToStr(TpcteTipoCarroceria t);
TpcteTipoCarroceria StrToTpCarroceria(bool& ok, std::string_view s);
std::string UnidTranspToStr(TdfeUnidTransp t);
// Takes one digit from "1" to "7"; StrToUnidCarga takes "1" to "4" and gives another type, so "3"
// is utNavio here and ucPallet there.
TdfeUnidTransp StrToUnidTransp(bool& ok, std::string_view s);
std::string UnidCargaToStr(TdfeUnidCarga t);
TdfeUnidCarga StrToUnidCarga(bool& ok, std::string_view s);
std::string TpPropToStr(TpcteProp t);
TpcteProp StrToTpProp(bool& ok, std::string_view s);
std::string UnidMedToStr(TUnidMed t);
// Takes the two-digit code and not the name of a unit: "KG" is unknown and gives uM3 with ok
// false.
TUnidMed StrToUnidMed(bool& ok, std::string_view s);
std::string TpModalToStr(TpcteModal t);
// "01" is mdRodoviario here, while StrToUnidMed reads the same text as uKG.
TpcteModal StrToTpModal(bool& ok, std::string_view s);
std::string TpNavegacaoToStr(TTipoNavegacao t);
// Shares its two codes with StrToTpNF, so a text meant for one is accepted by the other with ok
// true; ok does not show that the right reader was called.
TTipoNavegacao StrToTpNavegacao(bool& ok, std::string_view s);

}  // namespace vx::invoice
