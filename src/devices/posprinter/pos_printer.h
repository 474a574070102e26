#pragma once
// TZUZiPosPrinter: the receipt printer. Callers hand it text with formatting tags ("<n>",
// "<ce>...</ce>", "<qrcode>...</qrcode>", "</corte>"...); it buffers the lines, converts the
// text to the printer's code page, has the command set translate the tags and sends the
// bytes through its device channel. It also reads the printer's status and identity,
// prints images and stored logos and lays out page-mode regions.
//
// Texts handed in are UTF-8; the device bytes are the printer's code page.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devices/channel/device.h"
#include "devices/channel/pos_printer_hook.h"
#include "devices/channel/tag_processor.h"
#include "devices/posprinter/pos_printer_class.h"
#include "devices/posprinter/pos_types.h"

namespace vx::devices {

// What a cut or a drawer kick is given to finish before the next command.
inline constexpr std::chrono::milliseconds kPausaCorte{500};

using TZUZiPosGravarLogEvent = std::function<void(const std::string& linha, bool& tratado)>;
using TZUZiPosEnviarStringEvent = std::function<void(const std::string& bytes, bool& tratado)>;

// The lines waiting to be printed; every addition is reported to the owner.
class TZUZiPosBuffer {
 public:
  void Add(const std::string& linha);
  void Insert(size_t index, const std::string& linha);
  void Clear() { fLinhas.clear(); }
  int32_t Count() const { return static_cast<int32_t>(fLinhas.size()); }
  const std::vector<std::string>& Linhas() const { return fLinhas; }
  std::function<void()> OnChange;

 private:
  std::vector<std::string> fLinhas;
};

class TZUZiPosPrinter {
 public:
  TZUZiPosPrinter();
  TZUZiPosPrinter(const TZUZiPosPrinter&) = delete;
  TZUZiPosPrinter& operator=(const TZUZiPosPrinter&) = delete;
  ~TZUZiPosPrinter();

  TZUZiPosPrinterModelo GetModelo() const { return FModelo; }
  void SetModelo(TZUZiPosPrinterModelo value);
  // A driver supplied from outside (not owned); nullptr goes back to the plain-text model.
  void SetModeloExterno(TZUZiPosPrinterClass* value);
  TZUZiPosPrinterClass* GetModeloExterno() const { return FModeloExterno; }

  std::string GetPorta() const { return FDevice->GetPorta(); }
  void SetPorta(const std::string& value) { FDevice->SetPorta(value); }
  TZUZiDevice& Device() { return *FDevice; }
  TZUZiPosPrinterClass& PosPrinter() { return *FPosPrinterClass; }
  TZUZiPosPrinterHook* Hook() { return FHook.get(); }
  TZUZiTagProcessor& TagProcessor() { return FTagProcessor; }
  std::vector<std::string>& TagsNaoSuportadas() { return FPosPrinterClass->TagsNaoSuportadas(); }
  TZUZiPosBuffer& Buffer() { return FBuffer; }

