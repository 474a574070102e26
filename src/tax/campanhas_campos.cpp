// generated from tools/gen/domain_records/campanhas.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "tax/campanhas_campos.h"

#include "enums/t_enum.h"
#include "tax/campanhas.h"

namespace vx::tax {

// The constructor lives here rather than in the header because make_shared builds the objects on
// the spot, and campanhas.h has been included by now, while the header only forward-declares the
// list element types. FCupomDeDesconto is the one link left null. A coupon likewise leaves its
// campaign null, so the pair can be made: if both constructors built their link at once, each
// would build the other without end.
TCampanhaDeDescontoCampos::TCampanhaDeDescontoCampos() : FTabelaDePrecos(std::make_shared<domain::TTabelaDePrecos>()), FGatilhos(std::make_shared<core::TVexollList<TCampanhaDeDescontoGatilho>>()), FPlanos(std::make_shared<core::TVexollList<TCampanhaDeDescontoPlano>>()), FListaTabelaDePreco(std::make_shared<core::TVexollList<TCampanhaDeDescontoTabelaDePreco>>()), FFiliais(std::make_shared<core::TVexollList<TCampanhaDeDescontoFilial>>()) {}

// This const getter can fill a mutable field, so merely asking for the coupon may give the
// campaign one. Code that must not cause that should not call it; the JSON writer below goes
// through CupomDeDescontoGuardado instead. The pointer comes back by value, so the caller shares
// ownership and keeps its coupon even if SetCupomDeDesconto later stores another.
std::shared_ptr<TCupomDeDesconto> TCampanhaDeDescontoCampos::CupomDeDesconto() const {
  // The field is null after construction and after SetCupomDeDesconto(nullptr), and in both cases
  // the next read makes a coupon here. Later reads return the same object, so a change made
  // through one returned pointer shows through the others. There is no lock around the test and
  // the store, so first reads from several threads need one outside.
  if (!FCupomDeDesconto) FCupomDeDesconto = domain::NovoVinculo<TCupomDeDesconto>();
  return FCupomDeDesconto;
}

// The payment plan exists from construction on, so PlanoDePagamento() gives a null pointer only
// after SetPlanoDePagamento was handed one.
TCampanhaDeDescontoPlanoCampos::TCampanhaDeDescontoPlanoCampos() : FPlanoDePagamento(std::make_shared<domain::TPlanoDePagamento>()) {}

// The price table is made together with the record. It is a separate object for each new record,
// not a shared default, so changing it through the getter affects this record alone until the
// pointer is copied elsewhere.
TCampanhaDeDescontoTabelaDePrecoCampos::TCampanhaDeDescontoTabelaDePrecoCampos() : FTabelaDePreco(std::make_shared<domain::TTabelaDePrecos>()) {}

// The branch is built at once, not on first read, which is why Filial() can return a reference to
// the stored pointer instead of a new pointer by value.
TCampanhaDeDescontoFilialCampos::TCampanhaDeDescontoFilialCampos() : FFilial(std::make_shared<domain::TFilial>()) {}

// A trigger builds a whole campaign of its own for FCampanhaCupomFuturo. That stops after one
// level because a new campaign starts with an empty trigger list: trigger, campaign, empty list.
// If the campaign's constructor ever added a trigger to that list, the two constructors would call
// each other without end. The three rule and application lists also start empty.
TCampanhaDeDescontoGatilhoCampos::TCampanhaDeDescontoGatilhoCampos() : FCampanhaCupomFuturo(std::make_shared<TCampanhaDeDesconto>()), FRegrasCliente(std::make_shared<core::TVexollList<TCampanhaDeDescontoGatilhoRegraCliente>>()), FRegrasProduto(std::make_shared<core::TVexollList<TCampanhaDeDescontoGatilhoRegraProduto>>()), FAplicacoes(std::make_shared<core::TVexollList<TCampanhaDeDescontoGatilhoAplicacao>>()) {}

// The rule has no constructor of its own that makes the client, so the link stays null until this
// getter or SetCliente fills it. The JSON writer for the rule calls this getter, so writing a rule
// with no client also leaves a client in it.
std::shared_ptr<domain::TParceiro> TCampanhaDeDescontoGatilhoRegraClienteCampos::Cliente() const {
  // Testing the pointer keeps a client that was set earlier. Without the test, each read would
  // replace it and lose the data it carries.
  if (!FCliente) FCliente = domain::NovoVinculo<domain::TParceiro>();
  return FCliente;
}

// It returns the linked product, made on demand. The link is independent of the key held in
// FProdutoServicoChave: making the product here does not copy that key into it, nor does it change
// the key.
std::shared_ptr<domain::TProdutoServico> TCampanhaDeDescontoGatilhoRegraProdutoCampos::ProdutoServico() const {
  // Only a null pointer leads to a new product. After SetProdutoServico(nullptr) the next read
  // therefore gives a fresh one, not null.
  if (!FProdutoServico) FProdutoServico = domain::NovoVinculo<domain::TProdutoServico>();
  return FProdutoServico;
}

// It works as the getter of the product rule does, but on the application's own field, so a rule
// and an application of the same trigger do not share a product unless the same pointer is set in
// both.
std::shared_ptr<domain::TProdutoServico> TCampanhaDeDescontoGatilhoAplicacaoCampos::ProdutoServico() const {
  // The store into the mutable field is what makes the second read return the first read's object;
  // edits made through the returned pointer would otherwise be lost.
  if (!FProdutoServico) FProdutoServico = domain::NovoVinculo<domain::TProdutoServico>();
  return FProdutoServico;
}

// Only the list of uses is made here. FCampanhaDeDesconto stays null because a campaign can hold a
// coupon in turn, and the link is made when CampanhaDeDesconto() is first called.
TCupomDeDescontoCampos::TCupomDeDescontoCampos() : FUsos(std::make_shared<core::TVexollList<TCupomDeDescontoUso>>()) {}

// This is the other half of the pair formed with the campaign's CupomDeDesconto(). The two links
// are filled separately: the campaign made here is not told about this coupon, so asking it for
// its coupon makes another one.
std::shared_ptr<TCampanhaDeDesconto> TCupomDeDescontoCampos::CampanhaDeDesconto() const {
  // One read goes one step down the chain and no further, since the campaign made here has a null
  // coupon link until someone reads it.
  if (!FCampanhaDeDesconto) FCampanhaDeDesconto = domain::NovoVinculo<TCampanhaDeDesconto>();
  return FCampanhaDeDesconto;
}

// The client of a use is made on demand. As the JSON writer passes Cliente().get(), writing a use
// with no client goes through this path and leaves the new client in the record.
std::shared_ptr<domain::TParceiro> TCupomDeDescontoUsoCampos::Cliente() const {
  // A client stored with SetCliente is kept as it is; only a missing one is made.
  if (!FCliente) FCliente = domain::NovoVinculo<domain::TParceiro>();
  return FCliente;
}

}  // namespace vx::tax

