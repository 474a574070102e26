// The Schalter driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer
// played by the fake Schalter printer (firmware 3.10) on a pseudo-terminal.
#include <gtest/gtest.h>

#include "core/operador.h"
#include "fiscalprinter/service/venda_soap.h"
#include "platform/text.h"
#include "support/fake_schalter.h"

namespace vx::fiscalprinter::testing {
namespace schalter_servico {

// Drives a whole sale, a refused discount, table programming, readings and recovery through the
// SOAP service, then checks the exact commands the fake printer received. Each test activates the
// driver first, since the calls after it need a working printer. It then notes how many commands
// have arrived, makes its calls and compares what Comandos returns from that mark on. The fixture
// also stands in for the operator, answering yes to each question and keeping its text.
class ServicoSchalter : public ServicoImpressoraFake {
 protected:
  ServicoSchalter() : ServicoImpressoraFake(test::CodecSchalter(), test::PerfilSchalter("3.10")) {}
  void SetUp() override {
    ServicoImpressoraFake::SetUp();
    core::OperadorPergunta().Set([this](const std::string& texto, const std::string&, core::TOperadorBotoes) {
      perguntas.push_back(texto);
      return core::TOperadorResposta::orSim;
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it is removed before the fixture goes away; a question
    // asked later would otherwise write into a destroyed vector.
    core::OperadorPergunta().Reset();
    ServicoImpressoraFake::TearDown();
  }
  std::string Ativa() { return AtivaSemPausa("ecfSchalter"); }
  // Code and data (hexadecimal) of the commands since `desde`, queries and text lines left out.
  std::vector<std::string> Comandos(size_t desde) const {
    std::vector<std::string> r;
    const auto cmds = impressora.Comandos();
    for (size_t i = desde; i < cmds.size(); ++i) {
      const std::string& c = cmds[i].Codigo;
      // Four-character codes starting with E, such as E203 or E700, are dropped by the last
      // condition. EC has two characters and is not in the list, so it stays and the expected
      // sequences must include it.
      if (c == "DF" || c == "6E" || c == "E0" || c == "E4" || c == "E8" || c == "12" || (c.size() == 4 && c[0] == 'E'))
        continue;
      // Only the first field is kept, so a difference in a later field of a command goes unnoticed
      // here.
      r.push_back(c + " " + platform::BytesToHex(cmds[i].Campos[0]));
    }
    return r;
  }
  std::vector<std::string> perguntas;
};

TEST_F(ServicoSchalter, AWholeSaleOnFirmware310) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  const size_t antes = impressora.Comandos().size();
  EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::VendeItem("7891", "AÇÚCAR", "18", 1.5, 1.5), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Paga("01", 2.25), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Fecha(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Estado(), "estLivre") << VendaSoap::UltimoErro();

  const auto cmds = Comandos(antes);
  std::vector<std::string> codigos;
  for (const auto& c : cmds) codigos.push_back(c.substr(0, 2));
  EXPECT_EQ(codigos, (std::vector<std::string>{"01", "D0", "D1", "D5", "06", "EC"}));
  // The comparison above lets the test continue after a mismatch; this one stops it before cmds is
  // indexed past its end.
  ASSERT_EQ(cmds.size(), 6u);
  EXPECT_EQ(cmds[0], "01 92");
  std::string item;
  // The raw field is needed here, not the hexadecimal form. The search covers the whole run and
  // keeps the last D0, which is enough because one item is sold.
  for (const auto& c : impressora.Comandos())
    if (c.Codigo == "D0") item = c.Campos[0];
  const std::string fim = "00001,5xUN" + std::string(9, ' ') + "2000000150" + "00";
  // fim is 31 characters long, so this also keeps substr(18, 6) in range, and the subtraction
  // below cannot wrap around.
  ASSERT_GE(item.size(), fim.size());
  // The description goes in the printer's code page, Windows-1252.
  EXPECT_EQ(platform::BytesToHex(item.substr(18, 6)), platform::BytesToHex("A\xC7\xDA" "CAR"));
  EXPECT_EQ(item.substr(item.size() - fim.size()), fim);
  EXPECT_EQ(cmds[2], "D1 20");
  // The explicit length 3 keeps the zero bytes, which would otherwise end the literal at once. The
  // payment of 2.25 goes as ten digits of cents, 0000000225, and equals 1.5 × 1.5.
  EXPECT_EQ(cmds[3], "D5 " + platform::BytesToHex(std::string("\x00\x00\x00", 3) + std::string(10, ' ') + "01" + "0000000225"));
  EXPECT_EQ(cmds[4].substr(0, 7), "06 2020");
}

// A subtotal whose discount the printer's field cannot hold is refused before the subtotal
// goes: the coupon stays open for items, and a discount that fits then closes it.
TEST_F(ServicoSchalter, ASubtotalWhoseDiscountCannotGoSendsNothing) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", "18", 1, 2), "1") << VendaSoap::UltimoErro();
  for (const char* valor : {"-100000000", "100000000", "-12345678901"}) {
    const size_t antes = impressora.Comandos().size();
    EXPECT_EQ(Retorno("ECF_SubtotalizaCupom",
                      std::string("<DescontoAcrescimo>") + valor + "</DescontoAcrescimo><MensagemRodape/>"),
              "-1")
        << valor;
    // Searching backwards from position 0 matches only a prefix, so the rest of the message may
    // vary.
    EXPECT_EQ(VendaSoap::UltimoErro().rfind("Valor fora da faixa da impressora: ", 0), 0u) << VendaSoap::UltimoErro();
    EXPECT_EQ(Comandos(antes), std::vector<std::string>{}) << valor;
  }
  const size_t antes = impressora.Comandos().size();
  // The coupon is still the one opened before the refusals, so this also shows that they left it
  // usable.
  EXPECT_EQ(VendaSoap::Subtotaliza(-0.5), "1") << VendaSoap::UltimoErro();
  const auto cmds = Comandos(antes);
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0], "D1 20");
  EXPECT_EQ(cmds[1].substr(0, 2), "D9");
}

