// generated from tools/gen/nfe_vocab data (eventos.json); edit the data and run tools/gen/nfe_vocab/generate.py, not this file
#pragma once
// Event types, event codes, schema kinds and service names of the documents that accompany an invoice.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "invoice/vocab/conversao.h"

namespace vx::invoice {

// event type (tpEvento)
enum class TdfeTpEvento : uint8_t {
  // Ordinal 0, so a value-initialised TdfeTpEvento equals this one. The ordinals matter in this
  // enum: TpEventoToStr uses them to pick a code from TdfeTpEventoString, so an enumerator
  // inserted in the middle shifts the code of each one after it unless the tables move with it.
  teNaoMapeado,
  teCCe,
  teCancelamento,
  teManifDestConfirmacao,
  teManifDestCiencia,
  teManifDestDesconhecimento,
  teManifDestOperNaoRealizada,
  // Has the same code as teCancSubst, 110112. The NF-e reading lists pair that code with
  // teCancSubst, so this event has a code to be written with but no pair to be read back through
  // there.
  teEncerramento,
  teEPEC,
  teInclusaoCondutor,
  teMultiModal,
  teRegistroPassagem,
  teRegistroPassagemBRId,
  // Code 110140, while teEPEC has 110113. The NF-e reading lists hold this code and not the one of
  // teEPEC.
  teEPECNFe,
  teRegistroCTe,
  teRegistroPassagemNFeCancelado,
  teRegistroPassagemNFeRFID,
  teCTeCancelado,
  teMDFeCancelado,
  teVistoriaSuframa,
  tePedProrrog1,
  tePedProrrog2,
  teCanPedProrrog1,
  teCanPedProrrog2,
  teEventoFiscoPP1,
  teEventoFiscoPP2,
  teEventoFiscoCPP1,
  teEventoFiscoCPP2,
  teRegistroPassagemNFe,
  teConfInternalizacao,
  teCTeAutorizado,
  teMDFeAutorizado,
  tePrestDesacordo,
  teGTV,
  // Has 310610 where teMDFeAutorizado has 610610, so the two stay separate values; only 610610 is
  // in the NF-e reading lists.
  teMDFeAutorizado2,
  // Shares 110115 with teInclusaoDFe, so a code alone does not identify an enumerator of this
  // type.
  teNaoEmbarque,
  teMDFeCancelado2,
  teMDFeAutorizadoComCTe,
  teRegPasNfeProMDFe,
  teRegPasNfeProMDFeCte,
  teRegPasAutMDFeComCte,
  teCancelamentoMDFeAutComCTe,
  teAverbacaoExportacao,
  teAutCteComplementar,
  teCancCteComplementar,
  // This one and the next, teCTeAnulacao, have the codes 240140 and 240150, which occur again
  // further down for teAutorizadoSubstituicao and teAutorizadoAjuste.
  teCTeSubstituicao,
  teCTeAnulacao,
  teLiberacaoEPEC,
  teLiberacaoPrazoCanc,
  teAutorizadoRedespacho,
  // The lower-case a after the prefix is part of the identifier and is repeated in kNames, whereas
  // the description table writes AutorizadoRedespIntermed with a capital. The same holds for
  // teautorizadoServMultimodal.
  teautorizadoRedespIntermed,
  teAutorizadoSubcontratacao,
  teautorizadoServMultimodal,
  teCancSubst,
  // Shares 110116 with tePagamentoOperacao, as teExcessoBagagem shares 110117 with
  // teConfirmaServMDFe.
  teAlteracaoPoltrona,
  teComprEntrega,
  teCancComprEntrega,
  teInclusaoDFe,
  teAutorizadoSubstituicao,
  teAutorizadoAjuste,
  // Same code as teLiberacaoPrazoCanc, 240170, yet a separate enumerator: comparing the
  // enumerators tells the two apart, comparing the codes does not.
  teLiberacaoPrazoCancelado,
  tePagamentoOperacao,
  teExcessoBagagem,
  teEncerramentoFisco,
  // One of three similar names with different codes: teComprEntrega has 110180, this one 110130
  // and teComprEntregaCTe 610130. The NF-e reading lists hold all three.
  teComprEntregaNFe,
  teCancComprEntregaNFe,
  teAtorInteressadoNFe,
  teComprEntregaCTe,
  teCancComprEntregaCTe,
  teConfirmaServMDFe,
  teAlteracaoPagtoServMDFe,
  teCancPrestDesacordo,
  teInsucessoEntregaCTe,
  teCancInsucessoEntregaCTe,
  teInsucessoEntregaNFe,
  teCancInsucessoEntregaNFe,
  teConcFinanceira,
  teCancConcFinanceira,
  // Ordinal 78, the last. An event added after it leaves the existing ordinals alone, but needs a
  // name in kNames, a code in TdfeTpEventoString and a pair in the description lists, with the
  // three checks against 79 raised to 80.
  teRegistroPassagemMDFe,
};

// An explicit specialisation must be declared before the first use that would instantiate
// VocabInfo for this enum, so it has to stay ahead of any such use.
template <>
struct VocabInfo<TdfeTpEvento> {
  static constexpr std::string_view kTypeName = "TdfeTpEvento";
  // Holds identifiers, not codes, in ordinal order: entry 53 is teCancSubst, the enumerator with
  // ordinal 53. The views point at string literals, which live for the whole run, so a copied view
  // stays valid.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "teNaoMapeado",
      "teCCe",
      "teCancelamento",
      "teManifDestConfirmacao",
      "teManifDestCiencia",
      "teManifDestDesconhecimento",
      "teManifDestOperNaoRealizada",
      "teEncerramento",
      "teEPEC",
      "teInclusaoCondutor",
      "teMultiModal",
      "teRegistroPassagem",
      "teRegistroPassagemBRId",
      "teEPECNFe",
      "teRegistroCTe",
      "teRegistroPassagemNFeCancelado",
      "teRegistroPassagemNFeRFID",
      "teCTeCancelado",
      "teMDFeCancelado",
      "teVistoriaSuframa",
      "tePedProrrog1",
      "tePedProrrog2",
      "teCanPedProrrog1",
      "teCanPedProrrog2",
      "teEventoFiscoPP1",
      "teEventoFiscoPP2",
      "teEventoFiscoCPP1",
      "teEventoFiscoCPP2",
      "teRegistroPassagemNFe",
      "teConfInternalizacao",
      "teCTeAutorizado",
      "teMDFeAutorizado",
      "tePrestDesacordo",
      "teGTV",
      "teMDFeAutorizado2",
      "teNaoEmbarque",
      "teMDFeCancelado2",
      "teMDFeAutorizadoComCTe",
      "teRegPasNfeProMDFe",
      "teRegPasNfeProMDFeCte",
      "teRegPasAutMDFeComCte",
      "teCancelamentoMDFeAutComCTe",
      "teAverbacaoExportacao",
      "teAutCteComplementar",
      "teCancCteComplementar",
      "teCTeSubstituicao",
      "teCTeAnulacao",
      "teLiberacaoEPEC",
      "teLiberacaoPrazoCanc",
      "teAutorizadoRedespacho",
      "teautorizadoRedespIntermed",
      "teAutorizadoSubcontratacao",
      "teautorizadoServMultimodal",
      "teCancSubst",
      "teAlteracaoPoltrona",
      "teComprEntrega",
      "teCancComprEntrega",
      "teInclusaoDFe",
      "teAutorizadoSubstituicao",
      "teAutorizadoAjuste",
      "teLiberacaoPrazoCancelado",
      "tePagamentoOperacao",
      "teExcessoBagagem",
      "teEncerramentoFisco",
      "teComprEntregaNFe",
      "teCancComprEntregaNFe",
      "teAtorInteressadoNFe",
      "teComprEntregaCTe",
      "teCancComprEntregaCTe",
      "teConfirmaServMDFe",
      "teAlteracaoPagtoServMDFe",
      "teCancPrestDesacordo",
      "teInsucessoEntregaCTe",
      "teCancInsucessoEntregaCTe",
      "teInsucessoEntregaNFe",
      "teCancInsucessoEntregaNFe",
      "teConcFinanceira",
      "teCancConcFinanceira",
      "teRegistroPassagemMDFe",
  });
  // Compares the number of names with a literal, not with the enum, so it catches a name left out
  // or added here, but not two names in the wrong order.
  static_assert(kNames.size() == 79);
};

