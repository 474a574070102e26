// generated from tools/gen/nfe_vocab data (dfe_codigos.json); edit the data and run tools/gen/nfe_vocab/generate.py, not this file
#include "invoice/vocab/dfe_codigos.h"

namespace vx::invoice {

// Like the other writers here, it hands a codes list and a values list to EnumeradoToStr, which
// searches by value and not by ordinal: tiNFCe is found in the fifth pair and gives "4".
std::string TpImpToStr(TdfeTipoImpressao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTpImpToStr_Codigos), std::span<const TdfeTipoImpressao>(tabelas::kTpImpToStr_Valores));
}

// Uses the same two lists as TpImpToStr in the other direction. "7" equals no code, so ok becomes
// false and the result is tiSemGeracao.
TdfeTipoImpressao StrToTpImp(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTpImpToStr_Codigos), std::span<const TdfeTipoImpressao>(tabelas::kTpImpToStr_Valores));
}

// teSVCAN has ordinal 5 and gives "6", the text in its pair.
std::string TpEmisToStr(TdfeTipoEmissao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTpEmisToStr_Codigos), std::span<const TdfeTipoEmissao>(tabelas::kTpEmisToStr_Valores));
}

// ok is assigned on both outcomes, so the caller need not set it first. "0" is not a code and
// gives teNormal with ok false.
TdfeTipoEmissao StrToTpEmis(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTpEmisToStr_Codigos), std::span<const TdfeTipoEmissao>(tabelas::kTpEmisToStr_Valores));
}

std::string TpAmbToStr(TdfeTipoAmbiente t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTpAmbToStr_Codigos), std::span<const TdfeTipoAmbiente>(tabelas::kTpAmbToStr_Valores));
}

// A text other than "1" or "2" gives taProducao with ok false, so a caller that ignores ok goes on
// with taProducao.
TdfeTipoAmbiente StrToTpAmb(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTpAmbToStr_Codigos), std::span<const TdfeTipoAmbiente>(tabelas::kTpAmbToStr_Valores));
}

std::string procEmiToStr(TdfeProcessoEmissao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kprocEmiToStr_Codigos), std::span<const TdfeProcessoEmissao>(tabelas::kprocEmiToStr_Valores));
}

// The text is not trimmed: "3" after a leading space equals no code and gives
// peAplicativoContribuinte with ok false.
TdfeProcessoEmissao StrToprocEmi(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kprocEmiToStr_Codigos), std::span<const TdfeProcessoEmissao>(tabelas::kprocEmiToStr_Valores));
}

std::string tpNFToStr(TdfeTipoNFe t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::ktpNFToStr_Codigos), std::span<const TdfeTipoNFe>(tabelas::ktpNFToStr_Valores));
}

// "2" gives tnEntrada with ok false, the same value that a valid "0" gives; only ok tells the two
// apart.
TdfeTipoNFe StrToTpNF(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::ktpNFToStr_Codigos), std::span<const TdfeTipoNFe>(tabelas::ktpNFToStr_Valores));
}

// inNaoContribuinte gives "9", which comes from its pair and cannot be computed from its ordinal,
// 2.
std::string indIEDestToStr(TdfeindIEDest t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindIEDestToStr_Codigos), std::span<const TdfeindIEDest>(tabelas::kindIEDestToStr_Valores));
}

TdfeindIEDest StrToindIEDest(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kindIEDestToStr_Codigos), std::span<const TdfeindIEDest>(tabelas::kindIEDestToStr_Valores));
}

std::string indIncentivoToStr(TdfeindIncentivo t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindIncentivoToStr_Codigos), std::span<const TdfeindIncentivo>(tabelas::kindIncentivoToStr_Valores));
}

// "2" means iiNao here, while StrToTIndicador reads tiNao from "0". A "0" given to this reader
// yields iiSim with ok false.
TdfeindIncentivo StrToindIncentivo(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kindIncentivoToStr_Codigos), std::span<const TdfeindIncentivo>(tabelas::kindIncentivoToStr_Valores));
}

std::string tpIntegraToStr(TtpIntegra t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::ktpIntegraToStr_Codigos), std::span<const TtpIntegra>(tabelas::ktpIntegraToStr_Valores));
}

