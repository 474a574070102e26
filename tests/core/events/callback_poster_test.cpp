// The callback poster against a loopback listener: what arrives, and how long a dead or
// silent address may hold the caller.
#include "core/events/callback_poster.h"


#include "support/callback_listener.h"
#include "support/tcp_sink.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

using namespace std::chrono_literals;

TEST(CallbackPoster, PostsTheBodyWithItsContentTypeToThePath) {
  test::CallbackListener pos;
  TCallbackPoster::Post(pos.Url("/retorno/leitura"), "{\"Leitura\":\"Ç1\"}", "application/json;charset=UTF-8");
  const auto posts = pos.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Path, "/retorno/leitura");
  EXPECT_EQ(posts[0].Body, "{\"Leitura\":\"Ç1\"}");
  EXPECT_EQ(posts[0].ContentType, "application/json;charset=UTF-8");
}

TEST(CallbackPoster, AnAddressWithoutListenerFailsNamingIt) {
  const test::PortaRecusada ninguem;
  const std::string url = "http://127.0.0.1:" + std::to_string(ninguem.Porta()) + "/x";
  const std::string erro = test::ErrorOf([&] { TCallbackPoster::Post(url, "{}", "application/json"); });
  EXPECT_NE(erro.find(url), std::string::npos) << erro;
  EXPECT_NE(erro, "(no error)");
}

TEST(CallbackPoster, APeerThatNeverAnswersHoldsTheCallerOnlyForTheTotalLimit) {
  // Accepts the connection, takes the request and never answers.
  test::TcpSink mudo;
  const std::string url = "http://127.0.0.1:" + std::to_string(mudo.Port()) + "/";
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_NE(test::ErrorOf([&] { TCallbackPoster::Post(url, "{}", "application/json", 200ms, 500ms); }),
            "(no error)");
  const auto tempo = std::chrono::steady_clock::now() - inicio;
  EXPECT_GE(tempo, 450ms);
  // Hang guard: the peer never answers, so only the total deadline ends the call.
  EXPECT_LT(tempo, 30s);
}

}  // namespace
}  // namespace vx::core
