// generated from tools/gen/domain_records/tarefas.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/tarefas_campos.h"

#include "domain/pagamentos.h"
#include "domain/parceiros.h"
#include "domain/tarefas.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"

namespace vx::domain {

// The null test makes the first read build the linked record and each later read return the same
// one, so a change made through the returned pointer is seen by the next reader. The member is
// mutable because this happens inside a const getter.
std::shared_ptr<TUsuario> TTarefaCampos::UsuarioRegistrador() const {
  if (!FUsuarioRegistrador) FUsuarioRegistrador = NovoVinculo<TUsuario>();
  return FUsuarioRegistrador;
}

// Building a linked record needs its full type, which the header only forward-declares, so the
// getters that build one are defined here, where the records' own headers are included.
std::shared_ptr<TPacoteDeTrabalho> TTarefaCampos::PacoteDeTrabalho() const {
  if (!FPacoteDeTrabalho) FPacoteDeTrabalho = NovoVinculo<TPacoteDeTrabalho>();
  return FPacoteDeTrabalho;
}

// Returning the pointer by value gives the caller a share of the record: it stays alive for that
// caller even if SetSituacao later puts another in its place.
std::shared_ptr<TSituacaoDeTarefa> TTarefaCampos::Situacao() const {
  if (!FSituacao) FSituacao = NovoVinculo<TSituacaoDeTarefa>();
  return FSituacao;
}

std::shared_ptr<TTipoDeTarefa> TTarefaCampos::Tipo() const {
  if (!FTipo) FTipo = NovoVinculo<TTipoDeTarefa>();
  return FTipo;
}

std::shared_ptr<TModulo> TTarefaCampos::Modulo() const {
  if (!FModulo) FModulo = NovoVinculo<TModulo>();
  return FModulo;
}

// Kept apart from UsuarioRegistrador: each getter builds its own user, so filling in one leaves
// the other as it was unless a caller sets the same pointer in both.
std::shared_ptr<TUsuario> TTarefaCampos::UsuarioResponsavel() const {
  if (!FUsuarioResponsavel) FUsuarioResponsavel = NovoVinculo<TUsuario>();
  return FUsuarioResponsavel;
}

// Setting a null pointer does not make the link stay null: the next read finds the member empty
// and builds a new record.
std::shared_ptr<TTipoDeEquipamento> TEquipamentoCampos::TipoDeEquipamento() const {
  if (!FTipoDeEquipamento) FTipoDeEquipamento = NovoVinculo<TTipoDeEquipamento>();
  return FTipoDeEquipamento;
}

std::shared_ptr<TEndereco> TEquipamentoCampos::Endereco() const {
  if (!FEndereco) FEndereco = NovoVinculo<TEndereco>();
  return FEndereco;
}

// The user is built with the record rather than on first read, which lets the Autorizador getter
// return the member by reference with no null test. SetAutorizador can still replace it, even with
// null.
TFormulaCampos::TFormulaCampos() : FAutorizador(std::make_shared<TUsuario>()) {}

}  // namespace vx::domain

namespace vx::core {

using domain::kFormatoDataHora;

// Binds each JSON name of the printer record to a getter and a setter. Reading goes through the
// record's own setters, so their rules hold for JSON input too: a "Marca" of 25 characters is cut
// to 20 by SetMarca.
template <>
const TTabelaJSON<domain::TECF>& TabelaJSON<domain::TECF>() {
  using R = domain::TECF;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // Built once, on the first call, and shared by later calls. The closing list holds positions in
  // the field list above it, 0 to 13 for 14 fields, so adding, removing or moving a field means
  // revising those numbers as well.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Filial", {[](const R& r) { return std::string(r.Filial()); }, [](R& r, std::string v) { r.SetFilial(std::move(v)); }}),
          C::Texto("Numero", {[](const R& r) { return std::string(r.Numero()); }, [](R& r, std::string v) { r.SetNumero(std::move(v)); }}),
          C::Gancho("Portador", [](R& r, const TJSONValue* j) { r.SetPortador(TPortadorHelper::fromJSON(core::ObjetoExato(j, "Portador"))); }, [](const R& r) { return TPortadorHelper::toJSON(r.Portador().get()); }),
          C::Flag("EmHomologacao", {[](const R& r) { return bool(r.EmHomologacao()); }, [](R& r, bool v) { r.SetEmHomologacao(std::move(v)); }}),
          C::Texto("NumeroFabricacao", {[](const R& r) { return std::string(r.NumeroFabricacao()); }, [](R& r, std::string v) { r.SetNumeroFabricacao(std::move(v)); }}),
          C::Texto("Tipo", {[](const R& r) { return std::string(r.Tipo()); }, [](R& r, std::string v) { r.SetTipo(std::move(v)); }}),
          C::Texto("Marca", {[](const R& r) { return std::string(r.Marca()); }, [](R& r, std::string v) { r.SetMarca(std::move(v)); }}),
          C::Texto("Modelo", {[](const R& r) { return std::string(r.Modelo()); }, [](R& r, std::string v) { r.SetModelo(std::move(v)); }}),
          C::Texto("VersaoSoftware", {[](const R& r) { return std::string(r.VersaoSoftware()); }, [](R& r, std::string v) { r.SetVersaoSoftware(std::move(v)); }}),
          C::DataHora("DataSoftware", {[](const R& r) { return platform::TDateTime(r.DataSoftware()); }, [](R& r, platform::TDateTime v) { r.SetDataSoftware(std::move(v)); }}, kFormatoDataHora),
          C::Texto("CodigoModelo", {[](const R& r) { return std::string(r.CodigoModelo()); }, [](R& r, std::string v) { r.SetCodigoModelo(std::move(v)); }}),
          C::Texto("CodigoFabricante", {[](const R& r) { return std::string(r.CodigoFabricante()); }, [](R& r, std::string v) { r.SetCodigoFabricante(std::move(v)); }}),
          C::Texto("MFAdicional", {[](const R& r) { return std::string(r.MFAdicional()); }, [](R& r, std::string v) { r.SetMFAdicional(std::move(v)); }}),
          C::Texto("ArredondaTrunca", {[](const R& r) { return std::string(enums::TEnum::ECFArredondaTruncaToStr(r.ArredondaTrunca())); }, [](R& r, std::string v) { r.SetArredondaTrunca(enums::TEnum::ECFArredondaTruncaFromStr(v)); }}),
      },
      // the reader's order
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  // The reference stays valid after the call because the table is static, so callers may keep it.
  return tabela;
}

}  // namespace vx::core