// An unknown code such as "3" gives tiNaoInformado, the value of the first pair, with ok false.
TtpIntegra StrTotpIntegra(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::ktpIntegraToStr_Codigos), std::span<const TtpIntegra>(tabelas::ktpIntegraToStr_Valores));
}

// tiSim has ordinal 0 and gives "1"; tiNao has ordinal 1 and gives "0". Writing the ordinal itself
// would swap the two answers.
std::string TIndicadorToStr(TIndicador t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTIndicadorToStr_Codigos), std::span<const TIndicador>(tabelas::kTIndicadorToStr_Valores));
}

// "S" is not a code here: the result is tiSim, but only as the fallback, with ok false.
TIndicador StrToTIndicador(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTIndicadorToStr_Codigos), std::span<const TIndicador>(tabelas::kTIndicadorToStr_Valores));
}

std::string TIndicadorExToStr(TIndicadorEx t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTIndicadorExToStr_Codigos), std::span<const TIndicadorEx>(tabelas::kTIndicadorExToStr_Valores));
}

// Falls back to tieNenhum, unlike StrToTIndicador, whose fallback is tiSim.
TIndicadorEx StrToTIndicadorEx(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTIndicadorExToStr_Codigos), std::span<const TIndicadorEx>(tabelas::kTIndicadorExToStr_Valores));
}

std::string OrigToStr(TdfeOrigemMercadoria t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kOrigToStr_Codigos), std::span<const TdfeOrigemMercadoria>(tabelas::kOrigToStr_Valores));
}

// The fallback is oeNacional, which is in the first pair, and not oeVazio, which is in the last.
TdfeOrigemMercadoria StrToOrig(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kOrigToStr_Codigos), std::span<const TdfeOrigemMercadoria>(tabelas::kOrigToStr_Valores));
}

std::string CSOSNIcmsToStr(TdfeCSOSNIcms t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCSOSNIcmsToStr_Codigos), std::span<const TdfeCSOSNIcms>(tabelas::kCSOSNIcmsToStr_Valores));
}

// "103" gives csosn103, although CSOSNToStrTagPos gives "102" for that value; this reader works
// with the full codes and not with the groups.
TdfeCSOSNIcms StrToCSOSNIcms(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kCSOSNIcmsToStr_Codigos), std::span<const TdfeCSOSNIcms>(tabelas::kCSOSNIcmsToStr_Valores));
}

// Several values collapse into one text: csosn103, csosn300 and csosn400 give "102", as csosn102
// does. The value cannot be recovered from such a result.
std::string CSOSNToStrTagPos(TdfeCSOSNIcms t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCSOSNToStrTagPos_Codigos), std::span<const TdfeCSOSNIcms>(tabelas::kCSOSNToStrTagPos_Valores));
}

// Groups the values just as CSOSNToStrTagPos does but with other texts: csosn203 gives "202" there
// and "10f" here.
std::string CSOSNToStrID(TdfeCSOSNIcms t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCSOSNToStrID_Codigos), std::span<const TdfeCSOSNIcms>(tabelas::kCSOSNToStrID_Valores));
}

// Writes from its own codes list, not from the one StrToCSTICMS reads. cstPart10 gives "10", the
// same text as cst10.
std::string CSTICMSToStr(TdfeCSTIcms t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCSTICMSToStr_Codigos), std::span<const TdfeCSTIcms>(tabelas::kCSTICMSToStr_Valores));
}

// "10part" gives cstPart10 and "10" gives cst10. Reading back a text made by CSTICMSToStr can
// therefore change the value: cstRep60 is written "60" and read as cst60.
TdfeCSTIcms StrToCSTICMS(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kStrToCSTICMS_Codigos), std::span<const TdfeCSTIcms>(tabelas::kStrToCSTICMS_Valores));
}

// cst40, cst41 and cst50 all give "06". A value without a pair, such as cst45, gives the empty
// text.
std::string CSTICMSToStrTagPos(TdfeCSTIcms t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCSTICMSToStrTagPos_Codigos), std::span<const TdfeCSTIcms>(tabelas::kCSTICMSToStrTagPos_Valores));
}

