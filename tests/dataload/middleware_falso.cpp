/*
 * Runs a small HTTP server on a loopback port that gives scripted replies or scripted faults, and
 * builds the paged, zipped answers of a table query. One thread (Aceita) waits on the listening
 * socket and starts a thread per connection, which reads one request, has Resposta record it and
 * pick the reply, then sends, cuts or withholds it. Scripts, recorded requests, open descriptors
 * and flags are shared under trava_. While the server runs, other threads change the listening
 * socket only by setting a flag and writing a byte to the pipe; Recusa and Reabre then wait on
 * mudou_.
 */
#include "dataload/middleware_falso.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <regex>
#include <stdexcept>

#include "support/test_support.h"

namespace vx::test {

namespace {

// Each root ends in its slash, so the path left after removing it has none in front and matches
// the scripted keys.
constexpr const char* kRaizesFalsas[] = {"/vx/", "/datasnap/rest/"};
// A request's headers and body are read within this; a client that sends less is dropped.
constexpr int kLimiteLeituraMs = 30000;

std::string Minusculas(std::string t) {
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return t;
}

// Reads what arrived into pDados; false when the peer closed, failed or went quiet.
bool LeMais(int pConexao, std::string& pDados) {
  pollfd p{pConexao, POLLIN, 0};
  if (::poll(&p, 1, kLimiteLeituraMs) <= 0) return false;
  char bloco[16384];
  const ssize_t n = ::recv(pConexao, bloco, sizeof bloco, 0);
  if (n <= 0) return false;
  pDados.append(bloco, static_cast<size_t>(n));
  return true;
}

void Envia(int pConexao, const std::string& pDados) {
  for (size_t enviado = 0; enviado < pDados.size();) {
    // send may take only part of the data, so the loop carries on from there. MSG_NOSIGNAL makes a
    // client that has left an error here instead of a SIGPIPE that would end the test process.
    const ssize_t n = ::send(pConexao, pDados.data() + enviado, pDados.size() - enviado, MSG_NOSIGNAL);
    if (n <= 0) return;
    enviado += static_cast<size_t>(n);
  }
}

// One request of the connection: false when none could be read whole.
bool LePedido(int pConexao, PedidoRecebido& pPedido) {
  std::string dados;
  size_t fim;
  while ((fim = dados.find("\r\n\r\n")) == std::string::npos)
    if (!LeMais(pConexao, dados)) return false;
  const std::string cabecalho = dados.substr(0, fim);
  std::string corpo = dados.substr(fim + 4);
  const size_t linha = cabecalho.find("\r\n");
  const std::string inicio = cabecalho.substr(0, linha);
  // The path lies between the first and the last space: "POST /vx/A HTTP/1.1" gives a=4 and b=10,
  // so "/vx/A". Fewer than two spaces is refused.
  const size_t a = inicio.find(' '), b = inicio.rfind(' ');
  if (a == std::string::npos || b <= a) return false;
  pPedido.Caminho = inicio.substr(a + 1, b - a - 1);
  size_t tamanho = 0;
  for (size_t p = linha; p != std::string::npos && p < cabecalho.size();) {
    const size_t q = cabecalho.find("\r\n", p + 2);
    const std::string campo = cabecalho.substr(p + 2, q == std::string::npos ? std::string::npos : q - p - 2);
    p = q;
    const size_t dois = campo.find(':');
    if (dois == std::string::npos) continue;
    std::string valor = campo.substr(dois + 1);
    valor.erase(0, valor.find_first_not_of(' '));
    pPedido.Cabecalhos.emplace(campo.substr(0, dois), valor);
    if (Minusculas(campo.substr(0, dois)) == "content-length") tamanho = std::stoul(valor);
  }
  while (corpo.size() < tamanho)
    if (!LeMais(pConexao, corpo)) return false;
  pPedido.Corpo = corpo.substr(0, tamanho);
  return true;
}

std::string Razao(int pStatus) {
  switch (pStatus) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

int NovaEscuta(int pPorta) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Reabre binds the port used before, which connections left in TIME_WAIT would otherwise keep
  // busy.
  const int sim = 1;
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  endereco.sin_port = htons(static_cast<uint16_t>(pPorta));
  if (::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 || ::listen(s, 64) != 0) {
    ::close(s);
    throw std::runtime_error(std::string("middleware falso: ") + std::strerror(errno));
  }
  return s;
}

}  // namespace

std::string PedidoRecebido::Cabecalho(const std::string& nome) const {
  for (const auto& [n, v] : Cabecalhos)
    if (Minusculas(n) == Minusculas(nome)) return v;
  return "(none)";
}

MiddlewareFalso::MiddlewareFalso() {
  if (::pipe2(despertador_, O_CLOEXEC) != 0) throw std::runtime_error("middleware falso: pipe");
  // Port 0 lets the system pick a free port; porta_ keeps the choice so that reopening returns to
  // the same address.
  escuta_ = NovaEscuta(0);
  sockaddr_in endereco{};
  socklen_t tamanho = sizeof endereco;
  ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
  porta_ = ntohs(endereco.sin_port);
  aceitacao_ = std::thread([this] { Aceita(); });
}

// The accepting thread is joined first, so nothing more is added to conexoes_ when it is taken.
// The connection threads are joined with trava_ free, because Atende needs it to finish. The
// descriptors of the listening socket and the pipe are closed last, when no thread can be using
// them.
MiddlewareFalso::~MiddlewareFalso() {
  std::vector<std::thread> conexoes;
  {
    std::lock_guard lock(trava_);
    parando_ = true;
    // A connection waiting on its client or holding back its reply ends now.
    for (int c : abertas_) ::shutdown(c, SHUT_RDWR);
  }
  parada_.notify_all();
  mudou_.notify_all();
  const char um = 1;
  (void)!::write(despertador_[1], &um, 1);
  aceitacao_.join();
  {
    std::lock_guard lock(trava_);
    conexoes.swap(conexoes_);
  }
  for (auto& t : conexoes) t.join();
  if (escuta_ >= 0) ::close(escuta_);
  ::close(despertador_[0]);
  ::close(despertador_[1]);
}

void MiddlewareFalso::Aceita() {
  for (;;) {
    // poll ignores a negative descriptor, so while the fake is not listening (escuta_ is -1) only
    // the pipe wakes this thread.
    pollfd p[2] = {{escuta_, POLLIN, 0}, {despertador_[0], POLLIN, 0}};
    ::poll(p, 2, -1);
    if (p[1].revents & POLLIN) {
      // One read may drain several wake-ups. Nothing is lost, as the flags and not the number of
      // bytes say what to do.
      char lixo[16];
      (void)!::read(despertador_[0], lixo, sizeof lixo);
      std::lock_guard lock(trava_);
      if (parando_) return;
      // The listening socket is closed or made here, outside any wait on it: a socket closed
      // while a wait still holds it would go on queueing connections.
      if (fechar_ && escuta_ >= 0) {
        ::close(escuta_);
        escuta_ = -1;
      } else if (!fechar_ && escuta_ < 0) {
        escuta_ = NovaEscuta(porta_);
      }
      mudou_.notify_all();
      continue;
    }
    if (!(p[0].revents & POLLIN)) continue;
    const int c = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) continue;
    std::lock_guard lock(trava_);
    abertas_.push_back(c);
    conexoes_.emplace_back([this, c] { Atende(c); });
  }
}

