// The enumeration tables: every stored code converts back to its identifier (except
// where a table says otherwise), and the points where each table departs from the plain
// rules.
#include <cmath>
#include <set>

#include "enums/t_enum.h"
#include "enums/enum_test_support.h"

namespace vx::enums {
namespace {

using testing::ExpectCases;
using testing::NameOf;
using testing::Outside;
using vx::platform::Currency;

// from(to(id)) == id for every identifier not listed in `except`.
template <typename E, typename V, typename P>
void ExpectRoundTrip(const char* what, V (*to)(E), E (*from)(P), std::set<E> except = {}) {
  // Walks the identifier list, so a new identifier is covered without any change here. It proves
  // one direction only: codes that no identifier gives, such as unknown or empty ones, need cases
  // of their own in the tests further down.
  for (E id : EnumInfo<E>::kIdentifiers) {
    // The exceptions are skipped before either converter runs. That matters for identifiers whose
    // writer throws, because the exception would end the whole test and leave the later pairs
    // unchecked.
    if (except.count(id)) continue;
    // A mismatch usually means that two identifiers share a code, or that the reader sends the
    // code to its fallback.
    EXPECT_EQ(from(to(id)), id) << what << " of " << NameOf(id);
  }
}

// The converter's name becomes the label of a failure. __VA_OPT__ adds the comma only when
// exceptions are given, and a set such as std::set{mdInvalido, mdVazio}, which the preprocessor
// splits at its comma, is put together again by __VA_ARGS__.
#define VX_ROUND_TRIP(to, from, ...) ExpectRoundTrip(#to, &TEnum::to, &TEnum::from __VA_OPT__(,) __VA_ARGS__)

// A new pair of converters needs its own line here; nothing finds it automatically. Identifiers
// named as exceptions are those that do not return to themselves or whose writer refuses them, and
// where their behaviour matters the cases below state it.
TEST(EnumTables, StoredCodesConvertBack) {
  VX_ROUND_TRIP(TipoTransacaoToInt, TipoTransacaoFromInt);

  VX_ROUND_TRIP(SituacaoDocEmitido, SituacaoDocEmitidoFromStr);
  VX_ROUND_TRIP(SituacaoCancelamentoToStr, SituacaoCancelamentoFromStr);
  VX_ROUND_TRIP(OrigemCancelamentoToStr, OrigemCancelamentoFromStr);
  VX_ROUND_TRIP(CancelamentoSefazToStr, CancelamentoSefazFromStr);
  VX_ROUND_TRIP(SituacaoGuardaToStr, SituacaoGuardaFromStr);
  VX_ROUND_TRIP(OperacaoGuardaToStr, OperacaoGuardaFromStr);
  VX_ROUND_TRIP(FlagNfeToStr, FlagNfeFromStr);
  VX_ROUND_TRIP(SitImpressaoEstornoToStr, SitImpressaoEstornoFromStr);
  VX_ROUND_TRIP(SituacaoNotaMultiplasFiliais, SituacaoNotaMultiplasFiliaisFromStr);
  VX_ROUND_TRIP(SituacaoDocumentoSATToInt, SituacaoDocumentoSATFromInt);
  VX_ROUND_TRIP(TipoSATToInt, TipoSATFromInt);

  // Three models share "00", which reads back as the manual invoice.
  VX_ROUND_TRIP(ModeloDocumentoToCodigo, ModeloDocumentoFromCodigo, std::set{mdInvalido, mdVazio});
  VX_ROUND_TRIP(TipoEmissaoToInt, TipoEmissaoFromInt);
  // tpNaoInformado takes part as well, so its number must read back to it and not merely be
  // accepted.
  VX_ROUND_TRIP(TipoDocumentoFiscalToInt, TipoDocumentoFiscalFromInt);
  VX_ROUND_TRIP(TipoDocumentoToStr, TipoDocumentoFromStr);
  VX_ROUND_TRIP(TipoNotaToStr, TipoNotaFromStr);
  VX_ROUND_TRIP(TipoNfEspecialToStr, TipoNfEspecialFromStr);
  VX_ROUND_TRIP(ModeloFiscalCFRefToStr, ModeloFiscalCFRefFromStr);
  VX_ROUND_TRIP(ModeloFiscalNFRefToInt, ModeloFiscalNFRefFromInt);
  VX_ROUND_TRIP(TipoNaturezaToStr, TipoNaturezaFromStr);
  VX_ROUND_TRIP(TipoItemToStr, TipoItemFromStr);

  VX_ROUND_TRIP(RegimeTributarioToInt, RegimeTributarioFromInt);
  VX_ROUND_TRIP(RegimeTributarioToStr, RegimeTributarioFromStr);
  // rtSimples is written as the empty text in this code set, and the empty text reads back as
  // rtPresumido, so it cannot make the trip.
  VX_ROUND_TRIP(RegimeTributarioToStrZevu, RegimeTributarioFromStrZevu, std::set{rtSimples});
  VX_ROUND_TRIP(TipoTribSimplesToStr, TipoTribSimplesFromStr);
  VX_ROUND_TRIP(TipoTributacaoToStr, TipoTributacaoFromStr);
  VX_ROUND_TRIP(RegraTipoSubstituicaoToInt, RegraTipoSubstituicaoFromInt);
  VX_ROUND_TRIP(CalcSubToStr, CalcSubFromStr);
  VX_ROUND_TRIP(ModalidadeBCToInt, ModalidadeBCFromInt);
  VX_ROUND_TRIP(ModalidadeBCSTToInt, ModalidadeBCSTFromInt);
  VX_ROUND_TRIP(MotivoDesoneracaoToInt, MotivoDesoneracaoFromInt);
  VX_ROUND_TRIP(OrigemProdutoToInt, OrigemProdutoFromInt);
  VX_ROUND_TRIP(AplicacaoRedAliqToStr, AplicacaoRedAliqFromStr);
  VX_ROUND_TRIP(AplicacaoRedICMSConsumidorFinalToStr, AplicacaoRedICMSConsumidorFinalFromStr);
  VX_ROUND_TRIP(RegimeUFToInt, RegimeUFFromInt);
  VX_ROUND_TRIP(ImpostosTipoNotaToStr, ImpostosTipoNotaFromStr);
  VX_ROUND_TRIP(NatCredPISCOFINSToStr, NatCredPISCOFINSFromStr);
  VX_ROUND_TRIP(RegraCodigoFiscalToInt, RegraCodigoFiscalFromInt);

  VX_ROUND_TRIP(VersaoNfeToStr, VersaoNfeFromStr);
  // VersaoNfeToFloat throws for vnNaoDefinido, although the text form of the same identifier does
  // convert back.
  VX_ROUND_TRIP(VersaoNfeToFloat, VersaoNfeFromFloat, std::set{vnNaoDefinido});
  // The environment has two numberings, and each writer must be paired with its own reader:
  // amHomologacao is 2 as a code and 1 as an integer, and AmbienteSEFAZFromCodigo would take that
  // 1 for amProducao.
  VX_ROUND_TRIP(AmbienteSEFAZToCodigo, AmbienteSEFAZFromCodigo);
  VX_ROUND_TRIP(AmbienteSEFAZToInt, AmbienteSEFAZFromInt);
  VX_ROUND_TRIP(FinalidadeNfeToInt, FinalidadeNfeFromInt, std::set{fnNaoDefinido});
  VX_ROUND_TRIP(IndicadorPagamentoToStr, IndicadorPagamentoFromStr);
  // No exception is needed here: ipNaoInformado is written as -1, and -1 reads back as
  // ipNaoInformado.
  VX_ROUND_TRIP(IndicadorPresencaToInt, IndicadorPresencaFromInt);
  // doNaoInformado is written as the empty text, which is not held to a way back.
  VX_ROUND_TRIP(DestinoOperacaoToStr, DestinoOperacaoFromStr, std::set{doNaoInformado});
  VX_ROUND_TRIP(ModalidadeFreteToStr, ModalidadeFreteFromStr);
  VX_ROUND_TRIP(MensageriaDfeToInt, MensageriaDfeFromInt);
  VX_ROUND_TRIP(TEnumIdentificadorDestinatarioToStr, TEnumIdentificadorDestinatarioFromStr);

  // Includes bdVazio, whose number is -1, so the reader has to take a negative value.
  VX_ROUND_TRIP(BancoDadosToInt, BancoDadosFromInt);
  VX_ROUND_TRIP(BancoDadosToStr, BancoDadosFromStr);
  VX_ROUND_TRIP(TipoConexaoToInt, TipoConexaoFromInt);
  // "N" is refused on the way back.
  VX_ROUND_TRIP(ArquivoBDTipoToStr, ArquivoBDTipoFromStr, std::set{TEnumArquivoBDTipo_NaoDefinido});
  VX_ROUND_TRIP(StatusImportacaoToInt, StatusImportacaoFromInt);
  VX_ROUND_TRIP(TipoLogMiddlewareToInt, TipoLogMiddlewareFromInt);
  VX_ROUND_TRIP(OrigemLogMiddlewareToInt, OrigemLogMiddlewareFromInt);
  VX_ROUND_TRIP(ConexaoMiddlewareTipoRetornoToStr, ConexaoMiddlewareTipoRetornoFromStr);
  VX_ROUND_TRIP(APIResultCodToStr, APIResultCodFromStr);
  VX_ROUND_TRIP(ParamCfgSistemaTipoToStr, ParamCfgSistemaTipoFromStr);
  VX_ROUND_TRIP(SistemaOrigemToStr, SistemaOrigemFromStr);
}

// The description of a transaction type starts with its number, which ties the text table to the
// number table: a number changed in one of them alone fails here.
TEST(EnumTables, TransactionTypes) {
  for (auto tipo : EnumInfo<TEnumTipoTransacao>::kIdentifiers) {
    std::string codigo = std::to_string(TEnum::TipoTransacaoToInt(tipo));
    // Searching backwards from position 0 can match at the start only, so this is a prefix test.
    // The " - " belongs to the prefix, so that a number cannot pass as the beginning of a longer
    // one, as 20 would for "201 - ".
    EXPECT_EQ(TEnum::TipoTransacao(tipo).rfind(codigo + " - ", 0), 0u) << NameOf(tipo);
  }
  // The known numbers have gaps: 107 and 108 are refused between 106 and 109, and so are 0 and -1.
  // The double space before "(Shift F11)" is part of the stored text and must stay.
  ExpectCases({
      VX_CASE(TEnum::TipoTransacaoFromInt(106), "ttRecibo"),
      VX_CASE(TEnum::TipoTransacaoFromInt(107), "EEnumeradorInvalido: Tipo de transação não implementado"),
      VX_CASE(TEnum::TipoTransacaoFromInt(108), "EEnumeradorInvalido: Tipo de transação não implementado"),
      VX_CASE(TEnum::TipoTransacaoFromInt(109), "ttRPS"),
      VX_CASE(TEnum::TipoTransacaoFromInt(0), "EEnumeradorInvalido: Tipo de transação não implementado"),
      VX_CASE(TEnum::TipoTransacaoFromInt(-1), "EEnumeradorInvalido: Tipo de transação não implementado"),
      VX_CASE(TEnum::TipoTransacao(ttPropagandaComBloqueio), "\"201 - Propaganda com bloqueio de caixa  (Shift F11)\""),
  });
}

// Several storage states fold into one invoice flag, so FlagNfeFromSituacaoGuarda cannot be
// reversed: sgEnviadoContingencia and sgSefazInoperante both become fnNaoEnviada, and
// sgCancelamentoRejeitado gives fnNulo just as sgNulo does.
TEST(EnumTables, DocumentStates) {
  // The empty text has no common meaning across these readers: it is ogOutros for the storage
  // operation, scEstornado for the cancellation state, csNaoSeAplica for the tax authority's part
  // and a refusal for the issued document. A shared rule for empty input would therefore break
  // some of them.
  ExpectCases({
      VX_CASE(TEnum::FlagNfeFromSituacaoGuarda(sgEnviadoContingencia), "fnNaoEnviada"),
      VX_CASE(TEnum::FlagNfeFromSituacaoGuarda(sgSefazInoperante), "fnNaoEnviada"),
      VX_CASE(TEnum::FlagNfeFromSituacaoGuarda(sgInutilizacaoRejeitada), "fnErroImportacao"),
      VX_CASE(TEnum::FlagNfeFromSituacaoGuarda(sgCancelamentoRejeitado), "fnNulo"),
      VX_CASE(TEnum::FlagNfeFromSituacaoGuarda(sgEnviado), "fnAutorizada"),
      VX_CASE(TEnum::FlagNfeFromSituacaoGuarda(sgDenegado), "fnDenegada"),
      VX_CASE(TEnum::FlagNfeFromSituacaoGuarda(sgCancelada), "fnCancelada"),
      VX_CASE(TEnum::FlagNfeFromSituacaoGuarda(sgNulo), "fnNulo"),
      VX_CASE(TEnum::OperacaoGuardaFromStr("N"), "ogNaoDefinido"),
      VX_CASE(TEnum::OperacaoGuardaFromStr(""), "ogOutros"),
      VX_CASE(TEnum::SituacaoCancelamentoFromStr(""), "scEstornado"),
      VX_CASE(TEnum::SituacaoDocumentoSATFromInt(3), "TEnumSituacaoDocumentoSAT_NaoDefinido"),
      VX_CASE(TEnum::SituacaoDocEmitidoFromStr(""), "EEnumeradorInvalido: Valor de enumerador \"\" inválido para TEnumSituacaoDocEmitido."),
      // The POS sends no state when the tax authority has no part in the cancellation.
      VX_CASE(TEnum::CancelamentoSefazFromStr("a"), "csNaoSeAplica"),
      VX_CASE(TEnum::CancelamentoSefazFromStr(""), "csNaoSeAplica"),
  });
}

// ModeloDocumentoFromCodigo does not throw for these odd codes but keeps two kinds of failure
// apart: "", "0" and "1" give mdVazio, while "55 " with its trailing space gives mdInvalido. Since
// mdVazio and mdInvalido are both written as "00", saving either and reading it again gives
// mdNotaManual.
TEST(EnumTables, DocumentModels) {
  // Description and classification are separate tables: mdCTe has an empty description and still
  // counts as a fiscal model. The document type can be read from a sign as well as from a number,
  // "+" for tpEntrada and "-" for tpSaida, but an empty sign is refused while the unknown number 2
  // gives tpNaoInformado.
  ExpectCases({
      VX_CASE(TEnum::ModeloDocumentoToCodigo(mdInvalido), "\"00\""),
      VX_CASE(TEnum::ModeloDocumentoToCodigo(mdVazio), "\"00\""),
      VX_CASE(TEnum::ModeloDocumentoToCodigo(mdNotaManual), "\"00\""),
      VX_CASE(TEnum::ModeloDocumentoFromCodigo("00"), "mdNotaManual"),
      VX_CASE(TEnum::ModeloDocumentoFromCodigo("NM"), "mdNotaManual"),
      VX_CASE(TEnum::ModeloDocumentoFromCodigo("0"), "mdVazio"),
      VX_CASE(TEnum::ModeloDocumentoFromCodigo("1"), "mdVazio"),
      VX_CASE(TEnum::ModeloDocumentoFromCodigo(""), "mdVazio"),
      VX_CASE(TEnum::ModeloDocumentoFromCodigo("55 "), "mdInvalido"),
      VX_CASE(TEnum::ModeloDocumento(mdCTe), "\"\""),
      VX_CASE(TEnum::ModeloDocumentoToCodigo(mdMDFe), "\"58\""),
      VX_CASE(TEnum::ModeloDocumentoFiscal(mdNotaManual), "false"),
      VX_CASE(TEnum::ModeloDocumentoFiscal(mdCTe), "true"),
      VX_CASE(TEnum::TipoEmissaoFromInt(8), "TEnumTipoEmissao_OffLine"),
      VX_CASE(TEnum::TipoEmissaoFromInt(9), "TEnumTipoEmissao_Normal"),
      VX_CASE(TEnum::TipoDocumentoFiscalFromStr("+"), "tpEntrada"),
      VX_CASE(TEnum::TipoDocumentoFiscalFromStr("-"), "tpSaida"),
      VX_CASE(TEnum::TipoDocumentoFiscalFromStr(""), "EEnumeradorInvalido: Valor de enumerador \"\" inválido para TEnumTipoDocumentoFiscal."),
      VX_CASE(TEnum::TipoDocumentoFiscalFromInt(2), "tpNaoInformado"),
      VX_CASE(TEnum::TipoDocumentoFromStr("RG"), "TEnumTipoDocumento_RG"),
      VX_CASE(TEnum::TipoDocumentoFromStr("ie"), "TEnumTipoDocumento_RG"),
      VX_CASE(TEnum::TipoNotaFromStr("B"), "EEnumeradorInvalido: Valor de enumerador \"B\" inválido para TEnumTipoNota."),
      VX_CASE(TEnum::TipoNaturezaFromStr("v"), "TEnumTipoNatureza_NaoInformado"),
      VX_CASE(TEnum::ModeloFiscalNFRefFromInt(2), "NFRefModelo11A"),
      VX_CASE(TEnum::ModeloFiscalNFRefToInt(Outside<TEnumModeloFiscalNFRef>()), "1"),
  });
  // A sale's transaction type names the model of the document it issues.
  ExpectCases({
      VX_CASE(TEnum::ModeloDocumentoFromInt(TEnum::TipoTransacaoToInt(ttCupomFiscal)), "mdCupomFiscal"),
      VX_CASE(TEnum::ModeloDocumentoFromInt(TEnum::TipoTransacaoToInt(ttNotaFiscal)), "mdNFe"),
      VX_CASE(TEnum::ModeloDocumentoFromInt(TEnum::TipoTransacaoToInt(ttNFCe)), "mdNFCe"),
      VX_CASE(TEnum::ModeloDocumentoFromInt(TEnum::TipoTransacaoToInt(ttSAT)), "mdCFeSAT"),
      VX_CASE(TEnum::ModeloDocumentoFromInt(TEnum::TipoTransacaoToInt(ttRecibo)), "mdNotaManual"),
      VX_CASE(TEnum::ModeloDocumentoFromInt(TEnum::TipoTransacaoToInt(ttRPS)), "mdInvalido"),
  });
}

// State letters are compared with their case. For an NF-e, "BA" gives SVCRS but "ba" gives SVCAN,
// the result of a state without a rule of its own; "sp" looks right only because "SP" has that
// same result. For an NFC-e the state makes no difference in these cases, and "XX" gives OffLine
// too.
TEST(EnumTables, PerStateParametersOfADocumentModel) {
  // An unknown state can mask an unsupported model: mdCupomFiscal is refused for "SP" but gives
  // Normal for "XX", and mdCTe has no cancellation term for "MT" but gets 24 for "ZZ". Terms can
  // be fractions, as the 0.5 of an NFC-e in RS shows, so an integer result would lose it.
  ExpectCases({
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdNFe, "BA"), "TEnumTipoEmissao_SVCRS"),
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdNFe, "PR"), "TEnumTipoEmissao_SVCRS"),
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdNFe, "SP"), "TEnumTipoEmissao_SVCAN"),
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdNFe, "sp"), "TEnumTipoEmissao_SVCAN"),
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdNFe, "ba"), "TEnumTipoEmissao_SVCAN"),
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdNFCe, "BA"), "TEnumTipoEmissao_OffLine"),
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdNFCe, "XX"), "TEnumTipoEmissao_OffLine"),
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdMDFe, "BA"), "TEnumTipoEmissao_SVCAN"),
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdCupomFiscal, "XX"), "TEnumTipoEmissao_Normal"),
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdCupomFiscal, "SP"), "Exception: Tipo de Emissão não encontrar para Modelo informado."),
      VX_CASE(TEnum::TipoEmissaoContingenciaFromModeloUF(mdCTe, "RS"), "Exception: Tipo de Emissão não encontrar para Modelo informado."),
      VX_CASE(TEnum::PrazoCancelamentoFromModeloUF(mdNFe, "MT"), "2"),
      VX_CASE(TEnum::PrazoCancelamentoFromModeloUF(mdNFe, "RS"), "168"),
      VX_CASE(TEnum::PrazoCancelamentoFromModeloUF(mdNFe, "SP"), "24"),
      VX_CASE(TEnum::PrazoCancelamentoFromModeloUF(mdNFCe, "RS"), "0.5"),
      VX_CASE(TEnum::PrazoCancelamentoFromModeloUF(mdNFCe, "PR"), "24"),
      VX_CASE(TEnum::PrazoCancelamentoFromModeloUF(mdCTe, "MT"), "Exception: Prazo não definido para Modelo informado."),
      VX_CASE(TEnum::PrazoCancelamentoFromModeloUF(mdCTe, "ZZ"), "24"),
      VX_CASE(TEnum::VersaoQRCodeUF("SP"), "\"2\""),
      VX_CASE(TEnum::VersaoQRCodeUF("??"), "\"2\""),
  });
  // The states the per-state rules know are the 27 of TEnumUF.
  for (auto uf : EnumInfo<TEnumUF>::kIdentifiers) {
    std::string sigla = TEnum::UFToSigla(uf);
    // The refusal is the proof that the state is known. For mdCTe an unknown state such as "ZZ"
    // returns 24, while a known one goes on to the model and throws, so a state missing from the
    // rules would fail here by not throwing.
    EXPECT_THROW(TEnum::PrazoCancelamentoFromModeloUF(mdCTe, sigla), vx::platform::Exception) << sigla;
  }
}

