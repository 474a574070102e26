#pragma once
// The tax engine's entry (TImpostos) and the abstract calculator (TCalculoImpostosClass):
// a fixed sequence of virtual steps over the document, with the steps every calculator
// shares implemented here: the checks, the apportioning of the document's discount or
// surcharge, charges, freight, insurance and customs expenses, the internal ST rate and
// reduction, the ICMS ST, the totals, the observations and the final checks.
//
// The calculators themselves plug into two slots, filled when the modules are registered:
// CalculoImpostosVenda for every nature but imports, CalculoImpostosImportacao for imports.
#include <functional>
#include <memory>

#include "platform/seam.h"
#include "tax/impostos_modelo.h"

namespace vx::tax {

class TImpostos;

class TCalculoImpostosClass {
 public:
  TCalculoImpostosClass(TImpostos* pSender, PImpostosValidacao pImpostosValidacao)
      : Sender(pSender), ImpostosValidacao(std::move(pImpostosValidacao)) {}
  virtual ~TCalculoImpostosClass() = default;
  TCalculoImpostosClass(const TCalculoImpostosClass&) = delete;
  TCalculoImpostosClass& operator=(const TCalculoImpostosClass&) = delete;

  TImpostos* Sender;  // the engine that made this calculator; not owned
  std::shared_ptr<TImpostosDocumento> Documento;
  std::shared_ptr<TImpostosConfiguracoes> Configuracoes;
  PImpostosValidacao ImpostosValidacao;

  // The steps, in slot order. Those the base leaves empty are the calculators' own.
  virtual void ZeraCalculos(TImpostosItemDocumento* pItemDocumento, bool pICMS, bool pICMSST, bool pFCPOrigem,
                            bool pICMSDesonerado, bool pPISCOFINS);
  virtual double CalculaLucro(TImpostosItemDocumento& pItemDocumento);
  virtual void Valida();
  virtual void ValidaCEST();
  virtual void ValidaCodEnquadramentoIPI();
  virtual void ValidaAliquotaICMS() {}
  virtual void CarregaContribuinte() {}
  virtual void CarregaConsumidorFinal() {}
  virtual void CarregaOperacaoDentroEstado() {}
  virtual void CarregaDestacaIPI() {}
  virtual void CarregaSubtrairICMSProprio() {}
  virtual void CarregaPermiteCreditoSimples();
  virtual void CarregaPermiteContribuinteIsento() {}
  virtual void CarregaForcaNormal() {}
  virtual void CarregaTipoST() {}
  virtual void CarregaTipoTributacao() {}
  virtual void CarregaMVA() {}
  virtual void ReducaoBaseICMSInternoST();
  virtual void AliquotaICMSInternoST();
  virtual void ReducaoBaseICMS() {}
  virtual void AliquotaICMS() {}
  virtual void SomaTotais();
  virtual void RateiaDescontoAcrescimo();
  virtual void RateiaOutrasTaxas();
  virtual void RateiaValorFrete();
  virtual void RateiaValorSeguro();
  virtual void RateiaDespesasAduaneiras();
  virtual void EfetuaRateios();
  virtual void CarregaRegrasDocumento() {}
  virtual void CarregaRegrasPorItem() {}
  virtual void CalculaImportacao() {}
  virtual void CalculaICMS() {}
  virtual void CalculaICMSST();
  virtual void CalculaICMSEfetivo() {}
  virtual void CalculaCSTICMS() {}
  virtual void CalculaCSTIPI() {}
  virtual void CalculaCSTPIS() {}
  virtual void CalculaCSTCOFINS() {}
  virtual void CalculaCFOP() {}
  virtual void CalculaIPI() {}
  virtual void CalculaImpostosFederais() {}
  virtual void CalculaRetencaoServico() {}
  virtual void CalculaImpostosMunicipais() {}
  virtual void MontaObservacoes();
  // The common start every calculator runs first: Valida, EfetuaRateios,
  // CarregaRegrasDocumento, CarregaRegrasPorItem; raises the joined messages when any
  // was registered.
  virtual void CalculaImpostos();
  // ValidaCEST, ValidaCodEnquadramentoIPI, ValidaAliquotaICMS.
  virtual void ValidaCalculoImpostos();

 protected:
  bool IsForaEstadoEConsumidorFinalNaoContribuinte() const;
  bool IsTransferenciaEntreFiliaisSubstitutas() const;
  bool IsRemessa() const;
  // The collector of a guarded step ("RateiaDescontoAcrescimo"); raises without one.
  TImpostosValidacao& Coletor(const char* pOperacao) const;
  // Raises the joined messages when the collector holds any.
  void FalhaSeHouverMensagens() const;
};

// Makes the calculator of one calculation for its engine and collector.
using TFabricaCalculoImpostos =
    std::function<std::unique_ptr<TCalculoImpostosClass>(TImpostos* pSender, PImpostosValidacao pImpostosValidacao)>;
platform::Seam<TFabricaCalculoImpostos>& CalculoImpostosVenda();
platform::Seam<TFabricaCalculoImpostos>& CalculoImpostosImportacao();

class TImpostos {
 public:
  TImpostos() : ImpostosValidacao(std::make_shared<TImpostosValidacao>()) {}
  TImpostos(const TImpostos&) = delete;
  TImpostos& operator=(const TImpostos&) = delete;
  ~TImpostos();

  std::shared_ptr<TImpostosConfiguracoes> Configuracoes;
  std::shared_ptr<TImpostosDocumento> Documento;
  std::unique_ptr<TCalculoImpostosClass> CalcImpostos;
  bool ImpostosCalculados = false;
  const PImpostosValidacao ImpostosValidacao;

  bool TemItens() const { return Documento && !Documento->ItemDocumentoList.empty(); }
  // One calculation; a failure raises TVexollException with its text (the joined messages
  // of the collector when the checks failed).
  void CalculaImpostos();
};

}  // namespace vx::tax
