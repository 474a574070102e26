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
                                         TEventoLiquidacaoTEF::ProximoCartao, TEventoLiquidacaoTEF::NovoCartao};
constexpr char kIntencoesLivro[] = {kSemIntencaoTEF, kIntencaoConfirmarTEF, kIntencaoDesfazerTEF};
constexpr TRelacaoVendaTEF kRelacoesLivro[] = {TRelacaoVendaTEF::DaVenda, TRelacaoVendaTEF::OutraVenda};

// The rule the code executes is whole and single, and keeps what the store relies on: every
// case meets exactly one row, an action goes with the intent it carries out, a word the
// gateway refused gives way to the POS's newer word, the sale's end never runs a cancellation
// nor confirms a card the POS was not told of, and the POS's cancel reaches every card of the
// sale.
TEST(LivroTEF, TheRuleHasOneRowForEveryCaseAndTheNewerWordHolds) {
  for (const auto e : kEventosLivro)
    for (const char i : kIntencoesLivro)
      for (const auto r : kRelacoesLivro)
        for (const bool informada : {true, false})
          for (const bool confirmada : {true, false}) {
            const std::string caso = std::to_string(int(e)) + " " + std::string(1, i ? i : '-') + " " +
                                     std::to_string(int(r)) + (informada ? " told" : " untold") +
                                     (confirmada ? " acknowledged" : "");
            int linhas = 0;
            const auto aviso = informada ? TAvisoPDVTEF::Informada : TAvisoPDVTEF::NaoInformada;
            for (const auto& t : kTransicoesLiquidacaoTEF)
              linhas += t.Evento == e && t.Intencao == i && t.Relacao == r &&
                        (t.Reconhecida == TReconhecimentoTEF::Confirmada) == confirmada &&
                        (t.Aviso == TAvisoPDVTEF::Qualquer || t.Aviso == aviso);
            EXPECT_EQ(linhas, 1) << caso;
            const auto& t = TransicaoLiquidacaoTEF(e, i, r, informada, confirmada);
            if (t.Acao == TAcaoLiquidacaoTEF::Confirmar) {
              // (The next card confirms the sale's earlier ones without a word of the POS.)
              EXPECT_EQ(t.NovaIntencao, e == TEventoLiquidacaoTEF::ProximoCartao ? kSemIntencaoTEF : kIntencaoConfirmarTEF)
                  << caso;
              EXPECT_FALSE(confirmada) << caso << ": a confirmation acknowledged is never sent again";
            }
            if (t.Acao == TAcaoLiquidacaoTEF::Desfazer) {
              EXPECT_EQ(t.NovaIntencao, kIntencaoDesfazerTEF) << caso;
              // A gateway that cannot undo cancels at its client what the POS gave up; an
              // approval nobody spoke of stands there and is reported confirmed.
              EXPECT_EQ(t.SemDesfazimento, i == kSemIntencaoTEF && e != TEventoLiquidacaoTEF::VendaCancelada
                                               ? (confirmada ? TAcaoLiquidacaoTEF::Encerrar : TAcaoLiquidacaoTEF::Confirmar)
                                               : TAcaoLiquidacaoTEF::CancelarNoCliente)
                  << caso;
            } else {
              EXPECT_EQ(t.SemDesfazimento, t.Acao) << caso;
            }
            EXPECT_NE(t.Acao, TAcaoLiquidacaoTEF::CancelarNoCliente) << caso;
            if (confirmada) {
              EXPECT_NE(t.SemDesfazimento, TAcaoLiquidacaoTEF::Confirmar) << caso;
            }
            // The sale's end never runs a cancellation transaction.
            if (e == TEventoLiquidacaoTEF::VendaFinalizada && confirmada) {
              EXPECT_NE(t.Acao, TAcaoLiquidacaoTEF::Desfazer) << caso;
            }
            // A card the POS was not told of is never confirmed for the sale's sake.
            if (r == TRelacaoVendaTEF::DaVenda && !informada && i == kSemIntencaoTEF) {
              EXPECT_NE(t.Acao, TAcaoLiquidacaoTEF::Confirmar) << caso;
            }
            // The POS's cancel reaches every card of the sale.
            if (e == TEventoLiquidacaoTEF::VendaCancelada && r == TRelacaoVendaTEF::DaVenda) {
              EXPECT_EQ(t.Acao, TAcaoLiquidacaoTEF::Desfazer) << caso;
            }
            // Only its own sale confirms an approval nobody spoke of.
            if (r == TRelacaoVendaTEF::OutraVenda && i == kSemIntencaoTEF) {
              EXPECT_NE(t.Acao, TAcaoLiquidacaoTEF::Confirmar) << caso;
            }
            // A word the POS said of the sale and the gateway refused is carried out only by
            // the POS's next word on it: not before the next operation, and another card takes
            // it away.
            if (r == TRelacaoVendaTEF::DaVenda && informada && i != kSemIntencaoTEF) {
              if (e == TEventoLiquidacaoTEF::Retomada) {
                EXPECT_EQ(t.Acao, TAcaoLiquidacaoTEF::Manter) << caso;
              }
              if (e == TEventoLiquidacaoTEF::NovoCartao) {
                EXPECT_EQ(t.NovaIntencao, kRetiraIntencaoTEF) << caso;
              }
              if (e == TEventoLiquidacaoTEF::VendaFinalizada) {
                EXPECT_EQ(t.NovaIntencao, kIntencaoConfirmarTEF) << caso;
              }
            }
            if (e == TEventoLiquidacaoTEF::NovoCartao) {
              EXPECT_EQ(t.Acao, TAcaoLiquidacaoTEF::Manter) << caso;
            }
          }
  // An approval the POS was never told of is undone when a gateway starts (the POS pays
  // again); one it was told of waits for its word.
  EXPECT_EQ(TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, false)
                .Acao,
            TAcaoLiquidacaoTEF::Desfazer);
  EXPECT_EQ(TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, true)
                .Acao,
            TAcaoLiquidacaoTEF::Manter);
  // What the entry's telling line says: an older entry without it was told; "?" is not known.
  EXPECT_TRUE(InformadaAvisoTEF(""));
  EXPECT_TRUE(InformadaAvisoTEF("S"));
  EXPECT_FALSE(InformadaAvisoTEF("N"));
  EXPECT_FALSE(InformadaAvisoTEF("?"));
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

