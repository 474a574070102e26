/*
 * Runs the periodic data load on a thread of its own and, on request, one extra load on a separate
 * worker. InicializaThreadCarga prepares settings and environment and then makes a TThreadServico,
 * whose Execute alternates between a load and a wait until it is told to stop. Both threads end up
 * in IniciaCarga, which fetches the load routine from a seam. They share TCargaSobDemandaHost,
 * whose lock guards the pointer to the active TThreadServico and the worker. Terminate withdraws
 * that pointer first, so the destructor can wait for the worker knowing that no request will start
 * another for it.
 */
#include "host/thread_carga.h"

#include <algorithm>
#include <atomic>

#include "core/settings/mascara_log.h"
#include "core/config/cfg_banco_de_dados.h"
#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/settings/log_writer.h"
#include "core/settings/uws_local.h"
#include "platform/exception.h"

namespace vx::host {

namespace {

// Espera scales its wait by this value: an interval of 60000 ms with 10 here lasts 600 ms. It is
// atomic because SetDuracaoSegundo may write it while the load thread reads it; a wait already
// begun keeps its old limit.
std::atomic<int64_t> gMsPorSegundo{1000};

// Runs one load of the kind, with the log texts of its procedure.
void IniciaCarga(TEnumThreadServico pServico) {
  const std::string procedimento =
      pServico == tsCargaNovoPOS ? "TThreadProcedures.IniciaCargaNovoPOS" : "TThreadProcedures.IniciaCargaPOS";
  try {
    const auto ini = core::TUWSLocal::GetInstance().Ini();
    // Without settings or a POS database configuration the run ends without a log line, and the
    // thread tries again after its next wait.
    if (!ini) return;
    const auto cfg = ini->BancodeDadosPOS();
    if (!cfg) return;
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    const std::string chave = ambiente->ChaveParticipante();
    core::RegistraLog(procedimento + " - TInicializadorWSLocal.DadosAmbiente.ChaveParticipante:\r\n" +
                      core::TextoParaLog(chave));
    // Kept in a local so that the test and the call use the same routine even if the seam is
    // filled again in between.
    const TRotinaCarga rotina = RotinaCarga(pServico).Get();
    if (!rotina) {
      core::RegistraLog(procedimento + " - Nenhuma carga disponível para " +
                        (pServico == tsCargaNovoPOS ? "o novo POS." : "o POS."));
      return;
    }
    rotina(cfg, ambiente->Usuario(), chave);
  } catch (const std::exception& e) {
    try {
      core::RegistraLog(procedimento +
                        (pServico == tsCargaNovoPOS ? " - Erro na inicialização da Carga do novo POS\r\n"
                                                    : " - Erro na inicialização da Carga do POS\r\n") +
                        e.what());
    } catch (...) {
      // no memory even for the log: the thread goes on to its next wait
    }
  }
}

// The data-load thread that the on-demand loads follow, and the one on-demand worker. One
// lock over both: a thread that stops has its worker waited for, and no worker starts after.
struct TCargaSobDemandaHost {
  std::mutex Trava;
  // Not owned. It is set by the TThreadServico constructor and cleared in Desativa, and may be
  // followed only while Trava is held.
  const TThreadServico* Ativa = nullptr;
  std::thread Trabalhador;
  // True from the moment a request is accepted until its load has ended. Trabalhador can still be
  // joinable when this is false, because a finished thread keeps its handle until it is joined.
  bool Rodando = false;

