// The CliDTEF and Cappta gateways on the component with test handlers and the fake D-TEF and
// Cappta libraries built by the test; over SOAP only their refusal is observable.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/cappta/tefd_cappta.h"
#include "payment/gateways/clidtef/tefd_clidtef.h"
#include "payment/gateways/tef_erro.h"
#include "payment/service/vexoll_tef_ws.h"
#include "payment/tefd.h"
#include "support/callback_listener.h"
#include "support/decimal_pdv.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using namespace gateways;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::Not;

// The calls of one export, arguments only, oldest first.
std::vector<std::string> ChamadasDTEF(const std::vector<std::string>& pChamadas, const std::string& pFuncao) {
  std::vector<std::string> r;
  // The opening parenthesis in the prefix keeps TransacaoCancelamentoPagamento from also matching
  // TransacaoCancelamentoPagamentoCompleta. The length drops the name and both parentheses:
  // "ConfirmaCartaoCredito(123456)" has 29 characters and its name 21, so 29 - 21 - 2 = 6
  // characters are kept, "123456". A call without arguments gives an empty string, not a missing
  // entry.
  for (const auto& c : pChamadas)
    if (c.starts_with(pFuncao + "(")) r.push_back(c.substr(pFuncao.size() + 1, c.size() - pFuncao.size() - 2));
  return r;
}

// The export names of the calls, in order.
std::vector<std::string> NomesDTEF(const std::vector<std::string>& pChamadas) {
  std::vector<std::string> r;
  for (const auto& c : pChamadas) r.push_back(c.substr(0, c.find('(')));
  return r;
}

// A log of 258 characters with the given texts at their 1-based positions.
std::string LogDTEF(std::initializer_list<std::pair<int, std::string>> pCampos) {
  std::string log(240, '0');
  // Each text overwrites exactly as many characters as it has, so the later positions do not
  // shift. A 12-digit amount at position 215 fills positions 215 to 226.
  for (const auto& [pos, texto] : pCampos) log.replace(std::size_t(pos - 1), texto.size(), texto);
  return log;
}

// No fake library is built here, so the program folder holds none. Type 11 is refused for the menu
// handler, which the service does not set, and type 16 for a library function that cannot be
// loaded. Both return -1, and the reason is only available through TEF_GetUltimoErro.
TEST(CliDTEFServico, ActivationRefusesBothGateways) {
  test::TempDir drive, pasta;
  test::ScopedEnv unidade{"VEXOLL_UNIDADE_C", drive.Path()};
  test::CallbackListener pos;
  core::SetProgramFolderForTesting(pasta.Path());
  TVexollTEFWS servico;
  const std::pair<int32_t, std::string> casos[] = {
      {11, "Evento \"OnExibeMenu\" não programado"},
      {16, "Erro ao carregar a função:AutenticarPdv de: Cappta.Gp.Api.Com.dll"}};
  for (const auto& [tipo, erro] : casos) {
    EXPECT_EQ(servico.TEF_Ativar("11222333000181", "44555666000199", "127.0.0.1", "T0001", "00000000", "Loja", "REG1",
                                 "PDV", "1.0", "SH", 3, tipo, pos.Url("/tef"), ""),
              -1);
    platform::AnsiString ultimo;
    servico.TEF_GetUltimoErro(ultimo);
    EXPECT_EQ(std::string(ultimo), erro) << tipo;
  }
  core::SetProgramFolderForTesting("");
}

