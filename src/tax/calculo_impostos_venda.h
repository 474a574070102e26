#pragma once
// The calculator of every nature but imports: the document and item rules, the CSTs and
// the CFOP (calculo_impostos_venda.cpp), and the amounts: IPI, ICMS, DIFAL, the transfer
// credit, ISS, PIS/COFINS, commission, profit and service retentions
// (calculo_impostos_venda_valores.cpp).
#include <memory>

#include "tax/calculo_impostos.h"

namespace vx::tax {

class TCalculoImpostosVenda : public TCalculoImpostosClass {
 public:
  using TCalculoImpostosClass::TCalculoImpostosClass;

  double CalculaLucro(TImpostosItemDocumento& pItemDocumento) override;
  void ValidaAliquotaICMS() override;
  void CarregaContribuinte() override;
  void CarregaConsumidorFinal() override;
  void CarregaOperacaoDentroEstado() override;
  void CarregaDestacaIPI() override;
  void CarregaSubtrairICMSProprio() override;
  void CarregaPermiteContribuinteIsento() override;
  void CarregaForcaNormal() override;
  void CarregaTipoST() override;
  void CarregaTipoTributacao() override;
  void CarregaMVA() override;
  void ReducaoBaseICMS() override;
  void AliquotaICMS() override;
  void CarregaRegrasDocumento() override;
  void CarregaRegrasPorItem() override;
  void CalculaICMS() override;
  void CalculaICMSST() override;
  void CalculaICMSEfetivo() override;
  void CalculaCSTICMS() override;
  void CalculaCSTIPI() override;
  void CalculaCSTPIS() override;
  void CalculaCSTCOFINS() override;
  void CalculaCFOP() override;
  void CalculaIPI() override;
  void CalculaImpostosFederais() override;
  void CalculaRetencaoServico() override;
  void CalculaImpostosMunicipais() override;
  void CalculaImpostos() override;

  void CalculaICMSPartilha();
  void CalculaCredEstICMS();
  // The interstate ICMS rate from the origin to the destination state.
  platform::Currency GetAliquotaInterestadualICMS() const;

 private:
  void CalculaICMSEfetivoItem(TImpostosItemDocumento& pItem);
  double BaseIPI(TImpostosItemDocumento& pItem, int pNumero, bool pDestaca);
  bool DestacaIPI() const;
};

std::unique_ptr<TCalculoImpostosClass> NovoCalculoImpostosVenda(TImpostos* pSender,
                                                                PImpostosValidacao pImpostosValidacao);

}  // namespace vx::tax
