// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 1 to 60: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

namespace vx::fiscalprinter {

// Gives the POS the printer's settings, counters, totals and state, one value a call. Bodies run
// inside Guarded, which takes the service's lock and turns a raised error into the last error plus
// -1, or plus a fallback the body names. Model, port, time-out, speed and driver path are stored
// in service fields and can be set before a printer exists; what starts with Componente() needs
// ECF_Ativar first. Texts and amounts come back in a reference parameter beside a result of 1,
// while numbers and yes/no answers are the result itself. The closing block registers the
// operations.
int32_t TVexollECFWS::ECF_GetUltimoErro(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    Buffer = LastError();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetAbout(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    Buffer = std::string();
    return 1;
  });
}

// The answer is an enumerator, so a failure can't be a -1: the second argument of Guarded,
// ecfNenhum, is answered in its place. ECF_GetUltimoErro then tells the reason, for example that
// no component is active.
DUVIvUZEModelo TVexollECFWS::ECF_GetModelo() {
  return Guarded([&]() -> DUVIvUZEModelo {
    DUVIvUZE& ecf = Componente();
    return ecf.Modelo();
  }, ecfNenhum);
}

int32_t TVexollECFWS::ECF_SetModelo(DUVIvUZEModelo Modelo) {
  return Guarded([&]() -> int32_t {
    // Only the service's field changes. A live component keeps the model it was made with, so the
    // new one counts from the next ECF_Ativar, and ECF_GetModelo, which asks the component,
    // doesn't show it before that.
    iModelo = Modelo;
    return 1;
  });
}