RespostaFalsa MiddlewareFalso::Resposta(const PedidoRecebido& pPedido) {
  RespostaFalsa resposta{"", 404};
  std::unique_lock lock(trava_);
  std::string metodo = pPedido.Caminho;
  for (const std::string raiz : kRaizesFalsas)
    if (metodo.rfind(raiz, 0) == 0) metodo = metodo.substr(raiz.size());
  // Recorded before any delay, so a test can see a request whose reply is still held back.
  pedidos_.push_back(pPedido);
  pedidos_.back().Caminho = metodo;
  if (auto g = geradores_.find(metodo); g != geradores_.end()) {
    // The function is copied and run with trava_ free: RespondeCom may replace it meanwhile, and
    // it may itself call methods that take the lock.
    const auto gerador = g->second;
    lock.unlock();
    resposta = gerador(pPedido.Corpo);
    lock.lock();
  } else if (auto it = respostas_.find(metodo); it != respostas_.end() && !it->second.empty()) {
    // The index keeps growing and is capped when read: with two replies, successive requests get
    // 0, 1, 1, 1.
    size_t& i = proxima_[metodo];
    resposta = it->second[std::min(i, it->second.size() - 1)];
    ++i;
  }
  // A delayed or withheld reply ends early when the server stops, so a test never waits it out.
  const auto espera = resposta.Falha == FalhaTransporte::Silencio ? std::chrono::hours(1) : resposta.Atraso;
  // The wait gives up trava_, so other connections are answered while this one is held.
  parada_.wait_for(lock, espera, [this] { return parando_; });
  return resposta;
}

