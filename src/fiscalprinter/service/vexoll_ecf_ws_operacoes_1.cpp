// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 1 to 60: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

namespace vx::fiscalprinter {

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

DUVIvUZEModelo TVexollECFWS::ECF_GetModelo() {
  return Guarded([&]() -> DUVIvUZEModelo {
    DUVIvUZE& ecf = Componente();
    return ecf.Modelo();
  }, ecfNenhum);
}

int32_t TVexollECFWS::ECF_SetModelo(DUVIvUZEModelo Modelo) {
  return Guarded([&]() -> int32_t {
    iModelo = Modelo;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetPorta(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.Porta();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SetPorta(AnsiString Porta) {
  return Guarded([&]() -> int32_t {
    cPorta = Porta;
    return 1;
  });
}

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
    iVelocidade = Velocidade;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SetPathDLL(std::string PathDLL) {
  return Guarded([&]() -> int32_t {
    cPathDLL = PathDLL;
    return 1;
  });
}

DUVIvUZEEstado TVexollECFWS::ECF_GetEstado() {
  return Guarded([&]() -> DUVIvUZEEstado {
    DUVIvUZE& ecf = Componente();
    return ecf.Estado();
  }, estDesconhecido);
}

VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS1) {
  VX_SOAP_OP(ECF_GetUltimoErro, "Buffer");
  VX_SOAP_OP(ECF_GetAbout, "Buffer");
  VX_SOAP_OP(ECF_GetModelo);
  VX_SOAP_OP(ECF_SetModelo, "Modelo");
  VX_SOAP_OP(ECF_GetPorta, "Buffer");
  VX_SOAP_OP(ECF_SetPorta, "Porta");
  VX_SOAP_OP(ECF_GetTimeOut);
  VX_SOAP_OP(ECF_SetTimeOut, "TimeOut");
  VX_SOAP_OP(ECF_GetVelocidade);
  VX_SOAP_OP(ECF_SetVelocidade, "Velocidade");
  VX_SOAP_OP(ECF_SetPathDLL, "PathDLL");
  VX_SOAP_OP(ECF_GetEstado);
  VX_SOAP_OP(ECF_Desativar);
  VX_SOAP_OP(ECF_Ativar);
}

}  // namespace vx::fiscalprinter