// Drives the gateway through its owner, tef, with handlers that answer at once and record what
// they were asked. Tests steer it through TipoCartao, Menu, Estado and SimNao, then compare
// Eventos, Impressos and the calls the fake library took. The handlers read these members at the
// time of the call, so changing one takes effect on the next question.
class CliDTEF : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetProgramFolderForTesting(pasta.Path());
    std::filesystem::create_directories(backup);
    tef.SetPathBackup(backup);
    tef.Identificacao.SetNomeAplicacao("Caixa");
    tef.Identificacao.SetVersaoAplicacao("2.1");
    tef.OnExibeMsg = [this](TZUZiTEFDOperacaoMensagem op, const std::string& msg, int& r) {
      Eventos.push_back("Msg " + std::to_string(int(op)) + " " + msg);
      // Only Yes/No questions consume an answer. The front is read here and erased on the next
      // line, so two questions within one operation get two successive answers.
      r = op == opmYesNo && !SimNao.empty() ? SimNao.front() : 0;
      if (op == opmYesNo && !SimNao.empty()) SimNao.erase(SimNao.begin());
    };
    // An answer of 1 reports that the printer took the command. Tests that need the printer's
    // state to follow its commands replace this handler.
    tef.OnComandaECF = [this](TZUZiTEFDOperacaoECF op, TZUZiTEFDResp&, int& r) {
      Eventos.push_back("ECF " + std::to_string(int(op)));
      r = 1;
    };
    tef.OnComandaECFAbreVinculado = [](const std::string&, const std::string&, const platform::Decimal&,
                                      int& r) { r = 1; };
    tef.OnComandaECFImprimeVia = [this](TZUZiTEFDTipoRelatorio, int, const std::vector<std::string>& l, int& r) {
      Impressos.push_back(l);
      r = 1;
    };
    tef.OnComandaECFPagamento = [](const std::string&, const platform::Decimal&, int& r) { r = 1; };
    // The subtotal is fixed, while the printer state comes from Estado, which a test or another
    // handler may change in the middle of an operation.
    tef.OnInfoECF = [this](TZUZiTEFDInfoECF pergunta, std::string& resposta) {
      resposta = pergunta == ineEstadoECF ? Estado : pergunta == ineSubTotal ? "100000" : "0";
    };
    tef.OnBloqueiaMouseTeclado = [this](bool b, bool&) { Eventos.push_back(b ? "Bloqueia" : "Libera"); };
    tef.SetEsperaSleep(10);
    gp = dynamic_cast<TZUZiTEFDCliDTEF*>(tef.Gateway(gpCliDTEF));
    // Menu is the index of the chosen entry. At its default of -1 nothing is chosen, and ADM then
    // fails with "Retorno DTEF -> -1".
    gp->OnExibeMenu = [this](const std::string&, const std::vector<std::string>&, int32_t& i, bool&) { i = Menu; };
    gp->OnObtemInformacao = [this](int32_t& t) { t = TipoCartao; };
    gp->SetArqResp(pasta.Path() + "/");
    // The terminal number is the extension of the receipt file: control number 654321 is looked
    // for as 654321.T01 in the folder set just above.
    gp->NumeroTerminal = "T01";
  }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  // Writes a receipt of pLinhas lines into the folder the gateway reads. Lines count from 1, so a
  // pLinhaNSU of 0 writes no NSU line at all. With 10 and 4 the file holds "linha 1" to "linha 3",
  // the NSU line, then "linha 5" to "linha 10".
  void Recibo(const std::string& pNome, int pLinhas, int pLinhaNSU) {
    std::ofstream f(pasta.Path() + "/" + pNome);
    for (int i = 1; i <= pLinhas; ++i) f << (i == pLinhaNSU ? "NSU D-TEF: 99" : "linha " + std::to_string(i)) << "\r\n";
  }
  // Starts the gateway while the printer state is still "L", then changes it to "V" for the sale.
  // Taking the calls here drops those made by the start, so that a test sees only its own.
  void Inicia() {
    gp->Inicializar();
    Estado = "V";
    dll.TakeCalls();
  }

  // The folder must stay the first member: backup and dll are initialised from its path, and
  // members are initialised in the order of their declaration.
  test::TempDir pasta;
  std::string backup = pasta.Path() + "/bkp";
  test::FakeVendorLibrary dll{"DPOSDRV.DLL", "dposdrv.c", pasta.Path()};
  TZUZiTEFD tef;
  // Points at the gateway that tef hands out; the fixture does not delete it.
  TZUZiTEFDCliDTEF* gp = nullptr;
  int32_t TipoCartao = 1, Menu = -1;
  std::string Estado = "L";
  std::vector<std::string> Eventos;
  std::vector<std::vector<std::string>> Impressos;
  // The operator's answers to the coming Yes/No questions, oldest first; No when none is left.
  std::vector<int> SimNao;
};

TEST_F(CliDTEF, StartBindsEveryExportAndIdentifiesTheApplication) {
  gp->Inicializar();
  EXPECT_THAT(NomesDTEF(dll.TakeCalls()), ElementsAre("InicializaDPOS", "IdentificacaoAutomacaoComercial"));
  gp->DesInicializar();
  EXPECT_THAT(dll.TakeCalls(), ElementsAre("FinalizaDPOS()"));

  // A second component loads its library from another folder, where one export is left out. The
  // failure must name that export, leave the gateway not started, and come before any call to the
  // library, InicializaDPOS included.
  TZUZiTEFD outro;
  test::TempDir p2;
  core::SetProgramFolderForTesting(p2.Path());
  test::FakeVendorLibrary falta("DPOSDRV.DLL", "dposdrv.c", p2.Path(), {"ObtemLogUltimaTransacao"});
  auto* g2 = dynamic_cast<TZUZiTEFDCliDTEF*>(outro.Gateway(gpCliDTEF));
  // Both handlers are needed to get as far as loading: without the menu handler the start would be
  // refused for that reason instead.
  g2->OnExibeMenu = gp->OnExibeMenu;
  g2->OnObtemInformacao = gp->OnObtemInformacao;
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { g2->Inicializar(); }),
            "Erro ao carregar a função:ObtemLogUltimaTransacao de: DPOSDRV.DLL");
  EXPECT_FALSE(g2->Inicializado());
  EXPECT_TRUE(falta.TakeCalls().empty());
}

