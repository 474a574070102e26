// The card payment windows' own logic driven key by key, the operator seam they are shown
// through, and the service's messages to the POS posted to a loopback listener.
#include "payment/service/janelas_tef.h"

#include <gmock/gmock.h>

#include <functional>

#include "core/settings/paths.h"
#include "payment/service/vexoll_tef_ws.h"
#include "support/callback_listener.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using namespace std::chrono_literals;

// Currency digits enter from the right as cents, so "123" is 1.23, and a backspace drops the last
// digit. Letters typed in the alphabetic and alphanumeric types become capitals, and characters
// outside the type are ignored. Texto is the formatted form; Resposta leaves out the currency
// sign, the grouping and the mask's separators.
TEST(JanelasTEF, FieldPromptsFilterFormatAndCheckTheirAnswer) {
  struct Caso {
    const char* nome;
    std::function<void(TFrmObtemCampoTEF&)> prepara;
    std::string teclas;
    std::string texto, resposta;
  } casos[] = {
      {"currency", [](auto& c) { c.TipoCampo = tcoCurrency; }, "123", "R$ 1,23", "1.23"},
      {"currency erased", [](auto& c) { c.TipoCampo = tcoCurrency; }, "1234567\b", "R$ 1.234,56", "1234.56"},
      {"alphabetic", [](auto& c) { c.TipoCampo = tcoAlfa; }, "a1b", "AB", "AB"},
      {"alphanumeric", [](auto& c) { c.TipoCampo = tcoAlfaNum; }, "a1-", "A1", "A1"},
      {"numeric", [](auto& c) { c.TipoCampo = tcoNumeric; }, "1a2", "12", "12"},
      {"maximum", [](auto& c) { c.TamanhoMaximo = 3; }, "abcd", "abc", "abc"},
      {"mask", [](auto& c) { c.SetMascara("@@/@@"); }, "1234", "12/34", "1234"},
  };
  for (const auto& c : casos) {
    TFrmObtemCampoTEF campo;
    c.prepara(campo);
    campo.AoMostrar();
    for (char t : c.teclas) campo.Caractere(t);
    EXPECT_EQ(campo.Texto(), c.texto) << c.nome;
    EXPECT_EQ(campo.Resposta(), c.resposta) << c.nome;
  }

  TFrmObtemCampoTEF campo;
  // Three characters against a minimum of four make F12 refuse: the window stays open and Recusa
  // holds the reason. F9 cancels without regard to the minimum.
  campo.TamanhoMinimo = 4;
  campo.Ocultar = true;
  for (char t : std::string("123")) campo.Caractere(t);
  EXPECT_EQ(campo.TextoExibido(), "***");
  campo.Tecla(TTeclaTEF::tkF12);
  EXPECT_TRUE(campo.Aberta());
  EXPECT_EQ(campo.Recusa(), "O Tamanho Mínimo para este campo e: 4");
  campo.Tecla(TTeclaTEF::tkF9);
  EXPECT_EQ(campo.ModalResult(), mrCancel);
}

TEST(JanelasTEF, MessagesCountDownAndQuestionsWaitForTheOperator) {
  using Relogio = TfrmExibeMensagemTEF::Relogio;
  // Time is handed to AoMostrar and Tick, so the test moves through seconds without sleeping.
  const auto t0 = Relogio::now();
  TfrmExibeMensagemTEF mensagem("", "Retire o cartão", 3000, false, true);
  EXPECT_FALSE(mensagem.TituloVisivel());
  mensagem.AoMostrar(t0);
  std::vector<std::string> legendas;
  // The caption shows the seconds left of the 3000 ms: 3 at the start, 2 after one second, 1 after
  // two. The tick at three seconds closes the window as if OK had been pressed.
  for (int s = 0; s < 3; ++s) {
    mensagem.Tick(t0 + std::chrono::seconds(s));
    legendas.push_back(mensagem.CaptionOK());
  }
  EXPECT_THAT(legendas, ::testing::ElementsAre("OK (3)", "OK (2)", "OK (1)"));
  EXPECT_TRUE(mensagem.Aberta());
  mensagem.Tick(t0 + 3s);
  EXPECT_EQ(mensagem.ModalResult(), mrOk);

  TfrmExibeMensagemTEF clicada("Aviso", "x", 3000, false, false);
  clicada.AoMostrar(t0);
  clicada.Tick(t0 + 1s);
  // A click stops the countdown: the tick at five seconds is past the limit, yet the window stays
  // open and its caption has lost the number.
  clicada.Clique();
  clicada.Tick(t0 + 5s);
  EXPECT_TRUE(clicada.Aberta());
  EXPECT_EQ(clicada.CaptionOK(), "OK");

  // A question ignores the 3000 ms it was given, since time running out must not count as an
  // answer; ten seconds later it is still open, and F9 answers no.
  TfrmExibeMensagemTEF pergunta("Pergunta", "Confirma?\r\nTotal", 3000, true, true);
  EXPECT_EQ(pergunta.LinhasExtras(), 1);
  EXPECT_FALSE(pergunta.OKVisivel());
  pergunta.AoMostrar(t0);
  pergunta.Tick(t0 + 10s);
  EXPECT_TRUE(pergunta.Aberta());
  pergunta.Tecla(TTeclaTEF::tkF9);
  EXPECT_EQ(pergunta.ModalResult(), mrNo);
}

