/*
 * Works out how many hours each contingency window has left and whether it is active, and gives a
 * certificate's serial number and expiry date with placeholders for unset values. The three
 * document kinds share HorasRestantes and differ just in the start and length passed in. The clock
 * is read on each call, so two calls in a row can disagree.
 */
#include "core/config/cfg_web_service.h"

#include <cmath>

#include "core/settings/format_settings.h"
#include "core/functions.h"

namespace vx::core {

namespace {

constexpr int64_t kMsPorDia = 86'400'000;
constexpr int64_t kMsPorHora = 3'600'000;

// Counted in whole milliseconds, so a window that ends exactly now has ended.
int32_t HorasRestantes(platform::TDateTime pInicio, int32_t pHoras) {
  const int64_t inicio = std::llround(pInicio.Value * kMsPorDia);
  // Widened before multiplying: in 32 bits, 597 hours would already overflow.
  const int64_t fim = inicio + static_cast<int64_t>(pHoras) * 60 * 60'000;
  const int64_t agora = std::llround(platform::Now().Value * kMsPorDia);
  if (agora >= fim) return 0;
  // With 5,400,000 ms left this gives 1 + 1 = 2; with exactly 3,600,000 it is also 2, and with 1
  // ms it is 1.
  return static_cast<int32_t>((fim - agora) / kMsPorHora + 1);
}

}  // namespace

std::string TCfgCertificado::GetNumSerie() const { return Trim(NumSerie).empty() ? "0000000000" : NumSerie; }

std::string TCfgCertificado::GetDataVencimentoStr() const {
  if (DataVencimento.Value == 0) return "00/00/0000";
  return FormatDateTime(GetProcessFormatSettings().ShortDateFormat, DataVencimento);
}

int32_t TCfgWebService::HorasRestantesSVCNFe() const { return HorasRestantes(DataInicioSVCNFe, UtilizarSVCNFeHoras); }
int32_t TCfgWebService::HorasRestantesSVCCTe() const { return HorasRestantes(DataInicioSVCCTe, UtilizarSVCCTeHoras); }
int32_t TCfgWebService::HorasRestantesSVCMDFe() const {
  return HorasRestantes(DataInicioSVCMDFe, UtilizarSVCMDFeHoras);
}
bool TCfgWebService::AtivarSVCNFe() const { return UtilizarSVCNFe && HorasRestantesSVCNFe() > 0; }
bool TCfgWebService::AtivarSVCCTe() const { return UtilizarSVCCTe && HorasRestantesSVCCTe() > 0; }
bool TCfgWebService::AtivarSVCMDFe() const { return UtilizarSVCMDFe && HorasRestantesSVCMDFe() > 0; }

}  // namespace vx::core
