/*
 * Drives the payment component through sales, reports and restarts, with a scripted gateway below
 * it and scripted fiscal printer and message events above it. Gateway and events write to one
 * shared list, so a test can compare the exact order of requests, printing and messages. The other
 * thing observed is the backup folder: an approved payment leaves a file there, which goes away
 * once the transaction is confirmed or undone. Inicializar settles the files left behind by
 * reading the printer's state, which is why tests set the state and the folder before calling it
 * and clear the list afterwards.
 */
#include "payment/tefd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tef_log.h"
#include "payment/gateways/tefd_gateways.h"
#include "support/decimal_pdv.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::payment {
namespace {

using namespace gateways;
namespace fs = std::filesystem;

// A gateway whose requests go nowhere: each one sent is noted in the shared event list
// ("Envia " + header + " " + NSU) and each answer comes from the script, by header.
class TGatewayTeste : public TZUZiTEFDClass {
 public:
  // The event list is held by reference and belongs to the fixture. An answer object must be set
  // here, because LerRespostaRequisicao writes into Resp() without creating one.
  TGatewayTeste(TZUZiTEFD& pTEFD, std::vector<std::string>& pEventos)
      : TZUZiTEFDClass(pTEFD, "TGatewayTeste"), FEventos(pEventos) {
    SetResp(std::make_shared<TZUZiTEFDRespTXT>());
    SetTipo(gpTefDial);
    // The name becomes part of the backup file name, as in ZUZi_Teste_001.tef, so changing it
    // breaks the expected file lists and the match with the fixture files.
    Name = "Teste";
  }

  // Header -> the answer's lines besides header, identifier and trailer.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> Respostas;
  // Headers whose sending fails.
  std::set<std::string> Falhas;

  void VerificaAtivo() override {}
  // The request is noted before a scripted failure is thrown, so failed attempts are in the list
  // too. The tests that count three tries of the same request depend on this order.
  void FinalizarRequisicao() override {
    VerificarIniciouRequisicao();
    FEventos.push_back("Envia " + Req().Header() + " " + Req().NSU());
    if (Falhas.count(Req().Header())) throw EZUZiTEFDGPNaoResponde("sem resposta");
  }
  // Builds the answer the way a real one is laid out: header and identifier copied from the
  // request, then the amount, the scripted lines and the trailer. The conversion to fields comes
  // after the last line, or later lines would not reach the properties.
  void LerRespostaRequisicao() override {
    Resp().Clear();
    Resp().Conteudo.GravaInformacao(0, 0, Req().Header());
    Resp().Conteudo.GravaInformacao(1, 0, std::to_string(Req().ID()));
    // The amount approved is the amount asked.
    if (Req().Conteudo.AchaLinha(3, 0) >= 0) Resp().Conteudo.GravaInformacao(3, 0, Req().Conteudo.LeInformacao(3, 0));
    // A header without a script gets an empty entry here, so its answer carries no status line.
    for (const auto& [chave, valor] : Respostas[Req().Header()]) Resp().Conteudo.GravaInformacao(chave, valor);
    Resp().Conteudo.GravaInformacao(999, 999, "0");
    Resp().ConteudoToProperty();
    Resp().TipoGP = Tipo();
  }

