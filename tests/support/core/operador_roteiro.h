#pragma once
// The person at the machine as a test scripts it: the seams of core/operador.h filled for the
// object's life (unset again after), every box and wait window recorded. Calls may come from
// any thread (a SOAP call's); read the records after the call that made them returned.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/operador.h"

namespace vx::test {

class OperadorRoteiro {
 public:
  struct Pergunta {
    std::string texto, titulo;
    core::TOperadorBotoes botoes;
  };
  // What happened to the wait windows, in order: "exibir", "exibir modal", "pintar <texto>",
  // "encolher", "fechar".
  struct Registro {
    std::vector<Pergunta> perguntas;
    std::vector<std::string> janelas;
    // The texts painted alone.
    std::vector<std::string> Pintados() const {
      std::vector<std::string> t;
      for (const auto& j : janelas)
        if (j.rfind("pintar ", 0) == 0) t.push_back(j.substr(7));
      return t;
    }
  };

  // formPrincipal: whether the process is said to show a main window.
  explicit OperadorRoteiro(bool formPrincipal = true, core::TOperadorResposta resposta = core::TOperadorResposta::orOK)
      : estado_(std::make_shared<Estado>()) {
    auto e = estado_;
    core::OperadorFormPrincipal().Set([formPrincipal] { return formPrincipal; });
    core::OperadorPergunta().Set(
        [e, resposta](const std::string& texto, const std::string& titulo, core::TOperadorBotoes botoes) {
          std::lock_guard lock(e->lock);
          e->registro.perguntas.push_back({texto, titulo, botoes});
          return resposta;
        });
    core::OperadorJanelaAguarde().Set([e](const core::TEventosJanelaAguarde& eventos) {
      return std::unique_ptr<core::IJanelaAguarde>(std::make_unique<Janela>(e, eventos));
    });
  }
  ~OperadorRoteiro() {
    core::OperadorFormPrincipal().Reset();
    core::OperadorPergunta().Reset();
    core::OperadorJanelaAguarde().Reset();
  }
  OperadorRoteiro(const OperadorRoteiro&) = delete;
  OperadorRoteiro& operator=(const OperadorRoteiro&) = delete;

  Registro Visto() const {
    std::lock_guard lock(estado_->lock);
    return estado_->registro;
  }
  // Run on each text painted, with the window's events (to press a key, say); outside the
  // record's lock.
  void AoPintar(std::function<void(const std::string&, const core::TEventosJanelaAguarde&)> f) {
    std::lock_guard lock(estado_->lock);
    estado_->aoPintar = std::move(f);
  }

 private:
  struct Estado {
    mutable std::mutex lock;
    Registro registro;
    std::function<void(const std::string&, const core::TEventosJanelaAguarde&)> aoPintar;
  };
  class Janela : public core::IJanelaAguarde {
   public:
    Janela(std::shared_ptr<Estado> e, core::TEventosJanelaAguarde eventos) : e_(std::move(e)), eventos_(std::move(eventos)) {}
    void Exibir(bool modal, const std::function<void()>& trabalho) override {
      Anota(modal ? "exibir modal" : "exibir");
      visivel_ = true;
      trabalho();
    }
    bool Visivel() const override { return visivel_; }
    void Pintar(const std::string& texto) override {
      Anota("pintar " + texto);
      std::function<void(const std::string&, const core::TEventosJanelaAguarde&)> f;
      {
        std::lock_guard lock(e_->lock);
        f = e_->aoPintar;
      }
      if (f) f(texto, eventos_);
    }
    void Encolher() override { Anota("encolher"); }
    void Fechar() override {
      Anota("fechar");
      visivel_ = false;
    }

   private:
    void Anota(const std::string& o) {
      std::lock_guard lock(e_->lock);
      e_->registro.janelas.push_back(o);
    }
    std::shared_ptr<Estado> e_;
    core::TEventosJanelaAguarde eventos_;
    bool visivel_ = false;
  };

  std::shared_ptr<Estado> estado_;
};

}  // namespace vx::test