namespace vx::core {

using domain::kFormatoDataHora;

// The table ties each JSON member name to a function that reads the record and one that stores
// into it. The list of numbers at its end gives entry positions counted from 0, in the order the
// reader takes them: here 1 is Filial and 16 is Cupom. Position 0, Chave, is left out because its
// store function is null. Inserting an entry in the middle shifts the later positions, so the
// number list must change with it.
template <>
const TTabelaJSON<tax::TCampanhaDeDesconto>& TabelaJSON<tax::TCampanhaDeDesconto>() {
  using R = tax::TCampanhaDeDesconto;
  using C = TCampoJSON<R>;
  using namespace domain;
  using namespace tax;  // the Helpers and the record's hooks
  // Enums travel as text, through a ToStr and FromStr pair that must match. The hooks receive the
  // enclosing object and look up their own member by name. For Gatilhos, a null result from
  // ListaExata leaves the current list alone. Cupom has no such test: whatever fromJSON returns
  // replaces the coupon. The dates of inclusion and update, the price tables, the plans and the
  // branches have no entry, so this form does not carry them.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Filial", {[](const R& r) { return std::string(r.Filial()); }, [](R& r, std::string v) { r.SetFilial(std::move(v)); }}),
          C::Texto("Sequen", {[](const R& r) { return std::string(r.Sequen()); }, [](R& r, std::string v) { r.SetSequen(std::move(v)); }}),
          C::Texto("Descricao", {[](const R& r) { return std::string(r.Descricao()); }, [](R& r, std::string v) { r.SetDescricao(std::move(v)); }}),
          C::Flag("Ativo", {[](const R& r) { return bool(r.Ativo()); }, [](R& r, bool v) { r.SetAtivo(std::move(v)); }}),
          C::DataHora("DataInicioVigencia", {[](const R& r) { return platform::TDateTime(r.DataInicioVigencia()); }, [](R& r, platform::TDateTime v) { r.SetDataInicioVigencia(std::move(v)); }}, kFormatoDataHora),
          C::DataHora("DataFinalVigencia", {[](const R& r) { return platform::TDateTime(r.DataFinalVigencia()); }, [](R& r, platform::TDateTime v) { r.SetDataFinalVigencia(std::move(v)); }}, kFormatoDataHora),
          C::Texto("TipoAplicacao", {[](const R& r) { return std::string(enums::TEnum::TipoAplicacaoCampanhaToStr(r.TipoAplicacao())); }, [](R& r, std::string v) { r.SetTipoAplicacao(enums::TEnum::TipoAplicacaoCampanhaFromStr(v)); }}),
          C::Texto("CanalAplicacao", {[](const R& r) { return std::string(enums::TEnum::CanalDeAplicacaoCampanhaToStr(r.CanalAplicacao())); }, [](R& r, std::string v) { r.SetCanalAplicacao(enums::TEnum::CanalDeAplicacaoCampanhaFromStr(v)); }}),
          C::Texto("FilialAplicacao", {[](const R& r) { return std::string(r.FilialAplicacao()); }, [](R& r, std::string v) { r.SetFilialAplicacao(std::move(v)); }}),
          C::Flag("PermiteUsoComOutrosDescontos", {[](const R& r) { return bool(r.PermiteUsoComOutrosDescontos()); }, [](R& r, bool v) { r.SetPermiteUsoComOutrosDescontos(std::move(v)); }}),
          C::Flag("IgnorarValorCampanhaDescontoMinimo", {[](const R& r) { return bool(r.IgnorarValorCampanhaDescontoMinimo()); }, [](R& r, bool v) { r.SetIgnorarValorCampanhaDescontoMinimo(std::move(v)); }}),
          C::Moeda("ValorMinimoCompra", {[](const R& r) { return platform::Currency(r.ValorMinimoCompra()); }, [](R& r, platform::Currency v) { r.SetValorMinimoCompra(std::move(v)); }}),
          C::Flag("SolicitaPermissaoVendaAbaixoCustoReposicao", {[](const R& r) { return bool(r.SolicitaPermissaoVendaAbaixoCustoReposicao()); }, [](R& r, bool v) { r.SetSolicitaPermissaoVendaAbaixoCustoReposicao(std::move(v)); }}),
          C::Texto("RegraAcordoComercial", {[](const R& r) { return std::string(enums::TEnum::RegraAcordoComercialCampanhaToStr(r.RegraAcordoComercial())); }, [](R& r, std::string v) { r.SetRegraAcordoComercial(enums::TEnum::RegraAcordoComercialCampanhaFromStr(v)); }}),
          C::Gancho("Gatilhos", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "Gatilhos")) r.SetGatilhos(TCampanhaDeDescontoGatilhoHelper::AnexaDoJSON(r.Gatilhos(), a)); }, [](const R& r) { return TCampanhaDeDescontoGatilhoHelper::ListToJSON(r.Gatilhos()); }),
          C::Gancho("Cupom", [](R& r, const TJSONValue* j) { r.SetCupomDeDesconto(TCupomDeDescontoHelper::fromJSON(core::ObjetoExato(j, "Cupom"))); }, [](const R& r) { return TCupomDeDescontoHelper::toJSONComChave(r.CupomDeDescontoGuardado()); }),
      },
      // the reader's order
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  // The table is a local static, built during the first call and kept until the program ends, so
  // callers may hold on to the reference. C++ makes concurrent first calls wait for that single
  // construction.
  return tabela;
}

