// generated from the configuration record tables; edit their source, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record.
#include <cstdint>
#include <string>

#include "enums/enums_database_load.h"

namespace vx::core {

class TCfgBancodeDadosCampos {
 public:
  std::string Usuario;
  std::string Senha;
  std::string Database;
  std::string Host;
  enums::TEnumBancoDados Tipo = {};
  std::string Porta;
};

}  // namespace vx::core
