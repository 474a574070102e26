/*
 * Turns one HTTP request into its response. Route goes by the method and the path without its
 * query: a POST whose path begins with soap goes to the SOAP dispatcher, a wsdl path with a
 * registered name gets that WSDL, one with an unknown name gets 404, and the rest get the service
 * list. The links in those pages start from BaseUrl. Exceptions derived from std::exception become
 * 503 or 500 answers, in the form of a SOAP fault when the request was a SOAP call.
 */
#include "platform/http/routes.h"

#include <cctype>
#include <cstring>
#include <new>

#include "platform/soap/dispatcher.h"
#include "platform/soap/registry.h"
#include "platform/soap/wsdl_publisher.h"
#include "platform/text.h"

namespace vx::platform::http {

namespace http = boost::beast::http;

namespace {

// The address clients used to reach us, for the links and the WSDL's service address.
// The Host header is taken only when it looks like a host name or address.
std::string BaseUrl(std::string_view host, const std::string& localAddr, int port) {
  bool plain = !host.empty() && host.size() <= 255;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr(".-:[]_", c)) plain = false;
  // A Host header brings its own port when it has one, so the listening port is not added.
  if (plain) return "http://" + std::string(host);
  // An address with a colon (IPv6) would need brackets in a URL, so localhost stands in for it, as
  // for an empty one.
  std::string local = localAddr.empty() || localAddr.find(':') != std::string::npos ? "localhost" : localAddr;
  return "http://" + local + ":" + std::to_string(port);
}

}  // namespace

void Reply(Response& res, http::status status, std::string body, const char* contentType) {
  res.result(status);
  res.body() = std::move(body);
  res.set(http::field::content_type, contentType);
}

// The message goes in unescaped, so it must already be valid XML text in UTF-8.
std::string InternalFault(const char* message) {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
             "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
             "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>") +
         message + "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

void Route(Request& req, Response& res, const std::string& localAddr, int port) {
  std::string_view path = View(req.target());
  path = path.substr(0, path.find('?'));
  std::string_view rel = path;
  while (!rel.empty() && rel.front() == '/') rel.remove_prefix(1);
  // Settled before the try, since the catch blocks choose the form of the error by it.
  const bool soap = req.method() == http::verb::post && StartsWithText(rel, "soap");
  try {
    if (soap) {
      // The body is moved, not copied, so req must not be relied on to hold it afterwards.
      soap::HttpAnswer answer = soap::Dispatch(std::string(path), std::string(req[http::field::content_type]),
                                               std::string(req["SOAPAction"]), std::move(req.body()));
      res.result(static_cast<unsigned>(answer.Status));
      res.body() = std::move(answer.Body);
      res.set(http::field::content_type, answer.ContentType);
      return;
    }
    const std::string base = BaseUrl(View(req[http::field::host]), localAddr, port);
    if (StartsWithText(rel, "wsdl")) {
      std::string_view rest = rel.substr(4);
      if (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
        // For /wsdl/Name/x the name is Name; a bare /wsdl or /wsdl/ falls through to the service
        // list.
        std::string name(rest.substr(0, rest.find('/')));
        if (!name.empty()) {
          if (soap::Registry::Instance().Find(name))
            Reply(res, http::status::ok, soap::Wsdl(name, base), "text/xml; charset=utf-8");
          else
            Reply(res, http::status::not_found, "Interface não registrada: " + name, "text/plain; charset=utf-8");
          return;
        }
      }
    }
    Reply(res, http::status::ok, soap::ServiceListHtml(base), "text/html; charset=utf-8");
  } catch (const std::bad_alloc&) {
    // Out of memory: the call is refused in the caller's terms, and nothing is allocated
    // beyond a short fault.
    res.body().clear();
    // Clearing alone may keep the buffer; this asks for its memory back before the fault is built.
    res.body().shrink_to_fit();
    if (soap) Reply(res, http::status::service_unavailable, InternalFault("Memória insuficiente"), "text/xml; charset=utf-8");
    else Reply(res, http::status::service_unavailable, "", "text/plain; charset=utf-8");
  } catch (const std::exception& e) {
    if (soap) Reply(res, http::status::internal_server_error, InternalFault("Erro interno"), "text/xml; charset=utf-8");
    else Reply(res, http::status::internal_server_error, std::string("Erro interno: ") + e.what(), "text/plain; charset=utf-8");
  }
}

}  // namespace vx::platform::http
