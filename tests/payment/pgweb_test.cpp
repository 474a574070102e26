// The PayGo Web binding driven through whole transactions against the fake PGWebLib built
// by the test: the script sets return codes, data requests and results; the handlers play
// the operator.
#include <gmock/gmock.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <future>
#include <thread>

#include "core/events/device_thread.h"
#include "payment/gateways/paygo/paygo_codigos.h"
#include "payment/gateways/paygoweb/pgweb_api.h"
#include "platform/datetime.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using namespace gateways::paygo;
using gateways::paygoweb::TZUZiTEFPGWebAPI;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using namespace std::chrono_literals;

// The version transaction every initialisation runs, ahead of the test's own lines.
const std::string kVersaoPGWebOk = "PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n";

// Local time as twelve digits, year to second: noon and one second on 15 June 2026 gives
// "260615120001". With the terminator that is 13 bytes, so the 16-byte buffer has room.
std::string QuandoPGWeb(std::chrono::system_clock::time_point t) {
  const std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  char b[16];
  std::strftime(b, sizeof b, "%y%m%d%H%M%S", &tm);
  return b;
}

// Keeps the order of the calls. The opening parenthesis is part of the match, so a name that
// merely begins another function's name does not pick up its calls; both the plain form "F(" and
// the marked form "F!(" count.
std::vector<std::string> ChamadasPGWeb(const std::vector<std::string>& pTodas, const std::string& pFuncao) {
  std::vector<std::string> r;
  for (const auto& c : pTodas)
    if (c.rfind(pFuncao + "(", 0) == 0 || c.rfind(pFuncao + "!(", 0) == 0) r.push_back(c);
  return r;
}

// One binding wired to recording handlers; answers to typed fields come from a queue
// ("!valido" sets Validado with an empty answer).
struct TOperadorPGWeb {
  // The handlers capture `this`, so an operator must stay where it was built; tests that need to
  // release one early hold it through a unique_ptr. They read `selecao`, `respostas` and
  // `cancelaPinPad` when called, so a test may set these after construction.
  explicit TOperadorPGWeb(const std::string& pLib, const std::string& pPasta) {
    api.SetPathLib(pLib);
    api.SetDiretorioTrabalho(pPasta + "/trab");
    api.OnGravarLog = [this](const std::string& l, bool&) { log += l + "\n"; };
    api.OnExibeMenu = [this](const std::string&, const std::vector<std::string>& o, int& sel, bool&) {
      menus.push_back(o);
      sel = selecao;
    };
    api.OnObtemCampo = [this](const gateways::paygoweb::TZUZiTEFPGWebAPIDefinicaoCampo& d, std::string& r,
                              bool& validado, bool& cancelado) {
      // The title is recorded before the answer is looked up, so `titulos` holds one entry for
      // each request, including repeats after a refused answer and requests that end up cancelled.
      titulos.push_back(d.Titulo);
      // An empty queue cancels the request, so a binding that keeps asking ends its transaction
      // instead of looping forever.
      if (respostas.empty()) {
        cancelado = true;
        return;
      }
      r = respostas.front();
      respostas.pop_front();
      if (r == "!valido") r.clear(), validado = true;
    };
    api.OnExibeMensagem = [this](const std::string& m, gateways::paygoweb::TZUZiTEFPGWebAPITerminalMensagem t,
                                 int ms) {
      // Recorded as type:milliseconds:text, for example "1:5000:OPERACAO CANCELADA"; tests compare
      // the whole string, so the kind of message and its display time are checked along with the
      // text. Empty messages are left out.
      if (!m.empty()) mensagens.push_back(std::to_string(t) + ":" + std::to_string(ms) + ":" + m);
    };
    api.OnAguardaPinPad = [this](gateways::paygoweb::TZUZiTEFPGWebAPIOperacaoPinPad, bool& c) { c = cancelaPinPad; };
    // A fixed clock keeps date checks and idle times independent of the day the tests run. Tests
    // that compute times from the real clock replace it with SetRelogio(nullptr).
    api.SetRelogio([] {  // 15 June 2026, noon
      std::tm tm{};
      // tm counts years from 1900 and months from 0, so 126 and 5 mean June 2026; tm_isdst -1
      // leaves daylight saving for mktime to work out, which keeps noon at local noon.
      tm.tm_year = 126, tm.tm_mon = 5, tm.tm_mday = 15, tm.tm_hour = 12, tm.tm_isdst = -1;
      return std::chrono::system_clock::from_time_t(std::mktime(&tm));
    });
  }
  TZUZiTEFPGWebAPI api;
  std::string log;
  std::vector<std::vector<std::string>> menus;
  std::vector<std::string> titulos, mensagens;
  std::deque<std::string> respostas;
  int selecao = 0;
  bool cancelaPinPad = false;
};

