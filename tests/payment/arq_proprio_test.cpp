// The Banese and TicketCar gateways against the scripted client program on a scratch drive C:,
// with every fiscal printer and operator event noted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/settings/format_settings.h"
#include "payment/cliente_intpos.h"
#include "payment/gateways/banese/tefd_banese.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/ticketcar/tefd_ticketcar.h"
#include "payment/gateways/valor_tef.h"
#include "payment/tefd.h"
#include "support/decimal_pdv.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using namespace gateways;
namespace fs = std::filesystem;
using LinhasAP = std::vector<std::string>;

// Builds a component on scratch folders and turns its callbacks into text: messages and printer
// steps go to Eventos, settled payments to Confirmadas, log lines to Log. A scripted client
// program stands at the other end of the gateway's request, status and answer files, so a test can
// check both what was asked and what the application was told.
class ArqProprio : public ::testing::Test {
 protected:
  void SetUp() override { CriaTEF(); }
  // A new component on the same folders, as after a restart of the service.
  void CriaTEF() {
    // The new component is constructed before the old one is destroyed by the assignment. Handlers
    // and gateway settings belong to the component, so what a test set on the former one is lost
    // and must be set again.
    tef = std::make_unique<TZUZiTEFD>();
    tef->SetPathBackup(raiz / "backup");
    tef->SetEsperaSleep(10);
    // Messages that only clear the display are left out, which lets tests compare Eventos with a
    // complete list. Yes/no questions are answered with No.
    tef->OnExibeMsg = [this](TZUZiTEFDOperacaoMensagem op, const std::string& msg, int& resultado) {
      if (op != opmRemoverMsgCliente && op != opmRemoverMsgOperador)
        Eventos.push_back("Msg " + std::string(NomeEnumTEF(op)) + " " + msg);
      if (op == opmYesNo) resultado = mrNo;
    };
    // The printer step is noted and answered with 1, so the operation goes on as if the printer
    // had obeyed.
    tef->OnComandaECF = [this](TZUZiTEFDOperacaoECF op, TZUZiTEFDResp&, int& resultado) {
      Eventos.push_back("ECF " + std::string(NomeEnumTEF(op)));
      resultado = 1;
    };
    tef->OnComandaECFAbreVinculado = [](const std::string&, const std::string&, const platform::Decimal&,
                                       int& r) { r = 1; };
    // The entry holds the report type, copy number, number of lines and first line: "Via
    // trGerencial 1 1 OK" is copy one of a report with the single line OK.
    tef->OnComandaECFImprimeVia = [this](TZUZiTEFDTipoRelatorio tipo, int via, const LinhasAP& linhas, int& r) {
      Eventos.push_back("Via " + std::string(NomeEnumTEF(tipo)) + " " + std::to_string(via) + " " +
                        std::to_string(linhas.size()) + " " + (linhas.empty() ? "" : linhas[0]));
      r = 1;
    };
    // Estado is the printer state the test wants reported, changed to "L" before the
    // administrative functions that print a report. The subtotal, written with a decimal comma, is
    // above each amount paid in these tests.
    tef->OnInfoECF = [this](TZUZiTEFDInfoECF pergunta, std::string& resposta) {
      resposta = pergunta == ineEstadoECF ? Estado : pergunta == ineSubTotal ? "100,00" : "0";
    };
    // Marks the line as handled and keeps it in Log, where tests look for the phrases that tell
    // which path was taken.
    tef->OnGravarLog = [this](TZUZiTEFDTipo, const std::string& texto, bool& tratado) {
      Log += texto + "\n";
      tratado = true;
    };
    // Runs when pending payments are confirmed and writes NSU, value and first receipt line with
    // spaces between them. The late-approval test takes this text apart again, so the order
    // matters.
    tef->OnDepoisConfirmarTransacoes = [this](TZUZiTEFDRespostasPendentes& lista) {
      for (int i = 0; i < lista.Count(); ++i)
        Confirmadas.push_back(lista.Objects(i)->NSU + " " + gateways::TextoValorTEF(lista.Objects(i)->ValorTotal) +
                              " " + (lista.Objects(i)->ImagemComprovante1aVia.empty()
                                         ? ""
                                         : lista.Objects(i)->ImagemComprovante1aVia.front()));
    };
    banese().EsperaConfirmacao[0] = 20;
    banese().EsperaConfirmacao[1] = 200;
    banese().EsperaConfirmacao[2] = 20;
  }

