#pragma once
// The service's stop has a bound: a request or a data load that does not finish cannot keep
// the process alive after it was asked to stop. The unit's TimeoutStopSec is this bound plus
// the margin the process needs to log and end, so the service ends on its own terms before
// systemd has to kill it.
#include <chrono>
#include <functional>

namespace vx::host {

class TdmVexollWSLocal;

inline constexpr std::chrono::seconds kLimiteParadaServico{20};
inline constexpr std::chrono::seconds kMargemParadaServico{10};

// Runs pParada on a thread of its own and waits up to pLimite. True when it finished (an
// error it raised counts as finished); false when it is still running, and then the caller
// must end the process at once (std::_Exit), since the stop still uses what the caller owns.
// When no thread can be made, pParada runs on the calling thread, unbounded, and the answer
// is true. Nothing is thrown.
bool ParaComLimite(std::function<void()> pParada, std::chrono::milliseconds pLimite) noexcept;

// The service-mode stop: pararServidor within kLimiteParadaServico. Returns the exit code
// (0); a stop that overruns is logged and ends the process with code 1 from here.
int ParaServidorComLimite(TdmVexollWSLocal& pDm) noexcept;

}  // namespace vx::host
