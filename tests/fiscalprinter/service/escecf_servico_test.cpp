// The ESC/ECF driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer
// played by the fake ESC/ECF printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/settings/paths.h"
#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_vendor_library.h"

namespace vx::fiscalprinter::testing {
namespace escecf_servico {

// The fake printer of one brand; the answer cache written in a folder of the test's own.
class ServicoEscECFMarca : public ServicoImpressoraFake {
 protected:
  // Brand and version go only into the fake printer's profile; the derived fixtures differ in
  // nothing else that they pass here.
  ServicoEscECFMarca(const std::string& marca, const std::string& versao)
      : ServicoImpressoraFake(test::CodecEscECF(), test::PerfilEscECF(marca, versao)) {}
  // The program folder is redirected before the test body runs, so a cache file can be planted in
  // `pasta` before activation and the driver will look for it there.
  void SetUp() override {
    ServicoImpressoraFake::SetUp();
    core::SetProgramFolderForTesting(pasta.Path());
  }
  // Undoes SetUp in reverse order. `pasta` is a member, so the folder still exists while the
  // redirection is being dropped.
  void TearDown() override {
    core::SetProgramFolderForTesting("");
    ServicoImpressoraFake::TearDown();
  }
  // GoogleTest builds a new fixture object for each test, so no cache passes from one test to the
  // next.
  test::TempDir pasta;
};

class ServicoEscECF : public ServicoEscECFMarca {
 protected:
  ServicoEscECF() : ServicoEscECFMarca("BEMATECH", "01.00.02") {}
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
  // No payment is made in this test, so the value can only come from the planted cache, where 2500
  // is an amount in cents and reads back as 25.
  EXPECT_EQ(Saida(Chama("ECF_GetTotalPago", "<TotalPago>0</TotalPago>"), "ECF_GetTotalPago", "TotalPago"), "25");

  const std::string r = Chama("ECF_ProgramaFormaPagamento",
                              "<Descricao>Vale|Troca</Descricao><PermiteVinculado>true</PermiteVinculado>");
  EXPECT_EQ(Saida(r, "ECF_ProgramaFormaPagamento"), "1") << VendaSoap::UltimoErro();
  const auto cmds = impressora.Comandos();
  ASSERT_GE(cmds.size(), 2u);
  // The programming command is expected next to last, because the driver sends one more command
  // after it. The `|` in the description must have become `/`.
  EXPECT_EQ(cmds[cmds.size() - 2].Codigo, "84");
  EXPECT_EQ(cmds[cmds.size() - 2].Campos, (std::vector<std::string>{"6", "Vale/Troca", "1"}));