 private:
  std::vector<std::string>& FEventos;
};

// The component with every event answered from the fixture's fields and noted in Eventos.
class TEFD : public ::testing::Test {
 protected:
  // The events are installed before the gateway is registered and before a test calls Inicializar,
  // which refuses to start while a required one is missing.
  void SetUp() override {
    tef.SetPathBackup(pasta.Path());
    tef.OnExibeMsg = [this](TZUZiTEFDOperacaoMensagem op, const std::string& msg, int& resultado) {
      Eventos.push_back("Msg " + std::string(NomeEnumTEF(op)) + " " + msg);
      // Only a question takes an answer; for other messages resultado is left as the component
      // passed it in.
      if (op == opmYesNo) resultado = RespostaSimNao;
    };
    tef.OnComandaECF = [this](TZUZiTEFDOperacaoECF op, TZUZiTEFDResp&, int& resultado) {
      Eventos.push_back("ECF " + std::string(NomeEnumTEF(op)));
      // 1 means done, 0 failed and -1 not handled. Tests change ResultadoECF to reach the two
      // errors.
      resultado = ResultadoECF;
    };
    tef.OnComandaECFAbreVinculado = [](const std::string&, const std::string&, const platform::Decimal&,
                                      int& r) { r = 1; };
    tef.OnComandaECFImprimeVia = [this](TZUZiTEFDTipoRelatorio, int via, const std::vector<std::string>&, int& r) {
      Eventos.push_back("Via " + std::to_string(via));
      // Copies are numbered from 1, so the default ViaComErro of 0 lets them all print.
      r = via == ViaComErro ? 0 : 1;
    };
    tef.OnComandaECFPagamento = [this](const std::string& indice, const platform::Decimal& valor, int& r) {
      Eventos.push_back("Pagamento " + indice + " " + ReaisPDV(valor));
      r = 1;
    };
    tef.OnInfoECF = [this](TZUZiTEFDInfoECF pergunta, std::string& resposta) {
      // Any question other than state and sub-total gets TotalAPagar. In these tests it works as
      // the amount already paid: 100,00 less 50,00 leaves 50,00 to pay.
      resposta = pergunta == ineEstadoECF ? Estado : pergunta == ineSubTotal ? SubTotal : TotalAPagar;
    };
    gp = std::make_shared<TGatewayTeste>(tef, Eventos);
    gp->Respostas["CRT"] = {{"009-000", "0"}, {"010-000", "REDE"}, {"012-000", "555"}, {"027-000", "F9"}};
    gp->Respostas["CHQ"] = gp->Respostas["CRT"];
    // A cancellation is answered with its status alone, without network or NSU.
    gp->Respostas["CNC"] = {{"009-000", "0"}};
    // Tests reach this gateway through Inicializar(gpTefDial), the kind it set in its constructor.
    tef.DefinirGateway(gp);
  }

  void CopiaPendentes() {
    for (const auto& f : fs::directory_iterator(VX_SOURCE_DIR + "/tests/fixtures/tef_pendentes"))
      fs::copy_file(f.path(), pasta / f.path().filename().string());
  }
  std::vector<std::string> Enviados() const {
    std::vector<std::string> enviados;
    // The six characters cut off are "Envia ", leaving header, blank and NSU. A first request has
    // no NSU yet, hence the "CRT " with a trailing blank in the expectations.
    for (const auto& e : Eventos)
      if (e.starts_with("Envia ")) enviados.push_back(e.substr(6));
    return enviados;
  }
  std::vector<std::string> Backups() const {
    std::vector<std::string> nomes;
    for (const auto& f : fs::directory_iterator(pasta.Path())) nomes.push_back(f.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

  test::TempDir pasta;
  TZUZiTEFD tef;
  std::shared_ptr<TGatewayTeste> gp;
  std::vector<std::string> Eventos;
  std::string Estado = "V", SubTotal = "100,00", TotalAPagar = "50,00";
  int RespostaSimNao = mrYes;
  int ResultadoECF = 1;
  int ViaComErro = 0;
};

TEST_F(TEFD, ANewComponentListsEveryGatewayAndInitialisesOnlyWithItsEvents) {
  // A component without events can be created and asked for its gateways; the events matter from
  // Inicializar on.
  TZUZiTEFD novo;
  EXPECT_EQ(novo.GPAtual(), gpPayGo);
  EXPECT_EQ(novo.GPAtualClass().Name, "PagGo");
  ASSERT_EQ(novo.Gateways().size(), kGatewaysTEF.size());
  for (std::size_t i = 0; i < kGatewaysTEF.size(); ++i) {
    EXPECT_EQ(novo.Gateways()[i]->Tipo(), kGatewaysTEF[i].Tipo);
    EXPECT_EQ(novo.Gateways()[i]->Name, kGatewaysTEF[i].Nome);
  }

  // Required events are checked one after another and the first missing one is named. Once
  // OnAguardaResp is supplied, the same call stops at OnExibeMenu.
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef.Inicializar(gpCliSiTef); }),
            "Evento \"OnAguardaResp\" não programado");
  EXPECT_EQ(test::ErrorOf([&] { tef.Inicializar(gpTefDial); }), "(no error)");
  EXPECT_TRUE(tef.Inicializado(gpTefDial));
  // The library gateway asks for its own events next.
  tef.OnAguardaResp = [](const std::string&, int, bool&) {};
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef.Inicializar(gpCliSiTef); }),
            "Evento \"OnExibeMenu\" não programado");
  EXPECT_FALSE(tef.Inicializado(gpCliSiTef));
  // The failed gateway is still the current one: selection happens before the checks, so callers
  // must ask Inicializado and not rely on GPAtual.
  EXPECT_EQ(tef.GPAtual(), gpCliSiTef);
  // Every kind has a gateway of its own, none the stand-in that refuses to start.
  for (const auto& gp : tef.Gateways()) EXPECT_EQ(dynamic_cast<TZUZiTEFDNaoDisponivel*>(gp.get()), nullptr) << gp->Name;

  tef.OnExibeMsg = nullptr;
  tef.OnInfoECF = nullptr;
  // gpTefDial was already initialised above, yet the events are checked again. With both missing,
  // OnExibeMsg is the one reported.
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef.Inicializar(gpTefDial); }), "Evento \"OnExibeMsg\" não programado");
}

