// generated from tools/gen/nfe_vocab data (nfe_codigos.json); edit the data and run tools/gen/nfe_vocab/generate.py, not this file
#include "invoice/vocab/nfe_codigos.h"

namespace vx::invoice {

// The code table and the value table go in as separate spans, so the two arrays have to stay in
// step: a row added to or moved in one needs the same change in the other. Wrapping them in
// std::span<const ...> leaves the array length out of the type, so a table can grow without this
// call changing.
std::string ModeloDFToStr(TdfeModeloDF t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kModeloDFToStr_Codigos), std::span<const TdfeModeloDF>(tabelas::kModeloDFToStr_Valores));
}

// Reads with the same two arrays that ModeloDFToStr writes with, so one table edit changes both
// directions. ok is passed on by reference and not set here. The returned enumerator alone cannot
// tell a failed read from a good one, so callers have to look at ok before they use it.
TdfeModeloDF StrToModeloDF(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kModeloDFToStr_Codigos), std::span<const TdfeModeloDF>(tabelas::kModeloDFToStr_Valores));
}

// The prefix has its own pair of tables, apart from those of ModeloDFToStr. A new model needs a
// row in both pairs, and a prefix is not a text to hand to StrToModeloDF, which searches the
// codes.
std::string ModeloDFToPrefixo(TdfeModeloDF t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kModeloDFToPrefixo_Codigos), std::span<const TdfeModeloDF>(tabelas::kModeloDFToPrefixo_Valores));
}

// Takes the version text from a table, while VersaoDFToDbl takes the number from another array.
// Neither is derived from the other, so a new version has to be entered in both or its text and
// number will disagree.
std::string VersaoDFToStr(TdfeVersaoDF t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kVersaoDFToStr_Codigos), std::span<const TdfeVersaoDF>(tabelas::kVersaoDFToStr_Valores));
}

// A round trip through VersaoDFToStr gives back the same version only while no two rows share a
// code: the reader sees nothing but the text and could not tell two such values apart.
TdfeVersaoDF StrToVersaoDF(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kVersaoDFToStr_Codigos), std::span<const TdfeVersaoDF>(tabelas::kVersaoDFToStr_Valores));
}

// Indexes the array with the enumerator's own number, with no search and no fallback: the
// enumerator numbered 2 reads entry 2. The array therefore has to follow the numbering of
// TdfeVersaoDF, with an entry for each enumerator. t must be a declared enumerator, since a number
// past the end would read outside the array and a negative one would become a huge index in the
// cast to std::size_t.
double VersaoDFToDbl(TdfeVersaoDF t) { return tabelas::kVersaoDFToDbl_Numeros[static_cast<std::size_t>(t)]; }

std::string VersaoQrCodeToStr(TdfeVersaoQrCode t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kVersaoQrCodeToStr_Codigos), std::span<const TdfeVersaoQrCode>(tabelas::kVersaoQrCodeToStr_Valores));
}

// The QR code version is an enum of its own with its own tables, so a text read here says nothing
// about the document version that StrToVersaoDF reads, even where the two look alike.
TdfeVersaoQrCode StrToVersaoQrCode(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kVersaoQrCodeToStr_Codigos), std::span<const TdfeVersaoQrCode>(tabelas::kVersaoQrCodeToStr_Valores));
}

// Bound by position like VersaoDFToDbl: reordering TdfeVersaoQrCode without reordering this array
// would return another version's number with no error. The code and value tables of
// VersaoQrCodeToStr carry the enumerator in each row and do not depend on its number in this way.
double VersaoQrCodeToDbl(TdfeVersaoQrCode t) { return tabelas::kVersaoQrCodeToDbl_Numeros[static_cast<std::size_t>(t)]; }

std::string FinNFeToStr(TdfeFinalidadeNFe t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kFinNFeToStr_Codigos), std::span<const TdfeFinalidadeNFe>(tabelas::kFinNFeToStr_Valores));
}