  // A cast to a reference throws std::bad_cast if the gateway is of another class. The reference
  // belongs to the current component and must not be kept across CriaTEF.
  TZUZiTEFDBanese& banese() { return dynamic_cast<TZUZiTEFDBanese&>(*tef->Gateway(gpBanese)); }
  TZUZiTEFDTicketCar& ticketcar() { return dynamic_cast<TZUZiTEFDTicketCar&>(*tef->Gateway(gpTicketCar)); }
  // The Banese client, running on its folders (the system never starts it).
  std::unique_ptr<test::TClienteIntpos> ClienteBanese(const std::string& pRoteiro) {
    // The file paths are taken from the gateway itself, so client and gateway look at the same
    // places. The script is JSON that maps a request's command to the answer to give.
    auto& gp = banese();
    auto cliente = std::make_unique<test::TClienteIntpos>(
        VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py",
        test::TArquivosCliente{raiz / "c/bcard/cliente.py", gp.ArqReq(), gp.ArqResp(), gp.ArqSTS(), gp.ArqTemp(),
                               "banese"},
        pRoteiro);
    EXPECT_TRUE(cliente->Inicia());
    return cliente;
  }
  // The TicketCar client at its program path, started by the gateway for each request.
  std::unique_ptr<test::TClienteIntpos> ClienteTicketCar(const std::string& pRoteiro) {
    auto& gp = ticketcar();
    return std::make_unique<test::TClienteIntpos>(
        VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py",
        test::TArquivosCliente{gp.GPExeName(), gp.ArqReq(), gp.ArqResp(), gp.ArqSTS(), gp.ArqTemp(), "ticketcar"},
        pRoteiro);
  }
  // The index must be below Count, which is why callers assert the count first.
  std::shared_ptr<TZUZiTEFResp> Pendente(int i) { return tef->RespostasPendentes().Objects(i); }

  // raiz comes first because the drive setting is built from it; tef is declared after both, so it
  // is destroyed while the folder and the environment variable are still in place.
  test::TempDir raiz;
  test::ScopedEnv unidade{"VEXOLL_UNIDADE_C", raiz / "c"};
  std::unique_ptr<TZUZiTEFD> tef;
  LinhasAP Eventos, Confirmadas;
  std::string Estado = "V";
  std::string Log;
};

// Compares whole entries, not parts of them, so the text looked for must include its prefix, such
// as "Msg opmOK ".
bool ContemAP(const LinhasAP& pLista, const std::string& pItem) {
  return std::find(pLista.begin(), pLista.end(), pItem) != pLista.end();
}