TEST_F(CliDTEF, CardTypeChoosesTheCallAndAStatusStopsBeforeReading) {
  Inicia();
  // An empty Chamada means that the library must not be reached at all: no card type (-1) and type
  // 4 both fail beforehand. Type 1 reaches the credit export, whose scripted status 5 becomes the
  // error text.
  const struct {
    int32_t Tipo;
    std::string Script, Erro, Chamada;
  } casos[] = {
      {-1, "", "Tipo de cartão não informado", ""},
      {4, "", "Retorno DTEF -> -1", ""},
      {1, "TransacaoCartaoCredito 5\n", "Retorno DTEF -> 5", "TransacaoCartaoCredito"},
  };
  for (const auto& c : casos) {
    TipoCartao = c.Tipo;
    dll.Script(c.Script);
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { gp->CRT(1234.56_pdv, "01", "42"); }), c.Erro) << c.Tipo;
    const auto chamadas = dll.TakeCalls();
    if (c.Chamada.empty()) {
      EXPECT_TRUE(chamadas.empty()) << c.Tipo;
    } else {
      // A single call proves that, after a refusal, neither the logs are read nor anything is
      // confirmed or finalised.
      ASSERT_EQ(chamadas.size(), 1u);
      // The amount goes as 12 digits in cents, 1234.56 giving 000000123456, and the document "42"
      // is padded to 000042. The last area is matched by shape only.
      EXPECT_THAT(ChamadasDTEF(chamadas, c.Chamada), ElementsAre(MatchesRegex("000000123456,000042,[0-9]{6}")));
    }
  }
}

TEST_F(CliDTEF, AnswerComesFromTheLogsAndTheReceipt) {
  Inicia();
  // Log is the plain log and Extendido the one asked for with LOGESTENDIDO. The kind of card is at
  // position 11 and the withdrawal at 215 of the first, the discount at 51 of the second. Amounts
  // are in cents: 000000000500 is stored as "500" in 130-000 and read as a Saque of 5.00.
  const struct {
    std::string Log, Extendido;
    std::vector<std::pair<std::string, std::string>> Linhas;
    double Saque, Desconto;
  } casos[] = {
      {LogDTEF({{11, "CCR"}, {112, "PS"}}), LogDTEF({}), {{"100-000", "0202"}, {"101-000", "Cartão de Crédito"}}, 0,
       0},
      {LogDTEF({{11, "CDB"}, {215, "000000000500"}}), LogDTEF({}), {{"130-000", "500"}}, 5.00, 0},
      {LogDTEF({{11, "CCR"}}), LogDTEF({{51, "000000000150"}}), {{"135-000", "150"}}, 0, 1.50},
      // Every digit the field holds, read as the decimal it is.
      {LogDTEF({{11, "CDB"}, {215, "123456789012"}}), LogDTEF({}), {{"130-000", "123456789012"}}, 1234567890.12, 0},
  };
  // The library answers its n-th log call with the n-th scripted line: earlier cases' lines
  // are filled in.
  std::string anteriores;
  for (const auto& c : casos) {
    Recibo("654321.T01", 10, 4);
    // The payment line gives status 0 and the control number 654321, which names the receipt
    // written just before. The two log lines after the fillers are this case's plain and extended
    // logs, in the order in which the gateway asks for them.
    dll.Script("TransacaoCartaoCredito 0 654321\n" + anteriores + "ObtemLogUltimaTransacao 0 " + c.Log +
               "\nObtemLogUltimaTransacao 0 " + c.Extendido + "\n");
    ASSERT_TRUE(gp->CRT(10_pdv, "01", "42"));
    for (const auto& [chave, valor] : c.Linhas)
      EXPECT_EQ(gp->Resp().Conteudo.LeInformacao(chave).AsBinary(), valor) << chave;
    EXPECT_EQ(gp->Resp().Saque, Pdv(c.Saque));
    EXPECT_EQ(gp->Resp().Desconto, Pdv(c.Desconto));
    // The first copy ends with the NSU line: with that line fourth of ten, four lines go to the
    // first copy and the other six to the second.
    EXPECT_EQ(gp->Resp().ImagemComprovante1aVia.size(), 4u);
    EXPECT_EQ(gp->Resp().ImagemComprovante2aVia.size(), 6u);
    // The NSU is the control number handed back by the payment call, not the 99 printed on the
    // receipt.
    EXPECT_EQ(gp->Resp().NSU, "654321");
    EXPECT_TRUE(gp->Resp().TransacaoAprovada());
    EXPECT_THAT(ChamadasDTEF(dll.TakeCalls(), "ObtemLogUltimaTransacao"), ElementsAre("", "LOGESTENDIDO"));
    // An approved payment stays pending, so it is dropped here to give the next case an empty
    // list. The final check that nothing is pending relies on this too.
    tef.RespostasPendentes().Clear();
    // Each case uses up two log answers, so two filler lines are added. The fourth case therefore
    // has six of them before its own logs.
    anteriores += "ObtemLogUltimaTransacao 0\nObtemLogUltimaTransacao 0\n";
  }

  // A withdrawal that is not a number: the payment is finalised unconfirmed (undone) and fails.
  Recibo("654321.T01", 10, 4);
  // The sixth-from-last digit of nothing else differs: the withdrawal holds a letter O among its
  // zeros, so the text cannot be read as a number.
  dll.Script("TransacaoCartaoCredito 0 654321\n" + anteriores + "ObtemLogUltimaTransacao 0 " +
             LogDTEF({{11, "CDB"}, {215, "00000000O500"}}) + "\nObtemLogUltimaTransacao 0 " + LogDTEF({}) + "\n");
  Eventos.clear();
  EXPECT_FALSE(gp->CRT(10_pdv, "01", "42"));
  EXPECT_EQ(ChamadasDTEF(dll.TakeCalls(), "FinalizaTransacao").size(), 1u);
  EXPECT_THAT(Eventos, Contains(MatchesRegex("Msg [0-9]+ Transação desfeita: resposta inválida.*saque: 00000000O500.*")));
  EXPECT_EQ(tef.RespostasPendentes().Count(), 0);

  // An administrative function whose receipt is missing fails and still confirms.
  Menu = 0;
  dll.Script("TransacaoCancelamentoPagamento 0 777777\n");
  EXPECT_THAT(test::ErrorOf([&] { gp->ADM(); }), Not("(no error)"));
  EXPECT_THAT(NomesDTEF(dll.TakeCalls()),
              ElementsAre("TransacaoCancelamentoPagamento", "ConfirmaCartaoCredito", "FinalizaTransacao"));
}

