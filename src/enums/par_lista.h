#pragma once
// One (stored code, shown text) pair of a selection list, and the list itself. A list
// returned by a converter is new on every call and belongs to the caller; dropping the
// list drops its pairs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx::enums {

class TParLista {
 public:
  TParLista(std::string pValor, std::string pDescricao)
      : FValor(std::move(pValor)), FDescricao(std::move(pDescricao)) {}
  // An integer code is kept as its decimal text ("-1" for -1).
  TParLista(int32_t pValor, std::string pDescricao)
      : FValor(std::to_string(pValor)), FDescricao(std::move(pDescricao)) {}

  const std::string& Valor() const { return FValor; }
  const std::string& Descricao() const { return FDescricao; }

 private:
  std::string FValor;
  std::string FDescricao;
};

using TListaParLista = std::vector<std::shared_ptr<TParLista>>;

}  // namespace vx::enums
