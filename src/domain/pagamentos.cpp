/*
 * Sums the cheques of a payment entry and converts a cheque's situation to and from its letter
 * through one shared table, so both directions agree.
 */
#include "domain/pagamentos.h"

#include <array>
#include <utility>

namespace vx::domain {

namespace {

// The size must match the rows: a spare one would hold a null letter, which cannot be compared
// with a string.
constexpr std::array<std::pair<TEnumSituacaoCheque, const char*>, 12> kLetras = {{
    {scADepositar, "A"},
    {scCancelado, "X"},
    {scCobrado, "B"},
    {scCompensado, "C"},
    {scCustodiado, "U"},
    {scDepositado, "D"},
    {scCustArquivo, "G"},
    {scDevolvido, "V"},
    {scIncobravel, "I"},
    {scPreDescontado, "P"},
    {screservado, "R"},
    {scSubstituido, "S"},
}};

}  // namespace

Currency TLancamentoFinanceiroCheques::GetValorTotalCheques() const {
  Currency total;
  if (!FCheques) return total;
  // Null entries are skipped: 10.00, null and 5.50 give 15.50.
  for (const auto& cheque : *FCheques)
    if (cheque) total += cheque->Valor();
  return total;
}

std::string TCheque::SituacaoChequeStr() const {
  for (const auto& [situacao, letra] : kLetras)
    if (situacao == FSituacaoCheque) return letra;
  return {};
}

void TCheque::SetSituacaoChequeStr(const std::string& Value) {
  for (const auto& [situacao, letra] : kLetras)
    if (Value == letra) FSituacaoCheque = situacao;
}

}  // namespace vx::domain
