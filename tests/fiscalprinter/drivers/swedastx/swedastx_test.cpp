/*
 * Tests the driver for Sweda's STX-framed protocol, first the framing, error and number helpers
 * without a printer, then whole exchanges against a scripted fake one. A test activates the
 * driver, marks how many commands the fake has recorded, makes its calls and compares the commands
 * sent since the mark, the values returned and any error text. Register queries and status queries
 * are counted apart from the other commands, because the driver adds them on its own. The fixture
 * owns component, fake and driver, and the driver has to be released before a new fake replaces
 * the old one. The file operations go through a fake vendor library that logs its calls, with the
 * serial port handed over to it and taken back.
 */
#include "fiscalprinter/drivers/swedastx/swedastx.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "platform/text.h"
#include "support/fake_swedastx.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace swedastx_casos {

using test::BlocosSwedaSTX;
using test::DadosSwedaSTX;
using test::ImpressoraFake;
using test::RespostaFake;

// Ends at the open bracket, so a case appends the four-digit code, the closing bracket and the
// text: "0029) Comando não reconhecido".
const std::string kStxErro = "EZUZiECFSemResposta: Erro retornado pela Impressora: SWEDA\r\n\r\nErro (";

TEST(SwedaSTXQuadro, FramesSumsSequenceAndTables) {
  ComponenteTeste componente;
  DUVIvUZESwedaSTX driver(&componente);
  // STX, the sequence 2B, "34|I1", ETX and the sum. The sum takes in every byte before it, STX
  // included: 2 + 43 + 51 + 52 + 124 + 73 + 49 + 3 = 397, whose low byte is 8D.
  EXPECT_EQ(platform::BytesToHex(driver.PreparaCmd("34|I1")), "022B33347C4931038D");
  // An empty command makes no frame and uses up no sequence number: SEQ still gives the 43 of the
  // frame before.
  EXPECT_EQ(driver.PreparaCmd(""), "");
  EXPECT_EQ(driver.SEQ(), 43);
  DUVIvUZESwedaSTX outro(&componente);
  // A new driver starts at 43 again: 2 + 43 + 51 + 52 + 3 = 151, or 97 in hex. The cast is needed
  // because char may be signed.
  EXPECT_EQ(static_cast<uint8_t>(outro.PreparaCmd("34").back()), 0x97);
  // With the frame above these make 212, numbered 43 to 254. The next one goes back to 43, so 255
  // and the values below 43, among them STX, ETX and ESC, do not appear as sequence numbers.
  for (int i = 2; i <= 212; ++i) outro.PreparaCmd("34");
  EXPECT_EQ(outro.SEQ(), 254);
  outro.PreparaCmd("34");
  EXPECT_EQ(outro.SEQ(), 43);
  // The constructor alone must have set this on the component's device, as nothing has been
  // activated.
  EXPECT_EQ(componente.device.GetHandShake(), devices::hsDTR_DSR);
  // Codes without a text of their own, such as 1, 251 and -2, fall back to the manual; 24 and 248
  // ask for technical assistance, and 0 has no text.
  const std::pair<int32_t, std::string> erros[] = {
      {0, ""},  {29, "Comando não reconhecido"}, {1, "Consulte o manual"}, {24, "Chamar Assistência Técnica"},
      {251, "Consulte o manual"}, {-2, "Consulte o manual"}, {-1, "Erro na Interpretação da Resposta do ECF"},
      {248, "Chamar Assistência Técnica"}, {250, "Totalizadores de ICMS desabilitados, CNPJ não programado!"}};
  for (const auto& [codigo, texto] : erros) EXPECT_EQ(DUVIvUZESwedaSTX::DescreveErro(codigo), texto) << codigo;
  // A progress code is one whose block may be dropped. 110 is not among them, since it carries the
  // result of a cheque reading.
  EXPECT_TRUE(DUVIvUZESwedaSTX::CodigoProgresso(98));
  EXPECT_FALSE(DUVIvUZESwedaSTX::CodigoProgresso(110));
  // A run: the character before ESC, c - 31 more times; an ESC that is a sum byte stays.
  EXPECT_EQ(DUVIvUZESwedaSTX::DescompactaRetorno(std::string("xA\x1B\x24y", 5)), "xAAAAAAy");
  // Here ESC follows ETX as the sum, with no count after it. In the run above the count 24 hex is
  // 36, so 36 - 31 = 5 more letters make six.
  EXPECT_EQ(DUVIvUZESwedaSTX::DescompactaRetorno(std::string("\x02+ab\x03\x1B", 6)), std::string("\x02+ab\x03\x1B", 6));
  EXPECT_EQ(DUVIvUZESwedaSTX::AjustaValor(10.5_pdv, 2), "10,50");
  // The half is rounded up: 2.0005 at three places gives 2,001. The decimal literal keeps the
  // value exact, where a binary fraction could fall just below the half.
  EXPECT_EQ(DUVIvUZESwedaSTX::AjustaValor(2.0005_pdv, 3), "2,001");
}

