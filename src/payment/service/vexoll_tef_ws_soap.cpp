// IVexollTEFWS as the SOAP registry publishes it.
#include "payment/service/status_venda_soap.h"
#include "payment/service/vexoll_tef_ws.h"
#include "platform/soap/operations.h"

namespace vx::payment {

namespace {

// The sale lives in members of the service between calls (FVenda, guarded by FEstado), so requests
// have to reach the process-wide object; one built per request would start with no sale in memory.
std::shared_ptr<TVexollTEFWS> VexollTEFWSFactory() { return platform::soap::ProcessWide<TVexollTEFWS>(); }

// A C++ function type carries no parameter names, so the names for the wire travel in the quoted
// lists. A parameter added, renamed or moved in a method has to be changed here by hand too, since
// the compiler can't compare the text with the signature.
VX_SOAP_OPERATIONS(TVexollTEFWS, OperacoesVexollTEFWS) {
  VX_SOAP_OP(TEF_Ativar,
             "pCNPJEstabelecimento, pCNPJSoftwareHouse, pEnderecoIP, pNumeroTerminal, pCodigoLoja, pRazaoSocial, "
             "pRegistroCertificacao, pNomeAplicacao, pVersaoAplicacao, pSoftwareHouse, pPortaPinPad, pTipoTEF, "
             "pEnderecoRetorno, pCodigoEstabelecimento");
  VX_SOAP_OP(TEF_GetUltimoErro, "Buffer");
  VX_SOAP_OP(TEF_GetUltimaMsgCliente);
  VX_SOAP_OP(TEF_GetUltimaMsgOperador);
  VX_SOAP_OP(TEF_GetStatusVenda);
  VX_SOAP_OP(TEF_GetObtemQuantidadeTransacoesPendentes, "Data, CupomFiscal");
  VX_SOAP_OP(TEF_CancelarVenda);
  VX_SOAP_OP(TEF_GetCancelarVenda);
  VX_SOAP_OP(TEF_FinalizarVenda);
  VX_SOAP_OP(TEF_FazerPagamento,
             "pIndice, pFuncao, pQtdParcelas, pValor, pValorPago, pTotalVenda, pDocumento, pRestricoes");
  VX_SOAP_OP(TEF_CancelarOperacao);
  VX_SOAP_OP(TEF_FazerCancelamento, "pFuncao, pRede, pNSU, pDocumento, pDataHoraTransacao, pValor");
  VX_SOAP_OP(TEF_Desativar);
  VX_SOAP_OP(TEF_Administrativo);
  VX_SOAP_OP(TEF_CargaPinPad, "pFuncao");
  VX_SOAP_OP(TEF_SetViaClienteReduzida, "pViaClienteReduzida");
  VX_SOAP_OP(TEF_SetArqLOG, "pArqLOG");
  VX_SOAP_OP(TEF_SetTrocoMaximo, "pTrocoMaximo");
  VX_SOAP_OP(TEF_SetMultiplosCartoes, "pMultiplosCartoes");
  VX_SOAP_OP(TEF_SetNumeroMaximoCartoes, "pNumeroMaximoCartoes");
  VX_SOAP_OP(TEF_SetSuportaDesconto, "pSuportaDesconto");
  VX_SOAP_OP(TEF_SetSuportaSaque, "pSuportaSaque");
  VX_SOAP_OP(TEF_SetDefineMensagemPermanentePinPad, "pMensagemPermanentePinPad");
  VX_SOAP_OP(TEF_GetDadosVenda);
}

}  // namespace

// Ties the interface name to the factory and the operation table. It is a plain function, so the
// operations are registered when startup code calls it and not before.
void RegistraVexollTEFWS() {
  platform::soap::RegisterInterface<TVexollTEFWS>("IVexollTEFWS", "VXUVexollTEFWSIntf", &VexollTEFWSFactory,
                                                  {&OperacoesVexollTEFWS});
}

}  // namespace vx::payment
