#pragma once
// Pictures for receipt printers: BMP files and bitmaps to the raster form the printers
// take (rows top to bottom, ceil(width / 8) bytes a row, leftmost dot in the high bit, 1 a
// printed dot), ASCII art ("1" a dot), the column bands of the older bit-image commands,
// and QR codes painted into a bitmap. Streams are byte strings held in memory.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/exception.h"

namespace vx::devices {

class TZUZiPosPrinterClass;

class EZUZiImage : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EZUZiImage"; }
};

// A picture in memory. Colours are 0x00BBGGRR (red in the low byte). A 1-bit bitmap keeps
// palette indices (0 or 1) in Pixels and its two colours in Paleta.
struct TZUZiBitmap {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t BitsPorPixel = 24;  // 1, 24 or 32
  uint32_t Paleta[2] = {0x000000, 0xFFFFFF};
  std::vector<uint32_t> Pixels;

  void SetSize(int32_t w, int32_t h, uint32_t fill = 0xFFFFFF);
  uint32_t Pixel(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
  void SetPixel(int32_t x, int32_t y, uint32_t c) { Pixels[static_cast<size_t>(y) * Width + x] = c; }
  // The colour shown at (x, y), through the palette for a 1-bit bitmap.
  uint32_t Cor(int32_t x, int32_t y) const;
};

// Largest picture the readers accept, in pixels and in bytes of a file: far beyond any
// receipt (a 576-dot-wide roll), small enough that a forged header cannot exhaust memory.
inline constexpr int32_t kMaxDimensaoImagem = 16384;
inline constexpr int64_t kMaxPixelsImagem = 64LL * 1024 * 1024;
inline constexpr int64_t kMaxBytesArquivoImagem = 64LL * 1024 * 1024;

bool IsBMP(const std::string& stream, bool checarMonocromatico);
void BMPMonoToRasterStr(const std::string& stream, bool inverter, std::string& raster, int32_t& width,
                        int32_t& height);
void BitmapToRasterStr(const TZUZiBitmap& bitmap, bool inverter, int32_t limiar, std::string& raster,
                       int32_t& width, int32_t& height);
void RedGreenBlue(uint32_t cor, uint8_t& red, uint8_t& green, uint8_t& blue);
void RasterStrToAscII(const std::string& raster, int32_t width, bool inverter, std::vector<std::string>& linhas);
void AscIIToRasterStr(const std::vector<std::string>& linhas, int32_t& width, int32_t& height, std::string& raster);
void RasterStrToColumnStr(const std::string& raster, int32_t width, std::vector<std::string>& bandas,
                          int32_t bytesPorBanda);
void AscIIToColumnStr(const std::vector<std::string>& linhas, int32_t bytesPorBanda, int32_t& width,
                      int32_t& height, std::vector<std::string>& bandas);

// ESC * bands of 24 dots; the line spacing is closed up while they print.
std::string ComandoImprimirImagemColumnStr(TZUZiPosPrinterClass& driver, const std::string& raster, int32_t width,
                                           bool lfPorBanda);
// FS q of one logo at key 1. The printer counts the width in units of 8 dots, so that is
// what xL xH carry, and the data is exactly the image's columns.
std::string ComandoGravarLogoColumnStr(const std::string& raster, int32_t width, int32_t height, int32_t key);

// Reads an uncompressed BMP of 1, 24 or 32 bits per pixel (bottom-up or top-down).
// A header that does not describe the bytes that follow raises EZUZiImage.
TZUZiBitmap LerBMP(const std::string& bytes);
// A 1-bit bitmap as a BMP file (rows padded to 4 bytes, bottom row first).
std::string GravarBMPMono(const TZUZiBitmap& bitmap);

// Character encoding of the bytes a QR picture carries.
enum class TZUZiQRCodeEncoding : int32_t { qrUTF8, qrISO88591 };
// One pixel per module, a quiet zone of one module, black on white.
void PintarQRCode(const std::string& texto, TZUZiBitmap& bitmap,
                  TZUZiQRCodeEncoding encoding = TZUZiQRCodeEncoding::qrUTF8);

}  // namespace vx::devices
