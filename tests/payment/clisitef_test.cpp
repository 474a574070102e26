// The CliSiTef gateway through the card payment service, with the fake CliSiTef library
// built by the test, the operator scripted through the operator seam and a loopback POS
// taking the notifications.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/clisitef/clisitef_api.h"
#include "payment/gateways/clisitef/resp_clisitef.h"
#include "payment/gateways/clisitef/tefd_clisitef.h"
#include "payment/gateways/livro_tef.h"
#include "payment/gateways/tef_erro.h"
#include "payment/service/janelas_tef.h"
#include "payment/service/vexoll_tef_ws.h"
#include "payment/servico_tef_teste.h"
#include "payment/tefd.h"
#include "platform/datetime.h"
#include "support/callback_listener.h"
#include "support/decimal_pdv.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using namespace std::chrono_literals;
using gateways::TZUZiTEFCliSiTefAPI;
using gateways::TZUZiTEFDRespCliSiTef;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// The arguments of the library's calls of one function, oldest first.
std::vector<std::string> ChamadasCliSiTef(const test::FakeVendorLibrary& pDLL, const std::string& pFuncao) {
  std::vector<std::string> r;
  // TakeCalls empties the library's record, so one look here also throws away the calls of other
  // functions; a test that needs two functions from the same stretch takes the list once and
  // splits it itself. The cut drops the name, its bracket and the closing one: "F(a,b)" is 6
  // characters with a 1-character name, so 3 are kept from position 2, "a,b".
  for (const auto& c : pDLL.TakeCalls())
    if (c.starts_with(pFuncao + "(")) r.push_back(c.substr(pFuncao.size() + 1, c.size() - pFuncao.size() - 2));
  return r;
}

// Tests reach the gateway through servico, the TVexollTEFWS of the base fixture, and read back
// what it told the fake library. The fake has to exist in the program folder before Ativa, because
// activation is what loads it.
class CliSiTefServico : public ServicoTEFTeste {
 protected:
  // Gives 1 on success and -1 on failure, the reason then being in UltimoErro. The arguments can
  // be traced in the library's configuration call: the address, 00000000 and T0001 go as they are,
  // and the two fourteen-digit numbers become items 1 and 2 of ParmsClient.
  int32_t Ativa(int32_t pTipo = 4) {
    return servico->TEF_Ativar("11222333000181", "44555666000199", "127.0.0.1", "T0001", "00000000", "Loja",
                               "REG1", "PDV", "1.0", "SH", 3, pTipo, pos.Url("/tef"), "");
  }
  // The service started afresh in a program folder of its own, beside its own library, and
  // activated (the library's calls so far forgotten).
  std::unique_ptr<test::FakeVendorLibrary> Instalacao(const test::TempDir& pPasta) {
    // The folder is switched before the service is built, so that the new service and the library
    // placed next belong to the same one. The previous service is destroyed by the assignment, and
    // with it the state it held in memory. The caller keeps pPasta and the returned library alive
    // for as long as the service is used.
    core::SetProgramFolderForTesting(pPasta.Path());
    servico = std::make_unique<TVexollTEFWS>();
    auto dll = std::make_unique<test::FakeVendorLibrary>("CliSiTef32I.dll", "clisitef.c", pPasta.Path());
    // An EXPECT, since the ASSERT macros return without a value and cannot stand in a function
    // that returns one. A failed activation therefore shows here and the test goes on.
    EXPECT_EQ(Ativa(), 1) << UltimoErro();
    dll->TakeCalls();
    return dll;
  }
};

TEST_F(CliSiTefServico, ActivationBindsTheLibraryAndConfiguresIt) {
  // There is no library in the folder yet. The error is the one for a missing export, and it names
  // the first one looked for, not the file.
  EXPECT_EQ(Ativa(), -1);
  EXPECT_EQ(UltimoErro(), "Erro ao carregar a função:ConfiguraIntSiTefInterativoEx de: CliSiTef32I.dll");

  {
    // The last argument lists exports to leave out of the built library. With LeDigitoPinPad
    // missing, activation fails and not one call is made, so a library bound in part is not
    // configured. The block ends the incomplete library before the cases below build theirs.
    test::FakeVendorLibrary incompleta("CliSiTef32I.dll", "clisitef.c", pasta.Path(), {"LeDigitoPinPad"});
    EXPECT_EQ(Ativa(), -1);
    EXPECT_EQ(UltimoErro(), "Erro ao carregar a função:LeDigitoPinPad de: CliSiTef32I.dll");
    EXPECT_TRUE(incompleta.TakeCalls().empty());
  }

  // Each configuration code; only 0 configures, and a code without its own text fails too.
  const std::pair<int, std::string> casos[] = {{1, "Endereço IP inválido ou não resolvido"},
                                               {4, "Erro na configuração da CliSiTef (4)"},
                                               {-1, "Erro na configuração da CliSiTef (-1)"},
                                               {0, ""}};
  // The same service is activated again for each code, every time with a new folder and a new
  // library, so a binding or a script of one case does not serve the next. Code 4 has no text of
  // its own and falls back to the general message with the number in it.
  for (const auto& [codigo, erro] : casos) {
    test::TempDir outra;
    core::SetProgramFolderForTesting(outra.Path());
    test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", outra.Path());
    dll.Script("ConfiguraIntSiTefInterativoEx " + std::to_string(codigo) + "\n");
    EXPECT_EQ(Ativa(), erro.empty() ? 1 : -1) << codigo;
    if (!erro.empty()) {
      EXPECT_EQ(UltimoErro(), erro);
    }
    const auto chamadas = dll.TakeCalls();
    EXPECT_THAT(chamadas, Contains("ConfiguraIntSiTefInterativoEx(127.0.0.1,00000000,T0001,0,[PortaPinPad=3];"
                                   "[ParmsClient=1=11222333000181;2=44555666000199])"));
    if (erro.empty()) {
      // The pin pad's permanent message is the last thing activation does, after the configuration
      // was accepted.
      EXPECT_EQ(chamadas.back(), "EscreveMensagemPermanentePinPad(VEXOLI SISTEMAS)");
      dll.Script("ObtemQuantidadeTransacoesPendentes 2\n");
      // The date goes to the library as yyyymmdd, 4 March 2026 becoming 20260304, and the count it
      // returns comes back unchanged.
      EXPECT_EQ(servico->TEF_GetObtemQuantidadeTransacoesPendentes(platform::EncodeDate(2026, 3, 4), "77"), 2);
      EXPECT_THAT(ChamadasCliSiTef(dll, "ObtemQuantidadeTransacoesPendentes"), ::testing::ElementsAre("20260304,77"));
    }
  }
}

// One scripted dialogue: the library's steps, the final status and the fake's other answers.
std::string RoteiroCliSiTef(const std::vector<std::string>& pPassos, int pFinal) {
  // Status 10000 means the library wants to be called again; another value ends the dialogue. The
  // words after it are CliSiTef's command, field, minimum and maximum length and text. A step is
  // handed out by one call and answered by the next, so two steps and a final status need three
  // Continua calls, the last one answering the second step.
  std::string s = "IniciaFuncaoSiTefInterativo 10000\n";
  for (const auto& p : pPassos) s += "ContinuaFuncaoSiTefInterativo 10000 " + p + "\n";
  return s + "ContinuaFuncaoSiTefInterativo " + std::to_string(pFinal) + " 0 0 0 0\n";
}