// An approval's arrival, before the POS hears of it: one row for each way a dialogue ends with
// one in hand. Only an approval the POS is about to hear of, or one whose outcome is still the
// library's or the ledger's to settle, stays; every other is undone before the POS can count on
// it. A gateway that cannot undo never undoes: what it must not keep goes to its client's
// cancellation, and only the answer handed to the POS is confirmed there.
TEST(LivroTEF, EveryArrivalOfAnApprovalHasOneRowAndOnlyWhatThePOSHearsOfStays) {
  const std::pair<TChegadaRespostaTEF, bool> chegadas[] = {
      {TChegadaRespostaTEF::Registrada, true},   {TChegadaRespostaTEF::SemResposta, true},
      {TChegadaRespostaTEF::Parada, true},       {TChegadaRespostaTEF::Interrompida, false},
      {TChegadaRespostaTEF::Abandonada, false},  {TChegadaRespostaTEF::Invalida, false},
      {TChegadaRespostaTEF::ConfirmacaoRecusada, false}, {TChegadaRespostaTEF::SemRegistro, false}};
  EXPECT_EQ(std::size(kChegadasLiquidacaoTEF), std::size(chegadas));
  for (const auto& [chegada, fica] : chegadas) {
    const std::string caso = "arrival " + std::to_string(int(chegada));
    int linhas = 0;
    for (const auto& c : kChegadasLiquidacaoTEF) linhas += c.Chegada == chegada;
    EXPECT_EQ(linhas, 1) << caso;
    EXPECT_EQ(AcaoChegadaTEF(chegada, true), fica ? TAcaoLiquidacaoTEF::Manter : TAcaoLiquidacaoTEF::Desfazer) << caso;
    const auto semDesfazer = AcaoChegadaTEF(chegada, false);
    EXPECT_NE(semDesfazer, TAcaoLiquidacaoTEF::Desfazer) << caso;
    EXPECT_EQ(semDesfazer == TAcaoLiquidacaoTEF::Confirmar, chegada == TChegadaRespostaTEF::Registrada) << caso;
    if (!fica) {
      EXPECT_EQ(semDesfazer, TAcaoLiquidacaoTEF::CancelarNoCliente) << caso;
    }
  }
}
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
  // A cancel the gateway refused gives way to the POS's newer word, the end.
  EXPECT_THAT(intencoes(), ElementsAre("AuttarWeb:55:C", "CliSiTef:57:C", "PayGoWeb:55:C", "TEFDial:56:-"));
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

// Every entry name of the gateway is taken (999 approvals left unsettled): the next payment
// is refused before the gateway is asked, and no entry is written over.
TEST_F(LivroTEFServico, WithNoFreeEntryNameThePaymentIsRefusedBeforeTheGateway) {
  NovoServico();
  Liga();
  for (int n = 1; n <= 999; ++n) {
    char nome[32];
    std::snprintf(nome, sizeof nome, "TEF/ZUZi_PayGoWeb_%03d.tef", n);
    test::WriteFile(pasta / nome, "000-000 = ADM\r\n899-100 = ADM\r\n012-000 = " + std::to_string(n) + "\r\n");
  }
  pgw->TakeCalls();
  const size_t avisos = pos.Posts().size();
  std::string erro;
  try {
    servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "55", "");
  } catch (const std::exception& e) {
    erro = e.what();
  }
  EXPECT_THAT(erro, HasSubstr("Não há nome livre para registrar a transação TEF"));
  EXPECT_THAT(ArgumentosDe(pgw->TakeCalls(), "PW_iNewTransac"), IsEmpty());
  const auto posts = pos.Posts();
  EXPECT_THAT(std::vector<test::CallbackListener::Post>(posts.begin() + avisos, posts.end()),
              Not(::testing::Contains(::testing::Field(&test::CallbackListener::Post::Body,
                                                       HasSubstr("\"Retorno\":\"OK\"")))));
  EXPECT_THAT(test::ReadFile(pasta / "TEF/ZUZi_PayGoWeb_999.tef"), HasSubstr("012-000 = 999\r\n"));
}

}  // namespace
}  // namespace vx::payment
