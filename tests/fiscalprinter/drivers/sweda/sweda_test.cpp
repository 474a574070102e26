/*
 * Drives the DUVIvUZESweda driver against a fake printer built from a model letter and a firmware
 * version, and, for the file functions, against a fake of the maker's library. Activation turns
 * letter and version into a generation, swdA to swdST, on which the form of many commands depends,
 * so the same call is often checked on several printers. A test scripts the answers, marks how
 * many commands were sent, runs the calls and compares the commands after the mark or the error
 * text. The document tests run tables of steps and rebuild the printer with TearDown and Ativa
 * whenever a row needs another one.
 */
#include "fiscalprinter/drivers/sweda/sweda.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>

#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "support/core/operador_roteiro.h"
#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "platform/text.h"
#include "platform/vendor_library.h"
#include "support/fake_sweda.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace sweda_casos {

// The tail of the errors that come from ".-P" answers; refusals with a plain number, such as
// ".-0123", go without it.
const std::string kSwedaVerifique =
    "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n- Os cabos estão conectados ?";

// Holds one driver and one fake printer at a time. Several tests replace both midway, so nothing
// may rely on the printer of an earlier step.
class SwedaSerial : public ::testing::Test {
 protected:
  // Connects without activating, so that a test can script what activation reads. Retries keep the
  // driver's default here, and any question to the operator is answered No, so no test waits for a
  // person.
  void Liga(char letra, const std::string& versao) {
    impressora = std::make_unique<test::ImpressoraFake>(test::CodecSweda(), test::PerfilSweda(letra, versao));
    driver = std::make_unique<DUVIvUZESweda>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    // The low-paper event is only counted; each check compares the count with the number of
    // warnings expected.
    driver->SetOnMsgPoucoPapel([this](DUVIvUZEClass&) { ++poucoPapel; });
    core::OperadorPergunta().Set(
        [](const std::string&, const std::string&, core::TOperadorBotoes) { return core::TOperadorResposta::orNao; });
  }
  void Ativa(char letra, const std::string& versao) {
    Liga(letra, versao);
    driver->Ativar();
  }
  // Also run within a test, between printers: the checked printer goes too.
  void TearDown() override {
    EncerraNaFake(driver, impressora);
    impressora.reset();
  }
  // The codes sent since `desde`.
  std::vector<std::string> Codigos(size_t desde) const {
    // The mark is limited to the size of the list, so a mark past the end gives an empty result
    // instead of an iterator out of range.
    const auto c = impressora->Codigos();
    return std::vector<std::string>(c.begin() + static_cast<std::ptrdiff_t>(std::min(desde, c.size())), c.end());
  }
  size_t Enviados() const { return impressora->Comandos().size(); }

  // Destruction runs from the last member to the first: the driver goes before the fake and the
  // component it was built with.
  ComponenteTeste componente;
  std::unique_ptr<test::ImpressoraFake> impressora;
  std::unique_ptr<DUVIvUZESweda> driver;
  int poucoPapel = 0;
};

TEST_F(SwedaSerial, FramesPurgesAndAnswerEnds) {
  test::TempDir pasta;
  const std::string log = pasta.Path() + "/device.log";
  Ativa('C', "1.2");
  // Set only after activation, so the log holds just the three commands of this test.
  componente.device.SetArqLOG(log);
  const size_t antes = impressora->Fio().size();
  driver->EnviaComando("28");
  test::RespostaFake blocos = test::DadosSweda(".+0000A");
  // Data beyond the first answer: the driver has to ask for each further block with "++".
  blocos.Blocos = {{"B"}};
  impressora->RespondeUmaVez("27", blocos);
  driver->EnviaComando("27");
  driver->EnviaComando("++");
  const auto fio = impressora->Fio();
  ASSERT_GT(fio.size(), antes);
  // A frame is ESC, a dot, the command and a closing brace: 1B 2E, "28", 7D.
  EXPECT_EQ(platform::BytesToHex(fio[antes].Bytes), "1B2E32387D");
  // Every command but "++" after a purge of the port.
  std::vector<std::string> passos;
  std::istringstream linhas(test::ReadFile(log));
  for (std::string linha; std::getline(linhas, linha);) {
    if (linha.find(" Limpar") != std::string::npos) passos.push_back("Limpar");
    if (const size_t p = linha.find("EnviaString("); p != std::string::npos) passos.push_back(linha.substr(p));
  }
  // The steps are purge, "28", purge, "27", "++": two purges for three commands.
  ASSERT_EQ(passos.size(), 5u) << test::ReadFile(log);
  EXPECT_EQ(passos[0], "Limpar");
  EXPECT_EQ(passos[2], "Limpar");
  EXPECT_NE(passos[4].find("++"), std::string::npos);
  EXPECT_NE(passos[3], "Limpar");

  platform::TDateTime limite = 0;
  // The complete answers have at least three bytes and a "}", whether last or followed by other
  // bytes such as a line end. ".}" and "}" are too short, and ".+00" has no brace.
  const std::pair<std::string, bool> fins[] = {
      {"..}", true}, {".+}", true}, {"}\r\n", true}, {".+0000}\r\n", true}, {".}", false}, {"}", false},
      {".+00", false}, {".+0}0", true}};
  for (auto [resposta, completa] : fins) EXPECT_EQ(driver->VerificaFimLeitura(resposta, limite), completa) << resposta;
}