// tpAutor
enum class TdfeTipoAutor : uint8_t {
  // Ordinals and codes differ in this enum: the ordinals run from 0 to 5, the codes are 1, 2, 3,
  // 5, 6 and 9. A cast to an integer does not give the value to write; TipoAutorToStr is the way
  // to it.
  taEmpresaEmitente,
  taEmpresaDestinataria,
  taEmpresa,
  taFisco,
  taRFB,
  taOutros,
};

template <>
struct VocabInfo<TdfeTipoAutor> {
  static constexpr std::string_view kTypeName = "TdfeTipoAutor";
  // Entry 3 is taFisco, whose code is 5; an index into this list is an ordinal and must not be
  // taken from the code in a document.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "taEmpresaEmitente",
      "taEmpresaDestinataria",
      "taEmpresa",
      "taFisco",
      "taRFB",
      "taOutros",
  });
  static_assert(kNames.size() == 6);
};

// tpAutorizacao
enum class TAutorizacao : uint8_t {
  // The ta prefix also occurs in TdfeTipoAutor. Both are scoped enums, so the names need their
  // type in front and cannot clash or be mixed without a cast.
  taNaoPermite,
  taPermite,
  taNaoInformar,
};

template <>
struct VocabInfo<TAutorizacao> {
  static constexpr std::string_view kTypeName = "TAutorizacao";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "taNaoPermite",
      "taPermite",
      "taNaoInformar",
  });
  static_assert(kNames.size() == 3);
};

// tpMotivo
enum class TtpMotivo : uint8_t {
  // Ordinal 0 but code 1: the codes of this enum are one above the ordinals, so tmOutro is 3 as an
  // ordinal and 4 in text.
  tmNaoEncontrado,
  tmRecusa,
  tmInexistente,
  tmOutro,
};

template <>
struct VocabInfo<TtpMotivo> {
  static constexpr std::string_view kTypeName = "TtpMotivo";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tmNaoEncontrado",
      "tmRecusa",
      "tmInexistente",
      "tmOutro",
  });
  static_assert(kNames.size() == 4);
};

// indOp, administration of the taxpayer's security code
enum class TdfeIndOperacao : uint8_t {
  // The codes are again the ordinal plus one: ioConsultaCSC is 1, ioNovoCSC 2 and ioRevogaCSC 3 in
  // kIndOperacaoToStr_Codigos.
  ioConsultaCSC,
  ioNovoCSC,
  ioRevogaCSC,
};

template <>
struct VocabInfo<TdfeIndOperacao> {
  static constexpr std::string_view kTypeName = "TdfeIndOperacao";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ioConsultaCSC",
      "ioNovoCSC",
      "ioRevogaCSC",
  });
  static_assert(kNames.size() == 3);
};

// NF-e schema kind
enum class TSchemaNFe : uint8_t {
  // Ordinal 0, and the result of LayOutToSchema for the three URL layouts at the end of TLayOut,
  // so callers of that function have to expect it as an answer.
  schErro,
  // Reached from two layouts in LayOutToSchema, LayNfeRecepcao and LayNfeAutorizacao, so a schema
  // does not always lead back to one layout.
  schNfe,
  // In the event table it is this kind, not schEnvEventoCancNFe, that is paired with e110111, the
  // code of teCancelamento with an e in front. LayNfeCancelamento maps to it as well.
  schcancNFe,
  schInutNFe,
  schEnvCCe,
  schEnvEventoCancNFe,
  schEnvConfRecebto,
  // Paired with e110140 in the event table, whereas scheventoEPEC has no pair there and is the
  // schema of LayNFCeEPEC.
  schEnvEPEC,
  schconsReciNFe,
  schconsSitNFe,
  schconsStatServ,
  schconsCad,
  // One schema for three layouts: LayNFeCCe, LayNFeEvento and LayNFeEventoAN map here. The kinds
  // for single events, such as schPedProrrog1, have their own text in the table of
  // SchemaEventoToStr.
  schenvEvento,
  schconsNFeDest,
  schdownloadNFe,
  schretEnviNFe,
  schadmCscNFCe,
  schdistDFeInt,
  scheventoEPEC,
  // From this kind to the last one, all 16 have a pair in the event table; the other 3 of its 19
  // pairs belong to schEnvCCe, schcancNFe and schEnvEPEC.
  schCancSubst,
  schPedProrrog1,
  schPedProrrog2,
  schCanPedProrrog1,
  schCanPedProrrog2,
  schManifDestConfirmacao,
  schManifDestCiencia,
  schManifDestDesconhecimento,
  schManifDestOperNaoRealizada,
  // Spelled CompEntrega, without the r of the event teComprEntregaNFe that has the same number,
  // 110130; a text search for one spelling misses the other.
  schCompEntrega,
  schCancCompEntrega,
  schAtorInteressadoNFe,
  schInsucessoEntregaNFe,
  schCancInsucessoEntregaNFe,
  schConcFinanceira,
  schCancConcFinanceira,
};

