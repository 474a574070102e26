#pragma once
// The issued document of the store (fiscal coupon, NF-e, NFC-e, CF-e SAT, NFS-e, receipt or
// manual note) with the records it holds and the totals the invoice builder, the fiscal
// printer sale and the tax and campaign engines read. Every total is an exact sum of the
// items' money values; a value given at two decimals is rounded once, at the end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/docemitido_campos.h"
#include "domain/docemitido_item.h"
#include "domain/frete.h"
#include "domain/impostos.h"
#include "domain/parceiros.h"
#include "domain/precos.h"
#include "domain/usuarios.h"

namespace vx::domain {

class TComissaoVenda : public TVexollObject, public TComissaoVendaCampos {
 public:
  using TVexollObject::TVexollObject;
};

// Someone allowed to download the invoice XML.
class TAutorizacaoXML : public TVexollObject, public TAutorizacaoXMLCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TDocumentoFiscalReferenciadoClass {
 public:
  virtual ~TDocumentoFiscalReferenciadoClass() = default;
};

// The electronic document (NF-e, NFC-e, CF-e SAT) a document refers to, by its access key.
class TDocumentoFiscalReferenciadoNFe : public TDocumentoFiscalReferenciadoClass,
                                        public TDocumentoFiscalReferenciadoNFeCampos {};

// The fiscal printer coupon a document refers to.
class TDocumentoFiscalReferenciadoCF : public TDocumentoFiscalReferenciadoClass,
                                       public TDocumentoFiscalReferenciadoCFCampos {};

// The paper invoice (model 1 or 1A) a document refers to.
class TDocumentoFiscalReferenciadoNF : public TDocumentoFiscalReferenciadoClass,
                                       public TDocumentoFiscalReferenciadoNFCampos {};

class TConta : public TVexollObject, public TContaCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TFinanceiroDom : public TVexollObject, public TFinanceiroDomCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TCompromissoRepetitivo : public TVexollObject, public TCompromissoRepetitivoCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TUnidadeDeNegocio : public TVexollObject, public TUnidadeDeNegocioCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TDestinatario : public TDestinatarioCampos {};

class TDocEmitido : public TVexollObject, public TDocEmitidoCampos {
 public:
  explicit TDocEmitido(const core::TVexollKey& pChave = {}) : TVexollObject(pChave.ToString()) {}

  using ListaItens = TVexollList<TDocEmitidoItem>;
  // The item and kit lists; the document holds the list it is given (never none).
  virtual std::shared_ptr<ListaItens> GetItens() const { return FItens; }
  virtual void SetItens(std::shared_ptr<ListaItens> Value) { FItens = std::move(Value); }
  virtual std::shared_ptr<ListaItens> GetKits() const { return FKits; }
  virtual void SetKits(std::shared_ptr<ListaItens> Value) { FKits = std::move(Value); }
  std::shared_ptr<ListaItens> Itens() const { return GetItens(); }
  std::shared_ptr<ListaItens> Kits() const { return GetKits(); }
  // The document's number.
  virtual int32_t GetDocumento() const { return FDocumento; }
  int32_t Documento() const { return GetDocumento(); }
  std::shared_ptr<TVexollList<TDocEmitido>> GetFaturasNFSe() const { return FFaturasNFSe; }
  void SetFaturasNFSe(std::shared_ptr<TVexollList<TDocEmitido>> Value) { FFaturasNFSe = std::move(Value); }

  // On a return, a reprint of a CF-e as NF or an import: the stored total, negative on a
  // return. Otherwise the stored total without items, else the items' total at two decimals
  // (the stored one when that is 0 on a complementary or adjustment note).
  Currency TotalItens() const;
  // 0 when cancelled; then as TotalItens, the items' part being the sum of the valid items'
  // ValorLiquidoRateado.
  Currency TotalDocumento() const;

  // "C", "A", "Q" or "I" after the situation.
  std::string GetSituacaoDocStr() const;
  int32_t GetComissaoSobreInt() const;
  Currency GetTotalFreteItens() const;
  // The valid items' sums (none when cancelled). The stored BaseICMS, ValorICMS, BaseST,
  // ValorST, BaseISS and ValorISS are the loader's running totals of every line, cancelled
  // ones included; a total that must equal the sum of the items takes these.
  Currency ValorSeguroItens() const;
  Currency BaseICMSItens() const;
  Currency ValorICMSItens() const;
  Currency BaseSTItens() const;
  Currency ValorSTItens() const;
  Currency BaseISSItens() const;
  Currency ValorISSItens() const;
  // Each valid item's CFOP once, in the order of first appearance; none when cancelled.
  std::vector<std::string> GetListaCFOPs() const;