TEST_F(SwedaSerial, AnswersDecodeToErrorsPaperAndSuccess) {
  // One answer to command "51", with the error text it must raise, or an empty one for success,
  // and the number of low-paper warnings.
  struct Caso {
    char letra;
    std::string resposta, erro;
    int poucoPapel;
  };
  const std::string modeloC = "Erro retornado pela Impressora: Sweda 7000-II / 9000-IIE (C)\r\n\r\n";
  // The same code can end differently. P005 is an error when the sequence it brings equals that of
  // the last success, and a mere paper warning when it brings another, 0999. P010 stops a printer
  // of letter C but passes on letter B. A numbered refusal shows the printer's text, or the whole
  // answer when there is none.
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
  // A blank matches no letter, so the first row activates as well. TearDown therefore also runs
  // before any printer exists, with both pointers still empty.
  char ativa = ' ';
  for (const auto& c : casos) {
    if (c.letra != ativa) {
      TearDown();
      Ativa(c.letra, "1.2");
      ativa = c.letra;
    }
    // Cleared for each row, since activation and the rows before may have raised the count.
    poucoPapel = 0;
    // This success leaves SEQ1 as the last good sequence, which the two paper rows ending in SEQ1
    // refer to.
    impressora->RespondeUmaVez("50", test::DadosSweda(".+SEQ1"));
    driver->EnviaComando("50");
    impressora->RespondeUmaVez("51", test::DadosSweda(c.resposta));
    std::string r;
    EXPECT_EQ(ErroECF([&] { r = driver->EnviaComando("51"); }), c.erro) << c.resposta;
    // After an error `r` is still empty, so the returned text is compared only on success. It
    // comes back with the closing brace of the frame.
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
  // The letter alone does not settle the generation: A gives swdB with version 1.x and swdA with
  // 0.3. Rounding can differ within one generation, on for 1.A and off for 1.1. The ST reports a
  // longer version text than the one given to its profile, trailing blanks included.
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
  // An information block of the right length with no field filled in, so there is no model letter
  // to find.
  impressora->Responde("271", test::DadosSweda(test::InfoSweda("271", {}, 100)));
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora Sweda");
  EXPECT_FALSE(driver->Ativo());
  // The list is complete from its start because Liga made a new fake and sent nothing itself.
  EXPECT_EQ(impressora->Codigos(), (std::vector<std::string>{"271", "27G", "271"}));
  TearDown();

  // A driver and a component of their own, as no fake is attached to this port; the file name is
  // refused because it is not a serial port.
  ComponenteTeste arquivo;
  DUVIvUZESweda outro(&arquivo);
  arquivo.device.SetPorta("/tmp/sweda.txt");
  EXPECT_EQ(ErroECF([&] { outro.Ativar(); }),
            "EZUZiECFErro: A impressora: Sweda requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
}

TEST_F(SwedaSerial, StateFromTheStatusAnswer) {
  struct Caso {
    test::StatusSwedaFake status;
    DUVIvUZEEstado estado;
  };
  // Builds a status from the fields the state depends on. The amount received defaults to zero,
  // the value that tells a report from a receipt.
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
  // 4.00 of a subtotal of 10.00 is still due, so the sale is partly paid; that alone separates
  // this row from the plain "VENDAS" one.
  test::StatusSwedaFake pagando = st('P', "VENDAS", ' ', ' ');
  pagando.SubTotal = 1000;
  pagando.Devido = 400;
  // Outside a document the flags decide: Z with S means blocked, Z with F a Z reduction due and X
  // with F an X reading due. With letter P the transaction decides: "N.FISCAL" is a receipt if
  // money was received and a report if not. Letter case makes no difference in "N.Fiscal" or in
  // the small "c". An unlisted transaction, or a status without its exclamation mark, gives the
  // unknown state.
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
  // The loop left the fake on a status that reads as unknown, so a sale is never seen and the
  // whole 300 ms pass.
  driver->EsperaEstado({estVenda}, 300);
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(300));
  impressora->Responde("28", test::DadosSweda(test::StatusSweda(st('P', "VENDAS", ' ', ' '))));
  driver->EsperaEstado({estVenda}, 5000);
  EXPECT_EQ(driver->GetEstado(), estVenda);
  driver->Desativar();
  // The fake would still report a sale here; an inactive driver gives its own state instead.
  EXPECT_EQ(driver->GetEstado(), estNaoInicializada);
}

TEST_F(SwedaSerial, MultiBlockReadingAndItsBound) {
  Ativa('G', "1.0");
  test::RespostaFake leitura = test::DadosSweda(".+0000LINHA 1");
  // The empty second block must become an empty line and not end the reading, since a fourth line
  // follows it.
  leitura.Blocos = {{"LINHA 2"}, {""}, {"LINHA 4"}};
  impressora->Responde("60", leitura);
  std::vector<std::string> linhas;
  driver->LeBufferSerial("60", linhas);
  EXPECT_EQ(linhas, (std::vector<std::string>{"LINHA 1", "LINHA 2", "", "LINHA 4"}));
  // Both settings must have these values once the reading is over, and the retry setting also
  // after the reading that times out below.
  EXPECT_EQ(driver->Retentar(), true);
  EXPECT_EQ(driver->TempoInicioMsg(), 3);

  // A refused "++" ends the reading with what came.
  impressora->RespondeUmaVez("60", test::DadosSweda(".+0000SO UMA"));
  impressora->RespondeUmaVez("++", test::DadosSweda(".-0001Sem dados"));
  size_t antes = Enviados();
  driver->LeBufferSerial("60", linhas);
  EXPECT_EQ(linhas, std::vector<std::string>{"SO UMA"});
  // "41" closes the reading, also when "++" was refused. The list still held the four lines of the
  // reading before, so it is emptied on the way.
  EXPECT_EQ(Codigos(antes), (std::vector<std::string>{"60", "++", "41"}));

  // A printer that answers "++" for ever with empty blocks: stopped at the time-out.
  impressora->Responde("++", test::DadosSweda(".+0000"));
  antes = Enviados();
  EXPECT_EQ(ErroECF([&] { driver->LeBufferSerial("60", linhas); }),
            "EZUZiECFTimeOut: Impressora Sweda ST1000 (ST) não está respondendo");
  const auto codigos = Codigos(antes);
  // At least "60", one "++" and "41": the closing command is sent even when the reading ends in an
  // error.
  ASSERT_GE(codigos.size(), 3u);
  EXPECT_EQ(codigos.back(), "41");
  EXPECT_EQ(driver->Retentar(), true);
}

TEST_F(SwedaSerial, RatesFormsReportsAndReceiptKinds) {
  Ativa('C', "1.2");
  // Index 00 and a letter other than T or S are skipped; the others keep their indexes.
  impressora->Responde("293", test::DadosSweda(test::InfoSweda("293", {{49, "T011800X020700T001200S030500"}}, 76)));
  driver->CarregaAliquotas();
  std::vector<std::string> indices;
  for (const auto& a : *driver->GetAliquotas()) indices.push_back(a->Indice + " " + a->AsString());
  EXPECT_EQ(indices, (std::vector<std::string>{"T01 1|T01|18|T|0|", "S03 2|S03|5|S|0|"}));

  struct Busca {
    std::string texto, depois;
    bool achou;
  };
  // The lookup rewrites the text it is given, found or not. "T1" and "TT01" both become T01, "18"
  // finds the rate by its value, and the codes that are no rates take the printer's spelling, such
  // as "F1" turned into F and two blanks.
  const Busca buscas[] = {{"SF", "FS1", false}, {"SN", "NS1", false}, {"F1", "F  ", false}, {"I", "I  ", false},
                          {"TT01", "T01", true}, {"T1", "T01", true},   {"S03", "S03", true}, {"18", "T01", true}};
  for (const auto& b : buscas) {
    // A copy, because the call changes it.
    std::string t = b.texto;
    EXPECT_EQ(driver->AchaICMSAliquota(t) != nullptr, b.achou) << b.texto;
    EXPECT_EQ(t, b.depois) << b.texto;
  }

  impressora->Responde("293", test::DadosSweda(test::InfoSweda("293", {{49, "T011800S020500"}}, 76)));
  size_t antes = Enviados();
  driver->ProgramaAliquota(platform::Decimal::Parse("12"), 't', "");
  // T and S share one numbering: with T01 and S02 taken, the new rate becomes 03. It goes out as
  // "33" with T, 03 and 1200, the letter made upper case.
  EXPECT_EQ(impressora->Comandos().back().Codigo + impressora->Comandos().back().Campos[0], "33T031200");
  EXPECT_EQ(driver->GetAliquotas()->Count(), 3);
  EXPECT_EQ((*driver->GetAliquotas())[2]->Indice, "T03");

  // Forms end at the first empty description; flag "N" refuses a linked coupon.
  impressora->Responde("295", test::DadosSweda(test::InfoSweda(
                                  "295", {{36, "Dinheiro                      "}, {81, "SNS"}}, 83)));
  impressora->Responde("296", test::DadosSweda(test::InfoSweda("296", {{8, "Vale"}}, 119)));
  driver->CarregaFormasPagamento();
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
  // Position "2" puts Vale between the two forms already there, so Cheque moves to the third
  // place.
  driver->ProgramaFormaPagamento(vale, false, "2");
  const auto cmds = impressora->Comandos();
  std::string programa;
  // The loop keeps the text of the last "39" sent.
  for (size_t i = antes; i < cmds.size(); ++i)
    if (cmds[i].Codigo == "39") programa = cmds[i].Campos[0];
  EXPECT_EQ(programa, "SDinheiro       SVale           NCheque         ");
  // The last two commands are the table queries, so the list in memory comes from the printer
  // after the change and not from what was sent.
  EXPECT_EQ(Codigos(Enviados() - 2), (std::vector<std::string>{"295", "296"}));
  TearDown();

  // Ten forms without flags fill the older printers' table.
  Ativa('A', "1.1");
  std::string dez;
  // Seven names of 15 characters for the second query, added to the three of the first, make the
  // ten.
  for (int i = 0; i < 7; ++i) dez += "Forma " + std::to_string(i) + std::string(8, ' ');
  impressora->Responde("295", test::DadosSweda(test::InfoSweda(
                                  "295", {{36, "Um             Dois           Tres           "}}, 83)));
  impressora->Responde("296", test::DadosSweda(test::InfoSweda("296", {{8, dez}}, 119)));
  std::string nova = "Nova";
  antes = Enviados();
  EXPECT_EQ(ErroECF([&] { driver->ProgramaFormaPagamento(nova, true, ""); }),
            "EZUZiECFErro: Não há espaço para programar novas Formas de Pagamento");
  // The full table is noticed before the programming command, so the printer's forms are not
  // touched.
  for (const auto& c : Codigos(antes)) EXPECT_NE(c, "39");
  TearDown();

  // Report kinds (electronic journal only) and receipt kinds with their indexes.
  Ativa('G', "1.0");
  // The names stand in places 15 characters apart. The second, with a byte outside plain text, is
  // skipped.
  impressora->Responde("29M", test::DadosSweda(test::InfoSweda("29M", {{8, "RELATORIO A   "}, {23, "X\xFF"}, {38, "CAIXA"}}, 127)));
  impressora->Responde("29N", test::DadosSweda(test::InfoSweda("29N", {}, 127)));
  impressora->Responde("29O", test::DadosSweda(test::InfoSweda("29O", {}, 127)));
  impressora->Responde("29P", test::DadosSweda(test::InfoSweda("29P", {}, 97)));
  impressora->Responde("27K", test::DadosSweda(test::InfoSweda("27K", {{8, "000500060007"}}, 127)));
  driver->CarregaRelatoriosGerenciais();
  std::vector<std::string> rgs;
  for (const auto& rg : *driver->GetRelatoriosGerenciais()) rgs.push_back(rg->AsString());
  // The counters 0005, 0006 and 0007 belong to the places and not to the loaded kinds: skipping
  // the second place leaves CAIXA with index 03 and counter 7.
  EXPECT_EQ(rgs, (std::vector<std::string>{"01|RELATORIO A|5", "03|CAIXA|7"}));
  // The name is compared without regard to case, so "caixa" clashes with "CAIXA"; the message
  // shows it as the caller wrote it.
  std::string caixa = "caixa";
  EXPECT_EQ(ErroECF([&] { driver->ProgramaRelatorioGerencial(caixa, ""); }),
            "EZUZiECFErro: Relatório Gerencial (caixa) já existe.");

  impressora->Responde("297", test::DadosSweda(test::InfoSweda(
                                  "297", {{8, "+SANGRIA       -SUPRIMENTO    +TROCO         XX+SANGRIA     "}}, 127)));
  driver->CarregaComprovantesNaoFiscais();
  std::vector<std::string> cnfs;
  for (const auto& c : *driver->GetComprovantesNaoFiscais()) cnfs.push_back(c->Indice + "=" + c->Descricao);
  // The cash withdrawal and supply entries get the letters A and B, and the others count from 01
  // in table order. "XX+SANGRIA" is no withdrawal, because its name does not start at the sign.
  EXPECT_EQ(cnfs, (std::vector<std::string>{"A =+SANGRIA", "B =-SUPRIMENTO", "01=+TROCO", "02=XX+SANGRIA"}));
  // The sign before the stored name is left out of the comparison. The second argument asks for
  // the whole name, so "SUPRI" finds the supply entry only when it is false; the third ignores
  // case.
  ASSERT_NE(driver->AchaCNFDescricao("troco", true, true), nullptr);
  EXPECT_EQ(driver->AchaCNFDescricao("troco", true, true)->Indice, "01");
  EXPECT_EQ(driver->AchaCNFDescricao("SANGRIA", true, false)->Indice, "A ");
  EXPECT_EQ(driver->AchaCNFDescricao("SUPRI", false, false)->Indice, "B ");
  EXPECT_EQ(driver->AchaCNFDescricao("SUPRI", true, false), nullptr);
  std::string recebimento = "RECEBIMENTO";
  // Only the beginning of the message is compared, because the list of valid types follows it.
  EXPECT_EQ(ErroECF([&] { driver->ProgramaComprovanteNaoFiscal(recebimento, "*", ""); }).rfind(
                "EZUZiECFErro: Os Tipos válidos para Sweda são:\r\n&  Criaçao de um novo Grupo (Titulo)\r\n", 0),
            0u);
  // Without a type the receipt is programmed with a plus sign, and sign and name together are
  // padded to 15 characters.
  driver->ProgramaComprovanteNaoFiscal(recebimento, "", "");
  std::string programado;
  for (const auto& c : impressora->Comandos())
    if (c.Codigo == "38") programado = c.Campos[0];
  EXPECT_EQ(programado, "N+RECEBIMENTO   ");

  // Totals: each total query adds its part on its own; "27L" gives bare 12-digit totals.
  impressora->Responde("273", test::DadosSweda(test::InfoSweda("273", {{94, "T01000000001800"}}, 110)));
  impressora->Responde("274", test::DadosSweda(test::InfoSweda("274", {{8, "S02000000000500"}}, 113)));
  driver->LerTotaisAliquota();
  std::vector<double> totais;
  for (const auto& a : *driver->GetAliquotas()) totais.push_back(a->Total);
  EXPECT_EQ(totais, (std::vector<double>{18, 5}));
  impressora->Responde("27L", test::DadosSweda(test::InfoSweda("27L", {{8, "000000001000000000002000"}}, 128)));
  driver->LerTotaisFormaPagamento();
  totais.clear();
  for (const auto& f : *driver->GetFormasPagamentos()) totais.push_back(f->Total);
  EXPECT_EQ(totais, (std::vector<double>{10, 20}));
  // Each receipt has a four-digit count and a twelve-digit total: 0003 and 000000000700 are three
  // receipts worth 7.00. The first pair goes to index 01, and the lettered entries A and B stay at
  // zero.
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
  // This printer has no such counter, and the driver gives an empty text instead of an error.
  EXPECT_EQ(driver->GetNumGRG(), "");
  // The result is 3693 less the reductions already made, here 123. When the counter cannot be
  // read, as below, the full 3693 comes back.
  EXPECT_EQ(driver->GetNumReducoesZRestantes(), "3570");
  EXPECT_DOUBLE_EQ(driver->GetGrandeTotal(), 12345.67);
  EXPECT_EQ(driver->GetNumCRO(), "0002");
  EXPECT_EQ(driver->GetNumCOOInicial(), "1200");

  // Three tries for a document counter that does not come.
  impressora->Responde("271", test::DadosSweda(".+0000"));
  size_t antes = Enviados();
  EXPECT_EQ(driver->GetNumCupom(), "");
  EXPECT_EQ(Codigos(antes), (std::vector<std::string>{"271", "271", "271"}));
  EXPECT_EQ(driver->GetNumReducoesZRestantes(), "3693");

  // The printer number is read once until the next activation.
  EXPECT_EQ(driver->GetNumECF(), "0005");
  EXPECT_EQ(driver->GetNumECF(), "0005");
  driver->Desativar();
  // The profile's answer has to return before the new activation, which finds the model letter in
  // it.
  impressora->Responde("271", test::PerfilSweda('C', "1.2")["271"]);
  driver->Ativar();
  EXPECT_EQ(driver->GetNumECF(), "0005");
  // Counted over the whole life of the fake: four calls and two activations gave just two
  // readings.
  size_t lidos = 0;
  for (const auto& c : impressora->Codigos()) lidos += c == "27F";
  EXPECT_EQ(lidos, 2u);

  // A negative total, here -10.00 in cents, is reported as 0 and not as a negative amount; the
  // next field gives 25.00.
  impressora->Responde("273", test::DadosSweda(test::InfoSweda("273", {{13, "SW1234567"}, {22, "-00000001000"}, {34, "000000002500"}}, 60)));
  EXPECT_EQ(driver->GetTotalIsencao(), 0);
  EXPECT_DOUBLE_EQ(driver->GetTotalNaoTributado(), 25);
  EXPECT_EQ(driver->GetNumSerie(), "SW1234567");

  // The printer keeps several users. The data comes from the last one registered, the 29J block,
  // whose number is 0003, while the date of the software comes from the 29H block as day, month,
  // year, hour and minute.
  impressora->Responde("29H", test::DadosSweda(test::InfoSweda("29H", {{8, "11.111.111/0001-11"}, {67, "0101251030"}}, 80)));
  impressora->Responde("29J", test::DadosSweda(test::InfoSweda("29J", {{8, "33.333.333/0001-33"}, {30, "IE333"}, {51, "IM3"}}, 80)));
  // The fields come back at their full width, 22 characters for this one and 21 for the next, so a
  // caller has to trim them.
  EXPECT_EQ(driver->GetCNPJ(), "33.333.333/0001-33    ");
  EXPECT_EQ(driver->GetIE(), "IE333" + std::string(16, ' '));
  EXPECT_EQ(driver->GetUsuarioAtual(), "0003");
  EXPECT_EQ(platform::FormatDateTimeBR(driver->GetDataHoraSB()), "01/01/2025 10:30:00");

  EXPECT_EQ(platform::FormatDateTimeBR(driver->GetDataHora()), "15/12/2026 14:30:00");
  EXPECT_FALSE(driver->GetHorarioVerao());
  test::StatusSwedaFake semExclamacao;
  semExclamacao.SemExclamacao = true;
  impressora->Responde("28", test::DadosSweda(test::StatusSweda(semExclamacao)));
  // A status without its exclamation mark gives date 0 and no error.
  EXPECT_EQ(driver->GetDataHora(), 0);
  EXPECT_EQ(platform::FormatDateTimeBR(driver->GetDataMovimento()), "14/12/2026 00:00:00");
  // Without the information the fiscal day is unknown, not today.
  impressora->Responde("271", test::DadosSweda(".-0001Sem resposta"));
  EXPECT_NE(ErroECF([&] { driver->GetDataMovimento(); }), "");
  impressora->Responde("271", test::DadosSweda(".+0000"));
  // An accepted answer without the date gives 0, while the refusal just above raises; neither may
  // turn into a date.
  EXPECT_EQ(driver->GetDataMovimento(), 0);
}

TEST_F(SwedaSerial, TheMakersLibraryAndItsHelper) {
  test::TempDir pasta;
  // Only the main library is in the folder at first, and loading must stop at the missing helper.
  test::FakeVendorLibrary biblioteca("CONVECF.DLL", "convecf.c", pasta.Path());
  Liga('G', "1.0");
  driver->SetPathDLL(pasta.Path());
  EXPECT_EQ(ErroECF([&] { driver->LoadDLLFunctions(); }), "EZUZiECFErro: Não foi encontrada a dll auxiliar Swmfd.dll.");

  // An empty file is enough, as only the presence of the helper is checked here. The .INI file is
  // there to see the opening remove it.
  test::WriteFile(pasta.Path() + "/" + platform::VendorLibraryFileName("Swmfd.dll"), "");
  test::WriteFile(pasta.Path() + "/SWC.INI", "[Porta]\n");
  // The first opening returns 0, which is a failure, and the second returns 1.
  biblioteca.Script("ECF_AbrePortaSerial 0\nECF_AbrePortaSerial 1\n");
  EXPECT_EQ(ErroECF([&] { driver->AbrePortaSerialDLL(); }),
            "EZUZiECFErro: Erro: 0 ao abrir a Porta com:\r\nECF_AbrePortaSerial");
  EXPECT_FALSE(test::FileExists(pasta.Path() + "/SWC.INI"));
  EXPECT_EQ(ErroECF([&] { driver->AbrePortaSerialDLL(); }), "");
  // The entry points are kept without their real type, so the caller has to cast to the right
  // signature before calling.
  EXPECT_EQ(reinterpret_cast<DUVIvUZESweda::TSwedaFuncao1>(driver->xECF_DownloadMF)("MF.bin"), 1);
  EXPECT_EQ(biblioteca.TakeCalls(),
            (std::vector<std::string>{"ECF_AbrePortaSerial()", "ECF_AbrePortaSerial()", "ECF_DownloadMF(MF.bin)"}));

  test::TempDir outra;
  // The last argument names the function left out of this copy, so loading fails on that name
  // although the library and its helper are both there.
  test::FakeVendorLibrary semFuncao("CONVECF.DLL", "convecf.c", outra.Path(), {"ECF_DownloadMF"});
  test::WriteFile(outra.Path() + "/" + platform::VendorLibraryFileName("Swmfd.dll"), "");
  ComponenteTeste outroComponente;
  DUVIvUZESweda segundo(&outroComponente);
  segundo.SetPathDLL(outra.Path());
  EXPECT_EQ(ErroECF([&] { segundo.LoadDLLFunctions(); }),
            "EZUZiECFErro: Erro ao carregar a função:ECF_DownloadMF de: CONVECF.DLL");
}

// --- documents ---------------------------------------------------------------------------------

// The commands since `desde` as code + text, the polls and the status reading left out.
std::vector<std::string> SwedaEnviados(const test::ImpressoraFake& impressora, size_t desde) {
  std::vector<std::string> r;
  const auto cmds = impressora.Comandos();
  for (size_t i = desde; i < cmds.size(); ++i) {
    const std::string& c = cmds[i].Codigo;
    // Besides "28" and "23", every three-character code that begins with 27 or 29 is left out, as
    // these are information queries. A plain "27" has only two characters and would stay.
    if (c == "28" || c == "23" || (c.size() == 3 && (c.compare(0, 2, "27") == 0 || c.compare(0, 2, "29") == 0)))
      continue;
    r.push_back(c + (cmds[i].Campos.empty() ? "" : cmds[i].Campos[0]));
  }
  return r;
}

// Amounts are in cents. Those left out are zero, which stands for nothing sold, due or received.
test::RespostaFake SwedaStatus(char letra, const std::string& transacao, long long subTotal = 0,
                               long long devido = 0, long long recebido = 0) {
  test::StatusSwedaFake s;
  s.Letra = letra;
  s.Transacao = transacao;
  s.SubTotal = subTotal;
  s.Devido = devido;
  s.Recebido = recebido;
  return test::DadosSweda(test::StatusSweda(s));
}

// The text must not be longer than `n`: the difference is unsigned and would wrap round to a huge
// count.
std::string SwedaBrancos(const std::string& t, size_t n) { return t + std::string(n - t.size(), ' '); }

// Steps on a printer of a generation, with the commands they send or the error they raise.
struct SwedaPassos {
  // Not only a label: the loops look for words in it to choose the status the fake reports.
  const char* nome;
  char letra;
  const char* versao;
  std::function<void(DUVIvUZESweda&)> passos;
  // Also checked when an error is expected: it then lists what went out before the driver stopped.
  std::vector<std::string> enviados;
  std::string erro;
};

// The documents wait out the older printers' fixed pauses in full (the fake never changes
// state by itself): each group is a suite of its own so that they run side by side.
class SwedaCupom : public SwedaSerial {};
// Cancellations and reductions, kept apart from the other documents.
class SwedaCancelamento : public SwedaSerial {};
class SwedaDocumentos : public SwedaSerial {};

TEST_F(SwedaCupom, CouponCommandsAcrossGenerations) {
  using Caso = SwedaPassos;
  const std::string cafe = SwedaBrancos("CAFE", 23);
  // An item is the code in 13 columns, the quantity with three decimals in seven digits, the price
  // with three in nine and the total in cents in twelve, then the description and the rate. 1.5 x
  // 2.345 = 3.5175 gives 352 with rounding and 351 without. The quantity 9999 goes out as 9999000
  // and fills its field, so anything above it is refused before sending.
  const Caso casos[] = {
      {"item with rounding", 'A', "1.A",
       [](DUVIvUZESweda& d) { d.VendeItem("123", "CAFE", "T01", 1.5_pdv, 2.345_pdv, 0_pdv, "", "", "D", 0); },
       {"01123          0001500000002345000000000352~" + cafe + "T01"}, ""},
      {"largest quantity", 'A', "1.A",
       [](DUVIvUZESweda& d) { d.VendeItem("1", "CAFE", "T01", 9999_pdv, 1_pdv, 0_pdv, "", "", "D", 0); },
       {"011            9999000000001000000000999900~" + cafe + "T01"}, ""},
      {"quantity too large", 'A', "1.A",
       [](DUVIvUZESweda& d) { d.VendeItem("1", "CAFE", "T01", 9999.001_pdv, 1_pdv, 0_pdv, "", "", "D", 0); }, {},
       "EZUZiECFCMDInvalido: Quantidade deve ser inferior a 9999."},
      {"item surcharge", 'C', "1.2",
       [](DUVIvUZESweda& d) { d.VendeItem("1", "CAFE", "T01", 1_pdv, 1_pdv, 1_pdv, "", "$", "A", 0); }, {},
       "EZUZiECFCMDInvalido: ECF Sweda 7000-II / 9000-IIE (C) não permite Acréscimo por Item"},
      {"cents cut without rounding, percent discount", 'C', "1.2",
       [](DUVIvUZESweda& d) {
         // 3 x 1.115 = 3.345 is cut to 334 cents.
         d.VendeItem("1", "CAFE", "T01", 3_pdv, 1.115_pdv, 0_pdv, "", "", "D", 0);
         // The total is cut to 3.51 before the discount: 10% of it is 0.351, sent as 35 cents. On
         // swdC the percentage goes along as text, and on swdD only the amount.
         d.VendeItem("2", "CAFE", "T01", 1.5_pdv, 2.345_pdv, 10_pdv, "", "%", "D", 0);
       },
       {"011            0003000000001115000000000334~" + cafe + "T01",
        "012            0001500000002345000000000351~" + cafe + "T01", "0210,00     000000000035"}, ""},
      {"discount on swdD", 'F', "0.3",
       [](DUVIvUZESweda& d) { d.VendeItem("1", "CAFE", "T01", 1_pdv, 3.52_pdv, 10_pdv, "", "%", "D", 0); },
       {"011            0001000000003520000000000352~" + cafe + "T01", "020000000000000035"}, ""},
      {"unit and second line", 'C', "1.2",
       [](DUVIvUZESweda& d) {
         // With the large description allowed, the unit follows the name: 21 letters, a blank and
         // the K fill the first 23 columns, and the G goes to a second line of 40 after the rate
         // code.
         d.SetDescricaoGrande(true);
         d.VendeItem("1", "ABCDEFGHIJKLMNOPQRSTU", "T01", 1_pdv, 1_pdv, 0_pdv, "KG", "", "D", 0);
       },
       {"011            0001000000001000000000000100~ABCDEFGHIJKLMNOPQRSTU KT01" + SwedaBrancos("G", 40)}, ""},
      {"subtotal discount swdC", 'C', "1.2", [](DUVIvUZESweda& d) { d.SubtotalizaCupom(-1.5_pdv, ""); },
       {"03        R$000000000150S", "10"}, ""},
      {"subtotal discount swdST", 'G', "1.0", [](DUVIvUZESweda& d) { d.SubtotalizaCupom(-1.5_pdv, ""); },
       {"030000000000000150", "10"}, ""},
      {"subtotal zero", 'A', "1.A", [](DUVIvUZESweda& d) { d.SubtotalizaCupom(0_pdv, ""); }, {"10"}, ""},
      {"subtotal on swdA", 'A', "0.3", [](DUVIvUZESweda& d) { d.SubtotalizaCupom(0.5_pdv, ""); },
       {"11530000" + std::string("00000000050") + "   N"}, ""},
      {"close swdC with linked payment", 'C', "1.2",
       [](DUVIvUZESweda& d) {
         d.SubtotalizaCupom(0_pdv, "");
         // The payment goes out as form 01 with 000000001000, and the true argument asks for a
         // linked receipt. The closing command then has S where a coupon without a linked payment
         // has N.
         d.EfetuaPagamento("01", 10_pdv, "", true, 0);
         d.FechaCupom("", 0);
       },
       {"10", "1001000000001000", "12SN"}, ""},
      {"close swdD", 'F', "0.3", [](DUVIvUZESweda& d) { d.FechaCupom("", 0); }, {"12N"}, ""},
      {"close swdA", 'A', "0.3", [](DUVIvUZESweda& d) { d.FechaCupom("OBRIGADO", 0); },
       {"120" + SwedaBrancos("OBRIGADO", 40)}, ""},
      {"second linked payment below swdD", 'C', "1.2",
       [](DUVIvUZESweda& d) {
         d.SubtotalizaCupom(0_pdv, "");
         d.EfetuaPagamento("01", 5_pdv, "", true, 0);
         // Below swdD one coupon takes one linked receipt, so the second payment is refused before
         // sending and the first stays registered.
         d.EfetuaPagamento("01", 5_pdv, "", true, 0);
       },
       {"10", "1001000000000500"},
       "EZUZiECFErro: Já existe Forma de Pagamento com \r\ncomprovante NAO fiscal vinculado pendente. \r\n"
       "Impressora: Sweda 7000-II / 9000-IIE (C) Modelo: C\r\n aceita apenas 1 Compr.NAO Fiscal Viculado por Cupom."},
      {"item cancellations", 'C', "1.2",
       [](DUVIvUZESweda& d) {
         // The item number takes three digits. Cancelling a discount uses other codes, 64 for one
         // of an item and 63 for the one on the subtotal.
         d.CancelaItemVendido(7);
         d.CancelaDescontoAcrescimoItem(7, "D");
         d.CancelaDescontoAcrescimoSubTotal('D');
       },
       {"04007", "64007", "630"}, ""},
  };
  // One activation per generation.
  std::vector<const Caso*> ordem;
  for (const auto& c : casos) ordem.push_back(&c);
  // Rows with the same letter and version come together, and a stable sort keeps them in table
  // order.
  std::stable_sort(ordem.begin(), ordem.end(), [](const Caso* a, const Caso* b) {
    return std::make_pair(a->letra, std::string(a->versao)) < std::make_pair(b->letra, std::string(b->versao));
  });
  // An empty text equals no printer, so the first row always activates.
  std::string ativa;
  for (const Caso* caso : ordem) {
    const Caso& c = *caso;
    if (ativa != c.letra + std::string(c.versao)) {
      TearDown();
      Ativa(c.letra, c.versao);
      ativa = c.letra + std::string(c.versao);
    }
    // A payment shows at once as paid; the printer is free otherwise.
    impressora->Responde("28", SwedaStatus('C', ""));
    // Any row whose name contains "payment" gets one sale status with nothing left due, so
    // renaming a row can change what the fake reports. The answers after it fall back to the free
    // printer.
    if (std::string(c.nome).find("payment") != std::string::npos)
      impressora->RespondeUmaVez("28", SwedaStatus('P', "VENDAS", 1000, 0));
    // Marked after activation, so its own commands do not count as part of the row.
    const size_t antes = Enviados();
    EXPECT_EQ(ErroECF([&] { c.passos(*driver); }), c.erro) << c.nome;
    EXPECT_EQ(SwedaEnviados(*impressora, antes), c.enviados) << c.nome;
  }
}

TEST_F(SwedaCancelamento, CancellingRecoversOrStops) {
  // Below ST a refused cancellation pays the coupon, closes it and cancels it.
  Ativa('C', "1.2");
  // The first cancellation is refused once; the second finds the normal answer. One-shot answers
  // to the same command are used in the order they were given, so the sale with 3.52 due is seen
  // before the non-fiscal document.
  impressora->RespondeUmaVez("05", test::DadosSweda(".-0001CUPOM ABERTO"));
  impressora->RespondeUmaVez("28", SwedaStatus('P', "VENDAS", 352, 352));
  impressora->RespondeUmaVez("28", SwedaStatus('P', "N.FISCAL"));
  size_t antes = Enviados();
  EXPECT_EQ(ErroECF([&] { driver->CancelaCupom(0); }), "");
  // The amount due, 3.52, is paid as form 01, the coupon is closed with "12NN" and "05" is tried
  // again. A last "12NN" closes what the printer still shows as open.
  EXPECT_EQ(SwedaEnviados(*impressora, antes),
            (std::vector<std::string>{"05", "1001000000000352", "12NN", "05", "12NN"}));
  TearDown();

  // ST: the card receipts are undone round after round, five at most.
  Ativa('G', "1.0");
  // A lasting refusal, so each further attempt fails too and only the limit on rounds ends the
  // loop.
  impressora->Responde("05", test::DadosSweda(".-0001ESTORNAR CCD"));
  antes = Enviados();
  EXPECT_EQ(ErroECF([&] { driver->CancelaCupom(0); }),
            "EZUZiECFErro: Erro retornado pela Impressora: Sweda ST1000 (ST)\r\n\r\nESTORNAR CCD");
  std::vector<std::string> esperado = {"05"};
  // A round is "53", "12" and a new "05". After the fifth one the printer's own refusal is raised.
  for (int i = 0; i < 5; ++i) esperado.insert(esperado.end(), {"53", "12", "05"});
  EXPECT_EQ(SwedaEnviados(*impressora, antes), esperado);
}

// The payment that closes a coupon before its cancellation is its subtotal as the printer wrote
// it: a garbled field stops the cancellation naming it, rather than paying the coupon with 0.
TEST_F(SwedaCancelamento, AGarbledSubtotalIsNotPaid) {
  Ativa('C', "1.2");
  test::StatusSwedaFake status;
  status.Letra = 'P';
  status.Transacao = "VENDAS";
  status.SubTotal = 352;
  std::string texto = test::StatusSweda(status);
  // The subtotal takes the twelve characters from offset 35. The replacement is just as long, so
  // all other fields keep their place and one letter among the digits is the only difference.
  texto.replace(35, 12, "0000000003a2");
  impressora->RespondeUmaVez("05", test::DadosSweda(".-0001CUPOM ABERTO"));
  impressora->RespondeUmaVez("28", test::DadosSweda(texto));
  const size_t antes = Enviados();
  EXPECT_EQ(ErroECF([&] { driver->CancelaCupom(0); }),
            "EZUZiECFErro: Resposta do ECF inválida: '0000000003a2' (não é um número)");
  // Only the refused cancellation went out; no payment and no closing followed it.
  EXPECT_EQ(SwedaEnviados(*impressora, antes), std::vector<std::string>{"05"});
}

TEST_F(SwedaDocumentos, ReceiptsReportsAndDrawer) {
  Ativa('G', "1.0");
  // Each name takes 15 characters, and an entry that begins with & is a title. After the lettered
  // A and B the numbers run TROCO 01, OUTRO 02, GRUPO 03, RECEBER 04 and TAXA 05.
  impressora->Responde("297", test::DadosSweda(test::InfoSweda(
                                  "297", {{8, "+SANGRIA       -SUPRIMENTO    +TROCO         +OUTRO         "
                                              "&GRUPO         +RECEBER       +TAXA          "}},
                                  127)));
  driver->CarregaComprovantesNaoFiscais();
  using Caso = SwedaPassos;
  // A receipt is opened under the title before it: 05 opens with 1903 and then registers 0705,
  // while 02 has no title before it and opens under its own number. A linked coupon carries the
  // coupon number in four digits, 123 as 0123, and four blanks when it is not a number.
  const Caso casos[] = {
      {"receipt under its group title", 'G', "1.0",
       [](DUVIvUZESweda& d) { d.RegistraItemNaoFiscal("05", 10_pdv, "x"); },
       {"1903", "0705000000001000" + std::string(40, ' ')}, ""},
      {"receipt without a title before it", 'G', "1.0",
       [](DUVIvUZESweda& d) { d.RegistraItemNaoFiscal("02", 10_pdv, ""); },
       {"1902", "0702000000001000" + std::string(40, ' ')}, ""},
      {"linked coupon swdB", 'A', "1.A",
       [](DUVIvUZESweda& d) { d.AbreCupomVinculado("123", "02", "", 0_pdv); },
       {"1900012302" + std::string(20, ' ') + "01"}, ""},
      {"linked coupon swdC, COO not a number", 'C', "1.2",
       [](DUVIvUZESweda& d) { d.AbreCupomVinculado("12A", "02", "", 0_pdv); }, {"1900    02"}, ""},
      {"line feed", 'C', "1.2",
       [](DUVIvUZESweda& d) {
         // One command feeds nine lines at most, so 12 goes out as 9; zero stands for seven.
         d.PulaLinhas(12);
         d.PulaLinhas(0);
       },
       {"0899", "0897"}, ""},
      {"line feed swdA", 'A', "0.3", [](DUVIvUZESweda& d) { d.PulaLinhas(3); }, {"089D3"}, ""},
      {"report and its close", 'C', "1.2",
       [](DUVIvUZESweda& d) {
         d.AbreRelatorioGerencial(0);
         d.LinhaRelatorioGerencial("TOTAL", 0);
       },
       {"13S", "080" + SwedaBrancos("TOTAL", 40)}, ""},
      {"report kind not loaded", 'C', "1.2", [](DUVIvUZESweda& d) { d.AbreRelatorioGerencial(4); }, {},
       "EZUZiECFErro: Relatório Gerencial: 4 não foi cadastrado."},
      {"close on a free printer", 'C', "1.2", [](DUVIvUZESweda& d) { d.FechaRelatorio(); }, {}, ""},
      {"drawer", 'C', "1.2", [](DUVIvUZESweda& d) { d.AbreGaveta(); }, {"21"}, ""},
      {"drawer swdST", 'G', "1.0", [](DUVIvUZESweda& d) { d.AbreGaveta(); }, {"42"}, ""},
      {"cut", 'G', "1.0", [](DUVIvUZESweda& d) { d.CortaPapel(false); }, {"087"}, ""},
  };
  for (const auto& c : casos) {
    // The receipt rows run on the printer activated above, as the receipt table they need was
    // loaded there. All the others get a new printer, with no minimum wait for reports.
    if (c.letra != 'G' || std::string(c.nome).rfind("receipt", 0) != 0) {
      TearDown();
      Ativa(c.letra, c.versao);
      driver->SetEsperaMinimaRelatorio(0);
    }
    // The name decides again: the rows beginning with "linked" need a status with money received,
    // which reads as an open receipt, and the others need a free printer.
    impressora->Responde("28", std::string(c.nome).rfind("linked", 0) == 0 ? SwedaStatus('P', "N.FISCAL", 0, 0, 100)
                                                                          : SwedaStatus('C', ""));
    const size_t antes = Enviados();
    EXPECT_EQ(ErroECF([&] { c.passos(*driver); }), c.erro) << c.nome;
    EXPECT_EQ(SwedaEnviados(*impressora, antes), c.enviados) << c.nome;
  }

  // An open receipt takes the item alone.
  impressora->Responde("28", SwedaStatus('P', "N.FISCAL", 0, 0, 100));
  size_t antes = Enviados();
  driver->RegistraItemNaoFiscal("05", 1_pdv, "");
  EXPECT_EQ(SwedaEnviados(*impressora, antes), std::vector<std::string>{"0705000000000100" + std::string(40, ' ')});

  // The drawer is open only for ".+G000".
  const std::pair<std::string, bool> gavetas[] = {{".+G0001", true}, {".+G100", false}, {".+0000", false}};
  for (const auto& [resposta, aberta] : gavetas) {
    impressora->RespondeUmaVez("43", test::DadosSweda(resposta));
    EXPECT_EQ(driver->GetGavetaAberta(), aberta) << resposta;
  }
}

TEST_F(SwedaDocumentos, ChequeAndItsRemoval) {
  Ativa('C', "1.2");
  // This answer tells that no cheque is in place, so the printing stops with an error.
  impressora->Responde("23", test::DadosSweda(".+0010"));
  EXPECT_EQ(ErroECF([&] { driver->ImprimeCheque("341", platform::Decimal::Parse("10"), "JOSE", "SAO PAULO", 46006, ""); }),
            "EZUZiECFErro: Cheque não está posicionado");

  // A cheque left in: the user is asked to take it out; Cancel ends the printing.
  std::vector<std::string> perguntas;
  // Replaces the No of the fixture: it records the question, checks the buttons offered and
  // answers Cancel.
  core::OperadorPergunta().Set([&](const std::string& texto, const std::string&, core::TOperadorBotoes b) {
    perguntas.push_back(texto);
    EXPECT_EQ(b, core::TOperadorBotoes::obOKCancela);
    return core::TOperadorResposta::orCancela;
  });
  // The lasting answer keeps the cheque in place, so only the operator's reply can end the wait,
  // which is cut short on the next line.
  impressora->Responde("23", test::DadosSweda(".+0000"));
  driver->SetEsperaRemocaoCheque(1);
  const size_t antes = Enviados();
  EXPECT_EQ(ErroECF([&] { driver->ImprimeCheque("X", platform::Decimal::Parse("10.5"), "JOSE", "SAO PAULO", 46006, "OBS"); }), "");
  EXPECT_EQ(perguntas, std::vector<std::string>{"Favor remover o cheque e pressionar OK"});
  // "44" brings the payee in 80 columns, the city in 30 and the currency names in 20 each. "24"
  // then brings the bank, 001 in place of the "X" that is no number, the value 10.50 as
  // 000000001050, the note in 120 columns and the date, since day 46006 is 15/12/2025.
  EXPECT_EQ(SwedaEnviados(*impressora, antes),
            (std::vector<std::string>{"44" + SwedaBrancos("JOSE", 80) + SwedaBrancos("SAO PAULO", 30) +
                                          SwedaBrancos("Real", 20) + SwedaBrancos("Reais", 20),
                                      "24001000000001050 " + SwedaBrancos("OBS", 120) + "415122025"}));
  EXPECT_TRUE(driver->Retentar());
}

TEST_F(SwedaCancelamento, ReadingsAndReductions) {
  struct Caso {
    char letra;
    const char* versao;
    std::string reducao;
  };
  // The reduction on swdA is a bare "14"; the newer generations get "14N".
  for (const Caso& c : {Caso{'A', "0.3", "14"}, Caso{'A', "1.A", "14N"}, Caso{'G', "1.0", "14N"}}) {
    Ativa(c.letra, c.versao);
    driver->SetEsperaMinimaRelatorio(0);
    const size_t antes = Enviados();
    driver->ReducaoZ(0);
    EXPECT_EQ(SwedaEnviados(*impressora, antes), std::vector<std::string>{c.reducao}) << c.letra << c.versao;
    TearDown();
  }

  // The fiscal memory by reductions waits the range plus 400 s on swdB: the window shows it.
  auto operador = std::make_unique<test::OperadorRoteiro>();
  Ativa('A', "1.A");
  // The waiting window normally starts only after a while; zero makes it appear within this short
  // answer.
  driver->SetTempoInicioMsg(0);
  // The answer is a refusal, so that the reading does not wait for the printing itself.
  test::RespostaFake lenta = test::DadosSweda(".-0001SEM PAPEL");
  // Long enough to get past the first second, after which the remaining time is painted.
  lenta.PausaMs = 1500;
  impressora->RespondeUmaVez("15", lenta);
  EXPECT_NE(ErroECF([&] { driver->LeituraMemoriaFiscal(10, 25, false); }), "");
  // The texts are copied out before the recorder is destroyed.
  const auto pintados = operador->Visto().Pintados();
  operador.reset();
  int maior = 0;
  const std::string aguardando = "Aguardando a resposta da Impressora: ";
  // The seconds follow the fixed words, and the largest number painted is kept. The limit is 400
  // for the generation plus 15 for reductions 10 to 25, hence 415.
  for (const auto& p : pintados)
    if (p.rfind(aguardando, 0) == 0) maior = std::max(maior, std::stoi(p.substr(aguardando.size())));
  // The first second shows "working"; the seconds left count down from 415 after it (how far
  // down the first one painted is depends on when the thread ran; the default would be 1).
  EXPECT_GE(maior, 400);
  EXPECT_LE(maior, 414);
  // The two reductions go as four digits each, 0010 and 0025.
  EXPECT_EQ(impressora->Comandos().back().Campos[0], "00100025");
  TearDown();

  // No electronic journal below ST: nothing asked, an empty list after 300 ms.
  Ativa('C', "1.2");
  // The old line shows that the caller's list is emptied even when nothing is read.
  std::vector<std::string> linhas = {"velha"};
  const size_t antes = Enviados();
  const auto inicio = std::chrono::steady_clock::now();
  driver->LeituraMFDSerial(1, 9, linhas, {});
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(300));
  EXPECT_TRUE(linhas.empty());
  EXPECT_EQ(SwedaEnviados(*impressora, antes), std::vector<std::string>{});
}

