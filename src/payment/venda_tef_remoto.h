#pragma once
// The SOAP copy of the card payment sale record.
#include <string>
#include <vector>

#include "payment/venda_tef.h"
#include "platform/currency.h"
#include "platform/datetime.h"
#include "platform/soap/types.h"

namespace vx::payment {

// The receipt lines, a named array type of the interface's own.
struct TArrayComprovantes : std::vector<std::string> {
  using std::vector<std::string>::vector;
  TArrayComprovantes() = default;
  TArrayComprovantes(const std::vector<std::string>& pLinhas) : std::vector<std::string>(pLinhas) {}  // NOLINT
};

}  // namespace vx::payment

namespace vx::platform::soap {

template <>
struct Traits<payment::TArrayComprovantes> {
  static const TypeInfo& Type() {
    static const TypeInfo info = [] {
      TypeInfo t = detail::MakeArray(&TypeOf<std::string>);
      t.Name = "TArrayComprovantes";
      t.Namespace = "urn:VXUVexollTEFWSIntf";
      return t;
    }();
    return info;
  }
  static payment::TArrayComprovantes Read(const Value& value) {
    return payment::TArrayComprovantes(Traits<std::vector<std::string>>::Read(value));
  }
  static Value Write(const payment::TArrayComprovantes& value) { return Traits<std::vector<std::string>>::Write(value); }
};

}  // namespace vx::platform::soap

namespace vx::payment {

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