// As members are destroyed in reverse order, the driver goes first, then the printer it talks to,
// then the component it points to.
class SwedaSTXSerial : public ::testing::Test {
 protected:
  // Connects without activating; versao is the protocol letter the fake reports. The fake is
  // replaced before the driver, so tests that call this twice release the old driver first.
  void Liga(char versao = 'E') {
    impressora = std::make_unique<ImpressoraFake>(test::CodecSwedaSTX(), test::PerfilSwedaSTX(versao));
    driver = std::make_unique<DUVIvUZESwedaSTX>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    // With retries and messages off, a failing command ends in its error at once and the command
    // lists hold no repeats.
    driver->SetRetentar(false);
    driver->SetExibeMensagem(false);
  }
  void Ativa(char versao = 'E') {
    Liga(versao);
    driver->Ativar();
  }
  void TearDown() override { EncerraNaFake(driver, impressora); }
  // Leaves out the queries of code 34, which the driver adds by itself; Consultas counts those.
  std::vector<std::string> Enviados(size_t desde) const { return test::EnviadosSwedaSTX(impressora->Comandos(), desde); }
  size_t Quantos() const { return impressora->Comandos().size(); }
  // The code must match in full and includes the register: "34" counts status queries only,
  // "34|A4" those of that one register.
  size_t Consultas(const std::string& codigo, size_t desde = 0) const {
    size_t n = 0;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i) n += cmds[i].Codigo == codigo;
    return n;
  }
  // The host's replies to the answer blocks of its first command since chunk `desdePedaco`:
  // its bytes outside frames after that command's frame. The reply to the block before may
  // be recorded after the chunk was counted (on a busy machine the printer reads it late), but
  // it always comes before the next command.
  std::string Respostas(size_t desdePedaco) const {
    // Joins what the host sent, since a frame and a reply may come in any division into chunks.
    std::string host;
    const auto fio = impressora->Fio();
    for (size_t i = desdePedaco; i < fio.size(); ++i)
      if (fio[i].Recebido) host += fio[i].Bytes;
    // Everything before the first STX is dropped, and with it a late reply to an earlier block.
    // With no complete command the result is empty.
    const size_t stx = host.find('\x02');
    const size_t etx = stx == std::string::npos ? std::string::npos : host.find('\x03', stx + 1);
    // ETX and the sum: the command ends a byte after its ETX.
    host = etx == std::string::npos ? std::string() : host.substr(std::min(host.size(), etx + 2));
    // What is left is replies, one byte each, mixed with any further frames, which are stepped
    // over.
    std::string r;
    for (size_t i = 0; i < host.size(); ++i) {
      if (host[i] != '\x02') {
        r += host[i];
        continue;
      }
      // The search starts behind STX and the sequence byte. A frame without its ETX ends the scan,
      // so half a command is not taken for replies.
      const size_t etx = host.find('\x03', i + 2);
      if (etx == std::string::npos) break;
      // Stands on the sum byte; the loop's own step then moves past it, so a sum that equals a
      // reply byte is not counted.
      i = etx + 1;
    }
    return r;
  }
  // Lets the printer record the host's last reply.
  static void Assenta() { std::this_thread::sleep_for(test::Escalado(std::chrono::milliseconds(30))); }

  ComponenteTeste componente;
  std::unique_ptr<ImpressoraFake> impressora;
  std::unique_ptr<DUVIvUZESwedaSTX> driver;
};

TEST_F(SwedaSTXSerial, ActivationReadsVersionDecimalsAndWidth) {
  Ativa();
  const auto fio = impressora->Fio();
  ASSERT_FALSE(fio.empty());
  // The version query is the first thing on the wire and carries the first sequence number.
  EXPECT_EQ(platform::BytesToHex(fio[0].Bytes), "022B33347C4931038D");
  EXPECT_EQ(driver->VerProtocolo(), "E");
  EXPECT_EQ(driver->DecimaisPreco(), 3);
  EXPECT_EQ(driver->DecimaisQtd(), 3);
  EXPECT_EQ(driver->Colunas(), 48);
  EXPECT_TRUE(driver->MFD());
  // An unreadable R2 keeps 56 columns; an empty version fails.
  driver.reset();
  Liga();
  // A refused query must not stop the activation, only leave the width at its default.
  impressora->Responde("34|R2", BlocosSwedaSTX({{"-", "0029", ""}}));
  driver->Ativar();
  EXPECT_EQ(driver->Colunas(), 56);
  driver.reset();
  Liga();
  // Ninety blanks reach past the place of the version letter, which follows the first 81
  // characters, so the query succeeds but gives no letter.
  impressora->Responde("34|I1", DadosSwedaSTX(std::string(90, ' ')));
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora SWEDA");
  EXPECT_FALSE(driver->Ativo());
}

TEST_F(SwedaSTXSerial, AnswerBlocks) {
  Ativa();
  int poucoPapel = 0;
  driver->SetOnMsgPoucoPapel([&](DUVIvUZEClass&) { ++poucoPapel; });
  // The replies are the hex of the bytes sent back: 06 accepts a block and 15 asks for it again.
  struct Caso {
    const char* nome;
    RespostaFake resposta;
    std::string erro;       // "" for success
    std::string respostas;  // the host's replies to the blocks, in hex
    std::string contem;     // in the answer handed back
    std::string semIsso;    // not in it
    int poucoPapel;
  };
  // Four bad sums are each sent back with 15; the fifth gets no reply and raises the error. Blocks
  // that are dropped, such as progress or another sequence number, must still be acknowledged, or
  // the printer would not go on: hence "0606". The cheque block 0110 ends the exchange with an
  // error, yet its data stay readable.
  const Caso casos[] = {
      {"five bad sums",
       BlocosSwedaSTX({{"+", "0000", "", "soma"}, {"+", "0000", "", "soma"}, {"+", "0000", "", "soma"},
                       {"+", "0000", "", "soma"}, {"+", "0000", "", "soma"}}),
       "EZUZiECFErro: Erro no digito Verificador da Resposta.\r\nFalha: 4", "15151515", "", "", 0},
      {"one bad sum", [] { RespostaFake r; r.Corrompida = true; r.Campos = {"OK"}; return r; }(), "", "1506",
       "11+0000OK", "", 0},
      {"progress dropped", BlocosSwedaSTX({{"!", "0098", "P"}, {"+", "0000", "FIM"}}), "", "0606", "+0000FIM",
       "!0098", 0},
      {"cheque result kept", BlocosSwedaSTX({{"!", "0110", "CMC7"}}), kStxErro + "0110) Resultado de leitura MICR-CMC7",
       "06", "!0110CMC7", "", 0},
      {"foreign sequence", BlocosSwedaSTX({{"+", "0000", "OUTRO", "seq"}, {"+", "0000", "MEU"}}), "", "0606",
       "MEU", "OUTRO", 0},
      {"little paper", BlocosSwedaSTX({{"!", "0217", ""}, {"+", "0000", ""}}), "", "0606", "+0000", "", 1},
      {"compressed run", BlocosSwedaSTX({{"+", "0000", "A\x1B\x24."}}), "", "06", "AAAAAA.", "", 0},
      {"error", BlocosSwedaSTX({{"-", "0029", ""}}), kStxErro + "0029) Comando não reconhecido", "06", "", "", 0},
      {"manual", BlocosSwedaSTX({{"-", "0001", ""}}), kStxErro + "0001) Consulte o manual", "06", "", "", 0},
      {"assistance", BlocosSwedaSTX({{"-", "0024", ""}}), kStxErro + "0024) Chamar Assistência Técnica", "06", "", "",
       0},
  };
  for (const auto& c : casos) {
    poucoPapel = 0;
    // Scripted for one use, so the next case does not inherit the answer.
    impressora->RespondeUmaVez("11", c.resposta);
    // Gives the fake time to record the reply of the case before, so that it falls before the mark
    // taken next.
    Assenta();
    const size_t pedaco = impressora->Fio().size();
    std::string r;
    EXPECT_EQ(ErroECF([&] { r = driver->EnviaComando("11"); }), c.erro) << c.nome;
    // When the call threw, r was not assigned and the answer is taken from what the driver kept.
    if (r.empty()) r = driver->RespostaComando();
    // The host's last reply may reach the device after the call returns: on a busy machine
    // later than a settling pause. Then a pause more, for any reply too many.
    const auto limite = std::chrono::steady_clock::now() + test::Escalado(std::chrono::milliseconds(kGuardaDeTravaMs));
    // Half the length of the hex text is the number of reply bytes expected. The wait ends as soon
    // as they are there or, if they never come, at the limit, and the comparison below then fails.
    while (Respostas(pedaco).size() < c.respostas.size() / 2 && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Assenta();
    EXPECT_EQ(platform::BytesToHex(Respostas(pedaco)), c.respostas) << c.nome;
    if (!c.contem.empty()) {
      EXPECT_NE(r.find(c.contem), std::string::npos) << c.nome << " " << r;
    }
    if (!c.semIsso.empty()) {
      EXPECT_EQ(r.find(c.semIsso), std::string::npos) << c.nome << " " << r;
    }
    EXPECT_EQ(poucoPapel, c.poucoPapel) << c.nome;
  }
  // An ESC that is the block's sum byte is not a run.
  impressora->RespondeUmaVez("11", BlocosSwedaSTX({{"+", "0000", "Z", "esc"}}));
  const std::string r = driver->EnviaComando("11");
  // Guards the next line, where size() - 2 would wrap round on a shorter answer.
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r.substr(r.size() - 2), std::string("\x03\x1B", 2));
  // Paper out goes to the paper-out handling.
  impressora->RespondeUmaVez("11", BlocosSwedaSTX({{"-", "0125", ""}}));
  // Code 0125 has to raise its own class, not the general error with a code in brackets; only the
  // start of the text is compared.
  EXPECT_EQ(ErroECF([&] { driver->EnviaComando("11"); }).rfind("EZUZiECFSemPapel", 0), 0u);
}