// Gives a whole description in place of a code, and the word VAZIO for cstVazio.
std::string CSTICMSToStrTagPosText(TdfeCSTIcms t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCSTICMSToStrTagPosText_Codigos), std::span<const TdfeCSTIcms>(tabelas::kCSTICMSToStrTagPosText_Valores));
}

// pis49 is the tenth enumerator, ordinal 9, and gives "49".
std::string CSTPISToStr(TdfeCstPis t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCSTPISToStr_Codigos), std::span<const TdfeCstPis>(tabelas::kCSTPISToStr_Valores));
}

// Both digits are needed: "1" is not "01", and it gives pis01 only as the fallback, with ok false.
TdfeCstPis StrToCSTPIS(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kCSTPISToStr_Codigos), std::span<const TdfeCstPis>(tabelas::kCSTPISToStr_Valores));
}

std::string CSTCOFINSToStr(TdfeCstCofins t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCSTCOFINSToStr_Codigos), std::span<const TdfeCstCofins>(tabelas::kCSTCOFINSToStr_Valores));
}

// "48" falls in the gap between "09" and "49" and gives cof01 with ok false.
TdfeCstCofins StrToCSTCOFINS(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kCSTCOFINSToStr_Codigos), std::span<const TdfeCstCofins>(tabelas::kCSTCOFINSToStr_Valores));
}

// RTRegimeNormal stands in two pairs, "0" and "3". EnumeradoToStr keeps the last match, so the
// text written is "3".
std::string RegTribToStr(TdfeRegTrib t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kRegTribToStr_Codigos), std::span<const TdfeRegTrib>(tabelas::kRegTribToStr_Valores));
}

// "0" and "3" both give RTRegimeNormal, so a "0" that is read and written again becomes "3". An
// unknown "2" gives RTRegimeNormal as well, with ok false.
TdfeRegTrib StrToRegTrib(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kRegTribToStr_Codigos), std::span<const TdfeRegTrib>(tabelas::kRegTribToStr_Valores));
}

// RTISSNenhum, the last enumerator, gives "0"; the others give their ordinal plus one, so
// RTISSMEI, ordinal 4, gives "5".
std::string RegTribISSQNToStr(TdfeRegTribISSQN t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kRegTribISSQNToStr_Codigos), std::span<const TdfeRegTribISSQN>(tabelas::kRegTribISSQNToStr_Valores));
}

TdfeRegTribISSQN StrToRegTribISSQN(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kRegTribISSQNToStr_Codigos), std::span<const TdfeRegTribISSQN>(tabelas::kRegTribISSQNToStr_Valores));
}

std::string indRatISSQNToStr(TdfeindRatISSQN t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindRatISSQNToStr_Codigos), std::span<const TdfeindRatISSQN>(tabelas::kindRatISSQNToStr_Valores));
}

// Letter case is ignored, so "n" gives irNao just as "N" does.
TdfeindRatISSQN StrToindRatISSQN(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kindRatISSQNToStr_Codigos), std::span<const TdfeindRatISSQN>(tabelas::kindRatISSQNToStr_Valores));
}

std::string indRegraToStr(TdfeindRegra t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kindRegraToStr_Codigos), std::span<const TdfeindRegra>(tabelas::kindRegraToStr_Valores));
}

// A digit such as "1" is not a code of this type and gives irArredondamento with ok false.
TdfeindRegra StrToindRegra(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kindRegraToStr_Codigos), std::span<const TdfeindRegra>(tabelas::kindRegraToStr_Valores));
}

// mpBoletoBancario has ordinal 9 and gives "15", because the codes skip numbers.
std::string CodigoMPToStr(TdfeCodigoMP t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCodigoMPToStr_Codigos), std::span<const TdfeCodigoMP>(tabelas::kCodigoMPToStr_Valores));
}

// "14" has no pair, so it gives mpDinheiro with ok false.
TdfeCodigoMP StrToCodigoMP(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kCodigoMPToStr_Codigos), std::span<const TdfeCodigoMP>(tabelas::kCodigoMPToStr_Valores));
}

