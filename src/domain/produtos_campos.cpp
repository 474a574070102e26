// generated from tools/gen/domain_records/produtos.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/produtos_campos.h"

#include "domain/produtos.h"
#include "enums/t_enum.h"

namespace vx::domain {

// Starts a product with an empty packaging list rather than a null one. The "Embalagem" hook below
// passes the current list to AnexaDoJSON and does nothing when the JSON yields no such list, so a
// product read without packagings keeps this empty one. Since produtos.h is included here,
// TEmbalagem is a complete type where the list is created.
TProdutoServicoCampos::TProdutoServicoCampos() : FEmbalagemList(std::make_shared<core::TVexollList<TEmbalagem>>()) {}

}  // namespace vx::domain

namespace vx::core {

using domain::kFormatoDataHora;

// Maps a product to JSON and back: each entry has a name, a way to write the value and, unless it
// is null, a way to read it. The getters call TProdutoServico's own methods where it has them, so
// derived values are written: an NCM stored as "1234" has 4 characters and goes out empty. With
// Filmat "01", Codmat "000123", colour 7, size 42 and no other key, GradeProdutoServicoChave goes
// out as "01000123-7-42" and ProdutoServicoChave as "01000123". Reading that JSON back hands both
// to their setters, and as stored keys they no longer follow the colour or size.
template <>
const TTabelaJSON<domain::TProdutoServico>& TabelaJSON<domain::TProdutoServico>() {
  using R = domain::TProdutoServico;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // The number list holds positions in the entry list, counted from 0. It skips 0 (Chave) and 30
  // (CodMdv), the two entries with a null setter; NovoDoJSON passes the key to the constructor
  // instead. An entry inserted before SitIpi would move SitIpi to 30 and CodMdv to 31, so the read
  // would miss the first and meet the null setter of the second: both lists must change together.
  // The unit hooks store whatever fromJSON returns, while "Embalagem" changes the product only
  // when its list is found. Classe1 to Classe4 and Departamento are fetched as text and converted
  // by InteiroOuZero.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("ProdutoServicoChave", {[](const R& r) { return std::string(r.ProdutoServicoChave()); }, [](R& r, std::string v) { r.SetProdutoServicoChave(std::move(v)); }}),
          C::Texto("GradeProdutoServicoChave", {[](const R& r) { return std::string(r.GradeProdutoServicoChave()); }, [](R& r, std::string v) { r.SetGradeProdutoServicoChave(std::move(v)); }}),
          C::Texto("ChaveAlternativa", {[](const R& r) { return std::string(r.ChaveAlternativa()); }, [](R& r, std::string v) { r.SetChaveAlternativa(std::move(v)); }}),
          C::Texto("Espmat", {[](const R& r) { return std::string(r.Espmat()); }, [](R& r, std::string v) { r.SetEspmat(std::move(v)); }}),
          C::Texto("Desmat", {[](const R& r) { return std::string(r.Desmat()); }, [](R& r, std::string v) { r.SetDesmat(std::move(v)); }}),
          C::Texto("Filmat", {[](const R& r) { return std::string(r.Filmat()); }, [](R& r, std::string v) { r.SetFilmat(std::move(v)); }}),
          C::Texto("Codmat", {[](const R& r) { return std::string(r.Codmat()); }, [](R& r, std::string v) { r.SetCodmat(std::move(v)); }}),
          C::Inteiro("Codcor", {[](const R& r) { return int32_t(r.Codcor()); }, [](R& r, int32_t v) { r.SetCodcor(std::move(v)); }}),
          C::Inteiro("Codtam", {[](const R& r) { return int32_t(r.Codtam()); }, [](R& r, int32_t v) { r.SetCodtam(std::move(v)); }}),
          C::Texto("ReferenciaVenda", {[](const R& r) { return std::string(r.ReferenciaVenda()); }, [](R& r, std::string v) { r.SetReferenciaVenda(std::move(v)); }}),
          C::Texto("CodigoFiscal", {[](const R& r) { return std::string(r.CodigoFiscal()); }, [](R& r, std::string v) { r.SetCodigoFiscal(std::move(v)); }}),
          C::Texto("RefPro", {[](const R& r) { return std::string(r.RefPro()); }, [](R& r, std::string v) { r.SetRefPro(std::move(v)); }}),
          C::Texto("NomPro", {[](const R& r) { return std::string(r.NomPro()); }, [](R& r, std::string v) { r.SetNomPro(std::move(v)); }}),
          C::Texto("RefBas", {[](const R& r) { return std::string(r.RefBas()); }, [](R& r, std::string v) { r.SetRefBas(std::move(v)); }}),
          C::Texto("CodEan", {[](const R& r) { return std::string(r.CodEan()); }, [](R& r, std::string v) { r.SetCodEan(std::move(v)); }}),
          C::Texto("CodAnt", {[](const R& r) { return std::string(r.CodAnt()); }, [](R& r, std::string v) { r.SetCodAnt(std::move(v)); }}),
          C::Gancho("Medida", [](R& r, const TJSONValue* j) { r.SetMedida(TMedidaHelper::fromJSON(core::ObjetoExato(j, "Medida"))); }, [](const R& r) { return TMedidaHelper::toJSON(r.Medida().get()); }),
          C::Gancho("MedidaVenda", [](R& r, const TJSONValue* j) { r.SetMedidaVenda(TMedidaHelper::fromJSON(core::ObjetoExato(j, "MedidaVenda"))); }, [](const R& r) { return TMedidaHelper::toJSON(r.MedidaVenda().get()); }),
          C::Gancho("MedidaCompra", [](R& r, const TJSONValue* j) { r.SetMedidaCompra(TMedidaHelper::fromJSON(core::ObjetoExato(j, "MedidaCompra"))); }, [](const R& r) { return TMedidaHelper::toJSON(r.MedidaCompra().get()); }),
          C::Texto("CodFps", {[](const R& r) { return std::string(enums::TEnum::TipoItemToStr(r.CodFps())); }, [](R& r, std::string v) { r.SetCodFps(enums::TEnum::TipoItemFromStr(v)); }}, "99"),
          C::Texto("CodNcm", {[](const R& r) { return std::string(r.CodNcm()); }, [](R& r, std::string v) { r.SetCodNcm(std::move(v)); }}),
          C::Inteiro("Cod_Ex", {[](const R& r) { return int32_t(r.Cod_Ex()); }, [](R& r, int32_t v) { r.SetCod_Ex(std::move(v)); }}),
          C::Texto("GenNcm", {[](const R& r) { return std::string(r.GenNcm()); }, [](R& r, std::string v) { r.SetGenNcm(std::move(v)); }}),
          C::Texto("CodSrv", {[](const R& r) { return std::string(r.CodSrv()); }, [](R& r, std::string v) { r.SetCodSrv(std::move(v)); }}),
          C::Texto("DesSrv", {[](const R& r) { return std::string(r.DesSrv()); }, [](R& r, std::string v) { r.SetDesSrv(std::move(v)); }}),
          C::Moeda("PerIcm", {[](const R& r) { return platform::Currency(r.PerIcm()); }, [](R& r, platform::Currency v) { r.SetPerIcm(std::move(v)); }}),
          C::Texto("TipoTributacao", {[](const R& r) { return std::string(enums::TEnum::TipoTributacaoToStr(r.TipoTributacao())); }, [](R& r, std::string v) { r.SetTipoTributacao(enums::TEnum::TipoTributacaoFromStr(v)); }}),
          C::Texto("Codanp", {[](const R& r) { return std::string(r.Codanp()); }, [](R& r, std::string v) { r.SetCodanp(std::move(v)); }}),
          C::Texto("SitIpi", {[](const R& r) { return std::string(r.SitIpi()); }, [](R& r, std::string v) { r.SetSitIpi(std::move(v)); }}),
          C::Inteiro("CodMdv", {[](const R& r) { return int32_t(r.CodMdv()); }, nullptr}),
          C::Gancho("Embalagem", [](R& r, const TJSONValue* j) { if (auto a = core::ListaExata(j, "Embalagem")) r.SetEmbalagemList(TEmbalagemHelper::AnexaDoJSON(r.EmbalagemList(), a)); }, [](const R& r) { return TEmbalagemHelper::ListToJSON(r.EmbalagemList()); }),
          C::Texto("CodExt", {[](const R& r) { return std::string(r.CodigoExterno()); }, [](R& r, std::string v) { r.SetCodigoExterno(std::move(v)); }}),
          C::Texto("IipTpr", {[](const R& r) { return std::string(r.IipTpr()); }, [](R& r, std::string v) { r.SetIipTpr(std::move(v)); }}),
          C::Inteiro("CodigoExcessaoIPI", {[](const R& r) { return int32_t(r.CodigoExcessaoIPI()); }, [](R& r, int32_t v) { r.SetCodigoExcessaoIPI(std::move(v)); }}),
          C::Moeda("FatCon", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.FatCon())); }, [](R& r, platform::Currency v) { r.SetFatCon(v.ToDouble()); }}),
          C::Texto("NatBcc", {[](const R& r) { return std::string(r.NatBcc()); }, [](R& r, std::string v) { r.SetNatBcc(std::move(v)); }}),
          C::Texto("FilMar", {[](const R& r) { return std::string(r.FilMar()); }, [](R& r, std::string v) { r.SetFilMar(std::move(v)); }}),
          C::Texto("CodMar", {[](const R& r) { return std::string(r.CodMar()); }, [](R& r, std::string v) { r.SetCodMar(std::move(v)); }}),
          C::Flag("Kit", {[](const R& r) { return bool(r.Kit()); }, [](R& r, bool v) { r.SetKit(std::move(v)); }}),
          C::Inteiro("OrigemProduto", {[](const R& r) { return int32_t(enums::TEnum::OrigemProdutoToInt(r.OrigemProduto())); }, [](R& r, int32_t v) { r.SetOrigemProduto(enums::TEnum::OrigemProdutoFromInt(v)); }}),
          C::Texto("CodCEST", {[](const R& r) { return std::string(r.CodCEST()); }, [](R& r, std::string v) { r.SetCodCEST(std::move(v)); }}),
          C::Texto("CodEnqIPI", {[](const R& r) { return std::string(r.CodEnqIPI()); }, [](R& r, std::string v) { r.SetCodEnqIPI(std::move(v)); }}),
          C::Inteiro("Classe1", {[](const R& r) { return int32_t(r.Classe1()); }, [](R& r, int32_t v) { r.SetClasse1(std::move(v)); }}, [](const R&, const TJSONValue* j) { return int32_t(InteiroOuZero(TJSONUtil::GetStr(j, "Classe1"))); }),
          C::Inteiro("Classe2", {[](const R& r) { return int32_t(r.Classe2()); }, [](R& r, int32_t v) { r.SetClasse2(std::move(v)); }}, [](const R&, const TJSONValue* j) { return int32_t(InteiroOuZero(TJSONUtil::GetStr(j, "Classe2"))); }),
          C::Inteiro("Classe3", {[](const R& r) { return int32_t(r.Classe3()); }, [](R& r, int32_t v) { r.SetClasse3(std::move(v)); }}, [](const R&, const TJSONValue* j) { return int32_t(InteiroOuZero(TJSONUtil::GetStr(j, "Classe3"))); }),
          C::Inteiro("Classe4", {[](const R& r) { return int32_t(r.Classe4()); }, [](R& r, int32_t v) { r.SetClasse4(std::move(v)); }}, [](const R&, const TJSONValue* j) { return int32_t(InteiroOuZero(TJSONUtil::GetStr(j, "Classe4"))); }),
          C::Inteiro("Departamento", {[](const R& r) { return int32_t(r.Departamento()); }, [](R& r, int32_t v) { r.SetDepartamento(std::move(v)); }}, [](const R&, const TJSONValue* j) { return int32_t(InteiroOuZero(TJSONUtil::GetStr(j, "Departamento"))); }),
          C::Moeda("PercentualImpostoImportacao", {[](const R& r) { return platform::Currency(r.PercentualImpostoImportacao()); }, [](R& r, platform::Currency v) { r.SetPercentualImpostoImportacao(std::move(v)); }}),
          C::Flag("UsaLote", {[](const R& r) { return bool(r.UsaLote()); }, [](R& r, bool v) { r.SetUsaLote(std::move(v)); }}),
          C::Flag("UsaEmbalagem", {[](const R& r) { return bool(r.UsaEmbalagem()); }, [](R& r, bool v) { r.SetUsaEmbalagem(std::move(v)); }}),
          C::Moeda("PesoLiquido", {[](const R& r) { return platform::Currency(r.PesoLiquido()); }, [](R& r, platform::Currency v) { r.SetPesoLiquido(std::move(v)); }}),
          C::Moeda("PesoBruto", {[](const R& r) { return platform::Currency(r.PesoBruto()); }, [](R& r, platform::Currency v) { r.SetPesoBruto(std::move(v)); }}),
          C::Texto("Divisao", {[](const R& r) { return std::string(r.Divisao()); }, [](R& r, std::string v) { r.SetDivisao(std::move(v)); }}),
          C::Texto("SubDivisao", {[](const R& r) { return std::string(r.SubDivisao()); }, [](R& r, std::string v) { r.SetSubDivisao(std::move(v)); }}),
          C::Texto("NomeDivisao", {[](const R& r) { return std::string(r.NomeDivisao()); }, [](R& r, std::string v) { r.SetNomeDivisao(std::move(v)); }}),
          C::Texto("NomeSubDivisao", {[](const R& r) { return std::string(r.NomeSubDivisao()); }, [](R& r, std::string v) { r.SetNomeSubDivisao(std::move(v)); }}),
          C::Flag("LoteIndividualizadoDNA", {[](const R& r) { return bool(r.LoteIndividualizadoDNA()); }, [](R& r, bool v) { r.SetLoteIndividualizadoDNA(std::move(v)); }}),
          C::Texto("Observacao", {[](const R& r) { return std::string(r.Observacao()); }, [](R& r, std::string v) { r.SetObservacao(std::move(v)); }}),
      },
      // the reader's order
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58});
  // The table is a function-local static: built on the first call, initialised once even when
  // several threads arrive together, and then shared by later calls. Its lambdas capture nothing
  // and receive the record as a parameter, so one const table serves all products.
  return tabela;
}