TEST_F(ArqProprio, BanesePaymentsAskOneLineAndARefusalShowsTheClientsText) {
  // 85 characters: two full lines of 40 and a rest of 5, to show where the receipt is broken.
  const std::string recibo = std::string(40, 'A') + std::string(40, 'B') + "CCCCC";
  auto cliente = ClienteBanese(R"({"C": {"codigo": "05", "texto": "CARTAO RECUSADO"}})");
  tef->Inicializar(gpBanese);
  EXPECT_FALSE(tef->CRT(1.5_pdv, "01", "123"));
  // The amount follows the C as cents in twelve digits: 1.50 becomes 000000000150.
  EXPECT_EQ(cliente->TextoPedidos(), "SP0001TTTTC000000000150\r\n----\n");
  EXPECT_TRUE(ContemAP(Eventos, "Msg opmOK CARTAO RECUSADO")) << ::testing::PrintToString(Eventos);
  // A refusal leaves neither answer nor request on disk and nothing pending.
  EXPECT_FALSE(fs::exists(banese().ArqResp()));
  EXPECT_FALSE(fs::exists(banese().ArqReq()));
  EXPECT_EQ(tef->RespostasPendentes().Count(), 0);

  // Changes the answers of the running client; the requests it has already recorded stay in its
  // list.
  cliente->Roteiro(R"({"C": {"codigo": "00", "texto": ")" + recibo + R"("}})");
  EXPECT_TRUE(tef->CRT(12.34_pdv, "01", "123"));
  // The list spans both payments. There is a single CF line, after the approved payment, so the
  // refusal was not followed by a confirmation.
  EXPECT_EQ(cliente->Pedidos(), (std::vector<LinhasAP>{{"SP0001TTTTC000000000150"}, {"SP0001TTTTC000000001234"},
                                                      {"CF0000TTTT00"}}));
  ASSERT_EQ(tef->RespostasPendentes().Count(), 1);
  const auto resp = Pendente(0);
  ASSERT_NE(dynamic_cast<TZUZiTEFDRespBanese*>(resp.get()), nullptr);
  // The 85 characters are cut at every 40th, giving lines of 40, 40 and 5.
  EXPECT_EQ(resp->ImagemComprovante1aVia, (LinhasAP{std::string(40, 'A'), std::string(40, 'B'), "CCCCC"}));
  EXPECT_EQ(resp->ImagemComprovante2aVia, resp->ImagemComprovante1aVia);
  EXPECT_EQ(resp->ValorTotal, Pdv(12.34));
  EXPECT_EQ(resp->Header, "CRT");
  EXPECT_EQ(resp->DocumentoVinculado, "123");
  EXPECT_EQ(resp->NSU.size(), 6u);
  EXPECT_EQ(resp->TextoEspecialOperador, "IMPRIMINDO...");
  // The reprint copy keeps the answer in the client's form: the receipt stands unbroken after 24
  // zeros and ends with one CRLF.
  EXPECT_EQ(test::ReadFile(raiz / "c/bcard/resposta.txt"), std::string(18, '0') + "000000" + recibo + "\r\n");
  EXPECT_FALSE(fs::exists(banese().ArqSTS()));
  EXPECT_FALSE(fs::exists(banese().ArqResp()));
  EXPECT_EQ(tef->Gateway(gpBanese)->ArquivosBackup().size(), 1u);

  // A cancellation goes through the client's own administrative function only.
  EXPECT_FALSE(tef->CNC("", resp->NSU, 0, 12.34_pdv));
  EXPECT_FALSE(tef->CHQ(1_pdv, "01"));
  // Still three requests, so neither the cancellation nor the cheque query sent anything to the
  // client.
  EXPECT_EQ(cliente->Pedidos().size(), 3u);
}

