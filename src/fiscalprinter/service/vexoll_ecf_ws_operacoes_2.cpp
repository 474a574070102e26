// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 61 to 120: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

namespace vx::fiscalprinter {

int32_t TVexollECFWS::ECF_TestaPodeAbrirCupom() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.TestaPodeAbrirCupom();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_IdentificaConsumidor(AnsiString CPF_CNPJ, AnsiString Nome, AnsiString Endereco) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.IdentificaConsumidor(CPF_CNPJ, Nome, Endereco);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AbreCupom(AnsiString CPF_CNPJ, AnsiString Nome, AnsiString Endereco, bool ModoPreVenda) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.AbreCupom(CPF_CNPJ, Nome, Endereco, ModoPreVenda);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LegendaInmetroProximoItem() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.LegendaInmetroProximoItem();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_VendeItem(AnsiString Codigo, AnsiString Descricao, AnsiString AliquotaICMS, double Qtd, double ValorUnitario, double DescontoPorc, AnsiString Unidade, AnsiString TipoDescontoAcrescimo, AnsiString DescontoAcrescimo, int32_t CodDepartamento) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.VendeItem(Codigo, Descricao, AliquotaICMS, Qtd, ValorUnitario, DescontoPorc, Unidade, TipoDescontoAcrescimo, DescontoAcrescimo, CodDepartamento);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, AnsiString DescontoAcrescimo, AnsiString TipoDescontoAcrescimo, int32_t Item) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, Item);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SubtotalizaCupom(double DescontoAcrescimo, AnsiString MensagemRodape) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SubtotalizaCupom(DescontoAcrescimo, MensagemRodape);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_EfetuaPagamento(AnsiString CodFormaPagto, double Valor, AnsiString Observacao, bool ImprimeVinculado) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_EstornaPagamento(AnsiString CodFormaPagtoEstornar, AnsiString CodFormaPagtoEfetivar, double Valor, AnsiString Observacao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.EstornaPagamento(CodFormaPagtoEstornar, CodFormaPagtoEfetivar, Valor, Observacao);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_FechaCupom(AnsiString Observacao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.FechaCupom(Observacao, 0);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaCupom() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaCupom(0);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaItemVendido(int32_t NumItem) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaItemVendido(NumItem);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaItemVendidoParcial(int32_t NumItem, double Quantidade) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaItemVendidoParcial(NumItem, Quantidade);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaDescontoAcrescimoItem(std::string TipoAcrescimoDesconto, int32_t NumItem) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaDescontoAcrescimoItem(NumItem, TipoAcrescimoDesconto);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaDescontoAcrescimoSubTotal(std::string TipoAcrescimoDesconto) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaDescontoAcrescimoSubTotal(UmCaractere(TipoAcrescimoDesconto));
    return 1;
  });
}

VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS2) {
  VX_SOAP_OP(ECF_TestaPodeAbrirCupom);
  VX_SOAP_OP(ECF_IdentificaConsumidor, "CPF_CNPJ, Nome, Endereco");
  VX_SOAP_OP(ECF_AbreCupom, "CPF_CNPJ, Nome, Endereco, ModoPreVenda");
  VX_SOAP_OP(ECF_LegendaInmetroProximoItem);
  VX_SOAP_OP(ECF_VendeItem, "Codigo, Descricao, AliquotaICMS, Qtd, ValorUnitario, DescontoPorc, Unidade, TipoDescontoAcrescimo, DescontoAcrescimo, CodDepartamento");
  VX_SOAP_OP(ECF_DescontoAcrescimoItemAnterior, "ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, Item");
  VX_SOAP_OP(ECF_SubtotalizaCupom, "DescontoAcrescimo, MensagemRodape");
  VX_SOAP_OP(ECF_EfetuaPagamento, "CodFormaPagto, Valor, Observacao, ImprimeVinculado");
  VX_SOAP_OP(ECF_EstornaPagamento, "CodFormaPagtoEstornar, CodFormaPagtoEfetivar, Valor, Observacao");
  VX_SOAP_OP(ECF_FechaCupom, "Observacao");
  VX_SOAP_OP(ECF_CancelaCupom);
  VX_SOAP_OP(ECF_CancelaItemVendido, "NumItem");
  VX_SOAP_OP(ECF_CancelaItemVendidoParcial, "NumItem, Quantidade");
  VX_SOAP_OP(ECF_CancelaDescontoAcrescimoItem, "TipoAcrescimoDesconto, NumItem");
  VX_SOAP_OP(ECF_CancelaDescontoAcrescimoSubTotal, "TipoAcrescimoDesconto");
}

}  // namespace vx::fiscalprinter
