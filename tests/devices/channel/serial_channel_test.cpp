#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "devices/channel/channel_test_support.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "support/escala_tempo.h"

namespace vx::devices {
namespace {

using test::ErrorOf;
using test::TempDir;
using testing::LogEntries;
using testing::PtyPeer;
using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// A device on the slave side of a fresh pseudo-terminal.
class SerialChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dev.SetArqLOG(dir / "dev.log");
    dev.SetPorta(peer.slave());
    ASSERT_TRUE(dev.IsSerialPort());
  }
  // stty's settings as one line, every flag preceded by a blank.
  std::string Stty() {
    std::string s = " " + test::Run({"stty", "-F", peer.slave(), "-a"}).Out;
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
  }

  TempDir dir;
  PtyPeer peer;
  TZUZiDevice dev;
};

TEST_F(SerialChannelTest, PeerGetsExactlyTheBytesSentAndAnswers) {
  dev.Ativar();
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  dev.EnviaString(all);
  EXPECT_EQ(peer.Read(256, 1000), all);

  peer.Write(std::string("OK\x03" "ABCDEFG", 10));
  EXPECT_EQ(dev.LeString(500, 0, "\x03"), "OK");  // the terminator is removed
  EXPECT_EQ(dev.LeString(500, 3, ""), "ABC");
  EXPECT_EQ(dev.LeByte(500), 'D');
  EXPECT_EQ(dev.BytesParaLer(), 3);
  EXPECT_EQ(dev.LeString(500, 0, ""), "EFG");  // one packet
  dev.EnviaByte(0x1b);
  EXPECT_EQ(peer.Read(1, 1000), "\x1b");
}

// Whatever another program left on the port (a terminal's line editing, CR/LF mapping,
// stripping the eighth bit), every byte value comes back as it was sent.
TEST_F(SerialChannelTest, EveryByteValueIsReadBackExactly) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  struct Case { std::vector<std::string> antes; std::string params; bool porByte; } cases[] = {
      {{"sane"}, "", false},
      {{"sane"}, "", true},
      {{"icrnl", "istrip", "inlcr", "igncr", "iuclc", "ixon", "ixoff", "parmrk", "inpck", "icanon", "isig", "iexten",
        "echo"}, "", false},
      {{"raw", "-echo"}, "BAUD=115200 PARITY=N STOP=2", true},
      {{"istrip", "ixany", "ignbrk", "ignpar", "opost", "onlcr"}, "BAUD=19200 DATA=8", false},
  };
  for (const auto& c : cases) {
    std::string nome;
    for (const auto& f : c.antes) nome += f + " ";
    std::vector<std::string> stty{"stty", "-F", peer.slave()};
    stty.insert(stty.end(), c.antes.begin(), c.antes.end());
    ASSERT_EQ(test::Run(stty).ExitCode, 0) << nome;
    TZUZiDevice d;
    d.SetPorta(peer.slave());
    if (!c.params.empty()) d.SetParamsString(c.params);
    d.Ativar();
    peer.Write(all);
    std::string lido;
    if (c.porByte)
      for (int i = 0; i < 256; ++i) lido += static_cast<char>(d.LeByte(1000));
    else
      lido = d.LeString(1000, 256, "");
    EXPECT_EQ(lido, all) << nome << c.params;
    EXPECT_EQ(d.BytesParaLer(), 0) << nome;
    d.Desativar();
    peer.Read(1024, 50);  // whatever an echo left on the line
  }
}

TEST_F(SerialChannelTest, ReadsThatRunOutOfTimeFailWithThePortError) {
  dev.Ativar();
  peer.Write("xy");
  const auto t0 = Clock::now();
  try {
    dev.LeString(300, 5, "");
    FAIL() << "no time-out";
  } catch (const ESerialPortError& e) {
    EXPECT_EQ(e.ErrorCode(), TSerialPort::ErrTimeout);
  }
  // The time-out is the one asked, stretched by the runner's time scale as the kit's waits are.
  EXPECT_GE(MsSince(t0), test::Escalado(300) - 10);
  EXPECT_LT(MsSince(t0), test::Escalado(20000));  // hang guard: the read never timed out
  EXPECT_EQ(dev.LeString(100, 2, ""), "xy");  // nothing that arrived is lost
  EXPECT_THROW(dev.LeString(50, 0, "\r"), ESerialPortError);
  EXPECT_THROW(dev.LeString(50, 0, ""), ESerialPortError);
  const auto log = LogEntries(dir / "dev.log");
  EXPECT_NE(std::find(log.begin(), log.end(), "ESerialPortError: Porta " + peer.slave() + ": Tempo esgotado"),
            log.end());
}

