// The ESC/ECF driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer
// played by the fake ESC/ECF printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <fstream>

#include "core/settings/paths.h"
#include "fiscalprinter/service/venda_soap.h"

namespace vx::fiscalprinter::testing {
namespace escecf_servico {

class ServicoEscECF : public ServicoImpressoraFake {
 protected:
  ServicoEscECF() : ServicoImpressoraFake(test::CodecEscECF(), test::PerfilEscECF("BEMATECH", "01.00.02")) {}
  void SetUp() override {
    ServicoImpressoraFake::SetUp();
    core::SetProgramFolderForTesting(pasta.Path());
  }
  void TearDown() override {
    core::SetProgramFolderForTesting("");
    ServicoImpressoraFake::TearDown();
  }
  test::TempDir pasta;
};

TEST_F(ServicoEscECF, ActivationStateTablesCountersAndCacheOverSoap) {
  // A cache written before a restart, while the printer's gross sales stand.
  std::ofstream(pasta.Path() + "/ZUZiECFEscECF001.txt", std::ios::binary)
      << "SubTotal=5000\r\nTotalPago=2500\r\nVendaBruta=12345\r\n";
  ASSERT_EQ(VendaSoap::Ativa("ecfEscECF", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Estado(), "estLivre") << VendaSoap::UltimoErro();
  EXPECT_EQ(Saida(Chama("ECF_GetAliquotasStr", "<Buffer/>"), "ECF_GetAliquotasStr", "Buffer"),
            " T01 T18,00| S02 S5,00|");
  EXPECT_EQ(Saida(Chama("ECF_GetNumCupom", "<Buffer/>"), "ECF_GetNumCupom", "Buffer"), "000123");
  EXPECT_EQ(Saida(Chama("ECF_GetTotalPago", "<TotalPago>0</TotalPago>"), "ECF_GetTotalPago", "TotalPago"), "25");

  const std::string r = Chama("ECF_ProgramaFormaPagamento",
                              "<Descricao>Vale|Troca</Descricao><PermiteVinculado>true</PermiteVinculado>");
  EXPECT_EQ(Saida(r, "ECF_ProgramaFormaPagamento"), "1") << VendaSoap::UltimoErro();
  const auto cmds = impressora.Comandos();
  ASSERT_GE(cmds.size(), 2u);
  EXPECT_EQ(cmds[cmds.size() - 2].Codigo, "84");
  EXPECT_EQ(cmds[cmds.size() - 2].Campos, (std::vector<std::string>{"6", "Vale/Troca", "1"}));

  test::RespostaFake z;
  z.Campos = {"15032024", "2", "000100"};
  impressora.Responde("26|8|0", z);
  EXPECT_EQ(VendaSoap::Estado(), "estRequerZ") << VendaSoap::UltimoErro();
}

}  // namespace escecf_servico
}  // namespace vx::fiscalprinter::testing