// The compiler guards only half of this call. A value table of another enum would not convert to
// the span of TdfeFinalidadeNFe, but each code table is an array of string_view, so naming the
// wrong one would still compile and read the wrong codes.
TdfeFinalidadeNFe StrToFinNFe(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kFinNFeToStr_Codigos), std::span<const TdfeFinalidadeNFe>(tabelas::kFinNFeToStr_Valores));
}

std::string DestinoOperacaoToStr(TdfeDestinoOperacao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kDestinoOperacaoToStr_Codigos), std::span<const TdfeDestinoOperacao>(tabelas::kDestinoOperacaoToStr_Valores));
}

// Kept as a separate reader for each enum because a code by itself does not say which field it
// came from. The caller picks the function by the field being read.
TdfeDestinoOperacao StrToDestinoOperacao(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kDestinoOperacaoToStr_Codigos), std::span<const TdfeDestinoOperacao>(tabelas::kDestinoOperacaoToStr_Valores));
}

std::string ConsumidorFinalToStr(TdfeConsumidorFinal t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kConsumidorFinalToStr_Codigos), std::span<const TdfeConsumidorFinal>(tabelas::kConsumidorFinalToStr_Valores));
}

TdfeConsumidorFinal StrToConsumidorFinal(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kConsumidorFinalToStr_Codigos), std::span<const TdfeConsumidorFinal>(tabelas::kConsumidorFinalToStr_Valores));
}

std::string PresencaCompradorToStr(TdfePresencaComprador t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kPresencaCompradorToStr_Codigos), std::span<const TdfePresencaComprador>(tabelas::kPresencaCompradorToStr_Valores));
}

// s is passed on as it came, with no trimming, case change or test for empty text at this level. A
// caller that may hold padded text has to clean it before the call.
TdfePresencaComprador StrToPresencaComprador(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kPresencaCompradorToStr_Codigos), std::span<const TdfePresencaComprador>(tabelas::kPresencaCompradorToStr_Valores));
}

std::string IndIntermedToStr(TindIntermed t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kIndIntermedToStr_Codigos), std::span<const TindIntermed>(tabelas::kIndIntermedToStr_Valores));
}

TindIntermed StrToIndIntermed(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kIndIntermedToStr_Codigos), std::span<const TindIntermed>(tabelas::kIndIntermedToStr_Valores));
}

std::string ECFModRefToStr(TdfeECFModRef t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kECFModRefToStr_Codigos), std::span<const TdfeECFModRef>(tabelas::kECFModRefToStr_Valores));
}

TdfeECFModRef StrToECFModRef(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kECFModRefToStr_Codigos), std::span<const TdfeECFModRef>(tabelas::kECFModRefToStr_Valores));
}

// Passes the strings alone, without a value table, so the text can depend only on the number of t
// and the order of TdfeIndicadorPagamentoArrayStrings. Inserting a string in the middle of that
// array shifts the ones after it to other enumerators.
std::string IndpagToStr(TdfeIndicadorPagamento t) { return EnumeradoToStr2(t, std::span<const std::string_view>(TdfeIndicadorPagamentoArrayStrings)); }

// Shares the strings array with IndpagToStr but pairs it with kIndpagToStr_Valores, which the
// writer does not use. Both orders have to agree: if the value table were reordered alone, a text
// written by IndpagToStr would be read back as a different enumerator.
TdfeIndicadorPagamento StrToIndpag(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(TdfeIndicadorPagamentoArrayStrings), std::span<const TdfeIndicadorPagamento>(tabelas::kIndpagToStr_Valores));
}

std::string FormaPagamentoToStr(TdfeFormaPagamento t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kFormaPagamentoToStr_Codigos), std::span<const TdfeFormaPagamento>(tabelas::kFormaPagamentoToStr_Valores));
}

// Searches the codes of FormaPagamentoToStr. A text from FormaPagamentoTabelaDescricao belongs to
// another table and is not meant as input here.
TdfeFormaPagamento StrToFormaPagamento(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kFormaPagamentoToStr_Codigos), std::span<const TdfeFormaPagamento>(tabelas::kFormaPagamentoToStr_Valores));
}