TEST_F(TEFD, SettersKeepTheirRules) {
  struct Caso {
    int espera;
    const char* erro;
  } casos[] = {{9, "Valor mínimo de EsperaSleep deve ser: 10"},
               {10, "(no error)"},
               {500, "(no error)"},
               {501, "Valor máximo de EsperaSleep deve ser: 500"},
               {500, "(no error)"}};
  // Both limits are allowed values: 10 and 500 pass, 9 and 501 are refused with an error. The
  // maximum number of cards below behaves differently, turning -3 into 0 without complaint.
  for (const auto& c : casos)
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef.SetEsperaSleep(c.espera); }), c.erro) << c.espera;
  EXPECT_EQ(tef.EsperaSleep(), 500);

  tef.SetNumeroMaximoCartoes(-3);
  EXPECT_EQ(tef.NumeroMaximoCartoes(), 0);

  // Outer blanks and the closing separator are removed, so file names can be appended to the path
  // with one separator.
  tef.SetPathBackup("  " + pasta.Path() + "/Backup\\  ");
  EXPECT_EQ(tef.PathBackup(), pasta.Path() + "/Backup");
  // An empty path falls back to the TEF folder under the program folder. The override is
  // process-wide, so it is cleared again below before other tests run.
  core::SetProgramFolderForTesting(pasta.Path());
  tef.SetPathBackup("");
  EXPECT_EQ(tef.PathBackup(), pasta.Path() + "/TEF");
  core::SetProgramFolderForTesting("");

  // One pending answer is enough to block switching multiple cards on; setting the option to false
  // is accepted in the same situation.
  tef.RespostasPendentes().Add(std::make_shared<TZUZiTEFDRespTXT>());
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef.SetMultiplosCartoes(true); }),
            "Existem Respostas Pendentes. Não é possível alterar \"MultiplosCartoes\"");
  EXPECT_EQ(test::ErrorOf([&] { tef.SetMultiplosCartoes(false); }), "(no error)");
}