// Maps a unit of measure to JSON and back. A unit built from its key writes the symbol twice:
// TMedida("CX") gives "CX" both as Chave and as UniMed, because the constructor copies the key
// into the symbol. The two can differ after a read, since UniMed has a setter here and the key has
// none. Validation messages and the keys built by addEmbalagem use UniMed, not the key.
template <>
const TTabelaJSON<domain::TMedida>& TabelaJSON<domain::TMedida>() {
  using R = domain::TMedida;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // Chave is at position 0 with a null setter, so the order starts at 1 and the read sets just the
  // symbol, the description and the flag. The rule that symbol and description must differ belongs
  // to TMedida::Validar, which these entries do not call: a record with "CX" in both is read as it
  // comes and reported once Validar runs.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("UniMed", {[](const R& r) { return std::string(r.UniMed()); }, [](R& r, std::string v) { r.SetUniMed(std::move(v)); }}),
          C::Texto("Desmed", {[](const R& r) { return std::string(r.Desmed()); }, [](R& r, std::string v) { r.SetDesmed(std::move(v)); }}),
          C::Flag("Medati", {[](const R& r) { return bool(r.Medati()); }, [](R& r, bool v) { r.SetMedati(std::move(v)); }}),
      },
      // the reader's order
      {1, 2, 3});
  // Callers get a reference to the one static table, so they neither own it nor free it.
  return tabela;
}

