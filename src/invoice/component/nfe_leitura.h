#pragma once
// Reading an NF-e or NFC-e XML (bare NFe or nfeProc, namespace declaration removed) back
// into the model: the frame, the identification, the parties' documents and addresses'
// codes, the totals, the QR-code group, the signature values and the authorisation
// protocol. The groups the component and its printouts do not read (items, transport,
// payments) are left as they are.
#include <string>

#include "invoice/model/nfe_modelo.h"

namespace vx::invoice {

void LerNFe(TNFe& NFe, const std::string& AXML);

}  // namespace vx::invoice
