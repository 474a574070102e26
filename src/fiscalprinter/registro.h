#pragma once
// What the fiscal printer subsystem puts in place at start: its EAD signer behind core's
// fiscal file signature and the model drivers it builds.

namespace vx::fiscalprinter {

// Fills seams only, so calling it again changes nothing.
void RegistraFiscalPrinter();

}  // namespace vx::fiscalprinter
