/*
 * Keeps the registered interfaces and finds them by name or namespace. Add completes a definition,
 * with its namespace, operation index and answer namespaces, before it takes the lock; from then
 * on the entry is shared as const, so readers need the lock only to fetch the pointer. The two
 * maps and the list hold the same entries and change together.
 */
#include "platform/soap/registry.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "platform/text.h"

namespace vx::platform::soap {
namespace {

void CollectNamespaces(const TypeInfo* type, std::vector<std::string>& out, std::set<const TypeInfo*>& seen) {
  // The seen set ends the recursion for a class that reaches itself through its members; a null
  // type is a procedure's result.
  if (!type || !seen.insert(type).second) return;
  if (type->Kind == TypeKind::Class || type->Kind == TypeKind::Enum) {
    if (std::find(out.begin(), out.end(), type->Namespace) == out.end()) out.push_back(type->Namespace);
    for (const MemberInfo& m : type->Members) CollectNamespaces(&m.Type(), out, seen);
  } else if (type->Kind == TypeKind::Array) {
    CollectNamespaces(type->Element(), out, seen);
  }
}

}  // namespace

const Operation* Interface::FindOperation(std::string_view name) const {
  if (auto it = index_.find(name); it != index_.end()) return &Operations[it->second];
  // Names differing only in case may coexist, as the index compares exactly; the first declared
  // then wins here.
  for (const Operation& op : Operations)
    if (SameText(op.Name, name)) return &op;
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
    if (!op.Shape) throw Exception("Operação SOAP " + definition.Name + "." + op.Name + " sem invocador");
    // The index holds positions, not pointers, so it stays right when the definition is moved
    // below.
    if (!definition.index_.emplace(op.Name, i).second)
      throw Exception("Operação SOAP repetida: " + definition.Name + "." + op.Name);
    op.AnswerNamespaces.clear();
    std::set<const TypeInfo*> seen;
    CollectNamespaces(op.Result, op.AnswerNamespaces, seen);
    // In parameters are left out because they never travel in the answer.
    for (const ParamInfo& p : op.Params)
      if (p.Dir != ParamDir::In) CollectNamespaces(p.Type, op.AnswerNamespaces, seen);
  }
  auto entry = std::make_shared<const Interface>(std::move(definition));
  std::unique_lock lock(mutex_);
  std::string key = LowerAscii(entry->Name);
  // Both maps are tested before either is changed, under one exclusive lock, so a refused
  // interface leaves no trace.
  if (byName_.count(key) || byNamespace_.count(entry->Namespace))
    throw Exception("Interface SOAP já registrada: " + entry->Name);
  byName_.emplace(std::move(key), entry);
  byNamespace_.emplace(entry->Namespace, entry);
  list_.push_back(std::move(entry));
}

std::shared_ptr<const Interface> Registry::Find(std::string_view name) const {
  std::string key = LowerAscii(name);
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
