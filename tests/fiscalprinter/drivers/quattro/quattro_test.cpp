/*
 * Drives the Quattro driver against an emulated printer, checking how raw answers become values,
 * states, warnings or exceptions. The fixture connects the driver to the fake, the tests queue
 * answers by command code, and the recorded commands show which queries were made and in what
 * order. A success starts with ".+" and a four-digit sequence, a refusal with ".-", and "}" closes
 * either. Several checks depend on what the driver remembers from earlier answers, such as the
 * last sequence or state, so the order of steps inside a test matters.
 */
#include "fiscalprinter/drivers/quattro/quattro.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "platform/text.h"
#include "support/fake_quattro.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace quattro_casos {

using test::BrutaQuattro;
using test::EstadoQuattro;
using test::ImpressoraFake;
using test::RespostaCampoFake;
using test::RespostaFake;

const std::string kQtPrefixo = "EZUZiECFSemResposta: Erro retornado pela Impressora: Quattro\r\n\r\n";
// Follows the message when the answer is a ".-P" failure of the link or the printer; refusals that
// carry an error number come without it.
const std::string kQtDicaTeste =
    "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n- Os cabos estão conectados ?";

// Builds a refusal from its text, which starts with a four-digit sequence, and its error number.
// The number goes in Retorno, apart from the text.
RespostaFake QtErroTeste(const std::string& texto, const std::string& codigo) {
  RespostaFake r;
  r.Retorno = codigo;
  r.Campos = {texto};
  return r;
}

class QuattroSerial : public DriverNaFake<DUVIvUZEQuattro> {
 protected:
  void Liga() override {
    LigaNaFake(test::CodecQuattro(), test::PerfilQuattro());
  }
  // "code:fields" of the commands since `desde`.
  std::vector<std::string> Enviados(size_t desde) const {
    // The fake gives each command's data as one field, so the first is enough. Some codes include
    // a bar of their own, which is why readings show up as "13|:".
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i) r.push_back(cmds[i].Codigo + ":" + cmds[i].Campos[0]);
    return r;
  }
};

