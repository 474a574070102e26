/*
 * Turns a registered interface into its WSDL text and a registry into an HTML list of links to
 * those documents. A builder first walks the types reachable from the operations, grouping them by
 * namespace and giving each namespace a prefix; only then can it write schemas, messages, port
 * type, bindings and service, since these refer to types by prefix. The result is kept as text
 * pieces cut where the host address belongs, shared through a cache guarded by a mutex. Each
 * request joins the pieces with its own escaped base address, so one build serves whatever host
 * was asked.
 */
#include "platform/soap/wsdl_publisher.h"

#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/exception.h"
#include "platform/soap/registry.h"
#include "platform/soap/soap_namespaces.h"
#include "platform/xml_text.h"

namespace vx::platform::soap {
namespace {

// A built document without its service addresses: the address goes between each two parts.
using WsdlParts = std::vector<std::string>;

// Builds the WSDL of one interface. Types are published in their own namespaces, one
// schema each; arrays of built-in values, which have none, live in the interface's.
class WsdlBuilder {
 public:
  // The interface's own namespace is entered before the first Visit, so types that share it, and
  // arrays of built-ins, reuse "tns" instead of getting a numbered prefix. The builder keeps only
  // a reference, so the interface must outlive it.
  explicit WsdlBuilder(const Interface& intf) : intf_(intf) {
    prefixes_[intf.Namespace] = "tns";
    for (const Operation& op : intf.Operations) {
      Visit(op.Result);
      for (const ParamInfo& p : op.Params) Visit(p.Type);
    }
  }

  // The document split around the service addresses, which depend on the host asked.
  WsdlParts Build() {
    std::string w;
    w.reserve(4096);
    w += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    w += "<definitions xmlns=\"" + std::string(kWsdl) + "\" xmlns:wsdl=\"" + std::string(kWsdl) +
         "\" xmlns:xs=\"" + std::string(kXsdNamespace) + "\" xmlns:soap=\"" + std::string(kWsdlSoap) +
         "\" xmlns:soap12=\"" + std::string(kWsdlSoap12) +
         "\" xmlns:soapenc=\"" + std::string(kEncoding11) + "\" name=\"" + intf_.Name + "service\"";
    // Prefixes are declared on the root because type names in both the schemas and the message
    // parts use them. The map must be complete by now; nothing after the constructor adds to it.
    for (const auto& [ns, prefix] : prefixes_) w += " xmlns:" + prefix + "=\"" + Escaped(ns) + "\"";
    w += " targetNamespace=\"" + Escaped(intf_.Namespace) + "\">\n";

    // An interface that uses only built-in types has no schemas, and the types element is left out
    // altogether.
    if (!schemas_.empty()) {
      w += "  <types>\n";
      for (const auto& [ns, types] : schemas_) Schema(w, ns, types);
      w += "  </types>\n";
    }

    for (const Operation& op : intf_.Operations) {
      w += "  <message name=\"" + op.Name + "Request\">\n";
      // The request leaves out Out parameters and the response leaves out In ones, so a parameter
      // whose direction is neither appears in both messages under the same name.
      for (const ParamInfo& p : op.Params)
        if (p.Dir != ParamDir::Out) w += "    <part name=\"" + p.Name + "\" type=\"" + QName(*p.Type) + "\"/>\n";
      w += "  </message>\n";
      w += "  <message name=\"" + op.Name + "Response\">\n";
      // A null Result marks an operation that returns nothing; its response then holds just the
      // parameters that travel back, possibly none.
      if (op.Result) w += "    <part name=\"return\" type=\"" + QName(*op.Result) + "\"/>\n";
      for (const ParamInfo& p : op.Params)
        if (p.Dir != ParamDir::In) w += "    <part name=\"" + p.Name + "\" type=\"" + QName(*p.Type) + "\"/>\n";
      w += "  </message>\n";
    }

    w += "  <portType name=\"" + intf_.Name + "\">\n";
    for (const Operation& op : intf_.Operations) {
      w += "    <operation name=\"" + op.Name + "\">\n";
      w += "      <input message=\"tns:" + op.Name + "Request\"/>\n";
      w += "      <output message=\"tns:" + op.Name + "Response\"/>\n";
      w += "    </operation>\n";
    }
    w += "  </portType>\n";

    // The same operations bound twice: SOAP 1.1 and SOAP 1.2, each with its own encoding. A
    // client picks the port of the version it speaks; the service answers in the version asked.
    Binding(w, "soap", "binding", kEncoding11);
    Binding(w, "soap12", "Soap12binding", kEncoding12);

    WsdlParts parts;
    w += "  <service name=\"" + intf_.Name + "service\">\n";
    w += "    <port name=\"" + intf_.Name + "Port\" binding=\"tns:" + intf_.Name + "binding\">\n";
    w += "      <soap:address location=\"";
    // Each push ends a piece right after an open location quote, and the next piece starts with
    // the path that follows the address. For an interface IFoo the three pieces leave two gaps,
    // each followed by "/soap/IFoo". The moved-from string is assigned anew before it is used
    // again.
    parts.push_back(std::move(w));
    w = "/soap/" + intf_.Name + "\"/>\n    </port>\n";
    w += "    <port name=\"" + intf_.Name + "Soap12Port\" binding=\"tns:" + intf_.Name + "Soap12binding\">\n";
    w += "      <soap12:address location=\"";
    parts.push_back(std::move(w));
    parts.push_back("/soap/" + intf_.Name + "\"/>\n    </port>\n  </service>\n</definitions>\n");
    return parts;
  }

