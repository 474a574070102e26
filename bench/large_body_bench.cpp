// Resident memory of large calls through the service's HTTP front in this process, per kind
// of request: Executa (TestaComunicacao) with a text just under the body limit, an envelope
// with as many nodes as the look before the parse lets through, one with an attribute flood,
// and eight of the first two at once. Prints, per kind, the resident size before (the
// requests already built by the client), its peak during the calls and what stays after.
// Usage: bench_large_body [body MiB, default just under the limit]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/json/json_util.h"
#include "host/registro.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/xml_guard.h"

namespace {

long StatusKiB(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
  return -1;
}

// The peak is reset so that it measures the call alone (Linux 4.0 and later).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<e:Body><ns:Executa xmlns:ns=\"urn:VXUSoapAPIIIntf-ISoapAPIIIntf\"><pAPI>TConexaoLocalAPI</pAPI>"
    "<pComando>testacomunicacao</pComando><pMetodo>POST</pMetodo><pParamIn>";
const std::string kTail = "</pParamIn></ns:Executa></e:Body></e:Envelope>";

std::string Http(const std::string& body) {
  return "POST /soap/ISoapAPIIIntf HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml; charset=utf-8\r\n"
         "Connection: close\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A JSON text of about `bodyBytes`. libxml2 takes no text node over 10 MB: the text comes in
// pieces under that, split by comments, which the service reads as one text.
std::string TextRequest(size_t bodyBytes) {
  const std::string open =
      "{&quot;INTEGER&quot;:-999999999,&quot;INT64&quot;:-99999999999999,&quot;CURRENCY&quot;:-999999999.9999,"
      "&quot;BOOLEAN&quot;:true,&quot;STRING&quot;:&quot;";
  const std::string close = "&quot;,&quot;TDATETIME&quot;:&quot;25/11/2015 07:59:59&quot;}";
  const std::string corte = "<!---->";
  std::string body = kHead + open;
  const size_t texto = bodyBytes - body.size() - close.size() - kTail.size();
  const size_t start = body.size();
  while (body.size() - start < texto) {
    const size_t falta = texto - (body.size() - start);
    if (falta > (8u << 20) + corte.size()) {
      body.append(8u << 20, 'x');
      body += corte;
    } else {
      body.append(falta, 'x');
    }
  }
  return Http(body + close + kTail);
}

// `nodes` empty elements in the parameter.
std::string NodeRequest(size_t nodes) {
  std::string body = kHead;
  for (size_t i = 0; i < nodes; ++i) body += "<i/>";
  return Http(body + kTail);
}

std::string AttributeRequest(size_t attributes) {
  std::string body = kHead + "<i";
  for (size_t i = 0; i < attributes; ++i) body += " a" + std::to_string(i) + "=\"1\"";
  return Http(body + "/>" + kTail);
}

// The answer's status line; the rest is read and dropped as it comes.
std::string Call(int port, const std::string& request) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string status;
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    for (size_t sent = 0; sent < request.size();) {
      ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    char buf[65536];
    for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;)
      if (status.empty()) status.assign(buf, std::min<size_t>(static_cast<size_t>(n), 12));
  }
  close(fd);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using vx::platform::soap::HttpServerBridge;
  const size_t body = argc > 1 ? std::strtoul(argv[1], nullptr, 10) << 20 : HttpServerBridge::kMaxBody - 4096;
  vx::host::RegistraModulos();
  HttpServerBridge front(0);
  front.Activate();
  Call(front.Port(), TextRequest(4096));  // the first call's one-time costs stay out of the measure
  struct Kind {
    const char* name;
    std::string request;
    int copies;
  };
  const size_t nodes = vx::platform::XmlLimits{}.Nodes - 100;
  std::vector<Kind> kinds;
  kinds.push_back({"text just under the body limit", TextRequest(body), 1});
  kinds.push_back({"nodes just under the node limit", NodeRequest(nodes), 1});
  kinds.push_back({"120,000 attributes on one element", AttributeRequest(120000), 1});
  kinds.push_back({"8 texts just under the body limit at once", TextRequest(body), 8});
  kinds.push_back({"8 node floods just under the limit at once", NodeRequest(nodes), 8});
  std::printf("memory budget %zu MiB, body limit %zu MiB\n", HttpServerBridge::kMemoryBudget >> 20,
              HttpServerBridge::kMaxBody >> 20);
  for (Kind& k : kinds) {
    const long before = StatusKiB("VmRSS:");
    ResetPeak();
    std::vector<std::string> statuses(static_cast<size_t>(k.copies));
    std::vector<std::thread> clients;
    for (int i = 0; i < k.copies; ++i)
      clients.emplace_back([&, i] { statuses[static_cast<size_t>(i)] = Call(front.Port(), k.request); });
    for (auto& t : clients) t.join();
    const long peak = StatusKiB("VmHWM:");
    const long after = StatusKiB("VmRSS:");
    std::string all;
    for (const auto& st : statuses) all += (all.empty() ? "" : ",") + st.substr(9, 3);
    std::printf("%-45s %5.1f MiB body: status %s; resident MiB before %.1f, peak %.1f (+%.1f), after %.1f\n", k.name,
                static_cast<double>(k.request.size()) / (1 << 20), all.c_str(), before / 1024.0, peak / 1024.0,
                (peak - before) / 1024.0, after / 1024.0);
    k.request.clear();
    k.request.shrink_to_fit();
  }
  front.Deactivate();
}
