// The wait window the host puts in the operator seam, on a virtual X server, with the window
// mode's event loop running on a thread of its own as it does in the process.
#include "host/janela_aguarde.h"

#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"
#include "support/virtual_display.h"

namespace vx::host {
namespace {

TEST(JanelaAguarde, ShowsTheTextTakesTheKeysAndClosesWhenTold) {
  test::VirtualDisplay x;
  ASSERT_FALSE(x.Display().empty()) << x.Error();
  ::setenv("DISPLAY", x.Display().c_str(), 1);
  std::atomic<bool> parar{false};
  std::promise<void> pronto;
  std::thread laco([&] {
    Fl::lock();
    pronto.set_value();
    while (!parar) Fl::wait(0.05);
    Fl::unlock();
  });
  pronto.get_future().wait();

  std::mutex m;
  std::vector<char> teclas;
  bool podeFechar = false;
  const core::TEventosJanelaAguarde eventos{[&](char& t) {
                                              std::lock_guard lock(m);
                                              teclas.push_back(t);
                                              return true;
                                            },
                                            [&] {
                                              std::lock_guard lock(m);
                                              return podeFechar;
                                            }};
  bool rodou = false;
  {
    auto janela = NovaJanelaAguarde(eventos);
    janela->Exibir(false, [&] {
      rodou = true;
      janela->Pintar("Aguardando a resposta da Impressora: 5 segundos");
      EXPECT_TRUE(janela->Visivel());
      const std::string id = x.Window("Aguarde");
      ASSERT_FALSE(id.empty());
      // Sized to the text: far wider than tall.
      const std::string g = x.Xdotool({"getwindowgeometry", "--shell", id}).Out;
      const int largura = std::stoi(g.substr(g.find("WIDTH=") + 6)), altura = std::stoi(g.substr(g.find("HEIGHT=") + 7));
      EXPECT_GT(largura, 3 * altura) << g;
      x.Xdotool({"windowfocus", "--sync", id});
      x.Xdotool({"key", "--window", id, "Return"});
      const auto inicio = std::chrono::steady_clock::now();
      for (;;) {
        {
          std::lock_guard lock(m);
          if (!teclas.empty()) break;
        }
        if (std::chrono::steady_clock::now() - inicio > std::chrono::seconds(30)) break;  // hang guard
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      janela->Fechar();
    });
    EXPECT_FALSE(janela->Visivel());
  }
  parar = true;
  laco.join();
  // FLTK keeps its connection to this server for the process's life: no other test of the
  // process may use FLTK after it (CTest runs each suite in a process of its own).
  ::unsetenv("DISPLAY");
  EXPECT_TRUE(rodou);
  std::lock_guard lock(m);
  EXPECT_EQ(teclas, std::vector<char>{'\r'});
}

}  // namespace
}  // namespace vx::host