 private:
  // The suffix has to agree with the binding names that the ports in Build refer to, "binding" and
  // "Soap12binding"; changing one side alone leaves a port pointing at a binding that does not
  // exist.
  void Binding(std::string& w, const std::string& prefix, const std::string& suffix, std::string_view encoding) const {
    const std::string body = "<" + prefix + ":body use=\"encoded\" encodingStyle=\"" + std::string(encoding) +
                             "\" namespace=\"" + Escaped(intf_.Namespace) + "\"/>";
    w += "  <binding name=\"" + intf_.Name + suffix + "\" type=\"tns:" + intf_.Name + "\">\n";
    w += "    <" + prefix + ":binding style=\"rpc\" transport=\"" + std::string(kSoapHttpTransport) + "\"/>\n";
    for (const Operation& op : intf_.Operations) {
      w += "    <operation name=\"" + op.Name + "\">\n";
      // The action is the namespace, "#" and the operation, so Get in "urn:UFoo" gives
      // "urn:UFoo#Get". Both SOAP versions publish the same one.
      w += "      <" + prefix + ":operation soapAction=\"" + Escaped(intf_.Namespace) + "#" + op.Name +
           "\" style=\"rpc\"/>\n";
      w += "      <input>" + body + "</input>\n";
      w += "      <output>" + body + "</output>\n";
      w += "    </operation>\n";
    }
    w += "  </binding>\n";
  }

  std::string NamespaceOf(const TypeInfo& t) const { return t.Namespace.empty() ? intf_.Namespace : t.Namespace; }

  // Collects a type and, depth first, everything its members or elements refer to. Null (no
  // result) and built-ins need no schema and end the walk.
  void Visit(const TypeInfo* t) {
    if (!t || t->IsBuiltIn()) return;
    std::string ns = NamespaceOf(*t);
    auto& types = schemas_[ns];
    // Types count as the same when namespace and name match, even if their TypeInfo objects
    // differ; the first one met is published.
    for (const TypeInfo* known : types)
      if (known->Name == t->Name) return;
    // The type is recorded before its members are visited, so a class that refers to itself,
    // directly or through others, is found as known and the recursion ends.
    types.push_back(t);
    // The number is the map's size before insertion: with only "tns" present the first new
    // namespace becomes "ns1", the next "ns2".
    if (!prefixes_.count(ns)) prefixes_[ns] = "ns" + std::to_string(prefixes_.size());
    for (const MemberInfo& m : t->Members) Visit(&m.Type());
    Visit(t->Element());
  }

  // Works only for types Visit has reached: at() throws for a namespace without a prefix.
  std::string QName(const TypeInfo& t) const {
    if (t.IsBuiltIn()) return "xs:" + t.Name;
    return prefixes_.at(NamespaceOf(t)) + ":" + t.Name;
  }

  // The array type an encoded array declares for its items: "xs:int[]", "tns:ArrayOfInt[]".
  std::string ArrayType(const TypeInfo& array) const { return QName(*array.Element()) + "[]"; }

