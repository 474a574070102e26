#pragma once
// The fake-device kit's one time scale. scripts/test sets VX_TEST_ESCALA_TEMPO (a factor from 1
// to 100) so that on a busy machine the waits that stand for a device's or a peer's answer
// time stretch together: the product's device time-outs (it reads the same variable), the
// fakes' own deadlines and pauses, and the times a test sets for the code under test. A test
// still fails when the code waits for ever (the hang guards stretch by the same finite factor)
// or sends the wrong bytes; a wrong wait length still shows, only scaled. In the kit: every
// wait of PtyPeer and ScriptedPtyDevice, ImpressoraFake's pauses, CallbackListener::WaitFor
// and TcpSink::WaitQuiet; a test scales the times it gives the code with Escalado.
#include <chrono>
#include <cmath>

#include "platform/escala_tempo.h"

namespace vx::test {

// The product's reading of the variable: the kit and the code under test stretch alike.
inline double EscalaTempo() { return platform::EscalaTempoTeste(); }

// A time in milliseconds as the scale stretches it.
inline int Escalado(int ms) {
  return ms <= 0 ? ms : static_cast<int>(std::lround(ms * EscalaTempo()));
}
template <class Rep, class Period>
std::chrono::milliseconds Escalado(std::chrono::duration<Rep, Period> d) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  return std::chrono::milliseconds(ms <= 0 ? ms : std::llround(static_cast<double>(ms) * EscalaTempo()));
}

}  // namespace vx::test