TEST_F(QuattroSerial, ActivationAnswersAndPaperStates) {
  Liga();
  EXPECT_EQ(driver->Colunas(), 40);
  EXPECT_EQ(driver->RFDID(), "QT");
  EXPECT_EQ(componente.device.GetHandShake(), devices::hsDTR_DSR);
  componente.device.SetPorta("LPT1");
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }),
            "EZUZiECFErro: A impressora: Quattro requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  componente.device.SetPorta(impressora->Porta());
  driver->Ativar();
  EXPECT_EQ(driver->GetNumVersao(), "01.00");
  ASSERT_FALSE(impressora->Fio().empty());
  // ESC, ".", the code 5604 and "}": the first bytes on the wire are the query that decides
  // whether activation succeeds.
  EXPECT_EQ(platform::BytesToHex(impressora->Fio().front().Bytes), "1B2E353630347D");

  RespostaFake silencio;
  silencio.Silencio = true;
  // Refusals with a number use the driver's own text when the printer sends just "ERRO:", as 017
  // does; otherwise the printer's text is kept without its sequence and with the number added. 068
  // has its own exception class, and a number that is not numeric fails in the conversion. Among
  // the ".-P" answers, 009 has no text, so the hint stands alone, and 007 counts as success.
  const std::pair<RespostaFake, std::string> respostas[] = {
      {BrutaQuattro(".+G001}"), ""},
      {BrutaQuattro(".-0001ERRO:         98}"), kQtPrefixo + "Impressora não está respondendo."},
      {silencio, kQtPrefixo + "Impressora não está respondendo."},
      {BrutaQuattro(".-P002}"), kQtPrefixo + "Comando não foi enviado a Impressora." + kQtDicaTeste},
      {BrutaQuattro(".-P003}"), kQtPrefixo + "Impressora fora de linha ou sem papel." + kQtDicaTeste},
      {BrutaQuattro(".-P006}"), kQtPrefixo + "Não foi recebida a resposta da Impressora." + kQtDicaTeste},
      {BrutaQuattro(".-P009}"), kQtPrefixo + kQtDicaTeste},
      {BrutaQuattro(".-P0010000}"), kQtPrefixo + "Impressora fora de linha\r\n" + kQtDicaTeste},
      {BrutaQuattro(".-P0070000}"), ""},
      {QtErroTeste("0001COMANDO RECUSADO ", "021"), kQtPrefixo + "COMANDO RECUSADO 021"},
      {QtErroTeste("0001ERRO:", "017"), kQtPrefixo + "O cupom está aberto."},
      {QtErroTeste("0001ERRO:", "068"), "EZUZiECFSemPapel: FIM DE PAPEL"},
      {QtErroTeste("0001ERRO:", "X9Y"), "EConvertError: 'X9Y' is not a valid integer value"},
  };
  for (const auto& [resposta, erro] : respostas) {
    // The drawer query waits the device's time-out alone, which the silent case spends.
    impressora->RespondeUmaVez("22", resposta);
    EXPECT_EQ(ErroECF([&] { driver->GetGavetaAberta(); }), erro) << erro;
  }

  // Paper state 5: the sequence of the last success tells paper ending from paper out.
  int avisos = 0;
  driver->SetOnMsgPoucoPapel([&](DUVIvUZEClass&) { ++avisos; });
  // A plain success stores its sequence, 0042, in OldSeq. The state 5 answers below carry a
  // sequence after "00" that is compared with it: 0042 again means the paper is out and raises,
  // while 0043 means it is ending, so the command succeeds and the warning handler runs.
  impressora->RespondeUmaVez("21", BrutaQuattro(".+0042}"));
  driver->AbreGaveta();
  EXPECT_EQ(driver->OldSeq(), "0042");
  impressora->RespondeUmaVez("21", BrutaQuattro(".-P00500" "0042" "}"));
  EXPECT_EQ(ErroECF([&] { driver->AbreGaveta(); }), "EZUZiECFSemPapel: FIM DE PAPEL");
  EXPECT_EQ(avisos, 0);
  impressora->RespondeUmaVez("21", BrutaQuattro(".-P00500" "0043" "}"));
  EXPECT_EQ(ErroECF([&] { driver->AbreGaveta(); }), "");
  EXPECT_EQ(avisos, 1);
  bool semPapel = false;
  driver->SetOnErrorSemPapel([&](DUVIvUZEClass&) { semPapel = true; });
  // The 0043 answer did not replace the stored sequence, so 0042 still means paper out. With this
  // handler set, the handler is called and no exception is raised.
  impressora->RespondeUmaVez("21", BrutaQuattro(".-P00500" "0042" "}"));
  EXPECT_EQ(ErroECF([&] { driver->AbreGaveta(); }), "");
  EXPECT_TRUE(semPapel);

  driver->Desativar();
  // An answer that is just the echoed "04", with nothing after it, makes activation fail. The
  // driver must then be inactive and report estNaoInicializada.
  impressora->RespondeUmaVez("5604", RespostaCampoFake("04"));
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora Quattro");
  EXPECT_FALSE(driver->Ativo());
  EXPECT_EQ(driver->GetEstado(), estNaoInicializada);
}