TEST_F(CliDTEF, ConfirmationByCardTypeAndPendingCount) {
  Inicia();
  // Adds a pending answer, with the flag saying whether its confirmation was already sent.
  auto pendente = [&](bool enviado) {
    auto r = std::make_shared<TZUZiTEFDRespCliDTEF>();
    r->SetCNFEnviado(enviado);
    tef.RespostasPendentes().Add(r);
  };
  // With two unconfirmed answers waiting, the confirmation goes out alone. With only one, as
  // further down, FinalizaTransacao follows it at once.
  pendente(false);
  pendente(false);
  gp->CNF("1", "123456", "");
  EXPECT_THAT(dll.TakeCalls(), ElementsAre("ConfirmaCartaoCredito(123456)"));
  tef.RespostasPendentes().Clear();
  pendente(false);
  gp->CNF("1", "123456", "");
  EXPECT_THAT(dll.TakeCalls(), ElementsAre("ConfirmaCartaoCredito(123456)", "FinalizaTransacao()"));

  // A confirmation the library does not take fails the call (and 11 finalises it undone).
  const struct {
    int Status;
    std::string Erro;
    std::vector<std::string> Chamadas;
  } recusas[] = {
      {11, "Transação não efetuada.", {"ConfirmaCartaoCredito(123456)", "FinalizaTransacao()"}},
      {5, "CliDTEF: confirmação recusada pela biblioteca (5)", {"ConfirmaCartaoCredito(123456)"}},
      {-1, "CliDTEF: confirmação recusada pela biblioteca (-1)", {"ConfirmaCartaoCredito(123456)"}},
  };
  for (const auto& r : recusas) {
    dll.Script("ConfirmaCartaoCredito " + std::to_string(r.Status) + "\n");
    Eventos.clear();
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { gp->CNF("1", "123456", ""); }), r.Erro);
    EXPECT_EQ(dll.TakeCalls(), r.Chamadas) << r.Status;
    if (r.Status == 11) {
      EXPECT_THAT(Eventos, Contains(MatchesRegex("Msg [0-9]+ Transação não efetuada\\.")));
    }
  }
  dll.Script("");

  // A cancellation is never confirmed in its place.
  EXPECT_FALSE(gp->CNC("1", "123456", 0, 10_pdv));
  EXPECT_TRUE(dll.TakeCalls().empty());
}

TEST_F(CliDTEF, AdministrativeMenuReprintAndPinPad) {
  Inicia();
  Estado = "L";
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { gp->ADM(); }), "Retorno DTEF -> -1");
  EXPECT_TRUE(dll.TakeCalls().empty());

  Menu = 2;
  {
    std::ofstream f(pasta.Path() + "/ULTIMO.PRN");
    f << "via 1\r\nvia 2\r\n";
  }
  // The reprint takes its text from ULTIMO.PRN, not from a file named after a control number. Once
  // printed, the file is deleted, and the reprint is confirmed and finalised like other functions.
  EXPECT_TRUE(gp->ADM());
  EXPECT_THAT(NomesDTEF(dll.TakeCalls()),
              ElementsAre("TransacaoReimpressaoCupom", "ConfirmaCartaoCredito", "FinalizaTransacao"));
  ASSERT_EQ(Impressos.size(), 1u);
  EXPECT_THAT(Impressos[0], ElementsAre("via 1", "via 2"));
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/ULTIMO.PRN"));
  // Mouse and keyboard are released after printing.
  EXPECT_EQ(std::count(Eventos.begin(), Eventos.end(), "Bloqueia"), std::count(Eventos.begin(), Eventos.end(), "Libera"));

  // The top-up export takes 16-bit characters; its receipt is printed and confirmed.
  Menu = 5;
  // With no NSU line in the receipt, all three lines are expected in a single print.
  Recibo("555555.T01", 3, 0);
  dll.Script("TransacaoRecargaCelular 0 555555\n");
  EXPECT_TRUE(gp->ADM());
  EXPECT_THAT(dll.TakeCalls(), ElementsAre(MatchesRegex("TransacaoRecargaCelular\\(00,000000000,[0-9]{6}\\)"),
                                           "ConfirmaCartaoCredito(555555)", "FinalizaTransacao()"));
  ASSERT_EQ(Impressos.size(), 2u);
  EXPECT_THAT(Impressos[1], ElementsAre("linha 1", "linha 2", "linha 3"));
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/555555.T01"));

  // The scripted area repeats the 111101 prefix before the digits the customer typed. ColetaPinPad
  // must return only the 11 digits, without the prefix or the blanks.
  dll.Script("TransacaoEspecial 0 111101  12345678901\n");
  EXPECT_EQ(gp->ColetaPinPad(tpColDigCPF), "12345678901");
  // The area is sent as the prefix plus 32 blanks, 38 characters in all.
  EXPECT_THAT(dll.TakeCalls(), ElementsAre("TransacaoEspecial(121,111101" + std::string(32, ' ') + ")"));
}

