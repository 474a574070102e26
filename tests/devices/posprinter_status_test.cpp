// The receipt printer against a printer played on a pseudo-terminal: the real bytes of a
// short receipt, and the DLE EOT status and GS I information exchanges.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "devices/channel/channel_test_support.h"
#include "devices/posprinter/pos_printer.h"
#include "platform/text.h"

namespace vx::devices {
namespace {

using test::ErrorOf;
using testing::PtyPeer;

using ImpressoraPty = test::ScriptedPtyDevice;

const std::string kDLE_EOT1("\x10\x04\x01", 3), kDLE_EOT2("\x10\x04\x02", 3), kDLE_EOT4("\x10\x04\x04", 3);

// Cover open and paper out, drawer closed; identity of a cutter-equipped printer.
std::map<std::string, std::string> TampaAbertaSemPapel() {
  return {{kDLE_EOT1, "\x16"},
          {kDLE_EOT2, "\x36"},
          {kDLE_EOT4, "\x72"},
          {"\x1DIB", std::string("_EPSON\0", 7)},
          {"\x1DIA", std::string("_1.0\0", 5)},
          {"\x1DIC", std::string("_TM-T20\0", 8)},
          {"\x1DID", std::string("_X123\0", 6)},
          {"\x1DI2", "\x02"}};
}

void Preparar(TZUZiPosPrinter& pp, const std::string& porta) {
  pp.SetModelo(ppEscPosEpson);
  pp.SetPorta(porta);
  pp.Device().SetParamsString("BAUD=115200");
}

TEST(PosPrinterStatus, ShortReceiptReachesThePrinterByteForByte) {
  ImpressoraPty impressora({});
  TZUZiPosPrinter pp;
  Preparar(pp, impressora.slave());
  pp.SetLinhasEntreCupons(1);
  pp.SetTipoCorte(ctParcial);
  pp.Ativar();
  pp.Buffer().Add("<ce><n>VEXOLL</n></ce>");
  pp.Buffer().Add("Feijão 1,00");
  pp.Buffer().Add("<qrcode>abc</qrcode>");
  pp.Imprimir("</corte>");
  const std::string esperado =
      std::string("\x1B\x32\x1B\x74\x02", 5) + std::string(18, ' ') + "\x1B!\x08VEXOLL\x1B!" + std::string(1, '\0') +
      std::string(18, ' ') + "\n" + "Feij\xC6o 1,00\n" +
      "\x1D(k\x04" + std::string(1, '\0') + "1A2" + std::string(1, '\0') + "\x1D(k\x03" + std::string(1, '\0') +
      "1C\x04\x1D(k\x03" + std::string(1, '\0') + "1E0\x1D(k\x06" + std::string(1, '\0') + "1P0abc\x1D(k\x03" +
      std::string(1, '\0') + "1Q0" + " \n\x1DV\x01";  // the text follows the last line directly
  EXPECT_EQ(platform::BytesToHex(impressora.WaitFor(esperado.size(), 30000)), platform::BytesToHex(esperado));
  pp.Desativar();
}

TEST(PosPrinterStatus, CoverOpenRefusesThePrintAndEmptiesTheBuffer) {
  ImpressoraPty impressora(TampaAbertaSemPapel());
  TZUZiPosPrinter pp;
  Preparar(pp, impressora.slave());
  pp.Ativar();
  EXPECT_EQ(pp.LerStatusImpressora(), (TZUZiPosPrinterStatus{stTampaAberta, stSemPapel}));
  EXPECT_EQ(pp.TemGuilhotina(), 1);
  EXPECT_EQ(pp.TemCheque(), 0);
  EXPECT_EQ(pp.LerInfoImpressora(),
            "Fabricante=EPSON\r\nFirmware=1.0\r\nModelo=TM-T20\r\nSerial=X123\r\nGuilhotina=1\r\nCheque=0\r\n"
            " MICR=0\r\nAutenticacao=0\r\n");
  pp.ConfigGaveta().SinalInvertido = true;
  EXPECT_TRUE(pp.LerStatusImpressora().Contains(stGavetaAberta));

  pp.SetVerificarImpressora(true);
  pp.Buffer().Add("cupom inteiro");
  const size_t antes = impressora.Received().size();
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.Imprimir("fim"); }), "Impressora com Tampa Aberta");
  EXPECT_EQ(pp.Buffer().Count(), 0);
  // Only the status requests went out: no line of the receipt.
  EXPECT_EQ(impressora.Received().substr(antes), kDLE_EOT1 + kDLE_EOT2 + kDLE_EOT4);
  pp.Desativar();
}

TEST(PosPrinterStatus, SilentPrinterIsAReadErrorAfterOneTimeOut) {
  ImpressoraPty impressora({});
  TZUZiPosPrinter pp;
  Preparar(pp, impressora.slave());
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(pp.LerStatusImpressora(), TZUZiPosPrinterStatus{stErroLeitura});
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_GE(ms, 250);
  EXPECT_LT(ms, 20000);  // hang guard
  EXPECT_FALSE(pp.GetAtivo());  // put back as it was
  // One time-out, not one per request: the requests after the first unanswered one are never sent.
  EXPECT_EQ(impressora.WaitFor(3, 30000), kDLE_EOT1);  // hang guard
}

// A status read right after a receipt drops the stale input only: the receipt's bytes still
// queued for the printer go out. (A pseudo-terminal has no output queue to lose, so this
// shows the input side; on a UART a purge of both directions would cut the receipt.)
TEST(PosPrinterStatus, ReadingDropsOnlyTheInput) {
  PtyPeer peer;
  TZUZiPosPrinter pp;
  Preparar(pp, peer.slave());
  pp.Ativar();
  pp.Imprimir("RECIBO");
  peer.Write("velho");  // an answer nobody asked for
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the pseudo-terminal hands it over
  std::string visto;
  std::thread impressora([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the receipt waits in the queue meanwhile
    for (int i = 0; i < 20 && visto.find(kDLE_EOT1) == std::string::npos; ++i) visto += peer.Read(64, 50);
    peer.Write("N");
  });
  EXPECT_EQ(pp.TxRx(kDLE_EOT1, 1, 2000), "N");
  impressora.join();
  EXPECT_EQ(visto, std::string("\x1B\x32\x1B\x74\x02RECIBO", 11) + kDLE_EOT1);
  pp.Desativar();
}

}  // namespace
}  // namespace vx::devices