TEST_F(SwedaSerial, FilesThroughTheMakersLibrary) {
  test::TempDir pasta;
  test::FakeVendorLibrary biblioteca("CONVECF.DLL", "convecf.c", pasta.Path());
  test::WriteFile(pasta.Path() + "/" + platform::VendorLibraryFileName("Swmfd.dll"), "");
  // The driver downloads the binary memory to MF.BIN in the folder of the requested file, and the
  // first two rows expect that name in the calls.
  const std::string arquivo = pasta.Path() + "/ATO.TXT", mf = pasta.Path() + "/MF.BIN";
  Ativa('G', "1.0");
  driver->SetPathDLL(pasta.Path());
  // The library calls need their own date format. It is a setting of the whole process, so it has
  // to be the same again after each row, also after an error.
  const std::string formato = core::GetProcessFormatSettings().ShortDateFormat;

  struct Caso {
    // One scripted result: the function, the value it returns and, if given, the file it leaves
    // behind.
    std::string script;
    std::function<void(DUVIvUZESweda&)> passos;
    std::vector<std::string> chamadas;
    std::string erro;
  };
  const std::string abre = "ECF_AbrePortaSerial()", fecha = "ECF_FechaPortaSerial()";
  // The counter sets the width of the range: CRZ goes as 0001 and COO as 0000001. The mirror takes
  // a mode, 1 with dates such as 09/12/25 for day 46000, or 2 with six-digit numbers. A return of
  // 1 is not enough, as the file must exist too. The port is closed after a failed call as well.
  const Caso casos[] = {
      {"ECF_ReproduzirMemoriaFiscalMFD 1 " + arquivo,
       [&](DUVIvUZESweda& d) { d.ArquivoMFD_DLL(1, 5, arquivo, {}, finMFD, tpcCRZ); },
       {abre, "ECF_DownloadMF(" + mf + ")",
        "ECF_ReproduzirMemoriaFiscalMFD(2,0001,0005," + arquivo + "," + mf + ")", fecha},
       ""},
      {"ECF_ReproduzirMemoriaFiscalMFD 0 " + arquivo,
       [&](DUVIvUZESweda& d) { d.ArquivoMFD_DLL(1, 5, arquivo, {}, finMFD, tpcCOO); },
       {abre, "ECF_DownloadMF(" + mf + ")",
        "ECF_ReproduzirMemoriaFiscalMFD(2,0000001,0000005," + arquivo + "," + mf + ")", fecha},
       "EZUZiECFErro: Erro ao executar xECF_ReproduzirMemoriaFiscalMFD.\r\nCod.: 0"},
      {"", [&](DUVIvUZESweda& d) { d.EspelhoMFD_DLL(platform::TDateTime{46000}, platform::TDateTime{46006}, arquivo, {}); },
       {abre, "ECF_DownloadMFD(" + arquivo + ",1,09/12/25,15/12/25,0)", fecha},
       "EZUZiECFErro: Erro na execução de ECF_DownloadMFD.\r\nArquivo: \"" + arquivo + "\" não gerado"},
      {"ECF_DownloadMFD 1 " + arquivo, [&](DUVIvUZESweda& d) { d.EspelhoMFD_DLL(12, 345, arquivo, {}); },
       {abre, "ECF_DownloadMFD(" + arquivo + ",2,000012,000345,0)", fecha}, ""},
      {"ECF_DownloadMF 2", [&](DUVIvUZESweda& d) { d.ArquivoMF_Binario_DLL(arquivo); },
       {abre, "ECF_DownloadMF(ATO.TXT)", fecha}, "EZUZiECFErro: Erro ao executar ECF_DownloadMF.\r\nCod.: 2"},
  };
  for (const auto& c : casos) {
    ::unlink(arquivo.c_str());
    // The script is loaded after the file of the row before is deleted, so a file found afterwards
    // was made by this row.
    biblioteca.Script(c.script + "\n");
    const size_t antes = Enviados();
    EXPECT_EQ(ErroECF([&] { c.passos(*driver); }), c.erro) << c.script;
    EXPECT_EQ(biblioteca.TakeCalls(), c.chamadas) << c.script;
    // The port went back to the driver: it was activated again.
    EXPECT_TRUE(driver->Ativo()) << c.script;
    // "271" is the first query of an activation; finding it among the new commands proves a fresh
    // activation, not just a flag left on.
    const auto depois = Codigos(antes);
    EXPECT_NE(std::find(depois.begin(), depois.end(), "271"), depois.end()) << c.script;
    EXPECT_EQ(core::GetProcessFormatSettings().ShortDateFormat, formato);
  }
  // Seven is no value of the type, so the range cannot be formatted and the call is refused with
  // the valid kinds named.
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_DLL(1, 5, arquivo, {}, finMFD, static_cast<DUVIvUZETipoContador>(7)); }),
            "EZUZiECFErro: Tipo de contador desconhecido, tipos válidos: CRZ, COO");
}

}  // namespace sweda_casos
}  // namespace vx::fiscalprinter::testing
