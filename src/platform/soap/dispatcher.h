#pragma once
// The SOAP dispatcher: decodes an rpc/encoded envelope (SOAP 1.1 or 1.2), finds the
// registered interface and operation, calls it on the interface's implementation object
// and encodes the answer in the request's SOAP version. Every failure, from malformed XML
// to an error raised by the service, comes back as a SOAP fault carrying its message;
// nothing escapes to the caller. Safe to call from many threads at once.
#include <string>

namespace vx::platform::soap {

struct HttpAnswer {
  int Status = 200;
  std::string ContentType;
  std::string Body;
};

class Registry;

// path: the request path ("/soap/IConexaoLocalAPI" or "/soap"); the interface is found
// among the registry's by the body element's namespace, else by the path's last segment,
// else by the SOAP action (the SOAPAction header, or the "action" parameter of a SOAP 1.2
// content type). The body is taken and let go as soon as it is parsed: a caller that moves
// it in holds no copy of a large request while the call runs.
HttpAnswer Dispatch(const Registry& registry, const std::string& path, const std::string& contentType,
                    const std::string& soapAction, std::string body);
// The same with the process-wide registry.
HttpAnswer Dispatch(const std::string& path, const std::string& contentType, const std::string& soapAction,
                    std::string body);

// For a thread that will serve calls, as it starts: what the dispatcher keeps per thread is
// set up now, while memory is there.
void PrepareCallThread();
// What another module keeps per thread for a call (a cache, a buffer) is set up by a function
// given here, which PrepareCallThread runs as well. Given at start, before the server's
// threads run; the same function given again is kept once. Throws when more than a few are given.
void AlsoPrepareCallThread(void (*prepare)());

}  // namespace vx::platform::soap
