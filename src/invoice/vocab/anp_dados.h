// generated from tools/gen/nfe_vocab data (anp.tsv); edit the data and run tools/gen/nfe_vocab/generate.py, not this file
#pragma once
// ANP product codes with their descriptions, sorted by code.
#include <array>
#include <cstdint>
#include <string_view>

namespace vx::invoice::anp {

// One row of the table. The text is a view of a string literal, so a row owns no memory and
// copying it allocates nothing.
struct ProdutoANP {
  // Nine-digit codes up to 910101001 fit in 32 bits; GetDescricaoANP takes a 64-bit code and
  // compares it with this one after widening.
  int32_t codigo;
  std::string_view descricao;
};

// The rows must stay in ascending codigo order, because GetDescricaoANP finds them by binary
// search: a row out of place can be missed, or make others be missed. The codes are not
// contiguous, for example 820101013 is followed by 820101032, so a row cannot be reached by
// computing an index.
inline constexpr auto kProdutosANP = std::to_array<ProdutoANP>({
    {110101001, "ALBACORA"},
    {120101001, "MERLUZA"},
    {130101001, "XISTO BRUTO"},
    {140101001, "ÓLEO DE MAMONA (RICINUS COMMUNIS)"},
    {210101001, "GÁS COMBUSTÍVEL"},
    {210203001, "GLP"},
    {220101001, "GÁS NATURAL ÚMIDO"},
    {220101005, "GÁS NATURAL VEICULAR"},
    {310101001, "NAFTA"},
    {320101001, "GASOLINA A COMUM"},
    {320102001, "GASOLINA C COMUM"},
    {320102002, "GASOLINA C COMUM ADITIVADA"},
    {320102003, "GASOLINA C PREMIUM"},
    {330101001, "AGUARRÁS MINERAL"},
    {340101002, "DERIVADOS LEVES INTERMEDIÁRIOS"},
    {410101001, "QUEROSENE DE AVIAÇÃO"},
    {420101003, "ÓLEO DIESEL A S1800 NÃO RODOVIÁRIO - FORA DE ESPECIFICAÇÃO"},
    {420203001, "ÓLEO DIESEL MARÍTIMO A2 ou DMA2"},
    {430101001, "NORMAL PARAFINAS"},
    {510101001, "ÓLEO COMBUSTÍVEL A1"},
    {520101001, "GASÓLEOS"},
    {530101001, "CIMENTOS ASFÁLTICOS"},
    {540101001, "COQUE VERDE"},
    {550101001, "RESÍDUO AROMÁTICO (RARO)"},
    {560101001, "ÓLEO DE XISTO"},
    {610101001, "SPINDLE"},
    {620101001, "HIDRÁULICO"},
    {630101001, "ÓLEOS LUBRIFICANTES USADOS OU CONTAMINADOS"},
    {640101001, "MICROOLEOSAS"},
    {650101001, "GRAXAS MINERAIS"},
    {660101001, "ÓLEOS LUB. PARAF E GRAXAS INTERMEDIÁRIOS"},
    {710101001, "HIDROGÊNIO"},
    {740101004, "ADITIVOS PARA ETANOL HIDRATADO"},
    {810101001, "ETANOL HIDRATADO COMUM"},
    {810101002, "ETANOL HIDRATADO ADITIVADO"},
    {820101001, "BIODIESEL B100"},
    {820101012, "ÓLEO DIESEL B S500 - COMUM"},
    {820101013, "ÓLEO DIESEL B S500 - ADITIVADO"},
    {820101032, "DIESEL B S10 PARA GERAÇÃO DE ENERGIA ELÉTRICA"},
    {820101033, "ÓLEO DIESEL B S10 - ADITIVADO"},
    {820101034, "ÓLEO DIESEL B S10 - COMUM"},
    {830101001, "ÓLEO DIESEL DE CANA AMD 100"},
    {840101001, "BIOMETANO"},
    {850101001, "Querosene parafínico sintetizado hidroprocessado por Fischer-Tropsch (SPK-FT)"},
    {910101001, "ÁGUA"},
});
// Catches a row lost or added by accident; it checks the count, not the order.
static_assert(kProdutosANP.size() == 45);

}  // namespace vx::invoice::anp