TEST_F(CliSiTefServico, ApprovedCardSaleRunsTheCaptureLoopAndIsConfirmedOnce) {
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  dll.TakeCalls();
  int menus = 0;
  operador.Menu = [&](TfrmMenuTEF& menu) {
    // The dialogue has two menus. The first is answered with the second option (index 1), which
    // reaches the library as the "2" of "2:Credito"; the second one is answered with mrRetry,
    // which becomes the continuation code 1 with an empty buffer.
    if (menus++ == 0) {
      EXPECT_EQ(menu.Opcoes, (std::vector<std::string>{"1:Debito", "2:Credito"}));
      menu.ItemSelecionado = 1;
      return int(mrOk);
    }
    return int(mrRetry);
  };
  // Drives the field as an operator at the keyboard would: shown first, then key by key, then F12
  // to accept. The amount field takes digits as cents, so 1250 is sent as 12,50.
  operador.Campo = [](TFrmObtemCampoTEF& campo) {
    campo.AoMostrar();
    for (char c : std::string("1250")) campo.Caractere(c);
    campo.Tecla(TTeclaTEF::tkF12);
    return campo.ModalResult();
  };
  dll.Script(RoteiroCliSiTef({"21 0 0 30 1:Debito;2:Credito", "30 505 1 2 Parcelas", "30 504 1 5 Taxa",
                              "20 0 0 0 ", "34 0 1 10 Valor", "21 0 0 30 1:A;2:B", "0 134 0 0 123456",
                              "0 121 0 0 VIA CLIENTE\\x0ALINHA 2", "0 122 0 0 VIA LOJA", "0 135 0 0 AUT01",
                              "0 156 0 0 REDE X"},
                             0));
  servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(1234.50), ValorPDV(1234.50), ValorPDV(2469.00), "77",
                              "ItemMenuIdentificado=1;ItemMenuIdentificado=1;");
  const auto hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  // Taken once into a variable, since both the start and the continuations are read from it and a
  // second TakeCalls would come back empty.
  const auto calls = dll.TakeCalls();
  ASSERT_FALSE(calls.empty());
  // The amount is written in the Brazilian form, 1234.50 as 1.234,50, whose comma looks like an
  // argument separator in the record. The menu restriction was given twice and reaches the library
  // once.
  EXPECT_THAT(calls.front(), ::testing::MatchesRegex("IniciaFuncaoSiTefInterativo\\(3,1\\.234,50,77," + hoje +
                                                     ",[0-9]{6},,ItemMenuIdentificado=1;\\)"));
  std::vector<std::string> continua;
  for (const auto& c : calls)
    if (c.starts_with("ContinuaFuncaoSiTefInterativo(")) continua.push_back(c.substr(30));
  // Entry n+1 answers step n; the first opens the dialogue with nothing to say. After the menu's 2
  // come the 1 instalment of the sale, 0 for field 504, 0 for the accepted confirmation, the typed
  // 12,50 and the 1 of the retried menu. The five result fields need no answer, which gives the
  // five empty entries at the end: 11 steps, 12 calls.
  EXPECT_EQ(continua, (std::vector<std::string>{"0,)", "0,2)", "0,1)", "0,0)", "0,0)", "0,12,50)", "1,)", "0,)",
                                                "0,)", "0,)", "0,)", "0,)"}));
  EXPECT_THAT(operador.Mensagens, Contains("CONFIRMA ?"));
  EXPECT_THAT(Corpos(), Contains(R"({"Mensagem":"Finalizado","Retorno":"OK"})"));
  const auto dados = servico->TEF_GetDadosVenda();
  // The three values come from the steps with fields 134, 135 and 156.
  EXPECT_EQ(dados.NSU, "123456");
  EXPECT_EQ(dados.Autorizacao, "AUT01");
  EXPECT_EQ(dados.Rede, "REDE X");

  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  // The approved sale is left open by the payment itself; the confirmation goes out when the POS
  // ends the sale. The leading 1 confirms and 77 is the sale's document, followed by date and
  // time.
  const auto finaliza = ChamadasCliSiTef(dll, "FinalizaFuncaoSiTefInterativo");
  ASSERT_EQ(finaliza.size(), 1u);
  EXPECT_THAT(finaliza[0], ::testing::MatchesRegex("1,77,[0-9]{8},[0-9]{6},"));
}

TEST_F(CliSiTefServico, AnApprovedSaleIsConfirmedOrUndoneOnceByItsDocument) {
  struct Caso {
    // The POS's requests, in order. All of them must return 1, also the repeated one that no
    // longer has anything to send.
    std::vector<std::function<int32_t(TVexollTEFWS&)>> pedidos;
    // The single finalisation expected from the whole list: 1 in front confirms, 0 undoes.
    std::string finaliza;
  } casos[] = {
      {{[](TVexollTEFWS& s) { return s.TEF_FinalizarVenda(); }, [](TVexollTEFWS& s) { return s.TEF_FinalizarVenda(); }},
       "1,77,[0-9]{8},[0-9]{6},"},
      {{[](TVexollTEFWS& s) { return s.TEF_CancelarVenda(); }}, "0,77,[0-9]{8},[0-9]{6},"},
  };
  for (const auto& caso : casos) {
    test::TempDir outra;
    core::SetProgramFolderForTesting(outra.Path());
    test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", outra.Path());
    ASSERT_EQ(Ativa(), 1) << UltimoErro();
    dll.Script(RoteiroCliSiTef({"0 134 0 0 123456", "0 121 0 0 VIA CLIENTE", "0 122 0 0 VIA LOJA"}, 0));
    servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
    dll.TakeCalls();
    for (const auto& pedido : caso.pedidos) EXPECT_EQ(pedido(*servico), 1) << UltimoErro();
    // ElementsAre with one matcher also fixes the count, so a second confirmation sent by the
    // repeated request fails the first case.
    EXPECT_THAT(ChamadasCliSiTef(dll, "FinalizaFuncaoSiTefInterativo"), ElementsAre(MatchesRegex(caso.finaliza)));
  }
}

TEST_F(CliSiTefServico, RefusedInstalmentsAndTypedLettersEndTheSaleCancelled) {
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  dll.TakeCalls();
  // Answers any field put to the operator with letters, accepted with mrOk. For the amount field
  // they are sent as 0,00.
  operador.Campo = [](TFrmObtemCampoTEF& campo) {
    campo.SetResposta("abc");
    return int(mrOk);
  };
  dll.Script(RoteiroCliSiTef({"34 0 1 10 Valor", "30 505 1 2 Parcelas", "30 505 1 2 Parcelas"}, 0));
  servico->TEF_FazerPagamento("03", 3, 2, ValorPDV(50), ValorPDV(50), ValorPDV(100), "78", "");
  // The amount goes as 0,00 and field 505 is answered with the sale's 2 instalments. When 505 is
  // asked a second time the gateway interrupts with -1 instead of repeating the number. The script
  // closes with status 0 even so, and the sale must still count as cancelled.
  EXPECT_EQ(ChamadasCliSiTef(dll, "ContinuaFuncaoSiTefInterativo"),
            (std::vector<std::string>{"0,", "0,0,00", "0,2", "-1,"}));
  EXPECT_THAT(Corpos(), Contains(R"({"Mensagem":"Finalizado","Retorno":"Cancelado"})"));
  EXPECT_EQ(servico->TEF_GetStatusVenda(), stsCancelada);
  // The cancelled state is also on disk, in the sale's file, and not just in the running service.
  EXPECT_THAT(test::ReadFile(pasta / "Venda.ini"), HasSubstr("Status=3"));
}

