// generated from tools/gen/enums data (rules.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Data of the per-state rules and of the fiscal-printer program's tax letters.
#include <array>
#include <string_view>

#include "enums/enum_converter.h"
#include "enums/enums_document_models.h"
#include "enums/enums_tax_codes.h"

namespace vx::enums::rules {

// The states in the order of the per-state tables below.
inline constexpr auto kUFs = std::to_array<std::string_view>({"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"});
// The 26 Brazilian states plus the Federal District. The check only counts, so moving an
// abbreviation still compiles but shifts that state's result in the tables below.
static_assert(kUFs.size() == 27);

// Read at the position IndiceUF finds for an NFe: "AM" is position 2 and gets SVCRS, "SP" is
// position 25 and gets SVCAN.
inline constexpr auto kContingenciaNFe = std::to_array<TEnumTipoEmissao>({TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN});
static_assert(kContingenciaNFe.size() == kUFs.size());
inline constexpr std::string_view kContingenciaSemModelo = "Tipo de Emissão não encontrar para Modelo informado.";

// Returned before the model is examined, so an unknown state gives 24 even for a model that throws
// when the state is known.
inline constexpr double kPrazoUFDesconhecida = 24;
// RS, at position 22, is the one exception with 0.5, so the element type must hold fractions.
inline constexpr auto kPrazoNFCe = std::to_array<double>({24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 0.5, 24, 24, 24, 24});
static_assert(kPrazoNFCe.size() == kUFs.size());
// Three states differ from 24: MT (position 12) has 2, while PR (17) and RS (22) have 168.
inline constexpr auto kPrazoNFe = std::to_array<double>({24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 2, 24, 24, 24, 24, 168, 24, 24, 24, 24, 168, 24, 24, 24, 24});
static_assert(kPrazoNFe.size() == kUFs.size());
inline constexpr std::string_view kPrazoSemModelo = "Prazo não definido para Modelo informado.";

inline constexpr std::string_view kVersaoQRCodeUFDesconhecida = "2";
// Each entry equals the fallback above, so known and unknown states give the same answer until one
// of them changes.
inline constexpr auto kVersaoQRCode = std::to_array<std::string_view>({"2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2"});
static_assert(kVersaoQRCode.size() == kUFs.size());

// Tested before the table is read: a taxed item of this kind gives "S" and other taxed items "T",
// but an exempt service still gives "I".
inline constexpr TEnumTipoItem kItemServico = tiServicos;
inline constexpr std::string_view kPAFECFServicoTributado = "S";
// Isento and IsentoEstado share "I", so the letter cannot be turned back into one rule.
inline constexpr auto kPAFECF = std::to_array<enumconv::Entry<::vx::enums::TEnumRegraTipoTributacao, std::string_view>>({
    {TEnumRegraTipoTributacao_Tributado, "T"},
    {TEnumRegraTipoTributacao_NaoTributado, "N"},
    {TEnumRegraTipoTributacao_Isento, "I"},
    {TEnumRegraTipoTributacao_Substituido, "F"},
    {TEnumRegraTipoTributacao_IsentoEstado, "I"},
});
static_assert(kPAFECF.size() == 5 && enumconv::InDeclarationOrder(kPAFECF));

}  // namespace vx::enums::rules
