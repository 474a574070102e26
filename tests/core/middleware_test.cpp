/*
 * Exercises the process-wide TMiddleware object through a fixture that holds a reference to it, so
 * anything one test leaves behind would reach the next. The tests go through the errors raised
 * while configuration, base and local settings are unset, the message list and the report drawn
 * from it, flags that depend on dates in the local settings, and session components built on first
 * request by registered makers. Errors are checked by their text, which a helper takes from the
 * thrown TVexollException.
 */
#include "core/config/middleware.h"

#include <gtest/gtest.h>

#include "core/cfg_test_util.h"
#include "core/config/middleware_config.h"
#include "core/config/middleware_ini.h"
#include "core/vexoll_exception.h"
#include "enums/t_enum.h"

namespace vx::core {
namespace {

// The singleton outlives the tests: each one sets what it reads and puts it back.
class Middleware : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new list for each test lets the counts and indexes checked below start at zero.
    m_.SetMensagemValidacaoList(std::make_shared<TMensagemValidacaoList>(true));
    m_.SetDebug(false);
  }
  void TearDown() override {
    m_.SetConfig(nullptr);
    m_.SetBase(nullptr);
    m_.SetIni(nullptr);
    m_.SetDebug(false);
  }
  TMiddleware& m_ = TMiddleware::GetInstance();
};

std::string Mensagem(const std::function<void()>& f) { return test::ErrorOf<TVexollException>(f); }

TEST_F(Middleware, UnsetStateRaisesItsMessage) {
  EXPECT_EQ(&TMiddleware::GetInstance(), &m_);
  EXPECT_EQ(Mensagem([&] { m_.Config(); }), "Configurações ainda não foram carregadas.");
  EXPECT_EQ(Mensagem([&] { m_.Base(); }), "Base ainda não foi carregada.");
  EXPECT_NE(m_.Controles(), nullptr);  // made with the singleton
  EXPECT_EQ(m_.VersaoBPL(), "2.5");
  EXPECT_EQ(Mensagem([&] { m_.GerainfRespTec(); }), "Configurações locais do middleware ainda não foram carregadas.");

  // Only this weak reference stays outside the block, so once cfg is gone, expiry tells whether
  // the singleton still owns the object.
  std::weak_ptr<TCfgMiddleware> primeira;
  {
    auto cfg = std::make_shared<TCfgMiddleware>();
    primeira = cfg;
    m_.SetConfig(cfg);
  }
  EXPECT_FALSE(primeira.expired());
  EXPECT_EQ(m_.Config(), primeira.lock());
  m_.SetConfig(std::make_shared<TCfgMiddleware>());
  EXPECT_TRUE(primeira.expired());  // setting Config again frees the first one
  m_.SetBase(std::make_shared<TBase>());
  EXPECT_EQ(m_.Base()->Versao, 0);
}

TEST_F(Middleware, MessagesAndErrorReport) {
  m_.RegistraLog(tpDebug, "depuração");
  EXPECT_EQ(m_.MensagemValidacaoList()->Count(), 0);
  m_.SetDebug(true);
  m_.RegistraLog(tpDebug, "depuração");
  EXPECT_EQ(m_.MensagemValidacaoList()->Count(), 1);
  EXPECT_EQ(m_.MensagemValidacaoList()->Items(0)->Chave(), "depuração");
  EXPECT_FALSE(m_.IsExecucaoComErros());
  EXPECT_EQ(m_.RelatorioDeErros(), "");

  TMensagemValidacaoList outra;
  outra.AddNew(tpErro, "", "primeiro");
  outra.AddNew(tpAviso, "", "aviso");
  outra.AddNew(tpErro, "", "segundo");
  m_.RegistraLog(outra);
  // The debug message already holds index 0, so the first entry of outra lands at index 1.
  EXPECT_EQ(m_.MensagemValidacaoList()->Items(1), outra.Items(0));
  EXPECT_TRUE(m_.IsExecucaoComErros());
  // Only the tpErro texts are joined, with CR LF between them; the warning and the debug message
  // stay out.
  EXPECT_EQ(m_.RelatorioDeErros(), "primeiro\r\nsegundo");
}

TEST_F(Middleware, DateDrivenFlagsReadTheLocalSettings) {
  const platform::TDateTime agora = platform::EncodeDate(2024, 5, 1);
  test::RelogioFixo relogio(agora);
  auto ini = std::make_shared<TIniMiddleware>();
  // With the clock at 1 May 2024 this date is 30 April, already reached, while the next one is 2
  // May, still ahead.
  ini->DataNT2018_005_CSRT = agora - 1;
  ini->DataNT2020_006 = agora + 1;
  ini->Sistema = "";
  m_.SetIni(ini);
  EXPECT_TRUE(m_.GerainfRespTec());
  EXPECT_FALSE(m_.GeravIcmsSubstituto());  // not set
  EXPECT_FALSE(m_.GeraindIntermed());      // not yet
  EXPECT_EQ(m_.EmpresaResponsavel(), enums::TEnum::EmpresaResponsavelFromStr(""));
  std::weak_ptr<TIniMiddleware> antigo = ini;
  m_.SetIni(std::make_shared<TIniMiddleware>());
  EXPECT_FALSE(antigo.expired());  // still held by this test: the setter only replaces its reference
}

struct ConsultaFalsa : IConsultaWeb {};

TEST_F(Middleware, SessionComponentsFromTheRegisteredMakers) {
  TSessaoMiddleware s("sessao");
  EXPECT_EQ(s.Chave(), "sessao");
  EXPECT_EQ(s.TipoRetorno, enums::TEnumConexaoMiddlewareTipoRetorno_Simples);
  EXPECT_EQ(Mensagem([&] { s.GetZUZiConsultaCNPJ(); }), "Consulta de CNPJ não disponível.");
  int feitas = 0;
  TSessaoMiddleware::FabricaConsultaCNPJ().Set([&] {
    ++feitas;
    return std::make_shared<ConsultaFalsa>();
  });
  TSessaoMiddleware::FabricaConsultaCPF().Set([] { return std::make_shared<ConsultaFalsa>(); });
  // Holding c keeps the first component alive, so the one made after the free cannot reuse its
  // address and the inequality below is meaningful.
  auto c = s.GetZUZiConsultaCNPJ();
  EXPECT_EQ(s.GetZUZiConsultaCNPJ(), c);
  EXPECT_EQ(feitas, 1);
  s.ZUZiConsultaCNPJFree();
  EXPECT_NE(s.GetZUZiConsultaCNPJ(), c);
  EXPECT_EQ(feitas, 2);
  EXPECT_NE(s.GetZUZiConsultaCPF(), nullptr);
  // The makers outlive the session object, and the CNPJ one captures feitas by reference, so it
  // must be removed before this test returns.
  TSessaoMiddleware::FabricaConsultaCNPJ().Reset();
  TSessaoMiddleware::FabricaConsultaCPF().Reset();
}

}  // namespace
}  // namespace vx::core