// Register answers are kept until a command that is not a query could have changed them.
TEST_F(SwedaSTXSerial, RegisterCache) {
  Ativa();
  const size_t antes = Quantos();
  impressora->Responde("34|A4", DadosSwedaSTX("123"));
  EXPECT_EQ(driver->RetornaInfoECF("A4"), "123");
  EXPECT_EQ(driver->RetornaInfoECF("A4"), "123");
  // Two reads and one query: the second came from the kept answer.
  EXPECT_EQ(Consultas("34|A4", antes), 1u);
  // Any such command empties the cache, so the same register is asked a second time.
  driver->EnviaComando("01");
  EXPECT_EQ(driver->RetornaInfoECF("A4"), "123");
  EXPECT_EQ(Consultas("34|A4", antes), 2u);
  // I8 holds the printer's clock and must not be kept: two reads make two queries.
  driver->RetornaInfoECF("I8");
  driver->RetornaInfoECF("I8");
  EXPECT_EQ(Consultas("34|I8", antes), 2u);
  // Another task's answer is empty and is not kept.
  impressora->RespondeUmaVez("34|B1", BlocosSwedaSTX({{"+", "0000", "XX", "tarefa=01"}}));
  EXPECT_EQ(driver->RetornaInfoECF("B1"), "");
  driver->RetornaInfoECF("B1");
  // The failed first read must lead to a second query rather than to an empty value from the
  // cache.
  EXPECT_EQ(Consultas("34|B1", antes), 2u);
}

// Checks the exact command text of each sale step. The cases run in order on one driver and one
// printer, so they share its state.
TEST_F(SwedaSTXSerial, SaleCommands) {
  Ativa();
  // An empty list in enviados means the call must be refused before anything reaches the printer.
  struct Caso {
    const char* nome;
    std::function<void()> chamada;
    std::vector<std::string> enviados;
    std::string erro = "";
  };
  auto& d = *driver;
  // The index T01 is sent as the rate it stands for, "T18,00%". The quantity 9999 still passes and
  // 9999.001 does not. A discount on an item follows as its own command 04, one on the subtotal
  // goes ahead of 64 as 55 without its sign, and a value of 0 sends no 55 at all. The report name
  // is padded to 15 characters.
  const Caso casos[] = {
      {"rate by index", [&] { d.VendeItem("789", "ARROZ", "T01", 2_pdv, 10.5_pdv, 0_pdv, "UN", "%", "D", 0); },
       {"02|2,000|789|10,500|UN|T18,00%|ARROZ|T"}},
      {"non-taxed rate", [&] { d.VendeItem("1", "X", "FF", 9999_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); },
       {"02|9999,000|1|1,000|UN|FF|X|T"}},
      {"too many", [&] { d.VendeItem("1", "X", "FF", 9999.001_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); }, {},
       "EZUZiECFCMDInvalido: Quantidade deve ser inferior a 9999."},
      {"rate not loaded", [&] { d.VendeItem("1", "X", "T09", 1_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); }, {},
       "EZUZiECFCMDInvalido: Aliquota não encontrada: T09"},
      {"item discount", [&] { d.VendeItem("1", "X", "FF", 1_pdv, 1_pdv, 0.5_pdv, "UN", "%", "D", 0); },
       {"02|1,000|1|1,000|UN|FF|X|T", "04|0,50%"}},
      {"subtotal 0", [&] { d.SubtotalizaCupom(0_pdv, "x"); }, {"64"}},
      {"subtotal discount", [&] { d.SubtotalizaCupom(-1.5_pdv, ""); }, {"55|1,50", "64"}},
      {"payment", [&] { d.EfetuaPagamento("01", 21_pdv, "obs", false, 0); }, {"06|01|21,00|obs"}},
      {"report 1 opens 02", [&] { d.AbreRelatorioGerencial(1); }, {"43|VENDAS         "}},
      {"report not registered", [&] { d.AbreRelatorioGerencial(9); }, {},
       "EZUZiECFErro: Relatório Gerencial: 9 não foi cadastrado."},
      {"cut", [&] { d.CortaPapel(true); }, {"62|1"}},
      {"operator", [&] { d.IdentificaOperador("MARIA"); }, {"56|MARIA"}},
      {"cancel", [&] { d.CancelaCupom(0); }, {"08"}},
  };
  for (const auto& c : casos) {
    const size_t antes = Quantos();
    EXPECT_EQ(ErroECF(c.chamada), c.erro) << c.nome;
    EXPECT_EQ(Enviados(antes), c.enviados) << c.nome;
  }
  EXPECT_EQ(driver->TraduzirTag("<e>"), "\x16\xAB");
  EXPECT_EQ(driver->TraduzirTag("</c>"), "\x16\xAF");
  // A tag without a translation here disappears instead of being printed as text.
  EXPECT_EQ(driver->TraduzirTag("<i>"), "");
}

