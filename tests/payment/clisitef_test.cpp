// The CliSiTef gateway through the card payment service, with the fake CliSiTef library
// built by the test, the operator scripted through the operator seam and a loopback POS
// taking the notifications.
#include <gmock/gmock.h>

#include <functional>

#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/clisitef/clisitef_api.h"
#include "payment/gateways/clisitef/resp_clisitef.h"
#include "payment/service/janelas_tef.h"
#include "payment/service/vexoll_tef_ws.h"
#include "platform/datetime.h"
#include "support/callback_listener.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using namespace std::chrono_literals;
using gateways::TZUZiTEFCliSiTefAPI;
using gateways::TZUZiTEFDRespCliSiTef;
using ::testing::Contains;
using ::testing::HasSubstr;

// What the scripted operator does with each window it is shown.
struct CliSiTefOperador {
  std::function<int(TfrmMenuTEF&)> Menu = [](TfrmMenuTEF&) { return int(mrCancel); };
  std::function<int(TFrmObtemCampoTEF&)> Campo = [](TFrmObtemCampoTEF&) { return int(mrCancel); };
  std::vector<std::string> Mensagens;
};

class CliSiTefServico : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetProgramFolderForTesting(pasta.Path());
    core::OperadorJanela().Set([this](core::IJanelaOperador& janela) -> int {
      if (auto* menu = dynamic_cast<TfrmMenuTEF*>(&janela)) return operador.Menu(*menu);
      if (auto* campo = dynamic_cast<TFrmObtemCampoTEF*>(&janela)) return operador.Campo(*campo);
      auto& mensagem = dynamic_cast<TfrmExibeMensagemTEF&>(janela);
      operador.Mensagens.push_back(mensagem.Mensagem());
      return int(mrYes);
    });
    servico = std::make_unique<TVexollTEFWS>();
  }
  void TearDown() override {
    servico.reset();
    core::OperadorJanela().Reset();
    core::SetProgramFolderForTesting("");
  }
  int32_t Ativa(int32_t pTipo = 4) {
    return servico->TEF_Ativar("11222333000181", "44555666000199", "127.0.0.1", "T0001", "00000000", "Loja",
                               "REG1", "PDV", "1.0", "SH", 3, pTipo, pos.Url("/tef"), "");
  }
  std::string UltimoErro() {
    platform::AnsiString erro;
    servico->TEF_GetUltimoErro(erro);
    return erro;
  }
  std::vector<std::string> Corpos() {
    std::vector<std::string> corpos;
    for (const auto& p : pos.Posts()) corpos.push_back(p.Body);
    return corpos;
  }
  static std::vector<std::string> Chamadas(const test::FakeVendorLibrary& pDLL, const std::string& pFuncao) {
    std::vector<std::string> r;
    for (const auto& c : pDLL.TakeCalls())
      if (c.starts_with(pFuncao + "(")) r.push_back(c.substr(pFuncao.size() + 1, c.size() - pFuncao.size() - 2));
    return r;
  }

  test::TempDir drive, pasta;
  test::ScopedEnv unidade{"VEXOLL_UNIDADE_C", drive.Path()};
  test::CallbackListener pos;
  CliSiTefOperador operador;
  std::unique_ptr<TVexollTEFWS> servico;
};

TEST_F(CliSiTefServico, ActivationBindsTheLibraryAndConfiguresIt) {
  EXPECT_EQ(Ativa(), -1);
  EXPECT_EQ(UltimoErro(), "Erro ao carregar a função:ConfiguraIntSiTefInterativoEx de: CliSiTef32I.dll");

  {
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
      EXPECT_EQ(chamadas.back(), "EscreveMensagemPermanentePinPad(VEXOLI SISTEMAS)");
      dll.Script("ObtemQuantidadeTransacoesPendentes 2\n");
      EXPECT_EQ(servico->TEF_GetObtemQuantidadeTransacoesPendentes(platform::EncodeDate(2026, 3, 4), "77"), 2);
      EXPECT_THAT(Chamadas(dll, "ObtemQuantidadeTransacoesPendentes"), ::testing::ElementsAre("20260304,77"));
    }
  }
}

