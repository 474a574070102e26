// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 181 to 240: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

namespace vx::fiscalprinter {

int32_t TVexollECFWS::ECF_GetArqLOG(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    Buffer = cArqLOG;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SetArqLOG(AnsiString ArqLog) {
  return Guarded([&]() -> int32_t {
    cArqLOG = ArquivoLogAceito(ArqLog);
    return 1;
  });
}

VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS4) {
  VX_SOAP_OP(ECF_GetArqLOG, "Buffer");
  VX_SOAP_OP(ECF_SetArqLOG, "ArqLog");
}

}  // namespace vx::fiscalprinter