// The folder and the fake library are built once and shared by the whole suite, so a script or
// recorded call left by one test is visible to the next. Each test therefore sets its own script
// before it starts a binding.
class PGWebTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The library is written into this folder, so the folder must exist first, and the teardown
    // releases them in the reverse order.
    pasta_ = new test::TempDir;
    lib_ = new test::FakeVendorLibrary("PGWebLib.dll", "pgweblib.c", pasta_->Path());
  }
  static void TearDownTestSuite() {
    delete lib_;
    delete pasta_;
  }
  // Initialisation consumes the version lines put in front, so the test's first PW_iExecTransac
  // line answers its own transaction and not the version one. Calls recorded earlier are dropped.
  void Roteiro(const std::string& pTexto) {
    lib_->Script(kVersaoPGWebOk + pTexto);
    lib_->TakeCalls();
  }
  static test::TempDir* pasta_;
  static test::FakeVendorLibrary* lib_;
};
test::TempDir* PGWebTest::pasta_ = nullptr;
test::FakeVendorLibrary* PGWebTest::lib_ = nullptr;

TEST_F(PGWebTest, InitialisationOutcomes) {
  // Two further libraries, each built without one function: the lack of PW_iInit must stop the
  // initialisation, while the lack of PW_End is only logged.
  test::TempDir semInit, semEnd;
  test::FakeVendorLibrary libSemInit("PGWebLib.dll", "pgweblib.c", semInit.Path(), {"PW_iInit"});
  test::FakeVendorLibrary libSemEnd("PGWebLib.dll", "pgweblib.c", semEnd.Path(), {"PW_End"});
  libSemEnd.Script(kVersaoPGWebOk);
  // An empty `erro` means the initialisation must succeed. That includes the row where PW_iInit
  // returns -2494, a nonzero code that is accepted, unlike -2485.
  struct Caso {
    std::string roteiro, lib, erro;
    bool semCampo = false;
  } casos[] = {
      {"", lib_->Path(), "Evento OnObtemCampo não atribuido", true},
      {"PW_iInit -2485\n", lib_->Path(), "Falha de gravação no diretório " + pasta_->Path() + "/trab"},
      {"PW_iInit -2494\n", lib_->Path(), ""},
      {"PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0002\n", lib_->Path(),
       "Biblioteca " + lib_->Path() + " tem versão 0004.0000.0082.0002, inferior a 0004.0000.0082.0003"},
      {"", libSemInit.Path(), "Erro ao carregar a função: PW_iInit de: " + libSemInit.Path()},
      {"", libSemEnd.Path(), ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.erro);
    // A row that scripts PW_iExecTransac brings its own version reply, here 0004.0000.0082.0002,
    // one below the minimum. Adding the standard reply is for the other rows, which need a good
    // version to get past that check.
    lib_->Script(c.roteiro.rfind("PW_iExecTransac", 0) == 0 ? c.roteiro : c.roteiro + kVersaoPGWebOk);
    TOperadorPGWeb op(c.lib, pasta_->Path());
    // The constructor has assigned the handler, so the row for the missing event has to take it
    // away again before initialising.
    if (c.semCampo) op.api.OnObtemCampo = nullptr;
    EXPECT_EQ(test::ErrorOf([&] { op.api.SetInicializada(true); }), c.erro.empty() ? "(no error)" : c.erro);
    EXPECT_EQ(op.api.Inicializada(), c.erro.empty());
    if (c.erro.empty()) {
      EXPECT_STREQ(std::getenv("PGWebLibPermiteAtualiza"), "False");
    }
    if (c.lib == libSemEnd.Path()) {
      EXPECT_THAT(op.log, HasSubstr("     Função não requerida: PW_End não encontrada em: "));
    }
  }
  // The default working folder is made under the program's folder.
  lib_->Script(kVersaoPGWebOk);
  // An empty working folder selects the default, which is derived from PastaPrograma; the test
  // sets that to a folder of its own so nothing is created elsewhere.
  TOperadorPGWeb op(lib_->Path(), pasta_->Path());
  op.api.SetDiretorioTrabalho("");
  op.api.PastaPrograma = pasta_->Path() + "/prog";
  op.api.SetInicializada(true);
  EXPECT_TRUE(test::FileExists(pasta_->Path() + "/prog/TEF/PGWeb"));
  // The variable is process-wide: "False" while the binding is initialised, "True" again once it
  // is shut down.
  op.api.SetInicializada(false);
  EXPECT_STREQ(std::getenv("PGWebLibPermiteAtualiza"), "True");
}

