// The FiscNET driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake FiscNET printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <filesystem>

#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_fiscnet.h"
#include "support/fake_vendor_library.h"

namespace vx::fiscalprinter::testing {
namespace fiscnet_servico {

// Runs sales, closing-data readings and a memory-image export through the SOAP service, then
// compares what the fake printer or vendor library received with exact expected text. Activation
// comes first and the cupom calls follow in the order of a sale. The sale tests note the length of
// the printer's command log before opening and render what follows it, so activation traffic stays
// out of the indices. Replies set with Responde stay in force, while RespondeUmaVez covers one
// command, which is how a refusal followed by a successful retry is staged.
class ServicoFiscNET : public ServicoImpressoraFake {
 protected:
  ServicoFiscNET() : ServicoImpressoraFake(test::CodecFiscNET(), test::PerfilFiscNET()) {}
  // Returns the activation's own answer, so the caller's assertion is about activation; the answer
  // to setting the interval to zero is dropped.
  std::string Ativa() {
    const std::string r = VendaSoap::Ativa("ecfFiscNET", impressora.Porta());
    Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>");
    return r;
  }
  // One line is worth 2 x 2.5 = 5, which is why the test with three items pays 15 and the test
  // with one item pays 5.
  static std::string Vende(const std::string& codigo) {
    return Retorno("ECF_VendeItem", "<Codigo>" + codigo +
                                        "</Codigo><Descricao>ARROZ</Descricao><AliquotaICMS>T01</AliquotaICMS>"
                                        "<Qtd>2</Qtd><ValorUnitario>2.5</ValorUnitario><DescontoPorc>0</DescontoPorc>"
                                        "<Unidade>KG</Unidade><TipoDescontoAcrescimo>%</TipoDescontoAcrescimo>"
                                        "<DescontoAcrescimo>D</DescontoAcrescimo><CodDepartamento>-1"
                                        "</CodDepartamento>");
  }
  // "Name param param..." of the commands since `desde`, register and table reads left out.
  std::vector<std::string> Comandos(size_t desde) const {
    std::vector<std::string> r;
    const auto cmds = impressora.Comandos();
    for (size_t i = desde; i < cmds.size(); ++i) {
      // Matches the prefix at position 0, so LeInteiro, LeTexto and LeAliquota drop out, as would
      // LeImpressao. The tests can then index the writing commands without depending on how many
      // registers the driver consults between them.
      if (cmds[i].Codigo.rfind("Le", 0) == 0) continue;
      std::string linha = cmds[i].Codigo;
      for (const auto& c : cmds[i].Campos) linha += " " + c;
      r.push_back(linha);
    }
    return r;
  }
};

TEST_F(ServicoFiscNET, ASaleWithItemRoundingTheSaleCommandFallbackAndACustomerAtOpening) {
  impressora.Responde("LeInteiro|Arredondamento", test::ValoresFiscNET({"ValorInteiro=1"}));
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(Retorno("ECF_SetArredondaItemMFD", "<ArredondaItemMFD>true</ArredondaItemMFD>"), "1");
  // Taken after the rounding setup, so index 0 of the filtered list is the opening command.
  const size_t antes = impressora.Comandos().size();
  ASSERT_EQ(Retorno("ECF_AbreCupom", "<CPF_CNPJ>12345678909</CPF_CNPJ><Nome>JOSE</Nome><Endereco/>"
                                     "<ModoPreVenda>false</ModoPreVenda>"),
            "1")
      << VendaSoap::UltimoErro();
  // The first refusal is about the department: the driver repeats the item without CodDepartamento
  // and the sale still answers 1. The second item goes straight out without a department, so the
  // refusal is remembered.
  impressora.RespondeUmaVez("VendeItem", test::ErroFiscNET(8031, "ErroCMDDepartamento"));
  EXPECT_EQ(Vende("1"), "1") << VendaSoap::UltimoErro();
  // The option was set to true before the cupom opened, yet it reads back 0 after this first item.
  EXPECT_EQ(Retorno("ECF_GetArredondaItemMFD"), "0");
  // An unknown-command error makes the driver resend item 2 as VendaDeItem. Item 3 then starts
  // with VendaDeItem, so the choice lasts beyond the item that caused it.
  impressora.RespondeUmaVez("VendeItem", test::ErroFiscNET(1, "ComandoInexistente"));
  EXPECT_EQ(Vende("2"), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Vende("3"), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
  // Set after the items and the subtotal, so those steps run on the fake's earlier state; from
  // here EstadoFiscal 2 is reported as estPagamento.
  impressora.Responde("LeInteiro|EstadoFiscal", test::ValoresFiscNET({"ValorInteiro=2"}));
  EXPECT_EQ(VendaSoap::Estado(), "estPagamento");
  EXPECT_EQ(VendaSoap::Paga("1", 15), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Fecha("VOLTE SEMPRE"), "1") << VendaSoap::UltimoErro();

  // The percent sign marks where comItem puts the product code. It replaces the first one found,
  // so the prefix passed in must not contain another. Texts are quoted, numbers are not, and the
  // price 2.5 goes out with a decimal comma.
  const std::string item = " CodAliquota=1 CodProduto=\"%\" NomeProduto=\"ARROZ\" PrecoUnitario=2,5 Quantidade=2 "
                           "Unidade=\"KG\"";
  auto comItem = [&](const std::string& inicio, const char* codigo) {
    std::string r = inicio + item;
    r.replace(r.find('%'), 1, codigo);
    return r;
  };
  const auto cmds = Comandos(antes);
  // One opening, five commands for three items (two, two and one), one payment, one text and one
  // close make nine; the subtotal adds no writing command. The assertion stops the test before a
  // short list is indexed.
  ASSERT_EQ(cmds.size(), 9u) << ::testing::PrintToString(cmds);
  EXPECT_EQ(cmds[0], "AbreCupomFiscal IdConsumidor=\"12345678909\" NomeConsumidor=\"JOSE\"");
  EXPECT_EQ(cmds[1], comItem("VendeItem CodDepartamento=1", "1"));
  EXPECT_EQ(cmds[2], comItem("VendeItem", "1"));
  EXPECT_EQ(cmds[3], comItem("VendeItem", "2"));
  EXPECT_EQ(cmds[4], comItem("VendaDeItem", "2"));
  EXPECT_EQ(cmds[5], comItem("VendaDeItem", "3"));
  EXPECT_EQ(cmds[6], "PagaCupom CodMeioPagamento=1 Valor=15");
  // The driver ends the message with a line feed, which travels as the four characters \x0A inside
  // the quoted text.
  EXPECT_EQ(cmds[7], "ImprimeTexto TextoLivre=\"VOLTE SEMPRE\\x0A\"");
  // Sixteen is the length of the command name, so its parameters stay open, except that the
  // message already printed must not be sent again as TextoPromocional.
  EXPECT_EQ(cmds[8].substr(0, 16), "EncerraDocumento");
  EXPECT_EQ(cmds[8].find("TextoPromocional"), std::string::npos) << cmds[8];
}

TEST_F(ServicoFiscNET, ACustomerNamedAfterOpeningIsIdentifiedAtTheCloseAndErrorsNameThePrinter) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  const size_t antes = impressora.Comandos().size();
  ASSERT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(Retorno("ECF_IdentificaConsumidor", "<CPF_CNPJ>12345678909</CPF_CNPJ><Nome>ANA</Nome><Endereco/>"), "1")
      << VendaSoap::UltimoErro();
  EXPECT_EQ(Vende("1"), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Paga("1", 5), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Fecha(), "1") << VendaSoap::UltimoErro();
  const auto cmds = Comandos(antes);
  // The component hands an empty observation over as one line feed, printed as it is.
  ASSERT_EQ(cmds.size(), 6u) << ::testing::PrintToString(cmds);
  // The opening carries no customer. The identification made right after it adds no command there;
  // its data appears at index 4, after the payment and the text and just before the close.
  EXPECT_EQ(cmds[0], "AbreCupomFiscal");
  EXPECT_EQ(cmds[3], "ImprimeTexto TextoLivre=\"\\x0A\"");
  EXPECT_EQ(cmds[4], "IdentificaConsumidor IdConsumidor=\"12345678909\" NomeConsumidor=\"ANA\"");
  EXPECT_EQ(cmds[5].substr(0, 16), "EncerraDocumento");

  // The error is staged for the drawer command alone, after the sale has closed. The checks look
  // for fragments because the message holds both the printer's identification and the error's
  // number and name.
  impressora.RespondeUmaVez("AbreGaveta", test::ErroFiscNET(8, "ErroX", "c"));
  EXPECT_EQ(Retorno("ECF_AbreGaveta"), "-1");
  EXPECT_NE(VendaSoap::UltimoErro().find("FiscNET: ELGIN - ELGIN FIT"), std::string::npos) << VendaSoap::UltimoErro();
  EXPECT_NE(VendaSoap::UltimoErro().find("Erro: 8 - ErroX"), std::string::npos) << VendaSoap::UltimoErro();
}

TEST_F(ServicoFiscNET, ClosingDataReadingsAndAMemoryImageOverSoap) {
  // Declared before the two libraries placed in it, so it is destroyed after them.
  test::TempDir pasta;
  test::FakeVendorLibrary leitura("Leitura.dll", "fiscnet_exporta.c", pasta.Path());
  test::FakeVendorLibrary ato17("ATO17.dll", "fiscnet_exporta.c", pasta.Path());
  // A brand without a library of its own: the generic reader.
  impressora.Responde("LeTexto|Marca", test::ValoresFiscNET({test::TextoFiscNET("ValorTexto", "")}));
  impressora.Responde("LeInteiro|CRZ", test::ValoresFiscNET({"ValorInteiro=5"}));
  impressora.Responde("LeNaoFiscal", test::ErroFiscNET(8000, "ErroCMDNaoFiscalIndefinido"));
  // The lasting error ends the rate list: the single reply below gives one rate of 18,00 and the
  // next read gets this error.
  impressora.Responde("LeAliquota", test::ErroFiscNET(8007, "ErroCMDAliquotaNaoCarregada"));
  impressora.RespondeUmaVez("LeAliquota", test::ValoresFiscNET({"AliquotaICMS=t", "CodAliquotaProgramavel=0",
                                                                "PercentualAliquota=18,00"}));
  // Both replacements are as long as what they overwrite, so the record stays at 570 characters
  // and the last two digits stay at offset 568. The amount 98765 has two implied decimals and must
  // read 987,65; the final 42 must come out as COO 000042.
  std::string resumo(570, '0');
  resumo.replace(2, 18, "000000000000098765");
  resumo.replace(568, 2, "42");
  impressora.Responde("LeTexto|DadosUltimaReducaoZ",
                      test::ValoresFiscNET({test::TextoFiscNET("ValorTexto", resumo)}));
  ASSERT_EQ(VendaSoap::Ativa("ecfFiscNET", impressora.Porta(), 0, pasta.Path()), "1") << VendaSoap::UltimoErro();
  Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>");

  const std::string dados =
      Saida(Chama("ECF_GetDadosUltimaReducaoZ", "<Buffer/>"), "ECF_GetDadosUltimaReducaoZ", "Buffer");
  test::WriteFile(pasta.Path() + "/rz.ini", dados);
  // An INI parser from outside the project reads the text. Interpolation is off so a percent sign
  // stays literal, and optionxform=str keeps the case of the keys.
  const auto lido = test::Run({"/usr/bin/python3", "-c",
                               "import configparser,sys\n"
                               "c=configparser.ConfigParser(interpolation=None)\nc.optionxform=str\n"
                               "c.read(sys.argv[1],encoding='latin-1')\n"
                               "print(c['ECF']['NumCOO'], c['ECF']['NumCRZ'], c['Totalizadores']['GrandeTotal'])\n",
                               pasta.Path() + "/rz.ini"});
  EXPECT_EQ(lido.Out, "000042 000005 987,65\n") << lido.Err << dados;

  // The literal is split after \x1B because E and 1 are hexadecimal digits and would otherwise be
  // taken into the escape.
  impressora.RespondeUmaVez("LeImpressao", test::ValoresFiscNET({test::TextoFiscNET(
                                               "TextoImpressao", "\x1B" "E1MEMORIA FISCAL\r\n" + std::string(40, '-'))}));
  const std::string leituraMF = Saida(Chama("ECF_LeituraMemoriaFiscalSerialReducao",
                                            "<ReducaoInicial>1</ReducaoInicial><ReducaoFinal>5</ReducaoFinal>"
                                            "<Simplificada>true</Simplificada><Buffer/>"),
                                      "ECF_LeituraMemoriaFiscalSerialReducao", "Buffer");
  EXPECT_NE(leituraMF.find("MEMORIA FISCAL"), std::string::npos) << leituraMF << VendaSoap::UltimoErro();
  EXPECT_EQ(leituraMF.find('\x1B'), std::string::npos) << leituraMF;

  // The script makes the library return 0 and leave MEMORIA in the image file, which the test
  // reads back.
  leitura.Script("DLLReadLeMemorias 0 MEMORIA\n");
  const std::string imagem = pasta.Path() + "/memoria.bin";
  EXPECT_EQ(Retorno("ECF_ArquivoMF_Binario_DLL", "<NomeArquivo>" + imagem + "</NomeArquivo>"), "1")
      << VendaSoap::UltimoErro();
  EXPECT_EQ(test::ReadFile(imagem), "MEMORIA");
  const auto chamadas = leitura.TakeCalls();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].substr(0, 18), "DLLReadLeMemorias(") << chamadas[0];
  // A negative return must become -1 with the library's code and its explanation in the last
  // error, and the printer must still be active afterwards.
  leitura.Script("DLLReadLeMemorias -8\n");
  EXPECT_EQ(Retorno("ECF_ArquivoMF_Binario_DLL", "<NomeArquivo>" + imagem + "</NomeArquivo>"), "-1");
  EXPECT_EQ(VendaSoap::UltimoErro(),
            "Erro ao executar DLLReadLeMemorias.\r\nCod.: -8 - Não existe redução executada na data informada.");
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "1");
}

}  // namespace fiscnet_servico
}  // namespace vx::fiscalprinter::testing
