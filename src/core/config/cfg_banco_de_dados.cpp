/*
 * Judges whether a connection record is filled in, and derives the short key that ties a local
 * database to its back office.
 */
#include "core/config/cfg_banco_de_dados.h"

#include "core/functions.h"
#include "core/security/security.h"
#include "enums/t_enum.h"

namespace vx::core {

bool TCfgBancodeDados::Ativo() const {
  return Tipo != enums::bdVazio && !Trim(Host).empty() && !Trim(Database).empty() && !Trim(Usuario).empty() &&
         !Trim(Senha).empty();
}

std::string TCfgBancodeDadosHelper::getChave(const std::string& pHost, const std::string& pDatabase,
                                             const std::string& pUsuario) {
  // Password, port and kind stay out of the text, so changing them keeps the key.
  const std::string texto = Trim(pHost) + Trim(pDatabase) + Trim(pUsuario);
  if (texto.empty()) return "";
  // MD5_WS digests the text's Windows-1252 bytes.
  const std::string digitos = TrazSomenteNumeros(
      MD5_WS(enums::TEnum::CodigoEmpresaToInt(enums::TEnumCodigoEmpresa_VEXOLL), texto));
  // substr does not pad: a digest with fewer than five decimal digits gives a shorter key.
  return digitos.substr(0, 5);
}

}  // namespace vx::core
