/*
 * Checks the document an item is attached to, and works out the item's net value, rates and ISS
 * reduction from the stored fields each time it is asked. Amounts are taken by magnitude, so a
 * stored sign changes no result. The back link to the document is weak, and the net value follows
 * it on every call to learn whether the operation is an import.
 */
#include "domain/docemitido_item.h"

#include "domain/docemitido.h"
#include "domain/frete.h"
#include "platform/exception.h"
#include "validation/validador.h"

namespace vx::domain {

TDocEmitidoItem::TDocEmitidoItem(const std::string& pChave, const std::shared_ptr<TVexollObject>& pDocEmitido)
    : TVexollObject(pChave) {
  if (pDocEmitido && !std::dynamic_pointer_cast<TDocEmitido>(pDocEmitido))
    throw platform::Exception("Classe Inválida esperado TDocEmitido");
  FDocEmitido = pDocEmitido;
}

Currency TDocEmitidoItem::DescontoAcrescimoTotal() const {
  return Abs(FAcrescimo) + Abs(FDocAcrescimoRateado) - Abs(FDesconto) - Abs(FDocDescontoRateado);
}

Currency TDocEmitidoItem::ValorLiquidoRateado() const {
  Currency valor = Abs(FValorTotalSemIPI) - Abs(FDocDescontoRateado) + Abs(FDocAcrescimoRateado) - Abs(FDesconto) +
                   Abs(FAcrescimo) + Abs(FValorIPI);
  bool importacao = false;
  // With no document, or one already freed, the cast yields null and the line counts as not an
  // import, so ST and FCP-ST are added.
  if (auto doc = std::dynamic_pointer_cast<TDocEmitido>(DocEmitido()))
    importacao = doc->NaturezaFiscal() && doc->NaturezaFiscal()->TipNat() == enums::TEnumTipoNatureza_Importacao;
  if (importacao)
    valor += Abs(FValorICMS) + Abs(FValorFrete) + Abs(FValorSeguro) + Abs(FOutrasTaxas);
  else
    valor += Abs(FValorFrete) + Abs(FValorSeguro) + Abs(FValorST) + Abs(FOutrasTaxas) + Abs(FValorFcpST);
  return ArredondaMoeda(valor, 2);
}

Currency TDocEmitidoItem::AliqICMSUFDestDecimal() const {
  // Every stored rate is a percentage: a rate between 1 and 2 is 1 to 2 %, never a factor.
  return FAliquotaICMS_UFDestino > Currency() ? FatorDoPercentual(FAliquotaICMS_UFDestino) : Currency();
}

Currency TDocEmitidoItem::AliquotaIPIDecimal() const {
  return FAliquotaIPI > Currency() ? FatorDoPercentual(FAliquotaIPI) : Currency();
}

Currency TDocEmitidoItem::ValorReducaoBaseISS() const {
  if (FAliquotaReducaoISS <= Currency()) return {};
  // With 100.00 without IPI, 10.00 of IPI and a 40 % rate the result is 44.00.
  return PercentualDe(Abs(FValorTotalSemIPI) + Abs(FValorIPI), FAliquotaReducaoISS, 2);
}

std::string TDocEmitidoItem::EAN() const {
  if (core::Trim(FEAN).empty() || !validation::ValidarGTIN(FEAN).empty()) return {};
  return FEAN;
}

bool TDocEmitidoItem::Promocional() const {
  // The flag decides alone, even when there is no promotion.
  if (FPromocional) return true;
  if (!FPromocao) return false;
  const std::string chave = core::Trim(FPromocao->Chave());
  return !chave.empty() && chave != "F";
}

}  // namespace vx::domain
