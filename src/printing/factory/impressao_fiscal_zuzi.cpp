/*
 * Supplies the invoice layer with its printers by adapting the concrete printing classes to the
 * invoice interfaces. RegistraImpressaoFiscal installs a factory, and that factory builds wrappers
 * for the receipt printer, the report and the SAT extract. The DANFE wrappers hold no print
 * settings of their own: they forward to the wrapped printer, copying the invoice component link
 * into it just before a note or event is printed. The SAT wrapper instead loads XML into its own
 * SAT object, which prints through the extract attached to it.
 */
#include "printing/factory/impressao_fiscal_zuzi.h"

#include "printing/escpos/danfe_escpos.h"
#include "printing/factory/zuzi_impressao_helper.h"
#include "printing/report/zuzi_nfe_fr.h"
#include "printing/sat/sat_extrato.h"
#include "printing/sat/zuzi_sat.h"

namespace vx::printing {

namespace {

// The wrapped printer works on the component the facade linked to the wrapper; the link is
// copied without making the wrapped printer the component's DANFE.
void VinculaComponenteImpressao(invoice::TZUZiDFeDANFeReport& ADestino, const invoice::TZUZiDFeDANFeReport& AOrigem) {
  // The qualified name runs the base setter even if the wrapped class overrides it; a plain call
  // could reach the override and its side effects.
  ADestino.invoice::TZUZiDFeDANFeReport::SetZUZiNFE(AOrigem.ZUZiNFE());
}

// The link is copied at each print, not in the constructor, because the wrapper can be linked, or
// linked anew, after it is built.
class TDANFeRelatorioZUZi : public invoice::IDANFeRelatorio {
 public:
  explicit TDANFeRelatorioZUZi(std::shared_ptr<TZUZiNFeDANFCEFR> ADANFe) : FDANFe(std::move(ADANFe)) {}
  invoice::TdfeTipoImpressao TipoDANFE() const override { return FDANFe->TipoDANFE(); }
  void ImprimirDANFE(invoice::TNFe& NFe) override {
    VinculaComponenteImpressao(*FDANFe, *this);
    FDANFe->ImprimirDANFE(&NFe);
  }
  void ImprimirDANFEPDF(invoice::TNFe& NFe) override {
    VinculaComponenteImpressao(*FDANFe, *this);
    FDANFe->ImprimirDANFEPDF(&NFe);
  }
  void ImprimirDANFEPDF(std::string& AStream, invoice::TNFe& NFe) override {
    VinculaComponenteImpressao(*FDANFe, *this);
    FDANFe->ImprimirDANFEPDF(AStream, &NFe);
  }
  void SetProtocoloNFe(const std::string& AValue) override { FDANFe->ProtocoloNFe = AValue; }
  void SetTextoResumoRodape(const std::string& AValue) override { FDANFe->TextoResumoRodape = AValue; }

