#include "platform/soap/registry.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <strings.h>

namespace vx::platform::soap {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void CollectNamespaces(const TypeInfo* type, std::vector<std::string>& out, std::set<const TypeInfo*>& seen) {
  if (!type || !seen.insert(type).second) return;
  if (type->Kind == TypeKind::Class || type->Kind == TypeKind::Enum) {
    if (std::find(out.begin(), out.end(), type->Namespace) == out.end()) out.push_back(type->Namespace);
    for (const MemberInfo& m : type->Members) CollectNamespaces(&m.Type(), out, seen);
  } else if (type->Kind == TypeKind::Array) {
    CollectNamespaces(type->Element(), out, seen);
  }
}

}  // namespace

namespace detail {

std::vector<ParamName> ParseParamNames(std::string_view names) {
  std::vector<ParamName> result;
  if (Trim(names).empty()) return result;
  size_t start = 0;
  while (start <= names.size()) {
    size_t comma = names.find(',', start);
    std::string_view item = Trim(names.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    ParamName p;
    if (item.size() > 4 && strncasecmp(item.data(), "out", 3) == 0 && std::isspace(static_cast<unsigned char>(item[3]))) {
      p.Out = true;
      item = Trim(item.substr(4));
    }
    if (item.empty()) throw Exception("Lista de parâmetros inválida: \"" + std::string(names) + "\"");
    p.Name = std::string(item);
    result.push_back(std::move(p));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return result;
}

void ThrowDeclarationError(const std::string& operation, const std::string& problem) {
  throw Exception("Declaração SOAP inválida da operação " + operation + ": " + problem);
}

void ThrowBadParameter(const std::string& name, const EConvertError& error) {
  std::string path = name;
  std::string reason = error.Message();
  if (auto* inner = dynamic_cast<const EValueError*>(&error)) {
    if (!inner->Path().empty()) path += (inner->Path()[0] == '[' ? "" : ".") + inner->Path();
    reason = inner->Reason();
  }
  throw EInvalidRequest("Parâmetro \"" + path + "\" inválido: " + reason);
}

}  // namespace detail

const Operation* Interface::FindOperation(std::string_view name) const {
  if (auto it = index_.find(name); it != index_.end()) return &Operations[it->second];
  for (const Operation& op : Operations)
    if (op.Name.size() == name.size() && strncasecmp(op.Name.data(), name.data(), name.size()) == 0) return &op;
  return nullptr;
}

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

void Registry::Add(Interface definition) {
  if (definition.Name.empty() || definition.Unit.empty())
    throw Exception("Interface SOAP sem nome ou unidade");
  if (!definition.Factory) throw Exception("Interface SOAP " + definition.Name + " sem fábrica");
  definition.Namespace = "urn:" + definition.Unit + "-" + definition.Name;
  definition.index_.clear();
  for (size_t i = 0; i < definition.Operations.size(); ++i) {
    Operation& op = definition.Operations[i];
    if (!op.Invoke) throw Exception("Operação SOAP " + definition.Name + "." + op.Name + " sem invocador");
    if (!definition.index_.emplace(op.Name, i).second)
      throw Exception("Operação SOAP repetida: " + definition.Name + "." + op.Name);
    op.AnswerNamespaces.clear();
    std::set<const TypeInfo*> seen;
    CollectNamespaces(op.Result, op.AnswerNamespaces, seen);
    for (const ParamInfo& p : op.Params)
      if (p.Dir != ParamDir::In) CollectNamespaces(p.Type, op.AnswerNamespaces, seen);
  }
  auto entry = std::make_shared<const Interface>(std::move(definition));
  std::unique_lock lock(mutex_);
  std::string key = Lower(entry->Name);
  if (byName_.count(key) || byNamespace_.count(entry->Namespace))
    throw Exception("Interface SOAP já registrada: " + entry->Name);
  byName_.emplace(std::move(key), entry);
  byNamespace_.emplace(entry->Namespace, entry);
  list_.push_back(std::move(entry));
}

std::shared_ptr<const Interface> Registry::Find(std::string_view name) const {
  std::string key = Lower(name);
  std::shared_lock lock(mutex_);
  auto it = byName_.find(key);
  return it == byName_.end() ? nullptr : it->second;
}

std::shared_ptr<const Interface> Registry::FindByNamespace(std::string_view ns) const {
  std::string key(ns);
  std::shared_lock lock(mutex_);
  auto it = byNamespace_.find(key);
  return it == byNamespace_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<const Interface>> Registry::List() const {
  std::shared_lock lock(mutex_);
  return list_;
}

}  // namespace vx::platform::soap