  TZUZiPosPaginaCodigo GetPaginaDeCodigo() const { return FPaginaDeCodigo; }
  void SetPaginaDeCodigo(TZUZiPosPaginaCodigo v) { FPaginaDeCodigo = v; }
  int32_t GetColunasFonteNormal() const { return FColunasFonteNormal; }
  void SetColunasFonteNormal(int32_t v) { FColunasFonteNormal = v; }
  uint8_t GetEspacoEntreLinhas() const { return FEspacoEntreLinhas; }
  void SetEspacoEntreLinhas(uint8_t v) { FEspacoEntreLinhas = v; }
  DUVIvUZEConfigBarras& ConfigBarras() { return FConfigBarras; }
  TZUZiConfigQRCode& ConfigQRCode() { return FConfigQRCode; }
  TZUZiConfigLogo& ConfigLogo() { return FConfigLogo; }
  TZUZiConfigGaveta& ConfigGaveta() { return FConfigGaveta; }
  TZUZiConfigModoPagina& ConfigModoPagina() { return FConfigModoPagina; }
  int32_t GetLinhasEntreCupons() const { return FLinhasEntreCupons; }
  void SetLinhasEntreCupons(int32_t v) { FLinhasEntreCupons = v; }
  bool GetCortaPapel() const { return FCortaPapel; }
  void SetCortaPapel(bool v) { FCortaPapel = v; }
  TZUZiPosTipoCorte GetTipoCorte() const { return FTipoCorte; }
  void SetTipoCorte(TZUZiPosTipoCorte v) { FTipoCorte = v; }
  bool GetTraduzirTags() const { return FTagProcessor.GetTraduzirTags(); }
  void SetTraduzirTags(bool v) { FTagProcessor.SetTraduzirTags(v); }
  bool GetIgnorarTags() const { return FTagProcessor.GetIgnorarTags(); }
  void SetIgnorarTags(bool v) { FTagProcessor.SetIgnorarTags(v); }
  int32_t GetLinhasBuffer() const { return FLinhasBuffer; }
  void SetLinhasBuffer(int32_t v) { FLinhasBuffer = v; }
  bool GetControlePorta() const { return FControlePorta; }
  void SetControlePorta(bool v) { FControlePorta = v; }
  bool GetVerificarImpressora() const { return FVerificarImpressora; }
  void SetVerificarImpressora(bool v) { FVerificarImpressora = v; }
  const std::string& GetArqLOG() const { return FArqLog; }
  void SetArqLOG(const std::string& v) { FArqLog = v; }
  void SetOnGravarLog(TZUZiPosGravarLogEvent e) { FOnGravarLog = std::move(e); }
  void SetOnEnviarStringDevice(TZUZiPosEnviarStringEvent e) { FOnEnviarStringDevice = std::move(e); }
  // Folders besides the program's folder whose files a "<bmp>" tag may name.
  const std::vector<std::string>& GetPastasImagens() const { return FPastasImagens; }
  void SetPastasImagens(std::vector<std::string> v) { FPastasImagens = std::move(v); }

  bool GetAtivo() const { return FAtivo; }
  void SetAtivo(bool value) { value ? Ativar() : Desativar(); }
  int32_t Colunas() const;
  int32_t ColunasFonteExpandida() const;
  int32_t ColunasFonteCondensada() const;
  TZUZiPosFonte& FonteStatus() { return FFonteStatus; }
  TZUZiPosTipoAlinhamento Alinhamento() const { return FTipoAlinhamento; }
  bool Inicializada() const { return FInicializada; }
  bool ModoPagina() const { return FModoPaginaLigado; }
  int32_t TemGuilhotina();
  int32_t TemCheque();
  int32_t TemAutenticacao();
  int32_t TemMICR();

  void Ativar();
  void Desativar();
  void Imprimir(const std::string& texto = "", bool pulaLinha = false, bool decodificarTags = true,
                bool codificarPagina = true, int32_t copias = 1);
  void ImprimirLinha(const std::string& texto) { Imprimir(texto, true, true, true, 1); }
  void ImprimirCmd(const std::string& bytes);
  void Zerar();
  void Inicializar();
  void Reset();
  void PularLinhas(int32_t numLinhas = 0);
  // aguarda: the half second the cutter takes, on this thread; a caller that waits on its
  // own terms (a print job that may be stopped) passes false.
  void CortarPapel(bool parcial = false, bool aguarda = true);
  void AbrirGaveta(int32_t numGaveta = 1);
  TZUZiPosPrinterStatus LerStatusImpressora(int32_t tentativas = 1);
  std::string LerInfoImpressora();
  std::string TxRx(const std::string& cmd, uint8_t bytesToRead = 1, int32_t aTimeOut = 0,
                   bool waitForTerminator = false);
  void ImprimirImagemArquivo(const std::string& arquivo);
  void ImprimirImagemStream(const std::string& stream);
  void ImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t height);
  bool ValidaLogoBmp(const std::string& arquivo);
  void ImprimirLogo(int32_t aKC1 = -1, int32_t aKC2 = -1, int32_t aFatorX = -1, int32_t aFatorY = -1);
  void GravarLogoArquivo(const std::string& arquivo, int32_t aKC1 = -1, int32_t aKC2 = -1);
  void GravarLogoStream(const std::string& stream, int32_t aKC1 = -1, int32_t aKC2 = -1);
  void ApagarLogo(int32_t aKC1 = -1, int32_t aKC2 = -1);
  int32_t CalcularAlturaTexto(int32_t linhas) const;
  int32_t CalcularAlturaQRCodeAlfaNumM(const std::string& qrCodeData) const;
  std::string ConfigurarRegiaoModoPagina(int32_t aEsquerda, int32_t aTopo, int32_t aAltura, int32_t aLargura,
                                         TZUZiPosDirecao aDirecao);
  bool PodeLerDaPorta() const;
  void RetornarTags(std::vector<std::string>& lista, bool incluiAjuda);
  void ImprimirTags();
  void GravarLog(const std::string& texto, bool traduz = false, bool adicionaTempo = true);
  void EnviarStringDevice(std::string bytes);
  // The text in the printer's code page (or stripped of accents for pcNone).
  std::string CodificarPaginaDeCodigo(const std::string& texto) const;

