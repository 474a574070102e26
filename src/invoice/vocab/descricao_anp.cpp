/*
 * Looks up an ANP product description by binary search in the code-sorted table and returns it as
 * a string of its own.
 */
#include "invoice/vocab/descricao_anp.h"

#include <algorithm>

#include "invoice/vocab/anp_dados.h"

namespace vx::invoice {

std::string GetDescricaoANP(int64_t codigo) {
  const auto& tabela = anp::kProdutosANP;
  auto it = std::lower_bound(tabela.begin(), tabela.end(), codigo,
                             [](const anp::ProdutoANP& p, int64_t c) { return p.codigo < c; });
  // lower_bound gives the first code not below the one asked for: 210101002 lands on 210203001,
  // and the inequality turns that into the empty text.
  if (it == tabela.end() || it->codigo != codigo) return {};
  return std::string(it->descricao);
}

}  // namespace vx::invoice
