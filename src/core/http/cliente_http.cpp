#include "core/http/cliente_http.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/exception.h"

namespace vx::core {
namespace {

std::pair<time_t, time_t> Prazo(std::chrono::milliseconds pPrazo) {
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(pPrazo);
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(pPrazo - s);
  return {static_cast<time_t>(s.count()), static_cast<time_t>(us.count())};
}

THttpFalha FalhaDe(httplib::Error pErro) {
  switch (pErro) {
    case httplib::Error::Connection: return THttpFalha::hfConexao;
    case httplib::Error::ConnectionTimeout: return THttpFalha::hfTempoConexao;
    case httplib::Error::Read: return THttpFalha::hfLeitura;
    case httplib::Error::Write: return THttpFalha::hfEscrita;
    case httplib::Error::Canceled: return THttpFalha::hfCancelada;
    case httplib::Error::SSLConnection:
    case httplib::Error::SSLLoadingCerts:
    case httplib::Error::SSLServerVerification: return THttpFalha::hfTls;
    default: return THttpFalha::hfOutra;
  }
}

}  // namespace

bool DivideUrlHttp(const std::string& pUrl, TUrlHttp& pPartes) {
  const size_t esquema = pUrl.find("://");
  if (esquema == std::string::npos) return false;
  std::string nome = pUrl.substr(0, esquema);
  for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (nome != "http" && nome != "https") return false;
  const size_t barra = pUrl.find('/', esquema + 3);
  pPartes.Base = barra == std::string::npos ? pUrl : pUrl.substr(0, barra);
  pPartes.Caminho = barra == std::string::npos ? "/" : pUrl.substr(barra);
  return pPartes.Base.size() > esquema + 3;
}

TRespostaHttp ExecutaHttp(const TPedidoHttp& pPedido) {
  TUrlHttp url;
  if (!DivideUrlHttp(pPedido.Url, url)) throw platform::Exception("Endereço inválido: " + pPedido.Url);
  httplib::Client cliente(url.Base);
  if (!cliente.is_valid()) throw platform::Exception("Endereço inválido: " + pPedido.Url);
  cliente.set_connection_timeout(Prazo(pPedido.Conexao).first, Prazo(pPedido.Conexao).second);
  cliente.set_read_timeout(Prazo(pPedido.Leitura).first, Prazo(pPedido.Leitura).second);
  cliente.set_write_timeout(Prazo(pPedido.Leitura).first, Prazo(pPedido.Leitura).second);
  cliente.set_follow_location(pPedido.SegueRedirecionamento);
  if (!pPedido.Usuario.empty()) cliente.set_basic_auth(pPedido.Usuario, pPedido.Senha);
  else if (!pPedido.TokenBearer.empty()) cliente.set_bearer_token_auth(pPedido.TokenBearer);
  if (!pPedido.ProxyHost.empty()) {
    cliente.set_proxy(pPedido.ProxyHost, pPedido.ProxyPorta);
    if (!pPedido.ProxyUsuario.empty()) cliente.set_proxy_basic_auth(pPedido.ProxyUsuario, pPedido.ProxySenha);
  }
  // The peer is verified against the machine's trusted authorities: the library's TLS context
  // takes OpenSSL's default paths when it is given no store of its own.
  cliente.enable_server_certificate_verification(true);

  httplib::Request pedido;
  pedido.method = pPedido.Metodo;
  pedido.path = url.Caminho;
  if (pPedido.Metodo != "GET") {
    pedido.body = pPedido.Corpo;
    if (!pPedido.ContentType.empty()) pedido.set_header("Content-Type", pPedido.ContentType);
  }
  if (pPedido.Receptor)
    pedido.content_receiver = [&](const char* pDados, size_t pTamanho, uint64_t, uint64_t) {
      return pPedido.Receptor(pDados, pTamanho);
    };

  // The per-read limits alone would let a peer that answers drop by drop hold the caller for
  // ever: past the total the connection is shut from here, which ends the request.
  std::mutex m;
  std::condition_variable cv;
  bool terminado = false;
  std::thread vigia;
  if (pPedido.Total.count() > 0)
    vigia = std::thread([&] {
      std::unique_lock lock(m);
      if (!cv.wait_for(lock, pPedido.Total, [&] { return terminado; })) cliente.stop();
    });
  httplib::Response resposta;
  httplib::Error erro = httplib::Error::Success;
  const bool enviado = cliente.send(pedido, resposta, erro);
  if (vigia.joinable()) {
    {
      std::lock_guard lock(m);
      terminado = true;
    }
    cv.notify_all();
    vigia.join();
  }
  if (!enviado) throw EHttpTransporte(FalhaDe(erro), httplib::to_string(erro));
  return TRespostaHttp{resposta.status, std::move(resposta.body)};
}

}  // namespace vx::core