TEST_F(ServicoSchalter, TablesReadingsCountersAndRepairOverSoap) {
  // The card form has a receipt kind for its linked receipts.
  impressora.Responde("E300", test::RespostaFake{{test::DadosSchalter(
                                  124, {{4, "S"}, {5, "CARTAO VINC"}, {30, "S"}, {31, "01"}})}});
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  size_t antes = impressora.Comandos().size();
  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>12</Aliquota><Tipo>T</Tipo>"), "1") << UltimoErro();
  // The rate travels with two decimals and no separator: 12 becomes 1200, after position 02 and
  // kind T.
  EXPECT_EQ(Comandos(antes), std::vector<std::string>{"22 " + platform::BytesToHex("02T1200")});

  impressora.Responde("E203", test::RespostaFake{{test::DadosSchalter(48, {{4, "S"}, {5, "S"}, {6, "TICKET"}})}});
  antes = impressora.Comandos().size();
  EXPECT_EQ(Retorno("ECF_ProgramaComprovanteNaoFiscal", "<Descricao>TROCA</Descricao><Tipo>V03</Tipo><Posicao/>"),
            "1")
      << UltimoErro();
  // The count runs from the start of the test, so it covers the rate programming as well.
  EXPECT_EQ(perguntas.size(), 1u);
  // TROCA is padded with 35 spaces to 40 characters. The empty Posicao ends up as 01, and the 03
  // of V03 closes the field.
  EXPECT_EQ(Comandos(antes), std::vector<std::string>{"23 " + platform::BytesToHex("01TROCA" + std::string(35, ' ') +
                                                                                   "NNNNS03")});

  EXPECT_EQ(Saida(Chama("ECF_GetNumCupom", "<Buffer/>"), "ECF_GetNumCupom", "Buffer"), "000124");
  EXPECT_EQ(Saida(Chama("ECF_GetNumCRZ", "<Buffer/>"), "ECF_GetNumCRZ", "Buffer"), "0010");

  antes = impressora.Comandos().size();
  EXPECT_EQ(Retorno("ECF_LeituraX"), "1") << UltimoErro();
  EXPECT_EQ(Retorno("ECF_ReducaoZ", "<date>15/03/2024 12:00:00</date>"), "1") << UltimoErro();
  // The first field of the reduction is eight spaces even though the call passes a date. 313037 is
  // the text 107 in hexadecimal.
  EXPECT_EQ(Comandos(antes), (std::vector<std::string>{"14 " + platform::BytesToHex(std::string(8, ' ')), "EC 313037",
                                                       "13 " + platform::BytesToHex(std::string(8, ' ')), "EC 313037"}));
  // The counters are read again after the reduction.
  impressora.Responde("12", test::RespostaFake{{test::DadosSchalter(748, {{4, "ABCD"}})}});
  // A remembered counter would still give 0010 as above; the failure shows that the new answer to
  // command 12 was read.
  EXPECT_EQ(Saida(Chama("ECF_GetNumCRZ", "<Buffer/>"), "ECF_GetNumCRZ"), "-1");

  test::RespostaFake memoria;
  memoria.Campos = {"MEMORIA FISCAL\nZ 0001"};
  impressora.Responde("15", memoria);
  const std::string r = Chama("ECF_LeituraMemoriaFiscalSerialReducao",
                              "<ReducaoInicial>1</ReducaoInicial><ReducaoFinal>1</ReducaoFinal>"
                              "<Simplificada>false</Simplificada><Buffer/>");
  // The result and the Buffer are taken from the same answer, so the reading runs once.
  EXPECT_EQ(Saida(r, "ECF_LeituraMemoriaFiscalSerialReducao"), "1") << UltimoErro();
  EXPECT_NE(Saida(r, "ECF_LeituraMemoriaFiscalSerialReducao", "Buffer").find("MEMORIA FISCAL"), std::string::npos) << r;

  // A pending linked receipt is printed and cancelled on the way to a free printer.
  impressora.RespondeUmaVez("E700", test::RespostaFake{{test::DadosSchalter(
                                        67, {{4, "S"}, {5, "01"}, {8, "5,00"}, {50, "000120"}})}});
  antes = impressora.Comandos().size();
  EXPECT_EQ(Retorno("ECF_CorrigeEstadoErro", "<ReducaoZ>false</ReducaoZ>"), "1") << UltimoErro();
  const auto depois = Comandos(antes);
  // Further commands may follow, so only a minimum is required before the first two are indexed.
  ASSERT_GE(depois.size(), 2u);
  EXPECT_EQ(depois[0], "01 92");
  // The data comes from the E700 answer: 000120 is copied from its position 50, and 5,00 becomes
  // 000000500, nine digits of cents.
  EXPECT_EQ(depois[1], "DE " + platform::BytesToHex("000120" "00" "000000500"));
  EXPECT_EQ(VendaSoap::Estado(), "estLivre") << VendaSoap::UltimoErro();
}

}  // namespace schalter_servico
}  // namespace vx::fiscalprinter::testing
