#pragma once
// Epson's ESC/POS command language: the command set of most receipt printers and the base
// of the near relatives (Diebold, Custom, Star, ZJiang, GPrinter, Datecs, Sunmi), which
// override only a few of its answers.
#include <cstdint>
#include <string>

#include "devices/posprinter/pos_printer_class.h"

namespace vx::devices {

class TZUZiEscPosEpson : public TZUZiPosPrinterClass {
 public:
  explicit TZUZiEscPosEpson(TZUZiPosPrinter& owner);

  std::string ComandoFonte(TZUZiPosTipoFonte tipo, bool ligar) override;
  std::string ComandoCodBarras(const std::string& tag, const std::string& codigo) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string ComandoPaginaCodigo(TZUZiPosPaginaCodigo pagina) override;
  std::string ComandoGaveta(int32_t numGaveta) override;
  std::string ComandoConfiguraModoPagina() override;
  std::string ComandoPosicionaModoPagina(TPoint pos) override;
  std::string ComandoLogo() override;
  std::string ComandoGravarLogoRasterStr(const std::string& raster, int32_t width, int32_t height) override;
  std::string ComandoApagarLogo() override;
  std::string ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t height) override;
  void LerStatus(TZUZiPosPrinterStatus& status) override;
  std::string LerInfo() override;
  // Key-code logos need both key codes printable (32..126).
  virtual void VerificarKeyCodes();
};

// GS w / GS h / GS H / GS k; a tag outside the symbology table prints the code as text.
std::string ComandoCodBarrasEscPosEpson(const std::string& tag, const std::string& codigo, bool mostrarCodigo,
                                        int32_t larguraLinha, int32_t altura);
// For printers that choose the Code 128 code set themselves.
std::string ComandoCodBarrasEscPosNo128ABC(const std::string& tag, const std::string& codigo, bool mostrarCodigo,
                                           int32_t larguraLinha, int32_t altura);
// The ESC ! byte of the attributes on; some printers carry italics (bit 6) in it too, and
// some put font B on the condensed bit.
int ModoImpressaoEscPos(const TZUZiPosFonte& fonte, bool comItalico, bool fonteBCondensada);
// An ASCII digit "0"-"9" becomes its value.
uint8_t AjustarKeyCodeUnico(uint8_t keyCode);

}  // namespace vx::devices
