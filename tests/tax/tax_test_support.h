#pragma once
// Small documents for the tax tests, and a stand-in calculator that runs only the steps
// every calculator shares (the sale and import calculators are not part of these tests).
#include <memory>
#include <string>
#include <vector>

#include "tax/calculo_impostos.h"

namespace vx::tax::testing {

// The common start and the totals; what a real calculator adds between them is left out.
class TCalculoImpostosStub : public TCalculoImpostosClass {
 public:
  using TCalculoImpostosClass::TCalculoImpostosClass;
  void CalculaImpostos() override {
    TCalculoImpostosClass::CalculaImpostos();
    CalculaICMSST();
    SomaTotais();
    MontaObservacoes();
  }
};

// Puts the stand-in in both calculator slots for the life of the object, then gives the
// slots back their calculators.
struct StubNosSlots {
  TFabricaCalculoImpostos venda = CalculoImpostosVenda().Get();
  TFabricaCalculoImpostos importacao = CalculoImpostosImportacao().Get();
  StubNosSlots() {
    auto fabrica = [](TImpostos* pSender, PImpostosValidacao pValidacao) -> std::unique_ptr<TCalculoImpostosClass> {
      return std::make_unique<TCalculoImpostosStub>(pSender, std::move(pValidacao));
    };
    CalculoImpostosVenda().Set(fabrica);
    CalculoImpostosImportacao().Set(fabrica);
  }
  ~StubNosSlots() {
    CalculoImpostosVenda().Set(venda);
    CalculoImpostosImportacao().Set(importacao);
  }
};

struct ItemTeste {
  double Preco = 10;
  bool Promocao = false;
  bool Entrega = false;
  bool Servico = false;
};

// A valid sale from "SP" to "SP" with one item per entry, every item a quantity of 1 at its
// price, in an engine ready to calculate.
inline std::unique_ptr<TImpostos> NovaVenda(const std::vector<ItemTeste>& pItens) {
  auto impostos = std::make_unique<TImpostos>();
  const auto& v = impostos->ImpostosValidacao;
  impostos->Configuracoes = std::make_shared<TImpostosConfiguracoes>(v);
  auto d = std::make_shared<TImpostosDocumento>(v);
  d->Filial = std::make_shared<TImpostosFilial>(v);
  d->Filial->RegimeTributario = enums::rtReal;
  d->Parceiro = std::make_shared<TImpostosParceiro>(v);
  d->Parceiro->SetChaveParceiro("001000123");
  d->Natureza = std::make_shared<TImpostosNatureza>(v);
  d->UFOrigem = std::make_shared<TImpostosUF>(v);
  d->UFOrigem->SetSiglaUF("SP");
  int n = 0;
  for (const ItemTeste& i : pItens) {
    auto item = std::make_shared<TImpostosItemDocumento>(v);
    item->ChaveItem = "ITEM" + std::to_string(++n);
    std::shared_ptr<TImpostosProdutoServico> ps;
    if (i.Servico) {
      auto servico = std::make_shared<TImpostosServico>(v);
      servico->ImpostosMunicipais = std::make_shared<TImpostosMunicipais>();
      ps = servico;
    } else {
      ps = std::make_shared<TImpostosProduto>(v);
    }
    ps->ImpIufOrigem = std::make_shared<TImpostosEstaduais>(v);
    ps->ImpIufDestino = std::make_shared<TImpostosEstaduais>(v);
    ps->ImpostosFederais = std::make_shared<TImpostosFederais>();
    item->ProdutoServico = ps;
    item->SetPrecoVenda(i.Preco);
    item->SetQuantidadeVendida(1);
    item->SetPrecoUnitarioSemVariacoes(i.Preco);
    item->Promocao = i.Promocao;
    item->TipoEntrega = i.Entrega ? enums::tfLojaEntrega : enums::tfClienteLeva;
    d->ItemDocumentoList.push_back(item);
  }
  impostos->Documento = d;
  return impostos;
}

}  // namespace vx::tax::testing
