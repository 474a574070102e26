/*
 * Builds the model tree from a request and lays a calculated document out as an answer.
 * ConverteDocumento converts the items first, each through ConverteItem and
 * ConverteProdutoServico, then the branch, partner, nature and state records, and its own plain
 * fields last. Nested objects are created here, while flat fields go through the CopiaCampos
 * overload chosen by the pair of types. Model objects whose constructors take a collector all
 * receive the same one.
 */
#include "tax/impostos_remoto_conversao.h"

namespace vx::tax {

namespace {

// For models built without a collector; a type pair that has no CopiaCampos overload fails to
// compile.
template <class M, class R>
std::shared_ptr<M> Converte(const R& pRemoto) {
  auto m = std::make_shared<M>();
  CopiaCampos(pRemoto, *m);
  return m;
}

template <class M, class R>
std::shared_ptr<M> Converte(const R& pRemoto, const PImpostosValidacao& pImpostosValidacao) {
  auto m = std::make_shared<M>(pImpostosValidacao);
  CopiaCampos(pRemoto, *m);
  return m;
}

std::shared_ptr<TImpostosProdutoServico> ConverteProdutoServico(const TImpostosProdutoServicoRemoto& pRemoto,
                                                                const PImpostosValidacao& pImpostosValidacao) {
  std::shared_ptr<TImpostosProdutoServico> ps;
  // Every type other than tpsServico takes the product branch, so an unexpected value also becomes
  // a TImpostosProduto.
  if (pRemoto.TipoProdutoServico == tpsServico) {
    auto servico = std::make_shared<TImpostosServico>(pImpostosValidacao);
    // A service sent without its municipal profile stays without one: its check reports it.
    if (pRemoto.ImpostosMunicipais) servico->ImpostosMunicipais = Converte<TImpostosMunicipais>(*pRemoto.ImpostosMunicipais);
    ps = servico;
  } else {
    ps = std::make_shared<TImpostosProduto>(pImpostosValidacao);
  }
  ps->ImpostosFederais = Converte<TImpostosFederais>(pRemoto.ImpostosFederais);
  ps->ImpIufOrigem = Converte<TImpostosEstaduais>(pRemoto.ImpIufOrigem, pImpostosValidacao);
  ps->ImpIufDestino = Converte<TImpostosEstaduais>(pRemoto.ImpIufDestino, pImpostosValidacao);
  // An absent optional record becomes a default-constructed object, so NaturezaProduto and
  // ImpImportacao are not null after this, unlike ImpostosMunicipais.
  ps->NaturezaProduto = pRemoto.NaturezaProduto ? Converte<TImpostosNaturezaProduto>(*pRemoto.NaturezaProduto)
                                                : std::make_shared<TImpostosNaturezaProduto>();
  ps->ImpImportacao = pRemoto.ImpImportacao ? Converte<TImpostosImportacao>(*pRemoto.ImpImportacao)
                                            : std::make_shared<TImpostosImportacao>();
  // ps is a base pointer, so this one call fills the shared fields of products and services alike.
  CopiaCampos(pRemoto, *ps);
  return ps;
}

std::shared_ptr<TImpostosItemDocumento> ConverteItem(const TImpostosItemDocumentoRemotoIn& pRemoto,
                                                     const PImpostosValidacao& pImpostosValidacao) {
  auto item = std::make_shared<TImpostosItemDocumento>(pImpostosValidacao);
  item->ProdutoServico = ConverteProdutoServico(pRemoto.ProdutoServico, pImpostosValidacao);
  item->SetComissao(getComissao(pRemoto.comissao));
  CopiaCampos(pRemoto, *item);
  return item;
}

}  // namespace

std::shared_ptr<TComissao> getComissao(const TComissaoRemoto& pRemoto) { return Converte<TComissao>(pRemoto); }

std::shared_ptr<TImpostosConfiguracoes> ConverteConfiguracoes(const TImpostosConfiguracoesRemoto& pRemoto,
                                                              const PImpostosValidacao& pImpostosValidacao) {
  return Converte<TImpostosConfiguracoes>(pRemoto, pImpostosValidacao);
}

std::shared_ptr<TImpostosDocumento> ConverteDocumento(const TImpostosDocumentoRemotoIn& pRemoto,
                                                      const PImpostosValidacao& pImpostosValidacao) {
  auto documento = std::make_shared<TImpostosDocumento>(pImpostosValidacao);
  documento->ItemDocumentoList.reserve(pRemoto.ItemDocumentoList.size());
  for (const auto& remoto : pRemoto.ItemDocumentoList) {
    documento->ItemDocumentoList.push_back(ConverteItem(remoto, pImpostosValidacao));
    // ValorBruto() is read only once ConverteItem has copied price and quantity. Items of 10 and
    // 25 gross add 35 to ValorItens; an empty list adds nothing.
    documento->ValorItens += documento->ItemDocumentoList.back()->ValorBruto();
  }
  documento->Filial = Converte<TImpostosFilial>(pRemoto.Filial, pImpostosValidacao);
  documento->Parceiro = Converte<TImpostosParceiro>(pRemoto.Parceiro, pImpostosValidacao);
  documento->Natureza = Converte<TImpostosNatureza>(pRemoto.Natureza, pImpostosValidacao);
  documento->UFOrigem = Converte<TImpostosUF>(pRemoto.UFOrigem, pImpostosValidacao);
  documento->UFDestino = Converte<TImpostosUF>(pRemoto.UFDestino, pImpostosValidacao);
  documento->FilialDestino = Converte<TImpostosFilial>(pRemoto.FilialDestino, pImpostosValidacao);
  // This overload does not assign ValorItens, so the sum built in the loop survives it.
  CopiaCampos(pRemoto, *documento);
  return documento;
}

std::shared_ptr<TImpostosDocumentoRemotoOut> MontaDocumentoRemotoOut(const TImpostosDocumento& pDocumento) {
  auto resposta = std::make_shared<TImpostosDocumentoRemotoOut>();
  // Sized up front so that answer item i is written from model item i, keeping the order of the
  // request.
  resposta->ItemDocumentoList.resize(pDocumento.ItemDocumentoList.size());
  for (size_t i = 0; i < pDocumento.ItemDocumentoList.size(); ++i)
    CopiaCampos(*pDocumento.ItemDocumentoList[i], resposta->ItemDocumentoList[i]);
  CopiaCampos(pDocumento, *resposta);
  return resposta;
}

}  // namespace vx::tax
