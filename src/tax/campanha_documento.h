#pragma once
// The sale document the POS submits for the campaign calculation and gets back from it: the
// header, the items with their prices and quantities, the coupons involved and, once
// calculated, the campaign discounts or surcharges of every item. Fields and JSON forms are
// tables (tax/campanha_documento_campos.h); the derived members and the checks are here.
#include <memory>
#include <string>

#include "core/mensagem_validacao.h"
#include "domain/impostos.h"
#include "tax/campanha_documento_campos.h"
#include "tax/campanhas.h"

namespace vx::tax {

// One campaign discount (or surcharge) on an item.
class TCampanhaDeDescontoDocumentoItemCampanha : public TVexollObject,
                                                 public TCampanhaDeDescontoDocumentoItemCampanhaCampos,
                                                 public domain::ICampanhaDeDescontoDocumentoItemCampanha {
 public:
  explicit TCampanhaDeDescontoDocumentoItemCampanha(const std::string& pChave = "") : TVexollObject(pChave) {}

  platform::Currency ValorUnitarioDesconto() const;
  platform::Currency ValorUnitarioAcrescimo() const;
  // Surcharge less discount, rounded to cents by ABNT NBR 5891 (a half goes to the even cent).
  double ValorTotalAcrescimoDesconto() const;
  // A negative value becomes the discount (its magnitude), any other the surcharge; the
  // other amount is kept.
  void SetValorTotalAcrescimoDesconto(double Value);

  // The keys of the campaign and of its coupon; empty when there is none.
  std::string CampanhaDescontoChave() const;
  std::string CupomDescontoChave() const;
};

class TCampanhaDeDescontoDocumentoItem : public TVexollObject, public TCampanhaDeDescontoDocumentoItemCampos {
 public:
  explicit TCampanhaDeDescontoDocumentoItem(const std::string& pChave = "") : TVexollObject(pChave) {}

  // The unit price the commercial agreement gives; 0 without an agreement or quantity.
  platform::Currency ValorUnitarioAcordo() const;
  double ValorDescontoAcrescimo() const { return (FValorAcrescimo - FValorDesconto).ToDouble(); }
  double QuantidadeAtendida() const;
  // The item campaigns' amounts: discounts negative, surcharges positive.
  double ValorDescontoAcrescimoAplicados() const;
  double QuantidadeDisponivel() const { return FQuantidade - QuantidadeAtendida(); }
  platform::Currency ValorTotalLiquido() const;

  // The product's keys, or those its codes make; all empty without a product.
  std::string ProdutoServicoChave() const;
  std::string GradeProdutoServicoChave() const;
  std::string DivisaoChave() const;
  std::string SubDivisaoChave() const;
  std::string CodigoDepartamentoChave() const;
  std::string CodigoClasse1Chave() const;
  std::string CodigoClasse2Chave() const;
  std::string CodigoClasse3Chave() const;
  std::string CodigoClasse4Chave() const;

  // Adds the message to MensagemValidacao; debug messages are dropped.
  void RegistraMsg(core::TEnumTipMsg pTipo, const std::string& pIdentificacao, const std::string& pMensagem);
  // Checks the item's values; true when no message was registered.
  bool Valida();
};

class TCampanhaDeDescontoDocumento : public TVexollObject, public TCampanhaDeDescontoDocumentoCampos {
 public:
  explicit TCampanhaDeDescontoDocumento(const std::string& pChave = "") : TVexollObject(pChave) {}

  double ValorTotalItens() const;
  double ValorTotalLiquidoItens() const;
  bool TemCampanhaAplicada() const;

  void RegistraMsg(core::TEnumTipMsg pTipo, const std::string& pIdentificacao, const std::string& pMensagem);
  // Checks the header, then every item (a failing item's messages move to the document's
  // list, in item order), then the use limits of the coupons already used; true when no
  // message was registered.
  bool Valida();
};

class TCampanhaDeDescontoDocumentoHelper : public domain::TRegistroHelper<TCampanhaDeDescontoDocumento> {};
class TCampanhaDeDescontoDocumentoItemHelper : public domain::TRegistroHelper<TCampanhaDeDescontoDocumentoItem> {};

class TCampanhaDeDescontoDocumentoItemCampanhaHelper
    : public domain::TRegistroHelper<TCampanhaDeDescontoDocumentoItemCampanha> {
 public:
  // An item campaign of the campaign (its key, branch and sequence, and a copy of its
  // coupon) covering pQuantidade units with pValor (negative: a discount), of the
  // application's kind and value. Raises when no campaign is given.
  static std::shared_ptr<TCampanhaDeDescontoDocumentoItemCampanha> New(
      const std::shared_ptr<TCampanhaDeDesconto>& pCampanha,
      const std::shared_ptr<TCampanhaDeDescontoGatilhoAplicacao>& pAplicacao, double pQuantidade,
      platform::Currency pValor);
  // The same with the copy of the campaign's coupon already made: one copy can serve every
  // item campaign of a calculation, since none of them changes its coupon.
  static std::shared_ptr<TCampanhaDeDescontoDocumentoItemCampanha> New(
      const std::shared_ptr<TCampanhaDeDesconto>& pCampanha, std::shared_ptr<TCupomDeDesconto> pCopiaDoCupom,
      const std::shared_ptr<TCampanhaDeDescontoGatilhoAplicacao>& pAplicacao, double pQuantidade,
      platform::Currency pValor);
  // The deep copy of the campaign's coupon that New gives its item campaign; the campaign gets
  // an empty coupon when it has none.
  static std::shared_ptr<TCupomDeDesconto> CopiaDoCupom(const TCampanhaDeDesconto& pCampanha);
};

// A stable ordering of items: the larger unit price first; prices within
// kToleranciaComparacaoCampanha keep their list order.
struct TCampanhaDeDescontoDocumentoItemComparerValorUnitario {
  bool operator()(const std::shared_ptr<TCampanhaDeDescontoDocumentoItem>& a,
                  const std::shared_ptr<TCampanhaDeDescontoDocumentoItem>& b) const;
};

}  // namespace vx::tax
