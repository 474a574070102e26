#pragma once
// What the binding's two source files share: the library's entry points by position and
// the idle timer's state.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "core/events/device_thread.h"
#include "payment/gateways/paygoweb/pgweb_api.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways::paygoweb {

inline std::string TrimPGWeb(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

inline std::string DigitosPGWeb(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

inline bool DataValidaPGWeb(int d, int m, int a) {
  if (m < 1 || m > 12 || d < 1) return false;
  static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int max = dias[m - 1];
  if (m == 2 && ((a % 4 == 0 && a % 100 != 0) || a % 400 == 0)) max = 29;
  return d <= max;
}

// A zero-terminated single-byte field of the library, as the program's text.
inline std::string CampoPGWeb(const char* p, std::size_t n) {
  std::size_t l = 0;
  while (l < n && p[l]) ++l;
  return platform::AnsiToUtf8(std::string_view(p, l));
}

enum TFuncaoPGWeb {
  fnInit, fnGetResult, fnNewTransac, fnAddParam, fnExecTransac, fnConfirmation, fnIdleProc, fnGetOperations,
  fnPPEventLoop, fnPPAbort, fnPPGetCard, fnPPGetPIN, fnPPGetData, fnPPGoOnChip, fnPPFinishChip, fnPPConfirmData,
  fnPPGenericCMD, fnPPDisplay, fnPPGetUserData, fnPPWaitEvent, fnPPRemoveCard, fnPPGetPINBlock, fnPPCommTest,
  fnTransactionInquiry, fnPPDataConfirmation, fnPPTestKey, fnWaitConfirmation, fnGetOperationsEx, fnEnd,
  fnQuantidade
};

struct TZUZiTEFPGWebAPI::TFuncoes {
  void* F[fnQuantidade] = {};
  template <typename Fn>
  Fn Get(TFuncaoPGWeb i) const { return reinterpret_cast<Fn>(F[i]); }
};

// Every library call of one binding goes through `Chamada`, so the idle procedure never
// runs beside another call. The timer's ticks run on the device-event thread; `Vence` (under
// `M`) is when the armed timer falls due.
struct TZUZiTEFPGWebAPI::TOcioso {
  std::mutex Chamada;
  mutable std::mutex M;
  std::chrono::steady_clock::time_point Vence{};
  std::atomic<bool> Inicializada{false}, EmTransacao{false}, Adiado{false};
  std::chrono::system_clock::time_point Agendado{};
  std::unique_ptr<core::TThreadTimer> Timer;
};

}  // namespace vx::payment::gateways::paygoweb
