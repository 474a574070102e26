// generated from tools/gen/domain_records/campanha_documento.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "tax/campanha_documento_campos.h"

#include "enums/t_enum.h"
#include "tax/campanha_documento.h"

namespace vx::tax {

// The validation list is the one pointer left null here, because MensagemValidacao makes it on
// demand; the others are filled so that a getter gives a usable object before any setter or JSON
// read has run. The three coupon lists are separate objects, so adding a coupon to one does not
// show in the others. A new pointer field needs its own initialiser here, or it starts null and
// the list hooks of the JSON table below would be handed a null list.
TCampanhaDeDescontoDocumentoCampos::TCampanhaDeDescontoDocumentoCampos() : FCliente(std::make_shared<domain::TParceiro>()), FTabelaDePrecos(std::make_shared<domain::TTabelaDePrecos>()), FPlanoDePagamento(std::make_shared<domain::TPlanoDePagamento>()), FItens(std::make_shared<core::TVexollList<TCampanhaDeDescontoDocumentoItem>>()), FCupons(std::make_shared<core::TVexollList<TCupomDeDesconto>>()), FCuponsUtilizados(std::make_shared<core::TVexollList<TCupomDeDesconto>>()), FCuponsNaoUtilizados(std::make_shared<core::TVexollList<TCupomDeDesconto>>()), FCampanhasFuturas(std::make_shared<core::TVexollList<TCampanhaDeDesconto>>()) {}

// Const for the caller, yet the first call stores the new list in the mutable field. Two threads
// must therefore not make the first read of one record at the same time without a lock.
std::shared_ptr<core::TMensagemValidacaoList> TCampanhaDeDescontoDocumentoCampos::MensagemValidacao() const {
  if (!FMensagemValidacao) FMensagemValidacao = domain::NovoVinculo<core::TMensagemValidacaoList>();
  // The caller gets a shared handle on the record's own list, so a message added through it stays
  // with the record, and the list outlives the record while the caller keeps the handle.
  return FMensagemValidacao;
}

// The product and the campaign list start as empty objects, while numbers and flags take their
// defaults from the header. The list holds no element yet, so making an item makes no
// TCampanhaDeDescontoDocumentoItemCampanha.
TCampanhaDeDescontoDocumentoItemCampos::TCampanhaDeDescontoDocumentoItemCampos() : FProdutoServico(std::make_shared<domain::TProdutoServico>()), FItensCampanha(std::make_shared<core::TVexollList<TCampanhaDeDescontoDocumentoItemCampanha>>()) {}

// Works as the document's version does, but on the item's own list: messages about one item do not
// reach the document's list or another item's unless a setter is given the same pointer.
std::shared_ptr<core::TMensagemValidacaoList> TCampanhaDeDescontoDocumentoItemCampos::MensagemValidacao() const {
  if (!FMensagemValidacao) FMensagemValidacao = domain::NovoVinculo<core::TMensagemValidacaoList>();
  return FMensagemValidacao;
}

// Each new record makes a campaign of its own; SetCampanhaDeDesconto drops that one and shares the
// caller's instead. No validation list is held at this level.
TCampanhaDeDescontoDocumentoItemCampanhaCampos::TCampanhaDeDescontoDocumentoItemCampanhaCampos() : FCampanhaDeDesconto(std::make_shared<TCampanhaDeDesconto>()) {}

}  // namespace vx::tax

