#pragma once
// TRetorno: the answer record of the steps that report an outcome rather than raise (the
// invoice builder, the state-registration check): its kind, an identifier and a text.
#include <cstdint>
#include <string>

namespace vx::core {

enum class TEnumRetorno : uint8_t { tfErro, tfErroRegistrado, tfOk, tfJaExiste, tfNaoExiste };
using enum TEnumRetorno;

struct TRetorno {
  TEnumRetorno Tipo = tfErro;
  int64_t Id = 0;
  std::string Mensagem;
};

}  // namespace vx::core
