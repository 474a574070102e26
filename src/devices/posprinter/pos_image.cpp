/*
 * Converts pictures between BMP bytes, in-memory bitmaps, packed raster rows, "1"/"0" text rows
 * and column bands, and wraps the bands in printer commands. LerBMP and PintarQRCode fill a
 * TZUZiBitmap; BitmapToRasterStr turns one into raster, sending 1-bit pictures through
 * GravarBMPMono and BMPMonoToRasterStr. Column output goes from raster to text rows to bands,
 * through RasterStrToAscII and AscIIToColumnStr. Nothing is kept between calls: results travel in
 * return values and reference parameters, and BMP input that cannot be used raises EZUZiImage.
 */
#include "devices/posprinter/pos_image.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>

#include "devices/posprinter/pos_printer.h"
#include "devices/posprinter/pos_printer_class.h"
#include "devices/posprinter/pos_types.h"
#include "platform/text_encoding.h"

namespace vx::devices {

namespace {

// Little-endian read. Each char passes through uint8_t first, because a signed char of 0xFF would
// otherwise widen to a negative number and spoil the upper bits. There is no bounds check: the
// caller must already know that at + 1 is inside the string.
uint32_t U16(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 8);
}

uint32_t U32(const std::string& s, size_t at) { return U16(s, at) | (U16(s, at + 2) << 16); }

int32_t I32(const std::string& s, size_t at) { return static_cast<int32_t>(U32(s, at)); }

[[noreturn]] void BMPInvalido(const std::string& motivo) { throw EZUZiImage("Imagem BMP inválida: " + motivo); }

// Rounds up for a non-negative a and a positive b: 12 dots need CeilDiv(12, 8) = 19 / 8 = 2 bytes,
// and 0 stays 0.
int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

}  // namespace

// Negative sides become 0, and the whole pixel buffer is refilled, so the earlier picture is lost.
// BitsPorPixel is left alone and has to be set separately.
void TZUZiBitmap::SetSize(int32_t w, int32_t h, uint32_t fill) {
  Width = std::max(0, w);
  Height = std::max(0, h);
  Pixels.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), fill);
}

uint32_t TZUZiBitmap::Cor(int32_t x, int32_t y) const {
  const uint32_t p = Pixel(x, y);
  return BitsPorPixel == 1 ? Paleta[p & 1] : (p & 0xFFFFFF);
}

bool IsBMP(const std::string& stream, bool checarMonocromatico) {
  if (stream.size() < 2 || stream[0] != 'B' || stream[1] != 'M') return false;
  if (!checarMonocromatico) return true;
  // The last field read below, bits per pixel, occupies bytes 28 and 29, hence the minimum of 30.
  if (stream.size() < 30) return false;
  return U16(stream, 26) == 1 && U16(stream, 28) == 1;
}

void BMPMonoToRasterStr(const std::string& stream, bool inverter, std::string& raster, int32_t& width,
                        int32_t& height) {
  raster.clear();
  if (!IsBMP(stream, true)) throw EZUZiImage("Imagem não é BMP Monocromática");
  if (stream.size() < 38) BMPInvalido("cabeçalho incompleto");
  const int64_t tamanhoStream = static_cast<int64_t>(stream.size());
  const int64_t offset = U32(stream, 10);
  int64_t tamanho = U32(stream, 34);
  const int32_t largura = I32(stream, 18);
  const int32_t altura = I32(stream, 22);
  // A negative height, which marks a top-down BMP, is refused here; the copy loop below relies on
  // rows stored bottom first.
  if (altura < 1 || altura > kMaxDimensaoImagem)
    throw EZUZiImage("Altura do Bitmap [" + std::to_string(altura) + "] inválida");
  if (largura < 1 || largura > kMaxDimensaoImagem)
    throw EZUZiImage("Largura do Bitmap [" + std::to_string(largura) + "] inválida");
  if (offset < 30 || offset >= tamanhoStream) BMPInvalido("posição dos pontos fora do arquivo");

  const int64_t R = CeilDiv(largura, 8);
  width = static_cast<int32_t>(R * 8);
  height = altura;
  // Marks the unused low bits of a row's last byte. For 12 dots R is 2 and the mask is (1 << 4) -
  // 1 = 0x0F. Those bits are set to 1 before the optional inversion, so with inverter they end as
  // 0.
  const uint8_t mascara = (largura % 8) ? static_cast<uint8_t>((1u << (R * 8 - largura)) - 1) : 0;

  // A size field of 0 means the rest of the file is taken as dots. The stored row length S then
  // comes from size and height, not from the width, so row padding is included: 8 bytes over 2
  // rows give S = 4, of which only R bytes are copied.
  if (tamanho == 0) tamanho = tamanhoStream - offset;
  const int64_t bitsPorLinha = tamanho * 8 / altura;
  const int64_t S = CeilDiv(bitsPorLinha, 8);
  if ((tamanho * 8) % altura != 0) tamanho = S * altura;
  // Each stored row must hold the row's bytes, and every row must be inside the file.
  if (S < R) BMPInvalido("linhas menores que a largura");
  if (offset + tamanho > tamanhoStream) BMPInvalido("arquivo truncado");

  raster.reserve(static_cast<size_t>(R * altura));
  // Starts at the last byte of the last stored row and steps back S bytes at a time. As BMP keeps
  // the bottom row first, this yields raster rows from top to bottom.
  int64_t L = std::min(tamanhoStream - 1, offset + tamanho - 1);
  while (L >= offset) {
    const int64_t inicio = L - S + 1;
    if (inicio < 0) BMPInvalido("arquivo truncado");
    std::string linha = stream.substr(static_cast<size_t>(inicio), static_cast<size_t>(R));
    if (mascara) linha.back() = static_cast<char>(static_cast<uint8_t>(linha.back()) | mascara);
    if (inverter)
      for (char& c : linha) c = static_cast<char>(~static_cast<uint8_t>(c));
    raster += linha;
    L -= S;
  }
}