// Most of these readers answer an unknown code with a default that suits the tax rule, so the
// default itself is the behaviour to keep: "" is rtPresumido for the tax regime, and 9 is national
// origin for a product. RegraCodigoFiscalFromInt stands apart and refuses 0.
TEST(EnumTables, TaxCodes) {
  // In TipoTributacaoPAFECFToStr the item type counts only for taxed items: Tributado gives "S"
  // for services and "T" for goods, while an exempt service stays "I" and a substituted one "F".
  // The trailing space of "7 - SUFRAMA " is part of the stored text.
  ExpectCases({
      VX_CASE(TEnum::RegimeTributarioFromStr("P"), "rtPresumido"),
      VX_CASE(TEnum::RegimeTributarioFromStr("p"), "rtPresumido"),
      VX_CASE(TEnum::RegimeTributarioFromStr(""), "rtPresumido"),
      VX_CASE(TEnum::RegimeTributarioToStrZevu(rtSimples), "\"\""),
      VX_CASE(TEnum::RegimeTributarioFromStrZevu(""), "rtPresumido"),
      VX_CASE(TEnum::RegimeTributarioFromStrZevu("8"), "rtPresumido"),
      VX_CASE(TEnum::RegimeTributarioFromStrZevu("10"), "rtSimplesComExcesso"),
      VX_CASE(TEnum::TipoTributacaoPAFECFToStr(TEnumRegraTipoTributacao_Tributado, tiServicos), "\"S\""),
      VX_CASE(TEnum::TipoTributacaoPAFECFToStr(TEnumRegraTipoTributacao_Tributado, tiMercadoriaRevenda), "\"T\""),
      VX_CASE(TEnum::TipoTributacaoPAFECFToStr(TEnumRegraTipoTributacao_Isento, tiServicos), "\"I\""),
      VX_CASE(TEnum::TipoTributacaoPAFECFToStr(TEnumRegraTipoTributacao_IsentoEstado, tiOutras), "\"I\""),
      VX_CASE(TEnum::TipoTributacaoPAFECFToStr(TEnumRegraTipoTributacao_NaoTributado, tiServicos), "\"N\""),
      VX_CASE(TEnum::TipoTributacaoPAFECFToStr(TEnumRegraTipoTributacao_Substituido, tiServicos), "\"F\""),
      VX_CASE(TEnum::TipoTributacaoPAFECFToStr(TEnumRegraTipoTributacao_NaoInformado, tiServicos), "\"\""),
      VX_CASE(TEnum::TipoTributacaoPAFECFToStr(Outside<TEnumRegraTipoTributacao>(), tiServicos), "\"\""),
      VX_CASE(TEnum::AplicacaoRedAliqFromStr(""), "TEnumAplicacaoRedAliq_SomenteContribuintes"),
      VX_CASE(TEnum::AplicacaoRedICMSConsumidorFinalFromStr(""), "TEnumAplicacaoRedICMSConsumidorFinal_Todos"),
      VX_CASE(TEnum::OrigemProdutoFromInt(9), "TEnumOrigemProduto_0_Nacional"),
      VX_CASE(TEnum::MotivoDesoneracaoFromInt(13), "TEnumMotivoDesoneracao_NaoDefinido"),
      VX_CASE(TEnum::MotivoDesoneracao(TEnumMotivoDesoneracao_SUFRAMA), "\"7 - SUFRAMA \""),
      VX_CASE(TEnum::RegraTipoSubstituicaoFromInt(0), "TEnumRegraTipoSubstituicao_Tributa"),
      VX_CASE(TEnum::RegraTipoSubstituicaoToInt(Outside<TEnumRegraTipoSubstituicao>()), "1"),
      VX_CASE(TEnum::CalcSubFromStr("d"), "TEnumCalcSub_Retem"),
      VX_CASE(TEnum::RegimeUFFromInt(2), "TEnumRegimeUF_Normal"),
      VX_CASE(TEnum::RegraCodigoFiscalFromInt(0), "EEnumeradorInvalido: Valor de enumerador \"0\" inválido para TEnumRegraCodigoFiscal."),
      VX_CASE(TEnum::TipoTribSimplesFromStr("n"), "ttsNaoSeAplica"),
      VX_CASE(TEnum::NatCredPISCOFINSFromStr("19"), "ncNulo"),
  });
  // substr counts bytes, and the en dash takes three in UTF-8: digit, space, three bytes and space
  // make 6.
  EXPECT_EQ(TEnum::ModalidadeBCST(bsPrecoTabelado).substr(0, 6), "0 \u2013 ");
  // This entry of the same table uses a plain hyphen, so its prefix is 4 bytes long. Making the
  // dashes uniform would change one of the two texts.
  EXPECT_EQ(TEnum::ModalidadeBCST(bsListaNegativa).substr(0, 4), "1 - ");
  std::string alugueis = TEnum::NatCredPISCOFINS(ncAlugueisPredios);
  EXPECT_EQ(alugueis.rfind("05 - ", 0), 0u);
  // The prefix "05 - " is 5 characters long, so a greater size shows that a description follows
  // it.
  EXPECT_GT(alugueis.size(), 5u);
}