// The trigger's form nests a campaign and three lists, each handled by the Helper of its own type.
// The lambdas call those Helpers only when a record is read or written, so building this table
// does not need the campaign's table, although the campaign's entries name the trigger's Helper
// and the trigger's name the campaign's.
template <>
const TTabelaJSON<tax::TCampanhaDeDescontoGatilho>& TabelaJSON<tax::TCampanhaDeDescontoGatilho>() {
  using R = tax::TCampanhaDeDescontoGatilho;
  using C = TCampoJSON<R>;
  using namespace domain;
  using namespace tax;  // the Helpers and the record's hooks
  // The reading order is not the listing order: 9, CampanhaCupomFuturoChave, comes straight after
  // 5, CampanhaCupomFuturo. The object's hook replaces the whole campaign pointer, so a key
  // applied to the campaign before that would be lost with the old one. The key entry has a null
  // write function. The three lists come last, and each is replaced only when ListaExata finds its
  // array.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Sequen", {[](const R& r) { return std::string(r.Sequen()); }, [](R& r, std::string v) { r.SetSequen(std::move(v)); }}),
          C::Flag("Ativo", {[](const R& r) { return bool(r.Ativo()); }, [](R& r, bool v) { r.SetAtivo(std::move(v)); }}),
          C::Texto("TipoGatilho", {[](const R& r) { return std::string(enums::TEnum::TipoDeGatilhoCampanhaToStr(r.TipoGatilho())); }, [](R& r, std::string v) { r.SetTipoGatilho(enums::TEnum::TipoDeGatilhoCampanhaFromStr(v)); }}),
          C::Texto("TipoObrigatoriedade", {[](const R& r) { return std::string(enums::TEnum::TipoObrigatoriedadeGatilhoCampanhaToStr(r.TipoObrigatoriedade())); }, [](R& r, std::string v) { r.SetTipoObrigatoriedade(enums::TEnum::TipoObrigatoriedadeGatilhoCampanhaFromStr(v)); }}),
          C::Gancho("CampanhaCupomFuturo", [](R& r, const TJSONValue* j) { r.SetCampanhaCupomFuturo(TCampanhaDeDescontoHelper::fromJSON(core::ObjetoExato(j, "CampanhaCupomFuturo"))); }, [](const R& r) { return TCampanhaDeDescontoHelper::toJSON(r.CampanhaCupomFuturo().get()); }),
          C::Gancho("RegrasCliente", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "RegrasCliente")) r.SetRegrasCliente(TCampanhaDeDescontoGatilhoRegraClienteHelper::AnexaDoJSON(r.RegrasCliente(), a)); }, [](const R& r) { return TCampanhaDeDescontoGatilhoRegraClienteHelper::ListToJSON(r.RegrasCliente()); }),
          C::Gancho("RegrasProduto", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "RegrasProduto")) r.SetRegrasProduto(TCampanhaDeDescontoGatilhoRegraProdutoHelper::AnexaDoJSON(r.RegrasProduto(), a)); }, [](const R& r) { return TCampanhaDeDescontoGatilhoRegraProdutoHelper::ListToJSON(r.RegrasProduto()); }),
          C::Gancho("Aplicacoes", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "Aplicacoes")) r.SetAplicacoes(TCampanhaDeDescontoGatilhoAplicacaoHelper::AnexaDoJSON(r.Aplicacoes(), a)); }, [](const R& r) { return TCampanhaDeDescontoGatilhoAplicacaoHelper::ListToJSON(r.Aplicacoes()); }),
          C::Gancho("CampanhaCupomFuturoChave", LerCampanhaCupomFuturoChave, nullptr),
      },
      // the reader's order
      {1, 2, 3, 4, 5, 9, 6, 7, 8});
  // The same table serves reading and writing, and it is handed out as const, so callers cannot
  // alter it for one another.
  return tabela;
}