// Protocol D has shorter commands: the sale lacks the last field "T" and the cut has no parameter,
// even though the same arguments are passed as in protocol E.
TEST_F(SwedaSTXSerial, ProtocolDConsumerAndReport) {
  Ativa('D');
  driver->SetArredondaItemMFD(true);
  size_t antes = Quantos();
  driver->VendeItem("1", "X", "FF", 1_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0);
  driver->CortaPapel(true);
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"02|1,000|1|1,000|UN|FF|X", "62"}));
  // The request above is not taken up: the property still reads false after it was set to true and
  // an item was sold.
  EXPECT_FALSE(driver->ArredondaItemMFD());
  // A consumer given before the opening goes there, one given later at the close.
  for (bool antesDeAbrir : {true, false}) {
    antes = Quantos();
    // Clears the consumer of the round before, who would otherwise be sent at this opening.
    driver->Consumidor().Zera();
    if (antesDeAbrir) driver->Consumidor().AtribuiConsumidor("12345678909", "JOSE", "RUA A");
    driver->AbreCupom();
    if (!antesDeAbrir) driver->Consumidor().AtribuiConsumidor("12345678909", "JOSE", "RUA A");
    driver->FechaCupom("", 0);
    const auto enviados = Enviados(antes);
    // Command 12 ends in 0 when it goes out before the opening and in 1 when the receipt is
    // already open, and its place in the sequence moves accordingly.
    const std::vector<std::string> esperados =
        antesDeAbrir ? std::vector<std::string>{"12|12345678909|JOSE|RUA A|0", "01", "07|"}
                     : std::vector<std::string>{"01", "12|12345678909|JOSE|RUA A|1", "07|"};
    EXPECT_EQ(enviados, esperados) << antesDeAbrir;
  }
  // Ten lines with a bar code in the middle: text, the bar code as a command, text.
  std::string texto;
  for (int i = 0; i < 5; ++i) texto += "LINHA " + std::to_string(i) + "\n";
  // The translated tag travels inside the text, and the report call has to find it there and split
  // the text around it.
  texto += driver->TraduzirTagBloco("<ean13>", "789123") + "\n";
  for (int i = 5; i < 10; ++i) texto += "LINHA " + std::to_string(i) + "\n";
  antes = Quantos();
  driver->LinhaRelatorioGerencial(texto, 0);
  const auto enviados = Enviados(antes);
  ASSERT_EQ(enviados.size(), 3u) << ::testing::PrintToString(enviados);
  EXPECT_EQ(enviados[0].rfind("25|LINHA 0\nLINHA 1", 0), 0u);
  // The six digits given are filled with zeros on the left to twelve.
  EXPECT_EQ(enviados[1], "10|C|000000789123|1|16|2|0|A|0");
  // The line end written after the bar code belongs to the text that follows, so that piece begins
  // with it.
  EXPECT_EQ(enviados[2].rfind("25|\nLINHA 5", 0), 0u) << enviados[2];
}

TEST_F(SwedaSTXSerial, LongReportInPieces) {
  Ativa();
  std::string texto;
  // Sixty lines of 41 characters with their line end, 2460 in all.
  for (int i = 0; i < 60; ++i) texto += std::string(40, static_cast<char>('A' + i % 26)) + "\n";
  const size_t antes = Quantos();
  driver->LinhaRelatorioGerencial(texto, 0);
  const auto enviados = Enviados(antes);
  // A piece holds up to 1190 characters of text. 29 lines make 1189 and a thirtieth would not fit,
  // so the pieces have 29, 29 and 2 lines.
  ASSERT_EQ(enviados.size(), 3u);
  for (const auto& e : enviados) {
    // The 3 allows for "25|" ahead of the text.
    EXPECT_LE(e.size(), 3u + 1190u);
    // Pieces are cut between lines, so no line is torn in two.
    EXPECT_EQ(e.back(), '\n');
  }
  // Pieces of more than 12 lines wait for the end of printing: status queries follow them.
  EXPECT_GT(Consultas("34", antes), 0u);
}

TEST_F(SwedaSTXSerial, PrintEndWaitIsBounded) {
  Ativa();
  // A printer that keeps printing for ever.
  impressora->Responde("34", DadosSwedaSTX(test::StatusSwedaSTX('A', 'B')));
  // The scripted status stays the same however often it is asked, so only the driver's own limit
  // can end the wait. The message names the document from that status, "B".
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(ErroECF([&] { driver->LeituraX(); }),
            "EZUZiECFTimeOut: Impressora SWEDA não terminou a impressão (documento \"B\" ainda em impressão)");
  EXPECT_LT(MsDesde(inicio), kGuardaDeTravaMs);
}

TEST_F(SwedaSTXSerial, ReductionClockAndRefusals) {
  Ativa();
  const auto dataHora = platform::EncodeDate(2026, 12, 15) + platform::EncodeTime(12, 0, 0);
  size_t antes = Quantos();
  driver->ReducaoZ(dataHora);
  // The date goes through as given, but the time sent is 10:35:00 and not the 12:00:00 passed in:
  // the driver does not forward the caller's hour unchecked.
  EXPECT_EQ(Enviados(antes), std::vector<std::string>{"16|15/12/2026|10:35:00"});
  // 0058: the receipt is cancelled and the reduction asked once more; a second 0058 is its error.
  impressora->RespondeUmaVez("16", BlocosSwedaSTX({{"-", "0058", ""}}));
  // From here on the date is 0, which sends the bare command without date and time.
  antes = Quantos();
  driver->ReducaoZ(0);
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"16", "08", "16"}));
  impressora->RespondeUmaVez("16", BlocosSwedaSTX({{"-", "0058", ""}}));
  // Two queued answers refuse both the first reduction and the one after the cancellation.
  impressora->RespondeUmaVez("16", BlocosSwedaSTX({{"-", "0058", ""}}));
  antes = Quantos();
  EXPECT_EQ(ErroECF([&] { driver->ReducaoZ(0); }), kStxErro + "0058) Comando ou operação inválida!");
  // There is no third attempt and no second cancellation, so a printer that goes on refusing
  // cannot keep the driver in a loop.
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"16", "08", "16"}));
}

