/*
 * Copies a user into a separately owned record and gives a bank account's check digit with "X"
 * turned into "0".
 */
#include "domain/usuarios.h"

#include "core/functions.h"

namespace vx::domain {

std::shared_ptr<TUsuario> TUsuario::Clone() const {
  auto c = std::make_shared<TUsuario>(GetChave());
  c->FApelido = FApelido;
  c->FNome = FNome;
  c->FPermissoes = FPermissoes;
  c->FSenha = FSenha;
  c->FCodigoExterno = FCodigoExterno;
  c->FEMail = FEMail;
  c->FSigNat = FSigNat;
  return c;
}

std::string TContaBancaria::DigitoContaCorrenteCalc() const {
  // Only the test trims: " X " gives "0", but " 7 " comes back with its spaces.
  return core::Trim(FDigitoContaCorrente) == "X" ? "0" : FDigitoContaCorrente;
}

}  // namespace vx::domain
