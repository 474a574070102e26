// The USB channel over a sysfs stand-in: naming from the device table, the receipt-printer
// filter, and the bytes through device nodes played by pseudo-terminals.
#include <gtest/gtest.h>

#include <thread>

#include "core/settings/paths.h"
#include "devices/channel/channel_test_support.h"
#include "devices/channel/device.h"
#include "devices/channel/device_winusb.h"
#include "devices/channel/usb_device_api.h"
#include "devices/posprinter/pos_printer.h"
#include "support/fake_usb_tree.h"

namespace vx::devices {
namespace {

using test::ErrorOf;
using test::FakeUsbTree;
using testing::PtyPeer;

// Points the USB layer at a tree for one test.
struct ArvoreUSB : FakeUsbTree {
  ArvoreUSB() { SetRaizSistemaUSB(Root()); }
  ~ArvoreUSB() { SetRaizSistemaUSB(""); }
};

TEST(UsbChannel, DevicesAreNamedFromTheTable) {
  ArvoreUSB arvore;
  struct Caso {
    const char *vid, *pid, *produto, *nome;
    TZUZiUSBHardwareType tipo;
    int32_t protocolo;
  } casos[] = {
      {"0b1b", "0003", "MP-4200 TH", "Bematech, MP-4200 TH", htPOSPrinter, 0},
      {"0fe6", "811e", "TP650", "Tanca, TP-650", htPOSPrinter, 10},
      {"324F", "00D2", "", "Sunmi, NT312", htPOSPrinter, 12},
      {"1234", "5678", "Impressora X", "Impressora X", htUnknown, 0},
      {"abcd", "0001", "", "abcd, 0001", htUnknown, 0},
  };
  int n = 0;
  for (const auto& c : casos) {
    ++n;
    arvore.Add("1-" + std::to_string(n), c.vid, c.pid, c.produto, "lp" + std::to_string(n));
  }
  arvore.Add("1-9", "zz12", "0001", "", "lp9");  // unreadable: left out, the rest stands
  TZUZiDevice d;
  std::vector<std::string> portas;
  d.AcharPortasUSB(portas);
  std::vector<std::string> esperadas;
  for (const auto& c : casos) esperadas.push_back(std::string("USB:") + c.nome);
  EXPECT_EQ(portas, esperadas);
  for (const auto& c : casos) {
    d.SetPorta(std::string("USB:") + c.nome);
    TZUZiUSBHardwareType tipo = htLabelPrinter;
    int32_t protocolo = -1;
    d.DetectarTipoEProtocoloDispositivoUSB(tipo, protocolo);
    EXPECT_EQ(tipo, c.tipo) << c.nome;
    EXPECT_EQ(protocolo, c.protocolo) << c.nome;
  }
}

TEST(UsbChannel, KnownDevicesAreFilteredByKindAndVendor) {
  ArvoreUSB arvore;
  arvore.Add("2-1", "0a5f", "00d3", "ZTC GC420t");  // label printer
  arvore.Add("2-2", "0b1b", "0006", "MP-5100 TH");
  arvore.Add("2-3", "1d6b", "0002", "xHCI Host Controller");  // vendor not in the table
  TZUZiUSBWinDeviceAPI api;
  auto nomes = [&] {
    std::vector<std::string> r;
    for (int32_t i = 0; i < api.DeviceList().Count(); ++i) r.push_back(api.DeviceList()[i].GetDeviceName());
    return r;
  };
  EXPECT_EQ(api.FindUSBKnownDevices(), 2);
  EXPECT_EQ(nomes(), (std::vector<std::string>{"Zebra, GC420t", "Bematech, MP-5100 TH"}));
  api.DeviceList().Clear();
  api.SetHardwareType(htPOSPrinter);
  EXPECT_EQ(api.FindUSBKnownDevices(), 1);
  EXPECT_EQ(nomes(), (std::vector<std::string>{"Bematech, MP-5100 TH"}));
}

TEST(UsbChannel, ATableBesideTheProgramReplacesTheBuiltInOne) {
  ArvoreUSB arvore;
  arvore.Add("1-1", "0b1b", "0003", "", "lp0");
  test::TempDir programa;
  test::WriteFile(programa / "ZUZiUSBID.ini", "[Vendors]\r\n0B1B=Outra\r\n[0b1b]\r\n0003=Modelo Y;1;8\r\n");
  core::SetProgramFolderForTesting(programa.Path());
  TZUZiUSBWinDeviceAPI api;
  core::SetProgramFolderForTesting("");
  api.FindUSBPrinters();
  ASSERT_EQ(api.DeviceList().Count(), 1);
  EXPECT_EQ(api.DeviceList()[0].GetDeviceName(), "Outra, Modelo Y");
  EXPECT_EQ(api.DeviceList()[0].ZUZiProtocol(), 8);
  EXPECT_EQ(ErrorOf([&] { api.DataBase().SetFileName(programa / "nada.ini"); }),
            "Arquivo: " + programa / "nada.ini" + " não encontrado");
}

TEST(UsbChannel, PortsOpenByNameAndCarryBytes) {
  ArvoreUSB arvore;
  PtyPeer bematech, epson;
  arvore.Add("1-1", "0b1b", "0003", "", "lp0", bematech.slave());
  arvore.Add("1-2", "04b8", "0e03", "", "lp1", epson.slave());
  struct Caso {
    const char* porta;
    PtyPeer* peer;
  } casos[] = {{"USB", &bematech}, {"usb:Epson, TM-T20", &epson}, {"USB:bematech", &bematech}};
  for (const auto& c : casos) {
    TZUZiDevice d;
    d.SetPorta(c.porta);
    d.SetTimeOutMilissegundos(300);
    d.Ativar();
    d.EnviaString(std::string("\x1B@ok\n", 5));  // raw: no translation on the way
    EXPECT_EQ(c.peer->Read(5, 1000), std::string("\x1B@ok\n", 5)) << c.porta;
    d.Desativar();
  }
  TZUZiDevice d;
  d.SetPorta("USB:Nada");
  EXPECT_EQ(ErrorOf([&] { d.Ativar(); }), "Erro, dispositivo [USB:Nada] não encontrado");
  EXPECT_FALSE(d.GetAtivo());

  d.SetPorta("USB");
  d.Ativar();
  bematech.Write("1234");
  EXPECT_EQ(d.LeString(200, 10, ""), "1234");  // fewer than asked: what came by the time-out
  bematech.Write("abcde");
  EXPECT_EQ(d.LeString(500, 2, ""), "ab");
  EXPECT_EQ(d.LeString(1, 3, ""), "cde");  // kept from the packet, no wait
  bematech.Write("xy\rz");
  EXPECT_EQ(d.LeString(500, 0, "\r"), "xy");
  EXPECT_EQ(d.LeString(500, 1, ""), "z");
  d.Desativar();
}

// A device that takes part of a send gets the rest as it frees up; one that stops taking
// fails at the time-out instead of reporting the send done.
TEST(UsbChannel, ShortWritesAreFinishedOrFail) {
  ArvoreUSB arvore;
  PtyPeer impressora;
  arvore.Add("1-1", "0b1b", "0003", "", "lp0", impressora.slave());
  TZUZiDevice d;
  d.SetPorta("USB");
  d.Ativar();
  const std::string grande(256 * 1024, 'x');
  // The time-out bounds the whole send, and taking 256 KiB through a terminal is many turns
  // of the reader: on a busy machine that can be many seconds. The bound is only a hang guard
  // here; a send cut short still shows in what arrived.
  d.SetTimeOutMilissegundos(60000);
  std::string chegou;
  {
    // Joined on every path: a send that fails must not leave the reader running.
    std::jthread leitor([&] { chegou = impressora.Read(grande.size(), 60000); });
    EXPECT_EQ(ErrorOf([&] { d.EnviaString(grande); }), "(no error)");
  }
  EXPECT_EQ(chegou.size(), grande.size());
  // Nobody reads now: the terminal's buffer is far smaller than the send, so it stops taking.
  d.SetTimeOutMilissegundos(300);
  EXPECT_EQ(ErrorOf([&] { d.EnviaString(grande); }), "Erro TimeOut, ao enviar 262144 bytes para USB");
  d.Desativar();
}

TEST(UsbChannel, TheReceiptPrinterTakesItsCommandSetFromTheTable) {
  ArvoreUSB arvore;
  PtyPeer mp5100, etiquetas;
  arvore.Add("1-1", "0b1b", "0006", "", "lp0", mp5100.slave());
  arvore.Add("1-2", "0a5f", "00d3", "", "lp1", etiquetas.slave());
  TZUZiPosPrinter pp;
  pp.SetPorta("USB:Bematech");
  pp.Ativar();
  EXPECT_EQ(pp.GetModelo(), ppEscBematech);
  pp.Imprimir("A");
  EXPECT_EQ(mp5100.Read(10, 1000), std::string("\x1D\xF9\x20\x00\x1B\x32\x1B\x74\x02" "A", 10));
  pp.Desativar();
  pp.SetPorta("USB:Zebra");
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.Ativar(); }),
            "Porta: USB:Zebra não está conectada a uma Impressora");
}

}  // namespace
}  // namespace vx::devices