// The copy of the last answer kept for reprints stays on disk after the sale: it holds no
// card number in full, and only the service's user reads it.
TEST_F(ArqProprio, BaneseReprintCopyKeepsNoFullCardNumber) {
  auto cliente = ClienteBanese(R"({"C": {"codigo": "00", "texto": "CARTAO 5078601234567890"}})");
  tef->Inicializar(gpBanese);
  EXPECT_TRUE(tef->CRT(12.34_pdv, "01", "123"));
  const std::string copia = test::ReadFile(raiz / "c/bcard/resposta.txt");
  // The two searches belong together: the full number must be gone, yet its first six digits must
  // remain, so an empty or missing receipt would not pass.
  EXPECT_EQ(copia.find("5078601234567890"), std::string::npos) << copia;
  EXPECT_NE(copia.find("CARTAO 507860"), std::string::npos) << copia;
  struct stat st {};
  // Stops the test on failure, since st would hold no file mode to compare.
  ASSERT_EQ(::stat((raiz / "c/bcard/resposta.txt").c_str(), &st), 0);
  // The mask drops the file type bits; 0600 is read and write for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A question whose file could not be put in the client's folder never reached the client:
// it is not awaited, and once the folder is back the next payment goes through.
TEST_F(ArqProprio, AQuestionThatWasNeverWrittenIsNotAwaited) {
  for (const auto tipo : {gpBanese, gpTicketCar}) {
    SCOPED_TRACE(tipo == gpBanese ? "Banese" : "TicketCar");
    // Each gateway starts with a fresh component, so settings and state of the previous turn do
    // not carry over.
    CriaTEF();
    auto cliente = tipo == gpBanese
                       ? ClienteBanese(R"({"C": {"codigo": "00", "texto": "RECIBO"}})")
                       : ClienteTicketCar(R"({"CRT": {"resposta": {"514-000": "1", "515-001": "|RECIBO|"}, "sts": {"517-000": "0"}}})");
    // The handler changes nothing, but it must be there: a TicketCar payment without it raises
    // before the request is written.
    ticketcar().OnObtemDadosVenda = [](int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                                       std::string&, std::string&, platform::Decimal&, platform::Decimal&, platform::Decimal&) {};
    tef->Inicializar(tipo);
    const fs::path pasta =
        fs::path(dynamic_cast<TZUZiTEFDClassArqProprio&>(*tef->Gateway(tipo)).ArqReq()).parent_path();
    ASSERT_FALSE(pasta.empty());
    // Moving the folder away makes writing the request fail, while the client and its script stay
    // as they are.
    fs::rename(pasta, pasta.string() + ".fora");
    EXPECT_ANY_THROW(tef->CRT(12.34_pdv, "01", "123"));
    fs::rename(pasta.string() + ".fora", pasta);
    EXPECT_TRUE(tef->CRT(12.34_pdv, "01", "123")) << Log;
    // Had the failed request been recorded as open, the second payment would first wait for its
    // answer and log this phrase.
    EXPECT_EQ(Log.find("Aguardando a resposta do cliente"), std::string::npos) << Log;
    // Drops the payment just approved, as the next turn's component is made on the same folders.
    tef->ApagarRespostasPendentes();
  }
}

TEST_F(ArqProprio, BaneseAdministrativeFunctionsFollowTheApplicationsChoice) {
  // The choice of function comes from the application, so without the handler there is nothing to
  // run and the call raises.
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef->ADM(gpBanese); }), "Evento \"OnObtemInformacao\" não programado");
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef->AtivarGP(gpBanese); }), "CliBanese não pode ser ativado localmente");
  int32_t item = 1;
  // Captures item by reference, so the test picks another function by assigning to it.
  banese().OnObtemInformacao = [&](int32_t& selecionado) { selecionado = item; };
  auto cliente = ClienteBanese(R"({"M": {"codigo": "00", "texto": "FECHAMENTO DO DIA"}})");
  tef->Inicializar(gpBanese);
  // Choice 1 reprints the last receipt. With no stored answer it ends in a message and a false
  // result, and the client is not asked.
  EXPECT_FALSE(tef->ADM());
  EXPECT_EQ(Eventos, LinhasAP{"Msg opmOK Não existe arquivo de resposta para imprimir"});
  EXPECT_TRUE(cliente->Pedidos().empty());

  Eventos.clear();
  // Choice 3 sends command M. Its text comes back as a report, which is printed between opening
  // and closing the printer's report mode.
  item = 3;
  Estado = "L";
  EXPECT_TRUE(tef->ADM());
  EXPECT_EQ(cliente->Pedidos(), (std::vector<LinhasAP>{{"SP0001TTTTM"}}));
  EXPECT_EQ(Eventos, (LinhasAP{"Msg opmExibirMsgOperador IMPRIMINDO...", "ECF opeAbreGerencial",
                               "Via trGerencial 1 1 FECHAMENTO DO DIA", "ECF opeFechaGerencial"}));
  // The report gets a file of its own, and resposta.txt is not created, so an administrative
  // function does not replace the receipt kept for a sale's reprint.
  EXPECT_EQ(test::ReadFile(raiz / "c/bcard/copiamovimento.txt"),
            std::string(18, '0') + "000000FECHAMENTO DO DIA\r\n");
  EXPECT_FALSE(fs::exists(raiz / "c/bcard/resposta.txt"));
}

