#pragma once
// What a call's code asks to be done once its caller has its answer. A call served over HTTP has
// answered only when its answer went out whole on a connection the caller had not given up: a
// caller whose wait ran out (its time-out closed the connection) never heard it, and must not be
// taken for one that did.
#include <functional>

namespace vx::platform {

// `pFeito` runs once, when the running call's answer is out: with true once it has been written
// whole to a connection its caller had not closed first, with false when the caller hung up
// before the answer, the write failed or the answer was never sent. It may run on another thread
// than the call's, after the call's code returned: what it does must hold its own lock. Outside a
// call served over HTTP (code called in the process) the caller has the answer already, and
// `pFeito(true)` runs now. A later request of the same call replaces it (the earlier one is then
// told false).
void AoEntregarResposta(std::function<void(bool)> pFeito);

// For the HTTP front: a call starts on this thread (what an earlier one left is dropped), and
// what the call asked is taken once its code has returned (the call is then over on the thread).
void IniciaChamadaEntregue();
std::function<void(bool)> TomaAoEntregar();

}  // namespace vx::platform
