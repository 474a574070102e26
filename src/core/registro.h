#pragma once
// What core puts in place at start: the SOAP interfaces it serves. The seams core declares
// (the EAD signer, the SOAP router, the web queries) are filled by the modules above it.

namespace vx::core {

// Once per process, from the host's list of registrations.
void RegistraCore();

}  // namespace vx::core