// Asks the live component and not cPorta, so the two can differ. A port stored by ECF_SetPorta
// can't be read back before activation: the answer is then -1 and Buffer keeps what it held.
int32_t TVexollECFWS::ECF_GetPorta(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.Porta();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SetPorta(AnsiString Porta) {
  return Guarded([&]() -> int32_t {
    // The text is stored unchecked. A result of 1 says that the port was kept, not that a printer
    // answers on it.
    cPorta = Porta;
    return 1;
  });
}

// Reads the service's own field, unlike ECF_GetPorta, so it works without a component. It gives
// the stored setting, 0 until one is set.
int32_t TVexollECFWS::ECF_GetTimeOut() {
  return Guarded([&]() -> int32_t {
    return iTimeOut;
  });
}

int32_t TVexollECFWS::ECF_SetTimeOut(int32_t TimeOut) {
  return Guarded([&]() -> int32_t {
    iTimeOut = TimeOut;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetVelocidade() {
  return Guarded([&]() -> int32_t {
    return iVelocidade;
  });
}

int32_t TVexollECFWS::ECF_SetVelocidade(int32_t Velocidade) {
  return Guarded([&]() -> int32_t {
    // Like the model, port and time-out, the speed is an activation setting: change it while a
    // printer is active and the component must be made again before it counts.
    iVelocidade = Velocidade;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SetPathDLL(std::string PathDLL) {
  return Guarded([&]() -> int32_t {
    // The driver gets the path at activation, so it has to be set before ECF_Ativar.
    cPathDLL = PathDLL;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetPaginaDeCodigo() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The result is the page number itself, such as 1252, and not a 1 for success.
    return ecf.PaginaDeCodigo();
  });
}

int32_t TVexollECFWS::ECF_SetPaginaDeCodigo(int32_t PaginaDeCodigo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The check comes before the narrowing to 16 bits. Without it 65537 would silently become page
    // 1, as 65537 - 65536 = 1, and later texts would go out in the wrong page.
    ecf.SetPaginaDeCodigo(PaginaDeCodigoAceita(PaginaDeCodigo));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetIntervaloAposComando() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.IntervaloAposComando();
  });
}

int32_t TVexollECFWS::ECF_SetIntervaloAposComando(int32_t Intervalo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The value goes to the live component and the service has no field for it. It is lost when
    // ECF_Desativar frees the component, so the POS sets it again after the next activation; the
    // code page and the drawer signal work the same way.
    ecf.SetIntervaloAposComando(Intervalo);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetDescricaoGrande() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // Read from the object behind ecf.ECF(), while ECF_SetDescricaoGrande writes through the
    // component itself. Turning the flag into 1 or 0 keeps a plain "no" apart from the -1 of a
    // failure.
    return (ecf.ECF().DescricaoGrande()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_SetDescricaoGrande(bool DescricaoGrande) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetDescricaoGrande(DescricaoGrande);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetGavetaSinalInvertido() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.GavetaSinalInvertido()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_SetGavetaSinalInvertido(bool GavetaSinalInvertido) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetGavetaSinalInvertido(GavetaSinalInvertido);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumCCF(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The getter runs before the assignment. If it raises, Buffer keeps what it held and the 1
    // isn't reached, so the POS should use the text only after a result of 1.
    Buffer = ecf.GetNumCCFClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumGNF(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumGNFClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumGRG(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumGRGClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumCDC(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumCDCClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetComandoEnviado(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The sent command is held in the single-byte page, so it is converted to UTF-8 for the
    // answer. The counter texts around it are handed on without conversion.
    Buffer = platform::AnsiToUtf8(ecf.GetComandoEnviadoClass());
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumCOOInicial(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumCOOInicialClass();
    return 1;
  });
}

// The amount travels in the parameter and the result tells whether it is valid. After -1
// VendaBruta still holds the caller's own value, which must not be taken for a total; a true total
// of zero arrives with a result of 1. The total getters that follow keep the same rule.
int32_t TVexollECFWS::ECF_GetVendaBruta(double& VendaBruta) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    VendaBruta = ecf.GetVendaBrutaClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetGrandeTotal(double& GrandeTotal) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    GrandeTotal = ecf.GetGrandeTotalClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalCancelamentos(double& TotalCancelamentos) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalCancelamentos = ecf.GetTotalCancelamentosClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalDescontos(double& TotalDescontos) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalDescontos = ecf.GetTotalDescontosClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalAcrescimos(double& TotalAcrescimos) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalAcrescimos = ecf.GetTotalAcrescimosClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalTroco(double& TotalTroco) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalTroco = ecf.GetTotalTrocoClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalSubstituicaoTributaria(double& TotalSubstituicaoTributaria) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalSubstituicaoTributaria = ecf.GetTotalSubstituicaoTributariaClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalNaoTributado(double& TotalNaoTributado) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalNaoTributado = ecf.GetTotalNaoTributadoClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalIsencao(double& TotalIsencao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalIsencao = ecf.GetTotalIsencaoClass();
    return 1;
  });
}

// The ISSQN totals have component getters of their own. The service adds nothing up, so a POS that
// wants both the plain and the ISSQN figure makes two calls.
int32_t TVexollECFWS::ECF_GetTotalCancelamentosISSQN(double& TotalCancelamentosISSQN) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalCancelamentosISSQN = ecf.GetTotalCancelamentosISSQNClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalDescontosISSQN(double& TotalDescontosISSQN) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalDescontosISSQN = ecf.GetTotalDescontosISSQNClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalAcrescimosISSQN(double& TotalAcrescimosISSQN) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalAcrescimosISSQN = ecf.GetTotalAcrescimosISSQNClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalSubstituicaoTributariaISSQN(double& TotalSubstituicaoTributariaISSQN) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalSubstituicaoTributariaISSQN = ecf.GetTotalSubstituicaoTributariaISSQNClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalNaoTributadoISSQN(double& TotalNaoTributadoISSQN) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalNaoTributadoISSQN = ecf.GetTotalNaoTributadoISSQNClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalIsencaoISSQN(double& TotalIsencaoISSQN) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalIsencaoISSQN = ecf.GetTotalIsencaoISSQNClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalNaoFiscal(double& TotalNaoFiscal) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalNaoFiscal = ecf.GetTotalNaoFiscalClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumUltItem() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The result is the item number, so a 1 here means item one and not merely success. A failure
    // still shows as -1.
    return ecf.GetNumUltimoItemClass();
  });
}

int32_t TVexollECFWS::ECF_GetEmLinha(int32_t TimeOut) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The wait is the TimeOut of this call, not the one stored by ECF_SetTimeOut. A 0 means the
    // printer was found not to be on line, while -1 means the call failed, for example with no
    // component active.
    return (ecf.EmLinha(TimeOut)) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_GetPoucoPapel() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The service's own low-paper handler reports nothing, so the POS has to ask here to learn of
    // it.
    return (ecf.GetPoucoPapelClass()) ? 1 : 0;
  });
}

// One reading without any wait. A failure answers estDesconhecido, as an enumerator leaves no room
// for -1. The lock is released on return, so another client may change the state before the caller
// acts on it.
DUVIvUZEEstado TVexollECFWS::ECF_GetEstado() {
  return Guarded([&]() -> DUVIvUZEEstado {
    DUVIvUZE& ecf = Componente();
    return ecf.Estado();
  }, estDesconhecido);
}

// A three-way result, as in the other yes/no getters: 1 yes, 0 no, -1 failure. Callers should
// compare with 1, since a test for "not zero" would take a failure for a yes.
int32_t TVexollECFWS::ECF_GetHorarioVerao() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.GetHorarioVeraoClass()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_GetArredonda() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.GetArredondaClass()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_GetTermica() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.GetTermicaClass()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_GetMFD() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.GetMFDClass()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_GetMFAdicional(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetMFAdicional();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetIdentificaConsumidorRodape() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.GetIdentificaConsumidorRodapeClass()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_GetParamDescontoISSQN() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.GetParamDescontoISSQNClass()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_GetSubTotal(double& SubTotal) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    SubTotal = ecf.Subtotal();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetTotalPago(double& TotalPago) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    TotalPago = ecf.TotalPago();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetGavetaAberta() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.ECF().GetGavetaAberta()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_GetChequePronto() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.GetChequeProntoClass()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_PreparaTEF() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The component's call gives no value back, so 1 says just that it ended without raising an
    // error.
    ecf.PreparaTEF();
    return 1;
  });
}

