#pragma once
// Where a request read in full goes:
//   POST "soap*"        -> the SOAP dispatcher
//   any method "wsdl*"  -> the WSDL of the interface named after "wsdl/" (the service
//                          list when none is named; 404 for an unknown one)
//   anything else       -> the HTML service list
// Promise to the session: Route always leaves an answer in `res` and throws nothing; a call
// that runs out of memory is answered 503 with a short fault.
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <string>
#include <string_view>

namespace vx::platform::http {

using Request = boost::beast::http::request<boost::beast::http::string_body>;
using Response = boost::beast::http::response<boost::beast::http::string_body>;

inline std::string_view View(boost::beast::string_view s) { return {s.data(), s.size()}; }

void Reply(Response& res, boost::beast::http::status status, std::string body, const char* contentType);
// The fault for a failure that happens outside the dispatcher (it answers its own).
std::string InternalFault(const char* message);
void Route(Request& req, Response& res, const std::string& localAddr, int port);

}  // namespace vx::platform::http
