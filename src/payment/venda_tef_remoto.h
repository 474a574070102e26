#pragma once
// The SOAP copy of the card payment sale record.
#include <string>
#include <vector>

#include "payment/venda_tef.h"
#include "platform/currency.h"
#include "platform/datetime.h"
#include "platform/soap/types.h"

namespace vx::payment {

using TArrayComprovantes = std::vector<std::string>;

struct TVendaTEFRemoteOut {
  std::string TipoPagamento;
  platform::Currency ValorPago;
  platform::TDateTime Hora;
  std::string NSU;
  std::string Rede;
  double Acrescimo = 0;
  double Desconto = 0;
  double Saque = 0;
  bool Confirmada = false;
  std::string Autorizacao;
  TArrayComprovantes ViaCliente;
  TArrayComprovantes ViaOperador;
  std::string CodigoBandeira;
  std::string NomeAdministradora;

  TVendaTEFRemoteOut() = default;
  explicit TVendaTEFRemoteOut(const TVendaTEF& pVenda)
      : TipoPagamento(pVenda.TipoPagamento),
        ValorPago(pVenda.ValorPago),
        Hora(pVenda.Hora),
        NSU(pVenda.NSU),
        Rede(pVenda.Rede),
        Acrescimo(pVenda.Acrescimo),
        Desconto(pVenda.Desconto),
        Saque(pVenda.Saque),
        Confirmada(pVenda.Confirmada),
        Autorizacao(pVenda.Autorizacao),
        ViaCliente(pVenda.ViaCliente),
        ViaOperador(pVenda.ViaOperador),
        CodigoBandeira(pVenda.CodigoBandeira),
        NomeAdministradora(pVenda.NomeAdministradora) {}
};

VX_SOAP_CLASS(TVendaTEFRemoteOut, "VXUVexollTEFWSIntf", TipoPagamento, ValorPago, Hora, NSU, Rede, Acrescimo, Desconto,
              Saque, Confirmada, Autorizacao, ViaCliente, ViaOperador, CodigoBandeira, NomeAdministradora)

}  // namespace vx::payment