// These sixty entries are places 1 to 60 of the interface, and their sequence is the interface's
// order. An entry added or moved here would shift the places after it, in the later blocks too.
VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS1) {
  VX_SOAP_OP(ECF_GetUltimoErro, "Buffer");
  VX_SOAP_OP(ECF_GetAbout, "Buffer");
  VX_SOAP_OP(ECF_GetModelo);
  // The text names the parameters in the order of the C++ signature, output parameters included.
  // An operation that takes none, such as ECF_GetModelo, goes without it.
  VX_SOAP_OP(ECF_SetModelo, "Modelo");
  VX_SOAP_OP(ECF_GetPorta, "Buffer");
  VX_SOAP_OP(ECF_SetPorta, "Porta");
  VX_SOAP_OP(ECF_GetTimeOut);
  VX_SOAP_OP(ECF_SetTimeOut, "TimeOut");
  VX_SOAP_OP(ECF_GetVelocidade);
  VX_SOAP_OP(ECF_SetVelocidade, "Velocidade");
  VX_SOAP_OP(ECF_SetPathDLL, "PathDLL");
  VX_SOAP_OP(ECF_GetPaginaDeCodigo);
  VX_SOAP_OP(ECF_SetPaginaDeCodigo, "PaginaDeCodigo");
  VX_SOAP_OP(ECF_GetIntervaloAposComando);
  VX_SOAP_OP(ECF_SetIntervaloAposComando, "Intervalo");
  VX_SOAP_OP(ECF_GetDescricaoGrande);
  VX_SOAP_OP(ECF_SetDescricaoGrande, "DescricaoGrande");
  VX_SOAP_OP(ECF_GetGavetaSinalInvertido);
  VX_SOAP_OP(ECF_SetGavetaSinalInvertido, "GavetaSinalInvertido");
  VX_SOAP_OP(ECF_GetNumCCF, "Buffer");
  VX_SOAP_OP(ECF_GetNumGNF, "Buffer");
  VX_SOAP_OP(ECF_GetNumGRG, "Buffer");
  VX_SOAP_OP(ECF_GetNumCDC, "Buffer");
  VX_SOAP_OP(ECF_GetComandoEnviado, "Buffer");
  VX_SOAP_OP(ECF_GetRespostaComando, "Buffer");
  VX_SOAP_OP(ECF_GetNumCOOInicial, "Buffer");
  VX_SOAP_OP(ECF_GetVendaBruta, "VendaBruta");
  VX_SOAP_OP(ECF_GetGrandeTotal, "GrandeTotal");
  VX_SOAP_OP(ECF_GetTotalCancelamentos, "TotalCancelamentos");
  VX_SOAP_OP(ECF_GetTotalDescontos, "TotalDescontos");
  VX_SOAP_OP(ECF_GetTotalAcrescimos, "TotalAcrescimos");
  VX_SOAP_OP(ECF_GetTotalTroco, "TotalTroco");
  VX_SOAP_OP(ECF_GetTotalSubstituicaoTributaria, "TotalSubstituicaoTributaria");
  VX_SOAP_OP(ECF_GetTotalNaoTributado, "TotalNaoTributado");
  VX_SOAP_OP(ECF_GetTotalIsencao, "TotalIsencao");
  VX_SOAP_OP(ECF_GetTotalCancelamentosISSQN, "TotalCancelamentosISSQN");
  VX_SOAP_OP(ECF_GetTotalDescontosISSQN, "TotalDescontosISSQN");
  VX_SOAP_OP(ECF_GetTotalAcrescimosISSQN, "TotalAcrescimosISSQN");
  VX_SOAP_OP(ECF_GetTotalSubstituicaoTributariaISSQN, "TotalSubstituicaoTributariaISSQN");
  VX_SOAP_OP(ECF_GetTotalNaoTributadoISSQN, "TotalNaoTributadoISSQN");
  VX_SOAP_OP(ECF_GetTotalIsencaoISSQN, "TotalIsencaoISSQN");
  VX_SOAP_OP(ECF_GetTotalNaoFiscal, "TotalNaoFiscal");
  VX_SOAP_OP(ECF_GetNumUltItem);
  VX_SOAP_OP(ECF_GetEmLinha, "TimeOut");
  VX_SOAP_OP(ECF_GetPoucoPapel);
  VX_SOAP_OP(ECF_GetEstado);
  VX_SOAP_OP(ECF_GetHorarioVerao);
  VX_SOAP_OP(ECF_GetArredonda);
  VX_SOAP_OP(ECF_GetTermica);
  VX_SOAP_OP(ECF_GetMFD);
  VX_SOAP_OP(ECF_GetMFAdicional, "Buffer");
  VX_SOAP_OP(ECF_GetIdentificaConsumidorRodape);
  VX_SOAP_OP(ECF_GetParamDescontoISSQN);
  VX_SOAP_OP(ECF_GetSubTotal, "SubTotal");
  VX_SOAP_OP(ECF_GetTotalPago, "TotalPago");
  VX_SOAP_OP(ECF_GetGavetaAberta);
  VX_SOAP_OP(ECF_GetChequePronto);
  // The order is that of the interface and not of use: a POS calls ECF_Ativar before anything that
  // needs the component, and ECF_Desativar last.
  VX_SOAP_OP(ECF_Desativar);
  VX_SOAP_OP(ECF_Ativar);
  VX_SOAP_OP(ECF_PreparaTEF);
}

}  // namespace vx::fiscalprinter
