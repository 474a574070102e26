// generated from tools/gen/nfe_vocab data (eventos.json); edit the data and run tools/gen/nfe_vocab/generate.py, not this file
#include "invoice/vocab/eventos.h"

namespace vx::invoice {

// Passes the code table alone, without a list of enumerators, so entry n must belong to the
// enumerator with ordinal n: teCCe is 1 and entry 1 is 110110.
std::string TpEventoToStr(TdfeTpEvento t) { return EnumeradoToStr2(t, std::span<const std::string_view>(TdfeTpEventoString)); }

std::string TpEventoToDescStr(TdfeTpEvento t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTpEventoToDescStr_Codigos), std::span<const TdfeTpEvento>(tabelas::kTpEventoToDescStr_Valores));
}

// Uses its own NF-e lists instead of reversing the table of TpEventoToStr, where some codes occur
// twice: 110112 stands there for both teEncerramento and teCancSubst, while these lists pair it
// with teCancSubst only. ok is handed on by reference and not touched here.
TdfeTpEvento StrToTpEventoNFe(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kStrToTpEventoNFe_Codigos), std::span<const TdfeTpEvento>(tabelas::kStrToTpEventoNFe_Valores));
}

std::string TipoAutorToStr(TdfeTipoAutor t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kTipoAutorToStr_Codigos), std::span<const TdfeTipoAutor>(tabelas::kTipoAutorToStr_Valores));
}

// Shares both tables with TipoAutorToStr, so a pair changed there changes writing and reading
// together.
TdfeTipoAutor StrToTipoAutor(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kTipoAutorToStr_Codigos), std::span<const TdfeTipoAutor>(tabelas::kTipoAutorToStr_Valores));
}

std::string AutorizacaoToStr(TAutorizacao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kAutorizacaoToStr_Codigos), std::span<const TAutorizacao>(tabelas::kAutorizacaoToStr_Valores));
}

TAutorizacao StrToAutorizacao(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kAutorizacaoToStr_Codigos), std::span<const TAutorizacao>(tabelas::kAutorizacaoToStr_Valores));
}

std::string tpMotivoToStr(TtpMotivo t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::ktpMotivoToStr_Codigos), std::span<const TtpMotivo>(tabelas::ktpMotivoToStr_Valores));
}

TtpMotivo StrTotpMotivo(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::ktpMotivoToStr_Codigos), std::span<const TtpMotivo>(tabelas::ktpMotivoToStr_Valores));
}

std::string IndOperacaoToStr(TdfeIndOperacao t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kIndOperacaoToStr_Codigos), std::span<const TdfeIndOperacao>(tabelas::kIndOperacaoToStr_Valores));
}

TdfeIndOperacao StrToIndOperacao(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kIndOperacaoToStr_Codigos), std::span<const TdfeIndOperacao>(tabelas::kIndOperacaoToStr_Valores));
}

std::string SchemaNFeToStr(TSchemaNFe t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kSchemaNFeToStr_Codigos), std::span<const TSchemaNFe>(tabelas::kSchemaNFeToStr_Valores));
}

// Takes the same enum as SchemaNFeToStr but draws on a table that holds 19 of its 35 kinds, those
// of single events: schEnvCCe is paired with e110110 here and with EnvCCe there.
std::string SchemaEventoToStr(TSchemaNFe t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kSchemaEventoToStr_Codigos), std::span<const TSchemaNFe>(tabelas::kSchemaEventoToStr_Valores));
}

std::string LayOutToServico(TLayOut t) {
  return EnumeradoToStr(t, std::span<const std::string_view>(tabelas::kLayOutToServico_Codigos), std::span<const TLayOut>(tabelas::kLayOutToServico_Valores));
}

// Three layouts share the text RecepcaoEvento in this table, so that name alone does not tell
// LayNFeCCe, LayNFeEvento and LayNFeEventoAN apart.
TLayOut ServicoToLayOut(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kLayOutToServico_Codigos), std::span<const TLayOut>(tabelas::kLayOutToServico_Valores));
}

// Indexes the table directly with no range check, so t must be a declared enumerator, 0 to 19.
// LayNfeConsulta is 4 and yields schconsSitNFe.
TSchemaNFe LayOutToSchema(TLayOut t) { return tabelas::kLayOutToSchema_Destinos[static_cast<std::size_t>(t)]; }

TSituacaoDFe StrToSituacaoDFe(bool& ok, std::string_view s) {
  return StrToEnumerado(ok, s, std::span<const std::string_view>(tabelas::kStrToSituacaoDFe_Codigos), std::span<const TSituacaoDFe>(tabelas::kStrToSituacaoDFe_Valores));
}

}  // namespace vx::invoice
