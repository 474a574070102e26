// generated from tools/gen/domain_records/parceiros.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/parceiros_campos.h"

#include "domain/parceiros.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"

namespace vx::domain {

// Gives the category, checkout key, address and partner records their JSON form and makes the
// linked objects a partner holds. Each TabelaJSON specialization builds one table that ties a JSON
// member name to a getter and a setter of the record. The getters serve writing, and the index
// list after the entries says which members are read and in what order. Members that need more
// than a plain assignment go through hooks or the Ler and Grava functions. The constructor makes a
// partner's address list and checkout key at once, while the three categories wait for their first
// read.
TParceiroCampos::TParceiroCampos() : FEnderecoList(std::make_shared<core::TVexollList<TEndereco>>()), FChaveCheckout(std::make_shared<TParceiroChaveCheckout>()) {}

// Returns the shared pointer by value, so a caller can keep the category after the partner is gone
// or has been given another one.
std::shared_ptr<TCategoria> TParceiroCampos::Categoria1() const {
  // The const getter can assign here because FCategoria1 is mutable. The test keeps a category
  // that was set or made earlier, so changes made through the returned pointer are seen by later
  // reads. Since a read may write, threads that share one partner must not make this first read at
  // the same time.
  if (!FCategoria1) FCategoria1 = NovoVinculo<TCategoria>();
  return FCategoria1;
}

// The three slots are filled independently: reading this one makes nothing for Categoria1 or
// Categoria3.
std::shared_ptr<TCategoria> TParceiroCampos::Categoria2() const {
  // After SetCategoria2 with a null pointer the test holds again, so the next read makes a new
  // category instead of handing back the null.
  if (!Fcategoria2) Fcategoria2 = NovoVinculo<TCategoria>();
  return Fcategoria2;
}

// The partner's JSON table calls this getter when it writes, so writing a partner without a third
// category also fills the slot. Code that must tell a missing category from an empty one cannot do
// so by testing the returned pointer.
std::shared_ptr<TCategoria> TParceiroCampos::Categoria3() const {
  if (!FCategoria3) FCategoria3 = NovoVinculo<TCategoria>();
  return FCategoria3;
}

}  // namespace vx::domain

namespace vx::core {

using domain::kFormatoDataHora;

// Codigo has a getter but no setter: it is the key of the category, which TCategoria::NovoDoJSON
// takes from the document and gives to the constructor. Only the remaining two members are left
// for the table to read.
template <>
const TTabelaJSON<domain::TCategoria>& TabelaJSON<domain::TCategoria>() {
  using R = domain::TCategoria;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // Built by the first call and kept until the program ends; C++ runs the initialization of a
  // local static once even when several threads arrive together. The numbers in the index list are
  // zero-based positions among the entries, so {1, 2} reads Descricao and then CodigoExterno and
  // leaves out entry 0, Codigo. An entry inserted in the middle shifts the number of those after
  // it, and the list has to follow.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Codigo", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Descricao", {[](const R& r) { return std::string(r.Descricao()); }, [](R& r, std::string v) { r.SetDescricao(std::move(v)); }}),
          C::Texto("CodigoExterno", {[](const R& r) { return std::string(r.CodigoExterno()); }, [](R& r, std::string v) { r.SetCodigoExterno(std::move(v)); }}),
      },
      // the reader's order
      {1, 2});
  // The table is static, so the reference stays valid after the return and callers need no copy.
  return tabela;
}

// Chave is a plain integer field of this record, not the text key that the partner's table writes
// under the same name; TParceiroChaveCheckout does not derive from TVexollObject and has no such
// key.
template <>
const TTabelaJSON<domain::TParceiroChaveCheckout>& TabelaJSON<domain::TParceiroChaveCheckout>() {
  using R = domain::TParceiroChaveCheckout;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // Each of the three entries has a getter and a setter and is in the index list, so no field of
  // the key pair is left out in either direction.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Filial", {[](const R& r) { return std::string(r.Filial()); }, [](R& r, std::string v) { r.SetFilial(std::move(v)); }}),
          C::Texto("NumeroECF", {[](const R& r) { return std::string(r.NumeroECF()); }, [](R& r, std::string v) { r.SetNumeroECF(std::move(v)); }}),
          C::Inteiro("Chave", {[](const R& r) { return int32_t(r.Chave()); }, [](R& r, int32_t v) { r.SetChave(std::move(v)); }}),
      },
      // the reader's order
      {0, 1, 2});
  return tabela;
}

