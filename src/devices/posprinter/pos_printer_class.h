/*
 * Turns print requests such as tags, barcodes, drawer openings and images into one printer model's
 * command bytes. Commands without parameters are stored strings reached through Cmd, while those
 * that need a value are virtual methods that return a string per call. The image methods taking a
 * file or stream are not virtual; the raster ones are, so that is where a subclass can change the
 * encoding. Status and information are read through the same object, which holds a reference to
 * its printer.
 */
#pragma once
// The receipt printer's command-set base: the model's command strings and every
// model-specific answer. The base itself is the plain-text model; each printer language
// (ESC/POS first) is a subclass that overrides what its printers do differently.
#include <cstdint>
#include <string>
#include <vector>

#include "devices/channel/device_types.h"
#include "devices/posprinter/pos_types.h"

namespace vx::devices {

// A forward declaration is enough because this header only holds and passes references to the
// printer.
class TZUZiPosPrinter;

// The value of "name=value" among the lines of an information text, or "".
std::string ValorInfo(const std::string& info, const std::string& nome);

class TZUZiPosPrinterClass {
 public:
  // The owner must outlive this object, since it is reached through a reference member that cannot
  // be rebound.
  explicit TZUZiPosPrinterClass(TZUZiPosPrinter& owner);
  TZUZiPosPrinterClass(const TZUZiPosPrinterClass&) = delete;
  TZUZiPosPrinterClass& operator=(const TZUZiPosPrinterClass&) = delete;
  virtual ~TZUZiPosPrinterClass() = default;

  // Hands out the stored record itself, so a change made through it shows in every later read.
  TZUZiPosComandos& Cmd() { return FCmd; }
  TZUZiPosRazaoColunaFonte& RazaoColunaFonte() { return FRazaoColunaFonte; }
  std::vector<std::string>& TagsNaoSuportadas() { return FTagsNaoSuportadas; }
  bool TagNaoSuportada(const std::string& tag) const;
  // name=value lines of the last information read.
  std::vector<std::string>& Info() { return FInfo; }
  const std::string& ModeloStr() const { return fpModeloStr; }
  TZUZiPosPrinter& PosPrinter() const { return fpPosPrinter; }

  virtual void AntesDecodificar(std::string& bytes);
  virtual void AdicionarBlocoResposta(const std::string& bloco);
  virtual void DepoisDecodificar(std::string& bytes);
  virtual bool TraduzirTag(const std::string& tag, std::string& traducao);
  virtual bool TraduzirTagBloco(const std::string& tag, const std::string& conteudo, std::string& traducao);
  virtual std::string ComandoCodBarras(const std::string& tag, const std::string& codigo);
  virtual std::string ComandoQrCode(const std::string& codigo);
  virtual std::string ComandoEspacoEntreLinhas(uint8_t espaco);
  virtual std::string ComandoPaginaCodigo(TZUZiPosPaginaCodigo pagina);
  virtual std::string ComandoGaveta(int32_t numGaveta);
  virtual std::string ComandoInicializa();
  virtual std::string ComandoPuloLinhas(int32_t linhas);
  virtual std::string ComandoFonte(TZUZiPosTipoFonte tipo, bool ligar);
  virtual std::string ComandoConfiguraModoPagina();
  virtual std::string ComandoPosicionaModoPagina(TPoint pos);
  virtual void Configurar();
  virtual void LerStatus(TZUZiPosPrinterStatus& status);
  virtual std::string LerInfo();
  virtual std::string ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t height);
  virtual std::string ComandoLogo();
  virtual std::string ComandoGravarLogoRasterStr(const std::string& raster, int32_t width, int32_t height);
  virtual std::string ComandoApagarLogo();

  std::string ComandoImprimirImagemArquivo(const std::string& arquivo);
  std::string ComandoGravarLogoArquivo(const std::string& arquivo);
  std::string ComandoImprimirImagemStream(const std::string& stream);
  std::string ComandoGravarLogoStream(const std::string& stream);
  // Gives back three results by reference, because a raster string does not carry its own width
  // and height.
  void ArquivoImagemToRasterStr(const std::string& arquivo, std::string& raster, int32_t& width, int32_t& height);

 protected:
  void AddInfo(const std::string& titulo, const std::string& texto);
  // Pass text as a std::string: a bare string literal would pick this overload, because pointer to
  // bool is a built-in conversion and ranks above building a std::string.
  void AddInfo(const std::string& titulo, bool valor);

  TZUZiPosComandos FCmd;
  TZUZiPosRazaoColunaFonte FRazaoColunaFonte;
  std::vector<std::string> FTagsNaoSuportadas;
  std::vector<std::string> FInfo;
  std::string fpModeloStr = "Texto";
  TZUZiPosPrinter& fpPosPrinter;
};

}  // namespace vx::devices