// This form gives the client rule three category pairs, a number and a key for each. They are
// separate entries with separate setters, so neither one is worked out from the other here.
// RegraAtendida and the rule's two dates have no entry and stay out of the JSON.
template <>
const TTabelaJSON<tax::TCampanhaDeDescontoGatilhoRegraCliente>& TabelaJSON<tax::TCampanhaDeDescontoGatilhoRegraCliente>() {
  using R = tax::TCampanhaDeDescontoGatilhoRegraCliente;
  using C = TCampoJSON<R>;
  using namespace domain;
  using namespace tax;  // the Helpers and the record's hooks
  // Positions run 1, 2, 9 and then 3 to 8, which puts ClienteChave right behind the Cliente
  // object. SetCliente swaps the whole pointer, so LerClienteDaRegra has to run after it to work
  // on the client that stays. ClienteChave has a null write function, while Chave has a null store
  // function and is missing from the order.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Sequen", {[](const R& r) { return std::string(r.Sequen()); }, [](R& r, std::string v) { r.SetSequen(std::move(v)); }}),
          C::Gancho("Cliente", [](R& r, const TJSONValue* j) { r.SetCliente(domain::TParceiroHelper::fromJSON(core::ObjetoExato(j, "Cliente"))); }, [](const R& r) { return domain::TParceiroHelper::toJSON(r.Cliente().get()); }),
          C::Inteiro("CodigoCategoria1", {[](const R& r) { return int32_t(r.CodigoCategoria1()); }, [](R& r, int32_t v) { r.SetCodigoCategoria1(std::move(v)); }}),
          C::Texto("CodigoCategoria1Chave", {[](const R& r) { return std::string(r.CodigoCategoria1Chave()); }, [](R& r, std::string v) { r.SetCodigoCategoria1Chave(std::move(v)); }}),
          C::Inteiro("CodigoCategoria2", {[](const R& r) { return int32_t(r.CodigoCategoria2()); }, [](R& r, int32_t v) { r.SetCodigoCategoria2(std::move(v)); }}),
          C::Texto("CodigoCategoria2Chave", {[](const R& r) { return std::string(r.CodigoCategoria2Chave()); }, [](R& r, std::string v) { r.SetCodigoCategoria2Chave(std::move(v)); }}),
          C::Inteiro("CodigoCategoria3", {[](const R& r) { return int32_t(r.CodigoCategoria3()); }, [](R& r, int32_t v) { r.SetCodigoCategoria3(std::move(v)); }}),
          C::Texto("CodigoCategoria3Chave", {[](const R& r) { return std::string(r.CodigoCategoria3Chave()); }, [](R& r, std::string v) { r.SetCodigoCategoria3Chave(std::move(v)); }}),
          C::Gancho("ClienteChave", LerClienteDaRegra, nullptr),
      },
      // the reader's order
      {1, 2, 9, 3, 4, 5, 6, 7, 8});
  return tabela;
}