// Splits a 0x00BBGGRR colour: 0x00FF8000 gives red 0, green 0x80 and blue 0xFF.
void RedGreenBlue(uint32_t cor, uint8_t& red, uint8_t& green, uint8_t& blue) {
  red = static_cast<uint8_t>(cor & 0xFF);
  green = static_cast<uint8_t>((cor >> 8) & 0xFF);
  blue = static_cast<uint8_t>((cor >> 16) & 0xFF);
}

void BitmapToRasterStr(const TZUZiBitmap& bitmap, bool inverter, int32_t limiar, std::string& raster,
                       int32_t& width, int32_t& height) {
  // In this branch inverter and limiar play no part: the bits are always inverted, so palette
  // index 0 becomes a 1 in the raster. The width also comes back rounded up to a multiple of 8,
  // while the path below returns the bitmap's own width.
  if (bitmap.BitsPorPixel == 1) {
    BMPMonoToRasterStr(GravarBMPMono(bitmap), true, raster, width, height);
    return;
  }
  width = bitmap.Width;
  height = bitmap.Height;
  raster.clear();
  const int32_t R = static_cast<int32_t>(CeilDiv(width, 8));
  raster.reserve(static_cast<size_t>(R) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    uint8_t byte = 0;
    int bits = 0;
    for (int32_t x = 0; x < width; ++x) {
      uint8_t r, g, b;
      RedGreenBlue(bitmap.Cor(x, y), r, g, b);
      // The weighted sum is truncated and must be strictly above limiar. Red 200, green 100, blue
      // 50 gives 60 + 59 + 5.5 = 124.5, so 124; with limiar 127 the bit is 0, or 1 when inverted.
      const auto luminosidade = static_cast<int32_t>(0.3 * r + 0.59 * g + 0.11 * b);
      bool ponto = luminosidade > limiar;
      if (inverter) ponto = !ponto;
      byte = static_cast<uint8_t>((byte << 1) | (ponto ? 1 : 0));
      if (++bits == 8) {
        raster += static_cast<char>(byte);
        byte = 0;
        bits = 0;
      }
    }
    // Left-aligns a partial last byte: a 12-dot row leaves 4 bits, shifted up by 4. The padding is
    // 0 whatever inverter says.
    if (bits) raster += static_cast<char>(byte << (8 - bits));
  }
}

// Unpacks whole bytes, so each text row has R * 8 characters: width 12 yields rows of 16. Bytes at
// the end that do not fill a row are dropped.
void RasterStrToAscII(const std::string& raster, int32_t width, bool inverter, std::vector<std::string>& linhas) {
  linhas.clear();
  if (width < 1) throw EZUZiImage("RasterStrToAscII: AWidth é obrigatório");
  const size_t R = static_cast<size_t>(CeilDiv(width, 8));
  for (size_t inicio = 0; inicio + R <= raster.size(); inicio += R) {
    std::string linha;
    linha.reserve(R * 8);
    for (size_t i = inicio; i < inicio + R; ++i) {
      uint8_t b = static_cast<uint8_t>(raster[i]);
      if (inverter) b = static_cast<uint8_t>(~b);
      for (int bit = 7; bit >= 0; --bit) linha += ((b >> bit) & 1) ? '1' : '0';
    }
    linhas.push_back(std::move(linha));
  }
}