  ~TCargaSobDemandaHost() { Espera(); }
  void Espera() {
    // The handle is moved out under the lock and joined outside it: the worker takes Trava as its
    // last step, so a join with the lock held would never return.
    std::thread trabalhador;
    {
      std::lock_guard lock(Trava);
      trabalhador = std::move(Trabalhador);
    }
    if (trabalhador.joinable()) trabalhador.join();
  }
  void Desativa(const TThreadServico* pThread) {
    std::lock_guard lock(Trava);
    // The comparison keeps an older thread that stops late from withdrawing a newer one that
    // registered after it.
    if (Ativa == pThread) Ativa = nullptr;
  }
};

TCargaSobDemandaHost& CargaSobDemandaHost() {
  static TCargaSobDemandaHost carga;
  return carga;
}

std::shared_ptr<TThreadServico> AtivarCarga(TEnumThreadServico pServico) {
  // This interval holds until Execute has finished its first load and reads the period again.
  const int64_t intervalo =
      TThreadProcedures::IntervaloCarga(core::TInicializadorWSLocal::GetDadosAmbiente()->TimeOutCarga());
  return std::make_shared<TThreadServico>(pServico, intervalo, false);
}

}  // namespace

platform::Seam<TRotinaCarga>& RotinaCarga(TEnumThreadServico pServico) {
  static platform::Seam<TRotinaCarga> pos("Nenhuma carga disponível para o POS.");
  static platform::Seam<TRotinaCarga> novoPOS("Nenhuma carga disponível para o novo POS.");
  return pServico == tsCargaNovoPOS ? novoPOS : pos;
}

platform::Seam<void(bool)>& InterrupcaoEsperasCarga() {
  static platform::Seam<void(bool)> seam("Interrupção das esperas da carga não disponível.");
  return seam;
}

platform::Seam<void()>& ReinicioSituacaoImportacao() {
  static platform::Seam<void()> seam("Reinício da situação da importação não disponível.");
  return seam;
}

// ---- TThreadServico ----------------------------------------------------------------------

TThreadServico::TThreadServico(TEnumThreadServico pServico, int64_t pIntervalo, bool pCreateSuspended)
    : FServico(pServico), FInterval(pIntervalo) {
  {
    // The newest object takes over the on-demand loads. The lock ends with this block because a
    // failed Start calls Desativa, which locks Trava again, and the mutex is not recursive.
    auto& sobDemanda = CargaSobDemandaHost();
    std::lock_guard lock(sobDemanda.Trava);
    sobDemanda.Ativa = this;
  }
  if (!pCreateSuspended) {
    try {
      Start();
    } catch (...) {
      // No thread to be had: the object is not made, and the on-demand loads must not follow it.
      CargaSobDemandaHost().Desativa(this);
      throw;
    }
  }
}

TThreadServico::~TThreadServico() {
  // The order matters: Terminate withdraws this object from the on-demand loads, then a worker
  // still running is waited for, and the object's own thread is joined last.
  Terminate();
  CargaSobDemandaHost().Espera();
  if (FThread.joinable()) {
    if (FThread.get_id() == std::this_thread::get_id()) FThread.detach();
    else FThread.join();
  }
}

void TThreadServico::Start() {
  // Undoes the interruption that an earlier Terminate may have left, which would otherwise cut
  // short the waits of the new thread's loads.
  if (const auto interrompe = InterrupcaoEsperasCarga().Get()) interrompe(false);
  std::lock_guard lock(FLock);
  // A second Start does nothing while the thread object is joinable. After an earlier Terminate
  // the thread does start, but Execute sees the flag and ends without a load.
  if (!FThread.joinable() && !FTerminou) FThread = std::thread([this] { Execute(); });
}

void TThreadServico::Terminate() {
  CargaSobDemandaHost().Desativa(this);
  {
    std::lock_guard lock(FLock);
    // Set under FLock so that Espera cannot test the flag, miss the change and then sleep through
    // the notification.
    FTerminated = true;
  }
  FWaitEvent.notify_all();
  // A load waiting to ask the back office again would hold the stop for minutes.
  if (const auto interrompe = InterrupcaoEsperasCarga().Get()) interrompe(true);
}

bool TThreadServico::Terminated() const {
  std::lock_guard lock(FLock);
  return FTerminated;
}

// FTerminou says that Execute has ended, while FTerminated only says that the end was asked for. A
// thread created suspended and never started makes this time out with false.
bool TThreadServico::WaitFor(std::chrono::milliseconds pLimite) {
  std::unique_lock lock(FLock);
  return FWaitEvent.wait_for(lock, pLimite, [this] { return FTerminou; });
}

int64_t TThreadServico::Interval() const {
  std::lock_guard lock(FLock);
  return FInterval;
}

bool TThreadServico::Espera() {
  std::unique_lock lock(FLock);
  // The interval is a 64-bit count of milliseconds, so long periods do not wrap.
  const auto limite = std::chrono::milliseconds(FInterval) * gMsPorSegundo.load() / 1000;
  // Returns the value of the predicate: true on a stop request, at once if it came before the
  // wait, and false when the interval ran out.
  return FWaitEvent.wait_for(lock, limite, [this] { return FTerminated; });
}

// The load comes before the wait, so the first one starts with the thread. A period of 60 s read
// after a load makes the next wait 60000 ms.
void TThreadServico::Execute() {
  while (!Terminated()) {
    try {
      if (FServico == tsCargaPOS) TThreadProcedures::IniciaCargaPOS();
      else TThreadProcedures::IniciaCargaNovoPOS();
      // A period changed by the load applies to this wait.
      const int64_t intervalo =
          TThreadProcedures::IntervaloCarga(core::TInicializadorWSLocal::GetDadosAmbiente()->TimeOutCarga());
      {
        std::lock_guard lock(FLock);
        FInterval = intervalo;
      }
      if (Espera()) break;
    } catch (const std::exception& e) {
      // The log call may throw as well, and an exception that leaves a thread function ends the
      // whole process.
      try {
        core::RegistraLog(std::string("Erro ao executar Threads:\r\n") + e.what());
      } catch (...) {
      }
      // Sleeps for the interval like a wait, so that a stop still ends it at once.
      if (Espera()) break;
    }
  }
  {
    std::lock_guard lock(FLock);
    FTerminou = true;
  }
  FWaitEvent.notify_all();
}

// ---- TThreadProcedures -------------------------------------------------------------------

std::shared_ptr<TThreadServico> TThreadProcedures::AtivarCargaPOS() { return AtivarCarga(tsCargaPOS); }

std::shared_ptr<TThreadServico> TThreadProcedures::AtivarCargaNovoPOS() { return AtivarCarga(tsCargaNovoPOS); }

void TThreadProcedures::CarregaConfiguracoesServicosPOSWSLocal() {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  try {
    auto& uws = core::TUWSLocal::GetInstance();
    const auto ini = uws.Ini();
    // Raised inside the try so that missing settings take the same fallback as a database that
    // does not answer.
    if (!uws.AcessoBancoDeDadosPOS() || !ini) throw platform::Exception("Banco de Dados não configurado.");
    const auto g = ini->IniGuardaLocal();
    auto db = core::TConexaoVexollPOSBancoDAO::Create(enums::bdPostgreSQL, g->host, g->database, g->usuario, g->senha,
                                                      g->porta);
    auto q = core::TInicializadorWSLocal::MontaQueryAmbiente(db);
    q->Open();
    ambiente->InicializaDadosAmbiente(q);
    q->Close();
    // Set only after the environment row has been read; a failure in the disconnect below still
    // turns it back to false.
    ambiente->SetBaseDeDadosPOSValida(true);
    db->Desconecta();
  } catch (const std::exception& e) {
    ambiente->SetTimeOutCarga(60);
    ambiente->SetBaseDeDadosPOSValida(false);
    core::RegistraLog(std::string("TdmVexollWSLocal.CarregaConfiguracoesServicosPOSWSLocal:\r\n") +
                      "Erro na inicialização das configurações da base do POS, verifique a versão/release do POS e "
                      "realize a atualização.\r\n" +
                      "Em caso de persistência do erro entre em contato com o suporte técnico.\r\n" + e.what());
  }
}

void TThreadProcedures::IniciaCargaPOS() { IniciaCarga(tsCargaPOS); }

void TThreadProcedures::IniciaCargaNovoPOS() { IniciaCarga(tsCargaNovoPOS); }

// A period of 60 gives 60000, and 0 or a negative one gives 600000. The cap is applied before the
// multiplication, so a huge period cannot overflow: the largest result is 315360000000.
int64_t TThreadProcedures::IntervaloCarga(int64_t pTimeOutCarga) {
  constexpr int64_t kDezAnos = int64_t{10} * 365 * 24 * 3600;
  return pTimeOutCarga > 0 ? std::min(pTimeOutCarga, kDezAnos) * 1000 : 600000;
}

void TThreadProcedures::SetDuracaoSegundo(std::chrono::milliseconds pDuracao) { gMsPorSegundo = pDuracao.count(); }

bool IniciaCargaSobDemanda() {
  auto& sobDemanda = CargaSobDemandaHost();
  std::unique_lock lock(sobDemanda.Trava);
  if (!sobDemanda.Ativa) return false;
  if (sobDemanda.Rodando) return true;
  // Copied while the lock is held, because the TThreadServico may be gone by the time the worker
  // runs.
  const TEnumThreadServico servico = sobDemanda.Ativa->Servico();
  // Assigning to a std::thread that is still joinable ends the process, so the finished worker's
  // handle is moved aside first and joined once the new one runs.
  std::thread anterior = std::move(sobDemanda.Trabalhador);
  // Set before the worker exists. The worker cannot clear it too early, since it needs Trava,
  // which is held here until the handle is stored.
  sobDemanda.Rodando = true;
  try {
    sobDemanda.Trabalhador = std::thread([servico] {
      IniciaCarga(servico);
      auto& carga = CargaSobDemandaHost();
      std::lock_guard fim(carga.Trava);
      carga.Rodando = false;
    });
  } catch (...) {
    // No thread to be had: the load is refused, and the next request may start it.
    sobDemanda.Rodando = false;
    sobDemanda.Trabalhador = std::move(anterior);
    throw;
  }
  lock.unlock();
  // The worker before this one had ended its load.
  if (anterior.joinable()) anterior.join();
  return true;
}

// ---- start --------------------------------------------------------------------------------

std::shared_ptr<IThreadCarga> InicializaThreadCarga(bool pNovoPOS) {
  // The settings are loaded before the environment read that uses them, and that read comes before
  // the thread takes its period from it. A failed read does not stop the start: the thread then
  // runs with the 60 s period.
  core::TInicializadorWSLocal::CarregarGravarIni();
  TThreadProcedures::CarregaConfiguracoesServicosPOSWSLocal();
  ReinicioSituacaoImportacao().CallOr([] {});
  return pNovoPOS ? TThreadProcedures::AtivarCargaNovoPOS() : TThreadProcedures::AtivarCargaPOS();
}

}  // namespace vx::host
