// The Urano driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake Urano printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_urano.h"

namespace vx::fiscalprinter::testing {
namespace urano_servico {

// Activation, recorded commands and canned register answers all go through the one fake printer
// the base fixture holds, so a test must activate before it sells, and read only what was recorded
// after its own starting index.
class ServicoUrano : public ServicoImpressoraFake {
 protected:
  ServicoUrano() : ServicoImpressoraFake(test::CodecUrano(), test::PerfilUrano()) {}
  std::string Ativa() { return AtivaSemPausa("ecfUrano"); }
  // "code:data" of the commands since `desde`, state queries and register reads left out.
  std::vector<std::string> Comandos(size_t desde) const {
    // Codes "23" are dropped by exact match and "24" by prefix, so "2427" goes too. Only the first
    // field is kept, so a command with an empty one still yields "00:".
    std::vector<std::string> r;
    const auto cmds = impressora.Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo != "23" && cmds[i].Codigo.rfind("24", 0) != 0) r.push_back(cmds[i].Codigo + ":" + cmds[i].Campos[0]);
    return r;
  }
};

TEST_F(ServicoUrano, AWholeSale) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  // Taken after activation, so that whatever activation sent is not counted among the sale's
  // commands.
  const size_t antes = impressora.Comandos().size();
  EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", "18", 2, 10.5), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Paga("00", 21), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Fecha(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Estado(), "estLivre") << VendaSoap::UltimoErro();
  const auto cmds = Comandos(antes);
  // Stops the test here on a wrong count, since the lines below index the vector directly.
  ASSERT_EQ(cmds.size(), 4u) << ::testing::PrintToString(cmds);
  EXPECT_EQ(cmds[0], "00:");
  // The code is padded to 13 characters and the description to 66. Then come seven digits of
  // quantity and nine of price in cents, 10.50 as 000001050; the rate asked as "18" travels as
  // "00".
  EXPECT_EQ(cmds[1], "01:7891" + std::string(9, ' ') + "ARROZ" + std::string(61, ' ') + "0000002" "000001050" "00" "UN" "0");
  // 2 x 10.50 is 21.00, written as 2100 cents over eleven digits.
  EXPECT_EQ(cmds[2], "04:00" + std::string(17, ' ') + "00000002100" "0");
  // Only the code and the length are checked: "050:" is four characters, leaving eight of data.
  EXPECT_EQ(cmds[3].substr(0, 4), "050:");
  EXPECT_EQ(cmds[3].size(), 12u);
}

// A whole quantity at a price of mills: the price goes exact in the fractional form, or the item
// is refused with nothing sent, never billed at a rounded price.
TEST_F(ServicoUrano, AWholeQuantityAtAPriceOfMillsIsSoldExactOrNotAtAll) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  struct Caso {
    double qtd, preco;
    std::string campos;  // quantity, price, the printer's rate code and the unit, kind; "" refused
  };
  // With kind "2" the quantity has three decimals and the price is in mills: 0.723 becomes
  // 000000723, and 999999.998 fills all nine digits. 10.5 is whole cents, so it stays in the
  // integer form, kind "0". 1000 at 0.723 fits neither: the fractional form shows three integer
  // digits of quantity, the other no mills.
  for (const Caso& c : {Caso{2, 0.723, "002,000" "000000723" "00" "UN" "2"},
                        Caso{1, 999999.998, "001,000" "999999998" "00" "UN" "2"},
                        Caso{1, 0.016, "001,000" "000000016" "00" "UN" "2"},
                        Caso{3, 10.5, "0000003" "000001050" "00" "UN" "0"},
                        Caso{1000, 0.723, ""}}) {
    const size_t antes = impressora.Comandos().size();
    const std::string r = VendaSoap::VendeItem("7891", "ARROZ", "18", c.qtd, c.preco);
    const auto cmds = Comandos(antes);
    if (c.campos.empty()) {
      EXPECT_EQ(r, "-1") << c.qtd << " x " << c.preco;
      // The price is written out in the text because just one case is refused; another refused
      // case would need its own message.
      EXPECT_EQ(VendaSoap::UltimoErro(), "Valor fora da faixa da impressora: 0.723 (mais casas decimais do que o campo tem)");
      EXPECT_EQ(cmds, std::vector<std::string>{});
      continue;
    }
    EXPECT_EQ(r, "1") << VendaSoap::UltimoErro();
    ASSERT_EQ(cmds.size(), 1u) << c.qtd << " x " << c.preco;
    // Skips "01:" (3), the product code (13) and the description (66), leaving the part that
    // varies by case.
    EXPECT_EQ(cmds[0].substr(3 + 13 + 66), c.campos) << c.qtd << " x " << c.preco;
  }
}

