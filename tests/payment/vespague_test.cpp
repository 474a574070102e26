// The V&SPague gateway on the component, against a scripted agent on loopback that records
// every frame byte for byte; the operator is scripted through the operator seams. Over SOAP
// only the gateway's refusal is observable.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "core/operador.h"
#include "core/settings/paths.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/vespague/resp_vespague.h"
#include "payment/gateways/vespague/tefd_vespague.h"
#include "payment/gateways/vespague/vespague_cmd.h"
#include "payment/service/vexoll_tef_ws.h"
#include "payment/tefd.h"
#include "platform/parada.h"
#include "platform/text_encoding.h"
#include "support/callback_listener.h"
#include "support/decimal_pdv.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using namespace gateways;
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kTerminadorVS("\r\n\t\t\r\n\t\t\t\r\n\t\t\r\n\t");

// A frame body from name/value pairs, each value quoted.
std::string QuadroVS(std::initializer_list<std::pair<std::string, std::string>> pParams) {
  std::string s;
  for (const auto& [nome, valor] : pParams) s += nome + "=\"" + valor + "\"\r\n";
  return s;
}

// What the scripted agent does with a frame it is not answering by itself.
struct AcaoAgenteVS {
  std::string Resposta;  // frame body; the terminator is added
  bool Silencio = false;
  bool Reinicia = false;  // resets the connection after answering
};

