#pragma once
// Request envelopes as SOAP clients send them, for the test interface.
#include <string>

#include "platform/soap/dispatcher.h"
#include "platform/soap/soap_test_service.h"

namespace vx::platform::soap::soaptest {

enum class Soap { V11, V12 };

inline const char* EnvNs(Soap v) {
  return v == Soap::V11 ? "http://schemas.xmlsoap.org/soap/envelope/" : "http://www.w3.org/2003/05/soap-envelope";
}
inline const char* EncNs(Soap v) {
  return v == Soap::V11 ? "http://schemas.xmlsoap.org/soap/encoding/" : "http://www.w3.org/2003/05/soap-encoding";
}
inline const char* ContentType(Soap v) {
  return v == Soap::V11 ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8";
}
inline const char* Name(Soap v) { return v == Soap::V11 ? "SOAP11" : "SOAP12"; }

// An envelope whose Body holds `body` as is; prefixes e (envelope), enc, xsi and xsd are declared.
inline std::string RawEnvelope(Soap v, const std::string& body) {
  return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<e:Envelope xmlns:e=\"") + EnvNs(v) +
         "\" xmlns:enc=\"" + EncNs(v) +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
         "<e:Body>" + body + "</e:Body></e:Envelope>";
}

// A call of `op` on the test interface with `params` as the operation element's content,
// followed in the Body by `after` (multi-ref values).
inline std::string Envelope(Soap v, const std::string& op, const std::string& params, const std::string& after = "") {
  return RawEnvelope(v, "<t:" + op + " xmlns:t=\"" + kTesteNs + "\">" + params + "</t:" + op + ">" + after);
}

inline HttpAnswer Post(Soap v, const std::string& body, const std::string& path = "/soap/ISoapTeste") {
  return Dispatch(path, ContentType(v), "", body);
}

// XPath of an answer's element: Answer("EcoInt") is the response element, Answer("EcoInt", "return") its return.
inline std::string Answer(const std::string& op, const std::string& rest = "") {
  return "/*/*/t:" + op + "Response" + (rest.empty() ? "" : "/" + rest);
}

}  // namespace vx::platform::soap::soaptest
