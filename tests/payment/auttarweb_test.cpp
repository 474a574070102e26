// The AuttarWeb gateway through the card payment service, with the fake CTFClient library
// built by the test, the operator scripted through the operator seam and a loopback POS
// taking the notifications; the binding's texts and checks on their own.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/auttarweb/tefd_auttarweb.h"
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

using gateways::auttarweb::TZUZiTEFAuttarWebAPI;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

const std::string kFinalizadoCanceladoAW = R"({"Mensagem":"Finalizado","Retorno":"Cancelado"})";

// The arguments of the library's calls of one function, oldest first.
std::vector<std::string> ChamadasAuttarWeb(const std::vector<std::string>& pTodas, const std::string& pFuncao) {
  std::vector<std::string> r;
  for (const auto& c : pTodas)
    if (c.starts_with(pFuncao + "(")) r.push_back(c.substr(pFuncao.size() + 1, c.size() - pFuncao.size() - 2));
  return r;
}

// A dialogue: the library's turns ("command subfield aux text", each answered 99) and its
// final result.
std::string RoteiroAuttarWeb(const std::vector<std::string>& pTurnos, int pFinal = 0) {
  std::string s;
  for (const auto& t : pTurnos) s += "continuaTransacaoCTF 99 " + t + "\n";
  return s + "continuaTransacaoCTF " + std::to_string(pFinal) + " 0 0 0\n";
}

std::string HojeAuttarWeb(const char* pFormato) { return core::FormatDateTime(pFormato, platform::Now()); }

class AuttarWebServico : public ServicoTEFTeste {
 protected:
  int32_t Ativa(const std::string& pEstabelecimento = "12345", const std::string& pNomeAplicacao = "PDV") {
    return servico->TEF_Ativar("11222333000181", "44555666000199", "127.0.0.1", "001", "0001", "Loja", "REG1",
                               pNomeAplicacao, "1.0", "SH", 3, 23, pos.Url("/tef"), pEstabelecimento);
  }
  // A payment of 10.00 in one instalment, the calls it made.
  std::vector<std::string> Paga(const std::string& pRoteiro, int32_t pFuncao = 2) {
    dll.TakeCalls();
    dll.Script(pRoteiro);
    servico->TEF_FazerPagamento("03", pFuncao, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
    return dll.TakeCalls();
  }

  test::FakeVendorLibrary dll{"ctfClient.dll", "ctfclient.c", pasta.Path()};
};

TEST_F(AuttarWebServico, ActivationChecksTheStoreAndStartsTheLibrary) {
  const struct {
    std::string Estabelecimento, Nome, Roteiro, Erro;
  } casos[] = {
      {"1234", "PDV", "", "Campo 'Estabelecimento' deve possuir pelo menos 5 caracteres."},
      {"12a45", "PDV", "", "Campo 'Estabelecimento' deve ser composto somente por dígitos."},
      {"12345", std::string(21, 'N'), "", "Campo 'Nome AC' deve possuir no máximo 20 caracteres."},
      {"12345", "PDV", "iniciaClientCTF 99\n",
       "AuttarWeb não inicializado!\r\n" + TZUZiTEFAuttarWebAPI::TraduzirErro("99")},
      {"12345", "PDV", "", ""},
  };
  for (const auto& c : casos) {
    dll.Script(c.Roteiro);
    EXPECT_EQ(Ativa(c.Estabelecimento, c.Nome), c.Erro.empty() ? 1 : -1) << c.Erro;
    if (!c.Erro.empty()) {
      EXPECT_EQ(UltimoErro(), c.Erro);
    }
    const auto inicios = ChamadasAuttarWeb(dll.TakeCalls(), "iniciaClientCTF");
    if (c.Roteiro.empty() && !c.Erro.empty()) {
      EXPECT_TRUE(inicios.empty()) << c.Erro;
    } else {
      EXPECT_THAT(inicios, ElementsAre("123450001001,1.0       ,PDV                 ,00,HTTPS,0,1,1,"
                                       "[PINPAD_BIB_COMPARTILHADA=COM3]"));
    }
  }

  test::TempDir outra;
  core::SetProgramFolderForTesting(outra.Path());
  test::FakeVendorLibrary incompleta("ctfClient.dll", "ctfclient.c", outra.Path(), {"finalizaTransacaoCTFext"});
  EXPECT_EQ(Ativa(), -1);
  EXPECT_EQ(UltimoErro(), "Erro ao carregar a função:finalizaTransacaoCTFext de: ctfClient.dll");
  EXPECT_TRUE(incompleta.TakeCalls().empty());
}

TEST_F(AuttarWebServico, APaymentStartsWithItsFunctionAmountDocumentAndNumberOrStopsAtTheCheck) {
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  dll.TakeCalls();
  dll.Script(RoteiroAuttarWeb({}, 0));
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(1234.56), ValorPDV(1234.56), ValorPDV(2469.12), "DOC9", "");
  EXPECT_THAT(ChamadasAuttarWeb(dll.TakeCalls(), "iniciaTransacaoCTF"),
              ElementsAre("101,000000123456,DOC9                ," + HojeAuttarWeb("yyyymmdd") + ",01"));