// Text for people rather than for the document field. It has a value table of its own, so the
// payment kinds it covers are set independently of the code table, and a new kind needs a row in
// each.
std::string FormaPagamentoTabelaDescricao(TdfeFormaPagamento t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kFormaPagamentoTabelaDescricao_Codigos), std::span<const TdfeFormaPagamento>(tabelas::kFormaPagamentoTabelaDescricao_Valores));
}

std::string BandeiraCartaoToStr(TdfeBandeiraCartao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kBandeiraCartaoToStr_Codigos), std::span<const TdfeBandeiraCartao>(tabelas::kBandeiraCartaoToStr_Valores));
}

TdfeBandeiraCartao StrToBandeiraCartao(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kBandeiraCartaoToStr_Codigos), std::span<const TdfeBandeiraCartao>(tabelas::kBandeiraCartaoToStr_Valores));
}

// Third text table for the card brand enum's data beside its codes and values: changing a
// description here leaves what BandeiraCartaoToStr writes and StrToBandeiraCartao reads untouched.
std::string BandeiraCartaoToDescStr(TdfeBandeiraCartao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kBandeiraCartaoToDescStr_Codigos), std::span<const TdfeBandeiraCartao>(tabelas::kBandeiraCartaoToDescStr_Valores));
}

std::string modBCToStr(TdfeDeterminacaoBaseIcms t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kmodBCToStr_Codigos), std::span<const TdfeDeterminacaoBaseIcms>(tabelas::kmodBCToStr_Valores));
}

TdfeDeterminacaoBaseIcms StrTomodBC(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kmodBCToStr_Codigos), std::span<const TdfeDeterminacaoBaseIcms>(tabelas::kmodBCToStr_Valores));
}

std::string modBCSTToStr(TdfeDeterminacaoBaseIcmsST t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kmodBCSTToStr_Codigos), std::span<const TdfeDeterminacaoBaseIcmsST>(tabelas::kmodBCSTToStr_Valores));
}

// The ST variant has its own enum and codes. Nothing in the text tells it from a code for
// StrTomodBC, so mixing up the two readers could give a valid-looking value of the wrong kind.
TdfeDeterminacaoBaseIcmsST StrTomodBCST(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kmodBCSTToStr_Codigos), std::span<const TdfeDeterminacaoBaseIcmsST>(tabelas::kmodBCSTToStr_Valores));
}

std::string motDesICMSToStr(TdfeMotivoDesoneracaoICMS t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kmotDesICMSToStr_Codigos), std::span<const TdfeMotivoDesoneracaoICMS>(tabelas::kmotDesICMSToStr_Valores));
}

TdfeMotivoDesoneracaoICMS StrTomotDesICMS(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kmotDesICMSToStr_Codigos), std::span<const TdfeMotivoDesoneracaoICMS>(tabelas::kmotDesICMSToStr_Valores));
}

// The codes are kept as text and not built from the enumerator's number, so leading zeros in a
// table row are part of the code: "01" and "1" are different strings.
std::string CSTIPIToStr(TdfeCstIpi t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCSTIPIToStr_Codigos), std::span<const TdfeCstIpi>(tabelas::kCSTIPIToStr_Valores));
}

TdfeCstIpi StrToCSTIPI(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kCSTIPIToStr_Codigos), std::span<const TdfeCstIpi>(tabelas::kCSTIPIToStr_Valores));
}

std::string CRTToStr(TdfeCRT t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCRTToStr_Codigos), std::span<const TdfeCRT>(tabelas::kCRTToStr_Valores));
}

TdfeCRT StrToCRT(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kCRTToStr_Codigos), std::span<const TdfeCRT>(tabelas::kCRTToStr_Valores));
}

std::string indTotToStr(TdfeIndicadorTotal t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindTotToStr_Codigos), std::span<const TdfeIndicadorTotal>(tabelas::kindTotToStr_Valores));
}

TdfeIndicadorTotal StrToindTot(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kindTotToStr_Codigos), std::span<const TdfeIndicadorTotal>(tabelas::kindTotToStr_Valores));
}

