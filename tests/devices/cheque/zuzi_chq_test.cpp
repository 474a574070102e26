// The cheque printer component and its model drivers: the component's data and states, the
// link to a fiscal printer, the escape drivers and the common printer on a FILE: port
// against golden files, and the PertoCheck exchange with a pseudo-terminal PertoCheck.
#include "devices/cheque/zuzi_chq.h"

#include <chrono>

#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "devices/cheque/chq_drivers.h"
#include "devices/cheque/cheque_test_support.h"
#include "devices/factory/zuzi_helper.h"
#include "platform/exception.h"
#include "support/decimal_pdv.h"
#include "support/fake_perto.h"
#include "support/pty_peer.h"

namespace vx::devices {
namespace {

// Gives the exception's text, or "(no error)" when nothing was thrown, so a missing refusal fails
// the comparison with a readable value. Exceptions not derived from std::exception pass through to
// the test runner.
std::string MensagemCHQ(const std::function<void()>& pAcao) {
  try {
    pAcao();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ZUZiCHQTest, BankCodes) {
  TZUZiCHQ chq;
  // The code is kept as three digits: "1" gains zeros and "0341" loses one. Empty text is accepted
  // and clears the bank, unlike "0", which is refused below.
  for (auto [entrada, banco] : {std::pair{"1", "001"}, {"999", "999"}, {"0341", "341"}, {"", ""}}) {
    chq.SetBanco(entrada);
    EXPECT_EQ(chq.Banco(), banco) << entrada;
  }
  chq.SetBanco("237");
  // A refused code must not touch the stored one, so 237 is still there after each attempt.
  for (const char* ruim : {"1000", "-5", "abc", "0"}) {
    EXPECT_EQ(MensagemCHQ([&] { chq.SetBanco(ruim); }), "Valor do Banco deve ser de 001 a 999") << ruim;
    EXPECT_EQ(chq.Banco(), "237");
  }
}

TEST(ZUZiCHQTest, ModelChangeKeepsTheChequeAndTextsAreEncoded) {
  TZUZiCHQ chq;
  EXPECT_EQ(chq.ModeloStr(), "Não Definida");
  EXPECT_EQ(chq.Porta(), "COM1");
  // With no code page chosen, the accents are dropped and the outer spaces trimmed.
  chq.SetCidade("  São José  ");
  EXPECT_EQ(chq.Cidade(), "Sao Jose");
  // The page has to be set before the texts: the city and the payee are stored already encoded, â
  // as 0x83 and é as 0x82.
  chq.SetPaginaDeCodigo(850);
  chq.SetBanco("104");
  chq.SetValor(12.34_pdv);
  chq.SetData(platform::EncodeDate(2024, 3, 5));
  chq.SetCidade("Goiânia");
  chq.SetFavorecido(" Zé ");
  // Unlike the payee, the note keeps its outer spaces, as the check after the model change shows.
  chq.SetObservacao(" nota ");
  EXPECT_EQ(chq.Cidade(), "Goi\x83nia");  // â in page 850
  // The model changes after the cheque was filled in; the texts must keep the same bytes, neither
  // lost nor encoded a second time.
  chq.SetModelo(chqBematech);
  EXPECT_EQ(chq.ModeloStr(), "Bematech");
  EXPECT_EQ(chq.PaginaDeCodigo(), 850);
  EXPECT_EQ(chq.Banco(), "104");
  EXPECT_EQ(chq.Valor().ToString(), "12.34");
  EXPECT_EQ(chq.Data(), platform::EncodeDate(2024, 3, 5));
  EXPECT_EQ(chq.Cidade(), "Goi\x83nia");
  EXPECT_EQ(chq.Favorecido(), "Z\x82");
  EXPECT_EQ(chq.Observacao(), " nota ");
  EXPECT_TRUE(chq.Device().GetHardFlow());

  TZUZiCHQ nenhum;
  EXPECT_EQ(MensagemCHQ([&] { nenhum.Ativar(); }), "Modelo não definido");
  EXPECT_EQ(MensagemCHQ([] { TZUZiCHQClass semDono(nullptr); }), "Essa Classe deve ser instanciada por TZUZiCHQ");
}

TEST(ZUZiCHQTest, OperationsLeaveTheComponentAsTheyFoundIt) {
  test::TempDir dir;
  TZUZiCHQ chq;
  chq.SetModelo(chqBematech);
  chq.SetPorta("FILE:" + (dir / "b.prn"));
  // The component is not active here, so the operation opens the port, sends its two bytes and
  // closes it again. The file can therefore be read at once.
  chq.TravarCheque();
  EXPECT_FALSE(chq.Ativo());
  EXPECT_FALSE(chq.Device().GetAtivo());
  EXPECT_EQ(test::ReadFile(dir / "b.prn"), "\x1B\xB1");

  // When the caller activated the component, an operation leaves it active; until Desativar is
  // called the model cannot be changed.
  chq.Ativar();
  EXPECT_EQ(MensagemCHQ([&] { chq.SetModelo(chqChronos); }), "Não é possível mudar o Modelo com ZUZiCHQ Ativo");
  chq.DestravarCheque();
  EXPECT_TRUE(chq.Ativo());
  chq.Desativar();

  // A failing operation too.
  chq.SetPorta("");
  EXPECT_EQ(MensagemCHQ([&] { chq.ImprimirCheque(); }),
            "Impressora de Cheques Bematech requer\nPorta Serial (COMn) ou Paralela (LPTn)");
  EXPECT_FALSE(chq.Ativo());
}

TEST(ZUZiCHQTest, ASendThatFailsIsNoSuccess) {
  test::PtyPeer peer;
  TZUZiCHQ chq;
  chq.SetModelo(chqSchalter);
  chq.SetPorta(peer.slave());
  chq.SetBanco("1");
  chq.Ativar();
  // The peer closes only after Ativar, so opening the port succeeds and it is the sending that
  // fails. The error's text is left open; what counts is that some error reaches the caller.
  peer.Close();
  EXPECT_NE(MensagemCHQ([&] { chq.ImprimirCheque(); }), "(no error)");
}

// Stands in for the fiscal printer: the test sets Ativo and Pronto by hand, and Impresso keeps the
// last cheque received as "bank|amount|payee|city". The date and the note are not recorded.
class ECFDeCheque : public IZUZiCHQECF {
 public:
  bool CHQ_ECFAtivo() const override { return Ativo; }
  bool CHQ_ECFChequePronto() override { return Pronto; }
  void CHQ_ECFImprimeCheque(const std::string& Banco, const platform::Decimal& Valor, const std::string& Favorecido,
                            const std::string& Cidade, platform::TDateTime, const std::string&) override {
    Impresso = Banco + "|" + Valor.ToString() + "|" + Favorecido + "|" + Cidade;
  }
  bool Ativo = false;
  bool Pronto = false;
  std::string Impresso;
};

TEST(ZUZiCHQTest, FiscalPrinterLink) {
  TZUZiCHQ chq;
  {
    // Lives only in this inner block, so its destruction while chq still points to it is part of
    // the test.
    ECFDeCheque ecf;
    // Linking a fiscal printer also selects its model and empties the port; a port set afterwards
    // is ignored, because the cheque goes through the fiscal printer.
    chq.SetECF(&ecf);
    EXPECT_EQ(chq.Modelo(), chqImpressoraECF);
    EXPECT_EQ(chq.Porta(), "");
    chq.SetPorta("COM2");
    EXPECT_EQ(chq.Porta(), "");
    EXPECT_EQ(MensagemCHQ([&] { chq.ImprimirCheque(); }),
              "Para usar Imp.Cheques \"chqImpressoraECF\", ZUZiECF deve estar Ativo");
    // Being active is not enough: ChequePronto then follows what the fiscal printer itself
    // answers.
    ecf.Ativo = true;
    EXPECT_FALSE(chq.ChequePronto());
    ecf.Pronto = true;
    EXPECT_TRUE(chq.ChequePronto());
    chq.SetBanco("33");
    chq.SetValor(10_pdv);
    chq.SetFavorecido("Ana");
    chq.SetCidade("Itú");
    chq.ImprimirCheque();
    // The fiscal printer gets the values as the component stores them: "33" as "033" and "Itú"
    // without its accent.
    EXPECT_EQ(ecf.Impresso, "033|10|Ana|Itu");
  }
  // Gone with its fiscal printer.
  EXPECT_EQ(chq.ECF(), nullptr);
  // The model is still chqImpressoraECF although the link is gone, hence a message about the
  // missing link and not about an undefined model.
  EXPECT_EQ(MensagemCHQ([&] { chq.Ativar(); }),
            "Para Imp.Cheques \"chqImpressoraECF\", ZUZiCHQ deve estar ligado a um componente ZUZiECF");
  ECFDeCheque outro;
  chq.SetECF(&outro);
  // Choosing an ordinary model drops the link, even though the fiscal printer still exists.
  chq.SetModelo(chqMenno);
  EXPECT_EQ(chq.ECF(), nullptr);
}

TEST(ZUZiCHQTest, FactoryBuildsTheRequestedPrinter) {
  test::TempDir dir;
  core::TCfgDevice cfg;
  cfg.Porta = "FILE:" + (dir / "c.prn");
  cfg.SetTimeOut(7);
  const std::pair<TZUZiCHQModelo, const char*> recusas[] = {
      {chqNenhuma, "Modelo não informado!"},
      {chqImpressoraECF,
       "Para Impressão de Cheque em Impressora Fiscal utilize o método \"TVexollECFWS.ECF_ImprimeCheque\"."}};
  for (const auto& [modelo, mensagem] : recusas)
    EXPECT_EQ(MensagemCHQ([&] { TVexollZUZiHelper::ZUZiCHQNew(modelo, &cfg, ""); }), mensagem);
  // Model and configuration are both wrong here, and the message is the configuration's: it is
  // checked before the model.
  EXPECT_EQ(MensagemCHQ([&] { TVexollZUZiHelper::ZUZiCHQNew(chqNenhuma, nullptr, ""); }),
            "Configurações do Device não definidas!");
  // A path that is given must exist; an empty one, as in the calls above, means no bank file.
  EXPECT_EQ(MensagemCHQ([&] { TVexollZUZiHelper::ZUZiCHQNew(chqUrano, &cfg, dir / "falta.ini"); }),
            "Arquivo " + (dir / "falta.ini") + " não encontrado.");

  // Same model and configuration as the refused call; now that a bank file exists the printer is
  // built.
  test::WriteFile(dir / "bancos.ini", "[Formato]\n000=1,2,3,4,5,6,7,8,9,10,11,12,13\n");
  const auto chq = TVexollZUZiHelper::ZUZiCHQNew(chqUrano, &cfg, dir / "bancos.ini");
  EXPECT_EQ(chq->ModeloStr(), "Urano");
  EXPECT_EQ(chq->Porta(), cfg.Porta);
  EXPECT_EQ(chq->Device().GetTimeOut(), 7);
  EXPECT_EQ(chq->ArquivoBemaFiINI(), dir / "bancos.ini");
}

// --- the drivers on a FILE: port -------------------------------------------------------

class CHQArquivoTest : public ::testing::Test {
 protected:
  // The program folder is a setting of the whole process, so each test points it to its own folder
  // and TearDown empties it again.
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  // The bytes a printer of the model receives for one cheque.
  std::string Cheque(TZUZiCHQModelo pModelo, const std::string& pBanco, platform::TDateTime pBomPara = 0) {
    // A new component for each cheque, so nothing carries over between models. It is never
    // activated by hand: ImprimirCheque opens and closes the port, and the file is complete when
    // read.
    TZUZiCHQ chq;
    chq.SetModelo(pModelo);
    chq.SetPorta("FILE:" + (dir_ / "cheque.prn"));
    chq.SetBanco(pBanco);
    chq.SetValor(1500_pdv);
    chq.SetFavorecido("José da Silva");
    chq.SetCidade("São Paulo");
    chq.SetData(platform::EncodeDate(2024, 3, 5));
    chq.SetObservacao("ref. 12");
    // Zero means no post-date; the setter is then not called at all.
    if (pBomPara != 0) chq.SetBomPara(pBomPara);
    chq.ImprimirCheque();
    return test::ReadFile(dir_ / "cheque.prn");
  }
  test::TempDir dir_;
};

TEST_F(CHQArquivoTest, EscapeDriversAndTheCommonPrinter) {
  const std::pair<TZUZiCHQModelo, const char*> modelos[] = {
      {chqImpressoraComum, "comum_001.prn"}, {chqBematech, "bematech.prn"}, {chqChronos, "chronos.prn"},
      {chqSotomaq, "sotomaq.prn"},           {chqSchalter, "schalter.prn"}, {chqUrano, "urano.prn"},
      {chqElgin, "elgin.prn"},               {chqMenno, "menno.prn"}};
  for (const auto& [modelo, golden] : modelos) testing::ComparaGoldenCHQ(golden, Cheque(modelo, "001"));

  const std::string comum = Cheque(chqImpressoraComum, "001");
  // The words with their brackets take 30 characters, so 27 asterisks make a run of 57, and the 32
  // of bank 998 below make 62. The search would accept a longer run too; the golden file holds the
  // exact one.
  EXPECT_NE(comum.find("( Hum Mil e Quinhentos Reais )" + std::string(27, '*')), std::string::npos);
  EXPECT_NE(comum.find(std::string(64, '*')), std::string::npos);
  // A bank the table does not have is laid out as bank 000: its words start further left.
  const std::string semModelo = Cheque(chqImpressoraComum, "998");
  testing::ComparaGoldenCHQ("comum_998.prn", semModelo);
  EXPECT_NE(semModelo.find("( Hum Mil e Quinhentos Reais )" + std::string(32, '*')), std::string::npos);

  // Menno fills in the post-date instead of the cheque's date.
  const std::string menno = Cheque(chqMenno, "001", platform::EncodeDate(2024, 4, 10));
  // The literal is cut in two because a hex escape takes every hex digit that follows: "\xA410"
  // would be read as one number.
  EXPECT_NE(menno.find("\x1B\xA4" "10/04/2024\r"), std::string::npos);
  // The mark after 0xA9 is "1" for a cheque with a post-date.
  EXPECT_NE(menno.find("\x1B\xA9" "1"), std::string::npos);
}

TEST_F(CHQArquivoTest, LinesAndBacks) {
  // Verso chooses the call: true prints the two lines "um" and "dois" on the back, false prints
  // the single line "um   ".
  struct Caso {
    TZUZiCHQModelo Modelo;
    bool Verso;
    std::string Bytes;
  };
  // The trailing spaces of "um   " reach the Schalter but not the Urano. The Elgin row expects no
  // bytes and no error for a back. The closing zero of the Bematech is added as a std::string,
  // since a zero inside a literal would end the text there.
  const Caso casos[] = {
      {chqBematech, true, "\x1Bw\x01          um\r\n          dois\r\n\x1Bw" + std::string(1, '\0')},
      {chqSchalter, false, "          um   \n"},
      {chqSchalter, true, std::string(20, ' ') + "um\n" + std::string(20, ' ') + "dois\n\f"},
      {chqUrano, false, "\x1Bgum\n$"},
      {chqMenno, true, "\x1B@\r\r\r\r\r\r" + std::string(15, ' ') + "um\r" + std::string(15, ' ') + "dois\f"},
      {chqElgin, true, ""},
  };
  for (const Caso& c : casos) {
    TZUZiCHQ chq;
    chq.SetModelo(c.Modelo);
    chq.SetPorta("FILE:" + (dir_ / "linha.prn"));
    if (c.Verso)
      chq.ImprimirVerso({"um", "dois"});
    else
      chq.ImprimirLinha("um   ");
    // Compared in hex so that a failure shows control bytes and zeros legibly.
    EXPECT_EQ(platform::BytesToHex(test::ReadFile(dir_ / "linha.prn")), platform::BytesToHex(c.Bytes))
        << ModeloCHQToStr(c.Modelo);
  }
}

// --- PertoCheck ------------------------------------------------------------------------

TEST(CHQPertoTest, ReadsTheMagneticLineAndFillsInTheCheque) {
  test::ImpressoraFake perto(test::CodecPerto());
  test::RespostaFake cmc7;
  cmc7.Campos = {"<00123456<0180001234>7890123456:"};
  perto.Responde("=", cmc7);
  TZUZiCHQ chq;
  chq.SetModelo(chqPerto);
  chq.SetPorta(perto.Porta());
  chq.SetBanco("1");
  chq.SetValor(1500.25_pdv);
  chq.SetFavorecido("José");
  chq.SetData(platform::EncodeDate(2024, 3, 5));
  chq.DestravarCheque();
  chq.TravarCheque();
  // A cast to a reference throws if the model's driver is of another class, so the test stops here
  // instead of using a null pointer.
  auto& driver = dynamic_cast<TZUZiCHQPerto&>(chq.CHQ());
  // CMC7 keeps the status in front of the line, while the parts are cut after it by fixed widths
  // of 3, 4, 10, 6 and 3: "<00", "1234", "56<0180001", "234>78", "901". The rest, "23456:", goes
  // to no part.
  EXPECT_EQ(chq.CMC7(), "000<00123456<0180001234>7890123456:");
  EXPECT_EQ(driver.BancoLido(), "<00");
  EXPECT_EQ(driver.AgenciaLida(), "1234");
  EXPECT_EQ(driver.ContaLida(), "56<0180001");
  EXPECT_EQ(driver.ChequeLido(), "234>78");
  EXPECT_EQ(driver.CompLida(), "901");
  chq.ImprimirCheque();
  chq.ImprimirVerso({"linha um", "dois"});
  EXPECT_TRUE(perto.Erros().empty());
  std::vector<std::string> enviados;
  // Code and first field are joined into one text, so the order of the commands and their contents
  // are checked together.
  for (const auto& c : perto.Comandos()) enviados.push_back(c.Codigo + c.Campos.at(0));
  // The payee goes in capitals without accents, and the date as day, month and two-digit year.
  // 1500.25 is sent as cents, 150025 with zeros in front, followed by bank 001. Each line of the
  // back is filled to 60 characters (8 + 52 and 4 + 56) and closed by 0xFF.
  const std::vector<std::string> esperados = {
      ">", "=", "=", "%JOSE", "!050324", ";0000000150025001",
      "\"" + std::string("LINHA UM") + std::string(52, ' ') + "\xFF" + "DOIS" + std::string(56, ' ') + "\xFF"};
  EXPECT_EQ(enviados, esperados) << perto.FioHex();
  ASSERT_FALSE(perto.Fio().empty());
  // STX, the command, ETX and the check byte, which is the XOR of the three before it: 02 ^ 3E ^
  // 03 = 3F.
  EXPECT_EQ(platform::BytesToHex(perto.Fio()[0].Bytes), "023E033F");
}

// The answer frame as the printer sends it: STX, one character, the status, the fields, ETX
// and the check byte. The status comes after that first character, and the magnetic line's
// fields after the status.
TEST(CHQPertoTest, TheStatusAndTheFieldsFollowTheFramesFirstCharacter) {
  struct Caso {
    const char* nome;
    std::string retorno, campos;
    std::string erro;  // empty: success, and the fields below
    std::vector<std::string> lidos;
  } casos[] = {
      {"bank refused", "009", "", "PertoCheck retorno erro: 009\n Banco diferente do solicitado.", {}},
      {"no cheque", "042", "", "PertoCheck retorno erro: 042\n Cheque ausente.", {}},
      {"magnetic line", "000", "2371123012345678965432101800", "",
       {"237", "1123", "0123456789", "654321", "018"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    test::ImpressoraFake perto(test::CodecPerto());
    test::RespostaFake r;
    r.Retorno = c.retorno;
    if (!c.campos.empty()) r.Campos = {c.campos};
    perto.Responde("=", r);
    TZUZiCHQ chq;
    chq.SetModelo(chqPerto);
    chq.SetPorta(perto.Porta());
    EXPECT_EQ(MensagemCHQ([&] { chq.TravarCheque(); }), c.erro.empty() ? "(no error)" : c.erro) << perto.FioHex();
    // After a refusal there is no magnetic line whose parts could be compared.
    if (!c.erro.empty()) continue;
    auto& driver = dynamic_cast<TZUZiCHQPerto&>(chq.CHQ());
    // The digits split as 237, 1123, 0123456789, 654321 and 018; the last two zeros belong to no
    // part, yet stay in CMC7, which holds the status and the whole line.
    EXPECT_EQ((std::vector<std::string>{driver.BancoLido(), driver.AgenciaLida(), driver.ContaLida(),
                                        driver.ChequeLido(), driver.CompLida()}),
              c.lidos);
    EXPECT_EQ(chq.CMC7(), c.retorno + c.campos);
  }
}

// An answer without a status of three digits is no success: the printer said something the
// driver does not know.
TEST(CHQPertoTest, AnAnswerWithoutAStatusIsAnError) {
  // The complete frame of the unlock command; the "?" is its check byte, 0x3F. The scripted
  // printer answers when it receives exactly these bytes.
  const std::string fechar = std::string("\x02>\x03?", 4);
  // Builds a well-formed answer: ACK, then the frame with a correct check byte, the XOR of
  // everything from STX to ETX but not of the ACK. What the driver refuses is thus the status and
  // not a damaged frame.
  auto quadro = [](const std::string& corpo) {
    std::string q = "\x02" + corpo + "\x03";
    unsigned char x = 0;
    for (unsigned char b : q) x ^= b;
    return "\x06" + q + static_cast<char>(x);
  };
  // The ">" takes the place of the frame's first character, so the statuses tried are nothing at
  // all, "x9", which is too short, "0 1" with a space inside and "AB0" with letters.
  for (const std::string& corpo : {std::string(">"), std::string(">x9"), std::string(">0 1"), std::string(">AB0")}) {
    SCOPED_TRACE(corpo);
    test::ScriptedPtyDevice impressora(std::map<std::string, std::string>{{fechar, quadro(corpo)}});
    TZUZiCHQ chq;
    chq.SetModelo(chqPerto);
    chq.SetPorta(impressora.slave());
    EXPECT_EQ(MensagemCHQ([&] { chq.DestravarCheque(); }), "Resposta da PertoCheck inválida") << impressora.WireHex();
  }
}

TEST(CHQPertoTest, RefusalsStatusesAndSilence) {
  const std::string fechar = std::string("\x02>\x03?", 4);
  {
    test::ImpressoraFake perto(test::CodecPerto());
    test::RespostaFake banco;
    banco.Retorno = "009";
    perto.Responde(">", banco);
    TZUZiCHQ chq;
    chq.SetModelo(chqPerto);
    chq.SetPorta(perto.Porta());
    EXPECT_EQ(MensagemCHQ([&] { chq.DestravarCheque(); }),
              "PertoCheck retorno erro: 009\n Banco diferente do solicitado.");
  }
  {
    // 0x15 is NAK: the printer received the command and turned it down, which has its own message,
    // different from an invalid answer or from silence.
    test::ScriptedPtyDevice recusa({{fechar, "\x15"}});
    TZUZiCHQ chq;
    chq.SetModelo(chqPerto);
    chq.SetPorta(recusa.slave());
    EXPECT_EQ(MensagemCHQ([&] { chq.DestravarCheque(); }), "PertoCheck não reconheceu o comando");
  }
  {
    // A printer that answers anything but ACK gets the command again, up to the time-out.
    test::ScriptedPtyDevice confusa({{fechar, "?"}});
    TZUZiCHQ chq;
    chq.SetModelo(chqPerto);
    chq.SetPorta(confusa.slave());
    // Activated by hand because the command below goes straight to the driver and not through an
    // operation of the component that would open the port.
    chq.Ativar();
    auto& driver = dynamic_cast<TZUZiCHQPerto&>(chq.CHQ());
    const auto inicio = std::chrono::steady_clock::now();
    // A time-out of 1 keeps the test short. rfind from position 0 checks only the start of the
    // message, which may go on after it.
    EXPECT_EQ(MensagemCHQ([&] { driver.EnviaComando(">", 1); }).rfind("PertoCheck não responde", 0), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(30));  // hang guard
    // The command's frame has four bytes, so eight received mean it was sent at least twice.
    EXPECT_GE(confusa.Received().size(), 8u);
    // Giving up must also clear the waiting state.
    EXPECT_FALSE(driver.AguardandoResposta());
  }
  TZUZiCHQ semSerial;
  semSerial.SetModelo(chqPerto);
  semSerial.SetPorta("FILE:/dev/null");
  // This printer has to answer, so a file is no port for it, although the escape drivers accept
  // one.
  EXPECT_EQ(MensagemCHQ([&] { semSerial.Ativar(); }), "Impressora de Cheques Perto requer\nPorta Serial (COMn)");
}

}  // namespace
}  // namespace vx::devices
