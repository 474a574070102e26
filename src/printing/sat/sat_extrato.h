#pragma once
// The CF-e-SAT extract printers. TZUZiSATExtratoClass chooses the documents to print and
// holds the options and the QR code's content; TZUZiSATExtratoESCPOS writes the full, the
// summary and the cancellation extract as lines of formatting tags into the receipt
// printer's buffer and prints them in one piece.
#include <cstdint>
#include <memory>
#include <string>

#include "printing/report/zuzi_dfe_report.h"
#include "printing/sat/zuzi_sat.h"

namespace vx::devices {
class TZUZiPosPrinter;
}

namespace vx::printing {

class TZUZiSATExtratoClass : public TZUZiDFeReport {
 public:
  TZUZiSATExtratoClass();
  ~TZUZiSATExtratoClass() override;
  std::string ClassName() const override { return "TZUZiSATExtratoClass"; }

  // The link is mutual: the component's Extrato is this extract. Anything but a TZUZiSAT
  // raises.
  TZUZiSAT* SAT() const { return FZUZiSAT; }
  void SetSAT(TZUZiComponent* AValue);

  bool ImprimeQRCode = true;
  bool ImprimeMsgOlhoNoImposto = true;
  bool ImprimeCPFNaoInformado = true;
  bool ImprimeQRCodeLateral = true;
  bool ImprimeLogoLateral = true;
  TCFe* CFe = nullptr;          // the sale being printed (not owned)
  TCFeCanc* CFeCanc = nullptr;  // the cancellation being printed (not owned)
  TZUZiSATExtratoFiltro Filtro = TZUZiSATExtratoFiltro::fiNenhum;
  // Set at the first print from the sale's state, then kept.
  std::string MsgAppQRCode;
  std::string PictureLogo;  // the picture's bytes (no receipt printer uses them)
  bool ImprimeDescAcrescItem = true;
  bool ImprimeEmUmaLinha = true;
  bool ImprimeCodigoEan = false;
  TZUZiSATExtratoLayOut LayOut = TZUZiSATExtratoLayOut::lCompleto;
  std::string* Stream = nullptr;  // output of the stream forms (not owned)

  // A document of none is the SAT component's.
  virtual void ImprimirExtrato(TCFe* ACFe = nullptr);
  virtual void ImprimirExtratoResumido(TCFe* ACFe = nullptr);
  virtual void ImprimirExtratoCancelamento(TCFe* ACFe = nullptr, TCFeCanc* ACFeCanc = nullptr);
  virtual void ImprimirExtrato(std::string& AStream, TCFe* ACFe);
  virtual void ImprimirExtratoResumido(std::string& AStream, TCFe* ACFe);
  virtual void ImprimirExtratoCancelamento(std::string& AStream, TCFe* ACFe, TCFeCanc* ACFeCanc);

  std::string GetSeparadorPathPDF(const std::string& aInitialPath) override;
  // ID|yyyymmddhhnnss|value as "0.00"|consumer document|signature.
  static std::string CalcularConteudoQRCode(const std::string& ID, const std::string& CNPJCPF,
                                            const std::string& assinaturaQRCODE, double Valor,
                                            platform::TDateTime dhEmi);

 protected:
  void SelecionarCFe(TCFe* ACFe);
  void SelecionarCFeCanc(TCFeCanc* ACFeCanc);

 private:
  friend class TZUZiSAT;
  TZUZiSAT* FZUZiSAT = nullptr;  // not owned; the component unlinks itself when it goes
};

class TZUZiSATExtratoESCPOS : public TZUZiSATExtratoClass {
 public:
  TZUZiSATExtratoESCPOS();
  std::string ClassName() const override { return "TZUZiSATExtratoESCPOS"; }

  bool AjusteDeAlturaLogoLateral = false;
  TAutoSimNao ImprimeChaveEmUmaLinha = TAutoSimNao::rAuto;

  // The receipt printer; the link is dropped when the printer goes.
  std::shared_ptr<devices::TZUZiPosPrinter> PosPrinter() const { return FPosPrinter.lock(); }
  void SetPosPrinter(const std::shared_ptr<devices::TZUZiPosPrinter>& AValue) { FPosPrinter = AValue; }

  void ImprimirExtrato(TCFe* ACFe = nullptr) override;
  void ImprimirExtratoResumido(TCFe* ACFe = nullptr) override;
  void ImprimirExtratoCancelamento(TCFe* ACFe = nullptr, TCFeCanc* ACFeCanc = nullptr) override;
  // A receipt printer has no stream: these raise.
  void ImprimirExtrato(std::string& AStream, TCFe* ACFe) override;
  void ImprimirExtratoResumido(std::string& AStream, TCFe* ACFe) override;
  void ImprimirExtratoCancelamento(std::string& AStream, TCFe* ACFe, TCFeCanc* ACFeCanc) override;

  // The QR code (or the logo) beside the text: asked for and the printer has page mode.
  bool SuportaQRCodeLateral() const;
  bool SuportaLogoLateral() const;
  // The full extract without its QR code as plain text, nothing printed.
  std::string GerarImpressaoFiscalMFe(TCFe* ACFe = nullptr);

 private:
  class TComposicao;
  friend class TComposicao;
  std::shared_ptr<devices::TZUZiPosPrinter> PosPrinterAssociado() const;
  void Compor(devices::TZUZiPosPrinter& APrinter, bool AImprimir);

  std::weak_ptr<devices::TZUZiPosPrinter> FPosPrinter;
};

}  // namespace vx::printing
