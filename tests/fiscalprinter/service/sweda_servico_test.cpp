// The Sweda driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake Sweda printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_sweda.h"

namespace vx::fiscalprinter::testing {
namespace sweda_servico {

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

  impressora.Responde("29J", test::DadosSweda(test::InfoSweda("29J", {{8, "33.333.333/0001-33"}}, 80)));
  EXPECT_EQ(Buffer("ECF_GetCNPJ"), "33.333.333/0001-33");

  const std::string r = Chama("ECF_ProgramaFormaPagamento",
                              "<Descricao>Vale</Descricao><PermiteVinculado>false</PermiteVinculado>");
  EXPECT_EQ(Saida(r, "ECF_ProgramaFormaPagamento"), "1") << VendaSoap::UltimoErro();
  std::string programa;
  for (const auto& c : impressora.Comandos())
    if (c.Codigo == "39") programa = c.Campos[0];
  EXPECT_EQ(programa, "SDinheiro       NCheque         SVale           ");

  test::StatusSwedaFake z;
  z.FlagZ = 'F';
  impressora.Responde("28", test::DadosSweda(test::StatusSweda(z)));
  EXPECT_EQ(VendaSoap::Estado(), "estRequerZ") << VendaSoap::UltimoErro();
}

}  // namespace sweda_servico
}  // namespace vx::fiscalprinter::testing
