// A load's failure is told by its kind, chosen by what was thrown: memory (no memory, or no
// thread to be had for want of room) says memory and that the load is not complete; the
// database, the middleware, the network and the data each keep their own text, and only the
// middleware's and the network's name the middleware.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <system_error>

#include "core/db/db_connection.h"
#include "core/http/cliente_http.h"
#include "core/zip_files.h"
#include "dataload/carga_fixture.h"
#include "dataload/falha_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_pos.h"
#include "platform/soap/call_memory.h"
#include "support/test_support.h"

namespace vx::dataload {
namespace {

TEST(FalhaCarga, EachKindOfFailureHasItsOwnText) {
  const struct {
    const char* Nome;
    std::function<void()> Lanca;
    TTipoFalhaCarga Tipo;
    const char* Contem;  // in the run's message
  } casos[] = {
      {"no memory", [] { throw std::bad_alloc(); }, TTipoFalhaCarga::tfMemoria, "Memória insuficiente para executar IniciaCarga"},
      {"no thread for want of room",
       [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
       TTipoFalhaCarga::tfMemoria, "Memória insuficiente para executar IniciaCarga"},
      {"no mapping", [] { throw std::system_error(std::make_error_code(std::errc::not_enough_memory)); },
       TTipoFalhaCarga::tfMemoria, "a carga de dados não foi concluída"},
      {"the call's memory", [] { throw platform::soap::ECallMemory("Memória insuficiente no serviço"); },
       TTipoFalhaCarga::tfMemoria, "será retomada na próxima execução"},
      {"the database",
       [] { throw core::EDatabaseError("connection refused", core::EDatabaseError::dekServidorInacessivel); },
       TTipoFalhaCarga::tfBanco, "connection refused"},
      {"the network", [] { throw core::EHttpTransporte(core::THttpFalha::hfConexao, "Connection refused"); },
       TTipoFalhaCarga::tfRede, "Connection refused"},
      {"the middleware's failure",
       [] { throw core::TVexollException(std::string(kFalhaConsultaCarga) + "\r\nErro: falha na matriz"); },
       TTipoFalhaCarga::tfMiddleware, "CONNECTION FAILED"},
      {"the middleware's answer unreadable",
       [] { throw TRespostaIlegivelCarga(std::string(kFalhaConsultaCarga) + "\r\nResposta do middleware ilegível: x"); },
       TTipoFalhaCarga::tfMiddleware, "ilegível"},
      {"a table not proven whole", [] { throw TCargaIncompleta("Tabela incompleta: 3 de 5 registros"); },
       TTipoFalhaCarga::tfDados, "3 de 5"},
      {"a value", [] { throw platform::EConvertError("'x' não é um número válido"); }, TTipoFalhaCarga::tfDados,
       "não é um número válido"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    try {
      c.Lanca();
      FAIL() << "nothing thrown";
    } catch (const std::exception& e) {
      EXPECT_EQ(TipoFalhaCarga(e), c.Tipo);
      const std::string mensagem = TServicoCargaClass::MensagemErro("IniciaCarga", e);
      EXPECT_NE(mensagem.find(c.Contem), std::string::npos) << mensagem;
      const bool memoria = c.Tipo == TTipoFalhaCarga::tfMemoria;
      EXPECT_EQ(mensagem.find("Memória insuficiente") != std::string::npos, memoria) << mensagem;
      // Only the middleware's and the network's failures name the middleware.
      if (c.Tipo != TTipoFalhaCarga::tfMiddleware && c.Tipo != TTipoFalhaCarga::tfRede) {
        EXPECT_EQ(mensagem.find("Middleware"), std::string::npos) << mensagem;
      }
      EXPECT_EQ(mensagem.find("Erro interno"), std::string::npos) << mensagem;
      // A service that could not be made for want of memory was no database that refused it.
      const std::string inicio = MensagemFalhaInicioCarga(e);
      EXPECT_EQ(inicio.find("Memória insuficiente") != std::string::npos, memoria) << inicio;
      EXPECT_EQ(inicio.find("banco de dados") != std::string::npos, !memoria) << inicio;
    }
  }
}

// The load's reading of an answer, with a hook on its reading thread.
struct TServicoComLeitura : TServicoCargaPOS {
  using TServicoCargaPOS::TServicoCargaPOS;
  using TServicoCargaClass::FAoLerArquivo;
};

class FalhaCargaTest : public CargaBaseTest<TServicoComLeitura> {};

// Memory that runs short while an answer is read (its rows parsed on the reading thread, or that
// thread not to be had) is memory, not an unreadable answer: the failure that comes out is the
// memory's, and the run's message says so. An answer that cannot be read is still told as the
// middleware's.
TEST_F(FalhaCargaTest, MemoryShortWhileAnAnswerIsReadIsNoUnreadableAnswer) {
  test::TempDir pasta;
  test::WriteFile(pasta.Path() + "/t.json", R"([{"N":"1"},{"N":"2"}])");
  core::CompactFile(pasta.Path() + "/t.zip", pasta.Path() + "/t.json");
  TArquivo arquivo;
  arquivo.Nome = "t.zip";
  arquivo.Base64 = core::EncodeBase64(test::ReadFile(pasta.Path() + "/t.zip"));
  const struct {
    const char* Nome;
    std::function<void()> Falha;
  } falhas[] = {
      {"no memory", [] { throw std::bad_alloc(); }},
      {"no thread", [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }},
  };
  for (const auto& f : falhas) {
    SCOPED_TRACE(f.Nome);
    servico->FAoLerArquivo = [&](core::TJSONValue&) { f.Falha(); };
    try {
      servico->LeArquivosJSON(&arquivo, "teste", [](core::TJSONValue&) {});
      ADD_FAILURE() << "read";
    } catch (const std::exception& e) {
      EXPECT_EQ(TipoFalhaCarga(e), TTipoFalhaCarga::tfMemoria) << e.what();
      EXPECT_EQ(dynamic_cast<const TRespostaIlegivelCarga*>(&e), nullptr) << e.what();
      const std::string mensagem = TServicoCargaClass::MensagemErro("IniciaCarga", e);
      EXPECT_NE(mensagem.find("Memória insuficiente"), std::string::npos) << mensagem;
      EXPECT_EQ(mensagem.find("CONNECTION FAILED"), std::string::npos) << mensagem;
    }
  }
  servico->FAoLerArquivo = nullptr;
  TArquivo quebrado;
  quebrado.Nome = "t.zip";
  quebrado.Base64 = core::EncodeBase64("isto não é um zip");
  try {
    servico->LeArquivosJSON(&quebrado, "teste", [](core::TJSONValue&) {});
    ADD_FAILURE() << "read";
  } catch (const std::exception& e) {
    EXPECT_EQ(TipoFalhaCarga(e), TTipoFalhaCarga::tfMiddleware) << e.what();
    EXPECT_NE(std::string(e.what()).find("Resposta do middleware ilegível"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vx::dataload