TEST(JanelasTEF, MenusGrowWithTheirTitleAndChooseByKeyOrShortcut) {
  TfrmMenuTEF menu;
  // Each line break adds one extra line to the title, whether it is CR LF or a lone LF.
  menu.SetTitulo("Escolha\r\na\r\nopção");
  EXPECT_EQ(menu.LinhasExtras(), 2);
  EXPECT_EQ(menu.Caption(), "Escolha\r\na\r\nopção");
  menu.SetTitulo("a\nb");
  EXPECT_EQ(menu.LinhasExtras(), 1);

  menu.Opcoes = {"1 - Crédito", "2 - Débito"};
  menu.AoMostrar();
  // Showing the menu selects the first option. The digit 2 then selects index 1, and with
  // shortcuts enabled the same key also confirms the choice.
  EXPECT_EQ(menu.ItemSelecionado, 0);
  menu.Caractere('2');
  EXPECT_TRUE(menu.Aberta()) << "without shortcuts a digit only selects";
  EXPECT_EQ(menu.ItemSelecionado, 1);
  menu.UsaTeclasDeAtalho = true;
  menu.Caractere('2');
  EXPECT_EQ(menu.ModalResult(), mrOk);

  TfrmMenuTEF semVoltar;
  // With the back option hidden, Esc gives mrRetry as the result.
  semVoltar.VoltarVisivel = false;
  semVoltar.Tecla(TTeclaTEF::tkEsc);
  EXPECT_EQ(semVoltar.ModalResult(), mrRetry);
}

TEST(JanelasTEF, WindowsGoThroughTheOperatorSeamOrAnswerAsNobodyPresent) {
  test::TempDir pasta;
  // The log is read back from the program folder, so it points to a temporary one before any
  // window is shown.
  core::SetProgramFolderForTesting(pasta.Path());
  TfrmMenuTEF menu;
  menu.SetTitulo("Forma de pagamento");
  menu.Opcoes = {"A", "B"};
  // With no operator handler set, each window answers at once with its cautious result: a menu is
  // cancelled, a question gets no, and a plain message counts as acknowledged. The texts go to the
  // log instead.
  EXPECT_EQ(menu.Mostrar(), mrCancel);
  TfrmExibeMensagemTEF pergunta("", "Confirma a venda?", 0, true, true);
  EXPECT_EQ(pergunta.Mostrar(), mrNo);
  TfrmExibeMensagemTEF mensagem("", "Aprovada", 0, false, true);
  EXPECT_EQ(mensagem.Mostrar(), mrOk);
  const std::string log = test::ReadLogs(pasta.Path());
  EXPECT_NE(log.find("Menu: Forma de pagamento"), std::string::npos) << log;
  EXPECT_NE(log.find("Confirma a venda?"), std::string::npos) << log;
  core::SetProgramFolderForTesting("");

  // The handler plays the operator, and what it returns is what Mostrar returns. The cast to a
  // reference throws if another kind of window arrives, so a wrong window cannot pass unnoticed.
  core::OperadorJanela().Set([](core::IJanelaOperador& janela) {
    auto& campo = dynamic_cast<TFrmObtemCampoTEF&>(janela);
    campo.AoMostrar();
    for (char t : std::string("4521")) campo.Caractere(t);
    campo.Tecla(TTeclaTEF::tkF12);
    return campo.ModalResult();
  });
  TFrmObtemCampoTEF campo;
  campo.TipoCampo = tcoCurrency;
  EXPECT_EQ(campo.Mostrar(), mrOk);
  EXPECT_EQ(campo.Resposta(), "45.21");
  // The handler is shared by the process and must be removed, or it would answer windows shown by
  // later tests.
  core::OperadorJanela().Reset();
}

TEST(JanelasTEF, AuttarWebFunctionCodesFromCliSiTefOnes) {
  // Each row holds the CliSiTef operation, the parcelas and the expected Auttar code. For
  // operations 2 and 3 the parcelas change the code, as in 101 against 104; 770 and 771 share 400,
  // and operation 1 gives 0.
  const std::tuple<int, int, int> casos[] = {{2, 1, 101}, {2, 3, 104}, {3, 0, 112}, {3, 2, 113}, {110, 0, 800},
                                             {122, 0, 422}, {123, 0, 128}, {210, 0, 158}, {211, 0, 159},
                                             {770, 0, 400}, {771, 0, 400}, {1, 0, 0}};
  for (const auto& [clisitef, parcelas, auttar] : casos)
    EXPECT_EQ(ConverteOperacaoClisitefToAuttar(clisitef, parcelas), auttar) << clisitef << " " << parcelas;
}