template <>
struct VocabInfo<TSchemaNFe> {
  static constexpr std::string_view kTypeName = "TSchemaNFe";
  // The names keep the sch prefix that the texts of SchemaNFeToStr leave out: entry 4 is schEnvCCe
  // here and EnvCCe in kSchemaNFeToStr_Codigos.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "schErro",
      "schNfe",
      "schcancNFe",
      "schInutNFe",
      "schEnvCCe",
      "schEnvEventoCancNFe",
      "schEnvConfRecebto",
      "schEnvEPEC",
      "schconsReciNFe",
      "schconsSitNFe",
      "schconsStatServ",
      "schconsCad",
      "schenvEvento",
      "schconsNFeDest",
      "schdownloadNFe",
      "schretEnviNFe",
      "schadmCscNFCe",
      "schdistDFeInt",
      "scheventoEPEC",
      "schCancSubst",
      "schPedProrrog1",
      "schPedProrrog2",
      "schCanPedProrrog1",
      "schCanPedProrrog2",
      "schManifDestConfirmacao",
      "schManifDestCiencia",
      "schManifDestDesconhecimento",
      "schManifDestOperNaoRealizada",
      "schCompEntrega",
      "schCancCompEntrega",
      "schAtorInteressadoNFe",
      "schInsucessoEntregaNFe",
      "schCancInsucessoEntregaNFe",
      "schConcFinanceira",
      "schCancConcFinanceira",
  });
  // Has to be raised together with the check on kSchemaNFeToStr_Valores when a kind is added,
  // since both lists cover the whole enum.
  static_assert(kNames.size() == 35);
};

// service layout
enum class TLayOut : uint8_t {
  // The ordinal is the index into kLayOutToSchema_Destinos, so the order here and there has to
  // agree: LayNfeInutilizacao is 3 and entry 3 is schInutNFe.
  LayNfeRecepcao,
  LayNfeRetRecepcao,
  LayNfeCancelamento,
  LayNfeInutilizacao,
  LayNfeConsulta,
  LayNfeStatusServico,
  LayNfeCadastro,
  // This layout and the two after it share the service name RecepcaoEvento and the schema
  // schenvEvento, so neither of these separates them; keep the TLayOut value where the difference
  // matters.
  LayNFeCCe,
  LayNFeEvento,
  LayNFeEventoAN,
  LayNFeConsNFeDest,
  LayNFeDownloadNFe,
  LayNfeAutorizacao,
  // Maps to schretEnviNFe, whereas the similarly named LayNfeRetRecepcao maps to schconsReciNFe.
  LayNfeRetAutorizacao,
  LayAdministrarCSCNFCe,
  LayDistDFeInt,
  LayNFCeEPEC,
  // This layout and the two after it have no pair in the service name lists, which end at
  // LayNFCeEPEC, and LayOutToSchema gives schErro for them.
  LayNFeURLQRCode,
  LayURLConsultaNFe,
  LayURLConsultaNFCe,
};

template <>
struct VocabInfo<TLayOut> {
  static constexpr std::string_view kTypeName = "TLayOut";
  // These are not the service names: entry 4 is LayNfeConsulta here, while the table of
  // LayOutToServico pairs that layout with NfeConsultaProtocolo.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "LayNfeRecepcao",
      "LayNfeRetRecepcao",
      "LayNfeCancelamento",
      "LayNfeInutilizacao",
      "LayNfeConsulta",
      "LayNfeStatusServico",
      "LayNfeCadastro",
      "LayNFeCCe",
      "LayNFeEvento",
      "LayNFeEventoAN",
      "LayNFeConsNFeDest",
      "LayNFeDownloadNFe",
      "LayNfeAutorizacao",
      "LayNfeRetAutorizacao",
      "LayAdministrarCSCNFCe",
      "LayDistDFeInt",
      "LayNFCeEPEC",
      "LayNFeURLQRCode",
      "LayURLConsultaNFe",
      "LayURLConsultaNFCe",
  });
  static_assert(kNames.size() == 20);
};

// kind of document inside a distribution answer
enum class TSchemaDFe : uint8_t {
  // Shares the sch prefix with TSchemaNFe, but the ordinals of the two enums are unrelated: 2 is
  // schprocNFe here and schcancNFe there.
  schresNFe,
  schresEvento,
  schprocNFe,
  schprocEventoNFe,
  schresCTe,
  schprocCTe,
  schprocCTeOS,
  schprocEventoCTe,
  schresMDFe,
  schprocMDFe,
  schprocEventoMDFe,
  schresBPe,
  schprocBPe,
  schprocEventoBPe,
  schprocGTVe,
  // Ordinal 15, apart from the other CTe kinds at 4 to 7, so a range of ordinals does not select
  // one family of documents.
  schprocCTeSimp,
};

template <>
struct VocabInfo<TSchemaDFe> {
  static constexpr std::string_view kTypeName = "TSchemaDFe";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "schresNFe",
      "schresEvento",
      "schprocNFe",
      "schprocEventoNFe",
      "schresCTe",
      "schprocCTe",
      "schprocCTeOS",
      "schprocEventoCTe",
      "schresMDFe",
      "schprocMDFe",
      "schprocEventoMDFe",
      "schresBPe",
      "schprocBPe",
      "schprocEventoBPe",
      "schprocGTVe",
      "schprocCTeSimp",
  });
  static_assert(kNames.size() == 16);
};

