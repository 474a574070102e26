#pragma once
// The PertoCheck cheque printer's family in the fake-device kit (see fake_ecf.h): its codec
// for ImpressoraFake.
#include <memory>

#include "support/fake_ecf.h"

namespace vx::test {

// STX command ETX and the exclusive-or of those bytes; a wrong check byte is refused (NAK).
// Codigo is the command's first character, Campos its rest. The answer is ACK, then STX,
// the command's code echoed, the status (Retorno when it has three digits, else "000"), the
// fields, ETX and the exclusive-or of STX to ETX. A printer `semEco` leaves the echoed code
// out: its frame is STX, the status, the fields, ETX and the check byte.
std::unique_ptr<CodecFake> CodecPerto(bool semEco = false);

}  // namespace vx::test
