// The CliDTEF and Cappta gateways on the component with test handlers and the fake D-TEF and
// Cappta libraries built by the test; over SOAP only their refusal is observable.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/settings/paths.h"
#include "payment/gateways/cappta/tefd_cappta.h"
#include "payment/gateways/clidtef/tefd_clidtef.h"
#include "payment/gateways/tef_erro.h"
#include "payment/service/vexoll_tef_ws.h"
#include "payment/tefd.h"
#include "support/callback_listener.h"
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
  for (const auto& [pos, texto] : pCampos) log.replace(std::size_t(pos - 1), texto.size(), texto);
  return log;
}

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
      r = 0;
    };
    tef.OnComandaECF = [this](TZUZiTEFDOperacaoECF op, TZUZiTEFDResp&, int& r) {
      Eventos.push_back("ECF " + std::to_string(int(op)));
      r = 1;
    };
    tef.OnComandaECFAbreVinculado = [](const std::string&, const std::string&, double, int& r) { r = 1; };
    tef.OnComandaECFImprimeVia = [this](TZUZiTEFDTipoRelatorio, int, const std::vector<std::string>& l, int& r) {
      Impressos.push_back(l);
      r = 1;
    };
    tef.OnComandaECFPagamento = [](const std::string&, double, int& r) { r = 1; };
    tef.OnInfoECF = [this](TZUZiTEFDInfoECF pergunta, std::string& resposta) {
      resposta = pergunta == ineEstadoECF ? Estado : pergunta == ineSubTotal ? "100000" : "0";
    };
    tef.OnBloqueiaMouseTeclado = [this](bool b, bool&) { Eventos.push_back(b ? "Bloqueia" : "Libera"); };
    tef.SetEsperaSleep(10);
    gp = dynamic_cast<TZUZiTEFDCliDTEF*>(tef.Gateway(gpCliDTEF));
    gp->OnExibeMenu = [this](const std::string&, const std::vector<std::string>&, int32_t& i, bool&) { i = Menu; };
    gp->OnObtemInformacao = [this](int32_t& t) { t = TipoCartao; };
    gp->SetArqResp(pasta.Path() + "/");
    gp->NumeroTerminal = "T01";
  }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  void Recibo(const std::string& pNome, int pLinhas, int pLinhaNSU) {
    std::ofstream f(pasta.Path() + "/" + pNome);
    for (int i = 1; i <= pLinhas; ++i) f << (i == pLinhaNSU ? "NSU D-TEF: 99" : "linha " + std::to_string(i)) << "\r\n";
  }
  void Inicia() {
    gp->Inicializar();
    Estado = "V";
    dll.TakeCalls();
  }

  test::TempDir pasta;
  std::string backup = pasta.Path() + "/bkp";
  test::FakeVendorLibrary dll{"DPOSDRV.DLL", "dposdrv.c", pasta.Path()};
  TZUZiTEFD tef;
  TZUZiTEFDCliDTEF* gp = nullptr;
  int32_t TipoCartao = 1, Menu = -1;
  std::string Estado = "L";
  std::vector<std::string> Eventos;
  std::vector<std::vector<std::string>> Impressos;
};

TEST_F(CliDTEF, StartBindsEveryExportAndIdentifiesTheApplication) {
  gp->Inicializar();
  EXPECT_THAT(NomesDTEF(dll.TakeCalls()), ElementsAre("InicializaDPOS", "IdentificacaoAutomacaoComercial"));
  gp->DesInicializar();
  EXPECT_THAT(dll.TakeCalls(), ElementsAre("FinalizaDPOS()"));

  TZUZiTEFD outro;
  test::TempDir p2;
  core::SetProgramFolderForTesting(p2.Path());
  test::FakeVendorLibrary falta("DPOSDRV.DLL", "dposdrv.c", p2.Path(), {"ObtemLogUltimaTransacao"});
  auto* g2 = dynamic_cast<TZUZiTEFDCliDTEF*>(outro.Gateway(gpCliDTEF));
  g2->OnExibeMenu = gp->OnExibeMenu;
  g2->OnObtemInformacao = gp->OnObtemInformacao;
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { g2->Inicializar(); }),
            "Erro ao carregar a função:ObtemLogUltimaTransacao de: DPOSDRV.DLL");
  EXPECT_FALSE(g2->Inicializado());
  EXPECT_TRUE(falta.TakeCalls().empty());
}

