/*
 * Runs the Sweda driver against a scripted fake printer and checks both the frames it sends and
 * what it makes of the answers. A test brings up a printer of one model letter and version,
 * scripts answers by command code, calls the driver, then compares results, error texts and the
 * list of commands the fake recorded. Responde sets an answer that stays, RespondeUmaVez one that
 * is used once and then gives way to the standing one. The component, the fake and the driver are
 * shared through the fixture, and a test that changes printers must call TearDown before it brings
 * up the next one. The last test swaps the wire for a fake vendor library and compares its call
 * log instead.
 */
#include "fiscalprinter/drivers/sweda.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "core/operador.h"
#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "platform/text.h"
#include "platform/vendor_library.h"
#include "support/fake_sweda.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::fiscalprinter::testing {
namespace sweda_casos {

// Tail of the no-answer errors in the decoding table. It brings its own leading line break, so the
// texts before it end without one unless the expected message has a blank step there.
const std::string kSwedaVerifique =
    "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n- Os cabos estão conectados ?";

// The members are declared so that destruction runs driver, fake printer, component: the driver
// holds a pointer to the component and talks to the fake's port, so it has to go first.
class SwedaSerial : public ::testing::Test {
 protected:
  // Builds printer and driver without activating, for tests where activation itself is the
  // subject. The new fake is assigned before the new driver, so an older driver still alive here
  // would lose its printer under it; call TearDown first.
  void Liga(char letra, const std::string& versao) {
    impressora = std::make_unique<test::ImpressoraFake>(test::CodecSweda(), test::PerfilSweda(letra, versao));
    driver = std::make_unique<DUVIvUZESweda>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    // A time-out of 1 and no pause after commands keep the cases that wait for a silent printer
    // short.
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    driver->SetOnMsgPoucoPapel([this](DUVIvUZEClass&) { ++poucoPapel; });
    // Answers "no" to questions for the operator, so that a failing command ends in its error
    // instead of waiting for someone. The hook lives outside the fixture, which is why TearDown
    // resets it.
    core::OperadorPergunta().Set(
        [](const std::string&, const std::string&, core::TOperadorBotoes) { return core::TOperadorResposta::orNao; });
  }
  // Activation sends queries of its own, so a test that counts commands takes its mark from
  // Enviados after this call.
  void Ativa(char letra, const std::string& versao) {
    Liga(letra, versao);
    driver->Ativar();
  }
  // Also called in the middle of tests to change printers, after which gtest calls it once more.
  // The driver goes before the fake is questioned, so the fake's error list covers the driver's
  // whole life.
  void TearDown() override {
    core::OperadorPergunta().Reset();
    driver.reset();
    // Null when a test has already torn down, or before the first printer of a loop is up.
    if (impressora) {
      EXPECT_EQ(impressora->Erros(), std::vector<std::string>{});
      if (HasFailure()) std::cerr << "wire:\n" << impressora->FioHex();
    }
    impressora.reset();
  }
  // Gives "Class: message", so one comparison checks both the type and the text, as in
  // "EZUZiECFSemPapel: FIM DE PAPEL". An empty result means nothing was thrown; an exception that
  // is not a platform::Exception passes through and fails the test.
  template <class F>
  static std::string Erro(F&& f) {
    try {
      f();
      return "";
    } catch (const platform::Exception& e) {
      return e.ClassName() + ": " + e.Message();
    }
  }
  // The codes sent since `desde`.
  std::vector<std::string> Codigos(size_t desde) const {
    // The start is clamped to the size, so a mark beyond the end gives an empty list instead of an
    // invalid iterator. Codigos(Enviados() - 2) gives the last two codes.
    const auto c = impressora->Codigos();
    return std::vector<std::string>(c.begin() + static_cast<std::ptrdiff_t>(std::min(desde, c.size())), c.end());
  }
  size_t Enviados() const { return impressora->Comandos().size(); }