TEST_F(SwedaSTXSerial, RecoveryResetsTheClockOnlyFor0216) {
  Ativa();
  // The status stays the same in both rounds, so they differ only in the code that command 15 gets
  // back.
  impressora->Responde("34", DadosSwedaSTX(test::StatusSwedaSTX('X', 'A')));
  // "2160" contains the digits 216 without being that error, so a driver that merely searched the
  // answer for them would set the clock here too.
  for (const char* codigo : {"0216", "2160"}) {
    impressora->RespondeUmaVez("15", BlocosSwedaSTX({{"-", codigo, ""}}));
    const size_t antes = Quantos();
    driver->CorrigeEstadoErro(false);
    const auto enviados = Enviados(antes);
    // Command 23 sets the clock. Only its presence is checked, as its text depends on the time.
    const bool relogio = !enviados.empty() && std::any_of(enviados.begin(), enviados.end(), [](const std::string& e) {
      return e.rfind("23|", 0) == 0;
    });
    EXPECT_EQ(relogio, std::string(codigo) == "0216") << codigo << " " << ::testing::PrintToString(enviados);
  }
}

// Two threads use one driver at once. A call may be refused as busy, but once its exchange has
// begun no other frame may come between the command and its answer.
TEST_F(SwedaSTXSerial, OperatorNeverInterleavesWithAnotherCommand) {
  Ativa();
  // A printer that takes a moment before each answer leaves room for another frame.
  for (const char* codigo : {"56", "11"}) {
    RespostaFake lenta;
    lenta.PausaMs = 5;
    impressora->Responde(codigo, lenta);
  }
  const size_t pedaco = impressora->Fio().size();
  // Both threads count, so the counters are atomic.
  std::atomic<int> feitos{0};
  std::atomic<int> falhas{0};
  // Exceptions are caught inside the loop, because one that left the thread function would end the
  // whole program. A refusal counts neither as done nor as failed.
  auto laco = [&](const std::function<void()>& f) {
    for (int i = 0; i < 30; ++i) {
      try {
        f();
        ++feitos;
      } catch (const EZUZiECFOcupado&) {  // a refusal is fine; a mixed exchange is not
      } catch (const std::exception&) {
        ++falhas;
      }
    }
  };
  std::thread a([&] { laco([&] { driver->IdentificaOperador("CAIXA"); }); });
  std::thread b([&] { laco([&] { driver->EnviaComando("11"); }); });
  a.join();
  b.join();
  // Makes sure the test means something: had every call been refused, nothing could have been
  // mixed up.
  EXPECT_GT(feitos.load(), 0);
  EXPECT_EQ(falhas.load(), 0);
  // Every answer block the printer sent answers the host's last frame.
  EXPECT_EQ(test::IntercaladosSwedaSTX(impressora->Fio(), pedaco), std::vector<std::string>{});
}