// The service in this process with the listener as its callback address (kept by the
// activation whether or not the gateway's client program answers).
class MensagensTEF : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is set before the service is created, so anything it reads or writes there from
    // the start lands in the temporary one.
    core::SetProgramFolderForTesting(pasta.Path());
    servico = std::make_unique<TVexollTEFWS>();
    servico->TEF_Ativar("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", 1, 1, pos.Url("/tef"), "");
    // The activation may post messages of its own. Waiting for more posts than it should send uses
    // up the 300 ms, and the count taken next lets Corpos skip those that came before.
    pos.WaitFor(100, 300ms);
    inicio = pos.Posts().size();
  }
  // The fixture's members are destroyed only after this call, so the temporary folder still exists
  // when the setting is changed.
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  std::vector<std::string> Corpos() {
    std::vector<std::string> corpos;
    const auto posts = pos.Posts();
    for (size_t i = inicio; i < posts.size(); ++i) corpos.push_back(posts[i].Body);
    return corpos;
  }

  // Declaration order matters: the environment entry needs the path of drive, and members are
  // destroyed in reverse, so the service goes away before the listener it posts to.
  test::TempDir drive, pasta;
  test::ScopedEnv unidade{"VEXOLL_UNIDADE_C", drive.Path()};
  test::CallbackListener pos;
  std::unique_ptr<TVexollTEFWS> servico;
  size_t inicio = 0;
};

TEST_F(MensagensTEF, OperatorAndCustomerMessagesMakeOneText) {
  const std::string op = "Digite a senha", cli = "Insira o cartão", branco = "  ";
  struct Caso {
    // Pointers let a null mean that a side has no message, which differs from a blank one.
    const std::string *operador, *cliente;
    std::string corpo;
  } casos[] = {
      {&op, nullptr, R"({"Mensagem":"Digite a senha\r\n","Retorno":"Aberto"})"},
      {nullptr, &cli, R"({"Mensagem":"Insira o cartão","Retorno":"Aberto"})"},
      {&op, &cli, R"({"Mensagem":"Digite a senha\r\nInsira o cartão","Retorno":"Aberto"})"},
      {&branco, &branco, R"({"Mensagem":"","Retorno":"Aberto"})"},
  };
  // The operator's text is followed by a line break, the customer's is not, and two blank texts
  // give an empty message. The bodies are read without waiting, so each post must have arrived
  // when MensagemTEF returns.
  for (const auto& c : casos) servico->MensagemTEF(c.operador, c.cliente);
  std::vector<std::string> esperados;
  for (const auto& c : casos) esperados.push_back(c.corpo);
  EXPECT_EQ(Corpos(), esperados);
  // The last operator message is kept as given, two spaces, although an empty text was posted.
  EXPECT_EQ(servico->TEF_GetUltimaMsgOperador(), branco);
}

TEST_F(MensagensTEF, AReceiptCopyHighlightCountsDownAndRestoresTheOperatorMessage) {
  const std::string op = "Aguarde";
  servico->MensagemTEF(&op, nullptr);
  // This call returns only after the countdown, so all its posts can be read straight away.
  servico->DestaqueVia("Destaque a 1ª Via");
  auto corpos = Corpos();
  // The count is shown again every fifth of a second for three seconds (about fifteen posts):
  // a busy machine fits fewer in, though still more than one a second (which would make four).
  ASSERT_GE(corpos.size(), 6u);
  // Fifteen counts plus the message before and the one restored after make seventeen, so the limit
  // leaves room for one more.
  EXPECT_LE(corpos.size(), 18u);
  EXPECT_EQ(corpos.back(), R"({"Mensagem":"Aguarde\r\n","Retorno":"Aberto"})");
  std::vector<std::string> segundos;
  // The first and last posts carry the operator's own message and are left out.
  for (size_t i = 1; i + 1 < corpos.size(); ++i) {
    const std::string prefixo = R"({"Mensagem":"Destaque a 1ª Via )";
    ASSERT_TRUE(corpos[i].starts_with(prefixo)) << corpos[i];
    const std::string s = corpos[i].substr(prefixo.size(), 1);
    // Repeats of the same digit collapse into one, so the check depends on the order of the
    // seconds and not on how often each was posted.
    if (segundos.empty() || segundos.back() != s) segundos.push_back(s);
  }
  EXPECT_THAT(segundos, ::testing::ElementsAre("3", "2", "1", "0"));
  // The highlight must not remain stored as the customer's last message once it is over.
  EXPECT_EQ(servico->TEF_GetUltimaMsgCliente(), "");
}

}  // namespace
}  // namespace vx::payment
