// The ledger of card settlement: its rule as a table the code runs, its entries as files that
// outlive gateways and restarts, and the sequences of a sale that used to lose money, driven
// as the POS drives the service against the gateways' fake libraries.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "core/settings/format_settings.h"
#include "payment/cliente_intpos.h"
#include "payment/gateways/livro_tef.h"
#include "payment/gateways/tef_erro.h"
#include "payment/servico_tef_teste.h"
#include "payment/tefd.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using namespace gateways;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
namespace fs = std::filesystem;
using Linhas = std::vector<std::string>;

const TEventoLiquidacaoTEF kEventosLivro[] = {TEventoLiquidacaoTEF::Ativacao, TEventoLiquidacaoTEF::VendaFinalizada,
                                         TEventoLiquidacaoTEF::VendaCancelada, TEventoLiquidacaoTEF::Retomada};

// The rule is whole and single: every event meets every entry exactly once, an action always
// goes with the intent it carries out, and the POS's last word wins.
TEST(LivroTEF, TheRuleHasOneRowForEveryCaseAndTheLastWordWins) {
  std::set<std::tuple<int, char, int>> vistos;
  for (const auto& t : kTransicoesLiquidacaoTEF) {
    EXPECT_TRUE(vistos.emplace(int(t.Evento), t.Intencao, int(t.Relacao)).second) << "duplicate row";
    if (t.Acao == TAcaoLiquidacaoTEF::Confirmar) {
      EXPECT_EQ(t.NovaIntencao, kIntencaoConfirmarTEF);
    }
    if (t.Acao == TAcaoLiquidacaoTEF::Desfazer) {
      EXPECT_EQ(t.NovaIntencao, kIntencaoDesfazerTEF);
    }
  }
  for (const auto e : kEventosLivro)
    for (const char i : {kSemIntencaoTEF, kIntencaoConfirmarTEF, kIntencaoDesfazerTEF})
      for (const auto r : {TRelacaoVendaTEF::DaVenda, TRelacaoVendaTEF::OutraVenda})
        EXPECT_TRUE(vistos.count({int(e), i, int(r)})) << int(e) << " " << int(i) << " " << int(r);
  for (const char i : {kSemIntencaoTEF, kIntencaoConfirmarTEF, kIntencaoDesfazerTEF}) {
    EXPECT_EQ(TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::VendaFinalizada, i, TRelacaoVendaTEF::DaVenda).Acao,
              TAcaoLiquidacaoTEF::Confirmar);
    EXPECT_EQ(TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::VendaCancelada, i, TRelacaoVendaTEF::DaVenda).Acao,
              TAcaoLiquidacaoTEF::Desfazer);
  }
  // Only its own sale confirms an approval nobody spoke of.
  for (const auto e : kEventosLivro)
    EXPECT_NE(TransicaoLiquidacaoTEF(e, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda).Acao,
              TAcaoLiquidacaoTEF::Confirmar);
  // A gateway's start with no sale recorded: nobody will end an approval, so it is another's.
  EXPECT_EQ(RelacaoAtivacaoTEF("", ""), TRelacaoVendaTEF::OutraVenda);
  EXPECT_EQ(RelacaoAtivacaoTEF("55", "55"), TRelacaoVendaTEF::DaVenda);
  EXPECT_EQ(RelacaoVendaTEF("55", "56"), TRelacaoVendaTEF::OutraVenda);
  EXPECT_EQ(RelacaoVendaTEF("", "56"), TRelacaoVendaTEF::DaVenda);
}

