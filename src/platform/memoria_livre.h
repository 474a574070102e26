#pragma once
// Hands the memory the C library keeps freed back to the system, after work that made a lot
// of it (a large call, a load run) and before the address space is looked at again.
namespace vx::platform {

void DevolveMemoriaLivre();
// How many times the memory was handed back since the process began (what the HTTP front's
// tests look at).
unsigned long DevolucoesMemoriaLivre();
// Whether the heap is the C library's: under AddressSanitizer it is the sanitizer's, which ends
// the process rather than fail an allocation when it finds no address space.
bool HeapDaBibliotecaC();

}  // namespace vx::platform
