// The Mecaf driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake Mecaf printer (a newer model) on a pseudo-terminal.
#include <gtest/gtest.h>

#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_mecaf.h"

namespace vx::fiscalprinter::testing {
namespace mecaf_servico {

// Checks the exact command texts the driver builds for sales, reports and cheques, and how it
// reads the printer's registers back. A test activates the service, notes the length of the
// command log, runs SOAP operations and compares what was added. The two fixtures differ in the
// firmware profile they give the fake, which decides whether a price with three decimals is
// accepted. Register replies staged for one use let a single test feed blanks and then bad digits
// to the same operation.
class ServicoMecaf : public ServicoImpressoraFake {
 protected:
  ServicoMecaf() : ServicoImpressoraFake(test::CodecMecaf(), test::PerfilMecaf("V510.00")) {}
  std::string Ativa() { return AtivaSemPausa("ecfMecaf"); }
  // The texts of the commands since `desde`, status and register queries left out.
  std::vector<std::string> Comandos(size_t desde) const {
    std::vector<std::string> r;
    const auto cmds = impressora.Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo != "32" && cmds[i].Codigo.rfind("34M", 0) != 0) r.push_back(cmds[i].Codigo + cmds[i].Campos[0]);
    return r;
  }
};

TEST_F(ServicoMecaf, AWholeSaleOnTheNewerModel) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  const size_t antes = impressora.Comandos().size();
  EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  // 1.5 x 2.34 = 3.51, the amount paid below.
  EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", "18", 1.5, 2.34), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Paga("01", 3.51), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Fecha("VOLTE SEMPRE"), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Estado(), "estLivre") << VendaSoap::UltimoErro();

  auto cmds = Comandos(antes);
  // The rates are loaded for the item's tax code.
  EXPECT_EQ(std::erase(cmds, "30"), 1u);
  ASSERT_GE(cmds.size(), 5u);
  EXPECT_EQ(cmds[0], "10");
  // After 11G come seven digits of quantity with three decimals, 0001500 for 1.5, then eleven
  // digits of price in cents, 00000000234 for 2.34. The tax code starts right after them, at
  // offset 21.
  EXPECT_EQ(cmds[1].substr(0, 21), "11G000150000000000234");
  EXPECT_EQ(cmds[1].substr(21, 3), "T00");
  EXPECT_EQ(cmds[2], "06&000000000000000");
  // Payment form 01 is followed by fifteen digits in cents: 351 for 3.51.
  EXPECT_EQ(cmds[3], "0701000000000000351");
  // The message of 12 characters is padded with 28 spaces to 40, and the line feed makes the 41
  // announced as 041.
  EXPECT_EQ(cmds[4], "08S041VOLTE SEMPRE" + std::string(28, ' ') + "\n");
}

// The older models take a price in cents alone: a price of mills is refused with nothing sent,
// never billed rounded; the newer ones take it in their form of mills.
class ServicoMecaf301 : public ServicoImpressoraFake {
 protected:
  ServicoMecaf301() : ServicoImpressoraFake(test::CodecMecaf(), test::PerfilMecaf("V301.00")) {}
};

