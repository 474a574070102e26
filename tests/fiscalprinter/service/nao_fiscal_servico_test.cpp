// The fiscal printer emulated on an ordinary printer, as the POS reaches it: IVexollECFWS over
// loopback HTTP, the printer being a ".txt" file port in the program folder.
#include <gtest/gtest.h>

#include "core/settings/paths.h"
#include "fiscalprinter/drivers/nao_fiscal_teste.h"
#include "fiscalprinter/registro.h"
#include "fiscalprinter/service/servico_ecf.h"
#include "fiscalprinter/service/venda_soap.h"
#include "platform/datetime.h"

namespace vx::fiscalprinter::testing {
namespace nao_fiscal_servico {

// Drives the emulator through service calls and checks three things: the returned codes, the text
// in the printer's file, and the state file ZUZiECF001.INI in the same folder. The fixture points
// the program folder at a folder of its own, so each test starts with neither file. Activation
// comes first in every test, under an OperadorNaoFiscal that stands for the person who may be
// asked for consent. Day-dependent behaviour is reached by replacing the shared test clock, which
// TearDown puts back.
class ServicoNaoFiscal : public ServicoECF {
 protected:
  void SetUp() override {
    ServicoECF::SetUp();
    RegistraFiscalPrinter();
    core::SetProgramFolderForTesting(pasta.Path());
  }
  void TearDown() override {
    // The clock outlives the fixture, so a time set by one test would otherwise leak into the
    // next.
    platform::TestClock().Reset();
    ServicoECF::TearDown();
    core::SetProgramFolderForTesting(pasta_->Path());
  }
  // A refused setting returns the operation's name and its error instead of a return code, so a
  // failed comparison with "1" shows which step went wrong.
  std::string Ativa() {
    for (const auto& [op, params] : std::vector<std::pair<std::string, std::string>>{
             {"ECF_SetModelo", "<Modelo>ecfNaoFiscal</Modelo>"},
             {"ECF_SetPorta", "<Porta>" + (pasta / "impressora.txt") + "</Porta>"}}) {
      if (Retorno(op, params) != "1") return op + " " + UltimoErro();
    }
    return Retorno("ECF_Ativar");
  }
  static std::string Buffer(const std::string& op) { return Saida(Chama(op, "<Buffer/>"), op, "Buffer"); }
  // A new folder for each test, distinct from the base class's pasta_. TearDown points the program
  // folder back at pasta_ before this one is destroyed.
  test::TempDir pasta;
};

TEST_F(ServicoNaoFiscal, ActivationStateTablesAndRawCommandsOverSoap) {
  {
    // With no answer from the operator, activation is refused and no state file may be left
    // behind. The block ends this operator's life before the next one is created.
    OperadorNaoFiscal ninguem(std::nullopt);
    EXPECT_EQ(Ativa(), "-1");
    EXPECT_EQ(UltimoErro(), "Uso indevido do emulador");
    EXPECT_FALSE(test::FileExists(pasta / "ZUZiECF001.INI"));
  }
  OperadorNaoFiscal operador(core::TOperadorResposta::orSim);
  ASSERT_EQ(Ativa(), "1") << UltimoErro();
  EXPECT_EQ(operador.Perguntas().size(), 1u);
  EXPECT_EQ(Retorno("ECF_GetEstado"), "estLivre") << UltimoErro();
  // The file keeps the state as a number: "2" goes with estLivre here, and "7" with estRequerZ at
  // the end of the test.
  EXPECT_EQ(IniNaoFiscal::Le(pasta / "ZUZiECF001.INI").Valor("Variaveis", "Estado"), "2");

  EXPECT_EQ(Buffer("ECF_GetAliquotasStr"), "  01 T0,00|  02 T0,00|  03 T0,00|");
  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>18</Aliquota><Tipo>T</Tipo>"), "1") << UltimoErro();
  // Programming a rate that is already in the table succeeds but adds nothing: only one T18,00
  // shows up, as entry 04 after the three fixed ones.
  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>18</Aliquota><Tipo>T</Tipo>"), "1") << UltimoErro();
  EXPECT_EQ(Buffer("ECF_GetAliquotasStr"), "  01 T0,00|  02 T0,00|  03 T0,00|  04 T18,00|");
  EXPECT_EQ(Buffer("ECF_GetFormasPagamentoStr"), "  01 VDINHEIRO|");

  // Sixty characters do not fit the 48-column line, so they must come out as 48 and then 12, each
  // part with its own line feed.
  const std::string comando(60, 'z');
  EXPECT_EQ(Retorno("ECF_EnviaComando", "<cmd>" + comando + "</cmd><timeout>1</timeout><Buffer/>"), "1")
      << UltimoErro();
  EXPECT_EQ(test::ReadFile(pasta / "impressora.txt"),
            "\x1B@\x0F" + std::string(48, 'z') + "\n" + std::string(12, 'z') + "\n");

  // The next day the open day asks for its reduction.
  const platform::TDateTime amanha = platform::Now() + 1;
  // The date is computed before the clock is replaced and captured by value, so the clock stands
  // still at that moment.
  platform::TestClock().Set([amanha] { return amanha; });
  EXPECT_EQ(Retorno("ECF_GetEstado"), "estRequerZ") << UltimoErro();
  EXPECT_EQ(IniNaoFiscal::Le(pasta / "ZUZiECF001.INI").Valor("Variaveis", "Estado"), "7");
}

TEST_F(ServicoNaoFiscal, AWholeSaleReadingsReportsAndReceiptsOverSoap) {
  // The printout is compared whole with a fixture, so the time is fixed. ECF_ReducaoZ below passes
  // this same moment.
  platform::TestClock().Set([] { return platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(9, 30, 0); });
  OperadorNaoFiscal operador(core::TOperadorResposta::orSim);
  ASSERT_EQ(Ativa(), "1") << UltimoErro();
  ASSERT_EQ(Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>"), "1") << UltimoErro();
  ASSERT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>18</Aliquota><Tipo>T</Tipo>"), "1") << UltimoErro();
  ASSERT_EQ(Retorno("ECF_GetEstado"), "estLivre") << UltimoErro();
  // Empties the paper, so that the comparison covers the sale alone and nothing printed during the
  // set-up.
  test::WriteFile(pasta / "impressora.txt", "");

  using V = VendaSoap;
  // The calls run while the list is being built, and a braced list is evaluated left to right, so
  // the sale follows the written order; the loop only checks the results. Three units at 1.5 make
  // 4.5, which the payment covers exactly.
  for (const auto& [passo, r] : std::vector<std::pair<const char*, std::string>>{
           {"open", V::AbreCupom()},
           {"sell", V::VendeItem("1", "PRODUTO", "18", 3, 1.5)},
           {"sub-total", V::Subtotaliza(0)},
           {"pay", V::Paga("01", 4.5)},
           {"close", V::Fecha()}})
    EXPECT_EQ(r, "1") << passo << " " << UltimoErro();
  // The component fits the closing message to the footer's lines and hands over a line break of
  // its own, which the close prints as one more empty line after the payment.
  std::string esperado = test::ReadFile(VX_SOURCE_DIR + "/tests/fixtures/nao_fiscal/cupom.txt");
  // 8 letters, 36 spaces and 4 digits and comma fill the 48 columns.
  const std::string pagamento = "DINHEIRO" + std::string(36, ' ') + "4,50\r\n";
  // Must stop the test here: the insertion below needs a valid position.
  ASSERT_NE(esperado.find(pagamento), std::string::npos);
  esperado.insert(esperado.find(pagamento) + pagamento.size(), "\r\n");
  EXPECT_EQ(test::ReadFile(pasta / "impressora.txt"), esperado);

  // Here each call is made inside the loop, and the order matters. The linked receipt refers to
  // the sale above (COO 1, payment 01, 4.5) and is closed by ECF_FechaRelatorio, the non-fiscal
  // receipt is cancelled before the withdrawal, and the reduction comes last because it leaves the
  // printer blocked.
  for (const auto& [op, params] : std::vector<std::pair<std::string, std::string>>{
           {"ECF_AbreCupomVinculado", "<COO>1</COO><CodFormaPagto>01</CodFormaPagto><Valor>4.5</Valor>"},
           {"ECF_LinhaCupomVinculado", "<Linha>via do cliente</Linha>"},
           {"ECF_FechaRelatorio", ""},
           {"ECF_RelatorioGerencial",
"<linhas><item>linha</item></linhas><Vias>1</Vias><Indice>0</Indice>"},
           {"ECF_AbreNaoFiscal", "<CPF_CNPJ/><Nome/><Endereco/>"},
           {"ECF_CancelaCupom", ""},
           {"ECF_Sangria", "<Valor>2</Valor><Obs/><DescricaoCNF>SANGRIA</DescricaoCNF>"
                           "<DescricaoFPG>DINHEIRO</DescricaoFPG><IndiceBMP>0</IndiceBMP>"},
           {"ECF_AbreGaveta", ""},
           {"ECF_LeituraX", ""},
           {"ECF_ReducaoZ", "<date>15/03/2024 09:30:00</date>"}})
    EXPECT_EQ(Retorno(op, params), "1") << op << " " << UltimoErro();
  const std::string papel = test::ReadFile(pasta / "impressora.txt");
  for (const char* texto : {"COMPROVANTE NAO FISCAL VINCULADO", "via do cliente\r\n", "RELATORIO GERENCIAL",
                            "SANGRIA", "LEITURA X", "REDUCAO Z"})
    EXPECT_NE(papel.find(texto), std::string::npos) << texto;
  EXPECT_EQ(Retorno("ECF_GetEstado"), "estBloqueada") << UltimoErro();
  const IniNaoFiscal ini = IniNaoFiscal::Le(pasta / "ZUZiECF001.INI");
  // Only the sale counts: the withdrawal of 2 and the cancelled receipt leave the total at 4,5.
  EXPECT_EQ(ini.Valor("Variaveis", "GrandeTotal"), "4,5");
  EXPECT_EQ(ini.Valor("Variaveis", "ReducoesZ"), "1");
}

// A state file written by hand (to give the emulator's consent headless, say) may lack the
// three fixed rate entries: loading it puts them back in front, as a new file has them, and
// the readings print.
TEST_F(ServicoNaoFiscal, AHandWrittenStateFileGetsTheFixedRatesBack) {
  struct Caso {
    const char* nome;
    std::string aliquotas;  // the rate sections written by hand
    std::string tabela;     // ECF_GetAliquotasStr afterwards
  } casos[] = {
      {"none", "", "  01 T0,00|  02 T0,00|  03 T0,00|"},
      {"FF only", "[Aliquota00]\r\nDescricao=FF\r\nAliquota=0\r\n", "  01 T0,00|  02 T0,00|  03 T0,00|"},
      {"a rate of its own", "[Aliquota00]\r\nDescricao=T18\r\nAliquota=18\r\nISS=0\r\nTotalDia=0\r\n",
       "  01 T0,00|  02 T0,00|  03 T0,00|  04 T18,00|"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Aviso_Legal=SIM is the stored consent. It lets activation succeed below with an operator who
    // gives no answer, where the first test, without a file, gets "-1".
    test::WriteFile(pasta / "ZUZiECF001.INI",
                    "[Variaveis]\r\nAviso_Legal=SIM\r\nEstado=2\r\n[Forma_Pagamento00]\r\nDescricao=DINHEIRO\r\nIndice=01\r\n" +
                        c.aliquotas);
    // Ends the previous case's activation, so that Ativa loads the file just written. The first
    // pass has no previous case, and the result is not checked.
    Retorno("ECF_Desativar");
    OperadorNaoFiscal ninguem(std::nullopt);  // nobody is asked anything
    ASSERT_EQ(Ativa(), "1") << UltimoErro();
    EXPECT_EQ(Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>"), "1") << UltimoErro();
    EXPECT_EQ(Buffer("ECF_GetAliquotasStr"), c.tabela);
    EXPECT_EQ(Retorno("ECF_LeituraX"), "1") << UltimoErro();
    EXPECT_NE(test::ReadFile(pasta / "impressora.txt").find("LEITURA X"), std::string::npos);
    const IniNaoFiscal ini = IniNaoFiscal::Le(pasta / "ZUZiECF001.INI");
    // Sections count from 00 and the table from 01. In the last case T18 was written by hand as
    // Aliquota00, and it must move behind these three to become entry 04.
    EXPECT_EQ(ini.Valor("Aliquota00", "Descricao"), "FF");
    EXPECT_EQ(ini.Valor("Aliquota01", "Descricao"), "NN");
    EXPECT_EQ(ini.Valor("Aliquota02", "Descricao"), "II");
  }
}

}  // namespace nao_fiscal_servico
}  // namespace vx::fiscalprinter::testing
