#include "platform/soap/call_memory.h"

#include <utility>

namespace vx::platform::soap {

namespace {
thread_local const CallMemoryScope::Taker* tTaker = nullptr;
}  // namespace

void TakeCallMemory(size_t pBytes, std::chrono::milliseconds pWait) {
  if (tTaker == nullptr || pBytes == 0) return;
  switch ((*tTaker)(pBytes, pWait)) {
    case CallMemoryTake::Taken:
      return;
    case CallMemoryTake::Stopping:
      throw ECallMemory(kServiceStopping);
    case CallMemoryTake::NoRoom:
      break;
  }
  // Rounded up: a document of less than a MiB is not told it needs none.
  throw ECallMemory("Memória insuficiente no serviço para ler o documento recebido (" +
                    std::to_string((pBytes + (1024 * 1024) - 1) / (1024 * 1024)) + " MiB); tente novamente.");
}

CallMemoryScope::CallMemoryScope(Taker pTaker) : FTaker(std::move(pTaker)), FBefore(tTaker) { tTaker = &FTaker; }

CallMemoryScope::~CallMemoryScope() { tTaker = FBefore; }

}  // namespace vx::platform::soap
