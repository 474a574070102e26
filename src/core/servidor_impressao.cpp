#include "core/servidor_impressao.h"

#include <cups/cups.h>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace vx::core {

namespace {

using Relogio = std::chrono::steady_clock;

// Why a connection to the server fails, asked again without the library, whose errno is
// not kept: ECONNREFUSED, ETIMEDOUT or the error the attempt ends with.
int ErroAoConectar(const char* pServidor, int pPorta) {
  addrinfo dica{};
  dica.ai_family = AF_UNSPEC;
  dica.ai_socktype = SOCK_STREAM;
  addrinfo* enderecos = nullptr;
  if (getaddrinfo(pServidor, std::to_string(pPorta).c_str(), &dica, &enderecos) != 0 || !enderecos)
    return EHOSTUNREACH;
  int erro = ETIMEDOUT;
  const int s = socket(enderecos->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s >= 0) {
    if (connect(s, enderecos->ai_addr, enderecos->ai_addrlen) == 0) {
      erro = 0;
    } else if (errno != EINPROGRESS) {
      erro = errno;
    } else {
      pollfd p{s, POLLOUT, 0};
      if (poll(&p, 1, kEsperaServidorImpressao * 1000) > 0) {
        socklen_t tam = sizeof erro;
        getsockopt(s, SOL_SOCKET, SO_ERROR, &erro, &tam);
      }
    }
    close(s);
  }
  freeaddrinfo(enderecos);
  return erro;
}

}  // namespace

TConexaoImpressao::TConexaoImpressao() {
  cupsSetServer(nullptr);  // read CUPS_SERVER and client.conf again
  const char* servidor = cupsServer();
  const int porta = ippPort();
  FServidor = std::string(servidor ? servidor : "") + ":" + std::to_string(porta);
  const auto inicio = Relogio::now();
  FHttp = httpConnect2(servidor, porta, nullptr, AF_UNSPEC, cupsEncryption(), 1, kEsperaServidorImpressao * 1000,
                       nullptr);
  if (!FHttp) {
    const bool esgotou = Relogio::now() - inicio >= std::chrono::seconds(kEsperaServidorImpressao) -
                                                        std::chrono::milliseconds(200);
    FErroConexao = esgotou ? ETIMEDOUT : ErroAoConectar(servidor, porta);
    return;
  }
  // Returning 0 from the call-back ends the exchange that waited too long.
  httpSetTimeout(FHttp, kEsperaServidorImpressao, &TConexaoImpressao::AoEsgotar, this);
}

TConexaoImpressao::~TConexaoImpressao() {
  if (FHttp) httpClose(FHttp);
}

int TConexaoImpressao::AoEsgotar(_http_s* pHttp, void* pDados) {
  auto* eu = static_cast<TConexaoImpressao*>(pDados);
  eu->FEsgotou = true;
  // The server stopped answering: later exchanges on the connection (the library asks more
  // than once, reconnecting) give up at once instead of waiting the bound again.
  httpSetTimeout(pHttp, 0.05, &TConexaoImpressao::AoEsgotar, pDados);
  httpShutdown(pHttp);
  return 0;
}

std::string TConexaoImpressao::Falha() const {
  const std::string esgotou =
      "servidor de impressão não respondeu em " + std::to_string(kEsperaServidorImpressao) + " s";
  if (!FHttp) {
    if (FErroConexao == ECONNREFUSED) return "conexão recusada por " + FServidor;
    if (FErroConexao == ETIMEDOUT || FErroConexao == 0) return esgotou;
    return "servidor de impressão " + FServidor + " inacessível: " + std::strerror(FErroConexao);
  }
  if (FEsgotou) return esgotou;
  if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    const char* texto = cupsLastErrorString();
    return texto && *texto ? texto : "erro do servidor de impressão";
  }
  return "";
}

}  // namespace vx::core
