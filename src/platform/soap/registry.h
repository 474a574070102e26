#pragma once
// The invokable registry: every SOAP interface with its namespace, its operations and the
// factory that hands out the implementation object. How an interface declares its
// operations is in platform/soap/operations.h; registration is an explicit call made
// before the server starts.
//
// The process has one registry (Instance), which the HTTP bridge serves; a test may fill
// one of its own and hand it to Dispatch and the WSDL publisher.
#include <functional>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/exception.h"
#include "platform/soap/types.h"

namespace vx::platform::soap {

enum class ParamDir { In, Var, Out };

struct ParamInfo {
  std::string Name;
  ParamDir Dir = ParamDir::In;
  const TypeInfo* Type = nullptr;
};

// The request does not fit the operation (a parameter of the wrong type): the caller's
// fault, not the service's.
class EInvalidRequest : public Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EInvalidRequest"; }
};

// A member function pointer kept as plain bytes (it cannot be cast to anything smaller),
// read back by the thunk made for its exact type.
struct MethodBytes {
  alignas(void*) unsigned char Bytes[2 * sizeof(void*)] = {};
};

// How values of one program type are held and converted: one table per type, shared by
// every operation that has a parameter or a result of that type.
struct Marshaller {
  TypeFn Type;  // the SOAP type
  size_t Size;
  size_t Align;
  void (*Construct)(void* at);  // value-initialised, like a missing parameter
  void (*Destroy)(void* at);
  void (*Read)(void* at, Value& value);  // may take the value's text; throws EConvertError
  Value (*Write)(const void* at);
};

// Calls the method held in `method` on `object` (the interface's implementation) with the
// arguments at `args`; a function constructs its result at `result`. One per class and
// signature.
using Thunk = void (*)(const MethodBytes& method, void* object, void* const* args, void* result);

// A method's signature as constant data, one per class and signature.
struct Signature {
  const Marshaller* const* Params;  // one per parameter
  const bool* Var;                  // one per parameter: a non-const reference (var, or out)
  size_t Count;
  const Marshaller* Result;  // null for a procedure
  Thunk Call;
  size_t MethodSize;
};

struct Operation {
  std::string Name;
  std::vector<ParamInfo> Params;
  const TypeInfo* Result = nullptr;  // null for a procedure
  const Signature* Shape = nullptr;
  MethodBytes Method;
  // Namespaces of the classes and enumerations the answer may carry, filled at registration.
  std::vector<std::string> AnswerNamespaces;

  // Reads the request element's parameters, calls the method on `object` and gives the
  // answer values: "return" first when there is a result, then every var and out
  // parameter in declaration order. A parameter that does not fit its type throws
  // EInvalidRequest; what the method throws goes through. Text parameters are moved out
  // of the request.
  std::vector<Value> Invoke(void* object, Value& request) const;
};

struct Interface {
  std::string Name;
  std::string Unit;
  std::string Namespace;  // "urn:" + Unit + "-" + Name
  std::vector<Operation> Operations;
  std::function<std::shared_ptr<void>()> Factory;

  // By name: an exact match first, then one that differs only in case. Null when absent.
  const Operation* FindOperation(std::string_view name) const;

 private:
  friend class Registry;
  std::map<std::string, size_t, std::less<>> index_;
};

class Registry {
 public:
  // The process-wide registry.
  static Registry& Instance();

  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // Adds an interface; throws when its name or namespace is taken or two of its
  // operations share a name.
  void Add(Interface definition);
  // By interface name (case is ignored) or by namespace (exact). Null when absent.
  std::shared_ptr<const Interface> Find(std::string_view name) const;
  std::shared_ptr<const Interface> FindByNamespace(std::string_view ns) const;
  // In registration order.
  std::vector<std::shared_ptr<const Interface>> List() const;

 private:
  mutable std::shared_mutex mutex_;
  std::vector<std::shared_ptr<const Interface>> list_;
  std::unordered_map<std::string, std::shared_ptr<const Interface>> byName_;  // lower case
  std::unordered_map<std::string, std::shared_ptr<const Interface>> byNamespace_;
};

// The process-wide implementation object of a service: made on first use (first creation
// is serialised; a constructor that throws leaves it to the next call) and shared by
// every call until the process ends: an object of class T, handed out as I (T itself
// unless an interface is named).
template <class I, class T = I>
std::shared_ptr<I> ProcessWide() {
  static const std::shared_ptr<I> object = std::make_shared<T>();
  return object;
}

}  // namespace vx::platform::soap