TEST_F(CliDTEF, CardTypeChoosesTheCallAndAStatusStopsBeforeReading) {
  Inicia();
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
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { gp->CRT(1234.56, "01", "42"); }), c.Erro) << c.Tipo;
    const auto chamadas = dll.TakeCalls();
    if (c.Chamada.empty()) {
      EXPECT_TRUE(chamadas.empty()) << c.Tipo;
    } else {
      ASSERT_EQ(chamadas.size(), 1u);
      EXPECT_THAT(ChamadasDTEF(chamadas, c.Chamada), ElementsAre(MatchesRegex("000000123456,000042,[0-9]{6}")));
    }
  }
}

TEST_F(CliDTEF, AnswerComesFromTheLogsAndTheReceipt) {
  Inicia();
  const struct {
    std::string Log, Extendido;
    std::vector<std::pair<std::string, std::string>> Linhas;
    double Saque, Desconto;
  } casos[] = {
      {LogDTEF({{11, "CCR"}, {112, "PS"}}), LogDTEF({}), {{"100-000", "0202"}, {"101-000", "Cartão de Crédito"}}, 0,
       0},
      {LogDTEF({{11, "CDB"}, {215, "000000000500"}}), LogDTEF({}), {{"130-000", "500"}}, 5.00, 0},
      {LogDTEF({{11, "CCR"}}), LogDTEF({{51, "000000000150"}}), {{"135-000", "150"}}, 0, 1.50},
  };
  // The library answers its n-th log call with the n-th scripted line: earlier cases' lines
  // are filled in.
  std::string anteriores;
  for (const auto& c : casos) {
    Recibo("654321.T01", 10, 4);
    dll.Script("TransacaoCartaoCredito 0 654321\n" + anteriores + "ObtemLogUltimaTransacao 0 " + c.Log +
               "\nObtemLogUltimaTransacao 0 " + c.Extendido + "\n");
    ASSERT_TRUE(gp->CRT(10, "01", "42"));
    for (const auto& [chave, valor] : c.Linhas)
      EXPECT_EQ(gp->Resp().Conteudo.LeInformacao(chave).AsBinary(), valor) << chave;
    EXPECT_DOUBLE_EQ(gp->Resp().Saque, c.Saque);
    EXPECT_DOUBLE_EQ(gp->Resp().Desconto, c.Desconto);
    EXPECT_EQ(gp->Resp().ImagemComprovante1aVia.size(), 4u);
    EXPECT_EQ(gp->Resp().ImagemComprovante2aVia.size(), 6u);
    EXPECT_EQ(gp->Resp().NSU, "654321");
    EXPECT_TRUE(gp->Resp().TransacaoAprovada());
    EXPECT_THAT(ChamadasDTEF(dll.TakeCalls(), "ObtemLogUltimaTransacao"), ElementsAre("", "LOGESTENDIDO"));
    tef.RespostasPendentes().Clear();
    anteriores += "ObtemLogUltimaTransacao 0\nObtemLogUltimaTransacao 0\n";
  }

  // An administrative function whose receipt is missing fails and still confirms.
  Menu = 0;
  dll.Script("TransacaoCancelamentoPagamento 0 777777\n");
  EXPECT_THAT(test::ErrorOf([&] { gp->ADM(); }), Not("(no error)"));
  EXPECT_THAT(NomesDTEF(dll.TakeCalls()),
              ElementsAre("TransacaoCancelamentoPagamento", "ConfirmaCartaoCredito", "FinalizaTransacao"));
}

