#pragma once
// The wait window of the operator seam in the window modes: a small borderless FLTK window
// over the screen's centre, drawn from whichever thread drives the device while the window
// mode's event loop runs (FLTK's lock is on from that loop's start).
#include <memory>

#include "core/operador.h"

namespace vx::host {

std::unique_ptr<core::IJanelaAguarde> NovaJanelaAguarde(const core::TEventosJanelaAguarde& eventos);

}  // namespace vx::host
