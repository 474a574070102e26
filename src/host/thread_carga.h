#pragma once
// The data-load scheduler: while the server runs, one thread starts a data load at once
// and then again after each load period, until the server stops. The loads themselves
// belong to the data-load services, which fill the seams here.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "host/servidor.h"
#include "platform/seam.h"

namespace vx::core {
class TCfgBancodeDados;
}

namespace vx::host {

enum TEnumThreadServico {
  tsCargaPOS = 0,      // the older POS database
  tsCargaNovoPOS = 1,  // the newer POS database
};

// One load run: the POS database configuration, the user that asked for the load and the
// participant key. Errors it raises are logged by the thread.
using TRotinaCarga = std::function<void(const std::shared_ptr<core::TCfgBancodeDados>& pCfg,
                                        const std::string& pUsuario, const std::string& pChaveParticipante)>;
// The load of one kind. While it is unset the thread logs that no load is available.
platform::Seam<TRotinaCarga>& RotinaCarga(TEnumThreadServico pServico);
// Ends the loads' waits between attempts (true) when the thread is asked to end, and allows
// them again (false) when it starts; unset, the waits run their full time.
platform::Seam<void(bool)>& InterrupcaoEsperasCarga();
// The reset of the load status that precedes each thread start; unset, nothing is reset.
platform::Seam<void()>& ReinicioSituacaoImportacao();

class TThreadServico final : public IThreadCarga {
 public:
  // pIntervalo: the first wait, in milliseconds. Created suspended, the thread waits for
  // Start.
  TThreadServico(TEnumThreadServico pServico, int64_t pIntervalo, bool pCreateSuspended);
  // Asks the thread to end and waits for it: a running load finishes first.
  ~TThreadServico() override;
  TThreadServico(const TThreadServico&) = delete;
  TThreadServico& operator=(const TThreadServico&) = delete;

  void Start();
  // Marks the thread terminated and wakes it: a waiting thread ends at once.
  void Terminate() override;
  bool Terminated() const;
  // Waits up to pLimite for the thread to end; true when it has.
  bool WaitFor(std::chrono::milliseconds pLimite);

  TEnumThreadServico Servico() const { return FServico; }
  int64_t Interval() const;

 private:
  void Execute();
  // Waits for the interval or the terminate request; true when terminated.
  bool Espera();

  const TEnumThreadServico FServico;
  mutable std::mutex FLock;
  std::condition_variable FWaitEvent;
  int64_t FInterval;
  bool FTerminated = false;
  bool FTerminou = false;
  std::thread FThread;
};

class TThreadProcedures {
 public:
  // Start the thread for the older / newer database with the environment's period.
  static std::shared_ptr<TThreadServico> AtivarCargaPOS();
  static std::shared_ptr<TThreadServico> AtivarCargaNovoPOS();
  // Reads the environment row; on any failure the period becomes 60 s, the database is
  // marked invalid and the failure is logged (not raised).
  static void CarregaConfiguracoesServicosPOSWSLocal();
  // Run one load of the older / newer database; failures are logged.
  static void IniciaCargaPOS();
  static void IniciaCargaNovoPOS();

  // The wait in milliseconds for a load period in seconds: 600 s when the period is 0 or
  // less; at most ten years.
  static int64_t IntervaloCarga(int64_t pTimeOutCarga);
  // How long one second of the load period lasts; tests shorten it. 1000 ms by default.
  static void SetDuracaoSegundo(std::chrono::milliseconds pDuracao);
};

// One load of the running data-load thread's kind on the process's on-demand worker, not
// waited for: false when no data-load thread runs. While the worker's load runs, a new
// request starts nothing (that load is the one asked for). Stopping the data-load thread
// waits for the worker.
bool IniciaCargaSobDemanda();

// The server start's InicializaThreadCargaNovoPOS (true) / InicializaThreadCargaPOS:
// reloads and writes back the settings, reads the environment row, resets the load
// status and starts the thread.
std::shared_ptr<IThreadCarga> InicializaThreadCarga(bool pNovoPOS);

}  // namespace vx::host
