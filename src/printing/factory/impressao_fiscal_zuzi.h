#pragma once
// The printing subsystem's answer to the invoice facade's print seam: the receipt DANFE, the
// report-template DANFE and the SAT extracts, each wrapping the concrete printer so that the
// facade sees only the invoice module's interfaces.
#include <memory>

#include "invoice/component/impressao_fiscal.h"

namespace vx::printing {

class TZUZiNFeDANFeESCPOS;
class TZUZiSATExtratoESCPOS;
class TZUZiSAT;

// The receipt DANFE as the facade holds it; the service reaches the printer's settings
// through DANFe().
class TDANFeBobinaZUZi : public invoice::IDANFeBobina {
 public:
  explicit TDANFeBobinaZUZi(std::shared_ptr<TZUZiNFeDANFeESCPOS> ADANFe);
  TZUZiNFeDANFeESCPOS& DANFe() { return *FDANFe; }

  invoice::TdfeTipoImpressao TipoDANFE() const override;
  void ImprimirDANFE(invoice::TNFe& NFe) override;
  void ImprimirDANFEPDF(invoice::TNFe& NFe) override;
  void ImprimirDANFEPDF(std::string& AStream, invoice::TNFe& NFe) override;
  void ImprimirRelatorio(const std::vector<std::string>& ATexto, int32_t AVias, bool ACortaPapel,
                         bool ALogo) override;
  void ImprimirEVENTO() override;
  int32_t NumCopias() const override;
  void SetNumCopias(int32_t AValue) override;
  std::string Logo() const override;
  void SetLogo(const std::string& AValue) override;
  std::string TextoResumoRodape() const override;
  void SetTextoResumoRodape(const std::string& AValue) override;
  platform::Currency vTroco() const override;
  void SetvTroco(platform::Currency AValue) override;

 private:
  std::shared_ptr<TZUZiNFeDANFeESCPOS> FDANFe;
};

// The SAT component and its extract printer; the service reaches the extract's settings
// through Extrato().
class TSATExtratoZUZi : public invoice::ISATExtrato {
 public:
  explicit TSATExtratoZUZi(const std::shared_ptr<devices::TZUZiPosPrinter>& APosPrinter);
  ~TSATExtratoZUZi() override;
  void ImprimirExtrato(const std::string& AXMLVenda) override;
  void ImprimirExtratoResumido(const std::string& AXMLVenda) override;
  void ImprimirExtratoCancelamento(const std::string& AXMLCancelamento, const std::string& AXMLVenda) override;
  void SetImprimeEmUmaLinha(bool AValue) override;
  void SetImprimeCodigoEan(bool AValue) override;

 private:
  std::unique_ptr<TZUZiSAT> FSAT;
  std::unique_ptr<TZUZiSATExtratoESCPOS> FExtrato;
};

// Fills the facade's print seam.
void RegistraImpressaoFiscal();

}  // namespace vx::printing