// Each row lists parameters that must be among those sent at the start of a transaction. Turning
// on withdrawal and discount together raises parameter 36 by 3, from 396 to 399, and the two
// explicit QR modes send 32592 as 2 for the checkout and 1 for the pin-pad.
TEST_F(PGWebTest, MandatoryDataAndPresets) {
  struct Caso {
    bool saqueDesconto;
    gateways::paygoweb::TZUZiTEFPGWebAPIExibicaoQRCode qr;
    std::vector<std::string> esperadas;
  } casos[] = {
      {false, gateways::paygoweb::qreAuto, {"PW_iAddParam(36,396)", "PW_iAddParam(243,ZUZiTEFPGWebAPI 1.0.1)"}},
      {true, gateways::paygoweb::qreExibirNoCheckOut, {"PW_iAddParam(36,399)", "PW_iAddParam(32592,2)"}},
      {false, gateways::paygoweb::qreExibirNoPinPad, {"PW_iAddParam(32592,1)"}},
  };
  for (const auto& c : casos) {
    Roteiro("");
    TOperadorPGWeb op(lib_->Path(), pasta_->Path());
    op.api.OnExibeQRCode = [](const std::string&) {};
    op.api.SuportaSaque = op.api.SuportaDesconto = c.saqueDesconto;
    op.api.ExibicaoQRCode = c.qr;
    op.api.SetInicializada(true);
    op.api.ParametrosAdicionais.SetValueInfo(PWINFO_TOTAMNT, "1000");
    // Drops the calls of the initialisation, whose version transaction would otherwise mix with
    // the parameters checked below.
    lib_->TakeCalls();
    op.api.IniciarTransacao(PWOPER_SALE);
    const auto chamadas = lib_->TakeCalls();
    for (const auto& e : c.esperadas) EXPECT_THAT(chamadas, Contains(e));
    EXPECT_THAT(chamadas, Contains("PW_iAddParam(37,1000)"));
    // A start is refused while a transaction is open. ExecutarTransacao closes it, which is why
    // the start after it goes through.
    EXPECT_EQ(test::ErrorOf([&] { op.api.IniciarTransacao(PWOPER_SALE); }), "Já foi iniciada uma Transação");
    op.api.ExecutarTransacao();
    op.api.IniciarTransacao(PWOPER_SALE);  // the preset served the first transaction only
    EXPECT_THAT(lib_->TakeCalls(), Not(Contains("PW_iAddParam(37,1000)")));
  }
  // A refused call without a message of the library fails under the code's name.
  Roteiro("PW_iNewTransac 0\nPW_iNewTransac -2590\nPW_iGetResult.66 -2496\n");
  // Replies are used up in order: the version transaction takes the first PW_iNewTransac, 0, and
  // the version text of result 66. The test's own start then gets -2590, and its query for a
  // message gets -2496, so there is no text to show.
  TOperadorPGWeb op(lib_->Path(), pasta_->Path());
  op.api.SetInicializada(true);
  EXPECT_EQ(test::ErrorOf([&] { op.api.IniciarTransacao(PWOPER_SALE); }), "PWRET_BLOCKED");
}

TEST_F(PGWebTest, LoopCancelUndoAndResults) {
  // After the version reply, -2493 makes the loop pause and call again, and -2491 ends it as
  // cancelled. Result 67 set to 1 reports a pending transaction, and results 50, 68, 69, 54 and 53
  // supply what is needed to undo it.
  Roteiro("PW_iExecTransac -2493\nPW_iExecTransac -2491\n"
          "PW_iGetResult.116 0 OPERACAO CANCELADA\nPW_iGetResult.117 0 CANCELADA\nPW_iGetResult.67 0 1\n"
          "PW_iGetResult.50 0 77\nPW_iGetResult.68 0 L1\nPW_iGetResult.69 0 E1\nPW_iGetResult.54 0 V1\n"
          "PW_iGetResult.53 0 REDE\nPW_iGetResult.82 0 linha1\\x0D\\x0Alinha2\\xFF\n");
  TOperadorPGWeb op(lib_->Path(), pasta_->Path());
  op.api.SetInicializada(true);
  op.api.IniciarTransacao(PWOPER_SALE);
  lib_->TakeCalls();
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_FALSE(op.api.ExecutarTransacao());
  // One -2493 reply must cost at least 300 ms, which shows that the loop waits between calls
  // instead of spinning.
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(300));
  const auto chamadas = lib_->TakeCalls();
  EXPECT_EQ(ChamadasPGWeb(chamadas, "PW_iExecTransac").size(), 2u);
  // The two cancellation texts go to different places: result 116 to the operator's screen, result
  // 117 to the pin-pad display.
  EXPECT_THAT(op.mensagens, Contains("1:5000:OPERACAO CANCELADA"));
  EXPECT_THAT(chamadas, Contains("PW_iPPDisplay(CANCELADA)"));
  // The undo carries the identifiers just read, with the network name (result 53) last: 77, L1,
  // E1, V1, REDE. Any swap among them would show here, since each value is different.
  EXPECT_THAT(chamadas, Contains("PW_iConfirmation(274737,77,L1,E1,V1,REDE)"));
  const auto& dados = op.api.DadosDaTransacao();
  // Key 0 of the collected data holds the return code that ended the transaction.
  EXPECT_EQ(dados.ValueInfo(0), "-2491");
  // The backslashes are doubled in the source, so the expected value contains the escape sequences
  // as text, not the bytes they stand for.
  EXPECT_EQ(dados.ValueInfo(PWINFO_RCPTFULL), "linha1\\x0D\\x0Alinha2\\xFF");
  EXPECT_FALSE(op.api.EmTransacao());
  // Collecting reads each named code once, not every number of the range.
  op.api.ObterDadosDaTransacao();
  size_t nomeados = 0;
  // Counts the codes the binding is expected to ask for: the named ones within the valid range,
  // except PWINFO_PPINFO, which is not read while collecting.
  for (uint16_t c : kPWINFONomeados) nomeados += c >= MIN_PWINFO && c <= MAX_PWINFO && c != PWINFO_PPINFO;
  EXPECT_EQ(ChamadasPGWeb(lib_->TakeCalls(), "PW_iGetResult").size(), nomeados);
}

