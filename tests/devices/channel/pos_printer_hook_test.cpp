// The receipt-printer library hooks against fake vendor libraries built by the test in
// the program folder: the calls each hook makes, and the answers it gives for them.
#include <gtest/gtest.h>

#include "core/settings/paths.h"
#include "devices/channel/channel_test_support.h"
#include "devices/channel/pos_printer_vendor_hooks.h"
#include "devices/posprinter/pos_printer.h"
#include "platform/text.h"
#include "support/fake_vendor_library.h"

namespace vx::devices {
namespace {

using test::ErrorOf;
using test::FakeVendorLibrary;
using Calls = std::vector<std::string>;

// A program folder of its own, with the hooks registered as the program registers them.
class HookTest : public ::testing::Test {
 protected:
  // The hook list is shared by the whole program. It is saved and emptied here so that each test
  // registers just the brands it needs, and the program folder is moved to a temporary one where
  // the fake libraries are looked for.
  void SetUp() override {
    registradas_ = PosPrinterHooks();
    PosPrinterHooks().clear();
    core::SetProgramFolderForTesting(programa_.Path());
  }
  void TearDown() override {
    core::SetProgramFolderForTesting("");
    // Without this the tests that run later would find the list as this test left it.
    PosPrinterHooks() = registradas_;
  }
  test::TempDir programa_;

