/*
 * Turns campaign and coupon values already read from a transaction into domain objects, through
 * two process-wide seams that the campaign engine can fill; until it does, the values are kept
 * unchanged in records of the loaders' own.
 */
#include "transactions/campanha_item.h"

namespace vx::transactions {

platform::Seam<TFabricaCampanhaItem>& FabricaCampanhaItem() {
  // Built on the first call and shared by all later ones, so filling the seam affects every entry
  // made afterwards.
  static platform::Seam<TFabricaCampanhaItem> fabrica("Fábrica de campanhas dos itens não disponível.");
  return fabrica;
}

std::shared_ptr<domain::ICampanhaDeDescontoDocumentoItemCampanha> NovaCampanhaItem(const TCampanhaItemLida& pDados) {
  return FabricaCampanhaItem().CallOr(
      [](const TCampanhaItemLida& d) -> std::shared_ptr<domain::ICampanhaDeDescontoDocumentoItemCampanha> {
        return std::make_shared<TCampanhaItemLidaRegistro>(d);
      },
      pDados);
}

platform::Seam<TFabricaCupomDeDesconto>& FabricaCupomDeDesconto() {
  static platform::Seam<TFabricaCupomDeDesconto> fabrica("Fábrica de cupons de desconto não disponível.");
  return fabrica;
}

std::shared_ptr<domain::ICupomDeDesconto> NovoCupomDeDesconto(const TCupomDeDescontoLido& pDados) {
  return FabricaCupomDeDesconto().CallOr(
      [](const TCupomDeDescontoLido& d) -> std::shared_ptr<domain::ICupomDeDesconto> {
        return std::make_shared<TCupomDeDescontoLidoRegistro>(d);
      },
      pDados);
}

}  // namespace vx::transactions
