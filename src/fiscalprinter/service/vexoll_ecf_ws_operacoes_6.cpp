// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 301 to 332: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

namespace vx::fiscalprinter {

VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS6) {
  VX_SOAP_OP(GetMsgErro);
}

}  // namespace vx::fiscalprinter