TEST_F(TEFD, FiscalPrinterServicesReadAndCheckTheEvents) {
  struct Caso {
    const char* resposta;
    char estado;
    double valor;
  } casos[] = {{"p", 'P', 0}, {"1.234,56", 0, 1234.56}, {"12.5", 0, 12.5}, {"7", 0, 7}, {"abc", 0, -1}};
  for (const auto& c : casos) {
    // The same text is fed to both questions, and the row's estado picks which one is checked. The
    // lower-case "p" must come back as 'P', and text that is no number gives the default passed by
    // the caller, here -1.
    Estado = SubTotal = c.resposta;
    if (c.estado) {
      EXPECT_EQ(tef.EstadoECF(), c.estado) << c.resposta;
    } else {
      EXPECT_DOUBLE_EQ(tef.InfoECFAsDouble(ineSubTotal, -1), c.valor) << c.resposta;
    }
  }
  // The balance reads the same answers as the decimal, to the cent at any size; no number is 0.
  const struct {
    const char* resposta;
    platform::Decimal valor;
  } decimais[] = {{"1.234,56", 1234.56_pdv},          {"12.5", 12.5_pdv}, {"7", 7_pdv}, {"abc", 0_pdv},
                  {"12345678901,23", 12345678901.23_pdv}, {"-0,50", -0.5_pdv}, {"NaN", 0_pdv}};
  // With a comma present the dot separates thousands, so "1.234,56" is 1234.56; without one it is
  // the decimal point, so "12.5" is 12.5. The word "NaN" counts as no number and gives 0, so it
  // cannot enter the balance.
  for (const auto& c : decimais) {
    SubTotal = c.resposta;
    EXPECT_EQ(tef.InfoECFAsDecimal(ineSubTotal), c.valor) << c.resposta;
  }
  // An unknown state is an error that lists the accepted letters with their meaning, which helps
  // whoever writes the printer event.
  Estado = "X";
  const std::string erro = test::ErrorOf<EZUZiTEFDECF>([&] { tef.EstadoECF(); });
  for (const char* letra : {"\"L\" - Livre", "\"V\" - Venda de Itens", "\"N\" - Recebimento Não Fiscal", "\"O\" - Outro"})
    EXPECT_NE(erro.find(letra), std::string::npos) << erro;
  SubTotal = "abc";
  // The special default kInfoECFObrigatorio marks the value as required: instead of being
  // returned, it turns an unreadable answer into an error.
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef.InfoECFAsDouble(ineSubTotal, kInfoECFObrigatorio); }),
            "Erro na conversão do Valor Retornado de: OnInfoECF( ineSubTotal)");

  struct CasoECF {
    int resultado;
    const char* erro;
  } ecf[] = {{-1, "Operação [opeFechaCupom] não tratada em \"OnComandaECF\""},
             {0, "Erro ao executar Operação: [opeFechaCupom]"},
             {1, "(no error)"}};
  // The event reports through its result and ComandarECF turns that into an exception, with
  // separate texts for an operation not handled (-1) and one that failed (0).
  for (const auto& c : ecf) {
    ResultadoECF = c.resultado;
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDECF>([&] { tef.ComandarECF(opeFechaCupom); }), c.erro) << c.resultado;
  }
}

TEST_F(TEFD, PaymentChecksRefuseBeforeAnythingIsSent) {
  tef.Inicializar(gpTefDial);
  Eventos.clear();
  // Sub-total 100,00 less 50,00 already paid: 50,00 to pay.
  struct Caso {
    platform::Decimal valor;
    const char* estado;
    double troco;
    const char* erro;
  } casos[] = {
      {0.004_pdv, "V", 0, "Valor inválido"},
      {10_pdv, "L", 0, "ECF deve estar em Estado de \"Venda\", \"Pagamento\" ou \"Não Fiscal\""},
      {50.00_pdv, "P", 0, "(no error)"},
      {50.01_pdv, "P", 0, "Operação TEF deve ser limitada ao Saldo restante a Pagar"},
      {60.01_pdv, "N", 10, "(no error)"},
      {60.02_pdv, "N", 10, "Operação TEF permite Troco Máximo de R$ 10,00"},
  };
  // The balance to pay is 50,00. With no change allowed, 50.01 is refused; with 10 of change in
  // state "N", 60.01 passes and 60.02 does not. State "L" is refused whatever the amount, and
  // 0.004 is under one cent and is no valid amount.
  for (const auto& c : casos) {
    Estado = c.estado;
    tef.TrocoMaximo = Pdv(c.troco);
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { gp->VerificarTransacaoPagamento(c.valor); }), c.erro)
        << c.valor.ToString();
    // Only refused amounts are tried through CRT as well. An accepted one would be sent and leave
    // a backup, and the two empty lists checked at the end would no longer hold.
    if (std::string(c.erro) != "(no error)") {
      EXPECT_THAT(test::ErrorOf<EZUZiTEFDErro>([&] { tef.CRT(c.valor, "01"); }), ::testing::StartsWith(c.erro))
          << c.valor.ToString();
    }
  }
  EXPECT_EQ(Enviados(), std::vector<std::string>{});
  EXPECT_EQ(Backups(), std::vector<std::string>{});
}

