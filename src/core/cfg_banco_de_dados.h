#pragma once
// The connection values of a database as the configuration records carry them. Only the
// record itself lives here; its JSON forms and the database key join it with the other
// configuration records.
#include <string>

#include "domain/enums_database_load.h"

namespace vx::core {

class TCfgBancodeDados {
 public:
  virtual ~TCfgBancodeDados() = default;

  std::string Usuario;
  std::string Senha;  // plain in memory
  std::string Database;
  std::string Host;
  domain::TEnumBancoDados Tipo = domain::bdOracle;  // a new record is all zero: code 0
  std::string Porta;

  // A kind is set and Host, Database, Usuario and Senha are non-blank.
  bool Ativo() const;
};

}  // namespace vx::core
