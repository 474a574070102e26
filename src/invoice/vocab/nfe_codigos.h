// generated from tools/gen/nfe_vocab data (nfe_codigos.json); edit the data and run tools/gen/nfe_vocab/generate.py, not this file
#pragma once
// Codes of the NF-e/NFC-e alone, with the texts the DANFE prints.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "invoice/vocab/conversao.h"

namespace vx::invoice {

// mod
enum class TdfeModeloDF : uint8_t {
  // Enumerators have no explicit values, so they count from 0 in written order: moNFe is 0 and
  // moNFCe is 1. Neither number is the fiscal code, which the kModeloDFToStr tables give as "55"
  // and "65".
  moNFe,
  moNFCe,
};

// Explicit specialisation of the VocabInfo template that conversao.h provides. It has to be seen
// before any use that would instantiate VocabInfo for this enum, and it sits right after the enum
// so that code including the header gets both together.
template <>
struct VocabInfo<TdfeModeloDF> {
  // The type name is kept as text because standard C++20 has no way to obtain an enum's name from
  // the type itself. Renaming the enum does not change this string, so both have to be edited
  // together.
  static constexpr std::string_view kTypeName = "TdfeModeloDF";
  // Names follow the enumerator order, so the numeric value of an enumerator is its index here:
  // moNFCe is 1 and kNames[1] is "moNFCe". Moving an entry in one list without the other keeps the
  // build passing but gives values the wrong names.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "moNFe",
      "moNFCe",
  });
  // to_array deduces the length from the list, so this stops the build when a name is added or
  // dropped without updating the count. It checks the number of names, not their order or
  // spelling.
  static_assert(kNames.size() == 2);
};

// layout version
enum class TdfeVersaoDF : uint8_t {
  // Written from the lowest layout to the highest, so the built-in comparison of two values
  // follows the layouts: ve310 is 2 and ve400 is 3, hence ve310 < ve400. A new layout has to go in
  // its numeric place to keep that true.
  ve200,
  ve300,
  ve310,
  ve400,
};

template <>
struct VocabInfo<TdfeVersaoDF> {
  static constexpr std::string_view kTypeName = "TdfeVersaoDF";
  // These are identifiers, not the version texts. The same layout has three forms in this header:
  // the name "ve310" here, the code "3.10" in kVersaoDFToStr_Codigos and the number 3.1 in
  // kVersaoDFToDbl_Numeros, all at index 2.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ve200",
      "ve300",
      "ve310",
      "ve400",
  });
  static_assert(kNames.size() == 4);
};

// NFC-e QR-code version
enum class TdfeVersaoQrCode : uint8_t {
  // Here the ordinal, the code and the number agree: veqr200 has value 2, code "2" and number 2.0.
  // Many other enums in this header do not have that property, so a cast is no general substitute
  // for the code tables.
  veqr000,
  veqr100,
  veqr200,
  veqr300,
};

template <>
struct VocabInfo<TdfeVersaoQrCode> {
  static constexpr std::string_view kTypeName = "TdfeVersaoQrCode";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "veqr000",
      "veqr100",
      "veqr200",
      "veqr300",
  });
  static_assert(kNames.size() == 4);
};

// finNFe
enum class TdfeFinalidadeNFe : uint8_t {
  // Ordinals run one below the codes: fnNormal is 0 with code "1" and fnDebito is 5 with code "6".
  // Casting a parsed digit straight to this type would therefore pick the next purpose along.
  fnNormal,
  fnComplementar,
  fnAjuste,
  fnDevolucao,
  fnCredito,
  fnDebito,
};

template <>
struct VocabInfo<TdfeFinalidadeNFe> {
  static constexpr std::string_view kTypeName = "TdfeFinalidadeNFe";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "fnNormal",
      "fnComplementar",
      "fnAjuste",
      "fnDevolucao",
      "fnCredito",
      "fnDebito",
  });
  static_assert(kNames.size() == 6);
};

// idDest
enum class TdfeDestinoOperacao : uint8_t {
  // A value-initialised variable of this type is doInterna, whose code is "1". Code "0" has no
  // entry in the tables for this enum.
  doInterna,
  doInterestadual,
  doExterior,
};

template <>
struct VocabInfo<TdfeDestinoOperacao> {
  static constexpr std::string_view kTypeName = "TdfeDestinoOperacao";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "doInterna",
      "doInterestadual",
      "doExterior",
  });
  static_assert(kNames.size() == 3);
};

// indFinal
enum class TdfeConsumidorFinal : uint8_t {
  // Two values whose ordinals match their codes, 0 with "0" and 1 with "1". The enum is scoped, so
  // it still does not convert to bool implicitly and has to be compared with an enumerator.
  cfNao,
  cfConsumidorFinal,
};

template <>
struct VocabInfo<TdfeConsumidorFinal> {
  static constexpr std::string_view kTypeName = "TdfeConsumidorFinal";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "cfNao",
      "cfConsumidorFinal",
  });
  static_assert(kNames.size() == 2);
};

// indPres
enum class TdfePresencaComprador : uint8_t {
  // The first six ordinals, 0 to 5, equal their codes, but pcOutros is ordinal 6 with code "9". A
  // new value placed before pcOutros shifts it to 7 while its code stays "9", so the tables must
  // move with it.
  pcNao,
  pcPresencial,
  pcInternet,
  pcTeleatendimento,
  pcEntregaDomicilio,
  pcPresencialForaEstabelecimento,
  pcOutros,
};

template <>
struct VocabInfo<TdfePresencaComprador> {
  static constexpr std::string_view kTypeName = "TdfePresencaComprador";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "pcNao",
      "pcPresencial",
      "pcInternet",
      "pcTeleatendimento",
      "pcEntregaDomicilio",
      "pcPresencialForaEstabelecimento",
      "pcOutros",
  });
  static_assert(kNames.size() == 7);
};

// indIntermed
enum class TindIntermed : uint8_t {
  // The ii prefix is shared with TdfeindISS and TindImport in this namespace. The enums are
  // scoped, so the names cannot clash, but a use always has to spell out the type.
  iiSemOperacao,
  iiOperacaoSemIntermediador,
  iiOperacaoComIntermediador,
};

template <>
struct VocabInfo<TindIntermed> {
  static constexpr std::string_view kTypeName = "TindIntermed";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "iiSemOperacao",
      "iiOperacaoSemIntermediador",
      "iiOperacaoComIntermediador",
  });
  static_assert(kNames.size() == 3);
};

// model of a referenced fiscal coupon
enum class TdfeECFModRef : uint8_t {
  // The zero value is ECFModRefVazio, so a value-initialised variable starts there and not on one
  // of the three models 2B, 2C or 2D.
  ECFModRefVazio,
  ECFModRef2B,
  ECFModRef2C,
  ECFModRef2D,
};

template <>
struct VocabInfo<TdfeECFModRef> {
  static constexpr std::string_view kTypeName = "TdfeECFModRef";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ECFModRefVazio",
      "ECFModRef2B",
      "ECFModRef2C",
      "ECFModRef2D",
  });
  static_assert(kNames.size() == 4);
};

// indPag
enum class TdfeIndicadorPagamento : uint8_t {
  // The zero value is ipVista, not ipNenhum, which is 3. A variable that is merely
  // value-initialised therefore already states a payment term, and code that means ipNenhum has to
  // assign it.
  ipVista,
  ipPrazo,
  ipOutras,
  ipNenhum,
};

template <>
struct VocabInfo<TdfeIndicadorPagamento> {
  static constexpr std::string_view kTypeName = "TdfeIndicadorPagamento";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ipVista",
      "ipPrazo",
      "ipOutras",
      "ipNenhum",
  });
  static_assert(kNames.size() == 4);
};

// tPag
enum class TdfeFormaPagamento : uint8_t {
  // Ordinals drift away from the codes: fpCreditoLoja is 4 with "05", fpValeAlimentacao is 5 with
  // "10", and fpPagamentoInstantaneoEstatico is 18 with "20". The last three stand after fpOutro,
  // so appending left the ordinals of the earlier values unchanged.
  fpDinheiro,
  fpCheque,
  fpCartaoCredito,
  fpCartaoDebito,
  fpCreditoLoja,
  fpValeAlimentacao,
  fpValeRefeicao,
  fpValePresente,
  fpValeCombustivel,
  fpDuplicataMercantil,
  fpBoletoBancario,
  fpDepositoBancario,
  fpPagamentoInstantaneo,
  fpTransfBancario,
  fpProgramaFidelidade,
  fpSemPagamento,
  fpRegimeEspecial,
  fpOutro,
  fpPagamentoInstantaneoEstatico,
  fpCreditoEmLojaPorDevolucao,
  fpFalhaHardware,
};

template <>
struct VocabInfo<TdfeFormaPagamento> {
  static constexpr std::string_view kTypeName = "TdfeFormaPagamento";
  // Index 15 is "fpSemPagamento" and index 20 is "fpFalhaHardware". With 21 entries a wrong order
  // is hard to spot by eye, so compare this list with the enum entry by entry after a change.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "fpDinheiro",
      "fpCheque",
      "fpCartaoCredito",
      "fpCartaoDebito",
      "fpCreditoLoja",
      "fpValeAlimentacao",
      "fpValeRefeicao",
      "fpValePresente",
      "fpValeCombustivel",
      "fpDuplicataMercantil",
      "fpBoletoBancario",
      "fpDepositoBancario",
      "fpPagamentoInstantaneo",
      "fpTransfBancario",
      "fpProgramaFidelidade",
      "fpSemPagamento",
      "fpRegimeEspecial",
      "fpOutro",
      "fpPagamentoInstantaneoEstatico",
      "fpCreditoEmLojaPorDevolucao",
      "fpFalhaHardware",
  });
  static_assert(kNames.size() == 21);
};

// tBand
enum class TdfeBandeiraCartao : uint8_t {
  // Values 0 to 26 have codes one higher, from bcVisa 0 with "01" to bcTicket 26 with "27".
  // bcOutros is 27 with "99", which breaks the run, so adding one to the ordinal is not a valid
  // conversion.
  bcVisa,
  bcMasterCard,
  bcAmericanExpress,
  bcSorocred,
  bcDinersClub,
  bcElo,
  bcHipercard,
  bcAura,
  bcCabal,
  bcAlelo,
  bcBanesCard,
  bcCalCard,
  bcCredz,
  bcDiscover,
  bcGoodCard,
  bcGreenCard,
  bcHiper,
  bcJcB,
  bcMais,
  bcMaxVan,
  bcPolicard,
  bcRedeCompras,
  bcSodexo,
  bcValeCard,
  bcVerocheque,
  bcVR,
  bcTicket,
  bcOutros,
};

template <>
struct VocabInfo<TdfeBandeiraCartao> {
  static constexpr std::string_view kTypeName = "TdfeBandeiraCartao";
  // Valid indexes are 0 to 27. kBandeiraCartaoToStr_Valores also holds the value 255, which has no
  // name here, so code that indexes this array by ordinal has to check the range first.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "bcVisa",
      "bcMasterCard",
      "bcAmericanExpress",
      "bcSorocred",
      "bcDinersClub",
      "bcElo",
      "bcHipercard",
      "bcAura",
      "bcCabal",
      "bcAlelo",
      "bcBanesCard",
      "bcCalCard",
      "bcCredz",
      "bcDiscover",
      "bcGoodCard",
      "bcGreenCard",
      "bcHiper",
      "bcJcB",
      "bcMais",
      "bcMaxVan",
      "bcPolicard",
      "bcRedeCompras",
      "bcSodexo",
      "bcValeCard",
      "bcVerocheque",
      "bcVR",
      "bcTicket",
      "bcOutros",
  });
  static_assert(kNames.size() == 28);
};

