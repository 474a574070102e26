#pragma once
// What the tax subsystem puts in place at start: the tax calculation service.

namespace vx::tax {

void RegistraTax();

}  // namespace vx::tax