TEST_F(ArqProprio, ASilentClientIsAwaitedWithinTheOperationBoundOrUntilInterrupted) {
  // The script applies to any command and never delivers the status file, so the wait can only end
  // by its bound or by the interrupt.
  auto cliente = ClienteBanese(R"({"*": {"sts": "nunca"}})");
  tef->Inicializar(gpBanese);
  // The interrupted wait has a bound of five minutes: a wait that ignored the interrupt would
  // blow the hang guard.
  struct Caso {
    bool interrompe;
    int esperaResp;
    double minimo;
  } casos[] = {{false, 1, 0.9}, {true, 300, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.interrompe);
    banese().EsperaResp = c.esperaResp;
    Log.clear();
    std::vector<int> segundos;
    // Records the seconds passed to each call. The wait ends with a call carrying -1, so the
    // interrupted case sees two calls: the first tick and that closing one.
    tef->OnAguardaResp = [&](const std::string&, int s, bool& interromper) {
      segundos.push_back(s);
      interromper = c.interrompe;
    };
    const auto inicio = std::chrono::steady_clock::now();
    // Both endings raise the same error about the missing status file; only the log and the calls
    // tell them apart.
    EXPECT_EQ(test::ErrorOf<EZUZiTEFArquivo>([&] { tef->CRT(1_pdv, "01"); }),
              "Arquivo: " + banese().ArqSTS() + " não encontrado");
    const double tempo = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_GE(tempo, c.minimo);
    EXPECT_LT(tempo, 30) << "hang guard";
    // One wait: given up once at its bound, or ended at the first tick that asked to interrupt.
    const auto excedido = Log.find("Tempo limite de espera excedido");
    // The comparison covers both cases: the phrase must be absent exactly when the wait was
    // interrupted.
    EXPECT_EQ(excedido == std::string::npos, c.interrompe) << Log;
    if (excedido != std::string::npos) {
      EXPECT_EQ(Log.find("Tempo limite", excedido + 1), std::string::npos) << Log;
    }
    if (c.interrompe) {
      EXPECT_EQ(segundos.size(), 2u) << ::testing::PrintToString(segundos);
    }
    ASSERT_FALSE(segundos.empty());
    EXPECT_EQ(segundos.back(), -1);
    EXPECT_FALSE(banese().AguardandoResposta());
    // The request is withdrawn when the wait ends, so a client coming back later does not find it.
    EXPECT_FALSE(fs::exists(banese().ArqReq()));
    // The unanswered question blocks the next one until given up, as the operator would.
    fs::remove(raiz / "backup/ZUZi_Banese.pergunta");
  }
}

