#pragma once
// Users, branches and bank accounts. The user's password travels as the back office sends
// it (plain) and is never put in a message or a log by these records.
#include <memory>
#include <string>

#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/usuarios_campos.h"

namespace vx::domain {

// The base of records keyed by a 3-character branch followed by a code.
class TFilialCodigo : public TVexollObject {
 public:
  using TVexollObject::TVexollObject;
  std::string GetFilial() const { return Copia(GetChave(), 1, 3); }
  // At most 99 characters from the fourth; empty for a key shorter than 4.
  std::string GetCodigo() const { return Copia(GetChave(), 4, 99); }
};

class TUsuario : public TFilialCodigo, public TUsuarioCampos {
 public:
  using TFilialCodigo::TFilialCodigo;
  bool RegistroAtivo() const { return FSigNat >= 0; }
  // The same key and texts and SigNat; Filial and Codigo stay empty (the key carries them).
  std::shared_ptr<TUsuario> Clone() const;
};

class TUsuarioID : public TVexollObject, public TUsuarioIDCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TFilial : public TVexollObject, public TFilialCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TContaBancaria : public TVexollObject, public TContaBancariaCampos {
 public:
  explicit TContaBancaria(const core::TVexollKey& pChave = {}) : TVexollObject(pChave.ToString()) {}
  // "0" when the trimmed check digit is "X", the stored digit otherwise.
  std::string DigitoContaCorrenteCalc() const;
};

class TUsuarioHelper : public TRegistroHelper<TUsuario> {
 public:
  static std::string MontaChave(const std::string& pFilusu, const std::string& pCodusu) {
    return domain::MontaChave(pFilusu, pCodusu);
  }
  static std::string ExtraiFilusuDaChave(const std::string& pChave) { return ExtraiFilialDaChave(pChave); }
  static std::string ExtraiCodusuDaChave(const std::string& pChave) { return ExtraiCodigoDaChave(pChave); }
};

class TUsuarioIDHelper : public TRegistroHelper<TUsuarioID> {};

}  // namespace vx::domain
