// A step's memory comes from its owner's HandlerMemory, and a step still pending when the loop
// shuts down gives its block back to that memory, which its owner declared before the socket.
#include "platform/http/handler_memory.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <memory>
#include <optional>

namespace vx::platform::http {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

TEST(HttpHandlerMemory, BlocksFirstThenTheHeap) {
  HandlerMemory memory;
  // A step larger than a block never takes one, even with every block free.
  void* larger = memory.Allocate(HandlerMemory::kBlock + 1);
  EXPECT_EQ(memory.InUse(), 0u) << "a step larger than a block was given one";
  memory.Deallocate(larger);
  void* taken[HandlerMemory::kBlocks];
  for (size_t i = 0; i < HandlerMemory::kBlocks; ++i) taken[i] = memory.Allocate(HandlerMemory::kBlock);
  EXPECT_EQ(memory.InUse(), HandlerMemory::kBlocks);
  void* heap = memory.Allocate(16);  // every block is taken
  void* large = memory.Allocate(HandlerMemory::kBlock + 1);
  memory.Deallocate(heap);
  memory.Deallocate(large);
  EXPECT_EQ(memory.InUse(), HandlerMemory::kBlocks);
  memory.Deallocate(taken[1]);
  EXPECT_EQ(memory.InUse(), HandlerMemory::kBlocks - 1);
  EXPECT_EQ(memory.Allocate(8), taken[1]) << "a block given back is taken again";
  for (void* p : taken) memory.Deallocate(p);
  EXPECT_EQ(memory.InUse(), 0u);
}

// A connection as the session holds one: its memory first, then the socket whose steps use it;
// its pending step holds it.
struct Connection {
  explicit Connection(asio::io_context& io, size_t* inUseAtEnd) : socket(io), inUseAtEnd(inUseAtEnd) {}
  ~Connection() { *inUseAtEnd = memory.InUse(); }
  HandlerMemory memory;
  tcp::socket socket;
  size_t* inUseAtEnd;
};

TEST(HttpHandlerMemory, AStepPendingAtTheLoopsShutdownGivesItsBlockBack) {
  for (bool ran : {false, true}) {
    size_t inUseAtEnd = 99;
    std::weak_ptr<Connection> gone;
    bool called = false;
    std::optional<asio::io_context> io(std::in_place);
    {
      tcp::acceptor acceptor(*io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
      tcp::socket client(*io);
      client.connect(acceptor.local_endpoint());
      auto connection = std::make_shared<Connection>(*io, &inUseAtEnd);
      acceptor.accept(connection->socket);
      static char byte;
      connection->socket.async_read_some(asio::buffer(&byte, 1),
                                         InMemory(connection->memory, [connection, &called](boost::system::error_code, size_t) {
                                           called = true;
                                         }));
      EXPECT_EQ(connection->memory.InUse(), 1u) << "the pending read's operation is in the connection's memory";
      gone = connection;
      if (ran) io->poll();  // the loop has run, and the read still waits
    }
    ASSERT_FALSE(gone.expired()) << "the pending step holds its connection";
    io.reset();  // the loop shuts down with the read pending
    EXPECT_FALSE(called) << "a step abandoned at the shutdown is not called";
    EXPECT_TRUE(gone.expired()) << "the pending step's handler was not let go (ran " << ran << ")";
    EXPECT_EQ(inUseAtEnd, 0u) << "the pending step's block was not given back before its connection went (ran " << ran << ")";
  }
}

}  // namespace
}  // namespace vx::platform::http