// A payment the client approved after the gateway gave up waiting, or while no component
// ran, is settled before the next question or at activation: confirmed to the client as
// every payment of these clients is, reported and offered for reprinting; never just deleted.
TEST_F(ArqProprio, ALateApprovalOfTheOwnFileClientsIsSettledFirst) {
  const std::string recibo = std::string(40, 'R');
  // Crosses the two gateways with the two moments of settling: before the next payment on the same
  // component, or when a new one is initialised.
  struct Caso {
    const char* nome;
    bool banese, reinicia;
  } casos[] = {{"Banese, próxima pergunta", true, false},
               {"Banese, ativação", true, true},
               {"TicketCar, próximo pedido", false, false},
               {"TicketCar, ativação", false, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    CriaTEF();
    Eventos.clear();
    Confirmadas.clear();
    Log.clear();
    const TZUZiTEFDTipo tipo = c.banese ? gpBanese : gpTicketCar;
    // The gateway of the component of the moment (a restart makes another).
    const auto GP = [&]() -> TZUZiTEFDClassArqProprio& {
      return dynamic_cast<TZUZiTEFDClassArqProprio&>(*tef->Gateway(tipo));
    };
    ticketcar().OnObtemDadosVenda = [](int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                                       std::string&, std::string&, platform::Decimal&, platform::Decimal&, platform::Decimal&) {};
    // The approval is written once the test opens the gate, after the payment gave up.
    auto cliente = c.banese ? ClienteBanese(R"({"C": {"codigo": "00", "portao": true, "texto": ")" + recibo + R"("}})")
                            : ClienteTicketCar(R"({"CRT": {"portao": true, "resposta": {"514-000": "1",
                                  "515-001": "|RR|"}, "sts": {"517-000": "0"}}})");
    tef->Inicializar(tipo);
    // A short bound for the payment that is meant to be abandoned; it is raised again afterwards.
    GP().EsperaResp = 1;
    // The wait gives up only once the client has taken the question: on a busy machine a client
    // started late would find it gone, and never answer.
    tef->OnAguardaResp = cliente->DesisteAposLerPedido(cliente->Pedidos().size());
    EXPECT_EQ(test::ErrorOf<EZUZiTEFArquivo>([&] { tef->CRT(5.55_pdv, "01", "91"); }),
              "Arquivo: " + GP().ArqSTS() + " não encontrado");
    // Without this, the handler that gave up on the first payment would also cut short the wait in
    // which the late answer is collected.
    tef->OnAguardaResp = nullptr;
    // The next question waits for the client's answer, however late it comes.
    GP().EsperaResp = 300;
    cliente->AbrePortao();
    // The held answer must be written before the script changes; otherwise the client could answer
    // the first payment with the refusal meant for the next.
    ASSERT_TRUE(test::WaitUntil([&] { return cliente->Tempos().size() == 1; }, std::chrono::seconds(30)));
    // The next payment is refused, so whatever reaches Confirmadas can only be the late one.
    cliente->Roteiro(c.banese ? R"({"C": {"codigo": "05", "texto": "NEGADA"}})"
                              : R"({"CRT": {"sts": {"517-000": "1", "517-001": "NEGADA"}}})");
    if (c.reinicia) {
      // The new component has to find the open payment in the folders alone, and Inicializar must
      // settle it without a further request from the application.
      CriaTEF();
      tef->Inicializar(tipo);
    } else {
      // The next payment, refused by the client, comes after the late one's settling.
      test::ErrorOf([&] { tef->CRT(1_pdv, "01"); });
    }
    ASSERT_EQ(Confirmadas.size(), 1u) << Log;
    // A Banese entry reads as the NSU, then " 5,55 ", then forty R. For TicketCar the bars around
    // |RR| are removed, so it ends in RR.
    EXPECT_TRUE(Confirmadas[0].ends_with(" 5,55 " + (c.banese ? recibo : std::string("RR")))) << Confirmadas[0];
    // The NSU is not fixed by the test. It is taken from the first six characters of the entry and
    // then looked for in the message and the log.
    const std::string nsu = Confirmadas[0].substr(0, 6);
    EXPECT_TRUE(ContemAP(Eventos, "Msg opmOK Transação TEF efetuada.\r\nFavor Re-Imprimir Ultimo Cupom \r\nNSU: " + nsu))
        << ::testing::PrintToString(Eventos);
    EXPECT_NE(Log.find("Resposta aprovada fora de hora: CRT NSU: " + nsu + " Valor: 5,55"), std::string::npos) << Log;
    if (c.banese) {
      // Confirmed to the client, its receipt kept for the reprint.
      EXPECT_EQ(cliente->Pedidos().at(1), LinhasAP{"CF0000TTTT00"});
      EXPECT_EQ(test::ReadFile(banese().ArqRespBkp()), std::string(18, '0') + "000000" + recibo + "\r\n");
    }
    // Settling is complete only when backup and answer are gone; anything left could be found
    // again at the next activation.
    EXPECT_EQ(GP().ArquivosBackup(), LinhasAP{});
    EXPECT_FALSE(fs::exists(GP().ArqResp()));
    // Stops this client before the next case starts another on the same folders.
    cliente->Para();
  }
}

