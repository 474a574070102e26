// The Quattro driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake Quattro printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <fstream>

#include "core/settings/paths.h"
#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_quattro.h"

namespace vx::fiscalprinter::testing {
namespace quattro_servico {

// Activates the Quattro driver against the fake printer the base class holds, and compares what
// the printer received with what the POS asked for. Tests take the number of commands before a
// step and pass it to Comandos, so activation and earlier steps stay out of the comparison.
class ServicoQuattro : public ServicoImpressoraFake {
 protected:
  ServicoQuattro() : ServicoImpressoraFake(test::CodecQuattro(), test::PerfilQuattro()) {}
  std::string Ativa() { return AtivaSemPausa("ecfQuattro"); }
  // "code:fields" of the commands since `desde`, queries and print-end waits left out.
  std::vector<std::string> Comandos(size_t desde) const {
    std::vector<std::string> r;
    const auto cmds = impressora.Comandos();
    // Codes starting with 56 are dropped whatever their length, those starting with 27 or 29 when
    // they have three characters, and 23, 27 and 28 on an exact match. An entry keeps the first
    // field alone.
    for (size_t i = desde; i < cmds.size(); ++i) {
      const std::string& c = cmds[i].Codigo;
      if (c == "23" || c == "28" || c.rfind("56", 0) == 0 || (c.size() == 3 && c.rfind("29", 0) == 0) ||
          (c.size() == 3 && c.rfind("27", 0) == 0) || c == "27")
        continue;
      r.push_back(c + ":" + cmds[i].Campos[0]);
    }
    return r;
  }
  std::string Item(const std::string& qtd, const std::string& valor, const std::string& desconto,
                   const std::string& tipo) {
    // The % type is fixed, so desconto is a percentage, and tipo says which way it goes: D for a
    // discount, A for a surcharge.
    return Retorno("ECF_VendeItem", "<Codigo>7891</Codigo><Descricao>ARROZ</Descricao><AliquotaICMS>T01"
                                    "</AliquotaICMS><Qtd>" + qtd + "</Qtd><ValorUnitario>" + valor +
                                        "</ValorUnitario><DescontoPorc>" + desconto +
                                        "</DescontoPorc><Unidade></Unidade><TipoDescontoAcrescimo>%"
                                        "</TipoDescontoAcrescimo><DescontoAcrescimo>" + tipo +
                                        "</DescontoAcrescimo><CodDepartamento>0</CodDepartamento>");
  }
};

TEST_F(ServicoQuattro, ActivationAndASale) {
  // The answer holds for one query, so the first activation fails on it and the second, with
  // nothing else changed, succeeds.
  impressora.RespondeUmaVez("5604", test::RespostaCampoFake("04"));
  EXPECT_EQ(Ativa(), "-1");
  EXPECT_EQ(UltimoErro(), "Erro inicializando a impressora Quattro");
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "0");
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "1");

  const std::string item = "7891" + std::string(9, ' ');
  // The service gives the unit "UN" when the POS leaves it empty.
  const std::string arroz = "~ARROZ UN" + std::string(15, ' ') + "T01";
  struct Passo {
    std::function<std::string()> chama;
    std::string retorno;
    std::vector<std::string> enviados;
  };
  // Quantity and price travel in thousandths, 1.5 as 0001500 and 2.25 as 000002250, and amounts in
  // cents. A 10 % discount on 1 x 20 is worked out by the driver and follows the item as its own
  // command 02 with 200, that is 2.00. The surcharge is refused before anything is sold, so its
  // list is empty and the coupon goes on. The steps share one coupon, so their order matters.
  const Passo passos[] = {
      {[] { return VendaSoap::AbreCupom(); }, "1", {"17:"}},
      {[&] { return Item("1.5", "2.25", "0", "D"); }, "1",
       {"01:" + item + "0001500" "000002250" + std::string(12, ' ') + arroz}},
      {[&] { return Item("1", "20", "10", "D"); }, "1",
       {"01:" + item + "0001000" "000020000" + std::string(12, ' ') + arroz,
        "02:" + std::string(10, ' ') + "000000000200"}},
      {[&] { return Item("1", "20", "10", "A"); }, "-1", {}},
      {[] { return VendaSoap::Subtotaliza(-1.5); }, "1", {"03:" + std::string(10, ' ') + "000000000150"}},
      {[] { return VendaSoap::Subtotaliza(0); }, "1", {}},
      {[] { return VendaSoap::Paga("01", 50); }, "1", {"10:01000000005000{"}},
      {[] { return VendaSoap::Fecha(""); }, "1", {"12:0" + std::string(40, ' ')}},
      {[] { return Retorno("ECF_PulaLinhas", "<NumLinhas>12</NumLinhas>"); }, "1", {"089:9"}},
  };
  for (const auto& p : passos) {
    const size_t antes = impressora.Comandos().size();
    EXPECT_EQ(p.chama(), p.retorno) << UltimoErro();
    EXPECT_EQ(Comandos(antes), p.enviados);
    if (p.retorno == "-1") {
      EXPECT_EQ(UltimoErro(), "ECF Quattro não permite Acréscimo por Item");
    }
  }
  impressora.RespondeUmaVez("28", test::EstadoQuattro('F', 'S'));
  const size_t antes = impressora.Comandos().size();
  EXPECT_EQ(VendaSoap::Estado(), "estRequerZ");
  // Counted on the raw list, because Comandos leaves out the state query 28: one query has to be
  // enough for the answer.
  EXPECT_EQ(impressora.Comandos().size() - antes, 1u);
}