  // Function 0 has no AuttarWeb code: the check's text is shown and nothing is started.
  pos.Posts();
  operador.Mensagens.clear();
  EXPECT_TRUE(Paga(RoteiroAuttarWeb({}, 0), 0).empty());
  EXPECT_THAT(operador.Mensagens, ElementsAre("Campo 'Operação' deve possuir pelo menos 3 caracteres."));
  EXPECT_EQ(Corpos().back(), kFinalizadoCanceladoAW);

  // A start the library refuses has no dialogue, and its text is shown once.
  operador.Mensagens.clear();
  const auto chamadas = Paga("iniciaTransacaoCTF 54\n");
  EXPECT_THAT(chamadas, ElementsAre(::testing::StartsWith("iniciaTransacaoCTF(")));
  EXPECT_THAT(operador.Mensagens, ElementsAre(TZUZiTEFAuttarWebAPI::TraduzirErro("54")));
  EXPECT_EQ(Corpos().back(), kFinalizadoCanceladoAW);
}

TEST_F(AuttarWebServico, TheDialogueAnswersEachCommandInTheNextTurn) {
  const auto digita = [](const std::string& pTexto) {
    return [pTexto](TFrmObtemCampoTEF& campo) {
      campo.AoMostrar();
      for (char c : pTexto) campo.Caractere(c);
      campo.Tecla(TTeclaTEF::tkF12);
      return campo.ModalResult();
    };
  };
  const auto escolhe = [](int pItem) {
    return [pItem](TfrmMenuTEF& menu) {
      menu.ItemSelecionado = pItem;
      return int(mrOk);
    };
  };
  const std::string inicio = "00,0000,,00000,0,20000";
  const std::string fim = "finalizaTransacaoCTF(0,01," + HojeAuttarWeb("yyyymmdd") + ")";
  struct Caso {
    std::string Nome;
    std::vector<std::string> Turnos;
    std::function<void(OperadorTEFTeste&, TVexollTEFWS&)> Prepara;
    std::vector<std::string> Continua;
    bool Aprovado;
    std::string Finaliza;
  } casos[] = {
      {"question yes", {"4 0 0 "}, {}, {inicio, "04,0000,1,00001,0,20000"}, true, ""},
      {"question no",
       {"4 0 0 "},
       [](OperadorTEFTeste& o, TVexollTEFWS&) { o.Mensagem = [](const std::string&) { return int(mrNo); }; },
       {inicio, "04,0000,2,00001,0,20000"},
       true,
       ""},
      {"menu", {"2 0 0 Tipo", "5 0 0 1:A;2:B"}, [&](OperadorTEFTeste& o, TVexollTEFWS&) { o.Menu = escolhe(1); },
       {inicio, "02,0000,,00000,0,20000", "05,0000,2,00001,0,20000"}, true, ""},
      {"menu option without code", {"5 0 0 1A;2B"}, [&](OperadorTEFTeste& o, TVexollTEFWS&) { o.Menu = escolhe(0); },
       {inicio, "05,0000,,00000,0,20000"}, true, ""},
      {"amount field", {"1 0 1 Valor", "7 7005 0 10"}, [&](OperadorTEFTeste& o, TVexollTEFWS&) { o.Campo = digita("12,50"); },
       {inicio, "01,0000,,00000,1,20000", "07,7005,1250,00004,0,20000"}, true, ""},
      {"amount field with a point", {"7 7005 0 10"}, [&](OperadorTEFTeste& o, TVexollTEFWS&) { o.Campo = digita("12.50"); },
       {inicio, "07,7005,1250,00004,0,20000"}, true, ""},
      // A mistyped amount is asked again, the operator told why; what the library gets is the
      // amount typed at last, never a reading of the first text.
      {"mistyped amounts asked again",
       {"7 7179 0 10"},
       [&](OperadorTEFTeste& o, TVexollTEFWS&) {
         auto textos = std::make_shared<std::vector<std::string>>(
             std::vector<std::string>{"12a", "1,234", "1.234,5", "-3", "7,5"});
         o.Campo = [textos, digita](TFrmObtemCampoTEF& campo) {
           const std::string t = textos->front();
           if (textos->size() > 1) textos->erase(textos->begin());
           return digita(t)(campo);
         };
       },
       {inicio, "07,7179,750,00003,0,20000"},
       true,
       ""},
      {"field not asked", {"7 7001 0 10"}, {}, {inicio, "07,7001,10,00002,0,20000"}, true, ""},
      {"security code", {"7 7039 0 4"}, [&](OperadorTEFTeste& o, TVexollTEFWS&) { o.Campo = digita("4729"); },
       {inicio, "07,7039,4729,00004,0,20000"}, true, ""},
      {"return code abandons", {"0 7000 0 05"}, {}, {inicio, "08,0000,,00000,0,20000"}, false, fim},
      {"field left empty abandons", {"7 7008 0 2"}, {}, {inicio, "08,0000,,00000,0,20000"}, false, fim},
      {"command 9 ends", {"9 0 0 "}, {}, {inicio}, false, ""},
      {"interrupted at 8",
       {"4 0 0 Cancela?", "8 0 0 "},
       [](OperadorTEFTeste& o, TVexollTEFWS& s) {
         o.Mensagem = [&s](const std::string&) {
           s.TEF_CancelarOperacao();  // as the POS would, from another request
           return int(mrYes);
         };
       },
       {inicio, "04,0000,1,00001,0,20000", "08,0000,,00000,0,20000"},
       false,
       fim},
  };
  for (auto& c : casos) {
    // A library of its own for each case: the fake counts its calls from its loading.
    test::TempDir outra;
    core::SetProgramFolderForTesting(outra.Path());
    test::FakeVendorLibrary lib("ctfClient.dll", "ctfclient.c", outra.Path());
    ASSERT_EQ(Ativa(), 1) << UltimoErro();
    operador = OperadorTEFTeste{};
    if (c.Prepara) c.Prepara(operador, *servico);
    lib.TakeCalls();
    lib.Script(RoteiroAuttarWeb(c.Turnos));
    servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
    const auto chamadas = lib.TakeCalls();
    EXPECT_EQ(ChamadasAuttarWeb(chamadas, "continuaTransacaoCTF"), c.Continua) << c.Nome;
    EXPECT_EQ(Corpos().back(), c.Aprovado ? R"({"Mensagem":"Finalizado","Retorno":"OK"})" : kFinalizadoCanceladoAW)
        << c.Nome;
    std::vector<std::string> finaliza;
    for (const auto& ch : chamadas)
      if (ch.starts_with("finaliza")) finaliza.push_back(ch);
    EXPECT_EQ(finaliza, c.Finaliza.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Finaliza})
        << c.Nome;
    if (!c.Finaliza.empty()) {
      EXPECT_THAT(operador.Mensagens, Contains(HasSubstr("Transação não efetuada."))) << c.Nome;
    }
    if (c.Nome == "command 9 ends") {
      EXPECT_THAT(operador.Mensagens, ElementsAre(TZUZiTEFAuttarWebAPI::TraduzirErro("99")));
    }
    if (c.Nome == "amount field") {
      EXPECT_THAT(operador.Campos, ElementsAre("Valor"));
    }
    if (c.Nome == "security code") {
      // Typed card data never reaches the log (as a number of its own: a time of day such as
      // 09:47:29 or a request number may hold the same digits).
      const std::string log = test::ReadLogs(outra.Path());
      EXPECT_THAT(log, ::testing::Not(::testing::ContainsRegex("(^|[^0-9])4729([^0-9]|$)")));
      EXPECT_NE(log.find("Buffer = ****"), std::string::npos);
    }
  }
}

