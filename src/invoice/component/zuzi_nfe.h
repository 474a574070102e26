#pragma once
// The NF-e/NFC-e component: configuration, signing facade and note list of one request,
// with what belongs to these two models: their schema names, the NFC-e QR-code text and
// consultation address, and the key printed on a DANFE issued in contingency.
#include <memory>
#include <string>

#include "invoice/component/zuzi_dfe.h"
#include "invoice/model/evento_modelo.h"
#include "invoice/model/nfe_modelo.h"
#include "invoice/vocab/eventos.h"
#include "invoice/vocab/nfe_codigos.h"

namespace vx::invoice {

class TZUZiNFe;
class TNotasFiscais;

class EZUZiNFeException : public EZUZiDFeException {
 public:
  using EZUZiDFeException::EZUZiDFeException;
  std::string ClassName() const override { return "EZUZiNFeException"; }
};

// A DANFE printer as the component sees it; the printing side provides the real ones.
class TZUZiDFeDANFeReport {
 public:
  virtual ~TZUZiDFeDANFeReport();
  virtual TdfeTipoImpressao TipoDANFE() const = 0;
  virtual void ImprimirDANFE(TNFe& NFe) = 0;
  virtual void ImprimirDANFEPDF(TNFe& NFe) = 0;
  // Writes the PDF form into AStream.
  virtual void ImprimirDANFEPDF(std::string& AStream, TNFe& NFe) = 0;

  TZUZiNFe* ZUZiNFE() const { return FZUZiNFE; }
  void SetZUZiNFE(TZUZiNFe* AValue) { FZUZiNFE = AValue; }

 private:
  TZUZiNFe* FZUZiNFE = nullptr;
};

class TZUZiNFe : public TZUZiDFe {
 public:
  TZUZiNFe();
  ~TZUZiNFe() override;

  TConfiguracoesNFe& Configuracoes() { return static_cast<TConfiguracoesNFe&>(TZUZiDFe::Configuracoes()); }
  TNotasFiscais& NotasFiscais() { return *FNotasFiscais; }

  // The attached DANFE printer, or none (also once the printer is gone).
  std::shared_ptr<TZUZiDFeDANFeReport> DANFE() const { return FDANFE.lock(); }
  void SetDANFE(const std::shared_ptr<TZUZiDFeDANFeReport>& Value);

  // The event list and the number voiding of the request; none until a caller loads one.
  std::shared_ptr<evento::TEventoNFe> EventoNFe() const { return FEventoNFe; }
  void SetEventoNFe(std::shared_ptr<evento::TEventoNFe> Value) { FEventoNFe = std::move(Value); }
  std::shared_ptr<evento::TInutNFe> InutNFe() const { return FInutNFe; }
  void SetInutNFe(std::shared_ptr<evento::TInutNFe> Value) { FInutNFe = std::move(Value); }

  TStatusZUZiNFe Status() const { return FStatus; }
  void SetStatus(TStatusZUZiNFe AValue);
  std::function<void(TZUZiNFe&)> OnStatusChange;

  std::string GetNomeModeloDFe() override;
  std::string GetNameSpaceURI() override;
  std::string NomeServicoToNomeSchema(const std::string& NomeServico) override;

  static bool CstatConfirmada(int AValue) { return AValue == 100 || AValue == 150; }
  static bool CstatProcessado(int AValue) { return AValue == 100 || AValue == 150; }
  static bool CstatCancelada(int AValue) { return AValue == 101 || AValue == 135 || AValue == 151 || AValue == 155; }
  static bool EhAutorizacao(TdfeVersaoDF AVersao, TdfeModeloDF AModelo, int AUFCodigo);
  static TdfeVersaoQrCode AjustarVersaoQRCode(TdfeVersaoQrCode AVersaoQRCode, TdfeVersaoDF AVersaoXML);

  // The full name of the schema file of a layout, or empty when none is found.
  std::string GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico);

  // The NFC-e QR-code text.
  std::string GetURLQRCode(TNFe& NFe);
  std::string GetURLConsultaNFCe(int cUF, TdfeTipoAmbiente TipoAmbiente, double Versao);
  // The 36-digit key printed on a DANFE issued in contingency.
  static std::string GerarChaveContingencia(const TNFe& NFe);

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;

 private:
  std::weak_ptr<TZUZiDFeDANFeReport> FDANFE;
  std::unique_ptr<TNotasFiscais> FNotasFiscais;
  std::shared_ptr<evento::TEventoNFe> FEventoNFe;
  std::shared_ptr<evento::TInutNFe> FInutNFe;
  TStatusZUZiNFe FStatus = TStatusZUZiNFe::stIdle;
};

}  // namespace vx::invoice