TEST_F(PGWebTest, CaptureOfTypedFieldsAndMenus) {
  // Written in a script line where the text needs a space: "DV\sERRADO" reaches the operator as
  // "DV ERRADO".
  const std::string s = "\\s";
  // Each row is one data request, with a refused answer ahead of the good one where a check is
  // tested. For val=2, 1+2+3+4 = 10 and 9+1 = 10 pass while 1+2+3+0 = 6 fails. For val=4, month 13
  // fails; for val=5, 30 February fails but 29 February 2024, a leap day, passes. The limit
  // vmax=5000 is inclusive: 5001 is refused and 5000 accepted.
  struct Caso {
    std::string registro;
    // Given out in order. A refused answer makes the binding ask again, which takes the next one.
    std::vector<std::string> respostas;
    std::string adicionado;  // the PW_iAddParam expected, "" when the transaction is cancelled
    std::string mensagem;    // a message the operator sees, if any
    int selecao = 0;
  } casos[] = {
      {"id=41;tipo=1;atalho=1;menu=A/a,B/b,C/c", {}, "", "", 3},
      {"id=62;tipo=2;val=2;msgval=DV" + s + "ERRADO", {"1230", "1234"}, "PW_iAddParam(62,1234)", "1:5000:DV ERRADO"},
      {"id=62;tipo=2;val=2;msgval=X", {"91"}, "PW_iAddParam(62,91)", ""},
      {"id=62;tipo=2;val=2", {"1230", "1234"}, "PW_iAddParam(62,1234)", "1:5000:Dado inválido"},
      {"id=194;tipo=2;val=4;msgval=MMAA", {"1326", "1226"}, "PW_iAddParam(194,1226)", "1:5000:MMAA"},
      {"id=61;tipo=2;val=5;msgval=DATA", {"300224", "290224"}, "PW_iAddParam(61,290224)", "1:5000:DATA"},
      {"id=37;tipo=2;typ=1;vmax=5000;maior=MAIOR", {"5001", "5000"}, "PW_iAddParam(37,5000)", "1:5000:MAIOR"},
      {"id=37;tipo=2;typ=1;vmin=1;menor=MENOR", {"abc", "7"}, "PW_iAddParam(37,7)", "1:5000:MENOR"},
      {"id=58;tipo=2;val=6;msgval=DIFERENTE;msgconf=CONFIRME", {"123", "124", "123"}, "PW_iAddParam(58,123)",
       "1:5000:DIFERENTE"},
      {"id=62;tipo=2;val=1;msgval=VAZIO", {"!valido"}, "PW_iAddParam(62,)", ""},
      {"id=193;tipo=3;cartao=1;venc=0", {"4111111111111111", "1226"}, "PW_iAddParam(194,1226)", ""},
      {"id=62;tipo=4", {}, "", "1:5000:Não sei tratar Tipo de Dado: 4"},
      {"id=245;tipo=2", {"segredo9"}, "PW_iAddParam(245,segredo9)", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.registro);
    // The first reply hands over the data request; the 0 after it ends the transaction, and is
    // reached only if the capture succeeds.
    Roteiro("PW_iExecTransac -2497 " + c.registro + "\nPW_iExecTransac 0\n");
    TOperadorPGWeb op(lib_->Path(), pasta_->Path());
    op.respostas.assign(c.respostas.begin(), c.respostas.end());
    op.selecao = c.selecao;
    op.api.SetInicializada(true);
    op.api.IniciarTransacao(PWOPER_SALE);
    lib_->TakeCalls();
    EXPECT_EQ(op.api.ExecutarTransacao(), !c.adicionado.empty());
    const auto chamadas = lib_->TakeCalls();
    if (!c.adicionado.empty()) {
      EXPECT_THAT(chamadas, Contains(c.adicionado));
    } else {
      // A cancelled capture must leave the loop at once: a second PW_iExecTransac would mean it
      // had gone on without the data.
      EXPECT_EQ(ChamadasPGWeb(chamadas, "PW_iExecTransac").size(), 1u);
    }
    if (!c.mensagem.empty()) {
      EXPECT_THAT(op.mensagens, Contains(c.mensagem));
    }
    // With answers left over, the binding asked too few times; had it asked too often, the empty
    // queue would have cancelled the transaction.
    EXPECT_TRUE(op.respostas.empty());
    // The options are shown numbered. There are three of them and the selection is 3, which the
    // binding treats as a cancellation, so no parameter is expected for this row.
    if (c.selecao == 3) {
      EXPECT_THAT(op.menus, Contains(std::vector<std::string>{"1 - A", "2 - B", "3 - C"}));
    }
    // After the mismatch of 123 and 124 only the confirmation is asked again: the first entry
    // stays as the value to match, so the third answer, 123, is accepted.
    if (c.registro.rfind("id=58", 0) == 0) {
      EXPECT_EQ(op.titulos, (std::vector<std::string>{"", "CONFIRME", "CONFIRME"}));
    }
    // One request leads to two questions here: the card number goes out as parameter 193 and the
    // expiry date, asked under its own title, as 194. Both reach the library in full and neither
    // may appear in the log.
    if (c.registro.rfind("id=193", 0) == 0) {
      EXPECT_THAT(chamadas, Contains("PW_iAddParam(193,4111111111111111)"));
      EXPECT_EQ(op.titulos.back(), "VENCIMENTO CARTAO");
      EXPECT_THAT(op.log, Not(HasSubstr("4111111111111111")));
      EXPECT_THAT(op.log, Not(HasSubstr("1226")));
    }
    // The request has no title, so the binding supplies one for the manager's password; the value
    // is sent but kept out of the log.
    if (c.registro.rfind("id=245", 0) == 0) {
      EXPECT_EQ(op.titulos, std::vector<std::string>{"INFORME A SENHA DO GERENTE"});
      EXPECT_THAT(op.log, Not(HasSubstr("segredo9")));
    }
  }
}

