#pragma once
// Hands the security module (below this subsystem) its EAD signer.

namespace vx::fiscalprinter {

// Installs TZUZiEAD as the signer of core's fiscal file signature; safe to call repeatedly.
void RegistrarZUZiEAD();

}  // namespace vx::fiscalprinter
