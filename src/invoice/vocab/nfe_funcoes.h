#pragma once
// NF-e codes: the generated tables with the conversions that add a rule to a table.
#include <string>
#include <string_view>

#include "invoice/vocab/dfe_funcoes.h"
#include "invoice/vocab/nfe_codigos.h"

namespace vx::invoice {

// The layout version of a number; ok is always true. Below 3.0 (or not a number) is 2.00;
// the double nearest 3.1 already counts as 3.10.
TdfeVersaoDF DblToVersaoDF(bool& ok, double d);

// `xPag` itself for `fpOutro` with a non-empty `xPag`; otherwise the printed name.
std::string FormaPagamentoToDescricao(TdfeFormaPagamento t, std::string_view xPag = {});

// The DANFE wording of a freight mode, which changed with layout 4.00.
std::string modFreteToDesStr(TdfeModalidadeFrete t, TdfeVersaoDF versao);

}  // namespace vx::invoice