TEST_F(CliDTEF, EachFunctionCallsItsExportWithItsAreas) {
  Inicia();
  // Tipo and Menu feed the two handlers, and Header picks the method to call. Chamadas is one
  // pattern for the whole sequence of calls. Rede is checked only for payments, and is left empty
  // for the administrative case.
  const struct {
    int32_t Tipo, Menu;
    std::string Header, Script, Recibo, Chamadas, Rede;
  } casos[] = {
      {1, -1, "CHQ", "TransacaoCheque 0 654321\n", "654321.T01",
       "TransacaoCheque\\(000000001000,000042,[0-9]{6},00,000,00000000,000\\) ObtemLogUltimaTransacao\\(\\) "
       "ObtemLogUltimaTransacao\\(LOGESTENDIDO\\) ",
       "5"},
      {13, -1, "CRT", "TransacaoQRCode 0 654322\n", "654322.T01",
       "TransacaoQRCode\\(000000001000,000042,[0-9]{6},\\) ObtemLogUltimaTransacao\\(\\) "
       "ObtemLogUltimaTransacao\\(LOGESTENDIDO\\) ",
       "13"},
      // The complete cancellation hands its control number back in its third area.
      {1, 6, "ADM", "TransacaoCancelamentoPagamentoCompleta 0 12345678\n", "12345678.T01",
       "TransacaoCancelamentoPagamentoCompleta\\(,,,S,Q\\) ConfirmaCartaoCredito\\(12345678\\) FinalizaTransacao\\(\\) ",
       ""},
  };
  for (const auto& c : casos) {
    TipoCartao = c.Tipo;
    Menu = c.Menu;
    Recibo(c.Recibo, 3, 0);
    dll.Script(c.Script);
    const bool ok = c.Header == "CHQ"   ? gp->CHQ(10_pdv, "01", "42")
                    : c.Header == "CRT" ? gp->CRT(10_pdv, "01", "42")
                                        : gp->ADM();
    EXPECT_TRUE(ok) << c.Header;
    std::string chamadas;
    // A blank follows each call, which is why the patterns end in one. The pattern must match the
    // whole text, so an extra, missing or reordered call fails the case.
    for (const auto& ch : dll.TakeCalls()) chamadas += ch + " ";
    EXPECT_THAT(chamadas, MatchesRegex(c.Chamadas)) << c.Header;
    if (c.Header == "ADM") {
      // Impressos is not cleared between cases. The count of 1 holds because the payments print
      // nothing here and there is a single administrative case.
      ASSERT_EQ(Impressos.size(), 1u);
      EXPECT_THAT(Impressos[0], ElementsAre("linha 1", "linha 2", "linha 3"));
      EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/" + c.Recibo));
    } else {
      EXPECT_EQ(gp->Resp().Rede, c.Rede);
      // The six digits before the extension of the receipt name are the control number, so
      // 654322.T01 must give the NSU 654322.
      EXPECT_EQ(gp->Resp().NSU, c.Recibo.substr(0, 6));
      EXPECT_THAT(gp->Resp().ImagemComprovante1aVia, ElementsAre("linha 1", "linha 2", "linha 3"));
    }
    tef.RespostasPendentes().Clear();
  }
}

