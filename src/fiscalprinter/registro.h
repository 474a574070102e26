#pragma once
// What the fiscal printer subsystem puts in place at start: its EAD signer behind core's
// fiscal file signature.

namespace vx::fiscalprinter {

// Fills seams only, so calling it again changes nothing.
void RegistraFiscalPrinter();

}  // namespace vx::fiscalprinter
