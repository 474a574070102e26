// generated from tools/gen/importadores_carga by tools/gen/importadores_carga/generate.py; edit those, not this file
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace vx::dataload {

// How a table is asked for: no filter nor dates, the load's date window, or this branch
// from the load's start date.
enum TFormaConsultaCarga : uint8_t { fcCompleta, fcIncremental, fcFilial };

// A reference: the key in Membro looked up in Tabela by ColunaChave; ColunaId (Padrao when
// the key is empty or not found) appended to the row as MembroId.
struct TReferenciaCarga {
  std::string_view Membro, Tabela, ColunaChave, ColunaId;
  int32_t Padrao;
  std::string_view MembroId;
};

struct TImportadorCarga {
  std::string_view Metodo;  // Importa<Metodo>
  std::string_view Tabela;  // status name, alias and POS table
  int32_t Codigo;
  TFormaConsultaCarga Consulta;
  std::string_view Chave, ChaveFalha, Nulos;
  std::string_view ListaNome, ListaAtivo;  // the members of <Tabela>Lista; none when empty
  uint16_t PrimeiraReferencia, Referencias;  // a range of kReferenciasCarga
};

inline constexpr std::array<TReferenciaCarga, 1> kReferenciasCarga{{
    {"CambioMoedaChave", "Moeda", "MoedaChave", "MoedaId", 1, "CambioMoedaId"},
}};

inline constexpr std::array<TImportadorCarga, 2> kImportadoresCarga{{
    {"Moeda", "Moeda", 29, fcCompleta, "MoedaChave", "MoedaChave", "", "MoedaSimbolo", "MoedaAtiva", 0, 0},
    {"Cambio", "Cambio", 61, fcIncremental, "CambioMoedaId;CambioData", "CambioMoedaChave;CambioData", "", "", "", 0, 1},
}};

}  // namespace vx::dataload
