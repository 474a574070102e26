#pragma once
// The process's device-event thread, standing in for the main thread the device code was
// written for: every device timer's handler and every piece of "main thread" work of the
// process runs there, one at a time, so handlers never race each other.
//
// TThreadTimer: an interval (100 ms at creation), an enabled flag (off at creation) and a
// handler. While enabled, the handler runs on the device-event thread one interval after
// the enabling (or after its previous run ended); each change of the flag or the interval
// starts the wait again. Once SetEnabled(false) or the release returns, no new run starts;
// a release from another thread waits for a run in progress, a release from inside a run
// (its own or another timer's) does not wait for itself.
#include <cstdint>
#include <functional>
#include <memory>

namespace vx::core {

class TDeviceEventThread;
struct TThreadTimerState;

// Runs `work` on the device-event thread and waits until it has run; run at once when
// called from that thread. What it throws reaches the caller.
void SincronizaNoThreadDeDispositivos(const std::function<void()>& work);
// True on the device-event thread.
bool NoThreadDeDispositivos();

class TThreadTimer {
 public:
  explicit TThreadTimer(std::function<void()> pOnTimer = {});
  ~TThreadTimer();
  TThreadTimer(const TThreadTimer&) = delete;
  TThreadTimer& operator=(const TThreadTimer&) = delete;

  int32_t Interval() const;
  // Milliseconds; 0 (or less) disables the timer.
  void SetInterval(int32_t pMilissegundos);
  bool Enabled() const;
  void SetEnabled(bool pValue);
  // Replaced between runs; a run in progress keeps the handler it started with.
  void SetOnTimer(std::function<void()> pOnTimer);

 private:
  std::shared_ptr<TDeviceEventThread> fThread;
  std::shared_ptr<TThreadTimerState> fState;
};

}  // namespace vx::core
