#pragma once
// A scripted back-office middleware on loopback: each path answers its replies in turn (the
// last one again once they run out) or from the request's body, and every request is recorded
// with its path, headers and body.
//
// It is an HTTP/1.1 server of its own on a plain socket (one request per connection, answered
// with "Connection: close"), so that a reply can also fail the way a network or a middleware
// fails: the connection reset, closed inside the headers or the body, a body shorter than its
// stated length, no answer at all, or no middleware listening.
//
// Readings chosen where the client's description leaves the middleware open: only the request
// and reply forms bind, so the fake neither checks the basic authentication nor the signature
// (the tests read both from the recorded request); a session id is whatever a test hands out,
// and an expired one is a reply holding "ID de acesso expirado [Vexoli Middleware]." that the
// test scripts; any path not scripted answers 404 with an empty body.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vx::test {

// How a reply reaches the client.
enum class FalhaTransporte {
  Nenhuma,           // the whole reply, with its Content-Length
  Reinicia,          // the connection reset (RST) once the request is read, nothing sent
  FechaNoCabecalho,  // the status line and part of a header sent, then the connection closed
  FechaNoCorpo,      // a chunked body cut inside its first chunk, then the connection closed
  CorpoCurto,        // a Content-Length of the whole body, half of it sent, then closed
  Silencio,          // nothing sent until the client gives up (or the server stops)
};

struct RespostaFalsa {
  std::string Corpo;
  int Status = 200;
  std::chrono::milliseconds Atraso{0};
  FalhaTransporte Falha = FalhaTransporte::Nenhuma;
  // Once this reply is sent the middleware stops listening (connections refused) until
  // Reabre.
  bool DepoisRecusa = false;
};

struct PedidoRecebido {
  std::string Caminho;
  std::multimap<std::string, std::string> Cabecalhos;  // names as sent
  std::string Corpo;
  std::string Cabecalho(const std::string& nome) const;
};

class MiddlewareFalso {
 public:
  MiddlewareFalso();
  ~MiddlewareFalso();
  MiddlewareFalso(const MiddlewareFalso&) = delete;
  MiddlewareFalso& operator=(const MiddlewareFalso&) = delete;

  // The address the client is given: "http://127.0.0.1:<port>/vx". The POS database's own
  // form of the address, root "/datasnap/rest/", is served as well.
  std::string Endereco() const;
  // The replies of a path below the address ("TConexaoAPI/ConectaMiddleware").
  void Responde(const std::string& pMetodo, std::vector<RespostaFalsa> pRespostas);
  // A path whose reply is made from each request's body (a table per "Tipo", say).
  void RespondeCom(const std::string& pMetodo, std::function<RespostaFalsa(const std::string& pCorpo)> pResposta);
  // A session-opening path that hands out these ids in turn.
  void Sessoes(const std::vector<long long>& pIds);
  // The requests so far, of one path or of all.
  std::vector<PedidoRecebido> Pedidos(const std::string& pMetodo = "") const;
  // Stops listening on the address (a connection is then refused) / listens there again.
  void Recusa();
  void Reabre();

 private:
  // Asks the accepting thread to stop or start listening, and waits until it did.
  void Escuta(bool pEscuta);
  void Aceita();
  void Atende(int pConexao);
  RespostaFalsa Resposta(const PedidoRecebido& pPedido);

  int porta_ = 0;
  int escuta_ = -1;  // changed by the accepting thread only, under trava_
  bool fechar_ = false;
  std::condition_variable mudou_;
  int despertador_[2] = {-1, -1};  // a pipe that wakes the accepting thread
  std::thread aceitacao_;
  mutable std::mutex trava_;
  std::condition_variable parada_;
  bool parando_ = false;
  std::vector<std::thread> conexoes_;
  std::vector<int> abertas_;
  std::map<std::string, std::vector<RespostaFalsa>> respostas_;
  std::map<std::string, size_t> proxima_;
  std::map<std::string, std::function<RespostaFalsa(const std::string&)>> geradores_;
  std::vector<PedidoRecebido> pedidos_;
};

// The back office's data query, the operation most tests answer.
inline constexpr const char* kConsulta = "TVendaroAPI/ConsultaDadosRetaguarda";

// How a table's answer departs from a whole one: the faults of a middleware that lost or
// mangled part of it.
struct FalhaPaginas {
  int Omite = 0;    // this page (n from 1) left out of the archive
  int Repete = 0;   // this page's rows sent twice: its own file again under the next name
  // The text that stands for the count's value in "QtdeRegistros": "" for the count of every
  // row announced, "-" for the member left out, or a JSON value as written ("\"abc\"", "-5").
  std::string Quantidade;
  int Corta = 0;         // this page sent with the first half of its rows only
  bool Inverte = false;  // the pages sent last first (named p1, p2… in the order sent)
  size_t Pagina = 0;     // rows per page; 0: the request's "TamanhoBloco"
};

// A table query's answer as the middleware's methods describe it: "QtdeRegistros" is the number
// of rows announced and "Base64" a zip of JSON files, each an array of row objects (pLinhas:
// each row's JSON object text). Readings chosen where that description leaves the middleware
// open: the rows go in pages of the request's "TamanhoBloco" (all in one page when it is 0 or
// missing), one file per page named "p<n>.json" (n from 1) in page order, zipped by the zip
// tool; the count announces every row. pFalha departs from that: a page left out while the
// count still announces its rows (a middleware that lost a page), a page sent twice (a repeated
// page, the count unchanged), the count's member left out or written as something that is not
// a count.
std::string RespostaPaginada(const std::string& pPedido, const std::vector<std::string>& pLinhas,
                             const FalhaPaginas& pFalha);
inline std::string RespostaPaginada(const std::string& pPedido, const std::vector<std::string>& pLinhas,
                                    int pOmitePagina = 0) {
  return RespostaPaginada(pPedido, pLinhas, FalhaPaginas{pOmitePagina, 0, ""});
}

}  // namespace vx::test