// The item total a discount is worked out from needs the printer's rounding flag: it is read
// before the item goes, so a printer that does not give it leaves no item sold.
TEST_F(ServicoQuattro, TheRoundingFlagIsReadBeforeTheItemIsSent) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  test::RespostaFake falha;
  falha.Retorno = "100";
  // Responde, unlike RespondeUmaVez, keeps the failure in place for the rest of the test, so the
  // sale without a discount below succeeds while the flag still cannot be read.
  impressora.Responde("5610", falha);
  const size_t antes = impressora.Comandos().size();
  EXPECT_EQ(Item("1", "20", "10", "D"), "-1");
  EXPECT_EQ(Comandos(antes), std::vector<std::string>{});
  // Without a discount the flag is not needed and the item goes.
  EXPECT_EQ(Item("1", "20", "0", "D"), "1") << UltimoErro();
}

TEST_F(ServicoQuattro, TablesLoadAndProgram) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  auto buffer = [&](const std::string& op) { return Saida(Chama(op, "<Buffer/>"), op, "Buffer"); };
  // Rate entries skip index 00; the "$" form allows a voucher; the slot of dashes is skipped.
  EXPECT_EQ(buffer("ECF_GetAliquotasStr"), " T01 T18,00| T02 T12,00| T03 T7,00| S04 S5,00|");
  EXPECT_EQ(buffer("ECF_GetFormasPagamentoStr"), "  01  DINHEIRO|  02 V$CARTAO|");
  EXPECT_EQ(Saida(Chama("ECF_ComprovantesNaoFiscais", "<v_ComprovantesNaoFiscais/>"), "ECF_ComprovantesNaoFiscais",
                  "v_ComprovantesNaoFiscais"),
            "  11 VSANGRIA|  12 VSUPRIMENTO|  14 VRECEBIMENTO");

  size_t antes = impressora.Comandos().size();
  // The rate goes into the next slot after S04: S, slot 05, then 0500 for 5,00 %. S04 already
  // holds the same rate, and a second entry is still made.
  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>5</Aliquota><Tipo>S</Tipo>"), "1") << UltimoErro();
  EXPECT_EQ(Comandos(antes), std::vector<std::string>{"33:S050500"});
  EXPECT_EQ(buffer("ECF_GetAliquotasStr"), " T01 T18,00| T02 T12,00| T03 T7,00| S04 S5,00| S05 S5,00|");

  // After programming the table comes back from the printer with its own numbering.
  std::string formas = "DINHEIRO       $CARTAO        " + std::string(15, ' ') + "PIX            ";
  // Names take 15 characters, so ten slots make 150. The third is blank, which puts PIX in slot
  // 04. The table is split after 45 characters: three names in the answer to 295 and seven slots
  // in the answer to 296.
  formas.resize(150, ' ');
  impressora.Responde("295", test::RespostaQuattro({{3, "T"}, {72, formas.substr(0, 45)}}, 128, ' '));
  impressora.Responde("296", test::RespostaQuattro({{3, "T"}, {8, formas.substr(45)}}, 128, ' '));
  antes = impressora.Comandos().size();
  EXPECT_EQ(Saida(Chama("ECF_ProgramaFormaPagamento", "<Descricao>PIX</Descricao><PermiteVinculado>false"
                                                      "</PermiteVinculado>"),
                  "ECF_ProgramaFormaPagamento", "Descricao"),
            "PIX            ");
  EXPECT_EQ(Comandos(antes), std::vector<std::string>{"37:PIX            "});
  EXPECT_EQ(buffer("ECF_GetFormasPagamentoStr"), "  01  DINHEIRO|  02 V$CARTAO|  04  PIX|");

  EXPECT_EQ(Retorno("ECF_ProgramaComprovanteNaoFiscal", "<Descricao>TROCO</Descricao><Tipo>X</Tipo><Posicao/>"),
            "-1");
  EXPECT_EQ(UltimoErro(),
            "Os Tipos válidos para Quattro são:\r\n&  Criaçao de um novo Grupo (Titulo)\r\n+  Entrada de Recursos"
            "\r\n-  Saida de Recursos");
}

