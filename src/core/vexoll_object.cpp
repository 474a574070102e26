/*
 * Stores record keys under one rule and compares them with text or integer lookup keys.
 */
#include "core/vexoll_object.h"

#include "core/settings/format_settings.h"
#include "core/functions.h"

namespace vx::core {

TVexollObject::TVexollObject(const std::string& pChave) {
  FOwnsObjects = false;
  // The private helper is called because a virtual SetChave would not reach a derived override
  // during construction.
  StoreChave(pChave);
}

std::string TVexollObject::GetChave() const { return FChave; }

void TVexollObject::SetChave(const std::string& Value) { StoreChave(Value); }

std::string TVexollObject::ChaveArmazenada(const std::string& Value) {
  return Trim(Value) == "CHECKOUT:ESCOLHA" ? std::string() : Value;
}

void TVexollObject::StoreChave(const std::string& Value) { FChave = ChaveArmazenada(Value); }

std::string TVexollKey::ToString() const { return FIsNumber ? std::to_string(FNumber) : FText; }

bool TVexollKey::Matches(const std::string& pChave) const {
  if (!FIsNumber) return pChave == FText;
  int64_t asInteger = 0;
  // Integers are tried first, so "01" matches 1; text such as "1,0" falls through to the
  // floating-point comparison.
  if (TryStrToInt64(Trim(pChave), asInteger)) return asInteger == FNumber;
  double asFloat = 0;
  return TryStrToFloat(pChave, asFloat) && asFloat == static_cast<double>(FNumber);
}

}  // namespace vx::core
