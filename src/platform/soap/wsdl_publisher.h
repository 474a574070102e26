#pragma once
// The WSDL publisher: one rpc/encoded WSDL 1.1 document per registered interface, with a
// SOAP 1.1 and a SOAP 1.2 binding and a port for each, and
// the HTML page that lists every interface with a link to its WSDL.
#include <string>

namespace vx::platform::soap {

class Registry;

// The WSDL of the registry's interface of that name (case is ignored); the service's
// address (the same for both ports) is baseUrl + "/soap/" + the interface's name. Throws Exception when no
// interface has it.
std::string Wsdl(const Registry& registry, const std::string& interfaceName, const std::string& baseUrl);
// The same with the process-wide registry.
std::string Wsdl(const std::string& interfaceName, const std::string& baseUrl);

// The service list: every interface of the registry in registration order, its
// namespace, its operations and a link to baseUrl + "/wsdl/" + its name.
std::string ServiceListHtml(const Registry& registry, const std::string& baseUrl);
// The same with the process-wide registry.
std::string ServiceListHtml(const std::string& baseUrl);

}  // namespace vx::platform::soap
