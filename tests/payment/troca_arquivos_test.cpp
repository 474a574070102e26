/*
 * Runs the payment component's file-exchange gateways against a scripted client process, with
 * drive C: mapped to a scratch folder. A request appears in the gateway's request folder by
 * rename, the client acknowledges it with a status file and then leaves an answer file. The tests
 * generally start a client, initialise the gateway, issue operations, and compare what the client
 * received with the noted events, log text and remaining backup files. Printer and operator
 * answers come from fixture fields read by the component's callbacks. Calling TearDown and SetUp
 * inside a test acts as a restart that keeps the files on disk.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/cliente_intpos.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tefd_gateways.h"
#include "payment/gateways/tefd_troca_arquivos.h"
#include "payment/tefd.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "support/decimal_pdv.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using namespace gateways;
namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;
using Linhas = std::vector<std::string>;

// The search result is dereferenced without an end check, so pTipo must be listed in kGatewaysTEF.
const TZUZiTEFDGatewayInfo& InfoGP(TZUZiTEFDTipo pTipo) {
  return *std::find_if(kGatewaysTEF.begin(), kGatewaysTEF.end(), [&](const auto& i) { return i.Tipo == pTipo; });
}

// The intpos gateways of a component whose drive C: is a scratch folder, with scripted
// client programs and every fiscal printer and operator event noted in Eventos.
class TrocaArquivos : public ::testing::Test {
 protected:
  void SetUp() override {
    // The request numbers are kept in the program folder.
    core::SetProgramFolderForTesting(raiz.Path());
    // Built after the program folder is set, because the component keeps its request numbers
    // there.
    tef = std::make_unique<TZUZiTEFD>();
    tef->SetPathBackup(raiz / "backup");
    tef->SetEsperaSleep(10);
    tef->EsperaMinimaMensagemFinal = 0;
    // Removing a message is not noted, so expected event lists hold just the messages shown and
    // the questions asked. A yes/no question takes its answer from RespostaSimNao; for other
    // operations resultado keeps the value it came with.
    tef->OnExibeMsg = [this](TZUZiTEFDOperacaoMensagem op, const std::string& msg, int& resultado) {
      if (op != opmRemoverMsgCliente && op != opmRemoverMsgOperador)
        Eventos.push_back("Msg " + std::string(NomeEnumTEF(op)) + " " + msg);
      if (op == opmYesNo) resultado = RespostaSimNao;
    };
    // Reports success with 1 for whatever command arrives. A test that needs a command to have
    // consequences replaces this handler after SetUp.
    tef->OnComandaECF = [this](TZUZiTEFDOperacaoECF op, TZUZiTEFDResp&, int& resultado) {
      Eventos.push_back("ECF " + std::string(NomeEnumTEF(op)));
      resultado = 1;
    };
    // The value is noted as text so that grouping shows up: two answers of 10,00 and 20,00 under
    // index 01 open one linked receipt, "Vinculado 01 30,00".
    tef->OnComandaECFAbreVinculado = [this](const std::string&, const std::string& indice,
                                            const platform::Decimal& valor, int& r) {
      Eventos.push_back("Vinculado " + indice + " " + ReaisPDV(valor));
      r = 1;
    };
    tef->OnComandaECFImprimeVia = [this](TZUZiTEFDTipoRelatorio tipo, int via, const Linhas& linhas, int& r) {
      // Only the first line of the copy is noted, and an empty copy leaves a trailing blank, so
      // scripts give each copy a distinctive first line.
      Eventos.push_back("Via " + std::string(NomeEnumTEF(tipo)) + " " + std::to_string(via) + " " +
                        (linhas.empty() ? "" : linhas[0]));
      // Tells whether the transaction still had its file when the copy was printed: a settlement
      // that removes the file before printing loses this suffix.
      if (!fs::is_empty(tef->PathBackup())) Eventos.back() += " (backup)";
      // Copies are numbered from 1, so a ViaComErro of 0 matches no copy and printing succeeds.
      // With 1, the first copy fails on each attempt, retries included.
      r = via == ViaComErro ? 0 : 1;
    };
    tef->OnComandaECFPagamento = [](const std::string&, const platform::Decimal&, int& r) { r = 1; };
    tef->OnInfoECF = [this](TZUZiTEFDInfoECF pergunta, std::string& resposta) {
      // A question other than the state or the subtotal gets TotalAPagar.
      resposta = pergunta == ineEstadoECF ? Estado : pergunta == ineSubTotal ? SubTotal : TotalAPagar;
    };
    // Gathers the log in one string, so tests can search for a phrase or count its occurrences.
    tef->OnGravarLog = [this](TZUZiTEFDTipo, const std::string& texto, bool& tratado) {
      Log += texto + "\n";
      tratado = true;
    };
  }

  // Also called in the middle of tests to simulate a stop. The component goes first, while its
  // program folder is still set; the scratch folder, the environment values and the fixture's
  // fields (Estado, Eventos, Log and the rest) survive.
  void TearDown() override {
    tef.reset();
    core::SetProgramFolderForTesting("");
  }

  // Logs as SetUp does; pLento: the line written just before an answer wait takes 300 ms, as on
  // a busy machine.
  void LogLento(bool pLento) {
    // Replaces the handler whether pLento is true or false, so passing false brings back the quick
    // log in a loop that alternates both. SetUp installs the quick one again, so a restart needs a
    // new call.
    tef->OnGravarLog = [this, pLento](TZUZiTEFDTipo, const std::string& texto, bool& tratado) {
      if (pLento && texto.find(", Aguardando: ") != std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
      Log += texto + "\n";
      tratado = true;
    };
  }
  // TEF_DIAL started for a sale of at most two cards, the receipt open.
  void AbreVendaDeDoisCartoes() {
    // With SubTotal at its default of 100,00, a first card of 60,00 leaves 40,00 that the second
    // and last card has to cover in full.
    Estado = "V";
    tef->SetMultiplosCartoes(true);
    tef->SetNumeroMaximoCartoes(2);
    tef->SetAutoFinalizarCupom(false);
    tef->Inicializar(gpTefDial);
  }
  // The cast throws std::bad_cast for a gateway that is not a file-exchange one. The reference
  // belongs to the current component, so fetch it again after TearDown and SetUp.
  TZUZiTEFDClassTXT& GP(TZUZiTEFDTipo pTipo) { return dynamic_cast<TZUZiTEFDClassTXT&>(*tef->Gateway(pTipo)); }
  // pRoteiro is JSON keyed by request header, with "*" standing for whichever header comes. Under
  // a header, "campos" gives answer fields, "sts" and "resposta" alter or withhold the two files,
  // "anterior" adds an answer to an earlier request, and "portao" holds the answer until the test
  // opens the gate. The process does not run until Inicia is called or the component activates it.
  std::unique_ptr<test::TClienteIntpos> Cliente(const TZUZiTEFDClass& pGP, const std::string& pRoteiro = "{}") {
    return std::make_unique<test::TClienteIntpos>(VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py", pGP,
                                                  pRoteiro);
  }
  // Directory iteration has no defined order, so the names are sorted before they are compared.
  Linhas Backups() const {
    Linhas nomes;
    for (const auto& f : fs::directory_iterator(tef->PathBackup())) nomes.push_back(f.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }
  // The requests after the first pDesde, activity checks left out.
  static Linhas SemATV(const Linhas& pCabecalhos, std::size_t pDesde = 0) {
    Linhas r;
    // pDesde counts entries of the unfiltered list, activity checks included, so take it from
    // Cabecalhos().size(). Only a bare "ATV" is dropped: a check that carried the requested field
    // would read "ATV value" and stay in the result.
    for (std::size_t i = pDesde; i < pCabecalhos.size(); ++i)
      if (pCabecalhos[i] != "ATV") r.push_back(pCabecalhos[i]);
    return r;
  }

  // Declared before the members that use it: unidade is initialised from its path, and reverse
  // destruction order removes the folder after them.
  test::TempDir raiz;
  test::ScopedEnv unidade{"VEXOLL_UNIDADE_C", raiz / "c"};
  // The blanks around the value are deliberate: the Auttar program is expected under "c/Arquivos
  // (x86)/Auttar", so the component has to trim it.
  test::ScopedEnv programas{"ProgramFiles(x86)", " C:\\Arquivos (x86) "};
  std::unique_ptr<TZUZiTEFD> tef;
  Linhas Eventos;
  std::string Log;
  // "V" stands for an open receipt and "L" for a free printer, the state a cancelled receipt
  // returns to. The handlers read these fields at each call, so a test can change them between
  // operations.
  std::string Estado = "L", SubTotal = "100,00", TotalAPagar = "0";
  int RespostaSimNao = mrYes;
  // Number of the copy whose printing fails; 0 for none.
  int ViaComErro = 0;
};

// Opens the protected request counter to a test, so that the numbers written to the request files
// can be predicted.
class TDialIDTeste : public TZUZiTEFDClassTXT {
 public:
  using TZUZiTEFDClassTXT::TZUZiTEFDClassTXT;
  void DefineIDSeq(int32_t pValor) { fpIDSeq = pValor; }
};

// Checks the content of the two files behind one ADM and, through a watch on the folder, that
// neither is ever visible half written under its final name.
TEST_F(TrocaArquivos, ARequestFollowsAnActivityCheckAndAppearsOnlyByRename) {
  auto gp = std::make_shared<TDialIDTeste>(*tef, InfoGP(gpTefDial));
  tef->DefinirGateway(gp);
  EXPECT_EQ(gp->ArqReq(), raiz / "c/TEF_DIAL/req/intpos.001");
  auto cliente = Cliente(*gp, R"({"ADM": {"campos": {"009-000": "0"}}})");
  ASSERT_TRUE(cliente->Inicia());
  tef->Inicializar(gpTefDial);

  // Opened after Inicializar, whose own activity check would otherwise be counted. It is
  // non-blocking so that the read loop below ends once the queue is empty instead of waiting for
  // more events.
  const int vigia = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(::inotify_add_watch(vigia, (raiz / "c/TEF_DIAL/req").c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO), 0);
  // The counter is raised before it is used: from 43210 the activity check takes 43211 and the ADM
  // 43212.
  gp->DefineIDSeq(43210);
  EXPECT_TRUE(tef->ADM());

  const auto pedidos = cliente->Pedidos();
  ASSERT_GE(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[pedidos.size() - 2], (Linhas{"000-000 = ATV", "001-000 = 43211", "999-999 = 0"}));
  EXPECT_EQ(pedidos.back(), (Linhas{"000-000 = ADM", "001-000 = 43212", "999-999 = 0"}));
  // Checked on the raw text because the split lines above do not show the line ends: the request
  // must use CR LF, including after its last field.
  EXPECT_TRUE(cliente->TextoPedidos().ends_with("000-000 = ADM\r\n001-000 = 43212\r\n999-999 = 0\r\n----\n"));

  Linhas vistos;
  // Records are read in place as inotify_event, so the buffer needs that type's alignment.
  alignas(inotify_event) char buffer[8192];
  // One read can return several records. Each has a fixed header followed by len bytes of padded
  // name, which is why the inner step is sizeof(inotify_event) plus len.
  for (ssize_t n; (n = ::read(vigia, buffer, sizeof buffer)) > 0;)
    for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len) {
      const auto* e = reinterpret_cast<inotify_event*>(p);
      // The temporary file raises events too, but under another name. For the final name, a
      // create, modify or close event would be noted as "escrito".
      if (e->len && std::string(e->name) == "intpos.001") vistos.push_back(e->mask & IN_MOVED_TO ? "renomeado" : "escrito");
    }
  ::close(vigia);
  // One rename for the activity check and one for the ADM, with no write under the final name.
  EXPECT_EQ(vistos, (Linhas{"renomeado", "renomeado"}));
}

TEST_F(TrocaArquivos, AClientThatNeverAcknowledgesFailsAfterEsperaSTSAndIsStartedOnce) {
  // inicios is how often the component starts the client, minimo the least seconds the failure
  // takes, and esperas the number of status waits. Without activation that is one wait of 1 s.
  // With it there are two, 2 s together, and the minimum of 4.0 requires the pause between them to
  // last about 2 s more.
  struct Caso {
    bool autoAtivar;
    int inicios;
    double minimo;
    int esperas;
    Linhas mensagens;
  } casos[] = {
      {false, 0, 1.0, 1, {}},
      {true, 1, 4.0, 2, {"Msg opmOK O Gerenciador Padrão não está ativo e será ativado automaticamente!"}},
  };
  tef->SetEsperaSTS(1);
  for (const auto& c : casos) {
    // Inicia is not called: no client runs at first, and in the second case the component itself
    // must start it. Even then it gives no status.
    auto cliente = Cliente(GP(gpTefDial), R"({"*": {"sts": "nunca"}})");
    tef->SetAutoAtivarGP(c.autoAtivar);
    Eventos.clear();
    Log.clear();
    const auto inicio = Relogio::now();
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDGPNaoResponde>([&] { tef->Inicializar(gpTefDial); }),
              "O gerenciador padrão TEF_DIAL não está ativo !");
    const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
    EXPECT_GE(segundos, c.minimo);
    EXPECT_LT(segundos, 30) << "hang guard";
    // Each status is awaited once, for EsperaSTS: before and after the activation's pause.
    size_t esperas = 0;
    // Searching again from p + 1 steps past the match just found, so each occurrence is counted
    // once.
    for (auto p = Log.find("Fim da Espera de: "); p != std::string::npos; p = Log.find("Fim da Espera de: ", p + 1))
      ++esperas;
    EXPECT_EQ(esperas, static_cast<size_t>(c.esperas)) << Log;
    EXPECT_EQ(Eventos, c.mensagens);
    EXPECT_EQ(cliente->Inicios(), c.inicios);
    // A failed start must leave the gateway uninitialised, or later operations would believe a
    // client is there.
    EXPECT_FALSE(tef->Inicializado(gpTefDial));
  }
}

// The first two cases disturb an ADM with a status or an answer of another request. The last two
// leave an answer file before the start: a refused one is simply deleted, an approved one has to
// be undone first.
TEST_F(TrocaArquivos, WrongOrLeftoverAnswersAreRefusedDiscardedOrSettled) {
  // Shared part of the leftover answer. The cases append 009-000, "ff" for refused or "0" for
  // approved, and the closing 999-999 field.
  const std::string deixada = "000-000 = CRT\r\n001-000 = 7\r\n003-000 = 1500\r\n010-000 = REDE\r\n012-000 = 321\r\n"
                              "027-000 = F1\r\n";
  // An empty erro means no ADM is issued and the case ends with the start, while "(no error)"
  // expects the ADM to succeed. An empty log matches at position 0, so it checks nothing.
  struct Caso {
    const char* nome;
    const char* roteiro;
    std::string deixada;
    const char* erro;
    const char* log;
    Linhas pedidos;
  } casos[] = {
      {"status de outra requisição", R"({"ADM": {"sts": "id_errado", "resposta_antes": true, "campos": {"009-000": "0"}}})",
       "", "Falha na comunicação com o Gereciador Padrão: TEF_DIAL", "", {"ATV", "ATV", "ADM"}},
      {"resposta de uma requisição anterior", R"({"ADM": {"anterior": {"009-000": "FF"}, "campos": {"009-000": "0"}}})", "",
       "(no error)", "LerRespostaRequisicao: ADM, Arquivo inválido desprezado: \"", {"ATV", "ATV", "ADM"}},
      {"resposta recusada deixada", "{}", deixada + "009-000 = ff\r\n999-999 = 0\r\n", "", "", {"ATV"}},
      {"resposta aprovada deixada", "{}", deixada + "009-000 = 0\r\n999-999 = 0\r\n", "", "",
       {"ATV", "NCN 321", "ATV"}},
  };
  auto& gp = GP(gpTefDial);
  for (const auto& c : casos) {
    auto cliente = Cliente(gp, c.roteiro);
    Log.clear();
    // Written before the client and the gateway start, so Inicializar finds it as the remains of
    // an earlier run.
    if (!c.deixada.empty()) test::WriteFile(gp.ArqResp(), c.deixada);
    ASSERT_TRUE(cliente->Inicia());
    tef->Inicializar(gpTefDial);
    if (*c.erro) {
      EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef->ADM(); }), c.erro) << c.nome;
    }
    EXPECT_NE(Log.find(c.log), std::string::npos) << c.nome << "\n" << Log;
    // Each entry is a header followed by field 012-000 where the request has one. The approved
    // leftover gives "ATV", "NCN 321", "ATV": its undoing, with its own check, comes before the
    // check of the start.
    EXPECT_EQ(cliente->Cabecalhos("012-000"), c.pedidos) << c.nome;
    EXPECT_FALSE(fs::exists(gp.ArqResp())) << c.nome;
    // The loop uses one component for the four cases, so each must leave the gateway stopped for
    // the next Inicializar.
    tef->DesInicializar(gpTefDial);
  }
}

TEST_F(TrocaArquivos, ASecondCardMustPayTheBalanceAndConfirmsTheFirst) {
  auto& gp = GP(gpTefDial);
  auto cliente = Cliente(gp, R"({"CRT": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "111", "027-000": "F1"}}})");
  ASSERT_TRUE(cliente->Inicia());
  AbreVendaDeDoisCartoes();
  // Leaves 40,00 of the 100,00 subtotal. As two cards are the limit, the next one must pay exactly
  // that, and 30,00 is refused before anything reaches the client.
  ASSERT_TRUE(tef->CRT(60_pdv, "01"));
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef->CRT(30_pdv, "01"); }),
            "Multiplos Cartões Limitado a 2 operações.\r\nEsta Operação TEF deve ser igual ao Saldo a Pagar");
  ASSERT_TRUE(tef->CRT(40_pdv, "02"));
  // Amounts travel in cents, so 60,00 is 6000. The first ATV is the start's; after it each request
  // is preceded by a check of its own. The refused 30,00 has no entry, and the first card's CNF
  // goes out before the second card is requested.
  EXPECT_EQ(cliente->Cabecalhos("003-000"), (Linhas{"ATV", "ATV", "CRT 6000", "ATV", "CNF", "ATV", "CRT 4000"}));
  EXPECT_EQ(cliente->Cabecalhos("012-000")[4], "CNF 111");
  EXPECT_EQ(Backups(), (Linhas{"ZUZi_TEF_DIAL_001.tef", "ZUZi_TEF_DIAL_002.tef"}));
  // Field 899-001 = S appears in the first card's file once its confirmation was sent. The second
  // card is still unconfirmed, so its file must lack the mark; both files stay until the sale is
  // settled.
  EXPECT_NE(test::ReadFile(tef->PathBackup() + "/ZUZi_TEF_DIAL_001.tef").find("899-001 = S\r\n"), std::string::npos);
  EXPECT_EQ(test::ReadFile(tef->PathBackup() + "/ZUZi_TEF_DIAL_002.tef").find("899-001 = S"), std::string::npos);
}

// A payment without an answer must return false without throwing and leave neither a pending
// answer nor a backup, whether the wait runs out or the operator interrupts it.
TEST_F(TrocaArquivos, AnAnswerThatNeverComesIsNotApproved) {
  auto& gp = GP(gpTefDial);
  auto cliente = Cliente(gp, R"({"CRT": {"resposta": "nunca"}})");
  ASSERT_TRUE(cliente->Inicia());
  Estado = "V";
  tef->Inicializar(gpTefDial);
  // A slow log write between setting the bound and starting the wait (a busy machine) does not
  // shorten the seconds the wait reports.
  struct Caso {
    int esperaResp;
    bool interrompe;
    bool logLento;
  } casos[] = {{1, false, false}, {1, false, true}, {300, true, false}};
  for (const auto& c : casos) {
    gp.EsperaResp = c.esperaResp;
    LogLento(c.logLento);
    // Starts at -1 so that a wait which is never reported differs from one reported at second 0.
    int esperados = -1;
    tef->OnAguardaResp = [&](const std::string& arquivo, int segundos, bool& interrompe) {
      // The callback also runs while the status file is awaited, so the file name is compared:
      // interrupting that wait would test another path.
      interrompe = c.interrompe && arquivo == gp.ArqResp();
      if (arquivo == gp.ArqResp()) esperados = std::max(esperados, segundos);
    };
    const auto inicio = Relogio::now();
    EXPECT_EQ(test::ErrorOf([&] { EXPECT_FALSE(tef->CRT(10_pdv, "01")); }), "(no error)");
    // Hang guard: the wait given up at its second, or interrupted within its five minutes.
    EXPECT_LT(Relogio::now() - inicio, std::chrono::seconds(30));
    EXPECT_EQ(tef->RespostasPendentes().Count(), 0);
    EXPECT_EQ(Backups(), Linhas{});
    // The wait runs its whole bound, its last tick past it; an interrupted one ends at once.
    EXPECT_EQ(esperados, c.interrompe ? 0 : c.esperaResp);
  }
  EXPECT_NE(Log.find("LerRespostaRequisicao: CRT, Resposta não recebida: transação não aprovada"), std::string::npos);
}

// The same on every file-exchange gateway, activated, activated again and after a restart of
// the component, with a client that never answers: a slow log write before the wait leaves the
// wait's last second reported, and nothing is approved or kept.
TEST_F(TrocaArquivos, EveryGatewaysWaitReportsItsWholeBoundAfterASlowLogWrite) {
  Estado = "V";
  for (const auto& info : kGatewaysTEF) {
    // PayGo has tests of its own below.
    if (!info.TrocaArquivos() || info.Tipo == gpPayGo) continue;
    // One client process serves the three steps. The restart keeps the scratch folder and the
    // environment, so the new gateway uses the same file paths.
    auto cliente = Cliente(GP(info.Tipo), R"({"CRT": {"resposta": "nunca"}})");
    ASSERT_TRUE(cliente->Inicia()) << info.Nome;
    for (const char* passo : {"ativado", "ativado de novo", "depois de reiniciar"}) {
      SCOPED_TRACE(std::string(info.Nome) + ", " + passo);
      if (std::string(passo) == "depois de reiniciar") {
        // Replaces the component, along with the callbacks and gateway objects of the old one.
        // That is why the slow log, gp, EsperaResp and OnAguardaResp are set again in each step.
        TearDown();
        SetUp();
      }
      // The previous step left the gateway initialised; it is stopped here so that the Inicializar
      // below is a real second activation.
      if (std::string(passo) == "ativado de novo") tef->DesInicializar(info.Tipo);
      LogLento(true);
      auto& gp = GP(info.Tipo);
      gp.EsperaResp = 1;
      int esperados = -1;
      tef->OnAguardaResp = [&](const std::string& arquivo, int segundos, bool&) {
        if (arquivo == gp.ArqResp()) esperados = std::max(esperados, segundos);
      };
      tef->Inicializar(info.Tipo);
      EXPECT_EQ(test::ErrorOf([&] { EXPECT_FALSE(tef->CRT(10_pdv, "01")); }), "(no error)");
      EXPECT_EQ(esperados, 1);
      EXPECT_EQ(tef->RespostasPendentes().Count(), 0);
      EXPECT_EQ(Backups(), Linhas{});
    }
    tef->DesInicializar(info.Tipo);
  }
}

// An approval that lands after its payment gave up waiting (here after EsperaResp, also in the
// moment between the end of the wait and the end of the payment), or while no component ran,
// is undone before the next request and reported; it is never deleted unsettled. The client
// answers once the test opens its gate, when the component is out of the way: no pause decides
// which comes first.
TEST_F(TrocaArquivos, ALateApprovalIsUndoneBeforeTheNextRequest) {
  auto& gp = GP(gpTefDial);
  // 028-000 is the number of receipt lines and 029-001 the first of them, matching the "Linhas de
  // comprovante: 1" expected in the log. The NSU, 444444, identifies the transaction in the NCN.
  const std::string aprovada = R"("009-000": "0", "010-000": "REDE", "012-000": "444444", "027-000": "F9",
      "028-000": "1", "029-001": "\"VIA\"")";
  auto cliente = Cliente(gp, R"({"CRT": {"portao": true, "campos": {)" + aprovada +
                                 R"(}}, "ADM": {"campos": {"009-000": "0"}}})");
  ASSERT_TRUE(cliente->Inicia());
  Estado = "V";
  Linhas desfeitas;
  // Notes the NSU of each transaction the component reports as undone, which is how the operator
  // side learns of it.
  tef->OnDepoisCancelarTransacoes = [&](TZUZiTEFDRespostasPendentes& lista) {
    for (int i = 0; i < lista.Count(); ++i) desfeitas.push_back(lista.Objects(i)->NSU);
  };
  // Hang guard: the client answers as soon as its gate opens, even on a busy machine.
  constexpr auto kGuarda = std::chrono::seconds(60);
  // When the gate opens: after CRT has returned, in the callback that ends its wait, between
  // DesInicializar and the next Inicializar, or while the following ADM awaits the status of its
  // check.
  enum Quando { DepoisDoPagamento, NoFimDaEspera, ComOServicoParado, NaVerificacaoDeAtividade };
  struct Caso {
    const char* nome;
    Quando quando;
  } casos[] = {{"depois da espera", DepoisDoPagamento},
               {"no fim da espera", NoFimDaEspera},
               {"com o serviço parado", ComOServicoParado},
               {"na verificação de atividade da requisição seguinte", NaVerificacaoDeAtividade}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    desfeitas.clear();
    Log.clear();
    // Closed again for each case, since the previous one left it open and the client would answer
    // the CRT at once.
    cliente->FechaPortao();
    tef->ControleDePendenciaExternoNaInicializacao = true;
    tef->Inicializar(gpTefDial);
    // Both counts are taken after Inicializar, so the check it sends stays out of the comparison,
    // and an answer to an earlier case cannot satisfy respondeu.
    const size_t antes = cliente->Cabecalhos().size();
    const size_t respostas = cliente->Tempos().size();
    const auto respondeu = [&] { return cliente->Tempos().size() > respostas; };
    if (c.quando == ComOServicoParado) {
      // The request was sent and the component went away before the answer came. The
      // request appears whole, by rename, as the component writes it.
      tef->DesInicializar(gpTefDial);
      test::WriteFile(gp.ArqTemp(), "000-000 = CRT\r\n001-000 = 99\r\n003-000 = 1000\r\n999-999 = 0\r\n");
      fs::rename(gp.ArqTemp(), gp.ArqReq());
      cliente->AbrePortao();
    } else {
      // The answer wait ends at once; the approval lands after it, when the payment is over
      // or before the payment has finished with the failed answer.
      gp.EsperaResp = 0;
      bool aberto = false;
      if (c.quando == NoFimDaEspera)
        tef->OnAguardaResp = [&](const std::string& arquivo, int segundos, bool&) {
          // The call with negative seconds comes when the wait has ended but CRT has not returned
          // yet, the moment this case needs; ordinary ticks are ignored.
          if (segundos >= 0 || arquivo != gp.ArqResp() || aberto) return;
          aberto = true;
          cliente->AbrePortao();
          EXPECT_TRUE(test::WaitUntil(respondeu, kGuarda));
        };
      EXPECT_FALSE(tef->CRT(10_pdv, "01"));
      tef->OnAguardaResp = nullptr;
      // The zero bound served just the CRT. The ADM needs time to receive its own answer.
      gp.EsperaResp = 300;
      if (c.quando == NaVerificacaoDeAtividade) {
        // The approval lands while the next request's activity check awaits its status: the
        // client writes it before it reads that check.
        tef->OnAguardaResp = [&](const std::string& arquivo, int segundos, bool&) {
          if (segundos < 0 || arquivo != gp.ArqSTS() || aberto) return;
          aberto = true;
          cliente->AbrePortao();
          EXPECT_TRUE(test::WaitUntil(respondeu, kGuarda));
        };
      } else if (!aberto) {
        cliente->AbrePortao();
      }
    }
    // In the activity-check case the gate is still closed here, so waiting for an answer would run
    // into the guard. In the others, the answer file must still be there: ending the payment or
    // stopping the gateway may not delete it.
    if (c.quando != NaVerificacaoDeAtividade) {
      ASSERT_TRUE(test::WaitUntil(respondeu, kGuarda));
      EXPECT_TRUE(fs::exists(gp.ArqResp()));
    }
    if (c.quando == ComOServicoParado) tef->Inicializar(gpTefDial);
    EXPECT_TRUE(tef->ADM());
    tef->OnAguardaResp = nullptr;
    Linhas depois;
    const auto cabecalhos = cliente->Cabecalhos("012-000");
    // The checks and the CRT itself are left out, so what remains shows the order: the late
    // approval is undone first, and then the ADM goes out.
    for (size_t i = antes; i < cabecalhos.size(); ++i)
      if (cabecalhos[i] != "ATV" && cabecalhos[i] != "CRT") depois.push_back(cabecalhos[i]);
    EXPECT_EQ(depois, (Linhas{"NCN 444444", "ADM"}));
    EXPECT_EQ(desfeitas, Linhas{"444444"});
    EXPECT_NE(Log.find("Resposta aprovada fora de hora: CRT ID: "), std::string::npos) << Log;
    // The amount comes from the 1000 cents of the request, shown as 10,00.
    EXPECT_NE(Log.find("NSU: 444444, Valor: 10,00, Linhas de comprovante: 1; será desfeita (NCN)"), std::string::npos)
        << Log;
    EXPECT_FALSE(fs::exists(gp.ArqResp()));
    EXPECT_EQ(Backups(), Linhas{});
    tef->DesInicializar(gpTefDial);
  }
}

// The previous payment's approval lands while another request awaits its own answer: it is
// not that request's answer, and not garbage either. It is set aside, the request takes its
// own answer, and the approval is undone before the next request.
TEST_F(TrocaArquivos, AnotherRequestsApprovalDuringTheWaitIsUndoneNotDiscarded) {
  auto& gp = GP(gpTefDial);
  // "anterior" makes the client write an approved CRT answer to an earlier request before the
  // ADM's own answer.
  auto cliente = Cliente(gp, R"({"ADM": {"anterior": {"000-000": "CRT", "003-000": "1000", "010-000": "REDE",
      "012-000": "444444", "027-000": "F9"}, "campos": {"009-000": "0"}}})");
  ASSERT_TRUE(cliente->Inicia());
  Linhas desfeitas;
  tef->OnDepoisCancelarTransacoes = [&](TZUZiTEFDRespostasPendentes& lista) {
    for (int i = 0; i < lista.Count(); ++i) desfeitas.push_back(lista.Objects(i)->NSU);
  };
  tef->Inicializar(gpTefDial);
  EXPECT_TRUE(tef->ADM());
  // The first ADM sets the foreign approval aside in the .tardia file but undoes nothing yet, as
  // its own exchange is still running.
  EXPECT_EQ(desfeitas, Linhas{});
  EXPECT_EQ(Backups(), Linhas{"ZUZi_TEF_DIAL.tardia"});
  EXPECT_EQ(Log.find("Arquivo inválido desprezado"), std::string::npos) << Log;
  EXPECT_NE(Log.find("Resposta aprovada fora de hora: CRT ID: "), std::string::npos) << Log;
  // Without "anterior" the client gives a plain answer, so the NCN below can only come from the
  // approval set aside earlier.
  cliente->Roteiro(R"({"ADM": {"campos": {"009-000": "0"}}})");
  EXPECT_TRUE(tef->ADM());
  EXPECT_EQ(SemATV(cliente->Cabecalhos("012-000")), (Linhas{"ADM", "NCN 444444", "ADM"}));
  EXPECT_EQ(desfeitas, Linhas{"444444"});
  EXPECT_FALSE(fs::exists(gp.ArqResp()));
  EXPECT_EQ(Backups(), Linhas{});
}

// The request number goes on across restarts of the gateway, however quick: an old answer
// with a number of the earlier run is never taken for a new request's.
// Entries left for a start whose client no longer answers: the first request that waits its
// whole bound in vain ends the settling (the entries stay for the next), instead of every entry
// being tried three times, each try another whole wait (with the client's default seven
// seconds, 42 s for two cards before the start could even say the client is down).
TEST_F(TrocaArquivos, AStartAgainstASilentClientWaitsOnceForItsEntries) {
  // Run with the receipt open and with the printer free, because the printer state decides how
  // leftover entries are settled, while the number of waits must stay small in both.
  for (const char* estado : {"V", "L"}) {
    SCOPED_TRACE(std::string("printer state ") + estado);
    {
      // Lives in an inner scope, so this client is gone before the restart and the silent one
      // takes over its folders.
      auto cliente = Cliente(GP(gpTefDial), R"({"CRT": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "111"}}})");
      ASSERT_TRUE(cliente->Inicia());
      AbreVendaDeDoisCartoes();
      ASSERT_TRUE(tef->CRT(60_pdv, "01"));
      ASSERT_TRUE(tef->CRT(40_pdv, "02"));
      ASSERT_EQ(Backups().size(), 2u);
    }
    // Drops the pending answers held in memory but keeps the two backup files, which the next
    // Inicializar finds as leftover entries.
    TearDown();
    SetUp();
    Estado = estado;
    auto mudo = Cliente(GP(gpTefDial), R"({"*": {"sts": "nunca"}})");
    ASSERT_TRUE(mudo->Inicia());
    tef->SetEsperaSTS(1);
    tef->SetAutoAtivarGP(false);
    Log.clear();
    EXPECT_ANY_THROW(tef->Inicializar(gpTefDial));
    size_t esperas = 0;
    for (auto p = Log.find("Fim da Espera de: "); p != std::string::npos; p = Log.find("Fim da Espera de: ", p + 1))
      ++esperas;
    // Two waits leave room for one failed settling request and one failed activity check. Three
    // tries for each of the two entries would exceed it.
    EXPECT_LE(esperas, 2u) << Log;
    EXPECT_EQ(Backups().size(), 2u) << "the entries stay for the next settling";
    mudo.reset();
    // The second printer state prepares its own two entries, so those left by the first are
    // removed.
    for (const auto& f : Backups()) fs::remove(fs::path(tef->PathBackup()) / f);
    TearDown();
    SetUp();
  }
}

TEST_F(TrocaArquivos, RequestNumbersDoNotRepeatAfterARestart) {
  auto cliente = Cliente(GP(gpTefDial));
  ASSERT_TRUE(cliente->Inicia());
  // The rounds follow one another so quickly that they can fall within the same second. A count
  // taken from the clock alone would then repeat.
  for (int reinicio = 0; reinicio < 3; ++reinicio) {
    // A new gateway object: its count starts again from the seconds since midnight.
    tef->DefinirGateway(std::make_shared<TZUZiTEFDClassTXT>(*tef, InfoGP(gpTefDial)));
    tef->Inicializar(gpTefDial);
    tef->ATV(gpTefDial);
  }
  const auto ids = cliente->Cabecalhos("001-000");
  // Three rounds of two checks, the one sent by Inicializar and the explicit ATV. The exact count
  // makes sure the uniqueness test below covers them all.
  ASSERT_EQ(ids.size(), 6u) << ::testing::PrintToString(ids);
  std::set<std::string> unicos(ids.begin(), ids.end());
  EXPECT_EQ(unicos.size(), ids.size()) << ::testing::PrintToString(ids);
}

// A cancellation's receipt printed while a sale is open: freeing the printer cancels the
// sale's pending transactions, but the cancellation itself is confirmed once printed, never
// undone.
TEST_F(TrocaArquivos, APrintedCancellationIsConfirmedNotUndone) {
  auto& gp = GP(gpTefDial);
  auto cliente = Cliente(gp, R"({"CNC": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "777777",
      "027-000": "FC", "028-000": "1", "029-001": "\"CANCELAMENTO\""}}})");
  ASSERT_TRUE(cliente->Inicia());
  tef->Inicializar(gpTefDial);
  // As the service does: cancelling the receipt cancels the sale's pending transactions.
  tef->OnComandaECF = [this](TZUZiTEFDOperacaoECF op, TZUZiTEFDResp&, int& resultado) {
    Eventos.push_back("ECF " + std::string(NomeEnumTEF(op)));
    if (op == opeCancelaCupom) {
      tef->CancelarTransacoesPendentes();
      Estado = "L";
    }
    resultado = 1;
  };
  // Set after Inicializar, so the start sees a free printer and just the cancellation meets an
  // open receipt.
  Estado = "V";
  const size_t antes = cliente->Cabecalhos().size();
  EXPECT_TRUE(tef->CNC("REDE", "555", platform::Now(), 10_pdv));
  // CNF with the cancellation's own NSU and no NCN: the cancelled transaction is 555, the CNC's
  // approval is 777777.
  EXPECT_EQ(SemATV(cliente->Cabecalhos("012-000"), antes), (Linhas{"CNC 555", "CNF 777777"}));
  EXPECT_EQ(Backups(), Linhas{});
  // The "(backup)" suffix shows that the entry still existed during printing, so a crash at that
  // point would have left something to settle.
  EXPECT_NE(std::find(Eventos.begin(), Eventos.end(), "Via trGerencial 1 CANCELAMENTO (backup)"), Eventos.end())
      << ::testing::PrintToString(Eventos);
}

// Settled before its receipt (the service's way), an approved cancellation whose confirmation
// the client never acknowledges was told to the POS as done: it is not dropped, left for the
// client to undo, but kept as an entry of its own that the next start confirms, whatever the
// sale it ran in does meanwhile.
TEST_F(TrocaArquivos, ACancellationWhoseConfirmationIsNotAcknowledgedIsConfirmedAtTheNextStart) {
  auto& gp = GP(gpTefDial);
  tef->ConfirmarAntesDosComprovantes = true;
  tef->ControleDePendenciaExternoNaInicializacao = true;
  tef->SetEsperaSTS(1);
  {
    // The script answers the CNC normally and withholds the status for the CNF alone, so the
    // confirmation is received but not acknowledged.
    auto cliente = Cliente(gp, R"({"CNC": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "777777",
        "027-000": "FC", "028-000": "1", "029-001": "\"CANCELAMENTO\""}}, "CNF": {"sts": "nunca"}})");
    ASSERT_TRUE(cliente->Inicia());
    tef->Inicializar(gpTefDial);
    const size_t antes = cliente->Cabecalhos().size();
    tef->CNC("REDE", "555", platform::Now(), 10_pdv);
    // The client records requests it does not acknowledge, which is why the CNF is listed here
    // although the component saw no status for it.
    EXPECT_EQ(SemATV(cliente->Cabecalhos("012-000"), antes), (Linhas{"CNC 555", "CNF 777777"}));
    ASSERT_EQ(Backups().size(), 1u) << "the approved cancellation is kept for its confirmation";
  }
  // A client without special instructions, which acknowledges the repeated CNF.
  auto cliente = Cliente(gp);
  ASSERT_TRUE(cliente->Inicia());
  // A new gateway object takes the place of the old one, as after a restart; what it knows of the
  // cancellation comes from the entry kept before.
  tef->DefinirGateway(std::make_shared<TZUZiTEFDClassTXT>(*tef, InfoGP(gpTefDial)));
  const size_t antes = cliente->Cabecalhos().size();
  tef->Inicializar(gpTefDial);
  EXPECT_EQ(SemATV(cliente->Cabecalhos("012-000"), antes), (Linhas{"CNF 777777"}));
  EXPECT_EQ(Backups(), Linhas{});
}

// An approval whose amount is not whole cents is undone and the payment fails with the reason.
TEST_F(TrocaArquivos, AnApprovalWithANonsenseAmountIsUndone) {
  auto& gp = GP(gpTefDial);
  auto cliente = Cliente(gp);
  ASSERT_TRUE(cliente->Inicia());
  Estado = "V";
  tef->Inicializar(gpTefDial);
  // Letters, a sign, a decimal comma, a number too large for 64 bits, a hexadecimal prefix and a
  // blank. A lenient conversion could turn several of them into a wrong amount, for instance
  // "12,50" into 12 cents.
  for (const std::string valor : {"ABC", "-5000", "12,50", "99999999999999999999", "0x10", " "}) {
    cliente->Roteiro(R"({"CRT": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "555", "027-000": "F",
        "003-000": ")" + valor + "\"}}}");
    const size_t antes = cliente->Cabecalhos().size();
    // Builds the value as the message must show it: trimmed, and cut to 20 characters with "..."
    // when longer. The blank value therefore appears as empty quotes.
    const std::string mostrado = platform::Trim(valor).size() > 20 ? platform::Trim(valor).substr(0, 20) + "..."
                                                                   : platform::Trim(valor);
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef->CRT(10_pdv, "01"); }),
              "Resposta inválida do Gerenciador Padrão TEF_DIAL: valor \"" + mostrado +
                  "\" não é um valor em centavos. Transação desfeita.")
        << valor;
    // The client had approved the transaction, so raising the error is not enough: the NCN must
    // reach it as well.
    EXPECT_EQ(SemATV(cliente->Cabecalhos("012-000"), antes), (Linhas{"CRT", "NCN 555"})) << valor;
    EXPECT_EQ(tef->RespostasPendentes().Count(), 0);
    EXPECT_EQ(Backups(), Linhas{});
    EXPECT_FALSE(fs::exists(gp.ArqResp()));
  }
  EXPECT_NE(Log.find("valor inválido na resposta (003-000): \"ABC\"; transação desfeita (NCN)"), std::string::npos);
}

// A pending card answer of NSU 10 × n and 10,00 × n with its backup file.
struct TPendente {
  const char* indice;
  // Position in the payment order. 999 sends the copy to a management report instead of a linked
  // receipt.
  int ordem;
  Linhas via1, via2;
  const char* operador = "";
  const char* cliente = "";
};

// Ordens 3, 0, 999 and 1 belong to answers 1 to 4, so printing goes 02 (20,00), 04 (40,00), 01
// (10,00) and then the management report, while confirmations keep the list order, 10 to 40. Two
// answers with the same index and order share a receipt of 30,00. When a copy fails and the
// operator declines a retry, an already confirmed card stays confirmed; an unconfirmed one is
// undone with the receipt.
TEST_F(TrocaArquivos, PendingAnswersArePrintedByPaymentOrderThenConfirmedOrUndone) {
  struct Caso {
    const char* nome;
    std::vector<TPendente> pendentes;
    bool confirmarAntes;
    int viaComErro;
    Linhas eventos;
    Linhas pedidos;
  } casos[] = {
      {"ordens 3, 0, 999 e 1",
       {{"01", 3, {"A3"}, {}}, {"02", 0, {"A0"}, {}}, {"03", 999, {"A999"}, {}}, {"04", 1, {"A1"}, {}}},
       false, 0,
       {"Vinculado 02 20,00", "Via trVinculado 1 A0 (backup)", "ECF opePulaLinhas", "Msg opmDestaqueVia Destaque a 1ª Via",
        "ECF opeFechaVinculado", "Vinculado 04 40,00", "Via trVinculado 1 A1 (backup)", "ECF opeFechaVinculado",
        "Vinculado 01 10,00", "Via trVinculado 1 A3 (backup)", "ECF opePulaLinhas", "Msg opmDestaqueVia Destaque a 1ª Via",
        "ECF opeFechaVinculado", "ECF opeAbreGerencial", "Via trGerencial 1 A999 (backup)", "ECF opePulaLinhas",
        "Msg opmDestaqueVia Destaque a 1ª Via", "ECF opeFechaGerencial"},
       {"CNF 10", "CNF 20", "CNF 30", "CNF 40"}},
      {"duas vias de duas respostas",
       {{"01", 1, {"A1"}, {"B1"}}, {"01", 1, {"A2"}, {"B2"}}},
       false, 0,
       {"Vinculado 01 30,00", "Via trVinculado 1 A1 (backup)", "ECF opePulaLinhas", "Msg opmDestaqueVia Destaque a 1ª Via",
        "Via trVinculado 2 B1 (backup)", "ECF opePulaLinhas", "Msg opmDestaqueVia Destaque a 2ª Via",
        "Via trVinculado 1 A2 (backup)", "ECF opePulaLinhas", "Msg opmDestaqueVia Destaque a 1ª Via",
        "Via trVinculado 2 B2 (backup)", "ECF opeFechaVinculado"},
       {"CNF 10", "CNF 20"}},
      {"sem segunda via", {{"01", 1, {"A1"}, {}}}, false, 0,
       {"Vinculado 01 10,00", "Via trVinculado 1 A1 (backup)", "ECF opeFechaVinculado"}, {"CNF 10"}},
      {"sem primeira via", {{"01", 1, {}, {"B1"}, "OPERADOR", "CLIENTE"}}, false, 0,
       {"Msg opmOK OPERADOR\r\n\r\nCLIENTE"}, {"CNF 10"}},
      {"desistência depois de confirmar", {{"01", 1, {"A1"}, {}}}, true, 1,
       {"Vinculado 01 10,00", "Via trVinculado 1 A1 (backup)", "Msg opmYesNo Erro na impressão.\r\nDeseja tentar novamente ?"},
       {"CNF 10"}},
      {"desistência sem confirmar", {{"01", 1, {"A1"}, {}}}, false, 1,
       {"Vinculado 01 10,00", "Via trVinculado 1 A1 (backup)", "Msg opmYesNo Erro na impressão.\r\nDeseja tentar novamente ?",
        "ECF opeCancelaCupom", "Msg opmOK Última Transação TEF foi cancelada\r\n\r\nRede: REDE\r\nNSU: 10\r\nValor: 10,00"},
       {"NCN 10"}},
  };
  auto& gp = GP(gpTefDial);
  auto cliente = Cliente(gp);
  ASSERT_TRUE(cliente->Inicia());
  tef->Inicializar(gpTefDial);
  RespostaSimNao = 7;  // No
  for (const auto& c : casos) {
    int n = 0;
    for (const auto& p : c.pendentes) {
      // Numbers restart at 1 in each case. The second answer has ID 2, 2000 cents (20,00), NSU 20
      // and a backup ending in _002.
      ++n;
      auto resp = std::make_shared<TZUZiTEFDRespTXT>();
      for (const auto& [chave, valor] : std::vector<std::pair<std::string, std::string>>{
               {"000-000", "CRT"}, {"001-000", std::to_string(n)}, {"003-000", std::to_string(1000 * n)},
               {"009-000", "0"}, {"010-000", "REDE"}, {"012-000", std::to_string(10 * n)}, {"027-000", "F"},
               {"999-999", "0"}})
        resp->Conteudo.GravaInformacao(chave, valor);
      // Fills the properties from the raw fields. It comes before the assignments below, which
      // replace the index, order and copies with the case's own.
      resp->ConteudoToProperty();
      resp->TipoGP = gpTefDial;
      resp->SetIndiceFPG_ECF(p.indice);
      resp->SetOrdemPagamento(p.ordem);
      resp->ImagemComprovante1aVia = p.via1;
      resp->ImagemComprovante2aVia = p.via2;
      resp->TextoEspecialOperador = p.operador;
      resp->TextoEspecialCliente = p.cliente;
      const std::string backup = tef->PathBackup() + "/ZUZi_TEF_DIAL_00" + std::to_string(n) + ".tef";
      // The file is written before its path is handed to the answer, so settling has a real file
      // to remove.
      resp->Conteudo.GravarArquivo(backup);
      resp->SetArqBackup(backup);
      tef->RespostasPendentes().Add(resp);
    }
    tef->ConfirmarAntesDosComprovantes = c.confirmarAntes;
    ViaComErro = c.viaComErro;
    Eventos.clear();
    const auto antes = cliente->Cabecalhos().size();
    // Settles the list as well as printing it: by its return each card is confirmed or undone,
    // with its file gone and the list empty.
    tef->ImprimirTransacoesPendentes();
    EXPECT_EQ(Eventos, c.eventos) << c.nome;
    EXPECT_EQ(SemATV(cliente->Cabecalhos("012-000"), antes), c.pedidos) << c.nome;
    EXPECT_EQ(Backups(), Linhas{}) << c.nome;
    EXPECT_EQ(tef->RespostasPendentes().Count(), 0) << c.nome;
  }
}

TEST_F(TrocaArquivos, EveryIntposGatewayUsesItsOwnFilesAndProgram) {
  struct Caso {
    TZUZiTEFDTipo tipo;
    const char* arqReq;
    const char* arqResp;
    const char* programa;
  } literais[] = {
      {gpTefDial, "c/TEF_DIAL/req/intpos.001", "c/TEF_DIAL/resp/intpos.001", "c/TEF_DIAL/tef_dial.exe"},
      {gpHiperTef, "c/HiperTEF/req/IntPos.001", "c/HiperTEF/resp/IntPos.001", "c/HiperTEF/HiperTEF.exe"},
      {gpConvCard, "c/ger_convenio/tx/crtsol.001", "c/ger_convenio/rx/crtsol.001", "c/ger_convcard/convcard.exe"},
      {gpTefAuttar, "c/Auttar_TefIP/req/intpos.001", "c/Auttar_TefIP/resp/intpos.001",
       "c/Arquivos (x86)/Auttar/IntegradorTEF-IP.exe"},
  };
  for (const auto& c : literais) {
    EXPECT_EQ(GP(c.tipo).ArqReq(), raiz / c.arqReq);
    EXPECT_EQ(GP(c.tipo).ArqResp(), raiz / c.arqResp);
    EXPECT_EQ(GP(c.tipo).GPExeName(), raiz / c.programa);
  }
  // The temporary file lies in the same folder as the request, so the rename stays within one file
  // system and can be atomic.
  EXPECT_EQ(GP(gpHiperTef).ArqTemp(), raiz / "c/HiperTEF/req/IntPos.tmp");

  Linhas nomes;
  for (const auto& info : kGatewaysTEF) {
    if (!info.TrocaArquivos() || info.Tipo == gpPayGo) continue;
    nomes.push_back(std::string(info.Nome));
    auto& gp = GP(info.Tipo);
    EXPECT_EQ(gp.Name, info.Nome);
    EXPECT_TRUE(gp.ArqSTS().starts_with(raiz / "c/")) << info.Nome;
    auto cliente = Cliente(gp, R"({"ADM": {"campos": {"009-000": "0"}}})");
    ASSERT_TRUE(cliente->Inicia()) << info.Nome;
    tef->Inicializar(info.Tipo);
    EXPECT_TRUE(tef->ADM(info.Tipo)) << info.Nome;
    // One check from Inicializar, then the ADM with its own. A request sent to another gateway's
    // folders would be missing here.
    EXPECT_EQ(cliente->Cabecalhos(), (Linhas{"ATV", "ATV", "ADM"})) << info.Nome;
    tef->DesInicializar(info.Tipo);
  }
  // Keeps the loop from passing with gateways silently left out. A new file-exchange gateway in
  // the table means updating this number.
  EXPECT_EQ(nomes.size(), 14u);
}

TEST_F(TrocaArquivos, ScopeGetcardIdentifiesItselfAndChoosesCopiesAndBackups) {
  // capacidades is not read by the checks; pedidos carries the expected values of field 706-000. A
  // CNF has no such field, so it is listed without a number. In the answers, 737-000 = 2 leads to
  // copy 2 alone being printed, and 729-000 = 1 to neither a backup nor a CNF.
  struct Caso {
    const char* nome;
    bool autoEfetuar, viaReduzida;
    const char* campos;
    std::string capacidades;
    Linhas eventos;
    Linhas pedidos;
  } casos[] = {
      {"sem pagamento automático", false, true, R"({"009-000": "0"})", "ADM 31", {}, {"ADM 31"}},
      {"com pagamento automático", true, false, R"({"009-000": "0"})", "ADM 0", {}, {"ADM 0"}},
      {"só a via da loja", false, false,
       R"({"009-000": "0", "012-000": "5", "028-000": "1", "029-001": "\"LOJA\"", "737-000": "2", "729-000": "2"})",
       "ADM 12", {"ECF opeAbreGerencial", "Via trGerencial 2 LOJA (backup)", "ECF opeFechaGerencial"}, {"ADM 12", "CNF"}},
      {"sem confirmação", false, false,
       R"({"009-000": "0", "012-000": "5", "028-000": "1", "029-001": "\"VIA\"", "729-000": "1"})", "ADM 12",
       {"ECF opeAbreGerencial", "Via trGerencial 1 VIA", "ECF opePulaLinhas", "Msg opmDestaqueVia Destaque a 2ª Via",
        "Via trGerencial 2 VIA", "ECF opeFechaGerencial"},
       {"ADM 12"}},
  };
  auto& gp = GP(gpTefDialScopeGetcard);
  tef->SuportaSaque = tef->SuportaDesconto = true;
  for (const auto& c : casos) {
    auto cliente = Cliente(gp, std::string(R"({"ADM": {"campos": )") + c.campos + "}}");
    ASSERT_TRUE(cliente->Inicia());
    tef->SetAutoEfetuarPagamento(c.autoEfetuar);
    tef->ImprimirViaClienteReduzida = c.viaReduzida;
    // Takes effect from this case on, as nothing switches both back, so the last case depends on
    // it too: keep the order. Together with the reduced copy being off, it gives 12.
    if (std::string(c.nome) == "só a via da loja") tef->SuportaSaque = tef->SuportaDesconto = false;
    tef->Inicializar(gpTefDialScopeGetcard);
    Eventos.clear();
    EXPECT_TRUE(tef->ADM(gpTefDialScopeGetcard)) << c.nome;
    EXPECT_EQ(Eventos, c.eventos) << c.nome;
    EXPECT_EQ(SemATV(cliente->Cabecalhos("706-000")), c.pedidos) << c.nome;
    // The first entry after the checks is the ADM. Later ones, such as a CNF, are not compared.
    EXPECT_EQ(SemATV(cliente->Cabecalhos("733-000"))[0], "ADM 210") << c.nome;
    tef->DesInicializar(gpTefDialScopeGetcard);
  }
}

TEST_F(TrocaArquivos, AuttarMarksASecondCardAndElginPaysByPix) {
  Estado = "V";
  tef->SetAutoFinalizarCupom(false);
  // "*" approves any header, so the same script answers the CRT of one gateway and the PIX of the
  // other.
  const char* aprovada = R"({"*": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "7", "027-000": "F"}}})";
  auto auttar = Cliente(GP(gpTefAuttar), aprovada);
  ASSERT_TRUE(auttar->Inicia());
  tef->Inicializar(gpTefAuttar);
  ASSERT_TRUE(tef->CRT(10_pdv, "01"));
  ASSERT_TRUE(tef->CRT(10_pdv, "01"));
  // The first card goes without field 099-000, and the second carries 1 in it.
  EXPECT_EQ(SemATV(auttar->Cabecalhos("099-000")), (Linhas{"CRT", "CRT 1"}));
  // Removes the two Auttar cards, so that the count of 2 at the end covers the Pix payments alone.
  tef->RespostasPendentes().Clear();

  auto elgin = Cliente(GP(gpTefElgin), aprovada);
  ASSERT_TRUE(elgin->Inicia());
  tef->SetMultiplosCartoes(true);
  tef->Inicializar(gpTefElgin);
  // PIX belongs to the derived Elgin gateway, hence the second cast.
  auto& gp = dynamic_cast<TZUZiTEFDElgin&>(GP(gpTefElgin));
  ASSERT_TRUE(gp.PIX("05", "123", 0, 15_pdv));
  // Paid and pending, but no confirmation of earlier cards goes before it.
  ASSERT_TRUE(gp.PIX("05", "124", 0, 15_pdv));
  EXPECT_EQ(SemATV(elgin->Cabecalhos("003-000")), (Linhas{"PIX 1500", "PIX 1500"}));
  EXPECT_EQ(tef->RespostasPendentes().Count(), 2);
}

TEST_F(TrocaArquivos, PayGoTellsWhatTheAutomationDoesAndFallsBackToTheDialFolders) {
  auto& gp = GP(gpPayGo);
  EXPECT_EQ(gp.ArqReq(), raiz / "c/PAYGO/REQ/intpos.001");
  // PayGo's own folders come with no default program, which is what the last part of this test
  // relies on.
  EXPECT_EQ(gp.GPExeName(), "");
  gp.SetGPExeName("C:\\PAYGO\\cliente");
  // With automatic payment, withdrawal alone gives 5 and discount alone 6, while both together and
  // neither give the same 4. Without automatic payment, both give 143.
  struct Caso {
    bool autoEfetuar, saque, desconto;
    const char* pedido;
  } casos[] = {
      {true, true, false, "ADM 5"}, {true, false, true, "ADM 6"}, {true, true, true, "ADM 4"},
      {true, false, false, "ADM 4"}, {false, true, true, "ADM 143"},
  };
  for (const auto& c : casos) {
    auto cliente = Cliente(gp, R"({"ADM": {"campos": {"009-000": "0"}}})");
    ASSERT_TRUE(cliente->Inicia());
    tef->SetAutoEfetuarPagamento(c.autoEfetuar);
    tef->SuportaSaque = c.saque;
    tef->SuportaDesconto = c.desconto;
    tef->ImprimirViaClienteReduzida = false;
    tef->Inicializar(gpPayGo);
    EXPECT_TRUE(tef->ADM(gpPayGo));
    EXPECT_EQ(SemATV(cliente->Cabecalhos("706-000")), Linhas{c.pedido});
    EXPECT_EQ(SemATV(cliente->Cabecalhos("725-000")), Linhas{"ADM ZUZiTEFDPayGo 1.0.2"});
    tef->DesInicializar(gpPayGo);
  }
  // Deletes the PayGo folders used so far, so that the next component finds none of them.
  fs::remove_all(raiz / "c");

  // Only the dial client's folders: its files and program.
  SetUp();
  {
    // The client is built on the dial gateway and listens in its folders, while the component is
    // started as PayGo. That it receives the ADM proves the fallback.
    auto dial = Cliente(GP(gpTefDial), R"({"ADM": {"campos": {"009-000": "0"}}})");
    ASSERT_TRUE(dial->Inicia());
    tef->Inicializar(gpPayGo);
    EXPECT_TRUE(tef->ADM(gpPayGo));
    EXPECT_EQ(SemATV(dial->Cabecalhos("733-000")), Linhas{"ADM 225"});
  }
  // The fallback replaces the request, status and program paths together. A partial change would
  // write where no client looks.
  EXPECT_EQ(GP(gpPayGo).ArqReq(), raiz / "c/TEF_DIAL/req/intpos.001");
  EXPECT_EQ(GP(gpPayGo).ArqSTS(), raiz / "c/TEF_DIAL/resp/intpos.sts");
  EXPECT_EQ(GP(gpPayGo).GPExeName(), raiz / "c/TEF_DIAL/tef_dial.exe");
  fs::remove_all(raiz / "c");

  // Neither: the PayGo files stay and no program can be started.
  SetUp();
  // Keeps the status wait at 1 s, as no client runs in this part.
  tef->SetEsperaSTS(1);
  tef->SetAutoAtivarGP(true);
  Eventos.clear();
  // With activation on, the operator message comes first. The missing program name then stops the
  // start, and the PayGo paths stay in place.
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef->Inicializar(gpPayGo); }),
            "Nome do executável do Gerenciador Padrão não definido");
  EXPECT_EQ(Eventos, Linhas{"Msg opmOK O Gerenciador Padrão não está ativo e será ativado automaticamente!"});
  EXPECT_EQ(GP(gpPayGo).ArqReq(), raiz / "c/PAYGO/REQ/intpos.001");
}

TEST_F(TrocaArquivos, PayGoConfirmsOnlyWhatItsClientAsksAndMasksTheCardNumber) {
  auto& gp = GP(gpPayGo);
  gp.SetGPExeName("C:\\PAYGO\\cliente");
  gp.LogDebug = true;
  // confirmacao is sent as field 729-000: "1" needs no confirmation, so no backup is kept while
  // printing, and "2" asks for one, which gives a backup and a CNF.
  struct Caso {
    const char* confirmacao;
    bool backup;
    Linhas pedidos;
  } casos[] = {{"1", false, {"ADM"}}, {"2", true, {"ADM", "CNF"}}};
  for (const auto& c : casos) {
    auto cliente = Cliente(gp, std::string(R"({"ADM": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "7",
        "027-000": "F", "028-000": "1", "029-001": "\"VIA\"", "740-000": "4111111111111112", "729-000": ")") +
                                   c.confirmacao + R"("}}})");
    ASSERT_TRUE(cliente->Inicia());
    tef->Inicializar(gpPayGo);
    Eventos.clear();
    Log.clear();
    EXPECT_TRUE(tef->ADM(gpPayGo));
    // Stops the case before index 1 is read from a list that is too short.
    ASSERT_GE(Eventos.size(), 2u);
    EXPECT_EQ(Eventos[1], std::string("Via trGerencial 1 VIA") + (c.backup ? " (backup)" : "")) << c.confirmacao;
    EXPECT_EQ(SemATV(cliente->Cabecalhos()), c.pedidos) << c.confirmacao;
    EXPECT_EQ(Log.find("4111111111111112"), std::string::npos) << Log;
    // The first six and last four digits stay and the middle six become asterisks, so the 16
    // characters keep their length.
    EXPECT_NE(Log.find("740-000 = 411111******1112"), std::string::npos) << Log;
    tef->DesInicializar(gpPayGo);
  }

  // The receipt stamp goes with the requests that name a transaction, the version with
  // those that start one.
  auto cliente = Cliente(gp);
  ASSERT_TRUE(cliente->Inicia());
  tef->Inicializar(gpPayGo);
  // Builds the requests directly, without an operation around them, and gives each the same stamp.
  // Which headers write it is then the gateway's choice.
  for (const char* cabecalho : {"CNF", "NCN", "CRT", "ATV"}) {
    gp.IniciarRequisicao(cabecalho);
    gp.Req().SetDataHoraTransacaoComprovante(platform::EncodeDate(2026, 1, 26) + platform::EncodeTime(10, 11, 12));
    gp.FinalizarRequisicao();
  }
  // 2026-01-26 10:11:12 becomes 260126101112, two digits per part. SemATV drops just a bare "ATV",
  // so a stamped check would remain in the list and fail the comparison.
  EXPECT_EQ(SemATV(cliente->Cabecalhos("717-000"), 2),
            (Linhas{"CNF 260126101112", "NCN 260126101112", "CRT 260126101112"}));
  // CNF and NCN refer to an existing transaction and go without the version; the CRT starts one
  // and carries both the stamp and the version.
  EXPECT_EQ(SemATV(cliente->Cabecalhos("725-000"), 2), (Linhas{"CNF", "NCN", "CRT ZUZiTEFDPayGo 1.0.2"}));
}

}  // namespace
}  // namespace vx::payment