// Two ways a pin-pad wait fails: the operator cancels while the library still reports -2493, or
// the library itself returns -2484. Either way the transaction must stop without another
// PW_iExecTransac.
TEST_F(PGWebTest, PinPadWaits) {
  struct Caso {
    std::string roteiro;
    bool cancela;
    std::string esperado;
  } casos[] = {
      {"PW_iPPEventLoop -2493\n", true, "PW_iPPAbort()"},
      {"PW_iPPEventLoop -2484\n", false, "1:5000:Falha na comunicação com o PIN-pad."},
  };
  for (const auto& c : casos) {
    // Each function takes its replies from its own lines, so the PW_iPPEventLoop line may follow
    // the final PW_iExecTransac although it is used before it.
    Roteiro("PW_iExecTransac -2497 id=0;tipo=5\nPW_iExecTransac 0\n" + c.roteiro);
    TOperadorPGWeb op(lib_->Path(), pasta_->Path());
    op.cancelaPinPad = c.cancela;
    op.api.SetInicializada(true);
    op.api.IniciarTransacao(PWOPER_SALE);
    lib_->TakeCalls();
    EXPECT_FALSE(op.api.ExecutarTransacao());
    const auto chamadas = lib_->TakeCalls();
    EXPECT_THAT(chamadas, Contains("PW_iPPGetData(0)"));
    EXPECT_EQ(ChamadasPGWeb(chamadas, "PW_iExecTransac").size(), 1u);
    if (c.cancela) {
      EXPECT_THAT(chamadas, Contains(c.esperado));
      // Cancelling at the pin-pad has to leave PWRET_CANCEL as the transaction's result, besides
      // aborting the operation in the library.
      EXPECT_EQ(op.api.DadosDaTransacao().ValueInfo(0), std::to_string(PWRET_CANCEL));
    } else {
      EXPECT_THAT(op.mensagens, Contains(c.esperado));
    }
  }
}

// The pin-pad display text fills the whole 512 bytes the library was told: the last byte is
// the terminator's slot, not text.
TEST(PGWebBuffers, ADisplayIsReadUpToItsCapacity) {
  test::TempDir pasta;
  test::FakeVendorLibrary lib("PGWebLib.dll", "pgweblib.c", pasta.Path());
  // The scripted display is 512 characters, 511 times A and a closing Z. The Z falls on the
  // terminator's slot, so it must be missing from the message. The second event-loop reply, 0,
  // ends the wait.
  lib.Script(kVersaoPGWebOk + "PW_iExecTransac -2497 id=0;tipo=5\nPW_iExecTransac 0\nPW_iPPEventLoop -2495 " +
             std::string(511, 'A') + "Z\nPW_iPPEventLoop 0\n");
  TOperadorPGWeb op(lib.Path(), pasta.Path());
  op.api.SetInicializada(true);
  op.api.IniciarTransacao(PWOPER_SALE);
  EXPECT_TRUE(op.api.ExecutarTransacao());
  EXPECT_THAT(op.mensagens, Contains("0:-1:" + std::string(511, 'A')));
}

