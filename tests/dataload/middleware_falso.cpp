#include "dataload/middleware_falso.h"

namespace vx::test {

namespace {
constexpr const char* kRaizesFalsas[] = {"/vx/", "/datasnap/rest/"};
}

std::string PedidoRecebido::Cabecalho(const std::string& nome) const {
  const auto it = Cabecalhos.find(nome);
  return it == Cabecalhos.end() ? "(none)" : it->second;
}

MiddlewareFalso::MiddlewareFalso() {
  servidor_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
    RespostaFalsa resposta{"", 404};
    {
      std::unique_lock lock(trava_);
      std::string metodo = req.path;
      for (const std::string raiz : kRaizesFalsas)
        if (req.path.rfind(raiz, 0) == 0) metodo = req.path.substr(raiz.size());
      pedidos_.push_back({metodo, {req.headers.begin(), req.headers.end()}, req.body});
      if (auto g = geradores_.find(metodo); g != geradores_.end()) {
        resposta = g->second(req.body);
      } else if (auto it = respostas_.find(metodo); it != respostas_.end() && !it->second.empty()) {
        size_t& i = proxima_[metodo];
        resposta = it->second[std::min(i, it->second.size() - 1)];
        ++i;
      }
      // A delayed reply ends early when the server stops, so a test never waits it out.
      parada_.wait_for(lock, resposta.Atraso, [this] { return parando_; });
    }
    res.status = resposta.Status;
    res.set_content(resposta.Corpo, "application/json");
  });
  porta_ = servidor_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { servidor_.listen_after_bind(); });
  while (!servidor_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

MiddlewareFalso::~MiddlewareFalso() {
  {
    std::lock_guard lock(trava_);
    parando_ = true;
  }
  parada_.notify_all();
  servidor_.stop();
  thread_.join();
}

std::string MiddlewareFalso::Endereco() const { return "http://127.0.0.1:" + std::to_string(porta_) + "/vx"; }

void MiddlewareFalso::Responde(const std::string& pMetodo, std::vector<RespostaFalsa> pRespostas) {
  std::lock_guard lock(trava_);
  respostas_[pMetodo] = std::move(pRespostas);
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

}  // namespace vx::test
