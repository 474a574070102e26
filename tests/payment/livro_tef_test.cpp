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
#include "payment/venda_gateway_teste.h"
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
                                         TEventoLiquidacaoTEF::VendaCancelada, TEventoLiquidacaoTEF::Retomada,
                                         TEventoLiquidacaoTEF::ProximoCartao};

// The rule is whole and single: every event meets every entry exactly once, an action always
// goes with the intent it carries out, and the POS's cancel is final.
TEST(LivroTEF, TheRuleHasOneRowForEveryCaseAndTheCancelIsFinal) {
  std::set<std::tuple<int, char, int>> vistos;
  for (const auto& t : kTransicoesLiquidacaoTEF) {
    // A row for either POS notice stands alone; one for a notice shares its case only with the
    // other notice's row.
    int mesmos = 0;
    for (const auto& u : kTransicoesLiquidacaoTEF)
      if (u.Evento == t.Evento && u.Intencao == t.Intencao && u.Relacao == t.Relacao && u.Reconhecida == t.Reconhecida &&
          (u.Aviso == TAvisoPDVTEF::Qualquer || t.Aviso == TAvisoPDVTEF::Qualquer || u.Aviso == t.Aviso))
        ++mesmos;
    EXPECT_EQ(mesmos, 1) << "duplicate row";
    vistos.emplace(int(t.Evento), t.Intencao, int(t.Relacao));
    // (The next card confirms the sale's earlier ones without a word of the POS.)
    if (t.Acao == TAcaoLiquidacaoTEF::Confirmar) {
      EXPECT_EQ(t.NovaIntencao, t.Evento == TEventoLiquidacaoTEF::ProximoCartao ? t.Intencao : kIntencaoConfirmarTEF);
    }
    if (t.Acao == TAcaoLiquidacaoTEF::Desfazer) {
      EXPECT_EQ(t.NovaIntencao, kIntencaoDesfazerTEF);
      // A gateway that cannot undo cancels at its client what the POS gave up; an approval
      // nobody spoke of stands there and is reported confirmed.
      // One whose confirmation the gateway acknowledged is not confirmed again.
      EXPECT_EQ(t.SemDesfazimento, t.Intencao == kSemIntencaoTEF && t.Evento == TEventoLiquidacaoTEF::Ativacao
                                       ? (t.Reconhecida == TReconhecimentoTEF::Confirmada ? TAcaoLiquidacaoTEF::Encerrar
                                                                                         : TAcaoLiquidacaoTEF::Confirmar)
                                       : TAcaoLiquidacaoTEF::CancelarNoCliente);
    } else {
      EXPECT_EQ(t.SemDesfazimento, t.Acao);
    }
    EXPECT_NE(t.Acao, TAcaoLiquidacaoTEF::CancelarNoCliente);
  }
  for (const auto e : kEventosLivro)
    for (const char i : {kSemIntencaoTEF, kIntencaoConfirmarTEF, kIntencaoDesfazerTEF})
      for (const auto r : {TRelacaoVendaTEF::DaVenda, TRelacaoVendaTEF::OutraVenda})
        EXPECT_TRUE(vistos.count({int(e), i, int(r)})) << int(e) << " " << int(i) << " " << int(r);
  for (const char i : {kSemIntencaoTEF, kIntencaoConfirmarTEF, kIntencaoDesfazerTEF}) {
    // The POS's cancel is final: an entry whose word is undo is never confirmed, whatever
    // sale (the same document come back) ends later.
    EXPECT_EQ(TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::VendaFinalizada, i, TRelacaoVendaTEF::DaVenda).Acao,
              i == kIntencaoDesfazerTEF ? TAcaoLiquidacaoTEF::Desfazer : TAcaoLiquidacaoTEF::Confirmar);
    EXPECT_EQ(TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::VendaCancelada, i, TRelacaoVendaTEF::DaVenda).Acao,
              TAcaoLiquidacaoTEF::Desfazer);
    for (const auto e : kEventosLivro)
      for (const auto r : {TRelacaoVendaTEF::DaVenda, TRelacaoVendaTEF::OutraVenda})
        if (i == kIntencaoDesfazerTEF) {
          EXPECT_NE(TransicaoLiquidacaoTEF(e, i, r).Acao, TAcaoLiquidacaoTEF::Confirmar);
        }
  }
  // A confirmation the gateway acknowledged is never sent again, and the POS's cancel of a
  // confirmed card is carried out (as a cancellation transaction), whatever comes after.
  for (const auto e : kEventosLivro)
    for (const char i : {kSemIntencaoTEF, kIntencaoConfirmarTEF, kIntencaoDesfazerTEF})
      for (const auto r : {TRelacaoVendaTEF::DaVenda, TRelacaoVendaTEF::OutraVenda}) {
        const auto& t = TransicaoLiquidacaoTEF(e, i, r, true, true);
        EXPECT_EQ(t.Reconhecida, TReconhecimentoTEF::Confirmada);
        EXPECT_NE(t.Acao, TAcaoLiquidacaoTEF::Confirmar);
        EXPECT_NE(t.SemDesfazimento, TAcaoLiquidacaoTEF::Confirmar);
        // (The next card of a sale only ever confirms.)
        if (i == kIntencaoDesfazerTEF && e != TEventoLiquidacaoTEF::ProximoCartao) {
          EXPECT_EQ(t.Acao, TAcaoLiquidacaoTEF::Desfazer);
        }
      }
  EXPECT_EQ(TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::VendaCancelada, kIntencaoConfirmarTEF,
                                   TRelacaoVendaTEF::DaVenda, true, true)
                .Acao,
            TAcaoLiquidacaoTEF::Desfazer);
  // An approval the POS was never told of is undone when a gateway starts (the POS pays
  // again); one it was told of waits for its word.
  EXPECT_EQ(TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, false)
                .Acao,
            TAcaoLiquidacaoTEF::Desfazer);
  EXPECT_EQ(TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, true)
                .Acao,
            TAcaoLiquidacaoTEF::Manter);
  // Only its own sale confirms an approval nobody spoke of.
  for (const auto e : kEventosLivro)
    EXPECT_NE(TransicaoLiquidacaoTEF(e, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda).Acao,
              TAcaoLiquidacaoTEF::Confirmar);
  // A gateway's start with no sale recorded: nobody will end an approval, so it is another's.
  EXPECT_EQ(RelacaoAtivacaoTEF({"", ""}, {"", ""}), TRelacaoVendaTEF::OutraVenda);
  EXPECT_EQ(RelacaoAtivacaoTEF({"55", ""}, {"55", ""}), TRelacaoVendaTEF::DaVenda);
  EXPECT_EQ(RelacaoVendaTEF({"55", ""}, {"56", ""}), TRelacaoVendaTEF::OutraVenda);
  EXPECT_EQ(RelacaoVendaTEF({"", ""}, {"56", ""}), TRelacaoVendaTEF::DaVenda);
  // A document that came back is another sale when both sides know their instance; an entry
  // written before instances were kept, or a sale whose instance ended, goes by the document.
  EXPECT_EQ(RelacaoVendaTEF({"55", "a"}, {"55", "b"}), TRelacaoVendaTEF::OutraVenda);
  EXPECT_EQ(RelacaoAtivacaoTEF({"55", "a"}, {"55", "b"}), TRelacaoVendaTEF::OutraVenda);
  EXPECT_EQ(RelacaoVendaTEF({"55", "a"}, {"55", "a"}), TRelacaoVendaTEF::DaVenda);
  EXPECT_EQ(RelacaoVendaTEF({"55", ""}, {"55", "b"}), TRelacaoVendaTEF::DaVenda);
  EXPECT_EQ(RelacaoVendaTEF({"55", "a"}, {"55", ""}), TRelacaoVendaTEF::DaVenda);
  EXPECT_EQ(RelacaoVendaTEF({"56", "a"}, {"55", "a"}), TRelacaoVendaTEF::OutraVenda);
  EXPECT_NE(NovaInstanciaVendaTEF(), NovaInstanciaVendaTEF());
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
  EXPECT_THAT(AnotaEventoLivroTEF(pasta.Path(), TEventoLiquidacaoTEF::VendaFinalizada, {"55", ""}), IsEmpty());
  // The cancelled card stays cancelled: the POS's cancel is final.
  EXPECT_THAT(intencoes(), ElementsAre("AuttarWeb:55:D", "CliSiTef:57:C", "PayGoWeb:55:C", "TEFDial:56:-"));
  EXPECT_THAT(test::ReadFile(pasta / "ZUZi_PayGoWeb_001.tef"), HasSubstr("012-000 = 123\r\n"));
  struct stat st {};
  ASSERT_EQ(::stat((pasta / "ZUZi_PayGoWeb_001.tef").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The POS changes its mind: the sale is cancelled; the other sale's confirmation stands.
  EXPECT_THAT(AnotaEventoLivroTEF(pasta.Path(), TEventoLiquidacaoTEF::VendaCancelada, {"55", ""}), IsEmpty());
  EXPECT_THAT(intencoes(), ElementsAre("AuttarWeb:55:D", "CliSiTef:57:C", "PayGoWeb:55:D", "TEFDial:56:D"));
  Linhas pendentes;
  for (const auto& e : PendentesLivroTEF(pasta.Path(), TEventoLiquidacaoTEF::Ativacao, {})) pendentes.push_back(e.Gateway);
  EXPECT_THAT(pendentes, ElementsAre("AuttarWeb", "CliSiTef", "PayGoWeb", "TEFDial"));
}

// --- the service, as the POS drives it ------------------------------------------------------
// (Every sequence of a sale on every gateway is a cell of the settlement table; this one is
// PayGo Web's own: a confirmation refused, then its library failing to start.)

class LivroTEFServico : public VendaGatewayTeste {
 protected:
  void SetUp() override {
    VendaGatewayTeste::SetUp();
    PreparaGateway(gpPayGoWeb);
  }
  void TearDown() override {
    if (HasFailure()) test::WriteFile(::testing::TempDir() + "/livro-tef.log", test::ReadLogs(pasta.Path()));
    VendaGatewayTeste::TearDown();
  }
};

// The confirmation is refused, the service restarts with the gateway down, and the POS cancels
// the sale: it is told the cancellation is not done (nothing reached the gateway), and when
// the gateway is back the card is undone, never confirmed.
TEST_F(LivroTEFServico, ASaleCancelledWhileItsGatewayIsDownIsUndoneWhenItIsBack) {
  NovoServico();
  Liga();
  CartaoDaVenda(1, 20);
  std::string recusas;
  for (int i = 0; i < 6; ++i) recusas += "PW_iConfirmation -2470\n";
  pgw->Script(recusas);
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
  NovoServico();
  pgw->Script("PW_iInit -1\n");
  EXPECT_EQ(Ativa(gpPayGoWeb), -1);
  pgw->TakeCalls();
  const size_t avisos = pos.Posts().size();
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_EQ(servico->TEF_GetCancelarVenda(), -1);
  EXPECT_THAT(UltimoErro(), HasSubstr("PayGoWeb"));
  EXPECT_THAT(ArgumentosDe(pgw->TakeCalls(), "PW_iConfirmation"), IsEmpty());
  EXPECT_EQ(pos.Posts().size(), avisos);
  EXPECT_THAT(test::ReadFile(pasta / "TEF/ZUZi_PayGoWeb_001.tef"), HasSubstr("899-151 = D\r\n"));
  NovoServico();
  Liga();
  EXPECT_THAT(ArgumentosDe(pgw->TakeCalls(), "PW_iConfirmation"), ElementsAre(DesfazPGW("111")));
  EXPECT_THAT(Backups(), IsEmpty());
}

}  // namespace
}  // namespace vx::payment