// The POS's word reaches every gateway's entries of the sale, in place and private, before
// anything is sent; entries of other sales change only where the rule says.
TEST(LivroTEF, AnEventsWordIsWrittenIntoEveryGatewaysEntries) {
  test::TempDir pasta;
  const auto escreve = [&](const std::string& nome, const std::string& documento, const std::string& intencao) {
    test::WriteFile(pasta / nome, "000-000 = CRT\r\n012-000 = 123\r\n899-150 = " + documento + "\r\n" +
                                      (intencao.empty() ? "" : "899-151 = " + intencao + "\r\n"));
  };
  escreve("ZUZi_PayGoWeb_001.tef", "55", "");
  escreve("ZUZi_AuttarWeb_001.tef", "55", "D");
  escreve("ZUZi_TEFDial_001.tef", "56", "");
  escreve("ZUZi_CliSiTef_001.tef", "57", "C");
  test::WriteFile(pasta / "outro.txt", "899-150 = 55\r\n");
  const auto intencoes = [&] {
    Linhas r;
    for (const auto& e : EntradasLivroTEF(pasta.Path()))
      r.push_back(e.Gateway + ":" + e.Documento + ":" + (e.Intencao ? std::string(1, e.Intencao) : "-"));
    return r;
  };
  EXPECT_THAT(intencoes(), ElementsAre("AuttarWeb:55:D", "CliSiTef:57:C", "PayGoWeb:55:-", "TEFDial:56:-"));
  EXPECT_THAT(AnotaEventoLivroTEF(pasta.Path(), TEventoLiquidacaoTEF::VendaFinalizada, "55"), IsEmpty());
  EXPECT_THAT(intencoes(), ElementsAre("AuttarWeb:55:C", "CliSiTef:57:C", "PayGoWeb:55:C", "TEFDial:56:-"));
  EXPECT_THAT(test::ReadFile(pasta / "ZUZi_PayGoWeb_001.tef"), HasSubstr("012-000 = 123\r\n"));
  struct stat st {};
  ASSERT_EQ(::stat((pasta / "ZUZi_PayGoWeb_001.tef").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The POS changes its mind: the sale is cancelled; the other sale's confirmation stands.
  EXPECT_THAT(AnotaEventoLivroTEF(pasta.Path(), TEventoLiquidacaoTEF::VendaCancelada, "55"), IsEmpty());
  EXPECT_THAT(intencoes(), ElementsAre("AuttarWeb:55:D", "CliSiTef:57:C", "PayGoWeb:55:D", "TEFDial:56:D"));
  Linhas pendentes;
  for (const auto& e : PendentesLivroTEF(pasta.Path(), TEventoLiquidacaoTEF::Ativacao, "")) pendentes.push_back(e.Gateway);
  EXPECT_THAT(pendentes, ElementsAre("AuttarWeb", "CliSiTef", "PayGoWeb", "TEFDial"));
}

// --- the service, as the POS drives it ------------------------------------------------------

// The card number the fakes print on their receipts, grouped as a receipt prints it.
const std::string kCartaoLivro = "4111\\s1111\\s1111\\s1111";
const std::string kCartaoLivroDigitos = "4111111111111111";

const std::string kVersaoLivroPGW = "PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n";

std::string CartaoLivroPGW(const std::string& pN) {
  return "PW_iExecTransac 0\nPW_iGetResult.37 0 1000\nPW_iGetResult.49 0 20240305102030\nPW_iGetResult.50 0 " + pN +
         "\nPW_iGetResult.53 0 CIELO\nPW_iGetResult.54 0 VM" + pN + "\nPW_iGetResult.67 0 1\nPW_iGetResult.68 0 L" +
         pN + "\nPW_iGetResult.69 0 N" + pN + "\nPW_iGetResult.244 0 1\nPW_iGetResult.84 0 VIA\\x0DCARTAO " + kCartaoLivro + "\n";
}
std::string ConfirmaLivro(const std::string& pN) { return "289," + pN + ",L" + pN + ",N" + pN + ",VM" + pN + ",CIELO"; }
std::string DesfazLivro(const std::string& pN) { return "602417," + pN + ",L" + pN + ",N" + pN + ",VM" + pN + ",CIELO"; }

Linhas ArgumentosLivro(const Linhas& pChamadas, const std::string& pFuncao) {
  Linhas r;
  for (const auto& c : pChamadas)
    if (c.starts_with(pFuncao + "(")) r.push_back(c.substr(pFuncao.size() + 1, c.size() - pFuncao.size() - 2));
  return r;
}

class LivroTEFServico : public ServicoTEFTeste {
 protected:
  void SetUp() override {
    ServicoTEFTeste::SetUp();
    dll = std::make_unique<test::FakeVendorLibrary>("PGWebLib.dll", "pgweblib.c", pasta.Path());
  }
  void TearDown() override {
    // No file the service wrote (backups, the sale's file, logs, the libraries' folders) keeps
    // the card number whole, in any grouping.
    servico.reset();
    for (const auto* raiz : {&pasta, &drive}) {
      std::error_code ec;
      for (fs::recursive_directory_iterator i(raiz->Path(), ec), fim; !ec && i != fim; i.increment(ec)) {
        // The fakes' own scripts and records (a library's, a client program's beside it) are
        // the test's, not the service's.
        const std::string extensao = i->path().extension().string();
        if (!i->is_regular_file(ec) || extensao == ".so" || extensao == ".c" || extensao == ".script" ||
            extensao == ".calls" || i->path().filename().string().find(".exe") != std::string::npos)
          continue;
        std::string digitos;
        for (const char c : test::ReadFile(i->path().string()))
          if (c != ' ' && c != '-' && c != '.') digitos += c;
        EXPECT_EQ(digitos.find(kCartaoLivroDigitos), std::string::npos) << "full card number in " << i->path();
      }
    }
    if (HasFailure()) test::WriteFile(::testing::TempDir() + "/livro-tef.log", test::ReadLogs(pasta.Path()));
    ServicoTEFTeste::TearDown();
  }
  int32_t Ativa(TZUZiTEFDTipo pTipo) {
    const bool auttar = pTipo == gpAuttarWeb;
    return servico->TEF_Ativar("11222333000181", "44555666000199", "127.0.0.1", auttar ? "001" : "T0001",
                               auttar ? "0001" : "00000000", "Loja", "REG1", "PDV", "1.0", "SH", 3, pTipo,
                               pos.Url("/tef"), auttar ? "12345" : "");
  }
  void AtivaPGW() {
    dll->Script(kVersaoLivroPGW);
    ASSERT_EQ(Ativa(gpPayGoWeb), 1) << UltimoErro();
  }
  void Reinicia() {
    servico = std::make_unique<TVexollTEFWS>();
    servico->TEF_SetMultiplosCartoes(true);
    servico->TEF_SetTrocoMaximo(100);
  }
  // One card of the sale "55" (of 20,00), approved.
  void Cartao(const std::string& pN, double pPago) {
    dll->Script(CartaoLivroPGW(pN));
    servico->TEF_FazerPagamento("03", 0, 1, 10, pPago, 20, "55", "");
  }
  Linhas Backups() const {
    Linhas nomes;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(pasta / "TEF", ec))
      if (f.path().extension() == ".tef") nomes.push_back(f.path().filename());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }
  std::unique_ptr<test::FakeVendorLibrary> dll;
};

// Two cards of one sale with an activation or a restart between them: the sale's end confirms
// both (the first one from the ledger alone), and the activation between them undoes neither.
TEST_F(LivroTEFServico, BothCardsOfASaleAreConfirmedAcrossAnActivationOrARestart) {
  for (const bool reinicio : {false, true}) {
    SCOPED_TRACE(reinicio ? "restart" : "activation");
    Reinicia();
    AtivaPGW();
    Cartao("111", 10);
    ASSERT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
    if (reinicio) Reinicia();
    dll->TakeCalls();
    AtivaPGW();
    EXPECT_THAT(ArgumentosLivro(dll->TakeCalls(), "PW_iConfirmation"), IsEmpty()) << "the activation settled a card";
    Cartao("222", 20);
    EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
    const Linhas enviadas = ArgumentosLivro(dll->TakeCalls(), "PW_iConfirmation");
    EXPECT_THAT(enviadas, ::testing::UnorderedElementsAre(ConfirmaLivro("111"), ConfirmaLivro("222")));
    EXPECT_THAT(Backups(), IsEmpty());
  }
}

// A card approved on one gateway: another gateway is not activated while the sale holds it,
// so the sale still ends on the gateway that approved it, and the card is confirmed.
TEST_F(LivroTEFServico, AnotherGatewayIsNotActivatedWhileTheSaleHoldsAnApproval) {
  Reinicia();
  AtivaPGW();
  Cartao("111", 10);
  test::FakeVendorLibrary auttar("ctfClient.dll", "ctfclient.c", pasta.Path());
  EXPECT_EQ(Ativa(gpAuttarWeb), -1);
  EXPECT_THAT(UltimoErro(), HasSubstr("A venda 55 tem transação TEF aprovada em PayGoWeb ainda não finalizada"));
  EXPECT_THAT(auttar.TakeCalls(), IsEmpty());
  // After a restart too.
  Reinicia();
  EXPECT_EQ(Ativa(gpAuttarWeb), -1);
  EXPECT_THAT(auttar.TakeCalls(), IsEmpty());
  AtivaPGW();
  dll->TakeCalls();
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_THAT(ArgumentosLivro(dll->TakeCalls(), "PW_iConfirmation"), ElementsAre(ConfirmaLivro("111")));
  EXPECT_THAT(Backups(), IsEmpty());
  // Once the sale is settled the other gateway starts.
  EXPECT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
}

// The confirmation is refused, the service restarts with the gateway down, and the POS cancels
// the sale: it is told the cancellation is not done (nothing reached the gateway), and when
// the gateway is back the card is undone, never confirmed.
TEST_F(LivroTEFServico, ASaleCancelledWhileItsGatewayIsDownIsUndoneWhenItIsBack) {
  Reinicia();
  AtivaPGW();
  Cartao("111", 20);
  std::string recusas;
  for (int i = 0; i < 6; ++i) recusas += "PW_iConfirmation -2470\n";
  dll->Script(recusas);
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
  Reinicia();
  dll->Script("PW_iInit -1\n");
  EXPECT_EQ(Ativa(gpPayGoWeb), -1);
  dll->TakeCalls();
  const size_t avisos = pos.Posts().size();
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_EQ(servico->TEF_GetCancelarVenda(), -1);
  EXPECT_THAT(UltimoErro(), HasSubstr("PayGoWeb"));
  EXPECT_THAT(ArgumentosLivro(dll->TakeCalls(), "PW_iConfirmation"), IsEmpty());
  EXPECT_EQ(pos.Posts().size(), avisos);
  EXPECT_THAT(test::ReadFile(pasta / "TEF/ZUZi_PayGoWeb_001.tef"), HasSubstr("899-151 = D\r\n"));
  Reinicia();
  AtivaPGW();
  EXPECT_THAT(ArgumentosLivro(dll->TakeCalls(), "PW_iConfirmation"), ElementsAre(DesfazLivro("111")));
  EXPECT_THAT(Backups(), IsEmpty());
}

// A card approved on AuttarWeb, then a cancellation of an earlier transaction in the same
// sale, which the library finalises by its own number: the sale's end still finalises the
// card under the card's number, and only then is the POS told it was confirmed.
TEST_F(LivroTEFServico, AnAuttarWebCancellationDuringASaleNeverStandsForItsCard) {
  const std::string hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  test::FakeVendorLibrary auttar("ctfClient.dll", "ctfclient.c", pasta.Path());
  Reinicia();
  ASSERT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
  // The fake answers its n-th call with its n-th line: both dialogues at once.
  auttar.Script("continuaTransacaoCTF 99 0 7031 0 123456\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
                "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n"
                "continuaTransacaoCTF 99 0 7031 0 998877\ncontinuaTransacaoCTF 99 0 7302 0 CANCELAMENTO\n"
                "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 99 0 7311 0 " +
                core::FormatDateTime("ddmmyyyy", platform::Now()) + "\ncontinuaTransacaoCTF 0 0 0 0\n");
  servico->TEF_FazerPagamento("03", 2, 1, 10, 10, 20, "77", "");
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_AuttarWeb_001.tef"));
  auttar.TakeCalls();
  servico->TEF_FazerCancelamento(0, "REDE", "998877", "", platform::EncodeDate(2026, 3, 4), 10);
  EXPECT_THAT(ArgumentosLivro(auttar.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("1,02," + hoje));
  EXPECT_THAT(Backups(), ElementsAre("ZUZi_AuttarWeb_001.tef"));
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_THAT(ArgumentosLivro(auttar.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("1,01," + hoje));
  EXPECT_THAT(Backups(), IsEmpty());
}

// An approved PayGo Web cancellation that the library holds until confirmed, with no receipt
// to print: confirmed before the POS hears OK; refused, the POS does not hear OK and the entry
// is confirmed at the next start.
TEST_F(LivroTEFServico, APayGoWebCancellationThatNeedsConfirmingIsConfirmedBeforeThePosHearsOfIt) {
  const std::string cancelamento =
      "PW_iExecTransac 0\nPW_iGetResult.37 0 1000\nPW_iGetResult.50 0 333\nPW_iGetResult.53 0 CIELO\n"
      "PW_iGetResult.54 0 VM333\nPW_iGetResult.67 0 1\nPW_iGetResult.68 0 L333\nPW_iGetResult.69 0 N333\n";
  const auto cancela = [&] {
    servico->TEF_FazerCancelamento(0, "CIELO", "123456", "55", platform::EncodeDate(2024, 3, 5), 10.00);
  };
  const std::string ok = R"({"Mensagem":"FazerCancelamento","Retorno":"OK"})";
  Reinicia();
  AtivaPGW();
  dll->TakeCalls();
  dll->Script(cancelamento);
  cancela();
  EXPECT_THAT(ArgumentosLivro(dll->TakeCalls(), "PW_iConfirmation"), ElementsAre(ConfirmaLivro("333")));
  EXPECT_EQ(Corpos().back(), ok);
  EXPECT_THAT(Backups(), IsEmpty());

  dll->Script(cancelamento + "PW_iConfirmation -2470\nPW_iConfirmation -2470\nPW_iConfirmation -2470\n");
  const size_t antes = pos.Posts().size();
  EXPECT_ANY_THROW(cancela());
  EXPECT_THAT(ArgumentosLivro(dll->TakeCalls(), "PW_iConfirmation"), Not(IsEmpty()));
  for (size_t i = antes; i < pos.Posts().size(); ++i) EXPECT_NE(pos.Posts()[i].Body, ok);
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
  EXPECT_THAT(test::ReadFile(pasta / "TEF/ZUZi_PayGoWeb_001.tef"), HasSubstr("899-151 = C\r\n"));
  Reinicia();
  AtivaPGW();
  EXPECT_THAT(ArgumentosLivro(dll->TakeCalls(), "PW_iConfirmation"), ElementsAre(ConfirmaLivro("333")));
  EXPECT_THAT(Backups(), IsEmpty());
}

// A cancellation of a negative amount never reaches a gateway.
TEST_F(LivroTEFServico, ANegativeCancellationIsRefusedBeforeAnyGateway) {
  Reinicia();
  AtivaPGW();
  dll->TakeCalls();
  std::string erro;
  try {
    servico->TEF_FazerCancelamento(0, "CIELO", "123456", "55", platform::EncodeDate(2024, 3, 5), -10.00);
  } catch (const std::exception& e) {
    erro = e.what();
  }
  EXPECT_THAT(erro, HasSubstr("pValor inválido: -10.00"));
  EXPECT_THAT(dll->TakeCalls(), IsEmpty());
}

// --- the same sale on every gateway whose fake the service drives -------------------------

// One gateway's fake as the cells need it: its start, a card of the sale "55" approved, and
// the confirmations and undos it received since it was last asked.
class LivroTEFGateway : public LivroTEFServico, public ::testing::WithParamInterface<TZUZiTEFDTipo> {
 protected:
  void SetUp() override {
    LivroTEFServico::SetUp();
    if (GetParam() == gpAuttarWeb) {
      ctf = std::make_unique<test::FakeVendorLibrary>("ctfClient.dll", "ctfclient.c", pasta.Path());
      // Its fake answers its n-th call with its n-th line: two approved dialogues.
      std::string roteiro;
      for (const char* nsu : {"111111", "222222"})
        roteiro += std::string("continuaTransacaoCTF 99 0 7031 0 ") + nsu +
                   "\ncontinuaTransacaoCTF 99 0 7302 0 VIA\\sCARTAO\\s" + kCartaoLivro +
                   "\ncontinuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n";
      ctf->Script(roteiro);
    }
    if (GetParam() == gpTefDial) {
      TZUZiTEFD t;
      dial = std::make_unique<test::TClienteIntpos>(
          VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py", *t.Gateway(gpTefDial),
          R"({"CRT": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "998877", "022-000": "26012026",
              "023-000": "101112", "027-000": "FIM", "028-000": "2", "029-001": "\"VIA\"",
              "029-002": "\"CARTAO 4111 1111 1111 1111\""}}})");
      ASSERT_TRUE(dial->Inicia());
    }
  }
  void Liga() {
    if (GetParam() == gpPayGoWeb) return AtivaPGW();
    ASSERT_EQ(Ativa(GetParam()), 1) << UltimoErro();
  }
  void CartaoDaVenda(int pN, double pPago) {
    if (GetParam() == gpPayGoWeb) return Cartao(std::to_string(pN) + std::to_string(pN) + std::to_string(pN), pPago);
    servico->TEF_FazerPagamento("03", 2, 1, 10, pPago, 20, "55", "");
  }
  // "C" for each confirmation, "D" for each undo, in the order sent.
  std::string Liquidacoes() {
    std::string r;
    if (GetParam() == gpPayGoWeb) {
      for (const auto& a : ArgumentosLivro(dll->TakeCalls(), "PW_iConfirmation")) r += a.starts_with("289,") ? "C" : "D";
    } else if (GetParam() == gpAuttarWeb) {
      for (const auto& a : ArgumentosLivro(ctf->TakeCalls(), "finalizaTransacaoCTF")) r += a.starts_with("1,") ? "C" : "D";
    } else {
      const auto todos = dial->Cabecalhos();
      for (size_t i = FDial; i < todos.size(); ++i)
        if (todos[i] == "CNF" || todos[i] == "NCN") r += todos[i] == "CNF" ? "C" : "D";
      FDial = todos.size();
    }
    return r;
  }

  std::unique_ptr<test::FakeVendorLibrary> ctf;
  std::unique_ptr<test::TClienteIntpos> dial;
  size_t FDial = 0;
};