TEST_F(PGWebTest, IdleProcedureSchedule) {
  {
    Roteiro("");
    TOperadorPGWeb op(lib_->Path(), pasta_->Path());
    op.api.SetRelogio(nullptr);
    op.api.SetInicializada(true);
    const auto agora = std::chrono::system_clock::now();
    // The text form drops fractions of a second, so the time left may come out up to a second
    // short of 90000 ms; the tolerance of 2000 covers that and the running time.
    op.api.AjustarTempoOcioso(QuandoPGWeb(agora + std::chrono::seconds(90)));
    EXPECT_NEAR(static_cast<double>(op.api.MilissegundosAteOcioso()), 90000.0, 2000.0);
    EXPECT_TRUE(ChamadasPGWeb(lib_->TakeCalls(), "PW_iIdleProc").empty());
    // A time already past makes the call before AjustarTempoOcioso returns, so it is checked
    // without waiting.
    op.api.AjustarTempoOcioso(QuandoPGWeb(agora - std::chrono::seconds(5)));
    EXPECT_EQ(ChamadasPGWeb(lib_->TakeCalls(), "PW_iIdleProc").size(), 1u);
  }
  {
    // The process's clock put a day ahead (a test crossing midnight) is this gateway's clock too:
    // a time due in an hour by the system's clock is past by the service's.
    Roteiro("");
    TOperadorPGWeb op(lib_->Path(), pasta_->Path());
    op.api.SetRelogio(nullptr);
    op.api.SetInicializada(true);
    // TDateTime counts in days, so adding 1.0 is 24 hours.
    const platform::TDateTime amanha = platform::Now() + 1.0;
    platform::TestClock().Set([amanha] { return amanha; });
    // Restores the process-wide clock on leaving the block, even through an exception; a clock
    // left a day ahead would disturb the tests that follow.
    struct Devolve {
      ~Devolve() { platform::TestClock().Reset(); }
    } devolve;
    op.api.AjustarTempoOcioso(QuandoPGWeb(std::chrono::system_clock::now() + std::chrono::hours(1)));
    EXPECT_EQ(ChamadasPGWeb(lib_->TakeCalls(), "PW_iIdleProc").size(), 1u);
  }

  // Falling due during a transaction, it waits for the transaction's end.
  Roteiro("PW_iExecTransac -2493\nPW_iExecTransac -2493\nPW_iExecTransac -2493\nPW_iExecTransac -2493\n"
          "PW_iExecTransac 0\n");
  // Four -2493 replies, at 300 ms or more each, keep the transaction open for about 1.2 seconds,
  // past the idle time set at most one second ahead. The call thus falls due while the loop is
  // still running.
  TOperadorPGWeb op2(lib_->Path(), pasta_->Path());
  op2.api.SetRelogio(nullptr);
  op2.api.SetInicializada(true);
  op2.api.IniciarTransacao(PWOPER_SALE);
  op2.api.AjustarTempoOcioso(QuandoPGWeb(std::chrono::system_clock::now() + std::chrono::seconds(1)));
  lib_->TakeCalls();
  EXPECT_TRUE(op2.api.ExecutarTransacao());
  std::vector<std::string> chamadas;
  // Hang guard: the idle call never came.
  ASSERT_TRUE(test::WaitUntil([&] {
    // TakeCalls empties the record, so each poll is appended; the order check below needs the
    // calls of the transaction and the idle call in one list.
    for (auto& c : lib_->TakeCalls()) chamadas.push_back(c);
    return std::find(chamadas.begin(), chamadas.end(), "PW_iIdleProc()") != chamadas.end();
  }, std::chrono::seconds(30)));
  for (const auto& c : chamadas) EXPECT_EQ(c.find("!("), std::string::npos) << c;
  const auto idle = std::find(chamadas.begin(), chamadas.end(), "PW_iIdleProc()");
  ASSERT_NE(idle, chamadas.end());
  // Searching from the idle call onwards: a transaction step found there would mean the idle call
  // had cut into the running transaction.
  EXPECT_TRUE(std::find(idle, chamadas.end(), "PW_iExecTransac(10)") == chamadas.end());
}

// The idle procedure is device timer work: it runs on the process's one device-event
// thread, and the binding keeps no thread of its own. The fixture's clock says noon, so
// "260615120001" asks for the idle call one second from now.
const std::string kOciosoEmUmSegundo = "260615120001";
// Hang guard for every wait on the device-event thread below.
const auto kGuardaOcioso = test::Escalado(30s);