// The product rule can name its target as a nested product, as keys, or as department and class
// numbers with their keys. The table carries them side by side and does not check that they agree
// or that only one is filled.
template <>
const TTabelaJSON<tax::TCampanhaDeDescontoGatilhoRegraProduto>& TabelaJSON<tax::TCampanhaDeDescontoGatilhoRegraProduto>() {
  using R = tax::TCampanhaDeDescontoGatilhoRegraProduto;
  using C = TCampoJSON<R>;
  using namespace domain;
  using namespace tax;  // the Helpers and the record's hooks
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Sequen", {[](const R& r) { return std::string(r.Sequen()); }, [](R& r, std::string v) { r.SetSequen(std::move(v)); }}),
          C::Gancho("ProdutoServico", [](R& r, const TJSONValue* j) { r.SetProdutoServico(domain::TProdutoServicoHelper::fromJSON(core::ObjetoExato(j, "ProdutoServico"))); }, [](const R& r) { return domain::TProdutoServicoHelper::toJSON(r.ProdutoServico().get()); }),
          C::Texto("ProdutoServicoChave", {[](const R& r) { return std::string(r.ProdutoServicoChave()); }, [](R& r, std::string v) { r.SetProdutoServicoChave(std::move(v)); }}),
          C::Texto("GradeProdutoServicoChave", {[](const R& r) { return std::string(r.GradeProdutoServicoChave()); }, [](R& r, std::string v) { r.SetGradeProdutoServicoChave(std::move(v)); }}),
          C::Texto("DivisaoChave", {[](const R& r) { return std::string(r.DivisaoChave()); }, [](R& r, std::string v) { r.SetDivisaoChave(std::move(v)); }}),
          C::Texto("SubDivisaoChave", {[](const R& r) { return std::string(r.SubDivisaoChave()); }, [](R& r, std::string v) { r.SetSubDivisaoChave(std::move(v)); }}),
          C::Inteiro("CodigoDepartamento", {[](const R& r) { return int32_t(r.CodigoDepartamento()); }, [](R& r, int32_t v) { r.SetCodigoDepartamento(std::move(v)); }}),
          C::Texto("CodigoDepartamentoChave", {[](const R& r) { return std::string(r.CodigoDepartamentoChave()); }, [](R& r, std::string v) { r.SetCodigoDepartamentoChave(std::move(v)); }}),
          C::Inteiro("CodigoClasse1", {[](const R& r) { return int32_t(r.CodigoClasse1()); }, [](R& r, int32_t v) { r.SetCodigoClasse1(std::move(v)); }}),
          C::Texto("CodigoClasse1Chave", {[](const R& r) { return std::string(r.CodigoClasse1Chave()); }, [](R& r, std::string v) { r.SetCodigoClasse1Chave(std::move(v)); }}),
          C::Inteiro("CodigoClasse2", {[](const R& r) { return int32_t(r.CodigoClasse2()); }, [](R& r, int32_t v) { r.SetCodigoClasse2(std::move(v)); }}),
          C::Texto("CodigoClasse2Chave", {[](const R& r) { return std::string(r.CodigoClasse2Chave()); }, [](R& r, std::string v) { r.SetCodigoClasse2Chave(std::move(v)); }}),
          C::Inteiro("CodigoClasse3", {[](const R& r) { return int32_t(r.CodigoClasse3()); }, [](R& r, int32_t v) { r.SetCodigoClasse3(std::move(v)); }}),
          C::Texto("CodigoClasse3Chave", {[](const R& r) { return std::string(r.CodigoClasse3Chave()); }, [](R& r, std::string v) { r.SetCodigoClasse3Chave(std::move(v)); }}),
          C::Inteiro("CodigoClasse4", {[](const R& r) { return int32_t(r.CodigoClasse4()); }, [](R& r, int32_t v) { r.SetCodigoClasse4(std::move(v)); }}),
          C::Texto("CodigoClasse4Chave", {[](const R& r) { return std::string(r.CodigoClasse4Chave()); }, [](R& r, std::string v) { r.SetCodigoClasse4Chave(std::move(v)); }}),
          C::Moeda("QuantidadeMinimaDeCompra", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.QuantidadeMinimaDeCompra())); }, [](R& r, platform::Currency v) { r.SetQuantidadeMinimaDeCompra(v.ToDouble()); }}),
          C::Moeda("QuantidadeMaximaDeCompra", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.QuantidadeMaximaDeCompra())); }, [](R& r, platform::Currency v) { r.SetQuantidadeMaximaDeCompra(v.ToDouble()); }}),
      },
      // the reader's order
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  return tabela;
}