 private:
  std::shared_ptr<TZUZiNFeDANFCEFR> FDANFe;
};

// Holds no state, so one instance can serve every caller. The component arguments are left unnamed
// because the wrappers get their link later.
class TImpressaoFiscalZUZi : public invoice::IImpressaoFiscal {
 public:
  std::shared_ptr<invoice::IDANFeBobina> NovoDANFeBobina(
      invoice::TZUZiNFe&, const std::shared_ptr<devices::TZUZiPosPrinter>& APosPrinter) override {
    return std::make_shared<TDANFeBobinaZUZi>(TVexollZUZiHelper::ZUZiNFeDANFeESCPOSNew(nullptr, APosPrinter));
  }
  std::shared_ptr<invoice::IDANFeRelatorio> NovoDANFeRelatorio(invoice::TZUZiNFe&, const std::string& AImpressora,
                                                               bool ANotaManual, bool APreview,
                                                               bool ASetarImpressora) override {
    // The helper takes ASetarImpressora before ANotaManual, the reverse of this method's order.
    // Both are bool, so the compiler would accept a swap.
    auto danfe = TVexollZUZiHelper::ZUZiNFeDANFCEFRNewParans(nullptr, AImpressora, ASetarImpressora, ANotaManual);
    danfe->MostraPreview = APreview;
    return std::make_shared<TDANFeRelatorioZUZi>(std::move(danfe));
  }
  std::unique_ptr<invoice::ISATExtrato> NovoSATExtrato(
      const std::shared_ptr<devices::TZUZiPosPrinter>& APosPrinter) override {
    return std::make_unique<TSATExtratoZUZi>(APosPrinter);
  }
};

}  // namespace

TDANFeBobinaZUZi::TDANFeBobinaZUZi(std::shared_ptr<TZUZiNFeDANFeESCPOS> ADANFe) : FDANFe(std::move(ADANFe)) {}

invoice::TdfeTipoImpressao TDANFeBobinaZUZi::TipoDANFE() const { return FDANFe->TipoDANFE(); }
void TDANFeBobinaZUZi::ImprimirDANFE(invoice::TNFe& NFe) {
  VinculaComponenteImpressao(*FDANFe, *this);
  FDANFe->ImprimirDANFE(&NFe);
}
void TDANFeBobinaZUZi::ImprimirDANFEPDF(invoice::TNFe& NFe) {
  VinculaComponenteImpressao(*FDANFe, *this);
  FDANFe->ImprimirDANFEPDF(&NFe);
}
void TDANFeBobinaZUZi::ImprimirDANFEPDF(std::string& AStream, invoice::TNFe& NFe) {
  VinculaComponenteImpressao(*FDANFe, *this);
  FDANFe->ImprimirDANFEPDF(AStream, &NFe);
}
// Free text needs no note, so the component link is not copied here.
void TDANFeBobinaZUZi::ImprimirRelatorio(const std::vector<std::string>& ATexto, int32_t AVias, bool ACortaPapel,
                                         bool ALogo) {
  FDANFe->ImprimirRelatorio(ATexto, AVias, ACortaPapel, ALogo);
}
void TDANFeBobinaZUZi::ImprimirEVENTO() {
  VinculaComponenteImpressao(*FDANFe, *this);
  // No note is passed, so the link copied just above must be in place before this call.
  FDANFe->ImprimirEVENTO(nullptr);
}
// These settings live in the wrapped printer, so a value read back is the one it holds, even if
// changed there directly.
int32_t TDANFeBobinaZUZi::NumCopias() const { return FDANFe->NumCopias(); }
void TDANFeBobinaZUZi::SetNumCopias(int32_t AValue) { FDANFe->SetNumCopias(AValue); }
std::string TDANFeBobinaZUZi::Logo() const { return FDANFe->Logo; }
void TDANFeBobinaZUZi::SetLogo(const std::string& AValue) { FDANFe->Logo = AValue; }
std::string TDANFeBobinaZUZi::TextoResumoRodape() const { return FDANFe->TextoResumoRodape; }
void TDANFeBobinaZUZi::SetTextoResumoRodape(const std::string& AValue) { FDANFe->TextoResumoRodape = AValue; }
platform::Currency TDANFeBobinaZUZi::vTroco() const { return FDANFe->vTroco; }
void TDANFeBobinaZUZi::SetvTroco(platform::Currency AValue) { FDANFe->vTroco = AValue; }

TSATExtratoZUZi::TSATExtratoZUZi(const std::shared_ptr<devices::TZUZiPosPrinter>& APosPrinter)
    : FSAT(TVexollZUZiHelper::ZUZiSATNew()), FExtrato(TVexollZUZiHelper::ZUZiSATExtratoESCPOSNew(APosPrinter)) {
  // FSAT receives a raw pointer while FExtrato keeps the ownership, so the extract must stay alive
  // as long as it is attached.
  FSAT->SetExtrato(FExtrato.get());
}

// The body runs before the members are destroyed, so FSAT lets go of the extract first, whichever
// member goes first.
TSATExtratoZUZi::~TSATExtratoZUZi() { FSAT->SetExtrato(nullptr); }

void TSATExtratoZUZi::ImprimirExtrato(const std::string& AXMLVenda) {
  FSAT->CFe.SetXMLString(AXMLVenda);
  FSAT->ImprimirExtrato();
}
void TSATExtratoZUZi::ImprimirExtratoResumido(const std::string& AXMLVenda) {
  FSAT->CFe.SetXMLString(AXMLVenda);
  FSAT->ImprimirExtratoResumido();
}
// The cancellation XML comes first in the parameters and the sale second; each goes to its own
// document, and both must be loaded before printing.
void TSATExtratoZUZi::ImprimirExtratoCancelamento(const std::string& AXMLCancelamento, const std::string& AXMLVenda) {
  FSAT->CFe.SetXMLString(AXMLVenda);
  FSAT->CFeCanc.SetXMLString(AXMLCancelamento);
  FSAT->ImprimirExtratoCancelamento();
}
void TSATExtratoZUZi::SetImprimeEmUmaLinha(bool AValue) { FExtrato->ImprimeEmUmaLinha = AValue; }
void TSATExtratoZUZi::SetImprimeCodigoEan(bool AValue) { FExtrato->ImprimeCodigoEan = AValue; }

void RegistraImpressaoFiscal() {
  invoice::ImpressaoFiscal().Set([] {
    // Built on the first call of the lambda, not at registration, and shared by later calls.
    static const auto impressao = std::make_shared<TImpressaoFiscalZUZi>();
    return std::static_pointer_cast<invoice::IImpressaoFiscal>(impressao);
  });
}

}  // namespace vx::printing
