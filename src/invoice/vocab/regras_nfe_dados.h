// generated from tools/gen/nfe_vocab data (regras_nfe.json); edit the data and run tools/gen/nfe_vocab/generate.py, not this file
#pragma once
// Code rules of the NF-e: the return operation codes and the status codes the classifiers answer for.
#include <array>
#include <cstdint>
#include <string_view>

#include "enums/enums_document_states.h"

namespace vx::invoice::regras {

// Operation codes of a return, compared as four-character texts.
inline constexpr auto kCFOPDevolucao = std::to_array<std::string_view>({
    "1201", "1202", "1203", "1204", "1208", "1209", "1212", "1213", "1214", "1215", "1216", "1410",
    "1411", "1503", "1504", "1505", "1506", "1553", "1660", "1661", "1662", "1903", "1918", "1919",
    "2201", "2202", "2203", "2204", "2208", "2209", "2212", "2213", "2214", "2215", "2216", "2410",
    "2411", "2503", "2504", "2505", "2506", "2553", "2660", "2661", "2662", "2903", "2918", "2919",
    "3201", "3202", "3211", "3212", "3503", "3553", "5201", "5202", "5208", "5209", "5210", "5213",
    "5214", "5215", "5216", "5410", "5411", "5412", "5413", "5503", "5553", "5555", "5556", "5660",
    "5661", "5662", "5918", "5919", "5921", "6201", "6202", "6208", "6209", "6210", "6213", "6214",
    "6215", "6216", "6410", "6411", "6412", "6413", "6503", "6553", "6555", "6556", "6660", "6661",
    "6662", "6918", "6919", "6921", "7201", "7202", "7210", "7211", "7212", "7553", "7556",
});

// Status codes, sorted.
inline constexpr auto kRejeicaoCadastral = std::to_array<int32_t>({
    207, 208, 209, 210, 211, 213, 214, 228, 229, 230, 231, 232, 233, 234, 235, 237, 244, 245, 246,
    247, 251, 252, 257, 266, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283,
    284, 285, 286, 287, 288, 291, 292, 293, 294, 295, 296, 301, 302, 303, 305, 306, 317, 323, 325,
    377, 389, 410, 450, 480, 481, 482, 487, 488, 489, 490, 512, 514, 540, 541, 542, 543, 544, 554,
    623, 624, 739, 777, 778,
});
inline constexpr auto kStatusDenegado = std::to_array<int32_t>({
    110, 205, 301, 302, 303,
});
inline constexpr auto kConsumoIndevido = std::to_array<int32_t>({
    656,
});
inline constexpr auto kDownloadForaDePrazo = std::to_array<int32_t>({
    632,
});

struct SituacaoPorStatus {
  int32_t cStat;
  vx::enums::TEnumSituacaoGuarda situacao;
};
inline constexpr auto kSituacaoManifesto = std::to_array<SituacaoPorStatus>({
    {135, vx::enums::sgAguardandoDownloadDFe},
    {573, vx::enums::sgAguardandoDownloadDFe},
    {596, vx::enums::sgErroEnvio},
    {650, vx::enums::sgCancelada},
});
inline constexpr auto kSituacaoManifestoOutra = vx::enums::sgResumoDFe;

// Answer texts: fragments looked for in the upper-cased message, and the log prefix of a hit.
struct RetornoSefaz {
  std::string_view funcao;
  std::array<std::string_view, 3> fragmentos;
  std::string_view log;
};
inline constexpr auto kRetornosSefaz = std::to_array<RetornoSefaz>({
    RetornoSefaz{"RetornoConsumoIndevido", {"CONSUMO INDEVIDO"},
                 "TNFeAPIImpl.RetornoConsumoIndevido - SEFAZ retornou erro de Consumo Indevido: "},
    RetornoSefaz{"RetornoSefazErroNaoCatalogado", {"ERRO ENVIO SEFAZ:999-"},
                 "TNFeAPIImpl.RetornoSefazErroNaoCatalogado - SEFAZ retornou erro não catalogado: "},
    RetornoSefaz{"RetornoSefazOffLine", {"ERRO ENVIO SEFAZ:0-", "ERRO ENVIO SEFAZ:108-", "ERRO ENVIO SEFAZ:109-"},
                 "SEFAZ off-line ou sem acesso a internet: "},
    RetornoSefaz{"RetornoSolicitacaoDeDownloadForaDePrazo", {"SOLICITACAO FORA DE PRAZO"},
                 "TNFeAPIImpl.RetornoSolicitacaoDeDownloadForaDePrazo - SEFAZ retornou erro de Solicitação fora de prazo: "},
});

// XML answers: true when one status fragment and one reason fragment of a row are in the
// lower-cased text.
struct FragmentosXML {
  std::array<std::string_view, 5> status;
  std::string_view motivo;
};
inline constexpr auto kXMLAutorizacaoDeUso = std::to_array<FragmentosXML>({
    FragmentosXML{{"<cstat>100", "<cstat>150"}, "<xmotivo>autorizado o uso da nf-e"},
});
inline constexpr auto kXMLUsoDenegado = std::to_array<FragmentosXML>({
    FragmentosXML{{"<cstat>110", "<cstat>205", "<cstat>301", "<cstat>302", "<cstat>303"}, "<xmotivo>uso denegado"},
    FragmentosXML{{"<cstat>302"}, "<xmotivo>rejeição: irregularidade fiscal"},
});

}  // namespace vx::invoice::regras
