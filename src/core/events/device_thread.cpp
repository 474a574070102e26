#include "core/events/device_thread.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "core/settings/log_writer.h"

namespace vx::core {

using TRelogioDispositivos = std::chrono::steady_clock;

struct TThreadTimerState {
  int32_t Interval = 100;
  bool Enabled = false;
  bool Running = false;
  TRelogioDispositivos::time_point Due{};
  std::function<void()> OnTimer;
};

// The thread and its work: timers that are due, and work handed over to be run and waited for.
class TDeviceEventThread {
 public:
  static std::shared_ptr<TDeviceEventThread> Instance() {
    // The holder is never destroyed: a device service released by a static destructor at
    // exit still finds the thread object. The thread itself stops at exit, at the point its
    // static would have been destroyed; work handed over after that runs on the caller.
    static const bool iniciado = [] {
      Holder() = std::make_shared<TDeviceEventThread>();
      std::atexit([] { Holder()->Para(); });
      return true;
    }();
    (void)iniciado;
    return Holder();
  }

  TDeviceEventThread() : fThread([this] { Executa(); }) {}
  ~TDeviceEventThread() { Para(); }

  void Para() {
    {
      std::lock_guard lock(fMutex);
      if (fParar) return;
      fParar = true;
    }
    fCv.notify_all();
    if (fThread.get_id() == std::this_thread::get_id())
      fThread.detach();
    else if (fThread.joinable())
      fThread.join();
    // Whoever waits for work the thread did not reach is let go: the work runs here.
    std::unique_lock lock(fMutex);
    while (!fTrabalhos.empty()) {
      auto trabalho = std::move(fTrabalhos.front());
      fTrabalhos.pop_front();
      lock.unlock();
      trabalho();
      lock.lock();
    }
    fCv.notify_all();
  }

  bool NoThread() const { return std::this_thread::get_id() == fThread.get_id(); }

  void Sincroniza(const std::function<void()>& work) {
    if (NoThread()) return work();
    struct Pedido {
      bool Feito = false;
      std::exception_ptr Erro;
    } pedido;
    std::unique_lock lock(fMutex);
    if (fParar) {
      // Stopped (at exit): nothing else runs device work any more, so it runs here.
      lock.unlock();
      return work();
    }
    fTrabalhos.push_back([&] {
      try {
        work();
      } catch (...) {
        pedido.Erro = std::current_exception();
      }
      // Under the lock: the waiter's `pedido` lives until it sees Feito.
      std::lock_guard fim(fMutex);
      pedido.Feito = true;
    });
    fCv.notify_all();
    fCv.wait(lock, [&] { return pedido.Feito; });
    if (pedido.Erro) std::rethrow_exception(pedido.Erro);
  }

  void Adiciona(const std::shared_ptr<TThreadTimerState>& state) {
    std::lock_guard lock(fMutex);
    fTimers.push_back(state);
  }

  void Remove(const std::shared_ptr<TThreadTimerState>& state) {
    std::unique_lock lock(fMutex);
    state->Enabled = false;
    std::erase(fTimers, state);
    if (!NoThread()) fCv.wait(lock, [&] { return !state->Running; });
  }

  // A change of the flag or the interval starts the wait again.
  template <class F>
  void Altera(const std::shared_ptr<TThreadTimerState>& state, bool reinicia, F&& mudanca) {
    std::lock_guard lock(fMutex);
    mudanca(*state);
    if (reinicia) state->Due = TRelogioDispositivos::now() + std::chrono::milliseconds(state->Interval);
    fCv.notify_all();
  }

  template <class F>
  auto Le(const std::shared_ptr<TThreadTimerState>& state, F&& leitura) const {
    std::lock_guard lock(fMutex);
    return leitura(*state);
  }

 private:
  void Executa() {
    std::unique_lock lock(fMutex);
    while (!fParar) {
      if (!fTrabalhos.empty()) {
        auto trabalho = std::move(fTrabalhos.front());
        fTrabalhos.pop_front();
        lock.unlock();
        trabalho();
        lock.lock();
        fCv.notify_all();
        continue;
      }
      std::shared_ptr<TThreadTimerState> proximo;
      for (const auto& t : fTimers)
        if (t->Enabled && t->Interval > 0 && (!proximo || t->Due < proximo->Due)) proximo = t;
      if (!proximo) {
        fCv.wait(lock);
        continue;
      }
      if (TRelogioDispositivos::now() < proximo->Due) {
        fCv.wait_until(lock, proximo->Due);
        continue;
      }
      proximo->Running = true;
      std::function<void()> handler = proximo->OnTimer;
      lock.unlock();
      try {
        if (handler) handler();
      } catch (const std::exception& e) {
        // A handler's failure is its own; the other timers go on.
        RegistraLog("Falha no evento de dispositivo: " + std::string(e.what()), true);
      } catch (...) {
        RegistraLog("Falha no evento de dispositivo.", true);
      }
      handler = nullptr;
      lock.lock();
      proximo->Running = false;
      proximo->Due = TRelogioDispositivos::now() + std::chrono::milliseconds(proximo->Interval);
      fCv.notify_all();
    }
  }

  mutable std::mutex fMutex;
  std::condition_variable fCv;
  std::deque<std::function<void()>> fTrabalhos;
  std::vector<std::shared_ptr<TThreadTimerState>> fTimers;
  bool fParar = false;
  std::thread fThread;  // last: starts once the rest is ready

  static std::shared_ptr<TDeviceEventThread>& Holder() {
    static auto* holder = new std::shared_ptr<TDeviceEventThread>();
    return *holder;
  }
};

void SincronizaNoThreadDeDispositivos(const std::function<void()>& work) {
  TDeviceEventThread::Instance()->Sincroniza(work);
}

bool NoThreadDeDispositivos() { return TDeviceEventThread::Instance()->NoThread(); }

TThreadTimer::TThreadTimer(std::function<void()> pOnTimer)
    : fThread(TDeviceEventThread::Instance()), fState(std::make_shared<TThreadTimerState>()) {
  fState->OnTimer = std::move(pOnTimer);
  fThread->Adiciona(fState);
}

TThreadTimer::~TThreadTimer() { fThread->Remove(fState); }

int32_t TThreadTimer::Interval() const {
  return fThread->Le(fState, [](const TThreadTimerState& s) { return s.Interval; });
}

void TThreadTimer::SetInterval(int32_t pMilissegundos) {
  fThread->Altera(fState, true, [&](TThreadTimerState& s) {
    s.Interval = pMilissegundos > 0 ? pMilissegundos : 0;
    if (s.Interval == 0) s.Enabled = false;
  });
}

bool TThreadTimer::Enabled() const {
  return fThread->Le(fState, [](const TThreadTimerState& s) { return s.Enabled; });
}

void TThreadTimer::SetEnabled(bool pValue) {
  fThread->Altera(fState, true, [&](TThreadTimerState& s) {
    s.Enabled = pValue && s.Interval > 0;
  });
}

void TThreadTimer::SetOnTimer(std::function<void()> pOnTimer) {
  fThread->Altera(fState, false, [&](TThreadTimerState& s) {
    s.OnTimer = std::move(pOnTimer);
  });
}

}  // namespace vx::core
