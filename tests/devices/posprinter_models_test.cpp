// The other makers' command sets: their bytes on a file port, and their status and
// information answers read from a printer played on a pseudo-terminal.
#include <gtest/gtest.h>

#include <functional>

#include "devices/channel/channel_test_support.h"
#include "devices/posprinter/pos_image.h"
#include "devices/posprinter/pos_printer.h"
#include "devices/posprinter_test_bytes.h"

namespace vx::devices {
namespace {

using test::ErrorOf;
using testing::H;
using testing::Hex;

const std::string kIniEpson = H("1B 32 1B 74 02");
// Bematech and Elgin send one command of their own before the line spacing and code page.
const std::string kIniBematech = H("1D F9 20 00 1B 32 1B 74 02");
const std::string kIniStar = H("1B 32 1C 2E 1B 74 02");  // Sunmi's too
// ESC C6 is followed by forty positions; the setup fills the one at index 30, counted from 0, and
// leaves 'X' in the rest.
const std::string kConfigDaruma31 = H("1B C6") + std::string(30, 'X') + "1" + std::string(9, 'X');

// Each row runs its action on an activated printer writing to a file, so the expected bytes begin
// with that model's setup.
TEST(PosPrinterModels, BytesOnAFilePort) {
  struct Caso {
    const char* nome;
    TZUZiPosPrinterModelo modelo;
    std::function<void(TZUZiPosPrinter&)> acao;
    // Some rows show where models differ. Elgin sends the same bytes for both drawers. Sunmi
    // answers condensed and font B with one mask, 01. Epson P2 has no bar codes or centring, so
    // their content prints as text. Daruma repeats its configuration after the ESC @ of Zerar.
    // Bematech ends the QR header with the text length, 03 00, while Elgin marks the end with a
    // zero byte.
    std::string esperado;
  } casos[] = {
      {"Bematech drawer 2", ppEscBematech, [](auto& pp) { pp.AbrirGaveta(2); }, kIniBematech + H("1B 80 C8")},
      {"Elgin drawer 1 and 2", ppEscVox, [](auto& pp) { pp.AbrirGaveta(1), pp.AbrirGaveta(2); },
       kIniBematech + H("1B 76 6E C8 1B 76 6E C8")},
      {"Star drawer", ppEscPosStar, [](auto& pp) { pp.AbrirGaveta(2); }, kIniStar + H("10 14 01 00 06")},
      {"Bematech QR", ppEscBematech, [](auto& pp) { pp.Imprimir("<qrcode>abc</qrcode>"); },
       kIniBematech + H("1D 6B 51 00 08 00 01 03 00 61 62 63")},
      {"Diebold QR centred", ppEscDiebold, [](auto& pp) { pp.Imprimir("</ce><qrcode>abc</qrcode>"); },
       kIniEpson + H("1B 61 01  1B 28 6B 03 00 31 42 31  1B 28 6B 03 00 31 43 04  1B 28 6B 03 00 31 45 30"
                     "  1B 28 6B 06 00 31 50 30 'abc'  1B 28 6B 03 00 31 51 30")},
      {"Sunmi condensed and font B", ppEscSunmi, [](auto& pp) { pp.Imprimir("<c></fb>"); },
       kIniStar + H("1B 21 01 1B 21 01")},
      {"Epson P2 bar code and centring as text", ppEscEpsonP2,
       [](auto& pp) { pp.Imprimir("<ean13>789</ean13>|<ce>ab</ce>|<n>"); }, H("1B 32 '789|ab|' 1B 47")},
      {"Daruma initialises with its configuration every time", ppEscDaruma,
       [](auto& pp) { pp.Imprimir("x"), pp.Zerar(); },
       kConfigDaruma31 + H("1B 32 'x' 1B 40") + kConfigDaruma31 + H("1B 32")},
      {"ZJiang QR", ppEscZJiang, [](auto& pp) { pp.Imprimir("<qrcode>abc</qrcode>"); },
       kIniEpson + H("1B 5A 00 4C 04 03 00 'abc'")},
      {"Elgin QR", ppEscVox, [](auto& pp) { pp.Imprimir("<qrcode_error>2</qrcode_error><qrcode>abc</qrcode>"); },
       kIniBematech + H("1D 6F 00 04 00 02 1D 6B 0B 51 41 2C 'abc' 00")},
  };
  for (const auto& c : casos) {
    test::TempDir dir;
    TZUZiPosPrinter pp;
    pp.SetModelo(c.modelo);
    pp.SetPorta("FILE:" + dir / "saida.prn");
    // Fixed pulse times, so the drawer bytes do not rest on defaults: 200 is the C8 in the
    // Bematech and Elgin rows.
    pp.ConfigGaveta().TempoON = 50;
    pp.ConfigGaveta().TempoOFF = 200;
    pp.Ativar();
    c.acao(pp);
    // Closes the port before the file is read.
    pp.Desativar();
    EXPECT_EQ(Hex(test::ReadFile(dir / "saida.prn")), Hex(c.esperado)) << c.nome;
  }
}

TEST(PosPrinterModels, RefusalsAndColumns) {
  TZUZiPosPrinter pp;
  pp.SetModelo(ppEscDaruma);
  pp.SetColunasFonteNormal(48);
  // The condensed width depends on the model: 48 normal columns give 57 here and 64 on the Epson.
  EXPECT_EQ(pp.ColunasFonteCondensada(), 57);

  test::TempDir dir;
  TZUZiBitmap img;
  // The file must be a readable one-bit picture, so that the refusal below comes from the model
  // and not from the image reader.
  img.BitsPorPixel = 1;
  img.SetSize(8, 8, 1);
  test::WriteFile(dir / "logo.bmp", GravarBMPMono(img));
  pp.SetModelo(ppCustomPos);
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.GravarLogoArquivo(dir / "logo.bmp"); }),
            "Comando GravarLogoRasterStr ainda não suportado na CustomPos");
  pp.SetModelo(ppEscBematech);
  // The first code is wrong here; in the Datecs call below it is the second.
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.ApagarLogo('2', 0); }),
            "Bematech apenas aceitas KeyCode1=1, KeyCode2=0");
  pp.SetModelo(ppEscDatecs);
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.ImprimirLogo('1', '2'); }),
            "EscDatecs apenas aceitas KeyCode1=1, KeyCode2=0");
}