// modBC
enum class TdfeDeterminacaoBaseIcms : uint8_t {
  // dbiNenhum comes last with value 4, so a value-initialised variable is dbiMargemValorAgregado
  // and not dbiNenhum. The absence of a choice must be assigned explicitly.
  dbiMargemValorAgregado,
  dbiPauta,
  dbiPrecoTabelado,
  dbiValorOperacao,
  dbiNenhum,
};

template <>
struct VocabInfo<TdfeDeterminacaoBaseIcms> {
  static constexpr std::string_view kTypeName = "TdfeDeterminacaoBaseIcms";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "dbiMargemValorAgregado",
      "dbiPauta",
      "dbiPrecoTabelado",
      "dbiValorOperacao",
      "dbiNenhum",
  });
  static_assert(kNames.size() == 5);
};

// modBCST
enum class TdfeDeterminacaoBaseIcmsST : uint8_t {
  // Similar names stand in another order than in TdfeDeterminacaoBaseIcms, so the two enums must
  // not be cast into each other: dbiPauta is 1 there, while 1 here is dbisListaNegativa and
  // dbisPauta is 5. This enum also has no Nenhum member.
  dbisPrecoTabelado,
  dbisListaNegativa,
  dbisListaPositiva,
  dbisListaNeutra,
  dbisMargemValorAgregado,
  dbisPauta,
  dbisValordaOperacao,
};

template <>
struct VocabInfo<TdfeDeterminacaoBaseIcmsST> {
  static constexpr std::string_view kTypeName = "TdfeDeterminacaoBaseIcmsST";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "dbisPrecoTabelado",
      "dbisListaNegativa",
      "dbisListaPositiva",
      "dbisListaNeutra",
      "dbisMargemValorAgregado",
      "dbisPauta",
      "dbisValordaOperacao",
  });
  static_assert(kNames.size() == 7);
};

// motDesICMS, motDesICMSST
enum class TdfeMotivoDesoneracaoICMS : uint8_t {
  // Ordinals are one below the codes up to mdiOrgaoFomento, which is 11 with "12". After that the
  // codes jump: mdiOlimpiadaRio2016 is 12 with "16" and mdiSolicitadoFisco is 13 with "90".
  mdiTaxi,
  mdiDeficienteFisico,
  mdiProdutorAgropecuario,
  mdiFrotistaLocadora,
  mdiDiplomaticoConsular,
  mdiAmazoniaLivreComercio,
  mdiSuframa,
  mdiVendaOrgaosPublicos,
  mdiOutros,
  mdiDeficienteCondutor,
  mdiDeficienteNaoCondutor,
  mdiOrgaoFomento,
  mdiOlimpiadaRio2016,
  mdiSolicitadoFisco,
};

template <>
struct VocabInfo<TdfeMotivoDesoneracaoICMS> {
  static constexpr std::string_view kTypeName = "TdfeMotivoDesoneracaoICMS";
  // Covers ordinals 0 to 13. The code tables for this enum have a fifteenth position holding 255,
  // which lies outside this list and so has no name to look up.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "mdiTaxi",
      "mdiDeficienteFisico",
      "mdiProdutorAgropecuario",
      "mdiFrotistaLocadora",
      "mdiDiplomaticoConsular",
      "mdiAmazoniaLivreComercio",
      "mdiSuframa",
      "mdiVendaOrgaosPublicos",
      "mdiOutros",
      "mdiDeficienteCondutor",
      "mdiDeficienteNaoCondutor",
      "mdiOrgaoFomento",
      "mdiOlimpiadaRio2016",
      "mdiSolicitadoFisco",
  });
  static_assert(kNames.size() == 14);
};

// IPI CST
enum class TdfeCstIpi : uint8_t {
  // The order is not numeric: ipi00, ipi49, ipi50 and ipi99 take values 0 to 3 and ipi01 follows
  // with 4. Comparing values with < therefore puts ipi99 before ipi01. Ranges of codes have to be
  // tested on the code text or by naming the members.
  ipi00,
  ipi49,
  ipi50,
  ipi99,
  ipi01,
  ipi02,
  ipi03,
  ipi04,
  ipi05,
  ipi51,
  ipi52,
  ipi53,
  ipi54,
  ipi55,
};

template <>
struct VocabInfo<TdfeCstIpi> {
  static constexpr std::string_view kTypeName = "TdfeCstIpi";
  // Keeps the enum's unusual order, so index 3 is "ipi99" and index 4 is "ipi01". Sorting this
  // list for neatness would misname values without tripping the count check.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ipi00",
      "ipi49",
      "ipi50",
      "ipi99",
      "ipi01",
      "ipi02",
      "ipi03",
      "ipi04",
      "ipi05",
      "ipi51",
      "ipi52",
      "ipi53",
      "ipi54",
      "ipi55",
  });
  static_assert(kNames.size() == 14);
};

// CRT
enum class TdfeCRT : uint8_t {
  // The zero value is crtSimplesNacional, with code "1". crtRegimeNormal is 2 and appears twice in
  // kCRTToStr_Valores, so for this enum the code table is not a one-to-one mapping.
  crtSimplesNacional,
  crtSimplesExcessoReceita,
  crtRegimeNormal,
  crtMEI,
};

template <>
struct VocabInfo<TdfeCRT> {
  static constexpr std::string_view kTypeName = "TdfeCRT";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "crtSimplesNacional",
      "crtSimplesExcessoReceita",
      "crtRegimeNormal",
      "crtMEI",
  });
  static_assert(kNames.size() == 4);
};

// indTot
enum class TdfeIndicadorTotal : uint8_t {
  // The ordinals are the reverse of the codes: itSomaTotalNFe is 0 with code "1", and
  // itNaoSomaTotalNFe is 1 with code "0". A cast between digit and enum would swap whether the
  // item counts in the total.
  itSomaTotalNFe,
  itNaoSomaTotalNFe,
};

template <>
struct VocabInfo<TdfeIndicadorTotal> {
  static constexpr std::string_view kTypeName = "TdfeIndicadorTotal";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "itSomaTotalNFe",
      "itNaoSomaTotalNFe",
  });
  static_assert(kNames.size() == 2);
};

// indProc
enum class TdfeIndicadorProcesso : uint8_t {
  // Shares the ip prefix with TdfeIndicadorPagamento, where the similar member is ipOutras rather
  // than ipOutros. The scoped types keep them apart. Here ipOutros is 5, while its code is "9".
  ipSEFAZ,
  ipJusticaFederal,
  ipJusticaEstadual,
  ipSecexRFB,
  ipCONFAZ,
  ipOutros,
};

template <>
struct VocabInfo<TdfeIndicadorProcesso> {
  static constexpr std::string_view kTypeName = "TdfeIndicadorProcesso";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ipSEFAZ",
      "ipJusticaFederal",
      "ipJusticaEstadual",
      "ipSecexRFB",
      "ipCONFAZ",
      "ipOutros",
  });
  static_assert(kNames.size() == 6);
};

// cSitTrib
enum class TdfeISSQNcSitTrib : uint8_t {
  ISSQNcSitTribVazio,
  ISSQNcSitTribNORMAL,
  ISSQNcSitTribRETIDA,
  ISSQNcSitTribSUBSTITUTA,
  ISSQNcSitTribISENTA,
};

template <>
struct VocabInfo<TdfeISSQNcSitTrib> {
  static constexpr std::string_view kTypeName = "TdfeISSQNcSitTrib";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ISSQNcSitTribVazio",
      "ISSQNcSitTribNORMAL",
      "ISSQNcSitTribRETIDA",
      "ISSQNcSitTribSUBSTITUTA",
      "ISSQNcSitTribISENTA",
  });
  static_assert(kNames.size() == 5);
};

// indISS
enum class TdfeindISS : uint8_t {
  // Seven values with codes one above their ordinals, from iiExigivel 0 with "1" to
  // iiExigSuspProcessoAdm 6 with "7".
  iiExigivel,
  iiNaoIncidencia,
  iiIsencao,
  iiExportacao,
  iiImunidade,
  iiExigSuspDecisaoJudicial,
  iiExigSuspProcessoAdm,
};

template <>
struct VocabInfo<TdfeindISS> {
  static constexpr std::string_view kTypeName = "TdfeindISS";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "iiExigivel",
      "iiNaoIncidencia",
      "iiIsencao",
      "iiExportacao",
      "iiImunidade",
      "iiExigSuspDecisaoJudicial",
      "iiExigSuspProcessoAdm",
  });
  static_assert(kNames.size() == 7);
};

// indSomaPISST
enum class TIndSomaPISST : uint8_t {
  // Three states instead of a bool, so that ispNenhum can be told apart from a stated no. The
  // extra leading member pushes the ordinals past the codes: ispPISSTNaoCompoe is 1 with "0" and
  // ispPISSTCompoe is 2 with "1".
  ispNenhum,
  ispPISSTNaoCompoe,
  ispPISSTCompoe,
};

template <>
struct VocabInfo<TIndSomaPISST> {
  static constexpr std::string_view kTypeName = "TIndSomaPISST";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ispNenhum",
      "ispPISSTNaoCompoe",
      "ispPISSTCompoe",
  });
  static_assert(kNames.size() == 3);
};

// indSomaCOFINSST
enum class TIndSomaCOFINSST : uint8_t {
  // Same layout and same codes as TIndSomaPISST, yet a separate type. The compiler rejects
  // assigning one to the other, which keeps the PIS and COFINS flags from being mixed up.
  iscNenhum,
  iscCOFINSSTNaoCompoe,
  iscCOFINSSTCompoe,
};

template <>
struct VocabInfo<TIndSomaCOFINSST> {
  static constexpr std::string_view kTypeName = "TIndSomaCOFINSST";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "iscNenhum",
      "iscCOFINSSTNaoCompoe",
      "iscCOFINSSTCompoe",
  });
  static_assert(kNames.size() == 3);
};

// tpAto
enum class TtpAto : uint8_t {
  // Codes are two characters with gaps: ordinals 1 to 5 go with "08", "10", "12", "14" and "15".
  // Neither the ordinal nor a fixed offset gives the code, so the tables are needed in both
  // directions.
  taNenhum,
  taTermoAcordo,
  taRegimeEspecial,
  taAutorizacaoEspecifica,
  taAjusteSNIEF,
  taConvenioICMS,
};

template <>
struct VocabInfo<TtpAto> {
  static constexpr std::string_view kTypeName = "TtpAto";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "taNenhum",
      "taTermoAcordo",
      "taRegimeEspecial",
      "taAutorizacaoEspecifica",
      "taAjusteSNIEF",
      "taConvenioICMS",
  });
  static_assert(kNames.size() == 6);
};

// indImport
enum class TindImport : uint8_t {
  // Ordinals equal the codes, 0 with "0" and 1 with "1". There is no neutral member, so a
  // value-initialised variable reads as iiNacional.
  iiNacional,
  iiImportado,
};

template <>
struct VocabInfo<TindImport> {
  static constexpr std::string_view kTypeName = "TindImport";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "iiNacional",
      "iiImportado",
  });
  static_assert(kNames.size() == 2);
};

// motRedAdRem
enum class TmotRedAdRem : uint8_t {
  // motOutros is ordinal 1 but has code "9". Ordinal 0, motTranspColetivo, has code "1", so a
  // parsed "1" cast to this type would give motOutros instead.
  motTranspColetivo,
  motOutros,
};

template <>
struct VocabInfo<TmotRedAdRem> {
  static constexpr std::string_view kTypeName = "TmotRedAdRem";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "motTranspColetivo",
      "motOutros",
  });
  static_assert(kNames.size() == 2);
};

// indEscala
enum class TdfeIndEscala : uint8_t {
  // ieNenhum is last, unlike the enums here that put their Nenhum member first, so the zero value
  // is ieRelevante. Leaving a variable value-initialised does not mean undecided.
  ieRelevante,
  ieNaoRelevante,
  ieNenhum,
};

