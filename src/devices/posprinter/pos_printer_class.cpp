/*
 * Supplies the default behaviour of a printer command set, plus the "name=value" text in which
 * device information is kept. Formatting commands are assembled from the strings in FCmd and from
 * settings read off the owning printer, while operations with no common form get neutral bodies.
 * Images and logos take one path: the file or stream is turned into a raster with its width and
 * height, and that goes to the raster command for printing or storing. Nothing here writes to the
 * device; the command builders only return bytes.
 */
#include "devices/posprinter/pos_printer_class.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "devices/posprinter/pos_image.h"
#include "devices/posprinter/pos_printer.h"
#include "platform/text.h"

namespace vx::devices {

// Scans line by line and returns the first match. With "A=1\r\nB=22" and the name "B" it gives
// "22"; the '\r' is dropped so it can't end up in a value. Names are case-sensitive.
std::string ValorInfo(const std::string& info, const std::string& nome) {
  size_t i = 0;
  while (i < info.size()) {
    size_t fim = info.find('\n', i);
    if (fim == std::string::npos) fim = info.size();
    std::string linha = info.substr(i, fim - i);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    // The length test comes first so that linha[nome.size()] exists. Requiring '=' right there
    // keeps "Ser" from matching "Serie=5".
    if (linha.size() > nome.size() && linha.compare(0, nome.size(), nome) == 0 && linha[nome.size()] == '=')
      return linha.substr(nome.size() + 1);
    // On a last line without '\n', fim is info.size(), so this steps past the end and stops the
    // loop.
    i = fim + 1;
  }
  return "";
}

TZUZiPosPrinterClass::TZUZiPosPrinterClass(TZUZiPosPrinter& owner) : fpPosPrinter(owner) {}

bool TZUZiPosPrinterClass::TagNaoSuportada(const std::string& tag) const {
  for (const auto& t : FTagsNaoSuportadas)
    if (platform::SameText(t, tag)) return true;
  return false;
}

void TZUZiPosPrinterClass::AntesDecodificar(std::string&) {}
void TZUZiPosPrinterClass::AdicionarBlocoResposta(const std::string&) {}
void TZUZiPosPrinterClass::DepoisDecodificar(std::string&) {}
bool TZUZiPosPrinterClass::TraduzirTag(const std::string&, std::string&) { return false; }
bool TZUZiPosPrinterClass::TraduzirTagBloco(const std::string&, const std::string&, std::string&) { return false; }
// Without a barcode command the code itself is returned, so its characters stand in for the bars;
// ComandoQrCode does likewise.
std::string TZUZiPosPrinterClass::ComandoCodBarras(const std::string&, const std::string& codigo) { return codigo; }
std::string TZUZiPosPrinterClass::ComandoQrCode(const std::string& codigo) { return codigo; }

// Zero selects the default spacing command rather than a spacing of 0. Other values go out as one
// raw byte after the prefix, so 30 appends byte 0x1E; with no prefix set that byte must not be
// sent alone.
std::string TZUZiPosPrinterClass::ComandoEspacoEntreLinhas(uint8_t espaco) {
  if (espaco == 0) return FCmd.EspacoEntreLinhasPadrao;
  if (FCmd.EspacoEntreLinhas.empty()) return "";
  return FCmd.EspacoEntreLinhas + static_cast<char>(espaco);
}

std::string TZUZiPosPrinterClass::ComandoPaginaCodigo(TZUZiPosPaginaCodigo) { return ""; }
std::string TZUZiPosPrinterClass::ComandoGaveta(int32_t) { return ""; }

std::string TZUZiPosPrinterClass::ComandoInicializa() {
  return ComandoEspacoEntreLinhas(fpPosPrinter.GetEspacoEntreLinhas()) +
         ComandoPaginaCodigo(fpPosPrinter.GetPaginaDeCodigo());
}

// Each line fed is a space plus the line feed command, so 3 gives three such pairs; zero or a
// negative count adds none.
std::string TZUZiPosPrinterClass::ComandoPuloLinhas(int32_t linhas) {
  std::string r;
  for (int32_t i = 0; i < linhas; ++i) r += " " + FCmd.PuloDeLinha;
  return r;
}

std::string TZUZiPosPrinterClass::ComandoFonte(TZUZiPosTipoFonte tipo, bool ligar) {
  switch (tipo) {
    case ftCondensado: return ligar ? FCmd.LigaCondensado : FCmd.DesligaCondensado;
    case ftExpandido: return ligar ? FCmd.LigaExpandido : FCmd.DesligaExpandido;
    case ftNegrito: return ligar ? FCmd.LigaNegrito : FCmd.DesligaNegrito;
    case ftSublinhado: return ligar ? FCmd.LigaSublinhado : FCmd.DesligaSublinhado;
    case ftInvertido: return ligar ? FCmd.LigaInvertido : FCmd.DesligaInvertido;
    case ftItalico: return ligar ? FCmd.LigaItalico : FCmd.DesligaItalico;
    // Fonts are selected, not toggled: turning B off means choosing A.
    case ftFonteB: return ligar ? FCmd.FonteB : FCmd.FonteA;
    case ftAlturaDupla: return ligar ? FCmd.LigaAlturaDupla : FCmd.DesligaAlturaDupla;
    case ftNormal: break;
  }
  return "";
}

std::string TZUZiPosPrinterClass::ComandoConfiguraModoPagina() { return ""; }
std::string TZUZiPosPrinterClass::ComandoPosicionaModoPagina(TPoint) { return ""; }
void TZUZiPosPrinterClass::Configurar() {}
void TZUZiPosPrinterClass::LerStatus(TZUZiPosPrinterStatus&) {}
std::string TZUZiPosPrinterClass::LerInfo() { return ""; }
std::string TZUZiPosPrinterClass::ComandoImprimirImagemRasterStr(const std::string&, int32_t, int32_t) { return ""; }
std::string TZUZiPosPrinterClass::ComandoLogo() { return ""; }
std::string TZUZiPosPrinterClass::ComandoGravarLogoRasterStr(const std::string&, int32_t, int32_t) { return ""; }
std::string TZUZiPosPrinterClass::ComandoApagarLogo() { return ""; }

// An empty file name still reaches the raster command, with an empty raster and 0 by 0, so that
// command has to cope with it.
std::string TZUZiPosPrinterClass::ComandoImprimirImagemArquivo(const std::string& arquivo) {
  std::string raster;
  int32_t w = 0, h = 0;
  ArquivoImagemToRasterStr(arquivo, raster, w, h);
  return ComandoImprimirImagemRasterStr(raster, w, h);
}

std::string TZUZiPosPrinterClass::ComandoGravarLogoArquivo(const std::string& arquivo) {
  std::string raster;
  int32_t w = 0, h = 0;
  ArquivoImagemToRasterStr(arquivo, raster, w, h);
  return ComandoGravarLogoRasterStr(raster, w, h);
}

// Stream bytes go straight to the mono BMP converter, without the LerBMP decoding that files get.
std::string TZUZiPosPrinterClass::ComandoImprimirImagemStream(const std::string& stream) {
  std::string raster;
  int32_t w = 0, h = 0;
  BMPMonoToRasterStr(stream, true, raster, w, h);
  return ComandoImprimirImagemRasterStr(raster, w, h);
}

std::string TZUZiPosPrinterClass::ComandoGravarLogoStream(const std::string& stream) {
  std::string raster;
  int32_t w = 0, h = 0;
  BMPMonoToRasterStr(stream, true, raster, w, h);
  return ComandoGravarLogoRasterStr(raster, w, h);
}

void TZUZiPosPrinterClass::ArquivoImagemToRasterStr(const std::string& arquivo, std::string& raster, int32_t& width,
                                                    int32_t& height) {
  // Cleared before any return or throw, so the caller never sees a stale raster or size.
  raster.clear();
  width = height = 0;
  if (arquivo.empty()) return;
  struct stat st {};
  if (::stat(arquivo.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    throw EPosPrinterException("Arquivo: " + arquivo + " não encontrado");
  // Checked before reading, so an oversized file is never loaded into memory; a file of exactly
  // the limit passes.
  if (st.st_size > kMaxBytesArquivoImagem) throw EZUZiImage("Imagem grande demais: " + arquivo);
  std::ifstream in(arquivo, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The iterators read the stream buffer directly and leave the stream's flags alone; a failed
  // open has set failbit and is caught here.
  if (!in.good() && !in.eof()) throw EPosPrinterException("Arquivo: " + arquivo + " não pôde ser lido");
  BitmapToRasterStr(LerBMP(bytes), true, 127, raster, width, height);
}

// Blank text adds no entry. One leading ':' or '_' is removed after trimming, so " _X1 " is stored
// as "X1", but "::X1" keeps its second colon.
void TZUZiPosPrinterClass::AddInfo(const std::string& titulo, const std::string& texto) {
  std::string v = platform::Trim(texto);
  if (v.empty()) return;
  if (v.front() == ':' || v.front() == '_') v.erase(0, 1);
  FInfo.push_back(titulo + "=" + v);
}

// Pass text as std::string: a bare literal as second argument would convert to bool and land here,
// storing "1".
void TZUZiPosPrinterClass::AddInfo(const std::string& titulo, bool valor) {
  FInfo.push_back(titulo + "=" + (valor ? "1" : "0"));
}

}  // namespace vx::devices
