#pragma once
// Every registration of the program, in one list. A module's registration puts in place
// what that module provides to the others: the SOAP interfaces it serves, and the fillings
// of the seams (platform::Seam) that modules below it, or beside it, declare. A registration
// never calls another one; this list calls them all.

namespace vx::host {

// What the host provides: the API router behind the SOAP bridge, the data-load thread the
// server starts and the JSON APIs it serves itself. Fills seams only, so calling it again
// changes nothing.
void RegistraHost();

// Runs every module's registration, lower modules first; once per process, before the
// server starts. Later calls do nothing.
void RegistraModulos();

}  // namespace vx::host