TEST_F(SerialChannelTest, UnpluggingThePeerMidReadFailsAtOnce) {
  dev.Ativar();
  std::thread unplug([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    peer.Close();
  });
  const auto t0 = Clock::now();
  EXPECT_THROW(dev.LeString(60000, 10, ""), ESerialPortError);
  unplug.join();
  EXPECT_LT(MsSince(t0), 30000);  // hang guard: the read ends at the unplug, not at its minute-long time-out
  EXPECT_THROW(dev.EnviaString("more"), ESerialPortError);
  dev.Desativar();
  EXPECT_FALSE(dev.GetAtivo());
}

TEST_F(SerialChannelTest, ParametersReachThePort) {
  std::vector<std::string> configs;
  dev.SetOnStatus([&](TSerialPort&, TSerialStatusReason r, const std::string& v) {
    if (r == TSerialStatusReason::ssConfig) configs.push_back(v);
  });
  dev.SetParamsString("BAUD=19200 DATA=7 PARITY=E STOP=2");
  dev.Ativar();
  // A pseudo-terminal keeps speed, stop bits and flow control but forces 8 data bits
  // without parity, so those two are checked on what the port was given.
  std::string s = Stty();
  EXPECT_NE(s.find("speed 19200 baud"), std::string::npos) << s;
  for (const char* flag : {" cstopb", " -crtscts", " -ixon"}) EXPECT_NE(s.find(flag), std::string::npos) << flag << s;
  EXPECT_EQ(configs.back(), "19200,7,E,2");

  // Changes reach an open port at once.
  dev.SetParamsString("BAUD=38400 PARITY=M HANDSHAKE=XON/XOFF");
  s = Stty();
  EXPECT_NE(s.find("speed 38400 baud"), std::string::npos) << s;
  for (const char* flag : {" parodd", " cmspar", " -cstopb", " ixon", " ixoff"})
    EXPECT_NE(s.find(flag), std::string::npos) << flag << s;
  EXPECT_EQ(configs.back(), "38400,8,M,0");
  dev.SetBaud(14400);  // outside the classic table
  EXPECT_EQ(configs.back(), "14400,8,M,0");

  EXPECT_EQ(ErrorOf([&] { dev.SetParamsString("BAUD=10"); }),
            "Valor deve estar na faixa de 50 a 4000000.\nNormalmente os equipamentos Seriais utilizam: 9600");
  EXPECT_EQ(dev.GetBaud(), 9600);
}

TEST_F(SerialChannelTest, HandshakeSwitchedOffLeavesNoHardwareFlow) {
  dev.Ativar();
  // The configuration order of the component factory: handshake, soft flow, hard flow.
  dev.SetHandShake(hsRTS_CTS);
  EXPECT_NE(Stty().find(" crtscts"), std::string::npos);
  dev.SetSoftFlow(false);
  dev.SetHardFlow(false);
  EXPECT_EQ(dev.GetHandShake(), hsNenhum);
  EXPECT_FALSE(dev.GetHardFlow());
  EXPECT_NE(Stty().find(" -crtscts"), std::string::npos);
  // Asking for hardware flow gives it.
  dev.SetHardFlow(true);
  EXPECT_EQ(dev.GetHandShake(), hsRTS_CTS);
  EXPECT_TRUE(dev.GetHardFlow());
  EXPECT_NE(Stty().find(" crtscts"), std::string::npos);
}

TEST_F(SerialChannelTest, BlocksGoOutWithTheirPause) {
  dev.SetSendBytesCount(64);
  dev.SetSendBytesInterval(5);
  dev.Ativar();
  const std::string data(150, 'x');
  dev.EnviaString(data);
  EXPECT_EQ(peer.Read(150, 1000), data);
  const auto log = LogEntries(dir / "dev.log");
  EXPECT_EQ(std::count(log.begin(), log.end(), "  BytesToSend:64"), 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "  Sleep(5)"), 3);
}

