// generated from tools/gen/config_records/cfg_banco_de_dados.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record, and
// the tables of their JSON forms.
#include <string>

#include "core/json/json_campos.h"
#include "enums/enums_database_load.h"

namespace vx::core {

class TCfgBancodeDados;
class TCfgBancodeDadosZevu;

class TCfgBancodeDadosCampos {
 public:
  std::string Usuario;
  std::string Senha;
  std::string Database;
  std::string Host;
  enums::TEnumBancoDados Tipo = {};
  std::string Porta;
};

// The tables of the records' JSON forms (cfg_banco_de_dados_campos.cpp).
template <> const TTabelaJSON<TCfgBancodeDados>& TabelaJSON<TCfgBancodeDados>();
template <> const TTabelaJSON<TCfgBancodeDadosZevu>& TabelaJSON<TCfgBancodeDadosZevu>();

}  // namespace vx::core
