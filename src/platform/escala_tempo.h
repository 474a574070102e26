#pragma once
// How much longer the waits for a device's or a peer's answer may last on a test machine.
// The test runner sets VX_TEST_ESCALA_TEMPO (a factor from 1 to 100) because a busy machine
// schedules a fake device later than a real device answers; the fake-device kit reads the
// same variable for its own deadlines. Unset (as in every installation) the factor is 1 and
// every wait is the one specified.
#include <cstdint>

namespace vx::platform {

double EscalaTempoTeste();
// pMs stretched by that factor, rounded; never below pMs.
int64_t MsEscalados(int64_t pMs);

}  // namespace vx::platform
