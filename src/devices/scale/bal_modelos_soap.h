// generated from tools/gen/scale data (modelos.tsv); edit the data and run tools/gen/scale/generate.py, not this file
#pragma once
// The scale models as the SOAP service carries them: by name.
#include "devices/scale/bal_modelos.h"
#include "platform/soap/types.h"

namespace vx::devices {

VX_SOAP_ENUM(TZUZiBALModelo, "ZUZiBAL", balNenhum, balFilizola, balToledo, balToledo2090, balToledo2180, balUrano, balLucasTec, balMagna, balDigitron, balMagellan, balUranoPOP, balLider, balRinnert, balMuller, balSaturno, balAFTS, balGenerica, balLibratek, balMicheletti, balAlfa, balToledo9091_8530_8540, balWeightechWT1000, balMarelCG62XL, balWeightechWT3000_ABS, balToledo2090N, balToledoBCS21, balPrecision, balDigitron_UL, balLibratekWT3000IR, balToledoTi420, balWeightechWT27R_ETH, balCapital, balMarte, balLenkeLK2500, balWeighTRUTest, balUranoUDC, balSiciliano, balTrentin, balWeightechWT3000IR_ABS)

}  // namespace vx::devices
