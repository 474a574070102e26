#pragma once
// The discount-campaign engine: given a sale document and the store's campaigns, it picks
// the campaigns that apply, simulates each on its own copy of the sale's quantities, lets
// combinable campaigns add to one another, keeps the simulation with the largest net
// discount, spreads its discounts over the document's items, records the coupons used and
// not used and the campaigns granted for a future sale, and withdraws the discounts whose
// minimum purchase the discounted sale no longer reaches.
//
// The engine changes the document and the campaigns it is given (item campaigns, coupon
// lists, the campaigns' trigger and application order, rule flags and counters) and serves
// one calculation: a second Calcula is refused, since it would add every discount again.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/mensagem_validacao.h"
#include "tax/campanha_documento.h"

namespace vx::tax {

using TListaItensCampanhaDocumento = TVexollList<TCampanhaDeDescontoDocumentoItem>;
using TListaCampanhasDeDesconto = TVexollList<TCampanhaDeDesconto>;

// One simulation: the grade totals with the item campaigns the simulated campaigns gave,
// and the campaigns granted for a future sale. Its key is the campaign it was made for.
class TDescontosTotaisAplicados : public TVexollObject {
 public:
  // Takes over pItens; without a list it makes an empty one.
  explicit TDescontosTotaisAplicados(const std::string& pChave,
                                     std::shared_ptr<TListaItensCampanhaDocumento> pItens = nullptr);

  const std::shared_ptr<TListaItensCampanhaDocumento>& Itens() const { return FItens; }
  const std::shared_ptr<TListaCampanhasDeDesconto>& CampanhasFuturas() const { return FCampanhasFuturas; }
  platform::Currency ValorTotalDesconto() const;
  platform::Currency ValorTotalAcrescimo() const;
  // Discounts negative, surcharges positive.
  double ValorTotalAcrescimoDesconto() const;
  bool TemCampanhaAplicada() const;

 private:
  friend class TServicoCalculoDaCampanhaDeDesconto;
  struct TContagemAplicacao {
    double Quantidade = 0;
    platform::Currency Valor;
  };
  std::shared_ptr<TListaItensCampanhaDocumento> FItens;
  std::shared_ptr<TListaCampanhasDeDesconto> FCampanhasFuturas;
  // What this simulation alone consumed: the applications' units and values, and the units
  // counted on the multiples totals. Each simulation starts from zero, so the result does not
  // depend on the order in which simulations run.
  std::unordered_map<const TCampanhaDeDescontoGatilhoAplicacao*, TContagemAplicacao> FContagemAplicacoes;
  std::unordered_map<const TCampanhaDeDescontoDocumentoItem*, double> FMultiplosAtendidos;
};

// The largest net discount first; values within kToleranciaComparacaoCampanha are equal.
struct TDescontosTotaisAplicadosComparerValor {
  bool operator()(const std::shared_ptr<TDescontosTotaisAplicados>& a,
                  const std::shared_ptr<TDescontosTotaisAplicados>& b) const;
};

class TServicoCalculoDaCampanhaDeDesconto {
 public:
  // The groupings of the quantity totals, in the order of the members below.
  enum TAgrupamento {
    agGeral,
    agProduto,
    agGrade,
    agDivisaoSubDivisao,
    agDivisao,
    agSubDivisao,
    agDepartamento,
    agClasse1,
    agClasse2,
    agClasse3,
    agClasse4,
    agQuantidade
  };

  // Either may be missing: Valida reports it.
  TServicoCalculoDaCampanhaDeDesconto(std::shared_ptr<TCampanhaDeDescontoDocumento> pDocumento,
                                      std::shared_ptr<TListaCampanhasDeDesconto> pCampanhas);

  // The whole calculation; raises with the messages' text on failure (logged first).
  void Calcula();

  const std::shared_ptr<core::TMensagemValidacaoList>& MensagemValidacao() const { return FMensagemValidacao; }
  bool DescontosCalculados() const { return FDescontosCalculados; }
  const std::shared_ptr<TCampanhaDeDescontoDocumento>& Documento() const { return FDocumento; }
  const std::shared_ptr<TListaCampanhasDeDesconto>& CampanhasDeDesconto() const { return FCampanhas; }
  const TListaItensCampanhaDocumento& QuantidadesTotais(TAgrupamento pAgrupamento) const {
    return *FTotais[pAgrupamento];
  }
  const TListaItensCampanhaDocumento& QuantidadesTotaisGeral() const { return QuantidadesTotais(agGeral); }
  const TListaItensCampanhaDocumento& QuantidadesTotaisPorProduto() const { return QuantidadesTotais(agProduto); }
  const TListaItensCampanhaDocumento& QuantidadesTotaisPorGrade() const { return QuantidadesTotais(agGrade); }
  const TListaCampanhasDeDesconto& CampanhasDeDescontoAplicaveis() const { return *FAplicaveis; }
  // The chosen simulation; none until one is chosen.
  const std::shared_ptr<TDescontosTotaisAplicados>& DescontosAplicados() const { return FDescontosAplicados; }

