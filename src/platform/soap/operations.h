#pragma once
// Declaring a SOAP interface: the member functions of the class that implements it are its
// operations. Each is named once, in a VX_SOAP_OP line of an operations block, with the
// names of its parameters, and is marshalled generically from its signature:
//
//   by value / const T&   -> in  (read from the request)
//   non-const T&          -> var (read from the request, answered after "return")
//   "out " before a name  -> out (not read; answered after "return")
//   void result           -> no "return"
//
//   VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesECFCupom) {
//     VX_SOAP_OP(ECF_LeituraX);
//     VX_SOAP_OP(ECF_VendeItem, "pCodigo, pDescricao, pQtd, pValor");
//     VX_SOAP_OP(ECF_GetUltimoErro, "Buffer");
//   }
//
//   void RegistraVexollECFWS() {
//     RegisterInterface<TVexollECFWS>("IVexollECFWS", "VXUVexollECFWSIntf", &VexollECFWSFactory,
//                                     {&OperacoesECFCupom, &OperacoesECFRelatorios});
//   }
//
// The interface's operations are the blocks' lines, block after block in the order the
// blocks are listed. A large interface is cut into blocks along that order, each in a
// file of its own, so that no file carries all of it; where the blocks are listed, one
// written elsewhere is declared as the plain function it is:
//
//   void OperacoesECFRelatorios(vx::platform::soap::Operations<TVexollECFWS>&);
//
// A method may be inherited from a base of the class.
//
// Compile cost: a line is one call. A signature costs one small function per class and
// signature, which only makes the call; the parameters are read and the answer written by
// code that every operation shares, through one table of conversions per program type;
// the parameters' names are read when the block runs.
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/soap/registry.h"

namespace vx::platform::soap {

namespace detail {

template <class... T>
struct TypeList {};

template <class F>
struct MethodTraits;
#define VX_SOAP_METHOD_TRAITS_(QUALIFIERS)         \
  template <class R, class C, class... A>          \
  struct MethodTraits<R (C::*)(A...) QUALIFIERS> { \
    using Class = C;                               \
    using Signature = TypeList<R, A...>;           \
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

template <class T>
inline constexpr Marshaller kMarshaller = {
    &TypeOf<T>,
    sizeof(T),
    alignof(T),
    [](void* at) { new (at) T(); },
    [](void* at) { static_cast<T*>(at)->~T(); },
    [](void* at, Value& value) {
      // A text parameter takes the decoded text itself, and any other lets it go once read:
      // a large body is not held twice while the call runs.
      if constexpr (std::is_same_v<T, std::string>)
        if (value.IsScalar()) return void(*static_cast<T*>(at) = value.TakeText());
      *static_cast<T*>(at) = Traits<T>::Read(value);
      value.TakeText();
    },
    [](const void* at) { return Traits<T>::Write(*static_cast<const T*>(at)); },
};

template <class C, class M, class R, class... A, size_t... I>
void CallMethod(const MethodBytes& bytes, void* object, [[maybe_unused]] void* const* args, [[maybe_unused]] void* result,
                std::index_sequence<I...>) {
  M method;
  std::memcpy(&method, bytes.Bytes, sizeof method);
  C* self = static_cast<C*>(object);
  if constexpr (std::is_void_v<R>)
    (self->*method)(*static_cast<Plain<A>*>(args[I])...);
  else
    new (result) Plain<R>((self->*method)(*static_cast<Plain<A>*>(args[I])...));
}

template <class C, class M, class R, class... A>
void Call(const MethodBytes& bytes, void* object, void* const* args, void* result) {
  CallMethod<C, M, R, A...>(bytes, object, args, result, std::index_sequence_for<A...>{});
}

template <class... A>
inline constexpr const Marshaller* kParams[] = {&kMarshaller<Plain<A>>..., nullptr};
template <class... A>
inline constexpr bool kVar[] = {kIsVar<A>..., false};

template <class C, class M, class R, class... A>
constexpr Signature MakeSignature(TypeList<R, A...>) {
  static_assert((!std::is_rvalue_reference_v<A> && ...), "SOAP parameters are values, const T& or T&");
  static_assert((!std::is_pointer_v<Plain<A>> && ...), "SOAP parameters hold their values (use std::shared_ptr)");
  static_assert(!std::is_reference_v<R> && !std::is_pointer_v<R>, "SOAP results are returned by value");
  static_assert(((alignof(Plain<A>) <= alignof(std::max_align_t)) && ...), "over-aligned SOAP parameter");
  static_assert(sizeof(M) <= sizeof(MethodBytes::Bytes));
  const Marshaller* result = nullptr;
  if constexpr (!std::is_void_v<R>) result = &kMarshaller<Plain<R>>;
  return Signature{kParams<A...>, kVar<A...>, sizeof...(A), result, &Call<C, M, R, A...>, sizeof(M)};
}

template <class C, class M>
inline constexpr Signature kSignature = MakeSignature<C, M>(typename MethodTraits<M>::Signature{});

// Appends the operation; throws when the names do not fit the signature.
void AddOperation(std::vector<Operation>& list, std::string_view name, std::string_view parameterNames,
                  const Signature& signature, const void* method);

}  // namespace detail

// The operations of an interface implemented by class C, in the interface's order.
template <class C>
class Operations {
 public:
  using Class = C;

  // One operation: the member function, the operation's name and the parameters' names
  // in order (comma-separated; "out " marks an out parameter). Throws when the names do
  // not fit the signature.
  template <class M>
  void Add(M method, std::string_view name, std::string_view parameterNames = {}) {
    static_assert(std::is_base_of_v<typename detail::MethodTraits<M>::Class, C>,
                  "the method belongs neither to the interface's class nor to one of its bases");
    detail::AddOperation(list_, name, parameterNames, detail::kSignature<C, M>, &method);
  }

  const std::vector<Operation>& List() const { return list_; }
  // Hands the operations over, leaving none.
  std::vector<Operation> Release() { return std::exchange(list_, {}); }

 private:
  std::vector<Operation> list_;
};

// A block of operations (VX_SOAP_OPERATIONS).
template <class C>
using OperationsBlock = void (*)(Operations<C>&);

// Registers an interface implemented by class C: its name, the unit that gives its
// namespace, the factory of its implementation object and its blocks of operations in
// order. Throws what the blocks and Registry::Add throw.
template <class C>
void RegisterInterface(std::string name, std::string unit, std::function<std::shared_ptr<C>()> factory,
                       std::initializer_list<OperationsBlock<C>> blocks, Registry& registry = Registry::Instance()) {
  Operations<C> operations;
  for (OperationsBlock<C> block : blocks) block(operations);
  Interface definition;
  definition.Name = std::move(name);
  definition.Unit = std::move(unit);
  if (factory)
    definition.Factory = [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); };
  definition.Operations = operations.Release();
  registry.Add(std::move(definition));
}

}  // namespace vx::platform::soap

// Opens a block of operations of class C, a function named `block`.
#define VX_SOAP_OPERATIONS(C, block) void block(::vx::platform::soap::Operations<C>& vx_soap_operations_)

// One operation of the enclosing block: the member function's name (which must not be
// overloaded) is the operation's; then, when it has parameters, their names in a text
// ("pCodigo, pQtd", "out pMsg").
#define VX_SOAP_OP(name, ...)                                                                                \
  vx_soap_operations_.Add(&::std::remove_reference_t<decltype(vx_soap_operations_)>::Class::name, #name \
                          __VA_OPT__(, ) __VA_ARGS__)