TEST_F(ArqProprio, AnswersOfTheOwnFileClientsBecomeTheirProperties) {
  // Amounts come in cents, and the withdrawal is added: 200 gives a Saque of 2, and with 1000 the
  // total is 12. An escaped line break splits the receipt into A and B, and LOJA goes ahead of
  // them in the second copy only. For TipoPessoa 0 gives J and 1 gives F. Cheque is taken from the
  // characters after the first twenty, hence ABCDEF.
  struct Caso {
    LinhasAP linhas;
    double valorTotal, saque;
    LinhasAP via1, via2;
    char tipoPessoa;
    std::string cheque;
  } casos[] = {
      {{"130-000 = 200", "899-103 = 1000"}, 12, 2, {}, {}, ' ', ""},
      {{"121-000 = A\\x0D\\x0AB", "122-000 = LOJA"}, 0, 0, {"A", "B"}, {"LOJA", "A", "B"}, ' ', ""},
      {{"501-000 = 0"}, 0, 0, {}, {}, 'J', ""},
      {{"501-000 = 1"}, 0, 0, {}, {}, 'F', ""},
      {{"613-000 = 12345678901234567890ABCDEF7890"}, 0, 0, {}, {}, ' ', "ABCDEF"},
  };
  for (const auto& c : casos) {
    // Both answer classes run through the same table by way of their base class, so they must read
    // these fields alike.
    for (std::shared_ptr<TZUZiTEFDResp> resp :
         {std::shared_ptr<TZUZiTEFDResp>(std::make_shared<TZUZiTEFDRespBanese>()),
          std::shared_ptr<TZUZiTEFDResp>(std::make_shared<TZUZiTEFDRespTicketCar>())}) {
      SCOPED_TRACE(c.linhas[0] + (resp->TipoGP == gpBanese ? " Banese" : " TicketCar"));
      for (const auto& l : c.linhas) resp->Conteudo.AdicionaLinha(l);
      // The checks are made on a copy created from the gateway type, so they also show that Assign
      // carries the values over to the class CriarResposta picks.
      auto copia = TZUZiTEFDClass::CriarResposta(resp->TipoGP);
      copia->Assign(*resp);
      EXPECT_EQ(copia->ValorTotal, Pdv(c.valorTotal));
      EXPECT_EQ(copia->Saque, Pdv(c.saque));
      EXPECT_EQ(copia->ImagemComprovante1aVia, c.via1);
      EXPECT_EQ(copia->ImagemComprovante2aVia, c.via2);
      EXPECT_EQ(copia->TipoPessoa, c.tipoPessoa);
      EXPECT_EQ(copia->Cheque, c.cheque);
      // No row has a line that reports a refusal, and without one the answer counts as approved.
      EXPECT_TRUE(copia->TransacaoAprovada());
    }
  }
}

TEST_F(ArqProprio, TicketCarPaymentsSendTheSalesProductAndStartTheProgramEachTime) {
  auto& gp = ticketcar();
  // The missing handler is noticed before anything is written, so no request file is left for the
  // client.
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] {
              tef->Inicializar(gpTicketCar);
              tef->CRT(45.67_pdv, "01");
            }),
            "Evento \"OnObtemDadosVenda\" não programado");
  EXPECT_FALSE(fs::exists(gp.ArqReq()));
  gp.NumLoja = 7;
  gp.NumCaixa = 3;
  gp.OnObtemDadosVenda = [](int32_t& gnf, int32_t& coo, int32_t& cnf, int32_t& produto, int32_t& prodServ,
                            int32_t& iss, int32_t& totalizador, std::string& codTCS, std::string& descricao,
                            platform::Decimal& quantidade, platform::Decimal& desconto,
                            platform::Decimal& unitario) {
    // The values arrive zeroed or empty, so a handler may fill in only what it knows.
    EXPECT_EQ(gnf + coo + cnf + produto + prodServ + iss + totalizador, 0);
    EXPECT_EQ(codTCS + descricao, "");
    EXPECT_TRUE(quantidade.Zero() && desconto.Zero() && unitario.Zero());
    // The numbers differ, apart from the flags, so that a value sent in the wrong field shows up
    // in the request below.
    gnf = 11, coo = 22, cnf = 33, produto = 44, prodServ = 1, iss = 0, totalizador = 5;
    codTCS = "T9", descricao = "DIESEL S10";
    quantidade = 1.5_pdv, desconto = 0_pdv, unitario = 30.4453_pdv;
  };
  auto cliente = ClienteTicketCar(
      R"({"CRT": {"resposta": {"514-000": "2", "515-001": "|AB|", "515-002": "|CD|"}, "sts": {"517-000": "0"}}})");
  EXPECT_TRUE(tef->CRT(45.67_pdv, "01", "55"));
  const auto pedidos = cliente->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const LinhasAP& p = pedidos[0];
  ASSERT_EQ(p.size(), 18u);
  EXPECT_EQ(p.front(), "500-000 = CRT");
  EXPECT_EQ(p.back(), "999-999 = 0");
  // Scales differ by field: the quantity 1.5 goes as 150 and the payment 45.67 as 4567, both in
  // hundredths, but the unit price 30.4453 goes as 30445, in thousandths with the fourth decimal
  // dropped. NumCaixa is sent in 502-000 and NumLoja in 505-000.
  for (const char* linha : {"502-000 = 3", "503-000 = 11", "504-000 = 22", "505-000 = 7", "506-000 = T9",
                            "507-000 = 150", "508-000 = 0", "509-000 = 44", "509-001 = DIESEL S10", "510-000 = 4567",
                            "518-000 = 1", "519-000 = 30445", "520-000 = 0", "521-000 = 33", "522-000 = 5"})
    EXPECT_TRUE(ContemAP(p, linha)) << linha;
  // One entry per start of the program: a payment starts it once, with no argument, while the
  // price update in the next test passes /A.
  EXPECT_EQ(cliente->Argumentos(), LinhasAP{""});
  ASSERT_EQ(tef->RespostasPendentes().Count(), 1);
  const auto resp = Pendente(0);
  ASSERT_NE(dynamic_cast<TZUZiTEFDRespTicketCar*>(resp.get()), nullptr);
  // The character at each end of a receipt line is a delimiter and is removed: |AB| becomes AB.
  // The next test uses asterisks the same way.
  EXPECT_EQ(resp->ImagemComprovante1aVia, (LinhasAP{"AB", "CD"}));
  EXPECT_EQ(resp->ModalidadePagtoDescrita, "T.E.F.");
  EXPECT_EQ(resp->DocumentoVinculado, "55");
  EXPECT_EQ(resp->ValorTotal, Pdv(45.67));
  for (const auto& f : {gp.ArqReq(), gp.ArqSTS(), gp.ArqResp()}) EXPECT_FALSE(fs::exists(f)) << f;
  cliente->Para();
}