TEST_F(CliSiTefServico, CancellingDuringAWalletWaitUndoesAtOnceUnlessTheLibraryCancelled) {
  struct Caso {
    // The two dialogues differ by the step with field 110. Without it the gateway undoes the
    // function (0); once the library has reported it, the function is finalised with 1 and the
    // operator reads the success text.
    std::vector<std::string> passos;
    std::string finaliza;
    std::string texto;
  } casos[] = {
      {{"21 0 0 30 1:Debito;2:Credito", "52 0 0 0 Aguardando"}, "0,", "Transação T.E.F. não efetuada."},
      {{"0 110 0 0 1", "21 0 0 30 1:Debito;2:Credito", "52 0 0 0 Aguardando"}, "1,", "realizada com sucesso"},
  };
  for (const auto& caso : casos) {
    test::TempDir outra;
    core::SetProgramFolderForTesting(outra.Path());
    test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", outra.Path());
    ASSERT_EQ(Ativa(), 1) << UltimoErro();
    dll.TakeCalls();
    // The operator object is shared by both cases; messages left from the first could satisfy the
    // check of the second.
    operador.Mensagens.clear();
    // The cancel request arrives while the menu is open and before the wait step is handed out.
    // The menu is still answered normally, so the interruption has to come from the request and
    // not from the operator's choice.
    operador.Menu = [this](TfrmMenuTEF& menu) {
      servico->TEF_CancelarOperacao();  // as the POS would, from another request
      menu.ItemSelecionado = 0;
      return int(mrOk);
    };
    dll.Script(RoteiroCliSiTef(caso.passos, 0));
    servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "90", "");
    const auto calls = dll.TakeCalls();
    // Both lists come from a single TakeCalls, as the first look empties the record.
    std::vector<std::string> continua, finaliza;
    for (const auto& c : calls) {
      if (c.starts_with("ContinuaFuncaoSiTefInterativo(")) continua.push_back(c);
      if (c.starts_with("FinalizaFuncaoSiTefInterativo(")) finaliza.push_back(c);
    }
    EXPECT_EQ(continua.back(), "ContinuaFuncaoSiTefInterativo(-1,)");
    // No end of sale is requested in this test, so this finalisation is the gateway's own, made
    // before the payment returns.
    ASSERT_EQ(finaliza.size(), 1u);
    EXPECT_TRUE(finaliza[0].starts_with("FinalizaFuncaoSiTefInterativo(" + caso.finaliza + "90,")) << finaliza[0];
    EXPECT_THAT(operador.Mensagens, Contains(HasSubstr(caso.texto)));
  }
}

TEST_F(CliSiTefServico, AnExceptionInsideTheCaptureInterruptsTheLibraryAndFreesTheGateway) {
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  dll.TakeCalls();
  operador.Campo = [](TFrmObtemCampoTEF& campo) -> int {
    // Field 500 is already asked as a hidden field, so the window throws at the first step, before
    // any answer exists.
    if (campo.Ocultar) throw std::runtime_error("janela perdida");
    campo.SetResposta("4321");
    return int(mrOk);
  };
  dll.Script(RoteiroCliSiTef({"30 500 4 8 Senha", "41 0 4 8 Senha"}, 0));
  EXPECT_THROW(servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "91", ""), std::runtime_error);
  // The opening call, then the interruption: the exception reaches the caller only after the
  // library was told -1. Without that call the library would be left in the middle of a function.
  EXPECT_EQ(ChamadasCliSiTef(dll, "ContinuaFuncaoSiTefInterativo"), (std::vector<std::string>{"0,", "-1,"}));
  // The typed answers of hidden fields never reach the log.
  EXPECT_EQ(test::ReadLogs(pasta.Path()).find("4321"), std::string::npos);

  // No field is asked in this second sale, whose script has no steps. One start in the record
  // shows that the gateway accepted it, the start of the failed sale having been taken with the
  // earlier look.
  operador.Campo = [](TFrmObtemCampoTEF&) { return int(mrCancel); };
  dll.Script(RoteiroCliSiTef({}, 0));
  servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "92", "");
  EXPECT_THAT(ChamadasCliSiTef(dll, "IniciaFuncaoSiTefInterativo"), ::testing::SizeIs(1));
}

TEST(CliSiTefResposta, FieldsBecomeTheAnswersProperties) {
  TZUZiTEFDRespCliSiTef r;
  // The amount sent is written straight into the contents, in cents: 10000 is 100.00. The fields
  // below go through the answer's own GravaInformacao, as the library reports them. Fields 607,
  // 600, 601 and 624 come twice: each 607 opens a new group and the ones after it belong to that
  // group.
  r.Conteudo.GravaInformacao(899, 103, "10000");
  for (const auto& [campo, valor] : std::vector<std::pair<int, std::string>>{
           {130, "500"}, {4029, "200"}, {100, "0203"}, {505, "3"}, {105, "20260110123000"}, {134, "999"},
           {607, "1"}, {600, "01022026"}, {601, "1500"}, {624, "DOC1"}, {607, "2"}, {600, "02022026"},
           {601, "2500"}, {624, "DOC2"}})
    r.GravaInformacao(campo, valor);
  r.ConteudoToProperty();
  // 100.00 sent, plus 5.00 of cash-back (field 130), minus 2.00 of discount (field 4029).
  EXPECT_EQ(r.ValorTotal, Pdv(103.00));
  EXPECT_EQ(r.Saque, Pdv(5.00));
  EXPECT_EQ(r.Desconto, Pdv(2.00));
  EXPECT_TRUE(r.Credito);
  // Field 100 is read as two halves: 02 makes the card a credit one and 03 makes the sale one in
  // instalments financed by parcADM.
  EXPECT_EQ(r.ParceladoPor, gateways::parcADM);
  EXPECT_EQ(r.TipoOperacao, gateways::opParcelado);
  ASSERT_EQ(r.Parcelas.Count(), 3);
  const double host = platform::EncodeDate(2026, 1, 10) + platform::EncodeTime(12, 30, 0);
  // 103.00 in three is 34.33 each, rounded down; the cent left over goes to the last instalment so
  // that the sum is exact.
  const double valores[] = {34.33, 34.33, 34.34};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.Parcelas.Objects(i)->ValorParcela, Pdv(valores[i]));
    // Due dates count 30 days at a time from the host's date in field 105: 10 January gives 9
    // February, 11 March and 10 April 2026, at the same time of day. The tolerance is in days,
    // about a tenth of a second.
    EXPECT_NEAR(r.Parcelas.Objects(i)->Vencimento, host + 30 * (i + 1), 1e-6);
  }
  ASSERT_EQ(r.CorrespBancarios.Count(), 2);
  // The list of correspondents has to come along in Assign; both objects are checked for the same
  // values below.
  TZUZiTEFDRespCliSiTef copia;
  copia.Assign(r);
  ASSERT_EQ(copia.CorrespBancarios.Count(), 2);
  for (const auto* x : {&r, &copia}) {
    EXPECT_EQ(x->CorrespBancarios.Objects(0)->Documento, "DOC1");
    EXPECT_EQ(x->CorrespBancarios.Objects(1)->ValorPago, Pdv(25.00));
  }
  // Converting the fields does not by itself mark the answer as successful or as needing
  // confirmation.
  EXPECT_FALSE(r.Confirmar);
  EXPECT_FALSE(r.Sucesso);

  TZUZiTEFDRespCliSiTef debito;
  debito.GravaInformacao(100, "01");
  debito.ConteudoToProperty();
  EXPECT_TRUE(debito.Debito);
  EXPECT_EQ(debito.TipoOperacao, gateways::opAvista);
}

