/*
 * Pairs the parameter names of a member function with its constant signature to build an
 * Operation, and later runs that operation on a request. AddOperation does the pairing and checks
 * it when a block of operations runs. Invoke then builds a CallFrame, reads the request into its
 * argument slots through the signature's marshallers, makes the call and writes the answer from
 * the same slots. Names, directions and signature entries are matched by index alone, so they must
 * stay in the same order.
 */
#include "platform/soap/operations.h"

#include "platform/text.h"

namespace vx::platform::soap {
namespace {

struct ParamName {
  std::string Name;
  bool Out = false;
};

// "pCodigo, out pMsg" -> {pCodigo}, {pMsg, out}.
std::vector<ParamName> ParseParamNames(std::string_view names) {
  std::vector<ParamName> result;
  // A blank list means no parameters, but an empty item inside a list, as in "a,,b" or "a,",
  // throws below.
  if (Trim(names).empty()) return result;
  size_t start = 0;
  for (;;) {
    size_t comma = names.find(',', start);
    std::string item = Trim(names.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    ParamName p;
    // The blank after "out" is required, so "outValor" is an ordinary name and a lone "out" is a
    // parameter of that name.
    if (item.size() > 4 && StartsWithText(item, "out") && IsBlank(item[3])) {
      p.Out = true;
      item = Trim(std::string_view(item).substr(4));
    }
    if (item.empty()) throw Exception("Lista de parâmetros inválida: \"" + std::string(names) + "\"");
    p.Name = std::move(item);
    result.push_back(std::move(p));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return result;
}

[[noreturn]] void ThrowDeclarationError(std::string_view operation, const std::string& problem) {
  throw Exception("Declaração SOAP inválida da operação " + std::string(operation) + ": " + problem);
}

[[noreturn]] void ThrowBadParameter(const std::string& name, const EConvertError& error) {
  std::string path = name;
  std::string reason = error.Message();
  // An EValueError knows where inside the parameter the fault lies: pItens with path "Qtd" gives
  // pItens.Qtd, with "[2].Qtd" it gives pItens[2].Qtd.
  if (auto* inner = dynamic_cast<const EValueError*>(&error)) {
    if (!inner->Path().empty()) path += (inner->Path()[0] == '[' ? "" : ".") + inner->Path();
    reason = inner->Reason();
  }
  throw EInvalidRequest("Parâmetro \"" + path + "\" inválido: " + reason);
}

// Rounds up to a multiple of align: 5 with align 8 gives 8, and 8 stays 8.
size_t AlignUp(size_t offset, size_t align) { return (offset + align - 1) / align * align; }

// The arguments and the result of one call, in one block: the arguments are constructed
// with the frame, the result by the call; whatever was constructed is destroyed with it.
class CallFrame {
 public:
  explicit CallFrame(const Signature& shape) : shape_(shape), args_(shape.Count) {
    // This pass and the placing pass below must compute the same offsets, or the last slots would
    // run past the block. Sizes 4 and 8, each aligned to its size, land at 0 and 8 and need 16
    // bytes.
    size_t size = 0;
    for (size_t i = 0; i < shape.Count; ++i) size = AlignUp(size, shape.Params[i]->Align) + shape.Params[i]->Size;
    if (shape.Result) size = AlignUp(size, shape.Result->Align) + shape.Result->Size;
    // The division rounds down, so the extra unit covers the remainder.
    block_.resize(size / sizeof(std::max_align_t) + 1);
    auto* base = reinterpret_cast<unsigned char*>(block_.data());
    size_t offset = 0;
    for (size_t i = 0; i < shape.Count; ++i) {
      offset = AlignUp(offset, shape.Params[i]->Align);
      args_[i] = base + offset;
      shape.Params[i]->Construct(args_[i]);
      ++constructed_;
      offset += shape.Params[i]->Size;
    }
    if (shape.Result) result_ = base + AlignUp(offset, shape.Result->Align);
  }
  ~CallFrame() {
    // When the method throws, the result slot is still raw memory and must not be destroyed.
    if (resultMade_) shape_.Result->Destroy(result_);
    for (size_t i = constructed_; i-- > 0;) shape_.Params[i]->Destroy(args_[i]);
  }
  CallFrame(const CallFrame&) = delete;
  CallFrame& operator=(const CallFrame&) = delete;

  void* Arg(size_t i) const { return args_[i]; }
  void* const* Args() const { return args_.data(); }
  void* Result() const { return result_; }
  void ResultMade() { resultMade_ = shape_.Result != nullptr; }

 private:
  const Signature& shape_;
  std::vector<std::max_align_t> block_;
  std::vector<void*> args_;
  size_t constructed_ = 0;
  void* result_ = nullptr;
  bool resultMade_ = false;
};

}  // namespace

namespace detail {

void AddOperation(std::vector<Operation>& list, std::string_view name, std::string_view parameterNames,
                  const Signature& signature, const void* method) {
  std::vector<ParamName> parsed = ParseParamNames(parameterNames);
  // Checked before anything is indexed: the loop here and Invoke both use one index for names and
  // signature entries.
  if (parsed.size() != signature.Count)
    ThrowDeclarationError(name, std::to_string(parsed.size()) + " nome(s) de parâmetro para " +
                                    std::to_string(signature.Count) + " parâmetro(s)");
  Operation op;
  op.Name = std::string(name);
  op.Params.reserve(parsed.size());
  for (size_t i = 0; i < parsed.size(); ++i) {
    if (parsed[i].Out && !signature.Var[i])
      ThrowDeclarationError(name, "o parâmetro de saída " + parsed[i].Name + " precisa ser uma referência não constante");
    ParamDir dir = parsed[i].Out ? ParamDir::Out : signature.Var[i] ? ParamDir::Var : ParamDir::In;
    op.Params.push_back(ParamInfo{std::move(parsed[i].Name), dir, &signature.Params[i]->Type()});
  }
  if (signature.Result) op.Result = &signature.Result->Type();
  op.Shape = &signature;
  // The thunk copies the same number of bytes back into a pointer of the exact type; MakeSignature
  // asserts that they fit.
  std::memcpy(op.Method.Bytes, method, signature.MethodSize);
  list.push_back(std::move(op));
}

}  // namespace detail

std::vector<Value> Operation::Invoke(void* object, Value& request) const {
  const Signature& shape = *Shape;
  CallFrame frame(shape);
  for (size_t i = 0; i < shape.Count; ++i) {
    const ParamInfo& param = Params[i];
    // An out parameter enters the call with its type's default, even when the request sent a value
    // for it.
    if (param.Dir == ParamDir::Out) continue;
    Value* value = request.Find(param.Name);
    if (!value) continue;  // a missing parameter keeps its type's default
    try {
      shape.Params[i]->Read(frame.Arg(i), *value);
    } catch (const EConvertError& e) {
      ThrowBadParameter(param.Name, e);
    }
  }
  // Outside the try on purpose: a conversion error thrown by the method itself is not reported as
  // a bad parameter.
  shape.Call(Method, object, frame.Args(), frame.Result());
  frame.ResultMade();
  std::vector<Value> answer;
  answer.reserve(1 + shape.Count);
  if (shape.Result) answer.push_back(shape.Result->Write(frame.Result()));
  for (size_t i = 0; i < shape.Count; ++i)
    if (shape.Var[i]) answer.push_back(shape.Params[i]->Write(frame.Arg(i)));
  return answer;
}

}  // namespace vx::platform::soap