// The application uses the same target members as the product rule and adds what is granted:
// TipoAplicacao, QuantidadeAplicada, ValorAplicado and AplicadaSobreMultiplos. QuantidadeAtendida
// and ValorAtendido have no entry, so they do not survive a trip through JSON.
template <>
const TTabelaJSON<tax::TCampanhaDeDescontoGatilhoAplicacao>& TabelaJSON<tax::TCampanhaDeDescontoGatilhoAplicacao>() {
  using R = tax::TCampanhaDeDescontoGatilhoAplicacao;
  using C = TCampoJSON<R>;
  using namespace domain;
  using namespace tax;  // the Helpers and the record's hooks
  // TipoAplicacao uses the TipoDescontoAplicadoCampanha conversions, not the TipoAplicacaoCampanha
  // ones that serve the campaign's member of the same name; the two enums must not be mixed up
  // when entries are copied. ValorAplicado is a double converted through Currency, unlike the
  // campaign's ValorMinimoCompra, which is a Currency already. Positions 1 to 20 are read in
  // listing order.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Sequen", {[](const R& r) { return std::string(r.Sequen()); }, [](R& r, std::string v) { r.SetSequen(std::move(v)); }}),
          C::Gancho("ProdutoServico", [](R& r, const TJSONValue* j) { r.SetProdutoServico(domain::TProdutoServicoHelper::fromJSON(core::ObjetoExato(j, "ProdutoServico"))); }, [](const R& r) { return domain::TProdutoServicoHelper::toJSON(r.ProdutoServico().get()); }),
          C::Texto("ProdutoServicoChave", {[](const R& r) { return std::string(r.ProdutoServicoChave()); }, [](R& r, std::string v) { r.SetProdutoServicoChave(std::move(v)); }}),
          C::Texto("GradeProdutoServicoChave", {[](const R& r) { return std::string(r.GradeProdutoServicoChave()); }, [](R& r, std::string v) { r.SetGradeProdutoServicoChave(std::move(v)); }}),
          C::Texto("DivisaoChave", {[](const R& r) { return std::string(r.DivisaoChave()); }, [](R& r, std::string v) { r.SetDivisaoChave(std::move(v)); }}),
          C::Texto("SubDivisaoChave", {[](const R& r) { return std::string(r.SubDivisaoChave()); }, [](R& r, std::string v) { r.SetSubDivisaoChave(std::move(v)); }}),
          C::Inteiro("CodigoDepartamento", {[](const R& r) { return int32_t(r.CodigoDepartamento()); }, [](R& r, int32_t v) { r.SetCodigoDepartamento(std::move(v)); }}),
          C::Texto("CodigoDepartamentoChave", {[](const R& r) { return std::string(r.CodigoDepartamentoChave()); }, [](R& r, std::string v) { r.SetCodigoDepartamentoChave(std::move(v)); }}),
          C::Inteiro("CodigoClasse1", {[](const R& r) { return int32_t(r.CodigoClasse1()); }, [](R& r, int32_t v) { r.SetCodigoClasse1(std::move(v)); }}),
          C::Texto("CodigoClasse1Chave", {[](const R& r) { return std::string(r.CodigoClasse1Chave()); }, [](R& r, std::string v) { r.SetCodigoClasse1Chave(std::move(v)); }}),
          C::Inteiro("CodigoClasse2", {[](const R& r) { return int32_t(r.CodigoClasse2()); }, [](R& r, int32_t v) { r.SetCodigoClasse2(std::move(v)); }}),
          C::Texto("CodigoClasse2Chave", {[](const R& r) { return std::string(r.CodigoClasse2Chave()); }, [](R& r, std::string v) { r.SetCodigoClasse2Chave(std::move(v)); }}),
          C::Inteiro("CodigoClasse3", {[](const R& r) { return int32_t(r.CodigoClasse3()); }, [](R& r, int32_t v) { r.SetCodigoClasse3(std::move(v)); }}),
          C::Texto("CodigoClasse3Chave", {[](const R& r) { return std::string(r.CodigoClasse3Chave()); }, [](R& r, std::string v) { r.SetCodigoClasse3Chave(std::move(v)); }}),
          C::Inteiro("CodigoClasse4", {[](const R& r) { return int32_t(r.CodigoClasse4()); }, [](R& r, int32_t v) { r.SetCodigoClasse4(std::move(v)); }}),
          C::Texto("CodigoClasse4Chave", {[](const R& r) { return std::string(r.CodigoClasse4Chave()); }, [](R& r, std::string v) { r.SetCodigoClasse4Chave(std::move(v)); }}),
          C::Texto("TipoAplicacao", {[](const R& r) { return std::string(enums::TEnum::TipoDescontoAplicadoCampanhaToStr(r.TipoAplicacao())); }, [](R& r, std::string v) { r.SetTipoAplicacao(enums::TEnum::TipoDescontoAplicadoCampanhaFromStr(v)); }}),
          C::Moeda("QuantidadeAplicada", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.QuantidadeAplicada())); }, [](R& r, platform::Currency v) { r.SetQuantidadeAplicada(v.ToDouble()); }}),
          C::Moeda("ValorAplicado", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.ValorAplicado())); }, [](R& r, platform::Currency v) { r.SetValorAplicado(v.ToDouble()); }}),
          C::Flag("AplicadaSobreMultiplos", {[](const R& r) { return bool(r.AplicadaSobreMultiplos()); }, [](R& r, bool v) { r.SetAplicadaSobreMultiplos(std::move(v)); }}),
      },
      // the reader's order
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  return tabela;
}

