/*
 * Checks the lookup from a fuel product code to its description by exact comparison, accents,
 * letter case and punctuation included, and checks that an unknown code answers an empty text.
 */
#include "invoice/vocab/descricao_anp.h"

namespace vx::invoice {
namespace {

TEST(DescricaoANP, TextsExactlyAsTheAgencyWritesThem) {
  const std::vector<std::pair<int64_t, std::string>> casos = {
      {110101001, "ALBACORA"},
      {140101001, "ÓLEO DE MAMONA (RICINUS COMMUNIS)"},
      {210203001, "GLP"},
      {220101005, "GÁS NATURAL VEICULAR"},
      {320102001, "GASOLINA C COMUM"},
      {320102003, "GASOLINA C PREMIUM"},
      {420203001, "ÓLEO DIESEL MARÍTIMO A2 ou DMA2"},
      {660101001, "ÓLEOS LUB. PARAF E GRAXAS INTERMEDIÁRIOS"},
      {740101004, "ADITIVOS PARA ETANOL HIDRATADO"},
      {810101002, "ETANOL HIDRATADO ADITIVADO"},
      {820101032, "DIESEL B S10 PARA GERAÇÃO DE ENERGIA ELÉTRICA"},
      {820101034, "ÓLEO DIESEL B S10 - COMUM"},
      {850101001, "Querosene parafínico sintetizado hidroprocessado por Fischer-Tropsch (SPK-FT)"},
      {910101001, "ÁGUA"},
  };
  for (const auto& [codigo, texto] : casos) EXPECT_EQ(GetDescricaoANP(codigo), texto) << codigo;
}

TEST(DescricaoANP, UnknownCodesGiveTheEmptyText) {
  // The list also holds the known 320102001 negated, 32010200 with its last digit dropped and
  // 3201020010 with a zero added, too large for a signed 32-bit integer, so a match by prefix or
  // on a narrowed value would show.
  for (int64_t codigo : {999999999LL, 0LL, -320102001LL, 32010200LL, 3201020010LL, 820101031LL, 110101000LL})
    EXPECT_EQ(GetDescricaoANP(codigo), "") << codigo;
  // Nothing carries over from one item to the next.
  EXPECT_EQ(GetDescricaoANP(320102001), "GASOLINA C COMUM");
  EXPECT_EQ(GetDescricaoANP(999999999), "");
}

}  // namespace
}  // namespace vx::invoice