namespace vx::core {

using domain::kFormatoDataHora;

// Binds each JSON member name of the document to a getter and, where reading is allowed, a setter.
// Object members are assigned whatever fromJSON returns, with no check beforehand. List members
// are touched only when ListaExata yields a list: AnexaDoJSON then gets the current list and its
// result is set back, so a JSON without "Itens" leaves the list the record already had. Chave and
// TemCampanhaAplicada are not among the generated fields; the record class supplies them.
template <>
const TTabelaJSON<tax::TCampanhaDeDescontoDocumento>& TabelaJSON<tax::TCampanhaDeDescontoDocumento>() {
  using R = tax::TCampanhaDeDescontoDocumento;
  using C = TCampoJSON<R>;
  using namespace domain;
  using namespace tax;  // the Helpers and the record's hooks
  // The last argument holds zero-based positions in the member list. It starts with 4, so Cliente
  // is read before Filial (1), and 13 puts PlanoDePagamento straight after TabelaDePrecos (7) and
  // ahead of the lists at 8 to 12. Positions 0 and 14, Chave and TemCampanhaAplicada, are left out
  // because their setter is nullptr. Inserting a member in the middle shifts every later position,
  // so the order must be renumbered with it.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Filial", {[](const R& r) { return std::string(r.Filial()); }, [](R& r, std::string v) { r.SetFilial(std::move(v)); }}),
          C::Texto("CNPJFilial", {[](const R& r) { return std::string(r.CNPJFilial()); }, [](R& r, std::string v) { r.SetCNPJFilial(std::move(v)); }}),
          C::Texto("CanalVenda", {[](const R& r) { return std::string(enums::TEnum::CanalDeAplicacaoCampanhaToStr(r.CanalVenda())); }, [](R& r, std::string v) { r.SetCanalVenda(enums::TEnum::CanalDeAplicacaoCampanhaFromStr(v)); }}),
          C::Gancho("Cliente", [](R& r, const TJSONValue* j) { r.SetCliente(domain::TParceiroHelper::fromJSON(core::ObjetoExato(j, "Cliente"))); }, [](const R& r) { return domain::TParceiroHelper::toJSON(r.Cliente().get()); }),
          C::Moeda("ValorTotal", {[](const R& r) { return platform::Currency(r.ValorTotal()); }, [](R& r, platform::Currency v) { r.SetValorTotal(std::move(v)); }}),
          C::DataHora("DataVenda", {[](const R& r) { return platform::TDateTime(r.DataVenda()); }, [](R& r, platform::TDateTime v) { r.SetDataVenda(std::move(v)); }}, kFormatoDataHora),
          C::Gancho("TabelaDePrecos", [](R& r, const TJSONValue* j) { r.SetTabelaDePrecos(domain::TTabelaDePrecosHelper::fromJSON(core::ObjetoExato(j, "TabelaDePrecos"))); }, [](const R& r) { return domain::TTabelaDePrecosHelper::toJSON(r.TabelaDePrecos().get()); }),
          C::Gancho("Itens", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "Itens")) r.SetItens(TCampanhaDeDescontoDocumentoItemHelper::AnexaDoJSON(r.Itens(), a)); }, [](const R& r) { return TCampanhaDeDescontoDocumentoItemHelper::ListToJSON(r.Itens()); }),
          C::Gancho("Cupons", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "Cupons")) r.SetCupons(TCupomDeDescontoHelper::AnexaDoJSON(r.Cupons(), a)); }, [](const R& r) { return TCupomDeDescontoHelper::ListToJSON(r.Cupons()); }),
          C::Gancho("CuponsUtilizados", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "CuponsUtilizados")) r.SetCuponsUtilizados(TCupomDeDescontoHelper::AnexaDoJSON(r.CuponsUtilizados(), a)); }, [](const R& r) { return TCupomDeDescontoHelper::ListToJSON(r.CuponsUtilizados()); }),
          C::Gancho("CuponsNaoUtilizados", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "CuponsNaoUtilizados")) r.SetCuponsNaoUtilizados(TCupomDeDescontoHelper::AnexaDoJSON(r.CuponsNaoUtilizados(), a)); }, [](const R& r) { return TCupomDeDescontoHelper::ListToJSON(r.CuponsNaoUtilizados()); }),
          C::Gancho("CampanhasFuturas", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "CampanhasFuturas")) r.SetCampanhasFuturas(TCampanhaDeDescontoHelper::AnexaDoJSON(r.CampanhasFuturas(), a)); }, [](const R& r) { return TCampanhaDeDescontoHelper::ListToJSON(r.CampanhasFuturas()); }),
          C::Gancho("PlanoDePagamento", [](R& r, const TJSONValue* j) { r.SetPlanoDePagamento(domain::TPlanoDePagamentoHelper::fromJSON(core::ObjetoExato(j, "PlanoDePagamento"))); }, [](const R& r) { return domain::TPlanoDePagamentoHelper::toJSON(r.PlanoDePagamento().get()); }),
          C::Flag("TemCampanhaAplicada", {[](const R& r) { return bool(r.TemCampanhaAplicada()); }, nullptr}),
      },
      // the reader's order
      {4, 1, 2, 3, 5, 6, 7, 13, 8, 9, 10, 11, 12});
  // The table is a function-local static: it is built once, by the first call, and stays valid to
  // the end of the program, so callers may keep the reference.
  return tabela;
}

