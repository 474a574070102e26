/*
 * Works out campaign discounts on totals grouped by item key and only afterwards writes them back
 * to the document's items. Calcula runs the steps in a fixed order, later ones reading what
 * earlier ones left in FTotais, FAplicaveis and FDescontosAplicados. Simulations work on private
 * copies of the grade totals but share the trigger applications, so the applications' counters are
 * loaded before and saved after each run. Values are signed, a discount being negative, so the
 * lowest sum marks the best simulation.
 */
#include "tax/servico_calculo_campanha.h"

#include <algorithm>
#include <cmath>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/vexoll_exception.h"
#include "domain/produtos.h"

namespace vx::tax {

using platform::Currency;
using enums::TEnumTipoDescontoAplicadoCampanha_PrecoFixo;
using enums::TEnumTipoDescontoAplicadoCampanha_Percentual;
using enums::TEnumTipoDescontoAplicadoCampanha_Valor;

namespace {

// Money kept with four decimals: to the nearest ten-thousandth, ties to even.
double ArredondaCampanha4(double pValor) { return Currency::FromDouble(pValor).ToDouble(); }

// A deep copy through the record's JSON form, as every record copy of the model is made.
template <class Helper, class R>
std::shared_ptr<R> CopiaCampanhaPeloJSON(const std::shared_ptr<R>& pRegistro) {
  // The JSON object is a temporary that lives until the end of this statement, so the raw pointer
  // from get() stays valid while fromJSON reads it.
  return Helper::fromJSON(Helper::toJSON(pRegistro).get());
}

// A total's own copy for a simulation: the same values without item campaigns. The product
// is shared, since nothing changes a total's product.
std::shared_ptr<TCampanhaDeDescontoDocumentoItem> CopiaTotalParaSimulacao(const TCampanhaDeDescontoDocumentoItem& pTotal) {
  auto copia = std::make_shared<TCampanhaDeDescontoDocumentoItem>(pTotal);
  // The copy needs a list of its own; on a shared one, the item campaigns of one simulation would
  // show up in the others.
  copia->SetItensCampanha(std::make_shared<TVexollList<TCampanhaDeDescontoDocumentoItemCampanha>>());
  copia->SetMensagemValidacao(nullptr);
  return copia;
}

// Gives the key under which an item is summed in one grouping. TotalDosMultiplos builds the same
// division-subdivision form, such as "10-3", to look totals up, so both must change together.
std::string GrupoDoItem(TServicoCalculoDaCampanhaDeDesconto::TAgrupamento pAgrupamento,
                        const TCampanhaDeDescontoDocumentoItem& pItem) {
  using S = TServicoCalculoDaCampanhaDeDesconto;
  switch (pAgrupamento) {
    case S::agGeral: return "GERAL";
    case S::agProduto: return pItem.ProdutoServicoChave();
    case S::agGrade: return pItem.GradeProdutoServicoChave();
    case S::agDivisaoSubDivisao: return pItem.DivisaoChave() + "-" + pItem.SubDivisaoChave();
    case S::agDivisao: return pItem.DivisaoChave();
    case S::agSubDivisao: return pItem.SubDivisaoChave();
    case S::agDepartamento: return pItem.CodigoDepartamentoChave();
    case S::agClasse1: return pItem.CodigoClasse1Chave();
    case S::agClasse2: return pItem.CodigoClasse2Chave();
    case S::agClasse3: return pItem.CodigoClasse3Chave();
    case S::agClasse4: return pItem.CodigoClasse4Chave();
    case S::agQuantidade: break;
  }
  return {};
}

// A new total standing for the items of one group key, made from the first of them.
std::shared_ptr<TCampanhaDeDescontoDocumentoItem> NovoTotalDoItem(const std::string& pChave,
                                                                  const TCampanhaDeDescontoDocumentoItem& pItem) {
  auto total = std::make_shared<TCampanhaDeDescontoDocumentoItem>(pChave);
  const auto& origem = pItem.ProdutoServico();
  // The product is copied because the keys stored below would otherwise be written into the
  // document's own item. An item without a product gets a blank one.
  auto produto = origem ? std::make_shared<domain::TProdutoServico>(*origem) : std::make_shared<domain::TProdutoServico>();
  // The keys the item derives from its codes are stored, so the total gives the same ones.
  produto->SetProdutoServicoChave(pItem.ProdutoServicoChave());
  produto->SetGradeProdutoServicoChave(pItem.GradeProdutoServicoChave());
  produto->SetDivisaoChave(pItem.DivisaoChave());
  produto->SetSubDivisaoChave(pItem.SubDivisaoChave());
  total->SetProdutoServico(std::move(produto));
  // The agreement flag and table price come from the first item of the group; items summed later
  // do not change them.
  total->SetPossuiAcordoComercial(pItem.PossuiAcordoComercial());
  total->SetPrecoDeTabela(pItem.PrecoDeTabela());
  return total;
}

// The unit value the applications work on: the net value per unit, or the table price under
// a commercial agreement. A total without quantity has none.
Currency ValorUnitarioDoTotal(const TCampanhaDeDescontoDocumentoItem& pTotal) {
  if (pTotal.PossuiAcordoComercial()) return pTotal.PrecoDeTabela();
  // Avoids the division by zero below. A campaign that later reaches such a total makes
  // AplicaCampanhaNaOperacaoAtual raise.
  if (pTotal.Quantidade() == 0) return {};
  const Currency liquido = pTotal.ValorTotalSemAcrescimoDesconto() - pTotal.ValorDesconto() + pTotal.ValorAcrescimo();
  // The quotient is rounded to four decimals: 100.00 net over 3 units gives 33.3333.
  return Currency::FromDouble(liquido.ToDouble() / pTotal.Quantidade());
}

bool TemCuponComChave(const TVexollList<TCupomDeDesconto>& pCupons, const std::string& pChave) {
  return pCupons.GetObjectByKey(pChave) != nullptr;
}

}  // namespace

// --- simulation ------------------------------------------------------------------------------

TDescontosTotaisAplicados::TDescontosTotaisAplicados(const std::string& pChave,
                                                     std::shared_ptr<TListaItensCampanhaDocumento> pItens)
    : TVexollObject(pChave),
      FItens(pItens ? std::move(pItens) : std::make_shared<TListaItensCampanhaDocumento>()),
      FCampanhasFuturas(std::make_shared<TListaCampanhasDeDesconto>()) {}

double TDescontosTotaisAplicados::ValorTotalAcrescimoDesconto() const {
  double soma = 0;
  for (const auto& i : *FItens)
    if (i) soma += i->ValorDescontoAcrescimoAplicados();
  return soma;
}

// Splits the signed sum: -12.50 is a discount of 12.50 and a surcharge of zero. At most one of the
// two methods gives a nonzero amount.
Currency TDescontosTotaisAplicados::ValorTotalDesconto() const {
  const double valor = ValorTotalAcrescimoDesconto();
  return valor >= 0 ? Currency() : Currency::FromDouble(-valor);
}

Currency TDescontosTotaisAplicados::ValorTotalAcrescimo() const {
  const double valor = ValorTotalAcrescimoDesconto();
  return valor > 0 ? Currency::FromDouble(valor) : Currency();
}

bool TDescontosTotaisAplicados::TemCampanhaAplicada() const {
  return std::any_of(FItens->begin(), FItens->end(), [](const auto& i) { return i && !i->ItensCampanha()->IsEmpty(); });
}

// With a at -30 and b at -10 the difference is 20, so a comes first. Values closer than the
// tolerance compare as equal both ways, which leaves their order to the stable sort.
bool TDescontosTotaisAplicadosComparerValor::operator()(const std::shared_ptr<TDescontosTotaisAplicados>& a,
                                                        const std::shared_ptr<TDescontosTotaisAplicados>& b) const {
  return b->ValorTotalAcrescimoDesconto() - a->ValorTotalAcrescimoDesconto() > kToleranciaComparacaoCampanha;
}

// --- engine ----------------------------------------------------------------------------------

TServicoCalculoDaCampanhaDeDesconto::TServicoCalculoDaCampanhaDeDesconto(
    std::shared_ptr<TCampanhaDeDescontoDocumento> pDocumento, std::shared_ptr<TListaCampanhasDeDesconto> pCampanhas)
    : FMensagemValidacao(std::make_shared<core::TMensagemValidacaoList>()),
      FDocumento(std::move(pDocumento)),
      FCampanhas(std::move(pCampanhas)),
      FAplicaveis(std::make_shared<TListaCampanhasDeDesconto>(false)) {
  for (auto& lista : FTotais) lista = std::make_shared<TListaItensCampanhaDocumento>();
}

void TServicoCalculoDaCampanhaDeDesconto::RegistraMsg(core::TEnumTipMsg pTipo, const std::string& pIdentificacao,
                                                      const std::string& pMensagem) {
  // Debug messages must stay out of the list, because a single entry makes Valida fail and Calcula
  // raise.
  if (pTipo == core::tpDebug) return;
  FMensagemValidacao->AddNew(pTipo, pIdentificacao, pMensagem);
}

void TServicoCalculoDaCampanhaDeDesconto::Calcula() {
  // The document and the campaigns already carry this calculation's discounts and counters.
  if (FCalculoIniciado)
    throw core::TVexollException("Os descontos das campanhas já foram calculados por este serviço.");
  // Set before the work starts, so a run that fails halfway is not repeated on a document it may
  // have changed already.
  FCalculoIniciado = true;
  FDescontosCalculados = false;
  FMensagemValidacao->Clear();
  try {
    if (Valida()) {
      TotalizaQuantidadeDosItem();
      CalculaListaDeCampanhasAplicaveis();
      CalculaDescontosAplicadosPorCampanha();
      // The discounts must be on the document before the next step, which compares the net value
      // of its items with each campaign's minimum purchase.
      AplicaDescontosCalculadosSobreDocumento(*FDocumento);
      RemoveCampanhasAbaixoValorMinimo();
    }
    // Catches messages that did not stop the flow, such as those of Valida and the error
    // RemoveCampanhasAbaixoValorMinimo records instead of raising.
    if (!FMensagemValidacao->IsEmpty()) throw core::TVexollException(FMensagemValidacao->GetAllMessages(999, false));
  } catch (const std::exception& e) {
    FDescontosCalculados = false;
    core::RegistraLog(std::string("Erro ao realizar calculo dos descontos da campanha:\r\n") + e.what());
    throw core::TVexollException(e.what());
  }
  FDescontosCalculados = true;
}

// Collects the problems rather than stopping at the first, so a missing document and missing
// campaigns are reported together.
bool TServicoCalculoDaCampanhaDeDesconto::Valida() {
  if (!FDocumento)
    RegistraMsg(core::tpErro, "", "É obrigatório informar o Documento para calcular os descontos.");
  if (!FCampanhas)
    RegistraMsg(core::tpErro, "", "É obrigatório informar as Campanhas para calcular os descontos.");
  if (FDocumento && !FDocumento->Valida()) {
    // The document's messages move to the engine's list, which Calcula turns into the exception
    // text; clearing them leaves one copy.
    FMensagemValidacao->Merge(*FDocumento->MensagemValidacao());
    FDocumento->MensagemValidacao()->Clear();
  }
  return FMensagemValidacao->IsEmpty();
}

// Adds every item once to each grouping, so two lines of 2 and 3 units of the same grade become
// one grade total of 5, and also count in the product and general totals.
void TServicoCalculoDaCampanhaDeDesconto::TotalizaQuantidadeDosItem() {
  for (size_t k = 0; k < agQuantidade; ++k) {
    // List and index are emptied together, since the index holds plain pointers to totals that the
    // list owns.
    FTotais[k]->Clear();
    FIndiceTotais[k].clear();
  }
  for (const auto& item : *FDocumento->Itens()) {
    if (!item) continue;
    for (size_t k = 0; k < agQuantidade; ++k) {
      const std::string chave = GrupoDoItem(static_cast<TAgrupamento>(k), *item);
      // Inserts a null entry for a new key, which the test below turns into a new total. Items
      // with an empty key share the total under the empty key.
      auto& total = FIndiceTotais[k][chave];
      if (!total) {
        auto novo = NovoTotalDoItem(chave, *item);
        // The pointer is taken before the move hands ownership to the list. Sorting the list later
        // moves its shared pointers, not the totals, so the index stays valid.
        total = novo.get();
        FTotais[k]->Add(std::move(novo));
      }
      total->SetQuantidade(total->Quantidade() + item->Quantidade());
      total->SetValorTotalSemAcrescimoDesconto(total->ValorTotalSemAcrescimoDesconto() +
                                               item->ValorTotalSemAcrescimoDesconto());
      total->SetValorDesconto(total->ValorDesconto() + item->ValorDesconto());
      total->SetValorAcrescimo(total->ValorAcrescimo() + item->ValorAcrescimo());
      total->SetValorTotal(total->ValorTotal() + item->ValorTotal());
    }
  }
  for (auto& lista : FTotais) {
    // Only now are the sums complete; a unit value taken inside the item loop would cover just
    // part of the group.
    for (const auto& total : *lista) total->SetValorUnitario(ValorUnitarioDoTotal(*total));
    // The order carries into the simulations, where totals nearer the front are served first from
    // an application's limited quantity or value.
    OrdenaEstavel(*lista, TCampanhaDeDescontoDocumentoItemComparerValorUnitario());
  }
}

const TCampanhaDeDescontoDocumentoItem* TServicoCalculoDaCampanhaDeDesconto::Total(TAgrupamento pAgrupamento,
                                                                                  const std::string& pChave) const {
  const auto& indice = FIndiceTotais[pAgrupamento];
  const auto it = indice.find(pChave);
  return it == indice.end() ? nullptr : it->second;
}

// Runs in two passes: each campaign alone, then each simulation enlarged by the campaigns that may
// join it. If A, not combinable, gives 30 while combinable B and C give 20 and 15 on different
// units, A stays at 30, B grows to 35 with C, and B is first after the final sort.
void TServicoCalculoDaCampanhaDeDesconto::CalculaDescontosAplicadosPorCampanha() {
  TVexollList<TDescontosTotaisAplicados> simulacoes;
  for (const auto& campanha : *FAplicaveis) {
    // Campaigns are matched by key, so two entries with the same key add to one simulation.
    auto simulacao = simulacoes.GetObjectByKey(campanha->Chave());
    if (!simulacao) {
      auto itens = std::make_shared<TListaItensCampanhaDocumento>();
      for (const auto& total : QuantidadesTotaisPorGrade()) itens->Add(CopiaTotalParaSimulacao(*total));
      simulacao = std::make_shared<TDescontosTotaisAplicados>(campanha->Chave(), std::move(itens));
      simulacoes.Add(simulacao);
    }
    CalculaDescontosPorCampanha(campanha, *simulacao);
  }

  // Stable: of equal net values the first simulation, in submitted order, wins.
  if (FAplicaveis->Count() > 1) {
    // Best first also decides the order in which other campaigns join a simulation, and so which
    // of them reaches the free units first.
    OrdenaEstavel(simulacoes, TDescontosTotaisAplicadosComparerValor());
    for (const auto& simulacao : simulacoes) {
      const auto principal = FAplicaveis->GetObjectByKey(simulacao->Chave());
      // A campaign that does not combine stays alone once it has given something; if it gave
      // nothing, others may still use its simulation.
      if (!principal->PermiteUsoComOutrosDescontos() && simulacao->TemCampanhaAplicada()) continue;
      for (const auto& outra : simulacoes) {
        if (outra->Chave() == simulacao->Chave()) continue;
        const auto campanha = FAplicaveis->GetObjectByKey(outra->Chave());
        // The other simulation is judged as it stands now, and earlier rounds of this loop may
        // have added item campaigns to it.
        if (campanha->PermiteUsoComOutrosDescontos() || !outra->TemCampanhaAplicada())
          CalculaDescontosPorCampanha(campanha, *simulacao);
      }
    }
    // The second pass changed the sums, so the earlier order no longer tells which simulation is
    // best.
    OrdenaEstavel(simulacoes, TDescontosTotaisAplicadosComparerValor());
  }
  // The working list goes now, so the chosen simulation is taken over rather than copied.
  if (!simulacoes.IsEmpty()) FDescontosAplicados = simulacoes.First();
  PublicaContagens();
}

// The shared applications still hold the counters of whichever simulation ran last. They are
// overwritten with those of the chosen one, or with zero where it has no entry or no simulation
// was chosen.
void TServicoCalculoDaCampanhaDeDesconto::PublicaContagens() {
  for (const auto& lista : FTotais)
    for (const auto& total : *lista) {
      double multiplos = 0;
      if (FDescontosAplicados) {
        const auto it = FDescontosAplicados->FMultiplosAtendidos.find(total.get());
        if (it != FDescontosAplicados->FMultiplosAtendidos.end()) multiplos = it->second;
      }
      total->SetQuantidadeMultiplaAtendida(multiplos);
    }
  for (const auto& campanha : *FAplicaveis)
    for (const auto& gatilho : *campanha->Gatilhos())
      for (const auto& aplicacao : *gatilho->Aplicacoes()) {
        TDescontosTotaisAplicados::TContagemAplicacao contagem;
        if (FDescontosAplicados) {
          const auto it = FDescontosAplicados->FContagemAplicacoes.find(aplicacao.get());
          if (it != FDescontosAplicados->FContagemAplicacoes.end()) contagem = it->second;
        }
        aplicacao->SetQuantidadeAtendida(contagem.Quantidade);
        aplicacao->SetValorAtendido(contagem.Valor);
      }
}

// Runs one campaign on one simulation, possibly on top of campaigns applied earlier. The counters
// are loaded into the applications first, updated by AplicaCampanhaNaOperacaoAtual and saved at
// the end, so a second run continues where the first stopped.
void TServicoCalculoDaCampanhaDeDesconto::CalculaDescontosPorCampanha(
    const std::shared_ptr<TCampanhaDeDesconto>& pCampanha, TDescontosTotaisAplicados& pSimulacao) {
  auto& gatilhos = *pCampanha->Gatilhos();
  OrdenaEstavel(gatilhos, TCampanhaDeDescontoGatilhoComparerValorAplicado());
  // The applications count what this simulation consumed, never another's.
  for (const auto& gatilho : gatilhos)
    for (const auto& aplicacao : *gatilho->Aplicacoes()) {
      // The lookup creates a zero entry for an application this simulation has not met yet.
      const auto contagem = pSimulacao.FContagemAplicacoes[aplicacao.get()];
      aplicacao->SetQuantidadeAtendida(contagem.Quantidade);
      aplicacao->SetValorAtendido(contagem.Valor);
    }

  for (const auto& gatilho : gatilhos) {
    if (!gatilho->Ativo() || !gatilho->TemRegraPorClienteAtendida()) continue;
    // Depending on the trigger, all product rules must be met or one is enough.
    const bool produtos = gatilho->TipoObrigatoriedade() == enums::TEnumTipoObrigatoriedadeGatilhoCampanha_Todas
                              ? gatilho->TodasAsRegraPorProdutoAtendida()
                              : gatilho->TemRegraPorProdutoAtendida();
    if (!produtos) continue;
    if (gatilho->TipoGatilho() == enums::TEnumTipoDeGatilhoCampanha_OpAtual) {
      AplicaCampanhaNaOperacaoAtual(pCampanha, *gatilho, pSimulacao);
    } else {
      // Other triggers discount nothing now; they grant a campaign for a future sale, once per key
      // in a simulation and ignored when its key is blank.
      const auto& futura = gatilho->CampanhaCupomFuturo();
      if (futura && !core::Trim(futura->Chave()).empty() && !pSimulacao.CampanhasFuturas()->Exists(futura->Chave()))
        pSimulacao.CampanhasFuturas()->Add(CopiaCampanhaPeloJSON<TCampanhaDeDescontoHelper>(futura));
    }
  }

  // Saved now, because the next run may load another simulation's counters into the same objects.
  for (const auto& gatilho : gatilhos)
    for (const auto& aplicacao : *gatilho->Aplicacoes())
      pSimulacao.FContagemAplicacoes[aplicacao.get()] = {aplicacao->QuantidadeAtendida(), aplicacao->ValorAtendido()};
}

// Chooses by the most specific key the application names, and the first filled one wins: with
// division "10" and department "5", multiples are counted on division "10". Without any key the
// whole sale counts; null means the sale has no such total.
const TCampanhaDeDescontoDocumentoItem* TServicoCalculoDaCampanhaDeDesconto::TotalDosMultiplos(
    const TCampanhaDeDescontoGatilhoAplicacao& A, const TCampanhaDeDescontoDocumentoItem& pTotal) const {
  const std::pair<TAgrupamento, const std::string*> chaves[] = {
      {agSubDivisao, &A.SubDivisaoChave()},           {agDivisao, &A.DivisaoChave()},
      {agDepartamento, &A.CodigoDepartamentoChave()}, {agClasse1, &A.CodigoClasse1Chave()},
      {agClasse2, &A.CodigoClasse2Chave()},           {agClasse3, &A.CodigoClasse3Chave()},
      {agClasse4, &A.CodigoClasse4Chave()}};
  if (!A.GradeProdutoServicoChave().empty()) return &pTotal;
  if (!A.ProdutoServicoChave().empty()) return Total(agProduto, A.ProdutoServicoChave());
  if (!A.DivisaoChave().empty() && !A.SubDivisaoChave().empty())
    return Total(agDivisaoSubDivisao, A.DivisaoChave() + "-" + A.SubDivisaoChave());
  for (const auto& [agrupamento, chave] : chaves)
    if (!chave->empty()) return Total(agrupamento, *chave);
  return Total(agGeral, "GERAL");
}

// Tries every application on every total of the simulation. For each pair it settles the units n,
// then the signed value v, and records both as an item campaign on the total. Earlier pairs use up
// the counters, so the order of applications and totals affects the result.
void TServicoCalculoDaCampanhaDeDesconto::AplicaCampanhaNaOperacaoAtual(
    const std::shared_ptr<TCampanhaDeDesconto>& pCampanha, TCampanhaDeDescontoGatilho& pGatilho,
    TDescontosTotaisAplicados& pSimulacao) {
  if (!pGatilho.Ativo()) return;
  auto& aplicacoes = *pGatilho.Aplicacoes();
  OrdenaEstavel(aplicacoes, TCampanhaDeDescontoGatilhoAplicacaoComparerValorReferencia());
  const bool mantemAcordo =
      pCampanha->RegraAcordoComercial() == enums::TEnumRegraAcordoComercialCampanha_MantemAcordo;

  for (const auto& aplicacao : aplicacoes) {
    auto& A = *aplicacao;
    const double V = A.ValorAplicado();
    for (const auto& total : *pSimulacao.Itens()) {
      auto& X = *total;
      if (X.PossuiAcordoComercial() && mantemAcordo) continue;

      double q = 0;
      const TCampanhaDeDescontoDocumentoItem* M = nullptr;
      if (A.AplicadaSobreMultiplos()) {
        M = TotalDosMultiplos(A, X);
        const double d = M ? M->QuantidadeDisponivel() : 0;
        // Only whole multiples count: with 7 available on M and multiples of 3, q is 6. Over
        // grades of 4 and 3 units, the first takes min(6, 4) = 4, and the second min(6 - 4, 3) =
        // 2.
        if (A.QuantidadeAplicada() != 0) q = std::trunc(d / A.QuantidadeAplicada()) * A.QuantidadeAplicada();
        if (M) q -= pSimulacao.FMultiplosAtendidos[M];
        // Can go negative when another application already counted more on M: 6 units taken
        // before, against one multiple of 5, leaves -1.
        if (q < 0) q = 0;
        q = X.QuantidadeDisponivel() == 0 ? 0 : std::min(q, X.QuantidadeDisponivel());
        if (q == 0) continue;
      }

      if (!A.ProdutoServicoChave().empty()) {
        // Without a grade key the application covers every grade of its product; with one, just
        // that grade.
        const bool mesmo = A.GradeProdutoServicoChave().empty()
                               ? X.ProdutoServicoChave() == A.ProdutoServicoChave()
                               : X.GradeProdutoServicoChave() == A.GradeProdutoServicoChave();
        if (!mesmo) continue;
      }
      using TChaveDoTotal = std::string (TCampanhaDeDescontoDocumentoItem::*)() const;
      // Empty codes let any total through, while filled ones must all match: division "10" with
      // department "5" needs both.
      const std::pair<const std::string*, TChaveDoTotal> filtros[] = {
          {&A.DivisaoChave(), &TCampanhaDeDescontoDocumentoItem::DivisaoChave},
          {&A.SubDivisaoChave(), &TCampanhaDeDescontoDocumentoItem::SubDivisaoChave},
          {&A.CodigoDepartamentoChave(), &TCampanhaDeDescontoDocumentoItem::CodigoDepartamentoChave},
          {&A.CodigoClasse1Chave(), &TCampanhaDeDescontoDocumentoItem::CodigoClasse1Chave},
          {&A.CodigoClasse2Chave(), &TCampanhaDeDescontoDocumentoItem::CodigoClasse2Chave},
          {&A.CodigoClasse3Chave(), &TCampanhaDeDescontoDocumentoItem::CodigoClasse3Chave},
          {&A.CodigoClasse4Chave(), &TCampanhaDeDescontoDocumentoItem::CodigoClasse4Chave}};
      if (std::any_of(std::begin(filtros), std::end(filtros),
                      [&X](const auto& f) { return !f.first->empty() && *f.first != (X.*f.second)(); }))
        continue;

      // Counted only after the filters, so a total the application does not cover uses up none of
      // the shared multiples.
      if (A.AplicadaSobreMultiplos() && M) pSimulacao.FMultiplosAtendidos[M] += q;

      // Under a commercial agreement the unit value is the table price, which needs no quantity,
      // so those totals pass.
      if (X.Quantidade() == 0 && !X.PossuiAcordoComercial())
        throw core::TVexollException("Não é possível calcular o valor unitário do produto \"" + X.Chave() +
                                     "\": a soma das quantidades dos seus itens é zero.");
      const double u = X.ValorUnitario().ToDouble();

      double n;
      // Units come from the multiples, or from the smaller of what the total and the application
      // have left: 5 and 2 give 2. An application without a quantity is limited by the total
      // alone.
      if (A.QuantidadeAplicada() != 0)
        n = A.AplicadaSobreMultiplos() ? q
                                       : std::min(X.QuantidadeDisponivel(), A.QuantidadeDisponivelParaAplicacao().ToDouble());
      else if (A.TipoAplicacao() == TEnumTipoDescontoAplicadoCampanha_Percentual)
        n = std::min(X.QuantidadeDisponivel(), X.Quantidade());
      else
        n = X.QuantidadeDisponivel();

      double v = 0;
      switch (A.TipoAplicacao()) {
        case TEnumTipoDescontoAplicadoCampanha_PrecoFixo:
          // The drop to the fixed price: 3 units at 10 with a price of 8 give 30 - 24 = 6. A price
          // of 12 gives -6, which ends as a surcharge and is dropped below.
          v = ArredondaCampanha4(ArredondaCampanha4(u * n) - n * V);
          break;
        case TEnumTipoDescontoAplicadoCampanha_Percentual:
          // The line value is rounded before the percentage is taken: 10% on 3 units at 19.99 is
          // 5.997.
          v = ArredondaCampanha4(V / 100 * ArredondaCampanha4(u * n));
          break;
        case TEnumTipoDescontoAplicadoCampanha_Valor: {
          // V is given per unit, so 4 on 3 units is 12. When neither the unit value nor the total
          // exceeds V, the discount is the units' full value, and the next line caps it at what
          // the application has left.
          v = (u > V || X.ValorTotal().ToDouble() > V) ? ArredondaCampanha4(V * n) : ArredondaCampanha4(u * n);
          v = std::min(v, A.ValorDisponivelParaAplicacao().ToDouble());
          A.SetValorAtendido(A.ValorAtendido() + Currency::FromDouble(v));
          break;
        }
      }
      // From here on a discount is negative, the sign the simulation sums and comparer expect.
      if (V > 0) v = -v;
      if (v > 0) v = n = 0;  // a surcharge is never given
      if (v == 0 || n <= 0) continue;

      // A value application counts its units only when its value has run out, judged after the
      // update above; the other kinds count them each time.
      if (A.TipoAplicacao() != TEnumTipoDescontoAplicadoCampanha_Valor || A.ValorDisponivelParaAplicacao().Raw() <= 0)
        A.SetQuantidadeAtendida(A.QuantidadeAtendida() + n);

      // Keyed by campaign and kept for the whole calculation, so later simulations reuse the same
      // coupon copy.
      auto& cupom = FCopiasDosCupons[pCampanha.get()];
      if (!cupom) cupom = TCampanhaDeDescontoDocumentoItemCampanhaHelper::CopiaDoCupom(*pCampanha);
      auto itemCampanha =
          TCampanhaDeDescontoDocumentoItemCampanhaHelper::New(pCampanha, cupom, aplicacao, n, Currency::FromDouble(v));
      if (pCampanha->SolicitaPermissaoVendaAbaixoCustoReposicao()) {
        const double custo = X.ProdutoServico() ? X.ProdutoServico()->CustoReposicao().ToDouble() : 0;
        // Since v is negative, v / n + u is the discounted unit price: -6 / 3 + 10 = 8, so a
        // replacement cost of 8.50 asks for permission. The check above rules out n = 0.
        itemCampanha->SetSolicitaPermissaoDeDescontoAcimaDoPermitido(custo > v / n + u);
      }
      X.ItensCampanha()->Add(std::move(itemCampanha));
    }
  }
}

// Spreads each item campaign of the chosen simulation over the items of its grade, in document
// order: 5 units over items of 2 and 4 become lines of 2 and 3. Coupons are sorted into used and
// unused on the way.
void TServicoCalculoDaCampanhaDeDesconto::AplicaDescontosCalculadosSobreDocumento(TCampanhaDeDescontoDocumento& pDocumento) {
  if (!FDescontosAplicados) return;
  for (const auto& futura : *FDescontosAplicados->CampanhasFuturas())
    pDocumento.CampanhasFuturas()->Add(CopiaCampanhaPeloJSON<TCampanhaDeDescontoHelper>(futura));

  auto& utilizados = *pDocumento.CuponsUtilizados();
  for (const auto& total : *FDescontosAplicados->Itens()) {
    const auto& X = *total;
    if (X.QuantidadeAtendida() <= 0) continue;
    // The campaign price would be worse than the agreed one.
    if (X.PossuiAcordoComercial() && X.ValorDescontoAcrescimoAplicados() + X.PrecoDeTabela().ToDouble() * X.Quantidade() >
                                         X.ValorUnitarioAcordo().ToDouble() * X.Quantidade())
      continue;
    for (const auto& ic : *X.ItensCampanha()) {
      double r = ic->QuantidadeAtendida();
      if (r == 0) continue;
      const auto& campanha = ic->CampanhaDeDesconto();
      const auto& cupom = campanha->CupomDeDescontoGuardado();
      const bool temCupom = cupom && !cupom->Chave().empty();
      Currency descontoRestante = ic->ValorTotalDesconto(), acrescimoRestante = ic->ValorTotalAcrescimo();
      for (const auto& item : *pDocumento.Itens()) {
        if (r == 0) break;
        auto& D = *item;
        // The items a total stands for are those of its grade.
        if (D.QuantidadeAtendida() >= D.Quantidade() || D.GradeProdutoServicoChave() != X.Chave()) continue;
        // Limited by what the item has unserved: with r = 5 and an item of 4 units, 1 already
        // served, k is 3.
        const double k = std::min(r, D.Quantidade() - D.QuantidadeAtendida());
        if (k <= 0) continue;
        auto linha = std::make_shared<TCampanhaDeDescontoDocumentoItemCampanha>();
        linha->SetQuantidadeAtendida(k);
        linha->SetTipoAplicacao(ic->TipoAplicacao());
        linha->SetValorAplicado(ic->ValorAplicado());
        linha->SetSolicitaPermissaoDeDescontoAcimaDoPermitido(ic->SolicitaPermissaoDeDescontoAcimaDoPermitido());
        // The line that completes the quantity takes what is left, so the lines add up.
        const bool ultima = k == r;
        // Rounding would otherwise lose a fraction: 10.00 over 3 units at 3.3333 each gives a
        // first line of 1 unit 3.3333, and the last line the remaining 6.6667.
        const Currency desconto =
            ultima ? descontoRestante : Currency::FromDouble(ic->ValorUnitarioDesconto().ToDouble() * k);
        const Currency acrescimo =
            ultima ? acrescimoRestante : Currency::FromDouble(ic->ValorUnitarioAcrescimo().ToDouble() * k);
        linha->SetValorTotalDesconto(desconto);
        linha->SetValorTotalAcrescimo(acrescimo);
        descontoRestante -= desconto;
        acrescimoRestante -= acrescimo;
        // The line carries only what identifies the campaign and its coupon, not the campaign's
        // rules.
        const auto& campanhaLinha = linha->CampanhaDeDesconto();
        campanhaLinha->SetChave(campanha->Chave());
        campanhaLinha->SetFilial(campanha->Filial());
        campanhaLinha->SetSequen(campanha->Sequen());
        if (temCupom) {
          const auto& cupomLinha = campanhaLinha->CupomDeDesconto();
          cupomLinha->SetChave(cupom->Chave());
          cupomLinha->SetFilial(cupom->Filial());
          cupomLinha->SetSequen(cupom->Sequen());
          cupomLinha->SetNumero(cupom->Numero());
        }
        D.ItensCampanha()->Add(std::move(linha));
        r -= k;
        // A coupon becomes used when a line is really added, and is listed once however many lines
        // it covers.
        if (temCupom && !TemCuponComChave(utilizados, cupom->Chave()))
          utilizados.Add(CopiaCampanhaPeloJSON<TCupomDeDescontoHelper>(cupom));
      }
      // Units left without an item are logged rather than raised, so the discounts already placed
      // stand.
      if (r > 0)
        core::RegistraLog("Campanha de desconto \"" + campanha->Chave() + "\": a quantidade " +
                          core::FloatToStr(r) + " não encontrou item do documento para receber o desconto.");
    }
  }

  // Must follow the loop above, when the used list is complete. It goes over all submitted
  // campaigns, so coupons of those that did not apply are reported too.
  for (const auto& campanha : *FCampanhas) {
    const auto& cupom = campanha->CupomDeDescontoGuardado();
    if (cupom && !cupom->Chave().empty() && !TemCuponComChave(utilizados, cupom->Chave()))
      pDocumento.CuponsNaoUtilizados()->Add(CopiaCampanhaPeloJSON<TCupomDeDescontoHelper>(cupom));
  }
}

void TServicoCalculoDaCampanhaDeDesconto::RemoveCampanhasAbaixoValorMinimo() {
  try {
    // Read once, before any removal, so withdrawing one campaign does not change the test for the
    // next.
    const double liquido = FDocumento->ValorTotalLiquidoItens();
    if (liquido <= 0) return;
    for (const auto& campanha : *FCampanhas) {
      const double minimo = campanha->ValorMinimoCompra().ToDouble();
      // Withdraws only when the campaign's flag is set and the net value is strictly below a
      // positive minimum: 95 fails a minimum of 100, while 100 meets it.
      if (!(minimo > 0 && minimo > liquido && campanha->IgnorarValorCampanhaDescontoMinimo())) continue;
      for (const auto& item : *FDocumento->Itens()) {
        auto& lista = *item->ItensCampanha();
        // Collected first, because removing from the list while iterating over it would upset the
        // loop.
        std::vector<std::shared_ptr<TCampanhaDeDescontoDocumentoItemCampanha>> remover;
        for (const auto& ic : lista)
          if (!ic->CampanhaDescontoChave().empty() && ic->CampanhaDescontoChave() == campanha->Chave())
            remover.push_back(ic);
        for (const auto& ic : remover) lista.Remove(ic);
      }
    }
  } catch (const std::exception& e) {
    // Recorded instead of raised; Calcula checks the messages right after this step and raises
    // then.
    RegistraMsg(core::tpErro, "", std::string("Erro ao realizar a remoção das campanhas abaixo o valor mínimo:") + e.what());
  }
}

}  // namespace vx::tax