// Versions are matched exactly, as text and as number. The raw amount 31000 stands for 3.1 and
// gives vn310, while 31001, one ten-thousandth more, gives vnNaoDefinido. Reading back
// vnNaoDefinido as a number is refused instead of yielding zero.
TEST(EnumTables, InvoiceCodes) {
  // Each table has its own list of versions: the text of vn400 is unknown to the MDF-e reader,
  // which answers vmNaoDefinido. ToString drops trailing zeros, so 4.00 shows as "4"; the loop at
  // the end therefore compares amounts, not texts.
  ExpectCases({
      VX_CASE(TEnum::DestinoOperacaoToStr(doNaoInformado), "\"\""),
      VX_CASE(TEnum::AmbienteSEFAZToCodigo(amProducao), "1"),
      VX_CASE(TEnum::AmbienteSEFAZToInt(amProducao), "0"),
      VX_CASE(TEnum::AmbienteSEFAZFromCodigo(1), "amProducao"),
      VX_CASE(TEnum::AmbienteSEFAZFromCodigo(0), "amProducao"),
      VX_CASE(TEnum::AmbienteSEFAZFromCodigo(2), "amHomologacao"),
      VX_CASE(TEnum::AmbienteSEFAZFromInt(1), "amHomologacao"),
      VX_CASE(TEnum::ModalidadeFreteFromStr("5"), "tfSemFrete"),
      VX_CASE(TEnum::IndicadorPresencaFromInt(6), "ipNaoInformado"),
      VX_CASE(TEnum::IndicadorPresencaToInt(ipNaoInformado), "-1"),
      VX_CASE(TEnum::VersaoNfeFromFloat(Currency::FromRaw(31000)), "vn310"),
      VX_CASE(TEnum::VersaoNfeFromFloat(Currency::FromRaw(31001)), "vnNaoDefinido"),
      VX_CASE(TEnum::VersaoNfeToFloat(vnNaoDefinido).ToString(), "EEnumeradorInvalido: Enumerador inválido para TEnumVersaoNfe."),
      VX_CASE(TEnum::VersaoNfeToFloat(vn400).ToString(), "\"4\""),
      VX_CASE(TEnum::VersaoMDFeToFloat(vm300).ToString(), "\"3\""),
      VX_CASE(TEnum::VersaoMDFeFromStr(TEnum::VersaoNfeToStr(vn400)), "vmNaoDefinido"),
      VX_CASE(TEnum::TEnumIdentificadorDestinatarioFromStr("s"), "EEnumeradorInvalido: Valor de enumerador \"s\" inválido para TEnumIdentificadorDestinatario."),
  });
  // The version's text and its number agree.
  for (auto versao : {vn310, vn400})
    EXPECT_EQ(TEnum::VersaoNfeToFloat(versao), Currency::Parse(TEnum::VersaoNfeToStr(versao))) << NameOf(versao);
}