template <>
const TTabelaJSON<tax::TCampanhaDeDescontoDocumentoItem>& TabelaJSON<tax::TCampanhaDeDescontoDocumentoItem>() {
  using R = tax::TCampanhaDeDescontoDocumentoItem;
  using C = TCampoJSON<R>;
  using namespace domain;
  using namespace tax;  // the Helpers and the record's hooks
  // Here the reading order follows the member list, from 1 to 13, so ItensCampanha comes last,
  // once the item's product, quantity and prices are set. Left out are 0, 14 and 15, the three
  // members with a nullptr setter. A member that gains a setter must also have its position added
  // to this order.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Inteiro("NumeroItem", {[](const R& r) { return int32_t(r.NumeroItem()); }, [](R& r, int32_t v) { r.SetNumeroItem(std::move(v)); }}),
          C::Gancho("ProdutoServico", [](R& r, const TJSONValue* j) { r.SetProdutoServico(domain::TProdutoServicoHelper::fromJSON(core::ObjetoExato(j, "ProdutoServico"))); }, [](const R& r) { return domain::TProdutoServicoHelper::toJSON(r.ProdutoServico().get()); }),
          C::Moeda("Quantidade", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.Quantidade())); }, [](R& r, platform::Currency v) { r.SetQuantidade(v.ToDouble()); }}),
          C::Moeda("ValorUnitario", {[](const R& r) { return platform::Currency(r.ValorUnitario()); }, [](R& r, platform::Currency v) { r.SetValorUnitario(std::move(v)); }}),
          C::Moeda("ValorDesconto", {[](const R& r) { return platform::Currency(r.ValorDesconto()); }, [](R& r, platform::Currency v) { r.SetValorDesconto(std::move(v)); }}),
          C::Moeda("ValorAcrescimo", {[](const R& r) { return platform::Currency(r.ValorAcrescimo()); }, [](R& r, platform::Currency v) { r.SetValorAcrescimo(std::move(v)); }}),
          C::Moeda("ValorTotalSemAcrescimoDesconto", {[](const R& r) { return platform::Currency(r.ValorTotalSemAcrescimoDesconto()); }, [](R& r, platform::Currency v) { r.SetValorTotalSemAcrescimoDesconto(std::move(v)); }}),
          C::Moeda("ValorTotal", {[](const R& r) { return platform::Currency(r.ValorTotal()); }, [](R& r, platform::Currency v) { r.SetValorTotal(std::move(v)); }}),
          C::Flag("PrecoPromocinal", {[](const R& r) { return bool(r.PrecoPromocinal()); }, [](R& r, bool v) { r.SetPrecoPromocinal(std::move(v)); }}),
          C::Moeda("PrecoDeTabela", {[](const R& r) { return platform::Currency(r.PrecoDeTabela()); }, [](R& r, platform::Currency v) { r.SetPrecoDeTabela(std::move(v)); }}),
          C::Texto("ChaveOrigem", {[](const R& r) { return std::string(r.ChaveOrigem()); }, [](R& r, std::string v) { r.SetChaveOrigem(std::move(v)); }}),
          C::Flag("PossuiAcordoComercial", {[](const R& r) { return bool(r.PossuiAcordoComercial()); }, [](R& r, bool v) { r.SetPossuiAcordoComercial(std::move(v)); }}),
          C::Gancho("ItensCampanha", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "ItensCampanha")) r.SetItensCampanha(TCampanhaDeDescontoDocumentoItemCampanhaHelper::AnexaDoJSON(r.ItensCampanha(), a)); }, [](const R& r) { return TCampanhaDeDescontoDocumentoItemCampanhaHelper::ListToJSON(r.ItensCampanha()); }),
          C::Real("ValorDescontoAcrescimoAplicados", {[](const R& r) { return double(r.ValorDescontoAcrescimoAplicados()); }, nullptr}),
          C::Real("QuantidadeAtendida", {[](const R& r) { return double(r.QuantidadeAtendida()); }, nullptr}),
      },
      // the reader's order
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  // Later calls return this same table without building it again; the language makes the first
  // construction safe between threads.
  return tabela;
}