// The coupon's form can embed its campaign, and the campaign's form can embed its coupon. Both
// writers use toJSONComChave on the pointer given by the Guardado or Guardada method, not the
// getters that make a missing link, since those would add a new empty record at each step down.
template <>
const TTabelaJSON<tax::TCupomDeDesconto>& TabelaJSON<tax::TCupomDeDesconto>() {
  using R = tax::TCupomDeDesconto;
  using C = TCampoJSON<R>;
  using namespace domain;
  using namespace tax;  // the Helpers and the record's hooks
  // Numero and CupomNumero both write the coupon's number, and both can set it. CupomNumero stores
  // only when the number is still empty, so Numero at position 7 must be read before it at
  // position 8. With Numero "A1" and CupomNumero "B2" the coupon keeps "A1"; with an empty Numero
  // it gets "B2". In the opposite order Numero would overwrite "B2". Usos is changed only when its
  // array is found.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Filial", {[](const R& r) { return std::string(r.Filial()); }, [](R& r, std::string v) { r.SetFilial(std::move(v)); }}),
          C::Texto("Sequen", {[](const R& r) { return std::string(r.Sequen()); }, [](R& r, std::string v) { r.SetSequen(std::move(v)); }}),
          C::Texto("Descricao", {[](const R& r) { return std::string(r.Descricao()); }, [](R& r, std::string v) { r.SetDescricao(std::move(v)); }}),
          C::DataHora("DataInclusao", {[](const R& r) { return platform::TDateTime(r.DataInclusao()); }, [](R& r, platform::TDateTime v) { r.SetDataInclusao(std::move(v)); }}, kFormatoDataHora),
          C::DataHora("DataAtualizacao", {[](const R& r) { return platform::TDateTime(r.DataAtualizacao()); }, [](R& r, platform::TDateTime v) { r.SetDataAtualizacao(std::move(v)); }}, kFormatoDataHora),
          C::Flag("Ativo", {[](const R& r) { return bool(r.Ativo()); }, [](R& r, bool v) { r.SetAtivo(std::move(v)); }}),
          C::Texto("Numero", {[](const R& r) { return std::string(r.Numero()); }, [](R& r, std::string v) { r.SetNumero(std::move(v)); }}),
          C::Texto("CupomNumero", {[](const R& r) { return std::string(r.Numero()); }, [](R& r, std::string v) { if (r.Numero().empty()) r.SetNumero(std::move(v)); }}),
          C::Texto("TipoDeCodigoImpresso", {[](const R& r) { return std::string(enums::TEnum::TipoCodigoImpressoCupomDeDescontoToStr(r.TipoDeCodigoImpresso())); }, [](R& r, std::string v) { r.SetTipoDeCodigoImpresso(enums::TEnum::TipoCodigoImpressoCupomDeDescontoFromStr(v)); }}),
          C::DataHora("DataInicioVigencia", {[](const R& r) { return platform::TDateTime(r.DataInicioVigencia()); }, [](R& r, platform::TDateTime v) { r.SetDataInicioVigencia(std::move(v)); }}, kFormatoDataHora),
          C::DataHora("DataFinalVigencia", {[](const R& r) { return platform::TDateTime(r.DataFinalVigencia()); }, [](R& r, platform::TDateTime v) { r.SetDataFinalVigencia(std::move(v)); }}, kFormatoDataHora),
          C::Inteiro("NumeroMaximoDeUso", {[](const R& r) { return int32_t(r.NumeroMaximoDeUso()); }, [](R& r, int32_t v) { r.SetNumeroMaximoDeUso(std::move(v)); }}),
          C::Inteiro("NumeroMaximoDeUsoPorCliente", {[](const R& r) { return int32_t(r.NumeroMaximoDeUsoPorCliente()); }, [](R& r, int32_t v) { r.SetNumeroMaximoDeUsoPorCliente(std::move(v)); }}),
          C::Gancho("CampanhaDeDesconto", [](R& r, const TJSONValue* j) { r.SetCampanhaDeDesconto(TCampanhaDeDescontoHelper::fromJSON(core::ObjetoExato(j, "CampanhaDeDesconto"))); }, [](const R& r) { return TCampanhaDeDescontoHelper::toJSONComChave(r.CampanhaDeDescontoGuardada()); }),
          C::Gancho("Usos", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "Usos")) r.SetUsos(TCupomDeDescontoUsoHelper::AnexaDoJSON(r.Usos(), a)); }, [](const R& r) { return TCupomDeDescontoUsoHelper::ListToJSON(r.Usos()); }),
      },
      // the reader's order
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  return tabela;
}

