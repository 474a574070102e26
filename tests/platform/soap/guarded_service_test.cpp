/*
 * Checks how GuardedService runs an operation: a returned value passes through, while a thrown one
 * becomes a failure value and a text in LastError. A table of bodies drives the first test; the
 * others cover the log of internal errors, a failure value chosen by the call, nested calls and
 * exclusion between threads. Each test makes its own service, so no message carries over, but the
 * log sink is set outside it and has to be put back.
 */
#include "platform/soap/guarded_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/exception.h"
#include "platform/soap/caller_message.h"

namespace vx::platform::soap {
namespace {

enum TModelo { ecfNenhum, ecfBematech };

class TServicoGuardado : public GuardedService {
 public:
  using GuardedService::Guarded;
  using GuardedService::Lock;
};

struct GuardedCase {
  const char* name;
  std::function<int32_t()> body;
  int32_t answer;
  const char* lastError;  // after the call, which followed a failure "anterior"
};

// The first three bodies return normally, so even -3 comes back unchanged and the earlier message
// stays: a success does not clear LastError.
const GuardedCase kCases[] = {
    {"Success", [] { return 1; }, 1, "anterior"},
    {"NegativeSearch", [] { return 0; }, 0, "anterior"},
    {"IndexOutOfRange", [] { return -3; }, -3, "anterior"},
    {"OwnError", []() -> int32_t { throw Exception("Componente ZUZiECF não está Ativo"); }, -1,
     "Componente ZUZiECF não está Ativo"},
    // A library's text is not the caller's: the detail goes to the log.
    {"LibraryError", []() -> int32_t { throw std::out_of_range("List index out of bounds (5)"); }, -1,
     "Erro interno ao executar a operação; os detalhes foram registrados no log."},
    {"NoMemory", []() -> int32_t { throw std::bad_alloc(); }, -1,
     "Memória insuficiente para executar a operação."},
    // No thread to be had for want of room is memory too.
    {"NoThread",
     []() -> int32_t { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
     -1, "Memória insuficiente para executar a operação."},
    {"AnythingElse", []() -> int32_t { throw 42; }, -1,
     "Erro interno ao executar a operação; os detalhes foram registrados no log."},
};

TEST(GuardedService, AnErrorAnswersTheFailureValueAndKeepsItsMessage) {
  for (const GuardedCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TServicoGuardado s;
    EXPECT_EQ(s.LastError(), "");
    // Plants a known message, so that a row expecting "anterior" proves it was left alone.
    EXPECT_EQ(s.Guarded([]() -> int32_t { throw Exception("anterior"); }), -1);
    EXPECT_EQ(s.Guarded(c.body), c.answer);
    EXPECT_EQ(s.LastError(), c.lastError);
  }
}

TEST(GuardedService, TheDetailOfALibraryErrorIsLoggedWithTheOperation) {
  std::vector<std::string> log;
  SetInternalErrorLog([&](const std::string& pTexto) { log.push_back(pTexto); });
  TServicoGuardado s;
  const std::string interface = "IVexollECFWS", operation = "ECF_LeituraX";
  {
    const CurrentOperation current(interface, operation);
    s.Guarded([]() -> int32_t { throw std::out_of_range("vector::_M_range_check: __n (which is 2)"); });
    s.Guarded([]() -> int32_t { throw Exception("Impressora desligada"); });  // the program's own: not logged
  }
  // The sink holds the local log by reference, so it must go before the test returns.
  SetInternalErrorLog(nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "IVexollECFWS.ECF_LeituraX - erro interno:\r\nstd::out_of_range: vector::_M_range_check: __n (which is 2)");
}

TEST(GuardedService, AnOperationMayNameItsOwnFailureValue) {
  TServicoGuardado s;
  EXPECT_EQ(s.Guarded([] { return ecfBematech; }, ecfNenhum), ecfBematech);
  EXPECT_EQ(s.Guarded([]() -> TModelo { throw Exception("sem modelo"); }, ecfNenhum), ecfNenhum);
  // The failure value is built before Guarded runs, so it carries the previous "sem modelo"; "sem
  // texto" is recorded only afterwards.
  EXPECT_EQ(s.Guarded([]() -> std::string { throw Exception("sem texto"); }, "erro: " + s.LastError()),
            "erro: sem modelo");
  EXPECT_EQ(s.LastError(), "sem texto");
}

TEST(GuardedService, AnOperationMayCallAnotherOfItsService) {
  TServicoGuardado s;
  int32_t inner = 0;
  EXPECT_EQ(s.Guarded([&] {
    // Runs on the same thread while the outer call is still in progress, so it must not block on
    // it; the outer body then reads "interna" and returns 1.
    inner = s.Guarded([]() -> int32_t { throw Exception("interna"); });
    return s.LastError() == "interna" ? 1 : 0;
  }),
            1);
  EXPECT_EQ(inner, -1);
}

// Operations, and the service's work that takes its lock outside them, never overlap.
TEST(GuardedService, OperationsOfOneServiceRunOneAtATime) {
  TServicoGuardado s;
  std::atomic<int> running{0}, most{0};
  auto work = [&] {
    int now = ++running;
    int seen = most.load();
    // Raises most to now unless another thread stored as much; a failed exchange reloads seen.
    while (now > seen && !most.compare_exchange_weak(seen, now)) {
    }
    // Keeps the body open long enough for an overlap to show in running.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    --running;
    return 1;
  };
  std::vector<std::thread> threads;
  for (int i = 0; i < 6; ++i)
    threads.emplace_back([&, i] {
      // Threads 0 and 3 take the lock themselves; the other four go through Guarded.
      if (i % 3 == 0) {
        std::lock_guard lock(s.Lock());
        work();
      } else {
        s.Guarded(work);
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(most.load(), 1);
}

}  // namespace
}  // namespace vx::platform::soap
