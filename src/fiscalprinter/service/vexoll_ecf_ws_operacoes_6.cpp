// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 301 to 332: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

#include "core/functions.h"
#include "core/settings/format_settings.h"

namespace vx::fiscalprinter {

// The setters here share one shape: the component is fetched inside the lambda, so an exception
// from Componente() or from the property write passes through Guarded. The 1 is returned only
// after the write has come back without throwing.
int32_t TVexollECFWS::ECF_SetAguardaImpressao(bool AguardaImpressao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetAguardaImpressao(AguardaImpressao);
    return 1;
  });
}

// The text getters answer through the reference parameter and leave the return value for the
// outcome. Buffer is assigned after the driver's getter has returned, so if that getter throws,
// Buffer still holds what it held on entry.
int32_t TVexollECFWS::ECF_GetModeloStr(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetModeloStrClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetRFDID(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetRFDIDClass();
    return 1;
  });
}

// Despite its name, ticks receives a date and time as text, not a number. Callers have to read it
// in the format that DateTimeToStr writes.
int32_t TVexollECFWS::ECF_GetDataHora(AnsiString& ticks) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ticks = core::DateTimeToStr(ecf.GetDataHoraClass());
    return 1;
  });
}

// Formats the same reading as ECF_GetDataHora in the same way. Each call asks the component again,
// so two calls in a row may differ by the time that passed between them. A new format has to be
// applied to both operations to keep them alike.
int32_t TVexollECFWS::ECF_GetDataHoraStr(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = core::DateTimeToStr(ecf.GetDataHoraClass());
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumCupom(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumCupomClass();
    return 1;
  });
}

// Takes its answer from GetNumCupomClass(), exactly as ECF_GetNumCupom does, so both operation
// names lead to one number.
int32_t TVexollECFWS::ECF_GetNumCOO(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumCupomClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumLoja(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumLojaClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumECF(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumECFClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumSerie(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumSerieClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumSerieMFD(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumSerieMFDClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumVersao(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumVersaoClass();
    return 1;
  });
}

// The text is built by TextoDataMovimento, which ECF_GetDataMovimentoStr also calls. The two
// operations therefore cannot drift apart in format; here too ticks is text.
int32_t TVexollECFWS::ECF_GetDataMovimento(AnsiString& ticks) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ticks = TextoDataMovimento(ecf);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetDataMovimentoStr(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = TextoDataMovimento(ecf);
    return 1;
  });
}

// Takes a reading of its own, GetDataHoraSBClass(), but writes it with the same function as
// ECF_GetDataHora, so a caller can parse both answers in one way.
int32_t TVexollECFWS::ECF_GetDataHoraSB(AnsiString& ticks) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ticks = core::DateTimeToStr(ecf.GetDataHoraSBClass());
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetCNPJ(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetCNPJClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetIE(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetIEClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetIM(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetIMClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetCliche(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetClicheClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetUsuarioAtual(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetUsuarioAtualClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetSubModeloECF(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetSubModeloECFClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetPAF(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetPAFClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumCRZ(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumCRZClass();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetNumCRO(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetNumCROClass();
    return 1;
  });
}

// Here the return value is the setting itself, 1 for true and 0 for false, and there is no output
// parameter. A 0 from this lambda is a valid answer and does not mean the call failed.
int32_t TVexollECFWS::ECF_GetArredondaPorQtd() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.ArredondaPorQtd()) ? 1 : 0;
  });
}

// Returns 1 for either value of the flag: passing false also gives 1, because the result tells
// that the write was made and not what was written.
int32_t TVexollECFWS::ECF_SetArredondaPorQtd(bool ArredondaPorQtd) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetArredondaPorQtd(ArredondaPorQtd);
    return 1;
  });
}

// Reads a different property from ECF_GetArredondaPorQtd. The two rounding settings are read and
// written separately, so a caller who needs both must make both calls.
int32_t TVexollECFWS::ECF_GetArredondaItemMFD() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.ArredondaItemMFD()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_SetArredondaItemMFD(bool ArredondaItemMFD) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetArredondaItemMFD(ArredondaItemMFD);
    return 1;
  });
}

// Follows the flag convention of the rounding getters: the ternary fixes the answer to exactly 1
// or 0, which callers may compare directly.
int32_t TVexollECFWS::ECF_GetIgnorarTagsFormatacao() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.IgnorarTagsFormatacao()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_SetIgnorarTagsFormatacao(bool IgnorarTagsFormatacao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetIgnorarTagsFormatacao(IgnorarTagsFormatacao);
    return 1;
  });
}

// The position of each line sets the operation's place: the first is 301, ECF_GetArredondaPorQtd
// is 325 and GetMsgErro is 332. A line inserted in the middle moves every later one up by one. The
// quoted text matches the parameter's name in the method's signature, so a renamed parameter has
// to be changed here as well.
VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS6) {
  VX_SOAP_OP(ECF_SetAguardaImpressao, "AguardaImpressao");
  VX_SOAP_OP(ECF_GetModeloStr, "Buffer");
  VX_SOAP_OP(ECF_GetRFDID, "Buffer");
  VX_SOAP_OP(ECF_GetDataHora, "ticks");
  VX_SOAP_OP(ECF_GetDataHoraStr, "Buffer");
  VX_SOAP_OP(ECF_GetNumCupom, "Buffer");
  VX_SOAP_OP(ECF_GetNumCOO, "Buffer");
  VX_SOAP_OP(ECF_GetNumLoja, "Buffer");
  VX_SOAP_OP(ECF_GetNumECF, "Buffer");
  VX_SOAP_OP(ECF_GetNumSerie, "Buffer");
  VX_SOAP_OP(ECF_GetNumSerieMFD, "Buffer");
  VX_SOAP_OP(ECF_GetNumVersao, "Buffer");
  VX_SOAP_OP(ECF_GetDataMovimento, "ticks");
  VX_SOAP_OP(ECF_GetDataMovimentoStr, "Buffer");
  VX_SOAP_OP(ECF_GetDataHoraSB, "ticks");
  VX_SOAP_OP(ECF_GetCNPJ, "Buffer");
  VX_SOAP_OP(ECF_GetIE, "Buffer");
  VX_SOAP_OP(ECF_GetIM, "Buffer");
  VX_SOAP_OP(ECF_GetCliche, "Buffer");
  VX_SOAP_OP(ECF_GetUsuarioAtual, "Buffer");
  VX_SOAP_OP(ECF_GetSubModeloECF, "Buffer");
  VX_SOAP_OP(ECF_GetPAF, "Buffer");
  VX_SOAP_OP(ECF_GetNumCRZ, "Buffer");
  VX_SOAP_OP(ECF_GetNumCRO, "Buffer");
  // Operations without parameters are listed by method name alone; the flag comes back as the
  // return value, so there is no output name to give.
  VX_SOAP_OP(ECF_GetArredondaPorQtd);
  VX_SOAP_OP(ECF_SetArredondaPorQtd, "ArredondaPorQtd");
  VX_SOAP_OP(ECF_GetArredondaItemMFD);
  VX_SOAP_OP(ECF_SetArredondaItemMFD, "ArredondaItemMFD");
  VX_SOAP_OP(ECF_GetIgnorarTagsFormatacao);
  VX_SOAP_OP(ECF_SetIgnorarTagsFormatacao, "IgnorarTagsFormatacao");
  VX_SOAP_OP(ECF_SetLocalTime);
  VX_SOAP_OP(GetMsgErro);
}

}  // namespace vx::fiscalprinter
