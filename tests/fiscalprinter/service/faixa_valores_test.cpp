// Numbers a printer's field cannot hold, in every driver family, driven as the POS drives the
// service (IVexollECFWS over loopback HTTP) against each family's fake printer: a price or a
// payment wider than its field is refused with -1 and the one text, and no command carrying it
// reaches the printer; the sale goes on afterwards with normal values.
#include <gtest/gtest.h>

#include <functional>

#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_dataregis.h"
#include "support/fake_ecf.h"
#include "support/fake_fiscnet.h"
#include "support/fake_icash.h"
#include "support/fake_mecaf.h"
#include "support/fake_ncr.h"
#include "support/fake_quattro.h"
#include "support/fake_schalter.h"
#include "support/fake_sweda.h"
#include "support/fake_swedastx.h"
#include "support/fake_urano.h"
#include "support/fake_yanco.h"

namespace vx::fiscalprinter::testing {
namespace faixa_valores {

using Liga = std::function<std::unique_ptr<test::ImpressoraFake>()>;

template <class... A>
Liga Fake(std::unique_ptr<test::CodecFake> (*codec)(A...), std::map<std::string, test::RespostaFake> perfil,
          A... a) {
  auto p = std::make_shared<std::map<std::string, test::RespostaFake>>(std::move(perfil));
  return [=] { return std::make_unique<test::ImpressoraFake>(codec(a...), *p); };
}

struct Familia {
  std::string nome;
  std::string modelo;
  Liga liga;
  std::string aliquota;
  std::string forma;
  // A price and a payment one digit past the family's fields of fixed width; empty for a field
  // of free width, which holds them (only an amount past the money limit is refused there).
  std::string preco = "99999999.99";
  std::string pagamento = "9999999999999.99";
  std::function<void(test::ImpressoraFake&)> prepara = {};
};

test::RespostaFake Dados(const std::string& dados) { return test::RespostaCampoFake(dados); }

const std::vector<Familia>& Familias() {
  // Daruma's fakes hold no payment form: "DINHEIRO" at "01" (MFD) or "A" (FS-345).
  const auto dinheiroMFD = [](test::ImpressoraFake& i) { i.Responde("REG126", Dados("DINHEIRO       ")); };
  const auto dinheiroFS345 = [](test::ImpressoraFake& i) {
    std::string ee(997, ' ');
    ee.replace(708, 9, "XDINHEIRO");
    i.Responde("1BEE", Dados(ee));
  };
  static const std::vector<Familia> f = {
      {"Epson", "ecfEpson", Fake(test::CodecEpson, test::PerfilEpsonSaudavel()), "F1", "1"},
      {"EscECF", "ecfEscECF", Fake(test::CodecEscECF, test::PerfilEscECF("EPSON")), "T01", "01", "", ""},
      {"Daruma MFD", "ecfDaruma", Fake(test::CodecDaruma, test::PerfilDarumaMACH1(), true), "F1", "01",
       "99999999.99", "9999999999999.99", dinheiroMFD},
      {"Daruma FS345", "ecfDaruma", Fake(test::CodecDaruma, test::PerfilDarumaFS345(), false), "F1", "A",
       "99999999.99", "9999999999999.99", dinheiroFS345},
      {"Bematech", "ecfBematech", Fake(test::CodecBematech, test::PerfilBematechClassico(), false), "T01", "01"},
      {"Bematech MFD", "ecfBematech", Fake(test::CodecBematech, test::PerfilBematechMFD(), true), "T01", "01"},
      {"Quattro", "ecfQuattro", Fake(test::CodecQuattro, test::PerfilQuattro()), "T01", "01"},
      {"Sweda", "ecfSweda", Fake(test::CodecSweda, test::PerfilSweda('C', "1.2")), "T01", "01"},
      {"DataRegis", "ecfDataRegis", Fake(test::CodecDataRegis, test::PerfilDataRegis05()), "18", "00"},
      {"Urano", "ecfUrano", Fake(test::CodecUrano, test::PerfilUrano()), "18", "00"},
      // Prices of 11 digits and payments of 15.
      {"Mecaf", "ecfMecaf", Fake(test::CodecMecaf, test::PerfilMecaf("V510.00")), "18", "01", "2000000000",
       "200000000000000"},
      {"Schalter", "ecfSchalter", Fake(test::CodecSchalter, test::PerfilSchalter("3.10")), "18", "01"},
      {"NCR", "ecfNCR", Fake(test::CodecNCR, test::PerfilNCR()), "F", "01", "", ""},
      {"FiscNET", "ecfFiscNET", Fake(test::CodecFiscNET, test::PerfilFiscNET()), "T01", "1", "", ""},
      {"SwedaSTX", "ecfSwedaSTX", Fake(test::CodecSwedaSTX, test::PerfilSwedaSTX()), "T01", "01", "", ""},
      {"ICash", "ecfICash", Fake(test::CodecICash, test::PerfilICash()), "T18", "01"},
      {"Yanco", "ecfYanco", Fake(test::CodecYanco, test::PerfilYanco()), "FF", "01"},
  };
  return f;
}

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
