// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 181 to 240: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

#include "core/functions.h"
#include "core/settings/format_settings.h"

namespace vx::fiscalprinter {

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetISSQN(std::shared_ptr<TAliquotaRec>& retAliquota, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retAliquota, "retAliquota");
    const auto lista = ecf.ECF().DadosReducaoZClass().ISSQN;
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetFPGCount() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().MeiosDePagamento->Count();
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetFPG(std::shared_ptr<TFormaPagamentoRec>& retFormaPagamento, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retFormaPagamento, "retFormaPagamento");
    if (index < 0) return -3;
    const auto lista = ecf.ECF().DadosReducaoZClass().MeiosDePagamento;
    if (index >= lista->Count()) return -3;
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_CalculaValoresVirtuais() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().DadosReducaoZClass().CalculaValoresVirtuais();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_MontaDadosReducaoZ(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.ECF().DadosReducaoZClass().MontaDadosReducaoZ();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AbreRelatorioGerencial(int32_t Indice) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.AbreRelatorioGerencial(Indice);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_FechaRelatorio() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.FechaRelatorio();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LinhaRelatorioGerencial(AnsiString Linha, int32_t IndiceBMP) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().LinhaRelatorioGerencial(platform::Utf8ToAnsi(Linha), IndiceBMP);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_ProgramaRelatoriosGerenciais(AnsiString& Descricao, AnsiString Posicao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    AnsiString Descricao_alterado = Descricao;
    ecf.ProgramaRelatoriosGerenciais(Descricao_alterado, Posicao);
    Descricao = Descricao_alterado;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CarregaRelatoriosGerenciais() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CarregaRelatoriosGerenciais();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LerTotaisRelatoriosGerenciais() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().LerTotaisRelatoriosGerenciais();
    return ecf.ECF().GetRelatoriosGerenciais()->Count();
  });
}

int32_t TVexollECFWS::ECF_GetRelatoriosGerenciais(std::shared_ptr<TRelatorioGerencialRec>& retRelatorios, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retRelatorios, "retRelatorios");
    if (index < 0) return -3;
    const auto lista = ecf.ECF().GetRelatoriosGerenciais();
    if (index >= lista->Count()) return -3;
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_RelatorioGerencial(TArrayAnsiString linhas, int32_t Vias, int32_t Indice) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().RelatorioGerencial(std::vector<std::string>(linhas.begin(), linhas.end()), Vias, Indice);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_ImprimeCheque(AnsiString Banco, double Valor, AnsiString Favorecido, AnsiString Cidade, AnsiString Data, AnsiString Observacao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ImprimeCheque(Banco, Valor, Favorecido, Cidade, core::StrToDateTime(Data), Observacao);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaImpressaoCheque() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaImpressaoCheque();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LeituraCMC7(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = platform::AnsiToUtf8(ecf.LeituraCMC7());
    return 1;
  });
}

int32_t TVexollECFWS::ECF_EnviaComando(AnsiString cmd, int32_t timeout, AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    AnsiString Buffer_alterado = Buffer;
    ecf.EnviaComando(platform::Utf8ToAnsi(cmd), timeout);
    Buffer = Buffer_alterado;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetOperador(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.Operador();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SetOperador(AnsiString Operador) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetOperador(Operador);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetLinhasEntreCupons() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.LinhasEntreCupons();
  });
}

int32_t TVexollECFWS::ECF_SetLinhasEntreCupons(int32_t LinhasEntreCupons) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetLinhasEntreCupons(LinhasEntreCupons);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetDecimaisPreco() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.DecimaisPreco();
  });
}

int32_t TVexollECFWS::ECF_SetDecimaisPreco(int32_t DecimaisPreco) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetDecimaisPreco(DecimaisPreco);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetDecimaisQtd() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.DecimaisQtd();
  });
}

int32_t TVexollECFWS::ECF_SetDecimaisQtd(int32_t DecimaisQtd) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetDecimaisQtd(DecimaisQtd);
    return 1;
  });
}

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

int32_t TVexollECFWS::ECF_GetMaxLinhasBuffer() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.MaxLinhasBuffer();
  });
}

int32_t TVexollECFWS::ECF_SetMaxLinhasBuffer(int32_t MaxLinha) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetMaxLinhasBuffer(MaxLinha);
    return 1;
  });
}

VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS4) {
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetISSQN, "retAliquota, index");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetFPGCount);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetFPG, "retFormaPagamento, index");
  VX_SOAP_OP(ECF_DadosReducaoZClass_CalculaValoresVirtuais);
  VX_SOAP_OP(ECF_DadosReducaoZClass_MontaDadosReducaoZ, "Buffer");
  VX_SOAP_OP(ECF_AbreRelatorioGerencial, "Indice");
  VX_SOAP_OP(ECF_FechaRelatorio);
  VX_SOAP_OP(ECF_LinhaRelatorioGerencial, "Linha, IndiceBMP");
  VX_SOAP_OP(ECF_ProgramaRelatoriosGerenciais, "Descricao, Posicao");
  VX_SOAP_OP(ECF_CarregaRelatoriosGerenciais);
  VX_SOAP_OP(ECF_LerTotaisRelatoriosGerenciais);
  VX_SOAP_OP(ECF_GetRelatoriosGerenciais, "retRelatorios, index");
  VX_SOAP_OP(ECF_RelatorioGerencial, "linhas, Vias, Indice");
  VX_SOAP_OP(ECF_ImprimeCheque, "Banco, Valor, Favorecido, Cidade, Data, Observacao");
  VX_SOAP_OP(ECF_CancelaImpressaoCheque);
  VX_SOAP_OP(ECF_LeituraCMC7, "Buffer");
  VX_SOAP_OP(ECF_EnviaComando, "cmd, timeout, Buffer");
  VX_SOAP_OP(ECF_GetOperador, "Buffer");
  VX_SOAP_OP(ECF_SetOperador, "Operador");
  VX_SOAP_OP(ECF_GetLinhasEntreCupons);
  VX_SOAP_OP(ECF_SetLinhasEntreCupons, "LinhasEntreCupons");
  VX_SOAP_OP(ECF_GetDecimaisPreco);
  VX_SOAP_OP(ECF_SetDecimaisPreco, "DecimaisPreco");
  VX_SOAP_OP(ECF_GetDecimaisQtd);
  VX_SOAP_OP(ECF_SetDecimaisQtd, "DecimaisQtd");
  VX_SOAP_OP(ECF_GetArqLOG, "Buffer");
  VX_SOAP_OP(ECF_SetArqLOG, "ArqLog");
  VX_SOAP_OP(ECF_GetMaxLinhasBuffer);
  VX_SOAP_OP(ECF_SetMaxLinhasBuffer, "MaxLinha");
}

}  // namespace vx::fiscalprinter
