// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The whole interface, block after block: each block holds 60 places of the interface's
// order and lives in a file of its own, so that no file carries the whole interface.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

namespace vx::fiscalprinter {

void OperacoesVexollECFWS1(platform::soap::Operations<TVexollECFWS>& operations);
void OperacoesVexollECFWS2(platform::soap::Operations<TVexollECFWS>& operations);
void OperacoesVexollECFWS3(platform::soap::Operations<TVexollECFWS>& operations);
void OperacoesVexollECFWS4(platform::soap::Operations<TVexollECFWS>& operations);
void OperacoesVexollECFWS5(platform::soap::Operations<TVexollECFWS>& operations);
void OperacoesVexollECFWS6(platform::soap::Operations<TVexollECFWS>& operations);

void OperacoesVexollECFWS(platform::soap::Operations<TVexollECFWS>& operations) {
  OperacoesVexollECFWS1(operations);
  OperacoesVexollECFWS2(operations);
  OperacoesVexollECFWS3(operations);
  OperacoesVexollECFWS4(operations);
  OperacoesVexollECFWS5(operations);
  OperacoesVexollECFWS6(operations);
}

}  // namespace vx::fiscalprinter