void MiddlewareFalso::Atende(int pConexao) {
  PedidoRecebido pedido;
  if (LePedido(pConexao, pedido)) {
    const RespostaFalsa r = Resposta(pedido);
    const std::string inicio = "HTTP/1.1 " + std::to_string(r.Status) + " " + Razao(r.Status) +
                               "\r\nContent-Type: application/json\r\nConnection: close\r\n";
    switch (r.Falha) {
      case FalhaTransporte::Nenhuma:
        Envia(pConexao, inicio + "Content-Length: " + std::to_string(r.Corpo.size()) + "\r\n\r\n" + r.Corpo);
        break;
      case FalhaTransporte::Reinicia: {
        // Lingering for zero seconds makes the close at the end of Atende send a reset instead of
        // an orderly end.
        const linger agora{1, 0};
        ::setsockopt(pConexao, SOL_SOCKET, SO_LINGER, &agora, sizeof agora);
        break;
      }
      case FalhaTransporte::FechaNoCabecalho: Envia(pConexao, inicio + "Content-Le"); break;
      case FalhaTransporte::FechaNoCorpo: {
        char tamanho[32];
        // The chunk states the whole size in hexadecimal and half follows: a body of 20 bytes
        // announces "14" and sends 10.
        std::snprintf(tamanho, sizeof tamanho, "%zx\r\n", r.Corpo.size());
        Envia(pConexao, inicio + "Transfer-Encoding: chunked\r\n\r\n" + tamanho + r.Corpo.substr(0, r.Corpo.size() / 2));
        break;
      }
      case FalhaTransporte::CorpoCurto:
        Envia(pConexao, inicio + "Content-Length: " + std::to_string(r.Corpo.size()) + "\r\n\r\n" +
                            r.Corpo.substr(0, r.Corpo.size() / 2));
        break;
      case FalhaTransporte::Silencio: break;
    }
    // Recusa returns once the listening socket is closed, and this connection closes only
    // afterwards, so a client that reads up to the close finds the next connection refused.
    if (r.DepoisRecusa) Recusa();
  }
  std::lock_guard lock(trava_);
  // Removed and closed under one lock: a closed descriptor's number can be reused, and the
  // destructor's shutdown could otherwise reach another socket.
  abertas_.erase(std::remove(abertas_.begin(), abertas_.end(), pConexao), abertas_.end());
  ::close(pConexao);
}

void MiddlewareFalso::Recusa() { Escuta(false); }

void MiddlewareFalso::Reabre() { Escuta(true); }

void MiddlewareFalso::Escuta(bool pEscuta) {
  std::unique_lock lock(trava_);
  fechar_ = !pEscuta;
  const char um = 1;
  (void)!::write(despertador_[1], &um, 1);
  // trava_ is held from setting the flag until this wait, so the accepting thread cannot notify
  // too early. parando_ frees a caller still waiting when the server stops.
  mudou_.wait(lock, [&] { return parando_ || (escuta_ >= 0) == pEscuta; });
}

std::string MiddlewareFalso::Endereco() const { return "http://127.0.0.1:" + std::to_string(porta_) + "/vx"; }

void MiddlewareFalso::Responde(const std::string& pMetodo, std::vector<RespostaFalsa> pRespostas) {
  std::lock_guard lock(trava_);
  respostas_[pMetodo] = std::move(pRespostas);
  // A new script starts at its first reply, however far the old one had got. A generator set for
  // the same path still wins over it.
  proxima_[pMetodo] = 0;
}

void MiddlewareFalso::RespondeCom(const std::string& pMetodo,
                                  std::function<RespostaFalsa(const std::string& pCorpo)> pResposta) {
  std::lock_guard lock(trava_);
  geradores_[pMetodo] = std::move(pResposta);
}

