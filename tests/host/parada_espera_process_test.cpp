// The service as a process, stopped while a call waits for the fiscal printer to be free: the
// call answers its error at once and the process ends with 0, long before the wait's own end
// and the stop's bound.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "host/service_process_support.h"
#include "support/escala_tempo.h"
#include "support/fake_ecf.h"
#include "support/pty_peer.h"
#include "support/test_support.h"

using namespace std::chrono_literals;

namespace vx::host {
namespace {

using Relogio = std::chrono::steady_clock;

std::string Envelope(const std::string& pInterface, const std::string& pOperacao, const std::string& pParametros) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<e:Body><ns:" + pOperacao + " xmlns:ns=\"urn:VXU" + pInterface.substr(1) + "Intf-" + pInterface + "\">" +
         pParametros + "</ns:" + pOperacao + "></e:Body></e:Envelope>";
}

// The operation's "return", or what came instead.
std::string Retorno(httplib::Client& pCliente, const std::string& pOperacao, const std::string& pParametros = "",
                    const std::string& pInterface = "IVexollECFWS") {
  const auto r = pCliente.Post("/soap/" + pInterface, Envelope(pInterface, pOperacao, pParametros),
                               "text/xml; charset=utf-8");
  if (!r) return "<sem resposta>";
  const std::string ret = test::Entre(r->body, "<return", "</return>");
  return ret.empty() ? r->body : ret.substr(ret.find('>') + 1);
}

// The stop asked while the call waits: the call is answered (chamada joined) and the service
// ends with 0, well inside the stop's bound (20 s) and the listener's grace for the calls in
// flight (4 s).
void ParaDuranteAEspera(testing::RunningService& svc, std::thread& chamada, const std::atomic<bool>& respondida) {
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(respondida);
  const auto parada = Relogio::now();
  svc.child->Signal(SIGTERM);
  const int status = svc.child->Wait(test::kEsperaProcesso);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - parada).count();
  chamada.join();
  EXPECT_EQ(status, 0) << svc.child->Err();
  // A wait that ignored the stop would hold the service to its 20 s bound; the process's own
  // exit (a sanitizer's leak check included) is the machine's.
  EXPECT_LT(std::chrono::milliseconds(ms), 4s + test::Escalado(2s));
}

TEST(ParadaEsperaProcess, AStopDuringTheWaitForAFreePrinterAnswersTheCallAndEndsWithZero) {
  // An MFD Bematech with a coupon open (register 17, bit 0): never free for the wait.
  test::ImpressoraFake impressora(test::CodecBematech(true), test::PerfilBematechMFD());
  testing::RunningService svc;
  ASSERT_TRUE(test::WaitForPort(svc.port, test::kEsperaProcesso));
  httplib::Client cliente("127.0.0.1", svc.port);
  cliente.set_read_timeout(test::Escalado(60s));  // hang guard
  for (const auto& [op, params] : std::initializer_list<std::pair<const char*, std::string>>{
           {"ECF_SetModelo", "<Modelo>ecfBematech</Modelo>"},
           {"ECF_SetPorta", "<Porta>" + impressora.Porta() + "</Porta>"},
           {"ECF_SetTimeOut", "<TimeOut>1</TimeOut>"},
           {"ECF_Ativar", ""}})
    ASSERT_EQ(Retorno(cliente, op, params), "1") << op;
  impressora.Responde(test::RegistroBematech(17), test::RespostaCampoFake(std::string(1, '\x01')));

  std::string resposta;
  std::atomic<bool> respondida{false};
  std::thread chamada([&] {
    httplib::Client outro("127.0.0.1", svc.port);
    outro.set_read_timeout(test::Escalado(60s));
    resposta = Retorno(outro, "ECF_PafMF_ArquivoMF",
                       "<Arquivo>" + (svc.folder.dir / "mf") + "</Arquivo><DataInicial/><DataFinal/>");
    respondida = true;
  });
  // The wait has begun: it logged its first look at the printer's state.
  const bool esperando = test::WaitUntil(
      [&] { return svc.TodaysLog("vexoll-wslocal.log").find("Estado do ECF. - ECF_PafMF_ArquivoMF") != std::string::npos; },
      test::kEsperaProcesso);
  EXPECT_TRUE(esperando);
  ParaDuranteAEspera(svc, chamada, respondida);
  EXPECT_EQ(resposta, "-1");
  const std::string log = test::ReadLogs(svc.folder.dir.Path());
  EXPECT_NE(log.find("Erro na execução do método - ECF_PafMF_ArquivoMF\\r\\nOperação interrompida: o serviço está "
                     "sendo encerrado."),
            std::string::npos)
      << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
}

// The same for a scale that does not answer: the reading waits for it (its pause and its
// port's read) and is ended by the stop, answered as the call's error and never as a weight.
TEST(ParadaEsperaProcess, AStopDuringAScaleReadingAnswersTheCallAndEndsWithZero) {
  test::PtyPeer balanca;  // silent
  testing::RunningService svc;
  ASSERT_TRUE(test::WaitForPort(svc.port, test::kEsperaProcesso));
  httplib::Client cliente("127.0.0.1", svc.port);
  cliente.set_read_timeout(60s);
  for (const auto& [op, params] : std::initializer_list<std::pair<const char*, std::string>>{
           {"BAL_SetModelo", "<Modelo>balGenerica</Modelo>"},
           {"BAL_SetPorta", "<Porta>" + balanca.slave() + "</Porta>"},
           {"BAL_Ativar", ""}})
    ASSERT_EQ(Retorno(cliente, op, params, "IVexollBALWS"), "1") << op;

  std::string resposta;
  std::atomic<bool> respondida{false};
  std::thread chamada([&] {
    httplib::Client outro("127.0.0.1", svc.port);
    outro.set_read_timeout(60s);
    resposta = Retorno(outro, "BAL_LePeso", "<TimeOut>30000</TimeOut>", "IVexollBALWS");
    respondida = true;
  });
  // The reading has begun: the scale was asked for its weight.
  EXPECT_FALSE(balanca.ReadSome(static_cast<int>(test::kEsperaProcesso.count() * 1000)).empty());
  ParaDuranteAEspera(svc, chamada, respondida);
  EXPECT_EQ(resposta, "-1");
  const std::string log = test::ReadLogs(svc.folder.dir.Path());
  EXPECT_NE(log.find("Operação interrompida: o serviço está sendo encerrado."), std::string::npos)
      << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
}

}  // namespace
}  // namespace vx::host