template <>
struct VocabInfo<TdfeIndEscala> {
  static constexpr std::string_view kTypeName = "TdfeIndEscala";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ieRelevante",
      "ieNaoRelevante",
      "ieNenhum",
  });
  static_assert(kNames.size() == 3);
};

// tpViaTransp
enum class TdfeTipoViaTransp : uint8_t {
  // Thirteen values with codes one above the ordinal, tvMaritima 0 with "1" up to tvPorReboque 12
  // with "13". The codes carry no leading zero, so sorting them as text would put "10" ahead of
  // "2".
  tvMaritima,
  tvFluvial,
  tvLacustre,
  tvAerea,
  tvPostal,
  tvFerroviaria,
  tvRodoviaria,
  tvConduto,
  tvMeiosProprios,
  tvEntradaSaidaFicta,
  tvCourier,
  tvEmMaos,
  tvPorReboque,
};

template <>
struct VocabInfo<TdfeTipoViaTransp> {
  static constexpr std::string_view kTypeName = "TdfeTipoViaTransp";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tvMaritima",
      "tvFluvial",
      "tvLacustre",
      "tvAerea",
      "tvPostal",
      "tvFerroviaria",
      "tvRodoviaria",
      "tvConduto",
      "tvMeiosProprios",
      "tvEntradaSaidaFicta",
      "tvCourier",
      "tvEmMaos",
      "tvPorReboque",
  });
  static_assert(kNames.size() == 13);
};

// tpIntermedio
enum class TdfeTipoIntermedio : uint8_t {
  // Ordinals 0 to 2 have codes "1" to "3". There is no neutral member, and the zero value is
  // tiContaPropria.
  tiContaPropria,
  tiContaOrdem,
  tiEncomenda,
};

template <>
struct VocabInfo<TdfeTipoIntermedio> {
  static constexpr std::string_view kTypeName = "TdfeTipoIntermedio";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tiContaPropria",
      "tiContaOrdem",
      "tiEncomenda",
  });
  static_assert(kNames.size() == 3);
};

// modFrete
enum class TdfeModalidadeFrete : uint8_t {
  // Ordinals match the codes for the first five members, then mfSemFrete is 5 with code "9". The
  // zero value is mfContaEmitente, so the absence of freight has to be assigned as mfSemFrete.
  mfContaEmitente,
  mfContaDestinatario,
  mfContaTerceiros,
  mfProprioRemetente,
  mfProprioDestinatario,
  mfSemFrete,
};

template <>
struct VocabInfo<TdfeModalidadeFrete> {
  static constexpr std::string_view kTypeName = "TdfeModalidadeFrete";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "mfContaEmitente",
      "mfContaDestinatario",
      "mfContaTerceiros",
      "mfProprioRemetente",
      "mfProprioDestinatario",
      "mfSemFrete",
  });
  static_assert(kNames.size() == 6);
};

// vehicle tpOp
enum class TdfeTipoOperacao : uint8_t {
  // Rotated against the codes: the first three ordinals 0, 1 and 2 have codes "1", "2" and "3",
  // and toOutros is 3 with code "0". The zero value is thus toVendaConcessionaria, although code
  // "0" belongs to toOutros.
  toVendaConcessionaria,
  toFaturamentoDireto,
  toVendaDireta,
  toOutros,
};

template <>
struct VocabInfo<TdfeTipoOperacao> {
  static constexpr std::string_view kTypeName = "TdfeTipoOperacao";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "toVendaConcessionaria",
      "toFaturamentoDireto",
      "toVendaDireta",
      "toOutros",
  });
  static_assert(kNames.size() == 4);
};

// condVeic
enum class TdfeCondicaoVeiculo : uint8_t {
  // cvInacabado is 1 and cvSemiAcabado is 2, so the order is that of the codes "1" to "3" and not
  // a scale of completeness. Do not read < between these values as less finished.
  cvAcabado,
  cvInacabado,
  cvSemiAcabado,
};

template <>
struct VocabInfo<TdfeCondicaoVeiculo> {
  static constexpr std::string_view kTypeName = "TdfeCondicaoVeiculo";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "cvAcabado",
      "cvInacabado",
      "cvSemiAcabado",
  });
  static_assert(kNames.size() == 3);
};

// tpArma
enum class TdfeTipoArma : uint8_t {
  // The ta prefix also appears in TtpAto, for example taRegimeEspecial. The members are reached
  // through the type name, so equal prefixes cause no ambiguity.
  taUsoPermitido,
  taUsoRestrito,
};

template <>
struct VocabInfo<TdfeTipoArma> {
  static constexpr std::string_view kTypeName = "TdfeTipoArma";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "taUsoPermitido",
      "taUsoRestrito",
  });
  static_assert(kNames.size() == 2);
};

// tpGuia
enum class TtpGuia : uint8_t {
  // tpgNenhum takes 0, which lets the seven real guides have ordinals equal to their codes: tpgGTA
  // is 1 with "1" and tpgGuiaFlorestal is 7 with "7".
  tpgNenhum,
  tpgGTA,
  tpgTTA,
  tpgDTA,
  tpgATV,
  tpgPTV,
  tpgGTV,
  tpgGuiaFlorestal,
};

template <>
struct VocabInfo<TtpGuia> {
  static constexpr std::string_view kTypeName = "TtpGuia";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tpgNenhum",
      "tpgGTA",
      "tpgTTA",
      "tpgDTA",
      "tpgATV",
      "tpgPTV",
      "tpgGTV",
      "tpgGuiaFlorestal",
  });
  static_assert(kNames.size() == 8);
};

// indMultaJuros
enum class TindMultaJuros : uint8_t {
  // timjNenhum takes 0, so timjMulta is 1 with code "0" and timjJuros is 2 with code "1". The
  // ordinal is one above the code, the opposite shift from enums such as TtpCompraGov.
  timjNenhum,
  timjMulta,
  timjJuros,
};

template <>
struct VocabInfo<TindMultaJuros> {
  static constexpr std::string_view kTypeName = "TindMultaJuros";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "timjNenhum",
      "timjMulta",
      "timjJuros",
  });
  static_assert(kNames.size() == 3);
};

// tpCompraGov
enum class TtpCompraGov : uint8_t {
  // No member stands for absence, and the zero value is tcgUniao. A holder that needs to say that
  // there is no government purchase has to record that outside this enum.
  tcgUniao,
  tcgEstados,
  tcgDistritoFederal,
  tcgMunicipios,
};

template <>
struct VocabInfo<TtpCompraGov> {
  static constexpr std::string_view kTypeName = "TtpCompraGov";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tcgUniao",
      "tcgEstados",
      "tcgDistritoFederal",
      "tcgMunicipios",
  });
  static_assert(kNames.size() == 4);
};

// indPerecimento
enum class TindPerecimento : uint8_t {
  // The second member is spelled tipPercimento, without the middle syllable that the type name
  // has, and kNames repeats that spelling. A search by name has to use it exactly as it stands.
  tipNenhum,
  tipPercimento,
};

template <>
struct VocabInfo<TindPerecimento> {
  static constexpr std::string_view kTypeName = "TindPerecimento";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tipNenhum",
      "tipPercimento",
  });
  static_assert(kNames.size() == 2);
};

// the DANFE option TributosPercentual
enum class TdfePercentualTributos : uint8_t {
  // A print option, not a document field. This header gives it no code table and no conversion
  // function, so the names in VocabInfo are the only texts it has here.
  ptValorProdutos,
  ptValorNF,
  ptPersonalizado,
};

template <>
struct VocabInfo<TdfePercentualTributos> {
  static constexpr std::string_view kTypeName = "TdfePercentualTributos";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ptValorProdutos",
      "ptValorNF",
      "ptPersonalizado",
  });
  static_assert(kNames.size() == 3);
};

// the DANFE option ImprimeDescAcrescItem
enum class TdfeImprimeDescAcrescItem : uint8_t {
  // idaiSempre is 0 and idaiNunca is 1, so the ordinals must not be read as off and on. A
  // value-initialised option means idaiSempre.
  idaiSempre,
  idaiNunca,
  idaiComValor,
};

template <>
struct VocabInfo<TdfeImprimeDescAcrescItem> {
  static constexpr std::string_view kTypeName = "TdfeImprimeDescAcrescItem";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "idaiSempre",
      "idaiNunca",
      "idaiComValor",
  });
  static_assert(kNames.size() == 3);
};

// the DANFE option ImprimeValor
enum class TImprimirUnidQtdeValor : uint8_t {
  // The values are alternatives, not bit flags: iuComercial is 0, iuTributavel is 1 and
  // iuComercialETributavel is 2. Combining the first two with a bitwise or gives 1, not the member
  // that stands for both.
  iuComercial,
  iuTributavel,
  iuComercialETributavel,
};

template <>
struct VocabInfo<TImprimirUnidQtdeValor> {
  static constexpr std::string_view kTypeName = "TImprimirUnidQtdeValor";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "iuComercial",
      "iuTributavel",
      "iuComercialETributavel",
  });
  static_assert(kNames.size() == 3);
};

// the DANFE option ExibeCampoDePagamento
enum class TdfeInformacoesDePagamento : uint8_t {
  // eipNunca is the zero value, so a value-initialised option suppresses the payment information.
  // That is the reverse of TdfeImprimeDescAcrescItem, whose zero value is the always setting.
  eipNunca,
  eipAdicionais,
  eipQuadro,
};

template <>
struct VocabInfo<TdfeInformacoesDePagamento> {
  static constexpr std::string_view kTypeName = "TdfeInformacoesDePagamento";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "eipNunca",
      "eipAdicionais",
      "eipQuadro",
  });
  static_assert(kNames.size() == 3);
};

// the model's ISSQN field indISSRet
enum class TdfeindISSRet : uint8_t {
  // iirSim is 0 and iirNao is 1, the reverse of the usual truth values. Test against the
  // enumerators, because casting to bool would turn iirSim into false.
  iirSim,
  iirNao,
};

template <>
struct VocabInfo<TdfeindISSRet> {
  static constexpr std::string_view kTypeName = "TdfeindISSRet";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "iirSim",
      "iirNao",
  });
  static_assert(kNames.size() == 2);
};

// the writer options ForcarGerarTagRejeicao906 and ForcarGerarTagRejeicao938
enum class TForcarGeracaoTag : uint8_t {
  // The zero value is fgtNunca. The two middle members each cover one environment and fgtSempre
  // covers both, so a test for production has to accept fgtSomenteProducao and fgtSempre alike.
  fgtNunca,
  fgtSomenteProducao,
  fgtSomenteHomologacao,
  fgtSempre,
};

template <>
struct VocabInfo<TForcarGeracaoTag> {
  static constexpr std::string_view kTypeName = "TForcarGeracaoTag";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "fgtNunca",
      "fgtSomenteProducao",
      "fgtSomenteHomologacao",
      "fgtSempre",
  });
  static_assert(kNames.size() == 4);
};

namespace tabelas {
// First of the code tables. A _Codigos array and the _Valores array of the same stem are read as
// pairs by position: "55" at index 0 belongs to moNFe at index 0, and "65" to moNFCe. Being inline
// constexpr, the array is one object shared by the translation units that include this header, and
// its views point at string literals, which live for the whole run.
inline constexpr auto kModeloDFToStr_Codigos = std::to_array<std::string_view>({
    "55",
    "65",
});
}  // namespace tabelas