TEST_F(SwedaSTXSerial, TablesAndTotalsFromTheRegisters) {
  Ativa();
  // Names of payment forms take 21 characters. The first is filled with NUL and the second with
  // blanks, to show that both read alike.
  std::string b4 = "DINHEIRO";
  b4.resize(21, '\0');
  b4 += "CARTAO" + std::string(15, ' ');
  const std::string d1 = "0000000000100" "0000000000200" "0000000000300";  // no non-taxed area
  // The fields are 13 digits in cents. The first three are the same as in D1, three zeros follow,
  // and the seventh, 1500, is the non-taxed service total of 15.00.
  const std::string e1 = d1 + std::string(3 * 13, '0') + "0000000001500";
  // Rates are four digits in hundredths, the goods rates in D4 and the service rate in E4:
  // "18000700" gives 18 and 7, "0500" gives 5.
  impressora->Responde("34|D4", DadosSwedaSTX("18000700"));
  impressora->Responde("34|E4", DadosSwedaSTX("0500"));
  impressora->Responde("34|B4", DadosSwedaSTX(b4));
  // One digit for each payment form; 2 lets the form have a linked voucher, 0 does not.
  impressora->Responde("34|B2", DadosSwedaSTX("02"));
  impressora->Responde("34|H8", DadosSwedaSTX("213001"));
  impressora->Responde("34|D1", DadosSwedaSTX(d1));
  impressora->Responde("34|E1", DadosSwedaSTX(e1));
  impressora->Responde("34|A4", DadosSwedaSTX("00010123"));
  auto& d = *driver;
  struct Caso {
    const char* nome;
    std::function<std::string()> valor;
    std::string esperado;
  };
  // Writes a table as one line of text, so a single comparison covers order, index, rate, kind and
  // sequence.
  auto aliquotas = [&] {
    std::string r;
    for (const auto& a : *d.GetAliquotas())
      r += a->Indice + " " + core::FormatFloat("0.00", a->Aliquota.ToDouble()) + a->Tipo() + std::to_string(a->Sequencia) + ";";
    return r;
  };
  auto formas = [&] {
    std::string r;
    for (const auto& f : *d.GetFormasPagamentos()) r += f->Indice + "[" + f->Descricao + "]" + (f->PermiteVinculado ? "V;" : ";");
    return r;
  };
  auto cnfs = [&] {
    std::string r;
    for (const auto& c : *d.GetComprovantesNaoFiscais()) r += c->Indice + "[" + c->Descricao + "];";
    return r;
  };
  // The cases run in this order on one driver, so those on totals find the tables loaded by the
  // ones before. The last four digits of A4, 0123, are the reductions already made and leave 3570
  // of 3693.
  const Caso casos[] = {
      {"rates", [&] { d.CarregaAliquotas(); return aliquotas(); }, "T01 18,00T1;T02 7,00T2;S01 5,00S1;"},
      {"payment forms: NULs read as blanks", [&] { d.CarregaFormasPagamento(); return formas(); },
       "01[DINHEIRO             ];02[CARTAO               ]V;"},
      {"non-fiscal receipts: the name after the sign", [&] { d.CarregaComprovantesNaoFiscais(); return cnfs(); },
       "01[SANGRIA            ];02[SUPRIMENTO         ];"},
      {"non-taxed from H8",
       [&] {
         d.CarregaTotalizadoresNaoTributados();
         std::string r;
         for (const auto& t : *d.GetTotalizadoresNaoTributados()) r += t->Indice + t->Tipo() + " ";
         return r;
       },
       "F1T F2T I1T N1T N2T N3T NS1S "},
      {"a short D1: every F, N and I total 0",
       [&] {
         d.LerTotaisTotalizadoresNaoTributados();
         std::string r;
         for (const auto& t : *d.GetTotalizadoresNaoTributados()) r += core::FormatFloat("0.00", t->Total) + " ";
         return r;
       },
       "0,00 0,00 0,00 0,00 0,00 0,00 15,00 "},
      {"non-taxed sum", [&] { return core::FormatFloat("0.00", d.GetTotalNaoTributado()); }, "0,00"},
      {"ISSQN non-taxed sum", [&] { return core::FormatFloat("0.00", d.GetTotalNaoTributadoISSQN()); }, "15,00"},
      {"ICMS discounts", [&] { return core::FormatFloat("0.00", d.GetTotalDescontos()); }, "2,00"},
      {"remaining reductions", [&] { return d.GetNumReducoesZRestantes(); }, "3570"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.valor(), c.esperado) << c.nome;

  // Single values at their places in the registers.
  std::string i1(81, ' ');
  // The replacements have the length of the gap they fill, so the text stays at 81 characters and
  // the version letter added below lands right behind them.
  i1.replace(21, 9, "IF ST2000");
  i1.replace(50, 12, "SW0313000012");
  i1.replace(72, 6, "01.00A");
  i1 += 'E';
  std::string g64 = "  33.333.333/0001-33";
  g64.resize(20, ' ');
  // The state registration starts at position 20 and takes 21 characters: seven, a NUL and
  // thirteen blanks. The municipal one therefore starts at 41.
  g64 += std::string("IE12345", 7) + std::string(1, '\0') + std::string(13, ' ') + "IM999";
  // Amounts are in cents: 1234567 in A1 is 12345,67, and 1050 in L1 is 10,50. A2 holds the moment
  // of the last reduction and then the fiscal day. The V at the end of I8 marks summer time.
  const std::pair<const char*, std::string> registros[] = {
      {"34|A1", "  000000000001234567" + std::string(14, ' ') + "00000000009900"},
      {"34|A2", "14/12/2026 23:50:01  15/12/2026"},
      {"34|I1", i1},
      {"34|G64", g64},
      {"34|H2", "0001 2003NNXS"},
      {"34|L1", std::string(25, ' ') + " 000000001050" + std::string(13, ' ') + " 000000002000"},
      {"34|L2", "0007"},
      {"34|I32", std::string("07", 2) + "MFD000123" + std::string(12, ' ')},
      {"34|J1", "SB0123456" "01/02/2025 10:30:00"},
      {"34|I8", "15/12/2026 10:30:00V"},
  };
  for (const auto& [registro, dados] : registros) impressora->Responde(registro, DadosSwedaSTX(dados));
  driver->EnviaComando("11");  // the registers read at activation are asked again
  const Caso valores[] = {
      {"grand total", [&] { return core::FormatFloat("0.00", d.GetGrandeTotal()); }, "12345,67"},
      {"gross sales", [&] { return core::FormatFloat("0.00", d.GetVendaBruta()); }, "99,00"},
      {"last Z", [&] { return platform::FormatDateTimeBR(d.GetDataHoraUltimaReducaoZ()); }, "14/12/2026 23:50:01"},
      {"fiscal day", [&] { return platform::FormatDateTimeBR(d.GetDataMovimento()); }, "15/12/2026 00:00:00"},
      {"software date", [&] { return platform::FormatDateTimeBR(d.GetDataHoraSB()); }, "01/02/2025 10:30:00"},
      {"sub-model", [&] { return d.GetSubModeloECF(); }, "IF ST2000"},
      {"serial", [&] { return d.GetNumSerie(); }, "SW0313000012"},
      {"firmware", [&] { return d.GetNumVersao(); }, "01.00A"},
      {"CNPJ, not trimmed", [&] { return "[" + d.GetCNPJ() + "]"; }, "[33.333.333/0001-33IE1]"},
      {"state registration, NULs as blanks", [&] { return "[" + d.GetIE() + "]"; }, "[IE12345" + std::string(14, ' ') + "]"},
      {"municipal registration", [&] { return d.GetIM(); }, "IM999"},
      {"store and printer", [&] { return d.GetNumLoja() + "/" + d.GetNumECF(); }, "0001/2003"},
      {"discounts on services", [&] { return std::to_string(d.GetParamDescontoISSQN()); }, "1"},
      {"subtotal and paid", [&] { return core::FormatFloat("0.00", d.GetSubTotal().ToDouble()) + " " +
                                          core::FormatFloat("0.00", d.GetTotalPago()); }, "10,50 20,00"},
      {"last item", [&] { return std::to_string(d.GetNumUltimoItem()); }, "7"},
      {"detail-tape serial and user", [&] { return d.GetNumSerieMFD() + "/" + d.GetUsuarioAtual(); }, "MFD000123/07"},
      {"summer time", [&] { return std::to_string(d.GetHorarioVerao()); }, "1"},
  };
  for (const auto& c : valores) EXPECT_EQ(c.valor(), c.esperado) << c.nome;
  // An unreadable date must raise the conversion error rather than pass as some other day. The
  // command after it empties the register cache, which still holds the good answer.
  impressora->Responde("34|A2", DadosSwedaSTX("xx/12/2026"));
  driver->EnviaComando("11");
  EXPECT_EQ(ErroECF([&] { d.GetDataHoraUltimaReducaoZ(); }).rfind("EConvertError", 0), 0u);

  // Without the detail-tape memory its serial number is empty and nothing is asked.
  driver.reset();
  // Connected but not activated, so the driver does not know yet whether the printer has the
  // detail-tape memory and treats it as absent.
  Liga();
  const size_t antes = Quantos();
  EXPECT_FALSE(driver->MFD());
  EXPECT_EQ(driver->GetNumSerieMFD(), "");
  EXPECT_EQ(Quantos(), antes);
  // Programming: the rate with two integer digits, the payment form's voucher flag.
  driver->Ativar();
  std::string pix = "PIX", troco = "TROCO";
  const size_t prog = Quantos();
  driver->ProgramaAliquota(platform::Decimal::Parse("7"), 'S', "05");
  driver->ProgramaFormaPagamento(pix, true, "");
  driver->ProgramaComprovanteNaoFiscal(troco, "-", "");
  // The positions passed in do not appear in the commands. The voucher flag true becomes 2, the
  // same digit that B2 uses when the forms are read.
  EXPECT_EQ(Enviados(prog), (std::vector<std::string>{"32|S07,00", "36|2|PIX", "37|-TROCO"}));
}

TEST_F(SwedaSTXSerial, SerialReadingsAsLines) {
  Ativa();
  std::vector<int32_t> timeOuts;
  // The event fires when waiting starts and when it ends; the time-out is noted only at the start,
  // which gives one value for each command here.
  driver->SetOnAguardandoRespostaChange([&](DUVIvUZEClass& d) {
    if (d.AguardandoResposta()) timeOuts.push_back(d.GetTimeOut());
  });
  const RespostaFake leitura =
      BlocosSwedaSTX({{">", "", "LEITURA\r\nA\x97" "B\r\n"}, {">", "", "FIM\r\n"}, {"+", "0000", ""}});
  for (const char* codigo : {"18", "44", "45"}) impressora->Responde(codigo, leitura);
  std::vector<std::string> linhas;
  size_t antes = Quantos();
  driver->LeituraMemoriaFiscalSerial(platform::EncodeDate(2026, 1, 1), platform::EncodeDate(2026, 1, 31), linhas,
                                     true);
  EXPECT_EQ(linhas, (std::vector<std::string>{"LEITURA", "A-B", "FIM"}));
  driver->LeituraMFDSerial(15, 25, linhas, {});
  // Dates go out with four-digit years, and true as the last argument of the fiscal memory reading
  // becomes "S".
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"18|01/01/2026|31/01/2026|S|TXT||CPWIN", "44|15|25||TXT|CPWIN"}));
  // The driver's own time-out is 1; these readings raise it to 45 and 35 while they wait.
  EXPECT_EQ(timeOuts, (std::vector<int32_t>{45, 35}));
  // The printed readings and the other serial ones.
  impressora->Responde("17", leitura);
  impressora->Responde("15", leitura);
  antes = Quantos();
  timeOuts.clear();
  driver->LeituraXSerial(linhas);
  driver->LeituraMemoriaFiscalSerial(1, 11, linhas, false);
  driver->LeituraMemoriaFiscal(1, 5, true);
  // Fiscal memory readings by number use 17, with "C" for the full and "S" for the simplified one.
  // The printed one lacks the TXT and CPWIN fields.
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"15|TXT|CPWIN", "17|1|11|C|TXT|CPWIN", "17|1|5|S"}));
  // Only the serial reading of the fiscal memory raises the time-out. The value is back at 1 for
  // the printed one after it, so the raise lasts for one reading.
  EXPECT_EQ(timeOuts, (std::vector<int32_t>{1, 35, 1}));
  EXPECT_EQ(linhas, (std::vector<std::string>{"LEITURA", "A-B", "FIM"}));
  // The driver's own time-out, when longer, is kept.
  driver->SetTimeOut(60);
  // The raised value is a minimum: 60 is longer than the reading needs, so it is not lowered.
  timeOuts.clear();
  driver->LeituraMFDSerial(platform::EncodeDate(2026, 1, 1), platform::EncodeDate(2026, 1, 31), linhas, {});
  EXPECT_EQ(timeOuts, std::vector<int32_t>{60});
  driver->SetTimeOut(1);
}

