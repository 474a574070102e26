// generated from tools/gen/domain_records/precos.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/precos_campos.h"

#include "domain/precos.h"
#include "enums/t_enum.h"

namespace vx::domain {

// A new table starts with an empty price list rather than null, so prices can be added through
// Precos() straight away. The three customer categories are not built here and stay null until
// they are set.
TTabelaDePrecosCampos::TTabelaDePrecosCampos() : FPrecos(std::make_shared<core::TVexollList<TPreco>>()) {}

// Each price gets its own currency and product objects, so filling one price's Moeda never changes
// another's. The inclusion date is not set here but in the TPreco constructor, which runs after
// this one.
TPrecoCampos::TPrecoCampos() : FMoeda(std::make_shared<TMoeda>()), FProduto(std::make_shared<TGradeProduto>()) {}

// Product and supplier start as plain TVexollObject instances, not as product or partner records,
// so a caller that needs a more specific type must cast and be ready for the cast to fail.
TLoteCampos::TLoteCampos() : FProduto(std::make_shared<core::TVexollObject>()), FFornecedor(std::make_shared<core::TVexollObject>()) {}

}  // namespace vx::domain

namespace vx::core {

using domain::kFormatoDataHora;

// Chave, Filial and Codigo have no setter here. LerFilialECodigo fills branch and code together,
// from the key the object already holds if that is not blank, so the key must be set before the
// read. Key "0010000012" gives branch "001" and turns "0000012" into the code.
template <>
const TTabelaJSON<domain::TTabelaDePrecos>& TabelaJSON<domain::TTabelaDePrecos>() {
  using R = domain::TTabelaDePrecos;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // Built once, on the first call, and shared by later ones. The trailing numbers are zero-based
  // positions in the member list: 1 reads Filial, and Codigo through its hook, and 3 reads
  // Descricao. Inserting a member shifts them.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Filial", {[](const R& r) { return std::string(r.Filial()); }, nullptr}).ComLeitura(LerFilialECodigo),
          C::Inteiro("Codigo", {[](const R& r) { return int32_t(r.Codigo()); }, nullptr}),
          C::Texto("Descricao", {[](const R& r) { return std::string(r.Descricao()); }, [](R& r, std::string v) { r.SetDescricao(std::move(v)); }}),
      },
      // the reader's order
      {1, 3});
  return tabela;
}

// Here the code is text with a setter of its own, so branch and code come from their own members
// and not from the key. Chave is written but not read, hence the order 1, 2, 3.
template <>
const TTabelaJSON<domain::TPlanoDePagamento>& TabelaJSON<domain::TPlanoDePagamento>() {
  using R = domain::TPlanoDePagamento;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Filial", {[](const R& r) { return std::string(r.Filial()); }, [](R& r, std::string v) { r.SetFilial(std::move(v)); }}),
          C::Texto("Codigo", {[](const R& r) { return std::string(r.Codigo()); }, [](R& r, std::string v) { r.SetCodigo(std::move(v)); }}),
          C::Texto("Descricao", {[](const R& r) { return std::string(r.Descricao()); }, [](R& r, std::string v) { r.SetDescricao(std::move(v)); }}),
      },
      // the reader's order
      {1, 2, 3});
  return tabela;
}

// Stock locations exchange just code and description; the external code and the key are left out
// of the JSON.
template <>
const TTabelaJSON<domain::TEstoque>& TabelaJSON<domain::TEstoque>() {
  using R = domain::TEstoque;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  static const TTabelaJSON<R> tabela(
      {
          C::Inteiro("Codigo", {[](const R& r) { return int32_t(r.Codigo()); }, [](R& r, int32_t v) { r.SetCodigo(std::move(v)); }}),
          C::Texto("Descricao", {[](const R& r) { return std::string(r.Descricao()); }, [](R& r, std::string v) { r.SetDescricao(std::move(v)); }}),
      },
      // the reader's order
      {0, 1});
  return tabela;
}

// The sequence number travels under the shorter name "Sequen". Quantidade is a double in the
// record but passes through Currency both ways, so it keeps only the precision of that type.
// Reading Filial goes through SetFilial and is padded, "1" becoming "001".
template <>
const TTabelaJSON<domain::TLote>& TabelaJSON<domain::TLote>() {
  using R = domain::TLote;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Filial", {[](const R& r) { return std::string(r.Filial()); }, [](R& r, std::string v) { r.SetFilial(std::move(v)); }}),
          C::Texto("Sequen", {[](const R& r) { return std::string(r.Sequenciador()); }, [](R& r, std::string v) { r.SetSequenciador(std::move(v)); }}),
          C::Texto("Numero", {[](const R& r) { return std::string(r.Numero()); }, [](R& r, std::string v) { r.SetNumero(std::move(v)); }}),
          C::Moeda("Quantidade", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.Quantidade())); }, [](R& r, platform::Currency v) { r.SetQuantidade(v.ToDouble()); }}),
          C::Texto("FilialFornecedor", {[](const R& r) { return std::string(r.FilialFornecedor()); }, [](R& r, std::string v) { r.SetFilialFornecedor(std::move(v)); }}),
          C::Texto("CodigoFornecedor", {[](const R& r) { return std::string(r.CodigoFornecedor()); }, [](R& r, std::string v) { r.SetCodigoFornecedor(std::move(v)); }}),
          C::Texto("CodigoExterno", {[](const R& r) { return std::string(r.CodigoExterno()); }, [](R& r, std::string v) { r.SetCodigoExterno(std::move(v)); }}),
      },
      // the reader's order
      {0, 1, 2, 3, 4, 5, 6});
  return tabela;
}

}  // namespace vx::core