// situation of a distributed document (cSitDFe), read only
enum class TSituacaoDFe : uint8_t {
  // The codes are the ordinal plus one: 2 is paired with snDenegado, whose ordinal is 1.
  snAutorizado,
  snDenegado,
  snCancelado,
  snEncerrado,
};

template <>
struct VocabInfo<TSituacaoDFe> {
  static constexpr std::string_view kTypeName = "TSituacaoDFe";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "snAutorizado",
      "snDenegado",
      "snCancelado",
      "snEncerrado",
  });
  static_assert(kNames.size() == 4);
};

// the invoice component's current activity (Status)
enum class TStatusZUZiNFe : uint8_t {
  // Ordinal 0, so a value-initialised status is stIdle.
  stIdle,
  stNFeStatusServico,
  stNFeRecepcao,
  stNFeRetRecepcao,
  stNFeConsulta,
  stNFeCancelamento,
  stNFeInutilizacao,
  stNFeRecibo,
  stNFeCadastro,
  stNFeEmail,
  stNFeCCe,
  stNFeEvento,
  stConsNFeDest,
  stDownloadNFe,
  stAdmCSCNFCe,
  stDistDFeInt,
  stEnvioWebService,
};

template <>
struct VocabInfo<TStatusZUZiNFe> {
  static constexpr std::string_view kTypeName = "TStatusZUZiNFe";
  // Entry 10 is stNFeCCe, the enumerator with ordinal 10. If the enum were reordered without this
  // list, the names would be wrong while the size check still passed.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "stIdle",
      "stNFeStatusServico",
      "stNFeRecepcao",
      "stNFeRetRecepcao",
      "stNFeConsulta",
      "stNFeCancelamento",
      "stNFeInutilizacao",
      "stNFeRecibo",
      "stNFeCadastro",
      "stNFeEmail",
      "stNFeCCe",
      "stNFeEvento",
      "stConsNFeDest",
      "stDownloadNFe",
      "stAdmCSCNFCe",
      "stDistDFeInt",
      "stEnvioWebService",
  });
  static_assert(kNames.size() == 17);
};

// the filter of a destination query
enum class TdfeIndicadorNFe : uint8_t {
  // Ordinal 0, so a value-initialised filter is inTodas.
  inTodas,
  inSemManifestacaoComCiencia,
  inSemManifestacaoSemCiencia,
};

template <>
struct VocabInfo<TdfeIndicadorNFe> {
  static constexpr std::string_view kTypeName = "TdfeIndicadorNFe";
  static constexpr auto kNames = std::to_array<std::string_view>({
      "inTodas",
      "inSemManifestacaoComCiencia",
      "inSemManifestacaoSemCiencia",
  });
  static_assert(kNames.size() == 3);
};

// One code per TdfeTpEvento enumerator, read by ordinal.
inline constexpr auto TdfeTpEventoString = std::to_array<std::string_view>({
    "-99999",
    "110110",
    "110111",
    "210200",
    "210210",
    "210220",
    "210240",
    "110112",
    "110113",
    "110114",
    "110160",
    "310620",
    "510620",
    "110140",
    "610600",
    "610501",
    "610550",
    "610601",
    "610611",
    "990900",
    "111500",
    "111501",
    "111502",
    "111503",
    "411500",
    "411501",
    "411502",
    "411503",
    "610500",
    "990910",
    "000000",
    "610610",
    "610110",
    "110170",
    "310610",
    "110115",
    "310611",
    "610614",
    "610510",
    "610514",
    "610554",
    "610615",
    "790700",
    "240130",
    "240131",
    "240140",
    "240150",
    "240160",
    "240170",
    "440130",
    "440140",
    "440150",
    "440160",
    "110112",
    "110116",
    "110180",
    "110181",
    "110115",
    "240140",
    "240150",
    "240170",
    "110116",
    "110117",
    "310112",
    "110130",
    "110131",
    "110150",
    "610130",
    "610131",
    "110117",
    "110118",
    "610111",
    "110190",
    "110191",
    "110192",
    "110193",
    "110750",
    "110751",
    "510630",
});
// Counts the rows but cannot see a code in the wrong one. Some codes repeat: 110112 is in rows 7
// and 53, 110115 in 35 and 57, 110116 in 54 and 61, 110117 in 62 and 69, 240140 in 45 and 58,
// 240150 in 46 and 59, 240170 in 48 and 60. Going from ordinal to code is unaffected; going from
// code to event needs a list without repeats, such as kStrToTpEventoNFe_Codigos.
static_assert(TdfeTpEventoString.size() == 79);

namespace tabelas {
// Row n here goes with row n of kTpEventoToDescStr_Valores. A text is not always the enumerator
// without its te: teCancSubst is paired with CancelamentoPorSubstituicao, so descriptions must not
// be built from kNames.
inline constexpr auto kTpEventoToDescStr_Codigos = std::to_array<std::string_view>({
    "NaoMapeado",
    "CCe",
    "Cancelamento",
    "ManifDestConfirmacao",
    "ManifDestCiencia",
    "ManifDestDesconhecimento",
    "ManifDestOperNaoRealizada",
    "Encerramento",
    "EPEC",
    "InclusaoCondutor",
    "MultiModal",
    "RegistroPassagem",
    "RegistroPassagemBRId",
    "EPECNFe",
    "RegistroCTe",
    "RegistroPassagemNFeCancelado",
    "RegistroPassagemNFeRFID",
    "CTeCancelado",
    "MDFeCancelado",
    "VistoriaSuframa",
    "PedProrrog1",
    "PedProrrog2",
    "CanPedProrrog1",
    "CanPedProrrog2",
    "EventoFiscoPP1",
    "EventoFiscoPP2",
    "EventoFiscoCPP1",
    "EventoFiscoCPP2",
    "RegistroPassagemNFe",
    "ConfInternalizacao",
    "CTeAutorizado",
    "MDFeAutorizado",
    "PrestDesacordo",
    "GTV",
    "MDFeAutorizado2",
    "NaoEmbarque",
    "MDFeCancelado2",
    "MDFeAutorizadoComCTe",
    "RegPasNfeProMDFe",
    "RegPasNfeProMDFeCte",
    "RegPasAutMDFeComCte",
    "CancelamentoMDFeAutComCTe",
    "AverbacaoExportacao",
    "AutCteComplementar",
    "CancCteComplementar",
    "CTeSubstituicao",
    "CTeAnulacao",
    "LiberacaoEPEC",
    "LiberacaoPrazoCanc",
    "AutorizadoRedespacho",
    "AutorizadoRedespIntermed",
    "AutorizadoSubcontratacao",
    "AutorizadoServMultimodal",
    "CancelamentoPorSubstituicao",
    "AlteracaoPoltrona",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "ExcessoBagagem",
    "EncerramentoFisco",
    "ComprEntregaNFe",
    "CancComprEntregaNFe",
    "AtorInteressadoNFe",
    "ComprEntregaCTe",
    "CancComprEntregaCTe",
    "",
    "",
    "CancPrestDesacordo",
    "InsucessoEntregaCTe",
    "CancInsucessoEntregaCTe",
    "",
    "",
    "ConcFinanceira",
    "CancConcFinanceira",
    "RegistroPassagemMDFe",
});
}  // namespace tabelas