// The V&SPague client agent as the gateway sees it: "iniciar" and "finalizar" are answered
// by itself (retorno 1 unless told otherwise, echoing the number), an interrupt frame gets no
// answer, every other frame takes the next scripted action.
class AgenteVeSPagueFalso {
 public:
  // pEscuta false: the port is taken but refuses connections until Escuta.
  explicit AgenteVeSPagueFalso(bool pEscuta = true) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int um = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    porta_ = ntohs(a.sin_port);
    if (pEscuta) Escuta();
    thread_ = std::thread([this] { Laco(); });
  }
  ~AgenteVeSPagueFalso() {
    parar_ = true;
    thread_.join();
    if (cliente_ >= 0) ::close(cliente_);
    ::close(fd_);
  }
  AgenteVeSPagueFalso(const AgenteVeSPagueFalso&) = delete;
  AgenteVeSPagueFalso& operator=(const AgenteVeSPagueFalso&) = delete;

  void Escuta() { escutando_ = ::listen(fd_, 4) == 0; }
  std::string Porta() const { return std::to_string(porta_); }
  void Roteiro(std::vector<AcaoAgenteVS> pAcoes) {
    std::lock_guard<std::mutex> l(m_);
    for (auto& a : pAcoes) roteiro_.push_back(std::move(a));
  }
  void RetornoFinalizar(int pRetorno) { retornoFinalizar_ = pRetorno; }
  // The next "finalizar" is answered, then the connection reset.
  // Resets the idle connection now, from the agent's own thread, and returns once it is done.
  // The test calls it after the client read its last answer: a reset drops what the client has
  // not read yet, so resetting right after an answer could take the answer with it.
  void ReiniciaAgora() {
    reiniciarAgora_ = true;
    while (reiniciarAgora_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // On: every frame it does not answer by itself is answered "out of step" (retorno 2) with a
  // number of the agent's own, however the client corrects its number.
  void SempreForaDeSequencia(bool pSempre) { foraDeSequencia_ = pSempre; }
  // Off: an interrupt frame takes the next scripted action like any other frame.
  void IgnoraInterrupcao(bool pIgnora) { ignoraInterrupcao_ = pIgnora; }
  // A frame sent without being asked (the late answer to a frame left unanswered).
  void EnviaAgora(const std::string& pCorpo) { Envia(pCorpo); }
  // Every frame received, terminator included, oldest first.
  std::vector<std::string> Quadros() const {
    std::lock_guard<std::mutex> l(m_);
    return quadros_;
  }
  // The frames without their terminators.
  std::vector<std::string> Corpos() const {
    std::vector<std::string> corpos;
    for (const auto& q : Quadros()) corpos.push_back(q.substr(0, q.size() - kTerminadorVS.size()));
    return corpos;
  }
  void Limpa() {
    std::lock_guard<std::mutex> l(m_);
    quadros_.clear();
  }
  int Conexoes() const { return conexoes_; }

 private:
  static std::string Valor(const std::string& pQuadro, const std::string& pNome) {
    const auto p = pQuadro.find(pNome + "=\"");
    if (p == std::string::npos || (p > 0 && pQuadro[p - 1] != '\n')) return "";
    const auto inicio = p + pNome.size() + 2;
    return pQuadro.substr(inicio, pQuadro.find('"', inicio) - inicio);
  }
  void Envia(const std::string& pCorpo) {
    const std::string bytes = pCorpo + kTerminadorVS;
    (void)!::send(cliente_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  void Reinicia() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    linger l{1, 0};
    ::setsockopt(cliente_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(cliente_);
    cliente_ = -1;
  }
  void Responde(const std::string& pQuadro) {
    const std::string servico = Valor(pQuadro, "servico");
    if (servico == "iniciar" || servico == "finalizar") {
      Envia(QuadroVS({{"sequencial", Valor(pQuadro, "sequencial")},
                      {"retorno", servico == "iniciar" ? "1" : std::to_string(retornoFinalizar_.load())},
                      {"servico", servico}}));
      return;
    }
    if (ignoraInterrupcao_ && Valor(pQuadro, "automacao_coleta_retorno") == "9") return;
    if (foraDeSequencia_) {
      Envia(QuadroVS({{"sequencial", std::to_string(++sequencialProprio_)}, {"retorno", "2"}}));
      return;
    }
    AcaoAgenteVS acao;
    acao.Silencio = true;
    {
      std::lock_guard<std::mutex> l(m_);
      if (!roteiro_.empty()) {
        acao = roteiro_.front();
        roteiro_.pop_front();
      }
    }
    if (acao.Silencio) return;
    Envia(acao.Resposta);
    if (acao.Reinicia) Reinicia();
  }
  void Laco() {
    std::string entrada;
    while (!parar_) {
      if (reiniciarAgora_) {
        if (cliente_ >= 0) Reinicia();
        reiniciarAgora_ = false;
      }
      pollfd p[2] = {{fd_, POLLIN, 0}, {cliente_.load(), POLLIN, 0}};
      if (::poll(p, cliente_ >= 0 ? 2 : 1, 20) <= 0) continue;
      if (escutando_ && (p[0].revents & POLLIN)) {
        const int novo = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (novo >= 0) {
          if (cliente_ >= 0) ::close(cliente_);
          cliente_ = novo;
          entrada.clear();
          ++conexoes_;
        }
        continue;
      }
      if (cliente_ < 0 || !(p[1].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      const ssize_t n = ::read(cliente_, buf, sizeof buf);
      if (n <= 0) {
        ::close(cliente_);
        cliente_ = -1;
        continue;
      }
      entrada.append(buf, std::size_t(n));
      for (auto fim = entrada.find(kTerminadorVS); fim != std::string::npos && cliente_ >= 0;
           fim = entrada.find(kTerminadorVS)) {
        const std::string quadro = entrada.substr(0, fim + kTerminadorVS.size());
        entrada.erase(0, quadro.size());
        {
          std::lock_guard<std::mutex> l(m_);
          quadros_.push_back(quadro);
        }
        Responde(quadro);
      }
    }
  }

  int fd_ = -1, porta_ = 0;
  std::atomic<int> cliente_{-1};
  std::atomic<bool> parar_{false}, escutando_{false}, reiniciarAgora_{false}, ignoraInterrupcao_{true};
  std::atomic<int> conexoes_{0}, retornoFinalizar_{1}, sequencialProprio_{100};
  std::atomic<bool> foraDeSequencia_{false};
  mutable std::mutex m_;
  std::deque<AcaoAgenteVS> roteiro_;
  std::vector<std::string> quadros_;
  std::thread thread_;
};

TEST(VeSPagueServico, ActivationRefusesTheGatewayWithoutItsEvents) {
  test::TempDir drive, pasta;
  test::ScopedEnv unidade{"VEXOLL_UNIDADE_C", drive.Path()};
  test::CallbackListener pos;
  core::SetProgramFolderForTesting(pasta.Path());
  {
    TVexollTEFWS servico;
    EXPECT_EQ(servico.TEF_Ativar("11222333000181", "44555666000199", "127.0.0.1", "T0001", "00000000", "Loja", "REG1",
                                 "PDV", "1.0", "SH", 3, 6, pos.Url("/tef"), ""),
              -1);
    platform::AnsiString ultimo;
    servico.TEF_GetUltimoErro(ultimo);
    EXPECT_EQ(std::string(ultimo), "Evento \"OnExibeMenu\" não programado");
  }
  core::SetProgramFolderForTesting("");
}

TEST(VeSPagueQuadro, ReceivedValuesArriveByteForByte) {
  struct Caso {
    const char* nome;
    std::string recebido, parametro, valor;
  };
  const Caso casos[] = {
      {"leading line break", "a=\"\r\nx\"\r\nb=\"2\"\r\n", "a", "\nx"},
      {"multi-line receipt", "r=\"L1\r\nL2\r\n  L3\"\r\n", "r", "L1\nL2\n  L3"},
      {"bytes from 80h", "n=\"S\xE3o \x80\xFF\"\r\n", "n", "S\xE3o \x80\xFF"},
      {"unquoted value", "a=1\r\nb=\"2\"\r\n", "a", "1\nb=\"2"},
      {"list", "o=\"\"Sim\";\"N\xE3o\"\"\r\n", "o", "\"Sim\";\"N\xE3o\""},
  };
  for (const auto& c : casos) {
    TZUZiTEFDVeSPagueCmd cmd;
    cmd.SetFrameEnvio(c.recebido);
    EXPECT_EQ(platform::Utf8ToAnsi(cmd.GetParamString(c.parametro)), c.valor) << c.nome;
  }
  TZUZiTEFDVeSPagueCmd cmd;
  cmd.SetFrameEnvio("a=1\r\nb=\"2\"\r\n");
  EXPECT_EQ(cmd.GetParamString("b"), "");
  cmd.SetFrameEnvio("automacao_coleta_opcao=\"\"Sim\";\"N\xE3o\"\"\r\nautomacao_coleta_sequencial=\"3\"\r\n");
  EXPECT_TRUE(cmd.IsColeta());
  EXPECT_THAT(cmd.GetParamList("AUTOMACAO_COLETA_OPCAO"), ElementsAre("Sim", "Não"));
}

// The component with handlers that ask the scripted operator, and the gateway pointed at
// the scripted agent.
class VeSPague : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetProgramFolderForTesting(pasta.Path());
    std::filesystem::create_directories(pasta.Path() + "/bkp");
    tef.SetPathBackup(pasta.Path() + "/bkp");
    tef.OnExibeMsg = [this](TZUZiTEFDOperacaoMensagem op, const std::string& msg, int& r) {
      Mensagens.push_back(std::to_string(int(op)) + " " + msg);
      r = 0;
      if (op == opmYesNo) {
        const auto resposta = core::Pergunta(msg, "Pergunta", core::TOperadorBotoes::obSimNao);
        r = resposta == core::TOperadorResposta::orSim ? mrYes : resposta == core::TOperadorResposta::orNao ? mrNo : mrCancel;
      }
    };
    tef.OnComandaECF = [](TZUZiTEFDOperacaoECF, TZUZiTEFDResp&, int& r) { r = 1; };
    tef.OnComandaECFAbreVinculado = [](const std::string&, const std::string&, const platform::Decimal&,
                                      int& r) { r = 1; };
    tef.OnComandaECFImprimeVia = [this](TZUZiTEFDTipoRelatorio, int, const std::vector<std::string>& l, int& r) {
      Impressos.push_back(l);
      r = 1;
    };
    tef.OnComandaECFPagamento = [](const std::string&, const platform::Decimal&, int& r) { r = 1; };
    tef.OnInfoECF = [this](TZUZiTEFDInfoECF pergunta, std::string& resposta) {
      resposta = pergunta == ineEstadoECF ? Estado : pergunta == ineSubTotal ? "100000" : "0";
    };
    tef.OnGravarLog = [this](TZUZiTEFDTipo, const std::string& texto, bool& tratado) {
      std::lock_guard<std::mutex> l(logM);
      Log.push_back(texto);
      tratado = true;
    };
    tef.OnAguardaResp = [this](const std::string& arquivo, int, bool& interromper) {
      Esperas.push_back(arquivo);
      interromper = Interromper;
    };
    tef.SetEsperaSleep(10);
    tef.SetAutoFinalizarCupom(false);
    tef.SetGPAtual(gpVeSPague);
    gp = dynamic_cast<TZUZiTEFDVeSPague*>(tef.Gateway(gpVeSPague));
    gp->OnExibeMenu = [](const std::string& t, const std::vector<std::string>& o, const std::vector<std::string>&,
                         int32_t& i) { i = core::Menu(t, o); };
    gp->OnObtemCampo = [](const std::string& t, const std::string&, char, std::string& r, bool& d) {
      d = core::Campo(t, r);
    };
    gp->Aplicacao = "Caixa";
    gp->AplicacaoVersao = "2.1";
    gp->AplicacaoTela = "Tela";
    gp->Terminal = "T01";
    gp->Porta = agente.Porta();
  }
  void TearDown() override {
    core::OperadorPergunta().Reset();
    core::OperadorMenu().Reset();
    core::OperadorCampo().Reset();
    core::SetProgramFolderForTesting("");
  }
  // Initialised with the conversation of the start closed, the agent's record emptied.
  void Inicia() {
    gp->Inicializar();
    gp->ATV();
    Estado = "V";
    agente.Limpa();
  }
  bool NoLog(const std::string& pTexto) {
    std::lock_guard<std::mutex> l(logM);
    for (const auto& linha : Log)
      if (linha.find(pTexto) != std::string::npos) return true;
    return false;
  }
  static std::string Executar(int pSeq, const std::string& pTransacao, const std::string& pExtra = "") {
    return "sequencial=\"" + std::to_string(pSeq) + "\"\r\nretorno=\"1\"\r\nservico=\"executar\"\r\ntransacao=\"" +
           pTransacao + "\"\r\n" + pExtra;
  }

  test::TempDir pasta;
  AgenteVeSPagueFalso agente;
  TZUZiTEFD tef;
  TZUZiTEFDVeSPague* gp = nullptr;
  std::string Estado = "L";
  std::atomic<bool> Interromper{false};
  std::vector<std::string> Mensagens, Esperas;
  std::vector<std::vector<std::string>> Impressos;
  std::mutex logM;
  std::vector<std::string> Log;
};

TEST_F(VeSPague, TheFirstFrameOpensTheConversation) {
  gp->Aplicacao = "Caix\\x41";
  gp->Inicializar();
  const auto quadros = agente.Quadros();
  ASSERT_FALSE(quadros.empty());
  EXPECT_EQ(quadros[0],
            "sequencial=\"1\"\r\nretorno=\"1\"\r\nservico=\"iniciar\"\r\naplicacao=\"CaixA\"\r\nversao=\"2.1\"\r\n"
            "aplicacao_tela=\"Tela\"\r\nterminal=\"T01\"\r\n\x0D\x0A\x09\x09\x0D\x0A\x09\x09\x09\x0D\x0A\x09\x09\x0D\x0A\x09");
  EXPECT_TRUE(gp->Inicializado());
  EXPECT_TRUE(NoLog("VeSPague Inicializado VeSPague"));
}

TEST_F(VeSPague, SettingsKeepTheirRules) {
  gp->SetNumVias(1);
  EXPECT_EQ(gp->NumVias(), 2);
  EXPECT_NO_THROW(gp->SetTimeOut(1000));
  try {
    gp->SetTimeOut(99);
    ADD_FAILURE() << "TimeOut 99 accepted";
  } catch (const EZUZiTEFDErro& e) {
    EXPECT_STREQ(e.what(), "Valor mínimo deve ser 100");
  }
  EXPECT_EQ(gp->TimeOut(), 1000);
  EXPECT_EQ(gp->EnderecoIP, "127.0.0.1");

  // An instant payment is its own transaction, without the card's adjustment.
  Inicia();
  gp->TransacaoPix = "Digital Pagar";
  agente.Roteiro({{QuadroVS({{"sequencial", "4"}, {"retorno", "3"}})}});
  EXPECT_FALSE(gp->CRT(10_pdv, "01"));
  ASSERT_GE(agente.Corpos().size(), 2u);
  EXPECT_EQ(agente.Corpos()[1], Executar(4, "Digital Pagar", "transacao_valor=\"10\"\r\n"));
}

TEST(VeSPagueConexao, NoAgentListeningAndTheAgentStarted) {
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  TZUZiTEFD tef;
  std::vector<std::string> log;
  std::mutex m;
  tef.OnGravarLog = [&](TZUZiTEFDTipo, const std::string& texto, bool& tratado) {
    std::lock_guard<std::mutex> l(m);
    log.push_back(texto);
    tratado = true;
  };
  tef.OnRestauraFocoAplicacao = [](bool& tratado) { tratado = true; };
  auto* gp = dynamic_cast<TZUZiTEFDVeSPague*>(tef.Gateway(gpVeSPague));
  gp->OnExibeMenu = [](const std::string&, const std::vector<std::string>&, const std::vector<std::string>&,
                       int32_t&) {};
  gp->OnObtemCampo = [](const std::string&, const std::string&, char, std::string&, bool&) {};
  gp->AutoAtivarGP = false;
  try {
    gp->Inicializar();
    ADD_FAILURE() << "connected to nothing";
  } catch (const EZUZiTEFDErro& e) {
    EXPECT_STREQ(e.what(),
                 "Erro ao conectar no V&SPague\r\nEndereço: 127.0.0.1\r\nPorta: 60906\r\nErro: 10061-Conexão recusada");
  }

  // Refused until the started program has run for a while: started once, then retried.
  AgenteVeSPagueFalso agente(false);
  const std::string programa = pasta.Path() + "/vespague_cliente.sh", marca = pasta.Path() + "/inicios";
  std::ofstream(programa) << "#!/bin/sh\necho \"$@\" >> '" << marca << "'\n";
  std::filesystem::permissions(programa, std::filesystem::perms::owner_all);
  gp->AutoAtivarGP = true;
  gp->SetGPExeName(programa);
  gp->GPExeParams = "127.0.0.1  " + agente.Porta();
  gp->Porta = agente.Porta();
  // The agent listens from the second retry on: the first retry is refused, the second connects.
  tef.OnGravarLog = [&](TZUZiTEFDTipo, const std::string& texto, bool& tratado) {
    std::lock_guard<std::mutex> l(m);
    log.push_back(texto);
    if (texto == "Tentativa de conexão 1") agente.Escuta();
    tratado = true;
  };
  EXPECT_NO_THROW(gp->Inicializar());
  std::ifstream in(marca);
  std::string linhas((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(linhas, "127.0.0.1 " + agente.Porta() + "\n");
  EXPECT_THAT(log, Contains("Ativando V&SPague Client: " + programa + " 127.0.0.1  " + agente.Porta()));
  EXPECT_THAT(log, Contains("Tentativa de conexão 0"));
  EXPECT_THAT(log, Contains("Tentativa de conexão 1"));
  EXPECT_THAT(log, Not(Contains("Tentativa de conexão 2")));
  EXPECT_EQ(agente.Conexoes(), 1);
  core::SetProgramFolderForTesting("");
}

TEST_F(VeSPague, ExchangesFollowTheAgentsResult) {
  Inicia();
  // Out of step: the request goes again with the agent's number; 3 then ends it quietly.
  agente.Roteiro({{QuadroVS({{"sequencial", "7"}, {"retorno", "2"}})},
                  {QuadroVS({{"sequencial", "7"}, {"retorno", "3"}})}});
  EXPECT_FALSE(gp->CRT(10_pdv, "01"));
  auto corpos = agente.Corpos();
  ASSERT_EQ(corpos.size(), 4u);
  EXPECT_EQ(corpos[1], Executar(4, "Cartao Vender", "transacao_valor=\"10\"\r\ntransacao_valor_ajuste=\"0\"\r\n"));
  EXPECT_EQ(corpos[2], Executar(7, "Cartao Vender", "transacao_valor=\"10\"\r\ntransacao_valor_ajuste=\"0\"\r\n"));
  EXPECT_THAT(corpos[3], HasSubstr("servico=\"finalizar\""));

  // Invalid data: the agent is interrupted and the operation fails.
  agente.Limpa();
  agente.Roteiro({{QuadroVS({{"sequencial", "9"}, {"retorno", "9"}})}});
  try {
    gp->CRT(10_pdv, "01");
    ADD_FAILURE() << "retorno 9 accepted";
  } catch (const EZUZiTEFDSTSInvalido& e) {
    EXPECT_STREQ(e.what(), "Parâmetros insuficientes ou inválidos");
  }
  corpos = agente.Corpos();
  ASSERT_EQ(corpos.size(), 4u);
  EXPECT_EQ(corpos[2], "automacao_coleta_sequencial=\"11\"\r\nautomacao_coleta_retorno=\"9\"\r\n");
  EXPECT_THAT(corpos[3], HasSubstr("servico=\"finalizar\""));
  EXPECT_TRUE(NoLog("** Erro de dados inválidos **"));

  // A connection the agent reset is opened again once, a second later, and the frame resent.
  agente.Limpa();
  EXPECT_NO_THROW(gp->ATV());
  agente.ReiniciaAgora();
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_NO_THROW(gp->ATV());
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, 1000ms);
  EXPECT_EQ(agente.Conexoes(), 2);
  EXPECT_TRUE(NoLog("** Tentando Re-conexao"));
  EXPECT_THAT(agente.Corpos().back(), HasSubstr("servico=\"finalizar\""));
}

TEST_F(VeSPague, AnAgentAlwaysOutOfStepIsNotFollowedForEver) {
  Inicia();
  gp->SetTimeOut(100);
  gp->EsperaResp = 3;
  agente.SempreForaDeSequencia(true);
  std::atomic<bool> terminou{false};
  std::string erro;
  std::thread operacao([&] {
    try {
      gp->CRT(10_pdv, "01");
    } catch (const EZUZiTEFDSTSInvalido& e) {
      erro = e.what();
    }
    terminou = true;
  });
  // Hang guard only: the exchange must end by itself.
  test::WaitUntil([&] { return terminou.load(); }, 30s);
  agente.SempreForaDeSequencia(false);
  operacao.join();
  EXPECT_EQ(erro, "Sequencial Inválido");
  const auto corpos = agente.Corpos();
  EXPECT_LT(std::count_if(corpos.begin(), corpos.end(),
                          [](const std::string& c) { return c.find("servico=\"executar\"") != std::string::npos; }),
            10);
  EXPECT_TRUE(NoLog("** Sequencial fora de ordem"));
}

TEST_F(VeSPague, CollectionPromptsAreAnsweredByTheOperator) {
  struct Caso {
    const char* nome;
    std::string prompt;  // parameters of the collection frame after its number and result
    std::string resposta;  // the reply's parameters between its number and its result
    std::string retorno;
    std::string chamadas;  // the operator's windows, in order
  };
  const Caso casos[] = {
      {"yes/no", "automacao_coleta_mensagem=\"Parcelado?\"\r\nautomacao_coleta_opcao=\"\"Sim\";\"N\xE3o\"\"\r\n",
       "automacao_coleta_informacao=\"Sim\"\r\n", "0", "pergunta Parcelado?;"},
      {"lower-case menu", "automacao_coleta_mensagem=\"Parcelado?\"\r\nautomacao_coleta_opcao=\"\"sim\";\"n\xE3o\"\"\r\n",
       "automacao_coleta_informacao=\"n\xE3o\"\r\n", "0", "menu Parcelado? sim|não;"},
      {"single option", "automacao_coleta_mensagem=\"Rede\"\r\nautomacao_coleta_opcao=\"\"REDE\"\"\r\n",
       "automacao_coleta_informacao=\"REDE\"\r\n", "0", ""},
      {"number", "automacao_coleta_mensagem=\"Valor\"\r\nautomacao_coleta_tipo=\"N\"\r\n",
       "automacao_coleta_informacao=\"12.5\"\r\n", "0", "campo Valor;"},
      {"message only", "automacao_coleta_mensagem=\"Insira o cartao\"\r\n", "", "0", ""},
      {"menu closed", "automacao_coleta_mensagem=\"Opcao\"\r\nautomacao_coleta_opcao=\"\"A\";\"B\";\"C\"\"\r\n", "",
       "9", "menu Opcao A|B|C;"},
      {"field not confirmed", "automacao_coleta_mensagem=\"Senha\"\r\nautomacao_coleta_tipo=\"X\"\r\n", "", "9",
       "campo Senha;"},
  };
  Inicia();
  std::string chamadas;
  core::OperadorPergunta().Set([&](const std::string& t, const std::string&, core::TOperadorBotoes) {
    chamadas += "pergunta " + t + ";";
    return core::TOperadorResposta::orSim;
  });
  core::OperadorMenu().Set([&](const std::string& t, const std::vector<std::string>& o) {
    std::string itens;
    for (const auto& i : o) itens += (itens.empty() ? "" : "|") + i;
    chamadas += "menu " + t + " " + itens + ";";
    return o.size() == 2 ? 1 : -1;
  });
  core::OperadorCampo().Set([&](const std::string& t, std::string& v) {
    chamadas += "campo " + t + ";";
    v = "12,5";
    return t == "Valor";
  });
  agente.IgnoraInterrupcao(false);
  for (const auto& c : casos) {
    chamadas.clear();
    Mensagens.clear();
    agente.Limpa();
    agente.Roteiro({{"automacao_coleta_sequencial=\"3\"\r\nautomacao_coleta_retorno=\"0\"\r\n" + c.prompt},
                    {QuadroVS({{"sequencial", "20"}, {"retorno", "3"}})}});
    EXPECT_FALSE(gp->CRT(10_pdv, "01")) << c.nome;
    const auto corpos = agente.Corpos();
    ASSERT_GE(corpos.size(), 3u) << c.nome;
    EXPECT_EQ(corpos[2], "automacao_coleta_sequencial=\"3\"\r\n" + c.resposta + "automacao_coleta_retorno=\"" +
                             c.retorno + "\"\r\n")
        << c.nome;
    EXPECT_EQ(chamadas, c.chamadas) << c.nome;
    if (std::string(c.nome) == "message only") {
      EXPECT_THAT(Mensagens, Contains(std::to_string(int(opmExibirMsgOperador)) + " Insira o cartao"));
    }
  }
}

TEST_F(VeSPague, ACardSaleIsConfirmedOrUndoneByItsKeptSequence) {
  Inicia();
  const std::string venda =
      QuadroVS({{"sequencial", "4"},
                {"retorno", "0"},
                {"servico", "executar"},
                {"transacao_administradora", "VISA"},
                {"transacao_nsu", "123456"},
                {"transacao_tipo_cartao", "Debito"},
                {"transacao_valor", "12.34"},
                {"transacao_cartao_numero", "4111111111111111"},
                {"transacao_parcela_valor", "\"12.34\";\"6.17\";\"6.17\""},
                {"transacao_parcela_vencimento", "\"2026-03-04\";\"2026-04-04\";\"2026-05-04\""}}) +
      "transacao_comprovante_1via=\"VIA CLIENTE\r\nVALOR 12,34\"\r\ntransacao_comprovante_2via=\"VIA LOJA\"\r\n";
  agente.Roteiro({{venda}});
  ASSERT_TRUE(gp->CRT(12.34_pdv, "01", "77"));
  auto corpos = agente.Corpos();
  ASSERT_EQ(corpos.size(), 2u);
  EXPECT_EQ(corpos[1], Executar(4, "Cartao Vender", "transacao_valor=\"12.34\"\r\ntransacao_valor_ajuste=\"0\"\r\n"));
  const auto& resp = tef.Resp();
  EXPECT_EQ(resp.NSU, "123456");
  EXPECT_EQ(resp.Rede, "VISA");
  EXPECT_EQ(resp.TipoTransacao, 20);
  EXPECT_TRUE(resp.Debito);
  EXPECT_FALSE(resp.Credito);
  EXPECT_EQ(resp.ValorTotal, Pdv(12.34));
  EXPECT_EQ(resp.Finalizacao, "Cartao Vender|4");
  EXPECT_EQ(resp.DocumentoVinculado, "77");
  EXPECT_THAT(resp.ImagemComprovante1aVia, ElementsAre("VIA CLIENTE", "VALOR 12,34"));
  EXPECT_EQ(resp.QtdLinhasComprovante, 2);
  ASSERT_EQ(resp.Parcelas.Count(), 2);
  EXPECT_EQ(resp.Parcelas.Objects(1)->ValorParcela, Pdv(6.17));
  EXPECT_DOUBLE_EQ(resp.Parcelas.Objects(1)->Vencimento, platform::EncodeDate(2026, 5, 4));
  // The card number never enters the answer, nor its backup, in full.
  EXPECT_EQ(resp.NFCeSAT.UltimosQuatroDigitos, "411111******1111");
  ASSERT_EQ(tef.RespostasPendentes().Count(), 1);
  ASSERT_EQ(gp->ArquivosBackup().size(), 1u);
  std::ifstream backup(gp->ArquivosBackup()[0]);
  const std::string salvo((std::istreambuf_iterator<char>(backup)), {});
  EXPECT_THAT(salvo, HasSubstr("transacao_cartao_numero = 411111******1111"));
  EXPECT_THAT(salvo, Not(HasSubstr("4111111111111111")));

  agente.Limpa();
  agente.Roteiro({{QuadroVS({{"sequencial", "4"}, {"retorno", "1"}})}});
  gp->CNF(std::string(resp.Rede), std::string(resp.NSU), std::string(resp.Finalizacao));
  corpos = agente.Corpos();
  ASSERT_EQ(corpos.size(), 2u);
  EXPECT_EQ(corpos[0], "sequencial=\"4\"\r\nretorno=\"0\"\r\nservico=\"executar\"\r\ntransacao=\"Cartao Vender\"\r\n");
  EXPECT_THAT(corpos[1], HasSubstr("servico=\"finalizar\""));

  // An undo the agent refuses with 5 becomes the pending-transaction procedure.
  agente.Limpa();
  agente.Roteiro({{QuadroVS({{"sequencial", "4"}, {"retorno", "5"}, {"mensagem", "Sem pendencia"}})},
                  {QuadroVS({{"sequencial", "7"}, {"retorno", "1"}, {"servico", "executar"}})}});
  gp->NCN("VISA", " 123456 ", "Cartao Vender|4", "", 12.34_pdv);
  corpos = agente.Corpos();
  ASSERT_EQ(corpos.size(), 4u);
  EXPECT_EQ(corpos[0], "sequencial=\"4\"\r\nretorno=\"9\"\r\nservico=\"executar\"\r\ntransacao=\"Cartao Vender\"\r\n");
  EXPECT_THAT(corpos[1], HasSubstr("servico=\"iniciar\""));
  EXPECT_EQ(corpos[2], Executar(6, "Administracao Pendente", "transacao_valor=\"12.34\"\r\ntransacao_nsu=\"123456\"\r\n"));
  EXPECT_THAT(corpos[3], HasSubstr("servico=\"finalizar\""));
}

TEST_F(VeSPague, ASilentAgentIsBoundedAndAClosingItRefusesIsGivenUp) {
  Inicia();
  gp->SetTimeOut(100);
  gp->EsperaResp = 1;
  const auto inicio = std::chrono::steady_clock::now();
  try {
    gp->CRT(10_pdv, "01");
    ADD_FAILURE() << "a silent agent held no bound";
  } catch (const EZUZiTEFDSTSInvalido& e) {
    EXPECT_STREQ(e.what(), "Tempo limite de espera excedido");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, 30s);  // hang guard: the silence is not bounded
  // The second is waited for in slices of the time-out, each a chance to interrupt: about ten,
  // fewer when a busy machine stretches them, never one for the whole wait.
  EXPECT_GE(Esperas.size(), 2u);
  EXPECT_THAT(Esperas, Contains("23"));
  // The interrupt frame is on its way when the call returns: wait for it, bounded, as a
  // loaded machine may take longer than a fixed pause.
  const std::string interrupcao = "automacao_coleta_sequencial=\"5\"\r\nautomacao_coleta_retorno=\"9\"\r\n";
  test::WaitUntil([&] { return !agente.Corpos().empty() && agente.Corpos().back() == interrupcao; }, 30s);
  EXPECT_EQ(agente.Corpos().back(), interrupcao);

  // The operator's interruption reaches the agent and the wait goes on for its answer.
  agente.Limpa();
  gp->EsperaResp = 30;
  Interromper = true;
  agente.Roteiro({{"", true}});
  std::thread responde([&] {
    test::WaitUntil([&] {  // hang guard
      const auto corpos = agente.Corpos();
      return !corpos.empty() && corpos.back().find("automacao_coleta_retorno=\"9\"") != std::string::npos;
    }, 30s);
    Interromper = false;
    agente.EnviaAgora(QuadroVS({{"sequencial", "9"}, {"retorno", "3"}}));
  });
  EXPECT_FALSE(gp->CRT(10_pdv, "01"));
  responde.join();
  EXPECT_TRUE(NoLog("** Interrompido pelo usuário **"));

  // "finalizar" answered other than 1 is tried three times, then the connection is dropped
  // and the next operation opens a new one.
  agente.Limpa();
  agente.RetornoFinalizar(0);
  agente.Roteiro({{QuadroVS({{"sequencial", "30"}, {"retorno", "3"}})}});
  EXPECT_FALSE(gp->CRT(10_pdv, "01"));
  const auto corpos = agente.Corpos();
  EXPECT_EQ(std::count_if(corpos.begin(), corpos.end(),
                          [](const std::string& c) { return c.find("servico=\"finalizar\"") != std::string::npos; }),
            3);
  EXPECT_TRUE(NoLog("V&SPague não finalizou o atendimento após 3 tentativas"));
  agente.RetornoFinalizar(1);
  const int conexoes = agente.Conexoes();
  EXPECT_NO_THROW(gp->ATV());
  EXPECT_EQ(agente.Conexoes(), conexoes + 1);
}

// The service's stop ends the wait for a silent agent at once, as the call's error; the
// connection goes as at a crash, and the next operation opens a new one.
TEST_F(VeSPague, AStopEndsTheWaitForASilentAgentAsTheCallsError) {
  Inicia();
  gp->SetTimeOut(100);
  gp->EsperaResp = 60;
  struct Limpa {
    ~Limpa() { platform::PedeParada(false); }
  } limpa;
  std::thread parada([] {
    std::this_thread::sleep_for(300ms);
    platform::PedeParada(true);
  });
  const auto inicio = std::chrono::steady_clock::now();
  std::string erro = "(nenhum)";
  try {
    gp->CRT(10_pdv, "01");
  } catch (const std::exception& e) {
    erro = e.what();
  }
  parada.join();
  EXPECT_EQ(erro, platform::kEsperaInterrompida);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, 20s);  // hang guard: the wait's own bound is 60 s
  platform::PedeParada(false);
  const int conexoes = agente.Conexoes();
  EXPECT_NO_THROW(gp->ATV());
  EXPECT_EQ(agente.Conexoes(), conexoes + 1);
}

TEST_F(VeSPague, AdministrationCancellationAndPinPadAskTheAgent) {
  Inicia();
  std::vector<std::string> menus;
  core::OperadorMenu().Set([&](const std::string& t, const std::vector<std::string>& o) {
    std::string itens;
    for (const auto& i : o) itens += (itens.empty() ? "" : "|") + i;
    menus.push_back(t + ": " + itens);
    return 1;
  });
  // Card and cheque transactions are not administrative: with nothing else there is no menu.
  agente.Roteiro({{QuadroVS({{"sequencial", "4"}, {"retorno", "1"}, {"transacao", "\"Cartao Vender\";\"Cheque Consultar\""}})}});
  EXPECT_TRUE(gp->ADM());
  EXPECT_TRUE(menus.empty());
  EXPECT_THAT(agente.Corpos().back(), HasSubstr("servico=\"consultar\""));

  agente.Limpa();
  agente.Roteiro(
      {{QuadroVS({{"sequencial", "5"},
                  {"retorno", "1"},
                  {"transacao", "\"Cartao Vender\";\"Administracao Reimprimir\";\"Administracao Cancelar\""}})},
       {QuadroVS({{"sequencial", "6"}, {"retorno", "1"}, {"servico", "executar"}})}});
  EXPECT_TRUE(gp->ADM());
  EXPECT_THAT(menus, ElementsAre("Escolha a Transação: Administracao Cancelar|Administracao Reimprimir"));
  auto corpos = agente.Corpos();
  ASSERT_EQ(corpos.size(), 3u);
  EXPECT_EQ(corpos[1], Executar(6, "Administracao Reimprimir"));
  EXPECT_THAT(corpos[2], HasSubstr("servico=\"finalizar\""));

  // A cancellation shows what the operator typed before the agent asks for authorisation; a
  // refusal interrupts the agent.
  std::vector<std::string> perguntas;
  core::OperadorPergunta().Set([&](const std::string& t, const std::string&, core::TOperadorBotoes) {
    perguntas.push_back(t);
    return core::TOperadorResposta::orNao;
  });
  core::OperadorCampo().Set([](const std::string& t, std::string& v) {
    v = t == "Data" ? "04/03/2026" : t == "Documento" ? "777" : "10,00";
    return true;
  });
  auto prompt = [](int pSeq, const std::string& pTexto, const std::string& pTipo) {
    return "automacao_coleta_sequencial=\"" + std::to_string(pSeq) + "\"\r\nautomacao_coleta_retorno=\"0\"\r\n" +
           "automacao_coleta_mensagem=\"" + pTexto + "\"\r\n" +
           (pTipo.empty() ? "" : "automacao_coleta_tipo=\"" + pTipo + "\"\r\n");
  };
  agente.Limpa();
  agente.IgnoraInterrupcao(false);
  agente.Roteiro({{prompt(3, "Data", "D")},
                  {prompt(4, "Documento", "X")},
                  {prompt(5, "Valor", "N")},
                  {prompt(6, "Solicitando autorizacao", "")},
                  {QuadroVS({{"sequencial", "9"}, {"retorno", "3"}})}});
  EXPECT_FALSE(gp->CNC("", " 123 ", platform::EncodeDate(2026, 3, 4), 10_pdv));
  EXPECT_THAT(perguntas, ElementsAre("Data da Venda: 04/03/2026\r\nValor da Venda: 10,00\r\nDocto: 777\r\n\r\n"
                                     "Confirma o cancelamento desta transação?"));
  corpos = agente.Corpos();
  ASSERT_GE(corpos.size(), 6u);
  EXPECT_EQ(corpos[1], Executar(9, "Administracao Cancelar",
                                "transacao_valor=\"10\"\r\ntransacao_data=\"04/03/2026\"\r\ntransacao_nsu=\"123\"\r\n"));
  EXPECT_EQ(corpos[4], "automacao_coleta_sequencial=\"5\"\r\nautomacao_coleta_informacao=\"10\"\r\n"
                       "automacao_coleta_retorno=\"0\"\r\n");
  EXPECT_EQ(corpos[5], "automacao_coleta_sequencial=\"6\"\r\nautomacao_coleta_retorno=\"9\"\r\n");

  // A cancellation the agent ended at once leaves nothing of its own to the next payment.
  agente.Roteiro({{QuadroVS({{"sequencial", "14"}, {"retorno", "3"}})}, {QuadroVS({{"sequencial", "16"}, {"retorno", "3"}})}});
  EXPECT_FALSE(gp->CNC("", "123", 0, 10_pdv));
  agente.Limpa();
  EXPECT_FALSE(gp->CRT(10_pdv, "01"));
  ASSERT_GE(agente.Corpos().size(), 2u);
  EXPECT_THAT(agente.Corpos()[1], Not(HasSubstr("transacao_nsu")));

  // The pin pad's reading is asked back before it is taken.
  agente.Limpa();
  agente.Roteiro({{QuadroVS({{"sequencial", "12"}, {"retorno", "1"}, {"transacao_informacao", "12345678909"}})},
                  {QuadroVS({{"sequencial", "13"}, {"retorno", "1"}})}});
  EXPECT_EQ(gp->ObtemDadosPinPad("CPF"), "12345678909");
  corpos = agente.Corpos();
  ASSERT_EQ(corpos.size(), 4u);
  EXPECT_THAT(corpos[1], HasSubstr("servico=\"coletar\"\r\nmensagem=\"CPFE\"\r\n"));
  EXPECT_THAT(corpos[2], HasSubstr("servico=\"perguntar\"\r\nmensagem=\"CPFC+12345678909\"\r\n"));
}

}  // namespace
}  // namespace vx::payment
