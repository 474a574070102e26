#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
// Data of the per-state rules and of the fiscal-printer program's tax letters.
#include <array>
#include <string_view>

#include "enums/enum_converter.h"
#include "enums/enums_document_models.h"
#include "enums/enums_tax_codes.h"

namespace vx::enums::rules {

// The states in the order of the per-state tables below.
inline constexpr auto kUFs = std::array<std::string_view, 27>{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

inline constexpr auto kContingenciaNFe = std::array<TEnumTipoEmissao, 27>{TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCRS, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN, TEnumTipoEmissao_SVCAN};
inline constexpr std::string_view kContingenciaSemModelo = "Tipo de Emissão não encontrar para Modelo informado.";

inline constexpr double kPrazoUFDesconhecida = 24;
inline constexpr auto kPrazoNFCe = std::array<double, 27>{24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 0.5, 24, 24, 24, 24};
inline constexpr auto kPrazoNFe = std::array<double, 27>{24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 2, 24, 24, 24, 24, 168, 24, 24, 24, 24, 168, 24, 24, 24, 24};
inline constexpr std::string_view kPrazoSemModelo = "Prazo não definido para Modelo informado.";

inline constexpr std::string_view kVersaoQRCodeUFDesconhecida = "2";
inline constexpr auto kVersaoQRCode = std::array<std::string_view, 27>{"2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2"};

inline constexpr TEnumTipoItem kItemServico = tiServicos;
inline constexpr std::string_view kPAFECFServicoTributado = "S";
inline constexpr enumconv::Column<TEnumRegraTipoTributacao, std::string_view, 5> kPAFECF = {{
    {TEnumRegraTipoTributacao_Tributado, "T"},
    {TEnumRegraTipoTributacao_NaoTributado, "N"},
    {TEnumRegraTipoTributacao_Isento, "I"},
    {TEnumRegraTipoTributacao_IsentoEstado, "I"},
    {TEnumRegraTipoTributacao_Substituido, "F"},
}};

}  // namespace vx::enums::rules
