#pragma once
// The field kinds of the fiscal XML come from the NF-e code tables; the writer and the
// reader name them unqualified (tcStr, tcDe2…), as every layout table does.
#include <cstdint>

#include "invoice/vocab/dfe_codigos.h"

namespace vx::invoice {

using enum TdfeTipoCampo;

// The two output forms of the text writer.
enum TdfeFormatoGravacao : uint8_t { fgXML, fgTXT };

}  // namespace vx::invoice
