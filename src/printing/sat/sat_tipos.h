// generated from tools/gen/sat_extrato data (enums.tsv); edit the data and run tools/gen/sat_extrato/generate.py, not this file
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace vx::printing {

// TZUZiSAT::SetModelo refuses mfe_Integrador_XML with an error, so a component's model is one of
// the first three.
enum class TZUZiSATModelo : uint8_t { satNenhum, satDinamico_cdecl, satDinamico_stdcall, mfe_Integrador_XML };
// Entry i must name the enumerator of value i; the name tables in this header that the text
// functions use are read by that index.
inline constexpr std::array<std::string_view, 4> kTZUZiSATModeloNomes = {
    "satNenhum",
    "satDinamico_cdecl",
    "satDinamico_stdcall",
    "mfe_Integrador_XML",
};

enum class TZUZiSATStatusLan : uint8_t { lanCONECTADO, lanNAO_CONECTADO };
// StatusLanToStr drops the leading lower-case letters, so lanNAO_CONECTADO is written as
// "NAO_CONECTADO".
inline constexpr std::array<std::string_view, 2> kTZUZiSATStatusLanNomes = {
    "lanCONECTADO",
    "lanNAO_CONECTADO",
};

// The order matters: StrToNivelBateria falls back to value 0, here batALTO, when no name matches.
enum class TZUZiSATNivelBateria : uint8_t { batALTO, batMEDIO, batBAIXO };
inline constexpr std::array<std::string_view, 3> kTZUZiSATNivelBateriaNomes = {
    "batALTO",
    "batMEDIO",
    "batBAIXO",
};

enum class TZUZiSATEstadoOperacao : uint8_t { opDESBLOQUEADO, opBLOQUEIO_SEFAZ, opBLOQUEIO_CONTRIBUINTE, opBLOQUEIO_AUTONOMO, opBLOQUEIO_DESATIVACAO };
// Only the prefix is dropped, up to the first character that is not a lower-case letter:
// "opBLOQUEIO_SEFAZ" becomes "BLOQUEIO_SEFAZ", underscore included.
inline constexpr std::array<std::string_view, 5> kTZUZiSATEstadoOperacaoNomes = {
    "opDESBLOQUEADO",
    "opBLOQUEIO_SEFAZ",
    "opBLOQUEIO_CONTRIBUINTE",
    "opBLOQUEIO_AUTONOMO",
    "opBLOQUEIO_DESATIVACAO",
};

enum class TZUZiSATExtratoFiltro : uint8_t { fiNenhum, fiPDF, fiHTML, fiSVG, fiPNG };
inline constexpr std::array<std::string_view, 5> kTZUZiSATExtratoFiltroNomes = {
    "fiNenhum",
    "fiPDF",
    "fiHTML",
    "fiSVG",
    "fiPNG",
};

enum class TZUZiSATExtratoLayOut : uint8_t { lCompleto, lResumido, lCancelamento };
inline constexpr std::array<std::string_view, 3> kTZUZiSATExtratoLayOutNomes = {
    "lCompleto",
    "lResumido",
    "lCancelamento",
};

enum class TAutoSimNao : uint8_t { rAuto, rSim, rNao };
inline constexpr std::array<std::string_view, 3> kTAutoSimNaoNomes = {
    "rAuto",
    "rSim",
    "rNao",
};

}  // namespace vx::printing