// The use records who used the coupon and in which sale. The sale can arrive as FilialVenda and
// SequenVenda or as the single member ChaveVenda. ChaveVenda has a null read function, as the two
// parts are what gets written.
template <>
const TTabelaJSON<tax::TCupomDeDescontoUso>& TabelaJSON<tax::TCupomDeDescontoUso>() {
  using R = tax::TCupomDeDescontoUso;
  using C = TCampoJSON<R>;
  using namespace domain;
  using namespace tax;  // the Helpers and the record's hooks
  // ChaveVenda must stay last, at position 8, because its store function looks at what positions 6
  // and 7 left behind. With FilialVenda "01" and SequenVenda "25" it is ignored; with FilialVenda
  // "01" and an empty SequenVenda it goes to SetChaveVenda. Read earlier, it would find both parts
  // empty in a new record and be applied even when the two members are present.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Filial", {[](const R& r) { return std::string(r.Filial()); }, [](R& r, std::string v) { r.SetFilial(std::move(v)); }}),
          C::Texto("Sequen", {[](const R& r) { return std::string(r.Sequen()); }, [](R& r, std::string v) { r.SetSequen(std::move(v)); }}),
          C::DataHora("DataInclusao", {[](const R& r) { return platform::TDateTime(r.DataInclusao()); }, [](R& r, platform::TDateTime v) { r.SetDataInclusao(std::move(v)); }}, kFormatoDataHora),
          C::DataHora("DataAtualizacao", {[](const R& r) { return platform::TDateTime(r.DataAtualizacao()); }, [](R& r, platform::TDateTime v) { r.SetDataAtualizacao(std::move(v)); }}, kFormatoDataHora),
          C::Gancho("Cliente", [](R& r, const TJSONValue* j) { r.SetCliente(domain::TParceiroHelper::fromJSON(core::ObjetoExato(j, "Cliente"))); }, [](const R& r) { return domain::TParceiroHelper::toJSON(r.Cliente().get()); }),
          C::Texto("FilialVenda", {[](const R& r) { return std::string(r.FilialVenda()); }, [](R& r, std::string v) { r.SetFilialVenda(std::move(v)); }}),
          C::Texto("SequenVenda", {[](const R& r) { return std::string(r.SequenVenda()); }, [](R& r, std::string v) { r.SetSequenVenda(std::move(v)); }}),
          C::Texto("ChaveVenda", {nullptr, [](R& r, std::string v) { if (r.FilialVenda().empty() || r.SequenVenda().empty()) r.SetChaveVenda(v); }}),
      },
      // the reader's order
      {1, 2, 3, 4, 5, 6, 7, 8});
  return tabela;
}

}  // namespace vx::core
