// The Daruma driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake MACH1 on a pseudo-terminal and the maker's library by its fake.
#include <gtest/gtest.h>

#include <algorithm>

#include "fiscalprinter/service/venda_soap.h"
#include "platform/text.h"
#include "support/fake_vendor_library.h"

namespace vx::fiscalprinter::testing {
namespace daruma_servico {

class ServicoDaruma : public ServicoImpressoraFake {
 protected:
  ServicoDaruma() : ServicoImpressoraFake(test::CodecDaruma(true), test::PerfilDarumaMACH1()) {}
  static std::string Buffer(const std::string& op) { return Saida(Chama(op, "<Buffer/>"), op, "Buffer"); }
  // Whether the printer got the command with that parameter.
  bool Recebeu(const std::string& codigo, const std::string& parametro) const {
    const auto cmds = impressora.Comandos();
    return std::any_of(cmds.begin(), cmds.end(), [&](const test::ComandoFake& c) {
      return c.Codigo == codigo && !c.Campos.empty() && c.Campos[0] == parametro;
    });
  }
};

TEST_F(ServicoDaruma, ActivationStateRatesAndApplicationOverSoap) {
  test::TempDir pasta;
  test::FakeVendorLibrary biblioteca("DarumaFrameWork.dll", "daruma_framework.c", pasta.Path());
  test::RespostaFake aliquotas;
  aliquotas.Campos = {"0180010500"};
  impressora.Responde("REG125", aliquotas);
  ASSERT_EQ(VendaSoap::Ativa("ecfDaruma", impressora.Porta(), 0, pasta.Path()), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Estado(), "estLivre") << VendaSoap::UltimoErro();
  EXPECT_EQ(Buffer("ECF_GetAliquotasStr"), "  01 T18,00|  02 S5,00|");

  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>5</Aliquota><Tipo>S</Tipo>"), "-1");
  EXPECT_EQ(VendaSoap::UltimoErro(), "Aliquota (5,00) já existe.");
  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>7</Aliquota><Tipo>T</Tipo>"), "1") << VendaSoap::UltimoErro();
  EXPECT_TRUE(Recebeu("1BDC", "0700"));

  EXPECT_EQ(Retorno("ECF_MudaHorarioVerao"), "1") << VendaSoap::UltimoErro();
  EXPECT_TRUE(Recebeu("1C43C8", "1"));

  biblioteca.TakeCalls();
  EXPECT_EQ(Retorno("ECF_IdentificaPAF", "<NomeVersao>PDV 1.0</NomeVersao><MD5>ABC</MD5>"), "1")
      << VendaSoap::UltimoErro();
  EXPECT_TRUE(Recebeu("1C43D6", "MD-5:ABC" + std::string(34, ' ') + "PDV 1.0" + std::string(35, ' ')));
  const auto chamadas = biblioteca.TakeCalls();
  ASSERT_GE(chamadas.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(chamadas.end() - 3, chamadas.end()),
            (std::vector<std::string>{"regAlterarValor_Daruma(ECF\\MensagemApl1,MD-5:ABC)",
                                      "regAlterarValor_Daruma(ECF\\MensagemApl2,PDV 1.0)", "DarumaFrameWork_Unload()"}));
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "1");
}

}  // namespace daruma_servico
}  // namespace vx::fiscalprinter::testing