// CNPJ and CPF are derived from Documento and the person type, so they are written but have no
// setter, and their positions 15 and 16 are missing from the reader's list. CodIbg, Logradouro and
// SiglaUF are written by a plain getter, but their reading is left to the functions given to
// ComLeitura, which receive the whole record and can therefore look at or set more than one field.
template <>
const TTabelaJSON<domain::TEndereco>& TabelaJSON<domain::TEndereco>() {
  using R = domain::TEndereco;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // TipoPessoa (9) and TipoPessoaInt (10) set the same field and are read in that order. When a
  // document has both, the second decides, unless its number is outside 0 to 5: with TipoPessoaInt
  // 9 the type set by TipoPessoa stays. The hooks of ChaveAlternativaParceiro and Usuario assign
  // whatever fromJSON gives, without testing first whether an object was found, so they replace a
  // pointer set earlier.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("FilCli", {[](const R& r) { return std::string(r.FilCli()); }, [](R& r, std::string v) { r.SetFilCli(std::move(v)); }}),
          C::Texto("CodCli", {[](const R& r) { return std::string(r.CodCli()); }, [](R& r, std::string v) { r.SetCodCli(std::move(v)); }}),
          C::Texto("CodFil", {[](const R& r) { return std::string(r.CodFil()); }, [](R& r, std::string v) { r.SetCodFil(std::move(v)); }}),
          C::Inteiro("NumEnd", {[](const R& r) { return int32_t(r.NumEnd()); }, [](R& r, int32_t v) { r.SetNumEnd(std::move(v)); }}),
          C::Inteiro64("CodIbg", {[](const R& r) { return int64_t(r.CodIbg()); }, nullptr}).ComLeitura(LerCodIbg),
          C::Texto("Logradouro", {[](const R& r) { return std::string(r.Logradouro()); }, nullptr}).ComLeitura(LerLogradouro),
          C::Texto("Numero", {[](const R& r) { return std::string(r.Numero()); }, [](R& r, std::string v) { r.SetNumero(std::move(v)); }}),
          C::Texto("Comple", {[](const R& r) { return std::string(r.Comple()); }, [](R& r, std::string v) { r.SetComple(std::move(v)); }}),
          C::Texto("Bairro", {[](const R& r) { return std::string(r.Bairro()); }, [](R& r, std::string v) { r.SetBairro(std::move(v)); }}),
          C::Inteiro("TipoPessoa", {[](const R& r) { return int32_t(enums::TEnum::TipoParceiroToInt(r.TipoPessoa())); }, [](R& r, int32_t v) { r.SetTipoPessoa(enums::TEnum::TipoParceiroFromInt(v)); }}),
          C::Inteiro("TipoPessoaInt", {[](const R& r) { return int32_t(r.TipoPessoaInt()); }, [](R& r, int32_t v) { r.SetTipoPessoaInt(std::move(v)); }}),
          C::Texto("Documento", {[](const R& r) { return std::string(r.Documento()); }, [](R& r, std::string v) { r.SetDocumento(std::move(v)); }}),
          C::Texto("Documento2", {[](const R& r) { return std::string(r.Documento2()); }, [](R& r, std::string v) { r.SetDocumento2(std::move(v)); }}),
          C::Texto("CEP", {[](const R& r) { return std::string(r.CEP()); }, [](R& r, std::string v) { r.SetCEP(std::move(v)); }}),
          C::Inteiro("CodPai", {[](const R& r) { return int32_t(r.CodPai()); }, [](R& r, int32_t v) { r.SetCodPai(std::move(v)); }}),
          C::Texto("CNPJ", {[](const R& r) { return std::string(r.CNPJ()); }, nullptr}),
          C::Texto("CPF", {[](const R& r) { return std::string(r.CPF()); }, nullptr}),
          C::Texto("SiglaUF", {[](const R& r) { return std::string(r.SiglaUF()); }, nullptr}).ComLeitura(LerSiglaUF),
          C::Texto("DDD", {[](const R& r) { return std::string(r.DDD()); }, [](R& r, std::string v) { r.SetDDD(std::move(v)); }}),
          C::Texto("Telefone", {[](const R& r) { return std::string(r.Telefone()); }, [](R& r, std::string v) { r.SetTelefone(std::move(v)); }}),
          C::Texto("Cidade", {[](const R& r) { return std::string(r.Cidade()); }, [](R& r, std::string v) { r.SetCidade(std::move(v)); }}),
          C::Texto("InsMun", {[](const R& r) { return std::string(r.InsMun()); }, [](R& r, std::string v) { r.SetInsMun(std::move(v)); }}),
          C::Texto("Pais", {[](const R& r) { return std::string(r.Pais()); }, [](R& r, std::string v) { r.SetPais(std::move(v)); }}),
          C::Inteiro("Tipo", {[](const R& r) { return int32_t(r.Tipo()); }, [](R& r, int32_t v) { r.SetTipo(std::move(v)); }}),
          C::Gancho("ChaveAlternativaParceiro", [](R& r, const TJSONValue* j) { r.SetChaveAlternativaParceiro(TParceiroChaveCheckoutHelper::fromJSON(core::ObjetoExato(j, "ChaveAlternativaParceiro"))); }, [](const R& r) { return TParceiroChaveCheckoutHelper::toJSON(r.ChaveAlternativaParceiro().get()); }),
          C::Inteiro("ChaveAlternativaEndereco", {[](const R& r) { return int32_t(r.ChaveAlternativaEndereco()); }, [](R& r, int32_t v) { r.SetChaveAlternativaEndereco(std::move(v)); }}),
          C::Texto("CodigoMunicipio", {[](const R& r) { return std::string(r.CodigoMunicipio()); }, [](R& r, std::string v) { r.SetCodigoMunicipio(std::move(v)); }}),
          C::Gancho("Usuario", [](R& r, const TJSONValue* j) { r.SetUsuario(TUsuarioHelper::fromJSON(core::ObjetoExato(j, "Usuario"))); }, [](const R& r) { return TUsuarioHelper::toJSON(r.Usuario().get()); }),
          C::Texto("CodigoExterno", {[](const R& r) { return std::string(r.CodigoExterno()); }, [](R& r, std::string v) { r.SetCodigoExterno(std::move(v)); }}),
      },
      // the reader's order
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28});
  // Update, Gravar, TipoLogradouro and NomeRecebedor have no entry, so a document written from
  // this table does not carry them.
  return tabela;
}