namespace tabelas {
// The value side of the pair. Keeping it explicit instead of relying on the ordinal lets other
// tables reorder values, repeat one, or add a value that is not an enumerator.
inline constexpr auto kModeloDFToStr_Valores = std::to_array<TdfeModeloDF>({
    TdfeModeloDF::moNFe,
    TdfeModeloDF::moNFCe,
});
// Counts the values alone. The code array has its own deduced length that this line does not
// compare, so a new pair means extending both arrays and then this number.
static_assert(kModeloDFToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
// Text prefixes for the model, in mixed case exactly as listed. The header declares
// ModeloDFToPrefixo for output and no function that turns a prefix back into a model.
inline constexpr auto kModeloDFToPrefixo_Codigos = std::to_array<std::string_view>({
    "NFe",
    "NFCe",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kModeloDFToPrefixo_Valores = std::to_array<TdfeModeloDF>({
    TdfeModeloDF::moNFe,
    TdfeModeloDF::moNFCe,
});
static_assert(kModeloDFToPrefixo_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
// Two decimals are part of the code: "3.10" is the entry for ve310, and the text "3.1" is a
// different string. The text form also tells "3.00" and "3.10" apart without any floating-point
// comparison.
inline constexpr auto kVersaoDFToStr_Codigos = std::to_array<std::string_view>({
    "2.00",
    "3.00",
    "3.10",
    "4.00",
});
}  // namespace tabelas

namespace tabelas {
// Same order as the enum, so here position and ordinal coincide: index 3 is both "4.00" and ve400.
inline constexpr auto kVersaoDFToStr_Valores = std::to_array<TdfeVersaoDF>({
    TdfeVersaoDF::ve200,
    TdfeVersaoDF::ve300,
    TdfeVersaoDF::ve310,
    TdfeVersaoDF::ve400,
});
static_assert(kVersaoDFToStr_Valores.size() == 4);
}  // namespace tabelas

namespace tabelas {
// Has no value array beside it, so the order itself carries the meaning and follows TdfeVersaoDF:
// index 2 is ve310 with 3.1. The double nearest 3.1 is not exactly 3.1, so compare against the
// same double literal, not against a float or a computed sum.
inline constexpr auto kVersaoDFToDbl_Numeros = std::to_array<double>({
    2.0,
    3.0,
    3.1,
    4.0,
});
}  // namespace tabelas

namespace tabelas {
// Single digits, unlike the "2.00" style of the layout versions. "2" is the code for veqr200, and
// "2.00" is not in this list.
inline constexpr auto kVersaoQrCodeToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "3",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kVersaoQrCodeToStr_Valores = std::to_array<TdfeVersaoQrCode>({
    TdfeVersaoQrCode::veqr000,
    TdfeVersaoQrCode::veqr100,
    TdfeVersaoQrCode::veqr200,
    TdfeVersaoQrCode::veqr300,
});
static_assert(kVersaoQrCodeToStr_Valores.size() == 4);
}  // namespace tabelas

namespace tabelas {
// Follows the order of TdfeVersaoQrCode without a value array, so adding a version means inserting
// its number at the same position as its enumerator. These four whole numbers are exact as
// doubles, so equality tests on them are reliable.
inline constexpr auto kVersaoQrCodeToDbl_Numeros = std::to_array<double>({
    0.0,
    1.0,
    2.0,
    3.0,
});
}  // namespace tabelas

namespace tabelas {
// The codes start at "1" while the enum starts at 0, so index 3 holds "4" for fnDevolucao. Pair by
// position, not by the digit.
inline constexpr auto kFinNFeToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
});
}  // namespace tabelas

namespace tabelas {
// Index 4 is fnCredito and index 5 is fnDebito, opposite "5" and "6" in the code list. Swapping
// these two lines would still compile and would exchange the two purposes in both directions.
inline constexpr auto kFinNFeToStr_Valores = std::to_array<TdfeFinalidadeNFe>({
    TdfeFinalidadeNFe::fnNormal,
    TdfeFinalidadeNFe::fnComplementar,
    TdfeFinalidadeNFe::fnAjuste,
    TdfeFinalidadeNFe::fnDevolucao,
    TdfeFinalidadeNFe::fnCredito,
    TdfeFinalidadeNFe::fnDebito,
});
static_assert(kFinNFeToStr_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
// Index 0 holds "1", so a parsed code minus one equals the index. The explicit value array makes
// that arithmetic unnecessary.
inline constexpr auto kDestinoOperacaoToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kDestinoOperacaoToStr_Valores = std::to_array<TdfeDestinoOperacao>({
    TdfeDestinoOperacao::doInterna,
    TdfeDestinoOperacao::doInterestadual,
    TdfeDestinoOperacao::doExterior,
});
static_assert(kDestinoOperacaoToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// The list has exactly "0" and "1". Texts such as "S" or "N", which the ISSQN and scale tables
// use, are not codes for this field.
inline constexpr auto kConsumidorFinalToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kConsumidorFinalToStr_Valores = std::to_array<TdfeConsumidorFinal>({
    TdfeConsumidorFinal::cfNao,
    TdfeConsumidorFinal::cfConsumidorFinal,
});
static_assert(kConsumidorFinalToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
// The codes jump from "5" to "9". Since "6", "7" and "8" have no entry, input must be matched
// against the list and not accepted merely for being a digit from 0 to 9.
inline constexpr auto kPresencaCompradorToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "9",
});
}  // namespace tabelas

namespace tabelas {
// The jump in the codes falls on the last pair: index 6 joins "9" to pcOutros, whose ordinal is 6.
// A code for a further kind of presence needs its own line in both lists.
inline constexpr auto kPresencaCompradorToStr_Valores = std::to_array<TdfePresencaComprador>({
    TdfePresencaComprador::pcNao,
    TdfePresencaComprador::pcPresencial,
    TdfePresencaComprador::pcInternet,
    TdfePresencaComprador::pcTeleatendimento,
    TdfePresencaComprador::pcEntregaDomicilio,
    TdfePresencaComprador::pcPresencialForaEstabelecimento,
    TdfePresencaComprador::pcOutros,
});
static_assert(kPresencaCompradorToStr_Valores.size() == 7);
}  // namespace tabelas

namespace tabelas {
// The first position belongs to iiSemOperacao, so the digits are shifted against the ordinals: "0"
// is at index 1 for iiOperacaoSemIntermediador and "1" is at index 2 for
// iiOperacaoComIntermediador.
inline constexpr auto kIndIntermedToStr_Codigos = std::to_array<std::string_view>({
    "",
    "0",
    "1",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kIndIntermedToStr_Valores = std::to_array<TindIntermed>({
    TindIntermed::iiSemOperacao,
    TindIntermed::iiOperacaoSemIntermediador,
    TindIntermed::iiOperacaoComIntermediador,
});
static_assert(kIndIntermedToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// Codes mix a digit with a capital letter, "2B" to "2D", at indexes 1 to 3. As plain text, "2b" is
// a different string, so letter case matters when comparing with these entries.
inline constexpr auto kECFModRefToStr_Codigos = std::to_array<std::string_view>({
    "",
    "2B",
    "2C",
    "2D",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kECFModRefToStr_Valores = std::to_array<TdfeECFModRef>({
    TdfeECFModRef::ECFModRefVazio,
    TdfeECFModRef::ECFModRef2B,
    TdfeECFModRef::ECFModRef2C,
    TdfeECFModRef::ECFModRef2D,
});
static_assert(kECFModRefToStr_Valores.size() == 4);
}  // namespace tabelas

// One code per TdfeIndicadorPagamento enumerator, read by ordinal.
inline constexpr auto TdfeIndicadorPagamentoArrayStrings = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "",
});
// This array is indexed by ordinal, with ipVista 0 reading "0", ipPrazo 1 reading "1" and ipOutras
// 2 reading "2". The count guards the upper bound: with fewer than four entries, ipNenhum, which
// is 3, would read past the end.
static_assert(TdfeIndicadorPagamentoArrayStrings.size() == 4);

namespace tabelas {
// The code side of this pair is TdfeIndicadorPagamentoArrayStrings, which lies outside the tabelas
// namespace. The values are in ordinal order, so the two ways of reading that array, by position
// here and by ordinal there, agree.
inline constexpr auto kIndpagToStr_Valores = std::to_array<TdfeIndicadorPagamento>({
    TdfeIndicadorPagamento::ipVista,
    TdfeIndicadorPagamento::ipPrazo,
    TdfeIndicadorPagamento::ipOutras,
    TdfeIndicadorPagamento::ipNenhum,
});
static_assert(kIndpagToStr_Valores.size() == 4);
}  // namespace tabelas

namespace tabelas {
// The codes are not sorted: "99" is followed by "20", "21" and "22", matching members appended
// after fpOutro. A search has to walk the list, since a binary search relies on an order that is
// absent here. The leading zeros belong to the text, so "1" does not equal "01".
inline constexpr auto kFormaPagamentoToStr_Codigos = std::to_array<std::string_view>({
    "01",
    "02",
    "03",
    "04",
    "05",
    "10",
    "11",
    "12",
    "13",
    "14",
    "15",
    "16",
    "17",
    "18",
    "19",
    "90",
    "98",
    "99",
    "20",
    "21",
    "22",
});
}  // namespace tabelas

namespace tabelas {
// To check a pair, count positions: index 12 is "17" with fpPagamentoInstantaneo, and index 18 is
// "20" with fpPagamentoInstantaneoEstatico. These are two separate codes, and the description
// table labels both as PIX, one dynamic and one static.
inline constexpr auto kFormaPagamentoToStr_Valores = std::to_array<TdfeFormaPagamento>({
    TdfeFormaPagamento::fpDinheiro,
    TdfeFormaPagamento::fpCheque,
    TdfeFormaPagamento::fpCartaoCredito,
    TdfeFormaPagamento::fpCartaoDebito,
    TdfeFormaPagamento::fpCreditoLoja,
    TdfeFormaPagamento::fpValeAlimentacao,
    TdfeFormaPagamento::fpValeRefeicao,
    TdfeFormaPagamento::fpValePresente,
    TdfeFormaPagamento::fpValeCombustivel,
    TdfeFormaPagamento::fpDuplicataMercantil,
    TdfeFormaPagamento::fpBoletoBancario,
    TdfeFormaPagamento::fpDepositoBancario,
    TdfeFormaPagamento::fpPagamentoInstantaneo,
    TdfeFormaPagamento::fpTransfBancario,
    TdfeFormaPagamento::fpProgramaFidelidade,
    TdfeFormaPagamento::fpSemPagamento,
    TdfeFormaPagamento::fpRegimeEspecial,
    TdfeFormaPagamento::fpOutro,
    TdfeFormaPagamento::fpPagamentoInstantaneoEstatico,
    TdfeFormaPagamento::fpCreditoEmLojaPorDevolucao,
    TdfeFormaPagamento::fpFalhaHardware,
});
static_assert(kFormaPagamentoToStr_Valores.size() == 21);
}  // namespace tabelas

namespace tabelas {
// Printable labels, which do not always follow the member names: index 4 for fpCreditoLoja reads
// "Cartão da Loja (Private Label)", and index 19 for fpCreditoEmLojaPorDevolucao reads "Crédito em
// Loja". In UTF-8 an accented letter takes two bytes, so the size of the view exceeds the number
// of printed characters.
inline constexpr auto kFormaPagamentoTabelaDescricao_Codigos = std::to_array<std::string_view>({
    "Dinheiro",
    "Cheque",
    "Cartão de Crédito",
    "Cartão de Débito",
    "Cartão da Loja (Private Label)",
    "Vale Alimentação",
    "Vale Refeição",
    "Vale Presente",
    "Vale Combustível",
    "Duplicata Mercantil",
    "Boleto Bancário",
    "Deposito Bancário",
    "PIX - Dinâmico",
    "Transferência Bancária",
    "Programa Fidelidade",
    "Sem Pagamento",
    "Regime Especial NFF",
    "Outro",
    "PIX - Estático",
    "Crédito em Loja",
    "Falha de hardware do sistema emissor",
});
}  // namespace tabelas

namespace tabelas {
// Repeats the value order of kFormaPagamentoToStr_Valores as a separate array, so a new payment
// form has to be added to the code pair and to the description pair, or it will have a code
// without a label.
inline constexpr auto kFormaPagamentoTabelaDescricao_Valores = std::to_array<TdfeFormaPagamento>({
    TdfeFormaPagamento::fpDinheiro,
    TdfeFormaPagamento::fpCheque,
    TdfeFormaPagamento::fpCartaoCredito,
    TdfeFormaPagamento::fpCartaoDebito,
    TdfeFormaPagamento::fpCreditoLoja,
    TdfeFormaPagamento::fpValeAlimentacao,
    TdfeFormaPagamento::fpValeRefeicao,
    TdfeFormaPagamento::fpValePresente,
    TdfeFormaPagamento::fpValeCombustivel,
    TdfeFormaPagamento::fpDuplicataMercantil,
    TdfeFormaPagamento::fpBoletoBancario,
    TdfeFormaPagamento::fpDepositoBancario,
    TdfeFormaPagamento::fpPagamentoInstantaneo,
    TdfeFormaPagamento::fpTransfBancario,
    TdfeFormaPagamento::fpProgramaFidelidade,
    TdfeFormaPagamento::fpSemPagamento,
    TdfeFormaPagamento::fpRegimeEspecial,
    TdfeFormaPagamento::fpOutro,
    TdfeFormaPagamento::fpPagamentoInstantaneoEstatico,
    TdfeFormaPagamento::fpCreditoEmLojaPorDevolucao,
    TdfeFormaPagamento::fpFalhaHardware,
});
static_assert(kFormaPagamentoTabelaDescricao_Valores.size() == 21);
}  // namespace tabelas

namespace tabelas {
// Twenty-nine codes for an enum of 28 members. The extra last position pairs with the value 255 in
// the array below, so do not drop it as a surplus when comparing this list with the enum.
inline constexpr auto kBandeiraCartaoToStr_Codigos = std::to_array<std::string_view>({
    "01",
    "02",
    "03",
    "04",
    "05",
    "06",
    "07",
    "08",
    "09",
    "10",
    "11",
    "12",
    "13",
    "14",
    "15",
    "16",
    "17",
    "18",
    "19",
    "20",
    "21",
    "22",
    "23",
    "24",
    "25",
    "26",
    "27",
    "99",
    "",
});
}  // namespace tabelas

namespace tabelas {
// The last element is not an enumerator. The enum has uint8_t as its fixed underlying type, so 255
// is a legal value of it, and it is far from the ordinals 0 to 27. A switch over the members needs
// a default branch to handle it, and kNames has no entry for it.
inline constexpr auto kBandeiraCartaoToStr_Valores = std::to_array<TdfeBandeiraCartao>({
    TdfeBandeiraCartao::bcVisa,
    TdfeBandeiraCartao::bcMasterCard,
    TdfeBandeiraCartao::bcAmericanExpress,
    TdfeBandeiraCartao::bcSorocred,
    TdfeBandeiraCartao::bcDinersClub,
    TdfeBandeiraCartao::bcElo,
    TdfeBandeiraCartao::bcHipercard,
    TdfeBandeiraCartao::bcAura,
    TdfeBandeiraCartao::bcCabal,
    TdfeBandeiraCartao::bcAlelo,
    TdfeBandeiraCartao::bcBanesCard,
    TdfeBandeiraCartao::bcCalCard,
    TdfeBandeiraCartao::bcCredz,
    TdfeBandeiraCartao::bcDiscover,
    TdfeBandeiraCartao::bcGoodCard,
    TdfeBandeiraCartao::bcGreenCard,
    TdfeBandeiraCartao::bcHiper,
    TdfeBandeiraCartao::bcJcB,
    TdfeBandeiraCartao::bcMais,
    TdfeBandeiraCartao::bcMaxVan,
    TdfeBandeiraCartao::bcPolicard,
    TdfeBandeiraCartao::bcRedeCompras,
    TdfeBandeiraCartao::bcSodexo,
    TdfeBandeiraCartao::bcValeCard,
    TdfeBandeiraCartao::bcVerocheque,
    TdfeBandeiraCartao::bcVR,
    TdfeBandeiraCartao::bcTicket,
    TdfeBandeiraCartao::bcOutros,
    static_cast<TdfeBandeiraCartao>(255),
});
// 29 is the 28 members plus the 255 entry. When a card brand is added, this becomes 30 while the
// assertion on the enum's kNames becomes 29.
static_assert(kBandeiraCartaoToStr_Valores.size() == 29);
}  // namespace tabelas

namespace tabelas {
// Brand labels with their own spelling, such as "AmericanExpress" without a space and "Diners
// Club" with one. They are the printed form. The declared StrToBandeiraCartao has the two-digit
// codes as its counterpart, not these labels.
inline constexpr auto kBandeiraCartaoToDescStr_Codigos = std::to_array<std::string_view>({
    "Visa",
    "MasterCard",
    "AmericanExpress",
    "Sorocred",
    "Diners Club",
    "Elo",
    "Hipercard",
    "Aura",
    "Cabal",
    "Alelo",
    "BanesCard",
    "CalCard",
    "Credz",
    "Discover",
    "GoodCard",
    "GreenCard",
    "Hiper",
    "JcB",
    "Mais",
    "MaxVan",
    "Policard",
    "RedeCompras",
    "Sodexo",
    "ValeCard",
    "Verocheque",
    "VR",
    "Ticket",
    "Outros",
});
}  // namespace tabelas

namespace tabelas {
// Holds the 28 members without the 255 entry of the code table. A variable carrying 255 therefore
// has a code position but no label, and a caller printing the label has to allow for that.
inline constexpr auto kBandeiraCartaoToDescStr_Valores = std::to_array<TdfeBandeiraCartao>({
    TdfeBandeiraCartao::bcVisa,
    TdfeBandeiraCartao::bcMasterCard,
    TdfeBandeiraCartao::bcAmericanExpress,
    TdfeBandeiraCartao::bcSorocred,
    TdfeBandeiraCartao::bcDinersClub,
    TdfeBandeiraCartao::bcElo,
    TdfeBandeiraCartao::bcHipercard,
    TdfeBandeiraCartao::bcAura,
    TdfeBandeiraCartao::bcCabal,
    TdfeBandeiraCartao::bcAlelo,
    TdfeBandeiraCartao::bcBanesCard,
    TdfeBandeiraCartao::bcCalCard,
    TdfeBandeiraCartao::bcCredz,
    TdfeBandeiraCartao::bcDiscover,
    TdfeBandeiraCartao::bcGoodCard,
    TdfeBandeiraCartao::bcGreenCard,
    TdfeBandeiraCartao::bcHiper,
    TdfeBandeiraCartao::bcJcB,
    TdfeBandeiraCartao::bcMais,
    TdfeBandeiraCartao::bcMaxVan,
    TdfeBandeiraCartao::bcPolicard,
    TdfeBandeiraCartao::bcRedeCompras,
    TdfeBandeiraCartao::bcSodexo,
    TdfeBandeiraCartao::bcValeCard,
    TdfeBandeiraCartao::bcVerocheque,
    TdfeBandeiraCartao::bcVR,
    TdfeBandeiraCartao::bcTicket,
    TdfeBandeiraCartao::bcOutros,
});
static_assert(kBandeiraCartaoToDescStr_Valores.size() == 28);
}  // namespace tabelas

namespace tabelas {
// Digits "0" to "3" match the ordinals 0 to 3 of the enum. The fifth position belongs to
// dbiNenhum, a real enumerator with value 4, in contrast to the ST table that follows, which uses
// 255 for its extra position.
inline constexpr auto kmodBCToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "3",
    "",
});
}  // namespace tabelas

namespace tabelas {
// A digit here does not mean the same as in the ST tables: "0" is dbiMargemValorAgregado in this
// pair and dbisPrecoTabelado in the other, where the margin has code "4". Use the function that
// matches the field being read.
inline constexpr auto kmodBCToStr_Valores = std::to_array<TdfeDeterminacaoBaseIcms>({
    TdfeDeterminacaoBaseIcms::dbiMargemValorAgregado,
    TdfeDeterminacaoBaseIcms::dbiPauta,
    TdfeDeterminacaoBaseIcms::dbiPrecoTabelado,
    TdfeDeterminacaoBaseIcms::dbiValorOperacao,
    TdfeDeterminacaoBaseIcms::dbiNenhum,
});
static_assert(kmodBCToStr_Valores.size() == 5);
}  // namespace tabelas

namespace tabelas {
// Eight codes for seven members. Positions 0 to 6 hold digits equal to the ordinals, and the
// eighth pairs with 255 below.
inline constexpr auto kmodBCSTToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "",
});
}  // namespace tabelas

namespace tabelas {
// This enum has no Nenhum member, so its extra position is filled with 255 through a cast. 255
// lies outside the enumerators 0 to 6, so code that receives it must not use it as an index into
// kNames, which has seven entries.
inline constexpr auto kmodBCSTToStr_Valores = std::to_array<TdfeDeterminacaoBaseIcmsST>({
    TdfeDeterminacaoBaseIcmsST::dbisPrecoTabelado,
    TdfeDeterminacaoBaseIcmsST::dbisListaNegativa,
    TdfeDeterminacaoBaseIcmsST::dbisListaPositiva,
    TdfeDeterminacaoBaseIcmsST::dbisListaNeutra,
    TdfeDeterminacaoBaseIcmsST::dbisMargemValorAgregado,
    TdfeDeterminacaoBaseIcmsST::dbisPauta,
    TdfeDeterminacaoBaseIcmsST::dbisValordaOperacao,
    static_cast<TdfeDeterminacaoBaseIcmsST>(255),
});
static_assert(kmodBCSTToStr_Valores.size() == 8);
}  // namespace tabelas

namespace tabelas {
// Widths vary: one character up to "9" and two from "10" on, with no leading zeros. "13", "14" and
// "15" have no entry between "12" and "16", and the next code after "16" is "90".
inline constexpr auto kmotDesICMSToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "10",
    "11",
    "12",
    "16",
    "90",
    "",
});
}  // namespace tabelas