// Runs the same search over a list of Portuguese descriptions: mpCheque gives "Cheque" here and
// "02" from CodigoMPToStr.
std::string CodigoMPToDescricao(TdfeCodigoMP t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kCodigoMPToDescricao_Codigos), std::span<const TdfeCodigoMP>(tabelas::kCodigoMPToDescricao_Valores));
}

std::string TpRodadoToStr(TpcteTipoRodado t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTpRodadoToStr_Codigos), std::span<const TpcteTipoRodado>(tabelas::kTpRodadoToStr_Valores));
}

// "3" lacks the leading zero of "03", so it gives trNaoAplicavel with ok false and not
// trCavaloMecanico.
TpcteTipoRodado StrToTpRodado(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTpRodadoToStr_Codigos), std::span<const TpcteTipoRodado>(tabelas::kTpRodadoToStr_Valores));
}

std::string TpCarroceriaToStr(TpcteTipoCarroceria t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTpCarroceriaToStr_Codigos), std::span<const TpcteTipoCarroceria>(tabelas::kTpCarroceriaToStr_Valores));
}

// "06" is a code for StrToTpRodado but not here, where the list ends at "05"; it gives
// tcNaoAplicavel with ok false.
TpcteTipoCarroceria StrToTpCarroceria(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTpCarroceriaToStr_Codigos), std::span<const TpcteTipoCarroceria>(tabelas::kTpCarroceriaToStr_Valores));
}

std::string UnidTranspToStr(TdfeUnidTransp t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kUnidTranspToStr_Codigos), std::span<const TdfeUnidTransp>(tabelas::kUnidTranspToStr_Valores));
}

// "0" is unknown, since the codes run from "1" to "7"; it gives utRodoTracao with ok false.
TdfeUnidTransp StrToUnidTransp(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kUnidTranspToStr_Codigos), std::span<const TdfeUnidTransp>(tabelas::kUnidTranspToStr_Valores));
}

std::string UnidCargaToStr(TdfeUnidCarga t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kUnidCargaToStr_Codigos), std::span<const TdfeUnidCarga>(tabelas::kUnidCargaToStr_Valores));
}

TdfeUnidCarga StrToUnidCarga(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kUnidCargaToStr_Codigos), std::span<const TdfeUnidCarga>(tabelas::kUnidCargaToStr_Valores));
}

std::string TpPropToStr(TpcteProp t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTpPropToStr_Codigos), std::span<const TpcteProp>(tabelas::kTpPropToStr_Valores));
}

// "0" is a real code here and gives tpTACAgregado with ok true; "3" gives the same value with ok
// false.
TpcteProp StrToTpProp(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTpPropToStr_Codigos), std::span<const TpcteProp>(tabelas::kTpPropToStr_Valores));
}

std::string UnidMedToStr(TUnidMed t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kUnidMedToStr_Codigos), std::span<const TUnidMed>(tabelas::kUnidMedToStr_Valores));
}

// An unknown unit comes back as uM3 with ok false, so a quantity must not be paired with the
// result before ok is checked.
TUnidMed StrToUnidMed(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kUnidMedToStr_Codigos), std::span<const TUnidMed>(tabelas::kUnidMedToStr_Valores));
}

std::string TpModalToStr(TpcteModal t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTpModalToStr_Codigos), std::span<const TpcteModal>(tabelas::kTpModalToStr_Valores));
}

// "1" fails because the codes have two digits; the result is mdRodoviario, the same as for "01",
// but ok is false.
TpcteModal StrToTpModal(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTpModalToStr_Codigos), std::span<const TpcteModal>(tabelas::kTpModalToStr_Valores));
}

std::string TpNavegacaoToStr(TTipoNavegacao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTpNavegacaoToStr_Codigos), std::span<const TTipoNavegacao>(tabelas::kTpNavegacaoToStr_Valores));
}

// "1" gives tnCabotagem; "01" equals neither code and gives tnInterior with ok false.
TTipoNavegacao StrToTpNavegacao(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTpNavegacaoToStr_Codigos), std::span<const TTipoNavegacao>(tabelas::kTpNavegacaoToStr_Valores));
}

}  // namespace vx::invoice
