#pragma once
// What the invoice subsystem puts in place at start: the fiscal document service.

namespace vx::invoice {

void RegistraInvoice();

}  // namespace vx::invoice
