// Resident memory of one large call: Executa (TestaComunicacao) with a body just under the
// 64 MiB limit, through the service's HTTP front in this process. Prints the resident size
// before, its peak during the call and what is still resident after it.
// Usage: bench_large_body [body MiB, default 63]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/json/json_util.h"
#include "host/registro.h"
#include "platform/soap/http_server_bridge.h"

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

std::string Request(size_t bodyBytes) {
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
      "<e:Body><ns:Executa xmlns:ns=\"urn:VXUSoapAPIIIntf-ISoapAPIIIntf\"><pAPI>TConexaoLocalAPI</pAPI>"
      "<pComando>testacomunicacao</pComando><pMetodo>POST</pMetodo><pParamIn>{&quot;INTEGER&quot;:-999999999,"
      "&quot;INT64&quot;:-99999999999999,&quot;CURRENCY&quot;:-999999999.9999,&quot;BOOLEAN&quot;:true,"
      "&quot;STRING&quot;:&quot;";
  const std::string tail =
      "&quot;,&quot;TDATETIME&quot;:&quot;25/11/2015 07:59:59&quot;}</pParamIn></ns:Executa></e:Body></e:Envelope>";
  // libxml2 takes no text node over 10 MB: the text comes in pieces under that, split by
  // comments, which the service reads as one text.
  const std::string corte = "<!---->";
  std::string body = head;
  const size_t texto = bodyBytes - head.size() - tail.size();
  while (body.size() - head.size() < texto) {
    const size_t falta = texto - (body.size() - head.size());
    if (falta > (8u << 20) + corte.size()) {
      body.append(8u << 20, 'x');
      body += corte;
    } else {
      body.append(falta, 'x');
    }
  }
  body += tail;
  return "POST /soap/ISoapAPIIIntf HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml; charset=utf-8\r\n"
         "Connection: close\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Call(int port, const std::string& request) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    for (size_t sent = 0; sent < request.size();) {
      ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    char buf[65536];
    for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  return answer;
}

}  // namespace

int main(int argc, char** argv) {
  const size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 63;
  vx::host::RegistraModulos();
  vx::platform::soap::HttpServerBridge front(0);
  front.Activate();
  Call(front.Port(), Request(4096));  // the first call's one-time costs stay out of the measure
  std::string request = Request(mib << 20);
  const long before = StatusKiB("VmRSS:");
  ResetPeak();
  std::string answer = Call(front.Port(), request);
  const long peak = StatusKiB("VmHWM:");
  request.clear();
  request.shrink_to_fit();
  const long after = StatusKiB("VmRSS:");
  const size_t at = answer.find("RETORNO");
  std::printf("body %zu MiB: %s\n", mib, answer.substr(0, 12).c_str());
  std::printf("answer: %s\n", (at == std::string::npos ? answer.substr(answer.find("\r\n\r\n") + 4 + 380, 600) : answer.substr(at, 80)).c_str());
  std::printf("resident MiB: before %.1f (with the %zu MiB request held by the client), peak %.1f (+%.1f), after %.1f\n",
              before / 1024.0, mib, peak / 1024.0, (peak - before) / 1024.0, after / 1024.0);
  front.Deactivate();
}