TEST_F(TEFD, ApprovedPaymentsLeaveABackupEachAndRegisterInOrder) {
  tef.Inicializar(gpTefDial);
  ASSERT_TRUE(tef.CRT(10_pdv, "01"));
  ASSERT_TRUE(tef.CRT(15_pdv, "03"));
  EXPECT_EQ(Backups(), (std::vector<std::string>{"ZUZi_Teste_001.tef", "ZUZi_Teste_002.tef"}));
  // The backup is read by a fresh object, which proves that the payment index and the NSU are in
  // the file itself and not just in memory.
  for (const auto& [arquivo, indice] : {std::pair{"ZUZi_Teste_001.tef", "01"}, std::pair{"ZUZi_Teste_002.tef", "03"}}) {
    TZUZiTEFDRespTXT lida;
    lida.LeArquivo(pasta / arquivo);
    EXPECT_EQ(lida.IndiceFPG_ECF(), indice) << arquivo;
    EXPECT_EQ(lida.NSU, "555") << arquivo;
  }
  ASSERT_EQ(tef.RespostasPendentes().Count(), 2);
  // 50 to pay less 10 and 15 approved. The two answers are not yet payments of the printer, so
  // they still count against the balance.
  EXPECT_EQ(tef.RespostasPendentes().SaldoRestante(), 25_pdv);
  // Approval sends no confirmation by itself; that waits for the receipt or for the next settling.
  EXPECT_EQ(Enviados(), (std::vector<std::string>{"CRT ", "CRT "}));

  // Registered at once: the first payment is the second of the receipt; a cheque printed in
  // a management report goes last.
  struct Caso {
    const char* header;
    bool chqEmGerencial;
    int ordem;
  } casos[] = {{"CRT", false, 2}, {"CHQ", true, 999}, {"CHQ", false, 2}};
  for (const auto& c : casos) {
    // The two earlier answers are dropped so that each row starts with one pending answer and the
    // full 50,00 to pay.
    tef.RespostasPendentes().Clear();
    tef.SetAutoEfetuarPagamento(true);
    tef.CHQEmGerencial = c.chqEmGerencial;
    Eventos.clear();
    ASSERT_TRUE(std::string(c.header) == "CRT" ? tef.CRT(10_pdv, "02") : tef.CHQ(10_pdv, "02")) << c.header;
    ASSERT_EQ(tef.RespostasPendentes().Count(), 1);
    const auto& resp = dynamic_cast<TZUZiTEFDResp&>(*tef.RespostasPendentes().Objects(0));
    EXPECT_EQ(resp.OrdemPagamento(), c.ordem) << c.header;
    // With automatic registration the printer receives the payment at once, so the amount to pay
    // itself drops from 50 to 40 instead of the answer being held against it.
    EXPECT_EQ(tef.RespostasPendentes().SaldoAPagar, 40_pdv) << c.header;
    EXPECT_NE(std::find(Eventos.begin(), Eventos.end(), "Pagamento 02 10,00"), Eventos.end()) << c.header;
  }
}

TEST_F(TEFD, BackupsOfAnInterruptedSaleAreSettledAtStart) {
  struct Caso {
    const char* estado;
    bool confirmarAntes;
    std::vector<std::string> enviados;
    const char* mensagem;
  } casos[] = {
      // Unconfirmed answers and administrative ones first; the duplicate of 222 is only deleted.
      {"V", false, {"NCN 222", "NCN 444", "CNC 111", "NCN 333"}, "Msg opmOK Última Transação TEF foi cancelada\r\n\r\nRede: REDE\r\nNSU: 333\r\nValor: 30,00"},
      // The sale was closed: everything is confirmed; a confirmation the client acknowledged
      // already (111, 333) is reported, never sent again.
      {"L", true, {"CNF 222", "CNF 444", "CNF 222"},
       "Msg opmOK Transação T.E.F. realizada com sucesso.\r\nPara reimpressão, favor solicitar o último cupom.\r\n"
       "NSU: 111\r\nNSU: 222\r\nNSU: 333\r\nNSU: 444\r\nNSU: 222\r\n\r\nNo caso da Cielo, utilize apenas os 6 últimos dígitos"},
  };
  // State "V" means the sale was still open, so its transactions are undone; "L" means the printer
  // had finished, so they are confirmed. The folder is rebuilt for each row because settling
  // deletes the files it has dealt with.
  for (const auto& c : casos) {
    fs::remove_all(pasta.Path());
    fs::create_directories(pasta.Path());
    CopiaPendentes();
    Eventos.clear();
    Estado = c.estado;
    tef.ConfirmarAntesDosComprovantes = c.confirmarAntes;
    // Takes the gateway back to its uninitialised state, so the next Inicializar settles the
    // folder again as after a restart of the program.
    tef.DesInicializar(gpTefDial);
    tef.Inicializar(gpTefDial);
    EXPECT_EQ(Enviados(), c.enviados) << c.estado;
    // Just the last message is compared. When cancelling there is one message for a transaction,
    // while confirming ends in one message that lists the NSUs together, 222 twice because two
    // backups carry it.
    EXPECT_EQ(Eventos.back(), c.mensagem) << c.estado;
    // The file of another gateway, ZUZi_Outro_001.tef, must survive: settling touches only backups
    // that bear its own gateway's name.
    EXPECT_EQ(Backups(), std::vector<std::string>{"ZUZi_Outro_001.tef"}) << c.estado;
  }
}