// A long Daruma QR code gets modules wide enough to be read; the setting stays for the next.
TEST(PosPrinterModels, DarumaLongQrWidensOnlyItself) {
  TZUZiPosPrinter pp;
  pp.SetModelo(ppEscDaruma);
  pp.ConfigQRCode().SetLarguraModulo(3);
  const std::string longo(300, 'a');
  // The length counts the text plus two bytes: 302 is hex 012E, sent as 2E 01. The width goes out
  // as 04 although 3 is set.
  EXPECT_EQ(Hex(pp.PosPrinter().ComandoQrCode(longo)), Hex(H("1B 81 2E 01 04 4D") + longo));
  EXPECT_EQ(pp.ConfigQRCode().GetLarguraModulo(), 3);
  // The short code keeps the set width of 3 and sends 00 where the long one sends 4D; its length
  // is 3 plus 2.
  EXPECT_EQ(Hex(pp.PosPrinter().ComandoQrCode("abc")), Hex(H("1B 81 05 00 03 00 'abc'")));
}

// Builds the zero by count because a "\0" literal would append nothing: its length as a C string
// is zero.
std::string Nul(const std::string& s) { return s + std::string(1, '\0'); }

TEST(PosPrinterModels, StatusAndInformationFromThePrinter) {
  struct Caso {
    const char* nome;
    TZUZiPosPrinterModelo modelo;
    // Maps each request to the bytes the played printer returns. Bematech's status takes five
    // bytes, so a single one is a read error. Sunmi has no status entry, which gives the same
    // error, yet its information is still read, and its Guilhotina=1 cannot come from a reply.
    std::map<std::string, std::string> respostas;
    TZUZiPosPrinterStatus status;
    std::string info;  // empty: information not read
  } casos[] = {
      {"Bematech answering one byte", ppEscBematech, {{"\x1D\xF8\x31", "\x90"}}, {stErroLeitura}, ""},
      {"Bematech offline, drawer and cover closed", ppEscBematech,
       {{"\x1D\xF8\x31", H("08 90 04 00 00")},
        {H("1D F9 27 00"), "MP-4200 TH"},
        {H("1D F9 27 01"), "SN42"},
        {H("1D F9 27 03"), "1.2"}},
       {stOffLine},
       "Modelo=MP-4200 TH\r\nSerial=SN42\r\nFirmware=1.2\r\nGuilhotina=0\r\n"},
      {"Elgin out of paper", ppEscVox, {{"\x05", "\x0B"}}, {stSemPapel}, ""},
      {"Daruma paper low", ppEscDaruma,
       {{"\x05", "\x10"}, {"\x1D\x05", "\x11"}, {"\x1B\xC7", "1\r"}, {"\x1B\xC3", "1\r"}, {"\x1B\xE5", "1\r"}},
       {stPoucoPapel},
       ""},
      {"Star", ppEscPosStar,
       {{"\x1Dr\x01", "\x04"},
        {"\x1Dr\x02", "\x01"},
        {"\x1DIA", Nul("1.0")},
        {"\x1DIB", Nul("Star")},
        {"\x1DIC", Nul("TSP100")},
        {"\x1DID", Nul("SN9")},
        {"\x1DI2", "\x0A"}},
       {stSemPapel, stGavetaAberta},
       "Firmware=1.0\r\nFabricante=Star\r\nModelo=TSP100\r\nSerial=SN9\r\nGuilhotina=1\r\nCheque=1\r\n MICR=1\r\n"},
      {"Sunmi", ppEscSunmi,
       {{"\x1DIA", Nul("2.0")}, {"\x1DIB", Nul("SUNMI")}, {"\x1DIC", Nul("NT212")}, {"\x1DID", Nul("S1")}},
       {stErroLeitura},
       "Firmware=2.0\r\nFabricante=SUNMI\r\nModelo=NT212\r\nSerial=S1\r\nGuilhotina=1\r\n"},
  };
  for (const auto& c : casos) {
    // Declared before the printer, so the pseudo-terminal outlives the port opened on it.
    test::ScriptedPtyDevice impressora(c.respostas);
    TZUZiPosPrinter pp;
    pp.SetModelo(c.modelo);
    pp.SetPorta(impressora.slave());
    pp.Device().SetParamsString("BAUD=115200");
    // Bits turns the status set into one comparable value, and the traffic is printed on failure
    // to show which request went unanswered.
    EXPECT_EQ(pp.LerStatusImpressora().Bits(), c.status.Bits()) << c.nome << "\n" << impressora.WireHex();
    if (!c.info.empty()) {
      EXPECT_EQ(pp.LerInfoImpressora(), c.info) << c.nome << "\n" << impressora.WireHex();
    }
  }
}

