// generated from tools/gen/scale data (modelos.tsv); edit the data and run tools/gen/scale/generate.py, not this file
#include "devices/scale/bal_modelos.h"

#include "devices/scale/bal_outros.h"
#include "devices/scale/bal_toledo.h"
#include "devices/scale/zuzi_bal.h"

namespace vx::devices {

namespace {
// The five tables here are parallel: row n of each belongs to the model with ordinal n. A new
// model needs a row at the same place in all of them, or every later model reads its neighbour's
// data.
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
// Must name the class that CriaDriverBAL creates for the same row, letter by letter; the Weightech
// WT27R row has a lower-case bal because its class is spelled that way. Rows 0 and 16 both name
// the base class, which is what the default branch creates.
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
// Display names are not unique: Generica stands at rows 0 and 16 and Urano at rows 5 and 10. A
// model cannot be found again from this text; use the enumerator name for that.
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
// True in seven rows, 2, 3, 4, 20, 24, 25 and 29, which are exactly the Toledo models. With bare
// values and no labels, count the row before changing one.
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
// The patterns are regular expressions with C++ escaping on top, so each backslash is doubled.
// They use start and end anchors and lookbehind in Perl style, which the default grammar of
// std::regex does not accept. As an example, the Digitron row wants byte 02, up to eight digits,
// letters, spaces, dots or commas, then byte 03, so 001250 between those two bytes matches. Rows
// without a pattern hold a null pointer, and only the Micheletti row fills the last column.
const TQuadroModeloBAL kQuadrosBAL[] = {
    {0, nullptr, 0, nullptr},
    {0, "\\x02[ 0-9.,A-Za-z]{0,16}[\\x03\\r]", 0, nullptr},
    {0, "\\x0202[^\\x02]{57}\\x03|\\x02[^\\x02\\x03\\r]{0,40}[\\x03\\r]", 0, nullptr},
    {0, "\\A[^\\r\\n]*(?:\\r\\n?|\\n)[^\\r\\n]{16,17}[\\r\\n]", -9, nullptr},
    {0, nullptr, 0, nullptr},
    {0, "\\A[\\s\\S]*?(?::|N0)[^g]*g", 0, nullptr},
    {0, nullptr, 0, nullptr},
    {0, "\\A[\\s\\S]*?\\t[^\\t\\r]*\\r", 0, nullptr},
    {0, "\\x02[ 0-9.,A-Za-z]{0,8}\\x03", -9, nullptr},
    {0, "\\x02[ 0-9.,A-Za-z]{0,16}[\\x03\\r]|\\A[\\s\\S]{2}[ 0-9]{6}[\\s\\S]{13}\\z", 0, nullptr},
    {0, "\\A[\\s\\S]*?(?:PESO L:[^g]*g|TARA:|kg)", 0, nullptr},
    {0, "\\A[\\s\\S]*\\x01[^\\x01\\x02]{0,20}\\x02", 0, nullptr},
    {0, "\\+(?:[ 0-9.,]{0,6}\\x03|[ 0-9.,]{7}|[A-Za-z][^\\x03+]{0,5}\\x03?)", 0, nullptr},
    {0, "\\+(?:[ 0-9.,]{0,6}\\x03|[ 0-9.,]{7}|[A-Za-z][^\\x03+]{0,5}\\x03?)", 0, nullptr},
    {0, "(?:\\A|(?<=[\\r\\n\\]]))[\\x00-\\x09\\x0B\\x0C\\x0E-\\x1F ]*(?:(?=[ 0-9\\xB0-\\xB9.,]{1,9}(?![ 0-9\\xB0-\\xB9.,]))[ 0-9\\xB0-\\xB9]*[0-9\\xB0-\\xB9][.,][0-9\\xB0-\\xB9]+|([INS])\\1{5})(?:[EO][^\\r\\n]*)?(?:\\r|\\n|\\[CR\\]|\\[LF\\])", 0, nullptr},
    {0, "\\x02[ 0-9.,A-Za-z]{7}", 0, nullptr},
    {0, nullptr, 0, nullptr},
    {0, nullptr, 0, nullptr},
    {0, "\\A[\\s\\S]{3}(?=[\\s\\S]{1,7}\\z) *[0-9]+(?:[.,][0-9]+)? *\\z", 0, "\\A[\\s\\S]{10}"},
    {0, "\\A[\\s\\S]{4}[ 0-9.,A-Za-z]{6}\\z", 0, nullptr},
    {0, "\\x02[^\\x02]{2}(?: [ 0-9]{6}|[0-9][ 0-9]{5})", -9, nullptr},
    {0, "\\n[^\\n]{18}[ 0-9.,]{7}|\\A[^\\n]{18}[ 0-9.,]{7}\\z", 0, nullptr},
    {0, "\\x02[^\\x02]{13}[ 0-9.,A-Za-z]{9}", -9, nullptr},
    {0, "\\n[^\\n]{7}[ 0-9.,]{7}[^\\n]{2}|\\A[^\\n]{7}[ 0-9.,]{7}[^\\n]{2}\\z", 0, nullptr},
    {0, "\\x02[^\\x02\\x03]{15}\\x03", 0, nullptr},
    {0, "\\x02[^\\x02\\r]{0,40}\\r", 0, nullptr},
    {0, "\\x02[A-Za-z@][ 0-9.,]{6}|(?<![\\x02A-Za-z@])[A-Za-z@][ 0-9.,]{6}", 0, nullptr},
    {0, "\\A(?=[\\s\\S]{8}\\z)D?E?F?@?[ 0-9.,A-Za-z]+\\z", -9, nullptr},
    {0, "\\A(?:ST|US|OL)[\\s\\S]{17}", -9, nullptr},
    {0, nullptr, 0, nullptr},
    {0, "\\A[\\x00- ]*[^\\x00- ][^\\r\\n]{13}[^\\x00- ][\\x00- ]*\\z", 0, nullptr},
    {0, "E[ 0-9.,]{1,12}[^\\r]\\r", 0, nullptr},
    {0, nullptr, 0, nullptr},
    {0, "\\x02[ 0-9.,]{7}[A-Za-z]{2}", 0, nullptr},
    {0, "\\[ *(?:U[^\\[\\]]*|[0-9]+(?:[.,][0-9]+)?) *\\]", 0, nullptr},
    {0, "\\A[\\s\\S]*?(?::|N0)[^g]*g", 0, nullptr},
    {0, "\\x02[^\\x02\\x03]{13}\\x03|\\x02[^\\x02\\x03]{20,40}\\x03", 0, nullptr},
    {0, "\\x02[^\\x02\\r]{1,8}\\r|(?<![0-9 ])[ 0-9]{6}\\r", 0, nullptr},
    {0, "(?:\\A[\\x00- ]*|\\n)(?:ST|US|OL)[^\\r\\n]{17}", -9, nullptr},
};
// The one way into the tables: every lookup below passes through it, so none of them has to check
// the range again.
size_t IndiceModeloBAL(TZUZiBALModelo pModelo) {
  const auto i = static_cast<int32_t>(pModelo);
  // An ordinal below 0 or at kNumModelosBAL and above is sent to row 0, the balNenhum row, because
  // indexing a plain array with it would read outside the table.
  return i >= 0 && i < kNumModelosBAL ? static_cast<size_t>(i) : 0;
}
}  // namespace

// An unknown model therefore comes back as balNenhum and not as an empty text or an error.
std::string ModeloBALToStr(TZUZiBALModelo pModelo) { return kNomesEnumBAL[IndiceModeloBAL(pModelo)]; }
// Only returns text and creates nothing; the object itself comes from the switch in CriaDriverBAL.
std::string ClasseDriverBAL(TZUZiBALModelo pModelo) { return kClassesBAL[IndiceModeloBAL(pModelo)]; }
std::string NomeModeloBAL(TZUZiBALModelo pModelo) { return kModeloStrBAL[IndiceModeloBAL(pModelo)]; }
bool ModeloBALComTara(TZUZiBALModelo pModelo) { return kTaraBAL[IndiceModeloBAL(pModelo)]; }
// Returns a reference into the static table, so nothing is copied and the row stays valid for the
// whole run.
const TQuadroModeloBAL& QuadroModeloBAL(TZUZiBALModelo pModelo) { return kQuadrosBAL[IndiceModeloBAL(pModelo)]; }

// Creates the driver for a model and gives it its frame description. The caller owns the result,
// and pDono is handed on to the constructor of the driver. The result is never null, since each
// branch creates an object.
std::unique_ptr<TZUZiBALClass> CriaDriverBAL(TZUZiBAL* pDono, TZUZiBALModelo pModelo) {
  std::unique_ptr<TZUZiBALClass> driver;
  // Has a case for 37 of the 39 models in the tables; balNenhum and balGenerica are left to the
  // default. A new model without a case here would quietly get the base class.
  switch (pModelo) {
    case balFilizola:
      driver = std::make_unique<TZUZiBALFilizola>(pDono);
      break;
    case balToledo:
      driver = std::make_unique<TZUZiBALToledo>(pDono);
      break;
    case balToledo2090:
      driver = std::make_unique<TZUZiBALToledo2090>(pDono);
      break;
    case balToledo2180:
      driver = std::make_unique<TZUZiBALToledo2180>(pDono);
      break;
    case balUrano:
      driver = std::make_unique<TZUZiBALUrano>(pDono);
      break;
    case balLucasTec:
      driver = std::make_unique<TZUZiBALLucasTec>(pDono);
      break;
    case balMagna:
      driver = std::make_unique<TZUZiBALMagna>(pDono);
      break;
    case balDigitron:
      driver = std::make_unique<TZUZiBALDigitron>(pDono);
      break;
    case balMagellan:
      driver = std::make_unique<TZUZiBALMagellan>(pDono);
      break;
    // Has its own class and frame pattern although its display name is the same as that of
    // balUrano.
    case balUranoPOP:
      driver = std::make_unique<TZUZiBALUranoPOP>(pDono);
      break;
    case balLider:
      driver = std::make_unique<TZUZiBALLider>(pDono);
      break;
    case balRinnert:
      driver = std::make_unique<TZUZiBALRinnert>(pDono);
      break;
    // Shares its frame pattern with balRinnert, row for row identical, so the class is what sets
    // the two apart.
    case balMuller:
      driver = std::make_unique<TZUZiBALMuller>(pDono);
      break;
    case balSaturno:
      driver = std::make_unique<TZUZiBALSaturno>(pDono);
      break;
    case balAFTS:
      driver = std::make_unique<TZUZiBALAFTS>(pDono);
      break;
    case balLibratek:
      driver = std::make_unique<TZUZiBALLibratek>(pDono);
      break;
    // The only model whose frame row carries a second pattern, which matches the first ten bytes
    // of the buffer.
    case balMicheletti:
      driver = std::make_unique<TZUZiBALMicheletti>(pDono);
      break;
    case balAlfa:
      driver = std::make_unique<TZUZiBALAlfa>(pDono);
      break;
    case balToledo9091_8530_8540:
      driver = std::make_unique<TZUZiBALToledo9091_8530_8540>(pDono);
      break;
    case balWeightechWT1000:
      driver = std::make_unique<TZUZiBALWeightechWT1000>(pDono);
      break;
    case balMarelCG62XL:
      driver = std::make_unique<TZUZiBALMarelCG62XL>(pDono);
      break;
    case balWeightechWT3000_ABS:
      driver = std::make_unique<TZUZiBALWeightechWT3000_ABS>(pDono);
      break;
    // Not interchangeable with balToledo2090: this one's pattern is byte 02, fifteen bytes and
    // byte 03, while the other looks for a line break followed by 16 or 17 characters and another
    // line end.
    case balToledo2090N:
      driver = std::make_unique<TZUZiBALToledo2090N>(pDono);
      break;
    case balToledoBCS21:
      driver = std::make_unique<TZUZiBALToledoBCS21>(pDono);
      break;
    case balPrecision:
      driver = std::make_unique<TZUZiBALPrecision>(pDono);
      break;
    case balDigitron_UL:
      driver = std::make_unique<TZUZiBALDigitron_UL>(pDono);
      break;
    case balLibratekWT3000IR:
      driver = std::make_unique<TZUZiBALLibratekWT3000IR>(pDono);
      break;
    case balToledoTi420:
      driver = std::make_unique<TZUZiBALToledoTi420>(pDono);
      break;
    case balWeightechWT27R_ETH:
      driver = std::make_unique<TZUZibalWeightechWT27R_ETH>(pDono);
      break;
    case balCapital:
      driver = std::make_unique<TZUZiBALCapital>(pDono);
      break;
    case balMarte:
      driver = std::make_unique<TZUZiBALMarte>(pDono);
      break;
    case balLenkeLK2500:
      driver = std::make_unique<TZUZiBALLenkeLK2500>(pDono);
      break;
    case balWeighTRUTest:
      driver = std::make_unique<TZUZiBALWeighTRUTest>(pDono);
      break;
    // Uses the same pattern as balUrano; a change to one row does not reach the other.
    case balUranoUDC:
      driver = std::make_unique<TZUZiBALUranoUDC>(pDono);
      break;
    case balSiciliano:
      driver = std::make_unique<TZUZiBALSiciliano>(pDono);
      break;
    case balTrentin:
      driver = std::make_unique<TZUZiBALTrentin>(pDono);
      break;
    case balWeightechWT3000IR_ABS:
      driver = std::make_unique<TZUZiBALWeightechWT3000IR_ABS>(pDono);
      break;
    // Takes balNenhum, balGenerica and any value outside the enumeration, which agrees with the
    // row 0 fallback of the tables.
    default:
      driver = std::make_unique<TZUZiBALClass>(pDono);
      break;
  }
  // Placed after the switch so that each driver, the base class included, gets its row from one
  // call. An unknown model receives row 0, whose pattern is null.
  driver->SetQuadro(QuadroModeloBAL(pModelo));
  return driver;
}

}  // namespace vx::devices