void AscIIToRasterStr(const std::vector<std::string>& linhas, int32_t& width, int32_t& height, std::string& raster) {
  raster.clear();
  width = 0;
  height = static_cast<int32_t>(linhas.size());
  if (linhas.empty()) return;
  // The first line sets the width for all of them, so the lines should be equally long. The
  // returned width is not rounded: "101" reports 3, is padded to "10100000" and becomes the byte
  // 0xA0.
  width = static_cast<int32_t>(linhas.front().size());
  const size_t W8 = static_cast<size_t>(CeilDiv(width, 8) * 8);
  for (const auto& original : linhas) {
    std::string linha = original;
    if (width % 8 != 0) linha.resize(W8, '0');
    for (size_t p = 0; p < linha.size(); p += 8) {
      const std::string peca = linha.substr(p, 8);
      uint8_t b = 0;
      // The bit of each "1" counts from the piece's right end.
      for (size_t i = 0; i < peca.size(); ++i)
        if (peca[i] == '1') b = static_cast<uint8_t>(b | (1u << (peca.size() - 1 - i)));
      raster += static_cast<char>(b);
    }
  }
}

void AscIIToColumnStr(const std::vector<std::string>& linhas, int32_t bytesPorBanda, int32_t& width,
                      int32_t& height, std::vector<std::string>& bandas) {
  bandas.clear();
  height = static_cast<int32_t>(linhas.size());
  width = 0;
  if (linhas.empty()) return;
  const int64_t W8 = CeilDiv(static_cast<int64_t>(linhas.front().size()), 8) * 8;
  width = static_cast<int32_t>(W8);
  int64_t b = bytesPorBanda;
  // Zero, a negative value, or more bytes than the image has rows selects a single band tall
  // enough for the whole image.
  if (b <= 0 || height < b) b = CeilDiv(height, 8);
  const int64_t pontos = 8 * b;
  // Rounds the height up to whole bands. With 30 rows and 3 bytes a band, pontos is 24 and limite
  // 48: two bands, where rows 30 to 47 read as blank.
  const int64_t limite = CeilDiv(height, pontos) * pontos;
  for (int64_t topo = 0; topo < limite; topo += pontos) {
    std::string banda;
    banda.reserve(static_cast<size_t>(W8 * b));
    for (int64_t col = 0; col < W8; ++col) {
      uint8_t byte = 0;
      for (int64_t k = 0; k < pontos; ++k) {
        const int64_t linha = topo + k;
        bool ponto = false;
        if (linha < height) {
          const auto& l = linhas[static_cast<size_t>(linha)];
          ponto = col < static_cast<int64_t>(l.size()) && l[static_cast<size_t>(col)] == '1';
        }
        byte = static_cast<uint8_t>((byte << 1) | (ponto ? 1 : 0));
        // Each group of 8 rows closes a byte with its top dot in the high bit. As pontos is a
        // multiple of 8, no bits are left over at the end of a column.
        if (k % 8 == 7) {
          banda += static_cast<char>(byte);
          byte = 0;
        }
      }
    }
    bandas.push_back(std::move(banda));
  }
}

void RasterStrToColumnStr(const std::string& raster, int32_t width, std::vector<std::string>& bandas,
                          int32_t bytesPorBanda) {
  std::vector<std::string> linhas;
  RasterStrToAscII(raster, width, false, linhas);
  int32_t w = 0, h = 0;
  AscIIToColumnStr(linhas, bytesPorBanda, w, h, bandas);
}

std::string ComandoImprimirImagemColumnStr(TZUZiPosPrinterClass& driver, const std::string& raster, int32_t width,
                                           bool lfPorBanda) {
  std::string cmd = driver.ComandoEspacoEntreLinhas(16);
  std::vector<std::string> bandas;
  RasterStrToColumnStr(raster, width, bandas, 3);
  for (const auto& banda : bandas) {
    // ESC * wants the number of columns, not bytes. A 24-dot column takes 3 bytes, so a 48-byte
    // band announces 16.
    cmd += "\x1B\x2A\x21" + LE16(static_cast<int32_t>(banda.size() / 3)) + banda;
    if (lfPorBanda) cmd += '\n';
  }
  // Puts the configured line spacing back; without it, the text after the picture would keep the
  // spacing set at the top.
  cmd += driver.ComandoEspacoEntreLinhas(driver.PosPrinter().GetEspacoEntreLinhas());
  return cmd;
}

