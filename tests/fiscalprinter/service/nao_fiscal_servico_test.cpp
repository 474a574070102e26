// The fiscal printer emulated on an ordinary printer, as the POS reaches it: IVexollECFWS over
// loopback HTTP, the printer being a ".txt" file port in the program folder.
#include <gtest/gtest.h>

#include "core/settings/paths.h"
#include "fiscalprinter/drivers/nao_fiscal_teste.h"
#include "fiscalprinter/registro.h"
#include "fiscalprinter/service/servico_ecf.h"
#include "platform/datetime.h"

namespace vx::fiscalprinter::testing {
namespace nao_fiscal_servico {

class ServicoNaoFiscal : public ServicoECF {
 protected:
  void SetUp() override {
    ServicoECF::SetUp();
    RegistraFiscalPrinter();
    core::SetProgramFolderForTesting(pasta.Path());
  }
  void TearDown() override {
    platform::TestClock().Reset();
    ServicoECF::TearDown();
    core::SetProgramFolderForTesting(pasta_->Path());
  }
  std::string Ativa() {
    for (const auto& [op, params] : std::vector<std::pair<std::string, std::string>>{
             {"ECF_SetModelo", "<Modelo>ecfNaoFiscal</Modelo>"},
             {"ECF_SetPorta", "<Porta>" + (pasta / "impressora.txt") + "</Porta>"}}) {
      if (Retorno(op, params) != "1") return op + " " + UltimoErro();
    }
    return Retorno("ECF_Ativar");
  }
  static std::string Buffer(const std::string& op) { return Saida(Chama(op, "<Buffer/>"), op, "Buffer"); }
  test::TempDir pasta;
};

TEST_F(ServicoNaoFiscal, ActivationStateTablesAndRawCommandsOverSoap) {
  {
    OperadorNaoFiscal ninguem(std::nullopt);
    EXPECT_EQ(Ativa(), "-1");
    EXPECT_EQ(UltimoErro(), "Uso indevido do emulador");
    EXPECT_FALSE(test::FileExists(pasta / "ZUZiECF001.INI"));
  }
  OperadorNaoFiscal operador(core::TOperadorResposta::orSim);
  ASSERT_EQ(Ativa(), "1") << UltimoErro();
  EXPECT_EQ(operador.Perguntas().size(), 1u);
  EXPECT_EQ(Retorno("ECF_GetEstado"), "estLivre") << UltimoErro();
  EXPECT_EQ(IniNaoFiscal::Le(pasta / "ZUZiECF001.INI").Valor("Variaveis", "Estado"), "2");

  EXPECT_EQ(Buffer("ECF_GetAliquotasStr"), "  01 T0,00|  02 T0,00|  03 T0,00|");
  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>18</Aliquota><Tipo>T</Tipo>"), "1") << UltimoErro();
  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>18</Aliquota><Tipo>T</Tipo>"), "1") << UltimoErro();
  EXPECT_EQ(Buffer("ECF_GetAliquotasStr"), "  01 T0,00|  02 T0,00|  03 T0,00|  04 T18,00|");
  EXPECT_EQ(Buffer("ECF_GetFormasPagamentoStr"), "  01 VDINHEIRO|");

  const std::string comando(60, 'z');
  EXPECT_EQ(Retorno("ECF_EnviaComando", "<cmd>" + comando + "</cmd><timeout>1</timeout><Buffer/>"), "1")
      << UltimoErro();
  EXPECT_EQ(test::ReadFile(pasta / "impressora.txt"),
            "\x1B@\x0F" + std::string(48, 'z') + "\n" + std::string(12, 'z') + "\n");

  // The next day the open day asks for its reduction.
  const platform::TDateTime amanha = platform::Now() + 1;
  platform::TestClock().Set([amanha] { return amanha; });
  EXPECT_EQ(Retorno("ECF_GetEstado"), "estRequerZ") << UltimoErro();
  EXPECT_EQ(IniNaoFiscal::Le(pasta / "ZUZiECF001.INI").Valor("Variaveis", "Estado"), "7");
}

}  // namespace nao_fiscal_servico
}  // namespace vx::fiscalprinter::testing