namespace tabelas {
// Index 12 joins "16" to mdiOlimpiadaRio2016 and index 13 joins "90" to mdiSolicitadoFisco. Index
// 14 holds 255, which is no member of the enum, so a switch on the result needs a branch for it.
inline constexpr auto kmotDesICMSToStr_Valores = std::to_array<TdfeMotivoDesoneracaoICMS>({
    TdfeMotivoDesoneracaoICMS::mdiTaxi,
    TdfeMotivoDesoneracaoICMS::mdiDeficienteFisico,
    TdfeMotivoDesoneracaoICMS::mdiProdutorAgropecuario,
    TdfeMotivoDesoneracaoICMS::mdiFrotistaLocadora,
    TdfeMotivoDesoneracaoICMS::mdiDiplomaticoConsular,
    TdfeMotivoDesoneracaoICMS::mdiAmazoniaLivreComercio,
    TdfeMotivoDesoneracaoICMS::mdiSuframa,
    TdfeMotivoDesoneracaoICMS::mdiVendaOrgaosPublicos,
    TdfeMotivoDesoneracaoICMS::mdiOutros,
    TdfeMotivoDesoneracaoICMS::mdiDeficienteCondutor,
    TdfeMotivoDesoneracaoICMS::mdiDeficienteNaoCondutor,
    TdfeMotivoDesoneracaoICMS::mdiOrgaoFomento,
    TdfeMotivoDesoneracaoICMS::mdiOlimpiadaRio2016,
    TdfeMotivoDesoneracaoICMS::mdiSolicitadoFisco,
    static_cast<TdfeMotivoDesoneracaoICMS>(255),
});
static_assert(kmotDesICMSToStr_Valores.size() == 15);
}  // namespace tabelas