TEST_F(ServicoQuattro, ReadingsAndCheques) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  // A reading comes in pieces: 15 brings the first and ++ asks for the next. The first four
  // characters of a piece, 0001 and 0002 here, are not part of the text, nor is the end marker;
  // the pieces are joined with a line feed.
  impressora.RespondeUmaVez("15", test::RespostaCampoFake("0001ABC"));
  impressora.RespondeUmaVez("++", test::BrutaQuattro(".+0002DE.]}"));
  const std::string r = Chama("ECF_LeituraMemoriaFiscalSerialReducao",
                              "<ReducaoInicial>1</ReducaoInicial><ReducaoFinal>2</ReducaoFinal>"
                              "<Simplificada>false</Simplificada><Buffer/>");
  EXPECT_EQ(Saida(r, "ECF_LeituraMemoriaFiscalSerialReducao"), "1") << UltimoErro();
  EXPECT_EQ(Saida(r, "ECF_LeituraMemoriaFiscalSerialReducao", "Buffer"), "ABC\nDE");

  auto cheque = [&](const std::string& banco) {
    return Retorno("ECF_ImprimeCheque", "<Banco>" + banco +
                                            "</Banco><Valor>1234.5</Valor><Favorecido>FULANO DE TAL</Favorecido>"
                                            "<Cidade>SAO PAULO</Cidade><Data>09/03/2024</Data><Observacao>OBS"
                                            "</Observacao>");
  };
  // Bank 1 is padded to 001 and its layout follows the S. For 999 the command ends at the S with
  // no layout, and the cheque is still accepted.
  const std::pair<std::string, std::string> casos[] = {{"1", "001S08080607071005"}, {"999", "999S"}};
  for (const auto& [banco, formato] : casos) {
    const size_t antes = impressora.Comandos().size();
    EXPECT_EQ(cheque(banco), "1") << UltimoErro();
    // The date goes as ddmmyy and the value as 12 digits of cents, 1234.5 becoming 000000123450.
    // The layout command 5909 comes last, after the texts.
    EXPECT_EQ(Comandos(antes),
              (std::vector<std::string>{"5901:FULANO DE TAL", "5902:SAO PAULO", "5903:090324", "5904:000000123450",
                                        "5905:OBS", "5906:", "5907:Real", "5908:Reais", "5909:" + formato}));
    const auto cmds = impressora.Comandos();
    ASSERT_FALSE(cmds.empty());
    EXPECT_EQ(cmds.back().Codigo, "23") << "the print-end wait follows the cheque";
  }
  EXPECT_EQ(Retorno("ECF_CancelaImpressaoCheque"), "-1");
  EXPECT_EQ(UltimoErro(),
            "Impressora Quattro não possui comando para cancelar a impressão de cheques. \r\n"
            "Por favor desligue e ligue a impressora ou insira um documento.");
}

TEST_F(ServicoQuattro, ChequeFormatsBesideTheProgram) {
  const std::string arquivo = core::GetPathAtual() + "/Formato_cheque.txt";
  {
    std::ofstream f(arquivo, std::ios::binary);
    // The first three characters are the bank and the other 14 its layout. The inner block closes
    // the file, so the line is written out before the driver is used.
    f << "00112345678901234\r\n";
  }
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  const size_t antes = impressora.Comandos().size();
  EXPECT_EQ(Retorno("ECF_ImprimeCheque", "<Banco>001</Banco><Valor>1</Valor><Favorecido/><Cidade/>"
                                         "<Data>09/03/2024</Data><Observacao/>"),
            "1")
      << UltimoErro();
  // Removed before the ASSERT below, which leaves the test when it fails: a file left behind would
  // change the layout that ReadingsAndCheques expects for bank 001.
  std::remove(arquivo.c_str());
  const auto cmds = Comandos(antes);
  ASSERT_FALSE(cmds.empty());
  EXPECT_EQ(cmds.back(), "5909:001S12345678901234");
}