// Needs neither the library nor a started gateway: fields are stored by number, and
// ConteudoToProperty then turns them into typed properties.
TEST_F(CliDTEF, FieldTableFillsTheAnswer) {
  TZUZiTEFDRespCliDTEF r;
  const std::pair<int32_t, std::string> campos[] = {
      {105, "20260314153045"}, {121, "a\r\nb\r\n"}, {126, "12,50"}, {131, "Rede\xC3\xA9"}, {133, "AUT\xC3\xA9"},
      {135, "150"}, {501, "0"}, {505, "2"}, {613, "99999999999999999999123456789"}, {630, "7"}};
  for (const auto& [campo, valor] : campos) r.GravaInformacao(campo, valor);
  // Instalments use the second index, counted from 1: field 141 is the due date as day, month and
  // year, and field 142 the amount in cents. Thus 10042026 becomes 10 April 2026, and 2050 becomes
  // 20.50.
  r.Conteudo.GravaInformacao(141, 1, "10042026");
  r.Conteudo.GravaInformacao(142, 1, "1000");
  r.Conteudo.GravaInformacao(141, 2, "10052026");
  r.Conteudo.GravaInformacao(142, 2, "2050");
  r.Conteudo.GravaInformacao(899, 104, "5");
  r.ConteudoToProperty();
  EXPECT_EQ(core::FormatDateTime("yyyymmddhhnnss", r.DataHoraTransacaoHost), "20260314153045");
  EXPECT_EQ(r.DataHoraTransacaoComprovante, r.DataHoraTransacaoHost);
  EXPECT_THAT(r.ImagemComprovante1aVia, ElementsAre("a", "b"));
  EXPECT_EQ(r.ValorRecargaCelular, Pdv(12.5));
  // The value comes back unescaped; the authorisation keeps the stored text.
  EXPECT_EQ(r.Instituicao, "Rede\xC3\xA9");
  EXPECT_EQ(r.CodigoAutorizacaoTransacao, "AUT\\xE9");
  // Field 135 is in cents, so 150 is 1.50, whereas the top-up in field 126 is written with a
  // decimal comma, "12,50".
  EXPECT_EQ(r.Desconto, Pdv(1.5));
  // No field here gives a total, so subtracting the discount leaves -1.50.
  EXPECT_EQ(r.ValorTotal, Pdv(-1.5));
  EXPECT_EQ(r.TipoPessoa, 'J');
  // Stops the test before the list is indexed. Objects counts from 0, so Objects(1) is the
  // instalment stored under index 2.
  ASSERT_EQ(r.Parcelas.Count(), 2);
  EXPECT_EQ(r.Parcelas.Objects(1)->ValorParcela, Pdv(20.5));
  EXPECT_EQ(core::FormatDateTime("yyyymmdd", r.Parcelas.Objects(0)->Vencimento), "20260410");
  // The cheque number is cut out of the CMC7 text: the six characters after the run of nines.
  EXPECT_EQ(r.Cheque, "123456");
  EXPECT_EQ(r.CMC7, "99999999999999999999123456789");
  EXPECT_EQ(r.ContaDC, "7");
  EXPECT_EQ(r.Rede, "5");
  // A top-up amount that is no number is no value, named by its text: never 0.
  r.GravaInformacao(126, "doze");
  EXPECT_EQ(test::ErrorOf([&] { r.ConteudoToProperty(); }), "(no error)");
  EXPECT_EQ(r.ValorRecargaCelular.GetTipo(), platform::Decimal::Tipo::Ilegivel);
  EXPECT_EQ(ValorIlegivelRespTEF(r), "ValorRecargaCelular \"doze\"");
}

TEST_F(CliDTEF, PrintFailureAsksAndRetriesThenReleasesInput) {
  Inicia();
  Menu = 2;
  // The report stays open when printing fails; closing it frees the printer.
  tef.OnComandaECF = [this](TZUZiTEFDOperacaoECF op, TZUZiTEFDResp&, int& r) {
    Eventos.push_back("ECF " + std::string(NomeEnumTEF(op)));
    // The state must follow the commands, since the gateway asks for it: "G" while the report is
    // open and "L" after any other command. This is how a retry knows that it has a report to
    // close first.
    Estado = op == opeAbreGerencial ? "G" : "L";
    r = 1;
  };
  // After Yes the open report is closed, opened again, printed and closed, giving four commands
  // and one print. After No nothing more is sent to the printer, leaving only the first opening.
  const struct {
    std::vector<int> Respostas;
    std::vector<std::string> Ecf;
    std::size_t Impressos;
  } casos[] = {
      {{mrYes}, {"ECF opeAbreGerencial", "ECF opeFechaGerencial", "ECF opeAbreGerencial", "ECF opeFechaGerencial"}, 1},
      {{mrNo}, {"ECF opeAbreGerencial"}, 0},
  };
  for (const auto& c : casos) {
    Estado = "L";
    Eventos.clear();
    Impressos.clear();
    SimNao = c.Respostas;
    int falhas = 1;
    tef.OnComandaECFImprimeVia = [&](TZUZiTEFDTipoRelatorio, int, const std::vector<std::string>& l, int& r) {
      // falhas starts at 1, so the first call sees 1 > 0 and fails, and the second sees 0 > 0 and
      // succeeds. The handler is set again in each pass because it refers to that pass's counter.
      r = falhas-- > 0 ? 0 : 1;
      if (r) Impressos.push_back(l);
    };
    {
      std::ofstream f(pasta.Path() + "/ULTIMO.PRN");
      f << "via 1\r\n";
    }
    // ADM succeeds even when the operator gives up printing, and the library calls checked at the
    // end are the same for both answers.
    EXPECT_TRUE(gp->ADM());
    std::vector<std::string> ecf;
    for (const auto& e : Eventos)
      if (e.starts_with("ECF ")) ecf.push_back(e);
    EXPECT_EQ(ecf, c.Ecf);
    EXPECT_EQ(Impressos.size(), c.Impressos);
    EXPECT_THAT(Eventos, Contains("Msg " + std::to_string(int(opmYesNo)) +
                                  " Impressora não responde\r\nDeseja imprimir novamente ?"));
    // The question frees them for the operator and locks them again; printing ends freeing them.
    std::vector<std::string> bloqueio;
    for (const auto& e : Eventos)
      if (e == "Bloqueia" || e == "Libera") bloqueio.push_back(e);
    // The retry after Yes adds no further pair: the lock taken after the question covers it, so
    // both answers give the same four events.
    EXPECT_THAT(bloqueio, ElementsAre("Bloqueia", "Libera", "Bloqueia", "Libera"));
    EXPECT_THAT(NomesDTEF(dll.TakeCalls()),
                ElementsAre("TransacaoReimpressaoCupom", "ConfirmaCartaoCredito", "FinalizaTransacao"));
  }
}

