#include "transactions/campanha_item.h"

namespace vx::transactions {

platform::Seam<TFabricaCampanhaItem>& FabricaCampanhaItem() {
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

}  // namespace vx::transactions
