/*
 * Judges whether a connection record is filled in; an empty Porta does not change the answer.
 */
#include "core/cfg_banco_de_dados.h"

#include "core/functions.h"

namespace vx::core {

bool TCfgBancodeDados::Ativo() const {
  return Tipo != domain::bdVazio && !Trim(Host).empty() && !Trim(Database).empty() && !Trim(Usuario).empty() &&
         !Trim(Senha).empty();
}

}  // namespace vx::core