namespace tabelas {
// Follows the order of the enum and covers it completely, so a row number here is also the
// ordinal: row 53 is teCancSubst.
inline constexpr auto kTpEventoToDescStr_Valores = std::to_array<TdfeTpEvento>({
    TdfeTpEvento::teNaoMapeado,
    TdfeTpEvento::teCCe,
    TdfeTpEvento::teCancelamento,
    TdfeTpEvento::teManifDestConfirmacao,
    TdfeTpEvento::teManifDestCiencia,
    TdfeTpEvento::teManifDestDesconhecimento,
    TdfeTpEvento::teManifDestOperNaoRealizada,
    TdfeTpEvento::teEncerramento,
    TdfeTpEvento::teEPEC,
    TdfeTpEvento::teInclusaoCondutor,
    TdfeTpEvento::teMultiModal,
    TdfeTpEvento::teRegistroPassagem,
    TdfeTpEvento::teRegistroPassagemBRId,
    TdfeTpEvento::teEPECNFe,
    TdfeTpEvento::teRegistroCTe,
    TdfeTpEvento::teRegistroPassagemNFeCancelado,
    TdfeTpEvento::teRegistroPassagemNFeRFID,
    TdfeTpEvento::teCTeCancelado,
    TdfeTpEvento::teMDFeCancelado,
    TdfeTpEvento::teVistoriaSuframa,
    TdfeTpEvento::tePedProrrog1,
    TdfeTpEvento::tePedProrrog2,
    TdfeTpEvento::teCanPedProrrog1,
    TdfeTpEvento::teCanPedProrrog2,
    TdfeTpEvento::teEventoFiscoPP1,
    TdfeTpEvento::teEventoFiscoPP2,
    TdfeTpEvento::teEventoFiscoCPP1,
    TdfeTpEvento::teEventoFiscoCPP2,
    TdfeTpEvento::teRegistroPassagemNFe,
    TdfeTpEvento::teConfInternalizacao,
    TdfeTpEvento::teCTeAutorizado,
    TdfeTpEvento::teMDFeAutorizado,
    TdfeTpEvento::tePrestDesacordo,
    TdfeTpEvento::teGTV,
    TdfeTpEvento::teMDFeAutorizado2,
    TdfeTpEvento::teNaoEmbarque,
    TdfeTpEvento::teMDFeCancelado2,
    TdfeTpEvento::teMDFeAutorizadoComCTe,
    TdfeTpEvento::teRegPasNfeProMDFe,
    TdfeTpEvento::teRegPasNfeProMDFeCte,
    TdfeTpEvento::teRegPasAutMDFeComCte,
    TdfeTpEvento::teCancelamentoMDFeAutComCTe,
    TdfeTpEvento::teAverbacaoExportacao,
    TdfeTpEvento::teAutCteComplementar,
    TdfeTpEvento::teCancCteComplementar,
    TdfeTpEvento::teCTeSubstituicao,
    TdfeTpEvento::teCTeAnulacao,
    TdfeTpEvento::teLiberacaoEPEC,
    TdfeTpEvento::teLiberacaoPrazoCanc,
    TdfeTpEvento::teAutorizadoRedespacho,
    TdfeTpEvento::teautorizadoRedespIntermed,
    TdfeTpEvento::teAutorizadoSubcontratacao,
    TdfeTpEvento::teautorizadoServMultimodal,
    TdfeTpEvento::teCancSubst,
    TdfeTpEvento::teAlteracaoPoltrona,
    TdfeTpEvento::teComprEntrega,
    TdfeTpEvento::teCancComprEntrega,
    TdfeTpEvento::teInclusaoDFe,
    TdfeTpEvento::teAutorizadoSubstituicao,
    TdfeTpEvento::teAutorizadoAjuste,
    TdfeTpEvento::teLiberacaoPrazoCancelado,
    TdfeTpEvento::tePagamentoOperacao,
    TdfeTpEvento::teExcessoBagagem,
    TdfeTpEvento::teEncerramentoFisco,
    TdfeTpEvento::teComprEntregaNFe,
    TdfeTpEvento::teCancComprEntregaNFe,
    TdfeTpEvento::teAtorInteressadoNFe,
    TdfeTpEvento::teComprEntregaCTe,
    TdfeTpEvento::teCancComprEntregaCTe,
    TdfeTpEvento::teConfirmaServMDFe,
    TdfeTpEvento::teAlteracaoPagtoServMDFe,
    TdfeTpEvento::teCancPrestDesacordo,
    TdfeTpEvento::teInsucessoEntregaCTe,
    TdfeTpEvento::teCancInsucessoEntregaCTe,
    TdfeTpEvento::teInsucessoEntregaNFe,
    TdfeTpEvento::teCancInsucessoEntregaNFe,
    TdfeTpEvento::teConcFinanceira,
    TdfeTpEvento::teCancConcFinanceira,
    TdfeTpEvento::teRegistroPassagemMDFe,
});
// Counts this list only. The texts in kTpEventoToDescStr_Codigos need as many rows, since a
// missing one would pair the texts after it with the wrong events.
static_assert(kTpEventoToDescStr_Valores.size() == 79);
}  // namespace tabelas