TEST(EnumTables, DatabaseKinds) {
  // The type must be signed, because bdVazio is -1.
  static_assert(std::is_same_v<std::underlying_type_t<TEnumBancoDados>, int8_t>);
  // BancoDadosToInt gives the identifiers' own numbers, so inserting or reordering enumerators
  // would change the integers the converters exchange. These fixed points turn such a change into
  // a compile error.
  static_assert(bdVazio == -1 && bdOracle == 0 && bdSQLServer == 5);
  // An unknown number is not kept: 6 becomes bdVazio and goes out again as -1. The file kind "N"
  // can be written for TEnumArquivoBDTipo_NaoDefinido, but reading it is refused.
  ExpectCases({
      VX_CASE(TEnum::BancoDadosFromInt(6), "bdVazio"),
      VX_CASE(TEnum::BancoDadosToInt(TEnum::BancoDadosFromInt(6)), "-1"),
      VX_CASE(TEnum::BancoDadosFromStr(""), "bdVazio"),
      VX_CASE(TEnum::BancoDados(bdVazio), "\"Nenhum\""),
      VX_CASE(TEnum::ArquivoBDTipoFromStr("N"), "EEnumeradorInvalido: Valor de enumerador \"N\" inválido para TEnumArquivoBDTipo."),
      VX_CASE(TEnum::ArquivoBDTipoFromStr("R"), "TEnumArquivoBDTipo_RemessaCNAB"),
      VX_CASE(TEnum::TipoDaOperacaoToInt(Outside<TEnumTipoDaOperacaoMagazord>()), "0"),
      VX_CASE(TEnum::ConexaoMiddlewareTipoRetornoFromStr("c"), "TEnumConexaoMiddlewareTipoRetorno_Simples"),
      VX_CASE(TEnum::SistemaOrigemFromStr("a"), "EEnumeradorInvalido: Valor de enumerador \"a\" inválido para TEnumSistemaOrigem."),
  });
  // The database kinds' integers are their identifiers' own numbers.
  for (auto banco : EnumInfo<TEnumBancoDados>::kIdentifiers)
    EXPECT_EQ(TEnum::BancoDadosToInt(banco), static_cast<int>(banco)) << NameOf(banco);
}

