/*
 * Fills the process singleton from the local ini, notes whether its database settings are
 * complete, and ends initialization with a test function held in a mutex-guarded global.
 */
#include "core/inicializador_ws_local.h"

#include <mutex>

#include "core/uws_local.h"
#include "platform/exception.h"

namespace vx::core {

namespace {

std::mutex gTesteMutex;
std::function<void()> gInicializaBancoDeDados;

}  // namespace

void TInicializadorWSLocal::CarregarIni() {
  auto ini = TIniWSLocalHelper::CarregarIni();
  const auto g = ini->IniGuardaLocal();
  // Worked out before SetIni takes ini by move; one empty field, such as porta, is enough to make
  // it false.
  const bool acesso =
      !g->host.empty() && !g->database.empty() && !g->usuario.empty() && !g->senha.empty() && !g->porta.empty();
  auto& uws = TUWSLocal::GetInstance();
  uws.SetIni(std::move(ini));
  uws.SetAcessoBancoDeDadosPOS(acesso);
}

void TInicializadorWSLocal::GravarIni() {
  if (const auto ini = TUWSLocal::GetInstance().Ini()) TIniWSLocalHelper::GravarIni(*ini);
}

void TInicializadorWSLocal::CarregarGravarIni() {
  CarregarIni();
  GravarIni();
}

void TInicializadorWSLocal::Inicializar() {
  try {
    auto& uws = TUWSLocal::GetInstance();
    uws.LimparMensagens();
    CarregarIni();
    if (!uws.AcessoBancoDeDadosPOS()) GravarIni();
    std::function<void()> teste;
    {
      // Copied under the lock and called after it is released, so a test that calls
      // SetInicializaBancoDeDados does not deadlock.
      std::lock_guard lock(gTesteMutex);
      teste = gInicializaBancoDeDados;
    }
    if (teste) teste();
  } catch (const std::exception& e) {
    throw platform::Exception(e.what());
  }
}

void TInicializadorWSLocal::SetInicializaBancoDeDados(std::function<void()> pTeste) {
  std::lock_guard lock(gTesteMutex);
  gInicializaBancoDeDados = std::move(pTeste);
}

}  // namespace vx::core
