// Vendor libraries by their Windows names: the file each name stands for here, where it is
// looked for, and loading a real shared library (a fake one built by the test).
#include "platform/vendor_library.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::platform {
namespace {

TEST(VendorLibrary, WindowsNamesMapToSharedLibraries) {
  struct Caso {
    const char *windows, *linux;
  } casos[] = {
      {"HprtPrinter.dll", "libHprtPrinter.so"},
      {"interfaceepsonnf.DLL", "libInterfaceEpsonNF.so"},  // the table's row, whatever the case
      {"E1_Impressora01.dll", "libE1_Impressora01.so"},    // outside the table: the usual form
      {"libjá.so.2", "libjá.so.2"},
  };
  for (const auto& c : casos) EXPECT_EQ(VendorLibraryFileName(c.windows), c.linux) << c.windows;
}

TEST(VendorLibrary, ConfiguredFolderFirstThenProgramFolder) {
  test::TempDir configurada, programa;
  test::FakeVendorLibrary noPrograma("InterfaceEpsonNF.dll", "interface_epson_nf.c", programa.Path());
  EXPECT_EQ(FindVendorLibrary("InterfaceEpsonNF.dll", configurada.Path(), programa.Path()), noPrograma.Path());
  test::FakeVendorLibrary configurado("InterfaceEpsonNF.dll", "interface_epson_nf.c", configurada.Path(),
                                      {"LeMICR"});
  EXPECT_EQ(FindVendorLibrary("InterfaceEpsonNF.dll", configurada.Path(), programa.Path()), configurado.Path());
  EXPECT_EQ(FindVendorLibrary("HprtPrinter.dll", configurada.Path(), programa.Path()), "");

  TVendorLibrary lib;
  ASSERT_TRUE(lib.Load("InterfaceEpsonNF.dll", "", configurada.Path(), programa.Path()));
  EXPECT_NE(lib.Function("LeModelo"), nullptr);
  EXPECT_EQ(lib.Function("LeMICR"), nullptr);  // the configured folder's build lacks it
  lib.Unload();
  EXPECT_FALSE(lib.Loaded());
  EXPECT_FALSE(lib.Load("HprtPrinter.dll", "", configurada.Path(), programa.Path()));  // nor on the library path
  EXPECT_NE(lib.LastError(), "");
}

// The kit's call log is taken while another thread calls the library (a pin-pad entry on its
// own thread): a call logged while the log is taken is in this take or in the next, never lost.
TEST(VendorLibrary, TheFakesCallLogLosesNoCallMadeWhileItIsTaken) {
  test::TempDir pasta;
  test::FakeVendorLibrary fake("PGWebLib.dll", "pgweblib.c", pasta.Path());
  TVendorLibrary lib;
  ASSERT_TRUE(lib.Load("PGWebLib.dll", "", pasta.Path(), pasta.Path()));
  auto abortar = reinterpret_cast<short (*)()>(lib.Function("PW_iPPAbort"));
  ASSERT_NE(abortar, nullptr);
  constexpr int kChamadas = 3000;
  std::atomic<bool> fim{false};
  std::thread chamador([&] {
    for (int i = 0; i < kChamadas; ++i) abortar();
    fim = true;
  });
  size_t vistas = 0;
  while (!fim) vistas += fake.TakeCalls().size();
  chamador.join();
  vistas += fake.TakeCalls().size();
  EXPECT_EQ(vistas, static_cast<size_t>(kChamadas));
}

}  // namespace
}  // namespace vx::platform