// Lines for the log calls the library has answered already, so the next one takes the line after.
std::string LogsAnterioresDTEF(int pQuantos) {
  // pQuantos counts log calls, not payments; a payment that reads both logs adds two.
  std::string s;
  for (int i = 0; i < pQuantos; ++i) s += "ObtemLogUltimaTransacao 0\n";
  return s;
}

// After the library approved, an answer that cannot be built is undone at the library (its
// finalisation without a confirmation) and fails the payment with the reason; nothing of it
// is kept pending or backed up.
TEST_F(CliDTEF, AnApprovalWhoseAnswerCannotBeBuiltIsUndoneAndFailsThePayment) {
  Inicia();
  // An empty Recibo means that no receipt is written, and Motivo is the part of the message that
  // tells what failed. In a log of kind CEL the top-up amount is at position 62; "12,5O" ends in a
  // letter O, not a zero.
  const struct {
    std::string Caso, Funcao, Recibo, Log, Extendido, Motivo;
  } casos[] = {
      {"sem recibo", "TransacaoCartaoCredito", "", LogDTEF({{11, "CCR"}}), LogDTEF({}), "654321.T01"},
      {"recibo de outro controle", "TransacaoCartaoCredito", "111111.T01", LogDTEF({{11, "CCR"}}), LogDTEF({}),
       "654321.T01"},
      {"cheque sem recibo", "TransacaoCheque", "", LogDTEF({{11, "CHQ"}}), LogDTEF({}), "654321.T01"},
      {"recarga", "TransacaoCartaoCredito", "654321.T01", LogDTEF({{11, "CEL"}, {62, "12,5O"}}), LogDTEF({}),
       "recarga: 12,5O"},
      {"desconto", "TransacaoCartaoCredito", "654321.T01", LogDTEF({{11, "CCR"}}),
       LogDTEF({{51, "00000000O150"}}), "desconto: 00000000O150"},
      // Amounts the library writes unsigned: a sign is no amount of theirs, never a negative one.
      {"recarga negativa", "TransacaoCartaoCredito", "654321.T01", LogDTEF({{11, "CEL"}, {62, "-5"}}), LogDTEF({}),
       "recarga: -5"},
      {"recarga com dois separadores", "TransacaoCartaoCredito", "654321.T01",
       LogDTEF({{11, "CEL"}, {62, "1,2,3"}}), LogDTEF({}), "recarga: 1,2,3"},
      {"saque negativo", "TransacaoCartaoCredito", "654321.T01", LogDTEF({{11, "CDB"}, {215, "-00000000500"}}),
       LogDTEF({}), "saque: -00000000500"},
      {"desconto negativo", "TransacaoCartaoCredito", "654321.T01", LogDTEF({{11, "CCR"}}),
       LogDTEF({{51, "-00000000150"}}), "desconto: -00000000150"},
  };
  int logs = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Caso);
    // Receipts left by an earlier case would hide a missing one, so both names are removed first.
    // Removing a file that does not exist is no error.
    for (const char* nome : {"654321.T01", "111111.T01"}) std::filesystem::remove(pasta.Path() + "/" + nome);
    if (!c.Recibo.empty()) Recibo(c.Recibo, 10, 4);
    dll.Script(c.Funcao + " 0 654321\n" + LogsAnterioresDTEF(logs) + "ObtemLogUltimaTransacao 0 " + c.Log +
               "\nObtemLogUltimaTransacao 0 " + c.Extendido + "\n");
    Eventos.clear();
    const bool ok = c.Funcao == "TransacaoCheque" ? gp->CHQ(10_pdv, "01", "42") : gp->CRT(10_pdv, "01", "42");
    EXPECT_FALSE(ok);
    const auto nomes = NomesDTEF(dll.TakeCalls());
    // The calls actually made are counted instead of adding a fixed two, so the fillers stay right
    // even if a case fails before reading its logs.
    logs += static_cast<int>(std::count(nomes.begin(), nomes.end(), "ObtemLogUltimaTransacao"));
    ASSERT_FALSE(nomes.empty());
    EXPECT_EQ(nomes.front(), c.Funcao);
    // Undoing is the finalisation with no confirmation before it, so it must come last, exactly
    // once, and without any Confirma call.
    EXPECT_EQ(nomes.back(), "FinalizaTransacao");
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "FinalizaTransacao"), 1);
    EXPECT_THAT(nomes, Not(Contains(MatchesRegex("Confirma.*"))));
    // Motivo goes into the pattern as it stands: the dot in 654321.T01 matches any character, and
    // a new reason containing parentheses or other special characters would have to be escaped.
    EXPECT_THAT(Eventos, Contains(MatchesRegex("Msg " + std::to_string(int(opmOK)) +
                                               " Transação desfeita: resposta inválida da biblioteca D-TEF \\(.*" +
                                               c.Motivo + ".*\\)")));
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(backup));
  }
}