std::string indProcToStr(TdfeIndicadorProcesso t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindProcToStr_Codigos), std::span<const TdfeIndicadorProcesso>(tabelas::kindProcToStr_Valores));
}

TdfeIndicadorProcesso StrToindProc(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kindProcToStr_Codigos), std::span<const TdfeIndicadorProcesso>(tabelas::kindProcToStr_Valores));
}

// Descriptive counterpart of indProcToStr with separate tables; StrToindProc reads the codes, not
// these descriptions.
std::string indProcToDescrStr(TdfeIndicadorProcesso t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindProcToDescrStr_Codigos), std::span<const TdfeIndicadorProcesso>(tabelas::kindProcToDescrStr_Valores));
}

std::string ISSQNcSitTribToStr(TdfeISSQNcSitTrib t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kISSQNcSitTribToStr_Codigos), std::span<const TdfeISSQNcSitTrib>(tabelas::kISSQNcSitTribToStr_Valores));
}

TdfeISSQNcSitTrib StrToISSQNcSitTrib(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kISSQNcSitTribToStr_Codigos), std::span<const TdfeISSQNcSitTrib>(tabelas::kISSQNcSitTribToStr_Valores));
}

std::string indISSToStr(TdfeindISS t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindISSToStr_Codigos), std::span<const TdfeindISS>(tabelas::kindISSToStr_Valores));
}

TdfeindISS StrToindISS(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kindISSToStr_Codigos), std::span<const TdfeindISS>(tabelas::kindISSToStr_Valores));
}

// PIS and COFINS have parallel functions but separate enums and tables, so an edit for one does
// not reach the other. A change that concerns both has to be made twice.
std::string indSomaPISSTToStr(TIndSomaPISST t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindSomaPISSTToStr_Codigos), std::span<const TIndSomaPISST>(tabelas::kindSomaPISSTToStr_Valores));
}

TIndSomaPISST StrToindSomaPISST(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kindSomaPISSTToStr_Codigos), std::span<const TIndSomaPISST>(tabelas::kindSomaPISSTToStr_Valores));
}

std::string indSomaCOFINSSTToStr(TIndSomaCOFINSST t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindSomaCOFINSSTToStr_Codigos), std::span<const TIndSomaCOFINSST>(tabelas::kindSomaCOFINSSTToStr_Valores));
}

TIndSomaCOFINSST StrToindSomaCOFINSST(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kindSomaCOFINSSTToStr_Codigos), std::span<const TIndSomaCOFINSST>(tabelas::kindSomaCOFINSSTToStr_Valores));
}

std::string tpAtoToStr(TtpAto t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::ktpAtoToStr_Codigos), std::span<const TtpAto>(tabelas::ktpAtoToStr_Valores));
}

TtpAto StrTotpAto(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::ktpAtoToStr_Codigos), std::span<const TtpAto>(tabelas::ktpAtoToStr_Valores));
}

std::string indImportToStr(TindImport t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindImportToStr_Codigos), std::span<const TindImport>(tabelas::kindImportToStr_Valores));
}

TindImport StrToindImport(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kindImportToStr_Codigos), std::span<const TindImport>(tabelas::kindImportToStr_Valores));
}

std::string motRedAdRemToStr(TmotRedAdRem t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kmotRedAdRemToStr_Codigos), std::span<const TmotRedAdRem>(tabelas::kmotRedAdRemToStr_Valores));
}

TmotRedAdRem StrTomotRedAdRem(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kmotRedAdRemToStr_Codigos), std::span<const TmotRedAdRem>(tabelas::kmotRedAdRemToStr_Valores));
}

std::string IndEscalaToStr(TdfeIndEscala t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kIndEscalaToStr_Codigos), std::span<const TdfeIndEscala>(tabelas::kIndEscalaToStr_Valores));
}

TdfeIndEscala StrToIndEscala(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kIndEscalaToStr_Codigos), std::span<const TdfeIndEscala>(tabelas::kIndEscalaToStr_Valores));
}