namespace tabelas {
// Listed in the order of the enum and not by number: "99" is at index 3 and "01" at index 4.
// Leading zeros are significant, as in "00" and "05". The list has gaps, for example nothing
// between "05" and "49", so a two-digit shape does not prove that a code is known.
inline constexpr auto kCSTIPIToStr_Codigos = std::to_array<std::string_view>({
    "00",
    "49",
    "50",
    "99",
    "01",
    "02",
    "03",
    "04",
    "05",
    "51",
    "52",
    "53",
    "54",
    "55",
});
}  // namespace tabelas

namespace tabelas {
// Index 4 is ipi01 for "01" and index 9 is ipi51 for "51". Sorting one array of the pair
// numerically without the other would assign wrong tax situations and still satisfy the count.
inline constexpr auto kCSTIPIToStr_Valores = std::to_array<TdfeCstIpi>({
    TdfeCstIpi::ipi00,
    TdfeCstIpi::ipi49,
    TdfeCstIpi::ipi50,
    TdfeCstIpi::ipi99,
    TdfeCstIpi::ipi01,
    TdfeCstIpi::ipi02,
    TdfeCstIpi::ipi03,
    TdfeCstIpi::ipi04,
    TdfeCstIpi::ipi05,
    TdfeCstIpi::ipi51,
    TdfeCstIpi::ipi52,
    TdfeCstIpi::ipi53,
    TdfeCstIpi::ipi54,
    TdfeCstIpi::ipi55,
});
static_assert(kCSTIPIToStr_Valores.size() == 14);
}  // namespace tabelas

namespace tabelas {
// Five codes for an enum of four members. The first position does not pair with the first member
// but with crtRegimeNormal, which also owns "3" at index 3.
inline constexpr auto kCRTToStr_Codigos = std::to_array<std::string_view>({
    "",
    "1",
    "2",
    "3",
    "4",
});
}  // namespace tabelas

namespace tabelas {
// crtRegimeNormal stands at index 0 and again at index 3, so two codes read as the same regime. In
// the other direction the order decides: a front-to-back search for crtRegimeNormal stops at index
// 0 and does not reach "3". Keep that in mind before moving either line.
inline constexpr auto kCRTToStr_Valores = std::to_array<TdfeCRT>({
    TdfeCRT::crtRegimeNormal,
    TdfeCRT::crtSimplesNacional,
    TdfeCRT::crtSimplesExcessoReceita,
    TdfeCRT::crtRegimeNormal,
    TdfeCRT::crtMEI,
});
static_assert(kCRTToStr_Valores.size() == 5);
}  // namespace tabelas

namespace tabelas {
// The codes are in numeric order and the values are arranged to fit them, so position here differs
// from the ordinal of the enum.
inline constexpr auto kindTotToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
});
}  // namespace tabelas

