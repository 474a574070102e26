/*
 * Declares printer drivers that the owner, a TZUZiPosPrinter, uses through the virtual methods of
 * TZUZiPosPrinterClass. The Comando methods return bytes for the caller to send, while LerStatus,
 * LerInfo and Daruma's Configurar exchange data with the device themselves. A method not
 * overridden here falls back to the parent, so a change in Bematech reaches Elgin, and a change in
 * the Epson set reaches its relatives.
 */
#pragma once
// The command sets of the other receipt printer makers. The dot-matrix Epson set,
// Bematech (and Elgin on it) and Daruma stand on the driver base with records of their own;
// the rest are Epson ESC/POS relatives that change only a few answers. Each class's
// command record and unsupported tags are data (pos_model_tables.h).
#include <cstdint>
#include <string>

#include "devices/posprinter/escpos_epson.h"
#include "devices/posprinter/pos_printer_class.h"

namespace vx::devices {

// Differs from the driver base only in its data, so new behaviour for this printer starts with an
// override here.
class TZUZiEscEpsonP2 : public TZUZiPosPrinterClass {
 public:
  explicit TZUZiEscEpsonP2(TZUZiPosPrinter& owner);
};

class TZUZiEscBematech : public TZUZiPosPrinterClass {
 public:
  explicit TZUZiEscBematech(TZUZiPosPrinter& owner);

  std::string ComandoCodBarras(const std::string& tag, const std::string& codigo) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string ComandoPaginaCodigo(TZUZiPosPaginaCodigo pagina) override;
  std::string ComandoGaveta(int32_t numGaveta) override;
  std::string ComandoInicializa() override;
  std::string ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t height) override;
  std::string ComandoLogo() override;
  std::string ComandoGravarLogoRasterStr(const std::string& raster, int32_t width, int32_t height) override;
  std::string ComandoApagarLogo() override;
  void LerStatus(TZUZiPosPrinterStatus& status) override;
  std::string LerInfo() override;

 protected:
  // The larger of the drawer's on and off times.
  uint8_t TempoGaveta() const;

 private:
  // Throws unless the logo keys are 1 and 0. It is not virtual, so Elgin, which inherits the logo
  // commands, follows the same rule.
  void VerificarKeyCodesBematech() const;
};

// Inherits barcodes, code pages, initialisation, logos and LerInfo from Bematech; only the drawer,
// QR code and status differ.
class TZUZiEscElgin : public TZUZiEscBematech {
 public:
  explicit TZUZiEscElgin(TZUZiPosPrinter& owner);

  std::string ComandoGaveta(int32_t numGaveta) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  void LerStatus(TZUZiPosPrinterStatus& status) override;
};

class TZUZiEscDaruma : public TZUZiPosPrinterClass {
 public:
  explicit TZUZiEscDaruma(TZUZiPosPrinter& owner);

  // Returns the configuration command for one mode byte; used both by Configurar and, as a
  // fallback, by ComandoInicializa.
  std::string ComandoConfiguraDaruma(uint8_t modo) const;
  bool Configurado() const { return FConfigurado; }
  // Queries the printer and adjusts the column count, condensed ratio and mode to the model found.
  // Does so only on serial, TCP and hook devices; on others the default mode stays in use.
  void Configurar() override;
  std::string ComandoInicializa() override;
  std::string ComandoCodBarras(const std::string& tag, const std::string& codigo) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string ComandoLogo() override;
  std::string ComandoGaveta(int32_t numGaveta) override;
  void LerStatus(TZUZiPosPrinterStatus& status) override;
  std::string LerInfo() override;

 private:
  // True only after Configurar has sent a mode to the printer; while false, ComandoInicializa
  // sends the default one.
  bool FConfigurado = false;
};

// Keeps the Epson status reading, but LerInfo asks the printer nothing and reports just the maker.
class TZUZiEscDiebold : public TZUZiEscPosEpson {
 public:
  explicit TZUZiEscDiebold(TZUZiPosPrinter& owner);

  std::string ComandoCodBarras(const std::string& tag, const std::string& codigo) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string ComandoLogo() override;
  std::string LerInfo() override;
};

// Accepts logo keys 1 and 0 only, and cannot store or erase logos: those two methods throw.
class TZUZiEscCustomPos : public TZUZiEscPosEpson {
 public:
  explicit TZUZiEscCustomPos(TZUZiPosPrinter& owner);

  std::string ComandoFonte(TZUZiPosTipoFonte tipo, bool ligar) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string ComandoConfiguraModoPagina() override;
  void VerificarKeyCodes() override;
  std::string ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t height) override;
  std::string ComandoGravarLogoRasterStr(const std::string& raster, int32_t width, int32_t height) override;
  std::string ComandoApagarLogo() override;
  std::string LerInfo() override;
};

// LerStatus may activate the printer, so calling it can open the connection.
class TZUZiEscPosStar : public TZUZiEscPosEpson {
 public:
  explicit TZUZiEscPosStar(TZUZiPosPrinter& owner);

  std::string ComandoPaginaCodigo(TZUZiPosPaginaCodigo pagina) override;
  std::string ComandoGaveta(int32_t numGaveta) override;
  std::string ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t height) override;
  void LerStatus(TZUZiPosPrinterStatus& status) override;
  std::string LerInfo() override;
};

class TZUZiEscZJiang : public TZUZiEscPosEpson {
 public:
  explicit TZUZiEscZJiang(TZUZiPosPrinter& owner);

  // Narrows the Epson rule of two printable key codes to the single pair 1 and 0, and throws for
  // any other.
  void VerificarKeyCodes() override;
  std::string ComandoQrCode(const std::string& codigo) override;
};

class TZUZiEscGPrinter : public TZUZiEscPosEpson {
 public:
  explicit TZUZiEscGPrinter(TZUZiPosPrinter& owner);
};

class TZUZiEscDatecs : public TZUZiEscPosEpson {
 public:
  explicit TZUZiEscDatecs(TZUZiPosPrinter& owner);

  void VerificarKeyCodes() override;
  std::string ComandoQrCode(const std::string& codigo) override;
  // Tolerates a failed serial number request, but a failure of the first request reaches the
  // caller.
  std::string LerInfo() override;
};

class TZUZiEscSunmi : public TZUZiEscPosEpson {
 public:
  explicit TZUZiEscSunmi(TZUZiPosPrinter& owner);

  std::string ComandoFonte(TZUZiPosTipoFonte tipo, bool ligar) override;
  std::string ComandoPaginaCodigo(TZUZiPosPaginaCodigo pagina) override;
  std::string ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t height) override;
  // Reuses the Epson command and patches one byte, so it depends on the byte order of the parent's
  // result.
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string ComandoLogo() override;
  std::string ComandoGravarLogoRasterStr(const std::string& raster, int32_t width, int32_t height) override;
  std::string ComandoApagarLogo() override;
  std::string LerInfo() override;
};

}  // namespace vx::devices
