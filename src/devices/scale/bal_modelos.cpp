// generated from tools/gen/scale data (modelos.tsv); edit the data and run tools/gen/scale/generate.py, not this file
#include "devices/scale/bal_modelos.h"

#include "devices/scale/bal_outros.h"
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
    case balFilizola:
      return std::make_unique<TZUZiBALFilizola>(pDono);
    case balToledo:
      return std::make_unique<TZUZiBALToledo>(pDono);
    case balToledo2090:
      return std::make_unique<TZUZiBALToledo2090>(pDono);
    case balToledo2180:
      return std::make_unique<TZUZiBALToledo2180>(pDono);
    case balUrano:
      return std::make_unique<TZUZiBALUrano>(pDono);
    case balLucasTec:
      return std::make_unique<TZUZiBALLucasTec>(pDono);
    case balMagna:
      return std::make_unique<TZUZiBALMagna>(pDono);
    case balDigitron:
      return std::make_unique<TZUZiBALDigitron>(pDono);
    case balMagellan:
      return std::make_unique<TZUZiBALMagellan>(pDono);
    case balUranoPOP:
      return std::make_unique<TZUZiBALUranoPOP>(pDono);
    case balLider:
      return std::make_unique<TZUZiBALLider>(pDono);
    case balRinnert:
      return std::make_unique<TZUZiBALRinnert>(pDono);
    case balMuller:
      return std::make_unique<TZUZiBALMuller>(pDono);
    case balSaturno:
      return std::make_unique<TZUZiBALSaturno>(pDono);
    case balAFTS:
      return std::make_unique<TZUZiBALAFTS>(pDono);
    case balLibratek:
      return std::make_unique<TZUZiBALLibratek>(pDono);
    case balMicheletti:
      return std::make_unique<TZUZiBALMicheletti>(pDono);
    case balAlfa:
      return std::make_unique<TZUZiBALAlfa>(pDono);
    case balToledo9091_8530_8540:
      return std::make_unique<TZUZiBALToledo9091_8530_8540>(pDono);
    case balWeightechWT1000:
      return std::make_unique<TZUZiBALWeightechWT1000>(pDono);
    case balMarelCG62XL:
      return std::make_unique<TZUZiBALMarelCG62XL>(pDono);
    case balWeightechWT3000_ABS:
      return std::make_unique<TZUZiBALWeightechWT3000_ABS>(pDono);
    case balToledo2090N:
      return std::make_unique<TZUZiBALToledo2090N>(pDono);
    case balToledoBCS21:
      return std::make_unique<TZUZiBALToledoBCS21>(pDono);
    case balPrecision:
      return std::make_unique<TZUZiBALPrecision>(pDono);
    case balDigitron_UL:
      return std::make_unique<TZUZiBALDigitron_UL>(pDono);
    case balLibratekWT3000IR:
      return std::make_unique<TZUZiBALLibratekWT3000IR>(pDono);
    case balToledoTi420:
      return std::make_unique<TZUZiBALToledoTi420>(pDono);
    case balWeightechWT27R_ETH:
      return std::make_unique<TZUZibalWeightechWT27R_ETH>(pDono);
    case balCapital:
      return std::make_unique<TZUZiBALCapital>(pDono);
    case balMarte:
      return std::make_unique<TZUZiBALMarte>(pDono);
    case balLenkeLK2500:
      return std::make_unique<TZUZiBALLenkeLK2500>(pDono);
    case balWeighTRUTest:
      return std::make_unique<TZUZiBALWeighTRUTest>(pDono);
    case balUranoUDC:
      return std::make_unique<TZUZiBALUranoUDC>(pDono);
    case balSiciliano:
      return std::make_unique<TZUZiBALSiciliano>(pDono);
    case balTrentin:
      return std::make_unique<TZUZiBALTrentin>(pDono);
    case balWeightechWT3000IR_ABS:
      return std::make_unique<TZUZiBALWeightechWT3000IR_ABS>(pDono);
    default:
      return std::make_unique<TZUZiBALClass>(pDono);
  }
}

}  // namespace vx::devices
