// Numbers a printer's field cannot hold, in every driver family, driven as the POS drives the
// service (IVexollECFWS over loopback HTTP) against each family's fake printer: a price or a
// payment wider than its field, or of more digits than any field keeps, is refused with -1 and
// the one text naming the POS's own digits and why; a text that is no number is refused with -1
// and the parser's message, never a SOAP fault. No command carrying either reaches the printer;
// the sale goes on afterwards with normal values.
#include <gtest/gtest.h>

#include "fiscalprinter/service/familias_fake.h"
#include "fiscalprinter/service/venda_soap.h"

namespace vx::fiscalprinter::testing {
namespace faixa_valores {

using familias_fake::Familia;
using familias_fake::Familias;

class FaixaValoresECF : public ServicoImpressorasFake {
 protected:
  static std::string Item(const std::string& aliquota, const std::string& qtd, const std::string& valor) {
    return "<Codigo>7891</Codigo><Descricao>ARROZ</Descricao><AliquotaICMS>" + aliquota + "</AliquotaICMS><Qtd>" +
           qtd + "</Qtd><ValorUnitario>" + valor +
           "</ValorUnitario><DescontoPorc>0</DescontoPorc><Unidade>UN</Unidade><TipoDescontoAcrescimo>%"
           "</TipoDescontoAcrescimo><DescontoAcrescimo>D</DescontoAcrescimo><CodDepartamento>0</CodDepartamento>";
  }
  static std::string Pagamento(const std::string& forma, const std::string& valor) {
    return "<CodFormaPagto>" + forma + "</CodFormaPagto><Valor>" + valor +
           "</Valor><Observacao/><ImprimeVinculado>false</ImprimeVinculado>";
  }
  // The operation answers -1 with `erro` as the last error, and the printer got nothing that
  // carries the value: no command at all, or only the reads the driver makes before it writes.
  void RecusaCom(const std::string& operacao, const std::string& params, const std::string& erro,
                 const std::string& marca) {
    const std::vector<std::string> antes = impressora->Codigos();
    EXPECT_EQ(Retorno(operacao, params), "-1") << operacao << " " << params;
    EXPECT_EQ(VendaSoap::UltimoErro(), erro) << operacao << " " << params;
    const std::vector<test::ComandoFake> depois = impressora->Comandos();
    for (size_t i = antes.size(); i < depois.size(); ++i)
      for (const std::string& campo : depois[i].Campos)
        EXPECT_EQ(campo.find(marca), std::string::npos) << "sent: " << depois[i].Codigo << " " << campo;
  }
  // A value out of the field's reach: the refusal names the POS's own text and why.
  void Recusa(const std::string& operacao, const std::string& params, const std::string& texto,
              const std::string& motivo) {
    RecusaCom(operacao, params, "Valor fora da faixa da impressora: " + texto + " (" + motivo + ")", texto.substr(0, 7));
  }
  // A text that is no number: the parser's refusal, with -1, as any other failure.
  void Ilegivel(const std::string& operacao, const std::string& params, const std::string& texto) {
    RecusaCom(operacao, params, "'" + texto + "' não é um valor numérico válido", texto);
  }
};

TEST_F(FaixaValoresECF, EveryFamilyRefusesAPriceOrPaymentWiderThanItsField) {
  for (const Familia& f : Familias()) {
    SCOPED_TRACE(f.nome);
    impressora = f.liga();
    if (f.prepara) f.prepara(*impressora);
    ASSERT_EQ(VendaSoap::Ativa(f.modelo, impressora->Porta(), 0, "", 5), "1") << VendaSoap::UltimoErro();
    Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>");
    ASSERT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
    const std::string cabe = "mais dígitos do que o campo tem", limite = "além do limite monetário",
                      casas = "mais casas decimais do que o campo tem";
    // Epson's price and payment are binary integers of the printer.
    const std::string largo = f.nome == "Epson" ? "além do limite do campo" : cabe;
    if (!f.preco.empty()) Recusa("ECF_VendeItem", Item(f.aliquota, "1", f.preco), f.preco, largo);
    Recusa("ECF_VendeItem", Item(f.aliquota, "1", "1e20"), "100000000000000000000", limite);
    Recusa("ECF_VendeItem", Item(f.aliquota, "1", "999999999999999999.99"), "999999999999999999.99", limite);
    // More digits than any field keeps: the POS's own text, not the double it came nearest to.
    Recusa("ECF_VendeItem", Item(f.aliquota, "1", "12345678.123456789"), "12345678.123456789", casas);
    Recusa("ECF_VendeItem", Item(f.aliquota, "1.0000000000000001", "2"), "1.0000000000000001", casas);
    for (const std::string t : {"--1", "1,50", "12a"}) {
      Ilegivel("ECF_VendeItem", Item(f.aliquota, "1", t), t);
      Ilegivel("ECF_VendeItem", Item(f.aliquota, t, "2"), t);
    }
    EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", f.aliquota, 1, 2), "1") << VendaSoap::UltimoErro();
    for (const std::string t : {"--1", "1,50", "12a"})
      Ilegivel("ECF_SubtotalizaCupom", "<DescontoAcrescimo>" + t + "</DescontoAcrescimo><MensagemRodape/>", t);
    EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
    Recusa("ECF_EfetuaPagamento", Pagamento(f.forma, "1e20"), "100000000000000000000", limite);
    if (!f.pagamento.empty()) Recusa("ECF_EfetuaPagamento", Pagamento(f.forma, f.pagamento), f.pagamento, largo);
    Recusa("ECF_EfetuaPagamento", Pagamento(f.forma, "12345678.123456789"), "12345678.123456789", casas);
    for (const std::string t : {"--1", "1,50", "12a"}) Ilegivel("ECF_EfetuaPagamento", Pagamento(f.forma, t), t);
    EXPECT_EQ(Retorno("ECF_Desativar"), "1");
    if (HasFailure()) std::cerr << "wire (" << f.nome << "):\n" << impressora->FioHex();
    impressora.reset();
  }
}

}  // namespace faixa_valores
}  // namespace vx::fiscalprinter::testing
