#pragma once
// The service's stop as the waits inside a call see it. A call that waits (for a fiscal printer
// to be free, between retries, for a device's answer) wakes as soon as the service is asked to
// stop and answers its error, so that the stop never lasts as long as the longest wait.
#include <chrono>

namespace vx::platform {

// What a call whose wait the stop ended answers.
inline constexpr const char* kEsperaInterrompida =
    "Operação interrompida: o serviço está sendo encerrado.";

// Asked (true) by the service's stop before it waits for the calls in flight, and cleared
// (false) once they are over, so that a server started again waits as before.
void PedeParada(bool pParando = true);
bool ParadaPedida();
// How a wait on a descriptor ended.
enum class TFimEspera { Pronto, Tempo, Parada };
// The one wait of a call: up to pTempo for pDescritor to poll pEventos (no descriptor when
// negative), ended at once when the stop is asked before or during it. A descriptor found
// ready is Pronto even at the stop, so that what it brought is never dropped.
TFimEspera AguardaDescritorSemParada(int pDescritor, short pEventos, std::chrono::milliseconds pTempo);
// Sleeps pTempo; false, at once, when the stop is asked before or during it.
bool AguardaSemParada(std::chrono::milliseconds pTempo);
// A descriptor that polls readable while the stop is asked, for a wait that polls devices of its
// own; -1 when none could be made (the wait then looks at ParadaPedida in short slices).
int DescritorDaParada();

}  // namespace vx::platform
