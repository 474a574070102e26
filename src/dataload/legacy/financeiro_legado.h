#pragma once
// The older schema's importers of the means of payment, the plans and the remaining
// references, registered by their operations in the load's sequence.

namespace vx::dataload {

void RegistraImportadoresFinanceirosLegado();
// The plans' part of it.
void RegistraImportadoresPlanoLegado();

}  // namespace vx::dataload
