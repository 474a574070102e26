// The Daruma driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake MACH1 on a pseudo-terminal and the maker's library by its fake.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "core/security/config_cipher.h"
#include "core/security/ead.h"
#include "fiscalprinter/service/venda_soap.h"
#include "support/crypto_tools.h"
#include "platform/text.h"
#include "support/fake_vendor_library.h"

namespace vx::fiscalprinter::testing {
namespace daruma_servico {

class ServicoDaruma : public ServicoImpressoraFake {
 protected:
  ServicoDaruma() : ServicoImpressoraFake(test::CodecDaruma(true), test::PerfilDarumaMACH1()) {}
  // Sends an empty Buffer and returns what the service put into it; the operation's own return
  // value is not looked at.
  static std::string Buffer(const std::string& op) { return Saida(Chama(op, "<Buffer/>"), op, "Buffer"); }
  // Whether the printer got the command with that parameter.
  bool Recebeu(const std::string& codigo, const std::string& parametro) const {
    // Searches everything received so far, activation included, and compares the first field as a
    // whole, so the expected text must carry its padding.
    const auto cmds = impressora.Comandos();
    return std::any_of(cmds.begin(), cmds.end(), [&](const test::ComandoFake& c) {
      return c.Codigo == codigo && !c.Campos.empty() && c.Campos[0] == parametro;
    });
  }
};

// The MFD item answer's number field is padded with blanks by some firmware ("  2"): read as
// the number it is, the item sold once and its discount given to that item.
TEST_F(ServicoDaruma, AnItemNumberPaddedWithBlanksIsTheItemsNumber) {
  ASSERT_EQ(VendaSoap::Ativa("ecfDaruma", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  test::RespostaFake item;
  // The literals join into one field: "0", the three-column item number "  2", another "0" and
  // eleven digits. One comma more would turn them into separate fields.
  item.Campos = {"0" "  2" "0" "00000001000"};
  impressora.RespondeUmaVez("1C46CF", item);
  // Taken after the receipt is opened, so the list below starts with the item itself.
  const size_t antes = impressora.Comandos().size();
  EXPECT_EQ(Retorno("ECF_VendeItem", "<Codigo>7891</Codigo><Descricao>ARROZ</Descricao><AliquotaICMS>F1"
                                     "</AliquotaICMS><Qtd>1</Qtd><ValorUnitario>10</ValorUnitario><DescontoPorc>10"
                                     "</DescontoPorc><Unidade>UN</Unidade><TipoDescontoAcrescimo>%"
                                     "</TipoDescontoAcrescimo><DescontoAcrescimo>D</DescontoAcrescimo>"
                                     "<CodDepartamento>0</CodDepartamento>"),
            "1")
      << VendaSoap::UltimoErro();
  std::vector<std::string> enviados;
  const auto cmds = impressora.Comandos();
  for (size_t i = antes; i < cmds.size(); ++i)
    if (cmds[i].Codigo.rfind("REG", 0) != 0) enviados.push_back(cmds[i].Codigo);
  // One item command followed by one discount command: an item sent twice would show up here.
  EXPECT_EQ(enviados, (std::vector<std::string>{"1C46CF", "1C46CA"}));
  // The number answered as "  2" goes back as "002", and 10 percent goes as "1000", with two
  // decimals.
  EXPECT_TRUE(Recebeu("1C46CA", "002" "0" "1000" "0000000"));
}

// Table names the MFD printer keeps in its code page (registers 126 and 128) come to the POS
// decoded once: "Relatório", "Cartão", never the UTF-8 of their UTF-8.
TEST_F(ServicoDaruma, AccentedTableNamesAreDecodedOnce) {
  // Builds a register answer of 300 bytes in slots of 15, so twenty names fit and the unused ones
  // are blank. The names are single-byte text, so size() is also the number of columns:
  // "Relatório" takes 9 and gets 6 blanks.
  auto entradas = [](std::vector<std::string> nomes) {
    std::string r;
    for (auto& n : nomes) r += n + std::string(15 - n.size(), ' ');
    r.resize(300, ' ');
    test::RespostaFake f;
    f.Campos = {r};
    return f;
  };
  // Both registers are scripted before activation, so no table can be read with the profile's own
  // names first.
  impressora.Responde("REG128", entradas({"Relat\xF3rio", "VENDAS"}));
  impressora.Responde("REG126", entradas({"DINHEIRO", "Cart\xE3o"}));
  ASSERT_EQ(VendaSoap::Ativa("ecfDaruma", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  // The last reduction's data before any list was asked for, and after.
  const std::string z = Buffer("ECF_GetDadosUltimaReducaoZ");
  EXPECT_NE(z.find("Relatório"), std::string::npos) << z;
  const std::string rg = Chama("ECF_GetRelatoriosGerenciais", "<retRelatorios/><index>0</index>");
  EXPECT_EQ(Saida(rg, "ECF_GetRelatoriosGerenciais"), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(XPath(rg, "//" + E("retRelatorios") + "/" + E("Descricao")), "Relatório");
  EXPECT_EQ(Buffer("ECF_GetFormasPagamentoStr"), "  01  DINHEIRO|  02 VCartão|");
  // The table lists were read in between, and the reduction's data must not change because of
  // that, neither in content nor in the decoding of the accents.
  EXPECT_EQ(Buffer("ECF_GetDadosUltimaReducaoZ"), z);
}

// The NFP file by dates is one the library writes under its own name and the driver never looks
// for: an "nfp.txt" of an earlier month under the POS's name is not signed again and handed
// back as this month's. A folder as the target is refused before the library is loaded.
TEST_F(ServicoDaruma, AnExportHandsBackOnlyTheFileThisCallWrote) {
  test::TempDir pasta;
  // The fake library is placed in the folder that is passed to the activation below, so the driver
  // loads it from there.
  test::FakeVendorLibrary biblioteca("DarumaFrameWork.dll", "daruma_framework.c", pasta.Path());
  const std::string chave = pasta_->Path() + "/chvasn1.prv";
  // This goes into the fixture's folder pasta_, not the local pasta: the signing key and the
  // exported files live in different places.
  test::WriteFile(chave, core::EncryptStream(test::SharedRsaKeys().PrivatePem) + std::string(32, 'Z'));
  ASSERT_EQ(VendaSoap::Ativa("ecfDaruma", impressora.Porta(), 0, pasta.Path()), "1") << VendaSoap::UltimoErro();
  const std::string nfp = pasta.Path() + "/nfp.txt";
  test::WriteFile(nfp, "NFP DO MES PASSADO\r\n");
  // The function answers 1, success, but no file name follows, so nothing is written. That leaves
  // the old nfp.txt as the only file the driver could mistake for a result.
  biblioteca.Script("rGerarRelatorio_ECF_Daruma 1\n");
  // Taking the calls also empties the record, so the later checks see just what the exports did.
  biblioteca.TakeCalls();
  const std::string datas = "<DataInicial>01/12/2026</DataInicial><DataFinal>14/12/2026</DataFinal>";
  // Both attempts share the dates and the document list; the target and the purpose vary. Purpose
  // 5 is the one that makes the library produce the NFP report.
  auto exporta = [&](const std::string& alvo, int finalidade) {
    return Retorno("ECF_ArquivoMFD_DLL", datas + "<Arquivo>" + alvo + "</Arquivo><Documentos><item>docCF</item>"
                                         "</Documentos><Finalidade>" + std::to_string(finalidade) + "</Finalidade>");
  };
  EXPECT_EQ(exporta(nfp, 5), "-1");
  EXPECT_EQ(VendaSoap::UltimoErro(), "Arquivo não gerado: " + nfp);
  // The old file is gone even though the export failed, so the POS cannot pick it up by mistake.
  EXPECT_FALSE(std::filesystem::exists(nfp));
  const auto chamadas = biblioteca.TakeCalls();
  // Only the start of the call is compared, which leaves the dates and the remaining arguments out
  // of the check.
  EXPECT_TRUE(std::any_of(chamadas.begin(), chamadas.end(), [](const std::string& c) {
    return c.rfind("rGerarRelatorio_ECF_Daruma(NFP,DATAM,", 0) == 0;
  })) << ::testing::PrintToString(chamadas);

  const std::string cliente = pasta.Path() + "/cliente";
  std::filesystem::create_directories(cliente);
  test::WriteFile(cliente + "/dados.txt", "do cliente");
  EXPECT_EQ(exporta(cliente, 0), "-1");
  // The folder and its contents must be untouched, with no ".old" copy beside it, and the empty
  // call list shows that the refusal comes before the library is used.
  EXPECT_EQ(VendaSoap::UltimoErro(), "O destino \"" + cliente + "\" é uma pasta, não um arquivo");
  EXPECT_EQ(test::ReadFile(cliente + "/dados.txt"), "do cliente");
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/cliente.old"));
  EXPECT_TRUE(biblioteca.TakeCalls().empty());
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "1");
  // The key file and the signing object outlast this test. Without these two steps a later test
  // could go on using this key.
  std::filesystem::remove(chave);
  core::FabricaZUZiEAD().Reset();
}

TEST_F(ServicoDaruma, ActivationStateRatesAndApplicationOverSoap) {
  test::TempDir pasta;
  test::FakeVendorLibrary biblioteca("DarumaFrameWork.dll", "daruma_framework.c", pasta.Path());
  test::RespostaFake aliquotas;
  // Five digits describe a rate: the first gives the type and the other four the percentage with
  // two decimals. "01800" is T 18,00 and "10500" is S 5,00.
  aliquotas.Campos = {"0180010500"};
  impressora.Responde("REG125", aliquotas);
  ASSERT_EQ(VendaSoap::Ativa("ecfDaruma", impressora.Porta(), 0, pasta.Path()), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Estado(), "estLivre") << VendaSoap::UltimoErro();
  EXPECT_EQ(Buffer("ECF_GetAliquotasStr"), "  01 T18,00|  02 S5,00|");

  // An S rate of 5 is already in the table above, so nothing may be programmed. The T rate of 7
  // that follows is new and goes out as "0700".
  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>5</Aliquota><Tipo>S</Tipo>"), "-1");
  EXPECT_EQ(VendaSoap::UltimoErro(), "Aliquota (5,00) já existe.");
  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>7</Aliquota><Tipo>T</Tipo>"), "1") << VendaSoap::UltimoErro();
  EXPECT_TRUE(Recebeu("1BDC", "0700"));

  EXPECT_EQ(Retorno("ECF_MudaHorarioVerao"), "1") << VendaSoap::UltimoErro();
  EXPECT_TRUE(Recebeu("1C43C8", "1"));

  // Drops the calls made during activation, so that the list read below belongs to the
  // identification.
  biblioteca.TakeCalls();
  EXPECT_EQ(Retorno("ECF_IdentificaPAF", "<NomeVersao>PDV 1.0</NomeVersao><MD5>ABC</MD5>"), "1")
      << VendaSoap::UltimoErro();
  // Two lines of 42 columns: "MD-5:ABC" has 8 characters and gets 34 blanks, "PDV 1.0" has 7 and
  // gets 35.
  EXPECT_TRUE(Recebeu("1C43D6", "MD-5:ABC" + std::string(34, ' ') + "PDV 1.0" + std::string(35, ' ')));
  const auto chamadas = biblioteca.TakeCalls();
  // Must be an ASSERT: the next line steps three places back from the end, which needs at least
  // three calls.
  ASSERT_GE(chamadas.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(chamadas.end() - 3, chamadas.end()),
            (std::vector<std::string>{"regAlterarValor_Daruma(ECF\\MensagemApl1,MD-5:ABC)",
                                      "regAlterarValor_Daruma(ECF\\MensagemApl2,PDV 1.0)", "DarumaFrameWork_Unload()"}));
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "1");
}

// The three Daruma families, one printer at a time.
class ServicoDarumaFamilias : public ServicoImpressorasFake {
 protected:
  // Wraps the data as the single field of an answer, leaving the other members of the reply at
  // their defaults.
  static test::RespostaFake DadosSoap(const std::string& dados) {
    test::RespostaFake r;
    r.Campos = {dados};
    return r;
  }
  // The profile of the family with one payment form "DINHEIRO" at index "01" (or "A").
  void Liga(int familia) {
    // Only family 0 uses the MFD codec. The payment forms are also answered to a different command
    // in each family: REG126, 1BEA and 1BEE.
    const bool mfd = familia == 0;
    impressora = std::make_unique<test::ImpressoraFake>(
        test::CodecDaruma(mfd), familia == 0   ? test::PerfilDarumaMACH1()
                                : familia == 1 ? test::PerfilDarumaFS2000()
                                               : test::PerfilDarumaFS345());
    if (familia == 0) {
      impressora->Responde("REG126", DadosSoap("DINHEIRO       "));
    } else if (familia == 1) {
      // The "X" sits at offset 719 and the name starts right after it.
      impressora->Responde("1BEA", DadosSoap(std::string(719, ' ') + "XDINHEIRO"));
    } else {
      std::string ee(997, ' ');
      // Overwrites nine blanks in place, so the answer keeps its length of 997 bytes. Here the
      // marker is at offset 708.
      ee.replace(708, 9, "XDINHEIRO");
      impressora->Responde("1BEE", DadosSoap(ee));
    }
  }
  // Code and hexadecimal parameter of the coupon commands since `desde`.
  std::vector<std::string> Cupom(size_t desde) const {
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i) {
      const std::string& c = cmds[i].Codigo;
      // Leaves out register and table queries, whose number depends on what the driver has already
      // read. What remains is the sequence that makes up the document.
      if (c.rfind("REG", 0) == 0 || c.rfind("1D", 0) == 0 || c == "1BEB" || c == "1BEF" || c == "1BE7" ||
          c == "1BEA" || c == "1BEE")
        continue;
      // A command without a parameter is listed by its code alone, with no trailing blank, as
      // "1BC8" is in the expected lists.
      r.push_back(c + (cmds[i].Campos.empty() || cmds[i].Campos[0].empty()
                           ? ""
                           : " " + platform::BytesToHex(cmds[i].Campos[0])));
    }
    return r;
  }
};

TEST_F(ServicoDarumaFamilias, AWholeSaleOnEachFamily) {
  // This byte ends the text fields. An empty field still sends it: the first opening has a name
  // and no address, so two of them follow "JOSE".
  const std::string ff = "\xFF";
  struct Caso {
    int familia;
    std::string abertura;
    std::vector<std::string> esperados;
  };
  auto hex = [](const std::string& s) { return platform::BytesToHex(s); };
  const std::string codigo = "7891";
  // The same item, 1.5 units at 2.00, is coded in three ways. Family 0 sends the quantity as
  // "0001500" and the price with two decimals, "00000200". Family 1 uses three decimals for both,
  // "0000002000" and "00001500". Family 2 writes the quantity with a comma, "0001,5". The payment
  // is 3.00 for all of them, "000000000300".
  const Caso casos[] = {
      {0, "<CPF_CNPJ>12345678909</CPF_CNPJ><Nome>JOSE</Nome><Endereco/><ModoPreVenda>false</ModoPreVenda>",
       {"1C46C8 " + hex("12345678909" + ff + "JOSE" + ff + ff),
        "1C46CF " + hex("17" "0001500" "00000200" + std::string(12, '0') + "18" + codigo + std::string(10, ' ') +
                        "UN " "T" "ARROZ" + ff),
        "1C46CE " + hex("1" + std::string(12, '0')), "1C46D1 " + hex("01" "000000000300" + ff),
        "1C46D2 " + hex("0\r\n" + ff)}},
      {1, "<CPF_CNPJ/><Nome/><Endereco/><ModoPreVenda>false</ModoPreVenda>",
       {"1BC8", "1BCA " + hex("F " + codigo + std::string(14, ' ') + "0000000000" "0000002000" "00001500" "UN" "ARROZ" + ff),
        "1BCE " + hex("1" + std::string(12, '0')), "1BCF " + hex("01" "000000000300" + ff), "1BD1 " + hex("\n" + ff)}},
      {2, "<CPF_CNPJ/><Nome/><Endereco/><ModoPreVenda>false</ModoPreVenda>",
       {"1BC8", "1BE1 " + hex("F " + codigo + std::string(9, ' ') + "000" "00000" "000002000" "0001,5" "UN" "ARROZ" + ff),
        "1BF1 " + hex("1" + std::string(12, '0')), "1BF2 " + hex("A" "000000000300" + ff), "1BF3 " + hex("\n" + ff)}},
  };
  for (const auto& c : casos) {
    Liga(c.familia);
    ASSERT_EQ(VendaSoap::Ativa("ecfDaruma", impressora->Porta()), "1") << VendaSoap::UltimoErro();
    const size_t antes = impressora->Comandos().size();
    // The third family numbers its payment forms with letters, so its first one is "A" and not
    // "01".
    const std::string forma = c.familia == 2 ? "A" : "01";
    EXPECT_EQ(Retorno("ECF_AbreCupom", c.abertura), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(VendaSoap::VendeItem(codigo, "ARROZ", "F1", 1.5, 2), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(VendaSoap::Paga(forma, 3), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(VendaSoap::Fecha(), "1") << VendaSoap::UltimoErro();
    // The family number is printed on failure, since the loop would not otherwise show which
    // printer differed.
    EXPECT_EQ(Cupom(antes), c.esperados) << c.familia;
    // Deactivation comes before the printer is destroyed, so that the next family is reached
    // through a new activation on a new port.
    EXPECT_EQ(Retorno("ECF_Desativar"), "1");
    impressora.reset();
  }
}

TEST_F(ServicoDarumaFamilias, DocumentsReadingsAndFilesOnTheMfdPrinter) {
  test::TempDir pasta;
  test::FakeVendorLibrary biblioteca("DarumaFrameWork.dll", "daruma_framework.c", pasta.Path());
  Liga(0);
  // These answers are scripted before activation because the driver may read its tables while
  // connecting. REG127 supplies the non-fiscal item that code 01 refers to below, and the payment
  // form 01 comes from Liga.
  impressora->Responde("REG125", DadosSoap("0180010500"));
  impressora->Responde("REG127", DadosSoap("RECEBIMENTO    "));
  impressora->Responde("REG026", DadosSoap("000321"));
  // The exported files are signed with the security module's key.
  const std::string chave = pasta_->Path() + "/chvasn1.prv";
  test::WriteFile(chave, core::EncryptStream(test::SharedRsaKeys().PrivatePem) + std::string(32, 'Z'));
  // An amount without a separator: "1250" has to reach the POS as 12.5 through ECF_GetTotalPago.
  impressora->Responde("REG048", DadosSoap("1250"));
  ASSERT_EQ(VendaSoap::Ativa("ecfDaruma", impressora->Porta(), 0, pasta.Path()), "1") << VendaSoap::UltimoErro();
  const size_t antes = impressora->Comandos().size();
  // The order matters. The five receipt calls must open, fill, subtotal, pay and close one
  // document before the report can start, and the Z reduction comes last.
  const std::pair<std::string, std::string> operacoes[] = {
      {"ECF_AbreNaoFiscal", "<CPF_CNPJ/><Nome/><Endereco/>"},
      {"ECF_RegistraItemNaoFiscal", "<CodCNF>01</CodCNF><Valor>10</Valor><Obs/>"},
      {"ECF_SubtotalizaNaoFiscal", "<DescontoAcrescimo>0</DescontoAcrescimo><MensagemRodape/>"},
      {"ECF_EfetuaPagamentoNaoFiscal",
       "<CodFormaPagto>01</CodFormaPagto><Valor>10</Valor><Observacao/><ImprimeVinculado>false</ImprimeVinculado>"},
      {"ECF_FechaNaoFiscal", "<Observacao>FIM</Observacao><IndiceBMP>0</IndiceBMP>"},
      {"ECF_RelatorioGerencial", "<linhas><item>TOTAL</item></linhas><Vias>1</Vias><Indice>0</Indice>"},
      {"ECF_AbreCupomVinculado", "<COO>12</COO><CodFormaPagto>01</CodFormaPagto><Valor>10</Valor>"},
      {"ECF_ImprimeCheque",
       "<Banco>1</Banco><Valor>12.5</Valor><Favorecido>JOSE</Favorecido><Cidade>SP</Cidade><Data>14/12/2026</Data>"
       "<Observacao/>"},
      {"ECF_LeituraX", ""},
      {"ECF_ReducaoZ", "<date>14/12/2026 23:10:00</date>"},
  };
  for (const auto& [op, params] : operacoes) EXPECT_EQ(Retorno(op, params), "1") << op << ": " << VendaSoap::UltimoErro();
  std::vector<std::string> codigos;
  // When there is no parameter, find gives npos and substr keeps the whole entry, which is then
  // the code alone.
  for (const auto& c : Cupom(antes)) codigos.push_back(c.substr(0, c.find(' ')));
  // Ten calls give sixteen commands, because some operations need several. The codes are compared
  // in sequence, so a command that is missing, repeated or moved fails the test.
  EXPECT_EQ(codigos, (std::vector<std::string>{"1C46DB", "1C46DC", "1C46DF", "1C46E1", "1C46E2", "1C46E6", "1C46E7",
                                               "1C46D4", "1BBE", "1B62", "1B63", "1B64", "1B66", "1B76",
                                               "1C46EB", "1C46EA"}));

  const std::string dados = Saida(Chama("ECF_GetDadosUltimaReducaoZ", "<Buffer/>"), "ECF_GetDadosUltimaReducaoZ", "Buffer");
  EXPECT_NE(dados.find("GrandeTotal = 1500,00"), std::string::npos) << dados << VendaSoap::UltimoErro();
  // The key is made of index 01, type T and the rate 18.00, which matches the first entry scripted
  // for REG125.
  EXPECT_NE(dados.find("01T1800 = 300,00"), std::string::npos) << dados;
  EXPECT_EQ(Saida(Chama("ECF_GetNumCupom", "<Buffer/>"), "ECF_GetNumCupom", "Buffer"), "000321");
  EXPECT_EQ(Saida(Chama("ECF_GetTotalPago", "<TotalPago>0</TotalPago>"), "ECF_GetTotalPago", "TotalPago"), "12.5");

  // Each line names a function, its result and the file it writes. The library picks these file
  // names itself, and they differ from the ones the POS asks for.
  biblioteca.Script("rGerarEspelhoMFD_ECF_Daruma 1 Espelho_MFD.txt\nrGerarRelatorio_ECF_Daruma 1 ATO_MF_DATA.TXT\n");
  const std::string datas = "<DataInicial>01/12/2026</DataInicial><DataFinal>14/12/2026</DataFinal>";
  const std::string espelho = pasta.Path() + "/espelho.txt", mf = pasta.Path() + "/mf.txt";
  EXPECT_EQ(Retorno("ECF_EspelhoMFD_DLL", datas + "<Arquivo>" + espelho + "</Arquivo><Documentos/>"), "1")
      << VendaSoap::UltimoErro();
  EXPECT_EQ(Retorno("ECF_ArquivoMFD_DLL", datas + "<Arquivo>" + mf +
                                            "</Arquivo><Documentos><item>docCF</item></Documentos><Finalidade>0</Finalidade>"),
            "1")
      << VendaSoap::UltimoErro();
  EXPECT_TRUE(std::filesystem::exists(espelho));
  EXPECT_TRUE(std::filesystem::exists(mf));
  // The library's own names must be gone: the result is moved to the requested path, not copied,
  // so no stray file is left in the folder.
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/Espelho_MFD.txt"));
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/ATO_MF_DATA.TXT"));
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "1");
  // As the key was written for this test alone, the file is removed and the signing object reset
  // before the next test runs.
  std::filesystem::remove(chave);
  core::FabricaZUZiEAD().Reset();
}

}  // namespace daruma_servico
}  // namespace vx::fiscalprinter::testing