// The library's folder is where it leaves its files, never an answer of its own: settling the
// sale undoes only its payment, reports it undone, and keeps the folder (empty or not) for
// the next receipt.
TEST_F(CliDTEF, TheLibrarysFolderIsNeverTakenForAnAnswerNorDeleted) {
  const std::string pastaDTEF = pasta.Path() + "/dtef";
  std::filesystem::create_directories(pastaDTEF);
  gp->SetArqResp(pastaDTEF + "/");
  gp->Habilitado = true;
  Inicia();
  // The value -1 tells a handler that never ran from one that ran with an empty list, which would
  // give 0. It is set again before each settlement.
  int canceladas = -1;
  tef.OnDepoisCancelarTransacoes = [&](TZUZiTEFDRespostasPendentes& p) { canceladas = p.Count(); };
  int logs = 0;
  for (const bool esvazia : {true, false}) {
    SCOPED_TRACE(esvazia ? "pasta vazia" : "pasta com o recibo");
    {
      std::ofstream f(pastaDTEF + "/654321.T01");
      f << "linha 1\r\nNSU D-TEF: 99\r\nlinha 3\r\n";
    }
    dll.Script("TransacaoCartaoCredito 0 654321\n" + LogsAnterioresDTEF(logs) + "ObtemLogUltimaTransacao 0 " +
               LogDTEF({{11, "CCR"}}) + "\nObtemLogUltimaTransacao 0 " + LogDTEF({}) + "\n");
    ASSERT_TRUE(gp->CRT(10_pdv, "01", "42"));
    logs += 2;
    // Drops the calls of the sale, so that the check below sees only those of the settlement.
    dll.TakeCalls();
    // One pass leaves the folder empty and the other leaves the receipt in it; the folder must
    // survive both.
    if (esvazia) std::filesystem::remove(pastaDTEF + "/654321.T01");
    canceladas = -1;
    EXPECT_EQ(test::ErrorOf([&] { tef.CancelarTransacoesPendentes(); }), "(no error)");
    EXPECT_THAT(dll.TakeCalls(), ElementsAre("FinalizaTransacao()"));
    // One answer is the sale itself. A count of 2 would mean that the folder had been taken for
    // another answer.
    EXPECT_EQ(canceladas, 1);
    EXPECT_TRUE(std::filesystem::is_directory(pastaDTEF));
    EXPECT_TRUE(std::filesystem::is_empty(backup));
  }
}

TEST(Cappta, BindsInOrderAndReleases) {
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  TZUZiTEFD tef;
  tef.SetPathBackup(pasta.Path());
  auto* gp = dynamic_cast<TZUZiTEFDCappta*>(tef.Gateway(gpCappta));
  {
    // Functions are bound in a fixed order and EnviarParametro is the fifth, index 4. When it is
    // missing, indexes 0 to 3 stay bound although the start failed, until UnLoadDLLFunctions
    // releases them.
    test::FakeVendorLibrary falta("Cappta.Gp.Api.Com.dll", "cappta.c", pasta.Path(), {"EnviarParametro"});
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { gp->Inicializar(); }),
              "Erro ao carregar a função:EnviarParametro de: Cappta.Gp.Api.Com.dll");
    EXPECT_FALSE(gp->Inicializado());
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(gp->Vinculada(i), i < 4) << i;
    // Released before the block ends, since a complete library of the same name is then built in
    // the same folder.
    gp->UnLoadDLLFunctions();
  }
  test::FakeVendorLibrary dll("Cappta.Gp.Api.Com.dll", "cappta.c", pasta.Path());
  gp->Inicializar();
  // A second start on a running gateway must raise no error and leave all nine functions bound.
  gp->Inicializar();
  EXPECT_TRUE(gp->Inicializado());
  for (std::size_t i = 0; i < 9; ++i) EXPECT_TRUE(gp->Vinculada(i));
  gp->DesInicializar();
  for (std::size_t i = 0; i < 9; ++i) EXPECT_FALSE(gp->Vinculada(i));
  // Binding must work again after a release, not just the first time.
  gp->Inicializar();
  for (std::size_t i = 0; i < 9; ++i) EXPECT_TRUE(gp->Vinculada(i));

  // The backup folder is this same folder, so counting its entries before and after shows that the
  // failed ATV left no file behind. The rename fails with both names empty, as its message shows,
  // and the library is not called.
  const auto antes = std::distance(std::filesystem::directory_iterator(pasta.Path()), {});
  EXPECT_EQ(test::ErrorOf<EZUZiTEFArquivo>([&] { gp->ATV(); }), "Erro ao Renomear:\r\npara:\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Path()), {}), antes);
  EXPECT_TRUE(dll.TakeCalls().empty());
  core::SetProgramFolderForTesting("");
}

}  // namespace
}  // namespace vx::payment
