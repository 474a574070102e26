#pragma once
// generated from tools/gen/params_fiscais/*.tsv by tools/gen/params_fiscais/generate.py; do not edit.
#include <array>
#include <cstdint>
#include <string_view>

namespace vx::invoice {

// One state's row; each set is stored in one byte (models: bit 0 mf2D, 1 mf55, 2 mf65, 3 mf59,
// 4 mf58; contingencies: bit 0 ct65Offline, 1 ct55Contingencia, 2 ct58Contingencia).
struct TLinhaFiscal {
  std::string_view UF;
  uint8_t pModelos;
  uint8_t pContingencias;
  uint8_t pModeloPadraoCFe;
  uint8_t pContingenciaPadraoCFe;
};

inline constexpr std::array<TLinhaFiscal, 26> ARRAY_PERMISSOES = {{
    {"AC", 0x17, 0x07, 0x04, 0x01},
    {"AL", 0x17, 0x07, 0x04, 0x01},
    {"AP", 0x17, 0x07, 0x04, 0x01},
    {"AM", 0x17, 0x07, 0x04, 0x01},
    {"BA", 0x17, 0x07, 0x04, 0x01},
    {"CE", 0x17, 0x07, 0x04, 0x01},
    {"DF", 0x17, 0x07, 0x04, 0x01},
    {"ES", 0x17, 0x07, 0x04, 0x01},
    {"GO", 0x17, 0x07, 0x04, 0x01},
    {"MA", 0x17, 0x07, 0x04, 0x01},
    {"MS", 0x17, 0x07, 0x04, 0x01},
    {"MG", 0x13, 0x07, 0x04, 0x01},
    {"PA", 0x17, 0x07, 0x04, 0x01},
    {"PB", 0x17, 0x07, 0x04, 0x01},
    {"PR", 0x17, 0x07, 0x04, 0x01},
    {"PE", 0x17, 0x07, 0x04, 0x01},
    {"PI", 0x17, 0x07, 0x04, 0x01},
    {"RJ", 0x17, 0x07, 0x04, 0x01},
    {"RN", 0x17, 0x07, 0x04, 0x01},
    {"RS", 0x17, 0x07, 0x04, 0x01},
    {"RO", 0x17, 0x07, 0x04, 0x01},
    {"RR", 0x17, 0x07, 0x04, 0x01},
    {"SC", 0x17, 0x07, 0x00, 0x00},
    {"SP", 0x1F, 0x06, 0x08, 0x00},
    {"SE", 0x17, 0x07, 0x04, 0x01},
    {"TO", 0x17, 0x07, 0x04, 0x01},
}};

// A query key: whether the element (its bit) is in the models' set or the contingencies' set.
struct TChaveFiscal {
  std::string_view Chave;
  bool Contingencia;
  uint8_t Bit;
};
inline constexpr std::array<TChaveFiscal, 8> CHAVES_FISCAIS = {{
    {"2D_CUPOM_FISCAL", false, 0},
    {"55_NFE", false, 1},
    {"55_NFE_CONTINGENCIA", true, 1},
    {"65_NFCE", false, 2},
    {"65_NFCE_OFFLINE", true, 0},
    {"59_CFE_SAT", false, 3},
    {"58_MDFE", false, 4},
    {"58_MDFE_CONTINGENCIA", true, 2},
}};

}  // namespace vx::invoice