// The table of one campaign's effect on an item. The campaign travels as a whole object, while
// CampanhaDescontoChave and CupomDescontoChave are written beside it as plain text and have no
// setter. The unit discount and unit increase are likewise written only; what is read back is the
// totals. ValorAplicado, QuantidadeAtendida and ValorTotalAcrescimoDesconto are doubles carried as
// Currency in both directions.
template <>
const TTabelaJSON<tax::TCampanhaDeDescontoDocumentoItemCampanha>& TabelaJSON<tax::TCampanhaDeDescontoDocumentoItemCampanha>() {
  using R = tax::TCampanhaDeDescontoDocumentoItemCampanha;
  using C = TCampoJSON<R>;
  using namespace domain;
  using namespace tax;  // the Helpers and the record's hooks
  // Positions 0, 2, 3, 9 and 11 have no setter and are missing from the order. Of the rest,
  // ValorTotalDesconto (8) and ValorTotalAcrescimo (10) are read before
  // ValorTotalAcrescimoDesconto (12). The setter of that last one is not a generated field setter
  // but belongs to the record class, so it runs when both separate totals are already in place;
  // keep it last.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Gancho("CampanhaDeDesconto", [](R& r, const TJSONValue* j) { r.SetCampanhaDeDesconto(TCampanhaDeDescontoHelper::fromJSON(core::ObjetoExato(j, "CampanhaDeDesconto"))); }, [](const R& r) { return TCampanhaDeDescontoHelper::toJSON(r.CampanhaDeDesconto().get()); }),
          C::Texto("CampanhaDescontoChave", {[](const R& r) { return std::string(r.CampanhaDescontoChave()); }, nullptr}),
          C::Texto("CupomDescontoChave", {[](const R& r) { return std::string(r.CupomDescontoChave()); }, nullptr}),
          C::Texto("TipoAplicacao", {[](const R& r) { return std::string(enums::TEnum::TipoDescontoAplicadoCampanhaToStr(r.TipoAplicacao())); }, [](R& r, std::string v) { r.SetTipoAplicacao(enums::TEnum::TipoDescontoAplicadoCampanhaFromStr(v)); }}),
          C::Moeda("ValorAplicado", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.ValorAplicado())); }, [](R& r, platform::Currency v) { r.SetValorAplicado(v.ToDouble()); }}),
          C::Moeda("QuantidadeAtendida", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.QuantidadeAtendida())); }, [](R& r, platform::Currency v) { r.SetQuantidadeAtendida(v.ToDouble()); }}),
          C::Flag("SolicitaPermissaoDeDescontoAcimaDoPermitido", {[](const R& r) { return bool(r.SolicitaPermissaoDeDescontoAcimaDoPermitido()); }, [](R& r, bool v) { r.SetSolicitaPermissaoDeDescontoAcimaDoPermitido(std::move(v)); }}),
          C::Moeda("ValorTotalDesconto", {[](const R& r) { return platform::Currency(r.ValorTotalDesconto()); }, [](R& r, platform::Currency v) { r.SetValorTotalDesconto(std::move(v)); }}),
          C::Moeda("ValorUnitarioDesconto", {[](const R& r) { return platform::Currency(r.ValorUnitarioDesconto()); }, nullptr}),
          C::Moeda("ValorTotalAcrescimo", {[](const R& r) { return platform::Currency(r.ValorTotalAcrescimo()); }, [](R& r, platform::Currency v) { r.SetValorTotalAcrescimo(std::move(v)); }}),
          C::Moeda("ValorUnitarioAcrescimo", {[](const R& r) { return platform::Currency(r.ValorUnitarioAcrescimo()); }, nullptr}),
          C::Moeda("ValorTotalAcrescimoDesconto", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.ValorTotalAcrescimoDesconto())); }, [](R& r, platform::Currency v) { r.SetValorTotalAcrescimoDesconto(v.ToDouble()); }}),
      },
      // the reader's order
      {1, 4, 5, 6, 7, 8, 10, 12});
  // Shared by all callers and const, so nothing about one record may be kept in it; the lambdas
  // get the record as an argument and capture nothing.
  return tabela;
}

}  // namespace vx::core
