// The tax groups of an item (ICMS, IPI, II, ISSQN, PIS, COFINS and their substitution
// groups, the destination-state ICMS), the returned-goods group and the item observations.
// Until they are written, an item's imposto carries only vTotTrib.
#include "invoice/xml/nfe_writer.h"

namespace vx::invoice {

void TNFeW::GerarDetImpostoICMS(int32_t) {}
void TNFeW::GerarDetImpostoIPI(int32_t) {}
void TNFeW::GerarDetImpostoII(int32_t) {}
void TNFeW::GerarDetImpostoISSQN(int32_t) {}
void TNFeW::GerarDetImpostoPIS(int32_t) {}
void TNFeW::GerarDetImpostoPISST(int32_t) {}
void TNFeW::GerarDetImpostoCOFINS(int32_t) {}
void TNFeW::GerarDetImpostoCOFINSST(int32_t) {}
void TNFeW::GerarDetImpostoICMSUFDest(int32_t) {}
void TNFeW::GerarDetDevol(int32_t) {}
void TNFeW::GerarDetObsItem(int32_t) {}

}  // namespace vx::invoice