// Two cards of one sale with an activation of the same gateway, or a restart, between them:
// the sale's end confirms both; nothing between them settles either.
TEST_P(LivroTEFGateway, BothCardsOfASaleAreConfirmedAcrossAnActivationOrARestart) {
  for (const bool reinicio : {false, true}) {
    SCOPED_TRACE(reinicio ? "restart" : "activation");
    if (reinicio) SetUp();
    Reinicia();
    Liga();
    CartaoDaVenda(1, 10);
    ASSERT_EQ(Backups().size(), 1u);
    if (reinicio) Reinicia();
    Liquidacoes();
    Liga();
    EXPECT_EQ(Liquidacoes(), "") << "the activation settled a card";
    CartaoDaVenda(2, 20);
    EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
    EXPECT_EQ(Liquidacoes(), "CC");
    EXPECT_THAT(Backups(), IsEmpty());
    if (!reinicio) {
      ctf.reset();
      dial.reset();
      dll.reset();
      dll = std::make_unique<test::FakeVendorLibrary>("PGWebLib.dll", "pgweblib.c", pasta.Path());
    }
  }
}

// A card of the sale approved, the POS cancels the sale with the gateway not started: -1, the
// word kept; the next start undoes the card, never confirms it.
TEST_P(LivroTEFGateway, ASaleCancelledWithItsGatewayNotStartedIsUndoneAtItsStart) {
  Reinicia();
  Liga();
  CartaoDaVenda(1, 20);
  ASSERT_EQ(Backups().size(), 1u);
  Liquidacoes();
  // The service starts again and the gateway is not activated before the POS cancels.
  Reinicia();
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_EQ(Liquidacoes(), "");
  for (const auto& b : Backups()) EXPECT_THAT(test::ReadFile(pasta / ("TEF/" + b)), HasSubstr("899-151 = D\r\n"));
  Liga();
  EXPECT_EQ(Liquidacoes(), "D");
  EXPECT_THAT(Backups(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Gateways, LivroTEFGateway, ::testing::Values(gpPayGoWeb, gpAuttarWeb, gpTefDial),
                         [](const auto& i) {
                           return std::string(i.param == gpPayGoWeb    ? "PayGoWeb"
                                              : i.param == gpAuttarWeb ? "AuttarWeb"
                                                                       : "TEFDial");
                         });

}  // namespace
}  // namespace vx::payment