TEST_F(AuttarWebServico, AnApprovedPaymentIsConfirmedOnceOrUndoneByItsNumber) {
  const std::string hoje = HojeAuttarWeb("yyyymmdd");
  const std::string aprovada = RoteiroAuttarWeb({"0 7031 0 123456", "0 7095 0 AUT01", "0 7302 0 VIA\\sCLIENTE\\L2",
                                                 "0 7303 0 VIA\\sLOJA", "0 7942 0 REDE\\sX",
                                                 "0 7311 0 " + HojeAuttarWeb("ddmmyyyy")});
  const struct {
    std::string Nome, Roteiro;
    std::vector<std::function<int32_t(TVexollTEFWS&)>> Pedidos;
    std::vector<std::string> Finaliza;
    bool BackupMantido;
    int32_t Retorno = 1;
  } casos[] = {
      {"confirmed twice",
       "",
       {[](TVexollTEFWS& s) { return s.TEF_FinalizarVenda(); }, [](TVexollTEFWS& s) { return s.TEF_FinalizarVenda(); }},
       {"1,01," + hoje},
       false},
      {"undone", "", {[](TVexollTEFWS& s) { return s.TEF_CancelarVenda(); }}, {"0,01," + hoje}, false},
      // A refused confirmation is tried again, reported to the POS as a failure, and its backup
      // kept for the next settling.
      {"refused", "finalizaTransacaoCTF 17\n",
       {[](TVexollTEFWS& s) { return s.TEF_FinalizarVenda(); }},
       {"1,01," + hoje, "1,01," + hoje, "1,01," + hoje},
       true,
       -1},
  };
  for (const auto& c : casos) {
    test::TempDir outra;
    core::SetProgramFolderForTesting(outra.Path());
    test::FakeVendorLibrary lib("ctfClient.dll", "ctfclient.c", outra.Path());
    ASSERT_EQ(Ativa(), 1) << UltimoErro();
    lib.Script(aprovada + c.Roteiro);
    servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
    EXPECT_EQ(Corpos().back(), R"({"Mensagem":"Finalizado","Retorno":"OK"})") << c.Nome;
    const auto dados = servico->TEF_GetDadosVenda();
    EXPECT_EQ(dados.NSU, "123456");
    EXPECT_EQ(dados.Autorizacao, "AUT01");
    EXPECT_EQ(dados.Rede, "REDE X");
    EXPECT_EQ(std::vector<std::string>(dados.ViaCliente), (std::vector<std::string>{"VIA CLIENTE", "L2"}));
    lib.TakeCalls();
    const size_t antes = pos.Posts().size();
    for (const auto& pedido : c.Pedidos) EXPECT_EQ(pedido(*servico), c.Retorno) << c.Nome << UltimoErro();
    if (c.Retorno != 1) {
      EXPECT_THAT(UltimoErro(), HasSubstr("não confirmada")) << c.Nome;
      EXPECT_EQ(pos.Posts().size(), antes) << c.Nome;  // no "Confirmado"
    }
    EXPECT_EQ(ChamadasAuttarWeb(lib.TakeCalls(), "finalizaTransacaoCTF"), c.Finaliza) << c.Nome;
    EXPECT_EQ(std::filesystem::exists(outra.Path() + "/TEF/ZUZi_AuttarWeb_001.tef"), c.BackupMantido) << c.Nome;
  }
}

