#pragma once
// The invokable registry: every SOAP interface with its namespace, its operations and the
// factory that hands out the implementation object. Operations are declared as data and
// marshalled generically from the member function's signature:
//
//   by value / const T&   -> in  (read from the request)
//   non-const T&          -> var (read from the request, answered after "return")
//   "out " before a name  -> out (not read; answered after "return")
//   void result           -> no "return"
//
//   RegisterInterface<IVexollECFWS>("IVexollECFWS", "VXUVexollECFWSIntf", &VexollECFWSFactory, {
//       Op("ECF_LeituraX", &IVexollECFWS::ECF_LeituraX),
//       Op("ECF_VendeItem", &IVexollECFWS::ECF_VendeItem, "pCodigo, pDescricao, pQtd, pValor"),
//       Op("ECF_GetUltimoErro", &IVexollECFWS::ECF_GetUltimoErro, "out pMsg")});
//
// Registration is an explicit call made before the server starts.
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <map>
#include <unordered_map>
#include <utility>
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

// Reads the request element's parameters, calls the method on `object` (the interface's
// implementation) and gives the answer values: "return" first when there is a result,
// then every var and out parameter in declaration order.
using Invoker = std::function<std::vector<Value>(void* object, const Value& request)>;

struct Operation {
  std::string Name;
  std::vector<ParamInfo> Params;
  const TypeInfo* Result = nullptr;  // null for a procedure
  Invoker Invoke;
  // Namespaces of the classes and enumerations the answer may carry, filled at registration.
  std::vector<std::string> AnswerNamespaces;
};

// An operation declared on class C (the interface or one of its bases).
template <class C>
struct OperationOf {
  Operation Op;

  explicit OperationOf(Operation op) : Op(std::move(op)) {}
  template <class B>
    requires(std::is_base_of_v<B, C> && !std::is_same_v<B, C>)
  OperationOf(OperationOf<B> inherited) : Op(std::move(inherited.Op)) {  // NOLINT: implicit on purpose
    Op.Invoke = [inner = std::move(Op.Invoke)](void* object, const Value& request) {
      return inner(static_cast<B*>(static_cast<C*>(object)), request);
    };
  }
};