std::string TipoViaTranspToStr(TdfeTipoViaTransp t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTipoViaTranspToStr_Codigos), std::span<const TdfeTipoViaTransp>(tabelas::kTipoViaTranspToStr_Valores));
}

TdfeTipoViaTransp StrToTipoViaTransp(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTipoViaTranspToStr_Codigos), std::span<const TdfeTipoViaTransp>(tabelas::kTipoViaTranspToStr_Valores));
}

std::string TipoIntermedioToStr(TdfeTipoIntermedio t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTipoIntermedioToStr_Codigos), std::span<const TdfeTipoIntermedio>(tabelas::kTipoIntermedioToStr_Valores));
}

TdfeTipoIntermedio StrToTipoIntermedio(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTipoIntermedioToStr_Codigos), std::span<const TdfeTipoIntermedio>(tabelas::kTipoIntermedioToStr_Valores));
}

std::string modFreteToStr(TdfeModalidadeFrete t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kmodFreteToStr_Codigos), std::span<const TdfeModalidadeFrete>(tabelas::kmodFreteToStr_Valores));
}

TdfeModalidadeFrete StrTomodFrete(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kmodFreteToStr_Codigos), std::span<const TdfeModalidadeFrete>(tabelas::kmodFreteToStr_Valores));
}

// The freight descriptions exist in two sets for the same enum, this one and
// modFreteTabelaDescricao400. The function receives no layout version, so the caller has to choose
// the set that suits the document.
std::string modFreteTabelaDescricaoAte310(TdfeModalidadeFrete t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kmodFreteTabelaDescricaoAte310_Codigos), std::span<const TdfeModalidadeFrete>(tabelas::kmodFreteTabelaDescricaoAte310_Valores));
}

// Only the wording tables differ from modFreteTabelaDescricaoAte310; the code written by
// modFreteToStr does not depend on which of the two is used.
std::string modFreteTabelaDescricao400(TdfeModalidadeFrete t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kmodFreteTabelaDescricao400_Codigos), std::span<const TdfeModalidadeFrete>(tabelas::kmodFreteTabelaDescricao400_Valores));
}

std::string tpOPToStr(TdfeTipoOperacao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::ktpOPToStr_Codigos), std::span<const TdfeTipoOperacao>(tabelas::ktpOPToStr_Valores));
}

TdfeTipoOperacao StrTotpOP(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::ktpOPToStr_Codigos), std::span<const TdfeTipoOperacao>(tabelas::ktpOPToStr_Valores));
}

// Display text for the same enum that tpOPToStr turns into a code. Starting from a code takes two
// steps: StrTotpOP first, then this function once ok has been checked.
std::string VeiculosTipoOperStr(TdfeTipoOperacao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kVeiculosTipoOperStr_Codigos), std::span<const TdfeTipoOperacao>(tabelas::kVeiculosTipoOperStr_Valores));
}

std::string condVeicToStr(TdfeCondicaoVeiculo t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kcondVeicToStr_Codigos), std::span<const TdfeCondicaoVeiculo>(tabelas::kcondVeicToStr_Valores));
}

TdfeCondicaoVeiculo StrTocondVeic(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kcondVeicToStr_Codigos), std::span<const TdfeCondicaoVeiculo>(tabelas::kcondVeicToStr_Valores));
}

std::string VeiculosCondicaoStr(TdfeCondicaoVeiculo t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kVeiculosCondicaoStr_Codigos), std::span<const TdfeCondicaoVeiculo>(tabelas::kVeiculosCondicaoStr_Valores));
}

std::string tpArmaToStr(TdfeTipoArma t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::ktpArmaToStr_Codigos), std::span<const TdfeTipoArma>(tabelas::ktpArmaToStr_Valores));
}

TdfeTipoArma StrTotpArma(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::ktpArmaToStr_Codigos), std::span<const TdfeTipoArma>(tabelas::ktpArmaToStr_Valores));
}

std::string ArmaTipoStr(TdfeTipoArma t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kArmaTipoStr_Codigos), std::span<const TdfeTipoArma>(tabelas::kArmaTipoStr_Valores));
}