// Maps a packaging to JSON and back as its factor and its unit. There is no Chave entry, so this
// table does not write the key that addEmbalagem builds, such as "CX12"; it writes the parts that
// key is made from, the factor and, inside the unit, the symbol.
template <>
const TTabelaJSON<domain::TEmbalagem>& TabelaJSON<domain::TEmbalagem>() {
  using R = domain::TEmbalagem;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // Both entries can be read, so here the order starts at 0, with the factor before the unit. The
  // factor is a double in the record but passes through Currency in both directions, as the
  // product's FatCon does, so digits finer than Currency holds do not survive a write and a read.
  // A factor of 0 is stored as it comes, because the test for a value above zero is in
  // TEmbalagem::Validar. A packaging without a unit hands a null pointer to TMedidaHelper::toJSON.
  static const TTabelaJSON<R> tabela(
      {
          C::Moeda("FatconEmb", {[](const R& r) { return platform::Currency(platform::Currency::FromDouble(r.FatconEmb())); }, [](R& r, platform::Currency v) { r.SetFatconEmb(v.ToDouble()); }}),
          C::Gancho("Medida", [](R& r, const TJSONValue* j) { r.SetMedida(TMedidaHelper::fromJSON(core::ObjetoExato(j, "Medida"))); }, [](const R& r) { return TMedidaHelper::toJSON(r.Medida().get()); }),
      },
      // the reader's order
      {0, 1});
  // Nothing in the table depends on a particular record, so all packagings can share it.
  return tabela;
}

}  // namespace vx::core
