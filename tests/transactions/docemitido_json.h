#pragma once
// The loaded issued document written as JSON text for the golden-file comparison: every
// value the loader sets, record by record, one member per line, enumerations by name, money
// in its exact decimal form and date-times as "dd/mm/yyyy hh:nn:ss".
#include <string>

#include "domain/docemitido.h"

namespace vx::transactions::teste {

std::string DocEmitidoComoJSON(const domain::TDocEmitido& D);

}  // namespace vx::transactions::teste