TEST(PosPrinterModels, DarumaConfiguresItselfFromWhatThePrinterReports) {
  // Forty characters, with the '2' at index 39.
  std::string e5(39, '0');
  e5 += "2";  // code page
  test::ScriptedPtyDevice impressora(
      {{"\x1B\xC7", "1.05\r"}, {"\x1B\xC3", "20001\r"}, {"\x1B\xE5", e5 + "\r"}});
  TZUZiPosPrinter pp;
  pp.SetModelo(ppEscDaruma);
  pp.SetPorta(impressora.slave());
  pp.Device().SetParamsString("BAUD=115200");
  // Deliberately different from the 48 expected after activation, so that the change can only come
  // from the replies.
  pp.SetColunasFonteNormal(40);
  pp.Ativar();
  EXPECT_EQ(pp.GetColunasFonteNormal(), 48);
  EXPECT_EQ(pp.ColunasFonteCondensada(), 64);
  pp.Imprimir("x");
  // Index 30 is '0' here, while the file port, which cannot be asked, gets '1'.
  const std::string config30 = H("1B C6") + std::string(30, 'X') + "0" + std::string(9, 'X');
  // The three queries go out first, then the configuration, then ESC 2 and the text, with no ESC t
  // in between.
  const std::string esperado = H("1B C7 1B C3 1B E5") + config30 + H("1B 32 'x'");
  // The bytes arrive through another process end of the terminal at their own pace, so the test
  // waits for the full length, up to the limit given.
  EXPECT_EQ(Hex(impressora.WaitFor(esperado.size(), 30000)), Hex(esperado)) << impressora.WireHex();
  pp.Desativar();
}

}  // namespace
}  // namespace vx::devices