  // --- the steps, in the order Calcula runs them
  bool Valida();
  void TotalizaQuantidadeDosItem();
  void CalculaListaDeCampanhasAplicaveis();
  void CalculaDescontosAplicadosPorCampanha();
  void AplicaDescontosCalculadosSobreDocumento(TCampanhaDeDescontoDocumento& pDocumento);
  void RemoveCampanhasAbaixoValorMinimo();

  void CalculaDescontosPorCampanha(const std::shared_ptr<TCampanhaDeDesconto>& pCampanha,
                                   TDescontosTotaisAplicados& pSimulacao);
  void AplicaCampanhaNaOperacaoAtual(const std::shared_ptr<TCampanhaDeDesconto>& pCampanha,
                                     TCampanhaDeDescontoGatilho& pGatilho, TDescontosTotaisAplicados& pSimulacao);

  // --- the applicability rules; a met client or product rule gets RegraAtendida
  bool RegrasPorClienteAtendidas(const TCampanhaDeDescontoGatilho& pGatilho,
                                 const TCampanhaDeDescontoDocumento& pDocumento);
  bool RegraPorCliente(const TCampanhaDeDescontoGatilho& pGatilho, TCampanhaDeDescontoGatilhoRegraCliente& pRegra,
                       const TCampanhaDeDescontoDocumento& pDocumento);
  bool RegrasPorProdutoAtendidas(const TCampanhaDeDescontoGatilho& pGatilho,
                                 const TListaItensCampanhaDocumento& pTotais);
  bool RegraPorProduto(const TCampanhaDeDescontoGatilho& pGatilho, TCampanhaDeDescontoGatilhoRegraProduto& pRegra,
                       const TCampanhaDeDescontoDocumentoItem& pTotal);
  bool QuantidadeMinimaAtendida(const TCampanhaDeDescontoGatilho& pGatilho,
                                const TCampanhaDeDescontoGatilhoRegraProduto& pRegra,
                                const TCampanhaDeDescontoDocumentoItem* pTotal) const;
  bool QuantidadeMaximaAtendida(const TCampanhaDeDescontoGatilho& pGatilho,
                                const TCampanhaDeDescontoGatilhoRegraProduto& pRegra,
                                const TCampanhaDeDescontoDocumentoItem* pTotal) const;
  // A document without plan or price table meets no plan or price-table rule.
  bool RegrasPorPlanosAtendidas(const TVexollList<TCampanhaDeDescontoPlano>& pRegras,
                                const TCampanhaDeDescontoDocumento& pDocumento) const;
  bool RegrasPorTabelasDePrecoAtendidas(const TVexollList<TCampanhaDeDescontoTabelaDePreco>& pRegras,
                                        const TCampanhaDeDescontoDocumento& pDocumento) const;
  bool RegrasPorFiliaisAtendidas(const TVexollList<TCampanhaDeDescontoFilial>& pRegras,
                                 const TCampanhaDeDescontoDocumento& pDocumento) const;

  // Adds the message unless it is a debug one.
  void RegistraMsg(core::TEnumTipMsg pTipo, const std::string& pIdentificacao, const std::string& pMensagem);

 private:
  bool CondicoesBasicasAtendidas(const TCampanhaDeDesconto& pCampanha, const TCampanhaDeDescontoDocumento& pDocumento) const;
  // The engine's total of that grouping and key; none when there is none.
  const TCampanhaDeDescontoDocumentoItem* Total(TAgrupamento pAgrupamento, const std::string& pChave) const;
  // The total whose multiples an application counts (Algorithms, step 6.2).
  const TCampanhaDeDescontoDocumentoItem* TotalDosMultiplos(const TCampanhaDeDescontoGatilhoAplicacao& pAplicacao,
                                                            const TCampanhaDeDescontoDocumentoItem& pTotal) const;
  // The counters of the chosen simulation become the applications' and the totals'.
  void PublicaContagens();

  std::shared_ptr<core::TMensagemValidacaoList> FMensagemValidacao;
  bool FDescontosCalculados = false;
  bool FCalculoIniciado = false;
  std::shared_ptr<TCampanhaDeDescontoDocumento> FDocumento;
  std::shared_ptr<TListaCampanhasDeDesconto> FCampanhas;
  std::array<std::shared_ptr<TListaItensCampanhaDocumento>, agQuantidade> FTotais;
  std::array<std::unordered_map<std::string, TCampanhaDeDescontoDocumentoItem*>, agQuantidade> FIndiceTotais;
  std::shared_ptr<TListaCampanhasDeDesconto> FAplicaveis;
  std::shared_ptr<TDescontosTotaisAplicados> FDescontosAplicados;
  // One copy of each campaign's coupon serves all its item campaigns.
  std::unordered_map<const TCampanhaDeDesconto*, std::shared_ptr<TCupomDeDesconto>> FCopiasDosCupons;
};

}  // namespace vx::tax
