#pragma once
// One line of an issued document: the product or service with its quantities and prices, its
// own and apportioned discounts and surcharges, the taxes worked out for it, and the values
// the document's totals add up.
#include <memory>
#include <string>

#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/docemitido_item_campos.h"
#include "domain/impostos.h"
#include "domain/precos.h"
#include "domain/produtos.h"
#include "domain/usuarios.h"

namespace vx::domain {

class TDocEmitido;

class TFabricacaoTinta : public TVexollObject, public TFabricacaoTintaCampos {
 public:
  using TVexollObject::TVexollObject;
};

// The budget item an issued document item came from.
class TOrcamentoItemVinculado : public TVexollObject, public TOrcamentoItemVinculadoCampos {
 public:
  using TVexollObject::TVexollObject;
  // The order number padded with "0" to 8 characters.
  std::string NumeroPedido() const { return core::LPad(FNumeroPedido, '0', 8); }
};

// The item refers to its document without holding it: the document holds its items, so the
// back link is weak and the pair is freed with the document.
class TDocEmitidoItem : public TVexollObject, public TDocEmitidoItemCampos {
 public:
  // pDocEmitido is the document that holds the item, a TDocEmitido or none; any other record
  // raises "Classe Inválida esperado TDocEmitido" and no item is made.
  explicit TDocEmitidoItem(const std::string& pChave = "",
                           const std::shared_ptr<TVexollObject>& pDocEmitido = nullptr);

  // The document, none when it was not given or is gone.
  std::shared_ptr<TVexollObject> DocEmitido() const { return FDocEmitido.lock(); }
  void SetDocEmitido(const std::shared_ptr<TVexollObject>& Value) { FDocEmitido = Value; }

  // Surcharges positive, discounts negative, whatever the signs they were stored with.
  Currency DescontoAcrescimoTotal() const;
  // The line's net value in the document total, at two decimals. On an import (the
  // document's nature is of the import kind) the ICMS is part of it and ST and FCP-ST are
  // not; otherwise ST and FCP-ST are.
  Currency ValorLiquidoRateado() const;
  // The destination state's ICMS rate as the factor it multiplies by: 0 for no rate. Every
  // stored rate is a percentage, so 1.5 gives 1.015.
  Currency AliqICMSUFDestDecimal() const;
  // 1 + AliquotaIPI / 100 for a rate above 0, else 0.
  Currency AliquotaIPIDecimal() const;
  // The ISS base reduction at two decimals: 0 without a reduction rate.
  Currency ValorReducaoBaseISS() const;
  // The stored EAN when it is a valid GTIN; empty otherwise (the stored value stays).
  std::string EAN() const;
  // The stored flag, or a promotion whose trimmed key is neither empty nor "F".
  bool Promocional() const;

  void LiberaEstoque() { FEstoque.reset(); }
  void LiberaVendedor() { FVendedor.reset(); }
  void LiberaUsuarioID() { FUsuarioID.reset(); }
};

// The same line on a fiscal coupon.
class TCupomFiscalItem : public TDocEmitidoItem {
 public:
  using TDocEmitidoItem::TDocEmitidoItem;
};

// The same line on an electronic document.
class TDocEmitidoEletronicoItem : public TDocEmitidoItem {
 public:
  using TDocEmitidoItem::TDocEmitidoItem;
};

}  // namespace vx::domain