// The modality's card kind and financing are decimal numbers: in hexadecimal they are no
// number (no card kind, financing 0), never a credit card paid in instalments.
TEST(CliSiTefResposta, AModalityInHexadecimalIsNoNumber) {
  // Each half of the text is judged alone. In "x202" the card kind "x2" is no number but the
  // financing 02 still counts, so the sale is in instalments without being credit; in "02$3" it is
  // the other way round. In "$2x3" both halves fail.
  const struct {
    std::string valor;
    bool credito;
    gateways::TZUZiTEFRespTipoOperacao operacao;
  } casos[] = {{"0203", true, gateways::opParcelado}, {"$2x3", false, gateways::opAvista},
               {"x202", false, gateways::opParcelado}, {"02$3", true, gateways::opAvista}};
  for (const auto& c : casos) {
    TZUZiTEFDRespCliSiTef r;
    r.GravaInformacao(100, c.valor);
    r.ConteudoToProperty();
    EXPECT_EQ(r.Credito, c.credito) << c.valor;
    EXPECT_EQ(r.TipoOperacao, c.operacao) << c.valor;
  }
}

TEST(CliSiTefResposta, ThreeEvenInstalmentsOfAHundred) {
  TZUZiTEFDRespCliSiTef r;
  r.Conteudo.GravaInformacao(899, 103, "10000");
  r.GravaInformacao(505, "3");
  r.ConteudoToProperty();
  // With no cash-back or discount the total is the 100.00 sent, and 33.33 three times leaves one
  // cent for the last instalment.
  ASSERT_EQ(r.Parcelas.Count(), 3);
  EXPECT_EQ(r.Parcelas.Objects(0)->ValorParcela, Pdv(33.33));
  EXPECT_EQ(r.Parcelas.Objects(1)->ValorParcela, Pdv(33.33));
  EXPECT_EQ(r.Parcelas.Objects(2)->ValorParcela, Pdv(33.34));
}

TEST(CliSiTefBinding, CodeTextsAndPinPadCaptures) {
  // Codes without a fixed text carry the number in brackets, so that it is not lost to the reader.
  // An initialisation code without a text gives an empty string, and the activation then writes
  // its own message with the number, as the code 4 case of the activation test shows.
  EXPECT_EQ(TZUZiTEFCliSiTefAPI::TraduzirErroTransacao(-7), "Erros detectados internamente pela rotina (-7)");
  EXPECT_EQ(TZUZiTEFCliSiTefAPI::TraduzirErroTransacao(5), "Negada pelo autorizador (5)");
  EXPECT_EQ(TZUZiTEFCliSiTefAPI::TraduzirErroTransacao(-2), "Operação cancelada pelo operador");
  EXPECT_EQ(TZUZiTEFCliSiTefAPI::TraduzirErroInicializacao(4), "");

  test::TempDir pasta;
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  TZUZiTEFCliSiTefAPI api;
  // The folder is given to the binding directly, so no service or activation is involved.
  api.PathDLL = pasta.Path();
  // One answer read in two ways. Both skip the four leading zeros. Kind 2 takes 8 characters,
  // "12345678", leaves out "9A" and takes the 9 after them, "B0001CDXY"; kind 1 takes 14 in a row,
  // "123456789AB000". Letters are kept in both.
  dll.Script("ObtemDadoPinPadDiretoEx 0 0000123456789AB0001CDXYZ\n");
  EXPECT_EQ(api.ObtemDadoPinPadDiretoEx(2, "k", "i"), "12345678B0001CDXY");
  EXPECT_EQ(api.ObtemDadoPinPadDiretoEx(1, "k", "i"), "123456789AB000");
  dll.TakeCalls();
  // A kind that is not handled gives an empty text without asking the library at all.
  EXPECT_EQ(api.ObtemDadoPinPadDiretoEx(4, "k", "i"), "");
  EXPECT_TRUE(dll.TakeCalls().empty());
}

TEST(CliSiTefBinding, ALaterAttemptBindsOnlyTheMissingExports) {
  // Three folders: one whose library lacks an export, one with the whole library, and an empty
  // program folder, so that a library found can only be the one named by PathDLL.
  test::TempDir incompleta, completa, programa;
  core::SetProgramFolderForTesting(programa.Path());
  test::FakeVendorLibrary sem("CliSiTef32I.dll", "clisitef.c", incompleta.Path(), {"LeDigitoPinPad"});
  test::FakeVendorLibrary com("CliSiTef32I.dll", "clisitef.c", completa.Path());
  {
    TZUZiTEFCliSiTefAPI api;
    api.PathDLL = incompleta.Path();
    // A plain try, because the message is checked as well; ADD_FAILURE covers the case in which
    // nothing is raised.
    try {
      api.SetInicializada(true);
      ADD_FAILURE() << "bound without LeDigitoPinPad";
    } catch (const gateways::EZUZiTEFErro& e) {
      EXPECT_STREQ(e.what(), "Erro ao carregar a função:LeDigitoPinPad de: CliSiTef32I.dll");
    }
    // A failed binding leaves the object uninitialised, yet the exports it did find stay bound,
    // which is what the second attempt builds on.
    EXPECT_FALSE(api.Inicializada());

    // The exports bound before keep calling the first file; only the missing one comes from
    // the file found now.
    api.PathDLL = completa.Path();
    api.SetInicializada(true);
    EXPECT_TRUE(api.Inicializada());
    com.Script("LeDigitoPinPad 0 5\n");
    // Each library keeps its own record, and that is how the test tells which file a call went to:
    // the key comes from the second library, the message still goes to the first.
    EXPECT_EQ(api.LeDigitoPinPad("TECLE"), "5");
    EXPECT_EQ(api.DefineMensagemPermanentePinPad("OI"), 0);
    EXPECT_THAT(sem.TakeCalls(), ElementsAre("EscreveMensagemPermanentePinPad(OI)"));
    EXPECT_THAT(com.TakeCalls(), ElementsAre("LeDigitoPinPad(TECLE)"));
  }
  // The setting would outlive the temporary folder it names, so it is taken back before the test
  // ends.
  core::SetProgramFolderForTesting("");
}

TEST(CliSiTefBinding, TheLibraryFolderTakesOnePathDelimiter) {
  test::TempDir pasta, vazia, programa;
  core::SetProgramFolderForTesting(programa.Path());
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  // Each folder is given with and without its final delimiter, and the result must not depend on
  // it.
  const std::pair<std::string, bool> casos[] = {
      {pasta.Path(), true}, {pasta.Path() + "/", true}, {vazia.Path(), false}, {vazia.Path() + "/", false}};
  for (const auto& [caminho, achada] : casos) {
    TZUZiTEFCliSiTefAPI api;
    api.PathDLL = caminho;
    // No SetInicializada comes first: asking for the pin pad binds the library by itself. In the
    // empty folder the answer is simply false, with nothing raised and nothing called.
    EXPECT_EQ(api.VerificaPresencaPinPad(), achada) << caminho;
    EXPECT_EQ(api.Inicializada(), achada) << caminho;
    EXPECT_EQ(dll.TakeCalls().size(), achada ? 1u : 0u) << caminho;
  }
  core::SetProgramFolderForTesting("");
}