namespace detail {

template <class... T>
struct TypeList {};

template <class F>
struct MethodTraits;
#define VX_SOAP_METHOD_TRAITS_(QUALIFIERS)                    \
  template <class R, class C, class... A>                     \
  struct MethodTraits<R (C::*)(A...) QUALIFIERS> {            \
    using Class = C;                                          \
    using Signature = TypeList<R, A...>;                      \
  };
VX_SOAP_METHOD_TRAITS_()
VX_SOAP_METHOD_TRAITS_(const)
VX_SOAP_METHOD_TRAITS_(noexcept)
VX_SOAP_METHOD_TRAITS_(const noexcept)
#undef VX_SOAP_METHOD_TRAITS_

template <class A>
inline constexpr bool kIsVar = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;
template <class A>
using Plain = std::remove_cvref_t<A>;

struct ParamName {
  std::string Name;
  bool Out = false;
};
// "pCodigo, out pMsg" -> {pCodigo}, {pMsg, out}.
std::vector<ParamName> ParseParamNames(std::string_view names);
[[noreturn]] void ThrowDeclarationError(const std::string& operation, const std::string& problem);
[[noreturn]] void ThrowBadParameter(const std::string& name, const EConvertError& error);

template <class T>
void ReadArgument(T& slot, const ParamInfo& param, const Value& request) {
  if (param.Dir == ParamDir::Out) return;
  const Value* value = request.Find(param.Name);
  if (!value) return;  // a missing parameter keeps its type's default
  try {
    slot = Traits<T>::Read(*value);
  } catch (const EConvertError& e) {
    ThrowBadParameter(param.Name, e);
  }
}

template <class C, class R, class... A, class F, size_t... I>
std::vector<Value> Call(C* self, F method, [[maybe_unused]] const std::vector<ParamInfo>& params,
                        [[maybe_unused]] const Value& request,
                        std::index_sequence<I...>) {
  [[maybe_unused]] std::tuple<Plain<A>...> args;
  (ReadArgument<Plain<A>>(std::get<I>(args), params[I], request), ...);
  std::vector<Value> answer;
  answer.reserve(1 + sizeof...(A));
  if constexpr (std::is_void_v<R>) {
    (self->*method)(std::get<I>(args)...);
  } else {
    answer.push_back(Traits<Plain<R>>::Write((self->*method)(std::get<I>(args)...)));
  }
  [[maybe_unused]] auto answerVar = [&]<size_t K, class Arg>() {
    if constexpr (kIsVar<Arg>) answer.push_back(Traits<Plain<Arg>>::Write(std::get<K>(args)));
  };
  (answerVar.template operator()<I, A>(), ...);
  return answer;
}

template <class C, class F, class R, class... A>
OperationOf<C> MakeOperation(std::string name, F method, std::string_view names, TypeList<R, A...>) {
  static_assert((!std::is_rvalue_reference_v<A> && ...), "SOAP parameters are values, const T& or T&");
  static_assert((!std::is_pointer_v<Plain<A>> && ...), "SOAP parameters hold their values (use std::shared_ptr)");
  static_assert(!std::is_reference_v<R> && !std::is_pointer_v<R>, "SOAP results are returned by value");
  Operation op;
  op.Name = std::move(name);
  std::vector<ParamName> parsed = ParseParamNames(names);
  if (parsed.size() != sizeof...(A))
    ThrowDeclarationError(op.Name, std::to_string(parsed.size()) + " nome(s) de parâmetro para " +
                                       std::to_string(sizeof...(A)) + " parâmetro(s)");
  constexpr bool isVar[] = {false, kIsVar<A>...};
  const TypeInfo* types[] = {nullptr, &TypeOf<Plain<A>>()...};
  for (size_t i = 0; i < parsed.size(); ++i) {
    if (parsed[i].Out && !isVar[i + 1])
      ThrowDeclarationError(op.Name, "o parâmetro de saída " + parsed[i].Name + " precisa ser uma referência não constante");
    ParamDir dir = parsed[i].Out ? ParamDir::Out : isVar[i + 1] ? ParamDir::Var : ParamDir::In;
    op.Params.push_back(ParamInfo{std::move(parsed[i].Name), dir, types[i + 1]});
  }
  if constexpr (!std::is_void_v<R>) op.Result = &TypeOf<Plain<R>>();
  op.Invoke = [method, params = op.Params](void* object, const Value& request) {
    return Call<C, R, A...>(static_cast<C*>(object), method, params, request, std::index_sequence_for<A...>{});
  };
  return OperationOf<C>(std::move(op));
}

}  // namespace detail

// One operation: its name, the member function and the parameters' names in order
// (comma-separated; "out " marks an out parameter).
template <class F>
auto Op(std::string name, F method, std::string_view parameterNames = {}) {
  using Traits = detail::MethodTraits<F>;
  return detail::MakeOperation<typename Traits::Class>(std::move(name), method, parameterNames,
                                                       typename Traits::Signature{});
}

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
  static Registry& Instance();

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

// Registers interface I: its name, the unit that gives its namespace, the factory of its
// implementation object and its operations.
template <class I>
void RegisterInterface(std::string name, std::string unit, std::function<std::shared_ptr<I>()> factory,
                       std::vector<OperationOf<I>> operations) {
  Interface definition;
  definition.Name = std::move(name);
  definition.Unit = std::move(unit);
  definition.Factory = [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); };
  definition.Operations.reserve(operations.size());
  for (auto& op : operations) definition.Operations.push_back(std::move(op.Op));
  Registry::Instance().Add(std::move(definition));
}

// The process-wide implementation object of a service: made on first use (first creation
// is serialised; a constructor that throws leaves it to the next call) and shared by
// every call until the process ends.
template <class I, class T>
std::shared_ptr<I> ProcessWide() {
  static const std::shared_ptr<I> object = std::make_shared<T>();
  return object;
}

}  // namespace vx::platform::soap