 private:
  std::vector<TZUZiPosPrinterHookClass> registradas_;
};

// A second registration of the same class is ignored, and the order is kept. Whether a brand can
// be used is looked up at each question and not at registration: EPSON turns from false to true
// once its library is built into the folder.
TEST_F(HookTest, ClassesRegisterOnceInOrder) {
  RegisterHook<TElginUSBPrinter>();
  RegisterHook<TEpsonUSBPrinter>();
  RegisterHook<TElginUSBPrinter>();
  ASSERT_EQ(PosPrinterHooks().size(), 2u);
  EXPECT_EQ(PosPrinterHooks()[0].Brand, "ELGIN");
  EXPECT_EQ(PosPrinterHooks()[1].Brand, "EPSON");
  EXPECT_FALSE(PosPrinterHooks()[1].CanInitilize());
  FakeVendorLibrary lib("InterfaceEpsonNF.dll", "interface_epson_nf.c", programa_.Path());
  EXPECT_TRUE(PosPrinterHooks()[1].CanInitilize());
  EXPECT_FALSE(PosPrinterHooks()[0].CanInitilize());
}

TEST_F(HookTest, ElginLibraryGetsRawBytes) {
  FakeVendorLibrary lib("HprtPrinter.dll", "hprt_printer.c", programa_.Path());
  lib.Script("PrtDirectIO 0 \\x12\\x00A\n");
  TElginUSBPrinter hook;
  // Opening a port before Init must fail, as the library is not loaded yet.
  EXPECT_EQ(ErrorOf<EZUZiPosPrinterHook>([&] { hook.Open("USB"); }), "TElginUSBPrinter não foi inicializada");
  hook.Init();
  struct Caso {
    const char* porta;
    const char* biblioteca;
  } casos[] = {{"DLL:ELGIN", "USB"}, {"usb", "USB"}, {"COM2", "COM2"}};
  // "DLL" with or without a brand and "usb" in any case all reach the library as "USB", while
  // another port name is passed on as it is.
  for (const auto& c : casos) {
    hook.Open(c.porta);
    EXPECT_EQ(hook.Port(), c.biblioteca);
    hook.Close();
  }
  EXPECT_EQ(ErrorOf<EZUZiPosPrinterHook>([&] { hook.WriteData("x"); }), "Não conectado a impressora ELGIN");
  hook.Open("DLL");
  hook.WriteData("AB");
  // The scripted answer is three bytes long and comes back whole although one byte was asked for.
  // The explicit length keeps its NUL.
  EXPECT_EQ(hook.ReadData(1, 100), std::string("\x12\x00" "A", 3));
  hook.Shutdown();
  // Sending and reading use the same library function: a send passes the bytes, logged as hex 4142
  // for "AB", with a read size of 0, and a read passes no bytes and a size of 1024. The last
  // PrtPortClose comes from Shutdown, which closes a port that is still open.
  EXPECT_EQ(lib.TakeCalls(), (Calls{"PrtPrinterCreatorW(i7)", "PrtPortOpenW(printer,USB)", "PrtPortClose(printer)",
                                    "PrtPortOpenW(printer,USB)", "PrtPortClose(printer)",
                                    "PrtPortOpenW(printer,COM2)", "PrtPortClose(printer)",
                                    "PrtPortOpenW(printer,USB)", "PrtDirectIO(printer,4142,0)",
                                    "PrtDirectIO(printer,,1024)", "PrtPortClose(printer)"}));

  lib.Script("PrtPrinterCreatorW 7\n");
  TElginUSBPrinter semObjeto;
  EXPECT_EQ(ErrorOf<EZUZiPosPrinterHook>([&] { semObjeto.Init(); }),
            "Erro ao criar instância do Objeto da impressora ELGIN: 7");
  EXPECT_FALSE(semObjeto.GetInitialized());
  // A new script takes the place of the earlier one, so the creator call works again and just the
  // opening fails. A failed opening must leave no port name behind.
  lib.Script("PrtPortOpenW 3\n");
  TElginUSBPrinter semPorta;
  semPorta.Init();
  EXPECT_EQ(ErrorOf([&] { semPorta.Open("COM3"); }), "Erro ao Abrir porta COM3 da impressora ELGIN");
  EXPECT_FALSE(semPorta.GetConnected());
  EXPECT_EQ(semPorta.Port(), "");
}

// WriteData recognises status and identity requests and keeps the answer for the next ReadData
// instead of sending the request on. Blanks that pad the library's texts are trimmed, so "TM-T20"
// comes back without its two trailing ones.
TEST_F(HookTest, EpsonLibraryAnswersStatusAndIdentityItself) {
  FakeVendorLibrary lib("InterfaceEpsonNF.dll", "interface_epson_nf.c", programa_.Path());
  lib.Script("Le_Status 9\nLeModelo 1 TM-T20\\s\\s\nLeNumeroSerie 1 X9\n");
  TEpsonUSBPrinter hook;
  hook.Init();
  hook.Open("DLL:EPSON");
  struct Caso {
    std::string pedido, resposta;
  } casos[] = {
      {"\x10\x04\x02", "\x04"},  // offline status: the library's 9 is bit 2
      {"", ""},                  // nothing pending: nothing to read
      {"\x1DIB", "_EPSON"},
      {"\x1DIC", "TM-T20"},
      {"\x1DID", "X9"},
      {"\x1DI2", "\x02"},
      {"\x1C" "b", ""},
  };
  for (const auto& c : casos) {
    if (!c.pedido.empty()) hook.WriteData(c.pedido);
    EXPECT_EQ(hook.ReadData(1, 100), c.resposta) << platform::BytesToHex(c.pedido);
  }
  hook.WriteData("\x1B@");
  // The brand, the "\x1DI2" and the "\x1C" "b" requests leave no trace here, so they are handled
  // without the library. Of all the writes just "\x1B@" goes out as bytes.
  EXPECT_EQ(lib.TakeCalls(), (Calls{"IniciaPorta(USB)", "Le_Status()", "LeModelo(                                )",
                                    "LeNumeroSerie(                                )", "ComandoTX(1B40,2)"}));
  // The library reports failure by returning 0, which the hook has to turn into an exception.
  lib.Script("ComandoTX 0\n");
  EXPECT_EQ(ErrorOf([&] { hook.WriteData("x"); }), "Erro ao Enviar Dados para porta USB da impressora EPSON");
}

TEST_F(HookTest, AMissingFunctionIsNamed) {
  // The last argument builds the library without LeModelo. Init must notice the gap itself, before
  // any port is opened, and leave the hook uninitialised.
  FakeVendorLibrary lib("InterfaceEpsonNF.dll", "interface_epson_nf.c", programa_.Path(), {"LeModelo"});
  TEpsonUSBPrinter hook;
  EXPECT_EQ(ErrorOf<EZUZiPosPrinterHook>([&] { hook.Init(); }),
            "Erro ao carregar a função: LeModelo na Biblioteca: InterfaceEpsonNF.dll");
  EXPECT_FALSE(hook.GetInitialized());
}

// The receipt printer behind "DLL" picks the first brand whose library is installed.
TEST_F(HookTest, TheReceiptPrinterPrintsThroughTheInstalledLibrary) {
  // ELGIN is registered first but has no library in the folder, so the choice has to pass over it
  // and reach EPSON.
  RegisterHook<TElginUSBPrinter>();
  RegisterHook<TEpsonUSBPrinter>();
  FakeVendorLibrary lib("InterfaceEpsonNF.dll", "interface_epson_nf.c", programa_.Path());
  lib.Script("Le_Status_Gaveta 2\nLe_Status 0\n");
  TZUZiPosPrinter pp;
  pp.SetPorta("DLL");
  pp.Ativar();
  pp.Imprimir("<n>X</n>");
  // The tags become bytes before the hook sees them: 1B2108 stands before the X (58) and 1B2100
  // after it, and the whole text goes out as one call of 12 bytes. TakeCalls also empties the
  // record, so the check below sees just the calls made after this one.
  EXPECT_EQ(lib.TakeCalls(), (Calls{"IniciaPorta(USB)", "ComandoTX(1B321B74021B2108581B2100,12)"}));
  // The status requests are answered from the library's own calls, never sent as bytes.
  EXPECT_EQ(pp.LerStatusImpressora(), TZUZiPosPrinterStatus{stErro});  // its 0 for the offline status
  pp.Desativar();
  const Calls chamadas = lib.TakeCalls();
  EXPECT_EQ(std::count_if(chamadas.begin(), chamadas.end(), [](const std::string& c) { return c.rfind("ComandoTX", 0) == 0; }), 0);
  EXPECT_EQ(chamadas.back(), "FechaPorta()");
}

}  // namespace
}  // namespace vx::devices
