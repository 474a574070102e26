// generated from tools/gen/danfe_report data (enums.tsv, det_veiculos.tsv); edit the data and run tools/gen/danfe_report/generate.py, not this file
#pragma once
#include <cstddef>
#include <cstdint>

namespace vx::printing {

// Chooses how FormatarQuantidade, FormatarValorUnitario and FormatarAliquota get their mask:
// tdetMascara takes the configured mask text, tdetInteger builds one from a number of decimals, so
// 2 gives ",0.00".
enum class TDetFormato : uint8_t { tdetInteger, tdetMascara };
// Each count constant equals the number of enumerators in the enum above it, so the two change
// together.
inline constexpr std::size_t kTDetFormatoMembros = 2;

enum class TdfeTributos : uint8_t { trbNenhum, trbNormal, trbSeparadamente };
inline constexpr std::size_t kTdfeTributosMembros = 3;

// ManterinfAdProd adds the item's extra information to the description for infDescricao; the other
// two values make it return an empty text.
enum class TinfAdcProd : uint8_t { infNenhum, infDescricao, infSeparadamente };
inline constexpr std::size_t kTinfAdcProdMembros = 3;

enum class TValorLiquido : uint8_t { TVLFrete, TVLDesconto, TVLOutros, TVLSeguros };
inline constexpr std::size_t kTValorLiquidoMembros = 4;

// Used as a set of flags: ManterDescricaoPagamentos tests each value separately and writes the
// chosen parts in this order.
enum class TDescricaoPagamento : uint8_t { icaTipo, icaBandeira, icaAutorizacao };
inline constexpr std::size_t kTDescricaoPagamentoMembros = 3;

enum class TDetMedicamento : uint8_t { dm_nLote, dm_qLote, dm_dFab, dm_dVal, dm_vPMC };
inline constexpr std::size_t kTDetMedicamentoMembros = 5;

enum class TDetArmamento : uint8_t { da_tpArma, da_nSerie, da_nCano, da_descr };
inline constexpr std::size_t kTDetArmamentoMembros = 4;

enum class TDetCombustivel : uint8_t { dc_cProdANP, dc_CODIF, dc_qTemp, dc_UFCons, dc_CIDE, dc_qBCProd, dc_vAliqProd, dc_vCIDE };
inline constexpr std::size_t kTDetCombustivelMembros = 8;

enum class TDetRastro : uint8_t { dr_nLote, dr_qLote, dr_dFab, dr_dVal, dr_cAgreg };
inline constexpr std::size_t kTDetRastroMembros = 5;

enum class TDetVeiculo : uint8_t { dv_tpOp, dv_chassi, dv_cCor, dv_xCor, dv_pot, dv_cilin, dv_pesoL, dv_pesoB, dv_nSerie, dv_tpComb, dv_nMotor, dv_CMT, dv_dist, dv_anoMod, dv_anoFab, dv_tpPint, dv_tpVeic, dv_espVeic, dv_VIN, dv_condVeic, dv_cMod, dv_cCorDENATRAN, dv_lota, dv_tpRest };
inline constexpr std::size_t kTDetVeiculoMembros = 24;

}  // namespace vx::printing