  test::RespostaFake z;
  z.Campos = {"15032024", "2", "000100"};
  // The key names the code and its fields, so only this query changes its answer. It is set after
  // the estLivre check above, and the same Estado call now has to return estRequerZ.
  impressora.Responde("26|8|0", z);
  EXPECT_EQ(VendaSoap::Estado(), "estRequerZ") << VendaSoap::UltimoErro();
}

class ServicoEscECFEpson : public ServicoEscECFMarca {
 protected:
  ServicoEscECFEpson() : ServicoEscECFMarca("EPSON", "01.00.00") {}
  // Returns the fields of the latest command with this code, searching from the end because a code
  // may be sent more than once. If it was never sent, the marker text makes the comparison fail
  // with a readable message.
  std::vector<std::string> Campos(const std::string& codigo) const {
    const auto cmds = impressora.Comandos();
    for (auto k = cmds.rbegin(); k != cmds.rend(); ++k)
      if (k->Codigo == codigo) return k->Campos;
    return {"(não enviado)"};
  }
};

TEST_F(ServicoEscECFEpson, WholeSaleReceiptsAndReadingsOverSoap) {
  // Must be in place before AbreCupom, whose answer supplies the values that the driver then
  // stores in the cache under the four names checked below.
  test::RespostaFake abre;
  abre.Campos = {"000124", "15032024120000", "12345", "EP0001"};
  impressora.Responde("1", abre);
  ASSERT_EQ(VendaSoap::Ativa("ecfEscECF", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  // Read only after AbreCupom has returned; the loop looks for the names alone and does not
  // compare values.
  std::ifstream f(pasta.Path() + "/ZUZiECFEscECF001.txt", std::ios::binary);
  const std::string cache((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  for (const char* campo : {"COO=", "DataHora=", "VendaBruta=", "NumSerie="})
    EXPECT_NE(cache.find(campo), std::string::npos) << campo;

  EXPECT_EQ(VendaSoap::VendeItem("7", "ARROZ", "T01", 1.5, 2.99), "1") << VendaSoap::UltimoErro();
  // Code 7 is padded to 007. Quantity 1.5 travels as 1500 followed by its 3 decimals, and price
  // 2.99 as 299 followed by its 2 decimals.
  EXPECT_EQ(Campos("2"), (std::vector<std::string>{"007", "ARROZ", "T01", "UN", "1500", "3", "299", "2", "T"}));
  EXPECT_EQ(VendaSoap::Subtotaliza(-1.00), "1") << VendaSoap::UltimoErro();
  // The discount of 1.00 is sent as 100 cents without its minus sign.
  EXPECT_EQ(Campos("29"), (std::vector<std::string>{"0", "1", "100"}));
  // The item is worth 1.5 x 2.99, about 4.48, less the 1.00 discount, so a payment of 10 more than
  // covers the coupon and Fecha can follow.
  EXPECT_EQ(VendaSoap::Paga("01", 10), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Campos("4"), (std::vector<std::string>{"01", "1000", "1", "", "7"}));
  EXPECT_EQ(VendaSoap::Fecha("OBRIGADO"), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Campos("5"), (std::vector<std::string>{"0", "1", "OBRIGADO\n"}));

  struct Caso {
    const char* op;
    std::string params;
    const char* codigo;
  };
  // The rows run in sequence on one activation: the linked coupon is opened with 8, gets its line
  // with 9 and is closed with 10 before the non-fiscal receipt is opened with 16.
  const Caso casos[] = {
      {"ECF_AbreCupomVinculado", "<COO>000124</COO><CodFormaPagto>05</CodFormaPagto><Valor>0</Valor>", "8"},
      {"ECF_LinhaCupomVinculado", "<Linha>VIA DO CLIENTE</Linha>", "9"},
      {"ECF_FechaRelatorio", "", "10"},
      {"ECF_AbreNaoFiscal", "<CPF_CNPJ/><Nome/><Endereco/>", "16"},
      {"ECF_Sangria", "<Valor>5</Valor><Obs>TROCO</Obs><DescricaoCNF/><DescricaoFPG/><IndiceBMP>0</IndiceBMP>", "23"},
      {"ECF_LeituraX", "", "20"},
      {"ECF_ReducaoZ", "<date>30/12/1899 00:00:00</date>", "21"},
  };
  for (const auto& c : casos) {
    // Counting before each call limits the search to commands sent by this row, so a code used
    // earlier in the sale cannot satisfy it.
    const size_t antes = impressora.Comandos().size();
    EXPECT_EQ(Retorno(c.op, c.params), "1") << c.op << " " << VendaSoap::UltimoErro();
    bool enviado = false;
    const auto cmds = impressora.Comandos();
    for (size_t i = antes; i < cmds.size(); ++i) enviado = enviado || cmds[i].Codigo == c.codigo;
    EXPECT_TRUE(enviado) << c.op;
  }
  // 30/12/1899 is day zero of Delphi and OLE dates and stands for no date, so the first two fields
  // are expected empty.
  EXPECT_EQ(Campos("21"), (std::vector<std::string>{"", "", "0"}));
}


class ServicoEscECFDaruma : public ServicoEscECFMarca {
 protected:
  ServicoEscECFDaruma() : ServicoEscECFMarca("DARUMA", "01.00.00") {}
};

// The CAT 52 files of an ESC/ECF printer come from its maker's library, which is told it serves
// an ESC/ECF component: Bematech's settings file says single protocol, and Daruma's registry
// enables the SCU and its report runs on line (the printer is there, not a memory image).
TEST_F(ServicoEscECF, TheMakersLibraryKnowsItServesAnEscEcfComponent) {
  test::TempDir dll;
  test::FakeVendorLibrary biblioteca("Bemafi32.dll", "bemafi32.c", dll.Path());
  // The file starts with ProtocoloUnico=0, so the 1 found later can only have been written during
  // the calls below.
  std::ofstream(dll.Path() + "/BemaFI32.INI", std::ios::binary) << "[Sistema]\r\nProtocoloUnico=0\r\n";
  // The printer stays on the pseudo-terminal; the last argument only tells the driver which folder
  // holds the maker's library.
  ASSERT_EQ(VendaSoap::Ativa("ecfEscECF", impressora.Porta(), 0, dll.Path()), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Retorno("ECF_PafMF_GerarCAT52", "<DataInicial>01/12/2026</DataInicial><DataFinal>01/12/2026</DataFinal>"
                                          "<CaminhoArquivo>" + pasta.Path() + "/</CaminhoArquivo>"),
            "1")
      << VendaSoap::UltimoErro();
  std::ifstream ini(dll.Path() + "/BemaFI32.INI", std::ios::binary);
  const std::string texto((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
  EXPECT_NE(texto.find("ProtocoloUnico=1"), std::string::npos) << texto;
  // Generating the file through the library must leave the driver active.
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "1");
}

TEST_F(ServicoEscECFDaruma, TheMakersLibraryKnowsItServesAnEscEcfComponent) {
  test::TempDir dll;
  test::FakeVendorLibrary biblioteca("DarumaFrameWork.dll", "daruma_framework.c", dll.Path());
  ASSERT_EQ(VendaSoap::Ativa("ecfEscECF", impressora.Porta(), 0, dll.Path()), "1") << VendaSoap::UltimoErro();
  // Discards the calls recorded during activation, so the list taken later holds only those made
  // for the report.
  biblioteca.TakeCalls();
  EXPECT_EQ(Retorno("ECF_PafMF_GerarCAT52", "<DataInicial>01/12/2026</DataInicial><DataFinal>14/12/2026</DataFinal>"
                                          "<CaminhoArquivo>" + pasta.Path() + "/</CaminhoArquivo>"),
            "1")
      << VendaSoap::UltimoErro();
  const auto chamadas = biblioteca.TakeCalls();
  // Matches the start of a recorded call, so further arguments after the given text are ignored.
  auto chamou = [&](const std::string& inicio) {
    return std::any_of(chamadas.begin(), chamadas.end(), [&](const std::string& c) { return c.rfind(inicio, 0) == 0; });
  };
  EXPECT_TRUE(chamou("regAlterarValor_Daruma(ECF\\SCU\\Habilitar,1)")) << ::testing::PrintToString(chamadas);
  // The dates lose their slashes on the way: 14/12/2026 becomes 14122026.
  EXPECT_TRUE(chamou("rGerarRelatorio_ECF_Daruma(NFPTDM,DATAM,01122026,14122026)"))
      << ::testing::PrintToString(chamadas);
  EXPECT_FALSE(chamou("rGerarRelatorioOffline_ECF_Daruma")) << ::testing::PrintToString(chamadas);
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "1");
}

}  // namespace escecf_servico
}  // namespace vx::fiscalprinter::testing