std::string ComandoGravarLogoColumnStr(const std::string& raster, int32_t width, int32_t height, int32_t key) {
  if (key != 1)
    throw EPosPrinterException(
        "ZUZiPosPrinter gravando Logo em modo Legado (FS q), somente aceita a posição \"1\"");
  std::vector<std::string> bandas;
  // A band size of 0 asks for one band covering the full height. An empty raster skips the
  // conversion, and the resize below then supplies a blank logo.
  if (!raster.empty()) RasterStrToColumnStr(raster, width, bandas, 0);
  std::string dados = bandas.empty() ? std::string() : bandas.front();
  // Both sides are counted in units of 8 dots and are at least 1. Width 12 and height 20 give x =
  // 2 and y = 3, so 2 * 8 * 3 = 48 data bytes.
  const int32_t x = static_cast<int32_t>(CeilDiv(std::max(width, 1), 8));
  const int32_t y = static_cast<int32_t>(CeilDiv(std::max(height, 1), 8));
  // The header must describe exactly the bytes that follow it.
  dados.resize(static_cast<size_t>(x) * 8 * static_cast<size_t>(y), '\0');
  return std::string("\x1C\x71\x01", 3) + LE16(x) + LE16(y) + dados;
}

TZUZiBitmap LerBMP(const std::string& bytes) {
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') BMPInvalido("cabeçalho ausente ou incompleto");
  const int64_t total = static_cast<int64_t>(bytes.size());
  const int64_t offset = U32(bytes, 10);
  const int64_t dib = U32(bytes, 14);
  const int32_t w = I32(bytes, 18);
  const int32_t hBruto = I32(bytes, 22);
  const uint32_t planos = U16(bytes, 26), bpp = U16(bytes, 28), compressao = U32(bytes, 30);
  if (dib < 40 || 14 + dib > offset) BMPInvalido("cabeçalho de informação");
  if (planos != 1 || (bpp != 1 && bpp != 24 && bpp != 32)) BMPInvalido("somente 1, 24 ou 32 bits por ponto");
  if (compressao != 0) BMPInvalido("compressão não suportada");
  // INT32_MIN has no positive counterpart, so the negation below would overflow.
  if (hBruto == INT32_MIN) BMPInvalido("altura");
  const bool deCimaParaBaixo = hBruto < 0;
  const int32_t h = deCimaParaBaixo ? -hBruto : hBruto;
  if (w < 1 || w > kMaxDimensaoImagem) throw EZUZiImage("Largura do Bitmap [" + std::to_string(w) + "] inválida");
  if (h < 1 || h > kMaxDimensaoImagem) throw EZUZiImage("Altura do Bitmap [" + std::to_string(hBruto) + "] inválida");
  // The side limits alone would admit 16384 x 16384 = 268,435,456 pixels. This cap of 67,108,864
  // is checked before SetSize allocates.
  if (static_cast<int64_t>(w) * h > kMaxPixelsImagem) BMPInvalido("imagem grande demais");
  // Rows are padded to 4 bytes: 10 pixels at 24 bits give (240 + 31) / 32 * 4 = 32. The size check
  // that follows covers all rows, which is why the loops below index without further checks.
  const int64_t stride = (static_cast<int64_t>(w) * bpp + 31) / 32 * 4;
  if (offset + stride * h > total) BMPInvalido("arquivo truncado");

  TZUZiBitmap bmp;
  bmp.BitsPorPixel = static_cast<int32_t>(bpp);
  bmp.SetSize(w, h, 0);
  if (bpp == 1) {
    const int64_t paleta = 14 + dib;
    if (paleta + 8 > offset) BMPInvalido("paleta ausente");
    for (int i = 0; i < 2; ++i) {
      const size_t p = static_cast<size_t>(paleta + 4 * i);
      // BMP stores blue, green, red; the bytes are swapped to put red lowest, as TZUZiBitmap
      // expects. The fourth byte of the entry is ignored.
      bmp.Paleta[i] = static_cast<uint8_t>(bytes[p + 2]) | (static_cast<uint32_t>(static_cast<uint8_t>(bytes[p + 1])) << 8) |
                      (static_cast<uint32_t>(static_cast<uint8_t>(bytes[p])) << 16);
    }
  }
  for (int32_t y = 0; y < h; ++y) {
    // Pixels are kept top row first, so in a bottom-up file of 3 rows y = 0 reads stored row 2.
    const int32_t linha = deCimaParaBaixo ? y : h - 1 - y;
    const size_t base = static_cast<size_t>(offset + stride * linha);
    for (int32_t x = 0; x < w; ++x) {
      uint32_t v;
      if (bpp == 1) {
        v = (static_cast<uint8_t>(bytes[base + static_cast<size_t>(x / 8)]) >> (7 - x % 8)) & 1;
      } else {
        const size_t p = base + static_cast<size_t>(x) * (bpp / 8);
        v = static_cast<uint8_t>(bytes[p + 2]) | (static_cast<uint32_t>(static_cast<uint8_t>(bytes[p + 1])) << 8) |
            (static_cast<uint32_t>(static_cast<uint8_t>(bytes[p])) << 16);
      }
      bmp.SetPixel(x, y, v);
    }
  }
  return bmp;
}