TEST_F(QuattroSerial, StatesAndTheCancelWhilePaying) {
  Ativa();
  struct Caso {
    std::vector<std::pair<std::string, RespostaFake>> respostas;
    DUVIvUZEEstado estado;
    std::vector<std::string> codigos;
  };
  // Queries run in the order 28, 5608, 5606, 5605 and stop at the first that settles the state,
  // which codigos verifies. The order of the cases matters too: the one with "0000" alone expects
  // estLivre because the case before it left that state.
  const Caso casos[] = {
      {{{"28", EstadoQuattro('F', 'S')}}, estRequerZ, {"28"}},
      {{{"28", EstadoQuattro('N', 'N')}}, estRequerX, {"28"}},
      {{{"28", EstadoQuattro('S', 'S')}}, estBloqueada, {"28"}},
      {{{"5608", RespostaCampoFake("08NS")}}, estPagamento, {"28", "5608"}},
      {{{"5606", RespostaCampoFake("06SS")}}, estVenda, {"28", "5608", "5606"}},
      {{{"5606", RespostaCampoFake("06SNS")}}, estRelatorio, {"28", "5608", "5606"}},
      {{{"5605", RespostaCampoFake("05S")}}, estRelatorio, {"28", "5608", "5606", "5605"}},
      {{}, estLivre, {"28", "5608", "5606", "5605"}},
      // Without "!" the state read last stands.
      {{{"28", RespostaCampoFake("0000")}}, estLivre, {"28"}},
      {{{"28", EstadoQuattro('F', 'S')}, {"28", RespostaCampoFake("0000")}}, estRequerZ, {"28"}},
  };
  for (const auto& c : casos) {
    for (const auto& [codigo, r] : c.respostas) impressora->RespondeUmaVez(codigo, r);
    // The first of two answers to 28 is spent here, so the state it sets is the one the checked
    // call has to keep.
    if (c.respostas.size() == 2) driver->GetEstado();
    const size_t antes = Quantos();
    EXPECT_EQ(driver->GetEstado(), c.estado) << ::testing::PrintToString(c.codigos);
    std::vector<std::string> codigos;
    for (const auto& e : Enviados(antes)) codigos.push_back(e.substr(0, e.find(':')));
    EXPECT_EQ(codigos, c.codigos);
  }

  driver->SubtotalizaCupom(0_pdv, "");
  EXPECT_TRUE(driver->Fechando());
  impressora->Responde("28", EstadoQuattro('N', 'S', "2100"));
  // Error 062 is the refusal given while paying, and it is queued once so that the second 05
  // succeeds. In between, the driver pays the whole subtotal: "10:" carries form 01 and 2100
  // hundredths in twelve digits, 000000002100, followed by 12.
  impressora->RespondeUmaVez("05", QtErroTeste("0001ERRO:", "062"));
  const size_t antes = Quantos();
  driver->CancelaCupom(0);
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"05:", "23:", "28:", "28:", "10:01000000002100", "12:", "23:",
                                                        "05:", "23:", "5605:", "5606:"}));
  EXPECT_FALSE(driver->Fechando());
  // Refused outside payment, the refusal stands.
  impressora->RespondeUmaVez("05", QtErroTeste("0001ERRO:", "060"));
  EXPECT_EQ(ErroECF([&] { driver->CancelaCupom(0); }), kQtPrefixo + "Não pode executar cancelamento.");

  // The payment is the subtotal as the printer wrote it: a garbled one stops the cancellation
  // naming it, where a lenient reading paid the coupon with 0.
  driver->SubtotalizaCupom(0_pdv, "");
  impressora->Responde("28", EstadoQuattro('N', 'S', "21a0"));
  impressora->RespondeUmaVez("05", QtErroTeste("0001ERRO:", "062"));
  const size_t garbled = Quantos();
  const std::string erro = ErroECF([&] { driver->CancelaCupom(0); });
  EXPECT_EQ(erro.rfind("EZUZiECFSemResposta: Resposta do ECF inválida: '", 0), 0u) << erro;
  EXPECT_NE(erro.find("21a0"), std::string::npos) << erro;
  // The subtotal has to be refused before it becomes a payment, so no command 10 may appear at
  // all.
  for (const std::string& e : Enviados(garbled)) EXPECT_NE(e.substr(0, 3), "10:") << e;
}