TEST_F(TEFD, ABackupThatCannotBeCancelledIsLeftForTheNextSettling) {
  CopiaPendentes();
  fs::remove(pasta / "ZUZi_Teste_003.tef");
  fs::remove(pasta / "ZUZi_Teste_004.tef");
  fs::remove(pasta / "ZUZi_Teste_005.tef");
  // CNC is tried three times and then given up, and the backup of 111 stays for a later settling.
  // NCN is not made to fail, so 222 is undone and its file goes. The failure does not stop the
  // gateway from starting, or one stuck transaction would block new sales.
  gp->Falhas.insert("CNC");
  tef.Inicializar(gpTefDial);
  EXPECT_EQ(Enviados(), (std::vector<std::string>{"NCN 222", "CNC 111", "CNC 111", "CNC 111"}));
  EXPECT_EQ(Backups(), (std::vector<std::string>{"ZUZi_Outro_001.tef", "ZUZi_Teste_001.tef"}));
  EXPECT_TRUE(tef.Inicializado());
}

TEST_F(TEFD, AReportIsPrintedInCopiesThenConfirmedOrUndone) {
  Estado = "L";
  tef.Inicializar(gpTefDial);
  // 028-000 is the length of one copy, so the four lines make two copies of two lines: "VIA 1" and
  // "A", then "VIA 2" and "B".
  gp->Respostas["ADM"] = {{"009-000", "0"},        {"012-000", "777"},      {"028-000", "2"},
                          {"029-001", "\"VIA 1\""}, {"029-002", "\"A\""},    {"029-003", "\"VIA 2\""},
                          {"029-004", "\"B\""}};
  struct Caso {
    int viaComErro;
    std::vector<std::string> eventos;
    const char* erro;
  } casos[] = {
      {0,
       {"Envia ADM ", "ECF opeAbreGerencial", "Via 1", "ECF opePulaLinhas", "Msg opmDestaqueVia Destaque a 2ª Via",
        "Via 2", "ECF opeFechaGerencial", "Envia CNF 777"},
       "(no error)"},
      {1,
       {"Envia ADM ", "ECF opeAbreGerencial", "Via 1", "Msg opmYesNo Erro na impressão.\r\nDeseja tentar novamente ?",
        "Envia NCN 777", "Msg opmOK Última Transação TEF foi cancelada\r\n\r\nNSU: 777\r\n"},
       "Impressão de Relatório Falhou"},
  };
  // When both copies print, the report is closed first and CNF is sent after it, so nothing is
  // confirmed that was not printed. When copy 1 fails and the operator declines to retry, NCN
  // undoes the transaction and the caller gets an exception. Either way no backup and no pending
  // answer is left.
  for (const auto& c : casos) {
    Eventos.clear();
    ViaComErro = c.viaComErro;
    RespostaSimNao = 7;  // No
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDECF>([&] { tef.ADM(); }), c.erro) << c.viaComErro;
    EXPECT_EQ(Eventos, c.eventos) << c.viaComErro;
    EXPECT_EQ(Backups(), std::vector<std::string>{}) << c.viaComErro;
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
  }
}