  ComponenteTeste componente;
  std::unique_ptr<test::ImpressoraFake> impressora;
  std::unique_ptr<DUVIvUZESweda> driver;
  // Counts the low-paper notices; the decoding test sets it back to 0 before each case.
  int poucoPapel = 0;
};

TEST_F(SwedaSerial, FramesPurgesAndAnswerEnds) {
  test::TempDir pasta;
  const std::string log = pasta.Path() + "/device.log";
  Ativa('C', "1.2");
  // Set only after activation, so the log holds the three commands below and none of the
  // activation's.
  componente.device.SetArqLOG(log);
  const size_t antes = impressora->Fio().size();
  driver->EnviaComando("28");
  // The first block ".+0000A" is followed by a block "B" that the printer hands over only when
  // "++" asks for it.
  test::RespostaFake blocos = test::DadosSweda(".+0000A");
  blocos.Blocos = {{"B"}};
  impressora->RespondeUmaVez("27", blocos);
  driver->EnviaComando("27");
  driver->EnviaComando("++");
  const auto fio = impressora->Fio();
  ASSERT_GT(fio.size(), antes);
  // The frame is ESC, a dot, the command code and a closing brace: 1B 2E, then "28" as 32 38, then
  // 7D.
  EXPECT_EQ(platform::BytesToHex(fio[antes].Bytes), "1B2E32387D");
  // Every command but "++" after a purge of the port.
  std::vector<std::string> passos;
  std::istringstream linhas(test::ReadFile(log));
  for (std::string linha; std::getline(linhas, linha);) {
    if (linha.find(" Limpar") != std::string::npos) passos.push_back("Limpar");
    if (const size_t p = linha.find("EnviaString("); p != std::string::npos) passos.push_back(linha.substr(p));
  }
  // Three commands give five steps: purge, "28", purge, "27", "++". A purge before "++" would
  // throw away the block still to come and show up here as a sixth step.
  ASSERT_EQ(passos.size(), 5u) << test::ReadFile(log);
  EXPECT_EQ(passos[0], "Limpar");
  EXPECT_EQ(passos[2], "Limpar");
  EXPECT_NE(passos[4].find("++"), std::string::npos);
  EXPECT_NE(passos[3], "Limpar");

  platform::TDateTime limite = 0;
  // A closing brace counts only once the answer has at least three characters: ".}" goes on, "..}"
  // is complete. Characters after the brace, such as a line end or the last 0 in ".+0}0", do not
  // undo it.
  const std::pair<std::string, bool> fins[] = {
      {"..}", true}, {".+}", true}, {"}\r\n", true}, {".+0000}\r\n", true}, {".}", false}, {"}", false},
      {".+00", false}, {".+0}0", true}};
  for (auto [resposta, completa] : fins) EXPECT_EQ(driver->VerificaFimLeitura(resposta, limite), completa) << resposta;
}

TEST_F(SwedaSerial, AnswersDecodeToErrorsPaperAndSuccess) {
  // An empty erro stands for success, in which case the answer itself is checked too.
  struct Caso {
    char letra;
    std::string resposta, erro;
    int poucoPapel;
  };
  const std::string modeloC = "Erro retornado pela Impressora: Sweda 7000-II / 9000-IIE (C)\r\n\r\n";
  // In the ".-P" answers the four characters after "xx" are held against the last success
  // sequence. After ".+SEQ1", ".-P005xxSEQ1" raises the paper-out error, while ".-P005xx0999"
  // succeeds with one low-paper notice. Model B takes the same ".-P010" as a success that model C
  // reports as an error.
  const Caso casos[] = {
      {'C', ".-P002", "EZUZiECFSemResposta: " + modeloC + "Comando não foi enviado a Impressora." + kSwedaVerifique, 0},
      {'C', ".-P006", "EZUZiECFSemResposta: " + modeloC + "Não foi recebida a resposta da Impressora." + kSwedaVerifique, 0},
      {'C', ".-P009", "EZUZiECFSemResposta: " + modeloC + kSwedaVerifique, 0},
      {'C', ".-P010xx0000", "EZUZiECFSemResposta: " + modeloC + "Impressora fora de linha\r\n" + kSwedaVerifique, 0},
      {'C', ".-P020xx0000", "EZUZiECFSemResposta: " + modeloC + "Time-out de Transmissao\r\n" + kSwedaVerifique, 0},
      {'C', ".-P600xx0000",
       "EZUZiECFSemResposta: " + modeloC + "Impressora não está pronta para aceitar novo comando\r\n" + kSwedaVerifique, 0},
      // The last success sequence: the command was not run for want of paper.
      {'C', ".-P005xxSEQ1", "EZUZiECFSemPapel: FIM DE PAPEL", 0},
      {'C', ".-P015xxSEQ1", "EZUZiECFSemResposta: " + modeloC + "FIM DE PAPEL" + kSwedaVerifique, 0},
      {'C', ".-P005xx0999", "", 1},
      {'B', ".-P010xx0000", "", 0},
      {'C', ".-0123Papel preso", "EZUZiECFSemResposta: " + modeloC + "Papel preso", 0},
      {'C', ".-0123", "EZUZiECFSemResposta: " + modeloC + ".-0123}", 0},
      {'C', ".+0001", "", 0},
  };
  // A blank matches no model letter, so the first case brings up a printer; later ones do so only
  // when the letter changes.
  char ativa = ' ';
  for (const auto& c : casos) {
    if (c.letra != ativa) {
      TearDown();
      Ativa(c.letra, "1.2");
      ativa = c.letra;
    }
    poucoPapel = 0;
    // Sets the last success sequence to SEQ1 anew for each case, since a case that succeeds, such
    // as ".+0001", may leave another one behind.
    impressora->RespondeUmaVez("50", test::DadosSweda(".+SEQ1"));
    driver->EnviaComando("50");
    impressora->RespondeUmaVez("51", test::DadosSweda(c.resposta));
    std::string r;
    EXPECT_EQ(Erro([&] { r = driver->EnviaComando("51"); }), c.erro) << c.resposta;
    // On success the answer comes back with its closing brace; on an error r was never assigned,
    // so there is nothing to compare.
    if (c.erro.empty()) {
      EXPECT_EQ(r, c.resposta + "}");
    }
    EXPECT_EQ(poucoPapel, c.poucoPapel) << c.resposta;
  }
}

TEST_F(SwedaSerial, ActivationTellsTheGeneration) {
  struct Caso {
    char letra;
    const char* versao;
    DUVIvUZESwedaVersao geracao;
    bool arredonda, mfd;
    const char* modelo;
    const char* numVersao;
  };
  // The letter alone does not settle the generation: 'A' is swdB with version "1.A" and swdA with
  // "0.3", while 'F' with "0.3" is swdD. Rounding also depends on the version, on for "1.A" and
  // off for "1.1". For 'G' the version text differs from the one the profile was built with and
  // keeps its trailing blanks.
  const Caso casos[] = {
      {'A', "1.A", swdB, true, false, "Sweda 7000-III (B)", "1.A"},
      {'A', "1.1", swdB, false, false, "Sweda 7000-III (B)", "1.1"},
      {'C', "1.2", swdC, false, false, "Sweda 7000-II / 9000-IIE (C)", "1.2"},
      {'A', "0.3", swdA, true, false, "Sweda 7000-III (A)", "0.3"},
      {'F', "0.3", swdD, false, false, "Sweda 9000-IIIE (D)", "0.3"},
      {'G', "1.0", swdST, false, true, "Sweda ST1000 (ST)", "01.00.05    "},
  };
  for (const auto& c : casos) {
    Ativa(c.letra, c.versao);
    EXPECT_EQ(driver->GetVersaoSweda(), c.geracao) << c.letra << c.versao;
    EXPECT_EQ(driver->GetArredonda(), c.arredonda) << c.letra << c.versao;
    EXPECT_EQ(driver->MFD(), c.mfd);
    EXPECT_EQ(driver->Termica(), c.mfd);
    EXPECT_EQ(driver->GetModeloStr(), c.modelo);
    EXPECT_EQ(driver->GetNumVersao(), c.numVersao);
    TearDown();
  }

  // A printer that never tells its model letter is asked twice.
  Liga('C', "1.2");
  // An information answer of full length but with blank fields, so the exchange works and only the
  // model letter is lacking.
  impressora->Responde("271", test::DadosSweda(test::InfoSweda("271", {}, 100)));
  EXPECT_EQ(Erro([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora Sweda");
  EXPECT_FALSE(driver->Ativo());
  EXPECT_EQ(impressora->Codigos(), (std::vector<std::string>{"271", "27G", "271"}));
  TearDown();

  // A plain file as port is refused with a message that asks for a serial one. The component is
  // declared before the driver that points to it, so it outlives it.
  ComponenteTeste arquivo;
  DUVIvUZESweda outro(&arquivo);
  arquivo.device.SetPorta("/tmp/sweda.txt");
  EXPECT_EQ(Erro([&] { outro.Ativar(); }),
            "EZUZiECFErro: A impressora: Sweda requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
}

TEST_F(SwedaSerial, StateFromTheStatusAnswer) {
  struct Caso {
    test::StatusSwedaFake status;
    DUVIvUZEEstado estado;
  };
  // Builds a status from the fields the state depends on in the table; the others keep the fake's
  // defaults.
  auto st = [](char letra, const std::string& transacao, char x, char z, long long recebido = 0) {
    test::StatusSwedaFake s;
    s.Letra = letra;
    s.Transacao = transacao;
    s.FlagX = x;
    s.FlagZ = z;
    s.Recebido = recebido;
    return s;
  };
  test::StatusSwedaFake semExclamacao;
  semExclamacao.SemExclamacao = true;
  // Same letter and transaction as the plain sale below. The two amounts alone turn estVenda into
  // estPagamento.
  test::StatusSwedaFake pagando = st('P', "VENDAS", ' ', ' ');
  pagando.SubTotal = 1000;
  pagando.Devido = 400;
  // With letter 'P' the transaction name decides, and "OUTRA" falls to estDesconhecido. For the
  // other letters the X and Z flags decide: 'C' with 'S' is blocked, 'c' with 'F' needs a Z
  // reduction, and 'C' with blanks is free.
  const Caso casos[] = {
      {st('C', "", ' ', 'S'), estBloqueada},       {st('c', "", ' ', 'F'), estRequerZ},
      {st('E', "", 'F', ' '), estRequerX},         {st('C', "", ' ', ' '), estLivre},
      {st('P', "N.Fiscal", ' ', ' ', 500), estNaoFiscal}, {st('P', "N.FISCAL", ' ', ' '), estRelatorio},
      {st('P', "LEIT. X", ' ', ' '), estRelatorio}, {pagando, estPagamento},
      {st('P', "VENDAS", ' ', ' '), estVenda},      {st('P', "OUTRA", ' ', ' '), estDesconhecido},
      {semExclamacao, estDesconhecido},
  };
  Ativa('C', "1.2");
  for (const auto& c : casos) {
    impressora->Responde("28", test::DadosSweda(test::StatusSweda(c.status)));
    EXPECT_EQ(driver->GetEstado(), c.estado) << c.status.Letra << " " << c.status.Transacao;
  }
  // A state never reached ends the wait at its time, silently.
  const auto inicio = std::chrono::steady_clock::now();
  // The last case of the table left an unreadable status scripted, so estVenda cannot come up and
  // the whole 300 ms must pass without an exception.
  driver->EsperaEstado({estVenda}, 300);
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(300));
  impressora->Responde("28", test::DadosSweda(test::StatusSweda(st('P', "VENDAS", ' ', ' '))));
  driver->EsperaEstado({estVenda}, 5000);
  EXPECT_EQ(driver->GetEstado(), estVenda);
  driver->Desativar();
  // The fake still reports a sale, but an inactive driver must not take its state from the
  // printer.
  EXPECT_EQ(driver->GetEstado(), estNaoInicializada);
}

TEST_F(SwedaSerial, MultiBlockReadingAndItsBound) {
  Ativa('G', "1.0");
  // The lines come from one block each. The first loses its ".+0000" prefix, and the empty third
  // block must stay as an empty line rather than be skipped or end the reading.
  test::RespostaFake leitura = test::DadosSweda(".+0000LINHA 1");
  leitura.Blocos = {{"LINHA 2"}, {""}, {"LINHA 4"}};
  impressora->Responde("60", leitura);
  std::vector<std::string> linhas;
  driver->LeBufferSerial("60", linhas);
  EXPECT_EQ(linhas, (std::vector<std::string>{"LINHA 1", "LINHA 2", "", "LINHA 4"}));
  // The retry flag and the message delay must hold these values after a reading; the flag is
  // checked again below after a reading that fails.
  EXPECT_EQ(driver->Retentar(), true);
  EXPECT_EQ(driver->TempoInicioMsg(), 3);

  // A refused "++" ends the reading with what came.
  impressora->RespondeUmaVez("60", test::DadosSweda(".+0000SO UMA"));
  impressora->RespondeUmaVez("++", test::DadosSweda(".-0001Sem dados"));
  size_t antes = Enviados();
  driver->LeBufferSerial("60", linhas);
  EXPECT_EQ(linhas, std::vector<std::string>{"SO UMA"});
  // "41" closes the broken reading at the printer. linhas held four lines before the call, so the
  // single line just compared also shows that the list is cleared first.
  EXPECT_EQ(Codigos(antes), (std::vector<std::string>{"60", "++", "41"}));

  // A printer that answers "++" for ever with empty blocks: stopped at the time-out.
  impressora->Responde("++", test::DadosSweda(".+0000"));
  antes = Enviados();
  EXPECT_EQ(Erro([&] { driver->LeBufferSerial("60", linhas); }),
            "EZUZiECFTimeOut: Impressora Sweda ST1000 (ST) não está respondendo");
  const auto codigos = Codigos(antes);
  // At least the reading, one "++" and the closing "41"; how many "++" fit in before the time-out
  // depends on the machine.
  ASSERT_GE(codigos.size(), 3u);
  EXPECT_EQ(codigos.back(), "41");
  EXPECT_EQ(driver->Retentar(), true);
}

TEST_F(SwedaSerial, RatesFormsReportsAndReceiptKinds) {
  Ativa('C', "1.2");
  // Index 00 and a letter other than T or S are skipped; the others keep their indexes.
  impressora->Responde("293", test::DadosSweda(test::InfoSweda("293", {{49, "T011800X020700T001200S030500"}}, 76)));
  driver->CarregaAliquotas();
  // The entries are seven characters: letter, two-digit index, rate in hundredths. "T011800" is
  // T01 at 18, and "S030500" stays S03 although it is only the second one kept.
  std::vector<std::string> indices;
  for (const auto& a : *driver->GetAliquotas()) indices.push_back(a->Indice + " " + a->AsString());
  EXPECT_EQ(indices, (std::vector<std::string>{"T01 1|T01|18|T|0|", "S03 2|S03|5|S|0|"}));

  // The search rewrites the text it is given, so depois is the normalised form expected back.
  struct Busca {
    std::string texto, depois;
    bool achou;
  };
  // Non-taxed codes find no rate but are still normalised: "SF" becomes "FS1" and "F1" becomes "F"
  // padded to three characters. A rate is found by index, with or without the extra letter or
  // zero, or by value: "18" gives T01.
  const Busca buscas[] = {{"SF", "FS1", false}, {"SN", "NS1", false}, {"F1", "F  ", false}, {"I", "I  ", false},
                          {"TT01", "T01", true}, {"T1", "T01", true},   {"S03", "S03", true}, {"18", "T01", true}};
  for (const auto& b : buscas) {
    std::string t = b.texto;
    EXPECT_EQ(driver->AchaICMSAliquota(t) != nullptr, b.achou) << b.texto;
    EXPECT_EQ(t, b.depois) << b.texto;
  }

  impressora->Responde("293", test::DadosSweda(test::InfoSweda("293", {{49, "T011800S020500"}}, 76)));
  size_t antes = Enviados();
  driver->ProgramaAliquota(12, 't', "");
  // The printer now reports T01 and S02, so the new rate gets index 03. The letter is sent in
  // upper case and 12 goes out as "1200".
  EXPECT_EQ(impressora->Comandos().back().Codigo + impressora->Comandos().back().Campos[0], "33T031200");
  EXPECT_EQ(driver->GetAliquotas()->Count(), 3);
  EXPECT_EQ((*driver->GetAliquotas())[2]->Indice, "T03");

  // Forms end at the first empty description; flag "N" refuses a linked coupon.
  impressora->Responde("295", test::DadosSweda(test::InfoSweda(
                                  "295", {{36, "Dinheiro                      "}, {81, "SNS"}}, 83)));
  impressora->Responde("296", test::DadosSweda(test::InfoSweda("296", {{8, "Vale"}}, 119)));
  driver->CarregaFormasPagamento();
  // Names are 15 characters wide and the second one is blank, so "Vale" from the later answer
  // "296" must not be reached.
  ASSERT_EQ(driver->GetFormasPagamentos()->Count(), 1);
  impressora->Responde("295", test::DadosSweda(test::InfoSweda(
                                  "295", {{36, "Dinheiro       Cheque         "}, {81, "SN"}}, 83)));
  driver->CarregaFormasPagamento();
  std::vector<std::string> formas;
  for (const auto& f : *driver->GetFormasPagamentos()) formas.push_back(f->AsString());
  EXPECT_EQ(formas, (std::vector<std::string>{"01|Dinheiro|-1|0|30/12/1899||", "02|Cheque|0|0|30/12/1899||"}));

  // Programming sends the table again and reads back the printer's numbering.
  std::string vale = "Vale";
  antes = Enviados();
  driver->ProgramaFormaPagamento(vale, false, "2");
  const auto cmds = impressora->Comandos();
  std::string programa;
  // The table is not the last command sent, because the driver reads the forms back afterwards;
  // hence the search for code "39".
  for (size_t i = antes; i < cmds.size(); ++i)
    if (cmds[i].Codigo == "39") programa = cmds[i].Campos[0];
  // Each entry is a flag letter and a name padded to 15. Position "2" puts Vale in second place
  // and moves Cheque to third.
  EXPECT_EQ(programa, "SDinheiro       SVale           NCheque         ");
  EXPECT_EQ(Codigos(Enviados() - 2), (std::vector<std::string>{"295", "296"}));
  TearDown();

  // Ten forms without flags fill the older printers' table.
  Ativa('A', "1.1");
  // Seven names of 7 + 8 = 15 characters; with the three in answer "295" they make ten.
  std::string dez;
  for (int i = 0; i < 7; ++i) dez += "Forma " + std::to_string(i) + std::string(8, ' ');
  impressora->Responde("295", test::DadosSweda(test::InfoSweda(
                                  "295", {{36, "Um             Dois           Tres           "}}, 83)));
  impressora->Responde("296", test::DadosSweda(test::InfoSweda("296", {{8, dez}}, 119)));
  std::string nova = "Nova";
  antes = Enviados();
  EXPECT_EQ(Erro([&] { driver->ProgramaFormaPagamento(nova, true, ""); }),
            "EZUZiECFErro: Não há espaço para programar novas Formas de Pagamento");
  // The full table must be noticed before anything is programmed.
  for (const auto& c : Codigos(antes)) EXPECT_NE(c, "39");
  TearDown();

  // Report kinds (electronic journal only) and receipt kinds with their indexes.
  Ativa('G', "1.0");
  // Names lie 15 characters apart. The one with the byte FF is left out, yet CAIXA keeps index 03
  // and takes the third counter of "000500060007", which is 7.
  impressora->Responde("29M", test::DadosSweda(test::InfoSweda("29M", {{8, "RELATORIO A   "}, {23, "X\xFF"}, {38, "CAIXA"}}, 127)));
  impressora->Responde("29N", test::DadosSweda(test::InfoSweda("29N", {}, 127)));
  impressora->Responde("29O", test::DadosSweda(test::InfoSweda("29O", {}, 127)));
  impressora->Responde("29P", test::DadosSweda(test::InfoSweda("29P", {}, 97)));
  impressora->Responde("27K", test::DadosSweda(test::InfoSweda("27K", {{8, "000500060007"}}, 127)));
  driver->CarregaRelatoriosGerenciais();
  std::vector<std::string> rgs;
  for (const auto& rg : *driver->GetRelatoriosGerenciais()) rgs.push_back(rg->AsString());
  EXPECT_EQ(rgs, (std::vector<std::string>{"01|RELATORIO A|5", "03|CAIXA|7"}));
  // An existing report is recognised whatever its case, and the message repeats the spelling given
  // by the caller.
  std::string caixa = "caixa";
  EXPECT_EQ(Erro([&] { driver->ProgramaRelatorioGerencial(caixa, ""); }),
            "EZUZiECFErro: Relatório Gerencial (caixa) já existe.");

  impressora->Responde("297", test::DadosSweda(test::InfoSweda(
                                  "297", {{8, "+SANGRIA       -SUPRIMENTO    +TROCO         XX+SANGRIA     "}}, 127)));
  driver->CarregaComprovantesNaoFiscais();
  std::vector<std::string> cnfs;
  for (const auto& c : *driver->GetComprovantesNaoFiscais()) cnfs.push_back(c->Indice + "=" + c->Descricao);
  // The first two receipts get the letter indexes "A " and "B "; numbering from 01 starts with the
  // third.
  EXPECT_EQ(cnfs, (std::vector<std::string>{"A =+SANGRIA", "B =-SUPRIMENTO", "01=+TROCO", "02=XX+SANGRIA"}));
  // The second argument asks for the whole description, leaving the sign aside, and the third
  // ignores case. So "SUPRI" matches SUPRIMENTO only when the second is false.
  ASSERT_NE(driver->AchaCNFDescricao("troco", true, true), nullptr);
  EXPECT_EQ(driver->AchaCNFDescricao("troco", true, true)->Indice, "01");
  EXPECT_EQ(driver->AchaCNFDescricao("SANGRIA", true, false)->Indice, "A ");
  EXPECT_EQ(driver->AchaCNFDescricao("SUPRI", false, false)->Indice, "B ");
  EXPECT_EQ(driver->AchaCNFDescricao("SUPRI", true, false), nullptr);
  std::string recebimento = "RECEBIMENTO";
  EXPECT_EQ(Erro([&] { driver->ProgramaComprovanteNaoFiscal(recebimento, "*", ""); }).rfind(
                "EZUZiECFErro: Os Tipos válidos para Sweda são:\r\n&  Criaçao de um novo Grupo (Titulo)\r\n", 0),
            0u);
  driver->ProgramaComprovanteNaoFiscal(recebimento, "", "");
  std::string programado;
  for (const auto& c : impressora->Comandos())
    if (c.Codigo == "38") programado = c.Campos[0];
  // With no type given the sign is "+"; sign and name together are padded to 15.
  EXPECT_EQ(programado, "N+RECEBIMENTO   ");

  // Totals: each total query adds its part on its own; "27L" gives bare 12-digit totals.
  impressora->Responde("273", test::DadosSweda(test::InfoSweda("273", {{94, "T01000000001800"}}, 110)));
  impressora->Responde("274", test::DadosSweda(test::InfoSweda("274", {{8, "S02000000000500"}}, 113)));
  driver->LerTotaisAliquota();
  std::vector<double> totais;
  for (const auto& a : *driver->GetAliquotas()) totais.push_back(a->Total);
  // "T01000000001800" is the index and twelve digits in cents, 18.00.
  EXPECT_EQ(totais, (std::vector<double>{18, 5}));
  impressora->Responde("27L", test::DadosSweda(test::InfoSweda("27L", {{8, "000000001000000000002000"}}, 128)));
  driver->LerTotaisFormaPagamento();
  totais.clear();
  for (const auto& f : *driver->GetFormasPagamentos()) totais.push_back(f->Total);
  EXPECT_EQ(totais, (std::vector<double>{10, 20}));
  // From this position come the numbered receipts, each with a four-digit count and twelve digits
  // in cents: 0003 and 000000000700 are three times, 7.00 in all. The lettered ones stay at 0.
  impressora->Responde("277", test::DadosSweda(test::InfoSweda("277", {{88, "00030000000007000001000000000100"}}, 120)));
  driver->LerTotaisComprovanteNaoFiscal();
  std::vector<std::string> cnfTotais;
  for (const auto& c : *driver->GetComprovantesNaoFiscais()) cnfTotais.push_back(c->AsString());
  EXPECT_EQ(cnfTotais, (std::vector<std::string>{"A |+SANGRIA|-1||0|0|", "B |-SUPRIMENTO|-1||0|0|",
                                                 "01|+TROCO|-1||7|3|", "02|XX+SANGRIA|-1||1|1|"}));
}

TEST_F(SwedaSerial, CountersTotalsIdentificationAndDates) {
  Ativa('C', "1.2");
  EXPECT_EQ(driver->GetNumCupom(), "001234");
  EXPECT_EQ(driver->GetNumCCF(), "000456");
  EXPECT_EQ(driver->GetNumGRG(), "");
  EXPECT_EQ(driver->GetNumReducoesZRestantes(), "3570");
  EXPECT_DOUBLE_EQ(driver->GetGrandeTotal(), 12345.67);
  EXPECT_EQ(driver->GetNumCRO(), "0002");
  EXPECT_EQ(driver->GetNumCOOInicial(), "1200");

  // Three tries for a document counter that does not come.
  impressora->Responde("271", test::DadosSweda(".+0000"));
  size_t antes = Enviados();
  EXPECT_EQ(driver->GetNumCupom(), "");
  EXPECT_EQ(Codigos(antes), (std::vector<std::string>{"271", "271", "271"}));
  // Without the counter the full 3693 remain; the 3570 above are those less the 123 reductions of
  // the profile.
  EXPECT_EQ(driver->GetNumReducoesZRestantes(), "3693");

  // The printer number is read once until the next activation.
  EXPECT_EQ(driver->GetNumECF(), "0005");
  EXPECT_EQ(driver->GetNumECF(), "0005");
  driver->Desativar();
  // Activation takes the model letter from "271", which the step above left bare, so the profile's
  // answer has to be put back first.
  impressora->Responde("271", test::PerfilSweda('C', "1.2")["271"]);
  driver->Ativar();
  EXPECT_EQ(driver->GetNumECF(), "0005");
  size_t lidos = 0;
  for (const auto& c : impressora->Codigos()) lidos += c == "27F";
  EXPECT_EQ(lidos, 2u);

  // The field with a minus sign reads as 0, and 000000002500 as 25.00.
  impressora->Responde("273", test::DadosSweda(test::InfoSweda("273", {{13, "SW1234567"}, {22, "-00000001000"}, {34, "000000002500"}}, 60)));
  EXPECT_EQ(driver->GetTotalIsencao(), 0);
  EXPECT_DOUBLE_EQ(driver->GetTotalNaoTributado(), 25);
  EXPECT_EQ(driver->GetNumSerie(), "SW1234567");

  impressora->Responde("29H", test::DadosSweda(test::InfoSweda("29H", {{8, "11.111.111/0001-11"}, {67, "0101251030"}}, 80)));
  impressora->Responde("29J", test::DadosSweda(test::InfoSweda("29J", {{8, "33.333.333/0001-33"}, {30, "IE333"}, {51, "IM3"}}, 80)));
  // The owner data come from the last user, in "29J", and not from "29H"; both fields keep their
  // padding, 22 and 21 characters wide.
  EXPECT_EQ(driver->GetCNPJ(), "33.333.333/0001-33    ");
  EXPECT_EQ(driver->GetIE(), "IE333" + std::string(16, ' '));
  EXPECT_EQ(driver->GetUsuarioAtual(), "0003");
  EXPECT_EQ(platform::FormatDateTimeBR(driver->GetDataHoraSB()), "01/01/2025 10:30:00");

  EXPECT_EQ(platform::FormatDateTimeBR(driver->GetDataHora()), "15/12/2026 14:30:00");
  EXPECT_FALSE(driver->GetHorarioVerao());
  test::StatusSwedaFake semExclamacao;
  semExclamacao.SemExclamacao = true;
  impressora->Responde("28", test::DadosSweda(test::StatusSweda(semExclamacao)));
  EXPECT_EQ(driver->GetDataHora(), 0);
  // The status is still unreadable here, so the fiscal day must come from the "271" information.
  EXPECT_EQ(platform::FormatDateTimeBR(driver->GetDataMovimento()), "14/12/2026 00:00:00");
  // Without the information the fiscal day is unknown, not today.
  impressora->Responde("271", test::DadosSweda(".-0001Sem resposta"));
  EXPECT_NE(Erro([&] { driver->GetDataMovimento(); }), "");
  // A refused query raises an error, while an accepted but bare answer gives 0.
  impressora->Responde("271", test::DadosSweda(".+0000"));
  EXPECT_EQ(driver->GetDataMovimento(), 0);
}

TEST_F(SwedaSerial, TheMakersLibraryAndItsHelper) {
  test::TempDir pasta;
  test::FakeVendorLibrary biblioteca("CONVECF.DLL", "convecf.c", pasta.Path());
  Liga('G', "1.0");
  driver->SetPathDLL(pasta.Path());
  // The main library is in place; the missing helper alone stops the loading.
  EXPECT_EQ(Erro([&] { driver->LoadDLLFunctions(); }), "EZUZiECFErro: Não foi encontrada a dll auxiliar Swmfd.dll.");

  // An empty file will do, since only the helper's presence is tested.
  test::WriteFile(pasta.Path() + "/" + platform::VendorLibraryFileName("Swmfd.dll"), "");
  test::WriteFile(pasta.Path() + "/SWC.INI", "[Porta]\n");
  // The results are used up in order: the first opening gets 0 and fails, the second gets 1.
  biblioteca.Script("ECF_AbrePortaSerial 0\nECF_AbrePortaSerial 1\n");
  EXPECT_EQ(Erro([&] { driver->AbrePortaSerialDLL(); }),
            "EZUZiECFErro: Erro: 0 ao abrir a Porta com:\r\nECF_AbrePortaSerial");
  // The old settings file is removed even when the opening fails.
  EXPECT_FALSE(test::FileExists(pasta.Path() + "/SWC.INI"));
  EXPECT_EQ(Erro([&] { driver->AbrePortaSerialDLL(); }), "");
  // The entry point is kept without its type, so the cast must name the signature the library
  // really has.
  EXPECT_EQ(reinterpret_cast<DUVIvUZESweda::TSwedaFuncao1>(driver->xECF_DownloadMF)("MF.bin"), 1);
  EXPECT_EQ(biblioteca.TakeCalls(),
            (std::vector<std::string>{"ECF_AbrePortaSerial()", "ECF_AbrePortaSerial()", "ECF_DownloadMF(MF.bin)"}));

  test::TempDir outra;
  // This library is built without one of the exports, and the error must name it.
  test::FakeVendorLibrary semFuncao("CONVECF.DLL", "convecf.c", outra.Path(), {"ECF_DownloadMF"});
  test::WriteFile(outra.Path() + "/" + platform::VendorLibraryFileName("Swmfd.dll"), "");
  ComponenteTeste outroComponente;
  DUVIvUZESweda segundo(&outroComponente);
  segundo.SetPathDLL(outra.Path());
  EXPECT_EQ(Erro([&] { segundo.LoadDLLFunctions(); }),
            "EZUZiECFErro: Erro ao carregar a função:ECF_DownloadMF de: CONVECF.DLL");
}

}  // namespace sweda_casos
}  // namespace vx::fiscalprinter::testing
