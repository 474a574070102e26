// Which of the submitted campaigns apply to the sale: the campaign's own conditions, its
// triggers' client and product rules, and its plan, price-table and branch lists. Every
// client and product rule met on the way gets RegraAtendida, which later decides the
// triggers the engine uses.
#include "core/functions.h"
#include "domain/parceiros.h"
#include "domain/precos.h"
#include "domain/usuarios.h"
#include "tax/servico_calculo_campanha.h"

namespace vx::tax {

namespace {

// The two quantity checks ask this. For a trigger of type OpFutura a limit may also be met by the
// total's whole Quantidade, where the other types have to meet it with QuantidadeDisponivel.
bool GatilhoFuturo(const TCampanhaDeDescontoGatilho& pGatilho) {
  return pGatilho.TipoGatilho() == enums::TEnumTipoDeGatilhoCampanha_OpFutura;
}

// The key of a plan or table the document holds; empty when it holds none.
template <class R>
std::string ChaveDoVinculoDoDocumento(const std::shared_ptr<R>& pRegistro) {
  // A key made only of blanks comes out empty, so the plan and price-table checks below treat it
  // like a document that holds no record at all.
  return pRegistro ? core::Trim(pRegistro->Chave()) : std::string();
}

// A document made in code holds an empty client from the start: that is no client either.
bool DocumentoTemCliente(const TCampanhaDeDescontoDocumento& pDocumento) {
  const auto& c = pDocumento.Cliente();
  // One filled field of the four is enough to make a client. A client that carries nothing but
  // categories counts as none, and a trigger with client rules then fails.
  return c && !(core::Trim(c->Chave()).empty() && core::Trim(c->FilCli()).empty() && core::Trim(c->CodCli()).empty() &&
                core::Trim(c->Documento()).empty());
}

std::string ChaveDaCategoria(const std::shared_ptr<domain::TCategoria>& pCategoria) {
  // A category criterion takes part only when the rule's own key is filled, so the empty key
  // returned for a missing category can never match one.
  return pCategoria ? pCategoria->Chave() : std::string();
}

}  // namespace

bool TServicoCalculoDaCampanhaDeDesconto::CondicoesBasicasAtendidas(const TCampanhaDeDesconto& C,
                                                                    const TCampanhaDeDescontoDocumento& D) const {
  if (!core::Trim(C.FilialAplicacao()).empty() && C.FilialAplicacao() != D.Filial()) return false;
  if (!C.Ativo()) return false;
  // A sale equal to the minimum passes: with a minimum of 100.00, a total of 100.00 is accepted
  // and 99.99 is refused.
  if (C.ValorMinimoCompra().Raw() > 0 && D.ValorTotal() < C.ValorMinimoCompra()) return false;
  if (C.CanalAplicacao() != enums::TEnumCanalDeAplicacaoCampanha_Todos && C.CanalAplicacao() != D.CanalVenda())
    return false;
  const auto& tabela = C.TabelaDePrecos();
  const auto& tabelaDocumento = D.TabelaDePrecos();
  // Compared only when both sides have a table, so a document without one passes here. The
  // campaign's ListaTabelaDePreco is stricter: once it has entries,
  // RegrasPorTabelasDePrecoAtendidas refuses such a document.
  if (tabela && tabelaDocumento) {
    if (!tabela->Chave().empty() && tabela->Chave() != tabelaDocumento->Chave()) return false;
    // Key and branch with code are separate tests. A campaign table that carries both has to match
    // on both.
    if (!tabela->Filial().empty() &&
        (tabelaDocumento->Filial() != tabela->Filial() || tabelaDocumento->Codigo() != tabela->Codigo()))
      return false;
  }
  // Whole date-times: a final date without time is earlier than any sale later that day.
  if (C.DataInicioVigencia() > 0 && C.DataInicioVigencia() > D.DataVenda()) return false;
  // Equality passes at both ends of the period, and a date of zero leaves its end open.
  if (C.DataFinalVigencia() > 0 && C.DataFinalVigencia() < D.DataVenda()) return false;
  return !C.Gatilhos()->IsEmpty();
}

// Rebuilds FAplicaveis in the order the campaigns were given. One met trigger is enough for a
// campaign, but the plan, table and branch lists must then hold too. Rules marked on the way stay
// marked even when one of those lists refuses the campaign.
void TServicoCalculoDaCampanhaDeDesconto::CalculaListaDeCampanhasAplicaveis() {
  FAplicaveis->Clear();
  const auto& documento = *FDocumento;
  for (const auto& campanha : *FCampanhas) {
    if (!campanha || !CondicoesBasicasAtendidas(*campanha, documento)) continue;
    bool gatilhoAtendido = false;
    for (const auto& gatilho : *campanha->Gatilhos()) {
      if (!gatilho->Ativo()) continue;
      // Both always run: they mark the rules the engine reads later.
      const bool clientes = RegrasPorClienteAtendidas(*gatilho, documento);
      const bool produtos = RegrasPorProdutoAtendidas(*gatilho, QuantidadesTotaisPorGrade());
      // Both halves must hold in the same trigger: if one trigger meets only its client rules and
      // another only its product rules, the campaign does not apply.
      gatilhoAtendido = gatilhoAtendido || (clientes && produtos);
    }
    if (gatilhoAtendido && RegrasPorPlanosAtendidas(*campanha->Planos(), documento) &&
        RegrasPorTabelasDePrecoAtendidas(*campanha->ListaTabelaDePreco(), documento) &&
        RegrasPorFiliaisAtendidas(*campanha->Filiais(), documento))
      FAplicaveis->Add(campanha);
  }
}

bool TServicoCalculoDaCampanhaDeDesconto::RegrasPorClienteAtendidas(const TCampanhaDeDescontoGatilho& pGatilho,
                                                                    const TCampanhaDeDescontoDocumento& pDocumento) {
  if (!pGatilho.Ativo()) return false;
  const auto& regras = *pGatilho.RegrasCliente();
  // Without client rules the trigger is open to everybody, so this test has to come before the one
  // for a missing client.
  if (regras.IsEmpty()) return true;
  if (!DocumentoTemCliente(pDocumento)) return false;
  bool atendida = false;
  // The call stands left of the || so that it runs for each rule, even after one is met. With the
  // operands swapped, later rules would be skipped and stay unmarked. One met rule is enough here;
  // TipoObrigatoriedade acts inside the rule, on its criteria.
  for (const auto& regra : regras) atendida = RegraPorCliente(pGatilho, *regra, pDocumento) || atendida;
  return atendida;
}

// Tests one rule as four criteria: client identity and three categories. Presente says the rule
// names the criterion, Atendido that the client matches it. A rule that names none of them is met
// by any client.
bool TServicoCalculoDaCampanhaDeDesconto::RegraPorCliente(const TCampanhaDeDescontoGatilho& pGatilho,
                                                          TCampanhaDeDescontoGatilhoRegraCliente& pRegra,
                                                          const TCampanhaDeDescontoDocumento& pDocumento) {
  const auto& cliente = pDocumento.Cliente();
  const std::string numDoc = cliente ? cliente->Documento() : "";
  const std::string filCli = cliente ? cliente->FilCli() : "";
  const std::string codCli = cliente ? cliente->CodCli() : "";
  const auto& clienteRegra = core::Guardado(pRegra.Cliente());

  struct TCriterio {
    bool Presente, Atendido;
  };
  // FilCli alone decides whether the rule names a client code; CodCli is only compared, together
  // with FilCli. When both flags are true the criterion is not present, and its first alternative
  // makes it count as met.
  const bool semFilial = clienteRegra.FilCli().empty(), semDocumento = clienteRegra.Documento().empty();
  // A rule naming both a client code and a document number never meets this criterion.
  const TCriterio criterios[] = {
      {!semFilial || !semDocumento,
       (semFilial && semDocumento) ||
           (semDocumento && clienteRegra.FilCli() == filCli && clienteRegra.CodCli() == codCli) ||
           (semFilial && clienteRegra.Documento() == numDoc)},
      {!pRegra.CodigoCategoria1Chave().empty(),
       pRegra.CodigoCategoria1Chave() == (cliente ? ChaveDaCategoria(cliente->Categoria1()) : "")},
      {!pRegra.CodigoCategoria2Chave().empty(),
       pRegra.CodigoCategoria2Chave() == (cliente ? ChaveDaCategoria(cliente->Categoria2()) : "")},
      {!pRegra.CodigoCategoria3Chave().empty(),
       pRegra.CodigoCategoria3Chave() == (cliente ? ChaveDaCategoria(cliente->Categoria3()) : "")},
  };
  bool atendida;
  // Take a rule naming categories 1 and 2 and a client matching only category 1: under Todas the
  // second criterion fails the rule, under the other types the first one is enough.
  if (pGatilho.TipoObrigatoriedade() == enums::TEnumTipoObrigatoriedadeGatilhoCampanha_Todas) {
    atendida = std::all_of(std::begin(criterios), std::end(criterios),
                           [](const TCriterio& c) { return !c.Presente || c.Atendido; });
  } else {
    // A rule without criteria has to pass, but any_of over no present criterion gives false, so
    // that case is tested apart. Under Todas it comes out true by itself.
    const bool algumPresente =
        std::any_of(std::begin(criterios), std::end(criterios), [](const TCriterio& c) { return c.Presente; });
    atendida = !algumPresente || std::any_of(std::begin(criterios), std::end(criterios),
                                             [](const TCriterio& c) { return c.Presente && c.Atendido; });
  }
  if (atendida) pRegra.SetRegraAtendida(true);
  return atendida;
}

// Looks for at least one product rule met by one of the totals. A trigger without product rules
// passes even when there are no totals; with rules and no totals it fails.
bool TServicoCalculoDaCampanhaDeDesconto::RegrasPorProdutoAtendidas(const TCampanhaDeDescontoGatilho& pGatilho,
                                                                    const TListaItensCampanhaDocumento& pTotais) {
  if (!pGatilho.Ativo()) return false;
  const bool todas = pGatilho.TipoObrigatoriedade() == enums::TEnumTipoObrigatoriedadeGatilhoCampanha_Todas;
  const auto& regras = *pGatilho.RegrasProduto();
  if (regras.IsEmpty()) return true;
  bool algumaAtendida = false;
  // The break leaves only the inner loop, so the following rules are still visited and can be
  // marked. Under Todas, if the first rule fails, the method returns at once and the second is
  // never tested; if the first is met, a failing second one no longer changes the result.
  for (const auto& regra : regras) {
    for (const auto& total : pTotais)
      if (RegraPorProduto(pGatilho, *regra, *total)) {
        algumaAtendida = true;
        break;
      }
    // Whether every rule is met is the engine's later question; here only the first counts.
    if (todas && !algumaAtendida) return false;
  }
  return algumaAtendida;
}

// Each criterion pairs a key of the rule with the same key of T and with the total its limits are
// measured on. T only has to belong to the group; the quantity is the group's. With a minimum of
// 10 on a division, a T of 4 passes if the division's total is 12. The grade row is measured on T
// itself. Every key the rule names must match, whatever the trigger's TipoObrigatoriedade.
bool TServicoCalculoDaCampanhaDeDesconto::RegraPorProduto(const TCampanhaDeDescontoGatilho& pGatilho,
                                                          TCampanhaDeDescontoGatilhoRegraProduto& R,
                                                          const TCampanhaDeDescontoDocumentoItem& T) {
  struct TCriterio {
    const std::string& Chave;
    std::string ChaveDoTotal;
    const TCampanhaDeDescontoDocumentoItem* TotalDosLimites;
  };
  // With a grade key the product key is not a criterion of its own.
  static const std::string kAusente;
  const std::string& produto = R.GradeProdutoServicoChave().empty() ? R.ProdutoServicoChave() : kAusente;
  // The whole table is built before the loop, so Total is also called for the keys the rule leaves
  // empty. The loop passes over those rows and does not use their totals.
  const TCriterio criterios[] = {
      {produto, T.ProdutoServicoChave(), Total(agProduto, produto)},
      {R.GradeProdutoServicoChave(), T.GradeProdutoServicoChave(), &T},
      {R.DivisaoChave(), T.DivisaoChave(), Total(agDivisao, R.DivisaoChave())},
      {R.SubDivisaoChave(), T.SubDivisaoChave(), Total(agSubDivisao, R.SubDivisaoChave())},
      {R.CodigoDepartamentoChave(), T.CodigoDepartamentoChave(), Total(agDepartamento, R.CodigoDepartamentoChave())},
      {R.CodigoClasse1Chave(), T.CodigoClasse1Chave(), Total(agClasse1, R.CodigoClasse1Chave())},
      {R.CodigoClasse2Chave(), T.CodigoClasse2Chave(), Total(agClasse2, R.CodigoClasse2Chave())},
      {R.CodigoClasse3Chave(), T.CodigoClasse3Chave(), Total(agClasse3, R.CodigoClasse3Chave())},
      {R.CodigoClasse4Chave(), T.CodigoClasse4Chave(), Total(agClasse4, R.CodigoClasse4Chave())},
  };
  auto limites = [&](const TCampanhaDeDescontoDocumentoItem* total) {
    return QuantidadeMinimaAtendida(pGatilho, R, total) && QuantidadeMaximaAtendida(pGatilho, R, total);
  };
  bool algumaChave = false, atendida = true;
  for (const auto& c : criterios) {
    if (c.Chave.empty()) continue;
    algumaChave = true;
    if (c.ChaveDoTotal != c.Chave || !limites(c.TotalDosLimites)) {
      atendida = false;
      break;
    }
  }
  // A rule without any key is a limit on the whole sale: it is measured on the general total and T
  // plays no part.
  if (!algumaChave) atendida = limites(Total(agGeral, "GERAL"));
  if (atendida) R.SetRegraAtendida(true);
  return atendida;
}

// Zero means no minimum and is tested before the pointer, so a missing total fails only a rule
// that does set one.
bool TServicoCalculoDaCampanhaDeDesconto::QuantidadeMinimaAtendida(const TCampanhaDeDescontoGatilho& pGatilho,
                                                                   const TCampanhaDeDescontoGatilhoRegraProduto& pRegra,
                                                                   const TCampanhaDeDescontoDocumentoItem* pTotal) const {
  const double minimo = pRegra.QuantidadeMinimaDeCompra();
  if (minimo == 0) return true;
  if (!pTotal) return false;
  // With a minimum of 5, a Quantidade of 6 and 3 available, only a future trigger passes.
  return pTotal->QuantidadeDisponivel() >= minimo || (GatilhoFuturo(pGatilho) && pTotal->Quantidade() >= minimo);
}

bool TServicoCalculoDaCampanhaDeDesconto::QuantidadeMaximaAtendida(const TCampanhaDeDescontoGatilho& pGatilho,
                                                                   const TCampanhaDeDescontoGatilhoRegraProduto& pRegra,
                                                                   const TCampanhaDeDescontoDocumentoItem* pTotal) const {
  const double maximo = pRegra.QuantidadeMaximaDeCompra();
  if (maximo == 0) return true;
  if (!pTotal) return false;
  // With a maximum of 5, a Quantidade of 8 and 4 available, any trigger passes, because the
  // available part alone is within the limit.
  return pTotal->QuantidadeDisponivel() <= maximo || (GatilhoFuturo(pGatilho) && pTotal->Quantidade() <= maximo);
}

bool TServicoCalculoDaCampanhaDeDesconto::RegrasPorPlanosAtendidas(const TVexollList<TCampanhaDeDescontoPlano>& pRegras,
                                                                   const TCampanhaDeDescontoDocumento& pDocumento) const {
  if (pRegras.IsEmpty()) return true;
  const std::string plano = ChaveDoVinculoDoDocumento(pDocumento.PlanoDePagamento());
  // A filled key also proves that the document's plan pointer is set, which the lambda below
  // relies on when it dereferences it.
  if (plano.empty()) return false;
  return std::any_of(pRegras.begin(), pRegras.end(), [&](const auto& r) {
    // An entry without a plan matches nothing, so a list made only of such entries refuses every
    // document.
    return r->PlanoDePagamento() && r->PlanoDePagamento()->Chave() == pDocumento.PlanoDePagamento()->Chave();
  });
}

bool TServicoCalculoDaCampanhaDeDesconto::RegrasPorTabelasDePrecoAtendidas(
    const TVexollList<TCampanhaDeDescontoTabelaDePreco>& pRegras, const TCampanhaDeDescontoDocumento& pDocumento) const {
  if (pRegras.IsEmpty()) return true;
  const std::string tabela = ChaveDoVinculoDoDocumento(pDocumento.TabelaDePrecos());
  // As with the plans, this return keeps the lambda from dereferencing a missing table.
  if (tabela.empty()) return false;
  return std::any_of(pRegras.begin(), pRegras.end(), [&](const auto& r) {
    return r->TabelaDePreco() && r->TabelaDePreco()->Chave() == pDocumento.TabelaDePrecos()->Chave();
  });
}

bool TServicoCalculoDaCampanhaDeDesconto::RegrasPorFiliaisAtendidas(const TVexollList<TCampanhaDeDescontoFilial>& pRegras,
                                                                    const TCampanhaDeDescontoDocumento& pDocumento) const {
  // An empty list means all branches; otherwise one entry whose Codfil equals the document's
  // Filial is enough.
  if (pRegras.IsEmpty()) return true;
  return std::any_of(pRegras.begin(), pRegras.end(),
                     [&](const auto& r) { return r->Filial() && r->Filial()->Codfil() == pDocumento.Filial(); });
}

}  // namespace vx::tax
