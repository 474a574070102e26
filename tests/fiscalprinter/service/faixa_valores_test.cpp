// Numbers a printer's field cannot hold, in every driver family, driven as the POS drives the
// service (IVexollECFWS over loopback HTTP) against each family's fake printer: a price or a
// payment wider than its field is refused with -1 and the one text, and no command carrying it
// reaches the printer; the sale goes on afterwards with normal values.
#include <gtest/gtest.h>

#include "fiscalprinter/service/familias_fake.h"
#include "fiscalprinter/service/venda_soap.h"

namespace vx::fiscalprinter::testing {
namespace faixa_valores {

using familias_fake::Familia;
using familias_fake::Familias;

// The value as the program writes it: "," for the decimal point.
std::string Texto(std::string v) {
  for (char& ch : v)
    if (ch == '.') ch = ',';
  return v;
}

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
  // The operation answers -1 with the refusal naming `texto`, and the printer got nothing that
  // carries the value: no command at all, or only the reads the driver makes before it writes.
  void Recusa(const std::string& operacao, const std::string& params, const std::string& texto) {
    const std::vector<std::string> antes = impressora->Codigos();
    EXPECT_EQ(Retorno(operacao, params), "-1") << operacao << " " << params;
    EXPECT_EQ(VendaSoap::UltimoErro(), "Valor fora da faixa da impressora: " + texto) << operacao << " " << params;
    // The value's leading digits, when it has them, are nowhere on the wire.
    if (texto.find('E') != std::string::npos) return;
    const std::string marca = texto.substr(0, 7);
    const std::vector<test::ComandoFake> depois = impressora->Comandos();
    for (size_t i = antes.size(); i < depois.size(); ++i)
      for (const std::string& campo : depois[i].Campos)
        EXPECT_EQ(campo.find(marca), std::string::npos) << "sent: " << depois[i].Codigo << " " << campo;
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
    if (!f.preco.empty()) Recusa("ECF_VendeItem", Item(f.aliquota, "1", f.preco), Texto(f.preco));
    Recusa("ECF_VendeItem", Item(f.aliquota, "1", "1e20"), "1E20");
    Recusa("ECF_VendeItem", Item(f.aliquota, "1", "999999999999999999.99"), "1E18");
    EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", f.aliquota, 1, 2), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
    Recusa("ECF_EfetuaPagamento", Pagamento(f.forma, "1e20"), "1E20");
    if (!f.pagamento.empty()) Recusa("ECF_EfetuaPagamento", Pagamento(f.forma, f.pagamento), Texto(f.pagamento));
    EXPECT_EQ(Retorno("ECF_Desativar"), "1");
    if (HasFailure()) std::cerr << "wire (" << f.nome << "):\n" << impressora->FioHex();
    impressora.reset();
  }
}

}  // namespace faixa_valores
}  // namespace vx::fiscalprinter::testing
