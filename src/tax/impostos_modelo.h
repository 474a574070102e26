#pragma once
// The tax document model: one document with its branch, partner, nature, states and items,
// each item with its product or service and their tax profiles. The fields are in
// tax/impostos_campos.h; here are the checks, the checking setters, the derived values and
// the document totals.
#include <memory>
#include <string>

#include "tax/impostos_campos.h"
#include "tax/impostos_enums.h"
#include "tax/impostos_validacao.h"

namespace vx::tax {

// An object that registers its failures in the calculation's collector. It never owns the
// collector in the sense of freeing it: the calculation does.
class TImpostosValidado {
 public:
  explicit TImpostosValidado(PImpostosValidacao pImpostosValidacao)
      : FImpostosValidacao(std::move(pImpostosValidacao)) {}
  const PImpostosValidacao& ImpostosValidacao() const { return FImpostosValidacao; }

 protected:
  // The collector of a guarded operation ("Class.Method"); raises without one.
  TImpostosValidacao& Coletor(const char* pOperacao) const;
  void RegistraErro(const char* pOperacao, const std::string& pMensagem) const;

  PImpostosValidacao FImpostosValidacao;
};

class TImpostosUF : public TImpostosUFCampos, public TImpostosValidado {
 public:
  explicit TImpostosUF(PImpostosValidacao pImpostosValidacao = nullptr)
      : TImpostosValidado(std::move(pImpostosValidacao)) {}
  // A blank abbreviation is refused (message, old value kept) when a collector is present.
  void SetSiglaUF(const std::string& Value);
  bool Valida() const;
};

class TImpostosEstaduais : public TImpostosEstaduaisCampos, public TImpostosValidado {
 public:
  explicit TImpostosEstaduais(PImpostosValidacao pImpostosValidacao = nullptr)
      : TImpostosValidado(std::move(pImpostosValidacao)) {}
  bool Valida() const;
};

class TImpostosFederais : public TImpostosFederaisCampos {
 public:
  double AliqIPIDecimalParaAcresc() const { return AliqIPI / 100 + 1; }
  bool Valida() const { return true; }
};

class TImpostosMunicipais : public TImpostosMunicipaisCampos {
 public:
  bool Valida() const { return true; }
};

class TImpostosImportacao : public TImpostosImportacaoCampos {};
class TImpostosNaturezaProduto : public TImpostosNaturezaProdutoCampos {};

// Goods (TImpostosProduto) or a service (TImpostosServico).
class TImpostosProdutoServico : public TImpostosProdutoServicoCampos, public TImpostosValidado {
 public:
  explicit TImpostosProdutoServico(PImpostosValidacao pImpostosValidacao = nullptr)
      : TImpostosValidado(std::move(pImpostosValidacao)) {}
  virtual ~TImpostosProdutoServico() = default;
  virtual bool Valida() const;
  virtual bool EhServico() const { return false; }
};

class TImpostosProduto : public TImpostosProdutoServico {
 public:
  using TImpostosProdutoServico::TImpostosProdutoServico;
  bool Valida() const override;
};

class TImpostosServico : public TImpostosProdutoServico, public TImpostosServicoCampos {
 public:
  using TImpostosProdutoServico::TImpostosProdutoServico;
  bool Valida() const override;
  bool EhServico() const override { return true; }
};

class TImpostosNatureza : public TImpostosNaturezaCampos, public TImpostosValidado {
 public:
  explicit TImpostosNatureza(PImpostosValidacao pImpostosValidacao = nullptr)
      : TImpostosValidado(std::move(pImpostosValidacao)) {}
  bool Valida() const;
  TEnumTipoOperacao IndicadorOperacao() const;
};

class TImpostosParceiro : public TImpostosParceiroCampos, public TImpostosValidado {
 public:
  explicit TImpostosParceiro(PImpostosValidacao pImpostosValidacao = nullptr)
      : TImpostosValidado(std::move(pImpostosValidacao)) {}
  void SetChaveParceiro(const std::string& Value);
  bool Valida() const;
};

// The branch keeps no collector, so its check always passes.
class TImpostosFilial : public TImpostosFilialCampos {
 public:
  explicit TImpostosFilial(const PImpostosValidacao& = nullptr) {}
  bool Valida() const { return true; }
};

class TImpostosItemDocumento : public TImpostosItemDocumentoCampos, public TImpostosValidado {
 public:
  explicit TImpostosItemDocumento(PImpostosValidacao pImpostosValidacao = nullptr)
      : TImpostosValidado(std::move(pImpostosValidacao)) {}

  // Values not above zero are refused: a message, and the old value kept.
  void SetPrecoVenda(double Value);
  void SetQuantidadeVendida(double Value);
  void SetPrecoUnitarioSemVariacoes(double Value);
  void SetComissao(std::shared_ptr<TComissao> Value) { Comissao = std::move(Value); }
  bool Valida() const;

  bool EhServico() const { return ProdutoServico && ProdutoServico->EhServico(); }
  bool EhProduto() const { return ProdutoServico && !ProdutoServico->EhServico(); }
  // The item's own discount: DescontoItem, or the sale value against the list price.
  double getDescontoItem() const;
  double ValorBruto() const;
  double PrecoTotal() const;
  bool EhEntrega() const;
  // False when a negative rounding remainder would push the item's discount beyond its value.
  bool ValorProdutoAceitaDiferencaDesconto(double pDiferenca) const;
};

class TImpostosDocumento : public TImpostosDocumentoCampos, public TImpostosValidado {
 public:
  explicit TImpostosDocumento(PImpostosValidacao pImpostosValidacao = nullptr)
      : TImpostosValidado(std::move(pImpostosValidacao)) {}

  // Registers every missing part, runs the products' checks, and makes a missing
  // destination state the origin state.
  bool Valida();

  double ValorPrecoVenda() const;
  double ValorPrecoVendaServicos() const;
  bool PossuiItemComEntrega() const;
  std::shared_ptr<TImpostosItemDocumento> TrazItemDocumentoByChave(const std::string& pChave) const;
  platform::Currency GetSomaPesoLiquido() const;
  platform::Currency GetSomaVlrAduaneiroBRL() const;
  platform::Currency GetSomaVlrFOBUSD() const;

  void AtualizaTotalItens();
  void AtualizaTotalFrete();
  void AtualizaTotalSeguro();
  void AtualizaTotalOutrasTaxas();
  void AtualizaTotalDescontoAcrescimo();
  void AtualizaTotalDespesasAduaneiras();
  void AtualizaImpostosItens();
};

class TImpostosConfiguracoes : public TImpostosConfiguracoesCampos, public TImpostosValidado {
 public:
  explicit TImpostosConfiguracoes(PImpostosValidacao pImpostosValidacao = nullptr)
      : TImpostosValidado(std::move(pImpostosValidacao)) {}
  void SetChaveParceiroVendaAoConsumidor(const std::string& Value);
  bool Valida() const;
};

}  // namespace vx::tax