std::string GravarBMPMono(const TZUZiBitmap& bitmap) {
  const int32_t w = bitmap.Width, h = bitmap.Height;
  const size_t stride = static_cast<size_t>((static_cast<int64_t>(w) + 31) / 32 * 4);
  const size_t tamanho = stride * static_cast<size_t>(h);
  // File header, information header and two palette entries of 4 bytes: the dots start at byte 62.
  const uint32_t offset = 14 + 40 + 8;
  std::string out = "BM" + LE32(static_cast<uint32_t>(offset + tamanho)) + LE32(0) + LE32(offset);
  out += LE32(40) + LE32(static_cast<uint32_t>(w)) + LE32(static_cast<uint32_t>(h)) + LE16(1) + LE16(1) + LE32(0) +
         LE32(static_cast<uint32_t>(tamanho)) + LE32(0) + LE32(0) + LE32(2) + LE32(0);
  for (uint32_t cor : bitmap.Paleta) {
    uint8_t r, g, b;
    RedGreenBlue(cor, r, g, b);
    out += std::string{static_cast<char>(b), static_cast<char>(g), static_cast<char>(r), '\0'};
  }
  for (int32_t y = h - 1; y >= 0; --y) {
    std::string linha(stride, '\0');
    // Takes the low bit of the raw pixel and never consults the palette, so the bitmap must hold
    // indices rather than colours.
    for (int32_t x = 0; x < w; ++x)
      if (bitmap.Pixel(x, y) & 1) linha[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
    out += linha;
  }
  return out;
}

void PintarQRCode(const std::string& texto, TZUZiBitmap& bitmap, TZUZiQRCodeEncoding encoding) {
  std::string dados = texto;
  if (encoding == TZUZiQRCodeEncoding::qrISO88591) {
    dados.clear();
    // Each code point up to 0xFF becomes one byte; anything above is replaced by "?" instead of
    // failing.
    for (char32_t cp : platform::Utf8ToCodePoints(texto, platform::Utf8Rules::Shape))
      dados += cp <= 0xFF ? static_cast<char>(cp) : '?';
  }
  // Version 0 lets libqrencode choose the symbol size. The unique_ptr calls QRcode_free on every
  // way out, exceptions included.
  std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
      QRcode_encodeData(static_cast<int>(dados.size()), reinterpret_cast<const unsigned char*>(dados.data()), 0,
                        QR_ECLEVEL_L),
      &QRcode_free);
  if (!qr) throw EZUZiImage("Não foi possível gerar o QRCode");
  const int32_t modulos = qr->width;
  TZUZiBitmap quadro;
  quadro.BitsPorPixel = 24;
  // The two extra pixels per side length form the white border, so a 21-module symbol becomes 23 x
  // 23 and modules are drawn shifted by 1.
  quadro.SetSize(modulos + 2, modulos + 2, 0xFFFFFF);
  for (int32_t y = 0; y < modulos; ++y)
    for (int32_t x = 0; x < modulos; ++x)
      if (qr->data[static_cast<size_t>(y) * modulos + x] & 1) quadro.SetPixel(x + 1, y + 1, 0x000000);
  // The caller's bitmap is replaced only here, so a failed encoding leaves it as it was.
  bitmap = std::move(quadro);
}

}  // namespace vx::devices