TEST_F(QuattroSerial, RegistersAndTotals) {
  Ativa();
  // The getters run while the array is built, before the first comparison, and their answers come
  // from the fake's profile.
  const std::pair<std::string, std::string> textos[] = {
      {driver->GetNumECF(), "0001"},      {driver->GetNumCRO(), "0002"},     {driver->GetNumCRZ(), "0007"},
      {driver->GetNumCupom(), "000123"},  {driver->GetNumSerie(), "QT1234"}, {driver->GetNumCOOInicial(), "0120"},
      {driver->GetNumCCF(), "000042"},    {driver->GetCNPJ(), "12.345.678/0001-90"},
      {driver->GetIE(), "123456789110"},
  };
  for (const auto& [lido, esperado] : textos) EXPECT_EQ(lido, esperado);
  const std::pair<double, double> valores[] = {
      {driver->GetGrandeTotal(), 1234.56},  {driver->GetVendaBruta(), 1000},
      {driver->GetTotalCancelamentos(), 2}, {driver->GetTotalDescontos(), 3},
      {driver->GetTotalIsencao(), 10},      {driver->GetTotalNaoTributado(), 20},
      {driver->GetTotalSubstituicaoTributaria(), 30}, {driver->GetTotalAcrescimos(), 4.5},
      {driver->GetSubTotal().ToDouble(), 0}, {driver->GetTotalPago(), 0},
  };
  for (const auto& [lido, esperado] : valores) EXPECT_DOUBLE_EQ(lido, esperado);
  // The movement date is a day behind the printer's clock, so mixing up the two readings would
  // show.
  EXPECT_EQ(double(driver->GetDataMovimento()), double(platform::EncodeDate(2024, 3, 14)));
  EXPECT_EQ(double(driver->GetDataHora()),
            double(platform::EncodeDate(2024, 3, 15)) + double(platform::EncodeTime(10, 30, 0)));
  EXPECT_FALSE(driver->GetHorarioVerao());
  EXPECT_FALSE(driver->GetArredonda());
  EXPECT_TRUE(driver->GetChequePronto());
  driver->LerTotaisAliquota();
  EXPECT_DOUBLE_EQ((*driver->GetAliquotas())[0]->Total, 18);
  // "08S" puts the printer in payment, where the total paid is the first amount less the second:
  // 21.00 - 5.00 = 16.00. Outside payment it was 0 above.
  impressora->RespondeUmaVez("5608", RespostaCampoFake("08S"));
  impressora->RespondeUmaVez("28", EstadoQuattro('N', 'S', "2100", "500"));
  EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 16);
  // An answer holding no coupon number comes back as six blanks, not as an exception.
  impressora->RespondeUmaVez("5609", RespostaCampoFake("99"));
  EXPECT_EQ(driver->GetNumCupom(), "      ");
}

TEST_F(QuattroSerial, SerialReadingsKeepTheirSettingsAndReportAbortedReadings) {
  Ativa();
  // Values a serial reading must leave as they were, whether it completes or is aborted. The
  // handler declines, so a retry prompt could not keep the test waiting.
  driver->SetRetentar(true);
  driver->SetTempoInicioMsg(4);
  driver->SetOnMsgRetentar([](const std::string&, const std::string&, bool& r) { r = false; });
  impressora->RespondeUmaVez("13|", RespostaCampoFake("0001ABC"));
  // "++" asks for the next part and ".]" ends the reading, here right after the last text. The old
  // content of linhas has to be gone by then.
  impressora->RespondeUmaVez("++", BrutaQuattro(".+0002DE.]}"));
  std::vector<std::string> linhas{"velha"};
  size_t antes = Quantos();
  driver->LeituraXSerial(linhas);
  EXPECT_EQ(linhas, (std::vector<std::string>{"ABC", "DE"}));
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"13|:", "++:"}));
  EXPECT_TRUE(driver->Retentar());
  EXPECT_EQ(driver->TempoInicioMsg(), 4);

  // A refused part aborts the reading on the printer and ends it, the lines read so far kept.
  impressora->RespondeUmaVez("15", RespostaCampoFake("0001L1"));
  impressora->RespondeUmaVez("++", RespostaCampoFake("0002L2"));
  // The two reductions are sent as four digits each, 0001 and 0002. The refusal of the second "++"
  // is answered with 41 and is not raised to the caller.
  impressora->RespondeUmaVez("++", QtErroTeste("0001ERRO:", "012"));
  antes = Quantos();
  driver->LeituraMemoriaFiscalSerial(1, 2, linhas, false);
  EXPECT_EQ(linhas, (std::vector<std::string>{"L1", "L2"}));
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"15:00010002|", "++:", "++:", "41:"}));
  EXPECT_TRUE(driver->Retentar());
  EXPECT_EQ(driver->TempoInicioMsg(), 4);

  // The end marker as an answer of its own, and after a line's text with no ".+" before it.
  impressora->RespondeUmaVez("13|", RespostaCampoFake("0001ABC"));
  // One answer can hold several lines, each closed by "}": this one yields DE and FG for a single
  // "++".
  impressora->RespondeUmaVez("++", BrutaQuattro("DE}FG}"));
  impressora->RespondeUmaVez("++", BrutaQuattro(".]}"));
  antes = Quantos();
  driver->LeituraXSerial(linhas);
  EXPECT_EQ(linhas, (std::vector<std::string>{"ABC", "DE", "FG"}));
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"13|:", "++:", "++:"}));

  // Blank lines are lines: parts of no text, each answered in time though in two pieces, keep
  // the reading going for longer than the time-out.
  driver->SetTimeOut(1);
  RespostaFake branca = RespostaCampoFake("0000");
  branca.PartidaMs = 400;
  impressora->RespondeUmaVez("13|", RespostaCampoFake("0001ABC"));
  for (int i = 0; i < 4; ++i) impressora->RespondeUmaVez("++", branca);
  impressora->RespondeUmaVez("++", BrutaQuattro(".]}"));
  antes = Quantos();
  driver->LeituraXSerial(linhas);
  EXPECT_EQ(linhas, (std::vector<std::string>{"ABC", "", "", "", ""}));
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"13|:", "++:", "++:", "++:", "++:", "++:"}));
  EXPECT_TRUE(driver->Retentar());

  // Nothing to read: the reading's own command answered with the end marker alone.
  impressora->RespondeUmaVez("13|", BrutaQuattro(".]}"));
  antes = Quantos();
  driver->LeituraXSerial(linhas);
  EXPECT_EQ(linhas, std::vector<std::string>{});
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"13|:"}));

  // The reading's own command refused: aborted on the printer, and the failure propagates.
  impressora->RespondeUmaVez("16", QtErroTeste("0001ERRO:", "012"));
  antes = Quantos();
  EXPECT_EQ(ErroECF([&] {
              driver->LeituraMemoriaFiscalSerial(platform::EncodeDate(2024, 3, 1), platform::EncodeDate(2024, 3, 2),
                                                 linhas, false);
            }),
            kQtPrefixo + "O comando não foi terminado corretamente");
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"16:010324020324|", "41:"}));
  EXPECT_TRUE(driver->Retentar());
  EXPECT_EQ(driver->TempoInicioMsg(), 4);
}

