/*
 * Works out what the campaign records derive from their fields: whether a trigger's rules are met,
 * how triggers and applications rank by discount, what an application has left to give and whether
 * a coupon is used up. A trigger sums its applications' reference values, and the two comparers
 * order by those figures. The remaining functions convert campaigns and coupons to and from JSON,
 * including fallback keys for records that arrived without one.
 */
#include "tax/campanhas.h"

#include "core/functions.h"
#include "core/json/json_util.h"

namespace vx::tax {

using core::TJSONUtil;
using platform::Currency;

namespace {

template <class R>
bool AlgumaRegraAtendida(const TVexollList<R>& pRegras) {
  // No rules means no restriction. A list holding only null entries is not empty, though, and
  // counts as unmet.
  if (pRegras.IsEmpty()) return true;
  return std::any_of(pRegras.begin(), pRegras.end(), [](const auto& r) { return r && r->RegraAtendida(); });
}

// Whether a's value comes before b's: larger first, values within the tolerance equal.
bool MaiorValorPrimeiroCampanha(Currency a, Currency b) {
  // The strict comparison returns false for equal values, as std::stable_sort requires.
  return a.ToDouble() - b.ToDouble() > kToleranciaComparacaoCampanha;
}

}  // namespace

bool TCampanhaDeDescontoGatilho::TemRegraPorClienteAtendida() const { return AlgumaRegraAtendida(*FRegrasCliente); }

bool TCampanhaDeDescontoGatilho::TemRegraPorProdutoAtendida() const { return AlgumaRegraAtendida(*FRegrasProduto); }

bool TCampanhaDeDescontoGatilho::TodasAsRegraPorProdutoAtendida() const {
  // A null entry makes the answer false.
  return std::all_of(FRegrasProduto->begin(), FRegrasProduto->end(),
                     [](const auto& r) { return r && r->RegraAtendida(); });
}

Currency TCampanhaDeDescontoGatilho::ValorDeReferenciaAplicado() const {
  Currency soma;
  for (const auto& a : *FAplicacoes)
    if (a) soma += a->ValorDeReferenciaAplicado();
  return soma;
}

Currency TCampanhaDeDescontoGatilhoAplicacao::ValorDeReferenciaAplicado() const {
  double valor = 0;
  switch (FTipoAplicacao) {
    case enums::TEnumTipoDescontoAplicadoCampanha_PrecoFixo:
      // A fixed price of 80 on the reference price of 100 is a discount of 20.
      valor = 100 - FValorAplicado;
      break;
    case enums::TEnumTipoDescontoAplicadoCampanha_Percentual:
      // On a price of 100 a percentage equals its amount: 15% gives 15.
      valor = FValorAplicado / 100 * 100;
      break;
    case enums::TEnumTipoDescontoAplicadoCampanha_Valor:
      valor = FValorAplicado;
      break;
  }
  if (FValorAplicado < 0) valor = -valor;
  return Currency::FromDouble(valor);
}

Currency TCampanhaDeDescontoGatilhoAplicacao::QuantidadeDisponivelParaAplicacao() const {
  // With 5 applied and 2 served, 3 remain; the result is not held at zero.
  return Currency::FromDouble(FQuantidadeAplicada - FQuantidadeAtendida);
}

Currency TCampanhaDeDescontoGatilhoAplicacao::ValorDisponivelParaAplicacao() const {
  // A value of 10 with 3 units served and 25 granted leaves 5; with none served, one unit counts.
  const double unidades = FQuantidadeAtendida > 0 ? FQuantidadeAtendida : 1;
  return Currency::FromDouble(FValorAplicado * unidades - FValorAtendido.ToDouble());
}

bool TCupomDeDesconto::NumeroDeUsosAtingido(const std::string& pChave, const std::string& pFilCli,
                                            const std::string& pCodCli) const {
  // A per-client limit hides the total limit: with 2 per client, a client with one use may go on
  // whatever the total.
  if (FNumeroMaximoDeUsoPorCliente >= 1) {
    int usos = 0;
    for (const auto& uso : *FUsos) {
      if (!uso) continue;
      const domain::TParceiro& cliente = core::Guardado(uso->ClienteGuardado());
      if (cliente.Chave() == pChave || (cliente.FilCli() == pFilCli && cliente.CodCli() == pCodCli)) ++usos;
    }
    if (usos >= FNumeroMaximoDeUsoPorCliente) return true;
  } else if (FNumeroMaximoDeUso >= 1) {
    return FUsos->Count() >= FNumeroMaximoDeUso;
  }
  return false;
}

void TCupomDeDescontoUso::SetChaveVenda(const std::string& Value) {
  // Copia counts from 1: "0010000012345" gives "001" and "0000012345".
  FFilialVenda = domain::Copia(Value, 1, 3);
  FSequenVenda = domain::Copia(Value, 4, 10);
}

TJSONValuePtr TCampanhaDeDescontoHelper::toJSONComChave(const std::shared_ptr<TCampanhaDeDesconto>& pCampanha) {
  return pCampanha && !pCampanha->Chave().empty() ? toJSON(pCampanha) : nullptr;
}

TJSONValuePtr TCupomDeDescontoHelper::toJSONComChave(const std::shared_ptr<TCupomDeDesconto>& pCupom) {
  return pCupom && !pCupom->Chave().empty() ? toJSON(pCupom) : nullptr;
}

std::shared_ptr<TVexollList<TCupomDeDesconto>> TCupomDeDescontoHelper::fromJSON(const std::string& pTexto) {
  const TJSONValuePtr json = TJSONUtil::ParseJSONText(pTexto);
  if (!json) return nullptr;
  const TJSONValue* lista = json.get();
  // This points into json, which must stay alive until the coupons are read. Trimming lets leading
  // blanks precede the brace.
  if (core::Trim(pTexto).starts_with('{')) lista = core::ListaExata(json.get(), "Cupons");
  auto cupons = std::make_shared<TVexollList<TCupomDeDesconto>>();
  // Valid JSON without a coupon array gives an empty list, not null.
  if (TJSONUtil::IsArray(lista)) AnexaDoJSON(*cupons, lista);
  return cupons;
}

bool TCampanhaDeDescontoGatilhoComparerValorAplicado::operator()(
    const std::shared_ptr<TCampanhaDeDescontoGatilho>& a, const std::shared_ptr<TCampanhaDeDescontoGatilho>& b) const {
  // Both pointers are dereferenced unchecked, so the list being sorted must hold no nulls.
  return MaiorValorPrimeiroCampanha(a->ValorDeReferenciaAplicado(), b->ValorDeReferenciaAplicado());
}

bool TCampanhaDeDescontoGatilhoAplicacaoComparerValorReferencia::operator()(
    const std::shared_ptr<TCampanhaDeDescontoGatilhoAplicacao>& a,
    const std::shared_ptr<TCampanhaDeDescontoGatilhoAplicacao>& b) const {
  return MaiorValorPrimeiroCampanha(a->ValorDeReferenciaAplicado(), b->ValorDeReferenciaAplicado());
}

// --- members of the JSON forms with a rule of their own

// A future campaign that came without a key takes the trigger's "CampanhaCupomFuturoChave".
void LerCampanhaCupomFuturoChave(TCampanhaDeDescontoGatilho& r, const TJSONValue* pJSON) {
  // Made first because the next lines dereference it.
  if (!r.CampanhaCupomFuturo()) r.SetCampanhaCupomFuturo(std::make_shared<TCampanhaDeDesconto>());
  if (r.CampanhaCupomFuturo()->Chave().empty())
    r.CampanhaCupomFuturo()->SetChave(TJSONUtil::GetStr(pJSON, "CampanhaCupomFuturoChave"));
}

// A client that came without a key takes the rule's "ClienteChave" and "ClienteDocumento".
void LerClienteDaRegra(TCampanhaDeDescontoGatilhoRegraCliente& r, const TJSONValue* pJSON) {
  const auto& cliente = r.Cliente();
  // A key of blanks counts as missing. Key and document are filled together, so both describe the
  // same client.
  if (!core::Trim(cliente->Chave()).empty()) return;
  cliente->SetChave(TJSONUtil::GetStr(pJSON, "ClienteChave"));
  cliente->SetDocumento(TJSONUtil::GetStr(pJSON, "ClienteDocumento"));
}

}  // namespace vx::tax
