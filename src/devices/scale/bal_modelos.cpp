// generated from tools/gen/scale data (modelos.tsv); edit the data and run tools/gen/scale/generate.py, not this file
#include "devices/scale/bal_modelos.h"

#include "devices/scale/bal_toledo.h"
#include "devices/scale/zuzi_bal.h"

namespace vx::devices {

namespace {
const char* const kNomesEnumBAL[] = {
    "balNenhum",
    "balFilizola",
    "balToledo",
    "balToledo2090",
    "balToledo2180",
    "balUrano",
    "balLucasTec",
    "balMagna",
    "balDigitron",
    "balMagellan",
    "balUranoPOP",
    "balLider",
    "balRinnert",
    "balMuller",
    "balSaturno",
    "balAFTS",
    "balGenerica",
    "balLibratek",
    "balMicheletti",
    "balAlfa",
    "balToledo9091_8530_8540",
    "balWeightechWT1000",
    "balMarelCG62XL",
    "balWeightechWT3000_ABS",
    "balToledo2090N",
    "balToledoBCS21",
    "balPrecision",
    "balDigitron_UL",
    "balLibratekWT3000IR",
    "balToledoTi420",
    "balWeightechWT27R_ETH",
    "balCapital",
    "balMarte",
    "balLenkeLK2500",
    "balWeighTRUTest",
    "balUranoUDC",
    "balSiciliano",
    "balTrentin",
    "balWeightechWT3000IR_ABS",
};
const char* const kClassesBAL[] = {
    "TZUZiBALClass",
    "TZUZiBALFilizola",
    "TZUZiBALToledo",
    "TZUZiBALToledo2090",
    "TZUZiBALToledo2180",
    "TZUZiBALUrano",
    "TZUZiBALLucasTec",
    "TZUZiBALMagna",
    "TZUZiBALDigitron",
    "TZUZiBALMagellan",
    "TZUZiBALUranoPOP",
    "TZUZiBALLider",
    "TZUZiBALRinnert",
    "TZUZiBALMuller",
    "TZUZiBALSaturno",
    "TZUZiBALAFTS",
    "TZUZiBALClass",
    "TZUZiBALLibratek",
    "TZUZiBALMicheletti",
    "TZUZiBALAlfa",
    "TZUZiBALToledo9091_8530_8540",
    "TZUZiBALWeightechWT1000",
    "TZUZiBALMarelCG62XL",
    "TZUZiBALWeightechWT3000_ABS",
    "TZUZiBALToledo2090N",
    "TZUZiBALToledoBCS21",
    "TZUZiBALPrecision",
    "TZUZiBALDigitron_UL",
    "TZUZiBALLibratekWT3000IR",
    "TZUZiBALToledoTi420",
    "TZUZibalWeightechWT27R_ETH",
    "TZUZiBALCapital",
    "TZUZiBALMarte",
    "TZUZiBALLenkeLK2500",
    "TZUZiBALWeighTRUTest",
    "TZUZiBALUranoUDC",
    "TZUZiBALSiciliano",
    "TZUZiBALTrentin",
    "TZUZiBALWeightechWT3000IR_ABS",
};
const char* const kModeloStrBAL[] = {
    "Generica",
    "Filizola",
    "Toledo",
    "Toledo 2090",
    "Toledo 2180",
    "Urano",
    "LucasTec",
    "Magna",
    "Digitron",
    "Magellan",
    "Urano",
    "Lider",
    "Rinnert",
    "Muller",
    "Saturno",
    "AFTS",
    "Generica",
    "Libratek",
    "Micheletti",
    "Alfa",
    "Toledo 9091 8530 8540",
    "Weightech WT1000",
    "Marel",
    "Weightech WT3000_ABS",
    "Toledo 2090N",
    "Toledo BCS21",
    "Precision",
    "Digitron_UL",
    "Libratek WT3000IR",
    "Toledo Ti420",
    "WeightechWT27R_ETH",
    "Capital",
    "Marte",
    "Lenke LK2500",
    "Weigh TRU-Test",
    "UranoUDC",
    "Siciliano",
    "Trentin",
    "Weightech WT3000IR_ABS",
};
const bool kTaraBAL[] = {
    false,
    false,
    true,
    true,
    true,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    true,
    false,
    false,
    false,
    true,
    true,
    false,
    false,
    false,
    true,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
    false,
};
size_t IndiceModeloBAL(TZUZiBALModelo pModelo) {
  const auto i = static_cast<int32_t>(pModelo);
  return i >= 0 && i < kNumModelosBAL ? static_cast<size_t>(i) : 0;
}
}  // namespace

std::string ModeloBALToStr(TZUZiBALModelo pModelo) { return kNomesEnumBAL[IndiceModeloBAL(pModelo)]; }
std::string ClasseDriverBAL(TZUZiBALModelo pModelo) { return kClassesBAL[IndiceModeloBAL(pModelo)]; }
std::string NomeModeloBAL(TZUZiBALModelo pModelo) { return kModeloStrBAL[IndiceModeloBAL(pModelo)]; }
bool ModeloBALComTara(TZUZiBALModelo pModelo) { return kTaraBAL[IndiceModeloBAL(pModelo)]; }

std::unique_ptr<TZUZiBALClass> CriaDriverBAL(TZUZiBAL* pDono, TZUZiBALModelo pModelo) {
  switch (pModelo) {
    case balToledo:
      return std::make_unique<TZUZiBALToledo>(pDono);
    case balToledo2090:
      return std::make_unique<TZUZiBALToledo2090>(pDono);
    case balToledo2180:
      return std::make_unique<TZUZiBALToledo2180>(pDono);
    case balToledo9091_8530_8540:
      return std::make_unique<TZUZiBALToledo9091_8530_8540>(pDono);
    case balToledo2090N:
      return std::make_unique<TZUZiBALToledo2090N>(pDono);
    case balToledoBCS21:
      return std::make_unique<TZUZiBALToledoBCS21>(pDono);
    case balToledoTi420:
      return std::make_unique<TZUZiBALToledoTi420>(pDono);
    case balFilizola:
    case balUrano:
    case balLucasTec:
    case balMagna:
    case balDigitron:
    case balMagellan:
    case balUranoPOP:
    case balLider:
    case balRinnert:
    case balMuller:
    case balSaturno:
    case balAFTS:
    case balLibratek:
    case balMicheletti:
    case balAlfa:
    case balWeightechWT1000:
    case balMarelCG62XL:
    case balWeightechWT3000_ABS:
    case balPrecision:
    case balDigitron_UL:
    case balLibratekWT3000IR:
    case balWeightechWT27R_ETH:
    case balCapital:
    case balMarte:
    case balLenkeLK2500:
    case balWeighTRUTest:
    case balUranoUDC:
    case balSiciliano:
    case balTrentin:
    case balWeightechWT3000IR_ABS:
      return std::make_unique<TZUZiBALPendente>(pDono, pModelo);
    default:
      return std::make_unique<TZUZiBALClass>(pDono);
  }
}

}  // namespace vx::devices