namespace tabelas {
// Not sorted by code, as 110180 comes after 990910, so a binary search would not work on it. Each
// of the 36 codes occurs once and agrees with TdfeTpEventoString, so an event found through this
// list is written back with the same code.
inline constexpr auto kStrToTpEventoNFe_Codigos = std::to_array<std::string_view>({
    "-99999",
    "110110",
    "110111",
    "110112",
    "110140",
    "111500",
    "111501",
    "111502",
    "111503",
    "210200",
    "210210",
    "210220",
    "210240",
    "610600",
    "610614",
    "790700",
    "990900",
    "990910",
    "110180",
    "610554",
    "610510",
    "610615",
    "610610",
    "110130",
    "110131",
    "110150",
    "610130",
    "610131",
    "610601",
    "110192",
    "110193",
    "610514",
    "610500",
    "110750",
    "110751",
    "510630",
});
}  // namespace tabelas

namespace tabelas {
// Row 3 pairs 110112 with teCancSubst, although teEncerramento has that code too. Events outside
// this list, such as teRegistroPassagem with 310620, have a code to write but no pair for reading.
inline constexpr auto kStrToTpEventoNFe_Valores = std::to_array<TdfeTpEvento>({
    TdfeTpEvento::teNaoMapeado,
    TdfeTpEvento::teCCe,
    TdfeTpEvento::teCancelamento,
    TdfeTpEvento::teCancSubst,
    TdfeTpEvento::teEPECNFe,
    TdfeTpEvento::tePedProrrog1,
    TdfeTpEvento::tePedProrrog2,
    TdfeTpEvento::teCanPedProrrog1,
    TdfeTpEvento::teCanPedProrrog2,
    TdfeTpEvento::teManifDestConfirmacao,
    TdfeTpEvento::teManifDestCiencia,
    TdfeTpEvento::teManifDestDesconhecimento,
    TdfeTpEvento::teManifDestOperNaoRealizada,
    TdfeTpEvento::teRegistroCTe,
    TdfeTpEvento::teMDFeAutorizadoComCTe,
    TdfeTpEvento::teAverbacaoExportacao,
    TdfeTpEvento::teVistoriaSuframa,
    TdfeTpEvento::teConfInternalizacao,
    TdfeTpEvento::teComprEntrega,
    TdfeTpEvento::teRegPasAutMDFeComCte,
    TdfeTpEvento::teRegPasNfeProMDFe,
    TdfeTpEvento::teCancelamentoMDFeAutComCTe,
    TdfeTpEvento::teMDFeAutorizado,
    TdfeTpEvento::teComprEntregaNFe,
    TdfeTpEvento::teCancComprEntregaNFe,
    TdfeTpEvento::teAtorInteressadoNFe,
    TdfeTpEvento::teComprEntregaCTe,
    TdfeTpEvento::teCancComprEntregaCTe,
    TdfeTpEvento::teCTeCancelado,
    TdfeTpEvento::teInsucessoEntregaNFe,
    TdfeTpEvento::teCancInsucessoEntregaNFe,
    TdfeTpEvento::teRegPasNfeProMDFeCte,
    TdfeTpEvento::teRegistroPassagemNFe,
    TdfeTpEvento::teConcFinanceira,
    TdfeTpEvento::teCancConcFinanceira,
    TdfeTpEvento::teRegistroPassagemMDFe,
});
// Covers 36 of the 79 events. A new pair needs a row at the same place in both lists; one inserted
// among the codes alone would move each later code onto the wrong event.
static_assert(kStrToTpEventoNFe_Valores.size() == 36);
}  // namespace tabelas

namespace tabelas {
// The codes skip 4, 7 and 8, so they cannot be computed from the row: row 2 holds 3, row 3 holds 5
// and row 5 holds 9.
inline constexpr auto kTipoAutorToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "5",
    "6",
    "9",
});
}  // namespace tabelas

namespace tabelas {
// The shared row number links enumerator and code: taFisco is in row 3, so its code is 5.
// StrToTipoAutor uses the same rows in the other direction.
inline constexpr auto kTipoAutorToStr_Valores = std::to_array<TdfeTipoAutor>({
    TdfeTipoAutor::taEmpresaEmitente,
    TdfeTipoAutor::taEmpresaDestinataria,
    TdfeTipoAutor::taEmpresa,
    TdfeTipoAutor::taFisco,
    TdfeTipoAutor::taRFB,
    TdfeTipoAutor::taOutros,
});
static_assert(kTipoAutorToStr_Valores.size() == 6);
}  // namespace tabelas

namespace tabelas {
// Rows 0 and 1 hold the ordinals of taNaoPermite and taPermite as text, unlike the author codes,
// which start at 1.
inline constexpr auto kAutorizacaoToStr_Codigos = std::to_array<std::string_view>({
    "0",
    "1",
    "",
});
}  // namespace tabelas

namespace tabelas {
// Names the enumerator of each code explicitly, so a row keeps its meaning when moved, provided
// its code moves with it.
inline constexpr auto kAutorizacaoToStr_Valores = std::to_array<TAutorizacao>({
    TAutorizacao::taNaoPermite,
    TAutorizacao::taPermite,
    TAutorizacao::taNaoInformar,
});
static_assert(kAutorizacaoToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// Row 1 holds 2, the code of tmRecusa; StrTotpMotivo is given the same rows, so 2 stands for
// tmRecusa in both directions.
inline constexpr auto ktpMotivoToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "4",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto ktpMotivoToStr_Valores = std::to_array<TtpMotivo>({
    TtpMotivo::tmNaoEncontrado,
    TtpMotivo::tmRecusa,
    TtpMotivo::tmInexistente,
    TtpMotivo::tmOutro,
});
static_assert(ktpMotivoToStr_Valores.size() == 4);
}  // namespace tabelas

namespace tabelas {
// Rows count from 0 and codes from 1, so a code cannot index kIndOperacaoToStr_Valores directly:
// code 3 belongs to row 2, the last one.
inline constexpr auto kIndOperacaoToStr_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
});
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kIndOperacaoToStr_Valores = std::to_array<TdfeIndOperacao>({
    TdfeIndOperacao::ioConsultaCSC,
    TdfeIndOperacao::ioNovoCSC,
    TdfeIndOperacao::ioRevogaCSC,
});
static_assert(kIndOperacaoToStr_Valores.size() == 3);
}  // namespace tabelas

