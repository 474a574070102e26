/*
 * Builds two complete HTTP 503 responses, each carrying a SOAP fault, as strings kept for the life
 * of the process. Each is assembled on the first call of its function, so only that call
 * allocates.
 */
#include "platform/http/answers.h"

#include "platform/soap/call_memory.h"

namespace vx::platform::http {

const std::string& OutOfMemoryAnswer() {
  static const std::string answer = [] {
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/"
        "soap/envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>"
        "Memória insuficiente</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // Content-Length counts bytes: the "ó" of the fault text takes two in UTF-8, and size() counts
    // both.
    return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/xml; charset=utf-8\r\nConnection: close\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
  }();
  return answer;
}

const std::string& StoppingAnswer() {
  static const std::string answer = [] {
    // soap::kServiceStopping enters the XML unescaped, so it must hold no "<" or "&".
    const std::string body =
        std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/"
        "soap/envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>") +
        soap::kServiceStopping + "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/xml; charset=utf-8\r\nConnection: close\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
  }();
  return answer;
}

}  // namespace vx::platform::http
