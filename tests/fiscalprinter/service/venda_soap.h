#pragma once
// A sale as the POS drives it through IVexollECFWS, for the drivers' tests: choose the model,
// port, speed and library folder, activate, then the coupon steps. Each step answers the
// operation's "return" ("1" or "-1"); UltimoErro gives the message of a "-1".
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/registro.h"
#include "fiscalprinter/service/servico_ecf.h"
#include "support/fake_ecf.h"

namespace vx::fiscalprinter::testing {

struct VendaSoap {
  using S = ServicoECF;

  // Zero leaves the speed to the service; an empty folder leaves the library folder unset.
  static std::string Ativa(const std::string& modelo, const std::string& porta, int velocidade = 0,
                           const std::string& pastaDLL = "", int timeOut = 1) {
    for (const auto& [op, params] : std::vector<std::pair<std::string, std::string>>{
             {"ECF_SetModelo", "<Modelo>" + modelo + "</Modelo>"},
             {"ECF_SetPorta", "<Porta>" + porta + "</Porta>"},
             {"ECF_SetVelocidade", "<Velocidade>" + std::to_string(velocidade) + "</Velocidade>"},
             {"ECF_SetTimeOut", "<TimeOut>" + std::to_string(timeOut) + "</TimeOut>"},
             {"ECF_SetPathDLL", "<PathDLL>" + pastaDLL + "</PathDLL>"}}) {
      const std::string r = S::Retorno(op, params);
      if (r != "1") return op + " " + r;
    }
    return S::Retorno("ECF_Ativar");
  }
  static std::string AbreCupom() {
    return S::Retorno("ECF_AbreCupom", "<CPF_CNPJ/><Nome/><Endereco/><ModoPreVenda>false</ModoPreVenda>");
  }
  static std::string VendeItem(const std::string& codigo, const std::string& descricao, const std::string& aliquota,
                               double qtd, double valor) {
    return S::Retorno("ECF_VendeItem", "<Codigo>" + codigo + "</Codigo><Descricao>" + descricao +
                                           "</Descricao><AliquotaICMS>" + aliquota + "</AliquotaICMS><Qtd>" +
                                           std::to_string(qtd) + "</Qtd><ValorUnitario>" + std::to_string(valor) +
                                           "</ValorUnitario><DescontoPorc>0</DescontoPorc><Unidade>UN</Unidade>"
                                           "<TipoDescontoAcrescimo>%</TipoDescontoAcrescimo><DescontoAcrescimo>D"
                                           "</DescontoAcrescimo><CodDepartamento>0</CodDepartamento>");
  }
  static std::string Subtotaliza(double descontoAcrescimo = 0) {
    return S::Retorno("ECF_SubtotalizaCupom", "<DescontoAcrescimo>" + std::to_string(descontoAcrescimo) +
                                                  "</DescontoAcrescimo><MensagemRodape/>");
  }
  static std::string Paga(const std::string& forma, double valor) {
    return S::Retorno("ECF_EfetuaPagamento", "<CodFormaPagto>" + forma + "</CodFormaPagto><Valor>" +
                                                 std::to_string(valor) +
                                                 "</Valor><Observacao/><ImprimeVinculado>false</ImprimeVinculado>");
  }
  static std::string Fecha(const std::string& observacao = "") {
    return S::Retorno("ECF_FechaCupom", "<Observacao>" + observacao + "</Observacao>");
  }
  static std::string Estado() { return S::Retorno("ECF_GetEstado"); }
  static std::string UltimoErro() { return S::UltimoErro(); }
};

// The service with the real drivers registered, and one fake printer whose frames must all
// have been well formed; the wire is printed when the test fails.
class ServicoImpressoraFake : public ServicoECF {
 protected:
  ServicoImpressoraFake(std::unique_ptr<test::CodecFake> codec, std::map<std::string, test::RespostaFake> perfil)
      : impressora(std::move(codec), std::move(perfil)) {}
  void SetUp() override {
    ServicoECF::SetUp();
    RegistraFiscalPrinter();
  }
  void TearDown() override {
    EXPECT_EQ(impressora.Erros(), std::vector<std::string>{});
    if (HasFailure()) std::cerr << "wire:\n" << impressora.FioHex();
    ServicoECF::TearDown();
  }
  // Activates `modelo` on the printer's port as VendaSoap::Ativa does, then takes the pause
  // after each command to 0; the activation's "return".
  std::string AtivaSemPausa(const std::string& modelo, int velocidade = 0, const std::string& pastaDLL = "",
                            int timeOut = 1) {
    const std::string r = VendaSoap::Ativa(modelo, impressora.Porta(), velocidade, pastaDLL, timeOut);
    Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>");
    return r;
  }
  test::ImpressoraFake impressora;
};

// The same with the printer made by each test (one model or generation after another); none
// until the test makes one.
class ServicoImpressorasFake : public ServicoECF {
 protected:
  void SetUp() override {
    ServicoECF::SetUp();
    RegistraFiscalPrinter();
  }
  void TearDown() override {
    if (impressora) {
      EXPECT_EQ(impressora->Erros(), std::vector<std::string>{});
      if (HasFailure()) std::cerr << "wire:\n" << impressora->FioHex();
    }
    ServicoECF::TearDown();
  }
  std::unique_ptr<test::ImpressoraFake> impressora;
};

}  // namespace vx::fiscalprinter::testing