namespace tabelas {
// Each text is the enumerator without sch, letter case kept: schcancNFe is paired with cancNFe,
// small c, and schCancSubst with CancSubst, capital C.
inline constexpr auto kSchemaNFeToStr_Codigos = std::to_array<std::string_view>({
    "Erro",
    "Nfe",
    "cancNFe",
    "InutNFe",
    "EnvCCe",
    "EnvEventoCancNFe",
    "EnvConfRecebto",
    "EnvEPEC",
    "consReciNFe",
    "consSitNFe",
    "consStatServ",
    "consCad",
    "envEvento",
    "consNFeDest",
    "downloadNFe",
    "retEnviNFe",
    "admCscNFCe",
    "distDFeInt",
    "eventoEPEC",
    "CancSubst",
    "PedProrrog1",
    "PedProrrog2",
    "CanPedProrrog1",
    "CanPedProrrog2",
    "ManifDestConfirmacao",
    "ManifDestCiencia",
    "ManifDestDesconhecimento",
    "ManifDestOperNaoRealizada",
    "CompEntrega",
    "CancCompEntrega",
    "AtorInteressadoNFe",
    "InsucessoEntregaNFe",
    "CancInsucessoEntregaNFe",
    "ConcFinanceira",
    "CancConcFinanceira",
});
}  // namespace tabelas

namespace tabelas {
// Covers all 35 kinds in enum order, so each declared value has a row for SchemaNFeToStr, which is
// not so for SchemaEventoToStr.
inline constexpr auto kSchemaNFeToStr_Valores = std::to_array<TSchemaNFe>({
    TSchemaNFe::schErro,
    TSchemaNFe::schNfe,
    TSchemaNFe::schcancNFe,
    TSchemaNFe::schInutNFe,
    TSchemaNFe::schEnvCCe,
    TSchemaNFe::schEnvEventoCancNFe,
    TSchemaNFe::schEnvConfRecebto,
    TSchemaNFe::schEnvEPEC,
    TSchemaNFe::schconsReciNFe,
    TSchemaNFe::schconsSitNFe,
    TSchemaNFe::schconsStatServ,
    TSchemaNFe::schconsCad,
    TSchemaNFe::schenvEvento,
    TSchemaNFe::schconsNFeDest,
    TSchemaNFe::schdownloadNFe,
    TSchemaNFe::schretEnviNFe,
    TSchemaNFe::schadmCscNFCe,
    TSchemaNFe::schdistDFeInt,
    TSchemaNFe::scheventoEPEC,
    TSchemaNFe::schCancSubst,
    TSchemaNFe::schPedProrrog1,
    TSchemaNFe::schPedProrrog2,
    TSchemaNFe::schCanPedProrrog1,
    TSchemaNFe::schCanPedProrrog2,
    TSchemaNFe::schManifDestConfirmacao,
    TSchemaNFe::schManifDestCiencia,
    TSchemaNFe::schManifDestDesconhecimento,
    TSchemaNFe::schManifDestOperNaoRealizada,
    TSchemaNFe::schCompEntrega,
    TSchemaNFe::schCancCompEntrega,
    TSchemaNFe::schAtorInteressadoNFe,
    TSchemaNFe::schInsucessoEntregaNFe,
    TSchemaNFe::schCancInsucessoEntregaNFe,
    TSchemaNFe::schConcFinanceira,
    TSchemaNFe::schCancConcFinanceira,
});
static_assert(kSchemaNFeToStr_Valores.size() == 35);
}  // namespace tabelas

namespace tabelas {
// Each text is an e followed by an event code from TdfeTpEventoString: tePedProrrog1 has 111500
// and schPedProrrog1 is paired with e111500. That number is the link between an event and its
// schema kind, so a change to a code has to be made in both tables.
inline constexpr auto kSchemaEventoToStr_Codigos = std::to_array<std::string_view>({
    "e110110",
    "e110111",
    "e110112",
    "e110140",
    "e111500",
    "e111501",
    "e111502",
    "e111503",
    "e210200",
    "e210210",
    "e210220",
    "e210240",
    "e110130",
    "e110131",
    "e110150",
    "e110192",
    "e110193",
    "e110750",
    "e110751",
});
}  // namespace tabelas

namespace tabelas {
// Follows the codes, not the enum: schEnvCCe, ordinal 4, comes before schcancNFe, ordinal 2. A row
// number must therefore not be taken from the ordinal.
inline constexpr auto kSchemaEventoToStr_Valores = std::to_array<TSchemaNFe>({
    TSchemaNFe::schEnvCCe,
    TSchemaNFe::schcancNFe,
    TSchemaNFe::schCancSubst,
    TSchemaNFe::schEnvEPEC,
    TSchemaNFe::schPedProrrog1,
    TSchemaNFe::schPedProrrog2,
    TSchemaNFe::schCanPedProrrog1,
    TSchemaNFe::schCanPedProrrog2,
    TSchemaNFe::schManifDestConfirmacao,
    TSchemaNFe::schManifDestCiencia,
    TSchemaNFe::schManifDestDesconhecimento,
    TSchemaNFe::schManifDestOperNaoRealizada,
    TSchemaNFe::schCompEntrega,
    TSchemaNFe::schCancCompEntrega,
    TSchemaNFe::schAtorInteressadoNFe,
    TSchemaNFe::schInsucessoEntregaNFe,
    TSchemaNFe::schCancInsucessoEntregaNFe,
    TSchemaNFe::schConcFinanceira,
    TSchemaNFe::schCancConcFinanceira,
});
// Only 19 of the 35 kinds have a row; schconsSitNFe, for one, has none, so make sure a kind is
// listed before relying on its text.
static_assert(kSchemaEventoToStr_Valores.size() == 19);
}  // namespace tabelas