TEST_F(ServicoMecaf301, APriceOfMillsIsRefusedWhole) {
  ASSERT_EQ(AtivaSemPausa("ecfMecaf"), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  // Three decimals in each price; the last would become 1000000.00 if it were rounded to cents.
  for (const double preco : {0.016, 0.723, 999999.998}) {
    const size_t antes = impressora.Comandos().size();
    EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", "18", 1, preco), "-1") << preco;
    EXPECT_EQ(VendaSoap::UltimoErro().rfind("Valor fora da faixa da impressora: ", 0), 0u) << VendaSoap::UltimoErro();
    EXPECT_NE(VendaSoap::UltimoErro().find("(mais casas decimais do que o campo tem)"), std::string::npos);
    const auto cmds = impressora.Comandos();
    // Reads the log directly and looks for the item command's prefix, so other commands the driver
    // may send while trying are tolerated.
    for (size_t i = antes; i < cmds.size(); ++i) EXPECT_NE(cmds[i].Codigo.rfind("11", 0), 0u) << preco;
  }
  const size_t antes = impressora.Comandos().size();
  // The cupom opened before the refusals must still accept an item priced in whole cents.
  EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", "18", 1, 0.72), "1") << VendaSoap::UltimoErro();
  // Without this flag the loop would pass even if no item command had been sent.
  bool vendeu = false;
  const auto cmds = impressora.Comandos();
  for (size_t i = antes; i < cmds.size(); ++i) {
    const auto& c = cmds[i];
    if (c.Codigo.rfind("11", 0) == 0) {
      vendeu = true;
      std::string texto = c.Codigo;
      // The code and the fields are joined before searching, so the check does not depend on how
      // the fake splits the command. The eleven digits are 0.72 in cents.
      for (const std::string& campo : c.Campos) texto += campo;
      EXPECT_NE(texto.find("00000000072"), std::string::npos) << texto;
    }
  }
  EXPECT_TRUE(vendeu);
}

TEST_F(ServicoMecaf, ReportsChequesTablesAndCountersOverSoap) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  size_t antes = impressora.Comandos().size();
  // Run in this order, which the list of codes below depends on.
  const std::pair<std::string, std::string> operacoes[] = {
      {"ECF_RelatorioGerencial", "<linhas><item>TOTAL</item></linhas><Vias>1</Vias><Indice>0</Indice>"},
      {"ECF_ProgramaAliquota", "<Aliquota>7</Aliquota><Tipo>s</Tipo>"},
      {"ECF_ImprimeCheque",
       "<Banco>1</Banco><Valor>12.5</Valor><Favorecido>JOSE</Favorecido><Cidade>SP</Cidade><Data>14/12/2026</Data>"
       "<Observacao/>"},
      {"ECF_AbreGaveta", ""},
      {"ECF_LeituraX", ""},
      {"ECF_ReducaoZ", "<date>14/12/2026 23:10:00</date>"},
  };
  for (const auto& [op, params] : operacoes) EXPECT_EQ(Retorno(op, params), "1") << op << ": " << VendaSoap::UltimoErro();
  std::vector<std::string> codigos;
  // Three characters identify a command and leave out its dates, texts and amounts; the command 30
  // has just two.
  for (const auto& c : Comandos(antes)) codigos.push_back(c.substr(0, std::min<size_t>(c.size(), 3)));
  // Six operations give nine commands, so some need more than one. The fourth, 460, is then
  // compared whole because the cut hides its arguments.
  EXPECT_EQ(codigos, (std::vector<std::string>{"151", "260", "30", "460", "011", "02$", "240", "150", "160"}));
  EXPECT_EQ(Comandos(antes)[3], "46020700001");

  impressora.Responde("34M96", test::DadosMecaf("000000000001000"));
  // The minus sign trails the digits. With 10.00 in register 96 and 2.50- in 97, the total paid is
  // 7.5.
  impressora.Responde("34M97", test::DadosMecaf("000000000000250-"));
  EXPECT_EQ(Saida(Chama("ECF_GetTotalPago", "<TotalPago>0</TotalPago>"), "ECF_GetTotalPago", "TotalPago"), "7.5");
  EXPECT_EQ(Saida(Chama("ECF_GetNumCupom", "<Buffer/>"), "ECF_GetNumCupom", "Buffer"), "000123");
}

// A totaliser of the day the printer has not used yet answers blanks: it reads 0. The grand
// total and the gross sales stay strict (the Z data and the fiscal files are built on them), and
// letters in a totaliser are no total.
TEST_F(ServicoMecaf, UnusedTotalisersReadZeroTheGrandTotalsStayStrict) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  const std::pair<std::string, std::string> totalizadores[] = {
      {"32", "ECF_GetTotalIsencao"},   {"33", "ECF_GetTotalNaoTributado"},
      {"34", "ECF_GetTotalSubstituicaoTributaria"}, {"36", "ECF_GetTotalDescontos"},
      {"37", "ECF_GetTotalAcrescimos"}, {"38", "ECF_GetTotalCancelamentos"},
      {"87", "ECF_GetTotalDescontosISSQN"}};
  for (const auto& [registro, op] : totalizadores) {
    SCOPED_TRACE(op);
    // Dropping the seven characters of ECF_Get leaves the name of the operation's parameter, such
    // as TotalIsencao.
    const std::string campo = op.substr(7);
    // Sends 5 so that the expected 0 can come only from the blank register, not from the caller's
    // value.
    const std::string params = "<" + campo + ">5</" + campo + ">";
    impressora.RespondeUmaVez("34M" + registro, test::DadosMecaf(std::string(45, ' ')));
    const std::string r = Chama(op, params);
    EXPECT_EQ(Saida(r, op), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(Saida(r, op, campo), "0");
    // Fifteen characters plus thirty zeros keep the 45 of the blank reply, so the letter, not the
    // length, causes the refusal. The error must name the register.
    impressora.RespondeUmaVez("34M" + registro, test::DadosMecaf("0000000001234X5" + std::string(30, '0')));
    EXPECT_EQ(Retorno(op, params), "-1");
    EXPECT_NE(VendaSoap::UltimoErro().find("Resposta do ECF inválida (registrador " + registro), std::string::npos)
        << VendaSoap::UltimoErro();
  }
  // The first pair spells out its type so that the braced list has one to deduce; the second pair
  // converts to it.
  for (const auto& [registro, op] : {std::pair<std::string, std::string>{"39", "ECF_GetGrandeTotal"},
                                     {"40", "ECF_GetVendaBruta"}}) {
    const std::string campo = op.substr(7);
    // Blanks that read as zero in the loop above must here give -1 and an error naming the
    // register.
    impressora.RespondeUmaVez("34M" + registro, test::DadosMecaf(std::string(19, ' ')));
    EXPECT_EQ(Retorno(op, "<" + campo + ">0</" + campo + ">"), "-1") << op;
    EXPECT_NE(VendaSoap::UltimoErro().find("Resposta do ECF inválida (registrador " + registro), std::string::npos)
        << VendaSoap::UltimoErro();
  }
}

}  // namespace mecaf_servico
}  // namespace vx::fiscalprinter::testing
