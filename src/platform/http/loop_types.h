#pragma once
// The event loop's I/O types, as every part that holds a socket, a listener or a timer names
// them.
//
// Promise to the other parts: every I/O object runs on a strand of the loop, named by its own
// type rather than through the type-erased executor: that one copies itself to the heap where
// the library lets no error through, so a failed allocation there would end the process
// instead of refusing a call.
#include <boost/asio/basic_socket_acceptor.hpp>
#include <boost/asio/basic_stream_socket.hpp>
#include <boost/asio/basic_waitable_timer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <chrono>

namespace vx::platform::http {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Executor = asio::strand<asio::io_context::executor_type>;
using Socket = asio::basic_stream_socket<tcp, Executor>;
using Acceptor = asio::basic_socket_acceptor<tcp, Executor>;
using Timer = asio::basic_waitable_timer<std::chrono::steady_clock, asio::wait_traits<std::chrono::steady_clock>, Executor>;

}  // namespace vx::platform::http