// One scripted dialogue: the library's steps, the final status and the fake's other answers.
std::string RoteiroCliSiTef(const std::vector<std::string>& pPassos, int pFinal) {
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
    if (menus++ == 0) {
      EXPECT_EQ(menu.Opcoes, (std::vector<std::string>{"1:Debito", "2:Credito"}));
      menu.ItemSelecionado = 1;
      return int(mrOk);
    }
    return int(mrRetry);
  };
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
  servico->TEF_FazerPagamento("03", 3, 1, 1234.50, 1234.50, 2469.00, "77",
                              "ItemMenuIdentificado=1;ItemMenuIdentificado=1;");
  const auto hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  const auto calls = dll.TakeCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_THAT(calls.front(), ::testing::MatchesRegex("IniciaFuncaoSiTefInterativo\\(3,1\\.234,50,77," + hoje +
                                                     ",[0-9]{6},,ItemMenuIdentificado=1;\\)"));
  std::vector<std::string> continua;
  for (const auto& c : calls)
    if (c.starts_with("ContinuaFuncaoSiTefInterativo(")) continua.push_back(c.substr(30));
  EXPECT_EQ(continua, (std::vector<std::string>{"0,)", "0,2)", "0,1)", "0,0)", "0,0)", "0,12,50)", "1,)", "0,)",
                                                "0,)", "0,)", "0,)", "0,)"}));
  EXPECT_THAT(operador.Mensagens, Contains("CONFIRMA ?"));
  EXPECT_THAT(Corpos(), Contains(R"({"Mensagem":"Finalizado","Retorno":"OK"})"));
  const auto dados = servico->TEF_GetDadosVenda();
  EXPECT_EQ(dados.NSU, "123456");
  EXPECT_EQ(dados.Autorizacao, "AUT01");
  EXPECT_EQ(dados.Rede, "REDE X");

  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  const auto finaliza = Chamadas(dll, "FinalizaFuncaoSiTefInterativo");
  ASSERT_EQ(finaliza.size(), 1u);
  EXPECT_THAT(finaliza[0], ::testing::MatchesRegex("1,77,[0-9]{8},[0-9]{6},"));
}

TEST_F(CliSiTefServico, RefusedInstalmentsAndTypedLettersEndTheSaleCancelled) {
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  dll.TakeCalls();
  operador.Campo = [](TFrmObtemCampoTEF& campo) {
    campo.SetResposta("abc");
    return int(mrOk);
  };
  dll.Script(RoteiroCliSiTef({"34 0 1 10 Valor", "30 505 1 2 Parcelas", "30 505 1 2 Parcelas"}, 0));
  servico->TEF_FazerPagamento("03", 3, 2, 50, 50, 100, "78", "");
  EXPECT_EQ(Chamadas(dll, "ContinuaFuncaoSiTefInterativo"),
            (std::vector<std::string>{"0,", "0,0,00", "0,2", "-1,"}));
  EXPECT_THAT(Corpos(), Contains(R"({"Mensagem":"Finalizado","Retorno":"Cancelado"})"));
  EXPECT_EQ(servico->TEF_GetStatusVenda(), stsCancelada);
  EXPECT_THAT(test::ReadFile(pasta / "Venda.ini"), HasSubstr("Status=3"));
}

TEST_F(CliSiTefServico, CancellingDuringAWalletWaitUndoesAtOnceUnlessTheLibraryCancelled) {
  struct Caso {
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
    operador.Mensagens.clear();
    operador.Menu = [this](TfrmMenuTEF& menu) {
      servico->TEF_CancelarOperacao();  // as the POS would, from another request
      menu.ItemSelecionado = 0;
      return int(mrOk);
    };
    dll.Script(RoteiroCliSiTef(caso.passos, 0));
    servico->TEF_FazerPagamento("03", 3, 1, 10, 10, 20, "90", "");
    const auto calls = dll.TakeCalls();
    std::vector<std::string> continua, finaliza;
    for (const auto& c : calls) {
      if (c.starts_with("ContinuaFuncaoSiTefInterativo(")) continua.push_back(c);
      if (c.starts_with("FinalizaFuncaoSiTefInterativo(")) finaliza.push_back(c);
    }
    EXPECT_EQ(continua.back(), "ContinuaFuncaoSiTefInterativo(-1,)");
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
    if (campo.Ocultar) throw std::runtime_error("janela perdida");
    campo.SetResposta("4321");
    return int(mrOk);
  };
  dll.Script(RoteiroCliSiTef({"30 500 4 8 Senha", "41 0 4 8 Senha"}, 0));
  EXPECT_THROW(servico->TEF_FazerPagamento("03", 3, 1, 10, 10, 20, "91", ""), std::runtime_error);
  EXPECT_EQ(Chamadas(dll, "ContinuaFuncaoSiTefInterativo"), (std::vector<std::string>{"0,", "-1,"}));
  // The typed answers of hidden fields never reach the log.
  EXPECT_EQ(test::ReadLogs(pasta.Path()).find("4321"), std::string::npos);

  operador.Campo = [](TFrmObtemCampoTEF&) { return int(mrCancel); };
  dll.Script(RoteiroCliSiTef({}, 0));
  servico->TEF_FazerPagamento("03", 3, 1, 10, 10, 20, "92", "");
  EXPECT_THAT(Chamadas(dll, "IniciaFuncaoSiTefInterativo"), ::testing::SizeIs(1));
}

