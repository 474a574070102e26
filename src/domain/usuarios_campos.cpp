// generated from tools/gen/domain_records/usuarios.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/usuarios_campos.h"

#include "domain/usuarios.h"
#include "enums/t_enum.h"

namespace vx::core {

using domain::kFormatoDataHora;

// Specialises the table that pairs each JSON name with a getter and a setter. SigNat has no entry,
// so the table never sets it: a new record filled through it keeps 0 and counts as active in
// RegistroAtivo.
template <>
const TTabelaJSON<domain::TUsuario>& TabelaJSON<domain::TUsuario>() {
  using R = domain::TUsuario;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // Built on the first call and shared afterwards. Filial and Codigo come from their own fields,
  // not from the key, so a clone gives them empty. The closing list holds positions counted from
  // 0: 1 is Filial, 8 is EMail, and 0 is Chave, which has no setter and is left out. A field
  // inserted in between shifts the later positions, so both lists must change together.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Chave", {[](const R& r) { return std::string(r.Chave()); }, nullptr}),
          C::Texto("Filial", {[](const R& r) { return std::string(r.Filial()); }, [](R& r, std::string v) { r.SetFilial(std::move(v)); }}),
          C::Texto("Codigo", {[](const R& r) { return std::string(r.Codigo()); }, [](R& r, std::string v) { r.SetCodigo(std::move(v)); }}),
          C::Texto("Nome", {[](const R& r) { return std::string(r.Nome()); }, [](R& r, std::string v) { r.SetNome(std::move(v)); }}),
          C::Texto("Apelido", {[](const R& r) { return std::string(r.Apelido()); }, [](R& r, std::string v) { r.SetApelido(std::move(v)); }}),
          C::Texto("Permissoes", {[](const R& r) { return std::string(r.Permissoes()); }, [](R& r, std::string v) { r.SetPermissoes(std::move(v)); }}),
          C::Texto("Senha", {[](const R& r) { return std::string(r.Senha()); }, [](R& r, std::string v) { r.SetSenha(std::move(v)); }}),
          C::Texto("CodigoExterno", {[](const R& r) { return std::string(r.CodigoExterno()); }, [](R& r, std::string v) { r.SetCodigoExterno(std::move(v)); }}),
          C::Texto("EMail", {[](const R& r) { return std::string(r.EMail()); }, [](R& r, std::string v) { r.SetEMail(std::move(v)); }}),
      },
      // the reader's order
      {1, 2, 3, 4, 5, 6, 7, 8});
  return tabela;
}

template <>
const TTabelaJSON<domain::TUsuarioID>& TabelaJSON<domain::TUsuarioID>() {
  using R = domain::TUsuarioID;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // The single entry is at position 0 and has a setter, so here the reader's order starts at 0.
  static const TTabelaJSON<R> tabela(
      {
          C::Inteiro("Codigo", {[](const R& r) { return int32_t(r.Codigo()); }, [](R& r, int32_t v) { r.SetCodigo(std::move(v)); }}),
      },
      // the reader's order
      {0});
  return tabela;
}

}  // namespace vx::core