namespace tabelas {
// Rows 7, 8 and 9 hold the same RecepcaoEvento. From layout to name each row has one answer; from
// name to layout three rows match, so reordering them can change which layout is found.
inline constexpr auto kLayOutToServico_Codigos = std::to_array<std::string_view>({
    "NfeRecepcao",
    "NfeRetRecepcao",
    "NfeCancelamento",
    "NfeInutilizacao",
    "NfeConsultaProtocolo",
    "NfeStatusServico",
    "NfeConsultaCadastro",
    "RecepcaoEvento",
    "RecepcaoEvento",
    "RecepcaoEvento",
    "NfeConsultaDest",
    "NfeDownloadNF",
    "NfeAutorizacao",
    "NfeRetAutorizacao",
    "AdministrarCSCNFCe",
    "NFeDistribuicaoDFe",
    "EventoEPEC",
});
}  // namespace tabelas

namespace tabelas {
// Row numbers equal the ordinals up to 16, LayNFCeEPEC, the last layout with a service name.
inline constexpr auto kLayOutToServico_Valores = std::to_array<TLayOut>({
    TLayOut::LayNfeRecepcao,
    TLayOut::LayNfeRetRecepcao,
    TLayOut::LayNfeCancelamento,
    TLayOut::LayNfeInutilizacao,
    TLayOut::LayNfeConsulta,
    TLayOut::LayNfeStatusServico,
    TLayOut::LayNfeCadastro,
    TLayOut::LayNFeCCe,
    TLayOut::LayNFeEvento,
    TLayOut::LayNFeEventoAN,
    TLayOut::LayNFeConsNFeDest,
    TLayOut::LayNFeDownloadNFe,
    TLayOut::LayNfeAutorizacao,
    TLayOut::LayNfeRetAutorizacao,
    TLayOut::LayAdministrarCSCNFCe,
    TLayOut::LayDistDFeInt,
    TLayOut::LayNFCeEPEC,
});
// Has 17 rows against the 20 of kLayOutToSchema_Destinos: a layout added with a service name needs
// a row in both, one without a service name only in the latter.
static_assert(kLayOutToServico_Valores.size() == 17);
}  // namespace tabelas

namespace tabelas {
// Read by ordinal with no enumerator list beside it, so it needs a row for each layout, even one
// without a schema: rows 17 to 19 hold schErro. Row 12, for LayNfeAutorizacao, repeats the schNfe
// of row 0.
inline constexpr auto kLayOutToSchema_Destinos = std::to_array<TSchemaNFe>({
    TSchemaNFe::schNfe,
    TSchemaNFe::schconsReciNFe,
    TSchemaNFe::schcancNFe,
    TSchemaNFe::schInutNFe,
    TSchemaNFe::schconsSitNFe,
    TSchemaNFe::schconsStatServ,
    TSchemaNFe::schconsCad,
    TSchemaNFe::schenvEvento,
    TSchemaNFe::schenvEvento,
    TSchemaNFe::schenvEvento,
    TSchemaNFe::schconsNFeDest,
    TSchemaNFe::schdownloadNFe,
    TSchemaNFe::schNfe,
    TSchemaNFe::schretEnviNFe,
    TSchemaNFe::schadmCscNFCe,
    TSchemaNFe::schdistDFeInt,
    TSchemaNFe::scheventoEPEC,
    TSchemaNFe::schErro,
    TSchemaNFe::schErro,
    TSchemaNFe::schErro,
});
// Twenty rows cover the ordinals 0 to 19, which keeps the unchecked index in LayOutToSchema in
// range for the declared layouts. A layout added to the enum needs its row here in the same
// change.
static_assert(kLayOutToSchema_Destinos.size() == 20);
}  // namespace tabelas

namespace tabelas {
inline constexpr auto kStrToSituacaoDFe_Codigos = std::to_array<std::string_view>({
    "1",
    "2",
    "3",
    "4",
});
}  // namespace tabelas

namespace tabelas {
// Row 2 pairs code 3 with snCancelado. These lists serve one direction, from text to TSituacaoDFe.
inline constexpr auto kStrToSituacaoDFe_Valores = std::to_array<TSituacaoDFe>({
    TSituacaoDFe::snAutorizado,
    TSituacaoDFe::snDenegado,
    TSituacaoDFe::snCancelado,
    TSituacaoDFe::snEncerrado,
});
static_assert(kStrToSituacaoDFe_Valores.size() == 4);
}  // namespace tabelas

// Several events have the same code, so the result cannot serve as a unique key for an event.
std::string TpEventoToStr(TdfeTpEvento t);
std::string TpEventoToDescStr(TdfeTpEvento t);
// Reads a code in its NF-e meaning, so 110112 stands for teCancSubst. The caller must supply a
// bool for ok, which comes before the text in each reading function here.
TdfeTpEvento StrToTpEventoNFe(bool& ok, std::string_view s);
std::string TipoAutorToStr(TdfeTipoAutor t);
TdfeTipoAutor StrToTipoAutor(bool& ok, std::string_view s);
std::string AutorizacaoToStr(TAutorizacao t);
TAutorizacao StrToAutorizacao(bool& ok, std::string_view s);
std::string tpMotivoToStr(TtpMotivo t);
TtpMotivo StrTotpMotivo(bool& ok, std::string_view s);
std::string IndOperacaoToStr(TdfeIndOperacao t);
TdfeIndOperacao StrToIndOperacao(bool& ok, std::string_view s);
std::string SchemaNFeToStr(TSchemaNFe t);
// Meant for the kinds that have an e-code; schNfe, for one, has a text in the table of
// SchemaNFeToStr only.
std::string SchemaEventoToStr(TSchemaNFe t);
std::string LayOutToServico(TLayOut t);
TLayOut ServicoToLayOut(bool& ok, std::string_view s);
// Takes no ok flag: the layouts without a schema answer schErro, which is the value to test for.
TSchemaNFe LayOutToSchema(TLayOut t);
TSituacaoDFe StrToSituacaoDFe(bool& ok, std::string_view s);

}  // namespace vx::invoice