TEST(CliSiTefBinding, DirectExchangeBarCodeAndPinPadKey) {
  test::TempDir pasta;
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  TZUZiTEFCliSiTefAPI api;
  api.PathDLL = pasta.Path();

  // The server's answer is cut to the count the library returns, trailing blanks and
  // control characters removed; a negative count gives nothing.
  struct Troca {
    // The count returned, then the bytes the library leaves in the buffer. "5 ABCDEFGH" gives
    // ABCDE. In the second case the first five are A, B, two blanks and a control character, which
    // leaves AB. A count of 40 over two characters gives just the two.
    std::string roteiro;
    bool confirmar;
    int32_t resultado;
    std::string recebido;
  } trocas[] = {{"5 ABCDEFGH", true, 5, "ABCDE"},
                {"5 AB\\s\\s\\x01Z", false, 5, "AB"},
                {"40 XY", true, 40, "XY"},
                {"-3 ABCDEFGH", true, -3, ""}};
  for (const auto& t : trocas) {
    dll.Script("EnviaRecebeSiTefDireto " + t.roteiro + "\n");
    // Both output arguments start with values the call must replace; with a count of -3 the old
    // text has to be cleared and not left standing.
    std::string recebido = "antes";
    int16_t codigo = -1;
    EXPECT_EQ(api.EnviaRecebeSiTefDireto(3, 240, 2, "DADOS", recebido, codigo, 30, "77", t.confirmar, "OPER"),
              t.resultado);
    EXPECT_EQ(recebido, t.recebido) << t.roteiro;
    EXPECT_EQ(codigo, 0);
    // The date and time in the record are not arguments of the call above: the binding adds them.
    // The final 1 or 0 is the confirm flag.
    EXPECT_THAT(ChamadasCliSiTef(dll, "EnviaRecebeSiTefDireto"),
                ElementsAre(MatchesRegex("3,240,2,DADOS,6,20001,30,77,[0-9]{8},[0-9]{6},OPER," +
                                         std::string(t.confirmar ? "1" : "0"))));
  }

  // The first number is the function's result, the second is written to the type argument, which
  // starts as 9 so that an untouched one is noticed.
  dll.Script("ValidaCampoCodigoEmBarras 2 3\n");
  int16_t tipo = 9;
  EXPECT_EQ(api.ValidaCampoCodigoEmBarras("83910000001", tipo), 2);
  EXPECT_EQ(tipo, 3);
  EXPECT_THAT(ChamadasCliSiTef(dll, "ValidaCampoCodigoEmBarras"), ElementsAre("83910000001"));

  // The key area holds six bytes; only a status 0 gives a key.
  const std::pair<std::string, std::string> teclas[] = {
      {"0 5", "5"}, {"0 12345678", "123456"}, {"0 7\\s\\s", "7"}, {"-1 9", ""}};
  for (const auto& [roteiro, tecla] : teclas) {
    // Eight characters are cut to the first six, trailing blanks are removed, and with status -1
    // the 9 in the buffer is ignored.
    dll.Script("LeDigitoPinPad " + roteiro + "\n");
    EXPECT_EQ(api.LeDigitoPinPad("DIGITE"), tecla) << roteiro;
  }
  EXPECT_THAT(ChamadasCliSiTef(dll, "LeDigitoPinPad"), ::testing::Each("DIGITE"));
}

// The gateway on its own, under a component without a fiscal printer, with a fake library
// of its own (the fake counts its calls over its life): the field event hands the library
// the prepared answer, else the next of Digitados.
struct CliSiTefGatewayTeste {
  // The path and both events are set before Inicializar, and the calls that initialisation makes
  // are then forgotten, so a test sees just its own. Menus are let through without going back and
  // without touching the selection.
  CliSiTefGatewayTeste() {
    core::SetProgramFolderForTesting(pasta.Path());
    tef.ControleDePendenciaExternoNaInicializacao = true;
    gp.SetPathDLL(pasta.Path());
    gp.OnExibeMenu = [](const std::string&, const std::vector<std::string>&, int32_t&, bool& pVoltar) {
      pVoltar = false;
    };
    gp.OnObtemCampo = [this](const std::string&, int32_t, int32_t, int32_t, gateways::TZUZiTEFDCliSiTefOperacaoCampo,
                             std::string& pResposta, bool& pDigitado, bool& pVoltar) {
      pDigitado = true;
      pVoltar = false;
      // A prepared answer wins over the typed ones, and an empty one counts as none. A test that
      // expects empty prepared answers therefore leaves Digitados empty; when the list runs out
      // the field is answered empty.
      if (pResposta.empty() && !Digitados.empty()) {
        pResposta = Digitados.front();
        Digitados.erase(Digitados.begin());
      }
    };
    gp.Inicializar();
    dll.TakeCalls();
  }
  ~CliSiTefGatewayTeste() { core::SetProgramFolderForTesting(""); }
  // The start of the function run since the last look, and the buffers then sent back to
  // the library (the first, empty one left out).
  std::pair<std::string, std::vector<std::string>> Chamadas() {
    std::string inicio;
    std::vector<std::string> enviados;
    for (const auto& c : dll.TakeCalls()) {
      if (c.starts_with("IniciaFuncaoSiTefInterativo(")) inicio = c;
      if (c.starts_with("ContinuaFuncaoSiTefInterativo(")) {
        // The cut is at the first comma, which ends the continuation code; the buffer may hold
        // commas of its own. "ContinuaFuncaoSiTefInterativo(0,10,50)" gives "10,50".
        const auto virgula = c.find(',');
        enviados.push_back(c.substr(virgula + 1, c.size() - virgula - 2));
      }
    }
    // The first continuation opens the dialogue and answers no field, so without it the buffers
    // line up one to one with the scripted steps.
    if (!enviados.empty()) enviados.erase(enviados.begin());
    return {inicio, enviados};
  }

  // The order of these members matters. The folders come first because the environment variable
  // and the library use their paths, the variable is set before the component is built, and gp
  // refers to a gateway owned by tef. Destruction runs the other way, the folders going last.
  test::TempDir drive, pasta;
  test::ScopedEnv unidade{"VEXOLL_UNIDADE_C", drive.Path()};
  test::FakeVendorLibrary dll{"CliSiTef32I.dll", "clisitef.c", pasta.Path()};
  TZUZiTEFD tef;
  gateways::TZUZiTEFDCliSiTef& gp = dynamic_cast<gateways::TZUZiTEFDCliSiTef&>(*tef.Gateway(gateways::gpCliSiTef));
  std::vector<std::string> Digitados;
};