TEST_F(TEFD, FinalizarCupomWalksThePrinterToAClosedReceipt) {
  struct Caso {
    const char* nome;
    // The last letter repeats once the string is used up, so "L" answers as many readings as the
    // component makes.
    std::string estados;  // one letter a reading
    const char* subTotal;
    const char* totalAPagar;
    std::vector<std::string> eventos;
    int pendentes;
  } casos[] = {
      {"livre", "L", "100,00", "0", {"Trava SIM", "Trava NAO"}, 2},
      {"venda e pagamento", "VP", "100,00", "0",
       {"Trava SIM", "ECF opeSubTotalizaCupom", "Pagamento 01 10,00", "Pagamento 02 15,00", "Trava NAO"}, 2},
      {"pagamento que fecha", "PL", "0", "0", {"Trava SIM", "ECF opeFechaCupom", "Trava NAO"}, 2},
      {"não fiscal", "NNNL", "0", "0",
       {"Trava SIM", "ECF opeSubTotalizaCupom", "ECF opeFechaCupom", "ECF opeFechaCupom", "Trava NAO"}, 2},
      {"estado desconhecido", "O", "0", "0",
       {"Trava SIM", "Trava NAO", "Msg opmYesNo Erro na impressão.\r\nDeseja tentar novamente ?", "ECF opeCancelaCupom",
        "Envia NCN 555", "Msg opmOK Última Transação TEF foi cancelada\r\n\r\nRede: REDE\r\nNSU: 555\r\nValor: 15,00",
        "Envia NCN 555", "Msg opmOK Última Transação TEF foi cancelada\r\n\r\nRede: REDE\r\nNSU: 555\r\nValor: 10,00"},
       0},
  };
  tef.Inicializar(gpTefDial);
  tef.OnBloqueiaMouseTeclado = [this](bool trava, bool&) { Eventos.push_back(trava ? "Trava SIM" : "Trava NAO"); };
  RespostaSimNao = 7;  // No
  // The two payments of each row need the ordinary answers, state "V" and 50,00 to pay. The
  // scripted states would make CRT refuse, so the saved event is put back at the top of the loop
  // and replaced only after both approvals.
  const auto infoPadrao = tef.OnInfoECF;
  for (const auto& c : casos) {
    tef.OnInfoECF = infoPadrao;
    tef.RespostasPendentes().Clear();
    // Clearing the pending list does not stand in for deleting the files; both are emptied so that
    // a row starts without traces of the one before.
    for (auto& b : Backups()) fs::remove(pasta / b);
    ASSERT_TRUE(tef.CRT(10_pdv, "01"));
    ASSERT_TRUE(tef.CRT(15_pdv, "02"));
    // Counting starts after the payments, so the letters of a row stand for the readings made by
    // FinalizarCupom alone. For "VP" the first reading, V, leads to the sub-total and the second,
    // P, to the two payments.
    std::size_t leitura = 0;
    tef.OnInfoECF = [&](TZUZiTEFDInfoECF pergunta, std::string& resposta) {
      if (pergunta == ineEstadoECF)
        resposta = std::string(1, c.estados[std::min(leitura++, c.estados.size() - 1)]);
      else
        resposta = pergunta == ineSubTotal ? c.subTotal : c.totalAPagar;
    };
    Eventos.clear();
    // The unknown state "O" does not reach the caller as an exception. It becomes the retry
    // question, and after No the receipt is cancelled and both payments are undone, the 15,00 one
    // before the 10,00 one. The keyboard lock is released before the question, since the operator
    // has to answer it.
    EXPECT_EQ(test::ErrorOf([&] { tef.FinalizarCupom(); }), "(no error)") << c.nome;
    EXPECT_EQ(Eventos, c.eventos) << c.nome;
    EXPECT_EQ(tef.RespostasPendentes().Count(), c.pendentes) << c.nome;
    // This is the row where FinalizarCupom registers the payments itself, so they get orders 1 and
    // 2 in the sequence they were approved.
    if (c.pendentes == 2 && std::string(c.nome) == "venda e pagamento") {
      for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dynamic_cast<TZUZiTEFDResp&>(*tef.RespostasPendentes().Objects(i)).OrdemPagamento(), i + 1);
    }
  }
}

