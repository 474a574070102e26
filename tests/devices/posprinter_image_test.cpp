// Pictures on the receipt printer: BMP files to raster, raster back to dots, column bands,
// the logo commands, the "<bmp>" tag's folders, malformed files and QR pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "devices/channel/channel_test_support.h"
#include "devices/posprinter/pos_image.h"
#include "devices/posprinter/pos_printer.h"
#include "platform/text.h"

namespace vx::devices {
namespace {

using test::ErrorOf;
using test::TempDir;

using Pontos = std::vector<std::string>;  // one string a row, '1' a printed dot

std::string U16(uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string U32(uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }

// A 1-bit BMP written the way drawing programs write them: black is palette index 0.
std::string BMPMono(const Pontos& pontos) {
  const uint32_t w = static_cast<uint32_t>(pontos[0].size()), h = static_cast<uint32_t>(pontos.size());
  const uint32_t stride = (w + 31) / 32 * 4;
  std::string dados;
  for (uint32_t y = h; y-- > 0;) {
    std::string linha(stride, '\0');
    for (uint32_t x = 0; x < w; ++x)
      if (pontos[y][x] != '1') linha[x / 8] = static_cast<char>(linha[x / 8] | (0x80 >> (x % 8)));
    dados += linha;
  }
  std::string bmp = "BM" + U32(62 + static_cast<uint32_t>(dados.size())) + U32(0) + U32(62);
  bmp += U32(40) + U32(w) + U32(h) + U16(1) + U16(1) + U32(0) + U32(static_cast<uint32_t>(dados.size())) + U32(0) +
         U32(0) + U32(2) + U32(0);
  bmp += std::string("\0\0\0\0\xFF\xFF\xFF\0", 8);
  return bmp + dados;
}

// The dots a raster draws, `width` rounded up to whole bytes.
Pontos DoRaster(const std::string& raster, int32_t width) {
  const size_t R = static_cast<size_t>((width + 7) / 8);
  Pontos p;
  for (size_t i = 0; i + R <= raster.size(); i += R) {
    std::string linha;
    for (size_t b = 0; b < R * 8; ++b) linha += (static_cast<uint8_t>(raster[i + b / 8]) >> (7 - b % 8)) & 1 ? '1' : '0';
    p.push_back(linha);
  }
  return p;
}

Pontos Padrao(int w, int h) {
  Pontos p(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '0'));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x * 7 + y * 3) % 11 < 4 || x == y) p[y][x] = '1';
  return p;
}