// Here the enumerator's value is the code itself, and the names form a second way to reach it.
// Both ways must end at the same number for each table, the shared code 83 included.
TEST(EnumTables, DataLoadTablesTravelByTheirCodes) {
  // The 16-bit width is visible in the results: it decides how numbers beyond 65535 come out
  // further down.
  static_assert(std::is_same_v<std::underlying_type_t<TEnumTabelaCargaPOS>, uint16_t>);
  constexpr std::string_view kPrefixo = "TEnumTabelaCargaPOS_";
  const auto& ids = EnumInfo<TEnumTabelaCargaPOS>::kIdentifiers;
  // Names are taken by position, parallel to the identifiers, because a lookup by value could not
  // tell the two tables numbered 83 apart.
  const auto& nomes = EnumInfo<TEnumTabelaCargaPOS>::kNames;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    int32_t codigo = TEnum::TabelaCargaPOSToInt(ids[i]);
    // Holds for both tables numbered 83 too, since their enumerators compare equal.
    EXPECT_EQ(TEnum::TabelaCargaPOSFromInt(codigo), ids[i]) << nomes[i];
    // The wire name is the identifier's name in capitals, but for the card fees.
    std::string nome(nomes[i].substr(kPrefixo.size()));
    if (ids[i] == TEnumTabelaCargaPOS_CartaoTaxas) {
      // The full identifier name is unknown to the reader, which answers 0 and does not throw. The
      // last letter is then dropped, so "CartaoTaxas" becomes "CartaoTaxa" for the common check
      // that follows.
      EXPECT_EQ(TEnum::TabelaCargaPOSFromStrToInt(nome), 0);
      nome.pop_back();
    }
    // The name is passed in the identifier's mixed case, so this also shows that the lookup
    // ignores letter case.
    EXPECT_EQ(TEnum::TabelaCargaPOSFromStrToInt(nome), codigo) << nomes[i];
  }
  EXPECT_EQ(TEnum::TabelaCargaPOSFromStrToInt("CARTAOTAXA"), TEnum::TabelaCargaPOSToInt(TEnumTabelaCargaPOS_CartaoTaxas));
  EXPECT_EQ(TEnum::TabelaCargaPOSToInt(TEnumTabelaCargaPOS_Fator), 83);
  EXPECT_EQ(TEnum::TabelaCargaPOSToInt(TEnumTabelaCargaPOS_PlanoFator), 83);
  EXPECT_EQ(TEnum::TabelaCargaPOSFromStrToInt("FATOR"), 83);
  EXPECT_EQ(TEnum::TabelaCargaPOSFromStrToInt("planofator"), 83);
  // Either enumerator would satisfy this comparison, because both have the value 83; from the
  // number alone the original table cannot be recovered.
  EXPECT_EQ(TEnum::TabelaCargaPOSFromInt(83), TEnumTabelaCargaPOS_PlanoFator);
  // Unchecked: a number no table has survives the trip, as a 16-bit value.
  EXPECT_EQ(TEnum::TabelaCargaPOSToInt(TEnum::TabelaCargaPOSFromInt(7)), 7);
  // 65536 + 41 is 65577, whose low 16 bits are 41. An oversized number therefore turns into
  // another table's possible code without an exception, and a caller who needs a range check must
  // make it beforehand.
  EXPECT_EQ(TEnum::TabelaCargaPOSToInt(TEnum::TabelaCargaPOSFromInt(65536 + 41)), 41);
  // Codes are distinct except for the one pair that shares 83.
  std::set<int32_t> codigos;
  for (auto id : ids) codigos.insert(TEnum::TabelaCargaPOSToInt(id));
  // The set is one smaller than the list because of the pair at 83. A second shared code would
  // make it smaller still, and giving that pair separate codes would make the sizes equal; both
  // fail here.
  EXPECT_EQ(codigos.size(), ids.size() - 1);
}

}  // namespace
}  // namespace vx::enums