// Chave is written but not read; the reader sets FilCli and CodCli instead. DataOperacao,
// FidelizacaoChave and Relacoes are the reverse: their getter is null, so they are taken from a
// document but a partner written and read back loses them. The member Isento stands for the field
// ConsumidorFinal, so a search for the JSON name alone does not find the accessor.
template <>
const TTabelaJSON<domain::TParceiro>& TabelaJSON<domain::TParceiro>() {
  using R = domain::TParceiro;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // The reader leaves the entry order in two places. TipoDocumento, Revenda, Isento and
  // InscricaoEstadual (33, 30, 31, 32) come before Contribuinte (15), so LerContribuinte runs on a
  // record that already has them; placed later, they would still hold their earlier values at that
  // point. Entries 44 to 46 come before the three categories. The ChaveCheckout hook assigns only
  // when an object is found, so otherwise the pair made by the constructor stays.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("FilCli", {[](const R& r) { return std::string(r.FilCli()); }, [](R& r, std::string v) { r.SetFilCli(std::move(v)); }}),
          C::Texto("CodCli", {[](const R& r) { return std::string(r.CodCli()); }, [](R& r, std::string v) { r.SetCodCli(std::move(v)); }}),
          C::Texto("FilVin", {[](const R& r) { return std::string(r.FilVin()); }, [](R& r, std::string v) { r.SetFilVin(std::move(v)); }}),
          C::Texto("CodVin", {[](const R& r) { return std::string(r.CodVin()); }, [](R& r, std::string v) { r.SetCodVin(std::move(v)); }}),
          C::Texto("RazaoSocial", {[](const R& r) { return std::string(r.RazaoSocial()); }, [](R& r, std::string v) { r.SetRazaoSocial(std::move(v)); }}),
          C::Texto("NomeFantasia", {[](const R& r) { return std::string(r.NomeFantasia()); }, [](R& r, std::string v) { r.SetNomeFantasia(std::move(v)); }}),
          C::Inteiro("CodigoPais", {[](const R& r) { return int32_t(r.CodigoPais()); }, [](R& r, int32_t v) { r.SetCodigoPais(std::move(v)); }}),
          C::Texto("Documento", {[](const R& r) { return std::string(r.Documento()); }, [](R& r, std::string v) { r.SetDocumento(std::move(v)); }}),
          C::Texto("DocumentoVinculado", {[](const R& r) { return std::string(r.DocumentoVinculado()); }, [](R& r, std::string v) { r.SetDocumentoVinculado(std::move(v)); }}),
          C::Texto("Documento2", {[](const R& r) { return std::string(r.Documento2()); }, [](R& r, std::string v) { r.SetDocumento2(std::move(v)); }}),
          C::Texto("Sufram", {[](const R& r) { return std::string(r.Sufram()); }, [](R& r, std::string v) { r.SetSufram(std::move(v)); }}),
          C::Inteiro("TipoPessoa", {[](const R& r) { return int32_t(enums::TEnum::TipoParceiroToInt(r.TipoPessoa())); }, [](R& r, int32_t v) { r.SetTipoPessoa(enums::TEnum::TipoParceiroFromInt(v)); }}),
          C::Flag("VendaAoConsumidor", {[](const R& r) { return bool(r.VendaAoConsumidor()); }, [](R& r, bool v) { r.SetVendaAoConsumidor(std::move(v)); }}),
          C::Flag("OptanteMEI", {[](const R& r) { return bool(r.OptanteMEI()); }, [](R& r, bool v) { r.SetOptanteMEI(std::move(v)); }}),
          C::Flag("Contribuinte", {[](const R& r) { return bool(r.Contribuinte()); }, nullptr}).ComLeitura(LerContribuinte),
          C::Gancho("Enderecos", LerEnderecos, GravaEnderecos),
          C::Inteiro("RegimeTributario", {[](const R& r) { return int32_t(enums::TEnum::RegimeTributarioToInt(r.RegimeTributario())); }, [](R& r, int32_t v) { r.SetRegimeTributario(enums::TEnum::RegimeTributarioFromInt(v)); }}),
          C::Texto("SigEst", {[](const R& r) { return std::string(r.SigEst()); }, [](R& r, std::string v) { r.SetSigEst(std::move(v)); }}),
          C::Texto("eMail", {[](const R& r) { return std::string(r.eMail()); }, [](R& r, std::string v) { r.SeteMail(std::move(v)); }}),
          C::DataHora("DatNas", {[](const R& r) { return platform::TDateTime(r.DatNas()); }, [](R& r, platform::TDateTime v) { r.SetDatNas(std::move(v)); }}, kFormatoDataHora),
          C::Inteiro("CodSex", {[](const R& r) { return int32_t(enums::TEnum::SexoToInt(r.CodSex())); }, [](R& r, int32_t v) { r.SetCodSex(enums::TEnum::SexoFromInt(v)); }}),
          C::Inteiro("EstadoCivil", {[](const R& r) { return int32_t(enums::TEnum::EstadoCivilToInt(r.EstadoCivil())); }, [](R& r, int32_t v) { r.SetEstadoCivil(enums::TEnum::EstadoCivilFromInt(v)); }}),
          C::Texto("Observ", {[](const R& r) { return std::string(r.Observ()); }, [](R& r, std::string v) { r.SetObserv(std::move(v)); }}),
          C::Texto("CelularDDD", {[](const R& r) { return std::string(r.CelularDDD()); }, [](R& r, std::string v) { r.SetCelularDDD(std::move(v)); }}),
          C::Texto("Celular", {[](const R& r) { return std::string(r.Celular()); }, [](R& r, std::string v) { r.SetCelular(std::move(v)); }}),
          C::Texto("Documento2Orgao", {[](const R& r) { return std::string(r.Documento2Orgao()); }, [](R& r, std::string v) { r.SetDocumento2Orgao(std::move(v)); }}),
          C::Texto("Documento2Uf", {[](const R& r) { return std::string(r.Documento2Uf()); }, [](R& r, std::string v) { r.SetDocumento2Uf(std::move(v)); }}),
          C::DataHora("Documento2Emissao", {[](const R& r) { return platform::TDateTime(r.Documento2Emissao()); }, [](R& r, platform::TDateTime v) { r.SetDocumento2Emissao(std::move(v)); }}, kFormatoDataHora),
          C::Gancho("ChaveCheckout", [](R& r, const TJSONValue* j) { if (auto o = core::ObjetoExato(j, "ChaveCheckout")) r.SetChaveCheckout(TParceiroChaveCheckoutHelper::fromJSON(o)); }, [](const R& r) { return TParceiroChaveCheckoutHelper::toJSON(r.ChaveCheckout().get()); }),
          C::Flag("Revenda", {[](const R& r) { return bool(r.Revenda()); }, [](R& r, bool v) { r.SetRevenda(std::move(v)); }}),
          C::Flag("Isento", {[](const R& r) { return bool(r.ConsumidorFinal()); }, [](R& r, bool v) { r.SetConsumidorFinal(std::move(v)); }}),
          C::Texto("InscricaoEstadual", {[](const R& r) { return std::string(r.InscricaoEstadual()); }, [](R& r, std::string v) { r.SetInscricaoEstadual(std::move(v)); }}),
          C::Texto("TipoDocumento", {[](const R& r) { return std::string(r.TipoDocumento()); }, [](R& r, std::string v) { r.SetTipoDocumento(std::move(v)); }}),
          C::Texto("FilEnd", {[](const R& r) { return std::string(r.FilEnd()); }, [](R& r, std::string v) { r.SetFilEnd(std::move(v)); }}),
          C::Inteiro("NumEnd", {[](const R& r) { return int32_t(r.NumEnd()); }, [](R& r, int32_t v) { r.SetNumEnd(std::move(v)); }}),
          C::Moeda("ValorLimiteCredito", {[](const R& r) { return platform::Currency(r.ValorLimiteCredito()); }, [](R& r, platform::Currency v) { r.SetValorLimiteCredito(std::move(v)); }}),
          C::DataHora("VencimentoLimiteCredito", {[](const R& r) { return platform::TDateTime(r.VencimentoLimiteCredito()); }, [](R& r, platform::TDateTime v) { r.SetVencimentoLimiteCredito(std::move(v)); }}, kFormatoDataHora),
          C::Inteiro("Denegado", {[](const R& r) { return int32_t(enums::TEnum::ParceiroDenegadoToInt(r.Denegado())); }, [](R& r, int32_t v) { r.SetDenegado(enums::TEnum::ParceiroDenegadoFromInt(v)); }}),
          C::Texto("CodigoExterno", {[](const R& r) { return std::string(r.CodigoExterno()); }, [](R& r, std::string v) { r.SetCodigoExterno(std::move(v)); }}),
          C::Texto("CodigoExternoVinculo", {[](const R& r) { return std::string(r.CodigoExternoVinculo()); }, [](R& r, std::string v) { r.SetCodigoExternoVinculo(std::move(v)); }}),
          C::Gancho("Categoria1", [](R& r, const TJSONValue* j) { r.SetCategoria1(TCategoriaHelper::fromJSON(core::ObjetoExato(j, "Categoria1"))); }, [](const R& r) { return TCategoriaHelper::toJSON(r.Categoria1().get()); }),
          C::Gancho("Categoria2", [](R& r, const TJSONValue* j) { r.SetCategoria2(TCategoriaHelper::fromJSON(core::ObjetoExato(j, "Categoria2"))); }, [](const R& r) { return TCategoriaHelper::toJSON(r.Categoria2().get()); }),
          C::Gancho("Categoria3", [](R& r, const TJSONValue* j) { r.SetCategoria3(TCategoriaHelper::fromJSON(core::ObjetoExato(j, "Categoria3"))); }, [](const R& r) { return TCategoriaHelper::toJSON(r.Categoria3().get()); }),
          C::DataHora("DataOperacao", {nullptr, [](R& r, platform::TDateTime v) { r.SetDataOperacao(std::move(v)); }}, kFormatoDataHora),
          C::Inteiro("FidelizacaoChave", {nullptr, [](R& r, int32_t v) { r.SetFidelizacaoChave(std::move(v)); }}),
          C::Gancho("Relacoes", LerRelacoes, nullptr),
      },
      // the reader's order
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 33, 30, 31, 32, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36, 37, 38, 39, 40, 44, 45, 46, 41, 42, 43});
  // Documento2 is written through TParceiro's getter, which gives 14 characters at most, while its
  // setter stores the whole text: a registration of 16 characters goes out as its first 14. The
  // enumerations pass through TEnum in both directions, so the numbers in a document are the ones
  // those conversions define.
  return tabela;
}

}  // namespace vx::core
