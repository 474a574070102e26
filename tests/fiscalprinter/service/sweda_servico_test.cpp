// The Sweda driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake Sweda printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_sweda.h"

namespace vx::fiscalprinter::testing {
namespace sweda_servico {

// Runs POS calls through the SOAP service into the Sweda driver and checks both ends: what the
// service answers and which commands reach the fake printer. Responde scripts the printer's answer
// to a command code and Comandos returns the commands received, so a script must be in place
// before the call that reads it. Every test activates the driver first. One fixture covers state
// and tables; the other, with a different printer profile, follows a sale.
class ServicoSweda : public ServicoImpressoraFake {
 protected:
  ServicoSweda() : ServicoImpressoraFake(test::CodecSweda(), test::PerfilSweda('C', "1.2")) {}
  static std::string Buffer(const std::string& op) { return Saida(Chama(op, "<Buffer/>"), op, "Buffer"); }
};

TEST_F(ServicoSweda, ActivationStateTablesCountersAndIdentificationOverSoap) {
  ASSERT_EQ(VendaSoap::Ativa("ecfSweda", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Estado(), "estLivre") << VendaSoap::UltimoErro();
  EXPECT_EQ(Buffer("ECF_GetAliquotasStr"), " T01 T18,00| S02 S5,00|");
  EXPECT_EQ(Buffer("ECF_GetNumCupom"), "001234");
  EXPECT_EQ(Saida(Chama("ECF_GetDataHora", "<ticks/>"), "ECF_GetDataHora", "ticks"), "15/12/2026 14:30:00");

  // Scripted just before the query, so the CNPJ read back can only come from the printer's answer
  // to 29J.
  impressora.Responde("29J", test::DadosSweda(test::InfoSweda("29J", {{8, "33.333.333/0001-33"}}, 80)));
  EXPECT_EQ(Buffer("ECF_GetCNPJ"), "33.333.333/0001-33");

  const std::string r = Chama("ECF_ProgramaFormaPagamento",
                              "<Descricao>Vale</Descricao><PermiteVinculado>false</PermiteVinculado>");
  EXPECT_EQ(Saida(r, "ECF_ProgramaFormaPagamento"), "1") << VendaSoap::UltimoErro();
  std::string programa;
  // Keeps the last 39 sent. Its field repeats the whole table, Dinheiro and Cheque ahead of the
  // new Vale, in 16-character entries: one flag and a name padded to 15. Vale, sent with
  // PermiteVinculado false, gets the flag S.
  for (const auto& c : impressora.Comandos())
    if (c.Codigo == "39") programa = c.Campos[0];
  EXPECT_EQ(programa, "SDinheiro       NCheque         SVale           ");

  test::StatusSwedaFake z;
  z.FlagZ = 'F';
  impressora.Responde("28", test::DadosSweda(test::StatusSweda(z)));
  EXPECT_EQ(VendaSoap::Estado(), "estRequerZ") << VendaSoap::UltimoErro();
}

// A whole sale on a printer of the second generation with firmware "1.A" (which rounds).
class ServicoSwedaVenda : public ServicoImpressoraFake {
 protected:
  ServicoSwedaVenda() : ServicoImpressoraFake(test::CodecSweda(), test::PerfilSweda('A', "1.A")) {}
  // Amounts are in cents, so 352 stands for 3,52. The scripted status doesn't follow the sale:
  // each step that changes the totals needs a new call before it.
  void Status(long long subTotal, long long devido) {
    test::StatusSwedaFake st;
    st.Letra = 'P';
    st.Transacao = "VENDAS";
    st.SubTotal = subTotal;
    st.Devido = devido;
    impressora.Responde("28", test::DadosSweda(test::StatusSweda(st)));
  }
  // The sale's commands since `desde`, queries and polls left out.
  std::vector<std::string> Venda(size_t desde) const {
    std::vector<std::string> r;
    const auto cmds = impressora.Comandos();
    for (size_t i = desde; i < cmds.size(); ++i) {
      const std::string& c = cmds[i].Codigo;
      // Three-character codes, such as 29J, count as queries here.
      if (c == "28" || c == "23" || c.size() == 3) continue;
      r.push_back(c + cmds[i].Campos[0]);
    }
    return r;
  }
};

TEST_F(ServicoSwedaVenda, AWholeSaleOverSoap) {
  ASSERT_EQ(VendaSoap::Ativa("ecfSweda", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>"), "1");
  const size_t antes = impressora.Comandos().size();
  Status(0, 0);
  EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  Status(352, 352);
  // 1.5 x 2.345 is 3.5175, which rounds to 3.52; cutting would give 3.51 and disagree with the
  // scripted 352.
  EXPECT_EQ(VendaSoap::VendeItem("123", "CAFE", "T01", 1.5, 2.345), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
  // Set before the payment: 3.52 covers the whole amount, so nothing remains due.
  Status(352, 0);
  EXPECT_EQ(VendaSoap::Paga("01", 3.52), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Fecha(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Venda(antes), (std::vector<std::string>{"17",
                                                    "01123          0001500000002345000000000352~CAFE UN" +
                                                        std::string(16, ' ') + "T01",
                                                    "10", "1001000000000352",
                                                    // The component's empty footer is one blank line.
                                                    "12NN0" + std::string(40, ' ')}));
}

}  // namespace sweda_servico
}  // namespace vx::fiscalprinter::testing
