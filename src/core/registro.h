#pragma once
// What core puts in place at start: the SOAP interfaces it serves. The seams core declares
// (the EAD signer, the SOAP router, the web queries) are filled by the modules above it.

namespace vx::core {

// Once per process, from the host's list of registrations.
void RegistraCore();
// What a call keeps per thread in core (the log's, the shared settings' and the masked
// bodies' caches), set up for a thread that will serve calls as it starts: the C library
// allocates when a thread first uses such state and ends the process when it cannot. Given
// to the SOAP server by RegistraCore.
void PreparaThreadDeChamadas();

}  // namespace vx::core
