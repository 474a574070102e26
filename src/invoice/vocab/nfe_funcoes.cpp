#include "invoice/vocab/nfe_funcoes.h"

namespace vx::invoice {

TdfeVersaoDF DblToVersaoDF(bool& ok, double d) {
  ok = true;
  // 3.1 has no exact double: the bound is taken in extended precision, so that the double
  // written as 3.1 (a little above it) is version 3.10, as the layout number means.
  if (d >= 4.0) return TdfeVersaoDF::ve400;
  if (static_cast<long double>(d) >= 3.1L) return TdfeVersaoDF::ve310;
  if (d >= 3.0) return TdfeVersaoDF::ve300;
  return TdfeVersaoDF::ve200;
}

std::string FormaPagamentoToDescricao(TdfeFormaPagamento t, std::string_view xPag) {
  if (t == TdfeFormaPagamento::fpOutro && !xPag.empty()) return std::string(xPag);
  return FormaPagamentoTabelaDescricao(t);
}

std::string modFreteToDesStr(TdfeModalidadeFrete t, TdfeVersaoDF versao) {
  return versao == TdfeVersaoDF::ve400 ? modFreteTabelaDescricao400(t) : modFreteTabelaDescricaoAte310(t);
}

}  // namespace vx::invoice
