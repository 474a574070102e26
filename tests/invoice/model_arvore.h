#pragma once
// Walks a whole model tree through the members' Percorrer: one walker fills every stored
// field with a value of its own and gives every collection items, another writes the tree
// down as "path=value" lines, so two trees can be compared field by field.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::invoice::teste {

template <class T>
concept Colecao = requires(T& c) {
  c.Count();
  c.New();
};

// Every field gets base + a running number, so no two fields hold the same value and no
// field keeps its fresh value.
struct Preencher {
  int64_t n;
  int32_t itensPorColecao = 2;

  template <class T>
  void operator()(const char*, T& campo) {
    ++n;
    if constexpr (std::is_same_v<T, std::string>) {
      campo = "v" + std::to_string(n);
    } else if constexpr (std::is_same_v<T, int32_t>) {
      campo = static_cast<int32_t>(n);
    } else if constexpr (std::is_same_v<T, double>) {
      campo = static_cast<double>(n) + 0.25;
    } else if constexpr (std::is_same_v<T, platform::Currency>) {
      campo = platform::Currency::FromRaw(n * 10001);
    } else if constexpr (std::is_same_v<T, platform::TDateTime>) {
      campo = platform::TDateTime(static_cast<double>(n) + 0.5);
    } else if constexpr (std::is_enum_v<T>) {
      campo = static_cast<T>(200 + n % 50);  // beyond every list, never a fresh value
    } else if constexpr (Colecao<T>) {
      while (campo.Count() < itensPorColecao) campo.New();
      campo.Percorrer(*this);
      for (int32_t i = 0; i < campo.Count(); ++i) campo.Items(i).Percorrer(*this);
    } else {
      campo.Percorrer(*this);
    }
  }
};

struct Descrever {
  std::vector<std::string> linhas;
  std::string caminho;

  template <class T>
  void operator()(const char* nome, T& campo) {
    const std::string aqui = caminho + "/" + nome;
    if constexpr (std::is_same_v<T, std::string>) {
      linhas.push_back(aqui + "=" + campo);
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, double>) {
      linhas.push_back(aqui + "=" + std::to_string(campo));
    } else if constexpr (std::is_same_v<T, platform::Currency>) {
      linhas.push_back(aqui + "=" + campo.ToString());
    } else if constexpr (std::is_same_v<T, platform::TDateTime>) {
      linhas.push_back(aqui + "=" + std::to_string(campo.Value));
    } else if constexpr (std::is_enum_v<T>) {
      linhas.push_back(aqui + "=" + std::to_string(static_cast<int>(campo)));
    } else {
      const std::string antes = caminho;
      caminho = aqui;
      campo.Percorrer(*this);
      if constexpr (Colecao<T>) {
        linhas.push_back(aqui + ".Count=" + std::to_string(campo.Count()));
        for (int32_t i = 0; i < campo.Count(); ++i) {
          caminho = aqui + "[" + std::to_string(i) + "]";
          campo.Items(i).Percorrer(*this);
        }
      }
      caminho = antes;
    }
  }
};

template <class T>
void PreencherTudo(T& raiz, int64_t base) {
  Preencher p{base};
  raiz.Percorrer(p);
}

template <class T>
std::vector<std::string> DescreverTudo(T& raiz) {
  Descrever d;
  raiz.Percorrer(d);
  return d.linhas;
}

}  // namespace vx::invoice::teste
