/*
 * Turns an error into the text a SOAP caller reads, and sends the detail of foreign errors to a
 * log. CurrentOperation leaves the running operation's names on its thread, where CallerMessage
 * later finds them for both the answer and the log line; without them, generic words stand in. The
 * log seam is shared by the process, while names and call number belong to the thread.
 */
#include "platform/soap/caller_message.h"

#include <cxxabi.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <system_error>
#include <typeinfo>

#include "platform/exception.h"
#include "platform/seam.h"

namespace vx::platform::soap {

namespace {

// Borrowed, not copied: the strings given to CurrentOperation must outlive it.
thread_local const std::string* tInterface = nullptr;
thread_local const std::string* tOperation = nullptr;
thread_local std::uint64_t tCall = 0;
std::atomic<std::uint64_t> gCalls{0};

Seam<void(const std::string&)>& InternalErrorLog() {
  static Seam<void(const std::string&)> seam("");
  return seam;
}

std::string TypeName(const std::type_info& pType) {
  int status = 0;
  // The demangler returns a block from malloc, hence std::free; if it fails, the mangled name is
  // used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(pType.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(pType.name());
}

// The detail goes to the log; a log that fails never turns the answer into another error.
void LogDetail(const std::string& pDetail) {
  try {
    const std::string where =
        tOperation ? (tInterface && !tInterface->empty() ? *tInterface + "." : std::string()) + *tOperation
                   : std::string("Chamada SOAP");
    const std::string line = where + " - erro interno:\r\n" + pDetail;
    if (InternalErrorLog().IsSet()) {
      InternalErrorLog().Call(line);
    } else {
      const std::string out = line + "\n";
      [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, out.data(), out.size());
    }
  } catch (...) {
  }
}

std::string InternalMessage(bool pMemory) {
  const std::string operation = tOperation && !tOperation->empty() ? *tOperation : std::string("a operação");
  if (pMemory) return "Memória insuficiente para executar " + operation + ".";
  return "Erro interno ao executar " + operation + "; os detalhes foram registrados no log.";
}

}  // namespace

std::string CallerMessage(const std::exception& e) {
  // The program's own errors whole (what() ends at a NUL), with control bytes written readably.
  if (dynamic_cast<const Exception*>(&e) != nullptr) return ReadableMessage(e);
  // No thread or mapping to be had for want of room is memory that ran short as well.
  const auto* system = dynamic_cast<const std::system_error*>(&e);
  const bool memory = dynamic_cast<const std::bad_alloc*>(&e) != nullptr ||
                      (system && (system->code() == std::errc::not_enough_memory ||
                                  system->code() == std::errc::resource_unavailable_try_again));
  // typeid on the reference gives the thrown type, not std::exception. A memory failure is not
  // logged, which spares the allocations a log line needs.
  if (!memory) LogDetail(TypeName(typeid(e)) + ": " + e.what());
  return InternalMessage(memory);
}

std::string CurrentCallerMessage() {
  try {
    // Rethrows to recover the type; with no exception being handled, this would end the process.
    throw;
  } catch (const std::exception& e) {
    return CallerMessage(e);
  } catch (...) {
    LogDetail("erro que não é uma exceção padrão");
    return InternalMessage(false);
  }
}

// The previous values are kept so that scopes nest; they must end in reverse order, on the thread
// that made them.
CurrentOperation::CurrentOperation(const std::string& pInterface, const std::string& pOperation)
    : FInterfaceBefore(tInterface), FOperationBefore(tOperation), FCallBefore(tCall) {
  tInterface = &pInterface;
  tOperation = &pOperation;
  // fetch_add gives the old count, so the first call gets 1 and 0 stays free for "no call".
  tCall = gCalls.fetch_add(1, std::memory_order_relaxed) + 1;
}

CurrentOperation::~CurrentOperation() {
  tInterface = FInterfaceBefore;
  tOperation = FOperationBefore;
  tCall = FCallBefore;
}

std::uint64_t CurrentCallNumber() { return tCall; }

// An empty function unsets the log, and details go to standard error again.
void SetInternalErrorLog(std::function<void(const std::string&)> pLog) { InternalErrorLog().Set(std::move(pLog)); }

}  // namespace vx::platform::soap
