// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 121 to 180: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

namespace vx::fiscalprinter {

int32_t TVexollECFWS::ECF_ProgramaComprovanteNaoFiscal(AnsiString& Descricao, AnsiString Tipo, AnsiString Posicao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    AnsiString Descricao_alterado = Descricao;
    ecf.ProgramaComprovanteNaoFiscal(Descricao_alterado, Tipo, Posicao);
    Descricao = Descricao_alterado;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AchaCNFDescricao(std::shared_ptr<TComprovanteNaoFiscalRec>& retComprovanteNaoFiscal, AnsiString descricao, bool busca, bool ignore) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retComprovanteNaoFiscal, "retComprovanteNaoFiscal");
    PreencheRegistro(registro, ecf.AchaCNFDescricao(descricao, busca, ignore));
    return 1;
  });
}

VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS3) {
  VX_SOAP_OP(ECF_ProgramaComprovanteNaoFiscal, "Descricao, Tipo, Posicao");
  VX_SOAP_OP(ECF_AchaCNFDescricao, "retComprovanteNaoFiscal, descricao, busca, ignore");
}

}  // namespace vx::fiscalprinter
