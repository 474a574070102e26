#pragma once
// A validator set up the way the document tests set one: the kind, the switches asked for,
// then the document and its complement.
#include <string>

#include "validation/validador.h"

namespace vx::validation::testing {

struct Ajustes {
  bool AjustarTamanho = false;
  bool ExibeDigitoCorreto = false;
  bool PermiteVazio = false;
};

inline TZUZiValidador Validador(TZUZiValTipoDocto tipo, const std::string& documento,
                                const std::string& complemento = "", Ajustes ajustes = {}) {
  TZUZiValidador v;
  v.SetTipoDocto(tipo);
  v.SetAjustarTamanho(ajustes.AjustarTamanho);
  v.SetExibeDigitoCorreto(ajustes.ExibeDigitoCorreto);
  v.SetPermiteVazio(ajustes.PermiteVazio);
  v.SetDocumento(documento);
  v.SetComplemento(complemento);
  return v;
}

}  // namespace vx::validation::testing