std::string H(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

TEST(PosPrinterImage, RasterShapes) {
  std::string raster;
  int32_t w = 0, h = 0;
  // 10 × 2: rows of 4 stored bytes; the 6 pad bits print nothing after the inversion.
  BMPMonoToRasterStr(BMPMono({"1010101010", "0000000001"}), true, raster, w, h);
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(platform::BytesToHex(raster), "AA80"
                                          "0040");

  AscIIToRasterStr({"10101010"}, w, h, raster);
  EXPECT_EQ(platform::BytesToHex(raster), "AA");
  EXPECT_EQ(w, 8);
  AscIIToRasterStr({"111", "111"}, w, h, raster);
  EXPECT_EQ(platform::BytesToHex(raster), "E0E0");
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  AscIIToRasterStr({}, w, h, raster);
  EXPECT_TRUE(raster.empty());

  TZUZiBitmap cor;
  cor.SetSize(9, 1);
  cor.SetPixel(0, 0, 0x000000);
  cor.SetPixel(8, 0, 0x202020);
  cor.SetPixel(4, 0, 0x0000FF);  // pure red: luminosity 76, dark enough to print
  BitmapToRasterStr(cor, true, 127, raster, w, h);
  EXPECT_EQ(w, 9);
  EXPECT_EQ(platform::BytesToHex(raster), "8880");

  Pontos linhas;
  RasterStrToAscII(H({0xAA, 0x0F}), 16, false, linhas);
  EXPECT_EQ(linhas, Pontos{"1010101000001111"});
  EXPECT_EQ(ErrorOf<EZUZiImage>([&] { RasterStrToAscII("x", 0, false, linhas); }),
            "RasterStrToAscII: AWidth é obrigatório");
}

TEST(PosPrinterImage, ColumnBandsAndLegacyLogo) {
  TZUZiPosPrinter pp;
  pp.SetModelo(ppEscPosEpson);
  // 16 × 30 all black: a band of 24 rows and one of 6, padded with blank dots.
  const std::string preto(2 * 30, '\xFF');
  const std::string cmd = ComandoImprimirImagemColumnStr(pp.PosPrinter(), preto, 16, true);
  std::string banda2;
  for (int c = 0; c < 16; ++c) banda2 += H({0xFC, 0, 0});
  EXPECT_EQ(cmd, H({0x1B, 0x33, 0x10, 0x1B, 0x2A, 0x21, 0x10, 0}) + std::string(48, '\xFF') + "\n" +
                     H({0x1B, 0x2A, 0x21, 0x10, 0}) + banda2 + "\n" + H({0x1B, 0x32}));

  EXPECT_EQ(ErrorOf<EPosPrinterException>([] { ComandoGravarLogoColumnStr("", 8, 8, 2); }),
            "ZUZiPosPrinter gravando Logo em modo Legado (FS q), somente aceita a posição \"1\"");
  // FS q counts the width in units of 8 dots: one unit, eight columns of one byte.
  std::string topo(8, '\0');
  topo[0] = '\xFF';
  EXPECT_EQ(ComandoGravarLogoColumnStr(topo, 8, 8, 1), H({0x1C, 0x71, 1, 1, 0, 1, 0}) + std::string(8, '\x80'));
  // 20 × 10 dots: 3 units across, 2 bytes a column.
  const std::string logo = ComandoGravarLogoColumnStr(std::string(3 * 10, '\xFF'), 20, 10, 1);
  EXPECT_EQ(logo.substr(0, 7), H({0x1C, 0x71, 1, 3, 0, 2, 0}));
  EXPECT_EQ(logo.size(), 7u + 3 * 8 * 2);
}

// A 576-dot logo, printed from a file: both picture commands carry exactly its dots.
TEST(PosPrinterImage, WideLogoRoundTripsThroughBothPictureCommands) {
  TempDir dir;
  core::SetProgramFolderForTesting(dir.Path());
  const Pontos desenho = Padrao(576, 40);
  test::WriteFile(dir / "logo.bmp", BMPMono(desenho));

  TZUZiPosPrinter pp;
  pp.SetModelo(ppEscPosEpson);
  pp.ConfigLogo().KeyCode1 = 48;
  pp.ConfigLogo().KeyCode2 = 48;
  std::string cmd = pp.TagProcessor().DecodificarTagsFormatacao("<bmp>logo.bmp</bmp>");
  // GS ( L store-and-print: header, then the raster, then "print the buffer".
  const std::string cabecalho = H({0x1D, 0x28, 0x4C}) + U16(10 + 72 * 40) + H({0x30, 0x70, 0x30, 1, 1, 0x31}) +
                                U16(576) + U16(40);
  ASSERT_EQ(cmd.substr(0, cabecalho.size()), cabecalho);
  EXPECT_EQ(cmd.substr(cmd.size() - 7), H({0x1D, 0x28, 0x4C, 2, 0, 0x30, 0x32}));
  EXPECT_EQ(DoRaster(cmd.substr(cabecalho.size(), 72 * 40), 576), desenho);

  // ESC * bands of 24 dots, read back column by column.
  pp.ConfigLogo().KeyCode2 = 0;
  cmd = pp.TagProcessor().DecodificarTagsFormatacao("<bmp>logo.bmp</bmp>");
  Pontos lido(48, std::string(576, '0'));
  size_t p = 3;  // after ESC 3 16
  for (int banda = 0; banda < 2; ++banda) {
    ASSERT_EQ(cmd.substr(p, 5), H({0x1B, 0x2A, 0x21}) + U16(576));
    p += 5;
    for (int col = 0; col < 576; ++col)
      for (int k = 0; k < 24; ++k)
        if ((static_cast<uint8_t>(cmd[p + col * 3 + k / 8]) >> (7 - k % 8)) & 1) lido[banda * 24 + k][col] = '1';
    p += 576 * 3 + 1;
  }
  lido.resize(40);
  EXPECT_EQ(lido, desenho);
  core::SetProgramFolderForTesting("");
}

TEST(PosPrinterImage, BmpTagReadsOnlyAllowedFolders) {
  TempDir programa, permitida, fora;
  core::SetProgramFolderForTesting(programa.Path());
  const std::string bmp = BMPMono({"11110000"});
  test::WriteFile(programa / "a.bmp", bmp);
  test::WriteFile(permitida / "b.bmp", bmp);
  test::WriteFile(fora / "c.bmp", bmp);
  std::filesystem::create_symlink(fora / "c.bmp", programa / "atalho.bmp");

  TZUZiPosPrinter pp;
  pp.SetModelo(ppEscPosEpson);
  auto dec = [&](const std::string& c) { return pp.TagProcessor().DecodificarTagsFormatacao("<bmp>" + c + "</bmp>"); };
  const std::string esperado = dec("11110000");  // the same picture as ASCII art
  EXPECT_EQ(esperado.substr(0, 16), H({0x1D, 0x28, 0x4C, 0x0B, 0, 0x30, 0x70, 0x30, 1, 1, 0x31, 8, 0, 1, 0, 0xF0}));
  EXPECT_EQ(dec("a.bmp"), esperado);
  EXPECT_EQ(dec(programa / "a.bmp"), esperado);
  EXPECT_EQ(dec(core::EncodeBase64(bmp)), esperado);

  for (const std::string& nome : {fora / "c.bmp", permitida / "b.bmp", std::string("../") +
                                     std::filesystem::path(fora.Path()).filename().string() + "/c.bmp",
                                 programa / "atalho.bmp", std::string("/etc/passwd")})
    EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { dec(nome); }),
              "Arquivo: " + nome + " fora das pastas permitidas para imagens");
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { dec("falta.bmp"); }), "Arquivo: falta.bmp não encontrado");

  pp.SetPastasImagens({permitida.Path()});
  EXPECT_EQ(dec(permitida / "b.bmp"), esperado);
  core::SetProgramFolderForTesting("");
}