  void Schema(std::string& w, const std::string& ns, const std::vector<const TypeInfo*>& types) {
    w += "    <xs:schema targetNamespace=\"" + Escaped(ns) + "\" xmlns=\"" + Escaped(ns) + "\">\n";
    // A schema must import each foreign namespace it refers to. The set removes repeats, and the
    // schema's own namespace, which its types may well use, is taken out afterwards. The encoding
    // namespace is there from the start because array types derive from soapenc:Array.
    std::set<std::string> imports{std::string(kEncoding11)};
    for (const TypeInfo* t : types) {
      for (const MemberInfo& m : t->Members)
        if (!m.Type().IsBuiltIn()) imports.insert(NamespaceOf(m.Type()));
      if (const TypeInfo* e = t->Element(); e && !e->IsBuiltIn()) imports.insert(NamespaceOf(*e));
    }
    imports.erase(ns);
    for (const std::string& i : imports) w += "      <xs:import namespace=\"" + Escaped(i) + "\"/>\n";
    for (const TypeInfo* t : types) {
      switch (t->Kind) {
        case TypeKind::Enum:
          w += "      <xs:simpleType name=\"" + t->Name + "\">\n        <xs:restriction base=\"xs:string\">\n";
          for (const EnumItem& item : t->Identifiers) w += "          <xs:enumeration value=\"" + item.Name + "\"/>\n";
          w += "        </xs:restriction>\n      </xs:simpleType>\n";
          break;
        case TypeKind::Class:
          w += "      <xs:complexType name=\"" + t->Name + "\">\n        <xs:sequence>\n";
          for (const MemberInfo& m : t->Members) {
            const TypeInfo& mt = m.Type();
            // Classes and arrays may be absent as a whole, as a null shared_ptr travels as nil;
            // enumerations and built-in values are not announced as nillable.
            bool nillable = mt.Kind == TypeKind::Class || mt.Kind == TypeKind::Array;
            w += "          <xs:element name=\"" + m.Name + "\" type=\"" + QName(mt) + "\"" +
                 (nillable ? " nillable=\"true\"" : "") + "/>\n";
          }
          w += "        </xs:sequence>\n      </xs:complexType>\n";
          break;
        case TypeKind::Array:
          w += "      <xs:complexType name=\"" + t->Name + "\">\n        <xs:complexContent>\n";
          w += "          <xs:restriction base=\"soapenc:Array\">\n";
          w += "            <xs:sequence/>\n";
          w += "            <xs:attribute ref=\"soapenc:arrayType\" wsdl:arrayType=\"" + ArrayType(*t) + "\"/>\n";
          w += "          </xs:restriction>\n        </xs:complexContent>\n      </xs:complexType>\n";
          break;
        // Built-in kinds do not get here, since Visit keeps them out of schemas_.
        default:
          break;
      }
    }
    w += "    </xs:schema>\n";
  }

  const Interface& intf_;
  std::map<std::string, std::string> prefixes_;                  // namespace -> prefix
  std::map<std::string, std::vector<const TypeInfo*>> schemas_;  // namespace -> its types, first use first
};

// An interface never changes once added, so its WSDL is built once. The cache is keyed by
// the interface object itself (weakly, so that a registry that goes takes its interfaces
// along): interfaces of the same name in different registries are different documents.
std::mutex g_cacheMutex;
// Ordering by owner rather than by pointer keeps a key's place stable after its interface expires,
// and lets a shared_ptr be looked up without first making a weak_ptr.
std::map<std::weak_ptr<const Interface>, WsdlParts, std::owner_less<>> g_cache;

}  // namespace

// Throws when the registry has no interface of that name. The base address should come without a
// trailing slash, because the pieces that follow it begin with one.
std::string Wsdl(const Registry& registry, const std::string& interfaceName, const std::string& baseUrl) {
  auto intf = registry.Find(interfaceName);
  if (!intf) throw Exception("Interface não registrada: " + interfaceName);
  WsdlParts parts;
  {
    // The lock covers the build too, so threads asking for the same new interface build it once.
    // The pieces are copied out under it, and the joining below runs unlocked.
    std::lock_guard lock(g_cacheMutex);
    auto it = g_cache.find(intf);
    if (it == g_cache.end()) {
      // Expired entries are swept only on a miss, when the map is about to grow, so hits cost just
      // the lookup.
      std::erase_if(g_cache, [](const auto& entry) { return entry.first.expired(); });
      it = g_cache.emplace(intf, WsdlBuilder(*intf).Build()).first;
    }
    parts = it->second;
  }
  const std::string address = Escaped(baseUrl);
  std::string wsdl = parts.front();
  // Starting at 1 puts the address before every piece but the first: three pieces take it twice,
  // once per port.
  for (std::size_t i = 1; i < parts.size(); ++i) wsdl += address + parts[i];
  return wsdl;
}

std::string Wsdl(const std::string& interfaceName, const std::string& baseUrl) {
  return Wsdl(Registry::Instance(), interfaceName, baseUrl);
}

// Built afresh on each call, so interfaces registered since the last one show up. Names and
// namespaces are escaped before they enter the markup.
std::string ServiceListHtml(const Registry& registry, const std::string& baseUrl) {
  std::string base = Escaped(baseUrl);
  std::string h;
  h.reserve(2048);
  h += "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Serviços SOAP</title></head><body>\n";
  h += "<h1>Serviços SOAP</h1>\n<table border=\"1\" cellpadding=\"4\">\n";
  h += "<tr><th>Interface</th><th>Namespace</th><th>Operações</th></tr>\n";
  for (const auto& intf : registry.List()) {
    h += "<tr><td><a href=\"" + base + "/wsdl/" + Escaped(intf->Name) + "\">" + Escaped(intf->Name) + "</a></td><td>" +
         Escaped(intf->Namespace) + "</td><td>";
    for (size_t i = 0; i < intf->Operations.size(); ++i) h += (i ? ", " : "") + Escaped(intf->Operations[i].Name);
    h += "</td></tr>\n";
  }
  h += "</table>\n</body></html>\n";
  return h;
}

std::string ServiceListHtml(const std::string& baseUrl) { return ServiceListHtml(Registry::Instance(), baseUrl); }

}  // namespace vx::platform::soap
