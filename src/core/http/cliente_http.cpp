#include "core/http/cliente_http.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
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

// What the TLS layer says of a failed exchange, after the library's kind of error: the
// reason OpenSSL gave for refusing the peer's certificate, a name that the certificate does
// not carry, or a handshake that did not end in time.
std::string MotivoTls(httplib::Error pErro, const httplib::Client& pCliente, std::chrono::steady_clock::duration pGasto,
                      std::chrono::milliseconds pLimite) {
  if (pErro == httplib::Error::SSLServerVerification) {
    const long v = pCliente.get_openssl_verify_result();
    if (v != X509_V_OK) return X509_verify_cert_error_string(v);
    return "o certificado do servidor não é do nome ou endereço pedido";
  }
  if (pErro == httplib::Error::SSLConnection && pLimite.count() > 0 && pGasto >= pLimite)
    return "o servidor não concluiu o handshake TLS em " +
           std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(pLimite).count()) + " ms";
  if (pErro == httplib::Error::SSLConnection) return "o handshake TLS falhou";
  return {};
}

// One thread for the total deadline of every request in flight: past its deadline a request's
// connection is shut from here, which ends it. Per-read limits alone would let a peer that
// answers drop by drop hold the caller for ever.
class TPrazosHttp {
 public:
  static TPrazosHttp& Instancia() {
    // Never destroyed: a request may still be in flight on another thread at exit.
    static TPrazosHttp* p = new TPrazosHttp;
    return *p;
  }
  // 0 when the request's group is ended: it is not to be sent.
  uint64_t Inclui(std::chrono::steady_clock::time_point pPrazo, httplib::Client* pCliente, int pGrupo) {
    std::lock_guard lock(m_);
    if (pGrupo != 0 && encerrados_.count(pGrupo)) return 0;
    if (!fio_.joinable()) fio_ = std::thread([this] { Vigia(); });
    const uint64_t id = ++ultimo_;
    prazos_.emplace(id, TPrazo{pPrazo, pCliente, pGrupo});
    cv_.notify_all();
    return id;
  }
  void Encerra(int pGrupo, bool pEncerra) {
    std::lock_guard lock(m_);
    if (pEncerra) encerrados_.insert(pGrupo);
    else encerrados_.erase(pGrupo);
    cv_.notify_all();
  }
  // Once it returns, the client is not touched from here any more.
  void Retira(uint64_t pId) {
    std::lock_guard lock(m_);
    prazos_.erase(pId);
  }

 private:
  struct TPrazo {
    std::chrono::steady_clock::time_point Quando;
    httplib::Client* Cliente;
    int Grupo;
  };
  // A request of an ended group is stopped again at this pace until it returns: one stopped
  // before its connection was made would otherwise go on.
  static constexpr std::chrono::milliseconds kReencerra{50};
  void Vigia() {
    std::unique_lock lock(m_);
    for (;;) {
      auto proximo = std::chrono::steady_clock::time_point::max();
      const auto agora = std::chrono::steady_clock::now();
      // Under the lock: Retira cannot return, nor the client go, while it is being stopped.
      for (auto i = prazos_.begin(); i != prazos_.end();) {
        if (i->second.Quando <= agora) {
          i->second.Cliente->stop();
          i = prazos_.erase(i);
        } else if (i->second.Grupo != 0 && encerrados_.count(i->second.Grupo)) {
          i->second.Cliente->stop();
          proximo = std::min(proximo, agora + kReencerra);
          ++i;
        } else {
          proximo = std::min(proximo, i->second.Quando);
          ++i;
        }
      }
      if (proximo == std::chrono::steady_clock::time_point::max()) cv_.wait(lock);
      else cv_.wait_until(lock, proximo);
    }
  }
  std::mutex m_;
  std::condition_variable cv_;
  std::map<uint64_t, TPrazo> prazos_;
  std::set<int> encerrados_;
  uint64_t ultimo_ = 0;
  std::thread fio_;
};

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

  httplib::Response resposta;
  httplib::Error erro = httplib::Error::Success;
  const auto inicio = std::chrono::steady_clock::now();
  bool enviado = false;
  if (pPedido.Total.count() > 0 || pPedido.Grupo != 0) {
    auto& prazos = TPrazosHttp::Instancia();
    const auto prazo = pPedido.Total.count() > 0 ? inicio + pPedido.Total : std::chrono::steady_clock::time_point::max();
    const auto chave = prazos.Inclui(prazo, &cliente, pPedido.Grupo);
    if (chave == 0) throw EHttpTransporte(THttpFalha::hfCancelada, httplib::to_string(httplib::Error::Canceled));
    try {
      enviado = cliente.send(pedido, resposta, erro);
    } catch (...) {
      prazos.Retira(chave);
      throw;
    }
    prazos.Retira(chave);
  } else {
    enviado = cliente.send(pedido, resposta, erro);
  }
  if (!enviado) {
    std::string mensagem = httplib::to_string(erro);
    const std::string motivo = MotivoTls(erro, cliente, std::chrono::steady_clock::now() - inicio,
                                         pPedido.Leitura);
    if (!motivo.empty()) mensagem += ": " + motivo;
    throw EHttpTransporte(FalhaDe(erro), mensagem);
  }
  return TRespostaHttp{resposta.status, std::move(resposta.body)};
}

void EncerraGrupoHttp(int pGrupo, bool pEncerra) {
  if (pGrupo != 0) TPrazosHttp::Instancia().Encerra(pGrupo, pEncerra);
}

}  // namespace vx::core
