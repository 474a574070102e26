/*
 * Checks the channel that writes to plain files and to printer device nodes. A file is emptied on
 * activation and then collects the sends in order, while a printer port must already exist and is
 * never created. Results are read back from the file itself, from the log or from the far end of a
 * pseudo-terminal.
 */
#include <gtest/gtest.h>

#include "devices/channel/channel_test_support.h"
#include "devices/channel/device.h"

namespace vx::devices {
namespace {

using test::FileExists;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;
using testing::LogEntries;
using testing::PtyPeer;

TEST(FileChannelTest, ActivationEmptiesTheFileAndSendsLandInOrder) {
  TempDir dir;
  for (const std::string& porta : {"FILE:" + (dir / "a.prn"), "file:" + (dir / "b.prn"), dir / "cupom.txt"}) {
    // Both spellings of the prefix are five characters long, so cutting five leaves the path. A
    // text that starts with a slash is the path already.
    const std::string alvo = porta.rfind("/", 0) == 0 ? porta : porta.substr(5);
    WriteFile(alvo, "old data");
    TZUZiDevice d;
    d.SetPorta(porta);
    ASSERT_TRUE(d.IsTXTFilePort()) << porta;
    d.Ativar();
    EXPECT_EQ(ReadFile(alvo), "") << porta;
    d.EnviaString("first\n");
    // The length of 8 keeps the final NUL in the string: six letters, ESC and NUL. With the six
    // bytes of the first send the file must hold 14.
    d.EnviaString(std::string("second\x1b\x00", 8));
    EXPECT_EQ(ReadFile(alvo), std::string("first\nsecond\x1b\x00", 14)) << porta;
  }
}

TEST(FileChannelTest, BlocksAreLogged) {
  TempDir dir;
  TZUZiDevice d;
  d.SetArqLOG(dir / "dev.log");
  d.SetPorta("FILE:" + (dir / "out.prn"));
  d.SetSendBytesCount(64);
  d.Ativar();
  d.EnviaString(std::string(150, 'q'));
  EXPECT_EQ(ReadFile(dir / "out.prn"), std::string(150, 'q'));
  const auto log = LogEntries(dir / "dev.log");
  // 150 bytes go out as 64, 64 and 22, and the log gives the configured block size for each of
  // them, the short last one included.
  EXPECT_EQ(std::count(log.begin(), log.end(), "  BytesToSend:64"), 3);
  EXPECT_NE(std::find(log.begin(), log.end(), "  NomeArq: " + (dir / "out.prn")), log.end());
}

TEST(FileChannelTest, UnwritableTargetFailsActivation) {
  TempDir dir;
  TZUZiDevice d;
  d.SetPorta("FILE:" + (dir / "missing/x.prn"));
  try {
    d.Ativar();
    FAIL() << "activated";
  } catch (const platform::Exception& e) {
    // The comparison ends after the file name, so the text that follows it may vary.
    EXPECT_EQ(e.Message().rfind("EInOutError: Erro ao abrir " + (dir / "missing/x.prn"), 0), 0u) << e.Message();
  }
  EXPECT_FALSE(d.GetAtivo());
}

TEST(FileChannelTest, PrinterPortIsOpenedForEachSend) {
  // A character device written as a printer port: both sends reach it, in order.
  PtyPeer printer;
  TZUZiDevice d;
  d.SetPorta(printer.slave());
  // A pseudo-terminal path is deduced as serial, so the type has to be changed after the port is
  // set.
  d.SetDeviceType(dtParallel);
  d.SetSendBytesCount(64);
  d.Ativar();
  const std::string a(150, 'a');
  d.EnviaString(a);
  d.EnviaString("B");
  EXPECT_EQ(printer.Read(151, 1000), a + "B");
}

TEST(FileChannelTest, MissingPrinterPortFailsInsteadOfCreatingAFile) {
  TZUZiDevice d;
  d.SetPorta("/dev/lp-vx-missing");
  ASSERT_TRUE(d.IsParallelPort());
  EXPECT_THROW(d.Ativar(), platform::Exception);
  // Opening must not create the node: a regular file left in /dev would swallow later prints
  // without an error.
  EXPECT_FALSE(FileExists("/dev/lp-vx-missing"));
}

}  // namespace
}  // namespace vx::devices
