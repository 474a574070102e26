// generated from tools/gen/scale data (modelos.tsv); edit the data and run tools/gen/scale/generate.py, not this file
#pragma once
// The scale models, in enumeration order (the order is the value the POS sends).
#include <cstdint>
#include <memory>
#include <string>

namespace vx::devices {

class TZUZiBAL;
class TZUZiBALClass;

enum class TZUZiBALModelo : int32_t { balNenhum, balFilizola, balToledo, balToledo2090, balToledo2180, balUrano, balLucasTec, balMagna, balDigitron, balMagellan, balUranoPOP, balLider, balRinnert, balMuller, balSaturno, balAFTS, balGenerica, balLibratek, balMicheletti, balAlfa, balToledo9091_8530_8540, balWeightechWT1000, balMarelCG62XL, balWeightechWT3000_ABS, balToledo2090N, balToledoBCS21, balPrecision, balDigitron_UL, balLibratekWT3000IR, balToledoTi420, balWeightechWT27R_ETH, balCapital, balMarte, balLenkeLK2500, balWeighTRUTest, balUranoUDC, balSiciliano, balTrentin, balWeightechWT3000IR_ABS };
using enum TZUZiBALModelo;
inline constexpr int32_t kNumModelosBAL = 39;

// The enumerator's own name ("balToledo"); the first one's for a value outside the table.
std::string ModeloBALToStr(TZUZiBALModelo pModelo);
// The driver class the model builds ("TZUZiBALToledo").
std::string ClasseDriverBAL(TZUZiBALModelo pModelo);
// The driver's display name ("Toledo 2090"); "Generica" outside the table.
std::string NomeModeloBAL(TZUZiBALModelo pModelo);
// The model takes the tare command.
bool ModeloBALComTara(TZUZiBALModelo pModelo);
// How the model's frame is found in an answer: from its start byte (Inicio, 0 for none), or
// by its shape (Forma, a PCRE2 pattern over the bytes, null for none), the answer in which the
// shape fits nowhere, or that holds two different frames, reading SemQuadro. A frame is whole
// once the answer fits Completo (null: once the shape fits); until then, the reading of an
// answer goes on reading what the line brings, up to the end of its wait.
struct TQuadroModeloBAL {
  char Inicio;
  const char* Forma;
  double SemQuadro;
  const char* Completo;
};
const TQuadroModeloBAL& QuadroModeloBAL(TZUZiBALModelo pModelo);
// A new driver of the model for the component (the base driver outside the table), with the
// model's frame.
std::unique_ptr<TZUZiBALClass> CriaDriverBAL(TZUZiBAL* pDono, TZUZiBALModelo pModelo);

}  // namespace vx::devices