TEST_F(AuttarWebServico, ACancellationNamesTheTransactionByNSUAndDate) {
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  const std::string hoje = HojeAuttarWeb("yyyymmdd");
  const struct {
    std::string NSU;
    platform::TDateTime Data;
    std::string Funcao, Chamada;
  } casos[] = {
      {"998877", platform::EncodeDate(2026, 3, 4), "iniciaTransacaoCTFext",
       "128,000000001000,998877              ," + hoje + ",01,\\[7012=998877;7161=04032026\\]"},
      {"", 0, "iniciaTransacaoCTF", "128,000000001000,[0-9]{6}              ," + hoje + ",01"},
  };
  for (const auto& c : casos) {
    dll.TakeCalls();
    dll.Script(RoteiroAuttarWeb({}, 0));
    servico->TEF_FazerCancelamento(0, "REDE X", c.NSU, "", c.Data, ValorPDV(10));
    const auto chamadas = dll.TakeCalls();
    EXPECT_THAT(ChamadasAuttarWeb(chamadas, c.Funcao), ElementsAre(MatchesRegex(c.Chamada)));
    EXPECT_EQ(Corpos().back(), R"({"Mensagem":"FazerCancelamento","Retorno":"OK"})");
  }
}

// An approval is settled whatever ends its dialogue: an unlisted result, a result or a command
// that is not a decimal number ("$0" and "x0" are not 0) undo it at the library and the POS
// hears that the payment failed.
TEST_F(AuttarWebServico, AnApprovalIsUndoneWhateverEndsTheDialogue) {
  const std::string hoje = HojeAuttarWeb("yyyymmdd");
  const std::string aprovacao = "continuaTransacaoCTF 99 0 7031 0 123456\ncontinuaTransacaoCTF 99 0 7095 0 AUT01\n"
                                "continuaTransacaoCTF 99 0 7302 0 VIA\\sCLIENTE\n";
  const std::string fins[] = {"continuaTransacaoCTF 3 0 0 0",        "continuaTransacaoCTF 40 0 0 0",
                              "continuaTransacaoCTF 0 raw -5 00 0 0", "continuaTransacaoCTF 0 raw $0 00 0 0",
                              "continuaTransacaoCTF 0 raw x0 00 0 0", "continuaTransacaoCTF 0 raw 0x 00 0 0",
                              "continuaTransacaoCTF 0 raw 99 ab 0 0",
                              // an instalment count no payment can have
                              "continuaTransacaoCTF 99 0 7008 0 2000000000\ncontinuaTransacaoCTF 0 0 0 0"};
  for (const auto& fim : fins) {
    SCOPED_TRACE(fim);
    test::TempDir outra;
    core::SetProgramFolderForTesting(outra.Path());
    test::FakeVendorLibrary lib("ctfClient.dll", "ctfclient.c", outra.Path());
    ASSERT_EQ(Ativa(), 1) << UltimoErro();
    lib.TakeCalls();
    lib.Script(aprovacao + fim + "\n");
    servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
    EXPECT_EQ(Corpos().back(), kFinalizadoCanceladoAW);
    EXPECT_NE(servico->TEF_GetStatusVenda(), stsAguardandoTEF);
    EXPECT_THAT(ChamadasAuttarWeb(lib.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("0,01," + hoje));
    EXPECT_FALSE(std::filesystem::exists(outra.Path() + "/TEF/ZUZi_AuttarWeb_001.tef"));
    EXPECT_NE(test::ReadLogs(outra.Path()).find("desfeita"), std::string::npos);
  }
}

// A library that writes one byte into the terminator's slot of a buffer: the slot is not text.
TEST_F(AuttarWebServico, ABufferIsReadUpToItsCapacity) {
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  dll.TakeCalls();
  dll.Script("continuaTransacaoCTF 99 0 7031 0 123456\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
             "continuaTransacaoCTF 0 raw 00X 000 0 0\n");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  EXPECT_EQ(Corpos().back(), R"({"Mensagem":"Finalizado","Retorno":"OK"})");
  EXPECT_EQ(servico->TEF_GetDadosVenda().NSU, "123456");
}

// A backup kept by a refused confirmation is settled by its own transaction: the next card
// takes the number after it, and each is settled by the number it started with, whatever
// amount the library reported for it. The end was answered -1, so the sale is still the POS's:
// its next card is the POS's newer word (the refused end is not carried out later), and its
// cancel undoes both cards, each by its own number.
TEST_F(AuttarWebServico, AKeptBackupIsSettledByItsOwnTransaction) {
  const std::string hoje = HojeAuttarWeb("yyyymmdd");
  auto aprovada = [&](const std::string& pNSU) {
    return RoteiroAuttarWeb({"0 7031 0 " + pNSU, "0 7005 0 1250", "0 7302 0 VIA", "0 7942 0 REDE",
                             "0 7311 0 " + HojeAuttarWeb("ddmmyyyy")});
  };
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  dll.Script(aprovada("111") + "finalizaTransacaoCTF 17\n");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  // The service starts again: the refused one is only in its backup now.
  servico = std::make_unique<TVexollTEFWS>();
  dll.Script("finalizaTransacaoCTF 17\n");
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  dll.TakeCalls();
  dll.Script(aprovada("222") + "finalizaTransacaoCTF 17\n");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  EXPECT_THAT(ChamadasAuttarWeb(dll.TakeCalls(), "iniciaTransacaoCTF"), ElementsAre(::testing::EndsWith(",02")));
  dll.Script("");
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  EXPECT_THAT(ChamadasAuttarWeb(dll.TakeCalls(), "finalizaTransacaoCTF"),
              ::testing::UnorderedElementsAre("0,02," + hoje, "0,01," + hoje));
  servico = std::make_unique<TVexollTEFWS>();
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  EXPECT_THAT(ChamadasAuttarWeb(dll.TakeCalls(), "finalizaTransacaoCTF"), ::testing::IsEmpty());
  EXPECT_TRUE(std::filesystem::is_empty(pasta.Path() + "/TEF"));
}

// A cancellation the host approved is confirmed before its receipt prints, also while the
// fiscal printer is in a sale, and stays done; each cancellation names its own operation.
TEST_F(AuttarWebServico, AnApprovedCancellationStaysDone) {
  const std::string hoje = HojeAuttarWeb("yyyymmdd");
  const std::string aprovada = RoteiroAuttarWeb({"0 7031 0 998877", "0 7302 0 CANCELAMENTO", "0 7942 0 REDE",
                                                 "0 7311 0 " + HojeAuttarWeb("ddmmyyyy")});
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  // One dialogue after the other (the fake answers its n-th call with its n-th line).
  dll.Script(aprovada + aprovada);
  // The same activation: the operation code must not stick from the earlier call.
  const std::pair<int32_t, std::string> pedidos[] = {{2, "101,"}, {0, "128,"}};
  for (const auto& [funcao, operacao] : pedidos) {
    SCOPED_TRACE(funcao);
    dll.TakeCalls();
    servico->TEF_FazerCancelamento(funcao, "REDE", "998877", "", platform::EncodeDate(2026, 3, 4), ValorPDV(10));
    const auto chamadas = dll.TakeCalls();
    EXPECT_THAT(ChamadasAuttarWeb(chamadas, "iniciaTransacaoCTFext"), ElementsAre(::testing::StartsWith(operacao)));
    EXPECT_THAT(ChamadasAuttarWeb(chamadas, "finalizaTransacaoCTF"), ElementsAre("1,01," + hoje));
    EXPECT_EQ(Corpos().back(), R"({"Mensagem":"FazerCancelamento","Retorno":"OK"})");
  }
}

// The store's codes and events that a start requires.
void PreparaAPIAuttarWeb(TZUZiTEFAuttarWebAPI& pAPI) {
  pAPI.OnExibeMenu = [](const std::string&, const std::vector<std::string>&, int32_t&, bool&) {};
  pAPI.OnObtemCampo = [](const std::string&, int32_t, int32_t, int32_t,
                         gateways::auttarweb::TZUZiTEFAuttarWebOperacaoCampo, std::string&, bool&, bool&) {};
  pAPI.CodigoEstabelecimento = "12345";
  pAPI.CodigoLoja = "0001";
  pAPI.NumeroTerminal = "001";
}

TEST(AuttarWebBinding, TextsChecksAndTheStartLine) {
  const std::pair<std::string, std::string> erros[] = {
      {"3", "erro não documentado"},
      {"x", "erro não documentado"},
      {"00", "Execução bem-sucedida da função."},
      {"5", "Código 5 da função continuaTransacaoCTF"},
      {" 92", "Não existe uma conexão estabelecida."},
  };
  for (const auto& [codigo, texto] : erros) EXPECT_EQ(TZUZiTEFAuttarWebAPI::TraduzirErro(codigo), texto) << codigo;
  EXPECT_EQ(TZUZiTEFAuttarWebAPI::TraduzirErroTransacao(7), "Negada pelo autorizador (7)");
  EXPECT_EQ(TZUZiTEFAuttarWebAPI::TraduzirErroInicializacao(2), "Código da loja inválido");
  EXPECT_EQ(TZUZiTEFAuttarWebAPI::TraduzirSubCampo("7031"), "NSU do CTF");
  EXPECT_EQ(TZUZiTEFAuttarWebAPI::TraduzirSubCampo("7027"), "subcampo desconhecido");
  EXPECT_EQ(TZUZiTEFAuttarWebAPI::TraduzirSubCampo("7200"), "Subcampo 7200");
  EXPECT_EQ(test::ErrorOf<gateways::EZUZiTEFErro>([] { TZUZiTEFAuttarWebAPI::ValidaTamanhoCampo("", "Loja", 4, 4); }),
            "Campo 'Loja' deve possuir pelo menos 4 caracteres.");

  // A second start changes the pin-pad line; one site is listed with its port.
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  test::FakeVendorLibrary lib("ctfClient.dll", "ctfclient.c", pasta.Path());
  TZUZiTEFAuttarWebAPI api;
  PreparaAPIAuttarWeb(api);
  api.EnderecoIP1 = "10.0.0.1";
  api.PortaTCP1 = "2001";
  for (int porta : {3, 4}) {
    api.PortaPinPad = porta;
    api.Inicializar();
    api.DesInicializar();
  }
  EXPECT_THAT(api.Parametros, ElementsAre("PINPAD_BIB_COMPARTILHADA=COM4"));
  const auto inicios = ChamadasAuttarWeb(lib.TakeCalls(), "iniciaClientCTF");
  ASSERT_EQ(inicios.size(), 2u);
  EXPECT_EQ(inicios[1], "123450001001,          ,                    ,01,10.0.0.1       02001TCP,0,0,1,"
                        "[PINPAD_BIB_COMPARTILHADA=COM4]");
  core::SetProgramFolderForTesting("");
}

TEST(AuttarWebBinding, AnswerInstalmentsAnUnmatchedUndoAndARestart) {
  gateways::auttarweb::TZUZiTEFDRespAuttarWeb resp;
  resp.Conteudo.GravaInformacao(899, 103, "10000");
  resp.GravaInformacao(7008, "3");
  resp.GravaInformacao(7031, "55");
  resp.GravaInformacao(7311, "04032026");
  resp.GravaInformacao(7001, "12");
  resp.GravaInformacao(7001, "10");
  resp.ConteudoToProperty();
  const double host = platform::EncodeDate(2026, 3, 4);
  ASSERT_EQ(resp.Parcelas.Count(), 3);
  const std::pair<double, double> esperadas[] = {{33.33, host}, {33.33, host + 60}, {33.34, host + 90}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(resp.Parcelas.Objects(i)->ValorParcela, Pdv(esperadas[i].first)) << i;
    EXPECT_DOUBLE_EQ(double(resp.Parcelas.Objects(i)->Vencimento), esperadas[i].second) << i;
    EXPECT_EQ(resp.Parcelas.Objects(i)->NSUParcela, "55");
  }
  // A subfield reported twice keeps its last value.
  EXPECT_TRUE(resp.Debito);
  EXPECT_FALSE(resp.Credito);

  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  test::FakeVendorLibrary lib("ctfClient.dll", "ctfclient.c", pasta.Path());
  TZUZiTEFD tef;
  auto& gp = dynamic_cast<gateways::auttarweb::TZUZiTEFDAuttarWeb&>(*tef.Gateway(gateways::gpAuttarWeb));
  std::filesystem::create_directories(tef.PathBackup());
  gateways::auttarweb::TZUZiTEFDRespAuttarWeb pendente;
  pendente.GravaInformacao(7942, "REDE X");
  pendente.GravaInformacao(7031, "2");
  pendente.GravaInformacao(7005, "1000");
  pendente.Conteudo.GravarArquivo(tef.PathBackup() + "/ZUZi_AuttarWeb_001.tef");
  // The transaction is its network and NSU, whatever amount the library reported; one it
  // cannot find is not undone and says so.
  EXPECT_EQ(test::ErrorOf<gateways::EZUZiTEFDErro>([&] { gp.NCN("REDE X", "1", "", "", 10_pdv); }),
            "AuttarWeb: transação não localizada para desfazer (Rede: REDE X, NSU: 1)");
  const std::pair<std::string, platform::Decimal> pedidos[] = {{"2", 11_pdv}, {"2", 0_pdv}};
  for (const auto& [nsu, valor] : pedidos) gp.NCN("REDE X", nsu, "", "", valor);
  EXPECT_THAT(ChamadasAuttarWeb(lib.TakeCalls(), "finalizaTransacaoCTF"),
              ElementsAre("0,01," + HojeAuttarWeb("yyyymmdd")));

  // A refused start leaves the library loaded; starting the gateway again starts it again.
  PreparaAPIAuttarWeb(gp.API());
  lib.Script("iniciaClientCTF 99\niniciaClientCTF 0\n");
  EXPECT_THROW(gp.Inicializar(), gateways::auttarweb::EZUZiTEFAuttarWeb);
  EXPECT_FALSE(gp.Inicializado());
  gp.Inicializar();
  EXPECT_TRUE(gp.Inicializado());
  EXPECT_EQ(ChamadasAuttarWeb(lib.TakeCalls(), "iniciaClientCTF").size(), 2u);
  core::SetProgramFolderForTesting("");
}

}  // namespace
}  // namespace vx::payment