TEST_F(QuattroSerial, ChequeFormatsFromTheChosenFileOrBuiltIn) {
  Ativa();
  test::TempDir pasta;
  // The bank is matched on three digits, so "1" finds 001. An unknown bank gives an empty format.
  EXPECT_EQ(driver->AchaModeloBanco("1"), "08080607071005");
  EXPECT_EQ(driver->AchaModeloBanco("356"), "08110506061005");
  EXPECT_EQ(driver->AchaModeloBanco("999"), "");
  EXPECT_EQ(driver->ModelosCheque().size(), 63u);
  {
    // Binary mode keeps the line ends exactly as written, and the block closes the file before the
    // driver reads it. One line has a dash and dots, the other a space; 445566 below shows the
    // format returned without the bank and separator.
    std::ofstream f(pasta / "bancos.txt", std::ios::binary);
    f << "001-11.22.33\r\n237 445566\r\n";
  }
  driver->SetArqFormato_ChequeTXT(pasta / "bancos.txt");
  EXPECT_EQ(driver->ModelosCheque(), (std::vector<std::string>{"001-11.22.33", "237 445566"}));
  EXPECT_EQ(driver->AchaModeloBanco(" 237 "), "445566");
  const std::string falta = pasta / "falta.txt";
  // A missing file clears the file name and returns to the built-in formats besides raising the
  // error.
  EXPECT_EQ(ErroECF([&] { driver->SetArqFormato_ChequeTXT(falta); }),
            "EZUZiECFErro: Arquivo " + falta + " não encontrado. Valores padrões serão utilizados.");
  EXPECT_EQ(driver->ArqFormato_ChequeTXT(), "");
  const size_t antes = Quantos();
  driver->ImprimeCheque("1", platform::Decimal::Parse("12.5"), "FULANO", "CIDADE", platform::EncodeDate(2024, 3, 9), "");
  // Bank 1 goes out with its built-in format 08080607071005, not the 11.22.33 of the file loaded
  // earlier.
  EXPECT_EQ(Enviados(antes).at(8), "5909:001S08080607071005");
}

}  // namespace quattro_casos
}  // namespace vx::fiscalprinter::testing