// Linux lists one entry per thread under /proc/self/task, so counting the entries gives the number
// of live threads in the process.
std::size_t ThreadsDoProcesso() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& t : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// Returns once a timer enabled now with `pMs` has ticked: the device-event thread runs the
// timers in the order they fall due, so every one due before it has run by then.
void PassamOsTimersDevidosAte(int32_t pMs) {
  std::promise<void> tick;
  // The timer may tick more than once before it is destroyed, and setting a promise twice throws;
  // the flag lets just the first tick through.
  std::atomic<bool> uma{false};
  core::TThreadTimer sentinela([&] {
    if (!uma.exchange(true)) tick.set_value();
  });
  sentinela.SetInterval(pMs);
  sentinela.SetEnabled(true);
  // A fatal assertion returns from this helper alone, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  ASSERT_EQ(tick.get_future().wait_for(kGuardaOcioso), std::future_status::ready) << "hang guard";
}

// Where the idle call ran: set from the log line the binding writes just before it.
struct TOciosoVisto {
  std::promise<bool> NoThreadDeDispositivos;
  std::atomic<bool> Visto{false};
  void Linha(const std::string& l) {
    // The handler runs on the thread that writes the log line, so asking here tells where the idle
    // call is being made. The exchange keeps a later call from setting the promise again.
    if (l == "PW_iIdleProc" && !Visto.exchange(true)) NoThreadDeDispositivos.set_value(core::NoThreadDeDispositivos());
  }
};

TEST(PGWebOcioso, RunsOnTheDeviceThreadAndTheBindingHasNoThreadOfItsOwn) {
  test::TempDir pasta;
  test::FakeVendorLibrary lib("PGWebLib.dll", "pgweblib.c", pasta.Path());
  lib.Script(kVersaoPGWebOk);
  (void)core::NoThreadDeDispositivos();  // the device-event thread is up before counting
  // The baseline is taken before the binding exists, and compared once it is initialised and again
  // after its release.
  const auto antes = ThreadsDoProcesso();
  auto op = std::make_unique<TOperadorPGWeb>(lib.Path(), pasta.Path());
  TOciosoVisto ocioso;
  op->api.OnGravarLog = [&](const std::string& l, bool&) { ocioso.Linha(l); };
  op->api.SetInicializada(true);
  EXPECT_EQ(ThreadsDoProcesso(), antes);
  lib.TakeCalls();

  op->api.AjustarTempoOcioso(kOciosoEmUmSegundo);
  EXPECT_GT(op->api.MilissegundosAteOcioso(), 0);
  auto noDispositivo = ocioso.NoThreadDeDispositivos.get_future();
  ASSERT_EQ(noDispositivo.wait_for(kGuardaOcioso), std::future_status::ready) << "hang guard";
  EXPECT_TRUE(noDispositivo.get());
  // An empty job run on the same thread and waited for: when it returns, the work ahead of it,
  // including the idle call that was only just logged, is finished.
  core::SincronizaNoThreadDeDispositivos([] {});  // the idle call has returned
  EXPECT_THAT(lib.TakeCalls(), ::testing::ElementsAre("PW_iIdleProc()"));
  // -1 means nothing is scheduled: the call was made once and does not repeat by itself.
  EXPECT_EQ(op->api.MilissegundosAteOcioso(), -1);

  op.reset();
  EXPECT_EQ(ThreadsDoProcesso(), antes);
}

// A binding released with its idle call scheduled, or while the call runs, is never called
// back: the release waits for the call in progress, and nothing runs after it. (Under the
// sanitizer a call reaching the released binding is a use-after-free.)
TEST(PGWebOcioso, NoIdleCallReachesAReleasedBinding) {
  test::TempDir pasta;
  test::FakeVendorLibrary lib("PGWebLib.dll", "pgweblib.c", pasta.Path());
  for (const bool duranteAChamada : {false, true}) {
    SCOPED_TRACE(duranteAChamada ? "released during the call" : "released while scheduled");
    lib.Script(kVersaoPGWebOk);
    auto op = std::make_unique<TOperadorPGWeb>(lib.Path(), pasta.Path());
    op->api.SetInicializada(true);
    std::promise<void> naChamada, liberando;
    // The handler is stored as a copyable function, and a plain future cannot be copied, so a
    // shared one is captured.
    auto liberandoF = liberando.get_future().share();
    std::atomic<bool> chamou{false}, terminou{false};
    // The idle line stops the device-event thread inside the call until `liberando` is set. Any
    // log line after that sets `terminou`, which shows that the binding was still alive to finish
    // the call.
    op->api.OnGravarLog = [&, liberandoF](const std::string& l, bool&) {
      if (l == "PW_iIdleProc") {
        chamou = true;
        naChamada.set_value();
        liberandoF.wait();
      } else if (chamou) {
        terminou = true;
      }
    };
    lib.TakeCalls();
    op->api.AjustarTempoOcioso(kOciosoEmUmSegundo);
    if (duranteAChamada) {
      ASSERT_EQ(naChamada.get_future().wait_for(kGuardaOcioso), std::future_status::ready) << "hang guard";
    }
    // Must come before the release: the release waits for the call in progress, and that call
    // waits for this signal, so the reverse order would deadlock.
    liberando.set_value();
    op.reset();
    EXPECT_EQ(terminou.load(), duranteAChamada);
    // The idle call was due after 1000 ms; once a timer of 1500 ms has ticked, a call that
    // survived the release would already have run and been recorded.
    ASSERT_NO_FATAL_FAILURE(PassamOsTimersDevidosAte(1500));
    const auto chamadas = lib.TakeCalls();
    EXPECT_EQ(ChamadasPGWeb(chamadas, "PW_iIdleProc").size(), duranteAChamada ? 1u : 0u);
    // PW_End as the last recorded call shows that the library was closed by the release and not
    // called afterwards.
    EXPECT_EQ(chamadas.back(), "PW_End()");
  }
}