std::string TtpGuiaToStr(TtpGuia t) { return EnumeradoToStr2(t, std::span<const std::string_view>(TtpGuiaArrayStrings)); }

// Has no ok parameter, unlike StrTotpArma and its kind; an unknown text is dealt with through the
// message passed here, whose %s is the place for a value. TtpGuia is given as a template argument
// because none of the arguments mentions the enum, so it could not be deduced.
TtpGuia StrToTtpGuia(std::string_view s) {
  return StrToEnumeradoEstrito<TtpGuia>(s, TtpGuiaArrayStrings, "Valor string inválido para TtpGuia: %s");
}

std::string indMultaJurosToStr(TindMultaJuros t) { return EnumeradoToStr2(t, std::span<const std::string_view>(TindMultaJurosArrayStrings)); }

// Uses the same strings array as indMultaJurosToStr, with no separate value table to maintain. The
// order of that array alone ties texts to enumerators in both directions.
TindMultaJuros StrToindMultaJuros(std::string_view s) {
  return StrToEnumeradoEstrito<TindMultaJuros>(s, TindMultaJurosArrayStrings, "Valor string inválido para TindMultaJuros: %s");
}

std::string tpCompraGovToStr(TtpCompraGov t) { return EnumeradoToStr2(t, std::span<const std::string_view>(TtpCompraGovArrayStrings)); }

TtpCompraGov StrTotpCompraGov(std::string_view s) {
  return StrToEnumeradoEstrito<TtpCompraGov>(s, TtpCompraGovArrayStrings, "Valor string inválido para TtpCompraGov: %s");
}

std::string indPerecimentoToStr(TindPerecimento t) { return EnumeradoToStr2(t, std::span<const std::string_view>(TindPerecimentoArrayStrings)); }

// The message spells out the enum's name by hand, so renaming TindPerecimento would leave the old
// name in the error text without the compiler noticing.
TindPerecimento StrToindPerecimento(std::string_view s) {
  return StrToEnumeradoEstrito<TindPerecimento>(s, TindPerecimentoArrayStrings, "Valor string inválido para TindPerecimento: %s");
}

// Takes a plain number rather than an enum, so values outside the table can arrive; the last
// argument is the text supplied for them. Its gender follows the Portuguese noun, which is why
// some of the functions below use "NÃO DEFINIDA".
std::string VeiculosRestricaoStr(int32_t iRestricao) {
  return TextoPorNumero(iRestricao, tabelas::kVeiculosRestricaoStr_Textos, "NÃO DEFINIDO");
}

// The colour arrives as text but goes through the helper for numbers held in text, unlike
// VeiculosVinStr, which uses the one for plain text keys. The two helpers should not be swapped
// without checking the key type of the table.
std::string VeiculosCorDENATRANStr(std::string_view sCorDENATRAN) {
  return TextoPorNumeroEmTexto(sCorDENATRAN, tabelas::kVeiculosCorDENATRANStr_Textos, "NÃO DEFINIDA");
}

std::string VeiculosVinStr(std::string_view sVin) {
  return TextoPorTexto(sVin, tabelas::kVeiculosVinStr_Textos, "NÃO DEFINIDA");
}

std::string VeiculosEspecieStr(int32_t iEspecie) {
  return TextoPorNumero(iEspecie, tabelas::kVeiculosEspecieStr_Textos, "NÃO DEFINIDA");
}

std::string VeiculosTipoStr(int32_t iTipoVeic) {
  return TextoPorNumero(iTipoVeic, tabelas::kVeiculosTipoStr_Textos, "NÃO DEFINIDO");
}

// Returns the fallback text instead of reporting failure, so a caller cannot tell an unknown fuel
// from a known one except by comparing with "NÃO DEFINIDO".
std::string VeiculosCombustivelStr(std::string_view sTpComb) {
  return TextoPorNumeroEmTexto(sTpComb, tabelas::kVeiculosCombustivelStr_Textos, "NÃO DEFINIDO");
}

}  // namespace vx::invoice
