#pragma once
// The HTTP client of the callbacks the service makes to the POS (a code read, a stable
// weight, a card payment step): a POST of a body to an address, the answer not read. A
// callback runs on the device-event thread, so it is bounded: 5 s to connect and 10 s in
// all, after which the other device timers of the process go on.
#include <chrono>
#include <string>

namespace vx::core {

class TCallbackPoster {
 public:
  static constexpr std::chrono::milliseconds kConexao{5000};
  static constexpr std::chrono::milliseconds kTotal{10000};

  // POSTs `pCorpo` with the content type to the address ("http://host[:port]/path", or
  // https); throws platform::Exception naming the address and the HTTP error when it
  // cannot be sent or no answer comes in time. Returns the answer's status, which only a
  // caller that must know whether the POS took the message looks at.
  static int Post(const std::string& pEndereco, const std::string& pCorpo, const std::string& pContentType,
                   std::chrono::milliseconds pConexao = kConexao, std::chrono::milliseconds pTotal = kTotal);
};

}  // namespace vx::core
