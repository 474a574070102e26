#pragma once
// The calculator of import documents: from the items' dollar values to the customs value in
// reais, the import duty, IPI, PIS and COFINS on import, customs expenses, the ICMS on
// import with its deferral, the PIS/COFINS credits and the fixed codes of an import.
#include <memory>

#include "tax/calculo_impostos.h"

namespace vx::tax {

class TCalculoImpostosImportacao : public TCalculoImpostosClass {
 public:
  using TCalculoImpostosClass::TCalculoImpostosClass;

  void CarregaTipoST() override;
  void CarregaRegrasPorItem() override;
  void MontaObservacoes() override;
  void CalculaImpostos() override;

 private:
  void CalculaItem(TImpostosItemDocumento& pItem, int pNumero);
  void CalculaCSTICMSItem(TImpostosItemDocumento& pItem);
  bool ComST(const TImpostosItemDocumento& pItem) const;
};

std::unique_ptr<TCalculoImpostosClass> NovoCalculoImpostosImportacao(TImpostos* pSender,
                                                                     PImpostosValidacao pImpostosValidacao);

}  // namespace vx::tax