TEST(CliSiTefResposta, FieldsBecomeTheAnswersProperties) {
  TZUZiTEFDRespCliSiTef r;
  r.Conteudo.GravaInformacao(899, 103, "10000");
  for (const auto& [campo, valor] : std::vector<std::pair<int, std::string>>{
           {130, "500"}, {4029, "200"}, {100, "0203"}, {505, "3"}, {105, "20260110123000"}, {134, "999"},
           {607, "1"}, {600, "01022026"}, {601, "1500"}, {624, "DOC1"}, {607, "2"}, {600, "02022026"},
           {601, "2500"}, {624, "DOC2"}})
    r.GravaInformacao(campo, valor);
  r.ConteudoToProperty();
  EXPECT_DOUBLE_EQ(r.ValorTotal, 103.00);
  EXPECT_DOUBLE_EQ(r.Saque, 5.00);
  EXPECT_DOUBLE_EQ(r.Desconto, 2.00);
  EXPECT_TRUE(r.Credito);
  EXPECT_EQ(r.ParceladoPor, gateways::parcADM);
  EXPECT_EQ(r.TipoOperacao, gateways::opParcelado);
  ASSERT_EQ(r.Parcelas.Count(), 3);
  const double host = platform::EncodeDate(2026, 1, 10) + platform::EncodeTime(12, 30, 0);
  const double valores[] = {34.33, 34.33, 34.34};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(r.Parcelas.Objects(i)->ValorParcela, valores[i]);
    EXPECT_NEAR(r.Parcelas.Objects(i)->Vencimento, host + 30 * (i + 1), 1e-6);
  }
  ASSERT_EQ(r.CorrespBancarios.Count(), 2);
  TZUZiTEFDRespCliSiTef copia;
  copia.Assign(r);
  ASSERT_EQ(copia.CorrespBancarios.Count(), 2);
  for (const auto* x : {&r, &copia}) {
    EXPECT_EQ(x->CorrespBancarios.Objects(0)->Documento, "DOC1");
    EXPECT_DOUBLE_EQ(x->CorrespBancarios.Objects(1)->ValorPago, 25.00);
  }
  EXPECT_FALSE(r.Confirmar);
  EXPECT_FALSE(r.Sucesso);

  TZUZiTEFDRespCliSiTef debito;
  debito.GravaInformacao(100, "01");
  debito.ConteudoToProperty();
  EXPECT_TRUE(debito.Debito);
  EXPECT_EQ(debito.TipoOperacao, gateways::opAvista);
}

TEST(CliSiTefResposta, ThreeEvenInstalmentsOfAHundred) {
  TZUZiTEFDRespCliSiTef r;
  r.Conteudo.GravaInformacao(899, 103, "10000");
  r.GravaInformacao(505, "3");
  r.ConteudoToProperty();
  ASSERT_EQ(r.Parcelas.Count(), 3);
  EXPECT_DOUBLE_EQ(r.Parcelas.Objects(0)->ValorParcela, 33.33);
  EXPECT_DOUBLE_EQ(r.Parcelas.Objects(1)->ValorParcela, 33.33);
  EXPECT_DOUBLE_EQ(r.Parcelas.Objects(2)->ValorParcela, 33.34);
}

TEST(CliSiTefBinding, CodeTextsAndPinPadCaptures) {
  EXPECT_EQ(TZUZiTEFCliSiTefAPI::TraduzirErroTransacao(-7), "Erros detectados internamente pela rotina (-7)");
  EXPECT_EQ(TZUZiTEFCliSiTefAPI::TraduzirErroTransacao(5), "Negada pelo autorizador (5)");
  EXPECT_EQ(TZUZiTEFCliSiTefAPI::TraduzirErroTransacao(-2), "Operação cancelada pelo operador");
  EXPECT_EQ(TZUZiTEFCliSiTefAPI::TraduzirErroInicializacao(4), "");

  test::TempDir pasta;
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  TZUZiTEFCliSiTefAPI api;
  api.PathDLL = pasta.Path();
  dll.Script("ObtemDadoPinPadDiretoEx 0 0000123456789AB0001CDXYZ\n");
  EXPECT_EQ(api.ObtemDadoPinPadDiretoEx(2, "k", "i"), "12345678B0001CDXY");
  EXPECT_EQ(api.ObtemDadoPinPadDiretoEx(1, "k", "i"), "123456789AB000");
  dll.TakeCalls();
  EXPECT_EQ(api.ObtemDadoPinPadDiretoEx(4, "k", "i"), "");
  EXPECT_TRUE(dll.TakeCalls().empty());
}

}  // namespace
}  // namespace vx::payment
