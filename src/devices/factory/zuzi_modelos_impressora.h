// generated from tools/gen/zuzi_factory data (modelos_impressora.tsv); edit the data and run tools/gen/zuzi_factory/generate.py, not this file
#pragma once
// What each receipt printer brand of the program sets on the receipt printer component.
#include <array>
#include <cstdint>
#include <optional>

#include "devices/posprinter/pos_tables.h"
#include "enums/t_enum.h"

namespace vx::devices {

// A row is found by its position, so the rows must stand in the order of the brand enum, with no
// gap. The array length is fixed at 15: with fewer rows the remaining elements would be
// zero-filled without a compile error, so a new brand needs its row and a new length together.
struct TModeloImpressoraZUZi {
  // Repeats what the row's position already says, which makes a row out of order detectable by
  // comparing the two.
  enums::TEnumModeloImpressora Modelo;
  // Not unique per brand: miEpson and miSweda both give ppEscPosEpson, so a brand cannot be worked
  // out back from the command set.
  TZUZiPosPrinterModelo ModeloPos;
  // Empty when the row names no code page, which differs from naming a default one; here just
  // miDaruma names a page, pc1252.
  std::optional<TZUZiPosPaginaCodigo> PaginaDeCodigo;
  int32_t LarguraModuloQRCode;
};

// Indexed by the brand's ordinal.
inline constexpr std::array<TModeloImpressoraZUZi, 15> kModelosImpressoraZUZi{{
    TModeloImpressoraZUZi{enums::miNenhuma, TZUZiPosPrinterModelo::ppTexto, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miDaruma, TZUZiPosPrinterModelo::ppEscDaruma, TZUZiPosPaginaCodigo::pc1252, 3},
    TModeloImpressoraZUZi{enums::miEpson, TZUZiPosPrinterModelo::ppEscPosEpson, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miBematech, TZUZiPosPrinterModelo::ppEscBematech, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miSweda, TZUZiPosPrinterModelo::ppEscPosEpson, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miEscVox, TZUZiPosPrinterModelo::ppEscVox, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miDiebold, TZUZiPosPrinterModelo::ppEscDiebold, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miEpsonP2, TZUZiPosPrinterModelo::ppEscEpsonP2, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miCustomPos, TZUZiPosPrinterModelo::ppCustomPos, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miPosStar, TZUZiPosPrinterModelo::ppEscPosStar, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miZJiang, TZUZiPosPrinterModelo::ppEscZJiang, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miGPrinter, TZUZiPosPrinterModelo::ppEscGPrinter, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miDatecs, TZUZiPosPrinterModelo::ppEscDatecs, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miEscSunmi, TZUZiPosPrinterModelo::ppEscSunmi, std::nullopt, 4},
    TModeloImpressoraZUZi{enums::miExterno, TZUZiPosPrinterModelo::ppExterno, std::nullopt, 4},
}};

}  // namespace vx::devices