// Every malformed file fails with the image error; nothing is read outside its bytes.
TEST(PosPrinterImage, MalformedBmpFailsCleanly) {
  const std::string bom = BMPMono(Padrao(20, 6));
  auto com = [&](size_t at, const std::string& bytes) {
    std::string b = bom;
    b.replace(at, bytes.size(), bytes);
    return b;
  };
  // The general reader takes top-down files and ignores the image size field.
  struct Caso {
    const char* nome;
    std::string bytes;
    bool geralAceita = false;
  } casos[] = {
      {"empty", ""},
      {"only signature", "BM"},
      {"header cut", bom.substr(0, 33)},
      {"data cut", bom.substr(0, bom.size() - 5)},
      {"height 0", com(22, U32(0))},
      {"height negative", com(22, U32(0xFFFFFFFF)), true},
      {"height huge", com(22, U32(0x7FFFFFFF))},
      {"width 0", com(18, U32(0))},
      {"width huge", com(18, U32(0x7FFFFFFF))},
      {"offset past the end", com(10, U32(0xFFFFFF00))},
      {"offset in the header", com(10, U32(2))},
      {"size too small for the rows", com(34, U32(6)), true},
      {"size past the end", com(34, U32(0xFFFFFFF0)), true},
      {"8 bits", com(28, U16(8))},
      {"two planes", com(26, U16(2))},
      {"not BM", com(0, "XX")},
  };
  for (const auto& c : casos) {
    std::string raster;
    int32_t w, h;
    EXPECT_NE(ErrorOf<EZUZiImage>([&] { BMPMonoToRasterStr(c.bytes, true, raster, w, h); }), "(no error)") << c.nome;
    if (!c.geralAceita) {
      EXPECT_NE(ErrorOf<EZUZiImage>([&] { LerBMP(c.bytes); }), "(no error)") << c.nome;
    }
  }

  // Random damage to the header: either a picture of the stated size or the image error.
  std::mt19937 rng(24);
  for (int i = 0; i < 3000; ++i) {
    std::string b = bom;
    for (int k = 0; k < 3; ++k) b[rng() % 62] = static_cast<char>(rng());
    if (rng() % 4 == 0) b.resize(rng() % b.size());
    std::string raster;
    int32_t w = 0, h = 0;
    try {
      BMPMonoToRasterStr(b, true, raster, w, h);
      EXPECT_EQ(raster.size(), static_cast<size_t>(w / 8) * static_cast<size_t>(h));
    } catch (const EZUZiImage&) {
    }
    try {
      const TZUZiBitmap bmp = LerBMP(b);
      EXPECT_EQ(bmp.Pixels.size(), static_cast<size_t>(bmp.Width) * static_cast<size_t>(bmp.Height));
    } catch (const EZUZiImage&) {
    }
  }
}

