// The Bematech driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer
// played by the fake classic or MFD Bematech printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <iostream>

#include "fiscalprinter/registro.h"
#include "fiscalprinter/service/venda_soap.h"
#include "platform/text.h"
#include "support/fake_ecf.h"

namespace vx::fiscalprinter::testing {
namespace bematech_servico {

class ServicoBematech : public ServicoImpressorasFake {
 protected:
  // Codec and profile must belong to the same generation, since the prefix and the item command
  // differ between the two. Assigning a new printer destroys the previous one.
  void Liga(bool mfd) {
    impressora = std::make_unique<test::ImpressoraFake>(
        test::CodecBematech(mfd), mfd ? test::PerfilBematechMFD() : test::PerfilBematechClassico());
  }
  // Prefix and code of every command but status requests and register reads since `desde`.
  std::vector<std::string> Vendas(size_t desde) const {
    // Each entry reads "prefix code hex-of-first-field". A command with an empty field keeps the
    // trailing blank, as in "1B 06 ", and comparisons must include it.
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo != "13" && cmds[i].Codigo.rfind("23", 0) != 0)
        r.push_back(cmds[i].Extensao + " " + cmds[i].Codigo + " " + platform::BytesToHex(cmds[i].Campos[0]));
    return r;
  }
};

TEST_F(ServicoBematech, AWholeSaleOnEachGeneration) {
  struct Caso {
    bool mfd;
    std::string item;  // prefix and code of the item command
  };
  for (const Caso& c : {Caso{true, "1C 3F"}, Caso{false, "1B 09"}}) {
    Liga(c.mfd);
    ASSERT_EQ(VendaSoap::Ativa("ecfBematech", impressora->Porta()), "1") << VendaSoap::UltimoErro();
    // Counted after activation, so the commands the driver sends while connecting stay out of the
    // comparison.
    const size_t antes = impressora->Comandos().size();
    EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", "T01", 2, 5), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(VendaSoap::Paga("01", 10), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(VendaSoap::Fecha(), "1") << VendaSoap::UltimoErro();
    EXPECT_EQ(VendaSoap::Estado(), "estLivre") << VendaSoap::UltimoErro();

    const std::string p = c.mfd ? "1C " : "1B ";
    std::vector<std::string> codigos;
    // Five characters hold the prefix and the code, "1C 3F" for example, leaving the parameters
    // out.
    for (const auto& v : Vendas(antes)) codigos.push_back(v.substr(0, 5));
    // The rate table is read for the item's rate code.
    std::vector<std::string> esperados{p + "00", p + "1A", c.item, p + "20", p + "48", p + "22"};
    // Position 2 is just after the rate table read (1A), so the classic order is 00, 1A, 3E, 09,
    // 20, 48, 22.
    if (!c.mfd) esperados.insert(esperados.begin() + 2, "1B 3E");  // the unit, on firmware 300 or later
    EXPECT_EQ(codigos, esperados);
    const auto vendas = Vendas(antes);
    ASSERT_GE(vendas.size(), 3u);
    // The sale ends with 20, 48 and 22, which puts the subtotal third from the end. A zero
    // adjustment is still sent, as "a" and fourteen zeros.
    EXPECT_EQ(vendas[vendas.size() - 3], p + "20 " + platform::BytesToHex("a" + std::string(14, '0')));
    // The service lets go of the port before the fake printer behind it is destroyed, so the next
    // generation starts from a new activation.
    EXPECT_EQ(Retorno("ECF_Desativar"), "1");
    impressora.reset();
  }
}

TEST_F(ServicoBematech, PrinterErrorsAndTablesOverSoap) {
  Liga(false);
  ASSERT_EQ(VendaSoap::Ativa("ecfBematech", impressora->Porta()), "1") << VendaSoap::UltimoErro();
  test::RespostaFake erro;
  erro.StatusImpressora = 0x01;
  erro.StatusFiscal = 0x01;
  // Applies to a single item command. The later table read gets the printer's usual answer again.
  impressora->RespondeUmaVez("09", erro);
  EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", "T01", 2, 5), "-1");
  EXPECT_EQ(VendaSoap::UltimoErro(),
            "Erro retornado pela Impressora: Bematech\r\n\r\nNúmero de parâmetros de CMD inválido\r\n"
            "Comando não executado\r\n");
  const std::string aliquotas = Saida(Chama("ECF_GetAliquotasStr", "<Buffer/>"), "ECF_GetAliquotasStr", "Buffer");
  // The index is right-aligned in four columns, then come a blank, the type and the value with a
  // decimal comma. The last entry ends with "|" too.
  EXPECT_EQ(aliquotas, "  01 T18,00|  02 T12,00|  03 T7,00|");
}

TEST_F(ServicoBematech, NonFiscalReceiptReadingsAndLastReductionOverSoap) {
  Liga(false);
  std::string formas(1925, ' ');
  // Names are 16 bytes wide from offset 1, so offset 33 is the third slot: (33 - 1) / 16 = 2,
  // counted from zero. That is why the payment below uses code 03.
  formas.replace(1, 16, "Dinheiro        ");
  formas.replace(33, 16, "Cartao          ");
  impressora->Responde(test::RegistroBematech(32), test::RespostaFake{{formas}});
  std::string z(616, '0');
  // Offsets count digits, and two digits are packed into one byte: 616 digits make 308 bytes, and
  // digit 568 falls at byte 284. The value is read back as NumCOO at the end.
  z.replace(568, 6, "000321");
  z.replace(582, 6, "150324");
  impressora->Responde("3E37", test::RespostaFake{{test::BCDBematech(z, 308)}});
  std::string cnfs(31, '\0');
  // Twelve bytes come before the 19-byte name, which fills the 31-byte answer exactly.
  cnfs.replace(12, 19, "Conta              ");
  impressora->Responde(test::RegistroBematech(33), test::RespostaFake{{cnfs}});
  ASSERT_EQ(VendaSoap::Ativa("ecfBematech", impressora->Porta()), "1") << VendaSoap::UltimoErro();
  const size_t antes = impressora->Comandos().size();
  const std::pair<const char*, std::string> passos[] = {
      {"ECF_AbreNaoFiscal", "<CPF_CNPJ/><Nome/><Endereco/>"},
      {"ECF_RegistraItemNaoFiscal", "<CodCNF>01</CodCNF><Valor>10</Valor><Obs/>"},
      {"ECF_SubtotalizaNaoFiscal", "<DescontoAcrescimo>-2</DescontoAcrescimo><MensagemRodape/>"},
      {"ECF_EfetuaPagamentoNaoFiscal",
       "<CodFormaPagto>03</CodFormaPagto><Valor>8</Valor><Observacao/><ImprimeVinculado>false</ImprimeVinculado>"},
      {"ECF_FechaNaoFiscal", "<Observacao/><IndiceBMP>0</IndiceBMP>"},
      {"ECF_LeituraX", ""},
  };
  for (const auto& [op, params] : passos) EXPECT_EQ(Retorno(op, params), "1") << op << ": " << UltimoErro();
  // Reads of the partial totals (1Bh) aside, one receipt command and the reading.
  std::vector<std::string> enviados;
  for (const auto& v : Vendas(antes))
    if (v != "1B 1B ") enviados.push_back(v);
  // Five receipt calls produce a single command 19: item 01, then 10 - 2 = 8.00 as
  // "00000000000800", then the name of the payment form. The 06 after it is the X reading.
  EXPECT_EQ(enviados, (std::vector<std::string>{
                          "1B 19 " + platform::BytesToHex("01" "00000000000800" "Cartao          "), "1B 06 "}));
  const std::string dados =
      Saida(Chama("ECF_GetDadosUltimaReducaoZ", "<Buffer/>"), "ECF_GetDadosUltimaReducaoZ", "Buffer");
  EXPECT_NE(dados.find("NumCOO = 000321"), std::string::npos) << dados;
}

}  // namespace bematech_servico
}  // namespace vx::fiscalprinter::testing
