// The Epson driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake Epson printer on a pseudo-terminal or by the fake maker's library.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "fiscalprinter/registro.h"
#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_ecf.h"
#include "support/fake_vendor_library.h"

namespace vx::fiscalprinter::testing {
namespace {

using test::RespostaFake;

// Sends SOAP calls to the Epson driver and checks the return values, the error texts and the
// commands that reach the other side. Where a test needs a special answer, it presets one on the
// fake printer by command code, before the call that will send that command. After the calls it
// inspects the recorded commands with their fields and line speed. One test swaps the
// pseudo-terminal for the fake library and inspects the recorded function calls instead.
class ServicoEpson : public ServicoImpressoraFake {
 protected:
  ServicoEpson() : ServicoImpressoraFake(test::CodecEpson(), test::PerfilEpsonSaudavel()) {}
  // A reply that keeps the fake printer silent; the tests preset it for 0905, the first command of
  // an activation.
  static RespostaFake Mudo() {
    RespostaFake r;
    r.Silencio = true;
    return r;
  }
};

TEST_F(ServicoEpson, TheItemSaleCarriesThePrintersReturnCodeToTheLastError) {
  ASSERT_EQ(VendaSoap::Ativa("ecfEpson", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  struct Caso {
    const char* retorno;
    std::string resultado, erro;
  };
  // The three outcomes differ in kind: 0101 gives a message that quotes the code, 0304 gives a
  // fixed text without it, and 0000 is a sale that succeeds.
  const Caso casos[] = {
      {"0101", "-1", "Erro retornado pela Impressora: Epson\r\n\r\nErro: 0101 - Comando inválido para estado atual."},
      {"0304", "-1", "FIM DE PAPEL"},
      {"0000", "1", ""},
  };
  for (const auto& c : casos) {
    RespostaFake r;
    r.Retorno = c.retorno;
    r.Campos = {"1"};
    // The reply serves a single 0A02, so each pass must set its own before selling.
    impressora.RespondeUmaVez("0A02", r);
    EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", "F1", 2, 10.5), c.resultado) << c.retorno;
    if (!c.erro.empty()) {
      EXPECT_EQ(VendaSoap::UltimoErro(), c.erro) << c.retorno;
    }
  }
  // This is the sale of the "0000" pass, whose 0A02 must be the last command sent. Quantity 2 goes
  // as 2000, with three decimals, and price 10.5 as 1050, with two.
  const auto item = impressora.Comandos().back();
  EXPECT_EQ(item.Codigo, "0A02");
  EXPECT_EQ(item.Extensao, "0000");
  // The printer takes the non-taxed totaliser by its letter alone.
  EXPECT_EQ(item.Campos, (std::vector<std::string>{"7891", "ARROZ", "2000", "UN", "1050", "F"}));
}

TEST_F(ServicoEpson, APrinterSilentAt38400IsFoundAt115200) {
  // Only the first 0905 goes unanswered, so the attempt at 38400 fails and the next one, at
  // 115200, gets the normal reply.
  impressora.RespondeUmaVez("0905", Mudo());
  ASSERT_EQ(VendaSoap::Ativa("ecfEpson", impressora.Porta(), 38400), "1") << VendaSoap::UltimoErro();
  const auto cmds = impressora.Comandos();
  ASSERT_GE(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].Codigo + "@" + std::to_string(cmds[0].Linha.Baud), "0905@38400");
  EXPECT_EQ(cmds[1].Codigo + "@" + std::to_string(cmds[1].Linha.Baud), "0905@115200");
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "1");
}

TEST_F(ServicoEpson, At9600ASilentPrinterFailsTheActivationAtOnce) {
  // Unlike the one-time reply of the previous test, this one stays in force, so a second attempt
  // would meet silence too.
  impressora.Responde("0905", Mudo());
  EXPECT_EQ(VendaSoap::Ativa("ecfEpson", impressora.Porta(), 9600), "-1");
  EXPECT_NE(VendaSoap::UltimoErro().find("(ACK = 0)"), std::string::npos) << VendaSoap::UltimoErro();
  // A single 0905 in the whole record shows that neither a repeat nor another speed was tried.
  EXPECT_EQ(impressora.Codigos(), std::vector<std::string>{"0905"});
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "0");
}

TEST_F(ServicoEpson, OnTheLibraryPortTheFolderGivenReachesTheDriver) {
  // Declared before the library that is built on its path, so the folder is destroyed after it.
  test::TempDir pasta;
  test::FakeVendorLibrary biblioteca("InterfaceEpson.dll", "interface_epson.c", pasta.Path());
  // Common start of the scripted lines; each line of the script adds only the fields that its own
  // reply carries.
  const std::string ok = "EPSON_Send_From_FileEXX 0 00000000000000000000";
  biblioteca.Script(ok + "56\n" + ok + "3|2\n" + ok + "N\n" + ok + "a|b|c|TM-T81\n" + ok + "1\n");
  ASSERT_EQ(VendaSoap::Ativa("ecfEpson", "DLL", 0, pasta.Path()), "1") << VendaSoap::UltimoErro();
  // The library call separates its fields with `|`, so the one inside the description has to
  // arrive as `/`; otherwise "A|B" would read as two fields.
  EXPECT_EQ(VendaSoap::VendeItem("1", "A|B", "F1", 1, 10), "1") << VendaSoap::UltimoErro();
  const auto chamadas = biblioteca.TakeCalls();
  ASSERT_GE(chamadas.size(), 3u);
  EXPECT_EQ(chamadas[0], "EPSON_Serial_Abrir_Porta(115200,0)");
  EXPECT_EQ(chamadas[1], "EPSON_Config_Habilita_EAD(0)");
  EXPECT_EQ(chamadas.back(), "EPSON_Send_From_FileEXX(0A02|0000|1|A/B|1000|UN|1000|F)");
}

TEST_F(ServicoEpson, AWholeSaleWithQuantityDecimalsEndsFree) {
  ASSERT_EQ(VendaSoap::Ativa("ecfEpson", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Retorno("ECF_VendeItem", "<Codigo>AB-12.3</Codigo><Descricao>QUEIJO</Descricao><AliquotaICMS>18"
                                     "</AliquotaICMS><Qtd>1.5</Qtd><ValorUnitario>10</ValorUnitario><DescontoPorc>0"
                                     "</DescontoPorc><Unidade>kg.</Unidade><TipoDescontoAcrescimo>%"
                                     "</TipoDescontoAcrescimo><DescontoAcrescimo>D</DescontoAcrescimo>"
                                     "<CodDepartamento>0</CodDepartamento>"),
            "1")
      << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
  // The item costs 1.5 x 10 = 15, so this payment covers the coupon exactly and it can be closed.
  EXPECT_EQ(VendaSoap::Paga("1", 15), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Fecha(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Estado(), "estLivre") << VendaSoap::UltimoErro();

  std::vector<test::ComandoFake> documento;
  // Keeps the commands whose code starts with 0A, in the order sent, except 0A0A, so that the
  // number of times 0A0A is sent does not affect the comparison.
  for (const auto& c : impressora.Comandos())
    if (c.Codigo.rfind("0A", 0) == 0 && c.Codigo != "0A0A") documento.push_back(c);
  std::vector<std::string> codigos;
  for (const auto& c : documento) codigos.push_back(c.Codigo);
  EXPECT_EQ(codigos, (std::vector<std::string>{"0A01", "0A02", "0A05", "0A06"}));
  // The comparison above does not stop the test when it fails, so this check guards the indexes 1
  // and 3 used below.
  ASSERT_EQ(documento.size(), 4u);
  // The code "AB-12.3" loses its punctuation and the unit "kg." its dot, while the rate 18 is
  // turned into the printer's totaliser T01.
  EXPECT_EQ(documento[1].Campos, (std::vector<std::string>{"AB123", "QUEIJO", "1500", "kg", "1000", "T01"}));
  EXPECT_EQ(documento[3].Extensao, "0001");
}

TEST_F(ServicoEpson, EachFamilyOfOperationsReachesThePrinter) {
  ASSERT_EQ(VendaSoap::Ativa("ecfEpson", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  struct Caso {
    const char* operacao;
    std::string parametros;
    const char* comando;
  };
  // The order of the rows matters, as they share one printer and one activation: the non-fiscal
  // receipt is opened, filled, paid and closed before the linked coupon is opened and gets its
  // line.
  const Caso casos[] = {
      {"ECF_AbreNaoFiscal", "<CPF_CNPJ/><Nome/><Endereco/>", "0E01"},
      {"ECF_RegistraItemNaoFiscal", "<CodCNF>1</CodCNF><Valor>5</Valor><Obs/>", "0E15"},
      {"ECF_EfetuaPagamentoNaoFiscal", "<CodFormaPagto>1</CodFormaPagto><Valor>5</Valor><Observacao/>"
                                       "<ImprimeVinculado>false</ImprimeVinculado>", "0E1A"},
      {"ECF_FechaNaoFiscal", "<Observacao/><IndiceBMP>0</IndiceBMP>", "0E06"},
      {"ECF_AbreCupomVinculado", "<COO>1</COO><CodFormaPagto>1</CodFormaPagto><Valor>5</Valor>", "0E30"},
      {"ECF_LinhaCupomVinculado", "<Linha>TEXTO</Linha>", "0E02"},
      {"ECF_GetAliquotasStr", "<Buffer/>", "0542"},
      {"ECF_ProgramaFormaPagamento", "<Descricao>VALE</Descricao><PermiteVinculado>false</PermiteVinculado>", "050C"},
      {"ECF_LeituraX", "", "0802"},
      {"ECF_ReducaoZ", "<date>15/03/2024 12:00:00</date>", "0801"},
      {"ECF_GetNumCupom", "<Buffer/>", "0907"},
      {"ECF_GetSubTotal", "<SubTotal>0</SubTotal>", "0A03"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Retorno(c.operacao, c.parametros), "1") << c.operacao << ": " << VendaSoap::UltimoErro();
    // The search covers every command since the start of the test, so the expected one may have
    // others before or after it.
    const auto codigos = impressora.Codigos();
    EXPECT_NE(std::find(codigos.begin(), codigos.end(), c.comando), codigos.end()) << c.operacao;
  }
}

}  // namespace
}  // namespace vx::fiscalprinter::testing