TEST(PosPrinterImage, ColourBmpFilesPrintTheirDarkDots) {
  TempDir dir;
  // 3 × 2, 24 bits, bottom row first, rows padded to 4 bytes: dark, light, dark / light, dark, light.
  std::string dados = std::string("\xFF\xFF\xFF\x10\x10\x10\xFF\xFF\xFF", 9) + std::string(3, '\0') +
                      std::string("\x00\x00\x00\xF0\xF0\xF0\x20\x20\x20", 9) + std::string(3, '\0');
  std::string bmp = "BM" + U32(54 + 24) + U32(0) + U32(54) + U32(40) + U32(3) + U32(2) + U16(1) + U16(24) + U32(0) +
                    U32(24) + U32(0) + U32(0) + U32(0) + U32(0) + dados;
  test::WriteFile(dir / "cor.bmp", bmp);
  TZUZiPosPrinter pp;
  std::string raster;
  int32_t w, h;
  pp.PosPrinter().ArquivoImagemToRasterStr(dir / "cor.bmp", raster, w, h);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(platform::BytesToHex(raster), "A040");
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.PosPrinter().ArquivoImagemToRasterStr(dir / "x.bmp", raster, w, h); }),
            "Arquivo: " + dir / "x.bmp" + " não encontrado");
}

// The QR picture, enlarged as a caller would, is read back by an independent decoder.
TEST(PosPrinterImage, QrPictureDecodesWithZbar) {
  TempDir dir;
  std::string url =
      "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx?p=43240112345678000190650010000012341000012345|2|1|1|";
  while (url.size() < 300) url += "ABCDEF0123456789";
  url.resize(300);
  for (const std::string& texto : {std::string("abc"), url}) {
    TZUZiBitmap bmp;
    PintarQRCode(texto, bmp);
    ASSERT_GT(bmp.Width, 20);
    EXPECT_EQ(bmp.Width, bmp.Height);
    EXPECT_EQ(bmp.Cor(0, 0), 0xFFFFFFu);  // quiet zone
    EXPECT_EQ(bmp.Cor(1, 1), 0x000000u);  // finder pattern corner
    const int escala = 4, borda = 4 * escala;
    const int lado = bmp.Width * escala + 2 * borda;
    std::string pbm = "P1\n" + std::to_string(lado) + " " + std::to_string(lado) + "\n";
    for (int y = 0; y < lado; ++y) {
      for (int x = 0; x < lado; ++x) {
        const int mx = (x - borda) / escala, my = (y - borda) / escala;
        const bool dentro = x >= borda && y >= borda && mx < bmp.Width && my < bmp.Height;
        pbm += dentro && bmp.Cor(mx, my) == 0 ? "1 " : "0 ";
      }
      pbm += "\n";
    }
    test::WriteFile(dir / "qr.pbm", pbm);
    const auto r = test::Run({"zbarimg", "--raw", "-q", dir / "qr.pbm"});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(r.Out, texto + "\n");
  }
}

}  // namespace
}  // namespace vx::devices
