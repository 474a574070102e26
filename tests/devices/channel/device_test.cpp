/*
 * Checks the device class from the outside: which channel a port text selects, when activation or
 * a change is refused, what goes into the log, and how settings and print positions are kept. The
 * tests set a port, often activate the device, and then compare return values, log entries or the
 * sends caught by a hook. Error messages are compared by their full text, so rewording one breaks
 * a test here.
 */
#include "devices/channel/device.h"

#include <gtest/gtest.h>

#include "devices/channel/channel_test_support.h"
#include "devices/channel/device_lpt.h"
#include "devices/channel/usb_device_api.h"
#include "support/fake_usb_tree.h"
#include "support/texto_regex.h"

namespace vx::devices {
namespace {

using test::ErrorOf;
using test::ReadFile;
using test::TempDir;
using testing::LogEntries;
using testing::ScopedSpooler;

TEST(DeviceTest, PortTextChoosesTheChannel) {
  ScopedSpooler spooler;
  // A bare printer name counts as a raw printer only when the spooler lists it, so the names must
  // be set before the loop. The match ignores case, yet the port keeps the text as typed: "epson
  // tm-t20" finds "EPSON TM-T20" and stays in lower case. A COM or LPT name, in contrast, is
  // stored trimmed and in upper case.
  spooler->printers = {"Caixa01", "EPSON TM-T20"};
  struct Case {
    const char* porta;
    const char* guardada;
    TZUZiDeviceType tipo;
  } cases[] = {
      {"*", "*", dtRawPrinter},
      {"null", "null", dtNenhum},
      {"NULL1", "NULL1", dtNenhum},
      {"  com3 ", "COM3", dtSerial},
      {"lpt1", "LPT1", dtParallel},
      {"\\\\.\\COM12", "\\\\.\\COM12", dtSerial},
      {"C:\\saida.prn", "C:\\saida.prn", dtFile},
      {"FILE:saida.prn", "FILE:saida.prn", dtFile},
      {"cupom.txt", "cupom.txt", dtFile},
      {"/var/spool/saida.prn", "/var/spool/saida.prn", dtFile},
      {"TCP:10.0.0.5:9100", "TCP:10.0.0.5:9100", dtTCP},
      {"RAW:Caixa01", "RAW:Caixa01", dtRawPrinter},
      {"epson tm-t20", "epson tm-t20", dtRawPrinter},
      {"DLL:EPSON", "DLL:EPSON", dtHook},
      {"USB", "USB", dtUSB},
      {"\\\\?\\usb#vid_04b8&pid_0e03#x", "\\\\?\\usb#vid_04b8&pid_0e03#x", dtUSB},
      {"BTH:00:11:22", "BTH:00:11:22", dtBlueTooth},
      {"/dev/ttyUSB0", "/dev/ttyUSB0", dtSerial},
      {"/dev/pts/7", "/dev/pts/7", dtSerial},
      {"/dev/serial/by-id/usb-x", "/dev/serial/by-id/usb-x", dtSerial},
      {"/dev/usb/lp0", "/dev/usb/lp0", dtParallel},
      {"/dev/lp0", "/dev/lp0", dtParallel},
      {"XYZ", "XYZ", dtNenhum},
  };
  for (const auto& c : cases) {
    TZUZiDevice d;
    d.SetPorta(c.porta);
    EXPECT_EQ(d.GetPorta(), c.guardada) << c.porta;
    EXPECT_EQ(d.GetDeviceType(), c.tipo) << c.porta;
  }
}

// A text that selects no channel gives the same message as an empty port. Bluetooth is recognised
// as a type, as the table of the test above shows, but is refused on activation. In each case the
// device must stay inactive after the exception.
TEST(DeviceTest, ActivationNeedsAPortWithAChannel) {
  struct Case {
    const char* porta;
    const char* erro;
  } cases[] = {
      {"", "Porta não definida"},
      {"XYZ", "Porta não definida"},
      {"TECLADO", "Porta não definida"},
      {"BTH:00:11:22", "Porta Bluetooth não disponível neste sistema: BTH:00:11:22"},
      {"USB", "Nenhum dispositivo USB encontrado"},
  };
  // With an empty device tree the bare "USB" row finds nothing, whatever is plugged into the
  // machine that runs the test.
  test::FakeUsbTree semDispositivos;
  SetRaizSistemaUSB(semDispositivos.Root());
  for (const auto& c : cases) {
    TZUZiDevice d;
    d.SetPorta(c.porta);
    EXPECT_EQ(ErrorOf([&] { d.Ativar(); }), c.erro) << c.porta;
    EXPECT_FALSE(d.GetAtivo()) << c.porta;
  }
  // The USB root outlives the devices of this test, so it is set back for the tests that run
  // later.
  SetRaizSistemaUSB("");
}

TEST(DeviceTest, NullPortSwallowsSendsAndReadsNothing) {
  TZUZiDevice d;
  d.SetPorta("NULL");
  d.SetAtivo(true);
  ASSERT_TRUE(d.GetAtivo());
  d.EnviaString("abc");
  // Three bytes are asked for and none can come, yet the null port returns an empty text instead
  // of raising a time-out.
  EXPECT_EQ(d.LeString(10, 3, ""), "");
  EXPECT_EQ(d.LeByte(10), 0);
  EXPECT_TRUE(d.EmLinha(0));
  EXPECT_TRUE(d.PedirPermissoes());
  EXPECT_EQ(d.BytesParaLer(), 0);
  d.SetAtivo(false);
  EXPECT_FALSE(d.GetAtivo());
}

TEST(DeviceTest, PortAndTypeChangesAreChecked) {
  TempDir dir;
  TZUZiDevice d;
  d.SetArqLOG(dir / "dev.log");
  d.SetPorta("COM1");
  d.SetPorta("COM1");  // the same port again changes and logs nothing
  // The type is deduced twice for one change: SetPorta deduces it to choose the channel, then
  // SetDeviceType deduces it again to check the type against the port. All six entries come from
  // the first call.
  EXPECT_EQ(LogEntries(dir / "dev.log"),
            (std::vector<std::string>{"SetPorta(COM1)", "DeduzirTipoPorta(COM1)", "  dtSerial",
                                      "SetDeviceType(dtSerial)", "DeduzirTipoPorta(COM1)", "  dtSerial"}));

  d.SetDeviceType(dtFile);  // a serial port may be written as a file
  EXPECT_EQ(d.GetDeviceType(), dtFile);
  d.SetDeviceType(dtParallel);  // accepted with any port
  // A type that does not fit the port is refused before anything changes, so the parallel type set
  // just above is still there afterwards.
  EXPECT_EQ(ErrorOf([&] { d.SetDeviceType(dtTCP); }), "Tipo de dispositivo informado não condiz com o valor da Porta");
  EXPECT_EQ(d.GetDeviceType(), dtParallel);

  d.SetPorta("NULL");
  d.Ativar();
  EXPECT_EQ(ErrorOf([&] { d.SetPorta("COM2"); }), "Não é possível mudar a Porta com o Dispositivo Ativo");
  EXPECT_EQ(d.GetPorta(), "NULL");
}

// The time-out is held in milliseconds and read in whole seconds, rounded down but never below 1:
// 1500 gives 1, and 200 gives 1 and not 0. Setting 0 seconds stores 1000 ms.
TEST(DeviceTest, TimeOutInSecondsAndMilliseconds) {
  TZUZiDevice d;
  EXPECT_EQ(d.GetTimeOutMilissegundos(), 3000);
  EXPECT_EQ(d.GetTimeOut(), 3);
  d.SetTimeOut(0);
  EXPECT_EQ(d.GetTimeOutMilissegundos(), 1000);
  d.SetTimeOutMilissegundos(1500);
  EXPECT_EQ(d.GetTimeOut(), 1);
  d.SetTimeOutMilissegundos(200);
  EXPECT_EQ(d.GetTimeOut(), 1);
}

TEST(DeviceTest, LogLinesAreStampedTranslatedAndSingleByte) {
  TempDir dir;
  const std::string log = dir / "ZUZiDevice.log";
  TZUZiDevice d;
  d.SetArqLOG(log);
  d.SetPorta("NULL");
  d.Ativar();
  // The length of 6 is given because the bytes are binary, and the final NUL is added apart since
  // it would end a plain literal. The literal is split after \x02 because the A would otherwise be
  // read as a further hex digit. Byte \xc8 has no name in the log and appears as its decimal
  // value, [200].
  d.EnviaString(std::string("\x02" "A\x1b\xc8\r\n", 6) + std::string(1, '\0'));
  d.LeString(0, 0, "\r\n");
  // The device is active, so the change of port is refused, and the text of the exception must
  // reach the log as well.
  EXPECT_THROW(d.SetPorta("XYZ"), platform::Exception);

  const std::string all = ReadFile(log);
  EXPECT_TRUE(test::RegexEncontra(all, "^-- \\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} SetPorta\\(NULL\\)\r\n"));
  const auto entries = LogEntries(log);
  auto has = [&](const std::string& e) { return std::find(entries.begin(), entries.end(), e) != entries.end(); };
  EXPECT_TRUE(has("Ativar - Porta Nenhum: NULL"));
  EXPECT_TRUE(has("   TZUZiDeviceClass.Conectar(NULL, 3000)"));
  EXPECT_TRUE(has("EnviaString([STX]A[ESC][200][CR][LF][NUL])"));
  EXPECT_TRUE(has("LeString(3000, 0, [CR][LF])"));  // 0 is the device's time-out
  // Untranslated texts are written in Windows-1252.
  EXPECT_NE(all.find("Exception: N\xe3o \xe9 poss\xedvel mudar a Porta com o Dispositivo Ativo\r\n"), std::string::npos);
}

// Logging is a side task: a log file that cannot be created must not stop the device from being
// activated.
TEST(DeviceTest, MissingLogFolderNeverFailsTheDevice) {
  TempDir dir;
  TZUZiDevice d;
  d.SetArqLOG(dir / "no/such/folder/dev.log");
  d.SetPorta("NULL");
  EXPECT_NO_THROW(d.Ativar());
}

TEST(DeviceTest, PositionedPrintingMovesByLinesColumnsAndPages) {
  TZUZiDevice d;
  std::vector<std::string> sent;
  d.SetHookEnviaString([&](const std::string& b) { sent.push_back(b); });
  d.SetPorta("DLL:CHQ");
  d.Ativar();
  d.ImprimePos(2, 5, "X");
  EXPECT_EQ(d.GetPosImp().X, 2);
  EXPECT_EQ(d.GetPosImp().Y, 6);
  d.ImprimePos(1, 0, "Y");
  d.ImprimePos(-1, 0, "Z");  // ignored
  d.ImprimePos(1, 3, "");    // ignored
  EXPECT_EQ(sent, (std::vector<std::string>{"\n\n     X", "\f", "\n\rY"}));
}

TEST(DeviceTest, DocumentNameDefaultsToTheClassName) {
  TZUZiDevice d;
  EXPECT_EQ(d.GetNomeDocumento(), "TZUZiDevice");
  d.SetNomeDocumento("  Cupom 12 ");
  // Blanks around the name are trimmed, while the one inside it stays.
  EXPECT_EQ(d.GetNomeDocumento(), "Cupom 12");
}

TEST(DeviceTest, AssignCopiesSettingsAndEventsButNotThePort) {
  TZUZiDevice a, b;
  a.SetPorta("DLL:X");
  a.SetParamsString("BAUD=19200 DATA=7 PARITY=O STOP=2 HANDSHAKE=DTR/DSR");
  a.SetSendBytesCount(64);
  a.SetSendBytesInterval(5);
  a.SetProcessMessages(false);
  a.SetTimeOut(9);
  std::string got;
  a.SetHookEnviaString([&](const std::string& s) { got = s; });
  b.Assign(a);
  // The parameter text lists just the values that differ from the defaults, so it shows in one
  // comparison that the serial and block settings came across.
  EXPECT_EQ(b.GetParamsString(), "BAUD=19200 DATA=7 PARITY=O STOP=2 HANDSHAKE=DTR/DSR SENDBYTESCOUNT=64 SENDBYTESINTERVAL=5");
  EXPECT_FALSE(b.GetProcessMessages());
  EXPECT_EQ(b.GetPorta(), "");
  // The time-out is not copied: b keeps its default of 3 seconds although a was set to 9.
  EXPECT_EQ(b.GetTimeOut(), 3);
  b.SetPorta("DLL:Y");
  b.Ativar();
  b.EnviaString("ok");
  // b never had a hook of its own, so the text can only arrive through the one copied from a.
  EXPECT_EQ(got, "ok");
}

TEST(DeviceTest, PortSearchListsSerialPortsThenPrinters) {
  ScopedSpooler spooler;
  spooler->printers = {"Termica"};
  TZUZiDevice d;
  std::vector<std::string> lista;
  d.AcharPortas(lista);
  ASSERT_FALSE(lista.empty());
  EXPECT_EQ(lista.back(), "RAW:Termica");
  // The machine may have any number of serial ports, so just their prefixes are checked. Writing i
  // + 1 < size leaves out the last entry, the printer, and cannot wrap around on an empty list as
  // size - 1 would.
  for (size_t i = 0; i + 1 < lista.size(); ++i)
    EXPECT_TRUE(lista[i].rfind("COM", 0) == 0 || lista[i].rfind("/dev/", 0) == 0) << lista[i];
}

// The FILE: prefix is cut off in either case, and a plain path is used as it is. LPT ports count
// from 1 and the device nodes from 0, so LPT2 becomes /dev/lp1.
TEST(DeviceTest, FilePortTargets) {
  struct Case {
    const char* porta;
    const char* alvo;
  } cases[] = {
      {"FILE:c:\\x.prn", "c:\\x.prn"},
      {"file:out.txt", "out.txt"},
      {"LPT2", "/dev/lp1"},
      {"/tmp/a.prn", "/tmp/a.prn"},
  };
  for (const auto& c : cases) {
    TZUZiDevice d;
    d.SetPorta(c.porta);
    // File and parallel ports share one channel class, and it is in place as soon as the port is
    // set, without activation. The null check must come before the target is read.
    auto* lpt = dynamic_cast<TZUZiDeviceLPT*>(&d.DeviceAtivo());
    ASSERT_NE(lpt, nullptr) << c.porta;
    EXPECT_EQ(lpt->NomeArq(), c.alvo);
  }
}

}  // namespace
}  // namespace vx::devices
