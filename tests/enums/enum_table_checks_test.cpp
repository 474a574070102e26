// The checks the generated tables make on themselves at compile time (the static_asserts
// that tools/gen/enums writes after every table) catch a table that does not follow its
// enumeration: a missing, repeated, foreign or misplaced identifier.
#include "enums/enum_converter.h"
#include "enums/t_enum.h"

namespace vx::enums {
namespace {

using enumconv::CoversAll;
using enumconv::Entry;
using enumconv::InDeclarationOrder;

using Col = Entry<TEnumSituacaoTEF, std::string_view>;

// The identifier at place i must have the value i. A shortened list still passes, since only the
// numbering is judged: {0, 1} is accepted, {0, 2} and {1, 0} are not.
TEST(EnumTableChecks, IdentifierTablesCountFromZero) {
  static_assert(NumberedFromZero(EnumInfo<TEnumSituacaoTEF>::kIdentifiers));
  EXPECT_TRUE(NumberedFromZero(std::to_array<TEnumSituacaoTEF>({stCancelado, stSucesso})));
  EXPECT_FALSE(NumberedFromZero(std::to_array<TEnumSituacaoTEF>({stCancelado, stImpressaoOk})));
  EXPECT_FALSE(NumberedFromZero(std::to_array<TEnumSituacaoTEF>({stSucesso, stCancelado})));
}

// Order and completeness are both required. The repeated column has the right length of four, yet
// stSucesso is absent, so counting entries would not be enough.
TEST(EnumTableChecks, AFullColumnListsEveryIdentifierInOrder) {
  constexpr auto full = std::to_array<Col>({{stCancelado, "C"}, {stSucesso, "S"}, {stImpressaoOk, "M"}, {stErroImpressao, "E"}});
  static_assert(CoversAll(full));
  constexpr auto missing = std::to_array<Col>({{stCancelado, "C"}, {stSucesso, "S"}, {stImpressaoOk, "M"}});
  constexpr auto swapped = std::to_array<Col>({{stSucesso, "S"}, {stCancelado, "C"}, {stImpressaoOk, "M"}, {stErroImpressao, "E"}});
  constexpr auto repeated = std::to_array<Col>({{stCancelado, "C"}, {stCancelado, "S"}, {stImpressaoOk, "M"}, {stErroImpressao, "E"}});
  EXPECT_FALSE(CoversAll(missing));
  EXPECT_FALSE(CoversAll(swapped));
  EXPECT_FALSE(CoversAll(repeated));
}

// Gaps are allowed here, but values must move forward through the declared identifiers.
TEST(EnumTableChecks, APartialColumnKeepsTheDeclarationOrder) {
  constexpr auto partial = std::to_array<Col>({{stCancelado, "C"}, {stErroImpressao, "E"}});
  static_assert(InDeclarationOrder(partial));
  constexpr auto swapped = std::to_array<Col>({{stErroImpressao, "E"}, {stCancelado, "C"}});
  constexpr auto repeated = std::to_array<Col>({{stCancelado, "C"}, {stCancelado, "K"}});
  // The values 0 and 9 ascend, so this must be refused because 9 is no declared identifier, not
  // because of its order.
  constexpr auto foreign = std::to_array<Col>({{stCancelado, "C"}, {static_cast<TEnumSituacaoTEF>(9), "X"}});
  EXPECT_FALSE(InDeclarationOrder(swapped));
  EXPECT_FALSE(InDeclarationOrder(repeated));
  EXPECT_FALSE(InDeclarationOrder(foreign));
  // Alternative texts of one identifier come one after the other.
  EXPECT_TRUE(InDeclarationOrder(repeated, /*alternatives=*/true));
  // The alternatives option accepts neighbours only: with stSucesso in between, the second
  // stCancelado is a step back.
  constexpr auto apart = std::to_array<Col>({{stCancelado, "C"}, {stSucesso, "S"}, {stCancelado, "K"}});
  EXPECT_FALSE(InDeclarationOrder(apart, /*alternatives=*/true));
}

// Comparing values cannot tell these two enumerators apart. Listing both must not count as a
// repeat, even without the alternatives option.
TEST(EnumTableChecks, EnumeratorsWithTheSameValueKeepTheirOwnPlaces) {
  // TEnumTabelaCargaPOS_Fator and TEnumTabelaCargaPOS_PlanoFator are both 83.
  using CargaCol = Entry<TEnumTabelaCargaPOS, std::string_view>;
  constexpr auto both = std::to_array<CargaCol>({{TEnumTabelaCargaPOS_Fator, "FATOR"}, {TEnumTabelaCargaPOS_PlanoFator, "PLANOFATOR"}});
  EXPECT_TRUE(InDeclarationOrder(both));
  // Listing just the later of the two must also pass, although its value occurs at the earlier
  // place as well.
  constexpr auto once = std::to_array<CargaCol>({{TEnumTabelaCargaPOS_PlanoFator, "PLANOFATOR"}});
  EXPECT_TRUE(InDeclarationOrder(once));
}

}  // namespace
}  // namespace vx::enums
