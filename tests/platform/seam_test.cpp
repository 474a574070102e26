/*
 * Exercises a slot for a replaceable function. Called while unset, a Seam throws an Exception
 * carrying the message it was built with, while CallOr hands the same arguments to the caller's
 * fallback. The tests take one seam through a run of fillings, keep a copy past a Reset, replace a
 * filling from inside itself, and call while another thread refills.
 */
#include "platform/seam.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace vx::platform {
namespace {

using Juntar = std::function<std::string(const std::string& texto, int vezes)>;

TEST(Seam, AnswersThroughItsFillingOrAsTheCallerAskedWhileUnset) {
  Seam<Juntar> seam("Junção não disponível.");
  const Juntar repete = [](const std::string& t, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += t;
    return r;
  };
  const Juntar numera = [](const std::string& t, int n) { return t + std::to_string(n); };
  const auto seVazio = [](const std::string& t, int n) { return "vazio " + t + std::to_string(n); };
  struct Case {
    std::function<void()> muda;
    bool preenchido;
    std::string call, callOr;
  };
  // The rows act on the same seam in order. The first changes nothing, so it must stay first to
  // see the seam as built; the third-last shows that setting a null function empties it just as
  // Reset does.
  const Case cases[] = {
      {[] {}, false, "erro: Junção não disponível.", "vazio ab3"},
      {[&] { seam.Set(repete); }, true, "ababab", "ababab"},
      {[&] { seam.Set(numera); }, true, "ab3", "ab3"},
      {[&] { seam.Set(nullptr); }, false, "erro: Junção não disponível.", "vazio ab3"},
      {[&] { seam.Set(repete); }, true, "ababab", "ababab"},
      {[&] { seam.Reset(); }, false, "erro: Junção não disponível.", "vazio ab3"},
  };
  int passo = 0;
  for (const auto& c : cases) {
    c.muda();
    EXPECT_EQ(seam.IsSet(), c.preenchido) << passo;
    EXPECT_EQ(static_cast<bool>(seam.Get()), c.preenchido) << passo;
    std::string call;
    try {
      call = seam.Call("ab", 3);
    } catch (const Exception& e) {
      call = "erro: " + e.Message();
    }
    EXPECT_EQ(call, c.call) << passo;
    EXPECT_EQ(seam.CallOr(seVazio, "ab", 3), c.callOr) << passo;
    ++passo;
  }
}

TEST(Seam, ACopyAndARunningCallKeepTheFillingTheyTook) {
  Seam<int()> seam("Nada.");
  seam.Set([] { return 1; });
  const auto copia = seam.Get();
  seam.Reset();
  EXPECT_EQ(copia(), 1);

  // A filling that replaces itself: the call runs outside the guard, on its own copy.
  seam.Set([&seam] {
    seam.Set([] { return 3; });
    return 2;
  });
  EXPECT_EQ(seam.Call(), 2);
  EXPECT_EQ(seam.Call(), 3);
}

TEST(Seam, CallsWhileAnotherThreadRefillsSeeOneWholeFilling) {
  Seam<int(int)> seam("Nada.");
  std::atomic<bool> fim{false};
  std::thread troca([&] {
    for (int i = 0; !fim; ++i) {
      if (i % 3 == 0) seam.Reset();
      else seam.Set([i](int x) { return x + (i % 3); });
    }
  });
  bool coerente = true;
  for (int i = 0; i < 20000; ++i) {
    const int r = seam.CallOr([](int x) { return x; }, 10);
    // A filling is set only when i % 3 is 1 or 2, so a whole one answers 11 or 12 and the fallback
    // answers 10.
    coerente = coerente && r >= 10 && r <= 12;
  }
  fim = true;
  troca.join();
  EXPECT_TRUE(coerente);
}

}  // namespace
}  // namespace vx::platform