TEST_F(ServicoUrano, ReportsTablesReadingsAndCounters) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  struct Caso {
    std::string operacao, parametros, retorno;
    std::vector<std::string> codigos;  // of the commands sent, reads left out
  };
  const Caso casos[] = {
      {"ECF_RelatorioGerencial", "<linhas><item>TOTAL</item><item>FIM</item></linhas><Vias>1</Vias><Indice>0</Indice>",
       "1", {"06"}},
      {"ECF_AbreCupomVinculado", "<COO>1</COO><CodFormaPagto>01</CodFormaPagto><Valor>5</Valor>", "1", {"44"}},
      {"ECF_LeituraX", "", "1", {"110"}},
      {"ECF_ReducaoZ", "<date>15/03/2024 12:00:00</date>", "1", {"111"}},
      {"ECF_ProgramaFormaPagamento", "<Descricao>PIX</Descricao><PermiteVinculado>false</PermiteVinculado>", "-1", {}},
      {"ECF_LeituraMemoriaFiscalSerialReducao",
       "<ReducaoInicial>1</ReducaoInicial><ReducaoFinal>2</ReducaoFinal><Simplificada>false</Simplificada><Buffer/>",
       "-1", {}},
      {"ECF_MudaHorarioVerao", "", "-1", {}},
      {"ECF_MudaArredondamento", "<Arredondar>true</Arredondar>", "-1", {}},
  };
  for (const auto& c : casos) {
    const size_t antes = impressora.Comandos().size();
    EXPECT_EQ(Retorno(c.operacao, c.parametros), c.retorno) << c.operacao << " " << UltimoErro();
    // A refusal has to name the unsupported operation and also, through the empty code list below,
    // send no command.
    if (c.retorno == "-1") {
      EXPECT_NE(UltimoErro().find("não implementada para a Impressora: Urano"), std::string::npos) << c.operacao;
    }
    std::vector<std::string> codigos;
    // Adjacent repeats collapse into one, so a report that sends "06" several times in a row
    // compares as a single "06"; a code that returns after a different one is listed again.
    for (const auto& e : Comandos(antes))
      if (codigos.empty() || codigos.back() != e.substr(0, e.find(':'))) codigos.push_back(e.substr(0, e.find(':')));
    EXPECT_EQ(codigos, c.codigos) << c.operacao;
  }
  EXPECT_EQ(Saida(Chama("ECF_GetNumCupom", "<Buffer/>"), "ECF_GetNumCupom", "Buffer"), "000123");
  EXPECT_EQ(Saida(Chama("ECF_GetVendaBruta", "<VendaBruta/>"), "ECF_GetVendaBruta", "VendaBruta"), "1134.56");
  // Code 00 paired with 18,00 agrees with the "00" the sale tests expect for a rate of "18".
  const std::string aliquotas = Saida(Chama("ECF_GetAliquotasStr", "<Buffer/>"), "ECF_GetAliquotasStr", "Buffer");
  EXPECT_EQ(aliquotas, "  00 T18,00|  01 S5,00|");
}

// The clock registers are read trimmed, as every other register: a blank before the date or
// the time is no part of it.
TEST_F(ServicoUrano, TheClockIsReadFromTrimmedRegisters) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  const struct {
    std::string data, hora, esperado;
  } casos[] = {
      {"15/03/24", "10:30:05", "15/03/2024 10:30:05"},
      {" 15/03/24", "  10:30:05", "15/03/2024 10:30:05"},
      {"   01/12/26    ", " 23:59:58 ", "01/12/2026 23:59:58"},
  };
  for (const auto& c : casos) {
    // Both answers are replaced before each call while activation happens once, so a clock value
    // cached from an earlier read would fail the second or third case. The two-digit year must
    // come back as four, 24 as 2024.
    impressora.Responde("2427", test::RegistroUrano(c.data));
    impressora.Responde("2428", test::RegistroUrano(c.hora));
    EXPECT_EQ(Saida(Chama("ECF_GetDataHoraStr", "<Buffer/>"), "ECF_GetDataHoraStr", "Buffer"), c.esperado)
        << "'" << c.data << "' " << VendaSoap::UltimoErro();
  }
}

}  // namespace urano_servico
}  // namespace vx::fiscalprinter::testing