// A library call that waits for the customer on another thread (a pin-pad entry) keeps the
// idle call waiting, but never the device-event thread, which serves every other device:
// the idle call is tried again until the library is free.
TEST(PGWebOcioso, ALibraryCallInProgressElsewhereNeverHoldsTheDeviceThread) {
  test::TempDir pasta;
  test::FakeVendorLibrary lib("PGWebLib.dll", "pgweblib.c", pasta.Path());
  lib.Script(kVersaoPGWebOk + "PW_iPPGetUserData 0 12345678901\n");
  TOperadorPGWeb op(lib.Path(), pasta.Path());
  TOciosoVisto ocioso;
  op.api.OnGravarLog = [&](const std::string& l, bool&) { ocioso.Linha(l); };
  op.api.SetInicializada(true);
  lib.TakeCalls();

  // While this file exists the fake library stays inside PW_iPPGetUserData, as if the customer
  // were still typing; deleting it lets the call return.
  const std::string digitando = lib.Path() + ".digitando";
  test::WriteFile(digitando, "");
  std::string digitado;
  std::thread cliente([&] { digitado = op.api.ObterDadoPinPad(PWDPIN_DIGITE_O_DDD, 11, 11, 300); });
  // Covers an assertion that leaves the test early: the file is removed so the call can end, then
  // the thread is joined, since destroying a joinable std::thread terminates the process.
  struct TSolta {
    std::string arquivo;
    std::thread& t;
    ~TSolta() {
      ::unlink(arquivo.c_str());
      if (t.joinable()) t.join();
    }
  } solta{digitando, cliente};
  std::vector<std::string> chamadas;
  // The idle time may be set only after the pin-pad call has been recorded; otherwise the library
  // could still be free and the idle call would run without meeting any conflict.
  for (auto fim = std::chrono::steady_clock::now() + kGuardaOcioso;
       ChamadasPGWeb(chamadas, "PW_iPPGetUserData").empty(); std::this_thread::sleep_for(5ms)) {
    ASSERT_LT(std::chrono::steady_clock::now(), fim) << "hang guard";
    for (auto& c : lib.TakeCalls()) chamadas.push_back(c);
  }

  op.api.AjustarTempoOcioso(kOciosoEmUmSegundo);
  // That this timer ticks at all is half the proof: the device-event thread was not stuck behind
  // the pin-pad entry. The check after it shows the idle call, already due, was held back.
  ASSERT_NO_FATAL_FAILURE(PassamOsTimersDevidosAte(1500));
  EXPECT_TRUE(ChamadasPGWeb(lib.TakeCalls(), "PW_iIdleProc").empty());
  // Still scheduled, since -1 would mean the call had been dropped.
  EXPECT_GE(op.api.MilissegundosAteOcioso(), 0);

  ::unlink(digitando.c_str());
  // The join must precede the read of `digitado`, which the other thread writes.
  cliente.join();
  EXPECT_EQ(digitado, "12345678901");
  auto noDispositivo = ocioso.NoThreadDeDispositivos.get_future();
  ASSERT_EQ(noDispositivo.wait_for(kGuardaOcioso), std::future_status::ready) << "hang guard";
  EXPECT_TRUE(noDispositivo.get());
  core::SincronizaNoThreadDeDispositivos([] {});
  chamadas = lib.TakeCalls();
  // The retries made while the library was busy must leave no trace: exactly one idle call reaches
  // it.
  EXPECT_EQ(ChamadasPGWeb(chamadas, "PW_iIdleProc"), std::vector<std::string>{"PW_iIdleProc()"});
}

}  // namespace
}  // namespace vx::payment
