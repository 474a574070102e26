#pragma once
// The memory a SOAP call takes beyond its request: a document carried inside a text
// parameter (a POS transaction document, a note's XML) is parsed a second time, and what the
// call builds from it is many times its text. That weight is taken from the server's memory
// budget (HttpServerBridge::kMemoryBudget) like the request's own, and held until the call's
// answer is sent.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/exception.h"

namespace vx::platform::soap {

// Raised by TakeCallMemory: the call cannot have the memory it needs. Its message is for the
// caller; a reader that catches its own errors lets this one through, so that the caller is
// not told that a valid document is malformed.
class ECallMemory : public Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "ECallMemory"; }
};

// What a call refused because the service is stopping is told.
inline constexpr const char* kServiceStopping =
    "O serviço está sendo encerrado; a chamada não foi executada e pode ser repetida.";

// The weight of one node (element, comment, processing instruction or CDATA section, as
// InspectXml counts them) of a document parsed inside a call: the parsed node and its text...
inline constexpr size_t kNestedParseNodeWeight = 384;
// ...and what the call builds from it: the records read from the document and the note made
// of them. Measured: a call turning a 990-item transaction document (18,000 nodes) into a
// signed NFC-e takes about 32 MiB.
inline constexpr size_t kNestedModelNodeWeight = 1664;

// Takes pBytes of the budget for the call running on this thread, waiting for room up to
// pWait. Raises ECallMemory with a message for the caller when there is none by then (or the
// weight could never fit), or, during a stop, when there is none before the stop must answer. Outside a call of the HTTP server (the data load, a
// direct call) it takes nothing.
void TakeCallMemory(size_t pBytes, std::chrono::milliseconds pWait = std::chrono::seconds(20));

// Set by the HTTP server around each call it serves: what TakeCallMemory uses on that
// thread. The taker answers whether the weight was taken within the wait.
enum class CallMemoryTake { Taken, NoRoom, Stopping };
class CallMemoryScope {
 public:
  using Taker = std::function<CallMemoryTake(size_t, std::chrono::milliseconds)>;
  explicit CallMemoryScope(Taker pTaker);
  ~CallMemoryScope();
  CallMemoryScope(const CallMemoryScope&) = delete;
  CallMemoryScope& operator=(const CallMemoryScope&) = delete;

 private:
  Taker FTaker;
  const Taker* FBefore;
};

}  // namespace vx::platform::soap