 private:
  void CriarDriver(TZUZiPosPrinterModelo modelo);
  void RegistrarTags();
  void DoTraduzirTag(const std::string& tag, std::string& resposta);
  void DoTraduzirTagBloco(const std::string& tag, const std::string& conteudo, std::string& resposta);
  std::string TraduzirTagPadrao(TZUZiPosTagId id);
  std::string TraduzirTagBlocoPadrao(TZUZiPosTagId id, const std::string& tag, const std::string& conteudo);
  void AjustarEstadoFonteAlinhamento(const std::string& tag);
  std::string ProcessarComandoBMP(const std::string& conteudo);
  std::string ArquivoImagemPermitido(const std::string& nome) const;
  void DoLinesChange();
  void DetectarECriarHook();
  void LiberarHook();
  void AtivarPorta();
  void DesativarPorta();
  void LerInfoDispositivos();
  void LerCapacidade(int32_t& campo);
  // A negative key code keeps the setting.
  void AjustarKeyCodes(int32_t aKC1, int32_t aKC2);

  std::unique_ptr<TZUZiDevice> FDevice;
  std::unique_ptr<TZUZiPosPrinterClass> FDriverProprio;  // the driver unless it is the external one
  TZUZiPosPrinterClass* FPosPrinterClass = nullptr;
  TZUZiPosPrinterClass* FModeloExterno = nullptr;
  std::unique_ptr<TZUZiPosPrinterHook> FHook;
  std::string FHookMarca;  // the brand of the class FHook was made from
  TZUZiTagProcessor FTagProcessor;
  TZUZiPosBuffer FBuffer;

  int32_t FColunasFonteNormal = 48;
  DUVIvUZEConfigBarras FConfigBarras;
  TZUZiConfigQRCode FConfigQRCode;
  TZUZiConfigLogo FConfigLogo;
  TZUZiConfigGaveta FConfigGaveta;
  TZUZiConfigModoPagina FConfigModoPagina;
  bool FControlePorta = false;
  bool FAtivo = false;
  uint8_t FEspacoEntreLinhas = 0;
  TZUZiPosPrinterModelo FModelo = ppTexto;
  TZUZiPosGravarLogEvent FOnGravarLog;
  TZUZiPosEnviarStringEvent FOnEnviarStringDevice;
  TZUZiPosEnviarStringEvent FOnEnviarStringDeviceDefault;
  int32_t FTemGuilhotina = -2, FTemCheque = -2, FTemAutenticacao = -2, FTemMICR = -2;
  bool FCortaPapel = true;
  TZUZiPosTipoCorte FTipoCorte = ctTotal;
  int32_t FLinhasBuffer = 0;
  int32_t FLinhasEntreCupons = 21;
  TZUZiPosPaginaCodigo FPaginaDeCodigo = pc850;
  std::string FArqLog;
  TZUZiPosTipoAlinhamento FTipoAlinhamento = alEsquerda;
  TZUZiPosFonte FFonteStatus{ftNormal};
  bool FModoPaginaLigado = false;
  bool FInicializada = false;
  bool FVerificarImpressora = false;
  std::vector<std::string> FPastasImagens;
};

}  // namespace vx::devices
