#pragma once
// What the invoice facade prints through: the receipt-printer DANFE, the report-engine DANFE
// and the SAT extracts. The printing module makes them and fills the seam when the modules
// are registered; until then every print answers that fiscal document printing is missing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "invoice/component/zuzi_nfe.h"
#include "platform/currency.h"
#include "platform/seam.h"

namespace vx::devices {
class TZUZiPosPrinter;
}

namespace vx::invoice {

// The ESC/POS DANFE: bound to a component (as its DANFE printer) and to a receipt printer.
class IDANFeBobina : public TZUZiDFeDANFeReport {
 public:
  // The lines with the receipt printer's tags; copies, cut and logo as asked.
  virtual void ImprimirRelatorio(const std::vector<std::string>& ATexto, int32_t AVias, bool ACortaPapel,
                                 bool ALogo) = 0;
  // The event loaded in the bound component, no note given.
  virtual void ImprimirEVENTO() = 0;
  virtual int32_t NumCopias() const = 0;
  virtual void SetNumCopias(int32_t AValue) = 0;
  virtual std::string Logo() const = 0;
  virtual void SetLogo(const std::string& AValue) = 0;
  virtual std::string TextoResumoRodape() const = 0;
  virtual void SetTextoResumoRodape(const std::string& AValue) = 0;
  virtual platform::Currency vTroco() const = 0;
  virtual void SetvTroco(platform::Currency AValue) = 0;
};

// The report-engine DANFE of one print, bound to the component it was made for.
class IDANFeRelatorio : public TZUZiDFeDANFeReport {
 public:
  virtual void SetProtocoloNFe(const std::string& AValue) = 0;
  virtual void SetTextoResumoRodape(const std::string& AValue) = 0;
};

// The SAT component with its ESC/POS extract printer; the CF-e texts are single-byte.
class ISATExtrato {
 public:
  virtual ~ISATExtrato() = default;
  virtual void ImprimirExtrato(const std::string& AXMLVenda) = 0;
  virtual void ImprimirExtratoResumido(const std::string& AXMLVenda) = 0;
  virtual void ImprimirExtratoCancelamento(const std::string& AXMLCancelamento, const std::string& AXMLVenda) = 0;
  virtual void SetImprimeEmUmaLinha(bool AValue) = 0;
  virtual void SetImprimeCodigoEan(bool AValue) = 0;
};

class IImpressaoFiscal {
 public:
  virtual ~IImpressaoFiscal() = default;
  virtual std::shared_ptr<IDANFeBobina> NovoDANFeBobina(TZUZiNFe& AComponente,
                                                        const std::shared_ptr<devices::TZUZiPosPrinter>& APosPrinter) = 0;
  virtual std::shared_ptr<IDANFeRelatorio> NovoDANFeRelatorio(TZUZiNFe& AComponente, const std::string& AImpressora,
                                                              bool ANotaManual, bool APreview, bool ASetarImpressora) = 0;
  virtual std::unique_ptr<ISATExtrato> NovoSATExtrato(const std::shared_ptr<devices::TZUZiPosPrinter>& APosPrinter) = 0;
};

inline constexpr const char* kImpressaoFiscalIndisponivel = "Impressão de documentos fiscais não disponível.";

platform::Seam<std::shared_ptr<IImpressaoFiscal>()>& ImpressaoFiscal();

}  // namespace vx::invoice