TEST_F(ArqProprio, TicketCarPriceUpdatesAndClientErrors) {
  auto& gp = ticketcar();
  tef->Inicializar(gpTicketCar);
  // Turns ADM into the sending of a price list, which the application must supply through
  // OnObtemListaProdutos.
  gp.AtualizaPrecos = true;
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef->ADM(); }), "Evento \"OnObtemListaProdutos\" não programado");
  gp.OnObtemListaProdutos = [](LinhasAP& lista) { lista = {"700-000 = 1", "701-001 = GASOLINA"}; };
  Estado = "L";
  auto cliente = ClienteTicketCar(R"({"*": {"resposta": {"514-000": "1", "515-001": "*OK*"}}})");
  EXPECT_TRUE(tef->ADM());
  // The list goes out exactly as the handler gave it, without the 500-000 header and 999-999
  // closing line a payment has.
  EXPECT_EQ(cliente->TextoPedidos(), "700-000 = 1\r\n701-001 = GASOLINA\r\n----\n");
  EXPECT_EQ(cliente->Argumentos(), LinhasAP{"/A"});
  EXPECT_TRUE(ContemAP(Eventos, "Via trGerencial 1 1 OK")) << ::testing::PrintToString(Eventos);
  cliente->Para();

  gp.AtualizaPrecos = false;
  gp.OnObtemDadosVenda = [](int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, std::string&,
                            std::string&, platform::Decimal&, platform::Decimal&, platform::Decimal&) {};
  Estado = "V";
  // One case has the client refuse with a text of its own; in the other the status reports success
  // but no answer file follows. Both must end in an error, not in a sale.
  struct Caso {
    std::string roteiro, erro;
    bool mensagem;
  } casos[] = {
      {R"({"*": {"resposta": {"514-000": "0"}, "sts": {"517-000": "1", "517-001": "CARTAO BLOQUEADO"}}})",
       "CARTAO BLOQUEADO", true},
      {R"({"*": {"sts": {"517-000": "0"}}})", "TicketCar: arquivo de resposta não recebido", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.erro);
    Eventos.clear();
    cliente->Roteiro(c.roteiro);
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef->CRT(10_pdv, "01"); }), c.erro);
    // Only the client's own text is shown to the operator; the missing answer is reported by the
    // exception alone.
    EXPECT_EQ(ContemAP(Eventos, "Msg opmOK CARTAO BLOQUEADO"), c.mensagem);
    if (c.mensagem) {
      EXPECT_FALSE(fs::exists(gp.ArqSTS()));
    }
    EXPECT_FALSE(fs::exists(gp.ArqReq()));
    // Neither failure may leave a payment pending, or it would be confirmed later with the rest.
    EXPECT_EQ(tef->RespostasPendentes().Count(), 0);
    cliente->Para();
  }
  EXPECT_FALSE(tef->CNC("", "1", 0, 10_pdv));
}

}  // namespace
}  // namespace vx::payment