TEST(CliSiTefGateway, ChequesAndCancellationsAnswerTheirFieldsFromPreparedAnswers) {
  const double data = platform::EncodeDate(2026, 3, 4) + platform::EncodeTime(10, 30, 0);
  using Funcao = std::function<bool(gateways::TZUZiTEFDCliSiTef&)>;
  struct Caso {
    // Calls the function under test on the gateway of the case's own fixture.
    Funcao funcao;
    // The beginning of the start call: function, amount and document. The amount takes two places
    // in the split, as 0,00 has a comma.
    std::string inicia;
    // The fields the library asks for, in this order; respostas holds the buffer expected for
    // each. For the cancellation, 146 and 147 both get the amount 10,50, 515 the date as 04032026
    // and 516 the number 123456.
    std::vector<int> campos;
    std::vector<std::string> respostas;
  } casos[] = {
      {[&](auto& gp) {
         // The person kind J is sent as 1, the registration number loses its blanks and
         // punctuation, and the date becomes ddmmyyyy. With a magnetic line given, field 517 is
         // "1:" followed by that line.
         return gp.CHQ(0_pdv, "01", "", "00123456789012345678901234567890", 'J', " 11.222.333/0001-81 ", data);
       },
       "1,0,00,55,",
       {501, 502, 506, 517},
       {"1", "11222333000181", "04032026", "1:00123456789012345678901234567890"}},
      {[](auto& gp) {
         // Without a magnetic line, field 517 is "0:" and the cheque's parts at fixed widths: 18
         // as 018, 1 as 001, 234 as 0234, then 5, 67-8 as 0000000678, then 9, 12345678 cut to
         // 123456, and 0 for the empty one. Kind F is sent as 0; the missing number and date are
         // sent empty.
         return gp.CHQ(0_pdv, "01", "", "", 'F', "", 0, "1", "234", "5", "67-8", "9", "12345678", "", "18");
       },
       "1,0,00,55,",
       {501, 502, 506, 517},
       {"0", "", "", "0:01800102345000000067891234560"}},
      {[&](auto& gp) { return gp.CNC("REDE", "123456", data, 10.5_pdv); },
       "200,10,50,55,",
       {146, 147, 515, 516},
       {"10,50", "10,50", "04032026", "123456"}},
  };
  for (const auto& caso : casos) {
    CliSiTefGatewayTeste t;
    t.gp.SetDocumentoFiscal("55");
    std::vector<std::string> passos;
    for (int campo : caso.campos) passos.push_back("30 " + std::to_string(campo) + " 0 40 Campo");
    // The dialogue ends with -2, so the function reports failure after every field has been
    // answered.
    t.dll.Script(RoteiroCliSiTef(passos, -2));
    EXPECT_FALSE(caso.funcao(t.gp));
    const auto [inicio, enviados] = t.Chamadas();
    EXPECT_THAT(inicio, MatchesRegex("IniciaFuncaoSiTefInterativo\\(" + caso.inicia + ".*"));
    EXPECT_EQ(enviados, caso.respostas);
    // The prepared answers last until the transaction is finalised.
    EXPECT_FALSE(t.gp.Respostas().empty());
    // Finalising with no document clears the answers as well.
    t.gp.FinalizarTransacao(false, "");
    EXPECT_TRUE(t.gp.Respostas().empty());
  }
}

TEST(CliSiTefGateway, TypedAmountsReachTheLibraryWithTwoDecimals) {
  // The last separator is taken as the decimal one, so 1.234,5 and 1,234.56 both work and the
  // result has the Brazilian form. Text that is no plain decimal number, such as an exponent,
  // hexadecimal or a trailing currency sign, counts as zero and not as the digits at its start.
  const std::pair<std::string, std::string> casos[] = {
      {"12,5", "12,50"},       {"12.5", "12,50"},   {" 7 ", "7,00"},    {"1.234,5", "1.234,50"},
      {"1,234.56", "1.234,56"}, {"0,05", "0,05"},   {"abc", "0,00"},    {"", "0,00"},
      {"1e3", "0,00"},          {"0x10", "0,00"},  {"12,5 R$", "0,00"}, {"inf", "0,00"},
  };
  CliSiTefGatewayTeste t;
  std::vector<std::string> passos, esperados;
  for (const auto& [digitado, enviado] : casos) {
    passos.push_back("34 0 1 10 Valor");
    // The row without text is typed as a single blank. Steps, typed texts and expected buffers are
    // filled in the same loop and so stay in the same order.
    t.Digitados.push_back(digitado.empty() ? " " : digitado);
    esperados.push_back(enviado);
  }
  t.dll.Script(RoteiroCliSiTef(passos, -2));
  // The administrative function is used because it takes no amount of its own; the final -2 makes
  // it return false.
  EXPECT_FALSE(t.gp.ADM());
  EXPECT_EQ(t.Chamadas().second, esperados);
}

TEST(CliSiTefGateway, ADocumentIsConfirmedOrUndoneOncePerRequest) {
  struct Caso {
    // Whether to confirm, and the document. Once 77 was confirmed, a later request to undo it
    // sends nothing. 77 and 7 are different documents, so the comparison is of the whole text. An
    // empty document is not remembered, and both requests go to the library.
    std::vector<std::pair<bool, std::string>> finalizacoes;
    std::vector<std::string> chamadas;
  } casos[] = {
      {{{true, "77"}, {true, "77"}}, {"1,77"}},
      {{{true, "77"}, {false, "77"}}, {"1,77"}},
      {{{false, "77"}, {true, "7"}}, {"0,77", "1,7"}},
      {{{true, ""}, {true, ""}}, {"1,", "1,"}},
  };
  CliSiTefGatewayTeste t;
  // With no start of the function known, the clock stands in for it; a second passing between
  // two finalisations of one document must not make them two functions.
  double agora = platform::EncodeDate(2026, 3, 4) + platform::EncodeTime(10, 30, 0);
  // The clock reads agora by reference, so moving the variable moves the time. It is reset at the
  // end of the test, before that variable goes away.
  platform::TestClock().Set([&agora] { return platform::TDateTime(agora); });
  for (const auto& caso : casos) {
    // Each request starts a fresh list of documents done.
    t.dll.Script("IniciaFuncaoSiTefInterativo 0\n");
    // The gateway is shared by all cases and remembers documents between them; a function start,
    // even one that ends at once with 0, empties that memory.
    t.gp.ATV();
    t.dll.TakeCalls();
    for (const auto& [confirma, documento] : caso.finalizacoes) {
      t.gp.FinalizarTransacao(confirma, documento);
      // The time is in days, so this is one second.
      agora += 1.0 / 86400;
    }
    std::vector<std::string> chamadas;
    // Keeps the flag and the document: the search for the comma starts at position 2, past the one
    // after the flag. "1,77,20260304" gives "1,77", and "1,,20260304" gives "1,".
    for (const auto& c : ChamadasCliSiTef(t.dll, "FinalizaFuncaoSiTefInterativo"))
      chamadas.push_back(c.substr(0, c.find(',', 2)));
    EXPECT_EQ(chamadas, caso.chamadas);
  }
  platform::TestClock().Reset();
}

// The backup files of the CliSiTef gateway in the program's backup folder. (An ended sale's card
// keeps a mark, no backup, until the POS's next word: only a cancel that may be that sale's reads it.)
std::vector<std::string> BackupsCliSiTef(const std::string& pPasta) {
  std::vector<std::string> r;
  std::error_code erro;
  // With the error code argument a folder that does not exist yields no entries instead of
  // raising, so "no backup yet" is an empty list.
  for (const auto& f : std::filesystem::directory_iterator(pPasta + "/TEF", erro))
    if (const std::string nome = f.path().filename().string();
        nome.starts_with("ZUZi_CliSiTef_") && !nome.ends_with(gateways::kExtensaoFinalizadaTEF))
      r.push_back(f.path().string());
  // The directory gives its entries in no fixed order.
  std::sort(r.begin(), r.end());
  return r;
}

