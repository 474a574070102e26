// The NCR driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake NCR printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <clocale>

#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_ncr.h"

namespace vx::fiscalprinter::testing {
namespace ncr_servico {

using test::CamposNCR;
using test::ErroNCR;

// Runs sales, readings and failures through the service and checks which commands reach the fake
// printer, field by field. A test notes how many commands the printer has received, makes its
// calls, and passes that count to Comandos, which returns the later ones as text without the
// polling. Failures are staged by queuing a one-time reply for a command code before the call that
// sends it. NcrLocale changes the locale of the whole process, so it must live as long as the test
// that needs it.
class ServicoNCR : public ServicoImpressoraFake {
 protected:
  ServicoNCR() : ServicoImpressoraFake(test::CodecNCR(), test::PerfilNCR()) {}
  std::string Ativa() { return AtivaSemPausa("ecfNCR"); }
  // "code:param|param" of the commands since `desde`, the state and table readings left out.
  std::vector<std::string> Comandos(size_t desde) const {
    // Commands with these codes are dropped wherever they occur, so the expected lists do not
    // depend on how often the driver polls. A test that cares about one of them cannot see it
    // through Comandos.
    static const std::vector<std::string> leituras = {"65", "60", "64", "12", "160", "161", "72", "167",
                                                      "168", "169", "166", "163", "164", "165", "162"};
    std::vector<std::string> r;
    const auto cmds = impressora.Comandos();
    // The starting index counts all received commands, readings included, so it must come from
    // impressora.Comandos().size() and not from the size of a filtered list.
    for (size_t i = desde; i < cmds.size(); ++i) {
      // A code may carry a suffix after a bar, such as "70|95"; only the part before it is
      // compared and shown.
      const std::string codigo = cmds[i].Codigo.substr(0, cmds[i].Codigo.find('|'));
      if (std::find(leituras.begin(), leituras.end(), codigo) != leituras.end()) continue;
      std::string e = codigo + ":";
      // An empty last field leaves a trailing bar, as in "42:01|1|14,6|".
      for (size_t j = 0; j < cmds[i].Campos.size(); ++j) e += (j ? "|" : "") + cmds[i].Campos[j];
      r.push_back(e);
    }
    return r;
  }
};

// The machine's locale for the test's span.
struct NcrLocale {
  // The old name is copied before the change, because setlocale may reuse the buffer it returns.
  // This relies on antes being declared before ok. An unavailable locale gives a null pointer,
  // hence ok is false.
  explicit NcrLocale(const char* nome) : antes(std::setlocale(LC_ALL, nullptr)), ok(std::setlocale(LC_ALL, nome)) {}
  ~NcrLocale() { std::setlocale(LC_ALL, antes.c_str()); }
  std::string antes;
  bool ok;
};

TEST_F(ServicoNCR, ASaleUnderAMachineLocaleWithADecimalPoint) {
  const NcrLocale local("C.UTF-8");
  ASSERT_TRUE(local.ok);
  // Without a decimal point in the locale the test would prove nothing: the commas expected below
  // must come from the driver.
  ASSERT_EQ(std::localeconv()->decimal_point, std::string("."));
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  // Taken after activation, to leave its commands out.
  const size_t desde = impressora.Comandos().size();
  EXPECT_EQ(Retorno("ECF_AbreCupom", "<CPF_CNPJ>11144477735</CPF_CNPJ><Nome>FULANO</Nome><Endereco>RUA A, 1"
                                     "</Endereco><ModoPreVenda>false</ModoPreVenda>"),
            "1")
      << UltimoErro();
  // 0.333 x 3 = 0.999 goes out as 0,99: the item's total is cut, not rounded.
  EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", "F", 0.333, 3), "1") << UltimoErro();
  // Ten per cent of 12.34 is 1.234, sent as 1,23 in a command of its own after the item. T02 picks
  // the second rate of the printer's table, 18,00.
  EXPECT_EQ(Retorno("ECF_VendeItem", "<Codigo>7892</Codigo><Descricao>FEIJAO</Descricao><AliquotaICMS>T02"
                                     "</AliquotaICMS><Qtd>1</Qtd><ValorUnitario>12.34</ValorUnitario><DescontoPorc>10"
                                     "</DescontoPorc><Unidade>KG</Unidade><TipoDescontoAcrescimo>%"
                                     "</TipoDescontoAcrescimo><DescontoAcrescimo>D</DescontoAcrescimo>"
                                     "<CodDepartamento>0</CodDepartamento>"),
            "1")
      << UltimoErro();
  EXPECT_EQ(VendaSoap::VendeItem("7893", "SAL", "N", 1, 2), "1") << UltimoErro();
  EXPECT_EQ(VendaSoap::Subtotaliza(-0.5), "1") << UltimoErro();
  // The items come to 0,99 + 11,11 + 2,00 = 14,10, less the 0,50 discount 13,60, so this pays 1,00
  // more than is due.
  EXPECT_EQ(VendaSoap::Paga("01", 14.6), "1") << UltimoErro();
  EXPECT_EQ(VendaSoap::Fecha("PRIMEIRA LINHA&#13;&#10;SEGUNDA LINHA&#13;&#10;TERCEIRA LINHA"), "1") << UltimoErro();
  // The customer given at the opening is sent only after the payment, in 207, and the third line
  // of the closing message is not sent.
  EXPECT_EQ(Comandos(desde),
            (std::vector<std::string>{"21:4", "30:7891|ARROZ|0,333|UN|3|0,99|3|0,00",
                                      "30:7892|FEIJAO|1|KG|12,34|12,34|1|18,00", "31:0|1,23",
                                      "30:7893|SAL|1|UN|2|2|4|0,00", "38:0,5", "36:", "42:01|1|14,6|",
                                      "207:11144477735|FULANO|RUA A, 1|", "233:PRIMEIRA LINHA|SEGUNDA LINHA", "22:"}));
}

// An item discount by value goes as the POS wrote it, in its shortest form: the printer's
// parameters carry a number's own digits, not four decimals of it.
TEST_F(ServicoNCR, AnItemDiscountByValueIsTheValueItself) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(VendaSoap::AbreCupom(), "1") << UltimoErro();
  // The smallest value also checks that no exponent form reaches the printer. All four items go
  // into the same open receipt.
  for (const auto& [valor, enviado] : std::vector<std::pair<std::string, std::string>>{
           {"1.23456", "1,23456"}, {"0.010382", "0,010382"}, {"2.5", "2,5"}, {"0.00001", "0,00001"}}) {
    const size_t desde = impressora.Comandos().size();
    EXPECT_EQ(Retorno("ECF_VendeItem", "<Codigo>7892</Codigo><Descricao>FEIJAO</Descricao><AliquotaICMS>F"
                                       "</AliquotaICMS><Qtd>1</Qtd><ValorUnitario>12.34</ValorUnitario><DescontoPorc>" +
                                           valor +
                                           "</DescontoPorc><Unidade>KG</Unidade><TipoDescontoAcrescimo>$"
                                           "</TipoDescontoAcrescimo><DescontoAcrescimo>D</DescontoAcrescimo>"
                                           "<CodDepartamento>0</CodDepartamento>"),
              "1")
        << UltimoErro();
    EXPECT_EQ(Comandos(desde),
              (std::vector<std::string>{"30:7892|FEIJAO|1|KG|12,34|12,34|3|0,00", "31:0|" + enviado}))
        << valor;
  }
}

TEST_F(ServicoNCR, PrinterErrorsActivationAndTables) {
  // The reply serves one command only: the first activation fails on it and leaves the driver
  // inactive, and the second one succeeds.
  impressora.RespondeUmaVez("63", CamposNCR({"1"}));
  EXPECT_EQ(Ativa(), "-1");
  EXPECT_EQ(UltimoErro(), "Erro inicializando a impressora NCR 7167/7197");
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "0");
  ASSERT_EQ(Ativa(), "1") << UltimoErro();