// A serial reading ends at the printer's end marker, an answer of its own shape (".]}" alone
// or after the last line's text); a "++" the printer no longer answers ends the reading with
// the lines that came, after the printer's abort.
TEST_F(ServicoQuattro, SerialReadingsEndAtTheMarkerOrWhereThePrinterStops) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  const std::string reducoes =
      "<ReducaoInicial>1</ReducaoInicial><ReducaoFinal>2</ReducaoFinal><Simplificada>false</Simplificada><Buffer/>";
  const std::string datas = "<DataInicial>01/03/2024</DataInicial><DataFinal>15/03/2024</DataFinal>"
                            "<Simplificada>false</Simplificada><Buffer/>";
  test::RespostaFake silencio;
  silencio.Silencio = true;
  // A blank line, answered in time though in two pieces: four of them outlast the time-out.
  test::RespostaFake branca = test::RespostaCampoFake("0000");
  // Four pauses of 400 ms add up to 1600 ms, so the time-out has to start anew with each answer
  // and not run over the whole reading.
  branca.PartidaMs = 400;
  // codigo is the command that opens the reading, answered with L1 in all the cases. partes are
  // the answers to the ++ commands that follow, in order, and enviados is the whole exchange.
  struct Caso {
    std::string operacao, parametros, codigo;
    std::vector<test::RespostaFake> partes;
    std::string buffer;
    std::vector<std::string> enviados;
  };
  // Reductions 1 and 2 go as 00010002, dates as ddmmyy. With a marker alone, a further ++ is
  // needed after L2; with "L2}.]}" the text and the end come together, and the "}" before the
  // marker is dropped. In the third case the second ++ gets no answer, 41 follows, and the call
  // still returns 1. A blank line adds a line feed, so four give "L1" and four line feeds.
  const Caso casos[] = {
      {"ECF_LeituraMemoriaFiscalSerialReducao", reducoes, "15",
       {test::RespostaCampoFake("0002L2"), test::BrutaQuattro(".]}")}, "L1\nL2",
       {"15:00010002|", "++:", "++:"}},
      {"ECF_LeituraMemoriaFiscalSerialData", datas, "16",
       {test::BrutaQuattro("L2}.]}")}, "L1\nL2", {"16:010324150324|", "++:"}},
      {"ECF_LeituraMemoriaFiscalSerialData", datas, "16",
       {test::RespostaCampoFake("0002L2"), silencio}, "L1\nL2", {"16:010324150324|", "++:", "++:", "41:"}},
      {"ECF_LeituraMemoriaFiscalSerialReducao", reducoes, "15",
       {branca, branca, branca, branca, test::BrutaQuattro(".]}")}, "L1\n\n\n\n",
       {"15:00010002|", "++:", "++:", "++:", "++:", "++:"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao + " " + c.enviados.back());
    impressora.RespondeUmaVez(c.codigo, test::RespostaCampoFake("0001L1"));
    // Answers to the same code queue up and are used in the order given here.
    for (const auto& parte : c.partes) impressora.RespondeUmaVez("++", parte);
    const size_t antes = impressora.Comandos().size();
    const std::string r = Chama(c.operacao, c.parametros);
    EXPECT_EQ(Saida(r, c.operacao), "1") << UltimoErro();
    EXPECT_EQ(Saida(r, c.operacao, "Buffer"), c.buffer);
    EXPECT_EQ(Comandos(antes), c.enviados);
  }
  // Nothing to read: the reading's own command answered with the end marker alone.
  impressora.RespondeUmaVez("15", test::BrutaQuattro(".]}"));
  const size_t antes = impressora.Comandos().size();
  const std::string r = Chama("ECF_LeituraMemoriaFiscalSerialReducao", reducoes);
  EXPECT_EQ(Saida(r, "ECF_LeituraMemoriaFiscalSerialReducao"), "1") << UltimoErro();
  EXPECT_EQ(Saida(r, "ECF_LeituraMemoriaFiscalSerialReducao", "Buffer"), "");
  EXPECT_EQ(Comandos(antes), std::vector<std::string>{"15:00010002|"});
}

}  // namespace quattro_servico
}  // namespace vx::fiscalprinter::testing