void MiddlewareFalso::Sessoes(const std::vector<long long>& pIds) {
  std::vector<RespostaFalsa> respostas;
  for (long long id : pIds) respostas.push_back({"{\"result\":{\"SessaoID\":" + std::to_string(id) + "}}"});
  Responde("TConexaoAPI/ConectaMiddleware", std::move(respostas));
}

std::vector<PedidoRecebido> MiddlewareFalso::Pedidos(const std::string& pMetodo) const {
  std::lock_guard lock(trava_);
  std::vector<PedidoRecebido> lista;
  for (const auto& p : pedidos_)
    if (pMetodo.empty() || p.Caminho == pMetodo) lista.push_back(p);
  return lista;
}

namespace {
std::string Base64Falso(const std::string& pBytes) {
  static constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string texto;
  for (size_t i = 0; i < pBytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, pBytes.size() - i);
    uint32_t v = 0;
    // Without the cast a byte above 127 could be negative and spread its sign bits over the
    // others.
    for (size_t k = 0; k < 3; ++k) v = v << 8 | (k < n ? static_cast<unsigned char>(pBytes[i + k]) : 0);
    // n bytes give n + 1 letters, and "=" fills the rest: "A" alone becomes "QQ==".
    for (size_t k = 0; k < 4; ++k) texto += k <= n ? kAlfabeto[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return texto;
}
}  // namespace

std::string RespostaPaginada(const std::string& pPedido, const std::vector<std::string>& pLinhas,
                             const FalhaPaginas& pFalha) {
  std::smatch m;
  size_t bloco = std::regex_search(pPedido, m, std::regex(R"re("TamanhoBloco"\s*:\s*(\d+))re")) ? std::stoul(m[1]) : 0;
  if (pFalha.Pagina > 0) bloco = pFalha.Pagina;
  // A page size set in pFalha wins over the request's; with neither, every row goes in one page.
  if (bloco == 0) bloco = std::max<size_t>(1, pLinhas.size());
  TempDir pasta;
  std::vector<std::string> argv = {"zip", "-q", "-j", pasta.Path() + "/t.zip"};
  std::vector<std::string> paginas;
  // An empty table still makes page 1, holding "[]". Five rows at two a page make pages of 2, 2
  // and 1.
  for (size_t inicio = 0, pagina = 1; inicio < pLinhas.size() || pagina == 1; inicio += bloco, ++pagina) {
    std::string json = "[";
    size_t fim = std::min(inicio + bloco, pLinhas.size());
    if (static_cast<int>(pagina) == pFalha.Corta) fim = inicio + (fim - inicio) / 2;
    for (size_t i = inicio; i < fim; ++i) json += (i > inicio ? "," : "") + pLinhas[i];
    json += "]";
    // Leaving out page 2 of three keeps pages 1 and 3, which are then named p1 and p2, so the
    // names show no gap.
    if (static_cast<int>(pagina) != pFalha.Omite) paginas.push_back(json);
    if (static_cast<int>(pagina) == pFalha.Repete) paginas.push_back(json);
    if (pLinhas.empty()) break;
  }
  if (pFalha.Inverte) std::reverse(paginas.begin(), paginas.end());
  for (size_t n = 0; n < paginas.size(); ++n) {
    const std::string arquivo = pasta.Path() + "/p" + std::to_string(n + 1) + ".json";
    WriteFile(arquivo, paginas[n]);
    argv.push_back(arquivo);
  }
  const std::string quantidade = pFalha.Quantidade.empty() ? std::to_string(pLinhas.size()) : pFalha.Quantidade;
  // Leaves four objects open, which both returns below close.
  const std::string cabeca = R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":{)" +
                             (quantidade == "-" ? std::string() : R"("QtdeRegistros":)" + quantidade);
  // Every page left out: the count and no file.
  if (paginas.empty()) return cabeca + "}}}}";
  const auto r = Run(argv, kLimiteFerramenta);
  if (r.ExitCode != 0) throw std::runtime_error("zip: " + r.Err);
  return cabeca + (quantidade == "-" ? "" : ",") + R"("Arquivo":{"Nome":"t.zip","Base64":")" +
         Base64Falso(ReadFile(pasta.Path() + "/t.zip")) + R"("}}}}})";
}

}  // namespace vx::test