// The message of what the call raises ("" when it raises nothing).
std::string ErroDe(const std::function<void()>& pChamada) {
  // Catches what derives from std::exception; anything else passes through to the test. An
  // exception with an empty message would look the same as none.
  try {
    pChamada();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// An approved card dialogue with a receipt, as the library reports one.
std::vector<std::string> PassosAprovados(const std::string& pNSU) {
  // The same number goes in fields 133 and 134, and the two receipts in 121 and 122.
  return {"0 133 0 0 " + pNSU, "0 134 0 0 " + pNSU, "0 121 0 0 VIA CLIENTE", "0 122 0 0 VIA LOJA"};
}

// An identifier or an amount that is no number of its field: the approved function is undone,
// the error naming the text, never the number read as 0 or as the digits found in it. An amount
// that is one is the decimal the library wrote, to its last digit.
TEST_F(CliSiTefServico, AnAnswerThatDoesNotConvertUndoesTheApprovedFunctionAndFreesTheGateway) {
  const struct {
    std::string passo;
    // Empty when the answer is accepted. Field 161 must be a decimal integer that fits, so
    // hexadecimal forms and eleven nines are refused, while field 123 takes a letter without
    // complaint.
    std::string erro;
    const char* saque = nullptr;  // the cash-back the POS reads of an accepted answer
  } casos[] = {
      {"0 161 0 0 abc", "'abc' is not a valid integer value"},
      {"0 161 0 0 99999999999", "'99999999999' is not a valid integer value"},
      {"0 161 0 0 $1F", "'$1F' is not a valid integer value"},
      {"0 161 0 0 x10", "'x10' is not a valid integer value"},
      {"0 161 0 0 0x10", "'0x10' is not a valid integer value"},
      {"0 161 0 0 42", ""},
      {"0 123 0 0 x", ""},
      // Cash-back (130) is cents as an integer; a double read 2^53 + 1 cents as 2^53.
      {"0 130 0 0 12a4", "Saque \"12a4\" não é um valor"},
      {"0 130 0 0 1,2,3", "Saque \"1,2,3\" não é um valor"},
      {"0 130 0 0 -5", "Saque \"-5\" não é um valor"},
      {"0 130 0 0 9007199254740993", "Saque \"9007199254740993\" não é um valor"},
      {"0 130 0 0 1234567890123", "", "12345678901.23"},
      {"0 130 0 0 30", "", "0.3"},
  };
  const auto hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  for (const auto& caso : casos) {
    test::TempDir outra;
    const auto instalada = Instalacao(outra);
    const test::FakeVendorLibrary& dll = *instalada;
    // The odd step comes first and an ordinary approval follows, ending in status 0: the library
    // considers the function approved, and the failure is in reading the answer.
    std::vector<std::string> primeira = {caso.passo};
    for (const auto& p : PassosAprovados("111111")) primeira.push_back(p);
    // The second dialogue is for the sale after the failure. Its different number, 222222, shows
    // that nothing of the first answer is left in the data the POS reads.
    dll.Script(RoteiroCliSiTef(primeira, 0) + RoteiroCliSiTef(PassosAprovados("222222"), 0));
    const std::string erro = ErroDe([&] { servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "80", ""); });
    if (caso.erro.empty()) {
      EXPECT_EQ(erro, "") << caso.passo;
      if (caso.saque) {
        EXPECT_EQ(servico->TEF_GetDadosVenda().Saque, platform::Decimal::Parse(caso.saque)) << caso.passo;
      }
      // An accepted answer leaves its sale open, so it is undone before the case ends.
      EXPECT_EQ(servico->TEF_CancelarVenda(), 1);
      continue;
    }
    EXPECT_THAT(erro, HasSubstr(caso.erro)) << caso.passo;
    EXPECT_THAT(erro, HasSubstr("Transação TEF desfeita")) << caso.passo;
    // Undone at the library at once: nothing of it is left pending, nor backed up.
    EXPECT_THAT(ChamadasCliSiTef(dll, "FinalizaFuncaoSiTefInterativo"),
                ElementsAre(MatchesRegex("0,80," + hoje + ",[0-9]{6},")));
    // The error is raised after the undo, so the POS has no end of sale to send for document 80.
    EXPECT_EQ(servico->TEF_GetObtemQuantidadeTransacoesPendentes(platform::Now(), "80"), 0);
    EXPECT_TRUE(BackupsCliSiTef(outra.Path()).empty());

    // The gateway takes the next sale.
    servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "81", "");
    EXPECT_EQ(servico->TEF_GetDadosVenda().NSU, "222222");
    EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
    EXPECT_THAT(ChamadasCliSiTef(dll, "FinalizaFuncaoSiTefInterativo"),
                ElementsAre(MatchesRegex("1,81," + hoje + ",[0-9]{6},")));
  }
}

TEST_F(CliSiTefServico, AReleasedLibraryIsNotReachedUntilTheNextActivation) {
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  // An approval is ready in the script, so a call that got through to the library would succeed
  // and be noticed in its record.
  dll.Script(RoteiroCliSiTef(PassosAprovados("333333"), 0));
  servico->TEF_Desativar();
  dll.TakeCalls();
  // The count says -1 where the operations below raise: a POS can tell "not available" from "none
  // pending", which is 0.
  EXPECT_EQ(servico->TEF_GetObtemQuantidadeTransacoesPendentes(platform::Now(), "77"), -1);
  EXPECT_EQ(ErroDe([&] { servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "82", ""); }),
            "CliSiTEF não inicializado");
  EXPECT_EQ(ErroDe([&] { servico->TEF_FazerCancelamento(0, "REDE", "1", "82", platform::Now(), ValorPDV(10)); }),
            "CliSiTEF não inicializado");
  EXPECT_EQ(ErroDe([&] { servico->TEF_Administrativo(); }), "CliSiTEF não inicializado");
  // There is no function to undo, so the cancel succeeds without needing the library.
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  EXPECT_TRUE(dll.TakeCalls().empty());

  // Activation binds and configures the library again, in the same service object.
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  EXPECT_THAT(dll.TakeCalls(), Contains(::testing::StartsWith("ConfiguraIntSiTefInterativoEx(")));
}

TEST_F(CliSiTefServico, EachCallGoesToTheLibraryWithTheDocumentItIsGiven) {
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  // The first sale is approved and confirmed with document 95. The starts after it are refused
  // with -2, which is enough here since the document goes with the start.
  dll.Script(RoteiroCliSiTef(PassosAprovados("444444"), 0) + "IniciaFuncaoSiTefInterativo -2\n");
  servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "95", "");
  ASSERT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  dll.TakeCalls();
  servico->TEF_FazerPagamento("02", 0, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "96", "");
  servico->TEF_FazerCancelamento(0, "REDE", "444444", "97", platform::Now(), ValorPDV(10));
  servico->TEF_Administrativo();
  const auto inicios = ChamadasCliSiTef(dll, "IniciaFuncaoSiTefInterativo");
  ASSERT_EQ(inicios.size(), 3u);
  // Neither start may carry the 95 of the sale before. The cancellation uses function 200 and the
  // document given to it, not that of the sale being cancelled.
  EXPECT_THAT(inicios[0], ::testing::StartsWith("1,10,00,96,"));
  EXPECT_THAT(inicios[1], ::testing::StartsWith("200,10,00,97,"));
  // A function without a document of its own has the time as its document.
  EXPECT_THAT(inicios[2], MatchesRegex("110,0,00,[0-9]{6},.*"));
}

