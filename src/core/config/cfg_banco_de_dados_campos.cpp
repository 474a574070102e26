// generated from tools/gen/config_records/cfg_banco_de_dados.tsv by tools/gen/config_records/generate.py; edit those, not this file
#include "core/config/cfg_banco_de_dados_campos.h"

#include "core/config/cfg_banco_de_dados.h"
#include "enums/t_enum.h"

namespace vx::core {

template <>
const TTabelaJSON<TCfgBancodeDados>& TabelaJSON<TCfgBancodeDados>() {
  using R = TCfgBancodeDados;
  using C = TCampoJSON<R>;
  // Built once, on the first call. The row order is the order of the members in the JSON text.
  // "Chave" has no setter because it is computed from the other fields.
  static const TTabelaJSON<R> tabela(
      {
          C::Enumeracao("Tipo", &R::Tipo, enums::TEnum::BancoDadosFromInt, enums::TEnum::BancoDadosToInt, -1),
          C::Texto("Host", &R::Host),
          C::Texto("Porta", &R::Porta),
          C::Texto("Database", &R::Database),
          C::Texto("Usuario", &R::Usuario),
          C::Cifrado("Senha", &R::Senha),
          C::Texto("Chave", {[](const R& r) { return TCfgBancodeDadosHelper::getChave(r.Host, r.Database, r.Usuario); }, nullptr}),
      });
  return tabela;
}

template <>
const TTabelaJSON<TCfgBancodeDadosZevu>& TabelaJSON<TCfgBancodeDadosZevu>() {
  using R = TCfgBancodeDadosZevu;
  using C = TCampoJSON<R>;
  // Same fields as the other record, but "Senha" is a plain text row here. The last list holds row
  // indexes: "Servidor" is row 1 and comes last, so its setter already sees the value of "Host"
  // and fills in only an empty one. Inserting a row shifts these indexes.
  static const TTabelaJSON<R> tabela(
      {
          C::Enumeracao("Tipo", &R::Tipo, enums::TEnum::BancoDadosFromInt, enums::TEnum::BancoDadosToInt, -1),
          C::Texto("Servidor", {[](const R& r) { return r.Host; }, [](R& r, std::string v) { if (r.Host.empty()) r.Host = v; }}),
          C::Texto("Host", &R::Host),
          C::Texto("DataBase", &R::Database),
          C::Texto("Porta", &R::Porta),
          C::Texto("Usuario", &R::Usuario),
          C::Texto("Senha", &R::Senha),
      },
      // the reader's order
      {0, 2, 3, 4, 5, 6, 1});
  return tabela;
}

}  // namespace vx::core
