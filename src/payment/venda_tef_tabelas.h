// generated from tools/gen/tef data (status_venda.tsv, tipos_pagamento.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#pragma once
// The states of the card payment sale record (stored as their value) and the payment kind
// codes of its payment type.
#include <array>
#include <cstdint>
#include <string_view>

namespace vx::payment {

enum TStatusVenda : int32_t {
  stsLivre = 0,
  stsIniciada = 1,
  stsEmPagamento = 2,
  stsCancelada = 3,
  stsAguardandoTEF = 4,
  stsOperacaoTEF = 5,
  stsFinalizada = 6,
  stsNaoInicializado = 7,
};
// The state's name, as the log writes it; empty outside the enumeration.
inline std::string_view NomeStatusVenda(TStatusVenda pStatus) {
  constexpr std::string_view nomes[] = {"stsLivre", "stsIniciada", "stsEmPagamento", "stsCancelada", "stsAguardandoTEF", "stsOperacaoTEF", "stsFinalizada", "stsNaoInicializado"};
  const auto i = static_cast<int32_t>(pStatus);
  return i >= 0 && i < 8 ? nomes[i] : std::string_view{};
}

struct TTipoPagamentoTEF {
  std::string_view Codigo;
  std::string_view Descricao;
};

inline constexpr std::array<TTipoPagamentoTEF, 6> kTiposPagamentoTEF = {{
    TTipoPagamentoTEF{"01", "Dinheiro"},
    TTipoPagamentoTEF{"02", "Cheque"},
    TTipoPagamentoTEF{"03", "Cartão de Crédito"},
    TTipoPagamentoTEF{"04", "Cartão de Débito"},
    TTipoPagamentoTEF{"05", "Carteira Digital"},
    TTipoPagamentoTEF{"99", "Outros"},
}};

// The payment type of a cleared record.
inline constexpr std::string_view kTipoPagamentoInicial = kTiposPagamentoTEF[0].Codigo;

}  // namespace vx::payment