  Currency ValorDescontoTotal() const { return ValorDescontoProduto() + ValorDescontoServico(); }
  // The product items' discounts. On an NF-e or NFC-e, an item whose discounts exceed its
  // value has its surcharges netted into its discount (and adds none to the other charges).
  Currency ValorDescontoProduto() const;
  Currency ValorDescontoServico() const;
  Currency DescontoAcrescimoTotal() const;
  Currency ValorOutrasTaxasProduto() const;
  Currency ValorOutrasTaxasServico() const;
  Currency ValorOutrasTaxasTotal() const { return ValorOutrasTaxasProduto() + ValorOutrasTaxasServico(); }
  Currency ValorServico() const;
  Currency TotalProduto() const;
  Currency TotalProdutoSemIPI() const;
  Currency TotalItensSemIPI() const;
  Currency ValorIPI() const;
  Currency ValorFCP() const;
  Currency ValorICMSDesonerado() const;
  Currency ValorICMSDiferido() const;
  Currency ValorPisProduto() const;
  Currency ValorCofinsProduto() const;
  Currency ValorPisServico() const;
  Currency ValorCofinsServico() const;
  Currency ValorReducaoBaseISSServico() const;
  Currency ValorDeducaoBaseISSServico() const;
  Currency ValorISSRetidoServico() const;
  Currency ValorContribuicaoSocialServico() const;
  Currency ValorPisCofinsCsllRetido() const { return FValorPISRetido + FValorCOFINSRetido + FValorCSLLRetido; }
  Currency BaseIIProduto() const;
  Currency ValorIIProduto() const;
  Currency ValorPISCreditoProduto() const;
  Currency ValorCOFINSCreditoProduto() const;
  Currency ValorAntiDumpingProduto() const;
  Currency ValorDespesasAduaneirasProduto() const;
  Currency ValorAFRMMProduto() const;
  Currency ImpostosTotaisIBPTProduto() const;
  Currency ImpostosFederaisIBPTProduto() const;
  Currency ImpostosEstaduaisIBPTProduto() const;
  Currency ImpostosMunicipaisIBPTProduto() const;
  bool TemVeiculo() const;
  // The approximate-tax note of the consumer receipt ("Trib aprox R$:…"); empty without taxes.
  std::string ObsFiscalValorAproximadoImposto() const;

  void LiberaCompromissoRepetitivo() { FCompromissoRepetitivo.reset(); }
  void LiberaConta() { FConta.reset(); }
  void LiberaEmitente() { FEmitente.reset(); }
  void LiberaFatura() { FFatura.reset(); }
  void LiberaFinanceiroDom() { FFinanceiroDom.reset(); }
  void LiberaMotivoDevolucao() { FMotivoDevolucao.reset(); }
  void LiberaNaturezaFiscal() { FNaturezaFiscal.reset(); }
  void LiberaNFEstorno() { FNFEstorno.reset(); }
  void LiberaNFOrigem() { FNFOrigem.reset(); }
  void LiberaParceiro() { FParticipante.reset(); }
  void LiberaUsuario() { FUsuario.reset(); }
  void LiberaUsuarioID() { FUsuarioID.reset(); }
  void LiberaVendedorPrincipal() { FVendedorPrincipal.reset(); }
  // A new empty bonus list in place of the one held.
  void LimpaBonus();
  void LimpaListaAutorizacoesXML() { FAutorizacoesXML->Clear(); }
  void LimpaListaListaDocumentoFiscalReferenciado() { FListaDocumentoFiscalReferenciado->Clear(); }

 private:
  bool Cancelado() const { return FSituacao == enums::tfCancelada; }
  // A return, a reprint of a CF-e as NF or an import: the stored totals stand.
  bool TotalGuardado() const { return FDevolucao || FReimpressaoCFemNF || FNFImportacao; }
  bool ComplementarOuAjuste() const;
  bool NotaFiscalEletronica() const;
};

// The fiscal coupon: its number is the fiscal printer's COO.
class TCupomFiscal : public TDocEmitido, public TCupomFiscalCampos {
 public:
  using TDocEmitido::TDocEmitido;
  // The COO. Reading it leaves the stored number as it is.
  int32_t GetDocumento() const override { return FCoo; }
};

// The electronic document (NF-e, NFC-e).
class TDocEmitidoEletronico : public TDocEmitido {
 public:
  using TDocEmitido::TDocEmitido;
};

}  // namespace vx::domain