  size_t desde = impressora.Comandos().size();
  EXPECT_EQ(Retorno("ECF_LeituraX"), "1") << UltimoErro();
  EXPECT_EQ(Comandos(desde), std::vector<std::string>{"19:"});

  struct Caso {
    std::string codigo, retorno, operacao, parametros, resultado, fimDoErro;
  };
  // Error 012/015 when closing a report counts as success, unlike the other two. For 040/001 the
  // message ends after the dash, with no description.
  const Caso casos[] = {
      {"17", "009/255", "ECF_ReducaoZ", "<date>15/03/2024 12:00:00</date>", "-1",
       "Erro: 009/255 - Já foi realizada uma Redução Z na data corrente."},
      {"206", "040/001", "ECF_AbreGaveta", "", "-1", "Erro: 040/001 - "},
      {"22", "012/015", "ECF_FechaRelatorio", "", "1", ""},
  };
  for (const auto& c : casos) {
    impressora.RespondeUmaVez(c.codigo, ErroNCR(c.retorno));
    EXPECT_EQ(Retorno(c.operacao, c.parametros), c.resultado) << c.operacao << " " << UltimoErro();
    if (!c.fimDoErro.empty()) {
      const std::string erro = UltimoErro();
      // Compares only the end of the message; the min keeps the subtraction from wrapping when the
      // message is shorter than expected.
      EXPECT_EQ(erro.substr(erro.size() - std::min(erro.size(), c.fimDoErro.size())), c.fimDoErro) << erro;
    }
  }
  // The same 012/015 on these two readings must give zero, not a failure. The calls pass 9 in, so
  // a "0" cannot be the input handed back.
  impressora.RespondeUmaVez("70|95", ErroNCR("012/015"));
  impressora.RespondeUmaVez("70|98", ErroNCR("012/015"));
  EXPECT_EQ(Saida(Chama("ECF_GetSubTotal", "<SubTotal>9</SubTotal>"), "ECF_GetSubTotal", "SubTotal"), "0");
  EXPECT_EQ(Saida(Chama("ECF_GetTotalPago", "<TotalPago>9</TotalPago>"), "ECF_GetTotalPago", "TotalPago"), "0");

  EXPECT_EQ(Saida(Chama("ECF_GetAliquotasStr", "<Buffer/>"), "ECF_GetAliquotasStr", "Buffer"),
            "  01 T5,00|  02 T18,00|");
  // A "0" in this reply makes the driver refuse the cancellation with a message of its own.
  impressora.RespondeUmaVez("68", CamposNCR({"0"}));
  EXPECT_EQ(Retorno("ECF_CancelaCupom", "<NumCOOCancelar>0</NumCOOCancelar>"), "-1");
  EXPECT_EQ(UltimoErro(), "Não existe documento para ser cancelado.");
}

}  // namespace ncr_servico
}  // namespace vx::fiscalprinter::testing
