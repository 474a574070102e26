// generated from tools/gen/tef data (tipos_gp.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#pragma once
// The card payment gateways. The value identifies a gateway everywhere, in the answers kept
// on disk too, so it never changes.
#include <cstdint>

namespace vx::payment::gateways {

enum TZUZiTEFDTipo : int32_t {
  gpNenhum = 0,
  gpTefDial = 1,
  gpTefDisc = 2,
  gpHiperTef = 3,
  gpCliSiTef = 4,
  gpTefGpu = 5,
  gpVeSPague = 6,
  gpBanese = 7,
  gpTefAuttar = 8,
  gpGoodCard = 9,
  gpFoxWin = 10,
  gpCliDTEF = 11,
  gpPetrocard = 12,
  gpCrediShop = 13,
  gpTicketCar = 14,
  gpConvCard = 15,
  gpCappta = 16,
  gpPayGo = 17,
  gpPayGoWeb = 18,
  gpCliSiTefModular = 19,
  gpTefDirecao = 20,
  gpTefDialScopeGetcard = 21,
  gpTefElgin = 22,
  gpAuttarWeb = 23,
};
inline constexpr int32_t kNumTiposGP = 24;

}  // namespace vx::payment::gateways
