#pragma once
// The tax and campaign records an issued document and its items hold. The tax engine (module
// tax, above this one) builds them and derives its records from these interfaces; the
// document and the item only store them and let them go with themselves, so the engine plugs
// in without these records knowing its types.
namespace vx::domain {

// Tax settings of a branch (the issuer's and, in a transfer, the destination's).
class IImpostosFilial {
 public:
  virtual ~IImpostosFilial() = default;
};

// Tax settings of a state (origin and destination of the document).
class IImpostosUF {
 public:
  virtual ~IImpostosUF() = default;
};

// A product's state tax profile (origin and destination state of the item).
class IImpostosEstaduais {
 public:
  virtual ~IImpostosEstaduais() = default;
};

// A product's federal tax profile.
class IImpostosFederais {
 public:
  virtual ~IImpostosFederais() = default;
};

// A service's municipal tax profile.
class IImpostosMunicipais {
 public:
  virtual ~IImpostosMunicipais() = default;
};

// The CFOPs of a product per kind of operation.
class IImpostosNaturezaProduto {
 public:
  virtual ~IImpostosNaturezaProduto() = default;
};

// One discount campaign applied to a document item.
class ICampanhaDeDescontoDocumentoItemCampanha {
 public:
  virtual ~ICampanhaDeDescontoDocumentoItemCampanha() = default;
};

// A discount coupon the campaign engine granted in a POS transaction.
class ICupomDeDesconto {
 public:
  virtual ~ICupomDeDesconto() = default;
};

}  // namespace vx::domain