TEST_F(SerialChannelTest, APortThatTakesNothingEndsTheSendAfterTenTries) {
  dev.SetTimeOutMilissegundos(10);
  dev.Ativar();
  const auto t0 = Clock::now();
  EXPECT_EQ(ErrorOf([&] { dev.EnviaString(std::string(1 << 20, 'z')); }),
            "Erro ao enviar dados para a porta: " + peer.slave());
  EXPECT_LT(MsSince(t0), 30000);  // hang guard: ten short tries, not a wait for the port
  const auto log = LogEntries(dir / "dev.log");
  EXPECT_NE(std::find(log.begin(), log.end(), "  FailCount:10"), log.end());
}

TEST_F(SerialChannelTest, LineCheck) {
  EXPECT_FALSE(dev.EmLinha(0));  // port closed
  dev.Ativar();
  EXPECT_TRUE(dev.EmLinha(1));
  // A pseudo-terminal has no modem lines: nothing holds CTS low.
  dev.SetHandShake(hsRTS_CTS);
  EXPECT_TRUE(dev.EmLinha(1));
}

TEST_F(SerialChannelTest, OnePortOneUser) {
  dev.Ativar();
  TZUZiDevice other;
  other.SetPorta(peer.slave());
  EXPECT_THROW(other.Ativar(), ESerialPortError);
  EXPECT_FALSE(other.GetAtivo());
  dev.Desativar();
  EXPECT_NO_THROW(other.Ativar());
}

TEST(SerialPortTest, MissingPortIsNamed) {
  TZUZiDevice d;
  d.SetPorta("/dev/serial/vx-no-such-port");
  EXPECT_EQ(ErrorOf([&] { d.Ativar(); }), "Porta /dev/serial/vx-no-such-port não encontrada");
  EXPECT_FALSE(d.GetAtivo());
  EXPECT_EQ(TSerialPort::DevicePath("COM1"), "/dev/ttyS0");
  EXPECT_EQ(TSerialPort::DevicePath("\\\\.\\COM12"), "/dev/ttyS11");
}

TEST(SerialParamsTest, ParameterTextReadAndWritten) {
  struct Case {
    const char* in;
    const char* out;  // written back with only non-defaults
  } cases[] = {
      {"BAUD=19200 DATA=7 PARITY=E STOP=2 HANDSHAKE=RTS/CTS", "BAUD=19200 DATA=7 PARITY=E STOP=2 HANDSHAKE=RTS/CTS HARDFLOW"},
      {"baud = 4800", "BAUD=4800"},
      {"BAUD=abc", ""},
      {"", ""},
      {"STOP=3 PARITY=X", ""},
      {"STOP=1,5 PARITY=space", "PARITY=S STOP=1,5"},
      {"HANDSHAKE=XON/XOFF", "HANDSHAKE=XON/XOFF SOFTFLOW"},
      {"HARDFLOW", "HANDSHAKE=RTS/CTS HARDFLOW"},
      {"DATA=5 SENDBYTESCOUNT=64 SENDBYTESINTERVAL=5 MAXBANDWIDTH=900", "DATA=5 SENDBYTESCOUNT=64 SENDBYTESINTERVAL=5"},
  };
  for (const auto& c : cases) {
    TZUZiDevice d;
    d.SetParamsString("BAUD=115200 DATA=6");  // every text starts again from the defaults
    d.SetParamsString(c.in);
    EXPECT_EQ(d.GetParamsString(), c.out) << c.in;
  }
  TZUZiDevice d;
  EXPECT_EQ(d.DeviceToString(false),
            "BAUD=9600 DATA=8 PARITY=N STOP=1 HANDSHAKE= MAXBANDWIDTH=0 SENDBYTESCOUNT=0 SENDBYTESINTERVAL=0");
  EXPECT_EQ(ErrorOf([&] { d.SetData(9); }),
            "Valor deve estar na faixa de 5 a 8.\nNormalmente os equipamentos Seriais utilizam: 7 ou 8");
  EXPECT_EQ(d.GetData(), 8);
}

TEST(SerialParamsTest, BandwidthBelongsToTheSerialChannel) {
  PtyPeer peer;
  TZUZiDevice d;
  d.SetPorta(peer.slave());
  d.SetParamsString("MAXBANDWIDTH=900");
  EXPECT_EQ(d.GetMaxBandwidth(), 900);
  EXPECT_EQ(d.GetParamsString(), "MAXBANDWIDTH=900");
  d.Ativar();
  const auto t0 = Clock::now();
  d.EnviaString(std::string(300, 'b'));  // 300 bytes at 900 bytes/s
  EXPECT_GE(MsSince(t0), 250);
  EXPECT_EQ(peer.Read(300, 1000).size(), 300u);
}

}  // namespace
}  // namespace vx::devices