namespace tabelas {
// Written in the opposite order to the enum: index 0 is itNaoSomaTotalNFe, whose ordinal is 1, for
// "0", and index 1 is itSomaTotalNFe, whose ordinal is 0, for "1". Putting these lines in enum
// order would invert the meaning of the field.
inline constexpr auto kindTotToStr_Valores = std::to_array<TdfeIndicadorTotal>({
    TdfeIndicadorTotal::itNaoSomaTotalNFe,
    TdfeIndicadorTotal::itSomaTotalNFe,
});
static_assert(kindTotToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
// The codes run "0" to "4" and then "9". Position 5 is the one place where code and index differ,
// and it belongs to ipOutros.
inline constexpr auto kindProcToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "3",
    "4",
    "9",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kindProcToStr_Valores = std::to_array<TdfeIndicadorProcesso>({
    TdfeIndicadorProcesso::ipSEFAZ,
    TdfeIndicadorProcesso::ipJusticaFederal,
    TdfeIndicadorProcesso::ipJusticaEstadual,
    TdfeIndicadorProcesso::ipSecexRFB,
    TdfeIndicadorProcesso::ipCONFAZ,
    TdfeIndicadorProcesso::ipOutros,
});
static_assert(kindProcToStr_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
// Labels in capitals for print, including accented ones such as "JUSTIÇA FEDERAL". "SECEX / RFB"
// has spaces around the slash, which count towards the printed width.
inline constexpr auto kindProcToDescrStr_Codigos = std::to_array<std::string_view>({
    "SEFAZ",
    "JUSTIÇA FEDERAL",
    "JUSTIÇA ESTADUAL",
    "SECEX / RFB",
    "CONFAZ",
    "OUTROS",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kindProcToDescrStr_Valores = std::to_array<TdfeIndicadorProcesso>({
    TdfeIndicadorProcesso::ipSEFAZ,
    TdfeIndicadorProcesso::ipJusticaFederal,
    TdfeIndicadorProcesso::ipJusticaEstadual,
    TdfeIndicadorProcesso::ipSecexRFB,
    TdfeIndicadorProcesso::ipCONFAZ,
    TdfeIndicadorProcesso::ipOutros,
});
static_assert(kindProcToDescrStr_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kISSQNcSitTribToStr_Codigos = std::to_array<std::string_view>({
    "",
    "N",
    "R",
    "S",
    "I",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kISSQNcSitTribToStr_Valores = std::to_array<TdfeISSQNcSitTrib>({
    TdfeISSQNcSitTrib::ISSQNcSitTribVazio,
    TdfeISSQNcSitTrib::ISSQNcSitTribNORMAL,
    TdfeISSQNcSitTrib::ISSQNcSitTribRETIDA,
    TdfeISSQNcSitTrib::ISSQNcSitTribSUBSTITUTA,
    TdfeISSQNcSitTrib::ISSQNcSitTribISENTA,
});
static_assert(kISSQNcSitTribToStr_Valores.size() == 5);
}  // namespace tabelas

namespace tabelas {
// Seven codes starting at "1", so "1" is at index 0 and "7" at index 6. "0" has no entry.
inline constexpr auto kindISSToStr_Codigos = std::to_array<std::string_view>({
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
// The two suspended cases are separate: index 5 joins "6" to iiExigSuspDecisaoJudicial and index 6
// joins "7" to iiExigSuspProcessoAdm.
inline constexpr auto kindISSToStr_Valores = std::to_array<TdfeindISS>({
    TdfeindISS::iiExigivel,
    TdfeindISS::iiNaoIncidencia,
    TdfeindISS::iiIsencao,
    TdfeindISS::iiExportacao,
    TdfeindISS::iiImunidade,
    TdfeindISS::iiExigSuspDecisaoJudicial,
    TdfeindISS::iiExigSuspProcessoAdm,
});
static_assert(kindISSToStr_Valores.size() == 7);
}  // namespace tabelas

namespace tabelas {
// Position 0 goes to ispNenhum, so a stated "0" at index 1 is still distinct from having no
// statement. Collapsing the first two entries would lose that difference.
inline constexpr auto kindSomaPISSTToStr_Codigos = std::to_array<std::string_view>({
    "",
    "0",
    "1",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kindSomaPISSTToStr_Valores = std::to_array<TIndSomaPISST>({
    TIndSomaPISST::ispNenhum,
    TIndSomaPISST::ispPISSTNaoCompoe,
    TIndSomaPISST::ispPISSTCompoe,
});
static_assert(kindSomaPISSTToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// Equal in content to the PIS list but paired with another enum. A change to one of the two fields
// has to be made in its own table, as nothing ties them together.
inline constexpr auto kindSomaCOFINSSTToStr_Codigos = std::to_array<std::string_view>({
    "",
    "0",
    "1",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kindSomaCOFINSSTToStr_Valores = std::to_array<TIndSomaCOFINSST>({
    TIndSomaCOFINSST::iscNenhum,
    TIndSomaCOFINSST::iscCOFINSSTNaoCompoe,
    TIndSomaCOFINSST::iscCOFINSSTCompoe,
});
static_assert(kindSomaCOFINSSTToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// Two-character codes with gaps: after the first position come "08", "10", "12", "14" and "15".
// The zero in "08" is part of the text, so "8" is not a match for taTermoAcordo.
inline constexpr auto ktpAtoToStr_Codigos = std::to_array<std::string_view>({
    "",
    "08",
    "10",
    "12",
    "14",
    "15",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto ktpAtoToStr_Valores = std::to_array<TtpAto>({
    TtpAto::taNenhum,
    TtpAto::taTermoAcordo,
    TtpAto::taRegimeEspecial,
    TtpAto::taAutorizacaoEspecifica,
    TtpAto::taAjusteSNIEF,
    TtpAto::taConvenioICMS,
});
static_assert(ktpAtoToStr_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
// "0" pairs with iiNacional and "1" with iiImportado, in the order of the enum.
inline constexpr auto kindImportToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kindImportToStr_Valores = std::to_array<TindImport>({
    TindImport::iiNacional,
    TindImport::iiImportado,
});
static_assert(kindImportToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
// Two codes far apart: "1" for motTranspColetivo and "9" for motOutros. Position 1 holds "9", so
// the index says nothing about the digit.
inline constexpr auto kmotRedAdRemToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "9",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kmotRedAdRemToStr_Valores = std::to_array<TmotRedAdRem>({
    TmotRedAdRem::motTranspColetivo,
    TmotRedAdRem::motOutros,
});
static_assert(kmotRedAdRemToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
// Uses the letters "S" and "N", in that order, for ieRelevante and ieNaoRelevante. "S" also occurs
// in the cSitTrib list, where it belongs to ISSQNcSitTribSUBSTITUTA, so a letter has a meaning
// only together with its field.
inline constexpr auto kIndEscalaToStr_Codigos = std::to_array<std::string_view>({
    "S",
    "N",
    "",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kIndEscalaToStr_Valores = std::to_array<TdfeIndEscala>({
    TdfeIndEscala::ieRelevante,
    TdfeIndEscala::ieNaoRelevante,
    TdfeIndEscala::ieNenhum,
});
static_assert(kIndEscalaToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// One to two digits without padding, so "01" is not an entry while "1" is. The run from "1" to
// "13" has no gaps, and the index is the number less one.
inline constexpr auto kTipoViaTranspToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "10",
    "11",
    "12",
    "13",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kTipoViaTranspToStr_Valores = std::to_array<TdfeTipoViaTransp>({
    TdfeTipoViaTransp::tvMaritima,
    TdfeTipoViaTransp::tvFluvial,
    TdfeTipoViaTransp::tvLacustre,
    TdfeTipoViaTransp::tvAerea,
    TdfeTipoViaTransp::tvPostal,
    TdfeTipoViaTransp::tvFerroviaria,
    TdfeTipoViaTransp::tvRodoviaria,
    TdfeTipoViaTransp::tvConduto,
    TdfeTipoViaTransp::tvMeiosProprios,
    TdfeTipoViaTransp::tvEntradaSaidaFicta,
    TdfeTipoViaTransp::tvCourier,
    TdfeTipoViaTransp::tvEmMaos,
    TdfeTipoViaTransp::tvPorReboque,
});
static_assert(kTipoViaTranspToStr_Valores.size() == 13);
}  // namespace tabelas

namespace tabelas {
// "1", "2" and "3" belong to tiContaPropria, tiContaOrdem and tiEncomenda. "0" is not in the list.
inline constexpr auto kTipoIntermedioToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kTipoIntermedioToStr_Valores = std::to_array<TdfeTipoIntermedio>({
    TdfeTipoIntermedio::tiContaPropria,
    TdfeTipoIntermedio::tiContaOrdem,
    TdfeTipoIntermedio::tiEncomenda,
});
static_assert(kTipoIntermedioToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// The codes go from "4" straight to "9". The index equals the digit for the first five, and index
// 5 holds "9" for mfSemFrete.
inline constexpr auto kmodFreteToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "2",
    "3",
    "4",
    "9",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kmodFreteToStr_Valores = std::to_array<TdfeModalidadeFrete>({
    TdfeModalidadeFrete::mfContaEmitente,
    TdfeModalidadeFrete::mfContaDestinatario,
    TdfeModalidadeFrete::mfContaTerceiros,
    TdfeModalidadeFrete::mfProprioRemetente,
    TdfeModalidadeFrete::mfProprioDestinatario,
    TdfeModalidadeFrete::mfSemFrete,
});
static_assert(kmodFreteToStr_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
// Labels whose first two entries differ from the kmodFreteTabelaDescricao400 pair: "0 - EMITENTE"
// and "1 - DEST/REM" here, against "0 - REMETENTE" and "1 - DESTINATARIO" there. The other four
// are the same in both. The choice between the tables is not made by the freight value, so the
// caller has to pick the function.
inline constexpr auto kmodFreteTabelaDescricaoAte310_Codigos = std::to_array<std::string_view>({
    "0 - EMITENTE",
    "1 - DEST/REM",
    "2 - TERCEIROS",
    "3 - PROP/REMT",
    "4 - PROP/DEST",
    "9 - SEM FRETE",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kmodFreteTabelaDescricaoAte310_Valores = std::to_array<TdfeModalidadeFrete>({
    TdfeModalidadeFrete::mfContaEmitente,
    TdfeModalidadeFrete::mfContaDestinatario,
    TdfeModalidadeFrete::mfContaTerceiros,
    TdfeModalidadeFrete::mfProprioRemetente,
    TdfeModalidadeFrete::mfProprioDestinatario,
    TdfeModalidadeFrete::mfSemFrete,
});
static_assert(kmodFreteTabelaDescricaoAte310_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
// The digit at the start of a label repeats the entry of kmodFreteToStr_Codigos at the same index,
// for instance "9 - SEM FRETE" beside "9". A changed code therefore has to be changed in three
// lists: the codes and both label tables.
inline constexpr auto kmodFreteTabelaDescricao400_Codigos = std::to_array<std::string_view>({
    "0 - REMETENTE",
    "1 - DESTINATARIO",
    "2 - TERCEIROS",
    "3 - PROP/REMT",
    "4 - PROP/DEST",
    "9 - SEM FRETE",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kmodFreteTabelaDescricao400_Valores = std::to_array<TdfeModalidadeFrete>({
    TdfeModalidadeFrete::mfContaEmitente,
    TdfeModalidadeFrete::mfContaDestinatario,
    TdfeModalidadeFrete::mfContaTerceiros,
    TdfeModalidadeFrete::mfProprioRemetente,
    TdfeModalidadeFrete::mfProprioDestinatario,
    TdfeModalidadeFrete::mfSemFrete,
});
static_assert(kmodFreteTabelaDescricao400_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
// "0" stands last, opposite toOutros, because the list follows the enum and not the numbers. Index
// 0 is "1" for toVendaConcessionaria.
inline constexpr auto ktpOPToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "0",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto ktpOPToStr_Valores = std::to_array<TdfeTipoOperacao>({
    TdfeTipoOperacao::toVendaConcessionaria,
    TdfeTipoOperacao::toFaturamentoDireto,
    TdfeTipoOperacao::toVendaDireta,
    TdfeTipoOperacao::toOutros,
});
static_assert(ktpOPToStr_Valores.size() == 4);
}  // namespace tabelas

namespace tabelas {
// Labels join code and text with a hyphen and no spaces, unlike the freight labels with " - ". The
// order follows the enum again, so "0-OUTROS" comes last.
inline constexpr auto kVeiculosTipoOperStr_Codigos = std::to_array<std::string_view>({
    "1-VENDA CONCESSIONÁRIA",
    "2-FAT. DIRETO CONS. FINAL",
    "3-VENDA DIRETA",
    "0-OUTROS",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kVeiculosTipoOperStr_Valores = std::to_array<TdfeTipoOperacao>({
    TdfeTipoOperacao::toVendaConcessionaria,
    TdfeTipoOperacao::toFaturamentoDireto,
    TdfeTipoOperacao::toVendaDireta,
    TdfeTipoOperacao::toOutros,
});
static_assert(kVeiculosTipoOperStr_Valores.size() == 4);
}  // namespace tabelas

namespace tabelas {
// "2" is cvInacabado and "3" is cvSemiAcabado. Their names are close, so check the pair by index
// when editing.
inline constexpr auto kcondVeicToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kcondVeicToStr_Valores = std::to_array<TdfeCondicaoVeiculo>({
    TdfeCondicaoVeiculo::cvAcabado,
    TdfeCondicaoVeiculo::cvInacabado,
    TdfeCondicaoVeiculo::cvSemiAcabado,
});
static_assert(kcondVeicToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// The leading digit of a label is the code from kcondVeicToStr_Codigos at the same index. Only the
// first hyphen separates code from text, since "3-SEMI-ACABADO" contains a second one.
inline constexpr auto kVeiculosCondicaoStr_Codigos = std::to_array<std::string_view>({
    "1-ACABADO",
    "2-INACABADO",
    "3-SEMI-ACABADO",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kVeiculosCondicaoStr_Valores = std::to_array<TdfeCondicaoVeiculo>({
    TdfeCondicaoVeiculo::cvAcabado,
    TdfeCondicaoVeiculo::cvInacabado,
    TdfeCondicaoVeiculo::cvSemiAcabado,
});
static_assert(kVeiculosCondicaoStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// "0" is taUsoPermitido and "1" is taUsoRestrito. Reversing one array of the pair would report
// restricted weapons as permitted and still pass the count check.
inline constexpr auto ktpArmaToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto ktpArmaToStr_Valores = std::to_array<TdfeTipoArma>({
    TdfeTipoArma::taUsoPermitido,
    TdfeTipoArma::taUsoRestrito,
});
static_assert(ktpArmaToStr_Valores.size() == 2);
}  // namespace tabelas

namespace tabelas {
// Labels in the same order as the codes, "0-USO PERMITIDO" for code "0" and "1-USO RESTRITO" for
// code "1". The digit is part of the text, so a print layout should not add the code in front
// again.
inline constexpr auto kArmaTipoStr_Codigos = std::to_array<std::string_view>({
    "0-USO PERMITIDO",
    "1-USO RESTRITO",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kArmaTipoStr_Valores = std::to_array<TdfeTipoArma>({
    TdfeTipoArma::taUsoPermitido,
    TdfeTipoArma::taUsoRestrito,
});
static_assert(kArmaTipoStr_Valores.size() == 2);
}  // namespace tabelas

// One code per TtpGuia enumerator, read by ordinal.
inline constexpr auto TtpGuiaArrayStrings = std::to_array<std::string_view>({
    "",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
});
// Ordinal access reaches index 7 for tpgGuiaFlorestal, so eight entries are needed. From index 1
// on, the entry is the ordinal written as a digit, for example tpgPTV with ordinal 5 and "5".
static_assert(TtpGuiaArrayStrings.size() == 8);

// One code per TindMultaJuros enumerator, read by ordinal.
inline constexpr auto TindMultaJurosArrayStrings = std::to_array<std::string_view>({
    "",
    "0",
    "1",
});
// Index 1 holds "0" for timjMulta and index 2 holds "1" for timjJuros. Index and digit differ by
// one, so printing the ordinal itself would report a fine as interest.
static_assert(TindMultaJurosArrayStrings.size() == 3);

// One code per TtpCompraGov enumerator, read by ordinal.
inline constexpr auto TtpCompraGovArrayStrings = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "4",
});
// Index 0 holds "1" for tcgUniao and index 3 holds "4" for tcgMunicipios. Adding a member to
// TtpCompraGov without a fifth code here would make its ordinal 4 run past the end, and this count
// would not notice by itself.
static_assert(TtpCompraGovArrayStrings.size() == 4);

// One code per TindPerecimento enumerator, read by ordinal.
inline constexpr auto TindPerecimentoArrayStrings = std::to_array<std::string_view>({
    "",
    "1",
});
// tipPercimento has ordinal 1 and code "1". The first entry has to stay even though it belongs to
// tipNenhum, because removing it would shift "1" to index 0.
static_assert(TindPerecimentoArrayStrings.size() == 2);

namespace tabelas {
// Keyed by number, not by position: the keys are 0 to 4 and then 9, so 9 sits at index 5. Look the
// entry up by comparing keys. Numbers 5 to 8 have no text.
inline constexpr auto kVeiculosRestricaoStr_Textos = std::to_array<TextoDeNumero>({
    {0, "0-NÃO HÁ"},
    {1, "1-ALIENAÇÃO FIDUCIÁRIA"},
    {2, "2-RESERVA DE DOMICÍLIO"},
    {3, "3-RESERVA DE DOMÍNIO"},
    {4, "4-PENHOR DE VEÍCULOS"},
    {9, "9-OUTRAS"},
});
}  // namespace tabelas

namespace tabelas {
// Keys start at 1, so key 4, "04-BRANCA", is at index 3. The label carries the number padded to
// two digits while the key is a plain number, which makes "4" and "04" the same colour once
// converted.
inline constexpr auto kVeiculosCorDENATRANStr_Textos = std::to_array<TextoDeNumero>({
    {1, "01-AMARELO"},
    {2, "02-AZUL"},
    {3, "03-BEGE"},
    {4, "04-BRANCA"},
    {5, "05-CINZA"},
    {6, "06-DOURADA"},
    {7, "07-GRENÁ"},
    {8, "08-LARANJA"},
    {9, "09-MARROM"},
    {10, "10-PRATA"},
    {11, "11-PRETA"},
    {12, "12-ROSA"},
    {13, "13-ROXA"},
    {14, "14-VERDE"},
    {15, "15-VERMELHA"},
    {16, "16-FANTASIA"},
});
}  // namespace tabelas

namespace tabelas {
// Keyed by text, since the field holds a letter. The keys are the capitals "R" and "N", and "N"
// here means NORMAL.
inline constexpr auto kVeiculosVinStr_Textos = std::to_array<TextoDeTexto>({
    {"R", "R-REMARCADO"},
    {"N", "N-NORMAL"},
});
}  // namespace tabelas

namespace tabelas {
// Keys 1 to 7 without a gap. 0 has no entry, so a field left at zero does not match a species.
inline constexpr auto kVeiculosEspecieStr_Textos = std::to_array<TextoDeNumero>({
    {1, "01-PASSAGEIRO"},
    {2, "02-CARGA"},
    {3, "03-MISTO"},
    {4, "04-CORRIDA"},
    {5, "05-TRAÇÃO"},
    {6, "06-ESPECIAL"},
    {7, "07-COLEÇÃO"},
});
}  // namespace tabelas

namespace tabelas {
// Keys 1 to 26 in unbroken order, each label starting with its own key in two digits, such as 14
// with "14-CAMINHÃO". If a key is changed, the number inside the label has to be changed too, as
// the two are written separately.
inline constexpr auto kVeiculosTipoStr_Textos = std::to_array<TextoDeNumero>({
    {1, "01-BICICLETA"},
    {2, "02-CICLOMOTOR"},
    {3, "03-MOTONETA"},
    {4, "04-MOTOCICLETA"},
    {5, "05-TRICICLO"},
    {6, "06-AUTOMÓVEL"},
    {7, "07-MICROONIBUS"},
    {8, "08-ONIBUS"},
    {9, "09-BONDE"},
    {10, "10-REBOQUE"},
    {11, "11-SEMI-REBOQUE"},
    {12, "12-CHARRETE"},
    {13, "13-CAMIONETA"},
    {14, "14-CAMINHÃO"},
    {15, "15-CARROÇA"},
    {16, "16-CARRO DE MÃO"},
    {17, "17-CAMINHÃO TRATOR"},
    {18, "18-TRATOR DE RODAS"},
    {19, "19-TRATOR DE ESTEIRAS"},
    {20, "20-TRATOR MISTO"},
    {21, "21-QUADRICICLO"},
    {22, "22-CHASSI/PLATAFORMA"},
    {23, "23-CAMINHONETE"},
    {24, "24-SIDE-CAR"},
    {25, "25-UTILITÁRIO"},
    {26, "26-MOTOR-CASA"},
});
}  // namespace tabelas

namespace tabelas {
// Keys 1 to 18. Spacing in the labels is not uniform, "10-DIESEL / GNC" against "14-DIESEL/GNV",
// so match on the key and never on the label text. GNC and GNV are separate entries, for example 8
// and 13 for gasoline.
inline constexpr auto kVeiculosCombustivelStr_Textos = std::to_array<TextoDeNumero>({
    {1, "01-ÁLCOOL"},
    {2, "02-GASOLINA"},
    {3, "03-DIESEL"},
    {4, "04-GASOGÊNIO"},
    {5, "05-GÁS METANO"},
    {6, "06-ELETRICO/F INTERNA"},
    {7, "07-ELETRICO/F EXTERNA"},
    {8, "08-GASOLINA/GNC"},
    {9, "09-ÁLCOOL/GNC"},
    {10, "10-DIESEL / GNC"},
    {11, "11-VIDE CAMPO OBSERVAÇÃO"},
    {12, "12-ÁLCOOL/GNV"},
    {13, "13-GASOLINA/GNV"},
    {14, "14-DIESEL/GNV"},
    {15, "15-GÁS NATURAL VEICULAR"},
    {16, "16-ÁLCOOL/GASOLINA"},
    {17, "17-GASOLINA/ÁLCOOL/GNV"},
    {18, "18-GASOLINA/ELÉTRICO"},
});
}  // namespace tabelas

// The result is a std::string that the caller owns, independent of the views in the tables. By the
// tables, moNFe corresponds to "55" and moNFCe to "65".
std::string ModeloDFToStr(TdfeModeloDF t);
// Reading direction of the pair. ok is a non-const reference, so the caller has to pass a bool
// variable and should look at it before using the returned value, because the return type has no
// member that stands for a failed reading.
TdfeModeloDF StrToModeloDF(bool& ok, std::string_view s);
std::string ModeloDFToPrefixo(TdfeModeloDF t);
std::string VersaoDFToStr(TdfeVersaoDF t);
TdfeVersaoDF StrToVersaoDF(bool& ok, std::string_view s);
// Matches the kVersaoDFToDbl_Numeros table, where ve310 stands beside 3.1. A double drops the
// second decimal of "3.10", so VersaoDFToStr is the one to use for text in a document.
double VersaoDFToDbl(TdfeVersaoDF t);
std::string VersaoQrCodeToStr(TdfeVersaoQrCode t);
TdfeVersaoQrCode StrToVersaoQrCode(bool& ok, std::string_view s);
double VersaoQrCodeToDbl(TdfeVersaoQrCode t);
std::string FinNFeToStr(TdfeFinalidadeNFe t);
TdfeFinalidadeNFe StrToFinNFe(bool& ok, std::string_view s);
std::string DestinoOperacaoToStr(TdfeDestinoOperacao t);
TdfeDestinoOperacao StrToDestinoOperacao(bool& ok, std::string_view s);
std::string ConsumidorFinalToStr(TdfeConsumidorFinal t);
TdfeConsumidorFinal StrToConsumidorFinal(bool& ok, std::string_view s);
std::string PresencaCompradorToStr(TdfePresencaComprador t);
TdfePresencaComprador StrToPresencaComprador(bool& ok, std::string_view s);
// By its tables iiOperacaoSemIntermediador corresponds to "0" and not to its ordinal 1, so writing
// the ordinal instead of calling this would shift the field by one.
std::string IndIntermedToStr(TindIntermed t);
TindIntermed StrToIndIntermed(bool& ok, std::string_view s);
std::string ECFModRefToStr(TdfeECFModRef t);
TdfeECFModRef StrToECFModRef(bool& ok, std::string_view s);
std::string IndpagToStr(TdfeIndicadorPagamento t);
TdfeIndicadorPagamento StrToIndpag(bool& ok, std::string_view s);
std::string FormaPagamentoToStr(TdfeFormaPagamento t);
TdfeFormaPagamento StrToFormaPagamento(bool& ok, std::string_view s);
// Output only: the header declares no function that reads a description back. Store the code from
// FormaPagamentoToStr where the value has to be recovered later.
std::string FormaPagamentoTabelaDescricao(TdfeFormaPagamento t);
std::string BandeiraCartaoToStr(TdfeBandeiraCartao t);
// The table for this field includes the pair with value 255, so a caller should be ready for a
// result that equals none of the TdfeBandeiraCartao members.
TdfeBandeiraCartao StrToBandeiraCartao(bool& ok, std::string_view s);
std::string BandeiraCartaoToDescStr(TdfeBandeiraCartao t);
std::string modBCToStr(TdfeDeterminacaoBaseIcms t);
TdfeDeterminacaoBaseIcms StrTomodBC(bool& ok, std::string_view s);
std::string modBCSTToStr(TdfeDeterminacaoBaseIcmsST t);
// As with the card brand, the value 255 in the table is a possible counterpart of a code, and it
// is not a member of TdfeDeterminacaoBaseIcmsST. Its sibling StrTomodBC has the real member
// dbiNenhum for that role.
TdfeDeterminacaoBaseIcmsST StrTomodBCST(bool& ok, std::string_view s);
std::string motDesICMSToStr(TdfeMotivoDesoneracaoICMS t);
TdfeMotivoDesoneracaoICMS StrTomotDesICMS(bool& ok, std::string_view s);
std::string CSTIPIToStr(TdfeCstIpi t);
TdfeCstIpi StrToCSTIPI(bool& ok, std::string_view s);
std::string CRTToStr(TdfeCRT t);
// Two codes in the table belong to crtRegimeNormal, so reading a code and writing it again need
// not give back the same text.
TdfeCRT StrToCRT(bool& ok, std::string_view s);
// The table crosses the ordinals, with itSomaTotalNFe, ordinal 0, paired with "1". Use this
// instead of formatting the enum as a number.
std::string indTotToStr(TdfeIndicadorTotal t);
TdfeIndicadorTotal StrToindTot(bool& ok, std::string_view s);
std::string indProcToStr(TdfeIndicadorProcesso t);
TdfeIndicadorProcesso StrToindProc(bool& ok, std::string_view s);
std::string indProcToDescrStr(TdfeIndicadorProcesso t);
std::string ISSQNcSitTribToStr(TdfeISSQNcSitTrib t);
TdfeISSQNcSitTrib StrToISSQNcSitTrib(bool& ok, std::string_view s);
std::string indISSToStr(TdfeindISS t);
TdfeindISS StrToindISS(bool& ok, std::string_view s);
std::string indSomaPISSTToStr(TIndSomaPISST t);
TIndSomaPISST StrToindSomaPISST(bool& ok, std::string_view s);
std::string indSomaCOFINSSTToStr(TIndSomaCOFINSST t);
TIndSomaCOFINSST StrToindSomaCOFINSST(bool& ok, std::string_view s);
std::string tpAtoToStr(TtpAto t);
TtpAto StrTotpAto(bool& ok, std::string_view s);
std::string indImportToStr(TindImport t);
TindImport StrToindImport(bool& ok, std::string_view s);
std::string motRedAdRemToStr(TmotRedAdRem t);
TmotRedAdRem StrTomotRedAdRem(bool& ok, std::string_view s);
std::string IndEscalaToStr(TdfeIndEscala t);
TdfeIndEscala StrToIndEscala(bool& ok, std::string_view s);
std::string TipoViaTranspToStr(TdfeTipoViaTransp t);
TdfeTipoViaTransp StrToTipoViaTransp(bool& ok, std::string_view s);
std::string TipoIntermedioToStr(TdfeTipoIntermedio t);
TdfeTipoIntermedio StrToTipoIntermedio(bool& ok, std::string_view s);
std::string modFreteToStr(TdfeModalidadeFrete t);
TdfeModalidadeFrete StrTomodFrete(bool& ok, std::string_view s);
// Freight labels come from two functions with the same parameter and return type, so the compiler
// cannot catch a mix-up. By the names, this one is for layouts up to 3.10 and the next for 4.00,
// and the choice rests with the caller.
std::string modFreteTabelaDescricaoAte310(TdfeModalidadeFrete t);
std::string modFreteTabelaDescricao400(TdfeModalidadeFrete t);
std::string tpOPToStr(TdfeTipoOperacao t);
// By the table, "0" belongs to toOutros, whose ordinal is 3, so converting the digit to an integer
// and casting it would give toVendaConcessionaria instead.
TdfeTipoOperacao StrTotpOP(bool& ok, std::string_view s);
std::string VeiculosTipoOperStr(TdfeTipoOperacao t);
std::string condVeicToStr(TdfeCondicaoVeiculo t);
TdfeCondicaoVeiculo StrTocondVeic(bool& ok, std::string_view s);
std::string VeiculosCondicaoStr(TdfeCondicaoVeiculo t);
std::string tpArmaToStr(TdfeTipoArma t);
TdfeTipoArma StrTotpArma(bool& ok, std::string_view s);
std::string ArmaTipoStr(TdfeTipoArma t);
// The reverse function below takes no ok flag, unlike the StrTo functions above, and reports bad
// text by an exception. The same holds for the three pairs that follow, so their callers need a
// handler where the others test a bool.
std::string TtpGuiaToStr(TtpGuia t);
// Raises EZUZiException with "Valor string inválido para TtpGuia: %s" for any other text.
TtpGuia StrToTtpGuia(std::string_view s);
// By ordinal, timjMulta is index 1 of TindMultaJurosArrayStrings, which holds "0", and timjJuros
// is index 2, which holds "1".
std::string indMultaJurosToStr(TindMultaJuros t);
// Raises EZUZiException with "Valor string inválido para TindMultaJuros: %s" for any other text.
TindMultaJuros StrToindMultaJuros(std::string_view s);
std::string tpCompraGovToStr(TtpCompraGov t);
// Raises EZUZiException with "Valor string inválido para TtpCompraGov: %s" for any other text.
TtpCompraGov StrTotpCompraGov(std::string_view s);
std::string indPerecimentoToStr(TindPerecimento t);
// Raises EZUZiException with "Valor string inválido para TindPerecimento: %s" for any other text.
TindPerecimento StrToindPerecimento(std::string_view s);
// Takes a number, in line with the numeric keys 0 to 4 and 9 of kVeiculosRestricaoStr_Textos. For
// example, 3 stands beside "3-RESERVA DE DOMÍNIO".
std::string VeiculosRestricaoStr(int32_t iRestricao);
// Takes text although the colour table has numeric keys, so the text has to be turned into a
// number before it can be compared: "04" becomes 4, the key of "04-BRANCA".
std::string VeiculosCorDENATRANStr(std::string_view sCorDENATRAN);
// Both the parameter and the table keys are text here, so no conversion to a number is involved.
// The listed keys are the capital letters "R" and "N".
std::string VeiculosVinStr(std::string_view sVin);
std::string VeiculosEspecieStr(int32_t iEspecie);
std::string VeiculosTipoStr(int32_t iTipoVeic);
// Text parameter against numeric keys, as for the colour, while the species and type functions
// take an int32_t. The parameter types differ between these neighbours, so check them when passing
// a field on.
std::string VeiculosCombustivelStr(std::string_view sTpComb);

}  // namespace vx::invoice