TEST_F(SwedaSTXSerial, FilesThroughTheMakersLibrary) {
  test::TempDir pasta;
  const std::string dir = pasta.Path() + "/";
  // The driver writes its settings and images into the program folder, so that is pointed at the
  // temporary one.
  core::SetProgramFolderForTesting(pasta.Path());
  // Puts the program folder back when the test is left, even if it ends early through an
  // exception.
  struct Volta {
    ~Volta() { core::SetProgramFolderForTesting(""); }
  } volta;
  test::FakeVendorLibrary biblioteca("CONVECF.DLL", "convecf.c", pasta.Path());
  Ativa();
  driver->SetPathDLL(pasta.Path());
  driver->SetVelocidade(115200);
  const std::string porta = impressora->Porta();
  // The library wants a bare port number, here what follows the last slash of the fake's device
  // path.
  const std::string numero = porta.substr(porta.rfind('/') + 1);
  const std::string arquivo = dir + "ATO.TXT", mf = dir + "MF.BIN";
  // The calls that frame a file operation: opening, the settings the library finds at that moment,
  // and closing.
  const std::string abre = "ECF_AbreConnectC(0," + dir + ")",
                    ini = "SWC.INI(PORTA=" + numero + ",VELOCIDADE=115200,abertos=1)", fecha = "ECF_FechaPortaSerial()";
  // script sets the results the fake library returns, and the file it makes when a path follows.
  // chamadas is its complete call log, in order.
  struct Caso {
    const char* nome;
    std::string script;
    std::function<void(DUVIvUZESwedaSTX&)> passos;
    std::vector<std::string> chamadas;
    std::string erro;
  };
  const platform::TDateTime marco1 = platform::EncodeDate(2026, 3, 1), marco3 = platform::EncodeDate(2026, 3, 3);
  // Each case ends with the port closed, failures included. Numbers are padded to the width the
  // function wants: 15 as "0000015" for a COO, 1 as "0001" for a CRZ and 12 as "000012" for the
  // mirror. A call that reports success without leaving its file is still an error. CAT 52
  // downloads the image once, then asks for one day at a time and stops at the first day refused.
  const Caso casos[] = {
      {"counters, MF purpose", "ECF_ReproduzirMemoriaFiscalMFD 1 " + arquivo,
       [&](DUVIvUZESwedaSTX& d) { d.ArquivoMFD_DLL(15, 20, arquivo, {}, finMF, tpcCOO); },
       {abre, ini, "ECF_DownloadMF(" + mf + ")",
        "ECF_ReproduzirMemoriaFiscalMFD(2,0000015,0000020," + arquivo + "," + mf + ")", fecha},
       ""},
      {"counters, TDM purpose", "ECF_ReproduzirMemoriaFiscalMFD 1 " + arquivo,
       [&](DUVIvUZESwedaSTX& d) { d.ArquivoMFD_DLL(1, 2, arquivo, {}, finTDM, tpcCRZ); },
       {abre, ini, "ECF_ReproduzirMemoriaFiscalMFD(3,0001,0002," + arquivo + ",)", fecha}, ""},
      {"dates, TDM purpose: one full image name", "ECF_ReproduzirMemoriaFiscalMFD 1 " + arquivo,
       [&](DUVIvUZESwedaSTX& d) { d.ArquivoMFD_DLL(marco1, marco3, arquivo, {}, finTDM); },
       {abre, ini, "ECF_DownloadMF(" + dir + "ZUZi.MF)",
        "ECF_ReproduzirMemoriaFiscalMFD(3,01/03/26,03/03/26," + arquivo + "," + dir + "ZUZi.MF)", fecha},
       ""},
      {"download failing", "ECF_DownloadMF 0",
       [&](DUVIvUZESwedaSTX& d) { d.ArquivoMFD_DLL(marco1, marco3, arquivo, {}, finTDM); },
       {abre, ini, "ECF_DownloadMF(" + dir + "ZUZi.MF)", fecha},
       "EZUZiECFErro: Erro ao executar ECF_DownloadMF.\r\nCod.: 0 - Erro de comunicação."},
      {"file not made", "", [&](DUVIvUZESwedaSTX& d) { d.EspelhoMFD_DLL(12, 345, arquivo, {}); },
       {abre, ini, "ECF_DownloadMFD(" + arquivo + ",2,000012,000345,0)", fecha},
       "EZUZiECFErro: Erro na execução de ECF_DownloadMFD.\r\nArquivo: \"" + arquivo + "\" não gerado"},
      {"CAT 52 one day at a time", "",
       [&](DUVIvUZESwedaSTX& d) { d.PafMF_GerarCAT52(marco1, marco3, "/nada", "X"); },
       {abre, ini, "ECF_DownloadMF(" + dir + "ZUZi.MF)", "ECF_GeraRegistrosCAT52MFD(" + dir + "ZUZi.MF,01/03/2026)",
        "ECF_GeraRegistrosCAT52MFD(" + dir + "ZUZi.MF,02/03/2026)",
        "ECF_GeraRegistrosCAT52MFD(" + dir + "ZUZi.MF,03/03/2026)", fecha},
       ""},
      {"CAT 52 day refused", "ECF_GeraRegistrosCAT52MFD -3",
       [&](DUVIvUZESwedaSTX& d) { d.PafMF_GerarCAT52(marco1, marco3, "", ""); },
       {abre, ini, "ECF_DownloadMF(" + dir + "ZUZi.MF)", "ECF_GeraRegistrosCAT52MFD(" + dir + "ZUZi.MF,01/03/2026)",
        fecha},
       "EZUZiECFErro: Cod.: -3 - Não existe movimento\r\nPara a data de: \"01/03/2026\""},
      {"fiscal memory image copied from the library's folder", "",
       [&](DUVIvUZESwedaSTX& d) { d.ArquivoMF_Binario_DLL(arquivo); },
       {abre, ini, "ECF_DownloadMF(ATO.TXT)", fecha}, ""},
      {"detail-tape image by COO", "", [&](DUVIvUZESwedaSTX& d) { d.ArquivoMFD_Binario_DLL(tdmfdCOO, arquivo, "1", "9"); },
       {abre, ini, "ECF_DownloadMFD(ATO.TXT,2,1,9,0)", fecha}, ""},
  };
  // The printer's serial numbers name the images the library leaves under SWEDA.
  std::string i1(81, ' ');
  // The serial number sits at position 50 of I1 and names the folder and the fiscal memory image;
  // the detail-tape serial from I32 names the other image.
  i1.replace(50, 5, "SW123");
  impressora->Responde("34|I1", DadosSwedaSTX(i1 + "E"));
  impressora->Responde("34|I32", DadosSwedaSTX("01MFD9"));
  std::filesystem::create_directories(dir + "SWEDA/SW123");
  test::WriteFile(dir + "SWEDA/SW123/SW123.MF", "MF");
  test::WriteFile(dir + "SWEDA/SW123/MFD9.MFD", "MFD");
  // The target file is removed before each case, so one left by the case before cannot pass for a
  // fresh result.
  for (const auto& c : casos) {
    ::unlink(arquivo.c_str());
    biblioteca.Script(c.script + "\n");
    EXPECT_EQ(ErroECF([&] { c.passos(*driver); }), c.erro) << c.nome;
    EXPECT_EQ(biblioteca.TakeCalls(), c.chamadas) << c.nome;
    // The library needs the port for itself, so the driver has to give it up and be active again
    // afterwards, whether or not the call failed.
    EXPECT_TRUE(driver->Ativo()) << c.nome;
  }
  // Left by the last case of the table, the detail-tape image, so a case added after that one
  // would change what is read here.
  EXPECT_EQ(test::ReadFile(arquivo), "MFD");
  // The settings the library reads.
  const std::string py =
      "import configparser,sys\nc=configparser.ConfigParser()\nc.optionxform=str\nc.read(sys.argv[1],encoding='utf-8')\n"
      "s=c['COMUNICAÇÃO']\nprint(s['PORTA'],s['VELOCIDADE'],s['LOG'],c['SWEDA']['DIRETORIO'])\n";
  // An independent parser reads the file back, keeping the case of the keys, which shows that
  // sections, keys and encoding are sound for another program.
  EXPECT_EQ(test::Run({"/usr/bin/python3", "-c", py, dir + "SWC.INI"}).Out,
            numero + " 115200 " + dir + "LogDLLSweda.txt " + dir + "\n");
  // An inactive driver stays inactive.
  driver->SetAtivo(false);
  // The script lets the library make the file; without it the call would end in the error for a
  // file not made.
  biblioteca.Script("ECF_DownloadMFD 1 " + arquivo + "\n");
  EXPECT_EQ(ErroECF([&] { driver->EspelhoMFD_DLL(1, 2, arquivo, {}); }), "");
  EXPECT_FALSE(driver->Ativo());
  driver->SetAtivo(true);
  // The number is the run of digits at the end of the name, for both ways of naming a port.
  EXPECT_EQ(DUVIvUZESwedaSTX::NumeroPortaDLL("COM12"), 12);
  EXPECT_EQ(DUVIvUZESwedaSTX::NumeroPortaDLL("/dev/pts/7"), 7);
  // A result without a known text gives the code alone, without the dash that follows 0 and -3
  // above.
  EXPECT_EQ(DUVIvUZESwedaSTX::DescricaoErroDLL(-9), "Cod.: -9");

  // A missing export fails before the port is touched.
  test::TempDir outra;
  test::FakeVendorLibrary semFuncao("CONVECF.DLL", "convecf.c", outra.Path(), {"ECF_DownloadMF"});
  // No port is set on this component, so the error about the export must come before anything is
  // done with one.
  ComponenteTeste outroComponente;
  DUVIvUZESwedaSTX segundo(&outroComponente);
  segundo.SetPathDLL(outra.Path());
  EXPECT_EQ(ErroECF([&] { segundo.EspelhoMFD_DLL(1, 2, arquivo, {}); }),
            "EZUZiECFErro: Erro ao carregar a função:ECF_DownloadMF de: CONVECF.DLL");
  // A failed loading leaves nothing behind that would let a second attempt pass as loaded.
  EXPECT_EQ(ErroECF([&] { segundo.LoadDLLFunctions(); }),
            "EZUZiECFErro: Erro ao carregar a função:ECF_DownloadMF de: CONVECF.DLL");
  // Not one library function was called, the opening included.
  EXPECT_EQ(semFuncao.TakeCalls(), std::vector<std::string>{});
}

}  // namespace swedastx_casos
}  // namespace vx::fiscalprinter::testing
