// A session's pending step outlives its loop's shutdown: a connection waiting for its request
// (or draining after a refusal) when the loop goes is let go with the loop, closes, and leaves the registry it shares with the
// others, which outlives it.
#include "platform/http/session.h"

#include <gtest/gtest.h>

#include <boost/asio/write.hpp>
#include <optional>

namespace vx::platform::http {
namespace {

TEST(HttpSession, APendingStepOutlivesItsLoopsShutdown) {
  // What the session waits for when the loop goes: its first request head, the rest of one, or,
  // once a malformed one was refused, what the client still sends, read and dropped.
  const struct {
    std::string sent;
    size_t weight;  // of the budget, held while the body is read
  } cases[] = {{"", 0},
               {"POST /soap HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n<a", 100 * kBodyWeight},
               {"NOT HTTP\r\n\r\n", 0}};
  for (const auto& [sent, weight] : cases) {
    std::optional<asio::io_context> io(std::in_place);
    Turns turns(*io);
    Sessions sessions(turns);
    std::optional<tcp::socket> client(std::in_place, *io);
    std::weak_ptr<Session> gone;
    {
      tcp::acceptor acceptor(*io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
      client->connect(acceptor.local_endpoint());
      Socket socket(asio::make_strand(*io));
      acceptor.accept(socket);
      const auto peer = socket.remote_endpoint().address();
      // Taken in as the listener does.
      std::shared_ptr<Session> session = sessions.Open(socket, peer);
      {
        std::lock_guard lock(sessions.m);
        sessions.all.insert(session.get());
        ++sessions.perPeer[peer];
      }
      Sessions::Start(session);
      gone = session;
    }
    if (!sent.empty()) asio::write(*client, asio::buffer(sent));
    io->poll();  // the session starts and waits to read
    ASSERT_FALSE(gone.expired()) << "nothing holds the session but its pending step";
    {
      std::lock_guard lock(sessions.m);
      ASSERT_EQ(sessions.all.size(), 1u);
    }
    ASSERT_EQ(sessions.budget.Used(), weight) << "the body's share is taken before it is read";
    client.reset();
    io.reset();  // the loop shuts down with the read pending
    EXPECT_TRUE(gone.expired()) << "the session outlived its loop (sent \"" << sent << "\")";
    std::lock_guard lock(sessions.m);
    EXPECT_TRUE(sessions.all.empty()) << "the session did not leave the registry";
    EXPECT_TRUE(sessions.perPeer.empty());
    EXPECT_EQ(sessions.budget.Used(), 0u) << "the session's share of the budget was not given back";
  }
}

}  // namespace
}  // namespace vx::platform::http