TEST_F(TEFD, AConfirmationThatKeepsFailingIsReportedAndKeepsItsBackup) {
  tef.Inicializar(gpTefDial);
  ASSERT_TRUE(tef.CRT(10_pdv, "01"));
  std::string log;
  // Setting tratado tells the component that the text has been dealt with here, so the test can
  // search it in memory.
  tef.OnGravarLog = [&](TZUZiTEFDTipo, const std::string& texto, bool& tratado) {
    log += texto + "\n";
    tratado = true;
  };
  gp->Falhas.insert("CNF");
  Eventos.clear();
  // Not confirmed is not reported as confirmed: the caller hears of it, the answer stays.
  EXPECT_THROW(tef.ConfirmarTransacoesPendentes(true), EZUZiTEFDErro);
  // Three attempts, then it gives up. The backup and the pending answer both stay, as they are
  // what allows the confirmation to be repeated later.
  EXPECT_EQ(Enviados(), (std::vector<std::string>{"CNF 555", "CNF 555", "CNF 555"}));
  EXPECT_EQ(Backups(), std::vector<std::string>{"ZUZi_Teste_001.tef"});
  EXPECT_EQ(tef.RespostasPendentes().Count(), 1);
  EXPECT_NE(log.find("ConfirmarTransacoesPendentes: pendente mantido para a próxima verificação: " + pasta.Path() +
                     "/ZUZi_Teste_001.tef"),
            std::string::npos)
      << log;

  // The next settling finds it, and this time the confirmation goes through.
  gp->Falhas.clear();
  // A free printer tells the settling that the sale was completed. With the fixture's default "V"
  // the same backup would be undone instead of confirmed.
  Estado = "L";
  Eventos.clear();
  tef.DesInicializar(gpTefDial);
  tef.ConfirmarAntesDosComprovantes = true;
  tef.Inicializar(gpTefDial);
  EXPECT_EQ(Enviados(), std::vector<std::string>{"CNF 555"});
  EXPECT_EQ(Backups(), std::vector<std::string>{});
}

// Card numbers (grouped too), track data and the holder's name never reach a card payment log,
// and nobody but the service's own reads the log file.
TEST(TEFDLog, LinesAreStampedAndCardDataMasked) {
  // A number is masked if it has a card's length and passes the Luhn check: 4111111111111112 fails
  // the check, and 12 or 20 digits are outside the length, so these stay readable. In track data
  // what follows the number is starred character by character, while the values of 300-002 and
  // 715-017 become three stars up to the [CR][LF] mark.
  struct Caso {
    const char* texto;
    const char* gravado;
  } casos[] = {
      {"Cartao 4111111111111111 ok", "Cartao 411111******1111 ok"},
      {"trilha 5555555555554444=2512", "trilha 555555******4444=****"},
      {"4111 1111 1111 1111 e 5500-0000-0000-0004", "4111 11** **** 1111 e 5500-00**-****-0004"},
      {";4111111111111111=25121010000012345678?", ";411111******1111=********************?"},
      {"%B4111111111111111^SILVA/JOAO^2512101?", "%B411111******1111^**********^*******?"},
      {"300-002 = JOAO DA SILVA[CR][LF]715-017 = MARIA[CR][LF]012-000 = 998877",
       "300-002 = ***[CR][LF]715-017 = ***[CR][LF]012-000 = 998877"},
      {"sem Luhn 4111111111111112", "sem Luhn 4111111111111112"},
      {"curto 411111111111", "curto 411111111111"},
      {"longo 41111111111111111111", "longo 41111111111111111111"},
  };
  test::TempDir pasta;
  TZUZiTEFD tef;
  // No Inicializar is needed for logging; the current gateway of a new component writes as soon as
  // ArqLOG names a file.
  auto& gp = tef.GPAtualClass();
  gp.ArqLOG = pasta / "tef.log";
  for (const auto& c : casos) gp.GravaLog(c.texto);
  const std::string log = test::ReadFile(pasta / "tef.log");
  // A line is day/month, then hours, minutes, seconds and milliseconds, the text, and CR LF at the
  // end. The group captures the text alone, to be compared with the table.
  const std::string linha = R"(-- \d\d/\d\d \d\d:\d\d:\d\d:\d\d\d - ([^\r\n]*)\r\n)";
  std::vector<std::string> gravados;
  for (const auto& m : test::RegexTodos(log, linha)) gravados.push_back(m[1]);
  // The count is asserted first, because the loop below indexes casos by the number of lines
  // found.
  ASSERT_EQ(gravados.size(), std::size(casos)) << log;
  for (std::size_t i = 0; i < gravados.size(); ++i) EXPECT_EQ(gravados[i], casos[i].gravado);
  // Removing the well-formed lines must leave nothing, which shows that no text was written
  // outside the stamped format.
  EXPECT_EQ(test::RegexTroca(log, linha, ""), "");
  // Checks the read, write and execute bits of other users; the group's bits are not looked at.
  EXPECT_EQ(std::filesystem::status(pasta / "tef.log").permissions() & std::filesystem::perms::others_all,
            std::filesystem::perms::none);
}

}  // namespace
}  // namespace vx::payment
