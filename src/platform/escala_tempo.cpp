/*
 * Reads a stretch factor from the environment once per process and multiplies waits by it.
 */
#include "platform/escala_tempo.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>

namespace vx::platform {

double EscalaTempoTeste() {
  static const double escala = [] {
    const char* texto = std::getenv("VX_TEST_ESCALA_TEMPO");
    if (texto == nullptr || *texto == '\0') return 1.0;
    const std::string_view t(texto);
    double valor = 0;
    // "2x" parses as 2 but leaves fim before the end, and "nan" fails the range comparisons, so
    // both give 1.
    const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
    // An unreadable or out-of-range value stretches nothing: no wait is ever shortened.
    if (erro != std::errc() || fim != t.data() + t.size() || !(valor >= 1.0 && valor <= 100.0)) return 1.0;
    return valor;
  }();
  return escala;
}

int64_t MsEscalados(int64_t pMs) {
  const double escala = EscalaTempoTeste();
  // Returning early also spares large values the rounding of a trip through double.
  if (escala == 1.0 || pMs <= 0) return pMs;
  const double r = std::round(static_cast<double>(pMs) * escala);
  // Converting a double beyond int64_t's range is undefined, so the result is capped near 2^62
  // first.
  constexpr auto maximo = static_cast<double>(std::numeric_limits<int64_t>::max() / 2);
  return r >= maximo ? static_cast<int64_t>(maximo) : static_cast<int64_t>(r);
}

}  // namespace vx::platform
