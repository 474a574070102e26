/*
 * Computes the cash closing's totals from its list of counts and the codes of a Z reduction's
 * totalisers from their kind and rate. The three totals share one summing loop and differ only in
 * the amount they pick, so they always cover the same counts.
 */
#include "domain/caixa.h"

#include "core/functions.h"
#include "platform/exception.h"

namespace vx::domain {

namespace {

// Bank titles, booklets and pendencies do not pass through the drawer.
bool PassaPeloCaixa(const TContagem& c) {
  return c.TipoMeio() != enums::tmBoleto && c.TipoMeio() != enums::tmCarteiraCarne &&
         c.TipoMeio() != enums::tmPendencia;
}

// A missing list sums to zero and null entries are skipped.
template <class Valor>
Currency SomaContagens(const TVexollList<TContagem>* pContagens, Valor pValor) {
  Currency total;
  if (!pContagens) return total;
  for (const auto& c : *pContagens)
    if (c && PassaPeloCaixa(*c)) total += pValor(*c);
  return total;
}

}  // namespace

Currency TFechaCaixa::TotalValorApurado() const {
  return SomaContagens(FCaixaContagens.get(), [](const TContagem& c) { return c.ValorApurado(); });
}

Currency TFechaCaixa::TotalValorCancelado() const {
  return SomaContagens(FCaixaContagens.get(), [](const TContagem& c) { return c.ValorCancelado(); });
}

Currency TFechaCaixa::TotalValorContado() const {
  return SomaContagens(FCaixaContagens.get(), [](const TContagem& c) { return c.ValorContado(); });
}

TContagem::TContagem(const core::TVexollKey& pChave, const std::shared_ptr<TVexollObject>& pFechaCaixa)
    : TVexollObject(pChave.ToString()) {
  // Checked here because FFechaCaixa is a weak reference, which could not later tell a closing
  // never given from one already released.
  if (!pFechaCaixa) throw platform::Exception("TContagem.Create - Fechamento de caixa não informado");
  FFechaCaixa = pFechaCaixa;
}

std::string TReducaoZTotalizador::Totali() const {
  // A rate of 7% has the raw value 70000; divided by 100 it is 700, padded to "0700". 18% gives
  // "1800".
  if (FTipo == "T" || FTipo == "S") {
    // Hundredths of a percent, the rest cut off.
    return core::LPad(std::to_string(FAliquota.Raw() / 100), '0', 4);
  }
  static constexpr struct {
    const char* Tipo;
    const char* Codigo;
  } kCodigos[] = {{"F", "SUBS"}, {"I", "ISEN"}, {"N", "NAOT"}, {"C", "CANC"}, {"DT", "DESC"}, {"AT", "ACRE"}};
  for (const auto& c : kCodigos)
    if (FTipo == c.Tipo) return c.Codigo;
  return {};
}

// Kinds with a fixed code in Totali, such as "F" or "DT", all fall to "O".
std::string TReducaoZTotalizador::Tiptot() const {
  if (FTipo == "T") return "M";
  if (FTipo == "S") return "S";
  return "O";
}

}  // namespace vx::domain
