#pragma once
// Hands the memory the C library keeps freed back to the system, after work that made a lot
// of it (a large call, a load run) and before the address space is looked at again.
namespace vx::platform {

void DevolveMemoriaLivre();
// How many times the memory was handed back since the process began (what the HTTP front's
// tests look at).
unsigned long DevolucoesMemoriaLivre();

}  // namespace vx::platform
