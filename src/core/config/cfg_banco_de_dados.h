#pragma once
// The connection values of a database as the configuration records carry them, with their
// JSON forms and the database key: a five-digit text derived from the host, database name
// and user with the keyed digest, which the data loads compare with the key kept in the
// local database's environment to make sure it belongs to that back office.
#include <memory>
#include <string>

#include "core/config/cfg_banco_de_dados_campos.h"

namespace vx::core {

// A new record is all zero: type code 0, empty texts. The password is plain in memory.
class TCfgBancodeDados : public TCfgBancodeDadosCampos {
 public:
  virtual ~TCfgBancodeDados() = default;

  // A kind is set and Host, Database, Usuario and Senha are non-blank.
  bool Ativo() const;
  bool GetAtivo() const { return Ativo(); }
};

// The database of the second brand's system; only its JSON form differs.
class TCfgBancodeDadosZevu : public TCfgBancodeDados {};

// "Tipo" outside 0..5 (or absent) reads as bdVazio; "Senha" is enciphered; "Chave" is
// written after the members (getChave of the record's host, database and user) and not read.
class TCfgBancodeDadosHelper : public TJSONHelper<TCfgBancodeDados> {
 public:
  // The first five digits of MD5_WS (company code of TEnumCodigoEmpresa_VEXOLL) of the
  // trimmed host, database and user joined without separator; "" when they are all blank.
  static std::string getChave(const std::string& pHost, const std::string& pDatabase, const std::string& pUsuario);
};

// The second brand's form: "Tipo", "Servidor" (the host again, written second and read last,
// when "Host" gave an empty host), "Host", "DataBase", "Porta", "Usuario" and a plain
// "Senha"; no "Chave".
class TCfgBancodeDadosZevuHelper : public TJSONHelper<TCfgBancodeDadosZevu> {};

}  // namespace vx::core
