/*
 * Turns the card payment sale record into the value object that is sent over SOAP. Constructing a
 * TVendaTEFRemoteOut from a TVendaTEF copies the payment fields, wraps both receipts in the
 * interface's own array type and passes the three decimals through ValorSOAP. The Traits
 * specialisation and the VX_SOAP_CLASS list describe these types to the SOAP layer. The copy goes
 * one way: nothing here writes back to the record.
 */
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
  // Has to be declared: the converting constructor below suppresses the implicit default one, and
  // inherited constructors do not bring the base's.
  TArrayComprovantes() = default;
  TArrayComprovantes(const std::vector<std::string>& pLinhas) : std::vector<std::string>(pLinhas) {}  // NOLINT
};

}  // namespace vx::payment

namespace vx::platform::soap {

template <>
struct Traits<payment::TArrayComprovantes> {
  static const TypeInfo& Type() {
    // Built on the first call and shared by reference afterwards; only the name and namespace
    // differ from a plain array of strings.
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
  platform::Decimal Acrescimo = platform::Decimal::DeInteiro(0);
  platform::Decimal Desconto = platform::Decimal::DeInteiro(0);
  platform::Decimal Saque = platform::Decimal::DeInteiro(0);
  bool Confirmada = false;
  std::string Autorizacao;
  TArrayComprovantes ViaCliente;
  TArrayComprovantes ViaOperador;
  std::string CodigoBandeira;
  std::string NomeAdministradora;

  TVendaTEFRemoteOut() = default;
  // The POS reads these as xsd:double: the decimal's own digits, and an amount that was no value
  // as NaN rather than its garbled text.
  static platform::Decimal ValorSOAP(const platform::Decimal& pValor) {
    // Only Ilegivel is replaced; an empty decimal or an infinity passes unchanged.
    return pValor.GetTipo() == platform::Decimal::Tipo::Ilegivel ? platform::Decimal::NaN() : pValor;
  }
  // The status, the operation number, the document and the instance stay behind in the record.
  explicit TVendaTEFRemoteOut(const TVendaTEF& pVenda)
      : TipoPagamento(pVenda.TipoPagamento),
        ValorPago(pVenda.ValorPago),
        Hora(pVenda.Hora),
        NSU(pVenda.NSU),
        Rede(pVenda.Rede),
        Acrescimo(ValorSOAP(pVenda.Acrescimo)),
        Desconto(ValorSOAP(pVenda.Desconto)),
        Saque(ValorSOAP(pVenda.Saque)),
        Confirmada(pVenda.Confirmada),
        Autorizacao(pVenda.Autorizacao),
        ViaCliente(pVenda.ViaCliente),
        ViaOperador(pVenda.ViaOperador),
        CodigoBandeira(pVenda.CodigoBandeira),
        NomeAdministradora(pVenda.NomeAdministradora) {}
};

// A new field needs its member, its initialiser above and its name in this list.
VX_SOAP_CLASS(TVendaTEFRemoteOut, "VXUVexollTEFWSIntf", TipoPagamento, ValorPago, Hora, NSU, Rede, Acrescimo, Desconto,
              Saque, Confirmada, Autorizacao, ViaCliente, ViaOperador, CodigoBandeira, NomeAdministradora)

}  // namespace vx::payment