TEST_F(CliSiTefServico, APendingFunctionIsSettledOnlyByItsOwnSale) {
  const auto hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  const struct {
    std::string documentoSeguinte;  // the sale paid in cash after the restart ("" for none)
    // The result of ending the sale after the restart: 1 when the pending function was confirmed,
    // -1 when the sale ended has none.
    int32_t finalizar;
    std::vector<std::string> finaliza;
  } casos[] = {
      // Its own sale's end confirms it.
      {"", 1, {"1,500," + hoje + ",[0-9]{6},"}},
      // Another sale's end leaves it alone.
      {"501", -1, {}},
  };
  for (const auto& caso : casos) {
    test::TempDir outra;
    const auto instalada = Instalacao(outra);
    const test::FakeVendorLibrary& dll = *instalada;
    dll.Script(RoteiroCliSiTef(PassosAprovados("555555"), 0));
    servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "500", "");
    // The backup file is what lets a new service know of the function, so it must be there before
    // the restart.
    ASSERT_EQ(BackupsCliSiTef(outra.Path()).size(), 1u);
    // The service starts again before the POS ended the sale.
    servico = std::make_unique<TVexollTEFWS>();
    // The new service uses the same folder and library; its activation alone neither confirms nor
    // undoes the function.
    ASSERT_EQ(Ativa(), 1) << UltimoErro();
    dll.TakeCalls();
    if (!caso.documentoSeguinte.empty())
      servico->TEF_FazerPagamento("01", 0, 1, ValorPDV(10), ValorPDV(10), ValorPDV(10), caso.documentoSeguinte, "");
    EXPECT_EQ(servico->TEF_FinalizarVenda(), caso.finalizar) << UltimoErro();
    // A list of matchers, so that the second case can expect an empty list, meaning that no
    // finalisation was sent.
    std::vector<::testing::Matcher<std::string>> esperadas;
    for (const auto& f : caso.finaliza) esperadas.push_back(MatchesRegex(f));
    EXPECT_THAT(ChamadasCliSiTef(dll, "FinalizaFuncaoSiTefInterativo"), ::testing::ElementsAreArray(esperadas));
    if (caso.finalizar == 1) {
      EXPECT_TRUE(BackupsCliSiTef(outra.Path()).empty());
      continue;
    }
    // Still pending for its own sale, which the POS may cancel: undone by its document.
    EXPECT_EQ(servico->TEF_GetObtemQuantidadeTransacoesPendentes(platform::Now(), "500"), 1);
    EXPECT_EQ(BackupsCliSiTef(outra.Path()).size(), 1u);
    // Although 501 was the last sale paid, the cancel goes out with document 500, which comes from
    // the pending function.
    EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
    EXPECT_THAT(ChamadasCliSiTef(dll, "FinalizaFuncaoSiTefInterativo"),
                ElementsAre(MatchesRegex("0,500," + hoje + ",[0-9]{6},")));
    EXPECT_EQ(servico->TEF_GetObtemQuantidadeTransacoesPendentes(platform::Now(), "500"), 0);
    EXPECT_TRUE(BackupsCliSiTef(outra.Path()).empty());
  }
}

TEST_F(CliSiTefServico, AHungLibraryCallIsBoundedAndItsFunctionSettledByTheLibrarysWord) {
  // Written before the activation, so that the one-second limit is in force for the calls of this
  // test.
  test::WriteFile(pasta / "VexollWSLocal.ini", "[TEF]\nTempoLimiteCliSiTef=1\n");
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  // The value that does not convert stays out of the backup, which must stay readable.
  dll.Script(RoteiroCliSiTef({"0 161 0 0 abc", "0 133 0 0 666666", "!60000 23 0 0 0 Aguarde o pinpad"}, 0));
  // The payment runs on a thread of its own so that the test can give up waiting for it. The last
  // scripted step keeps the call inside the library well past the limit.
  auto pagamento = std::async(std::launch::async, [&] {
    return ErroDe([&] { servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "600", ""); });
  });
  ASSERT_EQ(pagamento.wait_for(test::Escalado(30s)), std::future_status::ready) << "hang guard: the payment never returned";
  // The message names the limit and the call that hung. The function is left pending and not
  // undone, as the library is still busy with the earlier call.
  EXPECT_EQ(pagamento.get(),
            "A CliSiTef não respondeu em 1 segundos (ContinuaFuncaoSiTefInterativo)\r\n"
            "Transação TEF pendente até o fim da venda.");
  EXPECT_EQ(BackupsCliSiTef(pasta.Path()).size(), 1u);
  // While the call is still inside the library, the POS trying the sale again is told so at
  // once.
  EXPECT_EQ(ErroDe([&] { servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "600", ""); }),
            "A CliSiTef ainda não respondeu à chamada anterior (ContinuaFuncaoSiTefInterativo)");

  // The call returns; the library then holds nothing of the unfinished function, so the
  // sale's end confirms nothing and drops the backup.
  test::WriteFile(dll.Path() + ".solta", "");
  // -1 stands for "no answer yet". While the old call is still inside the library the question
  // raises, which is swallowed and tried again; the loop ends at the first count, 0 included.
  int32_t pendentes = -1;
  test::WaitUntil([&] {
    try {
      pendentes = servico->TEF_GetObtemQuantidadeTransacoesPendentes(platform::Now(), "600");
    } catch (const std::exception&) {
    }
    return pendentes >= 0;
  }, 30s);
  ASSERT_EQ(pendentes, 0) << "hang guard: the released call never returned";
  dll.TakeCalls();
  // The library reports nothing pending, and its word wins over the backup: -1, no confirmation
  // sent, and the file removed.
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_TRUE(ChamadasCliSiTef(dll, "FinalizaFuncaoSiTefInterativo").empty());
  EXPECT_TRUE(BackupsCliSiTef(pasta.Path()).empty());
}

TEST_F(CliSiTefServico, BackupFilesArePrivateAndHoldNoCardNumberNorTypedSecret) {
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  // The typed text is a secret that must not turn up in the backup file.
  operador.Campo = [](TFrmObtemCampoTEF& campo) {
    campo.SetResposta("9876");
    return int(mrOk);
  };
  // The texts carry single-byte accented letters and line breaks as escapes, so the checks below
  // also cover their conversion. One card number is in each receipt.
  dll.Script(RoteiroCliSiTef({"30 500 4 8 Senha do supervisor", "1 0 0 0 Transa\\xE7\\xE3o aprovada",
                              "0 133 0 0 777777",
                              "0 121 0 0 VIA CLIENTE\\x0ACART\\xC3O 4111111111111111\\x0AFIM",
                              "0 122 0 0 VIA LOJA 5500000000000004"},
                             0));
  servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "700", "");
  const auto backups = BackupsCliSiTef(pasta.Path());
  // Stops here if the count is wrong, since the first entry is read next.
  ASSERT_EQ(backups.size(), 1u);
  const std::string conteudo = test::ReadFile(backups[0]);
  // The mask keeps the first six and the last four digits, so a number of sixteen has six stars in
  // the middle.
  EXPECT_THAT(conteudo, HasSubstr("411111******1111"));
  EXPECT_THAT(conteudo, HasSubstr("550000******0004"));
  for (const char* segredo : {"4111111111111111", "5500000000000004", "9876"})
    EXPECT_EQ(conteudo.find(segredo), std::string::npos) << segredo;
  // Exactly read and write for the owner: another bit set for the group or for others fails the
  // comparison.
  EXPECT_EQ(std::filesystem::status(backups[0]).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The POS still gets the receipt as the library gave it.
  EXPECT_THAT(servico->TEF_GetDadosVenda().ViaCliente, Contains("CARTÃO 4111111111111111"));

  // The log is written in its own code page, one entry a line: the library's line breaks
  // are shown, not written.
  const std::string log = test::ReadLogs(pasta.Path());
  EXPECT_THAT(log, HasSubstr("Transação aprovada"));
  EXPECT_THAT(log, HasSubstr("VIA CLIENTE[LF]CARTÃO 411111******1111[LF]FIM"));
  // The log masks the card number in the same way as the backup, although the POS received it
  // whole.
  EXPECT_EQ(log.find("4111111111111111"), std::string::npos);
}
}  // namespace
}  // namespace vx::payment
