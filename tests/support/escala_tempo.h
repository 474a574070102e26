#pragma once
// The fake-device kit's one time scale. scripts/test sets VX_TEST_ESCALA_TEMPO (a factor from 1
// to 100) so that on a busy machine the waits that stand for a device's or a peer's answer
// time stretch together: the product's device time-outs (it reads the same variable), the
// fakes' own deadlines and pauses, and the times a test sets for the code under test. A test
// still fails when the code waits for ever (the hang guards stretch by the same finite factor)
// or sends the wrong bytes; a wrong wait length still shows, only scaled. In the kit: every
// wait of PtyPeer and ScriptedPtyDevice, ImpressoraFake's pauses, CallbackListener::WaitFor,
// TcpSink::WaitQuiet, and the hang guards of WaitUntil, WaitForPort, Run and Child::Wait
// (given unscaled); a test scales the times it gives the code, and its own other hang guards,
// with Escalado. A Python fixture reads the same variable for its own (tef_cliente_intpos.py).
#include <chrono>
#include <cmath>
#include <string>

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

// A bound in whole seconds as the scale stretches it, written as a program's argument (curl's
// --max-time, a fixture's own limit).
inline std::string SegundosEscalados(int s) { return std::to_string((Escalado(s * 1000) + 999) / 1000); }

}  // namespace vx::test
