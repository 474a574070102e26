#pragma once
// A scripted back-office middleware on loopback: each path answers its replies in turn (the
// last one again once they run out) or from the request's body, and every request is recorded with its path, headers
// and body.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vx::test {

struct RespostaFalsa {
  std::string Corpo;
  int Status = 200;
  std::chrono::milliseconds Atraso{0};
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

 private:
  httplib::Server servidor_;
  int porta_ = 0;
  std::thread thread_;
  mutable std::mutex trava_;
  std::condition_variable parada_;
  bool parando_ = false;
  std::map<std::string, std::vector<RespostaFalsa>> respostas_;
  std::map<std::string, size_t> proxima_;
  std::map<std::string, std::function<RespostaFalsa(const std::string&)>> geradores_;
  std::vector<PedidoRecebido> pedidos_;
};

// The back office's data query, the operation most tests answer.
inline constexpr const char* kConsulta = "TVendaroAPI/ConsultaDadosRetaguarda";

}  // namespace vx::test
