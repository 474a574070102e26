/*
 * Checks the two channels that hand their bytes to someone else: the hook channel, which calls
 * events set by the program, and the spooler channel, which prints raw jobs. Lambdas record or
 * feed the hook calls, and a ScopedSpooler stands in for the printers of the system. Both halves
 * also cover what the caller gets when no handler, no printer or no working connection is there.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "devices/channel/channel_test_support.h"
#include "devices/channel/device.h"

namespace vx::devices {
namespace {

using test::ErrorOf;
using testing::ScopedSpooler;

TEST(HookChannelTest, EventsCarryActivationSendsAndReads) {
  TZUZiDevice d;
  std::vector<std::string> calls;
  d.SetHookAtivar([&](const std::string& p, const std::string& params) { calls.push_back("on " + p + " " + params); });
  d.SetHookDesativar([&](const std::string& p) { calls.push_back("off " + p); });
  d.SetHookEnviaString([&](const std::string& b) { calls.push_back("send " + b); });
  d.SetPorta("DLL:ELGIN");
  d.SetBaud(115200);
  d.Ativar();
  d.EnviaString("abc");
  d.Desativar();
  // The activation event gets the full parameter text, defaults included, so a handler need not
  // know them. The baud rate set before activation is already in it.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "on DLL:ELGIN BAUD=115200 DATA=8 PARITY=N STOP=1 HANDSHAKE= MAXBANDWIDTH=0 SENDBYTESCOUNT=0 "
                       "SENDBYTESINTERVAL=0",
                       "send abc", "off DLL:ELGIN"}));
}

TEST(HookChannelTest, SendingWithoutAHandlerFails) {
  TZUZiDevice d;
  d.SetPorta("DLL:X");
  d.Ativar();
  // A send with no event to take it must raise an error, since the bytes would otherwise be lost
  // unnoticed.
  EXPECT_EQ(ErrorOf([&] { d.EnviaString("lost?"); }),
            "Nenhum evento de envio (HookEnviaString) definido para a porta DLL:X");
  EXPECT_EQ(d.LeString(50, 1, ""), "");  // no read event: nothing read
}

// The hook supplies one piece per call, and the device asks again until it has enough. A count of
// 0 means that one byte is enough, so "AB" ends the read although its terminator never came. With
// a count of 3, "A" is too short and "BC" completes it, so "D" is never asked for.
TEST(HookChannelTest, ReadsByPiecesUntilCountTerminatorOrDeadline) {
  struct Case {
    std::vector<std::string> pieces;
    int32_t count;
    std::string terminator;
    std::string answer;
    size_t calls;
  } cases[] = {
      {{"ABC\r\n", "zz"}, 0, "\r\n", "ABC", 1},
      {{"AB", "zz"}, 0, "\r\n", "AB", 1},  // the one byte wanted is there
      {{"A", "BC", "D"}, 3, "", "ABC", 2},
      {{"", "", "X"}, 0, "", "X", 3},       // nothing: asked again
  };
  for (const auto& c : cases) {
    TZUZiDevice d;
    size_t next = 0;
    // The first three rows hold a spare piece at the end, so one call too many would show up in
    // next.
    d.SetHookLeString([&](int32_t, int32_t, std::string& r) { r = next < c.pieces.size() ? c.pieces[next++] : ""; });
    d.SetPorta("DLL:X");
    d.Ativar();
    EXPECT_EQ(d.LeString(500, c.count, c.terminator), c.answer);
    EXPECT_EQ(next, c.calls);
  }
  TZUZiDevice d;
  int calls = 0;
  // This hook leaves the answer empty, so just the deadline can end the read. It must ask more
  // than once, wait the full 50 ms and then return an empty text without raising an error.
  d.SetHookLeString([&](int32_t, int32_t, std::string&) { ++calls; });
  d.SetPorta("DLL:X");
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(d.LeString(50, 1, ""), "");
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(50));
  EXPECT_GT(calls, 1);
}

TEST(SpoolerChannelTest, PrinterChoice) {
  ScopedSpooler spooler;
  spooler->printers = {"Laser", "\\\\srv\\caixa", "Termica"};
  // Index 2 makes "Termica" the default, which is what "*" selects with or without the RAW:
  // prefix. Names match in either case, and a shared printer is also found by its last part:
  // "CAIXA" selects "\\srv\caixa".
  spooler->defaultIndex = 2;
  struct Case {
    const char* porta;
    const char* impressora;
  } cases[] = {
      {"*", "Termica"}, {"RAW:*", "Termica"}, {"raw:laser", "Laser"}, {"RAW:CAIXA", "\\\\srv\\caixa"}, {"Laser", "Laser"},
  };
  for (const auto& c : cases) {
    TZUZiDevice d;
    d.SetPorta(c.porta);
    ASSERT_TRUE(d.IsRawPort()) << c.porta;
    d.Ativar();
    d.EnviaString(std::string("\x1b@x", 3));
    // The list keeps growing over the rows, so the newest job is the one to check. Stopping here
    // when it is empty keeps back() from being called on an empty vector.
    ASSERT_FALSE(spooler->jobs.empty());
    EXPECT_EQ(spooler->jobs.back().printer, c.impressora) << c.porta;
    EXPECT_EQ(spooler->jobs.back().data, std::string("\x1b@x", 3));
    EXPECT_EQ(spooler->jobs.back().dataType, "RAW");
    EXPECT_EQ(spooler->jobs.back().docName, "TZUZiDevice");
    EXPECT_TRUE(spooler->jobs.back().ended);
  }
  // The search appends to the list it is given, so the entry already there must stay in front.
  std::vector<std::string> lista{"USB:x"};
  TZUZiDevice d;
  d.AcharPortasRAW(lista);
  EXPECT_EQ(lista, (std::vector<std::string>{"USB:x", "RAW:Laser", "RAW:\\\\srv\\caixa", "RAW:Termica"}));
}

TEST(SpoolerChannelTest, FailuresAreReported) {
  ScopedSpooler spooler;
  TZUZiDevice d;
  d.SetPorta("RAW:*");
  // The fake starts with no printers and a default index of -1, so "*" has nothing to choose. The
  // same device can be activated below because the printers are looked up again.
  EXPECT_EQ(ErrorOf([&] { d.Ativar(); }), "Erro Nenhuma impressora Padrão foi detectada");

  spooler->printers = {"Laser"};  // no default: the first printer
  d.Ativar();
  d.SetNomeDocumento("Cupom");
  // Both failures are switched on after activation because the document is started by the send,
  // which is also why the name set after activation is used.
  spooler->failStart = true;
  EXPECT_EQ(ErrorOf([&] { d.EnviaString("x"); }), "Erro ao iniciar o documento na impressora Laser: printer stopped");
  spooler->failStart = false;
  spooler->failWrite = true;
  EXPECT_EQ(ErrorOf([&] { d.EnviaString("x"); }), "Erro ao enviar dados para a impressora Laser: connection lost");
  // The document had already started when the write failed, so its record carries the name.
  EXPECT_EQ(spooler->jobs.back().docName, "Cupom");
  d.Desativar();

  TZUZiDevice e;
  e.SetPorta("RAW:Nenhuma");
  EXPECT_EQ(ErrorOf([&] { e.Ativar(); }), "Impressora não encontrada [Nenhuma]");
  EXPECT_FALSE(e.GetAtivo());
}

}  // namespace
}  // namespace vx::devices