TEST_F(CliDTEF, ConfirmationByCardTypeAndPendingCount) {
  Inicia();
  auto pendente = [&](bool enviado) {
    auto r = std::make_shared<TZUZiTEFDRespCliDTEF>();
    r->SetCNFEnviado(enviado);
    tef.RespostasPendentes().Add(r);
  };
  pendente(false);
  pendente(false);
  gp->CNF("1", "123456", "");
  EXPECT_THAT(dll.TakeCalls(), ElementsAre("ConfirmaCartaoCredito(123456)"));
  tef.RespostasPendentes().Clear();
  pendente(false);
  gp->CNF("1", "123456", "");
  EXPECT_THAT(dll.TakeCalls(), ElementsAre("ConfirmaCartaoCredito(123456)", "FinalizaTransacao()"));

  dll.Script("ConfirmaCartaoCredito 11\n");
  gp->CNF("1", "123456", "");
  EXPECT_THAT(Eventos, Contains(MatchesRegex("Msg [0-9]+ Transação não efetuada\\.")));
  EXPECT_THAT(dll.TakeCalls(), ElementsAre("ConfirmaCartaoCredito(123456)", "FinalizaTransacao()"));

  // A cancellation is never confirmed in its place.
  EXPECT_FALSE(gp->CNC("1", "123456", 0, 10));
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
  Recibo("555555.T01", 3, 0);
  dll.Script("TransacaoRecargaCelular 0 555555\n");
  EXPECT_TRUE(gp->ADM());
  EXPECT_THAT(dll.TakeCalls(), ElementsAre(MatchesRegex("TransacaoRecargaCelular\\(00,000000000,[0-9]{6}\\)"),
                                           "ConfirmaCartaoCredito(555555)", "FinalizaTransacao()"));
  ASSERT_EQ(Impressos.size(), 2u);
  EXPECT_THAT(Impressos[1], ElementsAre("linha 1", "linha 2", "linha 3"));
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/555555.T01"));

  dll.Script("TransacaoEspecial 0 111101  12345678901\n");
  EXPECT_EQ(gp->ColetaPinPad(tpColDigCPF), "12345678901");
  EXPECT_THAT(dll.TakeCalls(), ElementsAre("TransacaoEspecial(121,111101" + std::string(32, ' ') + ")"));
}

TEST(Cappta, BindsInOrderAndReleases) {
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  TZUZiTEFD tef;
  tef.SetPathBackup(pasta.Path());
  auto* gp = dynamic_cast<TZUZiTEFDCappta*>(tef.Gateway(gpCappta));
  {
    test::FakeVendorLibrary falta("Cappta.Gp.Api.Com.dll", "cappta.c", pasta.Path(), {"EnviarParametro"});
    EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { gp->Inicializar(); }),
              "Erro ao carregar a função:EnviarParametro de: Cappta.Gp.Api.Com.dll");
    EXPECT_FALSE(gp->Inicializado());
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(gp->Vinculada(i), i < 4) << i;
    gp->UnLoadDLLFunctions();
  }
  test::FakeVendorLibrary dll("Cappta.Gp.Api.Com.dll", "cappta.c", pasta.Path());
  gp->Inicializar();
  gp->Inicializar();
  EXPECT_TRUE(gp->Inicializado());
  for (std::size_t i = 0; i < 9; ++i) EXPECT_TRUE(gp->Vinculada(i));
  gp->DesInicializar();
  for (std::size_t i = 0; i < 9; ++i) EXPECT_FALSE(gp->Vinculada(i));
  gp->Inicializar();
  for (std::size_t i = 0; i < 9; ++i) EXPECT_TRUE(gp->Vinculada(i));

  const auto antes = std::distance(std::filesystem::directory_iterator(pasta.Path()), {});
  EXPECT_EQ(test::ErrorOf<EZUZiTEFArquivo>([&] { gp->ATV(); }), "Erro ao Renomear:\r\npara:\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Path()), {}), antes);
  EXPECT_TRUE(dll.TakeCalls().empty());
  core::SetProgramFolderForTesting("");
}

}  // namespace
}  // namespace vx::payment
