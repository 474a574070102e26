/*
 * Holds the vocabulary URIs as compile-time string views over literals. XML compares namespace
 * names character by character, so a changed letter or trailing slash makes a different namespace.
 */
#pragma once
// Namespaces of the SOAP, XML Schema and WSDL vocabularies.
#include <string_view>

namespace vx::platform::soap {

inline constexpr std::string_view kEnvelope11 = "http://schemas.xmlsoap.org/soap/envelope/";
// The 1.2 names carry no trailing slash, unlike the 1.1 ones.
inline constexpr std::string_view kEnvelope12 = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr std::string_view kEncoding11 = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr std::string_view kEncoding12 = "http://www.w3.org/2003/05/soap-encoding";
// Every XML Schema instance namespace a peer may still use.
inline constexpr std::string_view kXsi2001 = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view kXsi2000 = "http://www.w3.org/2000/10/XMLSchema-instance";
inline constexpr std::string_view kXsi1999 = "http://www.w3.org/1999/XMLSchema-instance";
inline constexpr std::string_view kWsdl = "http://schemas.xmlsoap.org/wsdl/";
inline constexpr std::string_view kWsdlSoap = "http://schemas.xmlsoap.org/wsdl/soap/";
inline constexpr std::string_view kWsdlSoap12 = "http://schemas.xmlsoap.org/wsdl/soap12/";
// An identifier rather than a vocabulary: it is the transport value of a WSDL SOAP binding that
// runs over HTTP.
inline constexpr std::string_view kSoapHttpTransport = "http://schemas.xmlsoap.org/soap/http";

}  // namespace vx::platform::soap
